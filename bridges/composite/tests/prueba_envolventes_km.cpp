// Envelope and combination files of the frame program and their traces, on the two-span deck of
// ayuda_km.hpp (pier at support 2 with two shafts; 4 elements a span).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/composite/envolventes_km.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/tests/ayuda_km.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"

namespace {

class envolventes_Archivos : public ordenes_Tablero {
 protected:
  void SetUp() override {
    ordenes_Tablero::SetUp();
    reinicia_numeracion_km();
    ConsideraSismo = false;
    // Characters of the fifteen load cases; every factor group Gf 1.0, Gd 1.35 (ultimate) or
    // 1.0 (serviceability), psi2 0.2, psi1 0.5, psi0 0.6, psiaux 1.0.
    const char32_t letras[] = U"PPPCARRPREERRCC";
    for (int h = 1; h <= kNumHipotesisTablero; ++h) {
      hipotesis_tablero& r = HipotesisTablero[h];
      r.letra = letras[h - 1];
      const double elu[] = {1.0, 1.35, 0.2, 0.5, 0.6, 1.0};
      const double els[] = {1.0, 1.0, 0.2, 0.5, 0.6, 1.0};
      for (int k = 1; k <= 6; ++k) {
        r.elu[k] = elu[k - 1];
        r.els[k] = els[k - 1];
      }
    }
    std::filesystem::create_directories(host("km/obraPL.$KM"));
  }
  void TearDown() override {
    reinicia_numeracion_km();
    ConsideraSismo = false;
    ordenes_Tablero::TearDown();
  }
  std::string carpeta_pl() const { return sistema("km/obraPL.$KM"); }
  std::string archivo_pl(const std::string& nombre) const {
    return lee_bytes("km/obraPL.$KM/" + nombre);
  }

