/*
 * Draws the setting-out tables of abutment `hoja.k` on its sheet.
 * `dibuja_cuadros_replanteo_estribo` runs `dibuja_cuadros`, which checks the abutment number,
 * reads both groups of settings and the bearing count, and then draws the point table followed by
 * the bearing table. The two drawing routines share the sheet's point table and attribute record:
 * the second takes its place from point 135, which the first leaves. Bad input travels up as
 * DatoHojaNoValido and ends as one memo line.
 */
#include "drawings/abutments/cuadros_replanteo_estribo.hpp"

// The sheet in the order its entities are written: the point table (top edge, row lines, column
// lines, title, cell texts), then the bearing table (title, label-column grid, headers "Z1" …,
// bearing grid cell by cell, the SUP and INF rows). Every setting and the bearing count are read
// before the first entity, so the tables are drawn whole or not at all.

#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/lectura_hoja_estribo.hpp"
#include "drawings/abutments/marcas_estribo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Gap between the point table's right edge and the bearing table.
constexpr double kSeparacionCuadros = 2.0;
// The longest text a TEXT entity of the sheet carries.
constexpr int kMaxCaracteresTexto = 255;
// Rows of the point table without and with the A00 row, and of the bearing table.
constexpr int kFilasPuntos = 7;
// The header row, SUP and INF.
constexpr int kFilasApoyos = 3;

std::string campo_cuadro(const char* rotulo, int edit) {
  return std::string(rotulo) + " (Edit" + entero_a_texto(edit) + ")";
}

// The value is looked up by the Edit number alone; the caption only serves to name the setting in
// the error message.
double real_cuadro(const char* rotulo, int edit) {
  const std::string e = "Edit" + entero_a_texto(edit);
  return lee_real_hoja(AjustesDXF.Texto(e), campo_cuadro(rotulo, edit));
}

// Blanks around the number are accepted, since the text is trimmed before the conversion; the
// message quotes it untrimmed.
int entero_cuadro(const char* rotulo, int edit) {
  const std::string& texto = AjustesDXF.Texto("Edit" + entero_a_texto(edit));
  int v = 0;
  if (!convierte_entero(recorta(texto), v))
    throw DatoHojaNoValido{campo_cuadro(rotulo, edit) + " no es un número entero (" + texto + ")"};
  return v;
}

// A text of 255 characters passes unchanged; one of 256 loses its last.
std::string texto_cuadro(const std::string& texto) {
  return longitud(texto) > kMaxCaracteresTexto ? copia(texto, 1, kMaxCaracteresTexto) : texto;
}

// The layer, colour and text height of the next entities; texts horizontal.
void atributos_cuadro(Reg_AtribDXF& a, const char* capa, int color, double altura) {
  a.Capa = capa;
  a.Entero2 = color;
  a.AlturaTexto = altura;
  a.AnguloTexto = 0.0;
}

// A text centred in the cell between the x's izq, der and the levels arriba, abajo, at the
// record's text height.
void texto_celda(datos_hoja_estribo& hoja, const std::string& texto, double izq, double arriba,
                 double der, double abajo) {
  // Cut before the position is worked out, so that the centring is that of the text really
  // written.
  const std::string t = texto_cuadro(texto);
  double x = 0.0;
  double y = 0.0;
  // The position routine takes the lower level before the upper one, the reverse of this
  // function's own parameters.
  calcula_posicion_cota_x(t, hoja.atributos.AlturaTexto, izq, abajo, der, arriba, x, y);
  escribe_texto_dxf(hoja.entidades, t, hoja.atributos, x, y);
}

