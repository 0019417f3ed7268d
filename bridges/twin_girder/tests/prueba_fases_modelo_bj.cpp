// The member sections, bar groups, construction stages and limit-state models of the 3D model,
// written against a bar listing made by hand (every bar of a small deck, numbered in order), so
// each line can be traced to its bar: the section names, the groups' members, the stage table
// byte for byte, what a steel phase takes out and the erected and cast tests on their limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"
#include "bridges/twin_girder/fases_modelo_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_modelo_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_modelo_bj.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// The deck of a test: girders, spans x divisions, bottom-slab stations, profiles, shafts and
// lintel bars of interior support 1, connections per station.
struct fas_Tablero {
  // The defaults describe one span of 4 divisions, which gives elements 1 to 4 and stations 1 to
  // 5, two girders and no pier. A test names the fields it changes and leaves the rest.
  int vigas = 2;
  int vanos = 1;
  int divisiones = 4;
  std::set<int> losa_inferior;  // stations with bottom slab
  int perfiles = 2;
  int fustes = 0;          // of every interior support
  int barras_dintel = 0;   // of every interior support
  int conexiones = 3;      // per station
};

// Keeps the status texts in order of arrival, so a test can check the first and the last message
// of a step.
class fas_Registro : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

class PruebaFasesModeloBJ : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    BaseObra = sistema("obra");
    // Each test gets new, value-initialised tables. construye hands the model plain pointers to
    // them and clears nothing, so phases a test fills in after construye are the ones the model
    // reads.
    replanteo_ = std::make_unique<TablaReplanteo>();
    proceso_ = std::make_unique<ProcesoConstructivo>();
  }

  // Writes the listing of every bar of `t` (numbered 1, 2, ... in the order of the labels
  // written; `falta` left out) and an empty structure file, and fills the model.
  void construye(const fas_Tablero& t, int falta = 0) {
    t_ = t;
    // A girder of N elements has N + 1 stations: girder bars run over k = 1 to N, while top slab,
    // diaphragms and connections stand at k = 1 to N + 1. Two spans of 9 divisions give 18
    // elements and 19 stations.
    const int N = t.vanos * t.divisiones;
    std::vector<int> etiquetas;
    // Piers and lintels exist at interior supports only, so a single span writes none. Support 1
    // gives 30102 for lintel bar 2 and 10102 for shaft 2.
    for (int s = 1; s <= t.vanos - 1; ++s) {
      for (int j = 1; j <= t.barras_dintel; ++j) etiquetas.push_back(30000 + 100 * s + j);
      for (int j = 1; j <= t.fustes; ++j) etiquetas.push_back(10000 + 100 * s + j);
    }
    // From here on a label is a family base plus 1000 times the girder or strip plus the element
    // or station: 102003 is element 3 of girder 2. Families and girders stay apart as long as N +
    // 1 is below 1000.
    for (int g = 1; g <= t.vigas; ++g)
      for (int k = 1; k <= N; ++k) etiquetas.push_back(100000 + 1000 * g + k);
    for (int k = 1; k <= N + 1; ++k)
      for (int j = 1; j <= t.vigas + 1; ++j) etiquetas.push_back(200000 + 1000 * j + k);
    for (int g = 2; g <= t.vigas; ++g)
      for (int k = 1; k <= N + 1; ++k)
        for (int p = 1; p <= t.perfiles; ++p) etiquetas.push_back((p + 2) * 100000 + 1000 * g + k);
    for (int g = 2; g <= t.vigas; ++g)
      for (int k : t.losa_inferior) etiquetas.push_back(500000 + 1000 * g + k);
    // Connection j has family j + 5, so with three per station the families are 6, 7 and 8, and
    // 803019 is connection 3 of girder 3 at station 19.
    for (int k = 1; k <= N + 1; ++k)
      for (int g = 1; g <= t.vigas; ++g)
        for (int j = 1; j <= t.conexiones; ++j) etiquetas.push_back((j + 5) * 100000 + 1000 * g + k);

    std::string cba = "Listado\r\n\r\n[LISTADO DE BARRAS]\r\n     ____\r\n     Etiqueta\r\n\r\n";
    numero_.clear();
    int orden = 0;
    for (int e : etiquetas) {
      // A bar left out takes no order number, so the numbers in the listing stay consecutive and
      // numero_ has no entry for it. The default 0 matches no label, as the smallest one is 10101.
      if (e == falta) continue;
      numero_[e] = ++orden;
      std::string n = std::to_string(orden);
      // The order number is right-aligned in 4 columns, so a test deck may hold at most 9999 bars;
      // a longer number would make the padding length wrap round. The coordinates are the same for
      // every bar, because these tests look at labels and numbers.
      cba += "      " + std::to_string(e) + "         " + std::string(4 - n.size(), ' ') + n +
             "         " + "       0.000         0.000       100.000         1.000         0.000"
             "       100.000    Barra\r\n";
    }
    escribe_bytes("obra.CBA", cba + "\r\n");
    escribe_bytes("obra.SIN", "Neues_System 'Estado inicial'\r\n");

    // Starts from an empty model, so a test can call construye again with another deck. The
    // process tables and bloques_ live outside the model and keep their contents.
    m_ = ModeloTableroBJ{};
    m_.estructura = sistema("obra.SIN");
    m_.listado = sistema("obra.CBA");
    // The bars are read back from the listing, so it must already be written and its path set in
    // the model.
    m_.barras.lee(m_.listado);
    m_.num_vigas = t.vigas;
    m_.vanos = t.vanos;
    m_.divisiones = t.divisiones;
    m_.num_perfiles = t.perfiles;
    m_.con_losa_inferior = !t.losa_inferior.empty();
    // N + 2 entries let the stations 1 to N + 1 index the vector directly; entry 0 stays unused.
    m_.losa_inferior.assign(static_cast<std::size_t>(N + 2), false);
    for (int k : t.losa_inferior) m_.losa_inferior[static_cast<std::size_t>(k)] = true;
    m_.NumeroConexiones.assign(static_cast<std::size_t>(N + 2), t.conexiones);
    for (int s = 1; s <= t.vanos - 1; ++s) m_.num_fustes[s] = t.fustes;
    m_.proceso = proceso_.get();
    m_.replanteo = replanteo_.get();
    // Takes the place of the real supports and releases: one recognisable line and a count, so a
    // test can see where in a block the callback is called and how often. It captures the fixture,
    // so the model must not outlive it.
    m_.escribe_apoyos_y_rotulas = [this] {
      ++bloques_;
      anade_lineas_k4_bj(m_.estructura, {"APOYOS"});
    };
    m_.barra_paso = &paso_;
    m_.barra_accion = &accion_;
  }

  // Throws for a label that is not in the listing, so a mistyped expected label stops the test
  // instead of comparing against a made-up number.
  std::string sn(int etiqueta) const { return std::to_string(numero_.at(etiqueta)); }
  // The line ties the section at the bar's start (A) and at its end (E) to its order number. The
  // expected text is built through numero_, so tests can speak of labels while the file holds
  // numbers.
  std::string linea_seccion(int etiqueta, const std::string& a, const std::string& b) const {
    return "S O S A '" + a + "' U E '" + b + "' U Sn " + sn(etiqueta);
  }
  // The structure file's lines after its first.
  std::vector<std::string> estructura() const {
    // The first line is the one construye put there, so what remains is what the writers under
    // test added.
    std::vector<std::string> l = lineas_host(host("obra.SIN"));
    l.erase(l.begin());
    return l;
  }
  static bool contiene(const std::vector<std::string>& l, const std::string& x) {
    return std::find(l.begin(), l.end(), x) != l.end();
  }
  // The lines of the block named `etapa`, from its "Bauzustand" line to its "ENDE".
  std::vector<std::string> bloque(const std::string& etapa) const {
    // The returned range stops before "ENDE". A missing block is reported with EXPECT and an empty
    // result, since the ASSERT macros cannot be used in a function that returns a value.
    const std::vector<std::string> l = estructura();
    auto a = std::find(l.begin(), l.end(), "Bauzustand '" + etapa + "'");
    EXPECT_NE(a, l.end()) << etapa;
    if (a == l.end()) return {};
    auto b = std::find(a, l.end(), "ENDE");
    return {a, b};
  }
  // Labels named by lines beginning `cabeza` in `l` (through the bar numbers).
  std::set<int> etiquetas_de(const std::vector<std::string>& l, const std::string& cabeza) const {
    // Inverts numero_ and takes the text after the last space of each matching line as the bar
    // number. The prefix has to be complete: "G  A R  Y G  S " does not match lines that go on
    // with "E R", which are a different kind of release. The set hides repeated lines.
    std::map<std::string, int> por_numero;
    for (const auto& [e, n] : numero_) por_numero[std::to_string(n)] = e;
    std::set<int> r;
    for (const std::string& x : l)
      if (x.rfind(cabeza, 0) == 0) r.insert(por_numero.at(x.substr(x.rfind(' ') + 1)));
    return r;
  }
  void bloque_fase(FaseConstructivaBJ& fase, std::vector<std::pair<int, int>> bloques) {
    // The phase's arrays count from 1, the vector from 0. Both ends of a block belong to it: {1,
    // 2} covers elements 1 and 2. Entries beyond num_bloques are left untouched.
    fase.num_bloques = static_cast<int>(bloques.size());
    for (int b = 1; b <= fase.num_bloques; ++b) {
      fase.barra_inicial[b] = bloques[static_cast<std::size_t>(b - 1)].first;
      fase.barra_final[b] = bloques[static_cast<std::size_t>(b - 1)].second;
    }
  }

  fas_Tablero t_;
  ModeloTableroBJ m_;
  // Label to order number for the bars in the listing; the expected lines are built from it.
  std::map<int, int> numero_;
  std::unique_ptr<TablaReplanteo> replanteo_;
  std::unique_ptr<ProcesoConstructivo> proceso_;
  fas_Registro paso_, accion_;
  int bloques_ = 0;
};

}  // namespace

