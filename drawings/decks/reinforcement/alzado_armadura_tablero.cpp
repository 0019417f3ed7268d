#include "drawings/decks/reinforcement/alzado_armadura_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/texto.hpp"
#include "drawings/decks/alzado_cables_tablero.hpp"
#include "drawings/decks/reinforcement/cercos_seccion_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Line 6 of the bar list holds the stirrup bar (group 5 of the typology).
constexpr int kLineaCercosAlzado = 6;
// Width of one label character: text height 0.18 at width factor 1.
constexpr double kAnchoCaracterAlzado = 0.18;

// The description of bar line i: the second field of the line (the text after its first comma up
// to the next comma, empty without either), cut to 60 characters.
std::string descripcion_barra_alzado(const Reg_ListaBarras& lista, int i) {
  const std::string& l = lista[i];
  const int c1 = posicion(",", l);
  if (c1 == 0) return "";
  const std::string resto = copia(copia_desde(l, c1 + 1), 1, 80);
  const int c2 = posicion(",", resto);
  if (c2 == 0) return "";
  return copia(resto, 1, std::min(c2 - 1, 60));
}

// Refills the bar lines of the entry's typology. The group lines are cleared first, so that an
// entry whose typology the table does not hold shows no bar of the entry drawn before it.
void rellena_lista_entrada(Reg_ListaBarras& lista, const Reg_ArmaduraPasivaTransversal::Tramo& t,
                           int numero_tipologias, TTipologiasArmadura& tipologias, int lineas) {
  const int ultima = std::min(lineas + 1, kMaxLineasListaBarras);
  for (int i = 2; i <= ultima; ++i) lista[i].clear();
  anade_barras_lista_seccion(lista, numero_tipologias, t.abscisa_inicial, lineas, t.tipologia,
                             tipologias, t.abscisa_final);
}

// The bar level near the soffit at x: y0 - h + 0.05 + k at the two sections around x, the
// stations of diaphragm sections moved by half the pier width w towards the other section,
// interpolated linearly between them.
double nivel_intrados_alzado(const TAbscisasPuntosTablero& abscisas,
                             const Reg_SeccionesTablero& secciones, double y0, double x, double k,
                             double w) {
  std::int32_t i1 = 1;
  std::int32_t i2 = 1;
  busca_tramo_abscisa_tablero(i1, i2, abscisas, x, secciones.numero_secciones);
  const double ya = y0 - canto_seccion_tablero(secciones, i1) + 0.05 + k;
  if (i1 == i2) return ya;
  const double yb = y0 - canto_seccion_tablero(secciones, i2) + 0.05 + k;
  double xa = abscisas[2 * i1 - 1];
  double xb = abscisas[2 * i2 - 1];
  if (secciones.secciones[i1].riostra) xa += w / 2;
  if (secciones.secciones[i2].riostra) xb -= w / 2;
  return interpola_entre_puntos(xa, ya, xb, yb, x);
}

void atributos_barra_alzado(Reg_AtribDXF& atrib) {
  atrib.Entero2 = 5;
  atrib.Entero4 = 1;
  atrib.Entero7 = 5;
}

// The label of an entry at (tx, ty): the description over its underline, the leader from
// (lx1, ly1) to (lx2, ly2), and the mark in its circle 0.25 before the description.
void escribe_rotulo_alzado(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const std::string& descripcion,
                           const std::string& marca, double tx, double ty, double lx1, double ly1,
                           double lx2, double ly2) {
  const int L = longitud(descripcion);
  const int M = longitud(marca);
  atrib.Entero2 = 1;
  atrib.Entero4 = 1;
  atrib.Entero7 = 1;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0;
  atrib.AlturaTexto = 0.18;
  atrib.FactorAncho = 1.0;
  escribe_texto_cdl(cdl, descripcion, atrib, tx, ty + 0.05);
  escribe_linea_cdl(cdl, atrib, tx, ty, 0, tx + kAnchoCaracterAlzado * L, ty, 0);
  atrib.Directriz2 = 1.0;
  escribe_directriz_cdl(cdl, atrib, lx1, ly1, lx2, ly2);
  const double cx = tx - 0.25;
  const double cy = ty + 0.05;
  atrib.Radio = 0.22;
  escribe_circulo_cdl(cdl, atrib, cx, cy, 0);
  atrib.AnguloTexto = 0;
  atrib.AlturaTexto = 0.18;
  atrib.FactorAncho = 1.0;
  escribe_texto_cdl(cdl, marca, atrib, cx - 0.09 * M, cy - 0.09);
}

