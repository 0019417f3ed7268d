// Local plastification at the serviceability limit state: the stresses summed over the stages by
// hand, the comparison stress, the flags, the support zone and the deck without a bottom slab;
// the listing head and its records read back for the charts; the girder columns of the steel
// tables with two and with more girders; the whole step on a small job.

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/convenciones_els_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/plastificacion_els_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cp1252.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

// A section with a bottom slab, outside the support zones (m).
GeometriaPlastificacionBJ plt_geometria() {
  GeometriaPlastificacionBJ g;
  g.h = 2.0;
  g.ys = 0.25;
  g.tw = 0.02;
  g.hw = 1.5;
  g.tbf = 0.04;
  g.con_losa_inferior = true;
  g.fb = 0.2;
  return g;
}

// Stages 1 and 2 and the isostatic stresses (c_sup, c_inf, a_sup, a_inf, b_sup, b_inf).
PreviasPlastificacionBJ plt_previas() {
  PreviasPlastificacionBJ p;
  p.sa_sup = -100.0;
  p.sa_inf = 150.0;
  p.sb_sup = -5.0;
  p.sb_inf = -4.0;
  p.Ma = 200.0;
  p.Mb = 50.0;
  const double T[6] = {1.0, 0.5, 2.0, -3.0, 0.4, 0.3};
  const double R[6] = {-1.0, -0.5, 4.0, -6.0, -0.2, -0.1};
  for (int i = 1; i <= 6; ++i) {
    p.T[i] = T[i - 1];
    p.R[i] = R[i - 1];
  }
  return p;
}

TEST(PlastificacionElsBJ, TensionesSumadasPorFasesAMano) {
  const GeometriaPlastificacionBJ g = plt_geometria();
  const PreviasPlastificacionBJ p = plt_previas();
  // Time zero: ΔM = 600 − 200 − 50 = 350; n0 = 6, rc = 0.8, ψ = 0.2, z0 = 0.6, I0 = 0.5.
  TensionesPlastificacionBJ t = tensiones_tiempo_cero_bj(600.0, 120.0, 6.0, 0.8, 0.2, 0.6, 0.5, g, p);
  // a_sup = −100 + 6·0.1·350·(0.25 − 0.6)/0.5 = −247, then −2·|2.0|·... = −251 (sign kept)
  EXPECT_NEAR(t.a_sup, -251.0, 1e-9);
  EXPECT_NEAR(t.a_inf, 150.0 + 588.0 + 6.0, 1e-9);
  EXPECT_NEAR(t.tau, 0.1 * 120.0 / 0.03, 1e-9);
  EXPECT_NEAR(t.co_sup, -std::sqrt(251.0 * 251.0 + 3.0 * 400.0 * 400.0), 1e-9);
  EXPECT_NEAR(t.co_inf, std::sqrt(744.0 * 744.0 + 3.0 * 400.0 * 400.0), 1e-9);
  EXPECT_NEAR(t.c_sup, -2.0 - 42.0, 1e-9);
  EXPECT_NEAR(t.c_inf, -1.0 - 24.5, 1e-9);
  EXPECT_NEAR(t.b_sup, -5.0 - 0.8 + 0.8 * 35.0 * 1.16 / 0.5, 1e-9);
  EXPECT_NEAR(t.b_inf, -4.0 - 0.6 + 0.8 * 35.0 * 1.36 / 0.5, 1e-9);

  // Time infinity: ΔM∞ = 100, |ΔV| = 30; n∞ = 18, z∞ = 0.8, I∞ = 0.4; R with its sign.
  suma_tiempo_infinito_bj(t, 700.0, 90.0, 600.0, 120.0, 18.0, 0.8, 0.8, 0.4, g, p);
  EXPECT_NEAR(t.a_sup, -251.0 + 40.0 - 247.5, 1e-9);
  EXPECT_NEAR(t.a_inf, 744.0 - 60.0 + 540.0, 1e-9);
  EXPECT_NEAR(t.tau, 500.0, 1e-9);
  EXPECT_NEAR(t.co_sup, -std::sqrt(458.5 * 458.5 + 3.0 * 500.0 * 500.0), 1e-9);
  EXPECT_NEAR(t.co_inf, std::sqrt(1224.0 * 1224.0 + 3.0 * 500.0 * 500.0), 1e-9);
  EXPECT_NEAR(t.c_sup, -44.0 - 10.0 - 20.0, 1e-9);
  EXPECT_NEAR(t.c_inf, -25.5 - 5.0 - 13.75, 1e-9);
  EXPECT_NEAR(t.b_sup, 59.16 - 2.0 + 8.0 * 0.96 / 0.4, 1e-9);
  EXPECT_NEAR(t.b_inf, 71.56 - 1.0 + 8.0 * 1.16 / 0.4, 1e-9);
}

