/*
 * Puts refusals and network failures into words for the player. A code picks its text from a table
 * or a switch, and the functions that take a detalle set it into a longer sentence. Texts held in
 * constants are only marked with SinTraducir; Traduce is applied when they are used.
 */
#include "net/Textos.h"

#include <array>

#include "core/Traduccion.h"

namespace parchis::red {

namespace {

// Indexed by the number of the Motivo, so the order must follow the enum: value 2 gives the text
// about the wrong code. A text too many does not compile, but one too few leaves a null pointer at
// the end.
const std::array<const char*, UltimoMotivo + 1> Motivos{
    "",
    SinTraducir("Esta versión de Parchís no puede jugar con la del anfitrión."),
    SinTraducir("El código de la partida no es correcto."),
    SinTraducir("Se han dado demasiados códigos erróneos desde esta dirección. Espere un minuto y vuelva a intentarlo."),
    SinTraducir("La partida está completa: no queda ningún jugador libre."),
    SinTraducir("La conexión se ha cerrado porque no se presentó a tiempo."),
    SinTraducir("Se ha perdido la comunicación con la partida."),
    SinTraducir("El anfitrión no ha entendido un mensaje."),
    SinTraducir("La conexión se ha cerrado porque llegaban mensajes que no se entienden."),
    SinTraducir("La conexión se ha cerrado porque llegó un mensaje demasiado largo."),
    SinTraducir("La conexión se ha cerrado porque no recibía a tiempo lo que se le enviaba."),
    SinTraducir("Ese jugador no es suyo."),
    SinTraducir("Ahora no le toca."),
    SinTraducir("Esa ficha no puede moverse."),
    SinTraducir("Eso solo puede hacerlo el anfitrión."),
    SinTraducir("El anfitrión no reconoce esta vuelta a la partida."),
    SinTraducir("El anfitrión ha terminado la partida"),
    SinTraducir("Ha salido de la partida."),
    SinTraducir("No hay conexión con el anfitrión."),
    SinTraducir("La conexión se ha cerrado porque llegaban órdenes más deprisa de lo que se puede jugar."),
};

}  // namespace

// Zero and numbers past the table give an empty text instead of reading outside it.
std::string TextoMotivo(Motivo m) {
    const auto i = static_cast<std::size_t>(m);
    return i > 0 && i < Motivos.size() ? Traduce(Motivos[i]) : "";
}

// The phrases start in lower case and have no full stop because they read as the detalle of
// TextoNoEscucha or TextoNoConecta, which end the sentence themselves.
std::string TextoCausaRed(CausaRed c, const std::string& sistema) {
    switch (c) {
    case CausaRed::Rechazada: return Traduce("nadie espera partidas en ese puerto");
    case CausaRed::SinNombre: return Traduce("no se encuentra ese ordenador");
    case CausaRed::SinRespuesta: return Traduce("no contesta");
    case CausaRed::SinCamino: return Traduce("la red no llega hasta él");
    case CausaRed::EnUso: return Traduce("ese puerto ya está en uso");
    case CausaRed::SinPermiso: return Traduce("no hay permiso para usar ese puerto");
    case CausaRed::DireccionMala: return Traduce("la dirección no es válida");
    case CausaRed::Otra: break;
    }
    // Reached by Otra: the system's text goes back as it came, untranslated.
    return sistema;
}

std::string TextoNoEscucha(unsigned short puerto, const std::string& detalle) {
    return Formato(Traduce("No se puede abrir la partida en el puerto %u: %s."), static_cast<unsigned>(puerto),
                   detalle.c_str());
}

std::string TextoNoConecta(const std::string& direccion, const std::string& detalle) {
    return Formato(Traduce("No se puede conectar con %s: %s."), direccion.c_str(), detalle.c_str());
}

// A const pointer is local to its file by default; the header's extern declaration is what lets
// other files link to it.
const char* const TextoSinAvahi =
    SinTraducir("No hay servicio Avahi en este ordenador: las partidas no se anuncian ni se buscan en la red local. "
    "Se puede unir a una partida escribiendo la dirección del anfitrión.");

// The detail goes in as an argument, never as part of the format, so a percent sign in it is not
// read as a conversion.
std::string TextoFalloAvahi(const std::string& detalle) {
    return Formato(Traduce("Avahi no puede anunciar ni buscar partidas en la red local (%s). "
                           "Se puede unir a una partida escribiendo la dirección del anfitrión."),
                   detalle.c_str());
}

}  // namespace parchis::red
