#include "platform/Idioma.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libintl.h>

#ifndef PARCHIS_CATALOGOS_INSTALADOS
#define PARCHIS_CATALOGOS_INSTALADOS "/usr/local/share/locale"
#endif
#ifndef PARCHIS_CATALOGOS_RELATIVOS
#define PARCHIS_CATALOGOS_RELATIVOS "../share/locale"
#endif

namespace parchis {

namespace fs = std::filesystem;

namespace {

const char* Variable(const char* nombre) {
    const char* v = std::getenv(nombre);
    return (v && *v) ? v : nullptr;
}

bool EsC(const char* locale) {
    return !locale || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

}  // namespace

std::vector<fs::path> CarpetasCatalogos(const fs::path& programa) {
    return {programa / "locale", (programa / PARCHIS_CATALOGOS_RELATIVOS).lexically_normal(),
            fs::path(PARCHIS_CATALOGOS_INSTALADOS)};
}

void IniciaIdioma(const fs::path& programa) {
    // The user's decimal separator for the points, and the messages' locale.
    std::setlocale(LC_ALL, "");
    // gettext ignores LANGUAGE under the C locale, and a locale that is not
    // installed leaves C: the messages then take the language the
    // environment asks for, in gettext's order, through LANGUAGE.
    if (EsC(std::setlocale(LC_MESSAGES, nullptr))) {
        const char* pedido = Variable("LC_ALL");
        if (!pedido) pedido = Variable("LC_MESSAGES");
        if (!pedido) pedido = Variable("LANG");
        const bool idioma = Variable("LANGUAGE") || (pedido && !EsC(pedido) && std::strncmp(pedido, "C.", 2) != 0);
        if (idioma && std::setlocale(LC_MESSAGES, "C.UTF-8") && !Variable("LANGUAGE") && pedido) {
            std::string nombre(pedido);
            nombre = nombre.substr(0, nombre.find_first_of(".@"));
            ::setenv("LANGUAGE", nombre.c_str(), 1);
        }
    }
    for (const fs::path& carpeta : CarpetasCatalogos(programa)) {
        std::error_code ec;
        if (fs::is_directory(carpeta, ec)) {
            ::bindtextdomain(DominioTextos, carpeta.c_str());
            break;
        }
    }
    ::bind_textdomain_codeset(DominioTextos, "UTF-8");
    ::textdomain(DominioTextos);
}

// The empty text stays empty: its translation is the catalogue's header.
const char* TraduceTexto(const char* texto) { return *texto ? ::dgettext(DominioTextos, texto) : texto; }

const char* TraduceTextoPlural(const char* singular, const char* plural, unsigned long n) {
    return ::dngettext(DominioTextos, singular, plural, n);
}

std::string FormatoTexto(const char* plantilla, ...) {
    va_list a;
    va_start(a, plantilla);
    va_list b;
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, plantilla, a);
    va_end(a);
    std::string r;
    if (n > 0) {
        r.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(r.data(), r.size(), plantilla, b);
        r.resize(static_cast<size_t>(n));
    }
    va_end(b);
    return r;
}

std::string CodigoIdioma() {
    // The catalogue's header, the translation of the empty text.
    const char* const vacio = "";
    const char* cabecera = ::dgettext(DominioTextos, vacio);
    const char* l = cabecera ? std::strstr(cabecera, "Language: ") : nullptr;
    if (!l) return "es";
    l += std::strlen("Language: ");
    std::string codigo;
    while (*l && *l != '\n' && *l != ' ') codigo += *l++;
    return codigo.empty() ? "es" : codigo;
}

}  // namespace parchis
