// Command-line parsing shared by the subcommands, on glibc's getopt_long:
// positional arguments and long options, each option's value given as
// "--name value" or "--name=value"; every bad input reported as
// ErrorArgumentos, and --help as PideAyuda.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/Subcomandos.h"

namespace parchis::util {

class Argumentos {
public:
    // `conValor` are the options that take a value, `banderas` those that
    // do not, each with its leading "--". Every subcommand also takes
    // --help, which throws PideAyuda as soon as it is met.
    Argumentos(const std::vector<std::string>& args, const std::set<std::string>& conValor,
               const std::set<std::string>& banderas = {});

    const std::vector<std::string>& Posicionales() const { return posicionales_; }
    bool Tiene(const std::string& opcion) const;
    std::optional<std::string> Texto(const std::string& opcion) const;
    // A whole number in [minimo, maximo]; `defecto` when the option is absent.
    long long Entero(const std::string& opcion, long long minimo, long long maximo, long long defecto) const;
    // A comma-separated list of exactly `cuantos` whole numbers in [minimo, maximo].
    std::vector<int> ListaEnteros(const std::string& opcion, size_t cuantos, int minimo, int maximo,
                                  const std::vector<int>& defecto) const;
    // At most `maximo` positional arguments.
    void MaximoPosicionales(size_t maximo) const;

private:
    std::vector<std::string> posicionales_;
    std::map<std::string, std::string> valores_;
    std::set<std::string> banderas_;
};

long long LeeEntero(const std::string& texto, const std::string& opcion, long long minimo, long long maximo);

// An argument as it may be quoted on one line of stderr: control
// characters become "?".
std::string Visible(const std::string& argumento);

}  // namespace parchis::util
