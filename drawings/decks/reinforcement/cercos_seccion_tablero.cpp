#include "drawings/decks/reinforcement/cercos_seccion_tablero.hpp"

#include <cmath>
#include <initializer_list>
#include <string>

#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"
#include "drawings/decks/reinforcement/planta_transversal_tablero.hpp"
#include "drawings/decks/simbolos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The stirrup bar is group 5 of the typology: line 6 of the bar list (line 1 holds the count).
constexpr int kLineaCercos = 6;

// Slope angle (radians) of the top of the section, from its two top corners; 0 for an outline
// without width, which has no slope to follow.
double angulo_superior_cercos(const TContornoSeccion& X, const TContornoSeccion& Y) {
  if (X[2] == X[1]) return 0.0;
  return std::atan((Y[2] - Y[1]) / (X[2] - X[1]));
}

void atributos_patas_cercos(Reg_AtribDXF& atrib) {
  atrib.Entero2 = 6;
  atrib.Entero7 = 6;
}

void atributos_directriz_cercos(Reg_AtribDXF& atrib) {
  atrib.Entero2 = 1;
  atrib.Entero7 = 1;
}

// The label at (lx, ly) with the gap q; each element is written once per entry of `bajadas`,
// every y lowered by it (the solid section writes the section view, then the lower view).
void escribe_rotulo_cercos(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const std::string& descripcion,
                           const std::string& marca, double lx, double ly, double q, double a,
                           std::initializer_list<double> bajadas) {
  fija_atributos_rotulo_tablero(atrib, 0.17);
  const int L = longitud(descripcion);
  const int M = longitud(marca);
  const double cx = lx - q * std::cos(a);
  const double cy = ly + 0.05 - q * std::sin(a);
  const double mx = cx - 0.05 * M * std::cos(a);
  const double my = cy - 0.05 * M * std::sin(a) - 0.05;
  for (double v : bajadas) escribe_texto_cdl(cdl, descripcion, atrib, lx, ly + 0.05 - v);
  for (double v : bajadas) escribe_linea_cdl(cdl, atrib, lx, ly - v, 0, lx + 0.1 * L, ly - v, 0);
  for (double v : bajadas) escribe_circulo_cdl(cdl, atrib, cx, cy - v, 0);
  for (double v : bajadas) escribe_texto_cdl(cdl, marca, atrib, mx, my - v);
}

// The stirrup count of a voided section: the first field of the description split at "C" (at
// "c" when there is no upper-case "C"), read as a whole number; otherwise the message and the
// run ends.
int numero_cercos_seccion_aligerada(const std::string& descripcion) {
  const char separador = descripcion.find('C') != std::string::npos ? 'C' : 'c';
  int campos_leidos = 0;
  TCampos campos;
  separa_campos(descripcion, separador, campos_leidos, campos);
  int n = 0;
  lee_entero(campos[1], n, "Error Leyendo el número de Cercos :" + descripcion);
  return n;
}

// What the two views of a voided section share.
struct CercosAligerada {
  GrupoHuecosTablero huecos;  // the void group, in ascending order of position
  int nv = 0;                 // number of voids
  int n = 0;                  // stirrup count, nv + 1 when nv - 1 was given
  bool extremos = true;       // end stirrups drawn
  bool regular = false;       // n = nv + 1
  double hw = 0.0;            // half top width
  double B = 0.0;             // edge thickness
  double a = 0.0;             // slope of the top
  std::string descripcion;
  std::string marca;

  double centro(int i) const { return huecos.huecos[i].valores[1] + hw; }
  double desvio(int i) const { return huecos.huecos[i].valores[3] / 2 + 0.05; }
};

CercosAligerada prepara_cercos_aligerada(const TContornoSeccion& X, const TContornoSeccion& Y,
                                         double x, const Reg_ListaBarras& lista,
                                         const Reg_HuecosTablero& huecos,
                                         const Reg_AligeramientosTablero& aligeramientos) {
  CercosAligerada c;
  // The initial void group of the last voided stretch whose open interval holds x.
  int g = 1;
  for (int k = 1; k <= aligeramientos.numero_tramos; ++k) {
    const TramoAligeradoTablero& t = aligeramientos.tramos[k];
    if (x > t.abscisa_inicial && x < t.abscisa_final) g = t.grupo_inicial;
  }
  comprueba_limite_tablero(CabecerasTablero[2], g, kMaxGruposHuecos);
  // A copy: the driver's void table keeps its order.
  c.huecos = huecos.grupos[g];
  comprueba_limite_tablero(CabecerasTablero[2], c.huecos.numero_huecos, kMaxHuecosGrupo);
  c.nv = c.huecos.numero_huecos;
  ordena_huecos_ascendente(c.nv, c.huecos);

  obten_descripcion_barra_lista(lista, kLineaCercos, c.descripcion);
  obten_marca_barra_lista(lista, kLineaCercos, c.marca);
  c.n = numero_cercos_seccion_aligerada(c.descripcion);
  if (c.n == c.nv - 1) {
    c.extremos = false;
    c.n = c.nv + 1;
  }
  c.regular = c.n == c.nv + 1;
  c.hw = std::fabs(X[2] - X[1]) / 2;
  c.B = std::fabs(Y[1] - Y[10]);
  c.a = angulo_superior_cercos(X, Y);
  return c;
}

