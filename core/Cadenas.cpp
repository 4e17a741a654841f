/*
 * Trims spaces only, so tabs stay; a text of spaces alone gives an empty one.
 */
#include "core/Cadenas.h"

namespace parchis {

std::string SinEspacios(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}

}  // namespace parchis
