/*
 * Edits one line of text held as UTF-32, so that caret positions count whole characters, and
 * converts it to UTF-8 for drawing and for callers. Typing, deleting and PonTexto all pass through
 * Cambia, which stores text and caret, redraws and then notifies; caret moves leave it out. Dibuja
 * repaints the whole box and also settles the scroll offset, which Pulsa and CursorX need to
 * convert between field and text columns. The owner must call Tic again at the instant it returns,
 * or the caret stops blinking.
 */
#include "ui/CampoTexto.h"

#include <algorithm>
#include <cmath>

#include "files/Windows1252.h"
#include "platform/Utf8.h"
#include "ui/Estilo.h"
#include "ui/Selectores.h"

namespace parchis {

namespace {

constexpr Color FondoCampo = BlancoLuz;
constexpr int Borde = 2, Margen = 1;

// Tab (0x09) is refused and é (0xE9) passes. The euro sign passes too, as U+20AC: only the code
// points 0x80 to 0x9F are barred, not the bytes that the table gives to printable characters.
bool Admitido(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;  // controls, also those the table maps
    return CabeEnWindows1252(c);
}

}  // namespace

CampoTexto::CampoTexto(std::string nombre, int ancho, int alto, const Escala& e)
    : Control(std::move(nombre), e(ancho), e(alto), FondoCampo), escala_(e) {
    Dibuja();
}

std::string CampoTexto::Texto() const { return CodificaUtf8(texto_); }

void CampoTexto::PonTexto(const std::string& texto) {
    std::u32string nuevo = DecodificaUtf8(texto);
    const int cursor = cursor_;
    Cambia(std::move(nuevo), cursor);
}

void CampoTexto::PonCursor(int posicion) {
    cursor_ = std::clamp(posicion, 0, Longitud());
    // Passing the old cambio_ lights the caret without moving its next blink, as no current time
    // is at hand here.
    if (foco_) Reinicia(cambio_);
    else Dibuja();
}

// The one place where the text changes. The callback comes last, when text, caret and picture
// already agree, so it can read the field; setting an equal text redraws but does not notify.
void CampoTexto::Cambia(std::u32string nuevo, int cursor) {
    const bool distinto = nuevo != texto_;
    texto_ = std::move(nuevo);
    cursor_ = std::clamp(cursor, 0, Longitud());
    if (foco_) encendido_ = true;
    Dibuja();
    if (distinto && AlCambiar) AlCambiar();
}

void CampoTexto::PonFoco(bool foco, Instante ahora) {
    foco_ = foco;
    if (foco_) Reinicia(ahora);
    else Dibuja();
}

void CampoTexto::Reinicia(Instante ahora) {
    encendido_ = true;
    cambio_ = ahora;
    Dibuja();
}

bool CampoTexto::Tecla(const Evento& e, Instante ahora) {
    if (!foco_) return false;
    switch (e.Tipo) {
        case TipoEvento::Texto: {
            // One character at a time, as a field changes with each key.
            for (char32_t c : DecodificaUtf8(e.Texto)) {
                // Skips only this character: "a", tab, "b" in one event inserts "ab" and notifies
                // twice.
                if (!Admitido(c)) continue;
                // Edited as a copy, because Cambia compares the new text with texto_ to decide
                // whether to notify.
                std::u32string t = texto_;
                t.insert(t.begin() + cursor_, c);
                Cambia(std::move(t), cursor_ + 1);
            }
            Reinicia(ahora);
            return true;
        }
        case TipoEvento::Tecla:
            // 8 is Backspace. At the start of the text it deletes nothing but still counts as
            // used.
            if (e.Caracter == 8) {
                if (cursor_ > 0) {
                    std::u32string t = texto_;
                    t.erase(t.begin() + (cursor_ - 1));
                    Cambia(std::move(t), cursor_ - 1);
                }
                Reinicia(ahora);
                return true;
            }
            // A character key's text comes as a Texto event of its own.
            return e.Caracter >= 32;
        case TipoEvento::Especial:
            switch (e.Especial) {
                case TeclaEspecial::Izquierda: cursor_ = std::max(0, cursor_ - 1); break;
                case TeclaEspecial::Derecha: cursor_ = std::min(Longitud(), cursor_ + 1); break;
                case TeclaEspecial::Inicio: cursor_ = 0; break;
                case TeclaEspecial::Fin: cursor_ = Longitud(); break;
                case TeclaEspecial::Suprimir:
                    if (cursor_ < Longitud()) {
                        std::u32string t = texto_;
                        t.erase(t.begin() + cursor_);
                        Cambia(std::move(t), cursor_);
                    }
                    break;
                // Other special keys return before Reinicia, so they stay unused and do not
                // disturb the blink.
                default: return false;
            }
            Reinicia(ahora);
            return true;
        default: return false;
    }
}

void CampoTexto::Pulsa(double x, Instante ahora) {
    // From the window's column to one measured from the start of the text, the scrolled-off part
    // included; CursorX does the reverse.
    const double dentro = x - X - escala_(Borde + Margen) + desplazamiento_;
    int mejor = 0;
    double distancia = std::abs(dentro);
    // With boundaries at 0, 8 and 16, a press at 13 is 13, 5 and 3 away and picks 2. The strict
    // comparison gives a tie to the left one.
    for (int i = 1; i <= Longitud(); ++i) {
        const double d = std::abs(dentro - AnchoHasta(i));
        if (d < distancia) mejor = i, distancia = d;
    }
    cursor_ = mejor;
    foco_ = true;
    Reinicia(ahora);
}

std::optional<Instante> CampoTexto::Tic(Instante ahora) {
    if (!foco_) return std::nullopt;
    if (ahora >= cambio_ + Parpadeo) {
        // Whole periods that passed, so a late wake-up keeps the rhythm.
        const auto periodos = (ahora - cambio_) / Parpadeo;
        // Only an odd count changes the caret: 1200 ms late is two periods of 530, so it stays as
        // it was, cambio_ moves on 1060 and the next change is due at 1590.
        if (periodos % 2 == 1) encendido_ = !encendido_;
        cambio_ += periodos * Parpadeo;
        Dibuja();
    }
    return cambio_ + Parpadeo;
}

// Measures the whole prefix in the font that Dibuja uses, so the caret matches the drawn text.
int CampoTexto::AnchoHasta(int caracteres) const {
    return Fuentes(escala_).Normal.Ancho(CodificaUtf8(std::u32string_view(texto_).substr(0, caracteres)));
}

int CampoTexto::CursorX() const { return escala_(Borde + Margen) + AnchoHasta(cursor_) - desplazamiento_; }

void CampoTexto::Dibuja() {
    const Fuente& f = Fuentes(escala_).Normal;
    const int w = Sup.Ancho(), h = Sup.Alto(), dentro = escala_(Borde + Margen);
    // Scrolled so that the caret stays inside the box.
    const int visible = w - 2 * dentro - escala_(1);
    const int x = AnchoHasta(cursor_);
    if (x - desplazamiento_ > visible) desplazamiento_ = x - visible;
    if (x < desplazamiento_) desplazamiento_ = x;
    const int total = AnchoHasta(Longitud());
    // Takes back scroll that a shorter text no longer needs: with 100 visible and an offset of 30,
    // a text cut to 90 returns to 0.
    desplazamiento_ = std::max(0, std::min(desplazamiento_, std::max(0, total - visible)));

    Sup.Rellena(FondoCampo);
    const int y = (h - f.AltoLinea()) / 2;
    Sup.Texto(dentro - desplazamiento_, y, Texto(), f, NegroTexto);
    if (CursorVisible()) {
        const int cx = CursorX();
        if (escala_.Unidad()) Sup.Linea(cx, y, cx, y + f.AltoLinea(), NegroTexto);
        else Sup.RellenaRect(cx, y, escala_(1), f.AltoLinea(), NegroTexto);
    }
    // The sunken edge, drawn last so that scrolled text never shows on it.
    MarcoHundido(Sup, ColorNegro, GrisLuz, escala_);
}

}  // namespace parchis
