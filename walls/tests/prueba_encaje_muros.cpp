// Placement of the walls along the axes: sections, start and end searches, the wall files M.LM1,
// M.LM2 and M.EM1, and the run of option "Encaje muros" on a small project.
//
// The synthetic project: upper axis 1 a straight northwards from (0, 0), chainage 0 .. 200; lower
// axis 1 a straight northwards from (20, -10), chainage 0 .. 200, so a point (8, y) projects on it
// at chainage y + 10, 12 m to its left. Upper levels 100 at 0, 105 at 100, 100 at 200 (no
// vertical curve); lower level 100 throughout. Upper platform edge 5 m right, cross-fall 0 %;
// lower platform edge 6 m left, left cross-fall -2 % (the right one, 3 %, must not be used).
// Earth face 8 m right of the upper axis; berm 1, slope 1.5, freeboards 0.5 and 0.5, ditch 0.5,
// minimum height 2. Hence, for 0 <= x <= 100:
//   crown = z_s - (8 - 5 - 1) / 1.5 + 0.5 = z_s - 0.833333
//   foot = 100 - 6 * 0.02 - 0.5 - 0.5 = 98.88
//   h = 0.05 x + 0.286667, which reaches 2 at x = 34.266667 (and at 165.733333 coming back).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "geometry/lectura_ejes_planta.hpp"
#include "walls/datos_muros.hpp"
#include "walls/ejes_muros.hpp"
#include "walls/encaje_muros.hpp"
#include "walls/listados_ejes_muros.hpp"
#include "walls/listados_encaje.hpp"
#include "walls/listados_muros.hpp"

namespace walls {
namespace {

constexpr double kInicioEsperado = (2.0 - 0.86 / 3.0) / 0.05;  // 34.266667

void recta_norte(eje_planta& eje, const std::string& nombre, double x0, double y0) {
  eje = eje_planta{};
  eje.nombre = nombre;
  eje.num_tramos = 1;
  eje.pk_inicial = 0.0;
  tramo_eje& t = eje.tramos[1];
  t.pk_inicio = 0.0;
  t.pk_fin = 200.0;
  t.x_inicio = x0;
  t.y_inicio = y0;
  t.x_fin = x0;
  t.y_fin = y0 + 200.0;
  eje.alzado_asociado = 1;
  calcula_pk_elementos_eje(eje);
}

void alzado(eje_alzado& eje, const std::vector<std::pair<double, double>>& vertices,
            double peralte_izq, double peralte_der) {
  eje = eje_alzado{};
  eje.nombre = "Alzado";
  eje.num_vertices = static_cast<int>(vertices.size());
  for (int k = 1; k <= eje.num_vertices; ++k) {
    eje.vertices[k].pk = vertices[k - 1].first;
    eje.vertices[k].cota = vertices[k - 1].second;
  }
  eje.num_peraltes_izq = eje.num_peraltes_der = 2;
  eje.peraltes_izq[1] = {-100.0, peralte_izq};
  eje.peraltes_izq[2] = {400.0, peralte_izq};
  eje.peraltes_der[1] = {-100.0, peralte_der};
  eje.peraltes_der[2] = {400.0, peralte_der};
  calcula_pendientes_alzado(eje);
}

class PruebaEncaje : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_datos_muros();
    BaseObra = sistema("OBRA");
    EjesSuperiores.num_ejes_planta = EjesSuperiores.num_ejes_alzado = 1;
    EjesInferiores.num_ejes_planta = EjesInferiores.num_ejes_alzado = 1;
    recta_norte(EjesSuperiores.ejes_planta[1], "Tronco", 0.0, 0.0);
    recta_norte(EjesInferiores.ejes_planta[1], "Ramal", 20.0, -10.0);
    alzado(EjesSuperiores.ejes_alzado[1], {{0.0, 100.0}, {100.0, 105.0}, {200.0, 100.0}}, 4.0, 0.0);
    alzado(EjesInferiores.ejes_alzado[1], {{0.0, 100.0}, {200.0, 100.0}}, -2.0, 3.0);
    obra_.talud = 1.5;
    obra_.resguardo1 = 0.5;
    obra_.resguardo2 = 0.5;
    obra_.altura_minima = 2.0;
    obra_.berma1 = 1.0;
    muro_.eje_superior = {1, 5.0, 0.0};
    muro_.eje_inferior = {1, -6.0, 0.0};
    muro_.sup = 1;
    muro_.desplazamiento_muro = 8.0;
    muro_.prof_cuneta = 0.5;
  }
  void TearDown() override {
    reinicia_datos_muros();
    PruebaConCarpeta::TearDown();
  }
  EjesMuro ejes() const { return resuelve_ejes_muro(muro_, EjesSuperiores, EjesInferiores); }
  // Data lines after the header's "." line.
  std::vector<std::string> datos(const std::string& sufijo) const {
    const auto l = lineas_host(host("OBRA1" + sufijo));
    auto it = std::find(l.begin(), l.end(), ".");
    EXPECT_NE(it, l.end());
    return it == l.end() ? std::vector<std::string>{} : std::vector<std::string>(it + 1, l.end());
  }
  static double campo(const std::string& linea, int k) {
    std::istringstream s(linea);
    double v = 0.0;
    for (int i = 0; i < k; ++i) s >> v;
    return v;
  }

