#include "core/Grabadora.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "core/Acciones.h"
#include "core/Bucle.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/Turnos.h"
#include "tests/InterfazGrabada.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// The recorder's view as a record: the lit buttons, the selected line.
struct VistaGrabadora : InterfazGrabada {
    int Seleccionada = -1;
    std::vector<std::pair<BotonGrabadora, bool>> Botones;
    void SeleccionaLinea(int n) override {
        if (n < static_cast<int>(Lineas.size())) Seleccionada = n;
    }
    void RecortaLista(int n) override { Lineas.resize(static_cast<size_t>(n)); }
    void MuestraBotonGrabadora(BotonGrabadora b, bool iluminado) override { Botones.push_back({b, iluminado}); }
    // What is pressed at each look between two steps of an automatic mode.
    std::function<std::optional<Orden>(const Espera&)> EnAutomatico;
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (w.Que == Espera::Tipo::Automatico && EnAutomatico) return EnAutomatico(w);
        return InterfazGrabada::Ordena(e, w);
    }
};

// A seeded game of four computer players stopped at a roll wait after some
// records, as the recorder finds it.
struct PartidaParada {
    struct Vista : VistaGrabadora {
        std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
            if (w.Que == Espera::Tipo::Tirada && e.Turno.NumJugada >= 150) e.Turno.PartidaEnCurso = false;  // stop here, the position whole
            return VistaGrabadora::Ordena(e, w);
        }
    };
    PartidaParada() {
        e.Config.PausaEntreJugadas = Encendido;
        e.AplicaAjustes();
        PreparaPartida(j);
        e.Turno.PartidaEnCurso = true;
        e.Turno.JugadorActual = 1;
        JugadorAnterior(e.Turno, e.Config);
        e.Turno.NumJugada = 0;
        Corre(j, BuclePartida(j));
        // Back in the roll wait the loop left.
        e.Turno.PartidaEnCurso = true;
    }
    ParGbl e;
    Vista ui;
    Aleatorio azar{5};
    Juego j{e, ui, azar};
};

bool MismoTablero(const ParGbl& a, const ParGbl& b) {
    for (int s = 1; s <= NumCasillas; ++s)
        if (a.Tablero.Casilla[s][1] != b.Tablero.Casilla[s][1] || a.Tablero.Casilla[s][2] != b.Tablero.Casilla[s][2]) return false;
    return a.Tablero.PosicionFicha == b.Tablero.PosicionFicha && a.Tablero.FichasEnEspera == b.Tablero.FichasEnEspera && a.Tablero.FichasEnMeta == b.Tablero.FichasEnMeta;
}

const Espera EnTirada{Espera::Tipo::Tirada, 1};

// A press of the button and its order carried out, as the roll wait does.
bool Pulsa(PartidaParada& m, BotonGrabadora b) {
    if (!OrdenAdmitida(m.e, EnTirada, Orden::DeGrabadora(b))) return false;
    Corre(m.j, AtiendeGrabadora(m.j, b));
    return true;
}

}  // namespace

