/*
 * Builds and runs the program's message dialog, with either one accept button or a yes and no
 * pair. Disposicion works out the rectangles for the screen's scale, and the constructor paints
 * the title, the text and the frames once and creates the buttons. Buttons and keys record the
 * answer and then close the window, and the free function Mensaje passes it to the caller's
 * callback on closing, so nothing blocks meanwhile. The two Confirma functions ask only when a
 * game is in progress and otherwise answer yes directly.
 */
#include "ui/Mensajes.h"

#include <string_view>

#include "core/Permisos.h"
#include "platform/Texto.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"
#include "ui/Colocacion.h"
#include "ui/Estilo.h"
#include "ui/TablaBotones.h"

namespace parchis {

namespace {

constexpr int Tecla_Escape = 27;
// The message label's lines are this far apart, as its height assumes.
constexpr int PasoLinea = 16;
constexpr int SonidoSi = Clip::Acepta, SonidoNo = Clip::Rechaza;
// Text is kept clear of the right end of its frame by as much as of the left.
constexpr int MargenTexto = 5;

// The dialog's two fonts at the screen's scale (made once: the scale never changes).
const Fuente& FuenteTitulo(double puntos) {
    static const Fuente f("Arial", puntos, true);
    return f;
}

const Fuente& FuenteMensaje(double puntos) {
    static const Fuente f("Arial", puntos);
    return f;
}

Control BotonDeDialogo(const char* nombre, const Rectangulo& r, int celdaX, bool visible, const Escala& e,
                     std::function<void()> clic) {
    FilaBoton f;
    f.Nombre = nombre;
    f.Zona = r;
    f.Accion = std::move(clic);
    // The scale is captured by value because the drawing function is stored in the row and must
    // not depend on the caller's reference.
    f.Dibuja = [celdaX, e](Superficie& s, bool) { DibujaBotonMensaje(s, celdaX, e); };
    f.Fondo = FondoMensaje;
    f.Visible = visible;
    return BotonDe(f, Disparo::ClicIzquierdo, {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha});
}

// A sunken one-pixel frame round a label, reaching 6 pixels left of it;
// t pixels wide and 6 t to the left on a larger screen.
void MarcoEtiqueta(Superficie& s, const Rectangulo& r, int t) {
    const int x = r.X, y = r.Y, w = r.Ancho, h = r.Alto;
    if (t == 1) {
        s.Linea(x - 6, y - 1, x + w, y - 1, GrisSombra);
        s.Linea(x - 6, y - 1, x - 6, y + h, GrisSombra);
        s.Linea(x + w, y + h, x + w, y, BlancoLuz);
        s.Linea(x + w, y + h, x - 5, y + h, BlancoLuz);
        return;
    }
    // With t = 2 the top strip starts 12 pixels left of the label and stops at its right edge,
    // where the light strip begins one row block lower. The top right and bottom left corner
    // blocks keep the background colour.
    s.RellenaRect(x - 6 * t, y - t, w + 6 * t, t, GrisSombra);
    s.RellenaRect(x - 6 * t, y - t, t, h + t, GrisSombra);
    s.RellenaRect(x + w, y, t, h + t, BlancoLuz);
    s.RellenaRect(x - 5 * t, y + h, w + 5 * t, t, BlancoLuz);
}

// The raised edge along the client area, two pixels wide at 1 x.
void BordeDialogo(Superficie& s, int t) {
    const int w = s.Ancho(), h = s.Alto();
    if (t == 1) return BordeElevado(s, {0, 0, w, h});
    const int g = 2 * t;
    s.RellenaRect(0, 0, w - t, g, BlancoLuz);
    s.RellenaRect(0, 0, g, h - t, BlancoLuz);
    // The shadow goes on after the light strips and covers their ends; in the bottom left corner
    // only the outer t pixels stay light.
    s.RellenaRect(t, h - g, w - t, g, GrisSombra);
    s.RellenaRect(w - g, t, g, h - t, GrisSombra);
}

}  // namespace

DisposicionMensaje Disposicion(int lineas, int botones, int anchoPantalla, int altoPantalla) {
    const Escala e = Escala::DePantalla(anchoPantalla, altoPantalla);
    DisposicionMensaje d;
    // Each line of text adds 16 pixels at 1 x: two lines give a dialog 167 high with a label 35
    // high.
    const int ancho = e(AnchoMensaje), alto = e(16 * lineas + 135);
    d.Dialogo = Colocacion(ancho, alto, anchoPantalla, altoPantalla);
    d.Titulo = {e(20), e(15), e(365), e(22)};
    d.Mensaje = {e(20), e(50), e(365), e(16 * lineas + 3)};
    // The label's bottom edge at 1 x, 85 for two lines, from which the buttons hang. The sums are
    // made before scaling, so each position is scaled as a whole.
    const int b = 50 + 16 * lineas + 3;
    const int L = e(LadoBotonMensaje);
    d.Salir = {e(AnchoMensaje - LadoBotonMensaje - 15), e(b + 15), L, L};
    d.Si = {e(100), e(b + 13), L, L};
    d.No = {e(250), e(b + 13), L, L};
    // Any count other than 1 means the yes and no pair, which matches the test in Atiende.
    d.DosBotones = botones != 1;
    d.PuntosTitulo = e.Puntos(12);
    d.PuntosMensaje = e.Puntos(9.75);
    d.PasoLinea = e(PasoLinea);
    d.MargenTexto = e(MargenTexto);
    d.Borde = e(1);
    return d;
}

// The layout is computed first and passed on, because the base window needs the dialog's size
// before this constructor's body runs.
Mensajes::Mensajes(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones)
    : Mensajes(ctx, titulo, texto, lineas, botones, Disposicion(lineas, botones, ctx.Pantalla.Ancho(), ctx.Pantalla.Alto())) {}

Mensajes::Mensajes(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones,
                   const DisposicionMensaje& d)
    : Ventana(d.Dialogo.Ancho, d.Dialogo.Alto, FondoMensaje),
      MensajeLineas(lineas),
      MensajeBotones(botones),
      Titulo(titulo),
      Texto(texto),
      ctx_(ctx) {
    SeCierraAlSalir = true;
    ctx_.Pantalla.PunteroNormal();
    X = d.Dialogo.X;
    Y = d.Dialogo.Y;

    Tex_Titulo = Control("Tex_Titulo", d.Titulo.Ancho, d.Titulo.Alto, FondoMensaje);
    Tex_Titulo.X = d.Titulo.X, Tex_Titulo.Y = d.Titulo.Y;
    Tex_Titulo.Activo = false;
    const Fuente& ft = FuenteTitulo(d.PuntosTitulo);
    Tex_Titulo.Sup.Texto(0, (d.Titulo.Alto - ft.AltoLinea()) / 2, titulo, ft, ColorTitulo);

    Tex_Mensaje = Control("Tex_Mensaje", d.Mensaje.Ancho, d.Mensaje.Alto, FondoMensaje);
    Tex_Mensaje.X = d.Mensaje.X, Tex_Mensaje.Y = d.Mensaje.Y;
    Tex_Mensaje.Activo = false;
    const Fuente& fm = FuenteMensaje(d.PuntosMensaje);
    int y = d.Borde;
    // The wrapped text is not held to the number of lines asked for, so the caller must ask for
    // enough. At 1 x a two-line label is 35 pixels high and its lines start at 1 and 17; a third
    // would start at 33 and be cut off.
    for (const std::string& linea : PartePorAncho(texto, fm, d.Mensaje.Ancho - d.MargenTexto)) {
        Tex_Mensaje.Sup.Texto(0, y, linea, fm, 0x000000);
        y += d.PasoLinea;
    }

    // The raised frame along the edges of the client area, two pixels wide.
    Superficie& s = Sup();
    // The frames go on the window's own surface because they lie outside the labels, whose
    // controls have surfaces of their own.
    BordeDialogo(s, d.Borde);
    MarcoEtiqueta(s, d.Titulo, d.Borde);
    MarcoEtiqueta(s, d.Mensaje, d.Borde);

    const Escala& e = ctx.Pantalla.EscalaPantalla();
    // All three buttons exist in every dialog, and DosBotones only decides which are visible: the
    // lone accept button or the pair.
    Pic_Salir = BotonDeDialogo("Pic_Salir", d.Salir, CeldaBoton(6), !d.DosBotones, e, [this] { Acepta(); });
    Pic_No = BotonDeDialogo("Pic_No", d.No, CeldaBoton(7), d.DosBotones, e, [this] { Responde(false); });
    Pic_Si = BotonDeDialogo("Pic_Si", d.Si, CeldaBoton(8), d.DosBotones, e, [this] { Responde(true); });
    // Zero stands for no and -1 for yes. The one-button paths leave it at zero, so callers of such
    // a dialog learn only that it was closed.
    MensajeRespuesta = 0;

    // The list holds the addresses of this object's own members, so the dialog must stay where it
    // was built. A derived class may append its own controls, as ListaPartidas does.
    Controles = {&Tex_Titulo, &Tex_Mensaje, &Pic_Salir, &Pic_No, &Pic_Si};
}

// Leaves the waiting pointer on; both callers put the normal one back after closing.
void Mensajes::Termina(int sonido) {
    ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
    ctx_.TocaSonido(sonido);
}

void Mensajes::Responde(bool si) {
    Termina(si ? SonidoSi : SonidoNo);
    // Set before Cierra, so that the answer is in place when the closing callback reads it.
    MensajeRespuesta = si ? -1 : 0;
    Cierra();
    ctx_.Pantalla.PunteroNormal();
}

void Mensajes::Acepta() {
    Termina(SonidoSi);
    Cierra();
    ctx_.Pantalla.PunteroNormal();
}

void Mensajes::Atiende(const Evento& e) {
    switch (e.Tipo) {
        case TipoEvento::Tecla:
        case TipoEvento::Especial:
            // With one button any key closes the dialog, without the sound that a click on the
            // button makes.
            if (MensajeBotones == 1) {
                Cierra();
                ctx_.Pantalla.PunteroNormal();
            } else {
                // A key meaning "cancel" must not answer yes to "abandon the game?".
                const int k = e.Tipo == TipoEvento::Tecla ? e.Caracter : 0;
                // Special keys carry no character here and count as 0, so they answer yes like any
                // key other than Escape, n or N.
                Responde(!(k == Tecla_Escape || k == 'n' || k == 'N'));
            }
            break;
        default: break;
    }
}

void Mensaje(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones,
             std::function<void(bool si)> alContestar) {
    // During an exit the question is not shown and counts as answered no.
    if (ctx.Pantalla.SalidaPedida()) {
        if (alContestar) alContestar(false);
        return;
    }
    auto m = std::make_unique<Mensajes>(ctx, titulo, texto, lineas, botones);
    // Must be taken before the dialog is moved into Abre, and is good only as long as the window
    // exists.
    const Mensajes* dialogo = m.get();
    ctx.Pantalla.Abre(std::move(m), [dialogo, alContestar = std::move(alContestar)] {
        if (alContestar) alContestar(dialogo->Si());
    });
}

void ConfirmaSalida(Contexto& ctx, std::function<void(bool si)> alContestar) {
    // Called without a test for emptiness, unlike in Mensaje, so a real callback is required here.
    if (!ctx.Estado.Turno.PartidaEnCurso) return alContestar(true);
    // Both branches ask; only the wording differs, between abandoning the game and putting it off
    // until another time.
    if (!PartidaAplazable(ctx.Estado.Turno))
        return Mensaje(ctx, Traduce("Salir del programa"), Traduce("¿Desea abandonar la partida que está jugando?"), 1, 2,
                       std::move(alContestar));
    Mensaje(ctx, Traduce("Posponer la partida en curso"),
            Traduce("¿Desea abandonar el programa para continuar en otro momento la partida que está jugando?"), 2, 2,
            std::move(alContestar));
}

void ConfirmaNuevaPartida(Contexto& ctx, std::function<void(bool si)> alContestar) {
    // With no game to lose the answer is yes at once, before this function returns; otherwise it
    // comes later, when the dialog closes. Callers must cope with both.
    if (!ctx.Estado.Turno.PartidaEnCurso) return alContestar(true);
    Mensaje(ctx, Traduce("Abandonar la partida en curso"),
            Traduce("¿Desea abandonar la partida que está jugando para comenzar una nueva partida?"), 2, 2, std::move(alContestar));
}

}  // namespace parchis
