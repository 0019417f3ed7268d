/*
 * Draws one bar of a schedule position, with its bends, laps, cut marks and labels, and reads a
 * position's basic data for other callers. The position entry points work out a start point from
 * the setting-out lines and pass it on to the bar routine, which reads the first bar, the last bar
 * and, if another is asked for, that bar as well, then hands the pieces to the drawing loop. The
 * first and last bars supply the variable lengths in the texts. The schedule is read forwards, so
 * each pass opens the block again. The global settings, title and drawing scale are shared with
 * the rest of the drawing code.
 */
#include "drawings/detailing/dibujo_barras_despiece.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "drawings/detailing/acuerdos_barras.hpp"
#include "drawings/detailing/posicion_des.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/cotas_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr int kPiezasBarra = 100;
// Arrays indexed by segment have two entries more than this: index 0 is unused, and the drawing
// loop reads entry j + 1, which for segment 75 is entry 76.
constexpr int kTramosPieza = 75;

// One piece of a bar: its segments (1-based; the entry past the last one stays 0).
struct N_Barra {
  int n_lineas = 0;
  std::array<std::string, kTramosPieza + 2> letras;
  std::array<std::string, kTramosPieza + 2> posiciones;
  std::array<double, kTramosPieza + 2> longitudes{};
  std::array<double, kTramosPieza + 2> angulos{};
  // Filled once both end bars have been read; a later read of another bar leaves it alone, since
  // lee_barra does not touch it.
  std::array<std::string, kTramosPieza + 2> textos;
  // 0 until the longest segment has been looked for; it decides which leg carries the shape label.
  int tramo_mayor = 0;
};
using PiezasBarra = std::vector<N_Barra>;  // 1 .. kPiezasBarra

double real_ajuste(const char* campo) { return convierte_real_sistema(AjustesDXF.Texto(campo)); }
int entero_ajuste(const char* campo) { return convierte_entero_sistema(AjustesDXF.Texto(campo)); }

// Accepts a field written as a real and drops its decimals, so "12.7" gives 12. The 2.0e9 bound
// keeps the cast inside the range of int; a larger value does not reach it.
int entero_campo(const std::string& texto) {
  int v = 0;
  if (!convierte_entero(texto, v)) {
    double r = 0.0;
    if (convierte_real(texto, r) && std::fabs(r) < 2.0e9) v = static_cast<int>(trunca(r));
  }
  return v;
}
double real_campo(const std::string& texto) {
  double v = 0.0;
  convierte_real(texto, v);
  return v;
}

std::string ruta_despiece(int n) { return BaseObra + "Med" + std::to_string(n); }

// Opens the schedule and leaves it on the line after the header; false when it does not open.
bool abre_bloque(TArchivoTexto& l, const std::string& ruta, const std::string& cabecera) {
  // A missing header still leaves the file open, at its end, so a true result does not prove that
  // the block exists. The callers ask despiece_tiene_cabecera first.
  abre_despiece(l, ruta + ".des", cabecera);
  return l.abierto();
}

// Reads lines up to and including the first equal to "MED"; false at the end of the file.
bool avanza_hasta_med(TArchivoTexto& l) {
  while (!l.fin_archivo()) {
    // The comparison is with the whole line, so the piece records, which begin with "MED,", do not
    // stop the search.
    if (l.lee_linea() == "MED") return true;
  }
  return false;
}

// What a pass over the measurement block leaves.
struct Pasada {
  int ultima_pieza = 0;   // the piece of the last segment line stored
  int piezas = 0;         // number of pieces of the last segment line read
  int indice_barra = 0;   // bar index of the last segment line read
  int diametro = 0;       // diameter of the last segment line read
  int n_barras = 0;       // index of the position's last bar
  double total = 0.0;     // sum of the lengths read
  bool lineas = false;    // a segment line was stored
};

