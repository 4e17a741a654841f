#include "net/PartidaAnfitriona.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Bucle.h"
#include "core/Comienzo.h"
#include "net/Codigo.h"
#include "net/Comprobacion.h"
#include "net/Textos.h"

namespace parchis::red {

namespace {

using Json = nlohmann::json;

std::string Linea(const char* que, Json cuerpo) {
    Json j;
    j[que] = std::move(cuerpo);
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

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

PartidaAnfitriona::PartidaAnfitriona(ParGbl& e, Aleatorio& azar, PresupuestoMaestro presupuesto, Anfitrion& red,
                                     std::array<bool, 5> remotos)
    : e_(e),
      red_(red),
      remotos_(remotos),
      base_(*this),
      emisora_(base_,
               [this](const Mensaje& m) {
                   red_.EnviaATodos(m);
                   AnotaMensaje(m);
               }),
      juego_{e, emisora_, azar, presupuesto} {}

std::map<int, std::vector<int>> PartidaAnfitriona::Asientos() const {
    std::map<int, std::vector<int>> r;
    for (const auto& [c, h] : huespedes_) r[c] = h.Asientos;
    return r;
}

void PartidaAnfitriona::AnotaMensaje(const Mensaje& m) {
    if (const auto* t = std::get_if<Tirada>(&m))
        Escribe(Linea("tirada", {{"jugador", t->Jugador}, {"dado", t->Dado}}));
    else if (const auto* j = std::get_if<JugadaHecha>(&m))
        Escribe(Linea("jugada", {{"n", j->NumJugada}, {"registro", j->Registro}}));
    else if (const auto* a = std::get_if<Aviso>(&m))
        Escribe(Linea("mensaje", {{"titulo", a->Titulo}, {"texto", a->Texto}}));
}

bool PartidaAnfitriona::Juega(const std::atomic<bool>& parar) {
    Escribe(Linea("escucha", {{"puerto", red_.Puerto()}, {"codigo", CodigoParaMostrar(red_.Codigo())},
                              {"partida", red_.IdPartida()}}));
    if (e_.Turno.PartidaEnCurso) {
        // A postponed game: its turn loop from the start, the guests get it whole.
        emisora_.Emite = true;
        emisora_.PartidaNueva = true;
        Arranca(BuclePartida(juego_));
    } else {
        PreparaPartida(juego_);
        Arranca(EmpiezaPartida(juego_));
    }
    while (EnMarcha() && !parar) {
        // Events kept from the last look come first; otherwise it sleeps
        // until the network has some (or a signal is to be seen).
        if (eventos_.empty()) red_.Espera(std::chrono::milliseconds(200));
        std::optional<Orden> o = Atiende(Esperando());
        // A seat the computer has just taken goes on from its wait.
        const Espera& w = Esperando();
        if (!o && EsperaOrden(w) && !DeInvitado(e_.Turno.JugadorActual))
            o = w.Que == Espera::Tipo::Tirada ? Orden::Tirada() : Orden::Jugada();
        if (o && Conductor::Ordena(*o)) Reanuda();
    }
    for (int p = 1; p <= NumJugadores; ++p)
        if (tomados_[static_cast<std::size_t>(p)]) DevuelveAsiento(p);
    const bool terminada = !EnMarcha();
    if (terminada) {
        Escribe(Linea("fin", {{"ganador", e_.Tablero.FichasEnMeta[e_.Turno.JugadorActual] == NumFichas
                                              ? e_.Turno.JugadorActual
                                              : 0}}));
    }
    return terminada;
}

std::optional<Orden> PartidaAnfitriona::OrdenYa(const Espera& w) {
    if (std::optional<Orden> o = Atiende(w)) return o;
    // The computer's seats roll at once; a guest's seat waits for its guest.
    if (w.Que == Espera::Tipo::Tirada && !DeInvitado(e_.Turno.JugadorActual)) return Orden::Tirada();
    if (w.Que == Espera::Tipo::Jugada && !DeInvitado(e_.Turno.JugadorActual)) return Orden::Jugada();
    return std::nullopt;
}

bool PartidaAnfitriona::ContestaYa(const Espera& w, Respuesta& r) {
    if (w.Que != Espera::Tipo::Mensaje || !w.Mensaje) return true;
    // Nobody sits at a headless host: a notice is acknowledged, and the
    // history's question at the end keeps the game in the history.
    const MensajePedido& p = *w.Mensaje;
    r = p.Botones == 2 ? Respuesta::Si : Respuesta::Aceptar;
    if (emisora_.Emite) {
        const Aviso a{p.Titulo, p.Texto, p.Lineas, p.Botones};
        red_.EnviaATodos(a);
        red_.EnviaATodos(AvisoContestado{r});
        AnotaMensaje(a);
    }
    return true;
}

void PartidaAnfitriona::EnviaPartida(const Espera& w) {
    if (!emisora_.Emite) return;
    const bool todos = emisora_.PartidaNueva;
    if (!todos && sinPartida_.empty()) return;
    const std::vector<Mensaje> envio = PartidaParaUnirse(e_, w, emisora_.UltimasCaras());
    if (envio.empty()) return;
    for (const Mensaje& m : envio) {
        if (todos) red_.EnviaATodos(m);
        else
            for (int c : sinPartida_) red_.Envia(c, m);
    }
    Escribe(Linea("partida", {{"jugadas", e_.Turno.NumJugada - 1}, {"invitados", todos ? -1 : static_cast<int>(sinPartida_.size())}}));
    emisora_.PartidaNueva = false;
    sinPartida_.clear();
}

std::optional<Orden> PartidaAnfitriona::Atiende(const Espera& w) {
    for (EventoAnfitrion& ev : red_.Toma()) eventos_.push_back(std::move(ev));
    std::optional<Orden> r;
    while (!eventos_.empty() && !r) {
        const EventoAnfitrion ev = std::move(eventos_.front());
        eventos_.pop_front();
        switch (ev.Que) {
            case EventoAnfitrion::Tipo::Llega: Llega(ev, w); break;
            case EventoAnfitrion::Tipo::SeVa: SeVa(ev); break;
            case EventoAnfitrion::Tipo::Orden: r = OrdenDe(ev, w); break;
        }
    }
    EnviaPartida(w);
    return r;
}

void PartidaAnfitriona::Llega(const EventoAnfitrion& ev, const Espera& w) {
    (void)w;
    std::vector<int> libres;
    for (int p = 1; p <= NumJugadores; ++p) {
        if (!remotos_[static_cast<std::size_t>(p)]) continue;
        const bool ocupado = std::any_of(huespedes_.begin(), huespedes_.end(), [p](const auto& h) {
            return std::find(h.second.Asientos.begin(), h.second.Asientos.end(), p) != h.second.Asientos.end();
        });
        if (!ocupado) libres.push_back(p);
    }
    std::vector<int> asientos;
    std::string testigo;
    const Saludo& s = ev.Presentacion;
    if (!s.Testigo.empty()) {
        // A rejoin: its seats again, if nobody took them meanwhile.
        const auto t = testigos_.find(s.Testigo);
        if (t == testigos_.end() || s.Partida != red_.IdPartida()) {
            red_.Despide(ev.Conexion, Motivo::TestigoDesconocido);
            Escribe(Linea("rechazo", {{"conexion", ev.Conexion}, {"motivo", TextoMotivo(Motivo::TestigoDesconocido)}}));
            return;
        }
        for (int p : t->second)
            if (std::find(libres.begin(), libres.end(), p) != libres.end()) asientos.push_back(p);
        testigo = s.Testigo;
    } else if (!libres.empty()) {
        asientos.push_back(libres.front());
        testigo = GeneraTestigo();
    }
    if (asientos.empty()) {
        red_.Despide(ev.Conexion, Motivo::PartidaLlena);
        Escribe(Linea("rechazo", {{"conexion", ev.Conexion}, {"motivo", TextoMotivo(Motivo::PartidaLlena)}}));
        return;
    }
    // One token per seat: a seat given to another guest is no longer the
    // old token's, which keeps the tokens as few as the seats.
    for (auto t = testigos_.begin(); t != testigos_.end();) {
        const bool suyo = t->first != testigo && std::any_of(t->second.begin(), t->second.end(), [&](int p) {
            return std::find(asientos.begin(), asientos.end(), p) != asientos.end();
        });
        t = suyo ? testigos_.erase(t) : std::next(t);
    }
    testigos_[testigo] = asientos;
    for (int p : asientos)
        if (tomados_[static_cast<std::size_t>(p)]) DevuelveAsiento(p);
    huespedes_[ev.Conexion] = Huesped{asientos, s.Nombre, testigo};
    red_.Acoge(ev.Conexion, Bienvenida{VersionProtocolo, red_.IdPartida(), testigo, asientos});
    sinPartida_.push_back(ev.Conexion);
    Escribe(Linea("llega", {{"conexion", ev.Conexion}, {"direccion", ev.Direccion}, {"nombre", s.Nombre},
                            {"asientos", asientos}, {"vuelve", !s.Testigo.empty()}}));
}

void PartidaAnfitriona::TomaAsiento(int p) {
    const auto i = static_cast<std::size_t>(p);
    tomados_[i] = true;
    nivelOriginal_[i] = e_.Config.NivelJugador[i];
    e_.Config.TipoJugador[i] = Computadora;
    e_.Config.NivelJugador[i] = NivelSustituto;
    Escribe(Linea("sustituye", {{"jugador", p}, {"nivel", NivelSustituto}}));
}

void PartidaAnfitriona::DevuelveAsiento(int p) {
    const auto i = static_cast<std::size_t>(p);
    tomados_[i] = false;
    e_.Config.TipoJugador[i] = Persona;
    e_.Config.NivelJugador[i] = nivelOriginal_[i];
    Escribe(Linea("devuelve", {{"jugador", p}}));
}

void PartidaAnfitriona::SeVa(const EventoAnfitrion& ev) {
    if (const auto h = huespedes_.find(ev.Conexion); h != huespedes_.end())
        for (int p : h->second.Asientos)
            if (DeInvitado(p)) TomaAsiento(p);
    huespedes_.erase(ev.Conexion);
    sinPartida_.erase(std::remove(sinPartida_.begin(), sinPartida_.end(), ev.Conexion), sinPartida_.end());
    Escribe(Linea("sale", {{"conexion", ev.Conexion}, {"motivo", TextoMotivo(ev.Por)}}));
}

std::optional<Orden> PartidaAnfitriona::OrdenDe(const EventoAnfitrion& ev, const Espera& w) {
    const auto h = huespedes_.find(ev.Conexion);
    if (h == huespedes_.end()) return std::nullopt;
    const OrdenRemota& o = ev.Orden;
    Motivo m = CompruebaOrden(Situacion{e_, w}, h->second.Asientos, o);
    // A copy that has not got the game yet has not seen this wait.
    if (m == Motivo::Ninguno &&
        std::find(sinPartida_.begin(), sinPartida_.end(), ev.Conexion) != sinPartida_.end())
        m = Motivo::FueraDeTurno;
    Json cuerpo{{"conexion", ev.Conexion}, {"que", NombreOrden(o.Que)}, {"jugador", o.Jugador}};
    if (o.Que == OrdenRemota::Tipo::Juega || o.Que == OrdenRemota::Tipo::Desplaza) cuerpo["ficha"] = o.Ficha;
    if (m != Motivo::Ninguno) {
        red_.Rechaza(ev.Conexion, m);
        cuerpo["motivo"] = TextoMotivo(m);
        Escribe(Linea("rechazo", std::move(cuerpo)));
        return std::nullopt;
    }
    Escribe(Linea("orden", std::move(cuerpo)));
    if (o.Que == OrdenRemota::Tipo::Responde || o.Que == OrdenRemota::Tipo::Sale) return std::nullopt;
    return OrdenDelJuego(o);
}

}  // namespace parchis::red
