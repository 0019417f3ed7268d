// The bar element: section properties along the bar, flexibility integrals, the local stiffness
// solved from the element's flexibility system, elastic end connections, rotation matrices and the
// stiffness blocks in global axes.

#include "frame/barra.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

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

// The flexibility integrals of the element: axial, torsion, and g1 .. g4 of each bending axis from
// the four integrals of 1, x, L - x and x·(L - x) over E·I.
struct Flexion {
  double g1, g2, g3, g4;
};
struct Flexibilidades {
  double l, fa, ft;
  Flexion y, z;
};

// All of them in one pass along the bar from the properties at the points; each integral is the
// one IntegraFlexibilidad and IntegraTorsion give.
Flexibilidades flexibilidades(const TBarra& b, const PropiedadesEnPuntos& p) {
  const double l = b.Longitud;
  const double E = b.E, G = b.G;
  // 0 axial, 1 torsion, 2 .. 5 about y and 6 .. 9 about z with the weights 1, x, L - x, x·(L - x).
  double v[10];
  integra_simpson_varias<10>(
      l, IntervalosSimpson,
      [&](int i, double x, double (&f)[10]) {
        f[0] = 1.0 / (E * p.area[i]);
        f[1] = 1.0 / (G * p.torsion[i]);
        const double pesos[4] = {1.0, x, l - x, x * (l - x)};
        const double iy = p.inercia_y[i], iz = p.inercia_z[i];
        for (int k = 0; k < 4; ++k) {
          f[2 + k] = pesos[k] / (E * iy);
          f[6 + k] = pesos[k] / (E * iz);
        }
      },
      v);
  auto flexion = [&](const double* i) {
    return Flexion{i[0] - i[1] / l, i[2] - i[3] / l, i[3] / l, i[1] / l};
  };
  return Flexibilidades{l, v[0], v[1], flexion(v + 2), flexion(v + 6)};
}

