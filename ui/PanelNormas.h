// The rules options panel Pic_Normas: lies over the whole settings window
// while it is shown, with four two-state selectors for the rule variants
// (the third only while a game starts counting at the first roll) and its
// own exit button Pic_SalirNormas over the window's. Each choice goes at
// once into the settings, also during a game: the rules read them from then on.
#pragma once

#include "ui/Contexto.h"
#include "ui/Selectores.h"
#include "ui/Ventana.h"

namespace parchis {

class PanelNormas {
public:
    // `paso` is the settings window's timed step, which its switches use;
    // they change `copia`, the window's settings, and then call `alCambiar`.
    PanelNormas(Contexto& ctx, Ajustes& copia, std::function<void()> alCambiar, const TablaOpciones& opciones,
                PasoDiferido& paso);

    // Places of the panel in the settings window.
    static constexpr int X = 2, Y = 2, Ancho = 631, Alto = 466;
    static constexpr int SalirX = 562, SalirY = 397, LadoSalir = 56;  // inside the panel

    // The selectors' anchors inside the panel.
    using Pregunta = AnclaSelector;
    static constexpr Pregunta Salida{175, 105, 9, SinTraducir("Cómo se sale si están las 4 fichas en cuadro de espera")};
    static constexpr Pregunta CincoObligatorio{175, 175, 11, SinTraducir("Si saca cinco y hay alguna ficha en cuadro de espera")};
    static constexpr Pregunta CincoConCuatro{175, 245, 10, SinTraducir("Si hay 4 fichas en cuadro de espera y saca un cinco")};
    static constexpr Pregunta SeisFuera{175, 335, 5, SinTraducir("Si se saca 6 cuando están las cuatro fichas fuera")};

    const Escala E;  // the screen's: the places above are the layout's
    Control PicNormas;
    // In the window's coordinates, over its Pic_Salir; the window declares it
    // with its own buttons, whose presses it handles alike.
    Control PicSalirNormas;

    bool Visible() const { return PicNormas.Visible; }
    // Bot_Normas's click: shows the panel and draws it from the settings.
    void Abre();
    // Pic_SalirNormas's click: hides it; the window underneath shows unchanged.
    void Cierra();

    // Whether the pointer at (px, py) of the panel, in the screen's pixels,
    // is on a switch it shows. A press there is the desktop's: the switches
    // are the panel's parts (Control::Zonas).
    bool SobreInterruptor(double px, double py) const;

private:
    void DibujaPregunta(const Pregunta& p, int valor);
    void DeclaraInterruptores();
    void Pulsa(const Pregunta& p, int& valor, std::function<void()> despues = {});
    bool TerceraVisible() const;

    Contexto& ctx_;
    Ajustes& copia_;
    std::function<void()> alCambiar_;
    const TablaOpciones& opciones_;
    PasoDiferido& paso_;
};

}  // namespace parchis
