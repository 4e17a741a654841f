/*
 * Checks that Arial resolves to Liberation Sans, with 8.25 points giving 8.25 * 96 / 72 = 11
 * pixels.
 */
#include <gtest/gtest.h>

#include "platform/Texto.h"

namespace parchis {
namespace {

TEST(Fuente, ArialResuelveALiberationSans) {
    const Fuente f("Arial", 8.25);
    EXPECT_EQ(f.Familia(), "Liberation Sans");
    EXPECT_EQ(f.Pixeles(), 11);
    EXPECT_EQ(f.AltoLinea(), 14);
}

}  // namespace
}  // namespace parchis
