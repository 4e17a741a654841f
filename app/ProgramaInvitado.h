// The program as a guest of another computer's game (parchis --une): it
// finds the host (the address given, or a game picked from those announced
// on the local network, or an address typed), asks for the game's code,
// joins, and then its main window is a view of the host's game, where it
// plays the seats the host gave it. It reads and writes none of its own
// files while it is a guest. Every failure is one message; then the
// program goes on as its own (FinInvitado::Vuelve).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "net/Destino.h"
#include "platform/Pantalla.h"

namespace parchis {

enum class FinInvitado {
    Vuelve,   // the program's own main window comes next
    Termina,  // the player left the program (button 6, the window's close, a signal)
};

// `despierta` wakes the loop's wait from another thread (the network's);
// `carpeta` is the working folder, whose history the history window shows.
FinInvitado ProgramaInvitado(Pantalla& pantalla, std::function<void()> despierta,
                             std::optional<red::DestinoAnfitrion> destino, const std::filesystem::path& carpeta);

}  // namespace parchis
