/*
 * Gives the deck bars their section parameters in three passes over the data file: constants,
 * values that vary along the deck, and values linked linearly to others. Each pass writes over
 * what the earlier ones left, so the order decides which value wins and the linked sums see
 * finished governing values. The variable pass also sets the bar abscissae, and goes zone by zone,
 * mirroring the half span before the last falsework zone is read. The listing is rewritten as the
 * passes advance.
 */
#include "vasmo/dovelas/seccion_parametrica_dovelas.hpp"

#include <cmath>
#include <string>

#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "section/rutinas_seccion.hpp"
#include "vasmo/dovelas/tablero_dovelas.hpp"
#include "vasmo/dovelas/utilidades_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Opens ArchivoVmr anew, places it after the header (messages of the open and the search) and
// reads the block's first line: the number of its definitions.
int abre_bloque(TArchivoTexto& f, const std::string& cabecera, const std::string& mensaje) {
  // Each block starts again from the top of the file, so the three blocks may stand in any order
  // in it.
  abre_lectura_vasmo(f, ArchivoVmr);
  if (f.abierto()) busca_cabecera_vasmo(f, cabecera);
  int n = 0;
  TCampos w;
  lee_linea_dovelas(f, n, w);
  int num = 0;
  lee_entero(w[1], num, mensaje);
  return num;
}

// The first line of one definition: the parameter and the count of what follows it.
TCampos lee_cabecera_definicion(TArchivoTexto& f, int& parametro, const std::string& mensaje,
                                int& cuantos, const std::string& mensaje_cuantos) {
  int n = 0;
  TCampos w;
  lee_linea_dovelas(f, n, w);
  lee_entero(w[1], parametro, mensaje);
  lee_entero(w[2], cuantos, mensaje_cuantos);
  return w;
}

// Sets x_inicio / x_centro and the variable parameters of the bars of one zone.
void evalua_zona(const definicion_dovelas& d, int zona, double x0,
                 const grupo_parametros_variables& grupo, TablaBarrasTablero& tablero) {
  recorre_barras_zona(d, zona, x0, [&](int b, int s, double x) {
    barra_tablero& barra = tablero[b];
    // Only the start and the centre are stored; the end follows as start plus twice their
    // distance.
    if (s == 1) barra.x_inicio = x;
    if (s == 2) barra.x_centro = x;
    // Parameters that the group does not name keep the value they had from the constants.
    for (int i = 1; i <= grupo.num; ++i)
      barra.parametros[s][grupo.parametro[i]] =
          evalua_parametro_variable(x, grupo.num_tramos[i], grupo.tramos[i]);
  });
}

void lee_constantes(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  TArchivoTexto f;
  const int num = abre_bloque(
      f, "*VALORES_CONSTANTES",
      "Error Leyendo el número de valores de la sección que permanecen constantes (Entero) en "
      "*VALORES_CONSTANTES");
  int n = 0;
  TCampos w;
  const int num_barras = d.num_barras_tablero();
  for (int i = 1; i <= num; ++i) {
    lee_linea_dovelas(f, n, w);
    int k = 0;
    double valor = 0.0;
    lee_entero(w[1], k,
               "Error Leyendo el número del parametro que permanece  constante (Entero) en "
               "*VALORES_CONSTANTES");
    lee_real(w[2], valor,
             "Error Leyendo el valor del parametro que permanece  constante (Real) en "
             "*VALORES_CONSTANTES");
    // The value goes to the three sections of all the deck bars; if a parameter is listed twice,
    // the later line wins. A number outside 1..8 throws ErrorRango.
    for (int b = 1; b <= num_barras; ++b)
      for (int s = 1; s <= 3; ++s) tablero[b].parametros[s][k] = valor;
  }
  f.cierra();
}

