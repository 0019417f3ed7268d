/*
 * Turns two text blocks of the point file into records of strings, one per abutment and one per
 * wing, and shows them in the grids of the data window. The body pass walks its block with one
 * file handle; at a type line it calls a reader that opens the file again and finds the same group
 * by counting type lines, so both counts must follow the same rule. The header text travels
 * through the shared cabecera_pasada_est, so pasa_cabecera_est has to run before any body reader.
 * The wings need a single pass, in which the code of a wing line picks the function that splits
 * its values. Records are reset first, so whatever the file does not give keeps its reset value.
 */
#include "drawings/abutments/geometria_estribos.hpp"

#include <algorithm>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "drawings/abutments/bloques_estribos.hpp"
#include "drawings/shell/ayudas_planos.hpp"

namespace {

bool empieza_por(const std::string& linea, char letra) {
  // The empty test must come first, because front() on an empty string is undefined.
  return !linea.empty() && linea.front() == letra;
}

// A type line of the block: it begins with "E" or "S".
bool es_linea_tipo(const std::string& linea) {
  return empieza_por(linea, 'E') || empieza_por(linea, 'S');
}

// Only the success flag of the conversion counts; the value read is dropped.
bool es_numero(const std::string& texto) {
  double x = 0.0;
  bool ok = false;
  lee_real_flag(texto, x, ok);
  return ok;
}

// Splits on blanks, not tabs, into fields the callers index from 1. The field count is dropped, so
// a caller that needs it must call the splitter itself, as lee_aleta_AM does.
TCampos divide(const std::string& linea) {
  int n = 0;
  TCampos campos;
  separa_campos_linea_planos(linea, ' ', n, campos);
  return campos;
}

std::string quita_blancos(std::string texto) {
  quita_blancos_iniciales(texto);
  // Lines that end in CR LF can leave a '\r' at the end, so it is stripped along with blanks and
  // tabs.
  while (!texto.empty() && (texto.back() == ' ' || texto.back() == '\t' || texto.back() == '\r'))
    texto.pop_back();
  return texto;
}

// The next line of the file, or false at its end.
bool siguiente_linea(TArchivoTexto& f, std::string& linea) {
  if (f.fin_archivo()) return false;
  linea = f.lee_linea();
  return true;
}

// How the body-type readers differ: the data lines after the type line and the letters a type
// line of theirs may begin with.
enum class Cuerpo { EC1, EC2, EAB, EFL, SAB };

// The result must not exceed 5, the size of the table lee_cuerpo fills; EAB and SAB use all five
// lines.
int lineas_datos(Cuerpo c) {
  switch (c) {
    case Cuerpo::EC1:
    case Cuerpo::EC2: return 3;
    case Cuerpo::EFL: return 2;
    default: return 5;
  }
}

// Only the first letter is checked. The caller has already chosen the body type, so the full code
// is not compared again here.
bool acepta(Cuerpo c, const std::string& linea) {
  return empieza_por(linea, 'E') || (c == Cuerpo::SAB && empieza_por(linea, 'S'));
}

// Locates abutment `estribo`'s type line in the open file, left just after the header. Abutment 1:
// the first line after the header. Abutment n > 1: the n-th type line of the block, as the
// dispatcher counts them, so each abutment gets its own group. False at the end of the file.
bool localiza_linea_tipo(TArchivoTexto& f, int estribo, std::string& linea) {
  if (!siguiente_linea(f, linea)) return false;
  if (estribo == 1) return true;
  // The line just read may itself be the first type line. For abutment 2 in a block "EC1", three
  // data lines, "EC2", the count starts at 1 and reaches 2 at the "EC2" line.
  int vistas = es_linea_tipo(linea) ? 1 : 0;
  while (true) {
    if (!siguiente_linea(f, linea)) return false;
    // The short circuit matters: vistas grows only on type lines, so data lines do not move the
    // count.
    if (es_linea_tipo(linea) && ++vistas == estribo) return true;
  }
}

void normaliza(std::string& valor, const std::string& nombre) {
  convierte_formato_dato(valor, nombre);
}

// A value with a default when it does not read as a number.
void con_defecto(std::string& valor, const std::string& defecto) {
  if (!es_numero(valor)) valor = defecto;
}

// Common body of the five readers: find the group, split its lines, store the fields by body type,
// put in defaults, then normalise. The record stays untouched when the header, the file or the
// type line is not found. `estribo` must be a valid index of the geometry records.
void lee_cuerpo(TGeometriaEstribos& geometria, int estribo, Cuerpo c) {
  const std::string cabecera = cabecera_pasada_est;
  bool hay = false;
  comprueba_cabecera_datos(cabecera, hay);
  if (!hay) return;
  TArchivoTexto f;
  abre_lectura(f, ArchivoDatos);
  if (!f.abierto()) return;
  busca_cabecera_planos(cabecera, f);
  std::string linea;
  if (!localiza_linea_tipo(f, estribo, linea)) {
    f.cierra();
    return;
  }
  // A first letter this body does not accept also leaves the record as it was. It can happen for
  // abutment 1, which takes the line after the header whatever it holds.
  if (!acepta(c, linea)) {
    std::string otra;
    siguiente_linea(f, otra);
    f.cierra();
    return;
  }
  datos_geometria& g = geometria[estribo];
  // Field 1, the body code, is not stored here; lee_geometria_estribos puts it in `tipo` before
  // calling the reader.
  const TCampos tipo = divide(linea);
  g.numero_estribo = tipo[2];
  g.cimentacion = tipo[3];
  g.terreno = tipo[4];
  TablaFija<TCampos, 1, 5> l;
  for (int i = 1; i <= lineas_datos(c); ++i) {
    std::string datos;
    // A group cut short by the end of the file is completed with empty lines, so the field
    // assignments below still have a line to take from.
    if (!siguiente_linea(f, datos)) datos.clear();
    l[i] = divide(datos);
  }
  f.cierra();

  // bl is not in the file; all body types get this fixed value.
  g.bl = "0.30";
  // The first data line of an EFL body holds Hc, param_inf and angulo_inf instead, so these four
  // fields keep their earlier values.
  if (c != Cuerpo::EFL) {
    g.Lt = l[1][1];
    g.Lp = l[1][2];
    g.Hz = l[1][3];
    // Bz may hold the text "CPA" instead of a number, which is why it is missing from the
    // normalising below.
    g.Bz = es_numero(l[1][4]) ? l[1][4] : "CPA";
  }
  switch (c) {
    case Cuerpo::EC1:
    case Cuerpo::EC2: {
      // EC2 has Bm as an extra third field, which moves the angle one place: field 3 for EC1 (d =
      // 0), field 4 for EC2 (d = 1).
      const int d = c == Cuerpo::EC2 ? 1 : 0;
      g.Bi = l[2][1];
      g.Bs = l[2][2];
      if (d == 1) g.Bm = l[2][3];
      g.angulo_inf = l[2][3 + d];
      g.Bt = l[3][1];
      g.Hl1 = l[3][2];
      g.Hl2 = l[3][3];
      break;
    }
    case Cuerpo::EFL:
      g.Hc = l[1][1];
      g.param_inf = l[1][2];
      g.angulo_inf = l[1][3];
      g.Bt = l[2][1];
      g.Hl = l[2][2];
      g.Hl1 = g.Hl;
      break;
    case Cuerpo::EAB:
    case Cuerpo::SAB:
      g.arroba = l[1][5];
      g.NF = l[2][1];
      g.SF = l[2][2];
      g.Bs = l[2][3];
      g.P = l[2][4];
      g.CF = l[2][5];
      g.Hc = l[3][1];
      g.param_inf = l[3][2];
      g.angulo_inf = l[3][3];
      g.Bt = l[4][1];
      g.Hl = l[4][2];
      g.Pt = l[5][1];
      // The last data line of a SAB body carries two more values after Pt; an EAB body leaves both
      // wall fields alone.
      if (c == Cuerpo::SAB) {
        g.anch_muro = l[5][2];
        g.alt_muro = l[5][3];
      }
      break;
  }
  // Defaults go in before the normalising, while a missing or non-numeric text can still be
  // recognised.
  con_defecto(g.angulo_inf, "45");
  if (c == Cuerpo::EAB || c == Cuerpo::EFL || c == Cuerpo::SAB) con_defecto(g.param_inf, "0");
  if (c == Cuerpo::SAB) {
    con_defecto(g.anch_muro, "0");
    con_defecto(g.alt_muro, "0");
  }

  normaliza(g.numero_estribo, "número de estribos");
  normaliza(g.terreno, "terreno asociado");
  normaliza(g.Lt, "Lt");
  normaliza(g.Lp, "Lp");
  normaliza(g.Hz, "Hz");
  // This reader does not fill the pile and pile cap fields; they are normalised with whatever the
  // record already holds, "0" after the reset in lee_geometria_estribos.
  normaliza(g.total_pilotes, "total de pilotes");
  normaliza(g.numero_filas, "número de filas");
  normaliza(g.diametro, "diámetro");
  normaliza(g.voladizo_encepado, "voladizo encepado");
  switch (c) {
    case Cuerpo::EC1:
    case Cuerpo::EC2:
      normaliza(g.Bi, "Bi");
      normaliza(g.Bs, "Bs");
      normaliza(g.Bt, "Bt");
      normaliza(g.Hl1, "Hl1");
      normaliza(g.Hl2, "hl2");
      normaliza(g.bl, "bl");
      if (c == Cuerpo::EC2) normaliza(g.Bm, "Bm");
      normaliza(g.angulo_inf, "angulo inf");
      break;
    case Cuerpo::EFL:
      normaliza(g.Hl, "Hl");
      normaliza(g.bl, "bl");
      normaliza(g.Bt, "Bt");
      normaliza(g.Hc, "HC");
      normaliza(g.angulo_inf, "angulo inf");
      normaliza(g.param_inf, "param inf");
      break;
    case Cuerpo::EAB:
    case Cuerpo::SAB:
      normaliza(g.Hl, "Hl");
      normaliza(g.bl, "bl");
      normaliza(g.NF, "NF");
      // The check sees the text after normalising, so keep it below the line that converts NF.
      comprueba_cuenta_texto_est(g.NF, "NF", kMaxColumnasFrontalesEst, "columnas frontales",
                                 cabecera);
      normaliza(g.SF, "SF");
      normaliza(g.Bs, "Bs");
      normaliza(g.P, "P");
      normaliza(g.CF, "CF");
      normaliza(g.Hc, "Hc");
      normaliza(g.Bt, "Bt");
      normaliza(g.Pt, "Pt");
      normaliza(g.angulo_inf, "angulo inf");
      normaliza(g.param_inf, "param inf");
      if (c == Cuerpo::SAB) {
        normaliza(g.anch_muro, "anch_muro");
        normaliza(g.alt_muro, "alt_muro");
      }
      break;
  }
}

// The wing grids: wings 1 to 4 in StringGrid3 to StringGrid6.
std::string rejilla_aleta(int aleta) { return "StringGrid" + std::to_string(aleta + 2); }

}  // namespace

