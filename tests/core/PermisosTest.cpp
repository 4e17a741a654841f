#include "core/Permisos.h"

#include <gtest/gtest.h>

#include <string>

#include "core/Acciones.h"

using namespace parchis;

namespace {

using B = BotonGrabadora;
using T = Espera::Tipo;

const Espera EnTirada{T::Tirada, 1};
const Espera TiradaSinNadie{T::Tirada, 0};  // the pause between moves off
const Espera EnJugada{T::Jugada};
const Espera EnPausa{T::Pausa, 10};
Espera Automatico(B b) { return {T::Automatico, static_cast<int>(b)}; }

ParGbl EnPartida(int numJugada = 5) {
    ParGbl e;
    e.Turno.PartidaEnCurso = true;
    e.Turno.NumJugada = numJugada;
    return e;
}

// The recorder's six buttons, as a press (Actua) and as the pointing hand
// (Mano).
struct FilaGrabadora {
    const char* Caso;
    Espera W;
    bool Encendida;
    int NumJugada, NumJugadaGrabadora;
    // on/off, back, forward, auto rewind, auto advance, restore
    bool Actua[6];
    bool Mano[6];
};

class TablaGrabadora : public ::testing::TestWithParam<FilaGrabadora> {};

}  // namespace

TEST_P(TablaGrabadora, CadaBoton) {
    const FilaGrabadora& c = GetParam();
    ParGbl e = EnPartida(c.NumJugada);
    e.Grabadora.GrabadoraEncendida = c.Encendida;
    e.Grabadora.NumJugadaGrabadora = c.NumJugadaGrabadora;
    for (int b = 0; b < 6; ++b) {
        const Permiso p = PermisoGrabadora({e, c.W}, static_cast<B>(b));
        EXPECT_EQ(p.Actua, c.Actua[b]) << c.Caso << ", button " << b;
        EXPECT_EQ(p.Mano, c.Mano[b]) << c.Caso << ", button " << b;
        EXPECT_EQ(p.Motivo, nullptr);
        // The order of a press is admitted exactly where the press acts.
        EXPECT_EQ(OrdenAdmitida(e, c.W, Orden::DeGrabadora(static_cast<B>(b))), c.Actua[b]) << c.Caso << ", " << b;
    }
    EXPECT_EQ(PermisoGrabadora({e, c.W}, B::Ninguno), Permiso{});
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, TablaGrabadora,
    ::testing::Values(
        // Switching on at the first roll shows the hand but does nothing: there is nothing to go back to.
        FilaGrabadora{"off, first roll", EnTirada, false, 1, 0, {0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        FilaGrabadora{"off, a roll awaited", EnTirada, false, 5, 0, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        FilaGrabadora{"off, nobody awaited", TiradaSinNadie, false, 5, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        FilaGrabadora{"off, a move awaited", EnJugada, false, 5, 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        // Restaurar at the present acts (it answers with its own message) without the hand.
        FilaGrabadora{"on at the present", EnTirada, true, 5, 5, {1, 1, 0, 1, 1, 1}, {1, 1, 0, 1, 0, 0}},
        FilaGrabadora{"on, rewound", EnTirada, true, 3, 5, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
        FilaGrabadora{"on at the first record", EnTirada, true, 1, 5, {1, 0, 1, 1, 1, 1}, {1, 0, 1, 0, 1, 1}},
        // Inside a step of the recorder no press acts; the hand follows the position.
        FilaGrabadora{"on, a step under way", EnPausa, true, 3, 5, {0, 0, 0, 0, 0, 0}, {0, 1, 1, 1, 1, 1}},
        FilaGrabadora{"automatic rewind running", Automatico(B::RetrocesoAutomatico), true, 3, 5,
                      {0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}},
        FilaGrabadora{"automatic advance running", Automatico(B::AvanceAutomatico), true, 3, 5,
                      {0, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 0}}));

TEST(Permisos, SinPartidaLaGrabadoraNoActua) {
    ParGbl e = EnPartida();
    e.Turno.PartidaEnCurso = false;
    for (int b = 0; b < 6; ++b) EXPECT_FALSE(PermisoGrabadora({e, EnTirada}, static_cast<B>(b)).Actua) << b;
}

namespace {

struct FilaComando {
    const char* Caso;
    Espera W;
    bool Encendida;
    int TipoActual;  // the type of the player whose turn it is
    bool NadieActivo;
    // Ayuda, NuevaPartida, Personal, Historico, Tutor, Salir
    bool Actua[6];
    const char* Titulo[6];  // the refusal's title, or null for silence
};

class TablaComandos : public ::testing::TestWithParam<FilaComando> {};

}  // namespace

TEST_P(TablaComandos, CadaBoton) {
    const FilaComando& c = GetParam();
    ParGbl e = EnPartida();
    e.Grabadora.GrabadoraEncendida = c.Encendida;
    e.Config.TipoJugador[e.Turno.JugadorActual] = c.TipoActual;
    if (c.NadieActivo) e.Config.EstadoJugador.fill(Inactivo);
    for (int i = 1; i <= NumComandos; ++i) {
        const Permiso p = PermisoComando({e, c.W}, static_cast<Comando>(i));
        const std::size_t k = static_cast<std::size_t>(i - 1);
        EXPECT_EQ(p.Actua, c.Actua[k]) << c.Caso << ", button " << i;
        if (c.Titulo[k]) {
            ASSERT_NE(p.Motivo, nullptr) << c.Caso << ", button " << i;
            EXPECT_EQ(std::string(p.Motivo->Titulo), c.Titulo[k]) << c.Caso << ", button " << i;
            EXPECT_TRUE(p.Mano) << "a refusal with a reason still takes the click";
        } else {
            EXPECT_EQ(p.Motivo, nullptr) << c.Caso << ", button " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, TablaComandos,
    ::testing::Values(
        FilaComando{"a person's roll", EnTirada, false, Persona, false, {1, 1, 1, 1, 0, 1}, {}},
        FilaComando{"a person's move", EnJugada, false, Persona, false, {1, 1, 0, 1, 1, 1}, {}},
        FilaComando{"a computer's turn", EnPausa, false, Computadora, false, {1, 1, 1, 1, 0, 1}, {}},
        FilaComando{"a computer's move awaited", EnJugada, false, Computadora, false, {1, 1, 0, 1, 0, 1}, {}},
        // Leaving while recording is refused with its message; so are the settings, silently.
        FilaComando{"the recorder on", EnTirada, true, Persona, false, {1, 1, 0, 1, 0, 0},
                    {nullptr, nullptr, nullptr, nullptr, nullptr, "Salir del programa"}},
        FilaComando{"nobody active", EnTirada, false, Persona, true, {1, 0, 1, 1, 0, 1},
                    {nullptr, "Datos incorrectos", nullptr, nullptr, nullptr, nullptr}}));

TEST(Permisos, ElTutorSoloConPartida) {
    ParGbl e = EnPartida();
    e.Config.TipoJugador[e.Turno.JugadorActual] = Persona;
    EXPECT_TRUE(PermisoComando({e, EnJugada}, Comando::Tutor).Actua);
    e.Turno.PartidaEnCurso = false;
    EXPECT_FALSE(PermisoComando({e, EnJugada}, Comando::Tutor).Actua);
}

namespace {

// A guest of another computer's game playing seat 2: what changes the game
// as a whole is refused with the host's message, the board acts only at
// its own seat's turns, and it may always leave.
struct FilaInvitado {
    const char* Caso;
    Espera W;
    int JugadorActual;
    bool Encendida;
    // Ayuda, NuevaPartida, Personal, Historico, Tutor, Salir
    bool Actua[6];
    bool Tirar, Desplazar, Jugar, Teclas;
    bool TiraElAnfitrion = false;
};

class TablaInvitado : public ::testing::TestWithParam<FilaInvitado> {};

const char* const DelAnfitrion = "Partida de otro ordenador";

}  // namespace

TEST_P(TablaInvitado, SoloSusAsientosYNadaDeLaPartidaEntera) {
    const FilaInvitado& c = GetParam();
    ParGbl e = EnPartida();
    // Every seat of a guest's copy is a person's: each choice comes from somewhere.
    e.Config.TipoJugador.fill(Persona);
    e.Turno.JugadorActual = c.JugadorActual;
    e.Grabadora.GrabadoraEncendida = c.Encendida;
    e.Grabadora.NumJugadaGrabadora = 5;
    const Momento m{e, c.W, false, true, 1u << 2, 0, c.TiraElAnfitrion};
    for (int i = 1; i <= NumComandos; ++i) {
        const Comando k = static_cast<Comando>(i);
        const Permiso p = PermisoComando(m, k);
        EXPECT_EQ(p.Actua, c.Actua[i - 1]) << c.Caso << ", button " << i;
        if (k == Comando::NuevaPartida || k == Comando::Personal) {
            ASSERT_NE(p.Motivo, nullptr) << c.Caso << ", button " << i;
            EXPECT_STREQ(p.Motivo->Titulo, DelAnfitrion);
            EXPECT_TRUE(p.Mano) << "the press is answered";
        } else {
            EXPECT_EQ(p.Motivo, nullptr) << c.Caso << ", button " << i;
        }
    }
    for (int b = 0; b < 6; ++b) {
        const Permiso p = PermisoGrabadora(m, static_cast<B>(b));
        EXPECT_FALSE(p.Actua) << c.Caso << ", recorder button " << b;
        EXPECT_FALSE(p.Mano) << c.Caso << ", recorder button " << b;
        ASSERT_NE(p.Motivo, nullptr) << c.Caso << ", recorder button " << b;
        EXPECT_STREQ(p.Motivo->Titulo, DelAnfitrion);
    }
    EXPECT_EQ(PermisoGrabadora(m, B::Ninguno), Permiso{});
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Tirar).Actua, c.Tirar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Desplazar).Actua, c.Desplazar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Jugar).Actua, c.Jugar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Teclas).Actua, c.Teclas) << c.Caso;
    // The same moment read by a program that is no guest: its own rows.
    const Momento local{e, c.W};
    EXPECT_EQ(PermisoComando(local, Comando::NuevaPartida), Permiso(true, true)) << c.Caso;
    EXPECT_EQ(PermisoGrabadora(local, B::EncenderApagar).Motivo, nullptr) << c.Caso;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, TablaInvitado,
    ::testing::Values(
        FilaInvitado{"its own roll", EnTirada, 2, false, {1, 0, 0, 1, 0, 1}, true, true, false, true},
        // The host's pause off: the host rolls for it, nothing to click.
        FilaInvitado{"its own roll the host makes", EnTirada, 2, false, {1, 0, 0, 1, 0, 1}, false, false, false, true, true},
        FilaInvitado{"its own move, the host rolling", EnJugada, 2, false, {1, 0, 0, 1, 1, 1}, false, false, true, true, true},
        FilaInvitado{"another seat's roll", EnTirada, 3, false, {1, 0, 0, 1, 0, 1}, false, false, false, false},
        FilaInvitado{"its own move", EnJugada, 2, false, {1, 0, 0, 1, 1, 1}, false, false, true, true},
        FilaInvitado{"another seat's move", EnJugada, 1, false, {1, 0, 0, 1, 0, 1}, false, false, false, false},
        FilaInvitado{"another seat's pause", EnPausa, 4, false, {1, 0, 0, 1, 0, 1}, false, false, false, false},
        // The host's recorder on: the board is still, and leaving is not refused.
        FilaInvitado{"the host's recorder on", EnTirada, 2, true, {1, 0, 0, 1, 0, 1}, false, false, false, false}));

namespace {

struct FilaTablero {
    const char* Caso;
    Espera W;
    bool EnCurso, Encendida;
    bool Tirar, Desplazar, Jugar, Teclas;
};

class TablaTablero : public ::testing::TestWithParam<FilaTablero> {};

}  // namespace

TEST_P(TablaTablero, CadaAccion) {
    const FilaTablero& c = GetParam();
    ParGbl e = EnPartida();
    e.Turno.PartidaEnCurso = c.EnCurso;
    e.Grabadora.GrabadoraEncendida = c.Encendida;
    const Momento m{e, c.W};
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Tirar).Actua, c.Tirar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Desplazar).Actua, c.Desplazar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Jugar).Actua, c.Jugar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Teclas).Actua, c.Teclas) << c.Caso;
    EXPECT_EQ(OrdenAdmitida(e, c.W, Orden::Tirada()), c.Tirar) << c.Caso;
}

