/*
 * Fills the pier records, the pier section types and the construction times of the segmental
 * bridge from three blocks of the job's data file. Each reader opens the file, looks for its own
 * block, takes the lines strictly in order and closes the file again. They share helpers that pad
 * short lines, so that a missing required value fails with its own message while an optional one
 * becomes 0. The piers must be read before the construction process, which uses each pier's number
 * of lifts to fill its times.
 */
#include "vasmo/dovelas/pilas_dovelas.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "section/rutinas_seccion.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// These texts serve both to find the block and to name it in the messages, so they must match the
// headers of the data file.
const std::string kBloquePilas = "[PILAS PTE DOVELAS M]";
const std::string kBloqueSecciones = "[SECCIONES TIPO PILAS M]";
const std::string kBloqueProceso = "[PROCESO CONSTRUCTIVO DIAS]";

// The next line of the block that is not a comment; the words it lacks read as "x", so that a short
// or empty line fails at its first missing conversion.
TCampos lee_palabras(TArchivoTexto& f, int& n) {
  TCampos palabras;
  lee_linea_sin_comentarios(f, n, palabras);
  const std::string ausente(1, 'x');
  // `n` still holds the real word count after the padding, which is how real_opcional tells an
  // absent value from a present one. On a line of 3 words, words 4 to 80 become "x".
  for (int i = n + 1; i <= 80; ++i) palabras[i].assign(ausente);
  return palabras;
}

// An optional value: the word when the line has it and it reads, 0 otherwise.
double real_opcional(const TCampos& palabras, int n, int i) {
  if (n < i) return 0.0;
  double valor = 0.0;
  bool ok = false;
  // The flag variant reports a failure instead of stopping the command, so unreadable text counts
  // as not given.
  lee_real_flag(palabras[i], valor, ok);
  return ok ? valor : 0.0;
}

// The blank given for an empty word matches none of the accepted letters, so the callers' checks
// show their message for it.
char primer_caracter(const std::string& palabra) { return palabra.empty() ? ' ' : palabra[0]; }

// The next line of the block: its first two values, each with its message; the words are returned
// for the ones that may follow.
TCampos lee_pareja(TArchivoTexto& f, int& n, double& primero, const std::string& mensaje_primero,
                   double& segundo, const std::string& mensaje_segundo) {
  // `n` goes back to the caller together with the words, since real_opcional needs both.
  TCampos w = lee_palabras(f, n);
  lee_real(w[1], primero, mensaje_primero);
  lee_real(w[2], segundo, mensaje_segundo);
  return w;
}

// The casting times of one falsework zone, bars primera..primera + num_barras - 1. Its line: the
// start, the interval between segments and, only when that interval is 0, the loading interval.
void lee_zona_cimbrada(TArchivoTexto& f, int zona, int primera, int num_barras,
                       TablaDovelas& dovelas, double& carga_cimbra) {
  const std::string z = std::to_string(zona);
  const std::string cola = " (Real)   en " + kBloqueProceso;
  int n = 0;
  double t0 = 0.0;
  double dt = 0.0;
  // The line is consumed even for a zone without bars; otherwise the next read would take it for
  // its own.
  const TCampos p = lee_pareja(
      f, n, t0,
      "Error leyendo el tiempo en que se inicia la construcción de la zona cimbrada " + z + cola,
      dt, "Error leyendo el intervalo de tiempo entre dovelas de la zona cimbrada " + z + cola);
  carga_cimbra = 0.0;
  // With interval 0 all bars of the zone share the time t0, and the third word becomes required:
  // if it is missing, the padding "x" makes this conversion fail. With any other interval a third
  // word is ignored and the loading interval stays 0.
  if (dt == 0.0)
    lee_real(p[3], carga_cimbra,
             "Error leyendo el intervalo de tiempo entre Hormigonado y "
             "aplicación de carga en la "
             "zona cimbrada " +
                 z + cola);
  // A zone without bars sets nothing (its first bar would belong to a T or lie past the deck).
  if (num_barras < 1) return;
  // Each time builds on the previous bar's: a start of 10 and an interval of 7 give 10, 17 and 24
  // for three bars.
  dovelas[primera].tiempo = t0;
  for (int k = primera + 1; k <= primera + num_barras - 1; ++k)
    dovelas[k].tiempo = dovelas[k - 1].tiempo + dt;
}

}  // namespace

