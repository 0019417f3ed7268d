// Plain routines over section records and point arrays: area moments, rotations, the
// post-processing of a read section and small text-file helpers.

#include "section/rutinas_seccion.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/listas.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

constexpr double kPiMomento = 3.141592653589793;
constexpr double kDosPiContorno = 6.28318530718;
constexpr double kPiAnillo = 3.14159265359;

void limpia_puntos(parte& p) {
  p.y.llena(0.0);
  p.z.llena(0.0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Area moments

double producto_cruzado_arista(const TPuntosParte& y, const TPuntosParte& z, int i) {
  return y[i] * z[i + 1] - y[i + 1] * z[i];
}

double coeficiente_binomial(int a, int b) {
  if (b > a / 2.0) b = a - b;
  if (b == 0) return 1.0;
  double c = 1.0;
  for (int k = 1; k <= b; ++k) c *= static_cast<double>(a - b + k) / k;
  return c;
}

double potencia_entera(double x, int n) {
  if (n == 0) return 1.0;
  if (n == 1) return x;
  double r = 1.0;
  for (int k = 1; k <= n; ++k) r *= x;
  return r;
}

bool es_barra(char16_t tipo) { return tipo == u'P' || tipo == u'f'; }

double abscisa_en_zmin(const seccion& sec, double zmin) {
  double y0 = 0.0;
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    for (int k = 1; k <= p.num_puntos; ++k)
      if (p.z[k] == zmin) y0 = p.y[k];
  }
  return y0;
}

int puntos_guardados_parte(const parte& p) {
  return std::clamp(std::max(p.num_puntos, p.num_barras), 0, kMaxPuntos);
}

namespace {

// Moment of order (a, b) of the outline 1..n about its first point (yr, zr): the integral of
// (y - yr)^a (z - zr)^b over it, by Green's theorem edge by edge on the coordinates taken from that
// point, so that the digits the sums keep are those of the outline's own size, however far it
// stands from the origin. The outline is the one closed from point n back to point 1: about point
// 1 the two edges that meet it (the first and the closing one) add nothing, and the sum runs over
// the edges 2..n-1 alone, whatever their length. An edge of no length adds nothing by itself.
double momento_poligono_local(int n, const TPuntosParte& y, const TPuntosParte& z, double yr,
                              double zr, int a, int b) {
  double total = 0.0;
  for (int i = 2; i < n; ++i) {
    const double ui = y[i] - yr, vi = z[i] - zr;
    const double uj = y[i + 1] - yr, vj = z[i + 1] - zr;
    const double c = ui * vj - uj * vi;
    if (c == 0.0) continue;
    double s = 0.0;
    for (int j = 0; j <= a; ++j) {
      double sk = 0.0;
      for (int k = 0; k <= b; ++k)
        sk += coeficiente_binomial(j + k, j) * coeficiente_binomial(a + b - j - k, b - k) *
              potencia_entera(vi, b - k) * potencia_entera(vj, k);
      s += sk * potencia_entera(uj, j) * potencia_entera(ui, a - j);
    }
    total += c * s;
  }
  return -total / (coeficiente_binomial(a + b, b) * (a + b + 1) * (a + b + 2));
}

}  // namespace

double calcula_momento_parte(char16_t tipo, int n, const TPuntosParte& y, double diametro,
                             const TPuntosParte& z, int p, int q) {
  return calcula_momento_parte_respecto(tipo, n, y, diametro, z, p, q, 0.0, 0.0);
}

double calcula_momento_parte_respecto(char16_t tipo, int n, const TPuntosParte& y,
                                      double diametro, const TPuntosParte& z, int p, int q,
                                      double y0, double z0) {
  if (es_barra(tipo)) {
    const double area = diametro * diametro * kPiMomento / 4.0;
    double total = 0.0;
    for (int i = 1; i <= n; ++i) {
      if (z[i] == -1000.0) continue;  // a bar marked to be ignored
      total += std::pow(y[i] - y0, p) * std::pow(z[i] - z0, q) * area;
    }
    return total;
  }
  // Polygon: the moments about its first point (momento_poligono_local), carried to (y0, z0) by
  // the binomial expansion of (dy + u)^p (dz + v)^q, dy and dz the first point's place from there.
  // Points past the count are never read (a longer earlier outline may have left some).
  if (n < 3) return 0.0;
  const double yr = y[1], zr = z[1];
  const double dy = yr - y0, dz = zr - z0;
  double total = 0.0;
  for (int a = 0; a <= p; ++a) {
    const double fy = coeficiente_binomial(p, a) * potencia_entera(dy, p - a);
    if (fy == 0.0) continue;
    for (int b = 0; b <= q; ++b) {
      const double fz = coeficiente_binomial(q, b) * potencia_entera(dz, q - b);
      if (fz == 0.0) continue;
      total += fy * fz * momento_poligono_local(n, y, z, yr, zr, a, b);
    }
  }
  return total;
}

// ---------------------------------------------------------------------------------------------
// Rotations and signs

void gira_ejes_puntos(int n, TPuntosParte& a, double t, TPuntosParte& b) {
  const double c = std::cos(t);
  const double s = std::sin(t);
  for (int i = 1; i <= n; ++i) {
    const double ai = a[i];
    const double bi = b[i];
    a[i] = ai * c + bi * s;
    b[i] = -ai * s + bi * c;
  }
}

void cambia_signo_valores(TPuntosParte& valores, int n) {
  for (int i = 1; i <= n; ++i) valores[i] = -valores[i];
}

void gira_puntos_poligono(int n, TPuntosParte& y, TPuntosParte& z, double yc, double zc, double t) {
  for (int i = 1; i <= n; ++i) {
    const double dy = y[i] - yc;
    const double dz = z[i] - zc;
    const double r = std::sqrt(dy * dy + dz * dz);
    const double f = angulo_vector(dy, dz);
    y[i] = yc + r * std::cos(f + t);
    z[i] = zc + r * std::sin(f + t);
  }
}

// ---------------------------------------------------------------------------------------------
// Post-processing of a read section

void inicia_seccion_procedural(seccion& sec) {
  sec.nombre.clear();
  sec.tipo.clear();
  sec.num_partes = 0;
  // Parts never stored read as a default part, already clear.
  for (int i = 1; i <= sec.partes.guardadas(); ++i) {
    parte& p = sec.partes[i];
    p.ysup = 0.0;
    p.num_trapecios = 0;
    p.ley = 0;
    p.num_puntos = 0;
    p.num_lados_interior = 0;
    p.num_barras = 0;
    p.archivo_material.clear();
    p.material.clear();
    limpia_puntos(p);
  }
}

void calcula_extremos_seccion(const seccion& sec, double& ymin, double& ymax, double& zmin,
                              double& zmax) {
  ymin = zmin = 10000.0;
  ymax = zmax = -10000.0;
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (es_barra(p.tipo)) continue;
    for (int k = 1; k <= p.num_puntos; ++k) {
      ymin = std::min(ymin, p.y[k]);
      ymax = std::max(ymax, p.y[k]);
      zmin = std::min(zmin, p.z[k]);
      zmax = std::max(zmax, p.z[k]);
    }
  }
}

