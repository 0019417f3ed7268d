/*
 * Fills a fixed sheet of construction notes with the job's values and sends it, line by line, to
 * the open drawing script. The readers first load the cable families and materials, which are
 * turned into a set of value texts before any body line is written. One running level y then
 * passes through the note lines, the tensioning order, the formula and the elongation table, so
 * every piece starts where the previous one stopped and their order fixes the layout. The
 * tensioning order travels through a temporary text file, which has to be written before the note
 * lines are drawn. Text height, radius and arc angles are set in one attribute record shared by
 * all the drawing calls.
 */
#include "drawings/decks/notas_pretensado_tablero.hpp"

#include <cmath>
#include <string>

#include "common/archivos.hpp"
#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/decks/lectura_pretensado_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A value counts as whole when it lies this close to an integer: the areas are given to a tenth
// and divided by 1.4, so 4.2 / 1.4 must count as 3 although the quotient is not exact in binary.
constexpr double kToleranciaEnteroNotas = 1e-6;

// Measures the distance to the nearest integer on either side: 4.2 / 1.4 passes as 3, while 4.3 /
// 1.4 = 3.071 fails. Zero also counts as whole.
bool es_entero_notas(double v) { return std::fabs(v - std::round(v)) <= kToleranciaEnteroNotas; }

// Layout of the sheet.
constexpr double kX0Notas = 150.0;
constexpr double kY0Notas = 70.0;
constexpr double kPasoNotas = 0.4;
constexpr double kAlturaNotas = 0.2;
constexpr double kAlturaTituloNotas = 0.25;

// The strand types: area (cm²) and the diameter, area and breaking-load texts.
struct TipoCordonNotas {
  // Used in the calculation, while the other three members are only printed. It has to agree with
  // area_texto by hand: 1.4 cm² here is the "140.0" mm² there.
  double area;
  const char* diametro;
  const char* area_texto;
  const char* carga;
};
constexpr TipoCordonNotas kCordon14{1.4, "15.24", "140.0", "26.6"};
constexpr TipoCordonNotas kCordon10{1.0, "12.70", "100.0", "19.0"};

// A figure element at scale 1, relative to its anchor: a line (x1, y1)-(x2, y2), or an arc
// (centre x1, y1; radius r; from angle a to angle b, degrees counter-clockwise).
struct TrazoLetraNotas {
  // Selects which members count: a line ignores r, a and b, and an arc ignores x2 and y2, which
  // the two builders below set to 0.
  bool arco;
  double x1, y1, x2, y2;  // a line's ends; an arc's centre in x1, y1
  double r, a, b;
};
constexpr TrazoLetraNotas linea_notas(double x1, double y1, double x2, double y2) {
  return {false, x1, y1, x2, y2, 0, 0, 0};
}
constexpr TrazoLetraNotas arco_notas(double x, double y, double r, double a, double b) {
  return {true, x, y, 0, 0, r, a, b};
}

template <std::size_t N>
void dibuja_figura_notas(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala,
                         const TrazoLetraNotas (&trazos)[N]) {
  for (const auto& t : trazos) {
    if (t.arco) {
      atrib.Radio = t.r / escala;
      atrib.AnguloInicio = t.a;
      atrib.AnguloFin = t.b;
      escribe_arco_cdl(f, atrib, x + t.x1 / escala, y + t.y1 / escala, 0.0);
    } else {
      escribe_linea_cdl(f, atrib, x + t.x1 / escala, y + t.y1 / escala, 0.0, x + t.x2 / escala,
                        y + t.y2 / escala, 0.0);
    }
  }
}

// Leaves the current folder unchanged when no working folder has been set.
void cambia_a_carpeta_proyecto_notas() {
  if (!CarpetaTrabajoPlanos.empty()) fija_carpeta_actual(CarpetaTrabajoPlanos);
}

