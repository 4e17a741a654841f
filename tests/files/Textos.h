// Settings-file texts for the tests: the default file and line surgery.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace parchis::prueba {

// Adds 300 two-character entries, which gives the 600 characters that fill the quoted board line.
inline std::string TableroVacio() {
    std::string t;
    for (int i = 0; i < 300; ++i) t += " 0";
    return t;
}

inline std::string FicheroPorDefecto() {
    return "0,0,0,0,0,0,\"Amarillo\",50,1,1\r\n"
           "0,0,0,0,0,0,\"Azul\",50,1,1\r\n"
           "0,0,0,0,0,0,\"Rojo\",50,1,1\r\n"
           "0,0,0,0,0,0,\"Verde\",50,1,1\r\n"
           "\"" + TableroVacio() + "\"\r\n"
           "0,0,0,#TRUE#,0,1,1,2,1,1,2,1,1,1,50\r\n";
}

inline std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> r;
    size_t i = 0;
    while (i < texto.size()) {
        size_t f = texto.find("\r\n", i);
        // A last piece without CR LF still counts as a line; setting `i` past the end then stops
        // the loop.
        if (f == std::string::npos) f = texto.size();
        r.push_back(texto.substr(i, f - i));
        i = f + 2;
    }
    return r;
}

inline std::string Une(const std::vector<std::string>& lineas) {
    std::string r;
    for (const auto& l : lineas) r += l + "\r\n";
    return r;
}

// The text with line `n` (from 1) replaced.
inline std::string ConLinea(const std::string& texto, size_t n, const std::string& linea) {
    auto l = Lineas(texto);
    // `at` throws when `n` is past the last line, and also for 0, because `n - 1` wraps to a huge
    // index.
    l.at(n - 1) = linea;
    return Une(l);
}

}  // namespace parchis::prueba
