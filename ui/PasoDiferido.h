// One timed step of a window: an action due at an instant, run from the
// window's Tic when it comes, or at once when the window must go on before
// (a new press, its closing), so that steps never overlap or get lost.
#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "resources/Duraciones.h"

namespace parchis {

class PasoDiferido {
public:
    // A step already pending is completed first.
    void Programa(Instante cuando, std::function<void()> accion) {
        Completa();
        cuando_ = cuando;
        accion_ = std::move(accion);
    }
    bool Pendiente() const { return static_cast<bool>(accion_); }
    // Runs the step when it is due; its instant while it is not.
    std::optional<Instante> Tic(Instante ahora) {
        if (!accion_) return std::nullopt;
        if (ahora < cuando_) return cuando_;
        Completa();
        return std::nullopt;
    }
    void Completa() {
        if (!accion_) return;
        std::function<void()> a = std::exchange(accion_, nullptr);
        a();
    }

private:
    Instante cuando_{};
    std::function<void()> accion_;
};

}  // namespace parchis
