// The stage moments on the steel and on the bottom slab (".MET", ".INF") and the ULS girder steps:
// moments worked by hand from the shared self-weight fixture (a uniform load on a 40 m simply
// supported span, girder 2 carrying 1.25 times girder 1), the stiffener spacing from the
// diaphragm block, and a whole run of the three steps producing their listings.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/twin_girder/cortante_elu_bj.hpp"
#include "bridges/twin_girder/flexion_elu_bj.hpp"
#include "bridges/twin_girder/interaccion_elu_bj.hpp"
#include "bridges/twin_girder/momentos_metal_bj.hpp"
#include "bridges/twin_girder/pasos_elu_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_resultados_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_secciones_bj.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"

namespace {

// ".FAS" of the job: per stage block one line per bar and girder ("<bar 4> <state>").
std::string pe_bloque_fas(const std::string& cabecera, const std::vector<std::string>& estados,
                          int vigas = 2) {
  std::string s = cabecera + "\r\n";
  for (std::size_t b = 1; b <= estados.size(); ++b) {
    std::string n = std::to_string(b);
    n = std::string(n.size() < 4 ? 4 - n.size() : 0, ' ') + n;
    for (int g = 1; g <= vigas; ++g) s += n + " " + estados[b - 1] + "\r\n";
  }
  return s;
}

struct PeEstados : SalidaEstado {
  std::vector<std::string> textos;
  void muestra_estado(const std::string& t) override { textos.push_back(t); }
};

struct PeMemo : SalidaProgreso {
  std::vector<std::string> lineas;
  void limpia_progreso() override { lineas.clear(); }
  void anade_linea_progreso(const std::string& t) override { lineas.push_back(t); }
  void cambia_linea_progreso(int i, const std::string& t) override {
    if (static_cast<int>(lineas.size()) <= i) lineas.resize(i + 1);
    lineas[i] = t;
  }
};

class PasosEluBJ : public PruebaSeccionesBJ {
 protected:
  std::filesystem::path k4p() const { return host("k4/obra.K4P"); }
  std::string carpeta() const { return CarpetaKalmor + "/" + NombreObra + ".K4P/"; }
  DatosResultadosBJ d_;  // 1 span of 4 bars of 10 m, 2 girders: the job of PruebaSeccionesBJ
};

}  // namespace

// Without construction process nothing of the frame program is read: zeros everywhere, and
// ".INF" only when the deck has a bottom slab.
TEST_F(PasosEluBJ, SinProcesoConstructivoTodoCero) {
  for (const bool con_losa : {true, false}) {
    SCOPED_TRACE(con_losa);
    cambia({{"**PROCESO_CONSTRUCTIVO", 1, "0"}, {"**PROCESO_CONSTRUCTIVO", 2, "0"},
            {"**PROCESO_CONSTRUCTIVO", 3, "0"}});
    if (!con_losa) cambia({{"[LOSA INFERIOR BJ m]", 1, "0"}});
    escribe_obra();
    std::filesystem::remove(host("obra.INF"));
    TValoresBarraSeccion m(TablaFija<double, 1, 2>(7.0));
    escribe_momentos_metal_bj(carpeta(), m);
    const std::vector<std::string> esperado = {
        "[MYMETAL]", "   1      0.00      0.00", "", "   2      0.00      0.00", "",
        "   3      0.00      0.00", "", "   4      0.00      0.00", ""};
    EXPECT_EQ(lineas("obra.MET"), esperado);
    std::vector<std::string> inf = esperado;
    inf[0] = "[MYLOSAINF]";
    if (con_losa)
      EXPECT_EQ(lineas("obra.INF"), inf);
    else
      EXPECT_FALSE(std::filesystem::exists(host("obra.INF")));
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(m[b][1] + m[b][2], 0.0) << b;
    EXPECT_EQ(m[5][1], 7.0);  // past the deck: untouched
  }
}

