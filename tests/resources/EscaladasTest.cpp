// The pictures the board shows at a fixed size and the pointers, drawn for
// a screen's scale: their sizes, their hot spots, and that each is drawn
// afresh rather than the 1 x picture enlarged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "resources/Imagenes.h"
#include "resources/Punteros.h"

namespace parchis {
namespace {

constexpr double Escalas[] = {1, 1.40625, 1.875, 2.8125};

struct Dibujo {
    const char* Nombre;
    std::function<Superficie(const Escala&)> Escalada;
    std::function<Superficie()> Unidad;
};

const Dibujo Dibujos[] = {
    {"Pic_Icono", [](const Escala& e) { return DibujaIcono(e); }, [] { return DibujaIcono(); }},
    {"Ima_Ganoyo", [](const Escala& e) { return DibujaGanoyo(e); }, [] { return DibujaGanoyo(); }},
    {"Ima_Paso", [](const Escala& e) { return DibujaPaso(e); }, [] { return DibujaPaso(); }},
    {"Ima_Senalar", [](const Escala& e) { return DibujaSenalar(e); }, [] { return DibujaSenalar(); }},
};

// The picture enlarged by nearest neighbour to ancho x alto: what a scaled
// picture must not be.
Superficie Vecino(const Superficie& s, int ancho, int alto) {
    Superficie r(ancho, alto, Transparente);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) r.PonPunto(x, y, s.Punto(x * s.Ancho() / ancho, y * s.Alto() / alto));
    return r;
}

std::set<Color> Paleta(const Superficie& s) {
    std::set<Color> c;
    for (int y = 0; y < s.Alto(); ++y)
        for (int x = 0; x < s.Ancho(); ++x) c.insert(s.Punto(x, y));
    return c;
}

// How far the scaled picture is from an enlargement of the 1 x one: the
// share of its pixels that differ from the enlargement (by nearest
// neighbour, or block by block to the next whole multiple and averaged
// down, whichever is nearer), and the share of its opaque pixels whose
// colour the 1 x picture lacks (the blended edges a nearest-neighbour
// enlargement cannot have).
struct Diferencia {
    double Distintos, ColoresNuevos;
};

int Distintos(const Superficie& a, const Superficie& b) {
    int n = 0;
    for (int y = 0; y < a.Alto(); ++y)
        for (int x = 0; x < a.Ancho(); ++x) n += a.Punto(x, y) != b.Punto(x, y);
    return n;
}

Diferencia Compara(const Superficie& escalada, const Superficie& unidad) {
    const int ancho = escalada.Ancho(), alto = escalada.Alto();
    const int k = (ancho + unidad.Ancho() - 1) / unidad.Ancho();
    const Superficie bloques = unidad.Ampliada(k).ReducidaA(ancho, alto);
    const std::set<Color> paleta = Paleta(unidad);
    const int distintos =
        std::min(Distintos(escalada, Vecino(unidad, ancho, alto)), Distintos(escalada, bloques));
    int nuevos = 0, opacos = 0;
    for (int y = 0; y < escalada.Alto(); ++y)
        for (int x = 0; x < escalada.Ancho(); ++x) {
            const Color c = escalada.Punto(x, y);
            if (c == Transparente) continue;
            ++opacos;
            nuevos += !paleta.contains(c);
        }
    const double total = escalada.Ancho() * escalada.Alto();
    return {distintos / total, opacos ? static_cast<double>(nuevos) / opacos : 0};
}

}  // namespace