// Writes the twelve equations of the element system into columns 0 to 11 of `d` (which the caller
// has zeroed); `extremo_inicial`: the first end's displacements are imposed.
template <class Filas>
void escribe_sistema(const Flexibilidades& f, bool extremo_inicial, Filas& d) {
  const double l = f.l;
  const Flexion& y = f.y;
  const Flexion& z = f.z;
  const int c = extremo_inicial ? 0 : 6;  // compatibility rows
  const int e = extremo_inicial ? 6 : 0;  // equilibrium rows

  // Compatibility of the second end with the first, one per local degree of freedom. The end
  // connections do not enter here: an elastic connection is condensed afterwards in series with
  // the bar end (condensa_union).
  d[c + 0][0] = -f.fa;
  d[c + 1][5] = -z.g2;
  d[c + 1][11] = z.g3;
  d[c + 2][4] = -y.g2;
  d[c + 2][10] = y.g3;
  d[c + 3][3] = -f.ft;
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

// The six unit displacements of one end solved together: the system with its six right-hand sides
// (columns 12 to 17) goes through the elimination of escalona_matriz, step for step, and each
// column through the back substitution of ResuelveColumnaRigidez, so that every row is the one a
// single solution gives. The pivots depend on the coefficients alone; only a system with a column
// without pivot (which a single solution would carry on into its right-hand side) is left to the
// single solutions: false then.
bool resuelve_extremo(const Flexibilidades& fl, bool inicial, Matriz12& rigidez) {
  constexpr int Columnas = 18;
  double a[12][Columnas] = {};
  escribe_sistema(fl, inicial, a);
  const int c0 = inicial ? 0 : 6;
  const double signo = inicial ? -1.0 : 1.0;
  for (int i = 0; i < 6; ++i) {
    a[c0 + i][12 + i] = signo;
    // A first-end rotation also moves the second end across the bar by L times the rotation.
    if (inicial && i == 4) a[c0 + 2][12 + i] = signo * fl.l;
    if (inicial && i == 5) a[c0 + 1][12 + i] = signo * fl.l;
  }
  for (int r = 0; r < 12; ++r) {
    const int c = r;  // no column is skipped
    int p = r;
    for (int i = r + 1; i < 12; ++i)
      if (std::fabs(a[i][c]) > std::fabs(a[p][c])) p = i;
    if (a[p][c] == 0.0) return false;
    if (p != r) std::swap(a[r], a[p]);
    const double pivote = a[r][c];
    for (int j = Columnas - 1; j >= 0; --j) a[r][j] = a[r][j] / pivote;
    for (int i = r + 1; i < 12; ++i) {
      // escalona_matriz goes from the right: the columns after the pivot's use the row's entry
      // in the pivot's column as it was, those before it (zeros of the pivot row) the new one.
      const double f = a[i][c];
      for (int j = Columnas - 1; j > c; --j) a[i][j] = a[i][j] - f * a[r][j];
      a[i][c] = a[i][c] - a[i][c] * a[r][c];
      for (int j = c - 1; j >= 0; --j) a[i][j] = a[i][j] - a[i][c] * a[r][j];
    }
  }
  const int fila0 = inicial ? 0 : 6;
  for (int q = 0; q < 6; ++q) {
    double fuerzas[12];
    for (int i = 11; i >= 0; --i) {
      double suma = 0.0;
      for (int k = i + 1; k < 12; ++k) suma += a[i][k] * fuerzas[k];
      fuerzas[i] = a[i][12 + q] - suma;
    }
    for (int j = 0; j < 12; ++j) rigidez[fila0 + q][j] = fuerzas[j];
  }
  return true;
}

// Condensation of an elastic connection (condensa_union) on a matrix of rows d[i][j] and, when
// given, on the load vector through `carga(i)`.
template <class Filas, class Carga>
void condensa(Filas& d, Carga* carga, int r, double muelle) {
  const double krr = d[r][r];
  const double den = krr + muelle;
  if (!(den > 0.0)) {  // nothing joins the rotation: it is simply free
    for (int i = 0; i < 12; ++i) d[r][i] = d[i][r] = 0.0;
    if (carga) (*carga)(r) = 0.0;
    return;
  }
  const double factor = muelle / den;
  Filas c = d;
  for (int i = 0; i < 12; ++i) {
    if (i == r) continue;
    for (int j = 0; j < 12; ++j) {
      if (j == r) continue;
      c[i][j] = d[i][j] - d[i][r] * d[r][j] / den;
    }
    c[i][r] = d[i][r] * factor;
    c[r][i] = d[r][i] * factor;
  }
  c[r][r] = krr * factor;
  if (carga) {
    auto& f = *carga;
    const double fr = f(r);
    for (int i = 0; i < 12; ++i)
      if (i != r) f(i) = f(i) - d[i][r] * fr / den;
    f(r) = fr * factor;
  }
  d = std::move(c);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Free routines

void propiedades_en_puntos(const TBarra& b, PropiedadesEnPuntos& p) {
  double x = 0.0;
  const double h = b.Longitud / IntervalosSimpson;
  for (int i = 0; i <= IntervalosSimpson; ++i, x += h) {
    p.area[i] = b.AreaEnX(x);
    p.inercia_y[i] = b.InerciaEnX('y', x);
    p.inercia_z[i] = b.InerciaEnX('z', x);
    p.torsion[i] = b.InerciaTorsionEnX(x);
  }
}

namespace {

// The section files (host form) that give station k (0, L/2, L) of the bar its properties: with
// three section objects each its own, with two the first at 0, the second at L and both at L/2.
std::vector<std::string> archivos_estacion(const TBarra& b, int k) {
  std::vector<int> objetos;
  const int n = static_cast<int>(b.Secciones.longitud());
  if (n >= 3)
    objetos = {k};
  else if (n == 2)
    objetos = k == 0 ? std::vector<int>{0} : k == 2 ? std::vector<int>{1} : std::vector<int>{0, 1};
  else if (n == 1)
    objetos = {0};
  std::vector<std::string> archivos;
  for (const int i : objetos) {
    const std::string archivo = b.Secciones[i].ArchivoSeccion();
    if (!archivo.empty()) archivos.push_back(ruta_pantalla(archivo));
  }
  return archivos;
}

// What is wrong of a bar that comprueba_datos_barra refuses: the first of its length, moduli and
// section properties that is not a positive number, with its value and, for a section property,
// the point along the bar and the section files that give it there (those of the stations where
// it is not positive, or all of the bar's when it only goes wrong between them).
std::string propiedad_no_positiva(const TBarra& b, const PropiedadesEnPuntos& p) {
  const auto valor = [](double v, const char* unidad) {
    return formatea_general(v, 6) + " " + unidad;
  };
  if (!positivo(b.Longitud)) return "la longitud vale " + valor(b.Longitud, "m");
  if (!positivo(b.E)) return "el módulo E vale " + valor(b.E, "kN/m2");
  if (!positivo(b.G)) return "el módulo G vale " + valor(b.G, "kN/m2");
  struct Propiedad {
    const char* nombre;
    const char* unidad;
    const double* puntos;
    const TTresReales& estaciones;
  };
  const Propiedad propiedades[] = {{"el área", "m2", p.area, b.Area},
                                   {"la inercia Iy", "m4", p.inercia_y, b.InerciaY},
                                   {"la inercia Iz", "m4", p.inercia_z, b.InerciaZ},
                                   {"la constante de torsión", "m4", p.torsion, b.InerciaTorsion}};
  const double h = b.Longitud / IntervalosSimpson;
  for (const Propiedad& q : propiedades)
    for (int i = 0; i <= IntervalosSimpson; ++i) {
      if (positivo(q.puntos[i])) continue;
      std::vector<std::string> archivos;
      const auto anade = [&](int k) {
        for (const std::string& a : archivos_estacion(b, k))
          if (std::find(archivos.begin(), archivos.end(), a) == archivos.end())
            archivos.push_back(a);
      };
      for (int k = 0; k < 3; ++k)
        if (!positivo(q.estaciones[k])) anade(k);
      if (archivos.empty())
        for (int k = 0; k < 3; ++k) anade(k);
      std::string texto = std::string(q.nombre) + " vale " + valor(q.puntos[i], q.unidad) +
                          " en x = " + formatea_general(i * h, 6) + " m";
      if (!archivos.empty()) {
        texto += archivos.size() == 1 ? " (sección " : " (secciones ";
        for (std::size_t j = 0; j < archivos.size(); ++j)
          texto += (j == 0 ? "" : j + 1 == archivos.size() ? " y " : ", ") + archivos[j];
        texto += ")";
      }
      return texto;
    }
  return {};
}

}  // namespace

void propiedades_comprobadas(const TBarra& b, PropiedadesEnPuntos& p) {
  propiedades_en_puntos(b, p);
  const std::string mal = propiedad_no_positiva(b, p);
  if (mal.empty()) return;
  muestra_mensaje("Error en la barra " + b.Nombre + ": " + mal +
                  "; la longitud, los módulos E y G y el área, las inercias y la constante de "
                  "torsión de la sección a lo largo de la barra deben ser positivos.");
  detiene_programa();
}

void comprueba_datos_barra(const TBarra& b) {
  PropiedadesEnPuntos p;
  propiedades_comprobadas(b, p);
}

void rigidez_local_sin_uniones(const TBarra& barra, const PropiedadesEnPuntos& p,
                               Matriz12& rigidez) {
  const Flexibilidades fl = flexibilidades(barra, p);
  // First-end unit displacements (compatibility rows first), then second-end ones.
  for (int extremo = 0; extremo < 2; ++extremo) {
    const bool inicial = extremo == 0;
    if (resuelve_extremo(fl, inicial, rigidez)) continue;
    TMatriz sistema, fuerzas;
    barra.PlanteaSistemaFlexibilidad(sistema, inicial);
    for (int i = 0; i < 6; ++i) {
      barra.ResuelveColumnaRigidez(sistema, i, inicial ? -1.0 : 1.0, barra.Longitud, fuerzas);
      for (int j = 0; j < 12; ++j) rigidez[6 * extremo + i][j] = fuerzas.datos[j][0];
    }
  }
}

void rigidez_local_sin_uniones(const TBarra& barra, Matriz12& rigidez) {
  PropiedadesEnPuntos p;
  propiedades_en_puntos(barra, p);
  rigidez_local_sin_uniones(barra, p, rigidez);
}

void rigidez_local_sin_uniones(const TBarra& barra, TMatriz& rigidez) {
  Matriz12 k;
  rigidez_local_sin_uniones(barra, k);
  dimensiona_matriz(rigidez, 12, 12, 0.0);
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) rigidez.datos[i][j] = k[i][j];
}

void condensa_union(Matriz12& k, Vector12* cargas, int r, double muelle) {
  // The bar end's rotation b is an inner degree of freedom joined to the node's rotation n by the
  // spring: the bar's row r now acts on b, and the spring adds [k -k; -k k] on (b, n). Eliminating
  // b with its own equation (K_rr + k)·b = k·n - Σ K_rj·u_j - f_r gives, for the other rows,
  // K_ij - K_ir·K_rj/(K_rr + k), and for the node's rotation k·K_rj/(K_rr + k).
  auto carga = [cargas](int i) -> double& { return (*cargas)[static_cast<std::size_t>(i)]; };
  condensa(k, cargas ? &carga : nullptr, r, muelle);
}

void condensa_union(TMatriz& k, TMatriz* cargas, int r, double muelle) {
  auto carga = [cargas](int i) -> double& { return cargas->datos[i][0]; };
  condensa(k.datos, cargas ? &carga : nullptr, r, muelle);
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
  PropiedadesEnPuntos p;
  propiedades_en_puntos(*this, p);
  const Flexibilidades f = flexibilidades(*this, p);
  dimensiona_matriz(s, 12, 13, 0.0);
  escribe_sistema(f, extremo_inicial, s.datos);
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
  PropiedadesEnPuntos p;
  propiedades_comprobadas(*this, p);

  Matriz12 k;
  rigidez_local_sin_uniones(*this, p, k);
  // Elastic connections of the rotation about local y (the other ten play no part).
  for (int grado : {4, 10}) {
    const double muelle = rigidez_union(*this, grado);
    if (muelle < RigidezUnionRigida) condensa_union(k, nullptr, grado, muelle);
  }

  // The matrices keep their storage from one assembly to the next.
  for (TMatriz* m : {&K11, &K12, &K21, &K22}) dimensiona_matriz(*m, 6, 6, 0.0);
  dimensiona_matriz(RigidezLocal, 12, 12, 0.0);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      K11.datos[i][j] = k[i][j];
      K12.datos[i][j] = k[i][6 + j];
      K21.datos[i][j] = k[6 + i][j];
      K22.datos[i][j] = k[6 + i][6 + j];
    }
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j) RigidezLocal.datos[i][j] = k[i][j];
}

