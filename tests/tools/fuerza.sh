#!/usr/bin/env bash
# parchis-util fuerza: the same seed gives the same table whatever the
# threads, every level is there with a consistent interval, and bad
# arguments exit 2 with one line on stderr.
set -uo pipefail
util=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
sin_tiempo() { sed 's/,"segundos":.*//'; }

a=$("$util" fuerza --partidas 40 --semilla 9 --hilos 1 --formato json --maestro-partidas 2 --partidas-maestro 8) || falla "fuerza terminó con error"
b=$("$util" fuerza --partidas 40 --semilla 9 --hilos 5 --formato json --maestro-partidas 2 --maestro-hilos 2 --partidas-maestro 8)
[ "$(sin_tiempo <<<"$a")" == "$(sin_tiempo <<<"$b")" ] || falla "el resultado depende del número de hilos"
[[ $b == *'"hilos":5}' ]] || falla "no dice cuántos hilos usó: $b"
c=$("$util" fuerza --partidas 40 --semilla 10 --hilos 5 --formato json --maestro-partidas 2 --partidas-maestro 8)
[ "$(sin_tiempo <<<"$a")" != "$(sin_tiempo <<<"$c")" ] || falla "semillas distintas dieron el mismo resultado"

once="0 10 20 30 40 50 60 70 80 90 100 "
niveles=$(sed 's/"maestro":.*//' <<<"$a" | grep -o '"nivel":[0-9]*' | cut -d: -f2 | tr '\n' ' ')
[ "$niveles" == "$once" ] || falla "niveles: $niveles"
[ "$(grep -o '"partidas":40,' <<<"$a" | wc -l)" == 11 ] || falla "no hay 40 partidas en cada nivel"
[ "$(grep -o '"partidas":8,' <<<"$a" | wc -l)" == 22 ] || falla "no hay 8 partidas en cada fila del Maestro"
# The Maestro's rows: every level against three of level 50, then against three of 80.
filas=$(grep -o '"rivales":[0-9]*,"nivel":[0-9]*' <<<"$a" | sed 's/"rivales":\([0-9]*\),"nivel":\([0-9]*\)/\1:\2/' | tr '\n' ' ')
esperadas=$(for r in 50 80; do for n in $once; do printf '%s:%s ' "$r" "$n"; done; done)
[ "$filas" == "$esperadas" ] || falla "filas del Maestro: $filas"
# The levels' games do not change with the Maestro's budget, nor without its rows.
d=$("$util" fuerza --partidas 40 --semilla 9 --hilos 3 --formato json --maestro-partidas 3 --partidas-maestro 8)
niveles_de() { sed 's/,"maestro":.*//' <<<"$1" | sed 's/"maestro_partidas":[0-9]*,//'; }
[ "$(niveles_de "$a")" == "$(niveles_de "$d")" ] || falla "el presupuesto del Maestro cambió las filas de los niveles"
[ "$(sin_tiempo <<<"$a")" != "$(sin_tiempo <<<"$d")" ] || falla "--maestro-partidas no cambió las filas del Maestro"
m=$("$util" fuerza --partidas 40 --semilla 9 --hilos 3 --formato json --maestro-partidas 2 --partidas-maestro 8 --solo-maestro)
[[ $m == *'"niveles":[],"maestro":[{"rivales":50,'* ]] || falla "--solo-maestro: $m"
[ "$(sed 's/.*"maestro":\[//; s/\],"segundos".*//' <<<"$m")" == "$(sed 's/.*"maestro":\[//; s/\],"segundos".*//' <<<"$a")" ] ||
  falla "--solo-maestro no juega las mismas partidas del Maestro"
# Each share lies inside its own interval, and the interval inside [0, 1].
while read -r n v p desde hasta; do
  awk -v n="$n" -v v="$v" -v p="$p" -v d="$desde" -v h="$hasta" \
    'BEGIN { exit !(v >= 0 && v <= n && p == v / n && 0 <= d && d <= p && p <= h && h <= 1) }' ||
    falla "intervalo incoherente: $v de $n, proporción $p [$desde, $hasta]"
done < <(grep -o '"partidas":[0-9]*,"victorias":[0-9]*,"proporcion":[0-9.]*,"intervalo_95":\[[0-9.]*,[0-9.]*\]' <<<"$a" |
         sed 's/"partidas":\([0-9]*\),"victorias":\([0-9]*\),"proporcion":\([0-9.]*\),"intervalo_95":\[\([0-9.]*\),\([0-9.]*\)\]/\1 \2 \3 \4 \5/')
[ "$(grep -o '"intervalo_95"' <<<"$a" | wc -l)" == 33 ] || falla "no hay 33 intervalos"

t=$("$util" fuerza --partidas 8 --partidas-maestro 4 --hilos 2 --maestro-partidas 2)
[ "$(wc -l <<<"$t")" == 35 ] || falla "la tabla no tiene cabecera, 11 niveles, 22 filas del Maestro y pie: $t"
grep -q '^    100 ' <<<"$t" || falla "falta la fila del nivel 100"
grep -q '^  M0/50 ' <<<"$t" && grep -q '^ M50/80 ' <<<"$t" && grep -q '^M100/80 ' <<<"$t" ||
  falla "faltan las filas del Maestro: $t"
[[ $(tail -n1 <<<"$t") == "176 partidas en "*" s con 2 hilos" ]] || falla "pie: $(tail -n1 <<<"$t")"

while IFS= read -r caso; do
  [ -z "$caso" ] && continue
  err=$(eval "\"$util\" $caso" 2>&1 >/dev/null); rc=$?
  [ "$rc" == 2 ] || falla "'$caso' terminó con $rc en vez de 2"
  [ "$(wc -l <<<"$err")" == 1 ] || falla "'$caso' no dio un mensaje de una línea: $err"
done <<'CASOS'
fuerza --partidas 0
fuerza --partidas 6
fuerza --partidas-maestro 6
fuerza --partidas-maestro 0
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
