// The guest's copy of the host's game. The whole game it receives is read
// with the code that continues a postponed game and its turn loop runs in
// the guest's own core; every later roll, piece, displacement and answer
// is the host's, taken from what the host sent as the copy's waits come,
// so the copy goes the way the host's game went. Nothing is stored: the
// history question's answer is given, but no record is written.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "core/Aleatorio.h"
#include "core/Juego.h"
#include "net/Mensajes.h"
#include "net/Reenvio.h"

namespace parchis::red {

// The die of the host: each roll's ten faces are the ones the host's
// animation showed. Fewer are led in by faces alternating with another
// face; a face alone, by nine (the face and another, in turn).
class AzarDelAnfitrion : public Aleatorio {
public:
    AzarDelAnfitrion() : Aleatorio(0) {}
    void Pon(int cara);
    // `caras`: each 1..6 and unlike the one before (as the codec checks).
    void Pon(const std::vector<int>& caras);
    double Rnd() override;

private:
    std::deque<int> caras_;
    int sinEnviar_ = 0;
};

class Replica : public Conductor {
public:
    // `ui` shows the copy: the guest's window, or nothing headless. A copy
    // that does not show answers its pauses and events at once.
    explicit Replica(Interfaz& ui);

    // A message of the host, in the order it came; the copy runs on as far
    // as what it has received lets it.
    void Recibe(const Mensaje& m);
    // What was received and kept while the copy showed something (a whole
    // game waits for the copy to rest at a wait): a shown copy's loop calls
    // it after each step.
    void Sigue();

    ParGbl Estado;
    // The host's settings as it sent them (the copy's own make every seat a
    // person's, so that every choice is the host's).
    Ajustes DelAnfitrion;
    // The copy has gone another way than the host's game (a record that is
    // not the host's); it stays so until the next whole game.
    bool Desfase = false;
    // Whole games received and read.
    int Reconstrucciones = 0;

    std::optional<Orden> OrdenYa(const Espera& w) override;
    bool ContestaYa(const Espera& w, Respuesta& r) override;
    bool SigueSinOrden(const Espera& w) override;

private:
    // What the copy shows passes on to `ui`; what it would store does not.
    // Each record the copy executes is compared with the host's.
    class Vista : public InterfazReenvio {
    public:
        Vista(Interfaz& destino, Replica& r) : InterfazReenvio(destino), r_(r) {}
        void GrabaHistorico(const std::string&, const std::vector<std::string>&, int) override {}
        void JugadaEjecutada(const ParGbl& e) override {
            r_.Ejecutada(e);
            InterfazReenvio::JugadaEjecutada(e);
        }

    private:
        Replica& r_;
    };

    void Avanza();
    // At a wait for the host (an order, an answer, a look of the recorder).
    bool EnReposo() const;
    void Reconstruye(const PartidaEntera& p);
    // A recorder change of the host made at the copy's own record and
    // recorder state.
    bool MismaGrabadora(const CambioGrabadora& g) const;
    // At a look of an automatic mode: the host's answer, taken off the
    // messages received, or nothing yet.
    enum class Paso { Espera, Sigue, Para };
    Paso PasoAutomatico(const Espera& w);
    // The records the copy executes, against the host's.
    void Ejecutada(const ParGbl& e);
    void Confirma();
    std::optional<Orden> OrdenDelAnfitrion(const Espera& w);
    std::optional<Respuesta> RespuestaDelAnfitrion();

    Vista vista_;
    AzarDelAnfitrion azar_;
    Juego juego_;
    std::deque<Mensaje> recibidos_;
    std::deque<int> porConfirmar_;
    // The record the host's recorder showed in the whole game last read.
    std::optional<int> grabadoraEn_;
    bool avanzando_ = false;
};

}  // namespace parchis::red
