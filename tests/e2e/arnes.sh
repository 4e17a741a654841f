# Harness of the end-to-end tests, sourced by each of them: an X server of
# its own, a program folder of its own, the program driven with xdotool and
# watched on the X server's screen.
#
# The test's environment (set by CMake): E2E_PARCHIS, E2E_UTIL, E2E_SONDA,
# E2E_CAPTURAS (where screenshots are kept), E2E_NOMBRE.
set -Eeuo pipefail
# A command that fails outside a check ends the test: say which.
trap 'echo "FALLO: «$BASH_COMMAND» falla (código $?), línea $LINENO de ${BASH_SOURCE[0]##*/}" >&2' ERR

for herramienta in Xvfb xdotool xwd /usr/bin/convert /usr/bin/compare; do
    command -v "$herramienta" >/dev/null || { echo "falta $herramienta: prueba omitida"; exit 77; }
done
: "${E2E_PARCHIS:?}" "${E2E_UTIL:?}" "${E2E_SONDA:?}"
CONVERT=/usr/bin/convert
COMPARE=/usr/bin/compare
SONDA=$E2E_SONDA
UTIL=$E2E_UTIL

T=$(mktemp -d "${TMPDIR:-/tmp}/parchis-e2e.XXXXXX")
CAPTURAS=${E2E_CAPTURAS:-$T/capturas}
rm -rf "$CAPTURAS"
mkdir -p "$CAPTURAS"
PROG=$T/programa
INI=$PROG/VELDO32.INI
HIS=$PROG/VELDO32.HIS
XPID=""
PID=""
PIDS=()

falla() {
    echo "FALLO: $*" >&2
    [ -n "${DISPLAY:-}" ] && captura "fallo" >/dev/null 2>&1 || true
    for f in "$T"/parchis.*.err; do
        [ -s "$f" ] && { echo "--- $f" >&2; tail -20 "$f" >&2; }
    done
    exit 1
}
paso() { echo "== [${SECONDS}s] $*"; }

limpia() {
    local p
    for p in "${PIDS[@]}"; do kill -KILL "$p" 2>/dev/null || true; done
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
    [ -n "$XPID" ] && wait "$XPID" 2>/dev/null || true
    rm -rf "$T"
}
trap limpia EXIT

# ---- X server --------------------------------------------------------------

