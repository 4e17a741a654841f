/*
 * Derives socket paths from a working folder's device and inode numbers. Callers and listener
 * share the name builder and the two folder checks, so a caller's list includes the listener's
 * choice when both see the same environment and folders. No socket is opened here, and a place
 * that fails its check is skipped silently.
 */
#include "files/Buzon.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace parchis {

namespace fs = std::filesystem;

namespace {

// Follows links, so a link to the folder gives the same name. The longest name, with two 16-digit
// numbers, takes 45 characters and fits.
std::optional<std::string> Nombre(const fs::path& carpeta) {
    struct stat st {};
    if (::stat(carpeta.c_str(), &st) != 0) return std::nullopt;
    char nombre[64];
    std::snprintf(nombre, sizeof nombre, "parchis-%llx-%llx.sck", static_cast<unsigned long long>(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    return nombre;
}

bool RuntimeValida(const char* xdgRuntimeDir) {
    struct stat st {};
    return xdgRuntimeDir && xdgRuntimeDir[0] == '/' && ::stat(xdgRuntimeDir, &st) == 0 && S_ISDIR(st.st_mode) &&
           st.st_uid == ::geteuid();
}

fs::path Privada(const fs::path& temporal) { return temporal / ("parchis-" + std::to_string(::geteuid())); }

// The folder itself (not a link), the user's, and nobody else's to enter.
bool PrivadaValida(const fs::path& privada) {
    struct stat st {};
    // Mode 0750 leaves 050 under the mask and is refused; 0700 leaves 0.
    return ::lstat(privada.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

std::vector<fs::path> BuzonesCarpeta(const fs::path& carpeta, const char* xdgRuntimeDir, const fs::path& temporal) {
    std::vector<fs::path> sitios;
    const std::optional<std::string> nombre = Nombre(carpeta);
    if (!nombre) return sitios;
    if (RuntimeValida(xdgRuntimeDir)) sitios.push_back(fs::path(xdgRuntimeDir) / *nombre);
    // Added even after a runtime folder, since the listener may have started without
    // XDG_RUNTIME_DIR.
    if (const fs::path privada = Privada(temporal); PrivadaValida(privada)) sitios.push_back(privada / *nombre);
    return sitios;
}

std::vector<fs::path> BuzonParaEscuchar(const fs::path& carpeta, const char* xdgRuntimeDir, const fs::path& temporal) {
    const std::optional<std::string> nombre = Nombre(carpeta);
    if (!nombre) return {};
    if (RuntimeValida(xdgRuntimeDir)) return {fs::path(xdgRuntimeDir) / *nombre};
    // The result of mkdir is ignored: the folder may already exist, and the check after it decides
    // either way.
    const fs::path privada = Privada(temporal);
    ::mkdir(privada.c_str(), 0700);
    if (PrivadaValida(privada)) return {privada / *nombre};
    return {};
}

std::vector<fs::path> BuzonesCarpeta(const fs::path& carpeta) {
    return BuzonesCarpeta(carpeta, std::getenv("XDG_RUNTIME_DIR"), CarpetaTemporalSistema);
}

std::vector<fs::path> BuzonParaEscuchar(const fs::path& carpeta) {
    return BuzonParaEscuchar(carpeta, std::getenv("XDG_RUNTIME_DIR"), CarpetaTemporalSistema);
}

}  // namespace parchis
