// The underpass program's data-file blocks and point files.
//
// Numbers are read in the text file's own manner: blank-separated, skipping line breaks, a line
// finished by skipping to the next one. A count is checked against its table before any entry is
// stored, so a block larger than the tables is refused instead of ending in a range error halfway.

#include "drawings/culverts/lectura_paso_inferior.hpp"

#include <cmath>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

using namespace paso_inferior;

namespace {

// What a file of the program is, in the reason of a stopped run.
const char* const kArchivoDatosPi = "el archivo de datos del paso inferior ";
// Ends in a blank because the file name is appended straight after it. It must be passed
// explicitly when a point file is being read, since comprueba_cuenta_pi names the data file by
// default.
const char* const kArchivoPuntosPi = "el archivo de puntos ";

// Ends the request after the memo line `linea`; the reason names the file.
[[noreturn]] void rechaza_lectura_pi(const std::string& linea, const char* que,
                                     const std::string& archivo) {
  // The memo line has to go out first, because detiene_programa does not come back. The memo gets
  // the bare problem and only the reason adds the file.
  escribe_mensaje_menu(linea);
  detiene_programa(linea + " en " + que + ruta_pantalla(archivo));
}

// Opens a file for reading; one that does not open gets the warning box and ends the request.
void abre_archivo_pi(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (f.abre_lectura()) return;
  resultado_es();
  const std::string texto = "Archivo NO encontrado :" + ruta_pantalla(nombre);
  muestra_error_ok(texto);
  detiene_programa(texto);
}

// Reads whole lines from the current one until one equals `clave`. A missing keyword writes the
// memo lines "Error", "Falta " + clave and ends the request: a block read as zeros would give a
// box set out on nothing, listed as if the data had been complete.
void busca_clave_archivo_pi(const std::string& clave, TArchivoTexto& f, const char* que) {
  // The search goes forward from the current line and never rewinds, so several keywords looked up
  // in one opening must stand in the file in the order they are asked for. The whole line is
  // compared: a trailing blank or a comment after the keyword makes it a different line. On
  // success the next read starts on the line below the keyword.
  while (!f.fin_archivo())
    if (f.lee_linea() == clave) return;
  avisa_falta_cabecera_planos(clave);
  detiene_programa("falta " + clave + " en " + que + ruta_pantalla(f.nombre()));
}

// The block's keyword in the memo, then the search in the data file.
void busca_clave_pi(const std::string& clave, TArchivoTexto& f) {
  // Written before the search, so that when the keyword is not found the memo already shows which
  // block was being looked for.
  escribe_mensaje_menu("Leyendo cabecera: " + clave);
  busca_clave_archivo_pi(clave, f, kArchivoDatosPi);
}

// Ends the request, with the memo line, when `n` exceeds `maximo`.
void comprueba_cuenta_pi(const std::string& clave, const std::string& que, int n, int maximo,
                         const TArchivoTexto& f, const char* archivo = kArchivoDatosPi) {
  // A count equal to the limit passes, since the tables are indexed from 1 up to and including it.
  if (n <= maximo) return;
  rechaza_lectura_pi(clave + ": " + que + " = " + entero_a_texto(n) + ", máximo " +
                         entero_a_texto(maximo),
                     archivo, f.nombre());
}

// Takes the first number and drops the rest of its line, so a data line may carry explanatory text
// after the value. Finishing the line also matters to a following lee_linea, which would otherwise
// return that leftover text.
double lee_real_linea_pi(TArchivoTexto& f) {
  const double v = f.lee_real();
  f.salta_linea();
  return v;
}

int lee_entero_linea_pi(TArchivoTexto& f) {
  const int v = f.lee_entero();
  f.salta_linea();
  return v;
}

// A number of the point file: fixed, 3 decimals, right-aligned in `ancho`, halves to even. A
// number that fills its width gets one blank before it, so that it never runs into the one before
// and the file reads back.
std::string numero_rc1_pi(double x, int ancho) {
  // For example 12345.678 has nine characters: in a width of 9 it comes back with no leading blank
  // and gets one, ten in all. 1234.567 has eight, is already padded with one blank and stays as it
  // is.
  std::string s = formatea_fijo(x, 3, ancho, Empate::AlPar);
  if (s.empty() || s.front() != ' ') s.insert(s.begin(), ' ');
  return s;
}

// Point i is taken from entry i + 1, so entry 1 of the table never reaches the file.
// lee_puntos_rc1_pi applies the same shift, and the nine values of a line must keep the same order
// in both functions.
void escribe_puntos_rc1_pi(TArchivoTexto& f, const TPuntosPi& t, std::int32_t n) {
  for (int i = 1; i <= n; ++i) {
    const punto_cruce& p = t[i + 1];
    f.escribe_linea(entero_a_texto(i) + numero_rc1_pi(p.x, 12) + numero_rc1_pi(p.y, 13) +
                    numero_rc1_pi(p.pk_inf, 9) + numero_rc1_pi(p.cota_inf, 8) +
                    numero_rc1_pi(p.az_inf, 9) + numero_rc1_pi(p.pk_sup, 10) +
                    numero_rc1_pi(p.cota_sup, 8) + numero_rc1_pi(p.az_sup, 9));
  }
}

// Fills entries 2..n+1 from the lines under `clave`, searching on from where the previous table
// ended. `n` is used as given, so the caller must have checked it against the table first.
void lee_puntos_rc1_pi(const std::string& clave, TArchivoTexto& f, TPuntosPi& t, std::int32_t n) {
  busca_clave_archivo_pi(clave, f, kArchivoPuntosPi);
  for (int i = 1; i <= n; ++i) {
    punto_cruce& p = t[i + 1];
    // Read only to step over it: points are stored in the order of their lines, whatever number
    // each line carries.
    f.lee_real();  // the point number
    p.x = f.lee_real();
    p.y = f.lee_real();
    p.pk_inf = f.lee_real();
    p.cota_inf = f.lee_real();
    p.az_inf = f.lee_real();
    p.pk_sup = f.lee_real();
    p.cota_sup = f.lee_real();
    p.az_sup = f.lee_real();
    f.salta_linea();
  }
}

}  // namespace

