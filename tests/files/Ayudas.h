// Shared pieces of the file tests: a temporary folder, whole-file reads and
// writes, a settings file read with what the reader shows, and a real game
// played headless up to a chosen number of moves.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/Comienzo.h"
#include "core/Directo.h"
#include "core/Juego.h"
#include "files/CargaConfiguracion.h"
#include "files/Configuracion.h"
#include "tests/InterfazGrabada.h"

namespace parchis::prueba {

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "parchis-files-XXXXXX").string();
        if (::mkdtemp(plantilla.data()) == nullptr) std::abort();
        ruta_ = plantilla;
    }
    ~CarpetaTemporal() {
        std::error_code ec;
        std::filesystem::remove_all(ruta_, ec);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;
    const std::filesystem::path& Ruta() const { return ruta_; }
    std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }

private:
    std::filesystem::path ruta_;
};

inline std::string LeeBytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void EscribeBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

inline std::vector<std::string> Ficheros(const std::filesystem::path& carpeta) {
    std::vector<std::string> r;
    for (const auto& d : std::filesystem::directory_iterator(carpeta)) r.push_back(d.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// A settings file read from its bytes, with what the reader showed.
struct Lectura {
    ParGbl Estado;
    InterfazGrabada Ui;
    Aleatorio Azar{1};
    Juego J{Estado, Ui, Azar};
    int Error = 0;
    explicit Lectura(const std::string& texto) { Error = CargaConfiguracion(J, LeeConfiguracionDeTexto(texto, J.Estado)); }
};

// Plays a real game headless and keeps the state as it stands while the
// turn loop waits for the roll of the first move after `registros` records.
class InterfazInstantanea : public Interfaz {
public:
    explicit InterfazInstantanea(int registros) : registros_(registros) {}
    ParGbl Instantanea;
    bool Tomada = false;

    std::optional<Orden> Ordena(ParGbl& e, const Espera& w) override {
        if (!Tomada && w.Que == Espera::Tipo::Tirada && e.Turno.NumJugada - 1 >= registros_) {
            Instantanea = e;
            Tomada = true;
            e.Turno.PartidaEnCurso = false;
        }
        return Interfaz::Ordena(e, w);
    }

private:
    int registros_;
};

// The state after exactly `registros` completed records, with the first
// seed from `semilla` on that stops there (a bonus move may skip a wait).
inline ParGbl PartidaTrasRegistros(int registros, uint64_t semilla = 1) {
    for (uint64_t s = semilla; s < semilla + 200; ++s) {
        ParGbl e;
        InterfazInstantanea ui(registros);
        Aleatorio azar(s);
        Juego j{e, ui, azar};
        PreparaPartida(j);
        Corre(j, EmpiezaPartida(j));
        if (ui.Tomada && ui.Instantanea.Turno.NumJugada - 1 == registros) return ui.Instantanea;
    }
    std::abort();
}

}  // namespace parchis::prueba
