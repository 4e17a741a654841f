#include "app/Programa.h"

#include <chrono>

#include "app/Guardado.h"
#include "core/Aleatorio.h"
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

}  // namespace

int Programa(Pantalla& pantalla) {
    Escritorio escritorio(pantalla);
    ParGbl estado;
    Sonido sonido(AbreSalidaSonido(), [&escritorio] { escritorio.Atiende(0); });
    Contexto ctx{escritorio, estado, sonido};

    // One program per working folder: a second one would later overwrite the
    // first one's postponed game.
    const EleccionCarpeta eleccion = EligeCarpetaTrabajo(CarpetaPrograma());
    const std::filesystem::path carpeta = eleccion.Carpeta;
    BloqueoCarpeta bloqueo(carpeta);
    if (!bloqueo.Toma()) {
        Mensaje(ctx, "Parchís ya está en marcha",
                "El juego ya está abierto en esta sesión. Vuelva a esa ventana para seguir jugando.", 2, 1);
        return 0;
    }

    MuestraCareta(ctx);
    escritorio.PonPunteroAplicacion(PunteroSistema::Espera);

    Aleatorio azar(SemillaDelReloj());
    VentanaMesa mesa(ctx);
    InterfazMesa ui(mesa, carpeta / FicheroHistorico);
    Juego juego{estado, ui, azar};
    mesa.Recorder().Partida = &juego;
    mesa.Senala = [&ui, &estado] { ui.SenalaJugada(estado); };
    mesa.AbrePersonal = [&ctx, &mesa] { AbrePersonal(ctx, mesa); };
    mesa.AbreHistorico = [&ctx, &mesa, carpeta] { AbreHistorico(ctx, carpeta / FicheroHistorico, mesa.AbreAyuda); };
    // Help not shown: the program's own one-button message says why.
    mesa.AbreAyuda = [&ctx](int tema) {
        if (const auto aviso = AvisoDe(AbreAyuda(CarpetaPrograma(), tema)))
            Mensaje(ctx, aviso->Titulo, aviso->Texto, aviso->Lineas, 1);
    };
    const std::filesystem::path ini = carpeta / FicheroConfiguracion;
    GuardaSiSePierdeLaPantalla pierde(estado, eleccion);
    ui.AlEsperar = [&pierde] { pierde.Toma(); };

    // Every way of ending writes the settings once, while the position is whole.
    bool grabada = false;
    auto graba = [&] {
        if (grabada) return;
        grabada = true;
        GuardaConfiguracion(ctx, &mesa, eleccion);
    };
    ui.AlSalir = graba;

    LeeConfiguracion(juego, ini);
    AvisaSiNadaSeGuarda(ctx, eleccion, CarpetaPrograma());
    pierde.Toma();
    mesa.AbreMesa();
    escritorio.Abre(mesa);
    mesa.Activa();
    escritorio.Presenta();
    if (estado.PartidaEnCurso && !escritorio.SalidaPedida()) ContinuaPartida(mesa, juego);
    escritorio.PunteroNormal();
    mesa.EstadoCursor = 0;

    while (!escritorio.SalidaPedida()) {
        pierde.Toma();
        if (mesa.Pendiente == Pedido::NuevaPartida) {
            mesa.Pendiente = Pedido::Ninguno;
            ComienzaPartida(mesa, juego);
            mesa.FinNuevaPartida();
            continue;
        }
        escritorio.Atiende(Escritorio::EsperaInactiva);
    }
    graba();
    return 0;
}

}  // namespace parchis
