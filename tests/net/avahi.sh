#!/usr/bin/env bash
# Discovery against a real Avahi daemon, started for this test alone: on a
# private D-Bus system bus, on the loopback interface only, so nothing is
# announced on any real network. Skipped (77) where one cannot be started.
# A host of the test program's own, then the headless host (parchis-util
# anfitrion), are found with their port and game id and joined there; with
# the daemon stopped, the headless host and the list say so, and the address
# still joins.
set -euo pipefail
programa=$1
util=${2:-}

trabajo=$(mktemp -d)
host_pid="" avahi_pid=""
PIDS=()
termina() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
  local p
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$trabajo"
}
trap termina EXIT

# The daemon on its own bus, as the end-to-end tests start it (skipped
# with 77 where it cannot be).
T=$trabajo
source "$(dirname "$0")/../e2e/avahi_propio.sh"
inicia_avahi
avahi_pid=$AVAHI_PID
"$programa"
[ -n "$util" ] || exit 0

falla() {
  echo "FALLO: $*" >&2
  for f in "$trabajo"/*.log "$trabajo"/*.err; do [ -f "$f" ] && { echo "== $f" >&2; tail -5 "$f" >&2; }; done
  exit 1
}

# Starts the headless host in folder $1, announcing unless told otherwise;
# sets puerto, codigo and partida from its first line.
arranca() {
  mkdir -p "$trabajo/$1"
  "$util" anfitrion --carpeta "$trabajo/$1" --puerto 0 --direccion 127.0.0.1 --niveles invitado,50,50,50 \
    >"$trabajo/$1.log" 2>"$trabajo/$1.err" &
  host_pid=$!
  for _ in $(seq 600); do
    grep -q '"escucha"' "$trabajo/$1.log" && break
    kill -0 "$host_pid" 2>/dev/null || falla "el anfitrión sin pantalla no arranca"
    sleep 0.1
  done
  local primera
  primera=$(sed -n 1p "$trabajo/$1.log")
  puerto=$(sed -n 's/.*"puerto":\([0-9]*\).*/\1/p' <<<"$primera")
  codigo=$(sed -n 's/.*"codigo":"\([A-Z0-9-]*\)".*/\1/p' <<<"$primera")
  partida=$(sed -n 's/.*"partida":"\([0-9a-f]*\)".*/\1/p' <<<"$primera")
  [ -n "$puerto" ] && [ -n "$codigo" ] && [ -n "$partida" ] || falla "sin puerto, código o partida: $primera"
}

# Stops the host with SIGTERM, as a service manager does.
para() {
  kill -TERM "$host_pid" 2>/dev/null || true
  wait "$host_pid" || falla "el anfitrión sin pantalla termina con $?"
  host_pid=""
}

arranca anunciado
"$programa" busca "$puerto" "$partida" "$codigo" || falla "el anfitrión sin pantalla no se encuentra en la lista"
grep -q '"llega"' "$trabajo/anunciado.log" || falla "el invitado no llega al anfitrión encontrado"
if [ -s "$trabajo/anunciado.err" ]; then falla "el anfitrión anunciado se queja: $(cat "$trabajo/anunciado.err")"; fi
para

# The daemon gone: the host says so in one line and goes on; so does the list.
kill "$avahi_pid"
wait "$avahi_pid" 2>/dev/null || true
avahi_pid=""
arranca sin_demonio
"$programa" sin-demonio "$puerto" "$codigo" || falla "sin demonio, la dirección no sirve"
grep -q '"llega"' "$trabajo/sin_demonio.log" || falla "el invitado no llega por la dirección"
errores=$(cat "$trabajo/sin_demonio.err")
[ "$(wc -l <"$trabajo/sin_demonio.err")" -eq 1 ] || falla "se esperaba una línea en la salida de errores: $errores"
grep -q "^parchis-util anfitrion: No hay servicio Avahi en este ordenador" <<<"$errores" ||
  falla "el anfitrión no dice que falta Avahi: $errores"
para
echo "el anfitrión sin pantalla se encuentra con Avahi y se une por la dirección sin él"
