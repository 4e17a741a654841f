#include "files/CarpetaTrabajo.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <string>
#include <system_error>
#include <unistd.h>

#include "files/EscrituraAtomica.h"

namespace parchis {

namespace fs = std::filesystem;

namespace {

// The slash lets callers append a subfolder by plain string concatenation.
fs::path ConBarra(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return fs::path(s);
}

// Creating a file also detects read-only mounts, which permission bits alone would not show. A
// file already bearing the probe's name is emptied and removed.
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

// The folders of `carpeta` that are missing are made for their owner only
// (0700), as the XDG base directories ask of the data folder; those that
// are there keep their modes.
void CreaCarpetasPrivadas(const fs::path& carpeta) {
    fs::path hecha;
    for (const fs::path& parte : carpeta) {
        if (parte.empty()) continue;  // the trailing "/"
        hecha /= parte;
        if (::mkdir(hecha.c_str(), 0700) == 0 || errno == EEXIST) continue;
        std::error_code ec;
        if (!fs::is_directory(hecha, ec)) return;  // the rest cannot be made
    }
}

}  // namespace

fs::path CarpetaWindows(const char* xdg, const char* home) {
    // A relative path is ignored, as it would depend on the current directory.
    if (xdg && xdg[0] == '/') return ConBarra(xdg);
    std::string casa = home ? home : "";
    if (casa.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) casa = pw->pw_dir;
    }
    // Also keeps `casa` non-empty, which back() on the next line requires.
    if (casa.empty()) casa = "/tmp";
    if (casa.back() != '/') casa += '/';
    return ConBarra(casa + ".local/share");
}

fs::path CarpetaPrograma() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without a readable /proc link, the current directory stands in for the program's.
    if (ec || exe.empty()) return fs::current_path(ec);
    return exe.parent_path();
}

fs::path CarpetaWindows() { return CarpetaWindows(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

bool EsInstalacion(const fs::path& programa) {
    // "/usr/games/" names the same folder as "/usr/games".
    const fs::path carpeta = programa.has_filename() ? programa : programa.parent_path();
    const fs::path nombre = carpeta.filename();
    if (nombre != "games" && nombre != "bin") return false;
    std::error_code ec;
    // For "/usr/games" this looks for "/usr/share/parchis/VELDO32.HTML". The folder name alone is
    // not enough: a private "bin" folder without that file is no installation.
    return fs::is_regular_file(carpeta.parent_path() / "share/parchis/VELDO32.HTML", ec);
}

EleccionCarpeta EligeCarpetaTrabajo(const fs::path& programa, const fs::path& windows) {
    EleccionCarpeta r;
    r.Datos = ConBarra(windows.string()).string() + SubcarpetaTrabajo;
    if (!EsInstalacion(programa) && SePuedeEscribir(programa)) {
        r.Carpeta = programa;
        return r;
    }
    CreaCarpetasPrivadas(r.Datos);
    if (!SePuedeLeer(r.Datos / FicheroConfiguracion)) {
        CopiaSinSobrescribir(programa / FicheroConfiguracion, r.Datos / FicheroConfiguracion);
        CopiaSinSobrescribir(programa / FicheroHistorico, r.Datos / FicheroHistorico);
    }
    r.Carpeta = r.Datos;
    if (SePuedeEscribir(r.Datos)) return r;
    // Nowhere to write: the settings the player has are still read, the
    // data folder's own copy first, else the program folder's file.
    r.Escribible = false;
    if (!SePuedeLeer(r.Datos / FicheroConfiguracion)) r.Carpeta = programa;
    return r;
}

EleccionCarpeta EligeCarpetaTrabajo(const fs::path& programa) { return EligeCarpetaTrabajo(programa, CarpetaWindows()); }

fs::path PreparaCarpetaTrabajo(const fs::path& programa, const fs::path& windows) {
    return EligeCarpetaTrabajo(programa, windows).Carpeta;
}

fs::path PreparaCarpetaTrabajo(const fs::path& programa) { return PreparaCarpetaTrabajo(programa, CarpetaWindows()); }

}  // namespace parchis
