/*
 * Converts text between UTF-8 and Windows-1252 one character at a time. Towards the files,
 * SiguienteCaracter decodes a character and ByteDe finds its byte, searching Tabla80 when the code
 * is not its own byte. Towards memory, the same table is indexed by byte and AnadeUtf8 encodes the
 * result, so a byte comes back as itself. No state is kept between calls.
 */
#include "files/Windows1252.h"

#include <array>

namespace parchis {

namespace {

// Characters of the bytes 0x80-0x9F.
constexpr std::array<char32_t, 32> Tabla80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Has no byte in ByteDe, so damaged UTF-8 ends as "?" in AWindows1252 and as false in
// CabeEnWindows1252.
constexpr char32_t Sustituto = 0xFFFD;

// The byte of a character, or -1 when it has none.
int ByteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < Tabla80.size(); ++i)
        if (Tabla80[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

}  // namespace

// Needs pos < s.size(), because the first byte is read unchecked. Every path advances pos by at
// least one, which is what ends the callers' loops.
char32_t SiguienteCaracter(std::string_view s, size_t& pos) {
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c0 = b(pos);
    int resto;
    char32_t c;
    char32_t minimo;
    if (c0 < 0x80) {
        ++pos;
        return c0;
    } else if ((c0 & 0xE0) == 0xC0) {
        resto = 1, c = c0 & 0x1F, minimo = 0x80;
    } else if ((c0 & 0xF0) == 0xE0) {
        resto = 2, c = c0 & 0x0F, minimo = 0x800;
    } else if ((c0 & 0xF8) == 0xF0) {
        resto = 3, c = c0 & 0x07, minimo = 0x10000;
    } else {
        ++pos;
        return Sustituto;
    }
    // pos + resto is the index of the last byte needed: a three-byte character at 0 needs index 2,
    // so a size of 3 passes and 2 does not.
    if (pos + resto >= s.size()) {  // cut short
        ++pos;
        return Sustituto;
    }
    for (int i = 1; i <= resto; ++i) {
        if ((b(pos + i) & 0xC0) != 0x80) {
            ++pos;
            return Sustituto;
        }
        c = (c << 6) | (b(pos + i) & 0x3F);
    }
    // Refuses longer forms than needed (C0 80 decodes to 0, under its minimum of 0x80),
    // surrogates, and values past the end of Unicode.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++pos;
        return Sustituto;
    }
    pos += resto + 1;
    return c;
}

void AnadeUtf8(std::string& d, char32_t c) {
    if (c < 0x80) {
        d += static_cast<char>(c);
    } else if (c < 0x800) {
        d += static_cast<char>(0xC0 | (c >> 6));
        d += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        d += static_cast<char>(0xE0 | (c >> 12));
        d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        d += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        d += static_cast<char>(0xF0 | (c >> 18));
        d += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        d += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string DeWindows1252(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        AnadeUtf8(r, b >= 0x80 && b < 0xA0 ? Tabla80[b - 0x80] : char32_t{b});
    }
    return r;
}

std::string AWindows1252(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        const int b = ByteDe(SiguienteCaracter(utf8, pos));
        r += b < 0 ? '?' : static_cast<char>(b);
    }
    return r;
}

bool CabeEnWindows1252(char32_t c) { return ByteDe(c) >= 0; }

bool CabeEnWindows1252(std::string_view utf8) {
    size_t pos = 0;
    while (pos < utf8.size())
        if (!CabeEnWindows1252(SiguienteCaracter(utf8, pos))) return false;
    return true;
}

char MinusculaWindows1252(char ch) {
    const unsigned char b = static_cast<unsigned char>(ch);
    if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 0x20);
    // 0xC9 (É) becomes 0xE9 (é). 0xD7 is the multiplication sign, and adding 0x20 would turn it
    // into the division sign.
    if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
    switch (b) {
        case 0x8A: return static_cast<char>(0x9A);  // Š
        case 0x8C: return static_cast<char>(0x9C);  // Œ
        case 0x8E: return static_cast<char>(0x9E);  // Ž
        case 0x9F: return static_cast<char>(0xFF);  // Ÿ
        default: return ch;
    }
}

}  // namespace parchis
