// Headless runs: every wait of a stepped procedure answered on the spot.
#include "core/Juego.h"

namespace parchis {

namespace {

class ConductorDirecto final : public Conductor {
public:
    explicit ConductorDirecto(Juego& j) : j_(j) {}

    bool ContestaYa(const Espera& w, Respuesta& r) override {
        using T = Espera::Tipo;
        switch (w.Que) {
            case T::Eventos: j_.Ui.AtiendeEventos(); return true;
            // BuclePartida tests its flags again after this answer, so the interface must in the
            // end clear the awaited flag or stop the game, or the loop spins.
            case T::Entrada: j_.Ui.EsperaEventos(j_.Estado); return true;
            case T::Pausa: j_.Ui.Pausa(w.Unidades); return true;
            case T::Retardo:
            case T::Sondeo: return true;
            case T::Mensaje: {
                const MensajePedido& m = *w.Mensaje;
                const bool si = j_.Ui.Mensaje(m.Titulo, m.Texto, m.Lineas, m.Botones);
                // The value of si counts only with two buttons; otherwise the answer is Aceptar,
                // even when si is false.
                r = m.Botones != 2 ? Respuesta::Aceptar : si ? Respuesta::Si : Respuesta::No;
                return true;
            }
            case T::Ninguna: return true;
        }
        return true;
    }

private:
    Juego& j_;
};

}  // namespace

// The driver lives only for this call, which is enough because ContestaYa answers every wait at
// once.
void Corre(Juego& j, Tarea<> t) {
    ConductorDirecto c(j);
    c.Arranca(std::move(t));
}

}  // namespace parchis
