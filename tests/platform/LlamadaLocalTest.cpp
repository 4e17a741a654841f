// The call between a second start and the program that runs: both ends in
// one process over a socket in a temporary folder, with bounded waits and
// no sleeps; a socket left by a crash, a program that never answers, a
// loop that does not serve in time, callers that are not the program.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <future>
#include <mutex>

#include "platform/LlamadaLocal.h"

namespace parchis {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string Pide = "PIDE 1\n", Hecho = "HECHO 1\n";
// Far longer than any of these steps takes: a bound, never a pace.
constexpr auto Tope = 20s;

class Carpeta {
public:
    Carpeta() {
        std::string plantilla = (fs::temp_directory_path() / "parchis-llamada-XXXXXX").string();
        if (::mkdtemp(plantilla.data()) == nullptr) std::abort();
        ruta_ = plantilla;
    }
    ~Carpeta() {
        std::error_code ec;
        fs::remove_all(ruta_, ec);
    }
    fs::path operator/(const std::string& nombre) const { return ruta_ / nombre; }
    const fs::path& Ruta() const { return ruta_; }

private:
    fs::path ruta_;
};

// Counts the listener's wake-ups, which come from its own thread.
class Avisos {
public:
    void Da() {
        std::lock_guard<std::mutex> g(m_);
        ++veces_;
        cv_.notify_all();
    }
    bool Espera(int veces) {
        std::unique_lock<std::mutex> g(m_);
        return cv_.wait_for(g, Tope, [&] { return veces_ >= veces; });
    }
    int Veces() {
        std::lock_guard<std::mutex> g(m_);
        return veces_;
    }
    std::function<void()> Funcion() {
        return [this] { Da(); };
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    int veces_ = 0;
};

sockaddr_un DireccionDe(const fs::path& p) {
    sockaddr_un d{};
    d.sun_family = AF_UNIX;
    std::strncpy(d.sun_path, p.c_str(), sizeof d.sun_path - 1);
    return d;
}

// A socket bound at `p` and listening, never accepting: a program that
// hangs, or is stopped.
int EscuchaMuda(const fs::path& p) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un d = DireccionDe(p);
    if (s < 0 || ::bind(s, reinterpret_cast<const sockaddr*>(&d), sizeof d) != 0 || ::listen(s, 4) != 0) std::abort();
    return s;
}

// A raw caller that connects to `p`.
int Conecta(const fs::path& p) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un d = DireccionDe(p);
    if (s < 0 || ::connect(s, reinterpret_cast<const sockaddr*>(&d), sizeof d) != 0) std::abort();
    return s;
}

std::future<bool> Llama(const std::vector<fs::path>& sitios, std::chrono::milliseconds limite = Tope) {
    return std::async(std::launch::async, [sitios, limite] { return LlamaLocal(sitios, Pide, Hecho, limite); });
}

TEST(LlamadaLocal, LaLlamadaSeContestaCuandoElBucleLaAtiende) {
    Carpeta c;
    Avisos avisos;
    EscuchaLocal escucha({c / "buzon.sck"}, Pide, Hecho, avisos.Funcion());
    ASSERT_EQ(escucha.Sitio(), c / "buzon.sck");
    struct stat st {};
    ASSERT_EQ(::lstat((c / "buzon.sck").c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Only the socket: the name it was made under is gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(c.Ruta()), fs::directory_iterator()), 1);

    std::future<bool> llamada = Llama({c / "buzon.sck"});
    ASSERT_TRUE(avisos.Espera(1));
    int hechos = 0;
    EXPECT_EQ(escucha.Atiende([&] { ++hechos; }), 1);
    EXPECT_TRUE(llamada.get());
    EXPECT_EQ(hechos, 1);
    // Nothing is left to serve, and nothing runs for nothing.
    EXPECT_EQ(escucha.Atiende([&] { ++hechos; }), 0);
    EXPECT_EQ(hechos, 1);

    // A second call later is served the same way.
    llamada = Llama({c / "buzon.sck"});
    ASSERT_TRUE(avisos.Espera(2));
    EXPECT_EQ(escucha.Atiende([&] { ++hechos; }), 1);
    EXPECT_TRUE(llamada.get());
    EXPECT_EQ(hechos, 2);
}

TEST(LlamadaLocal, AlTerminarQuitaSuSocket) {
    Carpeta c;
    {
        EscuchaLocal escucha({c / "buzon.sck"}, Pide, Hecho, {});
        ASSERT_TRUE(fs::exists(fs::symlink_status(c / "buzon.sck")));
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(c / "buzon.sck")));
    EXPECT_FALSE(LlamaLocal({c / "buzon.sck"}, Pide, Hecho, 100ms));
}

TEST(LlamadaLocal, ElSocketQueDejaUnFalloNoContestaNiEstorba) {
    Carpeta c;
    ::close(EscuchaMuda(c / "buzon.sck"));  // the file stays, nobody listens
    ASSERT_TRUE(fs::is_socket(fs::symlink_status(c / "buzon.sck")));
    EXPECT_FALSE(LlamaLocal({c / "buzon.sck"}, Pide, Hecho, Tope));

    Avisos avisos;
    EscuchaLocal escucha({c / "buzon.sck"}, Pide, Hecho, avisos.Funcion());
    ASSERT_EQ(escucha.Sitio(), c / "buzon.sck");
    std::future<bool> llamada = Llama({c / "buzon.sck"});
    ASSERT_TRUE(avisos.Espera(1));
    EXPECT_EQ(escucha.Atiende([] {}), 1);
    EXPECT_TRUE(llamada.get());
}

