# Helpers for the end-to-end tests where parchis --anfitrion and guests with
# a window play, each program on an X server of its own, on the loopback
# interface: sourced after arnes.sh (and after inicia_x).

# otro_x VARIABLE: another X server of this screen's size; its display in VARIABLE.
otro_x() {
    local f=$T/display-$1
    : >"$f"
    Xvfb -displayfd 4 -screen 0 "${PANTALLA}x24" -nolisten tcp -wr -noreset 4>"$f" >"$T/xvfb-$1.log" 2>&1 &
    PID=$!
    PIDS+=("$PID")
    espera 10 "el X de $1" grep -q '^[0-9]' "$f"
    printf -v "$1" ':%s' "$(head -1 "$f")"
}

# carpeta_anfitrion: the host's folder, HOST, with a copy of the program of
# its own; the caller writes its VELDO32.INI.
carpeta_anfitrion() {
    HOST=$T/anfitrion
    mkdir -p "$HOST" "$T/casa-anfitrion" "$T/datos-anfitrion"
    cp "$E2E_PARCHIS" "$HOST/parchis"
}

# arranca_anfitrion: parchis --anfitrion on the X server HD, in HOST, on any
# free port; HPID (and PID) is its process, PUERTO and CODIGO what it says.
arranca_anfitrion() {
    DISPLAY=$HD env -u WAYLAND_DISPLAY LSAN_OPTIONS="$LSAN_E2E" ASAN_OPTIONS="$ASAN_E2E" SDL_VIDEODRIVER=x11 \
        SDL_AUDIODRIVER=dummy HOME="$T/casa-anfitrion" XDG_DATA_HOME="$T/datos-anfitrion" \
        "$HOST/parchis" --anfitrion 0 >"$T/anfitrion.out" 2>"$T/parchis.anfitrion.err" &
    HPID=$!
    PIDS+=("$HPID")
    PID=$HPID
    espera 30 "el puerto y el código del anfitrión" grep -q 'partida alojada en el puerto' "$T/anfitrion.out"
    read -r PUERTO CODIGO <<<"$(sed -n 's/^parchis: partida alojada en el puerto \([0-9]*\) con el código \([A-Z0-9-]*\)$/\1 \2/p' "$T/anfitrion.out")"
    [ -n "$PUERTO" ] && [ -n "$CODIGO" ] || falla "el anfitrión no dice su puerto y su código: $(cat "$T/anfitrion.out")"
}

# en_anfitrion ORDEN...: a harness command on the host's screen.
en_anfitrion() { DISPLAY=$HD "$@"; }

# contesta_anfitrion: a message of the host answered at the host (a key; yes
# to the history question), as its player would; arnes.sh's contesta waits
# until it is gone, or takes an identical one for the next. Fails when no
# message is shown.
contesta_anfitrion() {
    local d
    d=$(en_anfitrion dialogo) || return 1
    en_anfitrion captura "anfitrion-mensaje-${d// /-}" >/dev/null
    if [ "${d#* }" = 2 ]; then en_anfitrion contesta s; else en_anfitrion contesta space; fi
}

# ficheros_propios: the guest's own files (a postponed game and a history),
# kept in propio.ini and propio.his to compare with at the end.
ficheros_propios() {
    escribe_config "$INI" tipos=2222 pausa=1 velocidad=100 nombres=Uno,Dos,Tres,Cuatro fichas="1:1:30 2:1:47" actual=2
    printf '202601011200%-9s%-9s%-9s%-9s042\r\n' Uno Dos Tres Cuatro >"$HIS"
    cp "$INI" "$T/propio.ini"
    cp "$HIS" "$T/propio.his"
}

# une_invitado: past the host's splash, the guest (this X server) started
# with --une at the host's port and its code typed; GPID is its process.
une_invitado() {
    # The host's pointer over its board, where it shows whose roll is awaited.
    en_anfitrion mueve $((LADO / 2)) $((LADO / 2))
    espera 20 "la careta del anfitrión" en_anfitrion pixel_es 0 0 000000
    en_anfitrion tecla space
    mueve $((LADO / 2)) $((LADO / 2))
    arranca --une "127.0.0.1:$PUERTO"
    GPID=$PID
    espera_ventana
    foco
    espera_dialogo 4 2
    xdotool type --delay 20 "$CODIGO"
    tecla Return
}
