// An interface that passes everything on to another one: the base of the
// host's and the guest's interfaces, which look at what the core shows on
// its way to the window (or to nothing, headless) and add to it.
#pragma once

#include <string>
#include <vector>

#include "core/Interfaz.h"

namespace parchis::red {

class InterfazReenvio : public Interfaz {
public:
    explicit InterfazReenvio(Interfaz& destino) : d_(destino) {}
    // Given another forwarding interface, the copy would win overload
    // resolution and silently skip it: say which one with Interfaz&.
    InterfazReenvio(const InterfazReenvio&) = delete;
    InterfazReenvio& operator=(const InterfazReenvio&) = delete;

    bool Mensaje(const std::string& t, const std::string& x, int l, int b) override { return d_.Mensaje(t, x, l, b); }
    void Pausa(int c) override { d_.Pausa(c); }
    void AtiendeEventos() override { d_.AtiendeEventos(); }
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override { return d_.Ordena(e, w); }
    void TocaSonido(int clip) override { d_.TocaSonido(clip); }
    void PunteroNormal() override { d_.PunteroNormal(); }
    bool Muestra() const override { return d_.Muestra(); }
    void DibujaDado(int jugador, int cara) override { d_.DibujaDado(jugador, cara); }
    void BorraDados() override { d_.BorraDados(); }
    void LimpiaTablero() override { d_.LimpiaTablero(); }
    void LimpiaLista(const std::string& cabecera) override { d_.LimpiaLista(cabecera); }
    void AnotaLinea(int n, const std::string& linea) override { d_.AnotaLinea(n, linea); }
    bool ConLista() const override { return d_.ConLista(); }
    void MuestraBotonGrabadora(BotonGrabadora b, bool iluminado) override { d_.MuestraBotonGrabadora(b, iluminado); }
    void SeleccionaLinea(int n) override { d_.SeleccionaLinea(n); }
    void RecortaLista(int n) override { d_.RecortaLista(n); }
    void OrdenGrabadora(const ParGbl& e, BotonGrabadora b, bool pulsado) override { d_.OrdenGrabadora(e, b, pulsado); }
    void PunteroEspera() override { d_.PunteroEspera(); }
    void MaestroPensando(bool piensa) override { d_.MaestroPensando(piensa); }
    Tarea<> SenalaJugada(const ParGbl& e) override { return d_.SenalaJugada(e); }
    void FinTutor() override { d_.FinTutor(); }
    void MuestraImagen(Imagen imagen, int jugador, bool visible) override { d_.MuestraImagen(imagen, jugador, visible); }
    void SaleFicha(const ParGbl& e, int jugador, int desde) override { d_.SaleFicha(e, jugador, desde); }
    Tarea<> AnimaFicha(const ParGbl& e, int jugador, int desde, int hasta) override {
        return d_.AnimaFicha(e, jugador, desde, hasta);
    }
    void LlegaFicha(const ParGbl& e) override { d_.LlegaFicha(e); }
    void JugadaEjecutada(const ParGbl& e) override { d_.JugadaEjecutada(e); }
    void Tirada(int jugador, int cara) override { d_.Tirada(jugador, cara); }
    void CarasTirada(int jugador, const std::array<int, CarasPorTirada>& caras) override {
        d_.CarasTirada(jugador, caras);
    }
    void GrabaHistorico(const std::string& ganador, const std::vector<std::string>& perdedores, int puntos) override {
        d_.GrabaHistorico(ganador, perdedores, puntos);
    }
    void TerminaPartida() override { d_.TerminaPartida(); }
    void EmpiezaJuego() override { d_.EmpiezaJuego(); }

protected:
    Interfaz& d_;
};

}  // namespace parchis::red
