// The bar position drawer from the cutting schedule, on the schedule the detailing chain writes for
// the fixture's three positions, and on small schedules written by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/dibujo_barras_despiece.hpp"
#include "drawings/detailing/tests/ayuda_ajustes_etiquetas.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"

namespace {

class DibujoBarrasDespiece : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    AtributosDXF = Reg_AtribDXF{};
    EscalaDibujo = 1.0;
    // The fields without a design value.
    fija_ajustes_dibujo_barras_prueba();
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    PruebaDespiece::TearDown();
  }
  void genera_cadena() {
    escribe_definicion_despiece();
    genera_replanteo_estribo(1, armaduras);
    genera_despiece_des(1);
  }
  // Draws into a fresh entity file and returns its entities.
  template <class Dibujo>
  std::vector<EntidadDxfLeida> dbd_dibuja(Dibujo dibujo) {
    TArchivoTexto f;
    f.asigna(sistema("barras.ent"));
    EXPECT_TRUE(f.crea());
    dibujo(f);
    f.cierra();
    return lee_entidades_dxf(lineas_dxf_leidas(lee_bytes("barras.ent")));
  }
};

// A schedule written by hand: the block of one position with its data line, its setting-out lines
// (second point `punto`) and its segment lines, each bar given as pieces of (length, direction)
// segments.
using dbd_Pieza = std::vector<std::pair<double, double>>;
using dbd_Barra = std::vector<dbd_Pieza>;

std::vector<std::string> dbd_bloque(int pos, const DatosBarraDespiece& datos,
                                    const std::string& punto,
                                    const std::vector<dbd_Barra>& barras) {
  const std::string replanteo = "    1,  -1.000 0.000,  " + punto + ",  9.000 9.000";
  std::vector<std::string> l = cabecera_posicion_des_prueba(pos, datos, replanteo);
  const int n = static_cast<int>(barras.size()) - 1;
  for (int b = 0; b <= n; ++b) {
    const auto& barra = barras[b];
    for (std::size_t k = 0; k < barra.size(); ++k) {
      const std::string letra(1, static_cast<char>('A' + k));
      double total = 0.0;
      for (const auto& [lon, dir] : barra[k]) {
        l.push_back(std::to_string(pos) + " " + letra + " " + std::to_string(barra.size()) + " " +
                    std::to_string(b) + " " + std::to_string(datos.phi1) + " " + std::to_string(n) +
                    " " + formatea_fijo(lon, 3, 10) + " " + formatea_fijo(dir, 3, 10));
        total += lon;
      }
      l.push_back("MED," + std::to_string(pos) + ",    " + letra + "," +
                  formatea_fijo(total, 3, 10));
    }
  }
  l.push_back("0");
  return l;
}

// The tables of the fixture with Ø10 of the abutment concrete anchored 0.40 in bond position I, so
// that its lap is 0.80.
std::vector<std::string> dbd_tablas() {
  auto t = lineas_tablas_despiece();
  for (auto& l : t)
    if (l == "10 0.37 0.52") l = "10 0.40 0.52";
  return t;
}

bool dbd_hay_linea(const std::vector<EntidadDxfLeida>& e, double x1, double y1, double x2,
                   double y2) {
  for (const auto& x : e) {
    if (x.tipo != "LINE") continue;
    const auto cerca = [](double a, double b) { return std::fabs(a - b) < 1e-6; };
    if ((cerca(x.x1, x1) && cerca(x.y1, y1) && cerca(x.x2, x2) && cerca(x.y2, y2)) ||
        (cerca(x.x1, x2) && cerca(x.y1, y2) && cerca(x.x2, x1) && cerca(x.y2, y1)))
      return true;
  }
  return false;
}

std::vector<std::string> dbd_textos(const std::vector<EntidadDxfLeida>& e) {
  std::vector<std::string> t;
  for (const auto& x : e)
    if (x.tipo == "TEXT") t.push_back(x.texto);
  return t;
}