std::string ruta_datos_pi(const std::string& obra, const std::string& carpeta) {
  return carpeta + "\\" + obra;
}

// Under the keyword come the number of axes and then, for each axis, its name, origin chainage,
// element count, three lines per element, the vertical alignment number, the lateral line count
// and one line per lateral line. The parts have no keywords of their own, so one line too many or
// too few shifts everything after it.
void lee_ejes_planta_pi(const std::string& clave, const std::string& obra,
                        const std::string& carpeta, TEjesPlantaPi& ejes, std::int32_t& num_ejes) {
  TArchivoTexto f;
  abre_archivo_pi(f, ruta_datos_pi(obra, carpeta));
  busca_clave_pi(clave, f);
  const int n = lee_entero_linea_pi(f);
  comprueba_cuenta_pi(clave, "número de ejes", n, kMaxEjesPi, f);
  for (int k = 1; k <= n; ++k) {
    eje_planta& e = ejes[k];
    // The name is the whole line, blanks included, cut to 80 characters. This relies on the
    // previous read having finished its line.
    e.nombre = copia(f.lee_linea(), 1, 80);
    e.pk_origen = lee_real_linea_pi(f);
    // The count stays in a local until it is checked, so num_elementos never receives a refused
    // value.
    const int ne = lee_entero_linea_pi(f);
    comprueba_cuenta_pi(clave, "número de elementos del eje " + entero_a_texto(k), ne,
                        kMaxElementosPi, f);
    e.num_elementos = ne;
    for (int i = 1; i <= ne; ++i) {
      elemento_planta& el = e.elementos[i];
      el.x1 = f.lee_real();
      el.y1 = f.lee_real();
      f.salta_linea();
      el.x2 = f.lee_real();
      el.y2 = f.lee_real();
      f.salta_linea();
      el.radio = f.lee_real();
      // The radius decides what else is read from the third line. A nonzero radius is followed by
      // two more values. With radius 0, ends (100, 200) and (150, 200) make a straight: both
      // values become 0 and nothing more is read. With radius 0 and both ends at (100, 200) the
      // element is a single point, and the next number is its azimuth.
      if (el.radio != 0.0) {
        el.a_entrada = f.lee_real();
        el.a_salida = f.lee_real();
      } else if (el.x1 != el.x2 || el.y1 != el.y2) {
        // Set explicitly, because the table belongs to the caller and may still hold values from
        // an earlier reading.
        el.a_entrada = 0.0;
        el.a_salida = 0.0;
      } else {
        el.a_entrada = f.lee_real();  // the point's azimuth
        el.a_salida = 0.0;
      }
      f.salta_linea();
    }
    e.num_alzado = lee_entero_linea_pi(f);
    const int nl = lee_entero_linea_pi(f);
    comprueba_cuenta_pi(clave, "número de líneas del eje " + entero_a_texto(k), nl, kMaxLineasPi,
                        f);
    e.num_lineas = nl;
    for (int b = 1; b <= nl; ++b) {
      linea_lateral_pi& l = e.lineas[b];
      l.desplazamiento = f.lee_real();
      l.origen_peralte = f.lee_real();
      // Takes the rest of the line from just after the second number, so the separating blank
      // counts as the first of the three characters: "1.50 0.00 i" gives " i". lee_linea also
      // finishes the line, which is why no salta_linea follows.
      l.lado = copia(f.lee_linea(), 1, 3);  // the text after the second number: " i" or " d"
    }
  }
  // Set last, so a refusal halfway leaves the caller's previous count in place.
  num_ejes = n;
  f.cierra();
}

