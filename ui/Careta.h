// The splash window `careta`: the whole screen black, a small framed
// viewport in its centre through which the title panel scrolls upward
// twice, one pixel per frame at the window's Tic. A key or a click ends it
// early; it closes itself.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/Superficie.h"
#include "ui/Contexto.h"
#include "ui/Ventana.h"

namespace parchis {

constexpr int AnchoMarcoCareta = 323, AltoMarcoCareta = 209;
constexpr Rectangulo VisorCareta{15, 29, 287, 150};  // Pic_Careta inside Pic_Todos
constexpr int InicioCareta = 150, FinCareta = -200;  // b runs from one to the other
constexpr int PasadasCareta = 2;
constexpr int CuadrosPorPasada = InicioCareta - FinCareta + 1;  // 351
constexpr std::chrono::milliseconds PeriodoCareta{3};

// The frame Pic_Todos round the viewport (the viewport's place left black).
Superficie DibujaMarcoCareta();

class Careta : public Ventana {
public:
    Careta(int anchoPantalla, int altoPantalla);

    Control Pic_Todos, Pic_Careta;
    bool Terminado = false;
    int Pasada = 1;                      // a
    int Desplazamiento = InicioCareta;   // b: the panel's top in the viewport

    // The pictures copied into the viewport at the current offset.
    void DibujaCuadro();
    // One pixel up; after the panel left the top, the next pass or the end.
    void Avanza();

    void Activa() override;
    void Atiende(const Evento& e) override;
    // The next frame once its period is over.
    std::optional<Instante> Tic(Instante ahora) override;

private:
    std::optional<Instante> siguiente_;  // when the next frame is due; none: the first is
};

// Shows the splash over the whole screen and returns at once; `alCerrar`
// runs once its two passes are over, a key or a click ended it, or the end
// of the program was asked for.
void AbreCareta(Contexto& ctx, std::function<void()> alCerrar = {});

}  // namespace parchis