// Back to the first record and forward again, then off: the board, the
// current player and the list are as they were; no capture happens while
// replaying, the capture records carry the pieces home and back.
TEST(Grabadora, AtrasHastaElPrincipioYAdelanteDejaLaPartidaIgual) {
    PartidaParada m;
    ParGbl& e = m.e;
    ASSERT_GE(e.Turno.NumJugada, 150);
    bool conCaptura = false;
    for (int n = 1; n < e.Turno.NumJugada; ++n) conCaptura = conCaptura || e.Historial.Jugadas[n].Captura != 0;
    ASSERT_TRUE(conCaptura) << "the seed should give a game with a capture";
    const ParGbl antes = e;
    const size_t lineas = m.ui.Lineas.size();

    ASSERT_TRUE(Pulsa(m, BotonGrabadora::EncenderApagar));
    EXPECT_TRUE(e.Grabadora.GrabadoraEncendida);
    EXPECT_EQ(m.ui.Seleccionada, e.Turno.NumJugada - 1);
    while (e.Turno.NumJugada > 1) ASSERT_TRUE(Pulsa(m, BotonGrabadora::Retroceder));
    EXPECT_FALSE(Pulsa(m, BotonGrabadora::Retroceder)) << "nothing before the first record";
    for (int p = 1; p <= NumJugadores; ++p) EXPECT_EQ(e.Tablero.FichasEnEspera[p], 4) << "every piece back in its box";
    EXPECT_EQ(m.ui.Seleccionada, 0);
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::EncenderApagar));  // off: forward to the present first
    EXPECT_FALSE(e.Grabadora.GrabadoraEncendida);
    EXPECT_TRUE(MismoTablero(e, antes));
    EXPECT_EQ(e.Turno.NumJugada, antes.Turno.NumJugada);
    EXPECT_EQ(e.Turno.JugadorActual, antes.Turno.JugadorActual);
    EXPECT_EQ(m.ui.Lineas.size(), lineas);
    EXPECT_EQ(m.ui.Seleccionada, -1);
}

// The automatic rewind steps back until the first record, its button lit
// meanwhile; a second press while it runs stops it where it is.
TEST(Grabadora, RetrocesoAutomaticoHastaElPrincipioOHastaLaSegundaPulsacion) {
    PartidaParada m;
    ParGbl& e = m.e;
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::EncenderApagar));
    const int presente = e.Turno.NumJugada;
    int pasos = 0;
    m.ui.EnAutomatico = [&](const Espera& w) -> std::optional<Orden> {
        EXPECT_EQ(w.Unidades, static_cast<int>(BotonGrabadora::RetrocesoAutomatico));
        if (++pasos == 10) return Orden::DeGrabadora(BotonGrabadora::RetrocesoAutomatico);
        return std::nullopt;
    };
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::RetrocesoAutomatico));
    EXPECT_EQ(e.Turno.NumJugada, presente - 10);
    ASSERT_GE(m.ui.Botones.size(), 2u);
    EXPECT_EQ(m.ui.Botones[m.ui.Botones.size() - 2], std::make_pair(BotonGrabadora::RetrocesoAutomatico, true));
    EXPECT_EQ(m.ui.Botones.back(), std::make_pair(BotonGrabadora::RetrocesoAutomatico, false));
    // Let run, it reaches the first record.
    m.ui.EnAutomatico = nullptr;
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::RetrocesoAutomatico));
    EXPECT_EQ(e.Turno.NumJugada, 1);
    // And forward to the present the same way.
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::AvanceAutomatico));
    EXPECT_EQ(e.Turno.NumJugada, presente);
    EXPECT_FALSE(Pulsa(m, BotonGrabadora::Avanzar)) << "nothing after the present";
}

// Restore after rewinding into the middle of a turn goes back to the
// nearest resumable record and cuts the list back to it.
TEST(Grabadora, RestaurarVaAlRegistroReanudableYCortaLaLista) {
    PartidaParada m;
    ParGbl& e = m.e;
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::EncenderApagar));
    // Rewind until the record to be played next is not resumable.
    do {
        ASSERT_TRUE(Pulsa(m, BotonGrabadora::Retroceder));
    } while (e.Turno.NumJugada > 2 && e.Historial.Jugadas[e.Turno.NumJugada].Reanudable);
    ASSERT_FALSE(e.Historial.Jugadas[e.Turno.NumJugada].Reanudable) << "the seed should give a bonus or capture record";
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::Restaurar));
    EXPECT_FALSE(e.Grabadora.GrabadoraEncendida);
    EXPECT_TRUE(e.Historial.Jugadas[e.Turno.NumJugada].Reanudable);
    EXPECT_EQ(static_cast<int>(m.ui.Lineas.size()), e.Turno.NumJugada) << "heading and one line per record before it";
    if (e.Historial.Jugadas[e.Turno.NumJugada].JugadorTurno != 0) {
        EXPECT_EQ(e.Turno.JugadorActual, e.Historial.Jugadas[e.Turno.NumJugada].JugadorTurno);
    }
}

