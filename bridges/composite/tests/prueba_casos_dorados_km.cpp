// Whole load-case files of the deck, against files written by hand in data/km/dorados_*: the
// self-weight, the longitudinal wind, the temperature with its two tables HIPTEMP.RES and
// HIPTEMP.AUX, and the rheology, on a deck of two spans of 20 m with two bars each and one pier
// of two shafts at support 2. Compared byte for byte (Windows-1252, CR LF).
//
// The numbers of the expected files were worked out apart from the writers (python3):
//   fx(x, w, p): '%.*f' % (p, x) right-aligned in w, no minus sign on a value that shows as zero;
//   ex(x): '%.14E' with a blank or the sign in front and the exponent as sign and four digits.
//   Self-weight, stiffeners 80 kg/m2, widths B = 12.0 12.4 13.0 13.6 14.0 m:
//     q_k = -(80 + 150)·B_k/1000 -> -2.76 -2.85 -2.99 -3.13 -3.22;
//     slab areas of the whole section (2·half-slab area/10000, the slab profile's trapezia):
//     top 1.700 1.425 1.425 1.700 1.260, bottom 0 0 0.560 0 0 -> -2.5·A per bar end;
//     bars 1 and 4 have no bottom slab at either end and get no "/Losa Inferior" lines.
//   Longitudinal wind, pL 120, pT 250, a1 1.0, a2 0.2: piers 1.5·120/1000 = 0.180 (top type)
//     and 2.0·120/1000 = 0.240 (base type); deck (h + 1.2)·0.25·250/1000 for the depth of each
//     bar end: 2.0 -> 0.200, 2.3 -> 0.219, 2.7 -> 0.244.
//   Temperature Th 20, Ta 10 (Δ = 1.2e-4 - 2e-4), rheology εr 3e-4, E 2100000, slabs
//     Ec = 19000·√250 = 300416: the sections' area, centroid and second moment summed as the
//     section is summed (plates whole, slabs in slices of 1/100 cm), then
//       Ns = E·As·Δ, Ni = E·Ai·Δ, Ms = (c - cs)·Ns, Mi = (c - ci)·Ni,
//       κ = (Ms + Mi)/(E·2I)·100, ε = εa - (Ns + Ni)/(E·2A)   (file: -κ and ε)
//     and for the rheology, ε0 = -εr, the slabs without reinforcement,
//       Ns = E·As·ε0, Ms = (cs - c)·Ns, ε = (Ns + Ni)/(E·2A), κ = -(Ms + Mi)/(E·2I)·100.
//     Half sections: type 1 top slab 300 × 25 at 0, flange 40 × 2 at 25, web 1.2 × 150 at 27,
//     flange 50 × 3 at 177; type 2 the same and a bottom slab 60 × 20 at 157. Bars (start, end):
//     1 (1, 1), 2 (1, 2), 3 (2, 1), 4 (1, 1).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bridges/composite/casos_carga_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

std::string dorados_crlf(std::initializer_list<const char*> lineas) {
  std::string bytes;
  for (const char* l : lineas) bytes += std::string(l) + "\r\n";
  return bytes;
}

// The composite section types 1 and 2 of the bars (half sections, cm).
std::string dorados_secciones(int primero, std::initializer_list<int> tipos) {
  std::string bytes;
  int n = primero;
  for (int tipo : tipos) {
    bytes += "*SEC_MIX_" + std::to_string(n++) + "\r\n";
    bytes += tipo == 2 ? "5 2\r\n" : "4 2\r\n";
    bytes += dorados_crlf({"1 300 0 50 0 25 25 25 0 0", "2 40 2 0 25 0 0", "2 1.2 150 0 27 50 0",
                           "2 50 3 0 177 0 0"});
    if (tipo == 2) bytes += "1 60 0 0 0 20 20 20 157 0\r\n";
  }
  return bytes;
}

class dorados_Obra : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    NumeroVanos = 2;
    DivisionesVano = 2;
    LongitudVano[1] = LongitudVano[2] = 20.0;
    ModuloAcero = 2100000.0;
  }
  void TearDown() override {
    reinicia_modelo_tablero();
    HayPilas = false;
    PruebaConCarpeta::TearDown();
  }
  static std::string dorados_esperado(const std::string& nombre) {
    std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "km" / nombre, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(f), {});
    EXPECT_FALSE(bytes.empty()) << nombre;
    return bytes;
  }
  bool dorados_existe(const std::string& nombre) const {
    return std::filesystem::exists(host(nombre));
  }
};

// Self-weight: the job's own data file (spans, pier types 2 × 1 and 1.5 × 1 m of two shafts,
// the pier of support 2), the setting-out widths and the slab profiles of the bar ends.
class dorados_PesoPropio : public dorados_Obra {
 protected:
  void SetUp() override {
    dorados_Obra::SetUp();
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    escribe_bytes("obra.CPA", dorados_esperado("estructura_obra.CPA") +
                                  "[d PESO RIG. Y DIAG. KG/M2]\r\n80\r\n");
    escribe_bytes("obra.RE1", dorados_crlf({"Replanteo", "**REPLANTEO_EN_PLANTA",
                                            "1 0 0 0 100 0 0 12.0", "2 0 10 0 100 0 0 12.4",
                                            "3 0 20 0 100 0 0 13.0", "4 0 30 0 100 0 0 13.6",
                                            "5 0 40 0 100 0 0 14.0"}));
    escribe_bytes("SECINIBR.MIX",
                  dorados_crlf({"*SEC_MIX_1", "2 2", "1 300 100 150 50 35 25 20 0 0",
                                "2 50 2 0 35 0 0", "*SEC_MIX_2", "2 2",
                                "1 250 100 150 50 35 25 20 0 0", "2 50 2 0 35 0 0", "*SEC_MIX_3",
                                "3 2", "1 250 100 150 50 35 25 20 0 0", "2 50 2 0 35 0 0",
                                "1 140 0 0 0 20 20 20 217 0", "*SEC_MIX_4", "2 2",
                                "1 300 100 150 50 35 25 20 0 0", "3 2.0 4 220"}));
    escribe_bytes("SECFINBR.MIX", dorados_crlf({"*SEC_MIX_4", "2 2",
                                                "1 220 100 150 50 35 25 20 0.001 0",
                                                "2 50 2 0 35 0 0"}));
  }
};

