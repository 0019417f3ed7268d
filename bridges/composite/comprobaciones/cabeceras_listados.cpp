/*
 * Writes the fixed heads of the check listings: title, model, legend of marks and column captions,
 * plus a few small helpers for tables and separators. Each head is built as a list of lines with
 * the varying words already inserted, and one routine writes that list in order, so margins and
 * rules are handled in a single place. Some heads first write the general listing heading with the
 * project title; the others start directly with their own title. The text only announces limits,
 * units and marks: no value is checked or converted here, so the code that fills the rows has to
 * agree with it.
 */
#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"

#include <string>
#include <utility>
#include <vector>

#include "bridges/composite/seccion_mixta.hpp"
#include "common/archivos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numericos.hpp"

// Every head is a list of lines, each with its margin, written in order. A line is either a text
// (maybe empty: then no margin), or one of the two rules after its 3-blank margin.

namespace {

// The captions are spaced by hand for this margin; changing it shifts them against the lines that
// set their own.
constexpr int kMargen = 3;
constexpr int kCodigoModuloMixta = 10;
constexpr int kSangriaCabeceraListado = 5;

// Texto writes the line's own text; the other values stand for rules drawn by a routine, whose
// `texto` stays empty.
enum class Clase { Texto, GuionesC1, GuionesC3, Ancha };

// The default class lets a text line be built from margin and text alone.
struct Linea {
  int margen;
  std::string texto;
  Clase clase = Clase::Texto;
};

Linea texto(std::string t) { return {kMargen, std::move(t)}; }
Linea texto(int margen, std::string t) { return {margen, std::move(t)}; }
// The margin is irrelevant here, because the writer puts none before an empty text.
Linea vacia() { return {0, ""}; }
const Linea kGuiones78{kMargen, "", Clase::GuionesC1};
const Linea kGuiones76{kMargen, "", Clase::GuionesC3};
const Linea kAncha{kMargen, "", Clase::Ancha};

void escribe_lineas(TArchivoTexto& f, const std::vector<Linea>& lineas) {
  for (const Linea& l : lineas) {
    // The class is tested as well as the text because the rules also have an empty text and would
    // otherwise come out as blank lines.
    if (l.clase == Clase::Texto && l.texto.empty()) {
      f.escribe_linea();
      continue;
    }
    escribe_blancos(f, l.margen);
    switch (l.clase) {
      case Clase::Texto: f.escribe_linea(l.texto); break;
      case Clase::GuionesC1: subraya_linea(f, 1); break;
      case Clase::GuionesC3: subraya_linea(f, 3); break;
      // The 3 stands for the margin already written: 3 blanks and 87 underscores end the rule at
      // column 90. A wide line with another margin would need that number here.
      case Clase::Ancha: escribe_separador_ancho_zevu(f, 3); break;
    }
  }
}

// Takes TituloProyecto as it stands at the call, so the title must have been read before.
void escribe_cabecera_mixta(TArchivoTexto& f) {
  escribe_cabecera_listado(f, TituloProyecto, kCodigoModuloMixta, kSangriaCabeceraListado);
}

// Only 0 is a time of its own; any other value is labelled "inf". The leading std::string is
// needed because two plain literals cannot be added.
std::string titulo_fisuracion_pp(int tiempo) {
  return std::string("COMPROBACION DE FISURACION PARA COMBINACION POCO PROBABLE / t = ") +
         (tiempo == 0 ? "0" : "inf");
}

// Shared by the two crack-width heads, which keeps their titles identical.
std::string titulo_ancho_fisura(int tiempo) {
  return std::string("CALCULO DEL ANCHO DE FISURA PARA COMBINACION CUASI PERMANENTE / t = ") +
         (tiempo == 0 ? "0" : "inf");
}

}  // namespace

// The pieces are joined as they are: CarpetaKalmor must end in its own separator, and `tabla` must
// bring everything that follows the project name.
void abre_tabla_kalmor(TArchivoTexto& f, const std::string& tabla) {
  abre_lectura(f, CarpetaKalmor + "ZIR.$SG\\" + NombreObra + tabla);
}

// Returns a string of its own, so the result stays valid after the text behind the view is gone.
std::string quita_blancos_texto(std::string_view texto) { return quita_blancos_extremos(texto); }

