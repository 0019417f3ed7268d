// The schematic drawers and the precast drawer read back from the entity file they write, on a
// cutting schedule written by hand: position 5, Ø12 "SUP" "EST" (lap 2 × 0.63 = 1.26), three
// bars: bar 0 a straight bar of two pieces (4 m and 3 m), bar 1 a hooked bar of two pieces
// (0.3 m at 0° and 1.6 m at 90°, then 3 m at 90°), bar 2 a hooked bar of three pieces (1 m at
// 90° and 4.5 m at 0°, then 3 m and 2 m at 0°). Initial setting-out points (0, 0) (1, 2) (3, 2)
// (9, 9); final ones (0, 0) (5, 6) (7, 8) (9, 9).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/lstcondp.hpp"
#include "drawings/detailing/dibujo_barras_esquema.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_entidades_dxf.hpp"
#include "drawings/detailing/tests/ayuda_ajustes_etiquetas.hpp"

namespace {

std::vector<std::string> esq_lineas_des() {
  return {"#5",
          "linea 1",
          "linea 2",
          "12 0.25 8 1.00 1 0.00 SUP -1000 -1000.00 -1000 1 EST 100 +",
          "linea 4",
          "    1,0.000 0.000,0.000 2.000",
          "linea 6",
          "    1,0.000 0.000,1.000 2.000,3.000 2.000,9.000 9.000",
          "linea 8",
          "linea 9",
          "linea 10",
          "linea 11",
          "linea 12",
          "    1,0.000 0.000,5.000 6.000,7.000 8.000,9.000 9.000",
          "MED",
          "5 A 2 0 12 2 4.00 0.00",
          "A MED 4.00",
          "5 B 2 0 12 2 3.00 0.00",
          "B MED 3.00",
          "5 A 2 1 12 2 0.30 0.00",
          "5 A 2 1 12 2 1.60 90.00",
          "A MED 1.90",
          "5 B 2 1 12 2 3.00 90.00",
          "B MED 3.00",
          "5 A 3 2 12 2 1.00 90.00",
          "5 A 3 2 12 2 4.50 0.00",
          "A MED 5.50",
          "5 B 3 2 12 2 3.00 0.00",
          "B MED 3.00",
          "5 C 3 2 12 2 2.00 0.00",
          "C MED 2.00",
          "."};
}

struct EsqTramo {
  double x1, y1, x2, y2;
};

class DibujoBarrasEsquema : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    reinicia_contador_entidades_dxf();
    reinicia_ajustes_dxf();
    EscalaDibujo = 1.0;
    fija_ajustes_etiquetas_prueba();
    fija_generador_marca_tramo([] { return 2; });
    escribe_lineas_despiece("obraMed1.des", esq_lineas_des());
  }
  void TearDown() override {
    fija_generador_marca_tramo({});
    reinicia_contador_entidades_dxf();
    reinicia_ajustes_dxf();
    PruebaDespiece::TearDown();
  }
  // The entities one drawing writes into a fresh entity file.
  template <typename Dibujo>
  std::vector<EntidadDxfLeida> esq_entidades(Dibujo dibujo) {
    TArchivoTexto f;
    f.asigna(sistema("esquema.ent"));
    EXPECT_TRUE(f.crea());
    dibujo(f);
    f.cierra();
    return lee_entidades_dxf(lineas_host(host("esquema.ent")));
  }
};

// Whether a LINE (of `color`, when not -1) joins the two points, in either order.
bool esq_tiene_linea(const std::vector<EntidadDxfLeida>& e, const EsqTramo& t, int color = -1) {
  const auto igual = [](double a, double b) { return std::abs(a - b) < 1e-6; };
  for (const EntidadDxfLeida& x : e) {
    if (x.tipo != "LINE" || (color != -1 && x.color != color)) continue;
    if ((igual(x.x1, t.x1) && igual(x.y1, t.y1) && igual(x.x2, t.x2) && igual(x.y2, t.y2)) ||
        (igual(x.x1, t.x2) && igual(x.y1, t.y2) && igual(x.x2, t.x1) && igual(x.y2, t.y1))) {
      return true;
    }
  }
  return false;
}

