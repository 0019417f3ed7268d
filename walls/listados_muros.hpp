#pragma once
// The walls listings: one text file per wall and per subject (file name BaseObra + wall number
// + suffix, such as "3M.DME"), each with a header ending in a line holding "." alone, after which
// readers find the data; the quantity listings ("MEDICIONES."); and the two reinforcement
// take-off files MC.AEH (footing) and MA.AEH (stem).
//
// Files are Windows-1252 with CR LF (TArchivoTexto). Header routines create (empty) their file
// and close it, except M.SER, whose header leaves the file open for the run. Line routines append
// to the named file and close it. A file that cannot be created or appended to shows the error
// number and the file and halts (Detencion).
//
// Every line of a header and every data line starts with a margin of 5 blanks; empty lines and
// the "." line have none. Rules are dashes up to column 79.
//
// Units as the walls program computes them: lengths and levels in m, areas in cm2 per metre,
// forces and moments already in kN and kN m where the listing says so; only the M.SER line
// converts (see escribe_linea_ser). Numbers are written fixed, right-aligned ("w.d" widths).
//
// Shared pieces (first block below): every walls listing builds its header with them, including
// the placement listings M.LM1, M.LM2 and M.EM1, written elsewhere.

#include <string>
#include <string_view>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/cpa_terreno.hpp"
#include "common/registros_puente.hpp"
#include "common/tabla.hpp"
#include "geometry/ejes_planta.hpp"
#include "walls/armados_muros.hpp"
#include "walls/datos_muros.hpp"