  DatosObraMuros obra_;
  DatosMuro muro_;
  std::vector<std::string> registro_;
  RegistroProgreso registro() {
    return {[this](const std::string& t) { registro_.push_back(t); },
            [this] { registro_.clear(); }};
  }
};

TEST_F(PruebaEncaje, SeccionDesdeEjeSuperiorYDesdeEjeInferior) {
  for (int sup : {1, 0}) {
    SCOPED_TRACE(sup);
    muro_.sup = static_cast<std::uint8_t>(sup);
    muro_.desplazamiento_muro = sup == 1 ? 8.0 : -12.0;  // the same face, from either axis
    const seccion_muro s = calcula_seccion_muro(50.0, muro_, obra_, ejes());
    // The crossing and the projection converge to their own tolerances.
    EXPECT_NEAR(s.X, 8.0, 1e-3);
    EXPECT_NEAR(s.Y, 50.0, 1e-3);
    EXPECT_NEAR(s.r, 60.0, 0.01);
    EXPECT_NEAR(s.z_s, 102.5, 1e-9);
    EXPECT_NEAR(s.z_i, 100.0, 1e-9);
    EXPECT_NEAR(s.coronacion, 102.5 - 2.0 / 1.5 + 0.5, 1e-3);
    EXPECT_NEAR(s.pie, 98.88, 1e-9);
    EXPECT_NEAR(s.h, s.coronacion - s.pie, 1e-12);
    EXPECT_TRUE(s.valida);
  }
  // Where the lower platform's cross-fall is not given the section is invalid.
  muro_.sup = 1;
  muro_.desplazamiento_muro = 8.0;
  EjesInferiores.ejes_alzado[1].peraltes_izq[2].first = 150.0;
  EXPECT_TRUE(calcula_seccion_muro(139.0, muro_, obra_, ejes()).valida);
  EXPECT_FALSE(calcula_seccion_muro(145.0, muro_, obra_, ejes()).valida);
}

