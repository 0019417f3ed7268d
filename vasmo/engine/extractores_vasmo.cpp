// Result series copied out of the analysis's result files into plot files.

#include "vasmo/engine/extractores_vasmo.hpp"

#include <algorithm>
#include <functional>
#include <iterator>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/columnas_vasmo.hpp"

namespace {

// The names, title and counts of the last extraction.
std::string OrigenExtraccion;
std::string DestinoExtraccion;
std::string TituloExtraccion;
// The meaning depends on the extractor: with one column it is the distance from record to record,
// with two columns the number of lines left out between them.
int LineasDespuesExtraccion = 0;
int ColumnaExtraccion = 0;
// Stays 0 after an extraction of one column.
int ColumnaXExtraccion = 0;
int CaracteresSaltadosExtraccion = 0;
int LineasCabeceraExtraccion = 0;

// The common body: the plot file is created and titled even when the source is missing; `registro`
// reads one record and returns its output line.
void extrae_bloque(const std::string& origen, const std::string& destino, const std::string& titulo,
                   int lineas_cabecera,
                   const std::function<std::string(TArchivoTexto&)>& registro) {
  resultado_es();
  TArchivoTexto entrada, salida;
  entrada.asigna(origen);
  salida.asigna(destino);
  const bool origen_abierto = entrada.abre_lectura();
  // The failed opening is already kept in `correcto`; the pending result is taken and dropped here
  // so that it is not mistaken for a failure of the destination.
  resultado_es();
  bool correcto = origen_abierto;
  if (salida.crea()) {
    try {
      salida.escribe_linea(titulo);
      // With no source the plot file holds just its title, and the message at the end is still
      // shown.
      if (origen_abierto) {
        entrada.salta_lineas(lineas_cabecera);
        while (!entrada.fin_archivo()) salida.escribe_linea(registro(entrada));
      }
    } catch (const ErrorES&) {
      // The lines written before the failed read remain in the plot file.
      correcto = false;
    }
    // Closing has its own try, so it is attempted after a failed read too, and its own failure
    // ends in the message and not in an exception to the caller.
    try {
      salida.cierra();
    } catch (const ErrorES&) {
      correcto = false;
    }
  } else {
    correcto = false;
  }
  entrada.cierra();
  if (resultado_es() != 0) correcto = false;
  // Names the plot file even when it was the source that failed.
  if (!correcto) muestra_mensaje("Error de lectura en " + ruta_pantalla(destino));
}

}  // namespace

void extrae_columna_bloque(const std::string& origen, const std::string& destino,
                           const std::string& titulo, int lineas_despues, int columna,
                           int caracteres_saltados, int lineas_cabecera) {
  // Stored before the work starts, so these hold the last extraction asked for, even if it fails.
  OrigenExtraccion = origen;
  DestinoExtraccion = destino;
  TituloExtraccion = titulo;
  LineasDespuesExtraccion = lineas_despues;
  ColumnaExtraccion = columna;
  ColumnaXExtraccion = 0;
  CaracteresSaltadosExtraccion = caracteres_saltados;
  LineasCabeceraExtraccion = lineas_cabecera;
  extrae_bloque(origen, destino, titulo, lineas_cabecera, [&](TArchivoTexto& f) {
    salta_caracteres(f, caracteres_saltados);
    const double valor = lee_columna(f, columna);
    // At least the line just read is ended, so that every record moves the reader on.
    f.salta_lineas(std::max(1, lineas_despues));
    return formatea_fijo(valor, 3, 17);
  });
}

