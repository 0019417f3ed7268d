// The bolted-joint frame: its life and set-up on the suite's data (lists, combos, fixed factors,
// collapsed definition area), the joint kinds of its menu and their hand-over to the tool
// buttons, the profile steel's key, the result pages running the checks on a joint defined by
// hand (the splice and end-plate joints of the resolved-joint fixture), and the distribution
// switch of the "ELU" page.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "joints/matriz_compatibilidad.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "joints/tornillos.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "joints/ventanas/tests/ayuda_marco_uniones.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

TEST(MarcoUnionesAtornilladas, SeInicializaUnaVezYDejaLaGlobalAlDestruirse) {
  auto marco = std::make_unique<joints::TFrGoltUniones>();
  EXPECT_FALSE(marco->Inicializado);
  marco->InicializaFrame();
  EXPECT_TRUE(marco->Inicializado);

  joints::FrGoltUniones = marco.get();
  { joints::TFrGoltUniones otro; }  // another frame's end leaves the global be
  EXPECT_EQ(joints::FrGoltUniones, marco.get());
  marco.reset();
  EXPECT_EQ(joints::FrGoltUniones, nullptr);
  joints::reinicia_compatibilidad();
}

TEST(MarcoUnionesAtornilladas, ElMenuOfreceLosDiezTiposConSuEtiquetaCodigoYTitulo) {
  joints::TFrGoltUniones marco;
  struct Caso {
    const char* item;
    const char* familia;
    int tag;
    const char* codigo;
    const char* titulo;
    int mensaje;
  };
  const std::vector<Caso> casos = {
      {"FB1", "Frontales", 101, "FB", "FB: Recrecidas sobre la cara superior del perfil", 34},
      {"F00B1", "Frontales", 102, "F00B", "F00B: Acotadas a cara superior del perfil", 35},
      {"F01BEstructurametlicapura1", "Frontales", 103, "F01B",
       "F01B: Estructura metálica \"pura\"", 36},
      {"F00BCParavigasmixtas1", "Frontales", 104, "F00BC", "F00BC: Para vigas mixtas", 37},
      {"F00BC1", "Frontales", 105, "F01BC", "F01BC: Acción mixta", 38},
      {"F10B1", "Frontales", 106, "F10B",
       "F10B: Acotadas a caras superior e inferior del perfil", 39},
      {"F20B1", "Frontales", 107, "F20B", "F20B: Solicitadas a cortante + tracción + flexión", 40},
      {"L00B1", "Laterales", 201, "L00B", "L00B: Flexión simple", 41},
      {"L00BCFlexinsimpleparavigasmixtas1", "Laterales", 211, "L00BC",
       "L00BC: Flexión simple para vigas mixtas", 116},
      {"P00PArticuladasdegrandesprestaciones1", "Laterales", 251, "P00P",
       "P00P: Articuladas de grandes prestaciones", 0},
  };
  EXPECT_EQ(marco.Frontales->Count(), 7);
  EXPECT_EQ(marco.Laterales->Count(), 3);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    ui::MenuItem* m = marco.MainMenu1->Find(c.item);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Parent()->Name, c.familia);
    EXPECT_EQ(m->Tag, c.tag);
    EXPECT_EQ(m->Hint, c.codigo);
    EXPECT_EQ(m->Caption, c.titulo);
    EXPECT_EQ(m->HelpContext, c.mensaje);
  }
  EXPECT_EQ(marco.ToolButton1->MenuItem, marco.Frontales);
  EXPECT_EQ(marco.ToolButton3->MenuItem, marco.Laterales);
  EXPECT_EQ(marco.ToolButton1->Tag, 101);
  EXPECT_EQ(marco.ToolButton3->Tag, 201);
}

