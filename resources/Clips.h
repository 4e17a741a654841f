// The nineteen sound clips, numbered 1 to 19, each a complete RIFF WAVE file
// of 8-bit unsigned mono PCM synthesized by the program. They are made once,
// on first use, and kept in memory for the whole run.
#pragma once

#include <cstdint>
#include <vector>

namespace parchis {

constexpr int NumClips = 19;

struct FormatoClip {
    int Frecuencia;    // Hz
    int Centesimas;    // length in hundredths of a second
};

// Rate and length of clip n (1..19).
FormatoClip Formato(int n);
// Samples of clip n: rate × length, rounded.
int MuestrasClip(int n);

// The WAVE data of clip n; an empty buffer for any other n. Thread-safe.
const std::vector<std::uint8_t>& Clip(int n);

// The raw samples of clip n, freshly synthesized (for tests and tools).
std::vector<std::uint8_t> SintetizaClip(int n);

}  // namespace parchis
