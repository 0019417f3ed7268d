#pragma once
// Step 4 of the twin-girder pre-processor, "Efectos Diferidos": the primary effects of concrete
// shrinkage and of creep under the permanent forces on every girder bar of the 3D model. For each
// bar end an imposed axial strain and curvature, written as the rheological load case of the frame
// program (K4P + "/INP/KMB_Reolog_Recovery.LIN", K4P as in materiales_kalmor4_bj.hpp), and the
// stresses at the fibres of the slabs and of the steel girder, listed in BaseObra + ".TNS".
//
// The creep forces come from the frame program's converted table K4P + "/OUT/
// MOMENTOS_TrostDiferido.txt", so the step runs only after a first analysis.
//
// Section values of girder g at a station come from the section tables of step 1
// (tablas_secciones_bj.hpp): ".SFF" (time infinity, cracked) A∞, y∞, I∞ and ".S0F" (time zero,
// cracked) A0, y0, I0 from fields 3-5 for girder 1, 6-8 for the last girder, 9-11 for any other;
// the girder's slab table (".SPI" girder 1, ".SPD" the last, ".SPC" any other) gives the top slab
// Ac, yc, Ic (fields 6-8) and the bottom slab Ai, yi, Ii (fields 9-11). Depths are positive
// downwards from the top face of the deck slab (m); forces in kN and kN m; Ec in kN/m2.
//
// ".TNS": the listing header (module 11, margin 5), an empty line, the title lines,
// "[TENSIONES EN LA SECCIÓN]", a rule, the group and column lines, the rule and an empty line; then
// one row per station 1 .. N + 1 in the row format of ".TEM" (fila_temperatura_bj, MPa). Each row
// holds the start values of the bar that begins there (the last station the end values of the last
// bar), of the last girder. The layout with two more columns is taken when the deck has a bottom
// slab.

#include <string>
#include <unordered_map>
#include <vector>

#include "bridges/twin_girder/etiquetas_barras_bj.hpp"

class SalidaEstado;

// Results at one bar end: imposed axial strain and curvature, and the fibre strains e1 (top) and
// e2 (bottom) of the top slab, e3 (top) and e4 (bottom) of the steel girder, e5 (top) and e6
// (bottom) of the bottom slab.
struct EfectosReologicosBJ {
  double eps = 0.0;
  double kappa = 0.0;
  double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0, e5 = 0.0, e6 = 0.0;
};

// What one bar end needs: the section values of the girder at its station, the levels h (top-slab
// thickness), c (girder depth) and f (bottom-slab thickness), the support-zone flag and the creep
// forces N (kN) and M (kN m) of the end.
struct ExtremoReologicoBJ {
  double A_inf = 0.0, y_inf = 0.0, I_inf = 0.0;  // composite, time infinity
  double A0 = 0.0, y0 = 0.0, I0 = 0.0;           // composite, time zero
  double Ac = 0.0, yc = 0.0, Ic = 0.0;           // top slab
  double Ai = 0.0, yi = 0.0, Ii = 0.0;           // bottom slab
  double h = 0.0, c = 0.0, f = 0.0;
  bool zona_apoyo = false;
  double N = 0.0, M = 0.0;
};

// One bar end without bottom slab: top-slab shrinkage (free strain er, negative) and creep on the
// time-zero section (ageing chi) moved to the time-infinity section; all zero in a support zone.
EfectosReologicosBJ efectos_extremo_reologico_bj(const ExtremoReologicoBJ& x, double er,
                                                 double chi, double Ec);
// The same with a bottom slab of modular ratio ni (its shrinkage and creep also in a support zone).
EfectosReologicosBJ efectos_extremo_reologico_li_bj(const ExtremoReologicoBJ& x, double er,
                                                    double chi, double Ec, double ni);

// The creep forces of the girder bars, from the converted table read once. For the bar labelled L:
// the first line holding L between two blanks gives the start values (field 4 the axial force,
// field 8 the moment); the line after it, or the last line of more than one field that follows
// before the first line of exactly one field, gives the end values (field 2 the axial force,
// field 6 the moment).
class MomentosDiferidosBJ {
 public:
  // The table of the model whose bars `etiquetas` names.
  explicit MomentosDiferidosBJ(EtiquetasBJ etiquetas) : etiquetas_(etiquetas) {}
  const EtiquetasBJ& etiquetas() const { return etiquetas_; }

  // Reads `archivo`; false when it does not exist.
  bool lee(const std::string& archivo);

  // The forces of bar `etiqueta`. A bar on no line (or only on the file's last line) shows
  // "No se encuentra la barra <L> en archivo MOMENTOS_TrostDiferido.txt" and ends the step; a block
  // that reaches the end of the file without a line of one field ends there, its end values taken
  // from its last line, after "Fin de archivo MOMENTOS_TrostDiferido.txt en barra <L>". A value
  // that does not read shows "Error al leer valor de axil (de momento) en archivo
  // MOMENTOS_TrostDiferido.txt en barra <L>" and ends the step.
  void fuerzas(int etiqueta, double& Ns, double& Ms, double& Ne, double& Me) const;

 private:
  EtiquetasBJ etiquetas_;
  std::vector<std::string> lineas_;
  std::unordered_map<std::string, std::size_t> primera_linea_;  // label -> its first line
};

// Creates K4P + "/INP/KMB_Reolog_Recovery.LIN" with its title line
// "L 'REOLOGICAS' B 'Modelo de ELSTINF' E 4 A A T G" and an empty line; its path in `ruta`.
void escribe_cabecera_reologicas_bj(std::string& ruta);

// The lines of ".TNS" after the listing header and its empty line, up to the empty line before the
// rows.
std::vector<std::string> lineas_cabecera_reologicas_bj(bool con_losa_inferior);

// Bar n (stations n and n + 1) of girder g: reads the section values of both stations from the
// tables of `base` and the creep forces of girder g's bar n, and computes both ends. The
// flags, thicknesses h and depths c are those of stations n and n + 1.
void calcula_efectos_reologicos_bj(const std::string& base, const MomentosDiferidosBJ& momentos,
                                   int n, int g, int num_vigas, double er, double chi, double Ec,
                                   bool zona_ini, bool zona_fin, double h_ini, double h_fin,
                                   double c_ini, double c_fin, EfectosReologicosBJ& ini,
                                   EfectosReologicosBJ& fin);
// The same for a bar with a bottom slab of modular ratio ni and thickness f at both its stations.
void calcula_efectos_reologicos_li_bj(const std::string& base, const MomentosDiferidosBJ& momentos,
                                      int n, int g, int num_vigas, double er, double chi, double Ec,
                                      bool zona_ini, bool zona_fin, double h_ini, double h_fin,
                                      double c_ini, double c_fin, double ni, double f_ini,
                                      double f_fin, EfectosReologicosBJ& ini,
                                      EfectosReologicosBJ& fin);

// The step. `barra_paso` shows the step ("Ejecutando Preproceso Efectos Diferidos", "Preproceso
// acabado"), `barra_accion` the current action and the structure type (null: the principal status
// sink). A structure type other than twin girder shows "Tipo de estructura no válida: Debe ser
// BIJACENA" and ends the step before its own files are written; a missing creep table shows
// "No existe archivo MOMENTOS_TrostDiferido.txt en carpeta OUT" and ends it.
void preproceso_efectos_diferidos_bj(SalidaEstado* barra_paso = nullptr,
                                     SalidaEstado* barra_accion = nullptr);
