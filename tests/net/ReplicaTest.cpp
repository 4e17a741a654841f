// The guest's copy of a host's game: rebuilt from the whole game sent at a
// roll wait (also the first one of a game, also mid-game), then following
// every roll, piece, displacement and message of the host through its own
// core. At every roll the copy's position is the host's.
#include <gtest/gtest.h>

#include <random>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/Turnos.h"
#include "net/Codec.h"
#include "net/Emision.h"
#include "net/Replica.h"

using namespace parchis;
using namespace parchis::red;

namespace {

// The position at a roll, as both sides see it when the face is known.
struct Foto {
    int NumJugada, Jugador, Cara;
    std::array<std::array<int, 5>, 5> Fichas;
    std::array<int, 5> Espera, Meta;
    bool operator==(const Foto&) const = default;
};

Foto Toma(const ParGbl& e, int jugador, int cara) {
    return {e.Turno.NumJugada, jugador, cara, e.Tablero.PosicionFicha, e.Tablero.FichasEnEspera, e.Tablero.FichasEnMeta};
}

// Through the codec, as on the wire.
Mensaje PorLaRed(const Mensaje& m) {
    const std::string linea = Codifica(m);
    const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), Origen::Anfitrion);
    EXPECT_EQ(r.Fallo, FalloLectura::Ninguno) << linea.substr(0, 200);
    return r.M ? *r.M : Mensaje{Latido{}};
}

// The host's player: persons pick a random movable piece, now and then
// displace one of their pieces by hand; the guest joins at the roll wait
// after `union` completed records.
class Anfitriona : public Interfaz {
public:
    // `enJugada`: the guest joins at a person's move wait instead.
    Anfitriona(uint32_t semilla, int union_, bool enJugada = false)
        : gen_(semilla), union_(union_), enJugada_(enJugada) {}
    ParGbl* Estado = nullptr;
    std::vector<red::Mensaje> Enviado;
    std::vector<Foto> Fotos;
    Foto Ultima{};    // the last roll's, joined or not
    Foto AlUnirse{};  // the last roll's when the guest joined
    bool Unido = false;
    int Desplazadas = 0, Elegidas = 0;
    // The faces each roll's animation showed after the guest joined, and
    // the last roll's, joined or not.
    std::vector<std::vector<int>> Caras;
    std::vector<int> UltimasCaras, CarasAlUnirse;

    bool Muestra() const override { return false; }
    void CarasTirada(int, const std::array<int, CarasPorTirada>& caras) override {
        UltimasCaras.assign(caras.begin(), caras.end());
        if (Unido) Caras.push_back(UltimasCaras);
    }
    void Tirada(int jugador, int cara) override {
        Ultima = Toma(*Estado, jugador, cara);
        if (Unido) Fotos.push_back(Ultima);
    }
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (!Unido && e.Turno.NumJugada - 1 >= union_ && (w.Que == Espera::Tipo::Jugada) == enJugada_) {
            std::vector<red::Mensaje> envio = PartidaParaUnirse(e, w, UltimasCaras);
            if (!envio.empty()) {
                Unido = true;
                AlUnirse = Ultima;
                CarasAlUnirse = UltimasCaras;
                Enviado = std::move(envio);
            }
        }
        if (w.Que == Espera::Tipo::Tirada) {
            const int J = e.Turno.JugadorActual;
            if (e.Config.TipoJugador[J] == Persona && Uno(0, 15) == 0) {
                const int f = Uno(1, 4);
                const int s = e.Tablero.PosicionFicha[J][f];
                const int h = Uno(1, 68);
                if (s >= 1 && s <= 68 && h != s && e.Tablero.Casilla[h][1] == 0) {
                    ++Desplazadas;
                    return Orden::Desplazamiento(J, f, s, h);
                }
            }
            return Orden::Tirada();
        }
        if (w.Que == Espera::Tipo::Jugada) {
            std::vector<int> movibles;
            for (int f = 1; f <= NumFichas; ++f)
                if (e.Turno.Elegida.FichaMovible[f]) movibles.push_back(f);
            ++Elegidas;
            return Orden::Jugada(movibles[static_cast<std::size_t>(Uno(0, static_cast<int>(movibles.size()) - 1))]);
        }
        return std::nullopt;
    }

private:
    int Uno(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen_); }
    std::mt19937 gen_;
    int union_;
    bool enJugada_;
};

