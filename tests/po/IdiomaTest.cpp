// The language comes from the environment as gettext reads it, with the
// catalogues of the build; any other language shows the Spanish texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/Traduccion.h"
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

TEST(Formato, FrasesConSusPartes) {
    EXPECT_EQ(Formato("Sale %s.", "Rojo"), "Sale Rojo.");
    EXPECT_EQ(Formato("%3d %s cuenta %d", 7, "Ama.", 20), "  7 Ama. cuenta 20");
    // A translation may put the parts in another order.
    EXPECT_EQ(Formato("%2$s, %1$s", "a", "b"), "b, a");
    EXPECT_EQ(Formato("%s", ""), "");
}

}  // namespace
}  // namespace parchis
