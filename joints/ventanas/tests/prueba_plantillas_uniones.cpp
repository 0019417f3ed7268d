// The joint templates on the suite's own template file: each of the ten joint types loads into the
// input tables and the joint objects, lays the window out for its type and passes the distance and
// member checks; a template whose key has the wrong number of items stops with the failure box,
// except the stiffener's, which is skipped; what a template writes can be typed back into its row,
// and a slip typed into a grid is refused by its row.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "joints/tests/ayuda_uniones.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

class PlantillasUniones : public PruebaUniones {
 protected:
  void SetUp() override {
    PruebaUniones::SetUp();
    marco = std::make_unique<joints::TFrGoltUniones>();
    marco->CarpetaProyectoActual = CarpetaPrograma + "\\";
    marco->InicializaFrame();
    ui::servicios_registrados().limpia();
  }
  void TearDown() override {
    marco.reset();
    PruebaUniones::TearDown();
  }

  // Chooses a joint type from the frame's menu, as the user does.
  void elige(const std::string& item) {
    ui::MenuItem* m = marco->MainMenu1->Find(item);
    ASSERT_NE(m, nullptr) << item;
    m->Click();
  }

  // Every stored row of a table, whatever its detail filter shows.
  static size_t filas(ui::DataSet& t) {
    t.CheckBrowseMode();
    return t.Data().registros.size();
  }

  static std::vector<ui::Pedido> cajas() {
    return ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje);
  }

  bool columna_visible(const std::string& campo) const {
    const ui::DBGrid& g = *marco->DBGridDistTR;
    for (int i = 0; i < g.Columns.Count(); ++i)
      if (g.Columns[i].FieldName == campo) return g.Columns[i].Visible;
    ADD_FAILURE() << "no column " << campo;
    return false;
  }

  // A program folder whose template file is the suite's with `de` replaced by `a`; the frame was
  // set up on the suite's data, which the load reads no more.
  void plantilla_cambiada(const std::string& de, const std::string& a) {
    std::ifstream f(carpeta_programa_uniones() / "GOLT" / "DimPorticosTipo.Txt", std::ios::binary);
    std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const auto p = texto.find(de);
    ASSERT_NE(p, std::string::npos) << de;
    texto.replace(p, de.size(), a);
    std::filesystem::create_directories(host("prog/GOLT"));
    std::ofstream(host("prog/GOLT/DimPorticosTipo.Txt"), std::ios::binary) << texto;
    CarpetaPrograma = sistema("prog");
  }

  std::string fallo(const std::string& seccion, const std::string& clave) const {
    return "m151 \"" + CarpetaPrograma + "\\Golt\\DimPorticosTipo.txt\" \"" + seccion + "\" \"" +
           clave + "\"";
  }

  std::unique_ptr<joints::TFrGoltUniones> marco;
};

