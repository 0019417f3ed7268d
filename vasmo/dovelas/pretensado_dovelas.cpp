/*
 * Turns the cantilever tendon lines of the job's data file into prestressing families and appends
 * those families to the generated data file. The reader checks a line's segment range against the
 * half span, works out steel area and force once for the line, and then makes a family per segment
 * and T by looking up its bars in the segment table. That table must already hold segment numbers,
 * T numbers, times and nodes, and the deck table its abscissae. The writer needs only the filled
 * families and their count.
 */
#include "vasmo/dovelas/pretensado_dovelas.hpp"

#include <algorithm>
#include <cstdlib>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/rutinas_seccion.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

const std::string kCabeceraPretensado = "[PRETENSADO VOLADIZO M MPa CM2]";
const std::string kEnBloque = " en [PRETENSADO VOLADIZO]";

constexpr double kModuloActivo = 1950000.0;
// MPa·cm2 to t: 1 MPa·cm2 = 100 N, 1 t = 9806.65 N.
constexpr double kMPaCm2PorTonelada = 98.0665;

// Area of one strand (cm2) by nominal diameter; an unknown diameter is taken
// as 15.
double area_cordon(int diametro) {
  if (diametro == 13) return 1.0;
  if (diametro != 15)
    muestra_mensaje(
        "Error leyendo el diámetro nominal de los cordones en "
        "[PRETENSADO VOLADIZO]- se supone "
        "T15");
  return 1.4;
}

// Control never comes back from here, so callers need no branch after it and may rely on the
// checked condition from then on.
void detiene(const std::string& texto) {
  muestra_mensaje(texto);
  throw Detencion();
}

// The next line that is not a comment; words past its end are empty, so that a
// missing word gives its own message instead of a word left from an earlier
// line.
void lee_linea_pretensado(TArchivoTexto& f, TCampos& palabras) {
  int n = 0;
  lee_linea_sin_comentarios(f, n, palabras);
  for (int i = std::max(n, 0) + 1; i <= 5; ++i) palabras[i].clear();
}

}  // namespace

bool busca_dovela_te(int a, int t, int N, const TablaDovelas& dovelas, int& k_izquierda,
                     int& k_derecha) {
  k_izquierda = 0;
  k_derecha = 0;
  // A segment number occurs on both sides of the pier, and the left side has the lower indices, so
  // the upward scan meets the left bar first. With a = 3 found at k = 18, the pier lies between
  // bars 20 and 21 and the symmetric bar is 18 + 6 - 1 = 23.
  for (int k = 1; k <= N; ++k) {
    if (dovelas[k].numero == a && dovelas[k].te == t) {
      k_izquierda = k;
      k_derecha = k + 2 * a - 1;
      return true;
    }
  }
  return false;
}

