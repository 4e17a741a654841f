// Wrong codes counted per address: the fifth in a row refuses that address
// for a minute. Bounded: with too many addresses the ones not refused are
// forgotten first.
#pragma once

#include <map>
#include <string>

#include "net/Reloj.h"

namespace parchis::red {

class Bloqueos {
public:
    bool Bloqueada(const std::string& direccion, Instante ahora);
    // Counts a wrong code; true when the address is refused from now on.
    bool AnotaError(const std::string& direccion, Instante ahora);
    // A right code starts the count again.
    void Olvida(const std::string& direccion) { cuentas_.erase(direccion); }

    static constexpr std::size_t MaximoDirecciones = 4096;

private:
    struct Cuenta {
        int Errores = 0;
        Instante Hasta{};
    };
    void Recorta(Instante ahora);
    std::map<std::string, Cuenta> cuentas_;
};

}  // namespace parchis::red
