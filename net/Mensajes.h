// The messages between a host and its guests, as values. A guest sends a
// greeting, orders and heartbeats; the host sends everything else. The
// codec (net/Codec.h) writes and reads them as JSON lines.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Orden.h"
#include "core/Tarea.h"
#include "net/Protocolo.h"

namespace parchis::red {

// Why a host refuses an order or closes a connection, why a guest gives up.
// The numbers go on the wire; the Spanish texts are in net/Textos.h.
enum class Motivo {
    Ninguno = 0,
    VersionDistinta,    // the other end speaks another version
    CodigoErroneo,      // the game's code is not this one
    DireccionBloqueada, // too many wrong codes from this address
    PartidaLlena,       // no free seat for another guest
    SinSaludo,          // no greeting in time
    Silencio,           // nothing received for too long
    MensajeInvalido,    // a line that is not a well-formed message
    DemasiadosInvalidos,// repeated garbage
    LineaDemasiadoLarga,// a line over the framing's limit
    EnvioAtascado,      // a reader too slow for what it is sent
    AsientoAjeno,       // an order for a seat this guest does not hold
    FueraDeTurno,       // an order that does not fit the wait
    JugadaIlegal,       // a piece that cannot move
    SoloAnfitrion,      // something only the host may do
    TestigoDesconocido, // a rejoin token the host does not know
    AnfitrionTermina,   // the host has ended the game
    InvitadoSale,       // the guest left
    SinConexion,        // the connection failed or was lost
    DemasiadasOrdenes,  // orders faster than the game can take them
    // Never on the wire: an order for a wait the game has already left,
    // dropped without an answer (the host's messages on their way take the
    // guest's copy where the game is).
    EsperaPasada,
};
constexpr int UltimoMotivo = static_cast<int>(Motivo::DemasiadasOrdenes);

// Guest to host.

// The first message of a connection. Partida and Testigo are empty on a
// first join; a rejoin gives the game's id and the token it was given.
struct Saludo {
    int Version = VersionProtocolo;
    std::string Codigo, Nombre, Partida, Testigo;
    bool operator==(const Saludo&) const = default;
};

// What a guest asks of the game: the orders of a local player, the answer
// to a message, or leaving. Every order but Sale names the wait it answers
// by the record the guest's copy stood at (NumJugada, the same number at
// the host for the same wait): one that comes once the host's game has
// left that wait is dropped.
struct OrdenRemota {
    enum class Tipo { Tira, Juega, Desplaza, Tutor, Responde, Sale };
    Tipo Que = Tipo::Tira;
    int Jugador = 0;  // the seat it is given for (1..4); 0 for Responde and Sale
    int Ficha = 0;    // Juega: 0..4 (0, the move choice's best); Desplaza: 1..4
    int Desde = 0, Hasta = 0;  // Desplaza: squares 1..100
    Respuesta Contesta = Respuesta::Aceptar;  // Responde
    int NumJugada = 1;  // 1..LimiteNumJugada; not sent with Sale
    bool operator==(const OrdenRemota&) const = default;
};

// Both ways: nothing else to say.
struct Latido {
    bool operator==(const Latido&) const = default;
};

// Host to guest.

// The answer to a good greeting: the seats this guest plays (1..4, in
// order, at least one) and the token that lets it rejoin them.
struct Bienvenida {
    int Version = VersionProtocolo;
    std::string Partida, Testigo;
    std::vector<int> Asientos;
    bool operator==(const Bienvenida&) const = default;
};

// The whole game: the settings file's text (names, levels, kinds, rules,
// the position and every completed record, as VELDO32.INI holds them, in
// UTF-8) and the recorder's state. Sent on joining and after a recorder
// restore or a new game. With the recorder on, the text is the game at its
// present and NumJugadaGrabadora the record the recorder shows.
struct PartidaEntera {
    std::string Configuracion;
    bool GrabadoraEncendida = false;
    int NumJugadaGrabadora = 0;  // 0 with the recorder off
    // The host's move list heads a game begun there, not one read from its
    // file: the guest's list shows the same heading.
    bool Comenzada = false;
    bool operator==(const PartidaEntera&) const = default;
};

// A roll: its face and the faces its animation showed, in order (at most
// CarasPorTirada, each unlike the one before, the last one the face). A
// guest's die shows exactly those; fewer are led in by faces of its own.
struct Tirada {
    int Jugador = 1, Dado = 1;
    std::vector<int> Caras;
    bool operator==(const Tirada&) const = default;
};

// The faces a roll's message carries: `caras` when they end on `dado`
// and may be sent, else the face alone.
std::vector<int> CarasParaEnviar(int dado, const std::vector<int>& caras);
bool CarasBienFormadas(int dado, const std::vector<int>& caras);

// A move made: record number NumJugada, as its 16-character line.
struct JugadaHecha {
    int NumJugada = 1;
    std::string Registro;
    bool operator==(const JugadaHecha&) const = default;
};

// The message dialog the host shows, and its answer once given.
struct Aviso {
    std::string Titulo, Texto;
    int Lineas = 1, Botones = 1;
    bool operator==(const Aviso&) const = default;
};
struct AvisoContestado {
    Respuesta Contesta = Respuesta::Aceptar;
    bool operator==(const AvisoContestado&) const = default;
};

// A recorder button the host's core took (Interfaz::OrdenGrabadora):
// pressed at the roll wait, or at a look between two steps of an automatic
// mode pressed again (Pulsado, it stops) or not (it steps on). With where
// the host's game and recorder stood then, which the guest's copy must
// match: a copy takes each step only once the host has.
struct CambioGrabadora {
    BotonGrabadora Boton = BotonGrabadora::EncenderApagar;
    bool Pulsado = true;      // false only for the two automatic modes
    bool Encendida = false;   // before the press
    int NumJugadaGrabadora = 0;  // the recorder's present; 0 while it is off
    int NumJugada = 1;        // the record the game stood at
    bool operator==(const CambioGrabadora&) const = default;
};

// An order refused; the connection stays.
struct Rechazo {
    Motivo Por = Motivo::FueraDeTurno;
    bool operator==(const Rechazo&) const = default;
};

// The host's last message to a guest: why the connection ends. (A guest
// that leaves says so with the order Sale.)
struct Cierre {
    Motivo Por = Motivo::AnfitrionTermina;
    bool operator==(const Cierre&) const = default;
};

using Mensaje = std::variant<Saludo, OrdenRemota, Latido, Bienvenida, PartidaEntera, Tirada, JugadaHecha, Aviso,
                             AvisoContestado, CambioGrabadora, Rechazo, Cierre>;

// Which messages each end may send.
bool LoEnviaInvitado(const Mensaje& m);
bool LoEnviaAnfitrion(const Mensaje& m);

// The core's order for a guest's order, where there is one (Tira, Juega,
// Desplaza, Tutor); Responde and Sale are not turn orders.
std::optional<Orden> OrdenDelJuego(const OrdenRemota& o);

// What a guest sends for an order its windows give at seat `jugador`'s
// wait at record `numJugada` (a displacement names its piece's player);
// nothing for a recorder button, which is the host's.
std::optional<OrdenRemota> OrdenParaElAnfitrion(const Orden& o, int jugador, int numJugada);

}  // namespace parchis::red
