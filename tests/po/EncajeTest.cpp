// Every text fits its place in every language, measured with the program's
// fonts against the boxes of the layout at 800 x 600 and at the scales of
// 1920 x 1080 and 3840 x 2160 (fonts hint differently at each size): a
// translation that does not fit is shortened, the layout stays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "core/Estado.h"
#include "core/Traduccion.h"
#include "platform/Escala.h"
#include "platform/Idioma.h"
#include "platform/Texto.h"
#include "ui/CuadroEstado.h"
#include "ui/Selectores.h"

namespace parchis {
namespace {

class Encaje : public ::testing::TestWithParam<std::tuple<const char*, double>> {
protected:
    void SetUp() override {
        // A process of its own per language (gtest_discover_tests).
        for (const char* v : {"LC_ALL", "LC_MESSAGES"}) ::unsetenv(v);
        ::setenv("LANGUAGE", Idioma(), 1);
        ::setenv("LANG", "C.UTF-8", 1);
        IniciaIdioma(PARCHIS_CARPETA_CATALOGOS);
        PonTraductor(TraduceTexto, TraduceTextoPlural);
        ASSERT_EQ(CodigoIdioma(), Idioma());
    }
    static const char* Idioma() { return std::get<0>(GetParam()); }
    // The screen's scale: its lengths and its font sizes.
    static Escala E() { return {std::get<1>(GetParam())}; }
    void TearDown() override { PonTraductor(nullptr, nullptr); }

