// A real short write: the file-size limit makes the kernel refuse the bytes
// past it, as a full disk does.
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "Ayudas.h"
#include "Textos.h"
#include "files/CarpetaTrabajo.h"
#include "files/Configuracion.h"
#include "files/Historico.h"

namespace parchis {
namespace {

using namespace prueba;

// Lowers the file-size limit for as long as the object lives. The limit holds for the whole
// process, so keep its scope down to the write under test.
class LimiteDeTamano {
public:
    explicit LimiteDeTamano(rlim_t bytes) {
        // By default SIGXFSZ ends the process; once ignored, the write past the limit fails with
        // an error instead.
        anteriorSenal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &anterior_);
        rlimit r = anterior_;
        // Only the soft limit changes, so the destructor can raise it again without privileges.
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~LimiteDeTamano() {
        // The limit goes back before the signal handler, so no write meets the limit with the
        // default action.
        setrlimit(RLIMIT_FSIZE, &anterior_);
        std::signal(SIGXFSZ, anteriorSenal_);
    }

private:
    rlimit anterior_{};
    void (*anteriorSenal_)(int);
};

TEST(DiscoLleno, ElHistoricoNoSeQuedaConMedioRegistro) {
    CarpetaTemporal c;
    const auto his = c / FicheroHistorico;
    const FechaHora dia{2026, 1, 2, 3, 4};
    ASSERT_TRUE(GrabaHistorico(his, dia, "Ana", {"Luis"}, 100));
    const std::string antes = LeeBytes(his);
    {
        // A record takes 53 bytes, so only the first 20 of the second one fit.
        LimiteDeTamano limite(antes.size() + 20);
        EXPECT_FALSE(GrabaHistorico(his, dia, "Pepe", {}, 200));
    }
    EXPECT_EQ(LeeBytes(his), antes);
    ASSERT_TRUE(GrabaHistorico(his, dia, "Pepe", {}, 200));
    EXPECT_EQ(LeeHistorico(his).size(), 2u);
}

TEST(DiscoLleno, LaConfiguracionAnteriorSeConserva) {
    CarpetaTemporal c;
    const auto ini = c / FicheroConfiguracion;
    ParGbl partida = PartidaTrasRegistros(12);
    ASSERT_TRUE(GrabaConfiguracion(partida, ini));
    const std::string antes = LeeBytes(ini);
    ParGbl otra = PartidaTrasRegistros(40, 3);
    {
        LimiteDeTamano limite(300);
        EXPECT_FALSE(GrabaConfiguracion(otra, ini));
    }
    EXPECT_EQ(LeeBytes(ini), antes);
    // No temporary file remains after the failed write.
    EXPECT_EQ(Ficheros(c.Ruta()), std::vector<std::string>{FicheroConfiguracion});
}

}  // namespace
}  // namespace parchis
