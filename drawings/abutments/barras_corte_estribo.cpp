#include "drawings/abutments/barras_corte_estribo.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/marcas_corte_barras.hpp"
#include "drawings/detailing/posicion_des.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The colour of the circles and of their label.
constexpr int kColorBarrasCorteEst = 5;

// A row longer than this many bars is taken as a malformed spacing and not drawn (it also keeps
// the count inside an int).
constexpr double kBarrasMaximasCorteEst = 100000.0;

// A whole turn, as the chain converts between degrees and radians.
constexpr double kVueltaCorteEst = 6.283185307179586477;

// What one drawer reads of the position: the data line's values and their label texts, the
// transversal line split at commas and the piece count.
struct PosicionCorteEst {
  int phi1 = 0;
  double s1 = 0.0;
  std::string t_phi1, t_s1, t_n1, t_phi2, t_s2, t_n2;
  int campos_transversales = 0;
  TCampos transversal;
  int piezas = 0;
};

std::string ruta_despiece_corte_est(int n) { return BaseObra + "Med" + entero_a_texto(n); }

// Reads the position's block of the schedule of abutment n. Nothing (after the report) when the
// schedule does not open (silent), lacks the block ("No existe la cabecera #<p>") or has a data
// line that is not numbers (the format report). A block without "MED" or without a segment
// record after it has the piece count 0.
std::optional<PosicionCorteEst> lee_posicion_corte_est(int posicion, int n) {
  const std::string ruta = ruta_despiece_corte_est(n);
  TituloObra = ruta;
  TArchivoTexto f;
  LineaDatosPosicion datos;
  if (lee_linea_datos_posicion(f, ruta + ".des", posicion, datos,
                               EnterosPosicionDes::AdmiteFraccionNula) !=
      LecturaPosicionDes::Leida) {
    return std::nullopt;
  }
  PosicionCorteEst p;
  p.phi1 = datos.phi1;
  p.s1 = datos.s1;
  p.t_phi1 = entero_a_texto(datos.phi1);
  p.t_s1 = formatea_fijo(datos.s1, 2);
  p.t_n1 = entero_a_texto(datos.n1);
  p.t_phi2 = entero_a_texto(datos.phi2);
  p.t_s2 = formatea_fijo(datos.s2, 2);
  p.t_n2 = entero_a_texto(datos.n2);

  // A block that ends at its data line splits that line as the transversal one.
  std::string linea = datos.linea;
  for (int i = 4; i <= 5 && !f.fin_archivo(); ++i) linea = f.lee_linea();
  separa_campos_linea_planos(linea, ',', p.campos_transversales, p.transversal);

  // The first segment record after "MED" of this block; the search ends at the next block.
  bool med = false;
  while (!med && !f.fin_archivo()) {
    linea = f.lee_linea();
    if (linea == "BARRA") break;
    med = linea == "MED";
  }
  if (med && !f.fin_archivo()) {
    int nc = 0;
    TCampos segmento;
    separa_campos_linea_planos(f.lee_linea(), ' ', nc, segmento);
    if (nc < 3 || !convierte_entero_fraccion_nula(segmento[3], p.piezas) || p.piezas < 0) {
      p.piezas = 0;
    }
  }
  f.cierra();
  return p;
}

// A point field "x y" of the transversal line.
bool punto_corte_est(const std::string& campo, double& x, double& y) {
  int n = 0;
  TCampos partes;
  separa_campos_linea_planos(campo, ' ', n, partes);
  return n == 2 && convierte_real(partes[1], x) && convierte_real(partes[2], y);
}

// A polar step "L>a" (length in m, direction in degrees).
bool polar_corte_est(const std::string& campo, double& longitud, double& angulo) {
  const std::string t = recorta(campo);
  const auto p = t.find('>');
  if (p == std::string::npos || p == 0) return false;
  return convierte_real(recorta(t.substr(0, p)), longitud) &&
         convierte_real(recorta(t.substr(p + 1)), angulo);
}

