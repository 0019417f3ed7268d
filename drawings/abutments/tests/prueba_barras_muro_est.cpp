// The wall blocks of EC1 and EC2 abutments written into a bar-definition file and an Aux file,
// compared byte for byte with files written out here from the block format: "#" line, the data
// line (width 5, then 14 columns of one blank and 20 characters, reals with 3 decimals), groups of
// distribution line, initial and final polylines (kind in 5, then ",x y" each %20.3f twice) and the
// hook line, then ".".
//
// Point table of the fixture: X[k] = k / 10 and Y[k] = k / 100 (m), so every point is distinct and
// a wrong point number shows in the coordinates. Anchorages are those of the detailing fixture's
// abutment concrete (300): Ø8 0.29 / 0.42, Ø12 0.44 / 0.63, Ø16 0.58 / 0.83, Ø20 0.73 / 1.04
// (INF / SUP).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "drawings/abutments/barras_muro_est.hpp"
#include "drawings/detailing/tests/ayuda_despiece.hpp"

namespace {

double xm_mu(int k) { return k / 10.0; }
double ym_mu(int k) { return k / 100.0; }

std::string f203_mu(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%20.3f", v);
  return b;
}
std::string d20_mu(int v) {
  char b[64];
  std::snprintf(b, sizeof b, "%20d", v);
  return b;
}
std::string s20_mu(const std::string& t) { return std::string(20 - t.size(), ' ') + t; }

// Pk moved by (dx, dy); (Xa, Yb) moved by (dx, dy).
std::string pm_mu(int k, double dx = 0, double dy = 0) {
  return f203_mu(xm_mu(k) + dx) + f203_mu(ym_mu(k) + dy);
}
std::string xy_mu(int a, int b, double dx = 0, double dy = 0) {
  return f203_mu(xm_mu(a) + dx) + f203_mu(ym_mu(b) + dy);
}
double ang_m_mu(double x1, double y1, double x2, double y2) {
  double a = std::atan2(y2 - y1, x2 - x1) * 180.0 / std::acos(-1.0);
  return a < 0 ? a + 360.0 : a;
}
double ang_mu(int a, int b) { return ang_m_mu(xm_mu(a), ym_mu(a), xm_mu(b), ym_mu(b)); }
double ang3_mu(int a, int b, int c) { return ang_m_mu(xm_mu(a), ym_mu(b), xm_mu(c), ym_mu(c)); }
double dist_mu(int a, int b) { return std::hypot(xm_mu(b) - xm_mu(a), ym_mu(b) - ym_mu(a)); }

std::string geo_mu(char kind, const std::vector<std::string>& items) {
  std::string l = std::string(4, ' ') + kind;
  for (const auto& i : items) l += "," + i;
  return l;
}
std::string g1_mu(const std::vector<std::string>& items) { return geo_mu('1', items); }
std::string marca_mu(char kind) {
  return geo_mu(kind, {s20_mu("0.00 0.00"), s20_mu("0.00 0.00"), s20_mu("1000.00>0.00"),
                       s20_mu("1000.00 0.00"), s20_mu("0.00 0.00")});
}
std::string hook_mu(double l1, double a1, double l2, double a2) {
  return f203_mu(l1) + " " + f203_mu(a1) + " " + f203_mu(l2) + " " + f203_mu(a2);
}

struct DatosMuroPrueba {
  int phi1 = -1000;
  double s1 = -1000;
  int n1 = -1000;
  double l = -1000;
  int phi2 = -1000;
  double s2 = -1000;
  int n2 = -1000;
  int veces = -1000;
};
std::string datos_mu(const DatosMuroPrueba& d, const std::string& cara) {
  char b[8];
  std::snprintf(b, sizeof b, "%5d", d.phi1);
  return std::string(b) + " " + f203_mu(d.s1) + " " + d20_mu(d.n1) + " " + f203_mu(d.l) + " " +
         d20_mu(-1000) + " " + f203_mu(-1000) + " " + s20_mu(cara) + " " + d20_mu(d.phi2) + " " +
         f203_mu(d.s2) + " " + d20_mu(d.n2) + " " + d20_mu(d.veces) + " " + s20_mu("CIM") + " " +
         s20_mu("100") + " " + s20_mu("+") + " " + s20_mu("+");
}

grupo_barras barras_muro_prueba(int phi, double s, double L = -1000.0) {
  grupo_barras g;
  g.PHI1 = phi;
  g.S1 = s;
  g.L = L;
  return g;
}

// The expected files, built block by block.
struct EsperadoMuro {
  std::vector<std::string> tmp1;
  std::vector<std::string> aux;
  void bloque(int pos, const std::string& etiqueta, const std::string& linea_datos,
              const std::vector<std::vector<std::string>>& grupos) {
    aux.push_back(std::to_string(pos) + std::string(10, ' ') +
                  "datos_armadura[n_secc].armadura_muro." + etiqueta);
    tmp1.push_back("#" + std::to_string(pos));
    tmp1.push_back(linea_datos);
    for (const auto& g : grupos) tmp1.insert(tmp1.end(), g.begin(), g.end());
    tmp1.push_back(".");
  }
};

std::string une_crlf_mu(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\r\n";
  return s;
}

class PruebaBarrasMuroEst : public PruebaDespiece {
 protected:
  void SetUp() override {
    PruebaDespiece::SetUp();
    AjustesEstribos = AjustesDatosEstribos{};
    for (int k = 1; k <= 2000; ++k) {
      puntos.Ptos_x[k] = xm_mu(k);
      puntos.Ptos_y[k] = ym_mu(k);
    }
    auto& m = arm.armadura_muro;
    m[1] = m[2] = barras_muro_prueba(16, 0.20);
    m[3] = barras_muro_prueba(12, 0.20, 2.5);
    m[4] = barras_muro_prueba(12, 0.20);
    m[5] = barras_muro_prueba(20, 0.15);
    m[6] = barras_muro_prueba(12, 0.25);
    m[7] = barras_muro_prueba(10, 0.20);
    m[8] = barras_muro_prueba(20, 0.20);
    m[9] = barras_muro_prueba(8, 0.30);
  }
  void TearDown() override {
    AjustesEstribos = AjustesDatosEstribos{};
    PruebaDespiece::TearDown();
  }
  // Runs the family into muro.tMp1 / muro.Aux and returns the counter it leaves.
  int escribe(const std::string& tipo, const std::string& der, const std::string& izq) {
    geo_.tipo = tipo;
    arm.tipo_estribo = tipo;
    arm.tipo_aleta_derecha = der;
    arm.tipo_aleta_izquierda = izq;
    TArchivoTexto aux, tmp1;
    aux.asigna(sistema("muro.Aux"));
    tmp1.asigna(sistema("muro.tMp1"));
    EXPECT_TRUE(aux.crea());
    EXPECT_TRUE(tmp1.crea());
    salida_barras_est salida{aux, tmp1, 7};
    escribe_barras_muro_est(salida, geo_, puntos, arm);
    aux.cierra();
    tmp1.cierra();
    return salida.posicion;
  }
  std::vector<std::string> posiciones_escritas() const {
    std::vector<std::string> r;
    for (const auto& l : lineas_host(host("muro.tMp1")))
      if (!l.empty() && l[0] == '#') r.push_back(l);
    return r;
  }

