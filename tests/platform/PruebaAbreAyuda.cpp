/*
 * Tests opening the help page in an external viewer, from finding the file to building its address
 * and starting the process. Each launch test makes a temporary folder, puts a shell script there
 * under the viewer's name and points PATH at it. The script and the test talk only through files
 * in that folder: the script writes `registro`, and the test creates `suelta` to let it finish.
 * Because the viewer runs on its own, the tests poll for those files before reading them. The
 * remaining tests check the search order and the address without starting anything.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/Ayuda.h"

namespace parchis {
namespace {

namespace fs = std::filesystem;

class Temporal {
public:
    Temporal() {
        std::string plantilla = (fs::temp_directory_path() / "ayuda-XXXXXX").string();
        // `mkdtemp` fills in the X's within `plantilla` and returns a pointer to that same buffer,
        // which is copied into the path here.
        ruta_ = ::mkdtemp(plantilla.data());
    }
    ~Temporal() {
        std::error_code ec;
        fs::remove_all(ruta_, ec);
    }
    const fs::path& Ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

// By default the file is readable and writable but not executable; a viewer that should run needs
// `Ejecutable`.
void Escribe(const fs::path& f, const std::string& texto, fs::perms permisos = fs::perms::owner_read | fs::perms::owner_write) {
    fs::create_directories(f.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // permissions change.
    std::ofstream(f) << texto;
    fs::permissions(f, permisos);
}

// A file that can't be opened gives an empty string, so pollers may call this early.
std::string Lee(const fs::path& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Waits for something that happens in another process; the limit only
// keeps a broken run from hanging.
template <class Condicion>
bool Espera(Condicion c) {
    // 1000 tries of 10 ms allow about ten seconds.
    for (int i = 0; i < 1000; ++i) {
        if (c()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look, for a change during the final sleep.
    return c();
}

// PATH replaced for one test.
class RutaCambiada {
public:
    explicit RutaCambiada(const std::string& ruta) {
        if (const char* antes = std::getenv("PATH")) antes_ = antes;
        ::setenv("PATH", ruta.c_str(), 1);
    }
    ~RutaCambiada() {
        if (antes_) ::setenv("PATH", antes_->c_str(), 1);
        else ::unsetenv("PATH");
    }

private:
    // Empty when PATH was not set at all, which the destructor restores by unsetting it; a PATH
    // set to an empty string is kept as such.
    std::optional<std::string> antes_;
};

// A stand-in viewer: records its pid, its arguments one a line and its open
// descriptors, then waits (boundedly) for the test to let it go, and ends
// with "fin".
constexpr const char* VisorFalso = R"(#!/bin/sh
d=${0%/*}
{
  echo "pid $$"
  echo "argumentos $#"
  for a in "$@"; do echo "arg $a"; done
  for f in /proc/$$/fd/*; do echo "fd ${f##*/}"; done
} > "$d/registro"
i=0
while [ ! -e "$d/suelta" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done
if [ -e "$d/suelta" ]; then echo soltado >> "$d/registro"; else echo "sin soltar" >> "$d/registro"; fi
echo fin >> "$d/registro"
)";

constexpr auto Ejecutable = fs::perms::owner_all;

bool TerminaEn(const std::string& texto, const std::string& fin) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // `fin`.
    return texto.size() >= fin.size() && texto.compare(texto.size() - fin.size(), fin.size(), fin) == 0;
}

