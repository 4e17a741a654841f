/*
 * Pins down the line protocol between host and guest: Codifica turns a message into one line of
 * JSON ending in a newline, and Decodifica turns a line back into a message or into one
 * FalloLectura. The messages of Ejemplos serve two tests, read once as coming from their proper
 * end and once from the other. A table of bad lines fixes the failure each must give, and
 * neighbouring good lines show where the limits really lie. The last tests tie the protocol's
 * orders to the core's Orden in both directions.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/Codec.h"

using namespace parchis;
using namespace parchis::red;

namespace {

// Eight characters in upper case: the table refuses the same code with seven characters, with a 0
// as its last one, or in lower case.
const std::string Codigo = "ACEF3479";
// Sixteen hexadecimal digits in lower case; the same digits in upper case are refused with Rango.
const std::string Id = "0123456789abcdef";
// Thirty-two hexadecimal digits. In a greeting it goes together with the game's id: both are empty
// or both are given, and an id with an empty token is refused.
const std::string Testigo = "0123456789abcdef0123456789abcdef";

// A settings file's text: four player lines, the board, the general line,
// two records.
std::string Configuracion() {
    // The layout matters to the codec: the table shows that a text whose sixth line lacks its CR
    // LF is refused, and so is one whose seventh line is not a record. The contents of the first
    // six lines are not looked at so closely, as six lines of one letter each pass.
    std::string t;
    for (int p = 1; p <= 4; ++p) t += "4,0,0,0,0,0,\"Ana\",50,1,1\r\n";
    t += "\"" + std::string(600, ' ') + "\"\r\n";
    t += "-1,3,2,#TRUE#,0,1,1,2,1,1,2,1,1,1,50\r\n";
    // Records start at the seventh line. Each is 16 characters between quotes, 20 bytes with its
    // CR LF; the spaces inside are part of the fixed width and must not be tidied.
    t += "\"115 51  0  50000\"\r\n";
    t += "\"225 51  0 220000\"\r\n";
    return t;
}

// Two tests walk this list, so a message type added to the protocol is covered by both once it has
// an example here. Several values sit on a limit on purpose, such as record 32767, squares 100 and
// 1, ten faces in a roll, or all four seats.
std::vector<Mensaje> Ejemplos() {
    using T = OrdenRemota::Tipo;
    // The fields are given by position, so swapping two numeric members of a message would still
    // compile and change what these examples mean. Fields that an order does not carry must stay
    // at their defaults: a Responde with a player set could not come back equal, since its line
    // has no place for one.
    return {
        Saludo{VersionProtocolo, Codigo, "Ana", "", ""},
        Saludo{VersionProtocolo, Codigo, "Ñoño Pérez", Id, Testigo},
        OrdenRemota{T::Tira, 3},
        OrdenRemota{T::Tira, 3, 0, 0, 0, Respuesta::Aceptar, 212},
        OrdenRemota{T::Juega, 4, 0, 0, 0, Respuesta::Aceptar, 32767},
        OrdenRemota{T::Juega, 1, 4, 0, 0, Respuesta::Aceptar, 9},
        OrdenRemota{T::Desplaza, 2, 3, 100, 1, Respuesta::Aceptar, 40},
        OrdenRemota{T::Tutor, 1, 0, 0, 0, Respuesta::Aceptar, 2},
        OrdenRemota{T::Responde, 0, 0, 0, 0, Respuesta::Si, 77},
        OrdenRemota{T::Responde, 0, 0, 0, 0, Respuesta::No},
        OrdenRemota{T::Sale},
        Latido{},
        Bienvenida{VersionProtocolo, Id, Testigo, {1}},
        Bienvenida{VersionProtocolo, Id, Testigo, {1, 2, 3, 4}},
        PartidaEntera{Configuracion(), true, 2},
        PartidaEntera{Configuracion(), false, 0, true},
        Tirada{4, 6, {6}},
        Tirada{1, 3, {5, 2, 6, 1, 4, 6, 2, 5, 1, 3}},
        Tirada{2, 1, {6, 1}},
        JugadaHecha{32767, "115 51  0  50000"},
        Aviso{"Fin de partida", "Ha ganado Ana.\r\nPuntos: 2,50 \"bien\"", 2, 2},
        AvisoContestado{Respuesta::No},
        CambioGrabadora{BotonGrabadora::Restaurar, true, true, 17, 12},
        CambioGrabadora{BotonGrabadora::EncenderApagar, true, false, 0, 17},
        CambioGrabadora{BotonGrabadora::EncenderApagar, true, true, 17, 1},
        CambioGrabadora{BotonGrabadora::RetrocesoAutomatico, false, true, 300, 250},
        CambioGrabadora{BotonGrabadora::AvanceAutomatico, true, true, 32767, 32766},
        Rechazo{Motivo::AsientoAjeno},
        Cierre{Motivo::AnfitrionTermina},
        Cierre{Motivo::SinConexion},
    };
}

// Decodifica needs to know who sent a line, because the permitted types and the longest length
// depend on it. A heartbeat may come from either end, so whichever answer this gives for it will
// do.
Origen QuienLoEnvia(const Mensaje& m) { return LoEnviaInvitado(m) ? Origen::Invitado : Origen::Anfitrion; }

}  // namespace

// The example goes out through Codifica and back through Decodifica, and must compare equal in
// every field that its operator== looks at.
TEST(Codec, CadaMensajeVaYVuelveIgual) {
    for (const Mensaje& m : Ejemplos()) {
        const std::string linea = Codifica(m);
        ASSERT_FALSE(linea.empty());
        EXPECT_EQ(linea.back(), '\n');
        // The first newline found must be the last character, because the receiver cuts the stream
        // at newlines. The notice with \r\n in its text and the settings text with its many lines
        // pass only if their line breaks travel escaped.
        EXPECT_EQ(linea.find('\n'), linea.size() - 1) << "one line: " << linea;
        // The size compared here includes the final newline, so a message has to fit its sender's
        // limit with that byte counted.
        EXPECT_LE(linea.size(), MaximoLinea(QuienLoEnvia(m)));
        // The newline is cut off first, as a receiver does when it splits the stream. The view
        // points into linea, which must stay alive until the call returns.
        const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), QuienLoEnvia(m));
        ASSERT_EQ(r.Fallo, FalloLectura::Ninguno) << linea;
        // Stops the test here if there is no message, since the next line dereferences the
        // optional.
        ASSERT_TRUE(r.M.has_value());
        EXPECT_EQ(*r.M, m) << linea;
    }
}

TEST(Codec, CadaExtremoSoloAceptaLoQueEnviaElOtro) {
    for (const Mensaje& m : Ejemplos()) {
        if (std::holds_alternative<Latido>(m)) continue;  // both ends send it
        const std::string linea = Codifica(m);
        // Names the wrong sender on purpose: a roll is read as if a guest had sent it, and an
        // order as if the host had. A valid line from the wrong end must be refused for its
        // direction, even though each of its fields is good.
        const Origen otro = QuienLoEnvia(m) == Origen::Invitado ? Origen::Anfitrion : Origen::Invitado;
        // A host's whole game is too long for a guest's line, which is a
        // refusal too.
        const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), otro);
        EXPECT_FALSE(r.M.has_value()) << linea;
        // Two failures are accepted because length is judged before the contents are, so a line
        // over the other end's limit never gets as far as its type.
        EXPECT_TRUE(r.Fallo == FalloLectura::NoLeToca || r.Fallo == FalloLectura::Demasiado) << linea;
    }
}

// Fills a game to its last record to show that the host's line limit leaves room for it. Raising
// LimiteNumJugada or lengthening a record means looking at MaximoLineaAnfitrion again.
TEST(Codec, UnaPartidaDeTodosLosRegistrosCabeEnUnaLinea) {
    std::string t = Configuracion();
    // Starts at 3 because Configuracion already holds two records, so the text ends with exactly
    // LimiteNumJugada of them.
    for (int i = 3; i <= LimiteNumJugada; ++i) t += "\"445 51  0 560000\"\r\n";
    const std::string linea = Codifica(PartidaEntera{t, false, 0});
    // Escaping makes the line longer than the text: the two quotes, the CR and the LF of a record
    // each take at least one more byte, so 20 bytes become 24 or more.
    EXPECT_LE(linea.size(), MaximoLineaAnfitrion);
    const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), Origen::Anfitrion);
    EXPECT_EQ(r.Fallo, FalloLectura::Ninguno);
    // One record more than a game can hold.
    t += "\"445 51  0 560000\"\r\n";
    const std::string larga = Codifica(PartidaEntera{t, false, 0});
    // Asks just for no message, without naming the failure, since the extra record may be stopped
    // by the record count or by the length of the line.
    EXPECT_FALSE(Decodifica(std::string_view(larga).substr(0, larga.size() - 1), Origen::Anfitrion).M);
}

namespace {

// One bad line, the end it is said to come from and the one failure it must give. Campos covers a
// field that is missing, unexpected or of the wrong JSON type, while Rango is for a field of the
// right type with a value that is not allowed: a player of 1.5 gives Campos, a player of 5 gives
// Rango.
struct CasoMalo {
    // A C string ends at its first NUL, so a line with a NUL byte inside cannot be listed here and
    // has its own check in a later test.
    const char* Linea;
    Origen De;
    // For a line wrong in several ways this also fixes which check comes first. A greeting with
    // version 1 and no other field gives Version and not Campos; a whole game with empty settings
    // and a number for comenzada gives Campos and not Rango; a heartbeat with a nested list gives
    // Anidado although the extra field alone would give Campos. Reordering the checks in
    // Decodifica changes these answers.
    FalloLectura Fallo;
};

// Every way a line can be wrong, each with the failure it must give.
const CasoMalo Malos[] = {
    {"", Origen::Invitado, FalloLectura::NoEsJson},
    {"garbage", Origen::Invitado, FalloLectura::NoEsJson},
    {"{\"t\":\"latido\"", Origen::Invitado, FalloLectura::NoEsJson},
    {"{\"t\":\"latido\"} {}", Origen::Invitado, FalloLectura::NoEsJson},
    {"[1,2]", Origen::Invitado, FalloLectura::NoEsJson},
    {"\"latido\"", Origen::Invitado, FalloLectura::NoEsJson},
    {"{\"t\":\"latido\",\"x\":[[1]]}", Origen::Invitado, FalloLectura::Anidado},
    {"[[[[[[[[[[[[[[[[[[[[", Origen::Invitado, FalloLectura::Anidado},
    {"{\"t\":\"l\\u00e1tido\"}", Origen::Invitado, FalloLectura::TipoDesconocido},
    {"{\"tipo\":\"latido\"}", Origen::Invitado, FalloLectura::TipoDesconocido},
    {"{\"t\":7}", Origen::Invitado, FalloLectura::TipoDesconocido},
    {"{\"t\":\"borra\"}", Origen::Invitado, FalloLectura::TipoDesconocido},
    {"{\"t\":\"latido\",\"x\":1}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[6]}", Origen::Invitado, FalloLectura::NoLeToca},
    {"{\"t\":\"cierre\",\"motivo\":16}", Origen::Invitado, FalloLectura::NoLeToca},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1,\"jugada\":5}", Origen::Anfitrion, FalloLectura::NoLeToca},
    // Greetings.
    {"{\"t\":\"saludo\",\"version\":1,\"codigo\":\"ACEF3479\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Version},
    {"{\"t\":\"saludo\",\"version\":1}", Origen::Invitado, FalloLectura::Version},
    {"{\"t\":\"saludo\",\"version\":4}", Origen::Invitado, FalloLectura::Version},
    {"{\"t\":\"saludo\",\"version\":\"1\",\"codigo\":\"ACEF3479\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"saludo\",\"codigo\":\"ACEF3479\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"ACEF347\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"ACEF3470\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"acef3479\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"ACEF3479\",\"nombre\":\"\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"ACEF3479\",\"nombre\":\"A\\u0007\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"ACEF3479\",\"nombre\":\"\\u4e2d\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"ACEF3479\",\"nombre\":\"Ana\",\"partida\":\"0123456789abcdef\","
     "\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"ACEF3479\",\"nombre\":\"Ana\",\"partida\":\"0123456789ABCDEF\","
     "\"testigo\":\"0123456789abcdef0123456789abcdef\"}",
     Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"saludo\",\"version\":3,\"codigo\":\"ACEF3479\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\","
     "\"fichero\":\"/etc/passwd\"}",
     Origen::Invitado, FalloLectura::Campos},
    // Orders.
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugada\":5}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":0,\"jugada\":5}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":5,\"jugada\":5}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1.5,\"jugada\":5}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":true,\"jugada\":5}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":99999999999999999999,\"jugada\":5}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":-4294967295,\"jugada\":5}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1,\"ficha\":2,\"jugada\":5}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"nueva\",\"jugador\":1,\"jugada\":5}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"juega\",\"jugador\":1,\"ficha\":5,\"jugada\":5}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"juega\",\"jugador\":1,\"ficha\":-1,\"jugada\":5}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"desplaza\",\"jugador\":1,\"ficha\":0,\"desde\":5,\"hasta\":6,\"jugada\":5}", Origen::Invitado,
     FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"desplaza\",\"jugador\":1,\"ficha\":1,\"desde\":0,\"hasta\":6,\"jugada\":5}", Origen::Invitado,
     FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"desplaza\",\"jugador\":1,\"ficha\":1,\"desde\":5,\"hasta\":101,\"jugada\":5}", Origen::Invitado,
     FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"desplaza\",\"jugador\":1,\"ficha\":1,\"desde\":5,\"jugada\":5}", Origen::Invitado,
     FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"responde\",\"respuesta\":\"quiza\",\"jugada\":5}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"responde\",\"respuesta\":\"si\",\"jugador\":1,\"jugada\":5}", Origen::Invitado,
     FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"sale\",\"jugador\":1}", Origen::Invitado, FalloLectura::Campos},
    // The record of the wait an order answers.
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"juega\",\"jugador\":1,\"ficha\":2}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"responde\",\"respuesta\":\"si\"}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1,\"jugada\":0}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1,\"jugada\":32768}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1,\"jugada\":\"5\"}", Origen::Invitado, FalloLectura::Campos},
    {"{\"t\":\"orden\",\"que\":\"tutor\",\"jugador\":1,\"jugada\":-5}", Origen::Invitado, FalloLectura::Rango},
    {"{\"t\":\"orden\",\"que\":\"sale\",\"jugada\":5}", Origen::Invitado, FalloLectura::Campos},
    // A greeting of the version before: refused as another version.
    {"{\"t\":\"saludo\",\"version\":2,\"codigo\":\"ACEF3479\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\"}",
     Origen::Invitado, FalloLectura::Version},
    // The host's messages.
    {"{\"t\":\"bienvenida\",\"version\":3,\"partida\":\"0123456789abcdef\",\"testigo\":"
     "\"0123456789abcdef0123456789abcdef\",\"asientos\":[]}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"bienvenida\",\"version\":3,\"partida\":\"0123456789abcdef\",\"testigo\":"
     "\"0123456789abcdef0123456789abcdef\",\"asientos\":[2,2]}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"bienvenida\",\"version\":3,\"partida\":\"0123456789abcdef\",\"testigo\":"
     "\"0123456789abcdef0123456789abcdef\",\"asientos\":[3,1]}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"bienvenida\",\"version\":3,\"partida\":\"0123456789abcdef\",\"testigo\":"
     "\"0123456789abcdef0123456789abcdef\",\"asientos\":[5]}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"bienvenida\",\"version\":3,\"partida\":\"0123456789abcdef\",\"testigo\":"
     "\"0123456789abcdef0123456789abcdef\",\"asientos\":[\"1\"]}",
     Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"bienvenida\",\"version\":3,\"partida\":\"0123456789abcdef\",\"testigo\":"
     "\"0123456789abcdef0123456789abcdef\",\"asientos\":1}",
     Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"bienvenida\",\"version\":4,\"partida\":\"x\"}", Origen::Anfitrion, FalloLectura::Version},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":7,\"caras\":[7]}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":0,\"caras\":[0]}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":0,\"dado\":6,\"caras\":[6]}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"caras\":[6]}", Origen::Anfitrion, FalloLectura::Campos},
    // The faces: at most ten, each 1..6 and unlike the one before, the last one the roll.
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6}", Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[]}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[1,2,1,2,1,2,1,2,1,2,6]}", Origen::Anfitrion,
     FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[1,2,3,4,5,6,5,4,3]}", Origen::Anfitrion,
     FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[1,2,3,4,5,5,6]}", Origen::Anfitrion,
     FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[1,7,6]}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[0,6]}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[-2,6]}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[2.5,6]}", Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[\"6\"]}", Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":6}", Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[[6]]}", Origen::Anfitrion, FalloLectura::Anidado},
    {"{\"t\":\"jugada\",\"numero\":0,\"registro\":\"115 51  0  50000\"}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"jugada\",\"numero\":32768,\"registro\":\"115 51  0  50000\"}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"jugada\",\"numero\":1,\"registro\":\"115 51  0  5\"}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"jugada\",\"numero\":1,\"registro\":\"515 51  0  50000\"}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"jugada\",\"numero\":1,\"registro\":\"117 51  0  50000\"}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"jugada\",\"numero\":1,\"registro\":\"115 510    50000\"}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"jugada\",\"numero\":1,\"registro\":\"115 51  01010000\"}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"jugada\",\"numero\":1,\"registro\":\"115 5x  0  50000\"}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"aviso\",\"titulo\":\"A\",\"texto\":\"B\",\"lineas\":1,\"botones\":3}", Origen::Anfitrion,
     FalloLectura::Rango},
    {"{\"t\":\"aviso\",\"titulo\":\"A\\r\\n\",\"texto\":\"B\",\"lineas\":1,\"botones\":1}", Origen::Anfitrion,
     FalloLectura::Rango},
    {"{\"t\":\"aviso\",\"titulo\":\"A\",\"texto\":\"B\\n\",\"lineas\":1,\"botones\":1}", Origen::Anfitrion,
     FalloLectura::Rango},
    {"{\"t\":\"aviso\",\"titulo\":\"A\",\"texto\":\"B\\r\",\"lineas\":1,\"botones\":1}", Origen::Anfitrion,
     FalloLectura::Rango},
    {"{\"t\":\"contestado\",\"respuesta\":1}", Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"grabadora\",\"boton\":6,\"pulsado\":true,\"encendida\":true,\"presente\":5,\"jugada\":1}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"grabadora\",\"boton\":-1,\"pulsado\":true,\"encendida\":true,\"presente\":5,\"jugada\":1}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"grabadora\",\"boton\":1,\"pulsado\":true,\"encendida\":1,\"presente\":5,\"jugada\":1}",
     Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"grabadora\",\"boton\":1,\"encendida\":true,\"presente\":5,\"jugada\":1}", Origen::Anfitrion,
     FalloLectura::Campos},
    {"{\"t\":\"grabadora\",\"boton\":1,\"encendida\":true,\"jugada\":1}", Origen::Anfitrion,
     FalloLectura::Campos},
    // Only an automatic mode is looked for without a press; a present only while on.
    {"{\"t\":\"grabadora\",\"boton\":1,\"pulsado\":false,\"encendida\":true,\"presente\":5,\"jugada\":4}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"grabadora\",\"boton\":0,\"pulsado\":false,\"encendida\":false,\"presente\":0,\"jugada\":4}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"grabadora\",\"boton\":0,\"pulsado\":true,\"encendida\":false,\"presente\":5,\"jugada\":4}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"grabadora\",\"boton\":3,\"pulsado\":true,\"encendida\":true,\"presente\":0,\"jugada\":4}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"grabadora\",\"boton\":3,\"pulsado\":true,\"encendida\":true,\"presente\":5,\"jugada\":0}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"partida\",\"configuracion\":\"a\\r\\nb\\r\\nc\\r\\nd\\r\\ne\\r\\nf\\r\\n\",\"grabadora\":true,"
     "\"jugada_grabadora\":0,\"comenzada\":false}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"partida\",\"configuracion\":\"a\\r\\nb\\r\\nc\\r\\nd\\r\\ne\\r\\nf\\r\\n\",\"grabadora\":false,"
     "\"jugada_grabadora\":3,\"comenzada\":false}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"rechazo\",\"motivo\":0}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"rechazo\",\"motivo\":99}", Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"cierre\"}", Origen::Anfitrion, FalloLectura::Campos},
    {"{\"t\":\"partida\",\"configuracion\":\"\",\"grabadora\":false,\"jugada_grabadora\":0,\"comenzada\":false}", Origen::Anfitrion,
     FalloLectura::Rango},
    {"{\"t\":\"partida\",\"configuracion\":\"\",\"grabadora\":false,\"jugada_grabadora\":0,\"comenzada\":1}", Origen::Anfitrion,
     FalloLectura::Campos},
    {"{\"t\":\"partida\",\"configuracion\":\"a\\r\\nb\\r\\nc\\r\\nd\\r\\ne\\r\\nf\\r\\ng\\r\\n\",\"grabadora\":false,"
     "\"jugada_grabadora\":0,\"comenzada\":false}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"partida\",\"configuracion\":\"a\\r\\nb\\r\\nc\\r\\nd\\r\\ne\\r\\nf\",\"grabadora\":false,"
     "\"jugada_grabadora\":0,\"comenzada\":false}",
     Origen::Anfitrion, FalloLectura::Rango},
    {"{\"t\":\"partida\",\"configuracion\":\"a\\r\\nb\\r\\nc\\r\\nd\\r\\ne\\r\\nf\\r\\n\",\"grabadora\":false,"
     "\"jugada_grabadora\":-1,\"comenzada\":false}",
     Origen::Anfitrion, FalloLectura::Rango},
};

}  // namespace

// Some entries guard against a wrong conversion and not just a wrong value. Player -4294967295
// would become 1 if cut to 32 bits before the range check, and so pass as a good seat; it must
// give Rango. Player 99999999999999999999 does not fit a 64-bit integer and must give Campos.
TEST(Codec, CadaLineaMalaDaSuFallo) {
    for (const CasoMalo& c : Malos) {
        const Lectura r = Decodifica(c.Linea, c.De);
        // A failure must never come with a message, because callers such as the test client look
        // only at M to decide whether the line was good.
        EXPECT_FALSE(r.M.has_value()) << c.Linea;
        EXPECT_EQ(r.Fallo, c.Fallo) << c.Linea;
    }
}

TEST(Codec, LasLineasMalasVecinasDeUnaBuenaSonBuenas) {
    // The table's cases differ from good lines in one thing: these show the
    // good ones pass, so a failure above is the one change.
    EXPECT_TRUE(Decodifica("{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":4,\"jugada\":5}", Origen::Invitado).M);
    // Piece 0 is good for juega, where it stands for an order that names no piece, as
    // Orden::Jugada() does. The table refuses -1 and 5 here, and refuses 0 for desplaza, which
    // must name its piece.
    EXPECT_TRUE(Decodifica("{\"t\":\"orden\",\"que\":\"juega\",\"jugador\":1,\"ficha\":0,\"jugada\":5}", Origen::Invitado).M);
    // Squares 1 and 100 are the two ends of the range; the table has 0 as origin and 101 as
    // destination just outside it.
    EXPECT_TRUE(Decodifica("{\"t\":\"orden\",\"que\":\"desplaza\",\"jugador\":1,\"ficha\":1,\"desde\":1,\"hasta\":100,\"jugada\":5}",
                           Origen::Invitado)
                    .M);
    // White space around the object and between its parts is allowed, but a second object after it
    // is not: the table refuses a heartbeat followed by {}.
    EXPECT_TRUE(Decodifica("  {\"t\" : \"latido\"}  ", Origen::Invitado).M);
    // Leaving answers no wait, so it is the one order without a record number. Adding jugada or
    // jugador to it gives Campos.
    EXPECT_TRUE(Decodifica("{\"t\":\"orden\",\"que\":\"sale\"}", Origen::Invitado).M);
    // The highest record number an order may carry; the table refuses 0 and 32768 with the same
    // line otherwise.
    EXPECT_TRUE(Decodifica("{\"t\":\"orden\",\"que\":\"tira\",\"jugador\":1,\"jugada\":32767}", Origen::Invitado).M);
    // Button 3 may come without a press. The table holds the same line with button 1, which must
    // give Rango.
    EXPECT_TRUE(Decodifica("{\"t\":\"grabadora\",\"boton\":3,\"pulsado\":false,\"encendida\":true,\"presente\":5,"
                           "\"jugada\":4}",
                           Origen::Anfitrion)
                    .M);
    // With the recorder off, the press must be real and presente must be 0: the table changes one
    // of these at a time and gets Rango for each.
    EXPECT_TRUE(Decodifica("{\"t\":\"grabadora\",\"boton\":0,\"pulsado\":true,\"encendida\":false,\"presente\":0,"
                           "\"jugada\":4}",
                           Origen::Anfitrion)
                    .M);
    // The recorder's position must be above 0 when it is on and exactly 0 when it is off. This
    // text has no records and position 3 still passes, so the codec does not compare the position
    // with the number of records; whoever uses the message has to.
    EXPECT_TRUE(Decodifica("{\"t\":\"partida\",\"configuracion\":\"a\\r\\nb\\r\\nc\\r\\nd\\r\\ne\\r\\nf\\r\\n\","
                           "\"grabadora\":true,\"jugada_grabadora\":3,\"comenzada\":false}",
                           Origen::Anfitrion)
                    .M);
    // A line break inside the text is good as the pair CR LF. The table refuses a lone CR or a
    // lone LF in the text, a line break in the title, and three buttons.
    EXPECT_TRUE(Decodifica("{\"t\":\"aviso\",\"titulo\":\"A\",\"texto\":\"B\\r\\nC\",\"lineas\":2,\"botones\":2}",
                           Origen::Anfitrion)
                    .M);
    // The last reason comes from the constant, so this line follows the list as it grows. The
    // table's 99 is a bad reason only while UltimoMotivo stays below it.
    EXPECT_TRUE(Decodifica("{\"t\":\"rechazo\",\"motivo\":" + std::to_string(UltimoMotivo) + "}", Origen::Anfitrion).M);
    // Ten faces are the most a roll may show. Faces may repeat as long as two equal ones are not
    // side by side, and the tenth is 6, the same as dado; the table adds an eleventh and must get
    // Rango.
    EXPECT_TRUE(Decodifica("{\"t\":\"tirada\",\"jugador\":1,\"dado\":6,\"caras\":[1,2,1,2,1,2,1,2,1,6]}",
                           Origen::Anfitrion)
                    .M);
    // One face is the fewest, and then it has to be the roll itself. Player 4 is the highest seat.
    EXPECT_TRUE(Decodifica("{\"t\":\"tirada\",\"jugador\":4,\"dado\":6,\"caras\":[6]}", Origen::Anfitrion).M);
    // Uses the constant, while the table has version 3 written into its lines. When
    // VersionProtocolo changes, those greetings and welcomes stop at the Version check and no
    // longer reach the failure they are there for, so they must be changed with it.
    EXPECT_TRUE(Decodifica("{\"t\":\"saludo\",\"version\":" + std::to_string(VersionProtocolo) +
                               ",\"codigo\":\"ACEF3479\",\"nombre\":\"Ana\",\"partida\":\"\",\"testigo\":\"\"}",
                           Origen::Invitado)
                    .M);
}

TEST(Codec, UnaLineaLargaSeRechazaSinLeerla) {
    // The text around the letters adds 21 bytes, so the line is 21 bytes over the guest's limit.
    // It is also well-formed JSON, with an extra field as its other fault.
    const std::string larga = "{\"t\":\"latido\",\"x\":\"" + std::string(MaximoLineaInvitado, 'a') + "\"}";
    // The extra field would give Campos; getting Demasiado shows that the length is checked before
    // the line is parsed.
    EXPECT_EQ(Decodifica(larga, Origen::Invitado).Fallo, FalloLectura::Demasiado);
    // The same line is within the host's longer limit, so it is parsed and fails on the field x
    // instead. The limit thus depends on the sender and is not common to both ends.
    EXPECT_EQ(Decodifica(larga, Origen::Anfitrion).Fallo, FalloLectura::Campos);
}

TEST(Codec, UnUtf8InvalidoNoEsJson) {
    // The byte 0xFF cannot appear in UTF-8. The failure is NoEsJson and not Campos, so the
    // encoding is judged before the unexpected field is.
    EXPECT_EQ(Decodifica("{\"t\":\"latido\",\"x\":\"\xff\"}", Origen::Invitado).Fallo, FalloLectura::NoEsJson);
    // The length is given by hand: the object has 14 characters and the NUL is the fifteenth.
    // Without the 15 the string would stop at the NUL and be a good heartbeat.
    EXPECT_EQ(Decodifica(std::string("{\"t\":\"latido\"}\0", 15), Origen::Invitado).Fallo, FalloLectura::NoEsJson);
}

TEST(Codec, LasOrdenesDelJuegoSonLasDelNucleo) {
    using T = OrdenRemota::Tipo;
    // The player, 2 here, is lost in this conversion, and so it is for juega and tutor. Whether
    // the order came from the right seat can only be checked on the OrdenRemota.
    EXPECT_EQ(OrdenDelJuego({T::Tira, 2}), Orden::Tirada());
    EXPECT_EQ(OrdenDelJuego({T::Juega, 2, 3}), Orden::Jugada(3));
    // The one order that keeps its player, followed by the piece, the origin and the destination
    // in the same sequence on both sides.
    EXPECT_EQ(OrdenDelJuego({T::Desplaza, 2, 3, 40, 41}), Orden::Desplazamiento(2, 3, 40, 41));
    EXPECT_EQ(OrdenDelJuego({T::Tutor, 2}), Orden::DelTutor());
    // An answer to a notice and leaving are not moves of the game, so the result is empty and a
    // caller must test it before use.
    EXPECT_FALSE(OrdenDelJuego({T::Responde}));
    EXPECT_FALSE(OrdenDelJuego({T::Sale}));
}

// A guest's window gives the core's orders; what goes to the host is read
// back by the host as the same order, given for the seat it was made at.
TEST(Codec, LasOrdenesDeUnaVentanaInvitadaVanAlAnfitrion) {
    using T = OrdenRemota::Tipo;
    // Each core order next to the remote one expected for seat 3 and record 41. Those two numbers
    // come from the call and not from the order, which is why they are the same in every row; the
    // displacement already names player 3 itself.
    const struct {
        Orden O;
        OrdenRemota R;
    } casos[] = {
        {Orden::Tirada(), {T::Tira, 3, 0, 0, 0, Respuesta::Aceptar, 41}},
        {Orden::Jugada(), {T::Juega, 3, 0, 0, 0, Respuesta::Aceptar, 41}},
        {Orden::Jugada(4), {T::Juega, 3, 4, 0, 0, Respuesta::Aceptar, 41}},
        {Orden::DelTutor(), {T::Tutor, 3, 0, 0, 0, Respuesta::Aceptar, 41}},
        {Orden::Desplazamiento(3, 2, 17, 20), {T::Desplaza, 3, 2, 17, 20, Respuesta::Aceptar, 41}},
    };
    for (const auto& c : casos) {
        const std::optional<OrdenRemota> r = OrdenParaElAnfitrion(c.O, 3, 41);
        // An order that cannot be sent gives an empty optional, so the test stops here before
        // dereferencing it.
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, c.R);
        // The way back must give the order the window made, so playing it on the host has the same
        // effect as playing it there.
        EXPECT_EQ(OrdenDelJuego(*r), c.O);
        // Each one passes the codec as a guest's message.
        const auto d = Decodifica(Codifica(*r), Origen::Invitado);
        // The line was decoded with its final newline still on, unlike in the tests above; JSON
        // takes it as white space, so it does no harm.
        ASSERT_TRUE(d.M) << Codifica(*r);
        EXPECT_EQ(std::get<OrdenRemota>(*d.M), c.R);
    }
    // Goes through buttons 0 to 5, the whole range the codec accepts in a recorder message. A
    // button added to BotonGrabadora needs this bound raised, or it goes untested.
    for (int b = 0; b < 6; ++b)
        EXPECT_FALSE(OrdenParaElAnfitrion(Orden::DeGrabadora(static_cast<BotonGrabadora>(b)), 3, 41)) << "the recorder is the host's";
}
