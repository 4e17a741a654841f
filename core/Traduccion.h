// The player's language for every text the game shows. The core builds
// whole sentences (dialogs, the status line, the move list), so it asks for
// their translation itself, through a translator the program installs at
// start: the core depends on nothing outside the standard library, and a
// headless run that installs none (the tests, the tools) speaks Spanish, the
// language the texts are written in.
#pragma once

#include <string>

namespace parchis {

using Traductor = const char* (*)(const char* texto);
using TraductorPlural = const char* (*)(const char* singular, const char* plural, unsigned long n);

// Installs the translators (nullptr puts back the Spanish texts as written).
void PonTraductor(Traductor traductor, TraductorPlural plural);

// The text in the player's language; the text itself when it has no
// translation.
const char* Traduce(const char* texto) __attribute__((format_arg(1)));

// The form for n of a text that shows a number (Spanish: singular for 1).
const char* TraducePlural(const char* singular, const char* plural, unsigned long n)
    __attribute__((format_arg(1), format_arg(2)));

// The text in a context of its own, for a word that is translated apart
// from the same word elsewhere (a colour's short name in the move list).
const char* TraduceEn(const char* contexto, const char* texto) __attribute__((format_arg(2)));
constexpr const char* SinTraducirEn(const char* contexto, const char* texto) { return (void)contexto, texto; }

// Marks a text for translation where it is defined (a table, a constant);
// it is translated with Traduce where it is shown.
constexpr const char* SinTraducir(const char* texto) { return texto; }

// printf into a string, for sentences with their parts as placeholders
// (translations may reorder them with %1$s, %2$s).
std::string Formato(const char* plantilla, ...) __attribute__((format(printf, 1, 2)));

}  // namespace parchis