TEST(AbreAyuda, LanzaElVisorConLaDireccionSinEsperarleNiDejarZombi) {
    Temporal t;
    const fs::path visor = t.Ruta() / "bin";
    Escribe(visor / VisorAyuda, VisorFalso, Ejecutable);
    const fs::path programa = t.Ruta() / "mi juego";
    Escribe(programa / FicheroAyuda, "<html></html>");
    // The system folders stay on PATH because the script itself runs `sleep`.
    RutaCambiada ruta(visor.string() + ":/usr/bin:/bin");

    // A descriptor without close-on-exec, such as a lock file, must not
    // reach the viewer.
    const int fd = ::open((t.Ruta() / "cerrojo").c_str(), O_CREAT | O_WRONLY, 0600);
    ASSERT_GE(fd, 0);
    // A copy made by `dup2` does not have close-on-exec set, and the fixed number 57 gives the
    // script's descriptor list something definite to be searched for.
    ASSERT_EQ(::dup2(fd, 57), 57);
    ::close(fd);

    ASSERT_EQ(AbreAyuda(programa, 1220), ResultadoAyuda::Abierta);
    ::close(57);
    // The viewer is still waiting for us here: the call did not wait for it.
    ASSERT_TRUE(Espera([&] { return fs::exists(visor / "registro"); }));
    // Creating this file ends the script's wait. Without it the script gives up after 200 sleeps
    // of 0.05 s and writes "sin soltar", which the checks below refuse.
    Escribe(visor / "suelta", "");
    // "fin" is the last line written, so once it is there the log can be read whole.
    ASSERT_TRUE(Espera([&] { return TerminaEn(Lee(visor / "registro"), "fin\n"); }));

    // The log starts with "pid " and the number, which is why the digits are later taken from
    // offset 4 up to the first line break.
    const std::string registro = Lee(visor / "registro");
    EXPECT_NE(registro.find("argumentos 1\n"), std::string::npos) << registro;
    // The space in "mi juego" must arrive as %20 and the topic as the part after `#`, all in a
    // single argument.
    const std::string direccion = "file://" + t.Ruta().string() + "/mi%20juego/VELDO32.HTML#1220";
    EXPECT_NE(registro.find("arg " + direccion + "\n"), std::string::npos) << registro;
    EXPECT_NE(registro.find("soltado\n"), std::string::npos) << registro;
    EXPECT_EQ(registro.find("sin soltar"), std::string::npos) << registro;
    EXPECT_EQ(registro.find("fd 57\n"), std::string::npos) << registro;

    // Once it has ended it is collected: its /proc entry goes away.
    const std::string pid = registro.substr(4, registro.find('\n') - 4);
    EXPECT_TRUE(Espera([&] { return !fs::exists("/proc/" + pid); })) << "el visor " << pid << " quedó zombi";
}

TEST(AbreAyuda, SinTemaAbreElIndice) {
    Temporal t;
    const fs::path visor = t.Ruta() / "bin";
    Escribe(visor / VisorAyuda, VisorFalso, Ejecutable);
    // Created before the launch, so the script finds it at once and doesn't wait.
    Escribe(visor / "suelta", "");
    Escribe(t.Ruta() / FicheroAyuda, "<html></html>");
    RutaCambiada ruta(visor.string() + ":/usr/bin:/bin");
    ASSERT_EQ(AbreAyuda(t.Ruta(), 0), ResultadoAyuda::Abierta);
    ASSERT_TRUE(Espera([&] { return fs::exists(visor / "registro") && TerminaEn(Lee(visor / "registro"), "fin\n"); }));
    // The line break straight after the file name shows that topic 0 adds no `#` part.
    EXPECT_NE(Lee(visor / "registro").find("arg file://" + t.Ruta().string() + "/VELDO32.HTML\n"), std::string::npos);
}

