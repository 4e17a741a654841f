#!/usr/bin/env bash
# A host and a guest with a window each, as in dos_ventanas.sh, with the
# host's pause between moves off: the host rolls every seat by itself, the
# guest's too, as for a player at its own screen. The guest's board never
# shows its die, which would ask for a click nobody waits for (the pointer
# is looked at where it rests, not moved); each of the guest's moves is a
# key at the white hand. The game ends with the guest's moves in it, the
# host's history has it, and the guest's own files are as they were.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
# The guest's own files: a postponed game and a history of its own.
escribe_config "$INI" tipos=2222 pausa=1 velocidad=100 nombres=Uno,Dos,Tres,Cuatro fichas="1:1:30 2:1:47" actual=2
printf '202601011200%-9s%-9s%-9s%-9s042\r\n' Uno Dos Tres Cuatro >"$HIS"
cp "$INI" "$T/propio.ini"
cp "$HIS" "$T/propio.his"

# The host, on an X server of its own, in a folder of its own.
: >"$T/display-anfitrion"
Xvfb -displayfd 4 -screen 0 "${PANTALLA}x24" -nolisten tcp -wr -noreset \
    4>"$T/display-anfitrion" >"$T/xvfb-anfitrion.log" 2>&1 &
PID=$!
PIDS+=("$PID")
espera 10 "el X del anfitrión" grep -q '^[0-9]' "$T/display-anfitrion"
HD=":$(head -1 "$T/display-anfitrion")"
HOST=$T/anfitrion
mkdir -p "$HOST" "$T/casa-anfitrion" "$T/datos-anfitrion"
cp "$E2E_PARCHIS" "$HOST/parchis"
escribe_config "$HOST/VELDO32.INI" tipos=2111 niveles=50,30,40,60 pausa=2 velocidad=100 \
    nombres=Invitada,Bruno,Carmen,Dolores fichas="1:1:5 2:1:22 3:1:39 4:1:56" actual=1
DISPLAY=$HD env -u WAYLAND_DISPLAY LSAN_OPTIONS="$LSAN_E2E" ASAN_OPTIONS="$ASAN_E2E" SDL_VIDEODRIVER=x11 \
    SDL_AUDIODRIVER=dummy HOME="$T/casa-anfitrion" XDG_DATA_HOME="$T/datos-anfitrion" \
    "$HOST/parchis" --anfitrion 0 >"$T/anfitrion.out" 2>"$T/anfitrion.err" &
HPID=$!
PIDS+=("$HPID")
PID=$HPID
espera 30 "el puerto y el código del anfitrión" grep -q 'partida alojada en el puerto' "$T/anfitrion.out"
read -r PUERTO CODIGO <<<"$(sed -n 's/^parchis: partida alojada en el puerto \([0-9]*\) con el código \([A-Z0-9-]*\)$/\1 \2/p' "$T/anfitrion.out")"
[ -n "$PUERTO" ] && [ -n "$CODIGO" ] || falla "el anfitrión no dice su puerto y su código: $(cat "$T/anfitrion.out")"

# en_anfitrion ORDEN...: a harness command on the host's screen.
en_anfitrion() { DISPLAY=$HD "$@"; }
# Every message of the host is answered at the host (a key; yes to the
# history question), as its player would; arnes.sh's contesta waits until
# it is gone, or takes an identical one for the next.
contesta_anfitrion() {
    local d
    d=$(en_anfitrion dialogo) || return 1
    en_anfitrion captura "anfitrion-mensaje-${d// /-}" >/dev/null
    if [ "${d#* }" = 2 ]; then en_anfitrion contesta s; else en_anfitrion contesta space; fi
}

paso "la careta del anfitrión, y el invitado se une con el código"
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
espera 20 "el invitado en el anfitrión" grep -q 'se ha unido y juega con Invitada' "$T/anfitrion.out"

TECLAS=0
el_invitado_dice() { grep -qF -- "parchis: $1" "$T/parchis.1.err"; }
paso "la partida"
while :; do
    vigila_avance "la partida"
    vivo "$GPID" || falla "el invitado terminó durante la partida"
    vivo "$HPID" || falla "el anfitrión terminó durante la partida"
    [ "$(stat -c %s "$HOST/VELDO32.HIS" 2>/dev/null || echo 0)" -ge 53 ] && ! en_anfitrion dialogo >/dev/null && break
    contesta_anfitrion && continue
    # Where the pointer rests: never the guest's die.
    if [ "$(jugador_del_puntero)" = 1 ]; then
        captura "dado-del-invitado" >/dev/null
        falla "el invitado muestra su dado sin que el anfitrión espere su clic"
    fi
    # Its move: off the pieces the board shows the open white hand.
    if sobre $((LADO / 2 + 1)) $((LADO / 2)) ManoBlan && estable 200 2000 && sobre $((LADO / 2)) $((LADO / 2)) ManoBlan; then
        h=$("$SONDA" huella 0 0 "$ANCHO" "$ALTO")
        tecla space
        TECLAS=$((TECLAS + 1))
        consigue 10 "la jugada del invitado" pantalla_cambia "$h" || true
        continue
    fi
    sleep 0.05
done
echo "jugadas del invitado con una tecla: $TECLAS"
[ "$TECLAS" -ge 3 ] || falla "el invitado solo jugó $TECLAS veces"
"$UTIL" historico "$HOST/VELDO32.HIS" >"$T/historico.txt" || falla "parchis-util historico"
grep -q 'Invitada' "$T/historico.txt" || falla "el registro no nombra al invitado: $(cat "$T/historico.txt")"

paso "el anfitrión termina: el invitado lo dice y sigue como el suyo"
kill -TERM "$HPID"
wait "$HPID" || falla "el anfitrión termina con $?"
PID=$GPID
espera 10 "el aviso del final en el invitado" el_invitado_dice "El anfitrión ha terminado la partida"
espera 10 "el mensaje en pantalla" hay_dialogo 1 1
contesta space
espera 20 "la careta" pixel_es 0 0 000000
cmp -s "$INI" "$T/propio.ini" || falla "el VELDO32.INI del invitado ha cambiado"
cmp -s "$HIS" "$T/propio.his" || falla "el VELDO32.HIS del invitado ha cambiado"
