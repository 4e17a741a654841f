#!/usr/bin/env bash
# Discovery against a real Avahi daemon, started for this test alone: on a
# private D-Bus system bus, on the loopback interface only, so nothing is
# announced on any real network. Skipped (77) where one cannot be started.
set -euo pipefail
programa=$1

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
bus_pid="" avahi_pid=""
termina() {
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