void TBarra::CalculaMatrizGiro() {
  dimensiona_matriz(MatrizGiro, 6, 6, 0.0);
  const TTresReales* ejes[3] = {&EjeX, &EjeY, &EjeZ};
  // Rotations and moments: the element's index 4 turns about -y (it is the slope dw/dx) and the
  // node's index 4 about -Y (counter-clockwise in the XZ plane), while indices 3 and 5 turn about
  // their axes on both sides; each of the two enters with its own sign.
  // A zero keeps its sign bit, so that a frame in the XZ plane is worked out to the last bit as
  // it always was.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const double coseno = (*ejes[i])[j];
      MatrizGiro.datos[i][j] = coseno;
      MatrizGiro.datos[3 + i][3 + j] =
          SignoGiro[i] * SignoGiro[j] < 0.0 && coseno != 0.0 ? -coseno : coseno;
    }
  dimensiona_matriz(MatrizGiroT, 6, 6, 0.0);
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) MatrizGiroT.datos[i][j] = MatrizGiro.datos[j][i];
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
  // MatrizGiroT × block × MatrizGiro, each product summed from 0 in the order of
  // multiplica_matrices, on copies held in place.
  double giro[6][6], giro_t[6][6];
  for (int i = 0; i < 6; ++i)
    for (int j = 0; j < 6; ++j) {
      giro[i][j] = MatrizGiro.datos[i][j];
      giro_t[i][j] = MatrizGiroT.datos[i][j];
    }
  const std::pair<const TMatriz*, TMatriz*> bloques[4] = {
      {&K11, &K11G}, {&K12, &K12G}, {&K21, &K21G}, {&K22, &K22G}};
  for (const auto& [local, global] : bloques) {
    double producto[6][6];
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        double s = 0.0;
        for (int k = 0; k < 6; ++k) s += giro_t[i][k] * local->datos[k][j];
        producto[i][j] = s;
      }
    dimensiona_matriz(*global, 6, 6, 0.0);
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) {
        double s = 0.0;
        for (int k = 0; k < 6; ++k) s += producto[i][k] * giro[k][j];
        global->datos[i][j] = s;
      }
  }
}