TEST_F(PlantillasUniones, CadaTipoCargaSuPlantillaEnLasTablasYLosNivelesYAdaptaLaVentana) {
  struct Caso {
    const char* item;
    int tag;
    // Rows of each table; -1: a table the type does not write (it keeps the last type's rows).
    int solicitaciones, chapa, tornillos, dist_tr, dist_perfil, refuerzo, armadura, losa;
    std::vector<std::string> niveles;
    // Layout: the "ELU" page, the end-plate and the splice "CHAPA" pages, slab roll-outs,
    // diagonal combo, stiffener grid, columns "pz12" and "nx".
    bool elu, chapa_frontal, chapa_lateral, mixta, diagonal, rigidizador, pz12, nx;
  };
  const std::vector<Caso> casos = {
      {"FB1", 101, 5, 7, 3, 13, 1, 0, 0, 0, {"m49", "m50", "m51"},
       true, true, false, false, false, false, false, false},
      {"F00B1", 102, 5, 7, 2, 12, 1, 0, 0, 0, {"m74", "m75"},
       true, true, false, false, false, false, true, false},
      {"F01BEstructurametlicapura1", 103, 5, 7, 2, 12, 1, 2, 0, 0, {"m74", "m75"},
       true, true, false, false, false, true, true, false},
      {"F00BCParavigasmixtas1", 104, 5, 7, 2, 12, 1, 0, 3, 2, {"m74", "m75"},
       true, true, false, true, false, false, true, false},
      {"F00BC1", 105, 5, 7, 2, 12, 1, 2, 3, 2, {"m74", "m75"},
       true, true, false, true, false, true, true, false},
      {"F10B1", 106, 5, 7, 2, 8, 2, 2, 0, 0, {"m49", "m50"},
       true, true, false, false, true, true, false, false},
      {"F20B1", 107, 5, 7, 2, 8, 2, 3, 0, 0, {"m49", "m50"},
       true, true, false, false, true, true, false, false},
      {"L00B1", 201, 4, 12, 2, 9, 1, -1, 0, 0, {"m79", "m80"},
       true, false, true, false, false, false, false, true},
      {"L00BCFlexinsimpleparavigasmixtas1", 211, 4, 12, 2, 9, 1, -1, 3, 6, {"m79", "m80"},
       true, false, true, true, false, false, false, true},
      {"P00PArticuladasdegrandesprestaciones1", 251, 3, 13, 1, 2, -1, -1, 0, 0, {"m249", "m250"},
       false, false, false, false, false, false, false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    ui::servicios_registrados().limpia();
    elige(c.item);
    EXPECT_TRUE(cajas().empty()) << (cajas().empty() ? "" : cajas()[0].texto);
    EXPECT_TRUE(dm->UnionCargada);
    EXPECT_EQ(marco->JvRollOut1->Tag, c.tag);
    EXPECT_EQ(marco->Panel2->Caption, marco->JvRollOut1->Hint + "  ");
    EXPECT_TRUE(marco->PageControl1->Enabled);
    EXPECT_FALSE(marco->JvRollOut2->Collapsed());

    const std::pair<ui::DataSet*, int> tablas[] = {
        {dm->Solicitaciones, c.solicitaciones}, {dm->ChapaFrontal, c.chapa},
        {dm->Tornillos, c.tornillos},           {dm->DistTR, c.dist_tr},
        {dm->DistPerfil, c.dist_perfil},       {dm->Refuerzo, c.refuerzo},
        {dm->ArmPasiva, c.armadura},           {dm->Losa, c.losa}};
    for (const auto& [tabla, n] : tablas)
      if (n >= 0) {
        EXPECT_EQ(filas(*tabla), static_cast<size_t>(n)) << tabla->Name;
      }
    std::vector<std::string> niveles;
    for (int i = 0; i < dm->ListaNivelesTR.Count(); ++i) {
      niveles.push_back(dm->ListaNivelesTR.GetItem(i)->Nombre);
      EXPECT_NE(dm->ListaNivelesTR.GetItem(i)->Tornillo, nullptr);
    }
    EXPECT_EQ(niveles, c.niveles);
    EXPECT_EQ(dm->SolicitacionesUnion.GammaMed, 1.35);

    EXPECT_EQ(marco->ELU->TabVisible, c.elu);
    EXPECT_EQ(marco->ELS->TabVisible, c.elu);
    EXPECT_EQ(marco->TabSheet4->TabVisible, c.chapa_frontal);
    EXPECT_EQ(marco->CHAPA->TabVisible, c.chapa_lateral);
    EXPECT_EQ(marco->JvRollOut9->Visible, c.mixta);
    EXPECT_EQ(marco->JvRollOut10->Visible, c.mixta);
    EXPECT_EQ(marco->ComboBoxEx7->Visible, c.diagonal);
    EXPECT_EQ(marco->DBGrid8->Visible, c.rigidizador);
    EXPECT_EQ(columna_visible("pz12"), c.pz12);
    EXPECT_EQ(columna_visible("nx"), c.nx);
    EXPECT_EQ(columna_visible("z"), c.tag / 100 == 1);
    EXPECT_EQ(marco->DBGrid7->Visible, c.tag / 100 == 1);  // the discretisation

    // The checks of the distance, joint and result pages run on the loaded joint without a message.
    try {
      dm->CompruebaDistancias();
      dm->CalculaNudoInteraccion();
      // An end-plate joint is calculated on its service section, which its drawing builds.
      if (c.tag / 100 == 2 || dm->SeccionUnion != nullptr) dm->CalculaUnion();
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  }
}

TEST_F(PlantillasUniones, LosTitulosYLaColocacionSiguenAlTipo) {
  elige("P00PArticuladasdegrandesprestaciones1");
  EXPECT_EQ(marco->JvRollOut4->Caption, "m242");
  EXPECT_EQ(marco->GroupBox2->Caption, " m249 ");
  EXPECT_EQ(marco->GroupBox3->Caption, " m250 ");
  EXPECT_TRUE(marco->ComboBoxEx8->Visible);
  EXPECT_FALSE(marco->DBGrid6->Visible);

  elige("L00B1");
  EXPECT_EQ(marco->JvRollOut4->Caption, "m81");
  EXPECT_EQ(marco->GroupBox2->Caption, " m79 ");
  EXPECT_TRUE(marco->DBGrid6->Visible);
  EXPECT_FALSE(marco->ComboBoxEx8->Visible);
  EXPECT_EQ(marco->DBGridDistTR->Columns[0].Width, 100);

  elige("FB1");
  EXPECT_EQ(marco->JvRollOut4->Caption, "m24");
  EXPECT_EQ(marco->GroupBox2->Caption, " m49 ");
  EXPECT_EQ(marco->GroupBox4->Caption, " m51 ");
  // The visible definition roll-outs stacked from the top: forces, profiles, plate, bolts.
  EXPECT_LT(marco->JvRollOut11->Top, marco->JvRollOut2->Top);
  EXPECT_LT(marco->JvRollOut2->Top, marco->JvRollOut4->Top);
  EXPECT_LT(marco->JvRollOut4->Top, marco->JvRollOut5->Top);
  EXPECT_EQ(marco->JvRollOut2->Top, marco->JvRollOut11->Top + marco->JvRollOut11->Height);
}

TEST_F(PlantillasUniones, UnaClaveConOtroNumeroDeValoresDetieneLaCargaConLaCajaDeFallo) {
  // "TR fila 2" fails even though "Diagonal", read after it, is complete.
  plantilla_cambiada("TR fila 2=2|40|36.4|40\r\nDiagonal", "TR fila 2=2|40|40\r\nDiagonal");
  elige("F10B1");
  const auto c = cajas();
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].titulo, "m150");
  EXPECT_EQ(c[0].texto, fallo("F10B", "TR fila 2"));
  EXPECT_EQ(c[0].tipo, ui::TipoMensaje::mtError);
  EXPECT_FALSE(dm->UnionCargada);
  // What was written before the failing key stays; the bolt rows were read all the same.
  EXPECT_EQ(filas(*dm->Tornillos), 2u);
  EXPECT_EQ(filas(*dm->DistTR), 4u);
  EXPECT_EQ(filas(*dm->DistPerfil), 1u);  // no "Diagonal" row
  EXPECT_EQ(dm->ListaNivelesTR.Count(), 2);
}

