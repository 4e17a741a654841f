// The settings reader on arbitrary bytes. After reading, every value is in
// its range and a game in progress is one that can be continued; writing
// what was read and reading it back gives the same file, without messages.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/Juego.h"
#include "core/Turnos.h"
#include "files/CargaConfiguracion.h"
#include "files/Configuracion.h"
#include "files/Windows1252.h"

namespace {

using namespace parchis;

class InterfazMuda : public Interfaz {
public:
    int Avisos = 0;
    int Lineas = 0;
    bool Mensaje(const std::string&, const std::string& texto, int lineas, int botones) override {
        if (texto.empty() || lineas != 3 || botones != 1) std::abort();
        ++Avisos;
        return false;
    }
    void LimpiaLista(const std::string&) override { Lineas = 1; }
    void AnotaLinea(int, const std::string&) override { ++Lineas; }
};

void Exige(bool condicion) {
    if (!condicion) std::abort();
}

bool En(int v, int a, int b) { return v >= a && v <= b; }

void CompruebaLectura(const ParGbl& e, const InterfazMuda& ui) {
    const Ajustes& a = e.Config;
    for (int p = 1; p <= NumJugadores; ++p) {
        const std::string bytes = AWindows1252(a.NombreJugador[p]);
        Exige(bytes.size() <= 9);
        Exige(bytes.empty() || bytes[0] != ' ');
        Exige(DeWindows1252(bytes) == a.NombreJugador[p]);
        Exige(En(a.NivelJugador[p], 0, 100));
        Exige(En(a.TipoJugador[p], 1, 3));
        Exige(En(a.EstadoJugador[p], 1, 2));
        Exige(En(e.Tablero.FichasEnEspera[p], 0, 4) && En(e.Tablero.FichasEnMeta[p], 0, 4));
        for (int f = 1; f <= NumFichas; ++f) Exige(En(e.Tablero.PosicionFicha[p][f], 0, NumCasillas));
    }
    for (int v : {a.PausaEntreJugadas, a.TutorJuego, a.SentidoJuego, a.Sonido, a.InformacionBotones,
                  a.NormaSeisFuera, a.NormaSalida, a.NormaCincoConCuatro, a.NormaCincoObligatorio})
        Exige(En(v, 1, 2));
    Exige(En(a.VelocidadJuego, 0, 100));
    Exige(e.Turno.CuentaSeisFuera == (a.NormaSeisFuera == 1 ? 7 : 12));
    for (int s = 1; s <= NumCasillas; ++s)
        for (int k = 1; k <= 3; ++k) {
            const int c = e.Tablero.Casilla[s][k];
            Exige(c == 0 || (En(DuenoDe(c), 1, 4) && En(FichaDe(c), 1, 4)));
        }
    Exige(e.Turno.NumJugada >= 0 && static_cast<long long>(e.Historial.Jugadas.size()) > e.Turno.NumJugada);
    Exige(En(e.Turno.JugadorActual, 0, NumJugadores) && En(e.Turno.Seises, 0, 2));
    if (e.Turno.PartidaEnCurso) {
        Exige(PartidaCoherente(e));
        Exige(e.Turno.TiraDado);
        Exige(En(e.Turno.JugadorActual, 1, NumJugadores));
        Exige(ui.Lineas == e.Turno.NumJugada + 1);
    } else {
        Exige(ui.Lineas == 1);
    }
}

// The written file keeps its layout: CR LF lines, a 600-character board,
// 16-character move lines, as many as the completed moves.
void CompruebaFormato(const std::string& t, const ParGbl& e) {
    size_t inicio = 0, n = 0;
    while (inicio < t.size()) {
        const size_t fin = t.find("\r\n", inicio);
        Exige(fin != std::string::npos);
        const std::string_view linea(t.data() + inicio, fin - inicio);
        Exige(linea.find('\n') == std::string_view::npos);
        ++n;
        if (n == 5) Exige(linea.size() == 602 && linea.front() == '"' && linea.back() == '"');
        if (n >= 7) Exige(linea.size() == 18 && linea.front() == '"' && linea.back() == '"');
        inicio = fin + 2;
    }
    const size_t jugadas = e.Turno.NumJugada > 1 ? static_cast<size_t>(e.Turno.NumJugada - 1) : 0;
    Exige(n == 6 + jugadas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    ParGbl e;
    InterfazMuda ui;
    Aleatorio azar(1);
    Juego j{e, ui, azar};
    CargaConfiguracion(j, LeeConfiguracionDeTexto(bytes, e));
    CompruebaLectura(e, ui);

    // As the program would leave it while the continued game waits for its
    // first roll, twice over: the second file must equal the first.
    if (e.Turno.PartidaEnCurso) NuevaJugada(e.Turno, e.Historial);
    const std::string primero = TextoConfiguracion(e);
    CompruebaFormato(primero, e);
    ParGbl e2;
    InterfazMuda ui2;
    Juego j2{e2, ui2, azar};
    Exige(CargaConfiguracion(j2, LeeConfiguracionDeTexto(primero, e2)) == 0);
    Exige(ui2.Avisos == 0);
    Exige(e2.Turno.PartidaEnCurso == e.Turno.PartidaEnCurso);
    CompruebaLectura(e2, ui2);
    if (e2.Turno.PartidaEnCurso) NuevaJugada(e2.Turno, e2.Historial);
    Exige(TextoConfiguracion(e2) == primero);
    return 0;
}
