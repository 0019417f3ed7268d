#include "handbook/ventanas/materiales/dialogo_aceros.hpp"

#include <functional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/materiales/leyes_materiales.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "section/materiales.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

TInputAcerosF1* InputAcerosF1 = nullptr;

namespace {

// The edits sit on a grid of 77 pixels, 70 wide each.
constexpr int kPasoEdits = 77;
constexpr int kAnchoEdit = 70;
constexpr int kTopEdits = 100;
constexpr int kDesplazamientoEstructural = 50;
constexpr int kModuloAcero = 200000;  // MPa

constexpr int kBilineal = 1;

// The largest ultimate strain [%] a law takes (its strength and factors: leyes_materiales.hpp).
constexpr double kMaxDeformacionAcero = 100.0;

// What a steel's values admit, in the dialog's units, wherever they are typed (the edits, the
// reinforcing grades' fields): a strength [MPa] above 0 up to what a law takes, the hardening
// ratio k = fuk/fyk from 1 (a bilinear law does not soften), a strain [%] above 0.
ui::Admite admite_resistencia() { return ui::Admite::positivo(kMaxResistenciaAceroLey); }
ui::Admite admite_endurecimiento() { return ui::Admite::entre(1.0, kMaxCoeficienteLey); }
ui::Admite admite_deformacion() { return ui::Admite::positivo(kMaxDeformacionAcero); }

// Fills a combo with the "Denom" of every grade of the table, the first selected.
void llena_combo_denominaciones(ui::DataSet& tabla, ui::ComboBox& combo) {
  combo.Clear();
  if (!tabla.Active()) return;
  for (tabla.First(); !tabla.Eof(); tabla.Next())
    combo.Items.Add(tabla.FieldByName("Denom").AsString());
  tabla.First();
  if (combo.Items.Count() > 0) combo.elige(0);
}

// A text field of the current grade as a real, or its default.
double valor_grado(ui::DataSet& tabla, const char* campo, double defecto) {
  double v = defecto;
  bool ok = false;
  if (tabla.Active() && !tabla.IsEmpty()) lee_real_flag(tabla.FieldByName(campo).AsString(), v, ok);
  return ok ? v : defecto;
}

}  // namespace

TInputAcerosF1::TInputAcerosF1() {
  disena_dialogo(*this, "InputAcerosF1", 614, 281);

  // One of the two create buttons shows, by the layout of the steel.
  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", nullptr, 0, 614);
  crea_botones_barra(*this, *ToolBar1,
                     {{&APToolButton1, "APToolButton1", "Crear Ley", 90},
                      {&AEToolButton1, "AEToolButton1", "Crear Ley", 90}});

  Label1 = crea_con_titulo<ui::Label>(*this, "Label1", nullptr, 8, 40, 60, 13, "Normativa");
  ComboBoxEx1 = crea<ui::ComboBoxEx>("ComboBoxEx1", nullptr, 8, 56, 300, 22);
  ComboBoxEx1->Text = "EN 10025-2";
  InputAcerosAPComboBoxEx1 =
      crea<ui::ComboBoxEx>("InputAcerosAPComboBoxEx1", nullptr, 8, 56, 300, 22);
  InputAcerosAEComboBoxEx1 =
      crea<ui::ComboBoxEx>("InputAcerosAEComboBoxEx1", nullptr, 320, 56, 200, 22);

  auto edit = [this](const char* nombre, int columna, const char* etiqueta,
                     const char* texto = "") {
    return crea_edit_etiquetado(*this, nombre, 8 + columna * kPasoEdits, kTopEdits, kAnchoEdit,
                                etiqueta, texto);
  };
  LabeledEdit1 = edit("LabeledEdit1", 0, "fyk [MPa]");
  LabeledEdit2 = edit("LabeledEdit2", 1, "k=fuk/fyk");
  LabeledEdit3 = edit("LabeledEdit3", 2, "eps_ud [%]");
  LabeledEdit6 = edit("LabeledEdit6", 3, "eps_uk [%]");
  LabeledEdit5 = edit("LabeledEdit5", 4, "Gamma,s", "1.15");

  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 8, 155, 300, 60);
  RadioGroup1->Caption = "Tipo de Ecuación Constitutiva";
  RadioGroup1->Items.Add("Elasto-plastico");
  RadioGroup1->Items.Add("Bilineal con rama ascendente");
  RadioGroup1->ItemIndex = 0;

  EcConstAPClientDataSet1 = crea_componente<ui::DataSet>("EcConstAPClientDataSet1");
  EcConstAPClientDataSet1->FieldDefs.Add("Calidad", ui::TipoCampo::ftString, 20);
  EcConstAPClientDataSet1->FieldDefs.Add("fyk", ui::TipoCampo::ftFloat, admite_resistencia());
  EcConstAPClientDataSet1->FieldDefs.Add("k", ui::TipoCampo::ftFloat, admite_endurecimiento());
  EcConstAPClientDataSet1->FieldDefs.Add("epsud", ui::TipoCampo::ftFloat, admite_deformacion());
  EcConstAPClientDataSet1->FieldDefs.Add("epsuk", ui::TipoCampo::ftString, 20);
  EcConstAPClientDataSet1->CreateDataSet();

  OnActivate = [this] { FormActivate(); };
  ComboBoxEx1->OnChange = [this] { ComboBoxEx1Change(); };
  InputAcerosAEComboBoxEx1->OnChange = [this] { InputAcerosAEComboBoxEx1Change(); };
  InputAcerosAPComboBoxEx1->OnChange = [this] { InputAcerosAPComboBoxEx1Change(); };
  RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
  AEToolButton1->OnClick = [this] { AEToolButton1Click(); };
  APToolButton1->OnClick = [this] { APToolButton1Click(); };

  dispone_dialogo_aceros(*this, false);
}

