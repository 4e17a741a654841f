// The main window's input: the pointer's shape over the board, the roll by
// click, a person's move by clicking a piece, the manual displacement and
// the keys. The command buttons are in VentanaMesaBotones.cpp.
#include <array>

#include "core/Acciones.h"
#include "core/Desplazamiento.h"
#include "core/Permisos.h"
#include "resources/Clips.h"
#include "ui/Mensajes.h"
#include "ui/VentanaMesa.h"

namespace parchis {

namespace {

// Pointer of each board state, by its number; 7 is not used.
constexpr std::array<const char*, 14> NombrePuntero{"",         "ManoVerde", "ManoRoja", "DadoAmar", "DadoAzul",
                                                     "DadoRojo", "DadoVerd",  "",         "ManoBlan", "ManoAbie",
                                                     "ManoCeAm", "ManoCeAz",  "ManoCeRo", "ManoCeVe"};

}  // namespace

// The state's number is the index into NombrePuntero: DadoDe(2) is 4, "DadoAzul", and
// ManoCerradaDe(4) is 13, the last entry. State 0, a number outside the table or a name that finds
// no picture gives the normal pointer.
void VentanaMesa::PonEstadoCursor(EstadoPuntero estado) {
    EstadoCursor = estado;
    const int n = static_cast<int>(estado);
    const Puntero* p = n > 0 && n < static_cast<int>(NombrePuntero.size()) ? BuscaPuntero(NombrePuntero[n]) : nullptr;
    if (p) ctx_.Pantalla.PonPunteroAplicacion(*p);
    else ctx_.Pantalla.PunteroNormal();
}

void VentanaMesa::MueveSobreTablero(double x, double y) {
    const ParGbl& e = ctx_.Estado;
    const Geometria& g = G();
    UltimoPunteroX = x;
    using P = EstadoPuntero;
    // Beside the board, or below it where the controls stand on a tall screen.
    if (x >= g.LadoTablero || y > g.LadoTablero) {
        if (EstadoCursor != P::Normal) PonEstadoCursor(P::Normal);
        EstadoCursor = P::Normal;
        return;
    }
    const Momento ahora = ctx_.Ahora();
    P nuevo = P::Normal;
    if (PermisoTablero(ahora, AccionTablero::Jugar).Actua) {
        nuevo = P::ManoBlanca;
        const int J = e.Turno.JugadorActual;
        for (int j = 1; j <= NumFichas; ++j) {
            if (g.Toca(e.Tablero.PosicionFicha[J][j], J, e.Tablero.FichasEnEspera[J], e.Tablero.FichasEnMeta[J]).Contiene(x, y)) {
                nuevo = e.Turno.Elegida.FichaMovible[j] ? P::ManoVerde : P::ManoRoja;
                break;
            }
        }
        if (EstadoCursor != nuevo) PonEstadoCursor(nuevo);
    }
    if (PermisoTablero(ahora, AccionTablero::Tirar).Actua) {
        nuevo = DadoDe(e.Turno.JugadorActual);
        if (manoAbierta_) nuevo = P::ManoAbierta;
        if (levantada_) nuevo = ManoCerradaDe(levantada_->Jugador);
        if (EstadoCursor != nuevo) PonEstadoCursor(nuevo);
    }
}

void VentanaMesa::CierraMano() {
    manoAbierta_ = false;
    levantada_.reset();
}

void VentanaMesa::PulsaEnTablero(int boton, double x, double y) {
    ParGbl& e = ctx_.Estado;
    const Geometria& g = G();
    PunteroX = Nearest(x);
    PunteroY = Nearest(y);
    BotonRaton = boton;
    if (!manoAbierta_ || boton != BotonIzquierdo || !PermisoTablero(ctx_.Ahora(), AccionTablero::Desplazar).Actua)
        return;
    // The later piece in this order wins when two hit boxes overlap.
    int jugador = 0, ficha = 0, origen = 0, slot = 0;
    for (int i = 1; i <= NumJugadores; ++i) {
        if (e.Config.EstadoJugador[i] != Activo) continue;
        for (int j = 1; j <= NumFichas; ++j) {
            const int s = e.Tablero.PosicionFicha[i][j];
            const CajaToque caja = g.Toca(s, i, e.Tablero.FichasEnEspera[i], e.Tablero.FichasEnMeta[i]);
            if (!caja.Contiene(PunteroX, PunteroY)) continue;
            if (s >= 1 && e.Tablero.Casilla[s][2] != 0) {
                const Medidas m = g.MedidasCasilla(s);
                slot = m.DesvioY == 0 ? (PunteroX < caja.PosX ? 1 : 2) : (PunteroY < caja.PosY ? 1 : 2);
                jugador = DuenoDe(e.Tablero.Casilla[s][slot]);
                ficha = FichaDe(e.Tablero.Casilla[s][slot]);
            } else {
                slot = 1;
                jugador = i;
                ficha = j;
            }
            origen = s;
        }
    }
    if (jugador == 0) return;
    manoAbierta_ = false;
    levantada_ = FichaLevantada{jugador, ficha, origen};
    RedibujaTablero(FichaFuera{jugador, origen, slot});
    MueveSobreTablero(1, 1);
}

void VentanaMesa::SueltaEnTablero(double x, double y) {
    ParGbl& e = ctx_.Estado;
    const Geometria& g = G();
    if (!levantada_ || !PermisoTablero(ctx_.Ahora(), AccionTablero::Desplazar).Actua) return;
    const FichaLevantada f = *levantada_;
    const int J = f.Jugador;
    const bool enCuadro = g.CuadroX[J] <= x && x <= g.CuadroX[J] + g.LadoCuadro && g.CuadroY[J] <= y &&
                          y <= g.CuadroY[J] + g.LadoCuadro;
    const int c = g.AnchoCasilla, m = g.MargenTablero, H = g.LadoTablero;
    // The goal takes a drop on a pixel of the owner's own triangle.
    const bool enMeta = m + 8 * c <= x && x <= H - 8 * c - m && m + 8 * c <= y && y <= H - 8 * c - m &&
                        Sup().Punto(Nearest(x), Nearest(y)) == DesdeBgr(mesa_->ColorJugador[J]);
    const int destino = DestinoDesplazamiento(e, J, f.Origen, enCuadro, enMeta,
                                              [&](int k) { return g.Toca(k, 0, 0, 0).Contiene(x, y); });
    levantada_.reset();
    // A refused drop opens the hand again, nothing held.
    if (destino < 0 || !ctx_.Ordena(Orden::Desplazamiento(J, f.Ficha, f.Origen, destino))) {
        manoAbierta_ = true;
        RedibujaTablero();
        MueveSobreTablero(1, 1);
        return;
    }
    PonEstadoCursor(EstadoPuntero::Normal);
}

void VentanaMesa::ClicEnTablero() {
    ParGbl& e = ctx_.Estado;
    const Geometria& g = G();
    const Momento ahora = ctx_.Ahora();
    if (PermisoTablero(ahora, AccionTablero::Jugar).Actua && BotonRaton == BotonIzquierdo) {
        const int J = e.Turno.JugadorActual;
        for (int j = 1; j <= NumFichas; ++j) {
            if (!e.Turno.Elegida.FichaMovible[j]) continue;
            if (g.Toca(e.Tablero.PosicionFicha[J][j], J, e.Tablero.FichasEnEspera[J], 0).Contiene(PunteroX, PunteroY)) {
                ctx_.Ordena(Orden::Jugada(j));
                break;
            }
        }
        return;
    }
    if (PermisoTablero(ahora, AccionTablero::Tirar).Actua) {
        if (BotonRaton != BotonIzquierdo) {
            // Another non-left click closes the hand: a piece held goes back.
            const bool sostenida = levantada_.has_value();
            manoAbierta_ = !manoAbierta_ && !sostenida;
            levantada_.reset();
            if (sostenida) RedibujaTablero();
        } else if (!manoAbierta_ && !levantada_ && ctx_.Ordena(Orden::Tirada())) {
            PonEstadoCursor(EstadoPuntero::Normal);
        }
    }
}

void VentanaMesa::PulsaTecla(int c) {
    ParGbl& e = ctx_.Estado;
    if (c == 27 || c == 'q' || c == 'Q') {
        ctx_.Pantalla.Salida().Minimiza();
        return;
    }
    if (c == 'i' || !PermisoTablero(ctx_.Ahora(), AccionTablero::Teclas).Actua) return;
    // Whichever the game waits for: its roll (unless the hand is out), or the
    // move a computer would make.
    if (manoAbierta_ || levantada_ || !ctx_.Ordena(Orden::Tirada())) ctx_.Ordena(Orden::Jugada());
    // With no game, any key is button 2.
    if (!e.Turno.PartidaEnCurso && AlComando) AlComando(Comando::NuevaPartida);
}

void VentanaMesa::Atiende(const Evento& ev) {
    // The strip's parts are told apart by the control under the pointer;
    // what lies on none of them is the board's.
    const Control* c = ControlEn(ev.X, ev.Y);
    const bool boton = c && c->EsBoton();
    switch (ev.Tipo) {
        case TipoEvento::Mueve: {
            if (boton) {
                MueveSobreBoton();
            } else if (c == &picBotones_) {
                ctx_.Pantalla.PunteroNormal();
                EstadoCursor = EstadoPuntero::Normal;
            } else if (c == &lista_.Caja()) {
                UltimoPunteroX = 999;
                if (EstadoCursor != EstadoPuntero::Normal) PonEstadoCursor(EstadoPuntero::Normal);
            } else if (c == &picGrabadora_) {
                UltimoPunteroX = 999;  // its buttons are the desktop's
            } else {
                MueveSobreTablero(ev.X, ev.Y);
            }
            break;
        }
        case TipoEvento::Pulsa: {
            // Presses on the command buttons, the recorder's and the move
            // list's scroll bar are the desktop's.
            pulsadoEnTablero_ = false;
            if (!boton && c != &picBotones_ && c != &picGrabadora_ && c != &lista_.Caja()) {
                pulsadoEnTablero_ = true;
                PulsaEnTablero(ev.Boton, ev.X, ev.Y);
            }
            break;
        }
        case TipoEvento::Suelta:
            if (pulsadoEnTablero_) {
                pulsadoEnTablero_ = false;
                SueltaEnTablero(ev.X, ev.Y);
                ClicEnTablero();
            }
            break;
        case TipoEvento::Tecla: PulsaTecla(ev.Caracter); break;
        default: break;  // F1 is the desktop's
    }
}

}  // namespace parchis