void invierte_seccion_vertical(seccion& sec) {
  double ymin, ymax, zmin, zmax;
  calcula_extremos_seccion(sec, ymin, ymax, zmin, zmax);
  mueve_puntos_seccion(sec, [zmax](double&, double& z) { z = zmax - z; });
}

void desplaza_origen_y_seccion(seccion& sec) {
  double ymin, ymax, zmin, zmax;
  calcula_extremos_seccion(sec, ymin, ymax, zmin, zmax);
  const double y0 = abscisa_en_zmin(sec, zmin);
  mueve_puntos_seccion(sec, [y0](double& y, double&) { y -= y0; });
}

void coloca_contorno_trapecios(parte& p) {
  // Depth of the top of each trapezoid below `ysup`, accumulated once going down and reused
  // coming up, so that both corners of a level get the same z (subtracting the depths again
  // would leave rounding residues, and the top right corner a hair above the top left one).
  TablaFija<double, 0, kMaxTrapecios> nivel{0.0};
  for (int k = 1; k <= p.num_trapecios; ++k) nivel[k] = nivel[k - 1] + p.canto[k];
  int cuenta = 1;
  for (int k = 1; k <= p.num_trapecios; ++k) {
    p.y[cuenta] = -p.b_sup[k] / 2.0;
    p.z[cuenta] = p.ysup + nivel[k - 1];
    p.y[cuenta + 1] = -p.b_inf[k] / 2.0;
    p.z[cuenta + 1] = p.ysup + nivel[k];
    cuenta += 2;
  }
  for (int k = p.num_trapecios; k >= 1; --k) {
    p.y[cuenta] = p.b_inf[k] / 2.0;
    p.z[cuenta] = p.ysup + nivel[k];
    p.y[cuenta + 1] = p.b_sup[k] / 2.0;
    p.z[cuenta + 1] = p.ysup + nivel[k - 1];
    cuenta += 2;
  }
  p.y[cuenta] = p.y[1];
  p.z[cuenta] = p.z[1];
  p.num_puntos = cuenta;
}

// With z upwards the angle grows counter-clockwise from y towards z; with z downwards the same
// drawing runs from y towards -z.
void coloca_contorno_circulo(parte& p, int lados, double r, double dos_pi, bool z_hacia_arriba) {
  const double sentido = z_hacia_arriba ? 1.0 : -1.0;
  for (int k = 1; k <= lados; ++k) {
    const double a = (k - 1) * dos_pi / lados;
    p.y[k] = p.yc + r * std::cos(a);
    p.z[k] = p.zc + sentido * r * std::sin(a);
  }
  p.y[lados + 1] = p.y[1];
  p.z[lados + 1] = p.z[1];
}

