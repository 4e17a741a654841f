#include <gtest/gtest.h>

#include "core/Directo.h"
#include "tests/ui/Fixture.h"
#include "resources/Punteros.h"
#include "ui/Escritorio.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Keeps what reaches it, in order, and closes itself on a key, so a script that ends in a key also
// ends the window.
struct VentanaCuenta : Ventana {
    using Ventana::Ventana;
    std::vector<Evento> Vistos;
    void Atiende(const Evento& e) override {
        Vistos.push_back(e);
        if (e.Tipo == TipoEvento::Tecla) Cierra();
    }
};

}  // namespace

TEST(Escritorio, ComponeVentanasYControlesYSoloEnviaLoCambiado) {
    Fixture f(200, 100);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaCuenta fondo(200, 100, 0x00FF00);
    Control boton("Pic_Boton", 10, 10, 0xFF0000);
    boton.X = 50, boton.Y = 20;
    fondo.Controles.push_back(&boton);
    d.Abre(fondo);
    d.Presenta();
    EXPECT_EQ(p.Punto(0, 0), 0x00FF00u);
    // The button covers x 50 to 59 and y 20 to 29, so (55, 25) is inside it and (0, 0) is plain
    // window.
    EXPECT_EQ(p.Punto(55, 25), 0xFF0000u);

    // Forget the areas of the first drawing, so that the count below belongs to the next Presenta
    // alone.
    p.Zonas.clear();
    fondo.Sup().PonPunto(5, 5, 0x0000FF);
    d.Presenta();
    ASSERT_EQ(p.Zonas.size(), 1u);
    EXPECT_EQ(p.Zonas[0], (Rectangulo{5, 5, 1, 1}));
    EXPECT_EQ(p.Punto(5, 5), 0x0000FFu);

    // Hiding a control sends its area again, showing what lies under it.
    p.Zonas.clear();
    boton.Visible = false;
    d.Presenta();
    ASSERT_EQ(p.Zonas.size(), 1u);
    EXPECT_EQ(p.Zonas[0], (Rectangulo{50, 20, 10, 10}));
    EXPECT_EQ(p.Punto(55, 25), 0x00FF00u);

    p.Zonas.clear();
    d.Presenta();
    EXPECT_TRUE(p.Zonas.empty()) << "nothing changed, nothing sent";
}

TEST(Escritorio, ElDeArribaRecibeTodoYAlCerrarSeBorra) {
    Fixture f(200, 100);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaCuenta fondo(200, 100, 0x00FF00);
    d.Abre(fondo);
    VentanaCuenta dialogo(40, 20, 0xC0C0C0);
    dialogo.X = 80, dialogo.Y = 40;
    // Put on the screen before the dialog opens, but handled in the turns Corre takes, when the
    // dialog is already on top.
    p.Clic(90, 45);
    p.Tecla('s');
    int cerrado = 0;
    d.Abre(dialogo, [&] { ++cerrado; });
    Corre(d, [&] { return cerrado > 0; });
    EXPECT_EQ(cerrado, 1);
    EXPECT_EQ(d.Cima(), &fondo);
    EXPECT_TRUE(fondo.Vistos.empty());
    // The click and the key make three events. The first lies at (90 - 80, 45 - 40) = (10, 5)
    // inside the dialog.
    ASSERT_EQ(dialogo.Vistos.size(), 3u);
    EXPECT_EQ(dialogo.Vistos[0].X, 10) << "client-area coordinates";
    EXPECT_EQ(dialogo.Vistos[0].Y, 5);
    EXPECT_EQ(p.Punto(90, 45), 0x00FF00u) << "the dialog is gone from the screen";
}

