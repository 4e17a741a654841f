// The status line's place on the main window: a picture area in the free
// space of the strip (or below the board on a tall screen) where the two
// lines of LineaEstado are written, each wrapped to the area's width. A
// strip screen has room for it only past 1024 x 768; a screen with its
// controls below the board, wherever the band leaves it the width.
#pragma once

#include <optional>
#include <string>

#include "core/LineaEstado.h"
#include "platform/Escala.h"
#include "platform/Texto.h"
#include "ui/Ventana.h"

namespace parchis {

class CuadroEstado {
public:
    explicit CuadroEstado(const Escala& e);

    Control& Caja() { return caja_; }
    const Control& Caja() const { return caja_; }

    // The box stands at the top of `zona`, the place the layout leaves it
    // (DisponeControles), as wide and at most ten rows high; an empty zona,
    // or one lower than AltoCaja, shows nothing.
    void Coloca(const Rectangulo& zona);
    // The height of the two lines, wrapped, at a scale.
    static int AltoCaja(const Escala& e);

    // The lines written anew when they changed.
    void Muestra(const LineasEstado& texto);
    const LineasEstado& Mostrado() const { return mostrado_; }

    // The rows `texto` takes wrapped to `ancho` pixels in `fuente`.
    static std::vector<std::string> Parte(const std::string& texto, const Fuente& fuente, int ancho);

private:
    void Dibuja();
    Fuente fuente_;
    Control caja_;
    LineasEstado mostrado_;
};

}  // namespace parchis
