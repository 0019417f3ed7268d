// The footing / pile-cap, shaft and pile reinforcement of a pier's front and side elevations.
// The layout of each bar family is done by the drawers (armadura_zapata_pilas,
// rotulos_encepado_pilas, armadura_fuste_pilas, armadura_pilotes_pilas); this file decides which
// family goes to which drawer, with which label, anchorage, mark and label row.

#include "drawings/piers/alzados_armadura_pilas.hpp"

#include <cmath>
#include <string>

#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/armadura_fuste_pilas.hpp"
#include "drawings/piers/armadura_pilotes_pilas.hpp"
#include "drawings/piers/armadura_zapata_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/marcas_pilas.hpp"
#include "drawings/piers/ocultos_pilas.hpp"
#include "drawings/piers/rotulos_encepado_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "drawings/piers/vistas_pilas.hpp"
#include "drawings/shell/anclajes_planos.hpp"

namespace {

constexpr int kCapaAlzadoFrontal = 3;
constexpr int kCapaAlzadoLateral = 4;
constexpr double kAlturaTextoAlzado = 0.18;
// First label row below the footing's lowest point.
constexpr double kBajadaPrimeraFila = 2.5;

// What both footing routines need: the footing's extents in the view, its depth, the foundation
// reinforcement record, the cover, the footing concrete and the start of the label rows.
struct ZapataAlzado {
  double x_min = 0.0, y_min = 0.0, x_max = 0.0, y_max = 0.0;
  double h = 0.0;
  double e0 = 0.0;
  double r = 0.0;
  int hormigon = 0;
  RegistroGSC armadura;
  bool encepado = false;
};

// The foundation reinforcement record of support s; a missing GSC.TMP has shown its warning and
// leaves an empty record (drawing goes on with empty labels).
RegistroGSC lee_registro_armadura_cimentacion(int s) {
  RegistroGSC registro;
  const int tipo = lee_armadura_cimentacion_pilas(s);
  if (tipo <= 0) return registro;
  ArchivoRegistrosPilas f;
  if (!abre_tmp_gsc(f)) return registro;
  lee_tmp_gsc(f, tipo, registro);
  cierra_tmp_gsc(f);
  return registro;
}

void fija_atributos_alzado(Reg_AtribDXF& atrib, int capa) {
  atrib.Entero9 = -3;
  atrib.Entero4 = 1;
  fija_color_pilas(atrib, 1);
  atrib.FactorAncho = 1.0;
  atrib.AlturaTexto = kAlturaTextoAlzado;
  atrib.AnguloTexto = 0.0;
  atrib.Entero3 = capa;
}

// The common start of both footing routines: block header, attributes, extents and records.
ZapataAlzado inicia_zapata_alzado(int s, const Reg_PilaDibujo& tabla, TArchivoTexto& des,
                                  Reg_AtribDXF& atrib, bool lateral) {
  des.escribe_linea(lateral ? "**ZAPATA_LATERAL" : "**ZAPATA_FRONTAL");
  fija_atributos_alzado(atrib, lateral ? kCapaAlzadoLateral : kCapaAlzadoFrontal);
  ZapataAlzado z;
  ExtremosElementoPila ext;
  extension_zapata_alzado(s, tabla, ext);
  z.x_min = ext.x_min;
  z.y_min = ext.y_min;
  z.x_max = ext.x_max;
  z.y_max = ext.y_max;
  z.h = std::fabs(z.y_max - z.y_min);
  z.e0 = z.y_min - kBajadaPrimeraFila;
  // On piles the labels start at the piles' tips.
  if (lee_pilotes_x_pilas(s) > 0)
    z.e0 = z.y_max - (std::fabs(calcula_longitud_pilote_pilas(s)) + z.h);
  z.armadura = lee_registro_armadura_cimentacion(s);
  z.encepado = z.armadura.tipo == 1;
  z.r = lee_recubrimiento_armadura_pilas();
  z.hormigon = lee_hormigon_cimentacion_pilas();
  return z;
}

// Twice the anchorage of the label's bars ('S' top bars, 'I' bottom bars and links).
double solape_rotulo(const ZapataAlzado& z, const std::string& rotulo, char posicion) {
  return 2.0 * busca_anclaje_diametro(z.hormigon, diametro_texto_barra(rotulo), posicion);
}

// A family drawn along the view, its bending detail at row `fila`.
void familia_a_lo_largo(TArchivoTexto& f, Reg_AtribDXF& atrib, const ZapataAlzado& z,
                        const std::string& rotulo, const std::string& capa, double fila,
                        const std::string& vista, TArchivoTexto& des) {
  const double y0 = capa == "S" ? z.y_max : z.y_min;
  dibuja_barra_zapata_pilas(f, atrib, rotulo, z.x_min, y0, z.x_max, z.h, z.r,
                            solape_rotulo(z, rotulo, capa == "S" ? 'S' : 'I'), y0 - fila, capa,
                            vista, des);
}

// A family seen end-on, labelled at row `fila`.
void familia_en_corte(TArchivoTexto& f, Reg_AtribDXF& atrib, const ZapataAlzado& z,
                      const std::string& rotulo, const std::string& capa, double fila,
                      const std::string& vista) {
  const double y = capa == "S" ? z.y_max : z.y_min;
  dibuja_barras_zapata_en_corte_pilas(f, atrib, rotulo, z.x_min, y, z.x_max, z.h, z.r, y - fila,
                                      capa, vista);
}

// The pile cap's labels for the bars of the view's direction: the between-piles label with
// " E/PILOTES" and the layers label (count, "CAPAS ", the over-piles label, " S/PILOTES").
// The front view shows the bars running along x, the side view those running along y.
std::string rotulo_entre_pilotes(const RegistroGSC& a, bool lateral) {
  return a.textos_encepado[lateral ? 4 : 3] + " E/PILOTES";
}
std::string rotulo_sobre_pilotes(const RegistroGSC& a, bool lateral) {
  return std::to_string(a.enteros_encepado[lateral ? 2 : 1]) + "CAPAS " +
         a.textos_encepado[lateral ? 2 : 1] + " S/PILOTES";
}

// Vertical bars and links (item 5) with the mark `marca`.
void familia_vertical(TArchivoTexto& f, Reg_AtribDXF& atrib, const ZapataAlzado& z, int s,
                      const std::string& vista, int marca) {
  const std::string rotulo = texto_armadura_cimentacion(5, z.armadura);
  const double solape = solape_rotulo(z, rotulo, 'I');
  const int tipo = tipo_barra_perimetral_zapata_pilas(s, solape, z.r);
  dibuja_barras_laterales_zapata_pilas(f, atrib, marca, s, vista, tipo, rotulo, solape, z.r, z.h,
                                       z.x_min, z.y_min, z.x_max, z.y_max);
}

// Saves m as the last mark unless a higher one is already recorded.
void avanza_ultimo_despiece(int m) {
  if (m > lee_ultimo_despiece_pilas()) escribe_ultimo_despiece_pilas(m);
}

// The mark of a footing's vertical bars: looked up in the side view, new otherwise (or when the
// front view has not recorded it).
int marca_verticales_zapata(bool lateral) {
  if (lateral) {
    const int m = busca_marca_registro_pilas(kClaveVerticalesZapataPilas);
    if (m != 0) return m;
  }
  const int m = lee_ultimo_despiece_pilas() + 1;
  escribe_ultimo_despiece_pilas(m);
  anota_marca_registro_pilas(kClaveVerticalesZapataPilas, m);
  return m;
}

void escribe_titulo_alzado(TArchivoTexto& f, Reg_AtribDXF& atrib, double x_min, double& e,
                           const std::string& titulo) {
  e = escribe_titulo_vista_pilas(f, atrib, titulo, x_min, e - 5.0 * kAlturaTextoAlzado);
}

}  // namespace

