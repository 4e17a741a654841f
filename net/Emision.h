// The host's game as messages for its guests: the whole game, and what the
// core shows as it plays (each roll, each executed record, each message of
// a headless run and its answer), handed to a sender.
#pragma once

#include <functional>
#include <vector>

#include "net/Mensajes.h"
#include "net/Reenvio.h"

namespace parchis::red {

// The whole game as a guest rebuilds it, also before its first completed
// move, and with the recorder on (the game at its present, and the record
// the recorder shows). Sent only while the turn loop waits for a roll (a postponed game
// is kept there too), so that the rebuilt copy waits at the same roll.
// `comenzada`: the host's move list heads a game begun there.
PartidaEntera FotoPartida(const ParGbl& e, bool comenzada = false);

// What a guest that joins now is sent so that its copy stands at this very
// wait: the whole game at a roll wait; at a person's move right after a
// roll, the game and that roll (the copy, read with the completed records
// only, rolls it again). Nothing at other moments (a bonus count, the
// second exit of a double, a pause): the guest waits for the next roll.
// `caras`: the faces that roll's animation showed (the face alone if not
// known).
std::vector<Mensaje> PartidaParaUnirse(const ParGbl& e, const Espera& w, const std::vector<int>& caras = {},
                                       bool comenzada = false);

class InterfazEmisora : public InterfazReenvio {
public:
    InterfazEmisora(Interfaz& destino, std::function<void(const red::Mensaje&)> envia)
        : InterfazReenvio(destino), envia_(std::move(envia)) {}

    // Sends from the turn loop's first pass on: a new game's draw is not
    // sent (its guests get the whole game at its first roll wait), a
    // continued game's turn loop is from its start. A new game's start
    // (its move list cleared) stops it until then.
    bool Emite = false;
    // Set when the guests need the game whole: a new game reached its turn
    // loop, or the recorder restored an earlier position.
    bool PartidaNueva = false;

    void EmpiezaJuego() override;
    void LimpiaLista(const std::string& cabecera) override;
    void MuestraBotonGrabadora(BotonGrabadora b, bool iluminado) override;
    // Each press and each look of an automatic mode, as CambioGrabadora.
    void OrdenGrabadora(const ParGbl& e, BotonGrabadora b, bool pulsado) override;
    void CarasTirada(int jugador, const std::array<int, CarasPorTirada>& caras) override;
    void Tirada(int jugador, int cara) override;
    void JugadaEjecutada(const ParGbl& e) override;
    // A headless run's message, and the answer it got.
    bool Mensaje(const std::string& t, const std::string& x, int l, int b) override;

    // The faces the last roll's animation showed.
    const std::vector<int>& UltimasCaras() const { return caras_; }
    // The move list shown heads a game begun here (not one read from the file).
    bool Comenzada() const { return comenzada_; }
    // A message sent the way the emitter sends its own (for a layer that
    // sends one ahead of it).
    void Envia(const red::Mensaje& m) { envia_(m); }

private:
    std::function<void(const red::Mensaje&)> envia_;
    std::vector<int> caras_;
    bool comenzada_ = false;
};

// PartidaParaUnirse with the last roll's faces and the list's heading the
// host's emitter saw.
std::vector<Mensaje> PartidaParaUnirse(const ParGbl& e, const Espera& w, const InterfazEmisora& emisora);

}  // namespace parchis::red
