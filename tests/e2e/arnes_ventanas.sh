# Helpers for the end-to-end tests of the recorder, the settings window, the
# rules panel, the history window and the help: sourced after arnes.sh.

PARTIDAS_PY=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/partidas.py
command -v python3 >/dev/null || { echo "falta python3: prueba omitida"; exit 77; }
partidas() { python3 "$PARTIDAS_PY" "$@"; }

# x / 2 rounded to the nearest whole number, halves to even, for a whole x:
# how the window system places a control at a fractional left edge.
mitad_par() {
    local q=$(($1 / 2))
    [ $(($1 % 2)) -eq 1 ] && [ $((q % 2)) -eq 1 ] && q=$((q + 1))
    echo "$q"
}

# ---- postponed games ---------------------------------------------------------

# partida_pospuesta SEMILLA N FICHERO [clave=valor ...]: the game that
# parchis-util partida plays with that seed, left after its record N, as a
# settings file; all four played by the computer. Keys as in partidas.py
# (pausa, sonido, velocidad, info, ...).
partida_pospuesta() {
    local semilla=$1 n=$2 fichero=$3
    shift 3
    [ -s "$T/partida-$semilla.jsonl" ] || "$UTIL" partida --semilla "$semilla" >"$T/partida-$semilla.jsonl"
    partidas genera "$T/partida-$semilla.jsonl" "$n" pausa=1 sonido=2 velocidad=100 "$@" >"$fichero" ||
        falla "no se puede escribir la partida $semilla hasta la jugada $n"
    local leido
    leido=$("$UTIL" lee-config "$fichero") || falla "lee-config no lee $fichero"
    sin_mensajes "$leido" || falla "la partida escrita da mensajes: $leido"
    grep -q '"partida_en_curso":true' <<<"$leido" || falla "$fichero no tiene la partida"
}

# posicion_en FICHERO K SALIDA [M]: the game of FICHERO with only its first
# K records played, as the recorder leaves it after stepping back; with M,
# stepped forward again to record M.
posicion_en() {
    partidas retrocede "$1" "$2" ${4:+"$4"} >"$3" || falla "no se puede retroceder $1 hasta la jugada $2"
    local leido
    leido=$("$UTIL" lee-config "$3")
    sin_mensajes "$leido" || falla "la posición de la jugada $2 da mensajes: $leido"
}

# registros FICHERO: the record lines of a settings file.
registros() { partidas registros "$1"; }

# ---- the recorder panel --------------------------------------------------------

