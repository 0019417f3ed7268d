// The N-My diagram of the tab "N-My" is the section's own failure curve: every point of its table
// and its chart, the ends included, against our own strip integration of the same law files
// (section/tests/ayuda_integracion_fibras.hpp), for the example beam Viga-Z1 (bars off its
// centroid: its halves meet off M = 0 at both ends), a plain concrete square 2 x 2 m (no moment
// without an axial force, its tension end at N = 0) and a symmetric column 0.30 x 0.50 with
// 3 + 3 bars of 20 mm (its failure planes reach beyond the uniform capacity, where the diagram is
// cut). Both are stocky (the buckling factor of the
// default general data is 1), so that the table's forces are the section's own. Units kN, kNm;
// compression negative.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_elu.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_integracion_fibras.hpp"
#include "ui/dataset.hpp"
#include "ui/grafico.hpp"

namespace fs = std::filesystem;
namespace fib = integracion_fibras;

namespace {

class CurvaDiagramaNMy : public PruebaELU {
 protected:
  CurvaDiagramaNMy()
      : PruebaELU({.mensajes = 250, .carpetas = {"Materiales", "Secciones", "Memoria"}}) {}

  // SeccionPrincipal: the section of the integration as its "Gen" file, with the program folder's
  // laws in the project, gives it back; the "ELU" page open.
  TSeccion& activa(const std::string& nombre, const fib::Seccion& f) {
    for (const char* m : {"HA-30.MAT", "B-500-S.MAT"})
      fs::copy_file(fs::path(RAIZ_FUENTES) / "data" / "Materiales" / m, obra / "Materiales" / m,
                    fs::copy_options::overwrite_existing);
    std::ofstream(obra / "Secciones" / nombre, std::ios::binary) << f.seccion_gen(nombre);
    TSeccion& s = prueba_elu::nueva_seccion(obra);
    s.carpeta_seccion = sistema(obra / "Secciones") + "\\";
    s.nombre_archivo = nombre;
    s.LeeArchivoSec(true, "", false, true);
    abre_elu();
    return s;
  }

  struct Fila {
    double N, M;
  };
  std::vector<Fila> filas() {
    std::vector<Fila> r;
    ui::DataSet& d = *ventana.FrameInteraccion->ClientDataSetIntNM1;
    for (d.First(); !d.Eof(); d.Next())
      r.push_back({std::stod(d.FieldByName("NRd [kN]").AsString()),
                   std::stod(d.FieldByName("My,Rd [kNm]").AsString())});
    return r;
  }
};

// Each branch of 30 points, from the compression resistance to the tension one and back, is the
// half of its sense of the integration's failure curve between the section's axial resistances
// (those of its axial checks, closed forms below): every moment within 0.5 % of the
// integration's at its force, or 0.2 % of the largest moment near the ends, where the moments
// are small (Viga-Z1 at its tension resistance, +49.5 kNm in both senses; the plain square's
// tension end at 0; in compression both halves of Viga-Z1 at -2 per mille, -28.1 and -43.6 kNm).
// The chart holds the table's points, and no point is left out.
TEST_F(CurvaDiagramaNMy, CadaPuntoEsElDeLaCurvaDeAgotamiento) {
  struct Caso {
    const char* nombre;
    fib::Seccion seccion;
    double area, barras;  // m2: the outline, the bars
  };
  const double As = 4 * 0.016 * 0.016 + 2 * 0.012 * 0.012;  // times pi / 4
  const fib::Seccion pilar(
      {fib::rectangulo("HA-30", -0.15, 0.0, 0.30, 0.50)},
      {{"B-500-S", 0.020, {{-0.1, 0.05}, {0.0, 0.05}, {0.1, 0.05}}},
       {"B-500-S", 0.020, {{-0.1, 0.45}, {0.0, 0.45}, {0.1, 0.45}}}});
  const Caso casos[] = {
      {"Viga-Z1.sec", fib::viga_z1(), 0.30 * 0.50, As * std::numbers::pi / 4},
      {"Cuadrado.sec", fib::cuadrado_en_masa(false), 2.0 * 2.0, 0.0},
      {"Pilar.sec", pilar, 0.30 * 0.50, 6 * 0.020 * 0.020 * std::numbers::pi / 4}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const fib::Seccion& f = c.seccion;
    const double N_uniforme = activa(c.nombre, f).CalculaAxilUniforme(false, -99);
    ventana.ToolButton97->OnClick();
    ASSERT_NE(ventana.FrameInteraccion, nullptr);
    EXPECT_TRUE(prueba_elu::mensajes().empty()) << prueba_elu::mensajes()[0];
    EXPECT_EQ(prueba_elu::primera(*ventana.FrameInteraccion->ClientDataSet3, "ksi"), "1.00");

    const std::vector<Fila> p = filas();
    ASSERT_EQ(p.size(), 2u * static_cast<std::size_t>(app::PuntosDiagramaNM));
    const ui::Serie& serie = *ventana.FrameInteraccion->ChartNM1->Series(0);
    // The table's points and the first again, which closes the branches at the compression end.
    ASSERT_EQ(serie.Count(), static_cast<int>(p.size()) + 1);
    EXPECT_EQ(serie.XValue(serie.Count() - 1), serie.XValue(0));
    EXPECT_EQ(serie.YValue(serie.Count() - 1), serie.YValue(0));
    const std::size_t P = p.size() / 2;

    // The ends are the section's axial resistances: in compression the uniform capacity at which
    // the engine's searches end the diagram, the concrete at -2 per mille, fcd over its outline,
    // and the bars elastic there (the law's 434.78 MPa at 2.174 per mille, so 399.98 MPa): both
    // branches close there, at the table's rounding; in tension the bars at fyd.
    const double Nc = -(c.area * 20000.0 + c.barras * 434782.609 * 0.002 / 0.002174);
    const double Nt = c.barras * 434782.609;
    EXPECT_NEAR(N_uniforme, Nc, 1e-6 * -Nc);
    EXPECT_NEAR(p.front().N, Nc, 0.006);
    EXPECT_NEAR(p.back().N, Nc, 0.006);
    EXPECT_NEAR(p[P - 1].N, Nt, 0.001 * (Nt - Nc));
    EXPECT_NEAR(p[P].N, Nt, 0.001 * (Nt - Nc));

    double M0 = 0.0;
    std::vector<double> ref(p.size());
    for (std::size_t j = 0; j < p.size(); ++j) {
      ref[j] = f.momento_ultimo(p[j].N, j < P ? 1 : -1);
      M0 = std::max(M0, std::fabs(ref[j]));
    }
    for (std::size_t j = 0; j < p.size(); ++j) {
      SCOPED_TRACE(testing::Message() << "punto " << j + 1 << " N " << p[j].N);
      EXPECT_NEAR(p[j].M, ref[j], 0.005 * std::fabs(ref[j]) + 0.002 * M0 + 0.005);
      EXPECT_NEAR(serie.XValue(static_cast<int>(j)), p[j].N, 0.005);
      EXPECT_NEAR(serie.YValue(static_cast<int>(j)), p[j].M, 0.005);
    }
  }
}

}  // namespace
