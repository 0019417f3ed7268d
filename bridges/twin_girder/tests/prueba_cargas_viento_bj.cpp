// Wind, support-settlement and temperature cases of the load step, checked against loads worked
// out by hand from the pressures and depths, against the temperature strains of the section
// tables (computed by the strain routines directly) and against the ".TEM" layout, on the small
// twin-girder job of the section-step tests (two girders, stations 1 .. 5 at chainage 1000, 1010,
// ... 1040, girder depth 2.0 m, bottom slab over stations 1 and 2).
//
// Step 1 runs first and writes the real section tables; the bar listing is written by hand with
// one row per bar the cases ask for, each bar with its own coordinates, so every load line shows
// which bar it was placed on: girder g, bar k from (g, 10 (k - 1), 98) to (g, 10 k, 98); shaft k
// of pier j from (10 j + k, 0, 80) to (10 j + k, 0, 98); the lowest connection of girder g at
// station s from (g, 10 (s - 1), 97) to (g, 10 (s - 1), 98).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/twin_girder/cargas_viento_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_cargas_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

std::vector<std::string> vto_campos(const std::string& linea) {
  std::istringstream in(linea);
  std::vector<std::string> f;
  for (std::string x; in >> x;) f.push_back(x);
  return f;
}

double vto_real(const std::string& texto) {
  double v = 0.0;
  EXPECT_TRUE(convierte_real(texto, v)) << texto;
  return v;
}

struct VtoBarra {
  int etiqueta;
  double x1, y1, z1, x2, y2, z2;
};

int vto_viga(int g, int k) { return 100000 + 1000 * g + k; }

// A load line as read: its letters before the values, its values, its coordinates.
struct VtoLinea {
  std::string letras;
  std::vector<double> valores;
  std::vector<double> coordenadas;
};

// "S K L Y U v1 v2 K x1 .. z2" and the like: letters up to the first number, then the values up
// to the letter "K", then the coordinates. "K V 0.0 0.0 v x y z": the value and the point.
VtoLinea vto_lee_linea(const std::string& linea) {
  VtoLinea r;
  const auto f = vto_campos(linea);
  std::size_t i = 0;
  if (f.size() >= 2 && f[0] == "K" && f[1] == "V") {
    r.letras = "K V";
    for (i = 2; i < f.size(); ++i) r.coordenadas.push_back(vto_real(f[i]));
    r.valores = {r.coordenadas[2]};
    r.coordenadas.erase(r.coordenadas.begin(), r.coordenadas.begin() + 3);
    return r;
  }
  double v = 0.0;
  for (; i < f.size() && !convierte_real(f[i], v); ++i)
    r.letras += (r.letras.empty() ? "" : " ") + f[i];
  for (; i < f.size() && f[i] != "K"; ++i) r.valores.push_back(vto_real(f[i]));
  for (++i; i < f.size(); ++i) r.coordenadas.push_back(vto_real(f[i]));
  return r;
}

class CargasVientoBJ : public PruebaSeccionesBJ {
 protected:
  // Step 1 on the job, then the data of the load step as the step reads them, for `vanos` x
  // `divisiones` = 4 stretches over the five stations of the tables.
  void prepara(int vanos = 1, int divisiones = 4) {
    escribe_obra();
    std::string barra;
    preproceso_secciones_bj(barra);
    lee_tablero_vigas(ArchivoDatos, d.tablero);
    d.num_vigas = d.tablero.NumeroVigas;
    d.vanos = vanos;
    d.divisiones = divisiones;
    lee_losa_superior_BJ(ArchivoDatos, *superior);
    lee_losa_inferior_BJ(ArchivoDatos, *inferior);
    lee_replanteo_planta_bj(BaseObra, 1, 4, *replanteo);
    d.losa_superior = superior.get();
    d.losa_inferior = inferior.get();
    d.con_losa_inferior = inferior->existe;
    d.replanteo = replanteo.get();
    d.tipos_pila = tipos.get();
    d.pilas = pilas.get();
    d.BarraEstado = &estado;
  }

