// The notes of the front elevation read back from the entity file: on points set by hand (the
// view's outline and frame as the sheet would leave them) and bearing data of the shared project
// (ayuda_hojas_estribo.hpp), the texts, their positions and heights, the order of the bearing
// levels and bearings per body type, the line from C0 to A0, and bad bearing data.
//
// Points (metres): 1014 (0, 0), 1016 (−, −5), 1017 (−, −6), 1018 (9, −6), 1019 (8.5, −), 1020
// (8, 0.5), 1021 (4, −1), 1024 (0.5, −1.5), 1025 (7.5, −1.7), 1026 (7.5, −2.1), 1033 (−, −7),
// 1034 (1, −2), 1036 (0.2, −2.5), 1037 (−0.5, −2.7); frame y_min = −8. Bearings at d = 1, 4, 7
// with the cross-fall tan α = 0.02; heights ZNMB − ZAP = 0.15, 0.20, 0.25.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "drawings/abutments/notas_alzado_frontal.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

class NotasAlzadoFrontal : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    altura_texto_cotas = 0.25;
    altura_texto_corte = 0.35;
    altura_texto_notas = 0.2;
    altura_texto_titulo = 0.5;
    // Layers by slot: NOTAS, NEOPRENOS and EJES get names of their own.
    const std::pair<const char*, const char*> capas[] = {
        {"ComboBox3", "Layer 2"}, {"Label447", "ejes"},     {"ComboBox5", "Layer 4"},
        {"Label449", "notas"},    {"ComboBox8", "Layer 7"}, {"Label452", "neoprenos"}};
    for (const auto& [campo, valor] : capas) AjustesDXF.FijaTexto(campo, valor);
  }

  // The sheet record of abutment 1 with the points, frame and bearing data of the file comment;
  // `tipo` is the body type the notes are drawn for.
  datos_hoja_estribo& prepara_naf(const std::string& tipo, const std::string& numero = "3") {
    datos_hoja_estribo& h = hoja_estribo(1);
    copia->geometria[1].tipo = tipo;
    const std::vector<std::tuple<int, double, double>> p = {
        {1014, 0, 0},     {1016, 0, -5},    {1017, 0, -6},    {1018, 9, -6},
        {1019, 8.5, 0},   {1020, 8, 0.5},   {1021, 4, -1},    {1024, 0.5, -1.5},
        {1025, 7.5, -1.7}, {1026, 7.5, -2.1}, {1033, 0, -7},  {1034, 1, -2},
        {1036, 0.2, -2.5}, {1037, -0.5, -2.7}};
    for (const auto& [n, x, y] : p) {
      h.puntos.Ptos_x[n] = x;
      h.puntos.Ptos_y[n] = y;
    }
    h.extremos.y_min = -8;
    h.cotas[1].cota = "95.000";
    datos_geometria_apoyos& a = h.apoyos[1];
    a.numero_apoyos = numero;
    a.d[1] = "1.000";
    a.d[2] = "4.000";
    a.d[3] = "7.000";
    a.angulo_peralte = std::atan(0.02);
    const char* znmb[] = {"", "100.150", "100.200", "100.250"};
    for (int i = 1; i <= 3; ++i) {
      h.tabla_apoyos.INF[1].ZAP[i] = "100.000";
      h.tabla_apoyos.SUP[1].ZNeopS[i] = "100.100";
      h.tabla_apoyos.SUP[1].ZNMB[i] = znmb[i];
    }
    h.atributos.Capa = "NOTAS";
    return h;
  }

  // The notes written, read back.
  std::vector<EntidadDxfLeida> notas_naf(const std::string& tipo, const std::string& numero = "3") {
    if (!entidades.abierto()) lee_datos_hojas();  // a new entity file after the last read-back
    datos_hoja_estribo& h = prepara_naf(tipo, numero);
    const std::function<void(datos_hoja_estribo&)> rutinas[] = {
        dibuja_notas_alzado_frontal_EC1, dibuja_notas_alzado_frontal_EC2,
        dibuja_notas_alzado_frontal_EAB, dibuja_notas_alzado_frontal_SAB,
        dibuja_notas_alzado_frontal_EFL};
    const std::string tipos[] = {"EC1", "EC2", "EAB", "SAB", "EFL"};
    for (int i = 0; i < 5; ++i)
      if (tipos[i] == tipo) rutinas[i](h);
    return entidades_hoja();
  }
};

// The texts not on the bearings layer, in order; a bearing drawn in between shows as "#".
std::vector<std::string> textos_naf(const std::vector<EntidadDxfLeida>& es) {
  std::vector<std::string> r;
  for (const EntidadDxfLeida& e : es) {
    if (e.capa == "neoprenos") {
      if (r.empty() || r.back() != "#") r.push_back("#");
    } else if (e.tipo == "TEXT") {
      r.push_back(e.texto);
    }
  }
  return r;
}

