// A game hosted without a display: the computer's seats play at their
// level, the guests' seats wait for their guests. The turn loop runs in
// this thread; the network's events are taken between its waits, every
// order is checked against the game before it reaches the loop, and what
// the game does goes to every guest. Each event is also told as one JSON
// line, for the log.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Juego.h"
#include "net/Acogida.h"
#include "net/Anfitrion.h"
#include "net/Emision.h"

namespace parchis::red {

class PartidaAnfitriona : public Conductor {
public:
    static constexpr int NivelSustituto = Acogida::NivelSustituto;

    // `remotos[p]`: seat p is a guest's (a person's seat in the settings).
    PartidaAnfitriona(ParGbl& e, Aleatorio& azar, PresupuestoMaestro presupuesto, Anfitrion& red,
                      std::array<bool, 5> remotos);

    // One JSON object per event, without its line end.
    std::function<void(const std::string&)> Anota;
    // The finished game's record for the history file.
    std::function<void(const std::string&, const std::vector<std::string>&, int)> AlHistorico;

    // Plays a new game, or the postponed one the state holds, until it ends
    // (true) or `parar` is set (false: the game stays as it stands at its
    // wait, to be kept). Between events it sleeps in the network's wait.
    // A guest's seats whose guest is gone are played by the computer at
    // NivelSustituto until a guest takes them again; when it returns, the
    // settings are the stored ones again.
    bool Juega(const std::atomic<bool>& parar);

    // The seats each connection holds, as the host gave them, and the
    // rejoin tokens kept (at most one a seat).
    std::map<int, std::vector<int>> Asientos() const { return acogida_.Asientos(); }
    std::size_t Testigos() const { return acogida_.Testigos(); }

    std::optional<Orden> OrdenYa(const Espera& w) override;
    bool ContestaYa(const Espera& w, Respuesta& r) override;
    bool SigueSinOrden(const Espera&) override { return true; }

private:
    class Base : public Interfaz {
    public:
        explicit Base(PartidaAnfitriona& p) : p_(p) {}
        bool Muestra() const override { return false; }
        void GrabaHistorico(const std::string& g, const std::vector<std::string>& per, int puntos) override {
            if (p_.AlHistorico) p_.AlHistorico(g, per, puntos);
        }

    private:
        PartidaAnfitriona& p_;
    };

    void AnotaMensaje(const Mensaje& m);
    void Escribe(const std::string& linea) const {
        if (Anota) Anota(linea);
    }

    ParGbl& e_;
    Anfitrion& red_;
    Base base_;
    InterfazEmisora emisora_;
    Juego juego_;
    Acogida acogida_;
};

}  // namespace parchis::red
