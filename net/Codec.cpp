/*
 * Turns each message into one line of JSON and back, and converts between the game's orders and
 * remote ones. Decodifica checks the raw text, parses it, finds the type by its name and lets the
 * matching reader take the fields through a Campos. Campos keeps the first failure and turns later
 * reads into no-ops, so a reader can go on and look at Fallo once. Leftover keys and messages that
 * the sender's side may not send are refused at the end. Codifica writes exactly the keys the
 * readers demand, so both must change together.
 */
#include "net/Codec.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <nlohmann/json.hpp>

#include "core/Estado.h"
#include "core/Interfaz.h"
#include "files/Configuracion.h"
#include "files/Windows1252.h"

namespace parchis::red {

using nlohmann::json;

namespace {

// Names of the messages on the wire, in the variant's order.
constexpr const char* NombreTipo[] = {"saludo",     "orden",   "latido", "bienvenida", "partida",  "tirada",
                                      "jugada",     "aviso",   "contestado", "grabadora", "rechazo", "cierre"};
// Catches a name or a message type added on one side only. It cannot catch a wrong order, on which
// Codifica's index and the switch in Decodifica both depend.
static_assert(std::size(NombreTipo) == std::variant_size_v<Mensaje>);

// This table and the next are indexed by the enum's value when writing, and the index is cast back
// when reading, so their order must follow the enums.
constexpr const char* NombreOrden[] = {"tira", "juega", "desplaza", "tutor", "responde", "sale"};
constexpr const char* NombreRespuesta[] = {"aceptar", "si", "no"};

// Every message is an object whose values are scalars or one array of
// numbers: anything deeper is refused before the parser builds it.
constexpr int ProfundidadMaxima = 2;

// Counts open brackets without parsing, skipping those inside strings. {"caras":[2,5]} reaches
// level 2 and passes; {"caras":[[2]]} reaches 3 and is refused. Unbalanced brackets are left for
// the parser to reject.
bool ProfundidadAdmitida(std::string_view t) {
    int nivel = 0;
    bool enCadena = false, escape = false;
    for (char c : t) {
        if (enCadena) {
            // An escape covers one character only: after two backslashes a quote does end the
            // string, after one it does not.
            if (escape) escape = false;
            else if (c == '\\') escape = true;
            else if (c == '"') enCadena = false;
            continue;
        }
        if (c == '"') enCadena = true;
        else if (c == '{' || c == '[') {
            if (++nivel > ProfundidadMaxima) return false;
        } else if (c == '}' || c == ']') --nivel;
    }
    return true;
}

// Capital letters are refused, so each identifier has a single spelling.
bool EsHexadecimal(std::string_view t, std::size_t longitud) {
    return t.size() == longitud &&
           std::all_of(t.begin(), t.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A field read from the object, or the failure that ends the reading.
class Campos {
public:
    // Keeps a reference, so the parsed object must outlive this reader.
    explicit Campos(const json& o) : o_(o) {}

    FalloLectura Fallo = FalloLectura::Ninguno;

    // On failure it returns the minimum, which looks like a good value: only Fallo tells them
    // apart. A number written as 3.0 is not an integer here and fails.
    int Entero(const char* clave, int minimo, int maximo) {
        const json* v = Busca(clave);
        if (!v) return minimo;
        if (!v->is_number_integer()) return Falla(FalloLectura::Campos), minimo;
        const auto n = v->get<std::int64_t>();
        // Compared in 64 bits before narrowing, so 4294967297 is refused instead of turning into
        // 1.
        if (n < minimo || n > maximo) return Falla(FalloLectura::Rango), minimo;
        return static_cast<int>(n);
    }
    bool Logico(const char* clave) {
        const json* v = Busca(clave);
        if (!v) return false;
        if (!v->is_boolean()) return Falla(FalloLectura::Campos), false;
        return v->get<bool>();
    }
    // The maximum is in bytes of UTF-8, not in characters, and a longer text is refused, never
    // cut.
    std::string Texto(const char* clave, std::size_t maximo) {
        const json* v = Busca(clave);
        if (!v) return {};
        if (!v->is_string()) return Falla(FalloLectura::Campos), std::string{};
        const auto& s = v->get_ref<const std::string&>();
        if (s.size() > maximo) return Falla(FalloLectura::Rango), std::string{};
        return s;
    }
    // One of the names, as its index.
    template <std::size_t N>
    int Nombre(const char* clave, const char* const (&nombres)[N]) {
        // Every name in the tables fits in 16 bytes, so a longer text can be refused by its size.
        const std::string s = Texto(clave, 16);
        // Index 0 is also a real name, so callers must look at Fallo before they act on the
        // result.
        if (Fallo != FalloLectura::Ninguno) return 0;
        for (std::size_t i = 0; i < N; ++i)
            if (s == nombres[i]) return static_cast<int>(i);
        Falla(FalloLectura::Rango);
        return 0;
    }
    // Null exactly when Fallo is set, so callers must check Fallo before using the pointer.
    const json* Lista(const char* clave) {
        const json* v = Busca(clave);
        if (v && !v->is_array()) return Falla(FalloLectura::Campos), nullptr;
        return v;
    }
    // No key beyond those read: a message never carries what it does not use.
    void SinSobrantes() {
        // Compares the keys read with the keys present. {"t":"latido"} has one key and the count
        // starts at one, so it passes; with one more key the object has two and fails. This needs
        // each key to be read once only, as a second read would be counted again.
        if (Fallo == FalloLectura::Ninguno && leidos_ != o_.size()) Falla(FalloLectura::Campos);
    }
    void Falla(FalloLectura f) {
        // The first failure stays, so the one reported is the one that stopped the reading.
        if (Fallo == FalloLectura::Ninguno) Fallo = f;
    }

private:
    // There are no optional fields: a missing key is a failure. After any failure nothing more is
    // looked up or counted.
    const json* Busca(const char* clave) {
        if (Fallo != FalloLectura::Ninguno) return nullptr;
        const auto it = o_.find(clave);
        if (it == o_.end()) return Falla(FalloLectura::Campos), nullptr;
        ++leidos_;
        return &*it;
    }
    const json& o_;
    std::size_t leidos_ = 1;  // "t"
};

bool EsTextoLimpio(std::string_view t) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would be refused as control characters.
    return std::none_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// A message's text keeps its CR LF line breaks and nothing else below 0x20.
bool EsTextoDeAviso(std::string_view t) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        // Only the pair is skipped; a CR or LF on its own falls to the test below and is refused,
        // and so is a tab.
        if (c == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            ++i;
            continue;
        }
        if (c < 0x20) return false;
    }
    return CabeEnWindows1252(t);
}

// Accepts two forms of greeting: a new guest leaves both the game and the token empty, a returning
// one gives both in full. One without the other fits neither form and fails as out of range.
Saludo LeeSaludo(Campos& c) {
    Saludo s;
    s.Codigo = c.Texto("codigo", LongitudCodigo);
    s.Nombre = c.Texto("nombre", MaximoNombre);
    s.Partida = c.Texto("partida", LongitudIdPartida);
    s.Testigo = c.Texto("testigo", LongitudTestigo);
    // The checks below would only judge the empty texts left by a failed read.
    if (c.Fallo != FalloLectura::Ninguno) return s;
    const bool nueva = s.Partida.empty() && s.Testigo.empty();
    const bool vuelta = EsHexadecimal(s.Partida, LongitudIdPartida) && EsHexadecimal(s.Testigo, LongitudTestigo);
    if (!CodigoBienFormado(s.Codigo) || !NombreValido(s.Nombre) || !(nueva || vuelta)) c.Falla(FalloLectura::Rango);
    return s;
}

OrdenRemota LeeOrden(Campos& c) {
    OrdenRemota o;
    o.Que = static_cast<OrdenRemota::Tipo>(c.Nombre("que", NombreOrden));
    // An unknown name gives index 0, itself a valid order, so the reading stops before that order
    // decides which keys to expect.
    if (c.Fallo != FalloLectura::Ninguno) return o;
    using T = OrdenRemota::Tipo;
    // Only the keys this kind of order uses are read, and the others keep their defaults. A "tira"
    // reads "que", "jugador" and "jugada", which makes four keys with "t"; a "ficha" added to it
    // would be left over and refused.
    if (o.Que != T::Responde && o.Que != T::Sale) o.Jugador = c.Entero("jugador", 1, NumJugadores);
    // Zero is allowed here, while a Desplaza must name a piece from 1 up.
    if (o.Que == T::Juega) o.Ficha = c.Entero("ficha", 0, NumFichas);
    if (o.Que == T::Desplaza) {
        o.Ficha = c.Entero("ficha", 1, NumFichas);
        o.Desde = c.Entero("desde", 1, NumCasillas);
        o.Hasta = c.Entero("hasta", 1, NumCasillas);
    }
    if (o.Que == T::Responde) o.Contesta = static_cast<Respuesta>(c.Nombre("respuesta", NombreRespuesta));
    if (o.Que != T::Sale) o.NumJugada = c.Entero("jugada", 1, LimiteNumJugada);
    return o;
}

Bienvenida LeeBienvenida(Campos& c) {
    Bienvenida b;
    b.Partida = c.Texto("partida", LongitudIdPartida);
    b.Testigo = c.Texto("testigo", LongitudTestigo);
    const json* asientos = c.Lista("asientos");
    // Also guards the pointer, which is null if the list was missing or was not an array.
    if (c.Fallo != FalloLectura::Ninguno) return b;
    if (!EsHexadecimal(b.Partida, LongitudIdPartida) || !EsHexadecimal(b.Testigo, LongitudTestigo) ||
        asientos->empty() || asientos->size() > NumJugadores)
        return c.Falla(FalloLectura::Rango), b;
    for (const json& a : *asientos) {
        if (!a.is_number_integer()) return c.Falla(FalloLectura::Campos), b;
        const auto n = a.get<std::int64_t>();
        // In increasing order, so each seat once.
        if (n < 1 || n > NumJugadores || (!b.Asientos.empty() && n <= b.Asientos.back()))
            return c.Falla(FalloLectura::Rango), b;
        b.Asientos.push_back(static_cast<int>(n));
    }
    return b;
}

PartidaEntera LeePartida(Campos& c) {
    PartidaEntera p;
    p.Configuracion = c.Texto("configuracion", MaximoLineaAnfitrion);
    p.GrabadoraEncendida = c.Logico("grabadora");
    p.NumJugadaGrabadora = c.Entero("jugada_grabadora", 0, LimiteNumJugada);
    p.Comenzada = c.Logico("comenzada");
    // The recorder's move number must be zero exactly when the recorder is off: on with 0 and off
    // with 5 are both refused. The configuration is scanned only if every field was read.
    if (c.Fallo == FalloLectura::Ninguno &&
        (!ConfiguracionBienFormada(p.Configuracion) || (p.GrabadoraEncendida != (p.NumJugadaGrabadora != 0))))
        c.Falla(FalloLectura::Rango);
    return p;
}

JugadaHecha LeeJugada(Campos& c) {
    JugadaHecha j;
    j.NumJugada = c.Entero("numero", 1, LimiteNumJugada);
    // Texto only sets the upper limit; RegistroBienFormado requires the full 16 characters.
    j.Registro = c.Texto("registro", 16);
    if (c.Fallo == FalloLectura::Ninguno && !RegistroBienFormado(j.Registro)) c.Falla(FalloLectura::Rango);
    return j;
}

Tirada LeeTirada(Campos& c) {
    Tirada t;
    t.Jugador = c.Entero("jugador", 1, NumJugadores);
    t.Dado = c.Entero("dado", 1, 6);
    const json* caras = c.Lista("caras");
    // As with the seats, the list may be null until this check has passed.
    if (c.Fallo != FalloLectura::Ninguno) return t;
    if (caras->empty() || caras->size() > CarasPorTirada) return c.Falla(FalloLectura::Rango), t;
    for (const json& n : *caras) {
        if (!n.is_number_integer()) return c.Falla(FalloLectura::Campos), t;
        const auto v = n.get<std::int64_t>();
        if (v < 1 || v > 6) return c.Falla(FalloLectura::Rango), t;
        t.Caras.push_back(static_cast<int>(v));
    }
    // The loop has checked each face alone; this adds the rules between them and the match with
    // the die.
    if (!CarasBienFormadas(t.Dado, t.Caras)) c.Falla(FalloLectura::Rango);
    return t;
}

Aviso LeeAviso(Campos& c) {
    Aviso a;
    a.Titulo = c.Texto("titulo", MaximoTitulo);
    a.Texto = c.Texto("texto", MaximoTexto);
    a.Lineas = c.Entero("lineas", 1, 30);
    a.Botones = c.Entero("botones", 1, 2);
    // The title may hold no line break at all, the text only CR LF pairs, and both must be
    // writable in Windows-1252.
    if (c.Fallo == FalloLectura::Ninguno &&
        (!EsTextoLimpio(a.Titulo) || !CabeEnWindows1252(a.Titulo) || !EsTextoDeAviso(a.Texto)))
        c.Falla(FalloLectura::Rango);
    return a;
}

CambioGrabadora LeeGrabadora(Campos& c) {
    using B = BotonGrabadora;
    CambioGrabadora g;
    // Restaurar closes the range, so a button declared after it would be refused until this bound
    // is moved.
    g.Boton = static_cast<B>(c.Entero("boton", 0, static_cast<int>(B::Restaurar)));
    g.Pulsado = c.Logico("pulsado");
    g.Encendida = c.Logico("encendida");
    g.NumJugadaGrabadora = c.Entero("presente", 0, LimiteNumJugada);
    g.NumJugada = c.Entero("jugada", 1, LimiteNumJugada);
    if (c.Fallo != FalloLectura::Ninguno) return g;
    // Only an automatic mode is looked for without a press; the present is
    // the recorder's while it is on.
    const bool automatico = g.Boton == B::RetrocesoAutomatico || g.Boton == B::AvanceAutomatico;
    if ((!g.Pulsado && !automatico) || g.Encendida != (g.NumJugadaGrabadora != 0)) c.Falla(FalloLectura::Rango);
    return g;
}

// A failed read still yields a Motivo, but Decodifica drops the message once Fallo is set.
Motivo LeeMotivo(Campos& c) { return static_cast<Motivo>(c.Entero("motivo", 1, UltimoMotivo)); }

// Unlike Campos::Falla, which records a failure, this builds the result without a message that
// Decodifica returns.
Lectura Falla(FalloLectura f) { return {std::nullopt, f}; }

}  // namespace

std::size_t MaximoLinea(Origen de) {
    return de == Origen::Invitado ? MaximoLineaInvitado : MaximoLineaAnfitrion;
}

bool CodigoBienFormado(std::string_view codigo) {
    return codigo.size() == LongitudCodigo && std::all_of(codigo.begin(), codigo.end(), [](char c) {
               // strchr also finds the terminating NUL of the alphabet, so a NUL in the code would
               // pass without the first test.
               return c != '\0' && std::strchr(AlfabetoCodigo, c) != nullptr;
           });
}

bool NombreValido(std::string_view nombre) {
    return !nombre.empty() && nombre.size() <= MaximoNombre && EsTextoLimpio(nombre) && CabeEnWindows1252(nombre);
}

bool RegistroBienFormado(std::string_view l) {
    // Size and characters come first, so the record parser only ever gets 16 digits and spaces.
    if (l.size() != 16 || !std::all_of(l.begin(), l.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); }))
        return false;
    const RegistroJugada r = RegistroDeLinea(l);
    // Every field may be zero except Jugador, which must be a real player.
    const bool enRango = r.Jugador >= 1 && r.Jugador <= NumJugadores && r.JugadorTurno >= 0 &&
                         r.JugadorTurno <= NumJugadores && r.Dado >= 0 && r.Dado <= 6 && r.Cuenta >= 0 &&
                         r.Cuenta <= 20 && r.Ficha >= 0 && r.Ficha <= NumFichas && r.Desde >= 0 &&
                         r.Desde <= NumCasillas && r.Hasta >= 0 && r.Hasta <= NumCasillas && r.Seises >= 0 &&
                         r.Seises <= 3 && r.Captura >= 0 && r.Captura <= NumJugadores;
    // One way of writing each record: the line the settings file would hold.
    return enRango && LineaRegistro(r) == l;
}

