/*
 * Builds the text of cross-section files for the external frame program. Polygonal and circular
 * sections are gathered in full and written with one call, closing "$" included. The other
 * sections live on disk between calls: an opening function creates the file with its head,
 * contours and reinforcement lines are appended to it, and a last call adds the "$". No state is
 * kept in memory, so the section name alone ties these calls together and has to be the same in
 * all of them.
 */
#include "bridges/twin_girder/secciones_kalmor4_bj.hpp"

#include <vector>

#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/numeros.hpp"

namespace {

const char* const kVersion = "*V1.00,0,1";
const char* const kSeccionCompleta = "*GP,S,0.0,V,+,+,0.0,0.0";
const char* const kSeccionPorPartes = "*GP,T,0.0,V,+,+,0.0,0.0";

// Lengths come in metres and leave in centimetres, so 0.25 is written as "25.000".
std::string cm(double metros) { return formatea_fijo(100.0 * metros, 3); }

// A point of a contour: followed by another one (" /") or the last one.
std::string linea_punto(double u, double v, bool ultimo) {
  if (ultimo) return "    " + cm(u) + "      " + cm(v) + " ";
  return "    " + cm(u) + "     " + cm(v) + " /";
}

// u and v are callables taking a point number from 1 to n, which lets tables and PuntosContorno
// share this loop. The point with k equal to n gets the closing form without " /"; n = 0 adds no
// line.
void anade_puntos(std::vector<std::string>& lineas, int n, auto&& u, auto&& v) {
  for (int k = 1; k <= n; ++k) lineas.push_back(linea_punto(u(k), v(k), k == n));
}

std::string linea_material_referencia(int material) {
  return "*RM,+" + nombre_material_k4_bj(material) + ",";
}

void escribe_nueva(const std::string& nombre, const std::vector<std::string>& lineas) {
  crea_archivo_k4_bj(ruta_seccion_k4_bj(nombre), lineas);
}

}  // namespace

std::string ruta_seccion_k4_bj(const std::string& nombre) {
  return carpeta_k4p_bj() + "/INP/" + nombre + ".q";
}

void escribe_seccion_poligonal_bj(const std::string& nombre, int material, int num_contornos,
                                  const TablaContornosBJ& materiales, const TablaContornosBJ& tipos,
                                  double factor, const TablaContornosBJ& num_puntos,
                                  const CoordenadasContornosBJ& u,
                                  const CoordenadasContornosBJ& v) {
  std::vector<std::string> lineas = {kVersion, "*TI," + nombre, kSeccionCompleta,
                                     linea_material_referencia(material)};
  const std::string f = formatea_fijo(factor, 3);
  // An opening takes the number of the contour before it: contour 2 with a nonzero kind becomes
  // "*CS-,OP1,CS1". The first contour must therefore be solid, and an opening has to come directly
  // after the solid contour it cuts. The opening still uses up its own number, so a solid contour
  // after it is CS3.
  for (int c = 1; c <= num_contornos; ++c) {
    const std::string mat = nombre_material_k4_bj(materiales[c]);
    if (tipos[c] == 0)
      lineas.push_back("*CS,CS" + std::to_string(c) + ",,+" + mat + ",1," + f + ",");
    else
      lineas.push_back("*CS-,OP" + std::to_string(c - 1) + ",CS" + std::to_string(c - 1) + ",+" +
                       mat + ",1," + f + ",");
    anade_puntos(lineas, num_puntos[c], [&](int k) { return u[c][k]; },
                 [&](int k) { return v[c][k]; });
  }
  lineas.push_back("$");
  escribe_nueva(nombre, lineas);
}