// How far the outer legs lean outwards at their top: 0 when the menu asks for rectangular end
// stirrups, otherwise the web's run per unit of height times the leg height. A web without
// height has no slope to follow: the legs stay vertical.
double desvio_cercos_extremos(const TContornoSeccion& X, const TContornoSeccion& Y, double yt,
                              double yb) {
  if (CercosExtremosRectangularesMenu) return 0.0;
  const int j = X[7] == X[8] ? 9 : 8;
  const double alto = std::fabs(Y[7]) - std::fabs(Y[j]);
  if (alto == 0.0) return 0.0;
  const double k = std::fabs(X[7] - X[j]) / alto;
  return (std::fabs(std::fabs(yb) - std::fabs(yt)) - 0.05) * k;
}

// The hook marks of a right leg at xr.
void marcas_pata_derecha(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xr, double yt, double yb,
                         double B) {
  escribe_linea_cdl(cdl, atrib, xr, yb + B, 0, xr + 0.08, yb + B + 0.08, 0);
  escribe_linea_cdl(cdl, atrib, xr + 0.05, yt - 0.05, 0, xr + 0.08, yt - 0.08, 0);
  escribe_linea_cdl(cdl, atrib, xr, yt - 0.1, 0, xr + 0.03, yt - 0.13, 0);
}

// The two hooks at the top of the outer left leg (its top at xt) and its bottom mark at xL0.
void marcas_pata_exterior_izquierda(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xt, double xL0,
                                    double yt, double yb, double B) {
  escribe_linea_cdl(cdl, atrib, xt + 0.05, yt - 0.05, 0, xt + 0.08, yt - 0.08, 0);
  escribe_linea_cdl(cdl, atrib, xt, yt - 0.1, 0, xt + 0.03, yt - 0.13, 0);
  escribe_linea_cdl(cdl, atrib, xL0, yb + B, 0, xL0 + 0.08, yb + B + 0.08, 0);
}

void pata_vertical(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double xp, double yt, double yb) {
  escribe_linea_cdl(cdl, atrib, xp, yb, 0, xp, yt - 0.05, 0);
}

// The leader from xl to xr + d at the level of the edge underside, down to 4B below the bottom,
// and the label there with the gap q.
void directriz_cercos_aligerada(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const CercosAligerada& c,
                                double xl, double xr, double yb, double q) {
  const double d = c.nv >= 1 ? c.desvio(c.nv) : 0.0;
  atributos_directriz_cercos(atrib);
  escribe_linea_cdl(cdl, atrib, xl, yb + c.B, 0, xr + d, yb + c.B, 0);
  escribe_linea_cdl(cdl, atrib, xr + d, yb + c.B, 0, xr + d, yb - 4 * c.B, 0);
  escribe_rotulo_cercos(cdl, atrib, c.descripcion, c.marca, xr + d, yb - 4 * c.B, q, c.a, {0.0});
}

}  // namespace

void avisa_cercos_sin_numero(int entrada, double x, const std::string& descripcion) {
  escribe_mensaje_menu("Sección " + std::to_string(entrada) + " (x = " + formatea_fijo(x, 2) +
                       "): sin número de cercos en \"" + descripcion + "\"");
}

int numero_cercos_seccion_maciza(const std::string& descripcion) {
  const auto c = descripcion.find('C');
  if (c == std::string::npos) return 0;
  std::size_t i = 0;
  while (i < c && descripcion[i] == ' ') ++i;
  long long n = 0;
  for (; i < c && descripcion[i] >= '0' && descripcion[i] <= '9'; ++i) {
    n = n * 10 + (descripcion[i] - '0');
    if (n > 1000000) break;  // no deck holds that many; keeps the number in range
  }
  return static_cast<int>(n);
}

