/*
 * Checks the small pieces the network code rests on, one at a time and with no sockets: game codes
 * and secrets, the cutting of a byte stream into lines, the blocking of addresses after wrong
 * codes, the reading of an address and port, and the phrase for each reason. Each test builds its
 * own objects, so they share no state and may run in any order. Time reaches the blocking tests as
 * an argument, so a whole block passes without waiting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "net/Bloqueos.h"
#include "net/Codec.h"
#include "net/Codigo.h"
#include "net/Destino.h"
#include "net/LectorLineas.h"
#include "net/Protocolo.h"
#include "net/Textos.h"

using namespace parchis::red;

TEST(CodigoPartida, OchoSimbolosSinParecidosYDistintosCadaVez) {
    std::set<std::string> vistos;
    std::array<int, sizeof AlfabetoCodigo - 1> cuenta{};
    for (int i = 0; i < 2000; ++i) {
        const std::string c = GeneraCodigo();
        ASSERT_TRUE(CodigoBienFormado(c)) << c;
        // The pointer difference is the symbol's index in the alphabet. The assertion above has to
        // stop the test first, since a symbol strchr cannot find would give a null pointer and a
        // wild index.
        for (char s : c) ++cuenta[static_cast<std::size_t>(std::strchr(AlfabetoCodigo, s) - AlfabetoCodigo)];
        vistos.insert(c);
    }
    // 2000 codes make about two million pairs over 21^8, or 3.8e10, codes, so a chance repeat
    // comes about once in 19000 runs.
    EXPECT_EQ(vistos.size(), 2000u) << "about 2^35.1 codes: no repeats in 2000";
    // 16000 symbols over 21: every symbol shows (about 760 each).
    for (int n : cuenta) EXPECT_GT(n, 500);
    // The std::string leaves out the literal's closing null. strchr finds a null at the end of any
    // string, so looping over the bare literal would fail.
    for (char parecido : std::string("0O1IL2Z5S8BUVDQ"))
        EXPECT_EQ(std::strchr(AlfabetoCodigo, parecido), nullptr) << parecido;
}

TEST(CodigoPartida, TieneAlMenosTreintaBits) {
    double bits = 0;
    // The minus one drops the terminator: 21 symbols give 4.39 bits each, 35.1 for eight.
    for (std::size_t i = 0; i < LongitudCodigo; ++i) bits += std::log2(sizeof AlfabetoCodigo - 1);
    EXPECT_GE(bits, 30.0);
}

TEST(CodigoPartida, SeEscribeComoSeMuestra) {
    EXPECT_EQ(CodigoParaMostrar("ACEF3479"), "ACEF-3479");
    EXPECT_EQ(NormalizaCodigo(" acef-3479 "), "ACEF3479");
    EXPECT_EQ(NormalizaCodigo("ACEF 3479"), "ACEF3479");
    // The last character is the letter O: normalizing strips separators but does not turn a
    // lookalike into a valid symbol.
    EXPECT_FALSE(CodigoBienFormado(NormalizaCodigo("ACEF-347O")));
}

TEST(CodigoPartida, IdsYTestigosHexadecimales) {
    const std::string id = GeneraIdPartida(), t = GeneraTestigo();
    EXPECT_EQ(id.size(), LongitudIdPartida);
    EXPECT_EQ(t.size(), LongitudTestigo);
    // isupper is false for digits, so the pair of tests accepts 0-9 and a-f only.
    EXPECT_TRUE(std::all_of(t.begin(), t.end(), [](char c) { return std::isxdigit(c) && !std::isupper(c); }));
    EXPECT_NE(GeneraTestigo(), t);
}

TEST(CodigoPartida, SecretosIguales) {
    EXPECT_TRUE(SecretosIguales("ACEF3479", "ACEF3479"));
    EXPECT_FALSE(SecretosIguales("ACEF3479", "ACEF3477"));
    EXPECT_FALSE(SecretosIguales("ACEF3479", "CCEF3479"));
    EXPECT_FALSE(SecretosIguales("ACEF3479", "ACEF347"));
    EXPECT_FALSE(SecretosIguales("", "A"));
    EXPECT_TRUE(SecretosIguales("", ""));
}

TEST(LectorLineas, CortaPorLineasEnCualquierTrozo) {
    const std::string flujo = "uno\ndos\n\ntres\ncua";
    // Every way of cutting the stream in two gives the same lines.
    for (std::size_t corte = 0; corte <= flujo.size(); ++corte) {
        // The limit counts the bytes of one line, not of a piece: the whole stream is 17 bytes and
        // passes a limit of 16 when the cut leaves it in one piece. The cuts at both ends also
        // feed an empty piece.
        LectorLineas l(16);
        std::vector<std::string> lineas;
        EXPECT_TRUE(l.Anade(flujo.substr(0, corte), lineas));
        EXPECT_TRUE(l.Anade(flujo.substr(corte), lineas));
        EXPECT_EQ(lineas, (std::vector<std::string>{"uno", "dos", "", "tres"})) << corte;
        // "cua" was held back without an end, and this piece completes it. Lines are appended, so
        // the earlier ones stay in the vector.
        EXPECT_TRUE(l.Anade("tro\n", lineas));
        EXPECT_EQ(lineas.back(), "cuatro");
    }
}

TEST(LectorLineas, UnaLineaDeMasSeRompeYNoCrece) {
    LectorLineas l(8);
    std::vector<std::string> lineas;
    // Exactly eight bytes fit a limit of eight; the line end is not counted.
    EXPECT_TRUE(l.Anade("12345678\n", lineas));
    EXPECT_EQ(lineas.size(), 1u);
    EXPECT_TRUE(l.Anade("1234", lineas));
    EXPECT_FALSE(l.Anade("56789", lineas)) << "nine bytes without an end";
    EXPECT_TRUE(l.Roto());
    EXPECT_FALSE(l.Anade("\nok\n", lineas));
    EXPECT_EQ(lineas.size(), 1u) << "nothing is read once broken";
}

TEST(LectorLineas, DiezMegasSinFinDeLineaSeRompenEnElLimite) {
    LectorLineas l(MaximoLineaInvitado);
    std::vector<std::string> lineas;
    const std::string trozo(4096, 'x');
    // Stays 0 if the first piece is refused. The 2560 in the loop, 10 MiB in pieces of 4096, only
    // ends it should the limit fail.
    int trozos = 0;
    while (l.Anade(trozo, lineas) && trozos < 2560) ++trozos;
    EXPECT_EQ(trozos, 0) << "broken at the first 4 KiB, long before 10 MB";
    EXPECT_TRUE(lineas.empty());
}

TEST(Bloqueos, CincoCodigosErroneosBloqueanUnMinuto) {
    Bloqueos b;
    const Instante t0{};
    // Starting at 1 makes one error fewer than the limit; the call after the loop is the one that
    // blocks.
    for (int i = 1; i < MaximoCodigosErroneos; ++i) {
        EXPECT_FALSE(b.AnotaError("10.0.0.1", t0)) << i;
        EXPECT_FALSE(b.Bloqueada("10.0.0.1", t0));
    }
    EXPECT_TRUE(b.AnotaError("10.0.0.1", t0));
    EXPECT_TRUE(b.Bloqueada("10.0.0.1", t0 + DuracionBloqueo - std::chrono::seconds(1)));
    EXPECT_FALSE(b.Bloqueada("10.0.0.2", t0)) << "another address";
    EXPECT_FALSE(b.Bloqueada("10.0.0.1", t0 + DuracionBloqueo)) << "the minute is over";
    EXPECT_FALSE(b.AnotaError("10.0.0.1", t0 + DuracionBloqueo)) << "and the count starts again";
}

TEST(Bloqueos, UnAciertoEmpiezaLaCuenta) {
    Bloqueos b;
    const Instante t0{};
    for (int i = 1; i < MaximoCodigosErroneos; ++i) b.AnotaError("::1", t0);
    b.Olvida("::1");
    // Without the call to Olvida, the first error here would reach the limit and return true.
    for (int i = 1; i < MaximoCodigosErroneos; ++i) EXPECT_FALSE(b.AnotaError("::1", t0));
}

TEST(Bloqueos, MuchasDireccionesNoOlvidanLasBloqueadas) {
    Bloqueos b;
    const Instante t0{};
    for (int i = 0; i < MaximoCodigosErroneos; ++i) b.AnotaError("bloqueada", t0);
    // Three times the table's capacity in new addresses, all at t0, so the block cannot have
    // expired when room is needed.
    for (std::size_t i = 0; i < 3 * Bloqueos::MaximoDirecciones; ++i) b.AnotaError("d" + std::to_string(i), t0);
    EXPECT_TRUE(b.Bloqueada("bloqueada", t0));
}

TEST(Destino, DireccionYPuerto) {
    struct Caso {
        const char* Texto;
        bool Vale;
        const char* Direccion;
        unsigned short Puerto;
    } casos[] = {
        {"192.168.1.20", true, "192.168.1.20", PuertoPorDefecto},
        {"192.168.1.20:5000", true, "192.168.1.20", 5000},
        {"casa.example.org:1", true, "casa.example.org", 1},
        {"fe80::1", true, "fe80::1", PuertoPorDefecto},
        {"[fe80::1]:65535", true, "fe80::1", 65535},
        {"[::1]", true, "::1", PuertoPorDefecto},
        {"pc:0", false, "", 0},
        {"pc:65536", false, "", 0},
        {"pc:", false, "", 0},
        {"pc:12a", false, "", 0},
        {":80", false, "", 0},
        {"", false, "", 0},
        {"[::1", false, "", 0},
        {"[::1]80", false, "", 0},
    };
    for (const Caso& c : casos) {
        const auto d = LeeDestino(c.Texto);
        ASSERT_EQ(d.has_value(), c.Vale) << c.Texto;
        // The assertion has matched the result with Vale, so an empty one here is an expected
        // refusal, whose address and port columns mean nothing.
        if (!d) continue;
        EXPECT_EQ(d->Direccion, c.Direccion) << c.Texto;
        EXPECT_EQ(d->Puerto, c.Puerto) << c.Texto;
    }
}

TEST(Textos, CadaMotivoTieneSuFrase) {
    std::set<std::string> frases;
    for (int m = 1; m <= UltimoMotivo; ++m) {
        const std::string& t = TextoMotivo(static_cast<Motivo>(m));
        EXPECT_FALSE(t.empty()) << m;
        frases.insert(t);
    }
    EXPECT_EQ(frases.size(), static_cast<std::size_t>(UltimoMotivo)) << "no two reasons read the same";
    // Pins one reason to its phrase: a table shifted by one place would still pass the checks for
    // empty and repeated texts.
    EXPECT_EQ(TextoMotivo(Motivo::AnfitrionTermina), "El anfitrión ha terminado la partida");
}
