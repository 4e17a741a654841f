/*
 * Turns the game core's calls into drawing on the main window, sounds, pointer changes and edits
 * of the move list. A moving piece takes three steps that need their order: SaleFicha redraws the
 * pieces and saves the board as a background, AnimaFicha slides the piece over that background,
 * and LlegaFicha redraws the pieces at rest. AnimaFicha and SenalaJugada are coroutines that
 * suspend between frames; the other methods finish at once. The window and its context are shared
 * by reference with the rest of the program.
 */
#include "ui/InterfazMesa.h"

#include "board/Deslizamiento.h"
#include "resources/Clips.h"
#include "files/Historico.h"

namespace parchis {

// The slide of a piece: the board gives its segments and frames.
Tarea<> InterfazMesa::AnimaFicha(const ParGbl& e, int p, int desde, int hasta) {
    Mesa& tablero = mesa_.Tablero();
    // A piece is drawn round its centre, so the square to erase starts d / 2 before it and is d +
    // 1 wide: with d = 20 and a centre at 100 it covers pixels 90 to 110.
    const int d = mesa_.G().DiametroFicha;
    const Deslizamiento deslizamiento{p,
                                      desde,
                                      hasta,
                                      e.Grabadora.GrabadoraEncendida,
                                      e.Historial.Jugadas[e.Turno.NumJugada].Manual,
                                      e.Tablero.FichasEnEspera[p],
                                      e.Tablero.FichasEnMeta[p]};
    for (const TramoDeslizamiento& t : TramosDeslizamiento(mesa_.G(), deslizamiento)) {
        if (t.Directo) ctx_.TocaSonido(Clip::Desliza);
        // The first frame has to erase the piece where the segment begins; later frames erase the
        // point drawn just before.
        Posicion antes = t.Inicio;
        for (const Posicion& q : t.Puntos) {
            tablero.RestauraDeLleno(antes.PosX - d / 2, antes.PosY - d / 2, d + 1, d + 1);
            tablero.DibujaFicha(q.PosX, q.PosY, p);
            antes = q;
            co_await parchis::Retardo(80);
        }
        ctx_.TocaSonido(Clip::Ficha);
        co_await parchis::Pausa(15);
    }
}

// The window is held by reference and must outlive this object.
InterfazMesa::InterfazMesa(VentanaMesa& mesa, std::filesystem::path historico)
    : mesa_(mesa), ctx_(mesa.Ctx()), historico_(std::move(historico)) {}

bool InterfazMesa::Mensaje(const std::string& titulo, const std::string& texto, int lineas, int botones) {
    // The notice waits here until TomaAvisos empties the list. The caller gets false straight
    // away, whatever the number of buttons, so it must not take that for the user's answer.
    avisos_.push_back({titulo, texto, lineas});
    (void)botones;
    return false;
}

void InterfazMesa::TocaSonido(int clip) { ctx_.TocaSonido(clip); }

void InterfazMesa::PunteroNormal() {
    ctx_.Pantalla.PunteroNormal();
    mesa_.EstadoCursor = EstadoPuntero::Normal;
    // Also when a search was dropped with its game and never said it ended.
    mesa_.PiensaMaestro = false;
}

void InterfazMesa::PunteroEspera() { ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera); }

void InterfazMesa::MaestroPensando(bool piensa) {
    mesa_.PiensaMaestro = piensa;
    if (!piensa) return PunteroNormal();
    // The program's own hourglass, drawn at the screen's scale by the desktop.
    if (const Puntero* p = BuscaPuntero("RelojArena")) ctx_.Pantalla.PonPunteroAplicacion(*p);
}


void InterfazMesa::DibujaDado(int jugador, int cara) {
    mesa_.Tablero().DibujaDado(jugador, cara);
}

void InterfazMesa::BorraDados() { mesa_.Tablero().BorraDados(); }

void InterfazMesa::LimpiaTablero() {
    // The kept empty board has no name plates; an idle board still shows who plays.
    mesa_.Tablero().Limpia();
    mesa_.DibujaNombres();
}

void InterfazMesa::LimpiaLista(const std::string& cabecera) {
    mesa_.Lista().Limpia();
    mesa_.Lista().Agrega(cabecera);
}

void InterfazMesa::AnotaLinea(int n, const std::string& linea) {
    // Line n of the list belongs to record n; a list longer than that was cut back.
    if (mesa_.Lista().Cuenta() > n) mesa_.Lista().Recorta(n);
    mesa_.Lista().Agrega(linea);
}

void InterfazMesa::MuestraBotonGrabadora(BotonGrabadora b, bool iluminado) {
    mesa_.Recorder().DibujaBoton(b, iluminado);
}

