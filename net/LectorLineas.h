// The framing: bytes in, whole lines out, each at most a fixed size. The
// buffer never holds more than one line's limit, so a peer that sends
// without ever ending a line cannot grow it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace parchis::red {

class LectorLineas {
public:
    explicit LectorLineas(std::size_t maximo) : maximo_(maximo) {}

    // Adds bytes; the lines completed by them (without '\n') are appended
    // to `lineas`. False once a line is over the limit: the stream is then
    // broken and nothing more is read.
    bool Anade(std::string_view bytes, std::vector<std::string>& lineas);

    bool Roto() const { return roto_; }

private:
    std::size_t maximo_;
    std::string pendiente_;
    bool roto_ = false;
};

}  // namespace parchis::red
