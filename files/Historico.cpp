/*
 * Appends finished games to a file of fixed-length records and reads them back for display.
 * Writing formats a record, drops any partial record at the end of the file and adds the new one
 * on a record boundary, undoing the addition if it fails. Reading, from a file or from bytes in
 * memory, passes whole records through a bounded collection that keeps the newest. A record stays
 * raw Windows-1252 bytes until it is interpreted by column positions, so writer and interpreter
 * must agree on the same layout.
 */
#include "files/Historico.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Traduccion.h"
#include "files/Campos.h"
#include "files/Windows1252.h"

namespace parchis {

namespace fs = std::filesystem;

namespace {

constexpr size_t AnchoNombre = 9;

// Converts before cutting, so that the width counts one byte per character and the cut cannot
// split a UTF-8 sequence. "Ana" becomes "Ana" and six spaces.
std::string NombreCampo(const std::string& nombre) {
    std::string b = AWindows1252(nombre);
    if (b.size() > AnchoNombre) b.resize(AnchoNombre);
    b.resize(AnchoNombre, ' ');
    return b;
}

// Undoes the padding of NombreCampo. The result is a view into the caller's bytes and must not
// outlive them.
std::string_view Recorta(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// substr() throws when the start lies beyond the end, so a record that is too short gives empty
// fields instead.
std::string_view Trozo(std::string_view s, size_t desde, size_t ancho) {
    return desde < s.size() ? s.substr(desde, ancho) : std::string_view{};
}

// Keeps the newest records while they are read one by one.
class Coleccion {
public:
    void Anade(std::string r) {
        if (registros_.size() == MaximoRegistrosHistorico) registros_.pop_front();
        registros_.push_back(std::move(r));
    }
    // Moves the strings out, so the collection is spent afterwards and this is called once, at the
    // end.
    std::vector<std::string> Lista() { return {std::make_move_iterator(registros_.begin()), std::make_move_iterator(registros_.end())}; }

private:
    std::deque<std::string> registros_;
};

bool EscribeTodo(int fd, std::string_view d) {
    size_t hecho = 0;
    while (hecho < d.size()) {
        const ssize_t n = ::write(fd, d.data() + hecho, d.size() - hecho);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        hecho += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

FechaHora AhoraLocal() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // tm_year counts from 1900 and tm_mon from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

// Columns: 12 of date and time, 9 for the winner, 3 times 9 for the losers, 3 of points and 2 of
// line end, 53 in all. InterpretaRegistro reads by these same positions.
std::string RegistroHistorico(const FechaHora& c, const std::string& ganador, const std::vector<std::string>& perdedores,
                              int puntos) {
    char fecha[32];
    std::snprintf(fecha, sizeof fecha, "%04d%02d%02d%02d%02d", c.Anio % 10000, c.Mes % 100, c.Dia % 100, c.Hora % 100,
                  c.Minuto % 100);
    // The remainders above limit the digits, but a negative value could still widen a field, as
    // -15 takes three characters; the cut keeps the date at 12.
    std::string r = std::string(fecha).substr(0, 12);
    r += NombreCampo(ganador);
    // Missing losers are written as nine spaces, so the points stay in their column.
    for (size_t i = 0; i < 3; ++i) r += NombreCampo(i < perdedores.size() ? perdedores[i] : "");
    char p[8];
    std::snprintf(p, sizeof p, "%03d", puntos < 0 ? 0 : puntos > 999 ? 999 : puntos);
    r += p;
    r += "\r\n";
    return r;
}

bool GrabaHistorico(const fs::path& fichero, const FechaHora& cuando, const std::string& ganador,
                    const std::vector<std::string>& perdedores, int puntos) {
    const std::string registro = RegistroHistorico(cuando, ganador, perdedores, puntos);
    const int fd = ::open(fichero.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool bien = false;
    struct stat st {};
    // Only a regular file has a size from which the record boundary can be worked out and to which
    // it can be cut back.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // With 130 bytes there are two whole records and 24 bytes left over, so the new record
        // starts at 106.
        const off_t enteros = st.st_size - st.st_size % static_cast<off_t>(LongitudRegistroHistorico);
        if (enteros == st.st_size || ::ftruncate(fd, enteros) == 0) {
            // The file is not opened in append mode, so the position must be set explicitly.
            // Success needs the flush as well as the write.
            bien = ::lseek(fd, enteros, SEEK_SET) == enteros && EscribeTodo(fd, registro) && ::fsync(fd) == 0;
            // A short write (a full disk) must not leave half a record.
            if (!bien && ::ftruncate(fd, enteros) == 0) ::fsync(fd);
        }
    }
    if (::close(fd) != 0) bien = false;
    return bien;
}

bool GrabaHistorico(const fs::path& fichero, const std::string& ganador, const std::vector<std::string>& perdedores,
                    int puntos) {
    return GrabaHistorico(fichero, AhoraLocal(), ganador, perdedores, puntos);
}

std::vector<std::string> LeeHistorico(const fs::path& fichero) {
    FILE* f = std::fopen(fichero.c_str(), "rb");
    if (!f) return {};
    Coleccion c;
    struct stat st {};
    // fopen() can open a folder for reading on Linux, so that case is turned away here.
    if (::fstat(fileno(f), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(f);
        return {};
    }
    if (S_ISREG(st.st_mode)) {
        // Only the newest records can be kept: start at the first of them.
        const long long total = st.st_size / static_cast<long long>(LongitudRegistroHistorico);
        // With 32,770 records the first 3 are skipped and reading starts at byte 159. Anything
        // that is not a regular file is read from its start, and the collection drops the oldest.
        const long long salta = total > static_cast<long long>(MaximoRegistrosHistorico)
                                    ? total - static_cast<long long>(MaximoRegistrosHistorico)
                                    : 0;
        if (salta > 0) std::fseek(f, static_cast<long>(salta * static_cast<long long>(LongitudRegistroHistorico)), SEEK_SET);
    }
    // One buffer serves all reads, since Anade receives its own copy. A short read ends the loop,
    // which leaves out a trailing fragment.
    std::string registro(LongitudRegistroHistorico, '\0');
    while (std::fread(registro.data(), 1, LongitudRegistroHistorico, f) == LongitudRegistroHistorico) c.Anade(registro);
    std::fclose(f);
    return c.Lista();
}

std::vector<std::string> LeeHistoricoDeTexto(std::string_view bytes) {
    Coleccion c;
    // Of 120 bytes, the records at 0 and 53 are taken and the last 14 bytes are ignored.
    for (size_t i = 0; i + LongitudRegistroHistorico <= bytes.size(); i += LongitudRegistroHistorico)
        c.Anade(std::string(bytes.substr(i, LongitudRegistroHistorico)));
    return c.Lista();
}

EntradaHistorico InterpretaRegistro(std::string_view s) {
    EntradaHistorico e;
    e.Fecha = DeWindows1252(std::string(Trozo(s, 6, 2)) + "-" + std::string(Trozo(s, 4, 2)) + "-" +
                            std::string(Trozo(s, 0, 4)));
    e.FechaIso = DeWindows1252(std::string(Trozo(s, 0, 4)) + "-" + std::string(Trozo(s, 4, 2)) + "-" +
                               std::string(Trozo(s, 6, 2)));
    e.Hora = DeWindows1252(std::string(Trozo(s, 8, 2)) + ":" + std::string(Trozo(s, 10, 2)));
    e.Ganador = DeWindows1252(Recorta(Trozo(s, 12, 9)));
    std::string perdedores;
    for (size_t i = 0; i < 3; ++i) {
        // The losers start at columns 21, 30 and 39. Blank ones are skipped, so they leave no
        // stray separators.
        const std::string_view nombre = Recorta(Trozo(s, 21 + 9 * i, 9));
        if (nombre.empty()) continue;
        // Translators: between the last two losers' names ("A, B y C").
        if (!perdedores.empty()) perdedores += i == 2 ? Traduce(" y ") : ", ";
        perdedores += nombre;
    }
    e.Perdedores = DeWindows1252(perdedores);
    const double v = ValorNumerico(Trozo(s, 48, 3));
    // A stored "250" gives 2.5; a value that is not finite counts as 0.
    e.Puntos = std::isfinite(v) ? v / 100 : 0;
    return e;
}

std::string TextoPuntos(double puntos, const std::string& separador) {
    // to_chars ignores the locale, so the point is always "." here.
    char b[400];
    // Fixed notation of the largest double needs 309 digits before the point, so 400 characters
    // hold any value.
    const auto r = std::to_chars(b, b + sizeof b, puntos, std::chars_format::fixed, 2);
    std::string t(b, r.ec == std::errc{} ? r.ptr : b);
    // With "," as separator, 2.5 becomes "2,50". The separator may be longer than one character.
    if (const size_t punto = t.find('.'); punto != std::string::npos) t.replace(punto, 1, separador);
    return t;
}

// Gives "." when the locale has no separator. A C program starts in the "C" locale, so the
// player's own one shows only after setlocale() has been called.
std::string SeparadorDecimal() {
    const lconv* l = std::localeconv();
    return l && l->decimal_point && l->decimal_point[0] ? l->decimal_point : ".";
}

}  // namespace parchis
