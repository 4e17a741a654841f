#!/usr/bin/env bash
# parchis-util anfitrion on the loopback interface, with guests that are
# processes: three guests play a whole game to its end; then a host stopped
# with SIGTERM mid-game tells its guests, keeps the game and continues it at
# its next start, where new guests finish it.
set -euo pipefail
util=$1
invitado=$2
trabajo=$(mktemp -d)
pids=()
termina() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$trabajo"
}
trap termina EXIT

falla() {
  echo "FALLO: $*" >&2
  for f in "$trabajo"/*.log "$trabajo"/*.out; do [ -f "$f" ] && { echo "== $f" >&2; tail -5 "$f" >&2; }; done
  exit 1
}

# Waits (at most 60 s) until file $1 has a line matching $2.
espera_linea() {
  for _ in $(seq 600); do
    [ -f "$1" ] && grep -q -- "$2" "$1" && return 0
    sleep 0.1
  done
  falla "sin «$2» en $1"
}

# Starts a host in folder $1 logging to $2 with the rest as options; sets
# puerto and codigo from its first line.
arranca() {
  local carpeta=$1 log=$2
  shift 2
  "$util" anfitrion --carpeta "$carpeta" --puerto 0 --direccion 127.0.0.1 --sin-anuncio "$@" >"$log" 2>"$log.err" &
  host=$!
  pids+=("$host")
  espera_linea "$log" '"escucha"'
  local primera
  primera=$(sed -n 1p "$log")
  puerto=$(sed -n 's/.*"puerto":\([0-9]*\).*/\1/p' <<<"$primera")
  codigo=$(sed -n 's/.*"codigo":"\([A-Z0-9-]*\)".*/\1/p' <<<"$primera")
  [ -n "$puerto" ] && [ -n "$codigo" ] || falla "sin puerto ni código: $primera"
}

# --- A whole game: three guests, one computer seat.
mkdir "$trabajo/uno"
arranca "$trabajo/uno" "$trabajo/uno.log" --niveles invitado,60,invitado,invitado
g=()
for n in 1 2 3; do
  "$invitado" "$puerto" "$codigo" "Invitado$n" "$n" 120 >"$trabajo/g$n.out" &
  g+=($!)
  pids+=($!)
done
for n in 0 1 2; do
  wait "${g[$n]}" || falla "el invitado $((n + 1)) termina con $?"
done
wait "$host" || falla "el anfitrión termina con $?"
for n in 1 2 3; do
  salida=$(cat "$trabajo/g$n.out")
  grep -q '"desfase":false' <<<"$salida" || falla "la copia del invitado $n se desvió: $salida"
  grep -q '"acabada":true' <<<"$salida" || falla "el invitado $n no vio el final: $salida"
  grep -q '"motivo":16' <<<"$salida" || falla "el invitado $n no supo que el anfitrión terminó: $salida"
done
grep -q '^{"fin"' "$trabajo/uno.log" || falla "sin fin en el registro del anfitrión"
grep -q '"termina":{"partida":"acabada","guardada":true}' "$trabajo/uno.log" || falla "la partida no acabó"
[ "$(stat -c %s "$trabajo/uno/VELDO32.HIS")" -eq 53 ] || falla "el histórico no tiene un registro"
estado=$("$util" lee-config "$trabajo/uno/VELDO32.INI")
grep -q '"partida_en_curso":false' <<<"$estado" || falla "VELDO32.INI guarda aún una partida"
asientos=$(cat "$trabajo"/g*.out | sed -n 's/.*"asientos":\[\([0-9]\)\].*/\1/p' | sort | tr -d '\n')
[ "$asientos" = 134 ] || falla "asientos $asientos"
echo "partida entera: $(grep -c '^{"jugada"' "$trabajo/uno.log") jugadas, $(grep -c '^{"orden"' "$trabajo/uno.log") órdenes de los invitados"