// The running state of one sheet.
struct HojaNotas {
  // The script and the attributes are references owned by the caller, so a change made through the
  // sheet, such as the text height, holds for whatever is drawn next.
  TArchivoTexto& f;
  Reg_AtribDXF& atrib;
  double y = kY0Notas;
  double c = kAlturaNotas;  // character width of the body text

  // Turns a character column into an abscissa, which lets symbols be placed inside a text line:
  // with c = 0.2, column 46 lies at 150 + 9.2 = 159.2.
  double x(double k) const { return kX0Notas + k * c; }
  void texto(const std::string& t, double xt, double yt) { escribe_texto_cdl(f, t, atrib, xt, yt); }
  // A body line at the current level, then the level lowered by `paso`.
  void linea(const std::string& t, double paso) {
    // A step of 0 keeps the level, so that further texts or strokes can be added to the same line
    // before the caller lowers y itself.
    texto(t, kX0Notas, y);
    y -= paso;
  }
  // A heading: taller text underlined, then the level lowered by `paso`.
  void encabezado(const std::string& t, double paso) {
    // The height is raised for the heading alone and put back below; without that, the body lines
    // that follow would come out at 0.25. The underline takes one text height per character, so
    // "TRAZADO" gets 7 x 0.25 = 1.75.
    atrib.AlturaTexto = kAlturaTituloNotas;
    texto(t, kX0Notas, y);
    escribe_linea_cdl(f, atrib, kX0Notas, y - 0.07, 0.0,
                      kX0Notas + longitud(t) * kAlturaTituloNotas, y - 0.07, 0.0);
    atrib.AlturaTexto = kAlturaNotas;
    y -= paso;
  }
};

// The tensioning order: the lines of "Tesado.txt" from the level of the line that introduces it,
// one every two steps; the file is erased afterwards. Without the file (the order reader could
// not write it) the run stops with one message naming it and the step that writes it. (The
// sheet used to show "Archivo NO encontrado :tesado.txt" and then end on I/O error 103.)
void escribe_orden_tesado_notas(HojaNotas& hoja) {
  // The path is built from the current folder, so the folder in which the order was written must
  // be current when this runs.
  const std::string ruta = carpeta_actual() + "\\Tesado.txt";
  TArchivoTexto t;
  t.asigna(ruta);
  if (!t.abre_lectura()) {
    resultado_es();
    const std::string texto = texto_falta_orden_tesado(ruta);
    muestra_error_ok(texto);
    detiene_programa(texto);
  }
  // The introducing text is 46 characters long with its final blank, so the first line of numbers
  // follows it directly. The later lines keep the same abscissa and align under the first.
  const double xt = hoja.x(46);
  hoja.linea("LOS TENDONES SE TESARAN EN EL SIGUIENTE ORDEN ", 0.0);
  hoja.texto(t.lee_linea(), xt, hoja.y);
  hoja.y -= 2 * kPasoNotas;
  while (!t.fin_archivo()) {
    hoja.texto(t.lee_linea(), xt, hoja.y);
    hoja.y -= 2 * kPasoNotas;
  }
  // The file is closed before it is erased, since Windows normally refuses to delete a file that
  // is still open.
  t.cierra();
  borra_fichero(ruta);
}

