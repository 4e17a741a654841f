// The time the network's rules are measured with (greeting, silence,
// heartbeats, refusals). Injected, so tests move it by hand instead of
// sleeping.
#pragma once

#include <atomic>
#include <chrono>

namespace parchis::red {

using Instante = std::chrono::steady_clock::time_point;

class Reloj {
public:
    virtual ~Reloj() = default;
    virtual Instante Ahora() const = 0;
};

class RelojSistema final : public Reloj {
public:
    Instante Ahora() const override { return std::chrono::steady_clock::now(); }
};

const Reloj& RelojDelSistema();

// A clock that moves only when told to, from any thread.
class RelojManual final : public Reloj {
public:
    Instante Ahora() const override { return Instante(std::chrono::steady_clock::duration(t_.load())); }
    void Avanza(std::chrono::steady_clock::duration d) { t_ += d.count(); }

private:
    std::atomic<std::chrono::steady_clock::rep> t_{std::chrono::steady_clock::now().time_since_epoch().count()};
};

}  // namespace parchis::red
