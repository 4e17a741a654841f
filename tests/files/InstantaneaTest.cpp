// The copy of the settings file taken at the turn loop's waits: what an end
// between two waits writes, in a real game played headless.
#include <gtest/gtest.h>

#include "Ayudas.h"
#include "core/Comienzo.h"
#include "core/Directo.h"
#include "files/CarpetaTrabajo.h"
#include "files/Configuracion.h"
#include "files/Instantanea.h"

namespace parchis {
namespace {

using namespace prueba;

// Takes the copy at every wait, as the program does, and at the n-th slide
// of a piece (a move half made) notes what an end there would write.
class InterfazCorte : public InterfazGrabada {
public:
    explicit InterfazCorte(int corte) : corte_(corte) {}
    InstantaneaConfiguracion Copia;
    std::string EnLaEspera;  // what a yes to button 6 wrote at the last wait
    std::string Escrito, Vivo;
    bool Cortado = false;

    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        Copia.Toma(e);
        ParGbl salida = e;
        EnLaEspera = TextoConfiguracion(salida);
        return InterfazGrabada::Ordena(e, w);
    }
    Tarea<> AnimaFicha(const ParGbl& e, int, int, int) override {
        if (++deslizadas_ != corte_) return Nada();
        Escrito = Copia.Contenido(e);
        Vivo = TextoConfiguracion(e);
        Cortado = true;
        Estado->Turno.PartidaEnCurso = false;  // the game stops there
        return Nada();
    }

private:
    int corte_;
    int deslizadas_ = 0;
};

TEST(Instantanea, UnCorteAMitadDeJugadaGuardaLaPartidaDeLaUltimaEspera) {
    for (int corte : {3, 17, 60}) {
        ParGbl e;
        InterfazCorte ui(corte);
        Aleatorio azar(7);
        Juego j{e, ui, azar};
        ui.Estado = &e;
        PreparaPartida(j);
        Corre(j, EmpiezaPartida(j));
        ASSERT_TRUE(ui.Cortado) << corte;
        EXPECT_EQ(ui.Escrito, ui.EnLaEspera) << corte;
        // The state itself, mid-move, is not what the wait held.
        EXPECT_NE(ui.Vivo, ui.EnLaEspera) << corte;

        Lectura l(ui.Escrito);
        EXPECT_TRUE(l.Ui.Mensajes.empty()) << corte << ": " << l.Ui.Mensajes.front().Texto;
        EXPECT_TRUE(l.Estado.Turno.PartidaEnCurso) << corte;
        EXPECT_TRUE(PartidaCoherente(l.Estado)) << corte;
    }
}

// Right after reading, the state stands at the last stored record: the
// copy taken then is the file as read, byte for byte, while writing the
// state as it stands would drop a record.
TEST(Instantanea, LaCopiaDeLoLeidoEsElFicheroLeido) {
    for (int registros : {1, 7, 40}) {
        ParGbl enLaEspera = PartidaTrasRegistros(registros);
        const std::string fichero = TextoConfiguracion(enLaEspera);
        Lectura l(fichero);
        ASSERT_TRUE(l.Ui.Mensajes.empty()) << registros;
        ASSERT_TRUE(l.Estado.Turno.PartidaEnCurso) << registros;
        InstantaneaConfiguracion c;
        c.TomaLeida(l.Estado);
        EXPECT_EQ(c.Contenido(l.Estado), fichero) << registros;
        ParGbl comoEsta = l.Estado;
        EXPECT_NE(TextoConfiguracion(comoEsta), fichero) << registros;
    }
    // Without a game the state as read is what is written.
    Lectura sinPartida(TextoConfiguracion(ParGbl{}));
    InstantaneaConfiguracion c;
    c.TomaLeida(sinPartida.Estado);
    EXPECT_EQ(c.Contenido(sinPartida.Estado), TextoConfiguracion(sinPartida.Estado));
}

TEST(Instantanea, TomarLaCopiaNoCambiaLaPartida) {
    // The first wait of a game: no move completed, which the file stores as
    // no game.
    ParGbl e = PartidaTrasRegistros(0);
    ASSERT_TRUE(e.Turno.PartidaEnCurso);
    e.Turno.RepiteTurno = false;
    const ParGbl antes = e;
    InstantaneaConfiguracion c;
    c.Toma(e);
    EXPECT_TRUE(e.Turno.PartidaEnCurso);
    EXPECT_FALSE(e.Turno.RepiteTurno);
    EXPECT_EQ(TextoConfiguracion(e), TextoConfiguracion(antes));
    ParGbl salida = e;
    EXPECT_EQ(c.Contenido(e), TextoConfiguracion(salida));
    EXPECT_FALSE(Lectura(c.Contenido(e)).Estado.Turno.PartidaEnCurso);
}

TEST(Instantanea, ConLaGrabadoraEncendidaQuedaElPresente) {
    ParGbl e = PartidaTrasRegistros(12);
    InstantaneaConfiguracion c;
    c.Toma(e);
    const std::string presente = c.Contenido(e);
    // Stepping back rewinds the board and the count.
    ParGbl atras = e;
    atras.Grabadora.GrabadoraEncendida = true;
    atras.Turno.NumJugada = 5;
    c.Toma(atras);
    EXPECT_EQ(c.Contenido(atras), presente);
    EXPECT_EQ(Lectura(presente).Estado.Turno.NumJugada, 12);
}

TEST(Instantanea, SinPartidaSeGuardaElEstadoDeAhora) {
    ParGbl e = PartidaTrasRegistros(12);
    InstantaneaConfiguracion c;
    c.Toma(e);
    // The game is abandoned and a setting changed afterwards.
    e.Turno.PartidaEnCurso = false;
    e.Config.NombreJugador[2] = "Luisa";
    const Lectura l(c.Contenido(e));
    EXPECT_FALSE(l.Estado.Turno.PartidaEnCurso);
    EXPECT_EQ(l.Estado.Config.NombreJugador[2], "Luisa");
}

TEST(Instantanea, UnaPartidaGanadaNoSeGuardaParaContinuar) {
    ParGbl e = PartidaTrasRegistros(12);
    InstantaneaConfiguracion c;
    c.Toma(e);
    // The winning move made, the end messages still open.
    e.Tablero.FichasEnMeta[3] = NumFichas;
    const Lectura l(c.Contenido(e));
    EXPECT_FALSE(l.Estado.Turno.PartidaEnCurso);
    EXPECT_EQ(l.Estado.Config.NombreJugador[1], e.Config.NombreJugador[1]);
}

TEST(Instantanea, GrabaSoloLoQueTiene) {
    CarpetaTemporal carpeta;
    const auto ini = carpeta / FicheroConfiguracion;
    ParGbl e = PartidaTrasRegistros(12);
    InstantaneaConfiguracion c;
    EXPECT_TRUE(c.Vacia());
    EXPECT_FALSE(c.Graba(e, ini));  // nothing taken yet: the file as it was
    EXPECT_FALSE(std::filesystem::exists(ini));

    c.Toma(e);
    ASSERT_TRUE(c.Graba(e, ini));
    EXPECT_EQ(LeeBytes(ini), c.Contenido(e));
    EXPECT_EQ(Ficheros(carpeta.Ruta()), std::vector<std::string>{FicheroConfiguracion});

    std::filesystem::remove(ini);
    std::filesystem::create_directory(ini);
    FalloEscritura f;
    EXPECT_FALSE(c.Graba(e, ini, &f));
    EXPECT_EQ(f.Etapa, FalloEscritura::Paso::Sustituye);
}

}  // namespace
}  // namespace parchis
