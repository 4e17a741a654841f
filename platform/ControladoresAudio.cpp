/*
 * Scans a folder for names of ALSA playback devices and builds the ordered list of audio drivers
 * to try. The two steps share no state: the list takes the ALSA answer as a plain bool.
 */
#include "platform/ControladoresAudio.h"

#include <cctype>
#include <system_error>

namespace parchis {

namespace fs = std::filesystem;

namespace {

// "pcmC" digits "D" digits "p".
bool EsReproduccion(const std::string& n) {
    if (n.size() < 7 || n.compare(0, 4, "pcmC") != 0 || n.back() != 'p') return false;
    size_t i = 4;
    const auto digitos = [&] {
        const size_t desde = i;
        while (i < n.size() && std::isdigit(static_cast<unsigned char>(n[i]))) ++i;
        return i > desde;
    };
    if (!digitos() || i >= n.size() || n[i] != 'D') return false;
    ++i;
    // The second digits must run right up to the final p: pcmC0D3p passes, pcmC0D3xp stops at x
    // and fails.
    return digitos() && i == n.size() - 1;
}

}  // namespace

bool HayReproduccionAlsa(const fs::path& dispositivos) {
    std::error_code ec;
    // A missing or unreadable folder sets ec, which ends the loop and gives false instead of
    // throwing.
    for (fs::directory_iterator it(dispositivos, ec), fin; !ec && it != fin; it.increment(ec))
        if (EsReproduccion(it->path().filename().string())) return true;
    return false;
}

std::vector<std::string> ControladoresAudio(const char* variable, bool alsa) {
    if (variable && *variable) return {variable};
    std::vector<std::string> r{"pipewire", "pulseaudio"};
    if (alsa) r.push_back("alsa");
    return r;
}

}  // namespace parchis
