#include "handbook/ventanas/secciones/eif.hpp"

#include <cmath>
#include <string>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/chapas_secs_param.hpp"
#include "handbook/ventanas/secciones/clase_seccion.hpp"
#include "handbook/ventanas/secciones/pagina_secs_param.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"

namespace app {

TEIF* EIF = nullptr;

namespace {

// Modulus of the steel rectangle that stands for the stiffnesses, MPa (MN/m2).
constexpr double MODULO_ACERO = 200000.0;
constexpr const char* MATERIAL = "S-275";
constexpr const char* NOMBRE_SECCION = "Auxiliar";
constexpr const char* TEXTOS_IDIOMA = "\\IDIOMAS\\TEXTOS.TXT";

// A positive number typed in the edit (ui/campos_numericos.hpp), refused by its label.
double lee_positivo(ui::LabeledEdit& e) {
  return ui::lee_campo(e, ui::nombre_campo(e.EditLabel.Caption), ui::Admite::positivo());
}

// The main window's plate grid with exactly one plate of b x h (m).
void una_chapa(ui::DataSet& t, double b, double h) {
  t.CheckBrowseMode();
  while (t.RecordCount() > 0) {
    t.Last();
    t.Delete();
  }
  anade_fila_chapa(t, 1, formatea_fijo(b * 1000.0, 0), formatea_fijo(h * 1000.0, 0), "0.00",
                   "0.00");
  t.First();
}

}  // namespace

void rehace_rectangulo_rigidez(TSeccion& s, double b, double h) {
  // One rectangular part of the steel, its law 1 read from the project's materials.
  s.CreaRectangular(MATERIAL, b, h);
  s.GeneraPuntosParte(1);
}

TEIF::TEIF() {
  disena_dialogo(*this, "EIF", 240, 170);
  Caption = "Section Defined by CS Properties";
  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", nullptr, 0, 232);
  crea_botones_barra(*this, *ToolBar1, {{&ToolButton1, "ToolButton1", "Crear", 80}});
  LabeledEdit1 = crea_edit_etiquetado(*this, "LabeledEdit1", 16, 56, 120, "EA [MN]", "25000");
  LabeledEdit2 = crea_edit_etiquetado(*this, "LabeledEdit2", 16, 104, 120, "EI [MNm2]", "520.833");
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  OnPaint = [this] { FormPaint(); };
}

void TEIF::FormPaint() { LabeledEdit2->Text = adapta_separador_decimal(LabeledEdit2->Text); }

void TEIF::ToolButton1Click() {
  const double EA = lee_positivo(*LabeledEdit1);
  const double EI = lee_positivo(*LabeledEdit2);
  delete SeccionParametrica;
  SeccionParametrica = new TSeccion();
  TSeccion& s = *SeccionParametrica;
  s.materiales.archivo_idioma = CarpetaPrograma + TEXTOS_IDIOMA;

  const double h = std::sqrt(12.0 * EI / EA);
  const double b = EA / h / MODULO_ACERO;
  s.materiales.carpeta = CarpetaProyectoActual + "MATERIALES\\";
  rehace_rectangulo_rigidez(s, b, h);
  // A working file of the page, in the project's auxiliary folder; "Grabar" saves it among the
  // sections under the name shown.
  nombra_archivo_trabajo(s, NOMBRE_SECCION);
  s.EscribeSeccionGolt(true, false);
  s.LeeArchivoSec(true, "", false, true);
  TipoSecParam = kTipoRectanguloRigidez;

  if (TGOLTF1* v = GOLTF1; v != nullptr && v->SecsParamImage1 != nullptr) {
    dibuja_seccion_ejes_propios(s, *v->SecsParamImage1, 0, true, true, 0.2);
    v->SecsParamDBGrid1->Columns[COLUMNA_DX_CHAPAS].Visible = false;
    v->SecsParamComboBoxEx1->Text = MATERIAL;
    v->SecsParamLabeledEdit1->Text = "EA" + formatea_fijo(EA, 0) + "_EI" + formatea_fijo(EI, 0);
    una_chapa(*v->SecsParamClientDataSet1, b, h);
  }

  if (GOLTF1 != nullptr) GOLTF1->ActualizaListaDeSecciones();
}

}  // namespace app
