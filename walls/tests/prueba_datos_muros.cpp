// The walls data readers on the hand-written project file tests/data/datos/obra_muros.CPA
// (Windows-1252, CR LF; two walls, with text after the numbers on many lines): every reader's
// values, the search window and reference flag of the axis identification, the stepped-foundation
// line, the refusals of values outside the model's limits and of values the computation cannot
// take (each naming its line), the soils a wall names, the extremes that are admitted, a missing
// block and a malformed number.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cpa_terreno.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "walls/datos_muros.hpp"

namespace {

using namespace walls;

class DatosMuros : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_datos_muros();
  }
  void usa(const Cambios& cambios = {}) {
    copia_fixture("datos/obra_muros.CPA", cambios);
    ArchivoDatos = sistema("obra_muros.CPA");
  }
};

TEST_F(DatosMuros, ValoresDeLaObra) {
  usa();
  lee_numero_muros();
  lee_coeficientes_materiales_muros();
  lee_incremento_altura_muros();
  lee_bermas();
  lee_altura_minima_muro();
  lee_talud_tierras_muro();
  lee_resguardos_muro();
  const DatosObraMuros& o = ObraMuros;
  EXPECT_EQ(o.numero_muros, 2);
  EXPECT_DOUBLE_EQ(o.gamma_g, 1.35);
  EXPECT_DOUBLE_EQ(o.gamma_e, 1.5);
  EXPECT_DOUBLE_EQ(o.gamma_3, 0.2);
  EXPECT_DOUBLE_EQ(o.fck, 2500.0);
  EXPECT_DOUBLE_EQ(o.gamma_c, 1.5);
  EXPECT_DOUBLE_EQ(o.fyk, 40000.0);
  EXPECT_DOUBLE_EQ(o.gamma_s, 1.15);
  EXPECT_DOUBLE_EQ(o.incremento_altura, 0.5);
  EXPECT_DOUBLE_EQ(o.berma1, 1.5);
  EXPECT_DOUBLE_EQ(o.berma2, 2.0);
  EXPECT_DOUBLE_EQ(o.altura_minima, 1.2);
  EXPECT_DOUBLE_EQ(o.talud, 1.5);
  EXPECT_DOUBLE_EQ(o.resguardo1, 0.5);
  EXPECT_DOUBLE_EQ(o.resguardo2, 0.3);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(DatosMuros, GeometriaPorTipoDeTerreno) {
  usa();
  struct Caso {
    int k;
    double k_LP, LP_min, k_LT, LT_min, k_HZ, HZ_min;
  };
  for (const Caso& c :
       {Caso{1, 0.1, 0.5, 0.2, 0.8, 0.1, 0.6}, Caso{2, 0.15, 0.7, 0.25, 0.9, 0.12, 0.65}}) {
    SCOPED_TRACE(c.k);
    lee_geometria_muros_m(c.k);
    EXPECT_DOUBLE_EQ(ObraMuros.BS, 0.3);
    EXPECT_DOUBLE_EQ(ObraMuros.P, 10.0);
    EXPECT_DOUBLE_EQ(ObraMuros.k_LP, c.k_LP);
    EXPECT_DOUBLE_EQ(ObraMuros.LP_min, c.LP_min);
    EXPECT_DOUBLE_EQ(ObraMuros.k_LT, c.k_LT);
    EXPECT_DOUBLE_EQ(ObraMuros.LT_min, c.LT_min);
    EXPECT_DOUBLE_EQ(ObraMuros.k_HZ, c.k_HZ);
    EXPECT_DOUBLE_EQ(ObraMuros.HZ_min, c.HZ_min);
  }
}

// Each wall's lines come from its own place in every block, the second wall's after the first.
TEST_F(DatosMuros, ValoresDeCadaMuro) {
  usa();
  lee_identificacion_ejes(1);
  lee_definicion_terrenos(1);
  lee_sc_coronacion_muro(1);
  lee_tipo_muro(1);
  lee_prof_cuneta(1);
  EXPECT_EQ(Muro.eje_superior.eje, 1);
  EXPECT_DOUBLE_EQ(Muro.eje_superior.a, -6.5);
  EXPECT_DOUBLE_EQ(Muro.eje_superior.b, 0.25);
  EXPECT_EQ(Muro.eje_inferior.eje, 2);
  EXPECT_DOUBLE_EQ(Muro.eje_inferior.a, 5.25);
  EXPECT_DOUBLE_EQ(Muro.eje_inferior.b, -1.0);
  EXPECT_EQ(Muro.sup, 1);
  EXPECT_DOUBLE_EQ(Muro.desplazamiento_muro, 0.35);
  EXPECT_DOUBLE_EQ(Muro.pk_inicial, 10.5);
  EXPECT_DOUBLE_EQ(Muro.pk_final, 250.0);
  EXPECT_DOUBLE_EQ(Muro.pk_min_busqueda, 0.0);  // only the two chainages on the line
  EXPECT_DOUBLE_EQ(Muro.pk_max_busqueda, 1000000.0);
  ASSERT_EQ(Muro.num_terrenos, 2);
  EXPECT_DOUBLE_EQ(Muro.pk_terreno[1], 0.0);
  EXPECT_EQ(Muro.tipo_terreno[1], 1);
  EXPECT_DOUBLE_EQ(Muro.pk_terreno[2], 150.5);
  EXPECT_EQ(Muro.tipo_terreno[2], 2);
  EXPECT_DOUBLE_EQ(Muro.sc_coronacion, 1.25);
  EXPECT_EQ(Muro.escalonado, 0);
  EXPECT_DOUBLE_EQ(Muro.altura_escalon, 0.0);
  EXPECT_DOUBLE_EQ(Muro.prof_cuneta, 0.4);

  lee_identificacion_ejes(2);
  lee_definicion_terrenos(2);
  lee_sc_coronacion_muro(2);
  lee_tipo_muro(2);
  lee_prof_cuneta(2);
  EXPECT_EQ(Muro.eje_superior.eje, 3);
  EXPECT_DOUBLE_EQ(Muro.eje_superior.a, 7.0);
  EXPECT_DOUBLE_EQ(Muro.eje_superior.b, 0.5);
  EXPECT_EQ(Muro.eje_inferior.eje, 1);
  EXPECT_DOUBLE_EQ(Muro.eje_inferior.a, -4.0);
  EXPECT_EQ(Muro.sup, 0);
  EXPECT_DOUBLE_EQ(Muro.desplazamiento_muro, -0.2);
  EXPECT_DOUBLE_EQ(Muro.pk_inicial, -1000.0);
  EXPECT_DOUBLE_EQ(Muro.pk_final, -1000.0);
  EXPECT_DOUBLE_EQ(Muro.pk_min_busqueda, 120.0);
  EXPECT_DOUBLE_EQ(Muro.pk_max_busqueda, 480.0);
  ASSERT_EQ(Muro.num_terrenos, 1);
  EXPECT_DOUBLE_EQ(Muro.pk_terreno[1], 12.5);
  EXPECT_EQ(Muro.tipo_terreno[1], 3);
  EXPECT_DOUBLE_EQ(Muro.sc_coronacion, 2.5);
  EXPECT_EQ(Muro.escalonado, 1);
  EXPECT_DOUBLE_EQ(Muro.altura_escalon, 0.5);
  EXPECT_DOUBLE_EQ(Muro.prof_cuneta, 0.6);

  // The block's line is read whatever the number of walls.
  lee_sc_coronacion_muro(3);
  EXPECT_DOUBLE_EQ(Muro.sc_coronacion, 0.75);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(DatosMuros, VentanaDeBusquedaYEjeDeReferencia) {
  struct Caso {
    std::string referencia, quinta;
    int sup;
    double pk_min, pk_max;
  };
  const std::vector<Caso> casos = {
      {"Inferior", "-1000 -1000 120 480", 0, 120.0, 480.0},
      {"sup", "-1000 -1000", 1, 0.0, 1000000.0},
      {"eje Sup", "-1000 -1000 -1000 480", 1, 0.0, 480.0},
      {"superior", "-1000 -1000 120 -1000", 1, 120.0, 1000000.0},
      {"Inferior  SUP", "-1000 -1000 abc x7", 0, 0.0, 1000000.0},  // SUP past column 10
      {"SUPERIOR", "5 6 7", 1, 7.0, 1000000.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.referencia + " / " + c.quinta);
    usa({{"Inferior", c.referencia}, {"-1000 -1000 120 480", c.quinta}});
    lee_identificacion_ejes(2);
    EXPECT_EQ(Muro.sup, c.sup);
    EXPECT_DOUBLE_EQ(Muro.pk_min_busqueda, c.pk_min);
    EXPECT_DOUBLE_EQ(Muro.pk_max_busqueda, c.pk_max);
  }
}

// A step height that does not convert is shown, left at 0, and reading goes on.
TEST_F(DatosMuros, TipoDeMuro) {
  struct Caso {
    std::string linea;
    int escalonado;
    double altura;
    std::string aviso;
  };
  const std::vector<Caso> casos = {
      {"e 0.5", 1, 0.5, ""},
      {"Escalonado   0.75  m", 1, 0.75, ""},
      {"sin escalones 0.5", 0, 0.0, ""},
      {"", 0, 0.0, ""},
      {"E abc", 1, 0.0, "Error al convertir abc"},
      {"E", 1, 0.0, "Error al convertir "},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    usa({{"e 0.5", c.linea}});
    avisos_registrados().limpia();
    Muro.altura_escalon = 9.0;
    lee_tipo_muro(2);
    EXPECT_EQ(Muro.escalonado, c.escalonado);
    EXPECT_DOUBLE_EQ(Muro.altura_escalon, c.altura);
    EXPECT_EQ(ultimo_aviso(), c.aviso);
    EXPECT_LE(avisos().avisos.size(), 1u);
  }
}

TEST_F(DatosMuros, ValoresFueraDeLosLimitesDelModelo) {
  const std::string terrenos = " en **DEFINICION_TERRENOS";
  const std::string ejes = " en **IDENTIFICACION_EJES";
  struct Caso {
    Cambios cambios;
    std::function<void()> lectura;
    std::string mensaje;
    int linea;  // of the fixture as changed
  };
  const std::vector<Caso> casos = {
      {{{"2   terrenos del muro 1", "11"}},
       [] { lee_definicion_terrenos(1); },
       "Número de terrenos 11 fuera de rango (0 a 10) en el muro 1" + terrenos,
       14},
      // The groups skipped on the way to a later wall are counted too.
      {{{"2   terrenos del muro 1", "11"}},
       [] { lee_definicion_terrenos(2); },
       "Número de terrenos 11 fuera de rango (0 a 10) en el muro 1" + terrenos,
       14},
      {{{"1", "-1"}},
       [] { lee_definicion_terrenos(2); },
       "Número de terrenos -1 fuera de rango (0 a 10) en el muro 2" + terrenos,
       17},
      {{{"12.5 3", "12.5 15"}},
       [] { lee_definicion_terrenos(2); },
       "Tipo de terreno 15 fuera de rango (1 a 14) en el muro 2" + terrenos,
       18},
      {{{"0 1   inicio", "0 0"}},
       [] { lee_definicion_terrenos(1); },
       "Tipo de terreno 0 fuera de rango (1 a 14) en el muro 1" + terrenos,
       15},
      // With the terrain table read, only its terrains.
      {{},
       [] {
         ObraMuros.num_terrenos = 2;
         lee_definicion_terrenos(2);
       },
       "Tipo de terreno 3 fuera de rango (1 a 2) en el muro 2" + terrenos,
       18},
      {{{"3 7 0.5", "31 7 0.5"}},
       [] { lee_identificacion_ejes(2); },
       "Número de eje 31 fuera de rango (1 a 30) en el muro 2" + ejes,
       49},
      {{{"2 5.25 -1", "0 5.25 -1"}},
       [] { lee_identificacion_ejes(1); },
       "Número de eje 0 fuera de rango (1 a 30) en el muro 1" + ejes,
       45},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    reinicia_datos_muros();
    usa(c.cambios);
    EXPECT_EQ(detencion(c.lectura), c.mensaje + ", línea " + std::to_string(c.linea) + " de " +
                                        ruta_pantalla(sistema("obra_muros.CPA")));
    // A refused value is not left in the wall's values (0: not read).
    for (const identificacion_eje* e : {&Muro.eje_superior, &Muro.eje_inferior})
      EXPECT_TRUE(e->eje >= 0 && e->eje <= kMaxEjesPlanta) << e->eje;
    for (int j = 1; j <= kMaxTerrenosMuro; ++j)
      EXPECT_TRUE(Muro.tipo_terreno[j] >= 0 && Muro.tipo_terreno[j] <= kMaxTerrenos)
          << Muro.tipo_terreno[j];
  }
}

// Values that would divide by zero, give a negative size or leave the design's formulas: each is
// refused naming itself, the bounds, the block, its line and the file, and is not kept.
TEST_F(DatosMuros, ValoresFueraDelDominioDelCalculo) {
  struct Caso {
    Cambios cambios;
    std::function<void()> lectura;
    std::string mensaje;
    int linea;
    const double* campo;  // the value the reading must leave as it was (0)
  };
  const DatosObraMuros& o = ObraMuros;
  const std::vector<Caso> casos = {
      {{{"1.5   H/V", "0"}}, lee_talud_tierras_muro,
       "Talud 0 fuera de rango (mayor que 0) en **TALUD_TIERRAS_MURO", 37, &o.talud},
      {{{"1.5   H/V", "-1.5"}}, lee_talud_tierras_muro,
       "Talud -1.5 fuera de rango (mayor que 0) en **TALUD_TIERRAS_MURO", 37, &o.talud},
      {{{"1.35 1.5 0.2   gamma_g gamma_e gamma_3", "0 1.5 0.2"}},
       lee_coeficientes_materiales_muros,
       "Coeficiente gamma_g 0 fuera de rango (mayor que 0) en "
       "**COEFICIENTES_DE_MAYORACION_Y_MATERIALES",
       6, &o.gamma_g},
      {{{"2500 1.5   fck gamma_c", "2500 0"}}, lee_coeficientes_materiales_muros,
       "Coeficiente gamma_c 0 fuera de rango (mayor que 0) en "
       "**COEFICIENTES_DE_MAYORACION_Y_MATERIALES",
       7, &o.gamma_c},
      {{{"40000 1.15   fyk gamma_s", "80000 1.15"}}, lee_coeficientes_materiales_muros,
       "Límite elástico fyk 80000 fuera de rango (mayor que 0 y menor que 80000) en "
       "**COEFICIENTES_DE_MAYORACION_Y_MATERIALES",
       8, &o.fyk},
      {{{"2.5", "-0.5"}}, [] { lee_sc_coronacion_muro(2); },
       "Sobrecarga de coronación -0.5 fuera de rango (0 o más) en el muro 2 en "
       "**SC_CORONACION_MURO",
       11, &Muro.sc_coronacion},
      {{{"0.3 10   BS P", "0.3 0"}}, [] { lee_geometria_muros_m(1); },
       "Talud del trasdós P 0 fuera de rango (mayor que 0) en **GEOMETRIA_MUROS_M", 20, &o.P},
      {{{"0.3 10   BS P", "0.1 10"}}, [] { lee_geometria_muros_m(1); },
       "Ancho de coronación BS 0.1 fuera de rango (mayor que 0.1) en **GEOMETRIA_MUROS_M", 20,
       &o.BS},
      {{{"0.15 0.7", "-0.15 0.7"}}, [] { lee_geometria_muros_m(2); },
       "Coeficiente k_LP -0.15 fuera de rango (0 o más) en el terreno 2 en **GEOMETRIA_MUROS_M",
       24, &o.k_LP},
      {{{"e 0.5", "e 0"}}, [] { lee_tipo_muro(2); },
       "Altura de escalón 0 fuera de rango (mayor que 0) en el muro 2 en **TIPO_MURO", 29,
       &Muro.altura_escalon},
      {{{"0.5   m", "0"}}, lee_incremento_altura_muros,
       "Incremento de altura 0 fuera de rango (mayor que 0) en **INCREMENTO_ALTURA_MUROS_TIPO",
       31, &o.incremento_altura},
      {{{"1.5 2.0   berma1 berma2", "-1.5 2.0"}}, lee_bermas,
       "Berma berma1 -1.5 fuera de rango (0 o más) en **BERMAS", 33, &o.berma1},
      {{{"1.2", "30.5"}}, lee_altura_minima_muro,
       "Altura mínima 30.5 fuera de rango (0 a 30) en **ALTURA_MINIMA_MURO", 35, &o.altura_minima},
      {{{"1.2", "-0.5"}}, lee_altura_minima_muro,
       "Altura mínima -0.5 fuera de rango (0 a 30) en **ALTURA_MINIMA_MURO", 35, &o.altura_minima},
      {{{"0.6", "-0.6"}}, [] { lee_prof_cuneta(2); },
       "Profundidad de cuneta -0.6 fuera de rango (0 o más) en el muro 2 en **PROF_CUNETA", 42,
       &Muro.prof_cuneta},
      // A number that the reading finds on a later line is refused naming that line.
      {{{"0.5 0.3", "0.5\r\n-0.3"}}, lee_resguardos_muro,
       "Resguardo resguardo2 -0.3 fuera de rango (0 o más) en **RESGUARDOS_MURO", 40,
       &o.resguardo2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    reinicia_datos_muros();
    usa(c.cambios);
    EXPECT_EQ(detencion(c.lectura), c.mensaje + ", línea " + std::to_string(c.linea) + " de " +
                                        ruta_pantalla(sistema("obra_muros.CPA")));
    EXPECT_EQ(*c.campo, 0.0);
  }
}

// The soils a wall names, read from "**TERRENO" (three soils, the first with one stratum): a
// value the design cannot take is refused at the soil's own line; a soil the wall does not name
// is not looked at.
TEST_F(DatosMuros, SuelosQueElMuroNombra) {
  struct Caso {
    std::string linea;  // the new first line of a soil
    std::string de;     // the line it replaces
    int muro;
    std::string mensaje;  // "" when admitted
    int linea_archivo;
  };
  const std::string s1 = "1.8 30.0 2.0 0.5 20.0 0", s2 = "2.0 28.0 1.5 0.45 18.0 0",
                    s3 = "1.9 32.0 2.5 0.6 21.3 0";
  const std::vector<Caso> casos = {
      {"0 32.0 2.5 0.6 21.3 0", s3, 2,
       "Peso específico gamma 0 fuera de rango (mayor que 0) en el terreno 3", 61},
      {"2.0 90 1.5 0.45 18.0 0", s2, 1,
       "Ángulo de rozamiento interno fi 90 fuera de rango (0 a menos de 90) en el terreno 2", 59},
      {"2.0 28.0 0 0.45 18.0 0", s2, 1,
       "Tensión admisible sadm 0 fuera de rango (mayor que 0) en el terreno 2", 59},
      {"1.9 32.0 2.5 -0.1 21.3 0", s3, 2,
       "Rozamiento zapata-terreno rzap -0.1 fuera de rango (0 o más) en el terreno 3", 61},
      {"1.8 30.0 2.0 0.5 35 0", s1, 1,
       "Ángulo de rozamiento muro-tierras pt 35 fuera de rango (-30 a 30) en el terreno 1", 56},
      // Wall 2 names the third soil only.
      {"0 30.0 2.0 0.5 35 0", s1, 2, "", 0},
      // The extremes a soil may take: no friction at all, a wall friction as large as fi either
      // way, a footing that does not grip.
      {"1.9 0 2.5 0 0 0", s3, 2, "", 0},
      {"1.9 32.0 2.5 0.6 -32 0", s3, 2, "", 0},
      {"2.0 89.9 1.5 0.45 89.9 0", s2, 1, "", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    reinicia_datos_muros();
    usa({{c.de, c.linea}});
    lee_terreno(ArchivoDatos, ObraMuros.num_terrenos, ObraMuros.terrenos);
    lee_definicion_terrenos(c.muro);
    const std::string esperado =
        c.mensaje.empty() ? "" : c.mensaje + " en **TERRENO, línea " +
                                     std::to_string(c.linea_archivo) + " de " +
                                     ruta_pantalla(sistema("obra_muros.CPA"));
    EXPECT_EQ(detencion(comprueba_terrenos_muro), esperado);
  }
}

// What an engineer uses at the edges is read as it is: a berm, a surcharge, a ditch and
// freeboards of 0, a slope nearly level, a minimum height of 0 or 30 m, a steel of 600 MPa.
TEST_F(DatosMuros, ValoresExtremosQueSeAdmiten) {
  usa({{"1.5   H/V", "1000"},
       {"1.5 2.0   berma1 berma2", "0 -7"},
       {"1.25   muro 1", "0"},
       {"0.4   muro 1", "0"},
       {"0.5 0.3", "0 0"},
       {"1.2", "30"},
       {"40000 1.15   fyk gamma_s", "60000 1.15"}});
  lee_talud_tierras_muro();
  lee_bermas();
  lee_sc_coronacion_muro(1);
  lee_prof_cuneta(1);
  lee_resguardos_muro();
  lee_altura_minima_muro();
  lee_coeficientes_materiales_muros();
  EXPECT_EQ(ObraMuros.talud, 1000.0);
  EXPECT_EQ(ObraMuros.berma1, 0.0);
  EXPECT_EQ(ObraMuros.berma2, -7.0);  // not used: read as it is
  EXPECT_EQ(Muro.sc_coronacion, 0.0);
  EXPECT_EQ(Muro.prof_cuneta, 0.0);
  EXPECT_EQ(ObraMuros.resguardo1, 0.0);
  EXPECT_EQ(ObraMuros.resguardo2, 0.0);
  EXPECT_EQ(ObraMuros.altura_minima, 30.0);
  EXPECT_EQ(ObraMuros.fyk, 60000.0);
  usa({{"1.2", "0"}});
  lee_altura_minima_muro();
  EXPECT_EQ(ObraMuros.altura_minima, 0.0);
  EXPECT_TRUE(avisos().avisos.empty()) << ultimo_aviso();
}

// The lines of earlier walls (or terrain types) are skipped only up to the end of the file, and the
// line numbers of the far walls do not wrap; a negative number of walls is refused.
TEST_F(DatosMuros, CuentasYSaltosHastaElFinalDelArchivo) {
  struct Caso {
    std::string contenido;
    std::function<void()> lectura;
    std::string mensaje;
  };
  constexpr int kMuroLejano = 2147483647;
  const std::vector<Caso> casos = {
      {"**ESTRIBOS\r\nMuros\r\n-3\r\n", lee_numero_muros,
       "Número de muros -3 fuera de rango (0 o más) en **ESTRIBOS, línea 4 de " +
           ruta_pantalla(sistema("corto.CPA"))},
      // The wall's own line missing, and its line beyond many missing ones.
      {"**SC_CORONACION_MURO\r\n1.25\r\n", [] { lee_sc_coronacion_muro(2); },
       "Final inesperado del archivo en el muro 2 en **SC_CORONACION_MURO"},
      {"**SC_CORONACION_MURO\r\n1.25\r\n", [] { lee_sc_coronacion_muro(kMuroLejano); },
       "Final inesperado del archivo en el muro 2147483647 en **SC_CORONACION_MURO"},
      {"**PROF_CUNETA\r\n0.4", [] { lee_prof_cuneta(5); },
       "Final inesperado del archivo en el muro 5 en **PROF_CUNETA"},
      {"**TIPO_MURO\r\nN 0.3\r\n", [] { lee_tipo_muro(kMuroLejano); },
       "Final inesperado del archivo en el muro 2147483647 en **TIPO_MURO"},
      {"**IDENTIFICACION_EJES\r\n1 -6.5 0.25\r\n2 5.25 -1\r\nSUP\r\n0\r\n10 250\r\n",
       [] { lee_identificacion_ejes(kMuroLejano); },
       "Final inesperado del archivo en el muro 2147483647 en **IDENTIFICACION_EJES"},
      {"**GEOMETRIA_MUROS_M\r\n0.3 10\r\n0.1 0.5\r\n0.2 0.8\r\n0.1 0.6\r\n",
       [] { lee_geometria_muros_m(kMuroLejano); },
       "Final inesperado del archivo en el terreno 2147483647 en **GEOMETRIA_MUROS_M"},
      // A group of an earlier wall, or the count of the wall read, beyond the end.
      {"**DEFINICION_TERRENOS\r\n1\r\n0 1\r\n", [] { lee_definicion_terrenos(3); },
       "Final inesperado del archivo en el muro 2 en **DEFINICION_TERRENOS"},
      {"**DEFINICION_TERRENOS\r\n3\r\n0 1\r\n", [] { lee_definicion_terrenos(2); },
       "Final inesperado del archivo en el muro 1 en **DEFINICION_TERRENOS"},
      {"**DEFINICION_TERRENOS\r\n1\r\n0 1\r\n", [] { lee_definicion_terrenos(2); },
       "Final inesperado del archivo en el muro 2 en **DEFINICION_TERRENOS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    reinicia_datos_muros();
    escribe_bytes("corto.CPA", "Obra\r\n" + c.contenido);
    ArchivoDatos = sistema("corto.CPA");
    EXPECT_EQ(detencion(c.lectura), c.mensaje);
  }
  // The last line of a block at the end of the file still reads.
  escribe_bytes("corto.CPA", "Obra\r\n**PROF_CUNETA\r\n0.4\r\n0.6");
  ArchivoDatos = sistema("corto.CPA");
  lee_prof_cuneta(2);
  EXPECT_DOUBLE_EQ(Muro.prof_cuneta, 0.6);
}

TEST_F(DatosMuros, BloqueAusenteYNumeroMalFormado) {
  usa({{"**BERMAS", "**BERMA"}});
  EXPECT_EQ(detencion(lee_bermas),
            "No se encontró **BERMAS en " + ruta_pantalla(sistema("obra_muros.CPA")));
  // Other blocks still read.
  lee_resguardos_muro();
  EXPECT_DOUBLE_EQ(ObraMuros.resguardo2, 0.3);

  ArchivoDatos = sistema("no_existe.CPA");
  EXPECT_NE(detencion(lee_talud_tierras_muro), "");

  const std::vector<std::pair<Cambios, std::function<void()>>> malformados = {
      {{{"1.5 2.0   berma1 berma2", "1.5 2,0"}}, lee_bermas},
      {{{"2   muros", "dos"}}, lee_numero_muros},
      {{{"-0.2", "-0.2m"}}, [] { lee_identificacion_ejes(2); }},
  };
  for (const auto& [cambios, lectura] : malformados) {
    SCOPED_TRACE(cambios.front().second);
    usa(cambios);
    try {
      lectura();
      ADD_FAILURE() << "sin error";
    } catch (const ErrorES& e) {
      EXPECT_EQ(e.codigo(), 106);
    }
  }
}

}  // namespace
