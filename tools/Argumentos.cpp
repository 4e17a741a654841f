/*
 * Sorts a subcommand's words once, in the constructor, into flags, options with values and
 * positional arguments; the query methods then only read those three containers. Entero and
 * ListaEnteros fetch their text through Texto and pass each number to LeeEntero, so both apply the
 * same checks. Bad input throws ErrorArgumentos, while an absent numeric option returns the
 * caller's default without a range check.
 */
#include "tools/Argumentos.h"

#include <cerrno>
#include <cstdlib>

namespace parchis::util {

Argumentos::Argumentos(const std::vector<std::string>& args, const std::set<std::string>& conValor,
                       const std::set<std::string>& banderas) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "--" or a single-dash word such as "-5" fails this test and becomes positional.
        if (a.size() > 2 && a.rfind("--", 0) == 0) {
            if (banderas.count(a)) {
                banderas_.insert(a);
            } else if (conValor.count(a)) {
                if (i + 1 >= args.size()) throw ErrorArgumentos("falta el valor de " + a);
                // The next word is taken even if it starts with "--"; a repeated option keeps its
                // last value.
                valores_[a] = args[++i];
            } else {
                throw ErrorArgumentos("opción desconocida: " + a);
            }
        } else {
            posicionales_.push_back(a);
        }
    }
}

bool Argumentos::Tiene(const std::string& opcion) const {
    return banderas_.count(opcion) || valores_.count(opcion);
}

std::optional<std::string> Argumentos::Texto(const std::string& opcion) const {
    auto it = valores_.find(opcion);
    if (it == valores_.end()) return std::nullopt;
    return it->second;
}

long long LeeEntero(const std::string& texto, const std::string& opcion, long long minimo, long long maximo) {
    if (texto.empty()) throw ErrorArgumentos("valor vacío en " + opcion);
    // strtoll signals overflow through errno and does not clear it on success, so an old ERANGE
    // would reject a good number.
    errno = 0;
    char* fin = nullptr;
    const long long v = std::strtoll(texto.c_str(), &fin, 10);
    if (*fin != '\0' || errno == ERANGE) throw ErrorArgumentos("número no válido en " + opcion + ": " + texto);
    if (v < minimo || v > maximo)
        throw ErrorArgumentos(opcion + " fuera de rango (" + std::to_string(minimo) + ".." + std::to_string(maximo) +
                              "): " + texto);
    return v;
}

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
        // For "3,5" the first pass reads "3" and the second finds no comma, where substr stops at
        // the end of the text. "3," leaves an empty last item, which LeeEntero rejects.
        r.push_back(static_cast<int>(LeeEntero(t->substr(inicio, coma - inicio), opcion, minimo, maximo)));
        if (coma == std::string::npos) break;
        inicio = coma + 1;
    }
    if (r.size() != cuantos)
        throw ErrorArgumentos(opcion + " necesita " + std::to_string(cuantos) + " valores separados por comas");
    return r;
}

void Argumentos::MaximoPosicionales(size_t maximo) const {
    if (posicionales_.size() > maximo) throw ErrorArgumentos("argumento inesperado: " + posicionales_[maximo]);
}

}  // namespace parchis::util
