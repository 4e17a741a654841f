/*
 * Runs the settings window on its own copy of the settings, which Aplica carries into the game's
 * state whenever the two differ. Presses on switches and knobs arrive through the zones built by
 * DeclaraZonas; typing, pointer moves and releases arrive through Atiende. A switch finishes its
 * movement in the timed step shared with the rules panel, and that step is completed before other
 * input is handled. DibujaPanel repaints everything that depends on the settings and then rebuilds
 * the zones, so drawing and pressable areas stay together. However the window closes, AlCerrarse
 * has to run to bring the last values into the state.
 */
#include "ui/Colocacion.h"
#include "ui/Personal.h"

#include "board/Geometria.h"
#include "core/Acciones.h"
#include "core/Permisos.h"
#include "files/Configuracion.h"
#include "resources/Imagenes.h"
#include "resources/Punteros.h"
#include "resources/Clips.h"
#include "ui/Estilo.h"
#include "ui/PincelEscalado.h"
#include "ui/TablaBotones.h"
#include "ui/Mensajes.h"
#include "ui/VentanaMesa.h"

namespace parchis {

namespace {


PunteroControl ManoIndice() { return {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha}; }

CampoTexto Nombre(int k, const Escala& e) {
    // Unscaled sizes, as the scale is passed to the field along with them.
    constexpr MedidasPersonal m{};
    return CampoTexto("Txt_Nombre(" + std::to_string(k) + ")", m.AnchoNombre, m.AltoNombre, e);
}

}  // namespace

// The measures are worked out here and passed on because the base window needs its size before any
// member of this class exists.
Personal::Personal(Contexto& ctx, EnlacesPersonal enlaces)
    : Personal(ctx, std::move(enlaces), MedidasPersonal::Escalada(ctx.Pantalla.EscalaPantalla())) {}

Personal::Personal(Contexto& ctx, EnlacesPersonal enlaces, const MedidasPersonal::Rectangulos& medidas)
    : Ventana(medidas.Ventana.Ancho, medidas.Ventana.Alto, GrisFondo),
      E(ctx.Pantalla.EscalaPantalla()),
      Medidas(medidas),
      copia_(ctx.Estado.Config),
      TxtNombre{Nombre(0, E), Nombre(1, E), Nombre(2, E), Nombre(3, E), Nombre(4, E)},
      Normas(ctx, copia_, [this] { Aplica(); }, Opciones, paso_),
      ctx_(ctx),
      enlaces_(std::move(enlaces)) {
    SeCierraAlSalir = true;
    Tema = TemaAyuda;
    AbreAyuda = enlaces_.AbreAyuda;
    {
        const Rectangulo r = Colocacion(Sup().Ancho(), Sup().Alto(), ctx_.Pantalla.Ancho(), ctx_.Pantalla.Alto());
        X = r.X, Y = r.Y;
    }
    BordeElevado(Sup(), {0, 0, Sup().Ancho(), Sup().Alto()}, E);

    // Origins of the players' panels, entry 0 unused: player 1 is lower right at (261, 281), 2
    // upper right, 3 upper left at (23, 18) and 4 lower left.
    PanelX = {0, 261, 261, 23, 23};
    PanelY = {0, 281, 18, 18, 281};
    ArrastraNivel.fill(false);
    ArrastraVelocidad = false;
    // Must come before DibujaPanel, which takes the selectors' texts from this table.
    Opciones.Llena();

    for (int k = 1; k <= NumJugadores; ++k) {
        TxtNombre[k].AlCambiar = [this, k] { NombreCambiado(k); };
        Controles.push_back(&TxtNombre[k]);
    }
    // The buttons are only built further down, but by assignment into these same members, so the
    // pointers stored here remain good.
    Controles.push_back(&BotNormas);
    Controles.push_back(&PicSalir);
    Controles.push_back(&Normas.PicNormas);
    Controles.push_back(&Normas.PicSalirNormas);

    DibujaPanel();
    for (int k = 1; k <= NumJugadores; ++k) TxtNombre[k].PonTexto(copia_.NombreJugador[k]);

    // Any mouse button clicks them; a press takes the focus from the name fields.
    const auto boton = [this](const char* nombre, const Rectangulo& r, std::function<void()> clic,
                              std::function<void(Superficie&, bool)> dibuja, Control* conAspecto = nullptr) {
        FilaBoton f;
        f.Nombre = nombre;
        f.Zona = r;
        f.Accion = std::move(clic);
        f.Dibuja = dibuja;
        // Finishes a moving switch before the button reacts, and takes the focus away on the way
        // down only. Just Bot_Normas passes `conAspecto`; the exit buttons look the same held or
        // not.
        f.AlMostrarPulsado = [this, dibuja, conAspecto](bool abajo) {
            paso_.Completa();
            if (abajo) Enfoca(0);
            if (conAspecto) dibuja(conAspecto->Sup, abajo);
        };
        return BotonDe(f, Disparo::Clic, ManoIndice());
    };
    const auto salir = [this](Superficie& s, bool) { DibujaBotonImagen(s, CeldaBoton(6), false, E); };
    PicSalir = boton("Pic_Salir", Medidas.Salir, [this] { Sale(); }, salir);
    BotNormas = boton("Bot_Normas", Medidas.Normas, [this] { AbreNormas(); },
                      [this](Superficie& s, bool abajo) { DibujaBotonNormas(s, abajo); }, &BotNormas);
    BotNormas.Ayuda = SinTraducir("Normas de juego");
    using N = PanelNormas;
    const Rectangulo salirNormas{E(N::X + N::SalirX), E(N::Y + N::SalirY), E(N::LadoSalir), E(N::LadoSalir)};
    Normas.PicSalirNormas = boton("Pic_SalirNormas", salirNormas, [this] { Normas.Cierra(); }, salir);
    // The assignment above replaced the control that the panel's constructor had hidden, so it has
    // to be hidden again.
    Normas.PicSalirNormas.Visible = false;
    ctx_.Pantalla.PunteroNormal();
}

// Built anew on each call from the player's panel origin, it holds no level: callers pass the
// value in. Player 3, at (23, 18), gets a slider at (24, 91).
Deslizador Personal::Nivel(int k) const {
    return {PanelX[k] + 1, PanelY[k] + 73, PanelX[k] + 27, Traduce(" Nivel de juego ")};
}

Deslizador Personal::Velocidad() { return {456, 266, 474, Traduce(" Velocidad de juego ")}; }

void Personal::DibujaPanel() {
    Superficie& sup = Sup();
    PincelEscalado s{sup, E};
    const Ajustes& a = copia_;
    constexpr MedidasPersonal m{};
    s.Caja(7, 7, 7 + 405, 7 + 455, BlancoLuz);
    s.Caja(6, 6, 6 + 405, 6 + 455, GrisSombra);
    if (E.Unidad()) {
        const Superficie& tabla = a.SentidoJuego == SentidoDirecto ? *Imagenes().TableDir : *Imagenes().TableInv;
        s.Copia(tabla, m.TablaX, m.TablaY);
    } else {
        s.Copia(TablaSentidoEscalada(a.SentidoJuego == SentidoDirecto, E), m.TablaX, m.TablaY);
    }

    for (int k = 1; k <= NumJugadores; ++k) {
        const int X = PanelX[k], Y = PanelY[k];
        // Wiping the whole box first removes the name, level and type of a player who is no longer
        // active, since the loop then draws only the state selector.
        s.CajaLlena(X - 12, Y - 7, X + 146, Y + 176, GrisFondo);
        s.Caja(X - 12, Y - 7, X + 146, Y + 176, GrisSombra);
        s.Caja(X - 11, Y - 6, X + 145, Y + 175, GrisSombra);
        s.Linea(X - 12, Y - 7, X + 146, Y - 7, BlancoLuz);
        s.Linea(X - 12, Y - 7, X - 12, Y + 176, BlancoLuz);
        s.Linea(X - 11, Y - 6, X + 145, Y - 6, BlancoLuz);
        s.Linea(X - 11, Y - 6, X - 11, Y + 175, BlancoLuz);
        s.CajaLlena(X - 10, Y + 45, X + 144, Y + 172, GrisFondo);
        DibujaSelector(sup, SelectorPersonal, EstadoX(k), EstadoY(k), Traduce("Estado del jugador"),
                       Opciones(7, a.EstadoJugador[k]), E);
        if (a.EstadoJugador[k] != Activo) continue;
        TextoGrabado(sup, X, Y + 45, Traduce("Nombre..:"), Fuentes(E).Normal, 1, 1, E);
        TxtNombre[k].X = E(X + m.NombreX), TxtNombre[k].Y = E(Y + m.NombreY);
        Nivel(k).Dibuja(sup, a.NivelJugador[k], E);
        DibujaSelector(sup, SelectorPersonal, TipoX(k), TipoY(k), Traduce("Tipo de juego"), Opciones(6, a.TipoJugador[k]), E);
    }

    for (const auto& [g, valor] : {std::pair{PausaSel, a.PausaEntreJugadas}, std::pair{Tutor, a.TutorJuego},
                                   std::pair{Sentido, a.SentidoJuego}, std::pair{SonidoSel, a.Sonido},
                                   std::pair{Informacion, a.InformacionBotones}})
        DibujaSelector(sup, SelectorPersonal, g.X, g.Y, Traduce(g.Titulo), Opciones(g.Fila, valor), E);
    Velocidad().Dibuja(sup, a.VelocidadJuego, E);

    // The fields are controls, not part of the picture, so they are hidden separately. A field
    // that disappears while being typed in must also give up the focus, or keys would go on
    // reaching it.
    for (int k = 1; k <= NumJugadores; ++k) TxtNombre[k].Visible = a.EstadoJugador[k] == Activo;
    if (foco_ != 0 && !TxtNombre[foco_].Visible) Enfoca(0);
    // Last, because the knobs' areas are computed from the values just drawn.
    DeclaraZonas();
}

void Personal::DibujaBotonNormas(Superficie& s, bool pulsado) {
    s.Rellena(GrisFondo);
    // A raised edge, sunken while held down, the picture one pixel further in.
    MarcoBoton(s, pulsado, E);
    // The picture moves from 2 to 3 pixels in while pressed, which makes it sink with the frame.
    const int d = pulsado ? 3 : 2;
    if (E.Unidad()) s.Copia(*Imagenes().Normas, d, d);
    else s.Copia(NormasEscalada(E), E(d), E(d));
}

// Moves the typing focus to field k, 0 for none. The old field loses it before the new one gains
// it, both with the same instant. Text entry is switched only between none and some: going from
// field 1 to 3 leaves it on, from 3 to 0 turns it off.
void Personal::Enfoca(int k) {
    if (k == foco_) return;
    const Instante ahora = ctx_.Tiempo.Ahora();
    if (foco_ != 0) TxtNombre[foco_].PonFoco(false, ahora);
    const bool antes = foco_ != 0;
    foco_ = k;
    if (foco_ != 0) TxtNombre[foco_].PonFoco(true, ahora);
    if (antes != (foco_ != 0)) ctx_.Pantalla.Salida().EntradaTexto(foco_ != 0);
}

void Personal::Atiende(const Evento& e) {
    AtiendeEvento(e);
    // Dragging a knob changes only the copy, so this call is what brings each step of a drag into
    // the game's state.
    Aplica();
}

void Personal::AtiendeEvento(const Evento& e) {
    // A switch still held down comes up before anything else is done.
    if (e.Tipo != TipoEvento::Mueve) paso_.Completa();
    switch (e.Tipo) {
        case TipoEvento::Pulsa:
            // The drawn parts' presses are the desktop's; here only a name field's come.
            for (int k = 1; k <= NumJugadores; ++k)
                if (ControlEn(e.X, e.Y) == &TxtNombre[k]) {
                    Enfoca(k);
                    TxtNombre[k].Pulsa(e.X, ctx_.Tiempo.Ahora());
                    return;
                }
            return;
        case TipoEvento::Suelta: Suelta(); return;
        // The sliders work in layout units, so the screen's pixels are divided by the scale: at
        // scale 2, x = 300 becomes 150.
        case TipoEvento::Mueve: Mueve(e.X / E.E, e.Y / E.E); return;
        case TipoEvento::Especial:
        case TipoEvento::Tecla:
        case TipoEvento::Texto:
            if (foco_ != 0) TxtNombre[foco_].Tecla(e, ctx_.Tiempo.Ahora());
            return;
        default: return;
    }
}

// The selectors' switches and the sliders' knobs are the window's parts:
// the desktop takes their presses, asks the settings table whether each acts
// now and shows the hand where it does. A knob's part follows the knob.
void Personal::DeclaraZonas() {
    // The list is rebuilt whole, since a knob's area depends on its value; without the clearing,
    // the old areas would pile up under the new ones.
    Zonas.clear();
    const auto zona = [this](const Rectangulo& r, ControlAjuste c, int k, std::function<void()> accion) {
        Zona z;
        z.Clic = z.Puntero = r;
        // Evaluated when the desktop asks, with the settings and game of that moment, so a change
        // in permission needs no new declaration.
        z.Permite = [this, c, k] { return PermisoAjuste(ctx_.Ahora(), copia_, c, k); };
        z.AlPulsar = [this, accion = std::move(accion)] {
            paso_.Completa();
            accion();
        };
        z.AlRehusar = [this](const Negativa& n) {
            paso_.Completa();
            Refusa(n);
        };
        z.Mano = ManoIndice();
        Zonas.push_back(std::move(z));
    };
    // The setting is named by a pointer to member and looked up in the copy at the press, so one
    // helper serves all the single values; the next one does the same for the per-player arrays.
    const auto selector = [&](int x, int y, int fila, int Ajustes::*valor, ControlAjuste c, int k = 0,
                              std::function<void()> despues = {}) {
        zona(AreaInterruptor(x, y), c, k, [this, x, y, fila, valor, despues = std::move(despues)] {
            PulsaSelector(ctx_, Sup(), SelectorPersonal, x, y, copia_.*valor, [this] { Aplica(); }, fila, Opciones,
                          paso_, despues, E);
        });
    };
    const auto selectorJugador = [&](int x, int y, int fila, std::array<int, 5> Ajustes::*valores, ControlAjuste c,
                                     int k, std::function<void()> despues = {}) {
        zona(AreaInterruptor(x, y), c, k, [this, x, y, fila, valores, k, despues = std::move(despues)] {
            PulsaSelector(ctx_, Sup(), SelectorPersonal, x, y, (copia_.*valores)[static_cast<std::size_t>(k)],
                          [this] { Aplica(); }, fila, Opciones, paso_, despues, E);
        });
    };
    const auto arrastra = [this](bool& arrastre) {
        arrastre = true;
        // The drag's starting point, in the window's layout units like the x that Mueve receives:
        // a mouse at 500, a window at 100 and scale 2 give 200.
        UltimoX = Nearest((ctx_.Pantalla.RatonX() - X) / E.E);
    };
    for (int k = 1; k <= NumJugadores; ++k)
        zona(Nivel(k).AreaMando(copia_.NivelJugador[k]), ControlAjuste::Nivel, k,
             [this, k, arrastra] { arrastra(ArrastraNivel[k]); });
    selector(PausaSel.X, PausaSel.Y, PausaSel.Fila, &Ajustes::PausaEntreJugadas, ControlAjuste::Pausa);
    selector(Tutor.X, Tutor.Y, Tutor.Fila, &Ajustes::TutorJuego, ControlAjuste::Tutor);
    // The direction picks the table picture, so its change repaints the panel; a player's state
    // below does so because it adds or removes that player's controls.
    selector(Sentido.X, Sentido.Y, Sentido.Fila, &Ajustes::SentidoJuego, ControlAjuste::Sentido, 0,
             [this] { DibujaPanel(); });
    selector(SonidoSel.X, SonidoSel.Y, SonidoSel.Fila, &Ajustes::Sonido, ControlAjuste::Sonido);
    selector(Informacion.X, Informacion.Y, Informacion.Fila, &Ajustes::InformacionBotones, ControlAjuste::Informacion, 0,
             [this] {
                 if (enlaces_.PonInformacionBotones) enlaces_.PonInformacionBotones();
             });
    for (int k = 1; k <= NumJugadores; ++k)
        selectorJugador(TipoX(k), TipoY(k), 6, &Ajustes::TipoJugador, ControlAjuste::Tipo, k);
    for (int k = 1; k <= NumJugadores; ++k)
        selectorJugador(EstadoX(k), EstadoY(k), 7, &Ajustes::EstadoJugador, ControlAjuste::EstadoJugador, k,
                        [this] { DibujaPanel(); });
    zona(Velocidad().AreaMando(copia_.VelocidadJuego), ControlAjuste::Velocidad, 0,
         [this, arrastra] { arrastra(ArrastraVelocidad); });
}

void Personal::ArrastraPaso(bool& arrastra, int& valor, const Deslizador& d, double px, double py) {
    if (!arrastra || !d.EnBanda(py)) return;  // off the knob's row the drag stays armed
    // Each move counts from the previous one: with UltimoX at 480, a pointer at 487.4 gives a
    // distance of 7 and leaves UltimoX at 487.
    const PasoArrastre paso = Arrastra(valor, Nearest(px - UltimoX));
    // Needs the old value as well as the new one, so it must run before `valor` is overwritten.
    d.MueveMando(Sup(), valor, paso.Valor, E);
    valor = paso.Valor;
    arrastra = paso.Sigue;
    UltimoX = Nearest(px);
}

// Offers the move to all five knobs; those not armed by a press ignore it. The zones are rebuilt
// only when a value changed, so plain pointer movement costs no redeclaration.
void Personal::Mueve(double px, double py) {
    Ajustes& a = copia_;
    const Ajustes antes = a;
    for (int k = 1; k <= NumJugadores; ++k) ArrastraPaso(ArrastraNivel[k], a.NivelJugador[k], Nivel(k), px, py);
    ArrastraPaso(ArrastraVelocidad, a.VelocidadJuego, Velocidad(), px, py);
    if (a != antes) DeclaraZonas();
}

// Disarms every knob wherever the button is released, as a drag may end far from its row.
void Personal::Suelta() {
    ArrastraNivel.fill(false);
    ArrastraVelocidad = false;
}

std::optional<Instante> Personal::Tic(Instante ahora) {
    // Runs before the focus is read, because the step's action may repaint the panel and take the
    // focus from a field that disappears. The window then asks to be woken at the earlier of the
    // two instants.
    const std::optional<Instante> paso = paso_.Tic(ahora);
    const std::optional<Instante> cursor = foco_ != 0 ? TxtNombre[foco_].Tic(ahora) : std::nullopt;
    if (paso && cursor) return std::min(*paso, *cursor);
    return paso ? paso : cursor;
}

void Personal::NombreCambiado(int k) {
    // Putting the normalized text back changes the field from inside its own change handler; the
    // flag keeps that from starting the work again.
    if (normalizando_) return;
    normalizando_ = true;
    CampoTexto& campo = TxtNombre[k];
    // Saved before the text is replaced and put back afterwards, so typing in the middle of a name
    // goes on from the same place.
    const int cursor = campo.Cursor();
    campo.PonTexto(NormalizaNombre(campo.Texto()));
    copia_.NombreJugador[k] = campo.Texto();
    campo.PonCursor(cursor);
    normalizando_ = false;
    Aplica();
}

// Uses the caller's message function when one was given, otherwise the ordinary dialog;
// AbrePersonal gives none.
void Personal::Aviso(const std::string& titulo, const std::string& texto, int lineas, int botones) {
    if (enlaces_.Mensaje) enlaces_.Mensaje(titulo, texto, lineas, botones);
    else parchis::Mensaje(ctx_, titulo, texto, lineas, botones);
}

void Personal::Refusa(const Negativa& n) { Aviso(Traduce(n.Titulo), Traduce(n.Texto), n.Lineas, 1); }

void Personal::Aplica() {
    // The comparison lets this be called after every event, with CambiaAjustes reached only on a
    // real difference.
    if (copia_ != ctx_.Estado.Config) CambiaAjustes(ctx_.Estado, copia_);
}

void Personal::AbreNormas() { Normas.Abre(); }

void Personal::Sale() {
    ctx_.TocaSonido(Clip::Acepta);
    const Permiso p = PermisoAceptarAjustes(copia_);
    // A refusal shows its reason and leaves the window open, with nothing closed or filled in yet.
    if (!p.Actua) return Refusa(*p.Motivo);
    // Comes before the table is refreshed, so that the names drawn there already include the
    // colour names given to empty ones.
    AlCerrarse();
    if (enlaces_.PonInformacionBotones) enlaces_.PonInformacionBotones();
    if (enlaces_.DibujaNombres) enlaces_.DibujaNombres();
    Cierra();
}

// Settles the window's last values. The pending step goes first because it may still change a
// setting, and Aplica last to take in everything. After Sale it runs a second time from the
// closing callback, which then finds no step, focus or empty name left to deal with.
void Personal::AlCerrarse() {
    paso_.Completa();
    Enfoca(0);
    ctx_.Pantalla.Salida().EntradaTexto(false);
    std::array<std::string, 5>& nombres = copia_.NombreJugador;
    for (int k = 1; k <= NumJugadores; ++k)
        if (nombres[k].empty()) nombres[k] = Traduce(NombreColor[k]);
    Aplica();
}

void AbrePersonal(Contexto& ctx, VentanaMesa& mesa, std::function<void()> alCerrar) {
    EnlacesPersonal enlaces;
    // The links hold the table window by reference, so it must outlive this one.
    enlaces.DibujaNombres = [&mesa] { mesa.DibujaNombres(); };
    enlaces.PonInformacionBotones = [&mesa] { mesa.PonInformacionBotones(); };
    enlaces.AbreAyuda = [&mesa](int tema) {
        if (mesa.AbreAyuda) mesa.AbreAyuda(tema);
    };
    auto v = std::make_unique<Personal>(ctx, std::move(enlaces));
    // Taken before ownership passes to the desktop; the closing callback relies on the window
    // still existing when it runs.
    Personal* personal = v.get();
    ctx.Pantalla.Abre(std::move(v), [personal, alCerrar = std::move(alCerrar)] {
        // Also when the end of the program closed it, before the settings are written.
        personal->AlCerrarse();
        if (alCerrar) alCerrar();
    });
}

}  // namespace parchis
