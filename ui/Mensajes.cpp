#include "ui/Mensajes.h"

#include <string_view>

#include "platform/Texto.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"

namespace parchis {

namespace {

constexpr int Tecla_Escape = 27;
// The message label's lines are this far apart, as its height assumes.
constexpr int PasoLinea = 16;
// The picture buttons: a one-pixel dark frame, the face 3 pixels inside it,
// which centres the 48 × 48 face in the 56 × 56 button.
constexpr int BordeBoton = 1;
constexpr int MargenCara = 3;
constexpr Color ColorBordeBoton = 0x000000;
constexpr int SonidoSi = 4, SonidoNo = 12;
// Text is kept clear of the right end of its frame by as much as of the left.
constexpr int MargenTexto = 5;

const Fuente& FuenteTitulo() {
    static const Fuente f("Arial", 12, true);
    return f;
}

const Fuente& FuenteMensaje() {
    static const Fuente f("Arial", 9.75);
    return f;
}

void PreparaBoton(Control& c, const Rectangulo& r, int celdaX, bool visible) {
    c.X = r.X;
    c.Y = r.Y;
    c.Visible = visible;
    c.Sup.Caja(0, 0, r.Ancho - 1, r.Alto - 1, ColorBordeBoton);
    c.Sup.Copia(*Imagenes().BmpBoton, celdaX, 1, LadoCara, LadoCara, BordeBoton + MargenCara, BordeBoton + MargenCara);
    if (const Puntero* mano = BuscaPuntero("ManoIndice")) c.Puntero.Imagen = mano;
}

// A sunken one-pixel frame round a label.
void MarcoHundido(Superficie& s, const Rectangulo& r) {
    const int x = r.X, y = r.Y, w = r.Ancho, h = r.Alto;
    s.Linea(x - 6, y - 1, x + w, y - 1, GrisMarco);
    s.Linea(x - 6, y - 1, x - 6, y + h, GrisMarco);
    s.Linea(x + w, y + h, x + w, y, BlancoMarco);
    s.Linea(x + w, y + h, x - 5, y + h, BlancoMarco);
}

}  // namespace

DisposicionMensaje Disposicion(int lineas, int botones, int anchoPantalla, int altoPantalla) {
    DisposicionMensaje d;
    const int alto = 16 * lineas + 135;
    d.Dialogo = {(anchoPantalla - AnchoMensaje) / 2, (altoPantalla - alto) / 2, AnchoMensaje, alto};
    d.Titulo = {20, 15, 365, 22};
    d.Mensaje = {20, 50, 365, 16 * lineas + 3};
    const int b = d.Mensaje.Y + d.Mensaje.Alto;
    constexpr int L = LadoBotonMensaje;
    d.Salir = {AnchoMensaje - L - 15, b + 15, L, L};
    d.Si = {100, b + 13, L, L};
    d.No = {250, b + 13, L, L};
    d.DosBotones = botones != 1;
    return d;
}

Mensajes::Mensajes(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones)
    : Ventana(AnchoMensaje, 16 * lineas + 135, FondoMensaje),
      MensajeLineas(lineas),
      MensajeBotones(botones),
      Titulo(titulo),
      Texto(texto),
      ctx_(ctx) {
    ctx_.Pantalla.PunteroNormal();
    const DisposicionMensaje d = Disposicion(lineas, botones, ctx.Pantalla.Ancho(), ctx.Pantalla.Alto());
    X = d.Dialogo.X;
    Y = d.Dialogo.Y;

    Tex_Titulo = Control("Tex_Titulo", d.Titulo.Ancho, d.Titulo.Alto, FondoMensaje);
    Tex_Titulo.X = d.Titulo.X, Tex_Titulo.Y = d.Titulo.Y;
    Tex_Titulo.Activo = false;
    const Fuente& ft = FuenteTitulo();
    Tex_Titulo.Sup.Texto(0, (d.Titulo.Alto - ft.AltoLinea()) / 2, titulo, ft, ColorTitulo);

    Tex_Mensaje = Control("Tex_Mensaje", d.Mensaje.Ancho, d.Mensaje.Alto, FondoMensaje);
    Tex_Mensaje.X = d.Mensaje.X, Tex_Mensaje.Y = d.Mensaje.Y;
    Tex_Mensaje.Activo = false;
    const Fuente& fm = FuenteMensaje();
    int y = 1;
    for (const std::string& linea : PartePorAncho(texto, fm, d.Mensaje.Ancho - MargenTexto)) {
        Tex_Mensaje.Sup.Texto(0, y, linea, fm, 0x000000);
        y += PasoLinea;
    }

    // The raised frame along the edges of the client area, two pixels wide.
    Superficie& s = Sup();
    const int w = Ancho(), h = Alto();
    s.Linea(1, 1, w - 1, 1, BlancoMarco, 2);
    s.Linea(1, 1, 1, h - 1, BlancoMarco, 2);
    s.Linea(w - 1, h - 1, w - 1, 1, GrisMarco, 2);
    s.Linea(w - 1, h - 1, 1, h - 1, GrisMarco, 2);
    MarcoHundido(s, d.Titulo);
    MarcoHundido(s, d.Mensaje);

    Pic_Salir = Control("Pic_Salir", LadoBotonMensaje, LadoBotonMensaje, FondoMensaje);
    Pic_Si = Control("Pic_Si", LadoBotonMensaje, LadoBotonMensaje, FondoMensaje);
    Pic_No = Control("Pic_No", LadoBotonMensaje, LadoBotonMensaje, FondoMensaje);
    PreparaBoton(Pic_Salir, d.Salir, CeldaBoton(6), !d.DosBotones);
    PreparaBoton(Pic_No, d.No, CeldaBoton(7), d.DosBotones);
    PreparaBoton(Pic_Si, d.Si, CeldaBoton(8), d.DosBotones);
    MensajeRespuesta = 0;

    Controles = {&Tex_Titulo, &Tex_Mensaje, &Pic_Salir, &Pic_No, &Pic_Si};
}

void Mensajes::Termina(int sonido) {
    ctx_.Pantalla.PonPunteroAplicacion(PunteroSistema::Espera);
    ctx_.TocaSonido(sonido);
}

void Mensajes::Responde(bool si) {
    Termina(si ? SonidoSi : SonidoNo);
    MensajeRespuesta = si ? -1 : 0;
    Cerrada = true;
    ctx_.Pantalla.PunteroNormal();
}

void Mensajes::Acepta() {
    Termina(SonidoSi);
    Cerrada = true;
    ctx_.Pantalla.PunteroNormal();
}

void Mensajes::Atiende(const Evento& e) {
    if (Cerrada) return;  // events pumped while a sound starts
    switch (e.Tipo) {
        case TipoEvento::Pulsa:
            if (e.Boton == BotonIzquierdo) pulsado_ = ControlEn(e.X, e.Y);
            break;
        case TipoEvento::Suelta: {
            // A click: pressed and released on the same button.
            if (e.Boton != BotonIzquierdo) break;
            Control* c = ControlEn(e.X, e.Y);
            const bool mismo = c && c == pulsado_;
            pulsado_ = nullptr;
            if (!mismo) break;
            if (c == &Pic_Si) Responde(true);
            else if (c == &Pic_No) Responde(false);
            else if (c == &Pic_Salir) Acepta();
            break;
        }
        case TipoEvento::Tecla:
        case TipoEvento::Especial:
            if (MensajeBotones == 1) {
                Cerrada = true;
                ctx_.Pantalla.PunteroNormal();
            } else {
                // A key meaning "cancel" must not answer yes to "abandon the game?".
                const int k = e.Tipo == TipoEvento::Tecla ? e.Caracter : 0;
                Responde(!(k == Tecla_Escape || k == 'n' || k == 'N'));
            }
            break;
        default: break;
    }
}

bool Mensaje(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones) {
    Mensajes m(ctx, titulo, texto, lineas, botones);
    ctx.Pantalla.Modal(m);
    return m.MensajeBotones != 1 && m.MensajeRespuesta == -1;
}

bool ConfirmaSalida(Contexto& ctx) {
    if (!ctx.Estado.PartidaEnCurso) return true;
    if (ctx.Estado.NumJugada < 2)
        return Mensaje(ctx, "Salir del programa", "¿Desea abandonar la partida que está jugando?", 1, 2);
    return Mensaje(ctx, "Posponer la partida en curso",
                   "¿Desea abandonar el programa para continuar en otro momento la partida que está jugando?", 2, 2);
}

bool ConfirmaNuevaPartida(Contexto& ctx) {
    if (!ctx.Estado.PartidaEnCurso) return true;
    return Mensaje(ctx, "Abandonar la partida en curso",
                   "¿Desea abandonar la partida que está jugando para comenzar una nueva partida?", 2, 2);
}

}  // namespace parchis
