/*
 * Turns a bar diameter into an anchorage length or a bend radius, and reads the material strengths
 * those lookups depend on. An anchorage request first takes one concrete strength from the
 * materials block of ArchivoDatos, then passes it with the diameter to the table lookup, whose
 * result code selects the messages. The bend radius comes from scanning the rows of its own block
 * in ArchivoCpa. Block readers must place the file with the header search before reading lines,
 * since the reads are purely sequential. A length or radius of 0 means nothing usable was found,
 * so callers have to treat it apart from a real value.
 */
#include "drawings/detailing/tablas_despiece.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "drawings/shell/anclajes_planos.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr const char* kBloqueDoblado = "**DOBLADO_TOLVEX";
constexpr const char* kBloqueMateriales = "**CARACTERISTICAS_MATERIALES";

// The first `n` integers of the next line of `f` into valores[0..n-1]. A missing line or a field
// that is not an integer is reported as a malformed number of `archivo`.
bool lee_enteros_linea_despiece(TArchivoTexto& f, int n, int valores[],
                                const std::string& archivo) {
  bool leidos = !f.fin_archivo();
  if (leidos) {
    int campos = 0;
    TCampos c;
    separa_campos_linea_planos(f.lee_linea(), ' ', campos, c);
    // The count is checked before any conversion, and fields count from 1 while valores counts
    // from 0, hence c[i + 1]. A bad field stops the loop, so the earlier entries of valores may
    // already be overwritten when false comes back.
    leidos = campos >= n;
    for (int i = 0; leidos && i < n; ++i) leidos = convierte_entero(c[i + 1], valores[i]);
  }
  if (!leidos) escribe_error_formato_menu(106, archivo);
  return leidos;
}

// Line 2 of "**CARACTERISTICAS_MATERIALES" (its first `n` integers, up to four), the file
// positioned on line 1 by the caller's header search. With `acero`, line 3's first integer too.
bool lee_lineas_materiales(TArchivoTexto& f, int n, int linea2[4], int* acero,
                           const std::string& archivo) {
  // At the end already: the header search has reported the missing block.
  if (f.fin_archivo()) return false;
  f.salta_linea();
  if (!lee_enteros_linea_despiece(f, n, linea2, archivo)) return false;
  return acero == nullptr || lee_enteros_linea_despiece(f, 1, acero, archivo);
}

// The anchorage for the abutment's concrete (second integer of line 2) or the foundations'
// (fourth).
double anclaje_por_elemento(int diametro, const std::string& posicion, bool cimentacion) {
  const std::string archivo = ArchivoDatos;
  TArchivoTexto f;
  if (cimentacion) {
    abre_lectura(f, archivo);
    if (!f.abierto()) return 0.0;
    bool hay = false;
    // The check receives only the block name, not f, so it cannot move this file; the header
    // search below is still needed to position it.
    comprueba_cabecera_datos(kBloqueMateriales, hay);
    if (!hay) return 0.0;
  } else if (!abre_lectura_avisando_planos(f, archivo)) {
    return 0.0;
  }
  busca_cabecera_planos(kBloqueMateriales, f);
  int linea2[4] = {0, 0, 0, 0};
  if (!lee_lineas_materiales(f, cimentacion ? 4 : 2, linea2, nullptr, archivo)) return 0.0;
  f.cierra();
  const int hormigon = cimentacion ? linea2[3] : linea2[1];
  // Only a message: a strength of 200 is reported and then looked up like any other.
  if (hormigon < 250) {
    escribe_mensaje_menu(cimentacion ? "Material cimentación no contemplado <250"
                                     : "Material Estribo no contemplado <250");
  }
  // The match is exact: any text other than "SUP", an empty one included, is looked up as bottom
  // position 'I'.
  return busca_anclaje_hormigon(hormigon, diametro, posicion == "SUP" ? 'S' : 'I');
}

}  // namespace

