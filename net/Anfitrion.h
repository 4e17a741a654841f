// The host's side of the network: it listens, lets in at most three guests
// that give the game's code, keeps their connections alive and hands what
// they send to the program's loop as events. It runs on a thread of its
// own and never calls into the game: the loop takes the events (Toma) when
// the wake-up tells it to and answers through the calls below, which may be
// made from any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Mensajes.h"
#include "net/Reloj.h"

namespace parchis::red {

struct OpcionesAnfitrion {
    std::string Direccion = "::";  // every address, IPv4 too; tests give 127.0.0.1
    unsigned short Puerto = PuertoPorDefecto;  // 0: any free port
    std::string Codigo;     // empty: a new one
    std::string IdPartida;  // empty: a new one
    const Reloj* Tiempo = nullptr;  // the system's clock when not given
};

struct EventoAnfitrion {
    enum class Tipo {
        Llega,  // a guest greeted with the right code (Presentacion); answer Acoge or Despide
        Orden,  // a checked order of a greeted guest (Orden); leaving comes as SeVa
        SeVa,   // a greeted guest's connection is over (Por says why)
    };
    Tipo Que = Tipo::Llega;
    int Conexion = 0;
    std::string Direccion;
    Saludo Presentacion;
    OrdenRemota Orden;
    Motivo Por = Motivo::Ninguno;
};

class Anfitrion {
public:
    // Starts listening and the network thread. Null, with the reason in
    // Spanish in `error`, when the port cannot be had.
    static std::unique_ptr<Anfitrion> Abre(OpcionesAnfitrion o, std::function<void()> despierta, std::string& error);
    // Closes every connection at once and stops the thread (Termina first
    // to tell the guests).
    ~Anfitrion();

    unsigned short Puerto() const;
    const std::string& Codigo() const;
    const std::string& IdPartida() const;

    std::vector<EventoAnfitrion> Toma();
    // Blocks until there are events or the time is up (for a headless loop).
    bool Espera(std::chrono::milliseconds hasta);

    // Lets a greeted guest in with its seats; from then on EnviaATodos
    // reaches it.
    void Acoge(int conexion, Bienvenida b);
    void Envia(int conexion, const Mensaje& m);
    void EnviaATodos(const Mensaje& m);
    // An order refused: the guest is told why and stays.
    void Rechaza(int conexion, Motivo m);
    // The guest is told why and its connection closed.
    void Despide(int conexion, Motivo m);
    // Every guest is told the host has ended; returns when all are gone or
    // after a couple of seconds.
    void Termina();

    // Looks at the time limits now, and returns once it has (for a clock
    // moved by hand; never from the network thread).
    void RevisaPlazos();

    // Guests greeted and connections waiting for their greeting, as the
    // network thread last saw them.
    int Invitados() const;
    int Pendientes() const;

    struct Nucleo;

private:
    explicit Anfitrion(std::unique_ptr<Nucleo> n);
    std::unique_ptr<Nucleo> n_;
};

}  // namespace parchis::red
