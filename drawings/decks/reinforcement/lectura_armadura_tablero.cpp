// The deck's passive reinforcement readers and the bar lists built from them.

#include "drawings/decks/reinforcement/lectura_armadura_tablero.hpp"

#include <cmath>
#include <string>

#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/decks/geometria_tablero.hpp"
#include "drawings/decks/reinforcement/listas_barras_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A longer result is cut at this length in both builders of list lines, which loses the end of the
// last field rather than failing.
constexpr int kLargoLineaLista = 40;
constexpr int kLargoDescripcionGrupo = 20;

// A block of a file read from its header on. A missing header leaves the file at its end, where
// the body reads zeros and empty lines (its counts are 0: empty lists, nothing else read); a
// malformed number ends the body, and its I/O report goes to the memo under the header.
// `informado` tells whether the memo got a report (missing header or I/O error), so that a
// progress line's closing clear does not wipe it.
struct BloqueArmaduraTablero {
  // All the work happens in the constructor: open, find the header, run the body, report, close.
  // The object that remains only carries `informado`. Only ErrorES is caught, so an exception of
  // another type thrown by the body goes on to the caller.
  template <class Cuerpo>
  BloqueArmaduraTablero(const std::string& ruta, const std::string& cabecera, Cuerpo cuerpo) {
    TArchivoTexto f;
    abre_lectura_halt_tablero(f, "", ruta);
    busca_cabecera_tablero_planos(cabecera, f);
    // Taken before the body runs, because reading a block that stands last in the file also leaves
    // the file at its end, and that must not count as a missing header.
    const bool falta = f.fin_archivo();
    try {
      cuerpo(f);
    } catch (const ErrorES& e) {
      // The exception becomes a pending error code, so control still reaches the report and the
      // close below. Whatever the body had stored before the bad number stays in the caller's
      // variables.
      fija_error_es(e.codigo());
    }
    // Worked out before the report is shown, so the flag does not depend on what showing it does
    // to the pending code.
    informado = falta || error_es_pendiente() != 0;
    muestra_error_io_tablero(cabecera);
    f.cierra();
  }
  bool informado = false;
};

// The count on the current line, then the file on the next line.
int lee_cuenta_linea_armadura(TArchivoTexto& f) {
  const int n = f.lee_entero();
  f.salta_linea();
  return n;
}

// Ends a progress line: the memo is cleared unless it holds an error report.
void cierra_progreso_armadura(bool informado) {
  if (!informado) borra_memo_menu();
}

// Lets a reader skip an optional block quietly: BloqueArmaduraTablero would report the missing
// header in the memo, while this test just gives false.
bool cabecera_presente_armadura(const std::string& cabecera) {
  bool encontrada = false;
  existe_cabecera_en_fichero(cabecera, encontrada, ArchivoDatos);
  return encontrada;
}

// An absent header gives 0 with no report. A header whose number cannot be read also gives 0,
// through lee_real_cabecera_tablero, but with its report in the memo.
int cuenta_presente_armadura(const std::string& cabecera) {
  if (!cabecera_presente_armadura(cabecera)) return 0;
  return static_cast<int>(redondea_par(lee_real_cabecera_tablero("", ArchivoDatos, cabecera)));
}

// The situation lines of one family table.
template <class Tabla>
void lee_situacion_armadura(const std::string& cabecera, const std::string& progreso, int limite,
                            Tabla& tramos) {
  // An absent block leaves `tramos` as the caller had it and shows no progress text.
  if (!cabecera_presente_armadura(cabecera)) return;
  escribe_mensaje_menu(progreso);
  const BloqueArmaduraTablero b(ArchivoDatos, cabecera, [&](TArchivoTexto& f) {
    const int n = lee_cuenta_linea_armadura(f);
    // The check stands before the loop because i indexes the caller's fixed table directly. The
    // count itself is not handed back; callers get it from the lee_num_secc_arm_* functions, which
    // read the same header.
    comprueba_limite_tablero(cabecera, n, limite);
    for (int i = 1; i <= n; ++i) {
      Reg_ArmaduraPasivaTransversal::Tramo& t = tramos[i];
      // The typology is the single next character and the two abscissas follow it; salta_linea
      // then drops anything else on the line, so trailing text is harmless.
      t.tipologia = f.lee_caracter();
      t.abscisa_inicial = f.lee_real();
      t.abscisa_final = f.lee_real();
      f.salta_linea();
    }
  });
  cierra_progreso_armadura(b.informado);
}

