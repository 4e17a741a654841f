// The core's interface for the real program: messages in the dialog, sounds,
// pauses that show what was drawn first, the die and the pieces on the main
// window, the move list, the tutor's hand, and the event pumps where the
// turn loop waits.
#pragma once

#include <filesystem>
#include <functional>

#include "core/Interfaz.h"
#include "ui/VentanaMesa.h"

namespace parchis {

class InterfazMesa : public Interfaz {
public:
    InterfazMesa(VentanaMesa& mesa, std::filesystem::path historico);

    // Called in the turn loop's waits once the end of the program was asked
    // for: writes the settings while the position and its records agree.
    // The game is then abandoned.
    std::function<void()> AlSalir;
    // Called at the turn loop's roll point (a wait when the pause between
    // moves is on) and at each of its waits, before it waits.
    std::function<void()> AlEsperar;

    bool Mensaje(const std::string& titulo, const std::string& texto, int lineas, int botones) override;
    void TocaSonido(int clip) override;
    void Pausa(int centesimas) override;
    void AtiendeEventos() override;
    void EsperaEventos(ParGbl& e) override;
    void PunteroNormal() override;
    void ActualizaPuntero() override;
    void DibujaDado(int jugador, int cara) override;
    void BorraDados() override;
    void LimpiaTablero() override;
    void LimpiaLista(const std::string& cabecera) override;
    void AnotaLinea(int n, const std::string& linea) override;
    void SenalaJugada(const ParGbl& e) override;
    void MuestraImagen(Imagen imagen, int jugador, bool visible) override;
    void SaleFicha(const ParGbl& e, int jugador, int desde) override;
    void AnimaFicha(ParGbl& e, int jugador, int desde, int hasta) override;
    void LlegaFicha(const ParGbl& e) override;
    void GrabaHistorico(const std::string& ganador, const std::vector<std::string>& perdedores, int puntos) override;
    void TerminaPartida() override;
    void EmpiezaJuego() override;

private:
    void PuntoSeguro();

    VentanaMesa& mesa_;
    Contexto& ctx_;
    std::filesystem::path historico_;
};

}  // namespace parchis
