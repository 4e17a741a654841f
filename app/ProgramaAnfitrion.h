// The game's window as a host (parchis --anfitrion): the program as
// always, with its own files and settings, whose free «Manual» seats are
// played by guests of other computers. The network runs on its own thread
// and only wakes the loop; its events are taken on the loop's thread,
// between waits, and a guest's checked order reaches the game as an order
// of the wait it came for, as a click does. What the game does goes to
// every guest. The status line tells the game's code and who comes and goes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "app/BuclePrograma.h"
#include "app/JugadaAdelantada.h"
#include "core/Interfaz.h"
#include "core/LineaEstado.h"
#include "net/Acogida.h"
#include "net/Anfitrion.h"
#include "net/Descubrimiento.h"
#include "net/Emision.h"
#include "ui/Contexto.h"
#include "ui/VentanaMesa.h"

namespace parchis {

// What main gives for hosting: the port, and the screen's wake-up.
struct PeticionAnfitrion {
    unsigned short Puerto = red::PuertoPorDefecto;
    std::string Direccion = "::";  // every address; tests give 127.0.0.1
    bool Anuncia = true;           // on the local network, through Avahi
    // Wakes the loop's wait; from any thread.
    std::function<void()> Despierta;
    // Sets the hook that runs in the loop's wait after a wake-up (true: the
    // wait ends); empty to take it off.
    std::function<void(std::function<bool()>)> PonGancho;
};

class ProgramaAnfitrion {
public:
    // Opens the port (the game goes on without guests when it cannot) and
    // announces the game on the local network.
    ProgramaAnfitrion(PeticionAnfitrion peticion, Contexto& ctx, VentanaMesa& mesa, Interfaz& ui);
    ~ProgramaAnfitrion();
    ProgramaAnfitrion(const ProgramaAnfitrion&) = delete;
    ProgramaAnfitrion& operator=(const ProgramaAnfitrion&) = delete;

    // What the game shows: the window's, also sent to the guests (a move
    // as soon as its piece is lifted).
    Interfaz& Ui() { return adelantada_; }
    // Takes the loop's hooks: the status line, the orders of the guests
    // and the messages' answers.
    void Engancha(BuclePrograma& bucle);

    // Once the settings are read: the guests may take their seats.
    void Acoge();
    // The message shown before the board: the game's code, or why nobody
    // can join.
    struct Aviso {
        std::string Titulo, Texto;
    };
    Aviso AvisoInicial() const;
    // A postponed game's turn loop begins: the guests get it whole.
    void ContinuaAplazada();
    // Runs `f` with the settings as stored: the seats the computer plays
    // for a gone guest back to their kind and level.
    void ConAjustesGuardados(const std::function<void()>& f);
    // Every guest is told the host has ended; nothing of the network runs
    // after it.
    void Termina();

    // The network, when the port could be had.
    const red::Anfitrion* Red() const { return red_.get(); }

    // The status line at the host, for what the game waits for.
    void MuestraEstado(const Espera& w);

private:
    // The guests' events at wait `w`: arrivals always, orders only at a
    // wait they may be for with nothing over the board. The order to carry
    // out, if any.
    std::optional<Orden> Mira(const Espera& w);
    bool TrasDespertar();
    unsigned Remotos() const;
    // A window opened by a button holds the game (the news do not).
    bool Encima() const;
    void Cuenta(const red::Novedad& n);
    void OfreceAsientos();

    PeticionAnfitrion peticion_;
    Contexto& ctx_;
    VentanaMesa& mesa_;
    red::InterfazEmisora emisora_;
    JugadaAdelantada adelantada_;
    std::unique_ptr<red::Anfitrion> red_;
    std::unique_ptr<red::Anuncio> anuncio_;
    std::unique_ptr<red::Acogida> acogida_;
    std::string error_;
    LineasEstado base_{}, mostrado_{};
    std::string noticia_;
    std::set<const Ventana*> avisos_;  // the news messages up
    int jugadaNoticia_ = 0;
    bool terminado_ = false;
};

}  // namespace parchis
