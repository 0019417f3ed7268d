// The load-case step: the self-weight cases by construction phase, their model names and loads,
// the combination files, and the placement rules the other cases share.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/paso_secciones_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_cargas_bj.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

namespace {

// The title line of self-weight case n on model `modelo`.
std::string hip_titulo(int n, const std::string& modelo) {
  return "L 'PESO PROPIO " + std::to_string(n) + " ' B '" + modelo + "' E 0 A A T G";
}

std::string hip_n(double x) { return formatea_cientifico(x); }

// The coordinates written by the hand-made listing for a bar of the girder g, stretch b.
std::string hip_coordenadas_viga(int g, int b) {
  const double y = 3.0 * (g - 1);
  return hip_n(10.0 * (b - 1)) + " " + hip_n(y) + " " + hip_n(99.0) + " " + hip_n(10.0 * b) + " " +
         hip_n(y) + " " + hip_n(99.0);
}

std::string hip_coordenadas_transversal(int g, int s) {
  return hip_n(10.0 * (s - 1)) + " " + hip_n(3.0 * (g - 2)) + " " + hip_n(99.0) + " " +
         hip_n(10.0 * (s - 1)) + " " + hip_n(3.0 * (g - 1)) + " " + hip_n(99.0);
}

std::string hip_bytes(const std::vector<std::string>& l) {
  std::string t;
  for (const std::string& x : l) t += x + "\r\n";
  return t;
}

// Keeps every text shown.
class HipSalidaRegistrada : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

}  // namespace

class HipotesisBJ : public PruebaCargasBJ {
 protected:
  // A deck built at once: no construction phases and no bottom slab.
  void sin_fases() {
    sustituye_bloque("**PROCESO_CONSTRUCTIVO", {"0", "0", "0"});
    sustituye_bloque("[LOSA INFERIOR BJ m]", {"0"});
  }
  // Steps 1 and 3 on the job as changed, with the hand-made bar listing of the job's 4 stretches
  // without the labels `omitidas`.
  void ejecuta(const std::set<int>& omitidas = {}) {
    escribe_obra();
    ejecuta_paso_secciones();
    escribe_listado_barras_prueba(2, 4, 2, 1, 0, omitidas);
    avisos_registrados().limpia();
    ejecuta_paso_cargas();
  }
  double area(int s, int c) const { return lee_valor_area_bj(BaseObra, s, c); }
};

TEST_F(HipotesisBJ, TableroConstruidoDeUnaVezTieneCuatroCasosDePesoPropio) {
  sin_fases();
  ejecuta();
  const std::string elst0 = "Modelo de ELST0";
  EXPECT_EQ(
      lineas_caso("PPropio1"),
      (std::vector<std::string>{hip_titulo(1, elst0), "", " S B 10.0 T 'LOSA SUPERIOR'", "ENDE"}));
  EXPECT_EQ(lineas_caso("PPropio2"),
            (std::vector<std::string>{hip_titulo(2, elst0), "", " S B 10.0 T 'PILAS Y DINTELES'",
                                      "ENDE"}));
  // Every girder bar, then every diaphragm profile bar of every station, not halved.
  const std::vector<std::string> vigas = lineas_caso("PPropio3");
  ASSERT_EQ(vigas.size(), 2u + 2 * 4 + 1);
  EXPECT_EQ(vigas[0], hip_titulo(3, elst0));
  const std::vector<std::string> diafragmas = lineas_caso("PPropio4");
  ASSERT_EQ(diafragmas.size(), 2u + 5 * 2 + 1);
  EXPECT_EQ(diafragmas[2],
            "S K G Z L " + hip_n(-78.5 * area(1, 8)) + " K " + hip_coordenadas_transversal(2, 1));
  EXPECT_EQ(diafragmas[3],
            "S K G Z L " + hip_n(-78.5 * area(1, 9)) + " K " + hip_coordenadas_transversal(2, 1));
  EXPECT_EQ(diafragmas[11],
            "S K G Z L " + hip_n(-78.5 * area(5, 9)) + " K " + hip_coordenadas_transversal(2, 5));
  EXPECT_FALSE(existe_caso("PPropio5"));
  EXPECT_EQ(lineas_inp("PesoPropio.LKS"),
            (std::vector<std::string>{"M 3", "L PPropio1 1.00", "U PPropio2 1.00",
                                      "U PPropio3 1.00", "U PPropio4 1.00"}));
  for (const std::string& t : avisos().textos())
    EXPECT_EQ(t.find("No se encuentra la barra"), std::string::npos) << t;
}

