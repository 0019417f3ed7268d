/*
 * Works out the bottom-slab thickness at three sections of each deck bar by linear interpolation
 * between stretches read from the data file. The three groups of stretches come in a fixed order,
 * first falsework zone, half span, second falsework zone, and share one table, so each group is
 * evaluated before the next is read. The half-span values go through the mirror and copy routines
 * before the last zone is handled. The bars' x_inicio must be set beforehand, since the last
 * zone's origin and the listing use it.
 */
#include "vasmo/dovelas/losa_inferior_dovelas.hpp"

#include <cmath>
#include <string>

#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/rutinas_seccion.hpp"
#include "vasmo/dovelas/tablero_dovelas.hpp"
#include "vasmo/dovelas/utilidades_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

const std::string kCabeceraLosa = "[ESPESOR LOSA INFERIOR M]";

// One group: the number of stretches, then x_ini, x_fin, e_ini, e_fin per line. The zone texts
// end the message of a bad start value (x_ini, e_ini) and of a bad end value (x_fin, e_fin).
void lee_grupo_espesor(TArchivoTexto& f, const std::string& zona_inicio,
                       const std::string& zona_fin, int& num, TablaTramosEspesor& tramos) {
  int n = 0;
  TCampos w;
  lee_linea_dovelas(f, n, w);
  lee_entero(w[1], num,
             "Error Leyendo el número de tramos de definición espesor losa inferior (Entero) en " +
                 kCabeceraLosa);
  // The count decides how many lines are consumed; a wrong count would make the next group start
  // on the wrong line.
  for (int j = 1; j <= num; ++j) {
    lee_linea_dovelas(f, n, w);
    tramo_espesor& t = tramos[j];
    const std::string inicio = "Error en la lectura del tramo " + entero_a_texto(j) + "en zona ";
    lee_real(w[1], t.x_ini, inicio + zona_inicio);
    lee_real(w[2], t.x_fin, inicio + zona_fin);
    lee_real(w[3], t.e_ini, inicio + zona_inicio);
    lee_real(w[4], t.e_fin, inicio + zona_fin);
  }
}

void evalua_zona(const definicion_dovelas& d, int zona, double x0, int num,
                 const TablaTramosEspesor& tramos, TablaBarrasTablero& tablero) {
  // The walker supplies bar b, section s and abscissa x; x0 is the abscissa handed to it as the
  // origin of the zone.
  recorre_barras_zona(d, zona, x0, [&](int b, int s, double x) {
    tablero[b].espesor_losa[s] = interpola_espesor_losa(x, num, tramos);
  });
}

}  // namespace

void lee_espesor_losa_inferior(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, ArchivoVmr);
  if (f.abierto()) busca_cabecera_vasmo(f, kCabeceraLosa);

  int num = 0;
  TablaTramosEspesor tramos;
  const std::string cimbra_1 = "cimbrada 1 (Real) en " + kCabeceraLosa;
  lee_grupo_espesor(f, cimbra_1, cimbra_1, num, tramos);
  evalua_zona(d, kZonaCimbra1, 0.0, num, tramos, tablero);

  lee_grupo_espesor(f, "de Ts (Real) en " + kCabeceraLosa, "de Ts  (Real) en " + kCabeceraLosa, num,
                    tramos);
  // The half span begins where the first falsework zone ends, hence the origin long_cimbra_1.
  evalua_zona(d, kZonaSemivano, d.long_cimbra_1, num, tramos, tablero);
  refleja_espesor_losa_semivano(d, tablero);
  copia_espesor_losa_pilas(d, tablero);

  const std::string cimbra_2 = "cimbrada 2 (Real) en " + kCabeceraLosa;
  lee_grupo_espesor(f, cimbra_2, cimbra_2, num, tramos);
  // The tip of the last T, from the abscissae already set; a deck without Ts starts E-2 at the
  // end of E-1.
  const int n = d.num_dovelas;
  // With 3 falsework bars, 2 piers and n = 4 this is bar 3 + 16 = 19, the right tip of the last T.
  // Its length is that of segment n, so if it starts at 96 and measures 4, the second falsework
  // zone starts at 100.
  const int ultima = d.barras_cimbra_1 + 2 * d.num_pilas * n;
  const double x0 = d.num_pilas >= 1 && n >= 1 ? tablero[ultima].x_inicio + d.long_dovela[n]
                                               : inicio_zona_cimbra_2(d);
  evalua_zona(d, kZonaCimbra2, x0, num, tramos, tablero);
  f.cierra();

  escribe_archivo_espli(ArchivoVmr + ".ESPLi", d.num_barras_tablero(), tablero);
}

double interpola_espesor_losa(double x, int num_tramos, const TablaTramosEspesor& tramos) {
  // Takes the last stretch whose start has been reached, so x_ini must ascend. A boundary belongs
  // to the stretch that begins there, and an x before the first start stays with stretch 1. For
  // stretches 0 to 10 (0.80 to 0.30) and 10 to 30, x = 4 gives 0.80 - 0.50 * 4 / 10 = 0.60.
  int i = 1;
  while (i < num_tramos && x >= tramos[i + 1].x_ini) ++i;
  const tramo_espesor& t = tramos[i];
  // A stretch of practically no length would divide by zero below, so it counts as constant.
  if (std::fabs(t.x_fin - t.x_ini) <= 1e-5) return t.e_ini;
  return t.e_ini + (t.e_fin - t.e_ini) * (x - t.x_ini) / (t.x_fin - t.x_ini);
}

void escribe_archivo_espli(const std::string& archivo, int num_barras,
                           const TablaBarrasTablero& tablero) {
  TArchivoTexto f;
  crea_archivo_vasmo(f, archivo);
  // Without an open file the listing is skipped silently; the thicknesses in the table are not
  // affected.
  if (!f.abierto()) return;
  for (int b = 1; b <= num_barras; ++b) {
    const barra_tablero& barra = tablero[b];
    for (int s = 1; s <= 3; ++s) {
      // Bar number and abscissa appear only on the first of the three lines; blanks of equal width
      // keep the columns aligned.
      std::string linea = s == 1 ? entero_derecha(b, 5) : std::string(5, ' ');
      linea += entero_derecha(s, 5);
      linea += s == 1 ? formatea_fijo(barra.x_inicio, 2, 8) : std::string(8, ' ');
      linea += formatea_fijo(barra.espesor_losa[s], 2, 8);
      f.escribe_linea(linea);
    }
  }
  f.cierra();
}
