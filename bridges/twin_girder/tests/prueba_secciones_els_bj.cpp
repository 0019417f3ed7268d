// Serviceability section tables of the twin-girder deck and the conventions shared by the
// serviceability checks: the table heads, one run over the sample job (the steel tables written,
// the section step's composite tables left as they were), a composite section recombined by hand
// from the slab and the steel girder, and the table readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bridges/twin_girder/convenciones_els_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/partes_seccion_els_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/secciones_els_bj.hpp"
#include "bridges/twin_girder/secciones_viga_elu_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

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

  // The job written and its section step run, as a serviceability run finds them.
  void escribe_obra_y_secciones() {
    escribe_obra(estaciones_);
    std::string estado;
    preproceso_secciones_bj(estado);
  }

  // The serviceability parts of stations 1 .. v of the job written (the levels of the web carry
  // from station to station, as in a run): those of station v.
  struct EstacionEls {
    LosaSeccionELSBJ losa;
    ConjuntosSeccionELSBJ conjuntos;
  };
  std::unique_ptr<EstacionEls> estacion_els(int v, int vanos, int divisiones) const {
    DatosTablero tablero;
    lee_tablero_vigas(ArchivoDatos, tablero);
    auto d = std::make_unique<SeccionTableroBJ>();
    lee_seccion_tablero_bj(*d);
    double r = 0, phi = 0, chi = 0;
    lee_parametros_reologicos(r, phi, chi);
    MaterialesBJ materiales;
    lee_materiales_BJ(ArchivoDatos, materiales);
    const FactoresHomogeneizacionBJ factores =
        calcula_factores_homogeneizacion_bj(materiales, d->modelo_ec, phi, chi);
    auto replanteo = std::make_unique<TablaReplanteo>();
    lee_replanteo_planta_bj(BaseObra, vanos, divisiones, *replanteo);
    const DatosVigasBJ datos{d->num_chapas, &d->chapas, &d->losa_inferior, &d->armadura_superior,
                             &d->armadura_inferior};
    NivelesAlmaBJ niveles;
    auto e = std::make_unique<EstacionEls>();
    for (int k = 1; k <= v; ++k) {
      e->losa = LosaSeccionELSBJ{};
      calcula_partes_seccion_els_bj(k, vanos, divisiones, *replanteo, tablero, d->losa_superior,
                                    d->canto, datos, factores, niveles, e->losa, e->conjuntos);
    }
    return e;
  }

  int estaciones_ = 5;
};