// Reads one bar of the position from the current segment line `linea` on, into `piezas`, while
// the bar index (field 4) is `indice`; a piece record line starts the next piece. False when the
// bar runs into a line of another position or a "BARRA" line (the drawing stops there).
bool lee_barra(TArchivoTexto& l, std::string linea, int posicion, const std::string& indice,
               bool solo_geometria, PiezasBarra& piezas, Pasada& p) {
  // k numbers the segments inside the current piece. The line that ends the bar has already been
  // consumed when the function returns, so the reader cannot go on from there to the next bar: a
  // further read has to open the block again.
  int k = 1;
  int numero = posicion;
  TCampos c;
  int m = 0;
  separa_campos_linea_planos(linea, ' ', m, c);
  while (true) {
    // Only a segment record splits into eight fields; the other lines of the block pass through
    // without being stored.
    if (m == 8) {
      numero = entero_campo(c[1]);
      // Starts at 0 because obten_numero_letra leaves it unchanged for a text that is not a
      // letter, and the range check below then rejects it.
      int pieza = 0;
      obten_numero_letra(pieza, c[2]);
      p.piezas = entero_campo(c[3]);
      p.indice_barra = entero_campo(c[4]);
      p.diametro = entero_campo(c[5]);
      p.n_barras = entero_campo(c[6]);
      const double longitud = real_campo(c[7]);
      // Pieces outside the letter table or segments past the record's room are not stored.
      if (pieza >= 1 && pieza <= kPiezasBarra && k <= kTramosPieza) {
        N_Barra& b = piezas[pieza];
        // A geometry-only read replaces lengths and angles but keeps the letters and positions
        // already held, so a second bar can be loaded over the first without losing its label
        // data.
        if (!solo_geometria) {
          b.letras[k] = c[2];
          b.posiciones[k] = std::to_string(numero);
        }
        b.longitudes[k] = longitud;
        b.angulos[k] = real_campo(c[8]);
        b.n_lineas = k;
        p.ultima_pieza = pieza;
        p.lineas = true;
      }
      // Counted outside the storage check, so the total also includes segments that were not kept.
      p.total += longitud;
      ++k;
    }
    if (l.fin_archivo()) return true;
    linea = l.lee_linea();
    separa_campos_linea_planos(linea, ' ', m, c);
    if (m == 8 && entero_campo(c[1]) != posicion) return false;
    if (linea.find("MED") != std::string::npos) {
      // A piece record carries no bar index in field 4. Giving it the current one keeps the test
      // at the end of the loop from taking the record for the end of the bar, and k goes back to 1
      // for the next piece.
      c[4] = indice;
      k = 1;
    }
    if (numero != posicion || linea == "BARRA") return false;
    if (c[4] != indice) return true;
  }
}

// Reads from after the "MED" line up to the first segment line of bar `indice` with piece letter
// `letra`, then that bar. False when it is not found or the drawing stops.
bool lee_barra_indicada(TArchivoTexto& l, int posicion, const std::string& indice,
                        const std::string& letra, bool solo_geometria, PiezasBarra& piezas,
                        Pasada& p) {
  if (!avanza_hasta_med(l)) return false;
  TCampos c;
  int m = 0;
  while (!l.fin_archivo()) {
    const std::string linea = l.lee_linea();
    separa_campos_linea_planos(linea, ' ', m, c);
    if (linea == "BARRA") return false;
    // Both fields must match: the index alone would do for the first piece, but the letter sets
    // the piece from which the bar is read.
    if (c[4] == indice && c[2] == letra)
      return lee_barra(l, linea, posicion, indice, solo_geometria, piezas, p);
  }
  return false;
}

std::string texto_cm(double x) { return formatea_fijo(x * 100.0, 0); }

// Puts the caller's options back to their defaults and the global drawing scale back to 1, so that
// settings made for one bar do not carry over to the next.
void reinicia_opciones(OpcionesDibujoBarra& opciones) {
  opciones = OpcionesDibujoBarra{};
  EscalaDibujo = 1.0;
}

struct Punto {
  double x = 0.0;
  double y = 0.0;
};

Punto polar(double longitud, const Punto& p, double angulo) {
  Punto r;
  calcula_punto_polar(r.x, r.y, longitud, p.x, p.y, angulo);
  return r;
}

