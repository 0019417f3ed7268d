// The column instability window driven headless on the column of the engine's tests: the
// interaction diagrams written one table a diameter with the chart saved beside each, the chart
// before a study, the total eccentricity refused for a method other than 0 or 1 and computed
// for method 1, and every typed number of the studies refused, naming its row, when it is not a
// number within its range (a tension Nd, a negative buckling length, a cover deeper than half the
// section) before a section is asked for or a file written, beside the legitimate values at the
// edges, accepted. A column beyond the slenderness its formula method covers, unstable under creep
// or without equilibrium as a model column, in the study and in the design walk, and a drawing
// chosen as a section are said in words, with no number in the result rows; a refused study leaves
// no result of an earlier one on the window.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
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

// What the end of a run of the diagrams says of the rows where a column carries no moment, around
// the count of tables that hold them.
const std::string kFilasMarcadas =
    ". Filas marcadas \"x\" (sin momento: el soporte de esa esbeltez no resiste ese axil con una "
    "excentricidad de primer orden de 1 mm, o es inestable por fluencia) en ";
const std::string kSinPuntoEnElGrafico =
    "; el gráfico no tiene punto allí y cada tabla las detalla al pie";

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
  v->StringGrid1->SetCell(0, 8, "150");  // the titles follow the grid
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  v->DiagramaInteraccin1Click();

  for (const char* phi : {"12", "14"})
    EXPECT_TRUE(std::filesystem::exists(
        host(std::string("usuario/Pandeo/FORTE50X50-P1.sec.MN-fi") + phi + ".svg")))
        << phi;
  ASSERT_EQ(exportador.solicitudes.size(), 2u);
  EXPECT_EQ(v->Label2->Caption, "Nombre Seccion :P1.sec");
  // The section's own curve comes last, after one series a slenderness of the grid.
  EXPECT_EQ(v->Chart1->Series(7)->Title, "lambda=150");
  EXPECT_EQ(v->Chart1->Series(8)->Title, "lambda=0");
  ASSERT_GT(v->Chart1->Title.Text.Count(), 0);
  const double rho = 100 * 6 * M_PI * 0.007 * 0.007 / (kB * kH);
  EXPECT_EQ(v->Chart1->Title.Text[0], "Diagrama NM fi=14 rho=" + formatea_fijo(rho, 2) + "%");
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), formatea_fijo(30 * kH / std::sqrt(12.0), 2));
  EXPECT_EQ(v->ValueListEditor1->Cells(0, 3), "Beta");

  // The run ends saying what it wrote and where, as the user reads the folder, and that rows of
  // slender columns near the squash load carry no moment.
  EXPECT_EQ(ui::servicios_registrados().avisos().back(),
            "Diagramas de interacción terminados: 2 tablas con su gráfico en " +
                host("usuario/Pandeo").string() + "/" + kFilasMarcadas + "2 de ellas" +
                kSinPuntoEnElGrafico);

  // The chart holds the last table's rows: every row of the section's own curve and, for each
  // slenderness, the rows with a number (not those marked "x"), none above the section's curve.
  const std::string tabla = lee_bytes("usuario/Pandeo/FORTE50X50-P1.sec.MN-fi14");
  std::vector<std::vector<std::string>> filas;
  for (std::size_t a = tabla.find("...\r\n") + 5, b;
       (b = tabla.find("\r\n", a)) != std::string::npos && b != a; a = b + 2) {
    filas.push_back({});
    std::istringstream campos(tabla.substr(a, b - a));
    for (std::string c; campos >> c;) filas.back().push_back(c);
  }
  ASSERT_EQ(filas.size(), 21u);
  const ui::Serie& seccion = *v->Chart1->Series(8);
  ASSERT_EQ(seccion.Count(), 21);
  int marcas = 0;
  for (int k = 0; k < 8; ++k) {
    SCOPED_TRACE(v->Chart1->Series(k)->Title);
    const ui::Serie& s = *v->Chart1->Series(k);
    int punto = 0;
    for (std::size_t j = 0; j < filas.size(); ++j) {
      if (filas[j][4 + 2 * k] == "x") {
        ++marcas;
        continue;
      }
      ASSERT_LT(punto, s.Count());
      EXPECT_EQ(s.XValue(punto), std::stod(filas[j][0]));
      EXPECT_EQ(s.YValue(punto), std::stod(filas[j][4 + 2 * k]));
      EXPECT_LE(s.YValue(punto), seccion.YValue(static_cast<int>(j)) + 0.0005);
      ++punto;
    }
    EXPECT_EQ(punto, s.Count());
  }
  EXPECT_GT(marcas, 0);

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
                                               host("usuario/Pandeo").string() + "/" +
                                               kFilasMarcadas + "2 de ellas" +
                                               kSinPuntoEnElGrafico}));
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

