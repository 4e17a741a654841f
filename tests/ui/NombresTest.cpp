// The name fields of the settings window: typing, the caret, the name kept
// normalised in the settings after every change, text input on only while
// a field has the focus, and the caret's blink.
#include <gtest/gtest.h>

#include "tests/ui/FixturePersonal.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Amarillo's name field and a point inside it.
constexpr int CampoX = 261 + 52, CampoY = 281 + 44;

struct CasoNombre {
    const char* Inicial;
    int Cursor;            // placed with End and Left
    const char* Escrito;   // one text event; "\b" is Backspace, "\x7f" Delete
    const char* Final;
    int CursorFinal;
};

class NombreNormalizado : public ::testing::TestWithParam<CasoNombre> {};

TEST_P(NombreNormalizado, TrasCadaCambioConElCursorDondeEstaba) {
    const CasoNombre& c = GetParam();
    FixturePersonal f;
    f.e.Config.NombreJugador[1] = c.Inicial;
    Personal& v = f.Abre();
    CampoTexto& campo = v.TxtNombre[1];
    f.Clic(CampoX + 40, CampoY + 9);
    f.Especial(TeclaEspecial::Fin);
    for (int i = campo.Longitud(); i > c.Cursor; --i) f.Especial(TeclaEspecial::Izquierda);
    ASSERT_EQ(campo.Cursor(), c.Cursor);
    const std::string escrito = c.Escrito;
    if (escrito == "\b") f.Tecla(8);
    else if (escrito == "\x7f") f.Especial(TeclaEspecial::Suprimir);
    else f.Escribe(escrito);
    EXPECT_EQ(campo.Texto(), c.Final);
    EXPECT_EQ(f.e.Config.NombreJugador[1], c.Final) << "stored at once";
    EXPECT_EQ(campo.Cursor(), c.CursorFinal);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NombreNormalizado,
    ::testing::Values(
        CasoNombre{"", 0, "  pePE", "pepe", 4},                  // leading spaces go, capitals after the first lowered
        CasoNombre{"Amarillo", 8, "XYZ", "Amarillox", 9},        // nine characters at most
        CasoNombre{"Amarillo", 2, "QR", "Amqrarill", 4},         // the tail drops out, the caret stays put
        CasoNombre{"Azul", 0, "ÑO", "Ñoazul", 2},                // a new first letter keeps its case
        CasoNombre{"Ana", 0, " ", "Ana", 1},                     // a leading space is dropped, the caret keeps its number
        CasoNombre{"Ana", 1, "B", "Abna", 2},
        CasoNombre{"Rojo", 2, "€é", "Ro€éjo", 4},                // Windows-1252 has them
        CasoNombre{"Rojo", 2, "ĀЖ😀\t", "Rojo", 2},             // no byte for them: refused
        CasoNombre{"Rojo", 2, "aĀb", "Roabjo", 4},               // refused in the middle, the rest typed
        CasoNombre{"Rojo", 4, "\"", "Rojo", 4},                  // the file cannot hold a double quote
        CasoNombre{"Verde", 1, "\b", "erde", 0},                 // Backspace
        CasoNombre{"Verde", 0, "\b", "Verde", 0},
        CasoNombre{"Verde", 0, "\x7f", "erde", 0},               // Delete
        CasoNombre{"Verde", 5, "\x7f", "Verde", 5},
        CasoNombre{"A bc", 1, "\x7f", "Abc", 1},
        CasoNombre{"Ñu", 1, "\b", "u", 0},                       // a two-byte character goes whole
        CasoNombre{"Lu", 2, "  ", "Lu  ", 4}));                  // trailing spaces stay

TEST(Nombres, AlAbrirSeNormalizanLosNombresGuardados) {
    FixturePersonal f;
    f.e.Config.NombreJugador = {"", "  JUANITO PEREZ", "ana", "", "MARÍA"};
    Personal& v = f.Abre();
    EXPECT_EQ(v.TxtNombre[1].Texto(), "Juanito p");
    EXPECT_EQ(f.e.Config.NombreJugador[1], "Juanito p");
    EXPECT_EQ(f.e.Config.NombreJugador[2], "ana");
    EXPECT_EQ(f.e.Config.NombreJugador[3], "") << "an empty name is allowed";
    EXPECT_EQ(f.e.Config.NombreJugador[4], "María");
}

TEST(Nombres, ElCursorSeMueveConLasTeclasYSeColocaConElRaton) {
    FixturePersonal f;
    f.e.Config.NombreJugador[1] = "Amarillo";
    Personal& v = f.Abre();
    CampoTexto& campo = v.TxtNombre[1];
    const Fuente& fuente = Fuentes().Normal;
    // A click just right of "Am" puts the caret after it.
    f.Clic(CampoX + 3 + fuente.Ancho("Am") + 1, CampoY + 9);
    EXPECT_EQ(campo.Cursor(), 2);
    f.Clic(CampoX + 3 + fuente.Ancho("A") - 1, CampoY + 9);
    EXPECT_EQ(campo.Cursor(), 1);
    f.Clic(CampoX + 80, CampoY + 9);
    EXPECT_EQ(campo.Cursor(), 8) << "past the end: at the end";
    f.Especial(TeclaEspecial::Izquierda);
    f.Especial(TeclaEspecial::Izquierda);
    EXPECT_EQ(campo.Cursor(), 6);
    f.Especial(TeclaEspecial::Derecha);
    EXPECT_EQ(campo.Cursor(), 7);
    f.Especial(TeclaEspecial::Inicio);
    EXPECT_EQ(campo.Cursor(), 0);
    f.Especial(TeclaEspecial::Izquierda);
    EXPECT_EQ(campo.Cursor(), 0);
    f.Especial(TeclaEspecial::Fin);
    f.Especial(TeclaEspecial::Derecha);
    EXPECT_EQ(campo.Cursor(), 8);
    EXPECT_EQ(campo.Texto(), "Amarillo") << "moving changes nothing";
}

