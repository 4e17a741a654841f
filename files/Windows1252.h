// Text on disk is Windows-1252, one byte per character; text in memory is
// UTF-8. The table is our own: 0x80-0x9F mapped, 0xA0-0xFF identity.
#pragma once

#include <string>
#include <string_view>

namespace parchis {

// Every byte has a character: the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same number,
// so that any file reads and writes back unchanged.
std::string DeWindows1252(std::string_view bytes);

// Characters with no Windows-1252 byte (and invalid UTF-8) become "?".
std::string AWindows1252(std::string_view utf8);

// Whether a character can be stored in the files (a name may only hold these).
bool CabeEnWindows1252(char32_t c);
// Whether all of a UTF-8 text can be stored.
bool CabeEnWindows1252(std::string_view utf8);

// Lower case of one Windows-1252 byte (A-Z and the accented capitals).
char MinusculaWindows1252(char c);

// Decodes the next character of UTF-8 text at `pos`, advancing it; an invalid
// sequence gives U+FFFD and advances one byte.
char32_t SiguienteCaracter(std::string_view utf8, size_t& pos);
void AnadeUtf8(std::string& destino, char32_t c);

}  // namespace parchis
