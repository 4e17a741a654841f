#include "ui/Mensajes.h"

#include <string_view>

#include "platform/Texto.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"
#include "ui/Estilo.h"

namespace parchis {

namespace {

constexpr int Tecla_Escape = 27;
// The message label's lines are this far apart, as its height assumes.
constexpr int PasoLinea = 16;
constexpr int SonidoSi = Clip::Acepta, SonidoNo = Clip::Rechaza;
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

void PreparaBoton(Control& c, const Rectangulo& r, int celdaX, bool visible, std::function<void()> clic) {
    c.X = r.X;
    c.Y = r.Y;
    c.Visible = visible;
    DibujaBotonMensaje(c.Sup, celdaX);
    if (const Puntero* mano = BuscaPuntero("ManoIndice")) c.Puntero.Imagen = mano;
    c.AlPulsar = std::move(clic);
}

// A sunken one-pixel frame round a label, reaching 6 pixels left of it.
void MarcoEtiqueta(Superficie& s, const Rectangulo& r) {
    const int x = r.X, y = r.Y, w = r.Ancho, h = r.Alto;
    s.Linea(x - 6, y - 1, x + w, y - 1, GrisSombra);
    s.Linea(x - 6, y - 1, x - 6, y + h, GrisSombra);
    s.Linea(x + w, y + h, x + w, y, BlancoLuz);
    s.Linea(x + w, y + h, x - 5, y + h, BlancoLuz);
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
    SeCierraAlSalir = true;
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
    BordeElevado(s, {0, 0, Ancho(), Alto()});
    MarcoEtiqueta(s, d.Titulo);
    MarcoEtiqueta(s, d.Mensaje);

    Pic_Salir = Control("Pic_Salir", LadoBotonMensaje, LadoBotonMensaje, FondoMensaje);
    Pic_Si = Control("Pic_Si", LadoBotonMensaje, LadoBotonMensaje, FondoMensaje);
    Pic_No = Control("Pic_No", LadoBotonMensaje, LadoBotonMensaje, FondoMensaje);
    PreparaBoton(Pic_Salir, d.Salir, CeldaBoton(6), !d.DosBotones, [this] { Acepta(); });
    PreparaBoton(Pic_No, d.No, CeldaBoton(7), d.DosBotones, [this] { Responde(false); });
    PreparaBoton(Pic_Si, d.Si, CeldaBoton(8), d.DosBotones, [this] { Responde(true); });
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
            if (MensajeBotones == 1) {
                Cierra();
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

void Mensaje(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones,
             std::function<void(bool si)> alContestar) {
    if (ctx.Pantalla.SalidaPedida()) {
        if (alContestar) alContestar(false);
        return;
    }
    auto m = std::make_unique<Mensajes>(ctx, titulo, texto, lineas, botones);
    const Mensajes* dialogo = m.get();
    ctx.Pantalla.Abre(std::move(m), [dialogo, alContestar = std::move(alContestar)] {
        if (alContestar) alContestar(dialogo->Si());
    });
}

void ConfirmaSalida(Contexto& ctx, std::function<void(bool si)> alContestar) {
    if (!ctx.Estado.PartidaEnCurso) return alContestar(true);
    if (ctx.Estado.NumJugada < 2)
        return Mensaje(ctx, "Salir del programa", "¿Desea abandonar la partida que está jugando?", 1, 2,
                       std::move(alContestar));
    Mensaje(ctx, "Posponer la partida en curso",
            "¿Desea abandonar el programa para continuar en otro momento la partida que está jugando?", 2, 2,
            std::move(alContestar));
}

void ConfirmaNuevaPartida(Contexto& ctx, std::function<void(bool si)> alContestar) {
    if (!ctx.Estado.PartidaEnCurso) return alContestar(true);
    Mensaje(ctx, "Abandonar la partida en curso",
            "¿Desea abandonar la partida que está jugando para comenzar una nueva partida?", 2, 2, std::move(alContestar));
}

}  // namespace parchis
