/*
 * Writes the files that describe the side walls: DXF drawings assembled from entity files, a
 * formwork element file with its matching DXF lines, and .pto tables of plan points. The element
 * writer receives files the caller has already opened and adds to both in one pass, taking its
 * geometry from the 1-based tables of puntos_muro. Assembly is a separate step that reads a wall's
 * .tmf entity file, so that file has to exist by then. The colour set for the formwork stays in
 * the shared AtributosDXF afterwards.
 */
#include "drawings/side_walls/archivos_muros.hpp"

#include <cmath>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/cabecera_dxf.hpp"
#include "dxf/entidades_dxf.hpp"

namespace {

// Shifts of the plan coordinates in the element file (the element program's local origin).
constexpr double kDesplazamientoXElemento = 260000.0;
constexpr double kDesplazamientoYElemento = 4800000.0;
// Colour of the formwork element's side edges and of what the builders draw after them.
constexpr int kColorEncofrado = 4;

std::string real_10(double x, int decimales) { return formatea_fijo(x, decimales, 10); }
std::string entero_10(int i) { return alinea_derecha(entero_a_texto(i), 10); }

// The three lines of point i: x, y and z with the axis name and the index.
void escribe_punto_elemento(TArchivoTexto& elemento, const puntos_muro& puntos, int i) {
  // The index written is the position in the table, not a count within the element. An x of
  // 260123.4567 is written as 123.4567, while z has no shift; the DXF lines drawn from the same
  // points keep their full coordinates.
  const std::string indice = entero_10(i);
  elemento.escribe_linea(real_10(puntos.x[i] - kDesplazamientoXElemento, 4) +
                         alinea_derecha("     x", 10) + indice);
  elemento.escribe_linea(real_10(puntos.y[i] - kDesplazamientoYElemento, 4) +
                         alinea_derecha("     y", 10) + indice);
  elemento.escribe_linea(real_10(puntos.z[i], 4) + alinea_derecha("     z", 10) + indice);
}

// One drawing of wall n: base + n + parte + ".tmf" → base + n + parte + ".dxf". The entity file
// is opened before the drawing is touched, so a missing one leaves an earlier drawing as it was.
void ensambla_dxf_muro(int n, const std::string& parte) {
  const std::string nombre = BaseObra + entero_a_texto(n) + parte;
  const std::string tmf = nombre + ".tmf";
  const std::string dxf = nombre + ".dxf";

  ensambla_dxf_entidades(tmf, dxf, [&] {
    muestra_error_ok("File access error; Asignando Archivo " + parte + ".tmf");
  });
}

void escribe_puntos_pto(const std::string& base, const puntos_muro& puntos, int n,
                        const std::string& lado) {
  std::vector<std::string> lineas;
  lineas.reserve(kMaxPuntosTablaMuro);
  // Every row of the table is written, however many points the wall uses, and z is left out.
  for (int i = 1; i <= kMaxPuntosTablaMuro; ++i)
    lineas.push_back(alinea_derecha(entero_a_texto(i), 5) + "," +
                     formatea_fijo(puntos.x[i], 3, 20) + "," + formatea_fijo(puntos.y[i], 3, 20));
  escribe_archivo_completo(base + lado + entero_a_texto(n) + ".pto", lineas);
}

}  // namespace

void ensambla_dxf_muros_estribo(int n, int modo) {
  std::string lado;
  if (modo_muro_izquierdo(modo))
    lado = "izq";
  else if (modo_muro_derecho(modo))
    lado = "der";
  else
    return;
  // The two checks are independent, so a mode that satisfies both assembles two drawings. For wall
  // 3 on the left, the names after BaseObra are "3izq" and "3izq2d".
  if (modo_muro_3d(modo)) ensambla_dxf_muro(n, lado);
  if (modo_muro_2d(modo)) ensambla_dxf_muro(n, lado + "2d");
}

void copia_cabecera_allplan(TArchivoTexto& elemento) {
  const std::vector<std::string>& memo = AjustesDXF.Memo1;
  // The last line of the memo is left out. Comparing i + 1 avoids subtracting from an unsigned
  // size, so an empty memo writes nothing.
  for (std::size_t i = 0; i + 1 < memo.size(); ++i) elemento.escribe_linea(memo[i]);
}

