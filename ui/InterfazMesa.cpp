#include "ui/InterfazMesa.h"

#include <cstdlib>

#include "resources/Clips.h"
#include "files/Historico.h"

namespace parchis {

namespace {

int Signo(int v) { return (v > 0) - (v < 0); }
}  // namespace

// The slide of a piece: square by square along its path, or straight to its
// place in one segment for a replay, a hand move and a piece sent home.
Tarea<> InterfazMesa::AnimaFicha(const ParGbl& e, int p, int desde, int hasta) {
    const Geometria& g = mesa_.G();
    Mesa& tablero = mesa_.Tablero();
    const int d = g.DiametroFicha;
    const bool grabadora = e.GrabadoraEncendida, manual = e.Jugadas[e.NumJugada].Manual;
    int a = Avanza(desde - 1, 1, p);
    int b = Avanza(a, 1, p);
    // A path is at most 72 squares; a record whose target is not on it
    // (a damaged file) must not slide forever.
    for (int segmentos = 0; segmentos <= PasosHastaMeta + 1; ++segmentos) {
        if (!grabadora && a == 0) b = CasillaSalida[p];
        if (grabadora || hasta == 0 || manual) {
            b = hasta;
            ctx_.TocaSonido(Clip::Desliza);
        }
        const Posicion uno = g.PosicionCasilla(a, p, e.FichasEnEspera[p] + 1, e.FichasEnMeta[p] + 1);
        const Posicion dos = g.PosicionCasilla(b, p, e.FichasEnEspera[p] + 1, e.FichasEnMeta[p] + 1);
        int x1 = uno.PosX, y1 = uno.PosY;
        const int x2 = dos.PosX, y2 = dos.PosY;
        int sx = 0, sy = 0;
        if (x1 != x2 || y1 != y2) {
            const int paso = grabadora || hasta == 0 ? 8 : manual ? 2000 : 5;
            sx = paso * Signo(x1 - x2);
            sy = paso * Signo(y1 - y2);
            const int ax = std::abs(x1 - x2), ay = std::abs(y1 - y2);
            if (ax < ay) sx = Nearest(static_cast<double>(sx) * ax / ay);
            else sy = Nearest(static_cast<double>(sy) * ay / ax);
        }
        while (x1 != x2 || y1 != y2) {
            if (x1 == x2) sx = 0;
            if (y1 == y2) sy = 0;
            tablero.RestauraDeLleno(x1 - d / 2, y1 - d / 2, d + 1, d + 1);
            x1 = Signo(x1 - sx - x2) == Signo(sx) ? x1 - sx : x2;
            y1 = Signo(y1 - sy - y2) == Signo(sy) ? y1 - sy : y2;
            tablero.DibujaFicha(x1, y1, p);
            co_await parchis::Retardo(80);
        }
        ctx_.TocaSonido(Clip::Ficha);
        co_await parchis::Pausa(15);
        if (!grabadora && a == 0) a = CasillaSalida[p] - 1;
        if (b == hasta) co_return;
        a = Avanza(a, 1, p);
        b = Avanza(a, 1, p);
    }
}


InterfazMesa::InterfazMesa(VentanaMesa& mesa, std::filesystem::path historico)
    : mesa_(mesa), ctx_(mesa.Ctx()), historico_(std::move(historico)) {}

bool InterfazMesa::Mensaje(const std::string& titulo, const std::string& texto, int lineas, int botones) {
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
    ctx_.Pantalla.Presenta();
}

void InterfazMesa::BorraDados() { mesa_.Tablero().BorraDados(); }

void InterfazMesa::LimpiaTablero() {
    // The kept empty board has no name plates; an idle board still shows who plays.
    mesa_.Tablero().Limpia();
    mesa_.DibujaNombres();
    ctx_.Pantalla.Presenta();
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
    if (n < mesa_.Lista().Cuenta()) mesa_.Lista().Selecciona(n);
}

void InterfazMesa::RecortaLista(int n) { mesa_.Lista().Recorta(n); }

Tarea<> InterfazMesa::SenalaJugada(const ParGbl& e) {
    const Geometria& g = mesa_.G();
    const int J = e.JugadorActual, o = e.Elegida.Origen;
    const Posicion q = g.PosicionCasilla(o, J, e.FichasEnEspera[J], 0);
    int ox = 0, oy = 0;
    if (o >= 1 && o <= NumCasillas && e.Casilla[o][1] != 0 && e.Casilla[o][2] != 0) {
        const Medidas m = g.MedidasCasilla(o);
        ox = m.DesvioX, oy = m.DesvioY;
    }
    const bool primera = o >= 1 && o <= NumCasillas && EsDe(e, o, 1, J);
    Control& mano = mesa_.ImaSenalar;
    // The fingertip, pixel (1, 11) of the 1 x picture, one pixel right of the piece's centre.
    const Escala& E = mesa_.Tablero().E;
    mano.X = (primera ? q.PosX - ox : q.PosX + ox) + 1 - E.Pixel(1);
    mano.Y = (primera ? q.PosY - oy : q.PosY + oy) - E.Pixel(11);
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
        const Posicion q = g.PosicionCasilla(desde, p, e.FichasEnEspera[p] + 1, e.FichasEnMeta[p] + 1);
        mesa_.Tablero().RestauraDeVacio(q.PosX - d / 2, q.PosY - d / 2, d + 1, d + 1);
    }
    mesa_.Tablero().GuardaTableroLleno();
}

void InterfazMesa::LlegaFicha(const ParGbl&) { mesa_.RedibujaFichas(); }

void InterfazMesa::GrabaHistorico(const std::string& ganador, const std::vector<std::string>& perdedores, int puntos) {
    parchis::GrabaHistorico(historico_, ganador, perdedores, puntos);
}

void InterfazMesa::TerminaPartida() {
    mesa_.MuestraPanelYLista(false);
    ctx_.Pantalla.Presenta();
    // After the board shows the end: the write may wait for the disk.
    if (AlTerminarPartida) AlTerminarPartida();
}

void InterfazMesa::EmpiezaJuego() {
    mesa_.MuestraPanelYLista(true);
    ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
    ctx_.Pantalla.Presenta();
}

}  // namespace parchis
