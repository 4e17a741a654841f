// Made by `parchis-util aprende --partidas 40000 --semilla 1 --salida core/PesosValor.h`;
// the test pesos_valor_reproducibles makes it again and compares. Do not edit.
#pragma once

#include "core/ValorPosicion.h"

namespace parchis {

inline constexpr PesosValorPosicion PesosValor{
    -0.347791803,  // en espera
    0.310453858,  // en meta
    -0.207869649,  // tramo 1
    -0.137043569,  // tramo 2
    -0.0196981917,  // tramo 3
    0.12578857,  // tramo 4
    0.276160785,  // pasillo
    -2.91687278,  // falta
    0.476960632,  // falta al cuadrado
    -0.0652182124,  // amenazadas
    0.0778105301,  // avance amenazado
    0.00845628124,  // ataques
    -0.0655315988,  // barreras
    0.0641212822,  // seguras
    -0.0294666159,  // orden 1
    -0.0635964346,  // orden 2
    -0.099923385,  // orden 3
    1.17074455,  // fuerte
    0.493659436,  // corredor
};

}  // namespace parchis
