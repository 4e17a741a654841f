#include "board/Geometria.h"

#include <algorithm>

#include "platform/Escala.h"

namespace parchis {

namespace {

// Square 0 is a waiting box and so needs one of the four players.
bool Existe(int casilla, int jugador) {
    if (casilla < 0 || casilla > 100) return false;
    return casilla != 0 || (jugador >= 1 && jugador <= 4);
}

}  // namespace

void Geometria::Dispone(double anchoPantalla, double altoPantalla) {
    AnchoPantalla = Nearest(anchoPantalla);
    AltoPantalla = Nearest(altoPantalla);
    ClasePantalla = AnchoPantalla < 800 ? 1 : AnchoPantalla == 800 ? 2 : 3;
    // Past 1024 the board grows with the height: the largest class whose 21
    // squares and a 37-pixel frame each side still fit.
    if (AnchoPantalla > 1024)
        while (21 * (6 * (ClasePantalla + 1) + 15) + 74 <= AltoPantalla) ++ClasePantalla;
    int lado = AltoPantalla;
    ControlesAbajo = false;
    // A portrait, square or low screen: the board would leave the strip's
    // controls no room, or not fit at all. Its side is then what the width
    // leaves beside the strip or, when that gives a larger board, what the
    // height leaves above a band of controls (its last row and column on the
    // screen); the class the largest whose squares fit it with a frame of at
    // least 16 pixels (as at 800 x 600).
    const Escala e = Escala::DePantalla(AnchoPantalla, AltoPantalla);
    const int franja = e(AnchoFranjaMinimo);
    const int c0 = 6 * ClasePantalla + 15;
    const int alto0 = 2 * Floor((AltoPantalla - 21.0 * c0) / 2.0) + 21 * c0;
    if (AnchoPantalla - alto0 < franja || AltoPantalla < 21 * c0) {
        const int alLado = std::min(AltoPantalla, AnchoPantalla - franja);
        const int banda = e(AltoPanelTumbado) + 2 * e(MargenBanda);
        const int encima = std::min(AnchoPantalla - 1, AltoPantalla - 1 - banda);
        ControlesAbajo = encima > alLado;
        lado = std::max(alLado, encima);
        ClasePantalla = 1;
        while (21 * (6 * (ClasePantalla + 1) + 15) + 32 <= lado) ++ClasePantalla;
    }
    const int c = 6 * ClasePantalla + 15;
    AnchoCasilla = c;
    LargoCasilla = Nearest(7.0 * c / 3.0);
    DiametroFicha = c - 5;
    LadoCuadro = 3 * LargoCasilla;
    MargenTablero = Floor((lado - 21.0 * c) / 2.0);
    LadoTablero = 2 * MargenTablero + 21 * c;

    GrosorLinea = 1;
    EscalaNumeros = 1;
    PuntosNumeros = ClasePantalla + 6;
    if (AnchoPantalla > 1024) {
        constexpr int CasillaReferencia = 6 * 3 + 15;  // c at 1024 x 768
        GrosorLinea = std::max(1, Nearest(LadoTablero / 768.0));
        EscalaNumeros = static_cast<double>(c) / CasillaReferencia;
        PuntosNumeros = (3 + 6) * EscalaNumeros;
    }

    const int m = MargenTablero, lejos = m + 6 * LargoCasilla;
    CuadroX = {0, lejos, lejos, m, m};
    CuadroY = {0, lejos, m, m, lejos};
}

bool Geometria::EsHorizontal(int s) {
    return (s >= 9 && s <= 25) || (s >= 43 && s <= 59) || (s >= 77 && s <= 84) || (s >= 93 && s <= 100);
}

Posicion Geometria::PosicionCasilla(int s, int p, int j, int k) const {
    const double c = AnchoCasilla, u = LargoCasilla, m = MargenTablero;
    // Lane coordinates across an arm (Nearest) and the row coordinate of the
    // arm ends (Floor of 21.5c); the arm-end squares are built from these
    // exactly as written, since the order of rounding decides the last pixel.
    const int carril55 = Nearest(m + 5.5 * u), carril35 = Nearest(m + 3.5 * u), carril45 = Nearest(m + 4.5 * u);
    auto fila = [&](double filas) { return Floor(filas * c) + MargenTablero; };

    Posicion r;
    if (!Existe(s, p)) return r;
    if (s == 0) {
        const double bx = CuadroX[p], by = CuadroY[p];
        const double t = (4 - j) * (DiametroFicha + 4.0);
        switch (p) {
            case 1: r.PosX = CuadroX[p] + AnchoCasilla; r.PosY = Nearest(by + 2.5 * c + t); break;
            case 2: r.PosX = Nearest(bx + 2.5 * c + t); r.PosY = CuadroY[p] + 6 * AnchoCasilla; break;
            case 3: r.PosX = CuadroX[p] + 6 * AnchoCasilla; r.PosY = Nearest(by + 4.5 * c - t); break;
            case 4: r.PosX = Nearest(bx + 4.5 * c - t); r.PosY = CuadroY[p] + AnchoCasilla; break;
        }
        return r;
    }
    if (s >= 1 && s <= 8) { r.PosX = carril55; r.PosY = fila(21.5 - s); }
    else if (s <= 16) { r.PosX = fila(s + 4.5); r.PosY = carril55; }
    else if (s == 17) { r.PosX = fila(21.5) - AnchoCasilla; r.PosY = carril55 - LargoCasilla; }
    else if (s <= 25) { r.PosX = fila(38.5 - s); r.PosY = carril35; }
    else if (s <= 33) { r.PosX = carril55; r.PosY = fila(33.5 - s); }
    else if (s == 34) { r.PosX = carril55 - LargoCasilla; r.PosY = fila(-0.5) + AnchoCasilla; }
    else if (s <= 42) { r.PosX = carril35; r.PosY = fila(s - 34.5); }
    else if (s <= 50) { r.PosX = fila(50.5 - s); r.PosY = carril35; }
    else if (s == 51) { r.PosX = fila(-0.5) + AnchoCasilla; r.PosY = carril35 + LargoCasilla; }
    else if (s <= 59) { r.PosX = fila(s - 51.5); r.PosY = carril55; }
    else if (s <= 67) { r.PosX = carril35; r.PosY = fila(s - 46.5); }
    else if (s == 68) { r.PosX = carril35 + LargoCasilla; r.PosY = fila(21.5) - AnchoCasilla; }
    else if (s <= 75) { r.PosX = carril45; r.PosY = fila(88.5 - s); }
    else if (s == 76) {
        r.PosY = fila(12.5);
        r.PosX = carril45;  // slot 1, and any slot outside 1..4
        if (k == 2) r.PosX = Nearest(m + 4.1 * u);
        else if (k == 3) r.PosX = Nearest(m + 4.9 * u);
        else if (k == 4) r.PosY = Nearest(fila(12.5) - 0.4 * u);
    }
    // Azul's column counts from 96.5 like the other three columns (first
    // square one row inside the arm end); 97.5 would put 77 on square 17.
    else if (s <= 83) { r.PosX = fila(96.5 - s); r.PosY = carril45; }
    else if (s == 84) {
        r.PosX = fila(12.5);
        r.PosY = carril45;  // slot 1, and any slot outside 1..4
        if (k == 2) r.PosY = Nearest(m + 4.9 * u);
        else if (k == 3) r.PosY = Nearest(m + 4.1 * u);
        else if (k == 4) r.PosX = Nearest(fila(12.5) - 0.4 * u);
    }
    else if (s <= 91) { r.PosX = carril45; r.PosY = fila(s - 83.5); }
    else if (s == 92) {
        r.PosY = fila(8.5);
        r.PosX = carril45;  // slot 1, and any slot outside 1..4
        if (k == 2) r.PosX = Nearest(m + 4.9 * u);
        else if (k == 3) r.PosX = Nearest(m + 4.1 * u);
        else if (k == 4) r.PosY = Nearest(fila(8.5) + 0.4 * u);
    }
    else if (s <= 99) { r.PosX = fila(s - 91.5); r.PosY = carril45; }
    else if (s == 100) {
        r.PosX = fila(8.5);
        r.PosY = carril45;  // slot 1, and any slot outside 1..4
        if (k == 2) r.PosY = Nearest(m + 4.1 * u);
        else if (k == 3) r.PosY = Nearest(m + 4.9 * u);
        else if (k == 4) r.PosX = Nearest(fila(8.5) + 0.4 * u);
    }
    return r;
}

Medidas Geometria::MedidasCasilla(int s) const {
    const double c = AnchoCasilla, u = LargoCasilla, d = DiametroFicha;
    Medidas r;
    if (s == 0) {
        r.MedioAncho = r.MedioAlto = Nearest(d / 2);
        return r;
    }
    if (s < 0 || s > 100) return r;
    if (EsHorizontal(s)) {
        r.MedioAncho = Nearest(c / 2);
        r.MedioAlto = Nearest(u / 2);
        r.DesvioX = 0;
        r.DesvioY = Nearest(d / 2 + 1);
    } else {
        r.MedioAncho = Nearest(u / 2);
        r.MedioAlto = Nearest(c / 2);
        r.DesvioX = Nearest(d / 2 + 1);
        r.DesvioY = 0;
    }
    return r;
}

CajaToque Geometria::Toca(int s, int p, int j, int k) const {
    // Negative half sizes: no point passes both bounds.
    if (!Existe(s, p)) return {0, 0, -1, -1};
    const Medidas medidas = MedidasCasilla(s);
    const Posicion centro = PosicionCasilla(s, p, j, k);
    return {centro.PosX, centro.PosY, medidas.MedioAncho, medidas.MedioAlto};
}

}  // namespace parchis
