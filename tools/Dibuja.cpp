// parchis-util dibuja: what the main window shows once it is open on a
// screen of the given size (the board with its name plates, the strip on
// the right), optionally with the pieces of a stored game and a die, as PNG.
#include <cstdio>
#include <string>

#include "board/Mesa.h"
#include "core/Aleatorio.h"
#include "core/Interfaz.h"
#include "core/Juego.h"
#include "files/Configuracion.h"
#include "platform/Png.h"
#include "tools/Argumentos.h"
#include "tools/Entrada.h"

namespace parchis::util {

namespace {

constexpr int LadoMaximo = 8192;  // three full-screen surfaces of this side are 800 MB

// "WxH" into two whole numbers in 1..LadoMaximo.
std::pair<int, int> LeePantalla(const std::string& t) {
    const auto x = t.find_first_of("xX");
    if (x == std::string::npos) throw ErrorArgumentos("--pantalla necesita ANCHOxALTO, p. ej. 800x600: " + t);
    const int ancho = static_cast<int>(LeeEntero(t.substr(0, x), "--pantalla", 1, LadoMaximo));
    const int alto = static_cast<int>(LeeEntero(t.substr(x + 1), "--pantalla", 1, LadoMaximo));
    return {ancho, alto};
}

// The settings file into the game state, as the program reads it at
// start-up, except that a missing file is an error here and is never created.
void LeeFichero(const std::string& nombre, ParGbl& e) {
    e = LeeConfiguracionAvisando("dibuja", LeeEntrada(nombre)).Estado;
    e.AplicaAjustes();
}

int Dibuja(const std::vector<std::string>& lista) {
    const Argumentos args(lista, {"--pantalla", "--salida", "--dado"});
    args.MaximoPosicionales(1);
    const auto pantalla = args.Texto("--pantalla");
    if (!pantalla) throw ErrorArgumentos("falta --pantalla ANCHOxALTO");
    const auto salida = args.Texto("--salida");
    if (!salida || salida->empty()) throw ErrorArgumentos("falta --salida FICHERO.png");
    const auto [ancho, alto] = LeePantalla(*pantalla);
    const auto dado = args.ListaEnteros("--dado", 2, 0, 6, {0, 0});
    if (args.Tiene("--dado") && dado[0] < 1) throw ErrorArgumentos("--dado: el jugador va de 1 a 4");
    if (dado[0] > 4) throw ErrorArgumentos("--dado: el jugador va de 1 a 4");

    ParGbl e;
    if (!args.Posicionales().empty()) LeeFichero(args.Posicionales()[0], e);

    Mesa mesa(ancho, alto);
    mesa.Abre(e.Config);
    if (e.Turno.PartidaEnCurso) mesa.DibujaPosicion(e);
    if (dado[0] != 0) mesa.DibujaDado(dado[0], dado[1]);
    EscribePng(mesa.Ventana(), *salida);
    return 0;
}

const RegistroSubcomando registro(
    "dibuja", Dibuja,
    {"[FICHERO] --pantalla ANCHOxALTO --salida F.png [--dado P,N]",
     "Pinta en PNG lo que muestra la ventana principal en una pantalla de ese tamaño.",
     "  FICHERO                un fichero de configuración: se pintan las fichas de su\n"
     "                         partida aplazada (sus avisos van a stderr)\n"
     "  --pantalla ANCHOxALTO  el tamaño de la pantalla, de 1 a 8192 por lado\n"
     "  --salida F.png         el dibujo\n"
     "  --dado P,N             el dado del jugador P (1 a 4) con la cara N (0 a 6)\n"});

}  // namespace

}  // namespace parchis::util
