// Exports of a time-dependent model: section files and the matrix analysis's model file.

#include "vasmo/engine/exportacion_vasmo.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Compared with >=, so a larger constant also counts as a fixed support.
constexpr double kCoaccionFija = 1e30;
constexpr double kCantoCapa = 0.01;  // m: depth of the rectangle of a reinforcing layer

std::string entero_exportacion(long long n, int ancho) {
  return alinea_derecha(entero_a_texto(n), ancho);
}

std::string fijo_exportacion(double x, int decimales, int ancho) {
  return formatea_fijo(x, decimales, ancho);
}

// A width or depth of an equivalent rectangle: every significant digit, right-aligned in 10.
std::string exacto(double x) { return alinea_derecha(formatea_general(x), 10); }

// Writes a part made of one trapezoid. The comment line must begin with that count, 1, and the
// width goes out twice because a rectangle is a trapezoid with equal upper and lower widths. The
// ordinate is that of the upper edge, not of the centroid.
void escribe_rectangulo(TArchivoTexto& f, double ordenada, const std::string& comentario,
                        double ancho, double canto, const std::string& material) {
  f.escribe_linea(" T " + formatea_cientifico(ordenada));
  f.escribe_linea(comentario);
  f.escribe_linea(exacto(ancho) + " " + exacto(ancho) + " " + exacto(canto));
  f.escribe_linea(" 0   0   Predeformaciones");
  f.escribe_linea(material);
}

// The order of the lines is the file format: head, number of parts, then the concrete parts, the
// steel profile and the reinforcing layers, and two closing lines. The model's cm are divided by
// 100 on the way out.
void escribe_seccion_sec(TArchivoTexto& f, int k, const seccion_tipo& st) {
  f.escribe_linea("Zeb 3.0");
  f.escribe_linea("**SECCION");
  f.escribe_linea("ST" + entero_a_texto(k) + " Sección generada automáticamente por VASMO V4");
  f.escribe_linea("REC1");
  f.escribe_linea(entero_a_texto(st.num_partes + st.num_perfiles + st.num_capas) +
                  " Número de partes");
  const auto& composiciones = std::as_const(ComposicionesHormigon);
  for (int p = 1; p <= st.num_partes; ++p) {
    const parte_hormigon& parte = st.partes[p];
    f.escribe_linea("T " + fijo_exportacion(parte.ordenada_superior / 100, 3, 5));
    f.escribe_linea(entero_a_texto(parte.niveles) + " número de trapecios");
    for (int n = 1; n <= parte.niveles; ++n)
      f.escribe_linea(fijo_exportacion(parte.ancho_superior[n] / 100, 2, 10) + " " +
                      fijo_exportacion(parte.ancho_inferior[n] / 100, 2, 10) + " " +
                      fijo_exportacion(parte.altura[n] / 100, 2, 10));
    f.escribe_linea(" 0   0   Predeformaciones");
    // An index outside 1..kMaxComposiciones is not looked up; the part is then written with
    // strength 0, as HA-0.
    const double fck = parte.composicion >= 1 && parte.composicion <= kMaxComposiciones
                           ? composiciones[parte.composicion].fck
                           : 0.0;
    // The name takes the whole number of MPa, cut and not rounded: fck = 350 gives HA-35 and 255
    // gives HA-25.
    f.escribe_linea("HA-" + entero_a_texto(trunca(fck / 10)));
  }
  if (st.num_perfiles >= 1) {
    const parte_acero_estructural& a = st.perfil;
    // For a rectangle I = b d^3 / 12 and A = b d, so d = sqrt(12 I / A). With A = 100 cm2 and I =
    // 30000 cm4, d = sqrt(3600) = 60 cm = 0.60 m and b = 100 / 0.60 / 10000 = 0.0167 m. A profile
    // without area or inertia gives 0 for both and no division by zero.
    const double d = a.area > 0 ? std::sqrt(12 * a.inercia / a.area) / 100 : 0.0;
    const double b = d > 0 ? a.area / d / 1e4 : 0.0;
    // Half the depth is taken off the centroid ordinate to reach the upper edge: y = 80 cm and d =
    // 0.60 m give 0.50.
    escribe_rectangulo(f, a.y / 100 - d / 2,
                       "1   número de trapecios perfil metálico - se asimila a seccion rectangular",
                       b, d, "S355");
  }
  for (int c = 1; c <= st.num_capas; ++c) {
    const capa_acero_pasivo& capa = st.capas[c];
    // The depth is fixed and the width carries the area: 20 cm2 is 0.002 m2, and over 0.01 m of
    // depth that makes a width of 0.20 m.
    const double w = capa.area / 1e4 / kCantoCapa;
    escribe_rectangulo(
        f, capa.y / 100 - kCantoCapa / 2,
        "1   número de trapecios perfile metálico - se asimila a seccion rectangular", w,
        kCantoCapa, "B500-S");
  }
  f.escribe_linea("1.0 2.0 3.0 4.0 5.0 6.0 7.0");
  f.escribe_linea("0 0 0 0 0 0 0 0 0");
}

}  // namespace