// A step along the bar with its x increment stretched by `escala_x`; as polar when it is 1.
Punto polar_barra(double longitud, const Punto& p, double angulo, double escala_x) {
  Punto r = polar(longitud, p, angulo);
  if (escala_x != 1.0) r.x = p.x + (r.x - p.x) * escala_x;
  return r;
}

// The data fields of the position that the labels and the laps need.
struct DatosPosicion {
  int phi1 = 0;
  double s1 = 0.0;
  std::string t_phi1, t_s1, t_n1, t_phi2, t_s2, t_n2;
  std::string adherencia;
  std::string elemento;
  std::string sentido;
};

// Draws the bar held in `piezas` from (x0, y0).
void dibuja_piezas(TArchivoTexto& f, Reg_AtribDXF& atrib, int posicion, double x0, double y0,
                   PiezasBarra& piezas, const Pasada& ultima, const DatosPosicion& d,
                   std::string& total, OpcionesDibujoBarra& o) {
  const bool cm = AjustesDXF.Marcada(3);
  const int color_barra = entero_ajuste("Edit462");
  const int color_texto = entero_ajuste("Edit463");
  const int diametro = ultima.diametro;
  const double rb0 = lee_radio_doblado(diametro);
  // The piece count comes from the schedule, so it is limited to the slots that `piezas` has.
  const int n_piezas = std::min(ultima.piezas, kPiezasBarra);
  const double escala = o.escala_barra;
  const double ex = o.escala_x;
  // The shape code of the labels: the one given for this drawing, else the face code.
  const std::string& codigo_rotulo = o.forma.empty() ? o.texto_cara : o.forma;

  Punto c{x0, y0};
  Punto t2_previo;
  Punto texto_r;        // point and angle of the last "R=" text
  double angulo_r = 0.0;
  for (int i = 1; i <= n_piezas; ++i) {
    N_Barra& pz = piezas[i];
    for (int j = 1; j <= pz.n_lineas; ++j) {
      double l1 = pz.longitudes[j] * escala;
      double a1 = pz.angulos[j];
      double l2 = pz.longitudes[j + 1] * escala;
      double a2 = pz.angulos[j + 1];
      // Radius to the bar's axis: the bending radius plus half the diameter, in metres. A 16 mm
      // bar adds 16 / 2000 = 0.008.
      double rb = (rb0 + diametro / 2000.0) * escala * ex;
      if (o.alarga_doblados) {
        alarga_tramo_doblado(l1, a1, l2, a2, d.sentido, i, j, d.phi1);
        // Stored unscaled, so that the next leg takes the scale once.
        const double e = escala != 0.0 ? escala : 1.0;
        pz.longitudes[j] = l1 / e;
        // The entry past the last segment must stay 0, because the end of the piece is recognised
        // by a next leg of no length; it is therefore not written back.
        if (j < pz.n_lineas) pz.longitudes[j + 1] = l2 / e;
        a1 = pz.angulos[j];
        a2 = pz.angulos[j + 1];
      }
      // Start of a lapped piece. At this point c is the end of the piece before, and the new piece
      // begins one lap length back from it, against the direction of its own first leg.
      if (i >= 2 && j == 1) {
        if (o.modo_detalle) {
          // In detail mode the piece is moved aside, so that it does not lie on top of the one it
          // laps.
          c.x += 0.1;
          c.y += 0.1;
        }
        // Only the elements "EST" and "CIM" have a lap length here; for others it stays 0 and the
        // piece starts where the last one ended.
        double solape = 0.0;
        if (d.elemento == "EST") solape = lee_anclaje_estribo_doble(d.phi1, d.adherencia);
        if (d.elemento == "CIM") solape = lee_anclaje_cimentacion_doble(d.phi1, d.adherencia);
        const Punto s = polar_barra(solape, c, a1 + 180.0, ex);
        acota_barra_inclinada(f, c.x, c.y, s.x, s.y, solape, 1);
        c = s;
        l1 = pz.longitudes[j] * escala;
        a1 = pz.angulos[j];
        l2 = pz.longitudes[j + 1] * escala;
        a2 = pz.angulos[j + 1];
      }
      Punto p1 = polar_barra(l1, c, a1, ex);
      // The start point given is the second point of the bar, where the first leg meets the next
      // one, and the first leg's direction points from there to its free end. From (2, 0) with
      // 0.20 m at 90 degrees, the step gives (2, 0.20); after the swap c is that free end and p1
      // is (2, 0), from which the second leg leaves. Later legs run from c to p1 directly.
      if (i == 1 && j == 1) std::swap(c, p1);
      const Punto p2 = polar_barra(l2, p1, a2, ex);
      // With bends off the tangent points are worked out for radius 0, and the arc is skipped
      // further down.
      if (!o.dibuja_doblados) rb = 0.0;

      if (!o.modo_detalle && n_piezas >= 2) {
        const N_Barra& ultima_pieza = piezas[n_piezas];
        // Outside detail mode, a bar of several pieces gets a cut mark at the end of each piece
        // but the last, and one at the start of each piece but the first. The angle goes in a
        // local copy, so the call cannot alter the stored one.
        if (j == pz.n_lineas && i < n_piezas) {
          atrib.Entero2 = color_barra;
          double p = ultima_pieza.angulos[std::max(ultima_pieza.n_lineas, 1)];
          dibuja_corte_fin_tramo(p, a1, p2.x, p2.y, f, d.sentido);
        }
        if (i >= 2 && j == 1) {
          atrib.Entero2 = color_barra;
          const N_Barra& anterior = piezas[i - 1];
          double p = anterior.angulos[std::max(anterior.n_lineas, 1)];
          dibuja_corte_inicio_tramo(p, piezas[1].angulos[1], c.x, c.y, f, d.sentido);
        }
      }

      // No bend at P1: the fillet is not worked out at all (its results would be discarded).
      const bool sin_doblado = (i >= 2 && pz.n_lineas == 1) || a2 == a1 + 180.0 ||
                               a2 == a1 - 180.0 || l1 == 0.0 || l2 == 0.0 || (a2 == a1 && i >= 2);
      // Without a bend both tangent points stay at the corner, so the two legs meet there. The 180
      // degree tests cover the first leg of the first piece, whose direction is held reversed: 180
      // followed by 0 is a straight bar, not a fold.
      Punto t1 = p1, t2 = p1, o_c;
      double ang_ini = 0.0, ang_fin = 0.0;
      if (!sin_doblado) {
        calcula_acuerdo_doblado(c.x, c.y, p1.x, p1.y, p1.x, p1.y, p2.x, p2.y, t1.x, t1.y, t2.x,
                                t2.y, o_c.x, o_c.y, rb, d.sentido, ang_ini, ang_fin, false);
      }
      if (j < pz.n_lineas && !sin_doblado) {
        atrib.Entero2 = color_barra;
        // A bend of radius 0 (bends off) has no arc to draw.
        if (rb > 0.0) escribe_arco_dxf(f, atrib, o_c.x, o_c.y, 0.0, rb, ang_ini, ang_fin);
        // The text gives the bending radius without the half diameter that is added for the arc on
        // the bar's axis.
        const double r = rb0 * escala;
        const std::string texto = "R=" + (cm ? texto_cm(r) : formatea_general(r));
        // Set again because it may have been put to 0 with bends off; the "R=" text is written in
        // detail mode either way.
        rb = (rb0 + diametro / 2000.0) * escala * ex;
        if (rb > 0.0) {
          const double h = atrib.AlturaTexto;
          const bool derecha = o_c.x > p1.x, izquierda = o_c.x < p1.x;
          const bool arriba = o_c.y > p1.y, abajo = o_c.y < p1.y;
          bool fijado = true;
          // The text goes on the outer side of the corner, away from the arc centre: a centre to
          // the right and above puts it half a text height to the left and below. When the centre
          // is level with the corner in x or y no case applies, and the previous point and angle
          // remain.
          if (derecha && arriba) {
            texto_r = {p1.x - h / 2, p1.y - h / 2};
          } else if (izquierda && abajo) {
            texto_r = {p1.x + h / 2, p1.y + h / 2};
          } else if (derecha && abajo) {
            texto_r = {p1.x - h / 2, p1.y + h / 2};
          } else if (izquierda && arriba) {
            texto_r = {p1.x + h / 2, p1.y - h / 2};
          } else {
            fijado = false;
          }
          if (fijado) angulo_r = calcula_angulo_grados(o_c.x, o_c.y, p1.x, p1.y);
          atrib.AnguloTexto = angulo_r;
          atrib.AlturaTexto = real_ajuste("Edit466") * EscalaDibujo;
          atrib.Entero2 = color_texto;
          if (o.modo_detalle) escribe_texto_dxf(f, texto, atrib, texto_r.x, texto_r.y);
          atrib.AlturaTexto = real_ajuste("Edit465") * EscalaDibujo;
          atrib.Entero2 = color_barra;
        }
        atrib.AnguloTexto = 0.0;
      }

      // Draws the line from a to b and, in detail mode, writes the length along ta to tb. They are
      // separate because the end legs are drawn to the tangent point but dimensioned to the
      // corner. A text line of zero length has no direction, so it gets no text.
      const auto tramo = [&](Punto a, Punto b, Punto ta, Punto tb, std::string texto) {
        atrib.Entero2 = color_barra;
        escribe_linea_dxf(f, atrib, a.x, a.y, 0.0, b.x, b.y, 0.0);
        if (o.modo_detalle) {
          if (calcula_distancia_puntos(ta.x, ta.y, tb.x, tb.y) > 0.0)
            escribe_longitud_tramo(ta.x, ta.y, tb.x, tb.y, texto, f, atrib);
          atrib.AlturaTexto = real_ajuste("Edit466") * EscalaDibujo;
          atrib.Entero2 = color_texto;
          atrib.AnguloTexto = 0.0;
        }
      };
      // Each corner j draws the legs it completes. With four legs, j = 1 draws leg 1, j = 2 draws
      // leg 2, j = 3 draws legs 4 and 3, and j = 4 draws nothing. With two legs, j = 1 draws both;
      // a single leg is drawn by the first test alone.
      if (j == 1) tramo(c, t1, c, p1, pz.textos[1]);
      if (j == pz.n_lineas - 1) tramo(t2, p2, p1, p2, pz.textos[j + 1]);
      if (j >= 2 && j < pz.n_lineas) tramo(t2_previo, t1, t2_previo, t1, pz.textos[j]);
      // Must follow the three calls above: the middle leg needs the tangent point of the corner
      // before this one.
      t2_previo = t2;

      const double d_ct1 = calcula_distancia_puntos(c.x, c.y, t1.x, t1.y);
      // A fraction of 1 puts the label at the middle of the drawn leg, and 0.5 at a quarter of it
      // from c.
      const Punto m = polar(d_ct1 * o.fraccion_rotulo / 2.0, c,
                            calcula_angulo_grados(c.x, c.y, t1.x, t1.y));
      if (o.modo_detalle || o.marca_forma) {
        if (pz.tramo_mayor == j) {
          // A copy for each label, so that the call cannot change the caller's options or the code
          // of the next piece.
          std::string codigo = codigo_rotulo;
          dibuja_marca_forma_barra(f, d.t_phi1, d.t_s1, c.x, p1.x, c.y, p1.y, a1, d.t_n1, d.t_phi2,
                                   d.t_s2, d.t_n2, atrib, posicion, pz.letras[j], n_piezas, codigo,
                                   total, o.longitud_en_rotulo, o.signo_mas, o.FactorTexto);
        }
      } else if (o.dibuja_rotulo && (pz.n_lineas == 1 || j == 2)) {
        // The arrowed variant is the left-hand one, whose arrowhead goes on layer "flechas".
        const bool izquierda = o.rotulo_izquierda || o.con_flechas;
        dibuja_marca_posicion_lado(f, d.t_phi1, d.t_s1, m.x, m.y, d.t_n1, d.t_phi2, d.t_s2, atrib,
                                   posicion, pz.letras[j], n_piezas, codigo_rotulo,
                                   o.rotulo_arriba, izquierda, o.FactorTexto);
      }
      // The end of this leg starts the next one; after the last leg it is the point from which the
      // next piece laps back.
      c = p1;
    }
  }
}

}  // namespace

