// The notes of the two lateral elevations read back from the entity file, on points set by hand:
// texts, positions and heights of the first "ALE" elevation; for every routine the marks, the
// title by abutment, the cut labels and the foundation label of an EFL body.
//
// Points (metres): 41 (20, 0), 42 (32, −0.4), 45 (−, −9), 46 (35, −8), 47 (−, −7.5),
// 51 (30, −0.2), 52 (31, −0.3), 55 (26, −), 56 (−, −6.8), 59 (22, −6), 60 (21, −8.5), 63 (−, −2);
// 71 (0, 0), 72 (10, −0.3), 73 (10, −2.3), 74 (−2, −5), 75 (−4, −8.2), 76 (12, −6), 77 (12, −8),
// 78 (−3, −8), 79 (−, −6), 80 (1, −), 83 (2, −), 84 (−, −6.6), 89 (11, −7), 93 (−, −1.5).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "drawings/abutments/notas_alzado_lateral.hpp"
#include "drawings/abutments/tests/ayuda_hojas_estribo.hpp"

namespace {

class NotasAlzadoLateral : public PruebaHojasEstribo {
 protected:
  void SetUp() override {
    PruebaHojasEstribo::SetUp();
    altura_texto_cotas = 0.25;
    altura_texto_notas = 0.2;
    altura_texto_titulo = 0.5;
  }