void lee_pilas_pte_dovelas(int num_pilas, TablaPilasDovelas& pilas) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, ArchivoVmr);
  busca_cabecera_vasmo(f, kBloquePilas);
  const std::string cola = " en " + kBloquePilas;
  for (int p = 1; p <= num_pilas; ++p) {
    const std::string np = std::to_string(p);
    pila_dovelas& pila = pilas[p];
    int n = 0;
    const TCampos w = lee_palabras(f, n);
    lee_real(w[1], pila.altura, "Error leyendo altura (Real) de pila " + np + cola);
    lee_entero(w[2], pila.seccion_arranque,
               "Error leyendo seccion tipo (Entero) en arranque de pila " + np + cola);
    lee_entero(w[3], pila.seccion_superior,
               "Error leyendo seccion tipo (Entero) en parte superior de pila " + np + cola);
    // The letter is kept as typed, in either case and even when the check below rejects it, so
    // code that uses it has to allow for both cases.
    pila.tipologia = primer_caracter(w[4]);
    const char t = pila.tipologia;
    if (t != 'D' && t != 'S' && t != 'd' && t != 's')
      muestra_mensaje("Error al definir tipología de pila" + np +
                      ". Debe ser D (doble) o S (simple)");
    // This count later decides how many entries of `tiempos` lee_proceso_constructivo_dovelas
    // fills.
    lee_entero(w[5], pila.numero_barras,
               "Error leyendo el numero de barras por pila (Entero) en pila " + np + cola);
  }
  f.cierra();
}

void lee_secciones_tipo_pilas(int& num_secciones, TablaSeccionesPilaDovelas& secciones) {
  TArchivoTexto f;
  abre_lectura_vasmo(f, ArchivoVmr);
  busca_cabecera_vasmo(f, kBloqueSecciones);
  int n = 0;
  TCampos w = lee_palabras(f, n);
  lee_entero(w[1], num_secciones,
             "Error leyendo número de secciones tipo de pilas (Entero)   en " + kBloqueSecciones);
  for (int i = 1; i <= num_secciones; ++i) {
    seccion_pila_dovelas& s = secciones[i];
    const std::string cola = std::to_string(i) + " en " + kBloqueSecciones;

    // Five lines per type, in this order: shape letter, outer dimensions, void dimensions,
    // reinforcement of the outer faces, reinforcement of the void faces.
    w = lee_palabras(f, n);
    s.tipo = primer_caracter(w[1]);
    if (s.tipo != 'R' && s.tipo != 'H' && s.tipo != 'r' && s.tipo != 'h')
      muestra_mensaje("Error leyendo el tipo de pila. Debe ser Rectangular (R) o en H (H)");

    w = lee_pareja(f, n, s.canto, "Error leyendo el canto (Real) de pila tipo " + cola, s.ancho,
                   "Error leyendo el ancho (Real) de pila tipo " + cola);
    // The tapers sit on the line just read, so they must be taken before the next lee_pareja
    // replaces `w` and `n`.
    s.talud_canto = real_opcional(w, n, 3);
    s.talud_ancho = real_opcional(w, n, 4);

    w = lee_pareja(f, n, s.canto_aligeramiento,
                   "Error leyendo el canto del aligeramiento (Real) de pila tipo " + cola,
                   s.ancho_aligeramiento,
                   "Error leyendo el ancho del aligeramiento(Real) de pila tipo " + cola);
    s.talud_canto_aligeramiento = real_opcional(w, n, 3);
    s.talud_ancho_aligeramiento = real_opcional(w, n, 4);

    // The two reinforcement lines carry no optional values, so the returned words are dropped.
    lee_pareja(f, n, s.armadura_canto,
               "Error leyendo la armadura (Real) paralela al canto de la pila tipo " + cola,
               s.armadura_ancho,
               "Error leyendo la armadura (Real) paralela al ancho de la pila tipo " + cola);
    lee_pareja(
        f, n, s.armadura_canto_aligeramiento,
        "Error leyendo la armadura (Real) paralela al canto del aligeramiento de la pila "
        "tipo " +
            cola,
        s.armadura_ancho_aligeramiento,
        "Error leyendo la armadura (Real) paralela al ancho delaligeramiento la pila tipo " + cola);
  }
  f.cierra();
}

