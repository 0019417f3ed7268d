// Frames in space against statics. Each frame is solved as drawn and in variants that are the
// same structure: turned about Z by 90°, mirrored in the XZ plane, with every bar drawn from its
// other end, with the bars numbered backwards. Loads are given as vectors in global axes and put on
// the bars by the test through each bar's own axes. Every solution must balance its loads (forces
// and moments about the origin, at every node and for the whole frame), and the displacements,
// reactions and bar end forces of a variant must be those of the frame as drawn, carried over by
// the same turn or mirror (rotations and moments are axial vectors: a mirror also changes their
// sign).
//
// Senses (frame/estructura.hpp): a node's rotation and moment 3 and 5 turn about +X and +Z, 4 about
// -Y; a bar's end values 3 and 5 about local +x and +z, 4 about -y. A positive load value pushes
// towards the negative local axis; a concentrated moment's values turn as the end values do.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"

namespace estatica_espacial {

using V3 = std::array<double, 3>;
using M3 = std::array<V3, 3>;

V3 operator+(const V3& a, const V3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
V3 operator-(const V3& a, const V3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
V3 operator*(double k, const V3& a) { return {k * a[0], k * a[1], k * a[2]}; }
double punto(const V3& a, const V3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
V3 cruz(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double modulo(const V3& a) { return std::sqrt(punto(a, a)); }
V3 aplica(const M3& m, const V3& v) { return {punto(m[0], v), punto(m[1], v), punto(m[2], v)}; }
double determinante(const M3& m) { return punto(m[0], cruz(m[1], m[2])); }

// A vector from three of six entries (j0, j0 + 1, j0 + 2) of a node's or a bar end's values; for a
// rotation or a moment (j0 = 3) the right-hand vector, with the sign of index 4 turned.
V3 de_seis(const TSeisReales& s, int j0) {
  V3 v{s[j0], s[j0 + 1], s[j0 + 2]};
  if (j0 == 3)
    for (int i = 0; i < 3; ++i) v[i] *= SignoGiro[i];
  return v;
}

// The model as drawn: points, bars between them, supports and loads.
enum class Apoyo { Empotrado, Articulado, Muelles };
struct ApoyoEn {
  V3 punto;
  Apoyo tipo;
};
// A load on bar `barra` (from 0): a force (or a force per metre over the stretch from `desde` to
// `hasta`) or, with `momento`, a concentrated moment. Points are where the load lies in space.
struct CargaEn {
  int barra;
  V3 vector;
  V3 desde;
  V3 hasta;  // equal to `desde`: concentrated
  bool momento = false;
};
struct Modelo {
  std::vector<std::array<V3, 2>> barras;
  std::vector<ApoyoEn> apoyos;
  std::vector<CargaEn> cargas;
};

// The same model after a turn or mirror `s` of space; `invierte` draws each bar from its other
// end, `renumera` numbers the bars backwards.
struct Variante {
  const char* nombre;
  M3 s;
  bool invierte, renumera;
};
constexpr M3 Identidad = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr M3 GiroZ90 = {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
constexpr M3 EspejoY = {{{1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
const Variante Variantes[] = {
    {"como se dibuja", Identidad, false, false},
    {"girado 90 grados sobre Z", GiroZ90, false, false},
    {"simetrico respecto al plano XZ", EspejoY, false, false},
    {"barras invertidas", Identidad, true, false},
    {"barras renumeradas", Identidad, false, true},
    {"girado, simetrico, invertido y renumerado", EspejoY, true, true},
};

// The bracket of the by-hand check's section; the variants take a section with one inertia about
// both axes, so that a turn of the frame about Z is the same structure (a column's local y is
// global Y whichever way the frame is turned).
constexpr double Modulo = 3e7, Cortante = 1.25e7, Area = 0.2, InerciaY = 4e-3, InerciaZ = 2e-3,
                 Torsion = 1.5e-3, InerciaIgual = 3e-3;
constexpr double Muelle = 5e4;  // of every degree of freedom of a spring support [kN/m, kN·m/rad]

// A vector load on a bar: its local values (a positive value pushes towards the negative local
// axis; a concentrated moment turns about +x, -y, +z).
TCargaP carga_local(const TBarra& b, const CargaEn& c) {
  const V3 x{b.EjeX[0], b.EjeX[1], b.EjeX[2]}, y{b.EjeY[0], b.EjeY[1], b.EjeY[2]},
      z{b.EjeZ[0], b.EjeZ[1], b.EjeZ[2]};
  const V3 inicio{b.NudoI.X, b.NudoI.Y, b.NudoI.Z};
  TCargaP q;
  double a = modulo(c.desde - inicio), f = modulo(c.hasta - inicio);
  // The load lies on the bar.
  EXPECT_NEAR(punto(c.desde - inicio, x), a, 1e-9);
  EXPECT_NEAR(punto(c.hasta - inicio, x), f, 1e-9);
  EXPECT_LE(f, b.Longitud + 1e-9);
  if (a > f) std::swap(a, f);
  q.PosicionInicial = a;
  q.LongitudCargada = f - a;
  if (c.momento) {
    q.Mx1 = q.Mx2 = punto(c.vector, x);
    q.My1 = q.My2 = -punto(c.vector, y);
    q.Mz1 = q.Mz2 = punto(c.vector, z);
  } else {
    q.Qx1 = q.Qx2 = -punto(c.vector, x);
    q.Qy1 = q.Qy2 = -punto(c.vector, y);
    q.Qz1 = q.Qz2 = -punto(c.vector, z);
  }
  return q;
}

// The forces and moments that the bar's ends receive from their nodes, as global vectors, from
// the end forces in the internal-force convention (entries 0, 4, 5, 7, 8, 9 negated).
struct Extremos {
  V3 fuerza[2], momento[2];
};
Extremos extremos_globales(const TBarra& b) {
  const V3 ejes[3] = {{b.EjeX[0], b.EjeX[1], b.EjeX[2]},
                      {b.EjeY[0], b.EjeY[1], b.EjeY[2]},
                      {b.EjeZ[0], b.EjeZ[1], b.EjeZ[2]}};
  constexpr double Signo[12] = {-1, 1, 1, 1, -1, -1, 1, -1, -1, -1, 1, 1};
  Extremos r{};
  for (int e = 0; e < 2; ++e)
    for (int i = 0; i < 3; ++i) {
      const double f = Signo[6 * e + i] * b.Esfuerzos.datos[6 * e + i][0];
      const double m = Signo[6 * e + 3 + i] * b.Esfuerzos.datos[6 * e + 3 + i][0] * SignoGiro[i];
      r.fuerza[e] = r.fuerza[e] + f * ejes[i];
      r.momento[e] = r.momento[e] + m * ejes[i];
    }
  return r;
}

// What a solution gives at the points of the model as drawn, in the axes of the model as drawn.
struct Resultados {
  std::vector<V3> desplazamiento, giro, reaccion, momento_reaccion;  // per point of `puntos`
  std::vector<Extremos> barras;  // per bar of the model as drawn, its ends as drawn
};

class EstaticaEspacial : public PruebaConCarpeta {
 protected:
  // Builds the variant, checks the equilibrium of its solution and returns its results carried
  // back to the model as drawn.
  Resultados resuelve(const Modelo& m, const Variante& v, const std::vector<V3>& puntos,
                      double inercia_y = InerciaIgual, double inercia_z = InerciaIgual) {
    const double det = determinante(v.s);
    TEstructura e;
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
    const int nb = static_cast<int>(m.barras.size());
    auto indice = [&](int k) { return v.renumera ? nb - 1 - k : k; };  // variant bar of bar k
    std::vector<TBarra> barras(nb);
    for (int k = 0; k < nb; ++k) {
      V3 p = aplica(v.s, m.barras[k][0]), q = aplica(v.s, m.barras[k][1]);
      if (v.invierte) std::swap(p, q);
      TBarra b;
      b.Inicializa();
      b.NudoI = prueba_portico::nudo(p[0], p[1], p[2], 0);
      b.NudoF = prueba_portico::nudo(q[0], q[1], q[2], 0);
      for (int i = 0; i < 3; ++i) {
        b.Area[i] = Area;
        b.InerciaY[i] = inercia_y;
        b.InerciaZ[i] = inercia_z;
        b.InerciaTorsion[i] = Torsion;
      }
      b.E = Modulo;
      b.G = Cortante;
      b.CalculaGeometria();
      barras[indice(k)] = b;
    }
    // The loads, carried by the same turn or mirror (a moment as an axial vector).
    std::vector<CargaEn> cargas;
    for (const CargaEn& c : m.cargas) {
      CargaEn t = c;
      t.vector = (c.momento ? det : 1.0) * aplica(v.s, c.vector);
      t.desde = aplica(v.s, c.desde);
      t.hasta = aplica(v.s, c.hasta);
      TBarra& b = barras[indice(c.barra)];
      b.Cargas.push_back(carga_local(b, t));
      b.NumCargas = b.Cargas.longitud();
      cargas.push_back(t);
    }
    for (TBarra& b : barras) prueba_portico::anade(e, b);
    e.NumeraNudos();
    for (const ApoyoEn& a : m.apoyos) {
      const V3 p = aplica(v.s, a.punto);
      std::int32_t n = 0;
      EXPECT_TRUE(e.BuscaNudoPorCoordenadas(p[0], p[1], p[2], 1e-6, n));
      for (int j = 0; j < 6; ++j)
        e.Nudos[n].Muelles[j] = a.tipo == Apoyo::Muelles ? Muelle
                                : a.tipo == Apoyo::Empotrado || j < 3 ? RigidezInfinita
                                                                       : 0.0;
    }
    e.EnsamblaRigidezPorNudos(true);
    e.AplicaCoacciones();
    EXPECT_TRUE(e.ResuelveSistema());
    e.CalculaEsfuerzos();
    e.EnsamblaRigidezPorNudos(false);
    e.CalculaReacciones();

    equilibrio(e, cargas);

    // Back to the model as drawn: s⁻¹ = sᵀ for a turn or mirror.
    M3 st{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) st[i][j] = v.s[j][i];
    auto atras = [&](const V3& w) { return aplica(st, w); };
    auto atras_axial = [&](const V3& w) { return det * aplica(st, w); };
    Resultados r;
    for (const V3& p0 : puntos) {
      const V3 p = aplica(v.s, p0);
      std::int32_t n = 0;
      EXPECT_TRUE(e.BuscaNudoPorCoordenadas(p[0], p[1], p[2], 1e-6, n));
      const TNudo& nudo = e.Nudos[n];
      TSeisReales u;
      for (int j = 0; j < 6; ++j) u[j] = nudo.Desplazamientos.datos[j][0];
      r.desplazamiento.push_back(atras(de_seis(u, 0)));
      r.giro.push_back(atras_axial(de_seis(u, 3)));
      r.reaccion.push_back(atras(de_seis(nudo.Reacciones, 0)));
      r.momento_reaccion.push_back(atras_axial(de_seis(nudo.Reacciones, 3)));
    }
    for (int k = 0; k < nb; ++k) {
      const Extremos x = extremos_globales(e.Barras[indice(k)]);
      Extremos y{};
      for (int extremo = 0; extremo < 2; ++extremo) {
        const int de = v.invierte ? 1 - extremo : extremo;
        y.fuerza[extremo] = atras(x.fuerza[de]);
        y.momento[extremo] = atras_axial(x.momento[de]);
      }
      r.barras.push_back(y);
    }
    return r;
  }

  // Forces and moments about the origin: of the loads and reactions over the whole frame, and of
  // the bar ends at every node (what the bars take from a node is what its support gives).
  static void equilibrio(const TEstructura& e, const std::vector<CargaEn>& cargas) {
    V3 fuerza{}, momento{};
    double escala = 0.0;
    for (const CargaEn& c : cargas) {
      const double largo = modulo(c.hasta - c.desde);
      const V3 total = (largo > 0.0 ? largo : 1.0) * c.vector;
      const V3 centro = 0.5 * (c.desde + c.hasta);
      if (c.momento) {
        momento = momento + c.vector;
      } else {
        fuerza = fuerza + total;
        momento = momento + cruz(centro, total);
      }
      escala += modulo(total);
    }
    for (const TNudo& n : e.Nudos) {
      const V3 p{n.X, n.Y, n.Z};
      const V3 r = de_seis(n.Reacciones, 0);
      fuerza = fuerza + r;
      momento = momento + cruz(p, r) + de_seis(n.Reacciones, 3);

      // The node: its reaction balances what its bar ends take from it.
      V3 f = r, m = de_seis(n.Reacciones, 3);
      for (const TBarra& b : e.Barras) {
        const Extremos x = extremos_globales(b);
        if (b.NudoI.Numero == n.Numero) f = f - x.fuerza[0], m = m - x.momento[0];
        if (b.NudoF.Numero == n.Numero) f = f - x.fuerza[1], m = m - x.momento[1];
      }
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(f[i], 0.0, 1e-7 * escala) << "fuerza " << i << " en el nudo " << n.Numero;
        EXPECT_NEAR(m[i], 0.0, 1e-7 * escala) << "momento " << i << " en el nudo " << n.Numero;
      }
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(fuerza[i], 0.0, 1e-8 * escala) << "fuerza total " << i;
      EXPECT_NEAR(momento[i], 0.0, 1e-7 * escala) << "momento total " << i;
    }
  }
};

void iguales(const V3& a, const V3& b, double escala, const std::string& que) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], 1e-7 * escala) << que << " " << i;
}

// ---------------------------------------------------------------------------------------------

// A bracket, a four-column frame with beams along X and Y, and a grid in the XY plane, each in
// every variant.
TEST_F(EstaticaEspacial, PorticosEquilibradosEnTodaOrientacion) {
  const double H = 3.5, Lx = 6.0, Ly = 4.0;
  // Bracket: a column clamped at its foot, an arm along +Y, 10 kN down at the tip.
  Modelo mensula;
  mensula.barras = {{V3{0, 0, 0}, V3{0, 0, 3}}, {V3{0, 0, 3}, V3{0, 4, 3}}};
  mensula.apoyos = {{{0, 0, 0}, Apoyo::Empotrado}};
  mensula.cargas = {{1, {0, 0, -10}, {0, 4, 3}, {0, 4, 3}}};

  // Four columns (one on springs, one pinned) and beams along X and Y, split at midspan; vertical
  // loads on the beams, wind along X and Y, a moment on a column.
  Modelo cuatro;
  const V3 pies[4] = {{0, 0, 0}, {Lx, 0, 0}, {Lx, Ly, 0}, {0, Ly, 0}};
  for (const V3& p : pies) cuatro.barras.push_back({p, p + V3{0, 0, H}});
  for (int k = 0; k < 4; ++k) {
    const V3 a = pies[k] + V3{0, 0, H}, b = pies[(k + 1) % 4] + V3{0, 0, H};
    const V3 medio = 0.5 * (a + b);
    cuatro.barras.push_back({a, medio});
    cuatro.barras.push_back({medio, b});
  }
  cuatro.apoyos = {{pies[0], Apoyo::Empotrado},
                   {pies[1], Apoyo::Empotrado},
                   {pies[2], Apoyo::Muelles},
                   {pies[3], Apoyo::Articulado}};
  cuatro.cargas = {
      {4, {0, 0, -12}, {0, 0, H}, {Lx / 2, 0, H}},                 // along X, whole bar
      {5, {0, 0, -12}, {Lx / 2, 0, H}, {Lx, 0, H}},
      {6, {0, 0, -8}, {Lx, 0.5, H}, {Lx, 1.5, H}},                 // along Y, part of a bar
      {8, {0, 0, -30}, {Lx - 1.0, Ly, H}, {Lx - 1.0, Ly, H}},      // point load
      {0, {4, 0, 0}, {0, 0, 0}, {0, 0, H}},                        // wind along X
      {3, {0, 3, 0}, {0, Ly, 1.0}, {0, Ly, H}},                    // wind along Y
      {10, {2, -5, 7}, {0, Ly - 1.0, H}, {0, Ly - 1.0, H}},        // a slanting point load
      {1, {0, 0, 15}, {Lx, 0, 2.0}, {Lx, 0, 2.0}, true},           // a moment about Z
      {2, {6, -4, 0}, {Lx, Ly, 1.5}, {Lx, Ly, 1.5}, true},         // and about X and Y
  };

  // A grid in the XY plane: two beams along X and two along Y crossing, pinned and clamped at
  // their ends.
  Modelo rejilla;
  const V3 centro_a{2, 2, 0}, centro_b{6, 2, 0};
  rejilla.barras = {{V3{0, 2, 0}, centro_a}, {centro_a, centro_b},     {centro_b, V3{8, 2, 0}},
                    {V3{2, 0, 0}, centro_a}, {centro_a, V3{2, 5, 0}},  {V3{6, 0, 0}, centro_b},
                    {centro_b, V3{6, 5, 0}}};
  rejilla.apoyos = {{{0, 2, 0}, Apoyo::Empotrado}, {{8, 2, 0}, Apoyo::Articulado},
                    {{2, 0, 0}, Apoyo::Articulado}, {{2, 5, 0}, Apoyo::Articulado},
                    {{6, 0, 0}, Apoyo::Empotrado},  {{6, 5, 0}, Apoyo::Muelles}};
  rejilla.cargas = {{1, {0, 0, -20}, {2, 2, 0}, {6, 2, 0}},
                    {4, {0, 0, -50}, {2, 3.5, 0}, {2, 3.5, 0}},
                    {6, {0, 0, 9}, {6, 2.5, 0}, {6, 4, 0}}};

  struct Caso {
    const char* nombre;
    const Modelo& modelo;
    std::vector<V3> puntos;
  };
  const Caso casos[] = {
      {"ménsula", mensula, {{0, 0, 0}, {0, 0, 3}, {0, 4, 3}}},
      {"cuatro pilares", cuatro, {pies[0], pies[1], pies[2], pies[3], {0, 0, H}, {Lx, Ly, H}}},
      {"emparrillado", rejilla, {{0, 2, 0}, {6, 0, 0}, {6, 5, 0}, centro_a, centro_b}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<Resultados> todos;
    for (const Variante& v : Variantes) {
      SCOPED_TRACE(v.nombre);
      todos.push_back(resuelve(c.modelo, v, c.puntos));
    }
    const Resultados& base = todos[0];
    double fuerzas = 0.0, momentos = 0.0, desplazamientos = 0.0, giros = 0.0;
    for (std::size_t i = 0; i < c.puntos.size(); ++i) {
      fuerzas = std::max(fuerzas, modulo(base.reaccion[i]));
      momentos = std::max(momentos, modulo(base.momento_reaccion[i]));
      desplazamientos = std::max(desplazamientos, modulo(base.desplazamiento[i]));
      giros = std::max(giros, modulo(base.giro[i]));
    }
    for (std::size_t k = 1; k < todos.size(); ++k) {
      SCOPED_TRACE(Variantes[k].nombre);
      const Resultados& r = todos[k];
      for (std::size_t i = 0; i < c.puntos.size(); ++i) {
        iguales(r.desplazamiento[i], base.desplazamiento[i], desplazamientos, "desplazamiento");
        iguales(r.giro[i], base.giro[i], giros, "giro");
        iguales(r.reaccion[i], base.reaccion[i], fuerzas, "reacción");
        iguales(r.momento_reaccion[i], base.momento_reaccion[i], momentos, "momento");
      }
      for (std::size_t b = 0; b < base.barras.size(); ++b)
        for (int e = 0; e < 2; ++e) {
          iguales(r.barras[b].fuerza[e], base.barras[b].fuerza[e], fuerzas, "fuerza de barra");
          iguales(r.barras[b].momento[e], base.barras[b].momento[e], momentos,
                  "momento de barra");
        }
    }
  }

  // The bracket by hand: the base holds the load's moment (0, 4, 3) × (0, 0, -10) = (-40, 0, 0)
  // with MX = +40, and the column's top moves towards the load by M·H²/(2·E·I) about the
  // column's axis of Iz (local y is global Y on a vertical bar): 40·9/(2·3e7·2e-3) = 3.0 mm.
  const Resultados r =
      resuelve(mensula, Variantes[0], {{0, 0, 0}, {0, 0, 3}}, InerciaY, InerciaZ);
  EXPECT_NEAR(r.momento_reaccion[0][0], 40.0, 1e-9);
  EXPECT_NEAR(r.reaccion[0][2], 10.0, 1e-9);
  EXPECT_NEAR(r.desplazamiento[1][1], 40.0 * 9.0 / (2.0 * Modulo * InerciaZ), 1e-12);
}

// Hypothesis rows in global axes on bars of ten directions, each bar clamped at its first end and
// free at the other: the clamp holds the row's load as the row describes it. A distributed row
// (Q) of values q1, q2 over [a, a + c] is the load -(B·e + A·p/|p|) per metre, B = q·sin θ,
// A = q·cos θ, e the unit vector of its axis, p the bar's direction less its part along e (the
// next axis, X for Z, Y for X, Z for Y, on a bar along e). A moment row about a global axis acts
// on every bar as the same row in local axes on a bar along +X, whose distributed moment about
// y turns about +y and those about x and z about -x and -z (the load terms' convention of a
// distributed moment). Each stretch lies on its bar or straddles its end.
TEST_F(EstaticaEspacial, FilasDeHipotesisGlobalesSobreBarrasDeTodaDireccion) {
  const V3 direcciones[] = {{4, 0, 0},  {-4, 0, 0}, {0, 4, 0},   {0, -4, 0},  {0, 0, 4},
                            {0, 0, -4}, {3, 0, 4},  {-3, 0, -4}, {1, 2, 2},   {-2, 1, -2}};
  struct Fila {
    const char* texto;
    char tipo;  // 'Q' force, 'm' moment
    int eje;
    bool global;
    double theta, a, c, q1, q2;
  };
  const Fila filas[] = {
      {"Q|Z|G/90|0.5/2|10/20|1", 'Q', 2, true, 90, 0.5, 2, 10, 20},
      {"Q|X|G/90|1/10|-6/-6|1", 'Q', 0, true, 90, 1, 10, -6, -6},  // clipped at the bar's end
      {"Q|Y|G/90|0/4|5/8|1", 'Q', 1, true, 90, 0, 4, 5, 8},
      {"Q|X|G/30|0/4|10/10|1", 'Q', 0, true, 30, 0, 4, 10, 10},
      {"Q|Z|G/-40|1/2|7/3|1", 'Q', 2, true, -40, 1, 2, 7, 3},
      {"m|Y|G/0|0/4|3/3|1", 'm', 1, true, 0, 0, 4, 3, 3},
      {"m|X|G/0|1/2|2/6|1", 'm', 0, true, 0, 1, 2, 2, 6},
      {"m|Z|G/0|0/3|-4/-4|1", 'm', 2, true, 0, 0, 3, -4, -4},
  };
  constexpr double SentidoMomento[3] = {-1.0, 1.0, -1.0};
  for (const V3& d : direcciones) {
    for (const Fila& f : filas) {
      SCOPED_TRACE(std::string(f.texto) + " sobre la barra (" + std::to_string(d[0]) + ", " +
                   std::to_string(d[1]) + ", " + std::to_string(d[2]) + ")");
      TEstructura e;
      e.Carpeta = sistema() + "\\";
      e.NombreArchivo = "barra";
      TBarra b;
      b.Inicializa();
      b.NudoF = prueba_portico::nudo(d[0], d[1], d[2], 0);
      for (int i = 0; i < 3; ++i) {
        b.Area[i] = Area;
        b.InerciaY[i] = InerciaY;
        b.InerciaZ[i] = InerciaZ;
        b.InerciaTorsion[i] = Torsion;
      }
      b.E = Modulo;
      b.G = Cortante;
      b.CalculaGeometria();
      prueba_portico::anade(e, b);
      escribe_bytes("H.HIP", std::string("Fila\r\n[Tipo|Dir|Ejes|a/c|q1/q2|Barras]\r\n") +
                                 f.texto + "\r\n");
      e.LeeHipotesis(1, true, "H");
      e.NumeraNudos();
      std::int32_t n = 0;
      ASSERT_TRUE(e.BuscaNudoPorCoordenadas(0, 0, 0, 1e-6, n));
      for (int j = 0; j < 6; ++j) e.Nudos[n].Muelles[j] = RigidezInfinita;
      e.EnsamblaRigidezPorNudos(true);
      e.AplicaCoacciones();
      ASSERT_TRUE(e.ResuelveSistema());
      e.CalculaEsfuerzos();
      e.EnsamblaRigidezPorNudos(false);
      e.CalculaReacciones();

      // The row's totals by hand: ∫q ds and ∫s·q ds over the stretch, s from the clamp.
      const double L = modulo(d), c = std::min(f.c, L - f.a);
      const double q2 = f.q1 + (f.q2 - f.q1) * c / f.c;  // where the stretch leaves the bar
      const double total = c * (f.q1 + q2) / 2.0;
      const double brazo =
          total == 0.0 ? 0.0 : (f.a * total + c * c * (f.q1 + 2.0 * q2) / 6.0) / total;
      const V3 x = (1.0 / L) * d;
      V3 eje{0, 0, 0};
      eje[f.eje] = 1.0;
      V3 fuerza{}, momento{};
      if (f.tipo == 'Q') {
        V3 p = d - punto(d, eje) * eje;
        if (modulo(p) < 1e-9) p = V3{0, 0, 0}, p[(f.eje + 1) % 3] = 1.0;
        p = (1.0 / modulo(p)) * p;
        const double t = f.theta * std::acos(-1.0) / 180.0;
        fuerza = -total * (std::sin(t) * eje + std::cos(t) * p);
        momento = cruz(brazo * x, fuerza);
      } else {
        momento = total * SentidoMomento[f.eje] * eje;
      }
      const TNudo& apoyo = e.Nudos[n];
      const V3 r = de_seis(apoyo.Reacciones, 0), mr = de_seis(apoyo.Reacciones, 3);
      const double escala = std::abs(total) * (1.0 + L);
      for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(r[i], -fuerza[i], 1e-9 * escala) << "reacción " << i;
        EXPECT_NEAR(mr[i], -momento[i], 1e-9 * escala) << "momento " << i;
      }
    }
  }
}

}  // namespace estatica_espacial