void dibuja_barra_desde_despiece(TArchivoTexto& f, Reg_AtribDXF& atrib, const std::string& posicion,
                                 double x0, double y0, int n, OpcionesDibujoBarra& opciones,
                                 bool& encontrada, bool avisa_falta) {
  atrib.AlturaTexto = real_ajuste("Edit465");
  atrib.Entero2 = entero_ajuste("Edit462");
  const bool cm = AjustesDXF.Marcada(3);

  // The letter tells the later passes at which piece to start; the first pass takes the line that
  // follows "MED", whatever its letter.
  std::string letra = "A";
  if (posicion.size() >= 2 && es_letra_pieza(posicion.substr(posicion.size() - 1)))
    letra = posicion.substr(posicion.size() - 1);
  const std::string cabecera = "#" + posicion;
  const std::string ruta = ruta_despiece(n);
  TituloObra = ruta;
  encontrada = despiece_tiene_cabecera(ruta + ".des", cabecera, avisa_falta);
  if (!encontrada) {
    reinicia_opciones(opciones);
    return;
  }
  escribe_mensaje_menu("DIBUJANDO " + cabecera);
  const int v = entero_campo(posicion);

  DatosPosicion d;
  double px = 0.0, py = 0.0;
  // One slot more than the number of pieces, because pieces are numbered from 1.
  PiezasBarra dibujada(kPiezasBarra + 1);
  PiezasBarra ultima_barra(kPiezasBarra + 1);
  Pasada primera;
  {
    TArchivoTexto l;
    if (!abre_bloque(l, ruta, cabecera)) {
      reinicia_opciones(opciones);
      return;
    }
    // Skips "DATOS" and the titles to reach the bar data line. The three lines skipped after it
    // lead to the initial setting-out line, whose third comma field holds the second point.
    l.salta_lineas(2);
    TCampos c;
    int m = 0;
    separa_campos_linea_planos(l.lee_linea(), ' ', m, c);
    d.phi1 = entero_campo(c[1]);
    d.s1 = real_campo(c[2]);
    d.t_phi1 = std::to_string(d.phi1);
    d.t_s1 = formatea_fijo(d.s1, 2);
    d.t_n1 = std::to_string(entero_campo(c[3]));
    d.adherencia = c[7];
    d.t_phi2 = std::to_string(entero_campo(c[8]));
    d.t_s2 = formatea_fijo(real_campo(c[9]), 2);
    d.t_n2 = std::to_string(entero_campo(c[10]));
    d.elemento = c[12];
    d.sentido = c[14];
    l.salta_lineas(3);
    TCampos puntos;
    separa_campos_linea_planos(l.lee_linea(), ',', m, puntos);
    separa_campos_linea_planos(puntos[3], ' ', m, c);
    if (m >= 2) {
      px = real_campo(c[1]);
      py = real_campo(c[2]);
    }
    // Both coordinates at exactly 0 mean that no place was given, and the bar goes to its own
    // setting-out point.
    if (x0 == 0.0 && y0 == 0.0) {
      x0 = px;
      y0 = py;
    }
    // The schedule writes bar 0 first, so its first segment follows "MED" directly.
    const bool leida = avanza_hasta_med(l) && !l.fin_archivo() &&
                       lee_barra(l, l.lee_linea(), v, "0", false, dibujada, primera);
    l.cierra();
    if (!leida || !primera.lineas) return;
  }

  // The last bar.
  const std::string t_ultima = std::to_string(primera.n_barras);
  Pasada ultima;
  {
    TArchivoTexto l;
    if (!abre_bloque(l, ruta, cabecera)) return;
    const bool leida = lee_barra_indicada(l, v, t_ultima, letra, true, ultima_barra, ultima);
    l.cierra();
    if (!leida || !ultima.lineas) return;
  }

  // Leg texts from the first and the last bar.
  for (int p = 1; p <= primera.ultima_pieza; ++p) {
    N_Barra& b = dibujada[p];
    for (int k = 1; k <= b.n_lineas; ++k) {
      const double l0 = b.longitudes[k];
      const double ln = ultima_barra[p].longitudes[k];
      // Exact comparison is enough, since both values are read from the same fixed-width field and
      // equal texts give equal numbers. In centimetres, 1.20 in the first bar and 1.80 in the last
      // give "VAR 120-180".
      if (l0 != ln) {
        b.textos[k] = "VAR " + (cm ? texto_cm(l0) : formatea_general(l0)) + "-" +
                      (cm ? texto_cm(ln) : formatea_general(ln));
      } else {
        b.textos[k] = cm ? texto_cm(l0) : formatea_fijo(l0, 2);
      }
    }
  }

  // The bar to draw.
  int barra = opciones.barra_a_dibujar;
  if (barra == kDibujaUltimaBarra) barra = primera.n_barras;
  else if (barra == kDibujaBarraCentral) barra = primera.n_barras / 2;
  else if (!(barra >= 1 && barra < primera.n_barras)) barra = 0;
  // Bar 0 is already in `dibujada`, so no third pass is needed for it; the piece count and
  // diameter are then those of the last bar.
  Pasada dibujo = ultima;
  if (barra >= 1) {
    TArchivoTexto l;
    if (!abre_bloque(l, ruta, cabecera)) return;
    Pasada tercera;
    const bool leida =
        lee_barra_indicada(l, v, std::to_string(barra), letra, true, dibujada, tercera);
    l.cierra();
    if (!leida || !tercera.lineas) return;
    dibujo = tercera;
  }

  // Done after the chosen bar is loaded, because that read replaces the lengths. Of equal legs the
  // later one wins: 0.20, 3.00 and 3.00 give leg 3.
  for (int p = 1; p <= kPiezasBarra; ++p) {
    N_Barra& b = dibujada[p];
    for (int k = 1; k <= b.n_lineas; ++k) {
      if (b.tramo_mayor == 0 || b.longitudes[k] >= b.longitudes[b.tramo_mayor]) b.tramo_mayor = k;
    }
  }

  double t0 = primera.total, tn = ultima.total;
  std::string total;
  // Rounded to whole centimetres before the comparison, so totals of 12.301 and 12.304 both become
  // 1230 and are shown as one length, not as a range.
  if (cm) {
    t0 = static_cast<double>(redondea_par(t0 * 100.0));
    tn = static_cast<double>(redondea_par(tn * 100.0));
  }
  total = t0 != tn ? "var" + formatea_general(t0) + "a" + formatea_general(tn)
                   : formatea_general(t0);

  // Without a positive spacing, the bar is drawn only if the pass ended on an index of 1 or more;
  // a position with a single bar and no spacing is left out.
  if ((d.s1 > 0.0 || dibujo.indice_barra >= 1) && dibujo.piezas >= 1)
    dibuja_piezas(f, atrib, v, x0, y0, dibujada, dibujo, d, total, opciones);
  reinicia_opciones(opciones);
}

