#include "ui/VentanaMesa.h"

#include <algorithm>

#include "core/Acciones.h"
#include "resources/Imagenes.h"
#include "ui/Mensajes.h"

namespace parchis {

namespace {

constexpr Color GrisBoton = 0xC0C0C0, Gris = 0x808080, Blanco = 0xFFFFFF, Negro = 0x000000;
constexpr int LadoBoton = 56, AnchoPanel = 122, AltoPanel = 178;
constexpr int MargenInferiorLista = 4;
constexpr int TopePanel = 27, TopeGrabadora = 220, TopeLista = 304, AnchoLista = 150;
constexpr std::array<std::array<int, 2>, 7> PosicionBoton{{{0, 0}, {5, 5}, {5, 62}, {5, 119}, {63, 5}, {63, 62}, {63, 119}}};
const std::array<const char*, 7> AyudaBoton{"",
                                            " Ayuda de la aplicación ",
                                            " Comenzar nueva partida ",
                                            " Personalizar la aplicación ",
                                            " Histórico de partidas ",
                                            " Tutor de juego ",
                                            " Salir de la aplicación "};

Control Imagen32(const char* nombre, const Superficie& dibujo) {
    Control c(nombre, 32, 32, Transparente);
    c.Sup.Copia(dibujo, 0, 0);
    c.ConTransparencia = true;
    c.Visible = false;
    c.Activo = false;  // images never take the pointer from the board
    return c;
}

std::unique_ptr<Mesa> NuevaMesa(const Contexto& ctx) {
    return std::make_unique<Mesa>(ctx.Pantalla.Ancho(), ctx.Pantalla.Alto());
}

}  // namespace

VentanaMesa::VentanaMesa(Contexto& ctx) : VentanaMesa(ctx, NuevaMesa(ctx)) {}

VentanaMesa::VentanaMesa(Contexto& ctx, std::unique_ptr<Mesa> mesa)
    : Ventana(mesa->Ventana()),
      ImaGanoyo(Imagen32("Ima_Ganoyo", *Imagenes().Ganoyo)),
      ImaPaso(Imagen32("Ima_Paso", *Imagenes().Paso)),
      ImaSenalar(Imagen32("Ima_Señalar", *Imagenes().Senalar)),
      ctx_(ctx),
      mesa_(std::move(mesa)),
      picBotones_("Pic_Botones", AnchoPanel, AltoPanel, GrisBoton),
      picGrabadora_("Pic_Grabadora", 50, 75, GrisBoton),
      grabadora_(*this, picGrabadora_) {
    for (int i = 1; i <= 6; ++i) picBoton_[i] = Control("Pic_Boton(" + std::to_string(i) + ")", LadoBoton, LadoBoton, GrisBoton);
    Controles.push_back(&picBotones_);
    for (int i = 1; i <= 6; ++i) Controles.push_back(&picBoton_[i]);
    Controles.push_back(&picGrabadora_);
    Controles.push_back(&lista_.Caja());
    Controles.push_back(&ImaPaso);
    Controles.push_back(&ImaGanoyo);
    Controles.push_back(&ImaSenalar);
    picGrabadora_.Visible = false;
    lista_.Caja().Visible = false;
    // Form_Load
    ctx_.Estado.RetrocesoAuto = false;
    ctx_.Estado.AvanceAuto = false;
}

void VentanaMesa::AbreMesa() {
    X = 0, Y = 0;
    DisponeMesa();
    mesa_->DibujaTablero();
    mesa_->GuardaTableroVacio();
    DibujaNombres();
}

void VentanaMesa::DisponeMesa() {
    const Geometria& g = G();
    ctx_.Estado.AplicaAjustes();
    const double W = g.AnchoPantalla, H = g.LadoTablero;
    picBotones_.X = Nearest((W - H - AnchoPanel) / 2 + H);
    picBotones_.Y = TopePanel;
    picGrabadora_.X = Nearest((W - H - 50) / 2 + H);
    picGrabadora_.Y = TopeGrabadora;
    int altoLista = g.AnchoPantalla < 800 ? 180 : g.AnchoPantalla == 800 ? 300 : 460;
    // Kept on the screen: at 800 x 600 the described 300 pixels would run 4 past its bottom.
    altoLista = std::min(altoLista, g.AltoPantalla - TopeLista - MargenInferiorLista);
    lista_.Dimensiona(Nearest((W - H - AnchoLista) / 2 + H), TopeLista, AnchoLista, altoLista);
    PanelGrabadoraApagado();
    PonInformacionBotones();
}

void VentanaMesa::PanelGrabadoraApagado() { grabadora_.DibujaApagado(); }

void VentanaMesa::MuestraPanelYLista(bool visibles) {
    picGrabadora_.Visible = visibles;
    lista_.Caja().Visible = visibles;
}

void VentanaMesa::PonInformacionBotones() {
    for (int i = 1; i <= 6; ++i) picBoton_[i].Ayuda = ctx_.Estado.Config.InformacionBotones == Encendido ? AyudaBoton[i] : "";
}

void VentanaMesa::DibuBot(int i) {
    Superficie& s = picBoton_[i].Sup;
    s.Rellena(GrisBoton);
    // The single border of a picture box: a sunken ring, the face inside it.
    s.Linea(0, 0, LadoBoton - 1, 0, Gris);
    s.Linea(0, 0, 0, LadoBoton - 1, Gris);
    s.Linea(LadoBoton - 1, 0, LadoBoton - 1, LadoBoton, Blanco);
    s.Linea(0, LadoBoton - 1, LadoBoton, LadoBoton - 1, Blanco);
    const int d = EstadoBoton[i] ? 5 : 3;
    s.Copia(*Imagenes().BmpBoton, CeldaBoton(i), 1, LadoCara, LadoCara, 1 + d, 1 + d);
}

void VentanaMesa::DibujaBotones() {
    for (int i = 1; i <= 6; ++i) {
        DibuBot(i);
        picBoton_[i].X = picBotones_.X + PosicionBoton[i][0];
        picBoton_[i].Y = picBotones_.Y + PosicionBoton[i][1];
    }
    Superficie& p = picBotones_.Sup;
    p.Rellena(GrisBoton);
    p.Caja(0, 0, AnchoPanel - 1, AltoPanel - 1, Gris);
    p.Linea(0, 0, AnchoPanel, 0, Blanco);
    p.Linea(0, 0, 0, AltoPanel, Blanco);
}

void VentanaMesa::Activa() {
    // Form_Activate
    EstadoBoton.fill(false);
    DibujaBotones();
    for (int i = 1; i <= 6; ++i) picBoton_[i].Puntero = {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha};
    picBotones_.Visible = true;
}

void VentanaMesa::RedibujaFichas() {
    const Geometria& g = G();
    const int c = g.AnchoCasilla, u = g.LargoCasilla, L = g.LadoCuadro;
    mesa_->RestauraDeVacio(g.CuadroX[3] + L, g.CuadroY[3], 3 * u, 8 * c);
    mesa_->RestauraDeVacio(g.CuadroX[3] + L, g.CuadroY[4] - c, 3 * u, 8 * c);
    mesa_->RestauraDeVacio(g.CuadroX[3], g.CuadroY[3] + L, 8 * c, 3 * u);
    mesa_->RestauraDeVacio(g.CuadroX[1] - c, g.CuadroY[3] + L, 8 * c, 3 * u);
    for (int s = 1; s <= NumCasillas; ++s) mesa_->DibujaCasilla(ctx_.Estado, s);
}

void VentanaMesa::RedibujaTablero(FichaFuera fuera) {
    const ParGbl& e = ctx_.Estado;
    const Geometria& g = G();
    mesa_->Limpia();
    DibujaNombres();
    for (int p = 1; p <= NumJugadores; ++p) {
        if (e.Config.EstadoJugador[p] != Activo) continue;
        const bool deAqui = fuera.Jugador == p;
        const int enEspera = e.FichasEnEspera[p] - (deAqui && fuera.Casilla == 0);
        const int enMeta = e.FichasEnMeta[p] - (deAqui && fuera.Casilla == CasillaMeta[p]);
        for (int k = 1; k <= enEspera; ++k) {
            const Posicion q = g.PosicionCasilla(0, p, k, 0);
            mesa_->DibujaFicha(q.PosX, q.PosY, p);
        }
        for (int k = 1; k <= enMeta; ++k) {
            const Posicion q = g.PosicionCasilla(CasillaMeta[p], p, 0, k);
            mesa_->DibujaFicha(q.PosX, q.PosY, p);
        }
    }
    for (int s = 1; s <= NumCasillas; ++s) {
        std::array<int, 4> slots = e.Casilla[s];
        if (s == fuera.Casilla) slots[fuera.Slot] = 0;
        mesa_->DibujaCasilla(s, slots);
    }
    mesa_->DibujaDado(e.JugadorDesplazado, e.Seises != 0 ? 6 : 5);
    ctx_.Pantalla.Presenta();
}

}  // namespace parchis
