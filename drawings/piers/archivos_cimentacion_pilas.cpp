/*
 * Copies the foundation blocks of the pier data file into temporary record files, then derives
 * footing and pile geometry from such records. Each creator opens one keyword block, creates its
 * temporary file, and writes one record per support, type or drawing before closing it. Reading is
 * strictly sequential, so the order of the reads and line skips must mirror the layout of the
 * block: one skip too many or too few shifts every value after it. Counts are checked before they
 * drive a loop that fills a record's fixed tables, and an excessive one ends the run with a range
 * error. The accessors at the end fetch a record by number and compute from it.
 */
#include "drawings/piers/archivos_cimentacion_pilas.hpp"

#include <cmath>
#include <numbers>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/seguimiento_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"

// ---------------------------------------------------------------- creators

namespace {

// The pile cap's fields of a GSC record in their order of reading: true for an integer (the
// next integer of enteros_encepado), false for a text (the next of textos_encepado).
constexpr bool kEnteroEncepadoGSC[kTextosEncepadoGSC + kEnterosEncepadoGSC] = {
    false, true, false, true, false, false, false, true, false, false, false, false, false};

// A count that sizes a record table: one beyond the table is refused with the memo line of the
// guard, and the run ends with the range error (nothing is written past the table).
int cuenta_cimentacion(const std::string& bloque, const std::string& que, int cantidad,
                       int maximo) {
  // A negative count becomes 0, so a loop from 1 to the result does not run; only an excess is an
  // error.
  if (cantidad < 0) return 0;
  if (!admite_cantidad_pilas(bloque, que, cantidad, maximo))
    throw ErrorRango(bloque + ": " + que + " (" + std::to_string(cantidad) +
                     ") supera el m\u00E1ximo de " + std::to_string(maximo));
  return cantidad;
}

// A pile count of support s outside 0..100 ends the request, naming the file, block and value.
int cuenta_pilotes_cimentacion(const std::string& bloque, int s, int cantidad) {
  constexpr int kMaxPilotesLado = 100;
  // Both limits are accepted: 0 and 100 pass, while -1 and 101 go on to the error below.
  if (cantidad >= 0 && cantidad <= kMaxPilotesLado) return cantidad;
  const std::string linea = bloque + " de " + ruta_pantalla(ArchivoDatos) +
                            ": pilotes del apoyo " + std::to_string(s) + " (" +
                            std::to_string(cantidad) + ") fuera de 0.." +
                            std::to_string(kMaxPilotesLado);
  // The memo gets the same text as the exception, and gets it first, because the throw leaves the
  // creator at once.
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu(linea);
  throw ErrorRango(linea);
}

// The text of a reinforcement line up to its first blank, cut to a GSC field.
std::string texto_gsc(TArchivoTexto& f) {
  // Takes the whole line from the reader, so callers must not skip a line after it.
  return copia(lee_cadena_pilas(f.lee_linea()), 1, kCapacidadTextoGSC);
}

}  // namespace

// Writes one record for each support from 1 to n. A support takes one line with its step count,
// then one line per step with depth and type.
void Creaf_f_sz(int n) {
  escribe_seguimiento("Procedimiento Creaf_f_sz");
  const std::string bloque = "**DEFINICION_ZAPATAS";
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_sz(f);
  for (int s = 1; s <= n; ++s) {
    RegistroSZ r;
    r.num_escalones =
        cuenta_cimentacion(bloque, "escalones", lee_entero_pilas(datos, bloque), kMaxEscalonesSZ);
    datos.salta_linea();
    for (int j = 1; j <= r.num_escalones; ++j) {
      // Depths are positive downwards in the data and stored negated: 1.5 becomes -1.5. The
      // accessors return this sign unchanged.
      r.cota[j] = -lee_real_pilas(datos, bloque);
      r.tipo[j] = lee_entero_pilas(datos, bloque);
      datos.salta_linea();
    }
    escribe_tmp_sz(f, r);
  }
  cierra_tmp_sz(f);
}

