/*
 * Converts between UTF-8 and code points and finds where a text's last character starts. Decoding
 * and that search share one sequence parser, and both step a single byte when it returns 0, so
 * they agree on what one character is even in damaged text. Encoding replaces values UTF-8 cannot
 * carry with U+FFFD.
 */
#include "platform/Utf8.h"

namespace parchis {

namespace {

constexpr char32_t Sustituto = 0xFFFD;

// Length of the valid sequence at the start of s and its code point, or 0.
std::size_t Secuencia(std::string_view s, char32_t& codigo) {
    // Reads s[0] unchecked, so callers must pass a non-empty view.
    const auto b0 = static_cast<unsigned char>(s[0]);
    if (b0 < 0x80) {
        codigo = b0;
        return 1;
    }
    std::size_t n;
    char32_t c;
    char32_t minimo;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return 0;
    }
    // Must precede the loop, which indexes up to s[n - 1].
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // `minimo` rejects overlong forms: C0 80 passes the bit checks but gives 0, below 0x80.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    codigo = c;
    return n;
}

}  // namespace

std::u32string DecodificaUtf8(std::string_view texto) {
    std::u32string r;
    r.reserve(texto.size());
    while (!texto.empty()) {
        char32_t c = 0;
        std::size_t n = Secuencia(texto, c);
        if (n == 0) {
            c = Sustituto;
            // Skips just one byte, so a valid character right after a bad lead byte survives: C3
            // 41 gives U+FFFD, then 'A'.
            n = 1;
        }
        r.push_back(c);
        texto.remove_prefix(n);
    }
    return r;
}

std::string CodificaUtf8(std::u32string_view codigos) {
    std::string r;
    for (char32_t c : codigos) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Sustituto;
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // For example, 0xE9 becomes C3 A9.
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (c >> 12)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (c >> 18)));
            r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

std::size_t SinUltimoCaracter(std::string_view texto) {
    // Walk forwards so that an invalid byte counts as one character, as in decoding.
    std::size_t inicio = 0, ultimo = 0;
    while (inicio < texto.size()) {
        char32_t c = 0;
        std::size_t n = Secuencia(texto.substr(inicio), c);
        if (n == 0) n = 1;
        // Keeps the start of the latest character: for 61 C3 A9 it takes 0, then 1, and 1 is
        // returned.
        ultimo = inicio;
        inicio += n;
    }
    return ultimo;
}

}  // namespace parchis
