#include "app/BucleInvitado.h"

#include "core/Acciones.h"
#include "core/LineaEstado.h"
#include "core/Permisos.h"
#include "core/Traduccion.h"
#include "resources/Duraciones.h"
#include "ui/Mensajes.h"

namespace parchis {

namespace {

std::string Clave(const Espera& w) {
    return w.Que == Espera::Tipo::Mensaje && w.Mensaje ? w.Mensaje->Titulo + '\n' + w.Mensaje->Texto : std::string();
}

}  // namespace

void BucleInvitado::MuestraEstado(const Espera& w) {
    const Espera para = ParaLaLinea(w);
    const ParGbl& e = copia_.Estado;
    if (!e.Grabadora.GrabadoraEncendida) return mesa_.MuestraEstado(para);
    // The recorder is the host's to switch off: this screen's player is
    // told whose it is, not asked to.
    if (auto t = LineaEstado(e, para, false)) {
        (*t)[0] = Traduce("El anfitrión repasa la partida con la grabadora");
        mesa_.MuestraLineas(*t);
    }
}

Espera BucleInvitado::ParaLaLinea(const Espera& w) const {
    // Every seat of the copy is a person's, so that every choice is the
    // host's; the status line says what this screen's player can do: another
    // computer's seat just takes its turn, as a roll nobody waits for.
    const int j = copia_.Estado.Turno.JugadorActual;
    const bool propio = j >= 1 && j <= NumJugadores && (ctx_.AsientosInvitado >> j & 1u) != 0;
    if (propio || !EsperaOrden(w)) return w;
    Espera otra;
    otra.Que = Espera::Tipo::Tirada;
    otra.Unidades = 0;
    return otra;
}

BucleInvitado::BucleInvitado(Contexto& ctx, red::Replica& copia, VentanaMesa& mesa)
    : ctx_(ctx), copia_(copia), mesa_(mesa) {
    ctx_.Partida = &copia_;
}

bool BucleInvitado::Quieta() const {
    if (!copia_.EnMarcha()) return true;
    using T = Espera::Tipo;
    const T q = copia_.Esperando().Que;
    // An automatic mode of the recorder waits for the host's next step.
    return q == T::Tirada || q == T::Jugada || q == T::Mensaje || q == T::Ninguna || q == T::Automatico;
}

void BucleInvitado::TrasRecibir() {
    if (copia_.Reconstrucciones != reconstrucciones_) {
        // A whole game was read: its board, names, recorder panel and list
        // as a postponed game shows them, drawn at once.
        reconstrucciones_ = copia_.Reconstrucciones;
        mesa_.DibujaNombres();
        mesa_.RedibujaTablero();
        mesa_.MuestraPanelYLista(copia_.Estado.Turno.PartidaEnCurso);
        const ParGbl& e = copia_.Estado;
        if (copia_.EnMarcha() && copia_.Esperando().Que == Espera::Tipo::Tirada && e.Turno.PartidaEnCurso)
            mesa_.Tablero().DibujaDado(e.Turno.JugadorActual, e.Turno.Seises == 0 ? 5 : 6);
    }
    MiraEspera();
    CierraDialogoContestado();
}

void BucleInvitado::CierraDialogoContestado() {
    // The host answered the message shown: its dialog goes.
    if (Clave(copia_.EnMarcha() ? copia_.Esperando() : Espera{}) == claveDialogo_) return;
    claveDialogo_.clear();
    if (Ventana* v = std::exchange(dialogo_, nullptr); v && ctx_.Pantalla.EstaAbierta(*v)) ctx_.Pantalla.Cierra(*v);
}

void BucleInvitado::MiraEspera() {
    if (!copia_.EnMarcha()) return;
    const Espera& w = copia_.Esperando();
    if (!EsperaOrden(w)) return;
    const ParGbl& e = copia_.Estado;
    const long marca = (static_cast<long>(copia_.Reconstrucciones) * 40000 + e.Turno.NumJugada) * 8 +
                       e.Turno.JugadorActual * 2 + (w.Que == Espera::Tipo::Jugada ? 1 : 0);
    if (marca == marca_) return;
    marca_ = marca;
    // With the host's pause off the host rolls by itself: the copy still
    // stops at each roll for the host's, but no click or pointer is the
    // player's there, whatever moves the pointer meanwhile.
    ctx_.TiraElAnfitrion = copia_.DelAnfitrion.PausaEntreJugadas != Encendido;
    if (w.Que == Espera::Tipo::Tirada) {
        // A new roll point: the board's pointer shows whose die it is.
        mesa_.CierraMano();
        mesa_.MueveSobreTablero(mesa_.UltimoPunteroX, 1);
    }
    if (AlCambiarEspera) AlCambiarEspera();
}

void BucleInvitado::Paso() {
    Escritorio& d = ctx_.Pantalla;
    if (!copia_.EnMarcha()) {
        mesa_.MuestraEstado(Espera{});
        d.Atiende(Escritorio::EsperaInactiva);
        return;
    }
    const Espera& w = copia_.Esperando();
    MuestraEstado(w);
    const Ventana* cima = d.Cima();
    const Momento ahora{ctx_.Estado, w, cima && cima != &mesa_ && cima != dialogo_, true, ctx_.AsientosInvitado};
    if (!PartidaSigue(ahora)) {
        d.Atiende(Escritorio::EsperaInactiva);
        return;
    }
    using T = Espera::Tipo;
    switch (w.Que) {
        case T::Tirada:
        case T::Jugada:
            // The host's answer moves the copy on as it comes (Replica::Recibe);
            // here only an order of the copy's own (the tutor) is taken.
            d.Atiende(Escritorio::EsperaInactiva);
            if (copia_.EnMarcha() && copia_.Esperando().Que == w.Que && copia_.TieneOrden()) copia_.Reanuda();
            break;
        case T::Automatico:
            // The host's recorder steps on, or stops, as the host's does: its
            // message moves the copy on (Replica::Recibe).
            d.Atiende(Escritorio::EsperaInactiva);
            break;
        case T::Eventos:
            d.Atiende(0);
            copia_.Reanuda();
            break;
        case T::Entrada:
        case T::Ninguna:
            d.Atiende(Escritorio::EsperaInactiva);
            copia_.Reanuda();
            break;
        case T::Pausa:
        case T::Retardo: {
            const int v = ctx_.Estado.Config.VelocidadJuego;
            const Duracion duracion = w.Que == T::Pausa ? DuracionPausa(w.Unidades, v) : DuracionRetardo(w.Unidades, v);
            d.Presenta();
            d.Retiene(duracion);
            copia_.Reanuda();
            break;
        }
        case T::Cuadro:
            d.Presenta();
            copia_.Reanuda();
            break;
        case T::Sondeo:
            d.Atiende(w.Unidades);
            copia_.Reanuda();
            break;
        case T::Mensaje: AtiendeMensaje(w); break;
    }
    // A whole game kept while the copy finished what it showed.
    copia_.Sigue();
    TrasRecibir();
}

void BucleInvitado::AtiendeMensaje(const Espera& w) {
    Escritorio& d = ctx_.Pantalla;
    const std::string clave = Clave(w);
    if (w.Mensaje && clave != claveDialogo_) {
        // The host's message, as the host shows it; a press here only closes
        // it on this screen, the copy goes on with the host's answer.
        claveDialogo_ = clave;
        const MensajePedido& m = *w.Mensaje;
        Mensaje(ctx_, m.Titulo, m.Texto, m.Lineas, m.Botones, [this](bool) { dialogo_ = nullptr; });
        dialogo_ = d.Cima() != &mesa_ ? d.Cima() : nullptr;
    }
    d.Atiende(Escritorio::EsperaInactiva);
}

}  // namespace parchis
