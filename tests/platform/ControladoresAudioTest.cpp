#include "platform/ControladoresAudio.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace parchis {
namespace {

namespace fs = std::filesystem;

class Carpeta {
public:
    Carpeta() {
        std::string p = (fs::temp_directory_path() / "parchis-snd-XXXXXX").string();
        if (!::mkdtemp(p.data())) std::abort();
        ruta_ = p;
    }
    ~Carpeta() {
        std::error_code ec;
        fs::remove_all(ruta_, ec);
    }
    void Crea(const std::string& nombre) const { std::ofstream(ruta_ / nombre).put('\0'); }
    const fs::path& Ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

TEST(ControladoresAudio, SoloUnDispositivoDeReproduccionCuenta) {
    struct Caso {
        std::vector<std::string> Ficheros;
        bool Hay;
    };
    const Caso casos[] = {
        {{}, false},
        {{"controlC0", "timer", "seq"}, false},
        {{"controlC0", "pcmC0D0c"}, false},  // a microphone only
        {{"controlC0", "pcmC0D0c", "pcmC0D0p"}, true},
        {{"pcmC1D3p"}, true},
        {{"pcmC12D10p"}, true},
        {{"pcmCD0p", "pcmC0Dp", "pcmC0D0", "pcmC0D0px", "xpcmC0D0p", "pcmCaD0p"}, false},
    };
    for (const Caso& c : casos) {
        Carpeta d;
        for (const std::string& f : c.Ficheros) d.Crea(f);
        EXPECT_EQ(HayReproduccionAlsa(d.Ruta()), c.Hay) << (c.Ficheros.empty() ? "(vacía)" : c.Ficheros.back());
    }
    EXPECT_FALSE(HayReproduccionAlsa("/no/existe/snd"));  // no sound card at all: no /dev/snd
}

// A machine as the choice sees it: its environment, the sockets on which a
// server listens, and whether there is a playback device.
struct Maquina {
    std::map<std::string, std::string> Variables;
    std::set<std::string> Escuchan;
    bool Alsa = false;
};

std::vector<std::string> Elige(const Maquina& m, std::vector<std::string>* preguntados = nullptr) {
    EntornoSonido e{
        [&](const char* nombre) -> const char* {
            const auto it = m.Variables.find(nombre);
            return it == m.Variables.end() ? nullptr : it->second.c_str();
        },
        [&](const fs::path& ruta) {
            if (preguntados) preguntados->push_back(ruta.string());
            return m.Escuchan.count(ruta.string()) > 0;
        },
        [&] { return m.Alsa; },
    };
    return ControladoresAudio(e);
}

TEST(ControladoresAudio, CadaServidorSoloDondeResponde) {
    using V = std::vector<std::string>;
    const std::string pw = "/run/user/1000/pipewire-0", pa = "/run/user/1000/pulse/native";
    const std::map<std::string, std::string> sesion{{"XDG_RUNTIME_DIR", "/run/user/1000"}};
    struct Caso {
        const char* Nombre;
        Maquina M;
        V Esperado;
    };
    const Caso casos[] = {
        {"sin servidores ni tarjeta: silencio", {sesion, {}, false}, V{}},
        {"solo una tarjeta", {sesion, {}, true}, V{"alsa"}},
        {"pipewire con su servicio de pulse", {sesion, {pw, pa}, true}, V{"pipewire", "pulseaudio", "alsa"}},
        {"solo pipewire", {sesion, {pw}, false}, V{"pipewire"}},
        {"solo pulseaudio", {sesion, {pa}, true}, V{"pulseaudio", "alsa"}},
        {"sin XDG_RUNTIME_DIR no hay sesión en la que buscar", {{}, {pw, pa}, true}, V{"alsa"}},
        {"XDG_RUNTIME_DIR vacía", {{{"XDG_RUNTIME_DIR", ""}}, {"pipewire-0", "pulse/native"}, false}, V{}},
        {"PIPEWIRE_RUNTIME_DIR va antes que XDG_RUNTIME_DIR",
         {{{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PIPEWIRE_RUNTIME_DIR", "/tmp/pw"}}, {pw}, false}, V{}},
        {"PIPEWIRE_RUNTIME_DIR con su servidor", {{{"PIPEWIRE_RUNTIME_DIR", "/tmp/pw"}}, {"/tmp/pw/pipewire-0"}, false},
         V{"pipewire"}},
        {"PIPEWIRE_REMOTE nombra otro socket",
         {{{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PIPEWIRE_REMOTE", "pipewire-1"}}, {pw, "/run/user/1000/pipewire-1"}, false},
         V{"pipewire"}},
        {"PIPEWIRE_REMOTE que no responde",
         {{{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PIPEWIRE_REMOTE", "pipewire-1"}}, {pw}, false}, V{}},
        {"PIPEWIRE_REMOTE como ruta", {{{"PIPEWIRE_REMOTE", "/srv/pw"}}, {"/srv/pw"}, false}, V{"pipewire"}},
        {"PULSE_SERVER en la red: no se puede preguntar sin tráfico", {{{"PULSE_SERVER", "tcp:192.0.2.1:4713"}}, {}, false},
         V{"pulseaudio"}},
        {"PULSE_SERVER con un socket que responde", {{{"PULSE_SERVER", "unix:/srv/pulse"}}, {"/srv/pulse"}, false},
         V{"pulseaudio"}},
        {"PULSE_SERVER con un socket muerto manda sobre el de la sesión",
         {{{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PULSE_SERVER", "unix:/srv/pulse"}}, {pa}, false}, V{}},
        {"PULSE_SERVER como ruta, tras la máquina", {{{"PULSE_SERVER", "{abc123}/srv/pulse"}}, {"/srv/pulse"}, false},
         V{"pulseaudio"}},
        {"PULSE_SERVER: basta uno de la lista", {{{"PULSE_SERVER", "unix:/muerto  /srv/pulse"}}, {"/srv/pulse"}, false},
         V{"pulseaudio"}},
        {"PULSE_SERVER vacía: el de la sesión", {{{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PULSE_SERVER", ""}}, {pa}, false},
         V{"pulseaudio"}},
        {"PULSE_RUNTIME_PATH", {{{"XDG_RUNTIME_DIR", "/run/user/1000"}, {"PULSE_RUNTIME_PATH", "/tmp/pa"}}, {pa}, false},
         V{}},
        {"PULSE_RUNTIME_PATH con su servidor", {{{"PULSE_RUNTIME_PATH", "/tmp/pa"}}, {"/tmp/pa/native"}, false},
         V{"pulseaudio"}},
        // The user's choice is the only one, whatever answers.
        {"SDL_AUDIODRIVER=alsa", {{{"SDL_AUDIODRIVER", "alsa"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, {pw, pa}, false},
         V{"alsa"}},
        {"SDL_AUDIODRIVER=disk", {{{"SDL_AUDIODRIVER", "disk"}}, {}, true}, V{"disk"}},
        {"SDL_AUDIODRIVER vacía: la elección de siempre", {{{"SDL_AUDIODRIVER", ""}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, {pa}, true},
         V{"pulseaudio", "alsa"}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Elige(c.M), c.Esperado) << c.Nombre;
}

TEST(ControladoresAudio, ConLaVariableDeSdlNoSeMiraNingunSocket) {
    std::vector<std::string> preguntados;
    EXPECT_EQ(Elige({{{"SDL_AUDIODRIVER", "pipewire"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}}, {}, false}, &preguntados),
              std::vector<std::string>{"pipewire"});
    EXPECT_TRUE(preguntados.empty());
}

// The real check, on sockets made here: a socket file alone is not a server.
TEST(ControladoresAudio, UnSocketRespondeSoloConSuServidor) {
    Carpeta d;
    const fs::path vivo = d.Ruta() / "vivo", muerto = d.Ruta() / "muerto";
    const auto Escucha = [](const fs::path& ruta) {
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        std::strcpy(a.sun_path, ruta.c_str());
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        EXPECT_GE(s, 0);
        EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a), 0) << ruta;
        EXPECT_EQ(::listen(s, 4), 0);
        return s;
    };
    const int servidor = Escucha(vivo);
    ::close(Escucha(muerto));  // its server has gone; the file stays
    d.Crea("fichero");
    EXPECT_TRUE(fs::is_socket(muerto));
    EXPECT_TRUE(SocketResponde(vivo));
    EXPECT_FALSE(SocketResponde(muerto));
    EXPECT_FALSE(SocketResponde(d.Ruta() / "fichero"));
    EXPECT_FALSE(SocketResponde(d.Ruta() / "no-existe"));
    EXPECT_FALSE(SocketResponde(d.Ruta()));
    EXPECT_FALSE(SocketResponde(""));
    EXPECT_FALSE(SocketResponde("/" + std::string(200, 'x')));  // longer than a socket address holds
    ::close(servidor);
}

}  // namespace
}  // namespace parchis
