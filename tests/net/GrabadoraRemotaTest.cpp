// The host's recorder at its guests: each press and each look of an
// automatic mode reaches the guest's copy, which carries it out with the
// same recorder code; after every press the copy stands where the host
// stands (the board, the turn, the recorder, the marked line of the move
// list, the lit buttons), back at the present when the host switches the
// recorder off, and the game goes on the same. A guest that joins while the
// host browses gets the game at its present and steps back to the host's
// record.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "net/Codec.h"
#include "net/Emision.h"
#include "net/Replica.h"

using namespace parchis;
using namespace parchis::red;

namespace {

using B = BotonGrabadora;

// What both screens show of the game and the recorder at a roll wait.
struct Vista {
    int NumJugada = 0, Jugador = 0;
    std::array<std::array<int, 5>, 5> Fichas{};
    std::array<int, 5> Espera{}, Meta{};
    std::array<std::array<int, 4>, NumCasillas + 1> Casillas{};
    bool Encendida = false;
    int Presente = 0, JugadorPresente = 0;
    int Marcada = -1;             // the move list's marked line
    std::set<int> Iluminados;     // the recorder's lit buttons
    std::vector<std::string> Lineas;  // the move list
    bool operator==(const Vista&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Vista& v) {
    o << "record " << v.NumJugada << ", player " << v.Jugador << ", recorder " << (v.Encendida ? "on" : "off")
      << " (present " << v.Presente << "), line " << v.Marcada << ", lit {";
    for (int b : v.Iluminados) o << b << ' ';
    return o << "}, " << v.Lineas.size() << " list lines";
}

// The screen's side of an interface: the list, its mark, the lit buttons.
struct Pantalla {
    std::vector<std::string> Lineas{""};
    int Marcada = -1;
    std::set<int> Iluminados;
    void Limpia(const std::string& c) { Lineas.assign(1, c); }
    void Anota(int n, const std::string& l) {
        Recorta(n);
        Lineas.push_back(l);
    }
    void Recorta(int n) { Lineas.resize(std::min(Lineas.size(), static_cast<std::size_t>(std::max(n, 0)))); }
    void Selecciona(int n) { Marcada = n >= 0 && n < static_cast<int>(Lineas.size()) ? n : -1; }
    void Boton(B b, bool on) {
        if (on) Iluminados.insert(static_cast<int>(b));
        else Iluminados.erase(static_cast<int>(b));
    }
    Vista Toma(const ParGbl& e) const {
        Vista v;
        v.NumJugada = e.Turno.NumJugada;
        v.Jugador = e.Turno.JugadorActual;
        v.Fichas = e.Tablero.PosicionFicha;
        v.Espera = e.Tablero.FichasEnEspera;
        v.Meta = e.Tablero.FichasEnMeta;
        for (int s = 1; s <= NumCasillas; ++s)
            for (int k = 1; k <= 3; ++k) v.Casillas[s][k] = e.Tablero.Casilla[s][k];
        v.Encendida = e.Grabadora.GrabadoraEncendida;
        v.Presente = v.Encendida ? e.Grabadora.NumJugadaGrabadora : 0;
        v.JugadorPresente = v.Encendida ? e.Grabadora.JugadorGrabadora : 0;
        v.Marcada = Marcada;
        v.Iluminados = Iluminados;
        v.Lineas = Lineas;
        return v;
    }
};

// A recorder press: its button and, for an automatic mode, how many looks
// go by before it is pressed again (-1: it runs to its end).
struct Pulsacion {
    B Boton;
    int Miradas = -1;
};

struct Caso {
    uint32_t Semilla;
    int En;  // completed records when the host's player starts browsing
    std::vector<Pulsacion> Guion;
    int UneTras;  // a second guest joins at the roll wait after this many presses (-1: none)
};

// The host: persons pick a random movable piece; after `En` records the
// recorder is driven through the script at the roll wait, and the game
// goes on. The screen's view is taken after every press, and the whole
// game a joining guest gets is kept.
class Anfitriona : public Interfaz {
public:
    Anfitriona(const Caso& c) : c_(c), gen_(c.Semilla) {}
    InterfazEmisora* Emisora = nullptr;
    std::vector<red::Mensaje> Enviado;
    std::vector<Vista> TrasCadaPulsacion;
    std::vector<red::Mensaje> AlUnirse;
    std::size_t EnviadoAlUnirse = 0;  // messages sent before the joining guest's
    Vista VistaAlUnirse;
    Pantalla P;
    bool Terminado = false;

