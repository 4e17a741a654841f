#include "core/Desplazamiento.h"

namespace parchis {

namespace {

// A square the player's piece may be put on by hand: the track and its own
// home column, not a goal square (those are dropped on by their triangle),
// not a full square, and not the four squares before its own exit square,
// which its pieces never pass.
bool AdmiteFicha(const ParGbl& e, int J, int origen, int k) {
    if (k == CasillaMeta[1] || k == CasillaMeta[2] || k == CasillaMeta[3] || k == CasillaMeta[4]) return false;
    if (e.Tablero.Casilla[k][2] != 0 && k != origen) return false;
    if (!(k <= CasillasRecorrido || (CasillaMeta[J] - 7 <= k && k <= CasillaMeta[J]))) return false;
    return !(CasillaSalida[J] - 4 <= k && k < CasillaSalida[J]);
}

}  // namespace

int DestinoDesplazamiento(const ParGbl& e, int J, int origen, bool enCuadro, bool enMeta,
                          const std::function<bool(int)>& toca) {
    int destino = -1;
    if (enCuadro) destino = 0;
    else if (enMeta) destino = CasillaMeta[J];
    else
        for (int k = 1; k < NumCasillas; ++k)
            if (toca(k) && AdmiteFicha(e, J, origen, k)) {
                destino = k;
                break;
            }
    return destino == origen ? -1 : destino;
}

}  // namespace parchis
