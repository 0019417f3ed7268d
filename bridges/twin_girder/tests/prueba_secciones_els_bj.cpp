// Serviceability section tables of the twin-girder deck and the conventions shared by the
// serviceability checks: the table heads, one run over the sample job, a composite section
// recombined by hand from the slab and the steel girder, and the table readers.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/convenciones_els_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/partes_seccion_els_bj.hpp"
#include "bridges/twin_girder/secciones_els_bj.hpp"
#include "bridges/twin_girder/secciones_viga_elu_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/ruta.hpp"

namespace {

std::string sels_b(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string sels_raya(int n) { return sels_b(5) + std::string(static_cast<std::size_t>(n), '_'); }

const std::string kSelsColumnas2 =
    "     Sección     pK        Área       Cdg    Inercia     Área       Cdg    Inercia  ";
const std::string kSelsColumnas3 =
    "     Sección     pK        Área       Cdg    Inercia     Área       Cdg    Inercia     Área "
    "      Cdg    Inercia";

// Every head line after the listing header, for the tables whose layout the other tests of the
// folder do not already fix.
TEST(CabecerasSeccionesElsBJ, TitulosReglasYColumnasPorTablaYVigas) {
  const std::string grupos2 = sels_b(26) + "-------VIGA IZQUIERDA------- --------VIGA DERECHA------- ";
  const std::string grupos3 = sels_b(26) +
                              "-------VIGA IZQUIERDA------- --------VIGA DERECHA-------- "
                              "--------VIGA CENTRAL--------";
  struct Caso {
    std::string ext;
    int vigas;
    std::vector<std::string> lineas;
  };
  const std::vector<Caso> casos = {
      {"SME", 2,
       {"     Características de la sección metálica", "", "", "[SECCIONES]", sels_raya(77),
        grupos2, kSelsColumnas2, sels_raya(77), ""}},
      {"SME", 4,
       {"     Características de la sección metálica", "", "", "[SECCIONES]", sels_raya(107),
        grupos3, kSelsColumnas3, sels_raya(107), ""}},
      {"SLO", 2,
       {"     Características de la sección metálica junto con losa inferior",
        sels_b(16) + "homogeneizadas a acero estructural", "", "[SECCIONES]", sels_raya(77),
        grupos2, kSelsColumnas2, sels_raya(77), ""}},
      {"SFN", 2,
       {"     Características de la sección mixta correspondiente al Estado Límite Servicio a "
        "Tiempo infinito",
        sels_b(26) + "homogeneizadas a hormigón de la losa superior",
        sels_b(39) + "Modelo no fisurado", "[SECCIONES]", sels_raya(76),
        sels_b(25) + "-------VIGA IZQUIERDA------- --------VIGA DERECHA------- ",
        "     Sección     pK       Área       Cdg    Inercia     Área       Cdg    Inercia  ",
        sels_raya(76), ""}},
      {"S0N", 3,
       {"     Características de la sección mixta correspondiente al Estado Límite Servicio a "
        "Tiempo cero",
        sels_b(26) + "homogeneizadas a hormigón de la losa superior",
        sels_b(39) + "Modelo no fisurado", "[SECCIONES]", sels_raya(107),
        sels_b(26) +
            "-------VIGA IZQUIERDA------- --------VIGA DERECHA-------- --------VIGA CENTRAL-------",
        kSelsColumnas3, sels_raya(107), ""}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(lineas_cabecera_secciones_els_bj(c.ext, c.vigas), c.lineas) << c.ext << c.vigas;
}

TEST(ConvencionesElsBJ, ParteIzquierdaDeLasLineasDelListado) {
  struct Caso {
    int n, lado, divisiones;
    bool primera, con_abscisa;
    double x;
    std::string esperado;
  };
  const std::vector<Caso> casos = {
      {1, 1, 4, true, true, 0.0, "     1    0.00    der "},
      {5, 1, 4, true, true, 0.0, "     2    0.00    der "},
      {5, 1, 4, false, true, 0.0, "          0.00    der "},
      {6, 1, 4, true, true, 10.0, "         10.00    der "},
      {5, 2, 4, true, true, 12.345, "         12.35    izq "},
      // One bar per span: every bar opens its span.
      {3, 1, 1, true, false, 0.0, "     3"},
      {3, 2, 1, true, false, 0.0, "      "},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(parte_izquierda_listado_els_bj(c.n, c.lado, c.divisiones, c.primera, c.con_abscisa,
                                             c.x),
              c.esperado)
        << c.n << " " << c.lado;
}

class SeccionesElsBJ : public PruebaSeccionesBJ {
 protected:
  // The lines of BaseObra + "." + ext after "[SECCIONES]" and its five head lines.
  std::vector<std::string> filas(const std::string& ext) const {
    const std::vector<std::string> l = lineas_texto("obra." + ext);
    const auto i = std::find(l.begin(), l.end(), "[SECCIONES]");
    if (i == l.end() || l.end() - i < 6) return {};
    return {i + 6, l.end()};
  }
};

// The sample job (two girders, one span of four divisions, a bottom slab over the first 10 m):
// six tables, each with the head of its kind and one line per station; a second run rewrites
// them from their heads.
TEST_F(SeccionesElsBJ, SeisTablasConUnaLineaPorEstacionYSegundaPasadaIgual) {
  escribe_obra();
  for (int pasada = 1; pasada <= 2; ++pasada) {
    calcula_secciones_els_bj();
    for (const std::string ext : {"SME", "SLO", "S0F", "S0N", "SFF", "SFN"}) {
      const std::vector<std::string> l = lineas_texto("obra." + ext);
      const auto i = std::find(l.begin(), l.end(), "[SECCIONES]");
      ASSERT_NE(i, l.end()) << ext;
      const std::vector<std::string> cabeza = lineas_cabecera_secciones_els_bj(ext, 2);
      EXPECT_TRUE(std::equal(cabeza.begin(), cabeza.end(), i - 3)) << ext;
      const std::vector<std::string> f = filas(ext);
      ASSERT_EQ(f.size(), 5u) << ext << " pasada " << pasada;
      for (int s = 1; s <= 5; ++s) {
        const std::vector<std::string> c = campos_fila_bj(f[static_cast<std::size_t>(s - 1)]);
        ASSERT_EQ(c.size(), 8u) << ext << " " << s;
        EXPECT_EQ(c[0], std::to_string(s));
        EXPECT_GT(std::stod(c[2]), 0.0) << ext << " " << s;
      }
    }
  }
  // The layout of a line: 7 blanks, station I3, 3 blanks, pK 10:3, then A 9:4, y 8:3, I 10:5
  // per girder, each after a blank, and a closing blank.
  const std::string l = filas("SME")[2];
  EXPECT_EQ(l.substr(0, 24), "         3     1020.000 ");
  EXPECT_EQ(l.size(), 23u + 2 * 30 + 1);
  EXPECT_EQ(l.back(), ' ');
  // The two girders of this symmetric deck are alike.
  const std::vector<std::string> c = campos_fila_bj(l);
  EXPECT_EQ(c[2], c[5]);
  EXPECT_EQ(c[4], c[7]);
  // Without a support zone the uncracked tables repeat the cracked ones.
  EXPECT_EQ(filas("S0N"), filas("S0F"));
  EXPECT_EQ(filas("SFN"), filas("SFF"));
}

TEST_F(SeccionesElsBJ, SinLosaInferiorNoHayTablaDeAceroConLosaInferior) {
  cambia({{"[LOSA INFERIOR BJ m]", 1, "0"}});
  escribe_obra();
  calcula_secciones_els_bj();
  EXPECT_FALSE(std::filesystem::exists(host("obra.SLO")));
  EXPECT_EQ(filas("SME").size(), 5u);
  EXPECT_EQ(filas("SFN").size(), 5u);
}

// Mid-span station 3 (no bottom slab, no top-slab bars): the composite sections are the slab
// (factor 1) and the steel girder of ".SME" times the modular ratio, recombined by hand with the
// parallel-axis rule.
TEST_F(SeccionesElsBJ, SeccionMixtaEsLosaMasAceroPorCoeficienteDeEquivalencia) {
  cambia({{"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 1, "0"}});
  escribe_obra();
  calcula_secciones_els_bj();

  DatosTablero tablero;
  lee_tablero_vigas(ArchivoDatos, tablero);
  LosaSuperiorBJ losa_superior;
  lee_losa_superior_BJ(ArchivoDatos, losa_superior);
  auto replanteo = std::make_unique<TablaReplanteo>();
  lee_replanteo_planta_bj(BaseObra, 1, 4, *replanteo);
  LosaSeccionELSBJ losa;
  calcula_losa_seccion_els_bj(3, 1, 4, *replanteo, tablero, losa_superior.definiciones[1], losa);
  int modelo = 0;
  lee_modelo_Ec(modelo);
  double r = 0, phi = 0, chi = 0;
  lee_parametros_reologicos(r, phi, chi);
  MaterialesBJ materiales;
  lee_materiales_BJ(ArchivoDatos, materiales);
  const FactoresHomogeneizacionBJ n =
      calcula_factores_homogeneizacion_bj(materiales, modelo, phi, chi);
  ASSERT_GT(n.n_a, 1.0);
  ASSERT_GT(n.n_a_inf, n.n_a);

  const std::vector<std::string> acero = campos_fila_bj(filas("SME")[2]);
  const double Aa = std::stod(acero[2]), ya = std::stod(acero[3]), Ia = std::stod(acero[4]);
  const double As = losa.area[1], zs = losa.centroide[1], Is = losa.inercia[1];
  for (const auto& [ext, na] : {std::pair<std::string, double>{"S0F", n.n_a},
                                std::pair<std::string, double>{"SFF", n.n_a_inf}}) {
    const double A = As + na * Aa;
    const double y = (As * zs + na * Aa * ya) / A;
    const double I = Is + As * (zs - y) * (zs - y) + na * (Ia + Aa * (ya - y) * (ya - y));
    const std::vector<std::string> c = campos_fila_bj(filas(ext)[2]);
    EXPECT_NEAR(std::stod(c[2]), A, 1e-3 * A) << ext;
    EXPECT_NEAR(std::stod(c[3]), y, 2e-3) << ext;
    EXPECT_NEAR(std::stod(c[4]), I, 2e-3 * I) << ext;
  }
}

// Two spans of 20 m: only the interior support (station 3) lies within 0.15 L of it, and there
// the cracked tables lose the slab that the uncracked ones keep.
TEST_F(SeccionesElsBJ, EnZonaDeApoyoLaSeccionNoFisuradaRecuperaLaLosa) {
  cambia({{"**DATOS_GENERALES", 1, "2 2"}});
  escribe_obra();
  calcula_secciones_els_bj();
  for (const auto& [fis, nofis] : {std::pair<std::string, std::string>{"S0F", "S0N"},
                                   std::pair<std::string, std::string>{"SFF", "SFN"}}) {
    const std::vector<std::string> f = filas(fis), n = filas(nofis);
    ASSERT_EQ(f.size(), 5u);
    ASSERT_EQ(n.size(), 5u);
    for (std::size_t i : {0u, 1u, 3u, 4u})
      EXPECT_EQ(campos_fila_bj(f[i]), campos_fila_bj(n[i])) << fis << " " << i + 1;
    const std::vector<std::string> cf = campos_fila_bj(f[2]), cn = campos_fila_bj(n[2]);
    EXPECT_GT(std::stod(cn[2]), std::stod(cf[2])) << fis;
    EXPECT_LT(std::stod(cn[3]), std::stod(cf[3])) << fis;  // the slab lifts the centroid
    // Out of the zone the slab is in the cracked section too: station 2 has more area.
    EXPECT_GT(std::stod(campos_fila_bj(f[1])[2]), std::stod(cf[2])) << fis;
  }
}

TEST_F(SeccionesElsBJ, SinReplanteoSeAvisaYNoSeEscribenTablas) {
  escribe_obra();
  std::filesystem::remove(host("obra.RE1"));
  calcula_secciones_els_bj();
  EXPECT_FALSE(std::filesystem::exists(host("obra.S0F")));
  EXPECT_FALSE(std::filesystem::exists(host("obra.SME")));
}

// The readers of the tables the serviceability checks share.
class LectoresElsBJ : public PruebaSeccionesBJ {};

TEST_F(LectoresElsBJ, VigaDeMenorInerciaConDosYTresColumnas) {
  const auto tabla = [&](const std::string& ext, const std::string& fila) {
    escribe_bytes("obra." + ext, std::string("cabeza\r\n[SECCIONES]\r\n1\r\n2\r\n3\r\n4\r\n\r\n") +
                                     "  1  0.000 1.0 0.50 0.30 1.0 0.60 0.20\r\n" + fila + "\r\n");
  };
  struct Caso {
    std::string fila;
    double y, I;
  };
  const std::vector<Caso> casos = {
      {"  2  10.0 1.0 0.50 0.30 1.0 0.60 0.30", 0.60, 0.30},  // a tie keeps the right girder
      {"  2  10.0 1.0 0.50 0.20 1.0 0.60 0.30", 0.50, 0.20},
      {"  2  10.0 1.0 0.50 0.30 1.0 0.60 0.30 1.0 0.70 0.30", 0.60, 0.30},  // central not smaller
      {"  2  10.0 1.0 0.50 0.30 1.0 0.60 0.30 1.0 0.70 0.29", 0.70, 0.29},
  };
  for (const Caso& c : casos) {
    tabla("S0F", c.fila);
    const CdgInerciaElsBJ v = viga_menor_inercia_els_bj("S0F", 2, 7);
    EXPECT_DOUBLE_EQ(v.y, c.y) << c.fila;
    EXPECT_DOUBLE_EQ(v.I, c.I) << c.fila;
  }
  tabla("SFF", "  2  10.0 1.0 0.50 mal 1.0 0.60 0.30");
  EXPECT_EQ(detencion([&] { viga_menor_inercia_els_bj("SFF", 2, 7); }),
            "Error al leer de archivo " + BaseObra + ".SFF en la sección 7");
  const CdgInerciaElsBJ d = lee_seccion_tabla_els_bj("S0F", 1, 2);
  EXPECT_DOUBLE_EQ(d.y, 0.60);
  EXPECT_DOUBLE_EQ(d.I, 0.20);
}

// A result table written by the translator's own writers is read back at every bar and side:
// the reader's line positions agree with the writer's.
TEST_F(LectoresElsBJ, TablaDeResultadosSeLeePorBarraYLado) {
  const std::string ruta = ruta_tabla_km2_bj("svf", "ELSFR", 5);
  crea_carpeta(CarpetaKalmor + "/ZIR.$SG");
  crea_carpeta(CarpetaKalmor + "/ZIR.$SG/" + NombreObra + "svf.$KM");
  {
    TArchivoTexto f;
    crea_archivo(f, ruta);
    ASSERT_TRUE(f.abierto());
    escribe_cabecera_tabla_km2_bj(f, "My");
    for (int e = 1; e <= 3; ++e) {
      for (int lado = 1; lado <= 2; ++lado) {
        FilaEnvolventeKm4BJ min{}, max{};
        min[4] = -10.0 * (100 * e + lado);  // My, kN·m
        max[4] = 10.0 * (100 * e + lado);
        min[2] = -10.0 * e;  // Vz
        max[2] = 10.0 * e;
        escribe_seccion_tabla_km2_bj(f, "  " + std::to_string(e) + "   0.000 ", min, max, 1, 2);
      }
      f.escribe_linea(".");
    }
    f.cierra();
  }
  for (int e = 1; e <= 3; ++e)
    for (int lado = 1; lado <= 2; ++lado) {
      const ExtremosKm2ElsBJ m = lee_barra_km2_els_bj("ELSFR", 5, e, lado);
      EXPECT_DOUBLE_EQ(m.minimo, -(100 * e + lado)) << e << " " << lado;
      EXPECT_DOUBLE_EQ(m.maximo, 100 * e + lado) << e << " " << lado;
    }
  EXPECT_EQ(detencion([&] { lee_barra_km2_els_bj("ELSFR", 5, 4, 1); }),
            "Error al leer de " + ruta + " en barra 4");
}

TEST_F(LectoresElsBJ, MomentosDeFasesYTensionesIsostaticas) {
  escribe_bytes("obra.MET", "[MYMETAL]\r\n   1     12.50    -3.25\r\n\r\n   2     -3.25   "
                            "  7.00\r\n\r\n");
  TValoresBarraSeccion m;
  lee_momentos_metal_els_bj(1, 2, m);
  EXPECT_DOUBLE_EQ(m[1][1], 12.5);
  EXPECT_DOUBLE_EQ(m[2][2], 7.0);
  escribe_bytes("obra.MET", "[MYMETAL]\r\n   1     12.50    -3.25\r\n\r\n   2     x  7.00\r\n");
  EXPECT_EQ(detencion([&] { lee_momentos_metal_els_bj(1, 2, m); }),
            "Error al leer de archivo " + BaseObra + ".MET en barra 2");

  const std::string tem = "[TENSIONES EN LA SECCI\xD3N]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"
                          " 1 0.0 1 2 3 4 5 6\r\n 2 10.0 -1 -2 -3 -4 -5 -6\r\n";
  escribe_bytes("obra.TEM", tem + " 3 20.0 1 2 3 4 5 z\r\n");
  EXPECT_EQ(detencion([&] { lee_tensiones_isostaticas_els_bj("TEM", 1, 2, 6); }),
            "Error al leer de archivo " + BaseObra + ".TEM en sección 3");
  escribe_bytes("obra.TNS", tem + " 3 20.0 1 2 3 4 5 6\r\n");
  const auto t = lee_tensiones_isostaticas_els_bj("TNS", 1, 2, 6);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_DOUBLE_EQ(t[1][0], -1.0);
  EXPECT_DOUBLE_EQ(t[1][5], -6.0);
  EXPECT_DOUBLE_EQ(t[2][5], 6.0);

  // A deck without bottom slab: four columns, the bottom-slab ones 0; a row that lacks one of
  // its four halts.
  escribe_bytes("obra.TNS", "[TENSIONES EN LA SECCI\xD3N]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"
                            " 1 0.0 1 2 3 4\r\n 2 10.0 -1 -2 -3 -4\r\n 3 20.0 1 2 3\r\n");
  EXPECT_EQ(detencion([&] { lee_tensiones_isostaticas_els_bj("TNS", 1, 2, 4); }),
            "Error al leer de archivo " + BaseObra + ".TNS en sección 3");
  const auto sin = lee_tensiones_isostaticas_els_bj("TNS", 1, 1, 4);
  EXPECT_DOUBLE_EQ(sin[1][3], -4.0);
  EXPECT_DOUBLE_EQ(sin[1][4], 0.0);
}

}  // namespace
