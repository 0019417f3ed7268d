/*
 * Turns the results of the last non-linear run into text tables and charts, on request from three
 * small windows. A button handler first checks that a model is open, then reads its fields against
 * the limits of that model, and then has the table written. The node window stops there, announces
 * the file and closes. The other two pass the table to the shared results window, which is
 * emptied, given its series and axis titles, filled from the same table and shown last. The
 * model's name and folder come from globals of the job, not from the windows.
 */
#include "frame/ventanas/resultados_nl_f.hpp"

#include <algorithm>
#include <string>

#include "common/avisos.hpp"
#include "common/envolventes_nl.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "frame/nolineal/lectura_xmat.hpp"
#include "frame/nolineal/trabajo_nl.hpp"
#include "frame/nolineal/ventanas_resultados_nl.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace frame_ventanas {

// Null at the start; the creation table of the frame windows names these variables beside their
// classes.
TMatNLDesplNudo1* MatNLDesplNudo1 = nullptr;
TConvergenciaMatF* ConvergenciaMatF = nullptr;
TDeformacionesF* DeformacionesF = nullptr;

namespace {

ui::Label* etiqueta(ui::Form& f, const char* nombre, const char* texto, int x, int y) {
  ui::Label* l = f.crea<ui::Label>(nombre, nullptr, x, y, 120, 13);
  l->Caption = texto;
  return l;
}

// The initial value goes into both the list and the text, so the field already holds a number when
// the window opens. The handlers read Text and not the chosen item, so a number typed outside the
// list counts as well.
ui::ComboBox* combo(ui::Form& f, const char* nombre, int x, int y, const char* inicial) {
  ui::ComboBox* c = f.crea<ui::ComboBox>(nombre, nullptr, x, y, 100, 21);
  if (*inicial != '\0') {
    c->Items.Add(inicial);
    c->Text = inicial;
  }
  return c;
}

// The results window with its text loaded from `tabla`, its chart emptied, every series hidden,
// blank and white, and at least `n` series; nullptr when the window was not created.
TPantallaRUd* prepara_pantalla(const std::string& tabla, int n) {
  // Tested before anything is loaded. The callers have written their table by then, so without the
  // window the table still exists and just the display is left out.
  if (PantallaRUd == nullptr) return nullptr;
  carga_tabla_pantalla_rud(tabla);
  prepara_grafico_pantalla_rud(n);
  return PantallaRUd;
}

std::string archivo_log() { return CarpetaModeloNL + "\\ZIR.LOG"; }

}  // namespace

// ---- Displacements of one node ----

TMatNLDesplNudo1::TMatNLDesplNudo1() {
  Name = "MatNLDesplNudo1";
  Caption = "Desplazamientos de un nudo";
  SetBounds(0, 0, 260, 140);
  Visible = false;
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", nullptr, 16, 32, 100, 21);
  LabeledEdit1->EditLabel.Caption = "Nº del Nudo";
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 68, 220, 33);
  Button1->Caption = "Genera Resultados";
  Button1->OnClick = [this] { Button1Click(); };
}

void TMatNLDesplNudo1::Button1Click() {
  if (!hay_modelo_nl()) {
    Close();
    return;
  }
  try {
    // The model is read before the field because its number of nodes, NumNudos, is the upper limit
    // of what the field admits.
    lee_estructura_xmat(BaseModeloNL, CarpetaModeloNL + "secciones\\",
                        CarpetaModeloNL + "materiales\\", true, 1);
    const std::string nombre = ui::nombre_campo(LabeledEdit1->EditLabel.Caption);
    // With no nodes the range 1 to NumNudos would be empty, so this case is refused with a message
    // of its own instead of one about the typed number.
    if (NumNudos < 1) {
      ui::marca_campo(*LabeledEdit1);
      throw ui::CampoRechazado(nombre, "El modelo no tiene nudos.");
    }
    const int nudo =
        ui::lee_campo_entero(*LabeledEdit1, nombre, ui::Admite::entero_entre(1, NumNudos));
    // A negative result ends without a message; 0 or more phases are announced together with the
    // name of the file.
    const int fases = copia_desplazamientos_nudo(nudo);
    // The window closes next: what it wrote is told before.
    if (fases >= 0)
      muestra_mensaje(texto_archivos_escritos(
          "Desplazamientos del nudo " + entero_a_texto(nudo) + " en " + cuenta_fases_nl(fases),
          {nombre_desplazamientos_nudo(nudo)}));
  } catch (...) {
    // An exception skips the Close at the end, so the window is closed here as well. The bare
    // throw passes on the same exception, and a refused field is still reported by whoever catches
    // it.
    Close();
    throw;
  }
  Close();
}

