#!/usr/bin/env bash
# A host and three guests with a window each, on four X servers, on the
# loopback interface: parchis --anfitrion with one computer seat and three
# free «Manual» seats, and three parchis --une, which take those seats (the
# last one first). The host continues its postponed game with the pause
# between moves on; the guests play it to the end, each of their rolls a
# click on their own board and each of their choices a key, while a key at
# the host lets its computer roll. At every roll wait of a guest the board
# of each of the three guests is the host's board pixel for pixel. Then the
# host's history has the game, and the host ends: every guest is told and
# goes on as its own program, its VELDO32.INI and VELDO32.HIS byte for byte
# what they were.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_anfitrion.sh"

# The first guest's X server is the harness's own; the host and the other
# guests get one each.
inicia_x 800x600
GD=("" "$DISPLAY")
otro_x HD
otro_x D2
otro_x D3
GD+=("$D2" "$D3")

# The host, in a folder of its own: Ana is its computer; the guests play
# Dolores, Carmen and Berta, in the order they come.
NOMBRES=(Ana Berta Carmen Dolores)
ASIENTO=("" 4 3 2)
carpeta_anfitrion
escribe_config "$HOST/VELDO32.INI" tipos=1222 niveles=50,50,50,50 pausa=1 velocidad=100 \
    nombres="$(IFS=,; echo "${NOMBRES[*]}")" fichas="1:1:5 2:1:22 3:1:39 4:1:56" actual=1
arranca_anfitrion

# en_invitado K ORDEN...: a harness command on guest K's screen.
en_invitado() {
    local k=$1
    shift
    DISPLAY=${GD[k]} "$@"
}

# Each guest in a folder of its own, with a postponed game and a history of
# its own, and its own name.
for k in 1 2 3; do
    G=$T/invitado$k
    mkdir -p "$G" "$T/casa$k" "$T/datos$k"
    cp "$E2E_PARCHIS" "$G/parchis"
    escribe_config "$G/VELDO32.INI" tipos=2222 pausa=1 velocidad=100 nombres=Uno$k,Dos$k,Tres$k,Cuatro$k \
        fichas="1:1:$((20 + k)) 2:1:47" actual=2
    printf '2026010%d1200%-9s%-9s%-9s%-9s04%d\r\n' "$k" "Uno$k" "Dos$k" "Tres$k" "Cuatro$k" "$k" >"$G/VELDO32.HIS"
    cp "$G/VELDO32.INI" "$T/propio$k.ini"
    cp "$G/VELDO32.HIS" "$T/propio$k.his"
done
GPID=()
# une K: guest K starts with --une, types the code and is given its seat.
une() {
    local k=$1
    en_invitado "$k" mueve $((LADO / 2)) $((LADO / 2))
    DISPLAY=${GD[k]} env -u WAYLAND_DISPLAY LSAN_OPTIONS="$LSAN_E2E" ASAN_OPTIONS="$ASAN_E2E" SDL_VIDEODRIVER=x11 \
        SDL_AUDIODRIVER=dummy HOME="$T/casa$k" XDG_DATA_HOME="$T/datos$k" USER="invitado$k" \
        "$T/invitado$k/parchis" --une "127.0.0.1:$PUERTO" >"$T/parchis.invitado$k.out" 2>"$T/parchis.invitado$k.err" &
    GPID[k]=$!
    PIDS+=("${GPID[k]}")
    PID=${GPID[k]}
    en_invitado "$k" espera_ventana
    en_invitado "$k" foco
    en_invitado "$k" espera_dialogo 4 2
    en_invitado "$k" captura "invitado$k-codigo" >/dev/null
    DISPLAY=${GD[k]} xdotool type --delay 20 "$CODIGO"
    en_invitado "$k" tecla Return
    PID=$HPID
    espera 20 "el invitado $k en el anfitrión" \
        grep -q "^parchis: invitado$k se ha unido y juega con ${NOMBRES[ASIENTO[k] - 1]}\.$" "$T/anfitrion.out"
}

