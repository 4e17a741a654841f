/*
 * Installs the state that was read, whatever its error number, before showing the messages and
 * rebuilding the move list.
 */
#include "files/CargaConfiguracion.h"
#include "core/Registro.h"

#include <utility>

namespace parchis {

int CargaConfiguracion(Juego& j, ConfiguracionLeida leida) {
    j.Estado = std::move(leida.Estado);
    for (const std::string& texto : leida.Avisos) j.Ui.Mensaje(Traduce(TituloErrorCarga.c_str()), texto, 3, 1);
    RehaceListaJugadas(j);
    return leida.Error;
}

}  // namespace parchis
