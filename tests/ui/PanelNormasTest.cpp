// The rules panel over the settings window: each rule written at once, also
// during a game; the third question only while a game starts counting at
// the first roll; CuentaSeisFuera following the six rule at once.
#include <gtest/gtest.h>

#include "resources/Imagenes.h"
#include "tests/ui/FixturePersonal.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

using P = PanelNormas;

struct FixtureNormas : FixturePersonal {
    FixtureNormas() {
        Abre();
        Clic(490 + 20, 360 + 20);  // Bot_Normas
        clips.clear();
    }
    // A click on a question's switch, given in the panel's coordinates.
    void ClicPregunta(const P::Pregunta& q) { Clic(P::X + q.X + 10, P::Y + q.Y + 20); }
    const Superficie& Panel() const { return v->Normas.PicNormas.Sup; }
    // The third question's area of the panel.
    Superficie Tercera() const { return Panel().Recorte(175, 238, 282, 51); }
};

TEST(PanelNormas, SeAbreSobreTodaLaVentanaYSeCierraSinTocarla) {
    FixtureNormas f;
    Personal& v = *f.v;
    EXPECT_TRUE(v.Normas.Visible());
    EXPECT_EQ(v.Normas.PicNormas.X, 2);
    EXPECT_EQ(v.Normas.PicNormas.Sup.Ancho(), 631);
    EXPECT_EQ(v.Normas.PicSalirNormas.X, 564) << "over the window's own exit button";
    EXPECT_EQ(v.Normas.PicSalirNormas.Y, 399);
    f.d.Presenta();
    EXPECT_EQ(f.p.Punto(v.X + P::X + 300, v.Y + P::Y + 44), AzulTitulo) << "the title's underline on the screen";
    // The settings underneath answer nothing while it is shown.
    const Ajustes antes = f.e.Config;
    f.ClicInterruptor(Personal::Tutor.X, Personal::Tutor.Y);
    f.ClicInterruptor(v.EstadoX(1), v.EstadoY(1));
    EXPECT_EQ(f.e.Config, antes);
    const Superficie debajo = v.Sup();
    f.Clic(564 + 28, 399 + 28);  // Pic_SalirNormas
    EXPECT_FALSE(v.Normas.Visible());
    EXPECT_FALSE(v.Cerrada) << "only the panel closed";
    EXPECT_TRUE(v.Sup() == debajo);
    f.d.Presenta();
    EXPECT_EQ(f.p.Punto(v.X + P::X + 300, v.Y + P::Y + 44), v.Sup().Punto(P::X + 300, P::Y + 44)) << "the window shows again";
}

struct CasoNorma {
    const char* Nombre;
    P::Pregunta Pregunta;
    int Ajustes::*Valor;
};

class Norma : public ::testing::TestWithParam<CasoNorma> {};

TEST_P(Norma, SeCambiaTambienDuranteUnaPartida) {
    const CasoNorma& c = GetParam();
    FixtureNormas f;
    f.e.Turno.PartidaEnCurso = true;
    const int antes = f.e.Config.*c.Valor;
    f.ClicPregunta(c.Pregunta);
    EXPECT_NE(f.e.Config.*c.Valor, antes);
    EXPECT_EQ(f.clips, (std::vector<int>{2, 3}));
    EXPECT_TRUE(f.avisos.empty());
    // The option text is the new value's.
    Superficie ref(P::Ancho, P::Alto, GrisFondo);
    DibujaSelector(ref, SelectorNormas, c.Pregunta.X, c.Pregunta.Y, c.Pregunta.Titulo,
                   f.v->Opciones(c.Pregunta.Fila, f.e.Config.*c.Valor));
    const int x = c.Pregunta.X + 37, y = c.Pregunta.Y + 13;
    EXPECT_TRUE(f.Panel().Recorte(x, y, 238, 15) == ref.Recorte(x, y, 238, 15));
    f.ClicPregunta(c.Pregunta);
    EXPECT_EQ(f.e.Config.*c.Valor, antes);
}

