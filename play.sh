#!/usr/bin/env bash
# Installs what building and playing need, builds the game with its help
# beside it, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh
source scripts/juego.sh
instala_dependencias "${PAQUETES_JUEGO[@]}"
# A first build is a player's: without the tests, which need more packages.
# A folder the tests were built in keeps them.
opciones=()
[ -f build/CMakeCache.txt ] || opciones=(-DPARCHIS_PRUEBAS=OFF)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${opciones[@]}" >/dev/null
cmake --build build -j "${JOBS:-$(nproc)}" --target "${OBJETIVOS_JUEGO[@]}"
exec build/app/parchis
