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
#include "ui/Mensajes.h"
#include "ui/VentanaMesa.h"

namespace parchis {

namespace {


PunteroControl ManoIndice() { return {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha}; }

CampoTexto Nombre(int k, const Escala& e) {
    constexpr MedidasPersonal m{};
    return CampoTexto("Txt_Nombre(" + std::to_string(k) + ")", m.AnchoNombre, m.AltoNombre, e);
}

}  // namespace

Personal::Personal(Contexto& ctx, EnlacesPersonal enlaces)
    : Personal(ctx, std::move(enlaces), MedidasPersonal::Escalada(ctx.Pantalla.EscalaPantalla())) {}

Personal::Personal(Contexto& ctx, EnlacesPersonal enlaces, const MedidasPersonal::Rectangulos& medidas)
    : Ventana(medidas.Ventana.Ancho, medidas.Ventana.Alto, GrisFondo),
      E(ctx.Pantalla.EscalaPantalla()),
      Medidas(medidas),
      copia_(ctx.Estado.Config),
      TxtNombre{Nombre(0, E), Nombre(1, E), Nombre(2, E), Nombre(3, E), Nombre(4, E)},
      BotNormas("Bot_Normas", Medidas.Normas.Ancho, Medidas.Normas.Alto, GrisFondo),
      PicSalir("Pic_Salir", Medidas.Salir.Ancho, Medidas.Salir.Alto, GrisFondo),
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

    PanelX = {0, 261, 261, 23, 23};
    PanelY = {0, 281, 18, 18, 281};
    ArrastraNivel.fill(false);
    ArrastraVelocidad = false;
    Opciones.Llena();

    for (int k = 1; k <= NumJugadores; ++k) {
        TxtNombre[k].AlCambiar = [this, k] { NombreCambiado(k); };
        Controles.push_back(&TxtNombre[k]);
    }
    Controles.push_back(&BotNormas);
    Controles.push_back(&PicSalir);
    Controles.push_back(&Normas.PicNormas);
    Controles.push_back(&Normas.PicSalirNormas);

    DibujaPanel();
    for (int k = 1; k <= NumJugadores; ++k) TxtNombre[k].PonTexto(copia_.NombreJugador[k]);

    BotNormas.X = Medidas.Normas.X, BotNormas.Y = Medidas.Normas.Y;
    BotNormas.Ayuda = SinTraducir("Normas de juego");
    DibujaBotonNormas(false);
    PicSalir.X = Medidas.Salir.X, PicSalir.Y = Medidas.Salir.Y;
    DibujaBotonImagen(PicSalir.Sup, CeldaBoton(6), false, E);
    DibujaBotonImagen(Normas.PicSalirNormas.Sup, CeldaBoton(6), false, E);
    PicSalir.Puntero = Normas.PicSalirNormas.Puntero = BotNormas.Puntero = ManoIndice();
    // Any mouse button clicks them; a press takes the focus from the name fields.
    const auto boton = [this](Control& c, std::function<void()> clic, std::function<void(bool)> aspecto = {}) {
        c.Modo = Disparo::Clic;
        c.AlPulsar = std::move(clic);
        c.AlMostrarPulsado = [this, aspecto = std::move(aspecto)](bool abajo) {
            paso_.Completa();
            if (abajo) Enfoca(0);
            if (aspecto) aspecto(abajo);
        };
    };
    boton(PicSalir, [this] { Sale(); });
    boton(BotNormas, [this] { AbreNormas(); }, [this](bool abajo) { DibujaBotonNormas(abajo); });
    boton(Normas.PicSalirNormas, [this] { Normas.Cierra(); });
    ctx_.Pantalla.PunteroNormal();
}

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

    for (int k = 1; k <= NumJugadores; ++k) TxtNombre[k].Visible = a.EstadoJugador[k] == Activo;
    if (foco_ != 0 && !TxtNombre[foco_].Visible) Enfoca(0);
}

void Personal::DibujaBotonNormas(bool pulsado) {
    Superficie& s = BotNormas.Sup;
    s.Rellena(GrisFondo);
    // A raised edge, sunken while held down, the picture one pixel further in.
    MarcoBoton(s, pulsado, E);
    const int d = pulsado ? 3 : 2;
    if (E.Unidad()) s.Copia(*Imagenes().Normas, d, d);
    else s.Copia(NormasEscalada(E), E(d), E(d));
}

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
    Aplica();
}