void lee_proceso_constructivo_dovelas(const definicion_dovelas& definicion,
                                      TablaPilasDovelas& pilas, TablaDovelas& dovelas,
                                      double& carga_cimbra_1, double& carga_cimbra_2) {
  const int z1 = definicion.barras_cimbra_1;
  const int z2 = definicion.barras_cimbra_2;
  const int nd = definicion.num_dovelas;
  const int np = definicion.num_pilas;
  TArchivoTexto f;
  abre_lectura_vasmo(f, ArchivoVmr);
  busca_cabecera_vasmo(f, kBloqueProceso);

  // The block lists the first falsework zone, then one line per pier, then the second zone; the
  // calls must keep that order.
  lee_zona_cimbrada(f, 1, 1, z1, dovelas, carga_cimbra_1);

  const std::string cola = "(Real)   en " + kBloqueProceso;
  for (int p = 1; p <= np; ++p) {
    const std::string sp = std::to_string(p);
    int n = 0;
    double inicio_pila = 0.0;
    double intervalo_trepas = 0.0;
    double inicio_te = 0.0;
    double intervalo_dovelas = 0.0;
    // All four values of a pier line are required: start and interval of the lifts, then start and
    // interval of the segments.
    const TCampos w = lee_pareja(
        f, n, inicio_pila,
        "Error leyendo el tiempo en que se inicia la construcción de la Pila número " + sp + cola,
        intervalo_trepas,
        "Error leyendo el intervalo de tiemo entre trepas de la Pila número " + sp + cola);
    lee_real(w[3], inicio_te,
             "Error leyendo el tiempo en que se inicia la construcción de la T "
             "número " +
                 sp + cola);
    lee_real(w[4], intervalo_dovelas,
             "Error leyendo el intervalo de tiemo entre dovelas de la T número " + sp + cola);

    // The two cantilevers grow from the pier head, one pair of segments per interval.
    const int c = z1 + 2 * nd * (p - 1) + nd;
    // With z1 = 3, nd = 4 and p = 2, c = 3 + 8 + 4 = 15, so bars 15 and 16 flank the pier and
    // start together. Without segments c would be z1, and these writes would land on falsework
    // bars, hence the guard.
    if (nd >= 1) {
      dovelas[c].tiempo = inicio_te;
      dovelas[c + 1].tiempo = inicio_te;
    }
    // Works outwards from the pier, each bar taking its time from its inner neighbour. For c = 15,
    // a start of 30 and an interval of 7, bars 14 and 17 get 37, 13 and 18 get 44, and the tips 12
    // and 19 get 51.
    for (int j = 1; j <= nd - 1; ++j) {
      dovelas[c - j].tiempo = dovelas[c - j + 1].tiempo + intervalo_dovelas;
      dovelas[c + 1 + j].tiempo = dovelas[c + j].tiempo + intervalo_dovelas;
    }

    pila_dovelas& pila = pilas[p];
    // Lifts are timed from the base up, independently of the start of the T: a start of 0 and an
    // interval of 5 give 0, 5, 10 and so on.
    pila.tiempos[1] = inicio_pila;
    for (int k = 2; k <= pila.numero_barras; ++k)
      pila.tiempos[k] = pila.tiempos[k - 1] + intervalo_trepas;
  }

  // The zone starts right after the last T: for z1 = 3, two piers and nd = 4 its first bar is 16 +
  // 3 + 1 = 20.
  lee_zona_cimbrada(f, 2, 2 * np * nd + z1 + 1, z2, dovelas, carga_cimbra_2);
  f.cierra();
}
