// What the network tests on the loopback interface share: a client that
// sends whatever bytes it is given, a bounded wait for a condition, and a
// host on 127.0.0.1 whose time limits run on a clock moved by hand. Every
// wait for the network is for a thing that must happen, bounded so that a
// fault fails instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "net/Anfitrion.h"
#include "net/Codec.h"
#include "net/Invitado.h"

namespace parchis::red::prueba {

using namespace std::chrono_literals;


inline const std::string CodigoBueno = "ACEF3479";
constexpr auto Limite = 20s;  // only a fault waits this long

// A client that sends whatever bytes it is given: the hostile peer, or a
// well-behaved one written by hand.
class Crudo {
public:
    // `desde`: another loopback address to come from (127.0.0.2), so that
    // what is refused to it is not refused to the others.
    explicit Crudo(unsigned short puerto, int bufferRecepcion = 0, const char* desde = nullptr) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (bufferRecepcion > 0) ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bufferRecepcion, sizeof bufferRecepcion);
        if (desde) {
            sockaddr_in o{};
            o.sin_family = AF_INET;
            ::inet_pton(AF_INET, desde, &o.sin_addr);
            ::bind(fd_, reinterpret_cast<sockaddr*>(&o), sizeof o);
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(puerto);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        conectado_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~Crudo() {
        if (fd_ >= 0) ::close(fd_);
    }
    Crudo(const Crudo&) = delete;
    Crudo& operator=(const Crudo&) = delete;

    bool Conectado() const { return conectado_; }
    // False once the host has closed.
    bool Envia(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }
    bool Envia(const Mensaje& m) { return Envia(Codifica(m)); }
    bool Saluda(const std::string& codigo = CodigoBueno, const std::string& nombre = "Ana") {
        return Envia(Saludo{VersionProtocolo, codigo, nombre, "", ""});
    }
    // The next line, or nothing when the host closed first.
    std::optional<std::string> Linea() {
        for (;;) {
            const auto fin = leido_.find('\n');
            if (fin != std::string::npos) {
                std::string l = leido_.substr(0, fin);
                leido_.erase(0, fin + 1);
                return l;
            }
            if (!Recibe()) return std::nullopt;
        }
    }
    // The next message that is not a heartbeat.
    std::optional<Mensaje> Mensaje_() {
        while (auto l = Linea()) {
            Lectura r = Decodifica(*l, Origen::Anfitrion);
            if (!r.M) return std::nullopt;
            if (!std::holds_alternative<Latido>(*r.M)) return r.M;
        }
        return std::nullopt;
    }
    std::optional<Mensaje> Cualquiera() {
        auto l = Linea();
        if (!l) return std::nullopt;
        return Decodifica(*l, Origen::Anfitrion).M;
    }
    // The host's closing reason, then the end of the stream.
    std::optional<Motivo> Despedida() {
        const auto m = Mensaje_();
        if (!m || !std::holds_alternative<Cierre>(*m)) return std::nullopt;
        if (!Cerrado()) return std::nullopt;
        return std::get<Cierre>(*m).Por;
    }
    // The stream ends (whatever was still to come is read and dropped).
    bool Cerrado() {
        leido_.clear();
        while (Recibe()) leido_.clear();
        return final_;
    }

private:
    bool Recibe() {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(Limite).count())) <= 0) return false;
        char b[65536];
        const ssize_t n = ::recv(fd_, b, sizeof b, 0);
        if (n <= 0) {
            final_ = true;
            return false;
        }
        leido_.append(b, static_cast<std::size_t>(n));
        return true;
    }
    int fd_ = -1;
    bool conectado_ = false, final_ = false;
    std::string leido_;
};

template <class F>
bool Hasta(F condicion) {
    const auto fin = std::chrono::steady_clock::now() + Limite;
    while (!condicion()) {
        if (std::chrono::steady_clock::now() > fin) return false;
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

class Red : public ::testing::Test {
protected:
    void SetUp() override {
        OpcionesAnfitrion o;
        o.Direccion = "127.0.0.1";
        o.Puerto = 0;
        o.Codigo = CodigoBueno;
        o.Tiempo = &reloj;
        std::string error;
        host = Anfitrion::Abre(o, [this] { ++despertares; }, error);
        ASSERT_TRUE(host) << error;
        puerto = host->Puerto();
    }

    // The host's next event; fails the test after the limit.
    EventoAnfitrion Siguiente() {
        while (pendientes.empty()) {
            if (!host->Espera(Limite)) {
                ADD_FAILURE() << "no event from the host";
                return {};
            }
            for (auto& e : host->Toma()) pendientes.push_back(std::move(e));
        }
        EventoAnfitrion e = std::move(pendientes.front());
        pendientes.erase(pendientes.begin());
        return e;
    }

    // A guest greeted and let in with seat `asiento`; gives its connection.
    int Acoge(Crudo& c, int asiento) {
        EXPECT_TRUE(c.Saluda());
        const EventoAnfitrion e = Siguiente();
        EXPECT_EQ(e.Que, EventoAnfitrion::Tipo::Llega);
        host->Acoge(e.Conexion, Bienvenida{VersionProtocolo, host->IdPartida(), std::string(32, 'a'), {asiento}});
        const auto b = c.Mensaje_();
        EXPECT_TRUE(b && std::holds_alternative<Bienvenida>(*b));
        return e.Conexion;
    }

    void Avanza(std::chrono::seconds s) {
        reloj.Avanza(s);
        host->RevisaPlazos();
    }

    RelojManual reloj;
    std::unique_ptr<Anfitrion> host;
    unsigned short puerto = 0;
    std::atomic<int> despertares{0};
    std::vector<EventoAnfitrion> pendientes;
};


}  // namespace parchis::red::prueba
