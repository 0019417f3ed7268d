#pragma once
// The section object: one cross-section (`datos`) with its own table of laws (`materiales`) and
// load cases (`esfuerzos`), the folder and name of its section file and the result arrays of its
// last moment-curvature diagram.
//
// Geometry: metres, y horizontal, z vertical as held (the engine's z points downwards; the steel
// profiles of the handbook are built with z upwards). Parts 1..50, points and bars 1..500.
// Rotating a point by an angle a (radians, about the origin): y' = y cos a + z sin a,
// z' = -y sin a + z cos a.
//
// Inactive parts (`inactiva` set) are left out of the limits, the widths, the fibre levels and
// the property sums over the section (not the bar area), while their geometry is kept, so that a
// section written after a query still holds them. AnulaPartesInactivas clears them only when a
// caller asks for it.

#include <string>

#include "common/tabla.hpp"
#include "section/esfuerzos.hpp"
#include "section/estados_ultimos.hpp"
#include "section/materiales.hpp"
#include "section/registros.hpp"

namespace ui {
class DataSet;
class Chart;
}

// Where the points a section object holds stand against the coordinates of its section file.
// The reader turns a "Gen" or "Cir" section over (z upwards in the file, downwards as held), moves
// its y origin and, when asked, centres it; a section built in memory stands as its builder put
// it, in the file convention of its own type. The writer takes every point back to the file
// through this record:
//   y in the file = y + desplazamiento_y
//   z in the file = invertida ? z_inversion - (z + desplazamiento_z) : z + desplazamiento_z
// and turns it over once more, z := z_inversion - z, when the points were read from a file of the
// other convention than the type written (a "Gen" section saved as "GEN", say): the file then
// holds the points as they stand held, uncentred, so that it reads back with the same origin (z
// from the highest fibre, as the reader of the first file put it). Metres.
struct OrigenPuntos {
  bool leidos = false;             // as a reader left them; false: as built
  bool archivo_invertido = false;  // the file read gives z upwards (its type is turned over)
  bool invertida = false;
  double z_inversion = 0.0;
  double desplazamiento_y = 0.0;
  double desplazamiento_z = 0.0;
};

class TSeccion {
 public:
  TMateriales materiales;  // laws 1..100; the law of a part is materiales law `ley`
  seccion datos;
  int parte_activa = 0;  // part shown in the section-part window
  std::string carpeta_seccion;
  std::string nombre_archivo;  // with or without ".sec"
  // The file the reader last read (system form): carpeta_seccion, "Auxiliar\" for an auxiliary
  // section, and nombre_archivo.
  std::string archivo_leido;
  // The section file: carpeta_seccion and nombre_archivo joined by one "\" (system form; the
  // reader completes both before it opens the file), "" without a name; the file the reader read
  // (an auxiliary section's, in the "Auxiliar" sub-folder) while folder and name are still those
  // it was read by. For the messages.
  std::string ArchivoSeccion() const {
    if (nombre_archivo.empty()) return {};
    const std::string carpeta = carpeta_seccion.empty() || carpeta_seccion.back() == '\\'
                                    ? carpeta_seccion
                                    : carpeta_seccion + "\\";
    if (!archivo_leido.empty() && archivo_leido == carpeta + "Auxiliar\\" + nombre_archivo)
      return archivo_leido;
    return carpeta + nombre_archivo;
  }
  TEsfuerzos esfuerzos;
  // Where the points of `datos` stand against the file's coordinates (set by the reader, its
  // turn-over and its moves of the origin; cleared by the builders).
  OrigenPuntos origen_puntos;
  // Results of the last moment-curvature diagram, one entry per point.
  TReales mc_momentos;
  TReales mc_curvaturas;
  TReales mc_profundidades;
  TBooleanos mc_rotura;  // whether the ultimate curvature was found
  TEnteros mc_clases;    // section class of the point's strain plane
  double resistencia_parte1 = 0.0;  // MPa, law of part 1 (set by the reader)
  double resistencia_barras = 0.0;  // MPa, law of the last bar part after part 1
  double modulo_referencia = 0.0;   // modulus of the law of part 1

  // Empty section; the materials log is "RUd.log".
  TSeccion();