// The number of bearing columns of abutment k: a whole number from 0 to the columns the bearing
// table holds.
int columnas_apoyos(const datos_hoja_estribo& hoja) {
  // `hoja.k` must already be within 1 to 10: `dibuja_cuadros` checks it before calling.
  const std::string& texto = hoja.apoyos[hoja.k].numero_apoyos;
  double v = 0.0;
  if (!es_cuenta_hoja(texto, v) || v < 0 || v > kColumnasReplanteoApoyos)
    throw DatoHojaNoValido{"numero_apoyos no es un número entero de 0 a " +
                           entero_a_texto(kColumnasReplanteoApoyos) + " (" + texto + ")"};
  // A count of 0 is valid and leaves the bearing table with its label column alone, as the loops
  // over the bearings do not run.
  return static_cast<int>(v);
}

// Row k lies between y0 − (k − 1)·R and y0 − k·R, with the headers in row 1. Without the A00 row
// the table has 7 rows, with it 8.
void dibuja_cuadro_puntos(datos_hoja_estribo& hoja, const AjustesCuadroReplanteo& c, bool con_A00) {
  TrazoHoja t(hoja);
  Reg_AtribDXF& a = hoja.atributos;
  const double x0 = hoja.x0;
  const double y0 = hoja.y0;
  const double R = c.alto_fila;

  t.anuncia(131, x0, y0);
  // Each corner is placed from the one stored just before it, so the order matters: widths 1, 2,
  // 2, 2 put points 132 to 135 at x0 + 1, x0 + 3, x0 + 5 and x0 + 7.
  for (int i = 0; i < 4; ++i) t.anuncia(132 + i, t.X(131 + i) + c.anchos[i], y0);
  for (int k = 1; k <= kFilasPuntos; ++k) t.anuncia(135 + k, t.X(135), y0 - k * R);
  // Stored whether or not the A00 row is drawn; its level is used only when it is.
  t.anuncia(143, t.X(135), y0 - 8 * R);

  // Lines need no text height, so the record keeps the one it had.
  atributos_cuadro(a, "CUADROS(LINEAS)", c.color_celdas, a.AlturaTexto);
  t.lineas({{131, 132}, {132, 133}, {133, 134}, {134, 135}});
  for (int n = 136; n <= 142; ++n) t.linea(t.X(131), t.Y(n), t.X(n), t.Y(n));
  if (con_A00) t.linea(t.X(131), t.Y(143), t.X(143), t.Y(143));
  // The column lines stop at the last row drawn: y0 − 8·R with A00, y0 − 7·R without.
  const double y_fin = con_A00 ? t.Y(143) : t.Y(142);
  for (int n = 131; n <= 135; ++n) t.linea(t.X(n), y0, t.X(n), y_fin);

  atributos_cuadro(a, "CUADROS(TEXTO)", c.color_titulo, c.altura_titulo);
  escribe_texto_dxf(hoja.entidades, texto_cuadro(c.titulo), a, x0, y0 + c.alto_titulo);

  const tabla_replanteo_estribos& r = hoja.tabla_estribos;
  const int n = hoja.k;
  // Holds pointers to the texts of the sheet's table, which outlives this list, so nothing is
  // copied until a row is written.
  struct FilaPuntos {
    const char* punto;
    const std::string *x, *y, *z;
  };
  // A00 has to stay last: the table without it is drawn by stopping one entry earlier.
  const FilaPuntos filas[] = {
      {"CO", &r.CO[n].x, &r.CO[n].y, &r.CO[n].z}, {"AO", &r.AO[n].x, &r.AO[n].y, &r.AO[n].z},
      {"A1", &r.A1[n].x, &r.A1[n].y, &r.A1[n].z}, {"A2", &r.A2[n].x, &r.A2[n].y, &r.A2[n].z},
      {"A3", &r.A3[n].x, &r.A3[n].y, &r.A3[n].z}, {"A4", &r.A4[n].x, &r.A4[n].y, &r.A4[n].z},
      {"A00", &r.A00[n].x, &r.A00[n].y, &r.A00[n].z}};
  atributos_cuadro(a, "CUADROS(TEXTO)", c.color_celdas, c.altura_celdas);
  // Writes at the text height in the record, so the cell attributes must be set before the first
  // call. With y0 = 10 and R = 0.5, row 2 runs from 9.5 down to 9.0.
  const auto fila = [&](int k, const std::string (&textos)[4]) {
    const double arriba = y0 - (k - 1) * R;
    const double abajo = y0 - k * R;
    for (int i = 0; i < 4; ++i)
      texto_celda(hoja, textos[i], t.X(131 + i), arriba, t.X(132 + i), abajo);
  };
  fila(1, {"PUNTO", "X", "Y", "Z"});
  const int filas_datos = con_A00 ? kFilasPuntos : kFilasPuntos - 1;
  // Entry 0 goes to row 2, below the headers, and entry 6 (A00) to row 8, whose bottom line is at
  // point 143.
  for (int i = 0; i < filas_datos; ++i)
    fila(i + 2, {filas[i].punto, *filas[i].x, *filas[i].y, *filas[i].z});
}

