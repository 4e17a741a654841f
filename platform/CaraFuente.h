// The faces behind `Fuente`: fontconfig's lookup, one FreeType face per
// pixel size and its rendered glyphs, cached for the whole process. Used by
// the text code of this folder only.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace parchis {

struct Glifo {
    int Izquierda = 0, Arriba = 0, Ancho = 0, Alto = 0, Avance = 0;  // pixels; Arriba above the baseline
    std::vector<std::uint8_t> Cobertura;                                 // Ancho x Alto, 0..255
};

struct LocalizadaFuente {
    std::string Archivo, Familia;
    int Indice = 0;
};

// One lock for FreeType, fontconfig and every cache: glyphs are rendered
// once, so contention only costs on first use.
std::mutex& CerrojoFuentes();

class CaraFuente {
public:
    CaraFuente(const LocalizadaFuente& l, int pixeles);
    ~CaraFuente();
    CaraFuente(const CaraFuente&) = delete;
    CaraFuente& operator=(const CaraFuente&) = delete;

    // Under CerrojoFuentes(). The reference stays valid: the map never erases.
    const Glifo& Glifo_(char32_t c);

    const std::string& Familia() const { return familia_; }
    const std::string& Archivo() const { return archivo_; }
    int Ascendente() const { return ascendente_; }
    int AltoLinea() const { return altoLinea_; }
    int Pixeles() const { return pixeles_; }

private:
    FT_FaceRec_* cara_ = nullptr;
    std::string familia_, archivo_;
    int pixeles_;
    int ascendente_ = 0, altoLinea_ = 0;
    std::unordered_map<char32_t, Glifo> glifos_;
};

// The face for a family as the program names it ("Arial"), at a pixel size;
// throws ErrorFuente when fontconfig has no such face.
std::shared_ptr<CaraFuente> BuscaCara(std::string_view familia, int pixeles, bool negrita, bool cursiva);

}  // namespace parchis
