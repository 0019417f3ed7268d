/*
 * Fills the records of abutments 1 and 2 from the bearing block of ArchivoDatos, completes
 * catalogue bearings from LSTPOTS.DB and shows the result in the data window. lee_apoyos_estribos
 * clears the records, finds the block and hands each abutment's two lines to lee_apoyos_estribo.
 * There the bearing line has to come first, because its type selects the fields and its count
 * limits how many positions are read. Pier lines are skipped by counting from num_vanos, so a
 * wrong span count makes other lines pass for abutment 2. lee_numero_apoyos_estribos is a separate
 * pass over the same block that takes just the two counts.
 */
#include "drawings/abutments/apoyos_estribos.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Columns of the catalogue tables, after the denomination, as the record fields that receive them.
using CampoApoyo = std::string datos_geometria_apoyos::*;
using D = datos_geometria_apoyos;

// The order is that of the numbers in a catalogue row, and the list's length also sets how many
// numbers a row has: 15 fields here plus the denomination make 16. Adding, dropping or moving an
// entry shifts the values of the fields after it.
const std::vector<CampoApoyo> kColumnasPL = {&D::d0, &D::da, &D::ta, &D::ws, &D::ls,
                                              &D::th, &D::v,  &D::di, &D::tb, &D::tr,
                                              &D::tp, &D::dt, &D::t6, &D::tl, &D::bp};
// Compared with the PL table this one has h after v, and neither dt nor t6.
const std::vector<CampoApoyo> kColumnasPF = {&D::d0, &D::da, &D::ta, &D::ws, &D::ls,
                                              &D::th, &D::v,  &D::h,  &D::di, &D::tb,
                                              &D::tr, &D::tp, &D::tl, &D::bp};
const std::vector<CampoApoyo> kColumnasPU = {&D::d0, &D::da, &D::ta, &D::ws, &D::ls, &D::th,
                                              &D::v,  &D::h,  &D::di, &D::tb, &D::tr, &D::tp,
                                              &D::dt, &D::t6, &D::tl, &D::bp};

// The whole-number count of a bearing line's first field: an empty line gives 0; a text that does
// not read as a number throws ErrorConversion.
int numero_de_linea_apoyos(const std::string& linea) {
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ' ', n, campos);
  if (n < 1 || campos[1].empty()) return 0;
  // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
  return static_cast<int>(redondea_par(convierte_real_sistema(campos[1])));
}

// The catalogue rows hold no more than this many numbers.
constexpr int kMaxNumerosFila = 17;

// Reads the numbers of the next catalogue row into `fila`; a line break between two numbers does
// not end the row, and the rest of the line after its last number is passed over. False at a line
// beginning with "**" (the next table) or at the end of the file.
bool lee_fila_catalogo_apoyos(TArchivoTexto& f, int numeros, std::vector<double>& fila) {
  fila.clear();
  while (static_cast<int>(fila.size()) < numeros) {
    // A row cut short by the end of the file counts as no row; the numbers gathered so far are not
    // used by the caller.
    if (f.fin_archivo()) return false;
    const std::string linea = f.lee_linea();
    if (linea.rfind("**", 0) == 0) return false;
    int n = 0;
    TCampos campos;
    separa_campos_linea_planos(linea, ' ', n, campos);
    // Stops at the last number wanted, even in mid-line. The next call starts on a new line, so
    // with 16 numbers a row written as 10 and 6 takes two lines, and a remark after the sixteenth
    // is never converted.
    for (int i = 1; i <= n && static_cast<int>(fila.size()) < numeros; ++i) {
      if (campos[i].empty()) continue;
      double x = 0.0;
      // Applies to every row passed on the way to the wanted one, so a stray text among another
      // bearing's numbers also ends the search.
      if (!convierte_real(campos[i], x)) {
        throw ErrorConversion("'" + campos[i] + "' no es un valor real válido");
      }
      fila.push_back(x);
    }
  }
  return true;
}

}  // namespace

