// The section written as a DXF drawing: entities, colours, line types, layer, handles, the
// drawing the right way up (z of the section downwards, the drawing's ordinate upwards), the
// section left as it was, and no half drawing after a failure.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "dxf/archivo_dib.hpp"
#include "section/dxf_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using prueba_seccion::anade_parte;
using prueba_seccion::anade_rectangulo;

// One entity of the drawing: its type and its (group, value) pairs.
struct Entidad {
  std::string tipo;
  std::vector<std::pair<std::string, std::string>> grupos;
  std::string valor(const std::string& codigo, int vez = 1) const {
    for (const auto& [c, v] : grupos)
      if (c == codigo && --vez == 0) return v;
    return "?";
  }
};

class DxfSeccion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // The program folder holds the drawing templates.
    CarpetaPrograma = ruta_sistema(
        std::filesystem::canonical(std::filesystem::path(DATOS_PRUEBA) / "../../../data"));
    s.carpeta_seccion = sistema() + "\\";
  }

  // The entities written after the line "ENTITIES" of the head, up to the tail.
  std::vector<Entidad> entidades(const std::string& nombre) const {
    std::vector<std::string> l;
    std::string actual;
    for (char c : lee_bytes(nombre)) {
      if (c == '\n') {
        l.push_back(actual);
        actual.clear();
      } else if (c != '\r') {
        actual += c;
      }
    }
    std::vector<Entidad> r;
    std::size_t i = 0;
    while (i < l.size() && l[i] != "ENTITIES") ++i;
    for (++i; i + 1 < l.size(); i += 2) {
      std::string codigo = l[i];
      codigo.erase(0, codigo.find_first_not_of(' '));
      if (codigo == "0") {
        if (l[i + 1] == "ENDSEC") break;
        r.push_back({l[i + 1], {}});
      } else if (!r.empty()) {
        r.back().grupos.emplace_back(codigo, l[i + 1]);
      }
    }
    return r;
  }
  static int cuenta(const std::vector<Entidad>& e, const std::string& tipo) {
    int n = 0;
    for (const Entidad& x : e) n += x.tipo == tipo;
    return n;
  }
  // Opens the drawing `nombre` in the temporary folder.
  TArchivoDib abre(const std::string& nombre) const {
    TArchivoDib d;
    d.NombreArchivo = sistema(nombre);
    d.Tipo = "DXF";
    d.AbreDXF();
    return d;
  }

  TSeccion s;
};

TEST_F(DxfSeccion, RectanguloYBarrasComoPolilineaYCirculos) {
  anade_rectangulo(s, 1, 0.0, 0.0, 0.4, 0.6);
  parte& barras = anade_parte(s, u'P', 2, {{0.05, 0.05}, {0.35, 0.05}, {0.05, 0.55}, {0.35, 0.55}});
  barras.diametro = 0.02;
  s.datos.partes[1].color = 3;  // ignored: the callers' colour 1 wins
  s.datos.partes[1].capa = "CONTINUOUS";

  const std::string ruta = EscribeDxfSeccion(s, "Seccion");
  EXPECT_EQ(ruta, sistema("Seccion.dxf"));
  ASSERT_TRUE(std::filesystem::exists(host("Seccion.dxf")));
  const std::vector<Entidad> e = entidades("Seccion.dxf");
  EXPECT_EQ(cuenta(e, "POLYLINE"), 1);
  EXPECT_EQ(cuenta(e, "VERTEX"), 5);
  EXPECT_EQ(cuenta(e, "SEQEND"), 1);
  EXPECT_EQ(cuenta(e, "CIRCLE"), 4);
  EXPECT_EQ(e.size(), 11u);
  for (const Entidad& x : e) EXPECT_EQ(x.valor("8"), "SECCIONES") << x.tipo;
  EXPECT_EQ(e[0].valor("62"), "1");
  EXPECT_EQ(e[0].valor("6"), "CONTINUOUS");
  EXPECT_EQ(e[0].valor("5"), "1000");  // the window's counter starts at 1000
  // Vertex 3, section point (0.4, 0.6), at (0.4, -0.6, 0); circle 2 at (0.35, -0.05), radius 0.01.
  EXPECT_EQ(std::stod(e[3].valor("10")), 0.4);
  EXPECT_EQ(std::stod(e[3].valor("20")), -0.6);
  EXPECT_EQ(std::stod(e[8].valor("10")), 0.35);
  EXPECT_EQ(std::stod(e[8].valor("20")), -0.05);
  EXPECT_EQ(std::stod(e[8].valor("40")), 0.01);
  EXPECT_EQ(e[8].valor("62"), "1");

  // A real DXF reader opens it (where the machine has one).
  std::string python;
  for (const char* p : {"/usr/bin/python3", "python3"})
    if (python.empty() &&
        std::system((std::string(p) + " -c 'import ezdxf' >/dev/null 2>&1").c_str()) == 0)
      python = p;
  if (python.empty())
    GTEST_SKIP() << "python3-ezdxf no está instalado: no se comprueba el DXF con un lector real";
  const std::string orden =
      python + " -c \"import ezdxf,sys; d=ezdxf.readfile(sys.argv[1]); "
      "m=d.modelspace(); sys.exit(0 if (len(m.query('POLYLINE')), len(m.query('CIRCLE'))) == "
      "(1, 4) else 3)\" '" + host("Seccion.dxf").string() + "'";
  EXPECT_EQ(std::system(orden.c_str()), 0);
}