TEST_F(PruebaEncaje, BusquedasDelInicioYDelFinal) {
  double pk = 0.0;
  bool enc = false;
  busca_inicio_muro(muro_, obra_, ejes(), pk, enc);
  EXPECT_TRUE(enc);
  // Tolerance 1e-4 on the height, which grows 0.05 per metre.
  EXPECT_NEAR(pk, kInicioEsperado, 2.1e-3);
  EXPECT_NEAR(calcula_seccion_muro(pk, muro_, obra_, ejes()).h, 2.0, 1e-4);
  busca_final_muro(muro_, obra_, ejes(), pk, enc);
  EXPECT_TRUE(enc);
  EXPECT_NEAR(pk, 200.0 - kInicioEsperado, 2.1e-3);

  // The minimum met exactly at a sample (35.1): that sample, no bisection.
  obra_.altura_minima = 0.05 * 35.1 + 0.86 / 3.0;
  busca_inicio_muro(muro_, obra_, ejes(), pk, enc);
  EXPECT_TRUE(enc);
  EXPECT_NEAR(pk, 35.1, 1e-9);
  obra_.altura_minima = 2.0;

  // A window that starts where the wall is already high: the start stays inside the window.
  muro_.pk_min_busqueda = 50.0;
  busca_inicio_muro(muro_, obra_, ejes(), pk, enc);
  EXPECT_TRUE(enc);
  EXPECT_GE(pk, 50.0);
  EXPECT_LT(pk, 50.1);
  muro_.pk_max_busqueda = 150.0;
  busca_final_muro(muro_, obra_, ejes(), pk, enc);
  EXPECT_TRUE(enc);
  EXPECT_LE(pk, 150.0);
  EXPECT_GT(pk, 149.9);

  // A window beyond the end of the axis: not found.
  muro_.pk_min_busqueda = 500.0;
  busca_inicio_muro(muro_, obra_, ejes(), pk, enc);
  EXPECT_FALSE(enc);
  // Heights above 30 m everywhere: not found.
  muro_.pk_min_busqueda = 0.0;
  obra_.resguardo1 = 40.0;
  busca_inicio_muro(muro_, obra_, ejes(), pk, enc);
  EXPECT_FALSE(enc);
}

TEST_F(PruebaEncaje, EncajeConPksDadosEscribeLasSeccionesCada5m) {
  muro_.pk_inicial = 102.3;
  muro_.pk_final = 118.0;
  encaja_muro(1, muro_, obra_, EjesSuperiores, EjesInferiores, registro(), "Obra de prueba");
  EXPECT_EQ(registro_, (std::vector<std::string>{
                           "Buscando el inicio del muro... ", "Buscando el final del muro... ",
                           "Pk inicial muro = 102.300", "Pk final muro = 118.000",
                           "Generando Ficheros " + ruta_pantalla(BaseObra) + "1M.LM1 y " +
                               ruta_pantalla(BaseObra) + "1M.LM2",
                           "Final del Cálculo"}));
  const auto lm1 = datos("M.LM1");
  const auto lm2 = datos("M.LM2");
  ASSERT_EQ(lm1.size(), 5u);
  ASSERT_EQ(lm2.size(), 5u);
  const double pks[] = {102.3, 105.0, 110.0, 115.0, 118.0};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(pks[k]);
    const double z_s = 100.0 + 0.05 * (200.0 - pks[k]);
    EXPECT_NEAR(campo(lm1[k], 1), pks[k], 1e-9);
    EXPECT_NEAR(campo(lm1[k], 2), z_s, 1e-9);
    EXPECT_NEAR(campo(lm1[k], 3), pks[k] + 10.0, 0.01);
    EXPECT_NEAR(campo(lm1[k], 4), 100.0, 1e-9);
    EXPECT_NEAR(campo(lm1[k], 5), z_s - 2.5 / 3.0, 1e-3);
    EXPECT_NEAR(campo(lm1[k], 6), 98.88, 1e-9);
    EXPECT_NEAR(campo(lm1[k], 7), z_s - 2.5 / 3.0 - 98.88, 1e-3);
    // Face point, its distances to both axes, height.
    EXPECT_NEAR(campo(lm2[k], 1), 8.0, 1e-3);
    EXPECT_NEAR(campo(lm2[k], 2), pks[k], 1e-3);
    EXPECT_NEAR(campo(lm2[k], 3), 8.0, 1e-3);
    EXPECT_NEAR(campo(lm2[k], 4), 12.0, 1e-3);
    EXPECT_EQ(campo(lm2[k], 5), campo(lm1[k], 7));
  }
}

