// The help opener: finds the help file VELDO32.HTML and shows it in the
// user's browser through xdg-open, at a topic's anchor or at its contents.
// The viewer is started without a shell and never waited for.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace parchis {

inline constexpr const char* FicheroAyuda = "VELDO32.HTML";
inline constexpr const char* VisorAyuda = "xdg-open";

enum class ResultadoAyuda {
    Abierta,     // the viewer was started
    SinFichero,  // no help file in any of the folders
    SinVisor,    // no xdg-open on PATH, or it could not be started
};

// The folders the help is looked for in, in this order: the program's own
// folder (a build tree, or an unpacked copy), the data folder of an
// installation next to it (games/../share/parchis), and the data folder this
// build installs to.
std::vector<std::filesystem::path> CarpetasAyuda(const std::filesystem::path& programa);

// The help file in the first folder that holds it as a regular file.
std::optional<std::filesystem::path> BuscaAyuda(std::span<const std::filesystem::path> carpetas);
// The page in language `idioma` ("en": VELDO32.en.HTML) in the first folder
// that holds one; the Spanish page for "es" and for a language without one.
std::optional<std::filesystem::path> BuscaAyuda(std::span<const std::filesystem::path> carpetas,
                                                const std::string& idioma);

// "file://" + the absolute path, percent-encoded, + "#tema" when tema > 0
// (0 is the contents).
std::string DireccionAyuda(const std::filesystem::path& fichero, int tema);

// Starts xdg-open with the file's address as its only argument. Returns
// once the viewer has been started; a thread of its own collects it when
// it ends, so no zombie is left and nobody else's children are touched.
ResultadoAyuda AbreFicheroAyuda(const std::filesystem::path& fichero, int tema);

// Both together, for the program: the help beside `programa` or installed.
ResultadoAyuda AbreAyuda(const std::filesystem::path& programa, int tema);

// What the program tells the user when the help cannot be shown: the
// title, the text and its number of lines for the message dialog.
struct AvisoAyuda {
    std::string Titulo;
    std::string Texto;
    int Lineas = 1;
};
std::optional<AvisoAyuda> AvisoDe(ResultadoAyuda resultado);

}  // namespace parchis