int esq_cuenta(const std::vector<EntidadDxfLeida>& e, const std::string& tipo) {
  int n = 0;
  for (const EntidadDxfLeida& x : e) n += x.tipo == tipo ? 1 : 0;
  return n;
}

TEST_F(DibujoBarrasEsquema, TresEsquemasDesdeSuPuntoConSolapes) {
  using Dibujo = void (*)(TArchivoTexto&, int, int, Reg_AtribDXF&, double, double,
                          const std::string&);
  struct Caso {
    const char* nombre;
    Dibujo dibujo;
    double dx, dy;
    std::vector<EsqTramo> tramos;
  };
  // The last bar: hook from C, main leg from C, piece B from the end of the main leg, piece C
  // from there moved on by 3 - 1.26. The first bar: both single-leg pieces start at C.
  const std::vector<Caso> casos = {
      {"final, ultimo punto", dibuja_esquema_final_ultimo_punto, 0.0, 0.0,
       {{7, 8, 7, 9}, {7, 8, 11.5, 8}, {11.5, 8, 14.5, 8}, {13.24, 8, 15.24, 8}}},
      {"inicial, ultimo punto", dibuja_esquema_inicial_ultimo_punto, 1.0, -1.0,
       {{4, 1, 4, 2}, {4, 1, 8.5, 1}, {8.5, 1, 11.5, 1}, {10.24, 1, 12.24, 1}}},
      {"final, primer punto", dibuja_esquema_final_primer_punto, 0.0, 0.0,
       {{5, 6, 9, 6}, {5, 6, 8, 6}}},
      {"final, primer punto desplazado", dibuja_esquema_final_primer_punto, 2.0, 3.0,
       {{2, 3, 6, 3}, {2, 3, 5, 3}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Reg_AtribDXF atrib;
    atrib.Capa = "ARMADURA";
    const auto e = esq_entidades(
        [&](TArchivoTexto& f) { c.dibujo(f, 5, 1, atrib, c.dx, c.dy, "INT"); });
    for (const EsqTramo& t : c.tramos) {
      EXPECT_TRUE(esq_tiene_linea(e, t)) << t.x1 << " " << t.y1 << " " << t.x2 << " " << t.y2;
    }
    // One segment label per piece: a description and a circled mark each.
    EXPECT_GE(esq_cuenta(e, "TEXT"), static_cast<int>(c.tramos.size()) - 1);
    EXPECT_GE(esq_cuenta(e, "CIRCLE"), 1);
  }
}

TEST_F(DibujoBarrasEsquema, PosicionAusenteNoDibujaNadaYDejaElMensaje) {
  Reg_AtribDXF atrib;
  atrib.Entero2 = 1;
  bool arriba = true, izquierda = true, patilla = true, cuarta = true, flechas = false;
  int segundo = 3;
  double d1 = 0.0, d2 = 0.0;
  const auto e = esq_entidades([&](TArchivoTexto& f) {
    dibuja_esquema_final_ultimo_punto(f, 9, 1, atrib, 0.0, 0.0, "");
    dibuja_esquema_final_primer_punto(f, 5, 2, atrib, 0.0, 0.0, "");  // no schedule at all
    dibuja_posicion_des_prefabricado(f, 9, 1, atrib, 1, 0, 1, 2, 1.3, 0, 1.3, 2, 0.05, 0.05,
                                     0.5, 1.0, 0.5, 0.0, "", arriba, izquierda, patilla, cuarta,
                                     flechas, segundo, d1, d2);
  });
  EXPECT_TRUE(e.empty());
  EXPECT_EQ(atrib.Entero2, 5);
  EXPECT_FALSE(arriba || izquierda || patilla || cuarta);
  EXPECT_EQ(segundo, 0);
  bool mensaje = false;
  for (const std::string& l : LineasMenu) mensaje = mensaje || l.find("#9") != std::string::npos;
  EXPECT_TRUE(mensaje);
}

// A schedule cut short inside the measurement block draws what it read and never hangs.
TEST_F(DibujoBarrasEsquema, EsquemaDeUnDespieceCortadoTerminaSinColgarse) {
  std::vector<std::string> l = esq_lineas_des();
  l.resize(l.size() - 6);  // ends inside the last bar's piece A
  escribe_lineas_despiece("obraMed1.des", l);
  Reg_AtribDXF atrib;
  const auto e = esq_entidades(
      [&](TArchivoTexto& f) { dibuja_esquema_final_ultimo_punto(f, 5, 1, atrib, 0, 0, ""); });
  EXPECT_TRUE(esq_tiene_linea(e, {7, 8, 11.5, 8}));
  EXPECT_FALSE(esq_tiene_linea(e, {11.5, 8, 14.5, 8}));
}

// Bar k = trunc(2 × 0.5) = 1 in the panel with faces x = 1 and x = 1.3 (0 to 2 m), covers 0.05,
// reference point (1, 1), M = O = (1.15, 1).
TEST_F(DibujoBarrasEsquema, PrefabricadoDeDosPiezasAManoYOpcionesDeUnaVez) {
  Reg_AtribDXF atrib;
  atrib.Capa = "ARMADURA";
  bool arriba = true, izquierda = false, patilla = true, cuarta = true, flechas = false;
  int segundo = 0;
  double d1 = 90.0, d2 = 90.0;
  const auto dibujo = [&](TArchivoTexto& f) {
    dibuja_posicion_des_prefabricado(f, 5, 1, atrib, 1, 0, 1, 2, 1.3, 0, 1.3, 2, 0.05, 0.05,
                                     0.5, 1.0, 0.5, 0.0, "EXT", arriba, izquierda, patilla,
                                     cuarta, flechas, segundo, d1, d2);
  };
  const auto e = esq_entidades(dibujo);
  EXPECT_EQ(TituloObra, BaseObra + "Med1");
  const std::vector<std::pair<EsqTramo, int>> lineas = {
      {{1, 1, 1.141, 0.859}, 4},  // hook tick, 0.2 at -45°
      {{1, 1, 1, 2.6}, 4},        // second leg, 1.6 at 90°
      {{0.05, 1.8, 1, 1.8}, 3},   // cover lines from E = (1, 1.8), half the leg
      {{1, 1.8, 1.95, 1.8}, 3},
      {{1, 2.6, 1, 1.34}, 4},     // lap of piece B, 1.26 back
      {{1, 2.6, 1, 4.34}, 4},     // piece B, 3 - 1.26
      {{1.15, 1, 0.2, 1}, 3},     // from O, h1 = 1 - 0.05
      {{1.15, 1, 2.1, 1}, 0},     // from O, h2, in the layer's colour
  };
  for (const auto& [t, color] : lineas) {
    EXPECT_TRUE(esq_tiene_linea(e, t, color)) << t.x1 << " " << t.y1 << " " << t.x2 << " " << t.y2;
  }
  int circulos_e = 0;
  int circulos_m = 0;
  for (const EntidadDxfLeida& x : e) {
    if (x.tipo != "CIRCLE" || std::abs(x.altura - 0.02) > 1e-9) continue;
    if (std::abs(x.x1 - 1.0) < 1e-6 && std::abs(x.y1 - 1.8) < 1e-6) ++circulos_e;
    if (std::abs(x.x1 - 1.15) < 1e-6 && std::abs(x.y1 - 1.0) < 1e-6) ++circulos_m;
  }
  EXPECT_EQ(circulos_e, 1);
  EXPECT_EQ(circulos_m, 1);
  EXPECT_FALSE(arriba || izquierda || patilla || cuarta);
  EXPECT_EQ(segundo, 0);

  // Called again without setting the flags: no hook tick, the label below and to the right.
  const auto otra = esq_entidades(dibujo);
  EXPECT_FALSE(esq_tiene_linea(otra, {1, 1, 1.141, 0.859}));
  EXPECT_TRUE(esq_tiene_linea(otra, {1, 1, 1, 2.6}, 4));
  const auto rotulo = esq_entidades([&](TArchivoTexto& f) {
    Reg_AtribDXF a;
    a.Capa = "ARMADURA";
    dibuja_marca_posicion_abajo_derecha(f, "12", "0.25", 1.0, 1.8, 90.0, "8", "-1000",
                                        "-1000.00", "-1000", a, 5, "A", 2, "EXT");
  });
  ASSERT_FALSE(rotulo.empty());
  for (const EntidadDxfLeida& r : rotulo) {
    if (r.tipo != "LINE") continue;
    EXPECT_TRUE(esq_tiene_linea(otra, {r.x1, r.y1, r.x2, r.y2}));
  }
}

// Pa at (0, 0): the first face is the pair (0, 0)-(0, 2) of the transverse data line moved by
// d = 0.05 + 12/2000 = 0.056 to its left, (-0.056, 0.056)-(-0.056, 1.944); the reference point
// is then (-0.056, 0.056 + 1.888 × 0.5) = (-0.056, 1) and the second leg rises 1.6 from it.
TEST_F(DibujoBarrasEsquema, PrefabricadoConCarasDeLaLineaTransversal) {
  Reg_AtribDXF atrib;
  bool arriba = false, izquierda = false, patilla = false, cuarta = false, flechas = true;
  int segundo = 0;
  double d1 = 0.0, d2 = 0.0;
  const auto e = esq_entidades([&](TArchivoTexto& f) {
    dibuja_posicion_des_prefabricado(f, 5, 1, atrib, 0, 0, 5, 5, 1.3, 0, 1.3, 2, 0.05, 0.05,
                                     0.5, 1.0, 0.5, 0.0, "", arriba, izquierda, patilla, cuarta,
                                     flechas, segundo, d1, d2);
  });
  EXPECT_TRUE(esq_tiene_linea(e, {-0.056, 1, -0.056, 2.6}, 4));
  // The cover line towards the first face: |(X1, Y1) Pb| - 0.05 = 0.894 from E = (-0.056, 1.8).
  EXPECT_TRUE(esq_tiene_linea(e, {-0.056, 1.8, -0.95, 1.8}, 3));
  EXPECT_TRUE(flechas);
}

// A data line that is not numeric: the format report and nothing drawn.
TEST_F(DibujoBarrasEsquema, LineaDeDatosMalFormadaNoDibuja) {
  std::vector<std::string> l = esq_lineas_des();
  l[3] = "12 x 8 1.00 1 0.00 SUP -1000 -1000.00 -1000 1 EST 100 +";
  escribe_lineas_despiece("obraMed1.des", l);
  Reg_AtribDXF atrib;
  bool arriba = true, izquierda = false, patilla = true, cuarta = false, flechas = false;
  int segundo = 0;
  double d1 = 0.0, d2 = 0.0;
  const auto e = esq_entidades([&](TArchivoTexto& f) {
    dibuja_esquema_inicial_ultimo_punto(f, 5, 1, atrib, 0, 0, "");
    dibuja_posicion_des_prefabricado(f, 5, 1, atrib, 1, 0, 1, 2, 1.3, 0, 1.3, 2, 0.05, 0.05,
                                     0.5, 1.0, 0.5, 0.0, "", arriba, izquierda, patilla, cuarta,
                                     flechas, segundo, d1, d2);
  });
  EXPECT_TRUE(e.empty());
  bool formato = false;
  for (const std::string& m : LineasMenu) formato = formato || m == "Formato numerico no valido";
  EXPECT_TRUE(formato);
}

}  // namespace