TEST(LlamadaLocal, UnProgramaQueNoContestaDejaLaLlamadaSinRespuesta) {
    Carpeta c;
    const int muda = EscuchaMuda(c / "buzon.sck");
    EXPECT_FALSE(LlamaLocal({c / "buzon.sck"}, Pide, Hecho, 200ms));
    ::close(muda);
}

TEST(LlamadaLocal, SiElBucleNoAtiendeATiempoLaLlamadaSeOlvida) {
    Carpeta c;
    Avisos avisos;
    EscuchaLocal escucha({c / "buzon.sck"}, Pide, Hecho, avisos.Funcion());
    std::future<bool> llamada = Llama({c / "buzon.sck"}, 200ms);
    EXPECT_FALSE(llamada.get());
    ASSERT_TRUE(avisos.Espera(1));
    // The caller gave up: the window is not brought forward for nobody.
    int hechos = 0;
    EXPECT_EQ(escucha.Atiende([&] { ++hechos; }), 0);
    EXPECT_EQ(hechos, 0);
}

TEST(LlamadaLocal, SinNadieQueEscucheNoHayRespuesta) {
    Carpeta c;
    EXPECT_FALSE(LlamaLocal({}, Pide, Hecho, Tope));
    EXPECT_FALSE(LlamaLocal({c / "nada.sck", c / "no-existe" / "nada.sck"}, Pide, Hecho, Tope));
}

TEST(LlamadaLocal, EscuchaEnElPrimerSitioQuePuedeYSeLeEncuentraAlli) {
    Carpeta c;
    fs::create_directory(c / "ocupado.sck");  // a folder in the way
    const std::vector<fs::path> sitios = {c / "no-existe" / "buzon.sck", c / "ocupado.sck", c / "buzon.sck"};
    Avisos avisos;
    EscuchaLocal escucha(sitios, Pide, Hecho, avisos.Funcion());
    ASSERT_EQ(escucha.Sitio(), c / "buzon.sck");
    EXPECT_TRUE(fs::is_directory(c / "ocupado.sck"));
    std::future<bool> llamada = Llama(sitios);
    ASSERT_TRUE(avisos.Espera(1));
    EXPECT_EQ(escucha.Atiende([] {}), 1);
    EXPECT_TRUE(llamada.get());
}

TEST(LlamadaLocal, SinSitioPosibleNoEscucha) {
    Carpeta c;
    EscuchaLocal escucha({c / "no-existe" / "buzon.sck"}, Pide, Hecho, {});
    EXPECT_TRUE(escucha.Sitio().empty());
    EXPECT_EQ(escucha.Atiende([] { FAIL(); }), 0);
}

TEST(LlamadaLocal, UnaCarpetaMasLargaQueSunPath) {
    Carpeta c;
    fs::path larga = c.Ruta();
    while (larga.string().size() < 200) larga /= "carpeta-de-trabajo-muy-honda";
    fs::create_directories(larga);
    Avisos avisos;
    EscuchaLocal escucha({larga / "VELDO32.SCK"}, Pide, Hecho, avisos.Funcion());
    ASSERT_EQ(escucha.Sitio(), larga / "VELDO32.SCK");
    EXPECT_TRUE(fs::is_socket(fs::symlink_status(larga / "VELDO32.SCK")));
    std::future<bool> llamada = Llama({larga / "VELDO32.SCK"});
    ASSERT_TRUE(avisos.Espera(1));
    EXPECT_EQ(escucha.Atiende([] {}), 1);
    EXPECT_TRUE(llamada.get());
}

// What another program sends is dropped: no wake-up, the connection closed.
TEST(LlamadaLocal, OtraPeticionSeCierraSinAviso) {
    Carpeta c;
    Avisos avisos;
    EscuchaLocal escucha({c / "buzon.sck"}, Pide, Hecho, avisos.Funcion());
    for (const std::string otra : {"OTRA 1\n", "PIDE 2\n", "pide 1\n"}) {
        const int s = Conecta(c / "buzon.sck");
        ASSERT_EQ(::send(s, otra.data(), otra.size(), MSG_NOSIGNAL), static_cast<ssize_t>(otra.size()));
        pollfd p{s, POLLIN, 0};
        ASSERT_EQ(::poll(&p, 1, static_cast<int>(std::chrono::milliseconds(Tope).count())), 1) << otra;
        char b[16];
        EXPECT_EQ(::recv(s, b, sizeof b, 0), 0) << otra;
        ::close(s);
    }
    EXPECT_EQ(avisos.Veces(), 0);
    EXPECT_EQ(escucha.Atiende([] { FAIL(); }), 0);
}

// A caller that connects and says nothing holds nobody up.
TEST(LlamadaLocal, UnaLlamadaCalladaNoRetieneLasDemas) {
    Carpeta c;
    Avisos avisos;
    EscuchaLocal escucha({c / "buzon.sck"}, Pide, Hecho, avisos.Funcion());
    const int callada = Conecta(c / "buzon.sck");
    std::future<bool> llamada = Llama({c / "buzon.sck"});
    ASSERT_TRUE(avisos.Espera(1));
    EXPECT_EQ(escucha.Atiende([] {}), 1);
    EXPECT_TRUE(llamada.get());
    ::close(callada);
}

}  // namespace
}  // namespace parchis