// Must run after `dibuja_cuadro_puntos`: it starts from that table's point 135 and gives point 143
// a new place, which the A00 row lines still need at the old one.
void dibuja_cuadro_apoyos(datos_hoja_estribo& hoja, const AjustesCuadroReplanteo& c, int N) {
  TrazoHoja t(hoja);
  Reg_AtribDXF& a = hoja.atributos;
  const double y0 = hoja.y0;
  const double R = c.alto_fila;
  const double V0 = c.anchos[0];
  const double V1 = c.anchos[1];

  t.anuncia(143, t.X(135) + kSeparacionCuadros, y0);
  t.anuncia(144, t.X(143) + V0, y0);
  t.anuncia(145, t.X(144) + V1, y0);
  for (int k = 1; k <= kFilasApoyos; ++k) t.anuncia(146 + k, t.X(145), y0 - k * R);
  // Left edge of bearing column j: column 1 starts at point 144, and with V1 = 1.5 column 3 starts
  // 3.0 further right.
  const auto x_col = [&](int j) { return t.X(144) + (j - 1) * V1; };
  const auto arriba = [&](int r) { return y0 - (r - 1) * R; };
  const auto abajo = [&](int r) { return y0 - r * R; };

  atributos_cuadro(a, "CUADROS(TEXTO)", c.color_titulo, c.altura_titulo);
  escribe_texto_dxf(hoja.entidades, texto_cuadro(c.titulo), a, t.X(143), y0 + c.alto_titulo);

  atributos_cuadro(a, "CUADROS(LINEAS)", c.color_celdas, c.altura_celdas);
  t.linea(143, 144);
  for (int n = 147; n <= 149; ++n) t.linea(t.X(143), t.Y(n), t.X(144), t.Y(n));
  t.linea(t.X(143), y0, t.X(143), t.Y(149));
  t.linea(t.X(144), y0, t.X(144), t.Y(149));

  atributos_cuadro(a, "CUADROS(TEXTO)", c.color_celdas, c.altura_celdas);
  for (int j = 1; j <= N; ++j)
    texto_celda(hoja, "Z" + entero_a_texto(j), x_col(j), arriba(1), x_col(j) + V1, abajo(1));

  atributos_cuadro(a, "CUADROS(LINEAS)", c.color_celdas, c.altura_celdas);
  // Each cell draws only its top and right sides. The left side of the first column is the label
  // column's right line, and the bottom of the last row is the single line after the loops.
  for (int r = 1; r <= kFilasApoyos; ++r) {
    for (int j = 1; j <= N; ++j) {
      t.linea(x_col(j), arriba(r), x_col(j) + V1, arriba(r));
      t.linea(x_col(j) + V1, arriba(r), x_col(j) + V1, arriba(r) - R);
    }
  }
  t.linea(t.X(144), t.Y(149), t.X(144) + N * V1, t.Y(149));

  atributos_cuadro(a, "CUADROS(TEXTO)", c.color_celdas, c.altura_celdas);
  const int n = hoja.k;
  // `niveles` is a table indexed 1 to 15, like the bearings; the limit that `columnas_apoyos` puts
  // on N keeps j inside it.
  const auto fila = [&](int r, const char* rotulo, const auto& niveles) {
    texto_celda(hoja, rotulo, t.X(143), arriba(r), t.X(144), abajo(r));
    for (int j = 1; j <= N; ++j)
      texto_celda(hoja, niveles[j], x_col(j), arriba(r), x_col(j) + V1, abajo(r));
  };
  fila(2, "SUP", hoja.tabla_apoyos.SUP[n].ZNMB);
  fila(3, "INF", hoja.tabla_apoyos.INF[n].ZAP);
  a.Entero2 = 0;
}

