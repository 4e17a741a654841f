// The SDL screen, on SDL's dummy video driver (or a real X server): SDL
// events pushed into its queue and read back as the program's events,
// signals, the window surface after Presenta, and the copy into other formats.
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/SdlPantalla.h"

namespace parchis {
namespace {

// Feeds hand-made SDL events into the queue and reads back, through EsperaEvento, what the program
// would see. The fixture opens a screen before each test and drains the queue, so that what a test
// reads comes from what it pushed. The Empuja helpers put events in; Pendientes and Unico take
// them out, and Unico also does the checking. Tests of signals, wake-ups, cursors and drawing work
// on the screen directly. The parameterised tests at the end need no window: they copy a computed
// picture into plain SDL surfaces and compare raw pixels.
class PantallaConSdl : public ::testing::Test {
protected:
    void SetUp() override {
        // The final 0 keeps a driver already set in the environment, which is how the same tests
        // can run on a real X server. It must come before the screen is built, since SDL reads the
        // variable when video starts.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        Superficie icono(32, 32, Transparente);
        icono.CajaLlena(4, 4, 27, 27, 0xB05000);
        pantalla = std::make_unique<PantallaSdl>(icono);
        // The new window's own events (going fullscreen; on a real X
        // server exposure and the pointer entering, a little later) pass
        // first.
        const int espera = std::strcmp(SDL_GetCurrentVideoDriver(), "dummy") != 0 ? 300 : 0;
        Evento e;
        // Every event received starts a new wait, so on a real driver the loop ends only after 300
        // ms of quiet; on the dummy driver it takes just what is already queued.
        while (pantalla->EsperaEvento(e, espera)) {
        }
    }
    // Resetting an empty pointer does nothing, so a test may end with its screen already
    // destroyed.
    void TearDown() override { pantalla.reset(); }

    void Empuja(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
        // number on error. SDL copies the event, so the address of the by-value parameter is
        // enough. A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Only the key symbol and the modifiers are filled in; the scancode stays 0 and SDL's own
    // modifier state is untouched. The translation under test therefore has to work from the
    // event's fields.
    void EmpujaTecla(SDL_Keycode sym, Uint16 mod, Uint8 repeticion = 0, Uint32 tipo = SDL_KEYDOWN) {
        SDL_Event e{};
        e.type = tipo;
        e.key.windowID = SDL_GetWindowID(pantalla->VentanaSdl());
        e.key.state = tipo == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeticion;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        Empuja(e);
    }
    void EmpujaTexto(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(pantalla->VentanaSdl());
        // The event was zeroed, so copying at most one byte less than the buffer keeps the
        // terminator. Longer text would be cut, perhaps inside a UTF-8 sequence.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        Empuja(e);
    }
    // The event's two data fields stay 0, so a size change pushed this way carries no real size.
    void EmpujaVentana(Uint8 suceso) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(pantalla->VentanaSdl());
        e.window.event = suceso;
        Empuja(e);
    }
    // Everything pending, as the program sees it.
    std::vector<Evento> Pendientes() {
        std::vector<Evento> r;
        Evento e;
        while (pantalla->EsperaEvento(e, 0)) r.push_back(e);
        return r;
    }
    // The one pending event, of type `tipo` (Ninguno: there must be none);
    // nothing when that fails.
    std::optional<Evento> Unico(TipoEvento tipo) {
        const auto r = Pendientes();
        // Ninguno is not compared with an event's type here: it asks for an empty queue. The empty
        // result makes the caller's "if" skip the field checks.
        if (tipo == TipoEvento::Ninguno) {
            EXPECT_TRUE(r.empty());
            return std::nullopt;
        }
        EXPECT_EQ(r.size(), 1u);
        // EXPECT_EQ records the failure but goes on, so this return is what keeps r[0] from being
        // read in an empty vector.
        if (r.size() != 1) return std::nullopt;
        EXPECT_EQ(r[0].Tipo, tipo);
        return r[0].Tipo == tipo ? std::optional(r[0]) : std::nullopt;
    }

