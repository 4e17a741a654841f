// parchis-util anfitrion: one game hosted without a display, for a server.
// Computer seats play at their level, the seats given as `invitado` in
// --niveles wait for their guests; one JSON line per event on stdout; the
// settings and the history in the folder it is given.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <random>
#include <unistd.h>

#include "core/Aleatorio.h"
#include "files/Configuracion.h"
#include "files/Historico.h"
#include "net/Anfitrion.h"
#include "net/Descubrimiento.h"
#include "net/PartidaAnfitriona.h"
#include "tools/OpcionesPartida.h"

namespace parchis::util {

namespace {

// The word of --niveles for a seat a guest plays.
const std::string NivelInvitado = "invitado";

// Set by the signal handler and handed to `partida.Juega`, so that a signal leads on to the saving
// code in `Aloja` instead of ending the process. The handler does no more than this store, since
// little else may be done inside one.
std::atomic<bool> parar{false};
void AlParar(int) { parar = true; }

// --niveles with `invitado` words: the seats, and the list with those words
// as level 50 for the shared reader.
std::vector<std::string> SinInvitados(std::vector<std::string> lista, std::array<bool, 5>& remotos) {
    for (std::size_t i = 0; i < lista.size(); ++i) {
        std::string* valor = nullptr;
        if (lista[i] == "--niveles" && i + 1 < lista.size()) valor = &lista[i + 1];
        else if (lista[i].rfind("--niveles=", 0) == 0) valor = &lista[i];
        if (!valor) continue;
        // The joined form `--niveles=A,B` keeps its first 10 characters, the length of the prefix;
        // the separate form has its value from position 0.
        const std::size_t inicio = valor->rfind("--niveles=", 0) == 0 ? 10 : 0;
        std::string resto = valor->substr(inicio), nuevo;
        int p = 1;
        // `p` is the seat, counted from 1. "80,invitado,maestro,invitado" marks seats 2 and 4 and
        // becomes "80,50,maestro,50".
        for (std::size_t a = 0;; ++p) {
            const std::size_t coma = resto.find(',', a);
            // At the last word `coma` is `npos`, and the huge length that results makes `substr`
            // stop at the end of the text.
            std::string v = resto.substr(a, coma - a);
            if (v == NivelInvitado) {
                // A word past the last seat is still rewritten but marks nothing, which keeps the
                // index inside the array; the length of the list is not judged here.
                if (p <= NumJugadores) remotos[static_cast<std::size_t>(p)] = true;
                v = "50";
            }
            nuevo += v;
            if (coma == std::string::npos) break;
            nuevo += ',';
            a = coma + 1;
        }
        *valor = valor->substr(0, inicio) + nuevo;
    }
    return lista;
}

void Linea(const std::string& l) {
    std::fputs(l.c_str(), stdout);
    std::fputc('\n', stdout);
    // Stdout into a pipe is buffered in blocks, so without the flush a program reading the events
    // would get them late.
    std::fflush(stdout);
}

int Aloja(const std::vector<std::string>& original) {
    std::array<bool, 5> remotos{};
    // Fills `remotos` as well as returning the rewritten list, so it has to run before the seats
    // are counted below.
    const std::vector<std::string> lista = SinInvitados(original, remotos);
    const Argumentos args(lista, [] {
        auto o = OpcionesDeJuego;
        o.insert({"--puerto", "--carpeta", "--direccion"});
        return o;
    }(), {"--sin-anuncio"});
    args.MaximoPosicionales(0);
    const auto carpeta = args.Texto("--carpeta");
    if (!carpeta || carpeta->empty()) throw ErrorArgumentos("falta --carpeta CARPETA");
    // The range given to `Entero` is what makes the cast to `unsigned short` lossless.
    const auto puerto = static_cast<unsigned short>(args.Entero("--puerto", 0, 65535, red::PuertoPorDefecto));
    int invitados = 0;
    for (bool r : remotos) invitados += r;
    if (invitados > red::MaximoInvitados)
        throw ErrorArgumentos("--niveles: como mucho " + std::to_string(red::MaximoInvitados) + " jugadores invitados");

    ParGbl e;
    LeeOpcionesDeJuego(args, e.Config);
    const PresupuestoMaestro presupuesto = LeePresupuestoMaestro(args);

    const std::filesystem::path dir(*carpeta);
    std::error_code ec;
    // Tested before the port is opened, so that an unusable folder stops the command at the start
    // and not when a played game has to be saved. With `ec`, a missing folder gives false instead
    // of an exception.
    if (!std::filesystem::is_directory(dir, ec) || ::access(dir.c_str(), W_OK) != 0) {
        std::fprintf(stderr, "parchis-util anfitrion: no se puede escribir en la carpeta %s\n", dir.c_str());
        return 1;
    }
    const std::filesystem::path ini = dir / "VELDO32.INI", his = dir / "VELDO32.HIS";

    // A postponed game in the folder goes on with its own settings: its
    // person's seats are the guests'.
    bool continua = false;
    if (std::filesystem::exists(ini, ec)) {
        ParGbl antes = e;
        ConfiguracionLeida leida = LeeConfiguracion(ini, antes, FicheroQueFalta::SeDeja);
        for (const std::string& aviso : leida.Avisos) std::fprintf(stderr, "parchis-util anfitrion: %s\n", aviso.c_str());
        // Only a game in progress replaces the state built from the options. Otherwise `e` stays
        // as the command line left it, and the file has contributed nothing but its warnings.
        if (leida.Estado.Turno.PartidaEnCurso) {
            e = std::move(leida.Estado);
            continua = true;
            // The seats asked for in `--niveles` are dropped and chosen again from the saved game,
            // in seat order, until `MaximoInvitados` is reached.
            remotos = {};
            invitados = 0;
            for (int p = 1; p <= NumJugadores; ++p)
                if (e.Config.EstadoJugador[p] == Activo && e.Config.TipoJugador[p] == Persona && invitados < red::MaximoInvitados) {
                    remotos[static_cast<std::size_t>(p)] = true;
                    ++invitados;
                }
        }
    }
    if (!continua) {
        for (int p = 1; p <= NumJugadores; ++p)
            if (remotos[static_cast<std::size_t>(p)]) e.Config.TipoJugador[p] = Persona;
    }
    // Every roll point is a wait, where guests may join.
    e.Config.PausaEntreJugadas = Encendido;
    e.AplicaAjustes();

    red::OpcionesAnfitrion o;
    o.Direccion = args.Texto("--direccion").value_or("::");
    o.Puerto = puerto;
    std::string error;
    std::unique_ptr<red::Anfitrion> host = red::Anfitrion::Abre(o, [] {}, error);
    if (!host) {
        std::fprintf(stderr, "parchis-util anfitrion: %s\n", error.c_str());
        return 1;
    }
    // Declared outside the `if` so that the announcement object lives until `Aloja` returns.
    // Failing to announce is only reported, and the game is still hosted.
    std::unique_ptr<red::Anuncio> anuncio;
    if (!args.Tiene("--sin-anuncio")) {
        char maquina[256] = "";
        ::gethostname(maquina, sizeof maquina - 1);
        // The port comes from the host and not from `puerto`, which may be 0 to ask for a free
        // one.
        anuncio = red::Anuncio::Publica(std::string("Parchís en ") + maquina, host->Puerto(), host->IdPartida(), error);
        if (!anuncio) std::fprintf(stderr, "parchis-util anfitrion: %s\n", error.c_str());
    }

    // Zeroed flags mean no `SA_RESTART`: a blocking system call can return with `EINTR` when a
    // signal arrives.
    struct sigaction s{};
    s.sa_handler = AlParar;
    sigemptyset(&s.sa_mask);
    for (int senal : {SIGTERM, SIGINT, SIGHUP}) sigaction(senal, &s, nullptr);
    // Writing to a connection or pipe closed at the other end then fails with an error instead of
    // killing the process before the game is saved.
    std::signal(SIGPIPE, SIG_IGN);

    // `random_device` gives 32 bits at a time, so two draws make the 64-bit seed.
    Aleatorio azar(std::random_device{}() ^ (static_cast<uint64_t>(std::random_device{}()) << 32));
    red::PartidaAnfitriona partida(e, azar, presupuesto, *host, remotos);
    partida.Anota = Linea;
    partida.AlHistorico = [&](const std::string& g, const std::vector<std::string>& per, int puntos) {
        if (!GrabaHistorico(his, g, per, puntos)) std::fprintf(stderr, "parchis-util anfitrion: no se puede escribir %s\n", his.c_str());
    };
    const bool terminada = partida.Juega(parar);
    // As the program keeps it: a game ended, or the game as it stands at its wait.
    FalloEscritura porque;
    const bool escrito = GrabaConfiguracion(e, ini, nullptr, &porque);
    host->Termina();
    // Printed even when saving failed, with `guardada` false, before the exit code 1 below.
    Linea(std::string("{\"termina\":{\"partida\":") + (terminada ? "\"acabada\"" : "\"aplazada\"") +
          ",\"guardada\":" + (escrito ? "true" : "false") + "}}");
    if (!escrito) {
        std::fprintf(stderr, "parchis-util anfitrion: no se puede escribir %s\n", ini.c_str());
        return 1;
    }
    return 0;
}

// The shared help is cut from "  --activos" onwards because `--niveles` is described here with its
// extra word. If that text left the shared help, `find` would give `npos` and `substr` would throw
// while the program is still initialising.
const RegistroSubcomando registro(
    "anfitrion", Aloja,
    {"--carpeta CARPETA [--puerto P] [--direccion D] [--niveles A,B,C,D] [--activos 1111] [--normas A,B,C,D] "
     "[--sentido 1|2] [--sin-anuncio] [--maestro-partidas N] [--maestro-segundos S] [--maestro-hilos T] "
     "[--maestro-horizonte H]",
     "Aloja una partida sin pantalla para invitados de otros ordenadores.",
     "  --carpeta CARPETA  dónde guarda VELDO32.INI y VELDO32.HIS; si guarda una partida\n"
     "                     aplazada, la continúa (sus jugadores «Manual» son los invitados)\n"
     "  --puerto P         el puerto TCP en el que escucha (24680; 0, uno libre)\n"
     "  --direccion D      la dirección en la que escucha (::, todas)\n"
     "  --niveles A,B,C,D  el nivel de cada jugador, de 0 a 100, maestro, o invitado\n"
     "                     para un jugador que lleva un invitado (como mucho 3)\n" +
         std::string(AyudaOpcionesDeJuego).substr(std::string(AyudaOpcionesDeJuego).find("  --activos")) +
         "  --sin-anuncio      no anuncia la partida en la red local (Avahi)\n" + AyudaPresupuestoMaestro +
         "Escribe una línea JSON por suceso en la salida estándar; la primera dice el\n"
         "puerto y el código que los invitados necesitan. El tráfico no va cifrado.\n"
         "SIGTERM o SIGINT guardan la partida tal como está y terminan con el código 0.\n"});

}  // namespace

}  // namespace parchis::util