TEST_F(PlantillasUniones, UnArchivoQueFaltaOUnTipoAjenoFallanSinEscribirNada) {
  CarpetaPrograma = sistema("sin_programa");
  elige("F00B1");
  ASSERT_EQ(cajas().size(), 1u);
  EXPECT_EQ(cajas()[0].texto, fallo("F00B", "Perfiles"));
  EXPECT_FALSE(dm->UnionCargada);

  ui::servicios_registrados().limpia();
  marco->ToolButton1->Tag = joints::kUnionL00B;  // not an end-plate joint
  marco->ToolButton1Click();
  ASSERT_EQ(cajas().size(), 1u);
  EXPECT_EQ(cajas()[0].texto, fallo("", ""));
  EXPECT_FALSE(dm->UnionCargada);
}

TEST_F(PlantillasUniones, UnRefuerzoIncompletoNoEscribeNadaYLaCargaSigue) {
  plantilla_cambiada("Refuerzo=12|27", "Refuerzo=12|27|5");
  elige("F01BEstructurametlicapura1");
  EXPECT_TRUE(cajas().empty());
  EXPECT_TRUE(dm->UnionCargada);
  EXPECT_EQ(filas(*dm->Refuerzo), 0u);
  EXPECT_EQ(dm->RefuerzoChapa.t, 0);
  EXPECT_EQ(filas(*dm->Tornillos), 2u);
}

