// The deck's general-data and prestress readers.

#include "drawings/decks/lectura_pretensado_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Parses the deck's general data and its prestress (families, cables, tensioning order, anchor
// plates, sections to draw) out of ArchivoDatos and the companion files of BaseObra into records
// the caller owns. A file reader opens its file afresh, searches for a block header and takes the
// values in order; a thrown ErrorES becomes a pending code that is reported once the block ends.
// The steps build on one another: lee_coordenadas_familias sets the family count that the angle,
// coordinate and cable-count readers loop over, and lee_seccion_dibujo_pretensado combines
// families, cable counts, CablePx and section azimuths.
const std::string kDatosGeneralesPt = "**DATOS_GENERALES";
const std::string kPretensadoPt = "**PRETENSADO";
const std::string kAnclajePretensadoPt = "**ANCLAJE_PRETENSADO";
const std::string kEntregaPt = "**ENTREGA";
const std::string kSeccionesPretensadoPt = "**SECCIONES_PRETENSADO";
const std::string kOrdenTesadoPt = "**ORDEN_TESADO";
const std::string kAsignacionCablesPt = "*ASIGNACION_CABLES_A_TIPOS";
const std::string kCableNumeroPt = "Cable nº ";

// Writes the progress line of a reader.
void empieza_lectura_pt(const std::string& progreso) { escribe_mensaje_menu(progreso); }


// Opens a file for reading with the suite's open; a failure is told by its message box, and the
// reader then reads nothing from it.
bool abre_pt(TArchivoTexto& f, const std::string& archivo) {
  abre_lectura(f, archivo);
  return f.abierto();
}
// The same at a reader's start: on a failure its progress is closed too.
bool abre_pt(TArchivoTexto& f, const std::string& archivo, const std::string& progreso) {
  if (abre_pt(f, archivo)) return true;
  termina_lectura_tablero(progreso);
  return false;
}

// Runs a read; an I/O error stops it and is left pending for the block's check.
template <class F>
void lee_protegido_pt(F&& lectura) {
  // The throw abandons the rest of the lambda, so values assigned before it stand and those after
  // it keep what they held. Only ErrorES is absorbed; other exceptions pass through to the caller.
  try {
    lectura();
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());
  }
}

void cierra_pt(TArchivoTexto& f) {
  // A failing close is swallowed, so it neither escapes the reader nor takes the place of the read
  // error already noted.
  try {
    f.cierra();
  } catch (const ErrorES&) {
  }
}

// The end of a reader: a pending read error reported under the block's header, the file closed,
// the progress closed.
void termina_bloque_pt(TArchivoTexto& f, const std::string& cabecera, const std::string& progreso) {
  // The report comes before the close and the end of the progress line, while the pending code is
  // still the one left by this block's reading.
  muestra_error_io_tablero(cabecera);
  cierra_pt(f);
  termina_lectura_tablero(progreso);
}

// The anchorage code a tensioning value gives: 1 tensioned, 2 not.
int codigo_tesado_pt(double tesado) { return tesado != 0.0 ? 1 : 2; }

// Reals of a text separated by blanks; a malformed one throws the read error of `archivo`.
std::vector<double> reales_texto_pt(const std::string& texto, const std::string& archivo) {
  std::vector<double> valores;
  std::size_t i = 0;
  while (i < texto.size()) {
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) ++i;
    if (i >= texto.size()) break;
    std::size_t j = i;
    while (j < texto.size() && texto[j] != ' ' && texto[j] != '\t') ++j;
    const std::string palabra = texto.substr(i, j - i);
    char* fin = nullptr;
    const double v = std::strtod(palabra.c_str(), &fin);
    // The first test catches a word with no number at all, the second one with leftovers: "3.5"
    // passes, "3.5m" stops at the m and throws 106.
    if (fin == palabra.c_str() || *fin != '\0') throw ErrorES(106, archivo);
    valores.push_back(v);
    i = j;
  }
  return valores;
}

