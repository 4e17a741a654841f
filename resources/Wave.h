// RIFF WAVE data of 8-bit unsigned mono PCM, the format of every clip, and a
// reader that checks any WAVE header, for the tests and the tools.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace parchis {

// Silence in 8-bit unsigned PCM.
constexpr std::uint8_t SilencioPcm = 0x80;

// A complete WAVE file: RIFF header, "fmt " chunk (PCM, 1 channel, 8 bits)
// and the "data" chunk holding `muestras`.
std::vector<std::uint8_t> CodificaWave(int frecuencia, std::span<const std::uint8_t> muestras);

struct Wave {
    int Formato = 0;  // 1 = PCM
    int Canales = 0;
    int Frecuencia = 0;
    int Bits = 0;
    std::vector<std::uint8_t> Datos;  // the bytes of the "data" chunk
};

// Reads the chunks of WAVE data; nullopt when it is not well formed.
std::optional<Wave> LeeWave(std::span<const std::uint8_t> datos);

}  // namespace parchis
