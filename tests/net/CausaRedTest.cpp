/*
 * Checks the phrases shown for network failures, first by handing error codes straight to
 * TextoCausa and then by making a real failure: a second host opened on a port still held by the
 * first, whose error text must carry the same phrase inside a full sentence.
 */
#include "net/CausaRed.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "net/Anfitrion.h"

namespace parchis::red {
namespace {

struct CasoCausa {
    asio::error_code Error;
    const char* Texto;
};

TEST(CausaRed, LosFallosHabitualesSeDicenConPalabrasDelJugador) {
    const CasoCausa casos[] = {
        {asio::error::connection_refused, "nadie espera partidas en ese puerto"},
        {asio::error::host_not_found, "no se encuentra ese ordenador"},
        {asio::error::host_not_found_try_again, "no se encuentra ese ordenador"},
        {asio::error::timed_out, "no contesta"},
        {asio::error::network_unreachable, "la red no llega hasta él"},
        {asio::error::host_unreachable, "la red no llega hasta él"},
        {asio::error::address_in_use, "ese puerto ya está en uso"},
        {asio::error::access_denied, "no hay permiso para usar ese puerto"},
        {asio::error::invalid_argument, "la dirección no es válida"},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoCausa(c.Error), c.Texto) << c.Error.message();
    // Anything else keeps the system's words rather than a wrong reason.
    const asio::error_code raro = asio::error::no_buffer_space;
    EXPECT_EQ(TextoCausa(raro), raro.message());
}

TEST(CausaRed, UnPuertoOcupadoLoDiceElAnfitrion) {
    std::string error;
    OpcionesAnfitrion o;
    o.Direccion = "127.0.0.1";
    // Port 0 lets the system choose a free one, so this first opening does not depend on what else
    // is running.
    o.Puerto = 0;
    auto primero = Anfitrion::Abre(o, [] {}, error);
    ASSERT_TRUE(primero) << error;
    // The port really given, still held because primero stays alive through the second opening.
    o.Puerto = primero->Puerto();
    auto segundo = Anfitrion::Abre(o, [] {}, error);
    EXPECT_FALSE(segundo);
    EXPECT_EQ(error, "No se puede abrir la partida en el puerto " + std::to_string(o.Puerto) +
                         ": ese puerto ya está en uso.");
}

}  // namespace
}  // namespace parchis::red
