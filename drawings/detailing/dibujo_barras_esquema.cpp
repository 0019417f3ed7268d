#include "drawings/detailing/dibujo_barras_esquema.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/detailing/tablas_despiece.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr int kLineasPorPieza = 100;
constexpr int kPiezasBarraEsquema = 100;

// One piece of the drawn bar: its segment lines (1-based).
struct N_BarraEsquema {
  int n_lineas = 0;
  std::vector<std::string> letras = std::vector<std::string>(kLineasPorPieza + 1);
  std::vector<std::string> posiciones = std::vector<std::string>(kLineasPorPieza + 1);
  std::vector<double> longitudes = std::vector<double>(kLineasPorPieza + 1, 0.0);
  std::vector<double> angulos = std::vector<double>(kLineasPorPieza + 1, 0.0);
};

// The pieces 1..kPiezasBarraEsquema of one bar and how many the schedule gives it.
struct BarraEsquema {
  std::vector<N_BarraEsquema> piezas = std::vector<N_BarraEsquema>(kPiezasBarraEsquema + 1);
  int numero_piezas = 0;
};

// The position's data line: the label texts and the values the drawers use.
struct DatosPosicionEsquema {
  std::string phi1, s1, n1, phi2, s2, n2;
  int diametro = 0;
  double separacion = 0.0;
  int numero = 0;
  std::string adherencia;
  std::string elemento;
};

struct PuntoEsquema {
  double x = 0.0;
  double y = 0.0;
};

std::string ruta_despiece_esquema(int n) { return BaseObra + "Med" + std::to_string(n); }

// Splits the data line; false when a field the drawers use is missing or not a number.
bool lee_datos_posicion(const std::string& linea, DatosPosicionEsquema& d) {
  int m = 0;
  TCampos c;
  separa_campos_linea_planos(linea, ' ', m, c);
  if (m < 12) return false;
  int phi2 = 0;
  int n2 = 0;
  double s2 = 0.0;
  if (!convierte_entero(c[1], d.diametro) || !convierte_real(c[2], d.separacion) ||
      !convierte_entero(c[3], d.numero) || !convierte_entero(c[8], phi2) ||
      !convierte_real(c[9], s2) || !convierte_entero(c[10], n2)) {
    return false;
  }
  d.phi1 = std::to_string(d.diametro);
  d.s1 = formatea_fijo(d.separacion, 2);
  d.n1 = std::to_string(d.numero);
  d.phi2 = std::to_string(phi2);
  d.s2 = formatea_fijo(s2, 2);
  d.n2 = std::to_string(n2);
  d.adherencia = c[7];
  d.elemento = c[12];
  return true;
}

// A point "x y"; false when the text is not two numbers.
bool lee_punto_esquema(const std::string& texto, PuntoEsquema& p) {
  int m = 0;
  TCampos c;
  separa_campos_linea_planos(texto, ' ', m, c);
  return m >= 2 && convierte_real(c[1], p.x) && convierte_real(c[2], p.y);
}

// The next line into `linea`; false at the end of the schedule.
bool siguiente_linea(TArchivoTexto& f, std::string& linea) {
  if (f.fin_archivo()) return false;
  linea = f.lee_linea();
  return true;
}

// Field 4 of a line, or "" when it has fewer fields.
std::string campo_indice(const std::string& linea) {
  int m = 0;
  TCampos c;
  separa_campos_linea_planos(linea, ' ', m, c);
  return m >= 4 ? c[4] : std::string();
}

// Moves to the first line of the measurement block whose bar index (field 4) is `indice`,
// starting with `linea` itself; false at the end of the schedule.
bool busca_barra(TArchivoTexto& f, std::string& linea, const std::string& indice) {
  while (campo_indice(linea) != indice) {
    if (!siguiente_linea(f, linea)) return false;
  }
  return true;
}