TEST(Grabadora, RestaurarSinRetrocederSoloAvisa) {
    PartidaParada m;
    const int n = m.e.Turno.NumJugada;
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::EncenderApagar));
    m.ui.Mensajes.clear();
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::Restaurar));
    ASSERT_EQ(m.ui.Mensajes.size(), 1u);
    EXPECT_EQ(m.ui.Mensajes[0].Titulo, "Tecla no activa");
    EXPECT_TRUE(m.e.Grabadora.GrabadoraEncendida);
    EXPECT_EQ(m.e.Turno.NumJugada, n);
}

// Buttons are orders to the roll wait only, one at a time: the wait takes
// one and carries it out before it looks for the next.
TEST(Grabadora, SoloEnLaEsperaDeLaTirada) {
    PartidaParada m;
    ParGbl& e = m.e;
    Conductor c;
    std::vector<Orden> tomadas;
    const auto espera = [](std::vector<Orden>& tomadas, Espera::Tipo que) -> Tarea<> {
        while (true) tomadas.push_back(co_await Conductor::AguardaOrden{Espera{que, 1}});
    };
    const Orden enciende = Orden::DeGrabadora(BotonGrabadora::EncenderApagar);
    c.Arranca(espera(tomadas, Espera::Tipo::Jugada));
    EXPECT_FALSE(DaOrden(c, e, enciende)) << "a person's move is awaited";
    c.Arranca(espera(tomadas, Espera::Tipo::Tirada));
    EXPECT_TRUE(DaOrden(c, e, enciende));
    EXPECT_FALSE(DaOrden(c, e, enciende)) << "the first is still to be taken";
    c.Reanuda();
    ASSERT_EQ(tomadas, (std::vector<Orden>{enciende}));
    EXPECT_TRUE(DaOrden(c, e, enciende)) << "taken: the wait takes the next";
    // While an automatic mode runs, only its own button, which stops it.
    std::vector<std::optional<Orden>> miradas;
    c.Arranca([](std::vector<std::optional<Orden>>& miradas) -> Tarea<> {
        miradas.push_back(co_await MiraAutomatico(BotonGrabadora::AvanceAutomatico));
        miradas.push_back(co_await MiraAutomatico(BotonGrabadora::AvanceAutomatico));
    }(miradas));
    e.Grabadora.GrabadoraEncendida = true;
    EXPECT_FALSE(DaOrden(c, e, Orden::DeGrabadora(BotonGrabadora::Retroceder)));
    c.Reanuda();
    EXPECT_TRUE(DaOrden(c, e, Orden::DeGrabadora(BotonGrabadora::AvanceAutomatico)));
    c.Reanuda();
    EXPECT_EQ(miradas, (std::vector<std::optional<Orden>>{std::nullopt, Orden::DeGrabadora(BotonGrabadora::AvanceAutomatico)}))
        << "a look with nothing pressed goes on without an order";
}

// The end of the program brings the board back to the present at once:
// nothing drawn, nothing waited for.
TEST(Grabadora, AlPresenteSinAnimacion) {
    PartidaParada m;
    ParGbl& e = m.e;
    const ParGbl antes = e;
    ASSERT_TRUE(Pulsa(m, BotonGrabadora::EncenderApagar));
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(Pulsa(m, BotonGrabadora::Retroceder));
    struct Vigila : Conductor {
        int Esperas = 0;
        bool ContestaYa(const Espera&, Respuesta&) override {
            ++Esperas;
            return true;
        }
    } c;
    c.Arranca(VuelveAlPresente(m.j, false));
    EXPECT_EQ(c.Esperas, 0);
    EXPECT_FALSE(c.EnMarcha());
    EXPECT_FALSE(e.Grabadora.GrabadoraEncendida);
    EXPECT_TRUE(MismoTablero(e, antes));
    EXPECT_EQ(e.Turno.NumJugada, antes.Turno.NumJugada);
    EXPECT_EQ(e.Turno.JugadorActual, antes.Turno.JugadorActual);
}
