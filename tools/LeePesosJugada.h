// The weights of the playouts' player (core/MaestroJugador.h) from the
// command line: numbers separated by commas, in the features' order; the
// missing ones are 0.
#pragma once

#include <cstdlib>
#include <sstream>
#include <string>

#include "core/MaestroJugador.h"
#include "tools/Argumentos.h"

namespace parchis::util {

inline PesosJugada LeePesosJugada(const std::string& texto) {
    PesosJugada w{};
    std::stringstream s(texto);
    std::string parte;
    int i = 0;
    while (std::getline(s, parte, ',')) {
        char* fin = nullptr;
        const double x = std::strtod(parte.c_str(), &fin);
        if (i >= NumRasgosJugada || parte.empty() || *fin != '\0')
            throw ErrorArgumentos("pesos: hasta " + std::to_string(NumRasgosJugada) + " números separados por comas");
        w[static_cast<size_t>(i++)] = x;
    }
    return w;
}

}  // namespace parchis::util
