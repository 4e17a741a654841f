#include "app/SegundoArranque.h"

#include <cstdio>

#include "core/Traduccion.h"
#include "files/Buzon.h"

namespace parchis {

int LlamaAlPrimero(const std::filesystem::path& carpeta) {
    if (!LlamaLocal(BuzonesCarpeta(carpeta), PeticionAlFrente, RespuestaAlFrente, EsperaAlFrente))
        std::fputs(Traduce("parchis: Parchís ya está en marcha en esta carpeta de trabajo; vuelva a esa ventana.\n"), stderr);
    return 0;
}

AtiendeSegundos::AtiendeSegundos(const std::filesystem::path& carpeta, PantallaSdl& pantalla) : pantalla_(pantalla) {
    // The listener's thread only wakes the loop; the window is raised and
    // the caller answered on the loop's own thread, so a hung loop leaves
    // the caller unanswered, as it should.
    escucha_ = std::make_unique<EscuchaLocal>(BuzonParaEscuchar(carpeta), PeticionAlFrente, RespuestaAlFrente,
                                              [&pantalla] { pantalla.Despierta(); });
    pantalla_.AlDespertar = [this] { escucha_->Atiende([this] { pantalla_.AlFrente(); }); };
}

AtiendeSegundos::~AtiendeSegundos() {
    pantalla_.AlDespertar = nullptr;
    escucha_.reset();
}

}  // namespace parchis
