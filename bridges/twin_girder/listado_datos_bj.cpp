// The general data listing of a twin-girder job (".DAT"). All the job's blocks are read into one
// record first; the writer then goes through the listing's blocks in order. Columns are given as
// (width) for integers and (width, decimals) for reals, right-aligned.

#include "bridges/twin_girder/listado_datos_bj.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/replanteo_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/cpa_cargas.hpp"
#include "common/cpa_generales.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/pilas_secciones_tipo.hpp"

namespace {

// Turns a job's input into one printable text of fixed-width columns. A single record is filled by
// the block readers and then passed, read-only, to one function per chapter, which sends its rows
// through a small line writer that owns the margin. The chapters share that record and the open
// file, and the order of the calls is the order of the text. One result passes between chapters:
// the last pier section type listed, which limits the section rows of the piers. Stored values are
// converted to the units of the column heads at the moment they are printed.
constexpr int kMargen = 5;
// The lists of definitions without a count in the data end at the first entry below these.
constexpr double kCantoMinimo = 0.1;          // m, depth h1
constexpr double kAnchoChapaMinimo = 1.0;     // mm, plate dimension b
constexpr double kEspesorLosaMinimo = 0.01;   // m, slab thickness a or f
constexpr int kDiametroMinimo = 1;            // mm, reinforcement diameter
constexpr double kDimensionPilaMinima = 0.1;  // m, first dimension of a pier section type

// Every block of the job that the listing shows.
struct DatosListadoBJ {
  // These starting values are replaced by the first reader called in lee_datos_listado_bj; the
  // loops over spans and supports and the row arithmetic of the setting-out table then depend on
  // both.
  int vanos = 1, divisiones = 10;
  DatosTablero tablero;
  CantoBJ canto;
  DiafragmaIntermedio diafragma;
  DiafragmasApoyo diafragmas_apoyo;
  double retraccion = 0.0, fluencia = 0.0, envejecimiento = 0.0;
  ProcesoConstructivo proceso;
  LosaSuperiorBJ losa_superior;
  LosaInferiorBJ losa_inferior;
  ArmaduraLosaBJ armadura_inferior;
  int num_chapas = 0;
  TablaChapasBJ chapas;
  ArmaduraLosaBJ armadura_superior;
  int num_tipos_pila = 0;
  TSeccionesPila tipos_pila;
  TDefinicionesPilas pilas;
  TApoyosCpa apoyos;
  TCargasCpa cargas;
  int num_camiones = 0;
  camiones carros;
  double descenso = 0.0;  // m
  MaterialesBJ materiales;
  TablaReplanteo replanteo;
};

// The spans and divisions have to be read first: several of the later readers are handed d.vanos,
// and called earlier they would work with the initial 1 span and 10 divisions.
void lee_datos_listado_bj(DatosListadoBJ& d) {
  lee_divisiones_tablero_bj(d.vanos, d.divisiones);
  lee_tablero_vigas(ArchivoDatos, d.tablero);
  lee_canto_BJ(ArchivoDatos, d.canto);
  lee_diafragma_intermedio(ArchivoDatos, d.vanos, d.diafragma);
  lee_diafragma_apoyos(ArchivoDatos, d.vanos, d.diafragmas_apoyo);
  lee_parametros_reologicos(d.retraccion, d.fluencia, d.envejecimiento);
  lee_proceso_constructivo_MX(ArchivoDatos, d.proceso);
  lee_losa_superior_BJ(ArchivoDatos, d.losa_superior);
  lee_losa_inferior_BJ(ArchivoDatos, d.losa_inferior);
  lee_armadura_losa_inferior_BJ(ArchivoDatos, d.armadura_inferior);
  lee_chapas_BJ(ArchivoDatos, d.num_chapas, d.chapas);
  lee_armadura_losa_superior_BJ(ArchivoDatos, d.armadura_superior);
  lee_pilas_secciones_tipo(ArchivoDatos, d.num_tipos_pila, d.tipos_pila);
  lee_definicion_pilas(ArchivoDatos, d.pilas, d.vanos);
  Lee_Geometria_apoyos(ArchivoDatos, d.vanos, d.apoyos);
  lee_cargas_MX(d.vanos, d.cargas, d.num_camiones, d.carros);
  lee_Descenso_de_Apoyos_MX(d.descenso);
  lee_materiales_BJ(ArchivoDatos, d.materiales);
  // This table is located from the job's base name instead of ArchivoDatos and needs both counts;
  // escribe_vanos derives the span lengths from it.
  lee_replanteo_planta_bj(BaseObra, d.vanos, d.divisiones, d.replanteo);
}

// (w) and (w, dec) columns.
std::string dat_e(long long n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }
// Takes the width before the decimals, the order of the (w, dec) notation, while formatea_fijo
// wants the decimals first. Swapping the two here keeps the calls below readable against the
// column heads.
std::string dat_r(double x, int ancho, int decimales) {
  return formatea_fijo(x, decimales, ancho);
}

// The listing's line kinds.
class EscritorDatBJ {
 public:
  // Keeps a reference, so the file must outlive the writer and still be open while lines are sent.
  explicit EscritorDatBJ(TArchivoTexto& f) : f_(f) {}
  // A line of text or numbers after the margin.
  void linea(const std::string& texto) {
    // The margin goes out without ending the line, so the text that follows lands on the same one.
    // Widths in the callers therefore count from column 6, not from the edge of the page.
    escribe_blancos(f_, kMargen);
    f_.escribe_linea(texto);
  }
  // Titles use three blanks of their own instead of kMargen, so they stand two columns to the left
  // of the body.
  void titulo(const std::string& texto) { f_.escribe_linea("   " + texto); }
  void vacias(int n = 1) {
    for (int i = 0; i < n; ++i) f_.escribe_linea();
  }
  // The dashed rule from the margin.
  void regla() {
    escribe_blancos(f_, kMargen);
    subraya_linea(f_, kMargen);
  }

