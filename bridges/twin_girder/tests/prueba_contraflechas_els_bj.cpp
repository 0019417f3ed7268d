// Cambers (".CON") and the simplified vibration check (".VIB") of a twin-girder deck, and the
// reader of the camber listing. The displacement texts are made from the closed-form deflection of
// a uniformly loaded simply supported girder, w(ξ) = (16/5)·c·ξ·(1 − 2ξ² + ξ³) (c at mid-span),
// on supports that settle, so the chord correction must remove the settlement.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/contraflechas_els_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

// Mid-span deflection of a girder under its load (mm, downward), and the settlement of each
// support station (mm, downward, supports 0 .. vanos).
struct CasoDesplazamientosCfl {
  std::vector<double> c;           // per girder
  std::vector<double> asientos;    // per support
};

double forma_cfl(double xi) { return 16.0 / 5.0 * xi * (1.0 - 2.0 * xi * xi + xi * xi * xi); }

// Displacement u (mm, upward positive) of girder g at station s.
double u_estacion_cfl(const CasoDesplazamientosCfl& k, int g, int s, int divisiones) {
  const int j = (s - 1) / divisiones;  // span index from 0 (the last station: the last span)
  const int jj = std::min<int>(j, static_cast<int>(k.asientos.size()) - 2);
  const double xi = static_cast<double>(s - 1 - jj * divisiones) / divisiones;
  const double asiento = k.asientos[jj] + (k.asientos[jj + 1] - k.asientos[jj]) * xi;
  return -(k.c[g - 1] * forma_cfl(xi) + asiento);
}

// A displacement text: per girder and bar, " <label> <case> x ux uy uz rx ry rz" for its start
// and " <case> x ux uy uz rx ry rz" for its end station, then `separacion` empty lines.
std::string texto_desplazamientos_cfl(const CasoDesplazamientosCfl& k, int vanos, int divisiones,
                                      int separacion = 1) {
  std::string t = "DESPLAZAMIENTOS\r\nBarra Caso x ux uy uz rx ry rz\r\n\r\n";
  const int vigas = static_cast<int>(k.c.size());
  for (int g = 1; g <= vigas; ++g)
    for (int b = 1; b <= vanos * divisiones; ++b) {
      const auto z = [&](int s) { return formatea_fijo(u_estacion_cfl(k, g, s, divisiones), 4); };
      t += " " + std::to_string(100000 + 1000 * g + b) + " CASO 0.000 0.0010 0.0000 " + z(b) +
           " 0.0000 0.0001 0.0000\r\n";
      t += " CASO 10.000 0.0010 0.0000 " + z(b + 1) + " 0.0000 0.0001 0.0000\r\n";
      for (int i = 0; i < separacion; ++i) t += "\r\n";
    }
  return t;
}

// Blank-separated fields of a line.
std::vector<std::string> campos_cfl(const std::string& l) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < l.size()) {
    while (i < l.size() && l[i] == ' ') ++i;
    std::size_t j = i;
    while (j < l.size() && l[j] != ' ') ++j;
    if (j > i) r.push_back(l.substr(i, j - i));
    i = j;
  }
  return r;
}

}  // namespace

class PruebaContraflechasBJ : public PruebaSeccionesBJ {
 protected:
  // Writes the job (`vanos` spans of 4 bars of 10 m), its optional blocks and the three texts.
  void prepara(int vanos, const CasoDesplazamientosCfl& t0, const CasoDesplazamientosCfl& tinf,
               const CasoDesplazamientosCfl& vib, const std::vector<std::string>& extra = {}) {
    lineas_obra_ = obra_secciones_bj();
    cambia({{"**DATOS_GENERALES", 1, std::to_string(vanos) + " 4"},
            {"[TABLERO VIGAS BJ m]", 1, std::to_string(t0.c.size())}});
    lineas_obra_.insert(lineas_obra_.end(), extra.begin(), extra.end());
    escribe_obra(vanos * 4 + 1);
    const std::string out = "k4/obra.K4P/OUT/";
    escribe_bytes(out + "DESPLAZAMIENTOS_FlechasTcero.txt", texto_desplazamientos_cfl(t0, vanos, 4));
    escribe_bytes(out + "DESPLAZAMIENTOS_FlechasTinfinito.txt",
                  texto_desplazamientos_cfl(tinf, vanos, 4));
    escribe_bytes(out + "Dz_ELSSCFR.txt", texto_desplazamientos_cfl(vib, vanos, 4, 2));
  }