void dibuja_cuadros(datos_hoja_estribo& hoja) {
  // Checked before anything is indexed by k, so that a wrong number gives the memo line instead of
  // the range error of the tables.
  if (hoja.k < 1 || hoja.k > kMaxEstribos)
    throw DatoHojaNoValido{"no hay estribo " + entero_a_texto(hoja.k)};
  const AjustesCuadroReplanteo puntos = lee_ajustes_cuadro_puntos();
  const AjustesCuadroReplanteo apoyos = lee_ajustes_cuadro_apoyos();
  const int N = columnas_apoyos(hoja);
  // The comparison is with the exact text "1": a value such as "1.0" leaves the A00 row out.
  dibuja_cuadro_puntos(hoja, puntos, hoja.peralte_losa.peralte == "1");
  dibuja_cuadro_apoyos(hoja, apoyos, N);
}

}  // namespace

// The fields are read in order and the first bad one throws, so the memo names only that one.
AjustesCuadroReplanteo lee_ajustes_cuadro_puntos() {
  AjustesCuadroReplanteo c;
  c.anchos[0] = real_cuadro("CDR_0", 436);
  c.anchos[1] = real_cuadro("CDR_1", 437);
  c.anchos[2] = real_cuadro("CDR_2", 438);
  c.anchos[3] = real_cuadro("CDR_3", 439);
  c.alto_fila = real_cuadro("CDR_4", 440);
  c.alto_titulo = real_cuadro("CDR_5", 441);
  c.altura_titulo = real_cuadro("ALT_0", 442);
  c.altura_celdas = real_cuadro("ALT_1", 443);
  c.color_titulo = entero_cuadro("CLR_0", 444);
  c.color_celdas = entero_cuadro("CLR_1", 445);
  c.titulo = AjustesDXF.Texto("Edit446");
  return c;
}

// The captions start again at CDR_0 with other meanings: CDR_2 is a column width in the point
// table and the row height here. Only the Edit number tells them apart in a message. The last two
// widths stay 0.
AjustesCuadroReplanteo lee_ajustes_cuadro_apoyos() {
  AjustesCuadroReplanteo c;
  c.anchos[0] = real_cuadro("CDR_0", 447);
  c.anchos[1] = real_cuadro("CDR_1", 448);
  c.alto_fila = real_cuadro("CDR_2", 449);
  c.alto_titulo = real_cuadro("CDR_3", 450);
  c.altura_titulo = real_cuadro("ALT_0", 451);
  c.altura_celdas = real_cuadro("ALT_1", 452);
  c.color_titulo = entero_cuadro("CLR_0", 453);
  c.color_celdas = entero_cuadro("CLR_1", 454);
  c.titulo = AjustesDXF.Texto("Edit455");
  return c;
}

// Only DatoHojaNoValido is turned into a memo line; any other exception goes on to the caller.
void dibuja_cuadros_replanteo_estribo(datos_hoja_estribo& hoja) {
  try {
    dibuja_cuadros(hoja);
  } catch (const DatoHojaNoValido& e) {
    escribe_mensaje_menu("Cuadros de replanteo del estribo " + entero_a_texto(hoja.k) +
                         " no dibujados: " + e.motivo);
  }
}
