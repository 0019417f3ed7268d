#include "drawings/piers/programa_pilas.hpp"

#include <atomic>
#include <string>

#include "common/ruta.hpp"
#include "common/errores.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {
std::atomic<ProgramaPilas> programa_actual{ProgramaPilas::Geometria};
}  // namespace

ProgramaPilas programa_pilas() { return programa_actual.load(); }

void fija_programa_pilas(ProgramaPilas programa) { programa_actual.store(programa); }

std::string texto_no_encontrado_pilas() {
  // The reinforcement program writes the old console code page's "ó" (0xA2), which the suite's
  // Windows-1252 files show as "¢".
  return es_geometria_pilas() ? "NO se encontr\u00F3 " : "NO se encontr\u00A2 ";
}

void entra_carpeta_obra_pilas() {
  if (CarpetaObraElegida.empty()) return;
  if (!existe_carpeta(CarpetaObraElegida)) throw ErrorES(3, CarpetaObraElegida);
  fija_carpeta_actual(CarpetaObraElegida);
}

std::string texto_rechazo_pilas(int s, const std::string& texto) {
  return texto.rfind("Pila ", 0) == 0 ? texto : "Pila " + std::to_string(s) + ": " + texto;
}
