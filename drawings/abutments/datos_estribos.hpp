#pragma once
// The abutment data set of one run of the abutment drawings: the geometry of each abutment body
// and its foundation, the wing walls, the bearings, the deck cross-fall, the foundation levels,
// the rows of the deck setting-out files (.re0, .re1, .re3, .re5, .re6, .A03), the setting-out
// tables computed from them and the reinforcement data; and the deck tables and sizes that live
// from one run to the next.
//
// Rules kept by every reader and writer:
//   - Values read from the point file are held as text, as written after the number check, and
//     converted to reals (point as decimal separator) where they are used. A text no reader
//     filled reads "0" once its reader has cleared the record (a record no reader touched holds
//     empty texts). Values computed by the program are reals or 32-bit integers.
//   - Per-abutment arrays have entries 1 to 10; wing-wall arrays 1 to 20 (1 left and 2 right
//     wing of abutment 1, 3 left and 4 right wing of abutment 2). Lengths in metres; azimuths and
//     orientations in grads.
//   - Every table is checked: an index out of its bounds ends the request (ErrorRango).

#include <cstdint>
#include <string>

#include "common/tabla.hpp"
#include "drawings/detailing/replanteo_barras.hpp"
#include "drawings/shell/ayudas_planos.hpp"

// ---- Bounds ----
inline constexpr int kMaxEstribos = 10;
inline constexpr int kMaxAletas = 20;
inline constexpr int kMaxApoyosEstribo = 50;       // positions d and .re3 rows an abutment
inline constexpr int kColumnasReplanteoApoyos = 15;  // bearings the setting-out table holds
inline constexpr int kMaxLucesTablero = 43;
inline constexpr int kMaxSoportesTablero = 44;
inline constexpr int kMaxSeccionesTablero = 1291;
inline constexpr int kMaxSeccionesDibujar = 50;
// Front columns NF of an open (EAB, SAB) body: under a deck of 30 m or so, columns a metre or more
// wide with as much clear between them, an abutment holds some fifteen; 50 leaves room for any
// deck a road carries. Each column is drawn in the front elevation and the plan.
inline constexpr int kMaxColumnasFrontalesEst = 50;

// ---- Abutment body and foundation (one abutment) ----
struct datos_geometria {
  std::string tipo;            // "EC1", "EC2", "EAB", "EFL" or "SAB"
  std::string numero_estribo;
  std::string cimentacion;
  std::string terreno;
  std::string reserva;         // never filled
  std::string Lt;
  std::string Lp;
  std::string Hz;
  std::string Bz;              // "CPA" when the data is not a number
  std::string total_pilotes;
  std::string numero_filas;
  std::string diametro;        // 3 decimals
  std::string voladizo_encepado;
  std::string npy;
  std::string npz;
  std::string dpy;
  std::string dpz;
  std::string arroba;          // fifth value of the second line of EAB and SAB bodies
  std::string NF;
  std::string SF;
  std::string Bs;
  std::string P;
  std::string CF;
  std::string Hc;
  std::string Bi;
  std::string Hm;
  std::string Bm;
  std::string Bt;
  std::string Ht;
  std::string Hl;
  std::string Hl1;
  std::string Hl2;
  std::string Pt;
  std::string bl;              // "0.30"
  std::string separacion_neoprenos;
  double Ht1 = 0.0;
  double Ht2 = 0.0;
  double Ht3 = 0.0;
  double entrega = 0.0;
  double junta = 0.0;          // entrega_mas_junta - entrega
  double entrega_mas_junta = 0.0;
  double excentricidad = 0.0;
  double he1 = 0.0;
  double he2 = 0.0;
  double he3 = 0.0;
  double resguardo_transversal = 0.0;
  double resguardo_longitudinal = 0.0;
  double ancho_losa_transicion = 0.0;
  double espesor_losa_transicion = 0.0;
  double cajeado = 0.0;
  double cama = 0.0;
  double resguardo_neoprenos = 0.0;
  std::string angulo_inf;      // "45" when the data is not a number
  std::string param_inf;
  std::string anch_muro;
  std::string alt_muro;
  double potencia_terreno = 0.0;
  double cos_esvi = 0.0;
  std::int32_t numero_apoyos = 0;
};

// Every text "0" and every real 0; numero_apoyos is kept.
void pon_ceros_geometria(datos_geometria& g);

// ---- Wing wall ----
struct datos_geometria_aletas {
  std::string L = "0";
  std::string tipo = "0";  // "ALE", "MVL" or "A+M"
  std::string Ca = "0";
  std::string Cp = "0";
  std::string Cf = "0";
  std::string ba = "0";
  std::string p = "0";
  std::string ly = "0";
};

