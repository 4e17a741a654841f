#!/usr/bin/env bash
# The program as a guest of a headless host (parchis-util anfitrion) on the
# loopback interface, with one guest seat (Amarillo) and three computer
# seats. Modes:
#   partida  the whole game: the code typed, every roll of Amarillo clicked
#            on the board and its pieces clicked where it has a choice; at
#            each of its roll waits the guest's board is what parchis-util
#            dibuja paints of the position the host logged (its records
#            played on from the game it started with, by tests/e2e/partidas.py);
#            the host's history gets the record and the host's ending is shown
#   codigo   a wrong code: the host's refusal is shown
#   term     the host stopped with SIGTERM in mid-game: the guest shows
#            «El anfitrión ha terminado la partida»
#   conexion no host at that port: the guest says it cannot connect
#   espera   a listener that never answers: while it waits, the guest's
#            «Conectando con …» message gives up at a key
#   llena    the one guest seat already taken by a scripted guest (the
#            second argument, prueba_invitado): the game is full
#   cierre   the guest's window closed (SIGTERM) at its second roll: it ends
#            at once with status 0 and the host knows it left
#   lista    --une with no address: the games of the local network (none
#            here, or no Avahi daemon at all), D for typing the address;
#            at the first roll, button 6 leaves the game and the program
#   avahi    the same with an Avahi daemon of the test's own: the host
#            announces its game, the list shows it and a key picks it
# In every mode but the last the guest then goes on as its own program;
# in every mode its own VELDO32.INI (with a postponed game of its own) and
# VELDO32.HIS are byte for byte what they were.
source "$(dirname "$0")/arnes.sh"
source "$(dirname "$0")/avahi_propio.sh"
MODO=${1:-partida}
OTRO_INVITADO=${2:-}
PARTIDAS="$(cd "$(dirname "$0")" && pwd)/partidas.py"
command -v python3 >/dev/null || { echo "falta python3: prueba omitida"; exit 77; }

inicia_x 800x600
prepara_programa
# The guest's own files: a postponed game and a history of its own.
escribe_config "$INI" tipos=2222 pausa=1 velocidad=100 nombres=Uno,Dos,Tres,Cuatro fichas="1:1:30 2:1:47" actual=2
printf '202601011200%-9s%-9s%-9s%-9s042\r\n' Uno Dos Tres Cuatro >"$HIS"
cp "$INI" "$T/propio.ini"
cp "$HIS" "$T/propio.his"

# The host's game: Amarillo is the guest's, the others the computer's, at
# full speed, one piece of each player out.
HOST=$T/anfitrion
mkdir -p "$HOST"
escribe_config "$HOST/VELDO32.INI" tipos=2111 niveles=50,30,40,60 pausa=1 velocidad=100 \
    nombres=Invitada,Bruno,Carmen,Dolores fichas="1:1:5 2:1:22 3:1:39 4:1:56" actual=1
cp "$HOST/VELDO32.INI" "$T/anfitrion-inicial.ini"
LOG=$T/anfitrion.log
if [ "$MODO" = conexion ]; then
    # A port of this machine's loopback where nothing listens: a listener
    # opened and closed again.
    PUERTO=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
    CODIGO=ACEF-3479
elif [ "$MODO" = espera ]; then
    # Takes the connection and says nothing, for a minute.
    python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen(4)
print(s.getsockname()[1], flush=True)
c, _ = s.accept(); time.sleep(60)' >"$T/mudo.puerto" &
    PIDS+=($!)
    PID=$!
    espera 10 "el puerto del anfitrión mudo" test -s "$T/mudo.puerto"
    PUERTO=$(sed -n 1p "$T/mudo.puerto")
    CODIGO=ACEF-3479
else
    ANUNCIO=--sin-anuncio
    if [ "$MODO" = avahi ]; then
        inicia_avahi
        ANUNCIO=
    fi
    "$UTIL" anfitrion --carpeta "$HOST" --puerto 0 --direccion 127.0.0.1 $ANUNCIO >"$LOG" 2>"$T/anfitrion.err" &
    HPID=$!
    PIDS+=("$HPID")
    PID=$HPID  # what espera watches until the guest starts
    con_escucha() { grep -q '"escucha"' "$LOG"; }
    espera 20 "el anfitrión escucha" con_escucha
    primera=$(sed -n 1p "$LOG")
    PUERTO=$(sed -n 's/.*"puerto":\([0-9]*\).*/\1/p' <<<"$primera")
    CODIGO=$(sed -n 's/.*"codigo":"\([A-Z0-9-]*\)".*/\1/p' <<<"$primera")
    [ -n "$PUERTO" ] && [ -n "$CODIGO" ] || falla "el anfitrión no dice su puerto y su código: $primera"
