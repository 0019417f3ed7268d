// The mouse over the frame pictures of "Análisis", driven through the images' events on the
// shipped 10 m × 5 m fixed portal (bars about 1 m long): coordinates under the cursor on every
// picture, support placement (preview, click on a node, click far from all), displacement and
// end-force read-back at a node, and the value written at the diagram's tip. X to the right, Z
// upwards, metres; the result tables and diagram points are filled by the test.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/estructura.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/lienzo.hpp"

namespace fs = std::filesystem;

namespace {

class RatonPortico : public PruebaPorticos {
 protected:
  void SetUp() override {
    PruebaPorticos::SetUp();
    v.PrticoPlano1->Click();
    ASSERT_GT(e().Barras.longitud(), 3);
  }

  // The pixel of the model point (x, z) on the picture.
  ui::Punto pixel(const ui::Image& im, double x, double z) {
    ui::Punto p;
    e().ConvierteCoordAPixel(im, 'Y', x, -z, -1, p.X, p.Y);
    return p;
  }
  void mueve(ui::Image& im, double x, double z) {
    const ui::Punto p = pixel(im, x, z);
    im.OnMouseMove(0, p.X, p.Y);
  }
  void pulsa(ui::Image& im, double x, double z) {
    const ui::Punto p = pixel(im, x, z);
    im.OnMouseDown(ui::BotonRaton::mbLeft, 0, p.X, p.Y);
  }
  // Index (from 0) of the node at (x, z).
  int nudo(double x, double z) {
    for (int i = 0; i < e().Nudos.longitud(); ++i)
      if (std::abs(e().Nudos[i].X - x) < 1e-6 && std::abs(e().Nudos[i].Z - z) < 1e-6) return i;
    ADD_FAILURE() << "no node at " << x << ", " << z;
    return 0;
  }
  // The texts written on the picture, in order.
  static std::vector<const ui::Trazo*> textos(ui::Image& im) {
    std::vector<const ui::Trazo*> r;
    for (const ui::Trazo& t : im.Canvas()->trazos())
      if (t.orden == ui::Orden::TextOut) r.push_back(&t);
    return r;
  }
  // A results table with its fields as texts (when the window has not given it any yet).
  static void define(ui::DataSet& t, const std::vector<std::string>& campos) {
    if (t.Active()) {
      t.EmptyDataSet();
      return;
    }
    for (const std::string& c : campos) t.FieldDefs.Add(c, ui::TipoCampo::ftString, 20);
    t.CreateDataSet();
  }
  std::string registro(ui::DataSet& t, int recno, const std::vector<std::string>& campos) {
    t.SetRecNo(recno);
    std::string r;
    for (std::size_t i = 0; i < campos.size(); ++i)
      r += (i ? "|" : "") + t.FieldByName(campos[i]).AsString();
    return r;
  }
};

using prueba_porticos::kApoyos;

TEST_F(RatonPortico, CadaImagenMuestraLasCoordenadasConvertidasConSuPropioTamano) {
  // Different heights, as in the window's initial layout.
  v.ImageEsf1->Height = 420;
  v.ImageDespl1->Height = 478;
  const struct {
    ui::Image* evento;
    ui::Image* tamano;
  } casos[] = {{v.ImageGeom0, v.ImageGeom0}, {v.ImageGeom1, v.ImageGeom0},
               {v.Image2, v.Image2},         {v.ImageLoads1, v.ImageLoads1},
               {v.ImageRea1, v.ImageRea1},   {v.ImageEsf1, v.ImageEsf1},
               {v.ImageDespl1, v.ImageDespl1}};
  v.ImageGeom1->Height = 300;  // its own size must not count
  for (const auto& c : casos) {
    SCOPED_TRACE(c.evento->Name);
    // The centre of the picture is the centre of the model's box.
    c.evento->OnMouseMove(0, c.tamano->Width / 2, c.tamano->Height / 2);
    EXPECT_NEAR(std::stod(v.LabeledEditX1->Text), 5.0, 0.03);
    EXPECT_NEAR(std::stod(v.LabeledEditY1->Text), 2.5, 0.03);
    // The top right corner of the portal, at its pixel on the sizing picture.
    const ui::Punto p = pixel(*c.tamano, 10.0, 5.0);
    c.evento->OnMouseMove(0, p.X, p.Y);
    EXPECT_NEAR(std::stod(v.LabeledEditX1->Text), 10.0, 0.03);
    EXPECT_NEAR(std::stod(v.LabeledEditY1->Text), 5.0, 0.03);
  }
  EXPECT_EQ(v.LabeledEditX1->EditLabel.Caption, "X [m]");
  EXPECT_EQ(v.LabeledEditY1->EditLabel.Caption, "Z [m]");
  EXPECT_TRUE(v.LabeledEditX1->ReadOnly);
  EXPECT_EQ(v.PanelCoordenadasPortico->Top, v.PageControl2->Top + v.PageControl2->Height);
}

TEST_F(RatonPortico, ColocarUnApoyoEnLaEsquinaLoPrevisualizaYLoFijaEnLosExtremosDeSusBarras) {
  ui::DataSet& t = *v.ClientDataSetApoyos1;
  ASSERT_EQ(t.RecordCount(), 2);
  v.ToolButton16->Click();
  ASSERT_TRUE(app::ColocandoApoyo);

  // The preview rings the corner in red and the new record follows it.
  mueve(*v.Image2, 0.1, 4.9);
  EXPECT_EQ(registro(t, 3, {"X [m]", "Z [m]"}), "0.000|5.000");
  bool anillo = false;
  for (const ui::Trazo& tr : v.Image2->Canvas()->trazos())
    anillo = anillo || (tr.orden == ui::Orden::Ellipse && tr.pluma.Color == ui::clRed);
  EXPECT_TRUE(anillo);
  EXPECT_EQ(v.Image2->Canvas()->Pen.Color, ui::clBlack);

  pulsa(*v.Image2, 0.1, 4.9);
  EXPECT_FALSE(app::ColocandoApoyo);
  EXPECT_EQ(v.Image2->Cursor, 0);
  ASSERT_EQ(t.RecordCount(), 3);
  EXPECT_EQ(registro(t, 3, kApoyos), "3|0.000|5.000|Fijo|Fijo|Fijo");
  const int n = nudo(0.0, 5.0);
  const std::int32_t numero = e().Nudos[n].Numero;
  int extremos = 0;
  for (const TBarra& b : e().Barras)
    for (const TNudo* x : {&b.NudoI, &b.NudoF})
      if (x->Numero == numero) {
        ++extremos;
        for (int j = 0; j < 6; ++j) EXPECT_EQ(x->Muelles[j], 1e30);
      } else if (x->Z > 0.0) {
        EXPECT_EQ(x->Muelles[2], 0.0);  // no other end was touched
      }
  EXPECT_EQ(extremos, 2);  // end of the column, start of the beam
}

TEST_F(RatonPortico, UnClicSobreUnNudoYaApoyadoOLejosDeTodoNoDejaRegistrosDeMas) {
  ui::DataSet& t = *v.ClientDataSetApoyos1;
  // The left base has its record: the appended one goes and the node keeps one, fixed.
  t.SetRecNo(1);
  t.Edit();
  t.FieldByName("KR [kNm/rad]").SetAsString("Libre");
  t.Post();
  v.ToolButton16->Click();
  pulsa(*v.Image2, 0.0, 0.0);
  ASSERT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(registro(t, 1, kApoyos), "1|0.000|0.000|Fijo|Fijo|Fijo");
  EXPECT_EQ(registro(t, 2, kApoyos), "2|10.000|0.000|Fijo|Fijo|Fijo");

  // Far from every node: the placement ends, the model and the table stay as they were.
  std::vector<double> antes;
  for (const TBarra& b : e().Barras)
    for (int j = 0; j < 6; ++j) antes.push_back(b.NudoI.Muelles[j] + b.NudoF.Muelles[j]);
  v.ToolButton16->Click();
  mueve(*v.Image2, 5.0, 4.0);
  v.Image2->OnMouseDown(ui::BotonRaton::mbLeft, 0, 10000000, 10000000);
  EXPECT_FALSE(app::ColocandoApoyo);
  EXPECT_EQ(v.Image2->Cursor, 0);
  EXPECT_EQ(t.RecordCount(), 2);
  std::vector<double> despues;
  for (const TBarra& b : e().Barras)
    for (int j = 0; j < 6; ++j) despues.push_back(b.NudoI.Muelles[j] + b.NudoF.Muelles[j]);
  EXPECT_EQ(antes, despues);
}

// "+Apoyo" appends a record that a click on a node places. Left unplaced, "Actualizar" refuses it
// by name and says how to place or delete it; "-Apoyo" deletes it (the placement ends with it)
// and leaves the model's supports as they were; "Actualizar" then runs.
TEST_F(RatonPortico, UnApoyoSinColocarSeNombraAlActualizarYMenosApoyoLoBorra) {
  ui::DataSet& t = *v.ClientDataSetApoyos1;
  const std::string r1 = registro(t, 1, kApoyos), r2 = registro(t, 2, kApoyos);
  std::vector<double> antes;
  for (const TBarra& b : e().Barras)
    for (int j = 0; j < 6; ++j) antes.push_back(b.NudoI.Muelles[j] + b.NudoF.Muelles[j]);
  v.ToolButton16->Click();
  ASSERT_EQ(t.RecordCount(), 3);

  ui::servicios_registrados().limpia();
  v.ActualizaGeom1->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{
                "El campo \"X [m], fila 3\" está vacío: el apoyo no está colocado en ningún "
                "nudo: pulse un nudo del dibujo para colocarlo o bórrelo con \"-Apoyo\"."});
  EXPECT_TRUE(ui::campo_marcado(*v.DBGridApoyos1));
  EXPECT_EQ(t.RecNo(), 3);

