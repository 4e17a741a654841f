/*
 * Asks for one short text in a dialog and hands the answer to a callback. PideTexto opens the
 * window; Activa focuses the field and turns text input on, and the closing callback turns it off.
 * Atiende passes keys to the field or to Termina, which stores the answer and closes. Admisible is
 * the one test behind Enter, the Sí button and the final hand-over.
 */
#include "ui/VentanaCodigo.h"

#include <algorithm>

#include "platform/Texto.h"
#include "platform/Utf8.h"
#include "resources/Clips.h"

namespace parchis {

namespace {

constexpr int Tecla_Intro = 13, Tecla_Escape = 27;
// The question's lines, then two more for the field.
constexpr int LineasCampo = 2, BajaCampo = 8, AltoCampo = 19;

// The count is held to 1..3, so an empty text still gets a row and a five-line one gets three. If
// the font throws, the answer is 2 and the next call tries to build it again.
int LineasPregunta(const std::string& texto) {
    try {
        static const Fuente f("Arial", 9.75);
        return std::clamp(static_cast<int>(PartePorAncho(texto, f, 365 - 5).size()), 1, 3);
    } catch (const std::exception&) {
        return 2;
    }
}

}  // namespace

VentanaCodigo::VentanaCodigo(Contexto& ctx, const PreguntaTexto& p)
    : VentanaCodigo(ctx, p, LineasPregunta(p.Texto)) {}

// The base and Txt_Codigo read p before p_, declared after them, moves it away; the body must use
// p_ instead.
VentanaCodigo::VentanaCodigo(Contexto& ctx, PreguntaTexto p, int lineas)
    : Mensajes(ctx, p.Titulo, p.Texto, lineas + LineasCampo, 2),
      Txt_Codigo("Txt_Codigo", p.AnchoCampo, AltoCampo, ctx.Pantalla.EscalaPantalla()),
      ctx_(ctx),
      p_(std::move(p)) {
    const Escala& e = ctx.Pantalla.EscalaPantalla();
    const DisposicionMensaje d = Disposicion(lineas + LineasCampo, 2, ctx.Pantalla.Ancho(), ctx.Pantalla.Alto());
    Txt_Codigo.X = d.Mensaje.X;
    // At 16 units a line, a two-line question puts the field 40 below the message's top.
    Txt_Codigo.Y = d.Mensaje.Y + e(16 * lineas + BajaCampo);
    Txt_Codigo.AlCambiar = [this] { Recorta(); };
    Pic_Si.Disponible = [this] { return Admisible(); };
    Controles.push_back(&Txt_Codigo);
}

bool VentanaCodigo::Admisible() const {
    const std::string t = Escrito();
    return p_.Admite ? p_.Admite(t) : !t.empty();
}

void VentanaCodigo::Recorta() {
    // Typing past the field's length drops what comes after it.
    if (recortando_) return;
    // Maximo counts code points, not bytes, so a cut never splits a multi-byte letter.
    const std::u32string t = DecodificaUtf8(Txt_Codigo.Texto());
    if (static_cast<int>(t.size()) <= p_.Maximo) return;
    // Should PonTexto fire AlCambiar again, the flag makes that nested call return at once.
    recortando_ = true;
    const int cursor = std::min(Txt_Codigo.Cursor(), p_.Maximo);
    Txt_Codigo.PonTexto(CodificaUtf8(t.substr(0, static_cast<std::size_t>(p_.Maximo))));
    Txt_Codigo.PonCursor(cursor);
    recortando_ = false;
}

void VentanaCodigo::Activa() {
    Txt_Codigo.PonFoco(true, ctx_.Tiempo.Ahora());
    ctx_.Pantalla.Salida().EntradaTexto(true);
}

std::optional<Instante> VentanaCodigo::Tic(Instante ahora) { return Txt_Codigo.Tic(ahora); }

void VentanaCodigo::Termina(bool acepta) {
    ctx_.TocaSonido(acepta ? Clip::Acepta : Clip::Rechaza);
    MensajeRespuesta = acepta ? -1 : 0;
    Cierra();
}

void VentanaCodigo::Atiende(const Evento& e) {
    const Instante ahora = ctx_.Tiempo.Ahora();
    switch (e.Tipo) {
        case TipoEvento::Pulsa:
            if (ControlEn(e.X, e.Y) == &Txt_Codigo) Txt_Codigo.Pulsa(e.X, ahora);
            return;
        case TipoEvento::Tecla:
            if (e.Caracter == Tecla_Escape) return Termina(false);
            if (e.Caracter == Tecla_Intro) {
                if (Admisible()) return Termina(true);
                // A text that is not admitted leaves the window open for correction.
                ctx_.TocaSonido(Clip::Rechaza);
                return;
            }
            Txt_Codigo.Tecla(e, ahora);
            return;
        case TipoEvento::Especial:
        case TipoEvento::Texto: Txt_Codigo.Tecla(e, ahora); return;
        default: return;
    }
}

void PideTexto(Contexto& ctx, PreguntaTexto p, std::function<void(std::optional<std::string>)> alCerrar) {
    // Once the program is closing no window opens, and alCerrar runs before this function returns.
    if (ctx.Pantalla.SalidaPedida()) {
        if (alCerrar) alCerrar(std::nullopt);
        return;
    }
    auto v = std::make_unique<VentanaCodigo>(ctx, std::move(p));
    // Taken before v is moved away; the callback reads the answer through it.
    const VentanaCodigo* ventana = v.get();
    ctx.Pantalla.Abre(std::move(v), [&ctx, ventana, alCerrar = std::move(alCerrar)] {
        ctx.Pantalla.Salida().EntradaTexto(false);
        if (!alCerrar) return;
        if (ventana->Aceptada() && ventana->Admisible()) alCerrar(ventana->Escrito());
        else alCerrar(std::nullopt);
    });
}

}  // namespace parchis
