// Section types of the deck: their characteristics tables, section scripts, bar assignment and
// interior-geometry files.

#include "bridges/composite/seccion_tablero.hpp"

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/escritos_seccion_mixta.hpp"
#include "bridges/composite/generacion_km.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/propiedades_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

// Stays 0 until lee_secciones_mixtas_zevu reads a count. A run refills only entries 1 to this
// number in the two section tables, so higher entries can still hold types of an earlier run.
int NumeroSeccionesTipo = 0;
TablaFija<seccion_mixta, 1, kMaxSeccionesTipoTablero> SeccionesBrutas;
TablaFija<seccion_mixta, 1, kMaxSeccionesTipoTablero> SeccionesBrutasFisuradas;
TTablaBarrasVano TipoSeccionInicioBarra;
TTablaBarrasVano TipoSeccionFinBarra;
TablaFija<double, 1, kMaxVanosTablero> SeparacionRigidizadores;

namespace {

constexpr int kModuloTablas = 1;
constexpr const char* kLog = "RUD.LOG";

// Without a main status output the text is dropped and the reading goes on.
void muestra_estado_tablero(const std::string& texto) {
  if (SalidaEstado* barra = salida_estado_principal()) barra->muestra_estado(texto);
}

// The characteristics the three tables list: area, centroid, Iy of the active parts, Iz and the
// torsion constant.
void calcula_caracteristicas(seccion_mixta& s) {
  // The results are left in s itself, so a caller that still needs the section as read must pass a
  // copy.
  calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0);
  calcula_inercia_transversal_mixta(s);
  calcula_torsion_bredt_seccion(s);
}

// Leaves f open after the column heads; the caller appends one row per type and closes it.
void crea_tabla_caracteristicas(TArchivoTexto& f, const std::string& sufijo,
                                const std::string& titulo) {
  crea_archivo_zir(f, CarpetaProyecto + NombreObra + sufijo);
  escribe_cabeza_tabla_tablero(f, titulo,
                               {"Sección   cdg        Ar        Iy       Iz        Ix",
                                "           m         m2      E-02 m4  E-02 m4   E-02 m4"});
}

// Each type gets its own file in a folder of the job: type 3 goes to SXB3.qs. The folder path is
// made first because the file is created inside it.
void escribe_script_seccion(const seccion_mixta& s, int n) {
  const std::string carpeta = CarpetaKalmor + "ZIR.$SG\\" + NombreObra + "tab.$KM";
  crea_ruta_carpetas(carpeta);
  TArchivoTexto f;
  crea_archivo_zir(f, carpeta + "\\SXB" + entero_a_texto(n) + ".qs");
  escribe_seccion_mix(s, f);
  f.cierra();
}

void escribe_linea_geometria(TArchivoTexto& f, int tipo) {
  std::string linea;
  // Negative zero compares equal to 0.0, so the test replaces it with plain zero and keeps a stray
  // minus sign out of the column.
  for (double v : calcula_geometria_seccion_intermedia(SeccionesBrutas[tipo]))
    linea += formatea_fijo(v == 0.0 ? 0.0 : v, 4, 10);
  f.escribe_linea(linea);
}

// Relies on both assignment tables having been set to 0 beforehand, since 0 is what marks a bar as
// unassigned.
void lee_asignacion_secciones(const std::string& archivo) {
  muestra_estado_tablero("Lectura de asignación de secciones tipo...");
  lee_secciones_en_barras(archivo, [](int i, int m, const std::vector<asignacion_secciones>& l) {
    // m stiffeners cut the span into m + 1 equal panels: a 40 m span with 7 of them gives 5 m, and
    // with none the spacing is the whole span.
    SeparacionRigidizadores[i] = LongitudVano[i] / (m + 1);
    for (const asignacion_secciones& a : l)
      for (int b = a.primera; b <= a.ultima; ++b) {
        // Lines are applied in file order, so a general line for bars 1 to 20 can be followed by
        // one that changes only bars 9 to 12.
        TipoSeccionInicioBarra[i][b] = a.inicio;
        TipoSeccionFinBarra[i][b] = a.fin;
      }
    // Checked only after all the lines of the span are applied, because they may come in any
    // order. Both ends must be set, and the first bar that lacks one is reported.
    for (int b = 1; b <= DivisionesVano; ++b)
      if (TipoSeccionInicioBarra[i][b] == 0 || TipoSeccionFinBarra[i][b] == 0)
        detiene_con_mensaje("Vano: " + entero_a_texto(i) + " Barra: " + entero_a_texto(b) +
                            " Secci¢n_tipo no asignada");
  });
}

}  // namespace

// Keeps no data of its own: `vano` is called while the file is still open, before the next span is
// read, and decides what the lines mean.
void lee_secciones_en_barras(
    const std::string& archivo,
    const std::function<void(int, int, const std::vector<asignacion_secciones>&)>& vano) {
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  const std::string cab = "**SECCIONES_EN_BARRAS";
  cabecera(cab, f, kLog);
  for (int i = 1; i <= NumeroVanos; ++i) {
    const int c = f.lee_entero();
    const int m = f.lee_entero();
    // Skips the rest of the line, so anything written after the two numbers is ignored.
    f.salta_linea();
    std::vector<asignacion_secciones> lineas;
    for (int l = 1; l <= c; ++l) {
      asignacion_secciones a;
      a.primera = f.lee_entero();
      a.ultima = f.lee_entero();
      a.inicio = f.lee_entero();
      a.fin = f.lee_entero();
      f.salta_linea();
      lineas.push_back(a);
    }
    // A span with c = 0 is still handed over, with an empty list, so the callback sees every span
    // number once.
    vano(i, m, lineas);
  }
  // Done before closing, while f still stands for the file whose name is passed.
  comprueba_lectura_zir(cab, f.nombre());
  f.cierra();
}

