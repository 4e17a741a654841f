#!/usr/bin/env bash
# The host's recorder seen from a guest: parchis --anfitrion continues a
# postponed game of 30 records whose last seat is the guest's, and
# parchis --une joins it, each on its own X server. At the host's roll wait
# its player turns the recorder on, steps back, rewinds to the start, steps
# forward and turns it off; after each press the guest's board, recorder
# panel and move list are the host's pixel for pixel, and the guest's own
# recorder buttons are refused with the host's message. Then the game goes
# on, and the guest's roll, named by its record, is the host's; last the
# host's player steps back again and restores, and both show the restored
# game.
# grabadora_invitado.sh [ANCHOxALTO]
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"
source "$(dirname "$0")/arnes_anfitrion.sh"

inicia_x "${1:-800x600}"
prepara_programa
# The guest's own files, which it never touches.
ficheros_propios

# The host's postponed game: three computer seats and a «Manual» fourth.
carpeta_anfitrion
partida_pospuesta 5 30 "$T/pospuesta.ini"
awk -F, 'BEGIN { OFS = "," } NR == 4 { $(NF - 1) = 2 } { print }' "$T/pospuesta.ini" >"$HOST/VELDO32.INI"
[ "$(config '.jugadores[3].tipo' "$HOST/VELDO32.INI")" = 2 ] || falla "el cuarto jugador del anfitrión no es «Manual»: $("$UTIL" lee-config "$HOST/VELDO32.INI" | jq -c .jugadores)"

otro_x HD
arranca_anfitrion

# The recorder's buttons where the layout puts the panel, at this screen's
# scale: the middle of each one's click area (1 x boxes of the panel).
read -r GX GY _ _ <<<"$(mesa_rect grabadora)"
boton_grabadora() {
    local bx by bw bh
    read -r bx by bw bh <<<"$(caja_grabadora "$1")"
    echo "$((GX + $(esc $((bx + bw / 2))))) $((GY + $(esc $((by + bh / 2)))))"
}
# pulsa_en_anfitrion BOTON: the host's player presses it; the host's screen
# comes to rest.
pulsa_en_anfitrion() {
    local x y
    read -r x y <<<"$(boton_grabadora "$1")"
    en_anfitrion mueve "$x" "$y"
    en_anfitrion xdotool click 1
    sleep 0.2
    en_anfitrion estable 500 30000 || falla "la pantalla del anfitrión no se queda quieta tras $1"
}

# What both screens show of the game: the board, the recorder panel, the
# move list.
ZONAS=("$((LADO + 1))x$((LADO + 1))+0+0")
for c in grabadora lista; do
    read -r x y w h <<<"$(mesa_rect "$c")"
    ZONAS+=("${w}x${h}+$x+$y")
done
iguales() {
    local f h z
    f=$(captura "invitado-$1")
    h=$(en_anfitrion captura "anfitrion-$1")
    for z in "${ZONAS[@]}"; do
        if [ "$(distintos "$f" "$h" "$z")" != 0 ]; then
            # The last pair that differs stays, to be looked at if it lasts.
            mv -f "$f" "$CAPTURAS/distinta-invitado.png"
            mv -f "$h" "$CAPTURAS/distinta-anfitrion.png"
            return 1
        fi
    done
    ULTIMA=$f
}
# como_el_anfitrion NOMBRE: the guest's screen comes to show what the host's shows.
como_el_anfitrion() { espera 20 "la pantalla del invitado como la del anfitrión ($1)" iguales "$1"; }

paso "la careta del anfitrión, y el invitado se une con el código"
une_invitado
espera 20 "el invitado en el anfitrión" grep -q 'se ha unido y juega con' "$T/anfitrion.out"
# The host's messages (the code; up to 1024 x 768 the news of the guest),
# answered by its player until none comes for a while.
sin_mensajes_en_anfitrion() {
    local fin=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$fin" ]; do
        if en_anfitrion dialogo >/dev/null; then
            en_anfitrion tecla space
            sleep 0.3
            continue
        fi
        sleep 1.5
        en_anfitrion dialogo >/dev/null || return 0
    done
    falla "los mensajes del anfitrión no se acaban"
}
sin_mensajes_en_anfitrion
espera 20 "la espera de la tirada en el anfitrión" en_anfitrion esperando_tirada
como_el_anfitrion presente
PRESENTE=$ULTIMA

paso "el anfitrión enciende la grabadora y retrocede tres jugadas"
pulsa_en_anfitrion encender
como_el_anfitrion encendida
for i in 1 2 3; do pulsa_en_anfitrion atras; done
como_el_anfitrion atras-3
# And it is the game with its last three records undone, worked out apart.
jugador=$(config .jugador_actual "$T/pospuesta.ini")
cara=5
[ "$(config .seises "$T/pospuesta.ini")" -gt 0 ] && cara=6
posicion_en "$T/pospuesta.ini" 27 "$T/k27.ini"
dibuja "$T/k27.ini" "$T/k27.png" --dado "$jugador,$cara"
tableros_iguales "$ULTIMA" "$T/k27.png" || falla "tres jugadas atrás el tablero del invitado no es la partida en la jugada 27"

