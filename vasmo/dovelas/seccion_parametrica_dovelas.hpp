#pragma once
// The parametric deck section along the segmental deck: the blocks *VALORES_CONSTANTES,
// *VALORES_VARIABLES and *VALORES_LIGADOS of ArchivoVmr, and the listing ArchivoVmr + ".SECDOV".

#include <string>

#include "common/archivo_texto.hpp"
#include "vasmo/dovelas/registros_dovelas.hpp"

// One stretch of a variable parameter: value yt + a (x - xt)^n from abscissa x0 on.
struct tramo_parametro {
  double x0 = 0.0;
  double xt = 0.0;
  double yt = 0.0;
  double a = 0.0;
  double n = 0.0;
};
using TablaTramosParametro = TablaFija<tramo_parametro, 1, kMaxTramosDovelas>;

// One group of definitions of the variable parameters (one stretch of the deck).
struct grupo_parametros_variables {
  int num = 0;
  TablaFija<int, 1, kMaxParametrosVariables> parametro;
  TablaFija<int, 1, kMaxParametrosVariables> num_tramos;
  TablaFija<TablaTramosParametro, 1, kMaxParametrosVariables> tramos;
};

// The linked parameters: parameter[i] = sum of factor[i][j] * parameter gobierna[i][j].
struct parametros_ligados {
  int num = 0;
  TablaFija<int, 1, kMaxParametrosVariables> parametro;
  TablaFija<int, 1, kMaxParametrosVariables> num_gobiernan;
  TablaFija<TablaFija<int, 1, kMaxParametrosVariables>, 1, kMaxParametrosVariables> gobierna;
  TablaFija<TablaFija<double, 1, kMaxParametrosVariables>, 1, kMaxParametrosVariables> factor;
};

// Reads the three blocks, fills the parameters and abscissae of every deck bar and writes the
// listing. Bad numbers show their message and halt.
void lee_valores_constantes(const definicion_dovelas& d, TablaBarrasTablero& tablero);
// One group of `num` definitions, read from f with the comment-skipping reader.
void lee_valores_variables(TArchivoTexto& f, int num, grupo_parametros_variables& grupo);
// `num` linked definitions, read from f.
void lee_valores_ligados(TArchivoTexto& f, int num, parametros_ligados& ligados);
// Value at abscissa x of a parameter with stretches 1..num_tramos.
double evalua_parametro_variable(double x, int num_tramos, const TablaTramosParametro& tramos);
// The listing: three lines per deck bar.
void escribe_archivo_secdov(const std::string& archivo, int num_barras,
                            const TablaBarrasTablero& tablero);
