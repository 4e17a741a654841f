#include "net/Replica.h"

#include <algorithm>

#include "core/Bucle.h"
#include "core/Grabadora.h"
#include "core/Registro.h"
#include "files/CargaConfiguracion.h"
#include "files/Configuracion.h"
#include "files/Windows1252.h"

namespace parchis::red {

void AzarDelAnfitrion::Pon(int cara) { Pon(std::vector<int>{cara}); }

void AzarDelAnfitrion::Pon(const std::vector<int>& caras) {
    // The turn loop's roll draws ten faces, each unlike the one before, and
    // keeps the last: given so, it draws exactly these. A roll the copy did
    // not make leaves nothing behind for the next one.
    caras_.clear();
    if (caras.empty()) return;
    const int primera = caras.front(), otra = primera % 6 + 1;
    const std::size_t faltan = CarasPorTirada - std::min(caras.size(), CarasPorTirada);
    for (std::size_t i = 0; i < faltan; ++i) caras_.push_back((faltan - i) % 2 == 1 ? otra : primera);
    caras_.insert(caras_.end(), caras.end() - static_cast<std::ptrdiff_t>(CarasPorTirada - faltan), caras.end());
}

double AzarDelAnfitrion::Rnd() {
    if (caras_.empty()) {
        // A roll the host did not send: the copy is told apart by its
        // record. Each face unlike the one before, or the draw never ends.
        sinEnviar_ = sinEnviar_ % 6 + 1;
        return (sinEnviar_ - 0.5) / 6;
    }
    const int c = caras_.front();
    caras_.pop_front();
    return (c - 0.5) / 6;
}

Replica::Replica(Interfaz& ui) : vista_(ui, *this), juego_{Estado, vista_, azar_} {}

void Replica::Recibe(const Mensaje& m) {
    if (std::holds_alternative<Latido>(m)) return;
    recibidos_.push_back(m);
    Avanza();
}

void Replica::Reconstruye(const PartidaEntera& p) {
    Abandona();
    // The settings text holds no recorder: whatever the copy's was is gone.
    Estado.Grabadora = EstadoGrabadora{};
    ConfiguracionLeida leida = LeeConfiguracionDeTexto(AWindows1252(p.Configuracion), Estado);
    CargaConfiguracion(juego_, std::move(leida));
    DelAnfitrion = Estado.Config;
    Desfase = false;
    porConfirmar_.clear();
    ++Reconstrucciones;
    if (!Estado.Turno.PartidaEnCurso) return;
    // Every choice comes from the host, and every roll is waited for.
    for (int p = 1; p <= NumJugadores; ++p) Estado.Config.TipoJugador[p] = Persona;
    Estado.Config.PausaEntreJugadas = Encendido;
    Estado.AplicaAjustes();
    // As a postponed game continues: its first pass opens the record the
    // host's game is at (the copy's NumJugada counts the completed ones).
    // The host's list shows the heading of a game begun there.
    if (p.Comenzada) RehaceListaJugadas(juego_, CabeceraPartidaNueva);
    // The host's recorder shows an earlier record: the copy goes there at
    // its first roll wait, once that pass has opened the present's record.
    grabadoraEn_.reset();
    if (p.GrabadoraEncendida) grabadoraEn_ = p.NumJugadaGrabadora;
    Arranca(BuclePartida(juego_));
}

void Replica::Ejecutada(const ParGbl& e) {
    // The recorder's steps replay records already compared.
    if (e.Grabadora.GrabadoraEncendida) return;
    // A move the copy settled by itself (a single choice) may come before
    // the host's record of it: compared once that arrives.
    porConfirmar_.push_back(e.Turno.NumJugada);
    Confirma();
}

void Replica::Confirma() {
    while (!porConfirmar_.empty() && !recibidos_.empty()) {
        const auto* j = std::get_if<JugadaHecha>(&recibidos_.front());
        if (!j) return;
        const int n = porConfirmar_.front();
        if (j->NumJugada != n || RegistroDeLinea(j->Registro) != Estado.Historial.Jugadas[static_cast<std::size_t>(n)])
            Desfase = true;
        porConfirmar_.pop_front();
        recibidos_.pop_front();
    }
}

bool Replica::MismaGrabadora(const CambioGrabadora& g) const {
    const ParGbl& e = Estado;
    return g.NumJugada == e.Turno.NumJugada && g.Encendida == e.Grabadora.GrabadoraEncendida &&
           (!g.Encendida || g.NumJugadaGrabadora == e.Grabadora.NumJugadaGrabadora);
}

Replica::Paso Replica::PasoAutomatico(const Espera& w) {
    if (recibidos_.empty() || Desfase) return Paso::Espera;
    const auto* g = std::get_if<CambioGrabadora>(&recibidos_.front());
    if (std::holds_alternative<PartidaEntera>(recibidos_.front())) return Paso::Espera;
    // At a look of its automatic mode the host said only whether it was
    // pressed again; anything else means the copy went another way.
    if (!g || static_cast<int>(g->Boton) != w.Unidades || !MismaGrabadora(*g)) {
        Desfase = true;
        return Paso::Espera;
    }
    const Paso r = g->Pulsado ? Paso::Para : Paso::Sigue;
    recibidos_.pop_front();
    return r;
}

std::optional<Orden> Replica::OrdenDelAnfitrion(const Espera& w) {
    if (w.Que == Espera::Tipo::Tirada && grabadoraEn_) {
        PonGrabadoraEn(juego_, *grabadoraEn_);
        grabadoraEn_.reset();
    }
    if (w.Que == Espera::Tipo::Automatico) {
        if (PasoAutomatico(w) == Paso::Para) return Orden::DeGrabadora(static_cast<BotonGrabadora>(w.Unidades));
        return std::nullopt;
    }
    Confirma();
    if (!porConfirmar_.empty() || recibidos_.empty() || Desfase) return std::nullopt;
    const Mensaje& m = recibidos_.front();
    const ParGbl& e = Estado;
    if (w.Que == Espera::Tipo::Tirada) {
        if (const auto* t = std::get_if<red::Tirada>(&m)) {
            if (t->Jugador != e.Turno.JugadorActual) {
                Desfase = true;
                return std::nullopt;
            }
            if (CarasBienFormadas(t->Dado, t->Caras)) azar_.Pon(t->Caras);
            else azar_.Pon(t->Dado);
            recibidos_.pop_front();
            return Orden::Tirada();
        }
        if (const auto* j = std::get_if<JugadaHecha>(&m)) {
            // A record with no roll before it: a displacement by hand. It
            // stays to be compared once the copy has made it.
            const RegistroJugada r = RegistroDeLinea(j->Registro);
            if (!r.Manual || j->NumJugada != e.Turno.NumJugada) {
                Desfase = true;
                return std::nullopt;
            }
            return Orden::Desplazamiento(r.Jugador, r.Ficha, r.Desde, r.Hasta);
        }
        if (const auto* g = std::get_if<CambioGrabadora>(&m)) {
            // A press, at the very record and recorder state the host had.
            if (!g->Pulsado || !MismaGrabadora(*g)) {
                Desfase = true;
                return std::nullopt;
            }
            const BotonGrabadora b = g->Boton;
            recibidos_.pop_front();
            return Orden::DeGrabadora(b);
        }
        return std::nullopt;
    }
    if (w.Que == Espera::Tipo::Jugada) {
        const auto* j = std::get_if<JugadaHecha>(&m);
        if (!j) return std::nullopt;
        if (j->NumJugada != e.Turno.NumJugada) {
            Desfase = true;
            return std::nullopt;
        }
        return Orden::Jugada(RegistroDeLinea(j->Registro).Ficha);
    }
    return std::nullopt;
}

std::optional<Respuesta> Replica::RespuestaDelAnfitrion() {
    Confirma();
    if (!porConfirmar_.empty() || Desfase || recibidos_.size() < 2 || !std::holds_alternative<Aviso>(recibidos_[0])) return std::nullopt;
    const auto* c = std::get_if<AvisoContestado>(&recibidos_[1]);
    if (!c) return std::nullopt;
    const Respuesta r = c->Contesta;
    recibidos_.pop_front();
    recibidos_.pop_front();
    return r;
}

std::optional<Orden> Replica::OrdenYa(const Espera& w) {
    if (!recibidos_.empty() && std::holds_alternative<PartidaEntera>(recibidos_.front())) return std::nullopt;
    if (w.Que == Espera::Tipo::Automatico) {
        // Only a press is an order; the host's "on" is taken by SigueSinOrden.
        if (recibidos_.empty() || !std::holds_alternative<CambioGrabadora>(recibidos_.front()) ||
            !std::get<CambioGrabadora>(recibidos_.front()).Pulsado)
            return std::nullopt;
    }
    return OrdenDelAnfitrion(w);
}

bool Replica::ContestaYa(const Espera& w, Respuesta& r) {
    if (w.Que != Espera::Tipo::Mensaje) return !vista_.Muestra();
    if (!recibidos_.empty() && std::holds_alternative<PartidaEntera>(recibidos_.front())) return false;
    if (const auto c = RespuestaDelAnfitrion()) {
        r = *c;
        return true;
    }
    return false;
}

bool Replica::SigueSinOrden(const Espera& w) {
    // The automatic mode steps on only once the host's did.
    return PasoAutomatico(w) == Paso::Sigue;
}

bool Replica::EnReposo() const {
    using T = Espera::Tipo;
    const T q = Esperando().Que;
    return q == T::Tirada || q == T::Jugada || q == T::Mensaje || q == T::Automatico;
}

void Replica::Sigue() { Avanza(); }

void Replica::Avanza() {
    // Reentered from the copy's own run: the loop below picks it up.
    if (avanzando_) return;
    avanzando_ = true;
    while (!recibidos_.empty()) {
        if (const auto* p = std::get_if<PartidaEntera>(&recibidos_.front())) {
            // A shown copy in the middle of something (a restore's pauses, a
            // slide) finishes it first: nothing it lit or drew stays half done.
            if (EnMarcha() && !Desfase && !EnReposo()) break;
            const PartidaEntera copia = *p;
            recibidos_.pop_front();
            Reconstruye(copia);
            continue;
        }
        if (!EnMarcha() || Desfase) {
            // No game in the copy, or one gone astray: nothing to apply
            // until the next whole game.
            recibidos_.pop_front();
            continue;
        }
        const Espera& w = Esperando();
        if (EsperaOrden(w)) {
            const std::optional<Orden> o = OrdenDelAnfitrion(w);
            if (!o || !Ordena(*o)) break;
            Reanuda();
        } else if (w.Que == Espera::Tipo::Mensaje) {
            const std::optional<Respuesta> r = RespuestaDelAnfitrion();
            if (!r) break;
            Contesta(*r);
        } else if (w.Que == Espera::Tipo::Automatico) {
            const Paso p = PasoAutomatico(w);
            if (p == Paso::Espera) break;
            if (p == Paso::Para && !Ordena(Orden::DeGrabadora(static_cast<BotonGrabadora>(w.Unidades)))) break;
            Reanuda();
        } else {
            break;  // a pause or an animation of a shown copy: its loop resumes it
        }
    }
    Confirma();
    avanzando_ = false;
}

}  // namespace parchis::red