// Picks table and column list by type, then reads rows in file order until the first match; a
// later row with the same denomination is not reached. Types 0 and 1 return false without a memo
// line.
bool busca_apoyo_catalogo(TArchivoTexto& catalogo, datos_geometria_apoyos& apoyo) {
  double tipo = 0.0;
  if (!intenta_real_sistema(apoyo.tipo_definitivo, tipo)) return false;
  const std::vector<CampoApoyo>* columnas = nullptr;
  std::string cabecera;
  if (tipo == 2.0) {
    columnas = &kColumnasPL;
    cabecera = "**APOYOS_PL";
  } else if (tipo == 3.0) {
    columnas = &kColumnasPF;
    cabecera = "**APOYOS_PF";
  } else if (tipo == 4.0) {
    columnas = &kColumnasPU;
    cabecera = "**APOYOS_PU";
  } else {
    return false;
  }
  // Leaves the catalogue at the line after the table's header, where the first row begins.
  busca_cabecera_planos(cabecera, catalogo);
  const int numeros = static_cast<int>(columnas->size()) + 1;
  std::vector<double> fila;
  fila.reserve(kMaxNumerosFila);
  while (lee_fila_catalogo_apoyos(catalogo, numeros, fila)) {
    if (std::to_string(redondea_par(fila[0])) != apoyo.deno) continue;
    apoyo.deno_numero = formatea_general(fila[0]);
    for (std::size_t i = 0; i < columnas->size(); ++i) {
      // fila[0] is the denomination, so column i of the list sits at fila[i + 1]: in every table
      // d0 comes from fila[1].
      apoyo.*((*columnas)[i]) = formatea_general(fila[i + 1]);
    }
    // The PF table has no dt column, so the field gets a fixed "0".
    if (tipo == 3.0) apoyo.dt = "0";
    return true;
  }
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu("No existe el apoyo " + apoyo.deno + " en " + cabecera);
  return false;
}

namespace {

// Bearing line of one abutment (step of lee_apoyos_estribos): the fields by the bearing's kind,
// normalised, and the catalogue values for a catalogue bearing.
void lee_linea_apoyos_estribo(const std::string& linea, datos_geometria_apoyos& a) {
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ' ', n, campos);
  // Fields missing at the end of a short line read as "0", so a line holding just the count gives
  // type 0 and takes the elastomeric branch.
  auto campo = [&](int i) { return i <= n ? campos[i] : std::string("0"); };
  a.numero_apoyos = campo(1);
  a.tipo_definitivo = campo(2);
  const double tipo = convierte_real_sistema(a.tipo_definitivo);
  convierte_formato_dato(a.numero_apoyos, "número de apoyos");
  convierte_formato_dato(a.tipo_definitivo, "tipo definitivo");
  if (tipo < 2.0) {
    a.altura_bruta = campo(3);
    a.ancho = campo(4);
    a.largo = campo(5);
    a.altura_neta = campo(6);
    convierte_formato_dato(a.altura_bruta, "altura bruta");
    convierte_formato_dato(a.ancho, "ancho");
    convierte_formato_dato(a.largo, "largo");
    convierte_formato_dato(a.altura_neta, "altura neta");
    return;
  }
  a.deno = campo(3);
  a.L1 = campo(4);
  a.L2 = campo(5);
  // Provisional for a catalogue bearing: ws is also a catalogue column, so a matching row replaces
  // this value. It stays when the catalogue does not open or has no such row.
  a.ws = campo(6);
  convierte_formato_dato(a.deno, "denominación");
  convierte_formato_dato(a.L1, "L1");
  convierte_formato_dato(a.L2, "L2");
  convierte_formato_dato(a.ws, "Ws");
  TArchivoTexto catalogo;
  catalogo.asigna(CarpetaPrograma + "\\LSTPOTS.DB");
  if (!catalogo.abre_lectura()) {
    resultado_es();
    muestra_error_ok("Archivo NO encontrado :lstpots.db");
    // Not fatal: the record keeps what the bearing line gave, and the caller goes on to the
    // positions.
    return;
  }
  busca_apoyo_catalogo(catalogo, a);
  catalogo.cierra();
}