 private:
  TArchivoTexto& f_;
};

// Support label: " E-1", " E-2" for the last one, " P-<s - 1>" between them.
std::string etiqueta_apoyo_dat(int s, int vanos) {
  // With 3 spans the supports 1 to 4 give E-1, P-1, P-2 and E-2; with a single span there are just
  // the two ends. The test for the first support comes before the one for the last.
  if (s == 1) return " E-1";
  if (s == vanos + 1) return " E-2";
  return " P-" + entero_a_texto(s - 1);
}

void escribe_vanos(EscritorDatBJ& w, const DatosListadoBJ& d) {
  w.titulo("DATOS GENERALES");
  w.vacias();
  w.linea("Número de vanos:" + dat_e(d.vanos, 5));
  w.regla();
  w.linea("Vano      Luz [m]");
  w.regla();
  for (int k = 1; k <= d.vanos; ++k) {
    // A span's length is the difference between the stations at its two ends, so the origin of the
    // stations does not matter. Row 1 is the start of the deck and each span adds d.divisiones
    // rows: with 10 divisions, span 2 is row 21 minus row 11. The table must reach row vanos x
    // divisiones + 1.
    const double luz = d.replanteo[k * d.divisiones + 1][kReplanteoPK] -
                       d.replanteo[(k - 1) * d.divisiones + 1][kReplanteoPK];
    w.linea(dat_e(k, 3) + dat_r(luz, 13, 2));
  }
  w.vacias();
  w.linea("Número de vigas:" + dat_e(d.tablero.NumeroVigas, 5));
  w.linea("Voladizo izquierdo:" + dat_r(d.tablero.VoladizoIzquierdo, 5, 2) + " m");
  w.linea("Voladizo derecho:  " + dat_r(d.tablero.VoladizoDerecho, 5, 2) + " m");
  w.linea("Separación entre vigas uniforme en cada sección");
  w.vacias();
}

void escribe_canto(EscritorDatBJ& w, const DatosListadoBJ& d) {
  w.linea("Variación de canto");
  w.regla();
  w.linea("Tramo  Tipo de variación   X inicio  Canto inicio  X final  Canto final");
  w.linea("                               [m]        [m]        [m]        [m]");
  w.regla();
  // Lives outside the loop and is set by the codes 0, 1 and 2; another code leaves the text of the
  // row before. The three texts are 20 characters wide, which keeps the numbers after them in
  // their columns, so a new one needs the same width.
  std::string tipo;
  for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
    const DefinicionCantoBJ& c = d.canto.definiciones[i];
    // Entry 1 is printed whatever its depth. From entry 2 on, the first depth under the minimum
    // ends the list, so entries stored after a gap do not appear.
    if (i > 1 && c.h1 < kCantoMinimo) break;
    if (c.tipo == 0) tipo = "     Canto Constante";
    if (c.tipo == 1) tipo = "          Lineal    ";
    if (c.tipo == 2) tipo = "     Parabólica     ";
    w.linea(dat_e(i, 3) + tipo + dat_r(c.x1, 11, 3) + dat_r(c.h1, 12, 3) + dat_r(c.x2, 12, 3) +
            dat_r(c.h2, 11, 3));
  }
  w.vacias(2);
}

