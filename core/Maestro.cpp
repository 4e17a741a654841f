#include "core/Maestro.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

#include "core/Acciones.h"
#include "core/Bucle.h"
#include "core/Directo.h"
#include "core/Juego.h"
#include "core/Reglas.h"
#include "core/ValorPosicion.h"

namespace parchis {

namespace {

uint64_t SplitMix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// A playout's world: nothing is shown, the rolls do not wait, the first
// move wait plays the candidate and every later one EligeJugada's move.
// With a horizon the game stops at the first roll after that many records,
// when every bonus move and capture of the turns before has been played.
class InterfazSimulada : public Interfaz {
public:
    ParGbl* Estado = nullptr;
    int Candidata = 0;
    int Horizonte = 0;
    const PesosJugada* Jugador = nullptr;
    int Nivel = 0;  // the level Jugador's score is taken at
    int Jugadas = 0;
    bool Parada = false;
    void JugadaEjecutada(const ParGbl&) override { ++Jugadas; }
    void Tirada(int, int) override {
        if (Horizonte > 0 && Jugadas >= Horizonte) {
            Estado->Turno.PartidaEnCurso = false;
            Parada = true;
        }
    }
    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (w.Que != Espera::Tipo::Jugada) return Orden::Tirada();
        if (Candidata != 0 && e.Turno.Elegida.FichaMovible[Candidata]) {
            const int ficha = Candidata;
            Candidata = 0;
            return Orden::Jugada(ficha);
        }
        if (Jugador) {
            int& nivel = e.Config.NivelJugador[e.Turno.JugadorActual];
            const int antes = nivel;
            nivel = Nivel;
            const int ficha = FichaJugadorMaestro(e, *Jugador);
            nivel = antes;
            return Orden::Jugada(ficha);
        }
        return Orden::Jugada();
    }
    bool ConLista() const override { return false; }
    bool Muestra() const override { return false; }
};

struct Candidata {
    int Ficha = 0, Origen = 0, Destino = 0;
    bool Viva = true;
    std::vector<float> Valor{};  // per playout: 1 won; a loss by how near the player came
};

// The state from which every playout starts: the move choice of this pass
// is played again without a roll (the count is kept), the current player
// waits for its move like a person, and nobody else waits for anything.
// Passing the turn loop a bonus-move pass (no roll, the count already set)
// with the player kept leaves Seises and RepiteTurno as the real pass has
// them: a six keeps the turn, any other throw has cleared Seises.
ParGbl EstadoDeSalida(const ParGbl& e, const OpcionesMaestro& o) {
    ParGbl b = e;
    const int J = e.Turno.JugadorActual;
    Ajustes& a = b.Config;
    for (int p = 1; p <= NumJugadores; ++p) {
        if (a.TipoJugador[p] != Computadora || !o.RivalesPorNivel) a.NivelJugador[p] = o.NivelReferencia;
        a.TipoJugador[p] = Computadora;
    }
    // With a player of its own the turn loop's scoring of the Maestro's
    // moves is never used: at level 0 it costs next to nothing.
    a.NivelJugador[J] = o.Jugador ? 0 : o.NivelReferencia;
    a.TipoJugador[J] = Persona;
    a.PausaEntreJugadas = Apagado;
    b.Turno.PartidaEnCurso = true;
    b.Grabadora.GrabadoraEncendida = false;
    b.Turno.NumJugada = e.Turno.NumJugada - 1;
    b.Turno.RepiteTurno = true;
    b.Turno.TiraDado = false;
    b.Turno.JugadaExtra = 0;
    b.Turno.Captura = 0;
    return b;
}

// Plays the game out from `salida` with `ficha` moved first: 1 when
// `jugador` wins, otherwise o.Premio times the share of its way it made;
// stopped at the horizon, the share of wins the value gives it.
// `trabajo` is reused from one playout to the next.
float JuegaPartida(const ParGbl& salida, ParGbl& trabajo, int jugador, int ficha, uint64_t semilla,
                   const OpcionesMaestro& o) {
    trabajo = salida;
    InterfazSimulada ui;
    ui.Estado = &trabajo;
    ui.Candidata = ficha;
    ui.Horizonte = o.Horizonte;
    ui.Jugador = o.Jugador;
    ui.Nivel = o.NivelReferencia;
    Aleatorio azar(semilla);
    Juego j{trabajo, ui, azar};
    Corre(j, BuclePartida(j));
    const double premio = o.Premio;
    trabajo.Config.NivelJugador[jugador] = o.NivelReferencia;  // as the value knows the Maestro
    if (ui.Parada) return static_cast<float>(ValorPosicion(trabajo, jugador));
    if (trabajo.Tablero.FichasEnMeta[jugador] == NumFichas) return 1;
    if (premio == 0) return 0;
    int recorrido = 0;
    for (int k = 1; k <= NumFichas; ++k) recorrido += Recorrido(trabajo.Tablero, jugador, k);
    return static_cast<float>(premio * recorrido / (NumFichas * PasosHastaMeta));
}

// Mean and standard error of the paired differences a - b over the first n playouts.
struct Diferencia {
    double Media = 0, Error = 0;
};
Diferencia Compara(const Candidata& a, const Candidata& b, int n) {
    double suma = 0, cuadrados = 0;
    for (int i = 0; i < n; ++i) {
        const double d = double(a.Valor[i]) - double(b.Valor[i]);
        suma += d;
        cuadrados += d * d;
    }
    Diferencia r;
    if (n == 0) return r;
    r.Media = suma / n;
    // Never below the variance of one disagreement in n: a few playouts
    // that all agree prove little.
    const double varianza = std::max(1.0 / n, cuadrados / n - r.Media * r.Media);
    r.Error = std::sqrt(varianza / n);
    return r;
}

double Suma(const Candidata& c, int n) {
    double v = 0;
    for (int i = 0; i < n; ++i) v += c.Valor[i];
    return v;
}

}  // namespace

