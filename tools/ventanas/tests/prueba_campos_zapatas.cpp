// The numbers the footing window's runs read, against the texts a careless user types: every
// parameter and cell of the SLS and ULS runs refused with a message naming it when it is not a
// number within its range, nothing computed, the results on screen cleared and the result files
// left as they were; a run the engine refuses (a footing not sized, a combination without
// reinforcement) does not replace its file either; a refused run empties the listings and the
// drawing it would have replaced, and the values at the edges of a footing are accepted. A good run
// is checked against the soil pressure worked by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "tools/ventanas/tests/ayuda_zapatas.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/campos_numericos.hpp"

using namespace tools;

namespace {

// What an earlier run left: the runs below must not replace it.
const std::string kPrevio = "resultados de una ejecución anterior\r\n";

class CamposZapatas : public PruebaVentanaZapatas {
 protected:
  void SetUp() override {
    PruebaVentanaZapatas::SetUp();
    abre_ventana(false);
    carga_tabla(true);
    carga_tabla(false);
    ui::servicios_registrados().limpia();
  }
  // Runs the SLS sizing as the button does and returns its messages.
  std::vector<std::string> dimensiona_els() {
    ui::servicios_registrados().limpia();
    v->BitBtn2->Click();
    return avisos();
  }
  std::vector<std::string> dimensiona_elu() {
    ui::servicios_registrados().limpia();
    v->DimELUZap->Click();
    return avisos();
  }
};

struct CasoCampo {
  ui::Control* control;  // the value list or the grid
  int col, fila;         // the grid's cell, or (1, row) of the list
  const char* texto;
  std::string mensaje;  // the exact message; "" to check only that it names `nombre`
  std::string nombre;
};

// Puts the text where the case says and gives back the text it replaced.
std::string pon(const CasoCampo& c, const std::string& texto) {
  if (auto* g = dynamic_cast<ui::StringGrid*>(c.control)) {
    const std::string antes = g->Cells(c.col, c.fila);
    g->SetCell(c.col, c.fila, texto);
    return antes;
  }
  auto* l = dynamic_cast<ui::ValueListEditor*>(c.control);
  const std::string antes = l->Cells(c.col, c.fila);
  l->SetCell(c.col, c.fila, texto);
  return antes;
}

}  // namespace

TEST_F(CamposZapatas, LosDatosDelELSSeRechazanNombrandoseYElArchivoQuedaComoEstaba) {
  ASSERT_TRUE(dimensiona_els().empty());
  ASSERT_EQ(v->TensionesELS->Cells(9, 2), "2.05");
  escribe_bytes("DUVor.RES.ELS", kPrevio);
  const std::vector<CasoCampo> casos = {
      {v->ValueListEditor2, 1, 1, "2.5",
       "El campo \"Tensión Adm. [kN/m2]\" no admite \"2.5\": admite un número mayor que 12.5 y no "
       "mayor que 10000.",
       ""},
      {v->ValueListEditor2, 1, 8, "0",
       "El campo \"Coef Roz zap/terreno (Rec. tan(0.9fi))\" no admite \"0\": admite un número "
       "mayor que 0 y no mayor que 2.",
       ""},
      {v->ValueListEditor2, 1, 2, "1 50",
       "El campo \"Seg. al Desliz. ELS  (Rec. 1.50)\" no admite \"1 50\": admite un número mayor "
       "que 0 y no mayor que 10.",
       ""},
      {v->TensionesELS, 3, 3, "25 0",
       "El campo \"Nk [kN], fila 2\" no admite \"25 0\": admite un número.", ""},
      {v->TensionesELS, 8, 4, "abc",
       "El campo \"A/B, fila 3\" no admite \"abc\": admite un número mayor que 0 y no mayor que "
       "10.",
       ""},
      {v->TensionesELS, 0, 2, "1.5",
       "El campo \"No. Cim, fila 1\" no admite \"1.5\": admite un número entero mayor o igual que "
       "0.",
       ""},
      {v->TensionesELS, 6, 2, "", "El campo \"Myk [kNm], fila 1\" está vacío: admite un número.",
       ""},
      {v->TensionesELS, 4, 2, "2,5", "", "Vyk [kN], fila 1"},
      {v->TensionesELS, 5, 4, "1e300", "", "Vzk [kN], fila 3"},
      {v->TensionesELS, 1, 3, "-1", "", "No. Comb, fila 2"},
      {v->ValueListEditor2, 1, 7, "-1.5", "", "Fact. Incr. Tension Adm. Acc.  (Rec. 1.50)"},
  };
  for (const CasoCampo& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " -> " + (c.mensaje.empty() ? c.nombre : c.mensaje));
    const std::string bueno = pon(c, c.texto);
    const std::vector<std::string> a = dimensiona_els();
    ASSERT_EQ(a.size(), 1u);
    if (!c.mensaje.empty())
      EXPECT_EQ(a[0], c.mensaje);
    else
      EXPECT_EQ(a[0].rfind("El campo \"" + c.nombre + "\" ", 0), 0u) << a[0];
    EXPECT_EQ(lee_bytes("DUVor.RES.ELS"), kPrevio);
    // Nothing of an earlier run stands beside the refused data.
    for (int f = 2; f < v->TensionesELS->RowCount(); ++f)
      for (int col = 9; col <= 16; ++col) EXPECT_EQ(v->TensionesELS->Cells(col, f), "");
    EXPECT_EQ(v->ResumenDimZapatas->RowCount(), 1);
    auto* g = dynamic_cast<ui::StringGrid*>(c.control);
    EXPECT_TRUE(g ? g->CellColor(c.col, c.fila) == ui::kColorCampoRechazado
                  : ui::campo_marcado(*c.control));
    pon(c, bueno);
  }
  // "N.D." in A/B (no field mapped) is a square footing, as an empty cell.
  v->TensionesELS->SetCell(8, 4, "N.D.");
  ASSERT_TRUE(dimensiona_els().empty());
  EXPECT_EQ(v->TensionesELS->Cells(9, 4), v->TensionesELS->Cells(10, 4));
  EXPECT_NE(lee_bytes("DUVor.RES.ELS"), kPrevio);
}

