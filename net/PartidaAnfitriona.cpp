#include "net/PartidaAnfitriona.h"

#include <nlohmann/json.hpp>

#include "core/Bucle.h"
#include "core/Comienzo.h"
#include "net/Codigo.h"
#include "net/LineaJson.h"

namespace parchis::red {

PartidaAnfitriona::PartidaAnfitriona(ParGbl& e, Aleatorio& azar, PresupuestoMaestro presupuesto, Anfitrion& red,
                                     std::array<bool, 5> remotos)
    : e_(e),
      red_(red),
      base_(*this),
      emisora_(base_,
               [this](const Mensaje& m) {
                   red_.EnviaATodos(m);
                   AnotaMensaje(m);
               }),
      juego_{e, emisora_, azar, presupuesto},
      acogida_(e, red, emisora_, remotos) {
    acogida_.Anota = [this](const std::string& l) { Escribe(l); };
}

void PartidaAnfitriona::AnotaMensaje(const Mensaje& m) {
    if (const auto* t = std::get_if<Tirada>(&m))
        Escribe(LineaJson("tirada", {{"jugador", t->Jugador}, {"dado", t->Dado}}));
    else if (const auto* j = std::get_if<JugadaHecha>(&m))
        Escribe(LineaJson("jugada", {{"n", j->NumJugada}, {"registro", j->Registro}}));
    else if (const auto* a = std::get_if<Aviso>(&m))
        Escribe(LineaJson("mensaje", {{"titulo", a->Titulo}, {"texto", a->Texto}}));
}

bool PartidaAnfitriona::Juega(const std::atomic<bool>& parar) {
    Escribe(LineaJson("escucha", {{"puerto", red_.Puerto()}, {"codigo", CodigoParaMostrar(red_.Codigo())},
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
        if (!acogida_.HayEventos()) red_.Espera(std::chrono::milliseconds(200));
        std::optional<Orden> o = acogida_.Atiende(Esperando());
        // A seat the computer has just taken goes on from its wait.
        const Espera& w = Esperando();
        if (!o && EsperaOrden(w) && !acogida_.DeInvitado(e_.Turno.JugadorActual))
            o = w.Que == Espera::Tipo::Tirada ? Orden::Tirada() : Orden::Jugada();
        if (o && Conductor::Ordena(*o)) Reanuda();
    }
    acogida_.DevuelveTodos();
    const bool terminada = !EnMarcha();
    if (terminada) {
        Escribe(LineaJson("fin", {{"ganador", e_.Tablero.FichasEnMeta[e_.Turno.JugadorActual] == NumFichas
                                              ? e_.Turno.JugadorActual
                                              : 0}}));
    }
    return terminada;
}

std::optional<Orden> PartidaAnfitriona::OrdenYa(const Espera& w) {
    if (std::optional<Orden> o = acogida_.Atiende(w)) return o;
    // The computer's seats roll at once; a guest's seat waits for its guest.
    if (w.Que == Espera::Tipo::Tirada && !acogida_.DeInvitado(e_.Turno.JugadorActual)) return Orden::Tirada();
    if (w.Que == Espera::Tipo::Jugada && !acogida_.DeInvitado(e_.Turno.JugadorActual)) return Orden::Jugada();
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

}  // namespace parchis::red
