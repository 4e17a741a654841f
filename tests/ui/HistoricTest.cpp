#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <unistd.h>

#include "core/Directo.h"
#include "files/Historico.h"
#include "platform/Escala.h"
#include "platform/Texto.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "tests/ui/Fixture.h"
#include "ui/Estilo.h"
#include "ui/Historic.h"

using namespace parchis;
using namespace parchis::prueba;
namespace fs = std::filesystem;

namespace {

// Record i of a test history: its winner is "J<i>", so a page tells which
// records it shows.
std::string Registro(int i) {
    // The remainders keep each part in range for any i from 0: months 1 to 12, days 1 to 28,
    // points below 1000. Record 19 is 20 August 2026 at 19:19, winner "J19", 19 points.
    return RegistroHistorico({2026, 1 + i % 12, 1 + i % 28, i % 24, i % 60}, "J" + std::to_string(i), {"Luis"}, i % 1000);
}

// Oldest first, as in the file: of 20 records the newest is index 19, where the window starts.
std::vector<std::string> Registros(int n) {
    std::vector<std::string> r;
    for (int i = 0; i < n; ++i) r.push_back(Registro(i));
    return r;
}

// The screen, the desktop with a main window below, the state and a sound
// back end that remembers the clips; time passes only in pauses.
struct Mundo {
    explicit Mundo(int ancho = 800, int alto = 600) : pantalla(ancho, alto), fondo(ancho, alto, 0x008000) {
        // Ties the screen's waits to `reloj`. The member is declared after `pantalla`, but it
        // exists by the time this body runs.
        pantalla.RelojSimulado = &reloj;
        escritorio.Abre(fondo);
        escritorio.PonPunteroAplicacion(PunteroSistema::Espera);  // as button 4 leaves it
    }
    PantallaPrueba pantalla;
    RelojPrueba reloj;
    Escritorio escritorio{pantalla, reloj};
    Ventana fondo;
    ParGbl estado;

private:
    // Must stay declared before `clips` and `sonido`: members are set up in declaration order, so
    // `clips` binds to the vector before the pointer is moved away. The move hands over the
    // pointer and leaves the object where it is, so the reference stays good while `sonido` holds
    // it.
    std::unique_ptr<SalidaGrabada> salida_ = std::make_unique<SalidaGrabada>();

public:
    std::vector<int>& clips = salida_->Clips;
    Sonido sonido{std::move(salida_)};
    Contexto ctx{escritorio, estado, sonido, reloj};

    // The history window while it is open; events a script adds after it
    // closed would only be pumped on and on.
    Historic* Abierta() {
        // The cast gives null when the top window is `fondo` or when there is none, so a script
        // can return at once outside the window's life.
        auto* h = dynamic_cast<Historic*>(escritorio.Cima());
        return h && !h->Cerrada ? h : nullptr;
    }

    // The window as button 4 opens it, and the desktop's turns until it closed.
    void AbreYEspera(const fs::path& fichero, std::function<void(int)> ayuda = {}) {
        bool cerrada = false;
        AbreHistorico(ctx, fichero, std::move(ayuda), [&cerrada] { cerrada = true; });
        Corre(escritorio, [&cerrada] { return cerrada; });
    }
    // Pending events handled, and the desktop's turns until a page being
    // turned is drawn.
    void Atiende() {
        // One turn without waiting handles what is pending and may start a page turn, whose pause
        // then needs waiting turns to run out. The loop also ends if the history window is no
        // longer on top.
        escritorio.Atiende(0);
        while (auto* h = dynamic_cast<Historic*>(escritorio.Cima())) {
            if (!h->Girando()) break;
            escritorio.Atiende(Escritorio::EsperaInactiva);
        }
    }

