#include "app/BuclePrograma.h"

#include "core/Acciones.h"
#include "core/Directo.h"
#include "core/Grabadora.h"
#include "core/Permisos.h"
#include "ui/Mensajes.h"

namespace parchis {

namespace {

// Once the end of the program was asked for, pauses and animation frames
// pass at once and messages take their answer under an end, so that a game
// reaches its next roll quickly; there it stops, also when nobody is waited
// for (the pause between moves off), since the position and its records
// agree there and the game can be stored.
class ConductorPrograma final : public Conductor {
public:
    ConductorPrograma(const Escritorio& escritorio, const std::function<void()>& enPuntoSeguro,
                      const std::function<std::optional<Orden>(const Espera&)>& deFuera)
        : escritorio_(escritorio), enPuntoSeguro_(enPuntoSeguro), deFuera_(deFuera) {}

    bool ContestaYa(const Espera& w, Respuesta& r) override {
        if (!escritorio_.SalidaPedida()) return false;
        using T = Espera::Tipo;
        r = w.Mensaje ? RespuestaAlSalir(*w.Mensaje) : Respuesta::Aceptar;
        return w.Que == T::Pausa || w.Que == T::Retardo || w.Que == T::Eventos || w.Que == T::Mensaje;
    }

    std::optional<Orden> OrdenYa(const Espera& w) override {
        // An automatic mode of the recorder stops at once at an end, as at
        // a second press of its button.
        if (w.Que == Espera::Tipo::Automatico)
            return escritorio_.SalidaPedida()
                       ? std::optional<Orden>(Orden::DeGrabadora(static_cast<BotonGrabadora>(w.Unidades)))
                       : std::nullopt;
        if (w.Que != Espera::Tipo::Tirada && w.Que != Espera::Tipo::Jugada) return std::nullopt;
        if (w.Que == Espera::Tipo::Jugada)
            return deFuera_ && !escritorio_.SalidaPedida() ? deFuera_(w) : std::nullopt;
        if (enPuntoSeguro_) enPuntoSeguro_();
        EnTirada = true;
        if (deFuera_ && !escritorio_.SalidaPedida())
            if (std::optional<Orden> o = deFuera_(w)) return o;
        if (w.Unidades == 0 && !escritorio_.SalidaPedida()) return Orden::Tirada();
        return std::nullopt;
    }

