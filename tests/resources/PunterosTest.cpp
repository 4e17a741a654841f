#include <gtest/gtest.h>

#include "resources/Punteros.h"

namespace parchis {
namespace {

TEST(Punteros, TodosConSusPuntosCalientes) {
    struct Caso {
        const char* Nombre;
        int X, Y;
    };
    const Caso casos[] = {
        {"ManoIndice", 12, 1}, {"ManoVerde", 12, 1}, {"ManoRoja", 12, 1},  {"ManoBlan", 12, 1},
        {"ManoAbie", 12, 1},   {"ManoCeAm", 15, 11}, {"ManoCeAz", 15, 11}, {"ManoCeRo", 15, 11},
        {"ManoCeVe", 15, 11},  {"DadoAmar", 16, 16}, {"DadoAzul", 16, 16}, {"DadoRojo", 16, 16},
        {"DadoVerd", 16, 16},  {"RelojArena", 16, 16},
    };
    ASSERT_EQ(Punteros().size(), std::size(casos));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nombre);
        const Puntero* p = BuscaPuntero(c.Nombre);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Nombre, c.Nombre);
        EXPECT_EQ(p->X, c.X);
        EXPECT_EQ(p->Y, c.Y);
        EXPECT_EQ(p->Imagen.Ancho(), 32);
        EXPECT_EQ(p->Imagen.Alto(), 32);
        // A shape on a see-through ground, and the hot spot on the shape.
        EXPECT_EQ(p->Imagen.Punto(31, 31), Transparente);
        EXPECT_NE(p->Imagen.Punto(c.X, c.Y), Transparente);
    }
}

TEST(Punteros, NombresSinDistinguirMayusculas) {
    const Puntero* p = BuscaPuntero("ManoIndice");
    for (const char* n : {"manoindice", "MANOINDICE", "mAnOiNdIcE"}) EXPECT_EQ(BuscaPuntero(n), p) << n;
    EXPECT_EQ(BuscaPuntero("dadoverd"), BuscaPuntero("DadoVerd"));
    for (const char* n : {"", "Mano", "ManoIndiceX", "Reloj"}) EXPECT_EQ(BuscaPuntero(n), nullptr) << n;
}

TEST(Punteros, CadaUnoTieneSuDibujo) {
    // The coloured variants differ from each other, and so do all the rest.
    for (std::size_t i = 0; i < Punteros().size(); ++i)
        for (std::size_t j = i + 1; j < Punteros().size(); ++j)
            EXPECT_FALSE(Punteros()[i].Imagen == Punteros()[j].Imagen) << Punteros()[i].Nombre << " " << Punteros()[j].Nombre;
    // The closed hands hold a disc of their player's colour by the hot spot.
    EXPECT_EQ(BuscaPuntero("ManoCeAm")->Imagen.Punto(14, 6), 0xFFFF00u);
    EXPECT_EQ(BuscaPuntero("ManoCeAz")->Imagen.Punto(14, 6), 0x0000FFu);
    EXPECT_EQ(BuscaPuntero("ManoCeRo")->Imagen.Punto(14, 6), 0xFF0000u);
    EXPECT_EQ(BuscaPuntero("ManoCeVe")->Imagen.Punto(14, 6), 0x008000u);
    // The dice show five: the middle pip under the hot spot, four corners.
    const Superficie& dado = BuscaPuntero("DadoAzul")->Imagen;
    EXPECT_EQ(dado.Punto(16, 16), 0xFFFFFFu);
    EXPECT_EQ(dado.Punto(10, 10), 0xFFFFFFu);
    EXPECT_EQ(dado.Punto(23, 23), 0xFFFFFFu);
    EXPECT_EQ(dado.Punto(19, 12), 0x0000FFu);
}

class Objeto : public ConPuntero {
public:
    void PonPunteroPropio(const Puntero& p) override { puesto = &p; }
    const Puntero* puesto = nullptr;
};

TEST(PonCursor, DaElPunteroAlObjeto) {
    Objeto o;
    EXPECT_TRUE(PonCursor(o, "manoabie"));
    EXPECT_EQ(o.puesto, BuscaPuntero("ManoAbie"));
    EXPECT_FALSE(PonCursor(o, "NoExiste"));
    EXPECT_EQ(o.puesto, BuscaPuntero("ManoAbie"));  // unchanged
}

}  // namespace
}  // namespace parchis