TEST_F(PlantillasUniones, ElRepartoDeEsfuerzosDelEmpalmeMarcaUnaSolaOpcion) {
  marco->RadioButton1->Checked = true;
  plantilla_cambiada("Dist. Esfuerzos=0", "Dist. Esfuerzos=1");
  elige("L00B1");
  EXPECT_TRUE(dm->UnionCargada);
  EXPECT_FALSE(marco->RadioButton1->Checked);
  EXPECT_TRUE(marco->RadioButton2->Checked);
  // The splice's forces go straight into the joint and show in the system's format.
  EXPECT_EQ(dm->SolicitacionesUnion.MEd, 80);
  dm->Solicitaciones->First();
  dm->Solicitaciones->Next();
  EXPECT_EQ(dm->Solicitaciones->FieldByName("sValor").AsString(), "60");
}

// A force typed in "Solicitaciones" is the one the joint takes, and the grid beside it shows it
// derived; the grids of derived values (that one, the bolt's properties, the reinforcement's and
// the slab's data) take nothing typed, which would be shown and used by nothing.
TEST_F(PlantillasUniones, LoTecleadoEnSolicitacionesSeUsaYLasRejillasDerivadasNoAdmitenNada) {
  elige("L00B1");
  ASSERT_TRUE(dm->UnionCargada);
  const auto columna_valor = [](const ui::DBGrid& g) {
    for (int i = 0; i < g.Columns.Count(); ++i)
      if (g.Columns[i].FieldName == "sValor") return i;
    return -1;
  };
  for (ui::DBGrid* g : {marco->DBGrid4, marco->DBGrid12, marco->DBGrid15, marco->DBGrid16}) {
    SCOPED_TRACE(g->Name);
    ui::DataSet& t = *g->conjunto();
    t.First();
    const std::string antes = t.FieldByName("sValor").AsString();
    const int c = columna_valor(*g);
    ASSERT_GE(c, 0);
    EXPECT_FALSE(g->escribe_celda(0, c, "999"));
    t.First();
    EXPECT_EQ(t.FieldByName("sValor").AsString(), antes);
  }

  ui::DBGrid& fuerzas = *marco->DBGrid14;
  ui::despacha([&] {
    fuerzas.escribe_celda(1, columna_valor(fuerzas), "120");  // VEd
    fuerzas.confirma();
  });
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_EQ(dm->SolicitacionesUnion.VEd, 120.0);
  ui::DataSet& detalle = *dm->SolicitacionesDetalle;
  detalle.First();
  detalle.Next();
  EXPECT_EQ(detalle.FieldByName("sDato").AsString(), "VEd [KN]");
  EXPECT_EQ(std::stod(detalle.FieldByName("sValor").AsString()), 120.0);
}

}  // namespace

// The authored templates are sound joints: drawn and computed, no result of any type fails ("m154"
// is the failing word of the test messages).
TEST_F(PlantillasUniones, CadaPlantillaCalculadaPasaTodasSusComprobaciones) {
  for (const char* item : {"FB1", "F00B1", "F01BEstructurametlicapura1", "F00BCParavigasmixtas1",
                           "F00BC1", "F10B1", "F20B1", "L00B1", "L00BCFlexinsimpleparavigasmixtas1",
                           "P00PArticuladasdegrandesprestaciones1"}) {
    SCOPED_TRACE(item);
    elige(item);
    marco->DibujaUnion();
    dm->CompruebaDistancias();
    dm->CalculaUnion();
    for (ui::DataSet* t : dm->Tablas())
      for (t->First(); !t->Eof(); t->Next())
        for (int i = 0; i < t->FieldCount(); ++i)
          EXPECT_NE(t->Fields[i].AsString(), "m154") << t->Name << " " << t->Fields[0].AsString();
  }
}