fi
if [ "$MODO" = llena ]; then
    [ -x "$OTRO_INVITADO" ] || falla "falta el invitado de prueba"
    # It stays in its seat without playing, so the game waits there.
    "$OTRO_INVITADO" "$PUERTO" "$CODIGO" Otro 5 120 0 >"$T/otro.out" 2>&1 &
    PIDS+=($!)
    espera 20 "el otro invitado en su asiento" grep -q '^{"llega".*"asientos":\[1\]' "$LOG"
fi

mueve $((LADO / 2)) $((LADO / 2))
# elige_la_primera: the key of the list's first game, until the code is asked.
elige_la_primera() {
    tecla 1
    sleep 0.2
    hay_dialogo 4 2
}
if [ "$MODO" = lista ] || [ "$MODO" = avahi ]; then
    paso "el invitado busca partidas en la red local"
    arranca --une
    GPID=$PID
    espera_ventana
    foco
    espera 20 "la lista de partidas" estable 300
    if [ "$MODO" = avahi ]; then
        # A picture of the list once the announcement has had time to come.
        sleep 2
        captura lista >/dev/null
        espera 30 "la partida del anfitrión en la lista" elige_la_primera
    else
        captura lista >/dev/null
        tecla d
        espera_dialogo 3 2
        captura direccion >/dev/null
        xdotool type --delay 20 "127.0.0.1:$PUERTO"
        tecla Return
    fi
else
    paso "el invitado pide el código de la partida de 127.0.0.1:$PUERTO"
    arranca --une "127.0.0.1:$PUERTO"
    GPID=$PID
    espera_ventana
    foco
fi
espera_dialogo 4 2
captura codigo >/dev/null
if [ "$MODO" = codigo ]; then
    # A code of the game's alphabet that is not this game's.
    escrito=AAAA-AAAA
    [ "$CODIGO" = "$escrito" ] && escrito=CCCC-CCCC
else
    # As a person types it: lower case, with the hyphen.
    escrito=$(tr 'A-Z' 'a-z' <<<"$CODIGO")
fi
xdotool type --delay 20 "$escrito"
tecla Return

# el_invitado_dice TEXTO: the guest said TEXT when its connection ended.
el_invitado_dice() { grep -qF -- "parchis: $1" "$T/parchis.1.err"; }
# ultimo_mensaje TEXTO [LINEAS]: the last message is the one the guest
# shows, and it says why.
ultimo_mensaje() {
    espera 20 "el mensaje «$1»" el_invitado_dice "$1"
    espera 10 "el mensaje en pantalla" hay_dialogo "${2:-1}" 1
    captura "mensaje-final" >/dev/null
}
# Acknowledged, the program goes on as its own: the splash, then its main
# window with its own postponed game, and its files as they were.
vuelve_a_lo_suyo() {
    contesta space
    espera 20 "la careta" pixel_es 0 0 000000
    tecla space
    espera_dialogo 2 1
    captura "continuar-lo-suyo" >/dev/null
    cmp -s "$INI" "$T/propio.ini" || falla "el VELDO32.INI del invitado ha cambiado"
    cmp -s "$HIS" "$T/propio.his" || falla "el VELDO32.HIS del invitado ha cambiado"
    tecla space
    espera_tirada
    f=$(captura lo-suyo)
    [ "$(jugador_del_puntero)" = 2 ] || falla "la partida propia no sigue con Azul: $(puntero)"
    dibuja "$T/propio.ini" "$T/propio.png" --dado 2,5
    tablero_igual "$f" "$T/propio.png"
    kill -KILL "$GPID"
}

if [ "$MODO" = espera ]; then
    espera_dialogo 1 1
    captura conectando >/dev/null
    vuelve_a_lo_suyo
    echo "anfitrión mudo: la espera se deja con una tecla"
    exit 0
fi
if [ "$MODO" = conexion ]; then
    ultimo_mensaje "No se puede conectar con 127.0.0.1:$PUERTO: nadie espera partidas en ese puerto." 2
    vuelve_a_lo_suyo
    echo "sin anfitrión: $(sed -n 's/^parchis: //p' "$T/parchis.1.err")"
    exit 0
