#include "drawings/abutments/distribucion_barras_estribo.hpp"

#include <string>
#include <vector>

#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/abutments/barras_corte_estribo.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/posicion_des.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

// The five drawers share one reading of the position and one drawing routine; what tells them
// apart (where the reference point and the start lie, which way the label leader goes, whether a
// bar is drawn) is the member passed down.
//
// Reading: the header is checked first (the check reports a missing block); the data line gives
// the label texts, the bond position and the element code; the transversal line is kept split at
// commas; after the first "MED" line the middle bar (field 4 = trunc(N/2), N field 6 of the first
// segment line) is looked for within the block and its segment lines are stored per piece letter,
// until a line of another bar. A "MED" record closes a piece and does not end the bar.

namespace {

constexpr int kColorDistribucion = 5;
// The dot at the label point.
constexpr double kRadioPuntoDistribucion = 0.02;
// The tick that stands for the hook of the first piece, turned 45 degrees clockwise.
constexpr double kLongitudTrazoPatilla = 0.2;
// Each piece after the first is drawn shifted by (p - 1) times this along x and y, so that laps
// do not overlap.
constexpr double kDesfasePieza = 0.05;

enum class MiembroDistribucion { Barra, BarraAbajo, Fraccion, Linea, LineaAbajo };

struct SegmentoDistribucion {
  std::string letra;
  int posicion = 0;
  double longitud = 0.0;
  double angulo = 0.0;
};

struct PuntoDist {
  double x = 0.0, y = 0.0;
};

// What the drawers read of one position.
struct PosicionDistribucion {
  int phi1 = 0;
  double s1 = 0.0;
  int n1 = 0;
  std::string adherencia;  // "SUP" or "INF"
  std::string phi2, s2, n2;
  std::string elemento;  // "EST" or "CIM"
  int k = 0;             // comma fields of the transversal line
  TCampos transversal;
  // Segment lines of the middle bar by piece number (1..74); entry 0 unused.
  std::vector<std::vector<SegmentoDistribucion>> piezas =
      std::vector<std::vector<SegmentoDistribucion>>(kNumeroLetrasPieza + 1);
  int numero_piezas = 0;  // P: field 3 of the last segment line stored
  int posicion_rotulo = 0;
};

bool contiene_med(const std::string& linea) { return linea.find("MED") != std::string::npos; }

// The line ends the search of a bar inside the block: the block's closing "0" or the next block
// (the caller stops at the end of the file as well).
bool fin_bloque_distribucion(const std::string& linea) { return linea == "0" || linea == "BARRA"; }

// Reads `posicion` from the schedule `ruta`. False when nothing can be drawn from it: a missing
// block (reported by the header check), a schedule that does not open (silent) or a data line
// whose numbers do not read (the format report).
bool lee_posicion_distribucion(const std::string& ruta, int posicion, PosicionDistribucion& d) {
  TArchivoTexto f;
  LineaDatosPosicion datos;
  if (lee_linea_datos_posicion(f, ruta, posicion, datos) != LecturaPosicionDes::Leida) {
    return false;
  }
  d.phi1 = datos.phi1;
  d.s1 = datos.s1;
  d.n1 = datos.n1;
  TCampos& c = datos.campos;
  int phi2 = 0, n2 = 0;
  d.adherencia = c[7];
  d.phi2 = convierte_entero(c[8], phi2) ? entero_a_texto(phi2) : c[8];
  d.s2 = formatea_fijo(datos.s2, 2);
  d.n2 = convierte_entero(c[10], n2) ? entero_a_texto(n2) : c[10];
  d.elemento = c[12];
  // A block that ends at its data line splits that line as the transversal one.
  std::string linea = datos.linea;
  int nc = datos.nc;
  for (int i = 0; i < 2 && !f.fin_archivo(); ++i) linea = f.lee_linea();
  separa_campos_linea_planos(linea, ',', d.k, d.transversal);

  bool med = false;
  while (!med && !f.fin_archivo()) med = f.lee_linea() == "MED";
  if (!med || f.fin_archivo()) {
    f.cierra();
    return true;
  }
  linea = f.lee_linea();
  separa_campos_linea_planos(linea, ' ', nc, c);
  int ultima = 0;
  if (linea == "0" || nc < 6 || !convierte_entero(c[6], ultima)) {
    f.cierra();
    return true;
  }
  const std::string central = entero_a_texto(ultima / 2);

  // The middle bar, the first segment line included (bar 0 is the middle one when N < 2).
  while (c[4] != central) {
    if (fin_bloque_distribucion(linea) || f.fin_archivo()) {
      f.cierra();
      return true;
    }
    linea = f.lee_linea();
    separa_campos_linea_planos(linea, ' ', nc, c);
  }

  int t = 1;
  for (;;) {
    if (nc == 8) {
      int p = 0, piezas = 0;
      obten_numero_letra(p, c[2]);
      double longitud = 0.0, angulo = 0.0;
      if (p >= 1 && p <= kNumeroLetrasPieza && convierte_entero(c[3], piezas) &&
          convierte_real(c[7], longitud) && convierte_real(c[8], angulo)) {
        auto& pieza = d.piezas[p];
        pieza.resize(t);
        int pos = posicion;
        convierte_entero(c[1], pos);
        pieza[t - 1] = {c[2], pos, longitud, angulo};
        d.numero_piezas = piezas;
        d.posicion_rotulo = pos;
        ++t;
      }
    }
    if (f.fin_archivo()) break;
    linea = f.lee_linea();
    separa_campos_linea_planos(linea, ' ', nc, c);
    if (contiene_med(linea)) {
      t = 1;
      continue;
    }
    if (c[4] != central) break;
  }
  f.cierra();
  return true;
}

// A point of the transversal line: a field of two reals separated by blanks.
bool lee_punto_transversal(const std::string& campo, PuntoDist& p) {
  int n = 0;
  TCampos c;
  separa_campos_linea_planos(campo, ' ', n, c);
  return n == 2 && convierte_real(c[1], p.x) && convierte_real(c[2], p.y);
}

// AB and CD from the transversal line, each pair set back by d: AB the pair of fields 2 and 3,
// CD the pair whose second field is k - 2. Pairs are taken as the bars-in-section drawers take
// them; a pair whose points do not read leaves the segments as they were.
void segmentos_transversales(const PosicionDistribucion& d, double retranqueo, PuntoDist& a,
                             PuntoDist& b, PuntoDist& c, PuntoDist& e) {
  for (int j = 3; j <= d.k; j += 2) {
    if (j != 3 && j > d.k - 1) break;
    PuntoDist p1, p2;
    if (!lee_punto_transversal(d.transversal[j - 1], p1) ||
        !lee_punto_transversal(d.transversal[j], p2)) {
      continue;
    }
    retranquea_linea_est(p1.x, p1.y, p2.x, p2.y, retranqueo);
    if (j == 3) a = p1, b = p2;
    if (j == d.k - 2) c = p1, e = p2;
  }
}

PuntoDist polar_dist(const PuntoDist& p, double longitud, double angulo) {
  PuntoDist q;
  calcula_punto_polar(q.x, q.y, longitud, p.x, p.y, angulo);
  return q;
}

PuntoDist punto_medio(const PuntoDist& p, const PuntoDist& q) {
  return {(p.x + q.x) / 2.0, (p.y + q.y) / 2.0};
}

void traza_linea_dist(TArchivoTexto& f, Reg_AtribDXF& atrib, const PuntoDist& p,
                      const PuntoDist& q) {
  escribe_linea_dxf(f, atrib, p.x, p.y, 0.0, q.x, q.y, 0.0);
}

// The label at `m` (leader up or down), the dot and the extent line across the segment of
// direction `a`, half the width `w` to each side, with its arrow marks.
void anota_distribucion(TArchivoTexto& f, Reg_AtribDXF& atrib, const PosicionDistribucion& d,
                        bool abajo, const PuntoDist& m, double a, const std::string& letra,
                        double w, double theta1, double theta2, const std::string& texto_cara) {
  const std::string phi1 = entero_a_texto(d.phi1);
  const std::string s1 = formatea_fijo(d.s1, 2);
  const std::string n1 = entero_a_texto(d.n1);
  if (abajo) {
    dibuja_marca_posicion_abajo_derecha(f, phi1, s1, m.x, m.y, a, n1, d.phi2, d.s2, d.n2, atrib,
                                        d.posicion_rotulo, letra, d.numero_piezas, texto_cara);
  } else {
    dibuja_marca_posicion_arriba_derecha(f, phi1, s1, m.x, m.y, a, n1, d.phi2, d.s2, d.n2, atrib,
                                         d.posicion_rotulo, letra, d.numero_piezas, texto_cara);
  }
  escribe_circulo_dxf(f, atrib, m.x, m.y, 0.0, kRadioPuntoDistribucion);
  const double lados[2] = {a + 90.0, a - 90.0};
  const double thetas[2] = {theta1, theta2};
  for (int i = 0; i < 2; ++i) {
    const PuntoDist q = polar_dist(m, w, lados[i]);
    traza_linea_dist(f, atrib, m, q);
    double mx = m.x, my = m.y, qx = q.x, qy = q.y, lado = lados[i], theta = thetas[i];
    dibuja_flecha_distribucion(f, mx, my, qx, qy, lado, theta);
  }
}

// The lap length of the pieces after the first: twice the anchorage of the body or of the
// foundation concrete by the element code; 0 for any other code.
double solape_distribucion(const PosicionDistribucion& d) {
  if (d.elemento == "EST") return lee_anclaje_estribo_doble(d.phi1, d.adherencia);
  if (d.elemento == "CIM") return lee_anclaje_cimentacion_doble(d.phi1, d.adherencia);
  return 0.0;
}

// The middle bar piece by piece from `s`, annotated once per piece.
void dibuja_barra_central(TArchivoTexto& f, Reg_AtribDXF& atrib, const PosicionDistribucion& d,
                          MiembroDistribucion miembro, PuntoDist s, const PuntoDist& r, double w,
                          double theta1, double theta2, double r1, double r2, double r3,
                          const std::string& texto_cara) {
  const bool fraccion = miembro == MiembroDistribucion::Fraccion;
  const bool abajo = miembro == MiembroDistribucion::BarraAbajo;
  const int piezas = d.numero_piezas;
  const double solape = piezas > 1 ? solape_distribucion(d) : 0.0;
  for (int p = 1; p <= piezas && p <= kNumeroLetrasPieza; ++p) {
    const auto& segmentos = d.piezas[p];
    const double desfase = (p - 1) * kDesfasePieza;
    for (int i = 1; i <= static_cast<int>(segmentos.size()); ++i) {
      const SegmentoDistribucion& g = segmentos[i - 1];
      double l = g.longitud;
      const double a = g.angulo;
      if (p > 1 && i == 1) {
        traza_linea_dist(f, atrib, s, polar_dist(s, solape, a + 180.0));
        l -= solape;
      }
      PuntoDist e = polar_dist(s, l, a);
      if (p == 1 && i == 1) {
        traza_linea_dist(f, atrib, s, polar_dist(s, kLongitudTrazoPatilla, a - 45.0));
      } else if (i == 1 || (p == 1 && i == 2)) {
        traza_linea_dist(f, atrib, s, e);
      }
      if (p > 1) {
        s.x += desfase, s.y += desfase;
        e.x += desfase, e.y += desfase;
      }
      if (fraccion) {
        if ((r1 < 1.0 && a == 90.0) || a == 270.0) r3 = r1;
        if ((r1 < 1.0 && a == 0.0) || a == 180.0) r2 = r1;
      }
      if ((p == 1 && i == 2) || (p > 1 && i == 1)) {
        PuntoDist m = punto_medio(s, e);
        if (fraccion) {
          m = p == 1 ? r : PuntoDist{s.x + (e.x - s.x) / 2.0 * r2, s.y + (e.y - s.y) / 2.0 * r3};
        }
        anota_distribucion(f, atrib, d, abajo, m, a, g.letra, w, theta1, theta2, texto_cara);
      }
      if (!(p == 1 && i == 1)) s = e;
    }
  }
}

// The segment whose letter the line drawers show and whose direction orients their extent line:
// the longest segment of the middle bar, the first of equals in piece order (the main leg rather
// than a hook). Null for a bar without segments.
const SegmentoDistribucion* segmento_principal(const PosicionDistribucion& d) {
  const SegmentoDistribucion* mejor = nullptr;
  for (int p = 1; p <= kNumeroLetrasPieza; ++p) {
    for (const auto& g : d.piezas[p]) {
      if (mejor == nullptr || g.longitud > mejor->longitud) mejor = &g;
    }
  }
  return mejor;
}

void dibuja_distribucion(MiembroDistribucion miembro, TArchivoTexto& f, int posicion, int n,
                         Reg_AtribDXF& atrib, PuntoDist a, PuntoDist b, PuntoDist c, PuntoDist e,
                         const TArmadurasEstribos& armaduras, double r1, double r2, double r3,
                         const std::string& texto_cara) {
  PosicionDistribucion d;
  if (!lee_posicion_distribucion(BaseObra + "Med" + entero_a_texto(n) + ".des", posicion, d)) {
    return;
  }
  const bool es_linea =
      miembro == MiembroDistribucion::Linea || miembro == MiembroDistribucion::LineaAbajo;

  if (!es_linea && a.x == 0.0 && a.y == 0.0) {
    const double cubierta = (n >= 1 && n <= 10) ? armaduras[n].recubrimiento : 0.0;
    segmentos_transversales(d, d.phi1 / 2000.0 + cubierta, a, b, c, e);
  }
  const double w = calcula_distancia_puntos(a.x, a.y, b.x, b.y) / 2.0;
  double theta1 = calcula_angulo_grados(a.x, a.y, c.x, c.y);
  double theta2 = calcula_angulo_grados(b.x, b.y, e.x, e.y);
  atrib.Entero2 = kColorDistribucion;

  if (es_linea) {
    if (r1 < 1.0 && atrib.Capa.find("Vertical") != std::string::npos) r2 = r1;
    if (r1 < 1.0 && atrib.Capa.find("Horizontal") != std::string::npos) r3 = r1;
    const PuntoDist mab{a.x + (b.x - a.x) / 2.0 * r2, a.y + (b.y - a.y) / 2.0 * r3};
    const PuntoDist mcd{c.x + (e.x - c.x) / 2.0 * r2, c.y + (e.y - c.y) / 2.0 * r3};
    const PuntoDist r{mab.x + r1 * (mcd.x - mab.x), mab.y + r1 * (mcd.y - mab.y)};
    const SegmentoDistribucion* g = segmento_principal(d);
    if (g == nullptr) return;
    traza_linea_dist(f, atrib, mab, mcd);
    anota_distribucion(f, atrib, d, miembro == MiembroDistribucion::LineaAbajo, r, g->angulo,
                       g->letra, w, theta1, theta2, texto_cara);
    return;
  }

  const PuntoDist mab = punto_medio(a, b);
  const PuntoDist mcd = punto_medio(c, e);
  PuntoDist r = mcd;
  PuntoDist inicio = a;
  if (miembro == MiembroDistribucion::Fraccion) {
    r = {mab.x + r1 * (mcd.x - mab.x), mab.y + r1 * (mcd.y - mab.y)};
    theta1 = theta2 = 0.0;
    inicio = mcd;
  }
  const PuntoDist s = (a.x != 0.0 && a.y != 0.0) ? r : inicio;
  if ((d.s1 > 0.0 || d.n1 > 0) && d.numero_piezas > 0) {
    dibuja_barra_central(f, atrib, d, miembro, s, r, w, theta1, theta2, r1, r2, r3, texto_cara);
  }
}

}  // namespace