    // Held by pointer so that a test can destroy the screen and build another halfway through, as
    // the signal and missing-driver tests do.
    std::unique_ptr<PantallaSdl> pantalla;
};

TEST_F(PantallaConSdl, UnaVentanaAPantallaCompletaDelTamanoDeLaPantalla) {
    SDL_Rect limites;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &limites), 0);
    EXPECT_EQ(pantalla->Ancho(), limites.w);
    EXPECT_EQ(pantalla->Alto(), limites.h);
    SDL_Window* v = pantalla->VentanaSdl();
    int w = 0, h = 0;
    SDL_GetWindowSize(v, &w, &h);
    EXPECT_EQ(w, limites.w);
    EXPECT_EQ(h, limites.h);
    // Desktop fullscreen, asked of the window manager or compositor: a
    // window merely the screen's size is placed as any other.
    EXPECT_EQ(SDL_GetWindowFlags(v) & SDL_WINDOW_FULLSCREEN_DESKTOP, static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
    EXPECT_STREQ(SDL_GetWindowTitle(v), "Parchís");
    // SDL 2 switches text input on by itself when video starts on a system without a screen
    // keyboard, so this holds there only if the screen switches it off again.
    EXPECT_FALSE(SDL_IsTextInputActive());
}

// The defaults let a row stop after the event type. For a Ninguno row the last three fields are
// not compared at all.
struct CasoTecla {
    const char* Nombre;
    SDL_Keycode Sym;
    Uint16 Mod;
    TipoEvento Tipo;  // Ninguno: no event at all
    int Caracter = 0;
    TeclaEspecial Especial = TeclaEspecial::Ninguna;
    // The modifiers held, as bits: in the table shift gives 1 and control gives 2, while caps lock
    // and num lock add nothing.
    int Mayusculas = 0;
};

// Text input is off here, so the character has to come from the key symbol and the modifiers
// alone.
TEST_F(PantallaConSdl, TeclasComoLasVeElPrograma) {
    using T = TipoEvento;
    using E = TeclaEspecial;
    // Shift and caps lock cancel out for letters: SDLK_a with both gives 'a', yet Mayusculas is
    // still 1. Accented capitals lie 0x20 below their small letters in Latin-1, so 0xF1 becomes
    // 0xD1. Shift leaves '1' as it is, and control leaves 'c' a plain letter instead of a control
    // code. Keypad digits depend on num lock: without it 4 acts as the left arrow and 5 gives
    // nothing.
    const CasoTecla casos[] = {
        {"a", SDLK_a, KMOD_NONE, T::Tecla, 'a'},
        {"A con mayusculas", SDLK_a, KMOD_LSHIFT, T::Tecla, 'A', E::Ninguna, 1},
        {"A con bloqueo", SDLK_a, KMOD_CAPS, T::Tecla, 'A'},
        {"a con mayusculas y bloqueo", SDLK_a, KMOD_RSHIFT | KMOD_CAPS, T::Tecla, 'a', E::Ninguna, 1},
        {"q", SDLK_q, KMOD_NONE, T::Tecla, 'q'},
        {"i con bloqueo numerico", SDLK_i, KMOD_NUM, T::Tecla, 'i'},
        {"c con control", SDLK_c, KMOD_LCTRL, T::Tecla, 'c', E::Ninguna, 2},
        {"enie", 0xF1, KMOD_NONE, T::Tecla, 0xF1},
        {"ENIE", 0xF1, KMOD_LSHIFT, T::Tecla, 0xD1, E::Ninguna, 1},
        {"C cedilla con bloqueo", 0xE7, KMOD_CAPS, T::Tecla, 0xC7},
        {"1 con mayusculas, sin texto", SDLK_1, KMOD_LSHIFT, T::Tecla, '1', E::Ninguna, 1},
        {"espacio", SDLK_SPACE, KMOD_NONE, T::Tecla, ' '},
        {"coma", SDLK_COMMA, KMOD_NONE, T::Tecla, ','},
        {"Escape", SDLK_ESCAPE, KMOD_NONE, T::Tecla, 27},
        {"Intro", SDLK_RETURN, KMOD_NONE, T::Tecla, 13},
        {"Intro del teclado numerico", SDLK_KP_ENTER, KMOD_NUM, T::Tecla, 13},
        {"Retroceso", SDLK_BACKSPACE, KMOD_NONE, T::Tecla, 8},
        {"Tabulador", SDLK_TAB, KMOD_NONE, T::Tecla, 9},
        {"5 del teclado numerico", SDLK_KP_5, KMOD_NUM, T::Tecla, '5'},
        {"4 del teclado numerico sin bloqueo", SDLK_KP_4, KMOD_NONE, T::Especial, 0, E::Izquierda},
        {"F1", SDLK_F1, KMOD_NONE, T::Especial, 0, E::F1},
        {"Izquierda", SDLK_LEFT, KMOD_NONE, T::Especial, 0, E::Izquierda},
        {"Derecha con mayusculas", SDLK_RIGHT, KMOD_LSHIFT, T::Especial, 0, E::Derecha, 1},
        {"Inicio", SDLK_HOME, KMOD_NONE, T::Especial, 0, E::Inicio},
        {"Fin", SDLK_END, KMOD_NONE, T::Especial, 0, E::Fin},
        {"Suprimir", SDLK_DELETE, KMOD_NONE, T::Especial, 0, E::Suprimir},
        {"Mayusculas sola", SDLK_LSHIFT, KMOD_LSHIFT, T::Ninguno},
        {"Control solo", SDLK_RCTRL, KMOD_RCTRL, T::Ninguno},
        {"Bloqueo de mayusculas", SDLK_CAPSLOCK, KMOD_CAPS, T::Ninguno},
        {"Arriba", SDLK_UP, KMOD_NONE, T::Ninguno},
        {"F2", SDLK_F2, KMOD_NONE, T::Ninguno},
        {"5 del teclado numerico sin bloqueo", SDLK_KP_5, KMOD_NONE, T::Ninguno},
        {"euro (fuera de Latin-1)", 0x20AC, KMOD_NONE, T::Ninguno},
    };
    for (const CasoTecla& c : casos) {
        SCOPED_TRACE(c.Nombre);
        EmpujaTecla(c.Sym, c.Mod);
        // Unico has already reported a missing or wrong event; the condition only prevents reading
        // an empty optional.
        if (const auto e = Unico(c.Tipo)) {
            EXPECT_EQ(e->Caracter, c.Caracter);
            EXPECT_EQ(e->Especial, c.Especial);
            EXPECT_EQ(e->Mayusculas, c.Mayusculas);
        }
    }
}

// An auto-repeated press comes out as an ordinary Tecla and the release yields nothing, so two
// pushes must leave exactly one event.
TEST_F(PantallaConSdl, LaRepeticionCuentaYSoltarNo) {
    EmpujaTecla(SDLK_x, KMOD_NONE, 1);
    EmpujaTecla(SDLK_x, KMOD_NONE, 0, SDL_KEYUP);
    const auto e = Unico(TipoEvento::Tecla);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->Caracter, 'x');
}