void lee_bordes_pi(const std::string& clave, const std::string& obra, const std::string& carpeta,
                   tabla_bordes& bordes) {
  TArchivoTexto f;
  abre_archivo_pi(f, ruta_datos_pi(obra, carpeta));
  busca_clave_pi(clave, f);
  const int n = lee_entero_linea_pi(f);
  comprueba_cuenta_pi(clave, "número de filas", n, kMaxFilasBordePi, f);
  for (int r = 1; r <= n; ++r) {
    fila_borde_pi& fila = bordes.filas[r];
    fila.eje = f.lee_entero();
    fila.pk_desde = f.lee_real();
    fila.pk_hasta = f.lee_real();
    // The listings step along these chainages: one of -1e7 m wrote 149 MB, and INT_MIN never
    // ended.
    for (const double pk : {fila.pk_desde, fila.pk_hasta}) {
      // Both signs are limited through the absolute value, and a chainage exactly at the limit is
      // accepted. The test is written as "within the limit, go on" so that a value that is not a
      // number, which fails every comparison, falls through to the refusal.
      if (std::fabs(pk) <= kMaxPkPi) continue;
      rechaza_lectura_pi(clave + ": P.K. de la fila " + entero_a_texto(r) + " = " +
                             formatea_general(pk) + ", máximo " + formatea_general(kMaxPkPi),
                         kArchivoDatosPi, f.nombre());
    }
    fila.desplazamiento = f.lee_real();
    fila.origen_peralte = f.lee_real();
    f.salta_linea();
  }
  bordes.num_filas = n;
  f.cierra();
}

namespace {

// Reads one list of pairs, a count line and then chainage and value on each line, from the current
// position. No keyword is searched: `clave` and `que` only serve the refusal message.
void lee_peraltes_pi(const std::string& clave, const std::string& que, TArchivoTexto& f,
                     TablaFija<par_peralte_pi, 1, kMaxPeraltesPi>& pares, std::int32_t& num) {
  const int n = lee_entero_linea_pi(f);
  comprueba_cuenta_pi(clave, que, n, kMaxPeraltesPi, f);
  for (int i = 1; i <= n; ++i) {
    pares[i].pk = f.lee_real();
    pares[i].valor = f.lee_real();
    f.salta_linea();
  }
  num = n;
}

}  // namespace

// Each alignment is its name, the vertex count and vertices, then the left and the right
// superelevation lists. As in the plan blocks, the order of the lines alone tells these parts
// apart.
void lee_ejes_alzado_pi(const std::string& clave, const std::string& obra,
                        const std::string& carpeta, TEjesAlzadoPi& ejes, std::int32_t& num_ejes) {
  TArchivoTexto f;
  abre_archivo_pi(f, ruta_datos_pi(obra, carpeta));
  busca_clave_pi(clave, f);
  const int n = lee_entero_linea_pi(f);
  comprueba_cuenta_pi(clave, "número de alineaciones", n, kMaxEjesPi, f);
  for (int k = 1; k <= n; ++k) {
    eje_alzado& a = ejes[k];
    // Tail shared by the three refusal messages, giving for example "número de vértices de la
    // alineación 2 = 101, máximo 100".
    const std::string de = " de la alineación " + entero_a_texto(k);
    a.nombre = f.lee_linea();
    const int nv = lee_entero_linea_pi(f);
    comprueba_cuenta_pi(clave, "número de vértices" + de, nv, kMaxVerticesPi, f);
    a.num_vertices = nv;
    for (int v = 1; v <= nv; ++v) {
      vertice_alzado_pi& vx = a.vertices[v];
      vx.pk = f.lee_real();
      vx.cota = f.lee_real();
      // Only interior vertices have a third number. With four vertices it is read for 2 and 3,
      // while 1 and 4 get 0 and anything after their level is skipped with the line; with two
      // vertices none is read.
      vx.kv = (v > 1 && v < nv) ? f.lee_real() : 0.0;
      f.salta_linea();
    }
    // The left list must be read before the right one, since nothing in the file marks which is
    // which.
    lee_peraltes_pi(clave, "número de peraltes izquierdos" + de, f, a.peralte_izq,
                    a.num_peralte_izq);
    lee_peraltes_pi(clave, "número de peraltes derechos" + de, f, a.peralte_der,
                    a.num_peralte_der);
  }
  num_ejes = n;
  f.cierra();
}

