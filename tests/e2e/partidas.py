#!/usr/bin/env python3
"""Postponed games as settings files, for the end-to-end tests.

  genera JUGADAS.jsonl N [clave=valor ...]
      the game that `parchis-util partida` played, stopped after its record N
      while the next roll is awaited, as a settings file on stdout
  retrocede FICHERO K [M]
      the game of a settings file with its records after K undone, as the
      recorder undoes them, and then records K+1 to M played again as the
      recorder replays them, on stdout
  registros FICHERO
      the record lines of a settings file, one a line
  anfitrion FICHERO REGISTRO
      the game of a settings file as a headless host continued it: every
      record the host logged (its "jugada" lines) played on, on stdout
  fichas FICHERO J
      where player J's pieces stand in a settings file, "CASILLA CAJA" a
      line (CAJA the box's slot, 0 off the box)

The board is worked out here from the records alone, so that the program's
own move execution is not the judge of itself. A square keeps its pieces in
three slots: a piece leaving it lets the higher slots move down, an arriving
piece takes the first free slot, and a piece captured at an exit square goes
back to slot 3 when undone.
"""
import json
import sys

META = {1: 76, 2: 84, 3: 92, 4: 100}
CAMPOS_REGISTRO = ("jugador", "jugador_turno", "dado", "cuenta", "ficha", "desde", "hasta", "seises", "manual",
                   "captura", "reanudable")
ANCHOS = (1, 1, 1, 2, 1, 3, 3, 1, 1, 1, 1)
AJUSTES = ("pausa", "tutor", "sentido", "sonido", "info", "seisfuera", "salida", "cincocuatro", "cincoobligatorio",
           "velocidad")


class Partida:
    def __init__(self):
        self.espera = {p: 4 for p in range(1, 5)}
        self.meta = {p: 0 for p in range(1, 5)}
        self.pos = {(p, f): 0 for p in range(1, 5) for f in range(1, 5)}
        self.casilla = {s: [0, 0, 0] for s in range(1, 101)}
        self.registros = []
        self.jugadores = [["Amarillo", 50, 1, 1], ["Azul", 50, 1, 1], ["Rojo", 50, 1, 1], ["Verde", 50, 1, 1]]
        self.actual = 1
        self.ajustes = dict(pausa=1, tutor=1, sentido=2, sonido=2, info=1, seisfuera=2, salida=1, cincocuatro=1,
                            cincoobligatorio=1, velocidad=100)

    def quita(self, p, s, codigo):
        if s == 0:
            self.espera[p] -= 1
        elif s == META[p]:
            self.meta[p] -= 1
        else:
            c = self.casilla[s]
            c[c.index(codigo)] = 0
            if c[0] == 0 and c[1] != 0:
                c[0], c[1] = c[1], 0
            if c[1] == 0 and c[2] != 0:
                c[1], c[2] = c[2], 0

    def pon(self, p, s, codigo, hueco=None):
        if s == 0:
            self.espera[p] += 1
        elif s == META[p]:
            self.meta[p] += 1
        else:
            c = self.casilla[s]
            c[hueco if hueco is not None else c.index(0)] = codigo

    def mueve(self, r, adelante, siguiente=None):
        p, f = r["jugador"], r["ficha"]
        if f == 0:
            return
        codigo = 10 * p + f
        desde, hasta = (r["desde"], r["hasta"]) if adelante else (r["hasta"], r["desde"])
        self.quita(p, desde, codigo)
        hueco = None
        if adelante and siguiente and siguiente["captura"] == 2 and hasta != 0:
            # Out of the box onto a full exit square: the captured piece
            # makes room in slot 3, the other one stays in slot 1.
            c = self.casilla[hasta]
            victima = 10 * siguiente["jugador"] + siguiente["ficha"]
            otra = c[1] if c[0] == victima else c[0]
            c[0], c[1], c[2] = otra, 0, victima
            hueco = 1
        elif not adelante and r["captura"] == 2:
            hueco = 2
        self.pon(p, hasta, codigo, hueco)
        self.pos[(p, f)] = hasta

    def texto(self):
        t = []
        for p in range(1, 5):
            nombre, nivel, tipo, estado = self.jugadores[p - 1]
            pos = ",".join(str(self.pos[(p, f)]) for f in range(1, 5))
            t.append(f'{self.espera[p]},{self.meta[p]},{pos},"{nombre}",{nivel},{tipo},{estado}')
        t.append('"' + "".join("%2d" % v for s in range(1, 101) for v in self.casilla[s]) + '"')
        seises = self.registros[-1]["seises"] if self.registros else 0
        a = ",".join(str(self.ajustes[k]) for k in AJUSTES)
        t.append(f"-1,{len(self.registros)},{self.actual},#TRUE#,{seises},{a}")
        for r in self.registros:
            t.append('"' + "".join("%*d" % (w, int(r[k])) for k, w in zip(CAMPOS_REGISTRO, ANCHOS)) + '"')
        return "".join(linea + "\r\n" for linea in t).encode("cp1252")


