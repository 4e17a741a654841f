#include "ui/PanelGrabadora.h"

#include "core/Acciones.h"
#include "core/Grabadora.h"
#include "resources/Imagenes.h"

namespace parchis {

namespace {

struct Area {
    int X, Y, Ancho, Alto;
    bool Contiene(double x, double y) const { return X <= x && x <= X + Ancho && Y <= y && y <= Y + Alto; }
};

// One row per button: where a click takes it, where it shows the pointing
// hand, its tooltip. The drawn sizes are BotonesGrabadora.
struct FilaGrabadora {
    Area Clic, Puntero;
    const char* Ayuda;
};
constexpr FilaGrabadora Botones[6] = {
    {{6, 6, 38, 13}, {6, 6, 38, 13}, " Encender/Apagar mando "},
    {{4, 25, 21, 13}, {4, 25, 21, 13}, " Retroceder 1 jugada "},
    {{25, 25, 21, 13}, {25, 25, 21, 13}, " Avanzar 1 jugada "},
    {{4, 41, 21, 13}, {4, 41, 21, 13}, " Retroceso automático "},
    {{25, 41, 21, 13}, {25, 41, 21, 13}, " Avance automático "},
    {{14, 57, 21, 13}, {14, 57, 25, 13}, " Restaurar partida "},
};

int Indice(BotonGrabadora b) { return static_cast<int>(b); }

}  // namespace

PanelGrabadora::PanelGrabadora(Contexto& ctx, Control& panel) : ctx_(ctx), panel_(panel) {}

BotonGrabadora PanelGrabadora::BotonEn(double x, double y, bool areaPuntero) const {
    const Escala& e = ctx_.Pantalla.EscalaPantalla();
    for (int b = 0; b < 6; ++b) {
        const Area& a = areaPuntero ? Botones[b].Puntero : Botones[b].Clic;
        if (Area{e(a.X), e(a.Y), e(a.Ancho), e(a.Alto)}.Contiene(x, y)) return static_cast<BotonGrabadora>(b);
    }
    return BotonGrabadora::Ninguno;
}

void PanelGrabadora::Mueve(double x, double y) {
    const ParGbl& e = ctx_.Estado;
    const BotonGrabadora b = BotonEn(x, y, true);
    const int activo = PermisoGrabadora(ctx_.Ahora(), b).Mano ? 1 : 0;
    if (activo != activoMostrado_) {
        activoMostrado_ = activo;
        panel_.Puntero = activo ? PunteroControl{BuscaPuntero("ManoIndice"), PunteroSistema::Flecha} : PunteroControl{};
    }
    const std::string ayuda =
        e.Config.InformacionBotones == Encendido && b != BotonGrabadora::Ninguno ? Botones[Indice(b)].Ayuda : "";
    if (panel_.Ayuda != ayuda) panel_.Ayuda = ayuda;
}

void PanelGrabadora::Pulsa(double x, double y) {
    // An order to the roll wait; to a running automatic mode, its button
    // again stops it.
    ctx_.Ordena(Orden::DeGrabadora(BotonEn(x, y, false)));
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
    if (b == BotonGrabadora::EncenderApagar && !iluminado) {
        // Switched off: the next move over the panel sets its pointer again.
        activoMostrado_ = -1;
        panel_.Puntero = {};
    }
}

void PanelGrabadora::DibujaApagado() {
    panel_.Sup.Copia(CeldaBmpVario(CeldaGrabadora, ctx_.Pantalla.EscalaPantalla()), 0, 0);
}

}  // namespace parchis
