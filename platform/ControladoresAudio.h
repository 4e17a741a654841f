// Which of SDL's audio drivers the clip player tries, in order. A driver
// that cannot work must fail silently, and some do not: PipeWire's library
// installed without its server (or without its configuration) and ALSA's
// library both print their failures on stderr. So a sound server's driver
// is only tried where the server answers on its socket, and ALSA only where
// the kernel has a playback device.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace parchis {

// Whether `dispositivos` (the kernel's /dev/snd) holds a PCM playback
// device (pcmC<card>D<device>p).
bool HayReproduccionAlsa(const std::filesystem::path& dispositivos = "/dev/snd");

// Whether a server accepts connections on the Unix socket `ruta` (a stale
// socket left by a server that died does not).
bool SocketResponde(const std::filesystem::path& ruta);

// What the choice sees of the machine; the real one is EntornoSonidoReal(),
// tests give their own.
struct EntornoSonido {
    // An environment variable's value, or null when unset.
    std::function<const char*(const char*)> Variable;
    // SocketResponde.
    std::function<bool(const std::filesystem::path&)> Responde;
    // HayReproduccionAlsa.
    std::function<bool()> HayReproduccion;
};

EntornoSonido EntornoSonidoReal();

// The drivers to ask for, first to last: the one SDL_AUDIODRIVER names
// when it is set (the user's choice is SDL's business), else pipewire
// where its server answers, pulseaudio where its server answers (or
// PULSE_SERVER names a server on another machine), and alsa where there is
// a playback device. An empty list: no sound.
std::vector<std::string> ControladoresAudio(const EntornoSonido& entorno);

}  // namespace parchis
