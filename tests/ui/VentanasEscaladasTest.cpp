// The settings window, its rules panel, the history window and the splash
// on larger screens: their layout scaled as a table of sizes, and clicks
// acting at the scaled places of their controls (and not at the 1 x ones).
#include <gtest/gtest.h>

#include "platform/Escala.h"
#include "tests/ui/FixturePersonal.h"
#include "ui/Careta.h"
#include "ui/Historic.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

// Sizes at E = 1 and the three scales of 1920 x 1080, 2560 x 1440 and
// 3840 x 2160, worked out by hand: the 1 x length times E, rounded half to even.
struct CasoEscala {
    double E;
    Rectangulo Personal, PersonalSalir, PersonalNormas, PersonalNombre;
    Rectangulo Historico, HistoricoCarpeta, HistoricoSalir;
    Rectangulo CaretaMarco, CaretaVisor;
};

const CasoEscala Casos[] = {
    {1, {0, 0, 635, 470}, {564, 399, 56, 56}, {490, 360, 54, 54}, {0, 0, 83, 19},
     {0, 0, 365, 396}, {17, 35, 330, 289}, {291, 330, 56, 56},
     {0, 0, 323, 209}, {15, 29, 287, 150}},
    {1.40625, {0, 0, 893, 661}, {793, 561, 79, 79}, {689, 506, 76, 76}, {0, 0, 117, 27},
     {0, 0, 513, 557}, {24, 49, 464, 406}, {409, 464, 79, 79},
     {0, 0, 454, 294}, {21, 41, 404, 211}},
    {1.875, {0, 0, 1191, 881}, {1058, 748, 105, 105}, {919, 675, 101, 101}, {0, 0, 156, 36},
     {0, 0, 684, 742}, {32, 66, 619, 542}, {546, 619, 105, 105},
     {0, 0, 606, 392}, {28, 54, 538, 281}},
    {2.8125, {0, 0, 1786, 1322}, {1586, 1122, 158, 158}, {1378, 1012, 152, 152}, {0, 0, 233, 53},
     {0, 0, 1027, 1114}, {48, 98, 928, 813}, {818, 928, 158, 158},
     {0, 0, 908, 588}, {42, 82, 807, 422}},
};

}  // namespace

TEST(VentanasEscaladas, LaDisposicionDeCadaVentanaALasCuatroEscalas) {
    for (const CasoEscala& c : Casos) {
        SCOPED_TRACE(c.E);
        const Escala e{c.E};
        const MedidasPersonal::Rectangulos p = MedidasPersonal::Escalada(e);
        EXPECT_EQ(p.Ventana, c.Personal);
        EXPECT_EQ(p.Salir, c.PersonalSalir);
        EXPECT_EQ(p.Normas, c.PersonalNormas);
        EXPECT_EQ(p.Nombre, c.PersonalNombre);
        const MedidasHistorico::Rectangulos h = MedidasHistorico::Escalada(e);
        EXPECT_EQ(h.Ventana, c.Historico);
        EXPECT_EQ(h.Carpeta, c.HistoricoCarpeta);
        EXPECT_EQ(h.Salir, c.HistoricoSalir);
        const MedidasCareta m = MedidasCareta::Escalada(e);
        EXPECT_EQ(m.Marco, c.CaretaMarco);
        EXPECT_EQ(m.Visor, c.CaretaVisor);
    }
}

TEST(VentanasEscaladas, LaPersonalizacionActuaEnSusSitiosEscalados) {
    struct Pantalla {
        int ancho, alto;
    };
    for (auto [ancho, alto] : {Pantalla{800, 600}, Pantalla{1920, 1080}, Pantalla{3840, 2160}}) {
        SCOPED_TRACE(testing::Message() << ancho << "x" << alto);
        const Escala e = Escala::DePantalla(ancho, alto);
        FixturePersonal f(ancho, alto);
        Personal& v = f.Abre();
        EXPECT_EQ(v.Sup().Ancho(), e(635));
        EXPECT_EQ(v.Sup().Alto(), e(470));
        // The name fields and the picture buttons at their scaled places and sizes.
        EXPECT_EQ(v.TxtNombre[1].X, e(261 + 52));
        EXPECT_EQ(v.TxtNombre[1].Sup.Ancho(), e(83));
        EXPECT_EQ(v.PicSalir.Sup.Ancho(), e(56));

        // The tutor's switch at its scaled place.
        const int tutor = f.e.Config.TutorJuego;
        f.Clic(e(450 + 18), e(15 + 21));
        EXPECT_NE(f.e.Config.TutorJuego, tutor);
        // At a scale, the 1 x place of the pause's switch is no switch.
        const int pausa = f.e.Config.PausaEntreJugadas;
        f.Clic(450 + 18, 65 + 21);
        EXPECT_EQ(f.e.Config.PausaEntreJugadas != pausa, e.Unidad());

        // The rules button opens the panel at its scale; its switch and exit act there.
        f.Clic(e(490 + 27), e(360 + 27));
        ASSERT_TRUE(v.Normas.Visible());
        EXPECT_EQ(v.Normas.PicNormas.Sup.Ancho(), e(631));
        EXPECT_EQ(v.Normas.PicNormas.Sup.Alto(), e(466));
        const int seis = f.e.Config.NormaSeisFuera;
        f.Clic(e(2 + 175 + 18), e(2 + 335 + 21));
        EXPECT_NE(f.e.Config.NormaSeisFuera, seis);
        f.Clic(e(2 + 562 + 28), e(2 + 397 + 28));
        EXPECT_FALSE(v.Normas.Visible());
    }
}

TEST(VentanasEscaladas, LaCaretaEnSuPantallaALaEscala) {
    for (auto [ancho, alto] : {std::pair{1024, 768}, {1920, 1080}, {3840, 2160}}) {
        const Escala e = Escala::DePantalla(ancho, alto);
        Careta c(ancho, alto);
        EXPECT_EQ(c.Pic_Todos.Sup.Ancho(), e(323));
        EXPECT_EQ(c.Pic_Careta.Sup.Alto(), e(150));
        EXPECT_EQ(c.X, (ancho - e(323)) / 2);
        EXPECT_EQ(c.Ancho(), e(323)) << "only the frame is a window";
        EXPECT_EQ(c.Pic_Careta.Y - c.Pic_Todos.Y, e(29));
        // The panel's pictures reach the viewport: not all black after a few frames.
        c.Desplazamiento = 40;
        c.DibujaCuadro();
        int claros = 0;
        for (int y = 0; y < c.Pic_Careta.Sup.Alto(); ++y)
            for (int x = 0; x < c.Pic_Careta.Sup.Ancho(); ++x) claros += c.Pic_Careta.Sup.Punto(x, y) != 0;
        EXPECT_GT(claros, e(100) * e(20)) << ancho;
    }
}
