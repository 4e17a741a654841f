// The language comes from the environment as gettext reads it, with the
// catalogues of the build; any other language shows the Spanish texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Traduccion.h"
#include "net/Textos.h"
#include "platform/Idioma.h"

namespace parchis {
namespace {

// Each case runs in a process of its own (gtest_discover_tests), so the
// environment and the locale it sets do not leak into the next.
struct Caso {
    const char* Language;
    const char* Lang;
    const char* Sonido;  // the translation of "Sonido"
    const char* Codigo;
};

class Idioma : public ::testing::TestWithParam<Caso> {};

TEST_P(Idioma, SigueAlEntorno) {
    const Caso& c = GetParam();
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(v);
    if (*c.Language) ::setenv("LANGUAGE", c.Language, 1);
    if (*c.Lang) ::setenv("LANG", c.Lang, 1);
    IniciaIdioma(PARCHIS_CARPETA_CATALOGOS);
    PonTraductor(TraduceTexto, TraduceTextoPlural);
    EXPECT_STREQ(Traduce("Sonido"), c.Sonido);
    EXPECT_EQ(CodigoIdioma(), c.Codigo);
    // The empty text is not the catalogue's header.
    EXPECT_STREQ(Traduce(""), "");
    PonTraductor(nullptr, nullptr);
    EXPECT_STREQ(Traduce("Sonido"), "Sonido");
}

INSTANTIATE_TEST_SUITE_P(
    Entornos, Idioma,
    ::testing::Values(Caso{"", "", "Sonido", "es"}, Caso{"", "C.UTF-8", "Sonido", "es"},
                      Caso{"", "es_ES.UTF-8", "Sonido", "es"}, Caso{"en", "", "Sound", "en"},
                      Caso{"en", "C.UTF-8", "Sound", "en"}, Caso{"fr:en", "C.UTF-8", "Sound", "en"},
                      Caso{"fr", "", "Sonido", "es"}, Caso{"", "en_GB.UTF-8", "Sound", "en"},
                      Caso{"", "fr_FR.UTF-8", "Sonido", "es"}, Caso{"", "ca_ES.UTF-8@valencia", "So", "ca"},
                      Caso{"", "gl_ES.UTF-8", "Son", "gl"}, Caso{"eu", "es_ES.UTF-8", "Soinua", "eu"}));

// What a guest is told when the host refuses or closes, in the player's
// language; the headless host, with no translator, logs the Spanish.
struct CasoRed {
    const char* Language;
    const char* Codigo;        // the wrong code's reason
    const char* Termina;       // the host has ended the game
    const char* NoConecta;     // could not reach "h:1" for "x"
};

class IdiomaRed : public ::testing::TestWithParam<CasoRed> {};

TEST_P(IdiomaRed, MotivosDelInvitado) {
    const CasoRed& c = GetParam();
    for (const char* v : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(v);
    ::setenv("LANGUAGE", c.Language, 1);
    ::setenv("LANG", "C.UTF-8", 1);
    IniciaIdioma(PARCHIS_CARPETA_CATALOGOS);
    PonTraductor(TraduceTexto, TraduceTextoPlural);
    EXPECT_EQ(red::TextoMotivo(red::Motivo::CodigoErroneo), c.Codigo);
    EXPECT_EQ(red::TextoMotivo(red::Motivo::AnfitrionTermina), c.Termina);
    EXPECT_EQ(red::TextoNoConecta("h:1", "x"), c.NoConecta);
    EXPECT_EQ(red::TextoMotivo(red::Motivo::Ninguno), "");
    PonTraductor(nullptr, nullptr);
    EXPECT_EQ(red::TextoMotivo(red::Motivo::AnfitrionTermina), "El anfitrión ha terminado la partida");
    EXPECT_EQ(red::TextoNoConecta("h:1", "x"), "No se puede conectar con h:1: x.");
}

INSTANTIATE_TEST_SUITE_P(
    Entornos, IdiomaRed,
    ::testing::Values(
        CasoRed{"es", "El código de la partida no es correcto.", "El anfitrión ha terminado la partida",
                "No se puede conectar con h:1: x."},
        CasoRed{"en", "The game's code is not correct.", "The host has ended the game", "Cannot connect to h:1: x."},
        CasoRed{"ca", "El codi de la partida no és correcte.", "L'amfitrió ha acabat la partida",
                "No es pot connectar amb h:1: x."},
        CasoRed{"gl", "O código da partida non é correcto.", "O anfitrión rematou a partida",
                "Non se pode conectar con h:1: x."},
        CasoRed{"eu", "Partidaren kodea ez da zuzena.", "Ostalariak partida amaitu du",
                "Ezin da h:1 helbidearekin konektatu: x."}));

TEST(Formato, FrasesConSusPartes) {
    EXPECT_EQ(Formato("Sale %s.", "Rojo"), "Sale Rojo.");
    EXPECT_EQ(Formato("%3d %s cuenta %d", 7, "Ama.", 20), "  7 Ama. cuenta 20");
    // A translation may put the parts in another order.
    EXPECT_EQ(Formato("%2$s, %1$s", "a", "b"), "b, a");
    EXPECT_EQ(Formato("%s", ""), "");
}

}  // namespace
}  // namespace parchis