  Ptos puntos;
  datos_ARMADURA arm;
  datos_geometria geo_;
};

// EC1, both wings ALE, distinct levels at 1027 and 1024, skin bars typed on the data window.
TEST_F(PruebaBarrasMuroEst, EC1ConAletasALEEscribeSusTreceBloques) {
  AjustesEstribos.piel_cargadero = "Ø12a0.20";
  EXPECT_EQ(escribe("EC1", "ALE", "ALE"), 42);

  EsperadoMuro e;
  const std::string ini_esp = g1_mu({xy_mu(58, 56), pm_mu(58), xy_mu(58, 46), pm_mu(46)});
  const std::string fin_esp = g1_mu({xy_mu(75, 89), pm_mu(75), xy_mu(75, 78), pm_mu(78)});
  const double s1 = ang_mu(75, 89), s2 = ang3_mu(75, 77, 78);
  e.bloque(21, "v_cara_tierras", datos_mu({16, 0.2}, "INF"),
           {{g1_mu({xy_mu(1019, 56), xy_mu(1016, 56), pm_mu(1016), pm_mu(1019)}),
             g1_mu({xy_mu(56, 50), pm_mu(56), pm_mu(58), xy_mu(58, 46)}),
             g1_mu({xy_mu(89, 81), pm_mu(89), pm_mu(75), xy_mu(75, 77)}),
             hook_mu(0.58, ang_mu(75, 89), 0, 0)}});
  e.bloque(
      22, "refuerzo_cara_tierras", datos_mu({12, 0.2, -1000, 2.5}, "SUP"),
      {{g1_mu({pm_mu(1019, 0, 2.5), pm_mu(1016, 0, 2.5), pm_mu(1017), pm_mu(1018)}),
        g1_mu({xy_mu(58, 56), pm_mu(58, 0, 2.5), pm_mu(58), xy_mu(58, 46)}),
        g1_mu({xy_mu(75, 89), pm_mu(75, 0, 2.5), pm_mu(75), xy_mu(75, 77)}), hook_mu(0, 0, 0, 0)}});
  e.bloque(23, "espera_v_cara_tierras", datos_mu({16, 0.2}, "SUP"),
           {{g1_mu({pm_mu(1019), pm_mu(1016), pm_mu(1017), pm_mu(1018)}), ini_esp, fin_esp,
             hook_mu(0.83, s1, 0.35 * 0.83, s2)}});
  e.bloque(24, "espera_refuerzo_cara_tierras", datos_mu({12, 0.2}, "SUP"),
           {{g1_mu({pm_mu(1019), pm_mu(1016), pm_mu(1016), pm_mu(1019)}), ini_esp, fin_esp,
             hook_mu(2 * 0.63, s1, 0.35 * 0.63, s2)}});
  const int tramos[7][2] = {{1027, 1015}, {1275, 1027}, {1024, 1275}, {1025, 1024},
                            {1276, 1025}, {1276, 1026}, {1035, 1026}};
  std::vector<std::vector<std::string>> grupos5;
  for (int g = 0; g < 7; ++g) {
    const int a = tramos[g][0], b = tramos[g][1];
    grupos5.push_back({g1_mu({pm_mu(a), xy_mu(b, a), xy_mu(b, a), pm_mu(a)}),
                       g1_mu({pm_mu(b, 1), pm_mu(b), xy_mu(b, 1016), xy_mu(b, 1016, 1)}),
                       g == 0 ? marca_mu('1')
                              : g1_mu({pm_mu(a, -1), pm_mu(a), xy_mu(a, 1016), xy_mu(a, 1016, -1)}),
                       hook_mu(dist_mu(81, 83), ang_mu(81, 83), 0, 0)});
  }
  e.bloque(25, "vertical_cara_exterior", datos_mu({20, 0.15}, "INF"), grupos5);
  e.bloque(32, "vertical_cara_exterior", datos_mu({20, 0.15}, "INF"),
           {{g1_mu({pm_mu(1019), pm_mu(1016), pm_mu(1016), pm_mu(1019)}), ini_esp, fin_esp,
             hook_mu(2 * 0.73, s1, 0.35 * 0.73, s2)}});
  const double d1 = dist_mu(109, 102) - 0.1, d2 = dist_mu(305, 309) - 0.1;
  e.bloque(33, "h_cara_tierras", datos_mu({12, 0.25}, "INF"),
           {{g1_mu({xy_mu(1016, 56), xy_mu(1016, 58), xy_mu(1019, 89), xy_mu(1019, 75)}),
             g1_mu({pm_mu(110), pm_mu(103), pm_mu(102), pm_mu(109)}),
             g1_mu({pm_mu(109), pm_mu(102), pm_mu(103), pm_mu(110)}),
             hook_mu(d1, ang_mu(102, 109), d2, ang_mu(103, 110))}});
  const std::string h8 = hook_mu(d1, ang_mu(109, 102), d2, ang_mu(305, 309));
  e.bloque(34, "h_cara_exterior", datos_mu({10, 0.2}, "INF"),
           {{g1_mu({pm_mu(1015), pm_mu(1022), pm_mu(1022), pm_mu(1015)}),
             g1_mu({pm_mu(102), pm_mu(109), pm_mu(305), pm_mu(309)}),
             g1_mu({pm_mu(310), pm_mu(306), pm_mu(109), pm_mu(102)}), h8},
            {g1_mu({xy_mu(1025, 1023), xy_mu(1025, 1035), xy_mu(1025, 1035), xy_mu(1025, 1023)}),
             g1_mu({pm_mu(312), pm_mu(308), pm_mu(110), pm_mu(103)}),
             g1_mu({pm_mu(103), pm_mu(110), pm_mu(307), pm_mu(311)}), h8},
            {g1_mu({pm_mu(1022), pm_mu(1016), pm_mu(1019), pm_mu(1035)}),
             g1_mu({pm_mu(102), pm_mu(109), pm_mu(110), pm_mu(103)}),
             g1_mu({pm_mu(103), pm_mu(110), pm_mu(109), pm_mu(102)}),
             hook_mu(d1, ang_mu(109, 102), dist_mu(110, 103) - 0.1, ang_mu(110, 103))}});
  const std::string rep_piel = g1_mu({pm_mu(57), pm_mu(49), pm_mu(49), pm_mu(57)});
  const double ap = ang_mu(1015, 1016);
  e.bloque(37, "piel_cargadero", datos_mu({20, 0.2}, "INF"),
           {{rep_piel,
             geo_mu('4', {pm_mu(1024, 0, -1), pm_mu(1024), pm_mu(1264), pm_mu(1275), pm_mu(1027),
                          pm_mu(1015), pm_mu(1016)}),
             marca_mu('4'), hook_mu(2 * 0.73, ap, 2 * 0.73, ap)}});
  // The typed Ø12a0.20: no count, no second family.
  e.bloque(38, "piel_cargadero", datos_mu({12, 0.2}, "INF"),
           {{rep_piel, g1_mu({pm_mu(1023), pm_mu(1025), pm_mu(1024), pm_mu(1022)}), marca_mu('1'),
             hook_mu(0.44, ang_mu(1024, 1025), 0.44, ang_mu(1025, 1024))}});
  e.bloque(39, "piel_cargadero", datos_mu({20, 0.2}, "INF"),
           {{rep_piel,
             geo_mu('4', {xy_mu(1035, 1019), pm_mu(1035), pm_mu(1026), pm_mu(1276), pm_mu(1265),
                          pm_mu(1025), pm_mu(1025, 0, -1)}),
             marca_mu('4'), hook_mu(2 * 0.73, ap, 2 * 0.73, ap)}});
  const std::string rep_lat = g1_mu({pm_mu(58), pm_mu(48), pm_mu(48), pm_mu(58)});
  DatosMuroPrueba piel{8, 0.3};
  piel.veces = 2;
  e.bloque(40, "piel_laterales", datos_mu(piel, "INF"),
           {{rep_lat, g1_mu({pm_mu(58), pm_mu(48), pm_mu(50), pm_mu(51)}),
             g1_mu({pm_mu(84), pm_mu(82), pm_mu(80), xy_mu(80, 77)}), hook_mu(0, 0, 0, 0)}});
  e.bloque(41, "espera_piel_laterales", datos_mu(piel, "INF"),
           {{rep_lat, g1_mu({xy_mu(58, 46), xy_mu(48, 46), pm_mu(48), pm_mu(50)}), marca_mu('4'),
             hook_mu(0.35 * 0.29, ang_mu(46, 60), 2 * 0.29, ang_mu(48, 50))}});

  EXPECT_EQ(lee_bytes("muro.tMp1"), une_crlf_mu(e.tmp1));
  EXPECT_EQ(lee_bytes("muro.Aux"), une_crlf_mu(e.aux));
  // The point-file bars are back in the item, and the side skin keeps VECES 2.
  EXPECT_EQ(arm.armadura_muro[8], barras_muro_prueba(20, 0.20));
  EXPECT_EQ(arm.armadura_muro[9].VECES, 2);
  const std::vector<std::string> memo = {
      "Generando armadura 21", "Generando armadura 22", "Generando armadura 23",
      "Generando armadura 24", "Generando armadura 25", "Generando armadura 32",
      "Generando armadura 33", "Generando armadura 34", "Generando armadura 37",
      "Generando armadura 38", "Generando armadura 39", "Generando armadura 40",
      "Generando armadura 41", "Generando armadura 42"};
  EXPECT_EQ(LineasMenu, memo);
}

// EC2, right wing MVL and left wing ALE: three exterior stretches, four exterior horizontals, only
// the last skin block under the bearing beam. Block 1 takes the hook angle 84 → 85, as the starter
// blocks of a right MVL wing do.
TEST_F(PruebaBarrasMuroEst, EC2ConAletaDerechaMVLEscribeSusBloques) {
  EXPECT_EQ(escribe("EC2", "MVL", "ALE"), 43);

  EsperadoMuro e;
  const std::string ini_esp = g1_mu({xy_mu(58, 56), pm_mu(58), xy_mu(58, 46), pm_mu(46)});
  const std::string fin_esp = g1_mu({xy_mu(85, 84), pm_mu(85), xy_mu(85, 75), pm_mu(75)});
  const double s1 = ang_mu(84, 85), s2 = ang3_mu(85, 74, 75);
  e.bloque(21, "v_cara_tierras", datos_mu({16, 0.2}, "INF"),
           {{g1_mu({xy_mu(1019, 56), xy_mu(1016, 56), pm_mu(1016), pm_mu(1019)}),
             g1_mu({xy_mu(56, 50), pm_mu(56), pm_mu(58), xy_mu(58, 46)}),
             g1_mu({xy_mu(84, 87), pm_mu(84), pm_mu(85), xy_mu(85, 89)}),
             hook_mu(0.58, ang_mu(84, 85), 0, 0)}});
  e.bloque(
      22, "refuerzo_cara_tierras", datos_mu({12, 0.2, -1000, 2.5}, "SUP"),
      {{g1_mu({pm_mu(1019, 0, 2.5), pm_mu(1016, 0, 2.5), pm_mu(1017), pm_mu(1018)}),
        g1_mu({xy_mu(58, 56), pm_mu(58, 0, 2.5), pm_mu(58), xy_mu(58, 46)}),
        g1_mu({xy_mu(85, 84), pm_mu(85, 0, 2.5), pm_mu(85), xy_mu(85, 89)}), hook_mu(0, 0, 0, 0)}});
  e.bloque(23, "espera_v_cara_tierras", datos_mu({16, 0.2}, "SUP"),
           {{g1_mu({pm_mu(1019), pm_mu(1016), pm_mu(1017), pm_mu(1018)}), ini_esp, fin_esp,
             hook_mu(0.83, s1, 0.35 * 0.83, s2)}});
  e.bloque(24, "espera_refuerzo_cara_tierras", datos_mu({12, 0.2}, "SUP"),
           {{g1_mu({pm_mu(1019), pm_mu(1016), pm_mu(1016), pm_mu(1019)}), ini_esp, fin_esp,
             hook_mu(2 * 0.63, s1, 0.35 * 0.63, s2)}});
  const std::string h5 = hook_mu(0.73, 90, 0, 0);
  const std::string ini_1014 = g1_mu({pm_mu(1014, 1), pm_mu(1014), pm_mu(1016), pm_mu(1016, 1)});
  e.bloque(25, "vertical_cara_exterior", datos_mu({20, 0.15}, "INF"),
           {{g1_mu({pm_mu(1014), xy_mu(1025, 1014), pm_mu(1025), pm_mu(1016)}), ini_1014,
             marca_mu('1'), h5},
            {g1_mu({pm_mu(1024), pm_mu(1026), pm_mu(1027), pm_mu(1025)}),
             g1_mu({pm_mu(1024, 1), pm_mu(1024), pm_mu(1025), pm_mu(1025, 1)}), marca_mu('1'), h5},
            {g1_mu({xy_mu(1027, 1020), pm_mu(1020), pm_mu(1019), pm_mu(1027)}), ini_1014,
             marca_mu('1'), h5}});
  e.bloque(32, "vertical_cara_exterior", datos_mu({20, 0.15}, "INF"),
           {{g1_mu({pm_mu(1019), pm_mu(1016), pm_mu(1016), pm_mu(1019)}), ini_esp, fin_esp,
             hook_mu(2 * 0.73, s1, 0.35 * 0.73, s2)}});
  const double d1 = dist_mu(109, 102) - 0.1, d2 = dist_mu(305, 309) - 0.1;
  e.bloque(33, "h_cara_tierras", datos_mu({12, 0.25}, "INF"),
           {{g1_mu({xy_mu(1016, 56), xy_mu(1016, 58), xy_mu(1019, 84), xy_mu(1019, 85)}),
             g1_mu({pm_mu(110), pm_mu(103), pm_mu(102), pm_mu(109)}),
             g1_mu({pm_mu(109), pm_mu(102), pm_mu(103), pm_mu(110)}),
             hook_mu(d1, ang_mu(102, 109), d2, ang_mu(103, 110))}});
  e.bloque(34, "h_cara_exterior", datos_mu({10, 0.2}, "INF"),
           {{g1_mu({xy_mu(1014, 1024), pm_mu(1014), xy_mu(1020, 1026), xy_mu(1020, 1014)}),
             g1_mu({pm_mu(1014), pm_mu(1016), pm_mu(1019), pm_mu(1020)}), marca_mu('1'),
             hook_mu(d1, 90, d2, 90)},
            {g1_mu({pm_mu(1016), xy_mu(1014, 1024), xy_mu(1025, 1024), pm_mu(1025)}),
             g1_mu({pm_mu(1014), pm_mu(1016), pm_mu(1025), pm_mu(1019)}), marca_mu('1'),
             hook_mu(d1, 90, d2, 0)},
            {g1_mu({pm_mu(1025), pm_mu(1024), pm_mu(1027), pm_mu(1026)}),
             g1_mu({pm_mu(1024), pm_mu(1025), pm_mu(1027), pm_mu(1026)}), marca_mu('1'),
             hook_mu(d1, 90, d2, 0)},
            {g1_mu({pm_mu(1027), pm_mu(1026), xy_mu(1019, 1026), pm_mu(1019)}),
             g1_mu({pm_mu(1016), pm_mu(1027), pm_mu(1019), pm_mu(1020)}), marca_mu('1'),
             hook_mu(d1, 0, d2, 90)}});
  const double ap = ang_mu(1015, 1016);
  e.bloque(40, "piel_cargadero", datos_mu({20, 0.2}, "INF"),
           {{g1_mu({pm_mu(57), pm_mu(49), pm_mu(49), pm_mu(57)}),
             g1_mu({pm_mu(1027), pm_mu(1026), pm_mu(1024), pm_mu(1025)}), marca_mu('4'),
             hook_mu(2 * 0.73, ap, 2 * 0.73, ap)}});
  const std::string rep_lat = g1_mu({pm_mu(58), pm_mu(48), pm_mu(48), pm_mu(58)});
  DatosMuroPrueba piel{8, 0.3};
  piel.veces = 2;
  e.bloque(41, "piel_laterales", datos_mu(piel, "INF"),
           {{rep_lat, g1_mu({pm_mu(58), pm_mu(48), pm_mu(50), pm_mu(51)}),
             g1_mu({pm_mu(79), pm_mu(78), pm_mu(77), xy_mu(77, 75)}), hook_mu(0, 0, 0, 0)}});
  e.bloque(42, "espera_piel_laterales", datos_mu(piel, "INF"),
           {{rep_lat, g1_mu({xy_mu(58, 46), xy_mu(48, 46), pm_mu(48), pm_mu(50)}), marca_mu('4'),
             hook_mu(0.35 * 0.29, ang_mu(46, 60), 2 * 0.29, ang_mu(48, 50))}});

  EXPECT_EQ(lee_bytes("muro.tMp1"), une_crlf_mu(e.tmp1));
  EXPECT_EQ(lee_bytes("muro.Aux"), une_crlf_mu(e.aux));
  const std::vector<std::string> memo = {
      "Generando armadura 21", "Generando armadura 22", "Generando armadura 23",
      "Generando armadura 24", "Generando armadura 25", "Generando armadura 28",
      "Generando armadura 33", "Generando armadura 34", "Generando armadura 38",
      "Generando armadura 39", "Generando armadura 40", "Generando armadura 41",
      "Generando armadura 42", "Generando armadura 43"};
  EXPECT_EQ(LineasMenu, memo);
}

// The numbering in the other cases: equal levels at 1027 and 1024 (EC1), other body types, and a
// typed skin text that is not a bar notation.
TEST_F(PruebaBarrasMuroEst, NumeracionSegunNivelesTipoYTextoTecleado) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    bool niveles_iguales;
    const char* tecleado;
    std::vector<std::string> posiciones;
    int contador;
  };
  const std::vector<Caso> casos = {
      {"niveles iguales",
       "EC1",
       true,
       "Ø0a0.00",
       {"#21", "#22", "#23", "#24", "#32", "#33", "#35", "#36", "#37", "#38", "#39"},
       40},
      {"EAB", "EAB", false, "Ø0a0.00", {}, 21},
      {"SAB", "SAB", false, "Ø0a0.00", {}, 21},
      {"EFL", "EFL", false, "Ø0a0.00", {}, 21},
      {"texto no valido",
       "EC1",
       false,
       "Øxa0.2",
       {"#21", "#22", "#23", "#24", "#25", "#32", "#33", "#34", "#37", "#39", "#40", "#41"},
       42},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    reinicia_menu_planos();
    puntos.Ptos_y[1024] = c.niveles_iguales ? ym_mu(1027) : ym_mu(1024);
    AjustesEstribos.piel_cargadero = c.tecleado;
    EXPECT_EQ(escribe(c.tipo, "ALE", "A+M"), c.contador);
    EXPECT_EQ(posiciones_escritas(), c.posiciones);
    if (c.posiciones.empty()) {
      EXPECT_EQ(lee_bytes("muro.Aux"), "");
      EXPECT_TRUE(LineasMenu.empty());
    }
    if (std::string(c.tecleado) == "Øxa0.2") {
      EXPECT_NE(std::find(LineasMenu.begin(), LineasMenu.end(),
                          "Dato de armadura no válido en Armadura de piel bajo cargadero, "
                          "texto: Øxa0.2"),
                LineasMenu.end());
      EXPECT_EQ(arm.armadura_muro[8], barras_muro_prueba(20, 0.20));
    }
  }
}

}  // namespace
