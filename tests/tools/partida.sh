#!/usr/bin/env bash
# parchis-util partida: the same arguments print the same game, in the
# documented order; bad arguments exit 2 with one line on stderr.
set -uo pipefail
util=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }

a=$("$util" partida --semilla 5 --niveles 100,0,50,20) || falla "partida terminó con error"
b=$("$util" partida --semilla 5 --niveles 100,0,50,20)
[ "$a" == "$b" ] || falla "la misma semilla dio partidas distintas"
c=$("$util" partida --semilla 6 --niveles 100,0,50,20)
[ "$a" != "$c" ] || falla "semillas distintas dieron la misma partida"

primera=$(head -n1 <<<"$a")
[[ $primera == '{"sorteo":{"jugador":1,"dado":'* ]] || falla "la primera línea no es del sorteo: $primera"
grep -q '^{"empieza":[1-4]}$' <<<"$a" || falla "falta empieza"
ultima=$(tail -n1 <<<"$a")
[[ $ultima =~ ^\{\"fin\":\{\"ganador\":[1-4],\"puntos\":[0-9]+,\"jugadas\":[0-9]+\}\}$ ]] || falla "última línea: $ultima"
jugadas=$(grep -c '^{"n":' <<<"$a")
ultimo_n=$(grep '^{"n":' <<<"$a" | tail -n1 | sed 's/{"n":\([0-9]*\),.*/\1/')
[ "$jugadas" == "$ultimo_n" ] || falla "registros sin numerar seguidos: $jugadas líneas, último $ultimo_n"
[[ $ultima == *"\"jugadas\":$ultimo_n}}" ]] || falla "fin no cuenta $ultimo_n jugadas"
grep -q '"linea":"  1 ' <<<"$a" || falla "falta la línea de la jugada 1"

# Players switched off never roll.
d=$("$util" partida --semilla 3 --activos 0101)
! grep -q '"jugador":1,"dado"' <<<"$d" || falla "un jugador inactivo tiró el dado"
! grep -q '"jugador":3,"dado"' <<<"$d" || falla "un jugador inactivo tiró el dado"

while IFS= read -r caso; do
  [ -z "$caso" ] && continue
  err=$(eval "\"$util\" $caso" 2>&1 >/dev/null); rc=$?
  [ "$rc" == 2 ] || falla "'$caso' terminó con $rc en vez de 2"
  [ "$(wc -l <<<"$err")" == 1 ] || falla "'$caso' no dio un mensaje de una línea: $err"
done <<'CASOS'
partida
partida --semilla
partida --semilla x
partida --semilla 1 --niveles 50,50,50
partida --semilla 1 --niveles 50,50,50,101
partida --semilla 1 --niveles 50,-1,50,50
partida --semilla 1 --normas 1,1,1,3
partida --semilla 1 --normas 0,1,1,1
partida --semilla 1 --activos 0000
partida --semilla 1 --activos 11
partida --semilla 1 --activos 1121
partida --semilla 1 --sentido 3
partida --semilla 1 --desconocida 4
partida --semilla 1 sobrante
torneo
torneo --partidas 0
torneo --partidas 10 --hilos 0
torneo --partidas 10 --niveles 1,2,3,400
torneo --partidas 10 --verifica 1
desconocido
CASOS

[ "$fallos" == 0 ] && echo "parchis-util partida: todo correcto"
exit "$fallos"
