// The frame model written as a model file of the non-linear analysis (".XMAT"), and the load
// tables of its further phases appended to it.
//
// Layout, one line each, in this order (numbers with 3 decimals in 10 characters, node numbers in
// 10, bar numbers in 10 on the bar lines and in 3 on the section and load lines):
//   title, empty line;
//   "[NUDOS M]": "K " x " " y " K " node, each node once, in the order the bar ends reach it
//     (first end, then second end of each bar); the model's X and Z are the file's x and y;
//   empty line, "[BARRAS]": "I " first node " " second node " S " bar;
//   empty line, "[APOYOS]": "L " cx cy ctheta " K " node, for every node with a support in ux, uz
//     or ry, written where the bar ends first reach it; a condition is " B " (1e30 or more),
//     " L " (0) or the stiffness followed by a blank;
//   empty line, "[SECCIONES]": "Q " section " A " bar " - " bar, then " I " and " E " with the
//     bar's second and third sections;
//   only when some bar end is released: empty line, "[ARTICULACIONES]", one line a release,
//     "G " end " " freedom " S " bar: end "A" (first) or "E" (second), freedom "V X" (along the
//     bar), "V Z" (across it) or "R -" (rotation), in bar order, first end before second; a
//     connection counts as released when its stiffness is at most that of a hinge
//     (RigidezArticulacion, "A" in the structure file);
//   empty line, "[NFASES CARGA]", the number of phases;
//   empty line, "[CARGAS NUDOS kN m]", one line "0" a phase;
//   empty line, "[TOLERANCIAS CONVERGENCIA]", "0.00005 0.00005 150", "0";
//   empty line, "[CARGAS kN m]", then the first phase's load table: the number of load lines,
//     then "10 " qz1 " " qz2 " " a " " a+c " S " bar " - " bar for each distributed force of
//     the bars (bar position, the bar's load order). Further phases append their tables directly.
//
// The analysis numbers the bars 1, 2, 3 ... in the order of their lines and reads the bar of a
// section line by its number: a bar whose name is not its position would take the sections of
// another bar, or none, so such a model is refused before anything is written. So is a model with
// an elastic connection in the plane (stiffness between a hinge's and a fixed one's): the analysis
// knows only released and rigid ends, and writing it as either would change the frame.

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"

namespace {

// Section stations of a bar in the model file: start, middle and end, with their codes.
constexpr const char* CodigosSeccion[3] = {" A ", " I ", " E "};

// The plane freedoms of a bar end, as indices of its six connection stiffnesses (along the bar,
// across it in the plane, rotation about the axis square to the plane) and their codes in the
// hinge block.
struct LibertadXmat {
  int indice;
  const char* codigo;
  const char* nombre;
};
constexpr LibertadXmat LibertadesXmat[3] = {
    {0, "V X", "el desplazamiento axial"}, {2, "V Z", "el desplazamiento transversal"},
    {4, "R -", "el giro"}};

std::string fijo(double x) { return formatea_fijo(x, 3, 10); }
std::string entero(long long n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }

// A support condition: fixed, free or the spring's stiffness.
std::string condicion_apoyo(double rigidez) {
  if (rigidez >= RigidezFija) return " B ";
  if (rigidez == 0.0) return " L ";
  return fijo(rigidez) + " ";
}

// The name of a section in the analysis: the name its record holds (its file name when the record
// has none, as for a section not read), without the extension.
std::string nombre_seccion(const TSeccion& s) {
  std::string nombre = s.datos.nombre.empty() ? s.nombre_archivo : s.datos.nombre;
  if (longitud(nombre) >= 4 &&
      iguales_sin_mayusculas(copia(nombre, longitud(nombre) - 3, 4), ".SEC"))
    nombre = copia(nombre, 1, longitud(nombre) - 4);
  return nombre;
}

// Why the model cannot be written ("" when it can).
std::string motivo_rechazo(const TEstructura& e, std::int32_t num_barras) {
  for (std::int32_t i = 0; i < num_barras; ++i) {
    const TBarra& b = e.Barras[i];
    int numero = 0;
    if (!convierte_entero(b.Nombre, numero) || numero != i + 1)
      return "la barra " + entero_a_texto(i + 1) + " se llama \"" + b.Nombre +
             "\" y el análisis no lineal necesita que cada barra se llame con su número de orden";
    if (std::min<std::int32_t>(b.NumSecciones, b.Secciones.longitud()) < 3)
      return "la barra " + entero_a_texto(i + 1) +
             " no tiene las tres secciones (inicio, centro y "
             "final) que necesita el análisis no lineal";
    for (int extremo = 0; extremo < 2 && b.RigidezUniones.longitud() >= 12; ++extremo)
      for (const LibertadXmat& l : LibertadesXmat) {
        const double k = b.RigidezUniones[6 * extremo + l.indice];
        if (k > RigidezArticulacion && k < RigidezFija)
          return "la barra " + entero_a_texto(i + 1) + " tiene en su extremo " +
                 (extremo == 0 ? "inicial" : "final") + " una unión elástica en " + l.nombre +
                 " (rigidez " + formatea_general(k) +
                 ") y el análisis no lineal solo admite uniones articuladas o rígidas";
      }
  }
  return "";
}

// The hinge lines of the released bar ends (none for a model without releases).
std::vector<std::string> lineas_articulaciones(const TEstructura& e, std::int32_t num_barras) {
  std::vector<std::string> l;
  for (std::int32_t i = 0; i < num_barras; ++i) {
    const TBarra& b = e.Barras[i];
    if (b.RigidezUniones.longitud() < 12) continue;
    for (int extremo = 0; extremo < 2; ++extremo)
      for (const LibertadXmat& lib : LibertadesXmat)
        if (b.RigidezUniones[6 * extremo + lib.indice] <= RigidezArticulacion)
          l.push_back(std::string("G ") + (extremo == 0 ? "A " : "E ") + lib.codigo + " S " +
                      entero(i + 1, 3));
  }
  return l;
}

// The load table of the present loads: the count line and one line a distributed force.
std::vector<std::string> tabla_cargas(const TEstructura& e, std::int32_t num_barras) {
  std::vector<std::string> cargas;
  for (std::int32_t i = 0; i < num_barras; ++i) {
    const TBarra& b = e.Barras[i];
    const std::int32_t n = std::min<std::int32_t>(b.NumCargas, b.Cargas.longitud());
    for (std::int32_t k = 0; k < n; ++k) {
      const TCargaP& c = b.Cargas[k];
      if (c.Tipo != 'Q' && c.Tipo != 'q') continue;
      if (c.Qz1 == 0.0 && c.Qz2 == 0.0) continue;
      cargas.push_back("10 " + fijo(c.Qz1) + " " + fijo(c.Qz2) + " " + fijo(c.PosicionInicial) +
                       " " + fijo(c.PosicionInicial + c.LongitudCargada) + " S " +
                       entero(i + 1, 3) + " - " + entero(i + 1, 3));
    }
  }
  cargas.insert(cargas.begin(), entero_a_texto(static_cast<long long>(cargas.size())));
  return cargas;
}

}  // namespace

