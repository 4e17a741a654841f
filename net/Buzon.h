// What the network thread hands to the program's one loop: complete,
// checked events in a thread-safe queue. Putting the first event into an
// empty queue calls the wake-up given at construction (on the network
// thread): for the program's window, the screen's Despierta, which wakes
// its wait for SDL events; a headless loop can block in Espera instead. The
// loop then takes everything at once. Nothing here calls into the game.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace parchis::red {

template <class Evento>
class Buzon {
public:
    explicit Buzon(std::function<void()> despierta = {}) : despierta_(std::move(despierta)) {}

    void Pon(Evento e) {
        bool estabaVacio;
        {
            std::lock_guard<std::mutex> l(m_);
            estabaVacio = cola_.empty();
            cola_.push_back(std::move(e));
        }
        if (estabaVacio && despierta_) despierta_();
        cv_.notify_all();
    }

    // Everything waiting, oldest first; never blocks.
    std::vector<Evento> Toma() {
        std::lock_guard<std::mutex> l(m_);
        return std::exchange(cola_, {});
    }

    std::size_t Tamano() {
        std::lock_guard<std::mutex> l(m_);
        return cola_.size();
    }

    // For a loop with nothing else to wait on: blocks until there is an
    // event or the time is up. True when there is one.
    template <class Rep, class Per>
    bool Espera(std::chrono::duration<Rep, Per> hasta) {
        std::unique_lock<std::mutex> l(m_);
        return cv_.wait_for(l, hasta, [&] { return !cola_.empty(); });
    }

private:
    std::function<void()> despierta_;
    std::mutex m_;
    std::condition_variable cv_;
    std::vector<Evento> cola_;
};

}  // namespace parchis::red
