// Supports and load rows of the frame pages, against frames built by hand: the stiffness of the
// support-condition texts, supports reaching nodes and bar ends by node number (also on a frame
// whose bars are not a chain), the load update's types, angles, defaults, cut and refusals, and
// the add/delete/typed rows of the loads table.
//
// Frames lie in the X-Z plane, Z up; angles counter-clockwise from +X.

#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace {

constexpr double pi = std::numbers::pi;

// A frame of the bars (x1, z1, x2, z2), in that order, numbered and grouped.
TEstructura portico(const std::vector<std::array<double, 4>>& barras) {
  TEstructura e;
  for (const auto& b : barras) {
    TBarra barra = prueba_portico::barra_plano(b[0], b[1], b[2], b[3]);
    barra.CalculaGeometria();
    prueba_portico::anade(e, barra);
  }
  e.NumeraNudos();
  e.AgrupaBarrasAlfa();
  return e;
}

// A column 4 m high at x = 0 (bar row 1) and a beam 6 m long on top in two bars (bar row 2).
TEstructura pilar_y_viga() { return portico({{0, 0, 0, 4}, {0, 4, 3, 4}, {3, 4, 6, 4}}); }

void abre_apoyos(ui::DataSet& t) {
  prueba_app::abre_tabla(t, {{"Apoyo", ui::TipoCampo::ftInteger},
                             {"X [m]"},
                             {"Z [m]"},
                             {"KX [kN/m]"},
                             {"KZ [kN/m]"},
                             {"KR [kNm/rad]"}});
}

void anade_apoyo(ui::DataSet& t, const std::string& x, const std::string& z, const std::string& kx,
                 const std::string& kz, const std::string& kr) {
  t.Append();
  t.FieldByName("X [m]").SetAsString(x);
  t.FieldByName("Z [m]").SetAsString(z);
  t.FieldByName("KX [kN/m]").SetAsString(kx);
  t.FieldByName("KZ [kN/m]").SetAsString(kz);
  t.FieldByName("KR [kNm/rad]").SetAsString(kr);
  t.Post();
}

// A load row; "" leaves a cell empty. Cells: row, x, type, value 1, value 2, angle, L, global.
void anade_carga(ui::DataSet& t, const std::vector<std::string>& celdas) {
  static const char* const campos[] = {"Fila de Barras", "x [m]", "Tipo Carga",
                                       "P/M  o q1/m1 [kN,m]", "q2/m2 [kN,m]", "Angulo",
                                       "L [m]", "Global"};
  t.Append();
  t.FieldByName("Carga n.").SetAsInteger(t.RecordCount() + 1);
  for (std::size_t i = 0; i < celdas.size(); ++i) t.FieldByName(campos[i]).SetAsString(celdas[i]);
  t.Post();
}

std::vector<std::string> mensajes_de_clase(ui::ClasePedido clase) {
  std::vector<std::string> r;
  for (const ui::Pedido& p : ui::servicios_registrados().de_clase(clase)) r.push_back(p.texto);
  return r;
}

class PruebaApoyosCargas : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    prueba_app::textos_numerados(80, "T");
    app::TextoApoyoDefecto = "Empotrado";
    app::TextoApoyoLibre = "Libre";
  }
};

// ---------------------------------------------------------------------------------------------
// Supports

TEST_F(PruebaApoyosCargas, LaRigidezDeCadaTextoDeApoyoSigueSuRegla) {
  struct Caso {
    std::string texto;
    double rigidez;
    bool error;
  };
  const Caso casos[] = {
      {"Empotrado", 1e30, false}, {"E", 1e30, false},      {"otra", 1e30, false},
      {"Libre", 0.0, false},      {"Li", 0.0, false},      {"K 2500", 2500.0, false},
      {"k 2500", 2500.0, false},  {" 1.5e3 ", 1500.0, false}, {"0", 0.0, false},
      {"K", 0.0, true},           {"", 0.0, true},         {"muelle", 0.0, true},
      // A stiff foundation's rotational spring, a pile group: springs of kN/m and kNm/rad up
      // to the fixed support's 1e30, with or without "K".
      {"2e9", 2e9, false},        {"K 5e9", 5e9, false},   {"1e10", 1e10, false},
      {"K 1e12", 1e12, false},    {"1e15", 1e15, false},   {"1e30", 1e30, false},
      // The number is the whole rest of the text, 0 or more and not absurd.
      {"2500 K", 0.0, true},      {"8 0", 0.0, true},      {"K 2500 3", 0.0, true},
      {"-5", 0.0, true},          {"K -5", 0.0, true},     {"1e31", 0.0, true},
      {"1e300", 0.0, true},
  };
  for (const Caso& c : casos) {
    ui::servicios_registrados().limpia();
    EXPECT_EQ(app::LeeRigidezApoyo(c.texto), c.rigidez) << c.texto;
    const std::vector<std::string> esperados =
        c.error ? std::vector<std::string>{"Error en la Definición de Apoyos"}
                : std::vector<std::string>{};
    EXPECT_EQ(mensajes_de_clase(ui::ClasePedido::Mensaje), esperados) << c.texto;
  }
}

