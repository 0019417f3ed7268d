/*
 * Gives the sections of a deck their voids, from a catalogue of void types and groups of stretches
 * that name a type at each end. lee_aligeramientos reads the catalogue once and then one group per
 * zone, straight on from the same open file, so the reading order is fixed. Each section visited
 * gets a void interpolated between the two end types, with one trapezoid height optionally fitted
 * to the section depth. The section parameters and slab thicknesses must already be in the deck
 * table, because the fit uses them. The finished table is listed in a text file.
 */
#include "vasmo/dovelas/aligeramientos_dovelas.hpp"

#include <cmath>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "section/rutinas_seccion.hpp"
#include "vasmo/dovelas/tablero_dovelas.hpp"
#include "vasmo/dovelas/utilidades_dovelas.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

const std::string kEnBloque = " en **ALIGERAMIENTOS";
constexpr int kTipologiaVariosTrapecios = 5;

std::string real(double v) { return formatea_fijo(v, 2, 8); }

// Only the first character counts, so "X" and "x1" both mark a free height, while an empty text
// does not.
bool empieza_por_x(const std::string& texto) {
  return !texto.empty() && (texto[0] == 'X' || texto[0] == 'x');
}

// The catalogue is numbered from 1, so type 0 is undefined, and with an empty catalogue every type
// is.
bool tipo_definido(int tipo, int num_tipos) { return tipo >= 1 && tipo <= num_tipos; }

// The catalogue of void types.
void lee_aligeramientos_tipo(TArchivoTexto& f, int& num_tipos, TablaAligeramientosTipo& tipos) {
  int n = 0;
  TCampos campos;
  lee_linea_sin_comentarios(f, n, campos);
  lee_entero(campos[1], num_tipos,
             "Error leyendo el número de aligeramientos tipo (Entero)" + kEnBloque);
  for (int k = 1; k <= num_tipos; ++k) {
    aligeramiento& a = tipos[k];
    lee_linea_sin_comentarios(f, n, campos);
    lee_entero(campos[1], a.tipologia,
               "Error leyendo la tipología del aligeramiento tipo (Entero)" + kEnBloque);
    // Only this typology has a trapezoid count in its second field; the others are held to one
    // trapezoid, so exactly one dimension line is read for them below.
    if (a.tipologia == kTipologiaVariosTrapecios) {
      lee_entero(
          campos[2], a.num_trapecios,
          "Error leyendo el número de trapecios del aligeramiento tipo (Entero)" + kEnBloque);
    } else {
      a.num_trapecios = 1;
    }
    lee_linea_sin_comentarios(f, n, campos);
    lee_real(
        campos[1], a.x0,
        "Error leyendo la coordenada x0 del pto de referencia de alig tipo (Real)" + kEnBloque);
    lee_real(
        campos[2], a.y0,
        "Error leyendo la coordenada y0 del pto de referencia de alig tipo (Real)" + kEnBloque);
    int libres = 0;
    for (int j = 1; j <= a.num_trapecios; ++j) {
      lee_linea_sin_comentarios(f, n, campos);
      // Dimensions stay as text because a height may be an X, whose value depends on the section
      // and is known only in calcula_aligeramiento_seccion. On the free trapezoid the second field
      // is not a width but the side slope.
      a.texto_bs[j] = campos[1].substr(0, 12);
      a.texto_bi[j] = campos[2].substr(0, 12);
      a.texto_ht[j] = campos[3].substr(0, 12);
      if (empieza_por_x(a.texto_ht[j])) ++libres;
    }
    // This only warns; the catalogue keeps all the X marks, and the choice of the first one is
    // made when a section is calculated.
    if (libres > 1) {
      muestra_mensaje("Error en **ALIGERAMIENTOS: el aligeramiento tipo " + std::to_string(k) +
                      " tiene más de un trapecio libre (X); se toma el primero");
    }
  }
}

