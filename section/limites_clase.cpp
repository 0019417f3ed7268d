// The class strain limits of the national parameters and their loader.

#include "section/limites_clase.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

TablaFija<double, 1, 8> limites_defecto(bool eae) {
  const double traccion = eae ? 0.02 : 0.05;
  const double valores[8] = {traccion, traccion, 5.0, 5.0, 5.0, 2.0, 1.0, 1.0};
  TablaFija<double, 1, 8> t;
  for (int i = 1; i <= 8; ++i) t[i] = valores[i - 1];
  return t;
}

}  // namespace

TablaFija<double, 1, 8> LimitesDeformacionClase = limites_defecto(false);
double DeformacionLimitePlastica = 0.05;

void fija_limites_deformacion_clase_defecto(bool eae) {
  LimitesDeformacionClase = limites_defecto(eae);
}

void reinicia_limites_clase() {
  fija_limites_deformacion_clase_defecto(false);
  DeformacionLimitePlastica = 0.05;
}

void lee_limites_deformacion(const std::string& carpeta, bool eae) {
  fija_limites_deformacion_clase_defecto(eae);
  const std::string nombre = carpeta + "\\Normas\\NDPs.txt";
  // Without the file the defaults stand, as they do without the block.
  if (!existe_fichero(nombre)) return;
  TArchivoTexto f;
  f.asigna(nombre);
  if (!f.abre_lectura()) {
    resultado_es();
    return;
  }
  bool encontrado = false;
  cabecera_exacta(eae ? "[EAE 19.5.1]" : "[1993-1-5:2007 C.8(1)]", f, encontrado);
  if (encontrado) {
    for (int i = 1; i <= 8 && !f.fin_archivo(); ++i) {
      const std::string linea = f.lee_linea();
      if (contiene(linea, "EOCab")) break;
      // The last line of the file is not a value.
      if (f.fin_archivo()) break;
      double valor = 0.0;
      bool ok = false;
      lee_real_tras_separador(linea, "=", valor, ok);
      // A line without a readable number keeps the default rather than a failure sentinel.
      if (ok) LimitesDeformacionClase[i] = valor;
    }
    if (eae) DeformacionLimitePlastica = LimitesDeformacionClase[1];
  }
  f.cierra();
}