# inicia_x ANCHOxALTO: an X server on a free display; no window manager. A
# white root, so that the splash's black is seen when it comes. E2E_PANTALLA
# replaces an 800x600 screen by another size.
inicia_x() {
    PANTALLA=$1
    [ "$PANTALLA" = 800x600 ] && [ -n "${E2E_PANTALLA:-}" ] && PANTALLA=$E2E_PANTALLA
    ANCHO=${PANTALLA%x*}
    ALTO=${PANTALLA#*x}
    : >"$T/display"
    Xvfb -displayfd 3 -screen 0 "${PANTALLA}x24" -nolisten tcp -wr -noreset \
        3>"$T/display" >"$T/xvfb.log" 2>&1 &
    XPID=$!
    local i
    for i in $(seq 200); do
        grep -q '^[0-9]' "$T/display" 2>/dev/null && break
        kill -0 "$XPID" 2>/dev/null || { cat "$T/xvfb.log" >&2; falla "Xvfb no arranca"; }
        sleep 0.05
    done
    export DISPLAY=":$(head -1 "$T/display")"
    [ "$DISPLAY" != ":" ] || falla "Xvfb no da su número de pantalla"
    LADO=$("$SONDA" lado "$PANTALLA")
    prepara_escala
    prepara_dibujos
}

# The layout's lengths at this screen's scale (the same above 1024 pixels
# wide only): the command panel, a button's corner, the dialog's places.
# MESA: the program's layout of the main window's controls ("name x y w h"
# lines); MESA_ABAJO is 1 where they stand below the board.
prepara_escala() {
    read -r P_ANCHO P_TOPE P_COL2 P_FILA2 P_FILA3 P_CARA P_DESVIO P_LADO <<<"$("$SONDA" escala "$PANTALLA" 122 27 63 62 119 4 5 56)"
    MESA=$("$SONDA" mesa "$PANTALLA")
    MESA_ABAJO=$(sed -n 's/^abajo //p' <<<"$MESA")
    local l
    DLG_X=() DLG_Y=() DLG_SI_X=() DLG_SI_Y=() DLG_SALIR_X=() DLG_SALIR_Y=()
    for l in 1 2 3 4 5; do
        local w h x y sx sy ax ay c
        read -r w h sx sy ax ay c <<<"$("$SONDA" escala "$PANTALLA" 400 $((16 * l + 135)) 100 $((50 + 16 * l + 3 + 13)) \
            $((400 - 56 - 15)) $((50 + 16 * l + 3 + 15)) 4)"
        read -r x y <<<"$("$SONDA" coloca "$PANTALLA" "$w" "$h")"
        DLG_X[l]=$x DLG_Y[l]=$y
        DLG_SI_X[l]=$((x + sx + c)) DLG_SI_Y[l]=$((y + sy + c))
        DLG_SALIR_X[l]=$((x + ax + c)) DLG_SALIR_Y[l]=$((y + ay + c))
    done
}

# The program's pointers and buttons as PAM pictures, for sonda_e2e.
prepara_dibujos() {
    local f
    mkdir -p "$T/recursos" "$T/punteros"
    "$UTIL" recursos --salida "$T/recursos" --pantalla "$PANTALLA" >/dev/null
    for f in "$T"/recursos/Mano*.png "$T"/recursos/Dado*.png "$T"/recursos/Reloj*.png; do
        "$CONVERT" "$f" -depth 8 "pam:$T/punteros/$(basename "${f%.png}").pam"
    done
    # Button faces 1..6 and the dialog's three icons, cells of Pic_BmpBoton
    # as drawn for this screen.
    local i
    for i in 1 2 3 4 5 6; do
        "$CONVERT" "$T/recursos/Cara$i.png" -depth 8 "pam:$T/recursos/boton$i.pam"
    done
    "$CONVERT" "$T/recursos/Cara6.png" -depth 8 "pam:$T/recursos/salir.pam"
    "$CONVERT" "$T/recursos/Cara7.png" -depth 8 "pam:$T/recursos/no.pam"
    "$CONVERT" "$T/recursos/Cara8.png" -depth 8 "pam:$T/recursos/si.pam"
    # The settings and history windows are drawn at 1 x on every screen.
    "$CONVERT" "$T/recursos/Pic_BmpBoton.png" -crop 48x48+246+1 +repage -depth 8 "pam:$T/recursos/salir1.pam"
}

# ---- the program -----------------------------------------------------------

# A program folder of its own: the executable is copied, since the program
# finds its folder through /proc/self/exe and a link would lead back.
prepara_programa() {
    mkdir -p "$PROG" "$T/casa" "$T/datos"
    cp "$E2E_PARCHIS" "$PROG/parchis"
}

# Under LeakSanitizer: what libraries keep until the end is theirs.
LSAN_E2E="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Under AddressSanitizer: a fault inside SDL itself (see asan.supp).
ASAN_E2E="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/asan.supp${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# arranca [ARGUMENTOS...]: starts the program in the background; PID is its
# process. DATOS is its XDG_DATA_HOME ($T/datos unless a test sets it).
NUM_ARRANQUE=0
arranca() {
    NUM_ARRANQUE=$((NUM_ARRANQUE + 1))
    env -u WAYLAND_DISPLAY LSAN_OPTIONS="$LSAN_E2E" ASAN_OPTIONS="$ASAN_E2E" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy HOME="$T/casa" XDG_DATA_HOME="${DATOS:-$T/datos}" \
        "$PROG/parchis" "$@" >"$T/parchis.$NUM_ARRANQUE.out" 2>"$T/parchis.$NUM_ARRANQUE.err" &
    PID=$!
    PIDS+=("$PID")
}

vivo() { kill -0 "${1:-$PID}" 2>/dev/null; }

# termina_espera [LIMITE_S]: waits for the program to end; its exit code in RC.
termina_espera() {
    local limite=${1:-20} i
    for i in $(seq $((limite * 20))); do
        vivo || break
        sleep 0.05
    done
    vivo && falla "el programa no termina"
    RC=0
    wait "$PID" || RC=$?
}

# ventanas: the program's top-level windows, one id a line. By class: this
# xdotool does not read a title of the type SDL gives WM_NAME.
ventanas() { xdotool search --classname '^parchis$' 2>/dev/null || true; }
# titulo VENTANA: the window's _NET_WM_NAME.
titulo() { xprop -id "$1" _NET_WM_NAME | sed -E 's/^[^"]*"(.*)"$/\1/'; }

# espera_ventana [N]: waits until N windows exist; VENTANA is the last one.
espera_ventana() {
    local n=${1:-1} i
    for i in $(seq 400); do
        if [ "$(ventanas | wc -l)" -ge "$n" ]; then
            VENTANA=$(ventanas | tail -1)
            return 0
        fi
        vivo || falla "el programa terminó sin abrir su ventana"
        sleep 0.05
    done
    falla "no aparece la ventana"
}

# foco [VENTANA]: the keyboard's focus on the window once it is viewable: a
# window is found as soon as it is made, SDL maps it a moment later, and
# focusing a window that is not mapped is an X error.
foco() {
    local v=${1:-$VENTANA} i
    for i in $(seq 200); do
        if [[ "$(xwininfo -id "$v" 2>/dev/null)" == *"Map State: IsViewable"* ]] &&
            timeout 5 xdotool windowfocus --sync "$v" 2>/dev/null; then
            return 0
        fi
        sleep 0.05
    done
    falla "no se puede dar el foco a la ventana"
}

# ---- input -----------------------------------------------------------------

tecla() { xdotool key --clearmodifiers "$@"; }
# mueve X Y: the pointer there. (--sync waits for a motion, so a move to
# where the pointer already is would wait for nothing.)
mueve() {
    local X="" Y=""
    eval "$(xdotool getmouselocation --shell | grep -E '^[XY]=')"
    [ "$X" = "$1" ] && [ "$Y" = "$2" ] || xdotool mousemove --sync "$1" "$2"
}
# clic X Y [BOTON]
clic() { mueve "$1" "$2"; xdotool click "${3:-1}"; }

# ---- the screen ------------------------------------------------------------

# captura NOMBRE: a screenshot from the X server into CAPTURAS; prints its path.
# Numbered in order; usually called in $(...), so the number comes from the
# folder.
captura() {
    local f n
    n=$(($(find "$CAPTURAS" -name '*.png' | wc -l) + 1))
    f=$(printf '%s/%02d-%s.png' "$CAPTURAS" "$n" "$1")
    xwd -root -silent -display "$DISPLAY" | "$CONVERT" xwd:- "png:$f"
    echo "$f"
}

# pixel_de FICHERO X Y: rrggbb of a pixel of a picture.
pixel_de() { "$CONVERT" "$1" -format "%[hex:p{$2,$3}]" info: | tr 'A-F' 'a-f' | cut -c1-6; }
# pixel X Y: rrggbb of a pixel on screen now.
pixel() { "$SONDA" pixel "$1" "$2"; }
pixel_es() { [ "$(pixel "$1" "$2")" = "$3" ]; }
pixel_no_es() { [ "$(pixel "$1" "$2")" != "$3" ]; }

# distintos A B GEOMETRIA: how many pixels differ between two pictures in a
# region (WxH+X+Y). (The security policy forbids reading from pipes.)
distintos() { "$COMPARE" -metric AE "$1[$3]" "$2[$3]" null: 2>&1 | cut -d' ' -f1 || true; }

# puntero: the name of the pointer shown now (ManoVerde, DadoAmar, ...), or
# "otro" for the platform's own.
puntero() { "$SONDA" puntero "$T/punteros" | cut -d' ' -f1; }

# consigue LIMITE_S DESCRIPCION ORDEN...: polls the command until it succeeds
# (status 0) or the time is up (status 1).
consigue() {
    local limite=$1 texto=$2
    shift 2
    local fin=$((SECONDS + limite))
    while ! "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -ge "$fin" ] && return 1
        vivo || falla "el programa terminó esperando: $texto (código $(wait "$PID"; echo $?))"
        sleep 0.03
    done
}
# espera LIMITE_S DESCRIPCION ORDEN...: polls the command until it succeeds.
espera() { consigue "$@" || falla "espera agotada: $2"; }

es_puntero() { [ "$(puntero)" = "$1" ]; }
# sobre X Y NOMBRE: the pointer, moved to (X, Y), shows NOMBRE there. The
# board sets its pointer when the pointer moves, so it moves a pixel first.
sobre() {
    mueve $(($1 + 1)) "$2"
    mueve "$1" "$2"
    [ "$(puntero)" = "$3" ]
}
espera_puntero() { espera "${2:-20}" "el puntero $1" es_puntero "$1"; }

# estable [QUIETO_MS] [LIMITE_MS]: the whole screen stays unchanged so long.
estable() { "$SONDA" estable 0 0 "$ANCHO" "$ALTO" "${1:-300}" "${2:-20000}"; }

# ---- the program's windows on screen ---------------------------------------

# The message dialog: 400 wide, 16 L + 135 high, centred (on a larger
# screen times the scale, and in the strip beside the board when it holds
# it). dialogo prints "LINEAS BOTONES" for the one shown now (found by its
# button icons) and fails when none is.
dialogo() {
    local l puntos_si=() puntos_salir=() r
    for l in 1 2 3 4 5; do
        puntos_si+=("${DLG_SI_X[l]},${DLG_SI_Y[l]}")
        puntos_salir+=("${DLG_SALIR_X[l]},${DLG_SALIR_Y[l]}")
    done
    if r=$("$SONDA" busca "$T/recursos/si.pam" 3 "${puntos_si[@]}"); then
        echo "${r%% *} 2"
    elif r=$("$SONDA" busca "$T/recursos/salir.pam" 3 "${puntos_salir[@]}"); then
        echo "${r%% *} 1"
    else
        return 1
    fi
}
hay_dialogo() { [ "$(dialogo)" = "$1 $2" ]; }
sin_dialogo() { ! dialogo >/dev/null; }
pantalla_cambia() { [ "$("$SONDA" huella 0 0 "$ANCHO" "$ALTO")" != "$1" ]; }
# contesta TECLA: a key for the message shown; waits until the screen
# changes (the message closed, or the next one came).
#
# At the fastest speed the draw's tie, when it comes again with the same
# faces, puts up a message that is the one just answered pixel for pixel,
# with nothing shown in between: a one-line message that stays as it was
# may be that next one, and the caller, which looks for messages in a loop,
# answers it again.
contesta() {
    local h d
    h=$("$SONDA" huella 0 0 "$ANCHO" "$ALTO")
    d=$(dialogo) || d=""
    tecla "$1"
    consigue 10 "que se conteste el mensaje" pantalla_cambia "$h" && return
    if [ "$d" = "1 1" ] && [ "$(dialogo)" = "1 1" ]; then
        echo "contesta: el mensaje de una línea sigue igual; se toma por el siguiente empate del sorteo"
        return
    fi
    falla "espera agotada: que se conteste el mensaje (antes: ${d:-ninguno}; ahora: $(dialogo || echo ninguno))"
}
# espera_dialogo LINEAS BOTONES [LIMITE_S]
espera_dialogo() { espera "${3:-20}" "un mensaje de $1 líneas y $2 botones" hay_dialogo "$1" "$2"; }

# mesa_rect NOMBRE: "x y w h" of a control in MESA (panel, boton1..6,
# grabadora, lista, estado, libre).
mesa_rect() { sed -n "s/^$1 //p" <<<"$MESA"; }

# The six command buttons, each found by its face near its place in the
# strip (below the board, where the layout puts it): prints the face's
# position of button i (1..6).
boton_cara() {
    local i=$1 izq x y
    if [ "$MESA_ABAJO" = 1 ]; then
        read -r x y _ <<<"$(mesa_rect "boton$i")"
        "$SONDA" busca "$T/recursos/boton$i.pam" 4 "$((x + P_CARA)),$((y + P_CARA))" | cut -d' ' -f2-
        return
    fi
    izq=$(((ANCHO - LADO - P_ANCHO) / 2 + LADO))
    x=$((izq + P_DESVIO + P_CARA))
    [ "$i" -gt 3 ] && x=$((izq + P_COL2 + P_CARA))
    case $(((i - 1) % 3)) in
        0) y=$((P_TOPE + P_DESVIO + P_CARA)) ;;
        1) y=$((P_TOPE + P_FILA2 + P_CARA)) ;;
        *) y=$((P_TOPE + P_FILA3 + P_CARA)) ;;
    esac
    "$SONDA" busca "$T/recursos/boton$i.pam" 4 "$x,$y" | cut -d' ' -f2-
}
# pulsa_boton i [BOTON_RATON]: a click on the middle of command button i. A
# tooltip may hide a face: the pointer goes off the buttons first.
pulsa_boton() {
    local p
    if ! p=$(boton_cara "$1"); then
        mueve $((LADO / 2)) $((LADO / 2))
        espera 5 "el botón $1" boton_cara "$1"
        p=$(boton_cara "$1")
    fi
    clic $((${p% *} + P_LADO / 2 - P_CARA)) $((${p#* } + P_LADO / 2 - P_CARA)) "${2:-1}"
}

# The main window is up: every button face stands in the strip.
botones_visibles() {
    local i
    for i in 1 2 3 4 5 6; do boton_cara "$i" >/dev/null || return 1; done
}
espera_mesa() { espera "${1:-20}" "la ventana principal con sus seis botones" botones_visibles; }

# Board geometry of the program, for this screen.
posicion() { "$SONDA" posicion "$PANTALLA" "$@"; }

# ---- settings files --------------------------------------------------------

# escribe_config FICHERO [clave=valor ...]: a settings file in the program's
# format (Windows-1252, CR LF). Keys: tipos=2111 (1 computer, 2 person, per
# player), niveles=50,50,50,50, activos=1111, nombres=A,B,C,D, pausa, tutor,
# sentido, sonido, info, seisfuera, salida, cincocuatro, cincoobligatorio,
# velocidad; for a postponed game fichas="J:F:CASILLA ..." (pieces on the
# track or at their goal square, 76, 84, 92 or 100; every other piece in its
# box, each piece brought out by one manual displacement record) and
# actual=J (whose roll is next).
escribe_config() {
    local fichero=$1
    shift
    local tipos=1111 niveles=50,50,50,50 activos=1111 nombres=Amarillo,Azul,Rojo,Verde
    local pausa=1 tutor=1 sentido=2 sonido=2 info=1 seisfuera=2 salida=1 cincocuatro=1 cincoobligatorio=1
    local velocidad=100 fichas="" actual=1 kv
    for kv in "$@"; do
        case ${kv%%=*} in
            tipos | niveles | activos | nombres | pausa | tutor | sentido | sonido | info | seisfuera | salida | \
                cincocuatro | cincoobligatorio | velocidad | fichas | actual)
                printf -v "${kv%%=*}" '%s' "${kv#*=}" ;;
            *) falla "escribe_config: clave desconocida: $kv" ;;
        esac
    done
    local -a nivel nombre pos espera meta casilla registros=()
    local -a metas=(0 76 84 92 100)
    IFS=, read -r -a nivel <<<"$niveles"
    IFS=, read -r -a nombre <<<"$nombres"
    local p f s i
    for p in 1 2 3 4; do
        espera[p]=4
        meta[p]=0
        for f in 1 2 3 4; do pos[p * 10 + f]=0; done
    done
    for s in $(seq 1 300); do casilla[s]=0; done
    local ficha
    for ficha in $fichas; do
        IFS=: read -r p f s <<<"$ficha"
        pos[p * 10 + f]=$s
        espera[p]=$((espera[p] - 1))
        if [ "$s" -eq "${metas[p]}" ]; then
            meta[p]=$((meta[p] + 1))
        elif [ "${casilla[3 * s - 2]}" -eq 0 ]; then casilla[3 * s - 2]=$((p * 10 + f)); else casilla[3 * s - 1]=$((p * 10 + f)); fi
        registros+=("$(printf '%1d%1d%1d%2d%1d%3d%3d%1d%1d%1d%1d' "$p" "$p" 0 0 "$f" 0 "$s" 0 1 0 1)")
    done
    {
        for p in 1 2 3 4; do
            printf '%d,%d,%d,%d,%d,%d,"%s",%d,%s,%s\r\n' "${espera[p]}" "${meta[p]}" "${pos[p * 10 + 1]}" "${pos[p * 10 + 2]}" \
                "${pos[p * 10 + 3]}" "${pos[p * 10 + 4]}" "${nombre[p - 1]}" "${nivel[p - 1]}" \
                "${tipos:p-1:1}" "${activos:p-1:1}"
        done
        printf '"'
        for s in $(seq 1 300); do printf '%2d' "${casilla[s]}"; done
        printf '"\r\n'
        if [ -n "$fichas" ]; then
            printf -- '-1,%d,%d,#TRUE#,0,' "${#registros[@]}" "$actual"
        else
            printf '0,0,0,#TRUE#,0,'
        fi
        printf '%s,%s,%s,%s,%s,%s,%s,%s,%s,%s\r\n' "$pausa" "$tutor" "$sentido" "$sonido" "$info" "$seisfuera" \
            "$salida" "$cincocuatro" "$cincoobligatorio" "$velocidad"
        for i in "${registros[@]}"; do printf '"%s"\r\n' "$i"; done
    } >"$fichero"
    # The program must read it as meant: no message, the game as given.
    local leido
    leido=$("$UTIL" lee-config "$fichero") || falla "lee-config no lee el fichero de prueba"
    sin_mensajes "$leido" || falla "el fichero de prueba da mensajes: $leido"
    if [ -n "$fichas" ]; then
        grep -q '"partida_en_curso":true' <<<"$leido" || falla "el fichero de prueba no tiene la partida"
    fi
}

# config CLAVE: a value read back from a settings file by parchis-util, as
# jq sees it (e.g. config .partida_en_curso FICHERO).
config() { "$UTIL" lee-config "$2" | jq -r "$1"; }
# sin_mensajes LEIDO: what lee-config wrote is one JSON document, and the
# program would show no message reading that file.
sin_mensajes() { [ "$(jq '.mensajes | length' <<<"$1")" = 0 ]; }

# huella_carpeta: names, sizes and contents of the program folder.
# vigila_avance QUE: for the loop of a long game. The game may take long on
# a busy machine (ctest's TIMEOUT bounds it); a screen that has not changed
# for QUIETO seconds (120 unless set), looked at every two, is a fault.
AVANCE_HUELLA=""
AVANCE_HASTA=0
AVANCE_MIRA=0
# reinicia_avance: a new loop starts its watch afresh.
reinicia_avance() { AVANCE_HUELLA=""; AVANCE_MIRA=0; }
vigila_avance() {
    [ "$SECONDS" -lt "$AVANCE_MIRA" ] && return 0
    AVANCE_MIRA=$((SECONDS + 2))
    local h
    h=$("$SONDA" huella 0 0 "$ANCHO" "$ALTO")
    if [ "$h" != "$AVANCE_HUELLA" ]; then
        AVANCE_HUELLA=$h
        AVANCE_HASTA=$((SECONDS + ${QUIETO:-120}))
        return 0
    fi
    [ "$SECONDS" -lt "$AVANCE_HASTA" ] || falla "$1: la pantalla no cambia desde hace ${QUIETO:-120} s"
}

huella_carpeta() { (cd "$PROG" && find . -type f -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }

# ---- common sequences --------------------------------------------------------

# arranca_mesa: starts the program and waits for its main window, focused,
# or for a message over it (on a small screen a message hides buttons).
arranca_mesa() {
    # no tooltip over the buttons from where the pointer was left
    mueve $((LADO / 2)) $((LADO / 2))
    arranca
    espera_ventana
    foco
    espera 30 "la ventana principal con sus seis botones" mesa_o_mensaje
}
mesa_o_mensaje() { botones_visibles || { [ "$(pixel 0 0)" != 000000 ] && dialogo; }; }

# caja FICHERO GEOMETRIA COLOR: "w h x y" of the box around the pixels of
# the region that are not COLOR (rrggbb), in screen coordinates; fails when
# every pixel is COLOR.
caja() {
    local r w h x y m gx gy
    gx=$(sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$/\1/' <<<"$2")
    gy=$(sed -E 's/^[0-9]+x[0-9]+\+([0-9]+)\+([0-9]+)$/\2/' <<<"$2")
    # Trimming a region with nothing to keep leaves a pixel of it, so the
    # empty region is told first.
    m=$("$CONVERT" "$1" -crop "$2" +repage -fill white +opaque "#$3" -fill black -opaque "#$3" \
        -format '%[fx:maxima.r]' info: 2>/dev/null) || return 1
    [ "$m" != 0 ] || return 1
    r=$("$CONVERT" "$1" -crop "$2" +repage -fill white +opaque "#$3" -fill black -opaque "#$3" \
        -bordercolor black -border 1 -trim -format '%w %h %X %Y %[fx:maxima.r]' info: 2>/dev/null) || return 1
    read -r w h x y m <<<"$r"
    [ "$m" != 0 ] || return 1
    echo "$w $h $((${x#+} - 1 + gx)) $((${y#+} - 1 + gy))"
}

# centrada X W: a control X..X+W-1 stands where (W_screen - H - W) / 2 + H
# puts it, the half pixel either way.
centrada() {
    local d=$((2 * ($1 - LADO) + $2 - (ANCHO - LADO)))
    [ "$d" -ge -1 ] && [ "$d" -le 1 ]
}

# The strip right of the board without its background: "w h x y".
# The frame's box runs from (0, 0) to (LADO, LADO), both included.
caja_franja() { caja "$1" "$((ANCHO - LADO - 1))x$ALTO+$((LADO + 1))+0" c0ffff; }

# The move list's region (Lis_Grabadora), for noticing that a line came.
zona_lista() {
    local alto=300
    [ "$ANCHO" -lt 800 ] && alto=180
    [ "$ANCHO" -gt 800 ] && alto=460
    echo "$(((ANCHO - LADO - 150) / 2 + LADO)) 304 151 $alto"
}
huella_lista() { "$SONDA" huella $(zona_lista); }

es_dado() { [[ $(puntero) == Dado* ]]; }
# jugador_del_puntero: 1..4 from the die pointer shown, 0 for any other.
jugador_del_puntero() {
    case $(puntero) in
        DadoAmar) echo 1 ;; DadoAzul) echo 2 ;; DadoRojo) echo 3 ;; DadoVerd) echo 4 ;; *) echo 0 ;;
    esac
}

