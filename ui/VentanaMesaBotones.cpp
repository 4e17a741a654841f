// The main window's command buttons: their table of rows, and the handlers
// the program runs for their commands.
#include "ui/VentanaMesaBotones.h"

#include <array>

#include "core/Acciones.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "ui/Estilo.h"
#include "ui/Mensajes.h"
#include "ui/VentanaMesa.h"

namespace parchis {

// Called while VentanaMesa is still being constructed, so the body may read only members
// initialised before botones_. The lambdas keep a reference to the window and look at the rest
// when they run.
std::vector<FilaBoton> FilasMando(VentanaMesa& mesa) {
    struct Fila {
        Comando Orden;
        const char* Ayuda;
    };
    static constexpr std::array<Fila, NumComandos> filas{{
        {Comando::Ayuda, SinTraducir(" Ayuda de la aplicación ")},
        {Comando::NuevaPartida, SinTraducir(" Comenzar nueva partida ")},
        {Comando::Personal, SinTraducir(" Personalizar la aplicación ")},
        {Comando::Historico, SinTraducir(" Histórico de partidas ")},
        {Comando::Tutor, SinTraducir(" Tutor de juego ")},
        {Comando::Salir, SinTraducir(" Salir de la aplicación ")},
    }};
    std::vector<FilaBoton> r;
    for (const Fila& f : filas) {
        // The command's own number, not its place in the table, picks the name, position and
        // picture.
        const int i = NumeroDe(f.Orden);
        const MedidasMesa& m = mesa.MedidasFranja;
        const auto& pos = m.PosicionBoton[static_cast<std::size_t>(i)];
        FilaBoton b;
        b.Nombre = "Pic_Boton(" + std::to_string(i) + ")";
        b.Zona = {pos[0], pos[1], m.LadoBoton, m.LadoBoton};
        b.Ayuda = f.Ayuda;
        b.Tema = VentanaMesa::TemaBotones;
        // A refusal with a reason still takes the click, to give it.
        b.Disponible = [&mesa, c = f.Orden] {
            // Asked afresh on each call, so the button follows the state of the game.
            const Permiso p = PermisoComando(mesa.Ctx().Ahora(), c);
            return p.Actua || p.Motivo;
        };
        b.Accion = [&mesa, c = f.Orden] {
            // AlComando is looked up at the click, so it can be set after the table is built;
            // while empty, the click does nothing.
            if (mesa.AlComando) mesa.AlComando(c);
        };
        b.Dibuja = [i, &e = mesa.Ctx().Pantalla.EscalaPantalla()](Superficie& s, bool pulsado) {
            DibujaBotonImagen(s, CeldaBoton(i), pulsado, e);
        };
        r.push_back(std::move(b));
    }
    return r;
}

// Returns false without waiting for the message: trasNegativa runs later, when it closes. A
// refusal with no reason shows nothing and never runs it.
bool VentanaMesa::Permite(Comando c, std::function<void()> trasNegativa) {
    const Permiso p = PermisoComando(ctx_.Ahora(), c);
    if (p.Actua) return true;
    if (p.Motivo)
        Mensaje(ctx_, Traduce(p.Motivo->Titulo), Traduce(p.Motivo->Texto), p.Motivo->Lineas, 1,
                [t = std::move(trasNegativa)](bool) {
                    if (t) t();
                });
    return false;
}

void VentanaMesa::MueveSobreBoton() { UltimoPunteroX = 999; }

void VentanaMesa::MuestraPulsado(int i, bool abajo) {
    // Stored before DibuBot, which reads the state from here; only the press sounds, not the
    // release.
    EstadoBoton[static_cast<std::size_t>(i)] = abajo;
    if (abajo) ctx_.TocaSonido(Clip::Boton);
    DibuBot(i);
}

}  // namespace parchis
