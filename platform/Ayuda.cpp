/*
 * Finds the help file and opens it in an external viewer without making the program wait.
 * AbreAyuda lists the folders, picks a file for the player's language and passes it on; the path
 * becomes a file URL, a child process is started with it, and a detached thread collects that
 * child when it ends. The outcome comes back as a ResultadoAyuda, which AvisoDe turns into a
 * notice if there is something to tell.
 */
#include "platform/Ayuda.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "platform/Idioma.h"

// POSIX leaves this declaration to the program. It is handed to the viewer so that it gets our
// environment.
extern char** environ;

#ifndef PARCHIS_AYUDA_INSTALADA
#define PARCHIS_AYUDA_INSTALADA "/usr/local/share/parchis"
#endif
#ifndef PARCHIS_AYUDA_RELATIVA
#define PARCHIS_AYUDA_RELATIVA "../share/parchis"
#endif

namespace parchis {

namespace fs = std::filesystem;

// In order of preference. With the default macro, a program in /opt/x/bin gives
// /opt/x/share/parchis second; the dots are resolved on the text alone, without following symbolic
// links.
std::vector<fs::path> CarpetasAyuda(const fs::path& programa) {
    return {programa, (programa / PARCHIS_AYUDA_RELATIVA).lexically_normal(), fs::path(PARCHIS_AYUDA_INSTALADA)};
}

// The first folder that has the file wins. With the error code, a folder that is missing or cannot
// be read counts as not having it, instead of throwing.
std::optional<fs::path> BuscaAyuda(std::span<const fs::path> carpetas) {
    for (const fs::path& carpeta : carpetas) {
        std::error_code ec;
        const fs::path fichero = carpeta / FicheroAyuda;
        if (fs::is_regular_file(fichero, ec)) return fichero;
    }
    return std::nullopt;
}

// The translated file is looked for in all the folders before the Spanish one in any: for "en",
// VELDO32.en.HTML in the last folder beats the plain file in the first. A slash in the code would
// make it a path, so such a code goes straight to the plain file.
std::optional<fs::path> BuscaAyuda(std::span<const fs::path> carpetas, const std::string& idioma) {
    if (idioma != "es" && idioma.find('/') == std::string::npos) {
        const std::string nombre = "VELDO32." + idioma + ".HTML";
        for (const fs::path& carpeta : carpetas) {
            std::error_code ec;
            if (fs::is_regular_file(carpeta / nombre, ec)) return carpeta / nombre;
        }
    }
    return BuscaAyuda(carpetas);
}

std::string DireccionAyuda(const fs::path& fichero, int tema) {
    std::error_code ec;
    fs::path absoluta = fs::absolute(fichero, ec);
    if (ec) absoluta = fichero;
    const std::string ruta = absoluta.lexically_normal().string();
    std::string url = "file://";
    // Unsigned, because a negative char would be widened to more than two hex digits and not fit
    // in hex.
    for (unsigned char ch : ruta) {
        const bool libre = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                           ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/';
        if (libre) {
            url += static_cast<char>(ch);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", ch);
            url += hex;
        }
    }
    if (tema > 0) url += "#" + std::to_string(tema);
    return url;
}

namespace {

// The viewer starts as from a fresh login: default signal handling, nothing
// blocked, no input, and none of our descriptors (the working folder's lock
// would otherwise live on in the browser).
class Arranque {
public:
    Arranque() {
        posix_spawnattr_init(&atributos_);
        sigset_t vacio, defecto;
        sigemptyset(&vacio);
        sigfillset(&defecto);
        // The action of these two signals cannot be changed, so they are not asked for.
        sigdelset(&defecto, SIGKILL);
        sigdelset(&defecto, SIGSTOP);
        posix_spawnattr_setsigmask(&atributos_, &vacio);
        posix_spawnattr_setsigdefault(&atributos_, &defecto);
        // The mask and the default set are only stored above; without these flags the spawn
        // ignores them.
        posix_spawnattr_setflags(&atributos_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        posix_spawn_file_actions_init(&acciones_);
        posix_spawn_file_actions_addopen(&acciones_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        // Closes from 3 up, so the viewer keeps our standard output and error.
        posix_spawn_file_actions_addclosefrom_np(&acciones_, STDERR_FILENO + 1);
#endif
    }
    ~Arranque() {
        posix_spawn_file_actions_destroy(&acciones_);
        posix_spawnattr_destroy(&atributos_);
    }
    Arranque(const Arranque&) = delete;
    Arranque& operator=(const Arranque&) = delete;

    // The child's pid, or nothing when it could not be started (glibc reports
    // a failed exec here and collects that child itself).
    std::optional<pid_t> Lanza(const std::string& argumento) {
        // argv takes pointers to writable text, hence the copies; they need to last only until the
        // spawn returns.
        std::string programa = VisorAyuda;
        std::string copia = argumento;
        char* argv[] = {programa.data(), copia.data(), nullptr};
        pid_t pid = 0;
        if (posix_spawnp(&pid, VisorAyuda, &acciones_, &atributos_, argv, environ) != 0) return std::nullopt;
        return pid;
    }

private:
    posix_spawnattr_t atributos_;
    posix_spawn_file_actions_t acciones_;
};

// Waits in a thread of its own, as the viewer may outlast the call. The thread holds just a copy
// of the pid, so it depends on nothing of the caller's.
void RecogeAlTerminar(pid_t pid) {
    try {
        std::thread([pid] {
            // A signal can interrupt the wait before the child ends; any other error stops the
            // loop.
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the finished viewer stays a zombie until we end.
    }
}

}  // namespace

// Abierta means that the viewer was started; its exit status is not looked at.
ResultadoAyuda AbreFicheroAyuda(const fs::path& fichero, int tema) {
    Arranque arranque;
    const std::optional<pid_t> pid = arranque.Lanza(DireccionAyuda(fichero, tema));
    if (!pid) return ResultadoAyuda::SinVisor;
    RecogeAlTerminar(*pid);
    return ResultadoAyuda::Abierta;
}

ResultadoAyuda AbreAyuda(const fs::path& programa, int tema) {
    const std::vector<fs::path> carpetas = CarpetasAyuda(programa);
    const std::optional<fs::path> fichero = BuscaAyuda(carpetas, CodigoIdioma());
    if (!fichero) return ResultadoAyuda::SinFichero;
    return AbreFicheroAyuda(*fichero, tema);
}

std::optional<AvisoAyuda> AvisoDe(ResultadoAyuda resultado) {
    switch (resultado) {
        case ResultadoAyuda::Abierta:
            return std::nullopt;
        case ResultadoAyuda::SinFichero:
            return AvisoAyuda{TraduceTexto("Ayuda de la aplicación"),
                              TraduceTexto("No se encuentra el fichero de ayuda VELDO32.HTML junto al programa ni en la "
                              "carpeta de datos de la instalación."),
                              2};
        case ResultadoAyuda::SinVisor:
            return AvisoAyuda{TraduceTexto("Ayuda de la aplicación"),
                              TraduceTexto("No se puede mostrar la ayuda porque falta la orden xdg-open, que abre el fichero "
                              "en el navegador. Se instala con el paquete xdg-utils."),
                              3};
    }
    // Only a value that no case names gets here, and it gives no notice.
    return std::nullopt;
}

}  // namespace parchis
