#include <gtest/gtest.h>

#include <chrono>

#include "resources/Pausa.h"

namespace parchis {
namespace {

using namespace std::chrono_literals;

TEST(Pausa, DuracionSegunLaVelocidad) {
    struct Caso {
        int N, Velocidad;
        Duracion Esperada;
    };
    const Caso casos[] = {
        {100, 0, 1s},   {100, 50, 500ms}, {100, 100, 0s}, {15, 50, 75ms},
        {25, 0, 250ms}, {9, 90, 9ms},     {0, 0, 0s},     {32767, 100, 0s},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DuracionPausa(c.N, c.Velocidad), c.Esperada) << c.N << " a velocidad " << c.Velocidad;
}

TEST(Retardo, DuracionSegunLaVelocidad) {
    EXPECT_EQ(DuracionRetardo(80, 50), 12ms);
    EXPECT_EQ(DuracionRetardo(80, 0), 24ms);
    EXPECT_EQ(DuracionRetardo(80, 100), 0ms);
    EXPECT_EQ(DuracionRetardo(1, 50), 150us);
}

// A clock that is read like steady_clock but is driven by the test. Its
// sleeps are cut short every few milliseconds, as a sleep is when the system
// time is changed under it; at the first wake-up the time of day (which the
// pause must not read) jumps back a whole day, as at midnight.
class RelojDePrueba final : public Reloj {
public:
    explicit RelojDePrueba(Instante inicio) : ahora_(inicio) {}
    Instante Ahora() const override {
        ++lecturas_;
        return ahora_;
    }
    void DuermeHasta(Instante fin) override {
        ++despertares_;
        if (despertares_ == 1) horaDelDia_ -= 24h;
        ahora_ = std::min(fin, ahora_ + 7ms);
    }
    Instante ahora_;
    std::chrono::system_clock::duration horaDelDia_ = 23h + 59min + 59s;
    mutable int lecturas_ = 0;
    int despertares_ = 0;
};

TEST(Pausa, UnaPausaQueCruzaUnCambioDeHoraDuraLoSuyo) {
    const Instante inicio = Instante{} + 86399s + 900ms;
    RelojDePrueba reloj(inicio);
    Duerme(DuracionPausa(100, 50), reloj);
    EXPECT_EQ(reloj.ahora_ - inicio, 500ms);
    EXPECT_GT(reloj.despertares_, 1);  // it kept waiting after being woken early
}

TEST(Pausa, AVelocidadCienNoEspera) {
    RelojDePrueba reloj(Instante{});
    Duerme(DuracionPausa(100, 100), reloj);
    Duerme(DuracionRetardo(80, 100), reloj);
    EXPECT_EQ(reloj.despertares_, 0);
    EXPECT_EQ(reloj.ahora_, Instante{});
}

TEST(Retardo, EsperaSuDuracionEnElReloj) {
    const Instante inicio = Instante{} + 5s;
    RelojDePrueba reloj(inicio);
    Duerme(DuracionRetardo(80, 50), reloj);
    EXPECT_EQ(reloj.ahora_ - inicio, 12ms);
}

}  // namespace
}  // namespace parchis
