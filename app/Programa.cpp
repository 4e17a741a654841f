#include "app/Programa.h"

#include "app/BuclePrograma.h"

#include <chrono>
#include <filesystem>
#include <optional>

#include "core/Acciones.h"
#include "core/Aleatorio.h"
#include "core/Grabadora.h"
#include "files/Bloqueo.h"
#include "files/CarpetaTrabajo.h"
#include "files/Configuracion.h"
#include "platform/Ayuda.h"
#include "platform/SalidaSonido.h"
#include "platform/SdlSonido.h"
#include "ui/Careta.h"
#include "ui/Historic.h"
#include "ui/InterfazMesa.h"
#include "ui/Mensajes.h"
#include "ui/Partidas.h"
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
    explicit Aplicacion(Pantalla& pantalla);
    int Ejecuta();

private:

    Tarea<> Arranque();
    Tarea<> NuevaPartida();

    Escritorio escritorio_;
    ParGbl estado_;
    Sonido sonido_;
    Contexto ctx_;
    std::filesystem::path carpeta_, ini_;
    Aleatorio azar_;
    VentanaMesa mesa_;
    InterfazMesa ui_;
    Juego juego_;
    BuclePrograma bucle_;
};

Aplicacion::Aplicacion(Pantalla& pantalla)
    : escritorio_(pantalla),
      sonido_(AbreSalidaSonido()),
      ctx_{escritorio_, estado_, sonido_},
      carpeta_(PreparaCarpetaTrabajo(CarpetaPrograma())),
      ini_(carpeta_ / FicheroConfiguracion),
      azar_(SemillaDelReloj()),
      mesa_(ctx_),
      ui_(mesa_, carpeta_ / FicheroHistorico),
      juego_{estado_, ui_, azar_},
      bucle_(ctx_, juego_) {
    mesa_.AbrePersonal = [this] { AbrePersonal(ctx_, mesa_); };
    mesa_.AbreHistorico = [this] { AbreHistorico(ctx_, carpeta_ / FicheroHistorico, mesa_.AbreAyuda); };
    // Help not shown: the program's own one-button message says why.
    mesa_.AbreAyuda = [this](int tema) {
        if (const auto aviso = AvisoDe(AbreAyuda(CarpetaPrograma(), tema)))
            Mensaje(ctx_, aviso->Titulo, aviso->Texto, aviso->Lineas, 1);
    };
    bucle_.Siguiente = [this]() -> std::optional<Tarea<>> {
        if (mesa_.Pendiente != Pedido::NuevaPartida) return std::nullopt;
        mesa_.Pendiente = Pedido::Ninguno;
        return NuevaPartida();
    };
}

int Aplicacion::Ejecuta() {
    // One program per working folder: a second one would later overwrite the
    // first one's postponed game.
    BloqueoCarpeta bloqueo(carpeta_);
    if (!bloqueo.Toma()) {
        Mensaje(ctx_, "Parchís ya está en marcha",
                "El juego ya está abierto en esta sesión. Vuelva a esa ventana para seguir jugando.", 2, 1);
        return 0;
    }
    MuestraCareta(ctx_);
    escritorio_.PonPunteroAplicacion(PunteroSistema::Espera);
    bucle_.Arranca(Arranque());
    // Every way of ending writes the settings once, while the position is whole.
    bucle_.Ejecuta([this] { GrabaConfiguracion(estado_, ini_); });
    return 0;
}

Tarea<> Aplicacion::Arranque() {
    LeeConfiguracion(juego_, ini_);
    // What the reader had to say, in its order, before the main window shows.
    for (const InterfazMesa::Aviso& a : ui_.TomaAvisos()) co_await PreguntaMensaje(a.Titulo, a.Texto, a.Lineas, 1);
    mesa_.AbreMesa();
    escritorio_.Abre(mesa_);
    mesa_.Activa();
    escritorio_.Presenta();
    if (estado_.PartidaEnCurso && !escritorio_.SalidaPedida()) {
        co_await ColocaPartidaAplazada(mesa_, juego_);
        co_await BuclePartida(juego_);
    }
    escritorio_.PunteroNormal();
    mesa_.EstadoCursor = 0;
}

Tarea<> Aplicacion::NuevaPartida() {
    co_await ComienzaPartida(mesa_, juego_);
    mesa_.FinNuevaPartida();
}

}  // namespace

int Programa(Pantalla& pantalla) {
    Aplicacion aplicacion(pantalla);
    return aplicacion.Ejecuta();
}

}  // namespace parchis
