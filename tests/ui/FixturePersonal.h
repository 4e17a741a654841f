// The settings window on a test screen with a clock that moves only when a
// wait or a pause lets it, the clips it plays and the messages it shows
// recorded, and the main window's parts it calls counted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Estado.h"
#include "platform/SalidaSonido.h"
#include "resources/Sonido.h"
#include "tests/ui/PantallaPrueba.h"
#include "ui/Contexto.h"
#include "ui/Escritorio.h"
#include "ui/Personal.h"

namespace parchis::prueba {

class RelojManual : public Reloj {
public:
    Instante Ahora() const override { return t; }
    void DuermeHasta(Instante fin) override {
        if (fin > t) t = fin;
    }
    Instante t{};
};

class SalidaGrabada : public SalidaSonido {
public:
    explicit SalidaGrabada(std::vector<int>& clips) : clips_(clips) {}
    void Toca(int clip, const std::vector<std::uint8_t>&) override { clips_.push_back(clip); }
    int Sonando() const override { return clips_.empty() ? 0 : clips_.back(); }

private:
    std::vector<int>& clips_;
};

struct Aviso {
    std::string Titulo, Texto;
    int Lineas, Botones;
    bool operator==(const Aviso&) const = default;
};

struct FixturePersonal {
    explicit FixturePersonal(int ancho = 800, int alto = 600) : p(ancho, alto), d(p, reloj) {
        p.RelojSimulado = &reloj;
        e.AplicaAjustes();
    }

    EnlacesPersonal Enlaces() {
        EnlacesPersonal en;
        en.DibujaNombres = [this] { ++nombresDibujados; };
        en.PonInformacionBotones = [this] { ++informacionPuesta; };
        en.AbreAyuda = [this](int tema) { temas.push_back(tema); };
        en.Mensaje = [this](const std::string& t, const std::string& x, int l, int b) { avisos.push_back({t, x, l, b}); };
        return en;
    }
    // Opens the window (not modally: the test sends it events itself).
    Personal& Abre() {
        v = std::make_unique<Personal>(ctx, Enlaces());
        d.Abre(*v);
        d.Presenta();
        return *v;
    }

    // Events in the window's client area.
    Evento En(TipoEvento t, double x, double y) const {
        Evento ev;
        ev.Tipo = t, ev.X = x, ev.Y = y, ev.Boton = BotonIzquierdo;
        return ev;
    }
    void Clic(double x, double y) {
        v->Atiende(En(TipoEvento::Pulsa, x, y));
        v->Atiende(En(TipoEvento::Suelta, x, y));
    }
    void Pulsa(double x, double y) { v->Atiende(En(TipoEvento::Pulsa, x, y)); }
    void Mueve(double x, double y) { v->Atiende(En(TipoEvento::Mueve, x, y)); }
    void Suelta(double x, double y) { v->Atiende(En(TipoEvento::Suelta, x, y)); }
    void Escribe(const std::string& utf8) {
        Evento ev;
        ev.Tipo = TipoEvento::Texto, ev.Texto = utf8;
        v->Atiende(ev);
    }
    void Tecla(int c) {
        Evento ev;
        ev.Tipo = TipoEvento::Tecla, ev.Caracter = c;
        v->Atiende(ev);
    }
    void Especial(TeclaEspecial t) {
        Evento ev;
        ev.Tipo = TipoEvento::Especial, ev.Especial = t;
        v->Atiende(ev);
    }
    // A click on the switch of the selector anchored at (x, y).
    void ClicInterruptor(int x, int y) { Clic(x + 10, y + 20); }

    RelojManual reloj;
    PantallaPrueba p;
    Escritorio d;
    ParGbl e;
    std::vector<int> clips;
    Sonido sonido{std::make_unique<SalidaGrabada>(clips)};
    Contexto ctx{d, e, sonido, reloj};
    std::unique_ptr<Personal> v;

    std::vector<Aviso> avisos;
    std::vector<int> temas;
    int nombresDibujados = 0, informacionPuesta = 0;
};

}  // namespace parchis::prueba
