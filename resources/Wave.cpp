/*
 * Writes and parses WAVE bytes one at a time, low byte first, so the result does not depend on the
 * machine's byte order. CodificaWave emits a fixed 44-byte header before the samples, while
 * LeeWave walks the chunks in whatever order they come. Lee16, Lee32 and Es check no bounds, so
 * LeeWave tests the sizes before calling them.
 */
#include "resources/Wave.h"

#include <algorithm>
#include <cstring>

namespace parchis {

namespace {

void Pon16(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x & 0xFF));
    v.push_back(static_cast<std::uint8_t>((x >> 8) & 0xFF));
}

void Pon32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    Pon16(v, x & 0xFFFF);
    Pon16(v, x >> 16);
}

void PonEtiqueta(std::vector<std::uint8_t>& v, const char* etiqueta) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(etiqueta[i]));
}

std::uint32_t Lee16(std::span<const std::uint8_t> d, std::size_t i) {
    return static_cast<std::uint32_t>(d[i]) | (static_cast<std::uint32_t>(d[i + 1]) << 8);
}

std::uint32_t Lee32(std::span<const std::uint8_t> d, std::size_t i) {
    return Lee16(d, i) | (Lee16(d, i + 2) << 16);
}

bool Es(std::span<const std::uint8_t> d, std::size_t i, const char* etiqueta) {
    return std::memcmp(d.data() + i, etiqueta, 4) == 0;
}

}  // namespace

std::vector<std::uint8_t> CodificaWave(int frecuencia, std::span<const std::uint8_t> muestras) {
    const auto tamano = static_cast<std::uint32_t>(muestras.size());
    std::vector<std::uint8_t> v;
    v.reserve(44 + muestras.size() + 1);
    PonEtiqueta(v, "RIFF");
    // Counts everything after this field: 4 for the tag, 24 for the format chunk, 8 for the data
    // header, then samples and padding. Five samples give 42, a 50-byte file.
    Pon32(v, 36 + tamano + (tamano & 1));
    PonEtiqueta(v, "WAVE");
    PonEtiqueta(v, "fmt ");
    Pon32(v, 16);
    Pon16(v, 1);  // PCM
    Pon16(v, 1);  // mono
    Pon32(v, static_cast<std::uint32_t>(frecuencia));
    Pon32(v, static_cast<std::uint32_t>(frecuencia));  // bytes per second
    Pon16(v, 1);                                       // block align
    Pon16(v, 8);                                       // bits per sample
    PonEtiqueta(v, "data");
    Pon32(v, tamano);
    v.insert(v.end(), muestras.begin(), muestras.end());
    if (tamano & 1) v.push_back(0);  // chunks are padded to an even size
    return v;
}

std::optional<Wave> LeeWave(std::span<const std::uint8_t> d) {
    if (d.size() < 12 || !Es(d, 0, "RIFF") || !Es(d, 8, "WAVE")) return std::nullopt;
    // Bytes after the declared RIFF length are ignored, and a length beyond the input is cut to
    // it.
    const std::size_t fin = std::min<std::size_t>(d.size(), 8 + static_cast<std::size_t>(Lee32(d, 4)));
    Wave w;
    bool hayFormato = false, hayDatos = false;
    std::size_t i = 12;
    while (i + 8 <= fin) {
        const std::size_t tamano = Lee32(d, i + 4);
        const std::size_t cuerpo = i + 8;
        // The loop condition guarantees cuerpo <= fin, so this subtraction cannot wrap.
        if (tamano > fin - cuerpo) return std::nullopt;
        if (Es(d, i, "fmt ")) {
            if (tamano < 16) return std::nullopt;
            w.Formato = static_cast<int>(Lee16(d, cuerpo));
            w.Canales = static_cast<int>(Lee16(d, cuerpo + 2));
            w.Frecuencia = static_cast<int>(Lee32(d, cuerpo + 4));
            w.Bits = static_cast<int>(Lee16(d, cuerpo + 14));
            hayFormato = true;
        } else if (Es(d, i, "data")) {
            w.Datos.assign(d.begin() + static_cast<std::ptrdiff_t>(cuerpo),
                           d.begin() + static_cast<std::ptrdiff_t>(cuerpo + tamano));
            hayDatos = true;
        }
        // The pad byte is not part of tamano. If it is absent at the end, i passes fin and the
        // loop stops.
        i = cuerpo + tamano + (tamano & 1);
    }
    // An empty data chunk still counts as present.
    if (!hayFormato || !hayDatos) return std::nullopt;
    return w;
}

}  // namespace parchis
