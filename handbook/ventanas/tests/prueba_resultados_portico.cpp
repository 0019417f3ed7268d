// The frame page's results driven headlessly: a 6 m simply supported beam of the shipped template
// file (six bars of 1 m) under a uniform load of 10 kN/m is calculated by the chain, and its
// displacement, force and reaction tables and diagrams checked against beam theory; and the
// diagrams of a beam, a column and a rafter drawn one way and the other compared. X to the
// right, Z upwards, metres, kN.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/numeros.hpp"
#include "frame/estructura.hpp"
#include "handbook/diagramas_portico.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/lienzo.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

constexpr double kQ = 10.0, kL = 6.0;

class ResultadosPortico : public PruebaPorticos {
 protected:
  void SetUp() override {
    PruebaPorticos::SetUp();
    v.Vigadeunvano1->Click();
    v.TBCargaUniforme1->Click();  // q = 10 over the 6 m of row 1
  }
  // The record of `tabla` whose `campo` reads `valor`; false when there is none.
  static bool busca(ui::DataSet& tabla, const std::string& campo, const std::string& valor) {
    for (tabla.First(); !tabla.Eof(); tabla.Next())
      if (tabla.FieldByName(campo).AsString() == valor) return true;
    return false;
  }
  static double real(ui::DataSet& t, const std::string& campo) {
    return std::stod(t.FieldByName(campo).AsString());
  }
};

TEST_F(ResultadosPortico, LaCadenaDaFlechaCortanteYReaccionesDeLaVigaBiapoyada) {
  v.ToolButton26Click();
  ui::DataSet& d = *v.ClientDataSetDespl1;
  ASSERT_EQ(d.RecordCount(), 7);
  ASSERT_TRUE(busca(d, "XGlobal", "3.000"));
  EXPECT_EQ(d.FieldByName("GrupoBarras").AsInteger(), 1);
  EXPECT_EQ(d.FieldByName("xLocal").AsString(), "3.00");
  EXPECT_EQ(d.FieldByName("YGlobal").AsString(), "0.000");
  v.ClientDataSetGeom1->First();
  const double ei = std::stod(v.ClientDataSetGeom1->FieldByName("EI [kNm2]").AsString());
  const double flecha = 5 * kQ * std::pow(kL, 4) / (384 * ei) * 1000;  // mm
  EXPECT_NEAR(std::abs(real(d, "dz")), flecha, 0.02 * flecha);
  EXPECT_NEAR(real(d, "dx"), 0.0, 1e-6);
  EXPECT_NEAR(real(d, "Giro"), 0.0, 1e-3);  // symmetric: no rotation at midspan

  // The scale proposed from the range of the unscaled values.
  double mayor = -1e6, menor = 1e6;
  for (int k = 0; k < 7; ++k)
    for (int j : {0, 2, 4}) {
      mayor = std::max(mayor, e().VectorDesplazamientos[6 * k + j]);
      menor = std::min(menor, e().VectorDesplazamientos[6 * k + j]);
    }
  EXPECT_EQ(v.EscalaDespl1->Text, formatea_fijo(app::escala_propuesta(kL, mayor - menor, 0.1), 3));

  // First end of the first bar: the end shear qL/2, shown with the sign opposite to the
  // component's.
  ui::DataSet& f = *v.ClientDataSetEsf1;
  ASSERT_EQ(f.RecordCount(), 12);
  f.First();
  EXPECT_EQ(f.FieldByName("XGlobal").AsString(), "0.000");
  EXPECT_NEAR(std::abs(real(f, "Vz_kN")), kQ * kL / 2, 1e-6);
  EXPECT_DOUBLE_EQ(real(f, "Vz_kN"), std::stod(formatea_fijo(-e().Barras[0].Esfuerzos.datos[2][0], 3)));
  EXPECT_NEAR(real(f, "My_kNm"), 0.0, 1e-3);
  EXPECT_TRUE(v.DBEsf1->Columns[4].ReadOnly);

  ui::DataSet& r = *v.ClientDataSetRea1;
  ASSERT_EQ(r.RecordCount(), 2);
  double suma = 0.0;
  for (r.First(); !r.Eof(); r.Next()) {
    suma += real(r, "Fz [kN]");
    EXPECT_NEAR(real(r, "Fx [kN]"), 0.0, 1e-6);
  }
  EXPECT_NEAR(std::abs(suma), kQ * kL, 1e-6);
  r.First();
  EXPECT_EQ(r.FieldByName("X [m]").AsString(), "0.00");
  EXPECT_FALSE(v.ImageRea1->Picture.Empty());
}