// One group line of a typology: the bar mark, then the rest of the line (its leading blank
// included) cut to 20 characters.
void lee_grupo_tipologia(TArchivoTexto& f, int& marca, std::string& descripcion) {
  // The number has to be read first: what lee_linea then returns starts at the blank after the
  // mark, and linea_grupo_tipologia relies on that blank to separate mark and description.
  marca = f.lee_entero();
  descripcion = copia(f.lee_linea(), 1, kLargoDescripcionGrupo);
}

// Text up to the first blank; `resto` gets what follows it (all of it when there is no blank).
std::string hasta_blanco_armadura(const std::string& texto, std::string& resto, int largo_resto) {
  const int p = posicion(" ", texto);
  resto = copia(texto, p + 1, largo_resto);
  return copia(texto, 1, p - 1);
}

// Used on the last field of a list line, where several words are joined into one: "c/20 3.50"
// becomes "c/203.50".
std::string sin_blancos_armadura(const std::string& texto) {
  return sustituye_todo(texto, " ", "");
}

// The list line of group g of a typology for a stretch of length text L. A group without a bar
// (mark 0) gets the description " í0" in the typology, which stays.
std::string linea_grupo_tipologia(Reg_ArmaduraPasivaTransversal::Tipologia& tipologia, int g,
                                  const std::string& L) {
  // Example: mark 5, description " í12 c/20" and L "3.50" make u = "5 í12 c/20 3.50". The first
  // cut gives "5", the second "í12", and the remaining "c/20 3.50" loses its blank, so the line is
  // "5,í12,c/203.50". With mark 0 the same steps give "0,í0,3.50".
  const std::string m = std::to_string(tipologia.enteros[g]);
  if (m == "0") tipologia.barras[g] = " í0";
  const std::string u = m + tipologia.barras[g] + " " + L;
  std::string resto;
  // 30 characters are enough for what follows the mark: up to 19 of the description after its
  // leading blank, one blank, and a length text of up to 10.
  const std::string campo1 = hasta_blanco_armadura(u, resto, 30);
  std::string cola;
  const std::string campo2 = hasta_blanco_armadura(resto, cola, longitud(resto));
  return copia(campo1 + "," + campo2 + "," + sin_blancos_armadura(cola), 1, kLargoLineaLista);
}

// The length of the stretch from a to b, in that order: 2.0 and 5.5 give "3.50". Swapped ends
// would print a negative length.
std::string longitud_tramo_armadura(double a, double b) {
  return recorta_izquierda(formatea_fijo(b - a, 2));
}

// The whole code is compared, while lee_tipologia_secc_transversal keeps just one character of it,
// so a longer code matches none of the typologies read there.
bool mismo_codigo_armadura(const Reg_ArmaduraPasivaTransversal::Tipologia& t,
                           const std::string& codigo) {
  return t.codigo == codigo;
}

// Lines 2..G+1 from every typology of the code; with `con_cuenta` line 1 := G after each.
void anade_grupos_familia(Reg_ListaBarras& lista, int numero_tipologias, double a, int grupos,
                          const std::string& codigo, TTipologiasArmadura& tipologias, double b,
                          bool con_cuenta) {
  const std::string L = longitud_tramo_armadura(a, b);
  for (int t = 1; t <= numero_tipologias; ++t) {
    if (!mismo_codigo_armadura(tipologias[t], codigo)) continue;
    for (int g = 1; g <= grupos; ++g) lista[g + 1] = linea_grupo_tipologia(tipologias[t], g, L);
    if (con_cuenta) lista[1] = std::to_string(grupos);
  }
}