  // Pier 1 (support 2) of two shafts of a type 2.0 wide and 1.5 deep.
  void pone_pila() {
    (*tipos)[3].ancho = 2.0;
    (*tipos)[3].canto = 1.5;
    (*pilas)[2].num_secciones = 1;
    (*pilas)[2].tipo_seccion[1] = 3;
    d.num_fustes[1] = 2;
  }

  // The bar listing with every bar of `barras`, then read into the data.
  void escribe_listado(const std::vector<VtoBarra>& barras) {
    const std::string raya = "     " + std::string(135, '_');
    std::string t = "     Listado de barras del modelo\r\n\r\n[LISTADO DE BARRAS]\r\n" + raya +
                    "\r\n     Punto de origen   Punto final\r\n     Etiqueta  Número de orden\r\n" +
                    raya + "\r\n\r\n";
    int n = 0;
    for (const VtoBarra& b : barras) {
      t += "      " + std::to_string(b.etiqueta) + "         " + formatea_fijo(++n, 0, 4) +
           "         ";
      for (double v : {b.x1, b.y1, b.z1, b.x2, b.y2, b.z2}) t += formatea_fijo(v, 3, 12) + "  ";
      t += "  Barra\r\n";
    }
    t += "\r\n";
    escribe_bytes("obra.CBA", t);
    d.barras.lee(BaseObra + ".CBA");
  }

  // Girder bars of both girders over `tramos` stretches, the two shafts of pier 1 and the lowest
  // connections at stations 1 and `tramos` + 1; `falta` leaves one label out.
  std::vector<VtoBarra> barras_modelo(int tramos, int falta = 0) const {
    std::vector<VtoBarra> b;
    for (int g = 1; g <= 2; ++g)
      for (int k = 1; k <= tramos; ++k)
        b.push_back({vto_viga(g, k), double(g), 10.0 * (k - 1), 98, double(g), 10.0 * k, 98});
    for (int k = 1; k <= 2; ++k) b.push_back({10100 + k, 10.0 + k, 0, 80, 10.0 + k, 0, 98});
    for (int g = 1; g <= 2; ++g)
      for (int s : {1, tramos + 1})
        b.push_back(
            {600000 + 1000 * g + s, double(g), 10.0 * (s - 1), 97, double(g), 10.0 * (s - 1), 98});
    std::erase_if(b, [&](const VtoBarra& x) { return x.etiqueta == falta; });
    return b;
  }

  // The load lines of case `caso` (between the title's empty line and "ENDE"), after checking
  // that the file ends with "ENDE".
  std::vector<VtoLinea> caso(const std::string& nombre) const {
    const auto l = lineas("k4/obra.K4P/INP/KMB_" + nombre + "_Recovery.LIN");
    std::vector<VtoLinea> r;
    EXPECT_GE(l.size(), 3u) << nombre;
    if (l.size() < 3) return r;
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l.back(), "ENDE");
    for (std::size_t i = 2; i + 1 < l.size(); ++i)
      if (!l[i].empty()) r.push_back(vto_lee_linea(l[i]));
    return r;
  }

  bool existe_caso(const std::string& nombre) const {
    return std::filesystem::exists(host("k4/obra.K4P/INP/KMB_" + nombre + "_Recovery.LIN"));
  }

  DatosCargasBJ d;
  std::string estado;
  std::unique_ptr<LosaSuperiorBJ> superior = std::make_unique<LosaSuperiorBJ>();
  std::unique_ptr<LosaInferiorBJ> inferior = std::make_unique<LosaInferiorBJ>();
  std::unique_ptr<TablaReplanteo> replanteo = std::make_unique<TablaReplanteo>();
  std::unique_ptr<TSeccionesPila> tipos = std::make_unique<TSeccionesPila>();
  std::unique_ptr<TDefinicionesPilas> pilas = std::make_unique<TDefinicionesPilas>();
};

void vto_espera_barra(const VtoLinea& l, int g, int k) {
  ASSERT_EQ(l.coordenadas.size(), 6u);
  EXPECT_EQ(l.coordenadas,
            (std::vector<double>{double(g), 10.0 * (k - 1), 98, double(g), 10.0 * k, 98}));
}

}  // namespace

