// Headless runs: every wait of a stepped procedure answered on the spot.
#include <stdexcept>

#include "core/Acciones.h"
#include "core/Directo.h"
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
            case T::Entrada:
            case T::Pausa: j_.Ui.Pausa(w.Unidades); return true;
            case T::Retardo:
            case T::Cuadro:
            case T::Sondeo: return true;
            case T::Mensaje: {
                const MensajePedido& m = *w.Mensaje;
                const bool si = j_.Ui.Mensaje(m.Titulo, m.Texto, m.Lineas, m.Botones);
                r = m.Botones != 2 ? Respuesta::Aceptar : si ? Respuesta::Si : Respuesta::No;
                return true;
            }
            case T::Ninguna:
            case T::Tirada:
            case T::Jugada:
            case T::Automatico: return true;
        }
        return true;
    }

    std::optional<Orden> OrdenYa(const Espera& w) override {
        if (w.Que == Espera::Tipo::Tirada && w.Unidades == 0) return Orden::Tirada();  // nobody is waited for
        const std::optional<Orden> o = j_.Ui.Ordena(j_.Estado, w);
        // A game the interface stopped there takes no order; any other
        // takes only one that fits, or a headless game would run on wrong.
        if (!j_.Estado.Turno.PartidaEnCurso) return o ? o : Orden{};
        if (!o && w.Que == Espera::Tipo::Automatico) return std::nullopt;
        if (!o || !OrdenAdmitida(j_.Estado, w, *o)) throw std::logic_error("orden que no cabe en la espera");
        return o;
    }
    bool SigueSinOrden(const Espera&) override { return true; }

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