// The second real of a geometry-file point line after its 12-character label (0 when missing).
double segundo_real_punto_pt(const std::string& linea, const std::string& archivo) {
  // Position 13 is the first character after the label. The whole rest of the line is parsed, so a
  // malformed third value throws too, although only the second is used.
  const auto valores = reales_texto_pt(copia_desde(linea, 13), archivo);
  return valores.size() >= 2 ? valores[1] : 0.0;
}

// The deck's size before anything is sized by it: spans within the span table and spans x
// divisions + 1 sections within the section table (the product is never formed out of range). A
// negative count is refused too. Out of bounds, the run ends naming the file, block and value.
void comprueba_tamano_tablero_pt(TArchivoTexto& f, int vanos, int divisiones) {
  const auto rechaza = [&](const std::string& que, int valor, int maximo) {
    // Closed here because detiene_programa ends the run and the reader never gets to its own
    // close.
    cierra_pt(f);
    const std::string linea = "Error en " + kDatosGeneralesPt + " de " +
                              ruta_pantalla(ArchivoDatos) + ": " + que + " " +
                              std::to_string(valor) + " fuera de 0.." + std::to_string(maximo);
    borra_memo_menu();
    fija_color_memo_menu(kRojoMemoTablero);
    escribe_mensaje_menu(linea);
    escribe_mensaje_menu("Error");
    detiene_programa(linea);
  };
  // Must come before the division bound: a negative vanos would otherwise fall into the branch
  // meant for zero spans.
  if (vanos < 0 || vanos > kMaxVanosTablero) rechaza("vanos", vanos, kMaxVanosTablero);
  // Solves vanos x divisiones + 1 <= table size for divisiones, rounding down. With a table of 401
  // and 7 spans the bound is 400 / 7 = 57: 7 x 57 + 1 = 400 fits, while 58 would need 407. Zero
  // spans would divide by zero, hence the separate bound.
  const int maximo = vanos > 0 ? (kMaxSeccionesTablero - 1) / vanos : kMaxSeccionesTablero - 1;
  if (divisiones < 0 || divisiones > maximo) rechaza("divisiones por vano", divisiones, maximo);
}

}  // namespace

void lee_datos_generales_tablero(int& vanos, int& divisiones, double& entrega) {
  const std::string progreso = "Leyendo Datos Generales";
  empieza_lectura_pt(progreso);
  // Relative file names opened from here on, and the Tesado.txt written by lee_orden_tesado,
  // resolve against this folder.
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);
  // Zeroed before the open, so a file that does not open, or a block that fails early, hands back
  // zeros and not the caller's old values.
  vanos = 0;
  divisiones = 0;
  entrega = 0.0;
  TArchivoTexto f;
  if (abre_pt(f, ArchivoDatos)) {
    lee_protegido_pt([&] {
      busca_cabecera_tablero_planos(kDatosGeneralesPt, f);
      vanos = f.lee_entero();
      divisiones = f.lee_entero();
      f.salta_linea();
    });
    // Sampled before the report, so the choice to read the second block does not depend on what
    // reporting does to the pending code.
    const bool error = error_es_pendiente() != 0;
    muestra_error_io_tablero(kDatosGeneralesPt);
    // Checked also after a read error: the count read before it stands.
    comprueba_tamano_tablero_pt(f, vanos, divisiones);
    // After a failed first block the second one is not tried and entrega stays 0.
    if (!error) {
      lee_protegido_pt([&] {
        busca_cabecera_tablero_planos(kEntregaPt, f);
        entrega = f.lee_real();
        f.salta_linea();
      });
      muestra_error_io_tablero(kEntregaPt);
    }
    cierra_pt(f);
  }
  termina_lectura_tablero(progreso);
}

