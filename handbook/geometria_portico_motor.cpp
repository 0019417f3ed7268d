/*
 * Works out what a geometry update needs without touching a window: bar counts per segment, the
 * project sections of a bar with their bending stiffness, and the span a beam bar lies in. A
 * section first gets its name and folders from PreparaSeccionProyecto, and LeeEISeccion then finds
 * the file through those fields, so that order must be kept. Project folders are joined to file
 * names as plain text and must arrive with their trailing backslash.
 */
#include "handbook/geometria_portico_motor.hpp"

#include <algorithm>
#include <cmath>

#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "frame/archivo_estructura.hpp"
#include "frame/estructura.hpp"
#include "section/contornos_seccion.hpp"
#include "section/seccion.hpp"

namespace app {

Arreglo<std::int32_t> DivisionesSegmentos(const Arreglo<double>& dx, const Arreglo<double>& dz,
                                          bool nueva) {
  Arreglo<std::int32_t> n;
  for (int s = 0; s < dx.longitud(); ++s) {
    if (nueva) {
      n.push_back(0);
      continue;
    }
    // dz is read at the index of dx, so it needs at least as many entries. A segment of 3 by 4 m
    // measures 5 m and gets 5 bars; one of 0.6 m truncates to 0 and is raised to 1.
    const double l = std::sqrt(dx[s] * dx[s] + dz[s] * dz[s]);
    n.push_back(static_cast<std::int32_t>(std::max(1.0, std::trunc(l / LongitudBarraEditada))));
  }
  return n;
}

std::string NombreSeccionSinExtension(const std::string& nombre) {
  constexpr std::size_t n = 4;  // ".sec"
  if (nombre.size() > n && mayusculas_ascii(nombre.substr(nombre.size() - n)) == ".SEC")
    return nombre.substr(0, nombre.size() - n);
  return nombre;
}

void PreparaSeccionProyecto(TSeccion& seccion, const std::string& nombre,
                            const std::string& carpeta_proyecto) {
  seccion.nombre_archivo = NombreSeccionSinExtension(nombre);
  seccion.carpeta_seccion = carpeta_proyecto + "Secciones";
  seccion.materiales.carpeta = carpeta_proyecto + "Materiales";
}

bool ExisteSeccionProyecto(const std::string& nombre, const std::string& carpeta_proyecto) {
  return !nombre.empty() && existe_archivo(carpeta_proyecto + "Secciones\\" + nombre + ".SEC");
}

double LeeEISeccion(TSeccion& seccion) {
  if (seccion.nombre_archivo.empty() ||
      !existe_archivo(seccion.carpeta_seccion + "\\" + seccion.nombre_archivo + ".SEC"))
    return 0.0;
  const std::string nombre = seccion.nombre_archivo;  // the reader adds ".sec" to it
  seccion.LeeArchivoSec(false, "", false, false);
  comprueba_area_seccion(seccion);
  // With the bare name back in place, a later call builds the same path again instead of one with
  // the extension twice.
  seccion.nombre_archivo = nombre;
  return seccion.CalculaInerciaY() * seccion.modulo_referencia;
}

bool EISeccionProyecto(const std::string& nombre, const std::string& carpeta_proyecto, double& ei) {
  ei = 0.0;
  if (!ExisteSeccionProyecto(nombre, carpeta_proyecto)) return false;
  TSeccion s;
  PreparaSeccionProyecto(s, nombre, carpeta_proyecto);
  ei = LeeEISeccion(s);
  return true;
}

double AsignaSeccionesBarra(TBarra& barra, const std::string& nombre,
                            const std::string& carpeta_proyecto) {
  barra.Secciones.clear();
  barra.Secciones.fija_longitud(3);
  for (int k = 0; k < 3; ++k) PreparaSeccionProyecto(barra.Secciones[k], nombre, carpeta_proyecto);
  barra.E = ModuloElasticidadDefecto;
  barra.G = barra.E / 2.0 / 1.3;  // the structure file keeps G: it follows the new E
  return LeeEISeccion(barra.Secciones[0]);
}

int VanoDeBarra(const TBarra& barra, const Arreglo<double>& vanos) {
  const double medio = 0.5 * (barra.NudoI.X + barra.NudoF.X);
  double inicio = 0.0;
  for (int s = 0; s < vanos.longitud(); ++s) {
    const double fin = inicio + vanos[s];
    // Both ends count as inside, so a mid point on a shared support goes to the earlier span: with
    // spans of 5 and 4 m, 5.0 gives 0 and 5.5 gives 1.
    if (medio >= inicio && medio <= fin) return s;
    inicio = fin;
  }
  return -1;
}

}  // namespace app
