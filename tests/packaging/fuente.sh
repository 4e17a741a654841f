#!/usr/bin/env bash
# The Debian source package from the outside: debian/ built with
# dpkg-buildpackage (source and binary, unit tests included) in a copy of
# the tree with an orig tarball made from it; the source package's files,
# the binary package's contents and control fields (libraries by
# dh_shlibdeps, SDL2_mixer among them), lintian on the .changes with no tag
# at all (--pedantic, info tags shown), and the packaged program started
# under Xvfb and ended with SIGTERM. Skipped (77) without debhelper.
set -uo pipefail
fuente=$1
for herramienta in dpkg-buildpackage dh dpkg-parsechangelog; do
  command -v "$herramienta" >/dev/null || { echo "falta $herramienta: prueba omitida"; exit 77; }
done
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
tmp=$(mktemp -d)
xvfb="" programa=""
limpia() {
  [ -n "$programa" ] && kill -KILL "$programa" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap limpia EXIT

version=$(dpkg-parsechangelog -l "$fuente/debian/changelog" -S Version) || { echo "FALLO: debian/changelog"; exit 1; }
original=${version%-*}
arbol=$tmp/parchis-$original
mkdir -p "$arbol"
# The tree as git sees it (tracked files and new ones, nothing ignored), or
# all of it but the build folders when it is not a checkout.
if git -C "$fuente" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$fuente" && git ls-files -z --cached --others --exclude-standard | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf -) | tar -xf - -C "$arbol" || { echo "FALLO: copia del árbol"; exit 1; }
else
  (cd "$fuente" && tar --exclude='./build*' --exclude=./.git -cf - .) | tar -xf - -C "$arbol" || { echo "FALLO: copia del árbol"; exit 1; }
fi
tar --exclude=./debian -cJf "$tmp/parchis_$original.orig.tar.xz" -C "$arbol" . || { echo "FALLO: tar"; exit 1; }

# Four jobs at most (ctest keeps four processors for this test), so the
# other tests running beside it keep theirs.
hilos=$(nproc)
[ "$hilos" -gt 4 ] && hilos=4
(cd "$arbol" && DEB_BUILD_OPTIONS="parallel=$hilos" dpkg-buildpackage -us -uc) >"$tmp/construccion.log" 2>&1 ||
  { tail -60 "$tmp/construccion.log"; echo "FALLO: dpkg-buildpackage"; exit 1; }

# The unit tests ran, and none of the end-to-end ones.
grep -qE '^100% tests passed, 0 tests failed out of [1-9][0-9]+' "$tmp/construccion.log" ||
  falla "dh_auto_test no pasó las pruebas: $(grep -E 'tests passed|tests failed' "$tmp/construccion.log")"
grep -qE 'Test +#[0-9]+: e2e_' "$tmp/construccion.log" && falla "dh_auto_test pasó pruebas e2e"

changes=$tmp/parchis_${version}_$(dpkg --print-architecture).changes
deb=$tmp/parchis_${version}_$(dpkg --print-architecture).deb
for f in "$changes" "$deb" "$tmp/parchis_$version.dsc" "$tmp/parchis_$version.debian.tar.xz"; do
  [ -f "$f" ] || falla "dpkg-buildpackage no dejó $(basename "$f"): $(ls "$tmp")"
done
[ "$fallos" == 0 ] || exit 1

# Contents: what the cpack package installs, with debhelper's changelog.
id=es.veldo.parchis
contenido=$(dpkg-deb -c "$deb" | awk '{print $6}')
esperados=(
  ./usr/games/parchis
  ./usr/share/parchis/VELDO32.HTML
  ./usr/share/parchis/VELDO32.en.HTML
  "./usr/share/applications/$id.desktop"
  "./usr/share/metainfo/$id.metainfo.xml"
  ./usr/share/man/man6/parchis.6.gz
  ./usr/share/man/es/man6/parchis.6.gz
  ./usr/share/doc/parchis/copyright
  ./usr/share/doc/parchis/changelog.Debian.gz
  ./usr/share/lintian/overrides/parchis
)
for lado in 48 64 128 256; do esperados+=("./usr/share/icons/hicolor/${lado}x$lado/apps/$id.png"); done
for idioma in ca en eu gl; do esperados+=("./usr/share/locale/$idioma/LC_MESSAGES/parchis.mo"); done
for f in "${esperados[@]}"; do
  grep -qxF -- "$f" <<<"$contenido" || falla "falta en el paquete: $f"
done
lista_esperados=$(printf '%s\n' "${esperados[@]}")
while IFS= read -r f; do
  [[ $f == */ ]] && continue
  grep -qxF -- "$f" <<<"$lista_esperados" || falla "sobra en el paquete: $f"
done <<<"$contenido"

# Control fields.
[ "$(dpkg-deb -f "$deb" Section)" == games ] || falla "sección: $(dpkg-deb -f "$deb" Section)"
[ "$(dpkg-deb -f "$deb" Homepage)" == https://github.com/parchis-veldo/parchis ] || falla "Homepage"
depende=$(dpkg-deb -f "$deb" Depends)
for lib in fonts-liberation libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libfreetype6 libfontconfig1 libx11-6; do
  [[ $depende == *"$lib "* || $depende == *"$lib,"* || $depende == *"$lib" ]] || falla "no depende de $lib: $depende"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *xdg-utils* ]] || falla "no recomienda xdg-utils"
descripcion=$(dpkg-deb -f "$deb" Description)
[[ $descripcion == *"Games of parchís"*" ."*"Partidas de parchís"* ]] || falla "descripción: $descripcion"

# lintian on everything built: no tag at all, overrides aside.
if command -v lintian >/dev/null; then
  lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$changes" >"$tmp/lintian.log" 2>&1 ||
    falla "lintian: $(grep -v '^running with root' "$tmp/lintian.log")"
  etiquetas=$(grep -E '^[EWIPX]: ' "$tmp/lintian.log")
  [ -z "$etiquetas" ] || falla "lintian: $etiquetas"
else
  falla "falta lintian"
fi

# The packaged program opens its window and ends on SIGTERM.
raiz=$tmp/raiz
dpkg-deb -x "$deb" "$raiz" || falla "dpkg-deb -x"
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/pantalla" >"$tmp/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do grep -q '[0-9]' "$tmp/pantalla" && break; sleep 0.1; done
  n=$(tr -dc 0-9 <"$tmp/pantalla")
  mkdir -p "$tmp/datos" "$tmp/casa"
  DISPLAY=":$n" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$tmp/datos" HOME="$tmp/casa" \
    "$raiz/usr/games/parchis" >"$tmp/parchis.log" 2>&1 &
  programa=$!
  DISPLAY=":$n" timeout 60 xdotool search --sync --pid "$programa" >/dev/null 2>&1 ||
    falla "el programa empaquetado no abrió su ventana: $(cat "$tmp/parchis.log")"
  kill -TERM "$programa" 2>/dev/null
  wait "$programa"
  rc=$?
  programa=""
  [ "$rc" == 0 ] || falla "el programa terminó con el código $rc tras SIGTERM: $(cat "$tmp/parchis.log")"
  probado=", programa probado bajo Xvfb"
fi

[ "$fallos" == 0 ] && echo "paquete fuente: todo bien ($(cd "$tmp" && ls -- *.dsc *.deb | tr '\n' ' ')$(grep -oE '[0-9]+ tests failed out of [0-9]+' "$tmp/construccion.log")${probado:-})"
[ "$fallos" == 0 ]