FilasRotulosZapataPilas filas_rotulos_zapata_pilas(bool lateral, bool encepado, double e0) {
  FilasRotulosZapataPilas filas;
  double e = e0;
  if (lateral) {
    e -= 0.5;
    filas.fila[3] = e;
    e += 0.5;
    filas.fila[4] = e;
    e -= 0.5 + 2.0;
    e -= 0.5;
    filas.fila[1] = e;
    if (encepado) {
      e -= 1.8;
    } else {
      e += 0.5;
    }
    filas.fila[2] = e;
    filas.fila[5] = e;
    e -= 1.8;
  } else {
    filas.fila[3] = e;
    e -= 0.5;
    filas.fila[4] = e;
    e -= 2.0;
    if (encepado) {
      e -= 0.5;
      filas.fila[1] = e;
      e -= 1.8;
      filas.fila[2] = e;
    } else {
      filas.fila[1] = e;
      e -= 0.5;
      filas.fila[2] = e;
    }
    filas.fila[5] = e;
    e -= 1.5;
  }
  filas.titulo = e;
  return filas;
}

void Armadura_Lateral(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, TArchivoTexto& des,
                      Reg_AtribDXF& atrib) {
  const std::string vista = "LATERAL";
  const ZapataAlzado z = inicia_zapata_alzado(s, tabla, des, atrib, true);
  const FilasRotulosZapataPilas filas = filas_rotulos_zapata_pilas(true, z.encepado, z.e0);

  familia_a_lo_largo(f, atrib, z, texto_armadura_cimentacion(3, z.armadura), "S", filas.fila[3],
                     vista, des);
  familia_en_corte(f, atrib, z, texto_armadura_cimentacion(4, z.armadura), "S", filas.fila[4],
                   vista);
  int marca = 0;
  if (z.encepado) {
    familia_a_lo_largo(f, atrib, z, rotulo_entre_pilotes(z.armadura, true), "I", filas.fila[1],
                       vista, des);
    familia_a_lo_largo(f, atrib, z, rotulo_sobre_pilotes(z.armadura, true), "I", filas.fila[2],
                       vista, des);
    // The bars over the piles carry the marks the front view gave them, from "**F1" on.
    marca = busca_marca_registro_pilas("**F1");
    rotula_pilotes_frontal_pilas(f, atrib, marca, z.armadura, s, z.x_min, z.x_max, z.y_min, vista,
                                 z.r);
    rotula_armadura_pilotes_pilas(f, atrib, marca + 1, z.armadura, s, z.x_min, z.x_max, z.y_min,
                                  vista, z.r);
    marca += 2;
    rotula_cercos_pilotes_pilas(f, atrib, marca, z.armadura, s, z.x_min, z.x_max, z.y_min,
                                z.y_max, vista, z.r);
    avanza_ultimo_despiece(marca);
  } else {
    familia_a_lo_largo(f, atrib, z, texto_armadura_cimentacion(1, z.armadura), "I", filas.fila[1],
                       vista, des);
    familia_en_corte(f, atrib, z, texto_armadura_cimentacion(2, z.armadura), "I", filas.fila[2],
                     vista);
    marca = marca_verticales_zapata(true);
  }
  familia_vertical(f, atrib, z, s, vista, marca);
  double e = filas.titulo;
  escribe_titulo_alzado_lateral_pilas(f, atrib, z.x_min, e);
}

