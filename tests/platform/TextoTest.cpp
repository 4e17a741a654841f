// Fonts through fontconfig, widths, line metrics and text drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "platform/Texto.h"
#include "tests/platform/Ayuda.h"

namespace parchis {
namespace {

using namespace prueba;

struct CasoCara {
    const char* Pedida;
    bool Negrita, Cursiva;
    const char* Familia;
    const char* Archivo;
};

class Caras : public ::testing::TestWithParam<CasoCara> {};

TEST_P(Caras, ResuelvenALiberation) {
    const CasoCara& c = GetParam();
    const Fuente f(c.Pedida, 9, c.Negrita, c.Cursiva);
    EXPECT_EQ(f.Familia(), c.Familia);
    EXPECT_NE(f.Archivo().find(c.Archivo), std::string::npos) << f.Archivo();
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, Caras,
    ::testing::Values(CasoCara{"Arial", false, false, "Liberation Sans", "LiberationSans-Regular"},
                      CasoCara{"Arial", true, false, "Liberation Sans", "LiberationSans-Bold."},
                      CasoCara{"Arial", false, true, "Liberation Sans", "LiberationSans-Italic"},
                      CasoCara{"arial", true, true, "Liberation Sans", "LiberationSans-BoldItalic"},
                      CasoCara{"MS Sans Serif", false, false, "Liberation Sans", "LiberationSans-Regular"},
                      CasoCara{"Courier New", false, false, "Liberation Mono", "LiberationMono-Regular"},
                      CasoCara{"Courier New", true, false, "Liberation Mono", "LiberationMono-Bold."}));

TEST(Fuente, UnaFamiliaQueFaltaEsUnError) {
    // fontconfig would answer with another face; that must not pass unnoticed.
    try {
        Fuente f("Liberation Inexistente", 10);
        FAIL() << "cargó " << f.Familia();
    } catch (const ErrorFuente& e) {
        EXPECT_NE(std::string(e.what()).find("Liberation Inexistente"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("fonts-liberation"), std::string::npos) << e.what();
    }
    EXPECT_THROW(Fuente("Arial", 0), ErrorFuente);
    EXPECT_THROW(Fuente("Arial", -3), ErrorFuente);
    EXPECT_THROW(Fuente("Arial", NAN), ErrorFuente);
}

TEST(Fuente, PuntosAPixelesA96Ppp) {
    for (auto [puntos, pixeles] :
         std::vector<std::pair<double, int>>{{8.25, 11}, {7, 9}, {8, 11}, {9, 12}, {9.75, 13}, {10, 13}, {12, 16}}) {
        EXPECT_EQ(PixelesDePuntos(puntos), pixeles) << puntos;
        EXPECT_EQ(Fuente("Arial", puntos).Pixeles(), pixeles) << puntos;
    }
}

TEST(Fuente, AnchoYAltoDeArial825) {
    const Fuente f("Arial", 8.25);
    EXPECT_EQ(f.AltoLinea(), 14);
    EXPECT_EQ(f.Ascendente(), 10);
    // Arial's advances in font units of a 2048 em (A 1366, m 1706, a 1139,
    // r 682, i and l 455, o 1139), each scaled to 11 px and rounded, give
    // 7 + 9 + 6 + 4 + 2 + 2 + 2 + 6 = 38; the hinted advances move a pixel
    // from m to A and keep the sum.
    EXPECT_EQ(f.Ancho("Amarillo"), 38);
    EXPECT_EQ(f.Ancho("Amarillo"), f.Ancho("A") + f.Ancho("m") + f.Ancho("a") + f.Ancho("r") + f.Ancho("i") +
                                       2 * f.Ancho("l") + f.Ancho("o"));
    EXPECT_EQ(f.Ancho(""), 0);
    // No kerning: the width of a text is the sum of its parts, also for "AV".
    EXPECT_EQ(f.Ancho("AV"), f.Ancho("A") + f.Ancho("V"));
    EXPECT_EQ(f.Ancho("Señalar"), f.Ancho("Se") + f.Ancho("n") + f.Ancho("alar"));
    // A text with breaks measures its widest line.
    EXPECT_EQ(f.Ancho("abc\r\nabcdef\nab"), f.Ancho("abcdef"));
    EXPECT_GT(Fuente("Arial", 8.25, true).Ancho("Amarillo"), 38);
}

TEST(Fuente, CourierEsDePasoFijo) {
    const Fuente f("Courier New", 9.75);
    const int m = f.Ancho("M");
    EXPECT_GT(m, 0);
    EXPECT_EQ(f.Ancho("iiii"), 4 * m);
    EXPECT_EQ(f.Ancho("WWWW"), 4 * m);
    EXPECT_EQ(f.Ancho("Jugada 12: Ama."), 15 * m);
}

// The bounding box of the pixels that differ from the background colour.
Rectangulo Tocados(const Superficie& s, Color fondo) {
    int x0 = s.Ancho(), y0 = s.Alto(), x1 = -1, y1 = -1;
    for (int y = 0; y < s.Alto(); ++y)
        for (int x = 0; x < s.Ancho(); ++x)
            if (s.Punto(x, y) != fondo) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

TEST(Texto, DentroDeSuCajaSobreFondoTransparente) {
    const Fuente f("Arial", 8.25);
    Superficie s(80, 30, Rojo);
    EXPECT_EQ(s.Texto(10, 5, "Amarillo", f, Negro), 10 + 38);
    const Rectangulo r = Tocados(s, Rojo);
    EXPECT_GE(r.X, 10);
    EXPECT_GE(r.Y, 5);
    EXPECT_LE(r.X + r.Ancho, 10 + 38);
    EXPECT_LE(r.Y + r.Alto, 5 + 14);
    // Capitals reach up near the top of the line; the glyphs are solid in their stems.
    EXPECT_LE(r.Y, 5 + 3);
    EXPECT_GT(Cuenta(s, Negro), 20);
    // Only the glyphs are blended: every pixel is the red background, black or between them.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) EXPECT_EQ(s.Punto(x, y) & 0x00FFFF, 0u) << x << "," << y;
}

TEST(Texto, FondoOpacoCubreLaCajaDelTexto) {
    const Fuente f("Arial", 8.25);
    Superficie s(80, 30, Rojo);
    s.Texto(10, 5, "Amarillo", f, Negro, Blanco);
    EXPECT_EQ(Tocados(s, Rojo), (Rectangulo{10, 5, 38, 14}));
    for (int y = 5; y < 19; ++y)
        for (int x = 10; x < 48; ++x) {
            const Color c = s.Punto(x, y);
            // White to black greys only: the three channels equal.
            EXPECT_TRUE(((c >> 16) & 0xFF) == (c & 0xFF) && ((c >> 8) & 0xFF) == (c & 0xFF)) << x << "," << y;
        }
}

TEST(Texto, SaltosDeLineaBajanUnaLinea) {
    const Fuente f("Arial", 8.25);
    Superficie una(40, 40, Blanco), dos(40, 40, Blanco);
    una.Texto(3, 2, "Hl", f, Negro);
    una.Texto(3, 16, "Hl", f, Negro);
    EXPECT_EQ(dos.Texto(3, 2, "Hl\r\nHl", f, Negro), 3 + f.Ancho("Hl"));
    EXPECT_EQ(una, dos);
    Superficie lf(40, 40, Blanco);
    lf.Texto(3, 2, "Hl\nHl", f, Negro);
    EXPECT_EQ(una, lf);
}

TEST(Texto, CortadoIgualQueSinCortar) {
    const Fuente f("Arial", 10, true);
    constexpr int Margen = 60;
    for (auto [x, y] : std::vector<std::pair<int, int>>{{-7, 3}, {20, -6}, {30, 12}, {-30, -10}, {5, 18}}) {
        Superficie pequena(40, 24, Azul), grande(40 + 2 * Margen, 24 + 2 * Margen, Azul);
        pequena.Texto(x, y, "Señal", f, Blanco, Rojo);
        grande.Texto(x + Margen, y + Margen, "Señal", f, Blanco, Rojo);
        EXPECT_EQ(pequena, grande.Recorte(Margen, Margen, 40, 24)) << x << "," << y;
    }
    Superficie s(10, 10, Azul);
    s.Texto(INT32_MAX - 5, INT32_MIN + 3, "Azul", f, Blanco, Rojo);
    s.Texto(-1000000, 2, "Azul\r\nRojo", f, Blanco, Rojo);
    EXPECT_EQ(Cuenta(s, Azul), 100);
}

TEST(Texto, LetrasAcentuadasSeDibujan) {
    const Fuente f("Arial", 12);
    Superficie n(30, 30, Blanco), enie(30, 30, Blanco);
    n.Texto(5, 5, "n", f, Negro);
    enie.Texto(5, 5, "ñ", f, Negro);
    EXPECT_EQ(f.Ancho("ñ"), f.Ancho("n"));
    EXPECT_NE(n, enie);
    // The tilde sits above the letter: more rows are touched.
    EXPECT_GT(Tocados(enie, Blanco).Alto, Tocados(n, Blanco).Alto);
}

TEST(Texto, VariosHilosALaVez) {
    Superficie referencia(120, 20, Blanco);
    referencia.Texto(2, 2, "Histórico de partidas", Fuente("Arial", 9.75, true), Negro);
    std::vector<std::thread> hilos;
    std::vector<int> bien(4, 0);
    for (int h = 0; h < 4; ++h)
        hilos.emplace_back([&, h] {
            for (int k = 0; k < 50; ++k) {
                Superficie s(120, 20, Blanco);
                s.Texto(2, 2, "Histórico de partidas", Fuente("Arial", 9.75, true), Negro);
                Fuente("Courier New", 8 + h).Ancho("Inicio de la partida");
                bien[h] += s == referencia;
            }
        });
    for (auto& h : hilos) h.join();
    EXPECT_EQ(bien, (std::vector<int>{50, 50, 50, 50}));
}

TEST(Texto, PartirPorAncho) {
    const Fuente f("Arial", 9.75);
    const std::string texto =
        "No se puede activar  o  desactivar a un jugador durante el desarrollo  de  una  partida.";
    for (int ancho : {60, 150, 365}) {
        const std::vector<std::string> lineas = PartePorAncho(texto, f, ancho);
        ASSERT_FALSE(lineas.empty());
        std::string unidas;
        for (const std::string& l : lineas) {
            EXPECT_LE(f.Ancho(l), ancho) << l;
            EXPECT_FALSE(l.empty());
            EXPECT_NE(l.front(), ' ') << l;
            EXPECT_NE(l.back(), ' ') << l;
            unidas += (unidas.empty() ? "" : " ") + l;
        }
        // Only the wrapping spaces are gone (every wrap here falls on a single or doubled space).
        auto quita = [](std::string t) {
            std::string r;
            for (char c : t)
                if (c != ' ') r += c;
            return r;
        };
        EXPECT_EQ(quita(unidas), quita(texto));
        // Each line is as long as it can be: the next word would not fit.
        for (std::size_t i = 0; i + 1 < lineas.size(); ++i) {
            const std::string siguiente = lineas[i + 1].substr(0, lineas[i + 1].find(' '));
            EXPECT_GT(f.Ancho(lineas[i] + " " + siguiente), ancho) << lineas[i];
        }
    }
    // Doubled spaces inside a line stay.
    EXPECT_EQ(PartePorAncho("antes  de  comenzar", f, 1000), (std::vector<std::string>{"antes  de  comenzar"}));
    // Hard breaks, an empty line, and a word wider than the line cut between characters.
    EXPECT_EQ(PartePorAncho("Puntos : 7,53\r\n\r\nHa ganado", f, 1000),
              (std::vector<std::string>{"Puntos : 7,53", "", "Ha ganado"}));
    const auto cortada = PartePorAncho("Supercalifragilísticoespialidoso", f, 40);
    EXPECT_GT(cortada.size(), 2u);
    std::string junta;
    for (const auto& l : cortada) {
        EXPECT_LE(f.Ancho(l), 40);
        junta += l;
    }
    EXPECT_EQ(junta, "Supercalifragilísticoespialidoso");
    EXPECT_EQ(PartePorAncho("", f, 50), (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace parchis
