// Messages to JSON lines and back. Encoding gives one line ended by '\n';
// decoding takes one line without it and checks everything a message can
// get wrong (size, nesting, type, which end may send it, every field, every
// range, no field left over) before a message exists.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/Mensajes.h"

namespace parchis::red {

// Who sent the line being read: each end accepts only the other's messages.
enum class Origen { Invitado, Anfitrion };

enum class FalloLectura {
    Ninguno,
    Demasiado,        // over the sender's line limit
    NoEsJson,         // not JSON, or not one object
    Anidado,          // nested deeper than any message is
    TipoDesconocido,  // no "t", or one no message has
    NoLeToca,         // a message the other end never sends
    Campos,           // a field missing, left over or of the wrong kind
    Rango,            // a field out of its range or form
    Version,          // a greeting of another version
};

struct Lectura {
    std::optional<Mensaje> M;
    FalloLectura Fallo = FalloLectura::Ninguno;
};

std::string Codifica(const Mensaje& m);
Lectura Decodifica(std::string_view linea, Origen de);

// The longest line the sender may send.
std::size_t MaximoLinea(Origen de);

// The form checks the decoder applies, for the ends to check what they make.
bool CodigoBienFormado(std::string_view codigo);
bool NombreValido(std::string_view nombre);
bool ConfiguracionBienFormada(std::string_view texto);
bool RegistroBienFormado(std::string_view linea);

}  // namespace parchis::red