void lee_planta_pi(const std::string& obra, const std::string& carpeta, TEjesPlantaPi& ejes_sup,
                   std::int32_t& num_sup, TEjesPlantaPi& ejes_inf, std::int32_t& num_inf,
                   tabla_bordes& borde_derecho, tabla_bordes& borde_izquierdo) {
  lee_ejes_planta_pi("**DEF_EJES_PLANTA_SUP", obra, carpeta, ejes_sup, num_sup);
  lee_ejes_planta_pi("**DEF_EJES_PLANTA_INF", obra, carpeta, ejes_inf, num_inf);
  lee_bordes_pi("**DEF_BORDE_DERECHO", obra, carpeta, borde_derecho);
  lee_bordes_pi("**DEF_BORDE_IZQUIERDO", obra, carpeta, borde_izquierdo);
}

void lee_alzado_pi(const std::string& obra, const std::string& carpeta,
                   TEjesAlzadoPi& alzados_sup, std::int32_t& num_sup, TEjesAlzadoPi& alzados_inf,
                   std::int32_t& num_inf) {
  lee_ejes_alzado_pi("**TRAZADO_ALZADO_SUP", obra, carpeta, alzados_sup, num_sup);
  lee_ejes_alzado_pi("**TRAZADO_ALZADO_INF", obra, carpeta, alzados_inf, num_inf);
}

std::string lee_titulo_pi(const std::string& obra, const std::string& carpeta) {
  TArchivoTexto f;
  abre_archivo_pi(f, ruta_datos_pi(obra, carpeta));
  return copia(f.lee_linea(), 1, 80);
}

void lee_geometria_cajon_pi(const std::string& obra, const std::string& carpeta,
                            datos_cajon& cajon) {
  TArchivoTexto f;
  abre_archivo_pi(f, ruta_datos_pi(obra, carpeta));
  // The title has to be taken before any search, because searching consumes the lines it passes.
  cajon.titulo = copia(f.lee_linea(), 1, 80);
  // Reaching the block's own keyword first keeps the sub-keyword searches below from stopping at
  // an equal line earlier in the file.
  busca_clave_pi("**GEOMETRIA_CAJON", f);

  busca_clave_pi("*CAJON", f);
  // This type is needed again under "*DIMENSIONES_CAJON", where it chooses the fields that receive
  // the values.
  cajon.tipo_cajon = lee_entero_linea_pi(f);
  cajon.valor_cajon_2 = lee_entero_linea_pi(f);

  busca_clave_pi("*TERRAPLEN", f);
  cajon.talud_terraplen = lee_real_linea_pi(f);
  // The box ends divide by this slope.
  if (cajon.talud_terraplen == 0.0) cajon.talud_terraplen = 0.00001;
  cajon.talud_aletas = lee_real_linea_pi(f);

  busca_clave_pi("*CALZADA_INFERIOR", f);
  cajon.calzada_inferior = lee_real_linea_pi(f);
  busca_clave_pi("*CALZADA_SUPERIOR", f);
  cajon.calzada_superior = lee_real_linea_pi(f);
  busca_clave_pi("*GALIBO", f);
  cajon.galibo = lee_real_linea_pi(f);

  busca_clave_pi("*CAJON_LONGITUDINAL", f);
  cajon.cota_z2_ref = f.lee_real();
  // The file gives slopes as percentages and the record keeps them as fractions: 2.5 is stored as
  // 0.025. The four transverse slopes below are converted in the same way.
  cajon.pendiente_z2 = f.lee_real() / 100.0;
  f.salta_linea();
  cajon.cota_z4_ref = f.lee_real();
  cajon.pendiente_z4 = f.lee_real() / 100.0;
  f.salta_linea();
  cajon.resguardo_inicio = f.lee_real();
  cajon.resguardo_fin = f.lee_real();
  cajon.descuento_resguardo = f.lee_real();
  f.salta_linea();

  busca_clave_pi("*PLANTA", f);
  cajon.planta = lee_entero_linea_pi(f);

  busca_clave_pi("*CAJON_TRANSVERSAL", f);
  cajon.transversal_z2_der = f.lee_real() / 100.0;
  cajon.transversal_z2_izq = f.lee_real() / 100.0;
  f.salta_linea();
  cajon.transversal_z4_der = f.lee_real() / 100.0;
  cajon.transversal_z4_izq = f.lee_real() / 100.0;
  f.salta_linea();

  busca_clave_pi("*DIMENSIONES_CAJON", f);
  // The lines have the same layout for every box type; only the destination changes. Type 1 fills
  // dimensions 7, 12 and 13, any other type fills 16, 14 and 15, and the fields of the set not
  // chosen keep what the record held.
  const bool tipo_1 = cajon.tipo_cajon == 1;
  (tipo_1 ? cajon.dimension_7 : cajon.dimension_16) = lee_real_linea_pi(f);
  cajon.dimension_8 = lee_real_linea_pi(f);
  cajon.espesor_superior = lee_real_linea_pi(f);
  cajon.dimension_10 = f.lee_real();
  cajon.dimension_11 = f.lee_real();
  f.salta_linea();
  (tipo_1 ? cajon.dimension_12 : cajon.dimension_14) = f.lee_real();
  (tipo_1 ? cajon.dimension_13 : cajon.dimension_15) = f.lee_real();
  f.salta_linea();

  busca_clave_pi("*ALETAS", f);
  // Lengths, angles and levels take one line each, and position i on each line belongs to the same
  // wing wall. Reading skips line breaks, so a line with three values would take its fourth from
  // the next line and the rest of that line would be lost.
  for (int i = 1; i <= 4; ++i) cajon.longitud_aleta[i] = f.lee_real();
  f.salta_linea();
  for (int i = 1; i <= 4; ++i) cajon.angulo_aleta[i] = f.lee_real();
  f.salta_linea();
  for (int i = 1; i <= 4; ++i) cajon.cota_aleta[i] = f.lee_real();
  f.salta_linea();
  // The file gives value 30 before value 29.
  cajon.aleta_30 = f.lee_real();
  cajon.aleta_29 = f.lee_real();
  f.salta_linea();
  f.cierra();
}

