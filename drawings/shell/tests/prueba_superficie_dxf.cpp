// The ruled surface of variable curvature: its section circles against the closed form (every
// point at the radius from the centre, the arc from one edge point to the other), the drawing it
// writes (read back and audited), the data that give no real circle, and the two field fixes.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/seccion_superficie_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

class SuperficieDxf : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaPrograma = ruta_sistema(std::filesystem::path(CARPETA_PROGRAMA_PRUEBA));
  }
};

// Defaults, and a tilted first edge with a second edge on the other side and a growing radius.
std::vector<DatosSuperficieCurvatura> sup_casos() {
  DatosSuperficieCurvatura b;
  b.alfa = 10.0;
  b.L = 2.0;
  b.yi = -1.5;
  b.zi = 0.4;
  b.Ri = 2.0;
  b.yf = -0.8;
  b.zf = 0.1;
  b.Rf = 5.0;
  b.nSecLong = 4;
  b.nSecTransv = 6;
  return {DatosSuperficieCurvatura{}, b};
}

TEST_F(SuperficieDxf, CirculosDeLasSeccionesSegunLaFormaCerrada) {
  for (const DatosSuperficieCurvatura& d : sup_casos()) {
    std::vector<SeccionSuperficie> s;
    ASSERT_EQ(calcula_superficie_curvatura(d, s), "");
    ASSERT_EQ(static_cast<int>(s.size()), d.nSecLong + 1);
    const double z0 = d.L * std::tan(d.alfa * std::numbers::pi / 180.0);
    for (int i = 0; i <= d.nSecLong; ++i) {
      SCOPED_TRACE("alfa " + std::to_string(d.alfa) + " seccion " + std::to_string(i));
      const double f = static_cast<double>(i) / d.nSecLong;
      const double R = 1.0 / (1.0 / d.Ri + (1.0 / d.Rf - 1.0 / d.Ri) * f);
      const double y1 = d.yi + (d.yf - d.yi) * f, z1 = d.zi + (d.zf - d.zi) * f;
      const SeccionSuperficie& c = s[i];
      EXPECT_NEAR(c.x, d.L * f, 1e-12);
      EXPECT_NEAR(c.R, R, 1e-9 * R);
      ASSERT_EQ(c.y.longitud(), d.nSecTransv + 1);
      const double tol = 1e-9 * std::fmax(1.0, R);
      for (int j = 0; j <= d.nSecTransv; ++j)
        EXPECT_NEAR(std::hypot(c.y[j] - c.yc, c.z[j] - c.zc), R, tol) << "punto " << j;
      // Both edge points lie on the circle, and the arc runs from the first to the second.
      EXPECT_NEAR(std::hypot(0.0 - c.yc, z0 - c.zc), R, tol);
      EXPECT_NEAR(std::hypot(y1 - c.yc, z1 - c.zc), R, tol);
      EXPECT_NEAR(c.y[0], 0.0, tol);
      EXPECT_NEAR(c.z[0], z0, tol);
      EXPECT_NEAR(c.y[d.nSecTransv], y1, tol);
      EXPECT_NEAR(c.z[d.nSecTransv], z1, tol);
      // The centre is the one below the chord.
      EXPECT_LT(c.zc, std::fmin(z0, z1));
    }
  }
}

TEST_F(SuperficieDxf, DibujoConLosValoresPorDefecto) {
  ASSERT_TRUE(escribe_superficie_dxf(DatosSuperficieCurvatura{}, "SupCurv.DXF"));
  std::ifstream f(host("SupCurv.DXF"), std::ios::binary);
  const std::string texto((std::istreambuf_iterator<char>(f)), {});
  // 11 sections and 11 longitudinal lines of 11 vertices each; the first handle is 100.
  const std::size_t entidades = texto.find("ENTITIES");
  ASSERT_NE(entidades, std::string::npos);
  EXPECT_EQ(texto.substr(texto.find("\r\n  5\r\n", entidades) + 7, 5), "100\r\n");
  int vertices = 0;
  for (std::size_t p = texto.find("\r\nVERTEX\r\n"); p != std::string::npos;
       p = texto.find("\r\nVERTEX\r\n", p + 1))
    ++vertices;
  EXPECT_EQ(vertices, 22 * 11);
  EXPECT_EQ(texto.find("nan"), std::string::npos);

  const AuditoriaDxf a = audita_dxf(host("SupCurv.DXF"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.cuenta("POLYLINE"), 22);
  EXPECT_EQ(a.total, 22);
  EXPECT_EQ(a.capas_usadas, std::set<std::string>{"BASE"});
}

TEST_F(SuperficieDxf, DatosSinCirculoRealSeRechazanSinEscribir) {
  struct Caso {
    const char* nombre;
    DatosSuperficieCurvatura d;
    std::string mensaje;
  };
  DatosSuperficieCurvatura misma_y, radio_corto, radio_negativo, sin_divisiones, sin_transversales,
      radio_cero;
  misma_y.yi = 0.0;  // the second edge meets the first one's y at x = 0
  radio_corto.Ri = 1.0;  // half the distance from (0, 0) to (2.126, -0.117) is 1.0646
  radio_corto.Rf = 1.0;
  radio_negativo.Ri = -1000.0;  // the reader's failure value
  sin_divisiones.nSecLong = 0;
  sin_transversales.nSecTransv = -1000;  // the reader's failure value
  radio_cero.Ri = 0.0;
  const std::vector<Caso> casos = {
      {"misma y", misma_y, std::string(kSuperficieMismaY) + "0"},
      {"radio corto", radio_corto, std::string(kSuperficieRadio) + "0"},
      {"radio negativo", radio_negativo, std::string(kSuperficieRadio) + "0"},
      {"sin divisiones", sin_divisiones, kSuperficieDivisiones},
      {"sin transversales", sin_transversales, kSuperficieDivisiones},
      {"radio cero", radio_cero, std::string(kSuperficieNoValida) + "0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos_registrados().limpia();
    EXPECT_FALSE(escribe_superficie_dxf(c.d, "SupCurv.DXF"));
    EXPECT_EQ(avisos().textos(), std::vector<std::string>{c.mensaje});
    EXPECT_FALSE(std::filesystem::exists(host("SupCurv.DXF")));
  }
}

TEST_F(SuperficieDxf, CamposDeCarpetaYNombre) {
  const std::vector<std::pair<std::string, std::string>> nombres = {
      {"superficie", "superficie.DXF"}, {"a.dxf", "a.dxf"},     {"a.DxF", "a.DxF"},
      {"a.dwg", "a.dwg.DXF"},           {"d.dxf\\b", "d.dxf\\b.DXF"}, {"", ".DXF"}};
  for (const auto& [de, a] : nombres) EXPECT_EQ(nombre_superficie_dxf(de), a) << de;
  EXPECT_EQ(carpeta_superficie_dxf("RUdEXEDir"), "RUdEXEDir\\");
  EXPECT_EQ(carpeta_superficie_dxf("C:\\Obras\\"), "C:\\Obras\\");
  EXPECT_EQ(carpeta_superficie_dxf(""), "");
}

}  // namespace
