// The fixed numbers of play between machines: the version, the framing's
// sizes, the limits and the times. Both ends and the tests read them here.
#pragma once

#include <chrono>
#include <cstddef>

namespace parchis::red {

// A greeting of another version is refused with a reason, never guessed at.
// 2: a roll carries its animation's faces. 3: every order names the
// record of its wait, and the recorder's changes reach the guests.
constexpr int VersionProtocolo = 3;

// The port a host listens on unless told otherwise.
constexpr unsigned short PuertoPorDefecto = 24680;

// One framing: a JSON object per line, ended by '\n'. A guest only sends
// greetings, orders and heartbeats, so its lines are short; the host sends
// the whole game (every record of up to 32,767 moves), so its lines may be
// long. A line over its limit closes the connection.
constexpr std::size_t MaximoLineaInvitado = 1024;
constexpr std::size_t MaximoLineaAnfitrion = 1 << 20;

// At most this many guests in a game, and connections that have not yet
// greeted (more are closed at once).
constexpr int MaximoInvitados = 3;
constexpr int MaximoPendientes = 4;

// A connection that does not greet in time is closed.
constexpr std::chrono::seconds PlazoSaludo{10};
// Both ends send a heartbeat when they have sent nothing else for this long...
constexpr std::chrono::seconds IntervaloLatido{2};
// ...and close a connection that has sent no whole message for this long.
constexpr std::chrono::seconds PlazoSilencio{10};

// Wrong codes from one address before it is refused, and for how long.
constexpr int MaximoCodigosErroneos = 5;
constexpr std::chrono::seconds DuracionBloqueo{60};

// Malformed messages from one guest before its connection is closed.
constexpr int MaximoMensajesInvalidos = 3;

// Events the loop has not yet taken: a guest whose order finds this many
// is sending faster than anyone clicks, and is closed.
constexpr std::size_t MaximoEventosEnEspera = 256;

// Bytes waiting to be sent to one guest: a slow reader past this is closed
// instead of growing the host's memory (two whole games fit).
constexpr std::size_t MaximoColaEnvio = 2 * MaximoLineaAnfitrion + 64 * 1024;

// The game code: eight symbols of an alphabet without look-alikes
// (no 0/O/Q/D, 1/I/L, 2/Z, 5/S, 8/B, U/V). 21^8 is about 2^35.1.
inline constexpr char AlfabetoCodigo[] = "ACEFGHJKMNPRTWXY34679";
constexpr std::size_t LongitudCodigo = 8;
// A game's id and a guest's rejoin token, in lower-case hexadecimal.
constexpr std::size_t LongitudIdPartida = 16;
constexpr std::size_t LongitudTestigo = 32;

// Bounds of the texts a message carries.
constexpr std::size_t MaximoNombre = 64;     // bytes of UTF-8 (the settings keep nine characters)
constexpr std::size_t MaximoTitulo = 256;
constexpr std::size_t MaximoTexto = 4096;

// The DNS-SD service type hosts announce.
inline constexpr char TipoServicio[] = "_parchis._tcp";

}  // namespace parchis::red