TEST_F(PantallaConSdl, ConEntradaDeTextoLaTeclaLlevaLoQueEscribe) {
    pantalla->EntradaTexto(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    // Without text input this key would give '1'; the text event queued right behind it is what
    // turns its character into '!'.
    EmpujaTecla(SDLK_1, KMOD_LSHIFT);  // shift + 1 on a layout where it is "!"
    EmpujaTexto("!");
    EmpujaTecla(SDLK_e, KMOD_NONE);  // after a dead acute
    EmpujaTexto("é");
    EmpujaTecla(SDLK_BACKSPACE, KMOD_NONE);
    EmpujaTexto("ñé");  // an input method may send several at once
    const auto e = Pendientes();
    // Three keys and three texts: a key borrows the character of the text after it but does not
    // consume it, so both arrive, in the order pushed.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].Tipo, TipoEvento::Tecla);
    EXPECT_EQ(e[0].Caracter, '!');
    EXPECT_EQ(e[1].Tipo, TipoEvento::Texto);
    EXPECT_EQ(e[1].Texto, "!");
    // The key symbol was 'e'; 233 is 0xE9, the Latin-1 code of the "é" that followed, which takes
    // two bytes in UTF-8.
    EXPECT_EQ(e[2].Caracter, 233);
    EXPECT_EQ(e[3].Texto, "é");
    // Backspace keeps its own code 8 even though a text event comes straight after it.
    EXPECT_EQ(e[4].Caracter, 8);
    EXPECT_EQ(e[5].Tipo, TipoEvento::Texto);
    EXPECT_EQ(e[5].Texto, "ñé");

    pantalla->EntradaTexto(false);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(PantallaConSdl, BotonesYMovimientosDelRaton) {
    struct Caso {
        Uint32 Tipo;
        Uint8 Boton;
        TipoEvento Espera;
        int Numero;
    };
    const Caso casos[] = {
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, TipoEvento::Pulsa, BotonIzquierdo},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, TipoEvento::Pulsa, BotonDerecho},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, TipoEvento::Pulsa, BotonCentral},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, TipoEvento::Suelta, BotonIzquierdo},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, TipoEvento::Suelta, BotonDerecho},
        {SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, TipoEvento::Suelta, BotonCentral},
        {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, TipoEvento::Ninguno, 0},
    };
    // Each case uses its own x (10, 121, 232 and so on), so an event left over from the previous
    // case would show up as a wrong coordinate. The same number labels the trace.
    int x = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(x);
        SDL_Event s{};
        s.type = c.Tipo;
        s.button.windowID = SDL_GetWindowID(pantalla->VentanaSdl());
        s.button.button = c.Boton;
        s.button.state = c.Tipo == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        s.button.clicks = 1;
        s.button.x = x;
        s.button.y = 700;
        Empuja(s);
        if (const auto e = Unico(c.Espera)) {
            EXPECT_EQ(e->Boton, c.Numero);
            EXPECT_EQ(e->X, x);
            EXPECT_EQ(e->Y, 700);
        }
        x += 111;
    }

    SDL_Event m{};
    m.type = SDL_MOUSEMOTION;
    m.motion.windowID = SDL_GetWindowID(pantalla->VentanaSdl());
    // A motion event carries a mask of held buttons, not one button number, so Boton is compared
    // with the constants joined by "or".
    m.motion.state = SDL_BUTTON_LMASK | SDL_BUTTON_RMASK;
    m.motion.x = 333;
    m.motion.y = 44;
    Empuja(m);
    // Empuja took its own copy, so changing m does not alter the event already queued. Both
    // motions are at the same point and must still come out as two events, not merged into one.
    m.motion.state = SDL_BUTTON_MMASK;
    Empuja(m);
    const auto e = Pendientes();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].Tipo, TipoEvento::Mueve);
    EXPECT_EQ(e[0].X, 333);
    EXPECT_EQ(e[0].Y, 44);
    EXPECT_EQ(e[0].Boton, BotonIzquierdo | BotonDerecho);
    EXPECT_EQ(e[1].Boton, BotonCentral);
}

