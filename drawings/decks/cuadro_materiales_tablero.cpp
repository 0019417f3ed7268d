/*
 * Draws the sheet with the general notes and, under them, the table of materials with their
 * grades, control levels and partial factors. The materials are read first, the notes are written
 * from a fixed point, and the height where they end is handed to the table, so a longer list of
 * notes pushes the table down. The table's rows are prepared as plain texts before anything of it
 * is drawn. One atrib passes through all the drawing helpers, so each sets the colours or heights
 * it depends on.
 */
#include "drawings/decks/cuadro_materiales_tablero.hpp"

// The notes are written line by line from (50, 50) downwards, 0.4 apart (0.8 after a heading,
// and 0.4 more after the last line of a paragraph). The table hangs from the cursor after the last
// heading; its cells are centred in their columns from the character count, every character as
// wide as the text height (width factor 1).

#include <array>
#include <cmath>
#include <string>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/decks/lectura_apoyos_tablero.hpp"
#include "drawings/shell/escritor_cdl.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

constexpr double kXNotasMateriales = 50.0;
constexpr double kYNotasMateriales = 50.0;
constexpr double kPasoLineaMateriales = 0.4;
constexpr double kAlturaTituloMateriales = 0.25;
constexpr double kAlturaTextoMateriales = 0.2;

// What follows a line of the notes.
enum class TrasLineaNota { Nada, Blanco, Titulo, SubrayadoFino, SubrayadoGrueso };

// One line of the notes with its style and the spacing or underline after it.
struct LineaNotaMateriales {
  const char* texto;
  bool titulo;  // height 0.25, otherwise 0.2
  TrasLineaNota tras;
};

// Drawn in this order. The size must match the list: with an entry missing, the last texto would
// be null and could not be made into a string.
constexpr std::array<LineaNotaMateriales, 22> kNotasMateriales = {{
    {"NOTAS:", true, TrasLineaNota::Titulo},
    {"-   PARA ANCLAJES Y SOLAPES SE SEGUIRÁN LAS PRESCRIPCIONES CONTENIDAS", false,
     TrasLineaNota::Nada},
    {"    EN EL ARTICULO 66 DE LA INSTRUCCION EHE.", false, TrasLineaNota::Nada},
    {"-   LAS PATILLAS CUYA LONGITUD NO SE ESPECIFIQUE EXPLÍCITAMENTE, SE", false,
     TrasLineaNota::Nada},
    {"    REALIZARAN DE 0.15 m DE LONGITUD.", false, TrasLineaNota::Blanco},
    {"CONDICIONES DE DURABILIDAD", true, TrasLineaNota::SubrayadoFino},
    {"COLOCACION DE ARMADURAS:", false, TrasLineaNota::Nada},
    {"-   LA DISTANCIA ENREALE CUALQUIER ARMADURA PASIVA Y EL PARAMENTO MAS", false,
     TrasLineaNota::Nada},
    {"    PROXIMO NO SERA MENOR DE 3 cm EN TODOS LOS CASOS, SALVO EN LOS", false,
     TrasLineaNota::Nada},
    {"    PARAMENTOS DE CONTACTO CON LAS TIERRAS EN LOS QUE SERA DE 4 cm", false,
     TrasLineaNota::Blanco},
    {"-   PARA ASEGURAR ESTOS RECUBRIMIENTOS SE USARAN SEPARADORES DE", false, TrasLineaNota::Nada},
    {"    MORTERO DE CEMENTO U OTRO SISTEMA ADECUADO SEGUN ARTICULO 37.2.5", false,
     TrasLineaNota::Nada},
    {"    DE LA INSTRUCCION EHE", false, TrasLineaNota::Blanco},
    {"DOSIFICACION DE HORMIGONES:", false, TrasLineaNota::Nada},
    {"-   INDEPENDIENTEMENTE DE LA RESISTENCIA CARACTERISTICA DE PROYECTO", false,
     TrasLineaNota::Nada},
    {"    EL HORMIGON DEBERA ASIMISMO CUMPLIR CON LOS REQUISITOS DE", false, TrasLineaNota::Nada},
    {"    LIMITACION DEL CONTENIDO DE AGUA Y CEMENTO INDICADOS EN LA ", false, TrasLineaNota::Nada},
    {"    TABLA 37.3.2.a DELA INSTRUCCIÓN EHE", false, TrasLineaNota::Blanco},
    {"-   EN EL CASO PARTICULAR DE ESTA ESTRUCTURA, SITUADA EN AMBIENTE", false,
     TrasLineaNota::Nada},
    {"    TIPO II, LA RELACION AGUA-CEMENTO MAXIMA UTILIZADA SERA a/c=0.55", false,
     TrasLineaNota::Nada},
    {"    Y EL CONTENIDO DE CEMENTO MINIMO SERA 300 Kg/m3", false, TrasLineaNota::Blanco},
    {"CUADRO DE MATERIALES", true, TrasLineaNota::SubrayadoGrueso},
}};