// Takes the column of y before the column of x, though x stands first in the record and in the
// output. Here `lineas_despues` leaves out the line of the record, so 60 puts the next record 61
// lines further down.
void extrae_dos_columnas_bloque(const std::string& origen, const std::string& destino,
                                const std::string& titulo, int lineas_despues, int columna_y,
                                int columna_x, int caracteres_saltados, int lineas_cabecera) {
  OrigenExtraccion = origen;
  DestinoExtraccion = destino;
  TituloExtraccion = titulo;
  LineasDespuesExtraccion = lineas_despues;
  ColumnaExtraccion = columna_y;
  ColumnaXExtraccion = columna_x;
  CaracteresSaltadosExtraccion = caracteres_saltados;
  LineasCabeceraExtraccion = lineas_cabecera;
  extrae_bloque(origen, destino, titulo, lineas_cabecera, [&](TArchivoTexto& f) {
    salta_caracteres(f, caracteres_saltados);
    const double x = lee_columna(f, columna_x);
    // x is already read, so the count goes on from it: columns 1 and 4 drop two reals and return
    // the third after x. The column of y must be the greater one, as the reader does not go back.
    const double y = lee_columna(f, columna_y - columna_x);
    f.salta_linea();
    f.salta_lineas(lineas_despues);
    // y is multiplied by 1000 before it is written, so 0.00123 comes out as 1.230000; x keeps its
    // scale. No blank separates the two, only the padding of the second field.
    return formatea_fijo(x, 2, 17) + formatea_fijo(y * 1000.0, 6, 17);
  });
}