void coloca_contorno_anillo(parte& p, int lados, int lados_interior, double r, double ri,
                            double dos_pi, bool z_hacia_arriba) {
  coloca_contorno_circulo(p, lados, r, dos_pi, z_hacia_arriba);
  // The inner circle runs the opposite way from its own start at angle 0, on the slit, whatever
  // the outer count, so the ring never crosses itself.
  const double sentido = z_hacia_arriba ? 1.0 : -1.0;
  for (int j = 0; j < lados_interior; ++j) {
    const double a = -j * dos_pi / lados_interior;
    p.y[lados + 2 + j] = p.yc + ri * std::cos(a);
    p.z[lados + 2 + j] = p.zc + sentido * ri * std::sin(a);
  }
  p.y[lados + 2 + lados_interior] = p.y[lados + 2];
  p.z[lados + 2 + lados_interior] = p.z[lados + 2];
  p.y[lados + 3 + lados_interior] = p.y[1];
  p.z[lados + 3 + lados_interior] = p.z[1];
  p.num_puntos = lados + lados_interior + 3;
}

void genera_puntos_parte_procedural(parte& p, bool z_hacia_arriba) {
  if (p.tipo == u'T') {
    limpia_puntos(p);
    coloca_contorno_trapecios(p);
  } else if (p.tipo == u'C') {
    limpia_puntos(p);
    const int n = p.num_puntos;
    coloca_contorno_circulo(p, n, p.radio, kDosPiContorno, z_hacia_arriba);
    p.num_puntos = n + 1;
  } else if (p.tipo == u'A') {
    const int ne = p.num_puntos;
    const int ni = p.num_lados_interior;
    const double r = p.radio - p.reduccion_radio;
    const double resto = r * r - p.area_anillo / kPiAnillo;
    // The ring must fit its outer circle: a positive outer radius and an area between 0 and the
    // whole disc.
    if (!(r > 0.0) || !(p.area_anillo >= 0.0) || !(resto >= 0.0)) {
      muestra_error_ok("El área del anillo (" + formatea_general(p.area_anillo) +
                       " m2) no es posible en un círculo de radio " + formatea_general(r) + " m");
      detiene_programa();
    }
    limpia_puntos(p);
    const double ri = std::sqrt(resto);
    coloca_contorno_anillo(p, ne, ni, r, ri, kDosPiContorno, z_hacia_arriba);
    p.radio = ri;
  }
}

// ---------------------------------------------------------------------------------------------
// Lists

namespace {
// The entries 0..alto of the list that exist.
std::span<const std::string> hasta_alto(std::span<const std::string> lista, int alto) {
  if (alto < 0) return lista.first(0);
  return lista.first(std::min<std::size_t>(lista.size(), static_cast<std::size_t>(alto) + 1));
}
}  // namespace

int busca_texto_en_lista(std::span<const std::string> lista, int alto, std::string_view texto,
                         int n) {
  return indice_en_textos(hasta_alto(lista, alto), texto, n);
}

bool texto_en_lista_desde(std::span<const std::string> lista, int alto, std::string_view texto,
                          int desde, int hasta) {
  if (hasta < desde) return false;
  return esta_en_textos_desde(hasta_alto(lista, alto), texto, hasta, desde);
}

// ---------------------------------------------------------------------------------------------
// Text files

void abre_lectura_o_termina(TArchivoTexto& f, const std::string& ruta) {
  f.asigna(ruta);
  if (f.abre_lectura()) return;
  resultado_es();
  muestra_error_ok("No se encuentra el archivo " + ruta);
  detiene_programa();
}

void busca_cabecera_seccion(TArchivoTexto& f, const std::string& cabecera) {
  while (!f.fin_archivo())
    if (contiene(f.lee_linea(), cabecera)) return;
  muestra_mensaje("Cabecera " + cabecera + " no encontrada.");
}

void lee_linea_palabras_procedural(TArchivoTexto& f, std::string& linea,
                                   std::string& primer_caracter, TCampos& palabras, int& n) {
  lee_linea_en_palabras(f, linea, primer_caracter, palabras, n);
}

void suprime_blancos_iniciales(std::string& texto) { quita_blancos_iniciales(texto); }

void suprime_blanco_final(std::string& texto) { quita_blanco_final(texto); }

void crea_archivo_procedural(TArchivoTexto& f, const std::string& ruta) {
  f.asigna(ruta);
  if (!f.crea()) throw ErrorES(resultado_es(), ruta);
}

void copia_bloque_hasta_cabecera(TArchivoTexto& entrada, TArchivoTexto& salida) {
  while (!entrada.fin_archivo()) {
    const std::string linea = entrada.lee_linea();
    const std::string primera = recorta_izquierda(linea);
    if (primera.empty() || primera[0] == '*' || primera[0] == '[') return;
    salida.escribe_linea(linea);
  }
}

void lee_linea_sin_comentarios(TArchivoTexto& f, int& n, TCampos& palabras) {
  std::string linea;
  std::string primer;
  lee_linea_en_palabras(f, linea, primer, palabras, n);
  while (n >= 1 && empieza_por(palabras[1], "/")) {
    // A comment that is the last line of the file gives an empty line, not the comment.
    if (f.fin_archivo()) {
      n = 0;
      return;
    }
    lee_linea_en_palabras(f, linea, primer, palabras, n);
  }
}
