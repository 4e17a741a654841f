#include "platform/ControladoresAudio.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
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
    return digitos() && i == n.size() - 1;
}

std::string Valor(const EntornoSonido& e, const char* nombre) {
    const char* v = e.Variable(nombre);
    return v ? v : "";
}

// PipeWire's client connects to PIPEWIRE_REMOTE (by default pipewire-0),
// a name in PIPEWIRE_RUNTIME_DIR or XDG_RUNTIME_DIR unless it is a path.
bool RespondePipewire(const EntornoSonido& e) {
    std::string remoto = Valor(e, "PIPEWIRE_REMOTE");
    if (remoto.empty()) remoto = "pipewire-0";
    if (remoto.front() == '/') return e.Responde(remoto);
    std::string carpeta = Valor(e, "PIPEWIRE_RUNTIME_DIR");
    if (carpeta.empty()) carpeta = Valor(e, "XDG_RUNTIME_DIR");
    return !carpeta.empty() && e.Responde(fs::path(carpeta) / remoto);
}

// PulseAudio's client takes the servers PULSE_SERVER lists (blank
// separated, each "unix:PATH", a path, or a network address, any of them
// after a "{machine}" prefix) and only those; without it the session's
// socket, native in PULSE_RUNTIME_PATH or XDG_RUNTIME_DIR/pulse. A server
// on the network cannot be asked without traffic, so naming one is enough.
bool RespondePulse(const EntornoSonido& e) {
    const std::string servidores = Valor(e, "PULSE_SERVER");
    if (!servidores.empty()) {
        std::istringstream lista(servidores);
        std::string s;
        while (lista >> s) {
            if (s.front() == '{') {
                const size_t cierre = s.find('}');
                if (cierre == std::string::npos) continue;
                s.erase(0, cierre + 1);
            }
            if (s.rfind("unix:", 0) == 0) s.erase(0, 5);
            if (s.empty()) continue;
            if (s.front() != '/' || e.Responde(s)) return true;
        }
        return false;
    }
    const std::string propia = Valor(e, "PULSE_RUNTIME_PATH");
    if (!propia.empty()) return e.Responde(fs::path(propia) / "native");
    const std::string sesion = Valor(e, "XDG_RUNTIME_DIR");
    return !sesion.empty() && e.Responde(fs::path(sesion) / "pulse" / "native");
}

}  // namespace

bool HayReproduccionAlsa(const fs::path& dispositivos) {
    std::error_code ec;
    for (fs::directory_iterator it(dispositivos, ec), fin; !ec && it != fin; it.increment(ec))
        if (EsReproduccion(it->path().filename().string())) return true;
    return false;
}

bool SocketResponde(const fs::path& ruta) {
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    const std::string texto = ruta.string();
    if (texto.empty() || texto.size() >= sizeof direccion.sun_path) return false;
    std::memcpy(direccion.sun_path, texto.c_str(), texto.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s < 0) return false;
    // Non-blocking, so a server too busy to take us yet (EAGAIN) is still
    // one that is there, and the start never waits on it.
    int r;
    do {
        r = ::connect(s, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion);
    } while (r != 0 && errno == EINTR);
    const bool responde = r == 0 || errno == EAGAIN || errno == EINPROGRESS;
    ::close(s);
    return responde;
}

EntornoSonido EntornoSonidoReal() {
    return {
        [](const char* nombre) -> const char* { return std::getenv(nombre); },
        [](const fs::path& ruta) { return SocketResponde(ruta); },
        [] { return HayReproduccionAlsa(); },
    };
}

std::vector<std::string> ControladoresAudio(const EntornoSonido& entorno) {
    const std::string pedido = Valor(entorno, "SDL_AUDIODRIVER");
    if (!pedido.empty()) return {pedido};
    std::vector<std::string> r;
    if (RespondePipewire(entorno)) r.push_back("pipewire");
    if (RespondePulse(entorno)) r.push_back("pulseaudio");
    if (entorno.HayReproduccion()) r.push_back("alsa");
    return r;
}

}  // namespace parchis