// A centred 1000 kN on footing 1: A = sqrt(1000 / (250 - 12.5)) = 2.052, rounded to 2.05 m; the
// depth rule gives max(0.5, (2.05 - 0.3) / 3.5) = 0.50 m; the mean pressure (1000 + 25 x 2.05 x
// 2.05 x 0.50) / 2.05^2 = 250.45 kN/m2. At ULS, Nd 1000 with gamma_f 1.35 on the weight:
// (1000 + 1.35 x 25 x 2.05^2 x 0.5) / 2.05^2 = 254.83 kN/m2 under the whole footing.
TEST_F(CamposZapatas, UnaCargaCentradaDaLaPresionCalculadaAMano) {
  ASSERT_TRUE(dimensiona_els().empty());
  const double A = 2.05, H = 0.50;
  ASSERT_EQ(v->TensionesELS->Cells(9, 2), formatea_fijo(A, 2));
  EXPECT_EQ(v->TensionesELS->Cells(11, 2), formatea_fijo(H, 2));
  EXPECT_EQ(v->TensionesELS->Cells(14, 2), formatea_fijo((1000 + 25 * A * A * H) / (A * A), 0));
  ASSERT_TRUE(dimensiona_elu().empty());
  EXPECT_EQ(v->DimEluZap2->Cells(14, 2),
            formatea_fijo((1000 + 1.35 * 25 * A * A * H) / (A * A), 0));
  EXPECT_NE(lee_bytes("DUVor.RES.ELU")
                .find("Resistencia caracter\xEDstica del hormig\xF3n fck [MPa] = 25"),
            std::string::npos);
}

