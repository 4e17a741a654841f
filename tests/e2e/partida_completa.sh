#!/usr/bin/env bash
# A whole game between four computer players at full speed, without pauses
# between moves: its end ("Final de la Partida", then the history question
# answered yes with "s"), the record appended to VELDO32.HIS, and the idle
# main window afterwards.
source "$(dirname "$0")/arnes.sh"

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1111 pausa=2 velocidad=100 nombres=Ana,Bruno,Carmen,Dolores
cp "$INI" "$T/inicial.ini"
arranca_mesa
mueve 300 300

paso "nueva partida y sorteo"
tecla n
espera_dialogo 4 2
tecla Return
antes=$(date +%Y%m%d%H%M)

paso "la partida, hasta la pregunta del histórico"
ultimo=""
capturas_partida=0
fin=$((SECONDS + 200))
while :; do
    [ "$SECONDS" -ge "$fin" ] && falla "la partida no termina"
    vivo || falla "el programa terminó durante la partida"
    if d=$(dialogo); then
        if [ "$d" = "1 2" ]; then break; fi
        # Draw and three-sixes messages have one button; the last one before
        # the history question is the result.
        ultimo=$d
        ultima_captura=$(captura "mensaje-${d// /-}")
        contesta space
    elif [ "$capturas_partida" -lt 2 ] && [ $((SECONDS % 10)) -eq 5 ]; then
        capturas_partida=$((capturas_partida + 1))
        captura "durante-la-partida" >/dev/null
    fi
    sleep 0.05
done
[ "$ultimo" = "2 1" ] || falla "antes de la pregunta del histórico no hay un mensaje de 2 líneas (hay: $ultimo)"
mv "$ultima_captura" "$CAPTURAS/final-de-la-partida.png"
captura historico-pregunta >/dev/null
[ -e "$HIS" ] && falla "VELDO32.HIS existe antes de contestar"
contesta s
despues=$(date +%Y%m%d%H%M)
espera 10 "que se cierre la pregunta" sin_dialogo

paso "el registro de VELDO32.HIS"
espera 5 "VELDO32.HIS" test -s "$HIS"
[ "$(stat -c %s "$HIS")" -eq 53 ] || falla "VELDO32.HIS tiene $(stat -c %s "$HIS") bytes, no 53"
registro=$(head -c 51 "$HIS")
fecha=${registro:0:12}
[[ $fecha =~ ^[0-9]{12}$ ]] && [ "$fecha" -ge "$antes" ] && [ "$fecha" -le "$despues" ] \
    || falla "fecha y hora del registro: $fecha (entre $antes y $despues)"
ganador=$(sed 's/ *$//' <<<"${registro:12:9}")
perdedores=()
for n in Ana Bruno Carmen Dolores; do [ "$n" = "$ganador" ] || perdedores+=("$n"); done
[ "${#perdedores[@]}" -eq 3 ] || falla "el ganador no es un jugador: '$ganador'"
esperado=$(printf '%-9s%-9s%-9s%-9s' "$ganador" "${perdedores[@]}")
[ "${registro:12:36}" = "$esperado" ] || falla "nombres del registro: '${registro:12:36}'"
[[ ${registro:48:3} =~ ^[0-9]{3}$ ]] || falla "puntos del registro: '${registro:48:3}'"
grep -qF -- "$ganador" <<<"$("$UTIL" historico "$HIS")" || falla "parchis-util historico no lee el registro"

paso "la ventana vuelve al tablero vacío"
# The cleared board comes in the frame that hides the recorder, after the
# history is written: waited for by the recorder's pixel, not by a quiet
# screen, which a slow program also gives before that frame.
grabadora_oculta() { [ "$(pixel $(((ANCHO - LADO - 50) / 2 + LADO + 25)) 250)" = c0ffff ]; }
espera 10 "la grabadora oculta" grabadora_oculta
espera 10 "el tablero vacío" estable 300
f=$(captura tras-la-partida)
# The empty board with the players' name plates, and no pieces.
escribe_config "$T/placas.ini" nombres=Ana,Bruno,Carmen,Dolores
dibuja "$T/placas.ini" "$T/vacio.png"
tablero_igual "$f" "$T/vacio.png"
read -r w h x y <<<"$(caja_franja "$f")"
[ "$w" -eq 122 ] && [ "$h" -eq 178 ] || falla "la grabadora o la lista siguen a la vista"

paso "sin partida el botón 6 sale sin preguntar ni aplazar nada"
pulsa_boton 6
termina_espera
[ "$RC" -eq 0 ] || falla "código de salida $RC"
[ "$(config .partida_en_curso "$INI")" = false ] || falla "VELDO32.INI guarda una partida terminada"
echo "partida completa: ganó $ganador con ${registro:48:3} puntos"