void Personal::AtiendeEvento(const Evento& e) {
    // The controls take the screen's pixels; the drawn parts' tests the layout's.
    const double px = e.X, py = e.Y, lx = px / E.E, ly = py / E.E;
    // A switch still held down comes up before anything else is done.
    if (e.Tipo != TipoEvento::Mueve) paso_.Completa();
    switch (e.Tipo) {
        case TipoEvento::Pulsa: {
            Control* c = ControlEn(px, py);
            if (Normas.Visible()) return;  // its switches are the panel's parts
            for (int k = 1; k <= NumJugadores; ++k)
                if (c == &TxtNombre[k]) {
                    Enfoca(k);
                    TxtNombre[k].Pulsa(px, ctx_.Tiempo.Ahora());
                    return;
                }
            Pulsa(lx, ly);
            return;
        }
        case TipoEvento::Suelta: Suelta(); return;
        case TipoEvento::Mueve:
            if (Normas.Visible()) {
                PonMano(Normas.SobreInterruptor(px - Normas.PicNormas.X, py - Normas.PicNormas.Y));
                return;
            }
            Mueve(lx, ly);
            return;
        case TipoEvento::Especial:
        case TipoEvento::Tecla:
        case TipoEvento::Texto:
            if (foco_ != 0) TxtNombre[foco_].Tecla(e, ctx_.Tiempo.Ahora());
            return;
        default: return;
    }
}

void Personal::Pulsa(double px, double py) {
    Ajustes& a = copia_;
    const Momento ahora = ctx_.Ahora();
    Superficie& s = Sup();
    const auto pulsa = [&](int x, int y, int& valor, int fila, std::function<void()> despues = {}) {
        PulsaSelector(ctx_, s, SelectorPersonal, x, y, valor, [this] { Aplica(); }, fila, Opciones, paso_, std::move(despues), E);
    };
    for (int k = 1; k <= NumJugadores; ++k)
        if (PermisoAjuste(ahora, a, ControlAjuste::Nivel, k).Actua && Nivel(k).EnMando(a.NivelJugador[k], px, py)) {
            ArrastraNivel[k] = true;
            UltimoX = Nearest(px);
            return;
        }
    if (EnInterruptor(PausaSel.X, PausaSel.Y, px, py)) return pulsa(PausaSel.X, PausaSel.Y, a.PausaEntreJugadas, PausaSel.Fila);
    if (EnInterruptor(Tutor.X, Tutor.Y, px, py)) return pulsa(Tutor.X, Tutor.Y, a.TutorJuego, Tutor.Fila);
    if (EnInterruptor(Sentido.X, Sentido.Y, px, py)) {
        const Permiso p = PermisoAjuste(ahora, a, ControlAjuste::Sentido);
        if (!p.Actua) return Refusa(*p.Motivo);
        return pulsa(Sentido.X, Sentido.Y, a.SentidoJuego, Sentido.Fila, [this] { DibujaPanel(); });
    }
    if (EnInterruptor(SonidoSel.X, SonidoSel.Y, px, py)) return pulsa(SonidoSel.X, SonidoSel.Y, a.Sonido, SonidoSel.Fila);
    if (EnInterruptor(Informacion.X, Informacion.Y, px, py)) {
        return pulsa(Informacion.X, Informacion.Y, a.InformacionBotones, Informacion.Fila, [this] {
            if (enlaces_.PonInformacionBotones) enlaces_.PonInformacionBotones();
        });
    }
    for (int k = 1; k <= NumJugadores; ++k)
        if (PermisoAjuste(ahora, a, ControlAjuste::Tipo, k).Actua && EnInterruptor(TipoX(k), TipoY(k), px, py))
            return pulsa(TipoX(k), TipoY(k), a.TipoJugador[k], 6);
    for (int k = 1; k <= NumJugadores; ++k)
        if (EnInterruptor(EstadoX(k), EstadoY(k), px, py)) {
            const Permiso p = PermisoAjuste(ahora, a, ControlAjuste::EstadoJugador, k);
            if (!p.Actua) return Refusa(*p.Motivo);
            return pulsa(EstadoX(k), EstadoY(k), a.EstadoJugador[k], 7, [this] { DibujaPanel(); });
        }
    if (Velocidad().EnMando(a.VelocidadJuego, px, py)) {
        ArrastraVelocidad = true;
        UltimoX = Nearest(px);
    }
}

