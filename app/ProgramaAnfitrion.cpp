#include "app/ProgramaAnfitrion.h"

#include <array>
#include <cstdlib>
#include <cstdio>
#include <unistd.h>

#include "app/Guardado.h"
#include "core/Acciones.h"
#include "core/Traduccion.h"
#include "net/Codigo.h"
#include "net/Textos.h"
#include "ui/Mensajes.h"
#include "platform/Utf8.h"

namespace parchis {

namespace {

// A guest names itself; the status line has room for a short name.
constexpr std::size_t LargoNombreInvitado = 12;

std::string NombreDeInvitado(const std::string& nombre) {
    std::string r;
    std::size_t n = 0;
    for (std::size_t i = 0; i < nombre.size(); ++i) {
        const auto c = static_cast<unsigned char>(nombre[i]);
        if ((c & 0xC0) != 0x80 && ++n > LargoNombreInvitado) break;
        r += static_cast<char>(c < 0x20 || c == 0x7F ? '?' : c);
    }
    return r.empty() ? std::string(Traduce("Un invitado")) : r;
}

// A news line stays for about a round of turns.
constexpr int JugadasNoticia = 4;

}  // namespace

ProgramaAnfitrion::ProgramaAnfitrion(PeticionAnfitrion peticion, Contexto& ctx, VentanaMesa& mesa, Interfaz& ui)
    : peticion_(std::move(peticion)),
      ctx_(ctx),
      mesa_(mesa),
      emisora_(ui, [this](const red::Mensaje& m) {
          if (red_) red_->EnviaATodos(m);
      }),
      adelantada_(emisora_) {
    red::OpcionesAnfitrion o;
    o.Puerto = peticion_.Puerto;
    o.Direccion = peticion_.Direccion;
    red_ = red::Anfitrion::Abre(o, peticion_.Despierta, error_);
    if (!red_) {
        std::fprintf(stderr, "parchis: %s\n", error_.c_str());
        return;
    }
    std::printf(Traduce("parchis: partida alojada en el puerto %u con el código %s\n"), static_cast<unsigned>(red_->Puerto()),
                red::CodigoParaMostrar(red_->Codigo()).c_str());
    std::fflush(stdout);
    if (peticion_.Anuncia) {
        char maquina[256] = "";
        ::gethostname(maquina, sizeof maquina - 1);
        std::string error;
        anuncio_ = red::Anuncio::Publica(std::string("Parchís en ") + maquina, red_->Puerto(), red_->IdPartida(), error);
        // Without Avahi the address still works: said once, and the game goes on.
        if (!anuncio_) std::fprintf(stderr, "parchis: %s\n", error.c_str());
    }
    if (peticion_.PonGancho) peticion_.PonGancho([this] { return TrasDespertar(); });
}

ProgramaAnfitrion::~ProgramaAnfitrion() { Termina(); }

void ProgramaAnfitrion::Termina() {
    if (terminado_) return;
    terminado_ = true;
    if (peticion_.PonGancho) peticion_.PonGancho(nullptr);
    anuncio_.reset();
    if (red_) red_->Termina();
}

void ProgramaAnfitrion::Engancha(BuclePrograma& bucle) {
    bucle.AntesDeEsperar = [this](const Espera& w) { MuestraEstado(w); };
    bucle.NoRetiene = [this](const Ventana* v) { return avisos_.count(v) != 0; };
    bucle.OrdenDeFuera = [this](const Espera& w) { return Mira(w); };
    bucle.AlContestar = [this](const MensajePedido& m, Respuesta r) {
        // The game's own messages, as its copies come to them.
        if (!red_ || !emisora_.Emite) return;
        red_->EnviaATodos(red::Aviso{m.Titulo, m.Texto, m.Lineas, m.Botones});
        red_->EnviaATodos(red::AvisoContestado{r});
    };
}

void ProgramaAnfitrion::Acoge() {
    if (!red_ || acogida_) return;
    // The last free «Manual» seat first: the first ones stay with whoever
    // plays at this screen while others are free.
    acogida_ = std::make_unique<red::Acogida>(ctx_.Estado, *red_, emisora_, std::array<bool, 5>{},
                                              std::vector<int>{4, 3, 2, 1});
    acogida_->AlCambiar = [this](const red::Novedad& n) { Cuenta(n); };
    acogida_->SustituyeSinPartida = false;
    OfreceAsientos();
}

void ProgramaAnfitrion::OfreceAsientos() {
    // The settings may change between games: the seats offered are the
    // active «Manual» ones, at most as many as guests may come, and those
    // the computer plays for a gone guest.
    std::array<bool, 5> remotos{};
    int n = 0;
    const Ajustes& a = ctx_.Estado.Config;
    for (int p = NumJugadores; p >= 1; --p) {
        const auto i = static_cast<std::size_t>(p);
        if (acogida_->Tomado(p) || (a.TipoJugador[i] == Persona && a.EstadoJugador[i] == Activo && n < red::MaximoInvitados)) {
            remotos[i] = true;
            ++n;
        }
    }
    acogida_->Ofrece(remotos);
}

ProgramaAnfitrion::Aviso ProgramaAnfitrion::AvisoInicial() const {
    if (!red_) return {Traduce("Partida entre ordenadores"), Formato(Traduce("No se puede alojar la partida: %s"), error_.c_str())};
    return {Traduce("Partida entre ordenadores"),
            Formato(Traduce("Otros ordenadores pueden unirse a esta partida con el código %s, en el puerto %u de este "
                            "ordenador. Cada invitado juega uno de los jugadores «Manual» libres, empezando por el "
                            "último. El tráfico no va cifrado."),
                    red::CodigoParaMostrar(red_->Codigo()).c_str(), static_cast<unsigned>(red_->Puerto()))};
}

void ProgramaAnfitrion::ContinuaAplazada() {
    emisora_.Emite = true;
    emisora_.PartidaNueva = true;
}

void ProgramaAnfitrion::ConAjustesGuardados(const std::function<void()>& f) {
    if (acogida_) acogida_->ConAjustesGuardados(f);
    else f();
}

std::optional<Orden> ProgramaAnfitrion::Mira(const Espera& w) {
    if (!acogida_ || terminado_) return std::nullopt;
    OfreceAsientos();
    // A window opened by a button holds the game: the orders wait for it
    // to close. An automatic roll takes none.
    const bool encima = Encima();
    const bool soloLlegadas = encima || !EsperaOrden(w) || (w.Que == Espera::Tipo::Tirada && w.Unidades == 0);
    std::optional<Orden> o = acogida_->Atiende(w, encima, soloLlegadas);
    ctx_.AsientosRemotos = Remotos();
    return o;
}

bool ProgramaAnfitrion::Encima() const {
    const Ventana* cima = ctx_.Pantalla.Cima();
    return cima != &mesa_ && avisos_.count(cima) == 0;
}

unsigned ProgramaAnfitrion::Remotos() const {
    // A seat its guest holds and a person plays: one the settings made the
    // computer's since is played here.
    unsigned r = acogida_->AsientosOcupados();
    for (int p = 1; p <= NumJugadores; ++p)
        if (ctx_.Estado.Config.TipoJugador[static_cast<std::size_t>(p)] != Persona) r &= ~(1u << p);
    return r;
}

bool ProgramaAnfitrion::TrasDespertar() {
    if (!acogida_ || terminado_) return false;
    acogida_->Recoge();
    if (!acogida_->HayEventos()) return false;
    Conductor* c = ctx_.Partida;
    const Espera nada{};
    const Espera& w = c && c->EnMarcha() ? c->Esperando() : nada;
    const bool libre = c && c->EnMarcha() && !c->TieneOrden() && !ctx_.Pantalla.SalidaPedida();
    if (const std::optional<Orden> o = Mira(libre ? w : nada)) c->Ordena(*o);
    MuestraEstado(w);
    return true;
}

void ProgramaAnfitrion::Cuenta(const red::Novedad& n) {
    const Ajustes& a = ctx_.Estado.Config;
    std::string asientos;
    for (int p : n.Asientos) asientos += (asientos.empty() ? "" : ", ") + NombreEnEstado(a, p);
    const std::string quien = NombreDeInvitado(n.Nombre);
    using T = red::Novedad::Tipo;
    noticia_ = n.Que == T::Llega   ? Formato(Traduce("%s se ha unido y juega con %s."), quien.c_str(), asientos.c_str())
               : n.Que == T::Vuelve ? Formato(Traduce("%s ha vuelto y juega con %s."), quien.c_str(), asientos.c_str())
               : n.Sustituido ? Formato(Traduce("%s se ha ido: el ordenador juega con %s."), quien.c_str(),
                                        asientos.c_str())
                              : Formato(Traduce("%s se ha ido."), quien.c_str());
    jugadaNoticia_ = ctx_.Estado.Turno.NumJugada;
    std::printf("parchis: %s\n", noticia_.c_str());
    std::fflush(stdout);
    // Where the screen leaves the status line no room (up to 1024 x 768),
    // the news comes in the program's own message.
    // The game goes on under it: a guest that comes and goes holds nobody.
    if (!mesa_.Estado().Caja().Visible) {
        auto clave = std::make_shared<const Ventana*>(nullptr);
        const Ventana* antes = ctx_.Pantalla.Cima();
        Mensaje(ctx_, Traduce("Partida entre ordenadores"), noticia_, LineasMensaje(noticia_), 1,
                [this, clave](bool) { avisos_.erase(*clave); });
        // None opens once the program is ending.
        if (ctx_.Pantalla.Cima() != antes) avisos_.insert(*clave = ctx_.Pantalla.Cima());
    }
}

void ProgramaAnfitrion::MuestraEstado(const Espera& w) {
    const ParGbl& e = ctx_.Estado;
    if (const auto t = LineaEstado(e, w, mesa_.PiensaMaestro)) base_ = *t;
    if (acogida_) ctx_.AsientosRemotos = Remotos();
    LineasEstado l = base_;
    const int j = e.Turno.JugadorActual;
    // A guest's turn is played at its own screen (the recorder, here).
    if (e.Turno.PartidaEnCurso && EsperaOrden(w) && !e.Grabadora.GrabadoraEncendida && j >= 1 && j <= NumJugadores &&
        (ctx_.AsientosRemotos >> j & 1u))
        l[0] = Formato(Traduce("Juega %s desde otro ordenador."), NombreEnEstado(e.Config, j).c_str());
    if (!noticia_.empty() && std::abs(e.Turno.NumJugada - jugadaNoticia_) > JugadasNoticia) noticia_.clear();
    // Who came or left goes before what happened on the board; the code
    // where nothing else is to be said.
    if (!noticia_.empty()) l[1] = noticia_;
    else if (l[1].empty() && red_)
        l[1] = Formato(Traduce("Código de la partida: %s"), red::CodigoParaMostrar(red_->Codigo()).c_str());
    if (l != mostrado_) {
        mostrado_ = l;
        mesa_.MuestraLineas(l);
    }
    // Orders kept while a window stood over the board or the recorder was
    // on: looked at again once the wait may take them.
    if (acogida_ && acogida_->HayEventos() && EsperaOrden(w) && !Encima() && !e.Grabadora.GrabadoraEncendida &&
        ctx_.Partida &&
        !ctx_.Partida->TieneOrden() && peticion_.Despierta)
        peticion_.Despierta();
}

}  // namespace parchis