// Shared by the three construction sequences. The count must belong to the table passed with it
// and stay within kMaxFasesBJ, since the loop indexes the table up to that count without a check
// of its own.
void escribe_fases(EscritorDatBJ& w, const std::string& texto, int num_fases,
                   const TablaFija<FaseConstructivaBJ, 1, kMaxFasesBJ>& fases) {
  w.linea(texto + dat_e(num_fases, 3));
  w.regla();
  w.linea("Fase            Barras nuevas");
  w.regla();
  for (int p = 1; p <= num_fases; ++p) {
    w.linea(dat_e(p, 3));
    // Each block is a range of bars on its own line, under the phase number: bars 1 to 12 print as
    // \"1.. 12\". A phase without blocks shows its number alone.
    for (int b = 1; b <= fases[p].num_bloques; ++b)
      w.linea(dat_e(fases[p].barra_inicial[b], 21) + ".." + dat_e(fases[p].barra_final[b], 3));
  }
  w.vacias();
}

void escribe_proceso(EscritorDatBJ& w, const ProcesoConstructivo& p) {
  w.titulo("DATOS PROCESO CONSTRUCTIVO");
  w.vacias();
  // Count and table travel as a pair in these three calls; pairing one sequence's count with
  // another's table would list the wrong phases.
  escribe_fases(w, "Número de fases de estructura metálica:", p.num_fases_metal, p.fases_metal);
  escribe_fases(w, "Número de fases de la losa inferior:", p.num_fases_losa_fondo,
                p.fases_losa_fondo);
  escribe_fases(w, "Número de fases de la losa superior:", p.num_fases_losa_superior,
                p.fases_losa_superior);
  w.vacias();
}