TEST(PlastificacionElsBJ, ComparacionMarcasYCasosLimite) {
  struct Caso {
    double a, tau, esperado;
  };
  for (const Caso& c : std::vector<Caso>{{0.0, 10.0, std::sqrt(300.0)},
                                         {-3.0, 4.0 / std::sqrt(3.0), -5.0},
                                         {3.0, 4.0 / std::sqrt(3.0), 5.0},
                                         {-7.0, 0.0, -7.0}})
    EXPECT_NEAR(tension_comparacion_bj(c.a, c.tau), c.esperado, 1e-9) << c.a;

  // Flags: strictly beyond the limit, either sign for the steel.
  const double lim_a = 0.75 * 3550.0, lim_c = -0.5 * 350.0;
  TensionesPlastificacionBJ t;
  t.co_sup = lim_a;
  t.c_sup = lim_c;
  EXPECT_EQ(marca_acero_plastificacion_bj(t, lim_a), "   ");
  EXPECT_EQ(marca_hormigon_plastificacion_bj(t, lim_c), "   ");
  t.co_inf = -lim_a - 0.01;
  t.b_inf = lim_c - 0.01;
  EXPECT_EQ(marca_acero_plastificacion_bj(t, lim_a), " + ");
  EXPECT_EQ(marca_hormigon_plastificacion_bj(t, lim_c), " * ");

  // A support zone without bottom slab: no slab stress at either time, so no concrete flag
  // however large the hogging moment; a steel stress of exactly 0 (z0 = y_s, nothing before)
  // takes no temperature and compares as √3·τ.
  GeometriaPlastificacionBJ g = plt_geometria();
  g.zona_apoyo = true;
  g.con_losa_inferior = false;
  PreviasPlastificacionBJ p = plt_previas();
  p.sa_sup = 0.0;
  t = tensiones_tiempo_cero_bj(-5000.0, 30.0, 6.0, 0.8, 0.2, g.ys, 0.5, g, p);
  EXPECT_EQ(t.a_sup, 0.0);
  EXPECT_NEAR(t.co_sup, std::sqrt(3.0) * 100.0, 1e-9);
  EXPECT_EQ(t.c_sup, 0.0);
  EXPECT_EQ(t.c_inf, 0.0);
  EXPECT_EQ(t.b_sup, 0.0);
  EXPECT_EQ(t.b_inf, 0.0);
  suma_tiempo_infinito_bj(t, -9000.0, 30.0, -5000.0, 30.0, 18.0, 0.8, 0.8, 0.4, g, p);
  EXPECT_EQ(t.c_sup, 0.0);
  EXPECT_EQ(t.c_inf, 0.0);
  EXPECT_EQ(t.b_sup + t.b_inf, 0.0);
  EXPECT_EQ(marca_hormigon_plastificacion_bj(t, lim_c), "   ");

  // The rare combination weighs the temperature three times the frequent one.
  const CombinacionPlastificacionBJ fr = combinacion_plastificacion_bj(1);
  const CombinacionPlastificacionBJ pp = combinacion_plastificacion_bj(2);
  EXPECT_EQ(fr.tabla_cero + fr.tabla_infinito + pp.tabla_cero + pp.tabla_infinito,
            "GSVFR0GSVFRIGSVPP0GSVPPI");
  g.zona_apoyo = false;
  p = plt_previas();
  const double M = p.Ma + p.Mb;  // ΔM = 0: only the earlier stages and the temperature
  const TensionesPlastificacionBJ a = tensiones_tiempo_cero_bj(M, 0.0, 6.0, 0.8, fr.psi, 0.6, 0.5, g, p);
  const TensionesPlastificacionBJ b = tensiones_tiempo_cero_bj(M, 0.0, 6.0, 0.8, pp.psi, 0.6, 0.5, g, p);
  EXPECT_NEAR(b.a_inf - p.sa_inf, 3.0 * (a.a_inf - p.sa_inf), 1e-9);
  EXPECT_NEAR(b.c_sup, 3.0 * a.c_sup, 1e-9);
}

