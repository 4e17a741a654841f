/*
 * Runs the program as a guest from start to finish: it finds a host, asks for the game's code,
 * connects and then shows a local copy of the host's game. Ejecuta is the one loop; dialogs answer
 * through callbacks that set the destination or end the run, and each pass first takes the
 * network's events. Messages from the host go into the copy, which the guest loop then plays out
 * on the board, while the player's orders go the other way through AlAnfitrion. The phase decides
 * who handles a pass, so it has to change before any window is closed or opened in answer to an
 * event.
 */
#include "app/ProgramaInvitado.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/BucleInvitado.h"
#include "app/Guardado.h"
#include "core/Traduccion.h"
#include "files/CarpetaTrabajo.h"
#include "net/Codigo.h"
#include "net/Descubrimiento.h"
#include "net/Invitado.h"
#include "net/Replica.h"
#include "net/Textos.h"
#include "platform/Ayuda.h"
#include "platform/SdlSonido.h"
#include "resources/Sonido.h"
#include "ui/Historic.h"
#include "ui/InterfazMesa.h"
#include "ui/ListaPartidas.h"
#include "ui/Mensajes.h"
#include "ui/VentanaCodigo.h"
#include "ui/VentanaMesa.h"

namespace parchis {

namespace {

const char* const TituloInvitado = SinTraducir("Partida de otro ordenador");
const char* const TituloUnirse = SinTraducir("Unirse a una partida");

// The length is measured after NormalizaCodigo, so what counts is the normalised code and not the
// text as typed; a single character outside the alphabet rejects it.
bool CodigoValido(const std::string& escrito) {
    const std::string c = red::NormalizaCodigo(escrito);
    if (c.size() != red::LongitudCodigo) return false;
    for (char s : c)
        if (std::string_view(red::AlfabetoCodigo).find(s) == std::string_view::npos) return false;
    return true;
}

std::string Visible(const red::DestinoAnfitrion& d) {
    const bool v6 = d.Direccion.find(':') != std::string::npos;
    return (v6 ? "[" + d.Direccion + "]" : d.Direccion) + ":" + std::to_string(d.Puerto);
}

// The name the host shows for this guest: the user's.
std::string NombreInvitado() {
    // An empty USER counts as unset, so the name falls back to the translated word; either one is
    // cut to MaximoNombre.
    const char* u = std::getenv("USER");
    std::string n = u && *u ? u : Traduce("Invitado");
    return n.substr(0, red::MaximoNombre);
}

class ComoInvitado {
public:
    ComoInvitado(Pantalla& pantalla, std::function<void()> despierta, std::optional<red::DestinoAnfitrion> destino,
                   std::filesystem::path carpeta);
    FinInvitado Ejecuta();

private:
    // Buscando covers the list, address and code dialogs; Conectando lasts until the host's
    // welcome or a closure; Avisando holds while the closing message is up. Only Jugando lets the
    // guest loop run.
    enum class Fase { Buscando, Conectando, Jugando, Avisando, Fin };

    void Elige();
    void PideDireccion();
    void PideCodigo();
    void Conecta(const std::string& codigo);
    void TomaRed();
    // Only records the result and the phase, closing no window, so a dialog's callback can call
    // it; Ejecuta leaves its loop when it next looks at the phase.
    void Acaba(FinInvitado r) {
        resultado_ = r;
        fase_ = Fase::Fin;
    }
    void MuestraCierre(const std::string& texto);
    void CierraConectando();
    void Comando(Comando c);
    bool AlAnfitrion(const Orden& o);

