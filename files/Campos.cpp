/*
 * Cuts text into lines, lines into fields and fields into numbers, and maps errno to the error
 * numbers shown. Numbers are read in two ways: LeeEntero is strict, rejecting stray characters and
 * values out of range with an error number, while ValorNumerico and ValorEntero accept anything
 * and return a number whatever the text holds. The one piece of state is the reading position in
 * LectorLineas; the rest are plain functions that can be called in any order.
 */
#include "files/Campos.h"

#include <cerrno>
#include <cmath>

namespace parchis {

// The views returned point into the original text, which must outlive them. A blank line comes
// back as an empty view, distinct from nullopt at the end; "a\n" gives one line, not a second
// empty one.
std::optional<std::string_view> LectorLineas::Siguiente() {
    if (pos_ >= texto_.size()) return std::nullopt;
    size_t fin = texto_.find('\n', pos_);
    std::string_view linea;
    if (fin == std::string_view::npos) {
        linea = texto_.substr(pos_);
        pos_ = texto_.size();
    } else {
        linea = texto_.substr(pos_, fin - pos_);
        pos_ = fin + 1;
    }
    if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
    return linea;
}

namespace {

bool EsEspacio(char c) { return c == ' ' || c == '\t'; }

std::string_view Recorta(std::string_view s) {
    while (!s.empty() && EsEspacio(s.front())) s.remove_prefix(1);
    while (!s.empty() && EsEspacio(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

// There is one field more than there are separating commas, so an empty line gives one empty field
// and "1," gives "1" and "".
std::vector<Campo> SeparaCampos(std::string_view linea) {
    std::vector<Campo> campos;
    size_t i = 0;
    while (true) {
        while (i < linea.size() && EsEspacio(linea[i])) ++i;
        Campo c;
        if (i < linea.size() && linea[i] == '"') {
            const size_t cierre = linea.find('"', i + 1);
            // A quote that is not closed takes the rest of the line as its text.
            const size_t finTexto = cierre == std::string_view::npos ? linea.size() : cierre;
            c.Texto = std::string(linea.substr(i + 1, finTexto - i - 1));
            c.Entrecomillado = true;
            // The search starts at the closing quote, so commas inside the text are not taken for
            // separators.
            i = cierre == std::string_view::npos ? linea.size() : linea.find(',', cierre);
            if (i == std::string_view::npos) i = linea.size();
        } else {
            size_t coma = linea.find(',', i);
            if (coma == std::string_view::npos) coma = linea.size();
            c.Texto = std::string(Recorta(linea.substr(i, coma - i)));
            i = coma;
        }
        campos.push_back(std::move(c));
        if (i >= linea.size()) break;
        ++i;  // the comma
    }
    return campos;
}

// On an error `valor` keeps its previous value, so a default set beforehand survives.
int LeeEntero(const Campo& campo, int& valor) {
    const std::string_view t = Recorta(campo.Texto);
    if (t == "#TRUE#") {
        valor = -1;
        return 0;
    }
    if (t == "#FALSE#") {
        valor = 0;
        return 0;
    }
    size_t i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negativo = t[i++] == '-';
    if (i >= t.size()) return Error::TipoIncorrecto;
    long long v = 0;
    bool desborda = false;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return Error::TipoIncorrecto;
        if (!desborda) {
            v = v * 10 + (t[i] - '0');
            // 32768 itself must pass here, since "-32768" fits once negated. Past it the value
            // stops growing but the characters are still checked: "99999x" is error 13, not 6.
            if (v > 32768) desborda = true;
        }
    }
    if (negativo) v = -v;
    if (desborda || v > 32767 || v < -32768) return Error::Desbordamiento;
    valor = static_cast<int>(v);
    return 0;
}

double ValorNumerico(std::string_view texto) {
    // Reads through the text as if its spaces were not there.
    size_t i = 0;
    const auto salta = [&] {
        while (i < texto.size() && (EsEspacio(texto[i]) || texto[i] == '\n' || texto[i] == '\r')) ++i;
    };
    // Skips spaces before every test, so "1 2 . 5" reads as 12.5. When it returns true, `i` is on
    // the matching character and texto[i++] is valid.
    const auto hay = [&](auto prueba) {
        salta();
        return i < texto.size() && prueba(texto[i]);
    };
    const auto digito = [](char c) { return c >= '0' && c <= '9'; };
    double signo = 1;
    if (hay([](char c) { return c == '-' || c == '+'; })) signo = texto[i++] == '-' ? -1 : 1;
    double v = 0;
    bool digitos = false;
    while (hay(digito)) v = v * 10 + (texto[i++] - '0'), digitos = true;
    if (hay([](char c) { return c == '.'; })) {
        ++i;
        double peso = 0.1;
        while (hay(digito)) v += (texto[i++] - '0') * peso, peso /= 10, digitos = true;
    }
    // An exponent counts only after a digit; "e5" alone gives 0.
    if (digitos && hay([](char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; })) {
        ++i;
        int signoExp = 1;
        if (hay([](char c) { return c == '-' || c == '+'; })) signoExp = texto[i++] == '-' ? -1 : 1;
        int exp = 0;
        bool hayExp = false;
        while (hay(digito)) {
            // The cap keeps `exp` at 3999 or less, so a long run of digits cannot overflow the
            // int; the remaining digits are still consumed.
            if (exp < 400) exp = exp * 10 + (texto[i] - '0');
            ++i;
            hayExp = true;
        }
        if (hayExp) v *= std::pow(10.0, signoExp * exp);
    }
    return signo * v;
}

int ValorEntero(std::string_view texto) {
    // The usual fields: spaces, an optional minus sign, digits.
    int entero = 0;
    // At most four characters keeps this path far inside 16 bits. Anything unusual, such as the
    // second sign in "1-2", falls through to ValorNumerico, which stops there and gives 1.
    bool negativo = false, digitos = false, simple = texto.size() <= 4;
    for (size_t i = 0; simple && i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') entero = entero * 10 + (c - '0'), digitos = true;
        else if (c == '-' && !digitos && !negativo) negativo = true;
        else if (c != ' ') simple = false;
    }
    if (simple) return negativo ? -entero : entero;
    const double v = ValorNumerico(texto);
    // Negated so that a NaN is caught too: "0e999" is 0 times infinity, and converting that to int
    // would be undefined. It ends at -32768.
    if (!(v > -32768.5)) return -32768;
    if (!(v < 32767.5)) return 32767;
    // Rounds to nearest, ties to even in the default rounding mode: "2.5" gives 2 and "3.5" gives
    // 4.
    return static_cast<int>(std::nearbyint(v));
}

int ErrorDeApertura(int e, bool carpetaExiste) {
    switch (e) {
        // ENOENT is the same for a missing file and a missing folder, so the caller has to say
        // which.
        case ENOENT: return carpetaExiste ? Error::FicheroNoEncontrado : Error::RutaNoEncontrada;
        case ENOTDIR: return Error::RutaNoEncontrada;
        case ENOMEM: return Error::SinMemoria;
        case ENXIO:
        case ENODEV:
#ifdef ENOMEDIUM
        case ENOMEDIUM:
#endif
            return Error::UnidadNoDisponible;
        case EIO: return Error::ErrorEntradaSalida;
        case EMFILE:
        case ENFILE: return Error::DemasiadosFicheros;
        case EACCES:
        case EPERM:
        case EBUSY:
        case ETXTBSY: return Error::PermisoDenegado;
        default: return Error::AccesoDenegado;
    }
}

}  // namespace parchis