// Before a study the chart shows no series; each already carries the slenderness it will draw, the
// grid's first and the section's own (0) last.
TEST_F(VentanaInestabilidad, AntesDelEstudioElGraficoNoMuestraSeries) {
  ASSERT_EQ(v->Chart1->SeriesCount(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_FALSE(v->Chart1->Series(i)->Active) << i;
  EXPECT_EQ(v->Chart1->Series(0)->Title, "lambda=30");
  EXPECT_EQ(v->Chart1->Series(8)->Title, "lambda=0");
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
  // A buckling length within the slenderness the method covers: 14 / (0.50 / sqrt(12)) = 97.
  v->ValueListEditor3->SetCell(1, 3, "14");
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  v->ExcentricidadTotal1Click();
  // Bars at the faces: beta = 1; Ncp/Ntot = 0.7 takes 4 per mille.
  DatosExcentricidad e = datos_rectangulo(-0.4, 0.7);
  e.l0 = 14;
  const double etot = simplificado_a_mano(e, 542.0 / 185.0, 4.0);
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), formatea_fijo(etot, 3));
  // Md = 542 bends the column one way: the total moment keeps its sign.
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 5), formatea_fijo(185 * etot, 3));
}

// The model column: where the section cannot carry the forces the eccentricity's row says so in
// words, no number stands beside it, and a message gives the reason; otherwise the total moment
// has the sign of Md.
TEST_F(VentanaInestabilidad, LaColumnaModeloSinEquilibrioLoDiceYConElDaElMomentoConSuSigno) {
  v->RadioGroup1->ItemIndex = 2;
  v->RadioGroup1Click();
  // The form's data: Md = 542 kNm, far beyond the bending capacity of the column with no axial
  // force at all, three 16 mm bars at 434783 kN/m2 on a lever arm under 0.41 m: 108 kNm.
  ASSERT_LT(3 * M_PI * 0.008 * 0.008 * 434782.609 * 0.41, 542);
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  v->ExcentricidadTotal1Click();
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), "sin equilibrio");
  for (int fila = 5; fila <= 7; ++fila) EXPECT_EQ(v->ValueListEditor3->Cells(1, fila), "") << fila;
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].rfind(
                "Columna modelo sin equilibrio: la sección P1.sec no resiste Nd = -185.00", 0),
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

