#!/usr/bin/env bash
# parchis-util dibuja: every bad argument is one line on stderr and exit 2,
# a settings file that cannot be read one line and exit 1; good runs write
# a PNG of the screen's size.
set -u
UTIL=$1
DATOS=$2
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
fallos=0

# mal ARGUMENTOS...: a bad command line. ilegible ARGUMENTOS...: the file cannot be read.
mal() { falla_con 2 "$@"; }
ilegible() { falla_con 1 "$@"; }
falla_con() {
    local codigo=$1 err rc
    shift
    err=$("$UTIL" dibuja "$@" 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" -ne "$codigo" ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [ -z "$err" ]; then
        echo "FALLO: dibuja $* -> rc=$rc, stderr: $err"
        fallos=$((fallos + 1))
    fi
}

# Width and height of a PNG from its IHDR chunk.
medidas() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }

bien() {
    local salida=$1 esperado=$2
    shift 2
    if ! "$UTIL" dibuja "$@" --salida "$salida" 2>"$TMP/err"; then
        echo "FALLO: dibuja $* -> $(cat "$TMP/err")"
        fallos=$((fallos + 1))
        return
    fi
    if [ -s "$TMP/err" ]; then
        echo "FALLO: dibuja $* avisa: $(cat "$TMP/err")"
        fallos=$((fallos + 1))
    fi
    local m
    m=$(medidas "$salida")
    if [ "$m" != "$esperado" ]; then
        echo "FALLO: dibuja $* -> $m, se esperaba $esperado"
        fallos=$((fallos + 1))
    fi
}

mal
mal --pantalla 800x600
mal --salida "$TMP/a.png"
mal --pantalla 800 --salida "$TMP/a.png"
mal --pantalla 800x --salida "$TMP/a.png"
mal --pantalla 0x600 --salida "$TMP/a.png"
mal --pantalla 800x600x3 --salida "$TMP/a.png"
mal --pantalla 99999x600 --salida "$TMP/a.png"
mal --pantalla 800x600 --salida "$TMP/a.png" --dado 5,1
mal --pantalla 800x600 --salida "$TMP/a.png" --dado 0,1
mal --pantalla 800x600 --salida "$TMP/a.png" --dado 1,7
mal --pantalla 800x600 --salida "$TMP/a.png" --dado 1
mal --pantalla 800x600 --salida "$TMP/a.png" --dado
mal --pantalla 800x600 --salida "$TMP/a.png" --desconocida 1
ilegible "$TMP/no-existe.ini" --pantalla 800x600 --salida "$TMP/a.png"
ilegible "$TMP" --pantalla 800x600 --salida "$TMP/a.png"
[ ! -e "$TMP/a.png" ] || { echo "FALLO: un fallo escribe el dibujo"; fallos=$((fallos + 1)); }
mal uno dos --pantalla 800x600 --salida "$TMP/a.png"

bien "$TMP/vacio.png" 800x600 --pantalla 800x600
bien "$TMP/dado.png" 800x600 --pantalla 800x600 --dado 2,6
bien "$TMP/partida.png" 800x600 "$DATOS/partida.ini" --pantalla 800x600
bien "$TMP/grande.png" 1920x1080 "$DATOS/partida.ini" --pantalla 1920x1080 --dado 4,5
bien "$TMP/pequeno.png" 640x480 --pantalla 640x480

# The die and the stored game change the picture; the same run gives the same bytes.
cmp -s "$TMP/vacio.png" "$TMP/dado.png" && { echo "FALLO: el dado no cambia la imagen"; fallos=$((fallos + 1)); }
cmp -s "$TMP/vacio.png" "$TMP/partida.png" && { echo "FALLO: la partida no cambia la imagen"; fallos=$((fallos + 1)); }
"$UTIL" dibuja "$DATOS/partida.ini" --pantalla 800x600 --salida "$TMP/otra.png"
cmp -s "$TMP/partida.png" "$TMP/otra.png" || { echo "FALLO: dos ejecuciones iguales dan imágenes distintas"; fallos=$((fallos + 1)); }

[ "$fallos" -eq 0 ] && echo "dibuja: todo correcto"
exit "$fallos"