// The friction-loss expression P = Po [1 - e^-(mu (phi + delta alpha x))] and its two legends.
void escribe_formula_rozamiento_notas(HojaNotas& hoja, const TextosNotasPretensado& v) {
  // The expression is assembled by columns: "P=Po[1-e" fills 14 to 21, and the exponent starts at
  // 22, raised by 0.08. The mu, delta and alpha figures extend to the left of their anchor and so
  // are anchored one column further on; phi and x extend to the right and are anchored at their
  // own column.
  const double S = kPasoNotas;
  TArchivoTexto& f = hoja.f;
  Reg_AtribDXF& a = hoja.atrib;
  const double y = hoja.y;
  hoja.texto("P=Po[1-e", hoja.x(14), y);
  hoja.texto("-", hoja.x(22), y + 0.08);
  dibuja_letra_mu(f, a, hoja.x(24), y + 0.2, 2.0);
  hoja.texto("(", hoja.x(24), y + 0.08);
  dibuja_letra_fi(f, a, hoja.x(25), y + 0.2, 1.0);
  hoja.texto("+", hoja.x(26), y + 0.08);
  dibuja_letra_delta(f, a, hoja.x(28), y + 0.1, 2.0);
  dibuja_letra_alfa(f, a, hoja.x(29), y + 0.15, 2.0);
  dibuja_letra_x(f, a, hoja.x(30), y + 0.1, 1.0);
  hoja.texto(")", hoja.x(31), y + 0.08);
  hoja.texto("]", hoja.x(32), y);
  hoja.y -= S;

  hoja.texto("SIENDO:", hoja.x(14), hoja.y);
  hoja.y -= S;

  dibuja_letra_mu(f, a, hoja.x(15), hoja.y, 1.0);
  hoja.texto("=", hoja.x(16), hoja.y);
  hoja.texto(v.mu, hoja.x(17), hoja.y);
  hoja.y -= 2 * S;

  const double yk = hoja.y;
  // The unit has to move with the length of the value: "0.003" has 5 characters, so " M" starts at
  // column 24 and " -1" at column 25. The " -1" is set 0.12 higher to read as an exponent.
  const int l = longitud(v.k);
  dibuja_letra_delta(f, a, hoja.x(15), yk + 0.1, 1.0);
  dibuja_letra_alfa(f, a, hoja.x(17), yk + 0.1, 1.0);
  hoja.texto("=", hoja.x(18), yk + 0.1);
  hoja.texto(v.k, hoja.x(19), yk + 0.08);
  hoja.texto(" M", hoja.x(19 + l), yk + 0.08);
  hoja.texto(" -1", hoja.x(20 + l), yk + 0.2);
  hoja.y -= 2 * S;
}

