// The settings window: its selectors write the settings at once, the two
// that a game in progress locks are refused, the sliders stop at their
// ends, and the window closes only with a player taking part.
#include <gtest/gtest.h>

#include "core/Directo.h"
#include "resources/Imagenes.h"
#include "tests/ui/FixturePersonal.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Expected warnings are compared whole with those the window reports, so the wording, the runs of
// double spaces and the closing numbers all have to match.
const Aviso AvisoSentido{"Selección improcedente",
                         "No se puede cambiar el Sentido del juego una vez que ha comenzado la partida. Cuando "
                         "finalice esta partida, podrá realizar dicho cambio.",
                         3, 1};
const Aviso AvisoEstado{"Selección improcedente",
                        "No se puede activar  o  desactivar a un jugador durante el desarrollo  de  una  partida.  "
                        "Cuando  finalice  esta  partida, podrá realizar dicho cambio.",
                        3, 1};
const Aviso AvisoNinguno{"Datos incorrectos",
                         "No puede jugar si deja desactivados los 4 jugadores. Active al menos 1 jugador.", 2, 1};

// The rectangle r serves twice: its size is cut from both pictures, but its position applies to b
// alone. In a the area starts at ax, ay, so a sprite inside a sheet can be compared with the place
// where it was drawn.
bool MismaZona(const Superficie& a, int ax, int ay, const Superficie& b, const Rectangulo& r) {
    return a.Recorte(ax, ay, r.Ancho, r.Alto) == b.Recorte(r.X, r.Y, r.Ancho, r.Alto);
}

// Holds only when the knob's whole picture lies pixel for pixel where d places this value; a knob
// drawn one pixel aside fails.
bool MandoEn(const Personal& v, const Deslizador& d, int valor) {
    return MismaZona(v.Sup(), d.MandoX(valor), d.MandoY(), *Imagenes().BmpVario, Mando);
}

// Valor is a pointer to member, so one test body can read whichever setting belongs to the
// selector under test.
struct CasoSelector {
    const char* Nombre;
    Personal::General Selector;
    int Ajustes::*Valor;
};

class SelectorGeneral : public ::testing::TestWithParam<CasoSelector> {};

TEST_P(SelectorGeneral, CadaClicCambiaElAjusteConSusSonidos) {
    const CasoSelector& c = GetParam();
    FixturePersonal f;
    f.e.Turno.PartidaEnCurso = true;  // none of these is locked by a game
    Personal& v = f.Abre();
    const int antes = f.e.Config.*c.Valor;
    // The clicks below expect 2 and then 1, which makes sense only from a start at 1, so the test
    // stops here otherwise.
    ASSERT_EQ(antes, 1) << "the defaults are the first option";
    f.ClicInterruptor(c.Selector.X, c.Selector.Y);
    EXPECT_EQ(f.e.Config.*c.Valor, 2);
    f.ClicInterruptor(c.Selector.X, c.Selector.Y);
    EXPECT_EQ(f.e.Config.*c.Valor, 1) << "twice: back to the first value";
    EXPECT_TRUE(f.avisos.empty());
    // Both clips depend on the value just written. The first click leaves sound off and records
    // nothing, the second leaves it on and records 2 and 3. Deciding by the old value would turn
    // that round.
    if (c.Valor == &Ajustes::Sonido)
        EXPECT_EQ(f.clips, (std::vector<int>{2, 3})) << "switching sound off is silent, on plays both";
    else
        EXPECT_EQ(f.clips, (std::vector<int>{2, 3, 2, 3}));
    // The option text shown is the value's: the field as DibujaSelector draws it.
    Superficie ref(Personal::Ancho, Personal::Alto, GrisFondo);
    // Two clicks have brought the setting back to 1, so the reference is drawn with option 1. Only
    // the text's field is compared, because the rest of ref is plain background.
    DibujaSelector(ref, SelectorPersonal, c.Selector.X, c.Selector.Y, c.Selector.Titulo, v.Opciones(c.Selector.Fila, 1));
    EXPECT_TRUE(MismaZona(v.Sup(), c.Selector.X + 36, c.Selector.Y + 12, ref,
                          {c.Selector.X + 36, c.Selector.Y + 12, 107, 19}));
}

