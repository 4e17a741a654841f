// The main window's board: its geometry, the surface that plays the
// window's client area, and the two hidden pictures of the board's square
// (the empty board and the snapshot used while a piece slides). All
// painting of the board, pieces, name plates and die goes through here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "board/Dibujos.h"
#include "board/Geometria.h"
#include "core/Estado.h"
#include "platform/Escala.h"
#include "platform/Superficie.h"
#include "platform/Texto.h"

namespace parchis {

class Mesa {
public:
    // Lays the board out for the screen (its width and height in pixels) and
    // makes the surfaces: the window's client area is the screen; the stored
    // pictures, made when first needed, are the board's square 9 pixels
    // wider and 2 taller. Throws ErrorFuente when the fonts are missing.
    Mesa(double anchoPantalla, double altoPantalla, DibujosTablero dibujos = DibujosPorDefecto());

    Geometria G;
    // The scale of what the board shows at a fixed size (die, name plates'
    // text, emblem): the screen's, 1 up to 1024 pixels wide.
    Escala E;
    // Player colours as blue-green-red numbers, 1..4.
    std::array<std::uint32_t, 5> ColorJugador{};

    Superficie& Ventana() { return ventana_; }
    const Superficie& Ventana() const { return ventana_; }
    const Superficie& TableroVacio() const { return Vacio(); }
    const Superficie& TableroLleno() const { return Lleno(); }

    // Called after each die is drawn, so that the window shows it at once.
    std::function<void()> Refresca;

    // The empty board, then kept: painted, copied into Pic_TableroVacio and
    // made the window's background, then the name plates (the window's
    // opening as a whole).
    void Abre(const Ajustes& ajustes);

    // Paints the empty board onto the window.
    void DibujaTablero();
    // Copies the window into Pic_TableroVacio and makes it the background,
    // so that Limpia shows the empty board.
    void GuardaTableroVacio();
    // The whole window back to its background.
    void Limpia() { ventana_.Borra(); }

    // One piece of player 1..4 centred at (x, y); other players draw nothing.
    void DibujaFicha(int x, int y, int jugador);
    // The pieces standing on square 1..100 by `Casilla`; nothing for the
    // waiting box and the goal squares, whose pieces are drawn at their slots.
    void DibujaCasilla(const EstadoTablero& e, int casilla);
    // The same with the square's slots given.
    void DibujaCasilla(int casilla, const std::array<int, 4>& slots);
    // The four name plates; an inactive player's plate area shows the empty board.
    void DibujaNombres(const Ajustes& ajustes);
    // Every piece of the position as a continued game puts it back: the
    // waiting boxes of active players, then the squares 1..100, then the
    // goal slots of every player.
    void DibujaPosicion(const ParGbl& e);

    // Player 1..4's die showing 0..6 pips (7 and more: the four corners).
    void DibujaDado(int jugador, int puntos);
    // Every corner box's die place back from the empty board.
    void BorraDados();

    // Snapshot of the window in Pic_TableroLleno, and a rectangle of it back
    // onto the window: the background under a sliding piece.
    void GuardaTableroLleno();
    void RestauraDeLleno(int x, int y, int ancho, int alto);
    // A rectangle of the empty board back onto the window.
    void RestauraDeVacio(int x, int y, int ancho, int alto);

    // Bytes of pixels held by the window and the stored pictures made so far.
    std::size_t MemoriaSuperficies() const;

private:
    // The die face with n pips drawn for E (not 1), made once per face.
    const Superficie& CaraEscalada(int n);
    // The two stored pictures, made at their first use: each is as large as
    // the board, and nothing needs them before the board is painted.
    Superficie& Vacio() const;
    Superficie& Lleno() const;
    void Restaura(const Superficie& guardada, int x, int y, int ancho, int alto);

    DibujosTablero dibujos_;
    std::array<std::shared_ptr<const Superficie>, 8> caras_;
    Superficie ventana_;
    bool fondoPuesto_ = false;  // the window's ground colour, laid once by the first board
    mutable std::shared_ptr<Superficie> vacio_;
    mutable Superficie lleno_;
    Fuente fuenteNumeros_;
    Fuente fuenteNombres_;
};

}  // namespace parchis