// The two hook strokes at the top of a stirrup leg at x.
void escribe_ganchos_alzado(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double x, double yt) {
  escribe_linea_cdl(cdl, atrib, x + 0.06, yt, 0, x + 0.12, yt - 0.1, 0);
  escribe_linea_cdl(cdl, atrib, x, yt - 0.05, 0, x + 0.06, yt - 0.15, 0);
}

// The ends of diaphragm entry j of `numero`: the first and the last reach over the bearing seat.
void extremos_riostra_alzado(const Reg_ArmaduraPasivaTransversal::Tramo& t, int j, int numero,
                             double entrega, double& xs, double& xe) {
  xs = t.abscisa_inicial + 0.05;
  xe = t.abscisa_final - 0.05;
  if (j == 1) xs = t.abscisa_inicial - entrega + 0.05;
  if (j == numero) xe = t.abscisa_final + entrega - 0.05;
}

double ancho_pila_alzado(const Reg_ApoyosTablero& apoyos, int pila) {
  if (pila < 1 || pila > kMaxApoyosTablero || !apoyos.bloques_pilas[pila]) return 0.0;
  return apoyos.bloques_pilas[pila]->ancho;
}

void avisa_riostra_sin_cercos(const std::string& que, int numero, const std::string& descripcion) {
  escribe_mensaje_menu(que + " " + std::to_string(numero) + ": sin número de cercos en \"" +
                       descripcion + "\"");
}

}  // namespace

int numero_cercos_descripcion(const std::string& descripcion) {
  std::size_t i = descripcion.find_first_not_of(' ');
  long long n = 0;
  for (; i < descripcion.size() && descripcion[i] >= '0' && descripcion[i] <= '9'; ++i) {
    n = n * 10 + (descripcion[i] - '0');
    if (n > 1000000) break;  // no deck holds that many; keeps the number in range
  }
  return static_cast<int>(n);
}

void dibuja_barras_pasivas_alzado(TArchivoTexto& cdl, double /*x0*/, double y0, Reg_AtribDXF& atrib,
                                  double /*entrega*/, Reg_ListaBarras& lista,
                                  int /*tipologia_puente*/, double /*canto_maximo*/,
                                  const TAbscisasPuntosTablero& abscisas,
                                  const Reg_SeccionesTablero& secciones,
                                  Reg_ArmaduraPasivaTransversal& armadura,
                                  int familias_intermedias, int numero_tipologias,
                                  TTipologiasArmadura& tipologias, int lineas) {
  const int numero = std::min(familias_intermedias, kMaxFamiliasIntermedias);
  for (int j = 1; j <= numero; ++j) {
    const auto& t = armadura.secciones_intermedias[j];
    const double s = t.abscisa_inicial;
    const double e = t.abscisa_final;
    const double xm = (s + e) / 2 + 0.05;
    rellena_lista_entrada(lista, t, numero_tipologias, tipologias, lineas);
    const std::string descripcion = descripcion_barra_alzado(lista, kLineaCercosAlzado);
    std::string marca;
    obten_marca_barra_lista(lista, kLineaCercosAlzado, marca);

    const double yl = nivel_intrados_alzado(abscisas, secciones, y0, xm, 0.0, 0.0);
    const double yt = y0 - 0.05;
    const double ym = (y0 + yl) / 2;

    // The bar: a vertical through the dot, hooked at both ends.
    atributos_barra_alzado(atrib);
    atrib.Radio = 0.04;
    escribe_circulo_cdl(cdl, atrib, xm, ym, 0);
    escribe_linea_cdl(cdl, atrib, xm, yt, 0, xm, ym + 0.04, 0);
    escribe_linea_cdl(cdl, atrib, xm, yt, 0, xm + 0.06, yt - 0.1, 0);
    escribe_linea_cdl(cdl, atrib, xm, ym - 0.04, 0, xm, yl, 0);
    escribe_linea_cdl(cdl, atrib, xm, yl, 0, xm - 0.06, yl + 0.1, 0);

    // The stretch the entry covers, with an oblique tick at each end.
    atrib.Entero2 = 1;
    atrib.Entero7 = 1;
    escribe_linea_cdl(cdl, atrib, s + 0.05, ym, 0, e - 0.05, ym, 0);
    atrib.Entero2 = 5;
    atrib.Entero7 = 5;
    escribe_linea_cdl(cdl, atrib, s + 0.13, ym + 0.08, 0, s - 0.03, ym - 0.08, 0);
    escribe_linea_cdl(cdl, atrib, e + 0.03, ym + 0.08, 0, e - 0.13, ym - 0.08, 0);

    const double tx = xm + 0.3;
    const double ty = yl - 0.4;
    escribe_rotulo_alzado(cdl, atrib, descripcion, marca, tx, ty, tx, ty, xm, ym - 0.04);
  }
}

