// The history window Historic: the finished games of the history file as
// the pages of a folder, eight to a page, newest first. The lower right
// corner of the page turns to older games, the lower left back to newer
// ones, after the page's clip and a short pause; the exit button closes it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/Contexto.h"
#include "ui/Estilo.h"
#include "ui/MarcoVentana.h"
#include "ui/PaginasHistorico.h"
#include "ui/Ventana.h"

namespace parchis {

// The window's layout at 1 x: the client area inside the frame, the page 14
// pixels inside it, the exit button 15 in from its right and 7 from its
// bottom. The page is drawn and its corners hit-tested in these pixels scaled.
struct MedidasHistorico {
    int AnchoCliente = 359, AltoCliente = 372;
    int AnchoCarpeta = 330, AltoCarpeta = 289, MargenCarpeta = 14;
    int LadoSalir = LadoBotonImagen, SalirDerecha = 15, SalirAbajo = 7;

    // In the screen's pixels at the scale `e`, on the window's surface.
    struct Rectangulos {
        Rectangulo Ventana, Cliente, Carpeta, Salir;
    };
    static Rectangulos Escalada(const Escala& e) {
        constexpr MedidasHistorico m{};
        const int x0 = ClienteX, y0 = ClienteY;
        const int salirX = x0 + m.AnchoCliente - m.LadoSalir - m.SalirDerecha;
        const int salirY = y0 + m.AltoCliente - m.LadoSalir - m.SalirAbajo;
        return {{0, 0, e(AnchoConMarco(m.AnchoCliente)), e(AltoConMarco(m.AltoCliente))},
                {e(x0), e(y0), e(m.AnchoCliente), e(m.AltoCliente)},
                {e(x0 + m.MargenCarpeta), e(y0 + m.MargenCarpeta), e(m.AnchoCarpeta), e(m.AltoCarpeta)},
                {e(salirX), e(salirY), e(m.LadoSalir), e(m.LadoSalir)}};
    }
};

class Historic : public Ventana {
public:
    static constexpr int AnchoCliente = MedidasHistorico{}.AnchoCliente, AltoCliente = MedidasHistorico{}.AltoCliente;
    static constexpr int TemaAyuda = 1400;  // F1

    // The records already read (file order, oldest first) and the decimal
    // separator the points are shown with. Centred on the screen, the
    // newest page drawn.
    Historic(Contexto& ctx, std::vector<std::string> registros, std::string separador);

    // Draws the page whose first (newest) record is `primero`.
    void DibujaPagina(int primero);

    // The index of the newest record on the page shown.
    int RegistroInicial() const { return registroInicial_; }
    int NumRegistros() const { return static_cast<int>(datos_.size()); }

    // A page is being turned: its clip played, the new page not drawn yet.
    bool Girando() const { return giro_ != Esquina::Ninguna; }

    // When it closed: the screen's pointer back to normal.
    void AlCerrarse();

    std::optional<Instante> Tic(Instante ahora) override;

    const Escala E;  // the screen's
    const MedidasHistorico::Rectangulos Medidas;
    Control PicCarpeta;  // the folder's page, 330 x 289 at 1 x
    Control PicSalir;    // the exit button, 56 x 56

private:
    // The layout is worked out once, by the public constructor.
    Historic(Contexto& ctx, std::vector<std::string> registros, std::string separador,
             const MedidasHistorico::Rectangulos& medidas);
    void DeclaraEsquinas();
    void GiraPagina(Esquina e);
    void TerminaGiro();
    void Sale();
    void ImprimeRegistro(const std::string& registro, int& y);

    Contexto& ctx_;
    std::vector<std::string> datos_;  // Lis_Datos
    std::string separador_;
    int registroInicial_ = 0;
    // The turn under way: its corner and when it is due.
    Esquina giro_ = Esquina::Ninguna;
    Instante giroHasta_{};
};

// Button 4: reads the history file afresh and shows the window, F1 asking
// `abreAyuda` for its topic; returns at once. When it closes the screen's
// pointer is the default again and `alCerrar` runs.
void AbreHistorico(Contexto& ctx, const std::filesystem::path& fichero, std::function<void(int tema)> abreAyuda,
                   std::function<void()> alCerrar);

}  // namespace parchis
