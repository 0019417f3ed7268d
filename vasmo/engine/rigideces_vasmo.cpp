// Lengths and angles of the bars, their local stiffness from the flexibility integrals with the
// end releases condensed out, the transformation matrices and the listings of both.
//
// Local stiffness. With the integrals over the bar I0 = ∫A/D, I1 = ∫x A/D, I2 = ∫(L-x) A/D,
// I3 = ∫x(L-x) A/D, J0 = ∫S/D, J2 = ∫(L-x) S/D and K0 = ∫I/D, the axial stiffness is
// a = 1 / (K0 - e J0) and the bending terms come from inverting the flexibility of the bar
// cantilevered from node 2 (P = I0 - I1/L, Q = I2 - I3/L, Δ = P I3/L - Q I1/L). K21 is the
// transpose of K12 and K22 follows from the equilibrium of the bar. The eccentricity is that of the
// start section: the matrix is in equilibrium when the centroid keeps its depth along the bar; a
// centroid that moves along the bar leaves the moment row of node 1 slightly out of balance.
//
// End releases. A released freedom r is condensed out of the 6x6 matrix: K' = K - k kᵀ / k_rr with
// k the column r. Row and column r vanish and, wherever every rigid motion r_b has K r_b = 0 and
// r_bᵀ K = 0, the condensed matrix keeps both; a prismatic bar with a hinge at one end gets
// 3EI/L³, 3EI/L² and 3EI/L.

#include "vasmo/engine/rigideces_vasmo.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/proceso.hpp"
#include "vasmo/engine/calculo_en_curso_vasmo.hpp"
#include "vasmo/engine/integrales_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

std::unique_ptr<rigidez_barra> RigidecesBarras;
transformaciones_barras TransformacionesBarras;
std::unique_ptr<fila_sistema> FilasSistema;

namespace {

// Frees a list iteratively (a recursive destruction would go one frame per record).
template <class R>
void libera_lista(std::unique_ptr<R>& cabeza) {
  while (cabeza) cabeza = std::move(cabeza->siguiente);
}

using Matriz6x6 = std::array<std::array<double, 6>, 6>;

Matriz3x3& bloque(rigidez_barra& m, int fila_nudo, int columna_nudo) {
  if (fila_nudo == 1) return columna_nudo == 1 ? m.K11 : m.K12;
  return columna_nudo == 1 ? m.K21 : m.K22;
}

Matriz6x6 a_6x6(rigidez_barra& m) {
  Matriz6x6 k{};
  for (int fn = 1; fn <= 2; ++fn)
    for (int cn = 1; cn <= 2; ++cn) {
      const Matriz3x3& b = std::as_const(bloque(m, fn, cn));
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) k[3 * (fn - 1) + r - 1][3 * (cn - 1) + c - 1] = b[r][c];
    }
  return k;
}

void de_6x6(const Matriz6x6& k, rigidez_barra& m) {
  for (int fn = 1; fn <= 2; ++fn)
    for (int cn = 1; cn <= 2; ++cn) {
      Matriz3x3& b = bloque(m, fn, cn);
      for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) b[r][c] = k[3 * (fn - 1) + r - 1][3 * (cn - 1) + c - 1];
    }
}

// Condenses freedom r (0..5) out of k; a freedom with no stiffness is left to be cleared.
void condensa(Matriz6x6& k, int r) {
  const double krr = k[r][r];
  if (krr == 0.0) return;
  const Matriz6x6 k0 = k;
  for (int f = 0; f < 6; ++f)
    for (int c = 0; c < 6; ++c) k[f][c] = k0[f][c] - k0[f][r] * k0[r][c] / krr;
}

void anula_bloques(rigidez_barra& m) {
  for (Matriz3x3* b : {&m.K11, &m.K12, &m.K21, &m.K22}) *b = Matriz3x3{};
}

void escribe_bloque(TArchivoTexto& f, const Matriz3x3& b) {
  for (int r = 1; r <= 3; ++r) {
    std::string linea;
    for (int c = 1; c <= 3; ++c) linea += formatea_cientifico(b[r][c]) + " ";
    f.escribe_linea(linea);
  }
  f.escribe_linea();
}

void escribe_barra_debug(TArchivoTexto& f, int i, const rigidez_barra& m) {
  f.escribe_linea("barra nº" + std::to_string(i));
  f.escribe_linea();
  for (const Matriz3x3* b : {&m.K11, &m.K12, &m.K21, &m.K22}) escribe_bloque(f, *b);
}

double cuatro_decimales(double v) { return static_cast<double>(redondea_par(v * 10000)) / 10000; }

// e = Bh[1] / Ah[1] of an active bar; a start section without area stops the calculation.
double excentricidad(int i) {
  const barra& b = std::as_const(Barras)[i];
  if (b.Ah[1] == 0.0) detiene_con_mensaje("Área nula en la barra " + std::to_string(i));
  return b.Bh[1] / b.Ah[1];
}

}  // namespace

void reinicia_rigideces_vasmo() {
  libera_lista(RigidecesBarras);
  libera_lista(FilasSistema);
  TransformacionesBarras = transformaciones_barras{};
}

