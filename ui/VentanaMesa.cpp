/*
 * Builds the main window, lays out its strip of controls and paints the board with its pieces. The
 * constructor creates the Mesa first, because the window is made on that painter's surface.
 * AbreMesa places the controls, paints the empty board and keeps a copy of it. RedibujaFichas
 * later restores parts of that copy, so it needs AbreMesa to have run, while RedibujaTablero
 * starts over from Limpia and draws every piece from the game state in ctx_.
 */
#include "ui/VentanaMesa.h"

#include <algorithm>

#include "core/Acciones.h"
#include "resources/Imagenes.h"
#include "ui/Mensajes.h"

namespace parchis {

namespace {

// The control gets its own copy of the drawing and starts hidden, to be shown when needed.
Control Imagen32(const char* nombre, const Superficie& dibujo) {
    Control c(nombre, dibujo.Ancho(), dibujo.Alto(), Transparente);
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

// Members are initialised in the order the class declares them. The layout and the images read the
// parameter mesa, so they must stay declared before mesa_, which empties it. MedidasFranja refers
// into DisposicionControles and must follow it, and FilasMando(*this) already uses MedidasFranja
// and ctx_, so botones_ has to come after both.
VentanaMesa::VentanaMesa(Contexto& ctx, std::unique_ptr<Mesa> mesa)
    : Ventana(mesa->Ventana()),
      DisposicionControles(DisponeControles(mesa->G.AnchoPantalla, mesa->G.AltoPantalla)),
      MedidasFranja(DisposicionControles.Medidas),
      ImaGanoyo(Imagen32("Ima_Ganoyo", DibujaGanoyo(mesa->E))),
      ImaPaso(Imagen32("Ima_Paso", DibujaPaso(mesa->E))),
      ImaSenalar(Imagen32("Ima_Señalar", DibujaSenalar(mesa->E))),
      ctx_(ctx),
      mesa_(std::move(mesa)),
      picBotones_("Pic_Botones", MedidasFranja.AnchoPanel, MedidasFranja.AltoPanel, GrisFondo),
      botones_(FilasMando(*this), Disparo::Pulsacion, {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha}),
      picGrabadora_("Pic_Grabadora", MedidasFranja.AnchoGrabadora, MedidasFranja.AltoGrabadora, GrisFondo),
      lista_(MedidasFranja.PuntosLista, ctx.Pantalla.EscalaPantalla()),
      grabadora_(ctx, picGrabadora_),
      estado_(ctx.Pantalla.EscalaPantalla()) {
    Tema = TemaMesa;
    picBotones_.Tema = TemaBotones;
    picGrabadora_.Tema = TemaGrabadora;
    lista_.Caja().Tema = TemaLista;
    Controles.push_back(&picBotones_);
    botones_.Agrega(Controles);
    Controles.push_back(&picGrabadora_);
    Controles.push_back(&lista_.Caja());
    Controles.push_back(&estado_.Caja());
    Controles.push_back(&ImaPaso);
    Controles.push_back(&ImaGanoyo);
    Controles.push_back(&ImaSenalar);
    picGrabadora_.Visible = false;
    lista_.Caja().Visible = false;
}

void VentanaMesa::AbreMesa() {
    X = 0, Y = 0;
    DisponeMesa();
    mesa_->DibujaTablero();
    mesa_->GuardaTableroVacio();
    // Drawn after the copy is kept, so the stored empty board carries no name plates.
    DibujaNombres();
}

void VentanaMesa::DisponeMesa() {
    ctx_.Estado.AplicaAjustes();
    const ControlesMesa& d = DisposicionControles;
    picBotones_.X = d.Panel.X;
    picBotones_.Y = d.Panel.Y;
    picGrabadora_.X = d.Grabadora.X;
    picGrabadora_.Y = d.Grabadora.Y;
    lista_.Dimensiona(d.Lista.X, d.Lista.Y, d.Lista.Ancho, d.Lista.Alto);
    estado_.Coloca(d.Estado);
    PanelGrabadoraApagado();
    PonInformacionBotones();
}

void VentanaMesa::MuestraEstado(const Espera& w) {
    // When LineaEstado gives nothing, the line keeps what it showed before.
    if (const auto t = LineaEstado(ctx_.Estado, w, PiensaMaestro)) estado_.Muestra(*t);
}

void VentanaMesa::PanelGrabadoraApagado() { grabadora_.DibujaApagado(); }

void VentanaMesa::MuestraPanelYLista(bool visibles) {
    picGrabadora_.Visible = visibles;
    lista_.Caja().Visible = visibles;
}

void VentanaMesa::PonInformacionBotones() {
    const bool con = ctx_.Estado.Config.InformacionBotones == Encendido;
    botones_.PonAyudas(con);
    grabadora_.PonAyudas(con);
}

// Buttons count from 1 and table rows from 0: button 1 is row 0 but EstadoBoton[1]. Entry 0 goes
// unused, and i must stay within 1..6.
void VentanaMesa::DibuBot(int i) { botones_.Dibuja(i - 1, EstadoBoton[static_cast<std::size_t>(i)]); }

void VentanaMesa::DibujaBotones() {
    for (int i = 1; i <= NumComandos; ++i) DibuBot(i);
    // The buttons follow the panel's position, so DisponeMesa must have set it before this runs.
    botones_.Coloca(picBotones_.X, picBotones_.Y);
    Superficie& p = picBotones_.Sup;
    const int w = MedidasFranja.AnchoPanel, h = MedidasFranja.AltoPanel, t = ctx_.Pantalla.EscalaPantalla()(1);
    // A frame one pixel wide at 1 x: grey, white along the top and left.
    p.Rellena(GrisSombra);
    // The inset leaves a grey ring t pixels thick: with t = 2 and w = 100 this fill covers 96
    // columns. The white strips come last because they paint over the ring's top and left.
    p.RellenaRect(t, t, w - 2 * t, h - 2 * t, GrisFondo);
    p.RellenaRect(0, 0, w, t, BlancoLuz);
    p.RellenaRect(0, 0, t, h, BlancoLuz);
}

void VentanaMesa::Activa() {
    EstadoBoton.fill(false);
    DibujaBotones();
    picBotones_.Visible = true;
}

// Wipes the four arms of the board, each three square lengths by eight square widths, then draws
// the squares again. Pieces waiting in the boxes or already in the goal have their own loops only
// in RedibujaTablero, so a change there needs that method.
void VentanaMesa::RedibujaFichas() {
    const Geometria& g = G();
    const int c = g.AnchoCasilla, u = g.LargoCasilla, L = g.LadoCuadro;
    mesa_->RestauraDeVacio(g.CuadroX[3] + L, g.CuadroY[3], 3 * u, 8 * c);
    mesa_->RestauraDeVacio(g.CuadroX[3] + L, g.CuadroY[4] - c, 3 * u, 8 * c);
    mesa_->RestauraDeVacio(g.CuadroX[3], g.CuadroY[3] + L, 8 * c, 3 * u);
    mesa_->RestauraDeVacio(g.CuadroX[1] - c, g.CuadroY[3] + L, 8 * c, 3 * u);
    for (int s = 1; s <= NumCasillas; ++s) mesa_->DibujaCasilla(ctx_.Estado.Tablero, s);
}

void VentanaMesa::RedibujaTablero(FichaFuera fuera) {
    const ParGbl& e = ctx_.Estado;
    const Geometria& g = G();
    mesa_->Limpia();
    DibujaNombres();
    for (int p = 1; p <= NumJugadores; ++p) {
        if (e.Config.EstadoJugador[p] != Activo) continue;
        const bool deAqui = fuera.Jugador == p;
        // The comparison counts as 1 when the carried piece came from the box: with three waiting,
        // two are drawn, in places 1 and 2. The default FichaFuera has player 0, which matches
        // nobody, so nothing is left out.
        const int enEspera = e.Tablero.FichasEnEspera[p] - (deAqui && fuera.Casilla == 0);
        const int enMeta = e.Tablero.FichasEnMeta[p] - (deAqui && fuera.Casilla == CasillaMeta[p]);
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
        // A copy, so blanking the carried piece's slot changes only the picture and the game still
        // has it on its square.
        std::array<int, 4> slots = e.Tablero.Casilla[s];
        if (s == fuera.Casilla) slots[fuera.Slot] = 0;
        mesa_->DibujaCasilla(s, slots);
    }
    mesa_->DibujaDado(e.Turno.JugadorActual, e.Turno.Seises != 0 ? 6 : 5);
}

}  // namespace parchis
