// The joint calculation as the result pages run it, on the solved joints of the fixtures: which
// result tables each joint type fills and which keep their content (every table marked with a
// sentinel row first), the runs that change nothing, the matrix rebuilt or kept by the
// distribution switch, the bolt-row force table after every solution, and the runs that must stop
// before writing: a program without a solution and a splice on the elastic distribution without
// the matrix of an earlier build.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "joints/tests/ayuda_uniones_resueltas.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using joints::MatrizCompatibilidad;

constexpr const char* kCentinela = "centinela";

class CalculoUnion : public PruebaUnionResuelta {
 protected:
  std::map<std::string, ui::DataSet*> resultados() const {
    return {{"FB_ResistenciaTR", dm->FB_ResistenciaTR},
            {"FB_EsfuerzosTR", dm->FB_EsfuerzosTR},
            {"FB_Fuerzas_Q", dm->FB_Fuerzas_Q},
            {"FB_ArmPasiva", dm->FB_ArmPasiva},
            {"FB_Losa", dm->FB_Losa},
            {"FB_Perfil", dm->FB_Perfil},
            {"FB_Equilibrio", dm->FB_Equilibrio},
            {"FB_Aplastamiento", dm->FB_Aplastamiento},
            {"FB_Solicitaciones", dm->FB_Solicitaciones},
            {"FB_Rozamiento", dm->FB_Rozamiento}};
  }
  void marca_tablas() {
    for (const auto& [nombre, t] : resultados()) {
      dm->CargaTablaVacia(*t);
      t->Append();
      t->Fields[0].SetAsString(kCentinela);
      t->Post();
    }
  }
  // The tables that still hold only their sentinel row.
  std::vector<std::string> tablas_intactas() {
    std::vector<std::string> v;
    for (const auto& [nombre, t] : resultados())
      if (t->RecordCount() == 1 && columna(*t, t->Fields[0].FieldName())[0] == kCentinela)
        v.push_back(nombre);
    return v;
  }
  // A service section for the end-plate joints' service tables (a 0.2 x 0.4 m rectangle).
  void seccion_servicio() {
    dm->SeccionUnion = std::make_unique<TSeccion>();
    TSeccion& s = *dm->SeccionUnion;
    prueba_motor::ley_lineal(s.materiales.leyes[1], 2e8, 0.1);
    prueba_seccion::anade_rectangulo(s, 1, -0.1, 0.2, 0.2, 0.2);
    prueba_seccion::anade_rectangulo(s, 1, -0.1, 0.0, 0.2, 0.2);
  }
  static bool es_9x3_de_ceros_fuera_de_columna_1(const std::vector<std::vector<double>>& t) {
    if (t.size() != 9) return false;
    for (const auto& fila : t)
      if (fila.size() != 3 || fila[0] != 0 || fila[2] != 0) return false;
    return true;
  }
  // Every equation of the program impossible: slot 1 of every line but "w" cleared.
  static void hace_irresoluble() {
    for (int i = 0; i < MatrizCompatibilidad->Count(); ++i) {
      joints::TLnCompatibilidad* l = MatrizCompatibilidad->GetItem(i);
      l->Slot[1] = l->Nombre == "w" ? 1 : 0;
    }
  }
};

TEST_F(CalculoUnion, CadaTipoDeUnionLlenaSusTablasYDejaLasDemas) {
  struct Caso {
    const char* union_;
    std::function<void()> prepara;
    std::vector<std::string> intactas;
    int filas_q;  // rows of FB_Fuerzas_Q when the type empties it, else -1
  };
  const std::vector<Caso> casos = {
      {"FB", [this] { prepara_fb(); }, {"FB_ArmPasiva", "FB_Losa"}, 1},
      {"F10B", [this] { prepara_f10b(); }, {"FB_ArmPasiva", "FB_Losa"}, 0},
      {"F00B", [this] { prepara_f00b(); }, {"FB_ArmPasiva", "FB_Fuerzas_Q", "FB_Losa"}, -1},
      {"F00BC", [this] { prepara_f00bc(); }, {"FB_Fuerzas_Q", "FB_Losa"}, -1},
      {"L00B",
       [this] { prepara_l00b(); },
       {"FB_ArmPasiva", "FB_Fuerzas_Q", "FB_Losa", "FB_Perfil", "FB_Rozamiento"},
       -1},
      {"L00BC", [this] { prepara_l00bc(); }, {"FB_Fuerzas_Q", "FB_Perfil", "FB_Rozamiento"}, -1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.union_);
    TearDown();
    SetUp();
    c.prepara();
    seccion_servicio();
    marca_tablas();
    dm->CalculaUnion();
    ASSERT_TRUE(joints::CompatibilidadResuelta);
    EXPECT_EQ(tablas_intactas(), c.intactas);
    if (c.filas_q >= 0) {
      EXPECT_EQ(dm->FB_Fuerzas_Q->RecordCount(), c.filas_q);
    }
    EXPECT_EQ(dm->TablaFuerzasTR.size(), 9u);
    for (const auto& fila : dm->TablaFuerzasTR) EXPECT_EQ(fila.size(), 3u);
  }
}