void escribe_materiales(EscritorDatBJ& w, const MaterialesBJ& m) {
  w.titulo("CARACTERÍSTICAS DE LOS MATERIALES Y COEFICIENTES DE PONDERACIÓN");
  w.vacias();
  w.regla();
  w.linea("Hormigón: fck [MPa] Losa Superior, Pilas, Cimentaciones, Losa Inferior");
  w.linea("Hormigón: Coeficiente Minoración");
  w.regla();
  // Strengths and moduli are stored as ten times the MPa of the heads, so a stored 350 prints as
  // 35.00. The four values follow the order of the heading: upper slab, piers, foundations, lower
  // slab. The partial factors have no unit and are printed undivided.
  w.linea(dat_r(m.hormigon_tablero / 10.0, 29, 2) + dat_r(m.hormigon_pilas / 10.0, 11, 2) +
          dat_r(m.hormigon_cimentaciones / 10.0, 11, 2) +
          dat_r(m.hormigon_losa_inferior / 10.0, 13, 2));
  w.linea(dat_r(m.gamma_hormigon, 24, 2));
  w.vacias();

  w.regla();
  w.linea("Acero Pasivo: Es [MPa] fyk [MPa]  Coeficiente Minoración");
  w.regla();
  w.linea(dat_r(m.modulo_armadura / 10.0, 21, 0) + dat_r(m.fy_armadura / 10.0, 10, 2) +
          dat_r(m.gamma_armadura, 17, 2));
  w.vacias();

  w.regla();
  w.linea("Acero Estructural: Es [MPa]  fsk [MPa]  Coeficiente Minoración");
  w.regla();
  w.linea(dat_r(m.modulo_estructural / 10.0, 25, 0) + dat_r(m.fy_estructural / 10.0, 13, 2) +
          dat_r(m.gamma_estructural, 13, 2));
  // The note depends on the structural steel standard of the job; when it comes back empty no line
  // is written, not even a blank one.
  if (const std::string nota = nota_espesor_chapas_bj(m.norma_estructural); !nota.empty())
    w.linea(nota);
  w.vacias();

  w.regla();
  w.linea("Acero Estructural en Diafragmas: Es [MPa]  fsk [MPa]  Coeficiente Minoración");
  w.regla();
  // Diaphragm steel has its own yield strength but shares the modulus and the partial factor of
  // the structural steel above, so a change in those two shows in both blocks.
  w.linea(dat_r(m.modulo_estructural / 10.0, 41, 0) + dat_r(m.fy_diafragmas / 10.0, 11, 2) +
          dat_r(m.gamma_estructural, 16, 2));
  w.vacias(2);
}

void escribe_chapas(EscritorDatBJ& w, const DatosListadoBJ& d) {
  w.titulo("DATOS SECCIONES POR VIGA");
  w.vacias();
  w.linea("Definición de chapas");
  w.regla();
  w.linea("Espesor [mm]      Ancho [mm]      X inicio [m]  X final [m]");
  w.regla();
  for (int i = 1; i <= d.num_chapas; ++i) {
    const auto& chapa = d.chapas[i];
    // Entry 1 carries what holds for the whole plate, its name and its code; the later entries are
    // read just for dimensions and extents.
    w.linea(chapa[1].nombre);
    w.vacias();
    for (int j = 1; j <= kMaxDefinicionesBJ; ++j) {
      const DatosChapas& c = chapa[j];
      // The horizontal dimension decides where the list ends, for both row forms below, even
      // though the second form prints the vertical dimension first.
      if (j > 1 && c.dimension_horizontal < kAnchoChapaMinimo) break;
      // Plates of code 1 show one dimension, the others two. The 36-wide field of the short row
      // equals the two 18-wide fields of the long one, so the X columns line up in both.
      if (chapa[1].codigo == 1)
        w.linea(dat_r(c.dimension_horizontal, 7, 0) + dat_r(c.x_inicial, 36, 3) +
                dat_r(c.x_final, 13, 3));
      else
        w.linea(dat_r(c.dimension_vertical, 7, 0) + dat_r(c.dimension_horizontal, 18, 0) +
                dat_r(c.x_inicial, 18, 3) + dat_r(c.x_final, 13, 3));
    }
    w.vacias();
  }
  w.vacias();
}

// Used for both slabs. The layers are counted, while the definitions inside a layer end at the
// first diameter below 1 mm after entry 1; with no layers only the title and heads are written.
void escribe_armadura(EscritorDatBJ& w, const std::string& titulo, const ArmaduraLosaBJ& a) {
  w.linea(titulo);
  w.regla();
  w.linea("Diámetro [mm]      Separación [m]   Recubrimiento [m]   X inicio [m]  X final [m]");
  w.regla();
  for (int c = 1; c <= a.num_capas; ++c) {
    const CapaArmaduraBJ& capa = a.capas[c];
    w.vacias();
    // The sign of the cover tells the face it is measured from: zero or positive is the top,
    // negative the bottom. Only definition 1 is consulted, so the sentence describes the layer
    // correctly when its definitions share one sign. The rows then print the magnitude: -0.05
    // gives the bottom-face sentence and 0.05.
    w.linea(capa.definiciones[1].recubrimiento >= 0.0
                ? "Recubrimiento medido desde cara superior de losa"
                : "Recubrimiento medido desde cara inferior de losa");
    for (int j = 1; j <= kMaxDefinicionesBJ; ++j) {
      const DefinicionArmaduraBJ& r = capa.definiciones[j];
      if (j > 1 && r.diametro < kDiametroMinimo) break;
      w.linea(dat_e(r.diametro, 7) + dat_r(r.separacion, 20, 3) +
              dat_r(std::fabs(r.recubrimiento), 20, 2) + dat_r(r.x_inicial, 17, 3) +
              dat_r(r.x_final, 13, 3));
    }
    w.vacias();
  }
}