  v.ToolButton17->Click();
  EXPECT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(registro(t, 1, kApoyos), r1);
  EXPECT_EQ(registro(t, 2, kApoyos), r2);
  EXPECT_FALSE(app::ColocandoApoyo);
  EXPECT_EQ(v.Image2->Cursor, 0);
  std::vector<double> despues;
  for (const TBarra& b : e().Barras)
    for (int j = 0; j < 6; ++j) despues.push_back(b.NudoI.Muelles[j] + b.NudoF.Muelles[j]);
  EXPECT_EQ(antes, despues);

  ui::servicios_registrados().limpia();
  v.ActualizaGeom1->Click();
  EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
  EXPECT_FALSE(ui::campo_marcado(*v.DBGridApoyos1));
}

TEST_F(RatonPortico, SinColocarApoyoElRatonSobreLosApoyosSoloCambiaLasCoordenadas) {
  ui::DataSet& t = *v.ClientDataSetApoyos1;
  const std::string r1 = registro(t, 1, kApoyos), r2 = registro(t, 2, kApoyos);
  const std::size_t trazos = v.Image2->Canvas()->trazos().size();
  mueve(*v.Image2, 0.0, 5.0);
  pulsa(*v.Image2, 0.0, 5.0);
  EXPECT_NEAR(std::stod(v.LabeledEditY1->Text), 5.0, 0.03);
  EXPECT_EQ(t.RecordCount(), 2);
  EXPECT_EQ(registro(t, 1, kApoyos), r1);
  EXPECT_EQ(registro(t, 2, kApoyos), r2);
  EXPECT_EQ(v.Image2->Canvas()->trazos().size(), trazos);
  EXPECT_EQ(e().Nudos[nudo(0.0, 5.0)].Muelles[0], 0.0);
}

