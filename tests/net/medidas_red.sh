#!/usr/bin/env bash
# Figures of play between machines on the loopback interface (not a test):
# the latency of an order to every guest and the bytes of a whole game
# (medida_partida_red), then parchis-util anfitrion with three guests that
# stop playing: the host's CPU and resident memory while it waits, and a
# waiting guest's CPU, over SEGUNDOS (30).
# Usage: tests/net/medidas_red.sh [build] [SEGUNDOS]
set -euo pipefail
build=${1:-build}
segundos=${2:-30}
util=$build/tools/parchis-util
invitado=$build/tests/net/prueba_invitado
trabajo=$(mktemp -d)
pids=()
termina() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$trabajo"
}
trap termina EXIT

for s in 1 2 3 4 5; do "$build/tests/net/medida_partida_red" "$s"; done

cpu() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$1/status"; }

"$util" anfitrion --carpeta "$trabajo" --puerto 0 --direccion 127.0.0.1 --sin-anuncio \
  --niveles invitado,50,invitado,invitado >"$trabajo/log" 2>&1 &
host=$!
pids+=("$host")
for _ in $(seq 100); do [ -s "$trabajo/log" ] && break; sleep 0.1; done
primera=$(sed -n 1p "$trabajo/log")
puerto=$(sed -n 's/.*"puerto":\([0-9]*\).*/\1/p' <<<"$primera")
codigo=$(sed -n 's/.*"codigo":"\([A-Z0-9-]*\)".*/\1/p' <<<"$primera")
for n in 1 2 3; do
  "$invitado" "$puerto" "$codigo" "I$n" "$n" $((segundos + 60)) 15 >"$trabajo/g$n" &
  pids+=($!)
  g[$n]=$!
done
# Every guest has played its 15 orders or the game waits for one that has.
for _ in $(seq 300); do grep -q plantado "$trabajo/g1" "$trabajo/g2" "$trabajo/g3" 2>/dev/null && break; sleep 0.1; done
sleep 1
hz=$(getconf CLK_TCK)
h0=$(cpu "$host"); i0=$(cpu "${g[1]}")
sleep "$segundos"
h1=$(cpu "$host"); i1=$(cpu "${g[1]}")
echo "{\"segundos\":$segundos,\"cpu_anfitrion_pct\":$(awk "BEGIN{printf \"%.3f\", ($h1-$h0)*100/$hz/$segundos}"),\"rss_anfitrion_kb\":$(rss "$host"),\"cpu_invitado_pct\":$(awk "BEGIN{printf \"%.3f\", ($i1-$i0)*100/$hz/$segundos}"),\"jugadas\":$(grep -c '^{"jugada"' "$trabajo/log")}"

# A hostile client (tests/net/hostil.py) while the host waits: what the
# host answered, and its resident memory before, after and at its peak.
r0=$(rss "$host")
python3 "$(dirname "$0")/hostil.py" "$puerto" "$codigo" 15
echo "{\"rss_antes_kb\":$r0,\"rss_despues_kb\":$(rss "$host"),\"rss_pico_kb\":$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$host/status"),\"host_vivo\":$(kill -0 "$host" 2>/dev/null && echo true || echo false)}"
