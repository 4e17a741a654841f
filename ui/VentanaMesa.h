// The main window Mesa: the board on the left, and in the strip on its right
// (below it on a portrait or square screen) the six command buttons, the
// recorder panel, the move list and the status line. It owns the
// board painter (board/Mesa) whose window surface is this window's client
// area, and the images shown over the corner boxes.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "board/Mesa.h"
#include "core/Juego.h"
#include "ui/VentanaMesaBotones.h"
#include "ui/Contexto.h"
#include "ui/CuadroEstado.h"
#include "ui/DisposicionMesa.h"
#include "ui/Estilo.h"
#include "ui/PanelGrabadora.h"
#include "ui/ListaJugadas.h"
#include "ui/Ventana.h"

namespace parchis {

// What the pointer over the board shows: the default arrow, the green or red
// hand over a piece that may or may not move, the white hand while a move is
// awaited, a player's die while a roll is, the open hand of the manual
// displacement and a player's closed hand carrying one of its pieces.
enum class EstadoPuntero {
    Normal = 0, ManoVerde = 1, ManoRoja = 2, DadoAmarillo = 3, ManoBlanca = 8, ManoAbierta = 9, ManoCerradaAmarillo = 10
};
inline EstadoPuntero DadoDe(int jugador) { return static_cast<EstadoPuntero>(2 + jugador); }
inline EstadoPuntero ManoCerradaDe(int jugador) { return static_cast<EstadoPuntero>(9 + jugador); }

// A piece carried by hand, which the board is drawn without.
struct FichaFuera {
    int Jugador = 0, Casilla = -1, Slot = 0;  // Casilla 0: the box; CasillaMeta: the goal
};

class VentanaMesa : public Ventana {
public:
    explicit VentanaMesa(Contexto& ctx);

    // This screen's layout of the controls, and their sizes.
    const ControlesMesa DisposicionControles;
    const MedidasMesa& MedidasFranja;

    Contexto& Ctx() { return ctx_; }
    Mesa& Tablero() { return *mesa_; }
    const Geometria& G() const { return mesa_->G; }
    ListaJugadas& Lista() { return lista_; }
    PanelGrabadora& Recorder() { return grabadora_; }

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
    // What a command button, or a key with no game, asks for; the program
    // runs it (app/Mandos.h): button 1's help goes to AbreAyuda, 3 and 4 to
    // the hooks below.
    std::function<void(Comando)> AlComando;
    // Whether command c acts now; a refusal with a reason shows it, then
    // runs `trasNegativa`.
    bool Permite(Comando c, std::function<void()> trasNegativa = {});

    // Drawing the game.
    // The whole board again; a piece being carried by hand is left out.
    void RedibujaTablero(FichaFuera fuera = {});
    void RedibujaFichas();
    void DibujaNombres() { mesa_->DibujaNombres(ctx_.Estado.Config); }
    // Grabadora panel in its idle (switched-off) look; shown or hidden.
    void PanelGrabadoraApagado();
    void MuestraPanelYLista(bool visibles);

    // The status line, for what the game waits for now; PiensaMaestro: a
    // Maestro's search is shown.
    void MuestraEstado(const Espera& w);
    // The status line with lines of its caller's (a host's own).
    void MuestraLineas(const LineasEstado& t) { estado_.Muestra(t); }
    bool PiensaMaestro = false;
    const CuadroEstado& Estado() const { return estado_; }

    // The three 32 x 32 images over the board.
    Control ImaGanoyo, ImaPaso, ImaSenalar;

    // Pointer state of the board.
    EstadoPuntero EstadoCursor = EstadoPuntero::Normal;
    double UltimoPunteroX = 0;
    void MueveSobreTablero(double x, double y);

    // The hand of a displacement by hand during the roll wait: open (the
    // non-left click switches it), or holding a piece lifted from the board.
    struct FichaLevantada {
        int Jugador = 0, Ficha = 0, Origen = 0;
    };
    bool ManoAbierta() const { return manoAbierta_; }
    const std::optional<FichaLevantada>& Levantada() const { return levantada_; }
    // A new roll point: the hand is closed and holds nothing.
    void CierraMano();

    // The settings window, opened from button 3 and from "Cancelar" (set by
    // the program once that window exists; empty: nothing opens). Help, for
    // button 1 and F1, is the window's AbreAyuda.
    // Each is told what to do once its window has closed.
    std::function<void(std::function<void()> alCerrar)> AbrePersonal;
    std::function<void(std::function<void()> alCerrar)> AbreHistorico;

    void Atiende(const Evento& e) override;
    void Activa() override;

    // Help topics: the window's, and those of the controls that take the focus.
    static constexpr int TemaMesa = 1110, TemaBotones = 1210, TemaGrabadora = 1220, TemaLista = 1230;

private:
    VentanaMesa(Contexto& ctx, std::unique_ptr<Mesa> mesa);
    void MueveSobreBoton();
    void PulsaEnTablero(int boton, double x, double y);
    void SueltaEnTablero(double x, double y);
    void ClicEnTablero();
    void PulsaTecla(int c);
    void PonEstadoCursor(EstadoPuntero estado);

    Contexto& ctx_;
    std::unique_ptr<Mesa> mesa_;
    Control picBotones_;
    TablaBotones botones_;  // Pic_Boton(1..6) as rows 0..5
    Control picGrabadora_;
    ListaJugadas lista_;
    PanelGrabadora grabadora_;
    CuadroEstado estado_;

    // Where and with which button the last press on the board came.
    int PunteroX = 0, PunteroY = 0, BotonRaton = 0;
    bool pulsadoEnTablero_ = false;
    bool manoAbierta_ = false;
    std::optional<FichaLevantada> levantada_;
};

}  // namespace parchis