// `n` is the number of columns already used; the caller writes them. From 90 on only the line end
// is written: without the test a negative length would become a huge one.
void escribe_separador_ancho_zevu(TArchivoTexto& f, int n) {
  if (n < 90) f.escribe(std::string(static_cast<std::size_t>(90 - n), '_'));
  f.escribe_linea();
}

// Defined as the opposite of es_par, so each number is exactly one of the two, negatives included.
bool es_impar(int n) { return !es_par(n); }

// The two caption lines announce two printed lines per section, minimum and negative values above,
// maximum and positive ones below. `unidad` is the force unit alone: "t" gives "[m.t]". The gaps
// are fixed, so a unit one character longer moves the second unit label one column to the right,
// the third two, and so on.
void escribe_cabecera_flexion_elu(TArchivoTexto& f, const std::string& unidad) {
  const std::string m = "[m." + unidad + "]";
  escribe_lineas(
      f, {texto("ELU: FLEXION DEL TABLERO."),
          texto("MODELO: Fisurado"),
          vacia(),
          texto("LEYENDA"),
          texto("Sección Metálica:   + Md metal > Mrd metal"),
          texto("Sección Mixta   :   * Md min   > Mrd neg"),
          texto("Sección Mixta   :   ! Md max   > Mrd pos"),
          vacia(),
          kGuiones78,
          texto("Vano     x   der/izq      Md metal   Mrdmetneg   Md min   Mrd neg   Mfrd neg"),
          texto("                                     Mrdmetpos   Md max   Mrd pos   Mfrd pos"),
          texto("        [m]                 " + m + "     " + m + "     " + m + "   " + m +
                "     " + m),
          kGuiones78});
}

// The legend states that forces and resistances are per web, so the rows must hold values already
// divided among the webs. `unidad` goes in brackets without the metre, as these are forces.
void escribe_cabecera_cortante_elu(TArchivoTexto& f, const std::string& unidad) {
  const std::string u = "[" + unidad + "]";
  escribe_lineas(
      f, {texto("ELU: CORTANTE EN ALMAS."),
          texto("MODELO: Fisurado"),
          vacia(),
          texto("LEYENDA:"),
          texto("NOTA: Esfuerzos solicitantes y resistentes por alma."),
          texto(" * Vd min   > Vrd "),
          texto(" ! Vd max   > Vrd "),
          vacia(),
          kGuiones76,
          texto("Vano     x   der/izq       Vd min       Vrd         Vcrd       Vpost"),
          texto("                           Vd max                                   "),
          texto("        [m]                 " + u + "         " + u + "       " + u + "       " +
                u + " "),
          kGuiones76});
}

// Takes no unit: the captions fix t, mt and cm2/m, and the rows must come in those. The legend
// describes six lines per section, the minimum and maximum envelopes of torsion, shear and moment.
// The zone depends on Vd against Vcr and on Md against Mfrd and Mrd: Vd = 0.3 Vcr with Md between
// Mfrd and Mrd is zone 2, and the same Md with Vd = 0.7 Vcr is zone 4. Neighbouring literals
// inside one texto call form a single printed line.
void escribe_cabecera_interaccion_elu(TArchivoTexto& f) {
  escribe_lineas(
      f,
      {texto("ELU: INTERACCION."),
       texto("MODELO: Fisurado"),
       vacia(),
       texto("1\u00A6 Línea: Envolvente Tdmin y concomitantes"),
       texto("2\u00A6 Línea: Envolvente Tdmax y concomitantes"),
       texto("3\u00A6 Línea: Envolvente Vdmin y concomitantes"),
       texto("4\u00A6 Línea: Envolvente Vdmax y concomitantes"),
       texto("5\u00A6 Línea: Envolvente Mdmin y concomitantes"),
       texto("6\u00A6 Línea: Envolvente Mdmax y concomitantes"),
       vacia(),
       texto("LEYENDA:"),
       texto("Zona -5: Fuera del diagrama."),
       texto("Zona  1: Vd < 0.5Vcr       / Md < Mfrd"),
       texto("Zona  2: Vd < 0.5Vcr       / Mfrd < Md < Mrd"),
       texto("Zona  3: 0.5Vcr < Vd < Vcr / Md < Mfrd"),
       texto("Zona  4: 0.5Vcr < Vd < Vcr / Mfrd < Md < Mrd / (Vd,Md) interior a tramo "
             "parab\u00A2lico"),
       texto("Zona  5: Vcr < Vd < Vcr    / Md < Mfrd"),
       texto("      !: Abs(Tdmin)>Trd"),
       texto("      *: Abs(Tdmax)>Trd"),
       vacia(),
       kAncha,
       texto("Vano x   der    Tdmin   Vdmin    Mdmin    Vrd     Vcr     Mrd    Mfrd  Zona Coef"),
       texto("         izq    Tdmax   Vdmax    Mdmax    Vrd     Vcr     Mrd    Mfrd  Zona Coef"),
       texto("    [m]         [mt]     [t]      [mt]    [t]     [t]    [mt]    [mt]     \t\t\t"),
       texto("                                          Trd                               At  Al/h"),
       texto("                                          [mt]                            [cm2/m] "
             "[cm2/m]"),
       kAncha});
}