TEST_F(PruebaApoyosCargas, LosApoyosLleganACadaExtremoPorSuNumeroDeNudoEnUnPorticoSinCadena) {
  // Bars out of chain order: left column (nodes 1, 2), right column (nodes 3, 4), then the beam
  // from node 2 to node 4. Copying by position would give the right column's foot node 2.
  TEstructura e = portico({{0, 0, 0, 3}, {4, 0, 4, 3}, {0, 3, 4, 3}});
  ASSERT_EQ(e.NumNudos, 4);
  ASSERT_EQ(e.Barras[1].NudoI.Numero, 3);
  ui::DataSet apoyos;
  abre_apoyos(apoyos);
  anade_apoyo(apoyos, "0", "0", "Empotrado", "Empotrado", "Empotrado");
  anade_apoyo(apoyos, "4.0005", "0", "Libre", "Empotrado", "K 800");
  anade_apoyo(apoyos, "7", "7", "Empotrado", "Empotrado", "Empotrado");    // no node there
  anade_apoyo(apoyos, "abc", "0", "Empotrado", "Empotrado", "Empotrado");  // no number

  app::ActualizaApoyos(e, apoyos);

  const double f = 1e30;
  EXPECT_EQ(e.Nudos[0].Muelles[0], f);
  EXPECT_EQ(e.Nudos[0].Muelles[4], f);
  const TNudo& derecho = e.Nudos[2];
  EXPECT_EQ(derecho.Muelles[0], 0.0);
  EXPECT_EQ(derecho.Muelles[2], f);
  EXPECT_EQ(derecho.Muelles[4], 800.0);
  for (int j : {1, 3, 5}) EXPECT_EQ(derecho.Muelles[j], f) << j;  // held out of the plane
  for (int j = 0; j < 6; ++j) {
    EXPECT_EQ(e.Barras[0].NudoI.Muelles[j], e.Nudos[0].Muelles[j]) << j;
    EXPECT_EQ(e.Barras[1].NudoI.Muelles[j], derecho.Muelles[j]) << j;
    EXPECT_EQ(e.Barras[1].NudoF.Muelles[j], 0.0) << j;  // node 4, unsupported
    EXPECT_EQ(e.Barras[2].NudoI.Muelles[j], 0.0) << j;  // node 2
  }
  EXPECT_TRUE(mensajes_de_clase(ui::ClasePedido::Mensaje).empty());
}

TEST_F(PruebaApoyosCargas, UnaTablaDeApoyosVaciaNoCambiaNada) {
  TEstructura e = pilar_y_viga();
  e.Barras[0].NudoI.Muelles[0] = 5.0;  // differs from its node on purpose
  ui::DataSet apoyos;
  abre_apoyos(apoyos);
  app::ActualizaApoyos(e, apoyos);
  EXPECT_EQ(e.Barras[0].NudoI.Muelles[0], 5.0);
  EXPECT_EQ(e.Nudos[0].Muelles[0], 0.0);
}

// ---------------------------------------------------------------------------------------------
// Load update

