// The message dialog `mensajes`: the one window for every notice (one
// button) and every yes/no question (Sí / No). It is built afresh for each
// message, so its size always fits the number of lines asked for. It does
// not wait: it is pushed on the desktop and its answer comes back through
// a callback once it closes.
#pragma once

#include <functional>
#include <string>

#include "platform/Superficie.h"
#include "ui/Contexto.h"
#include "ui/Ventana.h"

namespace parchis {

// Where everything of a dialog of `lineas` lines and `botones` buttons goes
// on a screen of that size: the dialog on the screen (beside the board when
// the strip holds it), the controls in its client area, at the screen's scale.
struct DisposicionMensaje {
    Rectangulo Dialogo;                // screen position and size
    Rectangulo Titulo, Mensaje;        // Tex_Titulo, Tex_Mensaje
    Rectangulo Salir, Si, No;          // Pic_Salir, Pic_Si, Pic_No
    bool DosBotones = false;           // Pic_Si and Pic_No shown, else Pic_Salir
    // The fonts' sizes, the text's line pitch and right margin, and the
    // width of a one-pixel line, all at the screen's scale.
    double PuntosTitulo = 12, PuntosMensaje = 9.75;
    int PasoLinea = 16, MargenTexto = 5, Borde = 1;
};

DisposicionMensaje Disposicion(int lineas, int botones, int anchoPantalla, int altoPantalla);

constexpr int AnchoMensaje = 400;
constexpr int LadoBotonMensaje = 56;
constexpr Color FondoMensaje = 0xC0C0C0;
constexpr Color ColorTitulo = 0x000080;

class Mensajes : public Ventana {
public:
    Mensajes(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones);

    // -1 for Sí, 0 for No; 0 from the start of a two-button dialog, so a
    // dialog closed any other way answers no.
    int MensajeRespuesta = 0;
    // Whether a two-button dialog was answered Sí.
    bool Si() const { return MensajeBotones != 1 && MensajeRespuesta == -1; }
    const int MensajeLineas, MensajeBotones;
    const std::string Titulo, Texto;

    Control Tex_Titulo, Tex_Mensaje, Pic_Si, Pic_No, Pic_Salir;

    void Atiende(const Evento& e) override;

private:
    // The layout is worked out once, by the public constructor.
    Mensajes(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones,
             const DisposicionMensaje& d);
    void Responde(bool si);   // a click on Pic_Si or Pic_No
    void Acepta();            // a click on Pic_Salir
    void Termina(int sonido);

    Contexto& ctx_;
};

// Shows the dialog over the top window and returns at once. `alContestar`
// runs when it closed: true when a two-button dialog was answered Sí; false
// for No, for a notice, and when the end of the program closed it. With
// the end already asked for, nothing is shown and the answer is false at once.
void Mensaje(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones,
             std::function<void(bool si)> alContestar = {});

// The two questions that protect a game in progress; the answer is true
// (go ahead) at once when no game is being played.
void ConfirmaSalida(Contexto& ctx, std::function<void(bool si)> alContestar);
void ConfirmaNuevaPartida(Contexto& ctx, std::function<void(bool si)> alContestar);


}  // namespace parchis
