#!/usr/bin/env bash
# The tutor button (5): while a person's move is awaited the pointing hand
# blinks three times over the suggested piece, and a key then plays that
# very piece; while a roll is awaited the button does nothing.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
# Speed 50 keeps the blinks on screen long enough to be seen (125 ms each);
# the automatic tutor is off, so only the button shows the hand.
escribe_config "$INI" tipos=2111 pausa=1 tutor=2 velocidad=50 fichas="1:1:10 1:2:20 1:3:30 1:4:40" actual=1
continua_partida
espera_tirada 40

# The hand's place over piece f: its left edge at the piece's centre, its
# top 11 pixels above it.
zonas=() puntos=()
for f in 1 2 3 4; do
    read -r x y <<<"$(posicion $((10 * f)) 1 0 0)"
    zonas+=("$x,$((y - 11)),32,32")
    puntos+=("$x,$((y - 11))")
done
"$CONVERT" "$T/recursos/Ima_Senalar.png" -depth 8 "pam:$T/senalar.pam"

# vigila_boton5 MS: clicks button 5 while the four places are watched;
# VECES holds how often each one changed.
vigila_boton5() {
    "$SONDA" vigila "$1" "${zonas[@]}" >"$T/vigila" &
    local vigia=$!
    espera 5 "la sonda" grep -q listo "$T/vigila"
    pulsa_boton 5
    HALLADA=""
    local fin=$((SECONDS + 3))
    while vivo "$vigia" && [ "$SECONDS" -lt "$fin" ]; do
        if [ -z "$HALLADA" ] && r=$("$SONDA" busca "$T/senalar.pam" 0 "${puntos[@]}"); then
            HALLADA=${r%% *}
            captura mano-del-tutor >/dev/null
        fi
    done
    wait "$vigia" || falla "la sonda falla"
    read -r -a VECES <<<"$(tail -1 "$T/vigila")"
}

paso "el botón 5 mientras se espera la tirada no hace nada"
vigila_boton5 1500
[ "${VECES[*]}" = "0 0 0 0" ] || falla "el tutor señala sin jugada de una persona: ${VECES[*]}"
[ -z "$HALLADA" ] || falla "la mano aparece sin jugada de una persona"

paso "la tirada; la espera de la jugada"
read -r x1 y1 <<<"$(posicion 10 1 0 0)"
mueve "$x1" "$y1"
tecla space
espera 20 "la mano verde sobre la ficha 1" sobre "$x1" "$y1" ManoVerde
estable 300
captura espera-de-la-jugada >/dev/null

paso "el botón 5: la mano parpadea tres veces sobre una ficha"
vigila_boton5 3000
[ -n "$HALLADA" ] || falla "no se ve la mano del tutor sobre ninguna ficha (cambios: ${VECES[*]})"
for f in 1 2 3 4; do
    if [ "$f" -eq "$HALLADA" ]; then
        [ "${VECES[f - 1]}" -eq 3 ] || falla "la mano aparece ${VECES[f - 1]} veces sobre la ficha $f, no 3"
    else
        [ "${VECES[f - 1]}" -eq 0 ] || falla "también cambia la ficha $f"
    fi
done
# Hidden again at the end.
"$SONDA" busca "$T/senalar.pam" 0 "${puntos[@]}" >/dev/null && falla "la mano se queda a la vista"

paso "una tecla juega la ficha señalada"
mueve 300 300
antes=$(huella_lista)
tecla space
espera 20 "la jugada en la lista y la tirada siguiente" anotada_y_tirada "$antes"
captura tras-la-jugada >/dev/null
sale_posponiendo
j=$(config '.jugadas[4]' "$INI")
[ "$(jq -r '"\(.Jugador) \(.Ficha)"' <<<"$j")" = "1 $HALLADA" ] || falla "se jugó $j, el tutor señaló la ficha $HALLADA"
echo "tutor: señaló y se jugó la ficha $HALLADA"
