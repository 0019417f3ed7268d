#pragma once
// The plane-frame model of the linear frame analysis: a frame (TEstructura) of straight bars
// (TBarra) joined at nodes (TNudo), the loads on the bars (TCargaP, which also serves as a row of
// the main window's load table) and the groups of bars that follow on with one direction
// (TBarrasAlfa).
//
// Units are kN and m. Every node has six degrees of freedom, indexed 0 to 5 in every six-entry
// table: displacement along X, Y, Z, rotation about X, Y, Z. Global degree of freedom
// 6·(n - 1) + j belongs to node n (from 1) and index j. A bar's twelve end values hold its first
// end in 0 to 5 and its second end in 6 to 11, on local axes.
//
// Senses of rotations and moments. A node's rotation and moment 3 turn about +X and 5 about +Z
// (right hand), 4 about -Y: counter-clockwise seen with X to the right and Z upwards, as the
// frame's plane is drawn. On a bar, 3 turns about local +x and 5 about +z, 4 about -y: the slope
// dw/dx of the bar (local axes in TBarra::CalculaGeometria). SignoGiro holds these signs.
//
// Stiffness of supports and connections: 0 free, 1e30 or more fixed, anything between a spring.
//
// The methods are implemented by topic: the model, geometry, searches and the index of a node
// table in estructura.cpp; the bar element in barra.cpp; loads and load terms in cargas_barra.cpp;
// numbering, assembly and solution in solucion_lineal.cpp; the structure file and model
// generation in archivo_estructura.cpp; load hypotheses and the load table in hipotesis.cpp; the
// export to the non-linear analysis in exporta_xmat.cpp; views and picking in
// vistas_estructura.cpp; the drawing of the model, loads and reactions in dibujo_estructura.cpp;
// diagrams and the deformed shape in diagramas_estructura.cpp. Hypothesis results and their
// envelopes are in resultados_hip.hpp.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/matriz.hpp"
#include "common/tabla.hpp"
#include "section/seccion.hpp"
#include "ui/color.hpp"

// Window-layer types that the loading and drawing routines take.
namespace ui {
class DataSet;
class Edit;
class Image;
}  // namespace ui

// Three values (start, middle and end stations of a bar; a point's X, Y, Z; a local axis).
using TTresReales = TablaFija<double, 0, 2>;
// Six values, one per degree of freedom of a node.
using TSeisReales = TablaFija<double, 0, 5>;

// Stiffness from which a support or a connection counts as fixed.
inline constexpr double RigidezFija = 1e30;
// Value written for a fixed support or a rigid connection.
inline constexpr double RigidezInfinita = 1e99;
// Connection stiffness of a hinge given without a value.
inline constexpr double RigidezArticulacion = 1e-4;

// Sign of the right-hand rotation about axis i (0 x, 1 y, 2 z) in rotation and moment 3 + i, of
// a node (global axes) as of a bar end (local axes).
inline constexpr double SignoGiro[3] = {1.0, -1.0, 1.0};

// Global number (from 0) of degree of freedom j (0 to 5) of node n (from 1).
constexpr std::int32_t GradoLibertadGlobal(std::int32_t n, int j) { return 6 * (n - 1) + j; }

// The local axes of a bar of direction (dx, dy, dz), its second end less its first (not zero):
// x along the bar; y horizontal, normal to it, (-dy, dx, 0) normalised, or +Y for a vertical bar;
// z = x × y (upwards, or -X on a bar going up and +X on one going down).
void EjesLocales(double dx, double dy, double dz, TTresReales& eje_x, TTresReales& eje_y,
                 TTresReales& eje_z);

// A node: of the node table, or a bar's own copy of one of its ends.
class TNudo {
 public:
  double X = 0.0, Y = 0.0, Z = 0.0;  // [m]
  TSeisReales Muelles;               // support stiffness per degree of freedom
  TSeisReales Reacciones;            // reactions of the last solution (0 where free)
  std::int32_t Numero = 0;           // node number (from 1)
  std::int32_t NumIncidencias = 0;
  // "<bar>-<I|F>|<node at the other end>", one per bar end meeting the node.
  Arreglo<std::string> Incidencias;
  TMatriz Desplazamientos;  // 6 x 1, displacements of the last solution

