/*
 * Drives the game's coroutine from one wait to the next and recycles coroutine frames through free
 * lists held per thread. Arranca runs a new task to its first wait; from then on Ordena stores an
 * order the wait admits and Reanuda resumes the task with it. Both go through Sigue, which also
 * passes the outermost task's exception to the caller.
 */
#include "core/Tarea.h"

#include <array>
#include <new>

namespace parchis {

namespace detalle {

namespace {

constexpr std::size_t Grano = 64, Clases = 16;  // frames up to 1 KiB are kept

// The link is written inside the free block itself, so the lists need no memory of their own.
struct Libre {
    Libre* Siguiente;
};

struct Reserva {
    std::array<Libre*, Clases> Listas{};
    ~Reserva() {
        for (Libre*& l : Listas)
            while (l) ::operator delete(std::exchange(l, l->Siguiente));
    }
};

thread_local Reserva reserva;

// Rounds up: 100 bytes give class 2, a block of 128.
std::size_t ClaseDe(std::size_t n) { return (n + Grano - 1) / Grano; }

}  // namespace

void* PideMarco(std::size_t n) {
    const std::size_t c = ClaseDe(n);
    if (c >= Clases) return ::operator new(n);
    if (Libre* l = reserva.Listas[c]) {
        reserva.Listas[c] = l->Siguiente;
        return l;
    }
    return ::operator new(c * Grano);
}

// The size must be the one asked for, since it alone picks the list.
void DevuelveMarco(void* p, std::size_t n) noexcept {
    const std::size_t c = ClaseDe(n);
    if (c >= Clases) {
        ::operator delete(p);
        return;
    }
    Libre* l = static_cast<Libre*>(p);
    l->Siguiente = reserva.Listas[c];
    reserva.Listas[c] = l;
}

}  // namespace detalle

void Conductor::Sigue(std::coroutine_handle<> h) {
    // Cleared before resuming, because the task may set its next wait during the call.
    espera_ = Espera{};
    actual_ = {};
    h.resume();
    // The outermost task's failure is the caller's.
    if (tarea_.h_ && tarea_.h_.done() && tarea_.h_.promise().Error) {
        // Copied out first: Destruye ends the promise that holds it.
        const std::exception_ptr error = tarea_.h_.promise().Error;
        tarea_.Destruye();
        std::rethrow_exception(error);
    }
}

void Conductor::Arranca(Tarea<> t) {
    // An order given to the task this one replaces is not this one's.
    ordenDada_ = conOrden_ = false;
    tarea_ = std::move(t);
    if (!tarea_.h_) return;
    tarea_.h_.promise().Raiz = this;
    Sigue(tarea_.h_);
}

void Conductor::Reanuda() {
    if (!actual_ || (EsperaOrden(espera_) && !ordenDada_)) return;
    conOrden_ = std::exchange(ordenDada_, false);
    Sigue(actual_);
}

void Conductor::Interrumpe() {
    if (!actual_ || !TomaOrdenes(espera_)) return;
    orden_ = Orden{};
    ordenDada_ = true;
    Reanuda();
}

// Only stores the order; a second one is refused until Reanuda takes the first.
bool Conductor::Ordena(const Orden& o) {
    if (!actual_ || ordenDada_ || !AdmiteOrden(espera_, o)) return false;
    orden_ = o;
    ordenDada_ = true;
    return true;
}

void Conductor::Abandona() {
    tarea_.Destruye();
    actual_ = {};
    espera_ = Espera{};
    ordenDada_ = false;
}

}  // namespace parchis