// The settings file's shape: CR LF lines, the four player lines, the board's
// line and the general line, then at most 32,767 quoted record lines. The
// settings reader, which the guest rebuilds the game with, checks the rest.
bool ConfiguracionBienFormada(std::string_view t) {
    if (t.size() > MaximoLineaAnfitrion || !CabeEnWindows1252(t)) return false;
    std::size_t lineas = 0, pos = 0;
    while (pos < t.size()) {
        const std::size_t fin = t.find("\r\n", pos);
        // The last line needs its CR LF too; a text that stops without one is refused.
        if (fin == std::string_view::npos) return false;
        const std::string_view l = t.substr(pos, fin - pos);
        // The cut was made at the first CR LF, so a CR or LF still inside the line is a stray one.
        if (l.find_first_of("\r\n") != std::string_view::npos) return false;
        if (lineas >= 6) {
            // 18 is the record's 16 characters and its two quotes. The six lines before the
            // records only have to be non-empty here.
            if (l.size() != 18 || l.front() != '"' || l.back() != '"' || !RegistroBienFormado(l.substr(1, 16)))
                return false;
        } else if (l.empty()) {
            return false;
        }
        if (++lineas > 6 + static_cast<std::size_t>(LimiteNumJugada)) return false;
        pos = fin + 2;
    }
    // An empty text never enters the loop and is refused here with zero lines.
    return lineas >= 6;
}