TEST(Escritorio, LaAyudaApareceTrasElReposoYSeVaAlMover) {
    Fixture f(300, 200);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaCuenta fondo(300, 200, 0xC0FFFF);
    Control boton("Pic_Boton", 56, 56);
    boton.X = 100, boton.Y = 50;
    boton.Ayuda = " Tutor de juego ";
    const Puntero& mano = *BuscaPuntero("ManoIndice");
    boton.Puntero.Imagen = &mano;
    fondo.Controles.push_back(&boton);
    d.Abre(fondo);
    p.Mueve(120, 70);
    d.Atiende(0);
    EXPECT_TRUE(d.AyudaVisible().empty());
    // A wait long enough: the tooltip shows once the pointer rested 0.6 s.
    d.Atiende(1000);
    EXPECT_EQ(d.AyudaVisible(), " Tutor de juego ");
    // The hand's last row of pixels, on the screen.
    int fin = 0;
    for (int y = 0; y < LadoPuntero; ++y)
        for (int x = 0; x < LadoPuntero; ++x)
            if (mano.Imagen.Punto(x, y) != Transparente) fin = y;
    const int bajoMano = 70 - mano.Y + fin;
    for (int y = 70; y <= bajoMano + 2; ++y) EXPECT_NE(p.Punto(121, y), 0xFFFFE1u) << "the tooltip under the hand, row " << y;
    EXPECT_EQ(p.Punto(121, bajoMano + 3), 0x000000u) << "its black border just below the hand";
    EXPECT_EQ(p.Punto(121, bajoMano + 3 + 17), 0x000000u) << "its bottom border, over the window below the button";
    p.Mueve(10, 10);
    d.Atiende(0);
    EXPECT_TRUE(d.AyudaVisible().empty());
    EXPECT_EQ(p.Punto(121, 108), 0xC0FFFFu);
}

TEST(Escritorio, PunteroDeLaAplicacionSobreElPropio) {
    Fixture f(200, 100);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaCuenta fondo(200, 100, 0);
    Control boton("Pic_Boton", 10, 10);
    boton.Puntero.Sistema = PunteroSistema::Prohibido;
    fondo.Controles.push_back(&boton);
    d.Abre(fondo);
    p.Mueve(5, 5);
    d.Atiende(0);
    EXPECT_EQ(p.Punteros.back(), "Prohibido");
    // No turn of the desktop follows before the check: the pointer has to change within the call
    // itself.
    d.PonPunteroAplicacion(PunteroSistema::Espera);
    EXPECT_EQ(p.Punteros.back(), "Espera");
    d.PunteroNormal();
    EXPECT_EQ(p.Punteros.back(), "Prohibido");
    p.Mueve(50, 50);
    d.Atiende(0);
    EXPECT_EQ(p.Punteros.back(), "Flecha");
}

TEST(Escritorio, CerrarElProgramaTerminaLosDialogos) {
    Fixture f(200, 100);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaCuenta fondo(200, 100, 0);
    d.Abre(fondo);
    VentanaCuenta dialogo(40, 20, 0);
    dialogo.SeCierraAlSalir = true;
    p.Cierra();
    bool cerrado = false;
    d.Abre(dialogo, [&] { cerrado = true; });
    Corre(d, [&] { return cerrado; });
    EXPECT_TRUE(d.SalidaPedida());
    EXPECT_FALSE(dialogo.Cerrada) << "closed by the end of the program, not by itself";
    EXPECT_EQ(d.Cima(), &fondo) << "the main window stays";
}

namespace {

// Asks to be woken every `periodo` and counts the calls that were due.
struct VentanaConTic : Ventana {
    using Ventana::Ventana;
    // The first call sets the deadline one period ahead. Later deadlines are counted from the
    // previous one and not from `ahora`, so a late call doesn't shift the series; one call moves
    // it by one period at most.
    std::optional<Instante> Tic(Instante ahora) override {
        if (!proximo) proximo = ahora + periodo;
        if (ahora >= *proximo) {
            vistos.push_back(ahora);
            *proximo += periodo;
        }
        return proximo;
    }
    std::chrono::milliseconds periodo{250};
    std::optional<Instante> proximo;
    std::vector<Instante> vistos;
};

}  // namespace

