// Twin-girder job data: the readers of the module's own blocks (unit DIdODLee).

#include "bridges/twin_girder/datos_obra_bj.hpp"

#include <iterator>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

// Log name handed to cabecera_log at each header search, so the block headers and the group
// headers of the partial factors share it.
const std::string kLogZir = "ZIR.LOG";

// The text starts with a blank because it is appended straight after the block name or the end of
// a message.
std::string sufijo(const std::string& rutina) {
  return " Rutina: " + rutina + " - Unidad: DIdODLee";
}

std::string txt(int n) { return std::to_string(n); }

// Messages that a block repeats for each of its alike entries, shown once by the reader with the
// count of the others (muestra_mensaje_agrupado): the fixed part of each wording.
const std::string kFaltanDatosPerfil = "Faltan datos en la definición del perfil ";
const std::string kTipoDiafragmaApoyo = "Tipo de diafragma del apoyo ";
// This wording has no number or name in it, so the same text serves as both the group key and the
// message.
const std::string kTipoDintel =
    "Tipo de dintel no contemplado. Sólo dinteles rectangulares: Tipo 1";
const std::string kTipoCanto = "Tipo de variación de canto definido como ";
// Unlike the other keys this one sits in the middle of its message: the plate name goes before it
// and the code follows the open parenthesis.
const std::string kChapaFondoCajon = " definida como fondo de cajón metálico (código ";
const std::string kHipotesisMal = "Error en definición de hipótesis ";
const std::string kValorHipotesisMal = "Error en definición del valor de la hipótesis ";

// Opens the file and finds the block (a missing header halts).
struct Bloque : LecturaArchivo {
  // The header search runs in the constructor, so a reader can take the first data line of the
  // block as soon as the object exists.
  Bloque(const std::string& archivo, const std::string& cab) : LecturaArchivo(archivo) {
    cabecera_log(cab, f, kLogZir);
  }
};

// A count above what the record holds is refused: nothing is ever stored past the record.
void comprueba_limite(int n, int limite, const std::string& que, const std::string& cab,
                      const std::string& suf) {
  // A count equal to the limit passes. Zero and negative counts pass too, and the loops from 1 to
  // n in the readers then run no times. Call it after reading a count and before the first indexed
  // store.
  if (n > limite)
    detiene_con_mensaje("Número de " + que + " (" + txt(n) + ") en " + cab +
                        " es superior al límite permitido (" + txt(limite) + ")" + suf);
}

// The comparison is exact and case-sensitive, so each accepted spelling has to be listed by the
// caller.
bool es_palabra(const std::string& s, std::initializer_list<const char*> palabras) {
  for (const char* p : palabras)
    if (s == p) return true;
  return false;
}

// Messages of one diaphragm profile line.
struct MensajesPerfil {
  std::string dato_antes;  // followed by j and dato_despues
  std::string dato_despues;
  // The last three texts differ in effect: posicion goes with the reading of the number, lado
  // stops the run on an unknown side word, and faltan is a grouped notice after which reading goes
  // on.
  std::string posicion;
  std::string lado;
  std::string faltan;
};

// One profile line: six integers, then the position in mm with an optional "/" and side word.
// A line of six fields or fewer is reported and leaves the profile as it was.
void lee_perfil_diafragma(TArchivoTexto& f, PerfilDiafragma& p, const MensajesPerfil& m) {
  int n = 0;
  const TCampos c = separa_linea(f, n);
  // The position is the seventh field, so a line needs at least seven. The check comes before the
  // first store, which is what keeps a short line from leaving a half-filled profile.
  if (n <= 6) {
    muestra_mensaje_agrupado(kFaltanDatosPerfil, m.faltan);
    return;
  }
  for (int j = 1; j <= 6; ++j) lee_entero(c[j], p.d[j], m.dato_antes + txt(j) + m.dato_despues);
  int partes = 0;
  TCampos pos;
  // The seventh field may carry the side: "120/SUP" gives position 120 and lado 0, "120/INF" gives
  // 120 and lado 1, and a plain "120" also gives lado 1.
  separa_campos(c[7], '/', partes, pos);
  lee_entero(pos[1], p.posicion, m.posicion);
  if (partes < 2) {
    p.lado = 1;
  } else if (es_palabra(pos[2], {"SUP", "sup", "S", "s", "Sup"})) {
    p.lado = 0;
  } else if (es_palabra(pos[2], {"INF", "inf", "I", "i", "Inf"})) {
    p.lado = 1;
  } else {
    // A side word outside both lists stops the run instead of falling back to the lower side,
    // which is the default only when no word is written.
    detiene_con_mensaje(m.lado);
  }
}

// Any other text counts as no, including lowercase or capital "si" written in full.
bool es_si(const std::string& s) { return s == "S" || s == "s"; }

// The blocks of active bars of one phase: a count line, then (when positive) one line of pairs.
void lee_bloques_fase(TArchivoTexto& f, FaseConstructivaBJ& fase, const std::string& que,
                      const std::string& cab, const std::string& suf) {
  const TCampos c = separa_linea(f);
  lee_entero(c[1], fase.num_bloques,
             "Error en lectura de número de bloques de barras activas " + que + " en " + cab + suf);
  // The check must come before the pairs are read, since the loop below writes barra_inicial and
  // barra_final up to this count.
  comprueba_limite(fase.num_bloques, kMaxBloquesFaseBJ, "bloques de barras activas " + que, cab,
                   suf);
  // A phase without blocks has no line of pairs in the file. Reading one here would swallow the
  // first line of the next phase or group.
  if (fase.num_bloques <= 0) return;
  const TCampos b = separa_linea(f);
  const std::string msg = "Error en lectura de bloques de barras activas " + que + " en " + cab + suf;
  for (int k = 1; k <= fase.num_bloques; ++k) {
    // Pair k takes fields 2k - 1 and 2k of the same line: the third block is read from fields 5
    // and 6.
    lee_entero(b[2 * k - 1], fase.barra_inicial[k], msg);
    lee_entero(b[2 * k], fase.barra_final[k], msg);
  }
}