    // The task came to a roll point since this was last cleared.
    bool EnTirada = false;

private:
    const Escritorio& escritorio_;
    const std::function<void()>& enPuntoSeguro_;
    const std::function<std::optional<Orden>(const Espera&)>& deFuera_;
};

}  // namespace

BuclePrograma::BuclePrograma(Contexto& ctx, Juego& juego)
    : ctx_(ctx), juego_(juego), conductor_(std::make_unique<ConductorPrograma>(ctx.Pantalla, EnPuntoSeguro, OrdenDeFuera)) {
    ctx_.Partida = conductor_.get();
}

BuclePrograma::~BuclePrograma() {
    if (ctx_.Partida == conductor_.get()) ctx_.Partida = nullptr;
}

void BuclePrograma::Arranca(Tarea<> t) {
    conductor_->Arranca(std::move(t));
    Tras();
}

void BuclePrograma::Tras() {
    auto& c = static_cast<ConductorPrograma&>(*conductor_);
    if (std::exchange(c.EnTirada, false) && AlLlegarATirada) AlLlegarATirada();
}

void BuclePrograma::Ejecuta(const std::function<void()>& graba) {
    while (!(ctx_.Pantalla.SalidaPedida() && Termina(graba))) Paso();
}

void BuclePrograma::Paso() {
    Escritorio& d = ctx_.Pantalla;
    if (AntesDeEsperar) AntesDeEsperar(conductor_->EnMarcha() ? conductor_->Esperando() : Espera{});
    if (!conductor_->EnMarcha()) {
        if (Siguiente)
            if (std::optional<Tarea<>> t = Siguiente()) {
                Arranca(std::move(*t));
                return;
            }
        if (EnPuntoSeguro) EnPuntoSeguro();
        d.Atiende(Escritorio::EsperaInactiva);
        return;
    }
    const Ventana* cima = d.Cima();
    const bool retiene = Base && cima && cima != Base && cima != dialogo_ && !(NoRetiene && NoRetiene(cima));
    const Momento ahora{ctx_.Estado, conductor_->Esperando(), retiene};
    if (!PartidaSigue(ahora)) {
        d.Atiende(Escritorio::EsperaInactiva);
        return;
    }
    const Espera& w = conductor_->Esperando();
    using T = Espera::Tipo;
    switch (w.Que) {
        case T::Eventos:
            d.Atiende(0);
            conductor_->Reanuda();
            break;
        case T::Tirada:
        case T::Jugada:
            // Runs on once a window gave the game its order, or ends once
            // the game was abandoned (a new game asked for).
            if (EnPuntoSeguro && EsperaEntera()) EnPuntoSeguro();
            d.Atiende(Escritorio::EsperaInactiva);
            if (ctx_.Estado.Turno.PartidaEnCurso) conductor_->Reanuda();
            else conductor_->Interrumpe();
            break;
        case T::Automatico:
            // A look at the input: the mode's button pressed again is its order.
            d.Atiende(0);
            conductor_->Reanuda();
            break;
        case T::Entrada:
        case T::Ninguna:
            d.Atiende(Escritorio::EsperaInactiva);
            conductor_->Reanuda();
            break;
        case T::Pausa:
        case T::Retardo: {
            const int v = ctx_.Estado.Config.VelocidadJuego;
            const Duracion duracion = w.Que == T::Pausa ? DuracionPausa(w.Unidades, v) : DuracionRetardo(w.Unidades, v);
            d.Presenta();
            d.Retiene(duracion);
            conductor_->Reanuda();
            break;
        }
        case T::Cuadro:
            d.Presenta();
            conductor_->Reanuda();
            break;
        case T::Mensaje: AtiendeMensaje(w); break;
        case T::Sondeo:
            d.Atiende(w.Unidades);
            conductor_->Reanuda();
            break;
    }
    Tras();
}

void BuclePrograma::AtiendeMensaje(const Espera& w) {
    Escritorio& d = ctx_.Pantalla;
    if (!respuesta_) {
        const MensajePedido& m = *w.Mensaje;
        auto r = std::make_shared<std::optional<Respuesta>>();
        const bool dos = m.Botones == 2;
        // A dialog the end of the program closes takes the question's
        // answer under an end, not the No of a dialog closed unanswered.
        Mensaje(ctx_, m.Titulo, m.Texto, m.Lineas, m.Botones, [r, dos, &d, alSalir = RespuestaAlSalir(m)](bool si) {
            *r = !dos ? Respuesta::Aceptar : si ? Respuesta::Si : d.SalidaPedida() ? alSalir : Respuesta::No;
        });
        respuesta_ = r;
        dialogo_ = r->has_value() ? nullptr : d.Cima();
    }
    if (!respuesta_->has_value()) d.Atiende(Escritorio::EsperaInactiva);
    if (!respuesta_->has_value()) return;
    const Respuesta r = **respuesta_;
    respuesta_.reset();
    dialogo_ = nullptr;
    if (AlContestar) AlContestar(*w.Mensaje, r);
    conductor_->Contesta(r);
}

bool BuclePrograma::EsperaEntera() const { return EsperaOrden(conductor_->Esperando()); }

bool BuclePrograma::Termina(const std::function<void()>& graba) {
    ParGbl& e = ctx_.Estado;
    if (conductor_->EnMarcha() && e.Turno.PartidaEnCurso) {
        // Only while the turn loop waits for a roll or a move does NumJugada
        // stand for the move about to be made, as the settings file keeps it;
        // the loop is stepped until it stops at its next roll.
        if (!EsperaEntera()) {
            Paso();
            return false;
        }
        // The whole game is kept: the board back to the present, at once.
        Corre(juego_, VuelveAlPresente(juego_, false));
    }
    if (graba) graba();
    respuesta_.reset();
    dialogo_ = nullptr;
    conductor_->Abandona();
    AbandonaPartida(e);
    return true;
}

}  // namespace parchis