// The tables are written centre, left, right, although the parameters come centre, right, left.
// lee_rc1_manual_pi searches the headings forward in that written order, so both functions must
// change together.
void escribe_rc1_pi(const std::string& obra, const std::string& carpeta, const TPuntosPi& central,
                    const TPuntosPi& derecho, const TPuntosPi& izquierdo, std::int32_t n) {
  TArchivoTexto f;
  crea_archivo_texto_pi(f, ruta_archivo_pi(carpeta, obra, "rc1"));
  f.escribe_linea("**NUM_PTOS_ALIN");
  f.escribe_linea(entero_a_texto(n));
  f.escribe_linea("*EJE_CENTRAL");
  escribe_puntos_rc1_pi(f, central, n);
  f.escribe_linea("*BORDE_IZQUIERDO");
  escribe_puntos_rc1_pi(f, izquierdo, n);
  f.escribe_linea("*BORDE_DERECHO");
  escribe_puntos_rc1_pi(f, derecho, n);
  f.cierra();
}

// Returns the count as it stands in the file; the limit on points is applied by lee_rc1_manual_pi
// when it reads the tables.
std::int32_t lee_num_puntos_pi(const std::string& obra, const std::string& carpeta,
                               const std::string& extension) {
  TArchivoTexto f;
  abre_archivo_pi(f, ruta_archivo_pi(carpeta, obra, extension));
  busca_clave_archivo_pi("**NUM_PTOS_ALIN", f, kArchivoPuntosPi);
  const std::int32_t n = f.lee_entero();
  f.cierra();
  return n;
}

void lee_rc1_manual_pi(const std::string& obra, const std::string& carpeta,
                       const std::string& extension, TPuntosPi& central, TPuntosPi& derecho,
                       TPuntosPi& izquierdo, std::int32_t& n) {
  TArchivoTexto f;
  abre_archivo_pi(f, ruta_archivo_pi(carpeta, obra, extension));
  busca_clave_archivo_pi("**NUM_PTOS_ALIN", f, kArchivoPuntosPi);
  // One checked count serves the three tables, so each must have that many lines under its
  // heading.
  const int cuenta = lee_entero_linea_pi(f);
  comprueba_cuenta_pi("**NUM_PTOS_ALIN", "número de puntos", cuenta, kMaxPuntosPi, f,
                      kArchivoPuntosPi);
  lee_puntos_rc1_pi("*EJE_CENTRAL", f, central, cuenta);
  lee_puntos_rc1_pi("*BORDE_IZQUIERDO", f, izquierdo, cuenta);
  lee_puntos_rc1_pi("*BORDE_DERECHO", f, derecho, cuenta);
  // Handed over only once all three tables have been read, so `n` keeps its old value if any of
  // them ends the request.
  n = cuenta;
  f.cierra();
}