paso "la careta del anfitrión, y los tres invitados se unen con el código"
# The host's pointer over its board, where it shows whose roll is awaited.
en_anfitrion mueve $((LADO / 2)) $((LADO / 2))
espera 20 "la careta del anfitrión" en_anfitrion pixel_es 0 0 000000
en_anfitrion tecla space
for k in 1 2 3; do une "$k"; done

# At a guest's roll wait, the board of every guest is the host's: the
# screenshots, taken again while the host's own messages are answered,
# finally agree.
iguales_al_anfitrion() {
    local h f k n g="$((LADO + 1))x$((LADO + 1))+0+0" todos=0
    contesta_anfitrion && return 1
    h=$(en_anfitrion captura "anfitrion-tirada-$TOTAL")
    local fs=()
    for k in 1 2 3; do
        f=$(en_invitado "$k" captura "invitado$k-tirada-$TOTAL")
        fs+=("$f")
        n=$(distintos "$f" "$h" "$g")
        [ "$n" = 0 ] || todos=1
    done
    [ "$todos" = 0 ] && return 0
    rm -f "$h" "${fs[@]}"
    return 1
}

TOTAL=0
TIRADAS=(0 0 0 0)
TECLAS=(0 0 0 0)
COMPUTADOR=0
# en_su_tirada K: guest K waits for the roll of its own seat.
en_su_tirada() { [ "$(en_invitado "$1" jugador_del_puntero)" = "${ASIENTO[$1]}" ] && en_invitado "$1" esperando_tirada; }
# A guest's click or a host's key was taken: the screen changed, or the
# pointer no longer shows that wait's die.
tomada() {
    local k=$1 h=$2 j=$3
    en_invitado "$k" pantalla_cambia "$h" || [ "$(en_invitado "$k" jugador_del_puntero)" != "$j" ]
}
# elige K: guest K chooses its move: off the pieces its board shows the
# open white hand; a key gives the move the computer would make.
elige() {
    local k=$1
    en_invitado "$k" sobre $((LADO / 2 + 1)) $((LADO / 2)) ManoBlan && en_invitado "$k" estable 200 2000 &&
        en_invitado "$k" sobre $((LADO / 2)) $((LADO / 2)) ManoBlan
}
# The game may take long on a busy machine (ctest's TIMEOUT bounds it); a
# minute and a half with no roll and no move of anyone is a fault.
QUIETO=90
fin=$((SECONDS + QUIETO))
paso "la partida"
while :; do
    [ "$SECONDS" -ge "$fin" ] && falla "la partida no avanza desde hace $QUIETO s"
    vivo "$HPID" || falla "el anfitrión terminó durante la partida"
    for k in 1 2 3; do vivo "${GPID[k]}" || falla "el invitado $k terminó durante la partida"; done
    # The game over at the host: its history question answered, it waits
    # with no game.
    [ "$(stat -c %s "$HOST/VELDO32.HIS" 2>/dev/null || echo 0)" -ge 53 ] && ! en_anfitrion dialogo >/dev/null && break
    contesta_anfitrion && continue
    hecho=0
    for k in 1 2 3; do
        if en_su_tirada "$k"; then
            TOTAL=$((TOTAL + 1))
            TIRADAS[k]=$((TIRADAS[k] + 1))
            paso "tirada $TOTAL: la ${TIRADAS[k]}.ª del invitado $k"
            espera 30 "los tableros de los invitados y del anfitrión en la tirada $TOTAL" iguales_al_anfitrion
            h=$(en_invitado "$k" "$SONDA" huella 0 0 "$ANCHO" "$ALTO")
            en_invitado "$k" clic $((LADO / 2)) $((LADO / 2))
            # The host rolls for it and the guest's die turns; a roll of the
            # face shown before with nothing to move may leave the screen as
            # it was, and the next look finds the next wait (or this one
            # again, where a second click is one more roll).
            PID=${GPID[k]}
            consigue 10 "la tirada $TOTAL en la pantalla del invitado $k" tomada "$k" "$h" "${ASIENTO[k]}" ||
                echo "la tirada $TOTAL deja la pantalla del invitado $k como estaba"
            PID=$HPID
            hecho=1
            fin=$((SECONDS + QUIETO))
            break
        fi
    done
    [ "$hecho" = 1 ] && continue
    # The computer's roll awaited at the host: its player's key.
    if en_anfitrion esperando_tirada && [ "$(en_anfitrion jugador_del_puntero)" = 1 ]; then
        h=$(en_anfitrion "$SONDA" huella 0 0 "$ANCHO" "$ALTO")
        en_anfitrion tecla space
        COMPUTADOR=$((COMPUTADOR + 1))
        fin=$((SECONDS + QUIETO))
        consigue 10 "la tirada del ordenador en el anfitrión" en_anfitrion pantalla_cambia "$h" || true
        continue
    fi
    for k in 1 2 3; do
        if elige "$k"; then
            h=$(en_invitado "$k" "$SONDA" huella 0 0 "$ANCHO" "$ALTO")
            en_invitado "$k" tecla space
            TECLAS[k]=$((TECLAS[k] + 1))
            fin=$((SECONDS + QUIETO))
            PID=${GPID[k]}
            consigue 10 "la jugada del invitado $k" en_invitado "$k" pantalla_cambia "$h" || true
            PID=$HPID
            break
        fi
    done
    sleep 0.05