void lee_variables(const definicion_dovelas& d, TablaBarrasTablero& tablero,
                   const std::string& listado) {
  TArchivoTexto f;
  const int num =
      abre_bloque(f, "*VALORES_VARIABLES",
                  "Error Leyendo el número de valores de la sección que son variables (Entero) en "
                  "*VALORES_VARIABLES");
  const int num_barras = d.num_barras_tablero();
  // One group serves the three zones in turn. Stretches of the previous zone may remain in the
  // table, but the counts read for the new zone keep them out of use.
  grupo_parametros_variables grupo;

  // The same num applies to each of the three groups, which must follow one another in the file as
  // falsework zone 1, half span and falsework zone 2.
  lee_valores_variables(f, num, grupo);
  evalua_zona(d, kZonaCimbra1, 0.0, grupo, tablero);

  lee_valores_variables(f, num, grupo);
  evalua_zona(d, kZonaSemivano, d.long_cimbra_1, grupo, tablero);
  // Mirroring and copying to the other piers need the evaluated half span, so they come after
  // evalua_zona and before the reader moves on to zone 2.
  refleja_parametros_semivano(d, tablero);
  copia_parametros_pilas(d, tablero);
  // The listing is written here, after the last zone and again after the linked parameters, so a
  // halt on a bad number leaves the listing of the last stage reached.
  escribe_archivo_secdov(listado, num_barras, tablero);

  lee_valores_variables(f, num, grupo);
  evalua_zona(d, kZonaCimbra2, inicio_zona_cimbra_2(d), grupo, tablero);
  escribe_archivo_secdov(listado, num_barras, tablero);
  f.cierra();
}

void lee_ligados(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  TArchivoTexto f;
  const int num = abre_bloque(
      f, "*VALORES_LIGADOS",
      "Error Leyendo el número de valores de la sección que dependen linealmente de otros "
      "parámetros (Entero) en *VALORES_Ligados");
  parametros_ligados ligados;
  lee_valores_ligados(f, num, ligados);
  f.cierra();

  const int num_barras = d.num_barras_tablero();
  for (int b = 1; b <= num_barras; ++b) {
    barra_tablero& barra = tablero[b];
    for (int i = 1; i <= ligados.num; ++i) {
      const int k = ligados.parametro[i];
      for (int s = 1; s <= 3; ++s) {
        ParametrosSeccionDovelas& p = barra.parametros[s];
        // The sum starts from zero, so the constant or variable value the parameter had is
        // discarded. Definitions are applied in reading order, and a later one can use the result
        // of an earlier one. With factors 0.5 and 1 on parameters worth 4 and 6, the result is 2 +
        // 6 = 8.
        p[k] = 0.0;
        for (int j = 1; j <= ligados.num_gobiernan[i]; ++j)
          p[k] += ligados.factor[i][j] * p[ligados.gobierna[i][j]];
      }
    }
  }
}

}  // namespace

void lee_valores_constantes(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  const std::string listado = ArchivoVmr + ".SECDOV";
  lee_constantes(d, tablero);
  lee_variables(d, tablero, listado);
  lee_ligados(d, tablero);
  escribe_archivo_secdov(listado, d.num_barras_tablero(), tablero);
}

// Fills the group from index 1, each definition being a header line followed by one line per
// stretch. More than 8 definitions or 40 stretches run past the tables and throw ErrorRango.
void lee_valores_variables(TArchivoTexto& f, int num, grupo_parametros_variables& grupo) {
  const std::string fin = " (Real) en *VALORES_VARIABLES";
  grupo.num = 0;
  for (int i = 1; i <= num; ++i) {
    lee_cabecera_definicion(f, grupo.parametro[i],
                            "Error Leyendo el número del parámetro de valor variable (Entero) en "
                            "*VALORES_VARIABLES",
                            grupo.num_tramos[i],
                            "Error Leyendo el número de tramos de la definición del parámetro "
                            "variable (Entero) en *VALORES_VARIABLES");
    grupo.num = i;
    for (int j = 1; j <= grupo.num_tramos[i]; ++j) {
      int n = 0;
      TCampos w;
      lee_linea_dovelas(f, n, w);
      tramo_parametro& t = grupo.tramos[i][j];
      lee_real(w[1], t.x0, "Error Leyendo la abscisa de inicio del tramo" + fin);
      lee_real(w[2], t.xt, "Error Leyendo la abscisa del punto de tangente horizontal" + fin);
      lee_real(w[3], t.yt, "Error Leyendo la ordenada del punto de tangente horizontal" + fin);
      lee_real(w[4], t.a, "Error Leyendo el parámetro de la parábola" + fin);
      lee_real(w[5], t.n, "Error Leyendo el grado de la parábola" + fin);
    }
  }
}