TEST_F(PruebaFasesModeloBJ, CadaBarraRecibeUnaSeccionConSuNombre) {
  // Two spans of 9 divisions, 3 girders, a pier of 2 shafts with a lintel of 3 bars at support 1,
  // bottom slab at stations 1 and 2.
  construye({.vigas = 3, .vanos = 2, .divisiones = 9, .losa_inferior = {1, 2}, .perfiles = 2,
             .fustes = 2, .barras_dintel = 3, .conexiones = 3});
  {
    // The inner braces destroy this object before estructura() reads the file, so anything it does
    // on leaving its scope is already done.
    const AmbitoEscrituraK4BJ escritura;
    escribe_secciones_modelo_bj(m_, SeccionesBloqueBJ{});
  }
  const std::vector<std::string> l = estructura();
  // One section line per bar of the listing, none twice.
  std::vector<int> nombradas;
  // Sorted, the numbers must read 1, 2, 3 and so on up to the number of bars. With the size check,
  // that rules out both a bar without a section and a bar with two.
  for (const std::string& x : l) nombradas.push_back(std::stoi(x.substr(x.rfind(' ') + 1)));
  std::sort(nombradas.begin(), nombradas.end());
  ASSERT_EQ(nombradas.size(), numero_.size());
  for (std::size_t i = 0; i < nombradas.size(); ++i) EXPECT_EQ(nombradas[i], int(i) + 1);

  struct Caso {
    int etiqueta;
    std::string inicial, final_;
  };
  // One case or more per family. Lintel and girder bars go from one section to the next (element
  // 17 from 17 to 18), slabs and diaphragms keep the section of their station. With 3 girders the
  // strips 1 and 4 are the outer ones and take "Voladizo", while strip 3 takes "VigaTrans".
  const std::vector<Caso> casos = {
      {30102, "Dintel1Seccion2", "Dintel1Seccion3"},
      {10102, "Pila1Fuste2Sup", "Pila1Fuste2Inf"},
      {102017, "ELST0Viga2Sec17", "ELST0Viga2Sec18"},
      {201005, "Voladizo5", "Voladizo5"},
      {204019, "Voladizo19", "Voladizo19"},
      {203007, "VigaTrans7", "VigaTrans7"},
      {503002, "LosaInferior2", "LosaInferior2"},
      {402011, "Diafragma2Secc11", "Diafragma2Secc11"},
      {803019, "Conexion", "Conexion"},
  };
  for (const Caso& c : casos)
    EXPECT_TRUE(contiene(l, linea_seccion(c.etiqueta, c.inicial, c.final_))) << c.etiqueta;
  // Order of the families: connections, lintel, pier, girders, top slab, bottom slab, diaphragms.
  EXPECT_EQ(l.front(), linea_seccion(601001, "Conexion", "Conexion"));
  // 3 girders with 3 connections at 19 stations make 171 connection lines, at indices 0 to 170, so
  // the first lintel bar stands at index 9 * 19 = 171.
  EXPECT_EQ(l[9 * 19], linea_seccion(30101, "Dintel1Seccion1", "Dintel1Seccion2"));
  EXPECT_EQ(l.back(), linea_seccion(403019, "Diafragma2Secc19", "Diafragma2Secc19"));
  // The lintel labels searched beyond its bars are not reported.
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaFasesModeloBJ, GruposDeBarrasSegunVigasLosaInferiorYPerfiles) {
  struct Caso {
    int vigas;
    std::set<int> losa_inferior;
    int perfiles;
    std::vector<std::string> grupos;
    int viga_central;
  };
  // The two decks switch the optional groups off and on: no central girder, bottom slab or second
  // profile in the first, all three in the second, where girder 3 of 4 is the central one.
  const std::vector<Caso> casos = {
      {2, {}, 1, {"VIGA IZQUIERDA", "VIGA DERECHA", "LOSA SUPERIOR", "PERFIL 1 DE DIAFRAGMA",
                  "PILAS Y DINTELES", "APOYOS"}, 0},
      {4, {2, 3}, 2, {"VIGA IZQUIERDA", "VIGA DERECHA", "VIGA CENTRAL", "LOSA SUPERIOR",
                      "LOSA INFERIOR", "PERFIL 1 DE DIAFRAGMA", "PERFIL 2 DE DIAFRAGMA",
                      "PILAS Y DINTELES", "APOYOS"}, 3},
  };
  for (const Caso& c : casos) {
    construye({.vigas = c.vigas, .vanos = 2, .divisiones = 2, .losa_inferior = c.losa_inferior,
               .perfiles = c.perfiles, .fustes = 1, .barras_dintel = 2});
    escribe_grupos_barras_bj(m_);
    const std::vector<std::string> l = estructura();
    // A group takes two lines, its heading and its members, so group i (from 0) has its heading at
    // 2 * i and its members at 2 * i + 1.
    ASSERT_EQ(l.size(), 2 * c.grupos.size()) << c.vigas;
    const auto miembros = [&](std::vector<int> etiquetas) {
      std::string s;
      for (int e : etiquetas) s += " " + sn(e);
      return s;
    };
    for (std::size_t i = 0; i < c.grupos.size(); ++i)
      EXPECT_EQ(l[2 * i], "P '" + c.grupos[i] + "' Staebe /");
    EXPECT_EQ(l[1], miembros({101001, 101002, 101003, 101004}));
    EXPECT_EQ(l[3], miembros({100001 + 1000 * c.vigas, 100002 + 1000 * c.vigas,
                              100003 + 1000 * c.vigas, 100004 + 1000 * c.vigas}));
    if (c.viga_central != 0) {
      EXPECT_EQ(l[5], miembros({103001, 103002, 103003, 103004}));
    }
    // Lintel bars found, then the shaft; the bearings: connection 1 of each girder at stations
    // 1, 3 and 5.
    const std::size_t p = 2 * (c.grupos.size() - 2) + 1;
    EXPECT_EQ(l[p], miembros({30101, 30102, 10101}));
    std::vector<int> apoyos;
    for (int k : {1, 3, 5})
      for (int g = 1; g <= c.vigas; ++g) apoyos.push_back(600000 + 1000 * g + k);
    EXPECT_EQ(l[p + 2], miembros(apoyos));
    if (!c.losa_inferior.empty()) {
      // The bottom slab is the fifth group here, so its members are at index 9. They go station by
      // station, and within a station from girder 2 to girder 4.
      EXPECT_EQ(l[9], miembros({502002, 503002, 504002, 502003, 503003, 504003}));
    }
  }
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaFasesModeloBJ, SinLosaInferiorNiSeccionesNiGrupo) {
  // Both writers append to the same structure file, so one pass over it checks the sections and
  // the groups together.
  construye({.vigas = 2, .losa_inferior = {}});
  escribe_secciones_modelo_bj(m_, SeccionesBloqueBJ{});
  escribe_grupos_barras_bj(m_);
  for (const std::string& x : estructura()) {
    EXPECT_EQ(x.find("LosaInferior"), std::string::npos);
    EXPECT_EQ(x.find("LOSA INFERIOR"), std::string::npos);
  }
}

