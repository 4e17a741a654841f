#include "ui/Historic.h"

#include "files/Historico.h"
#include "platform/Texto.h"
#include "resources/Clips.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"
#include "ui/MarcoVentana.h"
#include "ui/PaginasHistorico.h"

namespace parchis {

namespace {

constexpr Color GrisVentana = 0xC0C0C0, Gris = 0x808080, Blanco = 0xFFFFFF, Negro = 0x000000;
constexpr Color Rojo = 0xFF0000, Verde = 0x00FF00;
constexpr int AnchoCarpeta = 330, AltoCarpeta = 289, LadoSalir = 56;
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
    : Ventana(AnchoConMarco(AnchoCliente), AltoConMarco(AltoCliente), GrisVentana),
      PicCarpeta("Pic_Carpeta", AnchoCarpeta, AltoCarpeta, Blanco),
      PicSalir("Pic_Salir", LadoSalir, LadoSalir, GrisVentana),
      ctx_(ctx),
      datos_(std::move(registros)),
      separador_(std::move(separador)) {
    // Form_Load
    ctx_.Pantalla.PunteroNormal();
    Centra(ctx_.Pantalla.Ancho(), ctx_.Pantalla.Alto());

    Superficie& s = Sup();
    DibujaMarcoVentana(s, "Fichero Histórico de resultados");
    // The client area's own raised edge, two pixels wide.
    const int w = AnchoCliente, h = AltoCliente, x0 = ClienteX, y0 = ClienteY;
    s.Linea(x0 + 1, y0 + 1, x0 + w - 1, y0 + 1, Blanco, 2);
    s.Linea(x0 + 1, y0 + 1, x0 + 1, y0 + h - 1, Blanco, 2);
    s.Linea(x0 + w - 1, y0 + h - 1, x0 + w - 1, y0 + 1, Gris, 2);
    s.Linea(x0 + w - 1, y0 + h - 1, x0 + 1, y0 + h - 1, Gris, 2);

    // Pic_Salir, 15 pixels in from the right and 7 from the bottom, with the
    // exit face in a sunken ring as the main window's buttons have.
    PicSalir.X = x0 + w - LadoSalir - 15;
    PicSalir.Y = y0 + h - LadoSalir - 7;
    Superficie& b = PicSalir.Sup;
    b.Linea(0, 0, LadoSalir - 1, 0, Gris);
    b.Linea(0, 0, 0, LadoSalir - 1, Gris);
    b.Linea(LadoSalir - 1, 0, LadoSalir - 1, LadoSalir, Blanco);
    b.Linea(0, LadoSalir - 1, LadoSalir, LadoSalir - 1, Blanco);
    b.Copia(*Imagenes().BmpBoton, CeldaBoton(6), 1, LadoCara, LadoCara, 4, 4);
    PicSalir.Puntero.Imagen = BuscaPuntero("ManoIndice");

    PicCarpeta.X = x0 + 14;
    PicCarpeta.Y = y0 + 14;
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

void Historic::PicCarpetaMouseDown(double x, double y) {
    const Esquina e = GiroEn(x, y, PicCarpeta.Sup.Ancho(), PicCarpeta.Sup.Alto(), registroInicial_, NumRegistros());
    if (e == Esquina::Ninguna) return;
    ctx_.TocaSonido(Clip::Pagina);
    ctx_.Pausa(PausaPagina);
    registroInicial_ = Gira(registroInicial_, e);
    DibujaPagina(registroInicial_);
    // From the new page that corner may no longer turn.
    PicCarpetaMouseMove(x, y);
}

void Historic::PicCarpetaMouseMove(double x, double y) {
    const bool mano =
        GiroEn(x, y, PicCarpeta.Sup.Ancho(), PicCarpeta.Sup.Alto(), registroInicial_, NumRegistros()) != Esquina::Ninguna;
    if (mano == conMano_) return;
    conMano_ = mano;
    PicCarpeta.Puntero = mano ? PunteroControl{BuscaPuntero("ManoIndice"), PunteroSistema::Flecha} : PunteroControl{};
}

void Historic::PicSalirClick() {
    // Closed first: the clip lets pending events through while it starts.
    Cerrada = true;
    ctx_.TocaSonido(Clip::Acepta);
}

void Historic::FormUnload() { ctx_.Pantalla.PunteroNormal(); }

void Historic::Atiende(const Evento& e) {
    // Events that arrive while a clip starts (the sound lets pending events
    // through) are dropped: a second press on a corner would otherwise turn
    // the page again from a page its first press has not reached yet.
    if (Cerrada || atendiendo_) return;
    atendiendo_ = true;
    const Control* c = ControlEn(e.X, e.Y);
    switch (e.Tipo) {
        case TipoEvento::Pulsa:
            pulsadoSalir_ = c == &PicSalir && e.Boton == BotonIzquierdo;
            if (c == &PicCarpeta) PicCarpetaMouseDown(e.X - PicCarpeta.X, e.Y - PicCarpeta.Y);
            break;
        case TipoEvento::Suelta:
            if (pulsadoSalir_ && c == &PicSalir && e.Boton == BotonIzquierdo) PicSalirClick();
            pulsadoSalir_ = false;
            break;
        case TipoEvento::Mueve:
            if (c == &PicCarpeta) PicCarpetaMouseMove(e.X - PicCarpeta.X, e.Y - PicCarpeta.Y);
            break;
        case TipoEvento::Especial:
            if (e.Especial == TeclaEspecial::F1 && AbreAyuda) AbreAyuda(TemaAyuda);
            break;
        default: break;
    }
    atendiendo_ = false;
}

void AbreHistorico(Contexto& ctx, const std::filesystem::path& fichero, std::function<void(int tema)> abreAyuda) {
    Historic h(ctx, LeeHistorico(fichero), SeparadorDecimal());
    h.AbreAyuda = std::move(abreAyuda);
    ctx.Pantalla.Modal(h);
    h.FormUnload();
}

}  // namespace parchis
