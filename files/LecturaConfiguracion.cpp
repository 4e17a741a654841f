// Reading the settings file at start-up, with its range corrections, the
// postponed game and the move list rebuilt from it.
#include <cerrno>
#include <cstdio>
#include <functional>
#include <new>
#include <sys/stat.h>

#include "files/Campos.h"
#include "files/Configuracion.h"
#include "files/Windows1252.h"

namespace parchis {

namespace fs = std::filesystem;

namespace {

constexpr int CamposJugador = 10;
constexpr int CamposEstado = 15;

class Lector {
public:
    Lector(ConfiguracionLeida& r, std::string_view bytes) : r_(r), lineas_(bytes) {}

    void Falla(int error) {
        r_.Error = error;
        if (error != Error::Desbordamiento) r_.Avisos.push_back(TextoErrorCarga(error));
    }

    // One read of a record: the fields go one by one into their variables
    // through `asigna`, which returns an error number (0 when it took the
    // field). A failure leaves the remaining variables as they were.
    using Asigna = std::function<int(size_t, const Campo&)>;
    bool LeeRegistro(size_t numCampos, const Asigna& asigna) {
        const auto linea = lineas_.Siguiente();
        if (!linea) {
            Falla(Error::FinDeFichero);
            return false;
        }
        const std::vector<Campo> campos = SeparaCampos(*linea);
        for (size_t i = 0; i < numCampos; ++i) {
            if (i >= campos.size()) {
                Falla(Error::FinDeFichero);
                return false;
            }
            if (const int error = asigna(i, campos[i]); error != 0) {
                Falla(error);
                return false;
            }
        }
        return true;
    }