// Stores the segment lines of bar `indice` from `linea` on, each direction increased by `giro`:
// a line holding "MED" closes a piece (the next piece's lines count from 1 again); the bar ends at
// the first other line whose field 4 differs, at a segment line of another position or at the
// end of the schedule.
void guarda_barra(TArchivoTexto& f, std::string linea, const std::string& indice, int posicion,
                  double giro, BarraEsquema& barra) {
  int k = 1;
  int m = 0;
  TCampos c;
  separa_campos_linea_planos(linea, ' ', m, c);
  while (true) {
    if (m == 8 && linea.find("MED") == std::string::npos) {
      int numero = 0;
      int piezas = 0;
      double longitud = 0.0;
      double angulo = 0.0;
      if (!convierte_entero(c[1], numero) || numero != posicion) return;
      int p = 0;
      obten_numero_letra(p, c[2]);
      if (convierte_entero(c[3], piezas) && convierte_real(c[7], longitud) &&
          convierte_real(c[8], angulo) && p >= 1 && p <= kPiezasBarraEsquema &&
          k <= kLineasPorPieza) {
        N_BarraEsquema& pieza = barra.piezas[p];
        pieza.letras[k] = c[2];
        pieza.posiciones[k] = c[1];
        pieza.longitudes[k] = longitud;
        pieza.angulos[k] = angulo + giro;
        pieza.n_lineas = k;
        barra.numero_piezas =
            piezas < 0 ? 0 : (piezas > kPiezasBarraEsquema ? kPiezasBarraEsquema : piezas);
      }
      ++k;
    }
    if (!siguiente_linea(f, linea)) return;
    c = TCampos();
    separa_campos_linea_planos(linea, ' ', m, c);
    if (linea.find("MED") != std::string::npos) {
      c[4] = indice;
      k = 1;
    }
    if (c[4] != indice) return;
  }
}

// Reads lines up to the one equal to "MED" and the line after it; false at the end.
bool lee_hasta_med(TArchivoTexto& f, std::string& linea) {
  do {
    if (!siguiente_linea(f, linea)) return false;
  } while (linea != "MED");
  return siguiente_linea(f, linea);
}

// Twice the anchorage of the bar for the element code ("EST" abutment, "CIM" foundation); other
// codes lap nothing.
double longitud_solape(const DatosPosicionEsquema& d) {
  if (d.elemento == "EST") return lee_anclaje_estribo_doble(d.diametro, d.adherencia);
  if (d.elemento == "CIM") return lee_anclaje_cimentacion_doble(d.diametro, d.adherencia);
  return 0.0;
}

PuntoEsquema polar_esquema(double longitud, PuntoEsquema desde, double angulo) {
  PuntoEsquema p;
  calcula_punto_polar(p.x, p.y, longitud, desde.x, desde.y, angulo);
  return p;
}

double distancia(PuntoEsquema a, PuntoEsquema b) {
  return calcula_distancia_puntos(a.x, a.y, b.x, b.y);
}

void linea_esquema(TArchivoTexto& f, Reg_AtribDXF& atrib, PuntoEsquema a, PuntoEsquema b) {
  escribe_linea_dxf(f, atrib, a.x, a.y, 0.0, b.x, b.y, 0.0);
}

int color_barras() { return convierte_entero_sistema(AjustesDXF.Texto("Edit462")); }

// The setting-out line and the bar a schematic drawer takes.
enum class EsquemaBarra { FinalUltimoPunto, InicialUltimoPunto, FinalPrimerPunto };

void dibuja_esquema(TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double dx,
                    double dy, const std::string& texto_cara, EsquemaBarra tipo) {
  atrib.Entero2 = 5;
  const std::string ruta = ruta_despiece_esquema(n);
  const std::string cabecera = "#" + std::to_string(posicion);
  if (!despiece_tiene_cabecera(ruta + ".des", cabecera, true)) return;

  TArchivoTexto l;
  abre_despiece(l, ruta + ".des", cabecera);
  if (!l.abierto()) return;
  DatosPosicionEsquema d;
  std::string texto;
  bool correcto = true;
  for (int i = 1; i <= 3 && correcto; ++i) correcto = siguiente_linea(l, texto);
  correcto = correcto && lee_datos_posicion(texto, d);
  // The setting-out line: line 7 (initial) or 13 (final) after the header.
  const int lineas_hasta_replanteo = tipo == EsquemaBarra::InicialUltimoPunto ? 4 : 10;
  for (int i = 1; i <= lineas_hasta_replanteo && correcto; ++i) {
    correcto = siguiente_linea(l, texto);
  }
  PuntoEsquema c;
  if (correcto) {
    int m = 0;
    TCampos campos;
    separa_campos_linea_planos(texto, ',', m, campos);
    const int campo = tipo == EsquemaBarra::FinalPrimerPunto ? 3 : m - 1;
    PuntoEsquema punto;
    correcto = campo >= 1 && campo <= m && lee_punto_esquema(campos[campo], punto);
    if (tipo == EsquemaBarra::FinalPrimerPunto) {
      c = (dx == 0.0 && dy == 0.0) ? punto : PuntoEsquema{dx, dy};
    } else {
      c = {punto.x + dx, punto.y + dy};
    }
  }
  BarraEsquema barra;
  if (correcto && lee_hasta_med(l, texto)) {
    if (tipo == EsquemaBarra::FinalPrimerPunto) {
      guarda_barra(l, texto, "0", posicion, 0.0, barra);
    } else {
      int m = 0;
      TCampos campos;
      separa_campos_linea_planos(texto, ' ', m, campos);
      const std::string ultima = m >= 6 ? campos[6] : std::string();
      int indice = 0;
      if (convierte_entero(ultima, indice) && busca_barra(l, texto, std::to_string(indice))) {
        guarda_barra(l, texto, std::to_string(indice), posicion, 0.0, barra);
      }
    }
  }
  l.cierra();
  if (!correcto) {
    escribe_error_formato_menu(106, ruta + ".des");
    return;
  }
  if (!(d.separacion > 0.0 || d.numero >= 1)) return;

  for (int i = 1; i <= barra.numero_piezas; ++i) {
    const N_BarraEsquema& pieza = barra.piezas[i];
    for (int j = 1; j <= pieza.n_lineas; ++j) {
      const double largo = pieza.longitudes[j];
      const double angulo = pieza.angulos[j];
      const PuntoEsquema p = polar_esquema(largo, c, angulo);
      linea_esquema(f, atrib, c, p);
      if (pieza.n_lineas == 1 || j == 2) {
        dibuja_marca_posicion_tramo(f, d.phi1, d.s1, c.x, p.x, c.y, p.y, angulo, d.n1, d.phi2,
                                    d.s2, d.n2, atrib, posicion, pieza.letras[j],
                                    barra.numero_piezas, texto_cara);
      }
      if (j >= 2) c = p;
      if (i >= 2) c = polar_esquema(largo - longitud_solape(d), c, angulo);
    }
  }
}