class PlastificacionListadoBJ : public PruebaSeccionesBJ {
 protected:
  // Distinct listed values (MPa) for each bar, side, envelope and row; the flags raised on
  // every other bar so that they sit among the fields.
  static TensionesPlastificacionBJ plt_valores(int n, int lado, int m, int fila) {
    const double base = 1000.0 * n + 100.0 * lado + 10.0 * m + fila;  // MPa
    TensionesPlastificacionBJ t;
    t.a_sup = 10.0 * (base + 0.11);
    t.a_inf = 10.0 * (base + 0.22);
    t.tau = 10.0 * (base + 0.33);
    t.co_sup = 10.0 * (base + 0.44) * (n % 2 == 0 ? 1.0 : -1.0);
    t.co_inf = 10.0 * (base + 0.55);
    t.c_sup = -10.0 * (base + 0.66);
    t.c_inf = -10.0 * (base + 0.77);
    t.b_sup = 10.0 * (base + 0.88);
    t.b_inf = 10.0 * (base + 0.99);
    return t;
  }

  void plt_escribe(int vanos, int divisiones, double lim_a) {
    TArchivoTexto f;
    escribe_cabecera_plastificacion_bj(f, 2, true, 1);
    for (int n = 1; n <= vanos * divisiones; ++n)
      for (int lado = 1; lado <= 2; ++lado)
        for (int m = 1; m <= 2; ++m) {
          std::string izq = parte_izquierda_listado_els_bj(n, lado, divisiones, m == 1, m == 1,
                                                           12.5 * lado);
          if (m == 2) izq += std::string(16, ' ');
          escribe_registro_plastificacion_bj(f, izq, m == 1 ? "M" : "V",
                                             plt_valores(n, lado, m, 1), plt_valores(n, lado, m, 2),
                                             lim_a, -1.0);
        }
    f.cierra();
  }
};

TEST_F(PlastificacionListadoBJ, CabeceraDeLosCuatroListados) {
  struct Caso {
    int tipo;
    bool fisurado;
    int tiempo;
    const char* archivo;
    const char* combinacion;
    const char* modelo;
    const char* acero;
    const char* hormigon;
  };
  const std::string regla = "   " + std::string(87, '_');
  for (const Caso& c : std::vector<Caso>{
           {1, true, 0, "obraF.FR0", "FRECUENTE / TIEMPO CERO", "Fisurado", "0.75 fy", "0.500 fck,j"},
           {2, false, 1, "obraN.PPI", "POCO PROBABLE / TIEMPO INFINITO", "NO fisurado", "0.90 fy",
            "0.625 fck,j"}}) {
    TArchivoTexto f;
    escribe_cabecera_plastificacion_bj(f, c.tipo, c.fisurado, c.tiempo);
    f.cierra();
    const std::vector<std::string> l = lineas_texto(c.archivo);
    ASSERT_EQ(l.size(), 31u) << c.archivo;  // 8 lines of listing header with a title, 23 more
    const std::vector<std::string> esperadas = {
        regla,
        "",
        "          TENSIONES CRÍTICAS SOBRE LA VIGA PÉSIMA",
        "",
        std::string("   PLASTIFICACIONES LOCALES / COMBINACION: ") + c.combinacion,
        std::string("   MODELO: ") + c.modelo,
        "",
        "   LEYENDA",
        std::string("   Acero:      + s_co > ") + c.acero,
        std::string("   Hormigón:   * compresión > ") + c.hormigon,
        "",
        regla,
        "",
        "   Primera línea: Tensiones Acero estructural",
        "   Segunda línea: Tensiones Losa Tablero       Losa  Fondo  ",
        regla,
        "                              Acero",
        "   " + std::string("Vano    x    der/izq       s_sup     s_inf       t      s_co_sup  s_co_inf"),
        "   " + std::string("       [m]                 [MPa]      [MPa]    [MPa]      [MPa]     [MPa]"),
        "   " + std::string("                           Hormigón"),
        "   " + std::string("                           s_sup     s_inf     s_sup    s_inf    "),
        "   " + std::string("                            [MPa]    [MPa]      [MPa]    [MPa] "),
        regla};
    for (std::size_t i = 0; i < esperadas.size(); ++i)
      EXPECT_EQ(l[8 + i], esperadas[i]) << c.archivo << " line " << 9 + i;
  }
}