void dispone_dialogo_aceros(TInputAcerosF1& d, bool estructural) {
  d.InputAcerosAPComboBoxEx1->Visible = !estructural;
  d.APToolButton1->Visible = !estructural;
  d.ComboBoxEx1->Visible = estructural;
  d.Label1->Visible = estructural;
  d.InputAcerosAEComboBoxEx1->Visible = estructural;
  d.AEToolButton1->Visible = estructural;
  d.Width = 614;
  d.Height = estructural ? 331 : 281;
  d.RadioGroup1->Top = estructural ? 190 : 155;
  const int abajo = estructural ? kDesplazamientoEstructural : 0;
  d.InputAcerosAEComboBoxEx1->Top = 56;
  d.InputAcerosAPComboBoxEx1->Top = 56;
  for (ui::LabeledEdit* e :
       {d.LabeledEdit1, d.LabeledEdit2, d.LabeledEdit3, d.LabeledEdit6, d.LabeledEdit5})
    e->Top = kTopEdits + abajo;
  d.LabeledEdit2->EditLabel.Caption = estructural ? "fuk [MPa]" : "k=fuk/fyk";
}

void lee_grados_estructurales(TInputAcerosF1& d) {
  ui::DataSet& tabla = *DataModule1->EcConstAEClientDataSet1;
  lee_tipos_acero(CarpetaPrograma, d.ComboBoxEx1->Text, tabla);
  std::vector<std::string> ductilidad;
  lee_requisitos_ductilidad(CarpetaPrograma, ductilidad);
  completa_tipos_acero(tabla, ductilidad);
  llena_combo_denominaciones(tabla, *d.InputAcerosAEComboBoxEx1);
}

void TInputAcerosF1::FormActivate() {
  ComboBoxEx1->Text = CodigoEAE != 0 ? "CT-SE-A Tabla 4.1" : "EN 10025-2";
}

void TInputAcerosF1::ComboBoxEx1Change() { lee_grados_estructurales(*this); }

void TInputAcerosF1::InputAcerosAEComboBoxEx1Change() {
  ui::DataSet& tabla = *DataModule1->EcConstAEClientDataSet1;
  if (!tabla.Active()) return;
  const bool encontrado = tabla.Locate("Denom", {InputAcerosAEComboBoxEx1->Text});
  if (!encontrado && (CodigoEAE == 0 || tabla.IsEmpty())) return;
  LabeledEdit1->Text = tabla.FieldByName("fy_40_MPa").AsString();
  LabeledEdit2->Text = tabla.FieldByName("fu_40_MPa").AsString();
  LabeledEdit3->Text = tabla.FieldByName("eps_uk").AsString();
  LabeledEdit6->Text = tabla.FieldByName("eps_uk").AsString();
}

void TInputAcerosF1::InputAcerosAPComboBoxEx1Change() {
  ui::DataSet& tabla = *EcConstAPClientDataSet1;
  if (!tabla.Locate("Calidad", {InputAcerosAPComboBoxEx1->Text})) return;
  LabeledEdit1->Text = tabla.FieldByName("fyk").AsString();
  LabeledEdit2->Text = tabla.FieldByName("k").AsString();
  LabeledEdit3->Text = tabla.FieldByName("epsud").AsString();
  LabeledEdit6->Text = tabla.FieldByName("epsuk").AsString();
}

void TInputAcerosF1::RadioGroup1Click() {
  const bool bilineal = RadioGroup1->ItemIndex == kBilineal;
  LabeledEdit2->Enabled = bilineal;
  LabeledEdit3->Enabled = bilineal;
}

