// Wall-type stretches (type heights, bands, terrain changes, the M.TRM listing, the limit of
// stretches per wall), mean heights of stretches, and the quantities of a wall.
//
// The walls are written by hand as placement files M.LM1 and M.LM2 (sections every 5 m of the upper
// chainage; the lower chainage is the upper one plus 7), so that each case states its heights.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "geometry/ejes_planta.hpp"
#include "walls/datos_muros.hpp"
#include "walls/listados_encaje.hpp"
#include "walls/listados_muros.hpp"
#include "walls/mediciones_muros.hpp"
#include "walls/tramos_muros.hpp"

namespace walls {
namespace {

constexpr double kDesfasePkInferior = 7.0;

// One section of a hand-made wall: upper chainage, height and distance to the upper axis.
struct seccion_prueba {
  double pk, h, d_sup;
};

class PruebaTramos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_datos_muros();
    BaseObra = sistema("OBRA");
    eje_sup_.nombre = "Eje superior 1";
    eje_inf_.nombre = "Eje inferior 1";
  }

  // M.LM1 (or M.EM1) and M.LM2 of wall n with these sections.
  void escribe_muro(int n, const std::vector<seccion_prueba>& secciones, bool em1 = false) {
    if (em1) {
      escribe_cabecera_em1(n, eje_sup_, eje_inf_, "Obra de prueba");
    } else {
      escribe_cabecera_lm1(n, eje_sup_, eje_inf_, "Obra de prueba");
    }
    escribe_cabecera_lm2(n, eje_sup_, eje_inf_, "Obra de prueba");
    const std::string lm1 = nombre_archivo_muro(n, em1 ? "M.EM1" : "M.LM1");
    const std::string lm2 = nombre_archivo_muro(n, "M.LM2");
    for (const auto& s : secciones) {
      escribe_linea_lm1(lm1, s.pk, 100.0, s.pk + kDesfasePkInferior, 95.0, 99.0, 99.0 - s.h, s.h);
      escribe_linea_lm2(lm2, 8.0, s.pk, s.d_sup, 12.0, s.h);
    }
  }

  // A wall on one terrain type, |a_s| = 5, from the upper axis.
  DatosMuro muro_simple() {
    DatosMuro m;
    m.sup = 1;
    m.eje_superior.a = -5.0;
    m.num_terrenos = 1;
    m.pk_terreno[1] = 1000.0;
    m.tipo_terreno[1] = 3;
    return m;
  }

  // The data lines of a file after its header's "." line.
  std::vector<std::string> datos(const std::string& nombre) const {
    const auto lineas = lineas_host(host(nombre));
    std::vector<std::string> r;
    bool tras_cabecera = false;
    for (const auto& l : lineas) {
      if (tras_cabecera) r.push_back(l);
      if (l == ".") tras_cabecera = true;
    }
    return r;
  }

  eje_planta eje_sup_, eje_inf_;
  int num_tramos_ = 0;
  std::unique_ptr<TablaTramosMuro> tramos_ = std::make_unique<TablaTramosMuro>();
};

TEST(TramosMuros, TerrenoDeUnPkSegunSusPares) {
  TablaFija<double, 1, kMaxTerrenosMuro> pk{0.0};
  TablaFija<std::int32_t, 1, kMaxTerrenosMuro> tipo{0};
  pk[1] = 100.0, pk[2] = 200.0, pk[3] = 300.0;
  tipo[1] = 4, tipo[2] = 7, tipo[3] = 2;
  const struct {
    double pk;
    int num, tipo;
  } casos[] = {{50.0, 3, 4},  {99.99, 3, 4}, {100.0, 3, 7}, {250.0, 3, 2},
               {300.0, 3, 2}, {900.0, 3, 2}, {900.0, 1, 4}, {150.0, 2, 7}};
  for (const auto& c : casos) {
    EXPECT_EQ(busca_terreno_pk(c.num, pk, tipo, c.pk), c.tipo) << c.pk << " " << c.num;
  }
}

