// Small text functions shared by the game and the drawing of names.
#pragma once

#include <string>

namespace parchis {

// The text without leading and trailing spaces.
std::string SinEspacios(const std::string& s);

}  // namespace parchis
