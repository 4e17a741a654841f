#include "core/Invariantes.h"

namespace parchis {

bool EnCaminoDe(int jugador, int casilla) {
    if (casilla >= 0 && casilla <= CasillasRecorrido) return true;
    return casilla >= PrimeraCasillaPasillo[jugador] && casilla <= CasillaMeta[jugador];
}

std::string CompruebaInvariantes(const ParGbl& e, bool tercerPermitido) {
    auto T = [](int v) { return std::to_string(v); };
    for (int p = 1; p <= NumJugadores; ++p) {
        int espera = 0, meta = 0;
        for (int k = 1; k <= NumFichas; ++k) {
            const int pos = e.PosicionFicha[p][k];
            if (!EnCaminoDe(p, pos))
                return "la ficha " + T(CodigoFicha(p, k)) + " está en la casilla " + T(pos) + ", fuera de su camino";
            if (pos == 0) ++espera;
            else if (pos == CasillaMeta[p]) ++meta;
            else {
                int veces = 0;
                for (int s = 1; s <= NumCasillas; ++s)
                    for (int k2 = 1; k2 <= 3; ++k2) veces += e.Casilla[s][k2] == CodigoFicha(p, k);
                int enSuCasilla = 0;
                for (int k2 = 1; k2 <= 3; ++k2) enSuCasilla += e.Casilla[pos][k2] == CodigoFicha(p, k);
                if (veces != 1 || enSuCasilla != 1)
                    return "la ficha " + T(CodigoFicha(p, k)) + " de la casilla " + T(pos) + " aparece " + T(veces) +
                           " veces en el tablero";
            }
        }
        if (espera != e.FichasEnEspera[p])
            return "el jugador " + T(p) + " tiene " + T(e.FichasEnEspera[p]) + " fichas en espera contadas y " +
                   T(espera) + " en su cuadro";
        if (meta != e.FichasEnMeta[p])
            return "el jugador " + T(p) + " tiene " + T(e.FichasEnMeta[p]) + " fichas en meta contadas y " + T(meta) +
                   " en su casa";
    }
    for (int s = 1; s <= NumCasillas; ++s) {
        const auto& c = e.Casilla[s];
        for (int k = 1; k <= 3; ++k) {
            const int codigo = c[k];
            if (codigo == 0) continue;
            const int p = DuenoDe(codigo), f = FichaDe(codigo);
            if (p < 1 || p > NumJugadores || f < 1 || f > NumFichas)
                return "código " + T(codigo) + " no válido en la casilla " + T(s);
            if (e.PosicionFicha[p][f] != s)
                return "la casilla " + T(s) + " guarda la ficha " + T(codigo) + ", que está en la casilla " +
                       T(e.PosicionFicha[p][f]);
            if (s == CasillaMeta[p]) return "la ficha " + T(codigo) + " está anotada en su casa";
        }
        if ((c[1] == 0 && (c[2] != 0 || c[3] != 0)) || (c[2] == 0 && c[3] != 0))
            return "la casilla " + T(s) + " tiene huecos entre sus fichas";
        if (c[3] != 0 && !tercerPermitido) return "la casilla " + T(s) + " tiene tres fichas";
    }
    return "";
}

}  // namespace parchis