class Invitada : public Interfaz {
public:
    const ParGbl* Estado = nullptr;
    std::vector<Foto> Fotos;
    std::vector<std::vector<int>> Caras;
    int Historicos = 0;
    bool Muestra() const override { return false; }
    void CarasTirada(int, const std::array<int, CarasPorTirada>& caras) override {
        Caras.emplace_back(caras.begin(), caras.end());
    }
    void Tirada(int jugador, int cara) override { Fotos.push_back(Toma(*Estado, jugador, cara)); }
    void GrabaHistorico(const std::string&, const std::vector<std::string>&, int) override { ++Historicos; }
};

struct Caso {
    uint32_t Semilla;
    int Union;  // completed records when the guest joins
    Ajustes (*Config)();
};

Ajustes DosPersonas() {
    Ajustes a;
    a.TipoJugador = {0, Persona, Computadora, Persona, Computadora};
    a.PausaEntreJugadas = Encendido;
    return a;
}

Ajustes OtrasNormas() {
    Ajustes a = DosPersonas();
    a.TipoJugador[4] = Persona;
    a.NivelJugador = {0, 0, 100, 30, 80};
    a.NormaSalida = SalidaConCinco;
    a.NormaSeisFuera = SeisCuentaSiete;
    a.NormaCincoConCuatro = CincoCuentaCinco;
    a.NormaCincoObligatorio = CincoLibre;
    a.SentidoJuego = SentidoDirecto;
    return a;
}

Ajustes TresActivos() {
    Ajustes a = DosPersonas();
    a.EstadoJugador[2] = Inactivo;
    a.NombreJugador[1] = "Ñandú";
    return a;
}

class Reconstruccion : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(Reconstruccion, LaCopiaSigueLaPartidaDelAnfitrion) {
    const Caso& c = GetParam();
    ParGbl e;
    e.Config = c.Config();
    e.AplicaAjustes();
    Anfitriona base(c.Semilla, c.Union);
    base.Estado = &e;
    InterfazEmisora ui(base, [&](const Mensaje& m) {
        if (base.Unido) base.Enviado.push_back(m);
    });
    Aleatorio azar(c.Semilla);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ASSERT_TRUE(base.Unido);
    ASSERT_FALSE(e.Turno.PartidaEnCurso) << "the host's game ends";

    Invitada vista;
    Replica copia(vista);
    vista.Estado = &copia.Estado;
    for (const Mensaje& m : base.Enviado) copia.Recibe(PorLaRed(m));

