// The main window Mesa: the board on the left, and in the strip on its right
// the six command buttons, the recorder panel and the move list. It owns the
// board painter (board/Mesa) whose window surface is this window's client
// area, and the images shown over the corner boxes.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "board/Mesa.h"
#include "core/Juego.h"
#include "ui/Contexto.h"
#include "ui/Grabadora.h"
#include "ui/ListaJugadas.h"
#include "ui/Ventana.h"

namespace parchis {

// What the main window's handlers ask the program to do once the running
// game's loop has returned, so that games never nest.
enum class Pedido { Ninguno, NuevaPartida };

// A piece carried by hand, which the board is drawn without.
struct FichaFuera {
    int Jugador = 0, Casilla = -1, Slot = 0;  // Casilla 0: the box; CasillaMeta: the goal
};

class VentanaMesa : public Ventana {
public:
    explicit VentanaMesa(Contexto& ctx);

    Contexto& Ctx() { return ctx_; }
    Mesa& Tablero() { return *mesa_; }
    const Geometria& G() const { return mesa_->G; }
    ListaJugadas& Lista() { return lista_; }
    Grabadora& Recorder() { return grabadora_; }

    // AbreMesa: layout, the empty board painted and kept, the name plates.
    void AbreMesa();
    void DisponeMesa();
    void PonInformacionBotones();

    // Command buttons.
    void DibuBot(int i);
    void DibujaBotones();
    // A command button shown pressed (with its click) or up again.
    void MuestraPulsado(int i, bool abajo);
    std::array<bool, 7> EstadoBoton{};

    // Drawing the game.
    // The whole board again; a piece being carried by hand is left out.
    void RedibujaTablero(FichaFuera fuera = {});
    void RedibujaFichas();
    void DibujaNombres() { mesa_->DibujaNombres(ctx_.Estado.Config); }
    // Grabadora panel in its idle (switched-off) look; shown or hidden.
    void PanelGrabadoraApagado();
    void MuestraPanelYLista(bool visibles);

    // The three 32 x 32 images over the board.
    Control ImaGanoyo, ImaPaso, ImaSenalar;

    // Pointer state of the board.
    int EstadoCursor = 0;
    double UltimoPunteroX = 0;
    void FormMouseMove(double x, double y);

    // What the handlers queued for the program's own loop.
    Pedido Pendiente = Pedido::Ninguno;
    // The settings window, opened from button 3 and from "Cancelar" (set by
    // the program once that window exists; empty: nothing opens).
    std::function<void()> AbrePersonal;
    std::function<void()> AbreHistorico;
    std::function<void(int tema)> AbreAyuda;

    // Button 2 as the key with no game in progress uses it.
    void BotonNuevaPartida();
    // After the queued new game ran: the button drawn up again.
    void FinNuevaPartida();

    void Atiende(const Evento& e) override;
    void Activa() override;

    // Help topics: the window's, and those of the controls that take the focus.
    static constexpr int TemaMesa = 1110, TemaBotones = 1210, TemaGrabadora = 1220, TemaLista = 1230;
    int TemaAyuda() const { return temaFoco_; }

private:
    VentanaMesa(Contexto& ctx, std::unique_ptr<Mesa> mesa);
    void PulsaBoton(int i, int boton);
    void MueveSobreBoton(int i);
    void FormMouseDown(int boton, double x, double y);
    void FormMouseUp(double x, double y);
    void FormClick();
    void FormKeyPress(int c);
    void PonEstadoCursor(int estado);
    int BotonEn(double x, double y) const;
    bool TutorDisponible() const;
    bool PersonalDisponible() const;

    Contexto& ctx_;
    std::unique_ptr<Mesa> mesa_;
    Control picBotones_;
    std::array<Control, 7> picBoton_;
    Control picGrabadora_;
    ListaJugadas lista_;
    Grabadora grabadora_;

    // Form_MouseDown's values.
    int PunteroX = 0, PunteroY = 0, BotonRaton = 0;
    bool pulsadoEnTablero_ = false;
    // Help topic of the control that took the focus last (a press on it).
    int temaFoco_ = TemaMesa;
};

}  // namespace parchis