// The girder's weight per metre is the steel unit weight times the station's girder area: the
// four plates of each girder (600 x 30, 800 x 40, a 16 mm web 2.0 - 0.30 - 0.03 - 0.04 = 1.63 m
// deep and a 150 x 12 stiffener) make 0.07788 m2, 0.0779 in the table.
TEST_F(HipotesisBJ, PesoDeLaVigaEsElDelAceroPorElAreaDeLaEstacion) {
  sin_fases();
  ejecuta();
  const std::vector<std::string> l = lineas_caso("PPropio3");
  ASSERT_EQ(l.size(), 11u);
  EXPECT_DOUBLE_EQ(area(1, 3), 0.0779);
  EXPECT_DOUBLE_EQ(area(5, 4), 0.0779);
  // Girder 1 (left column) of stretch 1, then girder 2 (right column) of stretch 1.
  EXPECT_EQ(l[2], "S K G Z U " + hip_n(-78.5 * area(1, 3)) + " " + hip_n(-78.5 * area(2, 3)) +
                      " K " + hip_coordenadas_viga(1, 1));
  EXPECT_EQ(l[3], "S K G Z U " + hip_n(-78.5 * area(1, 4)) + " " + hip_n(-78.5 * area(2, 4)) +
                      " K " + hip_coordenadas_viga(2, 1));
  EXPECT_EQ(l[9], "S K G Z U " + hip_n(-78.5 * area(4, 4)) + " " + hip_n(-78.5 * area(5, 4)) +
                      " K " + hip_coordenadas_viga(2, 4));
  EXPECT_EQ(l[10], "ENDE");
}

// Two steel phases, a bottom slab of one phase and three top-slab phases (the last without
// blocks): the cases in their order and the model each carries.
TEST_F(HipotesisBJ, ProcesoPorFasesDaLosModelosDeCadaCaso) {
  sustituye_bloque("**PROCESO_CONSTRUCTIVO",
                   {"2", "1", "1 2", "1", "3 4",                           // steel
                    "1", "28", "1", "1 1",                                 // bottom slab
                    "3", "28", "1", "1 2", "28", "1", "3 4", "28", "0"});  // top slab
  ejecuta();
  const std::vector<std::string> modelos = {
      "Fase 1 de la losa de fondo", "Fase 1 de la losa superior", "Fase 2 de la losa superior",
      "Fase 1 del metal",           "Fase 2 del metal",           "Fase 1 del metal",
      "Fase 2 del metal",           "Fase 1 del metal",           "Fase 2 del metal"};
  for (int n = 1; n <= 9; ++n)
    EXPECT_EQ(lineas_caso("PPropio" + std::to_string(n)).at(0), hip_titulo(n, modelos[n - 1]));
  EXPECT_FALSE(existe_caso("PPropio10"));
  EXPECT_EQ(lineas_caso("PPropio3"),
            (std::vector<std::string>{hip_titulo(3, modelos[2]), "", "ENDE"}));
  EXPECT_EQ(lineas_caso("PPropio4").at(2), " S B 10.0 T 'PILAS Y DINTELES'");
  EXPECT_EQ(lineas_inp("PesoPropio.LKS").at(0), "M 8");

  // Top-slab phase 1 (stretches 1 and 2): per strip the first station whole, the shared station 2
  // twice by halves, station 3 by half.
  const std::vector<std::string> losa = lineas_caso("PPropio1");
  ASSERT_EQ(losa.size(), 2u + 2 * 3 * 2 + 1);
  const auto linea_losa = [&](int g, int s, double q) {
    return "S K G Z L " + hip_n(-q) + " K " + hip_coordenadas_transversal(g, s);
  };
  EXPECT_EQ(losa[2], linea_losa(1, 1, 25.0 * area(1, 6)));
  EXPECT_EQ(losa[3], linea_losa(1, 2, 25.0 * area(2, 6) / 2.0));
  EXPECT_EQ(losa[8], linea_losa(1, 2, 25.0 * area(2, 6) / 2.0));
  EXPECT_EQ(losa[9], linea_losa(1, 3, 25.0 * area(3, 6) / 2.0));
  // Bottom slab of stretch 1, between the two girders: station 1 whole, station 2 by half.
  EXPECT_EQ(lineas_caso("PPropio5"),
            (std::vector<std::string>{hip_titulo(5, modelos[4]), "",
                                      "S K G Z L " + hip_n(-25.0 * area(1, 7)) + " K " +
                                          hip_coordenadas_transversal(2, 1),
                                      "S K G Z L " + hip_n(-25.0 * area(2, 7) / 2.0) + " K " +
                                          hip_coordenadas_transversal(2, 2),
                                      "ENDE"}));
  // Steel phase 2 (stretches 3 and 4): two girders each.
  EXPECT_EQ(lineas_caso("PPropio7").size(), 2u + 2 * 2 + 1);
  // Its diaphragms: two profiles, two stations per stretch.
  EXPECT_EQ(lineas_caso("PPropio9").size(), 2u + 2 * 2 * 2 + 1);
}

