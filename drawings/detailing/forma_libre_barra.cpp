#include "drawings/detailing/forma_libre_barra.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/detailing/despiece_barras.hpp"
#include "drawings/detailing/despiece_en_memoria.hpp"
#include "drawings/detailing/geometria_barras.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A segment of the piece: length (m) and direction (degrees).
struct SegmentoFormaLibre {
  double longitud = 0.0;
  double angulo = 0.0;
};

// A point of the sketch.
struct PuntoFormaLibre {
  double x = 0.0;
  double y = 0.0;
};

// How a read of the piece ended.
enum class LecturaFormaLibre { Leida, NoEncontrada, Malformada };

// Reads the run of segment lines of the piece `letra` of position `numero` in the bar `barra`
// (its index as text). The run starts at the first line of the letter after the "MED" line of the
// position (`primera`) or at the first one of the letter and the bar; that line must belong to
// the position. `n` receives the index of the last bar (field 6).
LecturaFormaLibre lee_pieza_forma_libre(const std::string& ruta, const std::string& numero,
                                        const std::string& letra, const std::string& barra,
                                        bool primera, std::vector<SegmentoFormaLibre>& segmentos,
                                        int& n) {
  segmentos.clear();
  TArchivoTexto f;
  abre_despiece(f, ruta, "#" + numero);
  if (!f.abierto()) return LecturaFormaLibre::NoEncontrada;
  bool med = false;
  while (!med && !f.fin_archivo()) med = f.lee_linea() == "MED";
  if (!med) {
    f.cierra();
    return LecturaFormaLibre::NoEncontrada;
  }

  int nc = 0;
  TCampos campos;
  const auto es_de_la_pieza = [&]() {
    return campos[2] == letra && (primera || campos[4] == barra);
  };
  bool hallada = false;
  while (!hallada && !f.fin_archivo()) {
    separa_campos_linea_planos(f.lee_linea(), ' ', nc, campos);
    hallada = es_de_la_pieza();
  }
  if (!hallada || campos[1] != numero) {
    f.cierra();
    return LecturaFormaLibre::NoEncontrada;
  }

  for (;;) {
    if (campos[2] != letra || campos[4] != barra) break;
    if (nc == 8) {
      SegmentoFormaLibre s;
      int ultima = 0;
      if (!convierte_entero(campos[6], ultima) || !convierte_real(campos[7], s.longitud) ||
          !convierte_real(campos[8], s.angulo)) {
        f.cierra();
        escribe_error_formato_menu(106, ruta);
        return LecturaFormaLibre::Malformada;
      }
      n = ultima;
      segmentos.push_back(s);
    }
    if (f.fin_archivo()) break;
    separa_campos_linea_planos(f.lee_linea(), ' ', nc, campos);
  }
  f.cierra();
  return LecturaFormaLibre::Leida;
}

// Label of a segment of lengths l1 (first bar) and l2 (last bar).
std::string etiqueta_forma_libre(double l1, double l2) {
  if (l1 != l2) return "VAR " + formatea_general(l1) + "-" + formatea_general(l2);
  return formatea_fijo(l1, 2);
}

}  // namespace

