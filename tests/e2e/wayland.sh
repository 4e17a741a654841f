#!/usr/bin/env bash
# The game on a Wayland compositor (weston), natively or through XWayland:
# its window is fullscreen and covers the whole output, the board shown is
# what parchis-util dibuja paints for that size, a click on a command
# button opens the settings window, and the window's end keeps the game in
# VELDO32.INI. Natively, weston gives no way to close another program's
# fullscreen window, so there the compositor ends (as at the end of a
# session); through XWayland the window is closed as its close button does.
# Arguments: nativo or xwayland, and the screen's size.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"
source "$(dirname "$0")/arnes_wayland.sh"
modo=$1
case $modo in
    nativo) ;;
    xwayland) command -v Xwayland >/dev/null || { echo "falta Xwayland: prueba omitida"; exit 77; } ;;
    *) falla "modo desconocido: $modo" ;;
esac

inicia_x "$2"
prepara_programa
inicia_weston "$modo"
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100 fichas="1:1:10 2:1:30 3:1:45 4:1:60" actual=3
dibuja "$INI" "$CAPTURAS/dibujo-partida.png" --dado "$(config .jugador_actual "$INI"),5"

paso "la partida aplazada, en la salida entera del compositor"
arranca_en "$modo"
espera_dialogo 2 1 60
captura "continuar" >/dev/null
tecla space
aparca_puntero
espera 30 "el tablero de la partida aplazada" igual_en_pantalla "$CAPTURAS/dibujo-partida.png"
f=$(captura tablero)
tablero_igual "$f" "$CAPTURAS/dibujo-partida.png"
cubre_la_salida "$f"
if [ "$modo" = xwayland ]; then
    # What the X server of XWayland says of the window.
    VENTANA=$(DISPLAY=$XWAYLAND xdotool search --classname '^parchis$' || true)
    VENTANA=${VENTANA%%$'\n'*}
    [ -n "$VENTANA" ] || falla "XWayland no tiene la ventana del programa"
    geometria=$(DISPLAY=$XWAYLAND xwininfo -id "$VENTANA" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width/ {w=$NF} /Height/ {h=$NF} END {print w "x" h "+" x "+" y}')
    [ "$geometria" = "${ANCHO}x${ALTO}+0+0" ] || falla "la ventana en XWayland es $geometria, no ${ANCHO}x${ALTO}+0+0"
    estado=$(DISPLAY=$XWAYLAND xprop -id "$VENTANA" _NET_WM_STATE)
    [[ $estado == *_NET_WM_STATE_FULLSCREEN* ]] || falla "la ventana no está a pantalla completa: $estado"
fi

paso "un clic en el botón 3 abre la ventana de personalización; su botón de salida la cierra"
abre_personal
captura "personal" >/dev/null
cierra_personal
aparca_puntero
espera 30 "el tablero tras la ventana de personalización" igual_en_pantalla "$CAPTURAS/dibujo-partida.png"
antes=$(captura antes-del-fin)

if [ "$modo" = xwayland ]; then
    paso "el cierre de la ventana guarda la partida"
    DISPLAY=$XWAYLAND "$SONDA" cierra "$VENTANA"
    termina_espera 30
    [ "$RC" -eq 0 ] || falla "el programa termina con el código $RC al cerrar la ventana"
else
    paso "el fin del compositor guarda la partida"
    termina_weston
    termina_espera 30
    [ "$RC" -eq 0 ] || falla "el programa termina con el código $RC al perder el compositor"
fi
echo "código de salida: $RC"
[ "$(config .partida_en_curso "$INI")" = true ] || falla "VELDO32.INI no guarda la partida"
jugador=$(config .jugador_actual "$INI")
dibuja "$INI" "$T/guardada.png" --dado "$jugador,5"
tablero_igual "$antes" "$T/guardada.png"
echo "wayland $modo $PANTALLA: correcto"
