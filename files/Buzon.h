// Where the program that holds a working folder's lock listens for the
// programs started after it in the same folder: in the user's runtime
// folder when there is one (private to the user, on local memory, emptied
// at logout, and a short path whatever the working folder's), else in the
// working folder itself, beside the lock.
#pragma once

#include <filesystem>
#include <vector>

namespace parchis {

inline constexpr const char* FicheroBuzon = "VELDO32.SCK";

// The places, best first: $XDG_RUNTIME_DIR/parchis-<device>-<inode>.sck
// when that folder is absolute, a folder and the user's own (the working
// folder named by its file identity, as the lock is), then the working
// folder's VELDO32.SCK. The listener takes the first it can make; a caller
// tries them in order.
std::vector<std::filesystem::path> BuzonesCarpeta(const std::filesystem::path& carpeta, const char* xdgRuntimeDir);
std::vector<std::filesystem::path> BuzonesCarpeta(const std::filesystem::path& carpeta);

}  // namespace parchis
