// The history reader on arbitrary bytes: whole records only, in file order,
// at most the newest 32,767, and every record can be shown.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/Historico.h"
#include "files/Windows1252.h"

namespace {

// Aborting turns a broken rule into a crash that the fuzzer reports, and unlike `assert` it still
// works when NDEBUG is defined.
void Exige(bool condicion) {
    if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    using namespace parchis;
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    const auto registros = LeeHistoricoDeTexto(bytes);
    // Integer division drops an incomplete record at the end of the input.
    const size_t enteros = tamano / LongitudRegistroHistorico;
    const size_t esperados = enteros < MaximoRegistrosHistorico ? enteros : MaximoRegistrosHistorico;
    Exige(registros.size() == esperados);
    // Index of the oldest record kept: with 32,770 whole records, 32,767 are expected and the
    // first 3 are skipped.
    const size_t primero = enteros - esperados;
    for (size_t i = 0; i < registros.size(); ++i) {
        Exige(registros[i] == bytes.substr((primero + i) * LongitudRegistroHistorico, LongitudRegistroHistorico));
        const EntradaHistorico e = InterpretaRegistro(registros[i]);
        // Checked before the sizes below, since a character without a byte would be written as a
        // question mark and still be counted.
        Exige(CabeEnWindows1252(e.Fecha) && CabeEnWindows1252(e.Ganador) && CabeEnWindows1252(e.Perdedores));
        Exige(AWindows1252(e.Fecha).size() == 10 && AWindows1252(e.Hora).size() == 5);
        // Three losing names of up to 9 bytes plus 5 bytes of joining text give a limit of 32.
        Exige(AWindows1252(e.Ganador).size() <= 9 && AWindows1252(e.Perdedores).size() <= 3 * 9 + 5);
        Exige(std::isfinite(e.Puntos));
        Exige(!TextoPuntos(e.Puntos, ",").empty());
    }
    return 0;
}