// Checks nothing: enum values index the name tables directly, so they must be valid, and a field
// out of range is written as it is and refused by the reader at the other end.
std::string Codifica(const Mensaje& m) {
    json o = json::object();
    o["t"] = NombreTipo[m.index()];
    // A Latido matches no branch and goes out with "t" alone, just as Decodifica expects it.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Saludo>) {
                o["version"] = v.Version;
                o["codigo"] = v.Codigo;
                o["nombre"] = v.Nombre;
                o["partida"] = v.Partida;
                o["testigo"] = v.Testigo;
            } else if constexpr (std::is_same_v<T, OrdenRemota>) {
                using Q = OrdenRemota::Tipo;
                o["que"] = NombreOrden[static_cast<int>(v.Que)];
                // These conditions mirror those in LeeOrden. A key written without need would be
                // refused as left over, and one left out would be refused as missing.
                if (v.Que != Q::Responde && v.Que != Q::Sale) o["jugador"] = v.Jugador;
                if (v.Que == Q::Juega || v.Que == Q::Desplaza) o["ficha"] = v.Ficha;
                if (v.Que == Q::Desplaza) {
                    o["desde"] = v.Desde;
                    o["hasta"] = v.Hasta;
                }
                if (v.Que == Q::Responde) o["respuesta"] = NombreRespuesta[static_cast<int>(v.Contesta)];
                if (v.Que != Q::Sale) o["jugada"] = v.NumJugada;
            } else if constexpr (std::is_same_v<T, Bienvenida>) {
                o["version"] = v.Version;
                o["partida"] = v.Partida;
                o["testigo"] = v.Testigo;
                o["asientos"] = v.Asientos;
            } else if constexpr (std::is_same_v<T, PartidaEntera>) {
                o["configuracion"] = v.Configuracion;
                o["grabadora"] = v.GrabadoraEncendida;
                o["jugada_grabadora"] = v.NumJugadaGrabadora;
                o["comenzada"] = v.Comenzada;
            } else if constexpr (std::is_same_v<T, Tirada>) {
                o["jugador"] = v.Jugador;
                o["dado"] = v.Dado;
                o["caras"] = v.Caras;
            } else if constexpr (std::is_same_v<T, JugadaHecha>) {
                o["numero"] = v.NumJugada;
                o["registro"] = v.Registro;
            } else if constexpr (std::is_same_v<T, Aviso>) {
                o["titulo"] = v.Titulo;
                o["texto"] = v.Texto;
                o["lineas"] = v.Lineas;
                o["botones"] = v.Botones;
            } else if constexpr (std::is_same_v<T, AvisoContestado>) {
                o["respuesta"] = NombreRespuesta[static_cast<int>(v.Contesta)];
            } else if constexpr (std::is_same_v<T, CambioGrabadora>) {
                o["boton"] = static_cast<int>(v.Boton);
                o["pulsado"] = v.Pulsado;
                o["encendida"] = v.Encendida;
                o["presente"] = v.NumJugadaGrabadora;
                o["jugada"] = v.NumJugada;
            } else if constexpr (std::is_same_v<T, Rechazo> || std::is_same_v<T, Cierre>) {
                o["motivo"] = static_cast<int>(v.Por);
            }
        },
        m);
    // Invalid UTF-8 (which no checked message holds) becomes U+FFFD rather
    // than an exception.
    std::string linea = o.dump(-1, ' ', false, json::error_handler_t::replace);
    // The dump is compact and escapes line breaks inside texts, so this is the only newline in the
    // line and marks where the message ends.
    linea += '\n';
    return linea;
}