  // --- Band width ---
  // Writes the distinct neighbour numbers (from the incidences) into `vecinos` from its first
  // element, returns their count and sets `ancho` to the largest |neighbour - Numero|.
  int CalculaAnchoBanda(Arreglo<std::int32_t>& vecinos, std::int32_t& ancho) const;
};

// Below this in each of X, Y and Z [m], a bar end lies at a node of the node table.
inline constexpr double ToleranciaNudo = 1e-6;

// The places of the nodes of a node table, hashed in cubic cells, so that the node at a bar end is
// looked for among the nodes of the one or two cells around it on each axis instead of the whole
// table. The index follows its table as the table grows: each search first takes in the nodes
// appended since the last one, and a table found shorter than what was taken in (cleared, or
// rebuilt) is taken in anew. A node is not expected to move once taken in; a table whose nodes
// move is emptied and filled again (as the numbering does).
class IndiceNudos {
 public:
  // Lowest index (from 0) among the nodes of `nudos` whose X, Y and Z each differ from (x, y, z)
  // by less than ToleranciaNudo; -1 when there is none.
  std::int32_t Busca(const std::vector<TNudo>& nudos, double x, double y, double z);
  // Forgets every node taken in and releases its memory.
  void Vacia();

 private:
  struct Celda {
    std::int64_t i = 0, j = 0, k = 0;
    bool operator==(const Celda&) const = default;
  };
  struct HashCelda {
    std::size_t operator()(const Celda& c) const noexcept;
  };
  static Celda CeldaDe(double x, double y, double z);
  void TomaNudos(const std::vector<TNudo>& nudos);

  // Last node taken in of each cell; siguiente_[n] is the node taken in before n in n's cell (-1
  // after the first).
  std::unordered_map<Celda, std::int32_t, HashCelda> ultimo_;
  std::vector<std::int32_t> siguiente_;
};

// The node table: nodes in order (node n is element n - 1) and the index of their places that
// BuscaNudoCoincidente keeps.
class TNudos : public Arreglo<TNudo> {
 public:
  using Arreglo<TNudo>::Arreglo;
  // Empties the table and its index.
  void clear() {
    Arreglo<TNudo>::clear();
    Indice.Vacia();
  }

  IndiceNudos Indice;
};

// A load on a bar (first group of fields) or a row of the main window's load table (second group).
class TCargaP {
 public:
  char Tipo =
      ' ';  // table row: 'P' force, 'M' moment, 'q' distributed force, 'm' distributed moment
  double Qx1 = 0.0, Qx2 = 0.0, Qy1 = 0.0, Qy2 = 0.0, Qz1 = 0.0, Qz2 = 0.0;  // [kN/m or kN]
  double ValorInicial = 0.0, ValorFinal = 0.0;                              // table values
  double Mx1 = 0.0, Mx2 = 0.0, My1 = 0.0, My2 = 0.0, Mz1 = 0.0, Mz2 = 0.0;  // [kN·m/m or kN·m]
  double PosicionInicial = 0.0;  // a: start of the loaded stretch from the bar's first end [m]
  double LongitudCargada = 0.0;  // c: length of the stretch; exactly 0 means concentrated at a
  double LongitudTabla = 0.0;    // table "L [m]"
  double AnguloLocal = 0.0, AnguloDibujo = 0.0;
  double XCarga = 0.0, ZCarga = 0.0;  // global start point of a table row
  std::int32_t GrupoCarga = 0;        // table "Fila de Barras" (from 1)

  // --- Load terms ---
  // Intensities of the six components at x (qx, qy, qz, mx, my, mz).
  TSeisReales IntensidadesEnX(double x) const;
  // Force resultants (x, y, z) of the part of the load before x, or after x.
  TTresReales FuerzasHastaX(double x) const;
  TTresReales FuerzasDesdeX(double x) const;
  // Moments at x (torsion, about y, about z) of the part of the load before x, or after x.
  TTresReales MomentosHastaX(double x) const;
  TTresReales MomentosDesdeX(double x) const;
  // Totals: forces, torsion and the moments about the bar's first end.
  void Resultantes(double& Rx, double& Ry, double& Rz, double& T, double& MyA, double& MzA) const;
};

using TCargasP = Arreglo<TCargaP>;