TEST_F(PantallaConSdl, SucesosDeLaVentana) {
    struct Caso {
        Uint8 Suceso;
        TipoEvento Espera;
    };
    const Caso casos[] = {
        {SDL_WINDOWEVENT_LEAVE, TipoEvento::Sale},
        {SDL_WINDOWEVENT_CLOSE, TipoEvento::Cierra},
        {SDL_WINDOWEVENT_EXPOSED, TipoEvento::Expone},
        {SDL_WINDOWEVENT_SIZE_CHANGED, TipoEvento::Expone},
        {SDL_WINDOWEVENT_FOCUS_GAINED, TipoEvento::Ninguno},
        {SDL_WINDOWEVENT_ENTER, TipoEvento::Ninguno},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.Suceso));
        EmpujaVentana(c.Suceso);
        // The returned event is ignored on purpose: Unico itself records a wrong type, a missing
        // event or an extra one.
        Unico(c.Espera);
    }
    // A quit request names no window, yet has to give the same Cierra as closing the window does.
    SDL_Event q{};
    q.type = SDL_QUIT;
    Empuja(q);
    Unico(TipoEvento::Cierra);
}

TEST_F(PantallaConSdl, LoQueNoSignificaNadaSeSaltaSinPerderLoQueSigue) {
    EmpujaTecla(SDLK_LSHIFT, KMOD_LSHIFT);
    SDL_Event rueda{};
    rueda.type = SDL_MOUSEWHEEL;
    rueda.wheel.y = 1;
    Empuja(rueda);
    EmpujaTecla(SDLK_F5, KMOD_NONE);
    EmpujaTecla(SDLK_z, KMOD_NONE);
    Evento e;
    // One call has to step over the lone shift, the wheel and F5 and still deliver the 'z' behind
    // them.
    ASSERT_TRUE(pantalla->EsperaEvento(e, 50));
    EXPECT_EQ(e.Tipo, TipoEvento::Tecla);
    EXPECT_EQ(e.Caracter, 'z');
    // Only things to skip: the wait runs out empty-handed.
    EmpujaTecla(SDLK_RSHIFT, KMOD_RSHIFT);
    EXPECT_FALSE(pantalla->EsperaEvento(e, 120));
    EXPECT_FALSE(pantalla->EsperaEvento(e, 0));
}