TEST(MarcoUnionesAtornilladas, ElegirUnTipoLoPasaAlBotonDeSuFamiliaYAlRotuloDeLaPagina) {
  ui::Frame pagina;
  joints::TFrGoltUniones marco;
  marco.SetParent(&pagina);
  int cargas_frontales = 0, cargas_laterales = 0;
  marco.ToolButton1->OnClick = [&] { ++cargas_frontales; };
  marco.ToolButton3->OnClick = [&] { ++cargas_laterales; };

  marco.F10B1->Caption = "F10B: &Acotadas a caras superior e inferior del perfil";
  marco.F10B1->Click();
  EXPECT_EQ(marco.ToolButton1->Caption, "F10B");
  EXPECT_EQ(marco.ToolButton1->Tag, 106);
  EXPECT_EQ(marco.ToolButton1->Hint, "F10B: Acotadas a caras superior e inferior del perfil");
  EXPECT_EQ(pagina.Hint, marco.ToolButton1->Hint);
  EXPECT_EQ(marco.ToolButton3->Tag, 201);  // the other family keeps its kind

  marco.P00PArticuladasdegrandesprestaciones1->Click();
  EXPECT_EQ(marco.ToolButton3->Caption, "P00P");
  EXPECT_EQ(marco.ToolButton3->Tag, 251);
  EXPECT_EQ(pagina.Hint, "P00P: Articuladas de grandes prestaciones");
  EXPECT_EQ(marco.ToolButton1->Tag, 106);
  marco.SetParent(nullptr);
}

// The member chart: series 1 the interaction curve, series 3 or 4 the design point by the
// verdict, every other series emptied and hidden; a chart with fewer than four series is left
// alone.
TEST(MarcoUnionesAtornilladas, ElGraficoDelNudoMuestraLaCurvaYElPuntoSegunElVeredicto) {
  joints::TFrGoltUniones marco;
  ui::Chart& g = *marco.ChartNM1;
  for (const bool valido : {true, false}) {
    g.Series(1)->AddXY(1, 1);
    g.Series(5)->AddXY(2, 2);
    marco.MuestraInteraccion({{{0, 164.5}, {194.3, 164.5}, {388.6, 0}}, {300, 100}, valido});
    const int punto = valido ? 2 : 3;
    for (int i = 0; i < g.SeriesCount(); ++i) {
      EXPECT_EQ(g.Series(i)->Active, i == 0 || i == punto) << i;
      if (i != 0 && i != punto) {
        EXPECT_EQ(g.Series(i)->Count(), 0) << i;
      }
    }
    ASSERT_EQ(g.Series(0)->Count(), 3);
    EXPECT_EQ(g.Series(0)->XValue(1), 194.3);
    EXPECT_EQ(g.Series(0)->YValue(2), 0);
    ASSERT_EQ(g.Series(punto)->Count(), 1);
    EXPECT_EQ(g.Series(punto)->XValue(0), 300);
    EXPECT_EQ(g.Series(punto)->YValue(0), 100);
  }

  g.RemoveAllSeries();
  for (int i = 0; i < 3; ++i) g.AddSeries(ui::TipoSerie::Linea)->AddXY(i, i);
  marco.MuestraInteraccion({{{0, 1}}, {2, 3}, true});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(g.Series(i)->Count(), 1) << i;
}

using MarcoUnionesConModulo = PruebaUniones;

