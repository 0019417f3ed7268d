// Readers of the frame program's result tables point by point: envelope blocks into the rows 2k
// (MIN) and 2k − 1 (MAX) of each side, thermal blocks with the participation of the thermal
// combinations, and node displacements. Tables are hand-made fixtures (ayuda_kalmor.hpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "bridges/composite/tests/ayuda_obra.hpp"

namespace {

// Six distinct components: base, base + 1 … base + 5.
kalmor_Esfuerzos tkm_serie(double base) {
  return {base, base + 1, base + 2, base + 3, base + 4, base + 5};
}
esfuerzos_envolvente tkm_esperado(double base) {
  return {base, base + 1, base + 2, base + 3, base + 4, base + 5};
}

class PosprocesoKalmor : public obra_EnCarpeta {
 protected:
  void SetUp() override {
    obra_EnCarpeta::SetUp();
    CarpetaKalmor = sistema("km") + "\\";
    reinicia_puntos_calculo();
    reinicia_combinaciones_termicas();
  }
  void TearDown() override {
    reinicia_combinaciones_termicas();
    obra_EnCarpeta::TearDown();
  }
  // Opens a table written by the fixture and skips its head.
  void abre(TArchivoTexto& f, const std::string& tabla, int cabecera = 12) {
    abre_tabla_kalmor(f, tabla);
    f.salta_lineas(cabecera);
  }
  // Bars 1 .. n with components from 10·b + 100·row (row 1 der MIN … 4 izq MAX).
  static std::vector<kalmor_Barra> barras(int n) {
    std::vector<kalmor_Barra> v;
    for (int b = 1; b <= n; ++b)
      v.push_back({b,
                   {0.0, tkm_serie(10.0 * b + 100), tkm_serie(10.0 * b + 200), 3, 4},
                   {2.5, tkm_serie(10.0 * b + 300), tkm_serie(10.0 * b + 400), 5, 6}});
    return v;
  }
};

TEST_F(PosprocesoKalmor, ElBloqueDeUnPuntoGuardaElMinimoEnLaFila2kYElMaximoEnLa2kMenos1) {
  kalmor_escribe("TAB.$KM\\!GTFLX.005", kalmor_tabla_envolvente(barras(3)));
  TArchivoTexto f;
  abre(f, "TAB.$KM\\!GTFLX.005");
  for (int k = 1; k <= 3; ++k) lee_bloque_envolvente_kalmor(f);
  EXPECT_TRUE(f.fin_archivo());
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(EnvolventeDer[2 * k], tkm_esperado(10.0 * k + 100)) << k;
    EXPECT_EQ(EnvolventeDer[2 * k - 1], tkm_esperado(10.0 * k + 200)) << k;
    EXPECT_EQ(EnvolventeIzq[2 * k], tkm_esperado(10.0 * k + 300)) << k;
    EXPECT_EQ(EnvolventeIzq[2 * k - 1], tkm_esperado(10.0 * k + 400)) << k;
  }
}

TEST_F(PosprocesoKalmor, ElNumeroDePuntoDeLaFilaDecideSuPosicion) {
  kalmor_Barra b{7, {0.0, {-10.0, 0, 0, 0, 0, 0}, {}, 0, 0}, {}};
  kalmor_escribe("TAB.$KM\\!GTCOR.003", kalmor_tabla_envolvente({b}));
  TArchivoTexto f;
  abre(f, "TAB.$KM\\!GTCOR.003");
  lee_bloque_envolvente_kalmor(f);
  EXPECT_EQ(EnvolventeDer[14].N, -10.0);
  EXPECT_EQ(EnvolventeDer[2].N, 0.0);
}

// A "der" call followed by an "izq" call reads the lines of one block, so two tables read side
// by side, one by blocks and one by sides, stay in step.
TEST_F(PosprocesoKalmor, LeerPorLadosConsumeLasMismasLineasQueLeerPorBloques) {
  kalmor_escribe("TAB.$KM\\!GINT.005", kalmor_tabla_envolvente(barras(3)));
  TArchivoTexto f;
  abre(f, "TAB.$KM\\!GINT.005");
  for (int k = 1; k <= 3; ++k) {
    lee_lado_envolvente_kalmor(f, true);
    EXPECT_EQ(EnvolventeDer[2 * k - 1], tkm_esperado(10.0 * k + 200));
    EXPECT_EQ(EnvolventeIzq[2 * k], esfuerzos_envolvente{}) << "izq antes de su lado";
    lee_lado_envolvente_kalmor(f, false);
    EXPECT_EQ(EnvolventeIzq[2 * k], tkm_esperado(10.0 * k + 300));
    EXPECT_EQ(EnvolventeIzq[2 * k - 1], tkm_esperado(10.0 * k + 400));
  }
  EXPECT_TRUE(f.fin_archivo());
}

