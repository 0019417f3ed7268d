/*
 * Reads the tables the serviceability listings work from and turns bar and station numbers into
 * chainages, span lengths and the left part of listing rows. The text readers shown here open
 * their table, reach the row by counting lines from a heading or from the top, and close it again,
 * so no file position is kept between calls. The chainage functions need a TableroElsBJ already
 * filled by lee_tablero_els_bj. Bars, stations, spans, sides and split fields count from 1, while
 * the vector of isostatic stresses counts from 0.
 */
#include "bridges/twin_girder/convenciones_els_bj.hpp"

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/momentos_metal_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

namespace {

constexpr const char* kLogEls = "ZIR.LOG";

// The line of station s of a table headed "[SECCIONES]", split at blanks.
TCampos lee_fila_secciones_els(const std::string& archivo, int s, int& n) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  cabecera_log("[SECCIONES]", f, kLogEls);
  // Five lines of table head plus the s - 1 rows of the earlier stations.
  f.salta_lineas(s + 4);
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  f.cierra();
  return campos;
}

}  // namespace

// The order matters: the spans and divisions read first are arguments of the setting-out reading.
void lee_tablero_els_bj(TableroElsBJ& t) {
  lee_divisiones_tablero_bj(t.vanos, t.divisiones);
  lee_replanteo_planta_bj(BaseObra, t.vanos, t.divisiones, t.replanteo);
}

double pk_seccion_els_bj(const TableroElsBJ& t, int s) { return t.replanteo[s][kReplanteoPK]; }

double abscisa_seccion_els_bj(const TableroElsBJ& t, int s) {
  return pk_seccion_els_bj(t, s) - pk_seccion_els_bj(t, 1);
}

// With 10 divisions, span 2 runs from station 11 to station 21.
double longitud_vano_els_bj(const TableroElsBJ& t, int j) {
  return pk_seccion_els_bj(t, j * t.divisiones + 1) -
         pk_seccion_els_bj(t, (j - 1) * t.divisiones + 1);
}

// The origin is the first station of the span that holds bar n, so the two bars meeting at a pier
// measure their common station from different origins.
double abscisa_en_vano_els_bj(const TableroElsBJ& t, int n, int lado) {
  const int primera = (vano_barra_els_bj(n, t.divisiones) - 1) * t.divisiones + 1;
  return pk_seccion_els_bj(t, seccion_lado_els_bj(n, lado)) - pk_seccion_els_bj(t, primera);
}

void lee_momentos_metal_els_bj(int vanos, int divisiones, TValoresBarraSeccion& momentos) {
  const std::string archivo = BaseObra + ".MET";
  if (!existe_archivo(archivo)) {
    // These values are dropped: the call is made for the file it leaves, and the moments returned
    // are read from the text in both cases.
    TValoresBarraSeccion calculados;
    escribe_momentos_metal_bj(CarpetaKalmor + "/" + NombreObra + ".K4P/", calculados);
  }
  TArchivoTexto f;
  abre_lectura(f, archivo);
  cabecera_log("[MYMETAL]", f, kLogEls);
  for (int n = 1; n <= vanos * divisiones; ++n) {
    int k = 0;
    TCampos campos;
    separa_campos(f.lee_linea(), ' ', k, campos);
    const std::string mensaje =
        "Error al leer de archivo " + ruta_pantalla(archivo) + " en barra " + std::to_string(n);
    lee_real(campos[2], momentos[n][1], mensaje);
    lee_real(campos[3], momentos[n][2], mensaje);
    // Each bar takes two lines of the table and only the first is used.
    f.salta_linea();
  }
  f.cierra();
}

std::vector<TensionesIsostaticasBJ> lee_tensiones_isostaticas_els_bj(const std::string& extension,
                                                                     int vanos, int divisiones,
                                                                     int columnas) {
  const std::string archivo = BaseObra + "." + extension;
  std::vector<TensionesIsostaticasBJ> tensiones(static_cast<std::size_t>(vanos * divisiones + 1),
                                                TensionesIsostaticasBJ{});
  // Only 4 or 6 columns are read, so a request for 5 gives 4. The entries not read keep their
  // initial value.
  columnas = columnas < 6 ? 4 : 6;
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  cabecera_log("[TENSIONES EN LA SECCIÓN]", f, kLogEls);
  f.salta_lineas(5);
  for (int s = 1; s <= vanos * divisiones + 1; ++s) {
    int k = 0;
    TCampos campos;
    separa_campos(f.lee_linea(), ' ', k, campos);
    const std::string mensaje =
        "Error al leer de archivo " + ruta_pantalla(archivo) + " en sección " + std::to_string(s);
    // The stresses start at the third field of the row; the test on k keeps the access within the
    // fields the row has.
    for (int i = 0; i < columnas; ++i)
      lee_real(i + 3 <= k ? campos[i + 3] : std::string(),
               tensiones[static_cast<std::size_t>(s - 1)][static_cast<std::size_t>(i)], mensaje);
  }
  f.cierra();
  return tensiones;
}

