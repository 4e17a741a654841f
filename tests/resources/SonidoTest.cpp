/*
 * Checks the on/off setting and the clip numbers with a back end that records, then the real
 * player on SDL's dummy driver. The first tests give Sonido a back end that writes into a vector
 * of the test's own, so the calls can still be read after ownership has passed. The later ones
 * call the player directly and choose the driver through SDL_AUDIODRIVER, set before the device is
 * opened.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "platform/SdlSonido.h"
#include "resources/Clips.h"
#include "resources/Sonido.h"

namespace parchis {
namespace {

// A back end that only remembers what it was asked to play.
class SalidaAnotada final : public SalidaSonido {
public:
    explicit SalidaAnotada(std::vector<int>& tocados) : tocados_(tocados) {}
    void Toca(int clip, const std::vector<std::uint8_t>& wave) override {
        EXPECT_EQ(&wave, &DatosClip(clip));  // played from memory, the clip's own data
        tocados_.push_back(clip);
    }
    int Sonando() const override { return tocados_.empty() ? 0 : tocados_.back(); }

private:
    std::vector<int>& tocados_;
};

TEST(TocaSonido, ConSonidoApagadoNoSuenaNada) {
    std::vector<int> tocados;
    Sonido sonido(std::make_unique<SalidaAnotada>(tocados));
    // The second argument is the sound setting: 2 is off, and the 1 of the tests below is on.
    for (int n = 1; n <= NumClips; ++n) sonido.TocaSonido(n, 2);
    EXPECT_TRUE(tocados.empty());
    EXPECT_EQ(sonido.SonidoActual(), 0);
}

TEST(TocaSonido, ConSonidoEncendidoToca) {
    std::vector<int> tocados;
    Sonido sonido(std::make_unique<SalidaAnotada>(tocados));
    sonido.TocaSonido(17, 1);
    sonido.TocaSonido(17, 1);
    sonido.TocaSonido(18, 1);
    sonido.TocaSonido(19, 1);
    // The repeated 17 is there twice: asking for the same clip again plays it again.
    EXPECT_EQ(tocados, (std::vector<int>{17, 17, 18, 19}));
    EXPECT_EQ(sonido.SonidoActual(), 19);
}

// The program starts mute and opens its device later: what follows plays
// there; taking a missing back end leaves it mute, not broken.
TEST(TocaSonido, UnaSalidaAbiertaDespuesTomaElRelevo) {
    std::vector<int> primera, segunda;
    Sonido sonido(std::make_unique<SalidaAnotada>(primera));
    sonido.TocaSonido(3, 1);
    sonido.CambiaSalida(std::make_unique<SalidaAnotada>(segunda));
    sonido.TocaSonido(4, 1);
    EXPECT_EQ(primera, std::vector<int>{3});
    EXPECT_EQ(segunda, std::vector<int>{4});
    sonido.CambiaSalida(nullptr);
    sonido.TocaSonido(5, 1);
    // Even after nullptr Salida() can be asked, and clip 5 reaches neither vector.
    EXPECT_EQ(sonido.Salida().Sonando(), 0);
    EXPECT_EQ(segunda, std::vector<int>{4});
}

TEST(TocaSonido, ClipDesconocidoNoSeOye) {
    std::vector<int> tocados;
    Sonido sonido(std::make_unique<SalidaAnotada>(tocados));
    sonido.TocaSonido(4, 1);
    sonido.TocaSonido(0, 1);
    sonido.TocaSonido(20, 1);
    EXPECT_EQ(tocados, std::vector<int>{4});
    EXPECT_EQ(sonido.SonidoActual(), 4);
}

// The real SDL2_mixer player on SDL's dummy audio driver.
class ReproductorSdl : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        salida_ = std::make_unique<SalidaSdl>();
        // A skip in SetUp also keeps the test body from running.
        if (!salida_->Abierta()) GTEST_SKIP() << "SDL could not open even its dummy audio driver";
    }
    std::unique_ptr<SalidaSdl> salida_;
};

TEST_F(ReproductorSdl, ElSegundoClipCortaAlPrimero) {
    salida_->Toca(14, DatosClip(14));  // 3.83 s of music
    EXPECT_EQ(salida_->Sonando(), 14);
    salida_->Toca(4, DatosClip(4));
    EXPECT_EQ(salida_->Sonando(), 4);
}

TEST_F(ReproductorSdl, UnClipCortoTermina) {
    salida_->Toca(16, DatosClip(16));  // 10 ms
    // Waits at most 200 × 10 ms = 2 s, so a clip that never ends fails the test instead of hanging
    // it.
    for (int i = 0; i < 200 && salida_->Sonando() != 0; ++i) SDL_Delay(10);
    EXPECT_EQ(salida_->Sonando(), 0);
}

TEST_F(ReproductorSdl, DatosIlegiblesNoSuenanNiFallan) {
    // A long clip is playing first, so the 0 below shows that unreadable data also silences what
    // was sounding.
    salida_->Toca(14, DatosClip(14));
    const std::vector<std::uint8_t> basura(100, 0x55);
    salida_->Toca(3, basura);
    EXPECT_EQ(salida_->Sonando(), 0);
}

TEST(ReproductorSinDispositivo, QuedaMudo) {
    setenv("SDL_AUDIODRIVER", "ninguno", 1);
    std::unique_ptr<SalidaSonido> salida = AbreSalidaSonido();
    salida->Toca(4, DatosClip(4));
    EXPECT_EQ(salida->Sonando(), 0);
    // The variable belongs to the whole process, so tests that run later would otherwise inherit
    // the driver name that cannot be opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace parchis