// Only abutments 1 and 2 have a grid; the other records are not shown.
void muestra_geometria_estribo(const TGeometriaEstribos& geometria) {
  if (VentanaEstribos == nullptr) return;
  for (int e = 1; e <= 2; ++e) {
    const datos_geometria& g = geometria[e];
    // The position in this list is the grid row, starting at 1, so inserting or moving an entry
    // shifts the values against the row titles.
    const std::string* filas[] = {
        &g.tipo, &g.numero_estribo, &g.cimentacion, &g.terreno, &g.Lt, &g.Lp, &g.Hz,
        &g.Bz, &g.total_pilotes, &g.numero_filas, &g.diametro, &g.voladizo_encepado, &g.Bi,
        &g.Bs, &g.Bm, &g.Hm, &g.Bt, &g.Ht, &g.Hl1, &g.Hl2, &g.arroba, &g.NF, &g.SF, &g.P,
        &g.CF, &g.Hc, &g.Hl, &g.Pt, &g.bl, &g.angulo_inf, &g.param_inf, &g.anch_muro,
        &g.alt_muro};
    const std::string rejilla = e == 1 ? "StringGrid1" : "StringGrid2";
    int fila = 0;
    for (const std::string* valor : filas) VentanaEstribos->pon_celda(rejilla, 1, ++fila, *valor);
  }
}