// The calls must stay in reading order, because each one draws at the level left by the one
// before. The step is given as 0 where a stroke or second text still has to go on the line.
void escribe_lineas_notas(HojaNotas& hoja, const TextosNotasPretensado& v) {
  const double S = kPasoNotas;
  TArchivoTexto& f = hoja.f;
  Reg_AtribDXF& a = hoja.atrib;
  hoja.linea("EL PRETENSADO DE LA LOSA SE EFECTUARA MEDIANTE " + v.tendones +
                 " TENDONES FORMADOS POR " + v.cordones,
             S);
  hoja.linea("CORDONES DE ACERO SUPERESTABILIZADO DE " + v.diametro +
                 " MM DE DIAMETRO NOMINAL Y DE AREA " + v.area,
             S);
  hoja.linea("MM2 POR CORDON SEGUN NORMA ASTM A-416, CON UNA CARGA DE ROTURA DE " + v.carga +
                 " Mp/CORDON",
             S);
  hoja.linea("EN VAINAS DE " + v.vaina + " CM DE DIAMETRO", 2 * S);
  hoja.linea("LOS TENDONES SE TESARAN EN " + v.fases + " FASES, SEGUN LA TABLA SIGUIENTE", 2 * S);
  hoja.linea(
      "LA FUERZA DE TESADO INDICADA EN LA TABLA ANTERIOR CORRESPONDE A LA FUERZA EN EL GATO.", S);
  hoja.linea("CON LA PENETRACION DE CUNA CONSIDERADA EN LOS CALCULOS (" + v.penetracion +
                 " MM) LA TENSION TRAS",
             0.0);
  // Puts the tilde on the N of "CUNA", character 24 counted from 0. The variable draw-in value
  // comes later in the line, so its length does not shift this position; a change to the words
  // before it does.
  dibuja_tilde_enie(f, 24, a, kX0Notas, hoja.y, hoja.c, kAlturaNotas);
  hoja.y -= S;
  hoja.linea("ANCLAR SERA MENOR QUE 0.75 VECES LA CARGA DE ROTURA DEL CABLE", 2 * S);
  escribe_orden_tesado_notas(hoja);
  hoja.encabezado("TRAZADO", 2 * S);
  hoja.linea(
      "EL TRAZADO, TANTO EN ALZADO COMO EN PLANTA, DE LOS CABLES SE COMPONE DE RECTAS Y", S);
  hoja.linea("PARABOLAS DE SEGUNDO GRADO.", 2 * S);
  hoja.linea("LOS DATOS DE REPLANTEO SE DEFINEN EN SECCIONES SITUADAS A 1/20 DE LA LUZ.", S);
  hoja.linea(
      "EN CUALQUIER CASO, LA FIJACION DE LA VAINA SE REALIZARA CADA 0.50 M,COMO MINIMO", 2 * S);
  hoja.encabezado("PERDIDAS POR ROZAMIENTO", 2 * S);
  hoja.linea("LAS PERDIDAS POR ROZAMIENTO SE HAN CALCULADO CON LA EXPRESION", 2 * S);
  escribe_formula_rozamiento_notas(hoja, v);
  hoja.encabezado("PERDIDAS POR RELAJACION", 2 * S);
  hoja.linea(
      "EL ACERO UTILIZADO SERA ACERO SUPERESTABILIZADO CON UNA RELAJACION GARANTIZADA", S);
  hoja.linea("A 1000 HORAS, PARA EL 70 % DE LA CARGA DE ROTURA (fpu >", 0.0);
  dibuja_trazo_mayor_igual(f, a, hoja.x(55.6), hoja.y);
  hoja.texto("19000 kp/cm2), MENOR QUE 2 %", hoja.x(57), hoja.y);
  hoja.y -= 2 * S;
  hoja.encabezado("ALARGAMIENTOS", 2 * S);
  hoja.linea(
      "LOS ALARGAMIENTOS INDICADOS EN EL CUADRO ADJUNTO SE HAN CALCULADO CON UN MODULO", S);
  // The exponent goes at column 41, right after the "10". That holds for a modulus text of four
  // characters such as "1.90": 34 characters of text, 4 of value and 3 of " 10".
  hoja.linea("ELASTICO DEL ACERO ACTIVO DE Ep = " + v.modulo + " 10", 0.0);
  hoja.texto("6", hoja.x(41), hoja.y + 0.09);
  hoja.texto("Kp/cm2", hoja.x(43), hoja.y);
  hoja.y -= S;
  hoja.linea("A CONTINUACION SE DAN LOS VALORES DE ALARGAMIENTOS TEORICOS DESDE LA TENSION", S);
  hoja.linea(
      "ALCANZADA EN LA FASE ANTERIOR HASTA LA TENSION CORRESPONDIENTE A LA FASE EN CURSO.", S);
  hoja.linea("ESTOS ALARGAMIENTOS CORRESPONDEN A SU VALOR ANTES DEL ENCLAVADO DE CUNAS", 0.0);
  dibuja_tilde_enie(f, 69, a, kX0Notas, hoja.y, hoja.c, kAlturaNotas);
  hoja.y -= S;
  hoja.linea("PARA TENDONES TESADOS POR LOS DOS EXTREMOS, SE DA EL ALARGAMIENTO TOTAL Y LOS", S);
  hoja.linea(
      "ALARGAMIENTOS AL TESAR DESDE EL PRIMER EXTREMO Y DESPUES DESDE EL SEGUNDO, SIEMPRE", S);
  hoja.linea("ANTES DE AFLOJAR Y ENCLAVAR CUNAS", 0.0);
  dibuja_tilde_enie(f, 30, a, kX0Notas, hoja.y, hoja.c, kAlturaNotas);
  hoja.y -= S;
}

}  // namespace

