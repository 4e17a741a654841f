// Keeping the settings at the end: a failed write is told in the message
// dialog, which waits for the player although the end was asked for; no
// writable folder is told once and then nothing is written; the copy for a
// lost display is what gets written.
#include "app/Guardado.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "files/Configuracion.h"
#include "tests/ui/Fixture.h"
#include "ui/Mensajes.h"
#include "ui/Ventana.h"

namespace parchis {
namespace {

namespace fs = std::filesystem;
using prueba::Fixture;

class Carpeta {
public:
    Carpeta() {
        std::string p = (fs::temp_directory_path() / "parchis-app-XXXXXX").string();
        if (!::mkdtemp(p.data())) std::abort();
        ruta_ = p;
    }
    ~Carpeta() {
        std::error_code ec;
        fs::remove_all(ruta_, ec);
    }
    const fs::path& Ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

constexpr Color Fondo = 0x2040A0;

// The screen when a wait first finds no input: whether a dialog stood in
// the middle over the given background; each such wait is answered with
// one key (the queue also runs dry while the key is being handled).
struct Vigia {
    explicit Vigia(Fixture& f) : f_(f) {
        f.Monitor.AlVaciarse = [this] {
            if (Esperas > Vistas) return;
            ++Esperas;
            const int w = f_.Monitor.Ancho(), h = f_.Monitor.Alto();
            Dialogo = f_.Monitor.Punto(w / 2 - AnchoMensaje / 2 + 8, h / 2) == FondoMensaje;
            Debajo = f_.Monitor.Punto(5, 5) == Fondo;
            f_.Monitor.Tecla(' ');
        };
    }
    // Lets the next wait be answered.
    void Rearma() { Vistas = Esperas; }
    int Esperas = 0, Vistas = 0;
    bool Dialogo = false, Debajo = false;

private:
    Fixture& f_;
};

// The failure comes back as the text the program shows last; the file's
// place is left as it was.
TEST(Guardado, UnFalloDaElTextoDelMensaje) {
    Fixture f;
    Carpeta c;
    fs::create_directory(c.Ruta() / FicheroConfiguracion);
    PonValoresPorDefecto(f.Estado);
    const std::optional<std::string> texto = GuardaConfiguracion(f.Estado, {c.Ruta(), true, {}});
    ASSERT_TRUE(texto);
    EXPECT_NE(texto->find("hay una carpeta con ese nombre"), std::string::npos) << *texto;
    EXPECT_TRUE(fs::is_directory(c.Ruta() / FicheroConfiguracion));
}

TEST(Guardado, LoQueSeGrabaNoSeAvisa) {
    Fixture f;
    Carpeta c;
    PonValoresPorDefecto(f.Estado);
    EXPECT_FALSE(GuardaConfiguracion(f.Estado, {c.Ruta(), true, {}}));
    ParGbl copia = f.Estado;
    EXPECT_EQ(Lee(c.Ruta() / FicheroConfiguracion), TextoConfiguracion(copia));
}

// With no folder to write, the player was told at start-up: the end
// writes nothing and has nothing to say.
TEST(Guardado, SinCarpetaEscribibleNadaAlAcabar) {
    Fixture f;
    Carpeta programa, datos;
    PonValoresPorDefecto(f.Estado);
    const EleccionCarpeta ninguna{programa.Ruta(), false, datos.Ruta() / "veldo/"};
    EXPECT_FALSE(GuardaConfiguracion(f.Estado, ninguna));
    EXPECT_TRUE(fs::is_empty(programa.Ruta()));
}

TEST(Guardado, LosTextosDicenQueYDonde) {
    const EleccionCarpeta ninguna{"/opt/juego", false, "/home/ana/.local/share/veldo/"};
    const std::string aviso = TextoSinGuardado(ninguna, "/opt/juego");
    EXPECT_NE(aviso.find("(/opt/juego)"), std::string::npos) << aviso;
    EXPECT_NE(aviso.find("(/home/ana/.local/share/veldo/)"), std::string::npos) << aviso;
    const std::string fallo = TextoFalloGuardado({FalloEscritura::Paso::Sustituye, "/x/VELDO32.INI", EISDIR});
    EXPECT_EQ(fallo.rfind("No se pudo sustituir el fichero /x/VELDO32.INI: hay una carpeta con ese nombre.", 0), 0u)
        << fallo;
}

TEST(Guardado, LasLineasDelMensajeSonLasQueOcupaElTexto) {
    EXPECT_EQ(LineasMensaje("Corto."), 1);
    const std::string largo = TextoSinGuardado({"/p", false, "/home/ana/.local/share/veldo/"}, "/usr/local/games");
    const int n = LineasMensaje(largo);
    EXPECT_GE(n, 3);
    EXPECT_LE(n, 5);  // the dialog stays small for the usual paths
    EXPECT_GT(LineasMensaje(largo + " " + largo), n);
    EXPECT_EQ(LineasMensaje(std::string(5000, 'x')), 10);  // never taller than the screen
}

TEST(Guardado, AlPerderLaPantallaSeEscribeLaCopiaDeLaUltimaEspera) {
    Carpeta c;
    ParGbl e;
    PonValoresPorDefecto(e);
    e.Turno.PartidaEnCurso = true;
    e.Turno.NumJugada = 3;
    e.Historial.Jugadas.assign(50, RegistroJugada{});
    e.Historial.Jugadas[1].Jugador = e.Historial.Jugadas[2].Jugador = 2;
    CopiaConfiguracion guarda(e, {c.Ruta(), true, {}});
    EXPECT_FALSE(guarda.Guarda());  // nothing taken yet: the file stays as read
    EXPECT_FALSE(fs::exists(c.Ruta() / FicheroConfiguracion));
    guarda.Toma();
    const std::string enLaEspera = TextoConfiguracion(e);
    // A move half made.
    e.Turno.NumJugada = 4;
    e.Historial.Jugadas[3].Jugador = 3;
    e.Tablero.PosicionFicha[3][1] = 40;
    ASSERT_TRUE(guarda.Guarda());
    EXPECT_EQ(Lee(c.Ruta() / FicheroConfiguracion), enLaEspera);
}

}  // namespace
}  // namespace parchis