// A group of bars in bar order with one direction angle ("Fila de Barras").
struct TBarrasAlfa {
  std::int32_t NumBarrasGrupo = 0;
  Arreglo<std::int32_t> BarrasGrupo;  // bar numbers (from 1)
  double AlfaGrupo = 0.0;
  double XIni = 0.0, YIni = 0.0, ZIni = 0.0;  // first end of the group's first bar
  double XFin = 0.0, YFin = 0.0, ZFin = 0.0;  // second end of the group's last bar
};

// A straight bar with parabolically varying section and its element matrices.
class TBarra {
 public:
  TNudo NudoI, NudoF;  // the bar's own copies of its end nodes (never the node table's objects)
  std::int32_t NumSecciones = 0;
  Arreglo<TSeccion> Secciones;
  TTresReales Area;                // [m2] at 0, L/2, L
  TTresReales InerciaY;            // [m4]
  TTresReales InerciaZ;            // [m4]
  TTresReales InerciaTorsion;      // [m4]
  TMatriz K11, K12, K21, K22;      // 6 x 6 blocks of RigidezLocal
  TMatriz K11G, K12G, K21G, K22G;  // the same in global axes
  TMatriz MatrizGiro;              // 6 x 6, global to local
  TMatriz MatrizGiroT;             // 6 x 6, its transpose
  TMatriz RigidezLocal;            // 12 x 12
  TMatriz MatrizGiro12;            // 12 x 12, MatrizGiro in each 6 x 6 block
  double E = 0.0, G = 0.0;         // [kN/m2]
  // E and G came from a line of a structure file (given there, or the reader's defaults): the
  // writer puts them down as the bar holds them, 0 included. A bar made in memory leaves a
  // modulus of 0 (none given) to the reader's defaults.
  bool ModulosDeArchivo = false;
  Arreglo<double> RigidezUniones;  // 12 end-connection stiffnesses
  double Longitud = 0.0;           // [m]
  double Alfa = 0.0;               // direction in the XZ plane, from +X towards +Z, [0, 2π)
  TTresReales EjeX, EjeY, EjeZ;    // direction cosines of the local axes
  std::string Nombre;
  TMatriz CargasEquivalentes;   // 12 x 1, fixed-end load vector, local axes
  TMatriz CargasEquivalentesG;  // 12 x 1, the same in global axes
  TMatriz Esfuerzos;            // 12 x 1, end forces of the last solution
  std::int32_t NumCargas = 0;
  TCargasP Cargas;  // the first NumCargas entries are the bar's loads
  std::string Grupo = "0";

  // --- Model and geometry ---
  // New end nodes, every matrix at its size filled with zeros, twelve rigid end connections.
  // Without `matrices_elemento` the element matrices (the eight stiffness blocks, RigidezLocal,
  // MatrizGiro, MatrizGiroT and MatrizGiro12) are left empty: the element computation
  // (CalculaMatrizRigidez, CalculaRigidezLocal, CalculaMatrizGiro) sizes and fills them before
  // anything reads them. The structure reader creates its bars so: those matrices are most of a
  // bar's memory. The load vectors and the end forces are always created at their size.
  void Inicializa(bool matrices_elemento = true);
  // Longitud, Alfa and the local axes from the end nodes' coordinates.
  void CalculaGeometria();

  // --- Bar element ---
  void CalculaMatrizRigidez();
  void CalculaRigidezLocal();
  void CalculaMatrizGiro();
  // Writes the twelve equations of the element system (12 x 13) into columns 0 to 11;
  // `extremo_inicial`: the first end's displacements are imposed (compatibility rows first).
  void PlanteaSistemaFlexibilidad(TMatriz& sistema, bool extremo_inicial) const;
  // Sets the right-hand side for a unit displacement `indice` (0 to 5) of sign `signo`, solves and
  // leaves the twelve end forces in `fuerzas` (12 x 1).
  void ResuelveColumnaRigidez(TMatriz& sistema, int indice, double signo, double longitud,
                              TMatriz& fuerzas) const;
  double AreaEnX(double x) const;
  // eje: 'y' or 'z'.
  double InerciaEnX(char eje, double x) const;
  double InerciaTorsionEnX(double x) const;
  // Simpson integral over the bar of peso(x) / (E·A(x)) (eje 'x') or peso(x) / (E·I(x)) (eje 'y'
  // or 'z'); peso: 0 → 1, 1 → x, 2 → L - x, 3 → x·(L - x).
  double IntegraFlexibilidad(int intervalos, char eje, int peso) const;
  // Simpson integral of 1 / (G·J(x)).
  double IntegraTorsion(int intervalos) const;

