#include "ui/Colocacion.h"
#include "ui/Historic.h"

#include "files/Historico.h"
#include "platform/Texto.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"
#include "resources/Punteros.h"
#include "ui/Estilo.h"
#include "ui/MarcoVentana.h"
#include "ui/PincelEscalado.h"
#include "ui/TablaBotones.h"

#include <map>
#include <memory>
#include <mutex>
#include <type_traits>

namespace parchis {

namespace {

constexpr Color Blanco = BlancoLuz, Negro = ColorNegro;
constexpr Color Rojo = 0xFF0000, Verde = 0x00FF00;
constexpr int PausaPagina = 25;
// Records and rules stay in step with this advance whatever the font's own.
constexpr int AltoLinea = 14, SeparacionRegistros = 4;
constexpr const char* Encabezado = SinTraducir("Fecha         Hora    Ganador / Perdedores            Puntos");

// The fonts at a scale, made once per scale.
struct FuentesHistorico {
    explicit FuentesHistorico(const Escala& e)
        : Encabezado("Arial", e.Puntos(8.25), true, false), Registros("Arial", e.Puntos(8.25), false, true) {}
    Fuente Encabezado, Registros;
};

const FuentesHistorico& FuentesA(const Escala& e) {
    static std::mutex cerrojo;
    static std::map<double, std::unique_ptr<const FuentesHistorico>> porEscala;
    std::lock_guard<std::mutex> cierre(cerrojo);
    auto& f = porEscala[e.E];
    if (!f) f = std::make_unique<const FuentesHistorico>(e);
    return *f;
}

// Centred on the layout's x `cx`, in the screen's pixels.
void Centrado(Superficie& s, const Escala& e, int cx, int y, const std::string& texto, const Fuente& f) {
    s.Texto(e(cx) - f.Ancho(texto) / 2, e(y), texto, f, Negro);
}

// The page without its records: the binding down the left, the corners, the
// sheet's edges and the table's ruling. `s` is the page or, at a scale, a
// canvas of the page's layout drawn k times larger with the folder picture
// `c` drawn as large, so the parts meet exactly before the one reduction.
template <class S, class P>
void FondoPagina(S& s, const P& c, int W, int H) {
    const auto copia = [&](int sx, int sy, int w, int h, int x, int y) {
        if constexpr (std::is_same_v<S, Superficie>) s.Copia(c, sx, sy, w, h, x, y);
        else s.s.Copia(c.s, s.K * sx, s.K * sy, s.K * w, s.K * h, s.K * x, s.K * y);
    };
    copia(0, 25, 51, 17, 0, 272);
    for (int y = 25; y <= 232; y += 23) copia(0, 2, 51, 23, 0, y);
    copia(0, 2, 51, 17, 0, 255);
    copia(26, 0, 25, 17, 305, 0);
    copia(26, 25, 25, 17, 305, 272);

    // The sheet's edges.
    s.Linea(329, 16, 329, 272, Negro);
    s.CajaLlena(26, 0, 50, 288, Blanco);
    s.Linea(26, 0, 305, 0, Negro);
    s.Linea(26, 288, 305, 288, Negro);

    // The table.
    s.Caja(15, 5, W - 5, H - 17, Rojo);
    s.Linea(15, 20, W - 5, 20, Rojo);
    for (int x : {84, 122, 282}) s.Linea(x, 5, x, H - 17, Rojo);
    for (int y = 50; y <= 270; y += 32) s.Linea(15, y, W - 5, y, Verde);
}

// The empty page at the scale, made once per scale.
const Superficie& PaginaEscalada(const Escala& e) {
    static std::mutex cerrojo;
    static std::map<double, Superficie> hechas;
    std::lock_guard<std::mutex> cierre(cerrojo);
    auto it = hechas.find(e.E);
    if (it == hechas.end()) {
        constexpr MedidasHistorico m{};
        const int k = MultiploDe(e.E);
        LienzoEscalado l(m.AnchoCarpeta, m.AltoCarpeta, Blanco, k);
        FondoPagina(l, DibujaCarpetaEn(k), m.AnchoCarpeta, m.AltoCarpeta);
        it = hechas.emplace(e.E, l.Reduce({0, 0, m.AnchoCarpeta, m.AltoCarpeta}, e(m.AnchoCarpeta), e(m.AltoCarpeta)))
                 .first;
    }
    return it->second;
}

}  // namespace

Historic::Historic(Contexto& ctx, std::vector<std::string> registros, std::string separador)
    : Historic(ctx, std::move(registros), std::move(separador), MedidasHistorico::Escalada(ctx.Pantalla.EscalaPantalla())) {}

Historic::Historic(Contexto& ctx, std::vector<std::string> registros, std::string separador,
                   const MedidasHistorico::Rectangulos& medidas)
    : Ventana(medidas.Ventana.Ancho, medidas.Ventana.Alto, GrisFondo),
      E(ctx.Pantalla.EscalaPantalla()),
      Medidas(medidas),
      PicCarpeta("Pic_Carpeta", Medidas.Carpeta.Ancho, Medidas.Carpeta.Alto, Blanco),
      ctx_(ctx),
      datos_(std::move(registros)),
      separador_(std::move(separador)) {
    SeCierraAlSalir = true;
    Tema = TemaAyuda;
    ctx_.Pantalla.PunteroNormal();
    {
        const Rectangulo r = Colocacion(Ancho(), Alto(), ctx_.Pantalla.Ancho(), ctx_.Pantalla.Alto());
        X = r.X, Y = r.Y;
    }

    Superficie& s = Sup();
    DibujaMarcoVentana(s, Traduce("Fichero Histórico de resultados"), E);
    BordeElevado(s, Medidas.Cliente, E);

    // The exit face in a sunken ring, as the main window's buttons have.
    {
        FilaBoton f;
        f.Nombre = "Pic_Salir";
        f.Zona = Medidas.Salir;
        f.Accion = [this] { Sale(); };
        f.Dibuja = [this](Superficie& sup, bool) { DibujaBotonImagen(sup, CeldaBoton(6), false, E); };
        PicSalir = BotonDe(f, Disparo::ClicIzquierdo, {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha});
    }

    PicCarpeta.X = Medidas.Carpeta.X, PicCarpeta.Y = Medidas.Carpeta.Y;
    if (E.Unidad()) PicCarpeta.Sup.PonImagenFondo(Imagenes().Carpeta);
    Controles = {&PicCarpeta, &PicSalir};
    DeclaraEsquinas();

    registroInicial_ = PrimeraPagina(NumRegistros());
    DibujaPagina(registroInicial_);
}

void Historic::DibujaPagina(int primero) {
    Superficie& sup = PicCarpeta.Sup;
    PincelEscalado s{sup, E};
    constexpr MedidasHistorico m{};
    if (E.Unidad()) {
        sup.Borra();
        FondoPagina(sup, *Imagenes().Carpeta, m.AnchoCarpeta, m.AltoCarpeta);
    } else {
        sup.Copia(PaginaEscalada(E), 0, 0);
    }

    if (E.Unidad()) {
        sup.Texto(33, 6, Traduce(Encabezado), FuentesA(E).Encabezado, Negro);
    } else {
        // Each heading where it stands at 1 x, scaled: the spaces between them
        // would not grow exactly with the font and the headings leave their columns.
        const std::string_view h = Traduce(Encabezado);
        const Fuente& uno = FuentesA({}).Encabezado;
        for (std::size_t i = 0; i < h.size();) {
            if (h[i] == ' ') {
                ++i;
                continue;
            }
            std::size_t fin = h.find("  ", i);
            if (fin == std::string_view::npos) fin = h.size();
            s.Texto(33 + uno.Ancho(h.substr(0, i)), 6, h.substr(i, fin - i), FuentesA(E).Encabezado, Negro);
            i = fin;
        }
    }
    int y = 21;
    for (int i : RegistrosDePagina(primero, NumRegistros())) ImprimeRegistro(datos_[static_cast<size_t>(i)], y);
}

void Historic::ImprimeRegistro(const std::string& registro, int& y) {
    Superficie& s = PicCarpeta.Sup;
    PincelEscalado p{s, E};
    const Fuente& f = FuentesA(E).Registros;
    const EntradaHistorico e = InterpretaRegistro(registro);
    p.Texto(22, y, e.Fecha, f, Negro);
    p.Texto(89, y, e.Hora, f, Negro);
    Centrado(s, E, 200, y, e.Ganador, f);
    p.Texto(293, y, TextoPuntos(e.Puntos, separador_), f, Negro);
    y += AltoLinea;
    Centrado(s, E, 200, y, e.Perdedores, f);
    y += AltoLinea + SeparacionRegistros;
}

// The page's two corners are the folder's parts: each turns while its page
// exists, one turn at a time (a second press comes from the page it was
// aimed at), and shows the hand while its page exists.
void Historic::DeclaraEsquinas() {
    constexpr MedidasHistorico m{};
    for (Esquina e : {Esquina::Antigua, Esquina::Reciente}) {
        const AreaEsquina a = AreaDe(e, m.AnchoCarpeta, m.AltoCarpeta);
        Zona z;
        z.Clic = z.Puntero = {a.X, a.Y, a.Ancho, a.Alto};
        z.Permite = [this, e] {
            const bool existe = PaginaTrasEsquina(e, registroInicial_, NumRegistros());
            return Permiso{existe && !Girando(), existe};
        };
        z.AlPulsar = [this, e] { GiraPagina(e); };
        z.Mano = {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha};
        PicCarpeta.Zonas.push_back(std::move(z));
    }
}

void Historic::GiraPagina(Esquina e) {
    giro_ = e;
    giroHasta_ = ctx_.Tiempo.Ahora() + DuracionPausa(PausaPagina, ctx_.Estado.Config.VelocidadJuego);
    ctx_.TocaSonido(Clip::Pagina);
    if (giroHasta_ <= ctx_.Tiempo.Ahora()) TerminaGiro();
}

std::optional<Instante> Historic::Tic(Instante ahora) {
    if (!Girando()) return std::nullopt;
    if (ahora < giroHasta_) return giroHasta_;
    TerminaGiro();
    return std::nullopt;
}

void Historic::TerminaGiro() {
    if (!Girando()) return;
    registroInicial_ = Gira(registroInicial_, giro_);
    giro_ = Esquina::Ninguna;
    DibujaPagina(registroInicial_);
}

void Historic::Sale() {
    Cierra();
    ctx_.TocaSonido(Clip::Acepta);
}

void Historic::AlCerrarse() { ctx_.Pantalla.PunteroNormal(); }

void AbreHistorico(Contexto& ctx, const std::filesystem::path& fichero, std::function<void(int tema)> abreAyuda,
                   std::function<void()> alCerrar) {
    auto h = std::make_unique<Historic>(ctx, LeeHistorico(fichero), SeparadorDecimal());
    h->AbreAyuda = std::move(abreAyuda);
    Historic* v = h.get();
    ctx.Pantalla.Abre(std::move(h), [v, alCerrar = std::move(alCerrar)] {
        v->AlCerrarse();
        if (alCerrar) alCerrar();
    });
}

}  // namespace parchis
