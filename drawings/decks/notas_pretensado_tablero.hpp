#pragma once
// The prestress notes sheet of the prestress drawings: a fixed sheet of construction notes filled
// in with the job's values (tendons, strands per tendon, strand data, duct, tensioning phases,
// wedge draw-in, tensioning order, friction and relaxation, elongations), then the elongation
// table copied from the elongation listing BaseObra + "R.Alg". Greek letters are drawn as small
// figures of lines and arcs. Everything goes to the open CDL script between "REM NOTAS.PRETENSADO"
// and "REM FINAL.NOTAS.PRETENSADO".
//
// Layout: the lines start at x = 150 and y = 70 and go down by 0.4 (a paragraph 0.8); the body
// text is 0.2 high, the title and headings 0.25.

#include <memory>
#include <string>

#include "common/archivo_texto.hpp"
#include "drawings/decks/datos_tablero.hpp"
#include "dxf/entidades_dxf.hpp"

// The value texts of the sheet (numbers without leading blanks). Built anew on every call: a
// text that no family sets is empty.
struct TextosNotasPretensado {
  std::string tendones;   // all cables together
  std::string cordones;   // whole strands per tendon of the last family that set it
  std::string diametro;   // "15.24" or "12.70"
  std::string area;       // "140.0" or "100.0"
  std::string carga;      // breaking load, "26.6" or "19.0"
  std::string vaina;      // duct diameter in whole centimetres
  std::string fases;      // tensioning phases of the last family
  std::string penetracion;  // wedge draw-in in whole millimetres
  std::string mu;         // friction coefficient, 2 decimals
  std::string k;          // wobble coefficient, 3 decimals
  std::string modulo;     // modulus of the prestressing steel (/10^6), 2 decimals
};

// Fills the value texts from the families' cable counts and the materials record, checking each
// family's area against the two strand types (1.4 and 1.0 cm²). Memo lines for an area that fits
// neither type, a strand count per tendon that is not whole, and a family without cables (whose
// strand count is then left out). A value counts as whole within 1e-6.
TextosNotasPretensado calcula_textos_notas_pretensado(const Reg_FamiliasCables& familias,
                                                      const Reg_MaterialesTablero& materiales,
                                                      int numero_familias);

// The message of a missing tensioning-order file `ruta`: the file as the user reads it and the
// step that writes it from the data file.
std::string texto_falta_orden_tesado(const std::string& ruta);

// The whole sheet: clears and reads the cable families (for `numero_familias` and `puntos`) and
// the materials, writes "Tesado.txt" with the tensioning order, draws the notes, the order (the
// file is erased afterwards) and the elongation table, then releases the records. When
// "Tesado.txt" is not there to be read, texto_falta_orden_tesado is shown and the run stops.
void dibuja_notas_pretensado(TArchivoTexto& f, Reg_AtribDXF& atrib, Reg_FamiliasCables& familias,
                             std::unique_ptr<Reg_MaterialesTablero>& materiales,
                             int numero_familias, int puntos);

// The elongation table at level y (lowered as rows are written) from x0: the listing's lines 6
// and 7 as headings, the rest as rows, the frame and the column lines.
void dibuja_cuadro_alargamientos(TArchivoTexto& f, double x0, double& y, Reg_AtribDXF& atrib);

// The letter figures at the anchor (x, y); every offset and radius is divided by `escala`.
void dibuja_letra_mu(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala);
void dibuja_letra_fi(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala);
void dibuja_letra_delta(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala);
void dibuja_letra_alfa(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala);
void dibuja_letra_x(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y, double escala);
// The stroke under ">" that makes it read "greater or equal".
void dibuja_trazo_mayor_igual(TArchivoTexto& f, Reg_AtribDXF& atrib, double x, double y);
// The tilde over character n (from 0) of the line at y, c the character width, hs the body
// height.
void dibuja_tilde_enie(TArchivoTexto& f, int n, Reg_AtribDXF& atrib, double x0, double y,
                       double c, double hs);