    // The string of a one-field line; nullopt at the end of the file.
    std::optional<std::string> LeeCadena() {
        const auto linea = lineas_.Siguiente();
        if (!linea) return std::nullopt;
        return SeparaCampos(*linea).front().Texto;
    }

private:
    ConfiguracionLeida& r_;
    LectorLineas lineas_;
};

int Entero(const Campo& c, int& destino) { return LeeEntero(c, destino); }

int Bandera(const Campo& c, bool& destino) {
    int v = 0;
    const int error = LeeEntero(c, v);
    if (error == 0) destino = v != 0;
    return error;
}

void CorrigeUnoDos(int& v, int defecto) {
    if (v != 1 && v != 2) v = defecto;
}

void Corrige(ParGbl& e) {
    const Ajustes defecto;
    Ajustes& a = e.Config;
    for (int p = 1; p <= NumJugadores; ++p) {
        a.NombreJugador[p] = NormalizaNombre(a.NombreJugador[p]);
        if (a.NivelJugador[p] < 0 || a.NivelJugador[p] > 100) a.NivelJugador[p] = 50;
        // 1 computer, 2 person, 3 Maestro; anything else the default.
        if (a.TipoJugador[p] < Computadora || a.TipoJugador[p] > Maestro) a.TipoJugador[p] = defecto.TipoJugador[p];
        CorrigeUnoDos(a.EstadoJugador[p], defecto.EstadoJugador[p]);
    }
    CorrigeUnoDos(a.PausaEntreJugadas, defecto.PausaEntreJugadas);
    CorrigeUnoDos(a.TutorJuego, defecto.TutorJuego);
    CorrigeUnoDos(a.SentidoJuego, defecto.SentidoJuego);
    CorrigeUnoDos(a.Sonido, defecto.Sonido);
    CorrigeUnoDos(a.InformacionBotones, defecto.InformacionBotones);
    CorrigeUnoDos(a.NormaSeisFuera, defecto.NormaSeisFuera);
    CorrigeUnoDos(a.NormaSalida, defecto.NormaSalida);
    CorrigeUnoDos(a.NormaCincoConCuatro, defecto.NormaCincoConCuatro);
    CorrigeUnoDos(a.NormaCincoObligatorio, defecto.NormaCincoObligatorio);
    if (a.VelocidadJuego < 0 || a.VelocidadJuego > 100) a.VelocidadJuego = defecto.VelocidadJuego;
}

// Without a game in progress the board is only kept to be written back;
// values outside their tables are cleared so that nothing can index by them.
void LimpiaFueraDeRango(ParGbl& e) {
    const auto fuera = [](int v, int minimo, int maximo) { return v < minimo || v > maximo; };
    for (int p = 1; p <= NumJugadores; ++p) {
        if (fuera(e.Tablero.FichasEnEspera[p], 0, NumFichas)) e.Tablero.FichasEnEspera[p] = 0;
        if (fuera(e.Tablero.FichasEnMeta[p], 0, NumFichas)) e.Tablero.FichasEnMeta[p] = 0;
        for (int f = 1; f <= NumFichas; ++f)
            if (fuera(e.Tablero.PosicionFicha[p][f], 0, NumCasillas)) e.Tablero.PosicionFicha[p][f] = 0;
    }
    for (int s = 1; s <= NumCasillas; ++s)
        for (int k = 1; k <= 3; ++k) {
            const int c = e.Tablero.Casilla[s][k];
            if (c != 0 && (c < 11 || c > 44 || FichaDe(c) < 1 || FichaDe(c) > NumFichas)) e.Tablero.Casilla[s][k] = 0;
        }
    if (fuera(e.Turno.JugadorActual, 0, NumJugadores)) e.Turno.JugadorActual = 0;
    if (fuera(e.Turno.Seises, 0, 2)) e.Turno.Seises = 0;
}

// Back to the process-start values of the game, keeping the settings.
void DescartaPartida(ParGbl& e) {
    const Ajustes config = e.Config;
    e = ParGbl{};
    e.Config = config;
    e.Turno.JugadorActual = 0;
    e.Turno.PartidaEnCurso = false;
}

}  // namespace

void PonValoresPorDefecto(ParGbl& e) {
    e.Config = Ajustes{};
    e.Turno.PartidaEnCurso = false;
    // Counters as at process start: the default file stores them as zeros.
    e.Turno.JugadorActual = 0;
    e.Turno.NumJugada = 0;
    e.Turno.Seises = 0;
}

ConfiguracionLeida LeeConfiguracionDeTexto(std::string_view bytes, const ParGbl& antes) {
    ConfiguracionLeida r{antes, {}, 0};
    ParGbl& e = r.Estado;
    Ajustes& a = e.Config;
    Lector lector(r, bytes);

    // Lines 1 to 4: the players.
    for (int p = 1; p <= NumJugadores; ++p) {
        lector.LeeRegistro(CamposJugador, [&](size_t i, const Campo& c) -> int {
            switch (i) {
                case 0: return Entero(c, e.Tablero.FichasEnEspera[p]);
                case 1: return Entero(c, e.Tablero.FichasEnMeta[p]);
                case 2: case 3: case 4: case 5: return Entero(c, e.Tablero.PosicionFicha[p][i - 1]);
                case 6: a.NombreJugador[p] = DeWindows1252(c.Texto); return 0;
                case 7: return Entero(c, a.NivelJugador[p]);
                case 8: return Entero(c, a.TipoJugador[p]);
                default: return Entero(c, a.EstadoJugador[p]);
            }
        });
    }

    // Line 5: the board, two characters per slot.
    if (const auto tablero = lector.LeeCadena()) {
        const std::string_view t = *tablero;
        for (int s = 1; s <= NumCasillas; ++s)
            for (int k = 1; k <= 3; ++k) {
                const size_t desde = static_cast<size_t>(6 * (s - 1) + 2 * (k - 1));
                e.Tablero.Casilla[s][k] = desde < t.size() ? ValorEntero(t.substr(desde, 2)) : 0;
            }
    } else {
        lector.Falla(Error::FinDeFichero);
    }

    // Line 6: the game state and the general settings.
    lector.LeeRegistro(CamposEstado, [&](size_t i, const Campo& c) -> int {
        switch (i) {
            case 0: return Bandera(c, e.Turno.PartidaEnCurso);
            case 1: return Entero(c, e.Turno.NumJugada);
            case 2: return Entero(c, e.Turno.JugadorActual);
            case 3: return Bandera(c, e.Turno.RepiteTurno);
            case 4: return Entero(c, e.Turno.Seises);
            case 5: return Entero(c, a.PausaEntreJugadas);
            case 6: return Entero(c, a.TutorJuego);
            case 7: return Entero(c, a.SentidoJuego);
            case 8: return Entero(c, a.Sonido);
            case 9: return Entero(c, a.InformacionBotones);
            case 10: return Entero(c, a.NormaSeisFuera);
            case 11: return Entero(c, a.NormaSalida);
            case 12: return Entero(c, a.NormaCincoConCuatro);
            case 13: return Entero(c, a.NormaCincoObligatorio);
            default: return Entero(c, a.VelocidadJuego);
        }
    });
    if (e.Turno.NumJugada < 0) e.Turno.NumJugada = 1;
    e.Historial.Jugadas.assign(static_cast<size_t>(e.Turno.NumJugada) + CrecimientoJugadas + 1, RegistroJugada{});

    // The move lines of a postponed game. A file that ends before the count
    // is reached holds no game that can be continued.
    bool incompleta = false;
    if (e.Turno.PartidaEnCurso) {
        for (int i = 1; i <= e.Turno.NumJugada; ++i) {
            const auto linea = lector.LeeCadena();
            if (!linea) {
                r.Error = Error::FinDeFichero;
                incompleta = true;
                break;
            }
            e.Historial.Jugadas[i] = RegistroDeLinea(*linea);
        }
    }

    Corrige(e);
    if (e.Turno.PartidaEnCurso) e.Turno.TiraDado = true;
    if (e.Turno.NumJugada > 1 && e.Turno.Seises == 2 && e.Historial.Jugadas[e.Turno.NumJugada - 1].Jugador != e.Turno.JugadorActual) e.Turno.Seises = 0;

    if (e.Turno.PartidaEnCurso && (incompleta || !PartidaCoherente(e))) {
        r.Avisos.push_back(Traduce(TextoPartidaIncoherente.c_str()));
        DescartaPartida(e);
    }
    if (!e.Turno.PartidaEnCurso) LimpiaFueraDeRango(e);
    RehaceOcupacion(e.Tablero);
    e.AplicaAjustes();
    return r;
}

ConfiguracionLeida LeeConfiguracion(const fs::path& fichero, const ParGbl& antes, FicheroQueFalta falta) {
    FILE* f = std::fopen(fichero.c_str(), "rb");
    int error = 0;
    if (!f) {
        const int numero = errno;
        std::error_code ec;
        const fs::path carpeta = fichero.parent_path().empty() ? fs::path(".") : fichero.parent_path();
        error = ErrorDeApertura(numero, fs::is_directory(carpeta, ec));
    } else {
        struct stat st {};
        if (::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
            std::fclose(f);
            f = nullptr;
            error = Error::AccesoDenegado;
        }
    }
    if (!f) {
        ConfiguracionLeida r{antes, {TextoErrorCarga(error)}, error};
        PonValoresPorDefecto(r.Estado);
        // A new file's players are named after their colours in the player's language.
        for (int p = 1; p <= NumJugadores; ++p) r.Estado.Config.NombreJugador[p] = Traduce(NombreColor[p]);
        r.Estado.AplicaAjustes();
        // A file that is there but cannot be opened is not replaced by the
        // defaults: it may hold a postponed game that is still wanted.
        const bool noEsta = error == Error::FicheroNoEncontrado || error == Error::RutaNoEncontrada;
        if (noEsta && falta == FicheroQueFalta::SeCrea) GrabaConfiguracion(r.Estado, fichero);
        return r;
    }
    std::string bytes;
    int errorLectura = 0;
    try {
        char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
        if (std::ferror(f)) errorLectura = ErrorDeApertura(errno, true);
    } catch (const std::bad_alloc&) {
        errorLectura = Error::SinMemoria;
    }
    std::fclose(f);
    ConfiguracionLeida r = LeeConfiguracionDeTexto(bytes, antes);
    if (errorLectura != 0) {
        r.Avisos.insert(r.Avisos.begin(), TextoErrorCarga(errorLectura));
        if (r.Error == 0) r.Error = errorLectura;
    }
    return r;
}

std::string TextoErrorCarga(int error) {
    switch (error) {
        case Error::FicheroNoEncontrado:
            return Traduce("No se encuentra el fichero de inicialización VELDO32.INI. Se ha procedido a crearlo "
                   "automáticamente con los valores establecidos por defecto.");
        case Error::UnidadNoDisponible: return Traduce("CID ERROR 68: Unidad 0: no preparada");
        case Error::RutaNoEncontrada: return Traduce("CID ERROR 76: No existe el fichero de inicialización VELDO32.INI");
        case Error::SinMemoria: return Traduce("CID ERROR 7 : Insuficiente memoria");
        default: return "CID ERROR " + std::to_string(error);
    }
}

std::string NormalizaNombre(const std::string& nombre) {
    // The file cannot hold double quotes or line ends inside a name, so a
    // name that came with them (a hand-made file) loses them here too.
    std::string b;
    for (char c : AWindows1252(nombre))
        if (c != '"' && c != '\r' && c != '\n') b += c;
    size_t i = 0;
    while (i < b.size() && b[i] == ' ') ++i;
    if (i >= b.size()) return "";
    std::string r(1, b[i]);
    for (size_t k = i + 1; k < b.size() && r.size() < 9; ++k) r += MinusculaWindows1252(b[k]);
    return DeWindows1252(r);
}

RegistroJugada RegistroDeLinea(std::string_view l) {
    const auto campo = [&](size_t desde, size_t ancho) {
        return desde < l.size() ? ValorEntero(l.substr(desde, ancho)) : 0;
    };
    RegistroJugada r;
    r.Jugador = campo(0, 1);
    r.JugadorTurno = campo(1, 1);
    r.Dado = campo(2, 1);
    r.Cuenta = campo(3, 2);
    r.Ficha = campo(5, 1);
    r.Desde = campo(6, 3);
    r.Hasta = campo(9, 3);
    r.Seises = campo(12, 1);
    r.Manual = campo(13, 1) != 0;
    r.Captura = campo(14, 1);
    r.Reanudable = campo(15, 1) != 0;
    return r;
}

}  // namespace parchis
