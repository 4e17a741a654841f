#include "ui/Colocacion.h"
#include "ui/Historic.h"

#include "files/Historico.h"
#include "platform/Texto.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"
#include "ui/Estilo.h"
#include "ui/MarcoVentana.h"

namespace parchis {

namespace {

constexpr Color Blanco = BlancoLuz, Negro = ColorNegro;
constexpr Color Rojo = 0xFF0000, Verde = 0x00FF00;
// The window's layout: the page 14 pixels inside the client area, the exit
// button 15 in from its right and 7 from its bottom.
struct MedidasHistorico {
    int AnchoCarpeta = 330, AltoCarpeta = 289, MargenCarpeta = 14;
    int LadoSalir = LadoBotonImagen, SalirDerecha = 15, SalirAbajo = 7;
};
constexpr MedidasHistorico Disposicion{};
constexpr int PausaPagina = 25;
// Records and rules stay in step with this advance whatever the font's own.
constexpr int AltoLinea = 14, SeparacionRegistros = 4;
constexpr const char* Encabezado = "Fecha         Hora    Ganador / Perdedores            Puntos";

const Fuente& FuenteEncabezado() {
    static const Fuente f("Arial", 8.25, true, false);
    return f;
}

const Fuente& FuenteRegistros() {
    static const Fuente f("Arial", 8.25, false, true);
    return f;
}

void Centrado(Superficie& s, int cx, int y, const std::string& texto, const Fuente& f) {
    s.Texto(cx - f.Ancho(texto) / 2, y, texto, f, Negro);
}

}  // namespace

Historic::Historic(Contexto& ctx, std::vector<std::string> registros, std::string separador)
    : Ventana(AnchoConMarco(AnchoCliente), AltoConMarco(AltoCliente), GrisFondo),
      PicCarpeta("Pic_Carpeta", Disposicion.AnchoCarpeta, Disposicion.AltoCarpeta, Blanco),
      PicSalir("Pic_Salir", Disposicion.LadoSalir, Disposicion.LadoSalir, GrisFondo),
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
    DibujaMarcoVentana(s, "Fichero Histórico de resultados");
    const int w = AnchoCliente, h = AltoCliente, x0 = ClienteX, y0 = ClienteY;
    BordeElevado(s, {x0, y0, w, h});

    // The exit face in a sunken ring, as the main window's buttons have.
    PicSalir.X = x0 + w - Disposicion.LadoSalir - Disposicion.SalirDerecha;
    PicSalir.Y = y0 + h - Disposicion.LadoSalir - Disposicion.SalirAbajo;
    DibujaBotonImagen(PicSalir.Sup, CeldaBoton(6));
    PicSalir.Puntero.Imagen = BuscaPuntero("ManoIndice");
    PicSalir.AlPulsar = [this] { Sale(); };

    PicCarpeta.X = x0 + Disposicion.MargenCarpeta;
    PicCarpeta.Y = y0 + Disposicion.MargenCarpeta;
    PicCarpeta.Sup.PonImagenFondo(Imagenes().Carpeta);
    Controles = {&PicCarpeta, &PicSalir};

    registroInicial_ = PrimeraPagina(NumRegistros());
    DibujaPagina(registroInicial_);
}

void Historic::DibujaPagina(int primero) {
    Superficie& s = PicCarpeta.Sup;
    const Superficie& c = *Imagenes().Carpeta;
    const int W = s.Ancho(), H = s.Alto();
    s.Borra();

    // The binding down the left and the page's corners.
    s.Copia(c, 0, 25, 51, 17, 0, 272);
    for (int y = 25; y <= 232; y += 23) s.Copia(c, 0, 2, 51, 23, 0, y);
    s.Copia(c, 0, 2, 51, 17, 0, 255);
    s.Copia(c, 26, 0, 25, 17, 305, 0);
    s.Copia(c, 26, 25, 25, 17, 305, 272);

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

    s.Texto(33, 6, Encabezado, FuenteEncabezado(), Negro);
    int y = 21;
    for (int i : RegistrosDePagina(primero, NumRegistros())) ImprimeRegistro(datos_[static_cast<size_t>(i)], y);
}

void Historic::ImprimeRegistro(const std::string& registro, int& y) {
    Superficie& s = PicCarpeta.Sup;
    const Fuente& f = FuenteRegistros();
    const EntradaHistorico e = InterpretaRegistro(registro);
    s.Texto(22, y, e.Fecha, f, Negro);
    s.Texto(89, y, e.Hora, f, Negro);
    Centrado(s, 200, y, e.Ganador, f);
    s.Texto(293, y, TextoPuntos(e.Puntos, separador_), f, Negro);
    y += AltoLinea;
    Centrado(s, 200, y, e.Perdedores, f);
    y += AltoLinea + SeparacionRegistros;
}

void Historic::PulsaPagina(double x, double y) {
    if (Girando()) return;  // one turn at a time: a second press comes from the page it was aimed at
    const Esquina e = GiroEn(x, y, PicCarpeta.Sup.Ancho(), PicCarpeta.Sup.Alto(), registroInicial_, NumRegistros());
    if (e == Esquina::Ninguna) return;
    giro_ = e, giroX_ = x, giroY_ = y;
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
    // From the new page that corner may no longer turn.
    MuevePagina(giroX_, giroY_);
}

void Historic::MuevePagina(double x, double y) {
    const bool mano =
        GiroEn(x, y, PicCarpeta.Sup.Ancho(), PicCarpeta.Sup.Alto(), registroInicial_, NumRegistros()) != Esquina::Ninguna;
    if (mano == conMano_) return;
    conMano_ = mano;
    PicCarpeta.Puntero = mano ? PunteroControl{BuscaPuntero("ManoIndice"), PunteroSistema::Flecha} : PunteroControl{};
}

void Historic::Sale() {
    Cierra();
    ctx_.TocaSonido(Clip::Acepta);
}

void Historic::AlCerrarse() { ctx_.Pantalla.PunteroNormal(); }

void Historic::Atiende(const Evento& e) {
    const Control* c = ControlEn(e.X, e.Y);
    if (c != &PicCarpeta) return;
    if (e.Tipo == TipoEvento::Pulsa) PulsaPagina(e.X - PicCarpeta.X, e.Y - PicCarpeta.Y);
    else if (e.Tipo == TipoEvento::Mueve) MuevePagina(e.X - PicCarpeta.X, e.Y - PicCarpeta.Y);
}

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
