#include "handbook/ventanas/materiales/resistencia_material.hpp"

#include <string>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/materiales/leyes_materiales.hpp"
#include "section/materiales.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

TResistenciaMaterial* ResistenciaMaterial = nullptr;

namespace {

constexpr double kFckMaximo = 90.0;   // MPa: the concrete laws end there
constexpr double kModuloAcero = 200000.0;  // MPa
constexpr double kDeformacionUltimaAcero = 10.0;  // per mille
constexpr int kPuntosSargin = 13;

// A number typed in an edit of the dialog, refused by its label (ui/campos_numericos.hpp).
double lee_edit(ui::LabeledEdit& e, const ui::Admite& admite) {
  return ui::lee_campo(e, ui::nombre_campo(e.EditLabel.Caption), admite);
}

// The concrete values of both concrete laws, each whole and within its range: alpha_cc above 0 and
// up to 1, fck above 0 and up to the laws' 90 MPa, gamma_c above 0. A refused edit ends the
// request naming it, before any law is made.
struct ValoresHormigon {
  double alfa_cc = 1.0;
  double fck = 0.0;
  double gamma_c = 1.0;
};

ValoresHormigon lee_hormigon(TResistenciaMaterial& d) {
  ValoresHormigon v;
  v.fck = lee_edit(*d.LabeledEdit1, ui::Admite::positivo(kFckMaximo));
  v.gamma_c = lee_edit(*d.LabeledEdit2, ui::Admite::positivo(kMaxCoeficienteLey));
  v.alfa_cc = lee_edit(*d.LabeledEdit3, ui::Admite::mayor_que(0.0, 1.0));
  return v;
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
  const ValoresHormigon v = lee_hormigon(*this);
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
  const ValoresHormigon v = lee_hormigon(*this);
  TMateriales materiales;
  prepara_materiales_proyecto(materiales);
  materiales.DefineHormigonParabolaRectangulo(1, "", v.fck, v.gamma_c, v.alfa_cc);
  ecuacion_constitutiva& ley = materiales.leyes[1];
  ley.nombre = "HA-" + primer_campo_texto(LabeledEdit1->Text);
  completa_ley_hormigon(ley, v.alfa_cc, v.gamma_c);
  termina_ley_dialogo(materiales, *this);
}

void TResistenciaMaterial::ToolButton2Click() {
  const double fy = lee_edit(*LabeledEdit1, ui::Admite::positivo(kMaxResistenciaAceroLey));
  const double gamma = lee_edit(*LabeledEdit2, ui::Admite::positivo(kMaxCoeficienteLey));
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