// Two spans of two stretches over the five stations, so pier 1 stands at station 3. Deck pressure
// 200 kg/m2, parapets 1.0 and 0.5 m, girder depth 2.0 m: 2 kN/m2 x 3.5 m = 7 kN/m across the deck
// on girder 1 only, with the moment ((2.0 + 1.0) 0.6 - 2.0 + c) x 7 about the girder's centroid
// c; 150 kg/m2 on the piers' 1.5 m depth = 2.25 kN/m. Lengthwise a quarter of 7 kN/m shared by the
// two girders, 0.875 kN/m each, and 100 kg/m2 on the piers' 2.0 m width = 2 kN/m.
TEST_F(CargasVientoBJ, VientoTransversalYLongitudinalDesdeCantoPetosYPresiones) {
  prepara(2, 2);
  pone_pila();
  escribe_listado(barras_modelo(4));
  d.cargas.viento_tablero = 200.0;
  d.cargas.altura_peto_1 = 1.0;
  d.cargas.altura_peto_2 = 0.5;
  d.cargas.viento_transversal_pila = 150.0;
  d.cargas.viento_longitudinal_pila = 100.0;
  genera_viento_transversal_bj(d);
  genera_viento_longitudinal_bj(d);

  EXPECT_EQ(lineas("k4/obra.K4P/INP/KMB_VienTran_Recovery.LIN")[0],
            "L 'VIENTO TRANS 200 kg/m2 en tablero y 150 kg/m2 en pilas' B 'Modelo de ELST0' E 3 A "
            "A T G");
  const auto t = caso("VienTran");
  ASSERT_EQ(t.size(), 4u * 2 + 2);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const VtoLinea& fuerza = t[2 * (i - 1)];
    const VtoLinea& momento = t[2 * (i - 1) + 1];
    EXPECT_EQ(fuerza.letras, "S K L Y U");
    ASSERT_EQ(fuerza.valores.size(), 2u);
    EXPECT_NEAR(fuerza.valores[0], -7.0, 1e-12);
    EXPECT_NEAR(fuerza.valores[1], -7.0, 1e-12);
    vto_espera_barra(fuerza, 1, i);
    EXPECT_EQ(momento.letras, "S M L X L");
    const double c1 = lee_valor_cdg_bj(BaseObra, i, 3), c2 = lee_valor_cdg_bj(BaseObra, i + 1, 3);
    ASSERT_EQ(momento.valores.size(), 2u);
    EXPECT_NEAR(momento.valores[0], (3.0 * 0.6 - 2.0 + c1) * 7.0, 1e-12);
    EXPECT_NEAR(momento.valores[1], (3.0 * 0.6 - 2.0 + c2) * 7.0, 1e-12);
    vto_espera_barra(momento, 1, i);
  }
  for (int k = 1; k <= 2; ++k) {
    const VtoLinea& p = t[8 + k - 1];
    EXPECT_EQ(p.letras, "S K L Y L");
    ASSERT_EQ(p.valores.size(), 1u);
    EXPECT_NEAR(p.valores[0], -2.25, 1e-12);
    EXPECT_EQ(p.coordenadas, (std::vector<double>{10.0 + k, 0, 80, 10.0 + k, 0, 98}));
  }

  const auto l = caso("VienLong");
  ASSERT_EQ(l.size(), 4u * 2 + 2);
  for (int i = 1; i <= 4; ++i)
    for (int g = 1; g <= 2; ++g) {
      const VtoLinea& x = l[2 * (i - 1) + g - 1];
      EXPECT_EQ(x.letras, "S K L X U");
      EXPECT_EQ(x.valores, (std::vector<double>{-0.875, -0.875}));
      vto_espera_barra(x, g, i);
    }
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(l[8 + k - 1].letras, "S K L Z L");
    EXPECT_EQ(l[8 + k - 1].valores, (std::vector<double>{-2.0}));
  }
}