// The face P1–P2 moved inwards by d, as a row of bars in section is: the offset of the vertex
// helper for the face alone, the end points moved by the case of their order.
void desplaza_cara(PuntoEsquema& p1, PuntoEsquema& p2, double d) {
  double dx = 0.0;
  double dy = 0.0;
  if (!(p1.x == p2.x && p1.y == p2.y)) {
    const double largo = distancia(p1, p2);
    const double pendiente = calcula_pendiente_recta(p1.x, p1.y, p2.x, p2.y);
    calcula_desplazamiento_vertice(dx, dy, largo, pendiente, largo, 0.0, 0.0, 0.0, d);
  }
  if (p2.x > p1.x) {
    p1.x += dx, p1.y += dy, p2.x -= dx, p2.y += dy;
  } else if (p2.x < p1.x) {
    p1.x -= dx, p1.y -= dy, p2.x += dx, p2.y -= dy;
  } else if (p2.y > p1.y) {
    p1.x -= dx, p1.y += dy, p2.x -= dx, p2.y -= dy;
  } else if (p2.y < p1.y) {
    p1.x += dx, p1.y -= dy, p2.x += dx, p2.y += dy;
  }
}

// The faces from the transverse data line: the pair of fields 2, 3 gives the first face, the
// pair n - 3, n - 2 (n odd and at least 5) the second. A pair that is not two "x y" points (a
// polar step) leaves its face as it was.
void caras_desde_transversal(const std::string& transversal, double d, PuntoEsquema& pa,
                             PuntoEsquema& pb, PuntoEsquema& pc, PuntoEsquema& pd) {
  int m = 0;
  TCampos campos;
  separa_campos_linea_planos(transversal, ',', m, campos);
  for (int i = 2; i == 2 || i <= m - 2; i += 2) {
    if (i + 1 > m) break;
    PuntoEsquema p1;
    PuntoEsquema p2;
    if (!lee_punto_esquema(campos[i], p1) || !lee_punto_esquema(campos[i + 1], p2)) continue;
    desplaza_cara(p1, p2, d);
    if (i == 2) {
      pa = p1;
      pb = p2;
    }
    if (i == m - 3 && m % 2 == 1 && m >= 5) {
      pc = p1;
      pd = p2;
    }
  }
}

// The reference coordinate on a face: from the lower end by the face length × (1 - fraction).
double referencia(double a, double b, double largo, double fraccion) {
  return a <= b ? a + largo * (1.0 - fraccion) : b - largo * (1.0 - fraccion);
}

void rotulo_punto(TArchivoTexto& f, const DatosPosicionEsquema& d, PuntoEsquema p,
                  Reg_AtribDXF& atrib, int posicion, const std::string& letra, int piezas,
                  const std::string& texto_cara, bool arriba, bool izquierda) {
  dibuja_marca_posicion_lado(f, d.phi1, d.s1, p.x, p.y, d.n1, d.phi2, d.s2, atrib, posicion, letra,
                             piezas, texto_cara, arriba, izquierda, 1.0);
}