TEST_F(CamposZapatas, LosDatosDelELUSeRechazanNombrandoseYElArchivoQuedaComoEstaba) {
  ASSERT_TRUE(dimensiona_els().empty());
  ASSERT_TRUE(dimensiona_elu().empty());
  ASSERT_FALSE(v->DimEluZap2->Cells(12, 2).empty());
  escribe_bytes("DUVor.RES.ELU", kPrevio);
  const std::vector<CasoCampo> casos = {
      {v->DatosELU, 1, 2, "-25",
       "El campo \"fck [MPa]\" no admite \"-25\": admite un número mayor que 0 y no mayor que 150.",
       ""},
      {v->DatosELU, 1, 4, "0",
       "El campo \"gammac\" no admite \"0\": admite un número mayor que 0 y no mayor que 10.", ""},
      {v->DatosELU, 1, 2, "abc",
       "El campo \"fck [MPa]\" no admite \"abc\": admite un número mayor que 0 y no mayor que 150.",
       ""},
      {v->DatosELU, 1, 2, "25 0", "", "fck [MPa]"},
      {v->DatosELU, 1, 3, "1e300", "", "fyk [MPa]"},
      {v->DatosELU, 1, 1, "", "", "Gamma,f, pp"},
      {v->DimEluZap2, 3, 2, "0",
       "El campo \"ap (según B) [m], fila 1\" no admite \"0\": admite un número mayor que 0 y "
       "no mayor que 20.",
       ""},
      {v->DimEluZap2, 5, 3, "-800 0", "", "Nd [kN], fila 2"},
      {v->DimEluZap2, 9, 4, "2,5", "", "Mzd [kNm], fila 3"},
      {v->ResumenDimZapatas, 3, 1, "0.05",
       "El campo \"H [m] (resumen ELS), fila 1\" no admite \"0.05\": admite un número mayor que "
       "0.1 y no mayor que 20.",
       ""},
      {v->ResumenDimZapatas, 1, 2, "-2", "", "A [m] (resumen ELS), fila 2"},
  };
  for (const CasoCampo& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " -> " + (c.mensaje.empty() ? c.nombre : c.mensaje));
    const std::string bueno = pon(c, c.texto);
    const std::vector<std::string> a = dimensiona_elu();
    ASSERT_EQ(a.size(), 1u);
    if (!c.mensaje.empty())
      EXPECT_EQ(a[0], c.mensaje);
    else
      EXPECT_EQ(a[0].rfind("El campo \"" + c.nombre + "\" ", 0), 0u) << a[0];
    EXPECT_EQ(lee_bytes("DUVor.RES.ELU"), kPrevio);
    for (int f = 2; f < v->DimEluZap2->RowCount(); ++f)
      for (int col = 10; col <= 18; ++col) EXPECT_EQ(v->DimEluZap2->Cells(col, f), "");
    EXPECT_EQ(v->ResArm1->RowCount(), 1);
    pon(c, bueno);
  }
  ASSERT_TRUE(dimensiona_elu().empty());
  EXPECT_NE(lee_bytes("DUVor.RES.ELU"), kPrevio);
}

// A footing the engine refuses (its load lifts it) is said by the engine; the other footings are
// sized and shown, and the result file of the earlier run is not replaced by a partial one. The
// same at ULS for a combination that does not compress its footing.
TEST_F(CamposZapatas, UnaZapataQueNoSeDimensionaNoReemplazaElArchivo) {
  escribe_bytes("DUVor.RES.ELS", kPrevio);
  v->TensionesELS->SetCell(3, 4, "500");
  const std::vector<std::string> a = dimensiona_els();
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0],
            "Zapata 2, combinación 1: el axil total no es de compresión. No se dimensiona la "
            "zapata.");
  EXPECT_EQ(a[1], "No se escribe " + ruta_pantalla(sistema("DUVor.RES.ELS")) +
                      ": no se ha dimensionado la zapata de la fila 3.");
  EXPECT_EQ(lee_bytes("DUVor.RES.ELS"), kPrevio);
  EXPECT_EQ(v->TensionesELS->Cells(9, 2), "2.05");
  EXPECT_EQ(v->TensionesELS->Cells(9, 4), "");
  EXPECT_EQ(v->ResumenDimZapatas->RowCount(), 2);  // footing 1 alone

  v->TensionesELS->SetCell(3, 4, "-1500");
  ASSERT_TRUE(dimensiona_els().empty());
  escribe_bytes("DUVor.RES.ELU", kPrevio);
  v->DimEluZap2->SetCell(5, 3, "800");
  const std::vector<std::string> b = dimensiona_elu();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[1], "No se escribe " + ruta_pantalla(sistema("DUVor.RES.ELU")) +
                      ": no se ha dimensionado la armadura de la fila 2.");
  EXPECT_EQ(lee_bytes("DUVor.RES.ELU"), kPrevio);
  EXPECT_FALSE(v->DimEluZap2->Cells(12, 2).empty());
  EXPECT_EQ(v->DimEluZap2->Cells(12, 3), "");
}

// The forces of the batch list reach the section frame as typed, so each is read first: one that
// is not a number stops the run before any row is solved.
TEST_F(CamposZapatas, UnEsfuerzoDelLoteQueNoEsUnNumeroNoCalculaNingunaFila) {
  abre_ventana(true);
  v->TensionesELS->SetRowCount(4);
  const std::vector<std::string> filas[2] = {{"R1", "-100", "60", "0"},
                                             {"R1", "-200", "7 .5", "0"}};
  for (int f = 0; f < 2; ++f)
    for (std::size_t c = 0; c < 4; ++c)
      v->TensionesELS->SetCell(static_cast<int>(c), f + 2, filas[f][c]);
  int llamadas = 0;
  v->Lote.fila = [&](const std::string&, const std::string&, const std::string&,
                     const std::string&) {
    ++llamadas;
    return std::array<std::string, 3>{"", "", ""};
  };
  ui::servicios_registrados().limpia();
  v->SpeedButton2->Click();
  EXPECT_EQ(avisos(), std::vector<std::string>{
                          "El campo \"My [kNm], fila 2\" no admite \"7 .5\": admite un número."});
  EXPECT_EQ(llamadas, 0);
  EXPECT_EQ(v->WindowState, ui::EstadoVentana::wsMaximized);
}

