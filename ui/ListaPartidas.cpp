/*
 * Lets the player choose a game from a short list that refreshes itself, drawn in the lower rows
 * of a message dialog. Tic asks the supplied function for the rows and redraws them when they
 * differ; clicks and keys both end in Elige, which stores the choice and closes the window.
 * EligePartida opens the window and hands the stored choice to its caller on closing. The choice
 * starts as cancelled, so closing without a pick reports that.
 */
#include "ui/ListaPartidas.h"

#include "core/Traduccion.h"
#include "platform/Texto.h"
#include "resources/Clips.h"

namespace parchis {

namespace {

constexpr int Tecla_Intro = 13, Tecla_Escape = 27;
// Three lines of text, then the rows: the games and the address row.
constexpr int LineasTexto = 3;
// Three lines of text, four games and the address row make eight lines, which gives a dialog 16 *
// 8 + 135 = 263 pixels high at 1 x.
constexpr int LineasVentana = LineasTexto + ListaPartidas::MaximoFilas + 1;
constexpr Color ColorFila = 0x000000, ColorDireccion = 0x000080;

const Fuente& FuenteFila(double puntos) {
    static const Fuente f("Arial", puntos);
    return f;
}

}  // namespace

// The layout is computed from the same line and button counts as the base class uses, so the rows
// line up with the message label. Both must change together.
ListaPartidas::ListaPartidas(Contexto& ctx, const std::string& texto, std::function<std::vector<std::string>()> filas)
    : Mensajes(ctx, Traduce("Partidas en la red local"), texto, LineasVentana, 1),
      ctx_(ctx),
      fuente_(std::move(filas)),
      d_(Disposicion(LineasVentana, 1, ctx.Pantalla.Ancho(), ctx.Pantalla.Alto())) {
    // At 1 x this is 50 + 1 + 3 * 16 = 99, just under the third line of text.
    const int y = d_.Mensaje.Y + d_.Borde + LineasTexto * d_.PasoLinea;
    Lis_Partidas = Control("Lis_Partidas", d_.Mensaje.Ancho, (MaximoFilas + 1) * d_.PasoLinea, FondoMensaje);
    Lis_Partidas.X = d_.Mensaje.X;
    Lis_Partidas.Y = y;
    Lis_Partidas.Activo = false;
    Controles.push_back(&Lis_Partidas);
    if (fuente_) filas_ = fuente_();
    Dibuja();
}

void ListaPartidas::Dibuja() {
    Superficie& s = Lis_Partidas.Sup;
    s.Rellena(FondoMensaje);
    const Fuente& f = FuenteFila(d_.PuntosMensaje);
    // Drawing, clicks and keys use this same limit, so a fifth game is neither shown nor pickable.
    const int n = std::min<int>(static_cast<int>(filas_.size()), MaximoFilas);
    for (int i = 0; i < n; ++i)
        s.Texto(0, i * d_.PasoLinea, Formato("%d  %s", i + 1, filas_[static_cast<std::size_t>(i)].c_str()), f, ColorFila);
    s.Texto(0, n * d_.PasoLinea, Traduce("D  Escribir la dirección del anfitrión"), f, ColorDireccion);
}

std::optional<int> ListaPartidas::FilaEn(double x, double y) const {
    if (!Lis_Partidas.Contiene(x, y)) return std::nullopt;
    const int fila = static_cast<int>((y - Lis_Partidas.Y) / d_.PasoLinea);
    const int n = std::min<int>(static_cast<int>(filas_.size()), MaximoFilas);
    // Row n is the address row, right below the last game. With two games and 16-pixel rows, a
    // click 40 pixels down gives row 2, the address; one 50 pixels down falls on blank space.
    if (fila < 0 || fila > n) return std::nullopt;
    return fila;
}

void ListaPartidas::Elige(int fila) {
    const int n = std::min<int>(static_cast<int>(filas_.size()), MaximoFilas);
    if (fila < 0 || fila > n) return;
    Eleccion = fila == n ? EleccionPartida{EleccionPartida::Tipo::Direccion, 0}
                         : EleccionPartida{EleccionPartida::Tipo::Partida, fila};
    ctx_.TocaSonido(Clip::Acepta);
    Cierra();
}

// Replaces the base class's handling, under which any key would close a one-button dialog; here
// keys without a meaning are ignored.
void ListaPartidas::Atiende(const Evento& e) {
    switch (e.Tipo) {
        case TipoEvento::Pulsa:
            if (const auto fila = FilaEn(e.X, e.Y)) Elige(*fila);
            return;
        case TipoEvento::Tecla: {
            const int c = e.Caracter;
            const int n = std::min<int>(static_cast<int>(filas_.size()), MaximoFilas);
            if (c == Tecla_Escape) {
                Eleccion = {};
                ctx_.TocaSonido(Clip::Rechaza);
                Cierra();
            } else if (c == 'd' || c == 'D') {
                Elige(n);
            } else if (c >= '1' && c < '1' + n) {
                Elige(c - '1');
            } else if (c == Tecla_Intro && n == 1) {
                // Enter works only when there is a single game, since no row is marked as the
                // current one.
                Elige(0);
            }
            return;
        }
        default: return;
    }
}

std::optional<Instante> ListaPartidas::Tic(Instante ahora) {
    if (ahora >= siguiente_) {
        siguiente_ = ahora + Refresco;
        if (fuente_) {
            std::vector<std::string> nuevas = fuente_();
            // An unchanged list is not drawn again.
            if (nuevas != filas_) {
                filas_ = std::move(nuevas);
                Dibuja();
            }
        }
    }
    return siguiente_;
}

void EligePartida(Contexto& ctx, const std::string& texto, std::function<std::vector<std::string>()> filas,
                  std::function<void(EleccionPartida)> alCerrar) {
    // Once the program has been asked to exit no window is opened, and the caller gets a cancelled
    // choice at once.
    if (ctx.Pantalla.SalidaPedida()) {
        if (alCerrar) alCerrar({});
        return;
    }
    auto v = std::make_unique<ListaPartidas>(ctx, texto, std::move(filas));
    // Taken before the window is moved away. The closing callback reads through it, so it has to
    // run while the window still exists.
    const ListaPartidas* ventana = v.get();
    ctx.Pantalla.Abre(std::move(v), [ventana, alCerrar = std::move(alCerrar)] {
        if (alCerrar) alCerrar(ventana->Eleccion);
    });
}

}  // namespace parchis