TEST_F(PlastificacionListadoBJ, RegistrosLeidosDeVueltaConYSinTitulo) {
  struct Caso {
    int vanos, divisiones;
    const char* titulo;
  };
  // One division per span puts the span number on every bar.
  for (const Caso& c : std::vector<Caso>{{2, 3, "Puente de prueba"}, {3, 1, ""}}) {
    TituloProyecto = c.titulo;
    plt_escribe(c.vanos, c.divisiones, 15000.0);
    const std::vector<std::string> l = lineas_texto("obraF.PPI");
    // The span number on the first record of the first bar of the second span, "V" records
    // without abscissa.
    const std::size_t cabeza = TituloProyecto.empty() ? 27 : 31;
    const std::size_t segundo_vano = cabeza + 20 * static_cast<std::size_t>(c.divisiones);
    ASSERT_GT(l.size(), segundo_vano + 5);
    EXPECT_EQ(l[segundo_vano].substr(0, 22), "     2   12.50    der ");
    EXPECT_EQ(l[segundo_vano + 5].substr(0, 26), std::string(22, ' ') + "Vmin");

    for (const std::string material : {"AE", "HMG"}) {
      auto s = std::make_unique<TValoresBarraSeccion[]>(8);
      lee_plastificaciones_bj(c.vanos, c.divisiones, material, true, "PP", "INFINITO", s[0], s[1],
                              s[2], s[3], s[4], s[5], s[6], s[7]);
      for (int n = 1; n <= c.vanos * c.divisiones; ++n)
        for (int lado = 1; lado <= 2; ++lado)
          for (int serie = 0; serie < 4; ++serie) {
            const TensionesPlastificacionBJ t = plt_valores(n, lado, serie / 2 + 1, serie % 2 + 1);
            const double sup = material == "AE" ? t.co_sup : t.c_sup;
            const double inf = material == "AE" ? t.co_inf : t.c_inf;
            EXPECT_NEAR(s[2 * serie][n][lado], sup / 10.0, 1e-9)
                << material << " bar " << n << " side " << lado << " series " << serie;
            EXPECT_NEAR(s[2 * serie + 1][n][lado], inf / 10.0, 1e-9)
                << material << " bar " << n << " side " << lado << " series " << serie;
          }
    }
  }
}

TEST_F(PlastificacionListadoBJ, ListadoCortoDetieneConSuMensaje) {
  plt_escribe(1, 2, 15000.0);
  auto s = std::make_unique<TValoresBarraSeccion[]>(8);
  UltimoAviso aviso;
  EXPECT_THROW(lee_plastificaciones_bj(1, 3, "AE", true, "PP", "INFINITO", s[0], s[1], s[2], s[3],
                                       s[4], s[5], s[6], s[7]),
               Detencion);
  EXPECT_EQ(aviso.ultimo, "Error al leer de barra 3 en archivo " + ruta_pantalla(BaseObra + "F.PPI"));
}

TEST_F(PlastificacionListadoBJ, TablaDeAceroLeeSoloLasColumnasQueTiene) {
  // [SECCIONES], five head lines, then station lines: s, a value, and per girder column
  // (left, right, central) A, z, I.
  escribe_bytes("obra.SME",
                "[SECCIONES]\r\nc1\r\nc2\r\nc3\r\nc4\r\nc5\r\n"
                "1 0.000 0.1 0.80 0.30 0.1 0.90 0.20 0.1 0.70 0.15\r\n"
                "2 10.00 0.1 0.80 0.30 0.1 0.90 0.20 0.1 0.70 0.15\r\n");
  struct Caso {
    int vigas;
    double z_max, z_min, I_min;
  };
  // With more than three girders the table still holds three columns: no fourth is asked for.
  for (const Caso& c : std::vector<Caso>{{2, 0.90, 0.80, 0.20}, {3, 0.90, 0.70, 0.15},
                                         {5, 0.90, 0.70, 0.15}}) {
    const ExtremosTablaAceroBJ e = extremos_tabla_acero_bj("SME", 2, c.vigas);
    EXPECT_DOUBLE_EQ(e.z_max, c.z_max) << c.vigas;
    EXPECT_DOUBLE_EQ(e.z_min, c.z_min) << c.vigas;
    EXPECT_DOUBLE_EQ(e.I_min, c.I_min) << c.vigas;
  }
  escribe_bytes("obra.SME", "[SECCIONES]\r\nc1\r\nc2\r\nc3\r\nc4\r\nc5\r\n1 0.000 0.1 0.80 x\r\n");
  UltimoAviso aviso;
  EXPECT_THROW(extremos_tabla_acero_bj("SME", 1, 2), Detencion);
  EXPECT_EQ(aviso.ultimo, "Error al leer la inercia en archivo " + ruta_pantalla(BaseObra + ".SME") +
                              " en la sección 1");
}

}  // namespace