TEST_F(dorados_PesoPropio, ArchivoEscritoAMano) {
  escribe_hipotesis_peso_propio(sistema(), 0, 1);
  EXPECT_EQ(lee_bytes("kmb1.inp"), dorados_esperado("dorados_peso_propio.inp"));
}

TEST_F(dorados_PesoPropio, AreasDeLosasIncompletasDetienenSinDejarElCaso) {
  // The end section of the last bar is missing, so the slab areas end one point short of
  // N·D + 1: the case stops with the message of the search and writes no case file.
  escribe_bytes("SECFINBR.MIX", "*SEC_MIX_3\r\n2 2\r\n1 220 100 150 50 35 25 20 0 0\r\n");
  EXPECT_EQ(detencion([&] { escribe_hipotesis_peso_propio(sistema(), 0, 1); }),
            "No se encontró *SEC_MIX_4 en " + ruta_pantalla(sistema("SECFINBR.MIX")));
  EXPECT_FALSE(dorados_existe("kmb1.inp"));
  // Nor a half-written table of slab areas.
  EXPECT_EQ(lee_bytes("obraX.AREA.LOSAS"), "");
}

TEST_F(dorados_Obra, VientoLongitudinalEscritoAMano) {
  CargasTablero.viento_longitudinal_pila = 120.0;
  CargasTablero.viento_tablero = 250.0;
  CargasTablero.altura_peto_1 = 1.0;
  CargasTablero.altura_peto_2 = 0.2;
  Pilas[2].altura = 8.0;
  Pilas[2].num_secciones = 2;
  Pilas[2].tipo_seccion[1] = 1;
  Pilas[2].tipo_seccion[2] = 2;
  for (int t = 1; t <= 2; ++t) {
    SeccionesTipoPila[t].tipo = 1;
    SeccionesTipoPila[t].ancho = t == 1 ? 2.0 : 1.5;
    SeccionesTipoPila[t].canto = 1.0;
    SeccionesTipoPila[t].num_fustes = 2;
  }
  escribe_bytes("obra.Canto", dorados_crlf({"[CANTOS m]", "    1     1       2.00",
                                            "    1     1       2.30", "    1     2       2.30",
                                            "    1     2       2.70", "    2     3       2.70",
                                            "    2     3       2.30", "    2     4       2.30",
                                            "    2     4       2.00"}));
  escribe_hipotesis_viento_longitudinal(sistema(), 12);
  EXPECT_EQ(lee_bytes("kmb12.inp"), dorados_esperado("dorados_viento_longitudinal.inp"));
}

class dorados_Deformaciones : public dorados_Obra {
 protected:
  void SetUp() override {
    dorados_Obra::SetUp();
    ModeloEc = 1;
    FckHormigon = 250.0;
    CargasTablero.temperatura_hormigon = 20.0;
    CargasTablero.temperatura_acero = 10.0;
    DeformacionReologica = 0.0003;
    const int inicio[3][3] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 1}};
    const int fin[3][3] = {{0, 0, 0}, {0, 1, 2}, {0, 1, 1}};
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 2; ++j) {
        TipoSeccionInicioBarra[i][j] = inicio[i][j];
        TipoSeccionFinBarra[i][j] = fin[i][j];
      }
    escribe_bytes("obra.CPA", "Puente\r\n" + dorados_secciones(1, {1, 2}));
  }
};

TEST_F(dorados_Deformaciones, TemperaturaYSusTablasEscritasAMano) {
  escribe_hipotesis_temperatura(sistema(), 13, true);
  EXPECT_EQ(lee_bytes("kmb13.inp"), dorados_esperado("dorados_temperatura.inp"));
  EXPECT_EQ(lee_bytes("HIPTEMP.RES"), dorados_esperado("dorados_HIPTEMP.RES"));
  EXPECT_EQ(lee_bytes("HIPTEMP.AUX"), dorados_esperado("dorados_HIPTEMP.AUX"));
}

TEST_F(dorados_Deformaciones, TemperaturaDeLasSeccionesEficacesNumeradasPorBarra) {
  // Start of bar b: effective section b; end of bar b: effective section b + 1.
  escribe_bytes("SECINIEF.MIX", dorados_secciones(1, {1, 1, 2, 1}));
  escribe_bytes("SECFINEF.MIX", dorados_secciones(2, {1, 2, 1, 1}));
  escribe_bytes("obra.CPA", "Puente\r\n");
  escribe_hipotesis_temperatura(sistema(), 13, false);
  EXPECT_EQ(lee_bytes("kmb13.inp"), dorados_esperado("dorados_temperatura.inp"));
  EXPECT_EQ(lee_bytes("HIPTEMP.RES"), dorados_esperado("dorados_HIPTEMP.RES"));
  EXPECT_EQ(lee_bytes("HIPTEMP.AUX"), dorados_esperado("dorados_HIPTEMP.AUX"));
}

TEST_F(dorados_Deformaciones, ReologicasEscritasAMano) {
  escribe_hipotesis_reologicas(sistema(), 14, true);
  EXPECT_EQ(lee_bytes("kmb14.inp"), dorados_esperado("dorados_reologicas.inp"));
}

}  // namespace
