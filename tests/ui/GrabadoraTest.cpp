#include <gtest/gtest.h>

#include <filesystem>

#include "tests/ui/FixtureMesa.h"
#include "ui/InterfazMesa.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

struct Estados {
    const char* Caso;
    bool EsperaDado, Encendida;
    int NumJugada, NumJugadaGrabadora;
    bool RetrocesoAuto, AvanceAuto;
    // on/off, back, forward, auto rewind, auto advance, restore
    bool Activos[6];
};

class ActivosGrabadora : public ::testing::TestWithParam<Estados> {};

}  // namespace

TEST_P(ActivosGrabadora, CadaBotonCuandoPuedeActuar) {
    const Estados c = GetParam();
    MesaPrueba m;
    m.e.EsperaDado = c.EsperaDado;
    m.e.GrabadoraEncendida = c.Encendida;
    m.e.NumJugada = c.NumJugada;
    m.e.NumJugadaGrabadora = c.NumJugadaGrabadora;
    m.e.RetrocesoAuto = c.RetrocesoAuto;
    m.e.AvanceAuto = c.AvanceAuto;
    for (int b = 0; b < 6; ++b)
        EXPECT_EQ(m.mesa->Recorder().Activo(static_cast<Grabadora::Boton>(b)), c.Activos[b]) << c.Caso << ", button " << b;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, ActivosGrabadora,
    ::testing::Values(
        Estados{"off, a roll awaited", true, false, 5, 0, false, false, {true, false, false, false, false, false}},
        Estados{"off, no roll awaited", false, false, 5, 0, false, false, {false, false, false, false, false, false}},
        Estados{"on at the present", true, true, 5, 5, false, false, {true, true, false, true, false, false}},
        Estados{"on, rewound", true, true, 3, 5, false, false, {true, true, true, true, true, true}},
        Estados{"on at the first record", true, true, 1, 5, false, false, {true, false, true, false, true, true}},
        Estados{"automatic rewind running", true, true, 3, 5, true, false, {true, false, false, true, false, false}},
        Estados{"automatic advance running", true, true, 3, 5, false, true, {true, false, false, false, true, false}}));

namespace {

// A seeded game of four computer players stopped at a roll wait after some
// records, as the recorder finds it.
struct PartidaParada : MesaPrueba {
    PartidaParada() : ui(*mesa, std::filesystem::temp_directory_path() / "parchis-grabadora-test.his") {
        e.Config.PausaEntreJugadas = Encendido;
        mesa->Recorder().Partida = &j;
        pantalla.AlVaciarse = [this] {
            if (!e.EsperaDado) return;
            if (e.NumJugada >= 150) e.PartidaEnCurso = false;  // stop here, the position whole
            else pantalla.Tecla(' ');
        };
        PreparaPartida(j);
        e.PartidaEnCurso = true;
        e.JugadorActual = 1;
        JugadorAnterior(e);
        e.NumJugada = 0;
        BuclePartida(j);
        // Back in the roll wait the loop left.
        pantalla.AlVaciarse = nullptr;
        e.PartidaEnCurso = true;
        e.EsperaDado = true;
    }
    InterfazMesa ui;
    Aleatorio azar{5};
    Juego j{e, ui, azar};
};

bool MismoTablero(const ParGbl& a, const ParGbl& b) {
    for (int s = 1; s <= NumCasillas; ++s)
        if (a.Casilla[s][1] != b.Casilla[s][1] || a.Casilla[s][2] != b.Casilla[s][2]) return false;
    return a.PosicionFicha == b.PosicionFicha && a.FichasEnEspera == b.FichasEnEspera && a.FichasEnMeta == b.FichasEnMeta;
}

}  // namespace

// Back to the first record and forward again, then off: the board, the
// current player and the list are as they were; no capture happens while
// replaying, the capture records carry the pieces home and back.
TEST(Grabadora, AtrasHastaElPrincipioYAdelanteDejaLaPartidaIgual) {
    PartidaParada m;
    ParGbl& e = m.e;
    ASSERT_GE(e.NumJugada, 150);
    bool conCaptura = false;
    for (int n = 1; n < e.NumJugada; ++n) conCaptura = conCaptura || e.Jugadas[n].Captura != 0;
    ASSERT_TRUE(conCaptura) << "the seed should give a game with a capture";
    const ParGbl antes = e;
    const int lineas = m.mesa->Lista().Cuenta();
    Grabadora& g = m.mesa->Recorder();

    g.Enciende();
    EXPECT_EQ(m.mesa->Lista().Seleccionada(), e.NumJugada - 1);
    while (e.NumJugada > 1) g.Retrocede();
    for (int p = 1; p <= NumJugadores; ++p) EXPECT_EQ(e.FichasEnEspera[p], 4) << "every piece back in its box";
    EXPECT_EQ(m.mesa->Lista().Seleccionada(), 0);
    g.VuelveAlPresente();
    EXPECT_FALSE(e.GrabadoraEncendida);
    EXPECT_TRUE(MismoTablero(e, antes));
    EXPECT_EQ(e.NumJugada, antes.NumJugada);
    EXPECT_EQ(e.JugadorActual, antes.JugadorActual);
    EXPECT_EQ(m.mesa->Lista().Cuenta(), lineas);
    EXPECT_EQ(m.mesa->Lista().Seleccionada(), -1);
}

// Restore after rewinding into the middle of a turn goes back to the
// nearest resumable record and cuts the list back to it.
TEST(Grabadora, RestaurarVaAlRegistroReanudableYCortaLaLista) {
    PartidaParada m;
    ParGbl& e = m.e;
    Grabadora& g = m.mesa->Recorder();
    g.Enciende();
    // Rewind until the record to be played next is not resumable.
    do g.Retrocede();
    while (e.NumJugada > 2 && e.Jugadas[e.NumJugada].Reanudable);
    ASSERT_FALSE(e.Jugadas[e.NumJugada].Reanudable) << "the seed should give a bonus or capture record";
    g.Restaura();
    EXPECT_FALSE(e.GrabadoraEncendida);
    EXPECT_TRUE(e.Jugadas[e.NumJugada].Reanudable);
    EXPECT_EQ(m.mesa->Lista().Cuenta(), e.NumJugada) << "heading and one line per record before it";
    if (e.Jugadas[e.NumJugada].JugadorTurno != 0) {
        EXPECT_EQ(e.JugadorActual, e.Jugadas[e.NumJugada].JugadorTurno);
    }
}

TEST(Grabadora, RestaurarSinRetrocederSoloAvisa) {
    PartidaParada m;
    Grabadora& g = m.mesa->Recorder();
    const int n = m.e.NumJugada;
    g.Enciende();
    bool visto = false;
    m.pantalla.AlVaciarse = [&] {
        if (!visto) m.pantalla.Tecla(13);
        visto = true;
    };
    g.Restaura();
    EXPECT_TRUE(visto) << "Tecla no activa";
    EXPECT_TRUE(m.e.GrabadoraEncendida);
    EXPECT_EQ(m.e.NumJugada, n);
}
