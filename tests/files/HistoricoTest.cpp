/*
 * Checks the log of finished games, a file of fixed-length records with no header.
 * RegistroHistorico builds a record from a date, the winner, the losers and the points;
 * GrabaHistorico appends it, LeeHistorico splits the file back into records, and
 * InterpretaRegistro turns one into text for display. As a record is found only by its offset, the
 * tests watch lengths and alignment closely, also after a broken tail.
 */
#include "files/Historico.h"

#include <clocale>
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "files/CarpetaTrabajo.h"

namespace parchis {
namespace {

using namespace prueba;

// Month, day and minute have one digit, so the expected text also shows the padding with zeros.
const FechaHora Dia{2026, 3, 7, 21, 5};

TEST(Historico, FormatoDelRegistro) {
    const std::string r = RegistroHistorico(Dia, "Ana", {"Luis", "Verde"}, 150);
    // Twelve digits of date and time, four names of nine columns (the winner and three losers),
    // three digits of points and the line end make 53 bytes. The third loser is missing here and
    // leaves nine spaces.
    EXPECT_EQ(r, "202603072105Ana      Luis     Verde             150\r\n");
    EXPECT_EQ(r.size(), LongitudRegistroHistorico);
}

TEST(Historico, NombresYPuntosEnSusAnchos) {
    struct Caso {
        std::string Ganador;
        std::vector<std::string> Perdedores;
        int Puntos;
        std::string Campos;  // characters 13 to 51
    };
    // Names are cut to nine columns and a fourth loser is dropped. Points are held between 0 and
    // 999, so 1000 becomes 999 and -5 becomes 000. Widths count Windows-1252 bytes: the Ñ takes
    // one column, though it is two bytes in UTF-8.
    const Caso casos[] = {
        {"Nueveletr", {"Ocho1234"}, 999, "NueveletrOcho1234                   999"},
        {"Demasiado largo", {}, 1000, "Demasiado                           999"},
        {"Ñu", {"a", "b", "c", "d"}, 7, "\xD1u       a        b        c        007"},
        {"X", {}, -5, "X                                   000"},
        {"Z\u0394", {}, 0, "Z?                                  000"},
    };
    for (const Caso& c : casos) {
        const std::string r = RegistroHistorico(Dia, c.Ganador, c.Perdedores, c.Puntos);
        ASSERT_EQ(r.size(), LongitudRegistroHistorico) << c.Ganador;
        EXPECT_EQ(r.substr(12, 39), c.Campos) << c.Ganador;
    }
}

TEST(Historico, LecturaDeUnRegistro) {
    struct Caso {
        std::string Registro;
        std::string Ganador, Perdedores, Puntos;
    };
    const std::string f = "202612311859";
    // Points are stored in hundredths, so 999 reads as 9.99. Digits before a stray character still
    // count (12x gives 0.12), and text without digits gives zero. The "y" comes before the name in
    // the third loser slot, and only when another loser precedes it; blank slots are skipped.
    const Caso casos[] = {
        {f + "Ana      Luis     Marta    Pepe     999\r\n", "Ana", "Luis, Marta y Pepe", "9.99"},
        {f + "Ana      Luis     Marta             000\r\n", "Ana", "Luis, Marta", "0.00"},
        {f + "Ana                                   7\r\n", "Ana", "", "0.07"},
        {f + "  Ana                      Pepe     050\r\n", "Ana", "Pepe", "0.50"},
        {f + "Ana      Luis              Pepe     12x\r\n", "Ana", "Luis y Pepe", "0.12"},
        {f + "Ana               Marta    Pepe     abc\r\n", "Ana", "Marta y Pepe", "0.00"},
        {f + "Nueveletr                           100\r\n", "Nueveletr", "", "1.00"},
    };
    for (const Caso& c : casos) {
        ASSERT_EQ(c.Registro.size(), LongitudRegistroHistorico);
        const EntradaHistorico e = InterpretaRegistro(c.Registro);
        EXPECT_EQ(e.Fecha, "31-12-2026");
        EXPECT_EQ(e.FechaIso, "2026-12-31");
        EXPECT_EQ(e.Hora, "18:59");
        EXPECT_EQ(e.Ganador, c.Ganador) << c.Registro;
        EXPECT_EQ(e.Perdedores, c.Perdedores) << c.Registro;
        EXPECT_EQ(TextoPuntos(e.Puntos, "."), c.Puntos) << c.Registro;
    }
    EXPECT_EQ(TextoPuntos(9.99, ","), "9,99");
}

TEST(Historico, SeparadorDelLocaleC) {
    // The numeric locale belongs to the whole process, so it is set here rather than taken as
    // found.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(SeparadorDecimal(), ".");
}

TEST(Historico, FicheroVacioOAusente) {
    CarpetaTemporal c;
    EXPECT_TRUE(LeeHistorico(c / FicheroHistorico).empty());
    EscribeBytes(c / FicheroHistorico, "");
    EXPECT_TRUE(LeeHistorico(c / FicheroHistorico).empty());
    EXPECT_TRUE(LeeHistorico(c / "no/hay/carpeta").empty());
    EXPECT_TRUE(LeeHistorico(c.Ruta()).empty());  // a folder
}

TEST(Historico, AnadirYLeer) {
    CarpetaTemporal c;
    const auto his = c / FicheroHistorico;
    ASSERT_TRUE(GrabaHistorico(his, Dia, "Ana", {"Luis"}, 120));
    auto r = LeeHistorico(his);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0], RegistroHistorico(Dia, "Ana", {"Luis"}, 120));
    ASSERT_TRUE(GrabaHistorico(his, Dia, "Pepe", {}, 999));
    r = LeeHistorico(his);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(InterpretaRegistro(r.back()).Ganador, "Pepe");  // the newest is the last
    // Two whole records and nothing else: saving appends, with no header or separator.
    EXPECT_EQ(LeeBytes(his).size(), 2 * LongitudRegistroHistorico);
}

