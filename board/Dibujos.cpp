// Stand-ins for the emblem and the die pip until the program's own pictures
// are wired in here; everything else asks DibujosPorDefecto.
#include "board/Dibujos.h"

#include "board/Colores.h"

namespace parchis {

namespace {

std::shared_ptr<const Superficie> IconoProvisional() {
    auto s = std::make_shared<Superficie>(LadoIcono, LadoIcono, ColorBlanco);
    // Four discs round a white die showing five.
    s->Circulo(9.5, 9.5, 8, ColorNegro, 0xFF0000);
    s->Circulo(25.5, 9.5, 8, ColorNegro, 0x0000FF);
    s->Circulo(9.5, 25.5, 8, ColorNegro, 0x008000);
    s->Circulo(25.5, 25.5, 8, ColorNegro, 0xFFFF00);
    s->Caja(11, 11, 24, 24, ColorNegro, ColorBlanco);
    for (auto [x, y] : {std::pair{14, 14}, {20, 14}, {17, 17}, {14, 20}, {20, 20}}) s->RellenaRect(x, y, 2, 2, ColorNegro);
    return s;
}

std::shared_ptr<const Superficie> BmpVarioProvisional() {
    auto s = std::make_shared<Superficie>(228, 75, 0xC0C0C0);
    s->Circulo(PipX + 3.5, PipY + 3.5, 3, 0x202020, 0x202020);
    return s;
}

}  // namespace

DibujosTablero DibujosPorDefecto() {
    static const DibujosTablero dibujos{IconoProvisional(), BmpVarioProvisional()};
    return dibujos;
}

}  // namespace parchis