TEST_F(MarcoUnionesConModulo, PrepararElMarcoCargaListasYCombosYDejaLaDefinicionPlegada) {
  ui::Frame pagina;
  joints::TFrGoltUniones marco;
  marco.SetParent(&pagina);
  EXPECT_EQ(dm->Marco, &marco);
  marco.CarpetaProyectoActual = CarpetaPrograma + "\\";
  app::GammaM2 = 9;  // whatever was there, the joint factors are fixed
  marco.InicializaFrame();

  EXPECT_TRUE(dm->UnionCargada);
  EXPECT_EQ(dm->ListaTR.Count(), 7);
  ASSERT_GT(dm->ListaPerfiles.Count(), 0);
  EXPECT_EQ(marco.ComboBoxEx2->Items.Count(), dm->ListaPerfiles.Count());
  EXPECT_EQ(marco.ComboBoxEx7->Items.lineas(), marco.ComboBoxEx2->Items.lineas());
  EXPECT_EQ(marco.ComboBoxEx2->Items[0], dm->ListaPerfiles.GetItem(0)->Nombre);

  ASSERT_GT(marco.ComboBoxEx4->Items.Count(), 0);
  for (const std::string& grado : marco.ComboBoxEx4->Items.lineas()) EXPECT_EQ(grado[0], 'A');
  EXPECT_EQ(marco.ComboBoxEx4->Text, marco.ComboBoxEx4->Items[0]);
  EXPECT_EQ(marco.ComboBoxEx1->Items.IndexOf("S-275") >= 0, true);
  EXPECT_EQ(marco.ComboBoxEx3->Items.lineas(), marco.ComboBoxEx1->Items.lineas());
  EXPECT_EQ(marco.ComboBoxEx8->Items.lineas(), marco.ComboBoxEx1->Items.lineas());
  EXPECT_EQ(marco.ComboBoxEx5->Items.lineas(), (std::vector<std::string>{"B-400-S", "B-500-S"}));
  EXPECT_GE(marco.ComboBoxEx6->Items.IndexOf("HA-30"), 0);

  EXPECT_EQ(app::GammaM2, 1.25);
  EXPECT_EQ(app::GammaM3ser, 1.1);
  EXPECT_EQ(app::GammaC, 1.5);
  EXPECT_EQ(joints::AlphaV, 0.6);
  EXPECT_EQ(joints::K2, 0.9);

  for (ui::RollOut* r : {marco.JvRollOut2, marco.JvRollOut4, marco.JvRollOut5, marco.JvRollOut11})
    EXPECT_TRUE(r->Collapsed()) << r->Name;
  EXPECT_FALSE(marco.ScrollBox1->Enabled);
  EXPECT_FALSE(marco.Panel4->Enabled);
  EXPECT_FALSE(marco.JvRollOut9->Visible);
  EXPECT_FALSE(marco.JvRollOut10->Visible);
  EXPECT_EQ(marco.PageControl1->ActivePageIndex(), 0);
  EXPECT_EQ(marco.ToolButton1->Caption, "FB");
  EXPECT_EQ(marco.ToolButton3->Caption, "L00B");
  EXPECT_EQ(pagina.Hint, "m34");
  EXPECT_NE(joints::MatrizCompatibilidad, nullptr);
  EXPECT_EQ(dm->TablaVacia.size(), 43u);

  // The grids show the module's tables.
  EXPECT_EQ(marco.DBGrid3->DataSource(), dm->sTornillos);
  EXPECT_EQ(marco.JvDBUltimGrid13->DataSource(), dm->sDistanciasF3_4);
  EXPECT_EQ(marco.Rejillas().size(), 47u);
  marco.SetParent(nullptr);
}

TEST_F(MarcoUnionesConModulo, ElPerfilDiagonalFiltraLaTablaPorElPerfilBase) {
  joints::TFrGoltUniones marco;
  marco.InicializaFrame();
  ASSERT_GT(marco.ComboBoxEx2->Items.Count(), 3);
  const std::string base = marco.ComboBoxEx2->Items[3];
  marco.ComboBoxEx2->Text = " " + base;
  marco.ComboBoxEx7->elige(0);
  EXPECT_EQ(dm->PerfilBase->Filter(), "Id = '" + base + "'");
  EXPECT_TRUE(dm->PerfilBase->Filtered());
  EXPECT_EQ(dm->PerfilBase->RecordCount(), 29);
}