void lee_coordenadas_familias(Reg_FamiliasCables& familias) {
  const std::string progreso = "Leyendo Coord. flias";
  empieza_lectura_pt(progreso);
  TArchivoTexto f;
  if (!abre_pt(f, ArchivoDatos, progreso)) return;
  int n = 0;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(kPretensadoPt, f);
    n = std::max(0, f.lee_entero());
    f.salta_linea();
  });
  // Checked before n is stored or used as an index; every later loop over the families relies on
  // numero_familias lying within the table.
  comprueba_limite_tablero(kPretensadoPt, n, kMaxFamiliasCables);
  familias.numero_familias = n;
  if (n == 0) {
    muestra_error_io_tablero(kPretensadoPt);
    cierra_pt(f);
    termina_lectura_tablero(progreso);
    return;
  }
  lee_protegido_pt([&] {
    for (int i = 1; i <= n; ++i) {
      Reg_FamiliaCable& fam = familias.familias[i];
      fam.abscisa_inicial = f.lee_real();
      fam.cota_inicial = f.lee_real();
      // The third value of the line is read and dropped.
      f.lee_real();
      f.salta_linea();
      // The end abscissa starts at the beginning and grows by each stretch length: a start of 2.0
      // with stretches of 12.5 and 10.0 ends at 24.5.
      fam.abscisa_final = fam.abscisa_inicial;
      const int tramos = f.lee_entero();
      f.salta_linea();
      for (int t = 1; t <= tramos; ++t) {
        const int tipo = f.lee_entero();
        double longitud = 0.0;
        // The type decides how many values precede the length, which is the last one read: second
        // for types 1, 2 and 5, third for 3, first for 4. A new type needs its own case, or its
        // stretch adds nothing to the abscissa.
        switch (tipo) {
          case 1:
          case 2:
          case 5:
            f.lee_real();
            longitud = f.lee_real();
            break;
          case 3:
            f.lee_real();
            f.lee_real();
            longitud = f.lee_real();
            break;
          case 4:
            longitud = f.lee_real();
            break;
          default:
            // The stretch's values cannot be told apart: its two lines are passed over and it
            // adds no length.
            escribe_mensaje_menu("Error en los datos del pretensado:");
            escribe_mensaje_menu("  - se ha definido un tipo de tramo desconocido");
            escribe_mensaje_menu("  - familia " + std::to_string(i) + ", tramo " +
                                 std::to_string(t));
            f.salta_lineas(2);
            continue;
        }
        f.salta_linea();
        // Overwritten by each stretch, so the height of the last one remains. The anchorage pass
        // below compares it with the starting heights of later families.
        fam.cota_final = f.lee_real();
        f.salta_linea();
        fam.abscisa_final += longitud;
      }
      fam.tesado_inicial = f.lee_real();
      fam.tesado_final = f.lee_real();
      f.salta_linea();
      // -1 means "not decided yet"; the pass after the reading replaces it with a code.
      fam.anclaje_inicial = -1;
      fam.anclaje_final = -1;
    }
  });
  muestra_error_io_tablero(kPretensadoPt);
  cierra_pt(f);

  // Anchorage codes: a family starting where an earlier one ends (same abscissa and height)
  // continues it.
  for (int i = 1; i <= n - 1; ++i) {
    Reg_FamiliaCable& fi = familias.familias[i];
    // An earlier family may already have set this start to 0 as a continuation, so only an
    // undecided one takes its code from the tensioning value.
    if (fi.anclaje_inicial == -1) fi.anclaje_inicial = codigo_tesado_pt(fi.tesado_inicial);
    for (int j = i + 1; j <= n; ++j) {
      Reg_FamiliaCable& fj = familias.familias[j];
      if (fj.abscisa_inicial == fi.abscisa_final) {
        // Example: family 1 ends at abscissa 30, height 0.9, and family 2 starts there. Family 2
        // gets start code 0 and family 1 end code 5, or 6 when its final tensioning value is 0.
        // With different heights both take the plain 1 or 2. A later pair overwrites the codes of
        // an earlier one.
        if (fi.cota_final == fj.cota_inicial) {
          fj.anclaje_inicial = 0;
          fi.anclaje_final = fi.tesado_final == 0.0 ? 6 : 5;
        } else {
          fj.anclaje_inicial = codigo_tesado_pt(fj.tesado_inicial);
          fi.anclaje_final = codigo_tesado_pt(fi.tesado_final);
        }
      } else if (fi.anclaje_final == -1) {
        // Provisional: a family further on that starts at this end still replaces it.
        fi.anclaje_final = codigo_tesado_pt(fi.tesado_final);
      }
    }
  }
  // The loop above visits the last family only as a follower, and does not run at all for a single
  // family, so its open codes are settled here. The early return for n == 0 keeps this index at 1
  // or more.
  Reg_FamiliaCable& ultima = familias.familias[n];
  if (ultima.anclaje_inicial == -1) ultima.anclaje_inicial = codigo_tesado_pt(ultima.tesado_inicial);
  if (ultima.anclaje_final == -1) ultima.anclaje_final = codigo_tesado_pt(ultima.tesado_final);
  termina_lectura_tablero(progreso);
}