TEST_F(ResultadosPortico, LosBotonesSinCalculoNoHacenNada) {
  for (ui::ToolButton* b : {v.ToolButton30, v.ToolButton31, v.ToolButton32, v.ToolButton33,
                            v.ToolButton35, v.ToolButton36, v.ToolButton37, v.ToolButton38,
                            v.ToolButton39, v.ToolButton40, v.ToolButton34})
    b->Click();
  EXPECT_FALSE(v.DiagramaDesplazamientosVisible);
  EXPECT_FALSE(v.DiagramaEsfuerzosVisible);
  EXPECT_EQ(v.PuntasDiagramaX.longitud(), 0);
  EXPECT_EQ(v.ImageDespl1->HelpContext, 0);
  EXPECT_EQ(v.ImageRea1->HelpContext, 0);
  EXPECT_TRUE(v.ClientDataSetEsf1->IsEmpty());
}

// The scale is the edit's text up to a ':' read whole as a number above 0; anything else refuses
// the diagram naming the edit, the last diagram left as it was.
TEST_F(ResultadosPortico, LaEscalaDelDiagramaSeLeeHastaLosDosPuntos) {
  v.ToolButton26Click();
  const struct {
    const char* texto;
    double escala;
  } casos[] = {{"25:1", 25.0}, {" 4 ", 4.0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    v.EscalaDespl1->Text = c.texto;
    v.ToolButton31->Click();  // uz: ordinates upwards, every sign -1
    ASSERT_EQ(v.PuntasDiagramaZ.longitud(), 7);
    for (int k = 0; k < 7; ++k)
      EXPECT_NEAR(v.PuntasDiagramaZ[k], c.escala * e().VectorDesplazamientos[6 * k + 2], 1e-9);
  }
  const Arreglo<double> dibujadas = v.PuntasDiagramaZ;
  prueba_campos::comprueba_deslices(
      ui::servicios_registrados(), *v.EscalaDespl1, prueba_campos::positivo("Factor de Escala"),
      [this, &dibujadas] {
        v.ToolButton30->Click();
        EXPECT_EQ(v.TipoDiagramaDesplazamientos, 2);
        EXPECT_EQ(v.PuntasDiagramaZ, dibujadas);
      },
      {{"no es numero:2", prueba_campos::rechazo("Factor de Escala", "no es numero",
                                                  "un número mayor que 0")}});
  EXPECT_EQ(v.TipoDiagramaDesplazamientos, 2);
  EXPECT_TRUE(v.DiagramaDesplazamientosVisible);
  EXPECT_EQ(v.ImageDespl1->HelpContext, 265);
  EXPECT_EQ(v.LabeledEditDespl2->EditLabel.Caption, "uz [mm]");
  EXPECT_TRUE(v.LabeledEditDespl2->Visible);
  v.ToolButton33->Click();
  EXPECT_EQ(v.TipoDiagramaDesplazamientos, 0);
  EXPECT_FALSE(v.LabeledEditDespl2->Visible);

  v.ToolButton37->Click();
  EXPECT_EQ(v.TipoDiagramaEsfuerzos, 3);
  EXPECT_EQ(v.LabeledEditEsf2->EditLabel.Caption, "My [kNm]");
  EXPECT_EQ(v.ImageEsf1->HelpContext, 258);
  EXPECT_EQ(v.PuntasDiagramaX.longitud(), 12);  // two ends a bar
}

TEST_F(ResultadosPortico, UnMuelleDeGiroSoloEsApoyoYUnSistemaSingularDejaLasTablasVacias) {
  v.ToolButton26Click();
  std::int32_t medio = -1;
  ASSERT_TRUE(e().BuscaNudoPorCoordenadas(3, 0, 0, 1e-6, medio));
  e().Nudos[medio].Muelles.llena(0.0);
  e().Nudos[medio].Muelles[4] = 1000.0;
  app::CopiaApoyosABarras(e());
  v.ToolButton28Click();
  v.ToolButton22Click();
  v.ToolButton34Click();
  v.RepresentaReacciones();
  ui::DataSet& r = *v.ClientDataSetRea1;
  ASSERT_EQ(r.RecordCount(), 3);
  EXPECT_TRUE(busca(r, "X [m]", "3.00"));
  EXPECT_EQ(r.FieldByName("Apoyo").AsInteger(), 2);

  // No support at all: the solution fails and leaves no results behind.
  for (TNudo& n : e().Nudos) n.Muelles.llena(0.0);
  app::CopiaApoyosABarras(e());
  ui::servicios_registrados().limpia();
  v.ToolButton22Click();
  EXPECT_FALSE(ui::servicios_registrados().avisos().empty());
  EXPECT_TRUE(v.ClientDataSetDespl1->IsEmpty());
  EXPECT_TRUE(v.ClientDataSetEsf1->IsEmpty());
  EXPECT_TRUE(v.ClientDataSetRea1->IsEmpty());
  v.DiagramaEsfuerzosVisible = false;
  v.ToolButton35->Click();
  EXPECT_FALSE(v.DiagramaEsfuerzosVisible);
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Diagrams of a bar row drawn either way
//
// A beam, a column and a rafter, each a straight row of two bars, drawn left to right (the column
// upwards) and the other way (the beam also with its two bars drawn towards its middle), under
// the same loads, calculated and drawn by the page's buttons at one scale. A picture means the
// same whichever way a bar was drawn: at every bar end and node the same tip (the N and Vz of the
// column excepted, see below), and the same lines on the canvas. The drawings left to right keep
// the page's pictures: tip = end + S F (cos, sin)(Alfa - pi/2), My on its tension side.

namespace {

// A straight bar row drawn as (x1, z1) -> (x2, z2) bars, in order.
using BarrasDibujadas = std::vector<std::array<double, 4>>;

// A support at (x, z): fixed components (X, Z, rotation).
struct ApoyoSentido {
  double x, z;
  bool kx, kz, kr;
};

// A global row of the loads table: 'q' over the whole structure, or 'P' at the point (x, z).
struct CargaSentido {
  char tipo;
  double valor, angulo, x, z;
};

struct PorticoSentido {
  const char* nombre;
  BarrasDibujadas izquierda_derecha;
  std::vector<std::pair<const char*, BarrasDibujadas>> otros_sentidos;
  std::vector<ApoyoSentido> apoyos;
  std::vector<CargaSentido> cargas;
  // The diagrams the other drawings mirror about the bars (N, Vz and uz of a vertical bar).
  std::vector<std::string> espejo;
};

// The frame of `barras` with its supports and the loads, each row on the bar rows it falls on.
TEstructura portico_de_sentido(const BarrasDibujadas& barras, const PorticoSentido& p) {
  TEstructura e;
  for (const auto& b : barras)
    prueba_portico::anade(e, prueba_porticos::barra_con_seccion(b[0], b[1], b[2], b[3]));
  e.NumeraNudos();
  e.AgrupaBarrasAlfa();
  for (const ApoyoSentido& a : p.apoyos) {
    std::int32_t i = 0;
    EXPECT_TRUE(e.BuscaNudoPorCoordenadas(a.x, 0, a.z, 1e-9, i));
    TSeisReales& m = e.Nudos[i].Muelles;
    m.llena(RigidezFija);
    m[0] = a.kx ? RigidezFija : 0.0;
    m[2] = a.kz ? RigidezFija : 0.0;
    m[4] = a.kr ? RigidezFija : 0.0;
  }
  app::CopiaApoyosABarras(e);

  ui::DataSet tabla;
  prueba_porticos::abre_tabla_cargas(tabla);
  auto fila = [&](int grupo, double x, const CargaSentido& c, double l) {
    tabla.Append();
    tabla.FieldByName("Carga n.").SetAsInteger(tabla.RecordCount() + 1);
    tabla.FieldByName("Fila de Barras").SetAsInteger(grupo);
    tabla.FieldByName("x [m]").SetAsString(formatea_general(x));
    tabla.FieldByName("Tipo Carga").SetAsString(std::string(1, c.tipo));
    tabla.FieldByName("P/M  o q1/m1 [kN,m]").SetAsString(formatea_general(c.valor));
    tabla.FieldByName("q2/m2 [kN,m]").SetAsString(formatea_general(c.valor));
    tabla.FieldByName("Angulo").SetAsString(formatea_general(c.angulo));
    tabla.FieldByName("L [m]").SetAsString(formatea_general(l));
    tabla.FieldByName("Global").SetAsString("G");
    tabla.Post();
  };
  for (const CargaSentido& c : p.cargas) {
    for (int g = 0; g < e.Grupos.longitud(); ++g) {
      const TBarrasAlfa& r = e.Grupos[g];
      const double largo = std::hypot(r.XFin - r.XIni, r.ZFin - r.ZIni);
      if (c.tipo == 'q') {
        fila(g + 1, 0.0, c, largo);
        continue;
      }
      // The point load on the row whose stretch holds it.
      const double a = std::hypot(c.x - r.XIni, c.z - r.ZIni);
      const double b = std::hypot(c.x - r.XFin, c.z - r.ZFin);
      if (std::abs(a + b - largo) > 1e-9) continue;
      fila(g + 1, a, c, 0.0);
      break;
    }
  }
  TCargasP leidas;
  EXPECT_TRUE(app::ActualizaCargasTabla(e, tabla, leidas));
  return e;
}

// What a diagram button drew: per point its base and tip, and the canvas lines of its colour as
// pixel segments, each from its smaller end, sorted, once each (a line within a pixel, a null
// ordinate's, is left out: rounding draws it or not).
struct DiagramaDibujado {
  std::vector<std::array<double, 2>> bases, puntas;
  std::vector<std::array<int, 4>> lineas;
};

std::vector<std::array<int, 4>> lineas_de_color(ui::Image& imagen, ui::TColor color) {
  std::vector<std::array<int, 4>> r;
  for (const ui::Trazo& t : imagen.Canvas()->trazos()) {
    if (t.orden != ui::Orden::LineTo || t.pluma.Color != color || t.puntos.size() != 2) continue;
    std::array<int, 4> s{t.puntos[0].X, t.puntos[0].Y, t.puntos[1].X, t.puntos[1].Y};
    if (std::abs(s[0] - s[2]) <= 1 && std::abs(s[1] - s[3]) <= 1) continue;
    if (std::make_pair(s[2], s[3]) < std::make_pair(s[0], s[1])) s = {s[2], s[3], s[0], s[1]};
    r.push_back(s);
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// Every line of `a` is one of `b` to within a pixel at each end.
void lineas_contenidas(const std::vector<std::array<int, 4>>& a,
                       const std::vector<std::array<int, 4>>& b, const std::string& nombre) {
  for (const auto& s : a) {
    const bool hallada = std::any_of(b.begin(), b.end(), [&](const std::array<int, 4>& t) {
      for (int k = 0; k < 4; ++k)
        if (std::abs(s[k] - t[k]) > 1) return false;
      return true;
    });
    EXPECT_TRUE(hallada) << nombre << ": la línea (" << s[0] << ", " << s[1] << ") - (" << s[2]
                         << ", " << s[3] << ") no está en el otro dibujo";
  }
}

bool mismo_punto(const std::array<double, 2>& p, double x, double z) {
  return std::abs(p[0] - x) < 1e-9 && std::abs(p[1] - z) < 1e-9;
}

// The tip `d` draws at `base`: of the point of the bar with the other end `otro` when the drawing
// has two points a bar (2i and 2i + 1), of the node's point otherwise.
std::array<double, 2> punta_en(const DiagramaDibujado& d, const std::array<double, 2>& base,
                               const std::array<double, 2>* otro) {
  for (std::size_t k = 0; k < d.bases.size(); ++k) {
    if (!mismo_punto(d.bases[k], base[0], base[1])) continue;
    if (otro != nullptr && !mismo_punto(d.bases[k ^ 1], (*otro)[0], (*otro)[1])) continue;
    return d.puntas[k];
  }
  ADD_FAILURE() << "ningún punto en (" << base[0] << ", " << base[1] << ")";
  return base;
}

// A diagram button of the page: its colour, its force component (the force diagrams draw two
// points a bar, the others one a node) and the scale typed for it.
struct BotonDiagrama {
  const char* nombre;
  ui::ToolButton* app::TGOLTF1::*boton;
  ui::TColor color;
  int componente;  // 0 N, 2 Vz, 4 My; -1 a node diagram
  double escala;
};

const BotonDiagrama kBotonesDiagrama[] = {
    {"N", &app::TGOLTF1::ToolButton35, 0x0000FF, 0, 0.02},
    {"Vz", &app::TGOLTF1::ToolButton36, 0xFF0000, 2, 0.02},
    {"My", &app::TGOLTF1::ToolButton37, ui::clGreen, 4, 0.02},
    {"ux", &app::TGOLTF1::ToolButton30, ui::clGreen, -1, 20},
    {"uz", &app::TGOLTF1::ToolButton31, 0x0000FF, -1, 20},
    {"giro", &app::TGOLTF1::ToolButton32, 0xFF0000, -1, 20},
    {"deformada", &app::TGOLTF1::ToolButton33, ui::clGray, -1, 20},
};

class DiagramasEnAmbosSentidos : public PruebaPorticos {
 protected:
  // The frame of `barras` calculated by the page's chain.
  void calcula(const BarrasDibujadas& barras, const PorticoSentido& p) {
    e() = portico_de_sentido(barras, p);
    v.ToolButton22Click();
    v.ToolButton34Click();
  }
  DiagramaDibujado dibuja(const BotonDiagrama& b) {
    (b.componente >= 0 ? v.EscalaEsf1 : v.EscalaDespl1)->Text = formatea_general(b.escala);
    (v.*b.boton)->Click();
    const bool deformada = b.boton == &app::TGOLTF1::ToolButton33;
    DiagramaDibujado d;
    for (int k = 0; k < v.PuntasDiagramaX.longitud(); ++k) {
      d.puntas.push_back({v.PuntasDiagramaX[k], v.PuntasDiagramaZ[k]});
      // The deformed shape gives its moved nodes alone: their bases are the nodes.
      d.bases.push_back(deformada ? std::array<double, 2>{e().Nudos[k].X, e().Nudos[k].Z}
                                  : std::array<double, 2>{v.BasesDiagramaX[k],
                                                          v.BasesDiagramaZ[k]});
    }
    d.lineas = lineas_de_color(*(b.componente >= 0 ? v.ImageEsf1 : v.ImageDespl1), b.color);
    return d;
  }
};

// The three rows; the tension side of one bending moment from statics: at (x, z), M on the side u.
struct MomentoEstatico {
  double x, z, M, ux, uz;
};

TEST_F(DiagramasEnAmbosSentidos, CadaDiagramaSeDibujaIgualTrazadaLaFilaEnUnoUOtroSentido) {
  // Beam: pin at 0, roller at 6; q 10 down, P 20 at 210 degrees at x = 4 (Px -17.3, Pz -10).
  // R0 = (60 3 + 10 2) / 6 = 33.33; M(3) = 33.33 3 - 10 3^2 / 2 = 55, sagging.
  // Column fixed at its foot: q 2 towards +X over 4 m, P 30 at 300 degrees at z = 3 (15, -26):
  // M(0) = 2 4 2 + 15 3 = 61, the face at -X in tension.
  // Rafter from (0, 3) down to (6, 0), fixed there: q 10 down along its sqrt(45) m (centroid 3 m
  // from the support) and P 20 towards -X at (2, 2) (lever 2 about the support): M = 30 sqrt(45)
  // + 40, hogging: in tension on top, along (3, 6) / sqrt(45).
  const double raiz45 = std::sqrt(45.0);
  const struct {
    PorticoSentido portico;
    MomentoEstatico momento;
  } casos[] = {
      {{"viga",
        {{0, 0, 3, 0}, {3, 0, 6, 0}},
        {{"6 -> 0", {{6, 0, 3, 0}, {3, 0, 0, 0}}},
         {"hacia el centro", {{0, 0, 3, 0}, {6, 0, 3, 0}}}},
        {{0, 0, true, true, false}, {6, 0, false, true, false}},
        {{'q', 10, 270, 0, 0}, {'P', 20, 210, 4, 0}},
        {}},
       {3, 0, 55, 0, -1}},
      // A vertical bar keeps the side its direction gives N, Vz and uz (a template portal, traced
      // up, across and down, draws its two columns as mirror images): drawn downwards, the
      // column's N, Vz and uz are the mirror of its drawing upwards.
      {{"pilar",
        {{0, 0, 0, 2}, {0, 2, 0, 4}},
        {{"hacia abajo", {{0, 4, 0, 2}, {0, 2, 0, 0}}}},
        {{0, 0, true, true, true}},
        {{'q', 2, 0, 0, 0}, {'P', 30, 300, 0, 3}},
        {"N", "Vz", "uz"}},
       {0, 0, 61, -1, 0}},
      {{"dintel",
        {{0, 3, 3, 1.5}, {3, 1.5, 6, 0}},
        {{"de derecha a izquierda", {{6, 0, 3, 1.5}, {3, 1.5, 0, 3}}}},
        {{6, 0, true, true, true}},
        {{'q', 10, 270, 0, 0}, {'P', 20, 180, 2, 2}},
        {}},
       {6, 0, 30 * raiz45 + 40, 3 / raiz45, 6 / raiz45}},
  };
  for (const auto& c : casos) {
    const PorticoSentido& p = c.portico;
    calcula(p.izquierda_derecha, p);
    std::vector<DiagramaDibujado> referencia;
    for (const BotonDiagrama& b : kBotonesDiagrama) referencia.push_back(dibuja(b));

    // Left to right: the page's picture as it was, the moment on its tension side.
    for (std::size_t j = 0; j < 3; ++j) {
      const BotonDiagrama& b = kBotonesDiagrama[j];
      const DiagramaDibujado& d = referencia[j];
      ASSERT_EQ(d.puntas.size(), 2 * p.izquierda_derecha.size()) << p.nombre;
      for (std::size_t k = 0; k < d.puntas.size(); ++k) {
        const TBarra& barra = e().Barras[static_cast<int>(k / 2)];
        const double f = barra.Esfuerzos.datos[b.componente + 6 * (k % 2)][0];
        const double a = barra.Alfa - std::numbers::pi / 2;
        EXPECT_EQ(d.puntas[k][0], d.bases[k][0] + b.escala * f * std::cos(a)) << p.nombre << k;
        EXPECT_EQ(d.puntas[k][1], d.bases[k][1] + b.escala * f * std::sin(a)) << p.nombre << k;
      }
    }
    const MomentoEstatico& m = c.momento;
    const std::array<double, 2> esperada{m.x + 0.02 * m.M * m.ux, m.z + 0.02 * m.M * m.uz};
    int en_el_punto = 0;
    for (std::size_t k = 0; k < referencia[2].bases.size(); ++k) {
      if (!mismo_punto(referencia[2].bases[k], m.x, m.z)) continue;
      ++en_el_punto;
      EXPECT_NEAR(referencia[2].puntas[k][0], esperada[0], 1e-6) << p.nombre;
      EXPECT_NEAR(referencia[2].puntas[k][1], esperada[1], 1e-6) << p.nombre;
    }
    EXPECT_GE(en_el_punto, 1) << p.nombre;
    for (const DiagramaDibujado& r : referencia) EXPECT_FALSE(r.lineas.empty()) << p.nombre;

    for (const auto& [sentido, barras] : p.otros_sentidos) {
      calcula(barras, p);
      for (std::size_t j = 0; j < std::size(kBotonesDiagrama); ++j) {
        const BotonDiagrama& b = kBotonesDiagrama[j];
        const std::string nombre = std::string(p.nombre) + " " + sentido + ", " + b.nombre;
        const DiagramaDibujado d = dibuja(b);
        const DiagramaDibujado& r = referencia[j];
        ASSERT_EQ(d.puntas.size(), r.puntas.size()) << nombre;
        const int lado =
            std::find(p.espejo.begin(), p.espejo.end(), b.nombre) != p.espejo.end() ? -1 : 1;
        for (std::size_t k = 0; k < d.puntas.size(); ++k) {
          const auto& base = d.bases[k];
          const auto* otro = b.componente >= 0 ? &d.bases[k ^ 1] : nullptr;
          const auto punta = punta_en(r, base, otro);
          EXPECT_NEAR(d.puntas[k][0] - base[0], lado * (punta[0] - base[0]), 1e-9) << nombre << k;
          EXPECT_NEAR(d.puntas[k][1] - base[1], lado * (punta[1] - base[1]), 1e-9) << nombre << k;
        }
        if (lado == 1) {
          lineas_contenidas(d.lineas, r.lineas, nombre);
          lineas_contenidas(r.lineas, d.lineas, nombre + " (izquierda a derecha)");
        }
      }
    }
  }
}

}  // namespace
