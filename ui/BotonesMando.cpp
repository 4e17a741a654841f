// The main window's command buttons: their table of rows, and the handlers
// the program runs for their commands.
#include "ui/BotonesMando.h"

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
        bool (VentanaMesa::*Disponible)() const;  // null: always
    };
    static constexpr std::array<Fila, NumComandos> filas{{
        {Comando::Ayuda, " Ayuda de la aplicación ", nullptr},
        {Comando::NuevaPartida, " Comenzar nueva partida ", nullptr},
        {Comando::Personal, " Personalizar la aplicación ", &VentanaMesa::PersonalDisponible},
        {Comando::Historico, " Histórico de partidas ", nullptr},
        {Comando::Tutor, " Tutor de juego ", &VentanaMesa::TutorDisponible},
        {Comando::Salir, " Salir de la aplicación ", nullptr},
    }};
    std::vector<FilaBoton> r;
    for (const Fila& f : filas) {
        const int i = NumeroDe(f.Orden);
        const auto& pos = Franja.PosicionBoton[static_cast<std::size_t>(i)];
        FilaBoton b;
        b.Nombre = "Pic_Boton(" + std::to_string(i) + ")";
        b.Zona = {pos[0], pos[1], Franja.LadoBoton, Franja.LadoBoton};
        b.Ayuda = f.Ayuda;
        b.Tema = VentanaMesa::TemaBotones;
        if (f.Disponible) b.Disponible = [&mesa, d = f.Disponible] { return (mesa.*d)(); };
        b.Accion = [&mesa, c = f.Orden] {
            if (mesa.AlComando) mesa.AlComando(c);
        };
        b.Dibuja = [i](Superficie& s, bool pulsado) { DibujaBotonImagen(s, CeldaBoton(i), pulsado); };
        r.push_back(std::move(b));
    }
    return r;
}

int VentanaMesa::BotonEn(double x, double y) const { return botones_.BotonEn(x, y) + 1; }

bool VentanaMesa::TutorDisponible() const {
    const ParGbl& e = ctx_.Estado;
    return e.Config.TipoJugador[e.JugadorActual] == Persona && e.EsperaJugada;
}

bool VentanaMesa::PersonalDisponible() const {
    const ParGbl& e = ctx_.Estado;
    return !e.GrabadoraEncendida && !e.EsperaJugada;
}

void VentanaMesa::MueveSobreBoton() { UltimoPunteroX = 999; }

void VentanaMesa::EjecutaComando(Comando c) {
    ParGbl& e = ctx_.Estado;
    const int i = NumeroDe(c);
    auto pulsado = [&](bool abajo) { MuestraPulsado(i, abajo); };
    switch (c) {
        case Comando::Ayuda:
            pulsado(true);
            if (AbreAyuda) AbreAyuda(0);
            pulsado(false);
            break;
        case Comando::NuevaPartida: BotonNuevaPartida(); break;
        case Comando::Personal:
            if (!PersonalDisponible()) return;
            pulsado(true);
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            if (AbrePersonal) AbrePersonal();
            pulsado(false);
            ctx_.Pantalla.PunteroNormal();
            EstadoCursor = 0;
            break;
        case Comando::Historico:
            pulsado(true);
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            if (AbreHistorico) AbreHistorico();
            else ctx_.Pantalla.PunteroNormal();
            pulsado(false);
            break;
        case Comando::Tutor:
            if (!TutorDisponible()) return;
            pulsado(true);
            ctx_.Pausa(15);
            if (Senala) Senala();
            pulsado(false);
            break;
        case Comando::Salir:
            if (e.GrabadoraEncendida) {
                MensajeEspera(ctx_, "Salir del programa", "Antes de abandonar el programa debe apagar la Grabadora de jugadas.", 2, 1);
                return;
            }
            ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
            pulsado(true);
            if (ConfirmaSalidaEspera(ctx_)) {
                // The settings are written and the program ends at the next safe point.
                ctx_.Pantalla.PideSalida();
                return;
            }
            pulsado(false);
            ctx_.Pantalla.PunteroNormal();
            break;
    }
}

void VentanaMesa::BotonNuevaPartida() {
    ParGbl& e = ctx_.Estado;
    MuestraPulsado(NumeroDe(Comando::NuevaPartida), true);
    bool alguno = false;
    for (int p = 1; p <= NumJugadores; ++p) alguno = alguno || e.Config.EstadoJugador[p] == Activo;
    if (!alguno) {
        // Only a settings file can leave everybody out; the draw would have nobody to roll.
        MensajeEspera(ctx_, "Datos incorrectos", "No puede jugar si deja desactivados los 4 jugadores. Active al menos 1 jugador.", 2, 1);
    } else if (ConfirmaNuevaPartidaEspera(ctx_)) {
        ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
        ctx_.Pausa(15);
        AbandonaPartida(e);
        Pendiente = Pedido::NuevaPartida;
        return;  // drawn up again once the new game's loop has returned
    }
    MuestraPulsado(NumeroDe(Comando::NuevaPartida), false);
}

void VentanaMesa::FinNuevaPartida() {
    ctx_.Pantalla.PunteroNormal();
    EstadoCursor = 0;
    MuestraPulsado(NumeroDe(Comando::NuevaPartida), false);
}

void VentanaMesa::MuestraPulsado(int i, bool abajo) {
    EstadoBoton[static_cast<std::size_t>(i)] = abajo;
    if (abajo) ctx_.TocaSonido(Clip::Boton);
    DibuBot(i);
    ctx_.Pantalla.Presenta();
}

}  // namespace parchis