void TEstructura::EscribeXmat(const std::string& titulo, std::int32_t num_fases) {
  const std::string ruta = Carpeta + NombreArchivo;
  const std::int32_t n = std::min<std::int32_t>(NumBarras, Barras.longitud());
  if (const std::string motivo = motivo_rechazo(*this, n); !motivo.empty()) {
    muestra_error_ok("No se puede exportar el modelo a " + ruta + ": " + motivo +
                     ". No se escribe el archivo.");
    detiene_programa();
  }

  // Supports of each node: those given on any bar end at the node, a later end overwriting an
  // earlier one, as the structure reader gathers them into its node table.
  std::unordered_map<std::int32_t, TSeisReales> apoyos;
  for (std::int32_t i = 0; i < n; ++i)
    for (const TNudo* extremo : {&Barras[i].NudoI, &Barras[i].NudoF}) {
      TSeisReales& muelles = apoyos[extremo->Numero];
      for (int j = 0; j < 6; ++j)
        if (extremo->Muelles[j] != 0.0) muelles[j] = extremo->Muelles[j];
    }

  std::vector<std::string> l = {titulo, "", "[NUDOS M]"};
  std::unordered_set<std::int32_t> escritos;
  for (std::int32_t i = 0; i < n; ++i)
    for (const TNudo* nudo : {&Barras[i].NudoI, &Barras[i].NudoF})
      if (escritos.insert(nudo->Numero).second)
        l.push_back("K " + fijo(nudo->X) + " " + fijo(nudo->Z) + " K " + entero(nudo->Numero, 10));

  l.insert(l.end(), {"", "[BARRAS]"});
  for (std::int32_t i = 0; i < n; ++i) {
    const TBarra& b = Barras[i];
    l.push_back("I " + entero(b.NudoI.Numero, 10) + " " + entero(b.NudoF.Numero, 10) + " S " +
                alinea_derecha(b.Nombre, 10));
  }

  l.insert(l.end(), {"", "[APOYOS]"});
  escritos.clear();
  for (std::int32_t i = 0; i < n; ++i)
    for (const TNudo* nudo : {&Barras[i].NudoI, &Barras[i].NudoF}) {
      if (!escritos.insert(nudo->Numero).second) continue;
      const TSeisReales& m = apoyos[nudo->Numero];
      if (m[0] == 0.0 && m[2] == 0.0 && m[4] == 0.0) continue;
      l.push_back("L " + condicion_apoyo(m[0]) + condicion_apoyo(m[2]) + condicion_apoyo(m[4]) +
                  " K " + entero(nudo->Numero, 10));
    }

  l.insert(l.end(), {"", "[SECCIONES]"});
  for (std::int32_t i = 0; i < n; ++i) {
    const TBarra& b = Barras[i];
    for (int k = 0; k < 3; ++k)
      l.push_back("Q " + nombre_seccion(b.Secciones[k]) + CodigosSeccion[k] +
                  alinea_derecha(b.Nombre, 3) + " - " + alinea_derecha(b.Nombre, 3));
  }

  if (const std::vector<std::string> articulaciones = lineas_articulaciones(*this, n);
      !articulaciones.empty()) {
    l.insert(l.end(), {"", "[ARTICULACIONES]"});
    l.insert(l.end(), articulaciones.begin(), articulaciones.end());
  }

  l.insert(l.end(), {"", "[NFASES CARGA]", entero_a_texto(num_fases), "", "[CARGAS NUDOS kN m]"});
  for (std::int32_t fase = 0; fase < num_fases; ++fase) l.push_back("0");
  l.insert(l.end(),
           {"", "[TOLERANCIAS CONVERGENCIA]", "0.00005 0.00005 150", "0", "", "[CARGAS kN m]"});
  const std::vector<std::string> cargas = tabla_cargas(*this, n);
  l.insert(l.end(), cargas.begin(), cargas.end());

  escribe_archivo_completo(ruta, l);
}

void TEstructura::AnadeCargasXmat() {
  const std::string ruta = Carpeta + NombreArchivo;
  const std::vector<std::string> cargas =
      tabla_cargas(*this, std::min<std::int32_t>(NumBarras, Barras.longitud()));
  TArchivoTexto f;
  abre_anadir(f, ruta);
  if (!f.abierto()) return;
  for (const std::string& linea : cargas) f.escribe_linea(linea);
  f.cierra();
}