void lee_angulos_familias(Reg_FamiliasCables& familias) {
  const std::string progreso = "Leyendo Angulos Flias";
  empieza_lectura_pt(progreso);
  const std::string archivo = BaseObra + ".PRL";
  TArchivoTexto f;
  if (!abre_pt(f, archivo, progreso)) return;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(kCabeceraGeometriaPretensado, f);
    // Only the first cable is searched for; the following ones are met in sequence by the loop, so
    // the file must list them in family order.
    busca_cabecera_tablero_planos(kCableNumeroPt + "1", f);
    const int n = familias.numero_familias;
    for (int i = 1; i <= n; ++i) {
      Reg_FamiliaCable& fam = familias.familias[i];
      double ultimo = segundo_real_punto_pt(f.lee_linea(), archivo);
      fam.angulo_inicial = ultimo;
      while (true) {
        // The newest value is taken as final before looking ahead, so it is right whether the file
        // ends or another cable begins. Values 0.12, 0.05, -0.08 and then a cable header give 0.12
        // as initial and -0.08 as final.
        fam.angulo_final = ultimo;
        if (f.fin_archivo()) break;
        const std::string linea = f.lee_linea();
        // The header of the next cable is consumed here, which leaves the file at that cable's
        // first point for the next turn of the outer loop.
        if (empieza_por(copia(linea, 1, 12), kCableNumeroPt)) break;
        ultimo = segundo_real_punto_pt(linea, archivo);
      }
    }
  });
  termina_bloque_pt(f, kCabeceraGeometriaPretensado, progreso);
}

void ajusta_ultimo_tramo_cable(const Reg_LucesTablero& luces, Reg_FamiliasCables& familias) {
  const std::string progreso = "Leyendo Ultimo tramo cable";
  empieza_lectura_pt(progreso);
  const int n = familias.numero_familias;
  // Works on the last family by number and needs both the span total and the family abscissas read
  // beforehand. The gap counts in either direction: with a total of 60.00, ends at 59.85 and at
  // 60.10 both become 60.00.
  if (n >= 1) {
    Reg_FamiliaCable& fam = familias.familias[n];
    // The slack keeps a gap of exactly 0.15 inside despite binary arithmetic.
    if (std::fabs(luces.longitud_total - fam.abscisa_final) <= 0.15 + 1e-9)
      fam.abscisa_final = luces.longitud_total;
  }
  termina_lectura_tablero(progreso);
}

