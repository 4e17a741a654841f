/*
 * Steps the game in progress back and forth through its recorded moves, driven by clicks on a
 * panel of six picture buttons. NumJugada in the shared game state is the position: stepping moves
 * it between 1 and NumJugadaGrabadora, the present that Enciende stores together with the player
 * to move. Pulsa maps a click to a button, checks the state and starts the action, while Mueve
 * keeps the panel's pointer and tooltip in step. There are two ways out: VuelveAlPresente replays
 * forward to the stored present, and Restaura makes an earlier position the new present. Both end
 * in Apaga.
 */
#include "ui/Grabadora.h"

#include "resources/Imagenes.h"
#include "ui/Mensajes.h"
#include "ui/VentanaMesa.h"

namespace parchis {

namespace {

struct Area {
    int X, Y, Ancho, Alto;
    // Both edges count as inside, so neighbouring areas share a border: x = 25, y = 30 lies in
    // areas 1 (4 + 21) and 2 (from 25), and BotonEn's first match gives Retroceder.
    bool Contiene(double x, double y) const { return X <= x && x <= X + Ancho && Y <= y && y <= Y + Alto; }
};

// Click and pointer areas of the six buttons; the drawn sizes are BotonesGrabadora.
constexpr Area AreaClic[6] = {{6, 6, 38, 13}, {4, 25, 21, 13}, {25, 25, 21, 13}, {4, 41, 21, 13}, {25, 41, 21, 13}, {14, 57, 21, 13}};
constexpr Area AreaPuntero[6] = {{6, 6, 38, 13}, {4, 25, 21, 13}, {25, 25, 21, 13}, {4, 41, 21, 13}, {25, 41, 21, 13}, {14, 57, 25, 13}};

// Indexed by Boton, like the two area tables and BotonesGrabadora, so the order must follow the
// enum.
const char* const AyudaBoton[6] = {" Encender/Apagar mando ", " Retroceder 1 jugada ", " Avanzar 1 jugada ",
                                    " Retroceso automático ", " Avance automático ",   " Restaurar partida "};

constexpr int SonidoGrabadora = 16;

}  // namespace

Grabadora::Grabadora(VentanaMesa& mesa, Control& panel) : mesa_(mesa), panel_(panel) {}

Grabadora::Boton Grabadora::BotonEn(double x, double y, bool areaPuntero) {
    const Area* areas = areaPuntero ? AreaPuntero : AreaClic;
    for (int b = 0; b < 6; ++b)
        if (areas[b].Contiene(x, y)) return static_cast<Boton>(b);
    return Ninguno;
}

// An automatic run disables the other buttons that move the game but leaves its own active,
// because a second click on it stops the run. At the present (NumJugada == NumJugadaGrabadora) the
// two forward buttons and Restaurar are inactive.
bool Grabadora::Activo(Boton b) const {
    const ParGbl& e = mesa_.Ctx().Estado;
    const bool on = e.GrabadoraEncendida, auto_ = e.RetrocesoAuto || e.AvanceAuto;
    switch (b) {
        case EncenderApagar: return e.EsperaDado;
        case Retroceder: return on && e.NumJugada > 1 && !auto_;
        case Avanzar: return on && e.NumJugada < e.NumJugadaGrabadora && !auto_;
        case RetrocesoAutomatico: return on && e.NumJugada >= 2 && !e.AvanceAuto;
        case AvanceAutomatico: return on && e.NumJugada < e.NumJugadaGrabadora && !e.RetrocesoAuto;
        case Restaurar: return on && e.NumJugada != e.NumJugadaGrabadora && !auto_;
        default: return false;
    }
}

void Grabadora::Mueve(double x, double y) {
    const Boton b = BotonEn(x, y, true);
    const int activo = b != Ninguno && Activo(b) ? 1 : 0;
    // The pointer is written when the state changes; activoMostrado_ at -1 matches neither 0 nor 1
    // and so forces the next write.
    if (activo != activoMostrado_) {
        activoMostrado_ = activo;
        panel_.Puntero = activo ? PunteroControl{BuscaPuntero("ManoIndice"), PunteroSistema::Flecha} : PunteroControl{};
    }
    const std::string ayuda =
        mesa_.Ctx().Estado.Config.InformacionBotones == Encendido && b != Ninguno ? AyudaBoton[b] : "";
    if (panel_.Ayuda != ayuda) panel_.Ayuda = ayuda;
}

// The lit face lies DesplazamientoEncendido to the right of the normal one in the same picture.
// Presenta runs at once, so the lit button is seen before the step that follows.
void Grabadora::DibujaBoton(Boton b, bool iluminado) {
    const Rectangulo r = BotonesGrabadora[b];
    panel_.Sup.Copia(*Imagenes().BmpVario, r.X + (iluminado ? DesplazamientoEncendido : 0), r.Y, r.Ancho, r.Alto, r.X, r.Y);
    mesa_.Ctx().Pantalla.Presenta();
}

void Grabadora::DibujaApagado() {
    panel_.Sup.Copia(*Imagenes().BmpVario, PanelGrabadora.X, PanelGrabadora.Y, PanelGrabadora.Ancho, PanelGrabadora.Alto, 0, 0);
}

void Grabadora::Enciende() {
    ParGbl& e = mesa_.Ctx().Estado;
    DibujaBoton(EncenderApagar, true);
    mesa_.Lista().Selecciona(e.NumJugada - 1);
    e.GrabadoraEncendida = true;
    // Fixes the present: Avanza stops here, and JugadorGrabadora gives the turn back on arrival.
    e.NumJugadaGrabadora = e.NumJugada;
    e.JugadorGrabadora = e.JugadorActual;
    mesa_.Ctx().TocaSonido(SonidoGrabadora);
}

void Grabadora::Apaga() {
    Contexto& ctx = mesa_.Ctx();
    ctx.Estado.GrabadoraEncendida = false;
    mesa_.Lista().Selecciona(-1);
    DibujaBoton(EncenderApagar, false);
    ctx.TocaSonido(SonidoGrabadora);
    ctx.Pausa(10);
    activoMostrado_ = -1;
    panel_.Puntero = {};
    ctx.Pantalla.PunteroNormal();
}

// NumJugada is lowered before the move is undone, while Avanza raises it after replaying, so both
// run EjecutaJugada on the same record. From 5, a step back undoes record 4 and selects 3; the
// step forward replays record 4 and selects 4.
void Grabadora::Retrocede() {
    ParGbl& e = mesa_.Ctx().Estado;
    if (!Partida || e.NumJugada < 2) return;
    --e.NumJugada;
    EjecutaJugada(*Partida, 2);
    e.JugadorActual = e.Jugadas[e.NumJugada].Jugador;
    mesa_.Lista().Selecciona(e.NumJugada - 1);
}

void Grabadora::Avanza() {
    ParGbl& e = mesa_.Ctx().Estado;
    if (!Partida || e.NumJugada >= e.NumJugadaGrabadora) return;
    EjecutaJugada(*Partida, 1);
    ++e.NumJugada;
    // On reaching the present the player comes from the value Enciende saved, not from a record.
    e.JugadorActual = e.NumJugada < e.NumJugadaGrabadora ? e.Jugadas[e.NumJugada].Jugador : e.JugadorGrabadora;
    if (mesa_.Lista().Cuenta() >= e.NumJugada) mesa_.Lista().Selecciona(e.NumJugada - 1);
}

void Grabadora::VuelveAlPresente() {
    ParGbl& e = mesa_.Ctx().Estado;
    if (!e.GrabadoraEncendida) return;
    // Clearing both flags also ends an Automatico loop still running further up the call stack.
    e.RetrocesoAuto = e.AvanceAuto = false;
    // Apaga takes this waiting pointer off again through PunteroNormal. The replay loop needs the
    // Partida test, as Avanza returns without advancing when there is no game.
    mesa_.Ctx().Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
    mesa_.Ctx().Pausa(10);
    while (e.NumJugada < e.NumJugadaGrabadora && Partida) Avanza();
    Apaga();
    e.JugadorActual = e.JugadorGrabadora;
}

// `modo` refers to the run's flag in the game state. The loop runs inside the first click's
// handler and takes input through Atiende(0); a second click re-enters here, clears the flag and
// returns, and the outer loop then stops.
void Grabadora::Automatico(Boton b, bool& modo, bool atras) {
    Contexto& ctx = mesa_.Ctx();
    ParGbl& e = ctx.Estado;
    if (modo) {  // the second click stops it
        modo = false;
        return;
    }
    DibujaBoton(b, true);
    ctx.TocaSonido(SonidoGrabadora);
    modo = true;
    while (modo && !ctx.Pantalla.SalidaPedida() && (atras ? e.NumJugada > 1 : e.NumJugada < e.NumJugadaGrabadora)) {
        atras ? Retrocede() : Avanza();
        ctx.Pausa(5);
        ctx.Pantalla.Atiende(0);
    }
    DibujaBoton(b, false);
    ctx.TocaSonido(SonidoGrabadora);
    modo = false;
}

void Grabadora::Restaura() {
    Contexto& ctx = mesa_.Ctx();
    ParGbl& e = ctx.Estado;
    if (e.NumJugada == e.NumJugadaGrabadora) {
        MensajeEspera(ctx, "Tecla no activa",
                "La tecla Restaurar no está activa, ya que la situación de la partida no se ha alterado. Esta tecla "
                "le permite restaurar la partida a una situación anterior una vez que se ha modificado el "
                "desarrollo de la misma mediante la teclas de Avance y Rebobinado.",
                5, 1);
        return;
    }
    // Steps back to the nearest record marked Reanudable, or to position 1 if none is found.
    DibujaBoton(Restaurar, true);
    ctx.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
    ctx.TocaSonido(SonidoGrabadora);
    ctx.Pausa(8);
    while (e.NumJugada > 1 && !e.Jugadas[e.NumJugada].Reanudable) Retrocede();
    const RegistroJugada& r = e.Jugadas[e.NumJugada];
    if (r.JugadorTurno != 0) e.JugadorActual = r.JugadorTurno;
    mesa_.Lista().Recorta(e.NumJugada);
    mesa_.Tablero().BorraDados();
    // At position 1 this reads entry 0 of Jugadas, which must therefore exist.
    const RegistroJugada& previo = e.Jugadas[e.NumJugada - 1];
    // A count of 2 carries over only if the same player is to move: 2 left by player 1 becomes 0
    // when player 3 is next. Other counts are kept, and any nonzero result draws the die as 6.
    e.Seises = previo.Seises == 2 && previo.Jugador != e.JugadorActual ? 0 : previo.Seises;
    mesa_.Tablero().DibujaDado(e.JugadorActual, e.Seises != 0 ? 6 : 5);
    DibujaBoton(Restaurar, false);
    ctx.TocaSonido(SonidoGrabadora);
    ctx.Pausa(8);
    // Switches off without replaying, so NumJugada stays at the earlier position and the player
    // chosen above keeps the turn.
    Apaga();
}

void Grabadora::UnPaso(Boton b, void (Grabadora::*paso)()) {
    DibujaBoton(b, true);
    mesa_.Ctx().TocaSonido(SonidoGrabadora);
    (this->*paso)();
    DibujaBoton(b, false);
    mesa_.Ctx().TocaSonido(SonidoGrabadora);
}

// The conditions are tested here because Mueve uses Activo just for the pointer. Switching on
// needs a pending roll and at least one recorded move; switching off goes through VuelveAlPresente
// so the game isn't left in the past.
void Grabadora::Pulsa(double x, double y) {
    ParGbl& e = mesa_.Ctx().Estado;
    const bool auto_ = e.RetrocesoAuto || e.AvanceAuto;
    switch (BotonEn(x, y, false)) {
        case EncenderApagar:
            if (auto_) return;
            if (e.GrabadoraEncendida) VuelveAlPresente();
            else if (e.EsperaDado && e.NumJugada > 1) Enciende();
            return;
        case Retroceder:
            if (!e.GrabadoraEncendida || e.NumJugada < 2 || auto_) return;
            UnPaso(Retroceder, &Grabadora::Retrocede);
            return;
        case Avanzar:
            if (!e.GrabadoraEncendida || e.NumJugada >= e.NumJugadaGrabadora || auto_) return;
            UnPaso(Avanzar, &Grabadora::Avanza);
            return;
        case RetrocesoAutomatico:
            if (!e.GrabadoraEncendida || e.AvanceAuto) return;
            Automatico(RetrocesoAutomatico, e.RetrocesoAuto, true);
            return;
        case AvanceAutomatico:
            if (!e.GrabadoraEncendida || e.RetrocesoAuto) return;
            Automatico(AvanceAutomatico, e.AvanceAuto, false);
            return;
        case Restaurar:
            if (!e.GrabadoraEncendida || auto_) return;
            Restaura();
            return;
        default: return;
    }
}

}  // namespace parchis
