// Which of SDL's audio drivers the clip player tries, in order. A driver
// that cannot work must fail silently: ALSA's library prints its failures
// on stderr, so ALSA is only tried where the kernel has a playback device.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace parchis {

// Whether `dispositivos` (the kernel's /dev/snd) holds a PCM playback
// device (pcmC<card>D<device>p).
bool HayReproduccionAlsa(const std::filesystem::path& dispositivos = "/dev/snd");

// The drivers to ask for, first to last: the one SDL_AUDIODRIVER names
// when it is set (the user's choice is SDL's business), else pipewire,
// pulseaudio, and alsa when `alsa`. An empty list: no sound.
std::vector<std::string> ControladoresAudio(const char* variable, bool alsa);

}  // namespace parchis
