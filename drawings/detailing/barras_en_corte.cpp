#include "drawings/detailing/barras_en_corte.hpp"

#include <cmath>
#include <string>

#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/marcas_corte_barras.hpp"
#include "drawings/detailing/posicion_des.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The colour of the circles.
constexpr int kColorBarrasEnCorte = 4;

// A whole turn, as the chain converts between degrees and radians.
constexpr double kVueltaCorte = 6.283185307179586477;

// The data of the position that the row and its label need.
struct DatosBarrasEnCorte {
  int phi1 = 0;
  double s1 = 0.0;
  int n1 = 0;
  std::string phi2, s2, n2;  // the second family's fields, as read
  int piezas = 1;
};

// Reads the data line and the piece count of `posicion` from the schedule `ruta`. False, after the
// report, when the schedule does not open, lacks the block or has a malformed data line.
bool lee_datos_barras_en_corte(const std::string& ruta, int posicion, DatosBarrasEnCorte& d,
                               bool avisa_falta) {
  TArchivoTexto f;
  LineaDatosPosicion linea;
  const LecturaPosicionDes leida = lee_linea_datos_posicion(
      f, ruta, posicion, linea, EnterosPosicionDes::Decimales, avisa_falta);
  if (leida == LecturaPosicionDes::NoEncontrada) {
    // A schedule that does not open is reported here (the header check stays silent then).
    TArchivoTexto prueba;
    abre_despiece(prueba, ruta);
    if (prueba.abierto()) prueba.cierra();
  }
  if (leida != LecturaPosicionDes::Leida) return false;
  d.phi1 = linea.phi1;
  d.s1 = linea.s1;
  d.n1 = linea.n1;
  d.phi2 = linea.campos[8];
  d.s2 = formatea_fijo(linea.s2, 2);
  d.n2 = linea.campos[10];
  int nc = 0;
  TCampos campos;
  for (int i = 0; i < 2 && !f.fin_archivo(); ++i) f.lee_linea();
  // The piece count of the first record after "MED"; a block without one counts one piece (the
  // search stops at the end of the file).
  bool med = false;
  while (!med && !f.fin_archivo()) med = f.lee_linea() == "MED";
  if (med && !f.fin_archivo()) {
    separa_campos_linea_planos(f.lee_linea(), ' ', nc, campos);
    int piezas = 0;
    if (nc >= 3 && convierte_entero(campos[3], piezas) && piezas > 0) d.piezas = piezas;
  }
  f.cierra();
  return true;
}

// Draws the row and its label for the data read.
void dibuja_fila_barras_en_corte(TArchivoTexto& f, int posicion, const DatosBarrasEnCorte& d,
                                 Reg_AtribDXF& atrib, double x1, double y1, double x2, double y2,
                                 const std::string& texto_cara, double c, bool& marcas_izquierda,
                                 bool& sin_descripcion, bool& marca_arriba, double factor_texto) {
  const double phi = d.phi1;
  // The face before it moves: length, direction, slope.
  const double l = calcula_distancia_puntos(x1, y1, x2, y2);
  const double a = calcula_angulo_grados(x1, y1, x2, y2);
  const double m = calcula_pendiente_recta(x1, y1, x2, y2);

  // The shift of the ends, the face taken as the arriving segment (its length in the place of
  // its direction) with an empty leaving one.
  const double desplazamiento = c + phi / 2000.0;
  double dx = 0.0, dy = 0.0;
  if (x1 != x2 || y1 != y2) {
    calcula_desplazamiento_vertice(dx, dy, l, m, l, 0.0, 0.0, 0.0, desplazamiento);
  }
  if (x2 > x1) {
    x1 += dx, y1 += dy, x2 -= dx, y2 += dy;
  } else if (x2 < x1) {
    x1 -= dx, y1 -= dy, x2 += dx, y2 -= dy;
  } else if (y2 > y1) {
    x1 -= dx, y1 += dy, x2 -= dx, y2 -= dy;
  } else if (y2 < y1) {
    x1 += dx, y1 -= dy, x2 += dx, y2 += dy;
  }

  const double util = l - 2.0 * c - phi / 1000.0;
  int cuenta = d.n1;
  if (d.s1 > 0.0) cuenta = static_cast<int>(trunca_cuenta_barras(util / d.s1)) + 2;
  double s = 0.0;
  if (x1 == x2 && y1 == y2) {
    cuenta = 1;
    s = 1.0;
  } else if (cuenta >= 2) {
    s = static_cast<double>(redondea_par(1000.0 * util / (cuenta - 1))) / 1000.0;
  } else if (cuenta == 1) {
    // No spacing can be formed: the one bar goes to the middle of the face.
    escribe_mensaje_menu("Posicion " + entero_a_texto(posicion) +
                         " con una sola barra: se dibuja en el centro de la cara");
    x1 = (x1 + x2) / 2.0;
    y1 = (y1 + y2) / 2.0;
    x2 = x1;
    y2 = y1;
    s = 1.0;
  } else {
    escribe_mensaje_menu("Posicion " + entero_a_texto(posicion) + " sin barras que dibujar");
    return;
  }
  if (s == 0.0) return;

  atrib.Entero2 = kColorBarrasEnCorte;
  const double r = a * kVueltaCorte / 360.0;
  double qx = x1, qy = y1;
  for (int i = 0; i < cuenta; ++i) {
    qx = x1 + i * s * std::cos(r);
    qy = y1 + i * s * std::sin(r);
    escribe_circulo_dxf(f, atrib, qx, qy, 0.0, phi / 2000.0);
  }
  if (cuenta > 1) {
    x2 = qx;
    y2 = qy;
  }

  std::string letra;
  std::string codigo = texto_cara;
  dibuja_marca_barras_en_corte(f, entero_a_texto(d.phi1), formatea_fijo(d.s1, 2), x1, x2, y1, y2,
                               0.0, entero_a_texto(d.n1), d.phi2, d.s2, d.n2, atrib, posicion,
                               letra, d.piezas, codigo, marcas_izquierda, sin_descripcion,
                               marca_arriba, factor_texto);
}

}  // namespace

void dibuja_barras_en_corte(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double x1,
                            double y1, double x2, double y2, const std::string& texto_cara,
                            const double& c, bool& marcas_izquierda, bool& f2,
                            bool& sin_descripcion, bool& marca_arriba, double factor_texto,
                            bool avisa_falta) {
  atrib.Entero2 = kColorBarrasEnCorte;
  DatosBarrasEnCorte d;
  if (lee_datos_barras_en_corte(BaseObra + "Med" + entero_a_texto(n) + ".des", posicion, d,
                                avisa_falta)) {
    dibuja_fila_barras_en_corte(f, posicion, d, atrib, x1, y1, x2, y2, texto_cara, c,
                                marcas_izquierda, sin_descripcion, marca_arriba, factor_texto);
  }
  marcas_izquierda = false;
  f2 = true;
}