// Vertical wind 60 kg/m2 on the 12 m square width: 7.2 kN/m on girder 1 (global Z) and, with the
// left overhang set to 2.0 m, the moment -(0.25 x 12 - 2.0) x 7.2 = -7.2 kN m/m.
// A girder bar missing from the listing is reported and gets no line, the others still do.
TEST_F(CargasVientoBJ, VientoVerticalSobreLaVigaIzquierdaYBarraAusenteSinLinea) {
  prepara();
  escribe_listado(barras_modelo(4, vto_viga(1, 3)));
  d.tablero.VoladizoIzquierdo = 2.0;
  d.cargas.viento_vertical_tablero = 60.0;
  genera_viento_vertical_bj(d);
  const auto v = caso("VienVert");
  ASSERT_EQ(v.size(), 3u * 2);
  const int tramos[3] = {1, 2, 4};
  for (int n = 0; n < 3; ++n) {
    SCOPED_TRACE(tramos[n]);
    EXPECT_EQ(v[2 * n].letras, "S K G Z U");
    ASSERT_EQ(v[2 * n].valores.size(), 2u);
    EXPECT_NEAR(v[2 * n].valores[0], -7.2, 1e-12);
    EXPECT_NEAR(v[2 * n].valores[1], -7.2, 1e-12);
    vto_espera_barra(v[2 * n], 1, tramos[n]);
    EXPECT_EQ(v[2 * n + 1].letras, "S M L X L");
    ASSERT_EQ(v[2 * n + 1].valores.size(), 2u);
    EXPECT_NEAR(v[2 * n + 1].valores[0], -7.2, 1e-12);
    EXPECT_NEAR(v[2 * n + 1].valores[1], -7.2, 1e-12);
  }
  EXPECT_EQ(ultimo_aviso(),
            "No se encuentra la barra 101003 en el listado de barras " + ruta_pantalla(BaseObra + ".CBA"));
}

// A settlement of -0.02 m (the support rises): one case per support, each line imposing +0.02
// on the node at the start of the lowest connections (abutments) or at the end of the shafts
// (pier). No settlement: no case at all.
TEST_F(CargasVientoBJ, UnCasoDeDescensoPorApoyoYNingunoSinDescenso) {
  prepara(2, 2);
  pone_pila();
  escribe_listado(barras_modelo(4));
  d.descenso = 0.0;
  genera_descensos_apoyos_bj(d);
  for (const char* c : {"DescE-1", "DescP-1", "DescE-2"}) EXPECT_FALSE(existe_caso(c)) << c;

  d.descenso = -0.02;
  genera_descensos_apoyos_bj(d);
  struct Esperado {
    const char* caso;
    std::vector<std::vector<double>> puntos;
  };
  const Esperado casos[] = {
      {"DescE-1", {{1, 0, 97}, {2, 0, 97}}},
      {"DescP-1", {{11, 0, 98}, {12, 0, 98}}},
      {"DescE-2", {{1, 40, 97}, {2, 40, 97}}},
  };
  for (const Esperado& e : casos) {
    SCOPED_TRACE(e.caso);
    const auto l = caso(e.caso);
    ASSERT_EQ(l.size(), e.puntos.size());
    for (std::size_t i = 0; i < l.size(); ++i) {
      EXPECT_EQ(l[i].letras, "K V");
      EXPECT_EQ(l[i].valores, (std::vector<double>{0.02}));
      EXPECT_EQ(l[i].coordenadas, e.puntos[i]);
    }
  }
  EXPECT_EQ(lineas("k4/obra.K4P/INP/KMB_DescP-1_Recovery.LIN")[0],
            "L 'DESCENSO DE APOYO P-1 DE -2 cm' B 'Modelo de ELST0' E 2 A A T G E");
}

namespace {

// The lines of ".TEM" from the empty line after the listing header on.
std::vector<std::string> vto_tras_cabecera(const std::vector<std::string>& l) {
  std::size_t i = 0;
  while (i < l.size() && l[i] != "[TENSIONES EN LA SECCIÓN]") ++i;
  EXPECT_GE(i, 3u);
  return i < 3 ? l : std::vector<std::string>(l.begin() + static_cast<long>(i) - 3, l.end());
}

// Field of width w at column `desde` (0-based) of a row, as a real (right-aligned).
double vto_columna(const std::string& fila, std::size_t desde, std::size_t w) {
  EXPECT_GE(fila.size(), desde + w);
  const std::string campo = fila.substr(desde, w);
  const std::size_t i = campo.find_first_not_of(' ');
  return vto_real(i == std::string::npos ? campo : campo.substr(i));
}

}  // namespace