TEST_F(PruebaEncaje, EncajeDesdeEjeInferiorEnLosMultiplosDe5DelPkInferior) {
  muro_.sup = 0;
  muro_.desplazamiento_muro = -12.0;
  muro_.pk_inicial = 40.1;
  muro_.pk_final = 58.0;
  encaja_muro(1, muro_, obra_, EjesSuperiores, EjesInferiores, registro(), "Obra de prueba");
  const auto lm1 = datos("M.LM1");
  ASSERT_EQ(lm1.size(), 5u);
  const double pks[] = {40.1, 45.0, 50.0, 55.0, 58.0};
  const double r[] = {50.1, 55.0, 60.0, 65.0, 68.0};
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(pks[k]);
    EXPECT_NEAR(campo(lm1[k], 1), pks[k], 0.01);
    if (k == 0 || k == 4) {
      EXPECT_NEAR(campo(lm1[k], 3), r[k], 0.01);
    } else {
      EXPECT_EQ(campo(lm1[k], 3), r[k]);  // labelled with the exact multiple
    }
  }
  EXPECT_EQ(datos("M.LM2").size(), 5u);
}

TEST_F(PruebaEncaje, EncajeBuscadoYErroresDeBusqueda) {
  encaja_muro(1, muro_, obra_, EjesSuperiores, EjesInferiores, registro(), "Obra de prueba");
  EXPECT_NEAR(muro_.pk_inicial, kInicioEsperado, 2.1e-3);
  EXPECT_NEAR(muro_.pk_final, 200.0 - kInicioEsperado, 2.1e-3);
  const auto lm1 = datos("M.LM1");
  ASSERT_FALSE(lm1.empty());
  EXPECT_NEAR(campo(lm1.front(), 1), muro_.pk_inicial, 1e-3);
  EXPECT_NEAR(campo(lm1[1], 1), 35.0, 1e-9);
  EXPECT_NEAR(campo(lm1.back(), 1), muro_.pk_final, 1e-3);
  EXPECT_NEAR(campo(lm1.back(), 7), 2.0, 1e-3);

  muro_.pk_inicial = muro_.pk_final = -1000.0;
  muro_.pk_min_busqueda = 500.0;
  EXPECT_THROW(encaja_muro(1, muro_, obra_, EjesSuperiores, EjesInferiores, registro(), "Obra"),
               Detencion);
  EXPECT_EQ(avisos().avisos.back(),
            (Aviso{TipoAviso::ErrorOk, "No se encuentra el inicio del muro. Revise los datos"}));
  muro_.pk_min_busqueda = 0.0;
  muro_.pk_inicial = -1000.0;
  muro_.pk_final = -1000.0;
  muro_.pk_max_busqueda = -50.0;
  EXPECT_THROW(encaja_muro(1, muro_, obra_, EjesSuperiores, EjesInferiores, registro(), "Obra"),
               Detencion);
  EXPECT_EQ(avisos().avisos.back(),
            (Aviso{TipoAviso::ErrorOk, "No se encuentra el final del muro. Revise los datos"}));

  // An axis number outside the group.
  muro_.pk_max_busqueda = 1000000.0;
  muro_.eje_inferior.eje = 2;
  EXPECT_THROW(encaja_muro(1, muro_, obra_, EjesSuperiores, EjesInferiores, registro(), "Obra"),
               ErrorRango);
}