  // Alternative 1 (ultimate): self-weight and prestress, distributed live load, braking and
  // longitudinal wind; alternative 2 (serviceability): self-weight and the seismic action.
  static combinaciones_tablero conjunto_prueba() {
    combinaciones_tablero c;
    c.numero = 2;
    c.tipos[1] = 2;
    c.tipos[2] = 1;
    for (int a = 1; a <= 2; ++a)
      for (int h = 1; h <= kNumHipotesisTablero; ++h) c.codigos[a][h] = U'K';
    for (int h : {1, 2, 4, 9, 10}) c.incluidas[1][h] = true;
    for (int h : {1, 13}) c.incluidas[2][h] = true;
    return c;
  }
};

// With the seismic action the second alternative follows the separator and names the eigenmode
// cases after the static ones (20 .. 22: no settlement, so none between); without it the
// seismic alternative is left out and no separator hangs at the end.
TEST_F(envolventes_Archivos, EnvolventeConYSinSismoContraLosArchivosDeReferencia) {
  for (bool sismo : {false, true}) {
    SCOPED_TRACE(sismo);
    ConsideraSismo = sismo;
    const combinaciones_tablero c = conjunto_prueba();
    prepara_casos_conjunto(c, kFamiliaAlzado, sismo);
    const VectoresEnvolventeKm v = vector_envolvente_km(2);
    escribe_envolvente_km(8, carpeta_pl(), "ECIM", true, sismo, false, 3, c.tipos, v.listas,
                          v.selecciones, c.numero, "Envolvente Cimentación");
    const std::string sufijo = sismo ? "con_sismo" : "sin_sismo";
    EXPECT_EQ(archivo_pl("kmr8.inp"), esperado_km("envolventes_kmr8_" + sufijo + ".inp"));
    EXPECT_EQ(lee_bytes("PLkmr8.crt"), esperado_km("envolventes_kmr8_" + sufijo + ".crt"));
  }
}

TEST_F(envolventes_Archivos, CombinacionSismicaConLaListaDeBarrasDeCodigoSiete) {
  ConsideraSismo = true;
  TablaFija<bool, 1, kNumHipotesisTablero> solo_sismo{false};
  solo_sismo[13] = true;
  TablaFija<char32_t, 1, kNumHipotesisTablero> codigos{U'K'};
  prepara_casos_alternativa(1, solo_sismo, codigos, kFamiliaAlzado, true);
  escribe_combinacion_km(20, carpeta_pl(), "SISL", "longitudinal", false, 3, 1,
                         vector_envolvente_km(7).listas, "Combinación sismo long.");
  EXPECT_EQ(archivo_pl("kmr20.inp"), esperado_km("envolventes_kmr20.inp"));
  EXPECT_EQ(lee_bytes("PLkmr20.crt"), esperado_km("envolventes_kmr20.crt"));
}

// The trace carries the set's part of the folder name, so sets writing the same file number keep
// their own traces; file number 0 is left out of both names.
TEST_F(envolventes_Archivos, LaTrazaLlevaElConjuntoYElNumeroCeroSeOmite) {
  std::filesystem::create_directories(host("km/obraTAB.$KM"));
  const combinaciones_tablero c = conjunto_prueba();
  const VectoresEnvolventeKm v = vector_envolvente_km(5);
  prepara_casos_conjunto(c, kFamiliaAlzado, false);
  escribe_envolvente_km(0, carpeta_pl(), "ESPL", false, false, false, 3, c.tipos, v.listas,
                        v.selecciones, 1, "a");
  prepara_casos_conjunto(c, kFamiliaTableroElu, false);
  escribe_envolvente_km(0, sistema("km/obraTAB.$KM"), "TFLX", false, false, false, 2, c.tipos,
                        v.listas, v.selecciones, 1, "b");
  EXPECT_FALSE(archivo_pl("kmr.inp").empty());
  EXPECT_FALSE(lee_bytes("km/obraTAB.$KM/kmr.inp").empty());
  EXPECT_FALSE(lee_bytes("PLkmr.crt").empty());
  EXPECT_FALSE(lee_bytes("TABkmr.crt").empty());
  EXPECT_FALSE(std::filesystem::exists(host("$Kkmr.crt")));
}

// A set whose alternatives all include the earthquake, in a job without the seismic action:
// its envelopes combine nothing and say so, one message for all of a run; no empty trace is left,
// nor the one of an earlier run.
TEST_F(envolventes_Archivos, UnaEnvolventeSinAlternativasLoDiceYNoDejaTraza) {
  combinaciones_tablero c = conjunto_prueba();
  c.incluidas[1][13] = true;
  prepara_casos_conjunto(c, kFamiliaAlzado, false);
  escribe_bytes("PLkmr8.crt", "de otra vez\r\n");
  const VectoresEnvolventeKm v = vector_envolvente_km(2);
  avisos_registrados().limpia();
  {
    AvisosAgrupados agrupados;
    for (int n : {8, 5})
      escribe_envolvente_km(n, carpeta_pl(), n == 8 ? "ECIM" : "ESES", true, false, false, 3,
                            c.tipos, v.listas, v.selecciones, c.numero, "t");
  }
  const std::string kmr8 = ruta_pantalla(carpeta_pl() + "\\kmr8.inp");
  EXPECT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{std::string(kEnvolventeSinAlternativas) + "ECIM (" + kmr8 +
                                     "): todas sus combinaciones incluyen el sismo y la obra no "
                                     "lo considera (**CONSIDERA_SISMO). (y 1 más)"});
  EXPECT_EQ(archivo_pl("kmr8.inp").find(" A /"), std::string::npos);
  for (const char* traza : {"PLkmr8.crt", "PLkmr5.crt"})
    EXPECT_FALSE(std::filesystem::exists(host(traza))) << traza;
  avisos_registrados().limpia();
}

