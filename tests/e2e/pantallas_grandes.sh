#!/usr/bin/env bash
# Larger and other-shaped screens (ANCHOxALTO as argument): the board as
# parchis-util dibuja paints it, the die at its scale in its corner box, the
# strip's panel, recorder and move list at the screen's scale and centred
# beside the board, the splash's frame at its scale, a message dialog at its
# scale in the strip when it fits, the settings and history windows opened
# by clicks on their scaled buttons at their scaled size, in the strip when
# it holds them; a click on a switch, on a page corner and on their exits acts.
# Past 1024 wide those windows cover no command button. On a portrait screen
# the board takes the width and the controls stand below it, as the layout
# places them (sonda_e2e mesa), the windows in the free area there.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/arnes_ventanas.sh"

E2E_PANTALLA="" inicia_x "${1:?ANCHOxALTO}"
read -r P_ALTO G_ANCHO G_ALTO G_TOPE L_ANCHO L_TOPE <<<"$("$SONDA" escala "$PANTALLA" 178 50 75 220 150 304)"
prepara_programa
escribe_config "$INI" tipos=1111 pausa=1 velocidad=100
escribe_historico "$HIS" 12

paso "la careta: su marco a la escala de la pantalla, centrado"
mueve $((LADO / 2)) $((LADO / 2))
arranca
espera_ventana
foco
espera 30 "la pantalla negra de la careta" pixel_es 0 0 000000
espera 20 "el marco de la careta" pixel_no_es $((ANCHO / 2)) $((ALTO / 2)) 000000
f=$(captura careta)
read -r cw ch <<<"$(esc 323 209)"
read -r w h x y <<<"$(caja "$f" "${ANCHO}x$ALTO+0+0" 000000)" || falla "la careta no tiene marco"
[ "$w" -eq "$cw" ] && [ "$h" -eq "$ch" ] || falla "el marco de la careta mide ${w}x$h, no ${cw}x$ch"
[ $((2 * x + w - ANCHO)) -ge -1 ] && [ $((2 * x + w - ANCHO)) -le 1 ] || falla "el marco no está centrado en x: $x"
[ $((2 * y + h - ALTO)) -ge -1 ] && [ $((2 * y + h - ALTO)) -le 1 ] || falla "el marco no está centrado en y: $y"
sleep 0.4
captura careta-texto >/dev/null

paso "la ventana principal"
espera 30 "la ventana principal con sus seis botones" mesa_o_mensaje
mueve $((LADO / 2)) $((LADO / 2))
estable 300
f=$(captura mesa)
dibuja "$INI" "$T/esperado.png"
tablero_igual "$f" "$T/esperado.png"
[ "$LADO" -lt "$ANCHO" ] && [ "$LADO" -le "$ALTO" ] || falla "el tablero de $LADO no cabe en $PANTALLA"
if [ "$MESA_ABAJO" = 1 ]; then
    # On a portrait screen the board takes the width; below it, nothing but
    # the command panel where the layout puts it (the recorder and the list
    # come with a game).
    [ "$ALTO" -le "$ANCHO" ] || [ $((ANCHO - LADO - 1)) -le 1 ] || falla "el tablero de $LADO no ocupa el ancho de $PANTALLA"
    [ "$(pixel_de "$f" 5 $((LADO + 1)))" = c0ffff ] || falla "la banda no empieza en la fila $((LADO + 1))"
    read -r px py pw ph <<<"$(mesa_rect panel)"
    [ "$py" -gt "$LADO" ] || falla "el panel no está bajo el tablero: y = $py"
    read -r w h x y <<<"$(caja "$f" "${ANCHO}x$((ALTO - LADO - 1))+0+$((LADO + 1))" c0ffff)"
    [ "$w $h $x $y" = "$pw $ph $px $py" ] || falla "bajo el tablero: ${w}x$h en ($x, $y), no el panel ${pw}x$ph en ($px, $py)"
