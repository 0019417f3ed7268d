// The deck plan against hand sketches: a straight deck running east, square and skewed, whose
// edge, void and shaft positions are checked on the CDL lines written (distances normal to the
// axis by dot products); the box lines of the box-girder file and its absence on a later reading;
// the counts refused before drawing; and the whole job's plan with its labels.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/planta_tablero.hpp"
#include "drawings/decks/rotulos_planta_tablero.hpp"
#include "drawings/decks/tests/ayuda_tablero.hpp"
#include "drawings/decks/tests/obra_tablero.hpp"

namespace {

constexpr double PiPlantaT = std::numbers::pi;

struct PuntoPlantaT {
  double x = 0.0;
  double y = 0.0;
};

// A spline of the script read back: its points and the integers of its SPLINE line
// (I10, I1, I2, ... I8).
struct SplinePlantaT {
  std::vector<PuntoPlantaT> puntos;
  std::vector<int> enteros;
};

struct LineaPlantaT {
  PuntoPlantaT a, b;
  int e2, e3, e4;
};

struct CirculoPlantaT {
  PuntoPlantaT c;
  double radio;
  int e2, e4;
};

std::vector<SplinePlantaT> splines_planta_t(const std::vector<std::string>& ls) {
  std::vector<SplinePlantaT> r;
  SplinePlantaT actual;
  bool dentro = false;
  for (const std::string& l : ls) {
    if (l.rfind("ARRAY SPLTMP", 0) == 0) {
      actual = {};
      dentro = true;
    } else if (l == "}") {
      dentro = false;
    } else if (dentro) {
      PuntoPlantaT p;
      if (std::sscanf(l.c_str(), "%lf,%lf", &p.x, &p.y) == 2) actual.puntos.push_back(p);
    } else if (l.rfind("SPLINE P2NN, SPLTMP, ", 0) == 0) {
      const std::string resto = l.substr(l.find(" , ") + 3);
      int e[9] = {};
      std::sscanf(resto.c_str(), "%d,%d,%d,%d,%d,%d,%d,%d,%d", &e[0], &e[1], &e[2], &e[3], &e[4],
                  &e[5], &e[6], &e[7], &e[8]);
      actual.enteros.assign(e, e + 9);
      r.push_back(actual);
    }
  }
  return r;
}

std::vector<LineaPlantaT> lineas_planta_t(const std::vector<std::string>& ls) {
  std::vector<LineaPlantaT> r;
  for (const std::string& l : ls) {
    LineaPlantaT s{};
    double z1 = 0.0, z2 = 0.0;
    if (std::sscanf(l.c_str(), "LINE %lf,%lf,%lf,%lf,%lf,%lf,%d,%d,%d", &s.a.x, &s.a.y, &z1, &s.b.x,
                    &s.b.y, &z2, &s.e2, &s.e3, &s.e4) == 9) {
      r.push_back(s);
    }
  }
  return r;
}

std::vector<CirculoPlantaT> circulos_planta_t(const std::vector<std::string>& ls) {
  std::vector<CirculoPlantaT> r;
  for (const std::string& l : ls) {
    CirculoPlantaT c{};
    double z = 0.0;
    int e1 = 0, e3 = 0;
    if (std::sscanf(l.c_str(), "CIRCLE %lf,%lf,%lf,%lf,%d,%d,%d,%d", &c.c.x, &c.c.y, &z, &c.radio,
                    &e1, &c.e2, &e3, &c.e4) == 8) {
      r.push_back(c);
    }
  }
  return r;
}

// The texts of the TEXT lines, in order.
std::vector<std::string> textos_planta_t(const std::vector<std::string>& ls) {
  std::vector<std::string> r;
  for (const std::string& l : ls) {
    if (l.rfind("TEXT ", 0) != 0) continue;
    const auto a = l.find('"');
    const auto b = l.find('"', a + 1);
    r.push_back(l.substr(a + 1, b - a - 1));
  }
  return r;
}

int cuenta_prefijo_planta_t(const std::vector<std::string>& ls, const std::string& prefijo) {
  int n = 0;
  for (const std::string& l : ls) n += l.rfind(prefijo, 0) == 0 ? 1 : 0;
  return n;
}

// A straight deck running east (axis azimuth 100) from (1000, 2000), sections `paso` apart, the
// section lines skewed by `esviaje` grads (azimuth 200 + esviaje); supports at the first, middle
// and last sections. Widths: value 1 = 12, 2 = 8, 7 = 6, 8 = 2, 9 = 0.5 (bottom 4).
void llena_tablero_planta_t(Reg_SeccionesTablero& s, int n, double paso, double esviaje) {
  s.numero_secciones = n;
  s.ancho_riostra_extremo = 1.0;
  for (int i = 1; i <= n; ++i) {
    Reg_SeccionTablero& r = s.secciones[i];
    r.replanteo[2] = 1000.0 + paso * (i - 1);
    r.replanteo[3] = 2000.0;
    r.acimut_eje = 100.0;
    r.acimut_seccion = 200.0 + esviaje;
    r.geometria[1] = 12.0;
    r.geometria[2] = 8.0;
    r.geometria[7] = 6.0;
    r.geometria[8] = 2.0;
    r.geometria[9] = 0.5;
    r.riostra = i == 1 || i == n || i == (n + 1) / 2;
  }
}

class PruebaDibujoPlantaTablero : public PruebaTablero {
 protected:
  void SetUp() override {
    PruebaTablero::SetUp();
    abre_guion();
  }
  void abre_guion() {
    f.cierra();
    f.asigna(sistema("p.cdl"));
    ASSERT_TRUE(f.crea());
  }
  std::vector<std::string> lineas() {
    f.cierra();
    return lineas_host(host("p.cdl"));
  }