void Creaf_f_Gsz() {
  escribe_seguimiento("Procedimiento Creaf_f_Gsz");
  const std::string bloque = "**ZAPATAS_SECCIONES_TIPO";
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_gsz(f);
  const int tipos = cuenta_bloque_datos_pilas(bloque, "tipos de zapata",
                                              lee_entero_pilas(datos, bloque), kMaxListaPilas);
  datos.salta_linea();
  for (int t = 1; t <= tipos; ++t) {
    RegistroGSZ r;
    r.tipo = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    // Full side lengths, both on one line; contorno_zapata_tipo halves them.
    r.dimension_x = lee_real_pilas(datos, bloque);
    r.dimension_y = lee_real_pilas(datos, bloque);
    datos.salta_linea();
    escribe_tmp_gsz(f, r);
  }
  cierra_tmp_gsz(f);
}

void Creaf_f_PilotCim() {
  escribe_seguimiento("Procedimiento Creaf_f_PilotCim");
  // The block carries no count of its own here: the number of supports comes from outside it and
  // must match the entries present.
  const int n = lee_numero_apoyos_pilas();
  const std::string bloque = "**CIMENTACION";
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_pilotcim(f);
  for (int s = 1; s <= n; ++s) {
    RegistroPILOTCIM r;
    r.tipo_cimentacion = lee_entero_pilas(datos, bloque);
    r.tipo_terreno = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    // Only type 1 has the three extra lines for pile counts, spacings and diameter. For other
    // types nothing more is read, so the next line already belongs to the next support, and the
    // record is written with its initial pile values.
    if (r.tipo_cimentacion == 1) {
      // No pile cap has a hundred piles a side: the bound keeps the product of the two counts,
      // which sizes the pile loops, far from the integers' range.
      r.pilotes_y = cuenta_pilotes_cimentacion(bloque, s, lee_entero_pilas(datos, bloque));
      r.pilotes_z = cuenta_pilotes_cimentacion(bloque, s, lee_entero_pilas(datos, bloque));
      datos.salta_linea();
      r.separacion_y = lee_real_pilas(datos, bloque);
      r.separacion_z = lee_real_pilas(datos, bloque);
      datos.salta_linea();
      r.diametro = lee_real_pilas(datos, bloque);
      datos.salta_linea();
    }
    escribe_tmp_pilotcim(f, r);
  }
  cierra_tmp_pilotcim(f);
}

void Creaf_f_Terreno() {
  escribe_seguimiento("Procedimiento Creaf_f_Terreno");
  const std::string bloque = "**TERRENO";
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_terreno(f);
  const int terrenos = cuenta_bloque_datos_pilas(bloque, "terrenos", lee_entero_pilas(datos, bloque),
                                                kMaxListaPilas);
  datos.salta_linea();
  for (int t = 1; t <= terrenos; ++t) {
    RegistroTERRENO r;
    // Every record repeats the total.
    r.num_terrenos = terrenos;
    // Each terrain starts with a line whose content is not used.
    datos.salta_linea();
    r.num_capas = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    // With fewer than two layers no layer line is consumed, and calcula_profundidad_terreno gives
    // 0 for such a record.
    if (r.num_capas >= 2) {
      // Called only for its range error. The result can be dropped because a count of 2 or more is
      // never changed.
      cuenta_cimentacion(bloque, "capas", r.num_capas, kMaxCapasTerreno);
      for (int j = 1; j <= r.num_capas; ++j) {
        r.capa[j] = lee_real_pilas(datos, bloque);
        datos.salta_linea();
      }
    }
    escribe_tmp_terreno(f, r);
  }
  cierra_tmp_terreno(f);
}