  // --- Loads ---
  void CalculaCargasEquivalentes();
  // Internal force component (0 to 5) at abscissa x from the end forces and the loads.
  double CalculaEsfuerzoEnX(int componente, double x) const;
};

// The frame.
class TEstructura {
 public:
  Arreglo<TBarra> Barras;  // bar k is element k - 1
  TNudos Nudos;            // node table; node n is element n - 1
  std::int32_t NumBarras = 0;
  std::int32_t NumNudos = 0;
  std::int32_t AnchoBanda = 0;  // in nodes
  std::string Carpeta;          // ends with "\"
  std::string NombreArchivo;
  TMatriz MatrizRigidez;  // band storage with the load vector as its last column
  std::int32_t NumGrupos = 0;
  Arreglo<TBarrasAlfa> Grupos;
  Arreglo<double> VectorDesplazamientos;  // 6 · NumNudos
  // The rows of the supported degrees of freedom (Muelles not 0) as the last assembly made them,
  // before any support entered (elastic ones, fixed ones) and before the elimination: what the
  // reactions multiply by the displacements. Every assembly keeps them, so CalculaReacciones
  // needs no second assembly after a solution; one without elastic supports keeps the same rows.
  struct FilaApoyo {
    std::int64_t fila = 0;  // global degree of freedom
    // Its blocks of six band columns that hold any entry not 0: block q is columns 6q to 6q + 5.
    std::vector<std::int32_t> bloques;
    std::vector<double> valores;  // six a block
    double carga = 0.0;           // its load entry
  };
  struct ApoyosEnsamblados {
    std::int32_t NumNudos = 0, AnchoBanda = 0;  // of the band they were taken from
    std::vector<FilaApoyo> filas;               // in the order of their degrees of freedom
  };
  ApoyosEnsamblados FilasApoyos;
  std::string ListaGrupos;                // group names joined with "|"

  // --- Model and searches (valid once the model is numbered) ---
  // Index (from 0) of the first node closer than `tolerancia` to (x, y, z); NumNudos when none.
  bool BuscaNudoPorCoordenadas(double x, double y, double z, double tolerancia,
                               std::int32_t& indice) const;
  // Bars (indices from 0) with the node at an end; `es_inicial` true for the first end.
  int BuscaBarrasDelNudo(std::int32_t nudo, Arreglo<std::int32_t>& barras,
                         Arreglo<bool>& es_inicial) const;
  // First bar index at or after `desde` with the node at an end; -1 when none.
  std::int32_t BuscaBarraConNudo(std::int32_t nudo, std::int32_t desde, bool& es_inicial) const;
  void AgrupaBarrasAlfa();
  // Group number (from 1) holding the bar number; NumGrupos + 1 when none.
  std::int32_t BuscaGrupoDeBarra(std::int32_t barra) const;
  // Group (from 1) and abscissa of the node along it; 0 and 0.0 when none.
  void BuscaPosicionEnGrupo(std::int32_t nudo, std::int32_t& grupo, double& abscisa) const;
  void BorraCargas();

  // --- Numbering, assembly and solution ---
  void NumeraNudos();
  void EscribeIncidencias();
  void CalculaAnchoBanda();
  void EnsamblaMatrizRigidez(bool muelles_elasticos);
  void EnsamblaVectorCargas();
  void EnsamblaRigidezPorNudos(bool muelles_elasticos);
  void AplicaCoacciones();
  void FijaGradoLibertad(std::int32_t nudo, int grado);
  // Returns false (after its message) when the stiffness matrix is singular.
  bool ResuelveSistema();
  void EliminaFila(std::int32_t nudo, int grado);
  void EscribeMatrizRigidez(bool coacciones, bool diagonal);
  void CalculaEsfuerzos();
  void CalculaReacciones();