// Steel 25 degrees, concrete 15: free strains 3e-4 and 1.5e-4. Stretch 1 has the bottom slab at
// both stations (the strain routine with bottom slab, ratio Ec(bottom) / Ec(deck)), stretches 2
// to 4 do not. Each girder bar gets its curvature and its axial strain at both ends; the table
// holds the head with the bottom-slab columns and one row per station with the last girder's
// stresses (concrete x 10 Ec / 1000, steel x Ea / 10), the bottom slab at 0 from station 2 on.
// Station 1 (abscissa 0, the start of both slabs) finds its slab definitions.
TEST_F(CargasVientoBJ, TemperaturaConLosaInferiorEnElPrimerTramo) {
  prepara();
  escribe_listado(barras_modelo(4));
  d.cargas.temperatura_acero = 25.0;
  d.cargas.temperatura_hormigon = 15.0;
  genera_temperatura_bj(d);

  MaterialesBJ m;
  lee_materiales_BJ(ArchivoDatos, m);
  const double Ec = calcula_modulo_Ec(1, m.hormigon_tablero);
  const double ratio = calcula_modulo_Ec(1, m.hormigon_losa_inferior) / Ec;
  const double es = 3e-4, ec = 1.5e-4;
  std::vector<DeformacionesTemperaturaBJ> ini(5), fin(5);  // per stretch, girder 2
  const auto l = caso("Temperat");
  ASSERT_EQ(l.size(), 4u * 2 * 2);
  for (int v = 1; v <= 4; ++v)
    for (int g = 1; g <= 2; ++g) {
      SCOPED_TRACE(std::to_string(v) + "/" + std::to_string(g));
      DeformacionesTemperaturaBJ a, b;
      if (v == 1)
        calcula_tensiones_temperatura_li_bj(BaseObra, v, 2, g, 0.30, 2.0, 0.25, 0.30, 2.0, 0.25,
                                            false, false, es, ec, 1.0, ratio, a, b);
      else
        calcula_tensiones_temperatura_bj(BaseObra, v, 2, g, 0.30, 2.0, 0.30, 2.0, false, false, es,
                                         ec, 1.0, a, b);
      ini[static_cast<std::size_t>(v)] = a;
      fin[static_cast<std::size_t>(v)] = b;
      const VtoLinea& kappa = l[static_cast<std::size_t>(4 * (v - 1) + 2 * (g - 1))];
      const VtoLinea& axil = l[static_cast<std::size_t>(4 * (v - 1) + 2 * (g - 1) + 1)];
      EXPECT_EQ(kappa.letras, "S C Y U");
      EXPECT_EQ(axil.letras, "S D X U");
      ASSERT_EQ(kappa.valores.size(), 2u);
      ASSERT_EQ(axil.valores.size(), 2u);
      EXPECT_NEAR(kappa.valores[0], a.kappa, 1e-15);
      EXPECT_NEAR(kappa.valores[1], b.kappa, 1e-15);
      EXPECT_NEAR(axil.valores[0], a.e0, 1e-15);
      EXPECT_NEAR(axil.valores[1], b.e0, 1e-15);
      EXPECT_NE(a.kappa, 0.0);
      vto_espera_barra(kappa, g, v);
    }
  const auto f = lineas_texto("k4/obra.K4P/INP/KMB_Temperat_Recovery.LIN");
  ASSERT_GE(f.size(), 3u);
  EXPECT_EQ(f[0],
            "L 'TEMPERATURA de valor 15 ºC en hormigón y 25 ºC en acero' B 'Modelo de ELST0' "
            "E 4 A A T G");
  EXPECT_EQ(f[f.size() - 2], "");

  const auto tem = vto_tras_cabecera(lineas_texto("obra.TEM"));
  const std::string raya = "     " + std::string(119, '_');
  const std::vector<std::string> cabecera = {
      "",
      "     Tensiones isostáticas en la sección por efecto de la compatibilidad [MPa]",
      "                     Acciones de temperatura. Valores reversibles",
      "[TENSIONES EN LA SECCIÓN]",
      raya,
      "                         -------- Losa superior --------    ------ Sección metálica -----  "
      "  -------- Losa inferior ------ ",
      "     Sección     pK      fibra superior   fibra inferior    fibra superior fibra inferior "
      "   fibra superior fibra inferior",
      raya,
      ""};
  ASSERT_EQ(tem.size(), cabecera.size() + 5);
  EXPECT_EQ(std::vector<std::string>(tem.begin(), tem.begin() + 9), cabecera);
  for (int s = 1; s <= 5; ++s) {
    SCOPED_TRACE(s);
    const std::string& fila = tem[8 + static_cast<std::size_t>(s)];
    ASSERT_EQ(fila.size(), 113u);
    EXPECT_EQ(fila.substr(0, 11), "      " + formatea_fijo(s, 0, 3) + "  ");
    EXPECT_EQ(fila.substr(11, 10), formatea_fijo(1000.0 + 10 * (s - 1), 3, 10));
    const DeformacionesTemperaturaBJ& x = s <= 4 ? ini[static_cast<std::size_t>(s)] : fin[4];
    const double esperado[6] = {x.sup_losa * 10 * Ec / 1000,
                                x.inf_losa * 10 * Ec / 1000,
                                x.sup_acero * m.modulo_estructural / 10,
                                x.inf_acero * m.modulo_estructural / 10,
                                x.sup_losa_inf * 10 * Ec / 1000,
                                x.inf_losa_inf * 10 * Ec / 1000};
    const std::size_t desde[6] = {21, 39, 57, 72, 90, 105};
    for (int c = 0; c < 6; ++c)
      EXPECT_NEAR(vto_columna(fila, desde[c], 8), s == 1 || c < 4 ? esperado[c] : 0.0, 5.1e-4) << c;
    for (std::size_t b : {29u, 47u, 65u, 80u, 98u})
      EXPECT_EQ(fila.substr(b, b == 65 || b == 98 ? 7 : 10).find_first_not_of(' '),
                std::string::npos);
  }
  // The first stretch has its bottom slab: its stresses are not 0.
  EXPECT_NE(vto_columna(tem[9], 90, 8), 0.0);
}