// Combination 1 is the frequent one and any other number is labelled as the improbable one;
// likewise any time other than 0 is printed as "infinito". With 2, 0 and false the title ends in
// "POCO PROBABLE / t= 0" and the model reads "NO fisurado".
void escribe_cabecera_plastificaciones_locales(TArchivoTexto& f, int combinacion, int tiempo,
                                               bool fisurado) {
  const bool frecuente = combinacion == 1;
  const std::string c = frecuente ? "FRECUENTE" : "POCO PROBABLE";
  const std::string t = tiempo == 0 ? "0" : "infinito";
  const std::string m = fisurado ? "Fisurado" : "NO fisurado";
  // These limits are only legend text. Whoever changes the stress limits of the check has to
  // change them here too, separately for each combination.
  const std::string a = frecuente ? "0.75 fy" : "0.90 fy";
  const std::string b = frecuente ? "0.500 fck,j" : "0.625 fck,j";
  // Lines with margin 0 carry all their blanks in the text. The "Vano" line uses margin 6 and five
  // blanks before "s_sup", which puts that caption in the same column as margin 3 and eight blanks
  // do in the construction-stage head.
  escribe_lineas(
      f, {texto("PLASTIFICACIONES LOCALES / COMBINACION: " + c + " / t= " + t),
          texto("MODELO: " + m),
          vacia(),
          texto("LEYENDA"),
          texto("Acero:      + s_co > " + a),
          texto("Hormigón:   * fisuración"),
          texto("            ! compresión > " + b),
          vacia(),
          kAncha,
          texto("Primera línea: Tensiones Acero estructural"),
          texto("Segunda línea: Tensiones Losa Tablero       Losa  Fondo         Cartela s/pila "),
          kAncha,
          texto(0, "                            Acero"),
          texto(6, "Vano  x   der/izq     s_sup     s_inf      t       s_co_sup   s_co_inf"),
          texto("     [m]               [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]"),
          texto("                            Hormigón"),
          texto("                         s_sup     s_inf     s_sup    s_inf      s_sup      s_inf "),
          texto(0, "                          [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]   "
                   "[Kg/cm2]"),
          kAncha});
}

// `fase` is printed as received. Unlike the local-yielding head, the limits are the full fy, fctk
// and fckj, without reduction factors, and there is no model line.
void escribe_cabecera_proceso_constructivo(TArchivoTexto& f, const std::string& fase) {
  escribe_lineas(
      f, {texto("PROCESO CONSTRUCTIVO: " + fase),
          vacia(),
          texto("LEYENDA"),
          texto("Acero:      + s_co > fy"),
          texto("Hormigón:   * fisuración (s > fctk)"),
          texto("            ! compresión > fckj"),
          vacia(),
          kAncha,
          texto("Primera l\u00A1nea: Tensiones Acero estructural"),
          texto("Segunda l\u00A1nea: Tensiones Losa Tablero       Losa  Fondo         Cartela "
                "s/pila "),
          kAncha,
          texto("                            Acero"),
          texto("Vano  x   der/izq        s_sup     s_inf      t       s_co_sup   s_co_inf"),
          texto("     [m]               [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]"),
          texto("                            Hormigón"),
          texto("                         s_sup     s_inf     s_sup    s_inf      s_sup      s_inf "),
          texto(0, "                          [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]   "
                   "[Kg/cm2]"),
          kAncha});
}