// ---- Bearings of one abutment ----
struct datos_geometria_apoyos {
  std::string numero_apoyos;
  std::string altura_bruta;
  std::string ancho;
  std::string largo;
  std::string tipo_provisional;
  std::string tipo_definitivo;  // "0"/"1" elastomeric, 2 free, 3 fixed, 4 guided pot bearing
  std::string altura_neta;
  TablaFija<std::string, 1, kMaxApoyosEstribo> d;  // position of each bearing
  double angulo_peralte = 0.0;  // radians
  std::string deno;
  std::string L1;
  std::string L2;
  std::string ws;
  std::string deno_numero;
  std::string da;
  std::string d0;
  std::string di;
  std::string th;
  std::string h;
  std::string ta;
  std::string tb;
  std::string tr;
  std::string tl;
  std::string t6;
  std::string tp;
  std::string dt;
  std::string bp;
  std::string ls;
  std::string v;
};

// Every text "0" (of the positions only d[1..10]) and angulo_peralte 0.
void pon_ceros_apoyos(datos_geometria_apoyos& a);

struct peralte {
  std::string peralte;
};

struct cotas_cimentacion {
  std::string cota;
};

// ---- Setting-out file rows ----
// Axis row of one abutment (.re6).
struct replanteo_6 {
  std::string estribo, PK, sobreespesor, x, y, Az;
};

// One point row of the .re5 file.
struct A_pto {
  std::string estribo, b, d, Pk, z_eje, per, z_aleta, x, y, longitud;
};
using T_A_pto = TablaFija<A_pto, 1, 20>;

// Wing setting-out of one abutment (.re5): rows 1 to 4 filled.
struct replanteo_5 {
  T_A_pto puntos;
};

// One deck end in elevation (.re0).
struct punto_replanteo_0 {
  std::int32_t numero = 0;
  double PK = 0.0, x = 0.0, y = 0.0, valor_5 = 0.0;
  double cota_1 = 0.0, cota_2 = 0.0, cota_3 = 0.0;
  double pendiente = 0.0;  // gradient of cota_1 against PK towards the neighbour point
};
// Entry 1 `inicio` (abutment 1), entry 2 `final` (abutment 2).
struct replanteo_0 {
  TablaFija<punto_replanteo_0, 1, 10> punto;
  punto_replanteo_0& inicio() { return punto[1]; }
  punto_replanteo_0& final_() { return punto[2]; }
};

// One deck end in plan (.re1).
struct punto_replanteo_1 {
  std::int32_t numero = 0;
  double PK = 0.0, x = 0.0, y = 0.0;
  double azimut = 0.0, orientacion = 0.0;  // grads
  double valor_7 = 0.0;
  double esviaje = 0.0;  // radians: 100 - (azimut - orientacion) grads
  double cos_esvi = 0.0, sen_esvi = 0.0;
  double reserva = 0.0;
};
// Entry 1 `inicio` (abutment 1), entry 2 `final` (abutment 2).
struct replanteo_1 {
  TablaFija<punto_replanteo_1, 1, 10> punto;
  punto_replanteo_1& inicio() { return punto[1]; }
  punto_replanteo_1& final_() { return punto[2]; }
};

// One bearing row of the .re3 file.
struct fila_replanteo_3 {
  double PK = 0.0, apoyo = 0.0, numero_neopreno = 0.0, ZNeopS = 0.0, ZNMB = 0.0, ZAP = 0.0;
};
// Per abutment 1..10, rows 1..50.
struct replanteo_3 {
  TablaFija<TablaFija<fila_replanteo_3, 1, kMaxApoyosEstribo>, 1, kMaxEstribos> estribo;
};

// One deck end of the .A03 file.
struct extremo_A03 {
  std::int32_t numero = 0;
  TablaFija<double, 1, 4> linea_1;
  TablaFija<double, 1, 3> linea_2;
  TablaFija<double, 1, 3> linea_3;
  double linea_3_1 = 0.0;  // repeats linea_3[1]
};
struct replanteo_A03 {
  extremo_A03 inicio;
  extremo_A03 final;
};

// ---- Setting-out tables computed from the rows ----
struct CO_PTO { std::string x, y, z, Az; };
struct AO_PTO { std::string x, y, z; };
using A1_PTO = AO_PTO;
using A2_PTO = AO_PTO;
using A3_PTO = AO_PTO;
using A4_PTO = AO_PTO;
struct A00_PTO {
  std::string x, y, z;
  double linea_2_1 = 0.0;
  double linea_2_3 = 0.0;
};
using T_CO_PTO = TablaFija<CO_PTO, 1, kMaxEstribos>;
using T_AO_PTO = TablaFija<AO_PTO, 1, kMaxEstribos>;
using T_A1_PTO = TablaFija<A1_PTO, 1, kMaxEstribos>;
using T_A2_PTO = TablaFija<A2_PTO, 1, kMaxEstribos>;
using T_A3_PTO = TablaFija<A3_PTO, 1, kMaxEstribos>;
using T_A4_PTO = TablaFija<A4_PTO, 1, kMaxEstribos>;
using T_A00_PTO = TablaFija<A00_PTO, 1, kMaxEstribos>;
struct tabla_replanteo_estribos {
  T_CO_PTO CO;
  T_AO_PTO AO;
  T_A1_PTO A1;
  T_A2_PTO A2;
  T_A3_PTO A3;
  T_A4_PTO A4;
  T_A00_PTO A00;
};

