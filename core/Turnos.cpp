// Turn order, the record index and the die roll.
#include <typeinfo>

#include "core/Juego.h"
#include "core/Turnos.h"

namespace parchis {

namespace {

// Steps `paso` from the current player, wrapping between 4 and 1 and
// skipping inactive players. With nobody active the player stays put
// instead of looping forever.
void AvanzaTurno(EstadoTurno& t, const Ajustes& a, int paso) {
    int j = t.JugadorActual;
    for (int i = 0; i < NumJugadores; ++i) {
        j += paso;
        if (j > NumJugadores) j = 1;
        if (j < 1) j = NumJugadores;
        if (a.EstadoJugador[j] != Inactivo) {
            t.JugadorActual = j;
            return;
        }
    }
}

// The ten faces of a roll, each Int(Rnd × 6) + 1 and different from the
// one before; returns the last. A draw equal to the face before is drawn
// again: it is written and then overwritten, so the loop has no branch on
// the face (a repeat comes at random one time in six).
template <class Rnd>
int TiraCaras(std::array<int, CarasPorTirada>& caras, Rnd rnd) {
    int dado = 0;
    for (size_t n = 0; n < caras.size();) {
        const int r = static_cast<int>(rnd() * 6) + 1;
        caras[n] = r;
        n += r != dado;
        dado = r;
    }
    return dado;
}

}  // namespace

void JugadorSiguiente(EstadoTurno& t, const Ajustes& a) { AvanzaTurno(t, a, t.PasoTurno); }
void JugadorAnterior(EstadoTurno& t, const Ajustes& a) { AvanzaTurno(t, a, -t.PasoTurno); }

void NuevaJugada(EstadoTurno& t, HistorialJugadas& h) {
    ++t.NumJugada;
    const int limite = static_cast<int>(h.Jugadas.size()) - 1;
    if (t.NumJugada >= limite) h.Jugadas.resize(h.Jugadas.size() + CrecimientoJugadas);
}

int SacaCaras(Juego& j, std::array<int, CarasPorTirada>& caras) {
    // The game's own generator is read without a virtual call per draw; a
    // derived one (scripted dice) through its Rnd.
    Aleatorio& a = j.Azar;
    return typeid(a) == typeid(Aleatorio) ? TiraCaras(caras, [&a] { return a.Aleatorio::Rnd(); })
                                          : TiraCaras(caras, [&a] { return a.Rnd(); });
}

Tarea<> MuestraTirada(Juego& j, const std::array<int, CarasPorTirada>& caras) {
    const int J = j.Estado.Turno.JugadorActual;
    // Each face with its sound, a little slower every time.
    for (int i = 1; i <= 10; ++i) {
        if (i == 1 || i == 3) j.Ui.TocaSonido(Sonidos::DadoRueda);
        else if (i == 5) j.Ui.TocaSonido(Sonidos::DadoRebota);
        else if (i == 7) j.Ui.TocaSonido(Sonidos::DadoSePara);
        j.Ui.DibujaDado(J, caras[i - 1]);
        co_await Pausa(10 - i);
    }
}

Tarea<int> LanzaDado(Juego& j) {
    std::array<int, CarasPorTirada> caras;
    const int cara = SacaCaras(j, caras);
    if (j.Ui.Muestra()) co_await MuestraTirada(j, caras);
    j.Ui.CarasTirada(j.Estado.Turno.JugadorActual, caras);
    j.Ui.Tirada(j.Estado.Turno.JugadorActual, cara);
    co_return cara;
}

}  // namespace parchis
