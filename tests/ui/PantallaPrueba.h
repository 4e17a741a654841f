// A screen for tests: keeps what was presented as one picture, hands out
// scripted events, and records pointers and requests.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Pantalla.h"
#include "resources/Duraciones.h"

namespace parchis::prueba {

class PantallaPrueba : public Pantalla {
public:
    PantallaPrueba(int ancho = 800, int alto = 600) : imagen_(ancho, alto, 0x123456) {}

    int Ancho() const override { return imagen_.Ancho(); }
    int Alto() const override { return imagen_.Alto(); }

    // What is put is shown only when it is sent, as on a display.
    void Pon(const Superficie& fuente, int fx, int fy, int ancho, int alto, int x, int y) override {
        if (siguiente_.Ancho() == 0) siguiente_ = imagen_;
        siguiente_.Copia(fuente, fx, fy, ancho, alto, x, y);
    }
    void Envia(std::span<const Rectangulo> zonas) override {
        for (const Rectangulo& r : zonas) {
            if (siguiente_.Ancho() != 0) imagen_.Copia(siguiente_, r.X, r.Y, r.Ancho, r.Alto, r.X, r.Y);
            Zonas.push_back(r);
        }
        ++Presentaciones;
    }

    bool EsperaEvento(Evento& e, int milisegundos) override {
        if (Eventos.empty()) {
            if (milisegundos > 0) ++EsperasVacias;
            if (AlVaciarse) AlVaciarse();
            if (Eventos.empty()) {
                // A wait that finds nothing lasts its time on the test's clock.
                if (RelojSimulado && milisegundos > 0)
                    RelojSimulado->DuermeHasta(RelojSimulado->Ahora() + std::chrono::milliseconds(milisegundos));
                return false;
            }
        }
        e = Eventos.front();
        Eventos.pop_front();
        return true;
    }

    void PonPuntero(const std::string& clave, const Superficie&, int, int) override { Punteros.push_back(clave); }
    void PonPuntero(PunteroSistema p) override {
        Punteros.push_back(p == PunteroSistema::Flecha ? "Flecha" : p == PunteroSistema::Espera ? "Espera" : "Prohibido");
    }
    void EntradaTexto(bool activa) override { ConTexto = activa; }
    void Minimiza() override { ++Minimizada; }
    void AlFrente() override { ++AlFrenteVeces; }

    // What the screen shows.
    const Superficie& Imagen() const { return imagen_; }
    Color Punto(int x, int y) const { return imagen_.Punto(x, y); }

    // Scripting.
    void Pulsa(double x, double y, int boton = BotonIzquierdo) {
        Evento e; e.Tipo = TipoEvento::Pulsa; e.X = x; e.Y = y; e.Boton = boton; Eventos.push_back(e);
    }
    void Suelta(double x, double y, int boton = BotonIzquierdo) {
        Evento e; e.Tipo = TipoEvento::Suelta; e.X = x; e.Y = y; e.Boton = boton; Eventos.push_back(e);
    }
    void Clic(double x, double y, int boton = BotonIzquierdo) { Pulsa(x, y, boton); Suelta(x, y, boton); }
    void Mueve(double x, double y, int botones = 0) {
        Evento e; e.Tipo = TipoEvento::Mueve; e.X = x; e.Y = y; e.Boton = botones; Eventos.push_back(e);
    }
    void Tecla(int caracter) {
        Evento e; e.Tipo = TipoEvento::Tecla; e.Caracter = caracter; Eventos.push_back(e);
    }
    void Especial(TeclaEspecial t) {
        Evento e; e.Tipo = TipoEvento::Especial; e.Especial = t; Eventos.push_back(e);
    }
    void Texto(std::string utf8) {
        Evento e; e.Tipo = TipoEvento::Texto; e.Texto = std::move(utf8); Eventos.push_back(e);
    }
    void Cierra() { Evento e; e.Tipo = TipoEvento::Cierra; Eventos.push_back(e); }

    std::deque<Evento> Eventos;
    // Called when a wait finds no event: lets a test add the next ones
    // once the program is waiting.
    std::function<void()> AlVaciarse;
    Reloj* RelojSimulado = nullptr;
    std::vector<Rectangulo> Zonas;
    std::vector<std::string> Punteros;
    int Presentaciones = 0;
    int EsperasVacias = 0;
    int Minimizada = 0;
    int AlFrenteVeces = 0;
    bool ConTexto = false;

private:
    Superficie siguiente_;  // the picture being put together for the next Envia
    Superficie imagen_;
};

}  // namespace parchis::prueba
