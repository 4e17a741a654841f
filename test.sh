#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: a normal build,
# then the same tests under AddressSanitizer + UndefinedBehaviorSanitizer,
# then a short run of each fuzz target when clang is available.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh
instala_dependencias "${PAQUETES_JUEGO[@]}" "${PAQUETES_PRUEBAS[@]}"

JOBS=${JOBS:-$(nproc)}
export JOBS
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "== Compilación normal"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARCHIS_PRUEBAS=ON >/dev/null
cmake --build build -j "$JOBS"
ctest --test-dir build --output-on-failure -j "$JOBS"

echo "== Compilación con AddressSanitizer y UndefinedBehaviorSanitizer"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPARCHIS_SANITIZE=ON -DPARCHIS_PRUEBAS=ON -DPARCHIS_BENCHMARKS=OFF >/dev/null
cmake --build build-san -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-san --output-on-failure -j "$JOBS"

if [ -x scripts/fuzz.sh ] && command -v clang++ >/dev/null; then
  echo "== Fuzzing"
  scripts/fuzz.sh
fi
echo "Todas las pruebas han pasado."
