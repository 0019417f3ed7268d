// The wall files of the placement: M.LM1, M.EM1 and M.LM2.

#include "walls/listados_encaje.hpp"

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"
#include "walls/listados_muros.hpp"

namespace walls {

namespace {

// The same legend heads M.LM1 and M.EM1, and its entries follow the order in which
// escribe_linea_lm1 prints its values. The static vector is built on the first call and lives
// until the program ends, so the returned reference stays valid.
const std::vector<std::string>& leyenda_lm1() {
  static const std::vector<std::string> leyenda = {
      "LEYENDA - Pk eje sup: Punto kilométrico eje superior",
      "        - Cota eje sup: Cota del eje de trazado superior",
      "        - Pk eje inf: Punto kilométrico eje inferior",
      "        - Cota eje inf: Cota del eje de trazado inferior",
      "        - Cota sup muro: Cota de coronación del muro",
      "        - Cota inf muro: Cota de pie de muro (cimentación)",
      "        - h: Altura del muro"};
  return leyenda;
}

// The headings stand over seven fields of 10 columns, so a width changed in escribe_linea_lm1 has
// to be changed here too.
const std::vector<std::string>& columnas_lm1() {
  static const std::vector<std::string> columnas = {
      "   Pk eje    Cota eje  Pk eje   Cota eje  Cota sup  Cota inf       h",
      "    sup        sup      inf       inf       muro      muro  ",
      "    [m]        [m]      [m]       [m]        [m]       [m]        [m]  "};
  return columnas;
}

// Opening and closing the file around one line means no handle is kept between sections. The
// header routine must already have created the file under the same name.
void anade_linea(const std::string& nombre, const std::string& linea) {
  TArchivoTexto f;
  abre_anadir_zir(f, nombre);
  f.escribe_linea(linea);
  f.cierra();
}

}  // namespace

void escribe_cabecera_lm1(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  crea_listado_muros(n, "M.LM1", DescripcionObra,
                     "LISTADO DE COTAS DE CORONACION Y PIE DE MURO. ALTURA", eje_sup, eje_inf,
                     leyenda_lm1(), columnas_lm1());
}

// Shares legend and columns with M.LM1; the data lines come from escribe_linea_lm1, called with
// the M.EM1 name.
void escribe_cabecera_em1(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  crea_listado_muros(n, "M.EM1", DescripcionObra,
                     "LISTADO DE COTAS DE CORONACION Y PIE DE MURO. ALTURA. (MURO ESCALONADO)",
                     eje_sup, eje_inf, leyenda_lm1(), columnas_lm1());
}

void escribe_cabecera_lm2(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  static const std::vector<std::string> leyenda = {
      "LEYENDA - xm: Coordenada x de la cara de tierras del muro",
      "        - ym: Coordenada y de la cara de tierras del muro",
      "        - dist eje sup: Distancia cara tierras muro a eje superior",
      "        - dist eje inf: Distancia cara tierras muro a eje inferior",
      "        - h: Altura del muro"};
  // Headings for two fields of 15 columns and three of 10, as laid out by escribe_linea_lm2.
  static const std::vector<std::string> columnas = {
      "        xm            ym        dist eje  dist eje       h",
      "                                   sup       inf            ",
      "        [m]           [m]          [m]       [m]        [m]"};
  crea_listado_muros(n, "M.LM2", DescripcionObra, "DEFINICION EN PLANTA Y EN ALZADO", eje_sup,
                     eje_inf, leyenda, columnas);
}

void escribe_linea_lm1(const std::string& nombre, double pk_sup, double cota_sup, double pk_inf,
                       double cota_inf, double coronacion, double pie, double h) {
  // The margin goes into the text itself because anade_linea writes the line as it receives it.
  std::string linea(kMargenListadoMuros, ' ');
  for (double v : {pk_sup, cota_sup, pk_inf, cota_inf, coronacion, pie, h}) {
    // Three decimals in 10 columns leave one separating blank up to 99999.999; a longer number
    // touches its neighbour.
    linea += formatea_fijo(v, 3, 10);
  }
  anade_linea(nombre, linea);
}

void escribe_linea_lm2(const std::string& nombre, double xm, double ym, double d_sup, double d_inf,
                       double h) {
  std::string linea(kMargenListadoMuros, ' ');
  // Coordinates get 15 columns because they can run to seven integer digits: 4470123.456 takes 11
  // and leaves four blanks.
  linea += formatea_fijo(xm, 3, 15) + formatea_fijo(ym, 3, 15);
  for (double v : {d_sup, d_inf, h}) linea += formatea_fijo(v, 3, 10);
  anade_linea(nombre, linea);
}

}  // namespace walls
