// The bearing detail over the fixture project (ayuda_pilas.hpp), with the bearings' setting-out
// levels rewritten so that support 1's two bearings stand at different levels: the turned deck
// soffit, the Zn labels, the place of the plan detail, and the supports the detail cannot draw
// as the model stands (no bearing, a single pier section).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/detalles_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"

namespace {

// One TEXT or LINE of a script.
struct EntidadDetallePilas {
  bool texto = false;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string cadena;
};

std::vector<EntidadDetallePilas> entidades_detalle_pilas(const std::string& bytes) {
  std::vector<EntidadDetallePilas> r;
  std::stringstream ss(cp1252_a_utf8(bytes));
  std::string l;
  const auto campos = [](const std::string& s) {
    std::vector<std::string> c;
    std::stringstream in(s);
    std::string x;
    while (std::getline(in, x, ',')) c.push_back(x);
    return c;
  };
  while (std::getline(ss, l)) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    EntidadDetallePilas e;
    if (l.rfind("TEXT ", 0) == 0) {
      const auto c = campos(l.substr(5));
      e.texto = true;
      e.x1 = std::stod(c[0]);
      e.y1 = std::stod(c[1]);
      const std::size_t a = l.find_first_of("\"`");
      e.cadena = l.substr(a + 1, l.find(l[a], a + 1) - a - 1);
    } else if (l.rfind("LINE ", 0) == 0) {
      const auto c = campos(l.substr(5));
      e.x1 = std::stod(c[0]);
      e.y1 = std::stod(c[1]);
      e.x2 = std::stod(c[3]);
      e.y2 = std::stod(c[4]);
    } else {
      continue;
    }
    r.push_back(e);
  }
  return r;
}

// Skew of support 1 (azimuths 140 / 50 grads: 10 grads) and the bearings' offsets 2.5 and 7.5
// across a 10 m deck: bearing centres at (offset - 5) / cos(skew).
const double kCosEsviajeDetalle = std::cos(10.0 * std::numbers::pi / 200.0);
const double kXm1Detalle = -2.5 / kCosEsviajeDetalle;
const double kXm2Detalle = 2.5 / kCosEsviajeDetalle;

class PruebaDetallesPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    vacia_solidos_pila();
    // A box deck 10 m wide: 2 m cantilevers, webs sloping 0.5, bottom 5 m wide with 0.1 haunches
    // (its soffit, points 5 to 6, is 4.8 long and lies g5 + g8 = 1.6 below the outline's start).
    const std::string tablero = "10.00 6.00 0.25 0.50 1.50 0.50 5.00 0.10 1.00";
    escribe_lineas_pilas(
        "obra.INT", {"SECCIONES INTERMEDIAS", "**GEOMETRIA_SEC_INT", tablero, tablero, tablero});
    escribe_lineas_pilas("obra.RIO", {"RIOSTRAS", "**GEOMETRIA_RIOSTRAS", tablero, tablero});
    // The last number of each bearing's line is its level in the detail: support 1's bearings
    // at 102.70 and 102.90 (10 cm above their tops), support 2's at 102.30.
    auto re3 = lineas_re3_pilas(ProgramaPilas::Geometria);
    const char* niveles[] = {"102.700", "102.900", "102.300"};
    for (int i = 0; i < 3; ++i) {
      std::string& l = re3[re3.size() - 3 + i];
      l = l.substr(0, l.rfind(' ') + 1) + niveles[i];
    }
    escribe_lineas_pilas("obra.RE3", re3);
  }
  void TearDown() override {
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }
  // Support s's model, its frontal detail (the level it returns in `cota`) and its plan detail,
  // into a script of their own; the script's TEXT and LINE lines.
  std::vector<EntidadDetallePilas> detalle(int s, double& cota) {
    crea_intermedios_pilas();
    Reg_AtribDXF atrib;
    inicializa_atributos_pilas(atrib);
    TArchivoTexto f;
    abre_archivo_cdl_pilas(BaseObra + "D", f);
    Armar_Pila_3d(s, tabla);
    Detalle_Frontal(f, atrib, s, cota, tabla);
    frontal = memo_pilas;
    if (tabla.num_fustes > 0) fuste_frontal = solido_pila(tabla.fustes[1]);
    Detalle_Planta(f, atrib, s, cota, tabla);
    cierra_archivo_cdl_pilas(f);
    guion = lee_bytes("obraD.cdl");
    return entidades_detalle_pilas(guion);
  }

  static std::vector<EntidadDetallePilas> textos(const std::vector<EntidadDetallePilas>& e,
                                                 const std::string& t) {
    std::vector<EntidadDetallePilas> r;
    for (const auto& x : e)
      if (x.texto && x.cadena == t) r.push_back(x);
    return r;
  }

  Reg_PilaDibujo tabla;
  std::vector<std::string> frontal;  // the memo after the frontal detail
  Reg_SolidoPila fuste_frontal;      // shaft 1 as the frontal detail drew it
  std::string guion;
};