TEST_F(PosprocesoKalmor, UnPuntoFueraDeRangoDetieneConMensajeQueNombraLaTabla) {
  for (int punto : {0, 1291}) {
    kalmor_Barra b{punto, {}, {}};
    kalmor_escribe("TAB.$KM\\!GTFLX.005", kalmor_tabla_envolvente({b}));
    TArchivoTexto f;
    abre(f, "TAB.$KM\\!GTFLX.005");
    EXPECT_THROW(lee_lado_envolvente_kalmor(f, true), Detencion);
    EXPECT_EQ(ultimo_aviso(), "Punto " + std::to_string(punto) +
                                  " fuera de rango (1 a 1290) en el archivo " +
                                  ruta_pantalla(kalmor_ruta("TAB.$KM\\!GTFLX.005")));
  }
}

TEST_F(PosprocesoKalmor, UnNumeroMalFormadoOUnaTablaQueFaltaTerminanConErrorDeEntradaSalida) {
  kalmor_escribe("TAB.$KM\\!GTFLX.005",
                 kalmor_texto(std::vector<std::string>(12, "cabecera")) +
                     "    1   0.000    1.000    2.0x0    3.000    4.000    5.000    6.000\r\n");
  TArchivoTexto f;
  abre(f, "TAB.$KM\\!GTFLX.005");
  try {
    lee_bloque_envolvente_kalmor(f);
    ADD_FAILURE() << "sin error";
  } catch (const ErrorES& e) {
    EXPECT_EQ(e.codigo(), 106);
  }
  TArchivoTexto g;
  abre_tabla_kalmor(g, "TAB.$KM\\!GINT.004");
  EXPECT_NE(ultimo_aviso().find("en la apertura del fichero"), std::string::npos);
  EXPECT_THROW(lee_bloque_envolvente_kalmor(g), ErrorES);
}

// The combination identifiers of the list file: A1 " C11 " (1.50), A2 " C21 " (0.90), B1 " C12 "
// (1.20), B2 " C22 " (0.60); the third pair is never read.
class PosprocesoKalmorTermica : public PosprocesoKalmor {
 protected:
  void SetUp() override {
    PosprocesoKalmor::SetUp();
    CombinacionesTermicasA[1] = " C11 ";
    FactoresTermicosA[1] = 1.5;
    CombinacionesTermicasA[2] = " C21 ";
    FactoresTermicosA[2] = 0.9;
    CombinacionesTermicasB[1] = " C12 ";
    FactoresTermicosB[1] = 1.2;
    CombinacionesTermicasB[2] = " C22 ";
    FactoresTermicosB[2] = 0.6;
  }
};

TEST_F(PosprocesoKalmorTermica, CadaParteDelTextoTomaLaPrimeraCombinacionTermicaQueContiene) {
  struct Caso {
    std::string texto;
    participacion_termica minimo, maximo;
  };
  const Caso casos[] = {
      {"Min:C11/Max:C11", {true, 1.5}, {true, 1.5}},
      {"  Min:C22/Max:C12", {true, 0.6}, {true, 1.2}},
      {"Min:C21/Max:C5", {true, 0.9}, {false, 0.0}},
      {"Min:C7/Max:C21", {false, 0.0}, {true, 0.9}},
      // Only the first blank-separated field counts.
      {"Min:C3 Max:C11", {false, 0.0}, {false, 0.0}},
      // No "Max": the maximum part is the whole field, the minimum part is empty.
      {"Min:C11", {false, 0.0}, {true, 1.5}},
      {"", {false, 0.0}, {false, 0.0}},
  };
  for (const Caso& c : casos) {
    participacion_termica minimo{true, 9.0}, maximo{true, 9.0};
    separa_participacion_termica(c.texto, minimo, maximo);
    EXPECT_EQ(minimo, c.minimo) << c.texto;
    EXPECT_EQ(maximo, c.maximo) << c.texto;
  }
}

// The third identifiers are empty: an empty identifier is in every text, but names no
// combination.
TEST_F(PosprocesoKalmorTermica, UnIdentificadorVacioNoHaceParticiparANadie) {
  participacion_termica minimo, maximo;
  separa_participacion_termica("Min:C9/Max:C8", minimo, maximo);
  EXPECT_FALSE(minimo.participa);
  EXPECT_FALSE(maximo.participa);
}