// Position line: positions 1 to numero_apoyos (at most the record's 50), "0" where the line has
// none.
void lee_posiciones_apoyos_estribo(const std::string& linea, datos_geometria_apoyos& a) {
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ' ', n, campos);
  // The limit keeps the index inside the record's position table. A count of zero or less reads no
  // positions.
  const int numero = std::min(convierte_entero_sistema(a.numero_apoyos), kMaxApoyosEstribo);
  for (int i = 1; i <= numero; ++i) {
    a.d[i] = i <= n ? campos[i] : "0";
    convierte_formato_dato(a.d[i], "d" + std::to_string(i));
  }
}

// A bridge has at least one span: abutment 2 is never read from abutment 1's lines.
int vanos_apoyos(int num_vanos) { return std::max(num_vanos, 1); }

}  // namespace

// Only the upper limit is tested: 15 passes, 16 is refused, and zero or a negative count passes.
bool admite_numero_apoyos_estribo(int estribo, int numero) {
  if (numero <= kColumnasReplanteoApoyos) return true;
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu("Estribo " + std::to_string(estribo) + ": " + std::to_string(numero) +
                       " apoyos; no se admiten más de " +
                       std::to_string(kColumnasReplanteoApoyos));
  return false;
}

void lee_numero_apoyos_estribos(TablaFija<std::int32_t, 1, kMaxEstribos>& numero_apoyos,
                                const std::string& cabecera, int num_vanos) {
  for (int i = 1; i <= kMaxEstribos; ++i) numero_apoyos[i] = 0;
  bool existe = false;
  comprueba_cabecera_datos(cabecera, existe);
  if (!existe) return;
  const int vanos = vanos_apoyos(num_vanos);
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  try {
    busca_cabecera_planos(cabecera, f);
    numero_apoyos[1] = numero_de_linea_apoyos(f.lee_linea());
    // One line of abutment 1 has been read; its position line and two lines for each of the vanos
    // - 1 piers remain. With 3 spans 5 lines are skipped and the seventh is abutment 2's bearing
    // line.
    f.salta_lineas(2 * vanos - 1);
    numero_apoyos[2] = numero_de_linea_apoyos(f.lee_linea());
  } catch (const ErrorConversion&) {
    f.cierra();
    escribe_mensaje_menu("Error de conversión en " + cabecera);
    throw;
  }
  f.cierra();
  // A count the setting-out table cannot hold is refused (lee_apoyos_estribos reports it).
  for (int i = 1; i <= 2; ++i) {
    if (numero_apoyos[i] > kColumnasReplanteoApoyos) numero_apoyos[i] = 0;
  }
}

