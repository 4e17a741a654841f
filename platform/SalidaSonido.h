// The sound back end: something that plays WAVE data on one channel. The
// program's player is SDL2_mixer (SdlSonido); tests record the calls.
#pragma once

#include <cstdint>
#include <vector>

namespace parchis {

// `Toca` halts whatever is sounding and starts the new clip; failures are
// silent.
class SalidaSonido {
public:
    virtual ~SalidaSonido() = default;
    virtual void Toca(int clip, const std::vector<std::uint8_t>& wave) = 0;
    // The clip sounding now, 0 when none.
    virtual int Sonando() const = 0;
};

// A back end that plays nothing (no audio device).
class SalidaMuda final : public SalidaSonido {
public:
    void Toca(int, const std::vector<std::uint8_t>&) override {}
    int Sonando() const override { return 0; }
};

}  // namespace parchis
