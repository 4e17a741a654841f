// PNG files of a Superficie (libpng), for the tools and the tests. A surface
// with `Transparente` pixels is written as RGBA, any other as RGB; reading
// turns alpha below 128 into `Transparente` and drops the rest of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "platform/Superficie.h"

namespace parchis {

struct ErrorPng : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::uint8_t> CodificaPng(const Superficie& superficie);
Superficie DecodificaPng(const std::vector<std::uint8_t>& datos);

// Both throw ErrorPng with the file's name on any failure.
void EscribePng(const Superficie& superficie, const std::filesystem::path& archivo);
Superficie LeePng(const std::filesystem::path& archivo);

}  // namespace parchis