TEST_F(PantallaConSdl, CadaSenalDeFinDaUnCierre) {
    for (int senal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(senal);
        // raise returns only after the handler has run on this thread, so the close is ready by
        // the time Unico polls without waiting. With no handler installed, the default action of
        // these signals would end the test process.
        ASSERT_EQ(raise(senal), 0);
        Unico(TipoEvento::Cierra);
    }
}

TEST_F(PantallaConSdl, UnaSenalCortaUnaEsperaLarga) {
    std::thread otro([] {
        // The pause gives the main thread time to enter its wait. The signal is sent to the whole
        // process, so either thread may end up running the handler.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(getpid(), SIGTERM);
    });
    Evento e;
    const bool hay = pantalla->EsperaEvento(e, 20000);
    // Join before any ASSERT: a failed one returns at once, and destroying a thread that is still
    // joinable terminates the program.
    otro.join();
    ASSERT_TRUE(hay);
    EXPECT_EQ(e.Tipo, TipoEvento::Cierra);
}

// Another thread wakes the wait; the hook runs on the waiting thread, gives
// no event of its own and the wait goes on (here up to the close the hook
// queues).
TEST_F(PantallaConSdl, DespiertaDesdeOtroHiloLlamaAlGanchoEnElQueEspera) {
    std::vector<std::thread::id> hilos;
    pantalla->AlDespertar = [&] {
        hilos.push_back(std::this_thread::get_id());
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    };
    // There is no pause here, so the wake may come before the wait begins or during it; the
    // outcome must be the same.
    std::thread otro([this] { pantalla->Despierta(); });
    Evento e;
    const bool hay = pantalla->EsperaEvento(e, 20000);
    otro.join();
    ASSERT_TRUE(hay);
    EXPECT_EQ(e.Tipo, TipoEvento::Cierra);
    ASSERT_EQ(hilos.size(), 1u);
    EXPECT_EQ(hilos[0], std::this_thread::get_id());
    // The hook refers to a local of this test while the screen lives on until TearDown, so it is
    // removed before that local disappears.
    pantalla->AlDespertar = nullptr;
    pantalla->AlFrente();  // restores and raises a window that is neither minimised nor covered: nothing breaks
    EXPECT_FALSE(pantalla->EsperaEvento(e, 0));
}

// The hook after the wake-up decides whether the wait ends: true gives an
// event of no kind, false lets the wait go on as before.
TEST_F(PantallaConSdl, TrasDespertarTerminaLaEsperaSoloSiLoPide) {
    int llamadas = 0;
    bool corta = false;
    pantalla->TrasDespertar = [&] {
        ++llamadas;
        return corta;
    };
    Evento e;
    // The wake is posted before any wait begins and must be kept until the next call, which runs
    // the hook even with a wait of 0.
    pantalla->Despierta();
    EXPECT_FALSE(pantalla->EsperaEvento(e, 0));
    EXPECT_EQ(llamadas, 1);
    // Now the wait must return true with an event of type Ninguno. That is a delivered event,
    // unlike in Unico, where Ninguno stands for no event at all.
    corta = true;
    std::thread otro([this] { pantalla->Despierta(); });
    const bool hay = pantalla->EsperaEvento(e, 20000);
    otro.join();
    ASSERT_TRUE(hay);
    EXPECT_EQ(e.Tipo, TipoEvento::Ninguno);
    EXPECT_EQ(llamadas, 2);
    pantalla->TrasDespertar = nullptr;
    pantalla->Despierta();
    EXPECT_FALSE(pantalla->EsperaEvento(e, 0)) << "without the hook the wake gives nothing";
}

