#include <gtest/gtest.h>

#include "resources/Emblema.h"

namespace parchis {
namespace {

// A point of the 48-unit design as a pixel of an icon of side n.
int En(double v, int n) { return static_cast<int>(v * n / 48); }

TEST(Emblema, CadaTamanoLlevaSusColoresEnSuSitio) {
    for (int n : {48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        const Superficie s = DibujaEmblema(n);
        ASSERT_EQ(s.Ancho(), n);
        ASSERT_EQ(s.Alto(), n);
        // Transparent round the tile, opaque inside.
        for (auto [x, y] : {std::pair{0, 0}, {n - 1, 0}, {0, n - 1}, {n - 1, n - 1}, {n / 2, 0}})
            EXPECT_EQ(s.Punto(x, y), Transparente) << x << "," << y;
        EXPECT_NE(s.Punto(En(2, n), n / 2), Transparente);
        // The discs stand where the board's corners are.
        EXPECT_EQ(s.Punto(En(12, n), En(12, n)), 0xFF0000u);
        EXPECT_EQ(s.Punto(En(35, n), En(12, n)), 0x0000FFu);
        EXPECT_EQ(s.Punto(En(12, n), En(35, n)), 0x008000u);
        EXPECT_EQ(s.Punto(En(35, n), En(35, n)), 0xFFFF00u);
        // The die: its middle pip, and white between the top two.
        EXPECT_EQ(s.Punto(n / 2 - 1, n / 2 - 1), 0x000000u);
        EXPECT_EQ(s.Punto(n / 2, En(18, n)), 0xFFFFFFu);
        EXPECT_EQ(s.Punto(En(19.8, n), En(19.8, n)), 0x000000u);
    }
}

TEST(Emblema, LadoDemasiadoPequeno) { EXPECT_THROW(DibujaEmblema(8), std::invalid_argument); }

}  // namespace
}  // namespace parchis
