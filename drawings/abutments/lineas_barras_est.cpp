/*
 * Builds the text lines that describe bars as fixed-width columns and writes them, one bar
 * position at a time, to the two open files held in salida_barras_est. The small formatters feed
 * the line builders, whose results callers collect in bloque_barras_est before
 * escribe_bloque_barras_est writes the whole block. The position counter in salida_barras_est
 * links the two files, so blocks have to be written or skipped in their final order. A skipped
 * block still uses up a number.
 */
#include "drawings/abutments/lineas_barras_est.hpp"

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr int kAnchoColumna = 20;

// A text already as long as `ancho` comes back whole, not cut, so an overlong value pushes the
// columns after it to the right.
std::string alinea_derecha(std::string_view texto, std::size_t ancho) {
  std::string s;
  if (texto.size() < ancho) s.assign(ancho - texto.size(), ' ');
  s += texto;
  return s;
}

// One column after the first: a blank and the value right-aligned in 20.
std::string columna(std::string_view valor) { return " " + alinea_derecha(valor, kAnchoColumna); }
// formatea_fijo already pads to the column width, so only the separating blank is added here,
// whereas text columns get their padding from alinea_derecha.
std::string columna_real(double x) { return " " + formatea_fijo(x, 3, kAnchoColumna); }
std::string columna_entera(long long n) { return columna(entero_a_texto(n)); }

}  // namespace

void anuncia_posicion_barras_est(int posicion) {
  escribe_mensaje_menu("Generando armadura " + entero_a_texto(posicion));
}

void salta_bloque_barras_est(salida_barras_est& salida) {
  ++salida.posicion;
  anuncia_posicion_barras_est(salida.posicion);
}

std::string punto_barra_est(double x, double y) {
  return formatea_fijo(x, 3, kAnchoColumna) + formatea_fijo(y, 3, kAnchoColumna);
}

std::string texto_barra_est(std::string_view texto, bool alineado) {
  return alineado ? alinea_derecha(texto, kAnchoColumna) : std::string(texto);
}

// The blank in place of a plus sign keeps positive and negative values equally wide: 9.6 gives "
// 9.6E+0000" and -19 gives "-1.9E+0001".
std::string exponencial_barra_est(double valor) {
  const std::string s = formatea_exponente(valor, 2, 4);
  return s.starts_with('-') ? s : " " + s;
}

// No separator is needed, because the sign or blank that opens the second value marks where it
// starts.
std::string punto_relativo_barra_est(double x, double y) {
  return exponencial_barra_est(x) + exponencial_barra_est(y);
}

double PuntosBarrasEst::ang(int a, int b) const {
  return calcula_angulo_grados(X(a), Y(a), X(b), Y(b));
}

// The start point takes its X from Pa and its Y from Pb, so it need not be a point of the table.
double PuntosBarrasEst::ang(int a, int b, int c) const {
  return calcula_angulo_grados(X(a), Y(b), X(c), Y(c));
}

double PuntosBarrasEst::dist(int a, int b) const {
  return calcula_distancia_puntos(X(a), Y(a), X(b), Y(b));
}

std::string linea_geometria_est(char tipo, const std::vector<std::string>& items) {
  std::string s = alinea_derecha(std::string(1, tipo), 5);
  for (const std::string& item : items) s += "," + item;
  return s;
}

std::string linea_marcador_est(char tipo) {
  return linea_geometria_est(tipo, {texto_barra_est("0.00 0.00"), texto_barra_est("0.00 0.00"),
                                    texto_barra_est("1000.00>0.00"),
                                    texto_barra_est("1000.00 0.00"), texto_barra_est("0.00 0.00")});
}

std::string linea_patillas_est(double longitud1, double angulo1, double longitud2, double angulo2) {
  return formatea_fijo(longitud1, 3, kAnchoColumna) + columna_real(angulo1) +
         columna_real(longitud2) + columna_real(angulo2);
}

// The values must keep the order of the titles in cabecera_columnas_est. The fixed texts "CIM" and
// "100" fall under "H" and "Tipo", and `cara` falls under the title "INF".
std::string linea_datos_est(const grupo_barras& item, std::string_view cara, char lado_inicial,
                            char lado_final) {
  return alinea_derecha(entero_a_texto(item.PHI1), 5) + columna_real(item.S1) +
         columna_entera(item.N1) + columna_real(item.L) + columna_entera(item.CAPAS) +
         columna_real(item.SEP_V) + columna(cara) + columna_entera(item.PHI2) +
         columna_real(item.S2) + columna_entera(item.N2) + columna_entera(item.VECES) +
         columna("CIM") + columna("100") + columna(std::string(1, lado_inicial)) +
         columna(std::string(1, lado_final));
}

std::string cabecera_titulos_est() { return "[nro_posi]"; }

std::string cabecera_columnas_est() {
  std::string s = alinea_derecha("PHI1", 5);
  for (const char* titulo : {"S1", "N1", "L", "CAPAS", "SEP_V", "INF", "PHI2", "S2", "N2", "VECES",
                             "H", "Tipo", "+/-", "+/-"})
    s += columna(titulo);
  return s;
}

void escribe_bloque_barras_est(salida_barras_est& salida, const bloque_barras_est& bloque,
                               bool anuncia) {
  // This line is written before the counter moves, so it carries the same number as the "#" line
  // below; a block with several groups still gets just one such line.
  salida.aux.escribe_linea(entero_a_texto(salida.posicion) + std::string(10, ' ') +
                           "datos_armadura[n_secc]." + bloque.etiqueta);
  salida.tmp1.escribe_linea("#" + entero_a_texto(salida.posicion));
  salida.tmp1.escribe_linea(
      linea_datos_est(bloque.item, bloque.cara, bloque.lado_inicial, bloque.lado_final));
  // With posicion 5 and three groups, the loop leaves the counter at 7 and the increment after it
  // gives 8 for the next block. Without groups, just the data line and the closing "." are written
  // and the counter advances by one.
  for (std::size_t g = 0; g < bloque.grupos.size(); ++g) {
    // Every group after the first is read as one more position of the same bars.
    if (g > 0) ++salida.posicion;
    const grupo_lineas_est& grupo = bloque.grupos[g];
    salida.tmp1.escribe_linea(grupo.reparto);
    salida.tmp1.escribe_linea(grupo.inicial);
    salida.tmp1.escribe_linea(grupo.final_);
    salida.tmp1.escribe_linea(grupo.patillas);
  }
  salida.tmp1.escribe_linea(".");
  ++salida.posicion;
  if (anuncia) anuncia_posicion_barras_est(salida.posicion);
}

double patilla_distancia_est(double x1, double y1, double x2, double y2, int diametro,
                             std::string_view cara) {
  // Points 0.40 apart give a hook of 0.30. The anchorage is looked up just when the result is
  // exactly 0, that is, for coincident points.
  const double l = 0.75 * calcula_distancia_puntos(x1, y1, x2, y2);
  return l == 0.0 ? lee_anclaje_estribo(diametro, std::string(cara)) : l;
}