  TArchivoTexto f;
  Reg_AtribDXF atrib;
  std::unique_ptr<Reg_SeccionesTablero> secciones = std::make_unique<Reg_SeccionesTablero>();
};

TEST_F(PruebaDibujoPlantaTablero, LosBordesQuedanALaMitadDeCadaAnchoNormalAlEje) {
  struct Caso {
    double esviaje;  // grads
    int tipologia;
    std::vector<double> distancias;  // per spline, normal to the axis (SUP lies south)
  };
  const Caso casos[] = {
      {0.0, 0, {0, -6, 6, -4, 4, -3, 3, -2, 2}},
      {30.0, 0, {0, -6, 6, -4, 4, -3, 3, -2, 2}},
      {30.0, 1, {0, -6, 6}},
  };
  for (const Caso& c : casos) {
    abre_guion();
    llena_tablero_planta_t(*secciones, 5, 5.0, c.esviaje);
    atrib.Entero3 = 7;  // the edges leave it as it was
    dibuja_bordes_planta(f, *secciones, c.tipologia, atrib);
    const auto sp = splines_planta_t(lineas());
    ASSERT_EQ(sp.size(), c.distancias.size()) << c.esviaje;
    const double r = (100.0 - (200.0 + c.esviaje)) * PiPlantaT / 200.0;  // section-line direction
    for (std::size_t k = 0; k < sp.size(); ++k) {
      ASSERT_EQ(sp[k].puntos.size(), 3u);  // sections 2 to 4
      for (std::size_t j = 0; j < 3; ++j) {
        const PuntoPlantaT eje{5.0 * static_cast<double>(j + 1), -50.0};
        const double dx = sp[k].puntos[j].x - eje.x;
        const double dy = sp[k].puntos[j].y - eje.y;
        EXPECT_NEAR(dx * 0.0 + dy * 1.0, c.distancias[k], 1e-3) << c.esviaje << " " << k;
        // On the section line: no component across its direction.
        EXPECT_NEAR(dx * std::sin(r) - dy * std::cos(r), 0.0, 1e-3) << c.esviaje << " " << k;
      }
      EXPECT_EQ(sp[k].enteros[3], 7);
    }
    EXPECT_EQ(sp[0].enteros[4], 3);  // the axis: line type 3
    EXPECT_EQ(sp[1].enteros[7], c.tipologia == 0 ? 5 : 2);
  }
}

TEST_F(PruebaDibujoPlantaTablero, LosHuecosQuedanAMedioTamanoYElHuecoSoloDeTipo0AUnCuarto) {
  auto tramos = std::make_unique<Reg_AligeramientosTablero>();
  auto huecos = std::make_unique<Reg_HuecosTablero>();
  tramos->numero_tramos = 2;
  tramos->tramos[1] = {0.0, 20.0, 1, 1};  // from abscissa 0: starts at section 2
  tramos->tramos[2] = {5.0, 15.0, 2, 2};
  huecos->numero_grupos = 2;
  huecos->grupos[1].numero_huecos = 2;
  huecos->grupos[1].huecos[1].tipo = 0;
  huecos->grupos[1].huecos[1].valores[1] = 2.0;
  huecos->grupos[1].huecos[1].valores[3] = 1.0;
  huecos->grupos[1].huecos[2].tipo = 1;
  huecos->grupos[1].huecos[2].valores[1] = -2.0;
  huecos->grupos[1].huecos[2].valores[3] = 1.0;
  huecos->grupos[2].numero_huecos = 1;  // a lone type 0 void
  huecos->grupos[2].huecos[1].valores[1] = 0.5;
  huecos->grupos[2].huecos[1].valores[3] = 1.0;

  // Offsets p of the void lines, and their first and last sections.
  struct Linea {
    double p;
    int primera, ultima;
  };
  const Linea esperadas[] = {{1.5, 2, 5},   {2.5, 2, 5},  {-2.5, 2, 5},
                             {-1.5, 2, 5},  {0.25, 2, 4}, {0.75, 2, 4}};
  for (const double esviaje : {0.0, 30.0}) {
    abre_guion();
    llena_tablero_planta_t(*secciones, 5, 5.0, esviaje);
    dibuja_aligeramientos_planta(f, *secciones, *tramos, *huecos, atrib);
    const auto sp = splines_planta_t(lineas());
    ASSERT_EQ(sp.size(), std::size(esperadas));
    for (std::size_t k = 0; k < sp.size(); ++k) {
      const Linea& e = esperadas[k];
      ASSERT_EQ(sp[k].puntos.size(), static_cast<std::size_t>(e.ultima - e.primera + 1)) << k;
      for (const PuntoPlantaT& q : sp[k].puntos) EXPECT_NEAR(q.y + 50.0, -e.p, 1e-3) << k;
      EXPECT_EQ(sp[k].enteros[2], 2);  // the void line set
      EXPECT_EQ(sp[k].enteros[4], 2);
    }
    if (esviaje == 0.0) {
      EXPECT_NEAR(sp[0].puntos[0].x, 5.0, 1e-3);
    }
  }

  // The closures of the stretch from 0: back to abscissa 0, and across the void there.
  abre_guion();
  llena_tablero_planta_t(*secciones, 5, 5.0, 0.0);
  dibuja_uniones_aligeramientos(f, *secciones, *tramos, *huecos, atrib);
  const auto ls = lineas_planta_t(lineas());
  ASSERT_EQ(ls.size(), 18u);  // six a void
  EXPECT_NEAR(ls[0].a.x, 0.0, 1e-3);   // Q0 of the first side
  EXPECT_NEAR(ls[0].b.x, 5.0, 1e-3);   // to section 2
  EXPECT_NEAR(ls[0].a.y, -51.5, 1e-3);
  EXPECT_NEAR(ls[3].a.x, 0.0, 1e-3);   // across the void at abscissa 0
  EXPECT_NEAR(ls[3].a.y, -51.5, 1e-3);
  EXPECT_NEAR(ls[3].b.x, 0.0, 1e-3);
  EXPECT_NEAR(ls[3].b.y, -52.5, 1e-3);
}

TEST_F(PruebaDibujoPlantaTablero, FustesDePilaParesEImparesSobreLaLineaDeApoyo) {
  auto pilas = std::make_unique<Reg_PilasTablero>();
  auto tipos = std::make_unique<Reg_TiposPila>();
  inicializa_pilas_tablero(*pilas, 3);
  (*pilas)[2]->numero_fustes = 3;  // circular, 3 apart
  (*pilas)[2]->tipos_fuste[1] = 1;
  (*pilas)[2]->distancia_extremos = 6.0;
  (*pilas)[3]->numero_fustes = 2;  // rectangular 1 x 2, 2 apart
  (*pilas)[3]->tipos_fuste[1] = 2;
  (*pilas)[3]->distancia_extremos = 2.0;
  (*tipos)[1].tipo = 0;
  (*tipos)[1].dimension1 = 1.2;
  (*tipos)[2].tipo = 1;
  (*tipos)[2].dimension1 = 1.0;
  (*tipos)[2].dimension2 = 2.0;

  // Square, and skewed by 50 grads (section line at 45 degrees): the spacing measured normal to
  // the axis stays 3 and 2, the shafts lying on the section line.
  struct Caso {
    double esviaje;
    std::vector<PuntoPlantaT> circulos;
    std::vector<PuntoPlantaT> rectangulos;  // centres
  };
  const Caso casos[] = {
      {0.0, {{10, -50}, {10, -47}, {10, -53}}, {{20, -49}, {20, -51}}},
      {50.0, {{10, -50}, {7, -53}, {13, -47}}, {{19, -51}, {21, -49}}},
  };
  for (const Caso& c : casos) {
    abre_guion();
    llena_tablero_planta_t(*secciones, 5, 5.0, c.esviaje);
    dibuja_pilas_planta(f, *secciones, *pilas, *tipos, c.esviaje != 0.0, atrib);
    const auto ls = lineas();
    const auto cs = circulos_planta_t(ls);
    ASSERT_EQ(cs.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(cs[k].c.x, c.circulos[k].x, 1e-3) << c.esviaje << " " << k;
      EXPECT_NEAR(cs[k].c.y, c.circulos[k].y, 1e-3) << c.esviaje << " " << k;
      EXPECT_NEAR(cs[k].radio, 0.6, 1e-9);
      EXPECT_EQ(cs[k].e2, 2);  // the odd layout takes the void line set
    }
    const auto rs = lineas_planta_t(ls);
    ASSERT_EQ(rs.size(), 8u);
    for (std::size_t r = 0; r < 2; ++r) {
      PuntoPlantaT m;
      for (std::size_t k = 0; k < 4; ++k) {
        m.x += rs[4 * r + k].a.x / 4.0;
        m.y += rs[4 * r + k].a.y / 4.0;
      }
      EXPECT_NEAR(m.x, c.rectangulos[r].x, 1e-3) << c.esviaje << " " << r;
      EXPECT_NEAR(m.y, c.rectangulos[r].y, 1e-3) << c.esviaje << " " << r;
    }
    if (c.esviaje == 0.0) {  // D2 along x, D1 along y
      EXPECT_NEAR(rs[0].a.x, 19.0, 1e-3);
      EXPECT_NEAR(rs[0].a.y, -49.5, 1e-3);
      EXPECT_NEAR(rs[1].a.x, 21.0, 1e-3);
      EXPECT_NEAR(rs[2].a.y, -48.5, 1e-3);
    }
  }
}

TEST_F(PruebaDibujoPlantaTablero, UnVanoDeUnaDivisionDibujaExtremosEstribosYPilasSinBordes) {
  llena_tablero_planta_t(*secciones, 2, 10.0, 0.0);
  auto pilas = std::make_unique<Reg_PilasTablero>();
  auto tipos = std::make_unique<Reg_TiposPila>();
  inicializa_pilas_tablero(*pilas, 2);
  for (const int p : {1, 2}) {
    (*pilas)[p]->numero_fustes = 1;
    (*pilas)[p]->tipos_fuste[1] = 1;
  }
  (*tipos)[1].dimension1 = 1.0;
  auto extremos = std::make_unique<Reg_ExtremosDibujo>();
  dibuja_bordes_planta(f, *secciones, 0, atrib);
  dibuja_culatas_planta(f, *secciones, 0.6, 0, *extremos, atrib);
  dibuja_estribos_planta(f, *secciones, 0.6, false, atrib);
  dibuja_pilas_planta(f, *secciones, *pilas, *tipos, false, atrib);
  const auto ls = lineas();
  EXPECT_EQ(cuenta_prefijo_planta_t(ls, "ARRAY"), 0);
  EXPECT_EQ(lineas_planta_t(ls).size(), 8u + 12u);  // the two ends, the prolonged edges
  EXPECT_EQ(circulos_planta_t(ls).size(), 2u);
  // The axis end points: the seat 0.6 plus |x(SUP) - x(INF)| / 6 + 0.4 beyond the end sections;
  // the end lines run north-south here, so the x spread is 0.
  EXPECT_NEAR((*extremos)[11], -1.0, 1e-9);
  EXPECT_NEAR((*extremos)[12], -50.0, 1e-9);
  EXPECT_NEAR((*extremos)[13], 11.0, 1e-9);
  // The deck end at the start: across the first width, 0.6 before section 1.
  const auto l0 = lineas_planta_t(ls)[0];
  EXPECT_NEAR(l0.a.x, -0.6, 1e-9);
  EXPECT_NEAR(std::fabs(l0.a.y - l0.b.y), 12.0, 1e-9);
}

TEST_F(PruebaDibujoPlantaTablero, LineasDelCajonSegunElInterruptorDelPlanoDeArmaduras) {
  // Three sections; the line after section 1's values must be skipped.
  escribe_lineas_tablero("obra.Caj", {"CAJON", "1.0 1.5 2.0 2.5 0.0 3.0 3.5 4.0 4.5",
                                      "99 99 99 99 99 99 99 99 99",
                                      "1.0 1.5 2.0 2.5 0.0 3.0 3.5 4.0 4.5",
                                      "1.0 1.5 2.0 2.5 0.0 3.0 3.5 4.0 4.5"});
  struct Caso {
    bool plano_armadura;
    std::vector<double> valores;  // the drawn box lines' offsets
    std::vector<int> tipos_linea;
  };
  const Caso casos[] = {
      {false, {1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5}, {1, 1, 1, 1, 2, 2, 2, 2}},
      {true, {1.0, 1.5, 4.5}, {2, 2, 2}},
  };
  for (const Caso& c : casos) {
    abre_guion();
    llena_tablero_planta_t(*secciones, 3, 5.0, 0.0);
    dibuja_cajon_planta(f, *secciones, 0.6, c.plano_armadura, atrib);
    const auto ls = lineas();
    const auto sp = splines_planta_t(ls);
    ASSERT_EQ(sp.size(), 2 * c.valores.size());
    for (std::size_t k = 0; k < sp.size(); ++k) {
      const double v = c.valores[k / 2] * (k % 2 == 0 ? 1.0 : -1.0);
      ASSERT_EQ(sp[k].puntos.size(), 3u);
      for (const PuntoPlantaT& q : sp[k].puntos) EXPECT_NEAR(q.y + 50.0, -v, 1e-3) << k;
      EXPECT_EQ(sp[k].enteros[4], c.tipos_linea[k / 2]) << k;
    }
    // Both ends, each line on both sides, from the end section to the deck end.
    const auto lineas_fin = lineas_planta_t(ls);
    ASSERT_EQ(lineas_fin.size(), 4 * c.valores.size());
    EXPECT_NEAR(lineas_fin[0].a.x, 10.0, 1e-9);
    EXPECT_NEAR(lineas_fin[0].b.x, 10.6, 1e-9);
    EXPECT_NEAR(lineas_fin.back().b.x, -0.6, 1e-9);
    EXPECT_TRUE(avisos().avisos.empty());
  }
}

TEST_F(PruebaDibujoPlantaTablero, CajonQueFaltaEnUnaLecturaPosteriorAvisaYNoSigue) {
  // The first reading finds the file in the job's listing folder; the later ones look for it in
  // the working folder, where it is missing.
  BaseObra = "obra";
  CarpetaListado = sistema() + "\\";
  TituloObra = "T";
  escribe_lineas_tablero("T.ZIR/obra.Caj", {"CAJON", "1 1 1 1 0 1 1 1 1", "1 1 1 1 0 1 1 1 1",
                                            "1 1 1 1 0 1 1 1 1", "1 1 1 1 0 1 1 1 1"});
  llena_tablero_planta_t(*secciones, 3, 5.0, 0.0);
  dibuja_cajon_planta(f, *secciones, 0.6, false, atrib);
  const auto ls = lineas();
  EXPECT_EQ(splines_planta_t(ls).size(), 1u);
  EXPECT_TRUE(lineas_planta_t(ls).empty());
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(ultimo_aviso(), "Archivo NO encontrado :" + ruta_pantalla("obra.caj"));
}

TEST_F(PruebaDibujoPlantaTablero, CuentasFueraDeLasTablasSeRehusanAntesDeDibujar) {
  struct Caso {
    int grupo;
    int tipo_pila;
    int secciones;  // every one a support
    const char* memo;
  };
  const Caso casos[] = {
      {0, 1, 3, "Error en **ALIGERAMIENTOS: grupo de huecos 0 fuera de 1 a 50"},
      {51, 1, 3, "Error en **ALIGERAMIENTOS: 51 supera el máximo de 50"},
      {1, 11, 3, "Error en **DEFINICION_PILAS: 11 supera el máximo de 10"},
      {1, 0, 3, "Error en **DEFINICION_PILAS: tipo de pila 0 fuera de 1 a 10"},
      {1, 1, 45, "Error en **DEFINICION_PILAS: 45 supera el máximo de 44"},
      {1, 1, 44, nullptr},
  };
  for (const Caso& c : casos) {
    memo_tablero.clear();
    llena_tablero_planta_t(*secciones, c.secciones, 1.0, 0.0);
    for (int i = 1; i <= c.secciones; ++i) secciones->secciones[i].riostra = true;
    auto tramos = std::make_unique<Reg_AligeramientosTablero>();
    tramos->numero_tramos = 1;
    tramos->tramos[1].grupo_inicial = c.grupo;
    auto pilas = std::make_unique<Reg_PilasTablero>();
    inicializa_pilas_tablero(*pilas, 3);
    (*pilas)[2]->numero_fustes = 1;
    (*pilas)[2]->tipos_fuste[1] = c.tipo_pila;
    if (c.memo == nullptr) {
      EXPECT_NO_THROW(comprueba_limites_planta_tablero(*secciones, *tramos, *pilas, true));
      continue;
    }
    EXPECT_THROW(comprueba_limites_planta_tablero(*secciones, *tramos, *pilas, true), Detencion)
        << c.memo;
    EXPECT_TRUE(memo_tiene_tablero(c.memo)) << c.memo;
    EXPECT_TRUE(memo_tiene_tablero("Error")) << c.memo;
  }
}

// The whole job of the joined project.
class PruebaObraPlantaTablero : public PruebaObraTablero {
 protected:
  void SetUp() override {
    PruebaObraTablero::SetUp();
    cuentas.vanos = kVanosObraTablero;
    cuentas.divisiones = kDivisionesObraTablero;
    cuentas.tramos_aligerados = 2;
    cuentas.grupos_huecos = 1;
    cuentas.huecos_grupo = 2;
    cuentas.tipos_pila = 4;
    f.asigna(sistema("obra-F3.CDL"));
    ASSERT_TRUE(f.crea());
  }
  std::vector<std::string> lineas() {
    f.cierra();
    return lineas_host(host("obra-F3.CDL"));
  }
  void dibuja(const OpcionesPlantaTablero& o) {
    dibuja_planta_tablero(f, 0.6, *tramos, o, cuentas, *pilas, *tipos, *huecos, *extremos, atrib,
                          *secciones, *luces, *apoyos);
  }