TEST_F(PruebaFasesModeloBJ, BarraAusenteSeAvisaYNoSeEscribe) {
  construye({.vigas = 2, .losa_inferior = {1}}, 102003);
  escribe_secciones_modelo_bj(m_, SeccionesBloqueBJ{});
  const std::vector<std::string> l = estructura();
  // numero_ leaves out the missing bar too, so equal sizes mean that just that one line is absent.
  EXPECT_EQ(l.size(), numero_.size());
  // The search includes "S A" because element 2 of the girder still ends at section 3 and rightly
  // names it after "U E".
  for (const std::string& x : l) EXPECT_EQ(x.find("S A 'ELST0Viga2Sec3'"), std::string::npos) << x;
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(avisos().avisos[0].texto,
            "No se encuentra la barra 102003 en el listado de barras " +
                ruta_pantalla(sistema("obra.CBA")));
}

TEST_F(PruebaFasesModeloBJ, MontajeYHormigonadoEnLosLimitesDeLosBloques) {
  FaseConstructivaBJ* f = &proceso_->fases_losa_fondo[1];
  // No deck is needed: both functions look at the phase table alone. The later phase holds the
  // lower elements, so the cases also show that the blocks need not follow the deck.
  bloque_fase(*f, {{280, 320}});
  bloque_fase(proceso_->fases_losa_fondo[2], {{1, 10}});
  const auto& fases = proceso_->fases_losa_fondo;
  struct Caso {
    int fase, k;
    bool elemento, estacion;
  };
  // Phases add up from 1 to the one asked for: element 300 still counts in phase 2, element 5 does
  // not yet count in phase 1, and phase 0 holds nothing. A station counts from the block's first
  // element to one past its last: with 280 to 320, station 321 counts as the end of element 320,
  // but 322 does not.
  const std::vector<Caso> casos = {
      {1, 279, false, false}, {1, 280, true, true}, {1, 300, true, true},
      {1, 320, true, true},   {1, 321, false, true}, {1, 322, false, false},
      {1, 5, false, false},   {2, 5, true, true},    {2, 11, false, true},
      {2, 300, true, true},   {0, 300, false, false},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(elemento_en_fases_bj(fases, c.fase, c.k), c.elemento) << c.fase << " " << c.k;
    EXPECT_EQ(estacion_en_fases_bj(fases, c.fase, c.k), c.estacion) << c.fase << " " << c.k;
  }
}