TEST(Historico, GrabaConLaHoraDeAhora) {
    CarpetaTemporal c;
    const FechaHora antes = AhoraLocal();
    ASSERT_TRUE(GrabaHistorico(c / FicheroHistorico, "Ana", {"Luis"}, 5));
    const std::string r = LeeBytes(c / FicheroHistorico);
    char esperado[16];
    std::snprintf(esperado, sizeof esperado, "%04d%02d%02d", antes.Anio, antes.Mes, antes.Dia);
    EXPECT_EQ(r.substr(0, 8), esperado);
    const int hora = std::stoi(r.substr(8, 2));
    EXPECT_GE(hora, 0);
    EXPECT_LE(hora, 23);
}

TEST(Historico, FragmentoFinalIgnoradoYNoDescuadraLoSiguiente) {
    CarpetaTemporal c;
    const auto his = c / FicheroHistorico;
    const std::string uno = RegistroHistorico(Dia, "Ana", {}, 1);
    // Seven bytes of a record that was cut short. If the next save simply followed them, its
    // record would start seven bytes late and its winner would be read from the wrong columns.
    EscribeBytes(his, uno + "2026030");
    ASSERT_EQ(LeeHistorico(his).size(), 1u);
    ASSERT_TRUE(GrabaHistorico(his, Dia, "Luis", {}, 2));
    const auto r = LeeHistorico(his);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], uno);
    EXPECT_EQ(InterpretaRegistro(r[1]).Ganador, "Luis");
}

TEST(Historico, MasDeTreintaYDosMilRegistrosSeQuedanLosUltimos) {
    CarpetaTemporal c;
    const auto his = c / FicheroHistorico;
    const size_t total = MaximoRegistrosHistorico + 10;
    std::string bytes;
    for (size_t i = 0; i < total; ++i) bytes += RegistroHistorico(Dia, "J" + std::to_string(i), {}, 0);
    // The extra byte is an incomplete record, which must neither be returned nor shift where the
    // kept records begin.
    EscribeBytes(his, bytes + "x");
    const auto r = LeeHistorico(his);
    ASSERT_EQ(r.size(), MaximoRegistrosHistorico);
    // Records are numbered from J0 and there are ten too many, so J0 to J9 are dropped.
    EXPECT_EQ(InterpretaRegistro(r.front()).Ganador, "J10");
    EXPECT_EQ(InterpretaRegistro(r.back()).Ganador, "J" + std::to_string(total - 1));
    EXPECT_EQ(LeeHistoricoDeTexto(bytes), r);
}

TEST(Historico, SinCarpetaNoSeGraba) {
    CarpetaTemporal c;
    // The missing folder is not created; the caller learns of it from the result.
    EXPECT_FALSE(GrabaHistorico(c / "falta" / FicheroHistorico, Dia, "Ana", {}, 1));
}

}  // namespace
}  // namespace parchis