// Without bottom slab: the narrow head, 80-character rows, the routine without bottom slab.
TEST_F(CargasVientoBJ, TemperaturaSinLosaInferior) {
  cambia({{"[LOSA INFERIOR BJ m]", 1, "0"}});
  prepara();
  ASSERT_FALSE(d.con_losa_inferior);
  escribe_listado(barras_modelo(4));
  d.cargas.temperatura_acero = 25.0;
  d.cargas.temperatura_hormigon = 15.0;
  genera_temperatura_bj(d);
  const auto tem = vto_tras_cabecera(lineas_texto("obra.TEM"));
  const std::string raya = "     " + std::string(86, '_');
  const std::vector<std::string> cabecera = {
      "",
      "     Tensiones isostáticas en la sección por efecto de la compatibilidad [MPa]",
      "                   Acciones de temperatura. Valores reversibles",
      "[TENSIONES EN LA SECCIÓN]",
      raya,
      "                         -------- Losa superior --------    ------ Sección metálica ----- ",
      "     Sección     pK      fibra superior   fibra inferior    fibra superior fibra inferior ",
      raya,
      ""};
  ASSERT_EQ(tem.size(), cabecera.size() + 5);
  EXPECT_EQ(std::vector<std::string>(tem.begin(), tem.begin() + 9), cabecera);
  DeformacionesTemperaturaBJ a, b;
  calcula_tensiones_temperatura_bj(BaseObra, 2, 2, 2, 0.30, 2.0, 0.30, 2.0, false, false, 3e-4,
                                   1.5e-4, 1.0, a, b);
  MaterialesBJ m;
  lee_materiales_BJ(ArchivoDatos, m);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(tem[8 + static_cast<std::size_t>(s)].size(), 80u) << s;
  EXPECT_NEAR(vto_columna(tem[10], 72, 8), a.inf_acero * m.modulo_estructural / 10, 5.1e-4);
  const auto l = caso("Temperat");
  ASSERT_EQ(l.size(), 16u);
  EXPECT_NEAR(l[6].valores[0], a.kappa, 1e-15);  // stretch 2, girder 2
}