  // The notes of `rutina` for abutment k of body type `tipo`, read back.
  std::vector<EntidadDxfLeida> notas_nal(void (*rutina)(datos_hoja_estribo&), int k,
                                         const std::string& tipo = "EC1") {
    if (!entidades.abierto()) lee_datos_hojas();
    datos_hoja_estribo& h = hoja_estribo(k);
    h.geometria[k].tipo = tipo;
    h.cotas[k].cota = "95.000";
    const std::vector<std::tuple<int, double, double>> p = {
        {41, 20, 0},   {42, 32, -0.4}, {45, 0, -9},   {46, 35, -8},   {47, 0, -7.5},
        {51, 30, -0.2}, {52, 31, -0.3}, {55, 26, 0},  {56, 0, -6.8},  {59, 22, -6},
        {60, 21, -8.5}, {63, 0, -2},    {71, 0, 0},   {72, 10, -0.3}, {73, 10, -2.3},
        {74, -2, -5},  {75, -4, -8.2},  {76, 12, -6}, {77, 12, -8},   {78, -3, -8},
        {79, 0, -6},   {80, 1, 0},      {83, 2, 0},   {84, 0, -6.6},  {89, 11, -7},
        {93, 0, -1.5}};
    for (const auto& [n, x, y] : p) {
      h.puntos.Ptos_x[n] = x;
      h.puntos.Ptos_y[n] = y;
    }
    h.atributos.Capa = "NOTAS";
    rutina(h);
    return entidades_hoja();
  }
};

std::vector<std::string> textos_nal(const std::vector<EntidadDxfLeida>& es) {
  std::vector<std::string> r;
  for (const EntidadDxfLeida& e : es)
    if (e.tipo == "TEXT") r.push_back(e.texto);
  return r;
}

const EntidadDxfLeida* texto_nal(const std::vector<EntidadDxfLeida>& es, const std::string& t) {
  for (const EntidadDxfLeida& e : es)
    if (e.tipo == "TEXT" && e.texto == t) return &e;
  return nullptr;
}

TEST_F(NotasAlzadoLateral, FirstPlainWingTextsPositionsAndHeights) {
  const auto es = notas_nal(dibuja_notas_alzado_lateral_A3_ALE, 1);
  const std::vector<std::string> orden = {
      "A3", "A4", "95.000", "ALZADO LATERAL IZQUIERDO", "ESCALA 1:50",
      "(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", "HORMIGON DE LIMPIEZA", "Y NIVELACION", "2", "2"};
  EXPECT_EQ(textos_nal(es), orden);

  struct Esperado {
    std::string texto;
    double x, y, h;
  };
  // Marks: the label 0.25 right of and 0.5 above the point. The foundation level midway between
  // X78 and X76 at Y79; title and scale under point 78; the blinding note off point 77.
  const std::vector<Esperado> esperados = {
      {"A3", 0.25, 0.5, 0.25},
      {"A4", 10.25, 0.2, 0.25},
      {"95.000", 4.75, -5.5, 0.25},
      {"ALZADO LATERAL IZQUIERDO", -3, -11.5, 0.5},
      {"ESCALA 1:50", -3, -12, 0.2},
      {"(NOTA:TODAS LAS COTAS ESTAN EN METROS.)", -3, -12.5, 0.2},
      {"HORMIGON DE LIMPIEZA", 12.5, -9.1, 0.2},
      {"Y NIVELACION", 12.5, -9.4, 0.2}};
  for (const Esperado& e : esperados) {
    const EntidadDxfLeida* t = texto_nal(es, e.texto);
    ASSERT_NE(t, nullptr) << e.texto;
    EXPECT_NEAR(t->x1, e.x, 1e-9) << e.texto;
    EXPECT_NEAR(t->y1, e.y, 1e-9) << e.texto;
    EXPECT_NEAR(t->altura, e.h, 1e-9) << e.texto;
  }
  // The blinding mark's label line ends 0.5 right of and 1 below its apex.
  bool linea_limpieza = false;
  for (const EntidadDxfLeida& e : es)
    if (e.tipo == "LINE" && std::fabs(e.x1 - 12.0) < 1e-9 && std::fabs(e.y1 + 9.1) < 1e-9 &&
        std::fabs(e.x2 - 12.5) < 1e-9 && std::fabs(e.y2 + 9.1) < 1e-9)
      linea_limpieza = true;
  EXPECT_TRUE(linea_limpieza);
}

// Every routine: its setting-out labels, the title by abutment (exchanged between the two
// elevations and between abutments 1 and 2), its cut labels and where the foundation level goes.
TEST_F(NotasAlzadoLateral, MarksTitlesCutsAndFoundationLevelPerRoutine) {
  struct Caso {
    const char* nombre;
    void (*rutina)(datos_hoja_estribo&);
    const char* marca;      // the setting-out mark
    const char* nivel;      // the level mark
    bool primera;           // the elevation drawn first
    std::vector<std::string> cortes;
    double x_cota, y_cota, y_cota_efl;  // the foundation-level label (its mark point)
  };
  const std::vector<Caso> casos = {
      {"A1_ALE", dibuja_notas_alzado_lateral_A1_ALE, "A1", "A2", false, {"2", "2"}, 28, -6, -6.8},
      {"A1_MVL", dibuja_notas_alzado_lateral_A1_MVL, "A1", "A2", false, {"2", "2"}, 28.5, -6, -6.8},
      {"A1_AM", dibuja_notas_alzado_lateral_A1_AM, "A1", "A2", false, {"2", "2", "3", "3"},
       28, -7.5, -6.8},
      {"A3_ALE", dibuja_notas_alzado_lateral_A3_ALE, "A3", "A4", true, {"2", "2"}, 4.5, -6, -7},
      {"A3_MVL", dibuja_notas_alzado_lateral_A3_MVL, "A3", "A4", true, {"2", "2"}, 11, -6, -6.6},
      {"A3_AM", dibuja_notas_alzado_lateral_A3_AM, "A3", "A4", true, {"2", "2", "3", "3"},
       3, -6, -6.6}};
  for (const Caso& c : casos) {
    for (int k : {1, 2}) {
      for (const char* tipo : {"EC1", "EFL"}) {
        SCOPED_TRACE(std::string(c.nombre) + " abutment " + std::to_string(k) + " " + tipo);
        const auto es = notas_nal(c.rutina, k, tipo);
        const std::vector<std::string> t = textos_nal(es);
        ASSERT_EQ(t.size(), 8 + c.cortes.size());
        EXPECT_EQ(t[0], c.marca);
        EXPECT_EQ(t[1], c.nivel);
        EXPECT_EQ(t[2], "95.000");
        const bool izquierdo = (k == 1) == c.primera;
        EXPECT_EQ(t[3], izquierdo ? "ALZADO LATERAL IZQUIERDO" : "ALZADO LATERAL DERECHO");
        EXPECT_EQ(std::vector<std::string>(t.begin() + 8, t.end()), c.cortes);
        const EntidadDxfLeida* cota = texto_nal(es, "95.000");
        ASSERT_NE(cota, nullptr);
        EXPECT_NEAR(cota->x1, c.x_cota + 0.25, 1e-9);
        EXPECT_NEAR(cota->y1, (std::string(tipo) == "EFL" ? c.y_cota_efl : c.y_cota) + 0.5, 1e-9);
      }
    }
  }
}

}  // namespace
