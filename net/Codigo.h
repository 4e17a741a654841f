// The secrets of a game: the code a guest types, the game's id and the
// rejoin tokens, all from the kernel's random source.
#pragma once

#include <string>
#include <string_view>

namespace parchis::red {

// Eight symbols of AlfabetoCodigo, uniform (no modulo bias).
std::string GeneraCodigo();
// Lower-case hexadecimal of LongitudIdPartida and LongitudTestigo characters.
std::string GeneraIdPartida();
std::string GeneraTestigo();

// The code as a person types it: upper case, without spaces or hyphens
// (the host shows it as ABCD-EFGH). Anything else is kept, and then fails.
std::string NormalizaCodigo(std::string_view escrito);
// ABCD-EFGH, as the host shows it.
std::string CodigoParaMostrar(std::string_view codigo);

// Equal secrets, in a time that does not depend on where they differ.
bool SecretosIguales(std::string_view a, std::string_view b);

}  // namespace parchis::red
