// Result lines of one step of the frame solution and the accumulated-displacement file.

#include "vasmo/engine/lineas_paso_vasmo.hpp"

#include <utility>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"
#include "vasmo/engine/vectores_paso_vasmo.hpp"

// Indexed [direction][node], with direction 1 to 3. The reader refills it and the writer adds the
// step to it without storing the sum back, so within a step the read has to come before the write.
TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3> DesplazamientosAcumulados;

namespace {

// Four columns, the same width as the "*   " mark of an inactive node, so marked and unmarked
// lines stay aligned.
const std::string kSeparador = "    ";

std::string entero_paso(int i, int ancho) { return alinea_derecha(std::to_string(i), ancho); }
std::string real_paso(double x, int ancho, int decimales) {
  return formatea_fijo(x, decimales, ancho);
}

// Opens <name> for appending; ErrorES when it cannot.
void abre_anadir_o_lanza(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.abre_anadir()) throw ErrorES(resultado_es(), nombre);
}

std::string linea_tiempo() { return "Tiempo: " + formatea_fijo(TiempoActual, 2) + " días"; }

// The three values of node q in r:12:6 with four blanks between them.
std::string tres_valores(double u, double v, double giro) {
  return real_paso(u, 12, 6) + kSeparador + real_paso(v, 12, 6) + kSeparador +
         real_paso(giro, 12, 6);
}

// The step vector is flat, with three consecutive values per node: node 2, direction 3 is entry
// 3·(2 - 1) + 3 = 6. The totals are indexed [direction][node] instead.
double paso(int q, int d) { return std::as_const(DesplazamientosPaso)[3 * (q - 1) + d]; }

}  // namespace

// Both files are opened before any line is written, so a failure on the second throws while
// neither has received part of the block.
void escribe_desplazamientos_des() {
  TArchivoTexto des;
  TArchivoTexto parc;
  abre_anadir_o_lanza(des, TituloObra + ".DES");
  abre_anadir_o_lanza(parc, TituloObra + ".DESPARC");
  const auto& total = std::as_const(DesplazamientosTotales);
  for (int q = 1; q <= NumNudos; ++q) {
    const std::string inicio = real_paso(TiempoActual, 8, 2) + entero_paso(q, 8) +
                               (es_nudo_inactivo(q) ? "*   " : kSeparador);
    const std::string totales = tres_valores(total[1][q], total[2][q], total[3][q]);
    des.escribe_linea(inicio + totales);
    // No separator stands between the two groups: only the padding of the first total to 12
    // columns keeps it apart from the last step value.
    parc.escribe_linea(inicio + tres_valores(paso(q, 1), paso(q, 2), paso(q, 3)) + totales);
  }
  des.escribe_linea();
  parc.escribe_linea();
  des.cierra();
  parc.cierra();
}

void escribe_reacciones_rea() {
  TArchivoTexto f;
  abre_anadir_o_lanza(f, TituloObra + ".REA");
  f.escribe_linea(linea_tiempo());
  f.escribe_linea();
  const auto& r = std::as_const(ReaccionesPaso);
  const auto& apoyos = std::as_const(Apoyos);
  for (int j = 1; j <= NumApoyos; ++j) {
    const int q = apoyos[j].nudo;
    const bool inactivo = es_nudo_inactivo(q);
    // The star takes one column from the first field (1 + 16 = 17), so the three reactions keep
    // their columns.
    f.escribe_linea(entero_paso(q, 3) +
                    (inactivo ? "*" + real_paso(r[1][q], 16, 3) : real_paso(r[1][q], 17, 3)) +
                    real_paso(r[2][q], 17, 3) + real_paso(r[3][q], 17, 3));
  }
  f.escribe_linea();
  f.cierra();
}

