# An Avahi daemon of the test's own, sourced by a test: on a private D-Bus
# system bus, on the loopback interface only, so nothing is announced on any
# real network. The test is skipped (77) where one cannot be started: not
# root, no daemon installed, or one already running here. Needs T (a folder
# of the test's) and PIDS (what the test kills at its end); sets AVAHI_PID.
inicia_avahi() {
    local salta="prueba omitida"
    command -v avahi-daemon >/dev/null || { echo "falta avahi-daemon: $salta"; exit 77; }
    command -v dbus-daemon >/dev/null || { echo "falta dbus-daemon: $salta"; exit 77; }
    [ "$(id -u)" -eq 0 ] || { echo "avahi-daemon solo arranca como root: $salta"; exit 77; }
    if avahi-daemon --check 2>/dev/null; then
        echo "ya hay un avahi-daemon en marcha, que anunciaría en sus redes: $salta"
        exit 77
    fi
    cat >"$T/bus.conf" <<FIN
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$T/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
FIN
    cat >"$T/avahi.conf" <<FIN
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
    local bus
    bus=$(dbus-daemon --config-file="$T/bus.conf" --fork --print-pid) || { echo "sin bus de D-Bus propio: $salta"; exit 77; }
    PIDS+=("$bus")
    export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$T/bus"
    avahi-daemon -f "$T/avahi.conf" --no-drop-root --no-chroot --no-rlimits --no-proc-title >"$T/avahi.log" 2>&1 &
    AVAHI_PID=$!
    PIDS+=("$AVAHI_PID")
    local i
    for i in $(seq 200); do
        grep -q "Server startup complete" "$T/avahi.log" && return 0
        kill -0 "$AVAHI_PID" 2>/dev/null || break
        sleep 0.1
    done
    cat "$T/avahi.log"
    echo "avahi-daemon no arranca en la interfaz de bucle local: $salta"
    exit 77
}
