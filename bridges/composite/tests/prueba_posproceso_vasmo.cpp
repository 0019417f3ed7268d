// The readers of the deck's time-dependent results: on hand-written result files in the layouts
// the time-dependent engine writes (forces summed block by block, stress blocks found by their
// time, the searches that end at the end of a file), and on the results of a real run of the
// engine on the chained job of ayuda_posproceso.hpp, checked against the statics of its first
// steel phase (span 1 of 20 m erected alone, simply supported, under the steel self-weight
// q = 2.64 t/m: reactions q·L/2 = 26.4 t). Also the check engine's section loader.
//
// The hand-written files are those of a deck of one span of 4 bars: 2 bars of the time-dependent
// model, stations 1 .. 6, nodes 1 .. 3.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/filas_resultados.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

constexpr double vsm_kPesoAcero = 2.64;  // t/m: (70 + plates) kg/m2 × 12 m
constexpr int vsm_kEstaciones = 6;

std::string vsm_r(double x, int ancho, int decimales = 2) {
  return formatea_fijo(x, decimales, ancho);
}
std::string vsm_e(int n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }

std::string vsm_texto(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}
std::vector<std::string> vsm_cabeza(int n) {
  std::vector<std::string> l;
  for (int i = 1; i <= n; ++i) l.push_back("cabeza " + std::to_string(i));
  return l;
}

// A ".ESF" block in the engine's layout: bar (3), node (10), then N, V, M_ref, M_cdg (13, 3);
// V of station s is v0 + s and M_cdg is m0 + s.
void vsm_bloque_esf(std::vector<std::string>& l, double t, double v0, double m0) {
  l.push_back("Tiempo: " + formatea_fijo(t, 2) + " días");
  for (int k = 1; k <= 2; ++k) {
    l.push_back("");
    const std::string cabezas[3] = {vsm_e(k, 3) + vsm_e(k, 10), "   " + vsm_r(2.0, 10),
                                    "   " + vsm_e(k + 1, 10)};
    for (int i = 1; i <= 3; ++i) {
      const int s = 3 * (k - 1) + i;
      l.push_back(cabezas[i - 1] + vsm_r(-1.0, 13, 3) + vsm_r(v0 + s, 13, 3) +
                  vsm_r(7.0, 13, 3) + vsm_r(m0 + s, 13, 3));
    }
  }
  l.push_back("");
}

class PosprocesoVasmo : public posproceso_Obra {
 protected:
  void SetUp() override {
    posproceso_Obra::SetUp();
    NumeroVanos = 1;
    DivisionesVano = 4;
  }
  // Writes a result file of the uncracked (N) or cracked (F) model.
  void vsm_escribe(bool fisurado, const std::string& sufijo,
                   const std::vector<std::string>& lineas) {
    const std::string carpeta = fisurado ? "obraF.$VM/obraF" : "obraNF.$VM/obraN";
    escribe_bytes(carpeta + sufijo, vsm_texto(lineas));
  }
  std::string vsm_fin_de_archivo(bool fisurado, const std::string& sufijo, double t) {
    return "Fin de archivo en " + host(fisurado ? "obraF.$VM/obraF" : "obraNF.$VM/obraN").string() +
           sufijo + " buscando el tiempo " + formatea_fijo(t, 2);
  }
};

// ---- Forces: the increments of every block up to the one at t -----------------------------------

TEST_F(PosprocesoVasmo, LosEsfuerzosSonLaSumaDeLosIncrementosHastaElTiempo) {
  // Blocks j = 0, 1, 2 at the times below: V = 100(j + 1) + s, M_cdg = 1000(j + 1) + s.
  auto escribe = [this](bool fisurado, const std::vector<double>& tiempos) {
    std::vector<std::string> l = vsm_cabeza(15);
    for (std::size_t j = 0; j < tiempos.size(); ++j)
      vsm_bloque_esf(l, tiempos[j], 100.0 * (j + 1), 1000.0 * (j + 1));
    vsm_escribe(fisurado, ".ESF", l);
  };
  escribe(false, {0.0, 28.0, 90.0});
  escribe(true, {0.0, 27.99, 28.0, 90.0});

  struct Caso {
    double t;
    double suma_v;  // Σ 100(j + 1) over the blocks read; each adds s once more
    int bloques_v;
    const char* aviso;
  };
  const Caso casos[] = {
      {0.0, 100.0, 1, ""},                  // only the block at t
      {28.0, 300.0, 2, ""},                 // blocks at 0 and 28
      {28.0005, 300.0, 2, ""},              // within 0.001 days
      {50.0, 600.0, 3, "buscando el tiempo 50.00"},  // no block: all of them, and said
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.t);
    avisos_registrados().limpia();
    lee_cortantes_vasmo(c.t);
    for (int s = 1; s <= vsm_kEstaciones; ++s)
      EXPECT_DOUBLE_EQ(CortanteVasmo[(s + 2) / 3][(s - 1) % 3 + 1], c.suma_v + c.bloques_v * s);
    if (*c.aviso == '\0')
      EXPECT_TRUE(avisos_registrados().textos().empty());
    else
      EXPECT_EQ(ultimo_aviso(), vsm_fin_de_archivo(false, ".ESF", c.t));
  }

  // The cracked moments at 28 stop after the block at 28 that follows the one at 27.99.
  lee_momentos_vasmo_fisurado(28.0);
  EXPECT_DOUBLE_EQ(MomentoVasmo[1][1], 6000.0 + 3 * 1);
  EXPECT_DOUBLE_EQ(MomentoVasmo[2][3], 6000.0 + 3 * 6);
  // Without a block at 27.99 every block is added, and the end of the file is told.
  escribe(true, {0.0, 28.0, 90.0});
  avisos_registrados().limpia();
  lee_momentos_vasmo_fisurado(28.0);
  EXPECT_DOUBLE_EQ(MomentoVasmo[2][3], 6000.0 + 3 * 6);
  EXPECT_EQ(ultimo_aviso(), vsm_fin_de_archivo(true, ".ESF", 28.0));
}