void escribe_esfuerzos_esf() {
  TArchivoTexto f;
  abre_anadir_o_lanza(f, TituloObra + ".ESF");
  f.escribe_linea(linea_tiempo());
  f.escribe_linea();
  const auto& barras = std::as_const(Barras);
  const auto& N = std::as_const(AxilPaso);
  const auto& V = std::as_const(CortantePaso);
  const auto& M = std::as_const(MomentoPaso);
  for (int b = 1; b <= NumBarras; ++b) {
    const barra& bb = barras[b];
    const bool activa = esta_barra_activa_paso(b);
    // Ratio of the first entries of Bh and Ah, used below as the lever of the axial force. With
    // Ah[1] zero the division is avoided, e is 0 and the last column repeats M.
    const double e = bb.Ah[1] == 0.0 ? 0.0 : bb.Bh[1] / bb.Ah[1];
    // Heads of the start, middle and end lines. Each is 13 columns wide (3 + 10), so the forces
    // line up under one another.
    const std::string cabezas[3] = {entero_paso(b, 3) + entero_paso(bb.nudo1, 10),
                                    "   " + real_paso(std::as_const(LongitudBarra)[b] / 2, 10, 2),
                                    "   " + entero_paso(bb.nudo2, 10)};
    for (int k = 1; k <= 3; ++k) {
      // The force vectors hold three stations per bar: bar 2 uses entries 4, 5 and 6.
      const int s = 3 * (b - 1) + k;
      // An inactive bar gives one column to the star (1 + 12 = 13) and prints N, V and M as
      // stored; only the last column is set to 0 here.
      const std::string fuerzas = activa ? real_paso(N[s], 13, 3) + real_paso(V[s], 13, 3) +
                                               real_paso(M[s], 13, 3) +
                                               real_paso(M[s] - N[s] * e, 13, 3)
                                         : "*" + real_paso(N[s], 12, 3) + real_paso(V[s], 13, 3) +
                                               real_paso(M[s], 13, 3) + real_paso(0.0, 13, 3);
      f.escribe_linea(cabezas[k - 1] + fuerzas);
    }
    f.escribe_linea();
  }
  f.escribe_linea();
  f.cierra();
}

void lee_desplazamientos_acumulados(const std::string& nombre_acum,
                                    const std::string& cabecera_acum) {
  // Cleared before the opening, so that a missing file, a missing head or a block cut short leaves
  // zeros and not the values of an earlier read.
  DesplazamientosAcumulados = TablaFija<TablaFija<double, 1, kMaxNudosVasmo>, 1, 3>();
  TArchivoTexto f;
  abre_lectura_vasmo(f, nombre_acum + ".DES");
  if (!f.abierto()) return;  // shown by the opening; nothing accumulated
  const std::string clave =
      cabecera_acum.empty() ? std::string() : cabecera_acum.substr(0, cabecera_acum.size() - 1);
  int encontrado = 0;
  cabecera_vasmo(clave, f, encontrado);
  if (encontrado != 0) {
    // Lines are matched to nodes by position, since the printed number is read and dropped. The
    // block therefore has to be in the order 1..NumNudos, as the writer leaves it.
    for (int q = 1; q <= NumNudos && !f.fin_archivo(); ++q) {
      f.lee_real();  // the node number
      for (int d = 1; d <= 3; ++d) DesplazamientosAcumulados[d][q] = f.lee_real();
      f.salta_linea();
    }
  }
  f.cierra();
}

void escribe_desplazamientos_acumulados(const std::string& nombre_acum,
                                        const std::string& cabecera_acum) {
  TArchivoTexto f;
  abre_anadir_o_lanza(f, nombre_acum + ".DES");
  // The whole head is written, while the reader searches for it less its last character; a change
  // of the head has to suit both.
  f.escribe_linea(cabecera_acum);
  const auto& a = std::as_const(DesplazamientosAcumulados);
  for (int q = 1; q <= NumNudos; ++q)
    f.escribe_linea(entero_paso(q, 8) + kSeparador +
                    tres_valores(a[1][q] + paso(q, 1), a[2][q] + paso(q, 2), a[3][q] + paso(q, 3)));
  f.escribe_linea();
  f.cierra();
}
