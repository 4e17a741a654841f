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

salta() {
  echo "Se omite: $*"
  exit 77
}
command -v avahi-daemon >/dev/null || salta "avahi-daemon no está instalado"
command -v dbus-daemon >/dev/null || salta "dbus-daemon no está instalado"
# The daemon keeps its pid file in /run, which only root may write.
[ "$(id -u)" -eq 0 ] || salta "avahi-daemon solo arranca como root"
if avahi-daemon --check 2>/dev/null; then
  salta "ya hay un avahi-daemon en marcha en esta máquina, que anunciaría en sus redes"
fi

trabajo=$(mktemp -d)
bus_pid="" avahi_pid="" host_pid=""
termina() {
  [ -n "$host_pid" ] && kill "$host_pid" 2>/dev/null
  [ -n "$avahi_pid" ] && kill "$avahi_pid" 2>/dev/null && wait "$avahi_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  rm -rf "$trabajo"
}
trap termina EXIT

cat >"$trabajo/bus.conf" <<FIN
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$trabajo/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
FIN
cat >"$trabajo/avahi.conf" <<FIN
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=lo
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
publish-aaaa-on-ipv4=no
FIN

bus_pid=$(dbus-daemon --config-file="$trabajo/bus.conf" --fork --print-pid) ||
  salta "no se puede arrancar un bus de D-Bus propio"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$trabajo/bus"
avahi-daemon -f "$trabajo/avahi.conf" --no-drop-root --no-chroot --no-rlimits --no-proc-title \
  >"$trabajo/avahi.log" 2>&1 &
avahi_pid=$!
# Ready once it says so; it may also fail (no multicast on lo here).
for _ in $(seq 200); do
  grep -q "Server startup complete" "$trabajo/avahi.log" && break
  kill -0 "$avahi_pid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q "Server startup complete" "$trabajo/avahi.log"; then
  cat "$trabajo/avahi.log"
  salta "avahi-daemon no arranca en la interfaz de bucle local"
fi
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
