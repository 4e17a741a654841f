/*
 * Checks the sound clips by parsing the WAV bytes of each clip number and comparing format, length
 * and loudness with fixed expectations. Samples synthesised directly must equal the parsed ones
 * for a few clips. The WAV writer and reader are then tested on small hand-made sample lists,
 * including damaged ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "resources/Clips.h"
#include "resources/Wave.h"

namespace parchis {
namespace {

struct Esperado {
    int Clip, Frecuencia, Muestras;
};

// Rate and length of every clip; samples = rate × length, rounded.
constexpr Esperado Tabla[] = {
    {1, 22050, 441},   {2, 22050, 882},   {3, 22050, 1103},  {4, 22050, 8820},  {5, 22050, 20286},
    {6, 22050, 13892}, {7, 22050, 1323},  {8, 8000, 81040},  {9, 22050, 3087},  {10, 11025, 5072},
    {11, 11000, 2420}, {12, 22050, 8820}, {13, 22050, 9261}, {14, 11025, 42226}, {15, 22050, 2867},
    {16, 11025, 110},  {17, 22050, 2867}, {18, 22050, 1764}, {19, 22050, 5292},
};

TEST(Clips, CadaClipTieneSuFormatoExacto) {
    for (const Esperado& e : Tabla) {
        SCOPED_TRACE(e.Clip);
        const std::optional<Wave> w = LeeWave(DatosClip(e.Clip));
        ASSERT_TRUE(w.has_value());
        EXPECT_EQ(w->Formato, 1);
        EXPECT_EQ(w->Canales, 1);
        EXPECT_EQ(w->Bits, 8);
        EXPECT_EQ(w->Frecuencia, e.Frecuencia);
        EXPECT_EQ(static_cast<int>(w->Datos.size()), e.Muestras);
        EXPECT_EQ(MuestrasClip(e.Clip), e.Muestras);
    }
}

TEST(Clips, CadaClipSuenaYEmpiezaYAcabaEnSilencio) {
    for (int n = 1; n <= NumClips; ++n) {
        SCOPED_TRACE(n);
        // The samples are copied because the optional is a temporary: a reference to its Datos
        // would dangle after this statement.
        const std::vector<std::uint8_t> m = LeeWave(DatosClip(n))->Datos;
        ASSERT_FALSE(m.empty());
        EXPECT_EQ(m.front(), SilencioPcm);
        EXPECT_EQ(m.back(), SilencioPcm);
        // Audible: the loudest sample is well away from silence, and the clip
        // is not clipped flat against the rails.
        int pico = 0;
        // Unsigned samples centre on 128, so a peak above 60 needs a sample below 68 or above 188,
        // and one under 127 keeps them all within 2 to 254.
        for (std::uint8_t x : m) pico = std::max(pico, std::abs(x - 128));
        EXPECT_GT(pico, 60);
        EXPECT_LT(pico, 127);
    }
}

TEST(Clips, LaSintesisEsDeterminista) {
    for (int n : {1, 10, 14, 19}) EXPECT_EQ(SintetizaClip(n), LeeWave(DatosClip(n))->Datos) << n;
}

TEST(Clips, LosTresTramosDelDadoSonDistintos) {
    EXPECT_NE(SintetizaClip(17), SintetizaClip(18));
    // Clips 4 and 12 share rate and length (22050 Hz, 8820 samples), so only the sample values can
    // tell them apart.
    EXPECT_NE(SintetizaClip(4), SintetizaClip(12));
}

TEST(Clips, NumeroDesconocidoNoTieneDatos) {
    for (int n : {0, -1, 20, 32767}) {
        EXPECT_TRUE(DatosClip(n).empty()) << n;
        EXPECT_TRUE(SintetizaClip(n).empty()) << n;
    }
}

TEST(Wave, CabeceraYRelleno) {
    const std::vector<std::uint8_t> muestras{0x80, 0x90, 0x70};
    const std::vector<std::uint8_t> w = CodificaWave(11025, muestras);
    ASSERT_EQ(w.size(), 44u + 4u);  // odd data chunk padded to even
    EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
    // The RIFF size is little-endian and leaves out its own 8-byte preamble: 48 - 8 = 40 here,
    // which fits in the low two bytes.
    EXPECT_EQ(w[4] | (w[5] << 8), static_cast<int>(w.size()) - 8);
    const std::optional<Wave> leido = LeeWave(w);
    ASSERT_TRUE(leido);
    // The padding byte must not come back as a fourth sample.
    EXPECT_EQ(leido->Datos, muestras);
    EXPECT_EQ(leido->Frecuencia, 11025);
}

TEST(Wave, DatosTruncadosOAjenosSeRechazan) {
    std::vector<std::uint8_t> w = CodificaWave(22050, std::vector<std::uint8_t>(10, 0x80));
    // Thirty bytes end inside the 44-byte header, before any sample.
    EXPECT_FALSE(LeeWave(std::vector<std::uint8_t>(w.begin(), w.begin() + 30)));
    w[40] = 0xFF;  // data chunk claims more than there is
    EXPECT_FALSE(LeeWave(w));
    EXPECT_FALSE(LeeWave(std::vector<std::uint8_t>{'R', 'I', 'F', 'F'}));
}

}  // namespace
}  // namespace parchis