  // --- Point generation ---
  // Regenerates the outline of part n from its parameters (kinds "T", "C", "A"; other kinds keep
  // their points) and copies it to the saved outline. After "C" and "A" `num_puntos` holds the
  // generated count, after "A" `radio` the inner radius. A circle or a ring is generated solid in
  // the frame the points stand in (PuntosConZHaciaArriba; rutinas_seccion.hpp,
  // coloca_contorno_circulo), whatever the section's type.
  void GeneraPuntosParte(int n);
  // Whether the points held stand with z upwards: those of a "Gen" or "Cir" section as its file
  // gives them or as its builder put them, until the reader turns them over (origen_puntos).
  bool PuntosConZHaciaArriba() const;

  // --- Extreme coordinates and widths ---
  void CalculaLimitesParte(int n, double& ymin, double& ymax, double& zmin, double& zmax) const;
  void CalculaLimites(double& ymin, double& ymax, double& zmin, double& zmax) const;
  void CalculaAnchosParte(int n, double& ancho_zmax, double& ancho_zmin) const;
  void CalculaAnchosExtremos(double& ancho_zmax, double& ancho_zmin) const;
  // num_barras for kinds "P" and "p", otherwise num_puntos.
  int NumeroPuntosParte(int n) const;

  // --- Rotated section and fibre levels (the section is left exactly as it was) ---
  void GiraYCuentaFibras(int& num_niveles, double angulo) const;
  // `niveles` must be sized by the caller (GiraYCuentaFibras for the same angle); a level past its
  // end is a range error.
  void CalculaLimitesGirada(double& canto, double& def_zmin, double factor, double referencia,
                            double& def_zmax, int& num_niveles, TReales& niveles,
                            double& nivel_max, double& nivel_min, double& zmin, double& zmax,
                            double angulo) const;

  // --- Transformations used by the section reader ---
  // Both move every point and bar of every part, whatever its kind (holes and bars included),
  // and the centre of a circle or a ring with its points; the top level of a trapezoid stack
  // stays as read (but under DesplazaPuntos). All three are noted in origen_puntos, so that the
  // writer takes the points back. The turn-over is the reader's: it gives the frame in which the
  // file's predeformations are read, and leaves them as they are; CentraAbscisas moves them with
  // the points (DesplazaPuntos).
  void InvierteOrdenadas();  // z becomes zmax - z
  void CentraAbscisas();     // y origin at the last point of smallest z
  void AnulaPartesInactivas();
  // Every point moves by (-dy, -dz), and the top level of a trapezoid stack ("T", "t") by -dz;
  // every part's imposed deformation moves with its points (mueve_deformacion_impuesta), so that
  // the section carries what it carried; noted in origen_puntos.
  void DesplazaPuntos(double dy, double dz);
  // The points stand as built from now on (the builders call it when they start a section).
  void PuntosComoConstruidos() { origen_puntos = OrigenPuntos{}; }
  // A point held, in the coordinates of a section file of type `tipo` (origen_puntos).
  void CoordenadasArchivo(const std::string& tipo, double& y, double& z) const;

  // --- Part lists ---
  void AsignaGrupoPartes(int desde, int hasta, int grupo);
  void ListaGrupos(TEnteros& lista) const;
  int PrimerGrupoLibre(const TEnteros& lista) const;
  void EscalaDiametros(double factor);

  // --- Thickness-dependent laws ---
  void AjustaLeyesEspesor();

  // --- Section file ---
  // Reads `carpeta_seccion` + `nombre_archivo` into `datos` and the laws of `materiales`. False
  // only when `inactivas` is a comma list with an element that is not a whole number in 1..50.
  bool LeeArchivoSec(bool centrar, const std::string& inactivas, bool auxiliar,
                     bool ajustar_espesores);

