/*
 * Seats network guests at the host's game and turns what they send into orders the game loop can
 * carry out. Recoge moves events from the Anfitrion into eventos_, and Atiende works through them:
 * arrivals and departures change the seats, orders are checked until one passes. Seat state is
 * spread over huespedes_ (who is connected), testigos_ (who may come back) and tomados_ (what the
 * computer plays meanwhile), which Llega and SeVa keep in step. A newcomer is welcomed first and
 * gets the whole game through EnviaPartida; until then its orders are not carried out.
 */
#include "net/Acogida.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "net/Codigo.h"
#include "net/Comprobacion.h"
#include "net/LineaJson.h"
#include "net/Textos.h"

namespace parchis::red {

namespace {

using Json = nlohmann::json;

const char* NombreOrden(OrdenRemota::Tipo t) {
    using T = OrdenRemota::Tipo;
    switch (t) {
        case T::Tira: return "tira";
        case T::Juega: return "juega";
        case T::Desplaza: return "desplaza";
        case T::Tutor: return "tutor";
        case T::Responde: return "responde";
        case T::Sale: return "sale";
    }
    return "";
}

}  // namespace

Acogida::Acogida(ParGbl& e, Anfitrion& red, InterfazEmisora& emisora, std::array<bool, 5> remotos,
                 std::vector<int> orden)
    : e_(e), red_(red), emisora_(emisora), remotos_(remotos), orden_(std::move(orden)) {}

std::map<int, std::vector<int>> Acogida::Asientos() const {
    std::map<int, std::vector<int>> r;
    for (const auto& [c, h] : huespedes_) r[c] = h.Asientos;
    return r;
}

std::map<int, std::string> Acogida::Nombres() const {
    std::map<int, std::string> r;
    for (const auto& [c, h] : huespedes_) r[c] = h.Nombre;
    return r;
}

// A seat the computer plays for a gone guest is not occupied: SeVa has erased that guest, so Llega
// may give the seat out again.
bool Acogida::Ocupado(int p) const {
    return std::any_of(huespedes_.begin(), huespedes_.end(), [p](const auto& h) {
        return std::find(h.second.Asientos.begin(), h.second.Asientos.end(), p) != h.second.Asientos.end();
    });
}

unsigned Acogida::AsientosOcupados() const {
    // Bit 0 stays clear, as seats start at 1: guests in seats 1 and 3 give 2 + 8 = 10.
    unsigned r = 0;
    for (const auto& [c, h] : huespedes_)
        for (int p : h.Asientos) r |= 1u << p;
    return r;
}

void Acogida::Recoge() {
    for (EventoAnfitrion& ev : red_.Toma()) eventos_.push_back(std::move(ev));
}

std::optional<Orden> Acogida::Atiende(const Espera& w, bool ventanaEncima, bool soloLlegadas) {
    Recoge();
    // The recorder shows another record: no guest's wait is the game's
    // until it is back at the present, as during a pause.
    soloLlegadas |= e_.Grabadora.GrabadoraEncendida;
    std::optional<Orden> r;
    // Filled only under soloLlegadas, when no order sets r and the loop empties eventos_. A
    // departure can thus be handled before an older order of the same guest, which OrdenDe then
    // drops for want of its sender.
    std::deque<EventoAnfitrion> guardadas;
    while (!eventos_.empty() && !r) {
        EventoAnfitrion ev = std::move(eventos_.front());
        eventos_.pop_front();
        switch (ev.Que) {
            case EventoAnfitrion::Tipo::Llega: Llega(ev); break;
            case EventoAnfitrion::Tipo::SeVa: SeVa(ev); break;
            case EventoAnfitrion::Tipo::Orden:
                if (soloLlegadas) guardadas.push_back(std::move(ev));
                else r = OrdenDe(ev, w, ventanaEncima);
                break;
        }
    }
    // Orders kept for a wait they may be for, in the order they came.
    eventos_.insert(eventos_.begin(), std::make_move_iterator(guardadas.begin()),
                    std::make_move_iterator(guardadas.end()));
    EnviaPartida(w);
    return r;
}

void Acogida::EnviaPartida(const Espera& w) {
    if (!emisora_.Emite) return;
    const bool todos = emisora_.PartidaNueva;
    if (!todos && sinPartida_.empty()) return;
    const std::vector<Mensaje> envio = PartidaParaUnirse(e_, w, emisora_);
    // No copy can be rebuilt at this wait: PartidaNueva and sinPartida_ stay as they are, so a
    // later call tries again.
    if (envio.empty()) return;
    for (const Mensaje& m : envio) {
        if (todos) red_.EnviaATodos(m);
        else
            for (int c : sinPartida_) red_.Envia(c, m);
    }
    Escribe(LineaJson("partida", {{"jugadas", e_.Turno.NumJugada - 1},
                                  {"invitados", todos ? -1 : static_cast<int>(sinPartida_.size())}}));
    emisora_.PartidaNueva = false;
    sinPartida_.clear();
}

void Acogida::Llega(const EventoAnfitrion& ev) {
    std::vector<int> libres;
    // Seats the computer holds for gone guests count as free. With orden_ {1, 2, 3, 4}, seats 1
    // and 2 offered and 1 occupied, libres is {2}.
    for (int p : orden_)
        if (p >= 1 && p <= NumJugadores && remotos_[static_cast<std::size_t>(p)] && !Ocupado(p)) libres.push_back(p);
    std::vector<int> asientos;
    std::string testigo;
    const Saludo& s = ev.Presentacion;
    if (!s.Testigo.empty()) {
        // A rejoin: its seats again, if nobody took them meanwhile.
        const auto t = testigos_.find(s.Testigo);
        if (t == testigos_.end() || s.Partida != red_.IdPartida()) {
            red_.Despide(ev.Conexion, Motivo::TestigoDesconocido);
            Escribe(LineaJson("rechazo", {{"conexion", ev.Conexion}, {"motivo", TextoMotivo(Motivo::TestigoDesconocido)}}));
            return;
        }
        for (int p : t->second)
            if (std::find(libres.begin(), libres.end(), p) != libres.end()) asientos.push_back(p);
        testigo = s.Testigo;
    } else if (!libres.empty()) {
        asientos.push_back(libres.front());
        testigo = GeneraTestigo();
    }
    // Reached by a newcomer with no free seat, and by a rejoin whose seat is held, perhaps by its
    // own old connection that has not been seen to leave.
    if (asientos.empty()) {
        red_.Despide(ev.Conexion, Motivo::PartidaLlena);
        Escribe(LineaJson("rechazo", {{"conexion", ev.Conexion}, {"motivo", TextoMotivo(Motivo::PartidaLlena)}}));
        return;
    }
    std::sort(asientos.begin(), asientos.end());
    // One token per seat: a seat given to another guest is no longer the
    // old token's, which keeps the tokens as few as the seats.
    for (auto t = testigos_.begin(); t != testigos_.end();) {
        // The guest's own token is spared. If A left seat 1 and newcomer B gets it, A's token
        // goes, and A returning with it gets TestigoDesconocido.
        const bool suyo = t->first != testigo && std::any_of(t->second.begin(), t->second.end(), [&](int p) {
            return std::find(asientos.begin(), asientos.end(), p) != asientos.end();
        });
        t = suyo ? testigos_.erase(t) : std::next(t);
    }
    testigos_[testigo] = asientos;
    for (int p : asientos)
        if (tomados_[static_cast<std::size_t>(p)]) DevuelveAsiento(p);
    const Huesped& h = huespedes_[ev.Conexion] = Huesped{asientos, s.Nombre, testigo};
    // Queued before any copy of the game: the Anfitrion runs what it is given in order, so the
    // guest reads its token and seats first.
    red_.Acoge(ev.Conexion, Bienvenida{VersionProtocolo, red_.IdPartida(), testigo, asientos});
    sinPartida_.push_back(ev.Conexion);
    Escribe(LineaJson("llega", {{"conexion", ev.Conexion}, {"direccion", ev.Direccion}, {"nombre", s.Nombre},
                                {"asientos", asientos}, {"vuelve", !s.Testigo.empty()}}));
    Cuenta(s.Testigo.empty() ? Novedad::Tipo::Llega : Novedad::Tipo::Vuelve, h);
}

// Only for a seat not yet taken, which SeVa checks through DeInvitado: a second call would save
// NivelSustituto as the original level. The kind is not saved, since DevuelveAsiento puts back
// Persona.
void Acogida::TomaAsiento(int p) {
    const auto i = static_cast<std::size_t>(p);
    tomados_[i] = true;
    nivelOriginal_[i] = e_.Config.NivelJugador[i];
    e_.Config.TipoJugador[i] = Computadora;
    e_.Config.NivelJugador[i] = NivelSustituto;
    Escribe(LineaJson("sustituye", {{"jugador", p}, {"nivel", NivelSustituto}}));
}

void Acogida::DevuelveAsiento(int p) {
    const auto i = static_cast<std::size_t>(p);
    tomados_[i] = false;
    e_.Config.TipoJugador[i] = Persona;
    e_.Config.NivelJugador[i] = nivelOriginal_[i];
    Escribe(LineaJson("devuelve", {{"jugador", p}}));
}

void Acogida::DevuelveTodos() {
    // Afterwards the seats of gone guests pass DeInvitado again, so their turns wait for a guest
    // instead of the computer.
    for (int p = 1; p <= NumJugadores; ++p)
        if (tomados_[static_cast<std::size_t>(p)]) DevuelveAsiento(p);
}

void Acogida::ConAjustesGuardados(const std::function<void()>& f) {
    std::array<int, 5> tipo{}, nivel{};
    // All four seats are saved, not just the taken ones, so a change f makes to a seat's kind or
    // level is undone. tomados_ is not touched: during f it still marks seats whose settings read
    // Persona.
    for (std::size_t i = 1; i < tomados_.size(); ++i) {
        tipo[i] = e_.Config.TipoJugador[i];
        nivel[i] = e_.Config.NivelJugador[i];
        if (!tomados_[i]) continue;
        e_.Config.TipoJugador[i] = Persona;
        e_.Config.NivelJugador[i] = nivelOriginal_[i];
    }
    f();
    for (std::size_t i = 1; i < tomados_.size(); ++i) {
        e_.Config.TipoJugador[i] = tipo[i];
        e_.Config.NivelJugador[i] = nivel[i];
    }
}

void Acogida::SeVa(const EventoAnfitrion& ev) {
    // There is no entry if Llega turned the guest away: it had greeted, so the Anfitrion still
    // reports its leaving, and only the log line is due.
    if (const auto h = huespedes_.find(ev.Conexion); h != huespedes_.end()) {
        bool sustituido = false;
        for (int p : h->second.Asientos)
            if (DeInvitado(p) && (e_.Turno.PartidaEnCurso || SustituyeSinPartida)) {
                TomaAsiento(p);
                sustituido = true;
            }
        // Copied because erase destroys it, and erased before Cuenta so that the listener finds
        // the seats free. The token stays in testigos_ for a rejoin.
        const Huesped ido = h->second;
        huespedes_.erase(h);
        Cuenta(Novedad::Tipo::SeVa, ido, sustituido);
    }
    sinPartida_.erase(std::remove(sinPartida_.begin(), sinPartida_.end(), ev.Conexion), sinPartida_.end());
    Escribe(LineaJson("sale", {{"conexion", ev.Conexion}, {"motivo", TextoMotivo(ev.Por)}}));
}

std::optional<Orden> Acogida::OrdenDe(const EventoAnfitrion& ev, const Espera& w, bool ventanaEncima) {
    const auto h = huespedes_.find(ev.Conexion);
    if (h == huespedes_.end()) return std::nullopt;
    const OrdenRemota& o = ev.Orden;
    Motivo m = CompruebaOrden(Situacion{e_, w, ventanaEncima}, h->second.Asientos, o);
    // A copy that has not got the game yet has not seen this wait.
    if (m == Motivo::Ninguno &&
        std::find(sinPartida_.begin(), sinPartida_.end(), ev.Conexion) != sinPartida_.end())
        m = Motivo::FueraDeTurno;
    Json cuerpo{{"conexion", ev.Conexion}, {"que", NombreOrden(o.Que)}, {"jugador", o.Jugador}};
    if (o.Que == OrdenRemota::Tipo::Juega || o.Que == OrdenRemota::Tipo::Desplaza) cuerpo["ficha"] = o.Ficha;
    if (m == Motivo::EsperaPasada) {
        // Nothing to answer: what the host sent since takes the guest's copy
        // to the game's wait, where its window may order again.
        cuerpo["jugada"] = o.NumJugada;
        cuerpo["espera"] = e_.Turno.NumJugada;
        Escribe(LineaJson("pasada", std::move(cuerpo)));
        return std::nullopt;
    }
    if (m != Motivo::Ninguno) {
        red_.Rechaza(ev.Conexion, m);
        cuerpo["motivo"] = TextoMotivo(m);
        Escribe(LineaJson("rechazo", std::move(cuerpo)));
        return std::nullopt;
    }
    Escribe(LineaJson("orden", std::move(cuerpo)));
    // Checked and logged, but nothing for the loop to carry out: Atiende goes on to the next
    // event.
    if (o.Que == OrdenRemota::Tipo::Responde || o.Que == OrdenRemota::Tipo::Sale) return std::nullopt;
    return OrdenDelJuego(o);
}

}  // namespace parchis::red
