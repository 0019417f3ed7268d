#include "drawings/decks/reinforcement/cuadro_despiece_tablero.hpp"

#include <cmath>
#include <numbers>

#include "common/numeros.hpp"
#include "drawings/shell/escritor_cdl.hpp"

std::string TituloCuadro;
ValoresForma ValoresFormaDespiece;
std::string ObservacionDespiece;
TablaFija<double, 1, kColumnasCuadroTablero> SumaLongitudDiametroTablero;

namespace {

// One character of the table grid: text height 0.1 × width factor 1.0.
constexpr double kCar = 0.1;
// The measurement table's diameter columns, one drawing unit each from x = 2.4, end at 11.4 (10.4
// when the table had eight); the observation column follows, 25 characters wide up to the
// right end of the full-width rules, 114 + 25 characters (was 104 + 25).
constexpr double kFinDiametrosMediciones = 2.4 + kColumnasCuadroTablero;
constexpr double kFinMediciones = (114 + 25) * kCar;
// The observation column of the schedule: after the 57 characters of the row texts and the
// sketch column (2.05), 25 characters wide.
constexpr double kInicioObservacion = 57 * kCar + 2.05;
constexpr double kFinObservacion = kInicioObservacion + 25 * kCar;

// The text cell every routine sets before drawing.
void prepara_celda(Reg_AtribDXF& a) {
  a.AlturaTexto = 0.1;
  a.FactorAncho = 1.0;
  a.AnguloTexto = 0.0;
  a.Entero9 = -3;
}

// The attribute sets of the tables (integers 2 and 7; set C adds integer 4 = 1 to set A).
void conjunto_a(Reg_AtribDXF& a) {
  a.Entero2 = 1;
  a.Entero7 = 1;
}
void conjunto_b(Reg_AtribDXF& a) {
  a.Entero2 = 5;
  a.Entero7 = 5;
}
void conjunto_c(Reg_AtribDXF& a) {
  conjunto_a(a);
  a.Entero4 = 1;
}
void conjunto_d(Reg_AtribDXF& a) {
  a.Entero2 = 5;
  a.Entero7 = 1;
}

// The characters of a UTF-8 text (Ø is one character of the grid, two bytes).
int caracteres(const std::string& t) {
  int n = 0;
  for (unsigned char c : t)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

// A short text in the text cell: at most 255 characters, cut on a character boundary.
void texto(TArchivoTexto& f, Reg_AtribDXF& a, const std::string& t, double x, double y) {
  prepara_celda(a);
  std::size_t fin = 0;
  for (int n = 0; fin < t.size(); ++fin) {
    if ((static_cast<unsigned char>(t[fin]) & 0xC0) != 0x80 && ++n > 255) break;
  }
  escribe_texto_cdl(f, t.substr(0, fin), a, x, y);
}

void linea(TArchivoTexto& f, Reg_AtribDXF& a, double x1, double y1, double x2, double y2) {
  escribe_linea_cdl(f, a, x1, y1, 0.0, x2, y2, 0.0);
}

// The measurement table's rule across its whole width at `y_regla`, in set C.
void regla_mediciones(TArchivoTexto& f, Reg_AtribDXF& a, double y_regla) {
  conjunto_c(a);
  prepara_celda(a);
  linea(f, a, 0.0, y_regla, kFinMediciones, y_regla);
}

// Column index 0..8 of a diameter, -1 for a diameter without a column.
int columna_diametro(int d) {
  for (int k = 0; k < kColumnasCuadroTablero; ++k)
    if (kDiametrosCuadroTablero[k] == d) return k;
  return -1;
}

// A diameter text read as a whole number of mm; -1 when it is not one.
int diametro_de_texto(const std::string& t) {
  double d = 0.0;
  if (!convierte_real(t, d) || !std::isfinite(d) || d != std::floor(d) || std::abs(d) > 1e6)
    return -1;
  return static_cast<int>(d);
}

}  // namespace

std::string texto_longitud_total() {
  if (TipoAcero.empty()) return "";
  return "                   Long. total (m)  " + TipoAcero + std::string(23, ' ');
}

int obten_num_valores_forma(int tipo) {
  switch (tipo) {
    case 3: case 12:
      return 1;
    case 1: case 2: case 4: case 5: case 14: case 15: case 25:
      return 2;
    case 10: case 13: case 17: case 19: case 20: case 21: case 26: case 51: case 52:
      return 3;
    case 16: case 22: case 23:
      return 4;
    case 11: case 18: case 24:
      return 5;
    case 6: case 8:
      return 6;
    case 7: case 9:
      return 7;
    default:
      return tipo >= 27 && tipo <= 34 ? 5 : 0;
  }
}

void corrige_longitud_forma(int tipo, double& longitud, const ValoresForma& v) {
  constexpr double pi = std::numbers::pi;
  switch (tipo) {
    case 6: case 7: case 8: case 9:
      // The two inclined legs replace their horizontal and vertical projections.
      longitud = longitud - v[1] - v[4] - v[5] - v[6] + std::hypot(v[1], v[5]) +
                 std::hypot(v[4], v[6]);
      break;
    case 11:
      longitud += v[5];
      break;
    case 12:
      longitud = pi * v[1] + v[2];
      break;
    case 14:
      longitud += v[2];
      break;
    case 15:
      longitud += v[2] + pi * v[1] / 4.0;
      break;
    case 16:
      longitud += v[3] + v[4];
      break;
    case 17:
      longitud += v[2] + pi * v[1] / 2.0 + v[3];
      break;
    default:
      break;
  }
}

void dibuja_cabecera_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, double& y) {
  conjunto_a(atrib);
  x = 0.0;
  y = 0.0;
  texto(f, atrib, "        Elementos          Pos   Cant  Ø     Long.  Total- ", x, y);
  texto(f, atrib, "   Observaciones         ", 59 * kCar + 2.05, y);
  y = y - 0.1 - 0.07;
  texto(f, atrib, "                          Nro                  m    Long. ", x, y);
  texto(f, atrib, TipoAcero, 58 * kCar + 2.05, y);
  conjunto_b(atrib);
  const double fin = 58 * kCar + 2.05 + 26 * kCar;
  linea(f, atrib, 0.0, y + 0.2, fin, y + 0.2);
  linea(f, atrib, 0.0, y + 0.2 - 0.45, fin, y + 0.2 - 0.45);
  x = 0.0;
}