// Three stages: steel (factor 1), bottom slab (0.5) and top slab (-1.5), plus a case naming no
// stage (factor 9, ignored). Per bar the sets differ by the ".FAS" states:
//   bar 1  bottom PC2, top PC2    steel: stage 1; slab: 0.5 M2 and -1.5 M2 -> the hogging sum
//   bar 2  bottom PC1, top PC1    steel only: +1.5 M2 against -1.5 M2, a tie -> the smallest
//   bar 3  bottom PC2, top ELST0  steel: stage 1; slab: stage 2; the top slab stage adds nothing
//   bar 4  bottom PC2, top PC2    as bar 1
// M2 (girder 2, kN·m) = 62.5 x (40 - x) / 2 per unit factor: 0, 9375, 12500, 9375, 0 at
// x = 0, 10, 20, 30, 40.
TEST_F(PasosEluBJ, FasesSumanPorConjuntoYBarra) {
  escribe_obra();
  escribe_peso_propio_km4_bj(k4p(), d_, 1, "Fase 1 del metal", 1.0);
  escribe_peso_propio_km4_bj(k4p(), d_, 2, "Fase 1 de la losa de fondo", 0.5);
  escribe_peso_propio_km4_bj(k4p(), d_, 3, "Fase 1 de la losa superior", -1.5);
  escribe_peso_propio_km4_bj(k4p(), d_, 4, "Fase 1 de otra cosa", 9.0);
  escribe_bytes("obra.FAS", pe_bloque_fas("[FASE 1 FONDO]", {"PC2", "PC1", "PC2", "PC2"}) +
                                pe_bloque_fas("[FASE 1 SUPERIOR]", {"PC2", "PC1", "ELST0", "PC2"}));
  TValoresBarraSeccion m;
  escribe_momentos_metal_bj(carpeta(), m);
  EXPECT_EQ(lineas("obra.MET"),
            (std::vector<std::string>{"[MYMETAL]", "   1      0.00   -468.75", "",
                                      "   2  -1406.25  -1875.00", "", "   3   1875.00   1406.25",
                                      "", "   4   -468.75      0.00", ""}));
  EXPECT_EQ(lineas("obra.INF"),
            (std::vector<std::string>{"[MYLOSAINF]", "   1      0.00  -1406.25", "",
                                      "   3    625.00    468.75", "", "   4  -1406.25      0.00",
                                      ""}));
  EXPECT_DOUBLE_EQ(m[1][2], -468.75);
  EXPECT_DOUBLE_EQ(m[2][1], -1406.25);
  EXPECT_DOUBLE_EQ(m[3][1], 1875.0);
}

// A bottom-slab stage in a deck whose data declare no bottom slab has nowhere to go: it is
// reported and left out; the steel stage still counts.
TEST_F(PasosEluBJ, FaseDeFondoSinLosaInferiorSeAvisaYSeOmite) {
  cambia({{"[LOSA INFERIOR BJ m]", 1, "0"}});
  escribe_obra();
  escribe_peso_propio_km4_bj(k4p(), d_, 1, "Fase 1 del metal", 1.0);
  escribe_peso_propio_km4_bj(k4p(), d_, 2, "Fase 1 de la losa de fondo", 0.5);
  escribe_bytes("obra.FAS", pe_bloque_fas("[FASE 1 FONDO]", {"PC2", "PC2", "PC2", "PC2"}));
  TValoresBarraSeccion m;
  escribe_momentos_metal_bj(carpeta(), m);
  EXPECT_EQ(avisos().textos(), (std::vector<std::string>{
                                   "Fase 1 de losa de fondo en un tablero sin losa inferior: se omite"}));
  EXPECT_EQ(lineas("obra.MET")[3], "   2    937.50   1250.00");
  EXPECT_FALSE(std::filesystem::exists(host("obra.INF")));
}

