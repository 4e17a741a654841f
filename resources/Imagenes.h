// Every picture the program shows, drawn by code once at start-up at the
// sizes and cells its windows copy from. Shared, read-only surfaces.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Escala.h"
#include "platform/Superficie.h"

namespace parchis {

using Imagen = std::shared_ptr<const Superficie>;

struct ImagenesPrograma {
    Imagen BmpBoton;     // Pic_BmpBoton, 393 × 50: eight 48 × 48 button faces
    Imagen BmpVario;     // Pic_BmpVario, 228 × 75: recorder, pip, switches, slider
    Imagen Icono;        // Pic_Icono, 36 × 36: the emblem (also the splash's icon)
    Imagen Ganoyo;       // Ima_Ganoyo, 32 × 32: the victory sign
    Imagen Paso;         // Ima_Paso, 32 × 32: a sad face over PASO
    Imagen Senalar;      // Ima_Señalar, 32 × 32: the tutor's pointing hand
    Imagen Logo;         // splash Pic_Logo, 97 × 44
    Imagen BmpCareta;    // splash Pic_Bmp, 236 × 76: banner and two lines of text
    Imagen Carpeta;      // history folder picture, 51 × 42
    Imagen Normas;       // rules button picture, 50 × 50
    Imagen TableDir;     // Pic_TableDir, 115 × 115: turn order "Directo"
    Imagen TableInv;     // Pic_TableInv, 115 × 115: turn order "Inverso"
};

// Built on first use; thread-safe.
const ImagenesPrograma& Imagenes();

// The pictures by name (for the tools), in a fixed order.
std::vector<std::pair<std::string, Imagen>> ListaImagenes();

// The cells of the strips.
constexpr int LadoCara = 48;
constexpr int CeldaBoton(int i) { return 1 + 49 * (i - 1); }  // x of face i (1..8), y = 1
constexpr Rectangulo CeldaGrabadora{0, 0, 50, 75};
constexpr int DesplazamientoEncendido = 51;
constexpr Rectangulo PuntoDado{175, 44, 8, 8};
constexpr Rectangulo Interruptor{115, 44, 29, 20};
constexpr Rectangulo InterruptorPulsado{145, 44, 29, 20};
constexpr Rectangulo PistaDeslizador{102, 0, 126, 43};
constexpr Rectangulo Mando{102, 44, 12, 18};
// The recorder's buttons inside the panel (drawn sizes).
constexpr Rectangulo BotonesGrabadora[6] = {
    {6, 6, 42, 13}, {4, 25, 21, 13}, {25, 25, 21, 13}, {4, 41, 21, 13}, {25, 41, 21, 13}, {14, 57, 21, 13}};
// The splash pictures stand on black, the colour of the splash viewport.
constexpr Color FondoCareta = 0x000000;
// The splash strip's three parts.
constexpr Rectangulo Titulo{0, 0, 236, 45};
constexpr Rectangulo LineaTexto1{0, 45, 231, 16};
constexpr Rectangulo LineaTexto2{0, 61, 233, 15};

// A part of a strip drawn for a scale: the cell `celda` of Pic_BmpBoton or
// Pic_BmpVario, drawn at the next whole multiple of E and reduced to the
// cell's size times E (each side rounded once). At E = 1 the cell itself.
// The large strips are drawn once per multiple; thread-safe.
Superficie CeldaBmpBoton(const Rectangulo& celda, const Escala& e);
Superficie CeldaBmpVario(const Rectangulo& celda, const Escala& e);
inline Rectangulo CaraBoton(int i) { return {CeldaBoton(i), 1, LadoCara, LadoCara}; }

// Each picture on its own (Imagenes() holds one of each).
Superficie DibujaBmpBoton();
Superficie DibujaBmpVario();
// The two strips drawn k times larger (LienzoEscalado.h).
class LienzoEscalado;
LienzoEscalado DibujaBmpBotonEn(int k);
LienzoEscalado DibujaBmpVarioEn(int k);
Superficie DibujaIcono();
Superficie DibujaGanoyo();
Superficie DibujaPaso();
Superficie DibujaSenalar();
// The emblem and the three images drawn for a scale: 36 E and 32 E square,
// drawn at the next whole multiple and reduced. At E = 1 the 1 x pictures.
Superficie DibujaIcono(const Escala& e);
Superficie DibujaGanoyo(const Escala& e);
Superficie DibujaPaso(const Escala& e);
Superficie DibujaSenalar(const Escala& e);
Superficie DibujaLogo();
Superficie DibujaBmpCareta();
Superficie DibujaCarpeta();
Superficie DibujaNormas();
Superficie DibujaTablaSentido(bool directo);
// The settings and history windows' pictures drawn for a scale: at the next
// whole multiple of E, reduced to their size times E (made once per scale).
Superficie TablaSentidoEscalada(bool directo, const Escala& e);
Superficie NormasEscalada(const Escala& e);
// The splash's logo and strip for a scale.
Superficie LogoEscalado(const Escala& e);
Superficie BmpCaretaEscalada(const Escala& e);
// The history folder picture drawn k times larger (the page is built from its parts).
LienzoEscalado DibujaCarpetaEn(int k);

}  // namespace parchis