# The turn loop waits for a roll: the die pointer on the board and nothing moving.
esperando_tirada() { es_dado && estable 300 3000 && es_dado; }
espera_tirada() { espera "${1:-30}" "la espera de la tirada" esperando_tirada; }

# anotada_y_tirada HUELLA: the move list changed since HUELLA and the loop
# waits for a roll.
anotada_y_tirada() { [ "$(huella_lista)" != "$1" ] && esperando_tirada; }

# tira_y_espera: a key rolls the die; waits until the move has been listed
# and the loop waits for the next roll. Message dialogs met on the way
# (three sixes) are acknowledged.
tira_y_espera() {
    local antes
    antes=$(huella_lista)
    tecla space
    local fin=$((SECONDS + 30))
    while :; do
        [ "$SECONDS" -ge "$fin" ] && falla "tras la tirada no vuelve la espera de la tirada"
        anotada_y_tirada "$antes" && break
        if d=$(dialogo); then
            captura "mensaje-durante-la-partida" >/dev/null
            contesta space
        fi
        sleep 0.05
    done
}

# sale_posponiendo: button 6, "Posponer la partida en curso" answered yes,
# and the program ends.
sale_posponiendo() {
    pulsa_boton 6
    espera_dialogo 2 2
    captura "posponer" >/dev/null
    tecla s
    termina_espera
    [ "$RC" -eq 0 ] || falla "el programa termina con el código $RC al salir"
}

