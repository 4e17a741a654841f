// sonda_e2e: what the end-to-end scripts cannot ask xdotool or xwd for.
// Board positions come from the program's own geometry; the screen, the
// pointer and the windows are read from the X server (DISPLAY), quickly
// enough to poll in a loop.
//
//   posicion WxH CASILLA JUGADOR CAJA META   centre of a position: "x y"
//   cuadro WxH JUGADOR                        corner box: "x y lado"
//   lado WxH                                  side of the board with its frame
//   escala WxH V ...                          lengths of the 1 x layout at that screen's scale
//   coloca WxH ANCHO ALTO                     where a window of that size stands: "x y"
//   mesa WxH                                  the main window's controls: "name x y w h" a line
//   estado WxH LINEA1 LINEA2 SALIDA.png       the status line's box with those lines, written as
//                                             a PNG: "x y w h" ("0 0 0 0" where none shows)
//   pixel X Y                                 colour on screen: rrggbb
//   huella X Y W H                            hash of a screen region
//   estable X Y W H QUIETO_MS LIMITE_MS       exit 0 once the region has not changed for QUIETO_MS
//   espera-color X Y [!]RRGGBB LIMITE_MS      exit 0 once the pixel has that colour (with "!": any
//                                             other); prints the realtime clock then, in nanoseconds
//   vigila MS X,Y,W,H ...                     watch regions for MS milliseconds: prints "listo"
//                                             once the first look is taken, then per region the
//                                             number of times it left its first look
//   puntero DIR                               name of the pointer shown now, matched against the
//                                             NAME_HX_HY.pam pictures in DIR ("otro" when none fits),
//                                             then its hot spot
//   busca PAM RADIO X,Y ...                   where the picture stands on screen, looked for within
//                                             RADIO pixels of each point in turn: "i x y" for the
//                                             first point (from 1) near which it is found
//   cierra VENTANA                            asks the window to close (WM_DELETE_WINDOW)
//   cruza                                     the window under the pointer sees it leave and
//                                             enter again where it is (a small window mapped
//                                             under it and taken away)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/Geometria.h"
#include "platform/Escala.h"
#include "platform/Png.h"
#include "ui/Colocacion.h"
#include "ui/CuadroEstado.h"
#include "ui/VentanaMesa.h"

namespace {

using Reloj = std::chrono::steady_clock;

[[noreturn]] void Falla(const std::string& texto) {
    std::fprintf(stderr, "sonda_e2e: %s\n", texto.c_str());
    std::exit(2);
}

int Entero(const char* t) {
    char* fin = nullptr;
    const long v = std::strtol(t, &fin, 0);
    if (fin == t || *fin != '\0') Falla(std::string("no es un número: ") + t);
    return static_cast<int>(v);
}

parchis::Geometria LeeGeometria(const char* t) {
    int ancho = 0, alto = 0;
    if (std::sscanf(t, "%dx%d", &ancho, &alto) != 2) Falla(std::string("se esperaba ANCHOxALTO: ") + t);
    return parchis::Geometria(ancho, alto);
}

Display* Abre() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) Falla("no hay pantalla");
    return d;
}

struct Zona {
    int x = 0, y = 0, w = 1, h = 1;
};

Zona LeeZona(const char* t) {
    Zona z;
    if (std::sscanf(t, "%d,%d,%d,%d", &z.x, &z.y, &z.w, &z.h) != 4) Falla(std::string("se esperaba X,Y,W,H: ") + t);
    return z;
}

