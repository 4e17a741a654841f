// The program's one event loop: it waits for the next event or the next
// deadline, gives the events to the window stack, then steps the game. The
// game (start-up, a new game, a postponed one) is one stepped task at a
// time; what it waits for decides how the loop waits:
//
//   Entrada  events handled as they come, the task looks again after each batch
//   Eventos  the pending events handled, the task goes on at once
//   Pausa    a timed step: drawing shown, input kept until its deadline
//   Retardo  an animation frame, likewise
//   Mensaje  the message dialog pushed on the stack; its answer resumes the task
//   Sondeo   events handled for a short while, then the task looks again
//   Tirada, Jugada  events handled; the task runs on once a window (a click,
//            a key, a recorder button) gave it its order
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/Juego.h"
#include "ui/Contexto.h"
#include "ui/Ventana.h"

namespace parchis {

class BuclePrograma {
public:
    BuclePrograma(Contexto& ctx, Juego& juego);
    ~BuclePrograma();

    // The next task, asked for whenever none is running (a new game the
    // main window asked for); none: the loop just waits for events.
    std::function<std::optional<Tarea<>>()> Siguiente;

    // The window the task runs under (the main window): while another one
    // that is not the task's own message stands over it, the task is held,
    // as a window opened by a button holds the game until it closes.
    Ventana* Base = nullptr;
    // A window over it that does not hold the task (a host's news of its
    // guests, which the game goes on under).
    std::function<bool(const Ventana*)> NoRetiene;

    // Called whenever the game's position and its records agree and the
    // program waits: the task is at a roll point or waits for a move, or
    // none runs.
    std::function<void()> EnPuntoSeguro;
    // Called once the task came to a roll point, when it waits there or
    // went on past it: the board's pointer shows whether a roll is awaited.
    std::function<void()> AlLlegarATirada;
    // Called at every turn with what the task waits for (nothing when none
    // runs), before it is waited for: the status line reads it.
    std::function<void(const Espera&)> AntesDeEsperar;
    // Asked as the task comes to a roll or a move wait: an order from
    // elsewhere (a host's guest) that answers it at once, or none.
    std::function<std::optional<Orden>(const Espera&)> OrdenDeFuera;
    // Called when the task's message got its answer from the dialog.
    std::function<void(const MensajePedido&, Respuesta)> AlContestar;

    void Arranca(Tarea<> t);
    bool EnMarcha() const { return conductor_->EnMarcha(); }
    const Espera& Esperando() const { return conductor_->Esperando(); }

    // One turn: the events, then the task.
    void Paso();

    // Runs until the end of the program was asked for and `graba` has
    // written the settings at a point where a game in progress is whole.
    void Ejecuta(const std::function<void()>& graba);

private:
    // At the end of the program: true once the settings are written.
    bool Termina(const std::function<void()>& graba);
    // The task waits for a roll or a person's move, nothing of the recorder
    // pending: the position and its records agree.
    bool EsperaEntera() const;
    void AtiendeMensaje(const Espera& w);
    // After each step of the task.
    void Tras();

    Contexto& ctx_;
    Juego& juego_;
    std::unique_ptr<Conductor> conductor_;
    // The answer of the message the task waits for, once it came, and its dialog.
    std::shared_ptr<std::optional<Respuesta>> respuesta_;
    Ventana* dialogo_ = nullptr;
};

}  // namespace parchis