// The same diameter is written twice in different units of size: 100 times the metres is the
// diameter in cm, 50 times is the radius. For 1.2 m the lines carry "K d=120.0000" and 60.0.
void escribe_seccion_circular_bj(const std::string& nombre, int material_qp, int material,
                                 double diametro, double factor) {
  const std::string mat = nombre_material_k4_bj(material);
  escribe_nueva(nombre, {kVersion, "*TI," + nombre, kSeccionCompleta,
                         "*QP,TYP,,+" + nombre_material_k4_bj(material_qp) + ",1,1",
                         "K d=" + formatea_fijo(100.0 * diametro, 4),
                         linea_material_referencia(material),
                         "*CC,SP1_C,,+" + mat + "," + formatea_fijo(50.0 * diametro, 1) + "," +
                             formatea_fijo(factor, 3),
                         "    0.000 0.000", "$"});
}

// Creates the file, so it has to be called before any contour or reinforcement of this section is
// appended.
void abre_seccion_area_bj(const std::string& nombre, int material) {
  escribe_nueva(nombre, {kVersion, "*TI," + nombre, kSeccionPorPartes, "*AR",
                         linea_material_referencia(material)});
}

// Same opening step, but the head carries the given torsion constant in "*CV GIX=" and has no
// "*AR" line.
void abre_seccion_torsion_bj(const std::string& nombre, int material, double torsion) {
  escribe_nueva(nombre, {kVersion, "*TI," + nombre, kSeccionPorPartes,
                         "*CV GIX=" + formatea_cientifico(torsion),
                         linea_material_referencia(material)});
}

void abre_seccion_torsion_area_bj(const std::string& nombre, int material, double p1, double p2,
                                  double torsion) {
  // The pair is padded to eight characters per value and used twice, so "*CB" and "*CT" carry the
  // same two numbers; 1.5 becomes "   1.500".
  const std::string valores = formatea_fijo(p1, 3, 8) + "," + formatea_fijo(p2, 3, 8);
  escribe_nueva(nombre, {kVersion, "*TI," + nombre, kSeccionPorPartes,
                         "*CV GIX=" + formatea_cientifico(torsion), "*AR", "*CB," + valores,
                         "*CT," + valores, linea_material_referencia(material)});
}

// The section must already be open and not yet closed, since the lines go to the end of the file.
// Contours are numbered by the caller, and a reinforcement line names its contour by that number.
void anade_contorno_seccion_bj(const std::string& nombre, int contorno, int num_puntos,
                               int material, double factor, const PuntosContorno& puntos) {
  std::vector<std::string> lineas = {"*CS,CS" + std::to_string(contorno) + ",,+" +
                                     nombre_material_k4_bj(material) + ",1," +
                                     formatea_fijo(factor, 3) + ","};
  anade_puntos(lineas, num_puntos, [&](int k) { return puntos.x[k]; },
               [&](int k) { return puntos.y[k]; });
  anade_lineas_k4_bj(ruta_seccion_k4_bj(nombre), lineas);
}

void anade_armadura_seccion_bj(const std::string& nombre, int armadura, int contorno, int material,
                               double p1, double p2, const PuntosContorno& puntos) {
  // For a bar line without contour the field is left blank but its commas stay, so the material
  // and the two values keep their places in the line.
  const std::string pertenece =
      contorno == kArmaduraSinContornoBJ ? "" : "CS" + std::to_string(contorno);
  std::vector<std::string> lineas = {"*LR,RE" + std::to_string(armadura) + "," + pertenece + ",+" +
                                     nombre_material_k4_bj(material) + "," +
                                     formatea_fijo(p1, 3) + "," + formatea_fijo(p2, 3) +
                                     ",2,1.0000"};
  anade_puntos(lineas, 2, [&](int k) { return puntos.x[k]; }, [&](int k) { return puntos.y[k]; });
  anade_lineas_k4_bj(ruta_seccion_k4_bj(nombre), lineas);
}

// Has to be the last call for a section, because anything appended later would land after the "$".
void cierra_seccion_bj(const std::string& nombre) {
  anade_lineas_k4_bj(ruta_seccion_k4_bj(nombre), {"$"});
}