namespace {

// Reads the second point of setting-out line `linea` (7 or 13 after the header) of the block.
bool lee_punto_replanteo(const std::string& ruta, const std::string& cabecera, int linea,
                         double& x, double& y) {
  TArchivoTexto l;
  if (!abre_bloque(l, ruta, cabecera)) return false;
  l.salta_lineas(linea - 1);
  TCampos puntos, c;
  int m = 0;
  separa_campos_linea_planos(l.lee_linea(), ',', m, puntos);
  separa_campos_linea_planos(puntos[3], ' ', m, c);
  l.cierra();
  // A line without a readable second point gives (0, 0) and still counts as read.
  x = m >= 2 ? real_campo(c[1]) : 0.0;
  y = m >= 2 ? real_campo(c[2]) : 0.0;
  return true;
}

// Inicial draws the first bar at the initial point and Final the last bar at the final point, both
// moved by (dx, dy). Muro also draws the last bar, but takes (dx, dy) as the place itself, and
// falls back on the final point when both are 0.
enum class Origen { Inicial, Final, Muro };

void dibuja_posicion(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double dx,
                     double dy, const std::string& texto_cara, OpcionesDibujoBarra& opciones,
                     Origen origen) {
  atrib.Entero2 = 5;
  // Replaces any bar scale the caller had set; the other options pass through, except the face
  // text and the bar to draw, which are set below.
  opciones.escala_barra = 1.0;
  const std::string cabecera = "#" + std::to_string(posicion);
  const std::string ruta = ruta_despiece(n);
  if (origen == Origen::Inicial) TituloObra = ruta;
  const bool encontrada = despiece_tiene_cabecera(ruta + ".des", cabecera, true);
  double x = 0.0, y = 0.0;
  if (!encontrada ||
      !lee_punto_replanteo(ruta, cabecera, origen == Origen::Inicial ? 7 : 13, x, y)) {
    reinicia_opciones(opciones);
    return;
  }
  opciones.texto_cara = texto_cara;
  opciones.barra_a_dibujar = origen == Origen::Inicial ? 0 : kDibujaUltimaBarra;
  double x0 = x + dx, y0 = y + dy;
  if (origen == Origen::Muro) {
    x0 = dx;
    y0 = dy;
    if (dx == 0.0 && dy == 0.0) {
      x0 = x;
      y0 = y;
    }
  }
  bool hallada = false;
  dibuja_barra_desde_despiece(f, atrib, std::to_string(posicion), x0, y0, n, opciones, hallada);
}

}  // namespace