  TArchivoTexto f;
  CuentasPlantaTablero cuentas;
  Reg_AtribDXF atrib;
  std::unique_ptr<Reg_AligeramientosTablero> tramos = std::make_unique<Reg_AligeramientosTablero>();
  std::unique_ptr<Reg_HuecosTablero> huecos = std::make_unique<Reg_HuecosTablero>();
  std::unique_ptr<Reg_PilasTablero> pilas = std::make_unique<Reg_PilasTablero>();
  std::unique_ptr<Reg_TiposPila> tipos = std::make_unique<Reg_TiposPila>();
  std::unique_ptr<Reg_ExtremosDibujo> extremos = std::make_unique<Reg_ExtremosDibujo>();
  std::unique_ptr<Reg_SeccionesTablero> secciones = std::make_unique<Reg_SeccionesTablero>();
  std::unique_ptr<Reg_LucesTablero> luces = std::make_unique<Reg_LucesTablero>();
  std::unique_ptr<Reg_ApoyosTablero> apoyos = std::make_unique<Reg_ApoyosTablero>();
  std::unique_ptr<Reg_Simbolos> simbolos = std::make_unique<Reg_Simbolos>();
};

TEST_F(PruebaObraPlantaTablero, PlantaDeLosaConSusRotulos) {
  prepara_obra_tablero();
  dibuja({});
  EXPECT_NEAR((*extremos)[11], -0.6 - 0.4, 1e-9);
  EXPECT_NEAR((*extremos)[13], 60.0 + 0.6 + 0.4, 1e-9);
  numera_secciones_planta(f, *secciones, atrib, cuentas);
  rotula_apoyos_planta(f, cuentas, *apoyos, *extremos, atrib, *secciones, *luces);
  acota_anchos_inicio_planta(f, *secciones, atrib, cuentas, 0.6, *extremos);
  acota_anchos_final_planta(f, *secciones, atrib, cuentas, 0.6, *extremos);
  dibuja_corte_a_planta(f, *simbolos, atrib, cuentas, *secciones);
  const auto ls = lineas();
  ASSERT_FALSE(ls.empty());
  EXPECT_EQ(ls[0], "REM PLANTA");
  for (const char* m : {"Geometria", "Culatas", "Estribos", "Aligeramientos", "Uniones", "Pilas"})
    EXPECT_TRUE(memo_tiene_tablero(m)) << m;

  // Edges (9) and the four void lines of each of the two stretches.
  const auto sp = splines_planta_t(ls);
  ASSERT_EQ(sp.size(), 9u + 8u);
  for (const PuntoPlantaT& q : sp[9].puntos) EXPECT_NEAR(std::fabs(q.y + 50.0), 2.35, 1e-3);
  // The pier's two shafts 5 apart, at +-2.5 on its line at x = 30.
  const auto cs = circulos_planta_t(ls);
  ASSERT_EQ(cs.size(), 2u);
  EXPECT_NEAR(cs[0].c.x, 30.0, 1e-3);
  EXPECT_NEAR(std::fabs(cs[0].c.y + 50.0), 2.5, 1e-3);
  EXPECT_NEAR(cs[0].c.y + cs[1].c.y, -100.0, 1e-3);
  EXPECT_NEAR(cs[0].radio, 0.6, 1e-9);

  const auto t = textos_planta_t(ls);
  const std::vector<std::string> numeros = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
  ASSERT_GE(t.size(), numeros.size());
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 9), numeros);
  const std::vector<std::string> apoyos_textos = {
      "EJE DE APOYOS", "ESTRIBO - 1", "EJE DE APOYOS", "PILA - 1",    "30.00",
      "EJE DE APOYOS", "ESTRIBO - 2", "30.00"};
  EXPECT_EQ(std::vector<std::string>(t.begin() + 9, t.begin() + 17), apoyos_textos);
  // Start: the full width only (the end sections are not solid); end: 12, the three steps on
  // both sides and the bottom width; the two letters of the cut.
  const std::vector<std::string> cotas = {"12.00", "2.00", "0.10", "0.33", "2.00",
                                          "0.10", "0.33", "7.15", "A",    "A"};
  EXPECT_EQ(std::vector<std::string>(t.begin() + 17, t.end()), cotas);
  EXPECT_EQ(cuenta_prefijo_planta_t(ls, "LEADER"), 3);
  // By hand: section 1's number 0.75 beyond its SUP edge (6 south of the axis); the full-width
  // dimension 0.4 + 0.6 behind the axis end point (-1, -50), 0.2 past each edge; the letters of
  // the cut at section 3 (x = 15), 12 / 2 + 1.5 + 0.5 north and + 0.8 south, 0.8 along the axis.
  for (const char* l : {"TEXT 0.0000,-56.7500,\"1\",360.0000,0.2000,1.0000",
                        "LINE -2.0000,-43.8000,0.0000,-2.0000,-56.2000,0.0000,1,1,1",
                        "TEXT 15.8000,-42.0000,\"A\",360.0000,0.3500,1.0000",
                        "TEXT 15.8000,-58.3000,\"A\",360.0000,0.3500,1.0000"}) {
    EXPECT_EQ(cuenta_prefijo_planta_t(ls, l), 1) << l;
  }
}

