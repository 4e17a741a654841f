#include <gtest/gtest.h>

#include "platform/Escala.h"

#include <functional>
#include <map>

#include "resources/Imagenes.h"
#include "tests/ui/Fixture.h"
#include "ui/Careta.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// The splash as the program shows it: opened, then the desktop's turns
// until it closed itself, with no deadline of the game's meanwhile.
void MuestraCareta(Contexto& ctx) {
    bool cerrada = false;
    AbreCareta(ctx, [&cerrada] { cerrada = true; });
    for (int n = 0; !cerrada && n < 10; ++n) ctx.Pantalla.Atiende(ctx.Tiempo.Ahora() + std::chrono::hours(1));
    EXPECT_TRUE(cerrada);
}

// Runs the splash; `cuadro(n)` is called once per frame after it was shown
// (n from 0: the frame with b = 150 − n of the first pass).
struct Sesion : Fixture {
    using Fixture::Fixture;

    // Returns the number of frames shown, counted by the viewport's presentations.
    int Muestra(std::function<void(int)> cuadro = {}) {
        int visto = 0;
        Monitor.AlVaciarse = [&] {
            const int n = CuadrosPresentados();
            if (n == visto) return;  // more waits in the same frame
            visto = n;
            if (n > 2000) {
                ADD_FAILURE() << "the splash does not end";
                Ventanas.PideSalida();
                return;
            }
            if (cuadro) cuadro(n - 1);
        };
        MuestraCareta(Ctx);
        Monitor.AlVaciarse = nullptr;
        return CuadrosPresentados();
    }

    // Where the viewport is on this screen, at its scale.
    Rectangulo Visor() const {
        const MedidasCareta m = MedidasCareta::Escalada(Escala::DePantalla(Monitor.Ancho(), Monitor.Alto()));
        const int x = (Monitor.Ancho() - m.Marco.Ancho) / 2, y = (Monitor.Alto() - m.Marco.Alto) / 2;
        return {x + m.Visor.X, y + m.Visor.Y, m.Visor.Ancho, m.Visor.Alto};
    }
    // Presentations that sent the viewport and nothing else.
    int CuadrosPresentados() const {
        int n = 0;
        for (const Rectangulo& r : Monitor.Zonas) n += r == Visor();
        return n;
    }
};

bool Dentro(const Rectangulo& r, int x, int y) { return x >= r.X && y >= r.Y && x < r.X + r.Ancho && y < r.Y + r.Alto; }

}  // namespace

TEST(Careta, SinTeclasTerminaTrasDosPasadas) {
    Sesion s;
    const Instante inicio = s.Tiempo.t;
    int esperas = 0;
    s.Monitor.AlVaciarse = [&] { ++esperas; };
    MuestraCareta(s.Ctx);
    EXPECT_EQ(s.CuadrosPresentados(), 702);
    EXPECT_EQ(esperas, 702) << "events handled once per frame";
    EXPECT_EQ(s.Tiempo.t - inicio, 702 * PeriodoCareta) << "a fixed period per frame";
    EXPECT_EQ(s.Ventanas.Cima(), nullptr);
    EXPECT_EQ(s.Monitor.Punto(400, 300), 0x000000u);
}

TEST(Careta, UnaTeclaOUnClicTerminanTrasElCuadro) {
    struct Caso {
        const char* que;
        std::function<void(PantallaPrueba&)> haz;
        int cuadro;  // frame during which it comes
    };
    const Caso casos[] = {
        {"key", [](PantallaPrueba& p) { p.Tecla('a'); }, 0},
        {"Enter", [](PantallaPrueba& p) { p.Tecla(13); }, 0},
        {"F1", [](PantallaPrueba& p) { p.Especial(TeclaEspecial::F1); }, 0},
        {"click", [](PantallaPrueba& p) { p.Clic(10, 10); }, 0},
        {"right click", [](PantallaPrueba& p) { p.Clic(400, 300, BotonDerecho); }, 0},
        {"key in the second pass", [](PantallaPrueba& p) { p.Tecla(' '); }, 400},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Sesion s;
        const int cuadros = s.Muestra([&](int n) {
            if (n == c.cuadro) c.haz(s.Monitor);
        });
        EXPECT_EQ(cuadros, c.cuadro + 1);
        EXPECT_EQ(s.Ventanas.Cima(), nullptr);
    }
    // Already waiting before the splash: the first frame is the last.
    Sesion s;
    s.Monitor.Tecla('x');
    EXPECT_EQ(s.Muestra(), 1);
    // Moving the mouse or only pressing a button does not end it.
    Sesion t;
    EXPECT_EQ(t.Muestra([&](int n) {
        if (n == 3) t.Monitor.Mueve(100, 100);
        if (n == 5) t.Monitor.Pulsa(100, 100);
    }), 702);
}

TEST(Careta, ElFinDelProgramaLaTermina) {
    Sesion s;
    EXPECT_EQ(s.Muestra([&](int n) {
        if (n == 10) s.Monitor.Cierra();
    }), 11);
    EXPECT_EQ(s.Ventanas.Cima(), nullptr);
}

