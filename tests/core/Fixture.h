// Small helpers to set up board positions in tests.
#pragma once

#include "core/Estado.h"

namespace parchis::prueba {

// A new game: every piece in its waiting box, default settings.
inline ParGbl TableroNuevo() {
    ParGbl e;
    VaciaTablero(e.Tablero);
    e.AplicaAjustes();
    return e;
}

// Moves piece k of player p from wherever it is to square s (0 waiting box,
// the goal square, or a board square, taking the first free slot).
inline void Pon(ParGbl& e, int p, int k, int s) {
    const int codigo = CodigoFicha(p, k);
    const int antes = e.Tablero.PosicionFicha[p][k];
    if (antes == 0) --e.Tablero.FichasEnEspera[p];
    else if (antes == CasillaMeta[p]) --e.Tablero.FichasEnMeta[p];
    else {
        auto& c = e.Tablero.Casilla[antes];
        for (int i = 1; i <= 3; ++i)
            if (c[i] == codigo) c[i] = 0;
        for (int i = 1; i <= 2; ++i)
            if (c[i] == 0) std::swap(c[i], c[i + 1]);
        if (c[1] == 0) std::swap(c[1], c[2]);
        ActualizaOcupacion(e.Tablero, antes);
    }
    e.Tablero.PosicionFicha[p][k] = s;
    if (s == 0) ++e.Tablero.FichasEnEspera[p];
    else if (s == CasillaMeta[p]) ++e.Tablero.FichasEnMeta[p];
    else
        for (int i = 1; i <= 3; ++i)
            if (e.Tablero.Casilla[s][i] == 0) {
                e.Tablero.Casilla[s][i] = codigo;
                break;
            }
    ActualizaOcupacion(e.Tablero, s);
}

// The player to move, with a die face and its count.
inline void Turno(ParGbl& e, int jugador, int dado, int cuenta = -1) {
    e.Turno.JugadorActual = jugador;
    e.Turno.Dado = dado;
    e.Turno.Cuenta = cuenta < 0 ? dado : cuenta;
    e.Turno.JugadaExtra = 0;
}

// PuedeMover read from the rule, step by step.
inline bool PuedeMoverLlano(const ParGbl& e, int p, int n, int s) {
    if (s == 0) return n == 5 && !EsBarreraDe(e.Tablero, CasillaSalida[p], p);
    const int d = Avanza(s, n, p);
    if (d > CasillaMeta[p]) return false;
    if (d != CasillaMeta[p] && e.Tablero.Casilla[d][1] != 0 && e.Tablero.Casilla[d][2] != 0) return false;
    for (int i = 1; i < n; ++i)
        if (EsBarrera(e.Tablero, Avanza(s, i, p))) return false;
    return true;
}

}  // namespace parchis::prueba