ExtremosKm2ElsBJ lee_barra_km2_els_bj(const std::string& tabla, int componente, int n, int lado) {
  const std::string ruta = ruta_tabla_km2_bj("svf", tabla, componente);
  // My: field 7 of the MIN row (bar and distance first), field 5 of the MAX row; Vz two before.
  const int campo_min = componente == 3 ? 5 : 7;
  const int campo_max = campo_min - 2;
  TArchivoTexto f;
  abre_lectura(f, ruta);
  // Each bar takes 7 lines and its second side starts 3 lines after the first. Bar 3, side 2 lies
  // 14 + 3 = 17 lines past the table head, with the MIN row first and the MAX row next.
  f.salta_lineas(kLineasCabezaKm2BJ + 7 * (n - 1) + 3 * (lado - 1));
  int k = 0;
  TCampos fila_min, fila_max;
  separa_campos(f.lee_linea(), ' ', k, fila_min);
  separa_campos(f.lee_linea(), ' ', k, fila_max);
  f.cierra();
  const std::string mensaje =
      "Error al leer de " + ruta_pantalla(ruta) + " en barra " + std::to_string(n);
  ExtremosKm2ElsBJ r;
  lee_real(fila_min[campo_min], r.minimo, mensaje);
  lee_real(fila_max[campo_max], r.maximo, mensaje);
  return r;
}

// Each group c takes three columns, of which the first two are read: c = 2 gives columns 7 and 8.
CdgInerciaElsBJ lee_seccion_tabla_els_bj(const std::string& extension, int s, int c) {
  return {lee_valor_tabla_bj(BaseObra, extension, s, 3 * c + 1),
          lee_valor_tabla_bj(BaseObra, extension, s, 3 * c + 2)};
}

// The row is chosen by s; n appears only in the error message.
CdgInerciaElsBJ viga_menor_inercia_els_bj(const std::string& extension, int s, int n) {
  const std::string archivo = BaseObra + "." + extension;
  int campos_fila = 0;
  const TCampos campos = lee_fila_secciones_els(archivo, s, campos_fila);
  const std::string mensaje =
      "Error al leer de archivo " + ruta_pantalla(archivo) + " en la sección " + std::to_string(n);
  const auto columna = [&](int c) {
    CdgInerciaElsBJ v;
    lee_real(campos[3 * c + 1], v.y, mensaje);
    lee_real(campos[3 * c + 2], v.I, mensaje);
    return v;
  };
  const CdgInerciaElsBJ v1 = columna(1);
  const CdgInerciaElsBJ v2 = columna(2);
  // With equal inertias the second girder is taken; a third replaces the choice only when its
  // inertia is strictly smaller.
  CdgInerciaElsBJ menor = v1.I >= v2.I ? v2 : v1;
  if (campos_fila >= 10) {
    const CdgInerciaElsBJ v3 = columna(3);
    if (v3.I < menor.I) menor = v3;
  }
  return menor;
}

std::string parte_izquierda_listado_els_bj(int n, int lado, int divisiones, bool primera_linea,
                                           bool con_abscisa, double abscisa_vano) {
  std::string l = "   ";
  // The span number appears once, at the start of the span's first bar: with 8 divisions, at bars
  // 1, 9 and 17. Other rows get three blanks, so the columns stay aligned.
  if (primera_linea && lado == 1 && (n - 1) % divisiones == 0)
    l += entero_tabla_bj(vano_barra_els_bj(n, divisiones), 3);
  else
    l += "   ";
  if (con_abscisa)
    l += real_tabla_bj(abscisa_vano, 8, 2) + (lado == 1 ? "    der " : "    izq ");
  return l;
}
