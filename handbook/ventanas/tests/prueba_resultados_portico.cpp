// The frame page's results driven headlessly: a 6 m simply supported beam of the shipped template
// file (six bars of 1 m) under a uniform load of 10 kN/m is calculated by the chain, and its
// displacement, force and reaction tables and diagrams checked against beam theory. X to the
// right, Z upwards, metres, kN.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/numeros.hpp"
#include "frame/estructura.hpp"
#include "handbook/diagramas_portico.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "ui/campos_numericos.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kQ = 10.0, kL = 6.0;

class ResultadosPortico : public PruebaPorticos {
 protected:
  void SetUp() override {
    PruebaPorticos::SetUp();
    v.Vigadeunvano1->Click();
    v.TBCargaUniforme1->Click();  // q = 10 over the 6 m of row 1
  }
  // The record of `tabla` whose `campo` reads `valor`; false when there is none.
  static bool busca(ui::DataSet& tabla, const std::string& campo, const std::string& valor) {
    for (tabla.First(); !tabla.Eof(); tabla.Next())
      if (tabla.FieldByName(campo).AsString() == valor) return true;
    return false;
  }
  static double real(ui::DataSet& t, const std::string& campo) {
    return std::stod(t.FieldByName(campo).AsString());
  }
};

TEST_F(ResultadosPortico, LaCadenaDaFlechaCortanteYReaccionesDeLaVigaBiapoyada) {
  v.ToolButton26Click();
  ui::DataSet& d = *v.ClientDataSetDespl1;
  ASSERT_EQ(d.RecordCount(), 7);
  ASSERT_TRUE(busca(d, "XGlobal", "3.000"));
  EXPECT_EQ(d.FieldByName("GrupoBarras").AsInteger(), 1);
  EXPECT_EQ(d.FieldByName("xLocal").AsString(), "3.00");
  EXPECT_EQ(d.FieldByName("YGlobal").AsString(), "0.000");
  v.ClientDataSetGeom1->First();
  const double ei = std::stod(v.ClientDataSetGeom1->FieldByName("EI [kNm2]").AsString());
  const double flecha = 5 * kQ * std::pow(kL, 4) / (384 * ei) * 1000;  // mm
  EXPECT_NEAR(std::abs(real(d, "dz")), flecha, 0.02 * flecha);
  EXPECT_NEAR(real(d, "dx"), 0.0, 1e-6);
  EXPECT_NEAR(real(d, "Giro"), 0.0, 1e-3);  // symmetric: no rotation at midspan

  // The scale proposed from the range of the unscaled values.
  double mayor = -1e6, menor = 1e6;
  for (int k = 0; k < 7; ++k)
    for (int j : {0, 2, 4}) {
      mayor = std::max(mayor, e().VectorDesplazamientos[6 * k + j]);
      menor = std::min(menor, e().VectorDesplazamientos[6 * k + j]);
    }
  EXPECT_EQ(v.EscalaDespl1->Text, formatea_fijo(app::escala_propuesta(kL, mayor - menor, 0.1), 3));

  // First end of the first bar: the end shear qL/2, shown with the sign opposite to the
  // component's.
  ui::DataSet& f = *v.ClientDataSetEsf1;
  ASSERT_EQ(f.RecordCount(), 12);
  f.First();
  EXPECT_EQ(f.FieldByName("XGlobal").AsString(), "0.000");
  EXPECT_NEAR(std::abs(real(f, "Vz_kN")), kQ * kL / 2, 1e-6);
  EXPECT_DOUBLE_EQ(real(f, "Vz_kN"), std::stod(formatea_fijo(-e().Barras[0].Esfuerzos.datos[2][0], 3)));
  EXPECT_NEAR(real(f, "My_kNm"), 0.0, 1e-3);
  EXPECT_TRUE(v.DBEsf1->Columns[4].ReadOnly);

  ui::DataSet& r = *v.ClientDataSetRea1;
  ASSERT_EQ(r.RecordCount(), 2);
  double suma = 0.0;
  for (r.First(); !r.Eof(); r.Next()) {
    suma += real(r, "Fz [kN]");
    EXPECT_NEAR(real(r, "Fx [kN]"), 0.0, 1e-6);
  }
  EXPECT_NEAR(std::abs(suma), kQ * kL, 1e-6);
  r.First();
  EXPECT_EQ(r.FieldByName("X [m]").AsString(), "0.00");
  EXPECT_FALSE(v.ImageRea1->Picture.Empty());
}