TEST(Escaladas, TamanosPorEscala) {
    struct Caso {
        double E;
        int Icono, Imagen, PunteroLado, CalienteMano, CalienteDado;
    };
    // 36 E and 32 E, each rounded once; the hot spots (12, 1) and (16, 16)
    // at the pixel under them.
    const Caso casos[] = {
        {1, 36, 32, 32, 12, 16},
        {1.40625, 51, 45, 45, 17, 23},
        {1.875, 68, 60, 60, 23, 30},
        {2.8125, 101, 90, 90, 35, 46},
    };
    for (const Caso& c : casos) {
        const Escala e{c.E};
        SCOPED_TRACE("E = " + std::to_string(c.E));
        const Superficie icono = DibujaIcono(e);
        EXPECT_EQ(icono.Ancho(), c.Icono);
        EXPECT_EQ(icono.Alto(), c.Icono);
        for (const Dibujo& d : Dibujos) {
            if (std::string(d.Nombre) == "Pic_Icono") continue;
            const Superficie s = d.Escalada(e);
            EXPECT_EQ(s.Ancho(), c.Imagen) << d.Nombre;
            EXPECT_EQ(s.Alto(), c.Imagen) << d.Nombre;
        }
        for (const Puntero& p : Punteros(e)) {
            EXPECT_EQ(p.Imagen.Ancho(), c.PunteroLado) << p.Nombre;
            EXPECT_EQ(p.Imagen.Alto(), c.PunteroLado) << p.Nombre;
        }
        EXPECT_EQ(BuscaPuntero("ManoIndice", e)->X, c.CalienteMano);
        EXPECT_EQ(BuscaPuntero("DadoAmar", e)->Y, c.CalienteDado);
    }
}

TEST(Escaladas, AUnoSonLasDeSiempre) {
    const Escala uno;
    for (const Dibujo& d : Dibujos) EXPECT_TRUE(d.Escalada(uno) == d.Unidad()) << d.Nombre;
    EXPECT_TRUE(DibujaGanoyo(uno) == *Imagenes().Ganoyo);
    EXPECT_TRUE(DibujaSenalar(uno) == *Imagenes().Senalar);
    ASSERT_EQ(Punteros(uno).size(), Punteros().size());
    for (std::size_t i = 0; i < Punteros().size(); ++i) {
        EXPECT_TRUE(Punteros(uno)[i].Imagen == Punteros()[i].Imagen) << Punteros()[i].Nombre;
        EXPECT_EQ(Punteros(uno)[i].X, Punteros()[i].X);
    }
}

// Each picture drawn for 1.875 and 2.8125 differs from the 1 x picture
// enlarged in a good share of its pixels and has blended edge colours the
// 1 x picture lacks; the hands too, whose 1 x pictures are pixel maps.
TEST(Escaladas, NingunaEsLaDeUnoAmpliada) {
    for (double E : {1.875, 2.8125}) {
        const Escala e{E};
        SCOPED_TRACE("E = " + std::to_string(E));
        for (const Dibujo& d : Dibujos) {
            const Diferencia r = Compara(d.Escalada(e), d.Unidad());
            EXPECT_GT(r.Distintos, 0.05) << d.Nombre;
            EXPECT_GT(r.ColoresNuevos, 0.04) << d.Nombre;
        }
        for (const char* nombre : {"ManoIndice", "ManoVerde", "ManoBlan", "ManoAbie", "ManoCeAm", "DadoRojo"}) {
            const Diferencia r = Compara(BuscaPuntero(nombre, e)->Imagen, BuscaPuntero(nombre)->Imagen);
            EXPECT_GT(r.Distintos, 0.05) << nombre;
            EXPECT_GT(r.ColoresNuevos, 0.04) << nombre;
        }
    }
}

// The fixture the test above rests on: an enlargement of the 1 x picture
// is caught.
TEST(Escaladas, LaComparacionReconoceUnaAmpliacion) {
    const Superficie mano = *Imagenes().Senalar;
    const Diferencia r = Compara(mano.Ampliada(3), mano);
    EXPECT_EQ(r.Distintos, 0);
    EXPECT_EQ(r.ColoresNuevos, 0);
    EXPECT_EQ(Compara(mano.Ampliada(2).ReducidaA(60, 60), mano).Distintos, 0);
}

// The tutor's hand still points left at its fingertip, the pixel under (1, 11).
TEST(Escaladas, LaManoDelTutorApuntaAlMismoSitio) {
    for (double E : Escalas) {
        const Escala e{E};
        const Superficie mano = DibujaSenalar(e);
        const int y = e.Pixel(11);
        EXPECT_NE(mano.Punto(e.Pixel(1), y), Transparente) << E;
        EXPECT_EQ(mano.Punto(0, e.Pixel(3)), Transparente) << E;
        EXPECT_EQ(mano.Punto(0, e.Pixel(25)), Transparente) << E;
    }
}

}  // namespace parchis