void muestra_geometria_aletas(const TAletasEstribos& aletas) {
  if (VentanaEstribos == nullptr) return;
  for (int k = 1; k <= 4; ++k) {
    const datos_geometria_aletas& a = aletas[k];
    // Here too the order of the list fixes the rows, 1 to 8.
    const std::string* filas[] = {&a.tipo, &a.Ca, &a.Cp, &a.ba, &a.Cf, &a.p, &a.ly, &a.L};
    int fila = 0;
    for (const std::string* valor : filas)
      VentanaEstribos->pon_celda(rejilla_aleta(k), 1, ++fila, *valor);
  }
}

void lee_geometria_EC1(TGeometriaEstribos& geometria, int estribo) {
  lee_cuerpo(geometria, estribo, Cuerpo::EC1);
}
void lee_geometria_EC2(TGeometriaEstribos& geometria, int estribo) {
  lee_cuerpo(geometria, estribo, Cuerpo::EC2);
}
void lee_geometria_EAB(TGeometriaEstribos& geometria, int estribo) {
  lee_cuerpo(geometria, estribo, Cuerpo::EAB);
}
void lee_geometria_EFL(TGeometriaEstribos& geometria, int estribo) {
  lee_cuerpo(geometria, estribo, Cuerpo::EFL);
}
void lee_geometria_SAB(TGeometriaEstribos& geometria, int estribo) {
  lee_cuerpo(geometria, estribo, Cuerpo::SAB);
}

