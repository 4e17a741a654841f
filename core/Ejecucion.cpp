// Move execution: carries out record NumJugada on the board, forward or
// backward, and detects captures. The drawing is the interface's.
#include "core/Juego.h"

namespace parchis {

namespace {

bool EnTablero(int s) { return s >= 1 && s <= NumCasillas; }

// Takes `codigo` off square s and moves the higher slots down.
void QuitaDeCasilla(ParGbl& e, int s, int codigo) {
    auto& c = e.Casilla[s];
    for (int k = 1; k <= 3; ++k)
        if (c[k] == codigo) {
            c[k] = 0;
            break;
        }
    if (c[1] == 0 && c[2] != 0) {
        c[1] = c[2];
        c[2] = 0;
    }
    if (c[2] == 0 && c[3] != 0) {
        c[2] = c[3];
        c[3] = 0;
    }
    ActualizaOcupacion(e, s);
}

void PonEnCasilla(ParGbl& e, int s, int codigo, ModoJugada modo, int capturaRegistro) {
    auto& c = e.Casilla[s];
    const int J = e.JugadorActual;
    int libre = 4;  // none free: the piece is then not entered
    for (int k = 1; k <= 3; ++k)
        if (c[k] == 0) {
            libre = k;
            break;
        }
    e.Captura = 0;
    if (libre > 1) {
        if (!EsSeguro(s) && !EsDe(e, s, 1, J)) {
            e.Captura = 1;
            e.DuenoCapturada = DuenoDe(c[1]);
        }
        // Leaving the waiting box onto a full exit square captures there;
        // exit squares are safe, so this never meets the test above.
        if (s == CasillaSalida[J] && libre == 3 && modo == ModoJugada::Adelante) {
            const int cap = EsDe(e, s, 2, J) ? 1 : 2;
            c[3] = c[cap];
            if (cap == 1) c[1] = c[2];
            libre = 2;
            e.Captura = 2;
            e.DuenoCapturada = DuenoDe(c[3]);
        }
    }
    if (e.DesplazamientoManual || e.GrabadoraEncendida) e.Captura = 0;
    if (modo == ModoJugada::Atras && capturaRegistro == 2) libre = 3;  // the captured piece goes back to slot 3
    if (libre <= 3) c[libre] = codigo;
    ActualizaOcupacion(e, s);
}

Tarea<> MuestraPaso(Juego& j, int p) {
    co_await Pausa(45);
    for (int i = 0; i < 3; ++i) {
        j.Ui.MuestraImagen(Interfaz::Imagen::Paso, p, true);
        j.Ui.TocaSonido(Sonidos::Paso);
        co_await Pausa(55);
        j.Ui.MuestraImagen(Interfaz::Imagen::Paso, p, false);
        co_await Pausa(20);
    }
}

}  // namespace

Tarea<> EjecutaJugada(Juego& j, ModoJugada modo, bool animada) {
    ParGbl& e = j.Estado;
    const RegistroJugada r = e.Jugadas[e.NumJugada];
    const bool adelante = modo == ModoJugada::Adelante;
    const int desde = adelante ? r.Desde : r.Hasta;
    const int hasta = adelante ? r.Hasta : r.Desde;
    const int p = r.Jugador;

    if (r.Ficha == 0 || p < 1 || p > NumJugadores || r.Ficha > NumFichas) {
        if (animada && r.Ficha == 0 && e.Seises < 3 && p >= 1 && p <= NumJugadores) co_await MuestraPaso(j, p);
        j.Ui.JugadaEjecutada(e);
        co_return;
    }
    const int codigo = CodigoFicha(p, r.Ficha);

    if (desde == 0) --e.FichasEnEspera[p];
    else if (desde == CasillaMeta[p]) --e.FichasEnMeta[p];
    else if (EnTablero(desde)) QuitaDeCasilla(e, desde, codigo);

    if (animada) {
        j.Ui.SaleFicha(e, p, desde);
        co_await j.Ui.AnimaFicha(e, p, desde, hasta);
    }

    if (hasta == 0) ++e.FichasEnEspera[p];
    else if (hasta == CasillaMeta[p]) ++e.FichasEnMeta[p];
    else if (EnTablero(hasta)) PonEnCasilla(e, hasta, codigo, modo, r.Captura);
    e.PosicionFicha[p][r.Ficha] = hasta;

    if (animada) j.Ui.LlegaFicha(e);
    j.Ui.JugadaEjecutada(e);
}

}  // namespace parchis
