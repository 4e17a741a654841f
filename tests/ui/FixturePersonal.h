// The settings window on the window tests' fixture, the messages it shows
// recorded and the main window's parts it calls counted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/Fixture.h"
#include "ui/Personal.h"

namespace parchis::prueba {

struct Aviso {
    std::string Titulo, Texto;
    int Lineas, Botones;
    bool operator==(const Aviso&) const = default;
};

struct FixturePersonal {
    explicit FixturePersonal(int ancho = 800, int alto = 600) : base(ancho, alto) { e.AplicaAjustes(); }

    EnlacesPersonal Enlaces() {
        EnlacesPersonal en;
        en.DibujaNombres = [this] { ++nombresDibujados; };
        en.PonInformacionBotones = [this] { ++informacionPuesta; };
        en.AbreAyuda = [this](int tema) { temas.push_back(tema); };
        en.Mensaje = [this](const std::string& t, const std::string& x, int l, int b) { avisos.push_back({t, x, l, b}); };
        return en;
    }
    // Opens the window (the test sends it events itself).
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
    // An event of the client area given to the desktop, as from the screen,
    // and the desktop's turns until the window's timed steps are over.
    void Da(Evento ev) {
        ev.X += v->X, ev.Y += v->Y;
        d.Despacha(ev);
        while (v->Ocupada()) d.Atiende(Escritorio::EsperaInactiva);
    }
    void Clic(double x, double y) {
        Da(En(TipoEvento::Pulsa, x, y));
        Da(En(TipoEvento::Suelta, x, y));
    }
    void Pulsa(double x, double y) { Da(En(TipoEvento::Pulsa, x, y)); }
    void Mueve(double x, double y) { Da(En(TipoEvento::Mueve, x, y)); }
    void Suelta(double x, double y) { Da(En(TipoEvento::Suelta, x, y)); }
    void Escribe(const std::string& utf8) {
        Evento ev;
        ev.Tipo = TipoEvento::Texto, ev.Texto = utf8;
        Da(ev);
    }
    void Tecla(int c) {
        Evento ev;
        ev.Tipo = TipoEvento::Tecla, ev.Caracter = c;
        Da(ev);
    }
    void Especial(TeclaEspecial t) {
        Evento ev;
        ev.Tipo = TipoEvento::Especial, ev.Especial = t;
        Da(ev);
    }
    // A click on the switch of the selector anchored at (x, y).
    void ClicInterruptor(int x, int y) { Clic(x + 10, y + 20); }

    Fixture base;
    RelojPrueba& reloj = base.Tiempo;
    PantallaPrueba& p = base.Monitor;
    Escritorio& d = base.Ventanas;
    ParGbl& e = base.Estado;
    std::vector<int>& clips = base.Salida.Clips;
    Contexto& ctx = base.Ctx;
    std::unique_ptr<Personal> v;

    std::vector<Aviso> avisos;
    std::vector<int> temas;
    int nombresDibujados = 0, informacionPuesta = 0;
};

}  // namespace parchis::prueba
