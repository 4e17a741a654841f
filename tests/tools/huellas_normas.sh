#!/usr/bin/env bash
# Fixed fingerprints of every rule combination in both directions, at level
# 100 and at mixed levels with a player switched off: a change made for
# speed must not move a single record of any game.
set -uo pipefail
util=$1
fallos=0
huella() { "$util" torneo --partidas 200 --hilos 4 "$@" | sed 's/.*"huella":"\([0-9a-f]*\)".*/\1/'; }
# normas sentido huella(level 100, seed 3) huella(levels 0,45,65,85, players 1011, seed 4)
while read -r normas sentido h100 hmezcla; do
  [ -z "$normas" ] && continue
  a=$(huella --semilla 3 --niveles 100,100,100,100 --normas "$normas" --sentido "$sentido")
  [ "$a" == "$h100" ] || { echo "FALLO: normas $normas sentido $sentido nivel 100: $a en vez de $h100"; fallos=$((fallos + 1)); }
  b=$(huella --semilla 4 --niveles 0,45,65,85 --activos 1011 --normas "$normas" --sentido "$sentido")
  [ "$b" == "$hmezcla" ] || { echo "FALLO: normas $normas sentido $sentido mezcla: $b en vez de $hmezcla"; fallos=$((fallos + 1)); }
done <<'HUELLAS'
1,1,1,1 1 3d19b1036c6f29df b2877b2a783acfac
1,1,1,1 2 46c7e049004dd4d2 e140ffce9a435e3d
1,1,1,2 1 ae798bb7e21fbe43 7425f7b82af15ef6
1,1,1,2 2 da33c36aa2e72cfc 152de20e82420ede
1,1,2,1 1 f86564e8784d3794 26f4b564b4fdf306
1,1,2,1 2 f8a4fa921f13b962 2c4ced8d859c19b5
1,1,2,2 1 7e06dce6093e59c4 2ddc7448a9a94fd5
1,1,2,2 2 16c4c5ea11d55594 2bbe7c605ddfc32d
1,2,1,1 1 1b2ac7373faf46dd ef894fd5066c807f
1,2,1,1 2 2b0492082e7dcdf1 c1b9bd8bfa20b9c8
1,2,1,2 1 7b0662aef1c03fd9 d84fbeceddaa15eb
1,2,1,2 2 e0386810b69d680e 322bfe7f3536ae13
1,2,2,1 1 98fb96f9eaa2dd5a da7074db339e6c2b
1,2,2,1 2 4cf23d122ea031e6 92383e4ff1e391ce
1,2,2,2 1 9e73b003d22d97c2 767335f14cdd4ff1
1,2,2,2 2 10dc967a16d452ce 3706ed2f8d215504
2,1,1,1 1 3c96b40ea5828ec2 9271d9a42d6460b0
2,1,1,1 2 48d0f80cb07af174 6c9134c999250124
2,1,1,2 1 60b7f110e5824dab 3100a0966fe12002
2,1,1,2 2 3ba8a255f3fc4495 e8c3e56027b979c7
2,1,2,1 1 3d11e3b4c382d478 c7813d5c2ff7b335
2,1,2,1 2 4a219936868e3a27 afd2b6a6c69ba704
2,1,2,2 1 c64e403dcd4e70ae 783cf8967d708bda
2,1,2,2 2 42bfeba84c4222c3 db6febed6af94c06
2,2,1,1 1 3c96b40ea5828ec2 9271d9a42d6460b0
2,2,1,1 2 48d0f80cb07af174 6c9134c999250124
2,2,1,2 1 60b7f110e5824dab 3100a0966fe12002
2,2,1,2 2 3ba8a255f3fc4495 e8c3e56027b979c7
2,2,2,1 1 3d11e3b4c382d478 c7813d5c2ff7b335
2,2,2,1 2 4a219936868e3a27 afd2b6a6c69ba704
2,2,2,2 1 c64e403dcd4e70ae 783cf8967d708bda
2,2,2,2 2 42bfeba84c4222c3 db6febed6af94c06
HUELLAS
[ "$fallos" == 0 ] && echo "32 huellas iguales"
exit "$fallos"
