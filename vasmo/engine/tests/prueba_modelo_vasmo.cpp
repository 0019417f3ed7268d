// The model state: the bounds of every table, the reset to the start values, and prestressing
// families that keep bar numbers above 255 and hold 600 bars.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Drives the global model tables through their index operator and checks what they accept, keep
// and give back. The tables, counters and working sections are globals that the tests share, so
// the fixture resets them on both sides of a test and none depends on what ran before it. The
// first test probes index bounds through small functions, the second dirties the state and resets
// it by hand, and the third fills one prestressing family and reads it back. The checks write out
// limits such as 600 as plain numbers, so a changed table size shows up here as a failure.
class ModeloVasmo : public ::testing::Test {
 protected:
  void SetUp() override { reinicia_modelo_vasmo(); }
  // Leaves start values for whatever runs next in the same process, even when a test has failed
  // halfway.
  void TearDown() override { reinicia_modelo_vasmo(); }
};

// A table (or a table inside a record) reached by its index: writes and reads entry i.
struct CasoLimite {
  std::string tabla;
  // Highest valid index. The tables count from 1, so 0 and ultimo + 1 are the nearest indices that
  // must be refused.
  int ultimo;
  // The index is a long long and goes to the table as it is, so 0 and ultimo + 1 reach the table's
  // own check.
  std::function<void(long long)> accede;
};

TEST_F(ModeloVasmo, CadaTablaAceptaDeUnoAlLimiteYRechazaFuera) {
  // References to the global working sections, not copies: the functions below write into the
  // globals themselves, and the fixture's reset clears them afterwards.
  seccion_tipo& st = SeccionTipoActual;
  seccion_barra& sb = SeccionBarraActual;
  // For a table inside a record the outer index is fixed at a valid value, often its last one.
  // With Hipotesis[350][i], index 350 is accepted, so the throw at i = 13 can come just from the
  // inner limit of 12.
  const std::vector<CasoLimite> casos = {
      {"Nudos", 550, [](long long i) { Nudos[i].x = 1.0; }},
      {"Barras", 600, [](long long i) { Barras[i].t_fin = 1.0; }},
      {"Barras.Ah", 3, [](long long i) { Barras[600].Ah[i] = 1.0; }},
      {"Barras.nombres", 3, [](long long i) { Barras[1].nombres[i] = "A"; }},
      {"Barras.articulacion_nudo2", 3, [](long long i) { Barras[1].articulacion_nudo2[i] = true; }},
      {"LongitudBarra", 600, [](long long i) { LongitudBarra[i] = 1.0; }},
      {"AnguloBarra", 600, [](long long i) { AnguloBarra[i] = 1.0; }},
      {"Apoyos", 185, [](long long i) { Apoyos[i].nudo = 1; }},
      {"CargasTipo", 1800, [](long long i) { CargasTipo[i].tipo = 1; }},
      {"CargasTipo.valores", 4, [](long long i) { CargasTipo[1800].valores[i] = 1.0; }},
      {"Familias", 150, [](long long i) { Familias[i].Ap = 1.0; }},
      {"Familias.barras", 600, [](long long i) { Familias[150].barras[i] = 600; }},
      {"Familias.x", 50, [](long long i) { Familias[1].x[i] = 1.0; }},
      {"Familias.pendiente", 50, [](long long i) { Familias[1].pendiente[i] = 1.0; }},
      {"CoefsFamilia", 150, [](long long i) { CoefsFamilia[i] = 2.0; }},
      {"ComposicionesHormigon", 3, [](long long i) { ComposicionesHormigon[i].fck = 1.0; }},
      {"HistoriaAmbiental", 1001, [](long long i) { HistoriaAmbiental[i].tiempo = 1e30; }},
      {"Hipotesis", 350, [](long long i) { Hipotesis[i][1] = 1.0; }},
      {"Hipotesis[..]", 12, [](long long i) { Hipotesis[350][i] = 1.0; }},
      {"CargasNudo", 550, [](long long i) { CargasNudo[i].Fx = 1.0; }},
      {"CargasBarra", 600, [](long long i) { CargasBarra[i].num_cargas = 1; }},
      {"CargasBarra.cargas", 20, [](long long i) { CargasBarra[600].cargas[i] = 1800; }},
      {"MovimientosApoyos", 3, [](long long i) { MovimientosApoyos[i][185] = 1.0; }},
      {"MovimientosApoyos[..]", 185, [](long long i) { MovimientosApoyos[3][i] = 1.0; }},
      {"SalidaResultados", 11, [](long long i) { SalidaResultados[i] = true; }},
      {"ParametrosModeloCalculo", 4, [](long long i) { ParametrosModeloCalculo[i] = 1.0; }},
      {"ParametrosRelajacion", 2, [](long long i) { ParametrosRelajacion[i] = 1.0; }},
      {"seccion_tipo.partes", 10, [&](long long i) { st.partes[i].niveles = 60; }},
      {"parte_hormigon.niveles", 60,
       [&](long long i) { st.partes[10].altura[i] = st.partes[10].ancho_inferior[i] = 1.0; }},
      {"seccion_tipo.propiedades", 10, [&](long long i) { st.propiedades[i][kPropInercia] = 1; }},
      {"seccion_tipo.capas", 20, [&](long long i) { st.capas[i].area = 1.0; }},
      {"seccion_barra.familia", 150, [&](long long i) { sb.familia[i].Ap = 1.0; }},
      {"seccion_barra.familia.estado", 8, [&](long long i) { sb.familia[150].estado[i] = 1; }},
      {"seccion_barra.acero_pasivo", 20, [&](long long i) { sb.acero_pasivo[i] = 1.0; }},
      {"seccion_barra.acero_estructural", 2, [&](long long i) { sb.acero_estructural[i] = 1; }},
      {"seccion_barra.propiedades_trost", 10,
       [&](long long i) { sb.propiedades_trost[i][3] = 1.0; }},
      {"seccion_barra.E_eff", 10, [&](long long i) { sb.E_eff[i] = sb.E[i] = 1.0; }},
  };
  for (const CasoLimite& c : casos) {
    SCOPED_TRACE(c.tabla);
    EXPECT_NO_THROW(c.accede(1));
    // The boundary pair: for Nudos, 550 must be accepted here and 551 must throw ErrorRango below.
    // An off-by-one limit in either direction breaks one of the two.
    EXPECT_NO_THROW(c.accede(c.ultimo));
    EXPECT_THROW(c.accede(0), ErrorRango);
    EXPECT_THROW(c.accede(c.ultimo + 1), ErrorRango);
  }
  // Reading past a table is refused as writing is.
  const auto& barras = Barras;
  // Goes through the const reference, so the const form of the index operator is checked as well
  // as the writing one used above.
  EXPECT_THROW((void)barras[601], ErrorRango);
  // Values the loop left at the far corner of two nested tables; reading them back shows that the
  // refused accesses around them did not disturb what was stored.
  EXPECT_EQ(Barras[600].Ah[3], 1.0);
  EXPECT_EQ(Familias[150].barras[600], 600);
}