void flecha(TArchivoTexto& f, PuntoEsquema p, double a, double b) {
  double no_usado1 = 0.0;
  double no_usado2 = 0.0;
  dibuja_flecha_distribucion(f, no_usado1, no_usado2, p.x, p.y, a, b);
}

}  // namespace

void dibuja_esquema_final_ultimo_punto(TArchivoTexto& f, int posicion, int n,
                                       Reg_AtribDXF& atrib, double dx, double dy,
                                       const std::string& texto_cara) {
  dibuja_esquema(f, posicion, n, atrib, dx, dy, texto_cara, EsquemaBarra::FinalUltimoPunto);
}

void dibuja_esquema_inicial_ultimo_punto(TArchivoTexto& f, int posicion, int n,
                                         Reg_AtribDXF& atrib, double dx, double dy,
                                         const std::string& texto_cara) {
  dibuja_esquema(f, posicion, n, atrib, dx, dy, texto_cara, EsquemaBarra::InicialUltimoPunto);
}

void dibuja_esquema_final_primer_punto(TArchivoTexto& f, int posicion, int n,
                                       Reg_AtribDXF& atrib, double dx, double dy,
                                       const std::string& texto_cara) {
  dibuja_esquema(f, posicion, n, atrib, dx, dy, texto_cara, EsquemaBarra::FinalPrimerPunto);
}

