#!/usr/bin/env bash
# The Debian package from the outside: built with cpack from the build
# folder, its contents, its control fields (libraries by dpkg-shlibdeps),
# the desktop entry and metainfo validated, the icons' sizes, and, when the
# program is in it, the installed program run under Xvfb from a read-only
# folder: it must keep its settings in $XDG_DATA_HOME/veldo/.
set -uo pipefail
cpack=$1 build=$2 id=$3 con_programa=$4
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
tmp=$(mktemp -d)
xvfb="" programa=""
limpia() {
  [ -n "$programa" ] && kill -KILL "$programa" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  chmod -R u+w "$tmp" 2>/dev/null
  rm -rf "$tmp"
}
trap limpia EXIT

# Waits for a condition, checked every tenth of a second, at most $1 seconds.
espera() {
  local limite=$(($1 * 10)) i=0
  shift
  until "$@"; do
    i=$((i + 1))
    [ "$i" -ge "$limite" ] && return 1
    sleep 0.1
  done
}

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/salida" >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; echo "FALLO: cpack"; exit 1; }
debs=("$tmp"/salida/*.deb)
[ "${#debs[@]}" == 1 ] && [ -f "${debs[0]}" ] || { echo "FALLO: no hay un solo .deb: ${debs[*]}"; exit 1; }
deb=${debs[0]}

# Contents.
contenido=$(dpkg-deb -c "$deb" | awk '{print $6}')
esperados=(
  ./usr/share/parchis/VELDO32.HTML
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
)
for lado in 48 64 128 256; do esperados+=("./usr/share/icons/hicolor/${lado}x$lado/apps/$id.png"); done
[ "$con_programa" == 1 ] && esperados+=(./usr/bin/parchis)
for f in "${esperados[@]}"; do
  grep -qxF -- "$f" <<<"$contenido" || falla "falta en el paquete: $f"
done
# Nothing else but folders: no tools, no tests, nothing outside /usr.
while IFS= read -r f; do
  [[ $f == */ ]] && continue
  printf '%s\n' "${esperados[@]}" | grep -qxF -- "$f" || falla "sobra en el paquete: $f"
done <<<"$contenido"

# Control fields.
[ "$(dpkg-deb -f "$deb" Package)" == parchis ] || falla "nombre del paquete"
[ "$(dpkg-deb -f "$deb" Section)" == games ] || falla "sección"
depende=$(dpkg-deb -f "$deb" Depends)
[[ $depende == *fonts-liberation* ]] || falla "no depende de fonts-liberation: $depende"
if [ "$con_programa" == 1 ]; then
  for lib in libc6 libsdl2 libsdl2-mixer libfreetype6 libfontconfig1; do
    [[ $depende == *"$lib"* ]] || falla "dpkg-shlibdeps no puso $lib: $depende"
  done
fi

# The files as installed.
raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz" || { echo "FALLO: dpkg-deb -x"; exit 1; }
desktop-file-validate "$raiz/usr/share/applications/$id.desktop" || falla "desktop-file-validate"
grep -qx 'Name=Parchís' "$raiz/usr/share/applications/$id.desktop" || falla "Name del .desktop"
grep -qx 'Categories=Game;BoardGame;' "$raiz/usr/share/applications/$id.desktop" || falla "Categories del .desktop"
grep -qx "Icon=$id" "$raiz/usr/share/applications/$id.desktop" || falla "Icon del .desktop"
appstreamcli validate --no-net --pedantic "$raiz/usr/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 ||
  { cat "$tmp/as.log"; falla "appstreamcli validate"; }
for lado in 48 64 128 256; do
  tipo=$(file -b "$raiz/usr/share/icons/hicolor/${lado}x$lado/apps/$id.png")
  [[ $tipo == "PNG image data, $lado x $lado, 8-bit/color RGBA"* ]] || falla "icono de $lado: $tipo"
done
cmp -s "$raiz/usr/share/parchis/VELDO32.HTML" "$build/help/VELDO32.HTML" || falla "la ayuda instalada no es la generada"

# The installed program, from a folder nobody may write to.
if [ -x "$raiz/usr/bin/parchis" ]; then
  datos=$tmp/datos casa=$tmp/casa
  mkdir -p "$datos" "$casa"
  # chmod does not stop root: a folder by the probe's name stands in its way.
  [ "$(id -u)" == 0 ] && mkdir "$raiz/usr/bin/CSCD.WRK"
  chmod -R a-w "$raiz"
  # Xvfb picks a free display itself and says which.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/pantalla" >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  espera 20 grep -q '[0-9]' "$tmp/pantalla" || falla "Xvfb no arrancó: $(cat "$tmp/xvfb.log")"
  n=$(tr -dc 0-9 <"$tmp/pantalla")
  env -u SDL_VIDEODRIVER DISPLAY=":$n" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$datos" HOME="$casa" \
    "$raiz/usr/bin/parchis" >"$tmp/parchis.log" 2>&1 &
  programa=$!
  DISPLAY=":$n" timeout 60 xdotool search --sync --pid "$programa" >/dev/null 2>&1 ||
    falla "el programa instalado no abrió su ventana: $(cat "$tmp/parchis.log")"
  kill -TERM "$programa" 2>/dev/null
  espera 30 eval '! kill -0 "$programa" 2>/dev/null' || falla "el programa no terminó con SIGTERM"
  wait "$programa" 2>/dev/null
  programa=""
  programa_probado=", programa instalado probado bajo Xvfb"
  [ -s "$datos/veldo/VELDO32.INI" ] || falla "no escribió \$XDG_DATA_HOME/veldo/VELDO32.INI: $(ls -R "$datos")"
  [ ! -e "$casa/.local/share/veldo" ] || falla "usó ~/.local/share/veldo/ teniendo XDG_DATA_HOME"
  for f in VELDO32.INI VELDO32.HIS; do
    [ ! -e "$raiz/usr/bin/$f" ] || falla "escribió $f en la carpeta del programa"
  done
fi

[ "$fallos" == 0 ] && echo "paquete: todo bien ($(basename "$deb")${programa_probado:-, sin el programa})"
[ "$fallos" == 0 ]