  // The data lines of girder block `nombre` (".CON"): its lines after the 4 head lines, up to the
  // next empty line that is followed by a girder name or the end.
  std::vector<std::string> bloque_viga(const std::string& nombre) const {
    const std::vector<std::string> l = lineas_texto("obra.CON");
    std::vector<std::string> r;
    std::size_t i = 0;
    while (i < l.size() && l[i] != "   " + nombre) ++i;
    for (i += 5; i < l.size() && l[i].rfind("   VIGA", 0) != 0; ++i) r.push_back(l[i]);
    if (!r.empty() && r.back().empty()) r.pop_back();
    return r;
  }
};

// One span of 40 m, 4 bars: quarter points ξ = 0.25, 0.5, 0.75 where w/c = 0.7125, 1, 0.7125.
// The supports settle by 7 and 13 mm, which the chord removes. The allowed uncompensated deflection
// is 1000·40/K = 26.667 (K 1500), 44.444 (900), 66.667 (600) mm.
TEST_F(PruebaContraflechasBJ, ContraflechaDesdeLaCuerdaConFactorYMarcaPorTipoDeVia) {
  struct Caso {
    const char* via;  // the road-type block's line
    double c0, cinf;
    double r_centro, r_cuarto;
    bool marca_centro, marca_cuarto;
  };
  const Caso casos[] = {
      {"A", 20.0, 60.0, 26.6667 / 40.0, 26.6667 / 28.5, false, false},
      {"x R", 20.0, 60.0, 1.0, 1.0, false, false},
      {"x x", 20.0, 90.0, 66.6667 / 70.0, 1.0, false, false},
      {"A", 10.0, 90.0, 26.6667 / 80.0, 26.6667 / 57.0, true, true},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.via) + " " + std::to_string(k.cinf));
    prepara(1, {{k.c0, k.c0}, {7.0, 13.0}}, {{k.cinf, k.cinf}, {7.0, 13.0}}, {{1.0, 1.0}, {0.0, 0.0}},
            {"[TIPO VÍA CONTRAFLECHAS]", k.via});
    posproceso_contraflechas_bj();
    const std::vector<std::string> b = bloque_viga("VIGA IZQUIERDA");
    ASSERT_EQ(b.size(), 7u);  // empty, span line, 5 stations
    EXPECT_EQ(b[1], "     1  40.000");
    EXPECT_EQ(b[2], "                0.000          0.00           0.00       1.00         0.00");
    EXPECT_EQ(b[6], "               40.000          0.00           0.00       1.00         0.00");
    const double forma[] = {0.7125, 1.0, 0.7125};
    for (int i = 0; i < 3; ++i) {
      const std::vector<std::string> f = campos_cfl(b[3 + i]);
      ASSERT_GE(f.size(), 5u) << b[3 + i];
      const double d0 = k.c0 * forma[i], dinf = k.cinf * forma[i];
      const double r = i == 1 ? k.r_centro : k.r_cuarto;
      EXPECT_NEAR(std::stod(f[0]), 10.0 * (i + 1), 1e-3);
      EXPECT_NEAR(std::stod(f[1]), d0, 0.006);
      EXPECT_NEAR(std::stod(f[2]), dinf, 0.006);
      EXPECT_NEAR(std::stod(f[3]), r, 0.006);
      EXPECT_NEAR(std::stod(f[4]), d0 + r * (dinf - d0), 0.01);
      const bool marca = i == 1 ? k.marca_centro : k.marca_cuarto;
      EXPECT_EQ(b[3 + i].ends_with("\u00AD! "), marca) << b[3 + i];
    }
  }
  // The flag is the byte 0xAD in the file, in the legend too.
  const std::vector<std::string> crudas = lineas("obra.CON");
  EXPECT_NE(std::find(crudas.begin(), crudas.end(), "            \xAD!: Factor_r < 0.50"),
            crudas.end());
}

