#include "app/Programa.h"

#include "app/BuclePrograma.h"
#include "app/Guardado.h"
#include "app/Mandos.h"
#include "app/ProgramaAnfitrion.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "app/Partidas.h"
#include "core/Acciones.h"
#include "core/Aleatorio.h"
#include "core/Bucle.h"
#include "core/Grabadora.h"
#include "files/CargaConfiguracion.h"
#include "files/CarpetaTrabajo.h"
#include "files/Configuracion.h"
#include "files/Historico.h"
#include "platform/Ayuda.h"
#include "platform/SalidaSonido.h"
#include "platform/SdlPantallaPerdida.h"
#include "platform/SdlSonido.h"
#include "ui/Careta.h"
#include "ui/EsperaVentana.h"
#include "ui/Historic.h"
#include "ui/InterfazMesa.h"
#include "ui/Mensajes.h"
#include "ui/Personal.h"
#include "ui/VentanaMesa.h"

namespace parchis {

namespace {

uint64_t SemillaDelReloj() {
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The program: it owns the windows and the game, dispatches what the main
// window's buttons ask for, and runs the one loop.
class Aplicacion {
public:
    Aplicacion(Pantalla& pantalla, const EleccionCarpeta& eleccion, const PeticionAnfitrion* anfitrion);
    int Ejecuta();

private:
    void UltimoMensaje(const std::string& texto);
    Tarea<> Arranque();
    Tarea<> NuevaPartida();
    void PreparaVentanas();

    Escritorio escritorio_;
    ParGbl estado_;
    Sonido sonido_;
    Contexto ctx_;
    const EleccionCarpeta eleccion_;
    std::filesystem::path carpeta_, ini_;
    Aleatorio azar_;
    VentanaMesa mesa_;
    Mandos mandos_;
    InterfazMesa ui_;
    std::unique_ptr<ProgramaAnfitrion> anfitrion_;  // hosting guests of other computers
    Juego juego_;
    BuclePrograma bucle_;
    // The copy of the settings written when the state cannot be: taken
    // where the game's position and records agree, and while nothing is
    // played.
    CopiaConfiguracion copia_;
    bool leida_ = false;  // the settings file was read
    // A postponed game was read and the turn loop has not taken it up yet:
    // the state holds it as read, and only the copy taken then is whole.
    bool aplazadaSinColocar_ = false;
};

Aplicacion::Aplicacion(Pantalla& pantalla, const EleccionCarpeta& eleccion, const PeticionAnfitrion* anfitrion)
    : escritorio_(pantalla),
      sonido_(std::make_unique<SalidaMuda>()),
      ctx_{escritorio_, estado_, sonido_},
      eleccion_(eleccion),
      carpeta_(eleccion_.Carpeta),
      ini_(carpeta_ / FicheroConfiguracion),
      azar_(SemillaDelReloj()),
      mesa_(ctx_),
      mandos_(ctx_, mesa_),
      ui_(mesa_, carpeta_ / FicheroHistorico),
      anfitrion_(anfitrion ? std::make_unique<ProgramaAnfitrion>(*anfitrion, ctx_, mesa_, ui_) : nullptr),
      juego_{estado_, anfitrion_ ? anfitrion_->Ui() : static_cast<Interfaz&>(ui_), azar_},
      bucle_(ctx_, juego_),
      copia_(estado_, eleccion_) {
    bucle_.Base = &mesa_;
    bucle_.EnPuntoSeguro = [this] {
        if (leida_ && !aplazadaSinColocar_) copia_.Toma();
    };
    bucle_.AntesDeEsperar = [this](const Espera& w) { mesa_.MuestraEstado(w); };
    bucle_.AlLlegarATirada = [this] {
        mesa_.CierraMano();
        mesa_.MueveSobreTablero(mesa_.UltimoPunteroX, 1);
    };
    // A finished game leaves the stored settings at once: once its record
    // is in the history, no crash or kill may offer it again.
    ui_.AlTerminarPartida = [this] { copia_.Guarda(); };
    mesa_.AlComando = [this](Comando c) { mandos_.Ejecuta(c); };
    mesa_.AbrePersonal = [this](std::function<void()> alCerrar) { AbrePersonal(ctx_, mesa_, std::move(alCerrar)); };
    mesa_.AbreHistorico = [this](std::function<void()> alCerrar) {
        AbreHistorico(ctx_, carpeta_ / FicheroHistorico, mesa_.AbreAyuda, std::move(alCerrar));
    };
    // Help not shown: the program's own one-button message says why.
    mesa_.AbreAyuda = [this](int tema) {
        if (const auto aviso = AvisoDe(AbreAyuda(CarpetaPrograma(), tema)))
            Mensaje(ctx_, aviso->Titulo, aviso->Texto, aviso->Lineas, 1);
    };
    bucle_.Siguiente = [this]() -> std::optional<Tarea<>> {
        if (!mandos_.TomaNuevaPartida()) return std::nullopt;
        return NuevaPartida();
    };
    if (anfitrion_) {
        anfitrion_->Engancha(bucle_);
        // What is stored keeps a gone guest's seat as the settings have it.
        bucle_.EnPuntoSeguro = [this] {
            if (leida_ && !aplazadaSinColocar_) anfitrion_->ConAjustesGuardados([this] { copia_.Toma(); });
        };
        ui_.AlTerminarPartida = [this] { anfitrion_->ConAjustesGuardados([this] { copia_.Guarda(); }); };
        // The display lost: the game kept, then the guests told.
        AlPerderPantalla([this] {
            copia_.Guarda();
            anfitrion_->Termina();
        });
    }
}

int Aplicacion::Ejecuta() {
    bucle_.Arranca(Arranque());
    // Every way of ending writes the settings once, while the position is
    // whole; nothing before they were read.
    std::optional<std::string> fallo;
    bucle_.Ejecuta([this, &fallo] {
        if (!leida_) return;
        const auto graba = [&] {
            fallo = aplazadaSinColocar_ ? copia_.GuardaAlSalir() : GuardaConfiguracion(estado_, eleccion_);
        };
        if (anfitrion_) anfitrion_->ConAjustesGuardados(graba);
        else graba();
    });
    // The game kept, the guests are told the host has ended.
    if (anfitrion_) anfitrion_->Termina();
    if (fallo) UltimoMensaje(*fallo);
    return 0;
}

void Aplicacion::UltimoMensaje(const std::string& texto) {
    // The program's desktop is ending and its dialogs close at once; a
    // desktop of its own over the same screen, with the board under it,
    // shows this one last message and waits for the player.
    Escritorio ultimo(escritorio_.Salida(), ctx_.Tiempo);
    ultimo.Abre(mesa_);
    Contexto final{ultimo, estado_, sonido_, ctx_.Tiempo};
    BuclePrograma bucle(final, juego_);
    bucle.Arranca(
        [](std::string texto) -> Tarea<> {
            co_await PreguntaMensaje(Traduce(TituloFalloGuardado.c_str()), texto, LineasMensaje(texto), 1);
        }(texto));
    while (bucle.EnMarcha() && !ultimo.SalidaPedida()) bucle.Paso();
}

Tarea<> Aplicacion::Arranque() {
    // Read before the splash, so that an end asked for during it keeps the
    // settings; what the reader says is shown after it.
    CargaConfiguracion(juego_, LeeConfiguracion(ini_, estado_));
    leida_ = true;
    aplazadaSinColocar_ = estado_.Turno.PartidaEnCurso;
    copia_.TomaLeida();
    if (anfitrion_) anfitrion_->Acoge();
    // The audio device is opened once the splash's first frame is on the
    // screen: opening it can take longer than everything before.
    co_await EsperaVentana([this](std::function<void()> alCerrar) {
        AbreCareta(ctx_, std::move(alCerrar));
        sonido_.CambiaSalida(AbreSalidaSonido());
    });
    escritorio_.PonPunteroAplicacion(PunteroSistema::Espera);
    PreparaVentanas();
    // What the reader had to say, in its order, before the main window shows;
    // then, once, that nothing will be kept when no folder can be written.
    for (const InterfazMesa::Aviso& a : ui_.TomaAvisos()) co_await PreguntaMensaje(a.Titulo, a.Texto, a.Lineas, 1);
    if (!eleccion_.Escribible) {
        const std::string texto = TextoSinGuardado(eleccion_, CarpetaPrograma());
        co_await PreguntaMensaje(Traduce(TituloSinGuardado.c_str()), texto, LineasMensaje(texto), 1);
    }
    if (anfitrion_) {
        const ProgramaAnfitrion::Aviso a = anfitrion_->AvisoInicial();
        co_await PreguntaMensaje(a.Titulo, a.Texto, LineasMensaje(a.Texto), 1);
    }
    mesa_.AbreMesa();
    escritorio_.Abre(mesa_);
    if (estado_.Turno.PartidaEnCurso && !escritorio_.SalidaPedida()) {
        // From here an end waits for the turn loop's first roll.
        aplazadaSinColocar_ = false;
        co_await ColocaPartidaAplazada(mesa_, juego_);
        if (anfitrion_) anfitrion_->ContinuaAplazada();
        co_await BuclePartida(juego_);
    }
    escritorio_.PunteroNormal();
    mesa_.EstadoCursor = EstadoPuntero::Normal;
}

void Aplicacion::PreparaVentanas() {
    // The settings and history windows made once and dropped before the
    // board shows: their fonts and pictures at this screen's scale are then
    // made, and their first opening is as quick as the next ones.
    Personal personal(ctx_);
    Historic historico(ctx_, {}, SeparadorDecimal());
}

Tarea<> Aplicacion::NuevaPartida() {
    co_await Pausa(15);
    co_await ComienzaPartida(mesa_, juego_);
    mandos_.FinNuevaPartida();
}

}  // namespace

int Programa(Pantalla& pantalla, const EleccionCarpeta& eleccion, const PeticionAnfitrion* anfitrion) {
    Aplicacion aplicacion(pantalla, eleccion, anfitrion);
    return aplicacion.Ejecuta();
}

}  // namespace parchis