// Number of characters of a text as the script holds it (one byte each).
double caracteres_materiales(const std::string& texto) {
  // Counting the UTF-8 bytes instead would take an accented letter such as É as two and make the
  // text seem too wide.
  return static_cast<double>(utf8_a_cp1252(texto).size());
}

// The two colour fields are changed together, so lines and texts written next agree.
void pon_colores_materiales(Reg_AtribDXF& atrib, int color) {
  atrib.Entero2 = color;
  atrib.Entero7 = color;
}

// Sets the text fields outright, as atrib arrives with whatever the previous drawing left in it.
void pon_atributos_texto_materiales(Reg_AtribDXF& atrib, double altura) {
  atrib.Entero2 = 1;
  atrib.Entero3 = 1;
  atrib.Entero7 = 1;
  atrib.Entero9 = -3;
  atrib.AnguloTexto = 0.0;
  atrib.AlturaTexto = altura;
  atrib.FactorAncho = 1.0;
}

// Writes the notes from (50, 50) and returns the cursor's y after the last line.
double escribe_notas_materiales(TArchivoTexto& f, Reg_AtribDXF& atrib) {
  const double x = kXNotasMateriales;
  double y = kYNotasMateriales;
  for (const LineaNotaMateriales& l : kNotasMateriales) {
    const double altura = l.titulo ? kAlturaTituloMateriales : kAlturaTextoMateriales;
    atrib.AlturaTexto = altura;
    atrib.Entero9 = -3;
    const std::string texto = l.texto;
    escribe_texto_cdl(f, texto, atrib, x, y);
    if (l.tras == TrasLineaNota::SubrayadoFino || l.tras == TrasLineaNota::SubrayadoGrueso) {
      // The fine underline leaves colour 1, the one the texts use. The heavy one leaves 5, but it
      // closes the list and the table sets its own colours.
      pon_colores_materiales(atrib, l.tras == TrasLineaNota::SubrayadoFino ? 1 : 5);
      // "CONDICIONES DE DURABILIDAD" has 26 characters at 0.25, so 6.5 wide; with 0.05 added at
      // each side the underline runs from 49.95 to 56.55.
      const double ancho = caracteres_materiales(texto) * altura;
      escribe_linea_cdl(f, atrib, x - 0.05, y - 0.05, 0.0, x + ancho + 0.05, y - 0.05, 0.0);
    }
    y -= kPasoLineaMateriales;
    // The last heading gets no extra step, as the table hangs right below it. The 22 lines and 7
    // extra steps make 29 × 0.4 = 11.6, so the cursor ends at 38.4.
    if (l.tras != TrasLineaNota::Nada && l.tras != TrasLineaNota::SubrayadoGrueso)
      y -= kPasoLineaMateriales;
  }
  return y;
}

// v written with at least `ancho` characters and `decimales` decimals.
std::string real_materiales(double v, int ancho, int decimales) {
  // The formatter takes the decimals before the width, the reverse of this function's order.
  return formatea_fijo(v, decimales, ancho);
}

// The nearest integer (halves away from zero).
double entero_cercano_materiales(double v) { return std::round(v); }

// The control level of a partial factor against its normal value (exact comparison).
std::string nivel_control_materiales(double gamma, double normal) {
  // Against a normal value of 1.15, a factor of 1.15 gives NORMAL, 1.10 INTENSO and 1.25 REDUCIDO.
  if (gamma == normal) return "NORMAL";
  if (gamma < normal) return "INTENSO";
  return "REDUCIDO";
}

// The texts of one table row; an empty control or coeficiente leaves its cell blank.
struct FilaMateriales {
  std::string material;
  std::string calidad;
  std::string control;
  std::string coeficiente;  // drawn with the gamma in front
  bool enye = false;        // "DANOS MEDIOS": the stroke over the N
};