# caja_grabadora BOTON: a recorder button's click area, "x y w h" in the
# panel's 1 x pixels (encender, atras, adelante, retroceso, avance, restaura).
caja_grabadora() {
    case $1 in
        encender) echo 6 6 38 13 ;;
        atras) echo 4 25 21 13 ;;
        adelante) echo 25 25 21 13 ;;
        retroceso) echo 4 41 21 13 ;;
        avance) echo 25 41 21 13 ;;
        restaura) echo 14 57 21 13 ;;
        *) falla "caja_grabadora: botón desconocido $1" ;;
    esac
}
# grabadora_xy BOTON: the middle of a recorder button's click area on screen.
grabadora_xy() {
    local x0 y0=220 bx by bw bh
    x0=$(mitad_par $((ANCHO + LADO - 50)))
    read -r bx by bw bh <<<"$(caja_grabadora "$1")"
    echo "$((x0 + bx + bw / 2)) $((y0 + by + bh / 2))"
}
# pulsa_grabadora BOTON: a click on it; waits until the screen is still.
pulsa_grabadora() {
    # shellcheck disable=SC2046
    clic $(grabadora_xy "$1")
    estable 300 20000 || falla "la pantalla no se queda quieta tras $1"
}
# grabadora_activo BOTON: the pointer over it turns into the pointing hand,
# as over a button that acts now; grabadora_inactivo BOTON: it does not.
# The pointer comes from the strip between board and panel, as a hand moving
# it would: there the board's own pointer (the die) gives way to the default,
# which the panel's pointer overrides only while it is the default.
hacia_grabadora() {
    mueve $((LADO + 10)) "$2"
    mueve $(($1 + 1)) "$2"
    mueve "$1" "$2"
}
grabadora_activo() {
    local p
    p=$(grabadora_xy "$1")
    hacia_grabadora ${p% *} ${p#* }
    mueve "${p% *}" "${p#* }"
    local fin=$((SECONDS + 3))
    until es_puntero ManoIndice; do
        [ "$SECONDS" -ge "$fin" ] && return 1
        sleep 0.03
    done
}
grabadora_inactivo() {
    local p
    p=$(grabadora_xy "$1")
    hacia_grabadora ${p% *} ${p#* }
    sleep 0.3
    ! es_puntero ManoIndice
}

# The board area with its frame, as a region for distintos.
zona_tablero() { echo "$((LADO + 1))x$((LADO + 1))+0+0"; }
tableros_iguales() { [ "$(distintos "$1" "$2" "$(zona_tablero)")" = 0 ]; }

# ---- the modal windows ---------------------------------------------------------

# Lengths and places of the windows' 1 x layout at the screen's scale.
esc() { "$SONDA" escala "$PANTALLA" "$@"; }
# The exit face as the screen shows it: the strip's cell at 1 x, else the
# face drawn for the screen.
cara_salir() { if [ "$(esc 1000)" = 1000 ]; then echo "$T/recursos/salir1.pam"; else echo "$T/recursos/salir.pam"; fi; }

# The settings window: 635 x 470 at 1 x, centred (in the strip beside the
# board when it holds it), no frame of its own.
personal_x() { "$SONDA" coloca "$PANTALLA" $(esc 635 470) | cut -d' ' -f1; }
personal_y() { "$SONDA" coloca "$PANTALLA" $(esc 635 470) | cut -d' ' -f2; }
# clic_personal X Y: a click at client coordinates of the settings window's layout.
clic_personal() { clic $(($(personal_x) + $(esc "$1"))) $(($(personal_y) + $(esc "$2"))); }
# The settings window is up: its exit face at (564 + 4, 399 + 4).
personal_abierta() {
    "$SONDA" busca "$(cara_salir)" 2 "$(($(personal_x) + $(esc 568))),$(($(personal_y) + $(esc 403)))" >/dev/null
}
abre_personal() {
    pulsa_boton 3
    espera 20 "la ventana de personalización" personal_abierta
    estable 300 10000 || falla "la ventana de personalización no se queda quieta"
}
cierra_personal() {
    clic_personal $((564 + 28)) $((399 + 28))
    espera 20 "que se cierre la ventana de personalización" botones_visibles
}

# The history window: a client area of 359 x 372 in a frame (3 pixels round,
# an 18-pixel caption), centred; the page Pic_Carpeta at (14, 14) of the
# client area, 330 x 289; all at 1 x. Placed as the settings window.
historico_x() { echo $(($("$SONDA" coloca "$PANTALLA" $(esc 365 396) | cut -d' ' -f1) + $(esc 3))); }
historico_y() { echo $(($("$SONDA" coloca "$PANTALLA" $(esc 365 396) | cut -d' ' -f2) + $(esc 21))); }
carpeta_zona() { echo "$(esc 330)x$(esc 289)+$(($(historico_x) + $(esc 14)))+$(($(historico_y) + $(esc 14)))"; }
# clic_carpeta X Y: a click at coordinates of the page's layout.
clic_carpeta() { clic $(($(historico_x) + $(esc $((14 + $1))))) $(($(historico_y) + $(esc $((14 + $2))))); }
historico_abierto() {
    "$SONDA" busca "$(cara_salir)" 2 "$(($(historico_x) + $(esc 292))),$(($(historico_y) + $(esc 313)))" >/dev/null
}
abre_historico() {
    pulsa_boton 4
    espera 20 "la ventana del histórico" historico_abierto
    estable 300 10000 || falla "la ventana del histórico no se queda quieta"
}
cierra_historico() {
    clic $(($(historico_x) + $(esc 316))) $(($(historico_y) + $(esc 337)))
    espera 20 "que se cierre la ventana del histórico" botones_visibles
}

# caja_de FICHERO GEOMETRIA COLOR: "w h x y" of the box round the pixels of
# the region that are COLOR (rrggbb), in screen coordinates; fails when none
# is. caja_sin: the same for the pixels that are not COLOR. (arnes.sh's caja
# cannot tell white from the rest, nor an empty region from a full one.)
caja_mascara() {
    local r w h x y gx gy c=$3
    gx=$(sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$/\1/' <<<"$2")
    gy=$(sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$/\2/' <<<"$2")
    local fx="abs(r-0x${c:0:2}/255)+abs(g-0x${c:2:2}/255)+abs(b-0x${c:4:2}/255)<0.002"
    [ "$4" = sin ] && fx="1-($fx)"
    "$CONVERT" "$1" -crop "$2" +repage -alpha off -fx "$fx" -bordercolor black -border 1 "$T/mascara.png" || return 1
    [ "$("$CONVERT" "$T/mascara.png" -format '%[fx:maxima.r]' info:)" != 0 ] || return 1
    r=$("$CONVERT" "$T/mascara.png" -trim -format '%w %h %X %Y' info:) || return 1
    read -r w h x y <<<"$r"
    echo "$w $h $((${x#+} - 1 + gx)) $((${y#+} - 1 + gy))"
}
caja_de() { caja_mascara "$1" "$2" "$3" de; }
caja_sin() { caja_mascara "$1" "$2" "$3" sin; }

# The move list's highlighted line (navy, as list boxes select): the top of
# its bar on screen, or nothing when no line is highlighted.
SELECCION=000080
linea_marcada() {
    local z g
    read -r -a z <<<"$(zona_lista)"
    g="${z[2]}x$((ALTO - z[1]))+${z[0]}+${z[1]}"
    caja_de "$1" "$g" "$SELECCION" | cut -d' ' -f4 || true
}

# The settings window's switches (Personal): clic_interruptor X Y clicks the
# switch of the selector anchored at (X, Y) and waits until it is drawn again.
clic_interruptor() {
    clic_personal $(($1 + 18)) $(($2 + 21))
    estable 300 10000 || falla "el selector de ($1, $2) no se queda quieto"
}
# campo_opcion X Y: the region on screen where the option text of the
# selector anchored at client (X, Y) is printed (the left part of its field).
campo_opcion() { echo "$(esc 103)x$(esc 15)+$(($(personal_x) + $(esc $(($1 + 37)))))+$(($(personal_y) + $(esc $(($2 + 13)))))"; }
# arrastra X Y DX: a press at client (X, Y) of the settings window, the
# pointer DX screen pixels sideways in steps of 5, and the release.
arrastra() {
    local x=$(($(personal_x) + $(esc "$1"))) y=$(($(personal_y) + $(esc "$2"))) d=$3 paso=5 i
    [ "$d" -lt 0 ] && paso=-5
    mueve "$x" "$y"
    xdotool mousedown 1
    for ((i = 0; i != d; i += paso)); do xdotool mousemove --sync $((x + i + paso)) "$y"; done
    xdotool mouseup 1
    estable 300 10000 || falla "el deslizador no se queda quieto"
}
# sale_sin_partida: button 6 with no game in progress ends the program at once.
sale_sin_partida() {
    pulsa_boton 6
    termina_espera
    [ "$RC" -eq 0 ] || falla "el programa termina con el código $RC al salir"
}
# escribe_nombre K TEXTO: player K's name field (Txt_Nombre) clicked,
# emptied and TEXTO typed into it, accented letters from keys of their own.
# mapa_acentos: the accented letters get keys of their own in the X
# server's keyboard map. Otherwise xdotool maps one for a moment for each
# such letter and puts the map back, and a program slower to read its
# events (under AddressSanitizer) finds the key already gone.
mapa_acentos() {
    [ -n "${ACENTOS_MAPEADOS:-}" ] && return 0
    local libres pares=(aacute:Aacute eacute:Eacute iacute:Iacute oacute:Oacute uacute:Uacute ntilde:Ntilde
        udiaeresis:Udiaeresis) i=0 par
    read -r -a libres <<<"$(xmodmap -pke | awk 'NF == 3 && $1 == "keycode" { print $2 }' | tail -n ${#pares[@]} | tr '\n' ' ')"
    [ ${#libres[@]} -eq ${#pares[@]} ] || falla "no hay teclas libres en el mapa del teclado"
    for par in "${pares[@]}"; do
        xmodmap -e "keycode ${libres[$i]} = ${par%%:*} ${par##*:}"
        i=$((i + 1))
    done
    ACENTOS_MAPEADOS=1
}
escribe_nombre() {
    mapa_acentos
    local x y
    case $1 in 1) x=261 y=281 ;; 2) x=261 y=18 ;; 3) x=23 y=18 ;; 4) x=23 y=281 ;; esac
    clic_personal $((x + 52 + 41)) $((y + 44 + 9))
    tecla End
    xdotool key --clearmodifiers --repeat 12 --delay 10 BackSpace
    xdotool type --delay 30 "$2"
    estable 300 10000 || falla "el campo del nombre $1 no se queda quieto"
}
# todo_de FICHERO GEOMETRIA COLOR: every pixel of the region is COLOR.
# (arnes.sh's caja does not fail on such a region: trimming it all away
# leaves a one-pixel picture.)
todo_de() {
    local r
    r=$("$CONVERT" "$1" -crop "$2" +repage -unique-colors -format '%k %[hex:p{0,0}]' info: 2>/dev/null) || return 1
    [ "$(tr 'A-F' 'a-f' <<<"$r" | cut -c1-8)" = "1 $3" ]
}

# escribe_historico FICHERO N: a history of N games in the file's 53-byte
# records, oldest first. Game i (0 ..) is of 2024, month 1 + i % 12, day
# 1 + i, at 10:i; won by "Ganaii"; with i % 3 losers (so a page's records
# show their loser lines in a pattern of their own); i * 37 % 1000
# hundredths of points.
escribe_historico() {
    local i k perdedores
    : >"$1"
    for ((i = 0; i < $2; i++)); do
        perdedores=""
        for k in 1 2 3; do
            if [ "$k" -le $((i % 3)) ]; then perdedores+=$(printf '%-9s' "Pier$i$k"); else perdedores+="         "; fi
        done
        printf '2024%02d%02d10%02d%-9s%s%03d\r\n' $((1 + i % 12)) $((1 + i)) "$i" "Gana$(printf '%02d' "$i")" \
            "$perdedores" $((i * 37 % 1000)) >>"$1"
    done
    [ "$(stat -c %s "$1")" -eq $((53 * $2)) ] || falla "el histórico de prueba no tiene registros de 53 bytes"
}

# ---- the help ------------------------------------------------------------------

# arranca_con VARIABLE=VALOR ...: arranca with these in the program's
# environment too (PATH, to choose the help viewer it finds).
arranca_con() {
    NUM_ARRANQUE=$((NUM_ARRANQUE + 1))
    env -u WAYLAND_DISPLAY LSAN_OPTIONS="$LSAN_E2E" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy HOME="$T/casa" \
        XDG_DATA_HOME="$T/datos" "$@" "$PROG/parchis" >"$T/parchis.$NUM_ARRANQUE.out" 2>"$T/parchis.$NUM_ARRANQUE.err" &
    PID=$!
    PIDS+=("$PID")
}
# arranca_mesa_con VARIABLE=VALOR ...: arranca_mesa with arranca_con.
arranca_mesa_con() {
    mueve $((LADO / 2)) $((LADO / 2))
    arranca_con "$@"
    espera_ventana
    foco
    espera 30 "la ventana principal con sus seis botones" mesa_o_mensaje
}

# A stand-in help viewer, $T/visor/xdg-open, that appends its arguments to
# $T/ayuda.log, one call a line.
prepara_visor() {
    mkdir -p "$T/visor"
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >>"%s"\n' "$T/ayuda.log" >"$T/visor/xdg-open"
    chmod +x "$T/visor/xdg-open"
    : >"$T/ayuda.log"
}
llamadas_visor() { wc -l <"$T/ayuda.log"; }
hay_llamadas() { [ "$(llamadas_visor)" -ge "$1" ]; }
# ayuda_pedida ANTES: waits for the viewer's next call; prints its argument.
ayuda_pedida() {
    espera 10 "que se abra la ayuda" hay_llamadas $(($1 + 1))
    sed -n "$(($1 + 1))p" "$T/ayuda.log"
}
