#!/usr/bin/env bash
# parchis-util with a Maestro: `maestro` is a level for partida and torneo;
# a game replays exactly whatever the threads, the die's numbers are those
# of the game without it, and bad budgets exit 2 with one line on stderr.
set -uo pipefail
util=$1
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
dados() { grep -E '^\{"(sorteo|tirada)"' | grep -o '"dado":[0-9]' | cut -d: -f2 | tr -d '\n'; }

a=$("$util" partida --semilla 5 --niveles maestro,80,50,80 --maestro-partidas 6) || falla "partida con Maestro terminó con error"
b=$("$util" partida --semilla 5 --niveles maestro,80,50,80 --maestro-partidas 6 --maestro-hilos 3)
[ "$a" == "$b" ] || falla "la partida con Maestro depende del número de hilos"
[[ $(tail -n1 <<<"$a") =~ ^\{\"fin\":\{\"ganador\":[1-4], ]] || falla "la partida con Maestro no terminó: $(tail -n1 <<<"$a")"
c=$("$util" partida --semilla 5 --niveles 100,80,50,80)
[ "$a" != "$c" ] || falla "el Maestro jugó como el nivel 100"
# The search never draws from the die: both games see the same faces, in order.
da=$(dados <<<"$a"); dc=$(dados <<<"$c")
n=$(( ${#da} < ${#dc} ? ${#da} : ${#dc} ))
[ "$n" -gt 100 ] || falla "demasiado pocas tiradas: $n"
[ "${da:0:$n}" == "${dc:0:$n}" ] || falla "el Maestro cambió los números del dado"

t1=$("$util" torneo --partidas 8 --hilos 1 --niveles maestro,50,50,maestro --maestro-partidas 4)
t2=$("$util" torneo --partidas 8 --hilos 4 --niveles maestro,50,50,maestro --maestro-partidas 4 --maestro-hilos 2)
h1=$(grep -o '"huella":"[0-9a-f]*"' <<<"$t1"); h2=$(grep -o '"huella":"[0-9a-f]*"' <<<"$t2")
[ -n "$h1" ] && [ "$h1" == "$h2" ] || falla "torneo con Maestro depende de los hilos: $h1 $h2"
t3=$("$util" torneo --partidas 8 --hilos 2 --niveles maestro,50,50,maestro --maestro-partidas 12)
[ "$h1" != "$(grep -o '"huella":"[0-9a-f]*"' <<<"$t3")" ] || falla "--maestro-partidas no cambia nada"
t4=$("$util" torneo --partidas 8 --hilos 2 --niveles maestro,50,50,maestro --maestro-partidas 4 --maestro-horizonte 0)
[ "$h1" != "$(grep -o '"huella":"[0-9a-f]*"' <<<"$t4")" ] || falla "--maestro-horizonte no cambia nada"

p=$("$util" piensa --partidas 4 --rivales 50 --maestro-partidas 3 --hilos 2) || falla "piensa terminó con error"
[[ $p =~ \"partidas\":4,\"rivales\":50,\"maestro_partidas\":3, ]] || falla "piensa: $p"
[[ $p =~ \"decisiones\":([0-9]+) ]] && [ "${BASH_REMATCH[1]}" -gt 20 ] || falla "piensa no contó decisiones: $p"
# The player of the playouts' own moves: the same games whatever the
# threads; its weights change them, and piensa can try other weights.
j1=$("$util" jugador --partidas 40 --hilos 1) || falla "jugador terminó con error"
[[ $j1 =~ ^\{\"partidas\":40,\"rivales\":80,\"victorias\":[0-9]+, ]] || falla "jugador: $j1"
[ "$j1" == "$("$util" jugador --partidas 40 --hilos 3)" ] || falla "jugador depende del número de hilos"
[ "$j1" == "$("$util" jugador --partidas 40 --pesos 0,0,0)" ] || falla "jugador con pesos 0 no es el nivel 80"
[ "$j1" != "$("$util" jugador --partidas 40 --pesos -0.5,0,1.2,2,1,0,0,0,-2,0.6)" ] || falla "los pesos de jugador no cambian nada"
simuladas() { grep -o '"simulaciones_por_decision":[0-9.]*' <<<"$1"; }
q1=$("$util" piensa --partidas 4 --maestro-partidas 20 --hilos 2)
q2=$("$util" piensa --partidas 4 --maestro-partidas 20 --hilos 2 --maestro-pesos 0)
[ -n "$(simuladas "$q1")" ] && [ "$(simuladas "$q1")" != "$(simuladas "$q2")" ] || falla "--maestro-pesos no cambia nada"
# The kept move: level 80's by default; the player's drops moves against another reference.
g0=$("$util" piensa --partidas 4 --maestro-partidas 400)
g8=$("$util" piensa --partidas 4 --maestro-partidas 400 --maestro-guardada 80)
gp=$("$util" piensa --partidas 4 --maestro-partidas 400 --maestro-guardada propia)
[ -n "$(simuladas "$g0")" ] && [ "$(simuladas "$g0")" == "$(simuladas "$g8")" ] || falla "--maestro-guardada 80 no es la de siempre"
[ "$(simuladas "$g0")" != "$(simuladas "$gp")" ] || falla "--maestro-guardada propia no cambia nada"
# A run split with --desde plays the same games: its halves' decisions,
# one line each in --tiempos, are the whole run's, in order.
dir=$(mktemp -d); trap 'rm -rf "$dir"' EXIT
campo() { grep -o "\"$1\":[0-9]*" <<<"$2" | cut -d: -f2; }
w=$("$util" piensa --partidas 6 --maestro-partidas 8 --tiempos "$dir/todo") || falla "piensa --tiempos terminó con error"
m1=$("$util" piensa --partidas 3 --maestro-partidas 8 --tiempos "$dir/uno")
m2=$("$util" piensa --partidas 3 --desde 3 --maestro-partidas 8 --tiempos "$dir/dos")
[ "$(campo victorias "$w")" == $(( $(campo victorias "$m1") + $(campo victorias "$m2") )) ] || falla "--desde: otras victorias: $w $m1 $m2"
[ "$(wc -l <"$dir/todo")" == "$(campo decisiones "$w")" ] && [ "$(campo decisiones "$w")" -gt 30 ] || falla "--tiempos no tiene una línea por decisión"
[ "$(cut -d' ' -f2 "$dir/todo")" == "$(cat "$dir/uno" "$dir/dos" | cut -d' ' -f2)" ] || falla "--desde no juega las mismas partidas"
[ "$(cut -d' ' -f2 "$dir/uno")" != "$(cut -d' ' -f2 "$dir/dos")" ] || falla "--desde 3 jugó las primeras partidas"
err=$("$util" piensa --partidas 1 --maestro-partidas 2 --tiempos "$dir/no/t" 2>&1 >/dev/null); rc=$?
[ "$rc" == 1 ] && [ "$(wc -l <<<"$err")" == 1 ] || falla "--tiempos sin poder escribir: $rc $err"
[[ $(head -n1 "$dir/todo") =~ ^[0-9]+\.[0-9]{6}\ [0-9]+\ 0$ ]] || falla "--tiempos: $(head -n1 "$dir/todo")"

while IFS= read -r caso; do
  [ -z "$caso" ] && continue
  err=$(eval "\"$util\" $caso" 2>&1 >/dev/null); rc=$?
  [ "$rc" == 2 ] || falla "'$caso' terminó con $rc en vez de 2"
  [ "$(wc -l <<<"$err")" == 1 ] || falla "'$caso' no dio un mensaje de una línea: $err"
done <<'CASOS'
partida --semilla 1 --niveles maestro,50,50
partida --semilla 1 --niveles maestra,50,50,50
partida --semilla 1 --niveles maestro,,50,50
partida --semilla 1 --maestro-partidas 0
partida --semilla 1 --maestro-partidas x
partida --semilla 1 --maestro-segundos -1
partida --semilla 1 --maestro-segundos 0,5
partida --semilla 1 --maestro-hilos 0
partida --semilla 1 --maestro-horizonte -1
partida --semilla 1 --maestro-horizonte 1001
piensa --nivel 101
piensa --maestro-descarte -2
torneo --partidas 4 --maestro-hilos
fuerza --maestro-partidas 0
piensa --rivales 101
piensa --partidas 0
piensa --desde -1
piensa --maestro-guardada 50
piensa --maestro-pesos 1,x
jugador --pesos 1,,2
jugador --pesos 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1
jugador --rivales 101
CASOS

[ "$fallos" == 0 ] && echo "parchis-util con Maestro: todo correcto"
exit "$fallos"