// Builds the eight rows in drawing order from the values read. The place of a value in
// valores_material decides its use, so the indices must agree with the reader.
std::array<FilaMateriales, 8> filas_materiales(const Reg_MaterialesTablero& m) {
  const double gc = m.valores_material[4];
  const double gs = m.valores_material[6];
  const double gp = m.valores_material[8];
  const std::string c = "c= " + real_materiales(gc, 1, 2);
  const std::string f = "f= " + real_materiales(gc, 1, 2);
  const std::string hormigon = nivel_control_materiales(gc, 1.5);
  const std::string ejecucion = nivel_control_materiales(gc, 1.6);
  auto grado = [](const char* prefijo, double resistencia) {
    // Rounded to an integer before the division, so exactly one decimal is left: 250 gives
    // "HA-25.0" and 254.6 gives "HA-25.5".
    return prefijo + real_materiales(entero_cercano_materiales(resistencia) / 10.0, 3, 1);
  };
  return {{
      {"  HORMIGON DE LIMPIEZA", "HM-" + real_materiales(m.entero_material / 10.0, 3, 1), "", ""},
      {"  HORMIGON EN CIMIENTOS", grado("HA-", m.valores_material[2]), hormigon, c},
      {"  HORMIGON PILAS Y ESTRIBOS", grado("HA-", m.valores_material[3]), hormigon, c},
      {"  HORMIGON EN TABLERO", grado("HP-", m.valores_material[1]), hormigon, c},
      {"  ACERO PASIVO", "B-" + std::to_string(std::lround(m.valores_material[5])) + " S",
       nivel_control_materiales(gs, 1.15), "s= " + real_materiales(gs, 1, 2)},
      {"  ACERO PRETENSADO",
       "Fpyk >= " + real_materiales(entero_cercano_materiales(m.valores_material[7]) / 10.0, 5, 1) +
           " Mpa",
       nivel_control_materiales(gp, 1.15), "p= " + real_materiales(gp, 1, 2)},
      {"  EJECUCION TABLERO", "DANOS MEDIOS", ejecucion, f, true},
      {"  EJECUCION RESTO OBRA", "DANOS MEDIOS", ejecucion, f, true},
  }};
}

