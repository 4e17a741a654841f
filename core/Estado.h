// The game state: the position, the turn, the move records, the recorder
// and the settings, in objects passed by reference so that tests and tools
// can run many independent games.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Traduccion.h"

namespace parchis {

constexpr int NumJugadores = 4;
constexpr int NumFichas = 4;
constexpr int NumCasillas = 100;
constexpr int CasillasRecorrido = 68;
constexpr int PasosHastaMeta = 71;      // exit square to goal square
constexpr int LimiteNumJugada = 32767;  // NumJugada is a 16-bit number
constexpr int CrecimientoJugadas = 40;

// Per-player constant tables, index 1..4 (0 unused).
constexpr std::array<int, 5> CasillaSalida{0, 5, 22, 39, 56};
constexpr std::array<int, 5> CasillaEntrada{0, 68, 17, 34, 51};
constexpr std::array<int, 5> CasillaMeta{0, 76, 84, 92, 100};
constexpr std::array<int, 5> PrimeraCasillaPasillo{0, 69, 77, 85, 93};

inline const std::array<const char*, 5> NombreColor{"", SinTraducir("Amarillo"), SinTraducir("Azul"), SinTraducir("Rojo"), SinTraducir("Verde")};
inline const std::array<const char*, 5> NombreCorto{"", SinTraducirEn("corto", "Ama."), SinTraducirEn("corto", "Azul"), SinTraducirEn("corto", "Rojo"), SinTraducirEn("corto", "Ver.")};

// One move record; eleven 16-bit fields in this order in the settings file.
struct RegistroJugada {
    int Jugador = 0;
    int JugadorTurno = 0;
    int Dado = 0;
    int Cuenta = 0;
    int Ficha = 0;
    int Desde = 0;
    int Hasta = 0;
    int Seises = 0;
    bool Manual = false;
    int Captura = 0;
    bool Reanudable = false;

    bool operator==(const RegistroJugada&) const = default;
};

// Values of the 1/2 settings, which follow the settings window's switches
// (1 is the first choice) and are stored as these numbers; TipoJugador also
// takes 3, the Maestro.
constexpr int Computadora = 1, Persona = 2, Maestro = 3;  // TipoJugador
// The computer plays the moves of both kinds of computer player.
constexpr bool LlevaOrdenador(int tipoJugador) { return tipoJugador == Computadora || tipoJugador == Maestro; }
constexpr int Activo = 1, Inactivo = 2;                // EstadoJugador
constexpr int Encendido = 1, Apagado = 2;              // PausaEntreJugadas, TutorJuego, Sonido, InformacionBotones
constexpr int SentidoDirecto = 1, SentidoInverso = 2;  // SentidoJuego
constexpr int SeisCuentaSiete = 1, SeisCuentaDoce = 2;  // NormaSeisFuera
constexpr int SalidaContando = 1, SalidaConCinco = 2;   // NormaSalida: with all four pieces waiting
constexpr int CincoSacaDos = 1, CincoCuentaCinco = 2;   // NormaCincoConCuatro
constexpr int CincoObligaSalir = 1, CincoLibre = 2;     // NormaCincoObligatorio

// Settings with their defaults.
struct Ajustes {
    std::array<std::string, 5> NombreJugador{"", "Amarillo", "Azul", "Rojo", "Verde"};
    std::array<int, 5> NivelJugador{0, 50, 50, 50, 50};
    std::array<int, 5> TipoJugador{0, Computadora, Computadora, Computadora, Computadora};
    std::array<int, 5> EstadoJugador{0, Activo, Activo, Activo, Activo};
    int PausaEntreJugadas = Encendido;
    int TutorJuego = Encendido;
    int SentidoJuego = SentidoInverso;
    int Sonido = Encendido;
    int InformacionBotones = Encendido;
    int NormaSeisFuera = SeisCuentaDoce;
    int NormaSalida = SalidaContando;
    int NormaCincoConCuatro = CincoSacaDos;
    int NormaCincoObligatorio = CincoObligaSalir;
    int VelocidadJuego = 50;

    bool operator==(const Ajustes&) const = default;
};

// A set of squares: square s is bit s - 1 (squares 1..100).
__extension__ typedef unsigned __int128 Conjunto;

// Who stands where, as sets of squares that the rules and the computer
// player read in a few steps instead of walking the board. Derived from
// Casilla alone and kept in step with it (ActualizaOcupacion). Each set is
// two 64-bit words, so that a change of one square writes one word.
struct Ocupacion {
    using Palabras = std::array<uint64_t, 2>;
    std::array<Palabras, 5> EnUno{};  // [p]: slot 1 holds a piece of player p (1..4; [0] stays empty)
    std::array<Palabras, 5> EnDos{};  // the same for slot 2
    Palabras Barreras{};              // slots 1 and 2 hold two pieces of one player