// ---- Convergence study ----

TConvergenciaMatF::TConvergenciaMatF() {
  Name = "ConvergenciaMatF";
  Caption = "ESTUDIO DE LA CONVERGENCIA";
  SetBounds(0, 0, 500, 260);
  Visible = false;
  Label1 = etiqueta(*this, "Label1", "Fase de Carga: ", 16, 16);
  Label2 = etiqueta(*this, "Label2", "Barra", 16, 48);
  Label3 = etiqueta(*this, "Label3", "Sección", 16, 80);
  ComboBox1 = combo(*this, "ComboBox1", 112, 12, "1");
  ComboBox2 = combo(*this, "ComboBox2", 112, 44, "1");
  ComboBox3 = combo(*this, "ComboBox3", 112, 76, "1");
  RadioGroup1 = crea<ui::RadioGroup>("RadioGroup1", nullptr, 224, 8, 250, 140);
  RadioGroup1->Caption = "Parámetro";
  for (const char* item : {"Axil [kN]", "Momento [kNm]", "Deformación en cdg [x1000]",
                           "Curvatura [m-1x1000]", "Profundidad de la Fibra Neutra [m]"})
    RadioGroup1->Items.Add(item);
  RadioGroup1->ItemIndex = 1;
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 168, 458, 33);
  Button1->Caption = "GENERA GRÁFICO DE CONVERGENCIA";
  Button1->OnClick = [this] { Button1Click(); };
}

// The window stays open afterwards, so another section or parameter can be asked for at once. The
// three fields are read before the table is generated, and a refused one leaves no table behind.
void TConvergenciaMatF::Button1Click() {
  if (!hay_modelo_nl()) return;
  // The phase is one of the model's load phases.
  int num_fases = 1;
  bool esf_tot = false;
  lee_fases_carga_xmat(ArchivoModeloNL, num_fases, esf_tot);
  // The max keeps the range from being empty: if the model gives 0 phases, phase 1 is still
  // admitted. With 3 phases the field takes 1 to 3.
  const int fase =
      ui::lee_texto_campo_entero(ComboBox1->Text, ui::nombre_campo(Label1->Caption),
                                 ui::Admite::entero_entre(1, std::max(1, num_fases)), ComboBox1);
  const int barra = ui::lee_texto_campo_entero(ComboBox2->Text, ui::nombre_campo(Label2->Caption),
                                               ui::Admite::entero_desde(1), ComboBox2);
  const int seccion = ui::lee_texto_campo_entero(ComboBox3->Text, ui::nombre_campo(Label3->Caption),
                                                 ui::Admite::entero_desde(1), ComboBox3);
  // The position in the radio group is translated to a parameter code; 0 means the position has
  // none, and the request ends without a table.
  const int codigo = codigo_parametro_convergencia(RadioGroup1->ItemIndex);
  if (codigo == 0) return;
  genera_grafico_convergencia(fase, barra, seccion, codigo);
}

