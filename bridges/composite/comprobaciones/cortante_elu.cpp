/*
 * Divides the vertical-shear envelope of each calculation point among the webs of its section,
 * compares it with the resistance of one web, and can load the resulting listing back into the
 * same global tables. The check walks the frame-program table and the web file in lockstep, one
 * table block and two web lines a point, so both must follow the point order. The reader depends
 * on the exact column layout and line count the writer produces, and any change to one must be
 * made in the other. After the check the envelopes hold whole-section shear; after reading back
 * they hold rounded per-web shear, which must not be divided by the webs again.
 */
#include "bridges/composite/comprobaciones/cortante_elu.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

constexpr const char* kTablaCortante = "TAB.$KM\\!GTCOR.003";
constexpr const char* kTituloCortante = "   ELU: CORTANTE EN ALMAS.";
constexpr const char* kLogCabecera = "RUD.LOG";
constexpr int kCodigoModuloMixtaCortante = 10;
constexpr int kSangriaCabeceraCortante = 5;
constexpr int kLineasCabeceraTabla = 12;
// The search for the title already consumes that line, leaving 13 − 1 = 12 to skip.
constexpr int kLineasTrasTitulo = 12;  // the rest of the 13-line head
// The margin, span, x, blanks and side (3 + 4 + 8 + 3 + 3): Vd min is read from the first column
// of its 15-character field (skipping 25 would lose the sign of a value of 12 characters or more).
constexpr int kCaracteresAntesVdMin = 21;

std::string fijo2(double x, int ancho) { return formatea_fijo(x, 2, ancho); }

void crea_listado_cortante(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

// The two listing lines and the empty line of one side, and the side's chart row.
void escribe_lado_cortante(TArchivoTexto& listado, TArchivoTexto& grafico, int n, LadoPunto lado,
                           int almas, double x_tablero) {
  const bool der = lado == LadoPunto::Der;
  const auto& envolvente = der ? EnvolventeDer : EnvolventeIzq;
  const esfuerzos_envolvente minimo = envolvente[fila_min_envolvente(n)];
  const esfuerzos_envolvente maximo = envolvente[fila_max_envolvente(n)];
  // The count has passed lee_almas_seccion, so the divisor is at least 1.
  const double vd_min = minimo.Vz / almas;
  const double vd_max = maximo.Vz / almas;
  const double vrd = VrdAlma[n][lado];
  // The comparison is strict and ignores sign: Vz min = −300 with 2 webs gives −150, marked
  // against 140 but not against 150.
  const std::string m1 = std::fabs(vd_min) > vrd ? "*" : "";
  const std::string m2 = std::fabs(vd_max) > vrd ? std::string(24, ' ') + "!" : "";

  // Four blanks replace the span number elsewhere, keeping every later column in place.
  const std::string vano = der && indice_punto_vano(n) == 1
                               ? alinea_derecha(entero_a_texto(vano_punto(n)), 4)
                               : std::string(4, ' ');
  listado.escribe_linea("   " + vano + fijo2(abscisa_local_punto(n, lado), 8) + "   " +
                        (der ? "der" : "izq") + fijo2(vd_min, 15) + fijo2(vrd, 12) +
                        fijo2(VcrdAlma[n][lado], 12) + fijo2(VpostAlma[n][lado], 12) + "     " +
                        m1);
  // Width 33 after the margin ends Vd max at column 36, under Vd min (21 + 15); the 17 and 24
  // blanks then put "!" in column 78, under "*".
  listado.escribe_linea("   " + fijo2(vd_max, 33) + std::string(17, ' ') + m2);
  listado.escribe_linea();

  // The chart takes the larger magnitude and drops the sign: 200 and −300 over 2 webs plot as 150
  // t.
  const double vd = std::max(std::fabs(maximo.Vz), std::fabs(minimo.Vz)) / almas;
  escribe_fila_dpl(grafico, x_tablero,
                   {vd * kKnPorTonelada, vrd * kKnPorTonelada, VcrdAlma[n][lado] * kKnPorTonelada,
                    VpostAlma[n][lado] * kKnPorTonelada});
}

}  // namespace

int lee_almas_seccion(TArchivoTexto& f, int n, bool der) {
  const int seccion = f.lee_entero();
  const int almas = f.lee_entero();
  f.salta_linea();
  if (almas <= 0)
    detiene_con_mensaje("Número de almas no válido (" + entero_a_texto(almas) +
                        ") en la sección " + entero_a_texto(seccion) + " del punto " +
                        entero_a_texto(n) + (der ? " der: " : " izq: ") +
                        ruta_pantalla(f.nombre()));
  return almas;
}

void comprueba_cortante_elu_tablero() {
  TArchivoTexto listado, grafico, tabla, almas;
  crea_listado_cortante(listado, BaseObra + ".COR");
  crea_archivo_dpl(grafico, BaseObra + ".COR.DPL", "[x,Vd,VRd,VcRd,Vpost kN]");
  escribe_cabecera_listado(listado, TituloProyecto, kCodigoModuloMixtaCortante,
                           kSangriaCabeceraCortante);
  escribe_cabecera_cortante_elu(listado, "t");

  limpia_envolventes_kalmor();
  abre_tabla_kalmor(tabla, kTablaCortante);
  tabla.salta_lineas(kLineasCabeceraTabla);

  abre_lectura_zir(almas, CarpetaProyecto + "Almas.Dat");
  cabecera(kCabeceraAlmas, almas, kLogCabecera);

  // The "der" row of a point and the "izq" row of the point before share the running abscissa.
  double x = 0.0;
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    lee_bloque_envolvente_kalmor(tabla);
    const int almas_der = lee_almas_seccion(almas, n, true);
    escribe_lado_cortante(listado, grafico, n, LadoPunto::Der, almas_der, x);
    // Advances between the two sides because "izq" is the far end of the bar: with a 40 m span in
    // 8 divisions, point 1 gives 0 and 5, and point 2 starts at 5.
    x += LongitudVano[vano_punto(n)] / DivisionesVano;
    const int almas_izq = lee_almas_seccion(almas, n, false);
    escribe_lado_cortante(listado, grafico, n, LadoPunto::Izq, almas_izq, x);
  }
  tabla.cierra();
  almas.cierra();
  listado.cierra();
  grafico.cierra();
}

void lee_listado_cortante_elu() {
  const std::string nombre = BaseObra + ".COR";
  if (!existe_archivo_zir(nombre)) {
    muestra_mensaje("ELU no calculado");
    return;
  }
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  cabecera(kTituloCortante, f, kLogCabecera);
  f.salta_lineas(kLineasTrasTitulo);
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) {
    for (LadoPunto lado : {LadoPunto::Der, LadoPunto::Izq}) {
      auto& envolvente = lado == LadoPunto::Der ? EnvolventeDer : EnvolventeIzq;
      // Skipped by character count, since the span is blank on most rows and the side is text, so
      // number reads could not cross this stretch reliably.
      for (int c = 0; c < kCaracteresAntesVdMin; ++c) f.lee_caracter();
      envolvente[fila_min_envolvente(n)].Vz = f.lee_real();
      VrdAlma[n][lado] = f.lee_real();
      f.salta_linea();
      envolvente[fila_max_envolvente(n)].Vz = f.lee_real();
      f.salta_linea();
      // Passes the empty line closing each side; without it the next character count would start
      // on the wrong line.
      f.salta_linea();
    }
  }
  f.cierra();
}
