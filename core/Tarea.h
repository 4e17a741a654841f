// Stepped procedures. A procedure of the game that has to wait (for a roll, a
// person's move, a message's answer, a pause or an animation frame) is a
// coroutine returning Tarea: it runs until it needs something, says what in
// an Espera and gives control back to the program's loop, which resumes it
// once that came. Nothing here sleeps, blocks or handles events.
//
// A Tarea starts only when awaited by another Tarea or handed to a Conductor,
// the owner of the outermost one. A Conductor may answer a wait at once
// (ContestaYa), in which case nothing is given back: headless runs (tests and
// tools) answer every wait that way and play a whole game in one call.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>
#include <string>
#include <utility>

#include "core/Orden.h"

namespace parchis {

// The answer to a message: its one button, or Sí / No.
enum class Respuesta { Aceptar, Si, No };

// A message the task asks: the dialog's title, text, lines and buttons.
// AlSalir answers a question that the end of the program comes upon: the
// answer that keeps what the player has (No starts nothing new; the
// history's question at the end of a game keeps the game it records).
struct MensajePedido {
    std::string Titulo, Texto;
    int Lineas = 0, Botones = 0;
    Respuesta AlSalir = Respuesta::No;
};

// What the end of the program answers `m`: Aceptar for a notice.
inline Respuesta RespuestaAlSalir(const MensajePedido& m) {
    return m.Botones == 2 ? m.AlSalir : Respuesta::Aceptar;
}

// What a stepped procedure waits for. Small and copied freely: a message's
// text stays with the task that asks it while it waits.
struct Espera {
    enum class Tipo {
        Ninguna,  // running, or ended
        Eventos,  // the pending events handled, then on at once
        Entrada,  // input: resumed after each batch of events, it looks again
        Pausa,    // Unidades hundredths of a second, scaled by the game speed; input waits
        Retardo,  // an animation frame: Unidades delay units; input waits
        Cuadro,   // what was drawn shown at once, before a step that may take long; input waits
        Mensaje,  // the message dialog; the answer is given with Conductor::Contesta
        Sondeo,   // input handled for at most Unidades milliseconds, then the task looks again
        Tirada,   // the roll point: gives an Orden (Tira, Desplaza, Grabadora). Unidades 1 when
                  // a player must roll; 0 when nobody is waited for (the pause between moves
                  // off) and the wait is answered with Tira unless the game is to stop there
        Jugada,   // a person's move: gives an Orden (Juega, Tutor)
        Automatico,  // between two steps of the recorder's automatic mode (Unidades: its
                     // button): events handled at once; gives that button pressed again,
                     // which stops it, or nothing
    };
    Tipo Que = Tipo::Ninguna;
    int Unidades = 0;
    const MensajePedido* Mensaje = nullptr;  // a Mensaje wait's
};

class Conductor;

namespace detalle {

// Coroutine frames come and go at every move of a game; a small free list
// per thread keeps that off the general allocator.
void* PideMarco(std::size_t n);
void DevuelveMarco(void* p, std::size_t n) noexcept;

struct PromesaBase {
    Conductor* Raiz = nullptr;
    std::coroutine_handle<> Continuacion;
    std::exception_ptr Error;
    // Started by the awaiting task and not given back yet: it returns to
    // that task's resume() call. Only a task that waited and was resumed by
    // its Conductor goes on into the awaiting one when it ends. Headless runs
    // never wait, so their stack never grows with the number of tasks, even
    // where the compiler makes no tail calls.
    bool EnLlamada = false;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct AlTerminar {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            const std::coroutine_handle<> c = h.promise().Continuacion;
            return c && !h.promise().EnLlamada ? c : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    AlTerminar final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { Error = std::current_exception(); }

    static void* operator new(std::size_t n) { return PideMarco(n); }
    static void operator delete(void* p, std::size_t n) noexcept { DevuelveMarco(p, n); }
};

template <class T>
struct Promesa : PromesaBase {
    std::optional<T> Valor;
    template <class U>
    void return_value(U&& v) { Valor.emplace(std::forward<U>(v)); }
    T Toma() { return std::move(*Valor); }
};

template <>
struct Promesa<void> : PromesaBase {
    void return_void() noexcept {}
    void Toma() {}
};

}  // namespace detalle

template <class T = void>
class [[nodiscard]] Tarea {
public:
    struct promise_type : detalle::Promesa<T> {
        Tarea get_return_object() { return Tarea(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Mango = std::coroutine_handle<promise_type>;

    Tarea() = default;
    explicit Tarea(Mango h) : h_(h) {}
    Tarea(Tarea&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Tarea& operator=(Tarea&& o) noexcept {
        if (this != &o) {
            Destruye();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Tarea() { Destruye(); }

    bool Terminada() const { return !h_ || h_.done(); }

    // Awaited by another Tarea: runs inside the same Conductor and gives
    // the awaiting one its result when it ends.
    struct Aguarda {
        Mango h;
        bool await_ready() noexcept { return !h; }  // Nada()
        template <class P>
        bool await_suspend(std::coroutine_handle<P> padre) {
            auto& p = h.promise();
            p.Raiz = padre.promise().Raiz;
            p.Continuacion = padre;
            p.EnLlamada = true;
            h.resume();
            p.EnLlamada = false;
            return !h.done();  // ended already: the awaiting task goes straight on
        }
        T await_resume() {
            if constexpr (std::is_void_v<T>) {
                if (!h) return;
            }
            if (h.promise().Error) std::rethrow_exception(h.promise().Error);
            return h.promise().Toma();
        }
    };
    Aguarda operator co_await() && noexcept { return Aguarda{h_}; }

private:
    friend class Conductor;
    void Destruye() {
        if (h_) h_.destroy();
        h_ = {};
    }
    Mango h_;
};

// Owns the outermost Tarea and knows what it waits for now.
class Conductor {
public:
    Conductor() = default;
    Conductor(const Conductor&) = delete;
    Conductor& operator=(const Conductor&) = delete;
    virtual ~Conductor() = default;

    // Takes `t` and runs it up to its first wait that is not answered at once.
    void Arranca(Tarea<> t);
    // Runs on after the wait in Esperando(). A Mensaje wait takes its answer
    // first; an order wait runs on only once it has its order.
    void Reanuda();
    void Contesta(Respuesta r) {
        respuesta_ = r;
        Reanuda();
    }
    // Drops the task wherever it waits, without running any more of it.
    void Abandona();

    // Hands `o` to the task if it waits for an order of its kind and has none
    // yet; the task takes it when it is next resumed. False otherwise.
    bool Ordena(const Orden& o);
    bool TieneOrden() const { return ordenDada_; }
    // Runs an order wait on without an order: the game it waits in was
    // stopped from outside (PartidaEnCurso cleared), and the task, which
    // looks at that first, ends.
    void Interrumpe();

    bool EnMarcha() const { return !tarea_.Terminada(); }
    const Espera& Esperando() const { return espera_; }

    // A wait answered without giving control back: true when it was (a
    // Mensaje wait leaves its answer in `r`). The default answers nothing.
    virtual bool ContestaYa(const Espera& e, Respuesta& r) {
        (void)e;
        (void)r;
        return false;
    }
    // The same for an order wait: the order that answers it at once, or none.
    virtual std::optional<Orden> OrdenYa(const Espera& e) {
        (void)e;
        return std::nullopt;
    }
    // For an Automatico wait with no order at once: true to go on without
    // one instead of waiting (a headless run never waits).
    virtual bool SigueSinOrden(const Espera& e) {
        (void)e;
        return false;
    }

private:
    bool Suspende(std::coroutine_handle<> h, const Espera& e);
    void Sigue(std::coroutine_handle<> h);

    Tarea<> tarea_;
    std::coroutine_handle<> actual_;
    Espera espera_;
    Respuesta respuesta_ = Respuesta::Aceptar;
    Orden orden_;
    bool ordenDada_ = false;
    bool conOrden_ = false;

public:
    // The awaitables of the waits; made by the functions below. A wait
    // gives back R: a message's answer, an order, or an order if one came.
    template <class R>
    struct AguardaDe {
        Espera e;
        Conductor* raiz = nullptr;
        bool await_ready() noexcept { return false; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            raiz = h.promise().Raiz;
            return raiz->Suspende(h, e);
        }
        R await_resume() noexcept {
            if constexpr (std::is_same_v<R, Orden>) return raiz->orden_;
            else if constexpr (std::is_same_v<R, std::optional<Orden>>)
                return raiz->conOrden_ ? R(raiz->orden_) : std::nullopt;
            else return raiz->respuesta_;
        }
    };
    using Aguarda = AguardaDe<Respuesta>;
    using AguardaOrden = AguardaDe<Orden>;
    using AguardaOrdenSiLaHay = AguardaDe<std::optional<Orden>>;
    // A message: its text lives here, in the asking task's frame, while it waits.
    struct AguardaPregunta {
        MensajePedido p;
        Conductor* raiz = nullptr;
        bool await_ready() noexcept { return false; }
        template <class P>
        bool await_suspend(std::coroutine_handle<P> h) {
            raiz = h.promise().Raiz;
            return raiz->Suspende(h, Espera{Espera::Tipo::Mensaje, 0, &p});
        }
        Respuesta await_resume() noexcept { return raiz->respuesta_; }
    };
};

// Whether the wait goes on only with an order; whether it takes orders at
// all; and whether it takes this one.
inline bool EsperaOrden(const Espera& e) { return e.Que == Espera::Tipo::Tirada || e.Que == Espera::Tipo::Jugada; }
inline bool TomaOrdenes(const Espera& e) { return EsperaOrden(e) || e.Que == Espera::Tipo::Automatico; }
// A roll wait that awaits nobody (Unidades 0) takes no order from outside;
// an automatic mode takes only its own button.
inline bool AdmiteOrden(const Espera& e, const Orden& o) {
    using T = Orden::Tipo;
    if (e.Que == Espera::Tipo::Tirada)
        return e.Unidades != 0 && (o.Que == T::Tira || o.Que == T::Desplaza || o.Que == T::Grabadora);
    if (e.Que == Espera::Tipo::Jugada) return o.Que == T::Juega || o.Que == T::Tutor;
    if (e.Que == Espera::Tipo::Automatico) return o.Que == T::Grabadora && static_cast<int>(o.Boton) == e.Unidades;
    return false;
}

inline bool Conductor::Suspende(std::coroutine_handle<> h, const Espera& e) {
    if (TomaOrdenes(e)) {
        if (const std::optional<Orden> o = OrdenYa(e)) {
            orden_ = *o;
            conOrden_ = true;
            return false;
        }
        if (!EsperaOrden(e) && SigueSinOrden(e)) {
            conOrden_ = false;
            return false;
        }
        espera_ = e;
        actual_ = h;
        return true;
    }
    Respuesta r = Respuesta::Aceptar;
    if (ContestaYa(e, r)) {
        respuesta_ = r;
        return false;
    }
    espera_ = e;
    actual_ = h;
    return true;
}

// The waits, for `co_await` in a Tarea.
inline Conductor::Aguarda EsperaDe(Espera::Tipo que, int unidades = 0) { return {Espera{que, unidades}}; }
inline Conductor::Aguarda AtiendeEventos() { return EsperaDe(Espera::Tipo::Eventos); }
inline Conductor::Aguarda EsperaEntrada() { return EsperaDe(Espera::Tipo::Entrada); }
inline Conductor::Aguarda Pausa(int centesimas) { return EsperaDe(Espera::Tipo::Pausa, centesimas); }
inline Conductor::Aguarda Retardo(int unidades) { return EsperaDe(Espera::Tipo::Retardo, unidades); }
inline Conductor::Aguarda MuestraCuadro() { return EsperaDe(Espera::Tipo::Cuadro); }
// While something works beside the task (a search on other threads).
inline Conductor::Aguarda Sondea(int milisegundos) { return EsperaDe(Espera::Tipo::Sondeo, milisegundos); }
// Gives the answer; a one-button message is answered Aceptar.
inline Conductor::AguardaPregunta PreguntaMensaje(std::string titulo, std::string texto, int lineas, int botones,
                                                  Respuesta alSalir = Respuesta::No) {
    return {MensajePedido{std::move(titulo), std::move(texto), lineas, botones, alSalir}};
}

// The roll point (the player must roll when `aguarda`), and a person's move.
inline Conductor::AguardaOrden EsperaTirada(bool aguarda) {
    return {Espera{Espera::Tipo::Tirada, aguarda ? 1 : 0}};
}
inline Conductor::AguardaOrden EsperaJugadaPersona() { return {Espera{Espera::Tipo::Jugada}}; }
// Between two steps of the automatic mode of button b.
inline Conductor::AguardaOrdenSiLaHay MiraAutomatico(BotonGrabadora b) {
    return {Espera{Espera::Tipo::Automatico, static_cast<int>(b)}};
}

// A Tarea that does nothing, without a frame: the default of a stepped
// interface hook. Awaiting it goes straight on.
inline Tarea<> Nada() { return Tarea<>(); }

}  // namespace parchis