  // --- Properties (m, m2, m3, m4; homogenised by the modulus over that of part 1's law) ---
  double CalculaArea() const;
  double CalculaAreaBruta() const;
  double CalculaAreaParte(int n) const;      // 0 for n outside 1..50
  double CalculaPerimetroParte(int n) const;  // 0 for n outside 1..50
  double CalculaInerciaY() const;  // about the horizontal centroidal axis
  double CalculaInerciaZ() const;  // about the vertical centroidal axis
  double CalculaInerciaPolar() const;
  // St Venant torsion constant (m4), homogenised likewise (torsion_seccion.hpp: what counts, the
  // method, the failures); solved once per geometry and weights, then kept for the run.
  double CalculaConstanteTorsion() const;
  // Centroid of the section rotated by `angulo` about the origin (yc and zc are not used).
  double CalculaZg(double yc, double zc, double angulo) const;
  double CalculaYg(double yc, double zc, double angulo) const;
  double CalculaZgParte(int n, double yc, double zc, double angulo) const;
  double CalculaAreaArmadura() const;  // cm2, bars of every bar part, active or not

  // --- Section analysis helpers ---
  // Whether N lies between the axial capacities of the section under almost uniform tension and
  // compression, those of CalculaAxilUniforme (p = -99), imposed strains counted (both bounds
  // included).
  bool AxilDentroDeLimites(double N) const;
  // Tension-stiffening laws of the reinforcement layers (parts 2..) of a reinforced rectangle
  // (a type beginning with "R" or "r"), written as "<nombre>-MPos-TS.MAT" (layer below the
  // centroid) or "<nombre>-MNeg-TS.MAT" in the materials folder; the parts are pointed at them.
  void CreaMaterialesTS(double beta);
  // One record per point of the last moment-curvature diagram, in the fields at positions 0..6.
  void LlenaDatasetMomentoCurvatura(ui::DataSet& dataset) const;
  // Moment about the neutral axis and transverse moment of the stresses of a strain plane.
  void CalculaMomentoPlano(double& M, double kappa, double x, double alfa) const;
  void CalculaMomentoTransversalPlano(double& Mt, double kappa, double x, double alfa) const;
  // My (paired with cos alfa) and Mz (with sin alfa) are moments about the homogenised
  // centroid: My of the stresses times z, Mz of minus the stresses times y.
  // The plane at the angle alfa that carries N and the moment My cos alfa + Mz sin alfa, and the
  // two moments it carries.
  void MomentosParaAngulo(double& kappa, double& x, double N, double My, double Mz, double alfa,
                          double& My_calc, double& Mz_calc, bool& ok) const;
  // The elastic strain plane under N, My, Mz found by a search on the angle (degrees on return;
  // `angulo` unchanged when no plane is found).
  void CalculaSolucionElastica(double& kappa, double& x, double N, double My, double Mz,
                               double& angulo, bool& ok) const;

  // --- Strain limits, steel parts and fire section factor ---
  // Governing failure strains of the laws that limit compression (-1000 when none) and tension
  // (1000 when none).
  double DeformacionLimiteCompresion() const;
  double DeformacionLimiteTraccion() const;
  // A part is structural steel when its law's name begins with "S" or "s" and its specific
  // weight is within 0.5 of 78.5.
  bool EsParteAcero(int n) const;
  // Number of steel parts; `ultima` = number of the last one (unchanged when there is none).
  int CuentaPartesAcero(int& ultima) const;
  // Lowest strength of the steel parts (kN/m2); 235000 without steel parts.
  double CalculaFyMinimo() const;
  // Section factor Am/V (1/m) of the steel of the section, heated on `caras` faces (3 or 4),
  // unprotected or protected by a box or (`contorno`) a contour encasement. Without steel parts
  // `valido` is false and the result 0. The section is left as it was.
  double CalculaAmV(bool protegido, int caras, bool contorno, bool& valido, double& V,
                    double& Am);

  // --- Reinforced rectangle and trapezoid-table sections ---
  // Reinforced-concrete rectangle "REC1" with one layer (As2 = 0) or two, each a strip 0.01 deep;
  // defines laws 1 (concrete) and 2 (reinforcement) and writes them to their material files.
  void CreaRectangularArmada(bool sargin, const std::string& sufijo, double b, double h,
                             double recubrimiento, double As1, double fck, double fyk,
                             double gamma_s, double gamma_c, double As2);
  // A stack of n rectangular steel parts (arrays indexed from 0) of law 1.
  void CreaSeccionTrapecios(int n, const TReales& anchos, const TReales& cantos,
                            const TReales& ysups, const TReales& desplazamientos, double fyk,
                            double gamma_s);
  // The same from the lines of a text table that contain `marca` (fields: width, depth, top
  // level, shift of z), with fyk = 355 and gamma_s = 1.1.
  void LeeSeccionTrapecios(const std::string& archivo, const std::string& marca,
                           char separador);