namespace {

// The whole step on the section fixture's job (1 span of 40 m in 4 bars, 2 girders, a bottom slab
// over the first 10 m, so on bar 1 only), with hand-made tables: each table read at the right
// station and side, the stages summed, the four listings written.
class PlastificacionPasoBJ : public PruebaSeccionesBJ {
 protected:
  void SetUp() override {
    PruebaSeccionesBJ::SetUp();
    escribe_obra();
    const char* envolventes[4] = {"ELSFR0F", "ELSFRIF", "ELSPP0F", "ELSPPIF"};
    const double q[4] = {80.0, 110.0, 120.0, 150.0};
    for (int i = 0; i < 4; ++i) {
      datos_[i].envolvente = envolventes[i];
      datos_[i].q = q[i];
      escribe_envolventes_km4_bj(host("k4/obra.K4P"), datos_[i]);
    }
    std::string met = "[MYMETAL]\r\n";
    for (int n = 1; n <= 4; ++n)
      met += "   " + std::to_string(n) + " " + std::to_string(40 + n) + ".00 " +
             std::to_string(50 + n) + ".50\r\n\r\n";
    escribe_bytes("obra.MET", met);
    escribe_bytes("obra.INF", "[MYLOSAINF]\r\n   1 20.00 10.00\r\n\r\n");
    escribe_bytes("obra.TEM", plt_isostatica(1.0));
    escribe_bytes("obra.TNS", plt_isostatica(-0.5));
    std::string cdg = "[CENTROS DE GRAVEDAD]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n";
    for (int s = 1; s <= 5; ++s) {
      cdg += std::to_string(s);
      for (int i = 2; i <= 15; ++i) cdg += " 0.5";
      cdg += " " + formatea_fijo(plt_canto(s), 3) + "\r\n";
    }
    escribe_bytes("obra.CDG", cdg);
    escribe_bytes("obra.SME", plt_tabla_acero(1.0, 0.05, 1.1, 0.04));
    escribe_bytes("obra.SLO", plt_tabla_acero(0.9, 0.06, 0.95, 0.07));
    crea_tabla_secciones_bj(BaseObra, "S0F", 2);
    crea_tabla_secciones_bj(BaseObra, "SFF", 2);
    for (int s = 1; s <= 5; ++s) {
      anade_fila_tabla_bj(BaseObra, "S0F",
                          fila_seccion_mixta_bj(s, 1000.0 + 10.0 * (s - 1), 2, {0.9, 0.5, 0.5},
                                                {0.8, 0.55, 0.45}, {}));
      anade_fila_tabla_bj(BaseObra, "SFF",
                          fila_seccion_mixta_bj(s, 1000.0 + 10.0 * (s - 1), 2, {0.9, 0.6, 0.4},
                                                {0.8, 0.65, 0.38 + 0.01 * s}, {}));
    }
    // The start and end files differ in the slab's underside: side 2 must take the end file
    // of the same bar.
    escribe_bytes("SECINIEF.MIX", plt_secciones(25.0));
    escribe_bytes("SECFINEF.MIX", plt_secciones(26.0));
  }

  static double plt_canto(int s) { return 2.0 + 0.01 * s; }

  static std::string plt_isostatica(double f) {
    std::string t = utf8_a_cp1252("[TENSIONES EN LA SECCIÓN]") + "\r\n";
    for (int i = 0; i < 5; ++i) t += "cabeza\r\n";
    for (int s = 1; s <= 5; ++s) {
      t += std::to_string(s) + " " + std::to_string(1000 + 10 * (s - 1));
      for (int i = 1; i <= 6; ++i) t += " " + formatea_fijo(f * (i + 0.1 * s), 3);
      t += "\r\n";
    }
    return t;
  }