void dibuja_forma_100_dxf(TArchivoTexto& f, const std::string& base_listado, Reg_AtribDXF& atrib,
                          double x, double y, const std::string& posicion, int /*numero*/) {
  atrib.Entero2 = kColorBarraFormaLibre;
  atrib.Capa = kCapaFormaLibre;

  // Position number and piece letter.
  const int largo = longitud(posicion);
  std::string numero = posicion;
  std::string letra = "A";
  if (largo > 1 && es_letra_pieza(caracter(posicion, largo))) {
    letra = caracter(posicion, largo);
    numero = copia(posicion, 1, largo - 1);
  }

  const std::string ruta = base_listado + ".des";
  if (!despiece_tiene_cabecera(ruta, "#" + numero, true)) {
    // A schedule that does not open is reported here (the header check stays silent then).
    TArchivoTexto prueba;
    abre_lectura_planos(prueba, "", ruta);
    if (prueba.abierto()) prueba.cierra();
    return;
  }

  std::vector<SegmentoFormaLibre> primera;
  int n = 0;
  if (lee_pieza_forma_libre(ruta, numero, letra, "0", true, primera, n) !=
          LecturaFormaLibre::Leida ||
      primera.empty()) {
    return;
  }
  std::vector<SegmentoFormaLibre> ultima = primera;
  if (n != 0) {
    int n_ultima = n;
    const LecturaFormaLibre r =
        lee_pieza_forma_libre(ruta, numero, letra, entero_a_texto(n), false, ultima, n_ultima);
    if (r == LecturaFormaLibre::Malformada) return;
    if (r == LecturaFormaLibre::NoEncontrada) ultima = primera;
  }

  // Labels and drawn lengths; a segment the last bar lacks counts as 0 there.
  const std::size_t cuenta = primera.size();
  std::vector<std::string> etiquetas(cuenta);
  std::vector<double> longitudes(cuenta);
  std::vector<double> angulos(cuenta);
  for (std::size_t i = 0; i < cuenta; ++i) {
    const double l1 = primera[i].longitud;
    const double l2 = i < ultima.size() ? ultima[i].longitud : 0.0;
    etiquetas[i] = etiqueta_forma_libre(l1, l2);
    longitudes[i] = std::max(l1, l2);
    angulos[i] = primera[i].angulo;
  }

  // Turn the piece when its longest vertical run beats its longest horizontal one.
  double largo_horizontal = 0.0;
  double largo_vertical = 0.0;
  double angulo_vertical = 0.0;
  // Projections to whole millimetres, as the points are: a vertical segment has no horizontal
  // projection (not the 1e-16 of the cosine of 90°), so a plain vertical piece is turned too.
  const auto proyeccion = [](double v) {
    return std::fabs(static_cast<double>(redondea_par(v * 1000.0))) / 1000.0;
  };
  for (std::size_t i = 0; i < cuenta; ++i) {
    const double a = angulos[i] * std::numbers::pi / 180.0;
    if (proyeccion(longitudes[i] * std::cos(a)) > largo_horizontal) {
      largo_horizontal = longitudes[i];
    }
    if (proyeccion(longitudes[i] * std::sin(a)) > largo_vertical) {
      largo_vertical = longitudes[i];
      angulo_vertical = angulos[i];
    }
  }
  if (largo_vertical > largo_horizontal) {
    for (double& a : angulos) a -= angulo_vertical;
  }

  // Points: the first segment from its far end to (x, y), the others on from (x, y).
  std::vector<PuntoFormaLibre> puntos;
  puntos.reserve(cuenta + 1);
  PuntoFormaLibre p;
  calcula_punto_polar(p.x, p.y, longitudes[0], x, y,
                      letra == "A" ? angulos[0] : angulos[0] - 180.0);
  puntos.push_back(p);
  PuntoFormaLibre actual{x, y};
  puntos.push_back(actual);
  for (std::size_t i = 1; i < cuenta; ++i) {
    calcula_punto_polar(p.x, p.y, longitudes[i], actual.x, actual.y, angulos[i]);
    puntos.push_back(p);
    actual = p;
  }

  // Fit into the cell.
  double x_min = puntos[0].x, x_max = puntos[0].x, y_min = puntos[0].y, y_max = puntos[0].y;
  for (const PuntoFormaLibre& q : puntos) {
    x_min = std::min(x_min, q.x);
    x_max = std::max(x_max, q.x);
    y_min = std::min(y_min, q.y);
    y_max = std::max(y_max, q.y);
  }
  const double dx = x_max - x_min;
  const double dy = y_max - y_min;
  const double sx = dx > 0.5 ? kAnchoCeldaFormaLibre / dx : 1.0;
  const double sy = dy > 0.25 ? kAltoCeldaFormaLibre / dy : 1.0;
  for (PuntoFormaLibre& q : puntos) {
    q.x = x + (q.x - x_min) * sx;
    q.y = y + (q.y - y_min) * sy;
  }

  // Lines and labels.
  const double altura = atrib.AlturaTexto;
  const double altura_etiqueta = altura / 2.0;
  for (std::size_t j = 0; j < cuenta; ++j) {
    const PuntoFormaLibre& a = puntos[j];
    const PuntoFormaLibre& b = puntos[j + 1];
    atrib.Entero2 = kColorBarraFormaLibre;
    escribe_linea_dxf(f, atrib, a.x, a.y, 0.0, b.x, b.y, 0.0);

    const std::string& texto = etiquetas[j];
    const double xt =
        a.x != b.x ? (a.x + b.x) / 2.0 - longitud(texto) * altura_etiqueta / 2.0 : a.x + 0.08;
    const double yt = a.y != b.y ? (a.y + b.y) / 2.0 : a.y + 0.025;
    atrib.Entero2 = kColorEtiquetaFormaLibre;
    atrib.AnguloTexto = 0.0;
    atrib.AlturaTexto = altura_etiqueta;
    escribe_texto_dxf(f, texto, atrib, xt, yt);
    atrib.AlturaTexto = altura;
    atrib.Entero2 = kColorBarraFormaLibre;
  }
}