fi
if [ "$MODO" = llena ]; then
    ultimo_mensaje "La partida está completa: no queda ningún jugador libre."
    vuelve_a_lo_suyo
    grep -q '"rechazo".*"motivo":"La partida está completa' "$LOG" || falla "el anfitrión no registra el rechazo"
    echo "partida completa: mensaje y vuelta a lo suyo"
    exit 0
fi
if [ "$MODO" = codigo ]; then
    ultimo_mensaje "El código de la partida no es correcto."
    vuelve_a_lo_suyo
    echo "código erróneo: mensaje y vuelta a lo suyo"
    exit 0
fi

# The guest's board at a roll wait of Amarillo is the host's position, die
# shown (a 5, or a 6 after a six).
tablero_del_anfitrion() {
    python3 "$PARTIDAS" anfitrion "$T/anfitrion-inicial.ini" "$LOG" >"$T/posicion.ini" || return 1
    "$UTIL" dibuja "$T/posicion.ini" --pantalla "$PANTALLA" --salida "$T/posicion5.png" --dado 1,5 2>/dev/null || return 1
    "$UTIL" dibuja "$T/posicion.ini" --pantalla "$PANTALLA" --salida "$T/posicion6.png" --dado 1,6 2>/dev/null || return 1
    local g="$((LADO + 1))x$((LADO + 1))+0+0"
    [ "$(distintos "$1" "$T/posicion5.png" "$g")" = 0 ] || [ "$(distintos "$1" "$T/posicion6.png" "$g")" = 0 ]
}
# The host has taken what the guest's board shows: the screenshot, taken
# again, finally equals it (the host logs each record as it sends it).
igual_al_anfitrion() {
    local f
    f=$(captura "tirada-$TIRADAS")
    tablero_del_anfitrion "$f" && return 0
    rm -f "$f"
    return 1
}

# mueve_una_ficha: over each of Amarillo's pieces until the green hand
# shows; a click there plays it. False when none shows it.
mueve_una_ficha() {
    local s k x y
    python3 "$PARTIDAS" anfitrion "$T/anfitrion-inicial.ini" "$LOG" >"$T/posicion.ini" || return 1
    while read -r s k; do
        read -r x y <<<"$(posicion "$s" 1 "$k" 0)"
        if sobre "$x" "$y" ManoVerde; then
            clic "$x" "$y"
            return 0
        fi
    done < <(python3 "$PARTIDAS" fichas "$T/posicion.ini" 1)
    return 1
}

# The rolls the host made for Amarillo so far.
tiradas_del_invitado() { grep -c '^{"tirada":{"dado":[1-6],"jugador":1}}' "$LOG" || true; }
tirada_nueva() { [ "$(tiradas_del_invitado)" -gt "$1" ]; }

