// The splash window `careta`: the whole screen black, a small framed
// viewport in its centre through which the title panel scrolls upward
// twice, one pixel per frame at the window's Tic. A key or a click ends it
// early; it closes itself.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "platform/Escala.h"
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

constexpr int LadoIconoCareta = 36;  // the emblem over the title

// The splash's layout scaled: the frame Pic_Todos and the viewport inside it.
struct MedidasCareta {
    Rectangulo Marco, Visor;
    static MedidasCareta Escalada(const Escala& e) {
        const Rectangulo& v = VisorCareta;
        return {{0, 0, e(AnchoMarcoCareta), e(AltoMarcoCareta)}, {e(v.X), e(v.Y), e(v.Ancho), e(v.Alto)}};
    }
};

// The frame Pic_Todos round the viewport (the viewport's place left black),
// drawn for the scale `e`.
Superficie DibujaMarcoCareta(const Escala& e = {});

class Careta : public Ventana {
public:
    // At the scale of that screen; the panel scrolls one 1 x pixel a frame.
    Careta(int anchoPantalla, int altoPantalla);

    const Escala E;
    const MedidasCareta Medidas;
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
    Superficie logo_, icono_, bmp_;      // the pictures at the scale (above 1 x), made by the first frame
};

// Shows the splash over the whole screen and returns at once; `alCerrar`
// runs once its two passes are over, a key or a click ended it, or the end
// of the program was asked for.
void AbreCareta(Contexto& ctx, std::function<void()> alCerrar = {});

}  // namespace parchis