// Bars of four digits have no blank before their number in ".FAS": they are still found.
TEST_F(PasosEluBJ, BarrasDeCuatroCifras) {
  cambia({{"**DATOS_GENERALES", 1, "1 1001"}});
  escribe_obra();
  d_.divisiones = 1001;
  escribe_peso_propio_km4_bj(k4p(), d_, 1, "Fase 1 de la losa de fondo", 1.0);
  std::vector<std::string> estados(1001, "PC1");
  estados[1000] = "PC2";
  escribe_bytes("obra.FAS", pe_bloque_fas("[FASE 1 FONDO]", estados));
  TValoresBarraSeccion m;
  escribe_momentos_metal_bj(carpeta(), m);
  const std::vector<std::string> inf = lineas("obra.INF");
  ASSERT_EQ(inf.size(), 3u);
  EXPECT_EQ(inf[1].substr(0, 5), "1001 ");
}

// The Part's messages for what the stage files may lack.
TEST_F(PasosEluBJ, ArchivosDeFasesQueFaltanOMalFormados) {
  struct Caso {
    std::function<void()> prepara;
    std::string aviso;
  };
  const std::string k = carpeta();
  const std::vector<Caso> casos = {
      {[] {},
       "No se encuentra archivo " + ruta_pantalla(k + "OUT/MOMENTOS_PPropio1.txt") +
           ". Ejecutar Kalmor4"},
      {[&] {
         std::string t = texto_momentos_pp_km4_bj(d_, 1, 1.0);
         t.replace(t.find(" 102003 PP1") + 1, 6, "102009");
         escribe_texto_km4_bj(k4p() / "OUT" / "MOMENTOS_PPropio1.txt", t);
       },
       "No se encuentra la barra 102003 en " + ruta_pantalla(k + "OUT/MOMENTOS_PPropio1.txt")},
      {[&] {
         std::string t = texto_momentos_pp_km4_bj(d_, 1, 1.0);
         const std::size_t i = t.find(" 101002 PP1");
         t.replace(i, t.find("\r\n", i) - i, " 101002 PP1 0.000 0 0 0 0 1,2,3 0");
         escribe_texto_km4_bj(k4p() / "OUT" / "MOMENTOS_PPropio1.txt", t);
       },
       "Error al leer valor de momento My en archivo " + ruta_pantalla(k + "OUT/MOMENTOS_PPropio1") +
           " en barra 101002"},
  };
  escribe_obra();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aviso);
    escribe_peso_propio_km4_bj(k4p(), d_, 1, "Fase 1 del metal", 1.0);
    std::filesystem::remove(k4p() / "OUT" / "MOMENTOS_PPropio1.txt");
    c.prepara();
    avisos_registrados().limpia();
    TValoresBarraSeccion m;
    EXPECT_THROW(escribe_momentos_metal_bj(k, m), Detencion);
    EXPECT_EQ(ultimo_aviso(), c.aviso);
  }
}

// Stiffener spacing a_k = L_k / (n_k + 1); a span without stiffeners has a = L.
TEST_F(PasosEluBJ, SeparacionDeRigidizadores) {
  struct Caso {
    std::string linea;
    double separacion;
  };
  for (const Caso& c : {Caso{"0", 40.0}, Caso{"3", 10.0}, Caso{"4 9", 8.0}}) {
    cambia({{"[DIAFRAGMA INTERMEDIO BJ mm]", 6, c.linea}});
    escribe_obra();
    TablaVanosEluBJ L, a;
    calcula_longitudes_vanos_bj(1, 4, L);
    EXPECT_DOUBLE_EQ(L[1], 40.0);
    calcula_separacion_rigidizadores_bj(1, L, a);
    EXPECT_DOUBLE_EQ(a[1], c.separacion) << c.linea;
  }
  cambia({{"[DIAFRAGMA INTERMEDIO BJ mm]", 6, "linea sin leer"}});
  escribe_obra();
  TablaVanosEluBJ L, a;
  L[1] = 40.0;
  EXPECT_THROW(calcula_separacion_rigidizadores_bj(1, L, a), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "Error en lectura de número de rigidizadores verticales en [DIAFRAGMA INTERMEDIO BJ mm]");
}