else
    [ "$(pixel_de "$f" $((LADO + 1)) 5)" = c0ffff ] || falla "la franja no empieza en la columna $((LADO + 1))"
    read -r w h x y <<<"$(caja_franja "$f")"
    [ "$w" -eq "$P_ANCHO" ] && [ "$h" -eq "$P_ALTO" ] && [ "$y" -eq "$P_TOPE" ] && centrada "$x" "$w" \
        || falla "el panel de botones: ${w}x$h en ($x, $y), no ${P_ANCHO}x$P_ALTO en y = $P_TOPE"
fi
for i in 1 2 3 4 5 6; do boton_cara "$i" >/dev/null || falla "no se ve la cara del botón $i a su escala"; done

# en_franja ANCHO X [ALTO Y]: a window of that width stands beside the board
# when the strip holds it with a margin of 20 at 1 x, else it is centred on
# the screen (past 1024 wide, left of the move list where the screen allows
# it). Below the board, in the free area when it holds the window. Past 1024
# wide, or below the board, it covers no command button.
en_franja() {
    local px py pw ph lx
    read -r px py pw ph <<<"$(mesa_rect panel)"
    if [ -n "${3:-}" ] && { [ "$ANCHO" -gt 1024 ] || [ "$MESA_ABAJO" = 1 ]; }; then
        [ $(($2 + $1)) -le "$px" ] || [ "$2" -ge $((px + pw)) ] || [ $(($4 + $3)) -le "$py" ] || [ "$4" -ge $((py + ph)) ] ||
            falla "la ventana ${1}x$3 en ($2, $4) cubre el panel de botones ${pw}x$ph en ($px, $py)"
    fi
    if [ "$MESA_ABAJO" = 1 ]; then
        local fx fy fw fh
        read -r fx fy fw fh <<<"$(mesa_rect libre)"
        if [ "$1" -le "$fw" ] && [ "${3:-0}" -le "$fh" ]; then
            [ "$2" -ge "$fx" ] && [ "${4:-$fy}" -gt "$LADO" ] || falla "la ventana de $1 de ancho no está bajo el tablero: ($2, ${4:-})"
        fi
        return
    fi
    if [ $((ANCHO - LADO)) -ge $(($1 + $(esc 20))) ]; then
        [ "$2" -gt "$LADO" ] || falla "la ventana de $1 de ancho no está junto al tablero: x = $2"
    elif [ "$ANCHO" -gt 1024 ]; then
        read -r lx _ <<<"$(mesa_rect lista)"
        [ "$2" -eq $(((ANCHO - $1) / 2)) ] || [ $(($2 + $1)) -le "$lx" ] || [ "$2" -eq 0 ] ||
            falla "la ventana de $1 de ancho ni está centrada ni deja ver la lista en $lx: x = $2"
    else
        [ "$2" -eq $(((ANCHO - $1) / 2)) ] || falla "la ventana de $1 de ancho no está centrada: x = $2"
    fi
}

paso "el botón 3 abre la personalización a su escala; un interruptor y su salida actúan"
abre_personal
f=$(captura personal)
read -r vw vh <<<"$(esc 635 470)"
vx=$(personal_x) vy=$(personal_y)
en_franja "$vw" "$vx" "$vh" "$vy"
# The raised edge: white on the first row, grey on the last, nothing of it below.
[ "$(pixel_de "$f" $((vx + vw / 2)) "$vy")" = ffffff ] || falla "el borde superior de la personalización no está en y = $vy"
[ "$(pixel_de "$f" $((vx + vw / 2)) $((vy + vh - 1)))" = 808080 ] || falla "la personalización no mide $vh de alto"
[ "$(pixel_de "$f" $((vx + vw - 1)) $((vy + vh / 2)))" = 808080 ] || falla "la personalización no mide $vw de ancho"
[ "$(pixel_de "$f" $((vx + vw / 2)) $((vy + vh)))" != 808080 ] || falla "la personalización pasa de su alto $vh"
# The tutor's switch at its scaled place changes its option.
clic_interruptor 450 15
g=$(captura tutor)
[ "$(distintos "$f" "$g" "$(campo_opcion 450 15)")" -gt 0 ] || falla "el interruptor del tutor no cambia su opción"
clic_interruptor 450 15
cierra_personal