void InterfazMesa::SeleccionaLinea(int n) {
    // Without the test, a line past the end would make the list drop its present highlight; a
    // negative n still clears it.
    if (n < mesa_.Lista().Cuenta()) mesa_.Lista().Selecciona(n);
}

void InterfazMesa::RecortaLista(int n) { mesa_.Lista().Recorta(n); }

Tarea<> InterfazMesa::SenalaJugada(const ParGbl& e) {
    const Geometria& g = mesa_.G();
    const int J = e.Turno.JugadorActual, o = e.Turno.Elegida.Origen;
    const Posicion q = g.PosicionCasilla(o, J, e.Tablero.FichasEnEspera[J], 0);
    int ox = 0, oy = 0;
    // Two pieces on one square stand apart by the square's offset, while a lone piece stands in
    // the middle and keeps the offset at zero.
    if (o >= 1 && o <= NumCasillas && e.Tablero.Casilla[o][1] != 0 && e.Tablero.Casilla[o][2] != 0) {
        const Medidas m = g.MedidasCasilla(o);
        ox = m.DesvioX, oy = m.DesvioY;
    }
    // Place 1 lies on the minus side of the offset and place 2 on the plus side: with a centre of
    // 100 and an offset of 12, the hand aims at 88 or 112. When both pieces belong to the player,
    // the one in place 1 is shown.
    const bool primera = o >= 1 && o <= NumCasillas && EsDe(e.Tablero, o, 1, J);
    Control& mano = mesa_.ImaSenalar;
    // The fingertip, pixel (1, 11) of the 1 x picture, one pixel right of the piece's centre.
    const Escala& E = mesa_.Tablero().E;
    mano.X = (primera ? q.PosX - ox : q.PosX + ox) + 1 - E.Pixel(1);
    mano.Y = (primera ? q.PosY - oy : q.PosY + oy) - E.Pixel(11);
    // Three blinks, each 25 units shown and 15 hidden, so the hand is hidden when the coroutine
    // ends.
    for (int i = 0; i < 3; ++i) {
        ctx_.TocaSonido(Clip::Tutor);
        mano.Visible = true;
        co_await parchis::Pausa(25);
        mano.Visible = false;
        co_await parchis::Pausa(15);
    }
}

void InterfazMesa::FinTutor() { mesa_.MuestraPulsado(5, false); }

void InterfazMesa::MuestraImagen(Imagen imagen, int jugador, bool visible) {
    const Geometria& g = mesa_.G();
    Control& c = imagen == Imagen::Paso ? mesa_.ImaPaso : mesa_.ImaGanoyo;
    // A player number outside the range leaves the picture where it was and changes only its
    // visibility.
    if (jugador >= 1 && jugador <= NumJugadores) {
        // Centred on the box as the 1 x picture is, whatever its drawn size.
        c.X = g.CuadroX[jugador] + g.LadoCuadro / 2 - c.Sup.Ancho() / 2;
        c.Y = g.CuadroY[jugador] + g.LadoCuadro / 2 - c.Sup.Alto() / 2;
    }
    c.Visible = visible;
}

void InterfazMesa::SaleFicha(const ParGbl& e, int p, int desde) {
    mesa_.RedibujaFichas();
    if (desde == 0 || desde == CasillaMeta[p]) {
        const Geometria& g = mesa_.G();
        const int d = g.DiametroFicha;
        // The counts no longer include the leaving piece, so its old place is one past them: with
        // two pieces still waiting, place 3 is wiped.
        const Posicion q = g.PosicionCasilla(desde, p, e.Tablero.FichasEnEspera[p] + 1, e.Tablero.FichasEnMeta[p] + 1);
        mesa_.Tablero().RestauraDeVacio(q.PosX - d / 2, q.PosY - d / 2, d + 1, d + 1);
    }
    // Saved last, after the wipe, because AnimaFicha restores from this copy; a piece left in it
    // would reappear at its starting point as the slide goes on.
    mesa_.Tablero().GuardaTableroLleno();
}

void InterfazMesa::LlegaFicha(const ParGbl&) { mesa_.RedibujaFichas(); }

void InterfazMesa::GrabaHistorico(const std::string& ganador, const std::vector<std::string>& perdedores, int puntos) {
    // The namespace is spelled out because this method hides the free function of the same name.
    parchis::GrabaHistorico(historico_, ganador, perdedores, puntos);
}

void InterfazMesa::TerminaPartida() { mesa_.MuestraPanelYLista(false); }

void InterfazMesa::PartidaTerminada() {
    // The callback is optional, and calling an empty std::function would throw.
    if (AlTerminarPartida) AlTerminarPartida();
}

void InterfazMesa::EmpiezaJuego() {
    mesa_.MuestraPanelYLista(true);
    ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
}

}  // namespace parchis