  // --- Ultimate resistance and interaction ---
  // The engine's ultimate-state searches on this section and its laws (the section is left as it
  // was). Units: kN, kN m, 1/m, m, rad; compression negative; s (+1 or -1) is the sense of bending.
  // Curvature `kappa` and depth `x` at which the section carries N and the moment M about its
  // centroid at the angle alfa; `ok` false when M exceeds the capacity or the search fails.
  void CalculaCurvatura(double& kappa, double& x, double N, double M, double alfa,
                        bool& ok) const;
  // Ultimate curvature `kappa_u` (0.999 of the failure plane's) and depth `x` of the failure plane
  // for N in the sense s; whether the failure plane was found.
  bool CalculaCurvaturaUltima(int s, double& x, double N, double alfa,
                              double& kappa_u) const;
  // Ultimate moment about the centroid for N in the sense s; with `resultado`, whether N has a
  // failure plane at all (calcula_momento_ultimo_seccion).
  double CalculaMomentoUltimo(int s, double N, double alfa) const;
  double CalculaMomentoUltimo(int s, double N, double alfa, ResultadoBusqueda& resultado) const;
  // Axial force on the tension side (`traccion`) or the compression side that, with the moment M
  // (angle 0), brings the section to failure: where the boundary of the interaction diagram meets
  // M, M = 0 included, in compression no further than the uniform capacity
  // (calcula_axil_ultimo_seccion); p and q have no effect. With `resultado`,
  // whether some force on that side gives M and the search settled on it: the value returned
  // otherwise is the search's last trial, no capacity.
  double CalculaAxilUltimo(bool traccion, double M, double p, double q) const;
  double CalculaAxilUltimo(bool traccion, double M, double p, double q,
                           ResultadoBusqueda& resultado) const;
  // The axial capacity of the nearly uniform plane of the tension or compression side, the ends
  // the diagram is drawn between and the axial resistances of the checks: p as in
  // CalculaAxilUltimo (calcula_axil_uniforme_seccion).
  double CalculaAxilUniforme(bool traccion, double p) const;
  // Point (Nu, Mu) of the N-M interaction diagram on the ray from the origin through the design
  // forces (Nd, Md), and the safety factor along that ray: |Mu / Md|, or |Nu / Nd| when Md is 0,
  // or 9999 when both are 0. `convergido` when the search settled on the diagram's boundary, its
  // factor within 1e-7 of itself; the point is then on the diagram, its ends included (in
  // compression the diagram goes no further than the uniform capacity, where it may be cut between
  // both halves' moments). p has no effect.
  double CalculaAgotamientoRadial(bool& convergido, double& Nu, double Nd, double Md, double p,
                                  double& Mu) const;
  // The same, saying how the search ended: encontrado when it converged; sin_solucion when not even
  // the origin (N = 0, M = 0) lies within the diagram (imposed strains that the section cannot
  // carry without forces), so that no point of the ray is on it, or when the section has no
  // failure plane (seccion_con_rotura); sin_convergencia otherwise.
  double CalculaAgotamientoRadial(bool& convergido, double& Nu, double Nd, double Md, double p,
                                  double& Mu, ResultadoBusqueda& resultado) const;

