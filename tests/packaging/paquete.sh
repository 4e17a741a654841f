#!/usr/bin/env bash
# The Debian package from the outside: built with cpack from the build
# folder for a maintainer with a real address, its contents, its control
# fields (libraries by dpkg-shlibdeps), the desktop entry and metainfo
# validated, the icons' sizes, the manual page, the copyright and changelog,
# lintian with no error and no warning (for a hardened build), and, when the
# program is in it, the installed program run under Xvfb, by root with its
# prefix writable and by an ordinary user: it keeps its settings in
# $XDG_DATA_HOME/veldo/ and writes nothing under its prefix.
set -uo pipefail
cpack=$1 build=$2 id=$3 con_programa=$4 endurecido=${5:-0}
mantenedor="Ana García <ana.garcia@example.org>"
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

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/salida" -D "CPACK_DEBIAN_PACKAGE_MAINTAINER=$mantenedor" \
  >"$tmp/cpack.log" 2>&1 ||
  { cat "$tmp/cpack.log"; echo "FALLO: cpack"; exit 1; }
debs=("$tmp"/salida/*.deb)
[ "${#debs[@]}" == 1 ] && [ -f "${debs[0]}" ] || { echo "FALLO: no hay un solo .deb: ${debs[*]}"; exit 1; }
deb=${debs[0]}

# Contents.
contenido=$(dpkg-deb -c "$deb" | awk '{print $6}')
esperados=(
  ./usr/share/parchis/VELDO32.HTML
  ./usr/share/parchis/VELDO32.en.HTML
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  ./usr/share/man/man6/parchis.6.gz
  ./usr/share/man/es/man6/parchis.6.gz
  ./usr/share/doc/parchis/copyright
  ./usr/share/doc/parchis/changelog.gz
  ./usr/share/lintian/overrides/parchis
)
for lado in 48 64 128 256; do esperados+=("./usr/share/icons/hicolor/${lado}x$lado/apps/$id.png"); done
for idioma in ca en eu gl; do esperados+=("./usr/share/locale/$idioma/LC_MESSAGES/parchis.mo"); done
[ "$con_programa" == 1 ] && esperados+=(./usr/games/parchis)
for f in "${esperados[@]}"; do
  grep -qxF -- "$f" <<<"$contenido" || falla "falta en el paquete: $f"
done
# Nothing else but folders: no tools, no tests, nothing outside /usr. (The
# list is matched from a string: a pipe into grep -q can fail under
# pipefail when grep stops reading first.)
lista_esperados=$(printf '%s\n' "${esperados[@]}")
while IFS= read -r f; do
  [[ $f == */ ]] && continue
  grep -qxF -- "$f" <<<"$lista_esperados" || falla "sobra en el paquete: $f"
done <<<"$contenido"

# Control fields.
[ "$(dpkg-deb -f "$deb" Package)" == parchis ] || falla "nombre del paquete"
[ "$(dpkg-deb -f "$deb" Section)" == games ] || falla "sección"
[ "$(dpkg-deb -f "$deb" Maintainer)" == "$mantenedor" ] || falla "responsable: $(dpkg-deb -f "$deb" Maintainer)"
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
escritorio=$raiz/usr/share/applications/$id.desktop
desktop-file-validate "$escritorio" || falla "desktop-file-validate"
# English by default, Spanish for es; the window's class ties it to its icon.
for linea in 'Name=Parchís' 'Categories=Game;BoardGame;' "Icon=$id" 'StartupWMClass=parchis' \
  'GenericName=Parchís board game' 'GenericName[es]=Juego de parchís' \
  'Comment=The board game of parchís for four players, people or computer' \
  'Comment[es]=El juego de mesa del parchís para cuatro jugadores, personas u ordenador'; do
  grep -qxF -- "$linea" "$escritorio" || falla "el .desktop no tiene $linea"
done
metainfo=$raiz/usr/share/metainfo/$id.metainfo.xml
# This AppStream 0.16 does not know <developer> yet; nothing else may show.
appstreamcli validate --no-net --pedantic "$metainfo" >"$tmp/as.log" 2>&1 ||
  { cat "$tmp/as.log"; falla "appstreamcli validate"; }
