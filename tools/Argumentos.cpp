/*
 * The constructor does all the parsing: it builds an option table and an argv for getopt_long,
 * then sorts what comes back into positional arguments, option values and flags. The query methods
 * read those three members later and change nothing. Numbers stay as text until asked for, so a
 * malformed or out-of-range one is reported by Entero or ListaEnteros, both through LeeEntero, and
 * not by the constructor.
 */
#include "tools/Argumentos.h"

#include <getopt.h>

#include <cerrno>
#include <cstdlib>

namespace parchis::util {

namespace {

// getopt_long's value for the i-th long option: above every character, so
// that a short option is never taken for one of them.
constexpr int PrimerValor = 0x100;

std::string SinValor(const std::string& argumento) { return argumento.substr(0, argumento.find('=')); }

}  // namespace

std::string Visible(const std::string& argumento) {
    std::string r;
    // The cast keeps bytes from 0x80 up, such as those of UTF-8 accents, from counting as negative
    // and turning into "?" where char is signed.
    for (char c : argumento) r += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return r;
}

Argumentos::Argumentos(const std::vector<std::string>& args, const std::set<std::string>& conValor,
                       const std::set<std::string>& banderas) {
    std::vector<std::string> nombres;
    std::vector<bool> llevaValor;
    for (const std::string& o : conValor) nombres.push_back(o), llevaValor.push_back(true);
    for (const std::string& o : banderas) nombres.push_back(o), llevaValor.push_back(false);
    nombres.push_back("--help"), llevaValor.push_back(false);

    std::vector<option> largas;
    // The table points into the strings of nombres, two characters on to skip the "--", so nombres
    // must not change from here on. Each option's value is 0x100 plus its index: the third name
    // comes back as 0x102.
    for (size_t i = 0; i < nombres.size(); ++i)
        largas.push_back({nombres[i].c_str() + 2, llevaValor[i] ? required_argument : no_argument, nullptr,
                          PrimerValor + static_cast<int>(i)});
    largas.push_back({nullptr, 0, nullptr, 0});

    // getopt_long wants argv as the C library gives it.
    std::vector<std::string> copia{"parchis-util"};
    copia.insert(copia.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv, and later optarg, point into copia, which must stay unchanged until parsing ends.
    for (std::string& a : copia) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(copia.size());

    // "-": positional arguments come in place, wherever they stand and
    // whatever POSIXLY_CORRECT says; ":": a missing value is told apart.
    // The messages are ours, in Spanish, one line each.
    opterr = 0;
    // Zero, not 1, makes glibc start its scan afresh, so a second object in the same process does
    // not inherit the state of the first.
    optind = 0;
    for (;;) {
        const int c = getopt_long(argc, argv.data(), "-:", largas.data(), nullptr);
        if (c == -1) break;
        // The argument getopt_long stopped at.
        const std::string visto = Visible(SinValor(argv[optind - 1] ? argv[optind - 1] : ""));
        if (c == 1) {
            posicionales_.push_back(optarg);
        } else if (c == ':') {
            throw ErrorArgumentos("falta el valor de " + visto);
        } else if (c == '?') {
            // For a flag given a value, as in "--help=x", optopt holds its table value, which
            // leads back to the name; an unknown short option leaves its character there, an
            // unknown or ambiguous long one 0.
            if (optopt >= PrimerValor) throw ErrorArgumentos(nombres[optopt - PrimerValor] + " no lleva valor");
            if (optopt != 0) throw ErrorArgumentos("opción desconocida: -" + Visible(std::string(1, char(optopt))));
            // A prefix of several options is refused as unknown; say which.
            std::string posibles;
            // With elige's options, "--jugad" collects "--jugada-extra, --jugador"; the comma is
            // the sign of two or more matches.
            for (const std::string& n : nombres)
                if (visto.size() > 2 && n.rfind(visto, 0) == 0) posibles += (posibles.empty() ? "" : ", ") + n;
            if (posibles.find(',') != std::string::npos)
                throw ErrorArgumentos("opción ambigua: " + visto + " (puede ser " + posibles + ")");
            throw ErrorArgumentos("opción desconocida: " + visto);
        } else {
            // The full name is the key even when a unique prefix was typed: "--dad 3" is kept
            // under "--dado". A repeated option overwrites the earlier value.
            const std::string& nombre = nombres[c - PrimerValor];
            if (nombre == "--help") throw PideAyuda{};
            if (llevaValor[c - PrimerValor])
                valores_[nombre] = optarg;
            else
                banderas_.insert(nombre);
        }
    }
    // What follows "--".
    for (int i = optind; i < argc; ++i) posicionales_.push_back(argv[i]);
}

bool Argumentos::Tiene(const std::string& opcion) const {
    return banderas_.count(opcion) || valores_.count(opcion);
}

// An option given as "--name=" yields an empty string, not nullopt.
std::optional<std::string> Argumentos::Texto(const std::string& opcion) const {
    auto it = valores_.find(opcion);
    if (it == valores_.end()) return std::nullopt;
    return it->second;
}

long long LeeEntero(const std::string& texto, const std::string& opcion, long long minimo, long long maximo) {
    // strtoll would turn an empty text into 0 with fin on the terminator, which the test below
    // accepts.
    if (texto.empty()) throw ErrorArgumentos("valor vacío en " + opcion);
    // strtoll sets errno on overflow but does not clear it on success.
    errno = 0;
    char* fin = nullptr;
    const long long v = std::strtoll(texto.c_str(), &fin, 10);
    if (*fin != '\0' || errno == ERANGE)
        throw ErrorArgumentos("número no válido en " + opcion + ": " + Visible(texto));
    if (v < minimo || v > maximo)
        throw ErrorArgumentos(opcion + " fuera de rango (" + std::to_string(minimo) + ".." + std::to_string(maximo) +
                              "): " + Visible(texto));
    return v;
}

// defecto is returned without a range check.
long long Argumentos::Entero(const std::string& opcion, long long minimo, long long maximo, long long defecto) const {
    auto t = Texto(opcion);
    if (!t) return defecto;
    return LeeEntero(*t, opcion, minimo, maximo);
}

std::vector<int> Argumentos::ListaEnteros(const std::string& opcion, size_t cuantos, int minimo, int maximo,
                                          const std::vector<int>& defecto) const {
    auto t = Texto(opcion);
    if (!t) return defecto;
    std::vector<int> r;
    size_t inicio = 0;
    while (true) {
        const size_t coma = t->find(',', inicio);
        // For "2,5" the first pass reads "2" and moves inicio to 2; the second finds no comma, and
        // the huge length makes substr run to the end, giving "5". An empty item, as in "2,", is
        // refused by LeeEntero.
        r.push_back(static_cast<int>(LeeEntero(t->substr(inicio, coma - inicio), opcion, minimo, maximo)));
        if (coma == std::string::npos) break;
        inicio = coma + 1;
    }
    if (r.size() != cuantos)
        throw ErrorArgumentos(opcion + " necesita " + std::to_string(cuantos) + " valores separados por comas");
    return r;
}

void Argumentos::MaximoPosicionales(size_t maximo) const {
    if (posicionales_.size() > maximo)
        throw ErrorArgumentos("argumento inesperado: " + Visible(posicionales_[maximo]));
}

}  // namespace parchis::util
