// A game stored in a settings file, read by the program's reader and put
// back on the board as a continued game draws it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "board/ColoresTablero.h"
#include "board/Mesa.h"
#include "core/Aleatorio.h"
#include "core/Interfaz.h"
#include "core/Juego.h"
#include "files/CargaConfiguracion.h"
#include "files/Configuracion.h"

using namespace parchis;

namespace {

class AvisoFalla : public Interfaz {
public:
    bool Mensaje(const std::string& titulo, const std::string& texto, int, int) override {
        ADD_FAILURE() << titulo << ": " << texto;
        return false;
    }
};

class PartidaGuardada : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream f(std::string(DATOS_PRUEBAS_BOARD) + "/partida.ini", std::ios::binary);
        ASSERT_TRUE(f.good());
        const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        PonValoresPorDefecto(e);
        AvisoFalla ui;
        Aleatorio azar(1);
        Juego j{e, ui, azar};
        ASSERT_EQ(CargaConfiguracion(j, LeeConfiguracionDeTexto(bytes, j.Estado)), 0);
        ASSERT_TRUE(e.Turno.PartidaEnCurso);
        mesa.Abre(e.Config);
        mesa.DibujaPosicion(e);
    }

    // The light rim at the top of a piece: a colour the empty board never has.
    bool HayFicha(int x, int y) const {
        return mesa.Ventana().Punto(x, y - mesa.G.DiametroFicha / 2) == ColorBrillo;
    }

    ParGbl e;
    Mesa mesa{800, 600};
};

}  // namespace

// The stored game: Rojo inactive with four pieces waiting, pieces in
// boxes, on the track, in home columns and at goals.
TEST_F(PartidaGuardada, CadaFichaEnSuSitio) {
    const Geometria& g = mesa.G;
    int dibujadas = 0;
    for (int p = 1; p <= 4; ++p) {
        const bool activo = e.Config.EstadoJugador[p] == 1;
        for (int k = 1; k <= 4; ++k) {
            const Posicion caja = g.PosicionCasilla(0, p, k, 0);
            EXPECT_EQ(HayFicha(caja.PosX, caja.PosY), activo && k <= e.Tablero.FichasEnEspera[p]) << "caja de " << p << ", hueco " << k;
            const Posicion meta = g.PosicionCasilla(CasillaMeta[p], p, 0, k);
            EXPECT_EQ(HayFicha(meta.PosX, meta.PosY), k <= e.Tablero.FichasEnMeta[p]) << "meta de " << p << ", hueco " << k;
        }
        for (int f = 1; f <= 4; ++f) {
            const int s = e.Tablero.PosicionFicha[p][f];
            if (s == 0 || s == CasillaMeta[p]) continue;
            const Posicion centro = g.PosicionCasilla(s, p, 0, 0);
            const bool pareja = e.Tablero.Casilla[s][1] != 0 && e.Tablero.Casilla[s][2] != 0;
            const Medidas desvio = pareja ? g.MedidasCasilla(s) : Medidas{};
            const int lado = e.Tablero.Casilla[s][2] == CodigoFicha(p, f) ? 1 : -1;
            EXPECT_TRUE(HayFicha(centro.PosX + lado * desvio.DesvioX, centro.PosY + lado * desvio.DesvioY)) << "ficha " << p << f;
            ++dibujadas;
        }
    }
    EXPECT_GT(dibujadas, 3);
    EXPECT_EQ(e.Config.EstadoJugador[3], 2);
    EXPECT_EQ(e.Tablero.FichasEnEspera[3], 4);
}

TEST_F(PartidaGuardada, NombresLeidos) {
    // Rojo is inactive: no plate. The others show theirs.
    EXPECT_EQ(mesa.Ventana().Punto(70, 20), mesa.TableroVacio().Punto(70, 20));
    EXPECT_EQ(mesa.Ventana().Punto(448, 20), ColorLuz);
    EXPECT_EQ(e.Config.NombreJugador[2], "Bartolomé");
}
