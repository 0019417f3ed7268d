/*
 * Looks up a position in a schedule file by its "#" header and reads its data line into numbers.
 * The header is checked before the file is opened, and the outcome is returned as a
 * LecturaPosicionDes value. After a successful read the file stays open, and closing it is left to
 * the caller.
 */
#include "drawings/detailing/posicion_des.hpp"

#include <cmath>
#include <string>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

// Takes the schedule's name without extension, unlike lee_linea_datos_posicion, which takes the
// whole path.
bool despiece_tiene_posicion(const std::string& despiece, const std::string& posicion) {
  return despiece_tiene_cabecera(despiece + ".des", "#" + posicion, false);
}

bool convierte_entero_fraccion_nula(const std::string& campo, int& valor) {
  if (convierte_entero(campo, valor)) return true;
  double r = 0.0;
  // "12.0" gives 12 and "12.5" is refused; the 2e9 limit keeps the cast within a 32-bit int.
  if (!convierte_real(campo, r) || std::trunc(r) != r || std::fabs(r) > 2e9) return false;
  valor = static_cast<int>(r);
  return true;
}

namespace {

// The integer fields PHI1, N1 (and with AdmiteFraccionNula PHI2, N2) of the split data line.
bool lee_enteros_posicion_des(LineaDatosPosicion& d, EnterosPosicionDes enteros) {
  const TCampos& c = d.campos;
  if (enteros == EnterosPosicionDes::AdmiteFraccionNula) {
    return convierte_entero_fraccion_nula(c[1], d.phi1) &&
           convierte_entero_fraccion_nula(c[3], d.n1) &&
           convierte_entero_fraccion_nula(c[8], d.phi2) &&
           convierte_entero_fraccion_nula(c[10], d.n2);
  }
  // phi2 and n2 keep their previous values in this mode.
  return convierte_entero(c[1], d.phi1) && convierte_entero(c[3], d.n1);
}

}  // namespace

LecturaPosicionDes lee_linea_datos_posicion(TArchivoTexto& f, const std::string& ruta,
                                            int posicion, LineaDatosPosicion& d,
                                            EnterosPosicionDes enteros, bool avisa_falta) {
  const std::string cabecera = "#" + entero_a_texto(posicion);
  if (!despiece_tiene_cabecera(ruta, cabecera, avisa_falta))
    return LecturaPosicionDes::NoEncontrada;

  abre_despiece(f, ruta, cabecera);
  if (!f.abierto()) return LecturaPosicionDes::NoAbre;
  // Only the last of the three lines is kept; the end-of-file test stops the loop early in a short
  // file.
  for (int i = 0; i < 3 && !f.fin_archivo(); ++i) d.linea = f.lee_linea();
  separa_campos_linea_planos(d.linea, ' ', d.nc, d.campos);
  // The count is tested first because fields up to 10 are read; a failure further on can leave d
  // partly filled.
  if (d.nc < 10 || !convierte_real(d.campos[2], d.s1) || !convierte_real(d.campos[9], d.s2) ||
      !lee_enteros_posicion_des(d, enteros)) {
    f.cierra();
    escribe_error_formato_menu(106, ruta);
    return LecturaPosicionDes::Formato;
  }
  return LecturaPosicionDes::Leida;
}
