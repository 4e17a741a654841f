// Where the program that holds a working folder's lock listens for the
// programs started after it in the same folder: in the user's runtime
// folder when there is one (private to the user, in memory, emptied at
// logout), else in a folder of the user's own under /tmp, as other
// programs that talk over local sockets do. Never in the working folder:
// nothing is added there, and a path there could be longer than a socket's
// address holds. The name comes from the working folder's file identity,
// as the lock does, so every path to the same folder finds the same one.
#pragma once

#include <filesystem>
#include <vector>

namespace parchis {

inline constexpr const char* CarpetaTemporalSistema = "/tmp";

// For a caller: every place the listener may be, best first:
// $XDG_RUNTIME_DIR/parchis-<device>-<inode>.sck when that folder is
// absolute, a folder and the user's own, then the same name in
// <temporal>/parchis-<uid>/ when that folder is there, the user's and
// closed to everyone else. Nothing is made.
std::vector<std::filesystem::path> BuzonesCarpeta(const std::filesystem::path& carpeta, const char* xdgRuntimeDir,
                                                  const std::filesystem::path& temporal);
std::vector<std::filesystem::path> BuzonesCarpeta(const std::filesystem::path& carpeta);

// For the listener: the first of those places, the folder under
// `temporal` made (0700) when there is no runtime folder. Empty when
// there is no place fit for it.
std::vector<std::filesystem::path> BuzonParaEscuchar(const std::filesystem::path& carpeta, const char* xdgRuntimeDir,
                                                     const std::filesystem::path& temporal);
std::vector<std::filesystem::path> BuzonParaEscuchar(const std::filesystem::path& carpeta);

}  // namespace parchis