// FNV-1a over the region's pixels; the part outside the screen is left out.
unsigned long long Huella(Display* d, Zona z) {
    const int ancho = DisplayWidth(d, DefaultScreen(d)), alto = DisplayHeight(d, DefaultScreen(d));
    z.w = std::min(z.w, ancho - z.x);
    z.h = std::min(z.h, alto - z.y);
    if (z.x < 0 || z.y < 0 || z.w <= 0 || z.h <= 0) Falla("zona fuera de la pantalla");
    XImage* im = XGetImage(d, DefaultRootWindow(d), z.x, z.y, static_cast<unsigned>(z.w), static_cast<unsigned>(z.h),
                           AllPlanes, ZPixmap);
    if (!im) Falla("XGetImage");
    unsigned long long h = 1469598103934665603ull;
    for (int y = 0; y < z.h; ++y)
        for (int x = 0; x < z.w; ++x) {
            h ^= XGetPixel(im, x, y) & 0xFFFFFF;
            h *= 1099511628211ull;
        }
    XDestroyImage(im);
    return h;
}

unsigned long Pixel(Display* d, int x, int y) {
    XImage* im = XGetImage(d, DefaultRootWindow(d), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!im) Falla("XGetImage");
    const unsigned long p = XGetPixel(im, 0, 0) & 0xFFFFFF;
    XDestroyImage(im);
    return p;
}

long long Milisegundos(Reloj::time_point desde) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - desde).count();
}

// A picture as non-premultiplied ARGB, from a PAM file (RGB or RGB_ALPHA).
struct Dibujo {
    std::string nombre;
    int hx = 0, hy = 0, w = 0, h = 0;
    std::vector<unsigned> argb;
};

bool LeePam(const std::filesystem::path& f, Dibujo& dib) {
    std::ifstream in(f, std::ios::binary);
    std::string linea, tipo;
    int prof = 0;
    if (!std::getline(in, linea) || linea != "P7") return false;
    while (std::getline(in, linea) && linea != "ENDHDR") {
        std::istringstream s(linea);
        std::string clave;
        s >> clave;
        if (clave == "WIDTH") s >> dib.w;
        else if (clave == "HEIGHT") s >> dib.h;
        else if (clave == "DEPTH") s >> prof;
        else if (clave == "TUPLTYPE") s >> tipo;
    }
    if (dib.w <= 0 || dib.h <= 0 || (prof != 3 && prof != 4)) return false;
    std::vector<unsigned char> b(static_cast<size_t>(dib.w * dib.h * prof));
    if (!in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()))) return false;
    dib.argb.resize(static_cast<size_t>(dib.w * dib.h));
    for (size_t i = 0; i < dib.argb.size(); ++i) {
        const unsigned char* p = &b[i * static_cast<size_t>(prof)];
        const unsigned a = prof == 4 ? p[3] : 255u;
        dib.argb[i] = a << 24 | unsigned(p[0]) << 16 | unsigned(p[1]) << 8 | p[2];
    }
    return true;
}

// Pixels that differ: opaque against transparent, or two opaque colours
// more than a little apart.
int Diferencias(const Dibujo& a, const std::vector<unsigned>& b) {
    int n = 0;
    for (size_t i = 0; i < a.argb.size(); ++i) {
        const unsigned p = a.argb[i], q = b[i];
        const bool op = (p >> 24) >= 128, oq = (q >> 24) >= 128;
        if (op != oq) { ++n; continue; }
        if (!op) continue;
        for (int s = 0; s < 24; s += 8) {
            const int cp = int(p >> s & 255), cq = int(q >> s & 255);
            if (std::abs(cp - cq) > 24) { ++n; break; }
        }
    }
    return n;
}

