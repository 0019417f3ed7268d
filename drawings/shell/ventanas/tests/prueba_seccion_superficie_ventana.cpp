// The section and surface tools of the drawing suite: a section file chosen in the dialog is
// written as a DXF drawing beside it (read back and audited), a cancelled dialog writes nothing,
// and the surface window writes its drawing from its value list, completing its two fields, or
// refuses a row typed wrong by name and makes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/ventanas/seccion_superficie_ventana.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

namespace fs = std::filesystem;

// A reinforced rectangle 0.30 x 0.50 with three bars.
const char* const kSsvSeccion =
    "Zeb 3.0\r\n**SECCION\r\nPila\r\nGen\r\n2 Numero de partes\r\nX 0.00\r\n5 puntos\r\n"
    "    -0.150      0.000\r\n     0.150      0.000\r\n     0.150      0.500\r\n"
    "    -0.150      0.500\r\n    -0.150      0.000\r\n 0   0   Predeformaciones\r\nHA-30\r\n"
    "P 0.016\r\n3 barras\r\n    -0.100      0.050\r\n     0.000      0.050\r\n"
    "     0.100      0.050\r\n 0   0   Predeformaciones\r\nB-500-S\r\n"
    "1.0 2.0 3.0 4.0 5.0 6.0 7.0\r\n1 1 0 1 0 1 0 1 0.05\r\n";

std::string ssv_lee(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

class SeccionSuperficieVentana : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    const fs::path datos = fs::path(__FILE__).parent_path() / "../../../../data";
    CarpetaPrograma = ruta_sistema(fs::canonical(datos));
    fs::create_directories(host("Proy/Secciones"));
    fs::create_directories(host("Proy/Materiales"));
    for (const char* m : {"HA-30.MAT", "B-500-S.MAT"})
      fs::copy_file(datos / "Materiales" / m, host(std::string("Proy/Materiales/") + m));
    std::ofstream(host("Proy/Secciones/pila.sec"), std::ios::binary) << kSsvSeccion;
  }
};

TEST_F(SeccionSuperficieVentana, SeccionExportadaJuntoASuArchivo) {
  auto v = std::make_unique<TVerSeccion>();
  EXPECT_EQ(v->Label1->Caption, "GENERA UN ARCHIVO .DXF");
  EXPECT_EQ(v->BitBtn1->Caption, "EJECUTAR");
  registro.archivos.push_back(sistema("Proy\\Secciones\\pila.sec"));
  v->BitBtn1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  const fs::path dxf = host("Proy/Secciones/pila.dxf");
  ASSERT_TRUE(fs::exists(dxf));
  const std::string texto = ssv_lee(dxf);
  EXPECT_NE(texto.find("\r\npONGO UN TEXTO\r\n"), std::string::npos);

  // Strict: a dimension without its geometry block would be removed by the reader's audit.
  const AuditoriaDxf a = audita_dxf(dxf, false);
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.cuenta("POLYLINE"), 1);
  EXPECT_EQ(a.cuenta("CIRCLE"), 3);
  EXPECT_EQ(a.cuenta("DIMENSION"), 2);
  EXPECT_EQ(a.capas_usadas, (std::set<std::string>{"SECCIONES", "COTASOBL"}));
}

TEST_F(SeccionSuperficieVentana, DialogoCanceladoNoExporta) {
  auto v = std::make_unique<TVerSeccion>();
  // A first export leaves its name in the dialog; a cancelled second one must not reuse it.
  registro.archivos.push_back(sistema("Proy\\Secciones\\pila.sec"));
  v->BitBtn1->Click();
  ASSERT_TRUE(fs::remove(host("Proy/Secciones/pila.dxf")));
  registro.archivos.push_back(std::nullopt);
  v->BitBtn1->Click();
  EXPECT_FALSE(fs::exists(host("Proy/Secciones/pila.dxf")));
  EXPECT_TRUE(registro.avisos().empty());

  // A section file that is not there: the opener's message, and no drawing.
  registro.archivos.push_back(sistema("Proy\\Secciones\\falta.sec"));
  v->BitBtn1->Click();
  EXPECT_EQ(registro.avisos().size(), 1u);
  EXPECT_FALSE(fs::exists(host("Proy/Secciones/falta.dxf")));
}