TEST(Escritorio, LaEsperaDespiertaALaVentanaDeArribaCuandoLoPide) {
    Fixture f(200, 100);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaConTic v(50, 50, 0);
    d.Abre(v);
    const Instante t0 = f.Tiempo.Ahora();
    d.Atiende(1000);
    ASSERT_EQ(v.vistos.size(), 4u) << "at 250, 500, 750 and 1000 ms";
    for (std::size_t i = 0; i < v.vistos.size(); ++i)
        EXPECT_EQ(v.vistos[i] - t0, std::chrono::milliseconds(250 * (i + 1)));
    EXPECT_EQ(p.EsperasVacias, 4) << "one wait per wake-up: no spinning";

    // A window under the top one is not woken, and a plain wait is one wait.
    VentanaCuenta encima(10, 10, 0);
    d.Abre(encima);
    p.EsperasVacias = 0;
    // The lower window's next deadline, 1250 ms, falls inside this wait from 1000 to 2000 ms and
    // must not split it.
    d.Atiende(1000);
    EXPECT_EQ(v.vistos.size(), 4u);
    EXPECT_EQ(p.EsperasVacias, 1);
}

// A pause handles no input: what comes during it is handed to the windows
// afterwards, in its order, the pointer's path kept only where it ended.
// Only the end of the program is seen at once, and it ends the pause.
TEST(Escritorio, LaPausaGuardaLaEntradaYSoloVeElFinal) {
    Fixture f(200, 100);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaCuenta fondo(200, 100, 0);
    d.Abre(fondo);
    p.Mueve(10, 10);
    p.Mueve(20, 20);
    p.Clic(30, 30);
    p.Tecla('s');
    const Instante t0 = f.Tiempo.Ahora();
    d.Retiene(std::chrono::seconds(2));
    EXPECT_EQ(f.Tiempo.Ahora() - t0, std::chrono::seconds(2)) << "the pause lasts its time";
    EXPECT_TRUE(fondo.Vistos.empty()) << "nothing handled during the pause";
    EXPECT_TRUE(p.Eventos.empty());

    d.Atiende(0);
    ASSERT_EQ(fondo.Vistos.size(), 4u);
    EXPECT_EQ(fondo.Vistos[0].Tipo, TipoEvento::Mueve);
    EXPECT_EQ(fondo.Vistos[0].X, 20);
    EXPECT_EQ(fondo.Vistos[1].Tipo, TipoEvento::Pulsa);
    EXPECT_EQ(fondo.Vistos[2].Tipo, TipoEvento::Suelta);
    EXPECT_EQ(fondo.Vistos[3].Tipo, TipoEvento::Tecla);

    // The window's close as a pause of 100 s waits (the test's screen hands
    // it out when the wait finds the queue empty).
    bool cerrada = false;
    p.AlVaciarse = [&] {
        if (!cerrada) p.Cierra();
        cerrada = true;
    };
    VentanaCuenta otra(200, 100, 0);
    d.Abre(otra);
    p.Tecla('x');
    d.Retiene(std::chrono::seconds(100));
    EXPECT_TRUE(cerrada);
    EXPECT_TRUE(d.SalidaPedida());
    EXPECT_EQ(f.Tiempo.Ahora() - t0, std::chrono::seconds(2)) << "the close cut the pause short";
    EXPECT_TRUE(otra.Vistos.empty()) << "the key is still kept";

    // A pause once the end was asked for passes at once.
    const Instante t1 = f.Tiempo.Ahora();
    d.Retiene(std::chrono::seconds(5));
    EXPECT_EQ(f.Tiempo.Ahora(), t1);
}

namespace {

// A clock read like steady_clock but driven by the test. Its sleeps are cut
// short every few milliseconds, as a sleep is when the system time is
// changed under it; at the first wake-up the time of day (which the pause
// must not read) jumps back a whole day, as at midnight.
class RelojQueDespierta final : public Reloj {
public:
    explicit RelojQueDespierta(Instante inicio) : ahora_(inicio) {}
    Instante Ahora() const override { return ahora_; }
    void DuermeHasta(Instante fin) override {
        using namespace std::chrono_literals;
        if (++despertares_ == 1) horaDelDia_ -= 24h;
        ahora_ = std::min(fin, ahora_ + 7ms);
    }
    Instante ahora_;
    std::chrono::system_clock::duration horaDelDia_ = std::chrono::hours(23) + std::chrono::minutes(59);
    int despertares_ = 0;
};

}  // namespace