int Puntero(const char* carpeta) {
    Display* d = Abre();
    int ev = 0, er = 0;
    if (!XFixesQueryExtension(d, &ev, &er)) Falla("sin XFIXES");
    XFixesCursorImage* c = XFixesGetCursorImage(d);
    if (!c) Falla("XFixesGetCursorImage");
    // The server keeps premultiplied alpha: undo it so the colours compare.
    std::vector<unsigned> pix(static_cast<size_t>(c->width) * c->height);
    for (size_t i = 0; i < pix.size(); ++i) {
        const unsigned v = static_cast<unsigned>(c->pixels[i]);
        const unsigned a = v >> 24;
        unsigned r = v >> 16 & 255, g = v >> 8 & 255, b = v & 255;
        if (a != 0 && a != 255) { r = r * 255 / a; g = g * 255 / a; b = b * 255 / a; }
        pix[i] = a << 24 | std::min(r, 255u) << 16 | std::min(g, 255u) << 8 | std::min(b, 255u);
    }
    std::string mejor = "otro";
    int menos = c->width * c->height / 50 + 1;  // at most 2% of the pixels may differ
    for (const auto& f : std::filesystem::directory_iterator(carpeta)) {
        if (f.path().extension() != ".pam") continue;
        Dibujo dib;
        const std::string base = f.path().stem().string();
        const auto p1 = base.find('_'), p2 = base.rfind('_');
        if (p1 == std::string::npos || p1 == p2) continue;
        dib.nombre = base.substr(0, p1);
        dib.hx = std::atoi(base.substr(p1 + 1, p2 - p1 - 1).c_str());
        dib.hy = std::atoi(base.substr(p2 + 1).c_str());
        if (!LeePam(f.path(), dib) || dib.w != c->width || dib.h != c->height) continue;
        if (dib.hx != c->xhot || dib.hy != c->yhot) continue;
        const int n = Diferencias(dib, pix);
        if (n < menos) { menos = n; mejor = dib.nombre; }
    }
    std::printf("%s %d %d\n", mejor.c_str(), c->xhot, c->yhot);
    XFree(c);
    XCloseDisplay(d);
    return 0;
}

// The whole screen once, then the picture compared in memory at every
// offset near each point: its opaque pixels must match exactly.
int Busca(const char* pam, int radio, int n, char** puntos) {
    Dibujo dib;
    if (!LeePam(pam, dib)) Falla(std::string("no se puede leer ") + pam);
    Display* d = Abre();
    const int ancho = DisplayWidth(d, DefaultScreen(d)), alto = DisplayHeight(d, DefaultScreen(d));
    XImage* im = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(ancho), static_cast<unsigned>(alto),
                           AllPlanes, ZPixmap);
    if (!im) Falla("XGetImage");
    const auto encaja = [&](int x0, int y0) {
        if (x0 < 0 || y0 < 0 || x0 + dib.w > ancho || y0 + dib.h > alto) return false;
        for (int y = 0; y < dib.h; ++y)
            for (int x = 0; x < dib.w; ++x) {
                const unsigned p = dib.argb[static_cast<size_t>(y * dib.w + x)];
                if ((p >> 24) < 128) continue;
                if ((XGetPixel(im, x0 + x, y0 + y) & 0xFFFFFF) != (p & 0xFFFFFF)) return false;
            }
        return true;
    };
    for (int i = 0; i < n; ++i) {
        int px = 0, py = 0;
        if (std::sscanf(puntos[i], "%d,%d", &px, &py) != 2) Falla(std::string("se esperaba X,Y: ") + puntos[i]);
        // nearest offsets first
        for (int r = 0; r <= radio; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                    if (encaja(px + dx, py + dy)) {
                        std::printf("%d %d %d\n", i + 1, px + dx, py + dy);
                        XDestroyImage(im);
                        XCloseDisplay(d);
                        return 0;
                    }
                }
    }
    XDestroyImage(im);
    XCloseDisplay(d);
    return 1;
}

int Cierra(const char* ventana) {
    Display* d = Abre();
    const Window w = static_cast<Window>(std::strtoul(ventana, nullptr, 0));
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    if (!XSendEvent(d, w, False, NoEventMask, &e)) Falla("XSendEvent");
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}

