// One TCP connection on the network thread: whole checked messages in,
// a bounded queue of lines out, and the clock's rules (greeting, silence,
// heartbeats). The host and the guest own their links and decide what a
// message means; a link only reports. Used on the network thread only.
#pragma once

#include <asio.hpp>
#include <deque>
#include <memory>
#include <string>

#include "net/Codec.h"
#include "net/LectorLineas.h"
#include "net/Reloj.h"

namespace parchis::red {

class Enlace : public std::enable_shared_from_this<Enlace> {
public:
    class Receptor {
    public:
        virtual ~Receptor() = default;
        virtual void Recibe(Enlace& e, Mensaje&& m) = 0;
        virtual void Invalido(Enlace& e, FalloLectura f) = 0;
        // A time limit ran out (SinSaludo or Silencio).
        virtual void Vence(Enlace& e, Motivo m) = 0;
        // The connection is closed; called once.
        virtual void Cerrado(Enlace& e, Motivo m) = 0;
    };

    Enlace(asio::ip::tcp::socket s, Origen lee, const Reloj& reloj, Receptor& r, int id);

    asio::ip::tcp::socket& Socket() { return socket_; }
    int Id() const { return id_; }
    const std::string& Direccion() const { return direccion_; }

    // Starts reading and the clock's rules (for an outgoing connection,
    // once it is connected; the greeting's time counts from construction).
    void Empieza();

    // Past the greeting: the silence limit replaces the greeting's and
    // heartbeats are sent.
    void Saludado();
    bool EstaSaludado() const { return saludado_; }

    void Envia(const Mensaje& m) { EnviaLinea(Codifica(m)); }
    void EnviaLinea(std::string linea);

    // Sends `ultimo` (when given), then closes once it is out (at most a
    // couple of seconds); nothing more is read or sent.
    void Termina(Motivo m, const Mensaje* ultimo);
    // Closes at once.
    void Corta(Motivo m);
    bool Acabando() const { return terminando_ || cerrado_; }

    // Looks at the clock's rules now (a timer does it at each deadline).
    void Revisa();

private:
    void Lee();
    void Escribe();
    void Arma();
    void Cierra(Motivo m);

    asio::ip::tcp::socket socket_;
    asio::steady_timer temporizador_, cierre_;
    Origen origen_;
    const Reloj& reloj_;
    Receptor& receptor_;
    int id_;
    std::string direccion_;
    LectorLineas lector_;
    std::array<char, 4096> entrada_{};
    std::deque<std::string> salida_;
    std::size_t bytesEnCola_ = 0;
    bool escribiendo_ = false, leyendo_ = false;
    bool saludado_ = false, terminando_ = false, cerrado_ = false;
    Motivo motivoFin_ = Motivo::Ninguno;
    Instante creado_, ultimoRecibido_, ultimoEnviado_;
};

}  // namespace parchis::red