// Writes no line end, so that the three directions of a support follow one another on its line. A
// spring constant of 5000 goes out as 5000.000.
void escribe_coaccion_xmat(TArchivoTexto& f, double c) {
  if (c == 0)
    f.escribe(" L ");
  else if (c >= kCoaccionFija)
    f.escribe(" B ");
  else
    f.escribe(" " + fijo_exportacion(c, 3, 15) + " ");
}

void exporta_secciones_tipo_sec(const std::string& carpeta) {
  crea_carpeta(carpeta + "\\secciones");
  int k = 0;
  for (const seccion_tipo& st : SeccionesTipo) {
    // Counted before the file is opened, so a file that cannot be created leaves a gap in the
    // numbers and does not shift the later ones. The model file names the sections by these same
    // numbers.
    ++k;
    TArchivoTexto f;
    crea_archivo_vasmo(f, carpeta + "\\secciones\\ST" + entero_a_texto(k) + ".SEC");
    if (!f.abierto()) continue;
    escribe_seccion_sec(f, k, st);
    f.cierra();
  }
}

void exporta_modelo_xmat() {
  // Must come first: the folder, the file name and the tables written below are used as they stand
  // after this reading.
  lee_datos_vmr(TituloObra);
  const std::string carpeta = CarpetaVmr + "MATRICIAL-NL";
  crea_carpeta(carpeta);
  const std::string nombre = carpeta + "\\" + NombreVmr + ".XMAT";
  TArchivoTexto f;
  crea_archivo_vasmo(f, nombre);
  // The file is left open after this block, and its sections are added further down. When it could
  // not be created, the section files and job folders are still made.
  if (f.abierto()) {
    f.escribe_linea();
    f.escribe_linea("Archivo Generado automáticamente a partir de datos de VASMO ");
    f.escribe_linea();
    f.escribe_linea("[NUDOS M]");
    const auto& nudos = std::as_const(Nudos);
    for (int i = 1; i <= NumNudos; ++i)
      f.escribe_linea("K " + fijo_exportacion(nudos[i].x, 3, 10) + " " +
                      fijo_exportacion(nudos[i].y, 3, 10) + " K " + entero_exportacion(i, 5));
    f.escribe_linea();
    f.escribe_linea("[BARRAS]");
    const auto& barras = std::as_const(Barras);
    for (int i = 1; i <= NumBarras; ++i)
      f.escribe_linea("I " + entero_exportacion(barras[i].nudo1, 6) + " " +
                      entero_exportacion(barras[i].nudo2, 6) + " S " + entero_exportacion(i, 5));
    f.escribe_linea();
    f.escribe_linea("[APOYOS]");
    const auto& apoyos = std::as_const(Apoyos);
    for (int j = 1; j <= NumApoyos; ++j) {
      f.escribe("L ");
      escribe_coaccion_xmat(f, apoyos[j].Cx);
      escribe_coaccion_xmat(f, apoyos[j].Cy);
      escribe_coaccion_xmat(f, apoyos[j].CTheta);
      f.escribe_linea(" K " + entero_a_texto(apoyos[j].nudo));
    }
  }
  exporta_secciones_tipo_sec(carpeta);
  crea_carpetas_trabajo(carpeta + "\\");
  // Without the model file there is nothing to complete, and the success message must not appear.
  if (!f.abierto()) return;
  f.escribe_linea();
  f.escribe_linea("[SECCIONES]");
  static const char* const kExtremos[3] = {" A ", " I ", " E "};
  // The section records are walked in step with the bars, three in a row for each: bar 2 takes the
  // fourth, fifth and sixth. Both loops also stop when the list runs out, so a short list is not
  // read past its end.
  auto s = SeccionesBarra.cbegin();
  for (int i = 1; i <= NumBarras && s != SeccionesBarra.cend(); ++i)
    for (int k = 0; k < 3 && s != SeccionesBarra.cend(); ++k, ++s)
      f.escribe_linea("Q  ST" + entero_a_texto(s->tipo) + kExtremos[k] + entero_exportacion(i, 5) +
                      " - " + entero_exportacion(i, 5));
  f.escribe_linea();
  f.escribe_linea("[CARGAS kN m]");
  f.cierra();
  muestra_mensaje("Modelo Exportado con éxito a " + ruta_pantalla(nombre));
}
