/*
 * Reads the segment layout and uses it to number the deck bars in one row: first falsework zone,
 * 2n bars per T, second falsework zone. lee_definicion_dovelas must run first, because the walk,
 * mirror and copy routines all index through its counts and lengths. Callers evaluate a property
 * through recorre_barras_zona, which does not visit right half spans or later Ts. The mirror then
 * has to precede the copy, since the copy takes both halves of the first T.
 */
#include "vasmo/dovelas/tablero_dovelas.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

const std::string kCabeceraDefinicion = "[DEFINICION DOVELAS M]";

// Appends the segments of one "+" term of the half-span list: "n x length" (or "nXlength") gives
// n segments of that length, a single number one segment.
void anade_termino(const std::string& termino, definicion_dovelas& d) {
  const std::string msg_numero =
      "Error de Datos al Determinar el número de Dovelas de un semivano en " + kCabeceraDefinicion;
  const std::string msg_longitud =
      "Error de Datos al Determinar la longitud de las dovelas de un semivano en " +
      kCabeceraDefinicion;
  // An upper-case X anywhere in the term takes precedence as separator; otherwise the term is
  // split at x.
  const char separador = termino.find('X') != std::string::npos ? 'X' : 'x';
  int n = 0;
  TCampos partes;
  separa_campos(termino, separador, n, partes);
  if (n >= 2) {
    int cuenta = 0;
    double longitud = 0.0;
    lee_entero(partes[1], cuenta, msg_numero);
    lee_real(partes[2], longitud, msg_longitud);
    // Appends after the segments already counted, so "2x3.5" following one segment fills positions
    // 2 and 3. A count of zero or less adds nothing.
    for (int i = 1; i <= cuenta; ++i) d.long_dovela[++d.num_dovelas] = longitud;
  } else {
    double longitud = 0.0;
    lee_real(partes[1], longitud, msg_longitud);
    d.long_dovela[++d.num_dovelas] = longitud;
  }
}

// First line: "E1-E2 piers(term+term+...)".
void interpreta_linea_tramos(const std::string& linea, definicion_dovelas& d) {
  int n = 0;
  TCampos campos;
  // For "10-12 3(2x3.5+4)" the falsework lengths are 10 and 12, there are 3 piers, and the
  // segments are 3.5, 3.5 and 4. The list is taken from the second space-separated field, so it
  // must contain no spaces.
  separa_campos(linea, ' ', n, campos);

  TCampos cimbras;
  separa_campos(campos[1], '-', n, cimbras);
  lee_real(cimbras[1], d.long_cimbra_1,
           "Error Leyendo zona cimbrada de E-1 en " + kCabeceraDefinicion);
  lee_real(cimbras[2], d.long_cimbra_2,
           "Error Leyendo zona cimbrada de E-2 en " + kCabeceraDefinicion);

  TCampos pilas;
  separa_campos(campos[2], '(', n, pilas);
  lee_entero(pilas[1], d.num_pilas,
             "Error Leyendo número de pilas intermedias en " + kCabeceraDefinicion);
  TCampos cierre;
  separa_campos(pilas[2], ')', n, cierre);
  int num_terminos = 0;
  TCampos partes;
  separa_campos(cierre[1], '+', num_terminos, partes);
  TablaFija<std::string, 1, kMaxTerminosDovelas> terminos;
  for (int i = 1; i <= num_terminos; ++i) terminos[i] = partes[i];

  // anade_termino appends, so without this reset a second reading into the same d would extend the
  // old list.
  d.num_dovelas = 0;
  for (int i = 1; i <= num_terminos; ++i) anade_termino(terminos[i], d);
}

// Second line: the bar counts of the two falsework zones. A line that does not begin with a whole
// number keeps the default 5 and 5; a first count without a usable second one is refused.
void interpreta_linea_cimbras(const std::string& linea, definicion_dovelas& d) {
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  int b1 = 0;
  bool ok = false;
  lee_entero_flag(campos[1], b1, ok);
  if (!ok) {
    d.barras_cimbra_1 = 5;
    d.barras_cimbra_2 = 5;
    return;
  }
  // Once the first count is readable the default no longer applies: "4 x" and "4 -1" both halt.
  // Zero is accepted and leaves that zone without bars.
  int b2 = 0;
  lee_entero_flag(campos[2], b2, ok);
  if (!ok || b1 < 0 || b2 < 0)
    detiene_con_mensaje("Error Leyendo el número de barras de las zonas cimbradas en " +
                        kCabeceraDefinicion + ": \"" + linea + "\"");
  d.barras_cimbra_1 = b1;
  d.barras_cimbra_2 = b2;
}

// The same section of bar `origen` into bar `destino`, property by property.
template <class T>
using CampoBarra = TablaFija<T, 1, 3> barra_tablero::*;

// Right half span of the first T from its left half span: start from end, middle from middle,
// end from start.
template <class T>
void refleja_semivano(const definicion_dovelas& d, TablaBarrasTablero& tablero,
                      CampoBarra<T> campo) {
  const int z1 = d.barras_cimbra_1;
  const int n = d.num_dovelas;
  // The pier lies between bars z1 + n and z1 + n + 1. With z1 = 5 and n = 3, bar 8 is mirrored
  // into 9, 7 into 10 and 6 into 11, so source and target bars never overlap.
  for (int c = 1; c <= n; ++c) {
    const barra_tablero& origen = tablero[z1 + n - c + 1];
    barra_tablero& destino = tablero[z1 + n + c];
    (destino.*campo)[1] = (origen.*campo)[3];
    (destino.*campo)[2] = (origen.*campo)[2];
    (destino.*campo)[3] = (origen.*campo)[1];
  }
}