const EntidadDxfLeida* texto_naf(const std::vector<EntidadDxfLeida>& es, const std::string& t) {
  for (const EntidadDxfLeida& e : es)
    if (e.tipo == "TEXT" && e.texto == t) return &e;
  return nullptr;
}

TEST_F(NotasAlzadoFrontal, EC1TextosPosicionesYAlturas) {
  const auto es = notas_naf("EC1");
  // Bearings 2 and 3 between Z3.SUP and Z3.INF; bearing 1 after Z1.INF; bearing 2 has no INF.
  const std::vector<std::string> orden = {
      "A1",     "A3",     "A0",     "95.000", "C0",     "ALZADO FRONTAL",
      "ESCALA 1:50", "(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", "HORMIGON DE LIMPIEZA",
      "Y NIVELACION", "Z2.SUP", "Z3.SUP", "#",  "Z3.INF", "Z1.SUP", "Z1.INF", "#", "1", "1"};
  EXPECT_EQ(textos_naf(es), orden);

  struct Esperado {
    std::string texto;
    double x, y, h;
  };
  // Levels on the line through (X1024, Y1024): (d − 0.5)·0.02 − 1.5.
  const std::vector<Esperado> esperados = {
      {"A1", -0.65, 0.5, 0.25},
      {"A3", 8.75, 1.0, 0.25},
      {"A0", 3.35, -0.5, 0.25},
      {"95.000", 4.25, -4.5, 0.25},
      {"C0", 4.25, -1.6 - 0.75, 0.25},
      {"ALZADO FRONTAL", -0.5, -12.5, 0.5},
      {"ESCALA 1:50", -0.5, -13.0, 0.2},
      {"(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", -0.5, -13.5, 0.2},
      {"HORMIGON DE LIMPIEZA", 10.5, -7.1, 0.2},
      {"Y NIVELACION", 10.5, -7.4, 0.2},
      {"Z2.SUP", 4.25, -1.43 + 0.20 + 0.5, 0.25},
      {"Z3.SUP", 7.25, -1.37 + 0.25 + 0.5, 0.25},
      {"Z3.INF", 7.25, -1.37 - 0.75, 0.25},
      {"Z1.SUP", 1.25, -1.49 + 0.15 + 0.5, 0.25},
      {"Z1.INF", 1.25, -1.49 - 0.75, 0.25},
  };
  for (const Esperado& e : esperados) {
    const EntidadDxfLeida* t = texto_naf(es, e.texto);
    ASSERT_NE(t, nullptr) << e.texto;
    EXPECT_NEAR(t->x1, e.x, 1e-4) << e.texto;
    EXPECT_NEAR(t->y1, e.y, 1e-4) << e.texto;
    EXPECT_NEAR(t->altura, e.h, 1e-12) << e.texto;
    EXPECT_EQ(t->capa, "notas") << e.texto;
  }
  // The cut "1" through the middle of the front, on EJES; the record is left there.
  for (const EntidadDxfLeida& e : es) {
    if (e.tipo == "TEXT" && e.texto == "1") {
      EXPECT_EQ(e.capa, "ejes");
    }
  }
  EXPECT_EQ(hoja->atributos.Capa, "ejes");
  // No line from C0 (4, −1.6) to A0 (4, −1) for EC1.
  for (const EntidadDxfLeida& e : es) {
    if (e.tipo == "LINE" && e.capa == "notas") {
      EXPECT_FALSE(std::fabs(e.x1 - 4) < 1e-9 && std::fabs(e.y1 + 1.6) < 1e-9 &&
                   std::fabs(e.y2 + 1) < 1e-9);
    }
  }
}