struct SUP_PTO {
  TablaFija<std::string, 1, kColumnasReplanteoApoyos> ZNeopS;
  TablaFija<std::string, 1, kColumnasReplanteoApoyos> ZNMB;
};
struct INF_PTO {
  TablaFija<std::string, 1, kColumnasReplanteoApoyos> ZAP;
};
using T_SUP_PTO = TablaFija<SUP_PTO, 1, kMaxEstribos>;
using T_INF_PTO = TablaFija<INF_PTO, 1, kMaxEstribos>;
struct tabla_replanteo_apoyos {
  T_SUP_PTO SUP;
  T_INF_PTO INF;
};

// ---- The data set of one run ----
using TGeometriaEstribos = TablaFija<datos_geometria, 1, kMaxEstribos>;
using TAletasEstribos = TablaFija<datos_geometria_aletas, 1, kMaxAletas>;
using TApoyosEstribos = TablaFija<datos_geometria_apoyos, 1, kMaxEstribos>;
using TCotasCimentacion = TablaFija<cotas_cimentacion, 1, kMaxEstribos>;
using TReplanteo5 = TablaFija<replanteo_5, 1, kMaxEstribos>;
using TReplanteo6 = TablaFija<replanteo_6, 1, kMaxEstribos>;
using TNumeroApoyos = TablaFija<std::int32_t, 1, kMaxEstribos>;

struct DatosEstribos {
  TGeometriaEstribos geometria;
  TAletasEstribos aletas;
  TApoyosEstribos apoyos;
  peralte peralte_losa;
  TCotasCimentacion cotas;
  TReplanteo5 re5;
  TReplanteo6 re6;
  replanteo_0 re0;
  replanteo_1 re1;
  replanteo_3 re3;
  replanteo_A03 A03;
  tabla_replanteo_estribos tabla_estribos;
  tabla_replanteo_apoyos tabla_apoyos;
  TArmadurasEstribos armadura;
  std::int32_t numero_estribos = 0;
  TNumeroApoyos numero_apoyos;  // bearing counts
};

// ---- Deck tables (live from one run to the next) ----
struct TLucesTableroEst {
  std::int32_t numero_luces = 0;
  TablaFija<double, 1, kMaxLucesTablero> luz;
  double longitud_total = 0.0;  // rounded to hundredths
};

struct SeccionTableroEst {
  TablaFija<double, 1, 9> geometria;
  double azimut = 0.0, orientacion = 0.0;  // grads
  bool riostra = false;  // the line came from the diaphragm file
  double PK = 0.0, x = 0.0, y = 0.0, cota_1 = 0.0, cota_2 = 0.0, cota_3 = 0.0;
};
struct TSeccionesTableroEst {
  std::int32_t numero_secciones = 0;
  TablaFija<SeccionTableroEst, 1, kMaxSeccionesTablero> seccion;
  double reserva_1 = 0.0, reserva_2 = 0.0;
};

struct SeccionDibujarEst {
  std::int32_t punto = 0;  // setting-out point index of the section
  bool marca_1 = false;
  bool marca_2 = false;
};
struct TSeccionesDibujarEst {
  std::int32_t numero = 0;
  TablaFija<SeccionDibujarEst, 1, kMaxSeccionesDibujar> seccion;
};

// What the abutment sheets read of a deck support: all zero for the abutments.
struct ApoyoTableroEst {
  std::int32_t contador = 0;
  double valor = 0.0;
  TablaFija<double, 1, kMaxApoyosEstribo> filas;
};
using TApoyosTableroEst = TablaFija<ApoyoTableroEst, 1, kMaxSoportesTablero>;

// Drawing extents of the sheet last drawn, which the notes and dimension routines of its views
// place their chains by: its box with margins, the same box without margins, and the sheet origin.
struct TExtremosDibujoEst {
  double x_min = 0.0, y_min = 0.0, x_max = 0.0, y_max = 0.0;
  double x_min_sin_margen = 0.0, y_min_sin_margen = 0.0;
  double x_max_sin_margen = 0.0, y_max_sin_margen = 0.0;
  double x0 = 0.0, y0 = 0.0;
};

