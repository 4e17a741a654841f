// Which of SDL's audio drivers the clip player tries, in order. A driver
// that cannot work must fail silently: ALSA's library prints its failures
// on stderr, so ALSA is only tried where the kernel has a playback device,
// and libpipewire prints its own when no server is set up, so PipeWire only
// where its socket is.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace parchis {

// Whether `dispositivos` (the kernel's /dev/snd) holds a PCM playback
// device (pcmC<card>D<device>p).
bool HayReproduccionAlsa(const std::filesystem::path& dispositivos = "/dev/snd");

// Whether a PipeWire server is there to connect to: `remoto`
// (PIPEWIRE_REMOTE) names one, or the runtime folder `carpeta`
// (PIPEWIRE_RUNTIME_DIR, else XDG_RUNTIME_DIR) holds its socket pipewire-0.
bool HayServidorPipewire(const char* remoto, const char* carpeta);

// The drivers to ask for, first to last: the one SDL_AUDIODRIVER names
// when it is set (the user's choice is SDL's business), else pipewire when
// `pipewire`, pulseaudio, and alsa when `alsa`. An empty list: no sound.
std::vector<std::string> ControladoresAudio(const char* variable, bool pipewire, bool alsa);

}  // namespace parchis
