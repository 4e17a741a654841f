// parchis-util ayuda PLANTILLA --salida FICHERO: the help page with the
// program's own pictures embedded, so that it is one file that any browser
// shows. Every "{{img NOMBRE}}" of the template becomes the attributes
// src="data:image/png;base64,..." width="W" height="H" of that picture, and
// "{{img NOMBRE ANCHO}}" the same shown ANCHO pixels wide; an unknown name
// is an error, so a page never ships with a missing picture.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>

#include "board/Mesa.h"
#include "core/Invariantes.h"
#include "platform/Png.h"
#include "resources/Emblema.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"
#include "tools/Argumentos.h"
#include "tools/Entrada.h"

namespace parchis::util {

namespace {

std::string Base64(const std::vector<std::uint8_t>& datos) {
    static constexpr char Tabla[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string r;
    r.reserve((datos.size() + 2) / 3 * 4);
    for (size_t i = 0; i < datos.size(); i += 3) {
        const unsigned a = datos[i], b = i + 1 < datos.size() ? datos[i + 1] : 0,
                       c = i + 2 < datos.size() ? datos[i + 2] : 0;
        const unsigned n = a << 16 | b << 8 | c;
        r += Tabla[n >> 18 & 63];
        r += Tabla[n >> 12 & 63];
        r += i + 1 < datos.size() ? Tabla[n >> 6 & 63] : '=';
        r += i + 2 < datos.size() ? Tabla[n & 63] : '=';
    }
    return r;
}

// A board of 640 × 480 with a position that shows what the help explains:
// Amarillo's barrier on 10 and a piece in its home column, Azul and Rojo
// sharing the safe square 29, an Azul piece home, Amarillo's die.
Superficie TableroDeEjemplo() {
    ParGbl e;
    const auto pon = [&](int jugador, int ficha, int casilla) {
        e.Tablero.PosicionFicha[jugador][ficha] = casilla;
        if (casilla == 0) {
            ++e.Tablero.FichasEnEspera[jugador];
        } else if (casilla == CasillaMeta[jugador]) {
            ++e.Tablero.FichasEnMeta[jugador];
        } else {
            auto& c = e.Tablero.Casilla[casilla];
            (c[1] == 0 ? c[1] : c[2]) = CodigoFicha(jugador, ficha);
        }
    };
    pon(1, 1, 10), pon(1, 2, 10), pon(1, 3, 0), pon(1, 4, 72);
    pon(2, 1, 29), pon(2, 2, CasillaMeta[2]), pon(2, 3, 0), pon(2, 4, 0);
    pon(3, 1, 29), pon(3, 2, 45), pon(3, 3, 0), pon(3, 4, 0);
    pon(4, 1, 60), pon(4, 2, 0), pon(4, 3, 0), pon(4, 4, 0);
    if (const std::string fallo = CompruebaInvariantes(e); !fallo.empty())
        throw std::logic_error("posición de ejemplo incoherente: " + fallo);
    Mesa mesa(640, 480);
    mesa.Abre(e.Config);
    mesa.DibujaPosicion(e);
    mesa.DibujaDado(1, 5);
    const int lado = mesa.G.LadoTablero + 1;
    return mesa.Ventana().Recorte(0, 0, lado, lado);
}

// Every picture the help may show, by name, drawn when first asked for.
std::map<std::string, std::function<Superficie()>> Catalogo() {
    std::map<std::string, std::function<Superficie()>> c;
    for (const auto& [nombre, imagen] : ListaImagenes()) c[nombre] = [imagen] { return *imagen; };
    for (int i = 1; i <= 8; ++i)
        c["Boton" + std::to_string(i)] = [i] {
            return Imagenes().BmpBoton->Recorte(CeldaBoton(i), 1, LadoCara, LadoCara);
        };
    for (const Puntero& p : Punteros()) c[p.Nombre] = [&p] { return p.Imagen; };
    const auto trozo = [](Rectangulo r) { return [r] { return Imagenes().BmpVario->Recorte(r.X, r.Y, r.Ancho, r.Alto); }; };
    c["Grabadora"] = trozo(CeldaGrabadora);
    c["GrabadoraEncendida"] = trozo({DesplazamientoEncendido, 0, CeldaGrabadora.Ancho, CeldaGrabadora.Alto});
    c["Interruptor"] = trozo(Interruptor);
    c["Deslizador"] = [] {
        const Superficie& v = *Imagenes().BmpVario;
        Superficie s = v.Recorte(PistaDeslizador.X, PistaDeslizador.Y, PistaDeslizador.Ancho, PistaDeslizador.Alto);
        s.Copia(v, Mando.X, Mando.Y, Mando.Ancho, Mando.Alto, 7 + 50, 22);  // the knob at 50
        return s;
    };
    c["Emblema"] = [] { return DibujaEmblema(64); };
    c["Tablero"] = TableroDeEjemplo;
    return c;
}

std::string Atributos(const Superficie& s, int ancho) {
    const int alto = ancho == s.Ancho() ? s.Alto() : (s.Alto() * ancho + s.Ancho() / 2) / s.Ancho();
    return "src=\"data:image/png;base64," + Base64(CodificaPng(s)) + "\" width=\"" + std::to_string(ancho) +
           "\" height=\"" + std::to_string(alto) + "\"";
}

int Ayuda(const std::vector<std::string>& lista) {
    const Argumentos args(lista, {"--salida"});
    args.MaximoPosicionales(1);
    if (args.Posicionales().empty()) throw ErrorArgumentos("falta la PLANTILLA");
    const std::optional<std::string> salida = args.Texto("--salida");
    if (!salida || salida->empty()) throw ErrorArgumentos("falta --salida FICHERO");

    const std::string plantilla = LeeEntrada(args.Posicionales()[0]);

    const auto catalogo = Catalogo();
    std::map<std::string, std::string> hechos;
    std::string pagina;
    static const std::string Abre = "{{img ", Cierra = "}}";
    size_t desde = 0;
    for (;;) {
        const size_t p = plantilla.find(Abre, desde);
        if (p == std::string::npos) break;
        const size_t q = plantilla.find(Cierra, p);
        if (q == std::string::npos) throw std::runtime_error("\"{{img\" sin cerrar en la plantilla");
        const std::string marca = plantilla.substr(p + Abre.size(), q - p - Abre.size());
        const size_t espacio = marca.find(' ');
        const std::string nombre = marca.substr(0, espacio);
        const auto it = catalogo.find(nombre);
        if (it == catalogo.end()) throw std::runtime_error("imagen desconocida en la plantilla: " + nombre);
        auto [h, nuevo] = hechos.try_emplace(marca);
        if (nuevo) {
            const Superficie imagen = it->second();
            const int ancho = espacio == std::string::npos
                                  ? imagen.Ancho()
                                  : static_cast<int>(LeeEntero(marca.substr(espacio + 1), "{{img " + nombre, 1, 4096));
            h->second = Atributos(imagen, ancho);
        }
        pagina.append(plantilla, desde, p - desde);
        pagina += h->second;
        desde = q + Cierra.size();
    }
    pagina.append(plantilla, desde);

    // Written beside and renamed, so a failed run leaves no half page.
    const std::filesystem::path destino(*salida);
    const std::filesystem::path temporal = destino.string() + ".tmp";
    {
        std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
        f << pagina;
        if (!f.flush()) {
            std::fprintf(stderr, "no se puede escribir %s\n", temporal.string().c_str());
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporal, destino, ec);
    if (ec) {
        std::fprintf(stderr, "no se puede escribir %s: %s\n", destino.string().c_str(), ec.message().c_str());
        return 1;
    }
    return 0;
}

const RegistroSubcomando registro(
    "ayuda", Ayuda,
    {"PLANTILLA --salida FICHERO", "Escribe la página de ayuda con los dibujos del programa incrustados.",
     "  PLANTILLA          la página con marcas {{img NOMBRE [ANCHO]}}\n"
     "  --salida FICHERO   dónde se escribe la página\n"});

}  // namespace

}  // namespace parchis::util
