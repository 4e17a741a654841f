// The host's check of guests' orders, on a real game: the first byte seeds
// the game, the second says which seats the guest holds (the others play
// as the computer); the rest are guest lines, decoded as the host decodes
// them, or, after a '#', raw orders of six bytes (kind, seat, piece, from,
// to, answer and how far from the game's record the order's is) so that
// well-formed orders of every kind come often. A decoded order is also
// tried named by the game's record. An order the check lets through must
// fit the core's wait and is carried out; one it refuses must leave the
// game exactly as it was; one of the guest's seats named by another record
// is always dropped as a wait gone.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/Acciones.h"
#include "core/Comienzo.h"
#include "core/Juego.h"
#include "net/Codec.h"
#include "net/Comprobacion.h"

namespace {

using namespace parchis;
using namespace parchis::red;

void Exige(bool condicion) {
    if (!condicion) std::abort();
}

class Mudo : public Interfaz {
public:
    bool Muestra() const override { return false; }
};

// The computer's seats and every message answered at once; the guest's
// seats wait.
class Partida : public Conductor {
public:
    Partida(uint8_t semilla, std::vector<int> asientos) : azar(semilla), asientos_(std::move(asientos)) {
        for (int p = 1; p <= NumJugadores; ++p) e.Config.TipoJugador[p] = Mio(p) ? Persona : Computadora;
        e.Config.PausaEntreJugadas = Encendido;
        e.AplicaAjustes();
    }
    bool Mio(int p) const { return std::find(asientos_.begin(), asientos_.end(), p) != asientos_.end(); }
    std::optional<Orden> OrdenYa(const Espera& w) override {
        if (Mio(e.Turno.JugadorActual)) return std::nullopt;
        return w.Que == Espera::Tipo::Tirada ? std::optional(Orden::Tirada()) : std::optional(Orden::Jugada());
    }
    bool ContestaYa(const Espera& w, Respuesta& r) override {
        if (w.Que == Espera::Tipo::Mensaje && w.Mensaje) r = w.Mensaje->Botones == 2 ? Respuesta::Si : Respuesta::Aceptar;
        return true;
    }
    bool SigueSinOrden(const Espera&) override { return true; }

    ParGbl e;
    Mudo ui;
    Aleatorio azar;
    Juego j{e, ui, azar};
    std::vector<int> asientos_;
};

bool Igual(const ParGbl& a, const ParGbl& b) {
    return a.Tablero.PosicionFicha == b.Tablero.PosicionFicha && a.Tablero.Casilla == b.Tablero.Casilla &&
           a.Turno.NumJugada == b.Turno.NumJugada && a.Turno.JugadorActual == b.Turno.JugadorActual &&
           a.Turno.Dado == b.Turno.Dado && a.Config == b.Config;
}

void Prueba(Partida& p, const OrdenRemota& o) {
    if (!p.EnMarcha()) return;
    const Espera w = p.Esperando();
    const ParGbl antes = p.e;
    const Motivo m = CompruebaOrden(Situacion{p.e, w}, p.asientos_, o);
    Exige(Igual(antes, p.e));
    using T = OrdenRemota::Tipo;
    const bool otraJugada = o.Que != T::Sale && o.NumJugada != p.e.Turno.NumJugada;
    if (otraJugada && (o.Que == T::Responde || p.Mio(o.Jugador))) Exige(m == Motivo::EsperaPasada);
    if (m == Motivo::EsperaPasada) Exige(otraJugada);
    const std::optional<Orden> orden = OrdenDelJuego(o);
    if (m != Motivo::Ninguno || !orden) {
        // Nothing the core would take from this guest's seat, named by the
        // game's record, is refused.
        if (m != Motivo::Ninguno && m != Motivo::EsperaPasada && orden)
            Exige(!(p.Mio(o.Jugador) && o.Jugador == p.e.Turno.JugadorActual && OrdenAdmitida(p.e, w, *orden)));
        return;
    }
    Exige(p.Mio(o.Jugador) && o.Jugador == p.e.Turno.JugadorActual);
    Exige(OrdenAdmitida(p.e, w, *orden));
    Exige(p.Ordena(*orden));
    p.Reanuda();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano < 2) return 0;
    std::vector<int> asientos;
    for (int b = 0; b < 4; ++b)
        if (datos[1] & (1 << b)) asientos.push_back(b + 1);
    if (asientos.empty()) return 0;
    Partida p(datos[0], asientos);
    PreparaPartida(p.j);
    p.Arranca(EmpiezaPartida(p.j));
    std::string_view resto(reinterpret_cast<const char*>(datos + 2), tamano - 2);
    while (!resto.empty() && p.EnMarcha()) {
        if (resto.front() == '#') {
            if (resto.size() < 7) break;
            const auto b = [&](int i) { return static_cast<uint8_t>(resto[static_cast<std::size_t>(i)]); };
            OrdenRemota o;
            o.Que = static_cast<OrdenRemota::Tipo>(b(1) % 6);
            o.Jugador = b(2) % 5;
            o.Ficha = b(3) % 5;
            o.Desde = b(4) % 101;
            o.Hasta = b(5) % 101;
            o.Contesta = static_cast<Respuesta>(b(6) % 3);
            o.NumJugada = std::max(1, p.e.Turno.NumJugada + ((b(6) / 3) % 8 == 7 ? (b(6) / 24) % 5 - 2 : 0));
            resto.remove_prefix(7);
            Prueba(p, o);
            continue;
        }
        const std::size_t fin = resto.find('\n');
        const std::string_view linea = resto.substr(0, fin);
        resto.remove_prefix(fin == std::string_view::npos ? resto.size() : fin + 1);
        const Lectura r = Decodifica(linea, Origen::Invitado);
        if (r.M)
            if (const auto* o = std::get_if<OrdenRemota>(&*r.M)) {
                Prueba(p, *o);
                OrdenRemota ahora = *o;
                ahora.NumJugada = p.e.Turno.NumJugada;
                if (ahora != *o) Prueba(p, ahora);
            }
    }
    p.Abandona();
    return 0;
}