done
for k in 1 2 3; do
    echo "invitado $k (${NOMBRES[ASIENTO[k] - 1]}): ${TIRADAS[k]} tiradas, ${TECLAS[k]} jugadas con una tecla"
    [ "${TIRADAS[k]}" -ge 3 ] || falla "el invitado $k solo tiró ${TIRADAS[k]} veces"
done
echo "tiradas del ordenador: $COMPUTADOR; $TOTAL esperas de un invitado, cada una con los cuatro tableros iguales"
"$UTIL" historico "$HOST/VELDO32.HIS" >"$T/historico.txt" || falla "parchis-util historico"
for n in "${NOMBRES[@]}"; do
    grep -q "$n" "$T/historico.txt" || falla "el registro no nombra a $n: $(cat "$T/historico.txt")"
done

paso "el anfitrión termina: cada invitado lo dice y sigue como el suyo"
kill -TERM "$HPID"
wait "$HPID" || falla "el anfitrión termina con $?"
for k in 1 2 3; do
    PID=${GPID[k]}
    espera 10 "el aviso del final en el invitado $k" grep -qF -- "parchis: El anfitrión ha terminado la partida" \
        "$T/parchis.invitado$k.err"
    en_invitado "$k" espera 10 "el mensaje en pantalla" hay_dialogo 1 1
    en_invitado "$k" captura "invitado$k-mensaje-final" >/dev/null
    en_invitado "$k" contesta space
    en_invitado "$k" espera 20 "la careta" pixel_es 0 0 000000
    en_invitado "$k" tecla space
    # Its own postponed game, as it left it.
    en_invitado "$k" espera_dialogo 2 1
    en_invitado "$k" tecla space
    en_invitado "$k" espera_tirada
    f=$(en_invitado "$k" captura "invitado$k-la-suya")
    dibuja "$T/invitado$k/VELDO32.INI" "$T/suya$k.png" --dado "2,5"
    tablero_igual "$f" "$T/suya$k.png"
    cmp -s "$T/invitado$k/VELDO32.INI" "$T/propio$k.ini" || falla "el VELDO32.INI del invitado $k ha cambiado"
    cmp -s "$T/invitado$k/VELDO32.HIS" "$T/propio$k.his" || falla "el VELDO32.HIS del invitado $k ha cambiado"
done
echo "tres invitados: $TOTAL tiradas de los invitados, cada una con los tableros del anfitrión"
