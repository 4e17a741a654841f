// A single-line text field (the Txt_ controls): a sunken white box with the
// text, and while it has the focus a blinking caret that clicks place and
// the arrow, Home and End keys move. Typed text arrives as the platform's
// text events (UTF-8, possibly several characters at once); a character
// the files cannot store (no Windows-1252 byte) or a control character is
// refused. Backspace and Delete remove whole characters. Every change of the
// text runs `AlCambiar`, as a field's Change event does.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Escala.h"
#include "platform/Evento.h"
#include "resources/Duraciones.h"
#include "ui/Ventana.h"

namespace parchis {

class CampoTexto : public Control {
public:
    // ancho x alto in the layout's pixels, drawn at the scale `e`.
    CampoTexto(std::string nombre, int ancho, int alto, const Escala& e = {});

    // The text, UTF-8.
    std::string Texto() const;
    // Replaces the text; `AlCambiar` runs when it differs from the old one.
    // The caret keeps its place, within the new text.
    void PonTexto(const std::string& texto);
    // The caret, in characters from the start (the field's SelStart).
    int Cursor() const { return cursor_; }
    void PonCursor(int posicion);
    int Longitud() const { return static_cast<int>(texto_.size()); }

    bool Foco() const { return foco_; }
    // Gains or loses the focus at `ahora`; the caret shows at once.
    void PonFoco(bool foco, Instante ahora);

    // A key or text event while the field has the focus; true when it used it.
    bool Tecla(const Evento& e, Instante ahora);
    // A press at (x, y) of the window's client area, on the field: the caret
    // goes to the character boundary nearest to it.
    void Pulsa(double x, Instante ahora);

    // The caret's blink; the instant of its next change, none without focus.
    std::optional<Instante> Tic(Instante ahora);
    static constexpr std::chrono::milliseconds Parpadeo{530};

    // Whether the caret is drawn now, and its column inside the field (screen pixels).
    bool CursorVisible() const { return foco_ && encendido_; }
    int CursorX() const;

    std::function<void()> AlCambiar;

private:
    void Cambia(std::u32string nuevo, int cursor);
    void Reinicia(Instante ahora);  // caret on, blink restarted, scrolled into view
    int AnchoHasta(int caracteres) const;
    void Dibuja();

    Escala escala_;
    std::u32string texto_;
    int cursor_ = 0;
    int desplazamiento_ = 0;  // pixels scrolled off to the left
    bool foco_ = false;
    bool encendido_ = false;
    Instante cambio_{};
};

}  // namespace parchis