TEST_F(PruebaApoyosCargas, LaActualizacionDeCargasAplicaTiposAngulosYValoresPorDefecto) {
  struct Caso {
    std::vector<std::string> fila;  // row, x, type, v1, v2, angle, L, global
    char tipo;
    std::int32_t grupo;
    double x_carga, z_carga, longitud, angulo_local, qx1, qz1, qz2, my1, my2;
    // Cells after the update: row, angle, L, v2.
    std::string fila_escrita, angulo_escrito, l_escrita, v2_escrito;
  };
  const double h = pi / 2;
  const Caso casos[] = {
      // Local uniform load, empty angle and second value: 90 and a copy written back.
      {{"2", "1", "q", "10", "", "", "2", "L"}, 'q', 2, 1, 4, 2, h, 0, 10, 10, 0, 0,
       "2", "90", "2", "10"},
      // 'Q' counts as 'q'.
      {{"2", "1", "Q", "10", "4", "90", "2", "L"}, 'q', 2, 1, 4, 2, h, 0, 10, 4, 0, 0,
       "2", "90", "2", "4"},
      // Running past the row's end (6 m): cut to 1 m and shown with 2 decimals.
      {{"2", "5", "q", "10", "10", "90", "3", "L"}, 'q', 2, 5, 4, 1, h, 0, 10, 10, 0, 0,
       "2", "90", "1", "10"},
      // No length: 0 written and a zero load.
      {{"2", "1", "q", "10", "10", "90", "", "L"}, 'q', 2, 1, 4, 0, h, 0, 0, 0, 0, 0,
       "2", "90", "0", "10"},
      // Global angle 90 on a horizontal row: components at 270 degrees.
      {{"2", "0", "q", "10", "10", "90", "6", "G"}, 'q', 2, 0, 4, 6, 3 * h, 0, -10, -10, 0, 0,
       "2", "90", "6", "10"},
      // A global load without angle takes 90 as a local one does.
      {{"2", "0", "q", "10", "10", "", "6", "g"}, 'q', 2, 0, 4, 6, 3 * h, 0, -10, -10, 0, 0,
       "2", "90", "6", "10"},
      // Point load on the column (alpha 90): placed up the column, L shown as 0. Local angle 0
      // is drawn along the row, upwards: the bar takes it as -100 along its local x (a positive
      // component pushes towards -x).
      {{"1", "2", "p", "100", "", "0", "5", "L"}, 'P', 1, 0, 2, 0, pi, -100, 0, 0, 0, 0,
       "1", "0", "0", "100"},
      // A moment uses no angle; its second value copies the first.
      {{"2", "3", "M", "50", "", "", "", "L"}, 'M', 2, 3, 4, 0, 90, 0, 0, 0, 50, 50,
       "2", "", "0", "50"},
      // Zero loads are loads: taken, of no effect.
      {{"2", "0", "q", "0", "0", "90", "6", "L"}, 'q', 2, 0, 4, 6, h, 0, 0, 0, 0, 0,
       "2", "90", "6", "0"},
  };
  for (const Caso& c : casos) {
    const std::string nombre = c.fila[2] + " x=" + c.fila[1] + " " + c.fila[7];
    TEstructura e = pilar_y_viga();
    ui::DataSet cargas;
    prueba_porticos::abre_tabla_cargas(cargas);
    anade_carga(cargas, c.fila);
    TCargasP tabla;
    ASSERT_TRUE(app::PreparaCargasTabla(e, cargas, tabla)) << nombre;
    ASSERT_EQ(tabla.longitud(), 1);
    const TCargaP& t = tabla[0];
    EXPECT_EQ(t.Tipo, c.tipo) << nombre;
    EXPECT_EQ(t.GrupoCarga, c.grupo) << nombre;
    EXPECT_NEAR(t.XCarga, c.x_carga, 1e-9) << nombre;
    EXPECT_NEAR(t.ZCarga, c.z_carga, 1e-9) << nombre;
    EXPECT_NEAR(t.LongitudTabla, c.longitud, 1e-9) << nombre;
    EXPECT_NEAR(t.AnguloLocal, c.angulo_local, 1e-9) << nombre;
    EXPECT_NEAR(t.Qx1, c.qx1, 1e-9) << nombre;
    EXPECT_NEAR(t.Qz1, c.qz1, 1e-9) << nombre;
    EXPECT_NEAR(t.Qz2, c.qz2, 1e-9) << nombre;
    EXPECT_NEAR(t.My1, c.my1, 1e-9) << nombre;
    EXPECT_NEAR(t.My2, c.my2, 1e-9) << nombre;
    EXPECT_EQ(prueba_app::filas(cargas, {"Fila de Barras", "Tipo Carga", "Angulo", "L [m]",
                                         "q2/m2 [kN,m]"}),
              std::vector<std::string>{c.fila_escrita + "|" + c.fila[2] + "|" +
                                       c.angulo_escrito + "|" + c.l_escrita + "|" +
                                       c.v2_escrito})
        << nombre;
    EXPECT_TRUE(ui::servicios_registrados().pedidos.empty()) << nombre;
  }
}