// The sample job (two girders, one span of four divisions, a bottom slab over the first 10 m):
// the two steel tables, each with the head of its kind and one line per station; a second run
// rewrites them from their heads.
TEST_F(SeccionesElsBJ, TablasDeAceroConUnaLineaPorEstacionYSegundaPasadaIgual) {
  escribe_obra_y_secciones();
  for (int pasada = 1; pasada <= 2; ++pasada) {
    calcula_secciones_els_bj();
    for (const std::string ext : {"SME", "SLO"}) {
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
}

// The composite tables the checks read are the section step's, byte for byte, whichever step ran
// last; without one of them the run stops before writing, naming the table and its step.
TEST_F(SeccionesElsBJ, LasSeccionesMixtasSonLasDelPasoDeSecciones) {
  escribe_obra_y_secciones();
  std::vector<std::string> antes;
  for (const char* ext : kTablasMixtasSeccionesBJ)
    antes.push_back(lee_bytes("obra." + std::string(ext)));
  calcula_secciones_els_bj();
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(lee_bytes("obra." + std::string(kTablasMixtasSeccionesBJ[i])), antes[i])
        << kTablasMixtasSeccionesBJ[i];

  std::filesystem::remove(host("obra.SME"));
  std::filesystem::remove(host("obra.S0N"));
  EXPECT_EQ(detencion([] { calcula_secciones_els_bj(); }),
            "Posproceso ELS: falta el archivo " + ruta_pantalla(BaseObra + ".S0N") +
                "; lo escribe Preproceso > Secciones.");
  EXPECT_FALSE(std::filesystem::exists(host("obra.SME")));
}

// Given no bar, the step's texts go to the principal sink: the bridge's reading first, then the
// setting-out; a missing composite table stops it before it shows anything.
TEST_F(SeccionesElsBJ, SinBarraLosTextosVanALaPrincipal) {
  struct ElsRegistroEstado final : SalidaEstado {
    std::vector<std::string> textos;
    void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  } registro;
  escribe_obra_y_secciones();
  const SalidaEstadoInstalada instalada(&registro);
  calcula_secciones_els_bj();
  ASSERT_GE(registro.textos.size(), 3u);
  EXPECT_EQ(registro.textos[0], "Leyendo datos del puente");
  EXPECT_EQ(registro.textos[1], "Cálculo de las coordenadas de los nudos");
  EXPECT_EQ(registro.textos[2], "Calculando características mecánicas en sección 1");

  registro.textos.clear();
  std::filesystem::remove(host("obra.S0F"));
  EXPECT_FALSE(detencion([] { calcula_secciones_els_bj(); }).empty());
  EXPECT_TRUE(registro.textos.empty());
}

TEST_F(SeccionesElsBJ, SinLosaInferiorNoHayTablaDeAceroConLosaInferior) {
  cambia({{"[LOSA INFERIOR BJ m]", 1, "0"}});
  escribe_obra_y_secciones();
  calcula_secciones_els_bj();
  EXPECT_FALSE(std::filesystem::exists(host("obra.SLO")));
  EXPECT_EQ(filas("SME").size(), 5u);
  EXPECT_EQ(filas("SFN").size(), 5u);
}

// Mid-span station 3 (no bottom slab, no top-slab bars): the composite sets of the run are the
// slab (factor 1) and the steel girder of ".SME" times the modular ratio, recombined by hand with
// the parallel-axis rule.
TEST_F(SeccionesElsBJ, SeccionMixtaEsLosaMasAceroPorCoeficienteDeEquivalencia) {
  cambia({{"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 1, "0"}});
  escribe_obra_y_secciones();
  calcula_secciones_els_bj();

  const std::unique_ptr<EstacionEls> e = estacion_els(3, 1, 4);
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
  const double As = e->losa.area[1], zs = e->losa.centroide[1], Is = e->losa.inercia[1];
  for (const auto& [conjunto, na] :
       {std::pair<const AcumuladoresVigasBJ*, double>{&e->conjuntos.t0, n.n_a},
        std::pair<const AcumuladoresVigasBJ*, double>{&e->conjuntos.tinf, n.n_a_inf}}) {
    const double A = As + na * Aa;
    const double y = (As * zs + na * Aa * ya) / A;
    const double I = Is + As * (zs - y) * (zs - y) + na * (Ia + Aa * (ya - y) * (ya - y));
    const SeccionELSBJ c = seccion_conjunto_els_bj((*conjunto)[1]);
    EXPECT_NEAR(c.area, A, 1e-3 * A) << na;
    EXPECT_NEAR(c.centroide, y, 2e-3) << na;
    EXPECT_NEAR(c.inercia, I, 2e-3 * I) << na;
  }
}

// Two spans of 20 m: only the interior support (station 3) lies within 0.15 L of it, and there
// the cracked sets lose the slab that the uncracked sections keep.
TEST_F(SeccionesElsBJ, EnZonaDeApoyoLaSeccionNoFisuradaRecuperaLaLosa) {
  cambia({{"**DATOS_GENERALES", 1, "2 2"}});
  escribe_obra();
  const auto fila = [&](int v, bool tinf) {
    const std::unique_ptr<EstacionEls> e = estacion_els(v, 2, 2);
    const SeccionELSBJ f = seccion_conjunto_els_bj((tinf ? e->conjuntos.tinf : e->conjuntos.t0)[1]);
    return std::pair{f, seccion_no_fisurada_els_bj(f, e->losa, 1)};
  };
  for (const bool tinf : {false, true}) {
    for (int v : {1, 2, 4, 5}) {
      const auto [f, n] = fila(v, tinf);
      EXPECT_DOUBLE_EQ(f.area, n.area) << tinf << " " << v;
      EXPECT_DOUBLE_EQ(f.centroide, n.centroide) << tinf << " " << v;
      EXPECT_DOUBLE_EQ(f.inercia, n.inercia) << tinf << " " << v;
    }
    const auto [cf, cn] = fila(3, tinf);
    EXPECT_GT(cn.area, cf.area) << tinf;
    EXPECT_LT(cn.centroide, cf.centroide) << tinf;  // the slab lifts the centroid
    // Out of the zone the slab is in the cracked section too: station 2 has more area.
    EXPECT_GT(fila(2, tinf).first.area, cf.area) << tinf;
  }
}

TEST_F(SeccionesElsBJ, SinReplanteoSeAvisaYNoSeEscribenTablas) {
  escribe_obra_y_secciones();
  std::filesystem::remove(host("obra.RE1"));
  calcula_secciones_els_bj();
  EXPECT_FALSE(std::filesystem::exists(host("obra.SME")));
  EXPECT_FALSE(std::filesystem::exists(host("obra.SLO")));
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
            "Error al leer de archivo " + ruta_pantalla(BaseObra + ".SFF") + " en la sección 7");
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
            "Error al leer de " + ruta_pantalla(ruta) + " en barra 4");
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
            "Error al leer de archivo " + ruta_pantalla(BaseObra + ".MET") + " en barra 2");

  const std::string tem = "[TENSIONES EN LA SECCI\xD3N]\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"
                          " 1 0.0 1 2 3 4 5 6\r\n 2 10.0 -1 -2 -3 -4 -5 -6\r\n";
  escribe_bytes("obra.TEM", tem + " 3 20.0 1 2 3 4 5 z\r\n");
  EXPECT_EQ(detencion([&] { lee_tensiones_isostaticas_els_bj("TEM", 1, 2, 6); }),
            "Error al leer de archivo " + ruta_pantalla(BaseObra + ".TEM") + " en sección 3");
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
            "Error al leer de archivo " + ruta_pantalla(BaseObra + ".TNS") + " en sección 3");
  const auto sin = lee_tensiones_isostaticas_els_bj("TNS", 1, 1, 4);
  EXPECT_DOUBLE_EQ(sin[1][3], -4.0);
  EXPECT_DOUBLE_EQ(sin[1][4], 0.0);
}

}  // namespace
