// The time-dependent effects step: shrinkage and creep of one bar end worked by hand, the creep
// forces of the converted table, and the whole step on the section fixture's tables.

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/cargas_viento_bj.hpp"
#include "bridges/twin_girder/efectos_diferidos_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_cargas_bj.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/salida_estado.hpp"

namespace {

// A composite section (m, m2, m4): time infinity A 0.5, y 0.6, I 0.4; time zero A 0.8, y 0.4,
// I 0.5; top slab A 2.0, y 0.1, I 0.004 (h 0.3); girder depth 2.3; bottom slab A 0.5, y 2.175,
// I 0.0026 (f 0.25). Shrinkage 350e-6, chi 0.8, Ec 2.5e7 kN/m2.
ExtremoReologicoBJ dif_seccion(double N, double M, bool zona) {
  ExtremoReologicoBJ x;
  x.A_inf = 0.5, x.y_inf = 0.6, x.I_inf = 0.4;
  x.A0 = 0.8, x.y0 = 0.4, x.I0 = 0.5;
  x.Ac = 2.0, x.yc = 0.1, x.Ic = 0.004;
  x.Ai = 0.5, x.yi = 2.175, x.Ii = 0.0026;
  x.h = 0.3, x.c = 2.3, x.f = 0.25;
  x.zona_apoyo = zona;
  x.N = N, x.M = M;
  return x;
}
constexpr double kDifEr = -0.00035;
constexpr double kDifChi = 0.8;
constexpr double kDifEc = 2.5e7;

std::vector<double> dif_valores(const EfectosReologicosBJ& r) {
  return {r.eps, r.kappa, r.e1, r.e2, r.e3, r.e4, r.e5, r.e6};
}

void dif_compara(const std::vector<double>& obtenido, const std::vector<double>& esperado,
                 const std::string& caso) {
  ASSERT_EQ(obtenido.size(), esperado.size());
  for (std::size_t i = 0; i < esperado.size(); ++i)
    EXPECT_NEAR(obtenido[i], esperado[i], 1e-12) << caso << " value " << i;
}

// Keeps every text shown.
class DifSalidaRegistrada : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

std::string dif_bytes(const std::vector<std::string>& l) {
  std::string t;
  for (const std::string& x : l) t += x + "\r\n";
  return t;
}

}  // namespace