void muestra_datos_apoyos(const TablaFija<datos_geometria_apoyos, 1, kMaxEstribos>& apoyos) {
  if (VentanaEstribos == nullptr) return;
  for (int k = 1; k <= 2; ++k) {
    const datos_geometria_apoyos& a = apoyos[k];
    int numero = 0;  // stays 0 for a count that is no whole number
    convierte_entero(a.numero_apoyos, numero);
    numero = std::min(numero, kMaxApoyosEstribo);
    // The test compares texts, so anything other than exactly "0" or "1" goes to the catalogue
    // grid.
    if (a.tipo_definitivo != "0" && a.tipo_definitivo != "1") {
      const std::string rejilla = k == 1 ? "StringGrid16" : "StringGrid17";
      VentanaEstribos->muestra_rejilla(rejilla, true);
      VentanaEstribos->muestra_rejilla(k == 1 ? "StringGrid7" : "StringGrid8", false);
      const std::string* filas[] = {&a.numero_apoyos, &a.tipo_definitivo, &a.deno, &a.d0, &a.da,
                                    &a.ta, &a.ws, &a.ls, &a.th, &a.v, &a.di, &a.tb, &a.tr, &a.tp,
                                    &a.dt, &a.t6, &a.tl, &a.bp, &a.h};
      int fila = 0;
      for (const std::string* t : filas) VentanaEstribos->pon_celda(rejilla, 1, ++fila, *t);
      for (int i = 1; i <= numero; ++i) VentanaEstribos->pon_celda(rejilla, 1, 19 + i, a.d[i]);
      VentanaEstribos->pon_celda(rejilla, 1, 25, "");
    } else {
      const std::string rejilla = k == 1 ? "StringGrid7" : "StringGrid8";
      VentanaEstribos->muestra_rejilla(rejilla, true);
      VentanaEstribos->muestra_rejilla(k == 1 ? "StringGrid16" : "StringGrid17", false);
      const std::string* filas[] = {&a.numero_apoyos, &a.altura_bruta, &a.ancho, &a.largo,
                                    &a.tipo_provisional, &a.tipo_definitivo, &a.altura_neta};
      int fila = 0;
      for (const std::string* t : filas) VentanaEstribos->pon_celda(rejilla, 1, ++fila, *t);
      for (int i = 1; i <= numero; ++i) {
        VentanaEstribos->pon_celda(rejilla, 0, 8 + i, "d" + std::to_string(i));
        VentanaEstribos->pon_celda(rejilla, 1, 8 + i, a.d[i]);
      }
    }
  }
}

namespace {

// Bearing line and position line of abutment `estribo` into its record.
void lee_apoyos_estribo(TArchivoTexto& f, int estribo, datos_geometria_apoyos& a) {
  lee_linea_apoyos_estribo(f.lee_linea(), a);
  const std::string posiciones = f.lee_linea();
  // Both lines are already consumed here, so a refused abutment 1 still leaves the file where the
  // skip to abutment 2 expects it.
  if (!admite_numero_apoyos_estribo(estribo, convierte_entero_sistema(a.numero_apoyos))) {
    pon_ceros_apoyos(a);
    return;
  }
  lee_posiciones_apoyos_estribo(posiciones, a);
}

}  // namespace

void lee_apoyos_estribos(TablaFija<datos_geometria_apoyos, 1, kMaxEstribos>& apoyos,
                         int num_vanos, const std::string& cabecera) {
  for (int i = 1; i <= kMaxEstribos; ++i) pon_ceros_apoyos(apoyos[i]);
  if (VentanaEstribos != nullptr) {
    // Done before the header is looked for, so a block that is absent leaves zeros here instead of
    // an earlier bearing's values.
    for (int fila = 1; fila <= 10; ++fila) {
      VentanaEstribos->pon_celda("StringGrid7", 1, fila, "0");
      VentanaEstribos->pon_celda("StringGrid8", 1, fila, "0");
    }
  }
  pasa_cabecera_est(cabecera);
  // A local copy, so that the header test, the search and the error message all use the same name.
  const std::string cab = cabecera_pasada_est;
  bool existe = false;
  comprueba_cabecera_datos(cab, existe);
  if (!existe) return;
  const int vanos = vanos_apoyos(num_vanos);
  TArchivoTexto f;
  abre_lectura_planos(f, "", ArchivoDatos);
  try {
    busca_cabecera_planos(cab, f);
    lee_apoyos_estribo(f, 1, apoyos[1]);
    // Here both lines of abutment 1 are consumed, so only the piers are skipped: 4 lines with 3
    // spans, none with one.
    f.salta_lineas(2 * (vanos - 1));
    lee_apoyos_estribo(f, 2, apoyos[2]);
  } catch (const ErrorConversion&) {
    // The file is closed before the error goes on to the caller. The page is not refilled in that
    // case, though abutment 1's record may already hold its new values.
    f.cierra();
    escribe_mensaje_menu("Error de conversión en " + cab);
    throw;
  }
  informa_error_io_planos(ArchivoDatos);
  muestra_datos_apoyos(apoyos);
  f.cierra();
}
