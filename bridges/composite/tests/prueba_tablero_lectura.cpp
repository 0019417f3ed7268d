// The deck-model reading of the pre-process against the hand-written slab job data/tablero/
// (2 spans of 2 divisions, setting-out points (0,0) (3,4) (6,8) (12,16) (18,24) relative to the
// first, so spans of 10 m and 20 m): every block in its globals, the phase of every bar, the
// ".&&&" and ".FCK" files byte for byte (Windows-1252, CR LF), twice the mean span, and a second
// job read after the first inheriting nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "bridges/composite/lectura_modelo_tablero.hpp"
#include "bridges/composite/tests/ayuda_tablero.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"

namespace {

class tablero_Lectura : public tablero_Prueba {
 protected:
  void lee() {
    try {
      lee_modelo_tablero(ArchivoDatos, &registro_, &registro_);
    } catch (const ErrorPeticion& e) {
      ADD_FAILURE() << e.what() << ": " << ultimo_aviso();
      throw;
    }
  }
};

TEST_F(tablero_Lectura, LeeCadaBloqueDeLaObraEnSusGlobales) {
  lee();
  EXPECT_EQ(TituloProyecto, "Puente de prueba");
  EXPECT_EQ(NumeroVanos, 2);
  EXPECT_EQ(DivisionesVano, 2);
  EXPECT_EQ(NumeroBarrasTablero, 4);
  EXPECT_DOUBLE_EQ(MatLinea1a, 1.35);
  EXPECT_DOUBLE_EQ(FckHormigon, 300.0);
  EXPECT_DOUBLE_EQ(FckCimentacion, 200.0);
  EXPECT_DOUBLE_EQ(ModuloArmadura, 2100000.0);
  EXPECT_DOUBLE_EQ(ModuloPretensado, 1950000.0);
  // Slab deck: construction process, voids and prestress.
  EXPECT_EQ(ProcesoConstructivoTablero.num_fases, 2);
  EXPECT_EQ(NumeroAligeramientosTipo, 1);
  EXPECT_DOUBLE_EQ(AligeramientosTipo[1][1], 3.0);
  EXPECT_EQ(NumeroFamiliasPretensado, 1);
  EXPECT_DOUBLE_EQ(PretensadoFinal3, 9.0);
  EXPECT_EQ(NumeroTrazadosPlanta, 1);
  EXPECT_DOUBLE_EQ(TrazadosPlanta[1].cierre, 100.0);
  // Loads in the deck layout (a slab is not a composite deck).
  EXPECT_EQ(NumeroCarrosTipo, 1);
  EXPECT_DOUBLE_EQ(CargasTablero.sobrecarga_uniforme, 0.4);
  EXPECT_EQ(CargasTablero.carros_vano[1], 1);
  EXPECT_DOUBLE_EQ(CargasTablero.excentricidades[1][2], 2.0);  // two positions with one vehicle
  EXPECT_DOUBLE_EQ(CargasTablero.ancho_sin_sobrecarga_der[1], 3.6);
  EXPECT_EQ(CargasTablero.carros_vano[2], 3);
  EXPECT_DOUBLE_EQ(CargasTablero.excentricidades[2][3], 2.5);
  EXPECT_DOUBLE_EQ(CargasTablero.ancho_sin_sobrecarga_izq[2], 0.5);
  EXPECT_DOUBLE_EQ(CargasTablero.carga_muerta_repartida[2], 0.5);
  EXPECT_DOUBLE_EQ(CargasTablero.excentricidad_lineal_3[2], 2.5);
  EXPECT_DOUBLE_EQ(CargasTablero.temperatura_hormigon, 20.0);
  EXPECT_DOUBLE_EQ(CargasTablero.temperatura_acero, 15.0);
  EXPECT_DOUBLE_EQ(CargasTablero.altura_peto_2, 1.2);
  EXPECT_DOUBLE_EQ(CargasTablero.viento_vertical_tablero, 0.0);
  EXPECT_DOUBLE_EQ(CargasTablero.fuerza_frenado, 36.0);
  EXPECT_EQ(ApoyosTablero.num_neoprenos[3], 2);
  // Provisional bearings, single values, load test, piers.
  EXPECT_EQ(NumeroApoyosProvisionales[1], 0);
  EXPECT_EQ(NumeroApoyosProvisionales[2], 2);
  EXPECT_DOUBLE_EQ(XApoyosProvisionales[2][2], 1.0);
  EXPECT_DOUBLE_EQ(AnclajePretensado5, 0.3);
  EXPECT_DOUBLE_EQ(DeformacionReologica, 0.00035);
  ASSERT_EQ(NumeroEstadosPrueba, 1);
  EXPECT_EQ(EstadosPrueba[1].nombre, "Estado A");
  EXPECT_EQ(EstadosPrueba[1].vehiculos[2].codigo, 2);
  EXPECT_DOUBLE_EQ(EstadosPrueba[1].vehiculos[2].valor_2, -0.5);
  EXPECT_DOUBLE_EQ(DescensoApoyos, 0.01);
  EXPECT_DOUBLE_EQ(Recubrimiento, 0.035);
  EXPECT_DOUBLE_EQ(AnchoRiostraPilas, 1.5);
  EXPECT_EQ(NumeroSeccionesTipoPila, 1);
  EXPECT_EQ(Pilas[2].num_secciones, 2);
  EXPECT_DOUBLE_EQ(Pilas[2].altura, 8.0);
  EXPECT_EQ(Pilas[3].num_secciones, 0);
  // Load cases, combinations, skews, factors, concrete model.
  EXPECT_EQ(HipotesisTablero[2].letra, U'P');
  EXPECT_EQ(NumeroValoresPropios, 12);
  EXPECT_EQ(CombinacionesESTI.numero, 2);
  EXPECT_DOUBLE_EQ(EsviajeApoyos[1], 0.0);
  EXPECT_DOUBLE_EQ(EsviajeApoyos[2], 90.0);
  EXPECT_DOUBLE_EQ(CoefPretensado2, 1.1);
  EXPECT_EQ(ModeloEc, 3);
  // Span lengths, load-test vehicle, speed.
  EXPECT_DOUBLE_EQ(LongitudVano[1], 10.0);
  EXPECT_DOUBLE_EQ(LongitudVano[2], 20.0);
  EXPECT_EQ(CamionPruebaCarga.num_ejes, 3);
  EXPECT_DOUBLE_EQ(CamionPruebaCarga.separacion[2], 4.0);
  EXPECT_DOUBLE_EQ(VelocidadMaxima, 80.0);
  // Progress and status.
  EXPECT_EQ(registro_.estados.front(), "Tipo de Puente: Puente LOSA");
  EXPECT_EQ(registro_.lineas.front(), "Lectura caracteristicas materiales...");
  EXPECT_NE(std::find(registro_.lineas.begin(), registro_.lineas.end(),
                      "Lectura coeficientes de ponderación..."),
            registro_.lineas.end());
  // The first general-data listing: the header with the project title.
  const auto dat = lineas_host(host("obra.DAT"));
  ASSERT_GE(dat.size(), 5u);
  EXPECT_EQ(dat[1], utf8_a_cp1252("     " + linea_modulo_listado(1)));
  EXPECT_EQ(dat[4], "     Puente de prueba");
}

TEST_F(tablero_Lectura, LaDobleLuzMediaEsLaDeEsteTableroYCeroAntes) {
  EXPECT_DOUBLE_EQ(calcula_doble_luz_media(), 0.0);
  lee();
  EXPECT_DOUBLE_EQ(calcula_doble_luz_media(), 30.0);  // spans 10 and 20
}

TEST_F(tablero_Lectura, CadaBarraTomaSuPrimeraFaseActiva) {
  lee();
  // Phase 1 lists bars 1-2, phase 2 bars 3-4: bars 1, 2 leave the blocks in phase 2, bars 3, 4
  // and the bars no phase lists (piers 1001, 1002, abutments 2001, 2002) are active in phase 1.
  const int esperadas[] = {2, 2, 1, 1, 1, 1, 1, 1};
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(FaseBarra[k], esperadas[k - 1]) << k;
  EXPECT_EQ(FaseBarra[9], 0);
  EXPECT_TRUE(barra_deja_bloques_en_fase(1, 1001));
  EXPECT_FALSE(barra_deja_bloques_en_fase(2, 1001));
  EXPECT_FALSE(barra_deja_bloques_en_fase(1, 2));
}

TEST_F(tablero_Lectura, ElFactorDelPretensadoVaAlArchivoAmpersand) {
  lee();
  // ULS factor 4 of "**PRETENSADO" is the line's fourth value, 2.4.
  EXPECT_EQ(lee_bytes("obra.&&&"), " 2.40000000000000E+0000\r\n");
}

TEST_F(tablero_Lectura, ListadoDeResistenciasPorFaseByteAByte) {
  lee();
  const std::string bytes = lee_bytes("obra.FCK");
  const auto lineas = lineas_host(host("obra.FCK"));
  ASSERT_GE(lineas.size(), 8u);
  const std::string m = "     ";
  const std::string sep = m + std::string(74, '_');
  std::string esperado;
  for (const std::string& l :
       {m + LineaOrganizacion, m + linea_modulo_listado(1),
        m + "            |ED 2.81 - 12.11.2009 - ", std::string(), m + "Puente de prueba",
        std::string(), cp1252_a_utf8(lineas[6]), cp1252_a_utf8(lineas[7]), std::string(), std::string(),
        m + "RESISTENCIA CARACTERISTICA DEL HORMIGON EN CADA FASE", std::string(),
        m + "No. Fases:       2", std::string(), sep, m + "Fase            barra            fckj  ",
        m + "               [días]           [kg/cm2]", sep, std::string(),
        // Phase 1: bars 1 and 2 are not active yet; 3 and 4 are 7 days old (14 - 7).
        m + "  1" + "        " + "        1" + "                -1",
        m + "           " + "        2" + "                -1",
        m + "           " + "        3" + "               191",
        m + "           " + "        4" + "               191",
        // Phase 2: bars 1, 2 at 35 - 28 = 7 days, bars 3, 4 at 35 - 7 = 28 days.
        m + "  2" + "        " + "        1" + "               191",
        m + "           " + "        2" + "               191",
        m + "           " + "        3" + "               300",
        m + "           " + "        4" + "               300"})
    esperado += utf8_a_cp1252(l) + "\r\n";
  EXPECT_EQ(lineas[6].rfind(m + "Fecha: ", 0), 0u);
  EXPECT_EQ(lineas[7].rfind(m + "Hora:  ", 0), 0u);
  EXPECT_EQ(bytes, esperado);
}

TEST_F(tablero_Lectura, UnaObraLeidaTrasOtraNoHeredaNada) {
  lee();
  ASSERT_EQ(NumeroFamiliasPretensado, 1);
  ASSERT_EQ(NumeroAligeramientosTipo, 1);
  // The same job as a beam deck: no voids, no prestress, no slab phases; its combinations then
  // drop flag 2, as a job without prestressing families.
  usa({{"LOSA 2", "VIGAS 2"}, {"**PROCESO_CONSTRUCTIVO", "**PROCESO_CONSTRUCTIVO_LOSA"},
       {"**ALIGERAMIENTOS", "**OTRO_BLOQUE"}},
      {}, {});
  datos_lineas([&] {
    std::vector<std::string> l = lineas_host(host("obra.CPA"));
    l.insert(l.end(), {"**PROCESO_CONSTRUCTIVO", "28 35 60"});
    return l;
  }());
  lee();
  EXPECT_EQ(NumeroFamiliasPretensado, 0);
  EXPECT_EQ(NumeroTrazadosPlanta, 0);
  EXPECT_EQ(NumeroAligeramientosTipo, 0);
  EXPECT_DOUBLE_EQ(AligeramientosTipo[1][1], 0.0);
  EXPECT_EQ(ProcesoConstructivoTablero.num_fases, 0);
  EXPECT_EQ(FaseBarra[1], 0);
  EXPECT_DOUBLE_EQ(EdadesVigas[2], 60.0);
  EXPECT_FALSE(CombinacionesESTO.incluidas[1][2]);
}

TEST_F(tablero_Lectura, UnCajonMixtoLeeLasCargasConSuPropiaDisposicion) {
  // The composite layout adds the vertical wind on the deck to the wind line.
  usa({{"LOSA 2", "MIXTO"}, {"150 100 80 1.1 1.2", "150 100 80 1.1 1.2 40"}});
  lee();
  EXPECT_EQ(CodigoDefSecciones, 3);
  EXPECT_EQ(ProcesoConstructivoTablero.num_fases, 0);
  EXPECT_EQ(NumeroFamiliasPretensado, 0);
  EXPECT_DOUBLE_EQ(CargasTablero.viento_vertical_tablero, 40.0);
  EXPECT_DOUBLE_EQ(CargasTablero.fuerza_frenado, 36.0);
  EXPECT_EQ(registro_.estados.front(), "Tipo de Puente: Puente MIXTO tipo CAJÓN");
  EXPECT_EQ(std::find(registro_.lineas.begin(), registro_.lineas.end(), "Lectura cargas..."),
            registro_.lineas.end());
}

}  // namespace