bool dbd_contiene(const std::vector<std::string>& t, const std::string& parte) {
  for (const auto& x : t)
    if (x.find(parte) != std::string::npos) return true;
  return false;
}

// The chain's schedule: the lapped straight bar (Ø16 CIM INF, lap 2 × 0.65 = 1.30), the L bar and
// the stirrup, each from the second point of its initial setting-out line.
TEST_F(DibujoBarrasDespiece, PosicionesDeLaCadenaConSolapeYDoblados) {
  genera_cadena();
  OpcionesDibujoBarra o;
  Reg_AtribDXF atrib;
  atrib.Capa = "ARMADURA";

  // #1: pieces A (0 + 12 m) and B (4.3 m) from (0, 0.05); B starts 1.30 back from A's end.
  auto e = dbd_dibuja([&](TArchivoTexto& f) { dibuja_posicion_des(f, 1, 1, atrib, 0, 0, "", o); });
  EXPECT_TRUE(dbd_hay_linea(e, 0.0, 0.05, 12.0, 0.05));
  EXPECT_TRUE(dbd_hay_linea(e, 10.7, 0.05, 15.0, 0.05));
  EXPECT_TRUE(dbd_contiene(dbd_textos(e), "1.30"));  // the lap dimension
  // Lap-end ticks at the end of A and the start of B.
  int ticks = 0;
  for (const auto& x : e)
    if (x.tipo == "LINE" && std::fabs(x.x1 - x.x2) < 1e-9 && std::fabs(x.y1 - 0.05) < 1e-9 &&
        (std::fabs(x.x1 - 12.0) < 1e-9 || std::fabs(x.x1 - 10.7) < 1e-9))
      ++ticks;
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(LineasMenu.back(), "DIBUJANDO #1");
  EXPECT_EQ(atrib.AnguloTexto, 0.0);

  // #2 (Ø12, bend radius 0.024 + 0.006 = 0.030, sense "-"): up 0.95 from (0.05, 0), then 3.95 along
  // x; the fillet's centre lies 0.03 inside the corner (0.05, 0.95).
  e = dbd_dibuja([&](TArchivoTexto& f) { dibuja_posicion_des(f, 2, 1, atrib, 0, 0, "", o); });
  EXPECT_TRUE(dbd_hay_linea(e, 0.05, 0.0, 0.05, 0.92));
  EXPECT_TRUE(dbd_hay_linea(e, 0.08, 0.95, 4.0, 0.95));
  int arcos = 0;
  for (const auto& x : e) {
    if (x.tipo != "ARC") continue;
    ++arcos;
    EXPECT_NEAR(x.x1, 0.08, 1e-9);
    EXPECT_NEAR(x.y1, 0.92, 1e-9);
    EXPECT_NEAR(x.altura, 0.03, 1e-9);
  }
  EXPECT_EQ(arcos, 1);

  // #3, the stirrup of one piece: three arcs and no lap.
  e = dbd_dibuja([&](TArchivoTexto& f) { dibuja_posicion_des(f, 3, 1, atrib, 0, 0, "", o); });
  arcos = 0;
  for (const auto& x : e) arcos += x.tipo == "ARC";
  EXPECT_EQ(arcos, 3);
  EXPECT_TRUE(dbd_hay_linea(e, 0.35, 0.07, 0.35, 0.53));
  EXPECT_FALSE(dbd_contiene(dbd_textos(e), "1.30"));
}

