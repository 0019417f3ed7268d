#include "app/mensajes_golt.hpp"

#include "app/estado_golt.hpp"
#include "common/archivos.hpp"
#include "common/texto.hpp"
#include "ui/menu.hpp"

namespace app {

ui::Cadenas MensajesUniones;
TDMGolt1* DMGolt1 = nullptr;

namespace {

void titula(ui::MenuItem& raiz) {
  for (int i = 0; i < raiz.Count(); ++i) {
    ui::MenuItem& m = *raiz.Items(i);
    if (m.HelpContext != 0) m.Caption = MensajesUniones[m.HelpContext];
    titula(m);
  }
}

}  // namespace

std::string mensaje_uniones(int n) { return sustituye_todo(MensajesUniones[n], "¬¬", "\n"); }

void titula_menus(ui::Contenedor& contenedor) {
  for (const auto& c : contenedor.componentes_propios()) {
    if (auto* m = dynamic_cast<ui::MainMenu*>(c.get()))
      titula(m->Items);
    else if (auto* p = dynamic_cast<ui::PopupMenu*>(c.get()))
      titula(p->Items);
  }
}

TDMGolt1::TDMGolt1() {
  Name = "DMGolt1";
  Visible = false;
}

void TDMGolt1::CargaMensajesUniones() {
  MensajesUniones.Clear();
  MensajesUniones.Add("");
  for (int n = 1;; ++n) {
    const std::string valor = lee_ini(ArchivoTextos, "MessagesUnions", std::to_string(n));
    if (valor.empty()) break;
    MensajesUniones.Add(valor);
  }
}

void TDMGolt1::AplicaTitulosMenus() { titula_menus(*this); }

}  // namespace app