void lee_coordenadas_cables(int vanos, int divisiones, Reg_FamiliasCables& familias) {
  const std::string progreso = "Leyendo Coord. Cables";
  empieza_lectura_pt(progreso);
  // Two points per division plus the starting one: 3 spans of 10 divisions give 61.
  // calcula_cable_px numbers its points the same way, so the two must change together.
  const int puntos = 2 * vanos * divisiones + 1;
  comprueba_limite_tablero(kCabeceraGeometriaPretensado, puntos, kMaxPuntosCable);
  familias.puntos_cable = puntos;
  TArchivoTexto f;
  if (!abre_pt(f, BaseObra + ".Prl", progreso)) return;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(kCabeceraGeometriaPretensado, f);
    for (int i = 1; i <= familias.numero_familias; ++i) {
      busca_cabecera_tablero_planos(kCableNumeroPt + std::to_string(i), f);
      for (int p = 1; p <= puntos; ++p) {
        // The first value of each row is dropped; x and y are the second and third.
        f.lee_real();
        PuntoCableTablero& punto = familias.puntos[i][p];
        punto.x = f.lee_real();
        punto.y = f.lee_real();
        f.salta_linea();
      }
    }
  });
  termina_bloque_pt(f, kCabeceraGeometriaPretensado, progreso);
}

void lee_cantidad_cables(Reg_FamiliasCables& familias) {
  const std::string progreso = "Leyendo Cantidad de cables";
  empieza_lectura_pt(progreso);
  familias.total_cables = 0;
  TArchivoTexto f;
  if (!abre_pt(f, ArchivoDatos, progreso)) return;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(kAsignacionCablesPt, f);
    for (int i = 1; i <= familias.numero_familias; ++i) {
      const int cables = std::max(0, f.lee_entero());
      // Refused before it is stored, since these counts later bound the cable index of the
      // ordinate table.
      comprueba_limite_tablero(kAsignacionCablesPt, cables, kMaxCablesFamilia);
      familias.cables_familia[i] = cables;
      familias.total_cables += cables;
      // Passes the rest of the count line and three more lines, up to the next family's count.
      f.salta_lineas(4);
    }
  });
  termina_bloque_pt(f, kAsignacionCablesPt, progreso);
}

void lee_maximo_cables_familia(int numero_familias, int& total, int& maximo) {
  const std::string progreso = "Maximo Cables para cada flia";
  empieza_lectura_pt(progreso);
  total = 0;
  maximo = 0;
  TArchivoTexto f;
  if (!abre_pt(f, ArchivoDatos, progreso)) return;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(kAsignacionCablesPt, f);
    // Same walk as lee_cantidad_cables, but the family count comes as an argument and no record is
    // filled, so it can run before the families are read.
    for (int i = 1; i <= numero_familias; ++i) {
      const int cables = f.lee_entero();
      total += cables;
      maximo = std::max(maximo, cables);
      f.salta_lineas(4);
    }
  });
  termina_bloque_pt(f, kAsignacionCablesPt, progreso);
}

void lee_orden_tesado(int total_cables) {
  const std::string progreso = "Leyendo Orden de tesado";
  empieza_lectura_pt(progreso);
  TArchivoTexto f;
  if (!abre_pt(f, ArchivoDatos, progreso)) return;
  std::vector<std::string> lineas;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(kOrdenTesadoPt, f);
    std::string linea;
    int cuenta = 0;
    for (int k = 1; k <= total_cables; ++k) {
      const int cable = f.lee_entero();
      if (k < total_cables) {
        linea += std::to_string(cable) + ",";
      } else {
        // Drops the comma left by the previous cable: 1, 2, 3 gives "1,2 y 3". The line is empty
        // when the last cable opens a new one, as with 26 cables, and there is then nothing to
        // drop.
        if (!linea.empty()) linea.pop_back();
        linea += " y " + std::to_string(cable);
      }
      ++cuenta;
      // A line closes after 25 cables or at the last one. A read error at cable 30 keeps the first
      // 25 and loses the unfinished line with 26 to 29.
      if (k == total_cables || cuenta == 25) {
        lineas.push_back(copia(linea, 1, 255));
        linea.clear();
        cuenta = 0;
      }
      // The data continue on a new line after the 20th cable; without this step the 21st would be
      // looked for past the end of the current line.
      if (k == 20) f.salta_linea();
    }
  });
  muestra_error_io_tablero(kOrdenTesadoPt);
  cierra_pt(f);
  // Written whole, after the reading: the lines read before an error are kept.
  escribe_archivo_completo(carpeta_actual() + "\\Tesado.txt", lineas);
  termina_lectura_tablero(progreso);
}

