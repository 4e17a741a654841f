// Writes that never leave half a file: the new contents go to a temporary
// file in the same folder, which is flushed to disk and then renamed over
// the old file, so a crash, a kill or a full disk leaves either the old file
// or the new one.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace parchis {

// A failure injected by tests: the disk is full after `Bytes` bytes, or,
// with `Abandona`, the process dies there (nothing is cleaned up).
struct FalloSimulado {
    size_t Bytes = 0;
    bool Abandona = false;
};

// Why a replacement did not happen: the step that failed, the file it was
// working on and the system's error number, so the player can be told
// what failed and where.
struct FalloEscritura {
    enum class Paso { Crea, Escribe, Vuelca, Cierra, Sustituye };
    Paso Etapa = Paso::Crea;
    std::filesystem::path Fichero;
    int Numero = 0;  // errno
};

// Replaces `destino` with `contenido`. False when it was not replaced; the
// old file is then untouched, no temporary file is left behind, and
// `porque` (when given) says why.
bool ReemplazaFichero(const std::filesystem::path& destino, std::string_view contenido,
                      const FalloSimulado* fallo = nullptr, FalloEscritura* porque = nullptr);

// The failure in words, in Spanish: the step, the file and the reason.
std::string TextoFalloEscritura(const FalloEscritura& fallo);

// Creates `destino` with the contents of `origen` unless `destino` exists
// already; an existing file is never overwritten.
bool CopiaSinSobrescribir(const std::filesystem::path& origen, const std::filesystem::path& destino);

// The temporary file that ReemplazaFichero uses for `destino`.
std::filesystem::path FicheroTemporal(const std::filesystem::path& destino);

}  // namespace parchis
