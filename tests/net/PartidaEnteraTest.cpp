// The guest rebuilds the host's game from the whole-game message with the
// reader that continues a postponed game.
#include <gtest/gtest.h>

#include "files/Configuracion.h"
#include "files/Windows1252.h"
#include "net/Codec.h"
#include "tests/files/Ayudas.h"

using namespace parchis;
using namespace parchis::red;

namespace {

// The configuration text leaves Windows-1252 here and the test turns it back with AWindows1252
// before reading it, so the two conversions must stay paired. The recorder's two fields travel
// beside the text.
PartidaEntera Envio(const ParGbl& e) {
    return PartidaEntera{DeWindows1252(TextoConfiguracion(e)), e.Grabadora.GrabadoraEncendida, e.Grabadora.NumJugadaGrabadora};
}

// What the guest receives, through the codec as on the wire.
PartidaEntera PorLaRed(const PartidaEntera& p) {
    const std::string linea = Codifica(p);
    // The last character of the encoded line is its terminator, which Decodifica is not given. The
    // view points into linea, so linea has to outlive the call.
    const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), Origen::Anfitrion);
    EXPECT_EQ(r.Fallo, FalloLectura::Ninguno);
    // After a failed decode the caller gets a default message, so the test goes on with the
    // failure already recorded instead of dereferencing an empty optional.
    return r.M ? std::get<PartidaEntera>(*r.M) : PartidaEntera{};
}

}  // namespace

TEST(PartidaEntera, ElInvitadoReconstruyeLaPosicionDelAnfitrion) {
    for (int registros : {1, 37, 120}) {
        ParGbl anfitrion = prueba::PartidaTrasRegistros(registros, 5);
        anfitrion.Turno.PartidaEnCurso = true;
        // Letters outside ASCII make the comparison of Config below cover the character conversion
        // too.
        anfitrion.Config.NombreJugador[2] = "Ñandú";
        anfitrion.Config.TipoJugador[2] = Persona;
        anfitrion.Config.NormaSalida = SalidaConCinco;
        const PartidaEntera recibida = PorLaRed(Envio(anfitrion));
        // Qualified because plain Lectura is the codec's result type here.
        prueba::Lectura invitado(AWindows1252(recibida.Configuracion));
        ASSERT_EQ(invitado.Error, 0) << registros;
        const ParGbl& g = invitado.Estado;
        EXPECT_TRUE(g.Turno.PartidaEnCurso);
        EXPECT_EQ(g.Config, anfitrion.Config);
        // Read as a postponed game: NumJugada counts the completed records
        // and the next pass opens the one being made.
        EXPECT_EQ(g.Turno.NumJugada, anfitrion.Turno.NumJugada - 1);
        EXPECT_EQ(g.Turno.JugadorActual, anfitrion.Turno.JugadorActual);
        EXPECT_EQ(g.Tablero.PosicionFicha, anfitrion.Tablero.PosicionFicha);
        EXPECT_EQ(g.Tablero.Casilla, anfitrion.Tablero.Casilla);
        EXPECT_EQ(g.Tablero.FichasEnEspera, anfitrion.Tablero.FichasEnEspera);
        EXPECT_EQ(g.Tablero.FichasEnMeta, anfitrion.Tablero.FichasEnMeta);
        // The host's open record is left out: with its NumJugada at 38, records 1 to 37 are
        // compared and the guest's NumJugada is 37.
        for (int i = 1; i < anfitrion.Turno.NumJugada; ++i) EXPECT_EQ(g.Historial.Jugadas[i], anfitrion.Historial.Jugadas[i]) << i;
    }
}

TEST(PartidaEntera, CadaRegistroEsLaLineaDelFichero) {
    const ParGbl e = prueba::PartidaTrasRegistros(60, 9);
    for (int i = 1; i < e.Turno.NumJugada; ++i) {
        const JugadaHecha j{i, LineaRegistro(e.Historial.Jugadas[i])};
        EXPECT_TRUE(RegistroBienFormado(j.Registro)) << j.Registro;
        const std::string linea = Codifica(j);
        const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), Origen::Anfitrion);
        ASSERT_TRUE(r.M) << linea;
        // Closes the round trip: record to line, through the codec, and back to an equal record.
        EXPECT_EQ(RegistroDeLinea(std::get<JugadaHecha>(*r.M).Registro), e.Historial.Jugadas[i]);
    }
}