TEST_F(CalculoUnion, SinUnionCargadaSinTipoOEnLaArticulacionNadaCambia) {
  for (const char* caso : {"sin cargar", "tipo 0", "P00P"}) {
    SCOPED_TRACE(caso);
    TearDown();
    SetUp();
    prepara_l00b();
    const std::string c = caso;
    if (c == "sin cargar") dm->UnionCargada = false;
    if (c == "tipo 0") vista.Tipo = 0;
    if (c == "P00P") vista.Tipo = joints::kUnionP00P;
    dm->ListaElementos.Add(joints::TElemento{"previo", 1});
    marca_tablas();
    joints::ZLimiteLosa = -0.25;
    dm->CalculaUnion();
    EXPECT_EQ(MatrizCompatibilidad, nullptr);
    EXPECT_EQ(tablas_intactas().size(), resultados().size());
    EXPECT_TRUE(dm->TablaFuerzasTR.empty());
    EXPECT_EQ(dm->ListaElementos.Count(), 1);
    EXPECT_EQ(joints::ZLimiteLosa, -0.25);
    EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  }
}

TEST_F(CalculoUnion, LaUnionFrontalReconstruyeLaMatrizAunConElRepartoElastico) {
  prepara_f00b();
  seccion_servicio();
  dm->CalculaUnion();
  const joints::TMat_Compatibilidad* anterior = MatrizCompatibilidad.get();
  ASSERT_NE(anterior, nullptr);
  MatrizCompatibilidad->GetItem(1)->Nombre = "marcada";
  joints::DistribucionPorCompatibilidad = false;
  dm->CalculaUnion();
  ASSERT_NE(MatrizCompatibilidad, nullptr);
  EXPECT_EQ(MatrizCompatibilidad->BuscaLinea("marcada"), nullptr);
  EXPECT_TRUE(joints::CompatibilidadResuelta);
}

// The splice on the elastic distribution keeps the matrix object of its last build, empties the
// element list before its service model refills it, and takes the bolt lines' forces from the
// service fields: Flong = 2·Fx,ser·GammaMed.
TEST_F(CalculoUnion, ElEmpalmeConRepartoElasticoConservaLaMatrizYRehaceLosElementos) {
  prepara_l00b();
  dm->CalculaUnion();
  ASSERT_TRUE(joints::CompatibilidadResuelta);
  const joints::TMat_Compatibilidad* anterior = MatrizCompatibilidad.get();
  const int lineas = MatrizCompatibilidad->Count();
  dm->ListaElementos.Add(joints::TElemento{"previo", 1});
  joints::DistribucionPorCompatibilidad = false;
  dm->TablaFuerzasTR.assign(9, std::vector<double>(3, 7.0));
  dm->CalculaUnion();
  ASSERT_TRUE(joints::CompatibilidadResuelta);
  EXPECT_EQ(MatrizCompatibilidad.get(), anterior);
  EXPECT_EQ(MatrizCompatibilidad->Count(), lineas);
  EXPECT_EQ(dm->ListaElementos.BuscaPorNombre("previo"), nullptr);
  EXPECT_GT(dm->ListaElementos.Count(), 0);
  EXPECT_EQ(joints::GammaMedUnion, 1.4);
  const joints::TLnCompatibilidad& t8 = L("TR(t)8");
  EXPECT_NE(t8.FlongElastica(), 0);
  EXPECT_DOUBLE_EQ(t8.Flong(), 2 * t8.FlongElastica() * 1.4);
  // Reset before the tables wrote their entries: the untouched cells are 0 again.
  EXPECT_TRUE(es_9x3_de_ceros_fuera_de_columna_1(dm->TablaFuerzasTR));
  EXPECT_EQ(dm->TablaFuerzasTR[0][1], 0);
}