void escribe_elemento_encofrado(TArchivoTexto& entidades, TArchivoTexto& elemento,
                                const puntos_muro& puntos, int L, int C, int F, double R) {
  // Set before the early return, so later entities get this colour even when there are too few
  // contours to write an element.
  AtributosDXF.Entero2 = kColorEncofrado;
  if (C <= 2) return;

  // Points F + 1 to L must split evenly among the C contours. Both checks come before the first
  // write, so a rejected range adds nothing to either file.
  if ((L - F) <= 0 || (L - F) % C != 0)
    throw ErrorCalculo("Elemento de encofrado: " + entero_a_texto(C) +
                       " contornos no reparten los puntos " + entero_a_texto(F + 1) + " a " +
                       entero_a_texto(L));
  if (F + 1 < 1 || L > kMaxPuntosTablaMuro)
    throw ErrorRango("Elemento de encofrado: puntos " + entero_a_texto(F + 1) + " a " +
                     entero_a_texto(L) + " fuera de la tabla de puntos");
  // m is the number of points per contour and l the number of faces: one per side between
  // neighbouring contours, plus the two end contours. With F = 0, L = 40 and C = 4, m is 10 and l
  // is 3 * 10 + 2 = 32. With R = 4, N is 13 * 30 + 2 + 2 * 31 = 454.
  const int m = (L - F) / C;
  const int l = (C - 1) * m + 2;
  const double N = (3.0 * R + 1.0) * (l - 2) + 2.0 + 2.0 * (3.0 * m + 1.0);

  elemento.escribe_linea("Creado por Tolvex");
  elemento.escribe_linea("// Start Element 235 Schalung f\u00FCr Polygonverlegung");
  elemento.escribe_linea("    235.000000");
  elemento.escribe_linea(real_10(N, 5));
  elemento.escribe_linea(entero_10(0));
  elemento.escribe_linea(entero_10(0));
  elemento.escribe_linea(entero_10(1));
  elemento.escribe_linea(real_10(l, 3));
  // This count belongs to the first end face, whose m points follow at once.
  elemento.escribe_linea(real_10(m, 3));

  for (int i = F + 1; i <= F + m; ++i) escribe_punto_elemento(elemento, puntos, i);

  for (int j = 1; j <= (C - 1) * m; ++j) {
    // a is a point of one contour and b the point in the same position on the next. With F = 0 and
    // m = 10, j = 1 pairs 1 with 11, and the last pass, j = 30, pairs 30 with 40, which is L.
    const int a = F + j;
    const int b = a + m;
    const int w = j % 10 == 0 ? 10 : 0;
    // Each pass writes this line and four points of three lines, 13 in all, which equals the 3R +
    // 1 used in N when R is 4.
    elemento.escribe_linea(real_10(R, 3));
    escribe_punto_elemento(elemento, puntos, a);
    escribe_punto_elemento(elemento, puntos, b);
    escribe_punto_elemento(elemento, puntos, b + 1 - w);
    escribe_punto_elemento(elemento, puntos, a + 1 - w);
    // The drawing gets the two edges that join the contours; the edges along a contour are not
    // drawn here.
    escribe_linea_dxf(entidades, AtributosDXF, puntos.x[a], puntos.y[a], puntos.z[a], puntos.x[b],
                      puntos.y[b], puntos.z[b]);
    escribe_linea_dxf(entidades, AtributosDXF, puntos.x[a + 1 - w], puntos.y[a + 1 - w],
                      puntos.z[a + 1 - w], puntos.x[b + 1 - w], puntos.y[b + 1 - w],
                      puntos.z[b + 1 - w]);
  }

  // The closing end face: its point count, then the last contour, points L - m + 1 to L (31 to 40
  // in the example above).
  elemento.escribe_linea(real_10(m, 3));
  for (int i = L - m + 1; i <= L; ++i) escribe_punto_elemento(elemento, puntos, i);
}

void escribe_puntos_pto_izq(const std::string& base, const std::string& /*carpeta*/,
                            const puntos_muro& puntos, int n) {
  // The side mark goes between the base and the wall number, so base "obra" and wall 2 give
  // "obra_l2.pto".
  escribe_puntos_pto(base, puntos, n, "_l");
}

void escribe_puntos_pto_der(const std::string& base, const std::string& /*carpeta*/,
                            const puntos_muro& puntos, int n) {
  escribe_puntos_pto(base, puntos, n, "_r");
}
