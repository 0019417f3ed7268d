// The beam-bridge window as created: pages, frames and tables in place, the geometry controls at
// their start values, the controls bound, the data module's tables bound to the grids.

#include <string>
#include <vector>

#include "bridges/beam/ventanas/grafico_resultados.hpp"
#include "bridges/beam/ventanas/marco_envolventes.hpp"
#include "bridges/beam/ventanas/marco_estructura.hpp"
#include "bridges/beam/ventanas/tabla_envolvente.hpp"
#include "bridges/beam/ventanas/tests/ayuda_ventana_puente.hpp"

namespace prueba_puente {
namespace {

using Pos = ui::PageControl::PosicionPestanas;

// The caption of the sub-page (tab sheet) that holds a control, and that of its page.
std::string hoja_de(const ui::Control* c) {
  while (c != nullptr && c->tipo() != ui::Tipo::TabSheet) c = c->Parent();
  // A control that sits on no tab sheet gives an empty string, so a misplaced control fails the
  // comparison with its expected caption and no null pointer is followed.
  return c == nullptr ? "" : c->Caption;
}
// The climb starts at the control itself and stops at the nearest tab sheet. hoja_de then climbs
// again from that sheet's parent, so the result is the caption of the next sheet outwards, or an
// empty string when the sheet has none around it.
std::string pagina_de(const ui::Control* c) {
  while (c != nullptr && c->tipo() != ui::Tipo::TabSheet) c = c->Parent();
  return c == nullptr ? "" : hoja_de(c->Parent());
}

// Adds nothing to the base fixture. The separate type gives these tests a suite name of their own,
// while `ventana` and `modulo` come from VentanaPuente.
class VentanaPuenteCreada : public VentanaPuente {};

TEST_F(VentanaPuenteCreada, LaVentanaTienePaginasALaIzquierdaYBarraInferiorFija) {
  const TDUdUveasF& v = *ventana;
  EXPECT_EQ(v.Caption, "Módulo DUdUve - Cálculo, Dibujo y Mediciones de Puentes de Vigas");
  EXPECT_EQ(v.FormStyle, ui::EstiloVentana::fsStayOnTop);
  EXPECT_EQ(v.WindowState, ui::EstadoVentana::wsMaximized);

  std::vector<std::string> titulos;
  for (int i = 0; i < v.PageControl1->PageCount(); ++i) {
    const ui::TabSheet* p = v.PageControl1->Pages(i);
    titulos.push_back(p->Caption);
    // The equality checks both ways: "Comprobaciones" must be hidden and the other pages must be
    // visible. The hidden page still counts in PageCount, which is why its caption appears in the
    // list below.
    EXPECT_EQ(p->TabVisible, p->Caption != "Comprobaciones") << p->Caption;
  }
  // Whole vectors are compared, so a page added, dropped, renamed or moved fails here.
  EXPECT_EQ(titulos, (std::vector<std::string>{"Geometría", "Res. Hipótesis", "Carga Aplicada",
                                               "Bases de Cálculo", "Res. Envolventes",
                                               "Comprobaciones", "Envol. TImage"}));
  for (const ui::PageControl* pc :
       {v.PageControl1, v.PageControlResHip, v.PageControlBases, v.PageControlResEnv,
        v.PageControlComprobaciones, v.PageControlEnvolTImage})
    EXPECT_EQ(pc->TabPosition, Pos::tpLeft) << pc->Name;
  std::vector<std::string> bases;
  for (int i = 0; i < v.PageControlBases->PageCount(); ++i)
    bases.push_back(v.PageControlBases->Pages(i)->Caption);
  EXPECT_EQ(bases, (std::vector<std::string>{"Coeficientes de Mayoración", "Comb. ELU",
                                             "Sit. Sísmica", "ELS Frecuente", "ELS CuasiPerm.",
                                             "Carga Permanente", "Env. SC", "Comb. Rara"}));

  // The bottom bar is outside the pages: three buttons, the hypothesis box and the progress bar.
  EXPECT_EQ(v.ToolBarInferior->Parent(), &v);
  EXPECT_EQ(v.ToolBarInferior->Align, ui::Alineacion::alBottom);
  // The combo box and the progress bar are children of the same bar but are not counted among its
  // buttons.
  EXPECT_EQ(v.ToolBarInferior->Buttons().size(), 3u);
  EXPECT_EQ(v.ComboBoxEx1->Parent(), v.ToolBarInferior);
  EXPECT_EQ(v.ProgressBar1->Parent(), v.ToolBarInferior);
}

TEST_F(VentanaPuenteCreada, GeometriaEmpiezaEnVistaZSinBarrasRigidas) {
  const TDUdUveasF& v = *ventana;
  const std::vector<bool> esperado{true, true, false, true};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(v.CheckListBox1->Checked(i), esperado[i]) << i;
  EXPECT_EQ(v.CheckListBox1->Items[2], "Barras Rígidas");
  // The choice is looked up by its caption, so the check does not depend on where "Z" stands in
  // the group; ItemIndex must already point to an item.
  EXPECT_EQ(v.RadioGroup1->Items[v.RadioGroup1->ItemIndex], "Z");
  EXPECT_EQ(v.LabeledEditX1->EditLabel.Caption, "X [m]");
  // The box named for Y is captioned Z because the picture opens in the view that shows X across
  // and Z up.
  EXPECT_EQ(v.LabeledEditY1->EditLabel.Caption, "Z [m]");
  // The layout of the picture and its grid.
  EXPECT_EQ(v.Image1->Top, 10);
  EXPECT_EQ(v.Image1->Width, 800);
  EXPECT_EQ(v.DBGridProp1->Top, 410);
  EXPECT_TRUE(v.ResultadosHips.Resultados.empty());
}

TEST_F(VentanaPuenteCreada, MarcosYTablasEnSusPaginas) {
  const TDUdUveasF& v = *ventana;
  // One row per frame: where it sits, whether its reactions list shows, its EsEnvolvente flag and
  // the number of the result table it filters, with 0 for a frame whose table is not checked.
  struct Marco {
    const TFrameEstr1* marco;
    const char* pagina;
    const char* hoja;
    bool reacciones;
    bool envolvente;
    int tabla;
  };
  const Marco marcos[] = {
      {v.FrameEsfuerzos, "Res. Hipótesis", "Esfuerzos", true, false, 0},
      {v.FrameDesplazamientos, "Res. Hipótesis", "Desplazamientos", true, false, 0},
      {v.FrameReacciones, "Res. Hipótesis", "Reacciones", true, false, 0},
      {v.FrameEnvolELU, "Envol. TImage", "Envol. ELU", false, false, 0},
      {v.FrameCargasPermanentes, "Envol. TImage", "Cargas Permanentes", false, false, 0},
      {v.FrameEnvSC, "Envol. TImage", "Env. SC", false, false, 0},
      {v.FrameCombRara, "Envol. TImage", "Comb. Rara", false, false, 0},
      {v.FrameELUMd, "Res. Envolventes", "ELU Md", false, true, 1},
      {v.FrameELUVd, "Res. Envolventes", "ELUVd", false, true, 2},
      {v.FrameEnvFrecuente, "Res. Envolventes", "Env. Frecuente", false, true, 3},
      {v.FrameEnvCuasiPermanente, "Res. Envolventes", "Env. Cuasi-Permanente", false, true, 4},
  };
  for (const Marco& m : marcos) {
    // An ASSERT and not an EXPECT, because the lines below dereference the pointer.
    ASSERT_NE(m.marco, nullptr) << m.hoja;
    EXPECT_EQ(hoja_de(m.marco), m.hoja);
    // The sheet's caption is not enough to place a frame: "Env. SC" and "Comb. Rara" are sheets
    // both of "Envol. TImage" and of "Bases de Cálculo".
    EXPECT_EQ(pagina_de(m.marco), m.pagina) << m.hoja;
    EXPECT_EQ(m.marco->Align, ui::Alineacion::alClient) << m.hoja;
    EXPECT_EQ(m.marco->ValueListEditorRea1->Visible, m.reacciones) << m.hoja;
    EXPECT_EQ(m.marco->EsEnvolvente, m.envolvente) << m.hoja;
    EXPECT_FALSE(m.marco->CheckListBox1->Checked(2)) << m.hoja;
    EXPECT_TRUE(m.marco->CheckListBox1->Checked(1)) << m.hoja;
    if (m.tabla == 0) continue;
    // Each result-envelope frame filters the table of its own sub-page.
    EXPECT_EQ(m.marco->NumTablaEnvolvente, m.tabla);
    // The table is fetched with the number the frame itself holds, so number and table are checked
    // as a pair: FrameELUVd holds 2, and table 2 must have its owner on the sheet "ELUVd". Numbers
    // swapped between two frames would fail.
    const ui::DataSet* tabla = v.TablaEnvolventeResultados(m.marco->NumTablaEnvolvente);
    ASSERT_NE(tabla, nullptr);
    // The cast is unchecked at run time and relies on the data set being owned by a visual
    // control, from which hoja_de can climb.
    EXPECT_EQ(hoja_de(static_cast<const ui::Control*>(tabla->Owner())), m.hoja);
  }
  // The numbers in use run from 1 to 4; the first one past them must give null and not some other
  // table.
  EXPECT_EQ(v.TablaEnvolventeResultados(5), nullptr);
  EXPECT_FALSE(v.FrameEsfuerzos->DiagramaDibujado);

  // Envelope tables and definition frames, formatted and in their sub-pages.
  const std::pair<const TTablaEnvolFrame1*, const char*> tablas[] = {
      {v.TablaEnvolELU, "Envol. ELU"},
      {v.TablaCargasPermanentes, "Cargas Permanentes"},
      {v.TablaEnvSC, "Env. SC"},
      {v.TablaCombRara, "Comb. Rara"},
      {v.TablaELUMd, "ELU Md"},
      {v.TablaELUVd, "ELUVd"},
      {v.TablaEnvFrecuente, "Env. Frecuente"},
      {v.TablaEnvCuasiPermanente, "Env. Cuasi-Permanente"}};
  for (const auto& [t, hoja] : tablas) {
    EXPECT_EQ(hoja_de(t), hoja);
    // Only the presence of columns is required here, as the sign that the grid was formatted;
    // their names and order are not compared.
    EXPECT_GT(t->DBGrid1->Columns.Count(), 0) << hoja;
  }
  const std::pair<const TFrameDefEnvolvente1*, const char*> definiciones[] = {
      {v.DefCargaPermanente, "Carga Permanente"},
      {v.DefEnvSC, "Env. SC"},
      {v.DefCombRara, "Comb. Rara"},
      {v.DefCombELU, "Comb. ELU"},
      {v.DefSitSismica, "Sit. Sísmica"},
      {v.DefELSFrecuente, "ELS Frecuente"},
      {v.DefELSCuasiPerm, "ELS CuasiPerm."}};
  for (const auto& [d, hoja] : definiciones) {
    EXPECT_EQ(hoja_de(d), hoja);
    EXPECT_EQ(pagina_de(d), "Bases de Cálculo");
  }
  EXPECT_EQ(hoja_de(v.ChartFrame), "ELU - Flexión Vigas");
}

TEST_F(VentanaPuenteCreada, CadaBotonTieneSuAccionSalvoMaxYMin) {
  // The total, 55, is compared after the loop, so an empty or shortened list of controls cannot
  // pass unnoticed.
  int botones = 0;
  for (const auto& c : ventana->controles_propios()) {
    if (c->tipo() != ui::Tipo::ToolButton) continue;
    // Counted before the handler is looked at, so the two buttons without an action are part of
    // the total.
    ++botones;
    const bool sin_accion = c->Name == "ToolButton37" || c->Name == "ToolButton47";
    // Tests whether a handler is assigned, without calling it. It fails for a new button left
    // without a handler and also when "Max" or "Min" is given one, in which case the names above
    // must change too.
    EXPECT_EQ(static_cast<bool>(c->OnClick), !sin_accion) << c->Name;
    if (sin_accion) {
      EXPECT_TRUE(c->Caption == "Max" || c->Caption == "Min") << c->Name;
    }
  }
  // 3 bottom, 1 geometry, 9 hypotheses, 2 loads, 1 basis, 4 envelopes, 4 x 8 + 1 + 2 pictures.
  EXPECT_EQ(botones, 3 + 1 + 9 + 2 + 1 + 4 + 35);
  EXPECT_TRUE(ventana->CheckListBox1->OnClickCheck);
  EXPECT_TRUE(ventana->Image1->OnMouseDown && ventana->Image1->OnMouseMove &&
              ventana->Image1->OnMouseLeave);

  // The three "Vista" groups redraw the geometry: with no model that is the no-model message.
  for (ui::RadioGroup* g : {ventana->RadioGroup1, ventana->RadioGroup2, ventana->RadioGroup3}) {
    // Cleared on each turn so that the message read below comes from this group. Otherwise the
    // first group's message would also satisfy the check for the other two.
    avisos_registrados().limpia();
    g->elige(0);
    EXPECT_EQ(ultimo_aviso(), MensajeSinModelo) << g->Name;
  }
  // The chosen view stays selected even though the redraw ended in a message.
  EXPECT_EQ(ventana->RadioGroup1->ItemIndex, 0);
}

TEST_F(VentanaPuenteCreada, ElModuloDeDatosCreadoDespuesEnlazaLasRejillas) {
  const TDUdUveasF& v = *ventana;
  // These comparisons are of pointers: each grid must hold the module's own source object, not one
  // with equal contents.
  EXPECT_EQ(v.DBGridHip1->DataSource(), modulo->DataSourceHip1);
  EXPECT_EQ(v.DBGridDesplV1->DataSource(), modulo->DataSourceDesplV1);
  EXPECT_EQ(v.DBGridRea1->DataSource(), modulo->DataSourceRea1);
  EXPECT_EQ(v.DBGridBC1->DataSource(), modulo->DataSourceBC1);
  EXPECT_EQ(v.ChartFrame->DBGrid1->DataSource(), modulo->DataSourceELUVigas1);
  std::vector<std::string> columnas;
  for (int i = 0; i < v.DBGridHip1->Columns.Count(); ++i)
    columnas.push_back(v.DBGridHip1->Columns[i].FieldName);
  // Field names in grid order, so moving a column fails the test as much as renaming one does.
  EXPECT_EQ(columnas, (std::vector<std::string>{"Barra", "Seccion", "X_m", "Y_m", "Z_m", "N_kN",
                                                "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm", "Mz_kNm",
                                                "Nombre_Sec", "Grupo"}));

  // Without the module the reading of the basis of design does nothing (and does not crash).
  modulo.reset();
  // Destroying the module must also clear the global pointer, since code that tests it for null
  // would otherwise follow a dangling one.
  EXPECT_EQ(DUdUveDataModule1, nullptr);
  // Gives the box a text, so that the press is not made with an empty choice.
  ventana->ComboBoxEx2->Text = "Puente";
  ventana->ToolButton8Click();
  // The definition table must stay empty: the handler returns without adding records when there is
  // no module.
  EXPECT_EQ(ventana->DefCombELU->ClientDataSet1->RecordCount(), 0);
}

}  // namespace
}  // namespace prueba_puente