namespace {

// One series: its "Ejecutar" option, plot file, source extension, title and counts. For one column
// columna_x is 0.
struct Serie {
  // Several series may share a number, and they then run together.
  int opcion;
  // Used as it stands, without the job name, so jobs run in the same folder share these plot
  // files.
  const char* destino;
  // Added to TituloObra to name the source.
  const char* extension;
  const char* titulo;
  int lineas_cabecera;
  int caracteres_saltados;
  int columna_x;
  int columna;
  // Counted as the chosen extractor counts it: with columna_x at 0 it is the full distance between
  // records, otherwise one less than that distance.
  int lineas_despues;
};

// In the order the options run them.
const Serie kSeries[] = {
    {4, "barra7.cv", ".esf", "**Momento barra 7 sec 1", 41, 41, 0, 1, 527},
    {5, "acc_alt_tensiones_tiempo_apoyo.apo", ".sig",
     "**Tiempo para las tensiones sección apoyo extremo", 30897, 0, 0, 1, 326},
    {5, "acc_alt_ten_sup_apoyo.apo", ".sig", "**Tensiones superiores  en apoyo extremo", 31863, 53,
     0, 1, 326},
    {5, "acc_alt_ten_inf_apoyo.apo", ".sig", "**Tensiones inferiores en apoyo extremo", 31864, 53,
     0, 1, 327},
    {5, "tiempo.apo", ".esf", "**Tiempo de los esfuerzos en sección de apoyo extremo", 15, 7, 0, 1,
     155},
    {5, "momento_apo.apo", ".esf", "**Evolución del momento en sección de apoyo extremo", 33, 53, 0,
     1, 155},
    {6, "barra13.tiempo", ".esf", "**Tiempo de los esfuerzos en sección continuidad", 15, 7, 0, 1,
     527},
    {6, "barra25.cont", ".esf", "**Evolución del momento en sección continuidad", 113, 53, 0, 1,
     527},
    {7, "acc_alt_ten_sup_tes.tes", ".sig", "**Tensiones instantaneas superiores debidos al tesado",
     10227, 53, 0, 1, 4},
    {7, "acc_alt_ten_inf_tes.tes", ".sig", "**Tensiones instantaneas inferiores debidas al tesado",
     10228, 53, 0, 1, 5},
    {8, "acc_alt_ten_sup_v_inf.inf", ".sig", "**Tensiones superiores de la viga a tiempo infinito",
     70131, 53, 0, 1, 4},
    {8, "acc_alt_ten_inf_v_inf.inf", ".sig", "**Tensiones inferiores de la viga a tiempo infinito",
     70132, 53, 0, 1, 5},
    {8, "acc_alt_ten_l_sup_inf.inf", ".sig", "**Tensiones superiores de la losa a tiempo infinito",
     70133, 53, 0, 1, 5},
    {8, "acc_alt_ten_l_inf_inf.inf", ".sig", "**Tensiones inferiores de la losa a tiempo infinito",
     70134, 53, 0, 1, 5},
    {9, "tiempo1.aju", ".def", "**Tiempo 1", 15, 0, 1, 4, 60},
    {9, "tiempo2.aju", ".def", "**Tiempo 2", 7213, 0, 1, 4, 66},
    {9, "def_curv1_cv1.aju", ".def", "**Deformacion y curvatura cv1", 28, 0, 2, 4, 60},
    {9, "def_curv2_cv1.aju", ".def", "**Deformación y curvarura cv1", 7226, 0, 2, 4, 66},
    {9, "flecha_dif_cv1.aju", ".des", "**Evolución de la flecha en centro vano 1", 17, 0, 1, 4, 12},
    {9, "tiempo_apoyo.aju", ".def", "**Tiempo apoyo", 4712, 0, 1, 4, 66},
    {9, "def_curv_apoyo.aju", ".def", "**Deformación y curvarura apoyo", 4745, 0, 2, 4, 66},
    {9, "tiempo.mom", ".esf", "**Tiempo cv ", 15, 7, 0, 1, 47},
    {9, "momento_cv1.mom", ".esf", "**momento cv1", 25, 41, 0, 1, 47},
    {9, "momento_cv2.mom", ".esf", "**momento cv2", 53, 41, 0, 1, 47},
    {9, "momento_apoyo.mom", ".esf", "**momento apoyo", 37, 41, 0, 1, 47},
    {9, "def_curv1_cv2.aju", ".def", "**Deformacion y curvatura cv2", 64, 0, 2, 4, 60},
    {9, "def_curv2_cv2.aju", ".def", "**Deformacion y curvatura cv2", 4767, 0, 2, 4, 66},
    {10, "acc_alt_ten_sup_viga.hl", ".sig", "**Tensiones superiores de la viga ", 20421, 53, 0, 1,
     4},
    {10, "acc_alt_ten_inf_viga.hl", ".sig", "**Tensiones inferiores de la viga", 20422, 53, 0, 1,
     5},
    {11, "acc_alt_ten_sup_viga_hcont.hcont", ".sig", "**Tensiones superiores de la viga", 31545, 53,
     0, 1, 4},
    {11, "acc_alt_ten_inf_viga_hcont.hcont", ".sig", "**Tensiones inferiores de la viga", 31546, 53,
     0, 1, 5},
    {11, "acc_alt_ten_sup_losa_hcont.hcont", ".sig", "**Tensiones superiores de la losa", 31547, 53,
     0, 1, 5},
    {11, "acc_alt_ten_inf_losa_hcont.hcont", ".sig", "**Tensiones inferiores de la losa", 31548, 53,
     0, 1, 5},
    {12, "acc_alt_ten_sup_viga_cm.cm", ".sig", "**Tensiones superiores de la viga", 43971, 53, 0, 1,
     4},
    {12, "acc_alt_ten_inf_viga_cm.cm", ".sig", "**Tensiones inferiores de la viga", 43972, 53, 0, 1,
     5},
    {12, "acc_alt_ten_sup_losa_cm.cm", ".sig", "**Tensiones superiores de la losa", 43973, 53, 0, 1,
     5},
    {12, "acc_alt_ten_inf_losa_cm.cm", ".sig", "**Tensiones inferiores de la losa", 43974, 53, 0, 1,
     5},
    {13, "tiempo_pre.pre", ".def", "**Tiempo presentación", 15, 0, 1, 4, 6},
    {13, "def_pre.pre", ".def", "**Deformacion presentación", 20, 0, 2, 4, 6},
    {13, "tension_hormigon.pre", ".sig", "**Tensiones en el hormigón", 22, 53, 0, 1, 8},
    {13, "Tensiones_acero.pre", ".psv", "**Tensiones en el acero", 21, 45, 0, 1, 6},
};
// The functions below pick their series by position, 0 to 40. This stops the build when a row is
// added or removed, but not when two rows change places, so the positions must be checked by hand
// after a reordering.
static_assert(std::size(kSeries) == 41);

// `indice` is used unchecked and must lie in the table. A failed extraction shows its message and
// returns normally.
void extrae_serie(int indice) {
  const Serie& s = kSeries[indice];
  const std::string origen = TituloObra + s.extension;
  if (s.columna_x == 0) {
    extrae_columna_bloque(origen, s.destino, s.titulo, s.lineas_despues, s.columna,
                          s.caracteres_saltados, s.lineas_cabecera);
  } else {
    // The y column is passed before the x column, as the extractor expects.
    extrae_dos_columnas_bloque(origen, s.destino, s.titulo, s.lineas_despues, s.columna,
                               s.columna_x, s.caracteres_saltados, s.lineas_cabecera);
  }
}

}  // namespace