// The last argument names each test after its case. GoogleTest needs these names unique and
// without spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Generales, SelectorGeneral,
    ::testing::Values(CasoSelector{"Pausa", Personal::PausaSel, &Ajustes::PausaEntreJugadas},
                      CasoSelector{"Tutor", Personal::Tutor, &Ajustes::TutorJuego},
                      CasoSelector{"Sonido", Personal::SonidoSel, &Ajustes::Sonido},
                      CasoSelector{"Informacion", Personal::Informacion, &Ajustes::InformacionBotones}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(Personal, InformacionBotonesPoneLasAyudasDeLaMesaAlMomento) {
    FixturePersonal f;
    f.Abre();
    f.ClicInterruptor(Personal::Informacion.X, Personal::Informacion.Y);
    EXPECT_EQ(f.informacionPuesta, 1);
    EXPECT_EQ(f.e.Config.InformacionBotones, Apagado);
}

TEST(Personal, ElSentidoCambiaElPasoDeTurnoYLaImagen) {
    FixturePersonal f;
    Personal& v = f.Abre();
    ASSERT_EQ(f.e.Config.SentidoJuego, SentidoInverso);
    // The middle of the picture, clear of the corner panels over it.
    const Rectangulo medio{18 + 1, 18 + 1, 77, 77};
    // The picture's corner is at 152, 177 in the window and medio is measured inside the picture,
    // so the compared square starts at 152 + 19 = 171, 177 + 19 = 196.
    EXPECT_TRUE(MismaZona(v.Sup(), 152 + medio.X, 177 + medio.Y, *Imagenes().TableInv, medio));
    f.ClicInterruptor(Personal::Sentido.X, Personal::Sentido.Y);
    EXPECT_EQ(f.e.Config.SentidoJuego, SentidoDirecto);
    // The turn step must change with the same click as the setting: -1 for SentidoDirecto, 1 for
    // SentidoInverso. If only one changed, the picture and the order of turns would disagree.
    EXPECT_EQ(f.e.Turno.PasoTurno, -1);
    EXPECT_TRUE(MismaZona(v.Sup(), 152 + medio.X, 177 + medio.Y, *Imagenes().TableDir, medio));
    f.ClicInterruptor(Personal::Sentido.X, Personal::Sentido.Y);
    EXPECT_EQ(f.e.Turno.PasoTurno, 1);
}

// "Tipo de juego" steps through Automático, Manual and Maestro, each shown
// on the selector as it is chosen.
TEST(Personal, ElTipoDeJuegoPasaPorLosTresTipos) {
    FixturePersonal f;
    Personal& v = f.Abre();
    ASSERT_EQ(f.e.Config.TipoJugador[2], Computadora);
    // Copied before the first click, as the picture that the third click has to bring back
    // exactly.
    const Superficie automatico = v.Sup();
    std::vector<Superficie> vistas;
    // Starting from Computadora, the order is Persona, Maestro and Computadora again; a copy of
    // the window is kept after each step for the comparisons below.
    for (int esperado : {Persona, Maestro, Computadora}) {
        f.ClicInterruptor(v.TipoX(2), v.TipoY(2));
        EXPECT_EQ(f.e.Config.TipoJugador[2], esperado);
        vistas.push_back(v.Sup());
    }
    EXPECT_FALSE(vistas[0] == vistas[1]) << "Manual and Maestro look different";
    EXPECT_FALSE(vistas[1] == automatico);
    EXPECT_TRUE(vistas[2] == automatico) << "back to Automático as it was";
}

// 0: the direction of play; 1..4: that player's "Estado del jugador".
class RechazoEnPartida : public ::testing::TestWithParam<int> {};

TEST_P(RechazoEnPartida, ConPartidaSeRechazaYNadaCambia) {
    const int k = GetParam();
    FixturePersonal f;
    f.e.Turno.PartidaEnCurso = true;
    Personal& v = f.Abre();
    const Ajustes antes = f.e.Config;
    // Settings and picture are both copied before the click, since a refusal must leave the stored
    // value and the drawn switch as they were.
    const Superficie dibujo = v.Sup();
    if (k == 0) f.ClicInterruptor(Personal::Sentido.X, Personal::Sentido.Y);
    else f.ClicInterruptor(v.EstadoX(k), v.EstadoY(k));
    // Stops the test if there is no warning, because the next line reads the first one.
    ASSERT_EQ(f.avisos.size(), 1u);
    EXPECT_EQ(f.avisos[0], k == 0 ? AvisoSentido : AvisoEstado);
    EXPECT_EQ(f.e.Config, antes);
    EXPECT_TRUE(f.clips.empty());
    EXPECT_TRUE(v.Sup() == dibujo) << "the switch did not move";

    // After the game the same click changes the setting.
    f.e.Turno.PartidaEnCurso = false;
    if (k == 0) f.ClicInterruptor(Personal::Sentido.X, Personal::Sentido.Y);
    else f.ClicInterruptor(v.EstadoX(k), v.EstadoY(k));
    // Still the one warning from the refused click; the accepted click adds none.
    EXPECT_EQ(f.avisos.size(), 1u);
    EXPECT_NE(f.e.Config, antes);
    EXPECT_EQ(f.clips, (std::vector<int>{2, 3}));
}

INSTANTIATE_TEST_SUITE_P(SentidoYJugadores, RechazoEnPartida, ::testing::Values(0, 1, 2, 3, 4));

TEST(Personal, DesactivarOcultaNombreNivelYTipoYActivarLosDevuelve) {
    FixturePersonal f;
    // Set before the window opens, so that its first picture already shows them and can be
    // compared with the one after reactivation.
    f.e.Config.NivelJugador[3] = 77;
    f.e.Config.TipoJugador[3] = Persona;
    Personal& v = f.Abre();
    const Deslizador nivel = v.Nivel(3);
    ASSERT_TRUE(MandoEn(v, nivel, 77));
    const Superficie activo = v.Sup();
    f.ClicInterruptor(v.EstadoX(3), v.EstadoY(3));
    EXPECT_EQ(f.e.Config.EstadoJugador[3], Inactivo);
    EXPECT_FALSE(v.TxtNombre[3].Visible);
    EXPECT_EQ(v.Sup().Punto(nivel.MandoX(77) + 6, nivel.MandoY() + 9), GrisFondo) << "no slider";
    // Where its type switch and knob were, nothing answers.
    f.ClicInterruptor(v.TipoX(3), v.TipoY(3));
    // A full drag of ten pixels to the right. Were the hidden slider still answering, the level
    // would go from 77 to 87.
    f.Pulsa(nivel.MandoX(77) + 6, nivel.MandoY() + 9);
    f.Mueve(nivel.MandoX(77) + 16, nivel.MandoY() + 9);
    f.Suelta(nivel.MandoX(77) + 16, nivel.MandoY() + 9);
    EXPECT_EQ(f.e.Config.TipoJugador[3], Persona);
    EXPECT_EQ(f.e.Config.NivelJugador[3], 77);
    f.ClicInterruptor(v.EstadoX(3), v.EstadoY(3));
    EXPECT_TRUE(v.TxtNombre[3].Visible);
    EXPECT_TRUE(v.Sup() == activo) << "drawn back with its old values";
}

TEST(Personal, SinNingunJugadorNoSePuedeSalir) {
    FixturePersonal f;
    Personal& v = f.Abre();
    for (int k = 1; k <= 4; ++k) f.ClicInterruptor(v.EstadoX(k), v.EstadoY(k));
    // The four switches have left their own clips; without clearing them the check below could not
    // single out the exit button's.
    f.clips.clear();
    f.Clic(564 + 28, 399 + 28);
    EXPECT_FALSE(v.Cerrada);
    EXPECT_EQ(f.avisos, (std::vector<Aviso>{AvisoNinguno}));
    // The exit button sounds even when leaving is refused, but the name plates are not redrawn
    // until the window really closes.
    EXPECT_EQ(f.clips, (std::vector<int>{4}));
    EXPECT_EQ(f.nombresDibujados, 0);
    f.ClicInterruptor(v.EstadoX(4), v.EstadoY(4));
    f.Clic(564 + 28, 399 + 28);
    EXPECT_TRUE(v.Cerrada);
    EXPECT_EQ(f.nombresDibujados, 1) << "the board's name plates follow the names";
    EXPECT_EQ(f.avisos.size(), 1u);
}

TEST(Personal, UnClicEmpezadoFueraDelBotonNoSale) {
    FixturePersonal f;
    Personal& v = f.Abre();
    // Press and release must both fall on the button, whose left edge is at 564. The point at 540
    // lies outside it, and each half of the click is tried there in turn.
    f.Pulsa(564 + 28, 399 + 28);
    f.Suelta(540, 399 + 28);  // released off the button
    EXPECT_FALSE(v.Cerrada);
    f.Pulsa(540, 420);
    f.Suelta(564 + 28, 399 + 28);
    EXPECT_FALSE(v.Cerrada);
}

TEST(Personal, F1AbreSuTemaDeAyuda) {
    FixturePersonal f;
    f.Abre();
    f.Especial(TeclaEspecial::F1);
    EXPECT_EQ(f.temas, (std::vector<int>{1300}));
}

// A knob drag: pressed on the knob, moved by each step's pixels along its row.
struct CasoArrastre {
    const char* Nombre;
    int Jugador;  // 0: the speed
    int Inicial;
    std::vector<int> Pasos;
    int Final;
    bool SigueArrastrando;
};

class ArrastreMando : public ::testing::TestWithParam<CasoArrastre> {};

TEST_P(ArrastreMando, ElMandoSigueAlPunteroYSeParaEnLosExtremos) {
    const CasoArrastre& c = GetParam();
    FixturePersonal f;
    // A reference into the live settings: it sets the start value before the window opens and
    // later reads what the drag has stored.
    int& valor = c.Jugador ? f.e.Config.NivelJugador[c.Jugador] : f.e.Config.VelocidadJuego;
    valor = c.Inicial;
    Personal& v = f.Abre();
    const Deslizador d = c.Jugador ? v.Nivel(c.Jugador) : Personal::Velocidad();
    double x = d.MandoX(c.Inicial) + 6;
    const double y = d.MandoY() + 9;
    f.Pulsa(x, y);
    // One pixel is one unit, and x keeps the sum of the steps: from 50, steps of 3, 4 and 3 give
    // 60.
    for (int paso : c.Pasos) f.Mueve(x += paso, y);
    EXPECT_EQ(valor, c.Final);
    EXPECT_TRUE(MandoEn(v, d, c.Final)) << "the knob is drawn at its value";
    // Read before the release below, which clears every drag flag whatever the case.
    const bool arrastra = c.Jugador ? v.ArrastraNivel[c.Jugador] : v.ArrastraVelocidad;
    EXPECT_EQ(arrastra, c.SigueArrastrando);
    f.Suelta(x, y);
    EXPECT_FALSE(v.ArrastraVelocidad);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(v.ArrastraNivel[k]);
    f.Mueve(x + 5, y);
    EXPECT_EQ(valor, c.Final) << "released: no more drag";
}

// Reaching an end exactly keeps the drag alive, as 90 + 10 = 100 does. Going past it stops the
// knob there and ends the drag: in NivelPasaDeCienYVuelve 95 + 20 = 115 becomes 100, and the later
// -30 is ignored instead of giving 70.
INSTANTIATE_TEST_SUITE_P(
    Casos, ArrastreMando,
    ::testing::Values(CasoArrastre{"NivelSube", 1, 50, {3, 4, 3}, 60, true},
                      CasoArrastre{"NivelBaja", 2, 50, {-20, -5}, 25, true},
                      CasoArrastre{"NivelLlegaACien", 3, 90, {10}, 100, true},
                      CasoArrastre{"NivelPasaDeCienDeGolpe", 4, 95, {20}, 100, false},
                      CasoArrastre{"NivelPasaDeCienYVuelve", 1, 95, {20, -30}, 100, false},
                      CasoArrastre{"NivelPasaDeCeroDeGolpe", 2, 5, {-40}, 0, false},
                      CasoArrastre{"VelocidadPasaDeCien", 0, 97, {50}, 100, false},
                      CasoArrastre{"VelocidadPasaDeCero", 0, 3, {-1, -50, 10}, 0, false},
                      CasoArrastre{"VelocidadEnCero", 0, 0, {-1}, 0, false}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(Personal, FueraDeLaFilaDelMandoElArrastreEsperaArmado) {
    FixturePersonal f;
    Personal& v = f.Abre();
    const Deslizador d = Personal::Velocidad();
    const double x = d.MandoX(50) + 6, y = d.MandoY() + 9;
    f.Pulsa(x, y);
    f.Mueve(x + 10, y + 30);  // below the row: ignored
    EXPECT_EQ(f.e.Config.VelocidadJuego, 50);
    EXPECT_TRUE(v.ArrastraVelocidad);
    f.Mueve(x + 12, y);  // back on it: counted from the last step taken
    // The ignored move must not become the new reference point. Counted from the press, 50 + 12 =
    // 62; counted from the ignored position, it would be 52.
    EXPECT_EQ(f.e.Config.VelocidadJuego, 62);
}

TEST(Deslizador, UnPasoQueSaleDelMargenQuedaEnElExtremo) {
    // Sigue tells whether the drag goes on. 90 + 10 lands on the end and continues, 95 + 6 = 101
    // is cut to 100 and stops, and a step of 0 at an end changes nothing.
    struct {
        int Valor, D, Esperado;
        bool Sigue;
    } casos[] = {{50, 10, 60, true}, {90, 10, 100, true}, {95, 6, 100, false}, {100, 1, 100, false},
                 {5, -5, 0, true},   {5, -6, 0, false},   {0, -1, 0, false},   {0, 0, 0, true}};
    for (const auto& c : casos) {
        const PasoArrastre p = Arrastra(c.Valor, c.D);
        EXPECT_EQ(p.Valor, c.Esperado) << c.Valor << " + " << c.D;
        EXPECT_EQ(p.Sigue, c.Sigue) << c.Valor << " + " << c.D;
    }
}

TEST(Personal, ElPunteroEsLaManoSobreLoQueSePulsa) {
    FixturePersonal f;
    Personal& v = f.Abre();
    // Takes window coordinates and adds the window's origin, since events carry screen ones. The
    // queued move has to be attended before the last pointer recorded can be read.
    const auto sobre = [&](double x, double y) {
        f.p.Mueve(v.X + x, v.Y + y);
        f.d.Atiende(0);
        return f.p.Punteros.back();
    };
    EXPECT_EQ(sobre(Personal::Tutor.X + 10, Personal::Tutor.Y + 20), "ManoIndice");
    EXPECT_EQ(sobre(300, 440), "Flecha");
    const Deslizador d = v.Nivel(2);
    EXPECT_EQ(sobre(d.MandoX(50) + 3, d.MandoY() + 3), "ManoIndice");
    EXPECT_EQ(sobre(v.TipoX(1) + 10, v.TipoY(1) + 20), "ManoIndice");
    EXPECT_EQ(sobre(564 + 10, 399 + 10), "ManoIndice") << "Pic_Salir's own";
    // An inactive player's type switch is not there.
    f.ClicInterruptor(v.EstadoX(1), v.EstadoY(1));
    EXPECT_EQ(sobre(v.TipoX(1) + 10, v.TipoY(1) + 20), "Flecha");
    EXPECT_EQ(sobre(v.EstadoX(1) + 10, v.EstadoY(1) + 20), "ManoIndice");
}

TEST(Personal, EnLaPantallaYCerradoConPicSalir) {
    FixturePersonal f;
    f.p.Mueve(0, 0);
    Personal v(f.ctx, f.Enlaces());
    // Centred on the 800 by 600 screen, with the half pixel dropped: 165 / 2 gives 82 across, and
    // 130 / 2 gives 65 down.
    EXPECT_EQ(v.X, (800 - 635) / 2);
    EXPECT_EQ(v.Y, (600 - 470) / 2);
    // Both clicks are queued before the window opens and are handed out in order, so the Tutor
    // switch changes before the exit button closes the window.
    f.p.Clic(v.X + Personal::Tutor.X + 10, v.Y + Personal::Tutor.Y + 20);
    f.p.Clic(v.X + 564 + 28, v.Y + 399 + 28);
    bool cerrada = false;
    f.d.Abre(v, [&cerrada] { cerrada = true; });
    Corre(f.d, [&cerrada] { return cerrada; });
    EXPECT_TRUE(v.Cerrada);
    EXPECT_EQ(f.e.Config.TutorJuego, Apagado);
    // 2 and 3 come from the Tutor switch, 4 from the exit button.
    EXPECT_EQ(f.clips, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(f.p.Punto(v.X + 300, v.Y + 300), 0x000000u) << "gone from the screen: nothing under it";
}

}  // namespace