  // --- Loads from the load table ---
  void AsignaCargaABarra(std::int32_t num_barra, const TBarrasAlfa& grupo, TBarra& barra,
                         const TCargaP& fila);
  // Clips one component of a row to a bar: bar start bs and end be, row start ls and end le (all
  // along the group), the row's length, its two values and type; gives position, length and values.
  static void RecortaCarga(double bs, double be, double ls, double le, double longitud_fila,
                           double q1, double q2, char tipo, double& posicion, double& longitud,
                           double& valor1, double& valor2);

  // --- Structure file and model generation ---
  // Replaces the model by the bars of the file (the previous bars, node table, groups and last
  // solution are dropped), numbers its nodes and writes its incidence file. A reading that fails
  // (a section the bars cannot take, an I/O error) throws and leaves the model as it was, its
  // assembled band matrix aside (frame/archivo_estructura.hpp).
  void LeeEstructura(const std::string& ruta, const std::string& carpeta_proyecto);
  void EscribeEstructura();
  void GeneraModelo(const Arreglo<double>& dx, const Arreglo<double>& dz, double longitud_maxima,
                    const Arreglo<std::string>& secciones, const Arreglo<std::int32_t>& num_barras);
  void LiberaModelo();
  void CalculaLimites(TTresReales& maximo, TTresReales& minimo) const;
  bool ExtremoBarraApoyado(std::int32_t barra, bool inicial) const;
  // Adds a node for bar end `letra` ("I" or "F") of bar index `barra` (from 0), or an incidence to
  // the node at 1-based `posicion` of the table.
  void AnadeNudo(std::int32_t barra, const std::string& letra, TNudos& nudos);
  void AnadeIncidencia(std::int32_t barra, const std::string& letra, TNudos& nudos,
                       std::int32_t posicion);

  // --- Load hypotheses and load tables ---
  // (hipotesis.cpp; the file layouts are in frame/hipotesis.hpp)
  // Puts the hypothesis file Carpeta + nombre + ".HIP" onto the bars and writes the listing
  // Carpeta + nombre + ".HIP.DAT" titled "Hipótesis <numero>". With `reemplaza` (what every
  // caller passes) the bars first lose their loads; without it the rows are added to them. A row
  // that cannot be applied is told and skipped; the others still load the bars. Returns the
  // number of rows that load no bar (noted in the listing and in the program's status line).
  int LeeHipotesis(std::int32_t numero, bool reemplaza, const std::string& nombre);
  // Replaces the records of the loads dataset by the rows of the block "[CARGAS kN,m]" of the
  // structure file `ruta`; a file without the block leaves the dataset as it was, and so does a
  // row whose numbers cannot be read, which ends the request naming the file and the row
  // (ErrorConversion).
  void LeeCargasTabla(const std::string& ruta, ui::DataSet& cargas);

  // --- Export to the non-linear analysis ---
  // (exporta_xmat.cpp) The model file Carpeta + NombreArchivo of the non-linear analysis: the
  // nodes (X and Z of the model become its x and y), bars, supports, three sections a bar, the
  // released bar ends, `num_fases` load phases without node loads, the convergence tolerances and
  // the first phase's load table. The bars must be named by their position ("1", "2" ...), hold
  // three sections and have no elastic connection in the plane; otherwise no file is written and
  // the request ends after a message naming the bar.
  void EscribeXmat(const std::string& titulo, std::int32_t num_fases);
  // Appends the present loads as the load table of one more phase. Only distributed forces
  // (type 'Q' or 'q') with a non-zero Qz1 or Qz2 are written.
  void AnadeCargasXmat();