def lee(fichero):
    lineas = open(fichero, "rb").read().decode("cp1252").split("\r\n")
    g = Partida()
    for p in range(1, 5):
        campos = lineas[p - 1].split(",")
        g.espera[p], g.meta[p] = int(campos[0]), int(campos[1])
        for f in range(1, 5):
            g.pos[(p, f)] = int(campos[1 + f])
        g.jugadores[p - 1] = [campos[6].strip('"'), int(campos[7]), int(campos[8]), int(campos[9])]
    tablero = lineas[4].strip('"')
    for s in range(1, 101):
        g.casilla[s] = [int(tablero[6 * (s - 1) + 2 * k:6 * (s - 1) + 2 * k + 2]) for k in range(3)]
    estado = lineas[5].split(",")
    g.actual = int(estado[2])
    g.ajustes = dict(zip(AJUSTES, (int(v) for v in estado[5:])))
    for linea in lineas[6:6 + int(estado[1])]:
        texto, r, i = linea.strip('"'), {}, 0
        for k, w in zip(CAMPOS_REGISTRO, ANCHOS):
            r[k] = int(texto[i:i + w])
            i += w
        g.registros.append(r)
    return g


def genera(jsonl, n, ajustes):
    sucesos = [json.loads(l) for l in open(jsonl)]
    registros = [s for s in sucesos if "n" in s]
    if n > len(registros):
        sys.exit(f"partidas.py: la partida tiene {len(registros)} jugadas")
    # The next thing after record n must be a roll: a game is only left there.
    i = sucesos.index(registros[n - 1])
    tras = next((s for s in sucesos[i + 1:] if "n" in s or "tirada" in s), None)
    if not tras or "tirada" not in tras:
        sys.exit(f"partidas.py: tras la jugada {n} no se espera una tirada")
    g = Partida()
    for k, v in ajustes.items():
        g.ajustes[k] = int(v)
    for k in range(n):
        r = {c: int(registros[k][c]) for c in CAMPOS_REGISTRO}
        g.mueve(r, True, registros[k + 1] if k + 1 < len(registros) else None)
        g.registros.append(r)
    g.actual = tras["tirada"]["jugador"]
    return g


def retrocede(g, k, m=None):
    deshechos = []
    while len(g.registros) > k:
        r = g.registros.pop()
        g.mueve(r, False)
        g.actual = r["jugador"]
        deshechos.insert(0, r)
    # Replayed, a move takes the first free slot of its square again, so
    # the slots need not come back in the order they were left.
    for i in range((m or k) - k):
        g.mueve(deshechos[i], True, deshechos[i + 1] if i + 1 < len(deshechos) else None)
        g.registros.append(deshechos[i])
        g.actual = deshechos[i + 1]["jugador"] if i + 1 < len(deshechos) else g.actual
    return g


def continua(g, registro):
    logrados = []
    for linea in open(registro, encoding="utf-8"):
        suceso = json.loads(linea)
        if "jugada" in suceso:
            texto, r, i = suceso["jugada"]["registro"], {}, 0
            for k, w in zip(CAMPOS_REGISTRO, ANCHOS):
                r[k] = int(texto[i:i + w])
                i += w
            logrados.append((suceso["jugada"]["n"], r))
    nuevos = [r for n, r in logrados if n > len(g.registros)]
    for i, r in enumerate(nuevos):
        g.mueve(r, True, nuevos[i + 1] if i + 1 < len(nuevos) else None)
        g.registros.append(r)
    return g


def fichas(g, j):
    caja = 0
    for f in range(1, 5):
        s = g.pos[(j, f)]
        if s == 0:
            caja += 1
            print(f"0 {caja}")
        elif s != META[j]:
            print(f"{s} 0")


def main():
    orden, args = sys.argv[1], sys.argv[2:]
    if orden == "genera":
        g = genera(args[0], int(args[1]), dict(a.split("=", 1) for a in args[2:]))
    elif orden == "retrocede":
        g = retrocede(lee(args[0]), int(args[1]), int(args[2]) if len(args) > 2 else None)
    elif orden == "anfitrion":
        g = continua(lee(args[0]), args[1])
    elif orden == "fichas":
        fichas(lee(args[0]), int(args[1]))
        return
    elif orden == "registros":
        for linea in lee(args[0]).texto().decode("cp1252").split("\r\n")[6:]:
            if linea:
                print(linea.strip('"'))
        return
    else:
        sys.exit("partidas.py: genera | retrocede | registros | anfitrion | fichas")
    sys.stdout.buffer.write(g.texto())


if __name__ == "__main__":
    main()