void escribe_losas(EscritorDatBJ& w, const DatosListadoBJ& d) {
  w.linea("Losa Superior");
  w.regla();
  w.linea("Canto sobre vigas   Canto en voladizo   Canto entre vigas   X inicio  X final");
  w.linea("       [m]                  [m]                [m]             [m]      [m]");
  w.regla();
  w.vacias();
  for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
    const DefinicionLosaSuperiorBJ& l = d.losa_superior.definiciones[i];
    if (i > 1 && l.a < kEspesorLosaMinimo) break;
    // The three depths are built from the stored parts: over the girders a + b, in the overhang a,
    // between the girders a + b - e. With a = 0.20, b = 0.05 and e = 0.03 the row shows 0.25, 0.20
    // and 0.22.
    w.linea(dat_r(l.a + l.b, 10, 2) + dat_r(l.a, 20, 2) + dat_r(l.a + l.b - l.e, 21, 2) +
            dat_r(l.x_inicial, 15, 3) + dat_r(l.x_final, 11, 3));
  }
  w.vacias(2);
  escribe_armadura(w, "Armadura Pasiva de Losa Superior", d.armadura_superior);

  // A job without a lower slab ends the chapter here, skipping its thicknesses and its
  // reinforcement. Text meant for every job has to go before this line.
  if (!d.losa_inferior.existe) return;
  w.vacias();
  w.linea("Losa Inferior entre vigas");
  w.regla();
  w.linea("Espesor [m]      X inicio [m]  X final [m]");
  w.regla();
  w.vacias();
  for (int i = 1; i <= kMaxDefinicionesBJ; ++i) {
    const DefinicionLosaInferiorBJ& l = d.losa_inferior.definiciones[i];
    if (i > 1 && l.f < kEspesorLosaMinimo) break;
    w.linea(dat_r(l.f, 7, 2) + dat_r(l.x_inicial, 17, 3) + dat_r(l.x_final, 13, 3));
  }
  w.vacias(2);
  escribe_armadura(w, "Armadura Pasiva de Losa Inferior", d.armadura_inferior);
}

void escribe_diafragmas(EscritorDatBJ& w, const DatosListadoBJ& d) {
  w.vacias(2);
  w.titulo("DATOS SECCIONES EN DIAFRAGMAS");
  w.vacias();
  w.linea("Diafragmas intermedios compuestos por perfiles (" +
          entero_a_texto(d.diafragma.num_perfiles) + ")");
  w.vacias();
  w.regla();
  w.linea("Perfil   Ala superior [mm x mm]  Alma [mm x mm]  Ala inferior [mm x mm]");
  w.regla();
  w.vacias();
  for (int k = 1; k <= d.diafragma.num_perfiles; ++k) {
    // The six values are three pairs in the order of the heading: 1 and 2 the upper flange, 3 and
    // 4 the web, 5 and 6 the lower flange. The support diaphragms below use the same layout.
    const auto& p = d.diafragma.perfiles[k].d;
    w.linea(dat_e(k, 4) + dat_e(p[1], 15) + " x" + dat_e(p[2], 4) + dat_e(p[3], 13) + " x" +
            dat_e(p[4], 3) + dat_e(p[5], 15) + " x" + dat_e(p[6], 4));
  }
  w.vacias(2);

  w.linea("Diafragmas en apoyos compuestos por perfiles");
  w.vacias();
  w.regla();
  w.linea("Apoyo  Perfil   Ala superior [mm x mm]  Alma [mm x mm]  Ala inferior [mm x mm]");
  w.regla();
  w.vacias();
  for (int s = 1; s <= d.vanos + 1; ++s) {
    const DiafragmaApoyo& a = d.diafragmas_apoyo.apoyos[s];
    // The support is named on its first profile and left blank on the following ones; a support
    // without profiles gets no line at all.
    for (int k = 1; k <= a.num_perfiles; ++k) {
      const auto& p = a.perfiles[k].d;
      w.linea((k == 1 ? etiqueta_apoyo_dat(s, d.vanos) : "   ") + dat_e(k, 7) + dat_e(p[1], 14) +
              " x" + dat_e(p[2], 4) + dat_e(p[3], 15) + " x" + dat_e(p[4], 3) + dat_e(p[5], 13) +
              " x" + dat_e(p[6], 4));
    }
  }
  w.vacias(2);
}