TEST(AbreAyuda, FaltaElFicheroOElVisor) {
    Temporal t;
    const fs::path vacia = t.Ruta() / "vacia";
    fs::create_directories(vacia);
    const fs::path noEjecutable = t.Ruta() / "noejecutable";
    // Written with the default permissions, so a viewer of the right name exists but can't be
    // executed.
    Escribe(noEjecutable / VisorAyuda, VisorFalso);
    const fs::path conVisor = t.Ruta() / "bin";
    Escribe(conVisor / VisorAyuda, VisorFalso, Ejecutable);
    Escribe(conVisor / "suelta", "");
    const fs::path conAyuda = t.Ruta() / "con";
    Escribe(conAyuda / FicheroAyuda, "x");
    const fs::path sinAyuda = t.Ruta() / "sin";
    fs::create_directories(sinAyuda / FicheroAyuda);  // a folder of that name is no help file

    struct Caso {
        fs::path programa;
        std::string ruta;
        ResultadoAyuda esperado;
    };
    const std::vector<Caso> casos{
        {sinAyuda, conVisor.string(), ResultadoAyuda::SinFichero},
        {sinAyuda, vacia.string(), ResultadoAyuda::SinFichero},  // the file is looked for first
        {conAyuda, vacia.string(), ResultadoAyuda::SinVisor},
        {conAyuda, noEjecutable.string(), ResultadoAyuda::SinVisor},
        {conAyuda, "", ResultadoAyuda::SinVisor},
    };
    for (const Caso& c : casos) {
        // Built anew in each pass, so the earlier PATH is back before the next case begins.
        RutaCambiada ruta(c.ruta);
        EXPECT_EQ(AbreAyuda(c.programa, 1110), c.esperado) << c.programa << " con PATH=" << c.ruta;
    }
    // The one case with a usable viewer has no help file, so the script must not have run.
    EXPECT_FALSE(fs::exists(conVisor / "registro"));
}

TEST(AbreAyuda, ElProgramaVaPrimeroYDespuesLaInstalacion) {
    Temporal t;
    const fs::path bin = t.Ruta() / "usr/bin";
    const fs::path datos = t.Ruta() / "usr/share/parchis";
    fs::create_directories(bin);
    Escribe(datos / FicheroAyuda, "instalada");

    // The list is built once and searched twice: it holds folders, and whether the help file
    // exists is looked up at each search.
    const std::vector<fs::path> carpetas = CarpetasAyuda(bin);
    ASSERT_GE(carpetas.size(), 2u);
    EXPECT_EQ(carpetas[0], bin);
    // The program's own folder comes first but has no help file yet, so the search goes on to the
    // installed copy.
    EXPECT_EQ(BuscaAyuda(carpetas), datos / FicheroAyuda);

    Escribe(bin / FicheroAyuda, "junto al programa");
    EXPECT_EQ(BuscaAyuda(carpetas), bin / FicheroAyuda);
}

TEST(AbreAyuda, DireccionCodificada) {
    struct Caso {
        std::string fichero;
        int tema;
        std::string direccion;
    };
    // Slashes stay as they are, while characters with a meaning in addresses or in a shell are
    // escaped. The í becomes its two UTF-8 bytes, %C3%AD, and "/./x/../" is removed without any of
    // those folders having to exist.
    const std::vector<Caso> casos{
        {"/opt/parchis/VELDO32.HTML", 1110, "file:///opt/parchis/VELDO32.HTML#1110"},
        {"/opt/parchis/VELDO32.HTML", 0, "file:///opt/parchis/VELDO32.HTML"},
        {"/a b/c#d/e%f?g/VELDO32.HTML", 1400, "file:///a%20b/c%23d/e%25f%3Fg/VELDO32.HTML#1400"},
        {"/juegos/Parchís/./x/../VELDO32.HTML", 1230, "file:///juegos/Parch%C3%ADs/VELDO32.HTML#1230"},
        {"/$HOME/`id`;'x'/VELDO32.HTML", 1210, "file:///%24HOME/%60id%60%3B%27x%27/VELDO32.HTML#1210"},
    };
    for (const Caso& c : casos) EXPECT_EQ(DireccionAyuda(c.fichero, c.tema), c.direccion) << c.fichero;

    // A relative name is made absolute.
    EXPECT_EQ(DireccionAyuda("VELDO32.HTML", 0), "file://" + fs::current_path().string() + "/VELDO32.HTML");
}

}  // namespace
}  // namespace parchis
