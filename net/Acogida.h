// The host's guests, for both hosts (the headless one and the game's
// window): which seats each guest holds, the rejoin tokens, the computer
// playing a gone guest's seats until it returns, every order checked
// against the game before the loop sees it, and the whole game sent to the
// guests that need it. It runs on the loop's thread; the network's events
// are taken from the Anfitrion when the loop looks.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Estado.h"
#include "core/Tarea.h"
#include "net/Anfitrion.h"
#include "net/Emision.h"

namespace parchis::red {

// A guest came, came back or left: what the host's screen tells.
struct Novedad {
    enum class Tipo { Llega, Vuelve, SeVa };
    Tipo Que = Tipo::Llega;
    std::string Nombre;
    std::vector<int> Asientos;
    bool Sustituido = false;  // SeVa: the computer plays its seats meanwhile
};

class Acogida {
public:
    static constexpr int NivelSustituto = 80;

    // `remotos[p]`: seat p is offered to guests (a person's seat in the
    // settings); `orden`, the order the free ones are given in.
    Acogida(ParGbl& e, Anfitrion& red, InterfazEmisora& emisora, std::array<bool, 5> remotos,
            std::vector<int> orden = {1, 2, 3, 4});

    // One JSON object per event, without its line end (the headless log).
    std::function<void(const std::string&)> Anota;
    // A guest came, came back or left.
    std::function<void(const Novedad&)> AlCambiar;
    // The computer takes a gone guest's seats also with no game in
    // progress (a headless host, whose seats only guests play); the game's
    // window leaves them as stored, to whoever plays them next.
    bool SustituyeSinPartida = true;

    // Takes what the network has into the events kept.
    void Recoge();
    bool HayEventos() const { return !eventos_.empty(); }
    // Handles the kept events at wait `w` (`ventanaEncima`: a window of the
    // host holds the game); the first order that may be carried out is
    // returned and the rest kept for the next look. `soloLlegadas`: orders
    // stay kept (the game is not at a wait they could be for), as they do
    // while the recorder is on. An order for a wait the game has left is
    // dropped without an answer.
    std::optional<Orden> Atiende(const Espera& w, bool ventanaEncima = false, bool soloLlegadas = false);
    // The whole game to the guests that need it, when the game stands
    // where a copy can be rebuilt.
    void EnviaPartida(const Espera& w);

    // Seat p is offered to guests and none plays it now, nor the computer
    // in its place: its turn waits for its guest.
    bool DeInvitado(int p) const {
        return remotos_[static_cast<std::size_t>(p)] && !tomados_[static_cast<std::size_t>(p)];
    }
    // A guest plays seat p now.
    bool Ocupado(int p) const;
    // The seats guests hold now, bit p for seat p.
    unsigned AsientosOcupados() const;
    // The computer plays seat p while its guest is away.
    bool Tomado(int p) const { return tomados_[static_cast<std::size_t>(p)]; }
    // Every seat the computer took goes back to its stored kind and level
    // (before the settings are written).
    void DevuelveTodos();
    // Runs `f` with the seats the computer took as the settings store them,
    // and takes them again after.
    void ConAjustesGuardados(const std::function<void()>& f);
    // The seats offered from now on; those the computer took stay offered.
    void Ofrece(std::array<bool, 5> remotos) {
        for (std::size_t i = 1; i < remotos.size(); ++i) remotos_[i] = remotos[i] || tomados_[i];
    }

    // The seats each connection holds, its guest's name, and the rejoin
    // tokens kept (at most one a seat).
    std::map<int, std::vector<int>> Asientos() const;
    std::map<int, std::string> Nombres() const;
    std::size_t Testigos() const { return testigos_.size(); }

    void Escribe(const std::string& linea) const {
        if (Anota) Anota(linea);
    }

private:
    struct Huesped {
        std::vector<int> Asientos;
        std::string Nombre, Testigo;
    };

    void Llega(const EventoAnfitrion& ev);
    void SeVa(const EventoAnfitrion& ev);
    std::optional<Orden> OrdenDe(const EventoAnfitrion& ev, const Espera& w, bool ventanaEncima);
    void TomaAsiento(int p);
    void DevuelveAsiento(int p);
    void Cuenta(Novedad::Tipo t, const Huesped& h, bool sustituido = false) const {
        if (AlCambiar) AlCambiar(Novedad{t, h.Nombre, h.Asientos, sustituido});
    }

    ParGbl& e_;
    Anfitrion& red_;
    InterfazEmisora& emisora_;
    std::array<bool, 5> remotos_, tomados_{};
    std::array<int, 5> nivelOriginal_{};
    std::vector<int> orden_;
    std::deque<EventoAnfitrion> eventos_;
    std::map<int, Huesped> huespedes_;
    std::map<std::string, std::vector<int>> testigos_;  // every token given, and its seats
    std::vector<int> sinPartida_;  // let in, the whole game not yet sent
};

}  // namespace parchis::red