// Writes the pier section types; returns the number of the last one written.
int escribe_tipos_pila(EscritorDatBJ& w, const DatosListadoBJ& d) {
  w.titulo("DATOS SECCIONES TIPO EN PILAS");
  w.vacias();
  w.regla();
  w.linea("Tipo   geom.  rect  b       h       b0      h0      n_fustes   sep_fustes");
  w.linea("              circ  í               í0");
  w.linea("              poli  xe      ye      xi      yi");
  w.linea("                   [m]     [m]      [m]     [m]                  [m]");
  w.regla();
  w.vacias();
  // Follows the rows written, so it ends as the number of the last type listed. Type 1 is never
  // subject to the size test below, so the caller gets at least 1.
  int ultimo = 0;
  std::string forma;
  for (int t = 1; t <= kMaxSeccionesPila; ++t) {
    const seccion_pila& s = d.tipos_pila[t];
    if (t > 1 && s.ancho < kDimensionPilaMinima) break;
    // As with the depth variation, a code outside 0 to 2 keeps the previous text; the three texts
    // are 13 characters wide to hold the columns.
    if (s.tipo == 0) forma = "   circular  ";
    if (s.tipo == 1) forma = "  rectangular";
    if (s.tipo == 2) forma = "   poligonal ";
    w.linea(dat_e(t, 2) + forma + dat_r(s.ancho, 8, 2) + dat_r(s.canto, 8, 2) +
            dat_r(s.ancho_interior, 8, 2) + dat_r(s.canto_interior, 8, 2) +
            dat_e(s.num_fustes, 10) + dat_r(s.separacion_fustes, 14, 2));
    ultimo = t;
  }
  w.vacias(2);
  return ultimo;
}

void escribe_pilas(EscritorDatBJ& w, const DatosListadoBJ& d, int ultimo_tipo) {
  w.titulo("DATOS PILAS");
  w.vacias();
  w.regla();
  w.linea("Apoyo       Altura    Abscisa       tipo sec");
  w.linea("              [m]       [m]");
  w.regla();
  // Piers are the inner supports, 2 to vanos, numbered one less than their support. A single-span
  // job has none, and the chapter is left with its heads.
  for (int s = 2; s <= d.vanos; ++s) {
    const definicion_pila& p = d.pilas[s];
    w.linea(" P-" + entero_a_texto(s - 1) + dat_r(p.altura, 14, 2));
    for (int j = 1; j <= kMaxSeccionesDefinicionPila; ++j) {
      // The first section is printed unconditionally. After it, a type number outside those listed
      // by escribe_tipos_pila marks the end: with 2 types listed, the numbers 1, 2, 0 give two
      // rows, and so do 1, 2, 3.
      if (j > 1 && (p.tipo_seccion[j] < 1 || p.tipo_seccion[j] > ultimo_tipo)) break;
      w.linea(dat_r(p.cota[j], 33, 2) + dat_e(p.tipo_seccion[j], 13));
    }
  }
  w.vacias(2);
}