extern TLucesTableroEst luces_tablero_est;
extern TSeccionesTableroEst secciones_tablero_est;
extern TSeccionesDibujarEst secciones_dibujar_est;
extern TApoyosTableroEst apoyos_tablero_est;
extern TExtremosDibujoEst extremos_dibujo_est;
// Situation of the intermediate-section (80) and diaphragm (25) entries and the typologies (20)
// of the deck's transverse reinforcement.
extern Reg_ArmaduraPasivaTransversal armadura_transversal_est;

// ---- Deck sizes ----
extern std::int32_t numero_vanos;
extern std::int32_t divisiones_vano;
extern std::int32_t numero_soportes;
extern std::int32_t numero_luces_tablero;
extern std::int32_t numero_secciones_tablero;
extern std::int32_t apoyos_por_soporte;
extern std::int32_t numero_secciones_dibujar;
extern std::int32_t numero_transversal;
extern std::int32_t numero_riostra;
extern std::int32_t filas_tipologia;
extern std::int32_t grupos_tipologia;

// Text heights of the sheets, from the DXF settings window at the start of the run.
extern double altura_texto_cotas;
extern double altura_texto_corte;
extern double altura_texto_notas;
extern double altura_texto_titulo;

// ---- The user's settings of the data window ----
// What the readers, the derived dimensions, the sheets and the reinforcement generator read of the
// data window's settings: copied from the window at the start of each run, so that one run sees
// one set of settings. Without a window the record keeps what it holds (the window's initial
// states unless a caller changed them).
struct AjustesDatosEstribos {
  bool cajeado_automatico = true;                           // "Hacer cajeado automático"
  bool esviaje_en_zapata = true;                            // "Esviaje en Zapata"
  bool esviaje_en_estribo = true;                           // "Esviaje en Estribo"
  bool forzar_esviaje = false;                              // "Forzar un esviaje"
  std::string esviaje_forzado_1 = "0";                      // abutment 1, radians
  std::string esviaje_forzado_2 = "0";                      // the other abutments, radians
  bool resguardo_transversal_en_longitud = true;            // "Añadir a longitud de zapata ..."
  bool resguardo_longitudinal_en_ancho = false;             // "Añadir al ancho de la zapata ..."
  bool losa_transicion = true;                              // "Quieres losa de transición?"
  std::string bl = "0.30";                                  // the edit of that group, as typed
  std::string refuerzo_mensula = "Ø0a0.00";                 // "Refuerzo Mensula"
  std::string losa_longitudinal_superior = "Ø12a0.20";      // "Longitudinal Superior losa ..."
  std::string losa_longitudinal_inferior = "Ø20a0.20";      // "Longitudinal Inferior losa ..."
  std::string losa_transversal = "Ø12a0.20";                // "Transversal losa de transición"
  std::string losa_ancla = "Ø20a1.00";                      // "Ancla"
  std::string piel_cargadero = "Ø0a0.00";                   // "Armadura de piel bajo cargadero"
  bool armado_con_cercos = true;                            // "Armado con cercos"
  bool armado_con_barras = false;                           // "Armado con barras"
};
extern AjustesDatosEstribos AjustesEstribos;

// ---- Window touch-points ----
// The data window mirrors what the readers read into its grids and edits; the engine reaches it
// only through this interface. Without a window (nullptr) nothing is mirrored.
class VentanaDatosEstribos {
 public:
  virtual ~VentanaDatosEstribos() = default;
  // Writes a cell of the grid named `rejilla` ("StringGrid1" ... "StringGrid17"; column, row as
  // the grid counts them, row 0 being the titles). A grid too small for the cell grows to fit.
  virtual void pon_celda(const std::string& rejilla, int columna, int fila,
                         const std::string& valor) = 0;
  // Writes the text of the edit named `control` ("Edit1" ... "Edit42"; Edit1 holds the header of
  // the block last read).
  virtual void pon_texto(const std::string& control, const std::string& valor) = 0;
  // Shows or hides the grid named `rejilla` (the bearing page shows, for each abutment, either its
  // elastomeric-bearing grid or its pot-bearing grid).
  virtual void muestra_rejilla(const std::string& rejilla, bool visible) {
    (void)rejilla;
    (void)visible;
  }
  // The point file the readers are about to read (system form): the window names it in its title.
  virtual void pon_archivo_datos(const std::string& archivo) { (void)archivo; }
  // Copies the window's settings into `ajustes`.
  virtual void copia_ajustes(AjustesDatosEstribos& ajustes) const { (void)ajustes; }
};

// The window the readers mirror into; nullptr when there is none.
extern VentanaDatosEstribos* VentanaEstribos;

// The header one reader passes to the next (the hidden edit of the data window).
extern std::string cabecera_pasada_est;
// Sets cabecera_pasada_est and mirrors it in the window's hidden edit "Edit1".
void pasa_cabecera_est(const std::string& cabecera);

// AjustesEstribos from the data window, when there is one.
void toma_ajustes_estribos();