TextosNotasPretensado calcula_textos_notas_pretensado(const Reg_FamiliasCables& familias,
                                                      const Reg_MaterialesTablero& materiales,
                                                      int numero_familias) {
  TextosNotasPretensado v;
  v.tendones = std::to_string(familias.total_cables);
  // The diameter is converted from metres to centimetres. Rounding absorbs the binary error of the
  // product, so 0.07 gives 7.
  v.vaina = std::to_string(redondea_par(materiales.diametro_vaina * 100.0));
  v.penetracion = std::to_string(redondea_par(materiales.cierre_valor3));
  v.mu = formatea_fijo(materiales.cierre_valor1, 2);
  v.k = formatea_fijo(materiales.cierre_valor2, 3);
  v.modulo = formatea_fijo(materiales.real_material, 2);

  // Each family overwrites the texts of the one before, so the last family that sets a text
  // decides what the sheet shows. The phases are set before the area is checked, and so also come
  // from a family whose area fits neither strand.
  for (int i = 1; i <= numero_familias; ++i) {
    v.fases = std::to_string(materiales.numero_tendones[i]);
    const double area = materiales.areas_tendon[i];
    const TipoCordonNotas* tipo = nullptr;
    // The 1.4 strand is tried first and wins when both fit: an area of 7.0 is five strands of 1.4
    // and also seven of 1.0, and is taken as the former.
    if (es_entero_notas(area / kCordon14.area)) {
      tipo = &kCordon14;
    } else if (es_entero_notas(area)) {
      tipo = &kCordon10;
    } else {
      escribe_mensaje_menu("Error el \u00A0rea " + formatea_general(area) +
                           "/1.0 de la familia " + std::to_string(i) + " no es entero");
      continue;
    }
    v.diametro = tipo->diametro;
    v.area = tipo->area_texto;
    v.carga = tipo->carga;
    // The test for zero guards the division below. The strand's diameter, area and load are
    // already set at this point and stay; a later family with cables can still set the strand
    // count.
    const int cables = familias.cables_familia[i];
    if (cables <= 0) {
      // No tendon to share the strands among: the notes go out without a strand count.
      v.cordones.clear();
      escribe_mensaje_menu("La familia " + std::to_string(i) +
                           " no tiene cables: no se indican los cordones por tendón");
      continue;
    }
    // Strands in the family divided by its cables: 22.4 / 1.4 = 16 strands over 4 cables gives
    // "4", and over 3 cables gives 5.33, shown as "5" with a memo line. A quotient that counts as
    // whole is rounded, because truncating 2.9999999 would lose a strand.
    const double q = area / tipo->area / cables;
    const bool entero = es_entero_notas(q);
    v.cordones = std::to_string(entero ? static_cast<long long>(std::round(q)) : trunca(q));
    if (!entero) {
      if (tipo == &kCordon14) {
        escribe_mensaje_menu("Losa superior est\u00A0 mal definida,[B3 debe ser <> 0]");
      } else {
        escribe_mensaje_menu("El Nro. de Torones " + formatea_general(q) + " No es entero");
      }
    }
  }
  return v;
}

std::string texto_falta_orden_tesado(const std::string& ruta) {
  return "Archivo NO encontrado: " + ruta_pantalla(ruta) +
         ". Lo escribe la lectura del orden de tesado con el bloque **ORDEN_TESADO de " +
         ruta_pantalla(ArchivoDatos) + ".";
}

