/*
 * Turns an SDL key press into one Evento in three ordered attempts, the first match deciding:
 * Control for keys with a control code, Especial for the non-typing keys, then a printable
 * character. The helpers keep no state and answer 0 or Ninguna when a key is not theirs, which
 * sends TraduceTecla on to the next attempt. The printable character is first worked out from
 * keycode, shift and caps lock, or from the keypad, and is then replaced by the text SDL delivered
 * if that is usable.
 */
#include "platform/SdlTeclas.h"

#include <string>

#include "platform/Utf8.h"

namespace parchis {
namespace {

// Latin-1 without its two control ranges, 0x00-0x1F and 0x7F-0x9F.
bool EsImprimible(char32_t c) { return (c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF); }

bool EsMinuscula(char32_t c) {
    // 0xF7 is the division sign, which sits among the small letters but has no capital.
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}

// The capital of a Latin-1 small letter (its capital is 0x20 below; ß and
// ÿ have none in Latin-1 and stay as they are).
char32_t Mayuscula(char32_t c) { return EsMinuscula(c) ? c - 0x20 : c; }

// The character the keypad types with num lock on.
char32_t CaracterTeclado(SDL_Keycode k) {
    // SDL numbers keypad 1 to 9 consecutively with 0 after 9, so 0 needs its own case.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return U'1' + (k - SDLK_KP_1);
    switch (k) {
        case SDLK_KP_0: return U'0';
        case SDLK_KP_PERIOD: return U'.';
        case SDLK_KP_DIVIDE: return U'/';
        case SDLK_KP_MULTIPLY: return U'*';
        case SDLK_KP_MINUS: return U'-';
        case SDLK_KP_PLUS: return U'+';
        default: return 0;
    }
}

TeclaEspecial Especial(SDL_Keycode k, bool bloqueoNumerico) {
    switch (k) {
        case SDLK_F1: return TeclaEspecial::F1;
        case SDLK_LEFT: return TeclaEspecial::Izquierda;
        case SDLK_RIGHT: return TeclaEspecial::Derecha;
        case SDLK_HOME: return TeclaEspecial::Inicio;
        case SDLK_END: return TeclaEspecial::Fin;
        case SDLK_DELETE: return TeclaEspecial::Suprimir;
        default: break;
    }
    // With num lock on these keys type digits, so they must fall through to CaracterTeclado.
    if (bloqueoNumerico) return TeclaEspecial::Ninguna;
    // The keypad's second meanings, with num lock off.
    switch (k) {
        case SDLK_KP_4: return TeclaEspecial::Izquierda;
        case SDLK_KP_6: return TeclaEspecial::Derecha;
        case SDLK_KP_7: return TeclaEspecial::Inicio;
        case SDLK_KP_1: return TeclaEspecial::Fin;
        case SDLK_KP_PERIOD: return TeclaEspecial::Suprimir;
        default: return TeclaEspecial::Ninguna;
    }
}

int Control(SDL_Keycode k) {
    switch (k) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return 13;
        case SDLK_ESCAPE: return 27;
        case SDLK_BACKSPACE: return 8;
        case SDLK_TAB: return 9;
        default: return 0;
    }
}

}  // namespace

int MayusculasSdl(Uint16 m) {
    return ((m & KMOD_SHIFT) ? 1 : 0) | ((m & KMOD_CTRL) ? 2 : 0) | ((m & KMOD_ALT) ? 4 : 0);
}

bool TraduceTecla(const SDL_Keysym& tecla, const char* textoSiguiente, Evento& evento) {
    // The caller's event is overwritten even when the result is false.
    evento = Evento{};
    evento.Mayusculas = MayusculasSdl(tecla.mod);
    const SDL_Keycode k = tecla.sym;
    const bool bloqueoNumerico = (tecla.mod & KMOD_NUM) != 0;

    if (const int c = Control(k)) {
        evento.Tipo = TipoEvento::Tecla;
        evento.Caracter = c;
        return true;
    }
    if (const TeclaEspecial e = Especial(k, bloqueoNumerico); e != TeclaEspecial::Ninguna) {
        evento.Tipo = TipoEvento::Especial;
        evento.Especial = e;
        return true;
    }

    // Printable keycodes are the layout's unshifted character.
    char32_t c = 0;
    if (k >= 0 && k <= 0xFF && EsImprimible(static_cast<char32_t>(k))) {
        c = static_cast<char32_t>(k);
        // Shift and caps lock cancel out: 'a' gives 'A' with either one and 'a' with both.
        const bool mayusculas = ((tecla.mod & KMOD_SHIFT) != 0) != ((tecla.mod & KMOD_CAPS) != 0);
        if (mayusculas) c = Mayuscula(c);
    } else if (bloqueoNumerico) {
        c = CaracterTeclado(k);
    }
    // Text alone never makes an event; the key must first yield a character of its own.
    if (c == 0) return false;

    // What the layout really typed (shift on punctuation, AltGr, dead keys).
    if (textoSiguiente) {
        const std::u32string texto = DecodificaUtf8(textoSiguiente);
        if (texto.size() == 1 && EsImprimible(texto[0])) c = texto[0];
    }
    evento.Tipo = TipoEvento::Tecla;
    evento.Caracter = static_cast<int>(c);
    return true;
}

}  // namespace parchis
