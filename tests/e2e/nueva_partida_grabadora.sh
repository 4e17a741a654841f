#!/usr/bin/env bash
# A new game over a game in progress, with clicks on the recorder's on/off
# button while the pieces are being put into their boxes (no roll is
# awaited then): the recorder stays off, and the new game, postponed after
# a few rolls, is stored whole. The file reads back as a game in progress
# whose records are real moves and whose board is the one on screen when
# leaving, and a second start continues it.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
partida_pospuesta 3 40 "$INI" pausa=1 sonido=1 velocidad=90 info=2

# The on/off button's two looks, from Pic_BmpVario (the panel's own
# picture, the lit one 51 pixels to its right).
"$CONVERT" "$T/recursos/Pic_BmpVario.png" -crop 42x13+6+6 +repage -depth 8 "pam:$T/recursos/apagada.pam"
"$CONVERT" "$T/recursos/Pic_BmpVario.png" -crop 42x13+57+6 +repage -depth 8 "pam:$T/recursos/encendida.pam"
read -r ex ey <<<"$(grabadora_xy encender)"
boton_x=$(($(mitad_par $((ANCHO + LADO - 50))) + 6)) boton_y=$((220 + 6))
grabadora_apagada() { "$SONDA" busca "$T/recursos/apagada.pam" 1 "$boton_x,$boton_y" >/dev/null; }
grabadora_encendida() { "$SONDA" busca "$T/recursos/encendida.pam" 1 "$boton_x,$boton_y" >/dev/null; }
# comprueba_apagada NOMBRE: the panel shows the recorder off, and its
# step back does not act.
comprueba_apagada() {
    captura "$1" >/dev/null
    grabadora_encendida && falla "$1: la grabadora está encendida"
    grabadora_apagada || falla "$1: el botón de encendido de la grabadora no se ve apagado"
    grabadora_inactivo atras || falla "$1: el retroceso de la grabadora actúa"
    mueve 300 300
}

paso "la partida aplazada continúa"
continua_partida
espera_tirada
comprueba_apagada grabadora-en-la-partida-anterior

paso "botón 2 y «Abandonar la partida en curso»: sí"
pulsa_boton 2
espera_dialogo 2 2
captura abandonar >/dev/null
# The panel, off, watched from before the yes until the question comes;
# meanwhile clicks on the on/off button's place, while the board is cleared
# and the pieces go into their boxes.
panel="$(mitad_par $((ANCHO + LADO - 50))),220,50,75"
"$SONDA" vigila 3000 "$panel" >"$T/vigila" &
vigia=$!
espera 5 "la sonda" grep -q listo "$T/vigila"
mueve "$ex" "$ey"
tecla s
clics=0
until hay_dialogo 4 2; do
    [ "$clics" -lt 200 ] || falla "no llega «Comienza la Partida»"
    xdotool click --repeat 2 --delay 30 1
    clics=$((clics + 2))
    vivo || falla "el programa terminó"
done
f=$(captura comienza-la-partida)
wait "$vigia" || falla "la sonda falla"
cambios=$(tail -1 "$T/vigila")
echo "clics en el botón de encendido mientras se colocan las fichas: $clics"
[ "$clics" -ge 4 ] || falla "solo $clics clics antes de «Comienza la Partida»"
[ "$cambios" = 0 ] || falla "el panel de la grabadora cambia $cambios veces con los clics"
grabadora_encendida && falla "la grabadora se ve encendida antes del sorteo"

paso "sí a «Comienza la Partida»; el sorteo"
contesta s
# The draw's messages acknowledged until the roll is awaited. The pointer
# moved last right of the board, before the messages, so it is moved over
# the board again for the die to show.
sorteos=0
fin=$((SECONDS + 30))
until esperando_tirada; do
    [ "$SECONDS" -lt "$fin" ] || falla "el sorteo no termina"
    if hay_dialogo 1 1; then
        sorteos=$((sorteos + 1))
        captura "sorteo-$sorteos" >/dev/null
        contesta space
    else
        mueve 301 300
        mueve 300 300
    fi
done
[ "$sorteos" -ge 1 ] || falla "el sorteo no anuncia quién sale"
comprueba_apagada grabadora-tras-el-sorteo

paso "unas tiradas, hasta que alguna ficha salga de su casa"
# A piece out: some place of a box no longer shows its player's colour.
fuera_de_casa() {
    local p k x y color
    for p in 1 2 3 4; do
        color=$(case $p in 1) echo ffff00 ;; 2) echo 0000ff ;; 3) echo ff0000 ;; 4) echo 008000 ;; esac)
        for k in 1 2 3 4; do
            read -r x y <<<"$(posicion 0 "$p" "$k" 0)"
            [ "$(pixel "$x" "$y")" = "$color" ] || return 0
        done
    done
    return 1
}
fuera_de_casa && falla "antes de la primera tirada hay fichas fuera de su casa"
tiradas=0
while [ "$tiradas" -lt 6 ] || ! fuera_de_casa; do
    [ "$tiradas" -lt 60 ] || falla "tras $tiradas tiradas ninguna ficha ha salido de su casa"
    tira_y_espera
    tiradas=$((tiradas + 1))
done
comprueba_apagada grabadora-antes-de-salir
f=$(captura antes-de-salir)

paso "botón 6: se pospone la partida"
sale_posponiendo
leido=$("$UTIL" lee-config "$INI") || falla "lee-config no lee VELDO32.INI"
sin_mensajes "$leido" ||
    falla "VELDO32.INI da mensajes: $(jq -c .mensajes <<<"$leido"); línea 6 «$(sed -n 6p "$INI" | tr -d '\r')»"
datos=$leido
[ "$(jq -r .partida_en_curso <<<"$datos")" = true ] || falla "VELDO32.INI no guarda la partida"
n=$(jq -r '.jugadas | length' <<<"$datos")
[ "$n" -eq "$(jq -r .num_jugada <<<"$datos")" ] || falla "VELDO32.INI guarda $n jugadas de $(jq -r .num_jugada <<<"$datos")"
[ "$n" -ge "$tiradas" ] || falla "VELDO32.INI guarda $n jugadas; se hicieron $tiradas tiradas"
# Every record is a move of a player; the rolls left their faces.
vacias=$(jq '[.jugadas[] | select(.Jugador < 1 or .Jugador > 4 or .JugadorTurno > 4)] | length' <<<"$datos")
[ "$vacias" -eq 0 ] || falla "VELDO32.INI guarda $vacias jugadas sin jugador: $(sed -n 7p "$INI" | tr -d '\r')"
dados=$(jq '[.jugadas[] | select(.Dado >= 1 and .Dado <= 6)] | length' <<<"$datos")
[ "$dados" -ge "$tiradas" ] || falla "VELDO32.INI guarda $dados tiradas con su dado; se hicieron $tiradas"
! grep -q '^"000 00  0  00000"' "$INI" || falla "VELDO32.INI guarda registros vacíos"
fuera=$(jq '[.jugadores[].posiciones[] | select(. > 0)] | length' <<<"$datos")
en_casillas=$(jq '[.casillas[][] | select(. > 0)] | length' <<<"$datos")
[ "$fuera" -ge 1 ] && [ "$en_casillas" -ge 1 ] || falla "VELDO32.INI guarda el tablero vacío ($fuera fichas fuera, $en_casillas en casillas)"
# The board stored is the one on screen when leaving, and it continues.
pospuesta_como_en_pantalla "$f"
echo "nueva_partida_grabadora: $clics clics, $tiradas tiradas, $n jugadas guardadas y continuadas"
