/*
 * Draws the plan prestress table by following the cable listing family by family and block by
 * block, placing each composed row as one text. Two positions carry the layout: x0 moves right by
 * the width of each finished block, while y runs down a block and returns to the top for the next.
 * The frame comes last because its right edge is the x0 left by the last family. Row padding sets
 * the block widths, so it and the drawing positions have to change together.
 */
#include "drawings/decks/definicion_planta_pretensado_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double kX0DefPlanta = 80.0;
constexpr double kY0DefPlanta = 70.0;
constexpr double kPasoDefPlanta = 0.4;
constexpr double kAlturaDefPlanta = 0.2;
// Block widths are character counts times this, so it goes with the text height above and the
// width factor of 1.0.
constexpr double kAnchoCaracterDefPlanta = 0.2;
constexpr int kCablesBloqueDefPlanta = 8;

// Removes n characters from the end (all of them when shorter).
void quita_final_def_planta(std::string& t, int n) {
  borra(t, std::max(1, longitud(t) - n + 1), n);
}

// The value field: three decimals, left-aligned and cut to 8 characters.
std::string campo_valor_def_planta(double v) {
  // The padding leaves at least 8 characters to cut: 1.5 gives "1.500   ", while 12345.678 has
  // nine and loses its last decimal.
  std::string t = formatea_fijo(v, 3) + std::string(8, ' ');
  return copia(t, 1, 8);
}

}  // namespace

std::string compone_fila_definicion_pretensado(double x, const std::vector<double>& valores,
                                               double inicial, double final_familia,
                                               bool primer_grupo) {
  const bool ancha = std::fabs(x) > 9;
  std::string t = primer_grupo ? formatea_fijo(x, 2) : std::string();
  // For x = 12.34 this gives 11 characters and for 1.23 it gives 10; the trim of one below evens
  // them, so the value fields start in the same column.
  t = ancha ? "   " + t + "   " : "    " + t + "  ";
  if (inicial <= x && x <= final_familia) {
    if (ancha) quita_final_def_planta(t, 1);
    for (const double v : valores) t += campo_valor_def_planta(v);
  } else {
    // Trimmed to 8 characters for 12.34 or 1.23, the row gets its first dash in column 14, inside
    // the first value field (columns 11 to 18).
    quita_final_def_planta(t, ancha ? 3 : 2);
    t += "     -";
    for (std::size_t k = 1; k < valores.size(); ++k) t += "       -";
  }
  // Both widths end with the same 2 leading blanks on the family, or 5 before the dash off it.
  if (!primer_grupo) borra(t, 1, ancha ? 3 : 4);
  return t;
}