TEST_F(PruebaApoyosCargas, LasCargasDeLaTablaPasanALasBarrasDeSuFila) {
  TEstructura e = pilar_y_viga();
  ui::DataSet cargas;
  prueba_porticos::abre_tabla_cargas(cargas);
  anade_carga(cargas, {"2", "0", "q", "10", "10", "90", "6", "L"});
  TCargasP tabla;
  ASSERT_TRUE(app::ActualizaCargasTabla(e, cargas, tabla));
  EXPECT_EQ(e.Barras[0].NumCargas, 0);
  for (int b : {1, 2}) {
    ASSERT_EQ(e.Barras[b].NumCargas, 1) << b;
    EXPECT_NEAR(e.Barras[b].Cargas[0].LongitudCargada, 3.0, 1e-9) << b;
    EXPECT_NEAR(e.Barras[b].Cargas[0].Qz1, 10.0, 1e-9) << b;
  }
  // An empty grid removes every bar load.
  cargas.EmptyDataSet();
  ASSERT_TRUE(app::ActualizaCargasTabla(e, cargas, tabla));
  for (int b : {0, 1, 2}) EXPECT_EQ(e.Barras[b].NumCargas, 0) << b;
}

TEST_F(PruebaApoyosCargas, UnaFilaRechazadaDejaLasCargasDeLasBarrasComoEstaban) {
  struct Caso {
    std::vector<std::vector<std::string>> filas;
    std::vector<std::string> mensajes, errores;
  };
  const Caso casos[] = {
      // Every invalid type gets its own message.
      {{{"2", "0", "q", "1", "1", "90", "6", "L"},
        {"2", "0", "X", "1", "1", "90", "6", "L"},
        {"2", "0", "", "1", "1", "90", "6", "L"}},
       {"T17 2", "T17 3"},
       {}},
      // A bar row below 1, empty or past the last names no row of the frame: refused naming the
      // cell, never moved to another row.
      {{{"0", "0", "q", "1", "1", "90", "6", "L"}, {"", "0", "q", "1", "1", "90", "6", "L"}},
       {prueba_campos::rechazo("Fila de Barras, fila 1", "0", "un número entero de 1 a 2"),
        prueba_campos::vacio("Fila de Barras, fila 2", "un número entero de 1 a 2")},
       {}},
      {{{"-3", "0", "P", "1", "1", "90", "", "L"}, {"3", "0", "m", "5", "7", "", "6", "L"}},
       {prueba_campos::rechazo("Fila de Barras, fila 1", "-3", "un número entero de 1 a 2"),
        prueba_campos::rechazo("Fila de Barras, fila 2", "3", "un número entero de 1 a 2")},
       {}},
      // No start: error 75, and the rows after it are not looked at.
      {{{"2", "", "q", "1", "1", "90", "6", "L"}, {"2", "0", "X", "1", "1", "90", "6", "L"}},
       {},
       {"T75"}},
  };
  for (const Caso& c : casos) {
    ui::servicios_registrados().limpia();
    TEstructura e = pilar_y_viga();
    ui::DataSet cargas;
    prueba_porticos::abre_tabla_cargas(cargas);
    anade_carga(cargas, {"1", "0", "q", "3", "3", "0", "4", "L"});
    TCargasP tabla;
    ASSERT_TRUE(app::ActualizaCargasTabla(e, cargas, tabla));
    ASSERT_EQ(e.Barras[0].NumCargas, 1);
    cargas.EmptyDataSet();
    for (const auto& f : c.filas) anade_carga(cargas, f);
    ui::servicios_registrados().limpia();

    EXPECT_FALSE(app::ActualizaCargasTabla(e, cargas, tabla)) << c.filas.size();
    EXPECT_EQ(mensajes_de_clase(ui::ClasePedido::Mensaje), c.mensajes);
    EXPECT_EQ(mensajes_de_clase(ui::ClasePedido::ErrorOk), c.errores);
    EXPECT_EQ(e.Barras[0].NumCargas, 1);
    EXPECT_EQ(e.Barras[1].NumCargas, 0);
  }
}

TEST_F(PruebaApoyosCargas, UnPorticoSinFilasDeBarrasRechazaCadaCarga) {
  TEstructura e;
  ui::DataSet cargas;
  prueba_porticos::abre_tabla_cargas(cargas);
  anade_carga(cargas, {"1", "0", "q", "1", "1", "90", "6", "L"});
  TCargasP tabla;
  EXPECT_FALSE(app::ActualizaCargasTabla(e, cargas, tabla));
  EXPECT_EQ(mensajes_de_clase(ui::ClasePedido::Mensaje),
            std::vector<std::string>{"El campo \"Fila de Barras, fila 1\" no admite \"1\": el "
                                     "pórtico no tiene filas de barras: genere o abra un pórtico "
                                     "antes de cargarlo."});
}