namespace {

// The example's ground-floor column P-7 (data/ejemplos/inestabilidad): 0.45 x 0.45 m of HA-30
// (design law: parabola to fcd = 20000 kN/m2 at 2 per mille, flat to 3.5 per mille, no tension)
// with three 20 mm bars of B-500-S (Es = 2e8 kN/m2, fyd = 434782.609 kN/m2, to 10 per mille) at
// 0.05 m from each face. Its moment-curvature branch under N (kN, compression negative), worked
// here by hand: for each curvature the strain at mid-depth that balances N (bisection), then the
// moment of the stresses about mid-depth over 400 strips of concrete and the two bar rows (the
// bars' holes taken off). The branch ends where the top fibre or the bars reach their strains.
struct PuntoMomentoCurvatura {
  double kappa, M;
};

std::vector<PuntoMomentoCurvatura> rama_p7_a_mano(double N) {
  constexpr double b = 0.45, h = 0.45, fcd = 20000, Es = 2e8, fyd = 434782.609;
  const double As = 3 * M_PI * 0.01 * 0.01;
  const auto hormigon = [&](double e) {
    if (e >= 0) return 0.0;
    if (e <= -0.002) return -fcd;
    const double x = -e / 0.002;
    return -fcd * (1 - (1 - x) * (1 - x));
  };
  const auto acero = [&](double e) { return std::clamp(Es * e, -fyd, fyd); };
  // Top fibre z = h/2 compressed by a positive curvature: strain e0 - kappa z.
  const auto resultantes = [&](double e0, double kappa, double& Nr, double& Mr) {
    Nr = Mr = 0;
    const int n = 400;
    for (int i = 0; i < n; ++i) {
      const double z = -h / 2 + (i + 0.5) * h / n;
      const double s = hormigon(e0 - kappa * z);
      Nr += s * b * h / n;
      Mr -= s * b * h / n * z;
    }
    for (double z : {-h / 2 + 0.05, h / 2 - 0.05}) {
      const double e = e0 - kappa * z;
      const double s = acero(e) - hormigon(e);
      Nr += s * As;
      Mr -= s * As * z;
    }
  };
  std::vector<PuntoMomentoCurvatura> rama;
  for (double kappa = 1e-5; kappa < 0.1; kappa *= 1.01) {
    double lo = -0.0035 + kappa * h / 2, hi = 0.01 - kappa * (h / 2 - 0.05), Nr = 0, Mr = 0;
    if (lo > hi) break;
    resultantes(lo, kappa, Nr, Mr);
    if (Nr > N) break;  // not even the most compressed plane reaches N
    for (int k = 0; k < 80; ++k) {
      const double e0 = (lo + hi) / 2;
      resultantes(e0, kappa, Nr, Mr);
      (Nr > N ? hi : lo) = e0;
    }
    resultantes(lo, kappa, Nr, Mr);
    rama.push_back({kappa, Mr});
  }
  return rama;
}

// The largest margin M(kappa) - |N| (e0 + l0^2 / c kappa) along the branch: the column under N
// with the first-order eccentricity e0 and the curvature distribution c has an equilibrium only
// where it is not negative.
double margen_equilibrio(const std::vector<PuntoMomentoCurvatura>& rama, double N, double e0,
                         double l0, double c) {
  double margen = -1e300;
  for (const PuntoMomentoCurvatura& p : rama)
    margen = std::max(margen, p.M - std::fabs(N) * (e0 + l0 * l0 / c * p.kappa));
  return margen;
}

class VentanaInestabilidadEjemplo : public VentanaInestabilidad {
 protected:
  void SetUp() override {
    VentanaInestabilidad::SetUp();
    const std::filesystem::path ejemplo =
        std::filesystem::path(RAIZ_FUENTES) / "data" / "ejemplos" / "inestabilidad";
    for (const char* archivo :
         {"Secciones/P-7.sec", "Materiales/HA-30.MAT", "Materiales/B-500-S.MAT"}) {
      std::filesystem::create_directories(host(std::string("ejemplo/") + archivo).parent_path());
      std::filesystem::copy_file(ejemplo / archivo, host(std::string("ejemplo/") + archivo));
    }
    // The example's data: cover 0.05, fck 30, Nd -1800 kN, Md 135 kNm.
    v->ValueListEditor2->SetCell(1, 2, "0.05");
    v->ValueListEditor2->SetCell(1, 3, "30");
    v->ValueListEditor3->SetCell(1, 1, "-1800");
    v->ValueListEditor3->SetCell(1, 2, "135");
  }
  std::vector<std::string> excentricidad(int metodo, const std::string& l0) {
    v->RadioGroup1->ItemIndex = metodo;
    v->RadioGroup1Click();
    v->ValueListEditor3->SetCell(1, 3, l0);
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().archivos.push_back(sistema("ejemplo\\Secciones\\P-7.sec"));
    ui::despacha([this] { v->ExcentricidadTotal1Click(); });
    return ui::servicios_registrados().avisos();
  }
};

}  // namespace

