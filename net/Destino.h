// Where a guest finds its host, as a person types it.
#pragma once

#include <optional>
#include <string>

#include "net/Protocolo.h"

namespace parchis::red {

// "DIRECCIÓN[:PUERTO]": a name, an IPv4 address, an IPv6 address alone or
// in brackets with a port. Nothing when the port is not a number 1..65535
// or the address is empty.
struct DestinoAnfitrion {
    std::string Direccion;
    unsigned short Puerto = PuertoPorDefecto;
};
std::optional<DestinoAnfitrion> LeeDestino(const std::string& texto);

}  // namespace parchis::red
