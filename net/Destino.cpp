/*
 * Splits typed text into address and port by its brackets and colons; the address is only required
 * not to be empty.
 */
#include "net/Destino.h"

#include <algorithm>
#include <charconv>

namespace parchis::red {

std::optional<DestinoAnfitrion> LeeDestino(const std::string& texto) {
    DestinoAnfitrion d;
    std::string puerto;
    if (!texto.empty() && texto.front() == '[') {
        const auto cierre = texto.find(']');
        if (cierre == std::string::npos) return std::nullopt;
        // For "[::1]:5000" the bracket closes at 4, giving "::1" here and ":5000" as the rest.
        d.Direccion = texto.substr(1, cierre - 1);
        const std::string resto = texto.substr(cierre + 1);
        if (!resto.empty()) {
            if (resto.front() != ':') return std::nullopt;
            puerto = resto.substr(1);
            if (puerto.empty()) return std::nullopt;
        }
    } else if (std::count(texto.begin(), texto.end(), ':') == 1) {
        // A bare IPv6 address has at least two colons, so it misses this branch and is taken
        // whole.
        const auto dos = texto.find(':');
        d.Direccion = texto.substr(0, dos);
        puerto = texto.substr(dos + 1);
        if (puerto.empty()) return std::nullopt;
    } else {
        d.Direccion = texto;  // a name, IPv4 or a bare IPv6 address
    }
    if (d.Direccion.empty()) return std::nullopt;
    if (!puerto.empty()) {
        unsigned v = 0;
        const auto r = std::from_chars(puerto.data(), puerto.data() + puerto.size(), v);
        // from_chars stops at the first non-digit, so "80x" fails the end check; 70000 parses but
        // fails the range.
        if (r.ec != std::errc() || r.ptr != puerto.data() + puerto.size() || v < 1 || v > 65535) return std::nullopt;
        d.Puerto = static_cast<unsigned short>(v);
    }
    return d;
}

}  // namespace parchis::red