// Both ends belong to the stretch, so an abscissa where two families meet, such as 5.0 between 0–5
// and 5–10, is held by both.
bool contiene_abscisa_armadura(const Reg_ArmaduraPasivaTransversal::Tramo& t, double x) {
  // A hair of slack: an abscissa read as a family's end holds the family.
  return t.abscisa_inicial - 1e-9 <= x && x <= t.abscisa_final + 1e-9;
}

// The fixed bar blocks and lee_lista_armaduras_bloque.
void lee_bloque_barras(const std::string& cabecera, const std::string& progreso,
                       Reg_ListaBarras& lista) {
  escribe_mensaje_menu(progreso);
  const BloqueArmaduraTablero b(ArchivoDatos, cabecera, [&](TArchivoTexto& f) {
    const int n = lee_cuenta_linea_armadura(f);
    comprueba_limite_tablero(cabecera, n, kMaxLineasListaBarras - 1);
    lee_lineas_barras_bloque(f, n, lista, std::to_string(n));
  });
  cierra_progreso_armadura(b.informado);
}

// Turns the abscissas of the sections to draw into station indices. With `armado` the two end
// stations are replaced by their inner neighbours; otherwise the index found is kept.
void lee_secciones_mixtas(Reg_SeccionesDibujo& secciones, int divisiones, int num_luces,
                          const Reg_LucesTablero& luces, bool armado) {
  const std::string cabecera = kCabeceraSeccionesMixtasDibujo;
  const BloqueArmaduraTablero b(ArchivoDatos, cabecera, [&](TArchivoTexto& f) {
    const int n = lee_cuenta_linea_armadura(f);
    comprueba_limite_tablero(cabecera, n, kMaxSeccionesDibujo);
    secciones.numero = n;
    // Stations run on through the spans and share the supports: 2 spans of 10 divisions have 21
    // stations, so with `armado` station 1 becomes 2 and station 21 becomes 20.
    const int ultima = num_luces * divisiones + 1;
    for (int i = 1; i <= n; ++i) {
      const double x = f.lee_real();
      f.salta_linea();
      int s = busca_riostra_en_abscisa(x, divisiones, num_luces, luces);
      if (armado && s == 1) s = 2;
      if (armado && s == ultima) s = ultima - 1;
      secciones.secciones[i] = SeccionDibujoTablero{s, false, false};
    }
  });
  (void)b;
}

}  // namespace

// ---- Counts ----

double lee_real_cabecera_tablero(const std::string& carpeta, const std::string& nombre,
                                 const std::string& cabecera) {
  // Reads the first number after the header. `carpeta` and `nombre` are joined as they stand, so a
  // folder must bring its own trailing separator. A missing header or a read error gives 0.0,
  // which the caller cannot tell from a 0 in the file; the memo holds the report.
  double valor = 0.0;
  const BloqueArmaduraTablero b(carpeta + nombre, cabecera,
                                [&](TArchivoTexto& f) { valor = f.lee_real(); });
  return b.informado ? 0.0 : valor;
}

void lee_num_secc_arm_transversal(int& numero) {
  numero = cuenta_presente_armadura(kCabeceraSituacionTransversal);
}

void lee_num_secc_arm_riostra(int& numero) {
  numero = cuenta_presente_armadura(kCabeceraSituacionRiostra);
}

void lee_num_secc_dibujar_armado(int& numero) {
  numero = cuenta_presente_armadura(kCabeceraSeccionesMixtasDibujo);
}

// Unlike the three counts above, this one does not test for the header first, so a file without
// typologies gives 0 and also a report in the memo.
void lee_num_tipos_arm_transversal(int& numero) {
  numero = static_cast<int>(
      redondea_par(lee_real_cabecera_tablero("", ArchivoDatos, kCabeceraTipologiaTransversal)));
}

