// The share of wins with its 95 % Wilson score interval, for the tools
// that measure strength.
#pragma once

#include <algorithm>
#include <cmath>

namespace parchis::util {

inline void Intervalo(long long victorias, long long n, double& desde, double& hasta) {
    const double z = 1.959963984540054, p = double(victorias) / n, z2n = z * z / n;
    const double centro = (p + z2n / 2) / (1 + z2n);
    const double margen = z * std::sqrt(p * (1 - p) / n + z2n / (4 * n)) / (1 + z2n);
    desde = std::max(0.0, centro - margen);
    hasta = std::min(1.0, centro + margen);
}

}  // namespace parchis::util