void lee_geometria_estribos(TGeometriaEstribos& geometria, const std::string& cabecera,
                            int numero_estribos) {
  // All ten records are reset, not just the requested ones, so no values of an earlier job remain
  // when the block is missing or shorter.
  for (int i = 1; i <= kMaxEstribos; ++i) pon_ceros_geometria(geometria[i]);
  // Must precede the header check and the body readers, which take the header from
  // cabecera_pasada_est and not from a parameter.
  pasa_cabecera_est(cabecera);
  TArchivoTexto f;
  bool hay = false;
  comprueba_cabecera_datos(cabecera_pasada_est, hay);
  if (hay) {
    abre_lectura_planos(f, "", ArchivoDatos);
    if (f.abierto()) {
      busca_cabecera_planos(cabecera_pasada_est, f);
      std::string linea;
      bool queda = siguiente_linea(f, linea);
      // The records hold ten abutments.
      const int total = std::min(numero_estribos, kMaxEstribos);
      int n = 0;
      while (queda && n < total) {
        // Data lines of the previous group are passed over here. They are recognised only by not
        // beginning with "E" or "S", the same test localiza_linea_tipo uses.
        if (!es_linea_tipo(linea)) {
          queda = siguiente_linea(f, linea);
          continue;
        }
        const std::string tipo = divide(linea)[1];
        // Stored before the code is compared, so an unknown code is still kept and shown.
        geometria[n + 1].tipo = tipo;
        queda = siguiente_linea(f, linea);
        // The reader works on its own file handle, so the position of this loop in `f` is not
        // disturbed. It receives n + 1, the ordinal of the type line, and not the abutment number
        // written on that line.
        if (tipo == "EC1") lee_geometria_EC1(geometria, n + 1);
        else if (tipo == "EC2") lee_geometria_EC2(geometria, n + 1);
        else if (tipo == "EAB") lee_geometria_EAB(geometria, n + 1);
        else if (tipo == "EFL") lee_geometria_EFL(geometria, n + 1);
        else if (tipo == "SAB") lee_geometria_SAB(geometria, n + 1);
        // Unknown codes count as well, which keeps n in step with localiza_linea_tipo: after an
        // unknown second type line, the third still fills record 3.
        ++n;
      }
    }
    informa_error_io_planos(cabecera_pasada_est);
  }
  muestra_geometria_estribo(geometria);
  f.cierra();
}

// ---- "**ALETAS" ----

void lee_aleta_ALE(TAletasEstribos& aletas, int aleta, const std::string& valores) {
  // ALE gives three values, and Cf repeats Cp. Before normalising, "5 2 0.4" yields Ca 5, Cp 2, ba
  // 0.4 and Cf 2, with p and ly at "0".
  datos_geometria_aletas& a = aletas[aleta];
  const TCampos v = divide(valores);
  a.Ca = v[1];
  a.Cp = v[2];
  a.ba = v[3];
  a.Cf = a.Cp;
  a.p = "0";
  a.ly = "0";
  normaliza(a.Ca, "Ca");
  normaliza(a.Cp, "Cp");
  normaliza(a.Cf, "Cf");
  normaliza(a.ba, "ba");
}

void lee_aleta_MVL(TAletasEstribos& aletas, int aleta, const std::string& valores) {
  // MVL gives only ba and p; the other four values are set to "0".
  datos_geometria_aletas& a = aletas[aleta];
  const TCampos v = divide(valores);
  a.ba = v[1];
  a.p = v[2];
  a.Ca = a.Cp = a.Cf = a.ly = "0";
  normaliza(a.ba, "ba");
  normaliza(a.p, "p");
}

