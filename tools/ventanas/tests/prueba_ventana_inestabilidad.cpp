// The column instability window driven headless on the column of the engine's tests: the
// interaction diagrams written one table a diameter with the chart saved beside each, the chart
// before a study, the total eccentricity refused for a method other than 0 or 1 and computed
// for method 1, and every typed number of the studies refused, naming its row, when it is not a
// number within its range (a tension Nd, a negative buckling length, a cover deeper than half the
// section) before a section is asked for or a file written.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/tests/ayuda_solo_lectura.hpp"
#include "tools/tests/ayuda_inestabilidad.hpp"
#include "tools/ventanas/ventana_inestabilidad.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/grafico.hpp"
#include "ui/servicios.hpp"

namespace {

using namespace tools;
using prueba::datos_rectangulo;
using prueba::kB;
using prueba::kH;
using prueba::simplificado_a_mano;

// Writes a small picture for every chart saved, as the desktop does.
class ExportadorConArchivo : public ui::ExportadorGraficos {
 public:
  bool guarda(const ui::Chart& g, const std::filesystem::path& archivo,
              ui::FormatoImagen formato) override {
    ui::ExportadorGraficos::guarda(g, archivo, formato);
    std::ofstream(archivo, std::ios::binary)
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"></svg>";
    return true;
  }
};

class VentanaInestabilidad : public TablaInteraccionPrueba {
 protected:
  void SetUp() override {
    TablaInteraccionPrueba::SetUp();
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    ui::instala_exportador_graficos(&exportador);
    v = std::make_unique<TInestabilidadF>();
  }
  void TearDown() override {
    v.reset();
    ui::instala_exportador_graficos(nullptr);
    ui::servicios_registrados().limpia();
    TablaInteraccionPrueba::TearDown();
  }
  ExportadorConArchivo exportador;
  std::unique_ptr<TInestabilidadF> v;
};

TEST_F(VentanaInestabilidad, ElDiagramaEscribeCadaTablaYGuardaSuGraficoAlLado) {
  v->StringGrid2->SetRowCount(3);        // diameters 12 and 14
  v->StringGrid1->SetCell(0, 8, "150");  // the titles do not follow the grid
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  v->DiagramaInteraccin1Click();

  for (const char* phi : {"12", "14"})
    EXPECT_TRUE(std::filesystem::exists(
        host(std::string("usuario/Pandeo/FORTE50X50-P1.sec.MN-fi") + phi + ".svg")))
        << phi;
  ASSERT_EQ(exportador.solicitudes.size(), 2u);
  EXPECT_EQ(v->Label2->Caption, "Nombre Seccion :P1.sec");
  EXPECT_EQ(v->Chart1->Series(8)->Title, "lambda=145");
  ASSERT_GT(v->Chart1->Title.Text.Count(), 0);
  const double rho = 100 * 6 * M_PI * 0.007 * 0.007 / (kB * kH);
  EXPECT_EQ(v->Chart1->Title.Text[0], "Diagrama NM fi=14 rho=" + formatea_fijo(rho, 2) + "%");
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), formatea_fijo(30 * kH / std::sqrt(12.0), 2));
  EXPECT_EQ(v->ValueListEditor1->Cells(0, 3), "Beta");

  // The run ends saying what it wrote and where, as the user reads the folder.
  EXPECT_EQ(ui::servicios_registrados().avisos().back(),
            "Diagramas de interacción terminados: 2 tablas con su gráfico en " +
                host("usuario/Pandeo").string() + "/");

  // The track bar shows the stored picture of the second diameter.
  v->TrackBar1->Position = 1;
  v->TrackBar1Change();
  EXPECT_FALSE(v->Image1->Picture.Empty());
}

// With the program folder read-only (a system-wide install), run as a user the folder refuses:
// the diagrams are written in the user's folder and said so, and the program folder is left as it
// was (a listing with sizes and times of change before and after).
TEST_F(VentanaInestabilidad, ConLaCarpetaDelProgramaDeSoloLecturaLosDiagramasVanALaDelUsuario) {
  escribe_bytes("programa/GOLT1.CFG", "[IDIOMA]\r\n0\r\n");
  abre_a_todos(host("usuario"));
  const auto antes = listado_con_cambios(host("programa"));
  v->StringGrid2->SetRowCount(3);  // diameters 12 and 14
  const auto diagramas = [this] {
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
    ui::despacha([this] { v->DiagramaInteraccin1Click(); });
    return ui::servicios_registrados().avisos();
  };
  const std::optional<std::vector<std::string>> avisos =
      textos_con_carpeta_de_solo_lectura(host("programa"), diagramas);
  if (!avisos) {
    // Without the right to run as another user, the folder is written by its owner: still nothing
    // may be written there.
    diagramas();
    EXPECT_EQ(listado_con_cambios(host("programa")), antes);
    GTEST_SKIP() << "no se pudo calcular como un usuario sin permiso de escritura en la carpeta "
                    "del programa";
  }
  EXPECT_EQ(*avisos, (std::vector<std::string>{"Diagramas de interacción terminados: 2 tablas con "
                                               "su gráfico en " +
                                               host("usuario/Pandeo").string() + "/"}));
  for (const char* archivo : {"FORTE50X50-P1.sec.MN-fi12", "FORTE50X50-P1.sec.MN-fi14.svg"})
    EXPECT_TRUE(std::filesystem::exists(host("usuario/Pandeo") / archivo)) << archivo;
}