TEST_F(PosprocesoKalmorTermica, ElBloqueTermicoLeeFilasYParticipacionesDeAmbosLados) {
  std::vector<kalmor_Punto> puntos;
  for (int k = 1; k <= 2; ++k)
    puntos.push_back({k, 0.0,
                      {tkm_serie(100.0 * k), tkm_serie(100.0 * k + 10), "Min:C11/Max:C3"},
                      {tkm_serie(100.0 * k + 20), tkm_serie(100.0 * k + 30), "  Min:C4/Max:C22"}});
  kalmor_escribe("SVF.$KM\\!GSVFR.004", kalmor_tabla_termica(puntos));
  TArchivoTexto f;
  abre(f, "SVF.$KM\\!GSVFR.004");
  lee_bloque_envolvente_termica(f);
  lee_bloque_envolvente_termica(f);
  EXPECT_TRUE(f.fin_archivo());
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(EnvolventeDer[2 * k], tkm_esperado(100.0 * k));
    EXPECT_EQ(EnvolventeDer[2 * k - 1], tkm_esperado(100.0 * k + 10));
    EXPECT_EQ(EnvolventeIzq[2 * k], tkm_esperado(100.0 * k + 20));
    EXPECT_EQ(EnvolventeIzq[2 * k - 1], tkm_esperado(100.0 * k + 30));
    EXPECT_EQ(ParticipacionTermicaDer[k],
              (participacion_termica_punto{{true, 1.5}, {false, 0.0}}));
    EXPECT_EQ(ParticipacionTermicaIzq[k],
              (participacion_termica_punto{{false, 0.0}, {true, 0.6}}));
  }
}

// The fixtures every check test reads must keep the table layouts themselves: head lengths,
// the title column of the title table, the factor 20 characters before "Th" in a list file.
TEST_F(PosprocesoKalmor, LasTablasDePruebaGuardanLasReglasDeSusFormatos) {
  EXPECT_EQ(kalmor_cabecera('G', "t").size(), 12u);
  EXPECT_EQ(kalmor_cabecera('Q', "t").size(), 13u);
  EXPECT_EQ(kalmor_cabecera('G', "t").back(), std::string(73, '-'));
  const std::string lindi = kalmor_tabla_lindi("ELU FUNDAMENTAL");
  std::vector<std::string> l;
  for (std::size_t i = 0, j; (j = lindi.find("\r\n", i)) != std::string::npos; i = j + 2)
    l.push_back(lindi.substr(i, j - i));
  ASSERT_EQ(l.size(), 12u);
  EXPECT_EQ(l[3].substr(29), "ELU FUNDAMENTAL");
  const std::string lista = kalmor_lista_termica({{{{"C11", 1.5, true}, {"C12", 1.2, true}}, {}, {}}});
  const std::size_t th = lista.find("Th\r\n", lista.find("C11"));
  ASSERT_NE(th, std::string::npos);
  EXPECT_EQ(lista.substr(th - 20, 10), "     1.500");
  EXPECT_EQ(lista.substr(th - 30, 4), "C11 ");
}

TEST_F(PosprocesoKalmor, ElDesplazamientoDeUnNudoEsElValorAbsolutoDeSuFila) {
  kalmor_escribe("SVF.$KM\\!DDESP.002",
                 kalmor_tabla_desplazamientos({{1, 0.5, 0.1, 0.0}, {6, 0.25, -0.3, -0.0123},
                                               {11, 0.0, 0.0, 0.004}}));
  TArchivoTexto f;
  abre_tabla_kalmor(f, "SVF.$KM\\!DDESP.002");
  EXPECT_DOUBLE_EQ(lee_desplazamiento_nudo_kalmor(f, 6), 0.0123);
  // Read again from the start: an earlier node is found after a later one.
  EXPECT_DOUBLE_EQ(lee_desplazamiento_nudo_kalmor(f, 11), 0.004);
  EXPECT_DOUBLE_EQ(lee_desplazamiento_nudo_kalmor(f, 1), 0.0);
  EXPECT_FALSE(f.abierto());
}

// Without an end-of-file test the search would read past the last row; it stops there and
// says which node was sought in which table.
TEST_F(PosprocesoKalmor, UnNudoQueNoEstaDetieneAlFinalDeLaTablaNombrandoNudoYArchivo) {
  kalmor_escribe("SVNF.$KM\\!DDESP.004",
                 kalmor_tabla_desplazamientos({{1, 0.0, 0.0, 0.1}, {2, 0.0, 0.0, 0.2}}) + "\r\n");
  TArchivoTexto f;
  abre_tabla_kalmor(f, "SVNF.$KM\\!DDESP.004");
  EXPECT_THROW(lee_desplazamiento_nudo_kalmor(f, 3), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Nudo 3 no encontrado en el archivo " +
                                ruta_pantalla(kalmor_ruta("SVNF.$KM\\!DDESP.004")));
  EXPECT_FALSE(f.abierto());
}

TEST_F(PosprocesoKalmor, UnaTablaDeDesplazamientosQueFaltaTerminaConErrorDeEntradaSalida) {
  TArchivoTexto f;
  abre_tabla_kalmor(f, "SVF.$KM\\!DDESP.002");
  EXPECT_THROW(lee_desplazamiento_nudo_kalmor(f, 1), ErrorES);
}

}  // namespace
