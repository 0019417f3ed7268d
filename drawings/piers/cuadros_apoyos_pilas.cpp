/*
 * Writes two bearing tables of a pier drawing into the CAD script, one for elastomeric pads and
 * one for pots, then copies in the library details. Both tables run the same sequence: load the
 * listed supports from the temporary records, compute column widths from the text attributes,
 * write the rows, then headings, rules and details. The rows come first because they yield the two
 * results the later steps need, whether anything was written and how wide the table is. Headings,
 * cells and rules are positioned separately by adding up the same widths, so a change of column
 * order or width has to reach all three.
 */
#include "drawings/piers/cuadros_apoyos_pilas.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/cdl_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"

namespace {

// Longest piece of a detail line that reaches the script; a 250-character line loses its last 50.
constexpr int kCaracteresLineaDetalle = 200;

// The width of a column of `caracteres` characters.
double ancho_columna_apoyos(const Reg_AtribDXF& atrib, int caracteres) {
  // Measures a string of blanks, so the width follows the text height and width factor held in
  // atrib at the time of the call. The count must not be negative, since the cast to size_t would
  // turn it into a huge length.
  return ancho_texto_pilas(atrib, std::string(static_cast<std::size_t>(caracteres), ' '));
}

// A text centred in the column that starts at x and is `ancho` wide.
void escribe_celda_apoyos(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const std::string& texto,
                          double x, double ancho, double y) {
  // Half the spare width goes on the left: a text 10 wide in a column 40 wide starts at x + 15. A
  // text wider than its column gives a negative offset and spills out equally on both sides.
  escribe_texto_cdl_pilas(cdl, texto, atrib, x + (ancho - ancho_texto_pilas(atrib, texto)) / 2.0,
                          y);
}

// The title is placed from the left edge, not centred like the cells. It leaves colour 1 set,
// which the headings and rules written afterwards rely on.
void escribe_titulo_apoyos(TArchivoTexto& cdl, Reg_AtribDXF& atrib, const std::string& titulo) {
  const double h = atrib.AlturaTexto;
  fija_color_pilas(atrib, 5);
  escribe_texto_cdl_pilas(cdl, titulo, atrib, h / 2.0, 3.0 * h);
  fija_color_pilas(atrib, 1);
}

// The rules common to both tables: the heading band, a line under each of `filas` rows, and the
// vertical lines at x = 0 and at each of `bordes` (right edges of the columns).
void dibuja_reglas_apoyos(TArchivoTexto& cdl, Reg_AtribDXF& atrib, double ancho_total, int filas,
                          const std::vector<double>& bordes) {
  // The number of rows must equal the rows actually written, because the rules are placed by row
  // number and not from the cells' positions.
  const double h = atrib.AlturaTexto;
  escribe_linea_cdl_pilas(cdl, atrib, 0.0, h / 2.0, 0.0, ancho_total, h / 2.0, 0.0);
  escribe_linea_cdl_pilas(cdl, atrib, 0.0, 2.5 * h, 0.0, ancho_total, 2.5 * h, 0.0);
  for (int t = 1; t <= filas; ++t) {
    // Row t has its text at -(2t - 1)h, so its rule lies h/2 lower: row 1 is written at -h and
    // ruled at -1.5h, row 2 at -3h and ruled at -3.5h.
    const double y = -(2.0 * t - 0.5) * h;
    escribe_linea_cdl_pilas(cdl, atrib, 0.0, y, 0.0, ancho_total, y, 0.0);
  }
  // Same height as the last row's rule, so the vertical lines end exactly on it. With no rows it
  // becomes +h/2, the lower rule of the heading band.
  const double abajo = -(2.0 * filas - 0.5) * h;
  escribe_linea_cdl_pilas(cdl, atrib, 0.0, abajo, 0.0, 0.0, 2.5 * h, 0.0);
  for (double x : bordes) escribe_linea_cdl_pilas(cdl, atrib, x, abajo, 0.0, x, 2.5 * h, 0.0);
}

// Refuses more bearings on a listed support than the tables hold.
void comprueba_apoyos_cuadro(int s, int k) {
  // s is the support number, one more than the pier number printed in the table, and the message
  // names the support.
  const std::string que = "apoyos del apoyo " + std::to_string(s);
  if (!admite_cantidad_pilas("**APOYOS_DEFINITIVOS", que, k, kMaxApoyosCuadro))
    throw ErrorRango("**APOYOS_DEFINITIVOS: " + que + " (" + std::to_string(k) +
                     ") supera el máximo de " + std::to_string(kMaxApoyosCuadro));
}

// The drawing's DIBPIL.TMP record.
RegistroDIBPIL lee_dibujo_apoyos(int i) {
  // The file is opened and closed within the call and the record returned by value, so callers
  // hold no open handle while they read the other temporary files.
  ArchivoRegistrosPilas f;
  RegistroDIBPIL dibujo;
  abre_tmp_dibpil(f);
  lee_tmp_dibpil(f, i, dibujo);
  cierra_tmp_dibpil(f);
  return dibujo;
}

// Copies a library detail into the script between its REM lines. `ruta` is the file to open,
// `nombre` the detail's name. The REM line is written before the open when `rem_antes` (pads) and
// after the warning otherwise (pots); either way a file that does not open leaves the REM line in
// the script and ends the run with the I/O error.
void copia_detalle_apoyos(TArchivoTexto& cdl, const std::string& ruta, const std::string& nombre,
                          bool rem_antes) {
  // Either this line or the matching one below writes the opening REM, so it appears once in the
  // script whichever order is asked for.
  if (rem_antes) cdl.escribe_linea("REM " + nombre);
  TArchivoTexto detalle;
  detalle.asigna(ruta);
  const bool abierto = detalle.abre_lectura();
  // The error code is picked up straight after the failed open, before the warning box and the REM
  // line, so that it belongs to the open.
  const int codigo = abierto ? 0 : resultado_es();
  if (!abierto) muestra_error_ok("Archivo NO encontrado :" + nombre + ".cdl");
  if (!rem_antes) cdl.escribe_linea("REM " + nombre);
  // 103 is used when the open failed but no code was recorded, so the error is not raised with
  // code 0.
  if (!abierto) throw ErrorES(codigo != 0 ? codigo : 103, ruta);
  while (!detalle.fin_archivo()) cdl.escribe_linea(copia(detalle.lee_linea(), 1,
                                                         kCaracteresLineaDetalle));
  detalle.cierra();
  cdl.escribe_linea("REM FINAL." + nombre);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Elastomeric pads

void prepara_cuadro_neoprenos(int i, Reg_AtribDXF& /*atrib*/, ListaPilasNeoprenos& pilas,
                              int& num_pilas) {
  // Fills entries 1 to num_pilas for every listed support, pads or not. The other kinds are kept
  // because the headings use each listed pier number and the column edges use the last entry,
  // whatever its type.
  const RegistroDIBPIL dibujo = lee_dibujo_apoyos(i);
  num_pilas = dibujo.num_pilas;
  for (int p = 1; p <= num_pilas; ++p) {
    Reg_PilaNeoprenos& pila = pilas[p];
    // Clears whatever the entry held, so coordinates beyond this support's bearing count stay at
    // zero.
    pila = Reg_PilaNeoprenos{};
    pila.pila = dibujo.pilas[p];
    // Records are addressed by support, one above the pier number: pier 3 is read as support 4.
    const int s = pila.pila + 1;
    pila.num_fustes = numero_fustes_pila(s);
    RegistroNEOP neop;
    ArchivoRegistrosPilas f;
    abre_tmp_neop(f);
    lee_tmp_neop(f, s, neop);
    cierra_tmp_neop(f);
    // Has to come before the coordinate loop below, since y_apoyo and x_apoyo have room for
    // kMaxApoyosCuadro bearings.
    comprueba_apoyos_cuadro(s, neop.num_apoyos);
    pila.neopreno = neop.tipo <= 1;
    pila.a = neop.dimension_a;
    pila.b = neop.dimension_b;
    pila.c = neop.dimension_c;
    pila.d = neop.dimension_d;
    pila.num_apoyos = neop.num_apoyos;
    pila.tipo_apoyo = neop.tipo;
    for (int j = 1; j <= pila.num_apoyos; ++j) {
      pila.y_apoyo[j] = ordenada_apoyo(s, j);
      pila.x_apoyo[j] = lee_x_apoyo(s, j);
    }
  }
}

// Must be called with the text attributes used to write the cells. With two bearings a row takes 5
// + 6 + 12 + 12 + 9 + 4 x 9 + 20 = 100 characters.
void anchos_cuadro_neoprenos(const Reg_AtribDXF& atrib, Reg_AnchosNeoprenos& anchos) {
  anchos.pila = ancho_columna_apoyos(atrib, 5);
  anchos.fuste = ancho_columna_apoyos(atrib, 6);
  anchos.dimensiones = ancho_columna_apoyos(atrib, 12);
  anchos.hbruta = ancho_columna_apoyos(atrib, 12);
  anchos.hneta = ancho_columna_apoyos(atrib, 9);
  anchos.zn = ancho_columna_apoyos(atrib, 9);
  anchos.observaciones = ancho_columna_apoyos(atrib, 20);
}

void escribe_filas_cuadro_neoprenos(Reg_AtribDXF& atrib, const Reg_AnchosNeoprenos& anchos,
                                    const ListaPilasNeoprenos& pilas, bool& escrito,
                                    double& ancho_total, TArchivoTexto& cdl, int num_pilas) {
  // Writes one row per shaft of each pad support, not one per bearing; the bearings spread
  // sideways as columns.
  const double h = atrib.AlturaTexto;
  escrito = false;
  ancho_total = 0.0;
  double y = -h;
  for (int p = 1; p <= num_pilas; ++p) {
    const Reg_PilaNeoprenos& pila = pilas[p];
    // Skipped supports leave y untouched, so the rows stay contiguous and match the row count used
    // for the rules.
    if (!pila.neopreno) continue;
    // The pad's size: B by C in millimetres, or the diameter sign and B for a round pad.
    const std::string b = std::to_string(redondea_par(pila.b * 1000.0));
    // A zero c marks a round pad. With b = 0.3 and c = 0.4 the cell reads 300x400; with b = 0.35
    // and c = 0 it is the diameter sign followed by 350.
    const std::string dimensiones =
        pila.c != 0.0 ? b + "x" + std::to_string(redondea_par(pila.c * 1000.0)) : "í " + b;
    // Types above 1 were skipped above, so every remaining type other than 0 takes the laminated
    // label.
    const std::string observaciones = pila.tipo_apoyo == 0 ? "ANTIDESLIZANTE" : "ZUNCHADO";
    for (int r = 1; r <= pila.num_fustes; ++r) {
      double x = 0.0;
      // The pier number heads the support's first row and is left blank on its other shafts.
      if (r == 1) escribe_celda_apoyos(cdl, atrib, std::to_string(pila.pila), x, anchos.pila, y);
      x += anchos.pila;
      escribe_celda_apoyos(cdl, atrib, std::to_string(r), x, anchos.fuste, y);
      x += anchos.fuste;
      // Pad data goes on the first row, and is repeated on the others when shafts and bearings are
      // equal in number. Two shafts with two bearings show it twice; two shafts with four bearings
      // show it once.
      if (r == 1 || pila.num_fustes == pila.num_apoyos) {
        escribe_celda_apoyos(cdl, atrib, dimensiones, x, anchos.dimensiones, y);
        // The gross height is stored in metres and is scaled to millimetres, while the net height
        // below is already in millimetres and is not. Both are truncated, not rounded: 0.0525 m
        // prints as 52.
        escribe_celda_apoyos(cdl, atrib, std::to_string(trunca(pila.a * 1000.0)),
                             x + anchos.dimensiones, anchos.hbruta, y);
        escribe_celda_apoyos(cdl, atrib, std::to_string(trunca(pila.d)),
                             x + anchos.dimensiones + anchos.hbruta, anchos.hneta, y);
      }
      // Advances even when the three cells were left blank, so the coordinates keep their columns.
      x += anchos.dimensiones + anchos.hbruta + anchos.hneta;
      // All the y coordinates come first and then all the x: two bearings give y1, y2, x1, x2. The
      // same values are repeated on every shaft row of the support.
      for (int j = 1; j <= pila.num_apoyos; ++j) {
        escribe_celda_apoyos(cdl, atrib, formatea_fijo(pila.y_apoyo[j], 3), x, anchos.zn, y);
        x += anchos.zn;
      }
      for (int j = 1; j <= pila.num_apoyos; ++j) {
        escribe_celda_apoyos(cdl, atrib, formatea_fijo(pila.x_apoyo[j], 3), x, anchos.zn, y);
        x += anchos.zn;
      }
      escribe_celda_apoyos(cdl, atrib, observaciones, x, anchos.observaciones, y);
      x += anchos.observaciones;
      // Row width grows with the number of bearings, by two zn columns for each, so the horizontal
      // rules need the widest row and not the last one.
      ancho_total = std::max(ancho_total, x);
      escrito = true;
      y -= 2.0 * h;
    }
  }
}

void escribe_cabecera_cuadro_neoprenos(Reg_AtribDXF& atrib, const Reg_AnchosNeoprenos& anchos,
                                       const ListaPilasNeoprenos& pilas, TArchivoTexto& cdl,
                                       int num_pilas) {
  const double h = atrib.AlturaTexto;
  escribe_titulo_apoyos(cdl, atrib, "CUADRO REPLANTEO APOYOS DE NEOPRENO");
  double x = 0.0;
  // Captures x by reference and moves it on after each heading, so the order of the calls is the
  // order of the columns.
  const auto cabecera = [&](const std::string& texto, double ancho) {
    escribe_celda_apoyos(cdl, atrib, texto, x, ancho, h);
    x += ancho;
  };
  cabecera("PILA", anchos.pila);
  cabecera("FUSTE", anchos.fuste);
  cabecera("AnxBnoí", anchos.dimensiones);
  cabecera("Hbruta", anchos.hbruta);
  cabecera("Hneta", anchos.hneta);
  // The greatest number of bearings among all listed supports, pads or not.
  int m = 0;
  for (int p = 1; p <= num_pilas; ++p)
    m = std::max(m, lee_numero_apoyos_definitivos_pilas(pilas[p].pila + 1));
  // Two headings per bearing, one for each coordinate: m = 2 gives Zn1 to Zn4.
  for (int i = 1; i <= m; ++i) {
    cabecera("Zn" + std::to_string(2 * i - 1), anchos.zn);
    cabecera("Zn" + std::to_string(2 * i), anchos.zn);
  }
  // The count is tested first because with no listed supports the index would be 0, below the
  // table's first entry.
  if (num_pilas >= 1 && pilas[num_pilas].tipo_apoyo < 3)
    cabecera("OBSERVACIONES", anchos.observaciones);
}

void dibuja_lineas_cuadro_neoprenos(Reg_AtribDXF& atrib, const Reg_AnchosNeoprenos& anchos,
                                    const ListaPilasNeoprenos& pilas, double ancho_total,
                                    TArchivoTexto& cdl, int num_pilas) {
  // Repeats the row loop's conditions: pad supports count one row per shaft, and a negative shaft
  // count adds none, just as that loop would not run. Both must change together.
  int filas = 0;
  for (int p = 1; p <= num_pilas; ++p)
    if (pilas[p].neopreno) filas += std::max(pilas[p].num_fustes, 0);
  std::vector<double> bordes;
  double x = 0.0;
  // The value of the assignment is the running right edge, so the edges fall at 5, 11, 23, 35 and
  // 44 characters.
  for (double ancho : {anchos.pila, anchos.fuste, anchos.dimensiones, anchos.hbruta, anchos.hneta})
    bordes.push_back(x += ancho);
  // The bearing columns and the last ones are those of the last listed support.
  const Reg_PilaNeoprenos& ultima = pilas[std::max(num_pilas, 1)];
  // Each bearing takes two columns, one for y and one for x.
  for (int j = 1; j <= 2 * ultima.num_apoyos; ++j) bordes.push_back(x += anchos.zn);
  bordes.push_back(x += anchos.observaciones);
  if (ultima.tipo_apoyo >= 3) bordes.push_back(x += anchos.observaciones);
  dibuja_reglas_apoyos(cdl, atrib, ancho_total, filas, bordes);
}

void copia_detalles_neoprenos(TArchivoTexto& cdl, Reg_AtribDXF& /*atrib*/,
                              const ListaPilasNeoprenos& pilas, int num_pilas) {
  for (int p = 1; p <= num_pilas; ++p) {
    const Reg_PilaNeoprenos& pila = pilas[p];
    if (!pila.neopreno) continue;
    // The same test that chooses the diameter sign in the size cell, so the detail agrees with the
    // table.
    const bool redondo = pila.c == 0.0;
    // Type and shape together pick one of four details: type 0 with c = 0 gives NEOCIANT, type 1
    // with c above 0 gives NEOREZUN.
    const std::string nombre = pila.tipo_apoyo == 0 ? (redondo ? "NEOCIANT" : "NEOREANT")
                                                    : (redondo ? "NEOCIZUN" : "NEOREZUN");
    // The detail is copied once per bearing, so a support with two pads puts the same drawing in
    // the script twice.
    for (int j = 1; j <= pila.num_apoyos; ++j)
      copia_detalle_apoyos(cdl, CarpetaPrograma + "\\" + nombre + ".cdl", nombre, true);
  }
}

void dibuja_cuadro_replanteo_neoprenos(int i, Reg_AtribDXF& atrib, TArchivoTexto& cdl) {
  // atrib belongs to the caller, and the colour and Entero3 set here remain changed after the
  // return, even when no table is written.
  fija_color_pilas(atrib, 1);
  atrib.Entero3 = 6;
  ListaPilasNeoprenos pilas;
  int num_pilas = 0;
  // Bearing counts are checked in here, before the first write, so a range error raised by that
  // check leaves the script as it was.
  prepara_cuadro_neoprenos(i, atrib, pilas, num_pilas);
  Reg_AnchosNeoprenos anchos;
  anchos_cuadro_neoprenos(atrib, anchos);
  bool escrito = false;
  double ancho_total = 0.0;
  escribe_filas_cuadro_neoprenos(atrib, anchos, pilas, escrito, ancho_total, cdl, num_pilas);
  // Leaves before the title and rules; without rows there is also no table width to draw them to.
  if (!escrito) return;
  escribe_cabecera_cuadro_neoprenos(atrib, anchos, pilas, cdl, num_pilas);
  dibuja_lineas_cuadro_neoprenos(atrib, anchos, pilas, ancho_total, cdl, num_pilas);
  // Kept last because a detail that does not open throws, and by then the table is complete in the
  // script.
  copia_detalles_neoprenos(cdl, atrib, pilas, num_pilas);
}

// ---------------------------------------------------------------------------------------------
// Pot bearings

namespace {

// The order is shared with columnas_pots and with the cell list in escribe_filas_cuadro_pots.
// Those are matched by index alone, so a column added or moved here must be changed there too.
constexpr std::array<const char*, 22> kCabecerasPots = {
    "PILA", "APOYO", "DENOMINACION", "TIPO", "V[kN]", "H[kN]", "D0", "DA",
    "TA",   "WS",    "L1",           "L2",   "LS",    "TH",    "DI", "TB",
    "TR",   "TP",    "DT",           "T6",   "TL",    "BP"};

// Widths of the 22 columns, left to right.
std::array<double, 22> columnas_pots(const Reg_AnchosPots& anchos) {
  // The six leading columns have their own widths and the remaining sixteen share one, 51 + 16 x
  // 12 = 243 characters in all.
  std::array<double, 22> c{};
  c[0] = anchos.pila;
  c[1] = anchos.apoyo;
  c[2] = anchos.denominacion;
  c[3] = anchos.tipo;
  c[4] = c[5] = anchos.fuerza;
  for (std::size_t k = 6; k < c.size(); ++k) c[k] = anchos.dimension;
  return c;
}

// Here and in the next two functions any kind other than 2 or 3 falls to the guided case. Callers
// skip bearings that are not present, so that case means kind 4.
const char* prefijo_pot(int tipo) { return tipo == 2 ? "PL-" : tipo == 3 ? "PF-" : "PU-"; }
const char* clase_pot(int tipo) { return tipo == 2 ? "LIBRE" : tipo == 3 ? "FIJO" : "GUIADO"; }
const char* detalle_pot(int tipo) {
  return tipo == 2 ? "POTLIBRE" : tipo == 3 ? "POTFIJO" : "POTGUIAD";
}

// Must count exactly the bearings that get a row, one per present bearing, or the rules would not
// fit the cells.
int filas_pots(const ListaPilasPots& pilas, int num_pilas) {
  int filas = 0;
  for (int p = 1; p <= num_pilas; ++p)
    for (int j = 1; j <= pilas[p].num_apoyos; ++j)
      if (pilas[p].apoyos[j].presente) ++filas;
  return filas;
}

}  // namespace

void prepara_cuadro_pots(int i, Reg_AtribDXF& /*atrib*/, ListaPilasPots& pilas, int& num_pilas) {
  // Loads every listed support, including those without pots, whose bearings are marked as not
  // present and skipped later. The bearing limit therefore applies to them as well.
  const RegistroDIBPIL dibujo = lee_dibujo_apoyos(i);
  num_pilas = dibujo.num_pilas;
  for (int p = 1; p <= num_pilas; ++p) {
    Reg_PilaPots& pila = pilas[p];
    pila = Reg_PilaPots{};
    pila.pila = dibujo.pilas[p];
    const int s = pila.pila + 1;
    pila.num_apoyos = lee_numero_apoyos_definitivos_pilas(s);
    comprueba_apoyos_cuadro(s, pila.num_apoyos);
    const int tipo = lee_tipo_apoyo(s);
    const bool presente = tipo >= 2 && tipo <= 4;
    // The catalogue number and the three integers are read only on a pot support: other types
    // hold reals there.
    Reg_ApoyoPot comun;
    // Template for all the bearings of the support: the type, catalogue number and dimensions are
    // read once, and the loop copies them and sets what differs.
    comun.tipo = tipo;
    comun.presente = presente;
    if (presente) {
      comun.catalogo = lee_numero_pot_apoyo(s);
      comun.ws = lee_dato6_apoyo(s);
      comun.l1 = lee_dato4_apoyo(s);
      comun.l2 = lee_dato5_apoyo(s);
    }
    for (int j = 1; j <= pila.num_apoyos; ++j) {
      Reg_ApoyoPot apoyo = comun;
      apoyo.numero = j;
      // A guided support with several bearings: one guided bearing, the others free.
      if (tipo == 4 && pila.num_apoyos > 1) apoyo.tipo = j == 1 ? 4 : 2;
      // A guided support with three bearings stores kinds 4, 2, 2, while a fixed one stores 3 for
      // each. The catalogue number is common to them all, but the kind also enters the lookup of
      // the pot's values.
      pila.apoyos[j] = apoyo;
    }
  }
}

// Like the pad widths, these depend on the text attributes in force; unlike them, they give the
// same table width for any number of bearings.
void anchos_cuadro_pots(const Reg_AtribDXF& atrib, Reg_AnchosPots& anchos) {
  anchos.pila = ancho_columna_apoyos(atrib, 5);
  anchos.apoyo = ancho_columna_apoyos(atrib, 7);
  anchos.denominacion = ancho_columna_apoyos(atrib, 14);
  anchos.tipo = ancho_columna_apoyos(atrib, 7);
  anchos.fuerza = ancho_columna_apoyos(atrib, 9);
  anchos.dimension = ancho_columna_apoyos(atrib, 12);
}

void escribe_filas_cuadro_pots(Reg_AtribDXF& atrib, const Reg_AnchosPots& anchos,
                               const ListaPilasPots& pilas, bool& escrito, double& ancho_total,
                               TArchivoTexto& cdl, int num_pilas) {
  // Writes one row per present bearing, looking up its values by catalogue number and kind.
  const double h = atrib.AlturaTexto;
  const std::array<double, 22> columnas = columnas_pots(anchos);
  escrito = false;
  ancho_total = 0.0;
  double y = -h;
  for (int p = 1; p <= num_pilas; ++p) {
    const Reg_PilaPots& pila = pilas[p];
    for (int j = 1; j <= pila.num_apoyos; ++j) {
      const Reg_ApoyoPot& apoyo = pila.apoyos[j];
      if (!apoyo.presente) continue;
      // Starts zeroed for each row, so values cannot carry over from the previous bearing.
      TValoresPot r{};
      lee_pot_lstpots(apoyo.catalogo, apoyo.tipo, r);
      const auto n = [](double v) { return formatea_fijo(v, 0); };
      // One string per heading, in the same order. H is filled for fixed and guided pots and left
      // empty for free ones. WS, L1 and L2 come from the support's data and not the catalogue
      // values, and LS is their sum L1 + L2, so 200 and 150 give 350; it is added in 64 bits so
      // that two large integers cannot overflow.
      const std::array<std::string, 22> celdas = {
          j == 1 ? std::to_string(pila.pila) : "",
          std::to_string(apoyo.numero),
          prefijo_pot(apoyo.tipo) + std::to_string(apoyo.catalogo),
          clase_pot(apoyo.tipo),
          n(r[0]),
          apoyo.tipo == 3 || apoyo.tipo == 4 ? n(r[1]) : "",
          n(r[2]),
          n(r[3]),
          n(r[4]),
          std::to_string(apoyo.ws),
          std::to_string(apoyo.l1),
          std::to_string(apoyo.l2),
          std::to_string(static_cast<long long>(apoyo.l1) + apoyo.l2),
          n(r[7]),
          n(r[8]),
          n(r[9]),
          n(r[10]),
          n(r[11]),
          n(r[12]),
          n(r[13]),
          n(r[14]),
          n(r[15])};
      double x = 0.0;
      for (std::size_t c = 0; c < columnas.size(); ++c) {
        // An empty cell writes no text, but x still advances past its column.
        if (!celdas[c].empty()) escribe_celda_apoyos(cdl, atrib, celdas[c], x, columnas[c], y);
        x += columnas[c];
      }
      ancho_total = std::max(ancho_total, x);
      escrito = true;
      y -= 2.0 * h;
    }
  }
}

void escribe_cabecera_cuadro_pots(Reg_AtribDXF& atrib, const Reg_AnchosPots& anchos,
                                  TArchivoTexto& cdl) {
  escribe_titulo_apoyos(cdl, atrib, "CUADRO REPLANTEO DE APOYOS DE NEOPRENO-TEFLON");
  // The same width array as the rows, so headings and cells share their column centres.
  const std::array<double, 22> columnas = columnas_pots(anchos);
  double x = 0.0;
  for (std::size_t c = 0; c < columnas.size(); ++c) {
    escribe_celda_apoyos(cdl, atrib, kCabecerasPots[c], x, columnas[c], atrib.AlturaTexto);
    x += columnas[c];
  }
}

void dibuja_lineas_cuadro_pots(Reg_AtribDXF& atrib, const Reg_AnchosPots& anchos,
                               const ListaPilasPots& pilas, double ancho_total, TArchivoTexto& cdl,
                               int num_pilas) {
  std::vector<double> bordes;
  double x = 0.0;
  // Turns widths into right edges by a running sum; the last edge equals the width of a row, where
  // the horizontal rules end.
  for (double ancho : columnas_pots(anchos)) bordes.push_back(x += ancho);
  dibuja_reglas_apoyos(cdl, atrib, ancho_total, filas_pots(pilas, num_pilas), bordes);
}

void copia_detalles_pots(TArchivoTexto& cdl, Reg_AtribDXF& /*atrib*/, const ListaPilasPots& pilas,
                         int num_pilas) {
  // Copies one detail per present bearing in row order: a guided support with three bearings gives
  // POTGUIAD once and then POTLIBRE twice.
  for (int p = 1; p <= num_pilas; ++p)
    for (int j = 1; j <= pilas[p].num_apoyos; ++j) {
      const Reg_ApoyoPot& apoyo = pilas[p].apoyos[j];
      if (!apoyo.presente) continue;
      const std::string nombre = detalle_pot(apoyo.tipo);
      // The project's own detail when it has one, the program folder's otherwise.
      const std::string proyecto = nombre + ".CDL";
      // The bare name is looked up in the current folder, so the choice depends on the working
      // directory at the time of the call.
      copia_detalle_apoyos(cdl,
                           existe_fichero(proyecto) ? proyecto
                                                    : CarpetaPrograma + "\\" + proyecto,
                           nombre, false);
    }
}

void dibuja_cuadro_replanteo_pots(int i, Reg_AtribDXF& atrib, TArchivoTexto& cdl) {
  // As in the pad table, these attribute changes outlast the call, whether or not a row is
  // written.
  fija_color_pilas(atrib, 1);
  atrib.Entero3 = 8;
  atrib.Entero4 = 1;
  ListaPilasPots pilas;
  int num_pilas = 0;
  prepara_cuadro_pots(i, atrib, pilas, num_pilas);
  Reg_AnchosPots anchos;
  anchos_cuadro_pots(atrib, anchos);
  bool escrito = false;
  double ancho_total = 0.0;
  escribe_filas_cuadro_pots(atrib, anchos, pilas, escrito, ancho_total, cdl, num_pilas);
  // A drawing without pot supports ends here with nothing added to the script.
  if (!escrito) return;
  escribe_cabecera_cuadro_pots(atrib, anchos, cdl);
  dibuja_lineas_cuadro_pots(atrib, anchos, pilas, ancho_total, cdl, num_pilas);
  copia_detalles_pots(cdl, atrib, pilas, num_pilas);
}
