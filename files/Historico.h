// The history file VELDO32.HIS: one fixed 53-character record per finished
// game, appended at the end of the file, in Windows-1252.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace parchis {

constexpr size_t LongitudRegistroHistorico = 53;
// The history window indexes records with 16-bit numbers.
constexpr size_t MaximoRegistrosHistorico = 32767;

struct FechaHora {
    int Anio = 2000, Mes = 1, Dia = 1, Hora = 0, Minuto = 0;  // 24-hour clock
};
FechaHora AhoraLocal();

// The 53 bytes of a record: date, time, the winner and up to three losers
// padded (or cut) to 9 characters, the points 0..999 as three digits, CR LF.
std::string RegistroHistorico(const FechaHora& cuando, const std::string& ganador,
                              const std::vector<std::string>& perdedores, int puntos);

// Appends one record. A failed write leaves the file as it was; a trailing
// fragment left by an earlier fault is dropped first, so that the record
// starts on a record boundary. False when nothing was appended.
bool GrabaHistorico(const std::filesystem::path& fichero, const FechaHora& cuando, const std::string& ganador,
                    const std::vector<std::string>& perdedores, int puntos);
// With the date and time of now.
bool GrabaHistorico(const std::filesystem::path& fichero, const std::string& ganador,
                    const std::vector<std::string>& perdedores, int puntos);

// The records in file order (oldest first), as 53-byte strings. A missing or
// unreadable file gives none, a trailing fragment is ignored, and of a
// longer file only the newest 32,767 are kept.
std::vector<std::string> LeeHistorico(const std::filesystem::path& fichero);
std::vector<std::string> LeeHistoricoDeTexto(std::string_view bytes);

// One record as the history window shows it, in UTF-8.
struct EntradaHistorico {
    std::string Fecha;       // dd-mm-aaaa
    std::string FechaIso;    // aaaa-mm-dd
    std::string Hora;        // hh:mm
    std::string Ganador;
    std::string Perdedores;  // "A, B y C"
    double Puntos = 0;       // the stored hundredths divided by 100
};
EntradaHistorico InterpretaRegistro(std::string_view registro);

// The points with two decimals and the given decimal separator ("0.00").
std::string TextoPuntos(double puntos, const std::string& separador);
// The decimal separator of the C library's current numeric locale.
std::string SeparadorDecimal();

}  // namespace parchis
