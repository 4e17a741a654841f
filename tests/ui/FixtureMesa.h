// The main window on the window tests' fixture.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Mandos.h"
#include "tests/ui/Fixture.h"
#include "ui/VentanaMesa.h"

namespace parchis::prueba {

// Waits as `que` again and again, keeping each order it is given.
Tarea<> EsperaOrdenes(std::vector<Orden>& ordenes, Espera::Tipo que);

// A game that waits as the turn loop does, at the roll wait or for a
// person's move, and keeps the orders the windows give it.
struct PartidaQueEspera {
    Conductor C;
    std::vector<Orden> Ordenes;

    void Aguarda(Espera::Tipo que) {
        C.Abandona();
        C.Arranca(EsperaOrdenes(Ordenes, que));
    }
    // The order given since the last look, taken: the wait goes on.
    std::optional<Orden> Toma() {
        if (!C.TieneOrden()) return std::nullopt;
        C.Reanuda();
        return Ordenes.back();
    }
};

struct MesaPrueba : Fixture {
    explicit MesaPrueba(int ancho = 800, int alto = 600) : Fixture(ancho, alto) {
        e.Config.VelocidadJuego = 100;  // no waits
        Ctx.Partida = &partida.C;
        mesa = std::make_unique<VentanaMesa>(Ctx);
        mandos = std::make_unique<Mandos>(Ctx, *mesa);
        // The commands run as the program runs them.
        mesa->AlComando = [this](Comando c) { mandos->Ejecuta(c); };
        mesa->AbreMesa();
        escritorio.Abre(*mesa);
        mesa->Activa();
        escritorio.Presenta();
    }

    const Control& ControlLlamado(const std::string& nombre) const {
        for (const Control* c : mesa->Controles)
            if (c->Nombre == nombre) return *c;
        throw std::runtime_error("no control " + nombre);
    }

    // Centre of a piece as the pointer handlers see it.
    Posicion Centro(int casilla, int jugador, int caja, int meta) const {
        return mesa->G().PosicionCasilla(casilla, jugador, caja, meta);
    }

    void Clic(double x, double y, int boton = BotonIzquierdo) {
        pantalla.Clic(x, y, boton);
        escritorio.Atiende(0);
    }
    void Tecla(int c) {
        pantalla.Tecla(c);
        escritorio.Atiende(0);
    }
    void Mueve(double x, double y) {
        pantalla.Mueve(x, y);
        escritorio.Atiende(0);
    }

    PantallaPrueba& pantalla = Monitor;
    Escritorio& escritorio = Ventanas;
    ParGbl& e = Estado;
    std::vector<int>& sonidos = Salida.Clips;
    PartidaQueEspera partida;
    std::unique_ptr<VentanaMesa> mesa;
    std::unique_ptr<Mandos> mandos;
};

// A game waiting for `jugador`'s roll, every piece in its box.
inline void EsperaTirada(MesaPrueba& m, int jugador) {
    ParGbl& e = m.e;
    VaciaTablero(e.Tablero);
    e.Turno.PartidaEnCurso = true;
    e.Turno.JugadorActual = jugador;
    e.Turno.NumJugada = 1;
    m.partida.Aguarda(Espera::Tipo::Tirada);
}

// The same game waiting for a person's move instead.
inline void AguardaJugada(MesaPrueba& m) { m.partida.Aguarda(Espera::Tipo::Jugada); }

}  // namespace parchis::prueba
