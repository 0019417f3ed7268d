/*
 * Fills model records from an open data file, one item per call, taking the values strictly in
 * file order. The file position is the state that the routines share: a value left unread or an
 * extra line skip would shift whatever the next call reads. Counts and numbers that later size a
 * loop or index a table are bounded as they are read. The family reader differs from the others in
 * that it writes straight into the shared family table and scales forces and area on the way.
 */
#include "vasmo/engine/lectores_vasmo.hpp"

#include <cmath>
#include <string>

#include "common/avisos.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"

namespace {

// An integer of family i that must lie in minimo..maximo; otherwise the message and the end of
// the request.
int entero_acotado(TArchivoTexto& f, int i, const std::string& que, int minimo, int maximo) {
  const int valor = f.lee_entero();
  if (valor < minimo || valor > maximo)
    detiene_con_mensaje("Familia nº " + std::to_string(i) + ": " + que + " " +
                        std::to_string(valor) + " fuera de los límites del modelo (" +
                        std::to_string(minimo) + ".." + std::to_string(maximo) + ").");
  return valor;
}

}  // namespace

void lee_parte_hormigon_vmr(TArchivoTexto& f, parte_hormigon& parte) {
  parte.niveles = f.lee_entero();
  parte.E28 = f.lee_real();
  parte.edad_secado = f.lee_real();
  parte.retraso_hormigonado = f.lee_real();
  parte.ordenada_superior = f.lee_real();
  parte.dato5 = f.lee_real();
  parte.composicion = f.lee_entero();
  f.salta_linea();
  // The closing sum reads levels 1 and n, so a part with no level cannot be accepted.
  const int n = parte.niveles;
  if (n < 1 || n > kMaxNivelesParte) lanza_fuera_de_rango(n, 1, kMaxNivelesParte);
  parte.perimetro = 0.0;
  for (int k = 1; k <= n; ++k) {
    parte.ancho_superior[k] = f.lee_real();
    parte.ancho_inferior[k] = f.lee_real();
    parte.altura[k] = f.lee_real();
    f.salta_linea();
    // A level is a symmetric trapezoid, so a side runs half the width difference across and the
    // height down. Widths 100 and 40 with height 40 give 30, a side of 50, and 100 for the two.
    const double semidiferencia = std::fabs(parte.ancho_superior[k] - parte.ancho_inferior[k]) / 2;
    parte.perimetro +=
        2.0 * std::sqrt(semidiferencia * semidiferencia + parte.altura[k] * parte.altura[k]);
  }
  parte.perimetro += std::fabs(parte.ancho_inferior[n]) + std::fabs(parte.ancho_superior[1]);
}

void lee_parte_acero_estructural_vmr(TArchivoTexto& f, parte_acero_estructural& perfil) {
  perfil.retraso = f.lee_real();
  perfil.y = f.lee_real();
  perfil.area = f.lee_real();
  perfil.inercia = f.lee_real();
  perfil.dato5 = f.lee_real();
  perfil.dato6 = f.lee_real();
  f.salta_linea();
}

void lee_medida_ambiental_vmr(TArchivoTexto& f, medida_ambiental& medida) {
  medida.tiempo = f.lee_real();
  medida.temperatura = f.lee_real();
  medida.humedad = f.lee_real();
  f.salta_linea();
}

void lee_capa_acero_pasivo_vmr(TArchivoTexto& f, capa_acero_pasivo& capa) {
  capa.retraso = f.lee_real();
  capa.y = f.lee_real();
  capa.area = f.lee_real();
  f.salta_linea();
}

void lee_familia_pretensado_vmr(TArchivoTexto& f, int i,
                                TablaFija<double, 1, kMaxFamilias> coeficientes) {
  familia_pretensado& fam = Familias[i];
  fam.t_tesado = f.lee_real();
  f.salta_linea();
  fam.Ep = f.lee_real();
  f.salta_linea();
  fam.tipo = f.lee_entero();
  f.salta_linea();
  fam.num_barras = entero_acotado(f, i, "número de barras", 0, kMaxBarrasFamilia);
  f.salta_linea();
  for (int b = 1; b <= fam.num_barras; ++b)
    fam.barras[b] = entero_acotado(f, i, "barra", 1, kMaxBarrasVasmo);
  f.salta_linea();
  // Zero passes here, while a bar number must be at least 1 because it later indexes the bars.
  fam.anclaje1 = entero_acotado(f, i, "nudo de anclaje", 0, kMaxNudosVasmo);
  fam.anclaje2 = entero_acotado(f, i, "nudo de anclaje", 0, kMaxNudosVasmo);
  f.salta_linea();
  fam.num_puntos = entero_acotado(f, i, "número de puntos", 0, kMaxPuntosFamilia);
  f.salta_linea();
  for (int k = 1; k <= fam.num_puntos; ++k) {
    fam.x[k] = f.lee_real();
    fam.y[k] = f.lee_real();
    fam.pendiente[k] = f.lee_real();
    f.salta_linea();
  }
  // The three take the same factor, so force over area is unchanged: with 0.9, 100 / 10 becomes 90
  // / 9.
  fam.P1 = f.lee_real() * coeficientes[i];
  fam.P2 = f.lee_real() * coeficientes[i];
  fam.Ap = f.lee_real() * coeficientes[i];
  f.salta_linea();
  // New data: a degenerate tendon of this family is reported again.
  olvida_aviso_pretensado(i);
}