namespace {

// The values of the dialog's edits, in their order: fyk, the second edit (fuk of a structural
// steel, k of a reinforcing one) and eps_ud only for a bilinear law, the partial factor and
// eps_uk.
struct ValoresAcero {
  bool bilineal = false;
  double fyk = 0.0, segundo = 0.0, eps_ud = 0.0, gamma = 0.0, eps_uk = 0.0;
};

// A number typed in an edit of the dialog, refused by its label (ui/campos_numericos.hpp).
double lee_edit(ui::LabeledEdit& e, const ui::Admite& admite) {
  return ui::lee_campo(e, ui::nombre_campo(e.EditLabel.Caption), admite);
}

// A value that breaks a rule with another edit: refused naming both.
[[noreturn]] void rechaza_frente_a(ui::LabeledEdit& e, const std::string& regla,
                                   const ui::LabeledEdit& otro, double valor_otro) {
  const std::string nombre = ui::nombre_campo(e.EditLabel.Caption);
  ui::rechaza_campo(e, nombre,
                    ui::mensaje_rechazo(nombre, recorta(e.Text),
                                        "admite un número " + regla + " \"" +
                                            ui::nombre_campo(otro.EditLabel.Caption) + "\" (" +
                                            formatea_general(valor_otro) + ")"));
}

// Reads the edits the law needs, each whole and within its range: fyk, fuk and the partial factor
// above 0, k = fuk/fyk from 1, the strains above 0 (in %); fuk not below fyk and eps_ud not above
// eps_uk. A refused edit ends the request naming it, before any law is made.
ValoresAcero lee_valores_acero(TInputAcerosF1& d, bool estructural) {
  ValoresAcero v;
  v.bilineal = d.RadioGroup1->ItemIndex == kBilineal;
  v.fyk = lee_edit(*d.LabeledEdit1, admite_resistencia());
  if (v.bilineal) {
    v.segundo =
        lee_edit(*d.LabeledEdit2, estructural ? admite_resistencia() : admite_endurecimiento());
    if (estructural && v.segundo < v.fyk)
      rechaza_frente_a(*d.LabeledEdit2, "no menor que", *d.LabeledEdit1, v.fyk);
    v.eps_ud = lee_edit(*d.LabeledEdit3, admite_deformacion());
  }
  v.gamma = lee_edit(*d.LabeledEdit5, ui::Admite::positivo(kMaxCoeficienteLey));
  v.eps_uk = lee_edit(*d.LabeledEdit6, admite_deformacion());
  if (v.bilineal && v.eps_ud > v.eps_uk)
    rechaza_frente_a(*d.LabeledEdit3, "no mayor que", *d.LabeledEdit6, v.eps_uk);
  return v;
}

}  // namespace

// Structural and reinforcing laws differ in the grade they name the law after, in the hardening
// ratio and strains of the bilinear law, and in the thickness table of the structural one.
void TInputAcerosF1::AEToolButton1Click() {
  const ValoresAcero v = lee_valores_acero(*this, true);

  TMateriales materiales;
  prepara_materiales_proyecto(materiales);
  const double k = v.bilineal ? v.segundo / v.fyk : 1.0;
  materiales.DefineAceroArmaduraFy(1, kModuloAcero, v.fyk / v.gamma, k, v.eps_uk * 10.0,
                                   v.eps_uk * 10.0, v.gamma);
  ecuacion_constitutiva& ley = materiales.leyes[1];
  ley.nombre = nombre_ley_acero_estructural(InputAcerosAEComboBoxEx1->Text, v.bilineal);
  completa_ley_acero(ley, v.fyk, v.gamma);
  // Thickness limits [mm] and strengths [MPa] from the grade's columns, held by the law in m and
  // kN/m2 (the material file keeps mm and MPa).
  ui::DataSet& grados = *DataModule1->EcConstAEClientDataSet1;
  ley.tabla_espesores.clear();
  ley.tabla_resistencias.clear();
  const auto escalon = [&](double espesor_mm, const char* campo, double defecto_mpa) {
    ley.tabla_espesores.push_back(espesor_mm / 1000.0);
    ley.tabla_resistencias.push_back(valor_grado(grados, campo, defecto_mpa) * 1000.0);
  };
  if (CodigoEAE != 0) {
    escalon(16.0, "fy_40_MPa", 235.0);
    escalon(40.0, "fu_40_MPa", 225.0);
    escalon(63.0, "fy_80_MPa", 215.0);
  } else {
    escalon(40.0, "fy_40_MPa", 235.0);
    escalon(80.0, "fy_80_MPa", 215.0);
  }
  termina_ley_dialogo(materiales, *this);
}

void TInputAcerosF1::APToolButton1Click() {
  const ValoresAcero v = lee_valores_acero(*this, false);

  TMateriales materiales;
  prepara_materiales_proyecto(materiales);
  // A bilinear law takes k and eps_ud from the edits; an elasto-plastic one k = 1 and eps_ud =
  // eps_uk.
  const double k = v.bilineal ? v.segundo : 1.0;
  const double eps_ud = v.bilineal ? v.eps_ud : v.eps_uk;
  materiales.DefineAceroArmaduraFy(1, kModuloAcero, v.fyk / v.gamma, k, eps_ud * 10.0,
                                   v.eps_uk * 10.0, v.gamma);
  ecuacion_constitutiva& ley = materiales.leyes[1];
  ley.nombre = nombre_ley_armadura(InputAcerosAPComboBoxEx1->Text, LabeledEdit1->Text, v.bilineal,
                                   CodigoEspanol != 0);
  completa_ley_acero(ley, v.fyk, v.gamma);
  termina_ley_dialogo(materiales, *this);
}

}  // namespace app