void dibuja_barras_riostras_alzado(TArchivoTexto& cdl, double /*x0*/, double y0,
                                   Reg_AtribDXF& atrib, double entrega, Reg_ListaBarras& lista,
                                   int /*tipologia_puente*/, double canto_maximo,
                                   const TAbscisasPuntosTablero& abscisas,
                                   const Reg_SeccionesTablero& secciones,
                                   Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                                   int numero_tipologias, TTipologiasArmadura& tipologias,
                                   int lineas, const Reg_ApoyosTablero& apoyos) {
  const double k = comprueba_esviaje_re1_tablero() ? 0.05 : 0.0;
  const double yt = y0 - 0.05 - k;
  const int numero = std::min(familias_riostra, kMaxFamiliasRiostra);
  for (int j = 1; j <= numero; ++j) {
    const auto& t = armadura.diafragmas[j];
    double xs = 0.0;
    double xe = 0.0;
    extremos_riostra_alzado(t, j, numero, entrega, xs, xe);
    const double xm = (t.abscisa_inicial + t.abscisa_final) / 2;
    const double w = (j != 1 && j != numero) ? ancho_pila_alzado(apoyos, j - 1) : 0.0;
    rellena_lista_entrada(lista, t, numero_tipologias, tipologias, lineas);
    const std::string descripcion = descripcion_barra_alzado(lista, kLineaCercosAlzado);
    std::string marca;
    obten_marca_barra_lista(lista, kLineaCercosAlzado, marca);
    const int L = longitud(descripcion);

    auto nivel = [&](double x) {
      return nivel_intrados_alzado(abscisas, secciones, y0, x, k, w);
    };
    const double yL = nivel(xs);
    const double yR = nivel(xe);

    // The cage: end legs and top line.
    atributos_barra_alzado(atrib);
    escribe_linea_cdl(cdl, atrib, xs, yt, 0, xs, yL, 0);
    escribe_linea_cdl(cdl, atrib, xs, yt, 0, xe, yt, 0);
    escribe_linea_cdl(cdl, atrib, xe, yt, 0, xe, yR, 0);

    const double ty = (yt + yR) / 2 - 0.23;
    const double tx = xs - kAnchoCaracterAlzado * L - 0.35;
    escribe_rotulo_alzado(cdl, atrib, descripcion, marca, tx, ty, tx + kAnchoCaracterAlzado * L,
                          ty, xs, (yt + yR) / 2);

    // The bottom of the cage: along the soffit, or down round the pier's deeper section. Over a
    // pier with the soffit level at both ends it runs straight from leg to leg, so that the cage
    // stays closed.
    atrib.Entero2 = 5;
    atrib.Entero7 = 5;
    if (w == 0.0 || yL == yR) {
      escribe_linea_cdl(cdl, atrib, xs, yL, 0, xe, yR, 0);
    } else {
      const double yb = y0 - canto_maximo + 0.05 + k;
      escribe_linea_cdl(cdl, atrib, xs, yL, 0, xm - w / 2, yb, 0);
      escribe_linea_cdl(cdl, atrib, xe, yR, 0, xm + w / 2, yb, 0);
      escribe_linea_cdl(cdl, atrib, xm - w / 2, yb, 0, xm + w / 2, yb, 0);
    }
    escribe_ganchos_alzado(cdl, atrib, xs, yt);

    // The legs of the n stirrups: the start leg above and 2n - 1 more, the last at xe.
    const int n = numero_cercos_seccion_maciza(descripcion);
    if (n <= 0) continue;
    const int patas = 2 * n - 1;
    const double p = std::fabs(xe - xs) / patas;
    for (int m = 1; m <= patas; ++m) {
      const double x = m == patas ? xe : xs + m * p;
      escribe_linea_cdl(cdl, atrib, x, yt, 0, x, nivel(x), 0);
      if (m % 2 == 1 && m < patas) escribe_ganchos_alzado(cdl, atrib, x, yt);
    }
  }
}

