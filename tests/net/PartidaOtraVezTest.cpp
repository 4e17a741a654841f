// After the host's recorder restores an earlier position, or the host starts
// a new game, its guests get the whole game again and their copies rebuild
// it: from then on, at every roll, a copy stands where the host's game
// stands (the position, the records, the move list), also a copy that had
// gone astray before.
#include <gtest/gtest.h>

#include <random>

#include "core/Acciones.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "net/Codec.h"
#include "net/Emision.h"
#include "net/Replica.h"

using namespace parchis;
using namespace parchis::red;

namespace {

// The move list as the window keeps it: its heading, then record n's line
// at n; cut back to its first n entries.
struct Lista {
    std::vector<std::string> Lineas{""};
    void Limpia(const std::string& cabecera) { Lineas.assign(1, cabecera); }
    void Anota(int n, const std::string& l) {
        Recorta(n);
        Lineas.push_back(l);
    }
    void Recorta(int n) { Lineas.resize(std::min(Lineas.size(), static_cast<std::size_t>(std::max(n, 0)))); }
};

// What both sides show at a roll, once its face is known.
struct Instante {
    int NumJugada = 0, Jugador = 0, Cara = 0;
    std::vector<int> Caras;
    std::array<std::array<int, 5>, 5> Fichas{};
    std::array<int, 5> Espera{}, Meta{};
    std::vector<RegistroJugada> Registros;  // the completed ones
    std::vector<std::string> Lineas;        // the move list: its heading, then the record lines
    bool operator==(const Instante&) const = default;
};

Instante Toma(const ParGbl& e, const Lista& l, const std::vector<int>& caras, int jugador, int cara) {
    Instante i{e.Turno.NumJugada, jugador, cara, caras, e.Tablero.PosicionFicha, e.Tablero.FichasEnEspera,
               e.Tablero.FichasEnMeta, {}, {}};
    for (int n = 1; n < e.Turno.NumJugada; ++n) i.Registros.push_back(e.Historial.Jugadas[static_cast<std::size_t>(n)]);
    i.Lineas = l.Lineas;
    return i;
}

std::ostream& operator<<(std::ostream& o, const Instante& i) {
    return o << "record " << i.NumJugada << ", player " << i.Jugador << " rolls " << i.Cara << ", "
             << i.Lineas.size() << " lines";
}

Mensaje PorLaRed(const Mensaje& m) {
    const std::string linea = Codifica(m);
    const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), Origen::Anfitrion);
    EXPECT_EQ(r.Fallo, FalloLectura::Ninguno) << linea.substr(0, 200);
    return r.M ? *r.M : Mensaje{Latido{}};
}

enum class Suceso { Restaura, NuevaPartida };

struct Caso {
    uint32_t Semilla;
    Suceso Que;
    int En;     // completed records when it happens
    int Atras;  // the recorder's steps back before restoring
    bool Estropea;  // a roll sent wrong before it: the copy goes astray
};

// The host's side: persons pick a random movable piece; at every roll wait
// the whole game goes to the guest whenever the emitter asks for it, as a
// host's guest handling does; at the roll wait after `En` records the
// recorder restores an earlier position, or the game is left for a new one.
class Anfitriona : public Interfaz {
public:
    Anfitriona(const Caso& c) : c_(c), gen_(c.Semilla) {}
    InterfazEmisora* Emisora = nullptr;
    ParGbl* Estado = nullptr;
    std::vector<red::Mensaje> Enviado;
    std::vector<Instante> Instantes;  // the turn loop's rolls
    std::size_t Tras = 0;             // the first roll after the event
    bool Hecho = false, Jugando = false;
    int AntesDe = 0, DespuesDe = 0;  // NumJugada at the event and once it is done
    Lista L;

