// The history window Historic: the finished games of the history file as
// the pages of a folder, eight to a page, newest first. The lower right
// corner of the page turns to older games, the lower left back to newer
// ones; the exit button closes it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ui/Contexto.h"
#include "ui/Ventana.h"

namespace parchis {

class Historic : public Ventana {
public:
    static constexpr int AnchoCliente = 359, AltoCliente = 372;
    static constexpr int TemaAyuda = 1400;  // F1

    // Form_Load with the records already read (file order, oldest first)
    // and the decimal separator the points are shown with. Centred on the
    // screen, the newest page drawn.
    Historic(Contexto& ctx, std::vector<std::string> registros, std::string separador);

    // Draws the page whose first (newest) record is `primero`.
    void DibujaPagina(int primero);

    // The index of the newest record on the page shown.
    int RegistroInicial() const { return registroInicial_; }
    int NumRegistros() const { return static_cast<int>(datos_.size()); }

    // Form_Unload: the screen's pointer back to normal.
    void FormUnload();

    // F1 asks for the help topic TemaAyuda; empty: nothing opens.
    std::function<void(int tema)> AbreAyuda;

    void Atiende(const Evento& e) override;

    Control PicCarpeta;  // the folder's page, 330 x 289
    Control PicSalir;    // the exit button, 56 x 56

private:
    void PicCarpetaMouseDown(double x, double y);
    void PicCarpetaMouseMove(double x, double y);
    void PicSalirClick();
    void ImprimeRegistro(const std::string& registro, int& y);

    Contexto& ctx_;
    std::vector<std::string> datos_;  // Lis_Datos
    std::string separador_;
    int registroInicial_ = 0;
    bool conMano_ = false;  // the page's pointer is the hand
    bool pulsadoSalir_ = false;
    bool atendiendo_ = false;
};

// Button 4: reads the history file afresh and shows the window modally; the
// screen's pointer is the default again when it closes.
void AbreHistorico(Contexto& ctx, const std::filesystem::path& fichero,
                   std::function<void(int tema)> abreAyuda = {});

}  // namespace parchis