// The combination files of a one-span deck, byte for byte.
TEST_F(HipotesisBJ, ArchivosDeCombinacionExactos) {
  sin_fases();
  ejecuta();
  const std::vector<std::string> propios = {"L PPropio1 1.00", "U PPropio2 1.00", "U PPropio3 1.00",
                                            "U PPropio4 1.00"};
  std::vector<std::string> flechas = {"M 3"};
  flechas.insert(flechas.end(), propios.begin(), propios.end());
  flechas.insert(flechas.end(), {"U CMuert1 1.00", "U SCUnif11 0.20", "U SCUnif12 0.20"});
  const std::string inp = "k4/obra.K4P/INP/";
  EXPECT_EQ(lee_bytes(inp + "FlechasTcero.LKS"), hip_bytes(flechas));
  flechas.push_back("U Reolog 1.00");
  EXPECT_EQ(lee_bytes(inp + "FlechasTinfinito.LKS"), hip_bytes(flechas));
  EXPECT_EQ(lee_bytes(inp + "CargaMuerta.LKS"), hip_bytes({"M 0", "L CMuert1 1.00"}));
  EXPECT_EQ(lee_bytes(inp + "TrostDiferido.LKS"),
            hip_bytes({"M 2", "L CMuert1 1.00", "U SCUnif11 0.20", "U SCUnif12 0.20"}));
}

// A bar the listing lacks is reported and gets no line; the other bars keep theirs. The step
// asks for it in several cases: one message for all, with the count of the others.
TEST_F(HipotesisBJ, BarraAusenteSeAvisaYNoSeEscribe) {
  sin_fases();
  ejecuta({101002});
  const std::vector<std::string> l = lineas_caso("PPropio3");
  ASSERT_EQ(l.size(), 2u + 2 * 4 - 1 + 1);
  EXPECT_EQ(l[3], "S K G Z U " + hip_n(-78.5 * area(1, 4)) + " " + hip_n(-78.5 * area(2, 4)) +
                      " K " + hip_coordenadas_viga(2, 1));
  EXPECT_EQ(l[4].find(hip_coordenadas_viga(1, 2)), std::string::npos);
  const std::string ausente = "No se encuentra la barra 101002 en el listado de barras " +
                              ruta_pantalla(BaseObra + ".CBA") + " (y ";
  std::vector<std::string> ausentes;
  for (const std::string& t : avisos().textos())
    if (t.starts_with("No se encuentra la barra")) ausentes.push_back(t);
  ASSERT_EQ(ausentes.size(), 1u);
  EXPECT_TRUE(ausentes[0].starts_with(ausente)) << ausentes[0];
  EXPECT_TRUE(ausentes[0].ends_with(" más)")) << ausentes[0];
}