// The general heading has to come first, since the table head continues below it.
void escribe_cabecera_fisuracion_pp(TArchivoTexto& f, int tiempo) {
  escribe_cabecera_mixta(f);
  escribe_lineas(
      f, {texto(titulo_fisuracion_pp(tiempo)),
          texto("MODELO: NO fisurado"),
          vacia(),
          texto("LEYENDA"),
          texto("Hormigón:   * fisuración (s > fctk)"),
          vacia(),
          kAncha,
          texto("                           Losa superior      Losa de fondo       Cartela s/pila"),
          texto("Vano  x   der/izq        s_sup     s_inf     s_sup    s_inf      s_sup      s_inf "),
          texto(0, "        [m]               [Kg/cm2]  [Kg/cm2]  [Kg/cm2]  [Kg/cm2]   [Kg/cm2]   "
                   "[Kg/cm2]"),
          kAncha});
}

// Here the captions show one stress for each of the two reinforcement layers, in Kg/cm2, and the
// crack width in mm; concrete stresses have no column.
void escribe_cabecera_ancho_fisura_cp(TArchivoTexto& f, int tiempo) {
  escribe_cabecera_mixta(f);
  escribe_lineas(f, {texto(titulo_ancho_fisura(tiempo)),
                     texto("MODELO: Fisurado"),
                     vacia(),
                     vacia(),
                     kAncha,
                     texto("                                Losa superior"),
                     texto("                        Armadura sup.    Armadura inf."),
                     texto("Vano  x   der/izq            s                s             wk"),
                     texto("     [m]                  [Kg/cm2]         [Kg/cm2]        [mm] "),
                     kAncha});
}

// Same title and legend as escribe_cabecera_fisuracion_pp, but it stops at the first wide rule,
// without captions; a listing with columns needs them written afterwards.
void escribe_cabecera_fisuracion_pp_breve(TArchivoTexto& f, int tiempo) {
  escribe_cabecera_mixta(f);
  escribe_lineas(f, {texto(titulo_fisuracion_pp(tiempo)),
                     texto("MODELO: NO fisurado"),
                     vacia(),
                     texto("LEYENDA"),
                     texto("Hormigón:   * fisuración (s > fctk)"),
                     vacia(),
                     kAncha});
}

// Does not write the general heading, unlike escribe_cabecera_ancho_fisura_cp; a listing that
// needs it must write it beforehand. Its columns show the slab stresses as well as those of the
// reinforcement.
void escribe_cabecera_ancho_fisura_losa(TArchivoTexto& f, int tiempo) {
  escribe_lineas(
      f, {texto(titulo_ancho_fisura(tiempo)),
          texto("MODELO: Fisurado"),
          vacia(),
          vacia(),
          kAncha,
          texto("                           Losa superior    Armadura de losa superior  Ancho de "
                "fisura "),
          texto("Vano  x   der/izq        s_sup     s_inf       s_sup    s_inf               wk"),
          texto("     [m]               [Kg/cm2]  [Kg/cm2]    [Kg/cm2]  [Kg/cm2]            [mm]"),
          kAncha});
}

// The spans and deflections are in metres, so a 60 m span has a limit of 0.050 m under L/1200 and
// 0.060 m under L/1000.
void escribe_cabecera_deformaciones(TArchivoTexto& f, bool fisurado, int limite) {
  // Only 2 selects L/1200; any other value gives L/1000. The same text serves the legend and the
  // column caption, so the two cannot disagree.
  const std::string l = limite == 2 ? "L/1200" : "L/1000";
  escribe_lineas(
      f, {texto("ESTADO LIMITE DE DEFORMACIONES EN LA ESTRUCTURA"),
          texto(fisurado ? "MODELO: Fisurado" : "MODELO: NO fisurado"),
          vacia(),
          texto("LEYENDA"),
          texto(6, "\u00AD!: flecha_m\u00A0x > " + l),
          vacia(),
          kGuiones76,
          texto("Vano     Luz     " + l + "    flecha_SC  flecha_Carro  flecha_m\u00A0x  "),
          texto("         [m]                  [m]         [m]           [m]    "),
          kGuiones76});
}