uint64_t SemillaDecision(uint64_t semillaPartida, int numJugada) {
    return SplitMix(SplitMix(semillaPartida ^ 0x4D61657374726FULL) + static_cast<uint64_t>(numJugada));
}

OpcionesMaestro OpcionesDeJugada(const ParGbl& e, const PresupuestoMaestro& p, uint64_t semillaPartida) {
    OpcionesMaestro o;
    const int nivel = std::clamp(e.Config.NivelJugador[e.Turno.JugadorActual], 0, 100);
    o.Semilla = SemillaDecision(semillaPartida, e.Turno.NumJugada);
    o.Partidas = std::max(1, p.Partidas);
    o.Segundos = p.Segundos;
    o.Horizonte = std::max(0, p.Horizonte);
    o.Flojas = 1 - nivel / 100.0;
    o.Hilos = p.Hilos > 0 ? p.Hilos : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return o;
}

Eleccion EligeMaestro(const ParGbl& e, const OpcionesMaestro& o) {
    const auto inicio = std::chrono::steady_clock::now();
    const int J = e.Turno.JugadorActual;
    Eleccion r{e.Turno.Elegida.Ficha, e.Turno.Elegida.Origen, e.Turno.Elegida.Destino};

    // A decision the level leaves unsearched: EligeJugada's at the weak level.
    if (o.Flojas > 0 && double(SplitMix(o.Semilla ^ 0x466C6F6A61ULL) >> 11) * 0x1p-53 < o.Flojas) {
        ParGbl flojo = e;
        flojo.Config.NivelJugador[J] = o.NivelFlojo;
        const EleccionJugada f = EligeJugada(flojo);
        r.Ficha = f.Ficha;
        r.Origen = f.Origen;
        r.Destino = f.Destino;
        r.Candidatas = f.NumJugadasPosibles;
        return r;
    }

    // The kept move: EligeJugada's at the reference level.
    ParGbl referencia = e;
    referencia.Config.NivelJugador[J] = o.NivelReferencia;
    AnotaEleccion(referencia);
    const int fichaGuardada = o.Jugador && o.GuardaJugador && referencia.Turno.Elegida.NumJugadasPosibles >= 2
                                  ? FichaJugadorMaestro(referencia, *o.Jugador)
                                  : referencia.Turno.Elegida.Ficha;

    // One candidate per origin square: two pieces on one square make the same move.
    std::vector<Candidata> c;
    int guardada = -1;
    for (int k = 1; k <= NumFichas; ++k) {
        if (!referencia.Turno.Elegida.FichaMovible[k]) continue;
        const int origen = e.Tablero.PosicionFicha[J][k];
        auto igual = std::find_if(c.begin(), c.end(), [origen](const Candidata& x) { return x.Origen == origen; });
        if (igual == c.end()) {
            c.push_back({k, origen, DestinoFicha(e, J, k, e.Turno.Cuenta)});
            igual = c.end() - 1;
        }
        if (k == fichaGuardada) {
            guardada = static_cast<int>(igual - c.begin());
            *igual = {k, origen, igual->Destino};
        }
    }
    r.Candidatas = static_cast<int>(c.size());
    if (c.size() < 2 || guardada < 0 || referencia.Turno.Elegida.NumJugadasPosibles < 2) return r;

    const int maximo = std::max(1, o.Partidas);
    const int lote = std::clamp(o.Lote, 1, maximo);
    for (Candidata& x : c) x.Valor.assign(static_cast<size_t>(maximo), 0);
    const ParGbl salida = EstadoDeSalida(e, o);
    const int hilos = std::max(1, o.Hilos);
    std::atomic<bool> cortada{o.Detener && *o.Detener};

    // Rounds of `lote` playouts for every live candidate; playout i of every
    // candidate draws the same numbers, so their differences show the move
    // and not the dice. The results are kept by playout, not by thread.
    int hechas = 0;
    while (hechas < maximo && !cortada) {
        const int hasta = std::min(maximo, hechas + lote);
        std::vector<int> vivas;
        for (int i = 0; i < static_cast<int>(c.size()); ++i)
            if (c[i].Viva) vivas.push_back(i);
        const int tareas = (hasta - hechas) * static_cast<int>(vivas.size());
        std::vector<uint8_t> terminada(static_cast<size_t>(tareas), 0);
        std::atomic<int> siguiente{0};
        auto Trabaja = [&] {
            ParGbl trabajo;
            for (int t; !cortada && (t = siguiente++) < tareas;) {
                const int i = hechas + t / static_cast<int>(vivas.size());
                Candidata& x = c[vivas[t % vivas.size()]];
                x.Valor[i] = JuegaPartida(salida, trabajo, J, x.Ficha, SplitMix(o.Semilla + uint64_t(i)), o);
                terminada[t] = 1;
                if ((o.Detener && *o.Detener) ||
                    (o.Segundos > 0 &&
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count() > o.Segundos))
                    cortada = true;
            }
        };
        std::vector<std::thread> ayudantes;
        for (int h = 1; h < std::min(hilos, tareas); ++h) ayudantes.emplace_back(Trabaja);
        Trabaja();
        for (auto& h : ayudantes) h.join();
        // A cut round counts up to its first playout that some candidate lacks.
        int completas = hasta - hechas;
        if (cortada)
            for (int t = 0; t < tareas; ++t)
                if (!terminada[t]) {
                    completas = t / static_cast<int>(vivas.size());
                    break;
                }
        r.Partidas += static_cast<long long>(completas) * static_cast<long long>(vivas.size());
        hechas += completas;

        // Moves clearly worse than the kept one are no longer played out.
        bool alguna = false;
        for (int i = 0; i < static_cast<int>(c.size()); ++i) {
            if (i == guardada || !c[i].Viva) continue;
            const Diferencia d = Compara(c[i], c[guardada], hechas);
            if (hechas >= 2 * lote && d.Media + o.Descarte * d.Error < 0) c[i].Viva = false;
            alguna |= c[i].Viva;
        }
        if (!alguna) break;
    }
    r.Cortada = cortada;

    // The live move with the most wins, if it beats the kept one clearly.
    int mejor = guardada;
    for (int i = 0; i < static_cast<int>(c.size()); ++i)
        if (c[i].Viva && Suma(c[i], hechas) > Suma(c[mejor], hechas)) mejor = i;
    if (mejor != guardada) {
        const Diferencia d = Compara(c[mejor], c[guardada], hechas);
        if (!(d.Media > o.Ventaja * d.Error)) mejor = guardada;
    }
    r.Ficha = c[mejor].Ficha;
    r.Origen = c[mejor].Origen;
    r.Destino = c[mejor].Destino;
    return r;
}

}  // namespace parchis