TEST_F(PantallaConSdl, AlAcabarDevuelveLasSenalesComoEstaban) {
    // The fixture's screen has to go first; otherwise the handler read as the earlier one would be
    // the screen's own.
    pantalla.reset();
    struct sigaction antes {};
    // With a null new action, sigaction only reads the current handler and changes nothing.
    sigaction(SIGHUP, nullptr, &antes);
    pantalla = std::make_unique<PantallaSdl>(Superficie());
    struct sigaction durante {};
    sigaction(SIGHUP, nullptr, &durante);
    // Shows that the screen does install a handler, without which the final comparison would hold
    // trivially.
    EXPECT_NE(durante.sa_handler, antes.sa_handler);
    pantalla.reset();
    struct sigaction despues {};
    sigaction(SIGHUP, nullptr, &despues);
    EXPECT_EQ(despues.sa_handler, antes.sa_handler);
}

// The raw pixel (x, y) of an SDL surface of 2 or 4 bytes a pixel, and what
// an opaque colour is in its format.
Uint32 Crudo(SDL_Surface* s, int x, int y) {
    // The pitch is the length of a row in bytes and may include padding, so rows are stepped by it
    // and not by the width. With 2 bytes a pixel, (3, 2) lies at 2 * pitch + 6.
    const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    if (s->format->BytesPerPixel == 2) {
        Uint16 v;
        std::memcpy(&v, p, 2);
        return v;
    }
    Uint32 v;
    std::memcpy(&v, p, 4);
    return v;
}
// A Color is 0xRRGGBB: 0xB05000 splits into 0xB0, 0x50 and 0. Where the format has no alpha, SDL
// leaves the spare bits at 0, so the copy is expected to do so too.
Uint32 EnFormato(SDL_Surface* s, Color c) { return SDL_MapRGBA(s->format, c >> 16, (c >> 8) & 0xFF, c & 0xFF, 255); }

// Red keeps 5 significant bits and green 6, so the colours pass through a 5-6-5 format without
// loss. Neighbouring pixels differ, which exposes a shift by one: (3, 5) has red 24 and green 20,
// (4, 5) has red 32. Blue is fixed at 0x80, so no sample can be mistaken for the black or zero
// background.
Color Muestra(int x, int y) { return Rgb((x * 8) & 0xF8, (y * 4) & 0xFC, 0x80); }

Superficie Dibujo(int ancho, int alto) {
    Superficie s(ancho, alto);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) s.PonPunto(x, y, Muestra(x, y));
    return s;
}

TEST_F(PantallaConSdl, PresentaLlevaElRectanguloALaVentana) {
    const int w = pantalla->Ancho(), h = pantalla->Alto();
    const Superficie negro(w, h, 0x000000);
    const Rectangulo todo{0, 0, w, h};
    // Blackens the whole window first, so that every point outside the later zones has a known
    // value.
    pantalla->Presenta(negro, std::span(&todo, 1));

    const Superficie imagen = Dibujo(w, h);
    // One zone lies inside; the other two hang over opposite corners. The second keeps 20 by 20
    // pixels at the origin (-10 + 30 and -20 + 40), the third the last 5 columns and 3 rows.
    const Rectangulo zonas[] = {{100, 50, 50, 50}, {-10, -20, 30, 40}, {w - 5, h - 3, 50, 50}};
    pantalla->Presenta(imagen, zonas);

    SDL_Surface* s = SDL_GetWindowSurface(pantalla->VentanaSdl());
    ASSERT_NE(s, nullptr);
    struct Punto {
        int X, Y;
        bool Copiado;
    };
    // The points sit on both sides of each edge. Right and bottom limits are exclusive: the zone
    // at x = 100 with width 50 includes 149 but not 150.
    const Punto puntos[] = {
        {100, 50, true},  {149, 50, true},  {100, 99, true},  {149, 99, true},  {125, 75, true},
        {99, 50, false},  {150, 50, false}, {100, 49, false}, {100, 100, false},
        {0, 0, true},     {19, 19, true},   {20, 0, false},   {0, 20, false},
        {w - 5, h - 3, true}, {w - 1, h - 1, true}, {w - 6, h - 1, false},
    };
    for (const Punto& p : puntos) {
        SCOPED_TRACE(std::to_string(p.X) + ", " + std::to_string(p.Y));
        EXPECT_EQ(Crudo(s, p.X, p.Y), EnFormato(s, p.Copiado ? imagen.Punto(p.X, p.Y) : 0x000000u));
    }
}

