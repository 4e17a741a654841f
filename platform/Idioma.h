// The player's language, read from the environment as gettext reads it
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and the catalogues of the text
// domain "parchis". A language without a catalogue shows the Spanish texts
// the program is written in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace parchis {

inline constexpr const char* DominioTextos = "parchis";

// The folders the catalogues (LL/LC_MESSAGES/parchis.mo) are looked for in,
// in this order: "locale" beside the program (a build tree), the locale
// folder of an installation next to it (games/../share/locale), and the one
// this build installs to.
std::vector<std::filesystem::path> CarpetasCatalogos(const std::filesystem::path& programa);

// The locale from the environment and the text domain bound to the first
// of those folders that exists. When the environment's locale is not
// installed (or is C) the messages still follow LANGUAGE, or the language
// the locale names.
void IniciaIdioma(const std::filesystem::path& programa);

// The text in the player's language (gettext in the domain "parchis").
const char* TraduceTexto(const char* texto) __attribute__((format_arg(1)));
const char* TraduceTextoPlural(const char* singular, const char* plural, unsigned long n)
    __attribute__((format_arg(1), format_arg(2)));

// printf into a string, for the sentences with placeholders.
std::string FormatoTexto(const char* plantilla, ...) __attribute__((format(printf, 1, 2)));

// The language of the catalogue in use ("en", "ca"…), "es" without one.
std::string CodigoIdioma();

}  // namespace parchis
