#include "files/CarpetaTrabajo.h"

#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <system_error>
#include <unistd.h>

#include "files/EscrituraAtomica.h"

namespace parchis {

namespace fs = std::filesystem;

namespace {

fs::path ConBarra(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return fs::path(s);
}

bool SePuedeEscribir(const fs::path& programa) {
    const fs::path sonda = programa / FicheroSonda;
    const int fd = ::open(sonda.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(sonda.c_str());
    return true;
}

bool SePuedeLeer(const fs::path& fichero) {
    const int fd = ::open(fichero.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace

fs::path CarpetaWindows(const char* xdg, const char* home) {
    if (xdg && xdg[0] == '/') return ConBarra(xdg);
    std::string casa = home ? home : "";
    if (casa.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) casa = pw->pw_dir;
    }
    if (casa.empty()) casa = "/tmp";
    if (casa.back() != '/') casa += '/';
    return ConBarra(casa + ".local/share");
}

fs::path CarpetaPrograma() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path CarpetaWindows() { return CarpetaWindows(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

fs::path PreparaCarpetaTrabajo(const fs::path& programa, const fs::path& windows) {
    if (SePuedeEscribir(programa)) return programa;
    const fs::path trabajo = ConBarra(windows.string()).string() + SubcarpetaTrabajo;
    std::error_code ec;
    fs::create_directories(trabajo, ec);
    if (!SePuedeLeer(trabajo / FicheroConfiguracion)) {
        CopiaSinSobrescribir(programa / FicheroConfiguracion, trabajo / FicheroConfiguracion);
        CopiaSinSobrescribir(programa / FicheroHistorico, trabajo / FicheroHistorico);
    }
    return trabajo;
}

fs::path PreparaCarpetaTrabajo(const fs::path& programa) { return PreparaCarpetaTrabajo(programa, CarpetaWindows()); }

}  // namespace parchis