  static std::string plt_tabla_acero(double z1, double I1, double z2, double I2) {
    std::string t = "[SECCIONES]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n";
    for (int s = 1; s <= 5; ++s)
      t += std::to_string(s) + " 0.0 0.1 " + formatea_fijo(z1, 3) + " " + formatea_fijo(I1, 3) +
           " 0.1 " + formatea_fijo(z2, 3) + " " + formatea_fijo(I2, 3) + "\r\n";
    return t;
  }

  // Top slab (its underside in the sixth field, cm), top flange, the web in two plates (1.6 x 100
  // and 1.6 x 70 cm), bottom flange 80 x 4 cm.
  static std::string plt_secciones(double ys) {
    std::string t = "Secciones de prueba\r\n";
    for (int n = 1; n <= 4; ++n)
      t += "*SEC_MIX_" + std::to_string(n) + "\r\n5\r\n1 0 0 0 0 " + formatea_fijo(ys, 2) +
           " 0 0 0 0\r\n2 60 3 0 27 0 2 1\r\n2 1.6 100 0 30 0 1 1\r\n2 1.6 70 0 130 0 1 1\r\n"
           "2 80 4 0 200 0 7 1\r\n";
    return t;
  }

  DatosResultadosBJ datos_[4];
};

TEST_F(PlastificacionPasoBJ, CuatroListadosConLasFasesDeCadaSeccion) {
  posproceso_plastificacion_bj();
  const double Ec = calcula_modulo_Ec(1, 300.0);
  const double n0 = 10.0 * 2100000.0 / Ec;
  const double ninf = n0 * (1.0 + 2.5 * 0.8);
  const double rb = Ec / (10.0 * 2100000.0);
  for (int codigo = 1; codigo <= 2; ++codigo) {
    const CombinacionPlastificacionBJ comb = combinacion_plastificacion_bj(codigo);
    const DatosResultadosBJ& d0 = datos_[codigo == 1 ? 0 : 2];
    const DatosResultadosBJ& dinf = datos_[codigo == 1 ? 1 : 3];
    TArchivoTexto cero, infinito;
    crea_archivo_zir(cero, sistema("cero.txt"));
    crea_archivo_zir(infinito, sistema("infinito.txt"));
    for (int n = 1; n <= 4; ++n)
      for (int lado = 1; lado <= 2; ++lado) {
        const int s = n + lado - 1;
        GeometriaPlastificacionBJ g;
        g.h = plt_canto(s);
        g.ys = lado == 1 ? 0.25 : 0.26;
        g.tw = 0.016;
        g.hw = 1.70;
        g.tbf = 0.04;
        g.con_losa_inferior = n == 1;
        g.fb = 0.25;
        PreviasPlastificacionBJ p;
        p.Mb = n == 1 ? (lado == 1 ? 20.0 : 10.0) : 0.0;
        p.Ma = (lado == 1 ? 40.0 + n : 50.5 + n) - p.Mb;
        p.sa_sup = 0.1 * p.Ma * (g.ys - 1.1) / 0.04;
        p.sa_inf = 0.1 * p.Ma * (g.h - 1.0) / 0.04;
        if (n == 1) {
          p.sa_sup += 0.1 * p.Mb * (g.ys - 0.95) / 0.06;
          p.sa_inf += 0.1 * p.Mb * (g.h - 0.9) / 0.06;
          p.sb_sup = rb * 0.1 * p.Mb * (g.h - 0.04 - 0.25 - 0.95) / 0.06;
          p.sb_inf = rb * 0.1 * p.Mb * (g.h - 0.04 - 0.9) / 0.06;
        }
        for (int i = 1; i <= 6; ++i) {
          p.T[i] = i + 0.1 * s;
          p.R[i] = -0.5 * (i + 0.1 * s);
        }
        for (int m = 1; m <= 2; ++m) {
          const int componente = m == 1 ? 5 : 3;
          const RegistroKm2BJ r0 = registro_km2_esperado_bj(d0, componente, n);
          const RegistroKm2BJ ri = registro_km2_esperado_bj(dinf, componente, n);
          const FuerzasKm4BJ& min0 = lado == 1 ? r0.min_ini : r0.min_fin;
          const FuerzasKm4BJ& max0 = lado == 1 ? r0.max_ini : r0.max_fin;
          const FuerzasKm4BJ& mini = lado == 1 ? ri.min_ini : ri.min_fin;
          const FuerzasKm4BJ& maxi = lado == 1 ? ri.max_ini : ri.max_fin;
          TensionesPlastificacionBJ a =
              tensiones_tiempo_cero_bj(min0[4], min0[2], n0, 1.0, comb.psi, 0.55, 0.45, g, p);
          TensionesPlastificacionBJ b =
              tensiones_tiempo_cero_bj(max0[4], max0[2], n0, 1.0, comb.psi, 0.55, 0.45, g, p);
          std::string izq = parte_izquierda_listado_els_bj(n, lado, 4, m == 1, m == 1,
                                                           10.0 * (n - 1) + 10.0 * (lado - 1));
          if (m == 2) izq += std::string(16, ' ');
          const double lim_a = comb.factor_acero * 3550.0, lim_c = comb.factor_hormigon * 300.0;
          escribe_registro_plastificacion_bj(cero, izq, m == 1 ? "M" : "V", a, b, lim_a, lim_c);
          // The right girder is the lesser up to station 2 (a tie keeps it), the left one after.
          const double zinf = s <= 2 ? 0.65 : 0.6, Iinf = s <= 2 ? 0.38 + 0.01 * s : 0.4;
          suma_tiempo_infinito_bj(a, mini[4], mini[2], min0[4], min0[2], ninf, 1.0, zinf, Iinf, g,
                                  p);
          suma_tiempo_infinito_bj(b, maxi[4], maxi[2], max0[4], max0[2], ninf, 1.0, zinf, Iinf, g,
                                  p);
          escribe_registro_plastificacion_bj(infinito, izq, m == 1 ? "M" : "V", a, b, lim_a,
                                             lim_c);
        }
      }
    cero.cierra();
    infinito.cierra();
    const std::string nombres[2] = {codigo == 1 ? "obraF.FR0" : "obraF.PP0",
                                    codigo == 1 ? "obraF.FRI" : "obraF.PPI"};
    const std::string esperados[2] = {"cero.txt", "infinito.txt"};
    for (int t = 0; t < 2; ++t) {
      const std::vector<std::string> l = lineas_texto(nombres[t]);
      const std::vector<std::string> e = lineas_texto(esperados[t]);
      ASSERT_EQ(l.size(), 31u + e.size()) << nombres[t];
      for (std::size_t i = 0; i < e.size(); ++i) EXPECT_EQ(l[31 + i], e[i]) << nombres[t] << " " << i;
    }
  }
}

// A deck without bottom slab: its isostatic tables hold four columns, ".INF" and ".SLO" do not
// exist, and the bottom-slab values are 0.00 on every concrete line.
TEST_F(PlastificacionPasoBJ, SinLosaInferiorLasColumnasDeFondoSonCero) {
  cambia({{"[LOSA INFERIOR BJ m]", 1, "0"}});
  escribe_obra();
  std::filesystem::remove(host("obra.INF"));
  std::filesystem::remove(host("obra.SLO"));
  for (const char* nombre : {"obra.TEM", "obra.TNS"}) {
    std::string t = utf8_a_cp1252("[TENSIONES EN LA SECCIÓN]") + "\r\n";
    for (int i = 0; i < 5; ++i) t += "cabeza\r\n";
    for (int s = 1; s <= 5; ++s)
      t += std::to_string(s) + " " + std::to_string(1000 + 10 * (s - 1)) + " 1.0 0.5 2.0 -3.0\r\n";
    escribe_bytes(nombre, t);
  }
  try {
    posproceso_plastificacion_bj();
  } catch (const Detencion&) {
    FAIL() << avisos().textos().back();
  }
  for (const char* nombre : {"obraF.FR0", "obraF.FRI", "obraF.PP0", "obraF.PPI"}) {
    const std::vector<std::string> l = lineas_texto(nombre);
    ASSERT_EQ(l.size(), 31u + 4 * 2 * 2 * 5) << nombre;
    for (std::size_t i = 31; i < l.size(); i += 5)
      for (const std::size_t k : {i + 1, i + 3})
        EXPECT_EQ(l[k].substr(46, 20), "      0.00      0.00") << nombre << " line " << k + 1;
  }
}

}  // namespace
