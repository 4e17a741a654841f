/*
 * Checks which folder the program works in: its own when a probe file can be made there, otherwise
 * veldo under a data folder, which receives the settings and history files it does not have yet.
 * An installed program goes straight to the data folder, and when neither place can be written the
 * choice still names a folder to read from. The tests build each situation in temporary folders,
 * blocking writes by putting a folder where the probe would go. They then compare the returned
 * path, the files left on disk and the mode bits.
 */
#include "files/CarpetaTrabajo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Ayudas.h"

namespace parchis {
namespace {

using prueba::CarpetaTemporal;
using prueba::EscribeBytes;
using prueba::Ficheros;
using prueba::LeeBytes;

namespace fs = std::filesystem;

// A folder where CSCD.WRK cannot be created, even for root: a folder of
// that name stands in the way.
void HazNoEscribible(const fs::path& programa) { fs::create_directory(programa / FicheroSonda); }

TEST(CarpetaTrabajo, ProgramaEscribibleEsLaCarpetaDeTrabajo) {
    CarpetaTemporal programa, datos;
    EscribeBytes(programa / FicheroConfiguracion, "ini");
    EXPECT_EQ(PreparaCarpetaTrabajo(programa.Ruta(), datos.Ruta()), programa.Ruta());
    EXPECT_EQ(Ficheros(programa.Ruta()), std::vector<std::string>{FicheroConfiguracion});  // no probe left
    EXPECT_TRUE(Ficheros(datos.Ruta()).empty());                                          // nothing copied
}

// Copies left from an earlier read-only run do not win over a program folder that can be written
// now.
TEST(CarpetaTrabajo, ProgramaEscribibleAunqueHayaCopiasViejas) {
    CarpetaTemporal programa, datos;
    fs::create_directories(datos / "veldo");
    EscribeBytes(datos / "veldo/VELDO32.INI", "vieja");
    EXPECT_EQ(PreparaCarpetaTrabajo(programa.Ruta(), datos.Ruta()), programa.Ruta());
}

TEST(CarpetaTrabajo, SoloLecturaCopiaUnaVezYConservaLosCambios) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    EscribeBytes(programa / FicheroConfiguracion, "ini del programa");
    EscribeBytes(programa / FicheroHistorico, "his del programa");
    const fs::path datosAnidados = datos / "a/b";  // parents created too

    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), datosAnidados);
    // Path equality goes element by element and a trailing slash adds an empty last element, so a
    // result ending in plain veldo would not match.
    EXPECT_EQ(trabajo, fs::path(datosAnidados.string() + "/veldo/"));
    EXPECT_EQ(LeeBytes(trabajo / FicheroConfiguracion), "ini del programa");
    EXPECT_EQ(LeeBytes(trabajo / FicheroHistorico), "his del programa");
    // Ficheros sorts by name, so .HIS comes before .INI. Comparing the whole list also shows that
    // no probe stays behind.
    EXPECT_EQ(Ficheros(trabajo), (std::vector<std::string>{FicheroHistorico, FicheroConfiguracion}));

    // Changes made to the copies survive the next start.
    EscribeBytes(trabajo / FicheroConfiguracion, "cambiado");
    EscribeBytes(trabajo / FicheroHistorico, "mas partidas");
    EXPECT_EQ(PreparaCarpetaTrabajo(programa.Ruta(), datosAnidados), trabajo);
    EXPECT_EQ(LeeBytes(trabajo / FicheroConfiguracion), "cambiado");
    EXPECT_EQ(LeeBytes(trabajo / FicheroHistorico), "mas partidas");
}

// The working folder is made even when there is nothing to put in it, so later writes have a place
// to go.
TEST(CarpetaTrabajo, SoloLecturaSinFicherosNoCopiaNada) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), datos.Ruta());
    EXPECT_TRUE(fs::is_directory(trabajo));
    EXPECT_TRUE(Ficheros(trabajo).empty());
}

// Copying is decided file by file: the missing .INI is brought over while the .HIS already there
// keeps its own bytes.
TEST(CarpetaTrabajo, UnHistoricoYaCopiadoNoSeSobrescribe) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    EscribeBytes(programa / FicheroConfiguracion, "ini");
    EscribeBytes(programa / FicheroHistorico, "his del programa");
    fs::create_directories(datos / "veldo");
    EscribeBytes(datos / "veldo/VELDO32.HIS", "his propio");
    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), datos.Ruta());
    EXPECT_EQ(LeeBytes(trabajo / FicheroConfiguracion), "ini");
    EXPECT_EQ(LeeBytes(trabajo / FicheroHistorico), "his propio");
}

