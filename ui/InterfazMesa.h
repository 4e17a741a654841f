// The core's interface for the real program: sounds, the die and the pieces
// on the main window, the move list, the recorder's buttons, the tutor's
// hand, the history record. What the core waits for it gives back to the
// program's loop (app/), which answers it; nothing here waits.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Interfaz.h"
#include "ui/VentanaMesa.h"

namespace parchis {

class InterfazMesa : public Interfaz {
public:
    InterfazMesa(VentanaMesa& mesa, std::filesystem::path historico);

    // A message asked without a wait (the settings reader at start-up) is
    // kept, and the program shows it afterwards: nothing here waits.
    struct Aviso {
        std::string Titulo, Texto;
        int Lineas;
    };
    // Called when a game with a winner has ended, its record written or
    // declined: the program keeps the settings without it then.
    std::function<void()> AlTerminarPartida;

    bool Mensaje(const std::string& titulo, const std::string& texto, int lineas, int botones) override;
    std::vector<Aviso> TomaAvisos() { return std::exchange(avisos_, {}); }

    void TocaSonido(int clip) override;
    void PunteroNormal() override;
    void PunteroEspera() override;
    void MaestroPensando(bool piensa) override;
    void DibujaDado(int jugador, int cara) override;
    void BorraDados() override;
    void LimpiaTablero() override;
    void LimpiaLista(const std::string& cabecera) override;
    void AnotaLinea(int n, const std::string& linea) override;
    void MuestraBotonGrabadora(BotonGrabadora b, bool iluminado) override;
    void SeleccionaLinea(int n) override;
    void RecortaLista(int n) override;
    Tarea<> SenalaJugada(const ParGbl& e) override;
    void FinTutor() override;
    void MuestraImagen(Imagen imagen, int jugador, bool visible) override;
    void SaleFicha(const ParGbl& e, int jugador, int desde) override;
    Tarea<> AnimaFicha(const ParGbl& e, int jugador, int desde, int hasta) override;
    void LlegaFicha(const ParGbl& e) override;
    void GrabaHistorico(const std::string& ganador, const std::vector<std::string>& perdedores, int puntos) override;
    void TerminaPartida() override;
    void PartidaTerminada() override;
    void EmpiezaJuego() override;

private:
    VentanaMesa& mesa_;
    Contexto& ctx_;
    std::filesystem::path historico_;
    std::vector<Aviso> avisos_;
};

}  // namespace parchis
