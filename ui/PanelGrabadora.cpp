#include "ui/PanelGrabadora.h"

#include "core/Acciones.h"
#include "core/Grabadora.h"
#include "core/Traduccion.h"
#include "resources/Imagenes.h"
#include "ui/Mensajes.h"

namespace parchis {

namespace {

// One row per button: where a press takes it, where it shows the pointing
// hand, its tooltip. The drawn sizes are BotonesGrabadora.
struct FilaGrabadora {
    Rectangulo Clic, Puntero;
    const char* Ayuda;
};
constexpr FilaGrabadora Botones[6] = {
    {{6, 6, 38, 13}, {6, 6, 38, 13}, SinTraducir(" Encender/Apagar mando ")},
    {{4, 25, 21, 13}, {4, 25, 21, 13}, SinTraducir(" Retroceder 1 jugada ")},
    {{25, 25, 21, 13}, {25, 25, 21, 13}, SinTraducir(" Avanzar 1 jugada ")},
    {{4, 41, 21, 13}, {4, 41, 21, 13}, SinTraducir(" Retroceso automático ")},
    {{25, 41, 21, 13}, {25, 41, 21, 13}, SinTraducir(" Avance automático ")},
    {{14, 57, 21, 13}, {14, 57, 25, 13}, SinTraducir(" Restaurar partida ")},
};

int Indice(BotonGrabadora b) { return static_cast<int>(b); }

}  // namespace

// Each button a part of the panel: a press is an order to the roll wait;
// to a running automatic mode, its button again stops it.
PanelGrabadora::PanelGrabadora(Contexto& ctx, Control& panel) : ctx_(ctx), panel_(panel) {
    for (int i = 0; i < 6; ++i) {
        const BotonGrabadora b = static_cast<BotonGrabadora>(i);
        Zona z;
        z.Clic = Botones[i].Clic;
        z.Puntero = Botones[i].Puntero;
        z.Permite = [this, b] { return PermisoGrabadora(ctx_.Ahora(), b); };
        z.AlPulsar = [this, b] { ctx_.Ordena(Orden::DeGrabadora(b)); };
        z.AlRehusar = [this](const Negativa& n) {
            Mensaje(ctx_, Traduce(n.Titulo), Traduce(n.Texto), n.Lineas, 1);
        };
        z.Mano = {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha};
        panel_.Zonas.push_back(std::move(z));
    }
}

void PanelGrabadora::PonAyudas(bool con) {
    for (int i = 0; i < 6; ++i) panel_.Zonas[static_cast<size_t>(i)].Ayuda = con ? Botones[i].Ayuda : "";
}

void PanelGrabadora::DibujaBoton(BotonGrabadora b, bool iluminado) {
    if (b == BotonGrabadora::Ninguno) return;
    const Rectangulo r = BotonesGrabadora[Indice(b)];
    const Escala& e = ctx_.Pantalla.EscalaPantalla();
    if (e.Unidad()) {
        panel_.Sup.Copia(*Imagenes().BmpVario, r.X + (iluminado ? DesplazamientoEncendido : 0), r.Y, r.Ancho, r.Alto, r.X, r.Y);
    } else {
        const Rectangulo celda{r.X + (iluminado ? DesplazamientoEncendido : 0), r.Y, r.Ancho, r.Alto};
        panel_.Sup.Copia(CeldaBmpVario(celda, e), e(r.X), e(r.Y));
    }
}

void PanelGrabadora::DibujaApagado() {
    panel_.Sup.Copia(CeldaBmpVario(CeldaGrabadora, ctx_.Pantalla.EscalaPantalla()), 0, 0);
}

}  // namespace parchis