TEST_F(HipotesisBJ, SinTablaDeAreasSeAvisaAntesDeDetenerse) {
  sin_fases();
  escribe_obra();
  escribe_listado_barras_prueba(2, 4, 2);
  avisos_registrados().limpia();
  // The first value then read ends the step (its reader's I/O error).
  EXPECT_THROW(ejecuta_paso_cargas(), ErrorES);
  const std::vector<std::string> t = avisos().textos();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.front(),
            "No se encuentran los datos del modelo en archivo " + ruta_pantalla(BaseObra + ".ARE"));
}

// Stretch numbers and block limits above 255 are whole numbers: a block of stretches 250 .. 260
// gets the girders of its eleven stretches; stretch 260, listed again in a second block, gets
// its lines twice.
TEST_F(HipotesisBJ, TramosMasAllaDe255PertenecenASuBloque) {
  cambia({{"**DATOS_GENERALES", 1, "1 260"},
          {"[LOSA SUPERIOR BJ m]", 2, "0.20 0.10 0.50 0.80 0.10 0 2600"},
          {"[ARMADURA PASIVA LOSA SUPERIOR BJ m]", 3, "f16a0.20 0.05 0 2600"},
          {"[CANTO m]", 2, "0 2.0 0 2600"},
          {"0-Ala superior", 2, "600 30 0 0.30 0 2600"},
          {"7-Ala inferior", 2, "800 40 0 0 2600"},
          {"1-Alma", 2, "16 0 0 2600"},
          {"6-Rigidizador", 2, "150 12 0 0.50/SUP 0 2600"}});
  sustituye_bloque("**PROCESO_CONSTRUCTIVO", {"1", "2", "250 260 260 260", "0", "0"});
  sustituye_bloque("[LOSA INFERIOR BJ m]", {"0"});
  escribe_obra(261);
  ejecuta_paso_secciones();
  escribe_listado_barras_prueba(2, 260, 2);
  ejecuta_paso_cargas();
  // PPropio1 piers, PPropio2 girders of the steel phase.
  const std::vector<std::string> l = lineas_caso("PPropio2");
  ASSERT_EQ(l.size(), 2u + 2 * 12 + 1);
  EXPECT_EQ(l[2], "S K G Z U " + hip_n(-78.5 * area(250, 3)) + " " + hip_n(-78.5 * area(251, 3)) +
                      " K " + hip_coordenadas_viga(1, 250));
  const std::string ultima = "S K G Z U " + hip_n(-78.5 * area(260, 4)) + " " +
                             hip_n(-78.5 * area(261, 4)) + " K " + hip_coordenadas_viga(2, 260);
  EXPECT_EQ(l[23], ultima);
  EXPECT_EQ(l[25], ultima);
}

// The stretch length of a span is a chainage difference of two stations of that span, also with
// three divisions or fewer.
TEST_F(HipotesisBJ, LongitudDeTramoDentroDelVano) {
  struct Caso {
    int vanos, divisiones, vano;
    double esperada;
  };
  for (const Caso c : {Caso{2, 1, 1, 40.0}, Caso{2, 1, 2, 40.0}, Caso{2, 2, 1, 20.0},
                       Caso{2, 3, 2, 40.0 / 3.0}, Caso{2, 4, 2, 10.0}, Caso{1, 6, 1, 40.0 / 6.0}}) {
    crea_tabla_secciones_bj(BaseObra, "ARE", 2);
    const int n = c.vanos * c.divisiones;
    for (int s = 1; s <= n + 1; ++s)
      anade_fila_tabla_bj(BaseObra, "ARE",
                          fila_area_bj(s, 40.0 * (s - 1) / c.divisiones, 2, false, false, {}));
    DatosCargasBJ d;
    d.vanos = c.vanos;
    d.divisiones = c.divisiones;
    EXPECT_NEAR(longitud_tramo_vano_bj(d, c.vano), c.esperada, 1e-3)
        << c.vanos << " x " << c.divisiones;
  }
}

