/*
 * Drives the message dialog on a simulated screen and checks its layout, pixels, keys, clicks,
 * pointers, sounds and the answer it hands back. Muestra opens a plain window, hooks the screen's
 * AlVaciarse and asks through Contesta; the hook then runs a script at each wait, which queues
 * input until the callback brings the answer. The script runs inside the desktop's loop, so checks
 * on the open dialog go in it and checks on the outcome come after Muestra. The confirmations may
 * open no dialog at all, so their test sets the hook itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Directo.h"
#include "core/Interfaz.h"
#include "resources/Imagenes.h"
#include "tests/ui/Fixture.h"
#include "ui/Mensajes.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// A green window under the dialog, so that what the dialog covers shows.
struct Fondo : Ventana {
    Fondo(int w, int h) : Ventana(w, h, 0x00A000) {}
};

// Runs one message with a script: `paso(n, dialogo)` is called each time
// the dialog waits for input (n from 0) and queues what the user does.
struct Sesion : Fixture {
    using Fixture::Fixture;
    // The Fixture base is built before this member, so Monitor already has its size here. The
    // window covers the whole screen, which makes any pixel outside the dialog green.
    Fondo Mesa{Monitor.Ancho(), Monitor.Alto()};

    bool Muestra(const std::string& titulo, const std::string& texto, int lineas, int botones,
                 std::function<void(int, Mensajes&)> paso) {
        Ventanas.Abre(Mesa);
        int n = 0;
        // Must be set before the question is asked, as the waits happen inside Contesta. The
        // counter is held by reference, so its final value can be read once the dialog is
        // answered.
        Monitor.AlVaciarse = [&, paso] {
            auto* m = dynamic_cast<Mensajes*>(Ventanas.Cima());
            // The queue can also run empty with no dialog on top or with one already closed; those
            // runs are not counted as waits and do not reach the script.
            if (!m || m->Cerrada) return;
            // The script gets up to 21 turns, n from 0 to 20. After that the test fails and asks
            // for the program's end, which answers the dialog with no, instead of looping for
            // ever.
            if (n > 20) {  // a script that never closes the dialog
                ADD_FAILURE() << "the dialog stayed open";
                Ventanas.PideSalida();
                return;
            }
            Visto = m;
            paso(n++, *m);
        };
        const bool r = Contesta([&](auto alContestar) { Mensaje(Ctx, titulo, texto, lineas, botones, alContestar); });
        // The hook refers to the local n, so it must not outlive this call.
        Monitor.AlVaciarse = nullptr;
        Visto = nullptr;
        Esperas = n;
        return r;
    }

    // Asks the question and takes the desktop's turns until it was answered.
    bool Contesta(const std::function<void(std::function<void(bool)>)>& pregunta) {
        // Both locals are written by the callback, which may run inside pregunta itself or later
        // during Corre. If the wait ended with no answer, the result would be no.
        bool contestada = false, si = false;
        pregunta([&](bool r) { contestada = true, si = r; });
        Corre(Ventanas, [&] { return contestada; });
        return si;
    }

    // The centre of a control of the open dialog, in screen pixels.
    std::pair<double, double> Centro(const Mensajes& m, const Control& c) const {
        // Controls are placed relative to the dialog and the dialog relative to the screen. With
        // two lines and two buttons at 800x600, Pic_Si has its centre at 200 + 100 + 28 = 328
        // across and 216 + 98 + 28 = 342 down.
        return {m.X + c.X + c.Sup.Ancho() / 2.0, m.Y + c.Y + c.Sup.Alto() / 2.0};
    }
    void Clic(const Mensajes& m, const Control& c) {
        auto [x, y] = Centro(m, c);
        Monitor.Clic(x, y);
    }

    Mensajes* Visto = nullptr;
    // Waits the last Muestra counted with the dialog open; 1 means that the first turn's input
    // closed it.
    int Esperas = 0;
};

const std::string Pregunta = "¿Se actualiza el Histórico de partidas?";

}  // namespace

TEST(Mensajes, DisposicionSegunLineasBotonesYPantalla) {
    // The members with defaults hold the unscaled layout, so only the rows for enlarged screens
    // spell them out.
    struct Caso {
        int lineas, botones, anchoP, altoP;
        Rectangulo dialogo, boton1, boton2;  // Pic_Salir alone, or Pic_Si and Pic_No
        Rectangulo titulo{20, 15, 365, 22};
        int izquierdaTexto = 20, topeTexto = 50, anchoTexto = 365, pasoLinea = 16;
    };
    // Unscaled, the height is 135 + 16 per line: three lines give 183, and the top is (600 - 183)
    // / 2 = 208, fractions dropped. The E of the larger screens is their height over 768, so 1080
    // / 768 = 1.40625 turns a width of 400 into 562. Centred in the strip right of the board, at
    // 1920 the left edge is 1079 + (1920 - 1079 - 562) / 2 = 1218.
    const Caso casos[] = {
        {3, 1, 800, 600, {200, 208, 400, 183}, {329, 116, 56, 56}, {}},
        {5, 1, 800, 600, {200, 192, 400, 215}, {329, 148, 56, 56}, {}},
        {2, 2, 800, 600, {200, 216, 400, 167}, {100, 98, 56, 56}, {250, 98, 56, 56}},
        {4, 2, 640, 480, {120, 140, 400, 199}, {100, 130, 56, 56}, {250, 130, 56, 56}},
        {4, 2, 1024, 768, {312, 284, 400, 199}, {100, 130, 56, 56}, {250, 130, 56, 56}},
        // Wider: centred in the strip right of the board (767, 1079, 1439, 2159 pixels).
        {2, 1, 1366, 768, {866, 300, 400, 167}, {329, 100, 56, 56}, {}},
        // E = 1.40625
        {2, 1, 1920, 1080, {1218, 422, 562, 235}, {463, 141, 79, 79}, {}, {28, 21, 513, 31}, 28, 70, 513, 22},
        {1, 2, 1920, 1080, {1218, 434, 562, 212}, {141, 115, 79, 79}, {352, 115, 79, 79}, {28, 21, 513, 31}, 28, 70, 513, 22},
        // E = 1.875
        {4, 2, 2560, 1440, {1624, 533, 750, 373}, {188, 244, 105, 105}, {469, 244, 105, 105}, {38, 28, 684, 41}, 38, 94, 684, 30},
        // E = 2.8125
        {2, 1, 3840, 2160, {2437, 845, 1125, 470}, {925, 281, 158, 158}, {}, {56, 42, 1027, 62}, 56, 141, 1027, 45},
        {4, 2, 3840, 2160, {2437, 800, 1125, 560}, {281, 366, 158, 158}, {703, 366, 158, 158}, {56, 42, 1027, 62}, 56, 141, 1027, 45},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.lineas << " lines, " << c.botones << " buttons on " << c.anchoP << "x" << c.altoP);
        const DisposicionMensaje d = Disposicion(c.lineas, c.botones, c.anchoP, c.altoP);
        EXPECT_EQ(d.Dialogo, c.dialogo);
        EXPECT_EQ(d.Titulo, c.titulo);
        EXPECT_EQ(d.Mensaje.X, c.izquierdaTexto);
        EXPECT_EQ(d.Mensaje.Y, c.topeTexto);
        EXPECT_EQ(d.Mensaje.Ancho, c.anchoTexto);
        EXPECT_EQ(d.PasoLinea, c.pasoLinea);
        // This exact height holds only at scale 1; in the enlarged cases the label's height is
        // compared just with the window built from the same layout, below.
        if (c.pasoLinea == 16) {
            EXPECT_EQ(d.Mensaje.Alto, 16 * c.lineas + 3);
        }
        EXPECT_EQ(d.DosBotones, c.botones == 2);
        if (c.botones == 1) {
            EXPECT_EQ(d.Salir, c.boton1);
        } else {
            EXPECT_EQ(d.Si, c.boton1);
            EXPECT_EQ(d.No, c.boton2);
        }

        // The window really is built that way.
        Sesion s(c.anchoP, c.altoP);
        s.Muestra("T", "x", c.lineas, c.botones, [&](int, Mensajes& m) {
            EXPECT_EQ((Rectangulo{m.X, m.Y, m.Ancho(), m.Alto()}), c.dialogo);
            EXPECT_EQ((Rectangulo{m.Tex_Mensaje.X, m.Tex_Mensaje.Y, m.Tex_Mensaje.Sup.Ancho(), m.Tex_Mensaje.Sup.Alto()}), d.Mensaje);
            const Control& b1 = c.botones == 1 ? m.Pic_Salir : m.Pic_Si;
            EXPECT_EQ((Rectangulo{b1.X, b1.Y, b1.Sup.Ancho(), b1.Sup.Alto()}), c.boton1);
            EXPECT_EQ(m.Pic_Salir.Visible, c.botones == 1);
            EXPECT_EQ(m.Pic_Si.Visible, c.botones == 2);
            EXPECT_EQ(m.Pic_No.Visible, c.botones == 2);
            // No answer may be recorded while the dialog is still waiting.
            EXPECT_EQ(m.MensajeRespuesta, 0);
            s.Monitor.Tecla(13);
        });
    }
}

// In a question only Esc, n and N among the keys tried mean no, with clip 12; the others, even x
// and F1, mean yes, with clip 4. A one-button dialog closes on any of its keys tried, without a
// clip, and answers false.
TEST(Mensajes, TeclasSegunElNumeroDeBotones) {
    struct Caso {
        int botones;
        std::optional<int> caracter;  // else the F1 key
        bool si;
        std::vector<int> clips;
    };
    const Caso casos[] = {
        {2, 27, false, {12}},  {2, 'n', false, {12}}, {2, 'N', false, {12}}, {2, 13, true, {4}},
        {2, ' ', true, {4}},   {2, 's', true, {4}},   {2, 'S', true, {4}},   {2, 'x', true, {4}},
        {2, std::nullopt, true, {4}},
        {1, 13, false, {}},    {1, 27, false, {}},    {1, 'x', false, {}},   {1, std::nullopt, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.botones << " buttons, key " << c.caracter.value_or(-1));
        Sesion s;
        // The script ignores its turn number and sends the same key at each wait, so a key that
        // did not close the dialog would show as a higher Esperas.
        const bool r = s.Muestra("Título", Pregunta, 1, c.botones, [&](int, Mensajes&) {
            if (c.caracter) s.Monitor.Tecla(*c.caracter);
            else s.Monitor.Especial(TeclaEspecial::F1);
        });
        EXPECT_EQ(r, c.si);
        EXPECT_EQ(s.Clips(), c.clips);
        EXPECT_EQ(s.Esperas, 1) << "one key closes it";
        EXPECT_EQ(s.Ventanas.Cima(), &s.Mesa);
        const bool reloj = std::find(s.Monitor.Punteros.begin(), s.Monitor.Punteros.end(), "Espera") != s.Monitor.Punteros.end();
        EXPECT_EQ(reloj, c.botones == 2) << "the hourglass while an answer is taken";
        EXPECT_NE(s.Monitor.Punteros.back(), "Espera");
        // This point lies under the dialog, which spans 200 to 599 across and is centred in
        // height, so green here means that the window below was painted again.
        EXPECT_EQ(s.Monitor.Punto(400, 300), 0x00A000u) << "the dialog is gone from the screen";
    }
}

TEST(Mensajes, ClicEnLosBotones) {
    enum Boton { Si, No, Salir };
    struct Caso {
        int botones;
        Boton boton;
        bool si;
        std::vector<int> clips;
    };
    // Clicking the single button answers false like its keys do, but it plays clip 4 and shows the
    // hourglass, while the keys close that dialog with neither.
    const Caso casos[] = {{2, Si, true, {4}}, {2, No, false, {12}}, {1, Salir, false, {4}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.botones << " buttons, button " << c.boton);
        Sesion s;
        std::vector<std::string> punteros;
        const bool r = s.Muestra("Título", Pregunta, 1, c.botones, [&](int, Mensajes& m) {
            s.Clic(m, c.boton == Si ? m.Pic_Si : c.boton == No ? m.Pic_No : m.Pic_Salir);
        });
        EXPECT_EQ(r, c.si);
        EXPECT_EQ(s.Clips(), c.clips);
        EXPECT_EQ(s.Esperas, 1);
        // Over the button the hand, then the hourglass, then the arrow over the window under it.
        const auto& p = s.Monitor.Punteros;
        const auto mano = std::find(p.begin(), p.end(), "ManoIndice");
        ASSERT_NE(mano, p.end());
        // Searching on from the hand, not from the start, is what checks the order of the two
        // pointers.
        const auto reloj = std::find(mano, p.end(), "Espera");
        ASSERT_NE(reloj, p.end());
        EXPECT_EQ(p.back(), "Flecha");
    }
}

TEST(Mensajes, ClicesQueNoResponden) {
    Sesion s;
    // All the clicks are queued in the first turn. A second turn comes only if none of them closed
    // the dialog, and then Esc ends it, so two waits, the answer no and the lone clip 12 together
    // show that the clicks did nothing.
    const bool r = s.Muestra("Título", Pregunta, 1, 2, [&](int n, Mensajes& m) {
        if (n == 0) {
            // Where Pic_Salir stands in a one-button dialog.
            s.Clic(m, m.Pic_Salir);
            // Pressed on Sí, released on No.
            auto [xs, ys] = s.Centro(m, m.Pic_Si);
            auto [xn, yn] = s.Centro(m, m.Pic_No);
            s.Monitor.Pulsa(xs, ys);
            s.Monitor.Suelta(xn, yn);
            // The right button on Sí.
            s.Monitor.Clic(xs, ys, BotonDerecho);
            // The label and the frame.
            s.Monitor.Clic(m.X + 100, m.Y + 60);
            s.Monitor.Clic(m.X + 1, m.Y + 1);
        } else {
            s.Monitor.Tecla(27);
        }
    });
    EXPECT_FALSE(r);
    EXPECT_EQ(s.Esperas, 2) << "only the key closed it";
    EXPECT_EQ(s.Clips(), (std::vector<int>{12}));
}

TEST(Mensajes, PunteroNormalAlAbrirYManoSobreLosBotones) {
    Sesion s;
    // The hourglass is set for the whole application first, so the arrow seen in the first turn
    // shows that the dialog puts its own pointer over it.
    s.Ventanas.PonPunteroAplicacion(PunteroSistema::Espera);
    s.Muestra("Título", Pregunta, 1, 2, [&](int n, Mensajes& m) {
        // A move takes effect only after the script returns, so each turn checks the pointer left
        // by the move of the turn before.
        if (n == 0) {
            EXPECT_EQ(s.Monitor.Punteros.back(), "Flecha");
            auto [x, y] = s.Centro(m, m.Pic_No);
            s.Monitor.Mueve(x, y);
        } else if (n == 1) {
            EXPECT_EQ(s.Monitor.Punteros.back(), "ManoIndice");
            s.Monitor.Mueve(m.X + 200, m.Y + 20);
        } else {
            EXPECT_EQ(s.Monitor.Punteros.back(), "Flecha");
            s.Monitor.Tecla('n');
        }
    });
    EXPECT_EQ(s.Esperas, 3);
}

TEST(Mensajes, MarcosYBotonesAlPixel) {
    for (int botones : {1, 2}) {
        SCOPED_TRACE(testing::Message() << botones << " buttons");
        Sesion s;
        Superficie pantalla;
        int dx = 0, dy = 0, W = 0, H = 0;
        s.Muestra("Sorteo del jugador que comienza", "Hay empate y se va a desempatar", 3, botones, [&](int, Mensajes& m) {
            // The picture is taken while the dialog is up; the pixel checks run after it has
            // closed, when the screen shows only the green window.
            pantalla = s.Monitor.Imagen();
            dx = m.X, dy = m.Y, W = m.Ancho(), H = m.Alto();
            s.Monitor.Tecla(13);
        });
        // The coordinates below are fixed for a three-line dialog, 135 + 3 * 16 = 183 high, so
        // another size would make them meaningless.
        ASSERT_EQ(W, 400);
        ASSERT_EQ(H, 183);
        auto punto = [&](int x, int y) { return pantalla.Punto(dx + x, dy + y); };
        constexpr Color B = 0xFFFFFF, G = 0x808080, F = 0xC0C0C0;
        struct Pixel {
            int x, y;
            Color c;
        };
        // A raised frame has white at the top and left and grey at the bottom and right; a sunken
        // one is the other way round. The labels' frames run one pixel outside the label on three
        // sides but six pixels out on the left: x = 14 for a label at 20.
        const Pixel pixeles[] = {
            // The raised frame, two pixels wide, the ends of its lines not drawn.
            {0, 0, B}, {1, 1, B}, {W - 2, 0, B}, {W - 1, 0, F}, {W - 1, 1, G}, {W - 2, 1, G},
            {0, H - 2, B}, {0, H - 1, F}, {1, H - 1, G}, {1, H - 2, G}, {W - 1, H - 1, G},
            {W - 2, H - 2, G}, {2, 2, F}, {W - 3, H - 3, F},
            // The title's sunken frame: the label at (20, 15), 365 x 22.
            {14, 14, G}, {384, 14, G}, {385, 14, F}, {14, 36, G}, {14, 37, F}, {15, 37, F},
            {16, 37, B}, {385, 37, B}, {385, 16, B}, {385, 15, F}, {13, 20, F}, {15, 20, F},
            // The message's: at (20, 50), 365 x 51.
            {14, 49, G}, {384, 49, G}, {14, 100, G}, {14, 101, F}, {16, 101, B}, {385, 101, B},
            {385, 51, B}, {385, 50, F}, {200, 102, F},
        };
        for (const Pixel& p : pixeles) EXPECT_EQ(punto(p.x, p.y), p.c) << "at " << p.x << "," << p.y;

        // Buttons: a dark frame, the face from its cell of the strip.
        const DisposicionMensaje d = Disposicion(3, botones, 800, 600);
        const Superficie& tira = *Imagenes().BmpBoton;
        // Takes a button's place within the dialog and its cell's left edge in the strip. The
        // 56-pixel button has a black frame, tested at two opposite corners, and a 48x48 face set
        // 4 pixels in. Cells are 49 pixels apart after a first column, so cell 5, counting from 0,
        // starts at 5 * 49 + 1 = 246.
        auto cara = [&](const Rectangulo& r, int celdaX) {
            EXPECT_EQ(punto(r.X, r.Y), 0x000000u);
            EXPECT_EQ(punto(r.X + 55, r.Y + 55), 0x000000u);
            int distintos = 0;
            for (int j = 0; j < 48; ++j)
                for (int i = 0; i < 48; ++i) distintos += punto(r.X + 4 + i, r.Y + 4 + j) != tira.Punto(celdaX + i, 1 + j);
            EXPECT_EQ(distintos, 0);
        };
        if (botones == 1) {
            cara(d.Salir, 246);
            EXPECT_EQ(punto(d.Si.X + 20, d.Si.Y + 20), F);
        } else {
            cara(d.Si, 344);
            cara(d.No, 295);
            EXPECT_EQ(punto(d.Salir.X + 50, d.Salir.Y + 50), F) << "no Pic_Salir in a question";
        }

        // The title in dark blue inside its label, nowhere else.
        int azulTitulo = 0, azulFuera = 0, negroMensaje = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Color c = punto(x, y);
                const bool enTitulo = x >= 20 && x < 385 && y >= 15 && y < 37;
                // Black is counted only inside the message label because the button frames are
                // black too. The limits are half-open: 50 + 51 = 101 is the first row below the
                // label.
                const bool enMensaje = x >= 20 && x < 385 && y >= 50 && y < 101;
                if (c == 0x000080) (enTitulo ? azulTitulo : azulFuera)++;
                if (c == 0x000000 && enMensaje) ++negroMensaje;
            }
        EXPECT_GT(azulTitulo, 50);
        EXPECT_EQ(azulFuera, 0);
        EXPECT_GT(negroMensaje, 30);
    }
}

TEST(Mensajes, ElTextoSeParteYRespetaLosSaltos) {
    // Ink per 16-pixel line band of the message label.
    auto bandas = [](const std::string& texto, int lineas) {
        Sesion s;
        std::vector<int> tinta(static_cast<std::size_t>(lineas), 0);
        int derecha = 0;
        s.Muestra("T", texto, lineas, 1, [&](int, Mensajes& m) {
            const Superficie& l = m.Tex_Mensaje.Sup;
            for (int y = 0; y < l.Alto(); ++y)
                for (int x = 0; x < l.Ancho(); ++x)
                    if (l.Punto(x, y) != 0xC0C0C0) {
                        // The label is three rows taller than its lines, and those rows are added
                        // to the last band. With two lines it has 35 rows, and y = 32 to 34 would
                        // give band 2, cut to 1.
                        tinta[static_cast<std::size_t>(std::min(y / 16, lineas - 1))]++;
                        derecha = std::max(derecha, x);
                    }
            s.Monitor.Tecla(13);
        });
        return std::pair{tinta, derecha};
    };
    {
        auto [tinta, derecha] = bandas("Puntos : 12.50" + FinLinea + "Ha ganado la partida Verde", 2);
        EXPECT_GT(tinta[0], 0);
        EXPECT_GT(tinta[1], 0);
        EXPECT_LT(derecha, 250) << "the break, not the width, ended the first line";
    }
    {
        auto [tinta, derecha] = bandas(
            "No se puede cambiar el Sentido del juego una vez que ha comenzado la partida. Cuando finalice esta "
            "partida, podrá realizar dicho cambio.",
            3);
        EXPECT_GT(tinta[0], 0);
        EXPECT_GT(tinta[1], 0);
        EXPECT_GT(tinta[2], 0) << "wrapped onto three lines";
        EXPECT_GT(derecha, 250);
        EXPECT_LT(derecha, 360) << "clear of the right end of the frame";
    }
}

TEST(Mensajes, LasConfirmaciones) {
    struct Caso {
        bool enCurso;
        int numJugada;
        bool nuevaPartida;  // else ConfirmaSalida
        const char* titulo;  // nullptr: no dialog at all
        const char* texto;
        int lineas;
    };
    // Without a game in progress nothing is asked, whatever NumJugada holds. On leaving, a game at
    // 0 or 1 is spoken of as abandoned and one at 2 as postponed; for a new game the wording is
    // the same at 1 and at 40.
    const Caso casos[] = {
        {false, 0, false, nullptr, nullptr, 0},
        {false, 30, false, nullptr, nullptr, 0},
        {false, 30, true, nullptr, nullptr, 0},
        {true, 0, false, "Salir del programa", "¿Desea abandonar la partida que está jugando?", 1},
        {true, 1, false, "Salir del programa", "¿Desea abandonar la partida que está jugando?", 1},
        {true, 2, false, "Posponer la partida en curso",
         "¿Desea abandonar el programa para continuar en otro momento la partida que está jugando?", 2},
        {true, 1, true, "Abandonar la partida en curso",
         "¿Desea abandonar la partida que está jugando para comenzar una nueva partida?", 2},
        {true, 40, true, "Abandonar la partida en curso",
         "¿Desea abandonar la partida que está jugando para comenzar una nueva partida?", 2},
    };
    for (const Caso& c : casos) {
        for (int tecla : {'s', 'n'}) {
            SCOPED_TRACE(testing::Message() << c.enCurso << " " << c.numJugada << " " << c.nuevaPartida << " "
                                            << static_cast<char>(tecla));
            Sesion s;
            s.Estado.Turno.PartidaEnCurso = c.enCurso;
            s.Estado.Turno.NumJugada = c.numJugada;
            s.Ventanas.Abre(s.Mesa);
            int dialogos = 0;
            s.Monitor.AlVaciarse = [&] {
                auto* m = dynamic_cast<Mensajes*>(s.Ventanas.Cima());
                if (!m || m->Cerrada) return;
                ++dialogos;
                // ASSERT leaves only this callback, and does so before the null title and text
                // would be compared as strings.
                ASSERT_NE(c.titulo, nullptr);
                EXPECT_EQ(m->Titulo, c.titulo);
                EXPECT_EQ(m->Texto, c.texto);
                EXPECT_EQ(m->MensajeLineas, c.lineas);
                EXPECT_EQ(m->MensajeBotones, 2);
                s.Monitor.Tecla(tecla);
            };
            const bool r = s.Contesta([&](auto alContestar) {
                c.nuevaPartida ? ConfirmaNuevaPartida(s.Ctx, alContestar) : ConfirmaSalida(s.Ctx, alContestar);
            });
            EXPECT_EQ(dialogos, c.titulo ? 1 : 0);
            // With no dialog the answer is yes for both keys, since the key is never sent;
            // otherwise it follows the key.
            EXPECT_EQ(r, !c.titulo || tecla == 's');
            if (!c.titulo) {
                EXPECT_TRUE(s.Clips().empty());
            }
        }
    }
}

TEST(Mensajes, ElFinDelProgramaCierraElDialogoComoNo) {
    for (int botones : {1, 2}) {
        Sesion s;
        const bool r = s.Muestra("Título", Pregunta, 1, botones, [&](int, Mensajes&) { s.Monitor.Cierra(); });
        EXPECT_FALSE(r);
        EXPECT_TRUE(s.Ventanas.SalidaPedida());
        EXPECT_TRUE(s.Clips().empty());
        EXPECT_EQ(s.Ventanas.Cima(), &s.Mesa) << "taken off the stack all the same";
    }
    // Asked for before the question: the answer is no without waiting.
    Sesion s;
    // A game must be in progress: without one the confirmation answers yes with no dialog, and the
    // no expected here could not come about.
    s.Estado.Turno.PartidaEnCurso = true;
    s.Ventanas.PideSalida();
    // Starting from true, si can become false only if the callback really ran. Corre is not
    // called, so the answer has to arrive before ConfirmaNuevaPartida returns.
    bool contestada = false, si = true;
    ConfirmaNuevaPartida(s.Ctx, [&](bool r) { contestada = true, si = r; });
    EXPECT_TRUE(contestada) << "answered at once";
    EXPECT_FALSE(si);
}