TEST_F(PantallaConSdl, TrasExponerSePuedeSeguirPresentando) {
    EmpujaVentana(SDL_WINDOWEVENT_EXPOSED);
    ASSERT_TRUE(Unico(TipoEvento::Expone));
    const Superficie imagen = Dibujo(pantalla->Ancho(), pantalla->Alto());
    const Rectangulo r{7, 8, 9, 10};
    pantalla->Presenta(imagen, std::span(&r, 1));
    SDL_Surface* s = SDL_GetWindowSurface(pantalla->VentanaSdl());
    // The far corner of the rectangle: 7 + 9 - 1 = 15 and 8 + 10 - 1 = 17.
    EXPECT_EQ(Crudo(s, 15, 17), EnFormato(s, imagen.Punto(15, 17)));
}

TEST_F(PantallaConSdl, SinVideoUnaLineaEnEspanol) {
    pantalla.reset();
    const char* antes = std::getenv("SDL_VIDEODRIVER");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string guardado = antes ? antes : "";
    setenv("SDL_VIDEODRIVER", "ninguno", 1);
    try {
        PantallaSdl p{Superficie()};
        // Records the failure without returning, so the variable is still restored below.
        ADD_FAILURE() << "a screen without a video driver";
    } catch (const ErrorPantalla& e) {
        EXPECT_STREQ(e.what(), "parchis: no se puede abrir la pantalla (¿falta la variable DISPLAY o WAYLAND_DISPLAY?)");
        EXPECT_FALSE(e.Detalle().empty());
    }
    if (antes) setenv("SDL_VIDEODRIVER", guardado.c_str(), 1);
    else unsetenv("SDL_VIDEODRIVER");
    // Nothing was left half open.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    // Also shows that a failed opening does not prevent a later one. It must follow the restored
    // variable, or it would fail in the same way.
    pantalla = std::make_unique<PantallaSdl>(Superficie());
}

TEST_F(PantallaConSdl, LosPunterosSeHacenUnaVezPorClave) {
    Superficie mano(32, 32, Transparente);
    mano.CajaLlena(0, 0, 10, 20, 0x000000);
    pantalla->PonPuntero("mano", mano, 3, 1);
    SDL_Cursor* primero = SDL_GetCursor();
    // A driver that cannot make colour cursors leaves none or the default one in place, and then
    // there is nothing to compare.
    if (!primero || primero == SDL_GetDefaultCursor()) GTEST_SKIP() << "this video driver makes no colour cursors";
    pantalla->PonPuntero("otra", mano, 0, 0);
    EXPECT_NE(SDL_GetCursor(), primero);
    // Switches to a system pointer in between, so that the next call really has to bring the first
    // cursor back.
    pantalla->PonPuntero(PunteroSistema::Espera);
    pantalla->PonPuntero("mano", mano, 3, 1);
    // Compares the handle, not the picture: asking for the same key again must reuse the cursor
    // made the first time.
    EXPECT_EQ(SDL_GetCursor(), primero);
}

class CopiaEnFormato : public ::testing::TestWithParam<Uint32> {};