// A stale neutral axis of an earlier composite run must not clip the slab of a rebuilt one.
TEST_F(CalculoUnion, ElLimiteDeLaLosaSeReiniciaEnCadaCalculo) {
  prepara_l00bc();
  joints::ZLimiteLosa = -0.35;
  dm->CalculaUnion();
  ASSERT_TRUE(joints::CompatibilidadResuelta);
  for (int j = 1; j <= 10; ++j) {
    const joints::TLnCompatibilidad& l = L("losa" + std::to_string(j));
    EXPECT_NEAR(l.z1(), l.z() - l.h() / 2 / 1000, 1e-12) << j;
    EXPECT_NEAR(l.z2(), l.z() + l.h() / 2 / 1000, 1e-12) << j;
  }
}

// The solver reports a program without a solution itself; the calculation then writes no table
// and adds no message of its own.
TEST_F(CalculoUnion, SinSolucionNoSeEscribeNingunaTabla) {
  prepara_l00b();
  dm->CalculaUnion();
  joints::DistribucionPorCompatibilidad = false;
  hace_irresoluble();
  marca_tablas();
  ui::servicios_registrados().limpia();
  dm->CalculaUnion();
  EXPECT_FALSE(joints::CompatibilidadResuelta);
  // Only the cover-plate model, before the solution, empties the service forces table.
  std::vector<std::string> intactas;
  for (const auto& [nombre, t] : resultados())
    if (nombre != "FB_Solicitaciones") intactas.push_back(nombre);
  EXPECT_EQ(tablas_intactas(), intactas);
  EXPECT_EQ(ui::servicios_registrados().avisos().size(), 1u);
  EXPECT_EQ(dm->TablaFuerzasTR, std::vector<std::vector<double>>(9, std::vector<double>(3, 0.0)));
}

// A splice on the elastic distribution needs the lines of an earlier build of its own type: the
// request ends with a message before anything is written.
TEST_F(CalculoUnion, ElRepartoElasticoSinLaMatrizAnteriorTerminaSinEscribir) {
  struct Caso {
    const char* descripcion;
    bool construye_mixta;  // the earlier build is that of L00BC (else L00B)
    const char* quita;     // line removed from the earlier build; nullptr: no build at all
    int tipo;              // the joint calculated on the elastic distribution
    const char* en_mensaje;
  };
  for (const Caso& c :
       {Caso{"sin matriz", false, nullptr, joints::kUnionL00B, "no hay matriz"},
        Caso{"L00B sin TR(t)5", false, "TR(t)5", joints::kUnionL00B, "\"TR(t)5\""},
        Caso{"L00BC sin losa7", true, "losa7", joints::kUnionL00BC, "\"losa7\""},
        Caso{"L00BC sobre la matriz de L00B", false, "", joints::kUnionL00BC, "\"armadura\""},
        Caso{"L00B sobre la matriz de L00BC", true, "", joints::kUnionL00B, "otro tipo"}}) {
    SCOPED_TRACE(c.descripcion);
    TearDown();
    SetUp();
    if (c.construye_mixta)
      prepara_l00bc();
    else
      prepara_l00b();
    if (c.quita != nullptr) {
      dm->CalculaUnion();
      auto nueva = std::make_unique<joints::TMat_Compatibilidad>();
      for (int i = 0; i < MatrizCompatibilidad->Count(); ++i)
        if (MatrizCompatibilidad->GetItem(i)->Nombre != c.quita)
          nueva->Add(*MatrizCompatibilidad->GetItem(i));
      MatrizCompatibilidad = std::move(nueva);
    }
    vista.Tipo = c.tipo;
    joints::DistribucionPorCompatibilidad = false;
    dm->ListaElementos.Clear();
    dm->ListaElementos.Add(joints::TElemento{"previo", 1});
    dm->TablaFuerzasTR.clear();
    marca_tablas();
    try {
      dm->CalculaUnion();
      ADD_FAILURE() << "no terminó la petición";
    } catch (const ErrorPeticion& e) {
      EXPECT_NE(std::string(e.what()).find(c.en_mensaje), std::string::npos) << e.what();
    }
    EXPECT_EQ(tablas_intactas().size(), resultados().size());
    EXPECT_EQ(dm->ListaElementos.Count(), 1);
    EXPECT_TRUE(dm->TablaFuerzasTR.empty());
  }
}

}  // namespace