TEST_F(NotasAlzadoFrontal, OrdenYPuntosPorTipoDeCuerpo) {
  struct Caso {
    std::string tipo;
    std::vector<std::string> apoyos;  // the texts from the first bearing label on
    double x_titulo, y_titulo;
    double xc, yc;  // C0 mark, joined to A0 (4, −1) except for EC1
    double h_inf;   // height of the INF labels
    double y_z1_inf;
  };
  const std::vector<std::string> cajon = {"Z2.SUP", "#", "Z2.INF", "Z1.SUP", "Z1.INF", "#"};
  const std::vector<std::string> porticado = {"Z2.SUP", "Z1.SUP", "#", "Z2.INF", "Z1.INF", "#"};
  // Seat levels on the line through (X1036, Y1036) = (0.2, −2.5): (1 − 0.2)·0.02 − 2.5.
  const double z1_1036 = 0.8 * 0.02 - 2.5;
  const std::vector<Caso> casos = {
      {"EC1", cajon, -0.5, -12.5, 4.0, -1.6, 0.25, -1.49},
      {"EC2", cajon, -0.5, -11.5, 4.0, -1.8, 0.25, -1.49},
      {"EAB", porticado, 0, -12.0, -0.15, -2.6, 0.25, z1_1036},
      {"SAB", porticado, 0, -12.0, -0.15, -2.6, 0.25, z1_1036},
      {"EFL", {"#", "Z2.INF", "Z1.INF", "#", "Z2.SUP", "Z1.SUP"}, 0, -12.0, -0.15, -2.6, 0.2,
       z1_1036},
  };
  for (const Caso& c : casos) {
    const auto es = notas_naf(c.tipo, "2");
    std::vector<std::string> t = textos_naf(es);
    ASSERT_GE(t.size(), 12u) << c.tipo;
    const std::vector<std::string> apoyos(t.begin() + 10, t.end() - 2);
    EXPECT_EQ(apoyos, c.apoyos) << c.tipo;
    const EntidadDxfLeida* titulo = texto_naf(es, "ALZADO FRONTAL");
    ASSERT_NE(titulo, nullptr) << c.tipo;
    EXPECT_NEAR(titulo->x1, c.x_titulo, 1e-9) << c.tipo;
    EXPECT_NEAR(titulo->y1, c.y_titulo, 1e-9) << c.tipo;
    const EntidadDxfLeida* c0 = texto_naf(es, "C0");
    ASSERT_NE(c0, nullptr) << c.tipo;
    EXPECT_NEAR(c0->x1, c.xc + 0.25, 1e-9) << c.tipo;
    EXPECT_NEAR(c0->y1, c.yc - 0.75, 1e-9) << c.tipo;
    int lineas_c0_a0 = 0;
    for (const EntidadDxfLeida& e : es)
      lineas_c0_a0 += e.tipo == "LINE" && std::fabs(e.x1 - c.xc) < 1e-9 &&
                      std::fabs(e.y1 - c.yc) < 1e-9 && std::fabs(e.x2 - 4) < 1e-9 &&
                      std::fabs(e.y2 + 1) < 1e-9;
    EXPECT_EQ(lineas_c0_a0, c.tipo == "EC1" ? 0 : 1) << c.tipo;
    const EntidadDxfLeida* z1 = texto_naf(es, "Z1.INF");
    ASSERT_NE(z1, nullptr) << c.tipo;
    EXPECT_NEAR(z1->y1, c.y_z1_inf - 0.75, 1e-4) << c.tipo;
    EXPECT_NEAR(z1->altura, c.h_inf, 1e-12) << c.tipo;
  }
}

TEST_F(NotasAlzadoFrontal, UnSoloApoyoSinMarcaInfDelUltimo) {
  const auto es = notas_naf("EC1", "1");
  const std::vector<std::string> t = textos_naf(es);
  const std::vector<std::string> apoyos(t.begin() + 10, t.end() - 2);
  EXPECT_EQ(apoyos, (std::vector<std::string>{"Z1.SUP", "Z1.INF", "#"}));
}

TEST_F(NotasAlzadoFrontal, DatosDeApoyosNoValidosAvisanYNoEscribenNada) {
  struct Caso {
    std::string nombre;
    std::function<void(datos_hoja_estribo&)> estropea;
    std::string aviso;
  };
  const std::vector<Caso> casos = {
      {"numero", [](datos_hoja_estribo& h) { h.apoyos[1].numero_apoyos = "dos"; },
       "Notas del alzado frontal del estribo 1 no dibujadas: número de apoyos no válido (dos)"},
      {"mas de 15", [](datos_hoja_estribo& h) { h.apoyos[1].numero_apoyos = "16"; },
       "Notas del alzado frontal del estribo 1 no dibujadas: número de apoyos no válido (16)"},
      {"posicion", [](datos_hoja_estribo& h) { h.apoyos[1].d[3] = "7,5"; },
       "Notas del alzado frontal del estribo 1 no dibujadas: d3 no es un número (7,5)"},
      {"replanteo", [](datos_hoja_estribo& h) { h.tabla_apoyos.SUP[1].ZNMB[2] = ""; },
       "Notas del alzado frontal del estribo 1 no dibujadas: cotas de replanteo del apoyo 2 no "
       "válidas (, 100.000)"},
  };
  for (const Caso& c : casos) {
    memo_estribos.clear();
    lee_datos_hojas();
    datos_hoja_estribo& h = prepara_naf("EC1");
    c.estropea(h);
    dibuja_notas_alzado_frontal_EC1(h);
    EXPECT_TRUE(entidades_hoja().empty()) << c.nombre;
    ASSERT_FALSE(memo_estribos.empty()) << c.nombre;
    EXPECT_EQ(memo_estribos.back(), c.aviso) << c.nombre;
  }
}

}  // namespace
