#!/usr/bin/env bash
# What ./play.sh gives a player: building its targets in a fresh build
# folder makes the program and, beside it, the help F1 opens (the build
# graph is asked for every command, done or not); and it installs what
# building and playing need, not the tools of the tests.
set -uo pipefail
fuente=$1 build=$2
fallos=0
falla() { echo "FALLO: $*"; fallos=$((fallos + 1)); }
source "$fuente/scripts/juego.sh"
source "$fuente/scripts/dependencias.sh"

if [ -f "$build/build.ninja" ] && command -v ninja >/dev/null; then
  ordenes=$(ninja -C "$build" -t commands "${OBJETIVOS_JUEGO[@]}") || falla "ninja no conoce ${OBJETIVOS_JUEGO[*]}"
  grep -qE "copy_if_different .*/help/VELDO32\.HTML .*/app/VELDO32\.HTML" <<<"$ordenes" ||
    falla "los objetivos de play.sh no ponen la ayuda junto al programa"
  grep -qE "parchis-util\"? ayuda " <<<"$ordenes" || falla "los objetivos de play.sh no generan la ayuda"
  grep -qE -- "-o app/parchis( |$)" <<<"$ordenes" || falla "los objetivos de play.sh no enlazan el programa"
  grep -qE "gtest|benchmark" <<<"$ordenes" && falla "los objetivos de play.sh compilan pruebas"
else
  echo "sin build.ninja: no se mira el grafo de la compilación"
fi

# The player's packages and the tests' ones.
juego=" ${PAQUETES_JUEGO[*]} "
pruebas=" ${PAQUETES_PRUEBAS[*]} "
for p in clang libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool imagemagick lintian; do
  [[ $juego == *" $p "* ]] && falla "play.sh instala $p, que solo necesitan las pruebas"
  [[ $pruebas == *" $p "* ]] || falla "test.sh no instala $p"
done
for p in cmake ninja-build libsdl2-dev libsdl2-mixer-dev libfreetype-dev libfontconfig-dev libpng-dev fonts-liberation xdg-utils; do
  [[ $juego == *" $p "* ]] || falla "play.sh no instala $p"
done

[ "$fallos" == 0 ] && echo "play.sh: el programa con su ayuda al lado, sin herramientas de pruebas"
[ "$fallos" == 0 ]
