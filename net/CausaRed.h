// The system's error of a socket, sorted into the reasons a player is told
// (net/Textos.h).
#pragma once

#include <asio.hpp>

#include "net/Textos.h"

namespace parchis::red {

// Tries the listed codes in turn; a code that matches none still gets a reason, Otra.
inline CausaRed CausaDe(const asio::error_code& ec) {
    if (ec == asio::error::connection_refused) return CausaRed::Rechazada;
    if (ec == asio::error::host_not_found || ec == asio::error::host_not_found_try_again ||
        ec == asio::error::no_data)
        return CausaRed::SinNombre;
    if (ec == asio::error::timed_out) return CausaRed::SinRespuesta;
    if (ec == asio::error::network_unreachable || ec == asio::error::host_unreachable ||
        ec == asio::error::network_down)
        return CausaRed::SinCamino;
    if (ec == asio::error::address_in_use) return CausaRed::EnUso;
    if (ec == asio::error::access_denied) return CausaRed::SinPermiso;
    // The second test is against a standard condition, not an asio code: the error's category
    // decides whether its own number matches.
    if (ec == asio::error::invalid_argument || ec == std::errc::address_not_available) return CausaRed::DireccionMala;
    return CausaRed::Otra;
}

// Hands over the system's message beside the cause, because the cause alone no longer tells which
// code it came from.
inline std::string TextoCausa(const asio::error_code& ec) { return TextoCausaRed(CausaDe(ec), ec.message()); }

}  // namespace parchis::red