// The three steps in the window's order on the shared envelope fixture: the listings exist and
// read back the envelope's design values at the first and the last bar.
TEST_F(PasosEluBJ, LosTresPasosEscribenSusListados) {
  cambia({{"[DIAFRAGMA INTERMEDIO BJ mm]", 6, "3"}});
  escribe_obra();
  escribe_envolventes_km4_bj(k4p(), d_);
  escribe_peso_propio_km4_bj(k4p(), d_, 1, "Fase 1 del metal", 1.0);
  escribe_secciones_mixtas_bj(false);

  PeEstados paso, accion;
  PeMemo memo;
  memo.lineas.assign(3, "resto");
  posproceso_flexion_elu_bj(&paso, &accion, &memo);
  EXPECT_EQ(paso.textos, (std::vector<std::string>{"Ejecutando posproceso ELU Flexión",
                                                   "Posproceso acabado"}));
  ASSERT_FALSE(accion.textos.empty());
  EXPECT_EQ(accion.textos.back(), " ");
  ASSERT_GE(memo.lineas.size(), 201u);
  for (int i = 0; i <= 200; ++i) EXPECT_EQ(memo.lineas[i], "") << i;
  posproceso_cortante_elu_bj(&paso, &accion);
  posproceso_interaccion_elu_bj(&paso, &accion);
  EXPECT_EQ(paso.textos.back(), "Posproceso acabado");
  EXPECT_EQ(paso.textos[4], "Ejecutando posproceso ELU Interacción M-V");
  for (const char* ext : {".MET", ".INF", ".FLX", ".COR", ".COR.DPL", ".ITR"})
    EXPECT_TRUE(std::filesystem::exists(host(std::string("obra") + ext))) << ext;

  auto v = [] { return std::make_unique<TValoresBarraSeccion>(); };
  auto MdMetal = v(), MrdMetNeg = v(), MdInicio = v(), MdFin = v(), MrdNeg = v(), MfrdNeg = v(),
       MrdMetPos = v(), MrdPos = v(), MfrdPos = v();
  lee_flexion_elu_bj(1, 4, *MdMetal, *MrdMetNeg, *MdInicio, *MdFin, *MrdNeg, *MfrdNeg, *MrdMetPos,
                     *MrdPos, *MfrdPos, true);
  auto VdInicio = v(), VdFin = v(), VRd = v(), VcRd = v();
  lee_cortante_elu_bj(1, 4, *VdInicio, *VdFin, *VRd, *VcRd, true);
  for (int e : {1, 4}) {
    const RegistroKm2BJ my = registro_km2_esperado_bj(d_, 5, e);
    const RegistroKm2BJ vz = registro_km2_esperado_bj(d_, 3, e);
    EXPECT_NEAR((*MdInicio)[e][1], my.max_ini[4], 1e-3) << e;
    EXPECT_NEAR((*MdFin)[e][2], my.min_fin[4], 1e-3) << e;
    EXPECT_NEAR((*VdInicio)[e][1], vz.max_ini[2], 1e-3) << e;
    EXPECT_NEAR((*VdFin)[e][2], vz.min_fin[2], 1e-3) << e;
    EXPECT_GT((*MrdPos)[e][1], 0.0) << e;
    EXPECT_GT((*VRd)[e][2], 0.0) << e;
  }
  auto zonas = std::make_unique<TZonasInteraccionBJ>();
  auto factores = std::make_unique<TFactoresInteraccionBJ>();
  lee_interaccion_elu_bj(1, 4, *zonas, *factores);
  for (int k = 1; k <= kSituacionesInteraccionBJ; ++k) {
    const int z = (*zonas)[k][4];
    EXPECT_TRUE((z >= 1 && z <= 5) || z == -5) << k << " " << z;
  }
}