TEST_F(PruebaObraPlantaTablero, NumerosDeSeccionesYPuntosMedios) {
  prepara_obra_tablero();
  numera_puntos_planta(f, *secciones, atrib, cuentas, *extremos);
  const auto ls = lineas();
  std::vector<std::string> numeros;
  for (int k = 1; k <= 2 * kSeccionesObraTablero - 1; ++k) numeros.push_back(std::to_string(k));
  EXPECT_EQ(textos_planta_t(ls), numeros);
  // Point 2 halfway between sections 1 and 2 (x = 3.75), beside the SUP edge; its line across.
  EXPECT_EQ(cuenta_prefijo_planta_t(ls, "TEXT 3.7500,-56.7500,\"2\""), 1);
  EXPECT_EQ(cuenta_prefijo_planta_t(ls, "LINE 3.7500,-56.5000,0.0000,3.7500,-43.5000,0.0000,1,1,3"),
            1);
  EXPECT_NEAR((*extremos)[4], -56.75 + 0.2, 1e-9);
}

TEST_F(PruebaObraPlantaTablero, TableroDeCajonSinEstribosNiHuecos) {
  prepara_obra_tablero({.cajon = true});
  tramos->numero_tramos = 7;  // neither cleared nor read on a box-girder deck
  OpcionesPlantaTablero o;
  o.tipologia = 1;
  dibuja(o);
  EXPECT_EQ(tramos->numero_tramos, 7);
  EXPECT_FALSE(memo_tiene_tablero("Leyendo Aligeramientos"));
  EXPECT_FALSE(memo_tiene_tablero("Estribos"));
  EXPECT_FALSE(memo_tiene_tablero("Aligeramientos"));
  const auto ls = lineas();
  // The axis and the first width, then the eight box lines on both sides.
  EXPECT_EQ(splines_planta_t(ls).size(), 3u + 16u);
  EXPECT_EQ(circulos_planta_t(ls).size(), 2u);
}

}  // namespace