    static Conjunto Lee(const Palabras& w) { return (Conjunto{w[1]} << 64) | w[0]; }
    bool operator==(const Ocupacion&) const = default;
};

// The recorder's six buttons.
enum class BotonGrabadora { Ninguno = -1, EncenderApagar = 0, Retroceder, Avanzar, RetrocesoAutomatico, AvanceAutomatico, Restaurar };

// What the move choice gives: the best move, which pieces may move and, when
// the computer player scored them, each piece's score.
struct EleccionJugada {
    int Ficha = 0, Origen = 0, Destino = 0;
    int NumJugadasPosibles = 0;
    std::array<bool, 5> FichaMovible{};
    // Valid when Valorada is set (false when the filter settled the move
    // without scoring).
    std::array<double, 5> Valoracion{};
    bool Valorada = false;
    // The turn's JugadaExtra after this choice: 1 for the first piece of a
    // double exit, 2 for its second.
    int JugadaExtra = 0;
};

// The game's state, split by concern. Procedures take the part they work
// on; ParGbl is the whole game, its parts reached under their own names.

// Who stands where.
struct EstadoTablero {
    // Casilla(square 1..100, slot 1..3) holds piece codes player * 10 +
    // piece; 0 is an empty slot.
    std::array<std::array<int, 4>, NumCasillas + 1> Casilla{};
    // Follows Casilla: code that writes Casilla directly must then call
    // ActualizaOcupacion for every square it changed, or RehaceOcupacion;
    // the rules read it and go wrong on a stale one. VaciaTablero,
    // EjecutaJugada and the settings reader do.
    Ocupacion Ocupada;
    std::array<std::array<int, 5>, 5> PosicionFicha{};
    std::array<int, 5> FichasEnEspera{};
    std::array<int, 5> FichasEnMeta{};
};

// Whose turn it is, what was rolled and which move is being made.
struct EstadoTurno {
    bool PartidaEnCurso = false;
    int JugadorActual = 1;
    int PasoTurno = 1;
    int Dado = 0;
    int Cuenta = 0;
    int CuentaSeisFuera = 12;
    int Seises = 0;
    bool RepiteTurno = false;
    bool TiraDado = true;
    int JugadaExtra = 0;
    int FichaJugada = 0;
    int CasillaOrigen = 0;
    int CasillaDestino = 0;
    int Captura = 0;
    int DuenoCapturada = 0;
    int NumJugada = 0;


    // The move choice of this pass (AnotaEleccion), which the move wait shows.
    EleccionJugada Elegida;
};

// The game's move records, used from index 1.
struct HistorialJugadas {
    std::vector<RegistroJugada> Jugadas = std::vector<RegistroJugada>(CrecimientoJugadas + 1);
};

// The recorder (core/Grabadora.h).
struct EstadoGrabadora {
    bool GrabadoraEncendida = false;
    int NumJugadaGrabadora = 0;
    int JugadorGrabadora = 0;
};

struct ParGbl {
    EstadoTablero Tablero;
    EstadoTurno Turno;
    HistorialJugadas Historial;
    EstadoGrabadora Grabadora;
    Ajustes Config;