void Armadura_Frontal(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla, TArchivoTexto& des,
                      Reg_AtribDXF& atrib) {
  const std::string vista = "FRONTAL";
  const ZapataAlzado z = inicia_zapata_alzado(s, tabla, des, atrib, false);
  const FilasRotulosZapataPilas filas = filas_rotulos_zapata_pilas(false, z.encepado, z.e0);

  familia_en_corte(f, atrib, z, texto_armadura_cimentacion(3, z.armadura), "S", filas.fila[3],
                   vista);
  familia_a_lo_largo(f, atrib, z, texto_armadura_cimentacion(4, z.armadura), "S", filas.fila[4],
                     vista, des);
  int marca = 0;
  if (z.encepado) {
    marca = lee_ultimo_despiece_pilas() + 1;
    anota_marca_registro_pilas("**E", marca);
    rotula_pilotes_frontal_pilas(f, atrib, marca, z.armadura, s, z.x_min, z.x_max, z.y_min, vista,
                                 z.r);
    rotula_armadura_pilotes_pilas(f, atrib, marca + 1, z.armadura, s, z.x_min, z.x_max, z.y_min,
                                  vista, z.r);
    escribe_ultimo_despiece_pilas(marca + 1);
    familia_a_lo_largo(f, atrib, z, rotulo_entre_pilotes(z.armadura, false), "I", filas.fila[1],
                       vista, des);
    familia_a_lo_largo(f, atrib, z, rotulo_sobre_pilotes(z.armadura, false), "I", filas.fila[2],
                       vista, des);
    marca = lee_ultimo_despiece_pilas() + 1;
    rotula_cercos_pilotes_pilas(f, atrib, marca, z.armadura, s, z.x_min, z.x_max, z.y_min,
                                z.y_max, vista, z.r);
    escribe_ultimo_despiece_pilas(marca);
  } else {
    familia_en_corte(f, atrib, z, texto_armadura_cimentacion(1, z.armadura), "I", filas.fila[1],
                     vista);
    familia_a_lo_largo(f, atrib, z, texto_armadura_cimentacion(2, z.armadura), "I", filas.fila[2],
                       vista, des);
    marca = marca_verticales_zapata(false);
  }
  familia_vertical(f, atrib, z, s, vista, marca);
  double e = filas.titulo;
  escribe_titulo_alzado_frontal_pilas(f, atrib, z.x_min, e);
}

