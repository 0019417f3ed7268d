// Bolt-row geometry and bolt positions of every joint type, and the tables that show them.
//
// The user gives each bolt row a few values (counts, edge distances, distances to the flanges);
// CalculaGeometriaNiveles completes the pitches, the depth z of the row's first bolt below the
// base profile's centroid, the distances between rows and the splice and pin values, and
// CalculaCoordenadasTR places every bolt. Lengths in mm.
//
// End-plate joints measure down from the plate's top edge: Zsup is the distance from that edge to
// the profile's top face, Zinf from the profile's bottom face to the plate's bottom edge, Zcdg the
// depth of the profile's centroid. A bolt "pair" at (u, v) is two bolts symmetric about the plate's
// vertical centre line, u from either side edge. Splice positions are taken from the plate's
// centre, X along the member and Y vertical.
//
// Counts are compared as whole numbers (truncated). Every pitch that divides by a count is checked
// first: a count that leaves nothing to divide by ends the request naming the bolt row, as does a
// bolt row, plate, bolt or base profile that the joint type needs and that is missing. While a
// template is still filling the tables (UnionCargada false) such a step is left undone instead:
// the template reads the bolt rows again once every table is complete.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"

#include <initializer_list>
#include <typeinfo>

namespace joints {

namespace {

// A bolt row missing from its place in the list, or a count that leaves no pitch.
class UnionIncompleta : public ErrorPeticion {
 public:
  using ErrorPeticion::ErrorPeticion;
};

// A count as a whole number (truncated), safe for any real.
long long cuenta(double n) {
  if (!std::isfinite(n)) return 0;
  if (n > 1e15) return static_cast<long long>(1e15);
  if (n < -1e15) return static_cast<long long>(-1e15);
  return static_cast<long long>(n);
}

// a / b for a pitch `campo` of bolt row `nivel`; nothing to divide by ends the request.
double paso(double a, double b, const TNivel_TR& nivel, const char* campo) {
  const double r = b != 0 ? a / b : NAN;
  if (!std::isfinite(r))
    throw UnionIncompleta("La fila de tornillos " + nivel.Nombre + " no permite calcular " +
                          campo + ": el número de tornillos no deja separación entre ellos");
  return r;
}

// The bolt row at a position of the list.
TNivel_TR& nivel_posicion(const TL_NivelesTR& lista, int i, int mensaje) {
  if (i >= lista.Count())
    throw UnionIncompleta("No se encontró la fila de tornillos " + app::MensajesUniones[mensaje]);
  return *lista.GetItem(i);
}

// A missing piece or a count that leaves no pitch, which the geometry waits for while a template
// fills the tables: the shared look-ups end the request with a plain ErrorPeticion naming the
// piece; any other failure is not waited for.
bool falta_dato(const ErrorPeticion& e) {
  return typeid(e) == typeid(ErrorPeticion) || dynamic_cast<const UnionIncompleta*>(&e) != nullptr;
}

// The side pitch of a row on a plate of width b beside a web (or haunch) of width w.
double paso_lateral(const TNivel_TR& n, double b, double w) {
  if (cuenta(n.ny) == 2) return 0;
  return paso(b / 2 - w / 2 - n.ey - n.my, n.ny / 2 - 1, n, "py");
}

double r1(double x) { return redondea_decimales(1, x); }

// Two bolts at (−b/2 + u, v) and (b/2 − u, v).
void par(TNivel_TR& n, double b, double u, double v) {
  n.Coordenadas.Add(TXYZ{-b / 2 + u, v, 0});
  n.Coordenadas.Add(TXYZ{b / 2 - u, v, 0});
}

// ⌊ny/2⌋ pairs of a row at depth v.
void pares(TNivel_TR& n, double b, double v) {
  for (long long i = 0; i < cuenta(n.ny) / 2; ++i) par(n, b, n.ey + i * n.py, v);
}

void texto_campo(ui::DataSet& t, const char* campo, const std::string& valor) {
  t.FieldByName(campo).SetAsString(valor);
}
void numero_campo(ui::DataSet& t, const char* campo, double x) {
  texto_campo(t, campo, formatea_general_sistema(x));
}

}  // namespace

void TMiDM1::CalculaGeometriaNiveles() {
  try {
    const int tipo = TipoUnion();
    const double b = ChapaUnion.b, h = ChapaUnion.h;

    if (es_union_frontal(tipo)) {
      const TPerfil& p = PerfilBaseExigido();
      const double tw = p.tw(), tf = p.tf(), hi = p.hi();
      Zinf = h - Zsup - p.h();
      Zcdg = p.h() / 2 + Zsup;

      if (tipo == kUnionFB) {
        TNivel_TR& R1 = NivelExigido(49);
        TNivel_TR& R2 = NivelExigido(50);
        TNivel_TR& R3 = NivelExigido(51);
        R2.py = paso_lateral(R2, b, tw);
        R2.nz = 1;
        R2.ez = 0;
        if (cuenta(R1.ny) == 2)
          R1.py = b - 2 * R1.ey;
        else if (cuenta(R2.ny) == cuenta(R1.ny))
          R1.py = std::min(R2.py, b - 2 * R1.ey - (R1.ny - 2) * R2.py);
        else
          R1.py = paso(b - 2 * R1.ey, R1.ny - 1, R1, "py");
        R1.nz = 1;
        R1.mz = std::fabs(Zsup - R1.ez);
        R1.pz = R2.mz + R1.mz + tf;
        R1.z = R1.ez - Zcdg;
        R2.z = R1.z + R1.pz;
        R3.py = paso_lateral(R3, b, tw);
        R3.ez = tf + R3.mz + Zinf;
        R3.pz = 0;
        if (cuenta(R3.nz) != 1) R3.pz = paso(hi - R2.mz - R3.mz - R2.pz, R3.nz - 1, R3, "pz");
        const double s = R3.pz == 0 ? 0 : (R3.nz - 1) * R3.pz;
        R3.z = h - R3.ez - Zcdg - s;
      } else if (tipo >= kUnionF00B && tipo <= kUnionF01BC) {
        TNivel_TR& G1 = NivelExigido(74);
        TNivel_TR& G2 = NivelExigido(75);
        G1.py = paso_lateral(G1, b, tw);
        G1.ez = tf + G1.mz + Zsup;
        G1.z = G1.ez - Zcdg;
        G2.py = paso_lateral(G2, b, tw);
        G2.ez = tf + G2.mz + Zinf;  // from the plate's bottom edge
        G1.pz12 = h - G1.ez - G2.ez - (G1.nz - 1) * G1.pz - (G2.nz - 1) * G2.pz;
        G2.pz12 = G1.pz12;
        G2.z = h - G2.ez - Zcdg - (G2.nz - 1) * G2.pz;
      } else if (tipo == kUnionF10B || tipo == kUnionF20B) {
        TNivel_TR& R1 = NivelExigido(49);
        TNivel_TR& R2 = NivelExigido(50);
        const double w = tipo == kUnionF20B ? RefuerzoChapa.t : tw;
        R1.py = paso_lateral(R1, b, w);
        R1.nz = 1;
        const double X = Zsup - R1.ez;
        R1.mz = -(tf + X);
        if (tipo == kUnionF20B) R1.mz = std::min(std::fabs(R1.mz), std::fabs(X));
        R1.z = R1.ez - Zcdg;
        R2.py = paso_lateral(R2, b, tw);  // R2's ez is from the plate's bottom edge
        R2.nz = 1;
        R2.mz = R2.ez - Zinf - tf;
        R2.z = h - R2.ez - Zcdg;
        R2.pz = R2.z - R1.z;
        R1.pz = R2.pz;
      }
    } else if (es_empalme(tipo)) {
      const TPerfil& p = PerfilBaseExigido();
      const double tw = p.tw(), tf = p.tf(), hi = p.hi(), r = p.r();
      TNivel_TR& W = NivelExigido(79);
      TNivel_TR& F = NivelExigido(80);
      const TChapa& alma = ChapaExigida("Alma");
      const TChapa& alas = ChapaExigida("Alas exteriores");

      W.px = cuenta(W.nx) != 1 ? r1(paso(alma.b - 2 * W.ex, W.nx - 1, W, "px")) : 0;
      W.exb = r1(W.px / 2 - g / 2);
      W.pz = cuenta(W.nz) != 1 ? r1(paso(alma.h - 2 * W.ez, W.nz - 1, W, "pz")) : 0;
      W.mz = r1((hi - alma.h) / 2 + W.ez);
      W.ezb = r1(W.mz + tf);

      F.px = cuenta(F.nx) != 1 ? r1(paso(alas.b - 2 * F.ex, F.nx - 1, F, "px")) : 0;
      F.exb = r1(F.px / 2 - g / 2);
      F.py = cuenta(F.ny) != 2 ? r1(paso(alas.h - 2 * F.ey - F.py0, F.ny - 2, F, "py")) : 0;
      F.eyi = r1(std::min(F.ey, (F.py0 - tw - 1.5 * r) / 2));
      F.my = r1((F.py0 - tw) / 2);
      F.eyb = r1((p.b() - alas.h) / 2 + F.ey);
    } else if (tipo == kUnionP00P) {
      const char* const placas[] = {"Cartela interior", "Cartelas exteriores"};
      for (int i = 0; i < 2; ++i) {
        TNivel_TR& n = nivel_posicion(ListaNivelesTR, i, 249 + i);
        const TChapa& c = ChapaExigida(placas[i]);
        const double d0 = tornillo_de(n).d0;
        n.nx = 1;
        n.a = n.ex - d0 / 2;
        n.mx = c.h - n.ex;
        n.nz = 1;
        n.ez = c.b / 2;
        n.c = r1(n.ez - d0 / 2);
      }
    }
  } catch (const ErrorPeticion& e) {
    if (UnionCargada || !falta_dato(e)) throw;
  }

  MuestraPosicionesTornillos();
}

void TMiDM1::CalculaCoordenadasTR() {
  try {
    const int tipo = TipoUnion();
    const double b = ChapaUnion.b;
    for (int i = 0; i < ListaNivelesTR.Count(); ++i) ListaNivelesTR.GetItem(i)->Coordenadas.Clear();

    if (tipo >= kUnionF00B && tipo <= kUnionF01BC) {
      TNivel_TR& G1 = NivelExigido(74);
      TNivel_TR& G2 = NivelExigido(75);
      for (long long i = 0; i < cuenta(G1.ny) / 2; ++i)
        for (long long k = 0; k < cuenta(G1.nz); ++k)
          par(G1, b, G1.ey + i * G1.py, G1.ez + k * G1.pz);
      const double vG2 = G1.ez + (G1.nz - 1) * G1.pz + G1.pz12;
      for (long long i = 0; i < cuenta(G2.ny) / 2; ++i)
        for (long long k = 0; k < cuenta(G2.nz); ++k)
          par(G2, b, G2.ey + i * G2.py, vG2 + k * G2.pz);
    } else if (tipo == kUnionFB || tipo == kUnionF10B || tipo == kUnionF20B) {
      TNivel_TR& R1 = NivelExigido(49);
      TNivel_TR& R2 = NivelExigido(50);
      const double vR1 = R1.ez;
      if (cuenta(R1.ny) % 2 == 0) {
        pares(R1, b, vR1);
      } else {
        // An odd count is one line across the plate from its left edge.
        for (long long i = 0; i < cuenta(R1.ny); ++i)
          R1.Coordenadas.Add(TXYZ{-b / 2 + R1.ey + i * R1.py, vR1, 0});
      }
      const double vR2 = vR1 + R1.pz;
      pares(R2, b, vR2);
      if (tipo == kUnionFB) {
        TNivel_TR& R3 = NivelExigido(51);
        const double vR3 = vR2 + R2.pz;
        pares(R3, b, vR3);
        if (cuenta(R3.ny) > 1)
          for (long long k = 1; k < cuenta(R3.nz); ++k) pares(R3, b, vR3 + k * R3.pz);
      }
    } else if (es_empalme(tipo)) {
      TNivel_TR& W = NivelExigido(79);
      const TChapa& alma = ChapaExigida("Alma");
      for (long long i = 0; i < cuenta(W.nx); ++i)
        for (long long k = 0; k < cuenta(W.nz); ++k)
          W.Coordenadas.Add(
              TXYZ{-alma.b / 2 + W.ex + i * W.px, -alma.h / 2 + W.ez + k * W.pz, 0});
      if (ListaCubrejuntas.Count() > 1) {
        TNivel_TR& F = NivelExigido(80);
        const TChapa& alas = ChapaExigida("Alas exteriores");
        for (long long i = 0; i < cuenta(F.nx); ++i)
          F.Coordenadas.Add(TXYZ{-alas.b / 2 + F.ex + i * F.px, 0, 0});
      }
    }
    // The pin rows have no positions.
  } catch (const ErrorPeticion& e) {
    if (UnionCargada || !falta_dato(e)) throw;
  }
}

namespace {

using CampoNivel = double TNivel_TR::*;
struct ColumnaNivel {
  const char* nombre;
  CampoNivel campo;
};

// One row of Distancias1 for a bolt row: its name, then the columns given, in their order, and,
// when asked, its depth "z", the one value rounded to the result precision.
void fila_nivel(ui::DataSet& t, const TNivel_TR& n, std::initializer_list<ColumnaNivel> columnas,
                bool con_z = false) {
  t.Append();
  texto_campo(t, "Elemento", n.Nombre);
  for (const ColumnaNivel& c : columnas) numero_campo(t, c.nombre, n.*c.campo);
  if (con_z) numero_campo(t, "z", redondea_decimales(DecimalesResultado, n.z));
  t.Post();
}

}  // namespace

void TMiDM1::MuestraPosicionesTornillos() {
  CargaTablaVacia(*Distancias1);
  CargaTablaVacia(*Distancias2);
  const int tipo = TipoUnion();
  ui::DataSet& d1 = *Distancias1;
  ui::DataSet& d2 = *Distancias2;

  if (es_union_frontal(tipo)) {
    for (int i = 0; i < ListaNivelesTR.Count(); ++i) {
      const TNivel_TR& n = *ListaNivelesTR.GetItem(i);
      fila_nivel(d1, n,
                 {{"ny", &TNivel_TR::ny}, {"ey", &TNivel_TR::ey}, {"py", &TNivel_TR::py},
                  {"my", &TNivel_TR::my}, {"nz", &TNivel_TR::nz}, {"ez", &TNivel_TR::ez},
                  {"pz", &TNivel_TR::pz}, {"mz", &TNivel_TR::mz}, {"pz12", &TNivel_TR::pz12}},
                 true);
    }
    d1.First();
    d2.Append();
    texto_campo(d2, "Elemento", "Perfil base");
    numero_campo(d2, "Zsup", Zsup);
    numero_campo(d2, "Zinf", Zinf);
    numero_campo(d2, "Zcdg", Zcdg);
    d2.Post();
    d2.First();
  } else if (tipo >= kUnionL00B && tipo <= kUnionL00BC) {
    // The web row, then the flange row; a splice read with fewer rows shows those it has.
    if (ListaNivelesTR.Count() > 0)
      fila_nivel(d1, *ListaNivelesTR.GetItem(0),
                 {{"nx", &TNivel_TR::nx}, {"ex", &TNivel_TR::ex}, {"px", &TNivel_TR::px},
                  {"exb", &TNivel_TR::exb}, {"nz", &TNivel_TR::nz}, {"ez", &TNivel_TR::ez},
                  {"pz", &TNivel_TR::pz}, {"ezb", &TNivel_TR::ezb}, {"mz", &TNivel_TR::mz}});
    if (ListaNivelesTR.Count() > 1)
      fila_nivel(d1, *ListaNivelesTR.GetItem(1),
                 {{"nx", &TNivel_TR::nx}, {"ex", &TNivel_TR::ex}, {"px", &TNivel_TR::px},
                  {"exb", &TNivel_TR::exb}, {"ny", &TNivel_TR::ny}, {"ey", &TNivel_TR::ey},
                  {"py0", &TNivel_TR::py0}, {"py", &TNivel_TR::py}, {"eyi", &TNivel_TR::eyi},
                  {"my", &TNivel_TR::my}, {"eyb", &TNivel_TR::eyb}});
    d1.First();
  } else if (tipo == kUnionP00P) {
    for (int i = 0; i < ListaNivelesTR.Count(); ++i)
      fila_nivel(d1, *ListaNivelesTR.GetItem(i),
                 {{"nx", &TNivel_TR::nx}, {"ex", &TNivel_TR::ex}, {"a", &TNivel_TR::a},
                  {"mx", &TNivel_TR::mx}, {"nz", &TNivel_TR::nz}, {"ez", &TNivel_TR::ez},
                  {"c", &TNivel_TR::c}});
    d1.First();
  }
}

}  // namespace joints