int Cruza() {
    Display* d = Abre();
    const Window raiz = DefaultRootWindow(d);
    Window r, hijo;
    int x, y, wx, wy;
    unsigned botones;
    if (!XQueryPointer(d, raiz, &r, &hijo, &x, &y, &wx, &wy, &botones)) Falla("XQueryPointer");
    XSetWindowAttributes a{};
    a.override_redirect = True;
    const Window w = XCreateWindow(d, raiz, x - 2, y - 2, 5, 5, 0, 0, InputOnly, CopyFromParent, CWOverrideRedirect, &a);
    XMapRaised(d, w);
    XSync(d, False);
    XDestroyWindow(d, w);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}

int Vigila(int ms, int n, char** zonasTxt) {
    Display* d = Abre();
    std::vector<Zona> zonas;
    for (int i = 0; i < n; ++i) zonas.push_back(LeeZona(zonasTxt[i]));
    std::vector<unsigned long long> primera, anterior;
    for (const auto& z : zonas) primera.push_back(Huella(d, z));
    anterior = primera;
    std::vector<int> salidas(zonas.size(), 0);
    std::printf("listo\n");
    std::fflush(stdout);
    const auto inicio = Reloj::now();
    while (Milisegundos(inicio) < ms) {
        for (size_t i = 0; i < zonas.size(); ++i) {
            const auto h = Huella(d, zonas[i]);
            if (h != primera[i] && anterior[i] == primera[i]) ++salidas[i];
            anterior[i] = h;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (size_t i = 0; i < zonas.size(); ++i) std::printf("%d%s", salidas[i], i + 1 < zonas.size() ? " " : "\n");
    XCloseDisplay(d);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) Falla("falta la orden");
    const std::string orden = argv[1];
    const auto necesita = [&](int n) {
        if (argc != n + 2) Falla(orden + ": número de argumentos");
    };
    if (orden == "posicion") {
        necesita(5);
        const auto p = LeeGeometria(argv[2]).PosicionCasilla(Entero(argv[3]), Entero(argv[4]), Entero(argv[5]),
                                                             Entero(argv[6]));
        std::printf("%d %d\n", p.PosX, p.PosY);
    } else if (orden == "cuadro") {
        necesita(2);
        const auto g = LeeGeometria(argv[2]);
        const int j = Entero(argv[3]);
        if (j < 1 || j > 4) Falla("jugador de 1 a 4");
        std::printf("%d %d %d\n", g.CuadroX[static_cast<size_t>(j)], g.CuadroY[static_cast<size_t>(j)], g.LadoCuadro);
    } else if (orden == "lado") {
        necesita(1);
        std::printf("%d\n", LeeGeometria(argv[2]).LadoTablero);
    } else if (orden == "escala") {
        if (argc < 4) Falla("escala: WxH V...");
        const auto g = LeeGeometria(argv[2]);
        const parchis::Escala e = parchis::Escala::DePantalla(g.AnchoPantalla, g.AltoPantalla);
        for (int i = 3; i < argc; ++i) std::printf("%s%d", i > 3 ? " " : "", e(Entero(argv[i])));
        std::printf("\n");
    } else if (orden == "coloca") {
        necesita(3);
        const auto g = LeeGeometria(argv[2]);
        const auto r = parchis::Colocacion(Entero(argv[3]), Entero(argv[4]), g.AnchoPantalla, g.AltoPantalla);
        std::printf("%d %d\n", r.X, r.Y);
    } else if (orden == "estado") {
        // estado WxH LINEA1 LINEA2 SALIDA.png: the status line's box as the main
        // window writes those lines, and its place: x y w h (nothing shown: 0 0 0 0).
        necesita(4);
        const auto g = LeeGeometria(argv[2]);
        const parchis::Escala e = parchis::Escala::DePantalla(g.AnchoPantalla, g.AltoPantalla);
        parchis::CuadroEstado c(e);
        c.Coloca(parchis::DisponeControles(g.AnchoPantalla, g.AltoPantalla).Estado);
        c.Muestra({argv[3], argv[4]});
        const parchis::Control& k = c.Caja();
        if (!k.Visible) {
            std::printf("0 0 0 0\n");
        } else {
            parchis::EscribePng(k.Sup, argv[5]);
            std::printf("%d %d %d %d\n", k.X, k.Y, k.Sup.Ancho(), k.Sup.Alto());
        }
    } else if (orden == "mesa") {
        // mesa WxH: where the main window's controls stand, a line each as
        // "name x y w h"; first "abajo 0|1", then the buttons' corners.
        necesita(1);
        const auto g = LeeGeometria(argv[2]);
        const parchis::ControlesMesa c = parchis::DisponeControles(g.AnchoPantalla, g.AltoPantalla);
        std::printf("abajo %d\n", c.Abajo ? 1 : 0);
        auto linea = [](const char* nombre, const parchis::Rectangulo& r) {
            std::printf("%s %d %d %d %d\n", nombre, r.X, r.Y, r.Ancho, r.Alto);
        };
        linea("panel", c.Panel);
        for (int i = 1; i <= 6; ++i) {
            const auto& p = c.Medidas.PosicionBoton[static_cast<std::size_t>(i)];
            const std::string nombre = "boton" + std::to_string(i);
            linea(nombre.c_str(), {c.Panel.X + p[0], c.Panel.Y + p[1], c.Medidas.LadoBoton, c.Medidas.LadoBoton});
        }
        linea("grabadora", c.Grabadora);
        linea("lista", c.Lista);
        linea("estado", c.Estado);
        linea("libre", c.Libre);
    } else if (orden == "pixel") {
        necesita(2);
        Display* d = Abre();
        std::printf("%06lx\n", Pixel(d, Entero(argv[2]), Entero(argv[3])));
        XCloseDisplay(d);
    } else if (orden == "huella") {
        necesita(4);
        Display* d = Abre();
        std::printf("%016llx\n", Huella(d, {Entero(argv[2]), Entero(argv[3]), Entero(argv[4]), Entero(argv[5])}));
        XCloseDisplay(d);
    } else if (orden == "estable") {
        necesita(6);
        Display* d = Abre();
        const Zona z{Entero(argv[2]), Entero(argv[3]), Entero(argv[4]), Entero(argv[5])};
        const int quieto = Entero(argv[6]), limite = Entero(argv[7]);
        const auto inicio = Reloj::now();
        auto h = Huella(d, z);
        auto desde = Reloj::now();
        while (Milisegundos(desde) < quieto) {
            if (Milisegundos(inicio) > limite) return 1;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const auto nueva = Huella(d, z);
            if (nueva != h) { h = nueva; desde = Reloj::now(); }
        }
        XCloseDisplay(d);
    } else if (orden == "espera-color") {
        necesita(4);
        Display* d = Abre();
        const int x = Entero(argv[2]), y = Entero(argv[3]), limite = Entero(argv[5]);
        const bool otro = argv[4][0] == '!';
        const unsigned long color = std::strtoul(argv[4] + (otro ? 1 : 0), nullptr, 16);
        const auto inicio = Reloj::now();
        while ((Pixel(d, x, y) == color) == otro) {
            if (Milisegundos(inicio) > limite) return 1;
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        const auto ahora = std::chrono::system_clock::now().time_since_epoch();
        std::printf("%lld\n", static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(ahora).count()));
        XCloseDisplay(d);
    } else if (orden == "vigila") {
        if (argc < 4) Falla("vigila MS X,Y,W,H ...");
        return Vigila(Entero(argv[2]), argc - 3, argv + 3);
    } else if (orden == "puntero") {
        necesita(1);
        return Puntero(argv[2]);
    } else if (orden == "busca") {
        if (argc < 5) Falla("busca PAM RADIO X,Y ...");
        return Busca(argv[2], Entero(argv[3]), argc - 4, argv + 4);
    } else if (orden == "cierra") {
        necesita(1);
        return Cierra(argv[2]);
    } else if (orden == "cruza") {
        return Cruza();
    } else {
        Falla("orden desconocida: " + orden);
    }
    return 0;
}