TEST_F(MarcoUnionesConModulo, LaClaveDelAceroDelPerfilSigueLaNormaEnVigor) {
  joints::TFrGoltUniones marco;
  struct Caso {
    const char* combo;
    unsigned char cte;
    const char* clave;
  };
  for (const Caso& c : {Caso{"S-275", 0, "S 275t40"}, Caso{"S-355", 0, "S 355t40"},
                        Caso{"S-355", 1, "S 355t16"}, Caso{" S-275 ", 1, "S 275t16"}}) {
    app::CodigoCTE = c.cte;
    marco.ComboBoxEx1->Text = c.combo;
    EXPECT_EQ(marco.ObtenClaveAceroPerfil(), c.clave) << c.combo << " CTE " << int(c.cte);
  }
}

TEST_F(MarcoUnionesConModulo, UnaFilaVaciaSeBorraConAbajoOTabulador) {
  joints::TFrGoltUniones marco;
  ui::DataSet& t = *dm->Solicitaciones;
  filas_valor(t, {{"N", "1"}, {"", "2"}});
  t.Last();
  int tecla = 65;  // another key leaves the row
  marco.DBGrid14->OnKeyUp(tecla);
  EXPECT_EQ(t.RecordCount(), 2);
  tecla = 40;
  marco.DBGrid14->OnKeyUp(tecla);
  EXPECT_EQ(t.RecordCount(), 1);
  t.Append();  // a new row being entered is cancelled
  tecla = 9;
  marco.DBGrid14->OnKeyUp(tecla);
  EXPECT_EQ(t.State(), ui::EstadoDataSet::dsBrowse);
  EXPECT_EQ(t.RecordCount(), 1);
  dm->CargaTablaVacia(t);  // an empty table has nothing to remove
  marco.DBGrid14->OnKeyUp(tecla);
  EXPECT_EQ(t.RecordCount(), 0);
}

// The result pages on joints defined by hand: the frame shows the fixture's joint type and combos.
class PaginasMarcoUniones : public PruebaMarcoUnion {
 protected:
  // The FB joint with a service section for the end plate's service tables (a 0.2 x 0.4 m
  // rectangle), its empty images stored.
  void prepara_fb_con_servicio() {
    prepara_fb();
    for (int i = 0; i < dm->ListaNivelesTR.Count(); ++i) {
      joints::TNivel_TR& n = *dm->ListaNivelesTR.GetItem(i);
      n.ey = 50, n.py = 100, n.my = 40;  // two bolts a row, 100 mm apart
    }
    dm->SeccionUnion = std::make_unique<TSeccion>();
    prueba_motor::ley_lineal(dm->SeccionUnion->materiales.leyes[1], 2e8, 0.1);
    prueba_seccion::anade_rectangulo(*dm->SeccionUnion, 1, -0.1, 0.2, 0.2, 0.2);
    prueba_seccion::anade_rectangulo(*dm->SeccionUnion, 1, -0.1, 0.0, 0.2, 0.2);
    muestra_union();
    dm->GuardaTablasVacias();
  }
  static bool vacia(const ui::DataSet* t) { return t->RecordCount() == 0; }
  void vacia_resultados() {
    for (ui::DataSet* t : dm->Tablas()) dm->CargaTablaVacia(*t);
  }
};

