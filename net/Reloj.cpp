/*
 * Hands every caller the same steady clock, a function-local static.
 */
#include "net/Reloj.h"

namespace parchis::red {

const Reloj& RelojDelSistema() {
    static const RelojSistema reloj;
    return reloj;
}

}  // namespace parchis::red