  // --- Views and picking ---
  // A view looks along one global axis: 'X' shows Y across and Z up, 'Y' shows X across and Z up,
  // 'Z' shows X across and Y up; other letters show nothing. Every picture and every pick fits the
  // bars' bounding box on the view's two axes into the image afresh (margin 0.2, see
  // dibujo_estructura.hpp), so a pixel converted here lands on what the drawing routines drew.
  // The bounding box of the bars (CalculaLimites) on the view's two axes; false (and the four
  // values 0) for a letter other than 'X', 'Y' and 'Z'.
  bool LimitesVista(char vista, double& hmin, double& hmax, double& vmin, double& vmax) const;
  // Model coordinates (h across, v up) of the pixel; (0, 0) for an unknown view letter.
  void ConviertePixelACoord(const ui::Image& imagen, char vista, int px, int py, double& h,
                            double& v) const;
  // Pixel of the model point (h, signo·v): `v_signo` is the vertical coordinate already multiplied
  // by `signo` (every caller passes -1). A pixel beyond the int range is held at its limit.
  void ConvierteCoordAPixel(const ui::Image& imagen, char vista, double h, double v_signo,
                            int signo, int& px, int& py) const;
  // Number (Numero) of the node nearest to (h, v) in the view plane, -1 when none is nearer than
  // 1000 m, and the distance (1000 then). On equal distances the earlier node in the table wins.
  void BuscaNudoCercano(char vista, double h, double v, std::int32_t& nudo,
                        double& distancia) const;
  // Index of the point (x[i], y[i]) nearest to (h, v); `indice` is written only when one is
  // nearer than 1000, `distancia` always (1000 when none).
  void BuscaPuntoCercano(const Arreglo<double>& x, const Arreglo<double>& y, double h, double v,
                         std::int32_t& indice, double& distancia) const;
  // Among the first `n` candidates (bar indices from 0 with their end flags, as given by
  // BuscaBarrasDelNudo) the bar of smallest rating (d(P, NudoF) + d(P, NudoI)) / Longitud: 1 on
  // the bar, above 1 off it. `barra` and `inicial` are written only when a rating is below 1000.
  void BuscaBarraCercana(char vista, int n, const Arreglo<std::int32_t>& barras,
                         const Arreglo<bool>& es_inicial, double h, double v, std::int32_t& barra,
                         bool& inicial) const;
  // h and v become the model coordinates of the pixel, then those of the nearest node when there
  // is one (the letters 'x', 'y', 'z' are taken as upper case). With `redibuja` the model is drawn
  // again and that node ringed in red (radius Width / 200 pixels).
  void ResaltaNudoCercano(int px, int py, ui::Image& imagen, char vista, double& h, double& v,
                          bool redibuja) const;

  // --- Drawing of the model, loads and reactions ---
  // Each call repaints the whole image (bitmap at the control's size, white) from the model.
  // The bars (black, `ancho_barras` pixels) and, with `dibuja_apoyos`, the support symbols of every
  // supported bar end (`ancho_apoyos` pixels, 20 / s · `factor_simbolos` model units across). The
  // box is widened by the four fractions before the fit. With `usa_exclusion`, a bar whose second
  // section's file name contains one of the texts of `exclusion` is not drawn.
  void DibujaEstructura(ui::Image& imagen, char vista, int ancho_barras, int ancho_apoyos,
                        bool dibuja_apoyos, double amplia_arriba, double amplia_abajo,
                        double amplia_izquierda, double amplia_derecha, double factor_simbolos,
                        bool usa_exclusion, const Arreglo<std::string>& exclusion) const;
  // The model (bars one pixel wider than `ancho_estructura`) and the reactions of the last
  // solution whose component letters ('X', 'Z', 'M', upper case) occur in `componentes`:
  // arrows f · 1.25 · D long (D the model's larger extent), labelled with `muestra_valores`.
  void DibujaReacciones(ui::Image& imagen, char vista, const std::string& componentes,
                        int ancho_flechas, int ancho_estructura, bool dibuja_apoyos, double f,
                        bool muestra_valores) const;
  // The model and the loads of the list ('P', 'M', 'q', 'm'; other types skipped). A load whose
  // stretch runs past the end of its bar group is cut there: its LongitudTabla is shortened.
  void DibujaCargas(ui::Image& imagen, char vista, TCargasP& cargas, int ancho_flechas,
                    int ancho_estructura, bool dibuja_apoyos, double f) const;

