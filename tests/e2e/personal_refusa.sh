#!/usr/bin/env bash
# During a game the settings window refuses to change the direction of play
# or whether a player takes part: a click on "Sentido del juego" or on a
# player's "Estado del jugador" shows "Selección improcedente" (3 lines, one
# button) and changes nothing, on screen or in VELDO32.INI; other settings
# still change, and the game is kept.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

inicia_x 800x600
prepara_programa
partida_pospuesta 14 13 "$INI" info=2 tutor=1 sentido=2
cp "$INI" "$T/presente.ini"
continua_partida
espera_tirada
abre_personal
antes=$(captura personal)
ventana="635x470+$(personal_x)+$(personal_y)"

# Selector anchors: Sentido del juego (450, 115); Estado del jugador of
# Verde (17, 283) and of Azul (255, 20).
mensajes=()
for s in "450 115" "17 283" "255 20"; do
    paso "clic en el selector de ($s): «Selección improcedente»"
    # shellcheck disable=SC2086
    clic_personal $((${s% *} + 18)) $((${s#* } + 21))
    espera_dialogo 3 1
    mensajes+=("$(captura "improcedente")")
    contesta space
    estable 300 10000 || falla "tras el mensaje la pantalla no se queda quieta"
    f=$(captura "tras-el-mensaje")
    [ "$(distintos "$antes" "$f" "$ventana")" = 0 ] || falla "el selector de ($s) cambia la ventana durante la partida ($f)"
done

# Two texts: one for the direction, one for the players.
texto="400x100+$(((ANCHO - 400) / 2))+$(((ALTO - 183) / 2 + 20))"
[ "$(distintos "${mensajes[0]}" "${mensajes[1]}" "$texto")" -gt 0 ] || falla "el mensaje del sentido es el de los jugadores"
[ "$(distintos "${mensajes[1]}" "${mensajes[2]}" "$texto")" = 0 ] || falla "los mensajes de dos jugadores difieren"

paso "el tutor sí cambia durante la partida"
clic_interruptor 450 15
f=$(captura tutor)
[ "$(distintos "$antes" "$f" "$(campo_opcion 450 15)")" -gt 0 ] || falla "el selector del tutor no cambia"
cierra_personal
sale_posponiendo
[ "$(config '[.ajustes.SentidoJuego, .ajustes.TutorJuego, [.jugadores[].estado]]' "$INI" | jq -c .)" = '[2,2,[1,1,1,1]]' ] ||
    falla "VELDO32.INI guarda $(config '[.ajustes.SentidoJuego, .ajustes.TutorJuego, [.jugadores[].estado]]' "$INI" | jq -c .)"
diff <(registros "$T/presente.ini") <(registros "$INI") >/dev/null || falla "la partida no se guarda igual"
echo "personal_refusa: sentido y estados rechazados, tutor cambiado, partida guardada"