void lee_placas_anclaje(Reg_PlacasTablero& placas) {
  const std::string progreso = "Leyendo Placas";
  empieza_lectura_pt(progreso);
  TArchivoTexto f;
  if (!abre_pt(f, ArchivoDatos, progreso)) return;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(kAnclajePretensadoPt, f);
    f.salta_linea();
    // Both values are read before either is stored, so an error in the second leaves the record
    // untouched. They are kept as hundredths: 35 becomes 0.35.
    const double ancho = f.lee_real();
    const double alto = f.lee_real();
    placas.ancho_placa = ancho / 100.0;
    placas.alto_placa = alto / 100.0;
  });
  termina_bloque_pt(f, kAnclajePretensadoPt, progreso);
}

std::string cabecera_familia_informe_cables(int familia) {
  // The number fills two places, "nº 7" but "nº12". The text serves as search key in the report,
  // so the blank must match exactly.
  return std::string(familia >= 10 ? "Cables de la familia nº" : "Cables de la familia nº ") +
         std::to_string(familia);
}

void lee_seccion_dibujo_pretensado(Reg_SeccionesDibujo& dibujo, const Reg_FamiliasCables& familias,
                                   const Reg_CablePx& cable_px, Reg_PlacasTablero& placas,
                                   const Reg_SeccionesTablero& secciones) {
  const std::string progreso = "Leyendo Seccion dibujo ";
  empieza_lectura_pt(progreso);
  TArchivoTexto f;
  if (!abre_pt(f, ArchivoDatos, progreso)) return;
  int numero = 0;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(kSeccionesPretensadoPt, f);
    numero = std::max(0, f.lee_entero());
    f.salta_linea();
  });
  comprueba_limite_tablero(kSeccionesPretensadoPt, numero, kMaxSeccionesDibujo);
  dibujo.numero = numero;
  // With the count in error no section is read, but the code stays pending for termina_bloque_pt
  // to report.
  if (error_es_pendiente() != 0) numero = 0;
  for (int s = 1; s <= numero; ++s) {
    SeccionDibujoTablero& sec = dibujo.secciones[s];
    lee_protegido_pt([&] {
      sec.seccion = f.lee_entero();
      f.salta_linea();
      const std::string e = recorta_izquierda(f.lee_linea());
      sec.marca_e = empieza_por(e, "E") || empieza_por(e, "e");
      const std::string m = recorta_izquierda(f.lee_linea());
      sec.marca_s = empieza_por(m, "S") || empieza_por(m, "s");
    });
    if (error_es_pendiente() != 0) break;
    const int k = sec.seccion;
    comprueba_limite_tablero(kSeccionesPretensadoPt, k, kMaxSeccionesTablero);
    if (k < 1) continue;  // no such deck section: no ordinates
    // Sections come one per division and cable points two, so section 1 is point 1 and section 4
    // is point 7.
    const int p = 2 * k - 1;
    const double x = cable_px ? (*cable_px)[p] : 0.0;
    double factor = 1.0;
    if (!sec.marca_e) {
      const Reg_SeccionTablero& st = secciones.secciones[k];
      // Azimuths are in gons (200 to half a turn). A section square to the axis differs by 100,
      // which gives cos 0 = 1 and leaves the ordinates as they are; a difference of 80 gives the
      // cosine of 20 gons, about 0.951, and shortens them. The absolute value makes the sense of
      // the skew irrelevant.
      factor = std::fabs(
          std::cos((100.0 - (st.acimut_eje - st.acimut_seccion)) * std::numbers::pi / 200.0));
    }
    for (int fa = 1; fa <= familias.numero_familias; ++fa) {
      const Reg_FamiliaCable& fam = familias.familias[fa];
      // Both ends count as reached, and a point less than 0.01 beyond the end is accepted too,
      // since x and the end abscissa come from separate sums that may differ slightly.
      const bool alcanza = (fam.abscisa_inicial <= x && x <= fam.abscisa_final) ||
                           std::fabs(fam.abscisa_final - x) < 0.01;
      if (!alcanza) continue;
      const std::string cabecera = cabecera_familia_informe_cables(fa);
      TArchivoTexto r;
      // Opened anew for each family, so the header search starts from the top of the report
      // whatever was read before.
      if (!abre_pt(r, BaseObra + "r.rep")) continue;
      lee_protegido_pt([&] {
        busca_cabecera_tablero_planos(cabecera, r);
        // The row of point p is reached p + 4 lines on: 5 for point 1, 11 for point 7. Its first
        // value is dropped before the cables.
        r.salta_lineas(p + 4);
        r.lee_real();
        int leidos = 0;
        const int cables = std::min(familias.cables_familia[fa], kMaxCablesFamilia);
        for (int c = 1; c <= cables; ++c) {
          ++leidos;
          // With 17 cables the blocks hold 1 to 8, 9 to 16 and 17. The count restarts at 1, not 0,
          // because the cable in hand is the first of its new block.
          if (leidos == 9) {
            // The report holds eight cables a block, each under the family header again.
            busca_cabecera_tablero_planos(cabecera, r);
            r.salta_lineas(p + 4);
            r.lee_real();
            leidos = 1;
          }
          const double v = r.lee_real();
          placas.ordenadas_cables[s][fa][c] = v * factor;
        }
        r.salta_linea();
      });
      muestra_error_io_tablero(cabecera);
      cierra_pt(r);
    }
  }
  termina_bloque_pt(f, kSeccionesPretensadoPt, progreso);
}