void lee_tipologia_puente(int& tipologia) {
  escribe_mensaje_menu("Lectura tipologia puente");
  int v = 0;
  const BloqueArmaduraTablero b(ArchivoDatos, kCabeceraCodigoSecciones,
                                [&](TArchivoTexto& f) { v = f.lee_entero(); });
  // Codes from 3 up give 1 and lower ones 0: 2 gives 0, 3 gives 1. A missing header or unreadable
  // code also gives 0.
  tipologia = (!b.informado && v >= 3) ? 1 : 0;
  cierra_progreso_armadura(b.informado);
}

// ---- Situation and typologies ----

void lee_situacion_secc_int(Reg_ArmaduraPasivaTransversal& armadura) {
  lee_situacion_armadura(kCabeceraSituacionTransversal, "Lectura situacion secc. int.",
                         kMaxFamiliasIntermedias, armadura.secciones_intermedias);
}

void lee_situacion_secc_riostra(Reg_ArmaduraPasivaTransversal& armadura) {
  lee_situacion_armadura(kCabeceraSituacionRiostra, "Lectura situacion secc. rio.",
                         kMaxFamiliasRiostra, armadura.diafragmas);
}

// `grupos` must equal the number of group lines that follow a typology's code line in the file.
// With another value the reading falls out of step and a group line is taken for the next code. An
// absent block leaves `numero` and `armadura` unchanged.
void lee_tipologia_secc_transversal(int grupos, int& numero,
                                    Reg_ArmaduraPasivaTransversal& armadura) {
  const std::string cabecera = kCabeceraTipologiaTransversal;
  if (!cabecera_presente_armadura(cabecera)) return;
  escribe_mensaje_menu("Lectura Tipologia secc. Transversal");
  // `grupos` comes from the caller, not the file, and indexes the groups of a typology, so it is
  // checked before the file is opened.
  comprueba_limite_tablero(cabecera, grupos, 8);
  const BloqueArmaduraTablero b(ArchivoDatos, cabecera, [&](TArchivoTexto& f) {
    const int n = lee_cuenta_linea_armadura(f);
    comprueba_limite_tablero(cabecera, n, kMaxTipologiasArmadura);
    // The count goes to both places because the list builders take it as an argument or from the
    // record, and the two must agree.
    numero = n;
    armadura.numero_tipologias = n;
    for (int t = 1; t <= n; ++t) {
      Reg_ArmaduraPasivaTransversal::Tipologia& tip = armadura.tipologias[t];
      // One character is kept, to match the single character read as the typology of a stretch.
      tip.codigo = copia(f.lee_linea(), 1, 1);
      for (int g = 1; g <= grupos; ++g) lee_grupo_tipologia(f, tip.enteros[g], tip.barras[g]);
    }
  });
  cierra_progreso_armadura(b.informado);
}

// Looks up one typology without loading the table. `descripcion` is overwritten group by group, so
// it ends with that of group number `grupos`, leading blank included; it keeps its old value when
// the code is not found.
void lee_tipologia_secc_transv_desp(const std::string& codigo, int grupos,
                                    std::string& descripcion) {
  const std::string cabecera = kCabeceraTipologiaTransversal;
  if (!cabecera_presente_armadura(cabecera)) return;
  escribe_mensaje_menu("Lectura Tipologia secc. Transversal");
  const BloqueArmaduraTablero b(ArchivoDatos, cabecera, [&](TArchivoTexto& f) {
    const int n = lee_cuenta_linea_armadura(f);
    comprueba_limite_tablero(cabecera, n, kMaxTipologiasArmadura);
    for (int t = 1; t <= n; ++t) {
      const bool es_ella = copia(f.lee_linea(), 1, 1) == codigo;
      for (int g = 1; g <= grupos; ++g) {
        if (!es_ella) {
          // The group lines of the other typologies must still be consumed, or the next code would
          // be read from one of them.
          f.salta_linea();
          continue;
        }
        int marca = 0;
        lee_grupo_tipologia(f, marca, descripcion);
      }
    }
  });
  cierra_progreso_armadura(b.informado);
}

// ---- Bar blocks ----

void lee_lista_armaduras_bloque(const std::string& cabecera, Reg_ListaBarras& lista) {
  lee_bloque_barras(cabecera, "Lectura " + cabecera, lista);
}