namespace walls {

// ---------------------------------------------------------------------------------------------
// Shared pieces of every walls listing (also used by the writers of M.LM1, M.LM2 and M.EM1).

constexpr int kMargenListadoMuros = 5;
// The program and title of the walls listings' banner.
inline constexpr const char* kProgramaMuros = "MUROS";
inline constexpr const char* kTituloMuros = "Encaje, cálculo y dibujo de muros";

// BaseObra + n (decimal, no blanks) + suffix.
std::string nombre_archivo_muro(int n, std::string_view sufijo);
// The margin, the text and the end of the line.
void escribe_linea_margen(TArchivoTexto& f, std::string_view texto);
// The margin and dashes up to column 79.
void escribe_raya_muros(TArchivoTexto& f);
// The line holding "." alone (no margin): the end of every header.
void escribe_fin_cabecera_muros(TArchivoTexto& f);
// The two axis lines: "Eje superior: " and "Eje inferior: " with the axis names.
void escribe_ejes_listado_muros(TArchivoTexto& f, const eje_planta& eje_sup,
                                const eje_planta& eje_inf);
// The whole common header into the open file: the walls banner (program "MUROS"), then the title,
// an empty line, the two axis lines, an empty line, the legend lines, a rule, the column-head
// lines, a rule and the "." line.
void escribe_cabecera_comun_muros(TArchivoTexto& f, const std::string& DescripcionObra,
                                  std::string_view titulo, const eje_planta& eje_sup,
                                  const eje_planta& eje_inf,
                                  const std::vector<std::string>& leyenda,
                                  const std::vector<std::string>& columnas);
// Creates BaseObra + n + suffix, writes the common header into it and closes it.
void crea_listado_muros(int n, std::string_view sufijo, const std::string& DescripcionObra,
                        std::string_view titulo, const eje_planta& eje_sup,
                        const eje_planta& eje_inf, const std::vector<std::string>& leyenda,
                        const std::vector<std::string>& columnas);

// ---------------------------------------------------------------------------------------------
// Wall-type stretches (a wall has at most kMaxTramosMuro); the end of a stretch is the start of
// the next, the end of the last is the wall's end chainage.

struct tramo_muro {
  double pk_inicial = 0.0;   // m, on the reference axis of the wall
  double altura_tipo = 0.0;  // m
  double ancho_talud = 0.0;  // distmax, m
  int tipo_terreno = 0;
};
using TablaTramosMuro = TablaFija<tramo_muro, 1, kMaxTramosMuro>;

// Ten reinforcement areas (cm2/m) or arrangements of a stretch, A1 to A10:
// A1/A2 footing bottom/top, A3/A4 secondary bottom/top, A5 footing skin, A6 starters on the
// tension face, A7 stem tension face, A8 starters on the compression face, A9 stem compression
// face, A10 stem horizontal (each face).
using AreasArmadoMuro = TablaFija<double, 1, 10>;
using ArmadosMuro = TablaFija<armado_tipo, 1, 10>;

// ---------------------------------------------------------------------------------------------
// Listings of one wall. Header routines take the wall number, the wall's upper and lower plan
// axes and the job description; line routines take the file name (nombre_archivo_muro) and the
// values in column order. `tramo` is the stretch name, such as "3- 1".

void escribe_cabecera_dme(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);
// |L| and the mean height.
void escribe_linea_dme(const std::string& nombre, const std::string& tramo, double L,
                       double hmedia);

void escribe_cabecera_pra(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);
void escribe_cabecera_dre(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);
void escribe_cabecera_dim(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);
void escribe_cabecera_diz(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);
void escribe_cabecera_geo(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                          const std::string& DescripcionObra);

// Reinforcement proposal. Among the first `num_armados` entries, the one with the least area
// strictly above `area` (the earlier on equal areas); kSinArmado when none is.
armado_tipo elige_armado(double area, int num_armados, const TablaArmados& armados);
// Both chosen; when neither spacing is a whole multiple of the other (tolerance
// kToleranciaSeparaciones), the larger spacing is reduced once by 0.05 (its area unchanged).
constexpr double kToleranciaSeparaciones = 0.00001;
void elige_armados_compatibles(double area1, double area2, int num_armados,
                               const TablaArmados& armados, armado_tipo& armado1,
                               armado_tipo& armado2);
// " Ø" diameter (no decimals) "a" spacing (2 decimals) " ".
std::string texto_armado(const armado_tipo& armado);
// Chooses the ten arrangements in pairs (A1-A2, A3-A4, A4-A5, A6-A7, A8-A9, A10 alone), writes
// the two lines and an empty line, and returns the arrangements in `elegidos`.
void escribe_linea_pra(const std::string& nombre, const std::string& tramo, double hmax,
                       const AreasArmadoMuro& areas, int num_armados, const TablaArmados& armados,
                       ArmadosMuro& elegidos);

// Areas in cm2.
void escribe_linea_dre(const std::string& nombre, const std::string& tramo, double hmax,
                       const AreasArmadoMuro& areas);
// `etiqueta` follows A6 (the design's label, such as "mf", or blanks).
void escribe_linea_dim(const std::string& nombre, const std::string& tramo, double hmax, double Md,
                       double Kah, double Ehd, double A6, const std::string& etiqueta, double A8,
                       double A10);
void escribe_linea_diz(const std::string& nombre, const std::string& tramo, double hmax,
                       double s_max, double s_min, double x, double R1d, double cdg_R1, double Td,
                       double A1, const std::string& etiqueta_puntera, double R2d, double cdg_R2,
                       double Mdt, double Mdz, double Md, double A2,
                       const std::string& etiqueta_talon, double A_comp);
// Writes Bz/H = (LP + LT + BS + hmax / P) / hmax itself.
void escribe_linea_geo(const std::string& nombre, const std::string& tramo, double hmax, double LP,
                       double LT, double HZ, double BS, double P, int tipo_terreno);

// M.SER: the header creates the file and leaves `f` open; the line writes into it; the run closes
// it after the wall.
void escribe_cabecera_ser(TArchivoTexto& f, int n, const eje_planta& eje_sup,
                          const eje_planta& eje_inf, const std::string& DescripcionObra);
// Values in t, t m, t/m3, t/m2 and degrees; the terrain's sadm in kg/cm2. Pm, MPm, Pt, MPt, Eh,
// Ev, gamma and the three pressures are written times 10 (kN, kN m, kN/m3, kN/m2), sadm times
// 100 (kN/m2). The marks are a blank or one of "!", "#", "*", "@". The terrain gives dens, fi, mu
// and s_adm; the column delta is the wall friction of the thrust whose Eh, Ev, Kah and Kav the
// line shows, `delta` (0 for the thrust on the virtual back of the stability checks).
struct ValoresServicioMuro {
  double hmax = 0.0, Pm = 0.0, MPm = 0.0, Pt = 0.0, MPt = 0.0, Eh = 0.0, Ev = 0.0, delta = 0.0;
  double Kah = 0.0, Kav = 0.0;
  double s_max = 0.0, s_min = 0.0, s_med = 0.0, x = 0.0, gd = 0.0, gv = 0.0, theta = 0.0;
  char marca_s_max = ' ', marca_s_med = ' ', marca_gd = ' ', marca_gv = ' ';
};
void escribe_linea_ser(TArchivoTexto& f, const std::string& tramo, const ValoresServicioMuro& v,
                       const terreno& t);

// M.TRM: header and one line per stretch (`pk_final`: the wall's end chainage, end of the last
// stretch); the file is closed.
void escribe_listado_trm(int n, const eje_planta& eje_sup, const eje_planta& eje_inf,
                         const std::string& DescripcionObra, int num_tramos,
                         const TablaTramosMuro& tramos, double pk_final);

// ---------------------------------------------------------------------------------------------
// Quantity listings. Unit codes: 1 length "ML", 2 area "M2", 3 volume "M3", 4 weight "KG".

void escribe_cabecera_medicion(int n, std::string_view sufijo, const eje_planta& eje_sup,
                               const eje_planta& eje_inf, const std::string& DescripcionObra,
                               int unidad, const unidad_medicion& item);
// Appends a line: the comment (cut or padded to 10 characters), IGUAL and the dimensions of the
// unit; the partial (IGUAL times the dimensions) is added to `total`. `ultima`: then an empty line
// and the TOTAL line. Unit 4 has no line form: its line holds the comment and IGUAL only and adds
// nothing.
void escribe_linea_medicion(const std::string& nombre, const std::string& comentario, int igual,
                            double largo, double ancho, double altura, int unidad, double& total,
                            bool ultima);

// ---------------------------------------------------------------------------------------------
// Reinforcement take-off (no header). Stock bars are 12 m long; the steel grade is "AEH500".

constexpr double kLargoBarraComercial = 12.0;
constexpr double kLongitudMinimaTramo = 0.00001;  // shorter stretches get no bars

// Creates MC.AEH and MA.AEH of wall n, empty.
void crea_archivos_aeh(int n);
// Appends the bars of stretch k of wall n (marks 10 (k - 1) + i) to both files. L: stretch
// length; H: mean height; LP, LT, HZ, BS, P: the wall type's toe, heel, footing depth, top width
// and back slope (1H:PV). Nothing is written when L <= kLongitudMinimaTramo.
void escribe_medicion_armaduras(int n, int k, const ArmadosMuro& armados, double L, double H,
                                double LP, double LT, double HZ, double BS, double P);

// The name of the listing of associated axis k of plan axis n: base_obra + "AI." (lower group) or
// "AS." (upper group) + n + k, the two numbers written one after the other.
std::string nombre_listado_eje_asociado(const std::string& base_obra, bool superior, int num_eje,
                                        int num_asociado);

}  // namespace walls
