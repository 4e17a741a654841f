/*
 * Reads a whole input file into a string and turns system error numbers into Spanish messages.
 * LeeEntrada hands each failed open or read to Falla, which throws a runtime_error.
 * LeeConfiguracionAvisando takes bytes already read, parses them over the default settings and
 * prints the warnings to stderr.
 */
#include "tools/Entrada.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "tools/Argumentos.h"

namespace parchis::util {

namespace {

[[noreturn]] void Falla(int numero, const std::string& fichero) {
    const std::string f = Visible(fichero);
    switch (numero) {
        case ENOENT:
        case ENOTDIR: throw std::runtime_error("no existe el fichero " + f);
        case EISDIR: throw std::runtime_error(f + " es una carpeta, no un fichero");
        case EACCES:
        case EPERM: throw std::runtime_error("no hay permiso para leer " + f);
        default: throw std::runtime_error("no se puede leer " + f + ": " + TextoErrorSistema(numero));
    }
}

}  // namespace

// Case 0 serves a failure that left no error number behind.
std::string TextoErrorSistema(int numero) {
    switch (numero) {
        case ENOSPC: return "no queda sitio en el disco";
        case EDQUOT: return "se ha agotado la cuota del disco";
        case EBADF: return "está cerrada";
        case EPIPE: return "nadie la lee";
        case EIO: return "error de entrada y salida";
        case EACCES:
        case EPERM: return "permiso denegado";
        case EROFS: return "el sistema de ficheros es de solo lectura";
        case 0: return "error de escritura";
        default: return "error " + std::to_string(numero);
    }
}

std::string LeeEntrada(const std::string& fichero) {
    if (fichero.empty()) throw std::runtime_error("el nombre del fichero está vacío");
    const int fd = ::open(fichero.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Falla(errno, fichero);
    struct stat st {};
    // Opening a directory with O_RDONLY succeeds, so it has to be recognised here. If fstat itself
    // fails, the read loop goes on to report any error.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        Falla(EISDIR, fichero);
    }
    std::string bytes;
    char trozo[65536];
    for (;;) {
        // read may return fewer bytes than asked for, so only 0 marks the end.
        const ssize_t n = ::read(fd, trozo, sizeof trozo);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the call before it read anything; try again.
            if (errno == EINTR) continue;
            // Saved first, because close may overwrite errno.
            const int numero = errno;
            ::close(fd);
            Falla(numero, fichero);
        }
        bytes.append(trozo, static_cast<size_t>(n));
    }
    ::close(fd);
    return bytes;
}

ConfiguracionLeida LeeConfiguracionAvisando(const char* orden, std::string_view bytes) {
    ParGbl defecto;
    PonValoresPorDefecto(defecto);
    ConfiguracionLeida r = LeeConfiguracionDeTexto(bytes, defecto);
    for (const std::string& texto : r.Avisos) {
        std::string t;
        // Keeps each warning on one line: "a\r\nb" becomes "a b".
        for (char ch : texto)
            if (ch != '\r') t += ch == '\n' ? ' ' : ch;
        std::fprintf(stderr, "parchis-util %s: aviso: %s: %s\n", orden, TituloErrorCarga.c_str(), t.c_str());
    }
    // Warnings do not stop the caller, which still gets the state that was read.
    return r;
}

}  // namespace parchis::util