paso "la grabadora del invitado es del anfitrión"
read -r x y <<<"$(boton_grabadora atras)"
clic "$x" "$y"
espera_dialogo 3 1
captura "invitado-grabadora-rehusada" >/dev/null
contesta space
como_el_anfitrion sigue-atras-3

paso "retroceso automático hasta el principio, dos jugadas adelante"
pulsa_en_anfitrion retroceso
como_el_anfitrion principio
pulsa_en_anfitrion adelante
pulsa_en_anfitrion adelante
como_el_anfitrion adelante-2

paso "el anfitrión apaga la grabadora: los dos en el presente"
pulsa_en_anfitrion encender
como_el_anfitrion apagada
tableros_iguales "$ULTIMA" "$PRESENTE" || falla "apagada la grabadora, el tablero del invitado no es el del presente"

paso "la partida sigue: el ordenador tira con una tecla del anfitrión hasta la tirada del invitado"
en_anfitrion mueve $((LADO / 2)) $((LADO / 2))
mueve $((LADO / 2)) $((LADO / 2))
fin=$((SECONDS + 120))
until esperando_tirada && [ "$(jugador_del_puntero)" = 4 ]; do
    [ "$SECONDS" -ge "$fin" ] && falla "no llega la tirada del invitado"
    vivo "$GPID" || falla "el invitado terminó"
    vivo "$HPID" || falla "el anfitrión terminó"
    if en_anfitrion dialogo >/dev/null; then
        en_anfitrion tecla space
    elif en_anfitrion esperando_tirada && [ "$(en_anfitrion jugador_del_puntero)" != 4 ]; then
        en_anfitrion tecla space
    elif sobre $((LADO / 2 + 1)) $((LADO / 2)) ManoBlan; then
        tecla space
    fi
    sleep 0.2
done
como_el_anfitrion su-tirada
# The roll is the host's: its move comes to the list, or the guest is to
# choose one.
read -r lx ly lw lh <<<"$(mesa_rect lista)"
lista=$("$SONDA" huella "$lx" "$ly" "$lw" "$lh")
tirada_hecha() {
    [ "$("$SONDA" huella "$lx" "$ly" "$lw" "$lh")" != "$lista" ] || sobre $((LADO / 2 + 1)) $((LADO / 2)) ManoBlan
}
clic $((LADO / 2)) $((LADO / 2))
espera 30 "la tirada del invitado hecha por el anfitrión" tirada_hecha

paso "otra vez la grabadora: dos jugadas atrás y restaurar; los dos en la partida restaurada"
# The guest's move if it has to choose one, up to a computer's roll at the host.
fin=$((SECONDS + 60))
until en_anfitrion esperando_tirada && [ "$(en_anfitrion jugador_del_puntero)" != 4 ]; do
    [ "$SECONDS" -ge "$fin" ] && falla "no llega una tirada del ordenador en el anfitrión"
    if en_anfitrion dialogo >/dev/null; then
        en_anfitrion tecla space
    elif esperando_tirada && [ "$(jugador_del_puntero)" = 4 ]; then
        clic $((LADO / 2)) $((LADO / 2))
    elif sobre $((LADO / 2 + 1)) $((LADO / 2)) ManoBlan; then
        tecla space
    fi
    sleep 0.2
done
pulsa_en_anfitrion encender
pulsa_en_anfitrion atras
pulsa_en_anfitrion atras
como_el_anfitrion atras-2
pulsa_en_anfitrion restaura
como_el_anfitrion restaurada
# With the pointers back over the boards, still the same.
en_anfitrion mueve $((LADO / 2)) $((LADO / 2))
mueve $((LADO / 2)) $((LADO / 2))
en_anfitrion estable 500 30000 || falla "la pantalla del anfitrión no se queda quieta tras restaurar"
como_el_anfitrion tras-restaurar

paso "el anfitrión termina: el invitado lo dice y sus ficheros quedan como estaban"
kill -TERM "$HPID"
wait "$HPID" || falla "el anfitrión termina con $?"
PID=$GPID
espera 10 "el aviso del final en el invitado" grep -qF "parchis: El anfitrión ha terminado la partida" "$T/parchis.1.err"
espera 10 "el mensaje en pantalla" hay_dialogo 1 1
contesta space
espera 20 "la careta" pixel_es 0 0 000000
tecla space
espera_dialogo 2 1
tecla space
espera_tirada
cmp -s "$INI" "$T/propio.ini" || falla "el VELDO32.INI del invitado ha cambiado"
cmp -s "$HIS" "$T/propio.his" || falla "el VELDO32.HIS del invitado ha cambiado"
echo "grabadora_invitado ($PANTALLA): el invitado siguió cada pulsación de la grabadora del anfitrión"
