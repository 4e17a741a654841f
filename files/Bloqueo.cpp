#include "files/Bloqueo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace parchis {

BloqueoCarpeta::BloqueoCarpeta(std::filesystem::path carpeta) : fichero_(std::move(carpeta) / FicheroBloqueo) {}

BloqueoCarpeta::~BloqueoCarpeta() {
    if (descriptor_ >= 0) close(descriptor_);
}

bool BloqueoCarpeta::Toma() {
    if (descriptor_ >= 0) return true;
    // Close-on-exec: the help viewer started from here must not keep the
    // folder locked after the program has ended.
    int fd = open(fichero_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A lock file of another user, read-only to us, locks just as well.
    if (fd < 0) fd = open(fichero_.c_str(), O_RDONLY | O_CLOEXEC);
    // No lock file can be made: nothing to guard with, and failures are
    // never fatal, so the program runs unguarded.
    if (fd < 0) return true;
    int r;
    do r = flock(fd, LOCK_EX | LOCK_NB);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        close(fd);
        return false;
    }
    descriptor_ = fd;
    return true;
}

}  // namespace parchis
