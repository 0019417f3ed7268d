// The XY plot window driven offscreen on a deflection listing (tests/data/listado_xy.txt): eleven
// points after the header line that begins "** FLECHAS **", abscissa in field 2 and deflection in
// field 3, then an empty line and a total line.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/dibujo_xy.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/ventanas/dibujo_xy_ventana.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

class VentanaDibujoXY : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    copia_fixture("listado_xy.txt");
    ventana_ = std::make_unique<TQVpDibujaXYF>();
    QVpDibujaXYF = ventana_.get();
  }
  void TearDown() override {
    QVpDibujaXYF = nullptr;
    ventana_.reset();
    AbreDocumentoCAD = nullptr;
    PruebaUi::TearDown();
  }
  // Opens the listing through the menu, as the user would.
  void abre_listado_xy() {
    registro.archivos.push_back(sistema("listado_xy.txt"));
    v().AbreArchivo1->Click();
  }
  TQVpDibujaXYF& v() { return *ventana_; }

  std::unique_ptr<TQVpDibujaXYF> ventana_;
};

TEST_F(VentanaDibujoXY, AbrirMuestraElListadoYHabilitaElDibujo) {
  EXPECT_EQ(v().Caption, "RUdDibujaXY");
  EXPECT_EQ(v().Label1->Caption, "Archivo: ");
  EXPECT_FALSE(v().Button1->Enabled);
  // A cancelled dialog changes nothing.
  v().AbreArchivo1->Click();
  EXPECT_EQ(v().Label1->Caption, "Archivo: ");

  abre_listado_xy();
  EXPECT_EQ(v().Label1->Caption, "Obra: " + ruta_pantalla(sistema("listado_xy.txt")));
  EXPECT_TRUE(v().Button1->Enabled);
  ASSERT_GE(v().RichEdit1->Lines.Count(), 14);
  EXPECT_EQ(v().RichEdit1->Lines[0], "LISTADO DE DESPLAZAMIENTOS");
}

TEST_F(VentanaDibujoXY, GraficoConLasColumnasDelListado) {
  abre_listado_xy();
  v().Edit1->Text = "** FLECHAS **";
  v().Edit2->Text = "ColumnaX=2";
  v().Edit3->Text = "ColumnaY=3";
  v().Button2->Click();
  EXPECT_TRUE(registro.avisos().empty());

  ui::Chart& c = *v().Chart1;
  ASSERT_EQ(c.SeriesCount(), 3);
  ui::Serie& s = *c.Series(0);
  EXPECT_TRUE(s.Active);
  EXPECT_EQ(s.SeriesColor, ui::clRed);
  // Named after the listing's column titles, not the edit texts.
  EXPECT_EQ(s.Title, "FLECHA");
  ASSERT_EQ(s.Count(), 11);
  EXPECT_DOUBLE_EQ(s.XValue(1), 2.5);
  EXPECT_DOUBLE_EQ(s.YValue(1), -0.0563);
  EXPECT_DOUBLE_EQ(s.XValue(10), 25.0);
  EXPECT_FALSE(c.Series(1)->Active);
  EXPECT_EQ(c.Series(1)->Title, "Conv. Deformación Axil");
  EXPECT_FALSE(c.Series(2)->Active);
  EXPECT_EQ(c.Series(2)->Title, "Conv. Geometría");
  EXPECT_EQ(c.LeftAxis.Title.Caption, "FLECHA");
  EXPECT_EQ(c.BottomAxis.Title.Caption, "ABSCISA");
  // No trace of the reading beside the user's listing.
  EXPECT_FALSE(std::filesystem::exists(host("ZIR.LOG")));
  EXPECT_FALSE(std::filesystem::exists(host("QVdc.LOG")));
}

// The CAD plot writes the curve as a DXF beside the listing and asks the desktop to open it.
TEST_F(VentanaDibujoXY, DibujoCadEnDxfAbiertoPorElEscritorio) {
  abre_listado_xy();
  v().Edit1->Text = "** FLECHAS **";
  v().Edit2->Text = "ColumnaX=2";
  v().Edit3->Text = "ColumnaY=3";
  v().Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  const auto abiertos = registro.de_clase(ui::ClasePedido::AbreDocumento);
  ASSERT_EQ(abiertos.size(), 1u);
  EXPECT_EQ(abiertos[0].texto, sistema("dibujaXY2.dxf"));

  const AuditoriaDxf a = audita_dxf(host("dibujaXY2.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.cuenta("LINE"), 10);
}

// A column typed wrong, in either edit, ends both commands with the refusal naming it: no drawing
// is written or opened, the chart is left empty and the edit marked; the window stays and the
// next command runs.
TEST_F(VentanaDibujoXY, UnaColumnaFueraDeLoQueAdmiteNoDibujaNada) {
  using namespace prueba_campos;
  abre_listado_xy();
  v().Edit1->Text = "** FLECHAS **";
  v().Edit2->Text = "ColumnaX=2";
  v().Edit3->Text = "ColumnaY=3";
  v().Button2->Click();
  ASSERT_EQ(v().Chart1->Series(0)->Count(), 11);
  for (ui::Edit* campo : {v().Edit2, v().Edit3}) {
    const std::string bueno = campo->Text;
    const std::string nombre = bueno.substr(0, bueno.find('='));
    std::vector<std::pair<std::string, std::string>> casos = deslices(entero_de(nombre, 1, 80));
    casos.emplace_back("81", rechazo(nombre, "81", "un número entero de 1 a 80"));
    for (const auto& [texto, mensaje] : casos) {
      SCOPED_TRACE(nombre + "=" + texto);
      campo->Text = nombre + "=" + texto;
      registro.limpia();
      v().Button2->Click();
      v().Button1->Click();
      EXPECT_EQ(registro.avisos(), (std::vector<std::string>{mensaje, mensaje}));
      EXPECT_TRUE(ui::campo_marcado(*campo));
      EXPECT_EQ(v().Chart1->Series(0)->Count(), 0);
      EXPECT_TRUE(registro.de_clase(ui::ClasePedido::AbreDocumento).empty());
      EXPECT_FALSE(std::filesystem::exists(host("dibujaXY2.dxf")));
    }
    campo->Text = bueno;
  }
  registro.limpia();
  v().Button2->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_FALSE(ui::campo_marcado(*v().Edit2));
  EXPECT_EQ(v().Chart1->Series(0)->Count(), 11);
}

}  // namespace