// The checks run from cheap to costly, so an oversized or deeply nested line is dropped before the
// parser builds anything from it. The result holds a message only when every check has passed.
Lectura Decodifica(std::string_view linea, Origen de) {
    if (linea.size() > MaximoLinea(de)) return Falla(FalloLectura::Demasiado);
    // The parser would stop at a NUL and take what came before it.
    if (linea.find('\0') != std::string_view::npos) return Falla(FalloLectura::NoEsJson);
    if (!ProfundidadAdmitida(linea)) return Falla(FalloLectura::Anidado);
    // With false as the last argument, bad JSON gives a discarded value instead of an exception.
    const json o = json::parse(linea, nullptr, false);
    if (o.is_discarded() || !o.is_object()) return Falla(FalloLectura::NoEsJson);
    const auto t = o.find("t");
    if (t == o.end() || !t->is_string()) return Falla(FalloLectura::TipoDesconocido);
    const auto& nombre = t->get_ref<const std::string&>();
    const auto cual = std::find_if(std::begin(NombreTipo), std::end(NombreTipo),
                                   [&](const char* n) { return nombre == n; });
    if (cual == std::end(NombreTipo)) return Falla(FalloLectura::TipoDesconocido);
    const auto indice = static_cast<std::size_t>(cual - std::begin(NombreTipo));

    Campos c(o);
    // The version first: a greeting of another version is told apart from a
    // malformed one, whatever else it holds.
    if (nombre == "saludo" || nombre == "bienvenida") {
        const auto v = o.find("version");
        if (v != o.end() && v->is_number_integer() && v->get<std::int64_t>() != VersionProtocolo)
            return Falla(FalloLectura::Version);
        // Read again through Campos so that the key is counted, and so that a missing or
        // non-integer version is recorded as a failure.
        c.Entero("version", VersionProtocolo, VersionProtocolo);
    }
    Mensaje m;
    // The case numbers are positions in NombreTipo, so moving a name there means moving its case
    // here.
    switch (indice) {
        case 0: m = LeeSaludo(c); break;
        case 1: m = LeeOrden(c); break;
        case 2: m = Latido{}; break;
        case 3: m = LeeBienvenida(c); break;
        case 4: m = LeePartida(c); break;
        case 5: m = LeeTirada(c); break;
        case 6: m = LeeJugada(c); break;
        case 7: m = LeeAviso(c); break;
        case 8: m = AvisoContestado{static_cast<Respuesta>(c.Nombre("respuesta", NombreRespuesta))}; break;
        case 9: m = LeeGrabadora(c); break;
        case 10: m = Rechazo{LeeMotivo(c)}; break;
        case 11: m = Cierre{LeeMotivo(c)}; break;
    }
    // Must follow the readers, since only then have all the expected keys been counted.
    c.SinSobrantes();
    if (c.Fallo != FalloLectura::Ninguno) return Falla(c.Fallo);
    // Comes last, so a well-formed "tirada" from a guest gives NoLeToca, while a malformed one
    // gives its own failure.
    if (de == Origen::Invitado ? !LoEnviaInvitado(m) : !LoEnviaAnfitrion(m)) return Falla(FalloLectura::NoLeToca);
    return {std::move(m), FalloLectura::Ninguno};
}

