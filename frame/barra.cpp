// The bar element: section properties along the bar, flexibility integrals, the local stiffness
// solved from the element's flexibility system, elastic end connections, rotation matrices and the
// stiffness blocks in global axes.

#include "frame/barra.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/avisos.hpp"
#include "common/errores.hpp"

namespace {

// Value at x of the parabola through p[0], p[1], p[2] at 0, L/2 and L.
double parabola(const TTresReales& p, double longitud, double x) {
  const double l = longitud;
  return p[0] + x * (-3.0 * p[0] + 4.0 * p[1] - p[2]) / l +
         x * x * (2.0 * p[0] - 4.0 * p[1] + 2.0 * p[2]) / (l * l);
}

bool positivo(double v) { return std::isfinite(v) && v > 0.0; }

// Effective stiffness of an end connection: anything not positive is a free release.
double rigidez_union(const TBarra& barra, int grado) {
  const double k = barra.RigidezUniones[grado];
  return k > 0.0 ? k : 0.0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Free routines

void comprueba_datos_barra(const TBarra& b) {
  bool correcto = positivo(b.Longitud) && positivo(b.E) && positivo(b.G);
  if (correcto) {
    double x = 0.0;
    const double h = b.Longitud / IntervalosSimpson;
    for (int i = 0; i <= IntervalosSimpson && correcto; ++i, x += h)
      correcto = positivo(b.AreaEnX(x)) && positivo(b.InerciaEnX('y', x)) &&
                 positivo(b.InerciaEnX('z', x)) && positivo(b.InerciaTorsionEnX(x));
  }
  if (correcto) return;
  muestra_mensaje("Error en la barra " + b.Nombre +
                  ": la longitud, los módulos E y G y el área e inercias de la sección a lo largo "
                  "de la barra deben ser positivos.");
  detiene_programa();
}

void rigidez_local_sin_uniones(const TBarra& barra, TMatriz& rigidez) {
  dimensiona_matriz(rigidez, 12, 12, 0.0);
  TMatriz sistema, fuerzas;
  // First-end unit displacements (compatibility rows first), then second-end ones.
  for (int extremo = 0; extremo < 2; ++extremo) {
    const bool inicial = extremo == 0;
    barra.PlanteaSistemaFlexibilidad(sistema, inicial);
    for (int i = 0; i < 6; ++i) {
      barra.ResuelveColumnaRigidez(sistema, i, inicial ? -1.0 : 1.0, barra.Longitud, fuerzas);
      for (int j = 0; j < 12; ++j) rigidez.datos[6 * extremo + i][j] = fuerzas.datos[j][0];
    }
  }
}

void condensa_union(TMatriz& k, TMatriz* cargas, int r, double muelle) {
  // The bar end's rotation b is an inner degree of freedom joined to the node's rotation n by the
  // spring: the bar's row r now acts on b, and the spring adds [k -k; -k k] on (b, n). Eliminating
  // b with its own equation (K_rr + k)·b = k·n - Σ K_rj·u_j - f_r gives, for the other rows,
  // K_ij - K_ir·K_rj/(K_rr + k), and for the node's rotation k·K_rj/(K_rr + k).
  auto& d = k.datos;
  const double krr = d[r][r];
  const double den = krr + muelle;
  if (!(den > 0.0)) {  // nothing joins the rotation: it is simply free
    for (int i = 0; i < 12; ++i) d[r][i] = d[i][r] = 0.0;
    if (cargas) cargas->datos[r][0] = 0.0;
    return;
  }
  const double factor = muelle / den;
  TMatriz c;
  copia_matriz(k, c);
  for (int i = 0; i < 12; ++i) {
    if (i == r) continue;
    for (int j = 0; j < 12; ++j) {
      if (j == r) continue;
      c.datos[i][j] = d[i][j] - d[i][r] * d[r][j] / den;
    }
    c.datos[i][r] = d[i][r] * factor;
    c.datos[r][i] = d[r][i] * factor;
  }
  c.datos[r][r] = krr * factor;
  if (cargas) {
    auto& f = cargas->datos;
    const double fr = f[r][0];
    for (int i = 0; i < 12; ++i)
      if (i != r) f[i][0] = f[i][0] - d[i][r] * fr / den;
    f[r][0] = fr * factor;
  }
  k = std::move(c);
}

// ---------------------------------------------------------------------------------------------
// Section properties and flexibility integrals

double TBarra::AreaEnX(double x) const { return parabola(Area, Longitud, x); }

double TBarra::InerciaEnX(char eje, double x) const {
  if (eje == 'y' || eje == 'Y') return parabola(InerciaY, Longitud, x);
  if (eje == 'z' || eje == 'Z') return parabola(InerciaZ, Longitud, x);
  throw ErrorRango(std::string("Eje de inercia desconocido: ") + eje);
}

double TBarra::InerciaTorsionEnX(double x) const { return parabola(InerciaTorsion, Longitud, x); }

double TBarra::IntegraFlexibilidad(int intervalos, char eje, int peso) const {
  if (peso < 0 || peso > 3) lanza_fuera_de_rango(peso, 0, 3);
  const double l = Longitud;
  const bool axil = eje == 'x' || eje == 'X';
  if (!axil) (void)InerciaEnX(eje, 0.0);  // rejects an unknown axis before integrating
  return integra_simpson(l, intervalos, [&](double x) {
    const double w = peso == 0 ? 1.0 : peso == 1 ? x : peso == 2 ? l - x : x * (l - x);
    return w / (E * (axil ? AreaEnX(x) : InerciaEnX(eje, x)));
  });
}

double TBarra::IntegraTorsion(int intervalos) const {
  return integra_simpson(Longitud, intervalos,
                         [&](double x) { return 1.0 / (G * InerciaTorsionEnX(x)); });
}

// ---------------------------------------------------------------------------------------------
// Element system

void TBarra::PlanteaSistemaFlexibilidad(TMatriz& s, bool extremo_inicial) const {
  const double l = Longitud;
  const double fa = IntegraFlexibilidad(IntervalosSimpson, 'x', 0);
  const double ft = IntegraTorsion(IntervalosSimpson);
  // g1 .. g4 of each bending axis from the four integrals of 1, x, L - x and x·(L - x) over E·I.
  struct Flexion {
    double g1, g2, g3, g4;
  };
  auto flexion = [&](char eje) {
    const double i0 = IntegraFlexibilidad(IntervalosSimpson, eje, 0);
    const double i1 = IntegraFlexibilidad(IntervalosSimpson, eje, 1);
    const double i2 = IntegraFlexibilidad(IntervalosSimpson, eje, 2);
    const double i3 = IntegraFlexibilidad(IntervalosSimpson, eje, 3);
    return Flexion{i0 - i1 / l, i2 - i3 / l, i3 / l, i1 / l};
  };
  const Flexion y = flexion('y');
  const Flexion z = flexion('z');

  dimensiona_matriz(s, 12, 13, 0.0);
  auto& d = s.datos;
  const int c = extremo_inicial ? 0 : 6;  // compatibility rows
  const int e = extremo_inicial ? 6 : 0;  // equilibrium rows

  // Compatibility of the second end with the first, one per local degree of freedom. The end
  // connections do not enter here: an elastic connection is condensed afterwards in series with
  // the bar end (condensa_union).
  d[c + 0][0] = -fa;
  d[c + 1][5] = -z.g2;
  d[c + 1][11] = z.g3;
  d[c + 2][4] = -y.g2;
  d[c + 2][10] = y.g3;
  d[c + 3][3] = -ft;
  d[c + 4][4] = -y.g1;
  d[c + 4][10] = y.g4;
  d[c + 5][5] = -z.g1;
  d[c + 5][11] = z.g4;

  // Equilibrium of the bar.
  for (int i = 0; i < 4; ++i) {
    d[e + i][i] = 1.0;
    d[e + i][6 + i] = 1.0;
  }
  d[e + 4][2] = -l;
  d[e + 4][4] = 1.0;
  d[e + 4][10] = 1.0;
  d[e + 5][1] = -l;
  d[e + 5][5] = 1.0;
  d[e + 5][11] = 1.0;
}

void TBarra::ResuelveColumnaRigidez(TMatriz& sistema, int indice, double signo, double longitud,
                                    TMatriz& fuerzas) const {
  if (indice < 0 || indice > 5) lanza_fuera_de_rango(indice, 0, 5);
  // A negative sign imposes a first-end displacement: the compatibility rows are rows 0 to 5 and
  // a first-end rotation also moves the second end across the bar by L times the rotation.
  const bool inicial = signo < 0.0;
  const int c = inicial ? 0 : 6;
  for (int i = 0; i < 12; ++i) sistema.datos[i][12] = 0.0;
  sistema.datos[c + indice][12] = signo;
  if (inicial && indice == 4) sistema.datos[c + 2][12] = signo * longitud;
  if (inicial && indice == 5) sistema.datos[c + 1][12] = signo * longitud;

  TMatriz escalonada;
  escalona_matriz(sistema, escalonada);
  auto& a = escalonada.datos;
  dimensiona_matriz(fuerzas, 12, 1, 0.0);
  // Unit pivots: back substitution from F11 down to F0.
  for (int i = 11; i >= 0; --i) {
    double suma = 0.0;
    for (int k = i + 1; k < 12; ++k) suma += a[i][k] * fuerzas.datos[k][0];
    fuerzas.datos[i][0] = a[i][12] - suma;
  }
}

// ---------------------------------------------------------------------------------------------
// Element matrices

void TBarra::CalculaRigidezLocal() {
  CalculaGeometria();
  comprueba_datos_barra(*this);

  TMatriz k;
  rigidez_local_sin_uniones(*this, k);
  // Elastic connections of the rotation about local y (the other ten play no part).
  for (int grado : {4, 10}) {
    const double muelle = rigidez_union(*this, grado);
    if (muelle < RigidezUnionRigida) condensa_union(k, nullptr, grado, muelle);
  }

  for (TMatriz* m : {&K11, &K12, &K21, &K22}) dimensiona_matriz(*m, 6, 6, 0.0);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      K11.datos[i][j] = k.datos[i][j];
      K12.datos[i][j] = k.datos[i][6 + j];
      K21.datos[i][j] = k.datos[6 + i][j];
      K22.datos[i][j] = k.datos[6 + i][6 + j];
    }
  RigidezLocal = std::move(k);
}

void TBarra::CalculaMatrizGiro() {
  dimensiona_matriz(MatrizGiro, 6, 6, 0.0);
  const TTresReales* ejes[3] = {&EjeX, &EjeY, &EjeZ};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      MatrizGiro.datos[i][j] = (*ejes[i])[j];
      MatrizGiro.datos[3 + i][3 + j] = (*ejes[i])[j];
    }
  traspone_matriz(MatrizGiro, MatrizGiroT);
  dimensiona_matriz(MatrizGiro12, 12, 12, 0.0);
  for (int bi = 0; bi < 2; ++bi)
    for (int bj = 0; bj < 2; ++bj)
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j)
          MatrizGiro12.datos[6 * bi + i][6 * bj + j] = MatrizGiro.datos[i][j];
}

void TBarra::CalculaMatrizRigidez() {
  CalculaRigidezLocal();
  CalculaMatrizGiro();
  TMatriz producto;
  const std::pair<const TMatriz*, TMatriz*> bloques[4] = {
      {&K11, &K11G}, {&K12, &K12G}, {&K21, &K21G}, {&K22, &K22G}};
  for (const auto& [local, global] : bloques) {
    multiplica_matrices(MatrizGiroT, *local, producto);
    multiplica_matrices(producto, MatrizGiro, *global);
  }
}