void dibuja_armadura_fuste_lateral(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla,
                                   TArchivoTexto& des, int i, Reg_AtribDXF& atrib) {
  const std::string vista = "LATERAL";
  atrib.Entero3 = kCapaAlzadoLateral;
  dibuja_armadura_longitudinal_fuste_pilas(f, s, tabla, des, vista, i, atrib);
  dibuja_cercos_fuste_pilas(f, s, tabla, i, vista, atrib);
  dibuja_armadura_pilotes_pilas(f, s, tabla, des, vista, i, atrib);
  dibuja_cercos_pilotes_pilas(f, s, tabla, des, vista, i, atrib);
}

void dibuja_armadura_fuste_frontal(TArchivoTexto& f, int s, const Reg_PilaDibujo& tabla,
                                   TArchivoTexto& des, int i, Reg_AtribDXF& atrib) {
  const std::string vista = "FRONTAL";
  atrib.Entero3 = kCapaAlzadoFrontal;
  des.escribe_linea("**FUSTE_FRONTAL");
  dibuja_armadura_longitudinal_fuste_pilas(f, s, tabla, des, vista, i, atrib);
  dibuja_cercos_fuste_pilas(f, s, tabla, i, vista, atrib);
  des.escribe_linea("**PILOTES_FRONTAL");
  dibuja_armadura_pilotes_pilas(f, s, tabla, des, vista, i, atrib);
  dibuja_cercos_pilotes_pilas(f, s, tabla, des, vista, i, atrib);
}

void escribe_titulo_alzado_lateral_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double xmin,
                                         double& e) {
  escribe_titulo_alzado(f, atrib, xmin, e, "ALZADO LATERAL");
}
void escribe_titulo_alzado_frontal_pilas(TArchivoTexto& f, Reg_AtribDXF& atrib, double xmin,
                                         double& e) {
  escribe_titulo_alzado(f, atrib, xmin, e, "ALZADO FRONTAL");
}