TEST_F(SeccionSuperficieVentana, SuperficieDesdeLaListaDeValores) {
  auto v = std::make_unique<TSupCurvVar>();
  EXPECT_EQ(v->Caption, "Superfice de Curvatura Variable apoyada en 2 Rectas");
  EXPECT_EQ(v->ValueListEditor1->Cells(0, 1), "Alpha,l[º]");
  EXPECT_EQ(v->ValueListEditor1->Cells(1, 8), "1000000");
  EXPECT_EQ(v->LabeledEdit1->Text, "RUdEXEDir");
  EXPECT_EQ(v->LabeledEdit2->Text, "SupCurv.DXF");
  const DatosSuperficieCurvatura d = v->lee_datos();
  EXPECT_EQ(d.L, 3.63227);
  EXPECT_EQ(d.nSecTransv, 10);

  // A missing folder is created; both fields are completed.
  v->LabeledEdit1->Text = sistema("Dibujos");
  v->LabeledEdit2->Text = "superficie";
  v->BitBtn1->Click();
  // The folder shows as names show on this host.
  EXPECT_EQ(v->LabeledEdit1->Text, ruta_pantalla(sistema("Dibujos") + "\\"));
  EXPECT_EQ(v->LabeledEdit1->Text.back(), '/');
  EXPECT_EQ(v->LabeledEdit2->Text, "superficie.DXF");
  const fs::path dxf = host("Dibujos/superficie.DXF");
  ASSERT_TRUE(fs::exists(dxf));
  EXPECT_TRUE(registro.avisos().empty());
}

// The suite's own start-up ("golt verseccion", "golt superficie"): each way in shows its window,
// created hidden at start-up; the surface with its default fields goes to "RUdEXEDir\SupCurv.DXF"
// of the current folder.
class ssv_Arranque : public PruebaAppArrancada {};

TEST_F(ssv_Arranque, CadaEntradaMuestraSuVentana) {
  CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
  app::arranca_programa();
  ASSERT_NE(VerSeccion, nullptr);
  ASSERT_NE(SupCurvVar, nullptr);
  EXPECT_FALSE(VerSeccion->Visible);
  EXPECT_FALSE(SupCurvVar->Visible);
  const std::vector<std::pair<std::string, ui::Form*>> entradas = {{"verseccion", VerSeccion},
                                                                   {"superficie", SupCurvVar}};
  for (const auto& [nombre, ventana] : entradas) {
    const app::PeticionPrograma p = app::interpreta_argumentos({nombre});
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_EQ(app::ventana_programa(p.programa), ventana) << nombre;
  }

  fija_carpeta_actual(sistema(raiz));
  SupCurvVar->BitBtn1->Click();
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_EQ(SupCurvVar->LabeledEdit1->Text, "RUdEXEDir/");
  EXPECT_TRUE(fs::exists(raiz / "RUdEXEDir" / "SupCurv.DXF"));
}

// Every row of the surface's list typed wrong, one at a time: the refusal names the row and what
// it admits, the list is marked, and nothing is made (neither the folder nor the drawing). Typed
// right again, the surface is drawn and the mark goes.
TEST_F(ssv_Arranque, UnaFilaFueraDeLoQueAdmiteNoHaceNadaYLoDice) {
  using namespace prueba_campos;
  CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
  app::arranca_programa();
  fija_carpeta_actual(sistema(raiz));
  TSupCurvVar& v = *SupCurvVar;
  ui::ServiciosRegistrados& s = ui::servicios_registrados();
  const std::string angulo = "un número mayor que -90 y menor que 90";
  const std::vector<std::pair<int, CampoTecleado>> filas = {
      {1, {"Alpha,l[º]", angulo, angulo, true, true}},
      {2, positivo("L[m]")},
      {3, cualquiera("yi[m]")},
      {4, cualquiera("zi[m]")},
      {5, positivo("Ri[m]")},
      {6, cualquiera("yf[m]")},
      {7, cualquiera("zf[m]")},
      {8, positivo("Rf[m]")},
      {9, entero_de("nSecLong", 1, 1000)},
      {10, entero_de("nSecTransv", 1, 1000)},
  };
  for (const auto& [fila, campo] : filas) {
    const std::string bueno = v.ValueListEditor1->Cells(1, fila);
    std::vector<std::pair<std::string, std::string>> casos = deslices(campo);
    if (fila == 1)
      for (const char* recto : {"90", "-90"})
        casos.emplace_back(recto, rechazo(campo.campo, recto, angulo));
    for (const auto& [texto, mensaje] : casos) {
      SCOPED_TRACE(campo.campo + " = \"" + texto + "\"");
      v.ValueListEditor1->SetCell(1, fila, texto);
      s.limpia();
      v.BitBtn1->Click();
      EXPECT_EQ(s.avisos(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(*v.ValueListEditor1));
      EXPECT_FALSE(fs::exists(raiz / "RUdEXEDir"));
      EXPECT_EQ(v.LabeledEdit1->Text, "RUdEXEDir");
    }
    v.ValueListEditor1->SetCell(1, fila, bueno);
  }
  s.limpia();
  v.BitBtn1->Click();
  EXPECT_TRUE(s.avisos().empty());
  EXPECT_FALSE(ui::campo_marcado(*v.ValueListEditor1));
  EXPECT_TRUE(fs::exists(raiz / "RUdEXEDir" / "SupCurv.DXF"));
}

}  // namespace