void dibuja_notas_pretensado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_FamiliasCables& familias,
                             std::unique_ptr<Reg_MaterialesTablero>& materiales,
                             int numero_familias, int puntos) {
  // The records are prepared before the readers fill them, and the materials record is
  // dereferenced just below, so this order cannot be changed.
  inicializa_familias_cables(familias, numero_familias, puntos);
  inicializa_materiales_tablero(materiales);
  lee_coordenadas_familias(familias);
  lee_cantidad_cables(familias);
  lee_materiales_tablero(*materiales);

  escribe_mensaje_menu("Dibujando notas pretensado");
  cambia_a_carpeta_proyecto_notas();
  escribe_rem_cdl(f, "NOTAS.PRETENSADO");

  atrib.Entero2 = 1;
  atrib.Entero3 = 1;
  atrib.Entero7 = 1;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
  atrib.AlturaTexto = kAlturaNotas;
  atrib.FactorAncho = 1.0;

  HojaNotas hoja{f, atrib};
  hoja.c = kAlturaNotas * atrib.FactorAncho;
  hoja.encabezado("NOTAS DE PRETENSADO", 2 * kPasoNotas);

  const TextosNotasPretensado v =
      calcula_textos_notas_pretensado(familias, *materiales, numero_familias);

  borra_memo_menu();
  // Needs the total found by lee_cantidad_cables, and must come before the note lines, which read
  // the order file and erase it.
  lee_orden_tesado(familias.total_cables);
  cambia_a_carpeta_proyecto_notas();

  escribe_lineas_notas(hoja, v);
  // The sheet's level is passed by reference, so the table starts under the last note.
  dibuja_cuadro_alargamientos(f, kX0Notas, hoja.y, atrib);

  escribe_rem_final_cdl(f, "NOTAS.PRETENSADO");
  borra_memo_menu();
  libera_materiales_tablero(materiales);
  libera_familias_cables(familias);
}

void dibuja_cuadro_alargamientos(TArchivoTexto& f, double x0, double& y, Reg_AtribDXF& atrib) {
  // The top of the frame is remembered because the column lines are drawn last, once the number of
  // rows, and with it the bottom, is known.
  y -= 0.4;
  const double arriba = y;
  // The folder current on entry is put back before returning, so the caller's folder is kept
  // whatever opening the listing does to it.
  const std::string carpeta = carpeta_actual();
  TArchivoTexto l;
  abre_lectura_zir(l, BaseObra + "R.Alg");
  l.salta_lineas(5);

  // This height stays in the attributes on return. The character width follows from it: with a
  // width factor of 1 it is 0.25, and the 65-character frame is 16.25 wide.
  atrib.AlturaTexto = 0.25;
  const double c = 0.25 * atrib.FactorAncho;
  const double derecha = x0 + 65 * c;
  escribe_linea_cdl(f, atrib, x0, y, 0.0, derecha, y, 0.0);
  y -= 0.4;
  escribe_texto_cdl(f, l.lee_linea(), atrib, x0, y);
  y -= 0.4;
  escribe_texto_cdl(f, l.lee_linea(), atrib, x0, y);
  y -= 0.4;
  escribe_linea_cdl(f, atrib, x0, y, 0.0, derecha, y, 0.0);
  y -= 0.2;
  while (!l.fin_archivo()) {
    escribe_texto_cdl(f, l.lee_linea(), atrib, x0, y);
    y -= 0.4;
  }
  escribe_linea_cdl(f, atrib, x0, y, 0.0, derecha, y, 0.0);
  // Character positions of the column borders, which must match the column layout of the listing;
  // position 7 falls 1.75 from the left edge.
  for (const int k : {0, 7, 20, 33, 46, 65}) {
    escribe_linea_cdl(f, atrib, x0 + k * c, arriba, 0.0, x0 + k * c, y, 0.0);
  }
  fija_carpeta_actual(carpeta);
  l.cierra();
}

