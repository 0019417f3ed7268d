// The walls listings: headers, data lines, the reinforcement proposal, the quantity listings and
// the reinforcement take-off.

#include "walls/listados_muros.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace walls {

namespace {

// Fixed-point number right-aligned in `ancho` columns.
std::string F(double x, int ancho, int decimales) { return formatea_fijo(x, decimales, ancho); }
// Integer right-aligned in `ancho` columns.
std::string I(long long n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }

// Appends the given lines (each after the margin; an empty text gives an empty line) to a file.
void anade_lineas(const std::string& nombre, const std::vector<std::string>& lineas) {
  // The file is open just for this call, so successive data lines can come from separate calls
  // that know nothing but the file name.
  TArchivoTexto f;
  abre_anadir_zir(f, nombre);
  for (const std::string& l : lineas) {
    // An empty text bypasses the margin, which keeps trailing blanks out of the separator lines.
    if (l.empty()) {
      f.escribe_linea();
    } else {
      escribe_linea_margen(f, l);
    }
  }
  f.cierra();
}

const std::vector<std::string> kLeyendaDme = {
    "LEYENDA - L: Longitud del Tramo ",
    "        - Hmedia: Altura media del tramo",
};

const std::vector<std::string> kColumnasDme = {
    "MURO       L        Hmedia   ",
    "          [m]         [m]  ",
};

// The numbers A1 to A10 are also the indices of the area and bar tables, so areas[6] and
// elegidos[6] belong to the entry A6. Renumbering an entry means changing those indices as well.
const std::vector<std::string> kLeyendaPra = {
    "LEYENDA - hmax: Altura máxima del muro ",
    "        - A1: Armadura en cara inferior de zapata ",
    "        - A2: Armadura en cara superior de zapata",
    "        - A3: Armadura secundaria en cara inferior de zapata",
    "        - A4: Armadura secundaria en cara superior de zapata ",
    "        - A5: Armadura de piel en caras laterales de la zapata",
    "        - A6: Espera en la cara traccionada del muro ",
    "        - A7: Armadura en la cara traccionada del muro ",
    "        - A8: Espera en la cara comprimida del muro",
    "        - A9: Armadura en la cara comprimida del muro",
    "        - A10: Armadura mínima horizontal del muro",
};

// Each wall takes two lines in this listing, A1 to A5 beside the height and A6 to A10 below, and
// the headings are split in the same way.
const std::vector<std::string> kColumnasPra = {
    "MURO     hmax       A1       A2       A3       A4       A5    ",
    "          [m]       ",
    "                    A6       A7       A8       A9      A10 ",
};

const std::vector<std::string> kColumnasDre = {
    "MURO     hmax       A1       A2       A3       A4       A5    ",
    "          [m]      [cm2]    [cm2]    [cm2]    [cm2]    [cm2]  ",
    "                    A6       A7       A8       A9      A10 ",
    "                   [cm2]    [cm2]    [cm2]    [cm2]    [cm2]",
};

const std::vector<std::string> kLeyendaDim = {
    "LEYENDA - hmax: Altura máxima del muro ",
    "        - Md: Momento mayorado en el arranque del muro ",
    "        - Kah: Coeficiente de empuje activo equivalente",
    "        - Ehd: Empuje activo mayorado",
    "        - A6: Armadura necesaria en la cara traccionada del arranque ",
    "        - A8: Armadura necesaria en la cara comprimida del arranque (min)",
    "        - A10: Armadura mínima horizontal del muro",
};

const std::vector<std::string> kColumnasDim = {
    "MURO     hmax     Md      Kah      Ehd        A6        A8       A10 ",
    "          [m]    [kNm]             [kN]      [cm2]     [cm2]     [cm2]",
};

const std::vector<std::string> kLeyendaDiz = {
    "LEYENDA - sd_max: Tensión máxima transmitida al terreno en ELU ",
    "        - sd_min: Tensión mínima transmitida al terreno en ELU ",
    "        - x: Ancho de zapata comprimido en ELU ",
    "        - R1d: Resultante de las tensiones del terr sobre la puntera",
    "        - cdg_R1: distancia de la resultante R1d al borde de la puntera",
    "        - Td: Tracción en el tirante inferior de la puntera",
    "        - A1: Armadura necesaria en la cara inferior",
    "        - R2d: Resultante de las tensiones del terr sobre el talón",
    "        - cdg_R2: Distancia de R2d a la sec. del empot, de la puntera",
    "        - Mdt: Momento mayorado debido al peso de las tierras",
    "        - Mdz: Momento mayorado debido al peso de la zapata",
    "        - Md: Momento de cálculo",
    "        - A2: Armadura necesaria en la cara superior",
    "        - A_comp: Armadura necesaria en la cara inferior por comp (en gen A_comp=0)",
};

// The first three rows head the toe line of escribe_linea_diz and the last three its heel line, so
// a field moved between those lines has to move here too.
const std::vector<std::string> kColumnasDiz = {
    "                 Dimen. Puntera (bielas y tirantes)",
    "MURO     hmax    s_max    s_min       x       R1d     cdg_R1   Td      A1  ",
    "          [m]    [kN/m2]  [kN/m2]    [m]      [kN]     [m]     [kN]  [cm2]",
    "                 Dimen. Talón (Teoría de flexión)",
    "                  R2d     cdg_R2     Mdt      Mdz      Md      A2    A_comp",
    "                  [kN]      [m]     [kNm]    [kNm]    [kNm]   [cm2]   [cm2]",
};

const std::vector<std::string> kLeyendaGeo = {
    "LEYENDA - Hmax: Altura máxima del muro",
    "        - LP: Longitud de la puntera",
    "        - LT: Longitud del talón",
    "        - HZ: Canto de la zapata",
    "        - BS: Ancho superior del muro",
    "        - P: Pendiente del trasdos 1H:PV",
    "        - Bz/H: Relación ancho de zapata/altura de muro",
    "        - n_terr: Tipo de terreno",
};

const std::vector<std::string> kColumnasGeo = {
    "MURO      hmax     LP       LT       HZ       BS      P      Bz/H   n_terr  ",
    "           [m]     [m]      [m]      [m]      [m]                        ",
};

const std::vector<std::string> kLeyendaSer = {
    "LEYENDA - Hmax: Altura máxima del muro",
    "        - Pm: Peso del muro",
    "        - MPm: Momento de Pm respecto de la puntera",
    "        - Pt: Peso de las tierras",
    "        - MPt: Momento del Pt respecto de la puntera",
    "        - Eh: Empuje de tierras horizontal",
    "        - Ev: Empuje de tierras vertical",
    "        - dens: Densidad del terreno del trasdos",
    "        - fi: ángulo de rozamiento interno",
    "        - delta: ángulo de rozamiento muro-tierras",
    "        - mu: rozamiento tierras-zapata",
    "        - Kah: Coeficiente de empuje activo horizontal",
    "        - Kav: Coeficiente de empuje activo vertical",
    "        - s_adm: Tensión admisible",
    "        - s_max: Tensión máxima transmitida al terreno",
    "        - s_min: Tensión mínima transmitida al terreno",
    "        - s_media: Tensión media transmitida al terreno",
    "        - gd: Coeficiente de seguridad al deslizamiento",
    "        - gv: Coeficiente de seguridad al vuelco",
    "        - theta: ángulo plano de deslizamiento",
    "        - Eh, Ev, Kah, Kav, theta: cuña de Coulomb con delta = 0 sobre el",
    "          trasdós virtual (vertical por el extremo del talón): Ev = 0",
    "        - !,#,*,@: No cumple con la condición límite establecida",
};

// Three pairs of names and units, one pair for each of the three text lines that escribe_linea_ser
// writes per wall.
const std::vector<std::string> kColumnasSer = {
    "MURO      hmax       Pm        MPm         Pt        MPt      Eh      Ev",
    "           [m]      [kN]      [kNm]       [kN]      [kNm]    [kN]     [kN]",
    "          dens       fi       delta        mu        Kah      Kav    s_adm ",
    "         [kN/m3]     [º]       [º]                                  [kN/m2]",
    "          s_max     s_min     s_med        x         gd       gv      theta ",
    "         [kN/m3]   [kN/m3]   [kN/m3]      [m]                          [º]  ",
};

const std::vector<std::string> kLeyendaTrm = {
    "LEYENDA - ZONA: Identificación de la zona del muro",
    "        - Pki: Pk donde empieza el muro tipo",
    "        - Pkf: Pk donde termina el muro tipo",
    "        - hmax: Altura máxima del muro tipo",
    "        - distmax: distancia entre cara de tierras del muro y berma superior",
    "        - tipo_terr: tipo de terreno",
};

const std::vector<std::string> kColumnasTrm = {
    "ZONA       Pki         Pkf      hmax       distmax      tipo_terr",
    "           [m]         [m]       [m]         [m]",
};

// A reference, not a copy: A1 to A10 mean the same in the summary as in the proposal, so a change
// to the proposal's legend shows in both listings.
const std::vector<std::string>& kLeyendaDre = kLeyendaPra;

// Indexed by unit minus one and then by heading row: unit 1 is metres, 2 square metres, 3 cubic
// metres and 4 kilograms. kEtiquetasUnidad follows the same order, and both tables must stay in
// step.
const char* const kColumnasMedicion[4][2] = {
    {" coment    IGUAL     LARGO                           PARCIAL      TOTAL",
     "                      [m]                              [m]         [m] "},
    {" coment    IGUAL     LARGO     ANCHO                 PARCIAL      TOTAL",
     "                      [m]       [m]                   [m2]        [m2] "},
    {" coment    IGUAL     LARGO     ANCHO      ALTURA     PARCIAL      TOTAL",
     "                      [m]       [m]         [m]       [m3]        [m3] "},
    {" coment    IGUAL     í   CANT    L      PESO    PARCIAL       TOT",
     "                    [mm]        [m]    [kg/ml]    [kg]        [kg]"},
};

const char* const kEtiquetasUnidad[4] = {"ML", "M2", "M3", "KG"};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shared pieces

std::string nombre_archivo_muro(int n, std::string_view sufijo) {
  // The number is joined without padding or separator, so wall 2 with the suffix "M.GEO" gives
  // BaseObra followed by "2M.GEO". Header and line routines must build the same name, or the data
  // would go to a different file.
  return BaseObra + entero_a_texto(n) + std::string(sufijo);
}

void escribe_linea_margen(TArchivoTexto& f, std::string_view texto) {
  escribe_blancos(f, kMargenListadoMuros);
  f.escribe_linea(texto);
}

void escribe_raya_muros(TArchivoTexto& f) {
  escribe_blancos(f, kMargenListadoMuros);
  subraya_linea(f, kMargenListadoMuros);
}

// The full stop starts in the first column, without the margin, and closes the header; data lines
// begin right after it, so nothing else may be written between the last rule and this line.
void escribe_fin_cabecera_muros(TArchivoTexto& f) { f.escribe_linea("."); }

void escribe_ejes_listado_muros(TArchivoTexto& f, const eje_planta& eje_sup,
                                const eje_planta& eje_inf) {
  escribe_linea_margen(f, "Eje superior: " + eje_sup.nombre);
  escribe_linea_margen(f, "Eje inferior: " + eje_inf.nombre);
}

// Writes the banner, title, axes, legend and columns in that order and leaves the file open.
// crea_listado_muros closes it afterwards, while escribe_listado_trm goes on writing its data into
// the same open file.
void escribe_cabecera_comun_muros(TArchivoTexto& f, const std::string& DescripcionObra,
                                  std::string_view titulo, const eje_planta& eje_sup,
                                  const eje_planta& eje_inf,
                                  const std::vector<std::string>& leyenda,
                                  const std::vector<std::string>& columnas) {
  escribe_cabecera_muros(f, DescripcionObra, kProgramaMuros, kTituloMuros);
  escribe_linea_margen(f, titulo);
  f.escribe_linea();
  escribe_ejes_listado_muros(f, eje_sup, eje_inf);
  f.escribe_linea();
  for (const std::string& l : leyenda) escribe_linea_margen(f, l);
  escribe_raya_muros(f);
  for (const std::string& l : columnas) escribe_linea_margen(f, l);
  escribe_raya_muros(f);
  escribe_fin_cabecera_muros(f);
}

// Creates the file, writes the whole header and closes it. The line routines later reopen it by
// name for appending, so this has to run before the first data line of the wall.
void crea_listado_muros(int n, std::string_view sufijo, const std::string& DescripcionObra,
                        std::string_view titulo, const eje_planta& eje_sup,
                        const eje_planta& eje_inf, const std::vector<std::string>& leyenda,
                        const std::vector<std::string>& columnas) {
  TArchivoTexto f;
  crea_archivo_zir(f, nombre_archivo_muro(n, sufijo));
  escribe_cabecera_comun_muros(f, DescripcionObra, titulo, eje_sup, eje_inf, leyenda, columnas);
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// Headers

void escribe_cabecera_dme(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  // Creates the file that escribe_linea_dme then extends, one line per stretch.
  crea_listado_muros(n, "M.DME", DescripcionObra,
                     "ALTURA MEDIA DE LOS TRAMOS DEFINIDOS (MEDICIONES).", eje_sup, eje_inf,
                     kLeyendaDme, kColumnasDme);
}

void escribe_cabecera_pra(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  // Two-line records follow from escribe_linea_pra, which also chooses the bars it prints.
  crea_listado_muros(n, "M.PRA", DescripcionObra, "PROPUESTA DE ARMADO PARA EL MURO.", eje_sup,
                     eje_inf, kLeyendaPra, kColumnasPra);
}

void escribe_cabecera_dre(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  crea_listado_muros(n, "M.DRE", DescripcionObra, "RESUMEN ARMADURAS MURO.", eje_sup, eje_inf,
                     kLeyendaDre, kColumnasDre);
}

void escribe_cabecera_dim(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  crea_listado_muros(n, "M.DIM", DescripcionObra, "DIMENSIONAMIENTO ALZADO DEL MURO.", eje_sup,
                     eje_inf, kLeyendaDim, kColumnasDim);
}

void escribe_cabecera_diz(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  crea_listado_muros(n, "M.DIZ", DescripcionObra, "DIMENSIONAMIENTO ARMADURAS DE ZAPATAS.", eje_sup,
                     eje_inf, kLeyendaDiz, kColumnasDiz);
}

void escribe_cabecera_geo(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra) {
  crea_listado_muros(n, "M.GEO", DescripcionObra, "GEOMETRIA DE MUROS TIPO.", eje_sup, eje_inf,
                     kLeyendaGeo, kColumnasGeo);
}

// Unlike the other headers, this one works on the caller's file and leaves it open, because
// escribe_linea_ser writes to that same object instead of reopening by name. The caller has to
// close it after the last wall.
void escribe_cabecera_ser(TArchivoTexto& f, int n, const eje_planta& eje_sup,
                          const eje_planta& eje_inf, const std::string& DescripcionObra) {
  crea_archivo_zir(f, nombre_archivo_muro(n, "M.SER"));
  escribe_cabecera_comun_muros(f, DescripcionObra, "COMPROBACIÓN DE TENSIONES Y ESTABILIDAD.",
                               eje_sup, eje_inf, kLeyendaSer, kColumnasSer);
}

// ---------------------------------------------------------------------------------------------
// Data lines

void escribe_linea_dme(const std::string& nombre, const std::string& tramo, double L,
                       double hmedia) {
  // The absolute value makes the length independent of the direction in which chainage was
  // subtracted: -12.5 prints as 12.500.
  anade_lineas(nombre, {tramo + " " + F(std::fabs(L), 10, 3) + F(hmedia, 10, 3)});
}

// Scans the table from index 1 and keeps the smallest area that exceeds the required one. The
// search starts from kSinArmado, whose area acts as the upper bound, so that entry comes back
// unchanged when no row qualifies or the table is empty.
armado_tipo elige_armado(double area, int num_armados, const TablaArmados& armados) {
  armado_tipo elegido = kSinArmado;
  for (int i = 1; i <= num_armados; ++i) {
    const armado_tipo& a = armados[i];
    // Both comparisons are strict. With areas 5.65, 7.85 and 10.05, a need of 7.85 selects 10.05,
    // and of two rows with equal area the earlier one stays.
    if (a.area > area && a.area < elegido.area) elegido = a;
  }
  return elegido;
}

namespace {

// Spacings such as 0.30 and 0.10 have no exact binary form and their quotient comes out slightly
// under 3, so the distance to the nearest integer is compared with a tolerance instead of zero.
bool es_entero_listado(double x) { return std::fabs(x - std::round(x)) < kToleranciaSeparaciones; }

}  // namespace

// Each bar is first chosen on its own area, then the two spacings are compared. When neither is a
// whole multiple of the other, the wider one is reduced by 0.05: 0.20 with 0.15 becomes 0.15 with
// 0.15. The separacion field is the one adjusted; area keeps its table value.
void elige_armados_compatibles(double area1, double area2, int num_armados,
                               const TablaArmados& armados, armado_tipo& armado1,
                               armado_tipo& armado2) {
  armado1 = elige_armado(area1, num_armados, armados);
  armado2 = elige_armado(area2, num_armados, armados);
  const double s1 = armado1.separacion;
  const double s2 = armado2.separacion;
  // The quotient is tried both ways because either bar may have the wider spacing: 0.10 and 0.20
  // give 0.5 one way and 2 the other, which is accepted.
  if (es_entero_listado(s1 / s2) || es_entero_listado(s2 / s1)) return;
  // Closing up the wider spacing adds steel, so the bar still covers its required area; opening
  // the narrower one could fall short of it. Equal spacings have already left through the test
  // above.
  if (s1 > s2) {
    armado1.separacion -= 0.05;
  } else {
    armado2.separacion -= 0.05;
  }
}

// A diameter of 16 at 0.20 gives " Ø16a0.20 ", ten characters with its blanks. Diameters below 10
// give nine, since nothing is padded.
std::string texto_armado(const armado_tipo& armado) {
  return " Ø" + formatea_fijo(armado.diametro, 0) + "a" + formatea_fijo(armado.separacion, 2) + " ";
}

void escribe_linea_pra(const std::string& nombre, const std::string& tramo, double hmax,
                       const AreasArmadoMuro& areas, int num_armados, const TablaArmados& armados,
                       ArmadosMuro& elegidos) {
  // The order of these calls matters because elegidos[4] is written twice: first paired with bar
  // 3, then again with bar 5, and the second result is the one listed. The choices stay in
  // elegidos for the caller, in the form that escribe_medicion_armaduras takes.
  elige_armados_compatibles(areas[1], areas[2], num_armados, armados, elegidos[1], elegidos[2]);
  elige_armados_compatibles(areas[3], areas[4], num_armados, armados, elegidos[3], elegidos[4]);
  elige_armados_compatibles(areas[4], areas[5], num_armados, armados, elegidos[4], elegidos[5]);
  elige_armados_compatibles(areas[6], areas[7], num_armados, armados, elegidos[6], elegidos[7]);
  elige_armados_compatibles(areas[8], areas[9], num_armados, armados, elegidos[8], elegidos[9]);
  armado_tipo otro;
  // Bar 10 has no partner, so it is paired with itself: equal spacings need no adjustment, and the
  // second result is discarded.
  elige_armados_compatibles(areas[10], areas[10], num_armados, armados, elegidos[10], otro);

  std::string linea1 = tramo + " " + F(hmax, 8, 2);
  for (int i = 1; i <= 5; ++i) linea1 += texto_armado(elegidos[i]);
  // Thirteen blanks replace a four-character stretch label, its blank and the eight columns of
  // hmax, so the second row starts under the first bar.
  std::string linea2 = "     " + std::string(8, ' ');
  for (int i = 6; i <= 10; ++i) linea2 += texto_armado(elegidos[i]);
  // The empty text at the end leaves a blank line between walls.
  anade_lineas(nombre, {linea1, linea2, ""});
}

void escribe_linea_dre(const std::string& nombre, const std::string& tramo, double hmax,
                       const AreasArmadoMuro& areas) {
  const std::string linea1 = tramo + " " + F(hmax, 8, 2) + F(areas[1], 10, 2) + F(areas[2], 10, 2) +
                             F(areas[3], 9, 2) + F(areas[4], 9, 2) + F(areas[5], 9, 2);
  // The same thirteen blanks as in the proposal put A6 to A10 under A1 to A5.
  const std::string linea2 = "     " + std::string(8, ' ') + F(areas[6], 10, 2) +
                             F(areas[7], 10, 3) + F(areas[8], 9, 2) + F(areas[9], 9, 2) +
                             F(areas[10], 9, 2);
  anade_lineas(nombre, {linea1, linea2, ""});
}

void escribe_linea_dim(const std::string& nombre, const std::string& tramo, double hmax, double Md,
                       double Kah, double Ehd, double A6, const std::string& etiqueta, double A8,
                       double A10) {
  // The tag is printed right after A6 without padding, so its length shifts what follows. With two
  // characters, A8 ends ten columns after A6, the same step as from A8 to A10.
  anade_lineas(nombre, {tramo + " " + F(hmax, 8, 2) + F(Md, 9, 2) + F(Kah, 8, 3) + F(Ehd, 9, 2) +
                            F(A6, 10, 2) + etiqueta + F(A8, 8, 2) + F(A10, 10, 2),
                        ""});
}

void escribe_linea_diz(const std::string& nombre, const std::string& tramo, double hmax,
                       double s_max, double s_min, double x, double R1d, double cdg_R1, double Td,
                       double A1, const std::string& etiqueta_puntera, double R2d, double cdg_R2,
                       double Mdt, double Mdz, double Md, double A2,
                       const std::string& etiqueta_talon, double A_comp) {
  // Toe results go on the first line, heel results on the second, each tag directly behind the
  // steel area it qualifies (A1 and A2). A tag of another length displaces A_comp on the second
  // line.
  const std::string linea1 = tramo + " " + F(hmax, 8, 2) + F(s_max, 9, 2) + F(s_min, 9, 2) +
                             F(x, 10, 2) + F(R1d, 9, 2) + F(cdg_R1, 9, 2) + F(Td, 8, 2) +
                             F(A1, 8, 2) + etiqueta_puntera;
  const std::string linea2 = "     " + std::string(8, ' ') + F(R2d, 9, 2) + F(cdg_R2, 9, 2) +
                             F(Mdt, 10, 2) + F(Mdz, 9, 2) + F(Md, 9, 2) + F(A2, 8, 2) +
                             etiqueta_talon + F(A_comp, 6, 2);
  anade_lineas(nombre, {linea1, linea2, ""});
}

void escribe_linea_geo(const std::string& nombre, const std::string& tramo, double hmax, double LP,
                       double LT, double HZ, double BS, double P, int tipo_terreno) {
  // The footing width is toe, heel and top width of the wall plus the widening of the sloped back,
  // hmax / P, since the slope is 1 horizontal to P vertical. With LP 1, LT 2, BS 0.3, hmax 5 and P
  // 10 it is 3.8, and the ratio is 0.76. Both hmax and P must be non-zero.
  const double bz_h = (LP + LT + BS + hmax / P) / hmax;
  anade_lineas(nombre, {tramo + " " + F(hmax, 9, 2) + F(LP, 8, 2) + F(LT, 9, 2) + F(HZ, 10, 2) +
                        F(BS, 8, 2) + F(P, 8, 2) + F(bz_h, 8, 2) + I(tipo_terreno, 5)});
}

void escribe_linea_ser(TArchivoTexto& f, const std::string& tramo, const ValoresServicioMuro& v,
                       const terreno& t) {
  // The factor 10 brings stored forces and moments to the kN and kNm of the headings, as for
  // tonnes-force taken at 10 kN. It is applied in the printing alone; the structure keeps its own
  // units.
  escribe_linea_margen(f, tramo + " " + F(v.hmax, 9, 2) + F(10 * v.Pm, 11, 2) +
                              F(10 * v.MPm, 11, 2) + F(10 * v.Pt, 10, 2) + F(10 * v.MPt, 12, 2) +
                              F(10 * v.Eh, 8, 2) + F(10 * v.Ev, 8, 2));
  // The admissible stress is stored in a larger unit than the forces and needs a factor of 100:
  // 2.5 prints as 250.00 kN/m2. Angles and coefficients are printed as they are.
  escribe_linea_margen(f, "     " + F(10 * t.gamma, 9, 2) + F(t.fi, 11, 2) + F(v.delta, 11, 2) +
                              F(t.rzap, 10, 2) + F(v.Kah, 12, 3) + F(v.Kav, 8, 3) +
                              F(100 * t.sadm, 8, 2));
  // A mark stands directly behind the value it refers to, and s_max, s_med, gd and gv have one.
  // The widths after a mark assume that its length does not vary from wall to wall.
  escribe_linea_margen(f, "     " + F(10 * v.s_max, 9, 2) + v.marca_s_max + F(10 * v.s_min, 10, 2) +
                              F(10 * v.s_med, 11, 2) + v.marca_s_med + F(v.x, 9, 2) +
                              F(v.gd, 12, 2) + v.marca_gd + F(v.gv, 7, 2) + v.marca_gv +
                              F(v.theta, 7, 2));
  f.escribe_linea();
}

// Header and data are written in one pass on a single open file, so no line routine exists for
// this listing. With num_tramos at zero the file holds just the header.
void escribe_listado_trm(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                         const std::string& DescripcionObra, int num_tramos,
                         const TablaTramosMuro& tramos, double pk_final) {
  TArchivoTexto f;
  crea_archivo_zir(f, nombre_archivo_muro(n, "M.TRM"));
  escribe_cabecera_comun_muros(f, DescripcionObra, "DEFINICION DE MUROS TIPO.", eje_sup, eje_inf,
                               kLeyendaTrm, kColumnasTrm);
  for (int k = 1; k <= num_tramos; ++k) {
    const tramo_muro& t = tramos[k];
    // A stretch stores its start alone; its end is the start of the next, and the last one ends at
    // pk_final. Starts 0, 20 and 35 with pk_final 50 give 0-20, 20-35 and 35-50. The comparison
    // also keeps tramos[k + 1] within the stretches in use.
    const double pk_fin = k < num_tramos ? tramos[k + 1].pk_inicial : pk_final;
    // The number k takes two columns, so wall 1 shows "1- 3" and "1-12" and the fields behind the
    // label stay aligned.
    escribe_linea_margen(f, entero_a_texto(n) + "-" + I(k, 2) + " " + F(t.pk_inicial, 10, 3) +
                                F(pk_fin, 12, 3) + F(t.altura_tipo, 10, 3) +
                                F(t.ancho_talud, 12, 3) + I(t.tipo_terreno, 12));
  }
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// Quantity listings

void escribe_cabecera_medicion(int n, std::string_view sufijo, const eje_planta& eje_sup,
                               const eje_planta& eje_inf, const std::string& DescripcionObra,
                               int unidad, const unidad_medicion& item) {
  // Builds its own header instead of calling escribe_cabecera_comun_muros, because a quantity has
  // a unit label and the item's descriptive lines where the other listings have a legend.
  TArchivoTexto f;
  crea_archivo_zir(f, nombre_archivo_muro(n, sufijo));
  escribe_cabecera_muros(f, DescripcionObra, kProgramaMuros, kTituloMuros);
  escribe_linea_margen(f, "MEDICIONES." + item.titulo);
  f.escribe_linea();
  escribe_ejes_listado_muros(f, eje_sup, eje_inf);
  f.escribe_linea();
  f.escribe_linea();
  // Units outside 1 to 4 would index past the label and heading tables. They get an empty label
  // and two rules with nothing between them.
  const bool conocida = unidad >= 1 && unidad <= 4;
  escribe_linea_margen(f, conocida ? kEtiquetasUnidad[unidad - 1] : "");
  // The lines are numbered from 1, and the second condition stops at the capacity of the array
  // even if num_lineas is larger.
  for (int i = 1; i <= item.num_lineas && i <= kMaxLineasMedicion; ++i) {
    escribe_linea_margen(f, item.lineas[i]);
  }
  escribe_raya_muros(f);
  if (conocida) {
    escribe_linea_margen(f, kColumnasMedicion[unidad - 1][0]);
    escribe_linea_margen(f, kColumnasMedicion[unidad - 1][1]);
  }
  escribe_raya_muros(f);
  escribe_fin_cabecera_muros(f);
  f.cierra();
}

// Adds one measured line to the listing and its partial to `total`, which the caller sets to zero
// before the first line and passes again on every later one. `ultima` makes the same call write
// the accumulated sum as well.
void escribe_linea_medicion(const std::string& nombre, const std::string& comentario, int igual,
                            double largo, double ancho, double altura, int unidad, double& total,
                            bool ultima) {
  // Cutting to ten characters comes before padding: a longer comment would make 10 -
  // longitud(coment) negative, and its conversion to size_t an enormous count.
  std::string coment = copia(comentario, 1, 10);
  coment += std::string(static_cast<std::size_t>(10 - longitud(coment)), ' ');
  std::string linea = coment + "  " + I(igual, 3);
  double parcial = 0.0;
  // The widths in each of the three cases add up to 44 columns, so the partials line up whatever
  // dimensions are shown: 11 + 33, 11 + 10 + 23, and 11 + 10 + 11 + 12.
  switch (unidad) {
    case 1:
      parcial = igual * largo;
      linea += F(largo, 11, 2) + F(parcial, 33, 2);
      break;
    case 2:
      parcial = igual * largo * ancho;
      linea += F(largo, 11, 2) + F(ancho, 10, 2) + F(parcial, 23, 2);
      break;
    case 3:
      parcial = igual * largo * ancho * altura;
      linea += F(largo, 11, 2) + F(ancho, 10, 2) + F(altura, 11, 2) + F(parcial, 12, 2);
      break;
    default:
      break;
  }
  // The sum uses the unrounded partials, so it can differ in the last decimal from adding up the
  // printed two-decimal figures.
  total += parcial;
  std::vector<std::string> lineas{linea};
  // The total goes out in the same append as the last line, after a blank line.
  if (ultima) {
    lineas.push_back("");
    // Nine characters of label, 47 blanks and a 16-column number end at column 72, to the right of
    // the partials, which end at column 59.
    lineas.push_back("TOTAL    " + std::string(24 + 11 + 12, ' ') + F(total, 16, 3));
  }
  anade_lineas(nombre, lineas);
}

// ---------------------------------------------------------------------------------------------
// Reinforcement take-off

namespace {

const std::string kAcero = "AEH500        ,";  // the grade padded to 14 characters, a comma

// Writes one comma-separated record without margin: grade, mark, number of bars, diameter and
// length. Mark 11 with 51 bars of 16 and 9.4 long ends in "   11,    51,16.00 ,      9.400". The
// fixed widths belong to the format, blanks before the commas included.
void escribe_barras(TArchivoTexto& f, int marca, long long barras, double diametro, double largo) {
  f.escribe_linea(kAcero + I(marca, 5) + "," + I(barras, 6) + "," + F(diametro, 5, 2) + " ," +
                  F(largo, 11, 3));
}

// Bars of one count across the run (spacing s over `ancho`) and of the given length.
long long barras_en(double ancho, double separacion) { return trunca(ancho / separacion) + 1; }

// A longitudinal run of length L made of stock bars, each end lengthened by `anclaje`: a line of
// whole stock bars (when any) and a line of the remainder (when any). `filas`: bars across.
void escribe_barras_longitudinales(TArchivoTexto& f, int marca, double diametro, double L,
                                   double anclaje, long long filas) {
  const double largo = L + 2 * anclaje;
  // Truncation counts the stock bars that fit whole; a run shorter than one stock bar gives zero
  // and goes entirely into the remainder.
  const long long N = trunca(largo / kLargoBarraComercial);
  if (N > 0) escribe_barras(f, marca, N * filas, diametro, kLargoBarraComercial);
  // Each whole bar adds a joint, and a joint costs two anchorage lengths, which the remainder bar
  // absorbs. If the stock length were 12, L = 30 with anchorage 0.5 would give a run of 31, two
  // whole bars and a remainder of 31 - 24 + 2 = 9.
  const double resto = largo - kLargoBarraComercial * N + 2 * N * anclaje;
  // The remainder carries the same mark as the whole bars, so one mark can appear on two records
  // with different lengths.
  if (resto > 0) escribe_barras(f, marca, filas, diametro, resto);
}

// The anchorage functions are called with a whole diameter; any fraction is dropped, not rounded,
// so 12.5 becomes 12.
int diametro_entero(double d) { return static_cast<int>(trunca(d)); }

}  // namespace

// Creates both take-off files of the wall, empty. escribe_medicion_armaduras just appends, so this
// must run once before its first stretch; running it between stretches would start the files over.
void crea_archivos_aeh(int n) {
  TArchivoTexto f;
  crea_archivo_zir(f, nombre_archivo_muro(n, "MC.AEH"));
  f.cierra();
  crea_archivo_zir(f, nombre_archivo_muro(n, "MA.AEH"));
  f.cierra();
}

void escribe_medicion_armaduras(int n, int k, const ArmadosMuro& armados, double L, double H,
                                double LP, double LT, double HZ, double BS, double P) {
  // A stretch at or below the minimum length leaves no trace in either file, not even its label.
  if (L <= kLongitudMinimaTramo) return;
  const std::string rotulo = entero_a_texto(n) + "-" + I(k, 2);
  // Each stretch reserves ten marks, one per bar position: stretch 1 uses 1 to 10 and stretch 3
  // uses 21 to 30. Marks therefore stay unique within a wall although they are spread over two
  // files.
  const int base = 10 * (k - 1);
  // Footing width, found as in escribe_linea_geo but with the height H of this stretch.
  const double B = LP + LT + BS + H / P;
  auto d = [&](int i) { return armados[i].diametro; };
  auto s = [&](int i) { return armados[i].separacion; };
  // Both anchorage helpers take a bar position, not a diameter. The longitudinal bars of the top
  // face, position 4, use the second length and the other callers below use the first.
  auto la1 = [&](int i) { return longitud_anclaje_1(diametro_entero(d(i))); };
  auto la2 = [&](int i) { return longitud_anclaje_2(diametro_entero(d(i))); };

  TArchivoTexto f;
  // This file receives the footing bars (1 to 5) and the starter bars (6 and 8); the wall's own
  // bars go to the other file.
  abre_anadir_zir(f, nombre_archivo_muro(n, "MC.AEH"));
  f.escribe_linea(rotulo);
  // A transverse bar crosses the width less 0.1 and turns along the depth at both ends, each leg
  // HZ less 0.1. With B = 3.8 and HZ = 0.6 that is 3.7 + 1.0 = 4.7.
  const double largo_transversal = B - 0.1 + 2 * (HZ - 0.1);
  // Transverse bars are spaced along the stretch: 10 m at 0.20 gives 50 intervals and so 51 bars.
  escribe_barras(f, base + 1, barras_en(L, s(1)), d(1), largo_transversal);
  escribe_barras(f, base + 2, barras_en(L, s(2)), d(2), largo_transversal);
  // For longitudinal bars the roles are exchanged: L gives the length and the footing width the
  // number of rows. Position 5 counts its rows over the depth HZ instead.
  escribe_barras_longitudinales(f, base + 3, d(3), L, la1(3), barras_en(B, s(3)));
  escribe_barras_longitudinales(f, base + 4, d(4), L, la2(4), barras_en(B, s(4)));
  escribe_barras_longitudinales(f, base + 5, d(5), L, la1(5), barras_en(HZ, s(5)));
  // A starter bar has two anchorage lengths, the footing depth less 0.05 and a fixed addition,
  // 0.35 here and 0.15 for position 8. With HZ = 0.6 and an anchorage of 0.5 they measure 1.90 and
  // 1.70.
  escribe_barras(f, base + 6, barras_en(L, s(6)), d(6), 2 * la1(6) + (HZ - 0.05) + 0.35);
  escribe_barras(f, base + 8, barras_en(L, s(8)), d(8), 2 * la1(8) + (HZ - 0.05) + 0.15);
  f.cierra();

  // The same object is reused for the second file, which requires the close above. The label is
  // repeated so that each file can be read by itself.
  abre_anadir_zir(f, nombre_archivo_muro(n, "MA.AEH"));
  f.escribe_linea(rotulo);
  // Vertical bars cover the height plus the top width, less 0.15 in all: H = 5 and BS = 0.3 give
  // 5.15. Both positions, 7 and 9, share this length.
  const double largo_alzado = H + BS - 0.1 - 0.05;
  escribe_barras(f, base + 7, barras_en(L, s(7)), d(7), largo_alzado);
  escribe_barras(f, base + 9, barras_en(L, s(9)), d(9), largo_alzado);
  // The factor 2 doubles the rows that fit in the height: H = 5 at 0.20 gives 26 rows, counted as
  // 52.
  escribe_barras_longitudinales(f, base + 10, d(10), L, la1(10), 2 * barras_en(H, s(10)));
  f.cierra();
}

// Both numbers are joined without a separator, so different pairs can yield one name: axis 2 with
// associated axis 13 and axis 21 with associated axis 3 both end in "213". The name cannot be
// split back into its pair, and callers must rule out such coincidences before writing.
std::string nombre_listado_eje_asociado(const std::string& base_obra, bool superior, int num_eje,
                                        int num_asociado) {
  return base_obra + (superior ? "AS." : "AI.") + std::to_string(num_eje) +
         std::to_string(num_asociado);
}

}  // namespace walls
