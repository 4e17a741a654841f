/*
 * Checks how a sound driver is chosen, using throwaway folders in place of /dev/snd so the result
 * doesn't depend on the machine's sound card. One test fills such a folder with device names and
 * asks whether playback is possible; the other passes that answer in directly as a flag and checks
 * the ordered driver list.
 */
#include "platform/ControladoresAudio.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace parchis {
namespace {

namespace fs = std::filesystem;

class Carpeta {
public:
    Carpeta() {
        std::string p = (fs::temp_directory_path() / "parchis-snd-XXXXXX").string();
        // `mkdtemp` overwrites the X's in place, so it needs the string's own writable buffer, and
        // `p` then holds the real name.
        if (!::mkdtemp(p.data())) std::abort();
        ruta_ = p;
    }
    ~Carpeta() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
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
    // The accepted names have digits for both card and device and end in `p`; missing digits, a
    // letter as a number, or extra text before or after rule a name out.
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

TEST(ControladoresAudio, ElOrdenDeLosControladores) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ControladoresAudio(nullptr, false), (V{"pipewire", "pulseaudio"}));
    EXPECT_EQ(ControladoresAudio(nullptr, true), (V{"pipewire", "pulseaudio", "alsa"}));
    // An empty choice counts the same as none.
    EXPECT_EQ(ControladoresAudio("", true), (V{"pipewire", "pulseaudio", "alsa"}));
    // The user's choice is the only one, ALSA or not.
    EXPECT_EQ(ControladoresAudio("alsa", false), V{"alsa"});
    EXPECT_EQ(ControladoresAudio("disk", true), V{"disk"});
}

}  // namespace
}  // namespace parchis