    EXPECT_EQ(copia.Reconstrucciones, 1);
    EXPECT_FALSE(copia.Desfase);
    EXPECT_EQ(copia.DelAnfitrion, e.Config);
    ASSERT_EQ(vista.Fotos.size(), base.Fotos.size());
    for (std::size_t i = 0; i < base.Fotos.size(); ++i) ASSERT_EQ(vista.Fotos[i], base.Fotos[i]) << "roll " << i;
    // Each roll's animation shows the host's faces, all ten, in order.
    ASSERT_EQ(base.Caras.size(), base.Fotos.size());
    ASSERT_EQ(vista.Caras.size(), base.Caras.size());
    for (std::size_t i = 0; i < base.Caras.size(); ++i) ASSERT_EQ(vista.Caras[i], base.Caras[i]) << "roll " << i;
    EXPECT_FALSE(copia.EnMarcha()) << "the copy's game ended with the host's";
    EXPECT_EQ(copia.Estado.Tablero.PosicionFicha, e.Tablero.PosicionFicha);
    EXPECT_EQ(copia.Estado.Tablero.FichasEnMeta, e.Tablero.FichasEnMeta);
    EXPECT_EQ(copia.Estado.Turno.NumJugada, e.Turno.NumJugada);
    for (int i = 1; i <= e.Turno.NumJugada; ++i)
        ASSERT_EQ(copia.Estado.Historial.Jugadas[static_cast<std::size_t>(i)], e.Historial.Jugadas[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(vista.Historicos, 0) << "a guest stores nothing";
    EXPECT_GT(base.Elegidas, 0);
    std::size_t avisos = 0;
    for (const Mensaje& m : base.Enviado) avisos += std::holds_alternative<Aviso>(m);
    EXPECT_GE(avisos, 2u) << "the end's messages at least";
}

INSTANTIATE_TEST_SUITE_P(Partidas, Reconstruccion,
                         ::testing::Values(Caso{1, 0, DosPersonas}, Caso{2, 0, OtrasNormas}, Caso{3, 1, DosPersonas},
                                           Caso{4, 25, DosPersonas}, Caso{5, 60, OtrasNormas},
                                           Caso{6, 120, DosPersonas}, Caso{7, 40, TresActivos},
                                           Caso{8, 10, OtrasNormas}, Caso{9, 90, TresActivos},
                                           Caso{10, 3, OtrasNormas}));

// A guest that joins mid-game reads a copy whose NumJugada counts the
// completed records; its first pass opens the one the host is at.
TEST(Reconstruccion, LaCopiaEsperaLaMismaTiradaQueElAnfitrion) {
    ParGbl e;
    e.Config = DosPersonas();
    e.AplicaAjustes();
    Anfitriona base(11, 30);
    base.Estado = &e;
    ParGbl enLaUnion;
    struct Para : Anfitriona {
        using Anfitriona::Anfitriona;
        ParGbl* Copia = nullptr;
        std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
            const bool antes = Unido;
            auto o = Anfitriona::Ordena(e, w);
            if (!antes && Unido) {
                *Copia = e;
                e.Turno.PartidaEnCurso = false;
            }
            return o;
        }
    } para(11, 30);
    para.Estado = &e;
    para.Copia = &enLaUnion;
    Aleatorio azar(11);
    Juego j{e, para, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ASSERT_TRUE(para.Unido);

    Invitada vista;
    Replica copia(vista);
    vista.Estado = &copia.Estado;
    copia.Recibe(PorLaRed(para.Enviado.front()));
    ASSERT_TRUE(copia.EnMarcha());
    EXPECT_EQ(copia.Esperando().Que, Espera::Tipo::Tirada);
    EXPECT_EQ(copia.Estado.Turno.NumJugada, enLaUnion.Turno.NumJugada);
    EXPECT_EQ(copia.Estado.Turno.JugadorActual, enLaUnion.Turno.JugadorActual);
    EXPECT_EQ(copia.Estado.Turno.Seises, enLaUnion.Turno.Seises);
    EXPECT_EQ(copia.Estado.Tablero.PosicionFicha, enLaUnion.Tablero.PosicionFicha);
    EXPECT_EQ(copia.Estado.Tablero.Casilla, enLaUnion.Tablero.Casilla);
}

// A record that is not the host's is noticed, and the copy stops there
// until the next whole game.
TEST(Reconstruccion, UnRegistroAjenoSeNota) {
    ParGbl e;
    e.Config = DosPersonas();
    e.AplicaAjustes();
    Anfitriona base(12, 5);
    base.Estado = &e;
    InterfazEmisora ui(base, [&](const Mensaje& m) {
        if (base.Unido) base.Enviado.push_back(m);
    });
    Aleatorio azar(12);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    // The fifth roll after joining shows another face.
    int tiradas = 0;
    for (Mensaje& m : base.Enviado)
        if (auto* t = std::get_if<red::Tirada>(&m); t && ++tiradas == 5) t->Dado = t->Dado % 6 + 1;
    Invitada vista;
    Replica copia(vista);
    vista.Estado = &copia.Estado;
    for (const Mensaje& m : base.Enviado) copia.Recibe(m);
    EXPECT_TRUE(copia.Desfase);
    EXPECT_TRUE(copia.EnMarcha()) << "stopped, not ended";
    copia.Recibe(FotoPartida(e));
    EXPECT_FALSE(copia.Desfase) << "a whole game starts again";
    EXPECT_EQ(copia.Reconstrucciones, 2);
}

// A guest that joins while the host waits for a person's move: the game
// read with its completed records only stands at the roll before, and the
// roll sent after it brings the copy to the host's wait.
TEST(Reconstruccion, AMediaPasadaLaCopiaRepiteLaTiradaDelAnfitrion) {
    for (uint32_t s : {21u, 22u, 23u, 24u}) {
        ParGbl e;
        e.Config = DosPersonas();
        e.AplicaAjustes();
        Anfitriona base(s, 20 + static_cast<int>(s), true);
        base.Estado = &e;
        InterfazEmisora ui(base, [&](const Mensaje& m) {
            if (base.Unido) base.Enviado.push_back(m);
        });
        Aleatorio azar(s);
        Juego j{e, ui, azar};
        PreparaPartida(j);
        Corre(j, EmpiezaPartida(j));
        ASSERT_TRUE(base.Unido) << s;
        ASSERT_GE(base.Enviado.size(), 2u);
        ASSERT_TRUE(std::holds_alternative<Tirada>(base.Enviado[1])) << "the roll of the move awaited";

        Invitada vista;
        Replica copia(vista);
        vista.Estado = &copia.Estado;
        copia.Recibe(PorLaRed(base.Enviado[0]));
        copia.Recibe(PorLaRed(base.Enviado[1]));
        ASSERT_TRUE(copia.EnMarcha());
        EXPECT_EQ(copia.Esperando().Que, Espera::Tipo::Jugada) << "at the host's wait";
        ASSERT_EQ(vista.Fotos.size(), 1u);
        const Foto& primera = vista.Fotos.front();
        const Tirada& t = std::get<Tirada>(base.Enviado[1]);
        EXPECT_EQ(primera.Jugador, t.Jugador);
        EXPECT_EQ(primera.Cara, t.Dado);
        EXPECT_EQ(primera, base.AlUnirse) << "the same position at the same roll";
        ASSERT_EQ(base.CarasAlUnirse.size(), CarasPorTirada);
        EXPECT_EQ(t.Caras, base.CarasAlUnirse) << "the faces the host's die showed";
        ASSERT_EQ(vista.Caras.size(), 1u);
        EXPECT_EQ(vista.Caras.front(), base.CarasAlUnirse);
        for (std::size_t i = 2; i < base.Enviado.size(); ++i) copia.Recibe(PorLaRed(base.Enviado[i]));
        EXPECT_FALSE(copia.Desfase) << s;
        ASSERT_EQ(vista.Fotos.size(), base.Fotos.size() + 1);
        for (std::size_t i = 0; i < base.Fotos.size(); ++i) ASSERT_EQ(vista.Fotos[i + 1], base.Fotos[i]) << i;
        ASSERT_EQ(vista.Caras.size(), base.Caras.size() + 1);
        for (std::size_t i = 0; i < base.Caras.size(); ++i) ASSERT_EQ(vista.Caras[i + 1], base.Caras[i]) << i;
        EXPECT_FALSE(copia.EnMarcha());
        EXPECT_EQ(copia.Estado.Tablero.FichasEnMeta, e.Tablero.FichasEnMeta);
    }
}

// The copy's die draws exactly the faces sent when there are ten; fewer are
// its last ones, led in by faces that keep each unlike the one before. A
// roll's faces never spill into the next roll.
TEST(AzarDelAnfitrion, ElDadoDeLaCopiaMuestraLasCarasEnviadas) {
    const std::vector<std::vector<int>> casos = {
        {3, 6, 1, 4, 2, 6, 3, 1, 4, 5}, {1, 2, 1, 2, 1, 2, 1, 2, 1, 2}, {6}, {1}, {5, 6}, {6, 1, 6}, {2, 3, 4, 5, 6, 1, 2, 3, 4},
    };
    ParGbl e;
    Interfaz nada;
    AzarDelAnfitrion azar;
    Juego j{e, nada, azar};
    for (const std::vector<int>& c : casos) {
        azar.Pon({4, 2, 4, 2, 4, 2, 4, 2, 4, 2, 4});  // left over by a roll never made
        azar.Pon(c);
        std::array<int, CarasPorTirada> caras{};
        EXPECT_EQ(SacaCaras(j, caras), c.back());
        const std::vector<int> vistas(caras.begin(), caras.end());
        EXPECT_TRUE(std::equal(c.begin(), c.end(), vistas.end() - static_cast<std::ptrdiff_t>(c.size())))
            << "the faces sent, last";
        for (std::size_t i = 1; i < vistas.size(); ++i) EXPECT_NE(vistas[i], vistas[i - 1]) << i;
        // Nothing is left for a roll that was not sent, which still ends.
        std::array<int, CarasPorTirada> siguiente{};
        const int otra = SacaCaras(j, siguiente);
        EXPECT_TRUE(otra >= 1 && otra <= 6);
    }
    // A face alone, as the copy has always been sent it: the face and another, in turn.
    azar.Pon(5);
    std::array<int, CarasPorTirada> caras{};
    SacaCaras(j, caras);
    EXPECT_EQ(caras, (std::array<int, CarasPorTirada>{6, 5, 6, 5, 6, 5, 6, 5, 6, 5}));
}