paso "el botón 4 abre el histórico a su escala; la esquina de la página y su salida actúan"
abre_historico
f=$(captura historico)
read -r vw vh <<<"$(esc 365 396)"
vx=$(($(historico_x) - $(esc 3))) vy=$(($(historico_y) - $(esc 21)))
en_franja "$vw" "$vx" "$vh" "$vy"
# The frame's outer shaded edge on the last row and column.
[ "$(pixel_de "$f" $((vx + vw / 2)) $((vy + vh - 1)))" = 404040 ] || falla "el histórico no mide $vh de alto"
[ "$(pixel_de "$f" $((vx + vw - 1)) $((vy + vh / 2)))" = 404040 ] || falla "el histórico no mide $vw de ancho"
[ "$(pixel_de "$f" $((vx + vw / 2)) $((vy + vh)))" != 404040 ] || falla "el histórico pasa de su alto $vh"
# The older page's corner at its scaled place turns the page.
clic_carpeta $((330 - 12)) $((289 - 8))
estable 500 10000 || falla "la página no se queda quieta"
g=$(captura pagina)
[ "$(distintos "$f" "$g" "$(carpeta_zona)")" -gt 0 ] || falla "la esquina de la página no la pasa"
cierra_historico

paso "el botón 2: la pregunta, a su escala y junto al tablero si cabe"
pulsa_boton 2
espera_dialogo 4 2
f=$(captura pregunta)
read -r dw dh <<<"$("$SONDA" escala "$PANTALLA" 400 199)"
read -r dx dy <<<"$("$SONDA" coloca "$PANTALLA" "$dw" "$dh")"
if [ $((ANCHO - LADO)) -ge $((dw + $("$SONDA" escala "$PANTALLA" 20))) ]; then
    [ "$dx" -gt "$LADO" ] || falla "el mensaje no está junto al tablero: x = $dx"
fi
if [ "$MESA_ABAJO" = 1 ]; then
    read -r _ _ fw fh <<<"$(mesa_rect libre)"
    if [ "$dw" -le "$fw" ] && [ "$dh" -le "$fh" ]; then
        [ "$dy" -gt "$LADO" ] || falla "el mensaje no está bajo el tablero: y = $dy"
    else
        [ $((dy + dh)) -le $((LADO + 1)) ] || falla "el mensaje, que no cabe bajo el tablero, baja hasta los controles: y = $dy"
    fi
fi
# The dialog's raised edge: white on its first row, grey on its last one.
[ "$(pixel_de "$f" $((dx + dw / 2)) "$dy")" = ffffff ] || falla "el borde superior del mensaje no está en ($((dx + dw / 2)), $dy)"
[ "$(pixel_de "$f" $((dx + dw / 2)) $((dy + dh - 1)))" = 808080 ] || falla "el borde inferior del mensaje no está en y = $((dy + dh - 1))"
[ "$(pixel_de "$f" $((dx + dw / 2)) $((dy + dh)))" != 808080 ] || falla "el mensaje pasa de su alto $dh"
# A click on the scaled Sí.
read -r sx sy <<<"$("$SONDA" busca "$T/recursos/si.pam" 3 "${DLG_SI_X[4]},${DLG_SI_Y[4]}" | cut -d' ' -f2-)"
clic $((sx + P_LADO / 2 - P_CARA)) $((sy + P_LADO / 2 - P_CARA))
# The draw's messages answered; the pointer, moved over the board once they
# are gone, shows the die.
fin=$((SECONDS + 60))
until sin_dialogo && sobre $((LADO / 2)) $((LADO / 2)) "$(puntero)" && esperando_tirada; do
    [ "$SECONDS" -ge "$fin" ] && falla "el sorteo no termina"
    hay_dialogo 1 1 && contesta space
    sleep 0.05