// The soffit line (4.8 long) of the frontal detail: its slope and its height at x, for one
// support with two bearings 0.2 apart in level and one with a single bearing (level soffit).
TEST_F(PruebaDetallesPilas, ElIntradosSeGiraPorLosNivelesDeLosApoyos) {
  // The piles of support 2 in a grid the model holds.
  cambia_datos_pilas({{"2 3                      NPY NPZ", "2 2"}});
  struct Caso {
    int s;
    double pendiente;  // tan of atan(dz / dx)
    double x, y;       // a point of the soffit: the middle of the end bearings, mean level
  } casos[] = {
      {1, 0.2 / (kXm2Detalle - kXm1Detalle), (kXm1Detalle + kXm2Detalle) / 2.0, 104.80},
      {2, 0.0, 0.0, 102.30 + 3.50},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.s);
    vacia_solidos_pila();
    tabla = Reg_PilaDibujo{};
    double cota = 0.0;
    const auto e = detalle(c.s, cota);
    int soffits = 0;
    for (const auto& x : e) {
      if (x.texto || std::hypot(x.x2 - x.x1, x.y2 - x.y1) < 4.79 ||
          std::hypot(x.x2 - x.x1, x.y2 - x.y1) > 4.81)
        continue;
      ++soffits;
      const double m = (x.y2 - x.y1) / (x.x2 - x.x1);
      EXPECT_NEAR(m, c.pendiente, 1e-4);
      EXPECT_NEAR(x.y1 + m * (c.x - x.x1), c.y, 2e-4);
    }
    EXPECT_EQ(soffits, 1);
    // The plan's note on the last bearing: its line starts where its text does (a single
    // bearing is the first and the last one: its note stays whole on the shaft's right).
    const auto notas = textos(e, "MORTERO DE ASIENTO");
    ASSERT_FALSE(notas.empty());
    const auto& t = notas.back();
    bool unida = false;
    for (const auto& x : e)
      unida =
          unida || (!x.texto && std::abs(x.x1 - (t.x1 - 0.04)) < 1e-4 &&
                    std::abs(x.y1 - (t.y1 - 0.07)) < 1e-4 && std::abs(x.x2 - x.x1 - 0.2) < 1e-4);
    EXPECT_TRUE(unida);
  }
}

