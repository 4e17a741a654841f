// The settings window as the program opens it: over the main window,
// with the real message dialog for its refusals, and the main window's name
// plates, tooltips and help reached through it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Directo.h"
#include "tests/ui/Fixture.h"
#include "ui/Mensajes.h"
#include "ui/Personal.h"
#include "ui/VentanaMesa.h"

using namespace parchis;
using namespace parchis::prueba;

namespace {

struct Programa : Fixture {
    Programa() {
        Estado.AplicaAjustes();
        mesa.AbreMesa();
        Ventanas.Abre(mesa);
        mesa.Activa();
        Ventanas.Presenta();
    }
    VentanaMesa mesa{Ctx};
    // The window as button 3 opens it, and the desktop's turns until it closed.
    void AbreYEspera() {
        bool cerrada = false;
        AbrePersonal(Ctx, mesa, [&cerrada] { cerrada = true; });
        Corre(Ventanas, [&cerrada] { return cerrada; });
    }
    // Where the window will stand on the 800 x 600 screen.
    const int X = (800 - Personal::Ancho) / 2, Y = (600 - Personal::Alto) / 2;
};

TEST(AbrePersonal, ElRechazoSaleEnElDialogoYLaVentanaSigue) {
    Programa f;
    f.Estado.Turno.PartidaEnCurso = true;
    std::vector<std::string> vistos;
    // The script's steps, each taken once its window waits for input.
    int paso = 0, llamadas = 0;
    f.Monitor.AlVaciarse = [&] {
        if (++llamadas > 200) return f.Ventanas.PideSalida();
        auto* m = dynamic_cast<Mensajes*>(f.Ventanas.Cima());
        const bool personal = dynamic_cast<Personal*>(f.Ventanas.Cima()) != nullptr;
        if (paso == 0 && personal) {
            f.Monitor.Clic(f.X + Personal::Sentido.X + 10, f.Y + Personal::Sentido.Y + 20);
            ++paso;
        } else if (paso == 1 && m) {
            vistos.push_back(m->Titulo + "|" + m->Texto);
            f.Monitor.Tecla(13);  // a key closes a one-button message
            ++paso;
        } else if (paso == 2 && personal) {
            f.Monitor.Clic(f.X + 564 + 28, f.Y + 399 + 28);
            ++paso;
        }
    };
    f.AbreYEspera();
    f.Monitor.AlVaciarse = nullptr;
    ASSERT_FALSE(f.Ventanas.SalidaPedida()) << "the script did not finish";
    ASSERT_EQ(vistos.size(), 1u);
    EXPECT_EQ(vistos[0], "Selección improcedente|No se puede cambiar el Sentido del juego una vez que ha comenzado "
                         "la partida. Cuando finalice esta partida, podrá realizar dicho cambio.");
    EXPECT_EQ(f.Estado.Config.SentidoJuego, SentidoInverso);
    EXPECT_EQ(f.Ventanas.Cima(), &f.mesa) << "closed with Pic_Salir";
}

TEST(AbrePersonal, LaMesaRecibeNombresAyudasYTemaDeAyuda) {
    Programa f;
    std::vector<int> temas;
    f.mesa.AbreAyuda = [&](int t) { temas.push_back(t); };
    const Superficie antes = f.mesa.Sup();
    int paso = 0, llamadas = 0;
    f.Monitor.AlVaciarse = [&] {
        if (++llamadas > 200) return f.Ventanas.PideSalida();
        if (!dynamic_cast<Personal*>(f.Ventanas.Cima())) return;
        switch (paso++) {
            case 0:  // Amarillo's name: the caret at the end, "Zeta" typed over it
                f.Monitor.Clic(f.X + 261 + 52 + 80, f.Y + 281 + 44 + 9);
                for (int i = 0; i < 8; ++i) f.Monitor.Tecla(8);
                f.Monitor.Texto("Zeta");
                f.Monitor.Especial(TeclaEspecial::F1);
                break;
            case 1:
                EXPECT_TRUE(f.Monitor.ConTexto);
                f.Monitor.Clic(f.X + Personal::Informacion.X + 10, f.Y + Personal::Informacion.Y + 20);
                break;
            case 2: f.Monitor.Clic(f.X + 564 + 28, f.Y + 399 + 28); break;
            default: break;
        }
    };
    f.AbreYEspera();
    f.Monitor.AlVaciarse = nullptr;
    ASSERT_FALSE(f.Ventanas.SalidaPedida());
    EXPECT_EQ(f.Estado.Config.NombreJugador[1], "Zeta");
    EXPECT_EQ(f.Estado.Config.InformacionBotones, Apagado);
    EXPECT_EQ(temas, (std::vector<int>{1300}));
    EXPECT_FALSE(f.Monitor.ConTexto) << "text input off once the window closed";
    EXPECT_FALSE(f.mesa.Sup() == antes) << "the name plates were drawn again";

    // The main window's buttons lost their tooltips.
    const double bx = f.mesa.Controles[1]->X + 20, by = f.mesa.Controles[1]->Y + 20;
    f.Monitor.Mueve(bx, by);
    f.Ventanas.Atiende(0);
    f.Ventanas.Atiende(1000);
    EXPECT_EQ(f.Ventanas.AyudaVisible(), "");
}

}  // namespace

namespace {

// However the window closes, a player left without a name gets its colour's.
TEST(AbrePersonal, AlCerrarUnNombreVacioEsElDeSuColor) {
    enum class Cierre { PicSalir, FinDelPrograma };
    for (Cierre cierre : {Cierre::PicSalir, Cierre::FinDelPrograma}) {
        SCOPED_TRACE(cierre == Cierre::PicSalir ? "Pic_Salir" : "end of the program");
        Programa f;
        f.Estado.Config.NombreJugador = {"", "", "Ana", "", "Luis"};
        int paso = 0, llamadas = 0;
        f.Monitor.AlVaciarse = [&] {
            if (++llamadas > 200) return f.Ventanas.PideSalida();
            if (!dynamic_cast<Personal*>(f.Ventanas.Cima()) || paso++ != 0) return;
            // Azul's name (player 2, its field at 313, 62) cleared by hand.
            f.Monitor.Clic(f.X + 313 + 80, f.Y + 62 + 9);
            for (int i = 0; i < 5; ++i) f.Monitor.Tecla(8);
            if (cierre == Cierre::PicSalir) f.Monitor.Clic(f.X + 564 + 28, f.Y + 399 + 28);
            else f.Monitor.Cierra();
        };
        f.AbreYEspera();
        f.Monitor.AlVaciarse = nullptr;
        EXPECT_EQ(paso, 1) << "the script ran once";
        EXPECT_EQ(f.Estado.Config.NombreJugador, (std::array<std::string, 5>{"", "Amarillo", "Azul", "Rojo", "Luis"}));
        EXPECT_EQ(f.Ventanas.Cima(), &f.mesa);
    }
}

}  // namespace