TEST(Escritorio, UnaPausaDespiertaAntesDeTiempoDuraLoSuyo) {
    using namespace std::chrono_literals;
    const Instante inicio = Instante{} + 86399s + 900ms;
    RelojQueDespierta reloj(inicio);
    PantallaPrueba p(200, 100);
    p.RelojSimulado = &reloj;
    Escritorio d(p, reloj);
    d.Retiene(500ms + 300us);
    EXPECT_EQ(reloj.ahora_ - inicio, 500ms + 300us) << "the fraction of a millisecond is slept too";
    EXPECT_GT(reloj.despertares_, 1) << "it kept waiting after being woken early";

    // A pause of nothing (speed 100) does not wait at all.
    const int esperas = p.EsperasVacias, despertares = reloj.despertares_;
    d.Retiene(Duracion::zero());
    EXPECT_EQ(p.EsperasVacias, esperas);
    EXPECT_EQ(reloj.despertares_, despertares);
}

// A control's parts take their presses, pointer and tooltip from the
// desktop; the window underneath never sees those presses.
TEST(Escritorio, LasZonasDeUnControlActuanSegunSuPermiso) {
    Fixture f(200, 100);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaCuenta fondo(200, 100, 0);
    Control panel("Pic_Panel", 60, 40);
    panel.X = 100, panel.Y = 20;
    Permiso permiso{true, true};
    int pulsadas = 0;
    Zona z;
    z.Clic = {10, 10, 20, 10};
    z.Puntero = {10, 10, 30, 10};  // wider than its click area
    z.Ayuda = " Avanzar ";
    z.Permite = [&] { return permiso; };
    z.AlPulsar = [&] { ++pulsadas; };
    z.Mano.Sistema = PunteroSistema::Prohibido;  // any pointer of its own, to tell it apart
    panel.Zonas.push_back(z);
    fondo.Controles.push_back(&panel);
    d.Abre(fondo);

    p.Mueve(100 + 35, 20 + 15);  // its pointer area, outside its click area
    d.Atiende(0);
    EXPECT_EQ(p.Punteros.back(), "Prohibido");
    d.Atiende(1000);
    EXPECT_EQ(d.AyudaVisible(), " Avanzar ");
    p.Clic(100 + 35, 20 + 15);
    d.Atiende(0);
    EXPECT_EQ(pulsadas, 0) << "a press outside the click area";
    for (const Evento& e : fondo.Vistos) EXPECT_NE(e.Tipo, TipoEvento::Pulsa) << "the panel's presses are the desktop's";

    p.Clic(100 + 30, 20 + 20);  // the click area's edges belong to it
    d.Atiende(0);
    EXPECT_EQ(pulsadas, 1);

    permiso = {false, false};
    p.Mueve(100 + 15, 20 + 15);
    d.Atiende(0);
    EXPECT_EQ(p.Punteros.back(), "Flecha") << "no hand where a press would not act";
    p.Clic(100 + 15, 20 + 15);
    d.Atiende(0);
    EXPECT_EQ(pulsadas, 1) << "a refused press does nothing";

    p.Mueve(100 + 50, 20 + 35);  // the panel, off its part
    d.Atiende(1000);
    EXPECT_TRUE(d.AyudaVisible().empty());
}