otros=$(grep -E '^[EWIP]: ' "$tmp/as.log" | grep -vE '^I: [^ ]+ unknown-tag developer$')
[ -z "$otros" ] || falla "appstreamcli: $otros"
if command -v appstream-util >/dev/null; then
  appstream-util validate --nonet "$metainfo" >"$tmp/au.log" 2>&1 || { cat "$tmp/au.log"; falla "appstream-util validate"; }
fi
for lado in 48 64 128 256; do
  tipo=$(file -b "$raiz/usr/share/icons/hicolor/${lado}x$lado/apps/$id.png")
  [[ $tipo == "PNG image data, $lado x $lado, 8-bit/color RGBA"* ]] || falla "icono de $lado: $tipo"
done
cmp -s "$raiz/usr/share/parchis/VELDO32.HTML" "$build/help/VELDO32.HTML" || falla "la ayuda instalada no es la generada"

# Compressed as Debian wants: gzip -9 with no name and no time stamp.
for gz in usr/share/man/man6/parchis.6.gz usr/share/man/es/man6/parchis.6.gz usr/share/doc/parchis/changelog.gz; do
  cabecera=$(od -An -tx1 -N10 "$raiz/$gz" | tr -d ' \n')
  [[ $cabecera == 1f8b0800000000000203 ]] || falla "$gz no es gzip -9n: $cabecera"
done
# The manual pages, English and Spanish: the sections a reader looks for,
# the keys, and no warning from man.
# pagina_manual FICHERO SECCIONES TEXTOS: SECCIONES and TEXTOS one a line.
pagina_manual() {
  local gz=$raiz/$1 pagina seccion texto avisos
  pagina=$(zcat "$gz")
  while IFS= read -r seccion; do
    grep -qx "\.SH \"\?$seccion\"\?" <<<"$pagina" || falla "$1 no tiene $seccion"
  done <<<"$2"
  while IFS= read -r texto; do
    grep -qF -- "$texto" <<<"$pagina" || falla "$1 no dice $texto"
  done <<<"$3"
  avisos=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$gz" 2>&1 >/dev/null)
  [ -z "$avisos" ] || falla "man avisa en $1: $avisos"
}
pagina_manual usr/share/man/man6/parchis.6.gz \
  "$(printf '%s\n' NAME SYNOPSIS DESCRIPTION 'KEYS AND MOUSE' OPTIONS FILES ENVIRONMENT 'SEE ALSO')" \
  "$(printf '%s\n' '\-\-help' '\-\-version' 'with one line on standard error and exit' XDG_DATA_HOME SDL_AUDIODRIVER \
    /usr/games/parchis '.BR Esc ", " q ", " Q' '.B F1' '.BR Esc ", " n' '.BR Enter ", " space ", " s')"
pagina_manual usr/share/man/es/man6/parchis.6.gz \
  "$(printf '%s\n' NOMBRE SINOPSIS DESCRIPCIÓN 'TECLAS Y RATÓN' OPCIONES FICHEROS ENTORNO 'VÉASE TAMBIÉN')" \
  "$(printf '%s\n' '\-\-help' '\-\-version' 'código de salida 2' XDG_DATA_HOME SDL_AUDIODRIVER \
    /usr/games/parchis '.BR Esc ", " q ", " Q' '.B F1' '.BR Esc ", " n' '.BR Intro ", " espacio ", " s')"
# The licence, in Debian's machine-readable form, and the changelog.
copyright=$(cat "$raiz/usr/share/doc/parchis/copyright")
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$copyright" ||
  falla "copyright sin Format"
grep -qx 'License: GPL-3+' <<<"$copyright" || falla "copyright sin License: GPL-3+"
grep -qF '/usr/share/common-licenses/GPL-3' <<<"$copyright" || falla "copyright no remite a GPL-3"
cambios=$(zcat "$raiz/usr/share/doc/parchis/changelog.gz")
[[ $cambios == "parchis ($(dpkg-deb -f "$deb" Version)) "* ]] || falla "changelog: $(head -1 <<<"$cambios")"
grep -qF -- " -- $mantenedor  " <<<"$cambios" || falla "el changelog no lo firma el responsable: $cambios"
for texto in '<project_license>GPL-3.0-or-later</project_license>' '<summary xml:lang="es">' \
  '<url type="homepage">https://github.com/parchis-veldo/parchis</url>' \
  '<url type="bugtracker">https://github.com/parchis-veldo/parchis/issues</url>' \
  '<image>https://raw.githubusercontent.com/parchis-veldo/parchis/main/docs/partida.png</image>' \
  '<name>The Parchís authors</name>' '<update_contact>'; do
  grep -qF -- "$texto" "$metainfo" || falla "los metadatos no tienen $texto"