void dibuja_cercos_seccion_maciza(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int entrada,
                                  double& /*x0*/, double& /*y0*/, const TContornoSeccion& X,
                                  const TContornoSeccion& Y, double x, Reg_ListaBarras& lista,
                                  Reg_ArmaduraPasivaTransversal& armadura, int familias_intermedias,
                                  int familias_riostra, int lineas, const std::string& codigo) {
  lista_barras_zona_en_abscisa(lista, armadura, familias_intermedias, x, codigo, lineas,
                               familias_riostra);
  std::string descripcion;
  std::string marca;
  obten_descripcion_barra_lista(lista, kLineaCercos, descripcion);
  obten_marca_barra_lista(lista, kLineaCercos, marca);
  const int n = numero_cercos_seccion_maciza(descripcion);
  if (n <= 0) {
    avisa_cercos_sin_numero(entrada, x, descripcion);
    return;
  }

  const double xL = X[7];
  const double xR = X[6];
  const double yb = Y[7];
  const double yl = Y[1] - 0.05;
  const double B = std::fabs(Y[1] - Y[10]);
  const double s = std::fabs(X[6] - X[7]) / (2 * n - 1);
  const double v = 9 - (Y[1] - Y[7]);  // the lower view lies v below the section view
  // A line in the section view, then the same in the lower view.
  auto en_dos_vistas = [&](double x1, double y1, double x2, double y2) {
    escribe_linea_cdl(cdl, atrib, x1, y1, 0, x2, y2, 0);
    escribe_linea_cdl(cdl, atrib, x1, y1 - v, 0, x2, y2 - v, 0);
  };

  atributos_patas_cercos(atrib);
  atrib.Entero4 = 1;
  for (int i = 1; i <= 2 * n; ++i) {
    const double xi = xL + (i - 1) * s;
    en_dos_vistas(xi, yb, xi, yl);
    if (i % 2 == 1) {
      en_dos_vistas(xi, yl - 0.05, xi + 0.03, yl - 0.08);
      en_dos_vistas(xi + 0.02, yl, xi + 0.05, yl - 0.03);
      en_dos_vistas(xi, yb + B, xi + 0.08, yb + B + 0.08);
    } else {
      // The lower view closes the stirrup of legs i - 1 and i.
      const double xa = xi - s;
      escribe_linea_cdl(cdl, atrib, xa, yb - v, 0, xi, yb - v, 0);
      escribe_linea_cdl(cdl, atrib, xa, yl - v, 0, xi, yl - v, 0);
    }
  }

  atributos_directriz_cercos(atrib);
  const double xd = xR - s / 2;
  en_dos_vistas(xL, yb + B, xd, yb + B);
  en_dos_vistas(xd, yb + B, xd, yb - s);
  escribe_rotulo_cercos(cdl, atrib, descripcion, marca, xd, yb - s, 0.2,
                        angulo_superior_cercos(X, Y), {0.0, v});
}

void dibuja_cercos_seccion_aligerada(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int /*entrada*/,
                                     double& /*x0*/, double& /*y0*/, const TContornoSeccion& X,
                                     const TContornoSeccion& Y, double x, Reg_ListaBarras& lista,
                                     Reg_ArmaduraPasivaTransversal& armadura,
                                     int familias_intermedias, int familias_riostra, int lineas,
                                     Reg_HuecosTablero& huecos,
                                     const Reg_SeccionesTablero& /*secciones*/,
                                     const std::string& codigo,
                                     const Reg_AligeramientosTablero& aligeramientos) {
  lista_barras_zona_en_abscisa(lista, armadura, familias_intermedias, x, codigo, lineas,
                               familias_riostra);
  const CercosAligerada c = prepara_cercos_aligerada(X, Y, x, lista, huecos, aligeramientos);
  const double yt = Y[1];
  const double yb = Y[6];
  const double xL0 = X[7];
  const double xR0 = X[6];
  const double xl = X[7];
  double xr = X[6];
  const double e = c.regular && c.nv >= 1 ? desvio_cercos_extremos(X, Y, yt, yb) : 0.0;

  atributos_patas_cercos(atrib);
  for (int i = 1; i <= c.nv; ++i) {
    const double ci = c.centro(i);
    const double di = c.desvio(i);
    bool izquierda_hecha = false;
    if (i == 1 && c.regular && c.extremos) {
      escribe_linea_cdl(cdl, atrib, xL0 + 0.08, yb, 0, xL0 - e + 0.08, yt - 0.05, 0);
      marcas_pata_exterior_izquierda(cdl, atrib, xL0 - e, xL0, yt, yb, c.B);
      pata_vertical(cdl, atrib, ci - di, yt, yb);
      izquierda_hecha = true;
    }
    if (i == c.nv && c.regular) {
      if (c.extremos) {
        pata_vertical(cdl, atrib, ci + di, yt, yb);
        marcas_pata_derecha(cdl, atrib, ci + di, yt, yb, c.B);
        escribe_linea_cdl(cdl, atrib, xR0 - 0.08, yb, 0, xR0 + e - 0.08, yt - 0.05, 0);
      }
      xr = ci + di;
    }
    if ((c.regular || c.nv == 2) && !(i == 1 && !c.extremos) && !izquierda_hecha)
      pata_vertical(cdl, atrib, ci - di, yt, yb);
    if ((c.regular && i < c.nv) || c.nv == 2) {
      xr = ci + di;
      if (i < c.nv) {
        pata_vertical(cdl, atrib, ci + di, yt, yb);
        marcas_pata_derecha(cdl, atrib, ci + di, yt, yb, c.B);
      }
    }
  }
  directriz_cercos_aligerada(cdl, atrib, c, xl, xr, yb, 0.2);
}

