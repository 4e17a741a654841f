#!/usr/bin/env bash
# Builds the libFuzzer targets (the two file readers, the network's
# message decoder and the host's check of orders) with clang and runs each
# for a short while on a copy of its seed corpus. Any crash, leak, timeout
# or sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

SEGUNDOS=${FUZZ_SEGUNDOS:-30}
OBJETIVOS=(fuzz_lee_configuracion fuzz_lee_historico fuzz_mensajes fuzz_ordenes)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPARCHIS_FUZZ=ON -DPARCHIS_PRUEBAS=ON -DPARCHIS_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j "${JOBS:-$(nproc)}" --target "${OBJETIVOS[@]}"

trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for objetivo in "${OBJETIVOS[@]}"; do
  corpus="$trabajo/corpus-$objetivo"
  mkdir -p "$corpus" "$trabajo/fallos-$objetivo"
  cp tests/fuzz/corpus/"$objetivo"/* "$corpus"/
  registro="$trabajo/$objetivo.log"
  echo "-- $objetivo: ${SEGUNDOS} s"
  if ! build-fuzz/tests/fuzz/"$objetivo" -max_total_time="$SEGUNDOS" -timeout=10 -rss_limit_mb=2048 \
       -max_len=16384 -print_final_stats=1 -artifact_prefix="$trabajo/fallos-$objetivo/" \
       "$corpus" >"$registro" 2>&1; then
    tail -n 60 "$registro"
    echo "FALLO: $objetivo encontró un error; las entradas que lo provocan:" >&2
    ls -l "$trabajo/fallos-$objetivo" >&2 || true
    # Keep the inputs that failed where they can be looked at.
    mkdir -p build-fuzz/fallos
    cp "$trabajo/fallos-$objetivo"/* build-fuzz/fallos/ 2>/dev/null || true
    exit 1
  fi
  ejecuciones=$(grep -E '^stat::number_of_executed_units' "$registro" | awk '{print $2}')
  echo "   $objetivo: ${ejecuciones:-?} ejecuciones sin fallos"
done