// An older install kept the pictures in the program folder's "Pandeo": the track bar still shows
// one the user's folder does not hold.
TEST_F(VentanaInestabilidad, LaBarraMuestraElGraficoQueGuardoUnaInstalacionAnterior) {
  escribe_bytes("programa/Pandeo/FORTE50X50-P1.sec.MN-fi16.svg",
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"></svg>");
  v->Label2->Caption = "Nombre Seccion :P1.sec";
  v->TrackBar1->Position = 2;  // the third diameter, 16 mm
  v->TrackBar1Change();
  EXPECT_FALSE(v->Image1->Picture.Empty());
  EXPECT_FALSE(std::filesystem::exists(host("usuario")));
}

// Before a study the chart shows no series; each already carries the slenderness it will draw.
TEST_F(VentanaInestabilidad, AntesDelEstudioElGraficoNoMuestraSeries) {
  ASSERT_EQ(v->Chart1->SeriesCount(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(v->Chart1->Series(i)->Active) << i;
  EXPECT_EQ(v->Chart1->Series(0)->Title, "lambda=0");
}

TEST_F(VentanaInestabilidad, ConUnModeloQueNoEs0Ni1LaExcentricidadNoPideSeccionNiEscribe) {
  v->ValueListEditor2->SetCell(1, 6, "2");
  v->ExcentricidadTotal1Click();
  EXPECT_EQ(ui::servicios_registrados().archivos.size(), 0u);
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), "");
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("Modelo de pandeo no válido: 2"), std::string::npos);

  // Method 1 through the radio group: the result row holds the engine's value.
  v->RadioGroup1->ItemIndex = 1;
  v->RadioGroup1Click();
  EXPECT_EQ(v->ValueListEditor2->Cells(1, 6), "1");
  EXPECT_FALSE(v->RadioGroup2->Enabled);
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  v->ExcentricidadTotal1Click();
  // Bars at the faces: beta = 1; Ncp/Ntot = 0.7 takes 4 per mille.
  DatosExcentricidad e = datos_rectangulo(-0.4, 0.7);
  e.l0 = 16.0038;
  const double etot = simplificado_a_mano(e, 542.0 / 185.0, 4.0);
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), formatea_fijo(etot, 3));
  // Md = 542 bends the column one way: the total moment keeps its sign.
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 5), formatea_fijo(185 * etot, 3));
}

// The model column: where the section cannot carry the forces the rows show the marks of no
// equilibrium and a message says so; otherwise the total moment has the sign of Md.
TEST_F(VentanaInestabilidad, LaColumnaModeloSinEquilibrioLoDiceYConElDaElMomentoConSuSigno) {
  v->RadioGroup1->ItemIndex = 2;
  v->RadioGroup1Click();
  // The form's data: Md = 542 kNm, far beyond the bending capacity of the column with no axial
  // force at all, three 16 mm bars at 434783 kN/m2 on a lever arm under 0.41 m: 108 kNm.
  ASSERT_LT(3 * M_PI * 0.008 * 0.008 * 434782.609 * 0.41, 542);
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  v->ExcentricidadTotal1Click();
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), "-99999.000");
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 5), formatea_fijo(-185.0 * -99999.0, 3));
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].rfind("Columna modelo sin equilibrio: la sección no resiste Nd = -185.00", 0),
            0u)
      << avisos[0];

  ui::servicios_registrados().limpia();
  v->ValueListEditor3->SetCell(1, 1, "-1500");
  v->ValueListEditor3->SetCell(1, 2, "200");
  v->ValueListEditor3->SetCell(1, 3, "8");
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  v->ExcentricidadTotal1Click();
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  double etot = 0, Mtot = 0;
  ASSERT_TRUE(convierte_real(v->ValueListEditor3->Cells(1, 4), etot));
  ASSERT_TRUE(convierte_real(v->ValueListEditor3->Cells(1, 5), Mtot));
  EXPECT_GT(etot, 200.0 / 1500);  // the second order adds to the first
  EXPECT_NEAR(Mtot, 1500 * etot, 1500 * 0.0005);
  EXPECT_EQ(v->Chart1->Series(0)->Title, "Directriz Geométrica");
}