// Circles and the label of the line (x1, y1)-(x2, y2) set back by the bar's half diameter and
// the cover.
void dibuja_linea_corte_est(TArchivoTexto& f, int posicion, const PosicionCorteEst& p,
                            Reg_AtribDXF& atrib, double x1, double y1, double x2, double y2,
                            double recubrimiento, const std::string& texto_cara) {
  const double l = calcula_distancia_puntos(x1, y1, x2, y2);
  const double alfa = calcula_angulo_grados(x1, y1, x2, y2);
  retranquea_linea_est(x1, y1, x2, y2, p.phi1 / 2000.0 + recubrimiento);

  // A spacing of zero or less (or -1000, not given) cannot make a count.
  if (!(p.s1 > 0.0)) return;
  const double cociente = l / p.s1;
  if (!std::isfinite(cociente) || std::trunc(cociente) + 2.0 > kBarrasMaximasCorteEst) return;
  const int cuenta = static_cast<int>(trunca_cuenta_barras(cociente)) + 2;
  const double lp = calcula_distancia_puntos(x1, y1, x2, y2);
  const double s = static_cast<double>(redondea_par(lp / (cuenta - 1) * 1000.0)) / 1000.0;
  if (s == 0.0) return;

  const double r = alfa * kVueltaCorteEst / 360.0;
  for (int k = 0; k < cuenta; ++k) {
    escribe_circulo_dxf(f, atrib, x1 + k * s * std::cos(r), y1 + k * s * std::sin(r), 0.0,
                        p.phi1 / 2000.0);
  }
  std::string letra;
  bool invierte = false;
  dibuja_marca_posicion_llave(f, p.t_phi1, p.t_s1, x1, x2, y1, y2, 0.0, p.t_n1, p.t_phi2, p.t_s2,
                              p.t_n2, atrib, posicion, letra, p.piezas, texto_cara, invierte);
}

}  // namespace

void retranquea_linea_est(double& x1, double& y1, double& x2, double& y2, double d) {
  const double l = calcula_distancia_puntos(x1, y1, x2, y2);
  const double alfa = calcula_angulo_grados(x1, y1, x2, y2);
  const double m = calcula_pendiente_recta(x1, y1, x2, y2);
  double dx = 0.0, dy = 0.0;
  calcula_desplazamiento_vertice(dx, dy, 0.0, 0.0, 0.0, l, m, alfa, d);
  // Each test sees the coordinates the one before it left, so a line too short for its change
  // gets the opposite change from the next test.
  if (x2 > x1) {
    x1 += dx, y1 += dy, x2 -= dx, y2 += dy;
  }
  if (x2 < x1) {
    x1 -= dx, y1 -= dy, x2 += dx, y2 -= dy;
  }
  if (x2 == x1) {
    if (y2 > y1) {
      x1 -= dx, y1 += dy, x2 -= dx, y2 -= dy;
    }
    if (y2 < y1) {
      x1 += dx, y1 -= dy, x2 += dx, y2 += dy;
    }
  }
}

void dibuja_barras_en_corte_despiece(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                     const TArmadurasEstribos& armaduras,
                                     const std::string& texto_cara) {
  atrib.Entero2 = kColorBarrasCorteEst;
  const auto p = lee_posicion_corte_est(posicion, n);
  if (!p || p->piezas == 0) return;
  const double recubrimiento = armaduras[n].recubrimiento;
  const int k = p->campos_transversales;
  // Pairs of fields (2, 3), (4, 5), ...: the first always, a later one while its second field j
  // satisfies j <= k - 1. A pair whose fields are not points is passed over, except that a polar
  // second field "L>a" places the second point at L and a from the first.
  for (int j = 3; j == 3 || j <= k - 1; j += 2) {
    double xa = 0.0, ya = 0.0, xb = 0.0, yb = 0.0;
    if (!punto_corte_est(p->transversal[j - 1], xa, ya)) continue;
    if (!punto_corte_est(p->transversal[j], xb, yb)) {
      double longitud = 0.0, angulo = 0.0;
      if (!polar_corte_est(p->transversal[j], longitud, angulo)) continue;
      const double r = angulo * kVueltaCorteEst / 360.0;
      xb = xa + longitud * std::cos(r);
      yb = ya + longitud * std::sin(r);
    }
    dibuja_linea_corte_est(f, posicion, *p, atrib, xa, ya, xb, yb, recubrimiento, texto_cara);
  }
}

void dibuja_barras_en_corte_tramo(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                  double x1, double y1, double x2, double y2,
                                  const TArmadurasEstribos& armaduras,
                                  const std::string& texto_cara) {
  atrib.Entero2 = kColorBarrasCorteEst;
  const auto p = lee_posicion_corte_est(posicion, n);
  if (!p) return;
  dibuja_linea_corte_est(f, posicion, *p, atrib, x1, y1, x2, y2, armaduras[n].recubrimiento,
                         texto_cara);
}
