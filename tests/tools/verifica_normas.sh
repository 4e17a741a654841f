#!/usr/bin/env bash
# Every combination of the four rule options plays without breaking the
# board's invariants (the long run is a separate, manual check).
set -euo pipefail
util=$1
for a in 1 2; do for b in 1 2; do for c in 1 2; do for d in 1 2; do
  "$util" torneo --partidas 300 --verifica --normas "$a,$b,$c,$d" --semilla 11 >/dev/null
done; done; done; done
echo "16 combinaciones verificadas"
