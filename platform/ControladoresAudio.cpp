/*
 * Works out which audio drivers are worth asking SDL for. Two probes look at the file system, one
 * for a playback device and one for a PipeWire socket, and report errors simply as absence. Their
 * answers fit the flags of the function that builds the ordered list, where PulseAudio needs no
 * probe.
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
    // Only the final p may remain: pcmC0D3p passes, pcmC0D3xp does not.
    return digitos() && i == n.size() - 1;
}

}  // namespace

bool HayReproduccionAlsa(const fs::path& dispositivos) {
    std::error_code ec;
    // A missing or unreadable folder sets ec, which ends the loop with false.
    for (fs::directory_iterator it(dispositivos, ec), fin; !ec && it != fin; it.increment(ec))
        if (EsReproduccion(it->path().filename().string())) return true;
    return false;
}

bool HayServidorPipewire(const char* remoto, const char* carpeta) {
    if (remoto && *remoto) return true;
    if (!carpeta || !*carpeta) return false;
    std::error_code ec;
    return fs::is_socket(fs::path(carpeta) / "pipewire-0", ec);
}

std::vector<std::string> ControladoresAudio(const char* variable, bool pipewire, bool alsa) {
    if (variable && *variable) return {variable};
    std::vector<std::string> r;
    if (pipewire) r.push_back("pipewire");
    r.push_back("pulseaudio");
    if (alsa) r.push_back("alsa");
    return r;
}

}  // namespace parchis
