#pragma once
#include <string>
#include "ui/Contexto.h"
namespace parchis {
bool Mensaje(Contexto& ctx, const std::string& titulo, const std::string& texto, int lineas, int botones);
bool ConfirmaSalida(Contexto& ctx);
bool ConfirmaNuevaPartida(Contexto& ctx);
}