TEST_F(PaginasMarcoUniones, CadaPaginaDeResultadosEjecutaSusComprobaciones) {
  prepara_fb_con_servicio();
  int reajustes = 0;
  marco->ReajustaVentana = [&] { ++reajustes; };

  marco->TabSheet3Show();
  EXPECT_FALSE(vacia(dm->DistanciasF1_1));
  EXPECT_TRUE(vacia(dm->FB_EsfuerzosTR));

  vacia_resultados();
  marco->TabSheet2Show();
  EXPECT_FALSE(vacia(dm->Nudo));
  EXPECT_TRUE(vacia(dm->DistanciasF1_1));

  vacia_resultados();
  marco->ELSShow();
  EXPECT_FALSE(vacia(dm->DistanciasF1_1));
  EXPECT_FALSE(vacia(dm->FB_EsfuerzosTR));
  EXPECT_FALSE(vacia(dm->FB_Rozamiento));
  EXPECT_TRUE(vacia(dm->Chapa));
  EXPECT_EQ(reajustes, 0);

  for (ui::TabSheet* p : {marco->TabSheet4, marco->CHAPA}) {
    SCOPED_TRACE(p->Name);
    vacia_resultados();
    if (p == marco->CHAPA) marco->CHAPAShow(); else marco->TabSheet4Show();
    EXPECT_FALSE(vacia(dm->DistanciasF1_1));
    EXPECT_FALSE(vacia(dm->FB_EsfuerzosTR));
    EXPECT_FALSE(vacia(dm->Chapa));
  }

  // Choosing the "ELU" tab runs its handler, then the tab gets the active image; for an
  // end-plate joint the distribution label is left as it was.
  vacia_resultados();
  marco->Label48->Caption = "antes";
  marco->PageControl1->elige(marco->PageControl1->IndexOf(marco->ELU));
  EXPECT_FALSE(vacia(dm->DistanciasF1_1));
  EXPECT_FALSE(vacia(dm->FB_EsfuerzosTR));
  EXPECT_EQ(reajustes, 1);
  EXPECT_EQ(marco->Label48->Caption, "antes");
  EXPECT_EQ(marco->ELU->ImageIndex, 40);
}

TEST_F(PaginasMarcoUniones, SinUnionCargadaNingunaPaginaComprueba) {
  prepara_fb_con_servicio();
  dm->UnionCargada = false;
  for (ui::TabSheet* p : {marco->TabSheet3, marco->TabSheet2, marco->ELU, marco->ELS,
                          marco->TabSheet4, marco->CHAPA})
    marco->PageControl1->elige(marco->PageControl1->IndexOf(p));
  for (ui::DataSet* t : {dm->DistanciasF1_1, dm->Nudo, dm->FB_EsfuerzosTR, dm->Chapa})
    EXPECT_TRUE(vacia(t)) << t->Name;
}

// The distribution switch of a splice's bolt-row forces.
TEST_F(PaginasMarcoUniones, ElRepartoDelEmpalmeSigueAlBotonYSinFilasEsElElastico) {
  prepara_l00b();
  muestra_union();
  dm->GuardaTablasVacias();

  // RadioButton1 chosen: always the compatibility distribution, whatever the rows.
  marco->RadioButton1->Checked = true;
  joints::DistribucionPorCompatibilidad = false;
  marco->RadioButton1Click();
  EXPECT_TRUE(joints::DistribucionPorCompatibilidad);
  EXPECT_EQ(marco->Label48->Caption, "m141");

  // Not chosen (also the design state): an empty row list gives the elastic one.
  marco->RadioButton1->Checked = false;
  dm->ListaNivelesTR.Clear();
  marco->RadioButton1Click();
  EXPECT_FALSE(joints::DistribucionPorCompatibilidad);
  EXPECT_EQ(marco->Label48->Caption, "m142");
}

TEST_F(PaginasMarcoUniones, ConLaMatrizResueltaElCambioDeRepartoReescribeLosResultados) {
  prepara_l00b();
  muestra_union();
  dm->GuardaTablasVacias();
  marco->RadioButton1->Checked = true;

  // No lines in the matrix: nothing is recomputed.
  marco->RadioButton1Click();
  EXPECT_TRUE(vacia(dm->FB_EsfuerzosTR));

  resuelve();
  marco->RadioButton1Click();
  EXPECT_FALSE(vacia(dm->FB_EsfuerzosTR));
}

TEST_F(PaginasMarcoUniones, EnUnaUnionFrontalElRepartoEsSiempreElDeCompatibilidad) {
  prepara_fb_con_servicio();
  resuelve();
  marco->Label48->Caption = "antes";
  joints::DistribucionPorCompatibilidad = false;
  marco->RadioButton1Click();
  EXPECT_TRUE(joints::DistribucionPorCompatibilidad);
  EXPECT_EQ(marco->Label48->Caption, "antes");
  EXPECT_TRUE(vacia(dm->FB_EsfuerzosTR));  // nothing recomputed
}

}  // namespace