void lee_pretensado_voladizo(const definicion_dovelas& definicion, int N,
                             const TablaDovelas& dovelas, const TablaBarrasTablero& tablero,
                             TablaFamiliasDovelas& familias, int& num_familias) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, ArchivoVmr);
  busca_cabecera_vasmo(f, kCabeceraPretensado);
  TCampos palabras;
  lee_linea_pretensado(f, palabras);
  int num_lineas = 0;
  double fpu = 0.0;
  lee_entero(palabras[1], num_lineas,
             "Error Leyendo el número de Familias Pret Voladizo (Entero)" + kEnBloque);
  lee_real(palabras[2], fpu, "Error Leyendo tensión de Rotura MPa (Real)" + kEnBloque);
  // The count restarts here, so a new call fills the table again from index 1.
  num_familias = 0;

  for (int linea = 1; linea <= num_lineas; ++linea) {
    lee_linea_pretensado(f, palabras);
    int m = 0;
    TCampos partes;
    separa_campos(palabras[1], '-', m, partes);
    int a = 0;
    int b = 0;
    lee_entero(partes[1], a, "Error Leyendo la Dovela inicial (Entero)" + kEnBloque);
    lee_entero(partes[2], b, "Error Leyendo la Dovela final (Entero)" + kEnBloque);

    separa_campos(palabras[2], 'x', m, partes);
    // The next split reuses partes, so the strand text (12T15 out of 2x12T15) is copied out first.
    const std::string cordones = partes[2];
    int cables = 0;
    lee_entero(partes[1], cables, "Error Leyendo el numero de cables (Entero)" + kEnBloque);
    separa_campos(cordones, 'T', m, partes);
    int num_cordones = 0;
    int diametro = 0;
    lee_entero(partes[1], num_cordones, "Error Leyendo el numero de cordones (Entero)" + kEnBloque);
    lee_entero(partes[2], diametro,
               "Error Leyendo el diametro nominal de los cordones (13 o 15)(Entero)" + kEnBloque);
    // For 2x12T15 this gives 2 * 12 * 1.4 = 33.6 cm2, the steel of all the cables together.
    const double Ap = cables * num_cordones * area_cordon(diametro);

    double yp = 0.0;
    double porcentaje = 0.0;
    double DT = 0.0;
    lee_real(palabras[3], yp,
             "Error Leyendo el recubrimiento del pretensado yp (Real)" + kEnBloque);
    lee_real(palabras[4], porcentaje, "Error Leyendo la tensión de tesadp %fpu (Real)" + kEnBloque);
    lee_real(palabras[5], DT,
             "Error Leyendo la edad de tesado de lasdovelas DT (Real)" + kEnBloque);

    // The segments of the line, whichever of the two is written first.
    const int primera = std::min(a, b);
    const int ultima = std::max(a, b);
    // Checking the two ends is enough, because the segments between them then lie in the half span
    // too. It comes before the loop, so a line with a bad range adds no family.
    for (int s : {primera, ultima}) {
      if (s < 1 || s > definicion.num_dovelas)
        detiene("La Dovela " + entero_a_texto(s) + " no existe en el semivano (1.." +
                entero_a_texto(definicion.num_dovelas) + ")" + kEnBloque);
    }
    // The percentage applies to fpu. With 75 %, 33.6 cm2 and 1860 MPa the product is 46872
    // MPa·cm2, which is about 477.96 t.
    const double P = porcentaje * Ap * fpu / 100.0 / kMPaCm2PorTonelada;

    for (int d = primera; d <= ultima; ++d) {
      for (int t = 1; t <= definicion.num_pilas; ++t) {
        int k_izq = 0;
        int k_der = 0;
        // A failed search leaves k_izq at 0, which is no index of the segment table, so the run
        // has to stop before the lines below use it.
        if (!busca_dovela_te(d, t, N, dovelas, k_izq, k_der))
          detiene("La Dovela " + entero_a_texto(d) + " de la T " + entero_a_texto(t) +
                  " no existe en el tablero" + kEnBloque);
        // The element is taken before the count is raised, so an index beyond kMaxFamiliasDovelas
        // throws while num_familias still counts only the families already filled.
        familia_pretensado& fam = familias[num_familias + 1];
        ++num_familias;
        fam = familia_pretensado{};
        // DT counts from the casting time of the left bar: cast on day 30 with DT = 3, the tendon
        // is stressed on day 33.
        fam.t_tesado = dovelas[k_izq].tiempo + DT;
        fam.Ep = kModuloActivo;
        fam.tipo = 1;
        // The tendon crosses the pier through 2d bars; for d = 3, bars 18 to 23 make 6.
        fam.num_barras = k_der - k_izq + 1;
        fam.anclaje1 = dovelas[k_izq].nudo_inicial;
        fam.anclaje2 = dovelas[k_der].nudo_final;
        // The start node is also the bar's number in the generated structure, so these are
        // structure bar numbers and not indices of the segment table.
        for (int i = 1; i <= fam.num_barras; ++i)
          fam.barras[i] = dovelas[k_izq + i - 1].nudo_inicial;
        fam.num_puntos = 2;
        fam.x[1] = 0.0;
        // The deck table holds no end abscissa, so the end of the right bar is its start plus
        // twice the distance to its centre. With the left bar starting at 40 and the right one at
        // 57.5 with centre 59, the length is 3 + 57.5 - 40 = 20.5 m.
        fam.x[2] = 2.0 * (tablero[k_der].x_centro - tablero[k_der].x_inicio) +
                   tablero[k_der].x_inicio - tablero[k_izq].x_inicio;
        // Equal depths and zero slopes at both ends describe a straight tendon.
        fam.y[1] = yp;
        fam.y[2] = yp;
        fam.pendiente[1] = 0.0;
        fam.pendiente[2] = 0.0;
        fam.P1 = P;
        fam.P2 = P;
        fam.Ap = Ap;
      }
    }
  }
  f.cierra();
}

void escribe_pretensado_dovelas(const std::string& archivo, int num_familias,
                                const TablaFamiliasDovelas& familias) {
  TArchivoTexto f;
  // The block is appended, so its place in the file is set by when the driver calls this function
  // among the other writers.
  abre_anadir(f, archivo);
  f.escribe_linea();
  f.escribe_linea("**PRETENSADO");
  f.escribe_linea(entero_a_texto(num_familias) + "           line1   number of prestres.layouts");
  f.escribe_linea("0.00         line1 Reference Level");
  f.escribe_linea("0.21 0.000001 5   line3   friction coeff.,anchorage penetration");
  for (int i = 1; i <= num_familias; ++i) {
    const familia_pretensado& fam = familias[i];
    f.escribe_linea(formatea_fijo(fam.t_tesado, 2, 10) + "    line4 ****CABLE " +
                    entero_a_texto(i) + "****  time of prestressing      K 11");
    f.escribe_linea(formatea_fijo(fam.Ep, 0, 10) + "    line 5 Modulus of Elasticity");
    f.escribe_linea(formatea_fijo(fam.tipo, 0, 10) +
                    "    line 6 0=Prestressing, 1= Posttensioning");
    f.escribe_linea(formatea_fijo(fam.num_barras, 0, 10) + "    line 7 number of beam elements");
    std::string barras;
    // The bar numbers share one line, in the order from left tip to right tip in which the family
    // stores them.
    for (int b = 1; b <= fam.num_barras; ++b) barras += entero_a_texto(fam.barras[b]) + " ";
    f.escribe_linea(barras + "   line 8 Beam elements through which presstressing travels");
    f.escribe_linea(entero_a_texto(fam.anclaje1) + " " + entero_a_texto(fam.anclaje2) +
                    "    line 9 Nodes where anchorages are located");
    f.escribe_linea(entero_a_texto(fam.num_puntos) +
                    "             line 10 number of points with layout definition");
    for (int k = 1; k <= fam.num_puntos; ++k)
      f.escribe_linea(formatea_fijo(fam.x[k], 3, 10) + " " + formatea_fijo(fam.y[k], 3, 10) + " " +
                      formatea_fijo(fam.pendiente[k], 3, 10) + "    x,y,slope");
    f.escribe_linea(formatea_fijo(fam.P1, 3, 10) + " " + formatea_fijo(fam.P2, 3, 10) + " " +
                    formatea_fijo(fam.Ap, 3, 10) + "   Fuerza de tesado inicial, Final y Área");
  }
  f.cierra();
}