TEST_F(RatonPortico, ElDesplazamientoDelNudoSeLeeSegunElDiagramaYSeEscribeEnSuPunta) {
  ui::DataSet& t = *v.ClientDataSetDespl1;
  define(t, {"GrupoBarras", "xLocal", "XGlobal", "YGlobal", "dx", "dz", "Giro"});
  for (const TNudo& n : e().Nudos) {
    t.Append();
    t.FieldByName("XGlobal").SetAsString(std::to_string(n.X).substr(0, std::to_string(n.X).find('.') + 4));
    t.FieldByName("YGlobal").SetAsString(std::to_string(n.Z).substr(0, std::to_string(n.Z).find('.') + 4));
    t.FieldByName("dx").SetAsString("1." + std::to_string(n.Numero));
    t.FieldByName("dz").SetAsString("2." + std::to_string(n.Numero));
    t.FieldByName("Giro").SetAsString("3." + std::to_string(n.Numero));
    t.Post();
  }
  // One tip a node, 0.5 m above it.
  v.PuntasDiagramaX.clear();
  v.PuntasDiagramaZ.clear();
  for (const TNudo& n : e().Nudos) {
    v.PuntasDiagramaX.push_back(n.X);
    v.PuntasDiagramaZ.push_back(n.Z + 0.5);
  }
  const int esquina = nudo(10.0, 5.0);
  const std::string numero = std::to_string(e().Nudos[esquina].Numero);
  const struct {
    int tipo;
    bool visible;
    std::string leido;
    bool escrito;
  } casos[] = {{1, true, "1." + numero, true},  {2, true, "2." + numero, true},
               {3, true, "3." + numero, true},  {0, true, "-", false},
               {1, false, "1." + numero, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    v.TipoDiagramaDesplazamientos = c.tipo;
    v.DiagramaDesplazamientosVisible = c.visible;
    v.LabeledEditDespl2->Text = "-";
    v.ImageDespl1->Canvas()->borra();
    mueve(*v.ImageDespl1, 9.8, 4.8);
    EXPECT_EQ(v.LabeledEditDespl2->Text, c.leido);
    pulsa(*v.ImageDespl1, 9.8, 4.8);
    const auto escritos = textos(*v.ImageDespl1);
    ASSERT_EQ(escritos.size(), c.escrito ? 1u : 0u);
    if (c.escrito) {
      EXPECT_EQ(escritos[0]->texto, c.leido);
      const ui::Punto p = pixel(*v.ImageDespl1, 10.0, 5.5);
      EXPECT_EQ(escritos[0]->puntos[0].X, p.X);
      EXPECT_EQ(escritos[0]->puntos[0].Y, p.Y);
    }
  }
  // Beyond 1 m from every node the value stays; a diagram of fewer points writes nothing.
  v.TipoDiagramaDesplazamientos = 1;
  v.DiagramaDesplazamientosVisible = true;
  v.LabeledEditDespl2->Text = "-";
  mueve(*v.ImageDespl1, 5.0, 2.5);
  EXPECT_EQ(v.LabeledEditDespl2->Text, "-");
  v.PuntasDiagramaX.resize(1);
  v.PuntasDiagramaZ.resize(1);
  v.ImageDespl1->Canvas()->borra();
  pulsa(*v.ImageDespl1, 10.0, 5.0);
  EXPECT_TRUE(textos(*v.ImageDespl1).empty());
}

TEST_F(RatonPortico, EnLaUnionVigaPilarSeLeeYSeEscribeElEsfuerzoDeLaBarraMasCercana) {
  // Each bar's twelve end forces: 100·(bar + 1) + component.
  for (int b = 0; b < e().Barras.longitud(); ++b)
    for (int j = 0; j < 12; ++j) e().Barras[b].Esfuerzos.datos[j][0] = 100.0 * (b + 1) + j;
  int viga = -1, pilar = -1;
  const std::int32_t union_numero = e().Nudos[nudo(0.0, 5.0)].Numero;
  for (int b = 0; b < e().Barras.longitud(); ++b) {
    if (e().Barras[b].NudoI.Numero == union_numero) viga = b;
    if (e().Barras[b].NudoF.Numero == union_numero) pilar = b;
  }
  ASSERT_GE(viga, 0);
  ASSERT_GE(pilar, 0);
  // The diagram: two bases a bar at its ends, tips 0.5 m off, one offset a bar.
  v.BasesDiagramaX.clear();
  v.BasesDiagramaZ.clear();
  v.PuntasDiagramaX.clear();
  v.PuntasDiagramaZ.clear();
  for (int b = 0; b < e().Barras.longitud(); ++b)
    for (const TNudo* n : {&e().Barras[b].NudoI, &e().Barras[b].NudoF}) {
      v.BasesDiagramaX.push_back(n->X);
      v.BasesDiagramaZ.push_back(n->Z);
      v.PuntasDiagramaX.push_back(n->X + 0.5);
      v.PuntasDiagramaZ.push_back(n->Z + 0.5 * (b + 1));
    }
  ui::DataSet& t = *v.ClientDataSetEsf1;
  define(t, {"GrupoBarras", "xLocal", "XGlobal", "ZGlobal", "N_kN", "Vz_kN", "My_kNm"});
  auto fila = [&](int b, int base) {
    t.Append();
    t.FieldByName("XGlobal").SetAsString("0.000");
    t.FieldByName("ZGlobal").SetAsString("5.000");
    const double n = 100.0 * (b + 1) + base;
    t.FieldByName("N_kN").SetAsString(std::to_string(static_cast<int>(n)) + ".000");
    t.FieldByName("Vz_kN").SetAsString("-" + std::to_string(static_cast<int>(n + 2)) + ".000");
    t.FieldByName("My_kNm").SetAsString(std::to_string(static_cast<int>(n + 4)) + ".000");
    t.Post();
  };
  fila(pilar, 6);  // record 1: the column's second end
  fila(viga, 0);   // record 2: the beam's first end
  v.DiagramaEsfuerzosVisible = true;

  const struct {
    double x, z;  // the cursor: along the beam or along the column, near the joint
    int tipo;
    int barra, base;
    int registro;
  } casos[] = {{0.3, 5.0, 1, viga, 0, 2},  {0.0, 4.7, 1, pilar, 6, 1},
               {0.3, 5.0, 2, viga, 0, 2},  {0.0, 4.7, 3, pilar, 6, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.x) + " " + std::to_string(c.z) + " " + std::to_string(c.tipo));
    v.TipoDiagramaEsfuerzos = c.tipo;
    t.SetRecNo(c.registro == 1 ? 2 : 1);
    mueve(*v.ImageEsf1, c.x, c.z);
    const double f = 100.0 * (c.barra + 1) + c.base + 2 * (c.tipo - 1);
    const std::string esperado = (c.tipo == 2 ? "-" : "") + std::to_string(static_cast<int>(f)) + ".000";
    EXPECT_EQ(v.LabeledEditEsf2->Text, esperado);
    EXPECT_EQ(t.RecNo(), c.registro);
    // The click writes it at that bar end's tip (the beam's point after the column's one).
    v.ImageEsf1->Canvas()->borra();
    pulsa(*v.ImageEsf1, c.x, c.z);
    const auto escritos = textos(*v.ImageEsf1);
    ASSERT_EQ(escritos.size(), 1u);
    EXPECT_EQ(escritos[0]->texto, esperado);
    const int k = 2 * c.barra + (c.base == 0 ? 0 : 1);
    const ui::Punto p = pixel(*v.ImageEsf1, v.PuntasDiagramaX[k], v.PuntasDiagramaZ[k]);
    EXPECT_EQ(escritos[0]->puntos[0].X, p.X);
    EXPECT_EQ(escritos[0]->puntos[0].Y, p.Y);
  }

  // Without the diagram shown, nothing is read or written.
  v.DiagramaEsfuerzosVisible = false;
  v.LabeledEditEsf2->Text = "-";
  v.ImageEsf1->Canvas()->borra();
  mueve(*v.ImageEsf1, 0.3, 5.0);
  pulsa(*v.ImageEsf1, 0.3, 5.0);
  EXPECT_EQ(v.LabeledEditEsf2->Text, "-");
  EXPECT_TRUE(textos(*v.ImageEsf1).empty());
}

}  // namespace
