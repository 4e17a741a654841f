// The mouse pointers: 32 × 32 colour pictures with their hot spots, looked
// up by name without regard to case: the thirteen of the pointer table and
// the program's own hourglass, RelojArena, worn while the Maestro thinks.
// The other hourglass and the no-entry sign are the platform's own and are
// not here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/Escala.h"
#include "platform/Superficie.h"

namespace parchis {

constexpr int LadoPuntero = 32;
constexpr int NumPunteros = 14;

struct Puntero {
    std::string Nombre;   // as the program names it: "ManoIndice", "DadoAmar", ...
    Superficie Imagen;    // 32 × 32, `Transparente` around the shape
    int X = 0, Y = 0;     // hot spot
};

// The pointing hand's pixel map: 'K' outline, 'W' skin, 'g' its shade,
// 'G' the cuff. The tutor's image Ima_Señalar is drawn from it too.
std::span<const std::string_view> MapaManoSenalando();

// All of them, in the order of the pointer table, the hourglass last. Built
// once, thread-safe.
std::span<const Puntero> Punteros();

// The pointer of that name, case ignored; nullptr for an unknown name.
const Puntero* BuscaPuntero(std::string_view nombre);

// The same drawn for a scale: 32 E square, each drawn at the next
// whole multiple and reduced, hot spots at the scaled pixel. The 1 x ones
// for E = 1. Built once per scale, thread-safe.
std::span<const Puntero> Punteros(const Escala& e);
const Puntero* BuscaPuntero(std::string_view nombre, const Escala& e);

// Anything that can wear a custom pointer: the application, a window or a
// control. The window layer implements it.
class ConPuntero {
public:
    virtual ~ConPuntero() = default;
    virtual void PonPunteroPropio(const Puntero& puntero) = 0;
};

// PonCursor(object, name): gives the object the custom pointer of that name.
// An unknown name changes nothing and returns false.
bool PonCursor(ConPuntero& objeto, std::string_view nombre);

}  // namespace parchis