TEST(Careta, MarcoCentradoYFueraDelVisorNadaCambia) {
    for (auto [ancho, alto] : {std::pair{800, 600}, {1920, 1080}, {640, 480}}) {
        SCOPED_TRACE(testing::Message() << ancho << "x" << alto);
        Sesion s(ancho, alto);
        std::map<int, Superficie> vistas;
        s.Muestra([&](int n) {
            if (n == 0 || n == 120 || n == 351 + 300) vistas[n] = s.Monitor.Imagen();
        });
        ASSERT_EQ(vistas.size(), 3u);
        const Escala e = Escala::DePantalla(ancho, alto);
        const int mw = e(323), mh = e(209), mx = (ancho - mw) / 2, my = (alto - mh) / 2;
        const Rectangulo marco{mx, my, mw, mh}, visor = s.Visor();
        EXPECT_EQ(visor, (Rectangulo{mx + e(15), my + e(29), e(287), e(150)}));
        const Superficie dibujo = DibujaMarcoCareta(e);
        for (const auto& [n, v] : vistas) {
            int distintos = 0, fueraDelMarco = 0;
            for (int y = 0; y < alto; ++y)
                for (int x = 0; x < ancho; ++x) {
                    if (Dentro(visor, x, y)) continue;
                    if (Dentro(marco, x, y)) distintos += v.Punto(x, y) != dibujo.Punto(x - mx, y - my);
                    else fueraDelMarco += v.Punto(x, y) != 0x000000;
                }
            EXPECT_EQ(distintos, 0) << "frame " << n << ": the frame, as drawn, where it belongs";
            EXPECT_EQ(fueraDelMarco, 0) << "frame " << n << ": black round it";
        }
        // The frame itself is not black at its corners, so an off-centre frame shows.
        EXPECT_NE(vistas[0].Punto(mx, my), 0x000000u);
        EXPECT_NE(vistas[0].Punto(mx + mw - 1, my + mh - 1), 0x000000u);
        // Every frame sent the viewport alone.
        for (std::size_t i = 1; i + 1 < s.Monitor.Zonas.size(); ++i) EXPECT_EQ(s.Monitor.Zonas[i], visor) << i;
    }
}

TEST(Careta, LasImagenesSubenPorElVisor) {
    Sesion s;
    std::map<int, Superficie> visor;
    const Rectangulo v = s.Visor();
    s.Muestra([&](int n) {
        if (n == 0 || n == 1 || n == 100 || n == 200 || n == 351 || n == 451)
            visor[n] = s.Monitor.Imagen().Recorte(v.X, v.Y, v.Ancho, v.Alto);
    });
    ASSERT_EQ(visor.size(), 6u);
    const ImagenesPrograma& im = Imagenes();

    // Pixels of `img` (its rectangle r) placed at (x, y) of the viewport; those outside are clipped.
    auto igual = [](const Superficie& vista, const Superficie& img, const Rectangulo& r, int x, int y) {
        int comparados = 0, distintos = 0;
        for (int j = 0; j < r.Alto; ++j)
            for (int i = 0; i < r.Ancho; ++i) {
                if (!vista.Dentro(x + i, y + j)) continue;
                ++comparados;
                distintos += vista.Punto(x + i, y + j) != img.Punto(r.X + i, r.Y + j);
            }
        return std::pair{comparados, distintos};
    };
    auto negro = [](const Superficie& vista, int y, int x0, int x1) {
        int n = 0;
        for (int x = x0; x < x1; ++x) n += vista.Punto(x, y) != 0x000000;
        return n;
    };

    {   // b = 150: nothing in sight yet.
        EXPECT_EQ(negro(visor[0], 149, 0, 287), 0);
        // b = 149: the logo's top row on the last row of the viewport.
        auto [c, d] = igual(visor[1], *im.Logo, {0, 0, 97, 44}, 27, 149);
        EXPECT_EQ(c, 97);
        EXPECT_EQ(d, 0);
    }
    {   // b = 50: logo and icon whole, the banner's top 20 rows.
        const Superficie& f = visor[100];
        EXPECT_EQ(igual(f, *im.Logo, {0, 0, 97, 44}, 27, 50), (std::pair{97 * 44, 0}));
        EXPECT_EQ(igual(f, *im.Icono, {0, 0, 36, 36}, 216, 54), (std::pair{36 * 36, 0}));
        EXPECT_EQ(igual(f, *im.BmpCareta, Titulo, 27, 130), (std::pair{236 * 20, 0}));
        EXPECT_EQ(negro(f, 50 + 44, 27, 124), 0) << "no trail under the logo";
        EXPECT_EQ(negro(f, 50 + 40, 216, 252), 0) << "no trail under the icon";
        EXPECT_EQ(negro(f, 60, 0, 27), 0);
    }
    {   // b = −50: the logo gone, the banner and both lines.
        const Superficie& f = visor[200];
        EXPECT_EQ(igual(f, *im.BmpCareta, Titulo, 27, 30), (std::pair{236 * 45, 0}));
        EXPECT_EQ(igual(f, *im.BmpCareta, LineaTexto1, 30, 95), (std::pair{231 * 16, 0}));
        EXPECT_EQ(igual(f, *im.BmpCareta, LineaTexto2, 29, 136), (std::pair{233 * 14, 0}));
        EXPECT_EQ(negro(f, 0, 0, 287), 0) << "the logo and icon left no trace";
        EXPECT_EQ(negro(f, 30 + 45, 27, 263), 0) << "no trail under the banner";
    }
    // The second pass starts over exactly.
    EXPECT_EQ(visor[351], visor[0]);
    EXPECT_EQ(visor[451], visor[100]);
}