// ---------------------------------------------------------------------------------------------
// Rows acting as drawn
//
// Every row type, global and local, at several angles, alone on a straight frame of one bar row
// in two bars: a beam drawn 0 -> 6 and the same beam drawn 6 -> 0 (pinned at x = 0, on a roller
// at x = 6), a column drawn upwards and one drawn downwards, and a rafter drawn from right to left
// (these three fixed at their foot). The frames are statically determinate: their reactions
// follow from statics alone, here from the row as the loads picture draws it (a positive force
// along its angle: a global one counter-clockwise from +X, a local one clockwise from the row's
// direction; a positive moment, point or distributed, counter-clockwise), whatever the
// stiffness of the bars. X to the right, Z upwards; moments counter-clockwise.

// A straight bar row from (x1, z1) to (x2, z2) in two bars, and its supports: the first point of
// `apoyos` pinned (or fixed, `empotrado`), the second, when there is one, on a roller along X.
struct FilaRecta {
  const char* nombre;
  double x1, z1, x2, z2;
  std::vector<std::array<double, 2>> apoyos;
  bool empotrado;
};

TEstructura portico_recto(const FilaRecta& f, const std::string& carpeta) {
  TEstructura e;
  const double xm = (f.x1 + f.x2) / 2, zm = (f.z1 + f.z2) / 2;
  prueba_portico::anade(e, prueba_porticos::barra_con_seccion(f.x1, f.z1, xm, zm));
  prueba_portico::anade(e, prueba_porticos::barra_con_seccion(xm, zm, f.x2, f.z2));
  e.NumeraNudos();
  e.AgrupaBarrasAlfa();
  e.Carpeta = carpeta;
  e.NombreArchivo = "modelo";
  ui::DataSet apoyos;
  abre_apoyos(apoyos);
  const auto texto = [](double v) { return formatea_fijo(v, 3); };
  const std::array<double, 2>& a = f.apoyos[0];
  anade_apoyo(apoyos, texto(a[0]), texto(a[1]), "Empotrado", "Empotrado",
              f.empotrado ? "Empotrado" : "Libre");
  if (f.apoyos.size() > 1)
    anade_apoyo(apoyos, texto(f.apoyos[1][0]), texto(f.apoyos[1][1]), "Libre", "Empotrado",
                "Libre");
  app::ActualizaApoyos(e, apoyos);
  return e;
}

// The page's calculation chain: solution with the springs, forces, reactions.
bool resuelve_portico(TEstructura& e) {
  e.EnsamblaRigidezPorNudos(true);
  e.AplicaCoacciones();
  if (!e.ResuelveSistema()) return false;
  e.CalculaEsfuerzos();
  e.MatrizRigidez = TMatriz();
  e.CalculaReacciones();
  return true;
}

// A load row: type, x, values, angle [degrees], L, global.
struct FilaCarga {
  char tipo;
  double x, v1, v2, angulo, L;
  bool global;
};

// Resultants of the row as drawn on the row from (x1, z1) at angle alfa: forces and their
// moment about the origin, plus the couples.
struct Resultante {
  double Fx = 0, Fz = 0, M = 0;
};

// The direction a positive force of the row is drawn along [radians from +X].
double direccion_dibujada(const FilaCarga& c, double alfa) {
  const double a = c.angulo * pi / 180;
  return c.global ? a : alfa - a;
}

Resultante resultante_dibujada(const FilaCarga& c, double x1, double z1, double alfa) {
  const double tx = std::cos(alfa), tz = std::sin(alfa);
  const double d = direccion_dibujada(c, alfa), dx = std::cos(d), dz = std::sin(d);
  const double ax = x1 + c.x * tx, az = z1 + c.x * tz;  // start of the load
  Resultante r;
  switch (c.tipo) {
    case 'P':
      r.Fx = c.v1 * dx;
      r.Fz = c.v1 * dz;
      r.M = ax * r.Fz - az * r.Fx;
      break;
    case 'q': {
      // Q = ∫q ds and S = ∫q s ds over the stretch, s from its start.
      const double Q = c.L * (c.v1 + c.v2) / 2, S = c.L * c.L * (c.v1 + 2 * c.v2) / 6;
      const double rx = ax * Q + tx * S, rz = az * Q + tz * S;  // ∫q r ds
      r.Fx = Q * dx;
      r.Fz = Q * dz;
      r.M = rx * dz - rz * dx;
      break;
    }
    case 'M':
      r.M = c.v1;
      break;
    case 'm':
      r.M = c.L * (c.v1 + c.v2) / 2;
      break;
  }
  return r;
}

