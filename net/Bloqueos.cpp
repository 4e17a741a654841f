/*
 * Keeps one error count per address in a map; an address is refused while its count is at the
 * maximum and its end time is still ahead. Expired counts are erased when they are next looked up,
 * and the map is trimmed only when a wrong code is noted.
 */
#include "net/Bloqueos.h"

#include "net/Protocolo.h"

namespace parchis::red {

bool Bloqueos::Bloqueada(const std::string& direccion, Instante ahora) {
    const auto it = cuentas_.find(direccion);
    if (it == cuentas_.end() || it->second.Errores < MaximoCodigosErroneos) return false;
    if (ahora < it->second.Hasta) return true;
    // The minute is over: a fresh count.
    cuentas_.erase(it);
    return false;
}

bool Bloqueos::AnotaError(const std::string& direccion, Instante ahora) {
    // Asked first because it also erases an expired count, so this error then counts as the first.
    if (Bloqueada(direccion, ahora)) return true;
    // Trimmed before the insertion below, so the map never grows past the maximum.
    if (cuentas_.size() >= MaximoDirecciones) Recorta(ahora);
    Cuenta& c = cuentas_[direccion];
    if (++c.Errores >= MaximoCodigosErroneos) {
        c.Hasta = ahora + DuracionBloqueo;
        return true;
    }
    return false;
}

void Bloqueos::Recorta(Instante ahora) {
    for (auto it = cuentas_.begin(); it != cuentas_.end();) {
        const bool bloqueada = it->second.Errores >= MaximoCodigosErroneos && ahora < it->second.Hasta;
        it = bloqueada ? std::next(it) : cuentas_.erase(it);
    }
    // All of them refused: the bound still holds.
    while (cuentas_.size() >= MaximoDirecciones) cuentas_.erase(cuentas_.begin());
}

}  // namespace parchis::red