// Two spans, a settled interior support, three girders: girder names, the chord of each span, and
// the reader: the camber of an interior station is the end of one bar and the start of the next.
TEST_F(PruebaContraflechasBJ, TresVigasDosVanosYLecturaDeVuelta) {
  prepara(2, {{10.0, 12.0, 14.0}, {0.0, 25.0, 0.0}}, {{20.0, 24.0, 28.0}, {0.0, 40.0, 0.0}},
          {{1.0, 1.0, 1.0}, {0.0, 0.0, 0.0}});
  posproceso_contraflechas_bj();
  const std::vector<std::string> medio = bloque_viga("VIGA 3");
  ASSERT_EQ(medio.size(), 14u);
  EXPECT_EQ(medio[8], "     2  40.000");
  // Span 2, mid-span of the middle girder: δ0 = 12, δ∞ = 24, Δ = 12 ≤ 26.667 so r = 1.
  const std::vector<std::string> f = campos_cfl(medio[11]);
  EXPECT_NEAR(std::stod(f[1]), 12.0, 0.006);
  EXPECT_NEAR(std::stod(f[2]), 24.0, 0.006);
  EXPECT_NEAR(std::stod(f[4]), 24.0, 0.006);
  EXPECT_FALSE(bloque_viga("VIGA DERECHA").empty());

  auto tabla = std::make_unique<TablaContraflechasBJ>();
  lee_contraflechas_bj(2, 4, 3, *tabla);
  const double cuarto = 0.7125;
  EXPECT_NEAR((*tabla)[1][1][1], 0.0, 1e-9);
  EXPECT_NEAR((*tabla)[1][1][2], 20.0 * cuarto, 0.006);
  EXPECT_NEAR((*tabla)[1][2][1], 20.0 * cuarto, 0.006);
  EXPECT_NEAR((*tabla)[2][6][2], 24.0, 0.006);   // girder 2 (listed "VIGA 3"), span 2, mid-span
  EXPECT_NEAR((*tabla)[2][7][1], 24.0, 0.006);
  EXPECT_NEAR((*tabla)[3][8][2], 0.0, 1e-9);     // last support
  EXPECT_NEAR((*tabla)[3][3][1], 28.0, 0.006);
}

// No long-term increment gives r = 1, not a division by zero; an element missing from a text is
// reported and its point left out while the others are listed.
TEST_F(PruebaContraflechasBJ, IncrementoNuloYBarraNoEncontrada) {
  prepara(1, {{20.0, 20.0}, {0.0, 0.0}}, {{20.0, 20.0}, {0.0, 0.0}}, {{1.0, 1.0}, {0.0, 0.0}});
  const std::string ruta = "k4/obra.K4P/OUT/DESPLAZAMIENTOS_FlechasTinfinito.txt";
  std::string t = lee_bytes(ruta);
  t.replace(t.find(" 102003 "), 8, " 109003 ");
  escribe_bytes(ruta, t);
  posproceso_contraflechas_bj();
  const std::vector<std::string> izq = bloque_viga("VIGA IZQUIERDA");
  ASSERT_EQ(izq.size(), 7u);
  const std::vector<std::string> c = campos_cfl(izq[4]);
  EXPECT_EQ(c[3], "1.00");
  EXPECT_NEAR(std::stod(c[4]), 20.0, 0.006);
  EXPECT_EQ(bloque_viga("VIGA DERECHA").size(), 6u);  // one interior point left out
  const auto textos = avisos().textos();
  EXPECT_NE(std::find(textos.begin(), textos.end(), "No se ha encontrado la barra 102003"),
            textos.end());
}