TEST(TramosMuros, AlturaTipoInicialEsElMultiploDeMedioMetroSiguiente) {
  const double casos[][2] = {{2.0, 2.5}, {2.4, 2.5}, {2.49, 2.5}, {2.5, 3.0}, {0.3, 0.5}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(altura_tipo_inicial(c[0]), c[1]) << c[0];
}

// Rising and falling heights on one terrain: the type heights and where each stretch starts.
TEST_F(PruebaTramos, BandasDeAlturaTipo) {
  const struct {
    const char* caso;
    std::vector<double> alturas;  // sections at 0, 5, 10 ...
    double incremento;
    std::vector<double> alturas_tipo, inicios;
  } casos[] = {
      {"una banda", {2.0, 2.1, 2.3, 2.05}, 0.5, {2.5}, {0.0}},
      {"subida de 3.4 a 3.6 con tipo 3.5", {3.2, 3.4, 3.6}, 0.5, {3.5, 4.0}, {0.0, 5.0}},
      {"subida de varios escalones", {1.2, 3.1}, 0.5, {1.5, 3.5}, {0.0, 0.0}},
      {"bajada con incremento 1.0", {4.2, 2.1}, 1.0, {4.5, 2.5}, {0.0, 5.0}},
      {"bajada dentro de la banda", {4.2, 3.6}, 1.0, {4.5}, {0.0}},
  };
  for (const auto& c : casos) {
    std::vector<seccion_prueba> s;
    for (std::size_t j = 0; j < c.alturas.size(); ++j) s.push_back({5.0 * j, c.alturas[j], 10.0});
    escribe_muro(1, s);
    DatosMuro m = muro_simple();
    ASSERT_TRUE(define_tramos_muro(1, m, 1.0, c.incremento, num_tramos_, *tramos_)) << c.caso;
    ASSERT_EQ(num_tramos_, static_cast<int>(c.alturas_tipo.size())) << c.caso;
    for (int k = 1; k <= num_tramos_; ++k) {
      EXPECT_DOUBLE_EQ((*tramos_)[k].altura_tipo, c.alturas_tipo[k - 1]) << c.caso << " " << k;
      EXPECT_DOUBLE_EQ((*tramos_)[k].pk_inicial, c.inicios[k - 1]) << c.caso << " " << k;
      EXPECT_EQ((*tramos_)[k].tipo_terreno, 3) << c.caso;
    }
    EXPECT_DOUBLE_EQ(m.pk_final, 5.0 * (c.alturas.size() - 1)) << c.caso;
  }
}

// A whole wall: rises, a terrain change, a fall of several steps, the slope widths, the end
// chainage and the M.TRM lines.
class PruebaMuroCompleto : public PruebaTramos {
 protected:
  void SetUp() override {
    PruebaTramos::SetUp();
    escribe_muro(1, {{0.0, 2.0, 10.0},
                     {5.0, 2.3, 12.0},
                     {10.0, 2.6, 11.0},
                     {15.0, 3.4, 11.5},
                     {20.0, 3.6, 11.0},
                     {25.0, 3.7, 13.0},
                     {30.0, 1.4, 9.0},
                     {35.0, 1.3, 9.5}});
    muro_ = muro_simple();
    // Terrain 1 up to 22, terrain 2 beyond.
    muro_.num_terrenos = 2;
    muro_.pk_terreno[1] = 22.0;
    muro_.tipo_terreno[1] = 1;
    muro_.pk_terreno[2] = 1000.0;
    muro_.tipo_terreno[2] = 2;
  }
  DatosMuro muro_;
};

TEST_F(PruebaMuroCompleto, TramosYListadoTrm) {
  ASSERT_TRUE(prepara_tramos_muro(1, muro_, 1.0, 0.5, eje_sup_, eje_inf_, "Obra de prueba",
                                  num_tramos_, *tramos_));
  // Slope widths are d_sup - 5 - 1; a stretch keeps the largest of its sections.
  const tramo_muro esperados[] = {
      {0.0, 2.5, 6.0, 1},  // sections 0 and 5
      // Opened at 10 by the rise, starts at the section before; section 15 widens it before it
      // rises out of it.
      {5.0, 3.0, 5.5, 1},
      {10.0, 3.5, 5.5, 1},  // opened at 15
      {15.0, 4.0, 5.0, 1},  // 3.4 -> 3.6 over a type of 3.5
      {25.0, 4.0, 7.0, 2},  // terrain change: same type height
      {30.0, 1.5, 3.5, 2},  // 4.0 lowered five times for 1.4
  };
  ASSERT_EQ(num_tramos_, 6);
  for (int k = 1; k <= 6; ++k) {
    const tramo_muro& t = (*tramos_)[k];
    const tramo_muro& e = esperados[k - 1];
    EXPECT_DOUBLE_EQ(t.pk_inicial, e.pk_inicial) << k;
    EXPECT_DOUBLE_EQ(t.altura_tipo, e.altura_tipo) << k;
    EXPECT_DOUBLE_EQ(t.ancho_talud, e.ancho_talud) << k;
    EXPECT_EQ(t.tipo_terreno, e.tipo_terreno) << k;
  }
  EXPECT_DOUBLE_EQ(muro_.pk_final, 35.0);

  const std::vector<std::string> trm = {
      "     1- 1      0.000       5.000     2.500       6.000           1",
      "     1- 2      5.000      10.000     3.000       5.500           1",
      "     1- 3     10.000      15.000     3.500       5.500           1",
      "     1- 4     15.000      25.000     4.000       5.000           1",
      "     1- 5     25.000      30.000     4.000       7.000           2",
      "     1- 6     30.000      35.000     1.500       3.500           2",
  };
  EXPECT_EQ(datos("OBRA1M.TRM"), trm);
  const std::string bytes = lee_bytes("OBRA1M.TRM");
  EXPECT_NE(bytes.find(".\r\n" + trm[0] + "\r\n"), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - trm[5].size() - 2), trm[5] + "\r\n");
}