TEST(Nombres, LasTeclasDeCaracterNoEscribenSoloElTexto) {
    // With text input on the platform sends a key's press and then its text.
    FixturePersonal f;
    f.e.Config.NombreJugador[1] = "Ana";
    Personal& v = f.Abre();
    f.Clic(CampoX + 80, CampoY + 9);
    f.Tecla('x');
    EXPECT_EQ(v.TxtNombre[1].Texto(), "Ana");
    f.Escribe("x");
    EXPECT_EQ(v.TxtNombre[1].Texto(), "Anax");
    f.Tecla(13);
    f.Tecla(27);
    EXPECT_EQ(v.TxtNombre[1].Texto(), "Anax");
    EXPECT_FALSE(v.Cerrada) << "Enter and Escape do not close the window";
}

TEST(Nombres, SinFocoNadaSeEscribe) {
    FixturePersonal f;
    Personal& v = f.Abre();
    f.Escribe("zz");
    f.Tecla(8);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(v.TxtNombre[k].Texto(), NombreColor[k]);
}

TEST(Nombres, LaEntradaDeTextoSoloMientrasUnCampoTieneElFoco) {
    FixturePersonal f;
    Personal& v = f.Abre();
    EXPECT_FALSE(f.p.ConTexto);
    f.Clic(CampoX + 10, CampoY + 9);
    EXPECT_TRUE(f.p.ConTexto);
    EXPECT_TRUE(v.TxtNombre[1].Foco());
    // Another field: the focus moves, text input stays on.
    f.Clic(261 + 52 + 10, 18 + 44 + 9);
    EXPECT_TRUE(f.p.ConTexto);
    EXPECT_FALSE(v.TxtNombre[1].Foco());
    EXPECT_TRUE(v.TxtNombre[2].Foco());
    // The window's own surface does not take the focus.
    f.Clic(430, 440);
    EXPECT_TRUE(f.p.ConTexto);
    // A picture button does; the rules panel then covers the fields.
    f.Clic(490 + 20, 360 + 20);
    ASSERT_TRUE(v.Normas.Visible());
    EXPECT_FALSE(f.p.ConTexto);
    EXPECT_FALSE(v.TxtNombre[2].Foco());
    f.Escribe("Q");
    EXPECT_EQ(v.TxtNombre[2].Texto(), "Azul");
}

TEST(Nombres, UnCampoQueSeOcultaPierdeElFoco) {
    FixturePersonal f;
    Personal& v = f.Abre();
    f.Clic(CampoX + 10, CampoY + 9);
    ASSERT_TRUE(f.p.ConTexto);
    f.ClicInterruptor(v.EstadoX(1), v.EstadoY(1));  // Amarillo off
    EXPECT_FALSE(v.TxtNombre[1].Visible);
    EXPECT_FALSE(f.p.ConTexto);
    f.Escribe("Q");
    EXPECT_EQ(v.TxtNombre[1].Texto(), "Amarillo");
}

TEST(Nombres, ElCursorParpadeaConLasEsperasDelEscritorioSinConsumir) {
    FixturePersonal f;
    Personal& v = f.Abre();
    CampoTexto& campo = v.TxtNombre[1];

    // Without a focused field a long wait is one wait.
    f.d.Atiende(2000);
    EXPECT_EQ(f.p.EsperasVacias, 1);

    f.Clic(CampoX + 80, CampoY + 9);
    f.d.Presenta();
    const int cx = f.v->X + campo.X + campo.CursorX(), cy = f.v->Y + campo.Y + 9;
    ASSERT_TRUE(campo.CursorVisible());
    EXPECT_EQ(f.p.Punto(cx, cy), 0x000000u) << "the caret on the screen";
    const Instante t0 = f.reloj.Ahora();

    f.p.EsperasVacias = 0;
    f.d.Atiende(500);
    EXPECT_TRUE(campo.CursorVisible());
    f.d.Atiende(100);  // 600 ms: past 530
    EXPECT_FALSE(campo.CursorVisible());
    EXPECT_EQ(f.p.Punto(cx, cy), 0xFFFFFFu) << "off on the screen too";
    EXPECT_EQ(f.reloj.Ahora() - t0, std::chrono::milliseconds(600));
    f.d.Atiende(500);  // 1100 ms: on again at 1060
    EXPECT_TRUE(campo.CursorVisible());
    EXPECT_EQ(f.p.Punto(cx, cy), 0x000000u);
    EXPECT_LE(f.p.EsperasVacias, 6) << "woken for the blinks only";

    // Typing shows the caret at once and restarts its rhythm.
    f.d.Atiende(400);  // 1500: on since 1060
    EXPECT_TRUE(campo.CursorVisible());
    f.d.Atiende(100);  // 1600: off since 1590
    ASSERT_FALSE(campo.CursorVisible());
    f.Escribe("s");
    EXPECT_TRUE(campo.CursorVisible());
    f.d.Atiende(500);
    EXPECT_TRUE(campo.CursorVisible());
}

}  // namespace
