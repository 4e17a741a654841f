/*
 * Checks how the settings file is written, both as text in memory and on disk. Most tests start
 * from a ParGbl with the default values, change a little and compare the exact bytes that come
 * out; the name test also loads the text again to follow a name through the round trip. The disk
 * tests work in a temporary folder, where a save must either replace the old file completely or
 * leave it as it was.
 */
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "Textos.h"
#include "files/CarpetaTrabajo.h"
#include "files/CargaConfiguracion.h"
#include "files/Configuracion.h"

namespace parchis {
namespace {

using namespace prueba;

TEST(EscrituraConfiguracion, FicheroPorDefectoByteAByte) {
    ParGbl e;
    PonValoresPorDefecto(e);
    EXPECT_EQ(TextoConfiguracion(e), FicheroPorDefecto());
    EXPECT_FALSE(e.Turno.RepiteTurno) << "the file stores the turn as repeated; the state stays as it was";
}

TEST(EscrituraConfiguracion, LineaDeJugadaDelEjemplo) {
    RegistroJugada r;
    r.Jugador = 1;
    r.JugadorTurno = 0;
    r.Dado = 6;
    r.Cuenta = 6;
    r.Ficha = 1;
    r.Desde = 5;
    r.Hasta = 11;
    r.Seises = 1;
    r.Manual = false;
    r.Captura = 0;
    r.Reanudable = true;
    const std::string linea = LineaRegistro(r);
    // The columns are fixed and have no separators: one character each for Jugador, JugadorTurno
    // and Dado, two for Cuenta, one for Ficha, three each for Desde and Hasta, then one each for
    // Seises, Manual, Captura and Reanudable, 16 in all. Short numbers are padded on the left, so
    // Desde 5 becomes two spaces and a 5.
    EXPECT_EQ(linea, std::string({'1', '0', '6', ' ', '6', '1', ' ', ' ', '5', ' ', '1', '1', '1', '0', '0', '1'}));
    EXPECT_EQ(RegistroDeLinea(linea), r);
}

TEST(EscrituraConfiguracion, LineasDeJugadaIdaYVuelta) {
    // Cuenta 20 and Desde 100 fill their columns, and the last record is nearly all zeros; a
    // column one character off would break the round trip.
    const RegistroJugada casos[] = {
        {4, 2, 0, 0, 3, 100, 0, 2, false, 2, false},
        {2, 0, 5, 20, 4, 77, 84, 0, false, 0, false},
        {3, 1, 0, 0, 2, 39, 60, 0, true, 0, true},
        {1, 0, 0, 0, 0, 0, 0, 0, false, 0, true},
    };
    for (const RegistroJugada& r : casos) {
        const std::string l = LineaRegistro(r);
        EXPECT_EQ(l.size(), 16u) << l;
        EXPECT_EQ(RegistroDeLinea(l), r) << l;
    }
}

TEST(EscrituraConfiguracion, SinJugadasCompletadasNoQuedaPartidaAplazada) {
    ParGbl e;
    PonValoresPorDefecto(e);
    e.Turno.PartidaEnCurso = true;
    e.Turno.NumJugada = 1;  // the first move is being made
    e.Turno.JugadorActual = 2;
    const auto lineas = Lineas(TextoConfiguracion(e));
    EXPECT_TRUE(e.Turno.PartidaEnCurso) << "the writer leaves the state as it is";
    ASSERT_EQ(lineas.size(), 6u);
    // The line starts with the game flag, NumJugada and JugadorActual. The flag goes out as 0
    // although PartidaEnCurso is true in memory.
    EXPECT_EQ(lineas[5].substr(0, 6), "0,1,2,") << "no game stored";
}

TEST(EscrituraConfiguracion, NombresConComillasOCaracteresAjenos) {
    struct Caso {
        const char* EnMemoria;
        const char* EnFichero;  // Windows-1252 bytes between the quotes
        const char* Releido;
    };
    const Caso casos[] = {
        {"Pe\"pe", "Pepe", "Pepe"},
        {"\"\"", "", ""},
        {"Ñu", "\xD1u", "Ñu"},
        {"a\u0394b", "a?b", "a?b"},  // only if one got through the settings window
        {"x\r\ny", "xy", "xy"},
    };
    for (const Caso& c : casos) {
        ParGbl e;
        PonValoresPorDefecto(e);
        e.Config.NombreJugador[4] = c.EnMemoria;
        const std::string t = TextoConfiguracion(e);
        // Index 3 is the line of player 4, since the first four lines hold one player each.
        EXPECT_EQ(Lineas(t)[3], std::string("0,0,0,0,0,0,\"") + c.EnFichero + "\",50,1,1") << c.EnMemoria;
        ParGbl l;
        InterfazGrabada ui;
        Aleatorio azar(1);
        Juego j{l, ui, azar};
        EXPECT_EQ(CargaConfiguracion(j, LeeConfiguracionDeTexto(t, j.Estado)), 0);
        EXPECT_EQ(l.Config.NombreJugador[4], c.Releido) << c.EnMemoria;
    }
}

TEST(EscrituraConfiguracion, GrabaReemplazaElFichero) {
    CarpetaTemporal c;
    const auto ini = c / FicheroConfiguracion;
    EscribeBytes(ini, "viejo");
    ParGbl e;
    PonValoresPorDefecto(e);
    ASSERT_TRUE(GrabaConfiguracion(e, ini));
    EXPECT_EQ(LeeBytes(ini), FicheroPorDefecto());
    EXPECT_EQ(Ficheros(c.Ruta()), std::vector<std::string>{FicheroConfiguracion});
}

TEST(EscrituraConfiguracion, UnaEscrituraQueFallaNuncaPierdeElFicheroAnterior) {
    CarpetaTemporal c;
    const auto ini = c / FicheroConfiguracion;
    // Twelve records make the old file differ from the new one, so a partly replaced file cannot
    // pass for the old.
    ParGbl anterior = PartidaTrasRegistros(12);
    ASSERT_TRUE(GrabaConfiguracion(anterior, ini));
    const std::string previo = LeeBytes(ini);

    ParGbl nuevo;
    PonValoresPorDefecto(nuevo);
    nuevo.Config.NombreJugador[1] = "Otro";
    ParGbl copia = nuevo;
    const size_t total = TextoConfiguracion(copia).size();
    // n is the number of bytes after which the write fails, so 0 to total - 1 covers each cut that
    // leaves the text incomplete.
    for (size_t n = 0; n < total; ++n) {
        for (bool abandona : {false, true}) {
            const FalloSimulado fallo{n, abandona};
            ParGbl e = nuevo;
            EXPECT_FALSE(GrabaConfiguracion(e, ini, &fallo)) << n;
            ASSERT_EQ(LeeBytes(ini), previo) << "fallo tras " << n << " bytes";
            // An abandoned write may leave something behind in the folder; one that merely fails
            // has to tidy up before it returns.
            if (!abandona) {
                EXPECT_EQ(Ficheros(c.Ruta()), std::vector<std::string>{FicheroConfiguracion}) << n;
            }
        }
    }
    // After a "killed" write the next one still works and tidies up.
    ParGbl e = nuevo;
    ASSERT_TRUE(GrabaConfiguracion(e, ini));
    EXPECT_EQ(LeeBytes(ini), TextoConfiguracion(copia));
    EXPECT_EQ(Ficheros(c.Ruta()), std::vector<std::string>{FicheroConfiguracion});
}

TEST(EscrituraConfiguracion, CarpetaInexistenteNoSeEscribeNiFalla) {
    CarpetaTemporal c;
    ParGbl e;
    PonValoresPorDefecto(e);
    EXPECT_FALSE(GrabaConfiguracion(e, c / "falta" / FicheroConfiguracion));
}

}  // namespace
}  // namespace parchis