bool esta_barra_activa_paso(int i) {
  const barra& b = std::as_const(Barras)[i];
  if (b.t_ini < TiempoActual && TiempoActual < b.t_fin) return true;
  return std::fabs(b.t_ini - TiempoActual) < kToleranciaTiempoActivacion &&
         std::fabs(TiempoActual - TiempoReferencia) < kToleranciaTiempoActivacion;
}

void calcula_longitud_angulo_barras() {
  for (int i = 1; i <= NumBarras; ++i) {
    const barra& b = std::as_const(Barras)[i];
    const nudo_vasmo& n1 = std::as_const(Nudos)[b.nudo1];
    const nudo_vasmo& n2 = std::as_const(Nudos)[b.nudo2];
    const double dx = n2.x - n1.x;
    const double dy = n2.y - n1.y;
    LongitudBarra[i] = std::sqrt(dx * dx + dy * dy);
    if (dx != 0.0)
      AnguloBarra[i] = calcula_angulo_segmento(n1.x, n1.y, n2.x, n2.y);
    else
      AnguloBarra[i] = dy > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
  }
}

void calcula_rigidez_local_barra(int i, rigidez_barra& m) {
  comprueba_longitud_barra(i);
  const double L = std::as_const(LongitudBarra)[i];
  const auto [I0, I1, I2, I3, J0, J2, K0] = integra_rigidez_barra(i, kSubintervalosRigidez);
  const double P = I0 - I1 / L;
  const double Q = I2 - I3 / L;
  const double delta = P * I3 / L - Q * I1 / L;
  if (delta == 0.0) detiene_con_mensaje("Delta nulo en la barra " + std::to_string(i));
  const double e = excentricidad(i);
  if (K0 - e * J0 == 0.0)
    detiene_con_mensaje("Rigidez axial nula en la barra " + std::to_string(i));
  const double a = 1 / (K0 - e * J0);

  Matriz3x3& K11 = m.K11;
  Matriz3x3& K12 = m.K12;
  K11[1][1] = a;
  K11[1][2] = 0;
  K11[1][3] = -a * e;
  K11[2][1] = 0;
  K11[2][3] = (I1 / L) / delta;
  K12[2][3] = P / delta;
  K11[2][2] = -(K12[2][3] + K11[2][3]) / L;
  K11[3][1] = K11[1][3];
  K11[3][2] = K11[2][3];
  K11[3][3] = ((-I1 / L) * (L - K11[1][3] * J2) + (1 - K11[1][3] * J0) * I3 / L) / delta;

  K12[1][1] = -a;
  K12[1][2] = 0;
  K12[1][3] = a * e;
  K12[2][1] = 0;
  K12[2][2] = -K11[2][2];
  K12[3][1] = a * e;
  K12[3][2] = -K11[2][3];
  K12[3][3] = -(P * (L - K11[1][3] * J2) - (1 - K11[1][3] * J0) * Q) / delta;

  for (int r = 1; r <= 3; ++r)
    for (int c = 1; c <= 3; ++c) m.K21[r][c] = K12[c][r];
  for (int r = 1; r <= 3; ++r) {
    m.K22[r][1] = -m.K21[r][1];
    m.K22[r][2] = -m.K21[r][2];
    m.K22[r][3] = -m.K21[r][2] * L - m.K21[r][3];
  }
}

void anula_fila_columna_bloque(int k, Matriz3x3& bloque, bool tambien_columna) {
  for (int c = 1; c <= 3; ++c) bloque[k][c] = 0;
  if (tambien_columna)
    for (int r = 1; r <= 3; ++r) bloque[r][k] = 0;
}

void anula_columna_fila_bloque(int k, Matriz3x3& bloque, bool tambien_fila) {
  for (int r = 1; r <= 3; ++r) bloque[r][k] = 0;
  if (tambien_fila)
    for (int c = 1; c <= 3; ++c) bloque[k][c] = 0;
}

void aplica_articulaciones_barra(rigidez_barra& m, const TablaFija<bool, 1, 3>& nudo1,
                                 const TablaFija<bool, 1, 3>& nudo2) {
  for (int nudo = 1; nudo <= 2; ++nudo) {
    const TablaFija<bool, 1, 3>& libera = nudo == 1 ? nudo1 : nudo2;
    for (int k = 1; k <= 3; ++k) {
      if (!libera[k]) continue;
      Matriz6x6 k6 = a_6x6(m);
      condensa(k6, 3 * (nudo - 1) + k - 1);
      de_6x6(k6, m);
      // The condensed row and column are zero up to rounding: make them exactly zero.
      const int otro = 3 - nudo;
      anula_fila_columna_bloque(k, bloque(m, nudo, nudo), true);
      anula_fila_columna_bloque(k, bloque(m, nudo, otro), false);
      anula_columna_fila_bloque(k, bloque(m, otro, nudo), false);
    }
  }
}