void dibuja_distribucion_barra(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                               double xa, double ya, double xb, double yb, double xc, double yc,
                               double xd, double yd, const TArmadurasEstribos& armaduras, double r1,
                               double r2, double r3, const std::string& texto_cara) {
  dibuja_distribucion(MiembroDistribucion::Barra, f, posicion, n, atrib, {xa, ya}, {xb, yb},
                      {xc, yc}, {xd, yd}, armaduras, r1, r2, r3, texto_cara);
}

void dibuja_distribucion_barra_abajo(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                     double xa, double ya, double xb, double yb, double xc,
                                     double yc, double xd, double yd,
                                     const TArmadurasEstribos& armaduras, double r1, double r2,
                                     double r3, const std::string& texto_cara) {
  dibuja_distribucion(MiembroDistribucion::BarraAbajo, f, posicion, n, atrib, {xa, ya}, {xb, yb},
                      {xc, yc}, {xd, yd}, armaduras, r1, r2, r3, texto_cara);
}

void dibuja_distribucion_barra_fraccion(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                        double xa, double ya, double xb, double yb, double xc,
                                        double yc, double xd, double yd,
                                        const TArmadurasEstribos& armaduras, double r1, double r2,
                                        double r3, const std::string& texto_cara) {
  dibuja_distribucion(MiembroDistribucion::Fraccion, f, posicion, n, atrib, {xa, ya}, {xb, yb},
                      {xc, yc}, {xd, yd}, armaduras, r1, r2, r3, texto_cara);
}

void dibuja_linea_distribucion(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                               double xa, double ya, double xb, double yb, double xc, double yc,
                               double xd, double yd, const TArmadurasEstribos& armaduras, double r1,
                               double r2, double r3, const std::string& texto_cara) {
  dibuja_distribucion(MiembroDistribucion::Linea, f, posicion, n, atrib, {xa, ya}, {xb, yb},
                      {xc, yc}, {xd, yd}, armaduras, r1, r2, r3, texto_cara);
}

void dibuja_linea_distribucion_abajo(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                                     double xa, double ya, double xb, double yb, double xc,
                                     double yc, double xd, double yd,
                                     const TArmadurasEstribos& armaduras, double r1, double r2,
                                     double r3, const std::string& texto_cara) {
  dibuja_distribucion(MiembroDistribucion::LineaAbajo, f, posicion, n, atrib, {xa, ya}, {xb, yb},
                      {xc, yc}, {xd, yd}, armaduras, r1, r2, r3, texto_cara);
}