double busca_anclaje_hormigon(int hormigon, int diametro, char posicion) {
  const AnclajePlanos a = busca_anclaje_tabla_planos(hormigon, diametro, posicion);
  const std::string sin_hormigon =
      "No se encontró el anclaje requerido por el hormigón :" + std::to_string(hormigon);
  // Memo and dialog texts are kept apart because one outcome words them differently; the cases
  // that break out of the switch fill both, the other two return before any message here.
  std::string memo, dialogo;
  switch (a.resultado) {
    case ResultadoAnclajePlanos::Hallado:
      return a.longitud;
    case ResultadoAnclajePlanos::SinArchivo:
      return 0.0;
    case ResultadoAnclajePlanos::SinHormigon:
      memo = dialogo = sin_hormigon;
      break;
    case ResultadoAnclajePlanos::FueraDeBloque:
      // The next concrete's line: the diameter is not in this concrete's block.
      memo = "diametro " + std::to_string(diametro) + "No existe en " + ArchivoCpa;
      dialogo = sin_hormigon;
      break;
    case ResultadoAnclajePlanos::Fallo:
      memo = dialogo =
          "No se encontró el anclaje requerido para el diámetro :" + std::to_string(diametro);
      break;
  }
  escribe_mensaje_menu(memo);
  escribe_mensaje_menu(std::to_string(diametro));
  muestra_mensaje(dialogo);
  return 0.0;
}

double lee_anclaje_estribo(int diametro, const std::string& posicion) {
  return anclaje_por_elemento(diametro, posicion, false);
}

double lee_anclaje_estribo_doble(int diametro, const std::string& posicion) {
  return 2.0 * lee_anclaje_estribo(diametro, posicion);
}

double lee_anclaje_cimentacion(int diametro, const std::string& posicion) {
  return anclaje_por_elemento(diametro, posicion, true);
}

double lee_anclaje_cimentacion_doble(int diametro, const std::string& posicion) {
  return 2.0 * lee_anclaje_cimentacion(diametro, posicion);
}

double lee_radio_doblado(int diametro) {
  const std::string archivo = ArchivoCpa;
  TArchivoTexto f;
  if (!abre_lectura_avisando_planos(f, archivo)) return 0.0;
  const std::string sin_radio = "No se encontró el RADIO requerido ";
  busca_cabecera_planos(kBloqueDoblado, f);
  if (f.fin_archivo()) {
    escribe_mensaje_menu(sin_radio);
    escribe_mensaje_menu(std::to_string(diametro));
    return 0.0;
  }
  // Tested after the header search, so a missing block is reported even for diameter 0, which
  // otherwise returns 0 without scanning rows.
  if (diametro == 0) return 0.0;
  for (;;) {
    int d = 0;
    double mandril = 0.0;
    switch (lee_fila_diametro_planos(f, d, &mandril, 1)) {
      case FilaDiametroPlanos::Leida:
        // Rows of other diameters are passed over until one matches or the reader reports the
        // block's end or a failure. A mandrel of 0.08 gives a radius of 0.04.
        if (d == diametro) return mandril / 2.0;
        break;
      case FilaDiametroPlanos::FueraDeBloque:
        escribe_mensaje_menu("diametro " + std::to_string(diametro) + "No existe en " + archivo);
        escribe_mensaje_menu(std::to_string(diametro));
        return 0.0;
      case FilaDiametroPlanos::Fallo:
        escribe_mensaje_menu(sin_radio);
        escribe_mensaje_menu(std::to_string(diametro));
        return 0.0;
    }
  }
}

void lee_materiales_despiece(int& tercero, int& cuarto, int& acero) {
  const std::string archivo = ArchivoDatos;
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) return;
  bool hay = false;
  comprueba_cabecera_datos(kBloqueMateriales, hay);
  if (!hay) return;
  busca_cabecera_planos(kBloqueMateriales, f);
  int linea2[4] = {0, 0, 0, 0};
  int fy = 0;
  if (!lee_lineas_materiales(f, 4, linea2, &fy, archivo)) return;
  tercero = linea2[2];
  cuarto = linea2[3];
  acero = fy;
}
