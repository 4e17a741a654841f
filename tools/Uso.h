// What parchis-util --help, SUBCOMANDO --help and --version print.
#pragma once

#include <string>

#include "tools/Subcomandos.h"

namespace parchis::util {

// The exit codes, as every help text states them.
inline constexpr int SalidaBien = 0;
inline constexpr int SalidaFallo = 1;
inline constexpr int SalidaOrdenes = 2;

std::string TextoAyuda();
std::string TextoAyudaDe(const std::string& nombre, const Subcomando& s);
std::string TextoVersion();

}  // namespace parchis::util
