/*
 * Checks that the SDL cursor store returns the same cursor when a name is asked for again and a
 * different one for another name.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/SdlCursor.h"
#include "resources/Punteros.h"

namespace parchis {
namespace {

class CursoresConSdl : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Cursor* CursorDe(CursoresSdl& cursores, const char* nombre) {
    const Puntero& p = *BuscaPuntero(nombre);
    return cursores.Cursor(p.Nombre, p.Imagen, p.X, p.Y);
}

TEST_F(CursoresConSdl, CadaPunteroSeHaceUnaVez) {
    CursoresSdl cursores;
    SDL_Cursor* primero = CursorDe(cursores, "ManoIndice");
    // Without this skip, null cursors would pass the equality check and fail the inequality.
    if (!primero) GTEST_SKIP() << "this video driver makes no colour cursors";
    EXPECT_EQ(CursorDe(cursores, "ManoIndice"), primero);
    EXPECT_NE(CursorDe(cursores, "DadoRojo"), primero);
}

}  // namespace
}  // namespace parchis
