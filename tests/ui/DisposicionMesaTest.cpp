#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/ui/FixtureMesa.h"
#include "ui/Colocacion.h"
#include "ui/DisposicionMesa.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

struct CasoPantalla {
    int Ancho, Alto;
    bool Abajo;   // the controls below the board
    bool Estado;  // a status line shows
};

std::string Nombre(const testing::TestParamInfo<CasoPantalla>& i) {
    return std::to_string(i.param.Ancho) + "x" + std::to_string(i.param.Alto);
}

bool Dentro(const Rectangulo& r, int ancho, int alto) {
    return r.X >= 0 && r.Y >= 0 && r.X + r.Ancho <= ancho && r.Y + r.Alto <= alto;
}
bool Cruzan(const Rectangulo& a, const Rectangulo& b) { return Interseccion(a, b).Ancho > 0; }
std::string Texto(const Rectangulo& r) {
    return std::to_string(r.Ancho) + "x" + std::to_string(r.Alto) + "+" + std::to_string(r.X) + "+" +
           std::to_string(r.Y);
}

// The windows the program places, at the screen's scale: the settings
// window, the history window with its frame, and the message dialog of one
// to five lines.
std::vector<std::pair<std::string, Rectangulo>> Ventanas(int ancho, int alto) {
    const Escala e = Escala::DePantalla(ancho, alto);
    std::vector<std::pair<std::string, Rectangulo>> r;
    auto pon = [&](std::string nombre, int w, int h) { r.emplace_back(nombre, Colocacion(w, h, ancho, alto)); };
    pon("personal", e(635), e(470));
    pon("historico", e(365), e(396));
    for (int l = 1; l <= 5; ++l) pon("mensaje de " + std::to_string(l), e(400), e(16 * l + 135));
    return r;
}

class DisposicionPorPantalla : public testing::TestWithParam<CasoPantalla> {};

}  // namespace

// Every control on the screen, none over another nor over the board; the
// buttons inside their panel; below the board on portrait and square
// screens, where the board takes the width.
TEST_P(DisposicionPorPantalla, ControlesEnPantallaSinCruzarse) {
    const CasoPantalla p = GetParam();
    const Geometria g(p.Ancho, p.Alto);
    const ControlesMesa c = DisponeControles(p.Ancho, p.Alto);
    EXPECT_EQ(c.Abajo, p.Abajo);
    EXPECT_EQ(g.ControlesAbajo, p.Abajo);
    const Rectangulo tablero{0, 0, g.LadoTablero + 1, g.LadoTablero + 1};
    std::vector<std::pair<std::string, Rectangulo>> controles{
        {"tablero", tablero}, {"panel", c.Panel}, {"grabadora", c.Grabadora}, {"lista", c.Lista}};
    EXPECT_EQ(c.Estado.Ancho > 0, p.Estado);
    if (c.Estado.Ancho > 0) controles.emplace_back("estado", c.Estado);
    for (std::size_t i = 0; i < controles.size(); ++i) {
        const auto& [nombre, r] = controles[i];
        EXPECT_TRUE(Dentro(r, p.Ancho, p.Alto)) << nombre << " " << Texto(r);
        EXPECT_GT(r.Ancho, 0) << nombre;
        for (std::size_t j = i + 1; j < controles.size(); ++j)
            EXPECT_FALSE(Cruzan(r, controles[j].second)) << nombre << " " << Texto(r) << " y " << controles[j].first
                                                         << " " << Texto(controles[j].second);
    }
    for (int i = 1; i <= 6; ++i) {
        const auto& q = c.Medidas.PosicionBoton[static_cast<std::size_t>(i)];
        const Rectangulo b{c.Panel.X + q[0], c.Panel.Y + q[1], c.Medidas.LadoBoton, c.Medidas.LadoBoton};
        EXPECT_EQ(Interseccion(b, c.Panel), b) << "botón " << i;
    }
    if (p.Abajo) {
        for (const auto& [nombre, r] : controles)
            if (nombre != "tablero") {
                EXPECT_GT(r.Y, g.LadoTablero) << nombre;
            }
        // The move list down to the band's bottom, a margin apart.
        EXPECT_EQ(c.Lista.Y + c.Lista.Alto, p.Alto - Escala::DePantalla(p.Ancho, p.Alto)(10));
    }
    // Where the height leaves the band below a board as wide as the screen.
    const Escala e = Escala::DePantalla(p.Ancho, p.Alto);
    if (p.Alto - p.Ancho >= e(122) + 2 * e(10)) {
        EXPECT_LE(p.Ancho - tablero.Ancho, 1) << "the board takes the width";
    }
    // Past 1024 wide in the strip, the move list and the status line run down
    // to the screen's bottom, less their margins.
    if (!p.Abajo && p.Ancho > 1024) {
        if (c.Estado.Ancho > 0 && c.Estado.Y > c.Lista.Y) {
            EXPECT_EQ(c.Lista.Y + c.Lista.Alto, c.Estado.Y - e(10)) << "the list above the status line";
        } else {
            EXPECT_EQ(c.Lista.Y + c.Lista.Alto, p.Alto - e(4));
        }
        if (c.Estado.Ancho > 0) {
            EXPECT_EQ(c.Estado.Y + c.Estado.Alto, p.Alto - e(10));
        }
    }
}