    // Members are built in this order, whatever the initialiser list says: ctx_ takes escritorio_,
    // copia_.Estado and sonido_, and mesa_, ui_ and bucle_ are built on it in turn, so moving one
    // of these lines can break construction.
    Escritorio escritorio_;
    Sonido sonido_;
    red::Replica copia_;
    Contexto ctx_;
    VentanaMesa mesa_;
    InterfazMesa ui_;
    BucleInvitado bucle_;
    std::function<void()> despierta_;
    std::optional<red::DestinoAnfitrion> destino_;
    const std::filesystem::path carpeta_;
    std::unique_ptr<red::Busqueda> busqueda_;
    // The rows last given to the list window, in the same order; the chosen index is looked up
    // here.
    std::vector<red::PartidaAnunciada> vistas_;
    std::unique_ptr<red::Invitado> red_;
    Fase fase_ = Fase::Buscando;
    FinInvitado resultado_ = FinInvitado::Vuelve;
    bool acogido_ = false;
    bool enviada_ = false;  // an order sent for the copy's present wait
    // Closing text that arrived during play, kept until the guest loop is quiet.
    std::optional<std::string> cierre_;
    Ventana* conectando_ = nullptr;  // the message shown while the host has not answered
};

ComoInvitado::ComoInvitado(Pantalla& pantalla, std::function<void()> despierta,
                               std::optional<red::DestinoAnfitrion> destino, std::filesystem::path carpeta)
    : escritorio_(pantalla),
      sonido_(std::make_unique<SalidaMuda>()),
      copia_(ui_),
      ctx_{escritorio_, copia_.Estado, sonido_},
      mesa_(ctx_),
      // The copy writes no history (Replica's own interface drops it); the
      // window's is given no file either.
      ui_(mesa_, {}),
      bucle_(ctx_, copia_, mesa_),
      despierta_(std::move(despierta)),
      destino_(std::move(destino)),
      carpeta_(std::move(carpeta)) {
    mesa_.AlComando = [this](parchis::Comando c) { Comando(c); };
    mesa_.AbreAyuda = [this](int tema) {
        if (const auto aviso = AvisoDe(AbreAyuda(CarpetaPrograma(), tema)))
            Mensaje(ctx_, aviso->Titulo, aviso->Texto, aviso->Lineas, 1);
    };
    mesa_.AbreHistorico = [this](std::function<void()> alCerrar) {
        AbreHistorico(ctx_, carpeta_ / FicheroHistorico, mesa_.AbreAyuda, std::move(alCerrar));
    };
    // A new wait of the copy accepts an order again; without this the guest could send just one
    // order unless the host refused it.
    bucle_.AlCambiarEspera = [this] { enviada_ = false; };
    // Until the host's game comes, the empty board names the colours in
    // the player's language, as a first start does.
    for (int p = 1; p <= NumJugadores; ++p) copia_.Estado.Config.NombreJugador[p] = Traduce(NombreColor[p]);
}

FinInvitado ComoInvitado::Ejecuta() {
    // The constructor starts with a mute output; the real one is opened only now.
    sonido_.CambiaSalida(AbreSalidaSonido());
    mesa_.AbreMesa();
    escritorio_.Abre(mesa_);
    if (destino_) PideCodigo();
    else Elige();
    while (fase_ != Fase::Fin) {
        if (escritorio_.SalidaPedida()) {
            Acaba(FinInvitado::Termina);
            break;
        }
        TomaRed();
        // The host's last word is shown once the copy has shown what came before it.
        if (cierre_ && fase_ == Fase::Jugando && bucle_.Quieta()) MuestraCierre(*std::exchange(cierre_, std::nullopt));
        if (fase_ == Fase::Fin) break;
        // Paso drives the copy during play; in the other phases only the windows need attention,
        // until an event, a wake-up or the idle wait's end.
        if (fase_ == Fase::Jugando) bucle_.Paso();
        else escritorio_.Atiende(Escritorio::EsperaInactiva);
    }
    if (red_) {
        // The host is told, and the connection closes before the program goes on.
        red_->Sale();
        // At most ten waits of 30 ms, about 300 ms in all, so a silent host cannot hold up the
        // exit. After a closing message red_ is already empty and this is skipped.
        for (int i = 0; i < 10 && red_->Espera(std::chrono::milliseconds(30)); ++i) {
            bool cerrada = false;
            for (const red::EventoInvitado& ev : red_->Toma()) cerrada |= ev.Que == red::EventoInvitado::Tipo::Cerrada;
            if (cerrada) break;
        }
    }
    copia_.Abandona();
    escritorio_.PunteroNormal();
    return resultado_;
}

void ComoInvitado::Elige() {
    std::string error;
    // A failed search is not the end: the same window opens with the error as its text and no
    // rows, and an address can still be typed.
    busqueda_ = red::Busqueda::Empieza(despierta_, error);
    const std::string texto =
        busqueda_ ? std::string(Traduce("Las partidas que se anuncian en la red local. Elija una con un clic o su número, "
                                        "o escriba la dirección del anfitrión."))
                  : error;
    auto filas = [this] {
        vistas_ = busqueda_ ? busqueda_->Partidas() : std::vector<red::PartidaAnunciada>{};
        // Trimmed before the rows are made, so that vistas_ and the rows keep the same length and
        // an index means the same game in both.
        if (vistas_.size() > ListaPartidas::MaximoFilas) vistas_.resize(ListaPartidas::MaximoFilas);
        std::vector<std::string> r;
        for (const red::PartidaAnunciada& p : vistas_) r.push_back(p.Nombre + "   " + Visible({p.Direccion, p.Puerto}));
        return r;
    };
    EligePartida(ctx_, texto, filas, [this](EleccionPartida e) {
        using T = EleccionPartida::Tipo;
        if (e.Que == T::Cancelada) return Acaba(FinInvitado::Vuelve);
        if (e.Que == T::Direccion) return PideDireccion();
        const red::PartidaAnunciada& p = vistas_.at(static_cast<std::size_t>(e.Indice));
        destino_ = red::DestinoAnfitrion{p.Direccion, p.Puerto};
        busqueda_.reset();
        PideCodigo();
    });
}

void ComoInvitado::PideDireccion() {
    busqueda_.reset();
    PreguntaTexto p;
    p.Titulo = Traduce(TituloUnirse);
    p.Texto = Traduce("La dirección del anfitrión (y :PUERTO si no es 24680):");
    p.Maximo = 60;
    p.AnchoCampo = 300;
    // PideCodigo dereferences destino_, so text that LeeDestino cannot read must not get past this
    // dialog.
    p.Admite = [](const std::string& t) { return red::LeeDestino(t).has_value(); };
    PideTexto(ctx_, std::move(p), [this](std::optional<std::string> t) {
        if (!t) return Acaba(FinInvitado::Vuelve);
        destino_ = red::LeeDestino(*t);
        PideCodigo();
    });
}

void ComoInvitado::PideCodigo() {
    PreguntaTexto p;
    p.Titulo = Traduce(TituloUnirse);
    p.Texto = Formato(Traduce("El código de la partida de %s, que muestra el anfitrión:"), Visible(*destino_).c_str());
    p.Maximo = static_cast<int>(red::LongitudCodigo) + 1;
    p.Admite = CodigoValido;
    PideTexto(ctx_, std::move(p), [this](std::optional<std::string> t) {
        if (!t) return Acaba(FinInvitado::Vuelve);
        Conecta(red::NormalizaCodigo(*t));
    });
}

void ComoInvitado::Conecta(const std::string& codigo) {
    red::OpcionesInvitado o;
    o.Direccion = destino_->Direccion;
    o.Puerto = destino_->Puerto;
    o.Presentacion = red::Saludo{red::VersionProtocolo, codigo, NombreInvitado(), "", ""};
    // Set before the message opens, because its button gives up only in this phase.
    fase_ = Fase::Conectando;
    red_ = std::make_unique<red::Invitado>(o, despierta_);
    // Until the host answers; its button gives up waiting for it.
    Mensaje(ctx_, Traduce(TituloUnirse), Formato(Traduce("Conectando con %s…"), Visible(*destino_).c_str()), 1, 1,
            [this](bool) {
                conectando_ = nullptr;
                if (fase_ == Fase::Conectando) Acaba(FinInvitado::Vuelve);
            });
    // Mensaje hands back no window here, so the message is taken from the top of the desktop; if
    // the board is on top there is nothing to close later.
    conectando_ = escritorio_.Cima() != &mesa_ ? escritorio_.Cima() : nullptr;
}

void ComoInvitado::CierraConectando() {
    // The pointer is cleared first, and both callers have already left Conectando, so if closing
    // the message runs its callback, that does not end the program's stay as a guest.
    if (Ventana* v = std::exchange(conectando_, nullptr); v && escritorio_.EstaAbierta(*v)) escritorio_.Cierra(*v);
}

void ComoInvitado::TomaRed() {
    if (!red_) return;
    for (red::EventoInvitado& ev : red_->Toma()) {
        switch (ev.Que) {
            case red::EventoInvitado::Tipo::Acogido: {
                const auto& b = std::get<red::Bienvenida>(ev.M);
                unsigned asientos = 0;
                // One bit per seat number: seats 2 and 4 give 4 + 16 = 20.
                for (int a : b.Asientos) asientos |= 1u << a;
                ctx_.AsientosInvitado = asientos;
                ctx_.AlAnfitrion = [this](const Orden& o) { return AlAnfitrion(o); };
                acogido_ = true;
                fase_ = Fase::Jugando;
                CierraConectando();
                escritorio_.PunteroNormal();
                break;
            }
            case red::EventoInvitado::Tipo::Mensaje:
                // A refused order changes nothing: the wait may be ordered again.
                if (std::holds_alternative<red::Rechazo>(ev.M)) {
                    enviada_ = false;
                    break;
                }
                copia_.Recibe(ev.M);
                bucle_.TrasRecibir();
                break;
            case red::EventoInvitado::Tipo::Cerrada: {
                // A closure without a reason is told as a lost connection. The detailed text about
                // failing to connect is used only if the host never welcomed this guest.
                const red::Motivo por = ev.Por == red::Motivo::Ninguno ? red::Motivo::SinConexion : ev.Por;
                std::string texto = !acogido_ && por == red::Motivo::SinConexion && !ev.Detalle.empty()
                                        ? red::TextoNoConecta(Visible(*destino_), ev.Detalle)
                                        : red::TextoMotivo(por);
                // During play the text waits for Ejecuta, so that moves already received are still
                // shown; in other phases there is nothing to wait for.
                if (fase_ == Fase::Jugando) cierre_ = std::move(texto);
                else MuestraCierre(texto);
                break;
            }
        }
    }
}

void ComoInvitado::MuestraCierre(const std::string& texto) {
    // Also on the terminal it was started from, where a window may not be watched.
    std::fprintf(stderr, "parchis: %s\n", texto.c_str());
    fase_ = Fase::Avisando;
    CierraConectando();
    // With red_ empty, TomaRed returns at once and AlAnfitrion refuses orders, so nothing more
    // reaches the copy while the message is read.
    red_.reset();
    copia_.Abandona();
    ctx_.AlAnfitrion = {};
    escritorio_.PunteroNormal();
    mesa_.EstadoCursor = EstadoPuntero::Normal;
    Mensaje(ctx_, Traduce(TituloInvitado), texto, LineasMensaje(texto), 1, [this](bool) { Acaba(FinInvitado::Vuelve); });
}

bool ComoInvitado::AlAnfitrion(const Orden& o) {
    // The tutor's hand is only shown: the copy points at its move here.
    if (o.Que == Orden::Tipo::Tutor) return copia_.Ordena(o);
    // One order per wait: a second click is refused until the wait changes or the host rejects the
    // first order.
    if (enviada_ || !red_) return false;
    // Named by the record of the copy's wait: the host drops it if its game has left that wait.
    const std::optional<red::OrdenRemota> m =
        red::OrdenParaElAnfitrion(o, copia_.Estado.Turno.JugadorActual, copia_.Estado.Turno.NumJugada);
    // An order with no form for the host is refused without setting enviada_, so the wait stays
    // open for another.
    if (!m) return false;
    red_->Envia(*m);
    enviada_ = true;
    return true;
}

void ComoInvitado::Comando(parchis::Comando c) {
    const int i = NumeroDe(c);
    // Captures the button's number by value, since the history window and the messages may call it
    // after Comando has returned.
    auto suelta = [this, i] { mesa_.MuestraPulsado(i, false); };
    switch (c) {
        case Comando::Ayuda:
            mesa_.MuestraPulsado(i, true);
            mesa_.AbreAyuda(0);
            suelta();
            break;
        case Comando::NuevaPartida:
        case Comando::Personal:
            // The host's to do: the refusal says so.
            mesa_.MuestraPulsado(i, true);
            if (!mesa_.Permite(c, suelta)) return;
            suelta();
            break;
        case Comando::Historico:
            mesa_.MuestraPulsado(i, true);
            mesa_.AbreHistorico(suelta);
            break;
        case Comando::Tutor:
            // The button goes down only once the order is accepted; a refusal leaves it as it was.
            if (!mesa_.Permite(c) || !ctx_.Ordena(Orden::DelTutor())) return;
            mesa_.MuestraPulsado(i, true);
            break;
        case Comando::Salir:
            if (!mesa_.Permite(c)) return;
            mesa_.MuestraPulsado(i, true);
            // The question is asked only with a game in course; otherwise leaving ends the program
            // at once.
            if (fase_ != Fase::Jugando || !copia_.Estado.Turno.PartidaEnCurso) return Acaba(FinInvitado::Termina);
            Mensaje(ctx_, Traduce("Salir del programa"), Traduce("¿Desea abandonar la partida que está jugando?"), 1, 2,
                    [this, suelta](bool si) {
                        if (si) return Acaba(FinInvitado::Termina);
                        suelta();
                    });
            break;
    }
}

}  // namespace

FinInvitado ProgramaInvitado(Pantalla& pantalla, std::function<void()> despierta,
                             std::optional<red::DestinoAnfitrion> destino, const std::filesystem::path& carpeta) {
    ComoInvitado s(pantalla, std::move(despierta), std::move(destino), carpeta);
    return s.Ejecuta();
}

}  // namespace parchis