    bool Muestra() const override { return false; }
    void LimpiaLista(const std::string& c) override { P.Limpia(c); }
    void AnotaLinea(int n, const std::string& l) override { P.Anota(n, l); }
    void RecortaLista(int n) override { P.Recorta(n); }
    void SeleccionaLinea(int n) override { P.Selecciona(n); }
    void MuestraBotonGrabadora(B b, bool on) override { P.Boton(b, on); }

    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (w.Que == Espera::Tipo::Automatico) {
            // The script's automatic mode: pressed again after its looks.
            if (miradas_ >= 0 && miradas_-- == 0) return Orden::DeGrabadora(static_cast<B>(w.Unidades));
            return std::nullopt;
        }
        if (w.Que == Espera::Tipo::Tirada && Emisora->Emite && Emisora->PartidaNueva) {
            for (red::Mensaje& m : PartidaParaUnirse(e, w, *Emisora)) Enviado.push_back(std::move(m));
            Emisora->PartidaNueva = false;
        }
        // Once begun, the script goes on at whatever record the recorder shows.
        if (w.Que == Espera::Tipo::Tirada && !Terminado && (paso_ > 0 || e.Turno.NumJugada - 1 >= c_.En)) {
            if (paso_ > 0) TrasCadaPulsacion.push_back(P.Toma(e));
            if (static_cast<int>(paso_) == c_.UneTras && AlUnirse.empty()) {
                AlUnirse = PartidaParaUnirse(e, w, *Emisora);
                EnviadoAlUnirse = Enviado.size();
                VistaAlUnirse = P.Toma(e);
            }
            if (paso_ < c_.Guion.size()) {
                const Pulsacion& p = c_.Guion[paso_++];
                miradas_ = p.Miradas;
                return Orden::DeGrabadora(p.Boton);
            }
            Terminado = true;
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
    std::size_t paso_ = 0;
    int miradas_ = -1;
};

class Invitada : public Interfaz {
public:
    Pantalla P;
    bool Muestra() const override { return false; }
    void LimpiaLista(const std::string& c) override { P.Limpia(c); }
    void AnotaLinea(int n, const std::string& l) override { P.Anota(n, l); }
    void RecortaLista(int n) override { P.Recorta(n); }
    void SeleccionaLinea(int n) override { P.Selecciona(n); }
    void MuestraBotonGrabadora(B b, bool on) override { P.Boton(b, on); }
};

Mensaje PorLaRed(const Mensaje& m) {
    const std::string linea = Codifica(m);
    const Lectura r = Decodifica(std::string_view(linea).substr(0, linea.size() - 1), Origen::Anfitrion);
    EXPECT_EQ(r.Fallo, FalloLectura::Ninguno) << linea.substr(0, 200);
    return r.M ? *r.M : Mensaje{Latido{}};
}

// A copy fed with `m` from `desde` on: its view once each recorder change
// leaves it at a roll wait again, that is once each press is done.
std::vector<Vista> Sigue(Replica& copia, Invitada& vista, const std::vector<Mensaje>& m, std::size_t desde = 0) {
    std::vector<Vista> r;
    bool pulsada = false;  // a press not yet done (an automatic mode, a message on the way)
    for (std::size_t i = desde; i < m.size(); ++i) {
        copia.Recibe(PorLaRed(m[i]));
        pulsada |= std::holds_alternative<CambioGrabadora>(m[i]);
        if (pulsada && copia.EnMarcha() && copia.Esperando().Que == Espera::Tipo::Tirada) {
            r.push_back(vista.P.Toma(copia.Estado));
            pulsada = false;
        }
    }
    return r;
}

Ajustes DosPersonas() {
    Ajustes a;
    a.TipoJugador = {0, Persona, Computadora, Persona, Computadora};
    a.PausaEntreJugadas = Encendido;
    return a;
}

class GrabadoraRemota : public ::testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(GrabadoraRemota, LaCopiaEstaDondeLaGrabadoraDelAnfitrion) {
    const Caso& c = GetParam();
    ParGbl e;
    e.Config = DosPersonas();
    e.AplicaAjustes();
    Anfitriona base(c);
    InterfazEmisora ui(base, [&](const Mensaje& m) { base.Enviado.push_back(m); });
    base.Emisora = &ui;
    Aleatorio azar(c.Semilla);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ASSERT_TRUE(base.Terminado) << "the script was played";
    ASSERT_FALSE(e.Turno.PartidaEnCurso) << "the host's game ends";
    ASSERT_EQ(base.TrasCadaPulsacion.size(), c.Guion.size());
    // A script that steps back shows an earlier record.
    const bool atras = std::any_of(c.Guion.begin(), c.Guion.end(), [](const Pulsacion& p) {
        return p.Boton == B::Retroceder || p.Boton == B::RetrocesoAutomatico;
    });
    EXPECT_EQ(std::any_of(base.TrasCadaPulsacion.begin(), base.TrasCadaPulsacion.end(),
                          [](const Vista& v) { return v.Encendida && v.NumJugada < v.Presente; }),
              atras);
    EXPECT_FALSE(base.TrasCadaPulsacion.back().Encendida) << "the script ends with the recorder off";

