// What the game core asks of the world outside it: sounds, drawing, the move
// list, the history file. The real program implements it with its windows;
// the default does nothing, which is what a headless run (tests, tools)
// needs. What the core waits for (a roll, a move, a message's answer, a
// pause) it does not ask here: it gives control back to the program's loop
// (core/Tarea.h). A headless run answers those waits at once, through the
// four hooks under "Answers of a headless run".
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Estado.h"
#include "core/Sonidos.h"
#include "core/Tarea.h"

namespace parchis {

struct ParGbl;

// Carriage return and line feed, where message texts break a line.
inline const std::string FinLinea = "\r\n";

// The faces one roll of the die shows, each unlike the one before.
inline constexpr std::size_t CarasPorTirada = 10;

class Interfaz {
public:
    virtual ~Interfaz() = default;

    // Answers of a headless run (core/Juego.h, Corre).
    // The message dialog. buttons 1 acknowledges; 2 asks Sí / No and the
    // result is true for Sí. One-button dialogs return false.
    virtual bool Mensaje(const std::string& titulo, const std::string& texto, int lineas, int botones) {
        (void)titulo; (void)texto; (void)lineas;
        return botones == 2;
    }
    // A pause of hundredths of a second before scaling by the game speed.
    virtual void Pausa(int centesimas) { (void)centesimas; }
    // The pending events, at the top of every pass.
    virtual void AtiendeEventos() {}
    // What a headless player does when the turn loop waits for an order (a
    // roll, a person's move, a look between two steps of the recorder's
    // automatic mode): by default it rolls, plays the move choice's best
    // move, as the key does, and lets an automatic mode run. It may look at
    // the state there.
    virtual std::optional<Orden> Ordena(ParGbl& e, const Espera& w) {
        (void)e;
        switch (w.Que) {
            case Espera::Tipo::Tirada: return Orden::Tirada();
            case Espera::Tipo::Jugada: return Orden::Jugada();
            default: return std::nullopt;
        }
    }

    // clip: one of the program's clip numbers, those of Sonidos among them.
    virtual void TocaSonido(int clip) { (void)clip; }

    // The screen pointer back to the default arrow.
    virtual void PunteroNormal() {}

    // Whether the game is shown: the ten faces of a roll with their sounds
    // and pauses, the slides and the pass picture's blinks. A run that shows
    // nothing skips them and never waits for them.
    virtual bool Muestra() const { return true; }

    // Die drawing in a player's corner box.
    virtual void DibujaDado(int jugador, int cara) { (void)jugador; (void)cara; }
    virtual void BorraDados() {}
    // Clears the board's drawings so that the empty board shows.
    virtual void LimpiaTablero() {}

    // The move list: a heading line, then one line per record.
    virtual void LimpiaLista(const std::string& cabecera) { (void)cabecera; }
    virtual void AnotaLinea(int n, const std::string& linea) { (void)n; (void)linea; }
    // False when nobody reads the list, so that its lines are not even made.
    virtual bool ConLista() const { return true; }

    // The recorder's view: a button lit or back to normal, the selected line
    // of the move list (-1: none, a line not listed: none) and the list cut
    // back to its first n record lines.
    virtual void MuestraBotonGrabadora(BotonGrabadora b, bool iluminado) { (void)b; (void)iluminado; }
    virtual void SeleccionaLinea(int n) { (void)n; }
    virtual void RecortaLista(int n) { (void)n; }
    // The recorder takes button b, before it does anything of it: pressed
    // at the roll wait (`pulsado` always), or looked for between two steps
    // of its automatic mode, pressed again (`pulsado`: the mode stops) or
    // not. What a copy of the game elsewhere needs to do the same.
    virtual void OrdenGrabadora(const ParGbl& e, BotonGrabadora b, bool pulsado) { (void)e; (void)b; (void)pulsado; }
    // The screen pointer to the hourglass.
    virtual void PunteroEspera() {}
    // A Maestro's search has lasted long enough to be shown (true: the
    // program's hourglass, the status line's words), or is over (false).
    virtual void MaestroPensando(bool piensa) { (void)piensa; }

    // Points at the piece of the chosen move (the tutor's pointing hand).
    virtual Tarea<> SenalaJugada(const ParGbl& e) {
        (void)e;
        return Nada();
    }

    // The tutor's button asked for the pointing hand, and it is done.
    virtual void FinTutor() {}

    // The 32 x 32 images shown over a player's corner box: the pass image
    // and the trophy. Shows or hides it and refreshes the window.
    enum class Imagen { Paso, Ganoyo };
    virtual void MuestraImagen(Imagen imagen, int jugador, bool visible) {
        (void)imagen; (void)jugador; (void)visible;
    }

    // After the piece left its square: repaint the pieces, erase it from its
    // box or goal slot and take the background snapshot for the slide.
    virtual void SaleFicha(const ParGbl& e, int jugador, int desde) { (void)e; (void)jugador; (void)desde; }
    // The slide from `desde` to `hasta`.
    virtual Tarea<> AnimaFicha(const ParGbl& e, int jugador, int desde, int hasta) {
        (void)e; (void)jugador; (void)desde; (void)hasta;
        return Nada();
    }
    // After the piece was placed: repaint the pieces.
    virtual void LlegaFicha(const ParGbl& e) { (void)e; }

    // Called after every executed move record (tools check invariants here).
    virtual void JugadaEjecutada(const ParGbl& e) { (void)e; }
    // Every roll of the die (the draw's and the turn loop's), once its face is known.
    virtual void Tirada(int jugador, int cara) { (void)jugador; (void)cara; }
    // The faces of that roll's animation, in order, the last one the roll;
    // given just before Tirada, whether or not the game is shown.
    virtual void CarasTirada(int jugador, const std::array<int, CarasPorTirada>& caras) { (void)jugador; (void)caras; }

    // A record for the history file; the core asks first whether to add it.
    // Losers in increasing player number; points in hundredths, 0..999.
    virtual void GrabaHistorico(const std::string& ganador, const std::vector<std::string>& perdedores, int puntos) {
        (void)ganador; (void)perdedores; (void)puntos;
    }
    // A game with a winner has ended, its history question answered: the
    // idle state (the recorder panel and the move list hidden).
    virtual void TerminaPartida() {}
    // Then, once that is shown: the finished game leaves the stored settings.
    virtual void PartidaTerminada() {}
    // A game is about to be played: show the recorder panel and the move
    // list, the pointer to the hourglass.
    virtual void EmpiezaJuego() {}
};

}  // namespace parchis