// Vibration: the most downward value over every girder and bar of the span against L/1000 (road)
// or L/1200 (footbridge); the legend and the column head name the divisor.
TEST_F(PruebaContraflechasBJ, VibracionContraLimitePorTipoDePuente) {
  struct Caso {
    const char* puente;
    int divisor;
    double c;           // mid-span of girder 2 (girder 1 carries half)
    const char* marca;
  };
  const Caso casos[] = {{"Carretera", 1000, 38.0, "   "},
                        {"Carretera", 1000, 39.0, " ! "},
                        {"Pasarela", 1200, 32.5, " ! "},
                        {"Pasarela", 1200, 31.5, "   "}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.puente + std::to_string(k.c));
    prepara(2, {{1.0, 1.0}, {0, 0, 0}}, {{1.0, 1.0}, {0, 0, 0}}, {{k.c / 2, k.c}, {0.0, 3.0, 0.0}},
            {"[PUENTE DE CARRETERA O PASARELA (LIM FLECHA)]", k.puente});
    posproceso_contraflechas_bj();
    const std::vector<std::string> v = lineas_texto("obra.VIB");
    const std::string d = std::to_string(k.divisor);
    const std::string limite = formatea_fijo(40000.0 / k.divisor, 2, 21);
    ASSERT_GE(v.size(), 2u);
    EXPECT_NE(std::find(v.begin(), v.end(), "            \u00AD!: Flecha > L/" + d), v.end());
    EXPECT_NE(std::find(v.begin(), v.end(),
                        "   Vano   Luz    Flecha máxima     Límite de flecha (L/" + d + ")"),
              v.end());
    // Each span's largest is c plus the settlement at the mid-span station (1.5 mm).
    const std::string m = formatea_fijo(k.c + 1.5, 2, 12);
    EXPECT_EQ(v[v.size() - 2], "     1   40.00" + m + limite + k.marca);
    EXPECT_EQ(v[v.size() - 1], "     2   40.00" + m + limite + k.marca);
  }
}

// Bad input: a camber listing that was never written, and a displacement that is not a number.
TEST_F(PruebaContraflechasBJ, MensajesDeDatosErroneos) {
  prepara(1, {{20.0, 20.0}, {0.0, 0.0}}, {{30.0, 30.0}, {0.0, 0.0}}, {{1.0, 1.0}, {0.0, 0.0}});
  auto tabla = std::make_unique<TablaContraflechasBJ>();
  EXPECT_EQ(detencion([&] { lee_contraflechas_bj(1, 4, 2, *tabla); }),
            "ELS Deformaciones no calculado");

  const std::string ruta = "k4/obra.K4P/OUT/DESPLAZAMIENTOS_FlechasTinfinito.txt";
  std::string t = lee_bytes(ruta);
  const std::size_t p = t.find(" 101002 ");
  const std::size_t q = t.find("\r\n", p);
  t.replace(p, q - p, " 101002 CASO 0.000 0.0010 0.0000 abc 0.0000 0.0001 0.0000");
  escribe_bytes(ruta, t);
  EXPECT_EQ(detencion([] { posproceso_contraflechas_bj(); }),
            "Error al leer flecha a tiempo infinito en " +
                ruta_pantalla(CarpetaKalmor + "/obra.K4P/OUT/DESPLAZAMIENTOS_FlechasTinfinito.txt") +
                " en barra 101002");

  // A text that was never written is reported, and its first read ends the run.
  std::filesystem::remove(host("k4/obra.K4P/OUT/DESPLAZAMIENTOS_FlechasTcero.txt"));
  avisos_registrados().limpia();
  EXPECT_THROW(posproceso_contraflechas_bj(), ErrorES);
  const auto textos = avisos().textos();
  EXPECT_NE(std::find(textos.begin(), textos.end(),
                      "No se han calculado los desplazamientos a tiempo cero"),
            textos.end());
}