TEST_F(PruebaEncaje, ArchivosEnWindows1252ConCrLf) {
  escribe_cabecera_lm1(1, EjesSuperiores.ejes_planta[1], EjesInferiores.ejes_planta[1], "Obra");
  escribe_linea_lm1(nombre_archivo_muro(1, "M.LM1"), 1.5, -2.25, 1234.5675, 0.0, 1e4, 9.9999,
                    -0.25);
  escribe_cabecera_lm2(1, EjesSuperiores.ejes_planta[1], EjesInferiores.ejes_planta[1], "Obra");
  escribe_linea_lm2(nombre_archivo_muro(1, "M.LM2"), 441234.5, -4.25, -8.0, 12.0, 2.5);
  escribe_cabecera_em1(1, EjesSuperiores.ejes_planta[1], EjesInferiores.ejes_planta[1], "Obra");

  const std::string lm1 = lee_bytes("OBRA1M.LM1");
  EXPECT_NE(lm1.find("     LISTADO DE COTAS DE CORONACION Y PIE DE MURO. ALTURA\r\n"),
            std::string::npos);
  EXPECT_NE(lm1.find("     Eje superior: Tronco\r\n"), std::string::npos);
  EXPECT_NE(lm1.find("     LEYENDA - Pk eje sup: Punto kilom\xE9trico eje superior\r\n"),
            std::string::npos);
  EXPECT_NE(lm1.find("        - Cota sup muro: Cota de coronaci\xF3n del muro\r\n"),
            std::string::npos);
  EXPECT_NE(lm1.find("\r\n.\r\n"
                     "          1.500    -2.250  1234.568     0.000 10000.000    10.000    -0.250"
                     "\r\n"),
            std::string::npos);
  EXPECT_EQ(lm1.substr(lm1.size() - 2), "\r\n");

  const std::string lm2 = lee_bytes("OBRA1M.LM2");
  EXPECT_NE(lm2.find("     DEFINICION EN PLANTA Y EN ALZADO\r\n"), std::string::npos);
  EXPECT_NE(lm2.find("             xm            ym        dist eje  dist eje       h\r\n"),
            std::string::npos);
  EXPECT_NE(lm2.find("\r\n.\r\n          441234.500         -4.250    -8.000    12.000     2.500"
                     "\r\n"),
            std::string::npos);
  const std::string em1 = lee_bytes("OBRA1M.EM1");
  EXPECT_NE(
      em1.find("     LISTADO DE COTAS DE CORONACION Y PIE DE MURO. ALTURA. (MURO ESCALONADO)\r\n"),
      std::string::npos);
  EXPECT_EQ(em1.substr(em1.size() - 6), "-\r\n.\r\n");
}

// M.LM1 of wall 1 with these (chainage, foot) sections; crown 12, other columns 0.
void escribe_lm1(const std::vector<std::pair<double, double>>& secciones) {
  escribe_cabecera_lm1(1, EjesSuperiores.ejes_planta[1], EjesInferiores.ejes_planta[1], "Obra");
  for (const auto& [x, pie] : secciones) {
    escribe_linea_lm1(nombre_archivo_muro(1, "M.LM1"), x, 0.0, 0.0, 0.0, 12.0, pie, 12.0 - pie);
  }
}

