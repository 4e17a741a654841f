/*
 * Checks that the squares' slots and each piece's recorded position agree with each other and with
 * the per-player counts. A first pass over the squares tallies how often each piece is recorded; a
 * second over the players relies on those tallies, so the order of the passes matters. The first
 * mismatch ends the check, and the state is only read.
 */
#include "core/Invariantes.h"

namespace parchis {

namespace {

// The squares each player's pieces can stand on: the waiting box and the
// path from the exit square to the goal.
struct Caminos {
    std::array<std::array<bool, NumCasillas + 1>, NumJugadores + 1> En{};
    Caminos() {
        for (int p = 1; p <= NumJugadores; ++p) {
            En[p][0] = true;
            // Both ends count: step 0 marks the exit square and step PasosHastaMeta the goal.
            for (int i = 0; i <= PasosHastaMeta; ++i) En[p][Avanza(CasillaSalida[p], i, p)] = true;
        }
    }
};

}  // namespace

bool EnCaminoDe(int jugador, int casilla) {
    static const Caminos c;
    // The range tests come before the lookup, so a corrupt position gives false instead of reading
    // outside the table.
    return jugador >= 1 && jugador <= NumJugadores && casilla >= 0 && casilla <= NumCasillas &&
           c.En[jugador][casilla];
}

std::string CompruebaInvariantes(const ParGbl& e, bool tercerPermitido) {
    auto T = [](int v) { return std::to_string(v); };
    std::array<std::array<int, NumFichas + 1>, NumJugadores + 1> veces{};
    for (int s = 1; s <= NumCasillas; ++s) {
        const auto& c = e.Tablero.Casilla[s];
        for (int k = 1; k <= 3; ++k) {
            const int codigo = c[k];
            if (codigo == 0) continue;
            const int p = DuenoDe(codigo), f = FichaDe(codigo);
            if (p < 1 || p > NumJugadores || f < 1 || f > NumFichas)
                return "código " + T(codigo) + " no válido en la casilla " + T(s);
            // Past this test a piece can only be tallied at its own square, so a tally of 2 means
            // two slots of that one square.
            if (e.Tablero.PosicionFicha[p][f] != s)
                return "la casilla " + T(s) + " guarda la ficha " + T(codigo) + ", que está en la casilla " +
                       T(e.Tablero.PosicionFicha[p][f]);
            if (s == CasillaMeta[p]) return "la ficha " + T(codigo) + " está anotada en su casa";
            ++veces[p][f];
        }
        // Slots holding 0, x, 0 or x, 0, y are refused; x, y, 0 passes.
        if ((c[1] == 0 && (c[2] != 0 || c[3] != 0)) || (c[2] == 0 && c[3] != 0))
            return "la casilla " + T(s) + " tiene huecos entre sus fichas";
        if (c[3] != 0 && !tercerPermitido) return "la casilla " + T(s) + " tiene tres fichas";
    }
    for (int p = 1; p <= NumJugadores; ++p) {
        int espera = 0, meta = 0;
        for (int k = 1; k <= NumFichas; ++k) {
            const int pos = e.Tablero.PosicionFicha[p][k];
            if (!EnCaminoDe(p, pos))
                return "la ficha " + T(CodigoFicha(p, k)) + " está en la casilla " + T(pos) + ", fuera de su camino";
            // Waiting and goal pieces need no tally: the first pass skips square 0 and refuses
            // pieces noted on their goal.
            if (pos == 0) ++espera;
            else if (pos == CasillaMeta[p]) ++meta;
            else if (veces[p][k] != 1)
                return "la ficha " + T(CodigoFicha(p, k)) + " de la casilla " + T(pos) + " aparece " +
                       T(veces[p][k]) + " veces en el tablero";
        }
        if (espera != e.Tablero.FichasEnEspera[p])
            return "el jugador " + T(p) + " tiene " + T(e.Tablero.FichasEnEspera[p]) + " fichas en espera contadas y " +
                   T(espera) + " en su cuadro";
        if (meta != e.Tablero.FichasEnMeta[p])
            return "el jugador " + T(p) + " tiene " + T(e.Tablero.FichasEnMeta[p]) + " fichas en meta contadas y " + T(meta) +
                   " en su casa";
    }
    return "";
}

}  // namespace parchis