void lee_valores_ligados(TArchivoTexto& f, int num, parametros_ligados& ligados) {
  ligados.num = 0;
  for (int i = 1; i <= num; ++i) {
    const TCampos w = lee_cabecera_definicion(
        f, ligados.parametro[i],
        "Error Leyendo el número del parámetro de valor Ligado (Entero) en *VALORES_LIGADOS",
        ligados.num_gobiernan[i],
        "Error Leyendo el número de parámetros de que depende linealmente la variable (Entero) en "
        "*VALORES_LIGADOS");
    ligados.num = i;
    for (int j = 1; j <= ligados.num_gobiernan[i]; ++j) {
      // The pairs start after the two header words: j = 1 takes words 3 and 4, j = 2 takes words 5
      // and 6.
      lee_entero(w[1 + 2 * j], ligados.gobierna[i][j],
                 "Error Leyendo parámetro que gobierna (Entero) en *VALORES_LIGADOS");
      lee_real(w[2 + 2 * j], ligados.factor[i][j],
               "Error Leyendo factor (Real) en *VALORES_LIGADOS");
    }
  }
}

// Stretches must be given in ascending x0, since the search stops at the first one that starts
// beyond x. With starts 0, 20 and 50, x = 20 already uses the second stretch and x = 60 the third.
// The x0 of the first stretch is not compared, so an abscissa before it still uses that stretch.
double evalua_parametro_variable(double x, int num_tramos, const TablaTramosParametro& tramos) {
  int i = 1;
  while (i < num_tramos && x >= tramos[i + 1].x0) ++i;
  const tramo_parametro& t = tramos[i];
  // With xt = 30, yt = 2.5, a = 0.01 and n = 2, both x = 10 and x = 50 lie 20 away and give 0.01 *
  // 400 + 2.5 = 6.5.
  const double distancia = x - t.xt;
  // The logarithm below has no finite value at distance zero, so the tangent point returns its
  // ordinate directly.
  if (std::fabs(distancia) <= 1e-6) return t.yt;
  // The parabola is symmetric about its point of horizontal tangent: an abscissa before that
  // point takes the value at the same distance after it (no power of a negative base).
  return t.a * std::exp(t.n * std::log(std::fabs(distancia))) + t.yt;
}

void escribe_archivo_secdov(const std::string& archivo, int num_barras,
                            const TablaBarrasTablero& tablero) {
  TArchivoTexto f;
  crea_archivo_vasmo(f, archivo);
  // Without an open file the listing is skipped and the calculation goes on.
  if (!f.abierto()) return;
  const std::string blancos_5(5, ' ');
  const std::string blancos_8(8, ' ');
  for (int b = 1; b <= num_barras; ++b) {
    const barra_tablero& barra = tablero[b];
    for (int s = 1; s <= 3; ++s) {
      // The bar number and start abscissa appear only on the first of the three lines; blanks of
      // the same width keep the parameter columns aligned on the other two.
      std::string linea = s == 1 ? entero_derecha(b, 5) : blancos_5;
      linea += entero_derecha(s, 5);
      linea += s == 1 ? formatea_fijo(barra.x_inicio, 2, 8) : blancos_8;
      for (int k = 1; k <= kParametrosSeccionDovelas; ++k)
        linea += formatea_fijo(barra.parametros[s][k], 2, 8);
      f.escribe_linea(linea);
    }
  }
  f.cierra();
}