# sorteo: after "Comienza la Partida" was answered yes, the draw's messages
# (one line, one button) are acknowledged until the first roll is awaited;
# SORTEOS counts them.
sorteo() {
    SORTEOS=0
    local fin=$((SECONDS + 30))
    until esperando_tirada; do
        [ "$SECONDS" -ge "$fin" ] && falla "el sorteo no termina"
        if hay_dialogo 1 1; then
            SORTEOS=$((SORTEOS + 1))
            captura "sorteo-$SORTEOS" >/dev/null
            contesta space
        fi
        sleep 0.05
    done
}

# With a stored game the main window opens and "Continuar la partida
# anterior" (2 lines, one button) is shown; a key lets the pieces come back.
continua_partida() {
    arranca_mesa
    espera_dialogo 2 1
    captura "continuar" >/dev/null
    tecla space
}

# pospuesta_como_en_pantalla CAPTURA: the postponed game in VELDO32.INI is
# the board of the screenshot taken when leaving, and a second start
# continues it, the same player to roll on the same board.
pospuesta_como_en_pantalla() {
    local f=$1 jugador cara=5
    jugador=$(config .jugador_actual "$INI")
    [ "$(config .seises "$INI")" -gt 0 ] && cara=6
    dibuja "$INI" "$T/pospuesta.png" --dado "$jugador,$cara"
    tablero_igual "$f" "$T/pospuesta.png"

    paso "segundo arranque: la partida continúa"
    continua_partida
    espera_tirada
    f=$(captura continuada)
    [ "$(jugador_del_puntero)" -eq "$jugador" ] || falla "se espera la tirada de $(puntero), no del jugador $jugador"
    tablero_igual "$f" "$T/pospuesta.png"
}

# dibuja FICHERO SALIDA [--dado P,N]: what parchis-util paints for this screen.
dibuja() {
    local f=$1 s=$2
    shift 2
    "$UTIL" dibuja "$f" --pantalla "$PANTALLA" --salida "$s" "$@" || falla "parchis-util dibuja"
}
# tablero_igual CAPTURA DIBUJO: the board area of both (the frame included)
# is the same, pixel for pixel.
tablero_igual() {
    local n g="$((LADO + 1))x$((LADO + 1))+0+0"
    n=$(distintos "$1" "$2" "$g")
    [ "$n" = 0 ] || {
        "$COMPARE" "$1[$g]" "$2[$g]" "$CAPTURAS/diferencias.png" 2>/dev/null || true
        falla "el tablero en pantalla difiere de parchis-util dibuja en $n píxeles ($1, $2, $CAPTURAS/diferencias.png)"
    }
}
