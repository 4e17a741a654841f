// The settings window Personal: the four players (taking part, name, level,
// computer or person), the general options (pause between moves, tutor,
// direction of play, sound, button tooltips), the speed of play, and the
// button that opens the rules panel. Every change goes at once into the
// settings; there is no cancel. The selectors and sliders are drawn on the
// window itself and declared as its parts (Ventana::Zonas); the controls of
// its own are the four name fields, the two picture buttons and the rules
// panel.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/CampoTexto.h"
#include "ui/Contexto.h"
#include "ui/Deslizador.h"
#include "ui/PanelNormas.h"
#include "ui/Selectores.h"
#include "ui/Ventana.h"

namespace parchis {

class VentanaMesa;

// What the window asks of the rest of the program.
struct EnlacesPersonal {
    std::function<void()> DibujaNombres;           // the name plates on the board, when it closes
    std::function<void()> PonInformacionBotones;   // the main window's tooltips, when that setting changes
    std::function<void(int tema)> AbreAyuda;       // F1
    // The message dialog; empty: Mensaje, shown over the window.
    std::function<void(const std::string& titulo, const std::string& texto, int lineas, int botones)> Mensaje;
};

// The window's layout at 1 x: its size, the places of its controls and of
// its drawn parts (the selectors' and sliders' anchors are below). Every
// drawn part is drawn and hit-tested in these pixels scaled.
struct MedidasPersonal {
    int Ancho = 635, Alto = 470;
    int LadoSalir = 56, MargenSalir = 15;
    int NormasX = 490, NormasY = 360, LadoNormas = 54;
    int AnchoNombre = 83, AltoNombre = 19, NombreX = 52, NombreY = 44;  // from a player's panel
    int TablaX = 152, TablaY = 177;

    // The controls' rectangles in the screen's pixels at the scale `e`.
    struct Rectangulos {
        Rectangulo Ventana, Salir, Normas, Nombre;
    };
    static Rectangulos Escalada(const Escala& e) {
        constexpr MedidasPersonal m{};
        const int salirX = m.Ancho - m.LadoSalir - m.MargenSalir, salirY = m.Alto - m.LadoSalir - m.MargenSalir;
        return {{0, 0, e(m.Ancho), e(m.Alto)},
                {e(salirX), e(salirY), e(m.LadoSalir), e(m.LadoSalir)},
                {e(m.NormasX), e(m.NormasY), e(m.LadoNormas), e(m.LadoNormas)},
                {0, 0, e(m.AnchoNombre), e(m.AltoNombre)}};
    }
};

class Personal : public Ventana {
public:
    static constexpr int Ancho = MedidasPersonal{}.Ancho, Alto = MedidasPersonal{}.Alto;
    static constexpr int TemaAyuda = 1300;

    // Centred on the screen (or in the strip beside the board) at the
    // screen's scale, and drawn from the settings.
    Personal(Contexto& ctx, EnlacesPersonal enlaces = {});

    const Escala E;
    const MedidasPersonal::Rectangulos Medidas;
    TablaOpciones Opciones;
    std::array<int, 5> PanelX{}, PanelY{};
    std::array<bool, 5> ArrastraNivel{};
    bool ArrastraVelocidad = false;
    int UltimoX = 0;

private:
    PasoDiferido paso_;  // before the rules panel, which uses it
    // The settings as the window shows them; the game takes them at each
    // change (Aplica), so sounds, tooltips and the game speed follow at once.
    Ajustes copia_;

public:
    std::array<CampoTexto, 5> TxtNombre;
    Control BotNormas, PicSalir;
    PanelNormas Normas;

    // The program-wide selectors' anchors.
    using General = AnclaSelector;
    static constexpr General PausaSel{450, 65, 1, SinTraducir("Pausa entre jugadas")};
    static constexpr General Tutor{450, 15, 2, SinTraducir("Tutor de juego")};
    static constexpr General Sentido{450, 115, 3, SinTraducir("Sentido del juego")};
    static constexpr General SonidoSel{450, 165, 4, SinTraducir("Sonido")};
    static constexpr General Informacion{450, 215, 8, SinTraducir("Información botones")};

    // The anchors of player k's parts.
    int EstadoX(int k) const { return PanelX[k] - 6; }
    int EstadoY(int k) const { return PanelY[k] + 2; }
    int TipoX(int k) const { return PanelX[k] - 6; }
    int TipoY(int k) const { return PanelY[k] + 136; }
    Deslizador Nivel(int k) const;
    static Deslizador Velocidad();

    void DibujaPanel();

    // However the window closes: a player left without a name gets the
    // name of its colour, and typing goes back to plain keys.
    void AlCerrarse();

    // A timed step is under way (a switch shown pressed for a moment).
    bool Ocupada() const { return paso_.Pendiente(); }

    void Atiende(const Evento& e) override;
    std::optional<Instante> Tic(Instante ahora) override;

private:
    // The layout is worked out once, by the public constructor.
    Personal(Contexto& ctx, EnlacesPersonal enlaces, const MedidasPersonal::Rectangulos& medidas);
    void DeclaraZonas();  // the drawn selectors and knobs, as they stand now
    void Mueve(double px, double py);  // in the layout's pixels
    void Suelta();
    void Sale();          // Pic_Salir's click
    void AbreNormas();    // Bot_Normas's click
    void NombreCambiado(int k);
    void Refusa(const Negativa& n);
    void Aplica();
    void AtiendeEvento(const Evento& e);
    void Aviso(const std::string& titulo, const std::string& texto, int lineas, int botones);
    void DibujaBotonNormas(Superficie& s, bool pulsado);
    void Enfoca(int k);  // 0: no name field has the focus
    void ArrastraPaso(bool& arrastra, int& valor, const Deslizador& d, double px, double py);

    Contexto& ctx_;
    EnlacesPersonal enlaces_;
    int foco_ = 0;
    bool normalizando_ = false;
};

// Button 3 and Cancelar: shows the settings window over the main window,
// which gets its name plates and tooltips back from it, and returns at
// once; `alCerrar` runs once it closed.
void AbrePersonal(Contexto& ctx, VentanaMesa& mesa, std::function<void()> alCerrar);

}  // namespace parchis