INSTANTIATE_TEST_SUITE_P(Tabla, TablaTablero,
                         ::testing::Values(FilaTablero{"a roll awaited", EnTirada, true, false, true, true, false, true},
                                           FilaTablero{"nobody awaited", TiradaSinNadie, true, false, false, false, false, true},
                                           FilaTablero{"a move awaited", EnJugada, true, false, false, false, true, true},
                                           FilaTablero{"a pause", EnPausa, true, false, false, false, false, true},
                                           // The board ignores clicks, keys and drags while recording.
                                           FilaTablero{"the recorder on", EnTirada, true, true, false, false, false, false},
                                           FilaTablero{"the game abandoned", EnTirada, false, false, false, false, false, true}));

namespace {

struct FilaAjuste {
    const char* Caso;
    ControlAjuste Control;
    int Jugador;
    bool EnCurso, JugadorActivo;
    bool Actua;
    const char* Titulo;
};

class TablaAjustes : public ::testing::TestWithParam<FilaAjuste> {};

}  // namespace

TEST_P(TablaAjustes, CadaControl) {
    const FilaAjuste& c = GetParam();
    ParGbl e = EnPartida();
    e.Turno.PartidaEnCurso = c.EnCurso;
    Ajustes copia = e.Config;
    if (c.Jugador) copia.EstadoJugador[c.Jugador] = c.JugadorActivo ? Activo : Inactivo;
    const Permiso p = PermisoAjuste({e, EnTirada}, copia, c.Control, c.Jugador);
    EXPECT_EQ(p.Actua, c.Actua) << c.Caso;
    if (c.Titulo) {
        ASSERT_NE(p.Motivo, nullptr) << c.Caso;
        EXPECT_EQ(std::string(p.Motivo->Titulo), c.Titulo) << c.Caso;
    } else {
        EXPECT_EQ(p.Motivo, nullptr) << c.Caso;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, TablaAjustes,
    ::testing::Values(FilaAjuste{"direction, no game", ControlAjuste::Sentido, 0, false, true, true, nullptr},
                      FilaAjuste{"direction, in a game", ControlAjuste::Sentido, 0, true, true, false, "Selección improcedente"},
                      FilaAjuste{"player state, no game", ControlAjuste::EstadoJugador, 2, false, true, true, nullptr},
                      FilaAjuste{"player state, in a game", ControlAjuste::EstadoJugador, 2, true, false, false,
                                 "Selección improcedente"},
                      FilaAjuste{"type of an active player", ControlAjuste::Tipo, 3, true, true, true, nullptr},
                      FilaAjuste{"type of an inactive player", ControlAjuste::Tipo, 3, false, false, false, nullptr},
                      FilaAjuste{"level of an inactive player", ControlAjuste::Nivel, 4, false, false, false, nullptr},
                      FilaAjuste{"speed in a game", ControlAjuste::Velocidad, 0, true, true, true, nullptr},
                      FilaAjuste{"sound in a game", ControlAjuste::Sonido, 0, true, true, true, nullptr},
                      FilaAjuste{"the rules in a game", ControlAjuste::Normas, 0, true, true, true, nullptr}));

TEST(Permisos, AceptarAjustesPideUnJugadorActivo) {
    Ajustes a;
    EXPECT_TRUE(PermisoAceptarAjustes(a).Actua);
    a.EstadoJugador.fill(Inactivo);
    const Permiso p = PermisoAceptarAjustes(a);
    EXPECT_FALSE(p.Actua);
    ASSERT_NE(p.Motivo, nullptr);
    // The same reason as a new game with nobody active: one rule, one text.
    ParGbl e = EnPartida();
    e.Config = a;
    EXPECT_EQ(PermisoComando({e, EnTirada}, Comando::NuevaPartida).Motivo, p.Motivo);
}

TEST(Permisos, UnaVentanaAbiertaRetieneLaPartida) {
    const ParGbl e = EnPartida();
    EXPECT_TRUE(PartidaSigue({e, EnPausa, false}));
    EXPECT_FALSE(PartidaSigue({e, EnPausa, true}));
    EXPECT_FALSE(PartidaSigue({e, EnTirada, true}));
}

TEST(Permisos, AplazableConUnaJugadaHecha) {
    struct Caso {
        bool EnCurso;
        int NumJugada;
        bool Aplazable;
    };
    for (const Caso c : {Caso{true, 0, false}, Caso{true, 1, false}, Caso{true, 2, true}, Caso{false, 9, false}}) {
        EstadoTurno t;
        t.PartidaEnCurso = c.EnCurso;
        t.NumJugada = c.NumJugada;
        EXPECT_EQ(PartidaAplazable(t), c.Aplazable) << c.EnCurso << " " << c.NumJugada;
    }
}

namespace {

// A host whose guest plays seat 3: at that seat's turns the host's board,
// keys and tutor are still; at its own seats' turns everything is as in a
// game of its own, and the commands of the whole game stay the host's.
struct FilaAnfitrion {
    const char* Caso;
    Espera W;
    int JugadorActual;
    bool Tirar, Desplazar, Jugar, Teclas, Tutor;
    bool EnCurso = true;
};

class TablaAnfitrion : public ::testing::TestWithParam<FilaAnfitrion> {};

}  // namespace

TEST_P(TablaAnfitrion, ElTableroNoJuegaLosAsientosDeSusInvitados) {
    const FilaAnfitrion& c = GetParam();
    ParGbl e = EnPartida();
    e.Config.TipoJugador.fill(Persona);
    e.Turno.JugadorActual = c.JugadorActual;
    e.Turno.PartidaEnCurso = c.EnCurso;
    const Momento m{e, c.W, false, false, 0, 1u << 3};
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Tirar).Actua, c.Tirar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Desplazar).Actua, c.Desplazar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Jugar).Actua, c.Jugar) << c.Caso;
    EXPECT_EQ(PermisoTablero(m, AccionTablero::Teclas).Actua, c.Teclas) << c.Caso;
    EXPECT_EQ(PermisoComando(m, Comando::Tutor).Actua, c.Tutor) << c.Caso;
    EXPECT_EQ(PermisoComando(m, Comando::NuevaPartida), Permiso(true, true)) << c.Caso;
    EXPECT_EQ(PermisoComando(m, Comando::Salir), Permiso(true, true)) << c.Caso;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, TablaAnfitrion,
    ::testing::Values(FilaAnfitrion{"the guest's roll", EnTirada, 3, false, false, false, false, false},
                      FilaAnfitrion{"the guest's move", EnJugada, 3, false, false, false, false, false},
                      FilaAnfitrion{"its own roll", EnTirada, 2, true, true, false, true, false},
                      FilaAnfitrion{"its own move", EnJugada, 1, false, false, true, true, true},
                      // A finished game's last player was the guest's: a key
                      // at the host still starts the next game.
                      FilaAnfitrion{"no game, the guest's seat last", Espera{}, 3, false, false, false, true, false,
                                    false}));