// The stretches of one group; a type that is not in the catalogue is shown and kept (its
// sections get no void).
void lee_tramos_aligerados(TArchivoTexto& f, int num_tipos, int& m, TablaTramosAligerados& tramos) {
  int n = 0;
  TCampos campos;
  lee_linea_sin_comentarios(f, n, campos);
  lee_entero(campos[1], m, "Error leyendo el número de tramos aligerados (Entero)" + kEnBloque);
  for (int i = 1; i <= m; ++i) {
    tramo_aligerado& t = tramos[i];
    lee_linea_sin_comentarios(f, n, campos);
    lee_real(campos[1], t.xiA,
             "Error leyendo la coordenada xiA del inicio del aligeramiento (Real)" + kEnBloque);
    lee_real(campos[2], t.xfA,
             "Error leyendo la coordenada xfA del inicio del aligeramiento (Real)" + kEnBloque);
    lee_entero(campos[3], t.tipo_inicial,
               "Error leyendo el tipo de aligeramiento inicial (Entero)" + kEnBloque);
    lee_entero(campos[4], t.tipo_final,
               "Error leyendo el tipo de aligeramiento final (Entero)" + kEnBloque);
    if (!tipo_definido(t.tipo_inicial, num_tipos)) {
      muestra_mensaje(
          "Error en **ALIGERAMIENTOS: El tipo de Aligeramiento inicial no está definido");
    }
    if (!tipo_definido(t.tipo_final, num_tipos)) {
      muestra_mensaje(
          "Error en **ALIGERAMIENTOS: El tipo de Aligeramiento final no est"
          "á definido");
    }
  }
}

}  // namespace

// Interpolates the void of the section at x, first for all the trapezoids and then for the free
// height, which needs the other heights complete. The stretches must come in increasing order of
// xiA for the search to work.
void calcula_aligeramiento_seccion(const TablaAligeramientosTipo& tipos, int num_tipos,
                                   const TablaTramosAligerados& tramos, int m, double x,
                                   const ParametrosSeccionDovelas& parametros, double e,
                                   aligeramiento& resultado) {
  // Moves on only when x is past the start of the next stretch, so a shared boundary belongs to
  // the earlier one: with stretches 0 to 10 and 10 to 20, x = 10 takes the end of the first.
  int i = 1;
  while (i < m && x > tramos[i + 1].xiA) ++i;
  const tramo_aligerado& tramo = tramos[i];
  // No stretches, a gap between stretches or an undefined type all mean no void. The zero count is
  // what tells the readers of the result so; its other fields are left as they were.
  if (m < 1 || x > tramo.xfA || x < tramo.xiA || !tipo_definido(tramo.tipo_inicial, num_tipos) ||
      !tipo_definido(tramo.tipo_final, num_tipos)) {
    resultado.num_trapecios = 0;
    resultado.tipologia = 0;
    return;
  }
  // Position within the stretch, 0 at its start and 1 at its end: from 10 to 30, x = 15 gives
  // 0.25. A stretch of practically no length takes the initial type, which avoids dividing by
  // zero.
  const double r =
      std::abs(tramo.xfA - tramo.xiA) <= 1e-5 ? 0.0 : (x - tramo.xiA) / (tramo.xfA - tramo.xiA);
  const aligeramiento& ti = tipos[tramo.tipo_inicial];
  const aligeramiento& tf = tipos[tramo.tipo_final];
  auto interpola = [r](double vi, double vf) { return vi + (vf - vi) * r; };

  // The shape comes from the initial type alone; the final type only contributes values for the
  // same trapezoid numbers.
  resultado.tipologia = ti.tipologia;
  resultado.num_trapecios = ti.num_trapecios;
  resultado.x0 = interpola(ti.x0, tf.x0);
  // The sign is turned here: a catalogue y0 of -0.25 is stored as 0.25, and the fit below
  // subtracts it from the depth.
  resultado.y0 = -interpola(ti.y0, tf.y0);

  const std::string mensaje_ancho =
      "Error en la Definición del ancho inferior del aligeramiento tipo (Real)" + kEnBloque;
  int libre = 0;
  for (int j = 1; j <= resultado.num_trapecios; ++j) {
    double hi = 0.0, hf = 0.0;
    bool ok_i = false, ok_f = false;
    lee_real_flag(ti.texto_ht[j], hi, ok_i);
    lee_real_flag(tf.texto_ht[j], hf, ok_f);
    double bs_i = 0.0, bs_f = 0.0, bi_i = 0.0, bi_f = 0.0;
    lee_real(ti.texto_bs[j], bs_i, mensaje_ancho);
    lee_real(tf.texto_bs[j], bs_f, mensaje_ancho);
    lee_real(ti.texto_bi[j], bi_i, mensaje_ancho);
    lee_real(tf.texto_bi[j], bi_f, mensaje_ancho);
    resultado.bs[j] = interpola(bs_i, bs_f);
    resultado.bi[j] = interpola(bi_i, bi_f);
    // Both ends must be numbers to interpolate. Otherwise the initial type decides: an X there
    // makes the trapezoid free even if the final type has a number, while an X only at the final
    // end is reported and leaves 0.
    if (ok_i && ok_f) {
      resultado.ht[j] = interpola(hi, hf);
    } else {
      // A height that is not a number counts 0 until it is fitted (never a stale value).
      resultado.ht[j] = 0.0;
      if (empieza_por_x(ti.texto_ht[j])) {
        if (libre == 0) libre = j;  // the first free trapezoid; further ones stay at 0
      } else {
        muestra_mensaje(
            "Error en la definición de los aligeramientos Tipo en cabecera "
            "**ALIGERAMIENTOS");
      }
    }
  }

  if (libre > 0) {
    double resto = 0.0;
    for (int j = 1; j <= resultado.num_trapecios; ++j) {
      if (j != libre) resto += resultado.ht[j];
    }
    // The free height is what remains of the depth. With parameters adding up to 2.0, other
    // heights 0.3, y0 0.25 and e 0.2, h is 1.25.
    const double h =
        parametros[5] + parametros[6] + parametros[7] + parametros[8] - resto - resultado.y0 - e;
    // Saved before bi is overwritten with a width: slope 0.1, top width 1.0 and h 1.25 give a
    // bottom width of 1.25.
    const double talud = resultado.bi[libre];
    resultado.ht[libre] = h;
    resultado.bi[libre] = resultado.bs[libre] + 2.0 * talud * h;
    // The trapezoid below starts at the width just fitted, replacing its interpolated top width,
    // so the outline has no step.
    if (libre < resultado.num_trapecios) resultado.bs[libre + 1] = resultado.bi[libre];
  }
}

