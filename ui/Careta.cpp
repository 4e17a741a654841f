#include "ui/Careta.h"

#include <array>

#include "resources/Emblema.h"
#include "resources/Imagenes.h"
#include "resources/LienzoEscalado.h"

namespace parchis {

namespace {

constexpr Color Negro = 0x000000;
constexpr Color FondoArriba = 0x24346E, FondoAbajo = 0x0A1232;
constexpr Color LuzMarco = 0x8C9CDC, SombraMarco = 0x03060F;
constexpr Color Filete = 0xC8A040, FileteSombra = 0x5A4010;
constexpr std::array<Color, 4> ColoresJugador{0xFFFF00, 0x2040FF, 0xFF2020, 0x10B010};

Color Mezcla(Color a, Color b, double t) {
    auto canal = [&](int s) {
        const double x = ((a >> s) & 0xFF) * (1 - t) + ((b >> s) & 0xFF) * t;
        return static_cast<Color>(static_cast<int>(x + 0.5)) << s;
    };
    return canal(16) | canal(8) | canal(0);
}

Color Oscurece(Color c) { return Mezcla(c, Negro, 0.45); }

// A piece seen from above: a disc in the player's colour, a darker rim and a
// small gleam at the top left.
template <class S>
void Ficha(S& s, int cx, int cy, Color color) {
    s.Circulo(cx + 1, cy + 1, 6, SombraMarco, SombraMarco);
    s.Circulo(cx, cy, 6, Oscurece(color), color);
    s.Circulo(cx, cy, 3, Oscurece(color));
    s.PonPunto(cx - 3, cy - 3, 0xFFFFFF);
    s.PonPunto(cx - 2, cy - 3, Mezcla(color, 0xFFFFFF, 0.6));
    s.PonPunto(cx - 3, cy - 2, Mezcla(color, 0xFFFFFF, 0.6));
}

template <class S>
void MarcoCareta(S& s) {
    constexpr int W = AnchoMarcoCareta, H = AltoMarcoCareta;
    const Rectangulo& v = VisorCareta;
    for (int y = 0; y < H; ++y) s.RellenaRect(0, y, W, 1, Mezcla(FondoArriba, FondoAbajo, static_cast<double>(y) / (H - 1)));

    // Raised outer edge, two pixels.
    for (int i = 0; i < 2; ++i) {
        s.Linea(i, i, W - 1 - i, i, LuzMarco);
        s.Linea(i, i, i, H - 1 - i, LuzMarco);
        s.Linea(W - 1 - i, i, W - 1 - i, H - i, SombraMarco);
        s.Linea(i, H - 1 - i, W - 1 - i, H - 1 - i, SombraMarco);
    }
    // A thin gold fillet inside it.
    s.Caja(6, 6, W - 5, H - 5, FileteSombra);
    s.Caja(5, 5, W - 6, H - 6, Filete);

    // The viewport sits in a sunken well.
    const int x0 = v.X - 2, y0 = v.Y - 2, x1 = v.X + v.Ancho + 1, y1 = v.Y + v.Alto + 1;
    for (int i = 0; i < 2; ++i) {
        s.Linea(x0 + i, y0 + i, x1 - i, y0 + i, SombraMarco);
        s.Linea(x0 + i, y0 + i, x0 + i, y1 - i, SombraMarco);
        s.Linea(x1 - i, y1 - i, x1 - i, y0 + i, LuzMarco);
        s.Linea(x1 - i, y1 - i, x0 + i, y1 - i, LuzMarco);
    }
    s.RellenaRect(v.X, v.Y, v.Ancho, v.Alto, FondoCareta);

    // The four players' pieces above the viewport, and a strip of track
    // squares in their colours below it.
    const int centro = v.X + v.Ancho / 2;
    for (int j = 0; j < 4; ++j) Ficha(s, centro - 27 + 18 * j, (v.Y - 2) / 2 + 2, ColoresJugador[j]);
    constexpr int Lado = 9, Paso = 13, Casillas = 16;
    const int inicio = centro - (Casillas * Paso - (Paso - Lado)) / 2;
    const int y = v.Y + v.Alto + 2 + (H - 6 - (v.Y + v.Alto + 2) - Lado) / 2;
    for (int k = 0; k < Casillas; ++k) {
        const Color c = ColoresJugador[static_cast<std::size_t>(k / 4)];
        const int x = inicio + k * Paso;
        s.Caja(x, y, x + Lado - 1, y + Lado - 1, Oscurece(c), k % 4 == 0 ? c : Mezcla(c, 0xFFFFFF, 0.55));
    }
}

}  // namespace

Superficie DibujaMarcoCareta(const Escala& e) {
    if (e.Unidad()) {
        Superficie s(AnchoMarcoCareta, AltoMarcoCareta, FondoAbajo);
        MarcoCareta(s);
        return s;
    }
    LienzoEscalado l(AnchoMarcoCareta, AltoMarcoCareta, FondoAbajo, MultiploDe(e.E));
    MarcoCareta(l);
    return l.Reduce({0, 0, AnchoMarcoCareta, AltoMarcoCareta}, e(AnchoMarcoCareta), e(AltoMarcoCareta));
}

namespace {
Rectangulo MarcoEn(int anchoPantalla, int altoPantalla) {
    return MedidasCareta::Escalada(Escala::DePantalla(anchoPantalla, altoPantalla)).Marco;
}
}  // namespace

Careta::Careta(int anchoPantalla, int altoPantalla)
    // Only the frame is a window; the black round it is the desktop's own
    // ground, with nothing under the splash.
    : Ventana(MarcoEn(anchoPantalla, altoPantalla).Ancho, MarcoEn(anchoPantalla, altoPantalla).Alto, Negro),
      E(Escala::DePantalla(anchoPantalla, altoPantalla)),
      Medidas(MedidasCareta::Escalada(E)),
      Pic_Todos("Pic_Todos", Medidas.Marco.Ancho, Medidas.Marco.Alto, Negro),
      Pic_Careta("Pic_Careta", Medidas.Visor.Ancho, Medidas.Visor.Alto, FondoCareta) {
    SeCierraAlSalir = true;
    Pic_Todos.Sup = DibujaMarcoCareta(E);
    Centra(anchoPantalla, altoPantalla);
    Pic_Todos.Activo = Pic_Careta.Activo = false;
    Pic_Careta.X = Medidas.Visor.X;
    Pic_Careta.Y = Medidas.Visor.Y;
    Controles = {&Pic_Todos, &Pic_Careta};
}

void Careta::Activa() {
    Pasada = 1;
    Desplazamiento = InicioCareta;
    siguiente_.reset();
}

void Careta::DibujaCuadro() {
    const ImagenesPrograma& im = Imagenes();
    Superficie& s = Pic_Careta.Sup;
    const int b = Desplazamiento;
    // Cleared first: the pictures moved up a pixel and would leave their
    // last row behind.
    s.Rellena(FondoCareta);
    if (!E.Unidad()) {
        // Made at the first frame, not before the splash first shows: the
        // panel starts below the viewport.
        if (logo_.Ancho() == 0) {
            logo_ = LogoEscalado(E);
            icono_ = DibujaEmblema(E(LadoIconoCareta));
            bmp_ = BmpCaretaEscalada(E);
        }
        // The same places scaled, the strip's parts cut at their scaled rows.
        const auto parte = [&](const Rectangulo& r, int x, int y) {
            s.Copia(bmp_, E(r.X), E(r.Y), E(r.X + r.Ancho) - E(r.X), E(r.Y + r.Alto) - E(r.Y), E(x), E(y));
        };
        s.Copia(logo_, E(27), E(b));
        s.CopiaTransparente(icono_, 0, 0, icono_.Ancho(), icono_.Alto(), E(216), E(b + 4));
        parte(Titulo, 27, b + 80);
        parte(LineaTexto1, 30, b + 145);
        parte(LineaTexto2, 29, b + 186);
        return;
    }
    s.Copia(*im.Logo, 27, b);
    s.Copia(*im.Icono, 216, b + 4);
    const Superficie& bmp = *im.BmpCareta;
    s.Copia(bmp, Titulo.X, Titulo.Y, Titulo.Ancho, Titulo.Alto, 27, b + 80);
    s.Copia(bmp, LineaTexto1.X, LineaTexto1.Y, LineaTexto1.Ancho, LineaTexto1.Alto, 30, b + 145);
    s.Copia(bmp, LineaTexto2.X, LineaTexto2.Y, LineaTexto2.Ancho, LineaTexto2.Alto, 29, b + 186);
}

void Careta::Avanza() {
    if (--Desplazamiento >= FinCareta) return;
    Desplazamiento = InicioCareta;
    if (++Pasada > PasadasCareta) Terminado = true;
}

void Careta::Atiende(const Evento& e) {
    // A key, or a click once its button is released (so that the release
    // does not reach the window shown next).
    if (e.Tipo == TipoEvento::Tecla || e.Tipo == TipoEvento::Especial || e.Tipo == TipoEvento::Suelta) {
        Terminado = true;
        Cierra();
    }
}

std::optional<Instante> Careta::Tic(Instante ahora) {
    if (Terminado) return std::nullopt;
    if (siguiente_ && ahora < *siguiente_) return siguiente_;
    if (siguiente_) {
        Avanza();
        if (Terminado) {
            Cierra();
            return std::nullopt;
        }
    } else {
        siguiente_ = ahora;
    }
    DibujaCuadro();
    // A fixed period from frame to frame, whatever the painting took; a
    // frame that came late starts the count again instead of hurrying.
    *siguiente_ += PeriodoCareta;
    if (*siguiente_ < ahora) siguiente_ = ahora;
    return siguiente_;
}

void AbreCareta(Contexto& ctx, std::function<void()> alCerrar) {
    ctx.Pantalla.Abre(std::make_unique<Careta>(ctx.Pantalla.Ancho(), ctx.Pantalla.Alto()), std::move(alCerrar));
}

}  // namespace parchis
