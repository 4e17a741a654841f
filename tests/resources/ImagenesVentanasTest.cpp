// The settings, history and splash pictures drawn for a scale: at 1 x the
// pictures themselves; above it their size times E, drawn afresh at that
// size and never the 1 x picture enlarged.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Escala.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"

using namespace parchis;

namespace {

struct CasoImagen {
    std::string Nombre;
    std::function<Superficie()> Uno;
    std::function<Superficie(const Escala&)> Escalada;
};

std::vector<CasoImagen> Casos() {
    return {
        {"TableDir", [] { return DibujaTablaSentido(true); }, [](const Escala& e) { return TablaSentidoEscalada(true, e); }},
        {"TableInv", [] { return DibujaTablaSentido(false); }, [](const Escala& e) { return TablaSentidoEscalada(false, e); }},
        {"Normas", [] { return DibujaNormas(); }, [](const Escala& e) { return NormasEscalada(e); }},
        {"Carpeta", [] { return DibujaCarpeta(); },
         [](const Escala& e) {
             const LienzoEscalado l = DibujaCarpetaEn(MultiploDe(e.E));
             return l.Reduce({0, 0, l.Ancho(), l.Alto()}, e(l.Ancho()), e(l.Alto()));
         }},
        {"Logo", [] { return DibujaLogo(); }, [](const Escala& e) { return LogoEscalado(e); }},
        {"BmpCareta", [] { return DibujaBmpCareta(); }, [](const Escala& e) { return BmpCaretaEscalada(e); }},
    };
}

}  // namespace

TEST(ImagenesVentanas, AUnoSonLasMismasYAEscalaSeDibujanDeNuevo) {
    for (const CasoImagen& c : Casos()) {
        SCOPED_TRACE(c.Nombre);
        const Superficie uno = c.Uno();
        EXPECT_TRUE(c.Escalada(Escala{}) == uno);
        for (double E : {1.40625, 1.875, 2.8125}) {
            const Escala e{E};
            const Superficie s = c.Escalada(e);
            EXPECT_EQ(s.Ancho(), e(uno.Ancho()));
            EXPECT_EQ(s.Alto(), e(uno.Alto()));
        }
        // At a whole scale nothing is reduced: the picture is the drawing at
        // twice the size, which is not the 1 x picture's pixels doubled.
        const Superficie doble = c.Escalada(Escala{2});
        ASSERT_EQ(doble.Ancho(), 2 * uno.Ancho());
        EXPECT_FALSE(doble == uno.Ampliada(2));
    }
}
