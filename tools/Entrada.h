// The input files named on a subcommand's line, and the words for what
// goes wrong with files. One that is not there or
// cannot be read is a failure of the work: a std::runtime_error whose text
// names it, which main() prints on one line of stderr with exit code 1.
#pragma once

#include <string>
#include <string_view>

#include "files/Configuracion.h"

namespace parchis::util {

// The whole of the file `fichero`.
std::string LeeEntrada(const std::string& fichero);

// A settings file's bytes read over the defaults, as start-up reads them;
// the reader's messages go to stderr, one line each, under the name of the
// subcommand `orden`, and reading goes on.
ConfiguracionLeida LeeConfiguracionAvisando(const char* orden, std::string_view bytes);

// A system error number in the tool's Spanish words.
std::string TextoErrorSistema(int numero);

}  // namespace parchis::util
