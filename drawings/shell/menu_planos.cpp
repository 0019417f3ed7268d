// The drawing suite's shared engine state.

#include "drawings/shell/menu_planos.hpp"

std::vector<std::string> LineasMenu;
std::function<void(const std::string&)> AlEscribirMensajeMenu;
std::string CarpetaTrabajoPlanos;
std::string CarpetaObraElegida;

void escribe_mensaje_menu(const std::string& texto) {
  if (texto == "0") return;
  LineasMenu.push_back(texto);
  if (AlEscribirMensajeMenu) AlEscribirMensajeMenu(texto);
}

void reinicia_menu_planos() {
  LineasMenu.clear();
  AlEscribirMensajeMenu = nullptr;
  CarpetaTrabajoPlanos.clear();
  CarpetaObraElegida.clear();
}
