// The loop of a guest of another computer's game: the conductor is the
// guest's copy of the host's game (net/Replica.h), and what the host sends
// moves it on. The loop presents its pauses and animation frames as the
// program's own loop does, shows each message the host shows until the
// host has answered it (the host's messages are the host's to answer), and
// leaves the copy's order waits to the host's answers: a guest's click goes
// to the host (Contexto::AlAnfitrion) and comes back as the host's move.
#pragma once

#include <functional>
#include <string>

#include "net/Replica.h"
#include "ui/Contexto.h"
#include "ui/VentanaMesa.h"

namespace parchis {

class BucleInvitado {
public:
    BucleInvitado(Contexto& ctx, red::Replica& copia, VentanaMesa& mesa);

    // One turn: the events, then the copy as far as it can go.
    void Paso();
    // After a message of the host reached the copy: a dialog whose message
    // the host has answered is closed, a whole game received is drawn.
    void TrasRecibir();

    // Called whenever the copy comes to another wait for an order (another
    // player, record or roll): an order sent for the old one is over.
    std::function<void()> AlCambiarEspera;

    // The copy stands where nothing of it is still to be shown: no pause
    // or animation under way, no message of the host waiting for a dialog.
    bool Quieta() const;

private:
    void AtiendeMensaje(const Espera& w);
    void MiraEspera();
    void CierraDialogoContestado();
    // What the status line is told the copy waits for.
    Espera ParaLaLinea(const Espera& w) const;
    void MuestraEstado(const Espera& w);

    Contexto& ctx_;
    red::Replica& copia_;
    VentanaMesa& mesa_;
    int reconstrucciones_ = 0;
    long marca_ = -1;
    // The dialog of the host's message shown now, and that message.
    Ventana* dialogo_ = nullptr;
    std::string claveDialogo_;
};

}  // namespace parchis