// Shared by the top and bottom slab, which differ in the block header and in the words of the
// messages. The block gives the number of layers, then for each layer a count line followed by one
// line per definition.
void lee_armadura(const std::string& archivo, const std::string& losa, const std::string& cab,
                  const std::string& rutina, ArmaduraLosaBJ& a) {
  const std::string suf = sufijo(rutina);
  Bloque l(archivo, cab);
  // All layers are reset first, so a record that is read again keeps nothing from an earlier job
  // beyond the layers and definitions now in the file.
  a.capas.llena(CapaArmaduraBJ{});
  lee_entero(separa_linea(l.f)[1], a.num_capas,
             "Error en lectura de número de fibras de armadura pasiva en " + cab + suf);
  if (a.num_capas > kMaxCapasArmaduraBJ)
    detiene_con_mensaje("El número de capas de armadura definidas en losa " + losa + " (" +
                        txt(a.num_capas) + ") es superior a las permitidas (" +
                        txt(kMaxCapasArmaduraBJ) + ")");
  // Every layer brings its own count, so the lines must be consumed strictly in this nesting: a
  // definition line skipped or read twice would shift all the layers after it.
  for (int i = 1; i <= a.num_capas; ++i) {
    CapaArmaduraBJ& capa = a.capas[i];
    lee_entero(separa_linea(l.f)[1], capa.num_definiciones,
               "Error en lectura de número de definiciones de armadura pasiva en " + cab + suf);
    comprueba_limite(capa.num_definiciones, kMaxDefinicionesBJ,
                     "definiciones de armadura de la capa " + txt(i), cab, suf);
    const std::string fin = " de armadura de losa " + losa + " en definición " + txt(i) + " en " +
                            cab + suf;
    for (int j = 1; j <= capa.num_definiciones; ++j) {
      DefinicionArmaduraBJ& d = capa.definiciones[j];
      const TCampos c = separa_linea(l.f);
      // The bar text is the first field, so the numbers start at the second: cover, then initial
      // and final abscissa.
      lee_real(c[2], d.recubrimiento, "Error en lectura de recubrimiento" + fin);
      lee_real(c[3], d.x_inicial, "Error en lectura de parámetro Xinicial" + fin);
      lee_real(c[4], d.x_final, "Error en lectura de parámetro Xfinal" + fin);
      // Bar text: one character, the diameter in two digits, "a", the spacing (f16a0.20).
      int partes = 0;
      TCampos barra;
      // Splitting "f16a0.20" at the "a" leaves "f16" and "0.20": the spacing is the second part
      // and the diameter comes out of the first.
      separa_campos(c[1], 'a', partes, barra);
      lee_real(barra[2], d.separacion, "Error en lectura de separación" + fin);
      const std::string& p1 = barra[1];
      // Skipping the first character of "f16" gives 16, and "f8" gives 8 because substr stops at
      // the end of the text. The length test is needed since substr would throw on an empty first
      // part.
      lee_entero(p1.size() > 1 ? p1.substr(1, 2) : std::string(), d.diametro,
                 "Error en lectura de diámetro" + fin);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Deck, diaphragms and lintels

void lee_tablero_vigas(const std::string& archivo, DatosTablero& t) {
  const std::string cab = "[TABLERO VIGAS BJ m]";
  const std::string suf = sufijo("lee_tablero_vigas");
  Bloque l(archivo, cab);
  lee_entero(separa_linea(l.f)[1], t.NumeroVigas, "Error en lectura de número de vigas en " + cab + suf);
  if (t.NumeroVigas > kMaxVigasBJ)
    detiene_con_mensaje("El número de vigas definido (" + txt(t.NumeroVigas) +
                        ") es mayor que el máximo permitido (" + txt(kMaxVigasBJ) + ") en " + cab +
                        suf);
  // Both limits stop the run, so code that follows can count on a girder number between
  // kMinVigasBJ and kMaxVigasBJ.
  if (t.NumeroVigas < kMinVigasBJ)
    detiene_con_mensaje("El número de vigas definido (" + txt(t.NumeroVigas) +
                        ") es menor que el mínimo permitido (" + txt(kMinVigasBJ) + ") en " + cab +
                        suf);
  int n = 0;
  const TCampos c = separa_linea(l.f, n);
  if (n == 0)
    detiene_con_mensaje(
        "No se han definido las distancias de las vigas al borde del tablero en " + cab + suf);
  lee_real(c[1], t.VoladizoIzquierdo, "Error en lectura de distancia a borde izquierdo en " + cab + suf);
  // One distance means a symmetric deck: a line holding just 2.50 sets both overhangs to 2.50.
  // With two or more fields the second is the right overhang.
  if (n == 1)
    t.VoladizoDerecho = t.VoladizoIzquierdo;
  else
    lee_real(c[2], t.VoladizoDerecho, "Error en lectura de distancia a borde derecho en " + cab + suf);
}

// The block is read in a fixed order: type, number of profiles, one line per profile, diaphragms
// per span, a line that is skipped, and the montante line. Each step depends on the previous one
// having consumed its lines.
void lee_diafragma_intermedio(const std::string& archivo, int vanos, DiafragmaIntermedio& d) {
  const std::string cab = "[DIAFRAGMA INTERMEDIO BJ mm]";
  const std::string suf = sufijo("lee_diafragma_intermedio");
  // Checked before the file is opened because vanos later indexes diafragmas_por_vano directly.
  comprueba_limite(vanos, kMaxVanosBJ, "vanos", cab, suf);
  Bloque l(archivo, cab);
  // Not named again, but it stays alive until the function returns, so the notices that the
  // profile lines raise fall within its lifetime.
  const AvisosAgrupados avisos;
  int tipo = 0;
  lee_entero(separa_linea(l.f)[1], tipo, "Error en lectura de tipo de diafragmas en " + cab + suf);
  // Here another type stops the run, whereas the reader of the support diaphragms reports it and
  // goes on to the next support.
  if (tipo != 1) detiene_con_mensaje("Tipo de diafragma no válido en " + cab + suf);
  lee_entero(separa_linea(l.f)[1], d.num_perfiles,
             "Error en lectura del número de perfiles de diafragma en " + cab + suf);
  if (d.num_perfiles > kMaxPerfilesDiafragmaBJ)
    detiene_con_mensaje("Número de perfiles que conforman el diafragma intermedio (" +
                        txt(d.num_perfiles) + " es superior al límite permitido (" +
                        txt(kMaxPerfilesDiafragmaBJ) + ") en " + cab + suf);
  for (int i = 1; i <= d.num_perfiles; ++i) {
    const std::string perfil = " del perfil " + txt(i) + " del diafragma intermedio en " + cab + suf;
    lee_perfil_diafragma(
        l.f, d.perfiles[i],
        {"Error en lectura de dato ", perfil, "Error en lectura de la posición en mm" + perfil,
         "No se ha definido correctamente (SUP o INF) la posición" + perfil,
         "Faltan datos en la definición" + perfil});
  }
  int n = 0;
  const TCampos c = separa_linea(l.f, n);
  // One value is needed for each span. Fields beyond the number of spans are accepted and ignored.
  if (n < vanos)
    detiene_con_mensaje(
        "El número diafragmas por vano introducido es menor que el número de vanos en " + cab + suf);
  for (int v = 1; v <= vanos; ++v)
    lee_entero(c[v], d.diafragmas_por_vano[v],
               "Error en lectura de número diafragmas por vano en " + cab + suf);
  // The line still has to be consumed, or the montante would be read from it.
  l.f.lee_linea();  // not used
  const TCampos m = separa_linea(l.f, n);
  for (int j = 1; j <= 5; ++j)
    lee_entero(m[j], d.montante[j],
               "Error en lectura de dato " + txt(j) + " del montante del diafragma intermedio en " +
                   cab + suf);
  // n now holds the field count of the montante line, not that of the spans. Exactly five fields
  // mean yes; otherwise the sixth must be S or s, so five numbers followed by N give 0.
  d.con_montante = (n == 5 || es_si(m[6])) ? 1 : 0;
}

void lee_diafragma_apoyos(const std::string& archivo, int vanos, DiafragmasApoyo& d) {
  const std::string cab = "[DIAFRAGMA APOYOS BJ mm]";
  const std::string suf = sufijo("lee_diafragma_apoyos");
  // A deck of n spans has n + 1 supports, both abutments included: 3 spans fill records 1 to 4.
  comprueba_limite(vanos + 1, kMaxApoyosBJ, "apoyos", cab, suf);
  Bloque l(archivo, cab);
  const AvisosAgrupados avisos;
  for (int i = 1; i <= vanos + 1; ++i) {
    DiafragmaApoyo& a = d.apoyos[i];
    int tipo = 0;
    lee_entero(separa_linea(l.f)[1], tipo, "Error en lectura de tipo de diafragmas en " + cab + suf);
    if (tipo != 1) {
      // A support of another type takes just its type line: nothing more is read for it, its
      // record stays as it was, and the next line is taken as the type of the following support.
      muestra_mensaje_agrupado(kTipoDiafragmaApoyo,
                               kTipoDiafragmaApoyo + txt(i) +
                                   " no válido. Sólo permitido tipo 1: Perfiles");
      continue;
    }
    lee_entero(separa_linea(l.f)[1], a.num_perfiles,
               "Error en lectura de número de perfiles del diafragma de apoyo " + txt(i) + " en " +
                   cab + suf);
    if (a.num_perfiles > kMaxPerfilesDiafragmaBJ)
      detiene_con_mensaje("Número de perfiles que conforman el diafragma del apoyo " + txt(i) +
                          " (" + txt(a.num_perfiles) + " es superior al límite permitido (" +
                          txt(kMaxPerfilesDiafragmaBJ) + ") en " + cab + suf);
    // Profile lines have the same form as those of the intermediate diaphragm and go through the
    // same routine, so a change there affects both blocks.
    for (int k = 1; k <= a.num_perfiles; ++k) {
      const std::string perfil = " del perfil " + txt(k);
      lee_perfil_diafragma(
          l.f, a.perfiles[k],
          {"Error en lectura de dato ",
           perfil + " del diafragma de apoyo " + txt(i) + " en " + cab + suf,
           "Error en lectura de la posición en mm" + perfil + " del diafragma del apoyo " + txt(i) +
               "  en " + cab + suf,
           "No se ha definido correctamente (SUP o INF) la posición" + perfil +
               " del diafragma del apoyo " + txt(i) + " en " + cab + suf,
           "Faltan datos en la definición" + perfil + " del diafragma de apoyo " + txt(i)});
    }
    int n = 0;
    const TCampos m = separa_linea(l.f, n);
    for (int j = 1; j <= 4; ++j)
      lee_entero(m[j], a.montante[j],
                 "Error en lectura de dato " + txt(j) + " del montante  del diafragma de apoyo " +
                     txt(i) + " en " + cab + suf);
    // The same rule as in the intermediate diaphragm with one number fewer: four fields alone mean
    // yes, and with more the fifth must be S or s.
    a.con_montante = (n == 4 || es_si(m[5])) ? 1 : 0;
  }
}

void lee_dintel_tipo_BJ(const std::string& archivo, DintelTipo& t) {
  const std::string cab = "[DINTEL TIPO BJ m]";
  const std::string suf = sufijo("lee_dintel_tipo_BJ");
  Bloque l(archivo, cab);
  lee_entero(separa_linea(l.f)[1], t.num_tipos,
             "Error en lectura de número de tipos de dintel en " + cab + suf);
  // The limit protects dimension_1 and dimension_2, which are both indexed by the type number i.
  comprueba_limite(t.num_tipos, kMaxTiposDintelBJ, "tipos de dintel", cab, suf);
  const AvisosAgrupados avisos;
  for (int i = 1; i <= t.num_tipos; ++i) {
    int tipo = 0;
    lee_entero(separa_linea(l.f)[1], tipo, "Error en lectura de tipo de dintel en " + cab + suf);
    // A type other than 1 is reported and has no line of dimensions: the loop goes straight on to
    // the next type and both dimensions of this one keep their earlier values.
    if (tipo != 1) {
      muestra_mensaje_agrupado(kTipoDintel, kTipoDintel);
      continue;
    }
    const TCampos c = separa_linea(l.f);
    const std::string msg = "Error en lectura de dimensiones del dintel en " + cab + suf;
    lee_real(c[1], t.dimension_1[i], msg);
    lee_real(c[2], t.dimension_2[i], msg);
  }
}

// Lintels exist on interior piers only, so there are vanos - 1 of them: 4 spans read piers 1 to 3.
// With a single span no pier is read, but the block header must still be in the file.
void lee_definicion_dintel_BJ(const std::string& archivo, int vanos, DefinicionDintel& d) {
  const std::string cab = "[DEFINICION DINTEL BJ m]";
  const std::string suf = sufijo("lee_definicion_ dintel_BJ");  // the blank is the program's own
  comprueba_limite(vanos - 1, kMaxPilasDintelBJ, "pilas", cab, suf);
  Bloque l(archivo, cab);
  for (int i = 1; i <= vanos - 1; ++i) {
    SeccionesDintel& p = d.pilas[i];
    lee_entero(separa_linea(l.f)[1], p.num_secciones,
               "Error en lectura del número de secciones que definen el dintel de pila " + txt(i) +
                   " en " + cab + suf);
    // Checked for each pier, because the sections of a pier are stored in that pier's own fixed
    // tables.
    comprueba_limite(p.num_secciones, kMaxSeccionesDintelBJ,
                     "secciones del dintel de pila " + txt(i), cab, suf);
    for (int j = 1; j <= p.num_secciones; ++j) {
      const TCampos c = separa_linea(l.f);
      const std::string donde = " " + txt(j) + " en pila " + txt(i) + " en " + cab + suf;
      lee_real(c[1], p.abscisa[j], "Error en lectura de abscisa de sección" + donde);
      // The type is stored as read. It is not compared here with the number of lintel types, which
      // comes from another block.
      lee_entero(c[2], p.tipo[j], "Error en lectura de tipo de sección" + donde);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Materials, slabs, reinforcement and depth

void lee_materiales_BJ(const std::string& archivo, MaterialesBJ& m) {
  const std::string cab = "**CARACTERISTICAS_MATERIALES";
  const std::string fin = " " + cab + sufijo("lee_materiales_BJ");
  // Pairs a member of MaterialesBJ with its message, so that a single loop can fill the whole
  // record through pointers to members.
  struct Valor {
    double MaterialesBJ::*campo;
    const char* texto;
  };
  // Fields per line and the values in the order of the lines.
  static const int campos_linea[] = {3, 5, 3, 3, 3, 2, 1};
  // The order is the file's order, split by campos_linea: 3 + 5 + 3 + 3 + 3 + 2 + 1 = 20 entries.
  // Adding or moving a value means changing both tables together, or later values land in the
  // wrong member.
  static const Valor valores[] = {
      {&MaterialesBJ::coef_acciones_tablero,
       "Error en lectura de coeficiente de mayoración de acciones en tablero"},
      {&MaterialesBJ::coef_acciones_pilas,
       "Error en lectura de coeficiente de mayoración de acciones en pilas"},
      {&MaterialesBJ::coef_acciones_cimentaciones,
       "Error en lectura de coeficiente de mayoración de acciones en cimentaciones"},
      {&MaterialesBJ::hormigon_limpieza, "Error en lectura de tipo de hormigón de limpieza en"},
      {&MaterialesBJ::hormigon_tablero, "Error en lectura de tipo de hormigón en tablero"},
      {&MaterialesBJ::hormigon_pilas, "Error en lectura de tipo de hormigón en pilas"},
      {&MaterialesBJ::hormigon_cimentaciones, "Error en lectura de tipo de hormigón en cimentaciones"},
      {&MaterialesBJ::gamma_hormigon, "Error en lectura de coeficiente de minoración del hormigón en"},
      {&MaterialesBJ::fy_armadura, "Error en lectura de límite elástico de la armadura pasiva en"},
      {&MaterialesBJ::gamma_armadura,
       "Error en lectura de coeficiente de minoración del acero pasivo en"},
      {&MaterialesBJ::modulo_armadura, "Error en lectura módulo de elasticidad del acero pasivo en"},
      {&MaterialesBJ::fp_activo, "Error en lectura límite elástico de acero activo en"},
      {&MaterialesBJ::gamma_activo, "Error en lectura de coeficiente de minoración de acero activo en"},
      {&MaterialesBJ::modulo_activo, "Error en lectura de módulo de elasticidad de acero activo en"},
      {&MaterialesBJ::fy_estructural, "Error en lectura de límite elástico de acero estructural en"},
      {&MaterialesBJ::gamma_estructural,
       "Error en lectura de coeficiente de minoración de acero estructural en"},
      {&MaterialesBJ::modulo_estructural,
       "Error en lectura de módulo de elasticidad de acero estructural en"},
      {&MaterialesBJ::fy_diafragmas, "Error en lectura de límite elástico de diafragmas en"},
      {&MaterialesBJ::fy_rigidizadores, "Error en lectura de límite elástico de rigidizadores en"},
      {&MaterialesBJ::hormigon_losa_inferior,
       "Error en lectura de tipo de hormigón de losa inferior en"},
  };
  Bloque l(archivo, cab);
  int k = 0;
  for (int linea = 1; linea <= static_cast<int>(std::size(campos_linea)); ++linea) {
    const int campos = campos_linea[linea - 1];
    int n = 0;
    const TCampos c = separa_linea(l.f, n);
    for (int j = 1; j <= campos; ++j, ++k)
      lee_real(c[j], m.*(valores[k].campo), valores[k].texto + fin);
    // The structural steel's line carries its standard mark after its three values.
    if (linea == 5) m.norma_estructural = n >= 4 ? c[4] : std::string();
  }
  comprueba_lectura_zir(cab, l.f.nombre());
}

void lee_losa_superior_BJ(const std::string& archivo, LosaSuperiorBJ& losa) {
  const std::string cab = "[LOSA SUPERIOR BJ m]";
  const std::string suf = sufijo("lee_losa_superior_BJ");
  // Definitions beyond the count read below are thus left at their defaults, whatever the record
  // held before.
  losa.definiciones.llena(DefinicionLosaSuperiorBJ{});
  Bloque l(archivo, cab);
  lee_entero(separa_linea(l.f)[1], losa.num_definiciones,
             "Error en lectura de número de definiciones de losa superior en " + cab + suf);
  comprueba_limite(losa.num_definiciones, kMaxDefinicionesBJ, "definiciones de losa superior", cab,
                   suf);
  // These names must keep the order of destinos below: the same index picks the field, the message
  // word and the target.
  static const char* const nombres[] = {"a", "b", "c", "d", "e", "Xinicial", "Xfinal"};
  for (int i = 1; i <= losa.num_definiciones; ++i) {
    DefinicionLosaSuperiorBJ& d = losa.definiciones[i];
    // The array is rebuilt for each definition because it holds addresses inside that definition.
    // Index 5, for example, reads field 6 into x_inicial and names Xinicial in its message.
    double* destinos[] = {&d.a, &d.b, &d.c, &d.d, &d.e, &d.x_inicial, &d.x_final};
    const TCampos c = separa_linea(l.f);
    for (int p = 0; p < 7; ++p)
      lee_real(c[p + 1], *destinos[p],
               std::string("Error en lectura de parámetro ") + nombres[p] +
                   " de losa superior en definición " + txt(i) + " en " + cab + suf);
  }
}

void lee_losa_inferior_BJ(const std::string& archivo, LosaInferiorBJ& losa) {
  const std::string cab = "[LOSA INFERIOR BJ m]";
  const std::string suf = sufijo("lee_losa_inferior_BJ");
  losa.definiciones.llena(DefinicionLosaInferiorBJ{});
  Bloque l(archivo, cab);
  lee_entero(separa_linea(l.f)[1], losa.num_definiciones,
             "Error en lectura de número de definiciones de losa inferior en " + cab + suf);
  comprueba_limite(losa.num_definiciones, kMaxDefinicionesBJ, "definiciones de losa inferior", cab,
                   suf);
  // A count of zero is how a job states that it has no bottom slab. The block itself must be
  // present even then, since a missing header halts.
  losa.existe = losa.num_definiciones > 0;
  static const char* const nombres[] = {"f", "Xinicial", "Xfinal"};
  for (int i = 1; i <= losa.num_definiciones; ++i) {
    DefinicionLosaInferiorBJ& d = losa.definiciones[i];
    // The same scheme as for the top slab with three values: the order must match nombres, and the
    // loop below runs over exactly three entries.
    double* destinos[] = {&d.f, &d.x_inicial, &d.x_final};
    const TCampos c = separa_linea(l.f);
    for (int p = 0; p < 3; ++p)
      lee_real(c[p + 1], *destinos[p],
               std::string("Error en lectura de parámetro ") + nombres[p] +
                   " de losa inferior en definición " + txt(i) + " en " + cab + suf);
  }
}

void lee_armadura_losa_superior_BJ(const std::string& archivo, ArmaduraLosaBJ& armadura) {
  lee_armadura(archivo, "superior", "[ARMADURA PASIVA LOSA SUPERIOR BJ m]",
               "lee_armadura_losa_superior_BJ", armadura);
}

void lee_armadura_losa_inferior_BJ(const std::string& archivo, ArmaduraLosaBJ& armadura) {
  lee_armadura(archivo, "inferior", "[ARMADURA PASIVA LOSA INFERIOR BJ m]",
               "lee_armadura_losa_inferior_BJ", armadura);
}

void lee_canto_BJ(const std::string& archivo, CantoBJ& canto) {
  const std::string cab = "[CANTO m]";
  // The messages of this block have their own ending, with other punctuation than sufijo gives, so
  // it is written out here.
  const std::string fin = ". - Rutina lee_canto_BJ - Unidad DIdODLee";
  Bloque l(archivo, cab);
  int n = 0;
  // The count stays local: canto receives the definitions but not how many there are. Definitions
  // past n are not cleared either and keep what the caller's record held.
  lee_entero(separa_linea(l.f)[1], n, "Error al leer el número de definiciones del canto" + fin);
  comprueba_limite(n, kMaxDefinicionesBJ, "definiciones del canto", cab, fin);
  const AvisosAgrupados avisos;
  for (int i = 1; i <= n; ++i) {
    DefinicionCantoBJ& d = canto.definiciones[i];
    const TCampos c = separa_linea(l.f);
    const std::string en = " en definición " + txt(i) + fin;
    // The type decides how many fields follow and in which order, so it is read before anything
    // else. It is stored even when it turns out to be unknown.
    lee_entero(c[1], d.tipo, "Error al leer el tipo de variación de canto" + en);
    switch (d.tipo) {
      // Constant depth gives one value and then both abscissas: "0 2.5 0 40" sets h1 and h2 to
      // 2.5, x1 to 0 and x2 to 40. Copying h1 into h2 fills both ends as in the other types.
      case 0:
        lee_real(c[2], d.h1, "Error al leer el valor del canto" + en);
        d.h2 = d.h1;
        lee_real(c[3], d.x1, "Error al leer la abscisa del canto" + en);
        lee_real(c[4], d.x2, "Error al leer la abscisa del canto" + en);
        break;
      // Here depth and abscissa alternate, unlike in type 0: "1 2.0 0 3.0 40" goes from 2.0 at 0
      // to 3.0 at 40. Type 2 shares these four values and adds the depth and abscissa of the
      // vertex.
      case 1:
      case 2:
        lee_real(c[2], d.h1, "Error al leer el valor del canto inicial" + en);
        lee_real(c[3], d.x1, "Error al leer la abscisa del canto inicial" + en);
        lee_real(c[4], d.h2, "Error al leer el valor del canto final" + en);
        lee_real(c[5], d.x2, "Error al leer la abscisa del canto final" + en);
        if (d.tipo == 2) {
          lee_real(c[6], d.hv, "Error al leer el valor del canto en el vértice de la parábola" + en);
          lee_real(c[7], d.xv,
                   "Error al leer la abscisa del canto en el vértice de la parábola" + en);
        }
        break;
      default:
        // The run goes on after the notice; the depths and abscissas of this definition are left
        // untouched.
        muestra_mensaje_agrupado(kTipoCanto,
                                 kTipoCanto + txt(d.tipo) +
                                     " no es válido. Tipo 0: Constante. Tipo 1: Variación "
                                     "lineal. Tipo 2: Variación parabólica.");
        break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Plates

void lee_chapas_BJ(const std::string& archivo, int& num_chapas, TablaChapasBJ& chapas) {
  const std::string cab = "[CHAPAS BJ mm, m]";
  const std::string suf = sufijo("lee_chapas_BJ");
  // An empty definition carries kAbscisaSinDefinir at both ends instead of a real abscissa, so
  // that an unused entry can be told from a plate that starts at 0.
  DatosChapas vacia;
  vacia.x_inicial = kAbscisaSinDefinir;
  vacia.x_final = kAbscisaSinDefinir;
  // Every definition of every plate is overwritten before reading, which also clears names and
  // codes left by an earlier read.
  chapas.llena(TablaFija<DatosChapas, 1, kMaxDefinicionesBJ>(vacia));
  Bloque l(archivo, cab);
  lee_entero(separa_linea(l.f)[1], num_chapas,
             "Error en lectura de número de chapas en " + cab + suf);
  if (num_chapas > kMaxChapasBJ)
    detiene_con_mensaje("Número de chapas definidas (" + txt(num_chapas) +
                        ") es mayor que el límite permitido (" + txt(kMaxChapasBJ) + ")");
  const AvisosAgrupados avisos;
  for (int i = 1; i <= num_chapas; ++i) {
    TablaFija<DatosChapas, 1, kMaxDefinicionesBJ>& chapa = chapas[i];
    int partes = 0;
    TCampos cabeza;
    // The heading line of a plate is its code, a dash and its name: "7-PL1" gives code 7 and name
    // PL1. The name is just the second part, so a further dash would cut it short.
    separa_campos(l.f.lee_linea(), '-', partes, cabeza);
    const std::string nombre = cabeza[2];
    int codigo = 0;
    lee_entero(cabeza[1], codigo, "Error en lectura de tipo de chapa " + nombre + " en " + cab + suf);
    if (codigo < 0)
      detiene_con_mensaje("Código de chapa " + nombre + " no permitido (" + txt(codigo) +
                          "): los códigos son enteros desde 0 en " + cab + suf);
    // These codes are reported but accepted: the plate is stored and its definitions are read like
    // those of the others.
    if (codigo == 2 || codigo == 4 || codigo == 5)
      muestra_mensaje_agrupado(kChapaFondoCajon,
                               "Chapa " + nombre + kChapaFondoCajon + txt(codigo) +
                                   ") y no como platabanda de viga metálica (código 7)");
    // Name and code are kept in the first definition only, so code that handles definition 2 or
    // later must look them up in chapa[1]. They are stored even if the plate has no definitions.
    chapa[1].nombre = nombre;
    chapa[1].codigo = codigo;
    int n = 0;
    // A count of zero leaves the plate with its name and code, and both abscissas of each
    // definition at the undefined mark.
    lee_entero(separa_linea(l.f)[1], n,
               "Error en lectura de número de definición de chapa " + nombre + " en " + cab + suf);
    comprueba_limite(n, kMaxDefinicionesBJ, "definiciones de chapa " + nombre, cab, suf);
    const std::string fin = nombre + " en definición " + txt(i) + " en " + cab + suf;
    for (int j = 1; j <= n; ++j) {
      DatosChapas& d = chapa[j];
      const TCampos c = separa_linea(l.f);
      lee_real(c[1], d.dimension_horizontal, "Error en lectura de dimensión horizontal de chapa de " + fin);
      const std::string xo = "Error en lectura de posición Xo de chapa de " + fin;
      const std::string xi = "Error en lectura de parámetro Xinicial de chapa de " + fin;
      const std::string xf = "Error en lectura de parámetro Xfinal de chapa de " + fin;
      const std::string t = "Error en lectura de dimensión vertical de chapa de " + fin;
      // The code sets the layout of the line. Code 1 has four fields and no vertical dimension, so
      // x0 comes second; all the other codes have the vertical dimension there.
      if (codigo == 1) {
        lee_real(c[2], d.x0, xo);
        lee_real(c[3], d.x_inicial, xi);
        lee_real(c[4], d.x_final, xf);
      } else if (codigo >= 2 && codigo <= 8 && codigo != 6) {
        // Codes 2, 3, 4, 5, 7 and 8 have five fields: the vertical dimension is added and there is
        // no vertical position.
        lee_real(c[2], d.dimension_vertical, t);
        lee_real(c[3], d.x0, xo);
        lee_real(c[4], d.x_inicial, xi);
        lee_real(c[5], d.x_final, xf);
      } else {
        // Code 0, code 6 and codes from 9 up have six fields, with the vertical position fourth,
        // which moves the abscissas to fields 5 and 6.
        lee_real(c[2], d.dimension_vertical, t);
        lee_real(c[3], d.x0, xo);
        const std::string yo = "Error en lectura de posición Yo de chapa de " + fin;
        // For code 6 the fourth field may carry a side: "0.30/SUP" sets y0 to 0.30 and superior to
        // true, while "0.30/INF" and a plain "0.30" set it to false.
        if (codigo == 6) {
          int m = 0;
          TCampos y;
          separa_campos(c[4], '/', m, y);
          lee_real(y[1], d.y0, yo);
          // Any word that is not one of the lower-side spellings counts as upper. This differs
          // from the diaphragm profiles, where an unknown word stops the run.
          d.superior = m >= 2 && !es_palabra(y[2], {"INF", "inf", "Inf", "I", "i"});
        } else {
          lee_real(c[4], d.y0, yo);
        }
        lee_real(c[5], d.x_inicial, xi);
        lee_real(c[6], d.x_final, xf);
      }
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Construction process, speed and settlement

void lee_proceso_constructivo_MX(const std::string& archivo, ProcesoConstructivo& p) {
  const std::string cab = "**PROCESO_CONSTRUCTIVO";
  const std::string suf = sufijo("lee_proceso_constructivo_MX");
  Bloque l(archivo, cab);
  lee_entero(separa_linea(l.f)[1], p.num_fases_metal,
             "Error en lectura de número de fases del metal en " + cab + suf);
  comprueba_limite(p.num_fases_metal, kMaxFasesBJ, "fases del metal", cab, suf);
  // Metal phases consist of their blocks of bars alone; they have no age line, unlike the slab
  // phases below.
  for (int i = 1; i <= p.num_fases_metal; ++i)
    lee_bloques_fase(l.f, p.fases_metal[i], "del metal", cab, suf);

  // The references point into p, so the copies made by the loop below still write to the caller's
  // record.
  struct Losa {
    std::int32_t& num;
    TablaFija<FaseConstructivaBJ, 1, kMaxFasesBJ>& fases;
    const char* que;
  };
  // The list order is the order in the file, bottom slab before top slab. Each entry carries its
  // own counter and phases, so one loop body serves both.
  for (Losa losa : {Losa{p.num_fases_losa_fondo, p.fases_losa_fondo, "de la losa de fondo"},
                    Losa{p.num_fases_losa_superior, p.fases_losa_superior,
                         "de la losa superior"}}) {
    const std::string que = losa.que;
    lee_entero(separa_linea(l.f)[1], losa.num,
               "Error en lectura de número de fases " + que + " en " + cab + suf);
    comprueba_limite(losa.num, kMaxFasesBJ, "fases " + que, cab, suf);
    for (int i = 1; i <= losa.num; ++i) {
      FaseConstructivaBJ& fase = losa.fases[i];
      // A slab phase begins with a line of its own for the concreting age, which must be consumed
      // before the block count.
      lee_real(separa_linea(l.f)[1], fase.edad_hormigonado,
               "Error en lectura de edad de hormigonado " + que + " en " + cab + suf);
      lee_bloques_fase(l.f, fase, que, cab, suf);
    }
  }
}

void lee_velocidad_max_MX(double& velocidad) {
  const std::string cab = "**VELOCIDAD_MAXIMA_KM/H";
  // The file is always ArchivoDatos, not a parameter, so that global name must be set before the
  // call.
  Bloque l(ArchivoDatos, cab);
  lee_real(separa_linea(l.f)[1], velocidad,
           "Error en lectura de velocidad máxima en " + cab + sufijo("lee_velocidad_max_MX"));
}

void lee_Descenso_de_Apoyos_MX(double& descenso) {
  const std::string cab = "**DESCENSO_DE_APOYOS";
  // As with the speed, the block is sought in ArchivoDatos and holds a single value on its first
  // line.
  Bloque l(ArchivoDatos, cab);
  lee_real(separa_linea(l.f)[1], descenso,
           "Error en lectura de descenso de apoyos en " + cab + sufijo("lee_Descenso_de_Apoyos_MX"));
}

// ---------------------------------------------------------------------------------------------
// Combinations and partial factors of the project data file

void lee_Combi_CPA(const std::string& archivo, const std::string& nombre, CombinacionBJ& comb) {
  // The combination's name is part of the header, so each combination is a block of its own and
  // the name must match the file's text.
  const std::string cab = "[COMBINACION " + nombre + "]";
  const std::string suf = sufijo("lee_Combi_CPA");
  Bloque l(archivo, cab);
  lee_entero(separa_linea(l.f)[1], comb.num_hipotesis,
             "Error en lectura de número de hipótesis en [COMBINACION " + nombre + " BJ]" + suf);
  comprueba_limite(comb.num_hipotesis, kMaxHipotesisBJ, "hipótesis", cab, suf);
  // Each hypothesis takes two lines, first the switches and then the value types. Both are kept as
  // text and checked later.
  for (int i = 1; i <= comb.num_hipotesis; ++i) {
    const TCampos s = separa_linea(l.f);
    const TCampos v = separa_linea(l.f);
    for (int j = 1; j <= kPosicionesHipotesisBJ; ++j) {
      comb.conmutadores[i][j] = s[j];
      comb.tipos_valor[i][j] = v[j];
    }
  }
  const AvisosAgrupados avisos;
  // Checking is a second pass, after the whole block is stored. A wrong entry is reported with its
  // hypothesis and position but stays in comb as it was read.
  for (int i = 1; i <= comb.num_hipotesis; ++i)
    for (int j = 1; j <= kPosicionesHipotesisBJ; ++j) {
      const std::string& s = comb.conmutadores[i][j];
      // The test is on the text and not on a number, so "1.0" or "01" is reported as well.
      if (s != "0" && s != "1")
        muestra_mensaje_agrupado(kHipotesisMal,
                                 kHipotesisMal + txt(i) + " posición " + txt(j));
      // Just these four capitals are accepted; a lowercase "k" or an empty field raises the
      // notice.
      if (!es_palabra(comb.tipos_valor[i][j], {"P", "K", "R", "F"}))
        muestra_mensaje_agrupado(kValorHipotesisMal,
                                 kValorHipotesisMal + txt(i) + " posición " + txt(j));
    }
}

void lee_coeficiente_cpa_bj(const std::string& cabecera_bloque, const std::string& grupo,
                            const std::string& codigo, std::string& texto) {
  Bloque l(ArchivoCpa, cabecera_bloque);
  // A second search on the same stream, made once the block header has been found. The order
  // matters because group marks are looked for from that point on.
  cabecera_log("*" + grupo, l.f, kLogZir);
  const TCampos c = separa_linea(l.f);
  // Index 0 is unused so that f[k] matches field k of the line.
  double f[6] = {};
  bool ok = true;
  for (int k = 1; k <= 5; ++k) lee_real_flag(c[k], f[k], ok);
  // K1 and K2 take fields 1 and 2 as they are. F, P and R multiply field 2 by field 3, 4 or 5:
  // with 1.5 in field 2 and 0.6 in field 3, F gives 0.9.
  double valor = 0.0;
  if (codigo == "K1")
    valor = f[1];
  else if (codigo == "K2")
    valor = f[2];
  else if (codigo == "F")
    valor = f[2] * f[3];
  else if (codigo == "P")
    valor = f[2] * f[4];
  else if (codigo == "R")
    valor = f[2] * f[5];
  else
    return;
  // Reached with one of the five known codes; any other returns above and leaves the caller's
  // texto unchanged.
  texto = formatea_fijo(valor, 2, 3);
}

void lee_divisiones_tablero_bj(int& vanos, int& divisiones) {
  std::string titulo;
  lee_datos_generales(titulo, vanos, divisiones);
  // The product is taken in long long because two large counts would overflow an int: 100000 by
  // 100000 is 10000000000. Testing both counts for at least 1 first keeps two negative numbers
  // from passing as a positive product.
  if (vanos < 1 || divisiones < 1 ||
      static_cast<long long>(vanos) * divisiones > kMaxDivisionesTableroBJ) {
    detiene_con_mensaje("El número de divisiones del tablero (" + entero_a_texto(vanos) +
                     " vanos x " + entero_a_texto(divisiones) + ") supera el máximo permitido (" +
                     entero_a_texto(kMaxDivisionesTableroBJ) + ")");
  }
  // Every per-span and per-support table of the job holds kMaxVanosBJ spans: a deck of 50 spans
  // of few divisions stays within the divisions in all but not within those tables.
  if (vanos > kMaxVanosBJ)
    detiene_con_mensaje("El número de vanos del tablero (" + entero_a_texto(vanos) +
                        ") supera el máximo permitido (" + entero_a_texto(kMaxVanosBJ) + ")");
}

// Each of the six block readers opens the file and finds its header anew, so their order here does
// not depend on the order of the blocks. The slabs, plates and reinforcement are reset by their
// readers but the depth definitions are not, so seccion should come in fresh.
void lee_seccion_tablero_bj(SeccionTableroBJ& seccion) {
  lee_modelo_Ec(seccion.modelo_ec);
  lee_losa_superior_BJ(ArchivoDatos, seccion.losa_superior);
  lee_losa_inferior_BJ(ArchivoDatos, seccion.losa_inferior);
  lee_chapas_BJ(ArchivoDatos, seccion.num_chapas, seccion.chapas);
  lee_canto_BJ(ArchivoDatos, seccion.canto);
  lee_armadura_losa_superior_BJ(ArchivoDatos, seccion.armadura_superior);
  lee_armadura_losa_inferior_BJ(ArchivoDatos, seccion.armadura_inferior);
}