TEST_F(PruebaFasesModeloBJ, TablaDeFasesByteAByteYOrdenDeLosBloques) {
  construye({.vigas = 2, .losa_inferior = {1, 2}, .perfiles = 1, .conexiones = 3});
  proceso_->num_fases_metal = 1;
  bloque_fase(proceso_->fases_metal[1], {{1, 4}});
  proceso_->num_fases_losa_fondo = 1;
  bloque_fase(proceso_->fases_losa_fondo[1], {{1, 1}});
  proceso_->num_fases_losa_superior = 2;
  bloque_fase(proceso_->fases_losa_superior[1], {{1, 2}});
  bloque_fase(proceso_->fases_losa_superior[2], {{3, 4}});
  {
    const AmbitoEscrituraK4BJ escritura;
    escribe_fases_modelo_bj(m_);
  }
  // Each phase lists 4 elements with two equal rows apiece. Casting the bottom slab over element 1
  // turns it to PC2 and leaves the rest at PC1. In the top-slab phases cast elements read ELST0
  // and the others PC2, and phase 2 keeps elements 1 and 2 from phase 1.
  EXPECT_EQ(lee_bytes("obra.FAS"),
            "[FASE 1 FONDO]\r\n"
            "   1 PC2\r\n   1 PC2\r\n   2 PC1\r\n   2 PC1\r\n"
            "   3 PC1\r\n   3 PC1\r\n   4 PC1\r\n   4 PC1\r\n"
            "[FASE 1 SUPERIOR]\r\n"
            "   1 ELST0\r\n   1 ELST0\r\n   2 ELST0\r\n   2 ELST0\r\n"
            "   3 PC2\r\n   3 PC2\r\n   4 PC2\r\n   4 PC2\r\n"
            "[FASE 2 SUPERIOR]\r\n"
            "   1 ELST0\r\n   1 ELST0\r\n   2 ELST0\r\n   2 ELST0\r\n"
            "   3 ELST0\r\n   3 ELST0\r\n   4 ELST0\r\n   4 ELST0\r\n");

  // One steel phase, one of bottom slab and two of top slab, followed by the three limit-state
  // models, make the 7 blocks counted below.
  const std::vector<std::string> etapas = {
      "Fase 1 del metal",         "Fase 1 de la losa de fondo", "Fase 1 de la losa superior",
      "Fase 2 de la losa superior", "Modelo de ELST0",          "Modelo de ELSTINF",
      "Modelo de ELU"};
  const std::vector<std::string> l = estructura();
  std::vector<std::string> vistas;
  for (std::size_t i = 0; i < l.size(); ++i)
    if (l[i].rfind("Bauzustand '", 0) == 0) {
      // The opening "Bauzustand '" has 12 characters and the closing quote is one more, so the
      // name is the line's length less 13.
      vistas.push_back(l[i].substr(12, l[i].size() - 13));
      // The three lines before the heading are read next, so the index must not go below zero.
      ASSERT_GE(i, 3u);
      EXPECT_EQ((std::vector<std::string>{l[i - 3], l[i - 2], l[i - 1], l[i + 1]}),
                (std::vector<std::string>{"", "*", "", "APOYOS"}));
    }
  EXPECT_EQ(vistas, etapas);
  EXPECT_EQ(std::count(l.begin(), l.end(), "ENDE"), 7);
  // The callback ran once per block, which agrees with the "APOYOS" line found right after each
  // heading.
  EXPECT_EQ(bloques_, 7);
  EXPECT_EQ(paso_.textos.back(), "Preproceso acabado");
  EXPECT_EQ(paso_.textos.front(), "Ejecutando preproceso Modelo 3D...Fase 1 del metal");
  EXPECT_EQ(accion_.textos.back(), " ");

  // A single steel phase is also the last: nothing taken out; the top connections released and
  // every slab flexible.
  const std::vector<std::string> metal = bloque("Fase 1 del metal");
  EXPECT_TRUE(etiquetas_de(metal, "T P S ").empty());
  // Family 8 is connection 3, the top one here. With no top slab cast yet it is released at all 5
  // stations of both girders.
  EXPECT_EQ(etiquetas_de(metal, "G  A R  Y G  S "),
            (std::set<int>{801001, 802001, 801002, 802002, 801003, 802003, 801004, 802004,
                           801005, 802005}));
  EXPECT_EQ(etiquetas_de(metal, "G  A R  Y G  E R  Y G  S "), (std::set<int>{502001, 502002}));
  EXPECT_TRUE(contiene(metal, linea_seccion(101004, "PC1Viga1Sec4", "PC1Viga1Sec5")));
  EXPECT_TRUE(contiene(metal, linea_seccion(203001, "LosaFlexible", "LosaFlexible")));
  EXPECT_TRUE(contiene(metal, linea_seccion(502002, "LosaFlexible", "LosaFlexible")));

  // Bottom slab cast over element 1: stations 1 and 2 keep their bottom-slab section.
  const std::vector<std::string> fondo = bloque("Fase 1 de la losa de fondo");
  EXPECT_TRUE(etiquetas_de(fondo, "G  A R  Y G  E R  Y G  S ").empty());
  EXPECT_TRUE(contiene(fondo, linea_seccion(502002, "LosaInferior2", "LosaInferior2")));
  // Girder sections go by element, slab sections by station: the block {1, 1} reaches station 2,
  // so the slab there has hardened, while girder element 2 is still at PC1.
  EXPECT_TRUE(contiene(fondo, linea_seccion(102001, "PC2Viga2Sec1", "PC2Viga2Sec2")));
  EXPECT_TRUE(contiene(fondo, linea_seccion(102002, "PC1Viga2Sec2", "PC1Viga2Sec3")));

  // Top slab cast over elements 1 and 2: stations 1 to 3 hardened, 4 and 5 released.
  const std::vector<std::string> superior = bloque("Fase 1 de la losa superior");
  EXPECT_EQ(etiquetas_de(superior, "G  A R  Y G  S "),
            (std::set<int>{801004, 802004, 801005, 802005}));
  EXPECT_TRUE(contiene(superior, linea_seccion(201003, "Voladizo3", "Voladizo3")));
  EXPECT_TRUE(contiene(superior, linea_seccion(201004, "LosaFlexible", "LosaFlexible")));
  // Element 3 is outside the block {1, 2} although its starting station 3 has hardened, so it
  // keeps PC2, as in the stage table.
  EXPECT_TRUE(contiene(superior, linea_seccion(101003, "PC2Viga1Sec3", "PC2Viga1Sec4")));
  EXPECT_TRUE(contiene(bloque("Modelo de ELSTINF"),
                       linea_seccion(101003, "ELSTINFViga1Sec3", "ELSTINFViga1Sec4")));
  EXPECT_TRUE(contiene(bloque("Modelo de ELU"), linea_seccion(102004, "ELUViga2Sec4", "ELUViga2Sec5")));
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(PruebaFasesModeloBJ, FaseDeMetalIntermediaRetiraLoNoMontado) {
  // Elements 1 and 2 erected in phase 1 of 2: the slabs and the top connections go out; elements
  // 3 and 4 go out; station 3, right after the erected part, keeps its diaphragm and its lower
  // connections, stations 4 and 5 lose them.
  construye({.vigas = 2, .losa_inferior = {1, 4}, .perfiles = 1, .conexiones = 3});
  proceso_->num_fases_metal = 2;
  bloque_fase(proceso_->fases_metal[1], {{1, 2}});
  bloque_fase(proceso_->fases_metal[2], {{3, 4}});
  escribe_fases_modelo_bj(m_);

  // The set is compared whole, so a bar taken out by mistake fails the test just as a forgotten
  // one does. It has 15 top-slab bars, 10 top connections, 2 of bottom slab, 4 girder elements and
  // 10 bars at stations 4 and 5: 41 in all.
  std::set<int> esperadas;
  for (int k = 1; k <= 5; ++k) {
    for (int j = 1; j <= 3; ++j) esperadas.insert(200000 + 1000 * j + k);
    for (int g = 1; g <= 2; ++g) esperadas.insert(800000 + 1000 * g + k);
  }
  esperadas.insert({502001, 502004});
  esperadas.insert({101003, 102003, 101004, 102004});
  for (int k : {4, 5}) esperadas.insert({302000 + k, 601000 + k, 701000 + k, 602000 + k, 702000 + k});
  EXPECT_EQ(etiquetas_de(bloque("Fase 1 del metal"), "T P S "), esperadas);
  // The last steel phase has everything erected.
  EXPECT_TRUE(etiquetas_de(bloque("Fase 2 del metal"), "T P S ").empty());
  // Without slab phases the stage table is still created, empty.
  EXPECT_TRUE(std::filesystem::exists(host("obra.FAS")));
  EXPECT_EQ(lee_bytes("obra.FAS"), "");
}

// The whole model step on the shared job (2 girders, 1 span of 4 divisions; bottom slab cast over
// element 1, top slab over elements 1 to 4 in one phase each).
class PruebaFasesObraBJ : public PruebaModeloBJ {};

TEST_F(PruebaFasesObraBJ, SuperficieFinDelBloqueInicialYTablaDeFases) {
  ejecuta_modelo();
  // Other warnings are allowed; this looks just for bars the model step asks for and the listing
  // lacks.
  for (const std::string& t : avisos().textos())
    EXPECT_EQ(t.find("No se encuentra la barra"), std::string::npos) << t;
  const std::vector<std::string> l = lineas_estructura();
  const auto plano = std::find_if(l.begin(), l.end(), [](const std::string& x) {
    return x.rfind("D E 'PlanoTablero' ", 0) == 0;
  });
  ASSERT_NE(plano, l.end());
  const std::size_t i = static_cast<std::size_t>(plano - l.begin());
  // The left edge of station 1 starts top-slab strip 1; the right edge of station 1 ends strip 3.
  const auto real = [&](int etiqueta, int campo) {
    // Fields of a listing row count from 0: label, number, then x, y, z of the start (2 to 4) and
    // of the end (5 to 7).
    return std::stod(fila_barra(etiqueta).at(static_cast<std::size_t>(campo)));
  };
  const double z = 100.0 - lee_valor_cdg_bj(BaseObra, 5, 12);
  EXPECT_EQ(l[i], linea_plano_tablero_bj(real(201001, 2), real(201001, 3), z));
  EXPECT_EQ(l[i - 1], "");
  // The outline goes forward along the right edge, the ends of strip 3 at stations 1 to 5, and
  // comes back along the left edge, the starts of strip 1 from station 5 to 1. Its 10 points share
  // one height.
  const std::vector<std::array<double, 3>> contorno = {
      {real(203001, 5), real(203001, 6), z}, {real(203002, 5), real(203002, 6), z},
      {real(203003, 5), real(203003, 6), z}, {real(203004, 5), real(203004, 6), z},
      {real(203005, 5), real(203005, 6), z}, {real(201005, 2), real(201005, 3), z},
      {real(201004, 2), real(201004, 3), z}, {real(201003, 2), real(201003, 3), z},
      {real(201002, 2), real(201002, 3), z}, {real(201001, 2), real(201001, 3), z}};
  // The outline, to the listing's millimetre.
  const std::vector<std::string> superficie = lineas_superficie_tablero_bj(contorno);
  ASSERT_GT(l.size(), i + 2 + superficie.size());
  EXPECT_EQ(l[i + 1], "");
  for (std::size_t k = 0; k < superficie.size(); ++k) {
    const std::string& x = l[i + 2 + k];
    // Lines without a point must match as text; point lines are compared as numbers.
    if (x.rfind("    P ", 0) != 0) {
      EXPECT_EQ(x, superficie[k]);
      continue;
    }
    // Three lines come before the first point, so line k = 3 holds point 0.
    const std::array<double, 3>& p = contorno[k - 3];
    double v[3];
    ASSERT_EQ(std::sscanf(x.c_str(), "    P %lf %lf %lf /", &v[0], &v[1], &v[2]), 3) << x;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(v[c], p[static_cast<std::size_t>(c)], 1e-9) << x;
  }
  EXPECT_EQ(l[i + 2 + superficie.size()], "P 'VIGA IZQUIERDA' Staebe /");
  // The groups close the initial block.
  const auto apoyos = std::find(l.begin(), l.end(), "P 'APOYOS' Staebe /");
  ASSERT_LT(apoyos + 8, l.end());
  // The group's heading is at apoyos and its members at + 1. From + 2 come the close of the
  // initial block and the separator of the next, whose heading stands at + 8.
  EXPECT_EQ(std::vector<std::string>(apoyos + 2, apoyos + 8),
            (std::vector<std::string>{"", " ", "ENDE", "", "*", ""}));
  EXPECT_EQ(*(apoyos + 8), "Bauzustand 'Fase 1 del metal'");

  EXPECT_EQ(lee_bytes("obra.FAS"),
            "[FASE 1 FONDO]\r\n"
            "   1 PC2\r\n   1 PC2\r\n   2 PC1\r\n   2 PC1\r\n"
            "   3 PC1\r\n   3 PC1\r\n   4 PC1\r\n   4 PC1\r\n"
            "[FASE 1 SUPERIOR]\r\n"
            "   1 ELST0\r\n   1 ELST0\r\n   2 ELST0\r\n   2 ELST0\r\n"
            "   3 ELST0\r\n   3 ELST0\r\n   4 ELST0\r\n   4 ELST0\r\n");
  EXPECT_EQ(l.back(), "ENDE");
}

TEST_F(PruebaFasesObraBJ, DosVanosConPilaYDintelNombranTodasSusBarras) {
  // The second span must be set up before the model step runs, as the pier and lintel bars asked
  // for below stand at interior support 1.
  dos_vanos();
  ejecuta_modelo();
  for (const std::string& t : avisos().textos())
    EXPECT_EQ(t.find("No se encuentra la barra"), std::string::npos) << t;
  const std::vector<std::string> l = lineas_estructura();
  const auto sn_de = [&](int etiqueta) { return fila_barra(etiqueta).at(1); };
  // Every section block (initial, 3 stages, 3 models) names the pier's shafts and lintel bars.
  for (const std::string& x :
       {"S O S A 'Pila1Fuste1Sup' U E 'Pila1Fuste1Inf' U Sn " + sn_de(10101),
        "S O S A 'Pila1Fuste2Sup' U E 'Pila1Fuste2Inf' U Sn " + sn_de(10102),
        "S O S A 'Dintel1Seccion1' U E 'Dintel1Seccion2' U Sn " + sn_de(30101)})
    EXPECT_EQ(std::count(l.begin(), l.end(), x), 7) << x;
  const auto grupo = std::find(l.begin(), l.end(), "P 'PILAS Y DINTELES' Staebe /");
  ASSERT_LT(grupo + 1, l.end());
  // The spaces on both sides make the whole number match, so 12 is not taken for the start of 123.
  // The group has to begin with the first lintel bar.
  EXPECT_EQ((grupo + 1)->rfind(" " + sn_de(30101) + " ", 0), 0u) << *(grupo + 1);
  // The heading has 14 characters and its line end 2, hence 16.
  EXPECT_EQ(lee_bytes("obra.FAS").substr(0, 16), "[FASE 1 FONDO]\r\n");
}
