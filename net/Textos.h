// Every text of play between machines that a player can see, in one place,
// in the player's language (Spanish where no translator is installed, as
// in the headless host's log).
#pragma once

#include <string>

#include "net/Mensajes.h"

namespace parchis::red {

// Why an order was refused or a connection ended, as the guest shows it.
std::string TextoMotivo(Motivo m);

// The usual reasons why a connection or a listener fails, told in the
// player's words; anything else keeps the system's own text.
enum class CausaRed { Otra, Rechazada, SinNombre, SinRespuesta, SinCamino, EnUso, SinPermiso, DireccionMala };
std::string TextoCausaRed(CausaRed c, const std::string& sistema);

// The host could not listen on its port; `detalle` is the reason.
std::string TextoNoEscucha(unsigned short puerto, const std::string& detalle);
// The guest could not reach the host at that address.
std::string TextoNoConecta(const std::string& direccion, const std::string& detalle);

// Games on the local network without the Avahi daemon (marked, translated
// with Traduce where it is shown).
extern const char* const TextoSinAvahi;
// Avahi answered with an error (its own text follows).
std::string TextoFalloAvahi(const std::string& detalle);

}  // namespace parchis::red