// No probe can be made in a folder that does not exist, so this ends up in the data folder just as
// a read-only program does.
TEST(CarpetaTrabajo, ProgramaInexistenteNoFalla) {
    CarpetaTemporal datos;
    const fs::path trabajo = PreparaCarpetaTrabajo(datos / "no/existe", datos.Ruta());
    EXPECT_EQ(trabajo, fs::path(datos.Ruta().string() + "/veldo/"));
}

TEST(CarpetaTrabajo, CarpetaWindowsTerminaEnUnaSolaBarra) {
    struct Caso {
        const char* Xdg;
        const char* Home;
        const char* Esperado;
    };
    // An absolute Xdg wins over Home and gains a slash only if it lacks one. Null, empty and
    // relative values all fall back to .local/share under Home.
    const Caso casos[] = {
        {"/datos", "/home/ana", "/datos/"},
        {"/datos/", "/home/ana", "/datos/"},
        {"/", "/home/ana", "/"},
        {nullptr, "/home/ana", "/home/ana/.local/share/"},
        {nullptr, "/home/ana/", "/home/ana/.local/share/"},
        {"", "/home/ana", "/home/ana/.local/share/"},
        {"relativa", "/home/ana", "/home/ana/.local/share/"},
    };
    for (const Caso& c : casos) {
        const fs::path w = CarpetaWindows(c.Xdg, c.Home);
        // The text is compared, because path equality would overlook a doubled slash. A null Xdg
        // is replaced in the message, as a null char pointer must not be streamed.
        EXPECT_EQ(w.string(), c.Esperado) << (c.Xdg ? c.Xdg : "(null)");
        // Joined as plain text, which adds no separator: the base has to bring its own slash, and
        // "/" must not turn into "//veldo".
        const fs::path t = fs::path(w.string() + SubcarpetaTrabajo);
        EXPECT_EQ(t.string().find("//"), std::string::npos) << t;
    }
}

TEST(CarpetaTrabajo, CarpetaDelPrograma) {
    const fs::path p = CarpetaPrograma();
    EXPECT_TRUE(p.is_absolute());
    // Tied to the name of the test binary: renaming that target breaks this check.
    EXPECT_TRUE(fs::exists(p / "pruebas_files"));  // this test's own executable
}

TEST(CarpetaTrabajo, RaizComoCarpetaWindowsSinBarraDoble) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), fs::path(datos.Ruta().string() + "/"));
    // Compared as strings because fs::path treats "a//veldo/" and "a/veldo/" as equal, which would
    // hide a doubled slash.
    EXPECT_EQ(trabajo.string(), datos.Ruta().string() + "/veldo/");
}

// <prefix>/<carpeta> with the help in <prefix>/share/parchis when `ayuda`.
fs::path Instalacion(const fs::path& prefijo, const std::string& carpeta, bool ayuda) {
    fs::create_directories(prefijo / carpeta);
    if (ayuda) {
        fs::create_directories(prefijo / "share/parchis");
        EscribeBytes(prefijo / "share/parchis/VELDO32.HTML", "<html/>");
    }
    return prefijo / carpeta;
}

TEST(CarpetaTrabajo, InstaladoUsaSiempreLaCarpetaDeDatos) {
    for (const char* carpeta : {"games", "bin"}) {
        CarpetaTemporal prefijo, datos;
        const fs::path programa = Instalacion(prefijo.Ruta(), carpeta, true);
        ASSERT_TRUE(EsInstalacion(programa)) << carpeta;
        // With a trailing slash filename() is empty and parent_path() only drops the slash, so the
        // folder name has to be found some other way.
        EXPECT_TRUE(EsInstalacion(fs::path(programa.string() + "/"))) << carpeta;
        // Writable (as for root), and still never written: not even the probe.
        const EleccionCarpeta r = EligeCarpetaTrabajo(programa, datos.Ruta());
        EXPECT_EQ(r.Carpeta, fs::path(datos.Ruta().string() + "/veldo/")) << carpeta;
        // Escribible speaks of the folder chosen, here the data folder, not of the program's.
        EXPECT_TRUE(r.Escribible) << carpeta;
        EXPECT_TRUE(Ficheros(programa).empty()) << carpeta;
        EXPECT_TRUE(fs::is_directory(r.Carpeta)) << carpeta;
    }
}

TEST(CarpetaTrabajo, SoloUnaInstalacionCompletaCuentaComoInstalada) {
    struct Caso {
        const char* Carpeta;
        bool Ayuda;
    };
    // A build folder, a copied folder, a bin without the help beside it.
    for (const Caso& c : {Caso{"app", true}, Caso{"juegos", true}, Caso{"bin", false}, Caso{"games", false}}) {
        CarpetaTemporal prefijo, datos;
        const fs::path programa = Instalacion(prefijo.Ruta(), c.Carpeta, c.Ayuda);
        EXPECT_FALSE(EsInstalacion(programa)) << c.Carpeta << " " << c.Ayuda;
        EXPECT_EQ(PreparaCarpetaTrabajo(programa, datos.Ruta()), programa) << c.Carpeta << " " << c.Ayuda;
    }
}