    // Derived values that follow the settings; call after changing them.
    void AplicaAjustes() {
        Turno.CuentaSeisFuera = Config.NormaSeisFuera == SeisCuentaSiete ? 7 : 12;
        Turno.PasoTurno = Config.SentidoJuego == SentidoDirecto ? -1 : 1;
    }
};

// Owner and piece digits of a piece code.
constexpr int DuenoDe(int codigo) { return codigo / 10; }
constexpr int FichaDe(int codigo) { return codigo % 10; }
constexpr int CodigoFicha(int jugador, int ficha) { return jugador * 10 + ficha; }

// Whether slot k of square s holds a piece of player p (an empty slot never does).
inline bool EsDe(const EstadoTablero& e, int s, int k, int p) {
    const int c = e.Casilla[s][k];
    return c != 0 && DuenoDe(c) == p;
}

// Slots 1 and 2 hold two pieces of player p.
inline bool EsBarreraDe(const EstadoTablero& e, int s, int p) {
    return EsDe(e, s, 1, p) && EsDe(e, s, 2, p);
}

// Slots 1 and 2 hold two pieces of the same player, any player.
inline bool EsBarrera(const EstadoTablero& e, int s) {
    const int a = e.Casilla[s][1], b = e.Casilla[s][2];
    return a != 0 && b != 0 && DuenoDe(a) == DuenoDe(b);
}

inline bool EstaLlena(const EstadoTablero& e, int s) {
    return e.Casilla[s][1] != 0 && e.Casilla[s][2] != 0;
}

namespace detalle {

constexpr int MaxCuentaTabla = 24;

constexpr int UnPaso(int s, int jugador) {
    ++s;
    if (jugador != 1 && s == 69) s = 1;
    if (jugador == 2 && s == 18) s = 77;
    if (jugador == 3 && s == 35) s = 85;
    if (jugador == 4 && s == 52) s = 93;
    return s;
}

// Avanza for every player, start square 0..100 and count 0..24, made at
// compile time: the rules walk the same short paths millions of times.
struct TablaAvance {
    uint8_t v[NumJugadores + 1][NumCasillas + 1][MaxCuentaTabla + 1]{};
    constexpr TablaAvance() {
        for (int p = 1; p <= NumJugadores; ++p)
            for (int s = 0; s <= NumCasillas; ++s) {
                int d = s;
                v[p][s][0] = static_cast<uint8_t>(s);
                for (int n = 1; n <= MaxCuentaTabla; ++n) v[p][s][n] = static_cast<uint8_t>(d = UnPaso(d, p));
            }
    }
};

inline constexpr TablaAvance Avances{};

// Each player's path as a line of bits: the four track squares before its
// exit square (bits 0..3, from which Avanza reaches the exit square), the
// exit square (bit 4) and every square after it up to the goal (bit 75).
// Indice is -1 for the squares off it: the other players' home columns.
constexpr int IndiceSalida = 4;
constexpr int IndiceEntrada = IndiceSalida + PasosHastaMeta - 8;  // the last track square
constexpr int IndiceMeta = IndiceSalida + PasosHastaMeta;
struct TablaCamino {
    int8_t Indice[NumJugadores + 1][NumCasillas + 1]{};
    uint8_t Casilla[NumJugadores + 1][IndiceMeta + 1]{};
    constexpr TablaCamino() {
        for (int p = 1; p <= NumJugadores; ++p) {
            for (int s = 0; s <= NumCasillas; ++s) Indice[p][s] = -1;
            int s = CasillaSalida[p] - IndiceSalida;
            for (int i = 0; i <= IndiceMeta; ++i, s = UnPaso(s, p)) {
                Indice[p][s] = static_cast<int8_t>(i);
                Casilla[p][i] = static_cast<uint8_t>(s);
            }
        }
    }
};
inline constexpr TablaCamino Caminos{};

int AvanzaPasoAPaso(int casilla, int cuenta, int jugador);

}  // namespace detalle

constexpr Conjunto BitsRecorrido = (Conjunto{1} << CasillasRecorrido) - 1;  // squares 1..68

// The set `c` along player p's path: bit i is the square at index i of
// the path (detalle::Caminos). The track is turned so that the path's first square
// comes first; the home column follows it at bit 68.
inline Conjunto EnCamino(Conjunto c, int p) {
    const int k = CasillaSalida[p] - detalle::IndiceSalida - 1;
    const Conjunto pista = c & BitsRecorrido;
    const Conjunto vuelta = ((pista >> k) | (pista << (CasillasRecorrido - k))) & BitsRecorrido;
    const Conjunto pasillo = (c >> (PrimeraCasillaPasillo[p] - 1)) & 0xFF;
    return vuelta | (pasillo << CasillasRecorrido);
}

// Path rule applied `cuenta` times; no stop at the goal square.
inline int Avanza(int casilla, int cuenta, int jugador) {
    if (cuenta < 1) return casilla;
    if (static_cast<unsigned>(jugador - 1) < NumJugadores && static_cast<unsigned>(casilla) <= NumCasillas &&
        cuenta <= detalle::MaxCuentaTabla)
        return detalle::Avances.v[jugador][casilla][cuenta];
    return detalle::AvanzaPasoAPaso(casilla, cuenta, jugador);
}
// The twelve safe squares: exits, entries and 12, 29, 46, 63.
constexpr bool EsSeguro(int casilla) {
    constexpr uint64_t Seguras = (1ULL << 5) | (1ULL << 12) | (1ULL << 17) | (1ULL << 22) | (1ULL << 29) |
                                 (1ULL << 34) | (1ULL << 39) | (1ULL << 46) | (1ULL << 51) | (1ULL << 56) |
                                 (1ULL << 63);
    return casilla == 68 || (casilla >= 0 && casilla < 64 && ((Seguras >> casilla) & 1));
}
// Steps from the player's exit square to the piece's square; 0 in the waiting box.
int Recorrido(const EstadoTablero& e, int jugador, int ficha);

// Clears the board and puts every piece into its waiting box.
void VaciaTablero(EstadoTablero& e);

// Brings e.Ocupada up to date for square s after its slots changed.
void ActualizaOcupacion(EstadoTablero& e, int s);
// Rebuilds e.Ocupada from the whole board.
void RehaceOcupacion(EstadoTablero& e);
// What e.Ocupada should be for the board as it stands (checks).
Ocupacion OcupacionDe(const EstadoTablero& e);

}  // namespace parchis