TEST_F(DxfSeccion, ColoresTiposDeLineaYBarrasOmitidas) {
  anade_rectangulo(s, 1, 0.0, 0.0, 1.0, 1.0);          // colour 0: default colour, continuous
  anade_rectangulo(s, 1, 2.0, 0.0, 1.0, 1.0).color = 5;  // its `capa` is the line type
  s.datos.partes[2].capa = "TRAZOS";
  anade_parte(s, u'X', 1, {{5.0, 5.0}});  // a single point writes nothing
  parte& b = anade_parte(s, u'p', 2, {{0.5, 0.5}});
  b.diametro = 0.1;
  b.color = 2;
  b.capa = "TRAZOS";

  TArchivoDib d = abre("a.dxf");
  int contador = 500;
  EscribeDxf(s, d, -1, 0.0, 0.0, "CAPA", contador, 1.0, 0, false, 0.0, 0.0, 0.0);
  d.CierraDXF();
  const std::vector<Entidad> e = entidades("a.dxf");
  ASSERT_EQ(e.size(), 14u);  // two polylines of 5 vertices, no circle
  EXPECT_EQ(contador, 514);
  EXPECT_EQ(e[0].valor("62"), "0");
  EXPECT_EQ(e[0].valor("6"), "CONTINUOUS");
  EXPECT_EQ(e[7].tipo, "POLYLINE");
  EXPECT_EQ(e[7].valor("62"), "5");
  EXPECT_EQ(e[7].valor("6"), "TRAZOS");
  EXPECT_EQ(e[0].valor("5"), "500");
  EXPECT_EQ(e[13].valor("5"), "513");

  // Bars only, without bars: nothing is written and the counter stays.
  TSeccion solo_barras;
  anade_parte(solo_barras, u'P', 1, {{0.0, 0.0}, {1.0, 0.0}}).diametro = 0.02;
  TArchivoDib d2 = abre("b.dxf");
  const std::string antes = lee_bytes("b.dxf");
  contador = 7;
  EscribeDxf(solo_barras, d2, 1, 0.0, 0.0, "CAPA", contador, 1.0, 0, false, 0.0, 0.0, 0.0);
  EXPECT_EQ(lee_bytes("b.dxf"), antes);
  EXPECT_EQ(contador, 7);
}

TEST_F(DxfSeccion, GiroEscalaYDesplazamientoDejanLaSeccionComoEstaba) {
  anade_rectangulo(s, 1, 0.0, 0.0, 0.4, 0.6);
  parte& barras = anade_parte(s, u'P', 2, {{0.1, 0.1}});
  barras.diametro = 0.02;
  barras.num_puntos = 0;  // bars only, as the handbook's part editor may leave a bar part
  const seccion antes = s.datos;

  TArchivoDib d = abre("g.dxf");
  int contador = 100;
  const double a = 0.7, yc = 1.0, zc = 2.0;
  EscribeDxf(s, d, 1, 10.0, 20.0, "C", contador, 2.0, 0, true, a, yc, zc);
  d.CierraDXF();

  for (int i = 1; i <= 2; ++i)
    for (int k = 1; k <= puntos_guardados_parte(s.datos.partes[i]); ++k) {
      EXPECT_NEAR(s.datos.partes[i].y[k], antes.partes[i].y[k], 1e-12);
      EXPECT_NEAR(s.datos.partes[i].z[k], antes.partes[i].z[k], 1e-12);
    }
  // Point (0.4, 0.6) turned by a about (1, 2) (counter-clockwise in the y-z plane), its abscissa
  // scaled by 2, then drawn at (y, -z) and shifted.
  const auto gira = [&](double y, double z) {
    const double dy = y - yc, dz = z - zc;
    return std::pair{yc + dy * std::cos(a) - dz * std::sin(a),
                     zc + dy * std::sin(a) + dz * std::cos(a)};
  };
  const std::vector<Entidad> e = entidades("g.dxf");
  ASSERT_EQ(e.size(), 8u);
  const auto [y3, z3] = gira(0.4, 0.6);
  EXPECT_NEAR(std::stod(e[3].valor("10")), 2.0 * y3 + 10.0, 1e-5);
  EXPECT_NEAR(std::stod(e[3].valor("20")), 20.0 - z3, 1e-5);
  // Bars are not scaled.
  const auto [yb, zb] = gira(0.1, 0.1);
  EXPECT_EQ(e[7].tipo, "CIRCLE");
  EXPECT_NEAR(std::stod(e[7].valor("10")), yb + 10.0, 1e-5);
  EXPECT_NEAR(std::stod(e[7].valor("20")), 20.0 - zb, 1e-5);
}