void Personal::ArrastraPaso(bool& arrastra, int& valor, const Deslizador& d, double px, double py) {
    if (!arrastra || !d.EnBanda(py)) return;  // off the knob's row the drag stays armed
    const PasoArrastre paso = Arrastra(valor, Nearest(px - UltimoX));
    d.MueveMando(Sup(), valor, paso.Valor, E);
    valor = paso.Valor;
    arrastra = paso.Sigue;
    UltimoX = Nearest(px);
}

void Personal::Mueve(double px, double py) {
    Ajustes& a = copia_;
    for (int k = 1; k <= NumJugadores; ++k) ArrastraPaso(ArrastraNivel[k], a.NivelJugador[k], Nivel(k), px, py);
    ArrastraPaso(ArrastraVelocidad, a.VelocidadJuego, Velocidad(), px, py);
    PonMano(SobrePulsable(px, py));
}

bool Personal::SobrePulsable(double px, double py) const {
    const Ajustes& a = copia_;
    for (int k = 1; k <= NumJugadores; ++k) {
        if (EnInterruptor(EstadoX(k), EstadoY(k), px, py)) return true;
        if (a.EstadoJugador[k] != Activo) continue;
        if (Nivel(k).EnMando(a.NivelJugador[k], px, py) || EnInterruptor(TipoX(k), TipoY(k), px, py)) return true;
    }
    for (const General* g : {&PausaSel, &Tutor, &Sentido, &SonidoSel, &Informacion})
        if (EnInterruptor(g->X, g->Y, px, py)) return true;
    return Velocidad().EnMando(a.VelocidadJuego, px, py);
}

void Personal::Suelta() {
    ArrastraNivel.fill(false);
    ArrastraVelocidad = false;
}

PunteroControl Personal::PunteroPropio() const { return mano_ ? ManoIndice() : PunteroControl{}; }

std::optional<Instante> Personal::Tic(Instante ahora) {
    const std::optional<Instante> paso = paso_.Tic(ahora);
    const std::optional<Instante> cursor = foco_ != 0 ? TxtNombre[foco_].Tic(ahora) : std::nullopt;
    if (paso && cursor) return std::min(*paso, *cursor);
    return paso ? paso : cursor;
}

void Personal::NombreCambiado(int k) {
    if (normalizando_) return;
    normalizando_ = true;
    CampoTexto& campo = TxtNombre[k];
    const int cursor = campo.Cursor();
    campo.PonTexto(NormalizaNombre(campo.Texto()));
    copia_.NombreJugador[k] = campo.Texto();
    campo.PonCursor(cursor);
    normalizando_ = false;
    Aplica();
}

void Personal::Aviso(const std::string& titulo, const std::string& texto, int lineas, int botones) {
    if (enlaces_.Mensaje) enlaces_.Mensaje(titulo, texto, lineas, botones);
    else parchis::Mensaje(ctx_, titulo, texto, lineas, botones);
}

void Personal::Refusa(const Negativa& n) { Aviso(Traduce(n.Titulo), Traduce(n.Texto), n.Lineas, 1); }

void Personal::Aplica() {
    if (copia_ != ctx_.Estado.Config) CambiaAjustes(ctx_.Estado, copia_);
}

void Personal::AbreNormas() { Normas.Abre(); }

void Personal::Sale() {
    ctx_.TocaSonido(Clip::Acepta);
    const Permiso p = PermisoAceptarAjustes(copia_);
    if (!p.Actua) return Refusa(*p.Motivo);
    AlCerrarse();
    if (enlaces_.PonInformacionBotones) enlaces_.PonInformacionBotones();
    if (enlaces_.DibujaNombres) enlaces_.DibujaNombres();
    Cierra();
}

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
    enlaces.DibujaNombres = [&mesa] { mesa.DibujaNombres(); };
    enlaces.PonInformacionBotones = [&mesa] { mesa.PonInformacionBotones(); };
    enlaces.AbreAyuda = [&mesa](int tema) {
        if (mesa.AbreAyuda) mesa.AbreAyuda(tema);
    };
    auto v = std::make_unique<Personal>(ctx, std::move(enlaces));
    Personal* personal = v.get();
    ctx.Pantalla.Abre(std::move(v), [personal, alCerrar = std::move(alCerrar)] {
        // Also when the end of the program closed it, before the settings are written.
        personal->AlCerrarse();
        if (alCerrar) alCerrar();
    });
}

}  // namespace parchis