void dibuja_posicion_des(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double dx,
                         double dy, const std::string& texto_cara, OpcionesDibujoBarra& opciones) {
  dibuja_posicion(f, posicion, n, atrib, dx, dy, texto_cara, opciones, Origen::Inicial);
}

void dibuja_posicion_des_final(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                               double dx, double dy, const std::string& texto_cara,
                               OpcionesDibujoBarra& opciones) {
  dibuja_posicion(f, posicion, n, atrib, dx, dy, texto_cara, opciones, Origen::Final);
}

void dibuja_posicion_des_muro(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib,
                              double dx, double dy, const std::string& texto_cara,
                              OpcionesDibujoBarra& opciones) {
  dibuja_posicion(f, posicion, n, atrib, dx, dy, texto_cara, opciones, Origen::Muro);
}

namespace {

// lee_posicion_des, with the missing block's memo line when `avisa_falta`; true when it exists.
bool lee_posicion_bloque_des(int posicion, int n, double& phi1, double& s1, double& phi2,
                             double& s2, int& n1, std::string& posicion_adherencia,
                             bool avisa_falta) {
  // Reading a position also changes global state: this attribute and, below, the title, even when
  // the block is not found.
  AtributosDXF.Entero2 = 4;
  const std::string cabecera = "#" + std::to_string(posicion);
  const std::string ruta = ruta_despiece(n);
  TituloObra = ruta;
  const bool encontrada = despiece_tiene_cabecera(ruta + ".des", cabecera, avisa_falta);
  if (!encontrada) return false;
  TArchivoTexto l;
  // The block was found, so the answer stays true, but the outputs keep the values they came in
  // with.
  if (!abre_bloque(l, ruta, cabecera)) return true;
  l.salta_lineas(2);
  TCampos c;
  int m = 0;
  separa_campos_linea_planos(l.lee_linea(), ' ', m, c);
  l.cierra();
  // Diameters are read as whole millimetres even though the outputs are reals.
  phi1 = entero_campo(c[1]);
  s1 = real_campo(c[2]);
  phi2 = entero_campo(c[8]);
  s2 = real_campo(c[9]);
  n1 = entero_campo(c[3]);
  posicion_adherencia = c[7];
  return true;
}

}  // namespace

// Does not tell the caller that the block is missing: the memo line is the only sign, and the
// outputs keep their values, so they should be set before the call.
void lee_posicion_des(int posicion, int n, double& phi1, double& s1, double& phi2, double& s2,
                      int& n1, std::string& posicion_adherencia) {
  lee_posicion_bloque_des(posicion, n, phi1, s1, phi2, s2, n1, posicion_adherencia, true);
}

bool lee_posicion_des_callada(int posicion, int n, double& phi1, double& s1, double& phi2,
                              double& s2, int& n1, std::string& posicion_adherencia) {
  return lee_posicion_bloque_des(posicion, n, phi1, s1, phi2, s2, n1, posicion_adherencia,
                                 false);
}