// Works downwards with r, the height of the last rule or text line. (x0, y0) is the left edge of
// the texts and the cursor the notes left; the frame stands 0.05 outside it.
void dibuja_tabla_materiales(TArchivoTexto& f, Reg_AtribDXF& atrib, const Reg_MaterialesTablero& m,
                             double x0, double y0) {
  pon_atributos_texto_materiales(atrib, kAlturaTextoMateriales);
  const double cw = kAlturaTextoMateriales;
  const double h = kAlturaTextoMateriales;
  // Widths given in characters: 30, 22, 17 and 15 at 0.2 make 6.0, 4.4, 3.4 and 3.0, in all 16.8.
  const std::array<double, 4> anchos = {30 * cw, 22 * cw, 17 * cw, 15 * cw};
  const double derecha = x0 + anchos[0] + anchos[1] + anchos[2] + anchos[3];

  // Sets its own colour and reaches 0.05 beyond the columns at both sides, to meet the outer
  // borders.
  auto regla = [&](double r, int color) {
    pon_colores_materiales(atrib, color);
    escribe_linea_cdl(f, atrib, x0 - 0.05, r, 0.0, derecha + 0.05, r, 0.0);
  };
  // A text centred in column k (1..4); the first column's texts start at its left edge.
  auto texto = [&](int k, const std::string& t, double r) -> double {
    double x = x0;
    for (int i = 0; i < k - 1; ++i) x += anchos[static_cast<std::size_t>(i)];
    // "CALIDAD" is 1.4 wide in a column of 4.4, so it starts 1.5 in. A text wider than its column
    // gets a negative shift and sticks out equally at both sides.
    if (k > 1) x += (anchos[static_cast<std::size_t>(k - 1)] - caracteres_materiales(t) * cw) / 2.0;
    if (!t.empty()) {
      // The rule drawn before may have left another colour, so the text colour is restored here.
      pon_colores_materiales(atrib, 1);
      atrib.Entero9 = -3;
      escribe_texto_cdl(f, t, atrib, x, r);
    }
    // The start is returned so that the strokes added by hand can be placed on the text.
    return x;
  };

  regla(y0 - 0.05, 5);
  double r = y0 - 0.05;

  // The base line lies two text heights under the rule and the next rule one height under the
  // text, so this row takes 0.6.
  r -= 2 * h;
  texto(1, "  MATERIALES", r);
  texto(2, "CALIDAD", r);
  texto(3, "NIVEL DE CONTROL", r);
  texto(4, "C.SEG.", r);
  r -= h;
  regla(r, 5);

  const auto filas = filas_materiales(m);
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const FilaMateriales& fila = filas[i];
    r -= 2 * h;
    texto(1, fila.material, r);
    const double xc = texto(2, fila.calidad, r);
    // Uses the start of the centred text, since the stroke is placed by counting characters from
    // there.
    if (fila.enye) dibuja_tilde_enye(f, atrib, xc, r, cw, h);
    texto(3, fila.control, r);
    // The first row has no factor, and a gamma alone must not appear in its cell.
    if (!fila.coeficiente.empty()) {
      const double xg = texto(4, fila.coeficiente, r);
      dibuja_letra_gamma_cdl(f, atrib, xg, r);
    }
    const bool ultima = i + 1 == filas.size();
    // The last row gets one more text height before the closing heavy rule: seven rows of 0.6 and
    // one of 0.8 take 5.0 under the heading.
    r -= ultima ? 2 * h : h;
    regla(r, ultima ? 5 : 1);
  }

  // The frame: outer borders heavy, inner column rules in colour 3.
  const double arriba = y0 - 0.05;
  double x = x0 - 0.05;
  pon_colores_materiales(atrib, 5);
  escribe_linea_cdl(f, atrib, x, arriba, 0.0, x, r, 0.0);
  pon_colores_materiales(atrib, 3);
  for (std::size_t k = 0; k < 3; ++k) {
    // x started 0.05 left of the texts, so each column rule stands 0.05 before the text edge of
    // the next column.
    x += anchos[k];
    escribe_linea_cdl(f, atrib, x, arriba, 0.0, x, r, 0.0);
  }
  pon_colores_materiales(atrib, 5);
  escribe_linea_cdl(f, atrib, derecha + 0.05, arriba, 0.0, derecha + 0.05, r, 0.0);
}

}  // namespace

void dibuja_tilde_enye(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y,
                       double ancho_caracter, double altura) {
  // The stroke covers the third character only, 0.07 above its top, so the text must have the N in
  // third place, as "DANOS" has. With the text starting at 57.0 and characters of 0.2 it runs from
  // 57.4 to 57.6.
  const double yt = y + altura + 0.07;
  escribe_linea_cdl(f, atrib, x + 2 * ancho_caracter, yt, 0.0, x + 3 * ancho_caracter, yt, 0.0);
}

// Owns the materials for the length of the drawing: they are set up and read at the start and
// released at the end.
void dibuja_cuadro_materiales(TArchivoTexto& f, Reg_AtribDXF& atrib,
                              std::unique_ptr<Reg_MaterialesTablero>& materiales,
                              const Reg_ExtremosDibujo& /*extremos*/) {
  inicializa_materiales_tablero(materiales);
  lee_materiales_tablero(*materiales);
  // The reader clears the memo after a clean read; whatever it left there reports a missing block
  // or a bad value, and stays on view after the drawing.
  const bool lectura_limpia = LineasMenu.empty();
  if (!CarpetaProyecto.empty()) fija_carpeta_actual(CarpetaProyecto);
  // Has to come after lectura_limpia is taken, as this message goes to the menu too and the memo
  // would no longer tell how the reading went.
  escribe_mensaje_menu("Cuadro Materiales");
  escribe_rem_cdl(f, "CUADRO.MATERIALES");

  pon_atributos_texto_materiales(atrib, kAlturaTextoMateriales);
  // The returned height is where the table starts, so the notes must be written first.
  const double y = escribe_notas_materiales(f, atrib);
  dibuja_tabla_materiales(f, atrib, *materiales, kXNotasMateriales, y);

  escribe_rem_final_cdl(f, "CUADRO.MATERIALES");
  // Removes only this drawing's own message; after a reading that left something in the memo
  // nothing is cleared.
  if (lectura_limpia) borra_memo_menu();
  libera_materiales_tablero(materiales);
}