// P-7 under the example's forces with a buckling length of 20 m: lambda = 20 / (0.45 / sqrt(12))
// = 154, beyond the 100 the simplified method covers. Our own moment-curvature branch finds no
// equilibrium for any curvature distribution from c = 8 to 12 (at 7.5 m, the example's length, it
// does), and the window's model column finds none either: the simplified method's 0.767 m is no
// eccentricity of this column, and the window says so instead of showing it. Within its range
// (lambda 99.3) the method gives its formula's value, worked by hand; just beyond (100.8) it is
// said again.
TEST_F(VentanaInestabilidadEjemplo, ElSoporteEsbeltoNoTieneExcentricidadPorElModeloSimplificado) {
  const std::vector<PuntoMomentoCurvatura> rama = rama_p7_a_mano(-1800);
  ASSERT_GT(rama.size(), 100u);
  for (double c : {8.0, M_PI * M_PI, 12.0}) {
    EXPECT_LT(margen_equilibrio(rama, -1800, 0.075, 20, c), -100) << c;
    EXPECT_GT(margen_equilibrio(rama, -1800, 0.075, 7.5, c), 50) << c;
  }

  const double ic = 0.45 / std::sqrt(12.0);
  std::vector<std::string> a = excentricidad(1, "20");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0],
            "El modelo simplificado (Modelo = 1) cubre soportes de esbeltez mecánica lambda = l0 / "
            "ic hasta 100, y la sección P-7.sec con l0 = 20.00 m (ic = " +
                formatea_fijo(ic, 3) + " m) tiene lambda = " + formatea_fijo(20 / ic, 1) +
                ": no se calcula su excentricidad total; use el método general (Modelo = 0, "
                "hasta 200) o la columna modelo.");
  EXPECT_EQ(formatea_fijo(20 / ic, 1), "154.0");
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), "fuera de esbeltez");
  for (int fila = 5; fila <= 7; ++fila) EXPECT_EQ(v->ValueListEditor3->Cells(1, fila), "") << fila;

  a = excentricidad(2, "20");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_EQ(a[0].rfind("Columna modelo sin equilibrio", 0), 0u) << a[0];

  // lambda = 99.3: the simplified formula (Ncp/Ntot = 0.7 takes 4 per mille; bars at two faces,
  // beta = 1; d = 0.40, d' = 0.05).
  ASSERT_TRUE(excentricidad(1, "12.9").empty());
  DatosExcentricidad e = datos_rectangulo(-0.444, 0.7);
  e.l0 = 12.9;
  e.d = 0.40;
  e.d_prima = 0.05;
  e.ic = ic;
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4),
            formatea_fijo(simplificado_a_mano(e, 135.0 / 1800, 4.0), 3));
  a = excentricidad(1, "13.1");
  ASSERT_EQ(a.size(), 1u);
  EXPECT_NE(a[0].find("tiene lambda = " + formatea_fijo(13.1 / ic, 1)), std::string::npos) << a[0];
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), "fuera de esbeltez");
}

// The interaction diagram by the simplified method: the grid's slenderness 105 (row 6) is beyond
// what the method covers, refused naming its cell before a section is asked for.
TEST_F(VentanaInestabilidad, ElDiagramaNoPasaDeLaEsbeltezQueCubreSuMetodo) {
  v->RadioGroup1->ItemIndex = 1;
  v->RadioGroup1Click();
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  ui::despacha([this] { v->DiagramaInteraccin1Click(); });
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{
                "El campo \"Lambda, fila 6\" no admite \"105\": admite una esbeltez no mayor que "
                "100, la que cubre el modelo simplificado (Modelo = 1); el método general "
                "(Modelo = 0) llega a 200."});
  EXPECT_EQ(ui::servicios_registrados().archivos.size(), 1u) << "a section was asked for";
  EXPECT_EQ(v->StringGrid1->CellColor(0, 6), ui::kColorCampoRechazado);
  EXPECT_FALSE(std::filesystem::exists(host("usuario/Pandeo")));
}

// A drawing chosen where a section is asked for is said to be no section file, naming it, by every
// command that asks for one; nothing is read, computed or written.
TEST_F(VentanaInestabilidad, UnDibujoElegidoComoSeccionSeDiceQueNoEsUnaSeccion) {
  escribe_bytes("obra/Secciones/plano.dxf", "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n"
                                            "  0\r\nEOF\r\n");
  const std::string esperado =
      "El fichero " + ruta_pantalla(sistema("obra\\Secciones\\plano.dxf")) +
      " no es un fichero de sección (.sec): el estudio se hace sobre una sección; elija su "
      "fichero .sec.";
  const std::pair<const char*, std::function<void()>> ordenes[] = {
      {"AbreSeccion", [this] { v->AbreSeccion1Click(); }},
      {"DiagramaInteraccion", [this] { v->DiagramaInteraccin1Click(); }},
      {"ExcentricidadTotal (fórmula)",
       [this] {
         v->RadioGroup1->ItemIndex = 0;
         v->ExcentricidadTotal1Click();
       }},
      {"ExcentricidadTotal (columna modelo)",
       [this] {
         v->RadioGroup1->ItemIndex = 2;
         v->ExcentricidadTotal1Click();
       }},
      {"DimensionaForte", [this] { v->DimensionaForte1Click(); }}};
  for (const auto& [orden, manejador] : ordenes) {
    SCOPED_TRACE(orden);
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\plano.dxf"));
    ui::despacha(manejador);
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{esperado});
    EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), "");
  }
  EXPECT_FALSE(std::filesystem::exists(host("usuario/Pandeo")));
  EXPECT_FALSE(std::filesystem::exists(host("obra/Secciones/plano.dxf.ColMod")));
}

