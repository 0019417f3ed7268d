// Yield-line mechanisms of an end plate.
//
// A mechanism is a strip of plate between a near hinge (towards zmin) and a far hinge (towards
// zmax) with a loaded peak or band between them. Its external work is the bolt-row forces times
// their virtual displacements (1 at the peak or band); its internal work per unit plastic moment
// comes from the yield lines across the plate and the vertical lines at the distance m. The
// scans try candidate hinges and keep the mechanism with the largest ratio of the two, the first
// one found on ties.
//
// Positions and distances in mm, forces in kN. Zero denominators that only a degenerate
// mechanism produces end the request with a message instead of giving an infinite work.

#include "joints/lineas_rotura.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"

namespace joints {

namespace {

// Positions closer than this are the same line (hinges at the plate's edges, band limits).
constexpr double kToleranciaPosicion = 0.001;
// The last trial hinge of a scan may pass the edge by this much (rounding of the steps).
constexpr double kMargenBarrido = 1e-4;
// Trial hinges over the depth of the plate.
constexpr double kPasosBarrido = 60;
// Corner factors of the yield-line pattern: a free corner and a corner beside a stiffened edge.
constexpr double kEsquinaLibre = 0.785;
constexpr double kEsquinaRigida = 0.625;

// The loaded rows of the last collection, indexed from 1 (element 0 unused).
std::vector<double> FuerzasRecogidas(1, 0.0);
std::vector<double> PosicionesRecogidas(1, 0.0);

[[noreturn]] void mecanismo_no_valido(const std::string& motivo) {
  throw ErrorCalculo("Mecanismo de líneas de rotura no válido: " + motivo);
}

// Force and position of row j of the row matrix.
void fila_matriz(const MatrizFilas& filas, size_t j, double& F, double& z) {
  if (filas[j].size() < 3)
    throw ErrorRango("La fila " + std::to_string(j) +
                     " de las fuerzas de los niveles de tornillos no tiene fuerza y posición");
  F = filas[j][1];
  z = filas[j][2];
}

// The best mechanism of a scan: its ratio of external to internal work and its positions.
struct Mejor {
  double ratio = 0;
  double v[5] = {0, 0, 0, 0, 0};
};

// External over internal work; a pattern without internal work has no meaning.
double cociente_trabajos(double W, double K) {
  if (K == 0) mecanismo_no_valido("el trabajo interno de las líneas es nulo");
  return W / K;
}

// One more step of a scan; a step too small to move the hinge would never end it.
double avanza(double x, double paso) {
  const double siguiente = x + paso;
  if (siguiente == x)
    mecanismo_no_valido("el paso del barrido de rótulas es demasiado pequeño para avanzar");
  return siguiente;
}

// The named value `nombre` of the list.
double valor(const TL_Elementos& lista, const char* nombre) {
  const TElemento* e = lista.BuscaPorNombre(nombre);
  if (e == nullptr) throw ErrorPeticion(std::string("No se encontró el valor ") + nombre +
                                        " del mecanismo de líneas de rotura");
  return e->Valor;
}

// a / b where b is the named value (or sum of values) `nombre`.
double divide_mecanismo(double a, double b, const char* nombre) {
  if (b == 0) mecanismo_no_valido(std::string("el valor ") + nombre + " es nulo");
  return a / b;
}

// The bolt row of the joint named by joint message n, which must have its bolt.
const TNivel_TR& nivel_mensaje_union(int n) {
  if (MiDM1 == nullptr) throw ErrorPeticion("No hay ninguna unión cargada");
  const TNivel_TR& nivel = MiDM1->NivelExigido(n);
  tornillo_de(nivel);
  return nivel;
}

}  // namespace

double recoge_filas_cargadas(const MatrizFilas& filas) {
  FuerzasRecogidas.assign(1, 0.0);
  PosicionesRecogidas.assign(1, 0.0);
  for (size_t j = 1; j < filas.size(); ++j) {
    double F = 0, z = 0;
    fila_matriz(filas, j, F, z);
    if (F == 0) continue;
    FuerzasRecogidas.push_back(F);
    PosicionesRecogidas.push_back(z);
  }
  return static_cast<double>(FuerzasRecogidas.size() - 1);
}

double desplazamiento_virtual_triangular(double a, double b, double c, double z, double F) {
  if (z < a || z > c) return 0;
  // Here a ≤ z < b keeps b − a positive.
  if (z < b) return F * (z - a) / (b - a);
  if (c == b) mecanismo_no_valido("la rótula lejana coincide con el vértice cargado");
  return F * (c - z) / (c - b);
}

double desplazamiento_virtual_meseta(double a, double b, double z, double F) {
  return a - kToleranciaPosicion <= z && z <= b + kToleranciaPosicion ? F / 2 : 0;
}

double trabajo_interno_lineas(int borde_inf, int borde_sup, double zmin, double zmax, double q,
                              double zs1, double zs2, double r, double m, double ly) {
  if (r == zs2) mecanismo_no_valido("la rótula lejana coincide con la zona cargada");
  if (zs1 == q) mecanismo_no_valido("la rótula cercana coincide con la zona cargada");
  if (m == 0) mecanismo_no_valido("la distancia m de las líneas verticales es nula");
  double lejana = 2 * ly / (r - zs2);
  double cercana = 2 * ly / (zs1 - q);
  if (borde_sup == 0 && std::fabs(r - zmax) < kToleranciaPosicion) lejana /= 2;
  if (borde_inf == 0 && std::fabs(q - zmin) < kToleranciaPosicion) cercana /= 2;
  return lejana + cercana + 2 * (r - q) / m;
}

double calcula_z_caracteristica_tr(int modo, const MatrizFilas& filas, int borde_inf,
                                   int borde_sup, double nGrupo1, double myGR2, double myGR1,
                                   double ly, double zmax, double zmin) {
  const int N = static_cast<int>(recoge_filas_cargadas(filas));
  const std::vector<double>& F = FuerzasRecogidas;
  const std::vector<double>& z = PosicionesRecogidas;
  const double p = (zmax - zmin) / kPasosBarrido;
  // v: 0 the row index, 1 the far hinge, 2 the peak, 4 the near hinge.
  Mejor mejor;

  // Far-hinge scan: near hinge at zmin, far hinge from just past the row towards zmax.
  for (int s = 1; s <= N; ++s) {
    if (!(zmin < z[s] && z[s] < zmax)) continue;
    const double m = s <= nGrupo1 ? myGR1 : myGR2;
    const double k = redondea_decimales(0, (z[s] - zmin) / p);
    for (double r = zmin + p * (k + 1); r < zmax + kMargenBarrido; r = avanza(r, p)) {
      double W = 0;
      for (int i = 1; i <= N; ++i)
        W += desplazamiento_virtual_triangular(zmin, z[s], r, z[i], F[i] / 2);
      const double K =
          trabajo_interno_lineas(borde_inf, borde_sup, zmin, zmax, zmin, z[s], z[s], r, m, ly);
      const double ratio = cociente_trabajos(W, K);
      if (ratio > mejor.ratio) mejor = {ratio, {static_cast<double>(s), r, z[s], 0, zmin}};
    }
  }

  // Near-hinge scan: far hinge at zmax, near hinge from just before the row towards zmin.
  for (int s = 1; s <= N; ++s) {
    if (!(zmin < z[s] && z[s] < zmax)) continue;
    const double m = s <= nGrupo1 ? myGR1 : myGR2;
    const double k = redondea_decimales(0, (z[s] - zmax) / (-p));
    for (double q = zmax - p * (k + 1); q > zmin - kMargenBarrido; q = avanza(q, -p)) {
      double W = 0;
      for (int i = 1; i <= N; ++i)
        W += desplazamiento_virtual_triangular(q, z[s], zmax, z[i], F[i] / 2);
      const double K =
          trabajo_interno_lineas(borde_inf, borde_sup, zmin, zmax, q, z[s], z[s], zmax, m, ly);
      const double ratio = cociente_trabajos(W, K);
      if (ratio > mejor.ratio) mejor = {ratio, {static_cast<double>(s), zmax, z[s], 0, q}};
    }
  }

  switch (modo) {
    case -1: return mejor.v[0];
    case 1: return mejor.v[1];
    case 2: return mejor.v[2];
    case 4: return mejor.v[4];
    default: return 0;
  }
}

double calcula_z_caracteristica_ch(int modo, const MatrizFilas& filas, int borde_inf,
                                   int borde_sup, double /*no_usado*/, double myGR2,
                                   double myGR1, double ly, double zmax, double zmin) {
  const int N = static_cast<int>(recoge_filas_cargadas(filas));
  const std::vector<double>& F = FuerzasRecogidas;
  const std::vector<double>& z = PosicionesRecogidas;
  const double w = std::fmin(myGR1, myGR2);
  const auto dentro = [&](int i) { return zmin < z[i] && z[i] < zmax; };
  // v[1] … v[4]: zch1 (far hinge), zch2 (band's far end), zch3 (band's near end), zch4 (near
  // hinge).
  Mejor mejor;

  // Bands that start at the first row inside the plate.
  int primera = 0, ultima = 0;
  for (int i = 1; i <= N; ++i)
    if (dentro(i)) {
      if (primera == 0) primera = i;
      ultima = i;
    }
  if (primera != 0) {
    const double p1 = z[primera];
    for (int i = 1; i <= N; ++i) {
      if (!dentro(i)) continue;
      const double lejana = std::fmin(z[i] + w, zmax);
      double W = 0;
      for (int j = 1; j <= N; ++j) W += desplazamiento_virtual_meseta(p1, z[i], z[j], F[j]);
      const double K =
          trabajo_interno_lineas(borde_inf, borde_sup, zmin, zmax, zmin, p1, z[i], lejana, w, ly);
      const double ratio = cociente_trabajos(W, K);
      if (ratio > mejor.ratio) mejor = {ratio, {0, lejana, z[i], p1, zmin}};
    }

    // Bands that end at the last row inside the plate.
    const double p2 = z[ultima];
    for (int j = 1; j <= N; ++j) {
      if (!dentro(j)) continue;
      const double cercana = std::fmax(z[j] - w, zmin);
      double W = 0;
      for (int k = 1; k <= N; ++k) W += desplazamiento_virtual_meseta(z[j], p2, z[k], F[k]);
      const double K =
          trabajo_interno_lineas(borde_inf, borde_sup, zmin, zmax, cercana, z[j], p2, zmax, w, ly);
      const double ratio = cociente_trabajos(W, K);
      if (ratio > mejor.ratio) mejor = {ratio, {0, zmax, p2, z[j], cercana}};
    }
  }

  return modo >= 1 && modo <= 4 ? mejor.v[modo] : 0;
}

int redondea_entero_abajo(double x) {
  const double t = std::trunc(x >= 0 ? x : x - 1);
  if (!(t >= std::numeric_limits<int>::min() && t <= std::numeric_limits<int>::max()))
    throw ErrorRango("El valor no cabe en un número entero");
  return static_cast<int>(t);
}

double TL_Elementos::SUMK(bool forzado) const {
  if (MiDM1 == nullptr) throw ErrorPeticion("No hay ninguna unión cargada");
  const int tipo = MiDM1->TipoUnion();
  int m1 = 74, m2 = 75;
  if (tipo == 101) {
    m1 = 50;
    m2 = 51;
  } else if (tipo == 106 || tipo == 107) {
    m1 = 49;
    m2 = 50;
  }
  const auto v = [this](const char* nombre) { return valor(*this, nombre); };
  const TNivel_TR& fila1 = nivel_mensaje_union(m1);
  const double d01 = fila1.Tornillo->d0;

  if (tipo == 107 && forzado) {
    // The pattern of the extended plate with its own stiffener.
    const double Cy1 = v("Cy1"), Cy2 = v("Cy2"), Cy5 = v("Cy5"), Cy6 = v("Cy6");
    const double Cz5 = v("Cz5"), Cz6 = v("Cz6"), Cz7 = v("Cz7"), Cz8 = v("Cz8");
    const double Cz = Cz5 + Cz6, Cy = Cy5 + Cy6;
    return divide_mecanismo(Cy1, Cz, "Cz5 + Cz6") +
           divide_mecanismo(kEsquinaLibre * Cy2, Cz, "Cz5 + Cz6") +
           divide_mecanismo(Cy5 - d01 / 2, Cz, "Cz5 + Cz6") +
           divide_mecanismo(kEsquinaLibre * (Cy6 - d01 / 2), Cz, "Cz5 + Cz6") +
           divide_mecanismo(kEsquinaLibre * (Cz5 - d01 / 2), Cy, "Cy5 + Cy6") +
           divide_mecanismo(Cz6 - d01 / 2, Cy, "Cy5 + Cy6") +
           divide_mecanismo(Cz7, Cy, "Cy5 + Cy6") +
           divide_mecanismo(kEsquinaLibre * Cz8, Cy, "Cy5 + Cy6");
  }

  const TNivel_TR& fila2 = nivel_mensaje_union(m2);
  const double d02 = fila2.Tornillo->d0;
  const double zmax = v("zmax"), zch1 = v("zch1"), zch2 = v("zch2"), zch3 = v("zch3");
  const double Cy2 = v("Cy2"), Cy3 = v("Cy3"), Cy5 = v("Cy5"), Cy6 = v("Cy6");
  const double Cz5 = v("Cz5"), Cz6 = v("Cz6"), Cz7 = v("Cz7");
  // Every term below divides by one of these.
  for (const char* nombre : {"Cz5", "Cz6", "Cy5", "Cy6"})
    if (v(nombre) == 0) mecanismo_no_valido(std::string("el valor ") + nombre + " es nulo");

  // Top corner.
  double V = kEsquinaRigida;
  if (std::fabs(zch1 - zmax) < kToleranciaPosicion) V = forzado ? kEsquinaLibre : 0;
  double t1 = 0;
  if (V == 0)
    t1 = 0;
  else if (V == kEsquinaRigida)
    t1 = (Cy2 * V + Cy5) / Cz5;
  else
    t1 = (Cy5 * V + Cy2) / Cz5;

  // Holes cut by the horizontal yield line.
  const double z2 = fila2.z;
  const double B = z2 > zch2 ? (fila1.ny / 2 - 0.5) * d01 : (fila2.ny / 2 - 0.5) * d02;
  const double R = V == kEsquinaRigida ? kEsquinaRigida : 1;
  const double t2 = (Cy2 - B) * R / Cz5;

  // Bottom corner.
  double D = 0, t3 = 0;
  if (!forzado) {
    D = kEsquinaRigida;
    if (std::fabs(v("zch4") - v("zmin")) < kToleranciaPosicion)
      D = tipo == 106 || tipo == 107 ? 0 : kEsquinaLibre;
    if (D == 0)
      t3 = 0;
    else if (D == kEsquinaRigida)
      t3 = (Cy2 * D + Cy5) / Cz6;
    else
      t3 = (Cy5 * D + Cy2) / Cz6;
  }
  const double G = D == kEsquinaRigida ? kEsquinaRigida : 1;
  const double t4 = (Cy3 - B) * G / Cz6;

  const double Q = z2 > zch2 ? d01 / 2 : d02 / 2;
  const double J = V == kEsquinaLibre ? kEsquinaLibre : 1;
  const double t5 = (Cy5 - Q) * J / Cz5 + (Cz5 - Q) * J / Cy5;

  const double Q2 = z2 > zch3 ? d01 / 2 : d02 / 2;
  const double Wd = D == kEsquinaLibre ? kEsquinaLibre : 1;
  const double t6 = (Cy6 - Q2) * Wd / Cz6 + (Cz6 - Q2) * Wd / Cy6;

  const double S = Cz7 == 0 ? 0 : Q + Q2;
  const double t7 = S == 0 ? 0 : (Cz7 - S) / Cy6;

  const double P = D == kEsquinaLibre || V == kEsquinaLibre ? kEsquinaLibre : 1;
  const double t8 =
      D == kEsquinaLibre ? (Cz6 * P + Cz5 + Cz7) / Cy5 : (Cz5 * P + Cz6 + Cz7) / Cy5;

  return t1 + t2 + t3 + t4 + t5 + t6 + t7 + t8;
}

double TL_Elementos::SUMWext(const MatrizFilas& filas, const std::string& mecanismo) const {
  double suma = 0;
  if (mecanismo == "M0") {
    if (filas.size() < 2) return 0;
    double F = 0, z = 0;
    fila_matriz(filas, 1, F, z);
    return F != 0 ? F / 2 : 0;
  }
  if (mecanismo == "M1") {
    const double zch1 = valor(*this, "zch1"), zch2 = valor(*this, "zch2"),
                 zch4 = valor(*this, "zch4");
    for (size_t j = 1; j < filas.size(); ++j) {
      double F = 0, z = 0;
      fila_matriz(filas, j, F, z);
      if (F == 0) continue;
      if (zch2 == zch4) mecanismo_no_valido("zch2 coincide con zch4");
      if (zch2 == zch1) mecanismo_no_valido("zch2 coincide con zch1");
      double e = std::fmin((z - zch4) / (zch2 - zch4), (z - zch1) / (zch2 - zch1));
      if (e < 0) e = 0;
      suma += e * F / 2;
    }
    return suma;
  }
  if (mecanismo == "M2") {
    const double zch2 = valor(*this, "zch2"), zch3 = valor(*this, "zch3");
    for (size_t j = 1; j < filas.size(); ++j) {
      double F = 0, z = 0;
      fila_matriz(filas, j, F, z);
      if (F == 0) continue;
      if (z <= zch2 + kToleranciaPosicion && z >= zch3 - kToleranciaPosicion) suma += F / 2;
    }
    return suma;
  }
  return 0;
}

}  // namespace joints