void dibuja_cercos_riostras_alzado(TArchivoTexto& cdl, double /*x0*/, double y0,
                                   Reg_AtribDXF& atrib, double entrega, Reg_ListaBarras& lista,
                                   double canto_maximo,
                                   Reg_ArmaduraPasivaTransversal& armadura, int familias_riostra,
                                   int numero_tipologias, TTipologiasArmadura& tipologias,
                                   int lineas) {
  const int numero = std::min(familias_riostra, kMaxFamiliasRiostra);
  for (int j = 1; j <= numero; ++j) {
    const auto& t = armadura.diafragmas[j];
    double xs = 0.0;
    double xe = 0.0;
    extremos_riostra_alzado(t, j, numero, entrega, xs, xe);
    rellena_lista_entrada(lista, t, numero_tipologias, tipologias, lineas);
    const std::string descripcion = descripcion_barra_alzado(lista, kLineaCercosAlzado);
    atributos_barra_alzado(atrib);

    // The count stands before the "C" (or "c") of the stirrup description; without one, or
    // without digits, there is nothing to spread the band over.
    const bool con_cercos = contiene(descripcion, "C") || contiene(descripcion, "c");
    const int n = con_cercos ? numero_cercos_descripcion(descripcion) : 0;
    if (n <= 0) {
      avisa_riostra_sin_cercos("Riostra", j, descripcion);
      continue;
    }
    const double p = (std::fabs(xe - xs) - 0.1 * (n - 1)) / n;
    for (int m = 1; m <= n; ++m) {
      const double x1 = xs + (m - 1) * p;
      const double x2 = x1 + p + 0.1;
      const double yt = y0 - canto_maximo - 3.0 - (m % 2 == 0 ? 0.08 : 0.0);
      const double yb = yt - 1.5;
      escribe_linea_cdl(cdl, atrib, x1, yt, 0, x1, yb, 0);
      escribe_ganchos_alzado(cdl, atrib, x1, yt);
      escribe_linea_cdl(cdl, atrib, x1, yt, 0, x2, yt, 0);
      escribe_linea_cdl(cdl, atrib, x2, yt, 0, x2, yb, 0);
      escribe_linea_cdl(cdl, atrib, x1, yb, 0, x2, yb, 0);
    }
  }
}

void calcula_ancho_cerco_maciza(int seccion, const TContornoSeccion& X,
                                const TContornoSeccion& /*Y*/, int grupo,
                                const Reg_ListaBarras& lista, double c, double& ancho) {
  const std::string descripcion = descripcion_barra_alzado(lista, grupo + 1);
  const int n = numero_cercos_descripcion(descripcion);
  if (n <= 0) {
    ancho = 0.0;
    avisa_riostra_sin_cercos("Sección", seccion, descripcion);
    return;
  }
  ancho = (std::fabs(X[6] - X[7]) / c - 0.1) / (2 * n - 1);
}

void calcula_ancho_cerco_aligerada(int /*seccion*/, const TContornoSeccion& X,
                                   const TContornoSeccion& /*Y*/, int grupo,
                                   const Reg_ListaBarras& lista, double c, double& ancho,
                                   const Reg_HuecosTablero& huecos) {
  const int n = numero_cercos_descripcion(descripcion_barra_alzado(lista, grupo + 1));
  const double hw = std::fabs(X[2] - X[1]) / 2;
  double S = 0.0;
  double q = X[7];
  int nv = 0;
  const int grupos = std::clamp(huecos.numero_grupos, 0, kMaxGruposHuecos);
  for (int g = 1; g <= grupos; ++g) {
    GrupoHuecosTablero grupo_huecos = huecos.grupos[g];
    nv = std::clamp(grupo_huecos.numero_huecos, 0, kMaxHuecosGrupo);
    ordena_huecos_ascendente(nv, grupo_huecos);
    for (int i = 1; i <= nv; ++i) {
      const double p = grupo_huecos.huecos[i].valores[1];
      const double w = grupo_huecos.huecos[i].valores[3];
      const double ci = p / c + hw;
      double di = w;
      if (std::lround(w * 100) == std::lround(w / c * 100)) di = w / 2 + 0.05;
      // The clear widths between legs: the first from the left bottom corner, then from the
      // previous void's right leg, the last to the right bottom corner. A first width just set
      // is not added a second time (two voids).
      bool puesta = false;
      if (i == 1 && n == nv + 1) {
        S = std::fabs(ci - di - X[7]);
        puesta = true;
      }
      if (i == nv) S += std::fabs(ci + di - X[6]);
      if ((i > 1 || nv == 2) && !puesta) S += std::fabs((ci - di) - q);
      if (i < nv || nv == 2) q = ci + di;
    }
  }
  ancho = S / (nv + 1);
}

void calcula_ancho_cerco_riostra(int seccion, const TContornoSeccion& /*X*/,
                                 const TContornoSeccion& /*Y*/, int grupo,
                                 const Reg_ListaBarras& lista, double /*c*/, double& ancho,
                                 int numero_secciones, double ancho_riostra_extremo,
                                 double ancho_riostra_apoyo) {
  const std::string descripcion = descripcion_barra_alzado(lista, grupo + 1);
  const int n = numero_cercos_descripcion(descripcion);
  if (n <= 0) {
    ancho = 0.0;
    avisa_riostra_sin_cercos("Sección", seccion, descripcion);
    return;
  }
  const double w =
      seccion > 1 && seccion < numero_secciones ? ancho_riostra_apoyo : ancho_riostra_extremo;
  ancho = w / n + 0.1;
}