void escribe_archivo_alig(int num_barras, const TablaBarrasTablero& tablero) {
  TArchivoTexto f;
  crea_archivo_vasmo(f, ArchivoVmr + ".ALIG");
  for (int b = 1; b <= num_barras; ++b) {
    const barra_tablero& barra = tablero[b];
    for (int s = 1; s <= 3; ++s) {
      const aligeramiento& a = barra.aligeramiento[s];
      if (s == 1) {
        f.escribe_linea(entero_derecha(b, 5) + entero_derecha(1, 5) + real(barra.x_inicio) +
                        entero_derecha(a.tipologia, 8) + entero_derecha(a.num_trapecios, 8) +
                        "  Barra,Sec,x,TipoAlig,nº trapecios");
      } else {
        // Sections 2 and 3 leave out the bar number and x; the wider fields keep their columns
        // under those of section 1.
        f.escribe_linea(entero_derecha(s, 10) + entero_derecha(a.tipologia, 16) +
                        entero_derecha(a.num_trapecios, 8));
      }
      for (int j = 1; j <= a.num_trapecios; ++j) {
        f.escribe_linea(entero_derecha(j, 26) + real(a.bs[j]) + real(a.bi[j]) + real(a.ht[j]) +
                        (s == 1 ? "  Trapecio nº,bs,bi,ht" : ""));
      }
    }
  }
  f.cierra();
}

void lee_aligeramientos(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, ArchivoVmr);
  busca_cabecera_vasmo(f, "**ALIGERAMIENTOS");

  int num_tipos = 0;
  TablaAligeramientosTipo tipos;
  lee_aligeramientos_tipo(f, num_tipos, tipos);

  // Indexed by zone number, so the entries must stay in the order of the zone constants.
  const double inicio[] = {0.0, 0.0, d.long_cimbra_1, inicio_zona_cimbra_2(d)};
  for (int zona = kZonaCimbra1; zona <= kZonaCimbra2; ++zona) {
    // Fresh for each zone, so no stretch carries over from the previous one. A zone without voids
    // still needs its count line in the file, or the next zone's group would be read in its place.
    int m = 0;
    TablaTramosAligerados tramos;
    lee_tramos_aligerados(f, num_tipos, m, tramos);
    recorre_barras_zona(d, zona, inicio[zona], [&](int b, int s, double x) {
      barra_tablero& barra = tablero[b];
      calcula_aligeramiento_seccion(tipos, num_tipos, tramos, m, x, barra.parametros[s],
                                    barra.espesor_losa[s], barra.aligeramiento[s]);
    });
    // These two work on the deck table, so they wait until the voids of this zone are stored in
    // it.
    if (zona == kZonaSemivano) {
      refleja_aligeramientos_semivano(d, tablero);
      copia_aligeramientos_pilas(d, tablero);
    }
  }
  f.cierra();
  // Written after the last zone, so the listing shows the final state of the table.
  escribe_archivo_alig(d.num_barras_tablero(), tablero);
}