// Every window on the screen. Where the screen has room for it (past 1024
// wide, or with the controls below the board), none covers a command
// button, and below the board none covers any control; in the strip the
// settings window keeps clear of the move list where the screen's left edge
// allows it.
TEST_P(DisposicionPorPantalla, VentanasSinCubrirControles) {
    const CasoPantalla p = GetParam();
    const ControlesMesa c = DisponeControles(p.Ancho, p.Alto);
    for (const auto& [nombre, r] : Ventanas(p.Ancho, p.Alto)) {
        SCOPED_TRACE(nombre + " " + Texto(r));
        EXPECT_TRUE(Dentro(r, p.Ancho, p.Alto));
        if (p.Abajo) {
            for (const Rectangulo& k : {c.Panel, c.Grabadora, c.Lista}) EXPECT_FALSE(Cruzan(r, k)) << Texto(k);
        } else if (p.Ancho > 1024) {
            EXPECT_FALSE(Cruzan(r, c.Panel));
            if (nombre == "personal" && r.X > 0) {
                EXPECT_FALSE(Cruzan(r, c.Lista));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pantallas, DisposicionPorPantalla,
                         // The status line shows on every screen with its controls below the
                         // board, and past 1024 wide where the strip has the width for it.
                         testing::Values(CasoPantalla{640, 480, false, false}, CasoPantalla{800, 600, false, false},
                                         CasoPantalla{1024, 768, false, false}, CasoPantalla{1024, 600, false, false},
                                         CasoPantalla{1366, 768, false, true}, CasoPantalla{1280, 1024, false, true},
                                         CasoPantalla{1152, 1024, false, false}, CasoPantalla{1920, 1080, false, true},
                                         CasoPantalla{2560, 1440, false, true}, CasoPantalla{3840, 2160, false, true},
                                         CasoPantalla{1080, 1920, true, true}, CasoPantalla{2160, 3840, true, true},
                                         CasoPantalla{768, 1024, true, true}, CasoPantalla{1200, 1200, true, true},
                                         CasoPantalla{1024, 1024, true, true}, CasoPantalla{768, 768, true, true},
                                         CasoPantalla{800, 1280, true, true}, CasoPantalla{640, 700, true, true},
                                         CasoPantalla{640, 1000, true, true}),
                         Nombre);

// The band's rectangles worked out by hand. 768 x 768 (E = 1): the board's
// side 625, the band from 636 with 10 of margin and 122 inside, so the panel
// lies (178 x 122) and the recorder stands beside it. 1080 x 1920 (E =
// 1.0547, a margin of 11): the board takes the width (1079), the panel
// stands (129 x 188) with the recorder (53 x 79) centred under it, and the
// list runs down to 1920 - 11.
TEST(DisposicionMesa, BandasCalculadas) {
    const struct {
        int ancho, alto;
        Rectangulo panel, grabadora, lista;
        int xEstado, anchoEstado;
    } casos[] = {
        {768, 768, {10, 636, 178, 122}, {198, 636, 50, 75}, {258, 636, 150, 122}, 418, 340},
        {1080, 1920, {11, 1091, 129, 188}, {49, 1290, 53, 79}, {151, 1091, 158, 818}, 320, 749},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(std::to_string(k.ancho) + "x" + std::to_string(k.alto));
        const ControlesMesa c = DisponeControles(k.ancho, k.alto);
        EXPECT_EQ(c.Panel, k.panel);
        EXPECT_EQ(c.Grabadora, k.grabadora);
        EXPECT_EQ(c.Lista, k.lista);
        EXPECT_EQ(c.Estado.X, k.xEstado);
        EXPECT_EQ(c.Estado.Y, k.panel.Y);
        EXPECT_EQ(c.Estado.Ancho, k.anchoEstado);
    }
}

// Up to 1024 x 768 the windows stand where they always have: centred, or
// in the strip when it holds them with 20 to spare.
TEST(Colocacion, HastaMilVeinticuatroComoSiempre) {
    const struct {
        int ancho, alto, w, h, x, y;
    } casos[] = {
        {800, 600, 635, 470, 82, 65},   {800, 600, 365, 396, 217, 102},  {800, 600, 400, 199, 200, 200},
        {1024, 768, 635, 470, 194, 149}, {1024, 768, 365, 396, 329, 186}, {1024, 768, 400, 199, 312, 284},
        {1024, 600, 400, 199, 599 + 12, 200},  // a strip of 425 holds 400 + 20
    };
    for (const auto& k : casos) {
        const Rectangulo r = Colocacion(k.w, k.h, k.ancho, k.alto);
        EXPECT_EQ(r, (Rectangulo{k.x, k.y, k.w, k.h})) << k.ancho << "x" << k.alto << " " << k.w << "x" << k.h;
    }
}

// Examples of each rule: below the command panel in the strip, left of the
// move list, in the free area below the board, over the board above a low band.
TEST(Colocacion, ReglasPorPantalla) {
    // 1920 x 1080: the panel ends at 38 + 250; the list starts at 1394.
    EXPECT_EQ(Colocacion(513, 557, 1920, 1080), (Rectangulo{1079 + (841 - 513) / 2, 38 + 250 + 14, 513, 557}));
    EXPECT_EQ(Colocacion(893, 661, 1920, 1080), (Rectangulo{1394 - 14 - 893, (1080 - 661) / 2, 893, 661}));
    // 1080 x 1920: the free area right of the list (ending at 309) and below the status line.
    const ControlesMesa c = DisponeControles(1080, 1920);
    ASSERT_GT(c.Libre.Ancho, 670);
    EXPECT_EQ(c.Libre.X, c.Lista.X + c.Lista.Ancho + 11);
    EXPECT_EQ(c.Libre.Y, c.Estado.Y + c.Estado.Alto + 11);
    const Rectangulo r = Colocacion(670, 496, 1080, 1920);
    EXPECT_EQ(r, (Rectangulo{c.Libre.X + (c.Libre.Ancho - 670) / 2, c.Libre.Y + (c.Libre.Alto - 496) / 2, 670, 496}));
    // 1200 x 1200: the band is too low; centred on the board, clear of the band.
    EXPECT_EQ(Colocacion(744, 551, 1200, 1200), (Rectangulo{(1032 - 744) / 2, (1032 - 551) / 2, 744, 551}));
}

// The main window puts its controls where the layout says, on a portrait
// screen too: the panel with its buttons, the recorder, the list and the
// status line below the board.
TEST(DisposicionMesa, LaVentanaPrincipalLaSigue) {
    for (auto [ancho, alto] : {std::pair{1080, 1920}, {1200, 1200}, {1920, 1080}}) {
        SCOPED_TRACE(std::to_string(ancho) + "x" + std::to_string(alto));
        MesaPrueba m(ancho, alto);
        const ControlesMesa c = DisponeControles(ancho, alto);
        auto rect = [&](const char* nombre) {
            const Control& k = m.ControlLlamado(nombre);
            return Rectangulo{k.X, k.Y, k.Sup.Ancho(), k.Sup.Alto()};
        };
        EXPECT_EQ(rect("Pic_Botones"), c.Panel);
        EXPECT_EQ(rect("Pic_Grabadora"), c.Grabadora);
        EXPECT_EQ(rect("Lis_Grabadora"), c.Lista);
        // The status line's box at the top of its place, as wide, its rows as high as the place allows.
        const Rectangulo estado = rect("Tex_Estado");
        EXPECT_EQ(Interseccion(estado, c.Estado), estado);
        EXPECT_EQ(estado.X, c.Estado.X);
        EXPECT_EQ(estado.Y, c.Estado.Y);
        EXPECT_EQ(estado.Ancho, c.Estado.Ancho);
        EXPECT_GE(estado.Alto, std::min(c.Estado.Alto, 2 * CuadroEstado::AltoCaja(Escala::DePantalla(ancho, alto))));
        EXPECT_TRUE(m.ControlLlamado("Tex_Estado").Visible);
        for (int i = 1; i <= 6; ++i) {
            const Rectangulo b = rect(("Pic_Boton(" + std::to_string(i) + ")").c_str());
            EXPECT_EQ(Interseccion(b, c.Panel), b) << i;
        }
        // Buttons 1, 2, 3 down the panel's left column, or along its top row when it lies.
        const Rectangulo b1 = rect("Pic_Boton(1)"), b3 = rect("Pic_Boton(3)");
        if (c.Panel.Ancho > c.Panel.Alto) {
            EXPECT_EQ(b1.Y, b3.Y);
        } else {
            EXPECT_EQ(b1.X, b3.X);
        }
    }
}

// Below the board the pointer is the default arrow, not the board's die.
TEST(DisposicionMesa, BajoElTableroNoHayDado) {
    MesaPrueba m(1080, 1920);
    m.mesa->EstadoCursor = EstadoPuntero::DadoAmarillo;
    const ControlesMesa c = DisponeControles(1080, 1920);
    m.mesa->MueveSobreTablero(c.Libre.X + 5, c.Libre.Y + 5);
    EXPECT_EQ(m.mesa->EstadoCursor, EstadoPuntero::Normal);
}
