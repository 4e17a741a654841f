// A small window that asks for one short text, in the message dialog's
// look: the code of another computer's game, as its host shows it, or the
// address of a host. A text field (Txt_Codigo) below the question, Sí and
// No below it. Enter or Sí takes what is typed once `Admite` accepts it;
// Escape or No cancels. Typing goes to the field from the start.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/CampoTexto.h"
#include "ui/Contexto.h"
#include "ui/Mensajes.h"

namespace parchis {

struct PreguntaTexto {
    std::string Titulo, Texto;  // the question takes one line
    int Maximo = 9;             // characters the field holds
    int AnchoCampo = 120;       // at 1 x
    // Whether the text may be taken; empty: any text that is not empty.
    std::function<bool(const std::string&)> Admite;
};

class VentanaCodigo : public Mensajes {
public:
    VentanaCodigo(Contexto& ctx, const PreguntaTexto& p);

    CampoTexto Txt_Codigo;
    // Sí or Enter with a text it admits.
    bool Aceptada() const { return Si(); }
    std::string Escrito() const { return Txt_Codigo.Texto(); }
    bool Admisible() const;

    void Atiende(const Evento& e) override;
    void Activa() override;
    std::optional<Instante> Tic(Instante ahora) override;

private:
    // `lineas`: the question's, as the dialog's font breaks it.
    VentanaCodigo(Contexto& ctx, PreguntaTexto p, int lineas);
    void Termina(bool acepta);
    void Recorta();

    Contexto& ctx_;
    PreguntaTexto p_;
    bool recortando_ = false;
};

// Opens the window over the top one; `alCerrar` gets the text taken, or
// nothing when it was cancelled (or the end of the program closed it).
void PideTexto(Contexto& ctx, PreguntaTexto p, std::function<void(std::optional<std::string>)> alCerrar);

}  // namespace parchis