void dibuja_cabecera_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double& x, double& y) {
  conjunto_a(atrib);
  texto(f, atrib, " Pos   Cant  Ø    Long. ", 0.0, y);
  texto(f, atrib, texto_longitud_total(), 2.4, y);
  texto(f, atrib,
        " Nro                 m      Ø6        Ø8       Ø10       Ø12       Ø14       Ø16       "
        "Ø20       Ø25       Ø32   ",
        0.0, y - 0.18);
  texto(f, atrib, "   Observaciones         ", kFinDiametrosMediciones - 0.1, y - 0.18);
  regla_mediciones(f, atrib, y + 0.2);
  regla_mediciones(f, atrib, y - 0.25);
  // The rule under the heading's tail, over the diameter columns.
  linea(f, atrib, 2.4, y - 0.05, kFinDiametrosMediciones, y - 0.05);
  x = 0.0;
  y -= 0.5;
}

void dibuja_linea_cabecera_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double y) {
  regla_mediciones(f, atrib, y - 0.1);
}

void dibuja_linea_fila_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double y) {
  regla_mediciones(f, atrib, y - 0.1);
}

void dibuja_fila_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double& y,
                          const std::string& posicion, const std::string& cantidad,
                          const std::string& diametro, const std::string& longitud,
                          const std::string& total, const std::string& etiqueta,
                          const std::string& cantidad2, const std::string& diametro2,
                          const std::string& longitud2, const std::string& total2) {
  conjunto_a(atrib);
  atrib.Entero3 = 1;
  if (!etiqueta.empty()) texto(f, atrib, etiqueta + " ", x + 0.15, y);
  bool segunda = false;
  if (posicion != "-1") {
    // Columns of 25, 6, 6, 4 and 8 characters from x + 0.15.
    const auto columnas = [&](double yl, const std::string& c, const std::string& d,
                              const std::string& l, const std::string& t) {
      texto(f, atrib, posicion, x + 0.15 + 25 * kCar, yl);
      texto(f, atrib, c, x + 0.15 + 31 * kCar, yl);
      texto(f, atrib, d, x + 0.15 + 37 * kCar, yl);
      texto(f, atrib, l, x + 0.15 + 41 * kCar, yl);
      texto(f, atrib, t, x + 0.15 + 49 * kCar, yl);
    };
    columnas(y, cantidad, diametro, longitud, total);
    double n2 = 0.0;
    segunda = !cantidad2.empty() && convierte_real(cantidad2, n2) && n2 > 0.0;
    if (segunda) columnas(y - 0.8, cantidad2, diametro2, longitud2, total2);
  }
  conjunto_c(atrib);
  prepara_celda(atrib);
  linea(f, atrib, 0.0, y - 0.45, 57 * kCar, y - 0.45);
  if (segunda) y -= 0.8;
}

void dibuja_observacion_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double y) {
  if (!ObservacionDespiece.empty()) {
    conjunto_d(atrib);
    texto(f, atrib, ObservacionDespiece + " ", kInicioObservacion, y);
  }
  conjunto_c(atrib);
  prepara_celda(atrib);
  linea(f, atrib, kInicioObservacion, y - 0.45, kFinObservacion, y - 0.45);
}

void dibuja_marco_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double& y,
                           double superior) {
  const double yb = y + 0.35;
  const double yt = superior + 0.2;
  prepara_celda(atrib);
  conjunto_b(atrib);
  linea(f, atrib, x, yb, x + 82 * kCar + 2.05, yb);
  // The column lines stand at fixed abscissas: 0 and 25 characters heavy, 31, 37, 41, 49 and 57
  // characters and the observation column's start thin, the table's right edge heavy.
  for (double xv : {0.0, 25 * kCar}) linea(f, atrib, xv, yt, xv, yb);
  conjunto_a(atrib);
  for (double xv : {31 * kCar, 37 * kCar, 41 * kCar, 49 * kCar, 57 * kCar, kInicioObservacion})
    linea(f, atrib, xv, yt, xv, yb);
  conjunto_b(atrib);
  linea(f, atrib, kFinObservacion, yt, kFinObservacion, yb);
  y = yb;
}