// Reactions (Fx, Fz, M) of each support that balance the resultant: a fixed foot takes it all; a
// pin and a roller along X share it by moments about the pin.
std::vector<std::array<double, 3>> reacciones_estaticas(const FilaRecta& f, const Resultante& r) {
  const double x0 = f.apoyos[0][0], z0 = f.apoyos[0][1];
  const double M0 = r.M - (x0 * r.Fz - z0 * r.Fx);  // about the first support
  if (f.empotrado) return {{-r.Fx, -r.Fz, -M0}};
  const double R2 = -M0 / (f.apoyos[1][0] - x0);
  return {{-r.Fx, -r.Fz - R2, 0.0}, {0.0, R2, 0.0}};
}

const FilaRecta kFilasRectas[] = {
    {"viga 0->6", 0, 0, 6, 0, {{0, 0}, {6, 0}}, false},
    {"viga 6->0", 6, 0, 0, 0, {{0, 0}, {6, 0}}, false},
    {"pilar hacia arriba", 0, 0, 0, 4, {{0, 0}}, true},
    {"pilar hacia abajo", 0, 4, 0, 0, {{0, 0}}, true},
    {"dintel de derecha a izquierda", 6, 0, 0, 3, {{6, 0}}, true},
};

TEST_F(PruebaApoyosCargas, CadaFilaActuaComoSeDibujaSobreUnaFilaTrazadaEnCualquierSentido) {
  const FilaCarga cargas[] = {
      {'q', 0, 10, 10, 90, 4, true},    {'q', 0.5, 4, 10, 0, 3, true},
      {'q', 0.5, 4, 10, -60, 3, true},  {'q', 1, -6, 2, 200, 2.5, true},
      {'q', 0, 10, 10, 90, 4, false},   {'q', 0, 10, 10, 0, 4, false},
      {'q', 0.5, 4, 10, 135, 3, false}, {'q', 1, 3, -5, -30, 2, false},
      {'P', 1.5, 30, 30, 90, 0, true},  {'P', 2, 25, 25, 200, 0, true},
      {'P', 1.5, 30, 30, 0, 0, false},  {'P', 2.5, -20, -20, 30, 0, false},
      {'M', 2.5, 15, 15, 0, 0, false},  {'M', 1, -7, -7, 0, 0, true},
      {'m', 0, 2.5, 2.5, 0, 4, false},  {'m', 1, 1, 4, 0, 2, true},
  };
  for (const FilaRecta& f : kFilasRectas) {
    const double alfa = std::atan2(f.z2 - f.z1, f.x2 - f.x1);
    for (const FilaCarga& c : cargas) {
      const std::string nombre = std::string(f.nombre) + ": " + c.tipo + " " +
                                 formatea_general(c.v1) + " x=" + formatea_general(c.x) + " a=" +
                                 formatea_general(c.angulo) + (c.global ? " G" : " L");
      TEstructura e = portico_recto(f, sistema(raiz) + "\\");
      ui::DataSet tabla_cargas;
      prueba_porticos::abre_tabla_cargas(tabla_cargas);
      anade_carga(tabla_cargas, {"1", formatea_general(c.x), std::string(1, c.tipo),
                                 formatea_general(c.v1), formatea_general(c.v2),
                                 formatea_general(c.angulo), formatea_general(c.L),
                                 c.global ? "G" : "L"});
      TCargasP tabla;
      ASSERT_TRUE(app::ActualizaCargasTabla(e, tabla_cargas, tabla)) << nombre;
      // The picture draws the row as the statics below take it.
      if (c.tipo == 'P' || c.tipo == 'q') {
        const double d = tabla[0].AnguloDibujo - direccion_dibujada(c, alfa);
        EXPECT_NEAR(std::cos(d), 1.0, 1e-12) << nombre;
      } else {
        EXPECT_EQ(tabla[0].My1 > 0, c.v1 > 0) << nombre;
      }
      ASSERT_TRUE(resuelve_portico(e)) << nombre;

      const Resultante r = resultante_dibujada(c, f.x1, f.z1, alfa);
      const auto esperadas = reacciones_estaticas(f, r);
      const double escala = std::abs(r.Fx) + std::abs(r.Fz) + std::abs(r.M);
      for (std::size_t k = 0; k < esperadas.size(); ++k) {
        std::int32_t i = 0;
        ASSERT_TRUE(e.BuscaNudoPorCoordenadas(f.apoyos[k][0], 0, f.apoyos[k][1], 1e-6, i));
        const TNudo& n = e.Nudos[i];
        EXPECT_NEAR(n.Reacciones[0], esperadas[k][0], 1e-7 * escala) << nombre << " Fx " << k;
        EXPECT_NEAR(n.Reacciones[2], esperadas[k][1], 1e-7 * escala) << nombre << " Fz " << k;
        EXPECT_NEAR(n.Reacciones[4], esperadas[k][2], 1e-7 * escala) << nombre << " M " << k;
      }
    }
  }
}