TEST_F(DxfSeccion, SeccionAsimetricaDeDerechas) {
  // A T: a flange 1.0 x 0.2 on top (smallest z), a web 0.3 wide below it down to z = 0.8, and
  // three bars near the bottom of the web. The drawing must show the flange on top and the bars
  // at the bottom: a mirrored drawing puts them the other way round.
  anade_rectangulo(s, 1, -0.5, 0.0, 1.0, 0.2);
  anade_rectangulo(s, 1, -0.15, 0.2, 0.3, 0.6);
  anade_parte(s, u'P', 2, {{-0.1, 0.75}, {0.0, 0.75}, {0.1, 0.75}}).diametro = 0.025;

  EscribeDxfSeccion(s, "T");
  const std::vector<Entidad> e = entidades("T.dxf");
  ASSERT_EQ(e.size(), 2u * 7u + 3u);
  std::vector<double> ala, alma, barras;
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (e[i].tipo == "CIRCLE") barras.push_back(std::stod(e[i].valor("20")));
    if (e[i].tipo == "VERTEX") (i < 7 ? ala : alma).push_back(std::stod(e[i].valor("20")));
  }
  ASSERT_EQ(barras.size(), 3u);
  const auto [ala_min, ala_max] = std::minmax_element(ala.begin(), ala.end());
  const auto [alma_min, alma_max] = std::minmax_element(alma.begin(), alma.end());
  EXPECT_DOUBLE_EQ(*ala_max, 0.0);   // the top fibre on top
  EXPECT_DOUBLE_EQ(*ala_min, -0.2);
  EXPECT_DOUBLE_EQ(*alma_max, -0.2);  // the web hangs below the flange
  EXPECT_DOUBLE_EQ(*alma_min, -0.8);
  for (double b : barras) EXPECT_DOUBLE_EQ(b, -0.75);  // near the bottom of the web

  // A DXF reader finds the same: the bars lie below the middle of the drawing's height.
  std::string python;
  if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0)
    python = "/usr/bin/python3";
  if (python.empty())
    GTEST_SKIP() << "python3-ezdxf no está instalado: no se lee el DXF con un lector real";
  const std::string orden =
      python + " -c \"import ezdxf,sys; m=ezdxf.readfile(sys.argv[1]).modelspace(); "
      "ys=[v.dxf.location.y for p in m.query('POLYLINE') for v in p.vertices]; "
      "c=[x.dxf.center.y for x in m.query('CIRCLE')]; medio=(max(ys)+min(ys))/2; "
      "sys.exit(0 if len(c)==3 and all(y < medio for y in c) and max(ys)==0 else 3)\" '" +
      host("T.dxf").string() + "'";
  EXPECT_EQ(std::system(orden.c_str()), 0);
}

TEST_F(DxfSeccion, SeccionQueFallaAMitadNoDejaDibujo) {
  // The second part claims more points than a part holds: the range error ends the request after
  // the drawing has been opened, and the half drawing goes with it.
  anade_rectangulo(s, 1, 0.0, 0.0, 0.4, 0.6);
  anade_rectangulo(s, 1, 0.0, 0.6, 0.4, 0.2).num_puntos = kMaxPuntos + 1;
  EXPECT_THROW(EscribeDxfSeccion(s, "Rota"), ErrorRango);
  EXPECT_FALSE(std::filesystem::exists(host("Rota.dxf")));

  // Without the templates nothing is created, and the one message says why.
  CarpetaPrograma = sistema("sin_plantillas");
  s.datos.partes[2].num_puntos = 5;
  EXPECT_THROW(EscribeDxfSeccion(s, "Rota"), Detencion);
  EXPECT_FALSE(std::filesystem::exists(host("Rota.dxf")));
  ASSERT_EQ(avisos().textos().size(), 1u);
  EXPECT_EQ(avisos().textos()[0], "Error 3 (no existe la carpeta) en la apertura del fichero " +
                                      ruta_pantalla(sistema("sin_plantillas") + "\\RUdCab.DXF"));
}

}  // namespace