    // The names a sentence can show: the colours in this language and in
    // Spanish (a file made under another language keeps its names).
    static std::vector<std::string> Nombres() {
        std::vector<std::string> r;
        for (int p = 1; p <= 4; ++p) {
            r.push_back(Traduce(NombreColor[p]));
            r.push_back(NombreColor[p]);
        }
        return r;
    }
};

// Message dialogs: the text in the lines the dialog is opened with, 360
// pixels of Arial 9.75; the title in its 365-pixel label, Arial 12 bold.
TEST_P(Encaje, Mensajes) {
    struct M {
        const char* Titulo;
        std::string Texto;
        int Lineas;
    };
    const Escala e = E();
    const Fuente texto("Arial", e.Puntos(9.75)), titulo("Arial", e.Puntos(12), true);
    std::vector<M> m = {
        {"Ha sacado 3 seises", Traduce("Este jugador ha sacado un 6 por tercera vez. Como la ficha que ha movido en la  jugada  anterior ha llegado a casa no vuelve al cuadro de espera."), 3},
        {"Ha sacado 3 seises", Traduce("Este jugador ha sacado un 6 por tercera vez. Como en el turno anterior no pudo mover, no vuelve ninguna ficha al cuadro de espera."), 3},
        {"Ha sacado 3 seises", Traduce("Este jugador ha sacado un 6 por tercera vez y la ficha que ha movido en la jugada anterior vuelve al cuadro de espera."), 2},
        {"Partida demasiado larga", Traduce("La partida ha llegado al número máximo de jugadas y se da por terminada sin ganador."), 2},
        {"Sorteo del jugador que comienza", Traduce("Hay empate y se va a desempatar"), 1},
        {"Histórico de partidas jugadas", Traduce("¿Se actualiza el Histórico de partidas?"), 1},
        {"Tecla no activa", Traduce("La tecla Restaurar no está activa, ya que la situación de la partida no se ha alterado. Esta tecla le permite restaurar la partida a una situación anterior una vez que se ha modificado el desarrollo de la misma mediante la teclas de Avance y Rebobinado."), 5},
        {"Salir del programa", Traduce("Antes de abandonar el programa debe apagar la Grabadora de jugadas."), 2},
        {"Partida de otro ordenador", Traduce("Esta partida es del anfitrión: solo él puede comenzar una partida nueva, cambiar la configuración o usar la Grabadora de jugadas."), 3},
        {"Datos incorrectos", Traduce("No puede jugar si deja desactivados los 4 jugadores. Active al menos 1 jugador."), 2},
        {"Selección improcedente", Traduce("No se puede cambiar el Sentido del juego una vez que ha comenzado la partida. Cuando finalice esta partida, podrá realizar dicho cambio."), 3},
        {"Selección improcedente", Traduce("No se puede activar  o  desactivar a un jugador durante el desarrollo  de  una  partida.  Cuando  finalice  esta  partida, podrá realizar dicho cambio."), 3},
        {"Salir del programa", Traduce("¿Desea abandonar la partida que está jugando?"), 1},
        {"Posponer la partida en curso", Traduce("¿Desea abandonar el programa para continuar en otro momento la partida que está jugando?"), 2},
        {"Abandonar la partida en curso", Traduce("¿Desea abandonar la partida que está jugando para comenzar una nueva partida?"), 2},
        {"Continuar la partida anterior", Traduce("Continua el desarrollo de la partida que no finalizó en la sesión anterior."), 2},
        {"Error en la carga de datos iniciales", Traduce("No se encuentra el fichero de inicialización VELDO32.INI. Se ha procedido a crearlo automáticamente con los valores establecidos por defecto."), 3},
        {"Error en la carga de datos iniciales", Traduce("La partida aplazada que guarda VELDO32.INI está dañada y no se puede continuar. Se conservan los demás valores de configuración."), 3},
        {"Error en la carga de datos iniciales", Traduce("CID ERROR 76: No existe el fichero de inicialización VELDO32.INI"), 3},
        {"Ayuda de la aplicación", Traduce("No se encuentra el fichero de ayuda VELDO32.HTML junto al programa ni en la carpeta de datos de la instalación."), 2},
        {"Ayuda de la aplicación", Traduce("No se puede mostrar la ayuda porque falta la orden xdg-open, que abre el fichero en el navegador. Se instala con el paquete xdg-utils."), 3},
        {"No se ha podido guardar la configuración", "", 1},
        {"No se guardará nada", "", 1},
        {"Final de la Partida", Formato(Traduce("Puntos : %s"), "10.00"), 1},
    };
    // The start: its forced line break parts the text in two.
    const std::string comienza = Traduce("Se va a tirar el dado para elegir el jugador que comienza la partida. Pulse Aceptar para comenzar el sorteo o  Cancelar%ssi desea cambiar algún parámetro  antes  de  comenzar  la partida.");
    const std::size_t corte = comienza.find("%s");
    ASSERT_NE(corte, std::string::npos);
    m.push_back({"Comienza la Partida", comienza.substr(0, corte), 2});
    m.push_back({"Comienza la Partida", comienza.substr(corte + 2), 2});
    for (const std::string& n : Nombres()) {
        m.push_back({"Sorteo del jugador que comienza", Formato(Traduce("Sale %s."), n.c_str()), 1});
        m.push_back({"Final de la Partida", Formato(Traduce("Ha ganado la partida %s"), n.c_str()), 1});
    }
    for (const M& x : m) {
        const std::vector<std::string> lineas = PartePorAncho(x.Texto, texto, e(360));
        EXPECT_LE(static_cast<int>(lineas.size()), x.Lineas) << x.Texto;
        EXPECT_LE(titulo.Ancho(Traduce(x.Titulo)), e(365)) << Traduce(x.Titulo);
    }
}

// The selectors: the caption across the frame's top, the option in its field.
TEST_P(Encaje, Selectores) {
    TablaOpciones o;
    o.Llena();
    const Escala e = E();
    const FuentesPersonal& f = Fuentes(e);
    struct S {
        FormaSelector Forma;
        const char* Titulo;
        int Fila;
    };
    const std::vector<S> s = {
        {SelectorPersonal, "Estado del jugador", 7}, {SelectorPersonal, "Tipo de juego", 6},
        {SelectorPersonal, "Pausa entre jugadas", 1}, {SelectorPersonal, "Tutor de juego", 2},
        {SelectorPersonal, "Sentido del juego", 3}, {SelectorPersonal, "Sonido", 4},
        {SelectorPersonal, "Información botones", 8},
        {SelectorNormas, "Cómo se sale si están las 4 fichas en cuadro de espera", 9},
        {SelectorNormas, "Si saca cinco y hay alguna ficha en cuadro de espera", 11},
        {SelectorNormas, "Si hay 4 fichas en cuadro de espera y saca un cinco", 10},
        {SelectorNormas, "Si se saca 6 cuando están las cuatro fichas fuera", 5},
    };
    for (const S& x : s) {
        // The caption and the fill that cuts the frame, 2 pixels either side.
        EXPECT_LE(f.Normal.Ancho(Traduce(x.Titulo)) + e(4), e(x.Forma.Ancho)) << Traduce(x.Titulo);
        for (int v = 1; v <= TablaOpciones::Columnas; ++v) {
            // The text starts 5 pixels into the field, cleared up to AnchoBorrado.
            const std::string& t = o(x.Fila, v);
            EXPECT_LE(e(5) + f.Negrita.Ancho(t), e(2 + x.Forma.AnchoBorrado())) << t << " (" << f.Negrita.Ancho(t) << " px)";
        }
    }
    // The sliders' captions start 26 and 18 pixels into their 132-pixel frames.
    EXPECT_LE(e(26) + f.Normal.Ancho(Traduce(" Nivel de juego ")), e(130));
    EXPECT_LE(e(18) + f.Normal.Ancho(Traduce(" Velocidad de juego ")), e(130));
    // The name's label, before its field 52 pixels on.
    EXPECT_LE(f.Normal.Ancho(Traduce("Nombre..:")), e(50));
    // The rules panel: its title over its 170-pixel rule, no longer than the
    // Spanish one, its group's caption across a 316-pixel frame.
    EXPECT_LE(f.Titulo.Ancho(Traduce("N O R M A S   D E   J U E G O")), f.Titulo.Ancho("N O R M A S   D E   J U E G O"));
    EXPECT_LE(f.Grupo.Ancho(Traduce(" S A L I D A S ")) + e(4), e(316));
}

// The status line: its box holds five rows, both texts and a gap. Each
// text, in the strip's narrowest 150 pixels and in the 300 of a wide
// screen (Arial 10), takes no more rows than the Spanish one with the same
// names, and never more than two where that takes one or two.
TEST_P(Encaje, LineaEstado) {
    const Escala e = E();
    const Fuente f("Arial", e.Puntos(10));
    std::vector<std::pair<std::string, std::string>> t;
    for (const char* p : {"Grabadora encendida: apáguela para seguir la partida",
                          "El anfitrión repasa la partida con la grabadora", "Piensa el Maestro…",
                          "Ficha en la meta: cuenta 10", "Tres seises: ninguna ficha vuelve a casa",
                          "Tres seises: la ficha vuelve a casa"})
        t.push_back({p, Traduce(p)});
    for (const std::string& n : Nombres()) {
        for (const char* p : {"Tira %s", "Tira %s: pulse en el tablero o una tecla", "Pulse para que tire %s",
                              "%s: elija una ficha de mano verde", "Juega %s", "%s no puede mover",
                              "%s mete una ficha en la meta"})
            t.push_back({Formato(p, n.c_str()), Formato(Traduce(p), n.c_str())});
        for (const std::string& otro : Nombres())
            t.push_back({Formato("%s se come una ficha de %s: cuenta 20", n.c_str(), otro.c_str()),
                         Formato(Traduce("%s se come una ficha de %s: cuenta 20"), n.c_str(), otro.c_str())});
    }
    for (const int ancho : {e(150), e(300)})
        for (const auto& [es, x] : t)
            EXPECT_LE(CuadroEstado::Parte(x, f, ancho).size(), std::max<std::size_t>(2, CuadroEstado::Parte(es, f, ancho).size()))
                << x << " (" << ancho << " px)";
}

// The move list: no line wider than the widest Spanish one (the list is
// 150 pixels of Courier New 8.25 less its frame, bar and indent).
TEST_P(Encaje, ListaJugadas) {
    const Fuente f("Courier New", E().Puntos(8.25));
    std::vector<std::string> es, t;
    const auto pon = [&](auto&& hace) {
        PonTraductor(nullptr, nullptr);
        es.push_back(hace());
        PonTraductor(TraduceTexto, TraduceTextoPlural);
        t.push_back(hace());
    };
    pon([] { return Formato(Traduce("%3d Despl. manual"), 999); });
    pon([] { return std::string(Traduce("Inicio de la partida")); });
    pon([] { return std::string(Traduce("Inicio de partida")); });
    for (int p = 1; p <= 4; ++p) {
        pon([p] { return Formato(Traduce("%3d %s pasa"), 999, TraduceEn("corto", NombreCorto[p])); });
        pon([p] { return Formato(Traduce("%3d %s a espera"), 999, TraduceEn("corto", NombreCorto[p])); });
        pon([p] { return Formato(Traduce("%3d %s cuenta %d"), 999, TraduceEn("corto", NombreCorto[p]), 20); });
    }
    int ancho = 0;
    for (const std::string& x : es) ancho = std::max(ancho, f.Ancho(x));
    for (const std::string& x : t) EXPECT_LE(f.Ancho(x), ancho) << x;
}

// The history page: each heading starts within 8 pixels of its column,
// the headings end before the page does; the title fits its bar.
TEST_P(Encaje, Historico) {
    const Fuente f("Arial", 8.25, true, false);
    const auto columnas = [&](std::string_view h) {
        std::vector<int> r;
        for (std::size_t i = 0; i < h.size();) {
            if (h[i] == ' ') {
                ++i;
                continue;
            }
            r.push_back(f.Ancho(h.substr(0, i)));
            std::size_t fin = h.find("  ", i);
            i = fin == std::string_view::npos ? h.size() : fin;
        }
        return r;
    };
    const char* es = "Fecha         Hora    Ganador / Perdedores            Puntos";
    const std::vector<int> a = columnas(es), b = columnas(Traduce(es));
    ASSERT_EQ(a.size(), b.size()) << Traduce(es);
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_NEAR(b[i], a[i], 8) << Traduce(es) << " #" << i;
    EXPECT_LE(f.Ancho(Traduce(es)), f.Ancho(es) + 12);
}

// The title screen's two lines in its 231-pixel plate, the pass sign's
// word on its 31-pixel plate.
TEST_P(Encaje, CaretaYPaso) {
    // Both are drawn at the next whole multiple of the scale and reduced.
    const int k = static_cast<int>(std::ceil(E().E));
    EXPECT_LE(Fuente("Arial", 9.0 * k, true).Ancho(Traduce("El juego de mesa de toda la vida")), 225 * k);
    EXPECT_LE(Fuente("Arial", 8.25 * k, false, true).Ancho(Traduce("Pulse una tecla para empezar")), 225 * k);
    EXPECT_LE(Fuente("Arial", 7.0 * k, true).Ancho(Traduce("PASO")), 30 * k);
}

INSTANTIATE_TEST_SUITE_P(Idiomas, Encaje,
                         ::testing::Combine(::testing::Values("es", "en", "ca", "gl", "eu"),
                                            // 800 x 600, 1920 x 1080, 3840 x 2160
                                            ::testing::Values(1.0, 1080 / 768.0, 2160 / 768.0)),
                         [](const auto& i) {
                             return std::string(std::get<0>(i.param)) + "_" +
                                    std::to_string(static_cast<int>(std::get<1>(i.param) * 100));
                         });

}  // namespace
}  // namespace parchis