// Selection line of N at level 3 with each list code (no alternative written).
TEST_F(envolventes_Archivos, ListasDeBarrasPorCodigo) {
  struct Caso {
    const char* que;
    int codigo;
    int vanos;
    int fustes;
    std::string lista;
  };
  const Caso casos[] = {
      {"vano completo", 1, 2, 2, "1 - 8\r\n"},
      {"pilas", 2, 2, 2, "10021 10022 1002 \r\n"},
      {"pila de cinco fustes", 2, 2, 5, "10021 10022 10023 10024 10025  /\r\n1002 \r\n"},
      {"un solo vano", 2, 1, 2, "2001 - 2002\r\n"},
      {"tablero y pilas intermedias", 3, 2, 2, "1 - 8 10021 10022 1002 \r\n\r\n"},
      {"extremos del tablero", 4, 2, 2, "1 8\r\n"},
      {"barras de esviaje", 5, 2, 2, "2001 - 2002\r\n"},
      {"vanos y pilas", 6, 2, 2, "1 3 4 5 7 8  /\r\n        10021 10022\r\n\r\n\r\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    NumeroVanos = c.vanos;
    NumeroBarrasTablero = c.vanos * DivisionesVano;
    SeccionesTipoPila[1].num_fustes = c.fustes;
    if (c.vanos == 1) Pilas[2].altura = 0.0;
    VectorEnvolventeKm selecciones{0}, listas{0};
    selecciones[1] = 1;
    listas[1] = static_cast<std::uint8_t>(c.codigo);
    escribe_envolvente_km(9, carpeta_pl(), "X", false, false, false, 3, TiposEnvolventeKm{0},
                          listas, selecciones, 0, "t");
    const std::string texto = archivo_pl("kmr9.inp");
    const std::string cabeza = " S N S I 3 S ";
    const auto p = texto.find(cabeza);
    ASSERT_NE(p, std::string::npos);
    EXPECT_EQ(texto.substr(p + cabeza.size()), c.lista + "\r\nE\r\n");
    Pilas[2].altura = 10.0;
  }
}

// A load case the set wrote no file for (the gradient of the elevation set) has no group and no
// trace line; the following numbers are those the set gave.
TEST_F(envolventes_Archivos, UnaHipotesisSinCasosEscritosNoSeNombra) {
  inicia_casos_escritos(kFamiliaAlzado);
  registra_casos_escritos(kFamiliaAlzado, 1, 1, 1);
  registra_casos_escritos(kFamiliaAlzado, 7, 0, 0);
  registra_casos_escritos(kFamiliaAlzado, 8, 16, 1);
  combinaciones_tablero c;
  c.numero = 1;
  c.tipos[1] = 2;
  for (int h = 1; h <= kNumHipotesisTablero; ++h) c.codigos[1][h] = U'K';
  for (int h : {1, 7, 8}) c.incluidas[1][h] = true;
  HipotesisTablero[8].letra = U'R';
  prepara_casos_conjunto(c, kFamiliaAlzado, false);
  const VectoresEnvolventeKm v = vector_envolvente_km(2);
  escribe_envolvente_km(8, carpeta_pl(), "ECIM", false, false, false, 3, c.tipos, v.listas,
                        v.selecciones, 1, "t");
  const std::string texto = archivo_pl("kmr8.inp");
  EXPECT_EQ(texto.find("gradiente"), std::string::npos);
  EXPECT_NE(texto.find("  P 16 1.350  O 16 -1.350 "), std::string::npos);
  EXPECT_EQ(lee_bytes("PLkmr8.crt").find("gradiente"), std::string::npos);
}

// The deck set reads the shear factor first: without its block it stops and writes nothing.
TEST_F(envolventes_Archivos, SinElBloqueDeTensionesTangencialesSeDetieneSinEscribir) {
  escribe_bytes("obra.dat", "titulo\r\n**DATOS_GENERALES\r\n2 4\r\n");
  ArchivoDatos = sistema("obra.dat");
  std::filesystem::create_directories(host("km/obraTAB.$KM"));
  EXPECT_ANY_THROW(escribe_envolventes_tablero_elu(sistema("km/obraTAB.$KM")));
  EXPECT_FALSE(std::filesystem::exists(host("km/obraTAB.$KM/kmr2.inp")));
  EXPECT_DOUBLE_EQ(HipotesisTablero[5].elu[2], 1.35);
}

}  // namespace