TEST_F(PruebaMuroCompleto, DesdeElEjeInferiorUsaSusPk) {
  muro_.sup = 0;
  muro_.pk_terreno[1] = 22.0 + kDesfasePkInferior;
  ASSERT_TRUE(define_tramos_muro(1, muro_, 1.0, 0.5, num_tramos_, *tramos_));
  ASSERT_EQ(num_tramos_, 6);
  EXPECT_DOUBLE_EQ((*tramos_)[2].pk_inicial, 5.0 + kDesfasePkInferior);
  EXPECT_DOUBLE_EQ((*tramos_)[5].pk_inicial, 25.0 + kDesfasePkInferior);
  EXPECT_DOUBLE_EQ(muro_.pk_final, 35.0 + kDesfasePkInferior);
}

TEST_F(PruebaMuroCompleto, AlturaMediaPorTrapecios) {
  const struct {
    double pk0, pk1, L, Hm;
  } casos[] = {
      {10.0, 20.0, 10.0, ((2.6 + 3.4) / 2 * 5 + (3.4 + 3.6) / 2 * 5) / 10},
      {30.0, 35.0, 5.0, (1.4 + 1.3) / 2},
      {0.0, 35.0, 35.0,
       ((2.0 + 2.3) + (2.3 + 2.6) + (2.6 + 3.4) + (3.4 + 3.6) + (3.6 + 3.7) + (3.7 + 1.4) +
        (1.4 + 1.3)) *
           2.5 / 35.0},
      // A stretch without length reports the height of its own section.
      {20.0, 20.0, 0.0, 3.6},
  };
  for (const auto& c : casos) {
    double L = -1.0, Hm = -1.0;
    calcula_altura_media_tramo(1, 1, false, c.pk0, c.pk1, L, Hm);
    EXPECT_NEAR(L, c.L, 1e-12) << c.pk0;
    EXPECT_NEAR(Hm, c.Hm, 1e-9) << c.pk0;
  }
  // A stepped wall is measured on M.EM1; from the lower axis on the lower chainages.
  escribe_muro(1, {{0.0, 4.0, 10.0}, {5.0, 6.0, 10.0}}, true);
  double L = 0.0, Hm = 0.0;
  calcula_altura_media_tramo(1, 0, true, kDesfasePkInferior, 5.0 + kDesfasePkInferior, L, Hm);
  EXPECT_DOUBLE_EQ(L, 5.0);
  EXPECT_DOUBLE_EQ(Hm, 5.0);
}

TEST_F(PruebaTramos, ArchivosQueFaltanOMalFormados) {
  DatosMuro m = muro_simple();
  EXPECT_NE(detencion([&] { define_tramos_muro(1, m, 1.0, 0.5, num_tramos_, *tramos_); }), "");
  escribe_muro(1, {{0.0, 2.0, 10.0}, {5.0, 2.0, 10.0}});
  // A plan file with fewer sections than the levels.
  const std::string lm2 = lee_bytes("OBRA1M.LM2");
  escribe_bytes("OBRA1M.LM2", lm2.substr(0, lm2.rfind("\r\n", lm2.size() - 3) + 2));
  EXPECT_THROW(define_tramos_muro(1, m, 1.0, 0.5, num_tramos_, *tramos_), ErrorES);
  escribe_bytes("OBRA1M.LM1", lee_bytes("OBRA1M.LM1") + "     5.000   1OO.000\r\n");
  double L = 0.0, Hm = 0.0;
  EXPECT_THROW(calcula_altura_media_tramo(1, 1, false, 0.0, 5.0, L, Hm), ErrorES);
}

