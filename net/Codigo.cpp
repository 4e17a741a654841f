/*
 * Draws bytes from the kernel with getrandom and turns them into hexadecimal text or symbols of a
 * fixed alphabet, next to helpers that tidy, display and compare such text. A draw that fails
 * throws, so a generator returns a string of full length or none. Nothing is kept between calls.
 */
#include "net/Codigo.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "net/Protocolo.h"

namespace parchis::red {

namespace {

void Aleatorios(unsigned char* destino, std::size_t n) {
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until the rest is filled.
    while (n > 0) {
        const ssize_t r = getrandom(destino, n, 0);
        if (r < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("getrandom");
        }
        destino += r;
        n -= static_cast<std::size_t>(r);
    }
}

std::string Hexadecimal(std::size_t caracteres) {
    // Rounded up for odd lengths: 5 characters take 3 bytes, which give 6 digits, and the resize
    // drops the last.
    std::vector<unsigned char> b((caracteres + 1) / 2);
    Aleatorios(b.data(), b.size());
    static constexpr char Cifras[] = "0123456789abcdef";
    std::string t;
    for (unsigned char c : b) {
        t += Cifras[c >> 4];
        t += Cifras[c & 15];
    }
    t.resize(caracteres);
    return t;
}

}  // namespace

std::string GeneraCodigo() {
    constexpr std::size_t n = sizeof AlfabetoCodigo - 1;
    // Bytes at or above the largest multiple of n are drawn again.
    constexpr unsigned limite = 256 / n * n;
    std::string codigo;
    while (codigo.size() < LongitudCodigo) {
        // Rejected bytes can leave a batch short, and then another is drawn; spare bytes are
        // discarded.
        unsigned char b[16];
        Aleatorios(b, sizeof b);
        for (unsigned char c : b)
            if (c < limite && codigo.size() < LongitudCodigo) codigo += AlfabetoCodigo[c % n];
    }
    return codigo;
}

std::string GeneraIdPartida() { return Hexadecimal(LongitudIdPartida); }
std::string GeneraTestigo() { return Hexadecimal(LongitudTestigo); }

std::string NormalizaCodigo(std::string_view escrito) {
    std::string t;
    for (char c : escrito) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        t += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return t;
}

std::string CodigoParaMostrar(std::string_view codigo) {
    std::string t(codigo);
    if (t.size() == LongitudCodigo) t.insert(LongitudCodigo / 2, 1, '-');
    return t;
}

bool SecretosIguales(std::string_view a, std::string_view b) {
    // Only the lengths, which are public, end it early.
    if (a.size() != b.size()) return false;
    // A differing bit, once set, stays set; volatile keeps the compiler from ending the loop
    // early.
    volatile unsigned char diferencia = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diferencia = static_cast<unsigned char>(diferencia | (static_cast<unsigned char>(a[i]) ^
                                                              static_cast<unsigned char>(b[i])));
    return diferencia == 0;
}

}  // namespace parchis::red
