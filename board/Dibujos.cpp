// The board's two pictures come from the program's own artwork.
#include "board/Dibujos.h"

#include "resources/Imagenes.h"

namespace parchis {

static_assert(PuntoDado.X == PipX && PuntoDado.Y == PipY && PuntoDado.Ancho == LadoPip && PuntoDado.Alto == LadoPip);

DibujosTablero DibujosPorDefecto() {
    const ImagenesPrograma& imagenes = Imagenes();
    return {imagenes.Icono, imagenes.BmpVario};
}

}  // namespace parchis