void dibuja_posicion_des_prefabricado(
    TArchivoTexto& f, int posicion, int n, Reg_AtribDXF& atrib, double xa, double ya, double xb,
    double yb, double xc, double yc, double xd, double yd, double recubrimiento_1,
    double recubrimiento_2, double fraccion_barra, double fraccion_x, double fraccion_y,
    double giro, const std::string& texto_cara, bool& rotulo_arriba, bool& rotulo_izquierda,
    bool& dibuja_patilla, bool& opcion_sin_uso, bool& dibuja_flechas, int& tramo_segundo,
    double& direccion_cara_1, double& direccion_cara_2, bool avisa_falta) {
  const bool arriba = rotulo_arriba;
  const bool izquierda = rotulo_izquierda;
  const bool patilla = dibuja_patilla;
  int segundo = tramo_segundo == 0 ? 2 : tramo_segundo;
  // The flags apply to one drawing only, whatever its outcome.
  rotulo_arriba = false;
  rotulo_izquierda = false;
  dibuja_patilla = false;
  opcion_sin_uso = false;
  tramo_segundo = 0;

  atrib.Entero2 = 5;
  TituloObra = ruta_despiece_esquema(n);
  const std::string cabecera = "#" + std::to_string(posicion);
  if (!despiece_tiene_cabecera(TituloObra + ".des", cabecera, avisa_falta)) return;

  TArchivoTexto l;
  abre_despiece(l, TituloObra + ".des", cabecera);
  if (!l.abierto()) return;
  DatosPosicionEsquema d;
  std::string texto;
  std::string transversal;
  bool correcto = true;
  for (int i = 1; i <= 3 && correcto; ++i) correcto = siguiente_linea(l, texto);
  correcto = correcto && lee_datos_posicion(texto, d);
  for (int i = 1; i <= 2 && correcto; ++i) correcto = siguiente_linea(l, transversal);
  BarraEsquema barra;
  if (correcto && lee_hasta_med(l, texto) && texto != "0") {
    int m = 0;
    TCampos campos;
    separa_campos_linea_planos(texto, ' ', m, campos);
    int ultima = 0;
    if (m >= 6 && convierte_entero(campos[6], ultima)) {
      const std::string indice =
          std::to_string(static_cast<int>(std::trunc(ultima * fraccion_barra)));
      if (busca_barra(l, texto, indice) && texto != "0") {
        guarda_barra(l, texto, indice, posicion, giro, barra);
      }
    }
  }
  l.cierra();
  if (!correcto) {
    escribe_error_formato_menu(106, TituloObra + ".des");
    return;
  }

  PuntoEsquema pa{xa, ya};
  PuntoEsquema pb{xb, yb};
  PuntoEsquema pc{xc, yc};
  PuntoEsquema pd{xd, yd};
  if (xa == 0.0 && ya == 0.0) {
    caras_desde_transversal(transversal, recubrimiento_1 + d.diametro / 2000.0, pa, pb, pc, pd);
  }
  const double largo_1 = distancia(pa, pb);
  const double largo_2 = distancia(pc, pd);
  const PuntoEsquema r1{referencia(pa.x, pb.x, largo_1, fraccion_x),
                        referencia(pa.y, pb.y, largo_1, fraccion_y)};
  const PuntoEsquema r2{referencia(pc.x, pd.x, largo_2, fraccion_x),
                        referencia(pc.y, pd.y, largo_2, fraccion_y)};
  const PuntoEsquema medio{(r1.x + r2.x) / 2.0, (r1.y + r2.y) / 2.0};
  const PuntoEsquema centro{((pa.x + pb.x) / 2.0 + (pc.x + pd.x) / 2.0) / 2.0,
                            ((pa.y + pb.y) / 2.0 + (pc.y + pd.y) / 2.0) / 2.0};
  const double h1 = largo_1 / 2.0 - recubrimiento_1;
  const double h2 = largo_1 / 2.0 - recubrimiento_2;
  if (!(d.separacion > 0.0 || d.numero >= 1)) return;

  const int color_barra = color_barras();
  PuntoEsquema c = r1;
  for (int i = 1; i <= barra.numero_piezas; ++i) {
    const N_BarraEsquema& pieza = barra.piezas[i];
    for (int j = 1; j <= pieza.n_lineas; ++j) {
      // The second leg takes the length of segment `tramo_segundo`; one the piece does not have
      // falls back on its own length.
      const int tramo = (j == 2 && segundo >= 1 && segundo <= pieza.n_lineas) ? segundo : j;
      double largo = pieza.longitudes[tramo];
      const double angulo = pieza.angulos[j];
      const PuntoEsquema e = polar_esquema((1.0 - fraccion_barra) * largo, r1, angulo);
      if (i >= 2 && j == 1) {
        const double solape = longitud_solape(d);
        atrib.Entero2 = 4;
        linea_esquema(f, atrib, c, polar_esquema(solape, c, angulo + 180.0));
        atrib.Entero2 = 0;
        largo = pieza.longitudes[j] - solape;
      }
      PuntoEsquema b = polar_esquema(largo, c, angulo);
      if (i == 1 && j == 1 && patilla) {
        atrib.Entero2 = 4;
        linea_esquema(f, atrib, c, polar_esquema(largo == 0.0 ? 0.0 : 0.2, c, angulo - 45.0));
        atrib.Entero2 = 0;
      }
      if ((i == 1 && j == 2) || (i >= 2 && j == 1)) {
        atrib.Entero2 = 4;
        linea_esquema(f, atrib, c, b);
        atrib.Entero2 = 0;
      }
      if (i >= 2) {
        b.x += 0.05 * (i - 1);
        b.y += 0.05 * (i - 1);
      }
      const std::string& letra = pieza.letras[j];
      if (i == 1 && j == 2) {
        rotulo_punto(f, d, e, atrib, posicion, letra, barra.numero_piezas, texto_cara, arriba,
                     izquierda);
        atrib.Entero2 = color_barra;
        escribe_circulo_dxf(f, atrib, e.x, e.y, 0.0, 0.02);
        const PuntoEsquema t1 =
            polar_esquema(distancia(r1, pb) - recubrimiento_1, e, angulo + 90.0);
        const PuntoEsquema t2 =
            polar_esquema(distancia(pa, r1) - recubrimiento_2, e, angulo - 90.0);
        atrib.Entero2 = 3;
        linea_esquema(f, atrib, e, t1);
        if (dibuja_flechas) flecha(f, t1, angulo + 90.0, direccion_cara_1);
        linea_esquema(f, atrib, e, t2);
        if (dibuja_flechas) flecha(f, t2, angulo - 90.0, direccion_cara_2);
        atrib.Entero2 = 0;
      }
      if (i >= 2 && j == 1) {
        rotulo_punto(f, d, medio, atrib, posicion, letra, barra.numero_piezas, texto_cara,
                     arriba, izquierda);
        atrib.Entero2 = color_barra;
        escribe_circulo_dxf(f, atrib, medio.x, medio.y, 0.0, 0.02);
        const PuntoEsquema u1 = polar_esquema(h1, centro, angulo + 90.0);
        atrib.Entero2 = 3;
        linea_esquema(f, atrib, centro, u1);
        const PuntoEsquema u2 = polar_esquema(h2, centro, angulo - 90.0);
        atrib.Entero2 = 0;
        linea_esquema(f, atrib, centro, u2);
        if (dibuja_flechas) {
          flecha(f, u1, angulo + 90.0, direccion_cara_1);
          flecha(f, u2, angulo - 90.0, direccion_cara_2);
        }
      } else if (i >= 2) {
        atrib.Entero2 = 0;
        escribe_circulo_dxf(f, atrib, medio.x, medio.y, 0.0, 0.02);
      }
      if (!(i == 1 && j == 1)) c = b;
    }
  }
  atrib.Entero2 = 0;
}