TEST_F(ResultadosPortico, LosBotonesSinCalculoNoHacenNada) {
  for (ui::ToolButton* b : {v.ToolButton30, v.ToolButton31, v.ToolButton32, v.ToolButton33,
                            v.ToolButton35, v.ToolButton36, v.ToolButton37, v.ToolButton38,
                            v.ToolButton39, v.ToolButton40, v.ToolButton34})
    b->Click();
  EXPECT_FALSE(v.DiagramaDesplazamientosVisible);
  EXPECT_FALSE(v.DiagramaEsfuerzosVisible);
  EXPECT_EQ(v.PuntasDiagramaX.longitud(), 0);
  EXPECT_EQ(v.ImageDespl1->HelpContext, 0);
  EXPECT_EQ(v.ImageRea1->HelpContext, 0);
  EXPECT_TRUE(v.ClientDataSetEsf1->IsEmpty());
}

// The scale is the edit's text up to a ':' read whole as a number above 0; anything else refuses
// the diagram naming the edit, the last diagram left as it was.
TEST_F(ResultadosPortico, LaEscalaDelDiagramaSeLeeHastaLosDosPuntos) {
  v.ToolButton26Click();
  const struct {
    const char* texto;
    double escala;
  } casos[] = {{"25:1", 25.0}, {" 4 ", 4.0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    v.EscalaDespl1->Text = c.texto;
    v.ToolButton31->Click();  // uz: ordinates upwards, every sign -1
    ASSERT_EQ(v.PuntasDiagramaZ.longitud(), 7);
    for (int k = 0; k < 7; ++k)
      EXPECT_NEAR(v.PuntasDiagramaZ[k], c.escala * e().VectorDesplazamientos[6 * k + 2], 1e-9);
  }
  const Arreglo<double> dibujadas = v.PuntasDiagramaZ;
  prueba_campos::comprueba_deslices(
      ui::servicios_registrados(), *v.EscalaDespl1, prueba_campos::positivo("Factor de Escala"),
      [this, &dibujadas] {
        v.ToolButton30->Click();
        EXPECT_EQ(v.TipoDiagramaDesplazamientos, 2);
        EXPECT_EQ(v.PuntasDiagramaZ, dibujadas);
      },
      {{"no es numero:2", prueba_campos::rechazo("Factor de Escala", "no es numero",
                                                  "un número mayor que 0")}});
  EXPECT_EQ(v.TipoDiagramaDesplazamientos, 2);
  EXPECT_TRUE(v.DiagramaDesplazamientosVisible);
  EXPECT_EQ(v.ImageDespl1->HelpContext, 265);
  EXPECT_EQ(v.LabeledEditDespl2->EditLabel.Caption, "uz [mm]");
  EXPECT_TRUE(v.LabeledEditDespl2->Visible);
  v.ToolButton33->Click();
  EXPECT_EQ(v.TipoDiagramaDesplazamientos, 0);
  EXPECT_FALSE(v.LabeledEditDespl2->Visible);

  v.ToolButton37->Click();
  EXPECT_EQ(v.TipoDiagramaEsfuerzos, 3);
  EXPECT_EQ(v.LabeledEditEsf2->EditLabel.Caption, "My [kNm]");
  EXPECT_EQ(v.ImageEsf1->HelpContext, 258);
  EXPECT_EQ(v.PuntasDiagramaX.longitud(), 12);  // two ends a bar
}

TEST_F(ResultadosPortico, UnMuelleDeGiroSoloEsApoyoYUnSistemaSingularDejaLasTablasVacias) {
  v.ToolButton26Click();
  std::int32_t medio = -1;
  ASSERT_TRUE(e().BuscaNudoPorCoordenadas(3, 0, 0, 1e-6, medio));
  e().Nudos[medio].Muelles.llena(0.0);
  e().Nudos[medio].Muelles[4] = 1000.0;
  app::CopiaApoyosABarras(e());
  v.ToolButton28Click();
  v.ToolButton22Click();
  v.ToolButton34Click();
  v.RepresentaReacciones();
  ui::DataSet& r = *v.ClientDataSetRea1;
  ASSERT_EQ(r.RecordCount(), 3);
  EXPECT_TRUE(busca(r, "X [m]", "3.00"));
  EXPECT_EQ(r.FieldByName("Apoyo").AsInteger(), 2);

  // No support at all: the solution fails and leaves no results behind.
  for (TNudo& n : e().Nudos) n.Muelles.llena(0.0);
  app::CopiaApoyosABarras(e());
  ui::servicios_registrados().limpia();
  v.ToolButton22Click();
  EXPECT_FALSE(ui::servicios_registrados().avisos().empty());
  EXPECT_TRUE(v.ClientDataSetDespl1->IsEmpty());
  EXPECT_TRUE(v.ClientDataSetEsf1->IsEmpty());
  EXPECT_TRUE(v.ClientDataSetRea1->IsEmpty());
  v.DiagramaEsfuerzosVisible = false;
  v.ToolButton35->Click();
  EXPECT_FALSE(v.DiagramaEsfuerzosVisible);
}

}  // namespace