void lee_zona_central_cara_inferior(Reg_ListaBarras& lista) {
  lee_bloque_barras(kCabeceraZonaCentralInferior, "Lectura zona central cara inferior", lista);
}

void lee_torsion_lateral(Reg_ListaBarras& lista) {
  lee_bloque_barras(kCabeceraTorsionLateral, "Lectura zona central cara inferior", lista);
}

void lee_voladizo_izquierdo_cara_inferior(Reg_ListaBarras& lista) {
  lee_bloque_barras(kCabeceraVoladizoIzquierdoInferior, "Lectura voladizo izq. cara inferior",
                    lista);
}

void lee_voladizo_derecho_cara_inferior(Reg_ListaBarras& lista) {
  lee_bloque_barras(kCabeceraVoladizoDerechoInferior, "Lectura voladizo der. cara inferior", lista);
}

void lee_lineas_barras_bloque(TArchivoTexto& f, int n, Reg_ListaBarras& lista,
                              const std::string& texto_cuenta) {
  lista[1] = texto_cuenta;
  for (int i = 2; i <= n + 1; ++i) {
    std::string s = f.lee_linea();
    const int p = posicion("í", s);
    // Stops two places before the "í" to leave out the blank in front of it. "12 í16 c/15 L=3.00"
    // has its "í" at 4, so the first field is "12", the second "í16", and the rest is joined,
    // giving "12,í16,c/15L=3.00".
    const std::string campo1 = copia(s, 1, p - 2);
    s = copia(s, p, kLargoLineaLista);
    std::string resto;
    const std::string campo2 = hasta_blanco_armadura(s, resto, kLargoLineaLista);
    lista[i] =
        copia(campo1 + "," + campo2 + "," + sin_blancos_armadura(resto), 1, kLargoLineaLista);
  }
}

// ---- Bar lists from typologies ----

void anade_barras_lista_seccion(Reg_ListaBarras& lista, int numero_tipologias,
                                double abscisa_inicial, int grupos, const std::string& codigo,
                                TTipologiasArmadura& tipologias, double abscisa_final,
                                int /*no_usado*/) {
  anade_grupos_familia(lista, numero_tipologias, abscisa_inicial, grupos, codigo, tipologias,
                       abscisa_final, false);
}

void anade_barras_lista_despiece(Reg_ListaBarras& lista, int numero_tipologias,
                                 double abscisa_inicial, int grupos, const std::string& codigo,
                                 TTipologiasArmadura& tipologias, double abscisa_final,
                                 int /*no_usado*/) {
  anade_grupos_familia(lista, numero_tipologias, abscisa_inicial, grupos, codigo, tipologias,
                       abscisa_final, true);
}

void anade_barras_todas_lista(Reg_ListaBarras& lista, int numero_tipologias, double abscisa_inicial,
                              int linea, const std::string& codigo, TTipologiasArmadura& tipologias,
                              int grupo, double abscisa_final) {
  const std::string L = longitud_tramo_armadura(abscisa_inicial, abscisa_final);
  for (int t = 1; t <= numero_tipologias; ++t) {
    if (mismo_codigo_armadura(tipologias[t], codigo))
      lista[linea] = linea_grupo_tipologia(tipologias[t], grupo, L);
  }
}

void lista_barras_zona_en_abscisa(Reg_ListaBarras& lista, Reg_ArmaduraPasivaTransversal& armadura,
                                  int familias_intermedias, double x, const std::string& codigo,
                                  int grupos, int familias_riostra, int no_usado) {
  const auto anade = [&](const Reg_ArmaduraPasivaTransversal::Tramo& t) {
    // The filter looks at the first character of the stretch's typology, while the lookup that
    // follows uses the full text.
    if (copia(t.tipologia, 1, 1) != codigo || !contiene_abscisa_armadura(t, x)) return;
    anade_barras_lista_seccion(lista, armadura.numero_tipologias, t.abscisa_inicial, grupos,
                               t.tipologia, armadura.tipologias, t.abscisa_final, no_usado);
  };
  for (int i = 1; i <= familias_intermedias; ++i) anade(armadura.secciones_intermedias[i]);
  for (int i = 1; i <= familias_riostra; ++i) anade(armadura.diafragmas[i]);
  // Written even when no family holds x, in which case the lines below still have what the caller
  // left there.
  lista[1] = copia(std::to_string(grupos), 1, 5);
}