// A job that is not a twin girder stops at the temperature case with the warning, before its
// load file or its table is written.
TEST_F(CargasVientoBJ, TipoDeEstructuraQueNoEsBijacenaDetieneElCaso) {
  prepara();
  escribe_listado(barras_modelo(4));
  cambia({{"**TIPO_DE_ESTRUCTURA", 1, "VIGAS"}});
  escribe_obra();
  std::filesystem::remove(host("obra.TEM"));
  EXPECT_EQ(detencion([&] { genera_temperatura_bj(d); }),
            "Tipo de estructura no válida: Debe ser BIJACENA");
  EXPECT_FALSE(existe_caso("Temperat"));
  EXPECT_FALSE(std::filesystem::exists(host("obra.TEM")));
}

// The three steps on the two-span job (pier at station 5 with two shafts, settlement 0.01 m):
// every bar these cases ask for is in the model's listing, so no bar is reported missing; the
// pier's shafts carry wind and the pier's settlement case; station 5 lies in the support zone, so
// the temperature curvature is 0 at the end of bar 4 and at the start of bar 5, and its row of
// the table is all 0.
class CargasVientoModeloBJ : public PruebaCargasBJ {};

TEST_F(CargasVientoModeloBJ, LosTresPasosSobreElModeloDeDosVanos) {
  dos_vanos_cargas();
  ejecuta_modelo();
  avisos_registrados().limpia();
  ejecuta_paso_cargas();
  for (const std::string& a : avisos().textos())
    EXPECT_EQ(a.find("No se encuentra la barra"), std::string::npos) << a;

  const auto cuenta = [&](const std::string& nombre) {
    const auto l = lineas_caso(nombre);
    EXPECT_GE(l.size(), 3u) << nombre;
    if (l.size() < 3) return std::size_t{0};
    EXPECT_EQ(l.back(), "ENDE") << nombre;
    std::size_t n = 0;
    for (std::size_t i = 2; i + 1 < l.size(); ++i) n += l[i].empty() ? 0 : 1;
    return n;
  };
  EXPECT_EQ(cuenta("VienTran"), 8u * 2 + 2);
  EXPECT_EQ(cuenta("VienLong"), 8u * 2 + 2);
  EXPECT_EQ(cuenta("VienVert"), 8u * 2);
  EXPECT_EQ(cuenta("DescE-1"), 2u);
  EXPECT_EQ(cuenta("DescP-1"), 2u);
  EXPECT_EQ(cuenta("DescE-2"), 2u);
  EXPECT_EQ(cuenta("Temperat"), 8u * 2 * 2);

  // Shaft k of the pier: its settlement at the end of its bar in the listing.
  const auto p = lineas_caso("DescP-1");
  for (int k = 1; k <= 2; ++k) {
    const auto fila = fila_barra(10100 + k);
    ASSERT_GE(fila.size(), 8u) << k;
    const auto l = vto_lee_linea(p[static_cast<std::size_t>(k) + 1]);
    EXPECT_EQ(l.valores, (std::vector<double>{-0.01}));
    ASSERT_EQ(l.coordenadas.size(), 3u);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(l.coordenadas[static_cast<std::size_t>(c)],
                  vto_real(fila[static_cast<std::size_t>(5 + c)]), 5e-4);
  }

  const auto t = lineas_caso("Temperat");
  const auto curvatura = [&](int bar) {
    return vto_lee_linea(t[static_cast<std::size_t>(2 + 4 * (bar - 1))]);
  };
  EXPECT_EQ(curvatura(4).valores[1], 0.0);
  EXPECT_EQ(curvatura(5).valores[0], 0.0);
  EXPECT_NE(curvatura(4).valores[0], 0.0);
  const auto tem = vto_tras_cabecera(lineas_texto("obra.TEM"));
  ASSERT_EQ(tem.size(), 9u + 9);
  const auto cinco = vto_campos(tem[13]);
  ASSERT_EQ(cinco.size(), 8u);
  EXPECT_EQ(cinco[0], "5");
  for (std::size_t c = 2; c < 8; ++c) EXPECT_EQ(cinco[c], "0.000") << c;
}
