#!/usr/bin/env python3
"""A hostile client against a host on the loopback interface (figures, not a
test): garbage, a 10 MB line, messages with fields out of range, 200
connections in a burst, a greeting sent one byte a second for at most
SEGUNDOS, and last ten wrong codes. Prints what the host answered (the
reasons' numbers) in one JSON line.  Usage: hostil.py PUERTO CODIGO [SEGUNDOS]"""
import json
import socket
import sys
import time

puerto, codigo = int(sys.argv[1]), sys.argv[2].replace("-", "")
segundos = int(sys.argv[3]) if len(sys.argv) > 3 else 12
# The protocol's version (net/Protocolo.h): the greetings below are refused for
# what they hold, not for another version.
VERSION = 3


def conecta():
    s = socket.create_connection(("127.0.0.1", puerto), timeout=15)
    return s


def lee_hasta_cierre(s):
    datos = b""
    try:
        while True:
            b = s.recv(65536)
            if not b:
                break
            datos += b
    except OSError:
        pass
    return datos


def motivos(datos):
    r = []
    for l in datos.split(b"\n"):
        try:
            m = json.loads(l)
        except ValueError:
            continue
        if m.get("t") in ("cierre", "rechazo"):
            r.append((m["t"], m.get("motivo")))
    return r


resultado = {}
s = conecta()
s.sendall(b"\x00\xffbasura\n")
resultado["basura"] = motivos(lee_hasta_cierre(s))
s = conecta()
try:
    s.sendall(b"x" * (10 << 20))
except OSError:
    pass
resultado["diez_megas"] = motivos(lee_hasta_cierre(s))
malos = [
    {"t": "saludo", "version": VERSION, "codigo": codigo, "nombre": "x" * 500, "partida": "", "testigo": ""},
    {"t": "orden", "que": "juega", "jugador": 9, "ficha": 7},
    {"t": "orden", "que": "desplaza", "jugador": 1, "ficha": 1, "desde": 0, "hasta": 500},
    {"t": "tirada", "jugador": 1, "dado": 9, "caras": [9]},
    {"t": "partida", "configuracion": "../../etc/passwd", "grabadora": False, "jugada_grabadora": 0, "comenzada": False},
]
resultado["fuera_de_rango"] = []
for m in malos:
    s = conecta()
    s.sendall((json.dumps(m) + "\n").encode())
    resultado["fuera_de_rango"].append(motivos(lee_hasta_cierre(s)))
rafaga = []
for _ in range(200):
    try:
        rafaga.append(socket.create_connection(("127.0.0.1", puerto), timeout=2))
    except OSError:
        pass
resultado["rafaga_conectadas"] = len(rafaga)
for r in rafaga:
    r.close()
lento = conecta()
inicio = time.time()
cerrado = None
for b in b'{"t":"saludo","version":%d,"codigo":"' % VERSION + codigo.encode():
    try:
        lento.sendall(bytes([b]))
    except OSError:
        cerrado = time.time() - inicio
        break
    time.sleep(1)
    if time.time() - inicio > segundos:
        break
lento.settimeout(1)
try:
    if cerrado is None and lento.recv(100) == b"":
        cerrado = time.time() - inicio
except OSError:
    pass
resultado["lento_cerrado_tras_s"] = cerrado
# Last: the wrong codes block this address for a minute.
resultado["codigos"] = []
for _ in range(10):
    s = conecta()
    s.sendall((json.dumps({"t": "saludo", "version": VERSION, "codigo": "HHHHHHHH", "nombre": "x",
                           "partida": "", "testigo": ""}) + "\n").encode())
    resultado["codigos"].extend(motivos(lee_hasta_cierre(s)))
print(json.dumps(resultado))