// The three positions, one of them detailed, in one drawing that the DXF reader audits clean.
TEST_F(DibujoBarrasDespiece, DibujoDeLaCadenaSeAuditaLimpio) {
  genera_cadena();
  Reg_AtribDXF atrib;
  atrib.Capa = "CONTORNO";
  const auto e = dbd_dibuja([&](TArchivoTexto& f) {
    OpcionesDibujoBarra o;
    dibuja_posicion_des(f, 1, 1, atrib, 0, 0, "", o);
    o.modo_detalle = true;
    dibuja_posicion_des(f, 2, 1, atrib, 0, 2, "INT", o);
    dibuja_posicion_des_final(f, 3, 1, atrib, 2, 2, "", o);
  });
  // In the detailed L bar: its leg texts and the bend's "R=" (radius 0.024 in metres).
  EXPECT_TRUE(dbd_contiene(dbd_textos(e), "R=0.024"));
  EXPECT_TRUE(dbd_contiene(dbd_textos(e), "0.95"));
  {
    // The header's tables come from the settings file.
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
    TArchivoTexto dxf;
    escribe_cabecera_dxf(dxf, sistema("barras.dxf"));
    completa_archivo_dxf(dxf, sistema("barras.ent"));
  }
  const AuditoriaDxf a = audita_dxf(host("barras.dxf"));
  if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
  EXPECT_TRUE(a.limpio()) << a.informe;
  EXPECT_EQ(a.total, static_cast<int>(e.size())) << a.informe;
}

// A second piece of 6 m at 90° after a piece ending at (2, 5) with a lap of 0.8: the lap runs from
// (2, 5) down to (2, 4.2) and the piece from there to (2, 10.2); in the detailed mode the piece is
// first shifted by (0.1, 0.1) and no tick is drawn.
TEST_F(DibujoBarrasDespiece, SegundaPiezaTrasElSolape) {
  escribe_lineas_despiece("obra.cpa", dbd_tablas());
  DatosBarraDespiece d;
  d.phi1 = 10;
  d.s1 = 0.2;
  d.inf = "INF";
  d.h = "EST";
  d.lado_inicial = "-";  // the bends turn right
  auto bloque = dbd_bloque(5, d, "0.000 0.000", {{{{0, 0}, {5, 90}, {2, 0}}, {{6, 90}}}});
  bloque.push_back("fin");
  escribe_lineas_despiece("obraMed1.des", bloque);
  Reg_AtribDXF atrib;

  for (const bool detalle : {false, true}) {
    SCOPED_TRACE(detalle);
    OpcionesDibujoBarra o;
    o.modo_detalle = detalle;
    const double s = detalle ? 0.1 : 0.0;
    const auto e =
        dbd_dibuja([&](TArchivoTexto& f) { dibuja_posicion_des(f, 5, 1, atrib, 0, 0, "", o); });
    EXPECT_TRUE(dbd_hay_linea(e, 2 + s, 4.2 + s, 2 + s, 10.2 + s));
    EXPECT_TRUE(dbd_contiene(dbd_textos(e), "0.80"));
    // The lap-end ticks (Edit461 = 0.1 long) at (2, 5) and at (2, 4.2), only when not detailed.
    int ticks = 0;
    for (const auto& x : e)
      if (x.tipo == "LINE" && std::fabs(std::hypot(x.x2 - x.x1, x.y2 - x.y1) - 0.1) < 1e-9 &&
          std::fabs(x.x1 - 2.0) < 1e-9 &&
          (std::fabs(x.y1 - 5.0) < 1e-9 || std::fabs(x.y1 - 4.2) < 1e-9))
        ++ticks;
    EXPECT_EQ(ticks, detalle ? 0 : 2);
  }
}

