#!/usr/bin/env bash
# The layout of a 1920 x 1080 screen: board class 5, a board 1079 pixels on
# its side with the frame reaching the screen's last row, and the buttons,
# the recorder panel and the move list centred in the strip on its right.
source "$(dirname "$0")/arnes.sh"

inicia_x 1920x1080
[ "$LADO" -eq 1079 ] || falla "la geometría da un tablero de $LADO, no 1079"
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
arranca
espera_ventana
foco
espera 10 "la careta" pixel_es 0 0 000000
espera 5 "el marco de la careta" pixel_no_es 960 540 000000
f=$(captura careta)
read -r w h x y <<<"$(caja "$f" 1920x1080+0+0 000000)" || falla "la careta no tiene marco"
[ "$w" -eq 323 ] && [ "$h" -eq 209 ] && [ $((2 * x + w - ANCHO)) -le 1 ] && [ $((2 * x + w - ANCHO)) -ge -1 ] \
    && [ $((2 * y + h - ALTO)) -le 1 ] && [ $((2 * y + h - ALTO)) -ge -1 ] || falla "el marco de la careta: ${w}x$h en ($x, $y)"

paso "la ventana principal"
espera_mesa 30
estable 300
f=$(captura mesa)
dibuja "$INI" "$T/esperado.png"
tablero_igual "$f" "$T/esperado.png"
[ "$(pixel_de "$f" 1079 540)" != c0ffff ] && [ "$(pixel_de "$f" 1080 540)" = c0ffff ] \
    || falla "el tablero no acaba en la columna 1079"
[ "$(pixel_de "$f" 540 1079)" != c0ffff ] || falla "el marco no llega a la última fila"
read -r w h x y <<<"$(caja_franja "$f")"
[ "$w" -eq 122 ] && [ "$h" -eq 178 ] && [ "$y" -eq 27 ] && centrada "$x" "$w" || falla "el panel de botones: ${w}x$h en ($x, $y)"

paso "una partida: la grabadora y la lista, centradas"
mueve 500 500
tecla n
espera_dialogo 4 2
captura comienza-la-partida >/dev/null
tecla Return
sorteo
tira_y_espera
f=$(captura partida)
# The move list is the widest part of the strip: 150 wide, 460 high from 304.
read -r w h x y <<<"$(caja_franja "$f")"
[ "$w" -ge 150 ] && [ "$w" -le 152 ] && centrada "$x" "$w" || falla "la lista de jugadas: ${w} de ancho en x = $x"
[ "$y" -eq 27 ] && [ $((y + h)) -ge 764 ] && [ $((y + h)) -le 766 ] || falla "la franja ocupa de $y a $((y + h)), no de 27 a 764"
read -r w h x y <<<"$(caja "$f" "$((ANCHO - LADO - 1))x80+$((LADO + 1))+218" c0ffff)"
[ "$w" -eq 50 ] && [ "$h" -eq 75 ] && [ "$y" -eq 220 ] && centrada "$x" "$w" || falla "la grabadora: ${w}x$h en ($x, $y)"
echo "pantalla grande: memoria residente $(awk '/VmRSS/ {print $2, $3}' "/proc/$PID/status")"
echo "pantalla grande: correcto"