// The Ts of piers 2..num_pilas from the first T; `ajusta` then sees each copied bar with its
// source and the T offset t.
template <class T, class Ajuste>
void copia_pilas(const definicion_dovelas& d, TablaBarrasTablero& tablero, CampoBarra<T> campo,
                 Ajuste ajusta) {
  const int z1 = d.barras_cimbra_1;
  const int n = d.num_dovelas;
  // With z1 = 5 and n = 3, t = 1 copies bars 6..11 into 12..17. A single pier makes no copies.
  for (int t = 1; t <= d.num_pilas - 1; ++t) {
    for (int c = 1; c <= 2 * n; ++c) {
      const barra_tablero& origen = tablero[z1 + c];
      barra_tablero& destino = tablero[z1 + 2 * t * n + c];
      destino.*campo = origen.*campo;
      // Runs after the property is copied, and gets the source bar so that positions can be
      // derived from the first T.
      ajusta(destino, origen, t);
    }
  }
}

// For properties that carry no abscissa of their own.
void sin_ajuste(barra_tablero&, const barra_tablero&, int) {}

}  // namespace

void lee_definicion_dovelas(definicion_dovelas& d) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, ArchivoVmr);
  std::string linea_tramos;
  std::string linea_cimbras;
  // Lines that could not be read stay empty and still pass through both interpreters below.
  if (f.abierto()) {
    busca_cabecera_vasmo(f, kCabeceraDefinicion);
    if (!f.fin_archivo()) linea_tramos = f.lee_linea();
    if (!f.fin_archivo()) linea_cimbras = f.lee_linea();
    f.cierra();
  }
  interpreta_linea_tramos(linea_tramos, d);
  interpreta_linea_cimbras(linea_cimbras, d);
}

void recorre_barras_zona(const definicion_dovelas& d, int zona, double x0,
                         const std::function<void(int b, int s, double x)>& evalua) {
  const int z1 = d.barras_cimbra_1;
  const int n = d.num_dovelas;
  // x is taken by reference and advances by two half lengths h, so the end of one bar is the start
  // of the next. A 10 m zone with 2 bars has h = 2.5 and, from 0, is evaluated at 0, 2.5, 5 and
  // then 5, 7.5, 10.
  auto tres_secciones = [&](int b, double& x, double h) {
    evalua(b, 1, x);
    x += h;
    evalua(b, 2, x);
    x += h;
    evalua(b, 3, x);
  };
  double x = x0;
  if (zona == kZonaCimbra1) {
    // The division by z1 sits inside the loop, so a zone with zero bars is skipped without
    // dividing by zero. The second falsework zone works the same way.
    for (int b = 1; b <= z1; ++b) tres_secciones(b, x, d.long_cimbra_1 / z1 / 2.0);
  } else if (zona == kZonaSemivano) {
    // long_dovela is stored from the pier outwards while the bars run from the tip to the pier,
    // hence the reversed index: bar z1 + 1 takes segment n and bar z1 + n takes segment 1.
    for (int c = 1; c <= n; ++c) tres_secciones(z1 + c, x, d.long_dovela[n - c + 1] / 2.0);
  } else if (zona == kZonaCimbra2) {
    const int z2 = d.barras_cimbra_2;
    // Skips both halves of every T: z1 = 2, one pier and n = 2 give 6, so the zone begins at bar
    // 7.
    const int primera = z1 + 2 * d.num_pilas * n;
    for (int b = primera + 1; b <= primera + z2; ++b)
      tres_secciones(b, x, d.long_cimbra_2 / z2 / 2.0);
  }
}

double inicio_zona_cimbra_2(const definicion_dovelas& d) {
  return d.long_cimbra_1 + 2.0 * d.num_pilas * d.semivano();
}

void refleja_parametros_semivano(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  refleja_semivano(d, tablero, &barra_tablero::parametros);
  const int z1 = d.barras_cimbra_1;
  const int n = d.num_dovelas;
  // Starts at the pier axis and moves outwards, so the segments are now taken in stored order.
  // With a 10 m falsework zone and two 3 m segments, the bars start at 16 and 19 and their centres
  // are 17.5 and 20.5.
  double x = d.long_cimbra_1 + d.semivano();
  for (int c = 1; c <= n; ++c) {
    barra_tablero& barra = tablero[z1 + n + c];
    barra.x_inicio = x;
    barra.x_centro = x + d.long_dovela[c] / 2.0;
    x += d.long_dovela[c];
  }
}

void copia_parametros_pilas(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  const double l = d.semivano();
  copia_pilas(d, tablero, &barra_tablero::parametros,
              [l](barra_tablero& destino, const barra_tablero& origen, int t) {
                // Both positions are computed from the first T, so shifts do not accumulate from
                // one T to the next. Its right half has positions only after
                // refleja_parametros_semivano. With l = 6, the bar starting at 10 is repeated at
                // 22 for t = 1.
                destino.x_inicio = origen.x_inicio + 2.0 * t * l;
                destino.x_centro = origen.x_centro + 2.0 * t * l;
              });
}

void refleja_espesor_losa_semivano(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  refleja_semivano(d, tablero, &barra_tablero::espesor_losa);
}

void copia_espesor_losa_pilas(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  copia_pilas(d, tablero, &barra_tablero::espesor_losa, sin_ajuste);
}

// Voids are not looked up again at the abscissas of the right half: bar z1 + n + 1 starts with the
// void that ends bar z1 + n, whatever stretch covers that side.
void refleja_aligeramientos_semivano(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  refleja_semivano(d, tablero, &barra_tablero::aligeramiento);
}

void copia_aligeramientos_pilas(const definicion_dovelas& d, TablaBarrasTablero& tablero) {
  copia_pilas(d, tablero, &barra_tablero::aligeramiento, sin_ajuste);
}
