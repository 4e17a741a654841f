#!/usr/bin/env bash
# The game's window as a host (parchis --anfitrion 0) on the loopback
# interface. Three computer seats and one free «Manual» seat, the pause off:
# the host says its port and code, shows them before the board and in the
# status line; a scripted guest joins, is given the Manual seat and plays
# it to the end of the game, its copy following the host's; the host's
# history has the record. Then SIGTERM in the middle of a game, at the
# guest's move: the guest is told the host has ended, VELDO32.INI keeps the
# game, and the next --anfitrion start continues it and lets a guest in,
# who is told again when the host leaves by its exit button, and once more
# when the host loses its display.
# The host's CPU while it waits for its guest is printed, not asserted.
# Argument: the test guest (prueba_invitado).
source "$(dirname "$0")/arnes.sh"
INVITADO=${1:?falta prueba_invitado}

inicia_x 800x600
prepara_programa
escribe_config "$INI" tipos=1112 pausa=2 velocidad=100 nombres=Ana,Bruno,Carmen,Dolores

# arranca_anfitrion: as arranca, with --anfitrion 0; PUERTO and CODIGO from
# the line it writes on stdout.
arranca_anfitrion() {
    NUM_ARRANQUE=$((NUM_ARRANQUE + 1))
    SALIDA=$T/parchis.$NUM_ARRANQUE.out
    env -u WAYLAND_DISPLAY LSAN_OPTIONS="$LSAN_E2E" ASAN_OPTIONS="$ASAN_E2E" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        HOME="$T/casa" XDG_DATA_HOME="$T/datos" "$PROG/parchis" --anfitrion 0 >"$SALIDA" 2>"$T/parchis.$NUM_ARRANQUE.err" &
    PID=$!
    PIDS+=("$PID")
    espera 30 "el puerto y el código en la salida" grep -q 'partida alojada en el puerto' "$SALIDA"
    local linea
    linea=$(sed -n 's/^parchis: partida alojada en el puerto \([0-9]*\) con el código \([A-Z0-9-]*\)$/\1 \2/p' "$SALIDA")
    read -r PUERTO CODIGO <<<"$linea"
    [ -n "$PUERTO" ] && [ "$PUERTO" -gt 0 ] && [[ $CODIGO =~ ^[A-Z0-9]{4}-[A-Z0-9]{4}$ ]] ||
        falla "la línea del anfitrión no dice puerto y código: $(cat "$SALIDA")"
}

# invitado NOMBRE SEMILLA [ORDENES [sale]]: the test guest in the background; GPID, its output in GUEST_OUT.
invitado() {
    GUEST_OUT=$T/invitado-$1.json
    "$INVITADO" "$PUERTO" "$CODIGO" "$1" "$2" 200 "${3:-1000000}" ${4:+"$4"} >"$GUEST_OUT" 2>"$T/invitado-$1.err" &
    GPID=$!
    PIDS+=("$GPID")
}
termina_invitado() {
    local i
    for i in $(seq $((${1:-20} * 20))); do
        kill -0 "$GPID" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$GPID" 2>/dev/null && falla "el invitado no termina"
    GRC=0
    wait "$GPID" || GRC=$?
}
# noticia NOMBRE: a guest came or left; up to 1024 wide the status line has
# no room and the news comes in a message of one button, answered here.
noticia() {
    if [ "$ANCHO" -le 1024 ]; then
        espera 10 "el mensaje de la noticia" dialogo
        [ "$(dialogo | cut -d' ' -f2)" = 1 ] || falla "la noticia no es un mensaje de un botón"
        captura "noticia-$1" >/dev/null
        contesta space
    else
        espera 10 "la pantalla quieta" estable 300
        captura "noticia-$1" >/dev/null
    fi
}
# contesta_hasta HASTA...: answers the messages of one button while the
# command HASTA fails; a question of two buttons ends it too (DIALOGO says which).
contesta_hasta() {
    local d
    DIALOGO=""
    reinicia_avance
    until "$@" >/dev/null 2>&1; do
        vigila_avance "contestando mensajes hasta $*"
        vivo || falla "el anfitrión terminó durante la partida"
        if d=$(dialogo); then
            if [ "${d#* }" = 2 ]; then DIALOGO=$d; return 0; fi
            contesta space
        fi
        sleep 0.05
    done
}

