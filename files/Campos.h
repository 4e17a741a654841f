// The comma-field text convention of the settings file: integers, quoted
// strings and #TRUE#/#FALSE#, one record per line. Parsing reports the
// error numbers the settings reader shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace parchis {

// Error numbers of a failed read.
namespace Error {
constexpr int Desbordamiento = 6;     // number too large for 16 bits (never shown)
constexpr int SinMemoria = 7;
constexpr int TipoIncorrecto = 13;
constexpr int FicheroNoEncontrado = 53;
constexpr int ErrorEntradaSalida = 57;
constexpr int FinDeFichero = 62;
constexpr int DemasiadosFicheros = 67;
constexpr int UnidadNoDisponible = 68;
constexpr int PermisoDenegado = 70;
constexpr int AccesoDenegado = 75;
constexpr int RutaNoEncontrada = 76;
}  // namespace Error

// Lines of a text, in order; lines end in LF with an optional CR before it,
// and the last one may lack its end.
class LectorLineas {
public:
    explicit LectorLineas(std::string_view texto) : texto_(texto) {}
    std::optional<std::string_view> Siguiente();

private:
    std::string_view texto_;
    size_t pos_ = 0;
};

struct Campo {
    std::string Texto;  // without its quotes
    bool Entrecomillado = false;
};

// Splits one line into its fields. A quoted field runs to the next quote,
// commas included; anything between its closing quote and the next comma
// is ignored. Unquoted fields lose the spaces around them.
std::vector<Campo> SeparaCampos(std::string_view linea);

// An integer field: optional sign and decimal digits, or #TRUE# (-1) and
// #FALSE# (0). Returns 0 and sets `valor`, or the error number: 13 when it is
// not a number, 6 when it does not fit in 16 bits.
int LeeEntero(const Campo& campo, int& valor);

// The numeric value of a text as the fixed-width fields are read: spaces
// anywhere are ignored, the digits are read up to the first character that
// is not part of a number, no digits give 0.
double ValorNumerico(std::string_view texto);

// The same, cut to a whole number in 16 bits (fixed-width fields are at most
// three characters, so only a damaged exponent can reach the limits).
int ValorEntero(std::string_view texto);

// The error number of a failed open, from errno.
int ErrorDeApertura(int numeroErrno, bool carpetaExiste);

}  // namespace parchis