// The parts drawn on the window itself act where no control lies; a
// refused press with a reason gives it, and a control over a part hides it.
TEST(Escritorio, LasZonasDeLaVentanaActuanDondeNoHayControl) {
    Fixture f(200, 100);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    VentanaCuenta fondo(200, 100, 0);
    static constexpr Negativa NoAhora{"Título", "No ahora.", 1};
    Permiso permiso{true, true};
    int pulsadas = 0;
    std::vector<const Negativa*> rehusadas;
    Zona z;
    z.Clic = z.Puntero = {10, 10, 40, 20};
    z.Permite = [&] { return permiso; };
    z.AlPulsar = [&] { ++pulsadas; };
    z.AlRehusar = [&](const Negativa& n) { rehusadas.push_back(&n); };
    z.Mano.Sistema = PunteroSistema::Prohibido;
    fondo.Zonas.push_back(z);
    Control encima("Pic_Encima", 10, 10);
    encima.X = 40, encima.Y = 20;  // over the part's lower right corner
    fondo.Controles.push_back(&encima);
    d.Abre(fondo);

    p.Mueve(20, 15);
    d.Atiende(0);
    EXPECT_EQ(p.Punteros.back(), "Prohibido");
    p.Clic(20, 15);
    d.Atiende(0);
    EXPECT_EQ(pulsadas, 1);
    for (const Evento& e : fondo.Vistos) EXPECT_NE(e.Tipo, TipoEvento::Pulsa) << "a part's press is the desktop's";

    p.Mueve(45, 25);
    d.Atiende(0);
    EXPECT_EQ(p.Punteros.back(), "Flecha") << "the control over the part wears its own pointer";
    p.Clic(45, 25);
    d.Atiende(0);
    EXPECT_EQ(pulsadas, 1) << "nor does the part under a control take its press";

    permiso = {false, true, &NoAhora};
    p.Clic(20, 15);
    d.Atiende(0);
    EXPECT_EQ(pulsadas, 1);
    EXPECT_EQ(rehusadas, (std::vector<const Negativa*>{&NoAhora})) << "the refusal answers with its reason";

    p.Clic(100, 80);  // off every part: the window's own press
    d.Atiende(0);
    int vistas = 0;
    for (const Evento& e : fondo.Vistos) vistas += e.Tipo == TipoEvento::Pulsa;
    EXPECT_EQ(vistas, 2) << "the presses on the plain control and off every part, the refused one not";
}

namespace parchis::prueba {
namespace {

struct CasoAyuda {
    int Ancho, Alto;
    const char* Puntero;  // nullptr: the platform's arrow
};

class AyudaBajoElPuntero : public testing::TestWithParam<CasoAyuda> {};

// Whatever the pointer and the screen, the tooltip's first row lies below
// the last row of the pointer's picture as the screen shows it.
TEST_P(AyudaBajoElPuntero, NuncaDebajoDelDibujo) {
    const CasoAyuda& k = GetParam();
    Fixture f(k.Ancho, k.Alto);
    PantallaPrueba& p = f.Monitor;
    Escritorio& d = f.Ventanas;
    const Escala e = Escala::DePantalla(k.Ancho, k.Alto);
    VentanaCuenta fondo(k.Ancho, k.Alto, 0xC0FFFF);
    Control boton("Pic_Boton", e(56), e(56));
    boton.X = e(100), boton.Y = e(50);
    boton.Ayuda = " Tutor de juego ";
    if (k.Puntero) boton.Puntero.Imagen = BuscaPuntero(k.Puntero);
    fondo.Controles.push_back(&boton);
    d.Abre(fondo);
    const int mx = e(120), my = e(70);
    p.Mueve(mx, my);
    d.Atiende(0);
    d.Atiende(1000);
    ASSERT_EQ(d.AyudaVisible(), " Tutor de juego ");
    int bajo = my + e(LadoPuntero);  // the arrow: no taller than the program's pointers
    if (k.Puntero) {
        const Puntero& q = *BuscaPuntero(k.Puntero, e);
        int fin = 0;
        for (int y = 0; y < q.Imagen.Alto(); ++y)
            for (int x = 0; x < q.Imagen.Ancho(); ++x)
                if (q.Imagen.Punto(x, y) != Transparente) fin = y;
        bajo = my - q.Y + fin;
    }
    int arriba = -1;
    for (int y = 0; y < k.Alto && arriba < 0; ++y)
        if (p.Punto(mx + e(4), y) == 0x000000u) arriba = y;
    ASSERT_GE(arriba, 0) << "no tooltip";
    EXPECT_GT(arriba, bajo);
    EXPECT_LE(arriba, bajo + e(4)) << "just below it";
}

INSTANTIATE_TEST_SUITE_P(Pantallas, AyudaBajoElPuntero,
                         testing::Values(CasoAyuda{800, 600, "ManoIndice"}, CasoAyuda{800, 600, "DadoAzul"},
                                         CasoAyuda{800, 600, nullptr}, CasoAyuda{1920, 1080, "ManoIndice"},
                                         CasoAyuda{1920, 1080, "RelojArena"}, CasoAyuda{3840, 2160, "ManoIndice"},
                                         CasoAyuda{3840, 2160, "DadoRojo"}, CasoAyuda{3840, 2160, nullptr}));

}  // namespace
}  // namespace parchis::prueba
