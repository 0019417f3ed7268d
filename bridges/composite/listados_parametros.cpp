// Parameter-table heads and prestress block of the general-data listing.

#include "bridges/composite/listados_parametros.hpp"

#include <string>

#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/numeros.hpp"

namespace {

// Margin, 74 "_" and the line end.
void separador_parametros(TArchivoTexto& f) {
  escribe_sangria_zevu(f);
  escribe_separador_zevu(f);
}

void linea_parametros(TArchivoTexto& f, const std::string& texto) {
  escribe_sangria_zevu(f);
  f.escribe_linea(texto);
}

// Empty line, title, empty line, separator, the column heads and a closing separator.
void cabecera_tabla(TArchivoTexto& f, const std::string& titulo,
                    std::initializer_list<const char*> columnas) {
  f.escribe_linea();
  linea_parametros(f, titulo);
  f.escribe_linea();
  separador_parametros(f);
  // Each entry is a whole text line, so a head with units passes two entries: names first, units
  // below.
  for (const char* c : columnas) linea_parametros(f, c);
  separador_parametros(f);
}

// Two decimals for lengths, levels and the tendon area; the forces P1 and P2 bypass this and are
// printed without decimals.
std::string real_parametros(double x, int ancho) { return formatea_fijo(x, 2, ancho); }

}  // namespace

// The character after "nº par" is a no-break space.
void escribe_cabecera_parametros_constantes(TArchivoTexto& f) {
  cabecera_tabla(f, "PARAMETROS CUYO VALOR PERMANECE CONSTANTE A LO LARGO DEL PUENTE",
                 {"nº par\u00A0metro       valor ", "                    [m]  "});
}

void escribe_cabecera_parametros_parabolicos(TArchivoTexto& f) {
  cabecera_tabla(f, "PARAMETROS CUYO VALOR VARIA SEGUN UNA PARABOLA DE GRADO m",
                 {"nº par\u00A0m    tramo    xi       x0        y0         a         m",
                  "                     [m]      [m]       [m]"});
}

void escribe_cabecera_parametros_deducidos(TArchivoTexto& f) {
  cabecera_tabla(f, "PARAMETROS VARIABLES CUYO VALOR SE DEDUCE DE OTROS PARAMETROS",
                 {"nº par\u00A0m    F1      F2     F3      F4      F5      F6      F7      F8"});
}

void escribe_cabecera_pretensado_alzado(TArchivoTexto& f) {
  f.escribe_linea();
  linea_parametros(f, "PRETENSADO EN ALZADO");
  f.escribe_linea();
  f.escribe_linea();
  for (const char* t : {"LEYENDA:  RP = recta-parabola ", "          PP = parabola-parabola ",
                        "         PRP = parabola-recta-parabola ",
                        "          PC = parabola-cúbica ", "          PR = parabola-recta "})
    linea_parametros(f, t);
  f.escribe_linea();
  separador_parametros(f);
  // Two kinds of row share this table. The first name-and-unit pair heads the family rows and the
  // second heads the segment rows, both written by escribe_familias_pretensado; a change of column
  // width there has to be repeated here.
  linea_parametros(f, "  Fam     x0       y0       y0'      A        P1       P2");
  linea_parametros(f, "          [m]      [m]              [cm2]      [t]      [t]");
  linea_parametros(f, " Tramo   tipo      L1       L2       LT       yf       yf'");
  linea_parametros(f, "                   [m]      [m]      [m]      [m]     ");
  separador_parametros(f);
}

void escribe_familias_pretensado(TArchivoTexto& f) {
  // Families count from 1; with none defined nothing is written below the head.
  for (int i = 1; i <= NumeroFamiliasPretensado; ++i) {
    // datos and cierre are indexed from 0, unlike families, segments and the five segment values.
    // The area is stored last but printed before the forces, so the row reads cierre[2], then
    // cierre[0] and cierre[1].
    const familia_pretensado_tablero& fam = FamiliasPretensado[i];
    // datos: x0, y0, y0'; cierre: P1, P2 and the area A.
    linea_parametros(f, formatea_fijo(i, 0, 5) + real_parametros(fam.datos[0], 8) +
                            real_parametros(fam.datos[1], 10) + real_parametros(fam.datos[2], 8) +
                            real_parametros(fam.cierre[2], 10) +
                            formatea_fijo(fam.cierre[0], 0, 8) +
                            formatea_fijo(fam.cierre[1], 0, 10));
    f.escribe_linea();
    for (int t = 1; t <= fam.numero_tramos; ++t) {
      const tramo_pretensado& tr = fam.tramos[t];
      const auto& v = tr.valores;  // L1, L2, LT, yf, yf'
      std::string s = formatea_fijo(t, 0, 5);
      // Columns after the segment number: type 8 wide, L1 10, L2 8, LT 10, yf 8 and yf' 10. A kind
      // that lacks a value prints blanks of that column's width, so the later values stay under
      // their heads.
      switch (tr.tipo) {
        // RP and PP differ in the label alone; neither lists L2, hence the 8 blanks.
        case 1:
        case 2:
          s += (tr.tipo == 1 ? "      RP" : "      PP") + real_parametros(v[1], 10) +
               std::string(8, ' ') + real_parametros(v[3], 10) + real_parametros(v[4], 8) +
               real_parametros(v[5], 10);
          break;
        case 3:
          s += "     PRP" + real_parametros(v[1], 10) + real_parametros(v[2], 8) +
               real_parametros(v[3], 10) + real_parametros(v[4], 8) + real_parametros(v[5], 10);
          break;
        // PC lists neither L1 nor L2: 10 + 8 = 18 blanks. Segment 2 with LT 12.5 gives "    2
        // PC", the 18 blanks and "     12.50".
        case 4:
          s += "      PC" + std::string(18, ' ') + real_parametros(v[3], 10) +
               real_parametros(v[4], 8) + real_parametros(v[5], 10);
          break;
        // PR leaves out L2 and also yf', which is the last column and so needs no blanks.
        case 5:
          s += "      PR" + real_parametros(v[1], 10) + std::string(8, ' ') +
               real_parametros(v[3], 10) + real_parametros(v[4], 8);
          break;
        default:
          break;  // a segment of no known kind: its number alone on the row
      }
      linea_parametros(f, s);
    }
    f.escribe_linea();
    f.escribe_linea();
  }
}
