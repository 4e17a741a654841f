// UTF-8 decoding and encoding for the text drawing and the text fields.
#pragma once

#include <string>
#include <string_view>

namespace parchis {

// Code points of a UTF-8 text; each invalid, overlong or truncated sequence
// (and each surrogate) counts as one U+FFFD.
std::u32string DecodificaUtf8(std::string_view texto);
std::string CodificaUtf8(std::u32string_view codigos);
// Byte length of the text without its last character (a whole character,
// however many bytes): what Backspace leaves. 0 for an empty text.
std::size_t SinUltimoCaracter(std::string_view texto);

}  // namespace parchis