TIRADAS=0
FICHAS=0
TECLAS=0
en_su_tirada() { esperando_tirada && [ "$(jugador_del_puntero)" = 1 ]; }
paso "la partida"
while :; do
    vigila_avance "la partida"
    vivo "$GPID" || falla "el invitado terminó durante la partida"
    if el_invitado_dice "El anfitrión ha terminado la partida"; then break; fi
    if en_su_tirada; then
        TIRADAS=$((TIRADAS + 1))
        paso "tirada $TIRADAS del invitado"
        espera 10 "el tablero del anfitrión en la tirada $TIRADAS" igual_al_anfitrion
        if [ "$MODO" = lista ] || [ "$MODO" = avahi ]; then
            paso "botón 6: el invitado deja la partida y el programa"
            pulsa_boton 6
            espera_dialogo 1 2
            captura salir >/dev/null
            tecla s
            termina_espera
            [ "$RC" -eq 0 ] || falla "el invitado termina con el código $RC"
            cmp -s "$INI" "$T/propio.ini" || falla "el VELDO32.INI del invitado ha cambiado"
            cmp -s "$HIS" "$T/propio.his" || falla "el VELDO32.HIS del invitado ha cambiado"
            espera 15 "el anfitrión sabe que se fue" grep -q '^{"sale"' "$LOG"
            PID=$HPID
            espera 15 "el ordenador en su asiento" grep -q '^{"sustituye":{"jugador":1,"nivel":80}}' "$LOG"
            if [ "$MODO" = avahi ]; then
                kill -TERM "$AVAHI_PID"
                wait "$AVAHI_PID" 2>/dev/null || true
                echo "con Avahi: la partida anunciada, elegida de la lista, y la salida con el botón 6"
            else
                echo "sin dirección: la dirección escrita, la partida y la salida con el botón 6"
            fi
            exit 0
        fi
        if [ "$MODO" = cierre ] && [ "$TIRADAS" = 2 ]; then
            paso "SIGTERM al invitado: la ventana se cierra"
            kill -TERM "$GPID"
            termina_espera 5
            [ "$RC" -eq 0 ] || falla "el invitado cerrado termina con el código $RC"
            cmp -s "$INI" "$T/propio.ini" || falla "el VELDO32.INI del invitado ha cambiado"
            cmp -s "$HIS" "$T/propio.his" || falla "el VELDO32.HIS del invitado ha cambiado"
            [ -z "$(ventanas)" ] || falla "queda una ventana del invitado"
            PID=$HPID
            espera 15 "el anfitrión sabe que se fue" grep -q '^{"sale".*"motivo":"Ha salido de la partida."' "$LOG"
            echo "invitado cerrado: termina y el anfitrión lo sabe"
            exit 0
        fi
        if [ "$MODO" = term ] && [ "$TIRADAS" = 3 ]; then
            paso "SIGTERM al anfitrión en la tercera tirada del invitado"
            kill -TERM "$HPID"
            antes=$SECONDS
            espera 5 "el aviso del final" el_invitado_dice "El anfitrión ha terminado la partida"
            wait "$HPID" || falla "el anfitrión parado termina con $?"
            grep -q '"termina":{"partida":"aplazada","guardada":true}' "$LOG" || falla "el anfitrión no guardó la partida"
            break
        fi
        antes=$(tiradas_del_invitado)
        clic $((LADO / 2)) $((LADO / 2))
        # The roll goes to the host, which rolls for Amarillo.
        espera 10 "la tirada de Amarillo en el anfitrión" tirada_nueva "$antes"
        continue
    fi
    # A move of Amarillo with a choice: off the pieces the board shows the
    # open white hand (the board sets its pointer as the mouse moves).
    if sobre $((LADO / 2 + 1)) $((LADO / 2)) ManoBlan && estable 200 2000 && sobre $((LADO / 2)) $((LADO / 2)) ManoBlan; then
        if mueve_una_ficha; then
            FICHAS=$((FICHAS + 1))
            paso "ficha elegida con el ratón ($FICHAS)"
        else
            # No piece under the hand: the computer's move, as any key gives it.
            tecla space
            TECLAS=$((TECLAS + 1))
        fi
        sleep 0.2
        continue
    fi
    sleep 0.05
done

echo "tiradas del invitado: $TIRADAS, fichas pulsadas: $FICHAS, jugadas con una tecla: $TECLAS"
[ "$TIRADAS" -ge 3 ] || falla "el invitado solo tiró $TIRADAS veces"
if [ "$MODO" = term ]; then
    ultimo_mensaje "El anfitrión ha terminado la partida"
    estado=$("$UTIL" lee-config "$HOST/VELDO32.INI")
    grep -q '"partida_en_curso":true' <<<"$estado" || falla "el anfitrión no guarda la partida para continuarla"
    vuelve_a_lo_suyo
    echo "anfitrión parado: aviso en $((SECONDS - antes)) s y vuelta a lo suyo"
    exit 0
fi

paso "el final en el anfitrión"
wait "$HPID" || falla "el anfitrión termina con $?"
grep -q '^{"fin"' "$LOG" || falla "el registro del anfitrión no tiene el final"
grep -q '"termina":{"partida":"acabada","guardada":true}' "$LOG" || falla "la partida no acabó en el anfitrión"
[ "$(stat -c %s "$HOST/VELDO32.HIS")" -eq 53 ] || falla "el histórico del anfitrión no tiene un registro"
"$UTIL" historico "$HOST/VELDO32.HIS" >"$T/historico.txt" || falla "parchis-util historico"
grep -qE 'Invitada|Bruno|Carmen|Dolores' "$T/historico.txt" || falla "el registro no nombra a los jugadores: $(cat "$T/historico.txt")"
[ "$FICHAS" -ge 1 ] || falla "el invitado no eligió ninguna ficha con el ratón"
ultimo_mensaje "El anfitrión ha terminado la partida"
vuelve_a_lo_suyo
echo "partida entera con el invitado: $TIRADAS tiradas, $FICHAS fichas elegidas con el ratón"