// The 6 m beam of the statics above in figures, drawn both ways: a global row q 10 at 90 degrees
// over the whole beam pushes it up (reactions -30, -30); a point moment of 15 at x = 2.5 and a
// distributed one of 2.5 over the 6 m (15 in all), both counter-clockwise, give +2.5 at the pin
// and -2.5 at the roller; a global row q 10 at 0 degrees pushes along +X (the pin takes -60), and
// so does a local one at 0 degrees on the beam drawn 0 -> 6.
TEST_F(PruebaApoyosCargas, LaVigaDeSeisMetrosSeCargaIgualTrazadaEnUnoUOtroSentido) {
  struct Caso {
    std::vector<std::string> fila;  // x, type, v1, angle, L, global
    bool solo_de_cero_a_seis;       // a local angle drawn from the row: +X only on 0 -> 6
    double fx0, fz0, fz6;
  };
  const Caso casos[] = {
      {{"0", "q", "10", "90", "6", "G"}, false, 0, -30, -30},
      {{"2.5", "M", "15", "", "", "L"}, false, 0, 2.5, -2.5},
      {{"0", "m", "2.5", "", "6", "L"}, false, 0, 2.5, -2.5},
      {{"0", "q", "10", "0", "6", "G"}, false, -60, 0, 0},
      {{"0", "q", "10", "0", "6", "L"}, true, -60, 0, 0},
  };
  for (const FilaRecta& f : {kFilasRectas[0], kFilasRectas[1]}) {
    for (const Caso& c : casos) {
      if (c.solo_de_cero_a_seis && f.x1 != 0) continue;
      const std::string nombre = std::string(f.nombre) + ": " + c.fila[1] + " " + c.fila[2] +
                                 " " + c.fila[3] + " " + c.fila[5];
      TEstructura e = portico_recto(f, sistema(raiz) + "\\");
      ui::DataSet tabla_cargas;
      prueba_porticos::abre_tabla_cargas(tabla_cargas);
      anade_carga(tabla_cargas,
                  {"1", c.fila[0], c.fila[1], c.fila[2], "", c.fila[3], c.fila[4], c.fila[5]});
      TCargasP tabla;
      ASSERT_TRUE(app::ActualizaCargasTabla(e, tabla_cargas, tabla)) << nombre;
      ASSERT_TRUE(resuelve_portico(e)) << nombre;
      std::int32_t i0 = 0, i6 = 0;
      ASSERT_TRUE(e.BuscaNudoPorCoordenadas(0, 0, 0, 1e-6, i0));
      ASSERT_TRUE(e.BuscaNudoPorCoordenadas(6, 0, 0, 1e-6, i6));
      EXPECT_NEAR(e.Nudos[i0].Reacciones[0], c.fx0, 1e-6) << nombre;
      EXPECT_NEAR(e.Nudos[i0].Reacciones[2], c.fz0, 1e-6) << nombre;
      EXPECT_NEAR(e.Nudos[i6].Reacciones[2], c.fz6, 1e-6) << nombre;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Rows of the loads table

TEST_F(PruebaApoyosCargas, AnadirYBorrarFilasRenumeraSinHuecos) {
  ui::DataSet cargas;
  prueba_porticos::abre_tabla_cargas(cargas);
  app::BorraFilaCarga(cargas);  // nothing to delete
  EXPECT_EQ(cargas.RecordCount(), 0);
  for (int i = 0; i < 4; ++i) app::AnadeFilaCarga(cargas, 2);
  cargas.Edit();
  cargas.FieldByName("x [m]").SetAsFloat(7.0);  // the new record is the current one
  cargas.Post();
  EXPECT_EQ(prueba_app::filas(cargas, {"Carga n.", "Fila de Barras", "x [m]", "Global"}),
            (std::vector<std::string>{"1|2||L", "2|2||L", "3|2||L", "4|2|7|L"}));
  cargas.Last();
  EXPECT_EQ(cargas.FieldByName("x [m]").AsFloat(), 7.0);
  cargas.SetRecNo(2);
  app::BorraFilaCarga(cargas);
  cargas.First();
  app::BorraFilaCarga(cargas);
  EXPECT_EQ(prueba_app::filas(cargas, {"Carga n.", "x [m]"}),
            (std::vector<std::string>{"1|", "2|7"}));
}

TEST_F(PruebaApoyosCargas, LasVigasCarganLaFilaUnoYLosPorticosLaDos) {
  const std::pair<int, int> casos[] = {{0, 2}, {7, 2}, {8, 2}, {9, 1}, {12, 1}, {14, 1}, {15, 2}};
  for (const auto& [tipo, fila] : casos) {
    ui::DataSet cargas;
    prueba_porticos::abre_tabla_cargas(cargas);
    app::AnadeFilaCarga(cargas, tipo);
    EXPECT_EQ(cargas.FieldByName("Fila de Barras").AsInteger(), fila) << tipo;
  }
}

TEST_F(PruebaApoyosCargas, LasFilasTipoTomanSusValoresYLaLongitudDeSuFila) {
  // A beam of one 6 m row (bar row 1 for a beam type); the portal's row 2 is 5 m long.
  struct Caso {
    char tipo;
    int tipo_portico;
    // x, value, angle, L as read back ("" null).
    std::string esperado;
  };
  const Caso casos[] = {
      {'q', 9, "1|0|q|10|90|6"},  {'m', 9, "1|0|m|10||6"},   {'P', 9, "1|3|P|100|90|"},
      {'M', 9, "1|3|M|100||"},    {'P', 2, "2|2.5|P|100|90|"}, {'q', 2, "2|0|q|10|90|5"},
  };
  for (const Caso& c : casos) {
    TEstructura e = c.tipo_portico == 9 ? portico({{0, 0, 3, 0}, {3, 0, 6, 0}})
                                        : portico({{0, 0, 0, 4}, {0, 4, 5, 4}, {5, 4, 5, 0}});
    ui::DataSet cargas;
    prueba_porticos::abre_tabla_cargas(cargas);
    app::AnadeFilaCargaTipo(cargas, e, c.tipo_portico, c.tipo);
    EXPECT_EQ(prueba_app::filas(cargas, {"Fila de Barras", "x [m]", "Tipo Carga",
                                         "P/M  o q1/m1 [kN,m]", "Angulo", "L [m]"}),
              std::vector<std::string>{c.esperado})
        << c.tipo << c.tipo_portico;
  }
  ui::DataSet cargas;
  prueba_porticos::abre_tabla_cargas(cargas);
  app::AnadeFilaCargaTipo(cargas, portico({{0, 0, 6, 0}}), 9, 'X');
  EXPECT_EQ(cargas.RecordCount(), 0);
}

TEST_F(PruebaApoyosCargas, LasFilasTipoSiguenElSeparadorDecimalDetectado) {
  const char32_t antes = SeparadorDecimal;
  fija_separador_decimal_sistema(',');
  SeparadorDecimal = U',';
  ui::DataSet cargas;
  prueba_porticos::abre_tabla_cargas(cargas);
  app::AnadeFilaCargaTipo(cargas, portico({{0, 0, 0, 4}, {0, 4, 5, 4}}), 2, 'P');
  const double x = cargas.FieldByName("x [m]").AsFloat();
  fija_separador_decimal_sistema('.');
  SeparadorDecimal = antes;
  EXPECT_EQ(x, 2.5);
}

TEST_F(PruebaApoyosCargas, ElTipoDeCargaSeNormalizaYVaciaLasColumnasQueNoUsa) {
  struct Caso {
    std::string tipo;
    char normalizado;
    std::string esperado;  // type, v2, angle, L, global after leaving the cell
  };
  const Caso casos[] = {
      {"", 'q', "q|2|90|3|L"},  {"X", 'q', "q|2|90|3|L"}, {"p", 'q', "q|2|90|3|L"},
      {"q", 'q', "q|2|90|3|L"}, {"M", 'M', "M||||"},      {"P", 'P', "P||90||L"},
      {"m", 'm', "m|2||3|"},
  };
  for (const Caso& c : casos) {
    ui::DataSet cargas;
    prueba_porticos::abre_tabla_cargas(cargas);
    anade_carga(cargas, {"2", "1", c.tipo, "1", "2", "90", "3", "L"});
    EXPECT_EQ(app::NormalizaTipoCarga(cargas), c.normalizado) << c.tipo;
    EXPECT_EQ(prueba_app::filas(cargas, {"Tipo Carga", "q2/m2 [kN,m]", "Angulo", "L [m]",
                                         "Global"}),
              std::vector<std::string>{c.esperado})
        << c.tipo;
    EXPECT_EQ(prueba_app::filas(cargas, {"Fila de Barras", "x [m]", "P/M  o q1/m1 [kN,m]"}),
              std::vector<std::string>{"2|1|1"})
        << c.tipo;
  }
  EXPECT_EQ(app::ColumnasResaltadas('P'), (std::vector<int>{1, 2, 3, 4, 6, 8}));
}

}  // namespace