void escribe_apoyos(EscritorDatBJ& w, const DatosListadoBJ& d) {
  w.titulo("GEOMETRIA APOYOS");
  w.vacias();
  w.regla();
  w.linea("Apoyo   NNeop    Hapoy    Aapoy    Bapoy       tipo_ap                 hneta");
  w.linea("                 [mm]      [mm]     [mm]                                [mm]     ");
  w.linea("        Neop#    XNeop");
  w.linea("                  [m]");
  w.regla();
  w.vacias();
  // Keeps its value from one support to the next, and the default case leaves it untouched. The
  // seven texts are 30 characters wide so that the net height after them stays in its column.
  std::string tipo;
  for (int s = 1; s <= d.vanos + 1; ++s) {
    const TApoyosCpa& a = d.apoyos;
    switch (a.tipo[s]) {
      case 0: tipo = "     Neopreno antideslizante  "; break;
      case 1: tipo = "        Neopreno zunchado     "; break;
      case 2: tipo = "      Apoyo de teflón libre   "; break;
      case 3: tipo = "           Apoyo fijo         "; break;
      case 4: tipo = "          Apoyo guiado        "; break;
      case 5: tipo = "  Articulación tipo Freyssinet"; break;
      case 6: tipo = "          Empotramiento       "; break;
      default: break;
    }
    // The bearings are read in metres and listed in the millimetres their heads give (whole
    // millimetres, as the widths and decimals of the columns were made for); metres under these
    // heads would show a 0.05 m bearing as "0".
    const auto mm = [](double m) { return m * 1000.0; };
    w.linea(etiqueta_apoyo_dat(s, d.vanos) + dat_e(a.num_neoprenos[s], 7) +
            dat_r(mm(a.altura[s]), 10, 0) + dat_r(mm(a.dimension_longitudinal[s]), 10, 0) +
            dat_r(mm(a.dimension_transversal[s]), 9, 0) + tipo +
            dat_r(mm(a.altura_neta[s]), 5, 0));
    // One line per bearing with its number and its coordinate, which stays in metres as its head
    // says, unlike the sizes above. A support with no bearings keeps just its main line.
    for (int k = 1; k <= a.num_neoprenos[s]; ++k)
      w.linea(dat_e(k, 11) + dat_r(a.coordenadas[s][k], 10, 2));
  }
  w.vacias(2);
}