TEST(CarpetaTrabajo, SinCarpetaEscribibleSeLeeLaDelPrograma) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    EscribeBytes(programa / FicheroConfiguracion, "ini del programa");
    // A file where the data folder should be: nothing can be made under it.
    EscribeBytes(datos / "no-carpeta", "");
    const EleccionCarpeta r = EligeCarpetaTrabajo(programa.Ruta(), datos / "no-carpeta");
    EXPECT_FALSE(r.Escribible);
    EXPECT_EQ(r.Carpeta, programa.Ruta());
    // Datos still names the place where the copies would have gone, although Carpeta fell back to
    // the program's folder.
    EXPECT_EQ(r.Datos, fs::path((datos / "no-carpeta").string() + "/veldo/"));
    // The blocking folder must survive. fs::remove also deletes empty folders, so cleaning up
    // after a probe that was never made would take it away.
    EXPECT_EQ(Ficheros(programa.Ruta()), (std::vector<std::string>{FicheroSonda, FicheroConfiguracion}));
}

TEST(CarpetaTrabajo, SinCarpetaEscribibleUnaCopiaYaHechaSigueMandando) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    EscribeBytes(programa / FicheroConfiguracion, "ini del programa");
    fs::create_directories(datos / "veldo");
    EscribeBytes(datos / "veldo/VELDO32.INI", "ini propio");
    // Blocks the data folder as well, so neither place can be written, but the copy in it can
    // still be read and is preferred to the program's.
    HazNoEscribible(datos / "veldo");
    const EleccionCarpeta r = EligeCarpetaTrabajo(programa.Ruta(), datos.Ruta());
    EXPECT_FALSE(r.Escribible);
    EXPECT_EQ(r.Carpeta, fs::path(datos.Ruta().string() + "/veldo/"));
    EXPECT_EQ(LeeBytes(r.Carpeta / FicheroConfiguracion), "ini propio");
}

TEST(CarpetaTrabajo, LaCarpetaDeDatosEscribibleEsEscribible) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    const EleccionCarpeta r = EligeCarpetaTrabajo(programa.Ruta(), datos.Ruta());
    EXPECT_TRUE(r.Escribible);
    EXPECT_EQ(r.Carpeta, r.Datos);
    EXPECT_TRUE(Ficheros(r.Carpeta).empty());  // the probe is gone
}

// The mode bits of a folder.
unsigned Modo(const fs::path& p) {
    struct stat s{};
    // A missing folder gives 0, which matches none of the modes expected below, so the check fails
    // instead of passing by accident.
    if (::stat(p.c_str(), &s) != 0) return 0;
    // Keeps the setuid, setgid and sticky bits along with the permissions, so a stray special bit
    // also breaks the equality.
    return s.st_mode & 07777;
}

TEST(CarpetaTrabajo, LasCarpetasDeDatosQueSeHacenSonSoloDelDueno) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    fs::create_directory(datos / "casa");
    // Set explicitly because the umask trims what create_directory gives. 0755 differs from the
    // 0700 of new folders, so a change to this one would show.
    fs::permissions(datos / "casa", fs::perms(0755));
    // Even a umask that lets everything through gives 0700.
    const mode_t antes = ::umask(0);
    const fs::path trabajo = PreparaCarpetaTrabajo(programa.Ruta(), datos / "casa/.local/share");
    ::umask(antes);
    // Checked only once the umask is back: it belongs to the whole process, and a failed ASSERT
    // leaves the test at once.
    ASSERT_EQ(trabajo, fs::path((datos / "casa/.local/share").string() + "/veldo/"));
    for (const char* creada : {"casa/.local", "casa/.local/share", "casa/.local/share/veldo"})
        EXPECT_EQ(Modo(datos / creada), 0700u) << creada;
    EXPECT_EQ(Modo(datos / "casa"), 0755u);  // there before: left as it was
}

TEST(CarpetaTrabajo, UnaCarpetaDeDatosQueYaEstaNoCambia) {
    CarpetaTemporal programa, datos;
    HazNoEscribible(programa.Ruta());
    fs::create_directories(datos / "share/veldo");
    fs::permissions(datos / "share", fs::perms(0750));
    // Looser than the 0700 given to new folders, so any tightening of an existing one would be
    // seen.
    fs::permissions(datos / "share/veldo", fs::perms(0775));
    const EleccionCarpeta r = EligeCarpetaTrabajo(programa.Ruta(), datos / "share");
    EXPECT_TRUE(r.Escribible);
    EXPECT_EQ(Modo(datos / "share"), 0750u);
    EXPECT_EQ(Modo(datos / "share/veldo"), 0775u);
}

}  // namespace
}  // namespace parchis