TEST_F(PruebaEncaje, CimentacionEscalonada) {
  // Foot levels that spread over less than the step: one step at the lowest level.
  escribe_lm1({{0.0, 10.0}, {5.0, 9.6}, {10.0, 9.3}});
  int num = 0;
  TablaEscalones escalones;
  calcula_escalones_cimentacion(1, 1.0, num, escalones);
  ASSERT_EQ(num, 1);
  EXPECT_EQ(escalones[1].pk_inicio, 0.0);
  EXPECT_EQ(escalones[1].cota_minima, 9.3);
  EXPECT_EQ(escalones[1].cota_maxima, 10.0);
  genera_archivo_em1(1, 1.0, EjesSuperiores.ejes_planta[1], EjesInferiores.ejes_planta[1], "Obra");
  EXPECT_EQ(datos("M.EM1"),
            (std::vector<std::string>{
                "          0.000     0.000     0.000     0.000    12.000     9.300     2.700",
                "          5.000     0.000     0.000     0.000    12.000     9.300     2.700",
                "         10.000     0.000     0.000     0.000    12.000     9.300     2.700"}));

  // At 15 the spread passes 1 m: a new step starts at the section at 10, and the sections from
  // there on take its lowest level, which reaches down to the 8.4 of the section at 15 (that
  // section must not stand on a foundation above its own foot).
  struct Caso {
    std::vector<double> pies;
    double minima_escalon_2;
    std::vector<double> pies_em1;
  };
  const Caso casos[] = {
      {{10.0, 9.5, 9.0, 8.4, 8.3}, 8.3, {8.4, 8.4, 8.3, 8.3, 8.3}},
      {{10.0, 9.5, 9.0, 8.4, 8.9}, 8.4, {8.4, 8.4, 8.4, 8.4, 8.4}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.minima_escalon_2);
    std::vector<std::pair<double, double>> secciones;
    for (std::size_t k = 0; k < c.pies.size(); ++k) secciones.push_back({5.0 * k, c.pies[k]});
    escribe_lm1(secciones);
    calcula_escalones_cimentacion(1, 1.0, num, escalones);
    ASSERT_EQ(num, 2);
    EXPECT_EQ(escalones[2].pk_inicio, 10.0);
    EXPECT_EQ(escalones[2].cota_minima, c.minima_escalon_2);
    EXPECT_EQ(escalones[2].cota_maxima, 9.0);
    genera_archivo_em1(1, 1.0, EjesSuperiores.ejes_planta[1], EjesInferiores.ejes_planta[1],
                       "Obra");
    const auto em1 = datos("M.EM1");
    ASSERT_EQ(em1.size(), c.pies.size());
    for (std::size_t k = 0; k < em1.size(); ++k) {
      EXPECT_NEAR(campo(em1[k], 6), c.pies_em1[k], 1e-9);
      EXPECT_LE(campo(em1[k], 6), c.pies[k]);
      EXPECT_NEAR(campo(em1[k], 7), 12.0 - c.pies_em1[k], 1e-9);
    }
  }

  // A malformed number in M.LM1 is an input/output error.
  escribe_lm1({{0.0, 10.0}});
  {
    TArchivoTexto f;
    f.asigna(nombre_archivo_muro(1, "M.LM1"));
    ASSERT_TRUE(f.abre_anadir());
    f.escribe_linea("     5.000 x 0 0 12 9 3");
  }
  EXPECT_THROW(calcula_escalones_cimentacion(1, 1.0, num, escalones), ErrorES);
}

