// Games on the local network, through the Avahi daemon (DNS-SD, service
// type _parchis._tcp): a host announces its game, a guest lists the games
// announced. Optional at run time: without the daemon both say so in
// Spanish and nothing else changes; joining by address works the same.
// Avahi runs its own thread; the list is read from any thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace parchis::red {

struct PartidaAnunciada {
    std::string Nombre;     // the service's name, as the host announced it
    std::string Maquina;    // the host's name on the network
    std::string Direccion;  // its address, to connect to
    unsigned short Puerto = 0;
    std::string IdPartida;  // from the announcement's text record
    bool operator==(const PartidaAnunciada&) const = default;
};

class Anuncio {
public:
    // Announces the game until destroyed. Null, with the reason in `error`,
    // when Avahi cannot be reached. A name taken on the network is changed
    // as Avahi proposes.
    static std::unique_ptr<Anuncio> Publica(const std::string& nombre, unsigned short puerto,
                                            const std::string& idPartida, std::string& error);
    ~Anuncio();

    struct Nucleo;

private:
    explicit Anuncio(std::unique_ptr<Nucleo> n);
    std::unique_ptr<Nucleo> n_;
};

class Busqueda {
public:
    // Starts listing; `despierta` is called (on Avahi's thread) whenever the
    // list changes. Null, with the reason in `error`, without Avahi.
    static std::unique_ptr<Busqueda> Empieza(std::function<void()> despierta, std::string& error);
    ~Busqueda();

    // The games found so far, by name.
    std::vector<PartidaAnunciada> Partidas() const;

    struct Nucleo;

private:
    explicit Busqueda(std::unique_ptr<Nucleo> n);
    std::unique_ptr<Nucleo> n_;
};

}  // namespace parchis::red