  // --- Derived steel sections (secciones_derivadas.cpp) ---
  // Compactness file: "[COMPACIDAD]", then one line per part, its number in five characters and
  // " B" for a slender plate or " C" otherwise. Reading sets chapa_compacta of the plate parts
  // (a part that is not a plate is always compact).
  void EscribeCompacidad(const std::string& archivo) const;
  void LeeCompacidad(const std::string& archivo);
  // Plate section of the profile held in part n (web strip between y_l and y_r and up to four
  // outstands), written as a section file in the "Auxiliar" sub-folder; this section is unchanged.
  void CreaSeccionCortante(int n, const std::string& sufijo, double y_izq, double y_der, double tf,
                           double b, double tw, double h, double r, double d, bool angular) const;
  // Band section of the plate section held here: part n cut at z_inf < z_sup into the straight web
  // and the root zones, written (twice: raw, then with factors and plate marks) in "Auxiliar".
  void RecortaSeccionFranja(int n, const std::string& sufijo, double z_sup, double z_inf, double r,
                            double tf, double tw, double d, int familia) const;
  // Additional moment (kN m) of the effective section under the uniform compressive strain eps:
  // axial capacity times the shift of the centroid when the slender plates are reduced. Works on
  // a copy: this section is left exactly as it was. chi is not used.
  double CalculaMomentoAdicionalEficaz(double eps, double chi) const;
  // --- Moment-curvature diagrams, buckling reduction and plate sums (momento_curvatura.cpp,
  // pandeo.cpp) ---
  // Moment-curvature diagram under N (angle 0), n >= 1 steps per sense, mode 'F' (both senses),
  // 'N' (negative) or 'P' (positive), either case; fills the mc_ arrays (2n + 1 entries), each
  // point reclassified for its own strain plane.
  void DiagramaMomentoCurvatura(int n, char modo, double N);
  // The same, returning the extreme moments of the two branches with their curvature and depth,
  // and plotting each point (curvature x 1000, moment) into series `serie` of the chart when
  // `dibuja` is set (a null chart is never touched).
  void DiagramaMomentoCurvaturaTexto(int n, double& m_max, double N, double& curv_m_max,
                                     double& x_m_max, double& m_min, double& curv_m_min,
                                     double& x_m_min, ui::Chart* grafico, char modo, bool dibuja,
                                     const std::string& texto_titulo, const std::string& titulo_x,
                                     const std::string& titulo_y, int serie);
  // Flexural buckling reduction factor (EN 1993-1-1 6.3.1.2) of the governing axis for the
  // compression |N| with buckling lengths Ly, Lz and imperfection factors alpha_y, alpha_z; L and
  // alpha receive those of the governing axis (y on a tie). A zero length or second moment throws
  // ErrorCalculo.
  double CalculaChiPandeo(double N, double Ly, double Lz, double alpha_y, double alpha_z,
                          double& L, double& alpha) const;
  // Class of the section under the axial force N in the bending plane rotated by `angulo`.
  int CalculaClase(TEnteros& clases, double N, double angulo);
  // Plate sums of the flange contribution to shear buckling resistance (EN 1993-1-5 5.4).
  void CalculaDatosChapas(const TEnteros& almas, const TEnteros& alas_1, const TEnteros& alas_2,
                          double& termino_alas, double& suma_tbfy_sen, double& suma_thw2fy,
                          double& suma_btfy_1, double& suma_btfy_2, double& seno_medio) const;
  // --- end of moment-curvature, buckling and plate sums ---

