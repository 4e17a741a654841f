/*
 * Draws the unscaled pictures together, on the first request, and hands them out as shared
 * read-only surfaces. Cells of the two strips are cropped from those at scale 1; at other scales
 * they are reduced from an enlarged strip, kept for the rest of the run.
 */
#include "resources/Imagenes.h"

#include <map>
#include <memory>
#include <mutex>

#include "resources/LienzoEscalado.h"

namespace parchis {

namespace {

Imagen Comparte(Superficie s) { return std::make_shared<const Superficie>(std::move(s)); }

ImagenesPrograma Construye() {
    ImagenesPrograma i;
    i.BmpBoton = Comparte(DibujaBmpBoton());
    i.BmpVario = Comparte(DibujaBmpVario());
    i.Icono = Comparte(DibujaIcono());
    i.Ganoyo = Comparte(DibujaGanoyo());
    i.Paso = Comparte(DibujaPaso());
    i.Senalar = Comparte(DibujaSenalar());
    i.Logo = Comparte(DibujaLogo());
    i.BmpCareta = Comparte(DibujaBmpCareta());
    i.Carpeta = Comparte(DibujaCarpeta());
    i.Normas = Comparte(DibujaNormas());
    i.TableDir = Comparte(DibujaTablaSentido(true));
    i.TableInv = Comparte(DibujaTablaSentido(false));
    return i;
}

// A strip drawn at a multiple, kept for the cells cut from it.
Superficie Celda(LienzoEscalado (*dibuja)(int), const Superficie& unidad, const Rectangulo& celda, const Escala& e) {
    if (e.Unidad()) return unidad.Recorte(celda.X, celda.Y, celda.Ancho, celda.Alto);
    static std::mutex cerrojo;
    static std::map<std::pair<LienzoEscalado (*)(int), int>, std::unique_ptr<LienzoEscalado>> hechos;
    const int k = MultiploDe(e.E);
    // Held through drawing and reducing, so two threads never draw the same strip twice; `dibuja`
    // must not call back into here, as the mutex is not recursive.
    const std::lock_guard<std::mutex> l(cerrojo);
    // A new key starts as a null pointer, and stays null if drawing throws, so the next call tries
    // again.
    auto& grande = hechos[{dibuja, k}];
    if (!grande) grande = std::make_unique<LienzoEscalado>(dibuja(k));
    // At E = 1.5 a 48 × 48 face is cut from the strip drawn at 2 and reduced to 72 × 72.
    return grande->Reduce(celda, e(celda.Ancho), e(celda.Alto));
}

}  // namespace

Superficie CeldaBmpBoton(const Rectangulo& celda, const Escala& e) {
    return Celda(DibujaBmpBotonEn, *Imagenes().BmpBoton, celda, e);
}

Superficie CeldaBmpVario(const Rectangulo& celda, const Escala& e) {
    return Celda(DibujaBmpVarioEn, *Imagenes().BmpVario, celda, e);
}

const ImagenesPrograma& Imagenes() {
    // Initialized once even with concurrent first callers; Construye must not call Imagenes()
    // itself.
    static const ImagenesPrograma imagenes = Construye();
    return imagenes;
}

std::vector<std::pair<std::string, Imagen>> ListaImagenes() {
    const ImagenesPrograma& i = Imagenes();
    // Copies the pointers, not the pixels.
    return {{"Pic_BmpBoton", i.BmpBoton}, {"Pic_BmpVario", i.BmpVario}, {"Pic_Icono", i.Icono},
            {"Ima_Ganoyo", i.Ganoyo},     {"Ima_Paso", i.Paso},         {"Ima_Senalar", i.Senalar},
            {"Pic_Logo", i.Logo},         {"Pic_Bmp", i.BmpCareta},     {"Pic_Carpeta", i.Carpeta},
            {"Bot_Normas", i.Normas},     {"Pic_TableDir", i.TableDir}, {"Pic_TableInv", i.TableInv}};
}

}  // namespace parchis