void dibuja_cercos_aligerada_bis(TArchivoTexto& cdl, Reg_AtribDXF& atrib, int /*entrada*/,
                                 double& /*x0*/, double& /*y0*/, const TContornoSeccion& X,
                                 const TContornoSeccion& Y, double x, Reg_ListaBarras& lista,
                                 Reg_ArmaduraPasivaTransversal& /*armadura*/,
                                 int /*familias_intermedias*/, int /*familias_riostra*/,
                                 int /*lineas*/, Reg_HuecosTablero& huecos,
                                 const Reg_SeccionesTablero& /*secciones*/,
                                 const std::string& /*codigo*/,
                                 const Reg_AligeramientosTablero& aligeramientos) {
  const CercosAligerada c = prepara_cercos_aligerada(X, Y, x, lista, huecos, aligeramientos);
  const double yt = Y[1] - 8.8;
  const double yb = Y[6] - 8.8;
  const double xL0 = X[7];
  const double xR0 = X[6];
  double xl = X[7];
  double xr = X[6];
  double prev = 0.0;
  const double e = c.regular && c.nv >= 1 ? desvio_cercos_extremos(X, Y, yt, yb) : 0.0;

  atributos_patas_cercos(atrib);
  for (int i = 1; i <= c.nv; ++i) {
    const double ci = c.centro(i);
    const double di = c.desvio(i);
    if (i == 1 && c.regular && c.extremos) {
      escribe_linea_cdl(cdl, atrib, xL0, yb, 0, xL0 - e, yt - 0.05, 0);
      marcas_pata_exterior_izquierda(cdl, atrib, xL0 - e, xL0, yt, yb, c.B);
      pata_vertical(cdl, atrib, ci - di, yt, yb);
      escribe_linea_cdl(cdl, atrib, xL0 - e, yt - 0.05, 0, ci - di, yt - 0.05, 0);
      escribe_linea_cdl(cdl, atrib, xL0, yb, 0, ci - di, yb, 0);
    }
    if (i == c.nv && c.regular) {
      if (c.extremos) {
        pata_vertical(cdl, atrib, ci + di, yt, yb);
        marcas_pata_derecha(cdl, atrib, ci + di, yt, yb, c.B);
        escribe_linea_cdl(cdl, atrib, xR0, yb, 0, xR0 + e, yt - 0.05, 0);
        escribe_linea_cdl(cdl, atrib, ci + di, yt - 0.05, 0, xR0 + e, yt - 0.05, 0);
        escribe_linea_cdl(cdl, atrib, ci + di, yb, 0, xR0, yb, 0);
      }
      xr = ci + di;
    }
    if (i >= 2 && c.regular) {
      pata_vertical(cdl, atrib, ci - di, yt, yb);
      escribe_linea_cdl(cdl, atrib, prev, yt - 0.05, 0, ci - di, yt - 0.05, 0);
      escribe_linea_cdl(cdl, atrib, prev, yb, 0, ci - di, yb, 0);
    }
    if (i == 1 && !c.regular) xl = ci + di;
    if (i < c.nv || c.nv == 2) {
      xr = ci + di + (c.n != c.nv ? 0.4 : 0.0);
      prev = ci + di;
      if (c.regular && i < c.nv) {
        pata_vertical(cdl, atrib, ci + di, yt, yb);
        marcas_pata_derecha(cdl, atrib, ci + di, yt, yb, c.B);
      }
    }
  }
  directriz_cercos_aligerada(cdl, atrib, c, xl, xr, yb, 0.25);
}