// Shrinkage alone: eps = -Ac er / A = 0.0014, kappa = Ac er (y - yc) / I = -0.000875; the top
// fibre of the slab starts from -er = 0.00035 and loses the composite strain at 0, eps - y kappa.
// With N 1000 kN and M 2500 kN m: creep strain 1000 / (2.5e7 0.8) = 5e-5 and curvature
// -2500 / (2.5e7 0.5) = -2e-4 on the time-zero section; eps gains 0.8 2 (1e-5) / 0.5 = 3.2e-5 and
// kappa 0.8 (-2e-4 0.504 + 2 9e-5 0.5) / 0.4 = -2.16e-5.
TEST(EfectosDiferidosBJ, ExtremoSinLosaInferiorCalculadoAMano) {
  struct Caso {
    const char* nombre;
    double N, M;
    bool zona;
    std::vector<double> esperado;  // eps, kappa, e1 .. e6
  };
  const std::vector<Caso> casos = {
      {"retracción", 0, 0, false,
       {0.0014, -0.000875, -0.001575, -0.0013125, -0.0016625, 0.0000875, 0, 0}},
      {"retracción y fluencia", 1000, 2500, false,
       {0.001432, -0.0008966, -0.00159596, -0.00137498, -0.00170098, 0.00009222, 0, 0}},
      {"zona de apoyo", 1000, 2500, true, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Caso& c : casos)
    dif_compara(dif_valores(efectos_extremo_reologico_bj(dif_seccion(c.N, c.M, c.zona), kDifEr,
                                                         kDifChi, kDifEc)),
                c.esperado, c.nombre);
}

// With a bottom slab (ni 0.9) its shrinkage and creep count in a support zone too, where the top
// slab gives nothing; the top-slab fibres take the strain before the bottom-slab creep.
TEST(EfectosDiferidosBJ, ExtremoConLosaInferiorCalculadoAMano) {
  dif_compara(dif_valores(efectos_extremo_reologico_li_bj(dif_seccion(1000, 2500, false), kDifEr,
                                                          kDifChi, kDifEc, 0.9)),
              {0.0014554, -0.00085146725, -0.00153886625, -0.001503933125, -0.001710840175,
               -7.905675e-06, -0.0001747724875, -1.905675e-06},
              "fuera de la zona de apoyo");
  dif_compara(dif_valores(efectos_extremo_reologico_li_bj(dif_seccion(1000, 2500, true), kDifEr,
                                                          kDifChi, kDifEc, 0.9)),
              {2.34e-05, 4.513275e-05, 0, 0, -9.860175e-06, -0.000100125675, -4.28424875e-05,
               -9.4125675e-05},
              "zona de apoyo");
}

// The step on a job of two spans of 80 m, 8 divisions each (stations 1 .. 17 every 10 m; stations
// 8, 9 and 10 lie within 0.15 L of the pier), with section tables written by hand: girder 2's
// values differ from girder 1's and the areas grow with the station, so a value taken from the
// wrong girder, field or station shows. The bottom slab covers stations 1 and 2 only.
class EfectosDiferidosPasoBJ : public PruebaCargasBJ {
 protected:
  static constexpr int kBarras = 16;

  void SetUp() override {
    PruebaCargasBJ::SetUp();
    cambia({{"**DATOS_GENERALES", 1, "2 8"},
            {"[DIAFRAGMA INTERMEDIO BJ mm]", 5, "3 3"},
            {"[LOSA SUPERIOR BJ m]", 2, "0.20 0.10 0.50 0.80 0.10 0 160"}});
    std::filesystem::create_directories(host("k4/obra.K4P/INP"));
  }

  // Section values of girder g at station s: composite at time infinity and at time zero, then
  // steel, top slab and bottom slab of its slab table.
  // (Areas as the tables hold them, to 6 decimals.)
  static double seis(double v) { return std::round(v * 1e6) / 1e6; }
  static std::vector<double> infinito(int g, int s) {
    return g == 1 ? std::vector<double>{seis(0.5 + 0.01 * s), 0.6, 0.4}
                  : std::vector<double>{seis(0.55 + 0.01 * s), 0.65, 0.45};
  }
  static std::vector<double> cero(int g, int s) {
    return g == 1 ? std::vector<double>{seis(0.8 + 0.01 * s), 0.4, 0.5}
                  : std::vector<double>{seis(0.85 + 0.01 * s), 0.42, 0.52};
  }
  static std::vector<double> parcial(int g) {
    return g == 1 ? std::vector<double>{0.1, 1.2, 0.05, 2.0, 0.1, 0.004, 0.5, 2.175, 0.0026}
                  : std::vector<double>{0.1, 1.2, 0.05, 1.9, 0.12, 0.005, 0.45, 2.17, 0.0024};
  }
  static constexpr double kCanto = 2.3;

  // A table: a title, an empty line, its bracketed header, five head lines, one row per station.
  void tabla(const std::string& ext, const std::string& cab,
             const std::function<std::vector<double>(int)>& valores) {
    std::vector<std::string> l = {"Tabla", "", cab, "-", "a", "b", "c", "-"};
    for (int s = 1; s <= kBarras + 1; ++s) {
      std::string fila = "  " + std::to_string(s) + "  " + formatea_fijo(1000.0 + 10 * (s - 1), 3);
      for (const double v : valores(s)) fila += "  " + formatea_fijo(v, 6);
      l.push_back(fila);
    }
    escribe_bytes("obra." + ext, dif_bytes(l));
  }
  void escribe_tablas() {
    const auto une = [](std::vector<double> a, const std::vector<double>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    tabla("SFF", "[SECCIONES]", [&](int s) { return une(infinito(1, s), infinito(2, s)); });
    tabla("S0F", "[SECCIONES]", [&](int s) { return une(cero(1, s), cero(2, s)); });
    tabla("SPI", "[SECCIONES]", [&](int) { return parcial(1); });
    tabla("SPD", "[SECCIONES]", [&](int) { return parcial(2); });
    tabla("CDG", "[CENTROS DE GRAVEDAD]", [&](int) {
      std::vector<double> v(13, 1.0);
      v.push_back(kCanto);
      return v;
    });
  }

  // The block of bar `etiqueta`: start line (N field 4, M field 8), two lines of the bar's
  // interior, its end line (N field 2, M field 6) and the one-field line that closes it.
  static std::vector<std::string> bloque(int etiqueta, double Ns, double Ms, double Ne,
                                         double Me) {
    const auto r = [](double v) { return formatea_fijo(v, 3); };
    return {"  7  " + std::to_string(etiqueta) + "   0.000  " + r(Ns) + "  0.0  0.0  0.0  " +
                r(Ms) + "  0.0",
            "      5.000  " + r(0.5 * (Ns + Ne)) + "  0.0  0.0  0.0  " + r(0.5 * (Ms + Me)) +
                "  0.0",
            "",
            "     10.000  " + r(Ne) + "  0.0  0.0  0.0  " + r(Me) + "  0.0",
            "."};
  }
  // Creep forces of girder g, bar n.
  static double Ns(int g, int n) { return 100.0 * g + 10.0 * n; }
  static double Ms(int g, int n) { return -50.0 * g + 30.0 * n; }
  static double Ne(int g, int n) { return 100.0 * g + 10.0 * n + 5.0; }
  static double Me(int g, int n) { return -50.0 * g + 30.0 * n + 40.0; }

  void escribe_momentos() {
    std::vector<std::string> l = {"Tabla de momentos", ""};
    for (int g = 1; g <= 2; ++g)
      for (int n = 1; n <= kBarras; ++n) {
        const auto b = bloque(100000 + 1000 * g + n, Ns(g, n), Ms(g, n), Ne(g, n), Me(g, n));
        l.insert(l.end(), b.begin(), b.end());
      }
    escribe_bytes("k4/obra.K4P/OUT/MOMENTOS_TrostDiferido.txt", dif_bytes(l));
  }

  // The job, its tables, the bar listing and the creep table, then step 4.
  void ejecuta() {
    escribe_obra(kBarras + 1);
    escribe_tablas();
    escribe_listado_barras_prueba(2, kBarras, 2, 2);
    escribe_momentos();
    avisos_registrados().limpia();
    preproceso_efectos_diferidos_bj(&paso, &accion);
  }
  DifSalidaRegistrada paso, accion;

  static bool zona(int s) { return s >= 8 && s <= 10; }

  // Bar n of girder g from the values above: top slab 0.30 thick, bottom slab 0.25 (ni 1).
  static void esperado(int g, int n, EfectosReologicosBJ& ini, EfectosReologicosBJ& fin) {
    const auto extremo = [&](int s, double N, double M) {
      ExtremoReologicoBJ x;
      const std::vector<double> a = infinito(g, s), b = cero(g, s), p = parcial(g);
      x.A_inf = a[0], x.y_inf = a[1], x.I_inf = a[2];
      x.A0 = b[0], x.y0 = b[1], x.I0 = b[2];
      x.Ac = p[3], x.yc = p[4], x.Ic = p[5];
      x.Ai = p[6], x.yi = p[7], x.Ii = p[8];
      x.h = 0.30, x.c = kCanto, x.f = 0.25;
      x.zona_apoyo = zona(s);
      x.N = N, x.M = M;
      return n == 1 ? efectos_extremo_reologico_li_bj(x, -350e-6, 0.8, Ec(), 1.0)
                    : efectos_extremo_reologico_bj(x, -350e-6, 0.8, Ec());
    };
    ini = extremo(n, Ns(g, n), Ms(g, n));
    fin = extremo(n + 1, Ne(g, n), Me(g, n));
  }
  static double Ec() { return 10.0 * calcula_modulo_Ec(1, 300.0); }

  // The listed stresses of one end (MPa): concrete Ec / (1 + phi chi) / 1000, steel Es / 10.
  static TensionesTemperaturaBJ tensiones(const EfectosReologicosBJ& e) {
    const double fh = Ec() / (2.5 * 0.8 + 1.0) / 1000.0;
    return {e.e1 * fh, e.e2 * fh, e.e3 * 210000.0, e.e4 * 210000.0, e.e5 * fh, e.e6 * fh};
  }
};

// Every girder bar gets its imposed curvature and strain from its own forces and section values
// (zero where both its stations lie in the support zone); the table lists the last girder, each
// station with the start values of the bar that begins there and the last one with the end
// values; the bottom-slab columns are 0 where a bar has no bottom slab at both its stations.
TEST_F(EfectosDiferidosPasoBJ, CargaReologicaYTablaDeTensiones) {
  ejecuta();
  EXPECT_TRUE(avisos().textos().empty()) << ultimo_aviso();
  EXPECT_EQ(paso.textos, (std::vector<std::string>{"Ejecutando Preproceso Efectos Diferidos",
                                                   "Preproceso acabado"}));
  ASSERT_EQ(accion.textos.size(), 2u + kBarras + 1);
  EXPECT_EQ(accion.textos[1], "Tipo de Puente: Puente MIXTO tipo BIJÁCENA");
  EXPECT_EQ(accion.textos[2 + 15], "Calculando Efectos Reológicos en sección 16");

  const std::vector<std::string> lin = lineas_inp("KMB_Reolog_Recovery.LIN");
  ASSERT_EQ(lin.size(), 2u + 2 * 2 * kBarras + 2);
  EXPECT_EQ(lin[0], "L 'REOLOGICAS' B 'Modelo de ELSTINF' E 4 A A T G");
  EXPECT_EQ(lin[1], "");
  EXPECT_EQ(lin[lin.size() - 2], "");
  EXPECT_EQ(lin.back(), "ENDE");
  const auto n23 = [](double v) { return formatea_cientifico(v); };
  for (int n = 1; n <= kBarras; ++n)
    for (int g = 1; g <= 2; ++g) {
      EfectosReologicosBJ ini, fin;
      esperado(g, n, ini, fin);
      if (n == 8 || n == 9) {
        EXPECT_EQ(dif_valores(ini), std::vector<double>(8, 0.0));
        EXPECT_EQ(dif_valores(fin), std::vector<double>(8, 0.0));
      }
      const double y = 3.0 * (g - 1);
      const std::string coords = n23(10.0 * (n - 1)) + " " + n23(y) + " " + n23(99.0) + " " +
                                 n23(10.0 * n) + " " + n23(y) + " " + n23(99.0);
      const std::size_t i = 2 + 4 * (n - 1) + 2 * (g - 1);
      EXPECT_EQ(lin[i], "S C Y U " + n23(ini.kappa) + " " + n23(fin.kappa) + " K " + coords)
          << "bar " << n << " girder " << g;
      EXPECT_EQ(lin[i + 1], "S D X U " + n23(ini.eps) + " " + n23(fin.eps) + " K " + coords)
          << "bar " << n << " girder " << g;
    }
  EXPECT_EQ(lin[2 + 4 * 8], "S C Y U " + n23(0.0) + " " + n23(0.0) + " K " +
                                n23(80.0) + " " + n23(0.0) + " " + n23(99.0) + " " + n23(90.0) +
                                " " + n23(0.0) + " " + n23(99.0));

  const std::vector<std::string> tns = lineas_texto("obra.TNS");
  ASSERT_EQ(tns.size(), 9u + 8 + kBarras + 1);
  EXPECT_EQ(tns[9],
            "     Tensiones isostáticas en la sección por efecto de la compatibilidad [MPa]");
  EXPECT_EQ(tns[10], "                                Acciones reológicas");
  EXPECT_EQ(tns[11], "[TENSIONES EN LA SECCIÓN]");
  EXPECT_EQ(tns[12], "     " + std::string(119, '_'));
  EXPECT_EQ(tns[16], "");
  for (int s = 1; s <= kBarras + 1; ++s) {
    EfectosReologicosBJ ini, fin;
    esperado(2, s <= kBarras ? s : kBarras, ini, fin);
    const TensionesTemperaturaBJ t = tensiones(s <= kBarras ? ini : fin);
    EXPECT_EQ(tns[16 + s], fila_temperatura_bj(s, 1000.0 + 10 * (s - 1), true, t)) << s;
  }
  EXPECT_EQ(tns[16 + 9], "        9    1080.000   0.000             0.000             0.000"
                         "          0.000             0.000          0.000");
}

// The creep forces of a bar: its first line, the end values from the last line of more than one
// field before the closing one-field line; a block that reaches the end of the file ends there
// and is reported; a bar on no line, or on the last line alone, and a value that is not a number
// end the step after their message.
TEST_F(EfectosDiferidosPasoBJ, FuerzasDeFluenciaDeLaTabla) {
  escribe_bytes("MOM.txt", dif_bytes({
                               "Cabecera 101001x",
                               "  1  1101001  0.0  9  0 0 0  9  0",
                               "  1  101001  0.0  11.5  0 0 0  -22.5  0",
                               "  2.0  1  0 0 0  2  0",
                               "",
                               "  4.0  13.5  0 0 0  24.5  0",
                               "fin",
                               "  3  101003  0.0  x  0 0 0  2  0",
                               "  10.0  5  0 0 0  6  0",
                               ".",
                               "  2  101002  0.0  1  0 0 0  2  0",
                               "  5.0  3  0 0 0  4  0",
                               "  10.0  5  101005  0 0  6  0",
                           }));
  MomentosDiferidosBJ m(EtiquetasBJ(5));
  ASSERT_TRUE(m.lee(sistema("MOM.txt")));
  double ns = 0, ms = 0, ne = 0, me = 0;
  m.fuerzas(101001, ns, ms, ne, me);
  EXPECT_EQ((std::vector<double>{ns, ms, ne, me}), (std::vector<double>{11.5, -22.5, 13.5, 24.5}));
  EXPECT_TRUE(avisos().textos().empty());

  m.fuerzas(101002, ns, ms, ne, me);
  EXPECT_EQ((std::vector<double>{ns, ms, ne, me}), (std::vector<double>{1, 2, 5, 6}));
  EXPECT_EQ(ultimo_aviso(), "Fin de archivo MOMENTOS_TrostDiferido.txt en barra 101002");

  struct Caso {
    int etiqueta;
    std::string mensaje;
  };
  for (const Caso& c : std::vector<Caso>{
           {101003, "Error al leer valor de axil en archivo MOMENTOS_TrostDiferido.txt en barra "
                    "101003"},
           {101005, "No se encuentra la barra 101005 en archivo MOMENTOS_TrostDiferido.txt"},
           {102001, "No se encuentra la barra 102001 en archivo MOMENTOS_TrostDiferido.txt"}}) {
    EXPECT_THROW(m.fuerzas(c.etiqueta, ns, ms, ne, me), Detencion) << c.etiqueta;
    EXPECT_EQ(ultimo_aviso(), c.mensaje);
  }
  EXPECT_FALSE(m.lee(sistema("no_existe.txt")));
}

// A job of another structure type stops after its message and writes nothing of its own; without
// the creep table, or with a station that no top-slab definition holds, the step stops after
// telling so.
TEST_F(EfectosDiferidosPasoBJ, DatosQueFaltanDetienenElPaso) {
  cambia({{"**TIPO_DE_ESTRUCTURA", 1, "MIXTO"}});
  escribe_obra(kBarras + 1);
  escribe_tablas();
  escribe_listado_barras_prueba(2, kBarras, 2, 2);
  escribe_momentos();
  EXPECT_THROW(preproceso_efectos_diferidos_bj(), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Tipo de estructura no válida: Debe ser BIJACENA");
  EXPECT_FALSE(std::filesystem::exists(host("obra.TNS")));
  EXPECT_FALSE(std::filesystem::exists(host("k4/obra.K4P/INP/KMB_Reolog_Recovery.LIN")));

  cambia({{"**TIPO_DE_ESTRUCTURA", 1, "BIJACENA"}});
  escribe_obra(kBarras + 1);
  std::filesystem::remove(host("k4/obra.K4P/OUT/MOMENTOS_TrostDiferido.txt"));
  EXPECT_THROW(preproceso_efectos_diferidos_bj(), Detencion);
  EXPECT_EQ(ultimo_aviso(), "No existe archivo MOMENTOS_TrostDiferido.txt en carpeta OUT");

  escribe_momentos();
  cambia({{"[LOSA SUPERIOR BJ m]", 2, "0.20 0.10 0.50 0.80 0.10 0 100"}});
  escribe_obra(kBarras + 1);
  EXPECT_THROW(preproceso_efectos_diferidos_bj(), Detencion);
  EXPECT_EQ(ultimo_aviso(), "No se ha definido losa superior en sección 12");
}
