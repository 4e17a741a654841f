#!/usr/bin/env bash
# Two programs with a window each, on two X servers, on the loopback
# interface: parchis --anfitrion with three computer seats and one free
# «Manual» seat, and parchis --une, which takes that seat. The host
# continues its postponed game with the pause between moves on; the guest
# plays it to the end, each of its rolls a click on its board and each of
# its choices a key, while a key at the host lets each computer roll. At every roll
# wait of the guest its board is the host's board pixel for pixel. Then the
# host ends: the guest is told and goes on as its own program, its
# VELDO32.INI and VELDO32.HIS byte for byte what they were; the host's
# history has the game.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_anfitrion.sh"

inicia_x 800x600
prepara_programa
ficheros_propios

# The host, on an X server of its own, in a folder of its own.
otro_x HD
carpeta_anfitrion
escribe_config "$HOST/VELDO32.INI" tipos=2111 niveles=50,30,40,60 pausa=1 velocidad=100 \
    nombres=Invitada,Bruno,Carmen,Dolores fichas="1:1:5 2:1:22 3:1:39 4:1:56" actual=1
arranca_anfitrion

paso "la careta del anfitrión, y el invitado se une con el código"
une_invitado
espera 20 "el invitado en el anfitrión" grep -q 'se ha unido y juega con Invitada' "$T/anfitrion.out"

# The guest's board at its roll wait is the host's: the host's screenshot,
# taken again while the host's own messages are answered, finally equals it.
igual_al_anfitrion() {
    local f h
    contesta_anfitrion && return 1
    f=$(captura "tirada-$TIRADAS")
    h=$(en_anfitrion captura "anfitrion-tirada-$TIRADAS")
    local g="$((LADO + 1))x$((LADO + 1))+0+0"
    [ "$(distintos "$f" "$h" "$g")" = 0 ] && return 0
    rm -f "$f" "$h"
    return 1
}

TIRADAS=0
TECLAS=0
COMPUTADOR=0
en_su_tirada() { esperando_tirada && [ "$(jugador_del_puntero)" = 1 ]; }
el_invitado_dice() { grep -qF -- "parchis: $1" "$T/parchis.1.err"; }
# The game may take long on a busy machine (ctest's TIMEOUT bounds it); two
# minutes with no roll of the guest's and no key anywhere is a fault.
QUIETO=120
fin=$((SECONDS + QUIETO))
paso "la partida"
while :; do
    [ "$SECONDS" -ge "$fin" ] && falla "la partida no avanza desde hace $QUIETO s"
    vivo "$GPID" || falla "el invitado terminó durante la partida"
    vivo "$HPID" || falla "el anfitrión terminó durante la partida"
    # The game over at the host: its history question answered, it waits
    # with no game.
    [ "$(stat -c %s "$HOST/VELDO32.HIS" 2>/dev/null || echo 0)" -ge 53 ] && ! en_anfitrion dialogo >/dev/null && break
    contesta_anfitrion && continue
    if en_su_tirada; then
        TIRADAS=$((TIRADAS + 1))
        fin=$((SECONDS + QUIETO))
        paso "tirada $TIRADAS del invitado"
        espera 15 "el tablero del anfitrión en la tirada $TIRADAS" igual_al_anfitrion
        h=$("$SONDA" huella 0 0 "$ANCHO" "$ALTO")
        clic $((LADO / 2)) $((LADO / 2))
        # The host rolls for it and the guest's die turns; a roll of the face
        # shown before with nothing to move leaves the screen as it was, and
        # the loop goes on to the next wait.
        consigue 5 "la tirada $TIRADAS en la pantalla del invitado" pantalla_cambia "$h" ||
            echo "la tirada $TIRADAS deja la pantalla como estaba"
        continue
    fi
    # A computer's roll awaited at the host: its player's key.
    if en_anfitrion esperando_tirada && [ "$(en_anfitrion jugador_del_puntero)" != 1 ]; then
        en_anfitrion tecla space
        COMPUTADOR=$((COMPUTADOR + 1))
        fin=$((SECONDS + QUIETO))
        sleep 0.1
        continue
    fi
    # A choice of the guest: off the pieces the board shows the open white
    # hand; a key gives the move the computer would make.
    if sobre $((LADO / 2 + 1)) $((LADO / 2)) ManoBlan && estable 200 2000 && sobre $((LADO / 2)) $((LADO / 2)) ManoBlan; then
        tecla space
        TECLAS=$((TECLAS + 1))
        fin=$((SECONDS + QUIETO))
        sleep 0.2
        continue
    fi
    sleep 0.05
done
echo "tiradas del invitado: $TIRADAS, jugadas con una tecla: $TECLAS, tiradas del ordenador: $COMPUTADOR"
[ "$TIRADAS" -ge 3 ] || falla "el invitado solo tiró $TIRADAS veces"
"$UTIL" historico "$HOST/VELDO32.HIS" >"$T/historico.txt" || falla "parchis-util historico"
grep -q 'Invitada' "$T/historico.txt" || falla "el registro no nombra al invitado: $(cat "$T/historico.txt")"

paso "el anfitrión termina: el invitado lo dice y sigue como el suyo"
kill -TERM "$HPID"
wait "$HPID" || falla "el anfitrión termina con $?"
PID=$GPID
espera 10 "el aviso del final en el invitado" el_invitado_dice "El anfitrión ha terminado la partida"
espera 10 "el mensaje en pantalla" hay_dialogo 1 1
captura "mensaje-final" >/dev/null
contesta space
espera 20 "la careta" pixel_es 0 0 000000
tecla space
espera_dialogo 2 1
tecla space
espera_tirada
cmp -s "$INI" "$T/propio.ini" || falla "el VELDO32.INI del invitado ha cambiado"
cmp -s "$HIS" "$T/propio.his" || falla "el VELDO32.HIS del invitado ha cambiado"
echo "dos ventanas: $TIRADAS tiradas del invitado, cada una con el tablero del anfitrión"
