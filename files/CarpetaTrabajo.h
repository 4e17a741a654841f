// The working folder that holds the settings file and the history file:
// the program's own folder when it can be written, else the sub-folder
// veldo/ of the user's data folder, filled once from the program's folder.
#pragma once

#include <filesystem>

namespace parchis {

inline constexpr const char* FicheroSonda = "CSCD.WRK";
inline constexpr const char* FicheroConfiguracion = "VELDO32.INI";
inline constexpr const char* FicheroHistorico = "VELDO32.HIS";
inline constexpr const char* SubcarpetaTrabajo = "veldo/";

// The program's own folder: that of the running executable.
std::filesystem::path CarpetaPrograma();

// The user's data folder ($XDG_DATA_HOME, or ~/.local/share when it is unset
// or not absolute), always ending in exactly the one "/" it adds when missing.
std::filesystem::path CarpetaWindows();
// The same from given values (null when unset), for tests.
std::filesystem::path CarpetaWindows(const char* xdgDataHome, const char* home);

// Whether the program at `programa` runs from an installed layout: its
// folder is <prefix>/games or <prefix>/bin and <prefix>/share/parchis holds
// the help. Such a program never writes under its prefix, whoever runs it.
bool EsInstalacion(const std::filesystem::path& programa);

struct EleccionCarpeta {
    // Where VELDO32.INI and VELDO32.HIS are read, and written when Escribible.
    std::filesystem::path Carpeta;
    // False when neither the program folder nor the data folder can be
    // written: the files are then read from the program folder (or from a
    // copy already in the data folder) and nothing is kept.
    bool Escribible = true;
    // The data folder's working folder, tried when the program folder was
    // not to be used.
    std::filesystem::path Datos;
};

// Chooses the working folder. An installed program always uses the data
// folder. Otherwise the program folder is probed with CSCD.WRK; when it
// cannot be written the data folder's veldo/ is created and filled once,
// as PreparaCarpetaTrabajo does, and probed in turn.
EleccionCarpeta EligeCarpetaTrabajo(const std::filesystem::path& programa, const std::filesystem::path& windows);
EleccionCarpeta EligeCarpetaTrabajo(const std::filesystem::path& programa);

// Chooses the working folder and returns it; never fails and never reports.
// Probes `programa` by creating and deleting CSCD.WRK; when that fails the
// folder is `windows` + "veldo/", created with the parents it lacks (each
// one 0700; folders already there are left as they are), and VELDO32.INI
// and VELDO32.HIS are copied into it from `programa` when it holds no
// VELDO32.INI yet. Existing copies are never overwritten.
std::filesystem::path PreparaCarpetaTrabajo(const std::filesystem::path& programa,
                                            const std::filesystem::path& windows);
std::filesystem::path PreparaCarpetaTrabajo(const std::filesystem::path& programa);

}  // namespace parchis