// Support 1 (two bearings): Zn1 to Zn4, the last two 5h above the bearing levels; the mortar
// note and the title below the shafts' top H = 102.35 + 2; the plan detail 5.9 below H.
TEST_F(PruebaDetallesPilas, DosApoyosDanCuatroEtiquetasZnYLaPlantaBajoElAlzado) {
  double cota = 0.0;
  const auto e = detalle(1, cota);
  const double h_fuste = 104.35;
  EXPECT_NEAR(cota, h_fuste - 0.9, 1e-9);

  for (const char* t : {"Zn1", "Zn2", "Zn3", "Zn4"}) EXPECT_EQ(textos(e, t).size(), 1u) << t;
  EXPECT_TRUE(textos(e, "Zn5").empty());
  const auto zn3 = textos(e, "Zn3");
  const auto zn4 = textos(e, "Zn4");
  ASSERT_EQ(zn3.size() + zn4.size(), 2u);
  EXPECT_NEAR(zn3[0].x1, kXm1Detalle, 1e-4);
  EXPECT_NEAR(zn3[0].y1, 104.70 + 0.9 + 0.07, 1e-4);
  EXPECT_NEAR(zn4[0].x1, kXm2Detalle, 1e-4);
  EXPECT_NEAR(zn4[0].y1, 104.90 + 0.9 + 0.07, 1e-4);
  // Zn1 and Zn2 stand 3h above the bearing tops (102.60 and 102.65 from -2.00).
  EXPECT_NEAR(textos(e, "Zn1")[0].y1, 104.60 + 0.54 + 0.07, 1e-4);
  EXPECT_NEAR(textos(e, "Zn2")[0].y1, 104.65 + 0.54 + 0.07, 1e-4);

  const auto alzado = textos(e, "ALZADO");
  ASSERT_EQ(alzado.size(), 1u);
  EXPECT_NEAR(alzado[0].y1, h_fuste - 0.9 - 1.75, 1e-4);
  // One mortar note in the elevation, one a bearing in the plan.
  const auto mortero = textos(e, "MORTERO DE ASIENTO");
  ASSERT_EQ(mortero.size(), 3u);
  EXPECT_NEAR(mortero[0].y1, h_fuste - 0.9 + 0.07, 1e-4);
  EXPECT_EQ(textos(e, "APOYO1").size(), 2u);
  EXPECT_EQ(textos(e, "APOYO2").size(), 2u);

  // The plan: every element on layer 7, bearings centred 5.9 below H, a shaft's top section only.
  const double dy = h_fuste - 5.9;
  for (int i = 1; i <= 2; ++i) {
    const Reg_SolidoPila& b = solido_pila(tabla.apoyos[i]);
    EXPECT_EQ(b.capa, 7);
    const Reg_CaraSolido& c = b.caras[2];
    EXPECT_NEAR(
        (calcula_y_minima(c.num_puntos, c.puntos) + calcula_y_maxima(c.num_puntos, c.puntos)) / 2.0,
        dy, 1e-9);
    EXPECT_EQ(solido_pila(tabla.plintos[i]).capa, 7);
  }
  for (int k = 1; k <= tabla.num_fustes; ++k) {
    const Reg_SolidoPila& f = solido_pila(tabla.fustes[k]);
    EXPECT_EQ(f.capa, 7);
    for (int j = 1; j <= f.num_caras; ++j) EXPECT_EQ(f.caras[j].visible, j == f.num_caras ? 1 : 0);
  }
  EXPECT_EQ(tabla.num_pilotes, 0);
}

// A support whose model the detail cannot draw as the Part reads it: its memo line, no crash,
// and the script closed whole.
TEST_F(PruebaDetallesPilas, SinApoyosOConUnaSeccionDejaSuAvisoYElGuionEntero) {
  // No bearing: nothing of the detail is drawn and the level is left as it was.
  {
    auto datos = lineas_datos_pilas();
    for (auto& l : datos)
      if (l == "2 1 300 400 50 42        apoyo 1: 2 neoprenos tipo 1") l = "0 1 300 400 50 42";
    datos.erase(std::find(datos.begin(), datos.end(), "2.500 7.500"));
    escribe_lineas_pilas("obra", datos);
    double cota = 12.5;
    const auto e = detalle(1, cota);
    EXPECT_EQ(cota, 12.5);
    EXPECT_TRUE(e.empty());
    EXPECT_TRUE(memo_tiene_pilas("Pila 0: sin apoyos, no se dibuja el detalle de apoyos"));
    EXPECT_NE(guion.find("AUTO\r\nREDRAW"), std::string::npos);
  }
  Lib_pila_3d(1, tabla);
  // A single section: a slice 0.2 high of that section's outline.
  {
    auto datos = lineas_datos_pilas();
    const auto seccion = std::find(datos.begin(), datos.end(), "4.00 1");
    *(seccion - 1) = "1                        apoyo 1";
    datos.erase(seccion);
    escribe_lineas_pilas("obra", datos);
    double cota = 0.0;
    const auto e = detalle(1, cota);
    EXPECT_NE(
        std::find(frontal.begin(), frontal.end(),
                  "Pila 0: fuste de una sola sección, el detalle muestra un tramo prismático"),
        frontal.end());
    EXPECT_EQ(textos(e, "ALZADO").size(), 1u);
    ASSERT_EQ(fuste_frontal.num_caras, 2);
    const Reg_CaraSolido& a = fuste_frontal.caras[1];
    const Reg_CaraSolido& b = fuste_frontal.caras[2];
    EXPECT_NEAR(calcula_y_maxima(a.num_puntos, a.puntos), 104.35 - 0.2, 1e-9);
    EXPECT_NEAR(calcula_y_maxima(b.num_puntos, b.puntos), 104.35, 1e-9);
    EXPECT_EQ(calcula_x_minima(a.num_puntos, a.puntos), calcula_x_minima(b.num_puntos, b.puntos));
    EXPECT_EQ(calcula_x_maxima(a.num_puntos, a.puntos), calcula_x_maxima(b.num_puntos, b.puntos));
    EXPECT_NE(guion.find("AUTO\r\nREDRAW"), std::string::npos);
  }
}

}  // namespace