TEST_F(PruebaTramos, IncrementoDeAlturaNoPositivoDetiene) {
  escribe_muro(1, {{0.0, 2.0, 10.0}, {5.0, 3.0, 10.0}});
  for (const double incremento : {0.0, -0.5}) {
    DatosMuro m = muro_simple();
    const std::string texto =
        detencion([&] { define_tramos_muro(1, m, 1.0, incremento, num_tramos_, *tramos_); });
    EXPECT_NE(texto.find("**INCREMENTO_ALTURA_MUROS_TIPO"), std::string::npos) << texto;
  }
}

// Each section of a zigzag opens a stretch: the 51st is refused, that wall stops with a message
// naming it and the limit, and the next wall is divided as usual.
TEST_F(PruebaTramos, MasDeCincuentaTramosDetieneSoloEseMuro) {
  std::vector<seccion_prueba> zigzag;
  for (int j = 0; j < 60; ++j) zigzag.push_back({5.0 * j, j % 2 == 0 ? 1.2 : 2.2, 10.0});
  escribe_muro(2, zigzag);
  escribe_muro(3, {{0.0, 2.0, 10.0}, {5.0, 2.1, 10.0}});

  DatosMuro m = muro_simple();
  m.pk_final = 123.0;
  bool resultado = true;
  ASSERT_EQ(detencion([&] {
              resultado = prepara_tramos_muro(2, m, 1.0, 0.5, eje_sup_, eje_inf_, "Obra",
                                              num_tramos_, *tramos_);
            }),
            "");
  EXPECT_FALSE(resultado);
  EXPECT_EQ(num_tramos_, kMaxTramosMuro);
  // Opened by the rise at section 49, it starts at section 48.
  EXPECT_DOUBLE_EQ((*tramos_)[50].pk_inicial, 5.0 * 48);
  EXPECT_DOUBLE_EQ(m.pk_final, 123.0);
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0].tipo, TipoAviso::ErrorOk);
  const std::string& texto = avisos().avisos[0].texto;
  EXPECT_EQ(texto, texto_exceso_tramos(2));
  EXPECT_NE(texto.find("Muro 2"), std::string::npos);
  EXPECT_NE(texto.find("50"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(host("OBRA2M.TRM")));

  DatosMuro otro = muro_simple();
  EXPECT_TRUE(
      prepara_tramos_muro(3, otro, 1.0, 0.5, eje_sup_, eje_inf_, "Obra", num_tramos_, *tramos_));
  EXPECT_EQ(num_tramos_, 1);
  EXPECT_TRUE(std::filesystem::exists(host("OBRA3M.TRM")));
}

// ---------------------------------------------------------------------------------------------
// Quantities

class PruebaMediciones : public PruebaTramos {
 protected:
  void SetUp() override {
    PruebaTramos::SetUp();
    auto unidades = std::make_unique<TablaFija<unidad_medicion, 1, kNumPalabrasMedicion>>();
    crea_archivos_medicion_muro(1, eje_sup_, eje_inf_, "Obra", *unidades, totales_);
  }
  // Bm = 0.8 + 1.2 + 0.3 + 3 / 10 = 2.6; Wm = 0.3 + 3 / 20 = 0.45; He = 0.6 + 1 = 1.6.
  medidas_tramo_muro tramo_{10.0, 3.0, 0.8, 1.2, 0.6, 0.3, 10.0};
  static constexpr double sa_ = 0.5, te_ = 1.0;
  TotalesMedicionMuro totales_{};
  std::unique_ptr<TablaMedidasTramos> medidas_ = std::make_unique<TablaMedidasTramos>();
};

// The excavation beyond each end, a prismoid: bottom A1 = (2.6 + 1) 0.5 = 1.8, top A2 = (2.6 + 1 +
// 3.2) (1.6 + 0.5) = 14.28.
const double kAe = (1.8 + 14.28 + std::sqrt(1.8 * 14.28)) / 3.0;

