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

std::vector<FilaBoton> FilasMando(VentanaMesa& mesa) {
    struct Fila {
        Comando Orden;
        const char* Ayuda;
    };
    static constexpr std::array<Fila, NumComandos> filas{{
        {Comando::Ayuda, " Ayuda de la aplicación "},
        {Comando::NuevaPartida, " Comenzar nueva partida "},
        {Comando::Personal, " Personalizar la aplicación "},
        {Comando::Historico, " Histórico de partidas "},
        {Comando::Tutor, " Tutor de juego "},
        {Comando::Salir, " Salir de la aplicación "},
    }};
    std::vector<FilaBoton> r;
    for (const Fila& f : filas) {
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
            const Permiso p = PermisoComando(mesa.Ctx().Ahora(), c);
            return p.Actua || p.Motivo;
        };
        b.Accion = [&mesa, c = f.Orden] {
            if (mesa.AlComando) mesa.AlComando(c);
        };
        b.Dibuja = [i, &e = mesa.Ctx().Pantalla.EscalaPantalla()](Superficie& s, bool pulsado) {
            DibujaBotonImagen(s, CeldaBoton(i), pulsado, e);
        };
        r.push_back(std::move(b));
    }
    return r;
}

int VentanaMesa::BotonEn(double x, double y) const { return botones_.BotonEn(x, y) + 1; }

bool VentanaMesa::Permite(Comando c, std::function<void()> trasNegativa) {
    const Permiso p = PermisoComando(ctx_.Ahora(), c);
    if (p.Actua) return true;
    if (p.Motivo)
        Mensaje(ctx_, p.Motivo->Titulo, p.Motivo->Texto, p.Motivo->Lineas, 1,
                [t = std::move(trasNegativa)](bool) {
                    if (t) t();
                });
    return false;
}

void VentanaMesa::MueveSobreBoton() { UltimoPunteroX = 999; }

// A command's window opens on top and holds the game until it closes; the
// button is drawn up again then.
void VentanaMesa::EjecutaComando(Comando c) {
    const int i = NumeroDe(c);
    auto suelta = [this, i] { MuestraPulsado(i, false); };
    switch (c) {
        case Comando::Ayuda:
            MuestraPulsado(i, true);
            if (AbreAyuda) AbreAyuda(0);
            suelta();
            break;
        case Comando::NuevaPartida: BotonNuevaPartida(); break;
        case Comando::Personal:
            if (!Permite(c)) return;
            MuestraPulsado(i, true);
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            if (!AbrePersonal) {
                suelta();
                ctx_.Pantalla.PunteroNormal();
                return;
            }
            AbrePersonal([this, suelta] {
                suelta();
                ctx_.Pantalla.PunteroNormal();
                EstadoCursor = EstadoPuntero::Normal;
            });
            break;
        case Comando::Historico:
            MuestraPulsado(i, true);
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            if (AbreHistorico) {
                AbreHistorico(suelta);
            } else {
                ctx_.Pantalla.PunteroNormal();
                suelta();
            }
            break;
        case Comando::Tutor:
            // The move wait shows the hand, then draws the button up (FinTutor).
            if (!Permite(c) || !ctx_.Ordena(Orden::DelTutor())) return;
            MuestraPulsado(i, true);
            break;
        case Comando::Salir:
            if (!Permite(c)) return;
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            MuestraPulsado(i, true);
            ConfirmaSalida(ctx_, [this, suelta](bool si) {
                // The settings are written and the program ends at the next safe point.
                if (si) {
                    ctx_.Pantalla.PideSalida();
                    return;
                }
                suelta();
                ctx_.Pantalla.PunteroNormal();
            });
            break;
    }
}

void VentanaMesa::BotonNuevaPartida() {
    const int i = NumeroDe(Comando::NuevaPartida);
    MuestraPulsado(i, true);
    // Only a settings file can leave everybody out; the draw would have nobody to roll.
    if (!Permite(Comando::NuevaPartida, [this, i] { MuestraPulsado(i, false); })) return;
    ConfirmaNuevaPartida(ctx_, [this, i](bool si) {
        if (!si) {
            MuestraPulsado(i, false);
            return;
        }
        // The running game ends at its next look at the input; the new one
        // starts after it, and draws the button up when it ends (FinNuevaPartida).
        ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
        AbandonaPartida(ctx_.Estado);
        Pendiente = Pedido::NuevaPartida;
    });
}

void VentanaMesa::FinNuevaPartida() {
    ctx_.Pantalla.PunteroNormal();
    EstadoCursor = EstadoPuntero::Normal;
    MuestraPulsado(NumeroDe(Comando::NuevaPartida), false);
}

void VentanaMesa::MuestraPulsado(int i, bool abajo) {
    EstadoBoton[static_cast<std::size_t>(i)] = abajo;
    if (abajo) ctx_.TocaSonido(Clip::Boton);
    DibuBot(i);
    ctx_.Pantalla.Presenta();
}

}  // namespace parchis