// A refused run empties every page that showed what it would have replaced: the SLS run its
// grid's results, its summary and its listing on "Resultados Numéricos ASCII" (and the ULS run,
// which needs that summary, is asked for again); the ULS run its results, its listing and the
// drawing of the reinforced footings.
TEST_F(CamposZapatas, UnaEjecucionRechazadaVaciaElListadoYElDibujoDeLaAnterior) {
  CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
  ASSERT_TRUE(dimensiona_els().empty());
  ASSERT_GT(v->RichEditELS->Lines.Count(), 0);
  v->ValueListEditor2->SetCell(1, 1, "x");
  ASSERT_EQ(dimensiona_els().size(), 1u);
  EXPECT_EQ(v->RichEditELS->Lines.Count(), 0);
  EXPECT_EQ(v->ResumenDimZapatas->RowCount(), 1);
  EXPECT_EQ(v->TensionesELS->Cells(9, 2), "");
  EXPECT_EQ(dimensiona_elu(),
            std::vector<std::string>{
                "Hay que llevar a cabo el cálculo el ELS antes del dimensionamiento de la armadura"});

  v->ValueListEditor2->SetCell(1, 1, "250");
  ASSERT_TRUE(dimensiona_els().empty());
  ASSERT_TRUE(dimensiona_elu().empty());
  ASSERT_GT(v->RichEditELU->Lines.Count(), 0);
  ASSERT_TRUE(v->TabSheet1->Enabled);
  v->TabSheet1Enter();
  ASSERT_FALSE(v->Planta1->Picture.Empty());
  ASSERT_NE(v->Label2->Caption, "");
  v->DatosELU->SetCell(1, 2, "x");
  ASSERT_EQ(dimensiona_elu().size(), 1u);
  EXPECT_EQ(v->RichEditELU->Lines.Count(), 0);
  EXPECT_EQ(v->ResArm1->RowCount(), 1);
  EXPECT_EQ(v->DimEluZap2->Cells(12, 2), "");
  EXPECT_FALSE(v->TabSheet1->Enabled);
  EXPECT_TRUE(v->Planta1->Picture.Empty());
  EXPECT_EQ(v->Label2->Caption, "");
  v->TabSheet1Enter();  // nothing reinforced: nothing drawn
  EXPECT_TRUE(v->Planta1->Picture.Empty());
}

// Loads and parameters engineers type at the edges, accepted by the SLS and ULS runs (nothing
// refused): a combination without horizontal loads or moments and one of no load at all beside
// the footing's own weight, a rock's allowable pressure, a footing twice as long as wide.
TEST_F(CamposZapatas, LosValoresLegitimosDeLosBordesSeAceptan) {
  const CasoCampo casos[] = {
      {v->TensionesELS, 3, 3, "0", "", ""},      {v->TensionesELS, 4, 3, "0", "", ""},
      {v->TensionesELS, 6, 3, "0", "", ""},      {v->TensionesELS, 6, 3, "-50", "", ""},
      {v->TensionesELS, 8, 2, "2", "", ""},      {v->ValueListEditor2, 1, 1, "5000", "", ""},
      {v->DimEluZap2, 5, 3, "0", "", ""},        {v->DimEluZap2, 8, 3, "0", "", ""},
      {v->DimEluZap2, 3, 2, "2.0", "", ""},
  };
  for (const CasoCampo& c : casos) {
    SCOPED_TRACE(c.control->Name + " (" + std::to_string(c.col) + ", " + std::to_string(c.fila) +
                 ") <- \"" + c.texto + "\"");
    const std::string antes = pon(c, c.texto);
    for (const std::string& m : dimensiona_els())
      EXPECT_EQ(m.find("El campo"), std::string::npos) << m;
    EXPECT_NE(v->TensionesELS->Cells(9, 2), "");
    for (const std::string& m : dimensiona_elu())
      EXPECT_EQ(m.find("El campo"), std::string::npos) << m;
    EXPECT_NE(v->DimEluZap2->Cells(12, 2), "");
    pon(c, antes);
  }
}
