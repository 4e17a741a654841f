// One event of a host's log: a JSON object with one key, on one line.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace parchis::red {

// {"que": cuerpo}, without its line end; bytes that are not UTF-8 are replaced.
inline std::string LineaJson(const char* que, nlohmann::json cuerpo) {
    nlohmann::json j;
    j[que] = std::move(cuerpo);
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace parchis::red
