/*
 * Replaces or creates a file in full or not at all. Both public writers prepare a flushed
 * temporary file beside the destination and differ in the last step: a replacement renames it over
 * the old file, a copy links it under a name that must still be free. The folder is then flushed
 * so that the new name also survives a crash. The helpers report a failed step together with its
 * errno, which is later turned into a sentence for the player.
 */
#include "files/EscrituraAtomica.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Traduccion.h"

namespace parchis {

namespace fs = std::filesystem;

namespace {

// A bare name such as "VELDO32.INI" has an empty parent, which open() would reject, so it becomes
// the current folder.
fs::path CarpetaDe(const fs::path& p) {
    const fs::path c = p.parent_path();
    return c.empty() ? fs::path(".") : c;
}

// Writes everything or fails; `limite` simulates a full disk.
bool EscribeTodo(int fd, std::string_view datos, size_t limite) {
    size_t hecho = 0;
    while (hecho < datos.size()) {
        size_t trozo = datos.size() - hecho;
        // With a limit of 10 and 25 bytes to write, the first pass is cut to 10 bytes and the
        // second finds the limit reached and fails with ENOSPC, as a real full disk would.
        if (hecho + trozo > limite) {
            if (hecho >= limite) {
                errno = ENOSPC;
                return false;
            }
            trozo = limite - hecho;
        }
        // write() may take fewer bytes than asked, so the loop goes on from the count it returns.
        const ssize_t n = ::write(fd, datos.data() + hecho, trozo);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        hecho += static_cast<size_t>(n);
    }
    return true;
}

// A rename or link is only durable once its folder is flushed. This is best effort: it returns
// nothing, so the caller's result does not depend on it.
void SincronizaCarpeta(const fs::path& carpeta) {
    const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Notes the failed step, keeping errno as the step left it.
bool Falla(FalloEscritura* porque, FalloEscritura::Paso etapa, const fs::path& fichero, int numero) {
    if (porque) *porque = {etapa, fichero, numero};
    return false;
}

// Writes `contenido` into a fresh temporary file for `destino` and flushes it.
bool PreparaTemporal(const fs::path& temporal, std::string_view contenido, const FalloSimulado* fallo,
                     FalloEscritura* porque) {
    using P = FalloEscritura::Paso;
    // O_TRUNC reuses a temporary left by an earlier crash, and O_NOFOLLOW makes the open fail if
    // that name is a symbolic link, instead of writing through it.
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return Falla(porque, P::Crea, temporal, errno);
    // Without a simulated failure the limit is the full size, so the cut in EscribeTodo never
    // applies.
    const size_t limite = fallo ? fallo->Bytes : contenido.size();
    if (!EscribeTodo(fd, contenido, limite)) {
        // Saved first, because close() and unlink() may overwrite errno.
        const int numero = errno;
        ::close(fd);
        // A process "killed" here leaves the temporary as it is.
        if (!(fallo && fallo->Abandona)) ::unlink(temporal.c_str());
        return Falla(porque, P::Escribe, temporal, numero);
    }
    // The data must be on disk before the caller renames; otherwise a crash could leave the final
    // name on an empty or partial file.
    if (::fsync(fd) != 0) {
        const int numero = errno;
        ::close(fd);
        ::unlink(temporal.c_str());
        return Falla(porque, P::Vuelca, temporal, numero);
    }
    // close() can still report a delayed write error, so the file counts as ready only after it
    // succeeds.
    if (::close(fd) != 0) {
        const int numero = errno;
        ::unlink(temporal.c_str());
        return Falla(porque, P::Cierra, temporal, numero);
    }
    return true;
}

// The reason in words, or nullptr for an error without a text of its own; TextoFalloEscritura then
// shows the number.
const char* Razon(int numero) {
    switch (numero) {
        case EACCES:
        case EPERM: return Traduce("no hay permiso para escribir allí");
        case EROFS: return Traduce("el disco es de solo lectura");
        case ENOSPC: return Traduce("el disco está lleno");
        case EDQUOT: return Traduce("se ha agotado la cuota de disco");
        case EFBIG: return Traduce("el fichero es demasiado grande");
        case EISDIR: return Traduce("hay una carpeta con ese nombre");
        case ENOENT: return Traduce("la carpeta no existe");
        case ENOTDIR: return Traduce("una parte de la ruta no es una carpeta");
        case ENAMETOOLONG: return Traduce("la ruta es demasiado larga");
        case ELOOP: return Traduce("la ruta tiene demasiados enlaces");
        case EIO: return Traduce("error de entrada o salida del disco");
        case ENOTEMPTY:
        case EEXIST: return Traduce("hay una carpeta con ese nombre");
        case EBUSY: return Traduce("el fichero está en uso");
        case EMFILE:
        case ENFILE: return Traduce("hay demasiados ficheros abiertos");
        case ENOMEM: return Traduce("no hay memoria suficiente");
        default: return nullptr;
    }
}

}  // namespace

// Appends to the whole name, "VELDO32.INI" giving "VELDO32.INI.tmp". Staying in the same folder
// matters because rename() and link() cannot cross file systems.
fs::path FicheroTemporal(const fs::path& destino) {
    fs::path t = destino;
    t += ".tmp";
    return t;
}

bool ReemplazaFichero(const fs::path& destino, std::string_view contenido, const FalloSimulado* fallo,
                      FalloEscritura* porque) {
    const fs::path temporal = FicheroTemporal(destino);
    if (!PreparaTemporal(temporal, contenido, fallo, porque)) return false;
    // The switch is a single step: readers see the old contents or the new. A failure here is
    // reported against the destination, while earlier ones name the temporary.
    if (::rename(temporal.c_str(), destino.c_str()) != 0) {
        const int numero = errno;
        ::unlink(temporal.c_str());
        return Falla(porque, FalloEscritura::Paso::Sustituye, destino, numero);
    }
    SincronizaCarpeta(CarpetaDe(destino));
    return true;
}

std::string TextoFalloEscritura(const FalloEscritura& f) {
    using P = FalloEscritura::Paso;
    const char* paso = "";
    switch (f.Etapa) {
        // Translators: %1$s is the file, %2$s why it failed.
        case P::Crea: paso = Traduce("No se pudo crear el fichero %1$s: %2$s."); break;
        case P::Escribe: paso = Traduce("No se pudo escribir el fichero %1$s: %2$s."); break;
        case P::Vuelca: paso = Traduce("No se pudo pasar al disco el fichero %1$s: %2$s."); break;
        case P::Cierra: paso = Traduce("No se pudo cerrar el fichero %1$s: %2$s."); break;
        case P::Sustituye: paso = Traduce("No se pudo sustituir el fichero %1$s: %2$s."); break;
    }
    const char* razon = Razon(f.Numero);
    const std::string porque = razon ? std::string(razon) : Formato(Traduce("error %d del sistema"), f.Numero);
    return Formato(paso, f.Fichero.c_str(), porque.c_str());
}

bool CopiaSinSobrescribir(const fs::path& origen, const fs::path& destino) {
    std::string datos;
    {
        FILE* f = std::fopen(origen.c_str(), "rb");
        if (!f) return false;
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) datos.append(buf, n);
        // fread() gives 0 both at the end and on an error; ferror() tells them apart and must be
        // asked before fclose().
        const bool error = std::ferror(f);
        std::fclose(f);
        if (error) return false;
    }
    const fs::path temporal = FicheroTemporal(destino);
    if (!PreparaTemporal(temporal, datos, nullptr, nullptr)) return false;
    // link() refuses to replace an existing file, which is the rule here.
    const bool bien = ::link(temporal.c_str(), destino.c_str()) == 0;
    ::unlink(temporal.c_str());
    // Flushed after the temporary name is removed, so one flush covers both changes to the folder.
    if (bien) SincronizaCarpeta(CarpetaDe(destino));
    return bien;
}

}  // namespace parchis