// Option "Encaje muros" on a small project: the common start of the run, then the option's
// steps in their order. Wall 1 is searched on the whole axis; wall 2 is set out from the lower
// axis, searched between 50 and 150 (where it is already high: both ends stay at the window's
// bounds) and has a stepped foundation.
class PruebaEncajeObra : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_datos_muros();
    std::filesystem::copy_file(std::filesystem::path(DATOS_PRUEBA) / "encaje" / "obra.CPA",
                               host("obra.CPA"));
    ArchivoDatos = sistema("obra.CPA");
    BaseObra = sistema("obra");
  }
  void TearDown() override {
    reinicia_datos_muros();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(PruebaEncajeObra, OpcionEncajeMuros) {
  std::vector<std::string> registro, estado;
  const RegistroProgreso progreso{[&](const std::string& t) { registro.push_back(t); },
                                  [&] { registro.clear(); }};
  const AvisoTexto linea_estado = [&](const std::string& t) { estado.push_back(t); };

  // Common start.
  TituloObra = ArchivoDatos;
  std::string descripcion;
  {
    TArchivoTexto f;
    f.asigna(ArchivoDatos);
    ASSERT_TRUE(f.abre_lectura());
    descripcion = f.lee_linea();
  }
  lee_ejes_obra_muros();
  lee_talud_tierras_muro();

  // Option 0.
  lee_numero_muros();
  lee_resguardos_muro();
  lee_altura_minima_muro();
  lee_bermas();
  genera_listado_puntos_singulares_alzado(BaseObra, descripcion, linea_estado);
  genera_listado_puntos_singulares_planta(BaseObra, descripcion, progreso.anade);
  ASSERT_EQ(ObraMuros.numero_muros, 2);
  double pk_inicial[3] = {}, pk_final[3] = {};
  for (int n = 1; n <= ObraMuros.numero_muros; ++n) {
    lee_prof_cuneta(n);
    lee_tipo_muro(n);
    lee_identificacion_ejes(n);
    encaja_muro(n, Muro, ObraMuros, EjesSuperiores, EjesInferiores, progreso, descripcion);
    if (Muro.escalonado == 1) {
      genera_archivo_em1(n, Muro.altura_escalon, EjesSuperiores.ejes_planta[Muro.eje_superior.eje],
                         EjesInferiores.ejes_planta[Muro.eje_inferior.eje], descripcion);
    }
    pk_inicial[n] = Muro.pk_inicial;
    pk_final[n] = Muro.pk_final;
  }
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(registro.back(), "Final del Cálculo");
  EXPECT_TRUE(std::filesystem::exists(host("obra.A01")));
  EXPECT_TRUE(std::filesystem::exists(host("obra.P01")));
  EXPECT_NEAR(pk_inicial[1], kInicioEsperado, 2.1e-3);
  EXPECT_NEAR(pk_final[1], 200.0 - kInicioEsperado, 2.1e-3);
  EXPECT_NEAR(pk_inicial[2], 50.0, 1e-3);
  EXPECT_NEAR(pk_final[2], 150.0, 1e-3);

  const std::string banner = "     " + LineaOrganizacion + " - Programa MUROS";
  struct Esperado {
    std::string archivo;
    std::string titulo;
    double pk;  // first section
  };
  const Esperado esperados[] = {
      {"obra1M.LM1", "     LISTADO DE COTAS DE CORONACION Y PIE DE MURO. ALTURA", pk_inicial[1]},
      {"obra1M.LM2", "     DEFINICION EN PLANTA Y EN ALZADO", 8.0},
      {"obra2M.LM1", "     LISTADO DE COTAS DE CORONACION Y PIE DE MURO. ALTURA", pk_inicial[2]},
      {"obra2M.LM2", "     DEFINICION EN PLANTA Y EN ALZADO", 8.0},
      {"obra2M.EM1", "     LISTADO DE COTAS DE CORONACION Y PIE DE MURO. ALTURA. (MURO ESCALONADO)",
       pk_inicial[2]},
  };
  for (const Esperado& e : esperados) {
    SCOPED_TRACE(e.archivo);
    std::vector<std::string> l;  // as text (the file is Windows-1252)
    TArchivoTexto f;
    f.asigna(sistema(e.archivo));
    ASSERT_TRUE(f.abre_lectura());
    while (!f.fin_archivo()) l.push_back(f.lee_linea());
    ASSERT_GE(l.size(), 8u);
    EXPECT_EQ(l[0], banner);
    EXPECT_EQ(l[3], "     " + descripcion);
    EXPECT_EQ(l[5], e.titulo);
    EXPECT_EQ(l[7], "     Eje superior: Tronco");
    EXPECT_EQ(l[8], "     Eje inferior: Ramal");
    const auto punto = std::find(l.begin(), l.end(), ".");
    ASSERT_NE(punto, l.end());
    ASSERT_NE(punto + 1, l.end());
    std::istringstream datos(*(punto + 1));
    double primero = 0.0;
    datos >> primero;
    EXPECT_NEAR(primero, e.pk, 1e-3);
  }
  EXPECT_FALSE(std::filesystem::exists(host("obra1M.EM1")));
}

}  // namespace
}  // namespace walls