    // Screen position of a point of the page.
    static double EnX(const Historic& h, double x) { return h.X + h.PicCarpeta.X + x; }
    static double EnY(const Historic& h, double y) { return h.Y + h.PicCarpeta.Y + y; }
    void PulsaPagina(const Historic& h, double x, double y) { pantalla.Pulsa(EnX(h, x), EnY(h, y)); }
    void MuevePagina(const Historic& h, double x, double y) { pantalla.Mueve(EnX(h, x), EnY(h, y)); }
    void ClicSalir(const Historic& h) {
        // The middle of the 56 pixel button at scale 1; the tests that click here use the 800 x
        // 600 screen.
        pantalla.Clic(h.X + h.PicSalir.X + 28, h.Y + h.PicSalir.Y + 28);
    }
};

// The corners of the 330 x 289 page.
constexpr double AntiguaX = 318, RecienteX = 12, EsquinaY = 281;

const Fuente& Cursiva() {
    // Made at first use and shared from then on, so measuring and drawing use the same font.
    static const Fuente f("Arial", 8.25, false, true);
    return f;
}

// Whether the page shows `texto` in the records' font with its line box at
// (x, y): those pixels are the text's alone, drawn on white.
testing::AssertionResult Muestra(const Superficie& pagina, int x, int y, const std::string& texto) {
    // The compared box reaches three columns past the measured width, so a longer text with the
    // same beginning is noticed too.
    const int ancho = Cursiva().Ancho(texto) + 3, alto = 14;
    // As large as the page, so both surfaces are read at the same coordinates.
    Superficie solo(pagina.Ancho(), pagina.Alto(), 0xFFFFFF);
    solo.Texto(x, y, texto, Cursiva(), 0x000000);
    int tinta = 0;
    for (int j = y; j < y + alto; ++j)
        for (int i = x; i < x + ancho; ++i) {
            if (pagina.Punto(i, j) != solo.Punto(i, j))
                return testing::AssertionFailure() << "\"" << texto << "\" differs at (" << i << ", " << j << ")";
            // Counts the ink of the expected text. Without it an empty or undrawable text would
            // match a blank page and the check would pass without proving anything.
            tinta += solo.Punto(i, j) != 0xFFFFFF;
        }
    if (tinta == 0) return testing::AssertionFailure() << "\"" << texto << "\" draws nothing";
    return testing::AssertionSuccess();
}

// The right and bottom limits are excluded, and an empty rectangle counts as blank.
testing::AssertionResult Blanco(const Superficie& pagina, int x0, int y0, int x1, int y1) {
    for (int j = y0; j < y1; ++j)
        for (int i = x0; i < x1; ++i)
            if (pagina.Punto(i, j) != 0xFFFFFF)
                return testing::AssertionFailure() << "ink at (" << i << ", " << j << ")";
    return testing::AssertionSuccess();
}

// The winner of the k-th record printed on the page (k from 0).
testing::AssertionResult GanadorEnFila(const Superficie& pagina, int k, const std::string& nombre) {
    // Names are centred on x 200 and records lie 32 rows apart. The first is at y 21, the eighth
    // (k = 7) at 21 + 224 = 245.
    return Muestra(pagina, 200 - Cursiva().Ancho(nombre) / 2, 21 + 32 * k, nombre);
}

fs::path FicheroTemporal(const std::string& nombre) {
    // The process number keeps test programs running at the same time apart. A leftover file is
    // removed, so the path returned names no file until Escribe makes one; the absent-file case
    // relies on that.
    const fs::path p = fs::path(testing::TempDir()) / ("historic_" + nombre + "_" + std::to_string(::getpid()));
    fs::remove(p);
    return p;
}

void Escribe(const fs::path& p, const std::string& bytes) {
    // Binary mode keeps the records' \r\n and Latin-1 bytes as given. The stream closes at the end
    // of the function, so the file is complete before a window reads it.
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

}  // namespace

TEST(Historic, LasEsquinasGiranLasPaginasYEnLosExtremosNoHacenNada) {
    Mundo m;
    Historic h(m.ctx, Registros(20), ".");
    m.escritorio.Abre(h);
    const Superficie& pagina = h.PicCarpeta.Sup;
    ASSERT_EQ(h.RegistroInicial(), 19);
    EXPECT_TRUE(GanadorEnFila(pagina, 0, "J19"));
    EXPECT_TRUE(GanadorEnFila(pagina, 7, "J12"));

    struct Paso {
        double X;
        int Inicial;     // after the press
        bool Gira;       // a page was turned: clip 10 and the pause
        std::string Primero, Ultimo;
        int Filas;
    };
    // Twenty records make pages that start at 19, 11 and 3, the last with four records only. The
    // steps go to the oldest page and back, with one press too many at the newest and at the
    // oldest end.
    const Paso pasos[] = {
        {RecienteX, 19, false, "J19", "J12", 8},  // no newer page than the newest
        {AntiguaX, 11, true, "J11", "J4", 8},
        {AntiguaX, 3, true, "J3", "J0", 4},
        {AntiguaX, 3, false, "J3", "J0", 4},  // no older page than the oldest
        {RecienteX, 11, true, "J11", "J4", 8},
        {RecienteX, 19, true, "J19", "J12", 8},
    };
    for (const Paso& p : pasos) {
        m.clips.clear();
        // The simulated clock moves only in waits, so the pause can be compared exactly, and a
        // press that turns nothing must take no time at all.
        const Instante antes = m.reloj.t;
        m.PulsaPagina(h, p.X, EsquinaY);
        m.Atiende();
        EXPECT_EQ(h.RegistroInicial(), p.Inicial);
        EXPECT_EQ(m.clips, p.Gira ? std::vector<int>{Clip::Pagina} : std::vector<int>{});
        // Pausa 25 at speed 50: 125 ms.
        EXPECT_EQ(m.reloj.t - antes, p.Gira ? std::chrono::milliseconds(125) : Duracion{});
        EXPECT_TRUE(GanadorEnFila(pagina, 0, p.Primero)) << p.Inicial;
        EXPECT_TRUE(GanadorEnFila(pagina, p.Filas - 1, p.Ultimo)) << p.Inicial;
        if (p.Filas < 8) {
            // After four records the blank area starts at y 21 + 128 = 149, where a fifth name
            // would be.
            EXPECT_TRUE(Blanco(pagina, 130, 21 + 32 * p.Filas, 280, 48 + 32 * p.Filas)) << "no more rows";
        }
    }
    // What was drawn is on the screen too.
    const Superficie& pantalla = m.pantalla.Imagen();
    // Steps of 7 and 5 pixels sample the whole page without reading every point.
    for (int y = 0; y < pagina.Alto(); y += 7)
        for (int x = 0; x < pagina.Ancho(); x += 5)
            ASSERT_EQ(pantalla.Punto(static_cast<int>(Mundo::EnX(h, x)), static_cast<int>(Mundo::EnY(h, y))), pagina.Punto(x, y));
}

TEST(Historic, OtrosPuntosDeLaPaginaNoGiran) {
    Mundo m;
    Historic h(m.ctx, Registros(20), ".");
    m.escritorio.Abre(h);
    m.PulsaPagina(h, AntiguaX, 271);  // just above the corner
    m.PulsaPagina(h, 160, EsquinaY);  // between the corners
    m.PulsaPagina(h, 100, 100);
    m.pantalla.Pulsa(h.X + h.PicCarpeta.X + 350, Mundo::EnY(h, EsquinaY));  // right of the page
    m.Atiende();
    EXPECT_EQ(h.RegistroInicial(), 19);
    // The first record alone would not tell: a turn to the older page and one back would leave it
    // at 19, but not without clips.
    EXPECT_TRUE(m.clips.empty());
    // Any mouse button turns.
    m.pantalla.Pulsa(Mundo::EnX(h, AntiguaX), Mundo::EnY(h, EsquinaY), BotonDerecho);
    m.Atiende();
    EXPECT_EQ(h.RegistroInicial(), 11);
}

TEST(Historic, LaManoSoloDondeUnaPaginaSePuedeGirar) {
    Mundo m;
    Historic h(m.ctx, Registros(20), ".");
    m.escritorio.Abre(h);
    // The pointer set last. Mundo has already set one, so the list is not empty here.
    auto puntero = [&] { return m.pantalla.Punteros.back(); };
    EXPECT_EQ(puntero(), "Flecha") << "the hourglass of button 4 is gone";

    m.MuevePagina(h, AntiguaX, EsquinaY);
    m.Atiende();
    EXPECT_EQ(puntero(), "ManoIndice");
    const size_t cambios = m.pantalla.Punteros.size();
    m.MuevePagina(h, AntiguaX + 3, EsquinaY + 2);
    m.Atiende();
    EXPECT_EQ(m.pantalla.Punteros.size(), cambios) << "set only when it changes";

    m.MuevePagina(h, RecienteX, EsquinaY);  // no newer page from the newest
    m.Atiende();
    EXPECT_EQ(puntero(), "Flecha");

    // Go to the middle page, which has a newer and an older neighbour, so the corner that was dead
    // on the newest page now answers.
    m.PulsaPagina(h, AntiguaX, EsquinaY);
    m.Atiende();
    m.MuevePagina(h, RecienteX, EsquinaY);
    m.Atiende();
    EXPECT_EQ(puntero(), "ManoIndice");

    // From the oldest page the hand leaves the older corner at once.
    m.MuevePagina(h, AntiguaX, EsquinaY);
    m.PulsaPagina(h, AntiguaX, EsquinaY);
    // The pointer stays on the corner while the page turns and no move follows, so the change of
    // pointer has to come from the turn itself.
    m.Atiende();
    ASSERT_EQ(h.RegistroInicial(), 3);
    EXPECT_EQ(puntero(), "Flecha");

    m.pantalla.Mueve(h.X + h.PicSalir.X + 20, h.Y + h.PicSalir.Y + 20);
    m.Atiende();
    EXPECT_EQ(puntero(), "ManoIndice") << "the exit button's own pointer";
}

TEST(Historic, UnaPulsacionMientrasSuenaLaPaginaNoLaGiraOtraVez) {
    Mundo m;
    Historic h(m.ctx, Registros(20), ".");
    m.escritorio.Abre(h);
    m.PulsaPagina(h, AntiguaX, EsquinaY);
    m.Atiende();
    ASSERT_EQ(h.RegistroInicial(), 11);
    // A double press: the second arrives while the first one's clip starts.
    m.PulsaPagina(h, AntiguaX, EsquinaY);
    m.PulsaPagina(h, AntiguaX, EsquinaY);
    m.Atiende();
    EXPECT_EQ(h.RegistroInicial(), 3);
    m.PulsaPagina(h, AntiguaX, EsquinaY);
    m.PulsaPagina(h, AntiguaX, EsquinaY);
    m.Atiende();
    EXPECT_EQ(h.RegistroInicial(), 3);
    // The page starts at record 3, so its fourth row holds record 0.
    EXPECT_TRUE(GanadorEnFila(h.PicCarpeta.Sup, 3, "J0"));
}

TEST(Historic, TextosDeUnRegistro) {
    struct Caso {
        std::string Registro, Separador;
        std::string Fecha, Hora, Ganador, Puntos, Perdedores;
    };
    const std::string f = "202603072105";
    // A record is 12 digits of date and time, four names of 9 characters padded with blanks, 3
    // digits of points in hundredths and \r\n. Empty names are skipped, and "y" stands only before
    // a name in the last field: Luis, blank, Pepe gives "Luis y Pepe", while Luis, Marta, blank
    // gives "Luis, Marta". Digits that are not digits are shown as they are in dates, and points
    // are read up to the first of them, so "1x3" is 0,01.
    const Caso casos[] = {
        {f + "Ana      Luis              Pepe     999\r\n", ",", "07-03-2026", "21:05", "Ana", "9,99", "Luis y Pepe"},
        {f + "Nueveletr" "Luis     " "    Marta" "Pepe     " "050\r\n", ".", "07-03-2026", "21:05", "Nueveletr", "0.50",
         "Luis, Marta y Pepe"},
        {f + "Ana      Luis     Marta             007\r\n", ",", "07-03-2026", "21:05", "Ana", "0,07", "Luis, Marta"},
        {"19991231" "0000" "\xD1" "o\xF1" "o     " "Pepe     " "                  " "000\r\n", ",", "31-12-1999",
         "00:00", "Ñoño", "0,00", "Pepe"},
        {"20xx1231" "2a59" "Ana      " "                           " "1x3\r\n", ",", "31-12-20xx", "2a:59", "Ana",
         "0,01", ""},
    };
    for (const Caso& c : casos) {
        // The fields are found by position, so one blank too many or too few in the table would
        // shift all that follow it.
        ASSERT_EQ(c.Registro.size(), LongitudRegistroHistorico) << c.Ganador;
        Mundo m;
        // The page is drawn by the constructor, so it can be read without opening the window.
        Historic h(m.ctx, {c.Registro}, c.Separador);
        const Superficie& p = h.PicCarpeta.Sup;
        EXPECT_TRUE(Muestra(p, 22, 21, c.Fecha));
        EXPECT_TRUE(Muestra(p, 89, 21, c.Hora));
        EXPECT_TRUE(Muestra(p, 200 - Cursiva().Ancho(c.Ganador) / 2, 21, c.Ganador));
        EXPECT_TRUE(Muestra(p, 293, 21, c.Puntos));
        if (c.Perdedores.empty()) {
            EXPECT_TRUE(Blanco(p, 123, 35, 282, 50)) << "an empty second line";
        } else {
            EXPECT_TRUE(Muestra(p, 200 - Cursiva().Ancho(c.Perdedores) / 2, 35, c.Perdedores));
        }
        // The second record would begin at y 21 + 32 = 53; its date column is enough to show that
        // it is missing.
        EXPECT_TRUE(Blanco(p, 22, 53, 81, 81)) << "nothing in the second row";
    }
}

TEST(Historic, ElSeparadorDecimalDeUnaLocalizacionConComa) {
    // Only asks whether the locale is installed; the object itself is not used, since setlocale
    // below takes the name.
    locale_t es = newlocale(LC_NUMERIC_MASK, "es_ES.UTF-8", static_cast<locale_t>(0));
    if (!es) GTEST_SKIP() << "es_ES.UTF-8 is not installed";
    freelocale(es);
    // Copied into a string because a later setlocale may overwrite the text the pointer leads to.
    const std::string antes = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
    const fs::path fichero = FicheroTemporal("coma");
    Escribe(fichero, RegistroHistorico({2026, 3, 7, 21, 5}, "Ana", {}, 999));
    Mundo m;
    bool visto = false;
    m.pantalla.AlVaciarse = [&] {
        Historic* h = m.Abierta();
        if (!h) return;
        visto = Muestra(h->PicCarpeta.Sup, 293, 21, "9,99");
        m.ClicSalir(*h);
    };
    m.AbreYEspera(fichero);
    // The locale belongs to the whole process, so it is put back before the checks and before
    // other tests run.
    std::setlocale(LC_NUMERIC, antes.c_str());
    EXPECT_TRUE(visto);
    fs::remove(fichero);
}

TEST(Historic, LaPaginaVaciaTieneSuRayadoYSusEncabezados) {
    Mundo m;
    Historic h(m.ctx, {}, ".");
    const Superficie& p = h.PicCarpeta.Sup;
    const Superficie& c = *Imagenes().Carpeta;
    // The red table, its heading line and columns, the green rules between records.
    EXPECT_EQ(p.Punto(15, 5), 0xFF0000u);
    EXPECT_EQ(p.Punto(325, 272), 0xFF0000u);
    EXPECT_EQ(p.Punto(200, 20), 0xFF0000u);
    for (int x : {84, 122, 282}) EXPECT_EQ(p.Punto(x, 150), 0xFF0000u) << x;
    // Seven rules, from y 50 to 242, part the eight records. An eighth would fall at 274, which is
    // checked to be white.
    for (int y = 50; y <= 242; y += 32) EXPECT_EQ(p.Punto(100, y), 0x00FF00u) << y;
    EXPECT_EQ(p.Punto(100, 49), 0xFFFFFFu);
    EXPECT_EQ(p.Punto(100, 274), 0xFFFFFFu) << "no rule below the last record";
    // The heading in bold between the top and the heading line.
    int tinta = 0;
    // Counting black pixels shows that the heading is there without tying the test to the exact
    // shape of its letters.
    for (int y = 6; y < 20; ++y)
        for (int x = 33; x < 320; ++x) tinta += p.Punto(x, y) == 0x000000;
    EXPECT_GT(tinta, 100);
    EXPECT_TRUE(Blanco(p, 22, 21, 84, 50));
    // The corners copied from the folder picture, and the sheet's edges.
    EXPECT_EQ(p.Punto(310, 287), c.Punto(31, 40)) << "older page corner";
    EXPECT_EQ(p.Punto(20, 280), c.Punto(20, 33)) << "newer page corner";
    EXPECT_EQ(p.Punto(40, 280), 0xFFFFFFu) << "the sheet over the picture's right half";
    EXPECT_EQ(p.Punto(329, 100), 0x000000u);
    EXPECT_EQ(p.Punto(5, 100), c.Punto(5, 100 - 94)) << "the binding, tiled every 23 rows";
}

TEST(Historic, FicheroVacioOAusente) {
    const fs::path vacio = FicheroTemporal("vacio");
    Escribe(vacio, "");
    for (const fs::path& fichero : {vacio, FicheroTemporal("ausente")}) {
        Mundo m;
        // Built from no records and not opened: its page is the picture that an empty or absent
        // file must give.
        Historic modelo(m.ctx, {}, ".");
        int pasos = 0;
        Superficie vista;
        m.pantalla.AlVaciarse = [&] {
            Historic* h = m.Abierta();
            if (!h) return;
            // The first call presses both corners. The second comes once those presses are
            // handled, keeps the page and leaves.
            if (pasos++ == 0) {
                EXPECT_EQ(h->NumRegistros(), 0);
                m.PulsaPagina(*h, AntiguaX, EsquinaY);
                m.PulsaPagina(*h, RecienteX, EsquinaY);
                return;
            }
            // Kept here because the window has closed by the time the pages are compared.
            vista = h->PicCarpeta.Sup;
            m.ClicSalir(*h);
        };
        m.AbreYEspera(fichero);
        EXPECT_EQ(m.clips, std::vector<int>{Clip::Acepta}) << "no page turned, then the exit";
        EXPECT_TRUE(vista == modelo.PicCarpeta.Sup) << "ruling and headings only";
        EXPECT_FALSE(m.escritorio.SalidaPedida());
    }
    fs::remove(vacio);
}

TEST(Historic, CuarentaMilRegistros) {
    const fs::path fichero = FicheroTemporal("cuarentamil");
    {
        std::string todo;
        for (int i = 0; i < 40000; ++i)
            todo += RegistroHistorico({2026, 1, 1, 0, 0}, "N" + std::to_string(i), {"Luis"}, 100);
        Escribe(fichero, todo);
    }
    Mundo m;
    // Speed 100 leaves out the pauses, as in the main window's fixture.
    m.estado.Config.VelocidadJuego = 100;
    int paso = 0;
    m.pantalla.AlVaciarse = [&] {
        Historic* h = m.Abierta();
        if (!h) return;
        const Superficie& p = h->PicCarpeta.Sup;
        // Each case checks what the input of the case before it did, then gives the next input.
        switch (paso++) {
            case 0:
                // The newest 32,767 are kept; the first page is the file's last record.
                EXPECT_EQ(h->NumRegistros(), 32767);
                EXPECT_EQ(h->RegistroInicial(), 32766);
                EXPECT_TRUE(GanadorEnFila(p, 0, "N39999"));
                // A page newer would start at 32766 + 8 = 32774, more than a signed 16-bit number
                // holds.
                m.PulsaPagina(*h, RecienteX, EsquinaY);
                m.MuevePagina(*h, RecienteX, EsquinaY);
                break;
            case 1:
                EXPECT_EQ(h->RegistroInicial(), 32766) << "no newer page, and no overflow past 16 bits";
                EXPECT_EQ(m.pantalla.Punteros.back(), "Flecha");
                m.PulsaPagina(*h, AntiguaX, EsquinaY);
                break;
            case 2:
                EXPECT_EQ(h->RegistroInicial(), 32758);
                EXPECT_TRUE(GanadorEnFila(p, 0, "N39991"));
                m.PulsaPagina(*h, RecienteX, EsquinaY);
                break;
            case 3:
                EXPECT_EQ(h->RegistroInicial(), 32766);
                m.ClicSalir(*h);
                break;
        }
    };
    m.AbreYEspera(fichero);
    // The checks above sit in a callback; this proves that all four steps were reached.
    EXPECT_EQ(paso, 4);
    EXPECT_EQ(m.clips, (std::vector<int>{Clip::Pagina, Clip::Pagina, Clip::Acepta}));
    fs::remove(fichero);
}

TEST(Historic, LaSalidaCierraConSuSonidoYDevuelveElPunteroNormal) {
    const fs::path fichero = FicheroTemporal("salida");
    // Two records: the newer, index 1, comes first on the page and J0 second.
    Escribe(fichero, Registro(0) + Registro(1));
    Mundo m;
    int paso = 0;
    std::vector<int> temas;
    m.pantalla.AlVaciarse = [&] {
        Historic* h = m.Abierta();
        if (!h) return;
        switch (paso++) {
            case 0:
                EXPECT_EQ(h->RegistroInicial(), 1);
                EXPECT_TRUE(GanadorEnFila(h->PicCarpeta.Sup, 1, "J0"));
                // Pressed on the button but released off it: no click.
                m.pantalla.Pulsa(h->X + h->PicSalir.X + 28, h->Y + h->PicSalir.Y + 28);
                // Five pixels left of the button, at the height where it was pressed.
                m.pantalla.Suelta(h->X + h->PicSalir.X - 5, h->Y + h->PicSalir.Y + 28);
                m.pantalla.Especial(TeclaEspecial::F1);
                break;
            case 1:
                EXPECT_TRUE(m.clips.empty());
                EXPECT_EQ(temas, std::vector<int>{1400});
                // Puts the button's own hand on the screen first, so the arrow expected after
                // closing has to be set again.
                m.pantalla.Mueve(h->X + h->PicSalir.X + 28, h->Y + h->PicSalir.Y + 28);
                m.ClicSalir(*h);
                break;
            // The click on the exit should have closed the window; if a step comes after it, the
            // test fails and asks for the end of the program.
            default: ADD_FAILURE() << "still open"; m.pantalla.Cierra();
        }
    };
    m.AbreYEspera(fichero, [&](int tema) { temas.push_back(tema); });
    EXPECT_EQ(m.clips, std::vector<int>{Clip::Acepta});
    EXPECT_FALSE(m.escritorio.SalidaPedida());
    EXPECT_EQ(m.escritorio.Cima(), &m.fondo);
    EXPECT_EQ(m.pantalla.Punteros.back(), "Flecha") << "the default pointer after closing";
    // The middle of the screen, which the centred window covered, shows the main window's colour
    // again.
    EXPECT_EQ(m.pantalla.Punto(400, 300), 0x008000u) << "the window is gone from the screen";
    fs::remove(fichero);
}

// Centred on the screen, or in the strip right of the board (1079 pixels
// at 1920 x 1080) where that holds it with a margin, there below the
// command panel (38 + 250 high) and 14 pixels apart from it.
TEST(Historic, CentradaConSuMarcoYSuTitulo) {
    struct Caso {
        int ancho, alto;
        double centroX;
        int arriba;  // -1: centred on the screen's height
    };
    for (auto [ancho, alto, centroX, arriba] : {Caso{800, 600, 400, -1}, Caso{1920, 1080, 1079 + 841 / 2.0, 302}}) {
        Mundo m(ancho, alto);
        Historic h(m.ctx, Registros(3), ".");
        m.escritorio.Abre(h);
        m.escritorio.Presenta();
        EXPECT_NEAR(h.X + h.Ancho() / 2.0, centroX, 1);
        if (arriba < 0) {
            EXPECT_NEAR(h.Y + h.Alto() / 2.0, alto / 2.0, 1);
        } else {
            EXPECT_EQ(h.Y, arriba);
        }
        const Superficie& s = m.pantalla.Imagen();
        const Escala e = Escala::DePantalla(ancho, alto);
        // The client area's raised edge: white at the top left, grey at the bottom right.
        const int cx = h.PicCarpeta.X - e(14), cy = h.PicCarpeta.Y - e(14);
        EXPECT_EQ(s.Punto(h.X + cx + e(100), h.Y + cy + 1), 0xFFFFFFu);
        EXPECT_EQ(s.Punto(h.X + cx + e(100), h.Y + cy + e(372) - 1), 0x808080u);
        EXPECT_EQ(s.Punto(h.X + cx + e(359) - 1, h.Y + cy + e(100)), 0x808080u);
        // The exit button 15 in from the right and 7 from the bottom, with its face.
        EXPECT_NEAR(h.PicSalir.X - cx, e(288), 1);
        EXPECT_NEAR(h.PicSalir.Y - cy, e(309), 1);
        Superficie boton(h.PicSalir.Sup.Ancho(), h.PicSalir.Sup.Alto(), 0);
        DibujaBotonImagen(boton, CeldaBoton(6), false, e);
        if (e.Unidad()) {
            EXPECT_EQ(boton.Punto(30, 30), Imagenes().BmpBoton->Punto(CeldaBoton(6) + 26, 27));
        }
        EXPECT_EQ(s.Punto(h.X + h.PicSalir.X + e(30), h.Y + h.PicSalir.Y + e(30)), boton.Punto(e(30), e(30)));
        // The caption above the client area holds the title in white.
        int blancos = 0;
        for (int y = h.Y; y < h.Y + cy; ++y)
            for (int x = h.X + 3; x < h.X + 200; ++x) blancos += s.Punto(x, y) == 0xFFFFFF;
        EXPECT_GT(blancos, 200);
    }
}

TEST(Historic, ALaEscalaLaPaginaGiraEnSuEsquinaEscaladaYNoEnLaDe1x) {
    for (auto [ancho, alto] : {std::pair{1920, 1080}, {3840, 2160}}) {
        // Names the screen width in a failure, since both sizes run through the same checks.
        SCOPED_TRACE(ancho);
        const Escala e = Escala::DePantalla(ancho, alto);
        Mundo m(ancho, alto);
        Historic h(m.ctx, Registros(20), ".");
        m.escritorio.Abre(h);
        EXPECT_EQ(h.PicCarpeta.Sup.Ancho(), e(330));
        EXPECT_EQ(h.PicCarpeta.Sup.Alto(), e(289));
        // The 1 x corner lies well inside the scaled page: nothing turns.
        m.PulsaPagina(h, AntiguaX, EsquinaY);
        m.Atiende();
        EXPECT_EQ(h.RegistroInicial(), 19);
        // The same corner, scaled: one turn to the older page and then one back, so both corners
        // are tried at their scaled places.
        m.PulsaPagina(h, e(AntiguaX), e(EsquinaY));
        m.Atiende();
        EXPECT_EQ(h.RegistroInicial(), 11);
        m.PulsaPagina(h, e(RecienteX), e(EsquinaY));
        m.Atiende();
        EXPECT_EQ(h.RegistroInicial(), 19);
    }
}
