#include "files/EscrituraAtomica.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace parchis {

namespace fs = std::filesystem;

namespace {

fs::path CarpetaDe(const fs::path& p) {
    const fs::path c = p.parent_path();
    return c.empty() ? fs::path(".") : c;
}

// Writes everything or fails; `limite` simulates a full disk.
bool EscribeTodo(int fd, std::string_view datos, size_t limite) {
    size_t hecho = 0;
    while (hecho < datos.size()) {
        size_t trozo = datos.size() - hecho;
        if (hecho + trozo > limite) {
            if (hecho >= limite) {
                errno = ENOSPC;
                return false;
            }
            trozo = limite - hecho;
        }
        const ssize_t n = ::write(fd, datos.data() + hecho, trozo);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        hecho += static_cast<size_t>(n);
    }
    return true;
}

void SincronizaCarpeta(const fs::path& carpeta) {
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes `contenido` into a fresh temporary file for `destino` and flushes it.
bool PreparaTemporal(const fs::path& temporal, std::string_view contenido, const FalloSimulado* fallo) {
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const size_t limite = fallo ? fallo->Bytes : contenido.size();
    bool bien = EscribeTodo(fd, contenido, limite);
    if (fallo && fallo->Abandona && !bien) {
        ::close(fd);  // the process "dies" here: the temporary stays as it is
        return false;
    }
    if (bien) bien = ::fsync(fd) == 0;
    if (::close(fd) != 0) bien = false;
    if (!bien) ::unlink(temporal.c_str());
    return bien;
}

}  // namespace

fs::path FicheroTemporal(const fs::path& destino) {
    fs::path t = destino;
    t += ".tmp";
    return t;
}

bool ReemplazaFichero(const fs::path& destino, std::string_view contenido, const FalloSimulado* fallo) {
    const fs::path temporal = FicheroTemporal(destino);
    if (!PreparaTemporal(temporal, contenido, fallo)) return false;
    if (::rename(temporal.c_str(), destino.c_str()) != 0) {
        ::unlink(temporal.c_str());
        return false;
    }
    SincronizaCarpeta(CarpetaDe(destino));
    return true;
}

bool CopiaSinSobrescribir(const fs::path& origen, const fs::path& destino) {
    std::string datos;
    {
        FILE* f = std::fopen(origen.c_str(), "rb");
        if (!f) return false;
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) datos.append(buf, n);
        const bool error = std::ferror(f);
        std::fclose(f);
        if (error) return false;
    }
    const fs::path temporal = FicheroTemporal(destino);
    if (!PreparaTemporal(temporal, datos, nullptr)) return false;
    // link() refuses to replace an existing file, which is the rule here.
    const bool bien = ::link(temporal.c_str(), destino.c_str()) == 0;
    ::unlink(temporal.c_str());
    if (bien) SincronizaCarpeta(CarpetaDe(destino));
    return bien;
}

}  // namespace parchis