TEST_F(PosprocesoVasmo, SinArchivoDeEsfuerzosFaltaCalcularYLosCortantesQuedanANulos) {
  CortanteVasmo[1][2] = 5.0;
  lee_cortantes_vasmo(28.0);
  EXPECT_EQ(ultimo_aviso(), "Falta calcular \"Vasmo\"");
  EXPECT_EQ(CortanteVasmo[1][2], 0.0);
}

TEST_F(PosprocesoVasmo, UnaLineaDeEstacionSinNumeroTerminaConElError106) {
  std::vector<std::string> l = vsm_cabeza(15);
  vsm_bloque_esf(l, 28.0, 0.0, 0.0);
  l[15 + 3] = "  1         1       -1.000        abc";
  vsm_escribe(false, ".ESF", l);
  try {
    lee_cortantes_vasmo(28.0);
    ADD_FAILURE() << "sin error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }
}

TEST_F(PosprocesoVasmo, UnCortanteOMomentoQueLlenaSuCampoConservaSuSigno) {
  // V = −99999990 + s and M_cdg = −99999990 + s fill their 13 characters ("-99999989.000"):
  // read from the column after the first 27 (53) characters they would lose their sign.
  std::vector<std::string> l = vsm_cabeza(15);
  vsm_bloque_esf(l, 28.0, -99999990.0, -99999990.0);
  vsm_escribe(false, ".ESF", l);
  vsm_escribe(true, ".ESF", l);
  ASSERT_EQ(l[15 + 3].size(), 65u);  // the line of station 1: 13 + 4 fields of 13
  lee_cortantes_vasmo(28.0);
  lee_momentos_vasmo_fisurado(28.0);  // no block at 27.99: the only block is added
  for (int s = 1; s <= vsm_kEstaciones; ++s) {
    EXPECT_DOUBLE_EQ(CortanteVasmo[(s + 2) / 3][(s - 1) % 3 + 1], -99999990.0 + s) << s;
    EXPECT_DOUBLE_EQ(MomentoVasmo[(s + 2) / 3][(s - 1) % 3 + 1], -99999990.0 + s) << s;
  }
}

// ---- Stresses: the block at t ------------------------------------------------------------------

TEST_F(PosprocesoVasmo, LasTensionesDelAceroSonLasDelBloqueDelTiempoEnCadaModelo) {
  // ".AES": 15 head lines and an empty one; time (10), station (15), profile (15), S_as, S_ai
  // (13); a block of the stations built so far, then a whole one.
  auto fila = [](const std::string& tiempo, int s, double as, double ai) {
    return alinea_derecha(tiempo, 10) + vsm_e(s, 15) + vsm_e(1, 15) + vsm_r(as, 13) +
           vsm_r(ai, 13);
  };
  for (const bool fisurado : {false, true}) {
    const double m = fisurado ? 2.0 : 1.0;
    std::vector<std::string> l = vsm_cabeza(15);
    l.push_back("");
    for (int s = 1; s <= 3; ++s) l.push_back(fila(s == 1 ? "0.45" : "", s, -m * s, m * s));
    l.push_back("");
    for (int s = 1; s <= 6; ++s)
      l.push_back(fila(s == 1 ? "30.95" : "", s, -10.0 * m * s, 10.0 * m * s));
    vsm_escribe(fisurado, ".AES", l);
  }
  for (const bool fisurado : {false, true}) {
    const double m = fisurado ? 2.0 : 1.0;
    lee_tensiones_acero_vasmo(fisurado, 30.95);
    for (int s = 1; s <= 6; ++s) {
      EXPECT_DOUBLE_EQ(TensionesAceroPC[s][1], -10.0 * m * s) << s;
      EXPECT_DOUBLE_EQ(TensionesAceroPC[s][2], 10.0 * m * s) << s;
    }
    // The short block ends at its empty line: the later stations stay cleared.
    lee_tensiones_acero_vasmo(fisurado, 0.45);
    EXPECT_DOUBLE_EQ(TensionesAceroPC[3][2], 3.0 * m);
    EXPECT_EQ(TensionesAceroPC[4][1], 0.0);
  }
  lee_tensiones_acero_vasmo(false, 14.95);
  EXPECT_EQ(ultimo_aviso(), "Error de lectura de tensiones de proceso constructivo");
  EXPECT_EQ(TensionesAceroPC[1][1], 0.0);
}

TEST_F(PosprocesoVasmo, ElHormigonLeeCadaFibraYTodaLaUltimaEstacion) {
  // ".SIG": 15 head lines; time (10), bar (10), station (11), part (9), y (11), sigma (11);
  // blank station and part fields repeat the line before.
  auto fila = [](const std::string& t, const std::string& b, const std::string& s,
                 const std::string& p, double y, double sigma) {
    return alinea_derecha(t, 10) + alinea_derecha(b, 10) + alinea_derecha(s, 11) +
           alinea_derecha(p, 9) + vsm_r(y, 11) + vsm_r(sigma, 11);
  };
  std::vector<std::string> l = vsm_cabeza(15);
  for (const double t : {28.0, 90.0}) {
    const double m = t == 28.0 ? 1.0 : 100.0;
    const std::string tt = formatea_fijo(t, 2);
    for (int s = 1; s <= 6; ++s) {
      const std::string b = std::to_string((s + 2) / 3);
      l.push_back(fila(tt, b, std::to_string(s), "1", 0.0, -m * s));
      l.push_back(fila("", "", "", "", 35.0, m * s));
      // Part 2 on a line that names only its part.
      l.push_back(fila("", "", "", "2", 0.0, -m * (s + 10)));
      l.push_back(fila("", "", "", "", 25.0, m * (s + 10)));
      l.push_back("");
    }
  }
  vsm_escribe(false, ".SIG", l);

  lee_tensiones_hormigon_vasmo(28.0);
  EXPECT_TRUE(avisos_registrados().textos().empty());
  for (int s = 1; s <= 6; ++s) {
    SCOPED_TRACE(s);
    EXPECT_DOUBLE_EQ(TensionesHormigonPC[s][1][1], -s);       // y = 0: the first fibre
    EXPECT_DOUBLE_EQ(TensionesHormigonPC[s][1][2], s);        // any other y: the second
    EXPECT_DOUBLE_EQ(TensionesHormigonPC[s][2][1], -(s + 10));
    EXPECT_DOUBLE_EQ(TensionesHormigonPC[s][2][2], s + 10);   // the last station whole
  }
  lee_tensiones_hormigon_vasmo(60.0);
  EXPECT_EQ(ultimo_aviso(), vsm_fin_de_archivo(false, ".SIG", 60.0));
  EXPECT_EQ(TensionesHormigonPC[6][2][2], 0.0);
}

TEST_F(PosprocesoVasmo, LaArmaduraTerminaEnLaPrimeraLineaSinTension) {
  // ".PSV": 15 head lines and an empty one; time (10), station (15), layer (15), stress (20).
  auto fila = [](const std::string& t, const std::string& s, int capa, double sigma) {
    return alinea_derecha(t, 10) + alinea_derecha(s, 15) + vsm_e(capa, 15) + vsm_r(sigma, 20);
  };
  for (const bool fisurado : {false, true}) {
    const double m = fisurado ? -1.0 : 1.0;
    vsm_escribe(fisurado, ".PSV",
                [&] {
                  std::vector<std::string> l = vsm_cabeza(15);
                  for (const double t : {28.0, 90.0}) {
                    const double k = m * (t == 28.0 ? 1.0 : 100.0);
                    l.push_back("");
                    l.push_back(fila(formatea_fijo(t, 2), "1", 1, 10.0 * k));
                    l.push_back(fila("", "", 2, 20.0 * k));  // the station of the line before
                    l.push_back(fila("", "2", 1, 30.0 * k));
                    l.push_back(fila("", "6", 6, 60.0 * k));
                  }
                  return l;
                }());
  }
  for (const bool fisurado : {false, true}) {
    const double m = fisurado ? -1.0 : 1.0;
    lee_tensiones_armadura_vasmo(fisurado, 28.0);
    EXPECT_DOUBLE_EQ(TensionesArmaduraPC[1][1], 10.0 * m);
    EXPECT_DOUBLE_EQ(TensionesArmaduraPC[1][2], 20.0 * m);
    EXPECT_DOUBLE_EQ(TensionesArmaduraPC[2][1], 30.0 * m);
    EXPECT_DOUBLE_EQ(TensionesArmaduraPC[6][6], 60.0 * m);  // not the block at 90
  }
}

TEST_F(PosprocesoVasmo, LasFlechasSonLasDeLosDosTiempos) {
  // ".DES": 15 head lines; time (8), node (8), "    " or "*   " for a node not yet built,
  // u, v, Theta (12, 6) four blanks apart.
  std::vector<std::string> l = vsm_cabeza(15);
  for (const double t : {0.25, 40.95, 10000.0})
    for (int n = 1; n <= 3; ++n) {
      const std::string sep = "    ";
      l.push_back(vsm_r(t, 8) + vsm_e(n, 8) + (t == 0.25 && n == 3 ? "*   " : sep) +
                  vsm_r(0.001, 12, 6) + sep + vsm_r(-t / 1000.0 * n, 12, 6) + sep +
                  vsm_r(0.0, 12, 6));
    }
  vsm_escribe(false, ".DES", l);
  lee_flechas_vasmo(0.25, 10000.0);
  EXPECT_TRUE(avisos_registrados().textos().empty());
  for (int n = 1; n <= 3; ++n) {
    EXPECT_DOUBLE_EQ(FlechasVasmoT0[n], std::stod(formatea_fijo(-0.25 / 1000.0 * n, 6))) << n;
    EXPECT_DOUBLE_EQ(FlechasVasmoTinf[n], -10.0 * n) << n;
  }
  // A second time before the first is not found after it.
  FlechasVasmoTinf.llena(0.0);
  lee_flechas_vasmo(40.95, 0.25);
  EXPECT_DOUBLE_EQ(FlechasVasmoT0[2], -0.0819);
  EXPECT_EQ(FlechasVasmoTinf[2], 0.0);
  EXPECT_EQ(ultimo_aviso(), vsm_fin_de_archivo(false, ".DES", 0.25));
}

TEST_F(PosprocesoVasmo, PartesDeHormigonPorEstacionYSusDosAvisos) {
  auto datos = [&](int tipos) {
    std::vector<std::string> l = {"**DATOS_GENERALES", "4", "**SECCIONES TIPO"};
    for (int i = 1; i <= tipos; ++i) {
      l.push_back("*** BARRA: " + std::to_string((i + 2) / 3) + " ***");
      l.push_back(" *HORMIGON");
      l.push_back(std::string(i == 3 || i == 4 ? "2" : "1") + "\t\tnúmero partes hormigón");
      l.push_back("1 300000 7 3 0 1 1");
      l.push_back(" *ACERO_ESTRUCTURAL");
    }
    l.push_back("**PRETENSADO");
    l.push_back("0");
    return l;
  };
  vsm_escribe(false, ".VMR", datos(6));
  lee_partes_hormigon_vasmo();
  EXPECT_TRUE(avisos_registrados().textos().empty());
  const int esperadas[] = {1, 1, 2, 2, 1, 1};
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(PartesHormigonVasmo[s], esperadas[s - 1]) << s;

  vsm_escribe(false, ".VMR", datos(5));
  avisos_registrados().limpia();
  lee_partes_hormigon_vasmo();
  const std::vector<std::string> avisos_esperados = {
      "No se encontró cabecera *HORMIGON. Sección: 6",
      "Error leyendo el número de partes de hormigón. Archivo: " +
          host("obraNF.$VM/obraN.VMR").string() + ". Sección: 5"};
  EXPECT_EQ(avisos_registrados().textos(), avisos_esperados);
}

// ---- The section loader ------------------------------------------------------------------------

TEST_F(PosprocesoVasmo, LaSeccionDeTipoMilOMasSeEncuentraYSuLosaTomaElFactor) {
  datos_lineas({"Obra", "**CARACTERISTICAS_MATERIALES", "1.35 1.5", "1.0 350 250 200 1.5",
                "5100 1.15 2100000", "19000 1.15 1950000", "3550 1.1 2100000", "x", "x",
                "*SEC_MIX_100", "1", "3 2.01 40 5", "*SEC_MIX_1000", "3",
                "1 300 100 120 40 35 25 20 0 0", "2 1.2 180 15 37 140 1", "3 2.01 40 5"});
  seccion_mixta s;
  tablero_paso("seccion", [&] { lee_seccion_mixta_tipo_calculo(ArchivoDatos, s, 1000, 2.0); });
  ASSERT_EQ(s.n_partes, 3);
  EXPECT_EQ(s.partes[1].tipo, "HO");
  EXPECT_DOUBLE_EQ(s.ancho_losa_superior, 2.0 * 300.0);
  EXPECT_EQ(s.partes[2].tipo, "AE");
  EXPECT_DOUBLE_EQ(s.partes[2].resistencia, 3550.0);  // the steel line of the materials
  EXPECT_EQ(s.partes[3].tipo, "RP");

  EXPECT_EQ(detencion([&] { lee_seccion_mixta_tipo_calculo(ArchivoDatos, s, 7, 2.0); }),
            "No se encontró *SEC_MIX_7 en " + ruta_pantalla(sistema("obra.CPA")));
}

// ---- Row readers of the stress tables and graph readers of the result files --------------------

TEST(PosprocesoFilas, MaximoAbsolutoDevuelveElDeMayorValorAbsolutoYElSegundoEnEmpate) {
  EXPECT_EQ(maximo_absoluto(-5.0, 5.0), 5.0);
  EXPECT_EQ(maximo_absoluto(-6.0, 5.0), -6.0);
  EXPECT_EQ(maximo_absoluto(2.0, -1.0), 2.0);
}

// Rows of the stress tables: n (5), 5 blanks, " ini " or " fin ", the row label, values (10, 2).
std::string vsm_fila_tabla(int n, bool inicio, const std::string& valores) {
  return vsm_e(n, 5) + "     " + (inicio ? " ini " : " fin ") + " MIN " + valores;
}
const std::string vsm_kMax = "                MAX ";

std::string vsm_valores(std::initializer_list<double> v) {
  std::string s;
  for (double x : v) s += vsm_r(x, 10);
  return s;
}

TEST_F(PosprocesoVasmo, LasFilasDeAceroSeBuscanPorPuntoYLadoDesdeElPrincipio) {
  std::vector<std::string> l = {"cabeza"};
  for (int n = 1; n <= 2; ++n)
    for (const bool inicio : {true, false}) {
      const double b = 100.0 * n + (inicio ? 0.0 : 50.0);
      l.push_back("");
      l.push_back(vsm_fila_tabla(n, inicio, vsm_valores({-b, b, 1.0})));
      l.push_back(vsm_kMax + vsm_valores({-b - 1, b + 1, 2.0}));
    }
  escribe_bytes("TAESFRMY.RF", vsm_texto(l));
  TArchivoTexto f;
  abre_lectura_zir(f, sistema("TAESFRMY.RF"));
  TablaFija<double, 1, 3> mn, mx;
  // Asked in any order: each reading starts again from the top.
  for (const auto& [n, inicio] : {std::pair{2, false}, std::pair{1, true}}) {
    const double b = 100.0 * n + (inicio ? 0.0 : 50.0);
    ASSERT_TRUE(lee_filas_tensiones_acero(f, "TAESFRMY.RF", n, inicio, mn, mx));
    EXPECT_EQ(mn[1], -b);
    EXPECT_EQ(mn[2], b);
    EXPECT_EQ(mn[3], 1.0);
    EXPECT_EQ(mx[1], -b - 1);
    EXPECT_EQ(mx[3], 2.0);
  }
  EXPECT_FALSE(lee_filas_tensiones_acero(f, "TAESFRMY.RF", 3, true, mn, mx));
  EXPECT_EQ(ultimo_aviso(), "Barra no encontrada en ficheroTAESFRMY.RF - Barra: 3 posicion: ini");
  EXPECT_EQ(mn[1], -100.0);  // unchanged
}

// A steel row holds σsup, the bottom stress of each bottom plate (kinds 2 and 3) and τ last; the
// fields are read one by one, so values that fill them, side by side, keep their signs.
TEST_F(PosprocesoVasmo, LaFilaDeAceroTomaTauDelUltimoCampoConCualquierNumeroDeChapasInferiores) {
  struct Caso {
    const char* nombre;
    std::vector<double> valores;  // of the MIN row; the MAX row holds them plus 1
    double sup, inf, tau;
  };
  const Caso casos[] = {
      {"one bottom plate", {-100, 80, 5}, -100, 80, 5},
      // Two plates (kinds 2 and 3): the third value is the second plate's, τ is the fourth.
      {"two bottom plates", {-100, 80, 95, 5}, -100, 95, 5},
      {"two plates, the first the larger", {-100, -120, 90, 7}, -100, -120, 7},
      {"no bottom plate", {-100, 6}, -100, 0, 6},
      {"values that fill their fields", {-123456.78, -234567.89, -345678.91}, -123456.78,
       -234567.89, -345678.91},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::string min, max;
    for (double x : c.valores) {
      min += vsm_r(x, 10);
      max += vsm_r(x + 1, 10);
    }
    escribe_bytes("TAESFRMY.RF", vsm_texto({"cabeza", "", vsm_fila_tabla(3, false, min),
                                            vsm_kMax + max}));
    TArchivoTexto f;
    abre_lectura_zir(f, sistema("TAESFRMY.RF"));
    TablaFija<double, 1, 3> mn, mx;
    ASSERT_TRUE(lee_filas_tensiones_acero(f, "TAESFRMY.RF", 3, false, mn, mx));
    EXPECT_DOUBLE_EQ(mn[1], c.sup);
    EXPECT_DOUBLE_EQ(mn[2], c.inf);
    EXPECT_DOUBLE_EQ(mn[3], c.tau);
    EXPECT_DOUBLE_EQ(mx[1], c.sup + 1);
    EXPECT_DOUBLE_EQ(mx[2], c.valores.size() > 2 ? c.inf + 1 : 0.0);
    EXPECT_DOUBLE_EQ(mx[3], c.tau + 1);
  }
}

TEST_F(PosprocesoVasmo, LasFilasDeHormigonDicenQuePartesTraeLaFilaMax) {
  // Top and bottom stress of parts 1, 2, 3, each field 10 wide; a blank field is no value.
  const std::string blanco(10, ' ');
  struct Caso {
    std::string max;  // the MAX row's pairs
    bool losa_inferior, cartela;
  };
  const Caso casos[] = {
      {vsm_valores({-1, 1}), false, false},
      {vsm_valores({-1, 1, -2, 2}), true, false},
      {vsm_valores({-1, 1, -2, 2, -3, 3}), true, true},
      {"", false, true},  // no part at all: the flags keep their start
  };
  for (const Caso& c : casos) {
    escribe_bytes("THMGFRMY.RF",
                  vsm_texto({"cabeza", "", vsm_fila_tabla(4, false, vsm_valores({-5, 5}) + blanco +
                                                                      vsm_valores({6})),
                             vsm_kMax + c.max}));
    TArchivoTexto f;
    abre_lectura_zir(f, sistema("THMGFRMY.RF"));
    TFilaTensionesHormigon mn, mx;
    mn[2][1] = mx[3][1] = 99.0;
    bool inferior = true, cartela = false;
    ASSERT_TRUE(lee_filas_tensiones_hormigon(f, "THMGFRMY.RF", 4, false, mn, mx, inferior, cartela));
    EXPECT_EQ(mn[1][1], -5.0);
    EXPECT_EQ(mn[1][2], 5.0);
    EXPECT_EQ(mn[2][1], 99.0);  // blank: left as it was
    EXPECT_EQ(mn[2][2], 6.0);
    EXPECT_EQ(inferior, c.losa_inferior) << c.max;
    EXPECT_EQ(cartela, c.cartela) << c.max;
  }
  TArchivoTexto f;
  abre_lectura_zir(f, sistema("THMGFRMY.RF"));
  TFilaTensionesHormigon mn, mx;
  bool inferior = false, cartela = false;
  EXPECT_FALSE(lee_filas_tensiones_hormigon(f, "THMGFRMY.RF", 4, true, mn, mx, inferior, cartela));
  EXPECT_EQ(ultimo_aviso(),
            "Lectura Tensiones Hormigón en fichero THMGFRMY.RF:  Barra 4, porision ini no encontrada");
}

TEST_F(PosprocesoVasmo, LasListasDeArmaduraAcabanEnSuPuntoYNoPasanDeSeis) {
  const std::string punto = "                 .";
  auto lista = [](const std::string& etiqueta, int n, double base) {
    std::vector<std::string> l;
    for (int i = 1; i <= n; ++i) l.push_back(etiqueta + vsm_r(base + i, 10));
    return l;
  };
  auto tabla = [&](int capas_max, bool cierre) {
    std::vector<std::string> l = {"cabeza", "", vsm_e(1, 5) + "      ini "};
    for (const auto& s : lista("               MIN ", 2, 10.0)) l.push_back(s);
    l.push_back(punto);
    for (const auto& s : lista(vsm_kMax, capas_max, 20.0)) l.push_back(s);
    if (cierre) l.push_back(punto);
    escribe_bytes("TPSVFRMY.RF", vsm_texto(l));
  };
  lista_tensiones_armadura mn, mx;
  TArchivoTexto f;
  tabla(6, true);
  abre_lectura_zir(f, sistema("TPSVFRMY.RF"));
  ASSERT_TRUE(lee_filas_tensiones_armadura(f, 1, true, mn, mx));
  EXPECT_EQ(mn.numero, 2);
  EXPECT_EQ(mn.valores[2], 12.0);
  EXPECT_EQ(mx.numero, 6);
  EXPECT_EQ(mx.valores[6], 26.0);

  EXPECT_FALSE(lee_filas_tensiones_armadura(f, 1, false, mn, mx));
  const std::string tabla_armadura = host("TPSVFRMY.RF").string();
  EXPECT_EQ(ultimo_aviso(),
            "Fin de archivo en " + tabla_armadura + " buscando la sección - Barra: 1 posicion: fin");
  tabla(2, false);
  EXPECT_FALSE(lee_filas_tensiones_armadura(f, 1, true, mn, mx));
  EXPECT_EQ(ultimo_aviso(),
            "Fin de archivo en " + tabla_armadura +
                " buscando el final de la lista MAX - Barra: 1 posicion: ini");
  tabla(7, true);
  EXPECT_THROW(lee_filas_tensiones_armadura(f, 1, true, mn, mx), ErrorRango);
}

// Rows of a summed stress file: n (5), "  ini" or "  fin", "  MIN", values (10, 2), "  ", a mark;
// "            MAX" and the MAX values.
std::string vsm_fila_suma(int n, bool inicio, const std::string& valores) {
  return vsm_e(n, 5) + (inicio ? "  ini" : "  fin") + "  MIN" + valores + "  +";
}
const std::string vsm_kMaxSuma = "            MAX";

TEST_F(PosprocesoVasmo, LosLectoresDeGraficosGuardanCadaLadoEnSuIndice) {
  NumeroVanos = 1;
  DivisionesVano = 2;
  std::vector<std::string> acero = {"1", "2", "3", "4"}, hormigon = acero;
  for (int n = 1; n <= 2; ++n)
    for (const bool inicio : {true, false}) {
      const double b = 10.0 * n + (inicio ? 0.0 : 5.0);
      // Steel: σsup σinf τ σco_sup σco_inf; concrete: the pairs of three zones.
      acero.push_back(vsm_fila_suma(n, inicio, vsm_valores({1, 2, 3, b, -b})));
      acero.push_back(vsm_kMaxSuma + vsm_valores({1, 2, 3, b + 1, -b - 1}) + "  +");
      acero.push_back("");
      hormigon.push_back(vsm_fila_suma(n, inicio, vsm_valores({-b, b + 1, 2, -3, 0, 0})));
      hormigon.push_back(vsm_kMaxSuma + vsm_valores({b + 2, -b, -4, 3, 0, 0}) + "  ! ");
      hormigon.push_back("");
    }
  escribe_bytes("AEFRMYF0.RES", vsm_texto(acero));
  escribe_bytes("HMFRMYF0.RES", vsm_texto(hormigon));
  const int fin = 1290;

  TTablaGraficoPuntos a, b, c, d;
  TArchivoTexto f;
  abre_lectura_zir(f, sistema("AEFRMYF0.RES"));
  lee_tensiones_comparacion_acero(f, a, b, c, d);
  EXPECT_EQ(a[1], 10.0);
  EXPECT_EQ(b[1], -10.0);
  EXPECT_EQ(c[1 + fin], 16.0);
  EXPECT_EQ(d[2 + fin], -26.0);

  abre_lectura_zir(f, sistema("HMFRMYF0.RES"));
  lee_tensiones_hormigon_res(f, a, b, c, d);
  EXPECT_EQ(a[2], 21.0);   // maximo_absoluto(−20, 21)
  EXPECT_EQ(b[2], -3.0);   // maximo_absoluto(2, −3)
  EXPECT_EQ(c[2 + fin], 27.0);
  EXPECT_EQ(d[2 + fin], -4.0);

  // The top slab: its top stress, or its bottom one, of each row; both tables cleared first.
  TTablaGraficoPuntos mn, mx;
  mn[5] = 9.0;
  abre_lectura_zir(f, sistema("HMFRMYF0.RES"));
  lee_tensiones_losa_superior(f, mn, mx);
  EXPECT_EQ(mn[1], -10.0);
  EXPECT_EQ(mx[2 + fin], 27.0);
  EXPECT_EQ(mn[5], 0.0);
  abre_lectura_zir(f, sistema("HMFRMYF0.RES"));
  lee_tensiones_losa_superior_inf(f, mn, mx);
  EXPECT_EQ(mn[1], 11.0);
  EXPECT_EQ(mx[2 + fin], -25.0);

  // A file that ends before the last point says so.
  hormigon.resize(4 + 6);
  escribe_bytes("HMFRMYF0.RES", vsm_texto(hormigon));
  abre_lectura_zir(f, sistema("HMFRMYF0.RES"));
  lee_tensiones_losa_superior(f, mn, mx);
  EXPECT_EQ(ultimo_aviso(),
            "Fin de archivo en " + host("HMFRMYF0.RES").string() + " buscando la barra 2");
  EXPECT_EQ(mx[1 + fin], 17.0);
}

TEST_F(PosprocesoVasmo, LosLectoresDeGraficosLeenCadaValorEnteroDesdeSuCampo) {
  // Values that fill their 10 characters, side by side: each is read whole, with its sign.
  NumeroVanos = 1;
  DivisionesVano = 1;
  const double a = -123456.78, b = -234567.89, c = -345678.91;
  std::vector<std::string> acero = vsm_cabeza(4), hormigon = acero;
  for (const bool inicio : {true, false}) {
    acero.push_back(vsm_fila_suma(1, inicio, vsm_valores({c, c, c, a, b})));
    acero.push_back(vsm_kMaxSuma + vsm_valores({c, c, c, b, a}) + "  +");
    acero.push_back("");
    hormigon.push_back(vsm_fila_suma(1, inicio, vsm_valores({a, 1, 2, b, 0, 0})));
    hormigon.push_back(vsm_kMaxSuma + vsm_valores({b, a, c, 3, 0, 0}));
    hormigon.push_back("");
  }
  escribe_bytes("AEFRMYF0.RES", vsm_texto(acero));
  escribe_bytes("HMFRMYF0.RES", vsm_texto(hormigon));
  const int fin = 1290;
  TTablaGraficoPuntos w, x, y, z;
  TArchivoTexto f;
  abre_lectura_zir(f, sistema("AEFRMYF0.RES"));
  lee_tensiones_comparacion_acero(f, w, x, y, z);
  EXPECT_EQ(w[1], a);
  EXPECT_EQ(x[1], b);
  EXPECT_EQ(y[1 + fin], b);
  EXPECT_EQ(z[1 + fin], a);
  abre_lectura_zir(f, sistema("HMFRMYF0.RES"));
  lee_tensiones_hormigon_res(f, w, x, y, z);
  EXPECT_EQ(w[1], a);
  EXPECT_EQ(x[1], b);
  EXPECT_EQ(y[1 + fin], b);
  EXPECT_EQ(z[1 + fin], c);
  abre_lectura_zir(f, sistema("HMFRMYF0.RES"));
  lee_tensiones_losa_superior_inf(f, w, y);
  EXPECT_EQ(w[1], 1.0);
  EXPECT_EQ(y[1 + fin], a);

  // The phase listing: σco_sup and σco_inf fill their fields after a τ that fills its own.
  std::vector<std::string> l = {"   FASE:  1  Fase 1", ""};
  for (const bool inicio : {true, false})
    l.push_back(vsm_e(1, 6) + (inicio ? "    ini" : "    fin") + vsm_r(1, 11) +
                vsm_valores({2, c, a, b}));
  l.push_back("");
  escribe_bytes("obraPC.RES", vsm_texto(l));
  abre_lectura_zir(f, sistema("obraPC.RES"));
  lee_tensiones_fase_pc(1, f, w, x);
  EXPECT_EQ(w[1], a);
  EXPECT_EQ(x[1 + fin], b);
}

TEST_F(PosprocesoVasmo, LaFaseSeBuscaPorSuNumeroYSeLeeHastaElUltimoPunto) {
  NumeroVanos = 1;
  DivisionesVano = 2;
  // "PC.RES": its head, then per phase "   FASE: " + k (2) + "  " + name and an empty line; per
  // point n (6), "    ini" or "    fin", σsup (11, 2), σinf, τ, σco_sup, σco_inf (10, 2).
  std::vector<std::string> l = {"   Barra  Pos.", "   [Kg/cm2]", "   ----"};
  for (int k = 1; k <= 2; ++k) {
    l.push_back("   FASE: " + vsm_e(k, 2) + "  Fase " + std::to_string(k));
    l.push_back("");
    for (int n = 1; n <= 2; ++n) {
      for (const bool inicio : {true, false}) {
        const double b = 100.0 * k + 10.0 * n + (inicio ? 0.0 : 5.0);
        l.push_back(vsm_e(n, 6) + (inicio ? "    ini" : "    fin") + vsm_r(1, 11) +
                    vsm_valores({2, 3, b, -b}));
      }
      l.push_back("");
    }
  }
  escribe_bytes("obraPC.RES", vsm_texto(l));
  TTablaGraficoPuntos sup, inf;
  TArchivoTexto f;
  abre_lectura_zir(f, sistema("obraPC.RES"));
  lee_tensiones_fase_pc(2, f, sup, inf);
  EXPECT_TRUE(avisos_registrados().textos().empty());
  EXPECT_EQ(sup[1], 210.0);
  EXPECT_EQ(inf[1 + 1290], -215.0);
  EXPECT_EQ(sup[2 + 1290], 225.0);

  abre_lectura_zir(f, sistema("obraPC.RES"));
  lee_tensiones_fase_pc(3, f, sup, inf);
  EXPECT_EQ(ultimo_aviso(), "Fin de archivo en " + host("obraPC.RES").string() + " buscando la fase 3");
}

// ---- A real run of the time-dependent engine ---------------------------------------------------

TEST_F(PosprocesoVasmo, UnCalculoRealDelTableroSeLeeEnCadaFaseYATiempoInfinito) {
  posproceso_preproceso();
  ASSERT_TRUE(posproceso_calcula_vasmo(false));
  ASSERT_TRUE(posproceso_calcula_vasmo(true));
  tablero_paso("fases", [] {
    lee_tiempos_vasmo(TiempoCargasMuertas, TiempoCalculoVasmo);
    lee_fases_vasmo(NumFasesPC, TiempoFase, NombreFase, nullptr);
  });
  ASSERT_EQ(NumFasesPC, 5);

  // The first steel phase: span 1 (bars 1..5) simply supported, span 2 not yet built. Its time
  // in the post-process is the first creep step after the load.
  tablero_paso("cortantes", [] { lee_cortantes_vasmo(TiempoFase[1]); });
  const double r = vsm_kPesoAcero * 20.0 / 2.0;
  EXPECT_NEAR(std::fabs(CortanteVasmo[1][1]), r, 0.01 * r);
  EXPECT_NEAR(std::fabs(CortanteVasmo[5][3]), r, 0.01 * r);
  EXPECT_NEAR(CortanteVasmo[3][2], 0.0, 0.01 * r);  // mid-span
  for (int k = 6; k <= 10; ++k)
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(CortanteVasmo[k][s], 0.0) << k << " " << s;
  // The cracked moments when the deck slab is cast (the block after the one 0.01 days before):
  // the steel phases' 132 m·t (q·L²/8) at mid-span of span 1 and the bottom slab's share.
  tablero_paso("momentos", [] {
    lee_proceso_constructivo_posproceso(nullptr);
    lee_momentos_vasmo_fisurado(TiempoHormigonadoFase[1]);
  });
  EXPECT_DOUBLE_EQ(TiempoHormigonadoFase[1], 30.75);
  EXPECT_GT(std::fabs(MomentoVasmo[3][2]), 132.0);

  // Every later phase and the end of the run are found; the supports do not move, the spans sag
  // and creep makes them sag more.
  tablero_paso("fases posteriores", [] {
    for (int q = 2; q <= NumFasesPC; ++q) {
      lee_cortantes_vasmo(TiempoFase[q]);
      lee_tensiones_acero_vasmo(false, TiempoFase[q]);
      lee_tensiones_hormigon_vasmo(TiempoFase[q]);
    }
    lee_tensiones_armadura_vasmo(true, TiempoCalculoVasmo);
    lee_flechas_vasmo(TiempoCargasMuertas, TiempoCalculoVasmo);
    lee_partes_hormigon_vasmo();
  });
  for (int n : {1, 6, 11}) {
    EXPECT_EQ(FlechasVasmoT0[n], 0.0) << n;
    EXPECT_EQ(FlechasVasmoTinf[n], 0.0) << n;
  }
  for (int n : {3, 9}) {
    EXPECT_LT(FlechasVasmoT0[n], 0.0) << n;
    EXPECT_LT(FlechasVasmoTinf[n], FlechasVasmoT0[n]) << n;
  }
  // The stations either side of the pier carry the bottom slab as a second concrete part.
  for (int s = 1; s <= 30; ++s) EXPECT_EQ(PartesHormigonVasmo[s], s == 15 || s == 16 ? 2 : 1) << s;
}

}  // namespace
