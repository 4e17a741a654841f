#include "net/Textos.h"

#include <array>

namespace parchis::red {

namespace {

const std::array<std::string, UltimoMotivo + 1> Motivos{
    "",
    "Esta versión de Parchís no puede jugar con la del anfitrión.",
    "El código de la partida no es correcto.",
    "Se han dado demasiados códigos erróneos desde esta dirección. Espere un minuto y vuelva a intentarlo.",
    "La partida está completa: no queda ningún jugador libre.",
    "La conexión se ha cerrado porque no se presentó a tiempo.",
    "Se ha perdido la comunicación con la partida.",
    "El anfitrión no ha entendido un mensaje.",
    "La conexión se ha cerrado porque llegaban mensajes que no se entienden.",
    "La conexión se ha cerrado porque llegó un mensaje demasiado largo.",
    "La conexión se ha cerrado porque no recibía a tiempo lo que se le enviaba.",
    "Ese jugador no es suyo.",
    "Ahora no le toca.",
    "Esa ficha no puede moverse.",
    "Eso solo puede hacerlo el anfitrión.",
    "El anfitrión no reconoce esta vuelta a la partida.",
    "El anfitrión ha terminado la partida",
    "Ha salido de la partida.",
    "No hay conexión con el anfitrión.",
    "La conexión se ha cerrado porque llegaban órdenes más deprisa de lo que se puede jugar.",
};

}  // namespace

const std::string& TextoMotivo(Motivo m) {
    const auto i = static_cast<std::size_t>(m);
    return i < Motivos.size() ? Motivos[i] : Motivos[0];
}

std::string TextoNoEscucha(unsigned short puerto, const std::string& detalle) {
    return "No se puede abrir la partida en el puerto " + std::to_string(puerto) + ": " + detalle + ".";
}

std::string TextoNoConecta(const std::string& direccion, const std::string& detalle) {
    return "No se puede conectar con " + direccion + ": " + detalle + ".";
}

const std::string TextoSinAvahi =
    "No hay servicio Avahi en este ordenador: las partidas no se anuncian ni se buscan en la red local. "
    "Se puede unir a una partida escribiendo la dirección del anfitrión.";

std::string TextoFalloAvahi(const std::string& detalle) {
    return "Avahi no puede anunciar ni buscar partidas en la red local (" + detalle +
           "). Se puede unir a una partida escribiendo la dirección del anfitrión.";
}

}  // namespace parchis::red
