// The pixel store of a Superficie: one block from calloc. A large block
// comes as untouched zero pages, so a black surface (a full-screen window
// not drawn yet) costs no time and no memory until it is drawn on; copies
// are one memcpy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace parchis {

class BloquePixeles {
public:
    BloquePixeles() = default;
    // n pixels, all 0.
    explicit BloquePixeles(std::size_t n) : n_(n), datos_(Reserva(n)) {}
    BloquePixeles(const BloquePixeles& otra) : BloquePixeles(otra.n_) { Copia(otra); }
    BloquePixeles(BloquePixeles&& otra) noexcept : n_(std::exchange(otra.n_, 0)), datos_(std::move(otra.datos_)) {}
    BloquePixeles& operator=(const BloquePixeles& otra) {
        if (this == &otra) return *this;
        if (n_ != otra.n_) *this = BloquePixeles(otra.n_);
        Copia(otra);
        return *this;
    }
    BloquePixeles& operator=(BloquePixeles&& otra) noexcept {
        n_ = std::exchange(otra.n_, 0);
        datos_ = std::move(otra.datos_);
        return *this;
    }

    std::uint32_t* data() { return datos_.get(); }
    const std::uint32_t* data() const { return datos_.get(); }
    std::size_t size() const { return n_; }
    std::uint32_t* begin() { return data(); }
    std::uint32_t* end() { return data() + n_; }
    const std::uint32_t* begin() const { return data(); }
    const std::uint32_t* end() const { return data() + n_; }
    std::uint32_t& operator[](std::size_t i) { return datos_[i]; }
    std::uint32_t operator[](std::size_t i) const { return datos_[i]; }

    bool operator==(const BloquePixeles& otra) const {
        return n_ == otra.n_ && (n_ == 0 || std::memcmp(data(), otra.data(), n_ * sizeof(std::uint32_t)) == 0);
    }

private:
    struct Libera {
        void operator()(std::uint32_t* p) const { std::free(p); }
    };
    static std::uint32_t* Reserva(std::size_t n) {
        if (n == 0) return nullptr;
        if (void* p = std::calloc(n, sizeof(std::uint32_t))) return static_cast<std::uint32_t*>(p);
        throw std::bad_alloc();
    }
    void Copia(const BloquePixeles& otra) {
        if (n_ > 0) std::memcpy(data(), otra.data(), n_ * sizeof(std::uint32_t));
    }

    std::size_t n_ = 0;
    std::unique_ptr<std::uint32_t[], Libera> datos_;
};

}  // namespace parchis