TEST_P(CopiaEnFormato, ElRectanguloRecortadoLlegaConSusColores) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 0, GetParam());
    ASSERT_NE(s, nullptr) << SDL_GetError();
    // Zero marks pixels that were not written, since no sample colour maps to 0 in the formats
    // used.
    SDL_FillRect(s, nullptr, 0);
    const Superficie imagen = Dibujo(60, 25);  // narrower in height than the target

    // The target is 40 by 30 and the picture 60 by 25, so the tighter limit counts on each axis:
    // the target leaves 40 - 30 = 10 columns, the picture 25 - 20 = 5 rows.
    const Rectangulo copiado = CopiaEnSuperficieSdl(imagen, {30, 20, 100, 100}, s);
    EXPECT_EQ(copiado, (Rectangulo{30, 20, 10, 5}));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool dentro = x >= 30 && y >= 20 && y < 25;
            ASSERT_EQ(Crudo(s, x, y), dentro ? EnFormato(s, imagen.Punto(x, y)) : 0u) << x << ", " << y;
        }
    // Column 45 exists in the picture but not in the target. Only the width is checked, so an
    // empty result may hold anything in its other fields.
    EXPECT_EQ(CopiaEnSuperficieSdl(imagen, {45, 0, 10, 10}, s).Ancho, 0);  // beyond the target
    EXPECT_EQ(CopiaEnSuperficieSdl(imagen, {0, 0, -5, 10}, s).Ancho, 0);
    SDL_FreeSurface(s);
}

// A band put elsewhere: the source rectangle clipped to the source and its
// image to the target, each pixel landing at its offset.
TEST_P(CopiaEnFormato, UnaZonaLlegaDesplazadaYRecortadaPorAmbosLados) {
    // Zona is in picture coordinates, X and Y say where its corner goes in the target, and Escrito
    // is the part expected to be written, in target coordinates.
    struct Caso {
        Rectangulo Zona;
        int X, Y;
        Rectangulo Escrito;
    };
    // Clipping at the left or top also moves the landing place. In the second case 4 columns are
    // lost, so writing starts at 2 + 4 = 6 and is 6 wide. In the fourth, 3 columns and 2 rows fall
    // off the target, leaving 7 by 8.
    const Caso casos[] = {
        {{0, 0, 10, 5}, 12, 20, {12, 20, 10, 5}},      // inside both
        {{-4, 0, 10, 5}, 2, 3, {6, 3, 6, 5}},          // starts left of the source
        {{50, 20, 20, 20}, 30, 25, {30, 25, 10, 5}},   // past the source's and the target's ends
        {{5, 5, 10, 10}, -3, -2, {0, 0, 7, 8}},        // above and left of the target
        {{0, 0, 10, 10}, 40, 0, {0, 0, 0, 0}},         // wholly beyond the target
    };
    const Superficie imagen = Dibujo(60, 25);
    for (const Caso& c : casos) {
        // A fresh surface for each case, so that pixels written by an earlier one cannot count.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 0, GetParam());
        ASSERT_NE(s, nullptr) << SDL_GetError();
        SDL_FillRect(s, nullptr, 0);
        const Rectangulo escrito = CopiaEnSuperficieSdl(imagen, c.Zona, s, c.X, c.Y);
        // Any result without width is turned into the zero rectangle, because the position of an
        // empty result is not part of what is checked.
        EXPECT_EQ(escrito.Ancho > 0 ? escrito : Rectangulo{}, c.Escrito) << c.X << ", " << c.Y;
        // The offset comes from the unclipped corners and holds for every pixel written. In the
        // fourth case it is (-8, -7), so target pixel (0, 0) must hold picture pixel (8, 7).
        const int dx = c.X - c.Zona.X, dy = c.Y - c.Zona.Y;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const Rectangulo& e = c.Escrito;
                const bool dentro = x >= e.X && y >= e.Y && x < e.X + e.Ancho && y < e.Y + e.Alto;
                ASSERT_EQ(Crudo(s, x, y), dentro ? EnFormato(s, imagen.Punto(x - dx, y - dy)) : 0u) << x << ", " << y;
            }
        SDL_FreeSurface(s);
    }
}

// The first three formats use 4 bytes a pixel and differ in alpha or in the order of red and blue;
// RGB565 exercises the 2-byte path. A 3-byte format would first need support in Crudo.
INSTANTIATE_TEST_SUITE_P(Formatos, CopiaEnFormato,
                         ::testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB565));

}  // namespace
}  // namespace parchis