// A variable position of two bars (one leg 2.5 m in the first, 3.1 m in the last): leg texts, total
// text, the bar chosen and the options back at their defaults after each call.
TEST_F(DibujoBarrasDespiece, PosicionVariableYOpcionesDeUnaSolaLlamada) {
  DatosBarraDespiece d;
  d.phi1 = 12;
  d.s1 = 0.2;
  d.inf = "SUP";
  d.h = "EST";
  auto bloque = dbd_bloque(6, d, "1.000 1.000", {{{{0, 0}, {2.5, 0}}}, {{{0, 0}, {3.1, 0}}}});
  bloque.push_back("fin");
  escribe_lineas_despiece("obraMed1.des", bloque);
  Reg_AtribDXF atrib;

  struct Caso {
    bool cm;
    std::string tramo, total;
  };
  for (const Caso& c :
       {Caso{true, "VAR 250-310", "var250a310"}, Caso{false, "VAR 2.5-3.1", "var2.5a3.1"}}) {
    SCOPED_TRACE(c.tramo);
    AjustesDXF.FijaMarcada(3, c.cm);
    OpcionesDibujoBarra o;
    o.modo_detalle = true;
    o.longitud_en_rotulo = true;
    o.barra_a_dibujar = kDibujaUltimaBarra;
    o.escala_barra = 2.0;
    EscalaDibujo = 3.0;
    bool encontrada = false;
    auto e = dbd_dibuja([&](TArchivoTexto& f) {
      dibuja_barra_desde_despiece(f, atrib, "6", 0, 0, 1, o, encontrada);
    });
    EXPECT_TRUE(encontrada);
    const auto t = dbd_textos(e);
    EXPECT_TRUE(dbd_contiene(t, c.tramo));
    EXPECT_TRUE(dbd_contiene(t, c.total));
    // The last bar, scaled by 2, from the setting-out point (1, 1).
    EXPECT_TRUE(dbd_hay_linea(e, 1.0, 1.0, 7.2, 1.0));
    EXPECT_EQ(o.barra_a_dibujar, 0);
    EXPECT_FALSE(o.modo_detalle);
    EXPECT_FALSE(o.longitud_en_rotulo);
    EXPECT_EQ(o.escala_barra, 1.0);
    EXPECT_EQ(EscalaDibujo, 1.0);

    // The second call, with the defaults: the first bar, unscaled, labelled, no leg texts.
    e = dbd_dibuja([&](TArchivoTexto& f) {
      dibuja_barra_desde_despiece(f, atrib, "6", 0, 0, 1, o, encontrada);
    });
    EXPECT_TRUE(dbd_hay_linea(e, 1.0, 1.0, 3.5, 1.0));
    EXPECT_FALSE(dbd_contiene(dbd_textos(e), "VAR"));
    EXPECT_TRUE(dbd_contiene(dbd_textos(e), "6"));
  }

  // lee_posicion_des gives the data line's values.
  double phi1 = -1, s1 = -1, phi2 = -1, s2 = -1;
  int n1 = -1;
  std::string adherencia;
  lee_posicion_des(6, 1, phi1, s1, phi2, s2, n1, adherencia);
  EXPECT_EQ(phi1, 12.0);
  EXPECT_EQ(s1, 0.2);
  EXPECT_EQ(n1, -1000);
  EXPECT_EQ(adherencia, "SUP");
  EXPECT_EQ(AtributosDXF.Entero2, 4);
  EXPECT_EQ(TituloObra, BaseObra + "Med1");
}

