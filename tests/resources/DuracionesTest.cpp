/*
 * Checks that pauses and delays shrink linearly from full length at speed 0 to nothing at 100.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "resources/Duraciones.h"

namespace parchis {
namespace {

using namespace std::chrono_literals;

TEST(Pausa, DuracionSegunLaVelocidad) {
    struct Caso {
        int N, Velocidad;
        Duracion Esperada;
    };
    // Each unit of N gives 10 ms at speed 0, scaled by (100 - Velocidad) / 100: 9 at 90 is 90 ms x
    // 0.1 = 9 ms.
    const Caso casos[] = {
        {100, 0, 1s},   {100, 50, 500ms}, {100, 100, 0s}, {15, 50, 75ms},
        {25, 0, 250ms}, {9, 90, 9ms},     {0, 0, 0s},     {32767, 100, 0s},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DuracionPausa(c.N, c.Velocidad), c.Esperada) << c.N << " a velocidad " << c.Velocidad;
}

// A unit is 300 us here, so 1 at speed 50 needs sub-millisecond precision.
TEST(Retardo, DuracionSegunLaVelocidad) {
    EXPECT_EQ(DuracionRetardo(80, 50), 12ms);
    EXPECT_EQ(DuracionRetardo(80, 0), 24ms);
    EXPECT_EQ(DuracionRetardo(80, 100), 0ms);
    EXPECT_EQ(DuracionRetardo(1, 50), 150us);
}

}  // namespace
}  // namespace parchis
