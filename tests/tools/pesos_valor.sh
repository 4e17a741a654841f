#!/usr/bin/env bash
# The shipped weights of the position's value are what `aprende` makes with
# the arguments their file names; its report says the fit beats guessing
# and lists the calibration by tenths.
set -uo pipefail
util=$1
pesos=$2
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

linea=$(head -n1 "$pesos")
[[ $linea =~ aprende\ --partidas\ ([0-9]+)\ --semilla\ ([0-9]+) ]] || { echo "FALLO: cabecera: $linea"; exit 1; }
partidas=${BASH_REMATCH[1]}; semilla=${BASH_REMATCH[2]}
informe=$("$util" aprende --partidas "$partidas" --semilla "$semilla" --hilos 4 --salida "$tmp/pesos.h") ||
  falla "aprende terminó con error"
if ! cmp -s "$tmp/pesos.h" "$pesos"; then
  diff "$pesos" "$tmp/pesos.h" >"$tmp/diferencias"
  falla "los pesos no son los que da aprende --partidas $partidas --semilla $semilla: $(head -n 6 "$tmp/diferencias")"
fi

[[ $informe =~ \"perdida_log\":([0-9.]+),\"perdida_log_uniforme\":([0-9.]+) ]] || falla "informe: $informe"
awk -v a="${BASH_REMATCH[1]}" -v b="${BASH_REMATCH[2]}" 'BEGIN { exit !(a < b - 0.2) }' ||
  falla "el valor no predice mejor que el azar: $informe"
[ "$(grep -o '"decil":' <<<"$informe" | wc -l)" == 10 ] || falla "faltan deciles en la calibración: $informe"
# Each tenth's observed share within 0.1 of what it predicts.
while read -r prevista observada; do
  awk -v p="$prevista" -v o="$observada" 'BEGIN { exit !(o > p - 0.1 && o < p + 0.1) }' ||
    falla "mal calibrado: prevista $prevista, observada $observada"
done < <(grep -o '"prevista":[0-9.]*,"observada":[0-9.]*' <<<"$informe" | sed 's/"prevista":\([0-9.]*\),"observada":\([0-9.]*\)/\1 \2/')

# Few games still make a file, and bad arguments exit 2.
"$util" aprende --partidas 20 --semilla 3 --hilos 2 --salida "$tmp/pocas.h" >/dev/null || falla "aprende con 20 partidas"
grep -q 'inline constexpr PesosValorPosicion PesosValor' "$tmp/pocas.h" || falla "el fichero no declara los pesos"
for caso in "--partidas -1" "--partidas x" "--hilos 0" "sobrante"; do
  # shellcheck disable=SC2086
  "$util" aprende $caso >/dev/null 2>&1; rc=$?
  [ "$rc" == 2 ] || falla "'aprende $caso' terminó con $rc en vez de 2"
done
"$util" aprende --partidas 4 --salida "$tmp/no/existe.h" >/dev/null 2>&1; rc=$?
[ "$rc" == 1 ] || falla "una salida que no se puede escribir terminó con $rc en vez de 1"

[ "$fallos" == 0 ] && echo "parchis-util aprende: todo correcto"
exit "$fallos"