// What each study shows stands only beside its own data: a run refused after a good one leaves
// none of the good one's results, in the lists, the slenderness grid, the chart or the picture.
TEST_F(VentanaInestabilidad, UnEstudioRechazadoNoDejaLosResultadosDelAnterior) {
  const auto corre = [this](const std::function<void()>& manejador) {
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
    ui::despacha(manejador);
    return ui::servicios_registrados().avisos();
  };
  const auto listas_vacias = [this] {
    for (int fila = 1; fila <= 3; ++fila)
      EXPECT_EQ(v->ValueListEditor1->Cells(1, fila), "") << fila;
    for (int fila = 4; fila <= 7; ++fila)
      EXPECT_EQ(v->ValueListEditor3->Cells(1, fila), "") << fila;
  };
  const auto puntos = [this] {
    int n = 0;
    for (int i = 0; i < v->Chart1->SeriesCount(); ++i)
      if (v->Chart1->Series(i)->Active) n += v->Chart1->Series(i)->Count();
    return n;
  };

  // The total eccentricity by the general method, then a tension Nd.
  ASSERT_TRUE(corre([this] { v->ExcentricidadTotal1Click(); }).empty());
  ASSERT_NE(v->ValueListEditor1->Cells(1, 1), "");
  ASSERT_NE(v->ValueListEditor3->Cells(1, 4), "");
  v->ValueListEditor3->SetCell(1, 1, "185");
  ASSERT_EQ(corre([this] { v->ExcentricidadTotal1Click(); }).size(), 1u);
  listas_vacias();
  v->ValueListEditor3->SetCell(1, 1, "-185");

  // The diagram of one diameter, then a diameter that is not a number.
  v->StringGrid2->SetRowCount(2);
  ASSERT_EQ(corre([this] { v->DiagramaInteraccin1Click(); }).size(), 1u);  // "terminados"
  ASSERT_GT(puntos(), 0);
  ASSERT_FALSE(v->Image1->Picture.Empty());
  ASSERT_NE(v->StringGrid1->Cells(1, 1), "");
  v->StringGrid2->SetCell(0, 1, "doce");
  ASSERT_EQ(corre([this] { v->DiagramaInteraccin1Click(); }).size(), 1u);
  listas_vacias();
  EXPECT_EQ(puntos(), 0);
  EXPECT_TRUE(v->Image1->Picture.Empty());
  EXPECT_EQ(v->Chart1->Title.Text.Count(), 0);
  for (int k = 1; k < v->StringGrid1->RowCount(); ++k) EXPECT_EQ(v->StringGrid1->Cells(1, k), "");

  // The model column's lines, then a buckling length that is not a length.
  v->RadioGroup1->ItemIndex = 2;
  v->ValueListEditor3->SetCell(1, 1, "-1500");
  v->ValueListEditor3->SetCell(1, 2, "200");
  v->ValueListEditor3->SetCell(1, 3, "8");
  ASSERT_TRUE(corre([this] { v->ExcentricidadTotal1Click(); }).empty());
  ASSERT_GT(puntos(), 0);
  v->ValueListEditor3->SetCell(1, 3, "-8");
  ASSERT_EQ(corre([this] { v->ExcentricidadTotal1Click(); }).size(), 1u);
  listas_vacias();
  EXPECT_EQ(puntos(), 0);
}

