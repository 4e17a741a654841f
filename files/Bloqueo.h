// One program at a time per working folder: an advisory lock on a file
// there. The system drops the lock when the process ends, however it ends,
// so a lock file left behind by a crash never stops the next start.
#pragma once

#include <filesystem>

namespace parchis {

inline constexpr const char* FicheroBloqueo = "VELDO32.LCK";

class BloqueoCarpeta {
public:
    explicit BloqueoCarpeta(std::filesystem::path carpeta);
    ~BloqueoCarpeta();
    BloqueoCarpeta(const BloqueoCarpeta&) = delete;
    BloqueoCarpeta& operator=(const BloqueoCarpeta&) = delete;

    // Takes the lock, creating VELDO32.LCK when missing, and holds it until
    // the object is destroyed. False only when another process (or another
    // object of this one) holds it; when no lock file can be opened at all
    // it returns true without a lock, and Tomado() says so.
    bool Toma();
    bool Tomado() const { return descriptor_ >= 0; }

private:
    std::filesystem::path fichero_;
    int descriptor_ = -1;
};

}  // namespace parchis
