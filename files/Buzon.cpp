#include "files/Buzon.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace parchis {

namespace fs = std::filesystem;

std::vector<fs::path> BuzonesCarpeta(const fs::path& carpeta, const char* xdgRuntimeDir) {
    std::vector<fs::path> sitios;
    struct stat propia {}, runtime {};
    if (xdgRuntimeDir && xdgRuntimeDir[0] == '/' && ::stat(carpeta.c_str(), &propia) == 0 &&
        ::stat(xdgRuntimeDir, &runtime) == 0 && S_ISDIR(runtime.st_mode) && runtime.st_uid == ::geteuid()) {
        char nombre[64];
        std::snprintf(nombre, sizeof nombre, "parchis-%llx-%llx.sck", static_cast<unsigned long long>(propia.st_dev),
                      static_cast<unsigned long long>(propia.st_ino));
        sitios.push_back(fs::path(xdgRuntimeDir) / nombre);
    }
    sitios.push_back(carpeta / FicheroBuzon);
    return sitios;
}

std::vector<fs::path> BuzonesCarpeta(const fs::path& carpeta) {
    return BuzonesCarpeta(carpeta, std::getenv("XDG_RUNTIME_DIR"));
}

}  // namespace parchis
