/*
 * Cuts a byte stream into lines, keeping an unfinished tail for the next call.
 */
#include "net/LectorLineas.h"

namespace parchis::red {

bool LectorLineas::Anade(std::string_view bytes, std::vector<std::string>& lineas) {
    while (!roto_ && !bytes.empty()) {
        const std::size_t fin = bytes.find('\n');
        const std::string_view trozo = bytes.substr(0, fin);
        // With a limit of 1024 and 1000 bytes pending, 24 more fit and 25 break the stream; lines
        // already completed stay in `lineas`.
        if (pendiente_.size() + trozo.size() > maximo_) {
            roto_ = true;
            pendiente_.clear();
            pendiente_.shrink_to_fit();
            break;
        }
        pendiente_ += trozo;
        if (fin == std::string_view::npos) break;
        lineas.push_back(std::move(pendiente_));
        pendiente_.clear();
        bytes.remove_prefix(fin + 1);
    }
    return !roto_;
}

}  // namespace parchis::red