  // --- Steel classes (EN 1993-1-1 Table 5.2) and class strain limits [clasificacion] ---
  // Classes arrays hold one entry per part (index n - 1 for part n): 0 not a plate, 1..4.
  // Both passes point the plate parts, circular tubes and the other parts of their steels at
  // "RP-<fy>" (plastic) or "EC-<fy>" (elastic) laws of their own steel, in slots after the part
  // count, and write those laws to the materials folder: the elastic pass's plane is the elastic
  // one at first yield, for every plate whatever its class. Planes are found on the gross
  // section (no plate cut to its effective width). A tube is classified by d/t, and a section whose
  // only plates are two single outstands, an angle, by the angle rule when both are compressed.
  // CalculaClase (declared above) runs the plastic pass on the failure plane of N, then the
  // elastic pass when the plastic one gives 3.
  // modo 0: uniform compression; 1: for a strain plane, the given one (curvatura != -99), else the
  // failure plane of N (plano_rotura) or the plane carrying N and M. Returns the highest entry.
  int ClasificaPlastico(int modo, TEnteros& clases, double angulo, double N, double M,
                        bool plano_rotura, double curvatura, double z_neutra);
  int ClasificaElastico(int modo, TEnteros& clases, double angulo, double N, double M,
                        bool plano_rotura, double curvatura, double z_neutra);
  // Classes of the panels chapa_c1, chapa_b1, chapa_c2 of part n for the strain plane
  // (z - z_neutra) * curvatura of the section as it stands (already rotated).
  // The first outstand lies at the plate's start, the end where the effective outline begins its
  // panels (chapa_empieza_en_z_mayor of the part as it lies); the passes give it as found on the
  // section before they turned it (`inicio_en_z_mayor`).
  void ClasificaChapa(int n, double z_neutra, double curvatura, bool plastico, int& clase_c1,
                      int& clase_b1, int& clase_c2) const;
  void ClasificaChapa(int n, double z_neutra, double curvatura, bool plastico,
                      bool inicio_en_z_mayor, int& clase_c1, int& clase_b1, int& clase_c2) const;
  // Section class (highest entry) and the first part that has it; cuts the laws of the plate parts
  // and tubes at the strain limits of that class; the plates of class 1 to 3 work whole
  // (chapa_entera: effective widths are for class-4 plates), the others as they were.
  int AplicaLimitesClase(const TEnteros& clases, int& parte_pesima);
  int AplicaLimitesClaseDataset(ui::DataSet& dataset, int& parte_pesima);
  // Classifies the section for a strain plane (section not rotated), re-reads it from its
  // auxiliary section file and cuts the plate laws at the class limits; returns the class.
  int ClasificaPlanoDeformacion(double curvatura, double z_neutra);
  // Plate factor eta of part n's steel from the national-parameter file (1.2 without the file).
  double CalculaEta(int n, const std::string& archivo_ndp, bool eae, bool eae_bis);
  // Parts acting as webs (numbers from 1): those marked 'A' or 'T', and the plates whose long side
  // rises more than `angulo_limite` (rad, 0 .. pi/2) from the horizontal, whichever way their
  // outline runs; marks newly found webs with 'A'.
  void ListaAlmas(TEnteros& lista, double angulo_limite);
  void ClasificaAlas(TEnteros& inferiores, TEnteros& superiores, double angulo_limite);
  // --- end [clasificacion] ---
  // --- Section builders and the handbook's section file writer ---
  // Rolled steel profile from its catalogue dimensions (mm), z upwards, one polygon part of the
  // material `material` (law 1 read from the materials folder). Types: 0 I/H with parallel
  // flanges (h, b, tw, tf, r1), 1 I with tapered flanges (h, b, tw, r1, d, r2), 2 channel with
  // parallel flanges (h, b, tw, tf, r1, d), 3 channel with tapered flanges (h, b, tw, r1, d, r2),
  // 4 angle (h, b, tw, r1, r2). Another type leaves the part without outline.
  void CreaPerfilMetalico(const std::string& designacion, const std::string& material, double h,
                          double b, double tw, double tf, double r1, double d, double r2,
                          int tipo_perfil);
  // Rectangle of one material (width and depth in m): one trapezoid part, type "RMCZ".
  void CreaRectangular(const std::string& material, double ancho, double canto);
  // Appends the parts of `otra` (type becomes "GEN"); a part whose group is already used here
  // takes the first free group (in `otra` too). Each appended part points at its own new law slot
  // (its position), which takes its material.
  void AnadeSeccion(TSeccion& otra);
  // Re-reads the section file (centred, plate laws adjusted) and turns every part by `angulo`
  // (rad) about the origin, counter-clockwise in (y, z): y' = y cos a - z sin a,
  // z' = y sin a + z cos a; every point and bar of every kind turns, the centre of a circle or a
  // ring with its points, and every imposed deformation with them (an imposed curvature then
  // grows across y as well: predef_curv_y). The saved outlines take the turned points.
  void GiraSeccion(double angulo);
  // Whether the named section file, in this section's folder, can be read (materials included).
  bool CompruebaSeccion(const std::string& nombre) const;
  // Writes the section as carpeta_seccion [+ "Auxiliar\"] + datos.nombre + ".SEC" in the common
  // section-file syntax with the handbook's plate data, its points taken back to the file's
  // coordinates (origen_puntos), so that reading the file gives this section again.
  // `ConvierteTrapecios`: trapezoid parts become polygon parts in the section itself. Parts are
  // normalised in place (factor, plate flags). The file is made whole before it is created
  // (section/escritura_seccion.hpp): a value that is not finite throws ErrorCalculo naming the
  // file before anything is written, a file that cannot be created halts after the creation's
  // message, a write failure throws ErrorES and leaves no half file.
  void EscribeSeccionGolt(bool ConvierteTrapecios, bool EnAuxiliar);
  // --- end of section builders and the handbook's section file writer ---
};