void extrae_momento_barra7() { extrae_serie(0); }
void extrae_tiempo_tensiones_apoyo() { extrae_serie(1); }
void extrae_tension_sup_apoyo() { extrae_serie(2); }
void extrae_tension_inf_apoyo() { extrae_serie(3); }
// Seven characters are the length of the "Tiempo:" that opens the time lines of the force file, so
// the real that follows it is the time.
void extrae_tiempo_esfuerzos_apoyo() { extrae_serie(4); }
void extrae_momento_apoyo_extremo() { extrae_serie(5); }
void extrae_tiempo_continuidad() { extrae_serie(6); }
void extrae_momento_continuidad() { extrae_serie(7); }
void extrae_tension_sup_tesado() { extrae_serie(8); }
void extrae_tension_inf_tesado() { extrae_serie(9); }
void extrae_tension_sup_viga_inf() { extrae_serie(10); }
void extrae_tension_inf_viga_inf() { extrae_serie(11); }
void extrae_tension_sup_losa_inf() { extrae_serie(12); }
void extrae_tension_inf_losa_inf() { extrae_serie(13); }
void extrae_tiempo1() { extrae_serie(14); }
void extrae_tiempo2() { extrae_serie(15); }
void extrae_def_curv1_cv1() { extrae_serie(16); }
void extrae_def_curv2_cv1() { extrae_serie(17); }
void extrae_flecha_cv1() { extrae_serie(18); }
void extrae_tiempo_apoyo() { extrae_serie(19); }
void extrae_def_curv_apoyo() { extrae_serie(20); }
void extrae_tiempo_cv() { extrae_serie(21); }
void extrae_momento_cv1() { extrae_serie(22); }
void extrae_momento_cv2() { extrae_serie(23); }
void extrae_momento_apoyo() { extrae_serie(24); }
void extrae_def_curv1_cv2() { extrae_serie(25); }
void extrae_def_curv2_cv2() { extrae_serie(26); }
void extrae_tension_sup_viga_hl() { extrae_serie(27); }
void extrae_tension_inf_viga_hl() { extrae_serie(28); }
void extrae_tension_sup_viga_hcont() { extrae_serie(29); }
void extrae_tension_inf_viga_hcont() { extrae_serie(30); }
void extrae_tension_sup_losa_hcont() { extrae_serie(31); }
void extrae_tension_inf_losa_hcont() { extrae_serie(32); }
void extrae_tension_sup_viga_cm() { extrae_serie(33); }
void extrae_tension_inf_viga_cm() { extrae_serie(34); }
void extrae_tension_sup_losa_cm() { extrae_serie(35); }
void extrae_tension_inf_losa_cm() { extrae_serie(36); }
void extrae_tiempo_presentacion() { extrae_serie(37); }
void extrae_deformacion_presentacion() { extrae_serie(38); }
void extrae_tension_hormigon_presentacion() { extrae_serie(39); }
void extrae_tension_acero_presentacion() { extrae_serie(40); }

// Runs the matching series in table order: option 4 has one, option 9 has thirteen. An option
// without series, such as 1, does nothing. Each series opens its source afresh, so one that fails
// does not stop the rest, and a missing source brings one message per series.
void ejecuta_extractores_opcion(int opcion) {
  for (int i = 0; i < static_cast<int>(std::size(kSeries)); ++i) {
    if (kSeries[i].opcion == opcion) extrae_serie(i);
  }
}