# contesta_pendientes: once the screen is still, the messages of one button
# still up (a news message opened as the guest came) answered.
contesta_pendientes() {
    local d
    espera 10 "la pantalla quieta" estable 300
    while d=$(dialogo); do
        [ "${d#* }" = 1 ] || falla "una pregunta inesperada: $d"
        contesta space
        espera 10 "la pantalla quieta" estable 300
    done
}

paso "el anfitrión dice su puerto y su código, y los muestra antes del tablero"
mueve $((LADO / 2)) $((LADO / 2))
arranca_anfitrion
espera_ventana
foco
espera 30 "el mensaje de la partida entre ordenadores" dialogo
[ "$(dialogo | cut -d' ' -f2)" = 1 ] || falla "el mensaje del código no tiene un botón"
captura codigo-al-empezar >/dev/null
contesta space
espera_mesa
espera 10 "la pantalla quieta" estable 300
captura mesa-anfitrion >/dev/null

paso "un invitado se une y toma el jugador «Manual»"
invitado Eva 7 1000000 sale
espera 20 "la llegada del invitado en la salida" grep -q 'Eva se ha unido y juega con Dolores' "$SALIDA"
noticia llega

paso "nueva partida; el invitado juega a Dolores hasta el final"
mueve 300 300
tecla n
espera_dialogo 4 2
tecla Return
contesta_hasta false
[ "$DIALOGO" = "1 2" ] || falla "la partida no acaba en la pregunta del histórico (hay: $DIALOGO)"
captura historico-pregunta >/dev/null
contesta s
termina_invitado 20
[ "$GRC" -eq 0 ] || falla "el invitado termina con el código $GRC: $(cat "$GUEST_OUT")"
jq -e '.asientos == [4] and .desfase == false and .acabada == true and .ordenes > 0' "$GUEST_OUT" >/dev/null ||
    falla "lo que dice el invitado: $(cat "$GUEST_OUT")"
echo "el invitado, de cada orden a la respuesta del anfitrión: $(jq -c '{ordenes, respuesta_ms}' "$GUEST_OUT")"
espera 10 "el registro en VELDO32.HIS" test -s "$HIS"
[ "$(stat -c %s "$HIS")" -eq 53 ] || falla "VELDO32.HIS tiene $(stat -c %s "$HIS") bytes, no 53"
grep -qF Dolores <<<"$("$UTIL" historico "$HIS")" || falla "el registro no nombra a Dolores"
espera 10 "la salida del invitado en la salida" grep -q 'Eva se ha ido' "$SALIDA"
noticia se-va

paso "otra partida; SIGTERM al anfitrión mientras espera la jugada del invitado"
invitado Fede 11 1
espera 20 "la llegada del segundo invitado" grep -q 'Fede se ha unido y juega con Dolores' "$SALIDA"
noticia llega-otro
# The finished game's board is cleared before the main window takes a key
# for a new game: asked again until the question comes.
pregunta=""
for intento in 1 2 3 4 5; do
    tecla n
    fin=$((SECONDS + 3))
    until hay_dialogo 4 2 || [ "$SECONDS" -ge "$fin" ]; do sleep 0.05; done
    if hay_dialogo 4 2; then pregunta=si; break; fi
