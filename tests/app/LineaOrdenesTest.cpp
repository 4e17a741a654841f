/*
 * Checks how a command line becomes an Invocacion: whether the game is played, with which code,
 * what is printed, and where a guest or host connects. The tests run tables of argument lists
 * through InterpretaOrdenes and compare the fields of the result. The remaining checks look for
 * key phrases in TextoUso and TextoVersion and measure their line widths. No window or socket is
 * opened, since only the returned value is examined.
 */
#include "app/LineaOrdenes.h"

#include <gtest/gtest.h>
#include <vector>

namespace parchis {
namespace {

// Puts the program name in front, as main receives it. The list is taken by value, so the
// insertion leaves the caller's table row unchanged. No null pointer follows the last argument:
// the count alone marks the end.
Invocacion Con(std::vector<const char*> args) {
    args.insert(args.begin(), "parchis");
    return InterpretaOrdenes(static_cast<int>(args.size()), args.data());
}

TEST(LineaOrdenes, CadaArgumentoConSuRespuesta) {
    struct Caso {
        std::vector<const char*> Args;
        bool Juega;
        int Codigo;
        std::string Salida, Error;
    };
    const std::string desconocido = "parchis: argumento desconocido «";
    // --help wins over --version whatever follows it, but an unknown argument wins over --help, as
    // in «--help x». Names match whole, so «--help=1» is unknown. Control characters come back as
    // «?», which keeps the message on one line: "a\nb\r" is shown as «a?b?».
    const Caso casos[] = {
        {{}, true, 0, "", ""},
        {{"--help"}, false, 0, TextoUso(), ""},
        {{"--version"}, false, 0, TextoVersion(), ""},
        {{"--version", "--help"}, false, 0, TextoUso(), ""},
        {{"--help", "--help"}, false, 0, TextoUso(), ""},
        {{"-h"}, false, 2, "", desconocido + "-h»; pruebe «parchis --help».\n"},
        {{"--ayuda"}, false, 2, "", desconocido + "--ayuda»; pruebe «parchis --help».\n"},
        {{"VELDO32.INI"}, false, 2, "", desconocido + "VELDO32.INI»; pruebe «parchis --help».\n"},
        {{""}, false, 2, "", desconocido + "»; pruebe «parchis --help».\n"},
        {{"--help", "x"}, false, 2, "", desconocido + "x»; pruebe «parchis --help».\n"},
        {{"--help=1"}, false, 2, "", desconocido + "--help=1»; pruebe «parchis --help».\n"},
        {{"a\nb\r"}, false, 2, "", desconocido + "a?b?»; pruebe «parchis --help».\n"},
    };
    for (const Caso& c : casos) {
        const Invocacion o = Con(c.Args);
        // The first row has no arguments, and front() on an empty vector is undefined.
        const std::string nombre = c.Args.empty() ? "(nada)" : c.Args.front();
        EXPECT_EQ(o.Juega, c.Juega) << nombre;
        EXPECT_EQ(o.Codigo, c.Codigo) << nombre;
        EXPECT_EQ(o.Salida, c.Salida) << nombre;
        EXPECT_EQ(o.Error, c.Error) << nombre;
    }
}

TEST(LineaOrdenes, LaAyudaYLaVersionDicenLoQueDeben) {
    const std::string uso = TextoUso();
    for (const char* parte : {"Uso: parchis", "--help", "--version", "VELDO32.INI", "$XDG_DATA_HOME/veldo/",
                              "~/.local/share/veldo/", "parchis(6)"})
        EXPECT_NE(uso.find(parte), std::string::npos) << parte;
    const std::string version = TextoVersion();
    // The macro has to be a string literal, because it is joined to "parchis " at compile time.
    EXPECT_EQ(version.substr(0, version.find('\n')), "parchis " PARCHIS_VERSION_PRUEBA);
    EXPECT_NE(version.find("GPLv3+"), std::string::npos);
    // Every line fits a terminal of 80 columns (counted in characters).
    for (const std::string& t : {uso, version}) {
        size_t columna = 0;
        for (unsigned char c : t) {
            if (c == '\n') {
                columna = 0;
            } else if ((c & 0xC0) != 0x80) {
                // UTF-8 continuation bytes have the form 10xxxxxx and do not get here, so «Ó», two
                // bytes, takes one column.
                ++columna;
                EXPECT_LE(columna, 80u) << t;
            }
        }
    }
}

// --une with and without an address: where the guest goes, or the one line
// that says the address cannot be one.
TEST(LineaOrdenes, UneConYSinDireccion) {
    struct Caso {
        std::vector<const char*> Args;
        bool Juega;
        std::string Direccion;  // empty: no address given
        // Compared only in rows that give an address; elsewhere the 0 is a filler.
        unsigned short Puerto;
    };
    const unsigned short P = red::PuertoPorDefecto;
    // Ports run from 1 to 65535, so 0 and 65536 are refused, and so is a colon with nothing after
    // it. A bare «::1» is taken whole as an address; brackets are what let a port follow, as in
    // «[::1]:65535».
    const Caso casos[] = {
        {{"--une"}, true, "", 0},
        {{"--une", "192.168.1.20"}, true, "192.168.1.20", P},
        {{"--une", "casa.example.org:5000"}, true, "casa.example.org", 5000},
        {{"--une=127.0.0.1:1"}, true, "127.0.0.1", 1},
        {{"--une", "[::1]:65535"}, true, "::1", 65535},
        {{"--une", "[fe80::1]"}, true, "fe80::1", P},
        {{"--une", "::1"}, true, "::1", P},
        {{"--une", "pc:0"}, false, "", 0},
        {{"--une", "pc:65536"}, false, "", 0},
        {{"--une", "pc:"}, false, "", 0},
        {{"--une", ":80"}, false, "", 0},
        {{"--une", "[::1"}, false, "", 0},
        {{"--une", "[::1]80"}, false, "", 0},
        {{"--une="}, false, "", 0},
        // An option after --une is not its address.
        {{"--une", "--otra"}, false, "", 0},
    };
    for (const Caso& c : casos) {
        const Invocacion o = Con(c.Args);
        const std::string nombre = std::string(c.Args.front()) + (c.Args.size() > 1 ? std::string(" ") + c.Args[1] : "");
        EXPECT_EQ(o.Juega, c.Juega) << nombre;
        if (!c.Juega) {
            EXPECT_EQ(o.Codigo, 2) << nombre;
            EXPECT_FALSE(o.Error.empty()) << nombre;
            // The first newline must be the last character. With an empty text both sides would be
            // npos and agree, hence the emptiness check before it.
            EXPECT_EQ(o.Error.find('\n'), o.Error.size() - 1) << "one line: " << nombre;
            continue;
        }
        EXPECT_TRUE(o.Une) << nombre;
        EXPECT_TRUE(o.Error.empty()) << nombre;
        ASSERT_EQ(o.Destino.has_value(), !c.Direccion.empty()) << nombre;
        // A bare --une is valid without a destination, and there is nothing further to compare.
        if (!o.Destino) continue;
        EXPECT_EQ(o.Destino->Direccion, c.Direccion) << nombre;
        EXPECT_EQ(o.Destino->Puerto, c.Puerto) << nombre;
    }
    // A wrong address is named in the line, and the option's is not an unknown argument.
    const Invocacion mala = Con({"--une", "pc:99999"});
    EXPECT_NE(mala.Error.find("«pc:99999»"), std::string::npos) << mala.Error;
    EXPECT_EQ(Con({"--une", "--otra"}).Error.find("desconocido «--otra»") != std::string::npos, true);
    // --help still answers alone, and names the option.
    const Invocacion ayuda = Con({"--une", "pc", "--help"});
    EXPECT_FALSE(ayuda.Juega);
    // The --une read before --help leaves no trace in the result.
    EXPECT_FALSE(ayuda.Une);
    EXPECT_EQ(ayuda.Codigo, 0);
    EXPECT_NE(TextoUso().find("--une [DIRECCIÓN[:PUERTO]]"), std::string::npos);
}

TEST(LineaOrdenes, ElAnfitrionTomaSuPuertoSiLoHay) {
    struct Caso {
        std::vector<const char*> Args;
        bool Juega, Anfitrion;
        unsigned short Puerto;
        int Codigo;
    };
    // Here port 0 is accepted, unlike in --une. Only one port is taken, so the «2» after «1» is
    // refused. --version and --help cancel hosting and end with code 0.
    const Caso casos[] = {
        {{"--anfitrion"}, true, true, 24680, 0},
        {{"--anfitrion", "5000"}, true, true, 5000, 0},
        {{"--anfitrion", "0"}, true, true, 0, 0},
        {{"--anfitrion", "65535"}, true, true, 65535, 0},
        {{"--anfitrion", "65536"}, false, false, 0, 2},
        {{"--anfitrion", "12a"}, false, false, 0, 2},
        {{"--anfitrion", "--version"}, false, false, 0, 0},
        {{"--help", "--anfitrion"}, false, false, 0, 0},
        {{"--anfitrion", "1", "2"}, false, false, 0, 2},
    };
    for (const Caso& c : casos) {
        std::vector<const char*> args = c.Args;
        args.insert(args.begin(), "parchis");
        const Invocacion o = InterpretaOrdenes(static_cast<int>(args.size()), args.data());
        const std::string nombre = c.Args.size() > 1 ? c.Args[1] : c.Args[0];
        EXPECT_EQ(o.Juega, c.Juega) << nombre;
        EXPECT_EQ(o.Anfitrion, c.Anfitrion) << nombre;
        EXPECT_EQ(o.Codigo, c.Codigo) << nombre;
        if (c.Anfitrion) {
            EXPECT_EQ(o.Puerto, c.Puerto) << nombre;
        }
        // Not playing is no error in itself: the --version and --help rows have code 0 and are not
        // asked for a message.
        if (c.Codigo == 2) {
            EXPECT_FALSE(o.Error.empty()) << nombre;
        }
    }
    EXPECT_NE(TextoUso().find("--anfitrion [PUERTO]"), std::string::npos);
    // A guest cannot host: the two together are refused, in one line.
    const Invocacion ambas = Con({"--anfitrion", "--une", "pc"});
    EXPECT_FALSE(ambas.Juega);
    EXPECT_EQ(ambas.Codigo, 2);
    EXPECT_EQ(ambas.Error.find('\n'), ambas.Error.size() - 1) << ambas.Error;
    EXPECT_FALSE(Con({"--une", "pc", "--anfitrion", "--help"}).Juega);
    // --help wins even over the pair that is refused with code 2 on its own.
    EXPECT_EQ(Con({"--une", "pc", "--anfitrion", "--help"}).Codigo, 0);
}

}  // namespace
}  // namespace parchis