void lee_aleta_AM(TAletasEstribos& aletas, int aleta, const std::string& valores) {
  datos_geometria_aletas& a = aletas[aleta];
  int n = 0;
  TCampos v;
  // Splits directly instead of through divide because the number of fields decides whether p was
  // given.
  separa_campos_linea_planos(valores, ' ', n, v);
  a.Ca = v[1];
  a.Cf = v[2];
  a.ba = v[3];
  a.ly = v[4];
  // The reverse of ALE: here the line gives Cf, and Cp copies it.
  a.Cp = a.Cf;
  const std::string& quinto = v[5];
  // The fifth value is optional. "4 2 0.3 1.5 0.6" gives p 0.6, while four values, or a fifth that
  // is not a number or begins with "E" or "e", give p "0".
  const bool es_p = n >= 5 && es_numero(quinto) && !empieza_por(quinto, 'E') &&
                    !empieza_por(quinto, 'e');
  a.p = es_p ? quinto : "0";
  normaliza(a.Ca, "Ca");
  normaliza(a.ba, "ba");
  normaliza(a.ly, "ly");
  normaliza(a.Cf, "Cf");
  normaliza(a.p, "P");
}

void lee_aletas_estribos(TAletasEstribos& aletas, const std::string& cabecera) {
  for (int i = 1; i <= kMaxAletas; ++i) aletas[i] = datos_geometria_aletas{};
  if (VentanaEstribos != nullptr) {
    // Clears 15 rows although muestra_geometria_aletas writes only the first 8, so rows 9 to 15
    // stay at "0".
    for (int aleta = 1; aleta <= 4; ++aleta)
      for (int fila = 1; fila <= 15; ++fila)
        VentanaEstribos->pon_celda(rejilla_aleta(aleta), 1, fila, "0");
  }
  pasa_cabecera_est(cabecera);
  TArchivoTexto f;
  bool hay = false;
  comprueba_cabecera_datos(cabecera_pasada_est, hay);
  if (hay) {
    abre_lectura(f, ArchivoDatos);
    if (f.abierto()) {
      busca_cabecera_planos(cabecera_pasada_est, f);
      std::string linea;
      // The lengths are found by position: the first line serves wings 1 and 2, the second (fila =
      // 1) wings 2 * 1 + 1 = 3 and 4. An empty line here is not skipped; it counts as one of the
      // two.
      for (int fila = 0; fila < 2; ++fila) {
        if (!siguiente_linea(f, linea)) linea.clear();
        const TCampos l = divide(linea);
        aletas[2 * fila + 1].L = l[1];
        aletas[2 * fila + 2].L = l[2];
        const std::string nombre =
            fila == 0 ? "longitud de aleta estribo1" : "longitud de aleta estribo2";
        normaliza(aletas[2 * fila + 1].L, nombre);
        normaliza(aletas[2 * fila + 2].L, nombre);
      }
      // Wing lines up to the next header; empty lines are passed over and the header ending the
      // block is never taken as a wing.
      int k = 0;
      while (siguiente_linea(f, linea)) {
        // A tab separates fields as a blank does (a wing line typed with tabs keeps its code).
        std::string texto = linea;
        std::replace(texto.begin(), texto.end(), '\t', ' ');
        texto = quita_blancos(texto);
        // Tested after trimming, so an indented header also ends the block. rfind with position 0
        // looks only at the start of the text.
        if (texto.rfind("**", 0) == 0) break;
        if (texto.empty()) continue;
        // Wing lines after the fourth are read but not stored.
        if (++k > 4) continue;
        const auto blanco = texto.find(' ');
        // A line without a blank has no code: it still takes up a wing number, but its type stays
        // empty and none of the readers below runs.
        const std::string codigo = blanco == std::string::npos ? "" : texto.substr(0, blanco);
        const std::string valores =
            blanco == std::string::npos ? texto : texto.substr(blanco + 1, 250);
        // The wing order of the file decides the record. An unrecognised code is stored too, and
        // that wing keeps its reset values apart from the length read above.
        aletas[k].tipo = codigo;
        if (codigo == "ALE") lee_aleta_ALE(aletas, k, valores);
        else if (codigo == "MVL") lee_aleta_MVL(aletas, k, valores);
        else if (codigo == "A+M") lee_aleta_AM(aletas, k, valores);
      }
    }
    informa_error_io_planos(cabecera_pasada_est);
  }
  muestra_geometria_aletas(aletas);
  f.cierra();
}