TEST_F(ModeloVasmo, ElReinicioDevuelveLosValoresDeInicio) {
  // The writes favour the last entry of a table and of the arrays inside its records, so a reset
  // that stops short of the end would leave one of them behind.
  Nudos[550].y = 3.0;
  Barras[600].t_ini = 7.0;
  Barras[600].articulacion_nudo1[3] = true;
  // Must differ from 1, the start value of this table; writing 1 here would prove nothing.
  CoefsFamilia[150] = 2.0;
  Familias[1].barras[1] = 300;
  HistoriaAmbiental[1001].temperatura = 20.0;
  Hipotesis[350][12] = 1.0;
  MovimientosApoyos[3][185] = 0.01;
  SalidaResultados[11] = true;
  ParametrosRelajacion[2] = 0.5;
  SeccionesTipo.emplace_back().numero = 4;
  SeccionesBarra.emplace_back().numero = 1800;
  SeccionTipoActual.partes[10].niveles = 60;
  SeccionBarraActual.familia[150].estado[2] = 1200.0;
  // Any value other than the start value serves. CodigoTraccion gets 3 below because it starts at
  // 10, not 0.
  NumNudos = NumBarras = NumApoyos = NumCargasTipo = NumSecciones = NumHipotesis = 5;
  NumSeccionesTipo = NumFamilias = NumComposiciones = NumMedidasAmbientales = 5;
  NumCargasNudo = NumBarrasCargadas = ModeloCalculo = ModeloModulo = ModeloFluencia = 5;
  ModeloRetraccion = ModeloRelajacion = CodigoTraccion = 3;
  OrdenadaReferencia = TiempoFinal = TiempoActual = TiempoReferencia = 9.0;
  FlexibilidadInstantanea = FactorFluencia = NivelReferenciaPretensado = 9.0;
  CoefRozamiento = CoefRozamientoParasito = PenetracionAnclaje = 9.0;
  CarpetaVmr = "C:\\obra\\";
  ArchivoVmr = "C:\\obra\\puente.VMR";
  NombreVmr = "puente";

  // Called explicitly, because the fixture's own reset in TearDown comes too late to be checked.
  reinicia_modelo_vasmo();

  // The tables hold nothing again: a reset does not keep the last model's storage.
  EXPECT_EQ(Barras.guardadas(), 0);
  // The counts of stored entries are taken before the element reads below, which index the
  // non-const tables, so that they measure the reset alone.
  EXPECT_EQ(Familias.guardadas(), 0);
  EXPECT_EQ(Hipotesis.guardadas(), 0);
  EXPECT_EQ(Nudos[550].y, 0.0);
  EXPECT_EQ(Barras[600].t_ini, 0.0);
  EXPECT_FALSE(Barras[600].articulacion_nudo1[3]);
  EXPECT_EQ(CoefsFamilia[150], 1.0);  // a family's coefficient is 1 unless given
  EXPECT_EQ(CoefsFamilia[1], 1.0);
  EXPECT_EQ(Familias[1].barras[1], 0);
  EXPECT_EQ(HistoriaAmbiental[1001].temperatura, 0.0);
  EXPECT_EQ(Hipotesis[350][12], 0.0);
  EXPECT_EQ(MovimientosApoyos[3][185], 0.0);
  EXPECT_FALSE(SalidaResultados[11]);
  EXPECT_EQ(ParametrosRelajacion[2], 0.0);
  EXPECT_TRUE(SeccionesTipo.empty());
  EXPECT_TRUE(SeccionesBarra.empty());
  // The two working sections are single records rather than tables, so they need their own check
  // down to a nested array.
  EXPECT_EQ(SeccionTipoActual.partes[10].niveles, 0);
  EXPECT_EQ(SeccionBarraActual.familia[150].estado[2], 0.0);
  for (int n :
       {NumNudos, NumBarras, NumApoyos, NumCargasTipo, NumSecciones, NumHipotesis, NumSeccionesTipo,
        NumFamilias, NumComposiciones, NumMedidasAmbientales, NumCargasNudo, NumBarrasCargadas,
        ModeloCalculo, ModeloModulo, ModeloFluencia, ModeloRetraccion, ModeloRelajacion})
    EXPECT_EQ(n, 0);
  EXPECT_EQ(CodigoTraccion, 10);  // the code of a data file without the block
  for (double v : {OrdenadaReferencia, TiempoFinal, TiempoActual, TiempoReferencia,
                   FlexibilidadInstantanea, FactorFluencia, NivelReferenciaPretensado,
                   CoefRozamiento, CoefRozamientoParasito, PenetracionAnclaje})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(CarpetaVmr + ArchivoVmr + NombreVmr, "");
}

