/*
 * Checks three decisions about sound output: whether a device folder offers ALSA playback, which
 * drivers are tried and in what order, and whether a PipeWire server is there. The order test
 * passes its findings in as plain flags, while the other two build real files and sockets in
 * temporary folders, so no result depends on the machine's own sound setup.
 */
#include "platform/ControladoresAudio.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

namespace parchis {
namespace {

namespace fs = std::filesystem;

class Carpeta {
public:
    Carpeta() {
        std::string p = (fs::temp_directory_path() / "parchis-snd-XXXXXX").string();
        // mkdtemp overwrites the six X's in place, so p must be writable and is copied to ruta_
        // only afterwards.
        if (!::mkdtemp(p.data())) std::abort();
        ruta_ = p;
    }
    ~Carpeta() {
        // With an error code remove_all reports failure instead of throwing, which would end the
        // program from a destructor.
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
    // A playback name is pcmC, digits, D, digits, p, and nothing more. The last row puts seven
    // near misses in one folder, so a single wrong match turns the result true.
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
        // back() on an empty vector is undefined, hence the separate label for the first case.
        EXPECT_EQ(HayReproduccionAlsa(d.Ruta()), c.Hay) << (c.Ficheros.empty() ? "(vacía)" : c.Ficheros.back());
    }
    EXPECT_FALSE(HayReproduccionAlsa("/no/existe/snd"));  // no sound card at all: no /dev/snd
}

TEST(ControladoresAudio, ElOrdenDeLosControladores) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ControladoresAudio(nullptr, true, false), (V{"pipewire", "pulseaudio"}));
    EXPECT_EQ(ControladoresAudio(nullptr, true, true), (V{"pipewire", "pulseaudio", "alsa"}));
    EXPECT_EQ(ControladoresAudio("", true, true), (V{"pipewire", "pulseaudio", "alsa"}));
    EXPECT_EQ(ControladoresAudio(nullptr, false, true), (V{"pulseaudio", "alsa"}));
    // pulseaudio stays even when both flags are false, so the list is not empty.
    EXPECT_EQ(ControladoresAudio(nullptr, false, false), V{"pulseaudio"});
    // The user's choice is the only one, ALSA or not.
    EXPECT_EQ(ControladoresAudio("alsa", false, false), V{"alsa"});
    EXPECT_EQ(ControladoresAudio("disk", true, true), V{"disk"});
}

// A listening Unix socket at `ruta`, closed with the object.
class Enchufe {
public:
    explicit Enchufe(const fs::path& ruta) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un dir{};
        dir.sun_family = AF_UNIX;
        // Copying one byte less than the array leaves the zeroed last byte as terminator.
        std::strncpy(dir.sun_path, ruta.c_str(), sizeof dir.sun_path - 1);
        // bind creates the socket file. With listen, a client can connect though nothing here
        // accepts.
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&dir), sizeof dir) != 0 || ::listen(fd_, 1) != 0) std::abort();
    }
    ~Enchufe() { ::close(fd_); }

private:
    int fd_;
};

TEST(ControladoresAudio, PipewireSoloConSuServidor) {
    Carpeta sesion, vacia, conFichero;
    // Declared after sesion, so the socket closes before its folder is removed.
    Enchufe enchufe(sesion.Ruta() / "pipewire-0");
    conFichero.Crea("pipewire-0");  // not a socket: no server behind it
    EXPECT_TRUE(HayServidorPipewire(nullptr, sesion.Ruta().c_str()));
    EXPECT_FALSE(HayServidorPipewire(nullptr, vacia.Ruta().c_str()));
    EXPECT_FALSE(HayServidorPipewire("", conFichero.Ruta().c_str()));
    EXPECT_FALSE(HayServidorPipewire(nullptr, nullptr));
    EXPECT_FALSE(HayServidorPipewire(nullptr, ""));
    EXPECT_FALSE(HayServidorPipewire(nullptr, "/no/existe"));
    // A remote named by the user is PipeWire's to find.
    EXPECT_TRUE(HayServidorPipewire("pipewire-1", vacia.Ruta().c_str()));
}

}  // namespace
}  // namespace parchis
