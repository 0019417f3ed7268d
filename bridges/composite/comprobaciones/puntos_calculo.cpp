/*
 * Turns a bar number into its span, abscissa and time-model station, holds the global tables the
 * checks fill and read, and writes chart rows. The conversions read the deck's span count,
 * divisions and lengths afresh at each call, so tables filled under one geometry are not
 * renumbered when it changes. A chart needs its column line written before its rows, and closing
 * it is left to the caller.
 */
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"

#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"

TablaFija<esfuerzos_envolvente, 1, kMaxFilasEnvolvente> EnvolventeDer;
TablaFija<esfuerzos_envolvente, 1, kMaxFilasEnvolvente> EnvolventeIzq;
TablaFija<participacion_termica_punto, 1, kMaxPuntosCalculo> ParticipacionTermicaDer;
TablaFija<participacion_termica_punto, 1, kMaxPuntosCalculo> ParticipacionTermicaIzq;
TablaPuntos MomentoMetalico;
TablaPuntos MomentoPermanenteMixta;
TablaPuntos MrdMetalPos;
TablaPuntos MrdMetalNeg;
TablaPuntos MrdMixtaPos;
TablaPuntos MrdMixtaNeg;
TablaPuntos MfrdPos;
TablaPuntos MfrdNeg;
TablaPuntos VcrdAlma;
TablaPuntos VpostAlma;
TablaPuntos VrdAlma;
TablaPuntos TrdSeccion;
TablaPuntos TrdFlexion;
TablaPuntos BrazoTorsionAlmas;
TablaPuntos AtTorsion;
TablaPuntos AlhTorsion;
TablaFija<LineasInteraccion, 1, kMaxPuntosCalculo> ZonaInteraccion;
TablaFija<CoeficientesInteraccion, 1, kMaxPuntosCalculo> CoefInteraccion;

int numero_puntos_calculo() { return NumeroVanos * DivisionesVano; }

int vano_punto(int n) { return (n - 1) / DivisionesVano + 1; }

int indice_punto_vano(int n) {
  // With 10 bars per span, n = 10 leaves remainder 0 but is bar 10 of span 1; n = 11 is bar 1 of
  // span 2.
  const int j = n % DivisionesVano;
  return j == 0 ? DivisionesVano : j;
}

double abscisa_local_punto(int n, LadoPunto lado) {
  const int j = indice_punto_vano(n);
  const double paso = LongitudVano[vano_punto(n)] / DivisionesVano;
  // For a 20 m span in 10 bars, n = 13 has j = 3 and runs from 4 m to 6 m.
  return (lado == LadoPunto::Der ? j - 1 : j) * paso;
}

double abscisa_tablero_punto(int n, LadoPunto lado) {
  const int v = vano_punto(n);
  double x = 0.0;
  for (int i = 1; i < v; ++i) x += LongitudVano[i];
  return x + abscisa_local_punto(n, lado);
}

int estacion_vasmo_punto(int n, LadoPunto lado) {
  // Points 1 and 2 take stations 1-2 and 2-3, sharing the middle one; point 3 starts at 4, in the
  // next bar.
  if (n % 2 != 0) {
    const int k = (n + 1) / 2;
    return lado == LadoPunto::Der ? 3 * k - 2 : 3 * k - 1;
  }
  const int k = n / 2;
  return lado == LadoPunto::Der ? 3 * k - 1 : 3 * k;
}

void limpia_envolventes_kalmor() {
  const esfuerzos_envolvente cero;
  // Rows beyond 2P keep their old values.
  for (int k = 1; k <= numero_puntos_calculo(); ++k) {
    for (int fila : {fila_max_envolvente(k), fila_min_envolvente(k)}) {
      EnvolventeDer[fila] = cero;
      EnvolventeIzq[fila] = cero;
    }
  }
}

void reinicia_puntos_calculo() {
  EnvolventeDer.llena({});
  EnvolventeIzq.llena({});
  ParticipacionTermicaDer.llena({});
  ParticipacionTermicaIzq.llena({});
  // A table missing from this list would carry its values into the next job.
  for (TablaPuntos* t :
       {&MomentoMetalico, &MomentoPermanenteMixta, &MrdMetalPos, &MrdMetalNeg, &MrdMixtaPos,
        &MrdMixtaNeg, &MfrdPos, &MfrdNeg, &VcrdAlma, &VpostAlma, &VrdAlma, &TrdSeccion, &TrdFlexion,
        &BrazoTorsionAlmas, &AtTorsion, &AlhTorsion})
    t->llena({});
  ZonaInteraccion.llena({});
  CoefInteraccion.llena({});
}

void crea_archivo_dpl(TArchivoTexto& f, const std::string& nombre, std::string_view columnas) {
  crea_archivo_zir(f, nombre);
  f.escribe_linea(columnas);
}

void escribe_fila_dpl(TArchivoTexto& f, double x, std::initializer_list<double> valores, int ancho,
                      int decimales, std::string_view cola) {
  std::string fila = formatea_fijo(x, 2, 10);
  for (double v : valores) fila += " " + formatea_fijo(v, decimales, ancho);
  // No blank is added here, so the tail must bring its own separator.
  fila += cola;
  f.escribe_linea(fila);
}