// The stem is three verticals 0.01 apart, which read as one thick stroke. An end angle above 360
// lets an arc run on past the zero direction: 180 to 368.0531 sweeps about 188 degrees.
void dibuja_letra_mu(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala) {
  static constexpr TrazoLetraNotas kMu[] = {
      linea_notas(-0.2613, -0.2449, -0.2613, 0.1774),
      linea_notas(-0.2513, -0.2449, -0.2513, 0.1774),
      linea_notas(-0.2713, -0.2449, -0.2713, 0.1774),
      linea_notas(-0.2613, -0.2449, -0.2613, 0.1774),
      arco_notas(-0.0297, -0.0042, 0.03, 180, 368.0531),
      linea_notas(-0.0597, -0.0042, -0.0597, 0.1774),
      arco_notas(-0.1655, -0.0716, 0.1058, 180, 360),
      linea_notas(-0.2713, -0.2449, -0.2713, 0.1774),
  };
  dibuja_figura_notas(f, atrib, x, y, escala, kMu);
}

void dibuja_letra_fi(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala) {
  static constexpr TrazoLetraNotas kFi[] = {
      arco_notas(0.0199, 0.0017, 0.02, 161.647, 185.0123),
      linea_notas(0.0009, 0.008, 0.0178, 0.0589),
      arco_notas(0.0705, 0.0433, 0.01, 65.0344, 180),
      linea_notas(0.0605, -0.1539, 0.0605, 0.0433),
      arco_notas(0.0525, 0.0046, 0.0527, 185.0123, 425.0344),
  };
  dibuja_figura_notas(f, atrib, x, y, escala, kFi);
}

// A closed outer triangle, plus two inner lines along the base and two along the right side, which
// thicken those two strokes.
void dibuja_letra_delta(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                        double escala) {
  static constexpr TrazoLetraNotas kDelta[] = {
      linea_notas(-0.3662, 0.02, -0.0307, 0.02),  linea_notas(-0.0307, 0.02, -0.1985, 0.4),
      linea_notas(-0.3706, 0.01, -0.0154, 0.01),  linea_notas(-0.0154, 0.01, -0.193, 0.4124),
      linea_notas(-0.1875, 0.4247, -0.375, 0),    linea_notas(0, 0, -0.1875, 0.4247),
      linea_notas(-0.375, 0, 0, 0),
  };
  dibuja_figura_notas(f, atrib, x, y, escala, kDelta);
}

// The bowl runs from 24 to 336 degrees and so stays open to the right, where the two straight
// strokes cross.
void dibuja_letra_alfa(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala) {
  static constexpr TrazoLetraNotas kAlfa[] = {
      arco_notas(-0.0299, 0.0021, 0.03, 204.124, 356.0158),
      linea_notas(-0.1099, 0.1072, -0.0573, -0.0102),
      linea_notas(-0.1099, 0.0333, -0.0441, 0.1801),
      arco_notas(-0.2026, 0.0703, 0.0998, 24.1343, 335.8567),
  };
  dibuja_figura_notas(f, atrib, x, y, escala, kAlfa);
}

void dibuja_letra_x(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala) {
  static constexpr TrazoLetraNotas kX[] = {
      arco_notas(0.139, 0.006, 0.01, 180, 360),
      arco_notas(-0.008, 0.006, 0.01, 180, 322.8051),
      arco_notas(0.0207, 0.1984, 0.01, 0, 180),
      arco_notas(0.1631, 0.1984, 0.01, 0, 142.8051),
      linea_notas(0.0296, 0.2029, 0.1301, 0.0015),
      linea_notas(0.1551, 0.2044, -0.0001, 0),
  };
  dibuja_figura_notas(f, atrib, x, y, escala, kX);
}

void dibuja_trazo_mayor_igual(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y) {
  escribe_linea_cdl(f, atrib, x, y, 0.0, x + 0.1008, y + 0.0788, 0.0);
}

void dibuja_tilde_enie(TArchivoTexto& f, int n, Reg_AtribDXF& atrib, double x0, double y,
                       double c, double hs) {
  escribe_linea_cdl(f, atrib, x0 + n * c, y + hs + 0.07, 0.0, x0 + (n + 1) * c, y + hs + 0.07,
                    0.0);
}