// Each typed value of the studies against the texts a careless user types: the total
// eccentricity and the design walk both refuse it naming its row, ask for no section and show
// no result of an earlier study beside it.
TEST_F(VentanaInestabilidad, CadaDatoDeLosEstudiosSeRechazaNombrandoSuFila) {
  struct Caso {
    ui::ValueListEditor* lista;
    int fila;
    const char* texto;
    std::string mensaje;  // "" to check only the name
  };
  const std::string lo = "El campo \"lo [m]\" no admite ";
  const std::string positivo = ": admite un número mayor que 0 y no mayor que 1000.";
  const std::vector<Caso> casos = {
      {v->ValueListEditor3, 3, "-7.5", lo + "\"-7.5\"" + positivo},
      {v->ValueListEditor3, 3, "7 .5", lo + "\"7 .5\"" + positivo},
      {v->ValueListEditor3, 3, "7,5", ""},
      {v->ValueListEditor3, 3, "", ""},
      {v->ValueListEditor3, 3, "abc", ""},
      {v->ValueListEditor3, 1, "185",
       "El campo \"Nd [kN] (Comp.<0)\" no admite \"185\": admite un número menor que 0."},
      {v->ValueListEditor3, 1, "0", ""},
      {v->ValueListEditor3, 2, "1e300",
       "El campo \"Md [kN]\" no admite \"1e300\": admite un número no mayor que 1E30."},
      {v->ValueListEditor2, 2, "-0.05",
       "El campo \"Recubrimiento r [m]\" no admite \"-0.05\": admite un número mayor que 0 y no "
       "mayor que 1."},
      {v->ValueListEditor2, 4, "2",
       "El campo \"Ncp/Ntot\" no admite \"2\": admite un número entre 0 y 1."},
      {v->ValueListEditor2, 6, "1.5",
       "El campo \"Modelo\" no admite \"1.5\": admite un número entero de 0 a 2."},
      {v->ValueListEditor2, 1, "2.17 0", ""},
      {v->ValueListEditor2, 3, "0", ""},
      {v->ValueListEditor2, 5, "-2", ""},
  };
  const std::pair<const char*, std::function<void()>> estudios[] = {
      {"ExcentricidadTotal", [this] { v->ExcentricidadTotal1Click(); }},
      {"DimensionaForte", [this] { v->DimensionaForte1Click(); }}};
  for (const Caso& c : casos) {
    for (const auto& [estudio, manejador] : estudios) {
      SCOPED_TRACE(std::string(estudio) + ": " + c.lista->Cells(0, c.fila) + " <- \"" + c.texto +
                   "\"");
      const std::string bueno = c.lista->Cells(1, c.fila);
      c.lista->SetCell(1, c.fila, c.texto);
      for (int fila = 4; fila <= 7; ++fila) v->ValueListEditor3->SetCell(1, fila, "previo");
      ui::servicios_registrados().limpia();
      ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
      ui::despacha(manejador);
      const std::vector<std::string> a = ui::servicios_registrados().avisos();
      ASSERT_EQ(a.size(), 1u);
      if (!c.mensaje.empty())
        EXPECT_EQ(a[0], c.mensaje);
      else
        EXPECT_EQ(a[0].rfind("El campo \"" + ui::nombre_campo(c.lista->Cells(0, c.fila)) + "\" ",
                             0),
                  0u)
            << a[0];
      EXPECT_EQ(ui::servicios_registrados().archivos.size(), 1u) << "a section was asked for";
      EXPECT_TRUE(ui::campo_marcado(*c.lista));
      for (int fila = 4; fila <= 7; ++fila) EXPECT_EQ(v->ValueListEditor3->Cells(1, fila), "");
      c.lista->SetCell(1, c.fila, bueno);
    }
  }
}

// A cover that is not less than half the depth leaves no depth for the bars: refused naming the
// cover and the section (0.50 m deep) once it is read, before any table is written; a diameter
// that is not a number is refused before a section is asked for.
TEST_F(VentanaInestabilidad, UnRecubrimientoDeLaMitadDelCantoOUnDiametroMalNoEscribenTablas) {
  v->ValueListEditor2->SetCell(1, 2, "0.25");
  v->RadioGroup1->ItemIndex = 1;
  v->RadioGroup1Click();
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  ui::despacha([this] { v->ExcentricidadTotal1Click(); });
  std::vector<std::string> a = ui::servicios_registrados().avisos();
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].rfind("El campo \"Recubrimiento r [m]\" no admite \"0.25\": el recubrimiento debe "
                       "ser menor que la mitad del canto de la sección P1.sec, 0.5",
                       0),
            0u)
      << a[0];
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), "");

  ui::servicios_registrados().limpia();
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  ui::despacha([this] { v->DiagramaInteraccin1Click(); });
  EXPECT_EQ(ui::servicios_registrados().avisos().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(host("usuario/Pandeo")));

  v->ValueListEditor2->SetCell(1, 2, "0.045");
  v->StringGrid2->SetCell(0, 2, "14 0");
  ui::servicios_registrados().limpia();
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  ui::despacha([this] { v->DiagramaInteraccin1Click(); });
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{"El campo \"diam, fila 2\" no admite \"14 0\": admite un "
                                     "número mayor que 0 y no mayor que 100."});
  EXPECT_EQ(ui::servicios_registrados().archivos.size(), 1u) << "a section was asked for";
  EXPECT_EQ(v->StringGrid2->CellColor(0, 2), ui::kColorCampoRechazado);
  EXPECT_FALSE(std::filesystem::exists(host("usuario/Pandeo")));
}

}  // namespace