done

# lintian, as Debian's games are judged; only a hardened build can pass it.
if [ "$endurecido" == 1 ] && [ "$con_programa" == 1 ]; then
  if command -v lintian >/dev/null; then
    lintian --fail-on error,warning --display-info --pedantic "$deb" >"$tmp/lintian.log" 2>&1 ||
      falla "lintian: $(grep -v '^running with root' "$tmp/lintian.log")"
    grep -E '^[EWIPX]: ' "$tmp/lintian.log"
    lintian_probado=", lintian limpio"
  else
    falla "falta lintian"
  fi
fi

# The installed program, whoever runs it, never writes under its prefix.
# arranca_instalado USUARIO DATOS CASA: runs it (as USUARIO when given) until
# its window is up, then ends it with SIGTERM.
arranca_instalado() {
  local usuario=$1 datos=$2 casa=$3 como=()
  [ -n "$usuario" ] && como=(setpriv --reuid="$usuario" --regid="$(id -g "$usuario")" --clear-groups --)
  env -u SDL_VIDEODRIVER DISPLAY=":$n" SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$datos" HOME="$casa" \
    "${como[@]}" "$raiz/usr/games/parchis" >"$tmp/parchis.log" 2>&1 &
  programa=$!
  DISPLAY=":$n" timeout 60 xdotool search --sync --pid "$programa" >/dev/null 2>&1 ||
    falla "el programa instalado${usuario:+ ($usuario)} no abrió su ventana: $(cat "$tmp/parchis.log")"
  kill -TERM "$programa" 2>/dev/null
  espera 30 eval '! kill -0 "$programa" 2>/dev/null' || falla "el programa no terminó con SIGTERM"
  wait "$programa" 2>/dev/null
  programa=""
  [ -s "$datos/veldo/VELDO32.INI" ] || falla "${usuario:-$(id -un)}: no escribió \$XDG_DATA_HOME/veldo/VELDO32.INI: $(ls -R "$datos")"
  [ ! -e "$casa/.local/share/veldo" ] || falla "usó ~/.local/share/veldo/ teniendo XDG_DATA_HOME"
}
if [ -x "$raiz/usr/games/parchis" ]; then
  # Xvfb picks a free display itself and says which.
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/pantalla" >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  espera 20 grep -q '[0-9]' "$tmp/pantalla" || falla "Xvfb no arrancó: $(cat "$tmp/xvfb.log")"
  n=$(tr -dc 0-9 <"$tmp/pantalla")
  antes=$(find "$raiz" -printf '%p %s %T@ %m\n' | LC_ALL=C sort)
  # The prefix as the package leaves it: writable by root, by nobody else.
  mkdir -p "$tmp/datos" "$tmp/casa"
  arranca_instalado "" "$tmp/datos" "$tmp/casa"
  if [ "$(id -u)" == 0 ]; then
    otro=nobody
    mkdir -p "$tmp/otro/datos" "$tmp/otro/casa"
    chown -R "$otro" "$tmp/otro"
    chmod o+x "$tmp"
    arranca_instalado "$otro" "$tmp/otro/datos" "$tmp/otro/casa"
  fi
  despues=$(find "$raiz" -printf '%p %s %T@ %m\n' | LC_ALL=C sort)
  [ "$antes" == "$despues" ] || falla "escribió bajo su prefijo: $(diff <(echo "$antes") <(echo "$despues"))"
  programa_probado=", programa instalado probado bajo Xvfb${otro:+ por root y por $otro}"
fi

[ "$fallos" == 0 ] && echo "paquete: todo bien ($(basename "$deb")${programa_probado:-, sin el programa}${lintian_probado:-})"
[ "$fallos" == 0 ]