void calcula_rigideces_barras(bool nueva_lista) {
  if (nueva_lista) {
    libera_lista(RigidecesBarras);
    RigidecesBarras = std::make_unique<rigidez_barra>();
  }
  // The listing of the bar matrices is for whoever debugs the engine: written only on request.
  const bool depuracion = depuracion_pedida();
  TArchivoTexto f;
  if (depuracion) crea_archivo_vasmo(f, CarpetaVmr + "debug.");
  rigidez_barra* actual = RigidecesBarras.get();
  for (int i = 1; i <= NumBarras; ++i) {
    if (actual == nullptr) throw ErrorRango("Lista de rigideces más corta que las barras");
    if (nueva_lista) actual->siguiente.reset();
    anula_bloques(*actual);
    if (esta_barra_activa_paso(i)) calcula_rigidez_local_barra(i, *actual);
    const barra& b = std::as_const(Barras)[i];
    aplica_articulaciones_barra(*actual, b.articulacion_nudo1, b.articulacion_nudo2);
    if (depuracion) escribe_barra_debug(f, i, *actual);
    if (nueva_lista) actual->siguiente = std::make_unique<rigidez_barra>();
    actual = actual->siguiente.get();
  }
  if (depuracion) f.cierra();
  if (nueva_lista && actual != nullptr) actual->siguiente.reset();
}

void calcula_matrices_transformacion() {
  for (int i = 1; i <= NumBarras; ++i) {
    Matriz3x3 T;
    Matriz3x3 Tt;
    if (esta_barra_activa_paso(i)) {
      const double angulo = std::as_const(AnguloBarra)[i];
      const double c = cuatro_decimales(std::cos(angulo));
      const double s = cuatro_decimales(std::sin(angulo));
      const double e = excentricidad(i);
      T[1][1] = c, T[1][2] = -s, T[1][3] = 0;
      T[2][1] = s, T[2][2] = c, T[2][3] = 0;
      T[3][1] = e, T[3][2] = 0, T[3][3] = 1;
      for (int r = 1; r <= 3; ++r)
        for (int k = 1; k <= 3; ++k) Tt[r][k] = std::as_const(T)[k][r];
    }
    TransformacionesBarras.T[i] = T;
    TransformacionesBarras.traspuesta[i] = Tt;
  }
}

namespace {

// Reals of one node in a dump: rows 1..3 of its first and second blocks and its three loads.
constexpr std::size_t kRealesVolcadoNudo = 2 * 9 + 3;

// A dump of the rows as they stood when it was asked for, kept while a run goes on: each step
// rewrites the same three files, so only the last step's dumps reach the disk, when the run ends.
struct volcado_sistema {
  std::string nombre;
  std::string titulo;
  std::vector<double> reales;  // kRealesVolcadoNudo per node, nodes in order
};

std::vector<volcado_sistema> VolcadosPendientes;

void escribe_volcado(const volcado_sistema& v) {
  TArchivoTexto f;
  crea_archivo_vasmo(f, v.nombre);
  // The whole listing is built first and written at once.
  std::string texto = v.titulo;
  texto += "\r\n\r\n\r\n";
  const std::size_t nudos = v.reales.size() / kRealesVolcadoNudo;
  const double* x = v.reales.data();
  for (std::size_t n = 1; n <= nudos; ++n) {
    texto += "Nudo: ";
    texto += std::to_string(n);
    texto += "\r\n\r\n";
    for (int r = 1; r <= 3; ++r) {
      for (int k = 0; k < 6; ++k) {
        texto += formatea_cientifico(*x++);
        texto += ' ';
      }
      texto += formatea_cientifico(*x++);
      texto += "\r\n";
    }
    texto += "\r\n";
  }
  f.escribe(texto);
  f.cierra();
}

}  // namespace

void vuelca_sistema_nudos(const std::string& extension, const std::string& titulo) {
  volcado_sistema v{TituloObra + "R." + extension, titulo, {}};
  v.reales.reserve(static_cast<std::size_t>(std::max(NumNudos, 0)) * kRealesVolcadoNudo);
  const fila_sistema* fila = FilasSistema.get();
  for (int n = 1; n <= NumNudos && fila != nullptr; ++n, fila = fila->siguiente.get())
    for (int r = 1; r <= 3; ++r) {
      for (int b = 1; b <= 2; ++b)
        for (int c = 1; c <= 3; ++c) v.reales.push_back(fila->bloques[b][r][c]);
      v.reales.push_back(fila->cargas[r]);
    }
  if (!calculo_en_curso()) {
    escribe_volcado(v);
    return;
  }
  const auto mismo = std::find_if(VolcadosPendientes.begin(), VolcadosPendientes.end(),
                                  [&](const volcado_sistema& p) { return p.nombre == v.nombre; });
  if (mismo != VolcadosPendientes.end())
    *mismo = std::move(v);
  else
    VolcadosPendientes.push_back(std::move(v));
}

void escribe_volcados_sistema() {
  for (const volcado_sistema& v : VolcadosPendientes) escribe_volcado(v);
  VolcadosPendientes.clear();
}

void olvida_volcados_sistema() {
  VolcadosPendientes.clear();
  VolcadosPendientes.shrink_to_fit();
}