  // --- Diagrams and deformed shape ---
  // In diagramas_estructura.cpp. DibujaDiagrama and DibujaDeformada draw over the picture
  // already in the image (nothing is cleared), fitted as the model is; an unknown view letter
  // draws nothing.
  // Diagram point i: base (bases_h[i], bases_v[i]), angle angulos[i] (radians from the view's
  // horizontal axis, counter-clockwise), value valores[i] and sign signos[i]; its tip is the base
  // + escala · signo · valor · (cos angulo, sin angulo). The list holds one point per node, or two
  // per bar (first end at 2b, second at 2b + 1). With `contorno` the tip of point i is joined to
  // that of i + 1 when both have the same angle or with `une_todos`; when bar i div 2 has
  // intermediate points (num_intermedios, read as 0 past its end) its curve through them
  // (values, horizontal and vertical coordinates in the three matrices, [bar][point]) is drawn
  // instead. With `ordenadas` each base is joined to its tip. The tips and bases go to the four
  // out arrays (one entry per value). Every input array must hold one entry per value.
  void DibujaDiagrama(ui::Image& imagen, char vista, double escala, const Arreglo<double>& bases_h,
                      const Arreglo<double>& bases_v, const Arreglo<double>& angulos,
                      const Arreglo<double>& valores, const Arreglo<std::int32_t>& signos,
                      ui::TColor color, bool ordenadas, bool contorno, Arreglo<double>& puntas_h,
                      Arreglo<double>& puntas_v, Arreglo<double>& bases_h_dibujadas,
                      Arreglo<double>& bases_v_dibujadas,
                      const Arreglo<std::int32_t>& num_intermedios,
                      const TMatriz& valores_intermedios, const TMatriz& h_intermedios,
                      const TMatriz& v_intermedios, double amplia_arriba, double amplia_abajo,
                      double amplia_izquierda, double amplia_derecha, bool une_todos) const;
  // The deformed shape of the last solution: node i moves from its base point by
  // |escala · cos angulos[i]| times its displacement across the view and |escala · sin angulos[i]|
  // times its displacement upwards (VectorDesplazamientos). With `desplazamientos` each base is
  // joined to its moved point; with `contorno` each moved point to the next node's. One base and
  // one angle per node; the moved points go to the two out arrays.
  void DibujaDeformada(ui::Image& imagen, char vista, double escala, const Arreglo<double>& bases_h,
                       const Arreglo<double>& bases_v, const Arreglo<double>& angulos,
                       ui::TColor color, bool desplazamientos, bool contorno,
                       Arreglo<double>& deformada_h, Arreglo<double>& deformada_v,
                       double amplia_arriba, double amplia_abajo, double amplia_izquierda,
                       double amplia_derecha) const;
  // The model and the diagram of one internal force (componente 1 N, 2 Vy, 3 Vz, 4 Mx, 5 My,
  // 6 Mz) of a results dataset, one record a station ("Barra" from 1, "X_m", "Y_m", "Z_m" and the
  // six forces), plotted normal to each bar. The outline follows the records of a bar and goes on
  // to the next bar's only where both records stand at one point. With `escala_automatica` the
  // scale is worked out from the values' range and the model's size and written into `edit_escala`
  // (3 decimals); the scale drawn is always the one the edit holds (0.01 when its text is not a
  // number).
  void DibujaDiagramaEsfuerzo(ui::Image& imagen, char vista, ui::DataSet& resultados,
                              int componente, bool escala_automatica, ui::Edit& edit_escala,
                              Arreglo<double>& puntas_h, Arreglo<double>& puntas_v,
                              Arreglo<double>& bases_h, Arreglo<double>& bases_v) const;
  // The same for an envelope dataset ("Valor" "Max" or "Min"): the maximum and the minimum curve
  // in one picture at one scale (the automatic one from both curves' values). The dataset's filter
  // text is kept and restored, and filtering is left on.
  void DibujaEnvolvente(ui::Image& imagen, char vista, ui::DataSet& envolvente, int componente,
                        bool escala_automatica, ui::Edit& edit_escala,
                        Arreglo<double>& puntas_max_h, Arreglo<double>& puntas_max_v,
                        Arreglo<double>& puntas_min_h, Arreglo<double>& puntas_min_v,
                        Arreglo<double>& bases_h, Arreglo<double>& bases_v) const;
};

// Whether one of the first `num_nudos` nodes of the table lies at the bar-end node (each coordinate
// within ToleranciaNudo); `posicion` is the 1-based position of the first such node in table order
// (0 when none), and that node's Numero becomes its position. The candidates come from the table's
// index, which takes in the nodes appended since the last search.
bool BuscaNudoCoincidente(std::int32_t num_nudos, TNudos& nudos, const TNudo& nudo,
                          std::int32_t& posicion);