// The bar drawn by barra_a_dibujar: bar b of the position is a straight leg of b + 1 m.
TEST_F(DibujoBarrasDespiece, BarraElegidaPorLaOpcion) {
  DatosBarraDespiece d;
  d.phi1 = 12;
  d.s1 = 0.2;
  d.h = "EST";
  const auto escribe = [&](int n) {
    std::vector<dbd_Barra> barras;
    for (int b = 0; b <= n; ++b) barras.push_back({{{0, 0}, {b + 1.0, 0}}});
    auto bloque = dbd_bloque(7, d, "0.000 0.000", barras);
    bloque.push_back("fin");
    escribe_lineas_despiece("obraMed1.des", bloque);
  };
  struct Caso {
    int n, opcion, barra;
  };
  Reg_AtribDXF atrib;
  for (const Caso& c : {Caso{5, 0, 0}, Caso{5, 3, 3}, Caso{5, kDibujaUltimaBarra, 5},
                        Caso{5, kDibujaBarraCentral, 2}, Caso{1, kDibujaBarraCentral, 0},
                        Caso{5, 7, 0}, Caso{5, 5, 0}, Caso{5, -1, 0}}) {
    SCOPED_TRACE(std::to_string(c.n) + " " + std::to_string(c.opcion));
    escribe(c.n);
    OpcionesDibujoBarra o;
    o.barra_a_dibujar = c.opcion;
    bool encontrada = false;
    const auto e = dbd_dibuja([&](TArchivoTexto& f) {
      dibuja_barra_desde_despiece(f, atrib, "7", 0, 0, 1, o, encontrada);
    });
    EXPECT_TRUE(dbd_hay_linea(e, 0.0, 0.0, c.barra + 1.0, 0.0));
    int lineas = 0;
    for (const auto& x : e) lineas += x.tipo == "LINE" && x.y1 == 0.0 && x.y2 == 0.0 && x.x2 > 0.5;
    EXPECT_EQ(lineas, 1);
  }
}

// A measurement block that runs into another position's segments draws nothing and leaves the
// caller's options as they were (the drawing stopped inside the block).
TEST_F(DibujoBarrasDespiece, BloqueConSegmentosDeOtraPosicion) {
  DatosBarraDespiece d;
  d.phi1 = 12;
  d.s1 = 0.2;
  d.h = "EST";
  auto bloque = dbd_bloque(8, d, "0.000 0.000", {{{{0, 0}, {2, 0}}}});
  // The position's first segment line carries another position's number.
  for (auto& l : bloque)
    if (l.rfind("8 A ", 0) == 0) {
      l[0] = '4';
      break;
    }
  bloque.push_back("fin");
  escribe_lineas_despiece("obraMed1.des", bloque);
  Reg_AtribDXF atrib;
  OpcionesDibujoBarra o;
  o.modo_detalle = true;
  bool encontrada = false;
  const auto e = dbd_dibuja([&](TArchivoTexto& f) {
    dibuja_barra_desde_despiece(f, atrib, "8", 0, 0, 1, o, encontrada);
  });
  EXPECT_TRUE(encontrada);
  EXPECT_TRUE(e.empty());
  EXPECT_TRUE(o.modo_detalle);
}

// A position missing from the schedule, or a schedule that is not there: the memo line, nothing
// drawn, the options back at their defaults, never a crash.
TEST_F(DibujoBarrasDespiece, PosicionAusenteNoDibujaNada) {
  genera_cadena();
  Reg_AtribDXF atrib;
  for (const int n : {1, 4}) {
    SCOPED_TRACE(n);
    reinicia_menu_planos();
    OpcionesDibujoBarra o;
    o.modo_detalle = true;
    o.barra_a_dibujar = 3;
    const auto e = dbd_dibuja([&](TArchivoTexto& f) {
      dibuja_posicion_des(f, 9, n, atrib, 0, 0, "INT", o);
      dibuja_posicion_des_final(f, 9, n, atrib, 0, 0, "INT", o);
      dibuja_posicion_des_muro(f, 9, n, atrib, 0, 0, "INT", o);
    });
    EXPECT_TRUE(e.empty());
    EXPECT_FALSE(o.modo_detalle);
    EXPECT_EQ(o.barra_a_dibujar, 0);
    EXPECT_EQ(o.texto_cara, "");
    if (n == 1) {
      EXPECT_EQ(LineasMenu.back(), "No existe la cabecera #9");
    }
    double phi1 = -7;
    int n1 = -7;
    std::string adherencia = "x";
    double s1 = -7, phi2 = -7, s2 = -7;
    lee_posicion_des(9, n, phi1, s1, phi2, s2, n1, adherencia);
    EXPECT_EQ(phi1, -7.0);
    EXPECT_EQ(adherencia, "x");
  }
}

}  // namespace