    bool Muestra() const override { return false; }
    void LimpiaLista(const std::string& c) override { L.Limpia(c); }
    void AnotaLinea(int n, const std::string& l) override { L.Anota(n, l); }
    void RecortaLista(int n) override { L.Recorta(n); }
    void EmpiezaJuego() override { Jugando = true; }
    void CarasTirada(int, const std::array<int, CarasPorTirada>& caras) override {
        caras_.assign(caras.begin(), caras.end());
    }
    void Tirada(int jugador, int cara) override {
        if (Jugando) Instantes.push_back(Toma(*Estado, L, caras_, jugador, cara));
    }

    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (w.Que == Espera::Tipo::Tirada && Emisora->Emite && Emisora->PartidaNueva) {
            for (red::Mensaje& m : PartidaParaUnirse(e, w, *Emisora)) Enviado.push_back(std::move(m));
            Emisora->PartidaNueva = false;
            if (Hecho && DespuesDe == 0) DespuesDe = e.Turno.NumJugada;
        }
        // The recorder's steps are orders of the same roll wait, each at its own record.
        if (w.Que == Espera::Tipo::Tirada && !Hecho && (pasos_ > 0 || e.Turno.NumJugada - 1 >= c_.En)) {
            if (c_.Que == Suceso::NuevaPartida) {
                Hecho = true;
                AntesDe = e.Turno.NumJugada;
                Tras = Instantes.size();
                AbandonaPartida(e);
                return Orden::Tirada();
            }
            using B = BotonGrabadora;
            if (pasos_ == 0) AntesDe = e.Turno.NumJugada;
            const int paso = pasos_++;
            if (paso == 0) return Orden::DeGrabadora(B::EncenderApagar);
            if (paso <= c_.Atras) return Orden::DeGrabadora(B::Retroceder);
            Hecho = true;
            Tras = Instantes.size();
            return Orden::DeGrabadora(B::Restaurar);
        }
        if (w.Que == Espera::Tipo::Tirada) return Orden::Tirada();
        if (w.Que == Espera::Tipo::Jugada) {
            std::vector<int> movibles;
            for (int f = 1; f <= NumFichas; ++f)
                if (e.Turno.Elegida.FichaMovible[f]) movibles.push_back(f);
            return Orden::Jugada(movibles[std::uniform_int_distribution<std::size_t>(0, movibles.size() - 1)(gen_)]);
        }
        return std::nullopt;
    }

private:
    const Caso& c_;
    std::mt19937 gen_;
    std::vector<int> caras_;
    int pasos_ = 0;
};

class Invitada : public Interfaz {
public:
    const Replica* Copia = nullptr;
    std::vector<Instante> Instantes;
    std::vector<int> Reconstrucciones;  // the copy's count at each roll
    Lista L;
    bool Muestra() const override { return false; }
    void LimpiaLista(const std::string& c) override { L.Limpia(c); }
    void AnotaLinea(int n, const std::string& l) override { L.Anota(n, l); }
    void RecortaLista(int n) override { L.Recorta(n); }
    void CarasTirada(int, const std::array<int, CarasPorTirada>& caras) override {
        caras_.assign(caras.begin(), caras.end());
    }
    void Tirada(int jugador, int cara) override {
        Instantes.push_back(Toma(Copia->Estado, L, caras_, jugador, cara));
        Reconstrucciones.push_back(Copia->Reconstrucciones);
    }

private:
    std::vector<int> caras_;
};

Ajustes DosPersonas() {
    Ajustes a;
    a.TipoJugador = {0, Persona, Computadora, Persona, Computadora};
    a.PausaEntreJugadas = Encendido;
    return a;
}

class PartidaOtraVez : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(PartidaOtraVez, LaCopiaSigueAlAnfitrionTrasLaPartidaEnteraDeNuevo) {
    const Caso& c = GetParam();
    ParGbl e;
    e.Config = DosPersonas();
    e.AplicaAjustes();
    Anfitriona base(c);
    base.Estado = &e;
    InterfazEmisora ui(base, [&](const Mensaje& m) { base.Enviado.push_back(m); });
    base.Emisora = &ui;
    Aleatorio azar(c.Semilla);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ASSERT_TRUE(base.Hecho);
    if (c.Que == Suceso::NuevaPartida) {
        ASSERT_FALSE(e.Turno.PartidaEnCurso) << "the first game was left";
        base.Jugando = false;
        PreparaPartida(j);
        Corre(j, EmpiezaPartida(j));
    }
    ASSERT_FALSE(e.Turno.PartidaEnCurso) << "the host's game ends";
    ASSERT_GT(base.Instantes.size(), base.Tras + 10) << "rolls after the event";
    if (c.Que == Suceso::Restaura) {
        EXPECT_LE(base.DespuesDe, base.AntesDe - c.Atras) << "the recorder went back";
        EXPECT_GT(base.DespuesDe, 0);
    }

