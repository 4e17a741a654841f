// The recorder panel Pic_Grabadora: six picture buttons that step back and
// forth through the records of the game in progress and can cut it back to
// an earlier position. It works while the turn loop waits for a roll.
#pragma once

#include "core/Juego.h"
#include "platform/Evento.h"
#include "ui/Ventana.h"

namespace parchis {

class VentanaMesa;

class Grabadora {
public:
    enum Boton { Ninguno = -1, EncenderApagar = 0, Retroceder, Avanzar, RetrocesoAutomatico, AvanceAutomatico, Restaurar };

    Grabadora(VentanaMesa& mesa, Control& panel);

    // The game the recorder plays records of; null outside a game.
    Juego* Partida = nullptr;

    // Panel events, in the panel's own coordinates.
    void Pulsa(double x, double y);
    void Mueve(double x, double y);

    // Whether button b may act now (and so shows the pointing hand).
    bool Activo(Boton b) const;
    // The button under (x, y): by its click area, or its pointer area.
    static Boton BotonEn(double x, double y, bool areaPuntero);

    void Enciende();
    void Apaga();
    void Retrocede();
    void Avanza();
    // Forward to the present and off: before the recorder is switched off,
    // and before the settings are written at the end of the program.
    void VuelveAlPresente();
    void Restaura();

    // The panel's idle look, every button normal.
    void DibujaApagado();

private:
    void DibujaBoton(Boton b, bool iluminado);
    void Automatico(Boton b, bool& modo, bool atras);
    // One move back or forward with the button shown pressed.
    void UnPaso(Boton b, void (Grabadora::*paso)());

    VentanaMesa& mesa_;
    Control& panel_;
    int activoMostrado_ = -1;  // undefined: the next move sets the pointer
};

}  // namespace parchis