void calcula_cable_px(int vanos, int divisiones, Reg_CablePx& cable_px,
                      const Reg_LucesTablero& luces) {
  const std::string progreso = "Calcular CablePx";
  empieza_lectura_pt(progreso);
  comprueba_limite_tablero("CablePx", 2 * vanos * divisiones + 1, kMaxPuntosCable);
  // An existing table is reused as it is; only a null one is created, after the limit check above.
  if (!cable_px) inicializa_cable_px(cable_px, 2 * vanos * divisiones + 1);
  auto& px = *cable_px;
  px[1] = 0.0;
  // Without divisions the step would divide by zero; only the first point, at 0, is then set.
  if (divisiones > 0) {
    for (int i = 1; i <= vanos; ++i) {
      // Half a division: a span of 30 with 10 divisions advances 1.5 per point.
      const double paso = luces.luces[i] / divisiones / 2.0;
      // Starts at 2 because a span's first point is the last of the span before. With 10 divisions
      // span 1 ends at point 21 and span 2 begins writing at 22, adding to the value of 21.
      for (int j = 2; j <= 2 * divisiones + 1; ++j) {
        const int punto = (i - 1) * 2 * divisiones + j;
        px[punto] = px[punto - 1] + paso;
      }
    }
  }
  termina_lectura_tablero(progreso);
}

namespace {

void lee_numero_bloque_pt(const std::string& cabecera, int& numero) {
  // A file that does not open, or a failed read, leaves 0. The count is handed over as read,
  // without the limit check that the full readers make.
  numero = 0;
  TArchivoTexto f;
  if (!abre_pt(f, ArchivoDatos)) return;
  lee_protegido_pt([&] {
    busca_cabecera_tablero_planos(cabecera, f);
    numero = f.lee_entero();
  });
  muestra_error_io_tablero(cabecera);
  cierra_pt(f);
}

}  // namespace

void lee_num_familias_pretensado(int& numero) { lee_numero_bloque_pt(kPretensadoPt, numero); }

void lee_num_secciones_pretensado(int& numero) {
  lee_numero_bloque_pt(kSeccionesPretensadoPt, numero);
}