    Invitada vista;
    Replica copia(vista);
    const std::vector<Vista> suyas = Sigue(copia, vista, base.Enviado);
    ASSERT_EQ(suyas.size(), base.TrasCadaPulsacion.size());
    for (std::size_t i = 0; i < suyas.size(); ++i) ASSERT_EQ(suyas[i], base.TrasCadaPulsacion[i]) << "press " << i;
    EXPECT_FALSE(copia.Desfase);
    EXPECT_EQ(copia.Reconstrucciones, 1) << "no whole game again: nothing was restored";
    EXPECT_FALSE(copia.EnMarcha()) << "the copy's game ended with the host's";
    EXPECT_EQ(vista.P.Toma(copia.Estado), base.P.Toma(e)) << "the same end";

    if (c.UneTras < 0) return;
    // A guest joining while the host browses: the game at its present, the
    // copy back at the record the host shows, and then each press as the host's.
    ASSERT_FALSE(base.AlUnirse.empty());
    ASSERT_TRUE(std::holds_alternative<PartidaEntera>(base.AlUnirse.front()));
    const auto& p = std::get<PartidaEntera>(base.AlUnirse.front());
    EXPECT_TRUE(p.GrabadoraEncendida);
    EXPECT_EQ(p.NumJugadaGrabadora, base.VistaAlUnirse.NumJugada);
    Invitada otra;
    Replica tarde(otra);
    for (const Mensaje& m : base.AlUnirse) tarde.Recibe(PorLaRed(m));
    ASSERT_TRUE(tarde.EnMarcha());
    ASSERT_EQ(tarde.Esperando().Que, Espera::Tipo::Tirada);
    EXPECT_EQ(otra.P.Toma(tarde.Estado), base.VistaAlUnirse) << "where the host's recorder stood";
    const std::vector<Vista> luego = Sigue(tarde, otra, base.Enviado, base.EnviadoAlUnirse);
    const std::vector<Vista> esperadas(base.TrasCadaPulsacion.begin() + c.UneTras, base.TrasCadaPulsacion.end());
    ASSERT_EQ(luego.size(), esperadas.size());
    for (std::size_t i = 0; i < luego.size(); ++i) ASSERT_EQ(luego[i], esperadas[i]) << "press " << i << " after joining";
    EXPECT_FALSE(tarde.Desfase);
    EXPECT_FALSE(tarde.EnMarcha());
    EXPECT_EQ(tarde.Estado.Tablero.PosicionFicha, e.Tablero.PosicionFicha);
    EXPECT_EQ(otra.P.Lineas, base.P.Lineas);
}

INSTANTIATE_TEST_SUITE_P(
    Guiones, GrabadoraRemota,
    ::testing::Values(
        // On, steps back and forth, off.
        Caso{41, 30,
             {{B::EncenderApagar}, {B::Retroceder}, {B::Retroceder}, {B::Retroceder}, {B::Avanzar},
              {B::Retroceder}, {B::EncenderApagar}},
             3},
        // An automatic rewind stopped after a few looks, a step, an automatic
        // advance to the present, a rewind to the start, off.
        Caso{42, 60,
             {{B::EncenderApagar}, {B::RetrocesoAutomatico, 4}, {B::Avanzar}, {B::AvanceAutomatico},
              {B::RetrocesoAutomatico}, {B::Avanzar}, {B::Avanzar}, {B::EncenderApagar}},
             2},
        // A rewind and an advance stopped at their first look, an automatic
        // advance at the present (it only lights), a rewind to the start and
        // off from there.
        Caso{43, 12,
             {{B::EncenderApagar}, {B::RetrocesoAutomatico, 0}, {B::AvanceAutomatico, 0}, {B::AvanceAutomatico},
              {B::RetrocesoAutomatico}, {B::EncenderApagar}},
             4},
        // Restaurar at the present answers with its message; then browsing and off.
        Caso{44, 25, {{B::EncenderApagar}, {B::Restaurar}, {B::Retroceder}, {B::Retroceder}, {B::EncenderApagar}}, 1},
        // Switched on and straight off; nobody joins.
        Caso{45, 8, {{B::EncenderApagar}, {B::EncenderApagar}}, -1}));

namespace {

// A copy that shows the game: its pauses, slides and frames wait, and are
// passed here one by one as its window's loop passes them.
class Mostrada : public Invitada {
public:
    bool Muestra() const override { return true; }
};

void HastaReposar(Replica& copia) {
    using T = Espera::Tipo;
    for (int i = 0; i < 100000 && copia.EnMarcha(); ++i) {
        const T q = copia.Esperando().Que;
        if (q == T::Tirada || q == T::Jugada || q == T::Mensaje || q == T::Automatico) break;
        copia.Reanuda();
        copia.Sigue();
    }
}

}  // namespace

// The host restores while a shown copy is still to show the restore: the
// whole game sent after it waits until the copy has finished it, so that
// the recorder's buttons it lit go out and the copy stands where the host's
// game does.
TEST(GrabadoraRemotaMostrada, LaPartidaEnteraEsperaAQueLaCopiaAcabeDeRestaurar) {
    const Caso c{46, 40, {{B::EncenderApagar}, {B::Retroceder}, {B::Retroceder}, {B::Restaurar}}, -1};
    ParGbl e;
    e.Config = DosPersonas();
    e.AplicaAjustes();
    Anfitriona base(c);
    InterfazEmisora ui(base, [&](const Mensaje& m) { base.Enviado.push_back(m); });
    base.Emisora = &ui;
    Aleatorio azar(c.Semilla);
    Juego j{e, ui, azar};
    PreparaPartida(j);
    Corre(j, EmpiezaPartida(j));
    ASSERT_EQ(base.TrasCadaPulsacion.size(), 4u);
    const Vista restaurada = base.TrasCadaPulsacion.back();
    EXPECT_FALSE(restaurada.Encendida);

    std::size_t r = 0, p = 0;
    for (std::size_t i = 0; i < base.Enviado.size(); ++i) {
        const auto* g = std::get_if<CambioGrabadora>(&base.Enviado[i]);
        if (g && g->Boton == B::Restaurar) r = i;
        if (r && !p && std::holds_alternative<PartidaEntera>(base.Enviado[i])) p = i;
    }
    ASSERT_TRUE(r && p) << "a restore, and the whole game after it";

    Mostrada vista;
    Replica copia(vista);
    for (std::size_t i = 0; i < r; ++i) {
        copia.Recibe(PorLaRed(base.Enviado[i]));
        HastaReposar(copia);
    }
    // The press and the whole game come together, before the copy showed any of it.
    for (std::size_t i = r; i <= p; ++i) copia.Recibe(PorLaRed(base.Enviado[i]));
    EXPECT_EQ(copia.Reconstrucciones, 1) << "the whole game waits for the restore to be shown";
    HastaReposar(copia);
    EXPECT_EQ(copia.Reconstrucciones, 2);
    EXPECT_FALSE(copia.Desfase);
    ASSERT_EQ(copia.Esperando().Que, Espera::Tipo::Tirada);
    EXPECT_TRUE(vista.P.Iluminados.empty()) << "a recorder button stays lit";
    EXPECT_EQ(vista.P.Toma(copia.Estado), restaurada);
}