    if (c.Estropea) {
        // The third roll the guest is sent shows another face.
        int tiradas = 0;
        for (Mensaje& m : base.Enviado)
            if (auto* t = std::get_if<red::Tirada>(&m); t && ++tiradas == 3) {
                t->Dado = t->Dado % 6 + 1;
                t->Caras = {t->Dado};
            }
    }
    Invitada vista;
    Replica copia(vista);
    vista.Copia = &copia;
    bool desfaseAntes = false;
    int partidas = 0;
    for (const Mensaje& m : base.Enviado) {
        if (std::holds_alternative<PartidaEntera>(m) && ++partidas == 2) desfaseAntes = copia.Desfase;
        copia.Recibe(PorLaRed(m));
    }
    EXPECT_EQ(partidas, 2) << "the whole game at the first roll, and again after the event";
    EXPECT_EQ(copia.Reconstrucciones, 2);
    EXPECT_EQ(desfaseAntes, c.Estropea);
    EXPECT_FALSE(copia.Desfase) << "the whole game sets a copy gone astray right";

    // Every roll after the event, as the host's.
    std::vector<Instante> tras;
    for (std::size_t i = 0; i < vista.Instantes.size(); ++i)
        if (vista.Reconstrucciones[i] == 2) tras.push_back(vista.Instantes[i]);
    const std::vector<Instante> suyos(base.Instantes.begin() + static_cast<std::ptrdiff_t>(base.Tras),
                                      base.Instantes.end());
    ASSERT_EQ(tras.size(), suyos.size());
    for (std::size_t i = 0; i < suyos.size(); ++i) ASSERT_EQ(tras[i], suyos[i]) << "roll " << i << " after it";
    if (!c.Estropea) {
        // Before it, too: the copy never went another way.
        ASSERT_EQ(vista.Instantes.size(), base.Instantes.size());
        for (std::size_t i = 0; i < base.Instantes.size(); ++i) ASSERT_EQ(vista.Instantes[i], base.Instantes[i]) << i;
    }
    EXPECT_FALSE(copia.EnMarcha()) << "the copy's game ended with the host's";
    EXPECT_EQ(copia.Estado.Tablero.PosicionFicha, e.Tablero.PosicionFicha);
    EXPECT_EQ(copia.Estado.Tablero.FichasEnMeta, e.Tablero.FichasEnMeta);
    EXPECT_EQ(copia.Estado.Turno.NumJugada, e.Turno.NumJugada);
    for (int i = 1; i <= e.Turno.NumJugada; ++i)
        ASSERT_EQ(copia.Estado.Historial.Jugadas[static_cast<std::size_t>(i)], e.Historial.Jugadas[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(vista.L.Lineas, base.L.Lineas) << "the same list, its heading too";
}

INSTANTIATE_TEST_SUITE_P(Sucesos, PartidaOtraVez,
                         ::testing::Values(Caso{31, Suceso::Restaura, 40, 6, false}, Caso{32, Suceso::Restaura, 80, 1, false},
                                           Caso{33, Suceso::Restaura, 25, 20, true}, Caso{34, Suceso::Restaura, 120, 3, true},
                                           Caso{35, Suceso::NuevaPartida, 30, 0, false},
                                           Caso{36, Suceso::NuevaPartida, 90, 0, false},
                                           Caso{37, Suceso::NuevaPartida, 15, 0, true},
                                           Caso{38, Suceso::NuevaPartida, 60, 0, true}));