// Each type shows its own scheme and plate pictures; where a picture is missing the image is
// empty, not the previous joint's.
TEST_F(PlantillasUniones, CadaTipoMuestraSusImagenesYNoLasDelAnterior) {
  elige("FB1");
  EXPECT_TRUE(marco->Image3->HelpKeyword.ends_with("\\Uniones\\FB_01.jpg"));
  EXPECT_TRUE(marco->Image4->HelpKeyword.ends_with("\\Uniones\\FBchapa.jpg"));
  EXPECT_FALSE(marco->Image4->Picture.Empty());
  elige("L00B1");
  EXPECT_TRUE(marco->Image3->HelpKeyword.ends_with("\\Uniones\\L00B_01.jpg"));

  plantilla_cambiada("[F00B]", "[F00B]");  // a program folder without pictures
  elige("F00B1");
  for (ui::Image* i : {marco->Image3, marco->Image4}) {
    EXPECT_EQ(i->HelpKeyword, "");
    EXPECT_TRUE(i->Picture.Empty());
  }
}

// Every value a template writes is one the user may type back into its row (the rules of each row
// take the shipped joints), and a slip typed into a grid is refused naming the row: the old value
// stays, the grid is marked, and a good value takes the mark off.
TEST_F(PlantillasUniones, LoQueEscribeCadaPlantillaSePuedeTeclearYUnDesliceSeRechazaPorSuFila) {
  joints::TMiDM1& modulo = *joints::MiDM1;
  for (const char* item : {"FB1", "F00B1", "F01BEstructurametlicapura1", "F00BCParavigasmixtas1",
                           "F00BC1", "F10B1", "F20B1", "L00B1",
                           "L00BCFlexinsimpleparavigasmixtas1",
                           "P00PArticuladasdegrandesprestaciones1"}) {
    SCOPED_TRACE(item);
    elige(item);
    ASSERT_TRUE(modulo.UnionCargada);
    for (ui::DataSet* t : {modulo.Solicitaciones, modulo.ChapaFrontal, modulo.DistPerfil, modulo.DistTR,
                           modulo.Refuerzo, modulo.ArmPasiva, modulo.Losa}) {
      t->CheckBrowseMode();
      t->SetFiltered(false);
      for (t->First(); !t->Eof(); t->Next()) {
        if (t->FieldByName("sValor").IsNull()) continue;
        const std::string valor = t->FieldByName("sValor").AsString();
        SCOPED_TRACE(t->Name + " " + t->FieldByName("sDato").AsString() + " = " + valor);
        t->Edit();
        EXPECT_NO_THROW(t->FieldByName("sValor").SetAsString(valor));
        EXPECT_EQ(t->State(), ui::EstadoDataSet::dsBrowse);
      }
    }
  }

  elige("FB1");
  ui::DBGrid& rejilla = *marco->DBGrid2;  // the end plate: b, h, t, g, mu, af, aw
  ui::DataSet& chapa = *modulo.ChapaFrontal;
  int columna = -1;
  for (int i = 0; i < rejilla.Columns.Count(); ++i)
    if (rejilla.Columns[i].FieldName == "sValor") columna = i;
  ASSERT_GE(columna, 0);
  const double t = modulo.ChapaUnion.t;
  // No thinner than the template's flange weld throat, af 7 mm, which the refusal names.
  ASSERT_EQ(modulo.ChapaUnion.af, 7.0);
  const std::string desde_af = "un número entre 7 y 10000";
  const prueba_campos::CampoTecleado espesor{"t [mm]", desde_af, desde_af};
  for (auto [texto, mensaje] : prueba_campos::deslices(espesor)) {
    SCOPED_TRACE(texto);
    mensaje += " La chapa no puede ser más delgada que la garganta \"af [mm]\" de su soldadura.";
    ui::servicios_registrados().limpia();
    ui::despacha([&] {
      rejilla.escribe_celda(2, columna, texto);
      rejilla.confirma();
    });
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
    EXPECT_TRUE(ui::campo_marcado(rejilla));
    chapa.SetRecNo(3);
    EXPECT_EQ(chapa.FieldByName("sValor").AsString(), "20");
    EXPECT_EQ(modulo.ChapaUnion.t, t);
  }
  ui::despacha([&] {
    rejilla.escribe_celda(2, columna, "25");
    rejilla.confirma();
  });
  EXPECT_FALSE(ui::campo_marcado(rejilla));
  EXPECT_EQ(modulo.ChapaUnion.t, 25.0);
}