void escribe_cargas(EscritorDatBJ& w, const DatosListadoBJ& d) {
  w.titulo("PARÁMETROS DEL COMPORTAMIENTO DIFERIDO");
  w.vacias();
  w.regla();
  w.linea("Deformación de retracción [1e-6]      Coef de fluencia    Coef de envejecimiento");
  w.regla();
  w.linea(dat_r(d.retraccion, 20, 1) + dat_r(d.fluencia, 27, 2) + dat_r(d.envejecimiento, 20, 2));
  w.vacias(2);
  w.titulo("CARGAS CONSIDERADAS");
  w.vacias();

  const TCargasCpa& c = d.cargas;
  // A job without vehicles (or whose first vehicle has no axles) shows 0.
  const double carro = d.carros.empty() ? 0.0 : peso_total_camion(d.carros[0]);
  w.regla();
  w.linea("Sc Uniforme [kN/m2]  Carro [kN]  Fuerza de frenado [kN]");
  w.regla();
  // The stored loads are a tenth of the kN in the heads, hence the factor 10: a uniform load of
  // 0.4 prints as 4.00 kN/m2. The same factor applies to the dead loads below, but not to the wind
  // pressures, which are listed in kg/m2 as stored.
  w.linea(dat_r(10.0 * c.sobrecarga_uniforme, 11, 2) + dat_r(10.0 * carro, 20, 2) +
          dat_r(10.0 * c.fuerza_frenado, 15, 2));
  w.vacias();

  w.regla();
  w.linea("Vano    Nºcarro   Excentricidad");
  w.linea("                        [m]   ");
  w.linea("        Carga muerta repartida [kN/m2]");
  w.linea("        Carga muerta lineal [kN/m]       Excentricidad [m]");
  w.regla();
  w.vacias();
  for (int k = 1; k <= d.vanos; ++k) {
    w.linea(dat_e(k, 3));
    // The stored count is capped at kMaxCarrosVano so that the loop does not index the
    // eccentricities beyond that number; vehicles above it are not listed.
    const int carros = std::min(c.carros_vano[k], kMaxCarrosVano);
    for (int t = 1; t <= carros; ++t)
      w.linea(dat_e(t, 13) + dat_r(c.excentricidades[k][t], 15, 3));
    w.linea(dat_r(10.0 * c.carga_muerta_repartida[k], 20, 2));
    // The three line loads have separate fields, so they are gathered into load and eccentricity
    // pairs for one loop. A load of exactly 0 is dropped together with its eccentricity; a
    // negative one is printed.
    const double lineales[3][2] = {{c.carga_muerta_lineal_1[k], c.excentricidad_lineal_1[k]},
                                   {c.carga_muerta_lineal_2[k], c.excentricidad_lineal_2[k]},
                                   {c.carga_muerta_lineal_3[k], c.excentricidad_lineal_3[k]}};
    for (const auto& l : lineales)
      if (l[0] != 0.0) w.linea(dat_r(10.0 * l[0], 20, 2) + dat_r(l[1], 30, 3));
  }
  w.vacias();

  w.regla();
  w.linea("Viento:  Presión sobre tablero:   Transversal   Longitudinal   Vertical");
  w.linea("                 [kg/m2]   ");
  w.linea("         Presión sobre pilas      Transversal   Longitudinal");
  w.linea("                 [kg/m2]");
  w.regla();
  w.vacias();
  // The longitudinal pressure on the deck is not a stored value: it is derived here as a quarter
  // of the transverse one, so 120 gives 30.00. For the piers both directions are stored and
  // printed as they are.
  w.linea(dat_r(c.viento_tablero, 43, 2) + dat_r(c.viento_tablero / 4.0, 14, 2) +
          dat_r(c.viento_vertical_tablero, 12, 2));
  w.linea(dat_r(c.viento_transversal_pila, 43, 2) + dat_r(c.viento_longitudinal_pila, 14, 2));
  w.vacias();

  w.regla();
  w.linea("Inc Temp Hormigón [ºC]  Inc Temp Acero [ºC]");
  w.regla();
  w.linea(dat_r(c.temperatura_hormigon, 12, 2) + dat_r(c.temperatura_acero, 24, 2));
  w.vacias();

  w.regla();
  // The settlement is held in metres and shown in centimetres: 0.01 prints as 1.000. The width of
  // 5 fits values up to 9.999.
  w.linea("Asiento Diferencial Considerado [cm]:" + dat_r(100.0 * d.descenso, 5, 3));
  w.regla();
}

}  // namespace

void escribe_listado_datos_bj() {
  // The record holds the tables of the whole job in one object, so it is kept on the heap instead
  // of the stack.
  auto d = std::make_unique<DatosListadoBJ>();
  lee_datos_listado_bj(*d);

  TArchivoTexto f;
  // Created after the reads have returned, so a step that stops while reading has not yet touched
  // the listing.
  crea_archivo_zir(f, BaseObra + ".DAT");
  EscritorDatBJ w(f);
  // The head goes straight to the file, before the writer is used, and receives the same margin so
  // that it lines up with the body.
  escribe_cabecera_listado(f, TituloProyecto, kModuloListadosBJ, kMargen);
  w.vacias(2);
  escribe_vanos(w, *d);
  escribe_canto(w, *d);
  escribe_proceso(w, d->proceso);
  escribe_materiales(w, d->materiales);
  escribe_chapas(w, *d);
  escribe_losas(w, *d);
  escribe_diafragmas(w, *d);
  // The types must be written before the piers: the number returned here is the upper limit
  // escribe_pilas uses to recognise a valid section type.
  const int ultimo_tipo = escribe_tipos_pila(w, *d);
  escribe_pilas(w, *d, ultimo_tipo);
  escribe_apoyos(w, *d);
  escribe_cargas(w, *d);
  f.cierra();
}
