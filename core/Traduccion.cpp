/*
 * Holds the installed translators in two atomics and passes every text through them, falling back
 * to the given text while none is installed.
 */
#include "core/Traduccion.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace parchis {

namespace {

// Set once at start, read from the Maestro's threads too.
std::atomic<Traductor> TraductorActual{nullptr};
std::atomic<TraductorPlural> TraductorPluralActual{nullptr};

}  // namespace

void PonTraductor(Traductor traductor, TraductorPlural plural) {
    TraductorActual.store(traductor);
    TraductorPluralActual.store(plural);
}

const char* Traduce(const char* texto) {
    const Traductor t = TraductorActual.load(std::memory_order_relaxed);
    // An empty text skips the translator, because gettext answers the empty key with the
    // catalogue's header.
    return t && *texto ? t(texto) : texto;
}

const char* TraducePlural(const char* singular, const char* plural, unsigned long n) {
    const TraductorPlural t = TraductorPluralActual.load(std::memory_order_relaxed);
    return t ? t(singular, plural, n) : (n == 1 ? singular : plural);
}

const char* TraduceEn(const char* contexto, const char* texto) {
    // gettext's key for a text in a context.
    const std::string clave = std::string(contexto) + '\004' + texto;
    // An untranslated key comes back as the same pointer, so texto is returned instead of clave,
    // whose buffer dies here.
    const char* t = Traduce(clave.c_str());
    return t == clave.c_str() ? texto : t;
}

std::string Formato(const char* plantilla, ...) {
    va_list a;
    va_start(a, plantilla);
    va_list b;
    // The measuring pass uses up a, so the writing pass needs its own copy.
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, plantilla, a);
    va_end(a);
    std::string r;
    if (n > 0) {
        // One extra char for vsnprintf's terminator, trimmed afterwards: "abc" takes 4, then 3.
        r.resize(static_cast<size_t>(n) + 1);
        std::vsnprintf(r.data(), r.size(), plantilla, b);
        r.resize(static_cast<size_t>(n));
    }
    va_end(b);
    return r;
}

}  // namespace parchis