// Bar numbers, anchorage nodes and counts of a family are whole numbers of the model's range:
// bar 300 stays 300 (not 300 - 256) and a family may run along all 600 bars.
TEST_F(ModeloVasmo, UnaFamiliaGuardaBarrasYNudosDelModeloEntero) {
  // A reference to the stored entry; the checks below index Familias again, so they read what the
  // table holds and not a local copy.
  familia_pretensado& f = Familias[150];
  f.num_barras = kMaxBarrasFamilia;
  // Both anchorage nodes are too large for one byte, where 300 would come back as 44 and 550 as
  // 38.
  f.anclaje1 = 300;
  f.anclaje2 = 550;
  // Bars in descending order, entry k holding 601 - k: entry 1 holds 600, entry 301 holds 300 and
  // entry 600 holds 1. Position and value differ throughout, so a mix-up of the two cannot pass
  // unnoticed.
  for (int k = 1; k <= f.num_barras; ++k) f.barras[k] = kMaxBarrasVasmo + 1 - k;
  f.num_puntos = kMaxPuntosFamilia;

  EXPECT_EQ(Familias[150].num_barras, 600);
  EXPECT_EQ(Familias[150].anclaje1, 300);
  EXPECT_EQ(Familias[150].anclaje2, 550);
  EXPECT_EQ(Familias[150].barras[301], 300);
  EXPECT_EQ(Familias[150].barras[1], 600);
  EXPECT_EQ(Familias[150].barras[600], 1);
  EXPECT_EQ(Familias[150].num_puntos, 50);
  // The limit is the table's size, not num_barras: the bounds test writes entry 600 without
  // setting that count.
  EXPECT_THROW(Familias[150].barras[601] = 1, ErrorRango);
}

}  // namespace
