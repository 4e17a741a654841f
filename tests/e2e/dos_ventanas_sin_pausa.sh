#!/usr/bin/env bash
# A host and a guest with a window each, as in dos_ventanas.sh, with the
# host's pause between moves off: the host rolls every seat by itself, the
# guest's too, as for a player at its own screen. The guest's board never
# shows its die, which would ask for a click nobody waits for (the pointer
# is looked at where it rests, not moved); each of the guest's moves is a
# key at the white hand. The game ends with the guest's moves in it, the
# host's history has it, and the guest's own files are as they were.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_anfitrion.sh"

inicia_x 800x600
prepara_programa
ficheros_propios

# The host, on an X server of its own, in a folder of its own.
otro_x HD
carpeta_anfitrion
escribe_config "$HOST/VELDO32.INI" tipos=2111 niveles=50,30,40,60 pausa=2 velocidad=100 \
    nombres=Invitada,Bruno,Carmen,Dolores fichas="1:1:5 2:1:22 3:1:39 4:1:56" actual=1
arranca_anfitrion

paso "la careta del anfitrión, y el invitado se une con el código"
une_invitado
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
