#pragma once
// The drawing suite's shared engine state: the progress memo of the menu window (its lines, with
// a hook through which the window shows each new one), the drawing programs' working folder and
// the folder of the work chosen in the menu.

#include <functional>
#include <string>
#include <vector>

// Appends `texto` as one line to the menu memo, unless it is exactly "0".
void escribe_mensaje_menu(const std::string& texto);
// The memo's lines, oldest first.
extern std::vector<std::string> LineasMenu;
// Called with each line appended (the menu window shows it); none: the lines are only kept.
extern std::function<void(const std::string&)> AlEscribirMensajeMenu;

// The drawing programs' working folder (they change the current folder to it before writing).
extern std::string CarpetaTrabajoPlanos;
// The folder of the work chosen in the menu window; empty until a work is chosen.
extern std::string CarpetaObraElegida;

// Back to the start values (tests).
void reinicia_menu_planos();
