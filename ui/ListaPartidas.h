// The games announced on the local network, to pick one, in the message
// dialog's look: what the window has to say on top (the games found so far,
// or why there is no list), then one row a game and a last row for typing
// a host's address. A click on a row or its number picks it, D the address
// row; Escape or the exit button cancels. The rows are asked again a few
// times a second, so games that come and go show as they do.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/Contexto.h"
#include "ui/Mensajes.h"

namespace parchis {

struct EleccionPartida {
    enum class Tipo { Cancelada, Partida, Direccion };
    Tipo Que = Tipo::Cancelada;
    int Indice = 0;  // Partida: 0-based, of the rows given
};

class ListaPartidas : public Mensajes {
public:
    static constexpr int MaximoFilas = 4;  // games shown; the address row is below them
    static constexpr std::chrono::milliseconds Refresco{500};

    // `texto` takes at most three lines; `filas` gives a line for each game.
    ListaPartidas(Contexto& ctx, const std::string& texto, std::function<std::vector<std::string>()> filas);

    Control Lis_Partidas;
    EleccionPartida Eleccion;
    // The rows as drawn now.
    const std::vector<std::string>& Filas() const { return filas_; }
    // The row at (x, y) of the client area: 0..n-1 a game, n the address row.
    std::optional<int> FilaEn(double x, double y) const;

    void Atiende(const Evento& e) override;
    std::optional<Instante> Tic(Instante ahora) override;

private:
    void Dibuja();
    void Elige(int fila);

    Contexto& ctx_;
    std::function<std::vector<std::string>()> fuente_;
    std::vector<std::string> filas_;
    DisposicionMensaje d_;
    Instante siguiente_{};
};

// Opens the window over the top one; `alCerrar` gets what was chosen.
void EligePartida(Contexto& ctx, const std::string& texto, std::function<std::vector<std::string>()> filas,
                  std::function<void(EleccionPartida)> alCerrar);

}  // namespace parchis
