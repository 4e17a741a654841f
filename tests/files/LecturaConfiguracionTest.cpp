/*
 * Checks the reading of the settings file, from files that are missing or cannot be opened down to
 * single bad fields. LeeConfiguracion or LeeConfiguracionDeTexto reads into the state, and
 * CargaConfiguracion then reports through the game's interface and returns the error code, 0 when
 * all went well. InterfazGrabada keeps the messages and list lines for the tests to inspect. Most
 * cases swap one line of the default file with ConLinea and pass the text to Lectura, whose Error,
 * Ui and Estado hold the outcome.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "Ayudas.h"
#include "Textos.h"
#include "files/CarpetaTrabajo.h"
#include "files/CargaConfiguracion.h"
#include "files/Configuracion.h"

namespace parchis {
namespace {

using namespace prueba;

TEST(LecturaConfiguracion, FicheroAusenteAvisaUnaVezYLoCreaPorDefecto) {
    CarpetaTemporal c;
    ParGbl e;
    // A value other than the default, so that the comparison with Ajustes{} below proves the
    // settings were reset and not just left alone.
    e.Config.VelocidadJuego = 7;
    InterfazGrabada ui;
    Aleatorio azar(1);
    Juego j{e, ui, azar};
    // 53 is returned even though the file gets created: the caller still learns that it was
    // missing.
    EXPECT_EQ(CargaConfiguracion(j, LeeConfiguracion(c / FicheroConfiguracion, j.Estado)), 53);
    ASSERT_EQ(ui.Mensajes.size(), 1u);
    EXPECT_EQ(ui.Mensajes[0].Titulo, "Error en la carga de datos iniciales");
    EXPECT_EQ(ui.Mensajes[0].Texto,
              "No se encuentra el fichero de inicialización VELDO32.INI. Se ha procedido a crearlo automáticamente "
              "con los valores establecidos por defecto.");
    EXPECT_EQ(ui.Mensajes[0].Lineas, 3);
    EXPECT_EQ(ui.Mensajes[0].Botones, 1);
    EXPECT_EQ(e.Config, Ajustes{});
    EXPECT_FALSE(e.Turno.PartidaEnCurso);
    EXPECT_EQ(LeeBytes(c / FicheroConfiguracion), FicheroPorDefecto());
}

TEST(LecturaConfiguracion, QuienSoloLeeNoCreaElFicheroAusente) {
    CarpetaTemporal c;
    ParGbl e;
    InterfazGrabada ui;
    Aleatorio azar(1);
    Juego j{e, ui, azar};
    // SeDeja changes only what happens on disk; the error code and the default settings are the
    // same as when the file is created.
    EXPECT_EQ(CargaConfiguracion(j, LeeConfiguracion(c / FicheroConfiguracion, j.Estado, FicheroQueFalta::SeDeja)), 53);
    EXPECT_EQ(e.Config, Ajustes{});
    EXPECT_FALSE(std::filesystem::exists(c / FicheroConfiguracion));
}

TEST(LecturaConfiguracion, CarpetaAusenteEsElError76) {
    CarpetaTemporal c;
    ParGbl e;
    InterfazGrabada ui;
    Aleatorio azar(1);
    Juego j{e, ui, azar};
    // A missing folder has its own code, apart from the 53 of a missing file, and here nothing is
    // created.
    EXPECT_EQ(CargaConfiguracion(j, LeeConfiguracion(c / "falta" / FicheroConfiguracion, j.Estado)), 76);
    ASSERT_EQ(ui.Mensajes.size(), 1u);
    EXPECT_EQ(ui.Mensajes[0].Texto, "CID ERROR 76: No existe el fichero de inicialización VELDO32.INI");
    EXPECT_EQ(e.Config, Ajustes{});
    EXPECT_FALSE(std::filesystem::exists(c / "falta"));
}

TEST(LecturaConfiguracion, UnFicheroQueNoSePuedeAbrirNoSeSustituye) {
    // Permission bits do not stop root, so the open would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root opens every file";
    CarpetaTemporal c;
    const auto ini = c / FicheroConfiguracion;
    // The content need not be valid settings; it only has to be recognisable afterwards.
    EscribeBytes(ini, "partida guardada");
    std::filesystem::permissions(ini, std::filesystem::perms::none);
    ParGbl e;
    InterfazGrabada ui;
    Aleatorio azar(1);
    Juego j{e, ui, azar};
    // The file exists, so this must not be handled like a missing one: writing the defaults here
    // would destroy a saved game.
    EXPECT_EQ(CargaConfiguracion(j, LeeConfiguracion(ini, j.Estado)), 70);
    ASSERT_EQ(ui.Mensajes.size(), 1u);
    EXPECT_EQ(ui.Mensajes[0].Texto, "CID ERROR 70");
    EXPECT_EQ(e.Config, Ajustes{});
    // Reading has to be allowed again before the test itself can look at the bytes.
    std::filesystem::permissions(ini, std::filesystem::perms::owner_read);
    EXPECT_EQ(LeeBytes(ini), "partida guardada");
}

TEST(LecturaConfiguracion, UnEnlaceQueNoSeAbreNoSeSustituye) {
    CarpetaTemporal c;
    const auto ini = c / FicheroConfiguracion;
    // The relative target is resolved in the link's own folder, so following it never reaches a
    // file and the open fails, even for root.
    std::filesystem::create_symlink(FicheroConfiguracion, ini);  // points at itself
    ParGbl e;
    InterfazGrabada ui;
    Aleatorio azar(1);
    Juego j{e, ui, azar};
    EXPECT_EQ(CargaConfiguracion(j, LeeConfiguracion(ini, j.Estado)), 75);
    ASSERT_EQ(ui.Mensajes.size(), 1u);
    EXPECT_EQ(ui.Mensajes[0].Texto, "CID ERROR 75");
    EXPECT_EQ(e.Config, Ajustes{});
    // is_symlink looks at the link itself without following it, so this shows that no regular file
    // took its place.
    EXPECT_TRUE(std::filesystem::is_symlink(ini));
}

TEST(LecturaConfiguracion, UnaCarpetaEnLugarDelFichero) {
    CarpetaTemporal c;
    std::filesystem::create_directory(c / FicheroConfiguracion);
    ParGbl e;
    InterfazGrabada ui;
    Aleatorio azar(1);
    Juego j{e, ui, azar};
    EXPECT_EQ(CargaConfiguracion(j, LeeConfiguracion(c / FicheroConfiguracion, j.Estado)), 75);
    ASSERT_EQ(ui.Mensajes.size(), 1u);
    EXPECT_EQ(ui.Mensajes[0].Texto, "CID ERROR 75");
    EXPECT_EQ(e.Config, Ajustes{});
    EXPECT_TRUE(std::filesystem::is_directory(c / FicheroConfiguracion));
    // Besides the folder being kept, no new file may appear next to it.
    EXPECT_EQ(Ficheros(c.Ruta()), std::vector<std::string>{FicheroConfiguracion});
}

TEST(LecturaConfiguracion, FicheroPorDefectoSinAvisos) {
    Lectura l(FicheroPorDefecto());
    EXPECT_EQ(l.Error, 0);
    EXPECT_TRUE(l.Ui.Mensajes.empty());
    EXPECT_EQ(l.Estado.Config, Ajustes{});
    EXPECT_FALSE(l.Estado.Turno.PartidaEnCurso);
    EXPECT_EQ(l.Estado.Turno.NumJugada, 0);
    EXPECT_EQ(l.Estado.Turno.JugadorActual, 0);
    // Even without a game, loading puts the opening line in the move list.
    EXPECT_EQ(l.Ui.Lineas, std::vector<std::string>{"Inicio de partida"});
}

TEST(LecturaConfiguracion, ValoresDeJugadoresYAjustes) {
    std::string t = FicheroPorDefecto();
    // The first field is the number of waiting pieces. After the quoted name come level, kind and
    // state.
    t = ConLinea(t, 2, "4,0,0,0,0,0,\"Luis\",73,2,2");
    // In order: game flag, NumJugada, JugadorActual, RepiteTurno, Seises, pause, tutor, direction,
    // sound, button information, the four rules and the speed. Nearly all differ from the
    // defaults, so two swapped fields have little chance of passing.
    t = ConLinea(t, 6, "0,0,3,#FALSE#,1,2,2,1,2,2,1,2,2,2,99");
    Lectura l(t);
    EXPECT_EQ(l.Error, 0);
    const Ajustes& a = l.Estado.Config;
    EXPECT_EQ(l.Estado.Tablero.FichasEnEspera[2], 4);
    EXPECT_EQ(a.NombreJugador[2], "Luis");
    EXPECT_EQ(a.NivelJugador[2], 73);
    EXPECT_EQ(a.TipoJugador[2], 2);
    EXPECT_EQ(a.EstadoJugador[2], 2);
    EXPECT_EQ(l.Estado.Turno.JugadorActual, 3);
    EXPECT_FALSE(l.Estado.Turno.RepiteTurno);
    EXPECT_EQ(l.Estado.Turno.Seises, 1);
    EXPECT_EQ(a.PausaEntreJugadas, 2);
    EXPECT_EQ(a.TutorJuego, 2);
    EXPECT_EQ(a.SentidoJuego, 1);
    EXPECT_EQ(a.Sonido, 2);
    EXPECT_EQ(a.InformacionBotones, 2);
    EXPECT_EQ(a.NormaSeisFuera, 1);
    EXPECT_EQ(a.NormaSalida, 2);
    EXPECT_EQ(a.NormaCincoConCuatro, 2);
    EXPECT_EQ(a.NormaCincoObligatorio, 2);
    EXPECT_EQ(a.VelocidadJuego, 99);
    // Neither this nor PasoTurno is a field of the file; both are worked out from the settings
    // while loading, so they must be set again after each read.
    EXPECT_EQ(l.Estado.Turno.CuentaSeisFuera, 7);  // derived values follow
    EXPECT_EQ(l.Estado.Turno.PasoTurno, -1);
}

TEST(LecturaConfiguracion, CorreccionesDeRango) {
    struct Caso {
        size_t Linea;
        std::string Texto;
        // A pointer to member lets each row name the one setting it checks, so a single loop
        // serves them all.
        int Ajustes::*Campo;
        int Esperado;
    };
    const std::string estado = "0,0,0,#TRUE#,0,";
    // The speed may run from 0 to 100, both included; 150 and -1 fall back to 50. The other
    // settings accept 1 or 2, and anything else falls back to that setting's default: 2 for
    // SentidoJuego and NormaSeisFuera, 1 for the rest. A #TRUE# in a numeric field is not a read
    // error, it is merely out of range.
    const Caso casos[] = {
        {6, estado + "1,1,2,1,1,2,1,1,1,150", &Ajustes::VelocidadJuego, 50},
        {6, estado + "1,1,2,1,1,2,1,1,1,-1", &Ajustes::VelocidadJuego, 50},
        {6, estado + "1,1,2,1,1,2,1,1,1,100", &Ajustes::VelocidadJuego, 100},
        {6, estado + "1,1,2,1,1,2,1,1,1,0", &Ajustes::VelocidadJuego, 0},
        {6, estado + "1,1,0,1,1,2,1,1,1,50", &Ajustes::SentidoJuego, 2},
        {6, estado + "1,1,2,1,1,3,1,1,1,50", &Ajustes::NormaSeisFuera, 2},
        {6, estado + "0,1,2,1,1,2,1,1,1,50", &Ajustes::PausaEntreJugadas, 1},
        {6, estado + "1,-1,2,1,1,2,1,1,1,50", &Ajustes::TutorJuego, 1},
        {6, estado + "1,1,2,9,1,2,1,1,1,50", &Ajustes::Sonido, 1},
        {6, estado + "1,1,2,1,#TRUE#,2,1,1,1,50", &Ajustes::InformacionBotones, 1},
        {6, estado + "1,1,2,1,1,2,7,1,1,50", &Ajustes::NormaSalida, 1},
        {6, estado + "1,1,2,1,1,2,1,3,1,50", &Ajustes::NormaCincoConCuatro, 1},
        {6, estado + "1,1,2,1,1,2,1,1,0,50", &Ajustes::NormaCincoObligatorio, 1},
    };
    for (const Caso& c : casos) {
        Lectura l(ConLinea(FicheroPorDefecto(), c.Linea, c.Texto));
        EXPECT_EQ(l.Estado.Config.*c.Campo, c.Esperado) << c.Texto;
        // An out-of-range value is corrected silently; messages are kept for lines that cannot be
        // read.
        EXPECT_TRUE(l.Ui.Mensajes.empty()) << c.Texto;
    }
}

TEST(LecturaConfiguracion, CorreccionesDeJugador) {
    struct Caso {
        std::string Linea;
        int Nivel, Tipo, Estado;
    };
    // Each field is corrected on its own. In the row with 0,4,0 the level 0 is valid and stays,
    // while kind 4 and state 0 both become 1. Levels outside 0 to 100 become 50, kinds outside 1
    // to 3 become 1, and states other than 1 and 2 become 1.
    const Caso casos[] = {
        {"0,0,0,0,0,0,\"A\",101,1,1", 50, 1, 1},  {"0,0,0,0,0,0,\"A\",-1,1,1", 50, 1, 1},
        {"0,0,0,0,0,0,\"A\",100,2,2", 100, 2, 2}, {"0,0,0,0,0,0,\"A\",0,4,0", 0, 1, 1},
        {"0,0,0,0,0,0,\"A\",7,0,3", 7, 1, 1},    {"0,0,0,0,0,0,\"A\",30,3,1", 30, 3, 1},
        {"0,0,0,0,0,0,\"A\",30,-3,1", 30, 1, 1},
    };
    for (const Caso& c : casos) {
        Lectura l(ConLinea(FicheroPorDefecto(), 3, c.Linea));
        EXPECT_EQ(l.Estado.Config.NivelJugador[3], c.Nivel) << c.Linea;
        EXPECT_EQ(l.Estado.Config.TipoJugador[3], c.Tipo) << c.Linea;
        EXPECT_EQ(l.Estado.Config.EstadoJugador[3], c.Estado) << c.Linea;
    }
}

// A Maestro (TipoJugador 3) is kept, and the file is written back as it was read.
TEST(LecturaConfiguracion, MaestroSeLeeYSeVuelveAGrabarIgual) {
    std::string texto = FicheroPorDefecto();
    texto = ConLinea(texto, 2, "0,0,0,0,0,0,\"Azul\",100,3,1");
    texto = ConLinea(texto, 4, "0,0,0,0,0,0,\"Verde\",0,3,2");
    Lectura l(texto);
    EXPECT_EQ(l.Error, 0);
    EXPECT_TRUE(l.Ui.Mensajes.empty());
    // Players are numbered from 1, so entry 0 is unused and stays 0.
    EXPECT_EQ(l.Estado.Config.TipoJugador, (std::array<int, 5>{0, Computadora, Maestro, Computadora, Maestro}));
    EXPECT_EQ(l.Estado.Config.NivelJugador[2], 100);
    EXPECT_EQ(l.Estado.Config.EstadoJugador[4], Inactivo);
    // An exact match also shows that reading corrected nothing in these lines.
    EXPECT_EQ(TextoConfiguracion(l.Estado), texto);
}

TEST(LecturaConfiguracion, NormalizacionDeNombres) {
    struct Caso {
        const char* Guardado;
        const char* Leido;
    };
    // Outer spaces go, the text is cut to nine characters, and everything after the first
    // character is put in lower case. The first is kept as stored, so jUAN becomes juan and not
    // Juan. The accented cases are Windows-1252 bytes in the file and UTF-8 in memory. Carriage
    // returns are dropped, and spaces that follow one at the start are still trimmed.
    const Caso casos[] = {
        {"  PEPE", "Pepe"},       {"jUAN", "juan"},          {"ABCDEFGHIJK", "Abcdefghi"}, {"X", "X"},
        {"x", "x"},               {"", ""},                  {"   ", ""},                  {"\xC1NGEL", "Ángel"},
        {"MU\xD1OZ", "Muñoz"},    {"AB CD", "Ab cd"},        {"Pepe, el", "Pepe, el"},    {"9NUEVE", "9nueve"},
        {"\r  LUIS", "Luis"},     {"A\rB", "Ab"},

    };
    for (const Caso& c : casos) {
        Lectura l(ConLinea(FicheroPorDefecto(), 1, std::string("0,0,0,0,0,0,\"") + c.Guardado + "\",50,1,1"));
        EXPECT_EQ(l.Estado.Config.NombreJugador[1], c.Leido) << c.Guardado;
        EXPECT_EQ(l.Estado.Config.NivelJugador[1], 50) << c.Guardado;  // a comma inside quotes is text
    }
}

TEST(LecturaConfiguracion, NombreSinComillasConUnaComillaDentro) {
    // Without an opening quote the field runs to the next comma; the quote inside it is removed
    // and does not start a quoted text that would swallow the level.
    Lectura l(ConLinea(FicheroPorDefecto(), 1, "0,0,0,0,0,0,PE\"PE,50,1,1"));
    EXPECT_EQ(l.Estado.Config.NombreJugador[1], "Pepe");
    EXPECT_EQ(l.Estado.Config.NivelJugador[1], 50);
}

TEST(LecturaConfiguracion, CuentaNegativaEsUno) {
    Lectura l(ConLinea(FicheroPorDefecto(), 6, "0,-5,0,#TRUE#,0,1,1,2,1,1,2,1,1,1,50"));
    EXPECT_EQ(l.Estado.Turno.NumJugada, 1);
    // A negative count must not shrink the move history either.
    EXPECT_GE(l.Estado.Historial.Jugadas.size(), 42u);
}

TEST(LecturaConfiguracion, ValoresDelTablero) {
    std::string tablero = TableroVacio();
    // The board is one text with six characters per square, two for each of its three slots.
    // Square s, slot n starts at 6 * (s - 1) + 2 * (n - 1), so square 5, slot 1 is at 24 and
    // square 100, slot 3 is at 598, the last two characters of 600.
    tablero.replace(6 * (5 - 1), 2, "41");                 // square 5, slot 1
    tablero.replace(6 * (5 - 1) + 2, 2, " 0");             // square 5, slot 2
    tablero.replace(6 * (100 - 1) + 2 * (3 - 1), 2, "23");  // square 100, slot 3
    Lectura l(ConLinea(FicheroPorDefecto(), 5, "\"" + tablero + "\""));
    EXPECT_EQ(l.Estado.Tablero.Casilla[5][1], 41);
    EXPECT_EQ(l.Estado.Tablero.Casilla[5][2], 0);
    EXPECT_EQ(l.Estado.Tablero.Casilla[100][3], 23);
    EXPECT_EQ(l.Estado.Tablero.Casilla[1][1], 0);
}

TEST(LecturaConfiguracion, ErroresDeLectura) {
    struct Caso {
        std::string Texto;
        int Error;
        std::vector<std::string> Avisos;
    };
    const std::string d = FicheroPorDefecto();
    const auto lineas = Lineas(d);
    // A line that ends too soon gives 62, and a field that is not a number, or is empty, gives 13.
    // Each failing line brings its own message and reading goes on with the next, which is why an
    // empty file gives six. The 16-bit range ends at 32767, so 32768 returns 6 with no message,
    // while -32768 still fits and gives 0.
    const Caso casos[] = {
        // A file cut after line 3: lines 4, 5 and 6 each fail.
        {Une({lineas[0], lineas[1], lineas[2]}), 62, {"CID ERROR 62", "CID ERROR 62", "CID ERROR 62"}},
        {"", 62, std::vector<std::string>(6, "CID ERROR 62")},
        {ConLinea(d, 1, "0,0,x,0,0,0,\"A\",50,1,1"), 13, {"CID ERROR 13"}},
        {ConLinea(d, 6, "0,0,0,#TRUE#,0,1,1,2,1,1,2,1,1,1,"), 13, {"CID ERROR 13"}},
        {ConLinea(d, 1, "0,0,0,0,0,0,\"A\",50"), 62, {"CID ERROR 62"}},
        // A number too large for 16 bits is passed over without a message.
        {ConLinea(d, 6, "0,0,0,#TRUE#,0,1,1,2,1,1,2,1,1,1,99999"), 6, {}},
        {ConLinea(d, 1, "0,0,0,0,0,0,\"A\",32768,1,1"), 6, {}},
        {ConLinea(d, 1, "0,0,0,0,0,0,\"A\",-32768,1,1"), 0, {}},
    };
    for (const Caso& c : casos) {
        Lectura l(c.Texto);
        EXPECT_EQ(l.Error, c.Error) << c.Texto;
        std::vector<std::string> textos;
        for (const MensajeVisto& a : l.Ui.Mensajes) {
            textos.push_back(a.Texto);
            EXPECT_EQ(a.Titulo, TituloErrorCarga);
            EXPECT_EQ(a.Lineas, 3);
            EXPECT_EQ(a.Botones, 1);
        }
        EXPECT_EQ(textos, c.Avisos) << c.Texto;
    }
}

TEST(LecturaConfiguracion, UnaLecturaFallidaDejaLosValoresRestantes) {
    // Level and kind come before the bad field and are read; the state stays.
    Lectura l(ConLinea(FicheroPorDefecto(), 2, "1,2,0,0,0,0,\"Ana\",60,zz,2"));
    EXPECT_EQ(l.Error, 13);
    EXPECT_EQ(l.Estado.Config.NombreJugador[2], "Ana");
    EXPECT_EQ(l.Estado.Config.NivelJugador[2], 60);
    // The zz stands where the kind is read, so the kind keeps its default 1. The rest of the line
    // is given up: the 2 after it does not reach EstadoJugador, which keeps 1 as well.
    EXPECT_EQ(l.Estado.Config.TipoJugador[2], 1);
    EXPECT_EQ(l.Estado.Config.EstadoJugador[2], 1);
    // ... and the next line is read normally.
    EXPECT_EQ(l.Estado.Config.NombreJugador[3], "Rojo");
}

TEST(LecturaConfiguracion, TextosDeError) {
    EXPECT_EQ(TextoErrorCarga(68), "CID ERROR 68: Unidad 0: no preparada");
    // The number takes two columns when a description follows, hence the space before the colon.
    // Codes without a description show the bare number.
    EXPECT_EQ(TextoErrorCarga(7), "CID ERROR 7 : Insuficiente memoria");
    EXPECT_EQ(TextoErrorCarga(62), "CID ERROR 62");
    EXPECT_EQ(TextoErrorCarga(75), "CID ERROR 75");
}

TEST(LecturaConfiguracion, LineasConFinSoloLfYUltimaSinFin) {
    std::string t = FicheroPorDefecto();
    std::string lf;
    for (char c : t)
        if (c != '\r') lf += c;
    // Removes the last line feed, so the sixth line ends with the text itself. That must not count
    // as a line cut short.
    lf.pop_back();
    Lectura l(lf);
    EXPECT_EQ(l.Error, 0);
    EXPECT_EQ(l.Estado.Config.VelocidadJuego, 50);
}

}  // namespace
}  // namespace parchis