void genera_grafico_convergencia(int fase, int barra, int seccion, int codigo) {
  const std::string tabla = genera_tabla_convergencia(fase, barra, seccion, codigo);
  // Hides all the series, so the one wanted has to be made visible after this call and not before
  // it.
  TPantallaRUd* p = prepara_pantalla(tabla, 1);
  if (p == nullptr) return;
  ui::Chart& g = *p->Grafico;
  muestra_serie_grafico(
      g, 0, "Barra " + entero_a_texto(barra) + " - Sección " + entero_a_texto(seccion), ui::clRed);
  g.LeftAxis.Title.Caption = nombre_parametro_convergencia(codigo);
  g.BottomAxis.Title.Caption = "Iteración";
  muestra_paneles_acoplados();
  // These arrays are filled from index 1 while the chart counts its series from 0: entry 1
  // describes series 0. It takes x from column 1 of the table and y from column 2.
  TNumerosCampo x, y;
  TColoresSerie colores;
  x[1] = 1;
  y[1] = 2;
  colores[1] = ui::clRed;
  llena_series_archivo(tabla, g, "[PROCESO DE CONVERGENCIA]",
                       "ESTUDIO DE CONVERGENCIA - FASE DE CARGA: " + entero_a_texto(fase), false, 0,
                       1, x, y, colores, archivo_log(), true);
  p->Show();
}

// ---- Steel stresses against eccentricity ----

TDeformacionesF::TDeformacionesF() {
  Name = "DeformacionesF";
  Caption = "Deformaciones";
  SetBounds(0, 0, 280, 200);
  Visible = false;
  Label1 = etiqueta(*this, "Label1", "Recubrimiento [m]", 16, 16);
  Label2 = etiqueta(*this, "Label2", "Barra", 16, 48);
  Label3 = etiqueta(*this, "Label3", "Sección", 16, 80);
  ComboBox1 = combo(*this, "ComboBox1", 144, 12, "0.05");
  ComboBox2 = combo(*this, "ComboBox2", 144, 44, "1");
  ComboBox3 = combo(*this, "ComboBox3", 144, 76, "1");
  Button1 = crea<ui::Button>("Button1", nullptr, 16, 116, 228, 33);
  Button1->Caption = "Genera Resultados";
  Button1->OnClick = [this] { Button1Click(); };
}

void TDeformacionesF::Button1Click() {
  if (!hay_modelo_nl()) return;
  // Here the cover just has to be 0 or more; its upper limit depends on the depth of the section
  // and is checked against the results later.
  const double recubrimiento = ui::lee_texto_campo(
      ComboBox1->Text, ui::nombre_campo(Label1->Caption), ui::Admite::no_negativo(), ComboBox1);
  const int barra = ui::lee_texto_campo_entero(ComboBox2->Text, ui::nombre_campo(Label2->Caption),
                                               ui::Admite::entero_desde(1), ComboBox2);
  const int seccion = ui::lee_texto_campo_entero(ComboBox3->Text, ui::nombre_campo(Label3->Caption),
                                                 ui::Admite::entero_desde(1), ComboBox3);
  int num_fases = 1;
  bool esf_tot = false;
  lee_fases_carga_xmat(ArchivoModeloNL, num_fases, esf_tot);
  // No phase is asked for: the table takes the number of phases of the model and covers them
  // together, one section at a time.
  const std::string tabla = genera_tabla_tensiones(recubrimiento, barra, seccion, num_fases);
  TPantallaRUd* p = prepara_pantalla(tabla, 2);
  if (p == nullptr) return;
  ui::Chart& g = *p->Grafico;
  muestra_serie_grafico(g, 0, "SigmaSup", ui::clRed);
  muestra_serie_grafico(g, 1, "SigmaMin", ui::clBlue);
  g.LeftAxis.Title.Caption = "Tensión en las armaduras [MPa]";
  g.BottomAxis.Title.Caption = "e [m]";
  muestra_paneles_acoplados();
  TNumerosCampo x, y;
  TColoresSerie colores;
  // Both curves share column 12, the eccentricity, as x. Entry 1 draws column 13 as series 0 in
  // red and entry 2 draws column 14 as series 1 in blue, so the colours must agree with those
  // given to the two series above.
  x[1] = 12;
  y[1] = 13;
  colores[1] = ui::clRed;
  x[2] = 12;
  y[2] = 14;
  colores[2] = ui::clBlue;
  llena_series_archivo(tabla, g, kCabeceraTablaTensiones,
                       "Tensión en las armaduras vs Excentricidad", false, 0, 2, x, y, colores,
                       archivo_log(), true);
  p->Show();
}

}  // namespace frame_ventanas
