// The main window's six command buttons: what each one asks the program
// to do, and the table of their rows.
#pragma once

#include <vector>

#include "core/Permisos.h"
#include "ui/TablaBotones.h"

namespace parchis {

class VentanaMesa;

// The rows of the six buttons on the panel Pic_Botones, in button order:
// picture, tooltip, help topic, whether it acts now, and its command, sent
// to VentanaMesa::AlComando.
std::vector<FilaBoton> FilasMando(VentanaMesa& mesa);

}  // namespace parchis