// The faces must end on the die's value and no two neighbours may be equal. For a die of 4, the
// faces 2, 6, 4 pass; 4, 6 fail on the last face and 6, 6, 4 on the repeated one.
bool CarasBienFormadas(int dado, const std::vector<int>& caras) {
    if (caras.empty() || caras.size() > CarasPorTirada || caras.back() != dado) return false;
    for (std::size_t i = 0; i < caras.size(); ++i)
        if (caras[i] < 1 || caras[i] > 6 || (i > 0 && caras[i] == caras[i - 1])) return false;
    return true;
}

// Faces that LeeTirada would refuse are replaced by the die alone: a 5 with no faces is sent as
// the single face 5.
std::vector<int> CarasParaEnviar(int dado, const std::vector<int>& caras) {
    return CarasBienFormadas(dado, caras) ? caras : std::vector<int>{dado};
}

bool LoEnviaInvitado(const Mensaje& m) {
    return std::holds_alternative<Saludo>(m) || std::holds_alternative<OrdenRemota>(m) ||
           std::holds_alternative<Latido>(m);
}

// Not the opposite of the guest's list, as a Latido goes both ways. It names what is excluded, so
// a new message type counts as the host's unless it is added here.
bool LoEnviaAnfitrion(const Mensaje& m) {
    return !std::holds_alternative<Saludo>(m) && !std::holds_alternative<OrdenRemota>(m);
}