// Values at the edges of what the studies take, each accepted on its own by the general method
// (a total eccentricity shown, nothing said): no first-order moment, a moment of either sign, no
// or only quasi-permanent axial force, no creep, a thin cover, a short or a very strong column.
TEST_F(VentanaInestabilidad, LosValoresLegitimosDeLosBordesSeAceptan) {
  struct Caso {
    ui::ValueListEditor* lista;
    int fila;
    const char* texto;
  };
  const Caso casos[] = {
      {v->ValueListEditor3, 2, "0"},      {v->ValueListEditor3, 2, "-542"},
      {v->ValueListEditor3, 3, "0.5"},
      {v->ValueListEditor2, 4, "0"},      {v->ValueListEditor2, 4, "1"},
      {v->ValueListEditor2, 5, "0"},      {v->ValueListEditor2, 2, "0.001"},
      {v->ValueListEditor2, 3, "150"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista->Cells(0, c.fila) + " <- \"" + c.texto + "\"");
    const std::string bueno = c.lista->Cells(1, c.fila);
    c.lista->SetCell(1, c.fila, c.texto);
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
    ui::despacha([this] { v->ExcentricidadTotal1Click(); });
    EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{});
    double etot = 0;
    EXPECT_TRUE(convierte_real(v->ValueListEditor3->Cells(1, 4), etot));
    EXPECT_GT(etot, 0);
    c.lista->SetCell(1, c.fila, bueno);
  }
}

// The general method takes the creep curvature 10 1/m, its mark of a column that buckles under
// creep, once 1 - 1.4 alpha <= 0 with alpha = Ncp l0^2 / (10 Ec Ic): the fixture's column under Nd
// = -10000 kN (Ncp 7000 kN) at 16 m is there, and the window says so instead of a total
// eccentricity of hundreds of metres.
TEST_F(VentanaInestabilidad, ElMetodoGeneralDiceQueElSoporteEsInestablePorFluencia) {
  const double Ec = 8500 * std::cbrt(30.0 + 8) * 1000, Ic = kB * kH * kH * kH / 12;
  const double alfa = 7000 * 16.0038 * 16.0038 / (10 * Ec * Ic);
  ASSERT_LE(1 - 1.4 * alfa, 0);
  v->ValueListEditor3->SetCell(1, 1, "-10000");
  ui::servicios_registrados().archivos.push_back(sistema("obra\\Secciones\\P1.sec"));
  ui::despacha([this] { v->ExcentricidadTotal1Click(); });
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{
                "Con el método general el soporte de la sección P1.sec es inestable por fluencia: "
                "su axil cuasipermanente Ncp = 7000.00 kN en l0 = 16.00 m alcanza el límite del "
                "método (1 - 1.4 alfa <= 0, con alfa = Ncp l0^2 / (10 Ec Ic)): no tiene "
                "excentricidad total."});
  EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), "inestable (fluencia)");
  for (int fila = 5; fila <= 7; ++fila) EXPECT_EQ(v->ValueListEditor3->Cells(1, fila), "") << fila;
}

