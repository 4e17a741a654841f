#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "resources/SdlCursor.h"

namespace parchis {
namespace {

class CursoresConSdl : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

TEST_F(CursoresConSdl, CadaPunteroSeHaceUnaVez) {
    CursoresSdl cursores;
    const Puntero& mano = *BuscaPuntero("ManoIndice");
    SDL_Cursor* primero = cursores.Cursor(mano);
    if (!primero) GTEST_SKIP() << "this video driver makes no colour cursors";
    EXPECT_EQ(cursores.Cursor(mano), primero);
    EXPECT_NE(cursores.Cursor(*BuscaPuntero("DadoRojo")), primero);
}

}  // namespace
}  // namespace parchis
