// The footing window with the files of a finished run: reading back a file that is not the SLS
// listing changes no grid, the page "Dibujo1" chosen by its tab shows the footing of the slider,
// and soft ground that no footing size can carry is said by footing and writes no listing.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "tools/ventanas/tests/ayuda_zapatas.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/servicios.hpp"

using namespace tools;

namespace {

class ZapatasLecturaDibujo : public PruebaVentanaZapatas {
 protected:
  void SetUp() override {
    PruebaVentanaZapatas::SetUp();
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    abre_ventana(false);
  }
  // Sizes and reinforces the fixture's two footings: "DUVor.RES.ELS" and "DUVor.RES.ELU".
  void dimensiona_y_arma() {
    carga_tabla(true);
    v->BitBtn2Click();
    carga_tabla(false);
    v->DimELUZapClick();
    ASSERT_TRUE(std::filesystem::exists(host("DUVor.RES.ELU")));
  }
  static std::vector<std::vector<std::string>> celdas(const ui::StringGrid& g) {
    std::vector<std::vector<std::string>> t;
    for (int f = 0; f < g.RowCount(); ++f) t.push_back(g.Rows(f));
    return t;
  }
};

}  // namespace

// The ULS listing chosen in "Leer Datos *.RES.ELS": both blocks are missing and said so; every
// grid, the results, the drawing page and the root stay as they were.
TEST_F(ZapatasLecturaDibujo, LeerElListadoELUComoELSDejaLasRejillasComoEstaban) {
  dimensiona_y_arma();
  const auto els = celdas(*v->TensionesELS);
  const auto elu = celdas(*v->DimEluZap2);
  const auto armado = celdas(*v->ResArm1);
  const std::vector<std::string> parametros = v->ValueListEditor2->Strings.lineas();
  const int lineas_els = v->RichEditELS->Lines.Count();
  v->Edit1->Text = "otra";
  ui::servicios_registrados().limpia();

  ui::servicios_registrados().archivos.push_back(sistema("DUVor.RES.ELU"));
  v->DUVorRES1Click();
  const std::string ruta = ruta_pantalla(sistema("DUVor.RES.ELU"));
  EXPECT_EQ(avisos(),
            (std::vector<std::string>{
                "No se encuentra la cabecera .[TERRENO Y SEGURIDAD] en " + ruta +
                    "\rNo se cargan estos valores",
                "No se encuentra la cabecera ..[ESFUERZOS Y TENSIONES] en " + ruta +
                    "\rNo se cargan estos valores"}));
  EXPECT_EQ(celdas(*v->TensionesELS), els);
  EXPECT_EQ(celdas(*v->DimEluZap2), elu);
  EXPECT_EQ(celdas(*v->ResArm1), armado);
  EXPECT_EQ(v->ValueListEditor2->Strings.lineas(), parametros);
  EXPECT_EQ(v->RichEditELS->Lines.Count(), lineas_els);
  EXPECT_TRUE(v->TabSheet1->Enabled);
  EXPECT_TRUE(DatosELSCargados && CalculoELSHecho);
  EXPECT_EQ(v->Edit1->Text, "otra");
  EXPECT_EQ(RaizResultados, "DUVor");
}

// After the ULS run, choosing "Dibujo1" by its tab draws the plan of footing 1 (2.05 x 2.05 x
// 0.50 m, the size of a centred 1000 kN on 250 kN/m2: √(1000 / 237.5) = 2.052) before the slider
// moves; with the slider on the second footing, that one.
TEST_F(ZapatasLecturaDibujo, ElDibujoSeMuestraConLosResultadosSinMoverLaBarra) {
  dimensiona_y_arma();
  ASSERT_TRUE(v->TabSheet1->Enabled);
  ASSERT_TRUE(v->Planta1->Picture.Empty());
  v->PageControl1->elige(v->PageControl1->IndexOf(v->TabSheet1));
  EXPECT_EQ(v->Label2->Caption, "Zapata No. 1 AxBxH [m] = 2.05x2.05x0.50");
  EXPECT_FALSE(v->Planta1->Picture.Bitmap()->Canvas()->dibujo().trazos.empty());

  v->PageControl1->elige(0);
  v->Planta1->Picture.Clear();
  v->TrackBar1->Position = 1;
  v->PageControl1->elige(v->PageControl1->IndexOf(v->TabSheet1));
  EXPECT_EQ(v->Label2->Caption.rfind("Zapata No. 2 ", 0), 0u) << v->Label2->Caption;
  EXPECT_FALSE(v->Planta1->Picture.Empty());
}

// σadm 50 kN/m2: under 1000 kN the edge pressure |N| / a² + 25 H(a) stays above 1.25 x 50 = 62.5
// at every size (its least, about 68 kN/m2, near a = 7 m), so footing 1 cannot be sized; it is
// named, its rows keep no results and the listing is not written. Footing 2 (1500 kN) likewise.
TEST_F(ZapatasLecturaDibujo, EnTerrenoBlandoLaZapataQueNoCumpleSeNombraYNoSeEscribe) {
  carga_tabla(true);
  v->ValueListEditor2->SetCell(1, 1, "50");
  ui::servicios_registrados().limpia();
  v->BitBtn2Click();
  const std::vector<std::string> a = avisos();
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].rfind("Zapata 1, combinación 1: no se alcanzan las tensiones admisibles del "
                       "terreno tras 250 aumentos de dimensiones",
                       0),
            0u)
      << a[0];
  EXPECT_EQ(a[1].rfind("Zapata 2, combinación 1: no se alcanzan las tensiones admisibles", 0), 0u)
      << a[1];
  EXPECT_EQ(a[2], "No se escribe " + ruta_pantalla(sistema("DUVor.RES.ELS")) +
                      ": no se ha dimensionado la zapata de la fila 1, 2, 3.");
  for (int f = 2; f < 5; ++f) EXPECT_EQ(v->TensionesELS->Cells(9, f), "") << f;
  EXPECT_EQ(v->ResumenDimZapatas->RowCount(), 1);
  EXPECT_FALSE(CalculoELSHecho);
  EXPECT_FALSE(std::filesystem::exists(host("DUVor.RES.ELS")));
}
