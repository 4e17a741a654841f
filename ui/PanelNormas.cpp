/*
 * Draws the four rule questions and handles their switches, working straight on the settings copy
 * that the window owns. The switches are declared once, at construction, while the picture is
 * painted afresh from the settings at each opening. A press runs from its zone through Pulsa to
 * PulsaSelector, which gets a reference to the value, the change callback and the timed step
 * shared with the window. Whether the third question counts is worked out from the starting rule
 * each time it is needed, so drawing and pressing agree.
 */
#include "ui/PanelNormas.h"

#include "board/Geometria.h"
#include "core/Acciones.h"
#include "core/Permisos.h"
#include "resources/Punteros.h"
#include "ui/PincelEscalado.h"

namespace parchis {

namespace {

constexpr int GrupoX = 157, GrupoY = 77, GrupoAncho = 316, GrupoAlto = 218;

}  // namespace

PanelNormas::PanelNormas(Contexto& ctx, Ajustes& copia, std::function<void()> alCambiar, const TablaOpciones& opciones,
                         PasoDiferido& paso)
    : E(ctx.Pantalla.EscalaPantalla()),
      // Made when the panel is first opened: most visits to the settings
      // window never open it.
      PicNormas("Pic_Normas", 0, 0, GrisFondo),
      ctx_(ctx),
      copia_(copia),
      alCambiar_(std::move(alCambiar)),
      opciones_(opciones),
      paso_(paso) {
    PicNormas.Visible = false;
    PicSalirNormas.Visible = false;
    DeclaraInterruptores();
}

bool PanelNormas::TerceraVisible() const { return copia_.NormaSalida == SalidaContando; }

void PanelNormas::DibujaPregunta(const Pregunta& p, int valor) {
    DibujaSelector(PicNormas.Sup, SelectorNormas, p.X, p.Y, Traduce(p.Titulo), opciones_(p.Fila, valor), E);
}

void PanelNormas::Abre() {
    PicNormas.X = E(X), PicNormas.Y = E(Y);
    // The exit button lives in the window's coordinates, not the panel's, so the panel's origin is
    // added: 2 + 562 = 564 across and 2 + 397 = 399 down, before scaling.
    PicSalirNormas.X = E(X + SalirX), PicSalirNormas.Y = E(Y + SalirY);
    PicNormas.Visible = PicSalirNormas.Visible = true;
    Superficie& sup = PicNormas.Sup;
    if (sup.Ancho() == 0) {
        sup = Superficie(E(Ancho), E(Alto), GrisFondo);
        sup.PonColorFondo(GrisFondo);
    }
    // The surface is kept between openings, so it is cleared first; otherwise a third question
    // drawn last time would stay after the starting rule changed.
    sup.Rellena(GrisFondo);
    PincelEscalado s{sup, E};
    const FuentesPersonal& f = Fuentes(E);
    // The light copy goes one pixel down and right, and the blue one must follow it to lie on top
    // and look engraved.
    s.Texto(231, 25, Traduce("N O R M A S   D E   J U E G O"), f.Titulo, BlancoLuz);
    s.Texto(230, 24, Traduce("N O R M A S   D E   J U E G O"), f.Titulo, AzulTitulo);
    s.Linea(231, 44, 231 + 170, 44, AzulTitulo);
    s.Linea(232, 45, 232 + 170, 45, BlancoLuz);
    // The group frame, grooved, its caption cutting the top edge.
    s.Caja(GrupoX, GrupoY, GrupoX + GrupoAncho, GrupoY + GrupoAlto, GrisSombra);
    s.Caja(GrupoX + 1, GrupoY + 1, GrupoX + 1 + GrupoAncho, GrupoY + 1 + GrupoAlto, BlancoLuz);
    const std::string grupo = Traduce(" S A L I D A S ");
    // Centred in the screen's pixels: the scaled font's width is not the layout's scaled.
    const int w = f.Grupo.Ancho(grupo);
    // At scale 1 a caption 100 pixels wide gives (316 - 100) / 2 = 108, so it starts at x = 157 +
    // 108 = 265.
    const int off = Nearest((E(GrupoAncho) - w) / 2.0);
    sup.CajaLlena(E(GrupoX) + off - E(2), E(GrupoY), E(GrupoX) + off + w + E(2), E(GrupoY + 2), GrisFondo);
    sup.Texto(E(GrupoX) + off, E(GrupoY - 5), grupo, f.Grupo, BlancoLuz);
    sup.Texto(E(GrupoX) + off - E(1), E(GrupoY - 6), grupo, f.Grupo, AzulTitulo);
    const Ajustes& a = copia_;
    DibujaPregunta(Salida, a.NormaSalida);
    DibujaPregunta(CincoObligatorio, a.NormaCincoObligatorio);
    if (TerceraVisible()) DibujaPregunta(CincoConCuatro, a.NormaCincoConCuatro);
    DibujaPregunta(SeisFuera, a.NormaSeisFuera);
}

void PanelNormas::Cierra() { PicNormas.Visible = PicSalirNormas.Visible = false; }

void PanelNormas::Pulsa(const Pregunta& p, int& valor, std::function<void()> despues) {
    PulsaSelector(ctx_, PicNormas.Sup, SelectorNormas, p.X, p.Y, valor, alCambiar_, p.Fila, opciones_, paso_,
                  std::move(despues), E);
}

// Each question's switch is a part of the panel; the third one only while
// it is shown.
void PanelNormas::DeclaraInterruptores() {
    const auto zona = [this](const Pregunta& p, std::function<bool()> visible, std::function<void()> accion) {
        Zona z;
        z.Clic = z.Puntero = AreaInterruptor(p.X, p.Y);
        // Asked at each use rather than stored, so the answer follows the game and the settings; a
        // hidden question gets a default Permiso instead of the table's.
        z.Permite = [this, visible = std::move(visible)] {
            const Permiso p = PermisoAjuste(ctx_.Ahora(), copia_, ControlAjuste::Normas);
            return visible() ? p : Permiso{};
        };
        z.AlPulsar = std::move(accion);
        z.Mano = {BuscaPuntero("ManoIndice"), PunteroSistema::Flecha};
        PicNormas.Zonas.push_back(std::move(z));
    };
    const auto siempre = [] { return true; };
    zona(SeisFuera, siempre, [this] { Pulsa(SeisFuera, copia_.NormaSeisFuera); });
    zona(Salida, siempre, [this] {
        // Only this question changes whether the third one shows, so its follow-up draws or wipes
        // that one. The wiped box runs from y = 240 to 288, inside the group frame, which ends at
        // 77 + 218 = 295, and clear of the question at 335.
        Pulsa(Salida, copia_.NormaSalida, [this] {
            if (TerceraVisible()) DibujaPregunta(CincoConCuatro, copia_.NormaCincoConCuatro);
            else PincelEscalado{PicNormas.Sup, E}.CajaLlena(175, 240, 175 + 281, 240 + 48, GrisFondo);
        });
    });
    zona(CincoObligatorio, siempre, [this] { Pulsa(CincoObligatorio, copia_.NormaCincoObligatorio); });
    zona(CincoConCuatro, [this] { return TerceraVisible(); },
         [this] { Pulsa(CincoConCuatro, copia_.NormaCincoConCuatro); });
}

bool PanelNormas::SobreInterruptor(double x, double y) const {
    const Zona* z = PicNormas.ZonaEn(x, y, true, E);
    return z && z->Permite().Mano;
}

}  // namespace parchis