void dibuja_definicion_pretensado_planta(TArchivoTexto& f, Reg_AtribDXF& atrib,
                                         Reg_FamiliasCables& familias,
                                         Reg_ExtremosDibujo& /*extremos*/, int numero_familias,
                                         int puntos, int vanos, int divisiones) {
  inicializa_familias_cables(familias, numero_familias, puntos);
  lee_coordenadas_familias(familias);
  lee_coordenadas_cables(vanos, divisiones, familias);
  lee_cantidad_cables(familias);
  const int P = familias.puntos_cable;
  const int F = numero_familias;

  escribe_mensaje_menu("Dibujando Tabla de cables ");
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);
  escribe_rem_cdl(f, "DEF.PRET.PLANTA");

  atrib.Entero2 = 1;
  atrib.Entero3 = 1;
  atrib.Entero7 = 1;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
  atrib.AlturaTexto = kAlturaDefPlanta;
  atrib.FactorAncho = 1.0;
  const double S = kPasoDefPlanta;
  const double c = kAnchoCaracterDefPlanta;
  double x0 = kX0DefPlanta;
  double y = kY0DefPlanta;

  atrib.AlturaTexto = 0.25;
  escribe_texto_cdl(f, "    DEFINICION DEL PRETENSADO EN PLANTA", atrib, x0, y);
  atrib.AlturaTexto = kAlturaDefPlanta;
  y -= 2 * S;

  // Bottom of the table: S/2 below the baseline of the last row.
  const double abajo = kY0DefPlanta - 7 * S - P * S;
  TArchivoTexto l;
  abre_lectura_zir(l, BaseObra + "R.rep");
  double xfin = x0;
  for (int fam = 1; fam <= F; ++fam) {
    int restantes = familias.cables_familia[fam];
    // 20 cables give (20 + 7) / 8 = 3 blocks, of 8, 8 and 4. A family with no cables still takes
    // one block, with no values.
    const int grupos = restantes > kCablesBloqueDefPlanta
                           ? (restantes + kCablesBloqueDefPlanta - 1) / kCablesBloqueDefPlanta
                           : 1;
    int w = std::min(restantes, kCablesBloqueDefPlanta);
    const Reg_FamiliaCable& cab = familias.familias[fam];
    const std::string cabecera = cabecera_familia_informe_cables(fam);
    for (int k = 1; k <= grupos; ++k) {
      busca_cabecera_tablero_planos(cabecera, l);
      l.salta_lineas(2);
      std::string h1 = l.lee_linea();
      std::string h2 = l.lee_linea();
      l.salta_linea();
      if (k == 1) {
        escribe_texto_cdl(f, "     " + cabecera, atrib, x0, y);
      } else {
        // Drops 8 characters, as many as the rows lose without their abscissa column (10 leading
        // characters become 2).
        h1 = copia(h1, 9, 80);
        h2 = copia(h2, 9, 80);
      }
      y -= 2 * S;
      escribe_texto_cdl(f, h1, atrib, x0, y);
      y -= 1.5 * S;
      escribe_texto_cdl(f, h2, atrib, x0, y);
      y -= 2 * S;
      // The block is as wide as its longest row: a point off the family gives a row 4
      // characters shorter than one on it, so the last row alone would cut the block's values.
      int ancho = 0;
      std::vector<double> valores(static_cast<std::size_t>(std::max(w, 0)));
      for (int j = 1; j <= P; ++j) {
        // Read in later blocks too, where it is not printed, because it decides between values and
        // dashes.
        const double x = l.lee_real();
        for (double& v : valores) v = l.lee_real();
        l.salta_linea();
        const std::string fila = compone_fila_definicion_pretensado(
            x, valores, cab.abscisa_inicial, cab.abscisa_final, k == 1);
        ancho = std::max(ancho, longitud(fila));
        escribe_texto_cdl(f, fila, atrib, x0, y);
        y -= S;
      }
      // A 74-character row (10 + 8 x 8) moves the next block 14.8 to the right.
      x0 += ancho * c;
      y = kY0DefPlanta - 2 * S;
      restantes -= kCablesBloqueDefPlanta;
      if (restantes < kCablesBloqueDefPlanta) w = restantes;
    }
    if (fam != F) escribe_linea_cdl(f, atrib, x0, kY0DefPlanta - S, 0.0, x0, abajo, 0.0);
    xfin = x0;
  }

  // Frame and the point column.
  const double xs = kX0DefPlanta - 9 * c;
  const double arriba = kY0DefPlanta + kAlturaDefPlanta + S;
  for (const double yh : {arriba, kY0DefPlanta - S, kY0DefPlanta - 3 * S, kY0DefPlanta - 6 * S,
                          abajo}) {
    escribe_linea_cdl(f, atrib, xs, yh, 0.0, xfin, yh, 0.0);
  }
  escribe_linea_cdl(f, atrib, xs, arriba, 0.0, xs, abajo, 0.0);
  escribe_linea_cdl(f, atrib, xfin, arriba, 0.0, xfin, abajo, 0.0);
  escribe_linea_cdl(f, atrib, kX0DefPlanta, kY0DefPlanta - 3 * S, 0.0, kX0DefPlanta, abajo, 0.0);
  escribe_texto_cdl(f, " SECCION ", atrib, xs, kY0DefPlanta - 4 * S);
  for (int j = 1; j <= P; ++j) {
    // Starts at the baseline of the first value row and steps down with it, so each number stays
    // level with its point.
    escribe_texto_cdl(f, (j < 10 ? "   " : "  ") + std::to_string(j), atrib, xs,
                      kY0DefPlanta - 7.5 * S - (j - 1) * S);
  }

  escribe_rem_final_cdl(f, "DEF.PRET.PLANTA");
  l.cierra();
  borra_memo_menu();
  libera_familias_cables(familias);
}
