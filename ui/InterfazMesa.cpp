#include "ui/InterfazMesa.h"

#include "core/Acciones.h"
#include "files/Historico.h"
#include "ui/Mensajes.h"

namespace parchis {

InterfazMesa::InterfazMesa(VentanaMesa& mesa, std::filesystem::path historico)
    : mesa_(mesa), ctx_(mesa.Ctx()), historico_(std::move(historico)) {}

bool InterfazMesa::Mensaje(const std::string& titulo, const std::string& texto, int lineas, int botones) {
    return parchis::Mensaje(ctx_, titulo, texto, lineas, botones);
}

void InterfazMesa::TocaSonido(int clip) { ctx_.TocaSonido(clip); }

void InterfazMesa::Pausa(int centesimas) { ctx_.Pausa(centesimas); }

void InterfazMesa::PuntoSeguro() {
    ParGbl& e = ctx_.Estado;
    if (!ctx_.Pantalla.SalidaPedida() || !e.PartidaEnCurso) return;
    // Only while the loop waits does NumJugada stand for the move about to be
    // made, as the settings file keeps it; between moves the last record
    // would be lost. So the loop is asked to wait at its next roll.
    if (!e.EsperaDado && !e.EsperaJugada) {
        DetenEnLaProximaTirada(e);
        return;
    }
    // The board back to the present first, so that the whole game is kept.
    mesa_.Recorder().VuelveAlPresente();
    if (AlSalir) AlSalir();
    AbandonaPartida(e);
}

void InterfazMesa::AtiendeEventos() {
    ctx_.Pantalla.Atiende(0);
    PuntoSeguro();
}

void InterfazMesa::EsperaEventos(ParGbl&) {
    // An end asked for earlier is taken before any more input can end the wait.
    PuntoSeguro();
    if (!ctx_.Estado.PartidaEnCurso) return;
    if (AlEsperar) AlEsperar();
    ctx_.Pantalla.Atiende(Escritorio::EsperaInactiva);
    PuntoSeguro();
}

void InterfazMesa::PunteroNormal() {
    ctx_.Pantalla.PunteroNormal();
    mesa_.EstadoCursor = 0;
}

void InterfazMesa::ActualizaPuntero() {
    if (AlEsperar) AlEsperar();  // the roll point: a wait when the pause is on
    mesa_.FormMouseMove(mesa_.UltimoPunteroX, 1);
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

void InterfazMesa::SenalaJugada(const ParGbl& e) {
    const Geometria& g = mesa_.G();
    const int J = e.JugadorActual, o = e.ElegidaOrigen;
    const Posicion q = g.PosicionCasilla(o, J, e.FichasEnEspera[J], 0);
    int ox = 0, oy = 0;
    if (o >= 1 && o <= NumCasillas && e.Casilla[o][1] != 0 && e.Casilla[o][2] != 0) {
        const Medidas m = g.MedidasCasilla(o);
        ox = m.DesvioX, oy = m.DesvioY;
    }
    const bool primera = o >= 1 && o <= NumCasillas && EsDe(e, o, 1, J);
    Control& mano = mesa_.ImaSenalar;
    mano.X = primera ? q.PosX - ox : q.PosX + ox;
    mano.Y = (primera ? q.PosY - oy : q.PosY + oy) - 11;
    for (int i = 0; i < 3; ++i) {
        ctx_.TocaSonido(15);
        mano.Visible = true;
        ctx_.Pausa(25);
        mano.Visible = false;
        ctx_.Pausa(15);
    }
    ctx_.Pantalla.Presenta();
}

void InterfazMesa::MuestraImagen(Imagen imagen, int jugador, bool visible) {
    const Geometria& g = mesa_.G();
    Control& c = imagen == Imagen::Paso ? mesa_.ImaPaso : mesa_.ImaGanoyo;
    if (jugador >= 1 && jugador <= NumJugadores) {
        c.X = g.CuadroX[jugador] + g.LadoCuadro / 2 - 16;
        c.Y = g.CuadroY[jugador] + g.LadoCuadro / 2 - 16;
    }
    c.Visible = visible;
    ctx_.Pantalla.Presenta();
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

void InterfazMesa::LlegaFicha(const ParGbl&) {
    mesa_.RedibujaFichas();
    ctx_.Pantalla.Presenta();
}

void InterfazMesa::GrabaHistorico(const std::string& ganador, const std::vector<std::string>& perdedores, int puntos) {
    parchis::GrabaHistorico(historico_, ganador, perdedores, puntos);
}

void InterfazMesa::TerminaPartida() {
    mesa_.MuestraPanelYLista(false);
    ctx_.Pantalla.Presenta();
}

void InterfazMesa::EmpiezaJuego() {
    mesa_.MuestraPanelYLista(true);
    ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
    ctx_.Pantalla.Presenta();
}

}  // namespace parchis
