// What the game core asks of the world outside it: messages, sounds,
// pauses, drawing, the move list and the event pump. The real program
// implements it with its windows; the default does nothing, which is what
// a headless run (tests, tools) needs.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Sonidos.h"

namespace parchis {

struct ParGbl;

// Carriage return and line feed, where message texts break a line.
inline const std::string FinLinea = "\r\n";

class Interfaz {
public:
    virtual ~Interfaz() = default;

    // The message dialog. buttons 1 acknowledges; 2 asks Sí / No and the
    // result is true for Sí. One-button dialogs return false.
    virtual bool Mensaje(const std::string& titulo, const std::string& texto, int lineas, int botones) {
        (void)titulo; (void)texto; (void)lineas;
        return botones == 2;
    }

    // clip: one of the program's clip numbers, those of Sonidos among them.
    virtual void TocaSonido(int clip) { (void)clip; }
    // Hundredths of a second before scaling by the game speed.
    virtual void Pausa(int centesimas) { (void)centesimas; }

    // Lets the interface handle pending events without waiting.
    virtual void AtiendeEventos() {}
    // Waits briefly for events and handles them; called in a loop while the
    // turn loop waits for a roll or a person's move. A headless run must
    // clear the wait flag here, or the loop never ends.
    virtual void EsperaEventos(ParGbl& e) { (void)e; }

    // The screen pointer back to the default arrow.
    virtual void PunteroNormal() {}
    // The board pointer's shape after the state changed (start of a roll wait).
    virtual void ActualizaPuntero() {}

    // The ten frames of a roll of `jugador`'s die, already drawn: by default
    // each face is shown with its sound and pause. A run that shows nothing
    // overrides it to skip the frames.
    virtual void AnimaDado(int jugador, const std::array<int, 10>& caras);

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

    // Points at the piece of the chosen move (the tutor's pointing hand).
    virtual void SenalaJugada(const ParGbl& e) { (void)e; }

    // The 32 x 32 images shown over a player's corner box: the pass image
    // and the trophy. Shows or hides it and refreshes the window.
    enum class Imagen { Paso, Ganoyo };
    virtual void MuestraImagen(Imagen imagen, int jugador, bool visible) {
        (void)imagen; (void)jugador; (void)visible;
    }

    // After the piece left its square: repaint the pieces, erase it from its
    // box or goal slot and take the background snapshot for the slide.
    virtual void SaleFicha(const ParGbl& e, int jugador, int desde) { (void)e; (void)jugador; (void)desde; }
    // The slide from `desde` to `hasta`; may end early when PartidaEnCurso
    // is cleared by an event handled inside a sound.
    virtual void AnimaFicha(ParGbl& e, int jugador, int desde, int hasta) {
        (void)e; (void)jugador; (void)desde; (void)hasta;
    }
    // After the piece was placed: repaint the pieces.
    virtual void LlegaFicha(const ParGbl& e) { (void)e; }

    // Called after every executed move record (tools check invariants here).
    virtual void JugadaEjecutada(const ParGbl& e) { (void)e; }
    // Every roll of the die (the draw's and the turn loop's), once its face is known.
    virtual void Tirada(const ParGbl& e) { (void)e; }

    // A record for the history file; the core asks first whether to add it.
    // Losers in increasing player number; points in hundredths, 0..999.
    virtual void GrabaHistorico(const std::string& ganador, const std::vector<std::string>& perdedores, int puntos) {
        (void)ganador; (void)perdedores; (void)puntos;
    }
    // End-of-game idle state: hide the recorder panel and the move list.
    virtual void TerminaPartida() {}
    // A game is about to be played: show the recorder panel and the move
    // list, the pointer to the hourglass.
    virtual void EmpiezaJuego() {}
};

}  // namespace parchis