done
[ -n "$pregunta" ] || falla "la pregunta de la partida nueva no llega"
tecla Return
plantado() { grep -q '"plantado":true' "$GUEST_OUT"; }
contesta_hasta plantado
[ -z "$DIALOGO" ] || falla "una pregunta antes de la espera del invitado: $DIALOGO"
contesta_pendientes
captura espera-al-invitado >/dev/null
# The host waits for its guest: its CPU over 10 s of waiting, measured.
read -r u1 s1 < <(awk '{print $14, $15}' "/proc/$PID/stat")
t1=$(date +%s.%N)
sleep 10
read -r u2 s2 < <(awk '{print $14, $15}' "/proc/$PID/stat")
t2=$(date +%s.%N)
hz=$(getconf CLK_TCK)
echo "CPU del anfitrión esperando a su invitado: $(awk -v a=$((u2 + s2 - u1 - s1)) -v h="$hz" -v d="$(awk -v x="$t1" -v y="$t2" 'BEGIN{print y-x}')" 'BEGIN{printf "%.3f %%", 100*a/h/d}')"
echo "memoria residente del anfitrión con su invitado: $(sed -n 's/^VmRSS:[[:space:]]*//p' "/proc/$PID/status")"
kill -TERM "$PID"
termina_espera
[ "$RC" -eq 0 ] || falla "el anfitrión termina con el código $RC"
termina_invitado 10
[ "$GRC" -eq 3 ] || falla "el invitado no sabe que el anfitrión terminó (código $GRC): $(cat "$GUEST_OUT")"
jq -e '.motivo == 16 and .desfase == false' <(tail -1 "$GUEST_OUT") >/dev/null ||
    falla "el invitado no recibe «El anfitrión ha terminado la partida»: $(cat "$GUEST_OUT")"
[ "$(config .partida_en_curso "$INI")" = true ] || falla "VELDO32.INI no guarda la partida"
[ "$(config '.jugadores[3].tipo' "$INI")" = 2 ] || falla "Dolores no sigue siendo «Manual» en VELDO32.INI"
jugadas=$(config .num_jugada "$INI")

paso "el siguiente --anfitrion continúa la partida y un invitado se une a ella"
arranca_anfitrion
espera_ventana
foco
invitado Gema 13 1
contesta_hasta plantado
[ -z "$DIALOGO" ] || falla "una pregunta al continuar la partida: $DIALOGO"
contesta_pendientes
grep -q 'Gema se ha unido y juega con Dolores' "$SALIDA" || falla "la llegada de Gema no se dice"
captura partida-continuada >/dev/null
# This time the exit button, and «Sí» to postponing the game.
pulsa_boton 6
espera_dialogo 2 2
tecla s
termina_espera
[ "$RC" -eq 0 ] || falla "el anfitrión termina con el código $RC"
termina_invitado 10
[ "$GRC" -eq 3 ] || falla "el invitado de la partida continuada termina con el código $GRC: $(cat "$GUEST_OUT")"
[ "$(config .partida_en_curso "$INI")" = true ] || falla "VELDO32.INI no guarda la partida continuada"
jugadas_antes=$jugadas
jugadas=$(config .num_jugada "$INI")
[ "$jugadas" -gt "$jugadas_antes" ] || falla "la partida continuada no avanza: $(config .num_jugada "$INI") jugadas; $(cat "$GUEST_OUT" "$SALIDA" $T/parchis.*.err)"

paso "la pantalla perdida bajo el anfitrión: la partida se guarda y el invitado lo sabe"
arranca_anfitrion
espera_ventana
foco
invitado Hugo 17 1
contesta_hasta plantado
[ -z "$DIALOGO" ] || falla "una pregunta al continuar la partida: $DIALOGO"
contesta_pendientes
kill "$XPID"
wait "$XPID" 2>/dev/null || true
XPID=""
termina_espera 20
[ "$RC" -eq 1 ] || falla "sin pantalla el anfitrión termina con el código $RC, no 1"
termina_invitado 10
[ "$GRC" -eq 3 ] || falla "el invitado no sabe que el anfitrión perdió la pantalla (código $GRC): $(cat "$GUEST_OUT")"
jq -e '.motivo == 16' <(tail -1 "$GUEST_OUT") >/dev/null || falla "lo que dice el invitado: $(cat "$GUEST_OUT")"
[ "$(config .partida_en_curso "$INI")" = true ] || falla "VELDO32.INI no guarda la partida al perder la pantalla"
[ "$(config '.jugadores[3].tipo' "$INI")" = 2 ] || falla "Dolores no sigue siendo «Manual» en VELDO32.INI"
[ "$(config .num_jugada "$INI")" -ge "$jugadas" ] || falla "la partida guardada retrocede"
paso "bien"