done
f=$(captura partida)

paso "el dado, a su escala en el centro del cuadro de quien tira"
j=$(jugador_del_puntero)
read -r qx qy ql <<<"$("$SONDA" cuadro "$PANTALLA" "$j")"
# Inside the die's black place (3 of the box's 7 squares), the die is all that is not black.
m=$((ql * 3 / 14 - 1))
read -r w h x y <<<"$(caja "$f" "$((2 * m))x$((2 * m))+$((qx + ql / 2 - m))+$((qy + ql / 2 - m))" 000000)" \
    || falla "no se ve el dado del jugador $j"
lado_dado=$("$SONDA" escala "$PANTALLA" 54)
[ "$w" -eq "$lado_dado" ] && [ "$h" -eq "$lado_dado" ] || falla "el dado mide ${w}x$h, no $lado_dado"
d=$((2 * (x - qx) + w - ql))
[ "$d" -ge -3 ] && [ "$d" -le 3 ] || falla "el dado no está centrado en su cuadro: x = $x"

paso "la grabadora, la lista y la línea de estado, a su escala, centradas o donde las pone la disposición"
if [ "$MESA_ABAJO" = 1 ]; then
    for nombre in grabadora lista; do
        read -r cx cy cw ch <<<"$(mesa_rect "$nombre")"
        [ "$cy" -gt "$LADO" ] || falla "$nombre no está bajo el tablero: y = $cy"
        read -r w h x y <<<"$(caja "$f" "$((cw + 4))x$((ch + 4))+$((cx - 2))+$((cy - 2))" c0ffff)" || falla "no se ve $nombre"
        [ "$w $h $x $y" = "$cw $ch $cx $cy" ] || falla "$nombre: ${w}x$h en ($x, $y), no ${cw}x$ch en ($cx, $cy)"
    done
    read -r cx cy cw ch <<<"$(mesa_rect estado)"
    [ "$cw" -gt 0 ] && caja "$f" "${cw}x$ch+$cx+$cy" c0ffff >/dev/null || falla "la línea de estado no dice nada bajo el tablero"
else
    read -r w h x y <<<"$(caja "$f" "$((ANCHO - LADO - 1))x$((G_ALTO + 6))+$((LADO + 1))+$((G_TOPE - 2))" c0ffff)"
    [ "$w" -eq "$G_ANCHO" ] && [ "$h" -eq "$G_ALTO" ] && [ "$y" -eq "$G_TOPE" ] && centrada "$x" "$w" \
        || falla "la grabadora: ${w}x$h en ($x, $y), no ${G_ANCHO}x$G_ALTO en y = $G_TOPE"
    read -r w h x y <<<"$(caja "$f" "$((ANCHO - LADO - 1))x$((ALTO - L_TOPE + 2))+$((LADO + 1))+$((L_TOPE - 2))" c0ffff)"
    [ "$w" -eq "$L_ANCHO" ] && [ "$y" -eq "$L_TOPE" ] && [ $((y + h)) -le "$ALTO" ] && centrada "$x" "$w" \
        || falla "la lista de jugadas: ${w}x$h en ($x, $y)"
fi

paso "el botón 6 sale: la pregunta, Sí"
pulsa_boton 6
pregunta_de_salida() { hay_dialogo 1 2 || hay_dialogo 2 2; }
espera 20 "la pregunta de salir o posponer" pregunta_de_salida
tecla Return
termina_espera
[ "$RC" -eq 0 ] || falla "el programa termina con el código $RC"
echo "pantalla $PANTALLA: memoria residente medida en medidas.sh; correcto"