void lista_barras_todas_familias(Reg_ListaBarras& lista, Reg_ArmaduraPasivaTransversal& armadura,
                                 int familias_intermedias, int grupo, int familias_riostra) {
  int linea = 1;
  const auto anade = [&](const Reg_ArmaduraPasivaTransversal::Tramo& t) {
    // The line advances before the lookup, so a family whose typology is unknown still takes its
    // place and the position in the list keeps matching the family's number.
    ++linea;
    anade_barras_todas_lista(lista, armadura.numero_tipologias, t.abscisa_inicial, linea,
                             t.tipologia, armadura.tipologias, grupo, t.abscisa_final);
  };
  for (int i = 1; i <= familias_intermedias; ++i) anade(armadura.secciones_intermedias[i]);
  for (int i = 1; i <= familias_riostra; ++i) anade(armadura.diafragmas[i]);
  lista[1] = std::to_string(linea - 1);
}

// ---- Composite sections ----

void lee_abscisas_secciones_dibujo(int& numero, TAbscisasSeccionesDibujo& abscisas) {
  const std::string cabecera = kCabeceraSeccionesMixtasDibujo;
  escribe_mensaje_menu("Lectura sección a dibujar");
  // Cleared first, so that abscissas beyond the count, or after a read error, are 0 and not left
  // from an earlier call. The limit of 20 below is the same range.
  for (int i = 1; i <= 20; ++i) abscisas[i] = 0.0;
  const BloqueArmaduraTablero b(ArchivoDatos, cabecera, [&](TArchivoTexto& f) {
    const int n = lee_cuenta_linea_armadura(f);
    comprueba_limite_tablero(cabecera, n, 20);
    numero = n;
    for (int i = 1; i <= n; ++i) {
      abscisas[i] = f.lee_real();
      f.salta_linea();
    }
  });
  cierra_progreso_armadura(b.informado);
}

void lee_secciones_mixtas_dibujo(Reg_SeccionesDibujo& secciones, int divisiones, int num_luces,
                                 const Reg_LucesTablero& luces) {
  lee_secciones_mixtas(secciones, divisiones, num_luces, luces, false);
}

void lee_secciones_mixtas_dibujo_armado(Reg_SeccionesDibujo& secciones, int divisiones,
                                        int num_luces, const Reg_LucesTablero& luces) {
  lee_secciones_mixtas(secciones, divisiones, num_luces, luces, true);
}