TEST_F(HipotesisBJ, TextosDeEstadoEnElOrdenDelPaso) {
  sin_fases();
  escribe_obra();
  ejecuta_paso_secciones();
  escribe_listado_barras_prueba(2, 4, 2);
  HipSalidaRegistrada paso, accion;
  std::string estado;
  preproceso_hipotesis_bj(estado, &paso, &accion);
  EXPECT_EQ(paso.textos, (std::vector<std::string>{"Ejecutando preproceso Hipótesis de Carga",
                                                   "Preproceso acabado"}));
  EXPECT_EQ(
      accion.textos,
      (std::vector<std::string>{
          "Leyendo datos del puente", "Generando acciones de Peso Propio",
          "Generando acciones de Carga Muerta", "Generando acciones de Sobrecarga Uniforme",
          "Generando acciones de Carro", "Generando acciones de Frenado",
          "Generando acciones de Viento Transversal", "Generando acciones de Viento Longitudinal",
          "Generando acciones de Viento Vertical", "Generando acciones de asientos de apoyos",
          "Generando acciones por la temperatura", "Generando acciones reológicas", " "}));
}

// Two spans on the model of step 2: the combination files name the cases of both spans in their
// orders, and every self-weight load finds its bar in the model's listing.
TEST_F(HipotesisBJ, DosVanosSobreElModeloReal) {
  dos_vanos_cargas();
  ejecuta_modelo();
  avisos_registrados().limpia();
  ejecuta_paso_cargas();
  for (const std::string& t : avisos().textos())
    EXPECT_EQ(t.find("No se encuentra la barra"), std::string::npos) << t;
  const std::string inp = "k4/obra.K4P/INP/";
  EXPECT_EQ(lee_bytes(inp + "CargaMuerta.LKS"),
            hip_bytes({"M 1", "L CMuert1 1.00", "U CMuert2 1.00"}));
  EXPECT_EQ(lee_bytes(inp + "TrostDiferido.LKS"),
            hip_bytes({"M 5", "L CMuert1 1.00", "U CMuert2 1.00", "U SCUnif11 0.20",
                       "U SCUnif21 0.20", "U SCUnif12 0.20", "U SCUnif22 0.20"}));
  // One steel phase over 1 .. 8 with a bottom slab of one phase: the top slab, the piers, the
  // bottom slab, the girders and the diaphragms.
  std::vector<std::string> flechas = {"M 4",
                                      "L PPropio1 1.00",
                                      "U PPropio2 1.00",
                                      "U PPropio3 1.00",
                                      "U PPropio4 1.00",
                                      "U PPropio5 1.00",
                                      "U CMuert1 1.00",
                                      "U CMuert2 1.00",
                                      "U SCUnif11 0.20",
                                      "U SCUnif12 0.20",
                                      "U SCUnif21 0.20",
                                      "U SCUnif22 0.20",
                                      "U Reolog 1.00"};
  EXPECT_EQ(lee_bytes(inp + "FlechasTinfinito.LKS"), hip_bytes(flechas));
  EXPECT_EQ(lineas_caso("PPropio4").size(), 2u + 2 * 8 + 1);
}

// Two spans, the second without intermediate diaphragms: the sections, the model and the load
// cases run to their end. The stations of span 1 (1 .. 4) carry the two profiles; those from the
// interior support on (5 .. 9, which take span 2's count) have no profile area and no diaphragm
// bar, and no step looks for one (no "No se encuentra la barra").
TEST_F(HipotesisBJ, VanoSinDiafragmasIntermediosLlegaAlFinal) {
  dos_vanos_cargas();
  cambia({{"[DIAFRAGMA INTERMEDIO BJ mm]", 5, "3 0"}});
  escribe_obra(estaciones_);
  ejecuta_paso_secciones();
  avisos_registrados().limpia();
  EXPECT_EQ(detencion([] { preproceso_modelo_3d_bj(); }), "");
  EXPECT_EQ(detencion([&] { ejecuta_paso_cargas(); }), "");
  // Only the missing material library of the fixture's program folder speaks.
  for (const std::string& t : avisos().textos())
    EXPECT_NE(t.find(".MAT"), std::string::npos) << t;

  for (int s = 1; s <= 9; ++s) {
    const bool con = s <= 4;
    EXPECT_EQ(area(s, 8) > 0.0, con) << s;
    EXPECT_EQ(area(s, 9) > 0.0, con) << s;
    for (int p : {1, 2}) EXPECT_EQ(!fila_barra((p + 2) * 100000 + 2000 + s).empty(), con) << s;
  }
}