// Gives nothing for an answer or a leaving, which the caller has to handle itself. Except in a
// Desplaza, the player is not passed on, and the move number never is, so they must be checked on
// the remote order.
std::optional<Orden> OrdenDelJuego(const OrdenRemota& o) {
    using T = OrdenRemota::Tipo;
    switch (o.Que) {
        case T::Tira: return Orden::Tirada();
        case T::Juega: return Orden::Jugada(o.Ficha);
        case T::Desplaza: return Orden::Desplazamiento(o.Jugador, o.Ficha, o.Desde, o.Hasta);
        case T::Tutor: return Orden::DelTutor();
        case T::Responde:
        case T::Sale: return std::nullopt;
    }
    // Reached only with a value outside the enum; as the switch has no default, the compiler can
    // warn of a kind left out.
    return std::nullopt;
}

std::optional<OrdenRemota> OrdenParaElAnfitrion(const Orden& o, int jugador, int numJugada) {
    using T = OrdenRemota::Tipo;
    // Fills the answer's place so that the move number lands in its own; Codifica does not write
    // it for these orders.
    const Respuesta a = Respuesta::Aceptar;
    switch (o.Que) {
        case Orden::Tipo::Tira: return OrdenRemota{T::Tira, jugador, 0, 0, 0, a, numJugada};
        case Orden::Tipo::Juega: return OrdenRemota{T::Juega, jugador, o.Ficha, 0, 0, a, numJugada};
        // The player comes from the order itself here, not from the parameter as in the other
        // cases.
        case Orden::Tipo::Desplaza: return OrdenRemota{T::Desplaza, o.Jugador, o.Ficha, o.Desde, o.Hasta, a, numJugada};
        case Orden::Tipo::Tutor: return OrdenRemota{T::Tutor, jugador, 0, 0, 0, a, numJugada};
        // The recorder has no remote order, so the caller gets nothing to send.
        case Orden::Tipo::Grabadora: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace parchis::red
