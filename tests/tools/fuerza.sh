#!/usr/bin/env bash
# parchis-util fuerza: the same seed gives the same table whatever the
# threads, every level is there with a consistent interval, and bad
# arguments exit 2 with one line on stderr.
set -uo pipefail
util=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
sin_tiempo() { sed 's/,"segundos":.*//'; }

a=$("$util" fuerza --partidas 40 --semilla 9 --hilos 1 --formato json) || falla "fuerza terminó con error"
b=$("$util" fuerza --partidas 40 --semilla 9 --hilos 5 --formato json)
[ "$(sin_tiempo <<<"$a")" == "$(sin_tiempo <<<"$b")" ] || falla "el resultado depende del número de hilos"
[[ $b == *'"hilos":5}' ]] || falla "no dice cuántos hilos usó: $b"
c=$("$util" fuerza --partidas 40 --semilla 10 --hilos 5 --formato json)
[ "$(sin_tiempo <<<"$a")" != "$(sin_tiempo <<<"$c")" ] || falla "semillas distintas dieron el mismo resultado"

niveles=$(grep -o '"nivel":[0-9]*' <<<"$a" | cut -d: -f2 | tr '\n' ' ')
[ "$niveles" == "0 10 20 30 40 50 60 70 80 90 100 " ] || falla "niveles: $niveles"
[ "$(grep -o '"partidas":40,' <<<"$a" | wc -l)" == 11 ] || falla "no hay 40 partidas en cada nivel"
# Each share lies inside its own interval, and the interval inside [0, 1].
while read -r v p desde hasta; do
  awk -v v="$v" -v p="$p" -v d="$desde" -v h="$hasta" \
    'BEGIN { exit !(v >= 0 && v <= 40 && p == v / 40 && 0 <= d && d <= p && p <= h && h <= 1) }' ||
    falla "intervalo incoherente: victorias $v proporción $p [$desde, $hasta]"
done < <(grep -o '"victorias":[0-9]*,"proporcion":[0-9.]*,"intervalo_95":\[[0-9.]*,[0-9.]*\]' <<<"$a" |
         sed 's/"victorias":\([0-9]*\),"proporcion":\([0-9.]*\),"intervalo_95":\[\([0-9.]*\),\([0-9.]*\)\]/\1 \2 \3 \4/')

t=$("$util" fuerza --partidas 8 --hilos 2)
[ "$(wc -l <<<"$t")" == 13 ] || falla "la tabla no tiene cabecera, 11 niveles y pie: $t"
grep -q '^  100 ' <<<"$t" || falla "falta la fila del nivel 100"
[[ $(tail -n1 <<<"$t") == "88 partidas en "*" s con 2 hilos" ]] || falla "pie: $(tail -n1 <<<"$t")"

while IFS= read -r caso; do
  [ -z "$caso" ] && continue
  err=$(eval "\"$util\" $caso" 2>&1 >/dev/null); rc=$?
  [ "$rc" == 2 ] || falla "'$caso' terminó con $rc en vez de 2"
  [ "$(wc -l <<<"$err")" == 1 ] || falla "'$caso' no dio un mensaje de una línea: $err"
done <<'CASOS'
fuerza --partidas 0
fuerza --partidas 6
fuerza --partidas x
fuerza --partidas
fuerza --hilos 0
fuerza --semilla -1
fuerza --formato xml
fuerza --niveles 1,2,3,4
fuerza --verifica
fuerza sobrante
CASOS

[ "$fallos" == 0 ] && echo "parchis-util fuerza: todo correcto"
exit "$fallos"