// Reads the points of one part of one section from the .re7 file. `numero_puntos` is an input too:
// it says how many point lines to read. If the section or part is not found, the first 10 entries
// stay at zero and `numero_puntos` is unchanged.
void lee_puntos_secciones_mixtas(Reg_PuntosSeccionMixta& puntos, int seccion, bool despues,
                                 bool antes, const std::string& parte) {
  for (int k = 1; k <= 10; ++k) puntos.y[k] = puntos.z[k] = puntos.tercera[k] = 0.0;
  comprueba_limite_tablero(parte, puntos.numero_puntos, kMaxPuntosSeccionMixta);
  TArchivoTexto f;
  abre_lectura_planos(f, BaseObra, ".re7");
  if (!f.abierto()) return;  // reported by the open; the memo keeps the report
  borra_memo_menu();
  escribe_mensaje_menu("Lectura puntos secciones mixtas");
  // `despues` wins when both flags are set.
  const std::string etapa = despues ? "*DESPUES" : (antes ? "*ANTES" : "");
  // The point lines of these parts have a fourth number, kept in `tercera`; for the other parts it
  // is not read and `tercera` stays at zero.
  const bool cuatro_valores = parte == "**CSI" || parte == "**CSD" || parte == "**CII" ||
                              parte == "**CID" || parte == "**PLATI" || parte == "**PLATD" ||
                              parte == "**RIGID";
  const auto es_seccion = [](const std::string& l) { return empieza_por(l, "**SECCION:"); };
  try {
    f.salta_lineas(8);
    std::string L = f.lee_linea();
    int actual = -1;  // none
    std::string A, B;
    // The state is the section being read (`actual`), its stage line A and its part line B. A pass
    // handles a section header held in L, skips to the next header, moves one line on within the
    // wanted section, or reads the points.
    for (;;) {
      if (es_seccion(L)) {
        int n = -1;
        // "**SECCION:" fills 10 characters, so the number is in characters 11 to 14. Text that is
        // not a number gives -1, the same as no section.
        actual = convierte_entero(recorta(copia(L, 11, 4)), n) ? n : -1;
        A = copia(f.lee_linea(), 1, 20);
        B = copia(f.lee_linea(), 1, 20);
        // Without this the search inside the wanted section would come back to the top with the
        // same header in L and take the next two lines for stage and part again.
        L.clear();
      }
      if (f.fin_archivo() && actual != seccion) break;
      if (actual != seccion) {
        do L = f.lee_linea();
        while (!es_seccion(L) && !f.fin_archivo());
        if (!es_seccion(L)) break;
        continue;
      }
      // The wanted section. A line opening another section ends the search within this one, so
      // that a part missing here is never taken from the next section.
      if (A != etapa || B != parte) {
        if (f.fin_archivo()) break;
        const std::string l = f.lee_linea();
        if (es_seccion(l)) {
          L = l;
          continue;
        }
        // Within the section the part name slides down line by line, point lines included, until
        // it equals `parte`. A line starting with "*D" met while the stage is still wrong opens
        // the second stage, and the line after it is that stage's first part.
        B = copia(l, 1, 20);
        if (A != etapa && empieza_por(B, "*D")) {
          A = "*DESPUES";
          if (f.fin_archivo()) break;
          B = copia(f.lee_linea(), 1, 20);
        }
        continue;
      }
      for (int i = 1; i <= puntos.numero_puntos; ++i) {
        // The values go to locals first, so that the line numbered 0 can be recognised before
        // anything of it is stored.
        const int numero = static_cast<int>(redondea_par(f.lee_real()));
        const double y = f.lee_real();
        const double z = f.lee_real();
        const double t = cuatro_valores ? f.lee_real() : 0.0;
        f.salta_linea();
        // A point number of 0 means the part has no points: the count is set to 0 and the reading
        // ends, so callers should look at `numero_puntos` after the call.
        if (numero == 0) {
          puntos.numero_puntos = 0;
          f.cierra();
          return;
        }
        puntos.y[i] = y;
        puntos.z[i] = z;
        if (cuatro_valores) puntos.tercera[i] = t;
      }
      // The reading goes on to the end of the file, so a later section with the same number, stage
      // and part overwrites these points.
      actual = -1;
      if (f.fin_archivo()) break;
      L = f.lee_linea();
    }
  } catch (const ErrorES& e) {
    fija_error_es(e.codigo());
  }
  const bool informado = error_es_pendiente() != 0;
  muestra_error_io_tablero(parte);
  f.cierra();
  cierra_progreso_armadura(informado);
}

// ---- Skew ----

bool comprueba_esviaje_re1_tablero() {
  double v[7] = {};
  const BloqueArmaduraTablero b(BaseObra + ".RE1", kCabeceraReplanteoPlanta, [&](TArchivoTexto& f) {
    for (int k = 1; k <= 6; ++k) v[k] = f.lee_real();
  });
  if (b.informado) return false;
  const double d = std::fabs(v[5] - v[6]);
  // The 1e-6 margin absorbs the rounding of the subtraction, so that a difference meant as exactly
  // 100 is recognised.
  return !(std::fabs(d - 100.0) <= 1e-6 || d >= 300.0);
}
