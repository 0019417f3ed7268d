#include "handbook/ventanas/materiales/resistencia_material.hpp"

#include <string>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/materiales/leyes_materiales.hpp"
#include "section/materiales.hpp"

namespace app {

TResistenciaMaterial* ResistenciaMaterial = nullptr;

namespace {

constexpr double kFckMaximo = 90.0;   // MPa: the concrete laws end there
constexpr double kModuloAcero = 200000.0;  // MPa
constexpr double kDeformacionUltimaAcero = 10.0;  // per mille
constexpr int kPuntosSargin = 13;

bool lee_edit(const ui::LabeledEdit& e, double& valor) {
  bool ok = false;
  double v = 0.0;
  lee_real_flag(e.Text, v, ok);
  if (ok) valor = v;
  return ok;
}

// The concrete values of both concrete laws. False after an error, which makes "" the current
// law — except a strength beyond the laws, which ends the button without touching it.
struct ValoresHormigon {
  double alfa_cc = 1.0;
  double fck = 0.0;
  double gamma_c = 1.0;
};

bool lee_hormigon(TResistenciaMaterial& d, ValoresHormigon& v) {
  if (!lee_edit(*d.LabeledEdit3, v.alfa_cc)) {
    v.alfa_cc = 1.0;
    d.LabeledEdit3->Text = "1.00";
  }
  const bool fck_ok = lee_edit(*d.LabeledEdit1, v.fck);
  if (fck_ok && v.fck > kFckMaximo) {
    muestra_error_ok(texto_idioma(229));
    return false;
  }
  // A factor of zero or below would divide the strength by nothing.
  const bool gamma_ok = lee_edit(*d.LabeledEdit2, v.gamma_c) && v.gamma_c > 0.0;
  if (!fck_ok || !gamma_ok) {
    muestra_error_ok(texto_idioma(fck_ok ? 5 : 2));
    fija_ley_actual("");
    return false;
  }
  return true;
}

}  // namespace

TResistenciaMaterial::TResistenciaMaterial() {
  disena_dialogo(*this, "ResistenciaMaterial", 260, 240);
  Caption = "Resistencia Material";

  // The menu item that opens the dialog shows the one button of its law.
  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", nullptr, 0, 252);
  crea_botones_barra(*this, *ToolBar1,
                     {{&ToolButton1, "ToolButton1", "Crear Ley", 80},
                      {&ToolButton2, "ToolButton2", "Crear Ley", 80},
                      {&ToolButton3, "ToolButton3", "Crear Ley", 80}});

  LabeledEdit1 = crea_edit_etiquetado(*this, "LabeledEdit1", 16, 56, 100, "fck [MPa]", "25");
  CheckBox1 = crea<ui::CheckBox>("CheckBox1", nullptr, 132, 58, 120, 17);
  CheckBox1->Caption = "Tension Stiffening";
  CheckBox1->Checked = true;
  LabeledEdit2 = crea_edit_etiquetado(*this, "LabeledEdit2", 16, 104, 100, "gammaC", "1.00");
  LabeledEdit3 = crea_edit_etiquetado(*this, "LabeledEdit3", 16, 152, 100, "alphacc", "1.00");

  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  ToolButton2->OnClick = [this] { ToolButton2Click(); };
  ToolButton3->OnClick = [this] { ToolButton3Click(); };
}

void TResistenciaMaterial::ToolButton1Click() {
  ValoresHormigon v;
  if (!lee_hormigon(*this, v)) return;
  const bool tension_stiffening = CheckBox1->Checked;
  TMateriales materiales;
  prepara_materiales_proyecto(materiales);
  materiales.DefineHormigonSargin(1, tension_stiffening, v.fck, v.gamma_c, v.alfa_cc, 1.0,
                                  kPuntosSargin, "");
  ecuacion_constitutiva& ley = materiales.leyes[1];
  const std::string fck = primer_campo_texto(LabeledEdit1->Text);
  ley.nombre = "H-" + fck + (tension_stiffening ? "SARGIN-TS" : "SARGIN");
  completa_ley_hormigon(ley, 1.0, 1.0);
  termina_ley_dialogo(materiales, *this);
}

void TResistenciaMaterial::ToolButton3Click() {
  ValoresHormigon v;
  if (!lee_hormigon(*this, v)) return;
  TMateriales materiales;
  prepara_materiales_proyecto(materiales);
  materiales.DefineHormigonParabolaRectangulo(1, "", v.fck, v.gamma_c, v.alfa_cc);
  ecuacion_constitutiva& ley = materiales.leyes[1];
  ley.nombre = "HA-" + primer_campo_texto(LabeledEdit1->Text);
  completa_ley_hormigon(ley, v.alfa_cc, v.gamma_c);
  termina_ley_dialogo(materiales, *this);
}

void TResistenciaMaterial::ToolButton2Click() {
  double fy = 0.0, gamma = 1.0;
  const bool fy_ok = lee_edit(*LabeledEdit1, fy);
  const bool gamma_ok = lee_edit(*LabeledEdit2, gamma) && gamma > 0.0;
  if (!fy_ok || !gamma_ok) {
    muestra_error_ok(texto_idioma(fy_ok ? 5 : 2));
    fija_ley_actual("");
    return;
  }
  TMateriales materiales;
  prepara_materiales_proyecto(materiales);
  materiales.DefineAceroArmaduraB(1, "", kModuloAcero, fy / gamma, kDeformacionUltimaAcero,
                                  gamma);
  ecuacion_constitutiva& ley = materiales.leyes[1];
  const std::string texto_fy = primer_campo_texto(LabeledEdit1->Text);
  ley.nombre = CheckBox1->Checked ? "S-" + texto_fy : "B-" + texto_fy + "-S";
  completa_ley_acero(ley, fy, gamma);
  termina_ley_dialogo(materiales, *this);
}

}  // namespace app