# --- A guest killed in the middle of its turn: the computer takes its seat
# and the game finishes.
mkdir "$trabajo/cuatro"
arranca "$trabajo/cuatro" "$trabajo/cuatro.log" --niveles invitado,50,invitado,50
"$invitado" "$puerto" "$codigo" Muere 8 120 10 >"$trabajo/m.out" &
m=$!
pids+=("$m")
"$invitado" "$puerto" "$codigo" Queda 9 120 >"$trabajo/q.out" &
q=$!
pids+=("$q")
espera_linea "$trabajo/m.out" '"plantado"'
kill -KILL "$m"
wait "$q" || falla "el invitado que queda termina con $?"
wait "$host" || falla "el anfitrión termina con $?"
grep -q '^{"sustituye":{"jugador":[13],"nivel":80}}' "$trabajo/cuatro.log" || falla "nadie tomó el asiento del invitado muerto"
grep -q '"termina":{"partida":"acabada","guardada":true}' "$trabajo/cuatro.log" || falla "la partida no acabó sin él"
grep -q '"desfase":false' "$trabajo/q.out" || falla "la copia del que queda se desvió"
estado=$("$util" lee-config "$trabajo/cuatro/VELDO32.INI")
grep -q '"nivel":50,"tipo":2' <<<"$estado" || falla "VELDO32.INI no guarda los asientos de los invitados como «Manual»"
echo "invitado muerto a media partida: el ordenador acabó por él"

# --- The host stopped mid-game.
mkdir "$trabajo/dos"
arranca "$trabajo/dos" "$trabajo/dos.log" --niveles 50,invitado,50,invitado
"$invitado" "$puerto" "$codigo" Ana 4 120 12 >"$trabajo/a.out" &
a=$!
pids+=("$a")
"$invitado" "$puerto" "$codigo" Luis 5 120 >"$trabajo/l.out" &
l=$!
pids+=("$l")
# Ana stops playing after 12 orders: the game waits for her seat.
espera_linea "$trabajo/a.out" '"plantado"'
antes=$(date +%s%N)
kill -TERM "$host"
wait "$host" || falla "el anfitrión parado termina con $?"
set +e
wait "$a"; ra=$?
wait "$l"; rl=$?
set -e
despues=$(date +%s%N)
[ "$ra" -eq 3 ] && [ "$rl" -eq 3 ] || falla "los invitados terminan con $ra y $rl"
grep -q '"motivo":16' "$trabajo/a.out" || falla "Ana no supo que el anfitrión terminó"
grep -q '"motivo":16' "$trabajo/l.out" || falla "Luis no supo que el anfitrión terminó"
grep -q '"termina":{"partida":"aplazada","guardada":true}' "$trabajo/dos.log" || falla "la partida no quedó aplazada"
echo "del SIGTERM a los dos invitados fuera: $(((despues - antes) / 1000000)) ms"
jugadas=$(grep -c '^{"jugada"' "$trabajo/dos.log")
estado=$("$util" lee-config "$trabajo/dos/VELDO32.INI")
grep -q '"partida_en_curso":true' <<<"$estado" || falla "VELDO32.INI no guarda la partida"

# The next start continues it; new guests finish it.
arranca "$trabajo/dos" "$trabajo/tres.log"
espera_linea "$trabajo/tres.log" '"partida"'
sigue=$(sed -n 's/^{"partida":{"invitados":-1,"jugadas":\([0-9]*\)}}$/\1/p' "$trabajo/tres.log" | sed -n 1p)
[ -n "$sigue" ] && [ "$sigue" -ge 12 ] && [ "$sigue" -le "$jugadas" ] || falla "continúa con $sigue jugadas de $jugadas"
"$invitado" "$puerto" "$codigo" Eva 6 120 >"$trabajo/e.out" &
e=$!
pids+=("$e")
"$invitado" "$puerto" "$codigo" Noa 7 120 >"$trabajo/n.out" &
n=$!
pids+=("$n")
wait "$e" || falla "Eva termina con $?"
wait "$n" || falla "Noa termina con $?"
wait "$host" || falla "el anfitrión continuado termina con $?"
grep -q '"termina":{"partida":"acabada","guardada":true}' "$trabajo/tres.log" || falla "la partida continuada no acabó"
[ "$(stat -c %s "$trabajo/dos/VELDO32.HIS")" -eq 53 ] || falla "el histórico no tiene un registro"
echo "continuada desde la jugada $sigue hasta el final"
