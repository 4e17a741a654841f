/*
 * Keeps a stack of windows, sends input to the top one and composes what changed onto the screen.
 * Atiende turns the loop: the top window gets its clock step, Presenta shows the result, and the
 * next event goes to Despacha. Windows and controls draw on their own surfaces; Presenta gathers
 * the changed areas in sucias_, and Compone paints them band by band in trozo_. Windows leave
 * through Retira, which puts the owned ones in retiradas_ until a later turn. The pointer and the
 * tooltip both follow from the mouse's place in ratonX_ and ratonY_.
 */
#include "ui/Escritorio.h"

#include <algorithm>
#include <chrono>

namespace parchis {

namespace {

constexpr Color FondoAyuda = 0xFFFFE1, BordeAyuda = 0x000000;
// More separate rectangles than this are sent as their bounding box.
constexpr std::size_t MaxZonas = 8;
constexpr int AltoTrozo = 64;  // rows composed at a time: small enough to stay in the cache

// The smallest rectangle that holds both. Empty ones must be kept out beforehand, since their
// corner would still stretch the result.
Rectangulo Union(const Rectangulo& a, const Rectangulo& b) {
    const int x0 = std::min(a.X, b.X), y0 = std::min(a.Y, b.Y);
    const int x1 = std::max(a.X + a.Ancho, b.X + b.Ancho), y1 = std::max(a.Y + a.Alto, b.Y + b.Alto);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Vacio(const Rectangulo& r) { return r.Ancho <= 0 || r.Alto <= 0; }

// Edges that merely meet count as touching: {0, 0, 10, 10} and {10, 0, 5, 10} do, and their union
// adds no pixel that neither had.
bool Tocan(const Rectangulo& a, const Rectangulo& b) {
    return a.X <= b.X + b.Ancho && b.X <= a.X + a.Ancho && a.Y <= b.Y + b.Alto && b.Y <= a.Y + a.Alto;
}

}  // namespace

// trozo_ is as wide as the screen, so a clipped rectangle can be composed at its own x; only its
// rows are shifted.
Escritorio::Escritorio(Pantalla& pantalla, Reloj& reloj)
    : pantalla_(pantalla),
      reloj_(reloj),
      escala_(Escala::DePantalla(pantalla.Ancho(), pantalla.Alto())),
      trozo_(pantalla.Ancho(), std::min(pantalla.Alto(), AltoTrozo), 0x000000) {
    // The whole screen is sent first, unless it is black already: an empty
    // desktop is black.
    if (!pantalla.Negra()) Invalida({0, 0, pantalla_.Ancho(), pantalla_.Alto()});
}

// Opens a window that the caller owns, or raises one already open: its old entry goes without its
// callback being called, and the new alCerrar takes over. The entry holds a bare pointer, so v
// must stay alive while it is on the stack.
void Escritorio::Abre(Ventana& v, std::function<void()> alCerrar) {
    const auto it = std::find_if(pila_.begin(), pila_.end(), [&](const Abierta& a) { return a.V == &v; });
    if (it != pila_.end()) pila_.erase(it);
    // Left set from an earlier closing, the flag would have RetiraCerradas take the window off
    // again.
    v.Cerrada = false;
    pila_.push_back({&v, nullptr, std::move(alCerrar)});
    QuitaAyuda();
    // Activated before it is presented, so that whatever Activa draws goes out with the window's
    // first appearance.
    v.Activa();
    ActualizaPuntero();
    Presenta();
}

// Here the entry owns the window. Moving the pointer does not move the window itself, so ref stays
// good until the window has been closed and retiradas_ is cleared.
Ventana& Escritorio::Abre(std::unique_ptr<Ventana> v, std::function<void()> alCerrar) {
    Ventana& ref = *v;
    ref.Cerrada = false;
    pila_.push_back({&ref, std::move(v), std::move(alCerrar)});
    QuitaAyuda();
    ref.Activa();
    ActualizaPuntero();
    Presenta();
    return ref;
}

bool Escritorio::EstaAbierta(const Ventana& v) const {
    return std::any_of(pila_.begin(), pila_.end(), [&](const Abierta& a) { return a.V == &v; });
}

void Escritorio::Cierra(Ventana& v) {
    for (std::size_t i = 0; i < pila_.size(); ++i)
        if (pila_[i].V == &v) return Retira(i);
}

// Takes entry i off the stack and shows the screen without it before calling back. The entry is
// moved out first, so a callback that changes pila_ cannot disturb it.
void Escritorio::Retira(std::size_t i) {
    Abierta a = std::move(pila_[i]);
    pila_.erase(pila_.begin() + static_cast<long>(i));
    // A press begun in this window is dropped with it; otherwise a later release would be matched
    // against a control that may no longer exist.
    if (ventanaPulsada_ == a.V) pulsado_ = nullptr, ventanaPulsada_ = nullptr;
    QuitaAyuda();
    cerroAlguna_ = true;
    // After the erase, i equals the new size only if the entry was the last one: of three windows,
    // taking off index 2 leaves two. Only then does another window come to the top and need
    // activating.
    const bool eraCima = i == pila_.size();
    if (eraCima && Cima()) Cima()->Activa();
    ActualizaPuntero();
    Presenta();
    // The callback may open the next window; this one is destroyed only
    // when no handler can still be running in it.
    if (a.AlCerrar) a.AlCerrar();
    if (a.Propia) retiradas_.push_back(std::move(a.Propia));
}

// Looks from the top down and starts afresh after each removal, because the callback run by Retira
// may open or close windows and leave the index pointing elsewhere. Once salida_ is set, windows
// with SeCierraAlSalir go as well.
void Escritorio::RetiraCerradas() {
    for (bool otra = true; otra;) {
        otra = false;
        for (std::size_t i = pila_.size(); i-- > 0;) {
            const Ventana& v = *pila_[i].V;
            if (v.Cerrada || (salida_ && v.SeCierraAlSalir)) {
                Retira(i);
                otra = true;
                break;
            }
        }
    }
}

// The clipped rectangle widens the first one it touches, or joins the list. A widened one may now
// touch others; Presenta merges those before sending.
void Escritorio::Invalida(const Rectangulo& r) {
    const Rectangulo c = Interseccion(r, {0, 0, pantalla_.Ancho(), pantalla_.Alto()});
    if (Vacio(c)) return;
    for (Rectangulo& s : sucias_)
        if (Tocan(s, c)) {
            s = Union(s, c);
            return;
        }
    sucias_.push_back(c);
}

// Finds changes in two ways: by comparing each window's and control's place and visibility with
// its Huella from last time, and by asking the surfaces what was drawn on them. With nothing
// changed it returns before sending, so it can be called after each step.
void Escritorio::Presenta() {
    // What moved, appeared or disappeared since the last time.
    std::vector<Huella> ahora;
    for (const Abierta& a : pila_) {
        Ventana* v = a.V;
        ahora.push_back({v, {v->X, v->Y, v->Ancho(), v->Alto()}, true});
        for (Control* c : v->Controles)
            ahora.push_back({c, {v->X + c->X, v->Y + c->Y, c->Sup.Ancho(), c->Sup.Alto()}, c->Visible});
    }
    for (const Huella& h : ahora) {
        const auto antes = std::find_if(huellas_.begin(), huellas_.end(), [&](const Huella& a) { return a.Quien == h.Quien; });
        if (antes == huellas_.end()) {
            if (h.Visible) Invalida(h.Zona);
        } else if (antes->Zona != h.Zona || antes->Visible != h.Visible) {
            // The old place is repainted too, to bring back what lay beneath: a control moved from
            // x 10 to x 60 dirties both.
            if (antes->Visible) Invalida(antes->Zona);
            if (h.Visible) Invalida(h.Zona);
        }
    }
    for (const Huella& a : huellas_)
        if (a.Visible && std::none_of(ahora.begin(), ahora.end(), [&](const Huella& h) { return h.Quien == a.Quien; }))
            Invalida(a.Zona);
    huellas_ = std::move(ahora);

    // What was drawn.
    for (const Abierta& a : pila_) {
        Ventana* v = a.V;
        Rectangulo z = v->Sup().ZonaCambiada();
        if (!Vacio(z)) Invalida({z.X + v->X, z.Y + v->Y, z.Ancho, z.Alto});
        v->Sup().OlvidaCambios();
        for (Control* c : v->Controles) {
            z = c->Sup.ZonaCambiada();
            if (c->Visible && !Vacio(z)) Invalida({z.X + v->X + c->X, z.Y + v->Y + c->Y, z.Ancho, z.Alto});
            // Forgotten for a hidden control as well: when it is shown again, the change of
            // Visible sends its whole area.
            c->Sup.OlvidaCambios();
        }
    }
    if (sucias_.empty()) return;

    // Rectangles that grew into each other are merged again; too many become one.
    for (bool unidas = true; unidas;) {
        unidas = false;
        for (std::size_t i = 0; i < sucias_.size() && !unidas; ++i)
            for (std::size_t k = i + 1; k < sucias_.size(); ++k)
                if (Tocan(sucias_[i], sucias_[k])) {
                    sucias_[i] = Union(sucias_[i], sucias_[k]);
                    // The union may reach a rectangle already compared, so the search starts again
                    // from the first pair until a full pass merges nothing.
                    sucias_.erase(sucias_.begin() + static_cast<long>(k));
                    unidas = true;
                    break;
                }
    }
    if (sucias_.size() > MaxZonas) {
        Rectangulo u = sucias_[0];
        for (const Rectangulo& r : sucias_) u = Union(u, r);
        sucias_.assign(1, u);
    }
    for (const Rectangulo& r : sucias_)
        for (int y = r.Y; y < r.Y + r.Alto; y += AltoTrozo) {
            // The last band takes what remains: a rectangle 150 rows high goes out as 64, 64 and
            // 22.
            const Rectangulo banda{r.X, y, r.Ancho, std::min(AltoTrozo, r.Y + r.Alto - y)};
            Compone(banda, y);
            pantalla_.Pon(trozo_, banda.X, 0, banda.Ancho, banda.Alto, banda.X, y);
        }
    pantalla_.Envia(sucias_);
    sucias_.clear();
}

// Paints the part r of the desktop into trozo_, whose row 0 stands for screen row arriba; r must
// be no higher than AltoTrozo. Each window is followed by its controls in their order, then comes
// the next window up, and the tooltip goes last, over them all.
void Escritorio::Compone(const Rectangulo& r, int arriba) {
    // Places on the screen drawn at row - arriba of the band.
    const auto pon = [&](const Superficie& s, const Rectangulo& z, int sx, int sy, bool transparente) {
        if (transparente) trozo_.CopiaTransparente(s, sx, sy, z.Ancho, z.Alto, z.X, z.Y - arriba);
        else trozo_.Copia(s, sx, sy, z.Ancho, z.Alto, z.X, z.Y - arriba);
    };
    // Windows are opaque: composing starts at the highest one that covers
    // the whole rectangle, and only where none does is the ground black.
    std::size_t desde = 0;
    bool cubierto = false;
    for (std::size_t i = pila_.size(); i-- > 0 && !cubierto;) {
        const Ventana* v = pila_[i].V;
        cubierto = Interseccion(r, {v->X, v->Y, v->Ancho(), v->Alto()}) == r;
        if (cubierto) desde = i;
    }
    if (!cubierto) trozo_.RellenaRect(r.X, r.Y - arriba, r.Ancho, r.Alto, 0x000000);
    for (std::size_t i = desde; i < pila_.size(); ++i) {
        Ventana* v = pila_[i].V;
        const Rectangulo zv = Interseccion(r, {v->X, v->Y, v->Ancho(), v->Alto()});
        if (Vacio(zv)) continue;
        pon(v->Sup(), zv, zv.X - v->X, zv.Y - v->Y, false);
        for (Control* c : v->Controles) {
            if (!c->Visible) continue;
            const int cx = v->X + c->X, cy = v->Y + c->Y;
            // Clipped to the window's visible part rather than to r, so a control that reaches
            // past its window is cut at the window's edge.
            const Rectangulo zc = Interseccion(zv, {cx, cy, c->Sup.Ancho(), c->Sup.Alto()});
            if (!Vacio(zc)) pon(c->Sup, zc, zc.X - cx, zc.Y - cy, c->ConTransparencia);
        }
    }
    if (!textoAyuda_.empty()) {
        const Rectangulo za = Interseccion(r, zonaAyuda_);
        if (!Vacio(za)) pon(cajaAyuda_, za, za.X - zonaAyuda_.X, za.Y - zonaAyuda_.Y, false);
    }
    trozo_.OlvidaCambios();
}

// A negative time counts as zero: what is already waiting is handled and the call returns.
void Escritorio::Atiende(int milisegundos) {
    Atiende(reloj_.Ahora() + std::chrono::milliseconds(std::max(0, milisegundos)));
}

// Gives the top window its clock step and returns when it wants the next one, or nothing if it
// awaits none. The step may close windows or change what is under the mouse, so both are looked at
// again straight after.
std::optional<Instante> Escritorio::Paso() {
    std::optional<Instante> tic = Cima() ? Cima()->Tic(reloj_.Ahora()) : std::nullopt;
    RetiraCerradas();
    ActualizaPuntero();
    return tic;
}

// Returns at fin, or sooner: after a batch of events, when a window has closed, or when a step
// that came due leaves no further one.
void Escritorio::Atiende(Instante fin) {
    using namespace std::chrono;
    // Windows taken off in the last turn are gone now: no handler of theirs runs any more.
    retiradas_.clear();
    // Cleared before RetiraCerradas, so that a window closing there sets it again and the loop is
    // skipped: the caller hears of it without a wait.
    cerroAlguna_ = false;
    RetiraCerradas();
    Evento e;
    while (!cerroAlguna_) {
        const std::optional<Instante> tic = Paso();
        Presenta();
        if (cerroAlguna_) break;
        const Instante ahora = reloj_.Ahora();
        const Instante hasta = tic ? std::min(fin, *tic) : fin;
        // Rounded up, so a wake-up due within the millisecond does not spin.
        int espera = static_cast<int>(std::clamp<long long>(ceil<milliseconds>(hasta - ahora).count(), 0, 86'400'000));
        // A tooltip is awaited only while something under the mouse has a text for it; the wait is
        // then cut to the moment when the mouse has rested for EsperaAyuda.
        const bool conAyuda = ayudaPendiente_ && textoAyuda_.empty() && !AyudaBajoRaton().empty();
        if (conAyuda) {
            const auto falta = duration_cast<milliseconds>(ultimoMovimiento_ + milliseconds(EsperaAyuda) - reloj_.Ahora()).count();
            espera = std::min(espera, static_cast<int>(std::max<long long>(0, falta)));
        }
        if (SiguienteEvento(e, espera)) {
            // Whatever else is already queued is handled in the same turn, without waiting, until
            // salida_ is set.
            Despacha(e);
            while (!salida_ && SiguienteEvento(e, 0)) Despacha(e);
            break;
        }
        if (conAyuda && reloj_.Ahora() >= ultimoMovimiento_ + milliseconds(EsperaAyuda)) MuestraAyuda();
        if (reloj_.Ahora() >= fin) break;
        // A step came due: once it leaves nothing more to wait for, the
        // caller looks at the game again.
        if (tic && reloj_.Ahora() >= *tic && !Paso()) break;
    }
    // The events may have changed what the top window waits for, so it steps once more before the
    // last presentation.
    Paso();
    Presenta();
}

// Events kept back by Retiene come first, in the order of their arrival; the screen is asked, and
// waited for, only when none is left.
bool Escritorio::SiguienteEvento(Evento& e, int milisegundos) {
    if (retenidos_.empty()) return pantalla_.EsperaEvento(e, milisegundos);
    e = retenidos_.front();
    retenidos_.pop_front();
    return true;
}

// Holds the program for the time d without handling input: events pile up in retenidos_ for the
// next Atiende, except a request to close, which is handled at once and ends the wait. A move
// replaces only a move directly before it with the same Boton, so a press between two moves keeps
// its place.
void Escritorio::Retiene(Duracion d) {
    using namespace std::chrono;
    const Instante fin = reloj_.Ahora() + d;
    Evento e;
    while (!salida_) {
        const Instante ahora = reloj_.Ahora();
        if (ahora >= fin) return;
        // The screen waits in whole milliseconds; the last fraction is slept,
        // so that a short animation frame lasts what it should.
        const long long ms = std::min<long long>(duration_cast<milliseconds>(fin - ahora).count(), 86'400'000);
        // With 2.4 ms to go the screen is waited on for 2, and the 0.4 left over comes here as 0.
        if (ms <= 0) {
            reloj_.DuermeHasta(fin);
            continue;
        }
        if (!pantalla_.EsperaEvento(e, static_cast<int>(ms))) continue;
        if (e.Tipo == TipoEvento::Cierra) {
            Despacha(e);
            return;
        }
        // The pointer's path is not needed, only where it ended.
        if (e.Tipo == TipoEvento::Mueve && !retenidos_.empty() && retenidos_.back().Tipo == TipoEvento::Mueve &&
            retenidos_.back().Boton == e.Boton)
            retenidos_.back() = e;
        else
            retenidos_.push_back(e);
    }
}

// Brings the mouse's place and the tooltip up to date, then gives the event to the top window
// alone, in that window's coordinates. There F1 comes first, then controls and parts, and the
// window's own Atiende gets what they did not use.
void Escritorio::Despacha(const Evento& e) {
    using T = TipoEvento;
    switch (e.Tipo) {
        case T::Ninguno: return;  // a wake-up: the loop only looks again
        case T::Cierra: salida_ = true; RetiraCerradas(); return;
        case T::Expone: Invalida({0, 0, pantalla_.Ancho(), pantalla_.Alto()}); return;
        // The last place of the mouse is kept, so it is the lowered flag that stops a tooltip from
        // appearing after the pointer has left.
        case T::Sale: QuitaAyuda(); ayudaPendiente_ = false; return;
        case T::Mueve:
            // A move to the same place must neither hide the tooltip nor start its delay again.
            if (e.X == ratonX_ && e.Y == ratonY_) return;
            ratonX_ = e.X, ratonY_ = e.Y;
            ultimoMovimiento_ = reloj_.Ahora();
            QuitaAyuda();
            ayudaPendiente_ = true;
            break;
        case T::Pulsa:
        case T::Suelta:
            ratonX_ = e.X, ratonY_ = e.Y;
            QuitaAyuda();
            // After a press or a release no tooltip comes until the mouse moves again.
            ayudaPendiente_ = false;
            break;
        default: QuitaAyuda(); break;
    }
    Ventana* v = Cima();
    if (!v) return;
    Evento local = e;
    local.X -= v->X;
    local.Y -= v->Y;
    if (e.Tipo == T::Especial && e.Especial == TeclaEspecial::F1 && v->AbreAyuda) {
        // TemaFoco is the topic of the control last pressed; where it is zero, the help opens at
        // the window's own topic.
        v->AbreAyuda(v->TemaFoco != 0 ? v->TemaFoco : v->Tema);
    } else if (!AtiendeBoton(*v, local)) {
        v->Atiende(local);
    }
    RetiraCerradas();
    ActualizaPuntero();
}

// Returns true when the event is used up and the window must not see it. With Disparo::Pulsacion a
// control acts on the press itself; in the other modes the press is kept in pulsado_ and the
// action waits for the release.
bool Escritorio::AtiendeBoton(Ventana& v, const Evento& e) {
    if (e.Tipo == TipoEvento::Pulsa) {
        Control* c = v.ControlEn(e.X, e.Y);
        v.TemaFoco = c ? c->Tema : 0;
        pulsado_ = nullptr, ventanaPulsada_ = nullptr;
        if (!c || !c->Zonas.empty()) {
            const Zona* z = ZonaEn(v, c, e.X, e.Y, false);
            if (z) PulsaZona(*z);
            // A control made of parts takes every press on it; elsewhere the
            // window takes what no part of its own took.
            return z || c;
        }
        if (!c->EsBoton()) return false;
        if (c->Modo == Disparo::Pulsacion) {
            if (c->DisponibleAhora()) c->AlPulsar();
        } else if (c->Modo == Disparo::Clic || e.Boton == BotonIzquierdo) {
            // Kept together with its window, because another one may be on top by the time the
            // button is released.
            pulsado_ = c, ventanaPulsada_ = &v;
            if (c->AlMostrarPulsado) c->AlMostrarPulsado(true);
        }
        // Used up even if the control was unavailable or the wrong button was pressed, so the
        // window does not take it for a press on its own ground.
        return true;
    }
    if (e.Tipo == TipoEvento::Suelta && pulsado_) {
        Control* c = pulsado_;
        const bool mismaVentana = ventanaPulsada_ == &v;
        // Cleared before anything is called: AlPulsar may open or close windows, and no press
        // should still be pending then.
        pulsado_ = nullptr, ventanaPulsada_ = nullptr;
        // The release reached another window: the press is forgotten without a call to its
        // control.
        if (!mismaVentana) return true;
        if (c->AlMostrarPulsado) c->AlMostrarPulsado(false);
        const bool boton = c->Modo == Disparo::Clic || e.Boton == BotonIzquierdo;
        // Letting go away from the control calls the press off. Availability is asked now, not at
        // the press, as it may have changed in between.
        if (boton && v.ControlEn(e.X, e.Y) == c && c->DisponibleAhora()) c->AlPulsar();
        return true;
    }
    return false;
}

// Runs the part's action if it has no Permite or Permite agrees. A refusal that carries a reason
// is passed to AlRehusar; one without a reason has no effect.
void Escritorio::PulsaZona(const Zona& z) {
    const Zona parte = z;  // its action may declare the parts anew
    const Permiso p = parte.Permite ? parte.Permite() : Permiso{true, true};
    if (p.Actua) parte.AlPulsar();
    else if (p.Motivo && parte.AlRehusar) parte.AlRehusar(*p.Motivo);
}

Control* Escritorio::ControlBajoRaton() const {
    Ventana* v = Cima();
    return v ? v->ControlEn(ratonX_ - v->X, ratonY_ - v->Y) : nullptr;
}

// With no control, the window's own parts are searched. A control's parts are placed from its
// corner: a point at 130, 50 over a control at 100, 40 is looked up at 30, 10.
const Zona* Escritorio::ZonaEn(const Ventana& v, const Control* c, double x, double y, bool puntero) const {
    if (!c) return parchis::ZonaEn(v.Zonas, x, y, puntero, escala_);
    return c->ZonaEn(x - c->X, y - c->Y, puntero, escala_);
}

const Zona* Escritorio::ZonaBajoRaton(const Ventana& v, const Control* c) const {
    return ZonaEn(v, c, ratonX_ - v.X, ratonY_ - v.Y, true);
}

// A control without parts answers for itself. A part gives its pointer only if its Permite, where
// it has one, grants Mano; otherwise the result is the empty wish, which lets the window's pointer
// through.
PunteroControl Escritorio::PunteroDe(const Ventana& v, const Control* c) const {
    if (c && c->Zonas.empty()) return c->PunteroAhora();
    const Zona* z = ZonaBajoRaton(v, c);
    return z && (!z->Permite || z->Permite().Mano) ? z->Mano : PunteroControl{};
}

// An empty text means no tooltip here. The text is returned as the control or part holds it;
// MuestraAyuda translates it.
std::string Escritorio::AyudaBajoRaton() const {
    const Ventana* v = Cima();
    if (!v) return {};
    const Control* c = ControlBajoRaton();
    if (c && c->Zonas.empty()) return c->Ayuda;
    const Zona* z = ZonaBajoRaton(*v, c);
    return z ? z->Ayuda : std::string{};
}

// Only the address of p is kept, so p must stay alive while it is in use. It overrides the
// windows' and controls' pointers until it is replaced or taken back.
void Escritorio::PonPunteroAplicacion(const Puntero& p) {
    punteroAplicacion_ = PunteroControl{&p, PunteroSistema::Flecha};
    ActualizaPuntero();
}

void Escritorio::PonPunteroAplicacion(PunteroSistema p) {
    // Asking for the arrow lifts the override rather than forcing an arrow, so the controls and
    // the window choose again.
    if (p == PunteroSistema::Flecha) punteroAplicacion_.reset();
    else punteroAplicacion_ = PunteroControl{nullptr, p};
    ActualizaPuntero();
}

void Escritorio::PunteroNormal() {
    punteroAplicacion_.reset();
    ActualizaPuntero();
}

// The application's pointer goes before that of the control or part under the mouse, and that one
// before the window's. The screen is told only when the choice differs from punteroMostrado_.
void Escritorio::ActualizaPuntero() {
    // A control's or a part's own pointer, the arrow meaning none, gives way to the window's.
    const Ventana* cima = punteroAplicacion_ ? nullptr : Cima();
    const PunteroControl delControl = cima ? PunteroDe(*cima, ControlBajoRaton()) : PunteroControl{};
    PunteroControl quiere;
    if (punteroAplicacion_) {
        quiere = *punteroAplicacion_;
    } else if (delControl.Imagen || delControl.Sistema != PunteroSistema::Flecha) {
        quiere = delControl;
    } else if (Ventana* v = Cima()) {
        quiere = v->PunteroPropio();
    }
    if (quiere == punteroMostrado_) return;
    punteroMostrado_ = quiere;
    // Controls name their pointers by the 1 x picture; the screen shows it drawn for the scale.
    const Puntero* p = quiere.Imagen && !escala_.Unidad() ? BuscaPuntero(quiere.Imagen->Nombre, escala_) : quiere.Imagen;
    if (p)
        pantalla_.PonPuntero(p->Nombre, p->Imagen, p->X, p->Y);
    else
        pantalla_.PonPuntero(quiere.Sistema);
}

// How far the pointer reaches above and below its hot spot, counting from the first to the last
// row with a visible pixel. With visible rows 4 to 20 and the hot spot on row 6 it returns {2,
// 15}.
std::pair<int, int> Escritorio::AlturaPuntero() const {
    const Puntero* p = punteroMostrado_.Imagen;
    if (p && !escala_.Unidad()) p = BuscaPuntero(p->Nombre, escala_);
    // The platform's pointers: as tall as the program's at most, from their hot spot.
    if (!p) return {0, escala_(LadoPuntero)};
    int primera = -1, ultima = -1;
    for (int y = 0; y < p->Imagen.Alto(); ++y)
        for (int x = 0; x < p->Imagen.Ancho(); ++x)
            if (p->Imagen.Punto(x, y) != Transparente) {
                if (primera < 0) primera = y;
                ultima = y;
                break;
            }
    if (primera < 0) return {0, 0};
    return {std::max(0, p->Y - primera), std::max(0, ultima + 1 - p->Y)};
}

// Draws the box once on its own surface and marks its area; Compone copies it in at the next
// Presenta.
void Escritorio::MuestraAyuda() {
    const std::string texto = Traduce(AyudaBajoRaton().c_str());
    // Lowered even when there is no text, so the loop stops waiting for a tooltip until the mouse
    // moves again.
    ayudaPendiente_ = false;
    if (texto.empty()) return;
    const Escala& e = escala_;
    if (!fuenteAyuda_) fuenteAyuda_.emplace("Arial", e.Puntos(8.25));
    const int margenX = e(3), margenY = e(2), borde = e(1);
    const int ancho = fuenteAyuda_->Ancho(texto) + 2 * margenX, alto = fuenteAyuda_->AltoLinea() + 2 * margenY;
    cajaAyuda_ = Superficie(ancho, alto, BordeAyuda);
    // The surface was filled with the border's colour; laying the ground inside it leaves a frame
    // borde pixels wide.
    cajaAyuda_.RellenaRect(borde, borde, ancho - 2 * borde, alto - 2 * borde, FondoAyuda);
    cajaAyuda_.Texto(margenX, margenY, texto, *fuenteAyuda_, 0x000000);
    // Below the pointer's picture, never under it, kept on the screen; above
    // it where the screen ends first.
    const auto [arriba, abajo] = AlturaPuntero();
    int x = static_cast<int>(ratonX_), y = static_cast<int>(ratonY_) + abajo + e(2);
    // The inner max keeps the upper limit from going below 0 when the box is wider than the
    // screen, which clamp does not allow; the box then starts at the left edge.
    x = std::clamp(x, 0, std::max(0, pantalla_.Ancho() - ancho));
    // With the mouse on row 590 of 600, a pointer reaching 2 rows up, a box 18 high and a gap of
    // 2, the box goes to row 568.
    if (y + alto > pantalla_.Alto()) y = static_cast<int>(ratonY_) - arriba - alto - e(2);
    zonaAyuda_ = {x, y, ancho, alto};
    textoAyuda_ = texto;
    Invalida(zonaAyuda_);
}

// An empty textoAyuda_ is the sign that no tooltip is shown. It is cleared so that Compone leaves
// the box out, while zonaAyuda_ still tells which area to repaint.
void Escritorio::QuitaAyuda() {
    if (textoAyuda_.empty()) return;
    textoAyuda_.clear();
    Invalida(zonaAyuda_);
}

}  // namespace parchis