TEST_F(PruebaMediciones, TramoUnicoConSusDosBordesYRelleno) {
  (*medidas_)[1] = tramo_;
  escribe_mediciones_muro(1, 1, *medidas_, sa_, te_, totales_);
  const double exc = 10 * (2.6 + 1.0 + 1.6) * 1.6 + 2 * kAe * 1.6;
  const double esperados[kNumArchivosMedicionMuro] = {
      10 * 0.45 * 3,      // MA.H25
      30,                 // MA.EOC
      30 + 2 * 0.45 * 3,  // MA.EVI with both stem ends
      30,
      30,
      10,                            // MA.GE1, MA.IMP, MA.DRE
      10 * 2.6 * 0.6,                // MC.H25
      10 * 2.6 * 0.1,                // MC.H12
      2 * 10 * 0.6 + 2 * 2.6 * 0.6,  // MC.EOC with both footing ends
      exc,                           // MC.EXC
      exc - 10 * 2.6 * 0.6,          // MC.REL: excavation less footing
  };
  for (int k = 0; k < kNumArchivosMedicionMuro; ++k) {
    EXPECT_NEAR(totales_[k], esperados[k], 1e-9) << archivos_medicion_muro[k].sufijo;
  }
  // Both end-face sets of a single stretch carry the last-line flag.
  EXPECT_EQ(datos("OBRA1MC.EXC"),
            (std::vector<std::string>{
                "     1- 1          1      10.00      5.20       1.60       83.20",
                "     1-borde       1       1.00      7.05       1.60       11.28",
                "",
                "     TOTAL                                                          "
                "   94.480",
                "     1-borde       1       1.00      7.05       1.60       11.28",
                "",
                "     TOTAL                                                          "
                "  105.760",
            }));
  EXPECT_EQ(datos("OBRA1MC.REL"),
            (std::vector<std::string>{
                "     1-EXC         1     105.76      1.00       1.00      105.76",
                "     1-ZAP        -1      15.60      1.00       1.00      -15.60",
                "",
                "     TOTAL                                                          "
                "   90.160",
            }));
  EXPECT_EQ(datos("OBRA1MC.EOC"),
            (std::vector<std::string>{
                "     1- 1          2      10.00      0.60                  12.00",
                "     1-tape        1       2.60      0.60                   1.56",
                "",
                "     TOTAL                                                          "
                "   13.560",
                "     1-tape        1       2.60      0.60                   1.56",
                "",
                "     TOTAL                                                          "
                "   15.120",
            }));
}

// Stretches without length write nothing; the wall's ends and totals go with the first and last
// stretches that have one.
TEST_F(PruebaMediciones, TramosSinLongitudNoSeMidenNiSeLlevanLosBordes) {
  (*medidas_)[1] = {0.0, 2.0, 0.8, 1.2, 0.6, 0.3, 10.0};
  (*medidas_)[2] = tramo_;
  (*medidas_)[3] = tramo_;
  (*medidas_)[4] = {0.0, 1.0, 0.8, 1.2, 0.6, 0.3, 10.0};
  escribe_mediciones_muro(1, 4, *medidas_, sa_, te_, totales_);
  std::vector<std::string> etiquetas;
  for (const auto& l : datos("OBRA1MC.EXC")) {
    if (!l.empty()) etiquetas.push_back(l.substr(5, 10));
  }
  EXPECT_EQ(etiquetas, (std::vector<std::string>{"1- 2      ", "1-borde   ", "1- 3      ",
                                                 "1-borde   ", "TOTAL     "}));
  for (const char* archivo : {"OBRA1MA.H25", "OBRA1MA.DRE", "OBRA1MC.H12"}) {
    const auto d = datos(archivo);
    ASSERT_EQ(d.size(), 4u) << archivo;
    EXPECT_EQ(d[3].substr(0, 10), "     TOTAL") << archivo;
  }
  EXPECT_NEAR(totales_[kMedH25Alzado], 2 * 13.5, 1e-9);
}

TEST(MedicionesMuros, PartidasDeLosCapitulos) {
  std::string alzado, cimentacion;
  for (const auto& p : partidas_alzado_muro) alzado += std::string(p.sufijo) + " ";
  for (const auto& p : partidas_cimentacion_muro) cimentacion += std::string(p.sufijo) + " ";
  EXPECT_EQ(alzado, "MA.H25 MA.AEH MA.EVI MA.EOC MA.DRE MA.IMP MA.GE1 ");
  EXPECT_EQ(cimentacion, "MC.H25 MC.H12 MC.AEH MC.EOC MC.EXC MC.REL ");
  EXPECT_EQ(partidas_alzado_muro[6].palabra, 44);
  EXPECT_EQ(partidas_cimentacion_muro[4].palabra, 19);
  EXPECT_EQ(partidas_cimentacion_muro[5].unidad, 3);
}

}  // namespace
}  // namespace walls