void Creaf_f_Dib_pil() {
  escribe_seguimiento("Procedimiento Creaf_f_Dib_pil");
  const std::string bloque = "**DIBUJO_PILAS";
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_dibpil(f);
  const int dibujos = cuenta_bloque_datos_pilas(bloque, "dibujos", lee_entero_pilas(datos, bloque),
                                               kMaxListaPilas);
  datos.salta_linea();
  for (int d = 1; d <= dibujos; ++d) {
    RegistroDIBPIL r;
    r.num_dibujos = dibujos;
    r.num_pilas =
        cuenta_cimentacion(bloque, "pilas", lee_entero_pilas(datos, bloque), kMaxPilasDibujo);
    datos.salta_linea();
    r.pila = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    for (int j = 1; j <= r.num_pilas; ++j) r.pilas[j] = lee_entero_pilas(datos, bloque);
    // Skipped once after the loop, so the list's line is consumed even when the count is 0.
    datos.salta_linea();
    escribe_tmp_dibpil(f, r);
  }
  cierra_tmp_dibpil(f);
}

void Creaf_f_ArmCim() {
  const std::string bloque = "**TIPO_ARMADURA_CIMENTACION";
  TArchivoTexto datos;
  abre_bloque_datos_pilas(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_gsc(f);
  const int tipos = cuenta_bloque_datos_pilas(bloque, "tipos de armadura",
                                              lee_entero_pilas(datos, bloque), kMaxListaPilas);
  datos.salta_linea();
  for (int t = 1; t <= tipos; ++t) {
    RegistroGSC r;
    r.tipo = lee_entero_pilas(datos, bloque);
    datos.salta_linea();
    // The type selects the layout that follows: 0 is a run of text lines, 1 the mixed sequence of
    // kEnteroEncepadoGSC. Any other value reads nothing further and still writes a record, which
    // keeps the record count equal to the number of types.
    if (r.tipo == 0) {
      for (int j = 1; j <= kTextosZapataGSC; ++j) r.textos_zapata[j] = texto_gsc(datos);
    } else if (r.tipo == 1) {
      int textos = 0, enteros = 0;
      // Texts and integers have separate counters, both from 1. The table's start, text, integer,
      // text, integer, fills text 1, integer 1, text 2, integer 2; the third integer comes after
      // text 5. Changing the table's order therefore changes which index a value lands in.
      for (const bool entero : kEnteroEncepadoGSC) {
        if (entero) {
          r.enteros_encepado[++enteros] = lee_entero_pilas(datos, bloque);
          // An integer read leaves the rest of its line pending, unlike texto_gsc, so the skip is
          // needed only in this branch.
          datos.salta_linea();
        } else {
          r.textos_encepado[++textos] = texto_gsc(datos);
        }
      }
    }
    escribe_tmp_gsc(f, r);
  }
  cierra_tmp_gsc(f);
}

// Uses two blocks: the first gives the number of drawings, returned in numero_pilas, and the
// second is read for that many records.
void crea_tramos_armadura_transversal_pilas(int& numero_pilas) {
  // The pier drawings of the reinforcement program, whichever program asks.
  TArchivoTexto datos;
  const std::string dibujos = "**DIBUJO_PILAS_ARMADURAS";
  abre_bloque_datos_pilas(datos, dibujos);
  numero_pilas = cuenta_bloque_datos_pilas(dibujos, "dibujos", lee_entero_pilas(datos, dibujos),
                                           kMaxListaPilas);
  // The same reader is opened again on another block below, so the first use is closed here.
  datos.cierra();
  const std::string bloque = "**ARMADURA_TRANSV_PILAS_DIBUJOS";
  abre_bloque_datos_pilas(datos, bloque);
  ArchivoRegistrosPilas f;
  crea_tmp_tramopil(f);
  for (int p = 1; p <= numero_pilas; ++p) {
    RegistroTRAMOPIL r;
    const int tramos =
        cuenta_cimentacion(bloque, "tramos", lee_entero_pilas(datos, bloque), kMaxTramosPil);
    datos.salta_linea();
    for (int i = 1; i <= tramos; ++i) {
      r.num_entradas[i] = cuenta_cimentacion(bloque, "armaduras del tramo",
                                             lee_entero_pilas(datos, bloque), kMaxEntradasTramo);
      // The last stretch has no length in the data: with 3 stretches, only lengths 1 and 2 are
      // read, and the third keeps its initial value.
      if (i < tramos) r.longitud[i] = lee_real_pilas(datos, bloque);
      datos.salta_linea();
      // The stretch number is itself an index of the entrada table, which has its own limit. A
      // stretch without entries may lie beyond that limit, since nothing is stored for it.
      if (r.num_entradas[i] > 0)
        cuenta_cimentacion(bloque, "tramos con armaduras", i, kMaxTramosConEntradas);
      for (int j = 1; j <= r.num_entradas[i]; ++j)
        r.entrada[j][i] = lee_entero_pilas(datos, bloque);
      // Runs for a stretch with no entries too, so its entry line must still be present.
      datos.salta_linea();
    }
    escribe_tmp_tramopil(f, r);
  }
  cierra_tmp_tramopil(f);
}

// ---------------------------------------------------------------- accessors

std::int32_t numero_escalones_zapata(int s) { return registro_sz(s).num_escalones; }

std::int32_t tipo_escalon_zapata(int s, int j) { return registro_sz(s).tipo[j]; }

// Negative for a positive depth in the data, as Creaf_f_sz stores it.
double profundidad_escalon_zapata(int s, int j) { return registro_sz(s).cota[j]; }

// Adds the stored negative depths: steps of 0.8 and 1.2 give -2.0, and no steps give 0.
double suma_cotas_sz(int s) {
  const RegistroSZ r = registro_sz(s);
  double suma = 0.0;
  for (int j = 1; j <= r.num_escalones; ++j) suma += r.cota[j];
  return suma;
}

// Rectangle centred on the origin, counterclockwise from the lower left corner. Sides 4 and 6 give
// (-2,-3), (2,-3), (2,3), (-2,3). Only points 1 to 4 are written, and the first is not repeated to
// close the outline.
void contorno_zapata_tipo(int t, PuntosContornoPilas& puntos) {
  const RegistroGSZ r = registro_gsz(t);
  const double a = r.dimension_x / 2.0;
  const double b = r.dimension_y / 2.0;
  const double esquinas[4][2] = {{-a, -b}, {a, -b}, {a, b}, {-a, b}};
  for (int k = 1; k <= 4; ++k) puntos[k] = Reg_Punto3d{1, esquinas[k - 1][0], esquinas[k - 1][1], 0.0};
}

// Replaces the pile's circle by n evenly spaced points centred on the origin. With n of 0 or less,
// puntos is left untouched.
void contorno_pilote(int s, PuntosContornoPilas& puntos, int n) {
  if (n > kMaxPuntosContorno) throw ErrorRango("Demasiados puntos en el contorno del pilote");
  const double radio = registro_pilotcim(s).diametro / 2.0;
  for (int k = 1; k <= n; ++k) {
    // The first point lies at angle 0 and the last stops one step short of it: diameter 1 and n =
    // 4 give angles 0, 90, 180 and 270 degrees at radius 0.5.
    const double angulo = (k - 1) * (2.0 * std::numbers::pi / n);
    puntos[k] = Reg_Punto3d{1, radio * std::cos(angulo), radio * std::sin(angulo), 0.0};
  }
}

// Adds all layers but the last as lengths, then the last multiplied by factor. Layers 3, 5 and 2
// with factor 1.5 give 3 + 5 + 2 * 1.5 = 11.
double calcula_profundidad_terreno(int t, double factor) {
  const RegistroTERRENO r = registro_terreno(t);
  if (r.num_capas < 2) return 0.0;
  double profundidad = 0.0;
  for (int j = 1; j < r.num_capas; ++j) profundidad += r.capa[j];
  return profundidad + r.capa[r.num_capas] * factor;
}

double calcula_longitud_pilote(int s) {
  // The depth of the support's own terrain type (the record's second integer), the last layer
  // measured in pile diameters.
  const RegistroPILOTCIM r = registro_pilotcim(s);
  // Negated to follow the downward sign of the footing depths: a terrain depth of 11 returns -11,
  // so callers wanting a length must take the absolute value.
  return -calcula_profundidad_terreno(r.tipo_terreno, r.diametro);
}
