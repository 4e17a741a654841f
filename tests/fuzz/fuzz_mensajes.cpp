// The network's decoder on arbitrary bytes, through the framing as a
// connection reads them: the first byte says which end sent them. Every
// message that comes out is within its ranges, and encodes to a line that
// decodes to the same message.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "net/Codec.h"
#include "net/LectorLineas.h"

namespace {

// Splits the input into lines, decodes each one and aborts at the first broken rule, which the
// fuzzer reports as a crash. A line that is refused with a reason is a normal result. Nothing is
// kept between runs, so a failing input reproduces alone.
void Exige(bool condicion) {
    if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    using namespace parchis::red;
    if (tamano == 0) return 0;
    // Only the lowest bit counts: 0x31 picks the host, 0x30 the guest. The choice sets the line
    // limit and which messages are legal.
    const Origen de = (datos[0] & 1) ? Origen::Anfitrion : Origen::Invitado;
    const std::string_view bytes(reinterpret_cast<const char*>(datos + 1), tamano - 1);
    LectorLineas lector(MaximoLinea(de));
    std::vector<std::string> lineas;
    lector.Anade(bytes, lineas);
    for (const std::string& l : lineas) {
        Exige(l.size() <= MaximoLinea(de));
        const Lectura r = Decodifica(l, de);
        // Exactly one of message and failure reason must be present.
        Exige(r.M.has_value() == (r.Fallo == FalloLectura::Ninguno));
        if (!r.M) continue;
        Exige(de == Origen::Invitado ? LoEnviaInvitado(*r.M) : LoEnviaAnfitrion(*r.M));
        if (const auto* s = std::get_if<Saludo>(&*r.M)) Exige(CodigoBienFormado(s->Codigo) && NombreValido(s->Nombre));
        if (const auto* o = std::get_if<OrdenRemota>(&*r.M))
            Exige(o->Jugador >= 0 && o->Jugador <= 4 && o->Ficha >= 0 && o->Ficha <= 4 && o->NumJugada >= 1 &&
                  o->NumJugada <= parchis::LimiteNumJugada);
        // The on flag must agree with a nonzero recorder number, so off with 12 aborts. Only the
        // two automatic buttons may come unpressed.
        if (const auto* g = std::get_if<CambioGrabadora>(&*r.M))
            Exige(g->NumJugada >= 1 && g->Encendida == (g->NumJugadaGrabadora != 0) &&
                  (g->Pulsado || g->Boton == parchis::BotonGrabadora::RetrocesoAutomatico ||
                   g->Boton == parchis::BotonGrabadora::AvanceAutomatico));
        if (const auto* j = std::get_if<JugadaHecha>(&*r.M)) Exige(RegistroBienFormado(j->Registro));
        if (const auto* p = std::get_if<PartidaEntera>(&*r.M)) Exige(ConfiguracionBienFormada(p->Configuracion));
        if (const auto* t = std::get_if<Tirada>(&*r.M)) Exige(CarasBienFormadas(t->Dado, t->Caras));
        const std::string otra = Codifica(*r.M);
        // Checked before the newline is cut off below, where an empty string would make size() - 1
        // wrap around.
        Exige(!otra.empty() && otra.back() == '\n');
        const Lectura de_nuevo = Decodifica(std::string_view(otra).substr(0, otra.size() - 1), de);
        // Compares messages, not text, so the incoming line may be spelled differently from what
        // Codifica writes.
        Exige(de_nuevo.M && *de_nuevo.M == *r.M);
    }
    return 0;
}