std::string obten_prefijo_columna_diametro(int diametro) {
  const int k = columna_diametro(diametro);
  if (k < 0) return "";
  // "  Long. " and the ten-character diameter groups of the heading before column k.
  std::string prefijo = "  Long. ";
  for (int i = 0; i < k; ++i) {
    const std::string d = std::to_string(kDiametrosCuadroTablero[i]);
    prefijo += std::string(8 - d.size(), ' ') + "Ø" + d + " ";
  }
  return prefijo;
}

void acumula_longitud_diametro(int diametro, double longitud_total) {
  const int k = columna_diametro(diametro);
  if (k >= 0) SumaLongitudDiametroTablero[k + 1] += longitud_total;
}

void dibuja_fila_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                            const std::string& posicion, const std::string& cantidad,
                            const std::string& diametro, const std::string& longitud,
                            const std::string& total) {
  conjunto_a(atrib);
  texto(f, atrib, posicion, x + 0.15, y);
  texto(f, atrib, cantidad, x + 0.75, y);
  texto(f, atrib, diametro, x + 1.35, y);
  texto(f, atrib, longitud, x + 1.75, y);
  const int d = diametro_de_texto(diametro);
  double t = 0.0;
  if (!convierte_real(total, t)) t = 0.0;
  acumula_longitud_diametro(d, t);
  // A diameter without a column is neither summed nor placed: its total would fall on the
  // length.
  if (columna_diametro(d) >= 0) {
    texto(f, atrib, total, x + 1.75 + caracteres(obten_prefijo_columna_diametro(d)) * kCar, y);
  }
  dibuja_linea_fila_mediciones(f, atrib, y);
}

void dibuja_totales_diametro(TArchivoTexto& f, Reg_AtribDXF& atrib, double& y) {
  conjunto_a(atrib);
  const double y0 = y;
  texto(f, atrib, "  Suma L por Ø (m)   ", 0.15, y0);
  texto(f, atrib, "  Kg / m             ", 0.15, y0 - 0.3);
  texto(f, atrib, "  Suma Kg por Ø      ", 0.15, y0 - 0.6);
  double peso_total = 0.0;
  for (int k = 0; k < kColumnasCuadroTablero; ++k) {
    const double suma = SumaLongitudDiametroTablero[k + 1];
    if (!(suma > 0.0)) continue;
    const double w = peso_por_metro_cuadro(kDiametrosCuadroTablero[k]);
    const double xk =
        0.15 + (16 + caracteres(obten_prefijo_columna_diametro(kDiametrosCuadroTablero[k]))) * kCar;
    conjunto_a(atrib);
    texto(f, atrib, formatea_fijo(suma, 2), xk, y0);
    regla_mediciones(f, atrib, y0 - 0.1);
    texto(f, atrib, formatea_fijo(w, 2), xk, y0 - 0.3);
    regla_mediciones(f, atrib, y0 - 0.4);
    texto(f, atrib, formatea_fijo(suma * w, 2), xk, y0 - 0.6);
    regla_mediciones(f, atrib, y0 - 0.7);
    peso_total += suma * w;
  }
  y = y0 - 0.6;
  regla_mediciones(f, atrib, y0 - 1.0);
  texto(f, atrib, "  Suma  :            ", 0.15, y0 - 1.2);
  texto(f, atrib, formatea_fijo(peso_total, 2) + "  Kg  AEH500", 0.15 + 21 * kCar, y0 - 1.2);
}

void dibuja_marco_mediciones(TArchivoTexto& f, Reg_AtribDXF& atrib, double& y, double superior) {
  conjunto_a(atrib);
  prepara_celda(atrib);
  const double yt = superior + 0.2;
  const double yb = y - 0.1;
  linea(f, atrib, 0.0, yt, 0.0, yb);
  // The first four column lines stop above the totals block.
  for (double xv : {0.6, 1.2, 1.6, 2.4}) linea(f, atrib, xv, yt, xv, y + 0.8);
  // The diameter columns start at the rule under the heading's tail.
  for (int k = 1; k < kColumnasCuadroTablero; ++k)
    linea(f, atrib, 2.4 + k, superior - 0.05, 2.4 + k, yb);
  for (double xv : {kFinDiametrosMediciones, kFinMediciones}) linea(f, atrib, xv, yt, xv, yb);
  y = yb;
}

void escribe_linea_med(TArchivoTexto& med, int posicion, int cantidad, double longitud,
                       double diametro) {
  med.escribe_linea("AEH500        ," + formatea_fijo(posicion, 0, 5) + "," +
                    formatea_fijo(cantidad, 0, 5) + "," + formatea_fijo(diametro, 2, 5) + " ," +
                    formatea_fijo(longitud, 3, 10) + ",");
}
