/*
 * Checks how a list of history records is split into pages of eight and turned by clicks on a
 * page's bottom corners. A page is identified by the index of its newest record and runs down from
 * there towards record 0, the oldest, so an older page starts eight lower and a newer one eight
 * higher. The first tests walk and query the pages; the later ones map points to corners and give
 * a turn only where a page lies on that side.
 */
#include <gtest/gtest.h>

#include "files/Historico.h"
#include "ui/PaginasHistorico.h"

using namespace parchis;

namespace {

// Every page reached from the first by turning to older ones, and what each shows.
std::vector<std::vector<int>> PaginasHaciaAtras(int cuenta) {
    std::vector<std::vector<int>> paginas;
    // An empty list starts at -1 and still gives one page, with no records; nine records give the
    // starts 8 and 0.
    int inicial = PrimeraPagina(cuenta);
    paginas.push_back(RegistrosDePagina(inicial, cuenta));
    while (HayPaginaAntigua(inicial)) {
        inicial = Gira(inicial, Esquina::Antigua);
        paginas.push_back(RegistrosDePagina(inicial, cuenta));
    }
    return paginas;
}

// Both ends are included: Bajando(3, 0) is 3, 2, 1, 0.
std::vector<int> Bajando(int desde, int hasta) {
    std::vector<int> r;
    for (int i = desde; i >= hasta; --i) r.push_back(i);
    return r;
}

}  // namespace

TEST(PaginasHistorico, PaginasDeOchoDesdeLaMasReciente) {
    struct Caso {
        int Cuenta;
        std::vector<std::vector<int>> Paginas;
    };
    const Caso casos[] = {
        {0, {{}}},
        {1, {{0}}},
        {8, {Bajando(7, 0)}},
        {9, {Bajando(8, 1), {0}}},
        {20, {Bajando(19, 12), Bajando(11, 4), Bajando(3, 0)}},
    };
    for (const Caso& c : casos) EXPECT_EQ(PaginasHaciaAtras(c.Cuenta), c.Paginas) << c.Cuenta << " records";
}

// An older page needs a start of at least 8, and a newer one needs start + 8 below the count: 0 +
// 8 < 9 holds, 0 + 8 < 1 does not.
TEST(PaginasHistorico, QuePaginaSePuedeGirarDesdeCadaUna) {
    struct Caso {
        int Inicial, Cuenta;
        bool Antigua, Reciente;
    };
    const Caso casos[] = {
        {-1, 0, false, false}, {0, 1, false, false},  {7, 8, false, false},  {8, 9, true, false},
        {0, 9, false, true},   {19, 20, true, false}, {11, 20, true, true},   {3, 20, false, true},
        // The newest page of a full list: "+ 8" is past 16 bits and must not wrap round.
        {32766, 32767, true, false}, {32758, 32767, true, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(HayPaginaAntigua(c.Inicial), c.Antigua) << c.Inicial << " of " << c.Cuenta;
        EXPECT_EQ(HayPaginaReciente(c.Inicial, c.Cuenta), c.Reciente) << c.Inicial << " of " << c.Cuenta;
    }
}

TEST(PaginasHistorico, UnaListaLlenaSeRecorreEnteraSinSalirDeElla) {
    const int cuenta = static_cast<int>(MaximoRegistrosHistorico);
    const auto paginas = PaginasHaciaAtras(cuenta);
    // 4095 full pages hold 32760 records and the last page the other 7, hence its start at 6.
    ASSERT_EQ(paginas.size(), 4096u);
    EXPECT_EQ(paginas.front(), Bajando(32766, 32759));
    EXPECT_EQ(paginas.back(), Bajando(6, 0));
    size_t vistos = 0;
    for (const auto& p : paginas) vistos += p.size();
    EXPECT_EQ(vistos, MaximoRegistrosHistorico) << "every record once";

    // And back again to the newest page, which has no newer one.
    int inicial = 6;
    int giros = 0;
    while (HayPaginaReciente(inicial, cuenta)) inicial = Gira(inicial, Esquina::Reciente), ++giros;
    EXPECT_EQ(giros, 4095);
    EXPECT_EQ(inicial, 32766);
}

// Each corner is 25 wide and 16 high with its borders included: on the right, x from 305 to 330
// and y from 273 to 289.
TEST(PaginasHistorico, EsquinasConSusBordes) {
    constexpr int W = 330, H = 289;
    struct Caso {
        double X, Y;
        Esquina Donde;
    };
    const Caso casos[] = {
        {305, 273, Esquina::Antigua},  {330, 289, Esquina::Antigua},  {317.5, 280, Esquina::Antigua},
        {304.9, 280, Esquina::Ninguna}, {320, 272.9, Esquina::Ninguna}, {320, 289.1, Esquina::Ninguna},
        {0, 273, Esquina::Reciente},    {25, 289, Esquina::Reciente},   {25.1, 280, Esquina::Ninguna},
        {-0.5, 280, Esquina::Ninguna},  {160, 280, Esquina::Ninguna},   {10, 100, Esquina::Ninguna},
    };
    for (const Caso& c : casos) EXPECT_EQ(EsquinaEn(c.X, c.Y, W, H), c.Donde) << c.X << ", " << c.Y;
}

TEST(PaginasHistorico, UnaEsquinaSinPaginaNoGira) {
    constexpr int W = 330, H = 289;
    EXPECT_EQ(GiroEn(320, 280, W, H, 19, 20), Esquina::Antigua);
    EXPECT_EQ(GiroEn(10, 280, W, H, 19, 20), Esquina::Ninguna) << "the newest page";
    EXPECT_EQ(GiroEn(320, 280, W, H, 3, 20), Esquina::Ninguna) << "the oldest page";
    EXPECT_EQ(GiroEn(10, 280, W, H, 3, 20), Esquina::Reciente);
    EXPECT_EQ(GiroEn(320, 280, W, H, -1, 0), Esquina::Ninguna);
    EXPECT_EQ(GiroEn(10, 280, W, H, -1, 0), Esquina::Ninguna);
    EXPECT_EQ(Gira(11, Esquina::Ninguna), 11);
}