// The design walk on the fixture's column as the one section of its series (0.40 x 0.50 m, bars at
// the faces: beta = 1, Nref = 0.20 m2 x 20000 kN/m2), each case with its reason worked here: by the
// simplified method at 20 m, lambda = 20 / (0.50 / sqrt(12)) = 138.6, beyond its 100; by the
// general method under Nd = -3000 kN (Ncp 2100 kN) at 21 m, alpha = Ncp l0^2 / (10 Ec Ic) past
// 1 / 1.4. The section's row of the eccentricity says so in words, no number stands in its rows and
// the walk ends saying why. Within range the rows hold the study's numbers: the formulas by hand
// with c = 10 and d = 0.455 (the simplified one with 4 per mille at Ncp/Ntot = 0.7, as the study
// takes it), the total moment with the sign of Md, the load factor that brings it to the ultimate
// moment of the section integrated by hand, and "OK".
TEST_F(VentanaInestabilidad, LaSerieDiceEnPalabrasQueElMetodoNoCubreLaSeccion) {
  escribe_bytes("obra/Secciones/P-40-50-A-1-X.sec", prueba::kPilar);
  const double ic = kH / std::sqrt(12.0);
  struct Caso {
    int metodo;
    const char* Nd;
    const char* Md;
    double l0;
    const char* rotulo;
  };
  const Caso casos[] = {
      {1, "-185", "542", 20, "fuera de esbeltez"},
      {0, "-3000", "100", 21, "inestable (fluencia)"},
      {0, "-185", "542", 16.0038, ""},
      {1, "-185", "542", 14, ""},
      {0, "-1500", "-150", 8, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(::testing::Message() << "Modelo " << c.metodo << " Nd = " << c.Nd
                                      << " l0 = " << c.l0);
    v->RadioGroup1->ItemIndex = c.metodo;
    v->RadioGroup1Click();
    v->ValueListEditor3->SetCell(1, 1, c.Nd);
    v->ValueListEditor3->SetCell(1, 2, c.Md);
    v->ValueListEditor3->SetCell(1, 3, formatea_general(c.l0));
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().archivos.push_back(
        sistema("obra\\Secciones\\P-40-50-A-1-X.sec"));
    ui::despacha([this] { v->DimensionaForte1Click(); });
    const std::vector<std::string> a = ui::servicios_registrados().avisos();

    const double Nd = std::stod(c.Nd), Md = std::stod(c.Md);
    DatosExcentricidad e = datos_rectangulo(Nd / 4000, 0.7);
    e.l0 = c.l0;
    const double lambda = c.l0 / ic, alfa = prueba::alfa_fluencia_a_mano(e);
    if (c.metodo == 1 && lambda > 100) {
      ASSERT_EQ(a.size(), 1u);
      EXPECT_EQ(a[0],
                "El modelo simplificado (Modelo = 1) cubre soportes de esbeltez mecánica lambda = "
                "l0 / ic hasta 100, y la sección P-40-50-A-1-X.sec con l0 = 20.00 m (ic = 0.144 "
                "m) tiene lambda = " +
                    formatea_fijo(lambda, 1) +
                    ": no se calcula su excentricidad total; use el método general (Modelo = 0, "
                    "hasta 200) o la columna modelo. El recorrido de la serie termina en esta "
                    "sección sin haber hallado una que resista.");
    } else if (c.metodo == 0 && 1.4 * alfa >= 1) {
      ASSERT_EQ(a.size(), 1u);
      EXPECT_EQ(a[0],
                "Con el método general el soporte de la sección P-40-50-A-1-X.sec es inestable por "
                "fluencia: su axil cuasipermanente Ncp = " +
                    formatea_fijo(0.7 * -Nd, 2) +
                    " kN en l0 = 21.00 m alcanza el límite del método (1 - 1.4 alfa <= 0, con alfa "
                    "= Ncp l0^2 / (10 Ec Ic)): no tiene excentricidad total. El recorrido de la "
                    "serie termina en esta sección sin haber hallado una que resista.");
    } else {
      ASSERT_STREQ(c.rotulo, "");
      EXPECT_EQ(a, std::vector<std::string>{});
      const double ee = std::fabs(Md / Nd);
      const double etot =
          c.metodo == 1 ? simplificado_a_mano(e, ee, 4.0) : prueba::general_a_mano(e, ee);
      EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), formatea_fijo(etot, 3));
      EXPECT_EQ(v->ValueListEditor3->Cells(1, 5),
                formatea_fijo((Md < 0 ? -1 : 1) * std::fabs(Nd) * etot, 3));
      // The load factor brings the total moment to the ultimate moment of the whole section,
      // concrete and bars, integrated by hand.
      double gamma = 0;
      ASSERT_TRUE(convierte_real(v->ValueListEditor3->Cells(1, 6), gamma));
      const double Mu =
          prueba::momento_ultimo_mano(prueba::pilar_mano_prueba(), gamma * Nd, Md < 0 ? -1 : 1);
      EXPECT_NEAR(gamma * (Md < 0 ? -1 : 1) * std::fabs(Nd) * etot, Mu, 0.01 * std::fabs(Mu));
      EXPECT_EQ(v->ValueListEditor3->Cells(1, 7), "OK");
      continue;
    }
    EXPECT_EQ(v->ValueListEditor3->Cells(1, 4), c.rotulo);
    for (int fila = 5; fila <= 7; ++fila)
      EXPECT_EQ(v->ValueListEditor3->Cells(1, fila), "") << fila;
  }
}