// Writes only the head; the rows are the caller's. The margin has to be repeated before each line
// because it is written as separate text.
void escribe_cabeza_tabla_tablero(TArchivoTexto& f, const std::string& titulo,
                                  std::initializer_list<const char*> columnas) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloTablas, kSangriaListadoTablero);
  escribe_sangria_zevu(f);
  escribe_separador_zevu(f);
  escribe_sangria_zevu(f);
  f.escribe_linea(titulo);
  escribe_sangria_zevu(f);
  escribe_separador_zevu(f);
  for (const char* c : columnas) {
    escribe_sangria_zevu(f);
    f.escribe_linea(c);
  }
  escribe_sangria_zevu(f);
  escribe_separador_zevu(f);
}

// The inner block reads just the count and closes the file, as the types and the assignment are
// later read by passing the path again.
void lee_secciones_mixtas_zevu(const std::string& archivo, int /*modo*/) {
  {
    TArchivoTexto f;
    abre_lectura_zir(f, archivo);
    muestra_estado_tablero("Lectura caracteristicas de secciones mixtas...");
    const std::string cab = "**SECCIONES_TIPO_MIXTA";
    cabecera(cab, f, kLog);
    NumeroSeccionesTipo = f.lee_entero();
    f.salta_linea();
    comprueba_lectura_zir(cab, f.nombre());
    f.cierra();
  }
  // Stops a bad count before any table is indexed or result file created. 0 and 1291 are accepted,
  // 1292 is not.
  if (NumeroSeccionesTipo < 0 || NumeroSeccionesTipo > kMaxSeccionesTipoTablero)
    lanza_fuera_de_rango(NumeroSeccionesTipo, 0, kMaxSeccionesTipoTablero);
  crea_carpetas_resultados_km();
  // Without this, a bar missing from the new data would keep its type from an earlier run and pass
  // the check for unassigned bars.
  TipoSeccionInicioBarra.llena({});
  TipoSeccionFinBarra.llena({});

  TArchivoTexto brutas, fisuradas, metalicas;
  crea_tabla_caracteristicas(brutas, "SECB.RES",
                             "CARACTERISTICAS MECANICAS DE LAS SECCIONES TIPO BRUTAS");
  crea_tabla_caracteristicas(fisuradas, "SECF.RES",
                             "CARACTERISTICAS MECANICAS DE LAS SECCIONES TIPO BRUTAS FISURADAS");
  crea_tabla_caracteristicas(metalicas, "SECM.RES",
                             "CARACTERISTICAS MECANICAS DE LAS SECCIONES TIPO METALICAS");
  for (int n = 1; n <= NumeroSeccionesTipo; ++n) {
    seccion_mixta s;
    lee_seccion_mixta_tipo(archivo, s, n);
    // The table gets a copy and the characteristics are worked out on that copy, so s stays as
    // read for the script and for the reductions below.
    SeccionesBrutas[n] = s;
    escribe_script_seccion(s, n);

    calcula_caracteristicas(SeccionesBrutas[n]);
    escribe_caracteristicas_seccion_res(brutas, SeccionesBrutas[n], n);

    // From here s itself is reduced: it loses its top slab, and the cracked entry is copied from
    // it before its characteristics are worked out.
    anula_losa_superior(s);
    SeccionesBrutasFisuradas[n] = s;
    calcula_caracteristicas(SeccionesBrutasFisuradas[n]);
    escribe_caracteristicas_seccion_res(fisuradas, SeccionesBrutasFisuradas[n], n);

    // Starts from the s already without its top slab. The steel section is not kept in a table;
    // only its listing row remains, so this must be the last use of s.
    calcula_seccion_metalica(s);
    calcula_caracteristicas(s);
    escribe_caracteristicas_seccion_res(metalicas, s, n);
  }
  brutas.cierra();
  fisuradas.cierra();
  metalicas.cierra();

  // Comes after the loop because the geometry files look up each assigned type in SeccionesBrutas,
  // which must be filled by then.
  lee_asignacion_secciones(archivo);
  escribe_geometria_secciones_int_rio();
}

// Needs SeccionesBrutas and both assignment tables complete, as each type number is used directly
// as an index.
void escribe_geometria_secciones_int_rio() {
  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + ".INT");
  f.escribe_linea("**GEOMETRIA_SEC_INT");
  // Starts at bar 2 because the start of bar 1 is a support section, which goes to the other file.
  // With 20 bars a span gives 19 lines.
  for (int i = 1; i <= NumeroVanos; ++i)
    for (int j = 2; j <= DivisionesVano; ++j) escribe_linea_geometria(f, TipoSeccionInicioBarra[i][j]);
  f.cierra();

  crea_archivo_zir(f, BaseObra + ".RIO");
  f.escribe_linea("**GEOMETRIA_RIOSTRAS");
  for (int i = 1; i <= NumeroVanos; ++i) escribe_linea_geometria(f, TipoSeccionInicioBarra[i][1]);
  // The far end of the deck has no following bar whose start could describe it, so the end type of
  // the last bar is used. Three spans thus give four lines.
  escribe_linea_geometria(f, TipoSeccionFinBarra[NumeroVanos][DivisionesVano]);
  f.cierra();
}
