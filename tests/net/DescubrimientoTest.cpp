// Without an Avahi daemon, announcing and listing say so in one Spanish
// sentence, and joining by address works as ever.
#include <gtest/gtest.h>

#include <cstdlib>

#include "net/Anfitrion.h"
#include "net/Descubrimiento.h"
#include "net/Invitado.h"
#include "net/Textos.h"

using namespace parchis::red;
using namespace std::chrono_literals;

TEST(Descubrimiento, SinDemonioLoDiceYLaDireccionSigueValiendo) {
    // A system bus that is not there, whatever this machine runs.
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/parchis-sin-bus", 1);
    std::string error;
    EXPECT_EQ(Anuncio::Publica("Partida", 24680, "0123456789abcdef", error), nullptr);
    EXPECT_EQ(error, TextoSinAvahi);
    error.clear();
    EXPECT_EQ(Busqueda::Empieza({}, error), nullptr);
    EXPECT_EQ(error, TextoSinAvahi);

    OpcionesAnfitrion o;
    o.Direccion = "127.0.0.1";
    o.Puerto = 0;
    auto host = Anfitrion::Abre(o, {}, error);
    ASSERT_TRUE(host) << error;
    OpcionesInvitado g;
    g.Direccion = "127.0.0.1";
    g.Puerto = host->Puerto();
    g.Presentacion = Saludo{VersionProtocolo, host->Codigo(), "Eva", "", ""};
    Invitado invitado(g, {});
    ASSERT_TRUE(host->Espera(20s));
    const auto eventos = host->Toma();
    ASSERT_EQ(eventos.size(), 1u);
    EXPECT_EQ(eventos[0].Que, EventoAnfitrion::Tipo::Llega);
}
