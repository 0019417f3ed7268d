// The footing window's batch mode with a stand-in for the section frame: its layout, the loading
// of a two-row section list, and the run (folders from the directory box joined as typed, the
// window minimised while the rows are solved, each row with its own forces, a missing section
// said and its row untouched, blank rows skipped).

#include <gtest/gtest.h>

#include "common/ruta.hpp"

#include <fstream>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "tools/ventanas/tests/ayuda_zapatas.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/servicios.hpp"

using namespace tools;

namespace {

class LoteZapatas : public PruebaVentanaZapatas {
 protected:
  void SetUp() override {
    PruebaVentanaZapatas::SetUp();
    abre_ventana(true);
    std::filesystem::create_directories(host("secciones"));
    std::ofstream(host("secciones/R1.sec")) << "x";
    std::ofstream(host("lista.txt")) << "Lista de secciones.\nR1 -100 60 0\nR1 -200 0 15\n";
  }
  std::vector<std::string> avisos() { return ui::servicios_registrados().avisos(); }
  // Opens the list through the menu and loads it.
  void carga() {
    ui::servicios_registrados().archivos.push_back(sistema("lista.txt"));
    v->ArchivoASCII1Click();
    v->SpeedButton1Click();
  }
};

}  // namespace

TEST_F(LoteZapatas, LaDisposicionDelLoteMuestraLaListaYOcultaElCalculoDeZapatas) {
  EXPECT_EQ(v->TensionesELS->Rows(0),
            (std::vector<std::string>{"Sección", "N [kN]", "My [kNm]", "Mz [kNm]", "x [m]",
                                      "1/r [1/km]", "beta [º]"}));
  EXPECT_EQ(v->TensionesELS->Rows(1),
            (std::vector<std::string>{"(1)", "(2)", "(3)", "(4)", "(5)", "(6)", "(7)"}));
  EXPECT_EQ(v->StringGrid3->Rows(0),
            (std::vector<std::string>{"Sección", "N [kN]", "My [kNm]", "Mz [kNm]"}));
  EXPECT_EQ(v->StringGrid3->Rows(1), (std::vector<std::string>{"(1)", "(2)", "(3)", "(4)"}));
  EXPECT_EQ(v->Tensiones1->Caption, "Comprob. Tensiones");
  EXPECT_EQ(v->Label4->Caption, "Directorio de Secciones: ");
  for (ui::Control* c : std::vector<ui::Control*>{v->SpeedButton1, v->SpeedButton2, v->Label4,
                                                  v->Edit2})
    EXPECT_TRUE(c->Visible) << c->Name;
  for (ui::Control* c : std::vector<ui::Control*>{v->BitBtn1, v->BitBtn2, v->ComboBox1,
                                                  v->ValueListEditor2})
    EXPECT_FALSE(c->Visible) << c->Name;
  EXPECT_FALSE(v->TabSheet1->TabVisible);
  EXPECT_FALSE(v->CimELU1->TabVisible);
  EXPECT_EQ(v->WindowState, ui::EstadoVentana::wsMaximized);
}

TEST_F(LoteZapatas, CargaLaListaYSoloLaAnunciaCuandoHayFilas) {
  carga();
  EXPECT_EQ(avisos(), std::vector<std::string>{"Cargados datos en Hoja Comprob. Tensiones"});
  EXPECT_TRUE(DatosLoteCargados);
  EXPECT_EQ(v->PageControl1->ActivePage(), v->Tensiones1);
  ASSERT_EQ(v->TensionesELS->RowCount(), 4);
  EXPECT_EQ(v->TensionesELS->Rows(3),
            (std::vector<std::string>{"R1", "-200", "0", "15", "", "", ""}));
  // The folder box was empty: it takes the list's folder with its separator, as the user reads
  // it.
  EXPECT_EQ(v->Edit2->Text, ruta_pantalla(sistema() + "\\"));

  // A header that is not there: its message alone, the flag not set.
  reinicia_estado_zapatas();
  ui::servicios_registrados().limpia();
  v->ValueListEditor1->SetCell(1, 1, "NO HAY");
  v->SpeedButton1Click();
  EXPECT_EQ(avisos(), std::vector<std::string>{"No se encontró la cabecera: NO HAY"});
  EXPECT_FALSE(DatosLoteCargados);
}

TEST_F(LoteZapatas, CalculaCadaFilaConSusEsfuerzosYDiceLasSeccionesQueFaltan) {
  carga();
  ui::servicios_registrados().limpia();
  v->TensionesELS->SetRowCount(6);
  const std::vector<std::string> falta{"R9", "-1", "0", "0", "a", "b", "c"};
  for (int c = 0; c < 7; ++c) v->TensionesELS->SetCell(c, 4, falta[c]);  // row 5 stays blank

  std::vector<std::string> carpetas, llamadas;
  std::vector<ui::EstadoVentana> estados;
  v->Lote.carpetas = [&](const std::string& s, const std::string& m) { carpetas = {s, m}; };
  v->Lote.fila = [&](const std::string& n, const std::string& N, const std::string& My,
                     const std::string& Mz) {
    estados.push_back(v->WindowState);
    llamadas.push_back(n + " " + N + " " + My + " " + Mz);
    return std::array<std::string, 3>{"x" + N, "k" + My, "b" + Mz};
  };
  v->SpeedButton2Click();

  EXPECT_EQ(carpetas, (std::vector<std::string>{sistema() + "\\secciones",
                                                sistema() + "\\materiales"}));
  EXPECT_EQ(llamadas, (std::vector<std::string>{"R1 -100 60 0", "R1 -200 0 15"}));
  EXPECT_EQ(estados, (std::vector<ui::EstadoVentana>{ui::EstadoVentana::wsMinimized,
                                                     ui::EstadoVentana::wsMinimized}));
  EXPECT_EQ(v->WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(v->TensionesELS->Rows(2),
            (std::vector<std::string>{"R1", "-100", "60", "0", "x-100", "k60", "b0"}));
  EXPECT_EQ(v->TensionesELS->Rows(3),
            (std::vector<std::string>{"R1", "-200", "0", "15", "x-200", "k0", "b15"}));
  EXPECT_EQ(v->TensionesELS->Rows(4), falta);
  // The missing section by its path as the user reads it, and the end of the run.
  EXPECT_EQ(avisos(), (std::vector<std::string>{
                          "No se encuentra la sección: " +
                              ruta_pantalla(sistema() + "\\secciones\\R9.sec"),
                          "Comprobación de tensiones terminada: 2 secciones calculadas, 1 no "
                          "encontradas"}));

  // A folder typed without its "\" is joined as it stands.
  ui::servicios_registrados().limpia();
  llamadas.clear();
  v->Edit2->Text = sistema();
  v->SpeedButton2Click();
  EXPECT_EQ(carpetas[0], sistema() + "secciones");
  EXPECT_TRUE(llamadas.empty());
  EXPECT_EQ(avisos().size(), 4u);
}