INSTANTIATE_TEST_SUITE_P(
    Cuatro, Norma,
    ::testing::Values(CasoNorma{"Salida", P::Salida, &Ajustes::NormaSalida},
                      CasoNorma{"CincoObligatorio", P::CincoObligatorio, &Ajustes::NormaCincoObligatorio},
                      CasoNorma{"CincoConCuatro", P::CincoConCuatro, &Ajustes::NormaCincoConCuatro},
                      CasoNorma{"SeisFuera", P::SeisFuera, &Ajustes::NormaSeisFuera}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(PanelNormas, CuentaSeisFueraSigueALaNormaAlMomento) {
    FixtureNormas f;
    f.e.Turno.PartidaEnCurso = true;
    ASSERT_EQ(f.e.Turno.CuentaSeisFuera, 12);
    f.ClicPregunta(P::SeisFuera);
    EXPECT_EQ(f.e.Config.NormaSeisFuera, SeisCuentaSiete);
    EXPECT_EQ(f.e.Turno.CuentaSeisFuera, 7);
    f.ClicPregunta(P::SeisFuera);
    EXPECT_EQ(f.e.Turno.CuentaSeisFuera, 12);
}

TEST(PanelNormas, LaTerceraPreguntaSoloCuandoSeEmpiezaContando) {
    FixtureNormas f;
    f.ClicPregunta(P::CincoConCuatro);
    ASSERT_EQ(f.e.Config.NormaCincoConCuatro, CincoCuentaCinco);
    const Superficie conTercera = f.Tercera();
    EXPECT_TRUE(f.Panel().Recorte(179, 256, 29, 20) == f.Panel().Recorte(179, 186, 29, 20)) << "its switch drawn";

    f.ClicPregunta(P::Salida);
    ASSERT_EQ(f.e.Config.NormaSalida, SalidaConCinco);
    EXPECT_TRUE(f.Tercera() == Superficie(282, 51, GrisFondo)) << "erased at once";
    // Where its switch was nothing answers, and the pointer is no hand.
    f.clips.clear();
    f.ClicPregunta(P::CincoConCuatro);
    EXPECT_EQ(f.e.Config.NormaCincoConCuatro, CincoCuentaCinco);
    EXPECT_TRUE(f.clips.empty());
    EXPECT_FALSE(f.v->Normas.SobreInterruptor(P::CincoConCuatro.X + 10, P::CincoConCuatro.Y + 20));
    EXPECT_TRUE(f.v->Normas.SobreInterruptor(P::Salida.X + 10, P::Salida.Y + 20));

    // Back: the third question shows its earlier value.
    f.ClicPregunta(P::Salida);
    EXPECT_TRUE(f.Tercera() == conTercera);
    EXPECT_TRUE(f.v->Normas.SobreInterruptor(P::CincoConCuatro.X + 10, P::CincoConCuatro.Y + 20));
}

TEST(PanelNormas, AlReabrirMuestraLoUltimoElegido) {
    FixtureNormas f;
    f.ClicPregunta(P::CincoObligatorio);
    f.ClicPregunta(P::Salida);
    const Superficie antes = f.Panel();
    f.Clic(564 + 28, 399 + 28);
    f.Clic(490 + 20, 360 + 20);
    ASSERT_TRUE(f.v->Normas.Visible());
    EXPECT_TRUE(f.Panel() == antes);
    // A panel drawn from the same settings by a new window is the same.
    FixturePersonal g;
    g.e.Config = f.e.Config;
    g.Abre();
    g.Clic(490 + 20, 360 + 20);  // Bot_Normas
    ASSERT_TRUE(g.v->Normas.Visible());
    EXPECT_TRUE(g.v->Normas.PicNormas.Sup == antes);
}

TEST(PanelNormas, ElPunteroEsLaManoSobreSusInterruptores) {
    FixtureNormas f;
    Personal& v = *f.v;
    const auto sobre = [&](double x, double y) {
        f.p.Mueve(v.X + P::X + x, v.Y + P::Y + y);
        f.d.Atiende(0);
        return f.p.Punteros.back();
    };
    EXPECT_EQ(sobre(P::SeisFuera.X + 10, P::SeisFuera.Y + 20), "ManoIndice");
    EXPECT_EQ(sobre(P::SeisFuera.X + 100, P::SeisFuera.Y + 20), "Flecha");
    // Where the settings window has a switch, the panel has none.
    EXPECT_EQ(sobre(Personal::Tutor.X - P::X + 10, Personal::Tutor.Y - P::Y + 20), "Flecha");
}

}  // namespace
