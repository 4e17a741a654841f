#include "board/Geometria.h"

namespace parchis {

void Geometria::Dispone(double anchoPantalla, double altoPantalla) {
    AnchoPantalla = Nearest(anchoPantalla);
    AltoPantalla = Nearest(altoPantalla);
    ClasePantalla = AnchoPantalla < 800 ? 1 : AnchoPantalla == 800 ? 2 : 3;
    const int c = 6 * ClasePantalla + 15;
    AnchoCasilla = c;
    LargoCasilla = Nearest(7.0 * c / 3.0);
    DiametroFicha = c - 5;
    LadoCuadro = 3 * LargoCasilla;
    MargenTablero = Floor((AltoPantalla - 21.0 * c) / 2.0);
    LadoTablero = 2 * MargenTablero + 21 * c;

    const int m = MargenTablero, lejos = m + 6 * LargoCasilla;
    CuadroX = {0, lejos, lejos, m, m};
    CuadroY = {0, lejos, m, m, lejos};
}

bool Geometria::EsHorizontal(int s) {
    return (s >= 9 && s <= 25) || (s >= 43 && s <= 59) || (s >= 77 && s <= 84) || (s >= 93 && s <= 100);
}

void Geometria::PosicionCasilla(int s, int p, int j, int k) {
    const double c = AnchoCasilla, u = LargoCasilla, m = MargenTablero;
    // Lane coordinates across an arm (Nearest) and the row coordinate of the
    // arm ends (Floor of 21.5c); the arm-end squares are built from these
    // exactly as written, since the order of rounding decides the last pixel.
    const int carril55 = Nearest(m + 5.5 * u), carril35 = Nearest(m + 3.5 * u), carril45 = Nearest(m + 4.5 * u);
    auto fila = [&](double filas) { return Floor(filas * c) + MargenTablero; };

    if (s < 0 || s > 100) return;
    if (s == 0) {
        if (p < 1 || p > 4) return;
        const double bx = CuadroX[p], by = CuadroY[p];
        const double t = (4 - j) * (DiametroFicha + 4.0);
        switch (p) {
            case 1: PosX = CuadroX[p] + AnchoCasilla; PosY = Nearest(by + 2.5 * c + t); break;
            case 2: PosX = Nearest(bx + 2.5 * c + t); PosY = CuadroY[p] + 6 * AnchoCasilla; break;
            case 3: PosX = CuadroX[p] + 6 * AnchoCasilla; PosY = Nearest(by + 4.5 * c - t); break;
            case 4: PosX = Nearest(bx + 4.5 * c - t); PosY = CuadroY[p] + AnchoCasilla; break;
        }
        return;
    }
    if (s >= 1 && s <= 8) { PosX = carril55; PosY = fila(21.5 - s); }
    else if (s <= 16) { PosX = fila(s + 4.5); PosY = carril55; }
    else if (s == 17) { PosX = fila(21.5) - AnchoCasilla; PosY = carril55 - LargoCasilla; }
    else if (s <= 25) { PosX = fila(38.5 - s); PosY = carril35; }
    else if (s <= 33) { PosX = carril55; PosY = fila(33.5 - s); }
    else if (s == 34) { PosX = carril55 - LargoCasilla; PosY = fila(-0.5) + AnchoCasilla; }
    else if (s <= 42) { PosX = carril35; PosY = fila(s - 34.5); }
    else if (s <= 50) { PosX = fila(50.5 - s); PosY = carril35; }
    else if (s == 51) { PosX = fila(-0.5) + AnchoCasilla; PosY = carril35 + LargoCasilla; }
    else if (s <= 59) { PosX = fila(s - 51.5); PosY = carril55; }
    else if (s <= 67) { PosX = carril35; PosY = fila(s - 46.5); }
    else if (s == 68) { PosX = carril35 + LargoCasilla; PosY = fila(21.5) - AnchoCasilla; }
    else if (s <= 75) { PosX = carril45; PosY = fila(88.5 - s); }
    else if (s == 76) {
        PosY = fila(12.5);
        if (k == 1) PosX = carril45;
        else if (k == 2) PosX = Nearest(m + 4.1 * u);
        else if (k == 3) PosX = Nearest(m + 4.9 * u);
        else if (k == 4) { PosX = carril45; PosY = Nearest(fila(12.5) - 0.4 * u); }
    }
    // Azul's column counts from 96.5 like the other three columns (first
    // square one row inside the arm end); 97.5 would put 77 on square 17.
    else if (s <= 83) { PosX = fila(96.5 - s); PosY = carril45; }
    else if (s == 84) {
        PosX = fila(12.5);
        if (k == 1) PosY = carril45;
        else if (k == 2) PosY = Nearest(m + 4.9 * u);
        else if (k == 3) PosY = Nearest(m + 4.1 * u);
        else if (k == 4) { PosY = carril45; PosX = Nearest(fila(12.5) - 0.4 * u); }
    }
    else if (s <= 91) { PosX = carril45; PosY = fila(s - 83.5); }
    else if (s == 92) {
        PosY = fila(8.5);
        if (k == 1) PosX = carril45;
        else if (k == 2) PosX = Nearest(m + 4.9 * u);
        else if (k == 3) PosX = Nearest(m + 4.1 * u);
        else if (k == 4) { PosX = carril45; PosY = Nearest(fila(8.5) + 0.4 * u); }
    }
    else if (s <= 99) { PosX = fila(s - 91.5); PosY = carril45; }
    else if (s == 100) {
        PosX = fila(8.5);
        if (k == 1) PosY = carril45;
        else if (k == 2) PosY = Nearest(m + 4.1 * u);
        else if (k == 3) PosY = Nearest(m + 4.9 * u);
        else if (k == 4) { PosY = carril45; PosX = Nearest(fila(8.5) + 0.4 * u); }
    }
}

void Geometria::MedidasCasilla(int s) {
    const double c = AnchoCasilla, u = LargoCasilla, d = DiametroFicha;
    if (s == 0) {
        MedioAncho = MedioAlto = Nearest(d / 2);
        return;
    }
    if (s < 0 || s > 100) return;
    if (EsHorizontal(s)) {
        MedioAncho = Nearest(c / 2);
        MedioAlto = Nearest(u / 2);
        DesvioX = 0;
        DesvioY = Nearest(d / 2 + 1);
    } else {
        MedioAncho = Nearest(u / 2);
        MedioAlto = Nearest(c / 2);
        DesvioX = Nearest(d / 2 + 1);
        DesvioY = 0;
    }
}

}  // namespace parchis
