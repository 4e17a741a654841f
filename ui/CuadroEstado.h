// The status line's place on the main window: a picture area in the free
// space of the strip (or below the board on a tall screen) where the two
// lines of LineaEstado are written, each wrapped to the area's width. Only
// past 1024 x 768 does the screen have room for it; below, it never shows.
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

    // The free space left of the strip's column of controls, when it is wide
    // enough; else the screen below the board, when tall enough; else none.
    // columnaX: where the widest control of the column starts.
    void Coloca(int anchoPantalla, int altoPantalla, int ladoTablero, int columnaX, int topePanel);

    // The lines written anew when they changed.
    void Muestra(const LineasEstado& texto);
    const LineasEstado& Mostrado() const { return mostrado_; }

    // The rows `texto` takes wrapped to `ancho` pixels in `fuente`.
    static std::vector<std::string> Parte(const std::string& texto, const Fuente& fuente, int ancho);

private:
    void Dibuja();
    Escala e_;
    Fuente fuente_;
    Control caja_;
    LineasEstado mostrado_;
};

}  // namespace parchis
