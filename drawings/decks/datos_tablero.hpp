#pragma once
// The records of the deck drawing programs (prestress geometry, reinforcement in section, deck
// geometry, reinforcement in plan) and of the deck bar schedule, their initialisers and resets.
//
// A run: the driver calls the initialisers of the records it uses, with the counts it has read or
// sized (each initialiser shows its progress line in the menu memo while it works, then clears the
// memo); the readers fill the records; the drawings read them; the driver calls the resets, which
// set the counts back to 0 and release the blocks that some records own.
//
// Conventions:
//   - Tables are 1-based with the bounds given by the constants below; an index outside them ends
//     the request (ErrorRango), never a write past the table. A count read beyond a bound is
//     refused before that by comprueba_limite_tablero (drawings/decks/archivos_tablero.hpp),
//     which the initialisers call on the counts they are given.
//   - Lengths, abscissas, heights and widths in metres; angles and azimuths in grads (400 to the
//     circle, clockwise from north).
//   - The large tables store only the entries written (see common/tabla.hpp), so that zeroing up
//     to the counts in use keeps a small deck small.
//   - The transverse passive reinforcement is Reg_ArmaduraPasivaTransversal of
//     drawings/shell/ayudas_planos.hpp (its typologies: Reg_ArmaduraPasivaTransversal::Tipologia,
//     whose `enteros` are the bar marks).

#include <cstdint>
#include <memory>
#include <string>

#include "common/tabla.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "dxf/entidades_dxf.hpp"

inline constexpr int kMaxVanosTablero = 43;
inline constexpr int kMaxSeccionesTablero = 1291;
inline constexpr int kMaxTramosAligerados = 80;
inline constexpr int kMaxGruposHuecos = 50;
inline constexpr int kMaxHuecosGrupo = 50;
inline constexpr int kMaxFamiliasCables = 100;
inline constexpr int kMaxPuntosCable = 2581;
inline constexpr int kMaxCablesFamilia = 100;
inline constexpr int kMaxSeccionesDibujo = 50;
inline constexpr int kMaxApoyosTablero = 44;
inline constexpr int kMaxAparatosApoyo = 50;
inline constexpr int kMaxFilasApoyo = 5;
inline constexpr int kMaxFustesPila = 100;
inline constexpr int kMaxTiposPila = 10;
inline constexpr int kMaxPuntosContornoPila = 2000;
inline constexpr int kMaxCodigosContornoPila = 100;
inline constexpr int kMaxPuntosSeccionPlanta = 100;
inline constexpr int kMaxAnchosPlanta = 20;
inline constexpr int kMaxPuntosSeccionMixta = 20;
inline constexpr int kMaxPuntosSimbolos = 2000;
inline constexpr int kNumeroExtremosDibujo = 14;
inline constexpr int kMaxLineasListaBarras = 100;
inline constexpr int kMaxTipologiasArmadura = 20;
inline constexpr int kMaxFamiliasIntermedias = 80;
inline constexpr int kMaxFamiliasRiostra = 25;

// ---- Block headers of the deck data file ----

// The deck data file's block headers, picked by position (30 entries, the 30th empty):
//  1 "**DATOS_GENERALES"  2 "**ALIGERAMIENTOS"  3 "**PRETENSADO"  4 "**APOYOS_DEFINITIVOS"
//  5 "**CARACTERISTICAS_MATERIALES"  6 "**ANCLAJE_PRETENSADO"  7 "**DEFINICION_PILAS"
//  8 "**PILAS_SECCIONES_TIPO"  9 "**ANCHO_RIOSTRA"  10 "**ENTREGA"  11 "**SECCIONES_PRETENSADO"
//  12 "**ORDEN_TESADO"  13 "**DIAMETRO_VAINA"  14 "**NUMERO_SECCIONES_ARMADURA_PASIVA"
//  15 "**TIPO_SECCIONES_ARMADURA_PASIVA"  16 "**SITUACION_SECC_TIPO_ARMADURA_PASIVA"
//  17 "**SECC_APOYOS_ARMADURA_PASIVA"  18 "**ANCLAJE_ARMADURA_T1"
//  19 "**SECC_DIBUJAR_ARMADURA_PASIVA"  20 "**SECCIONES_DEFINICION_GEOMETRICA"
//  21 "**SECCION_TIPO_DEFINICION_GEOMETRICA"  22 "**SECCION_A_A_DEFINICION_GEOMETRICA"
//  23 "*ASIGNACION_CABLES_A_TIPOS" (one asterisk)  24 "**TIPO_VARIACION_CANTO"
//  25 "**ANCHO_PILA_CANTO_CURVO"  26 "**NUMERO_QUIEBROS"  27 "**DEFINICION_ZAPATAS"
//  28 "**ZAPATAS_SECCIONES_TIPO"  29 "**COTAS_CIMENTACION"
extern const TablaFija<std::string, 1, 30> CabecerasTablero;

// Headers of the companion files and listing titles.
inline constexpr const char* kCabeceraGeometriaPretensado = "**DEF_GEOM_PRET";  // cable geometry
inline constexpr const char* kCabeceraSeccionesIntermedias = "**GEOMETRIA_SEC_INT";  // ".Int"
inline constexpr const char* kCabeceraGeometriaRiostras = "**GEOMETRIA_RIOSTRAS";    // ".Rio"
inline constexpr const char* kCabeceraReplanteoPlanta = "**REPLANTEO_EN_PLANTA";     // ".Re1"
inline constexpr const char* kTituloDefinicionPretensado = "DEFINICION GEOMETRICA DEL PRETENSADO";
inline constexpr const char* kTituloReplanteoTablero =
    "     REPLANTEO DEL TABLERO RESPECTO DEL EJE DEL PUENTE";
inline constexpr const char* kTituloReplanteoApoyos = "     REPLANTEO DE LOS APOYOS";
inline constexpr const char* kTituloReplanteoAletas = "     REPLANTEO DE ALETAS";
inline constexpr const char* kTituloReplanteoEjePilas = "     REPLANTEO EJE DE PILAS Y ESTRIBOS";

// ---- Spans ----
struct Reg_LucesTablero {
  std::int32_t numero_vanos = 0;                  // 0..43
  TablaFija<double, 1, kMaxVanosTablero> luces;  // along the setting-out polyline of the axis
  double longitud_total = 0.0;                   // sum of the spans, raised to the hundredth
};

// ---- Sections ----
// One setting-out section. Counted in field order, its values are 1-9 `geometria`,
// 10 `acimut_eje`, 11 `acimut_seccion`, 12 `riostra` and 13-18 `replanteo`.
struct Reg_SeccionTablero {
  // The nine values of the section's line in the intermediate sections file (".Int"), or in the
  // diaphragm sections file (".Rio") for a section at a support, in file order: 1 top width,
  // 2 width at the cantilever roots, 3 cantilever edge depth, 4 depth at the cantilever root,
  // 5 depth at the end of the haunch, 6 haunch slope, 7 width at the top of the webs, 8 web
  // height, 9 web slope. The total depth is value 5 + value 8.
  TablaFija<double, 1, 9> geometria;
  double acimut_eje = 0.0;       // values 5 and 6 of the section's ".Re1" line, grads
  double acimut_seccion = 0.0;
  bool riostra = false;          // at a support, read from the diaphragm file
  // Values 2, 3, 4, 6, 7 and 8 of the section's ".Re0" line: station, plan x and y of the axis
  // point, elevation at the axis, elevations of the two edges.
  TablaFija<double, 1, 6> replanteo;
};

struct Reg_SeccionesTablero {
  std::int32_t numero_secciones = 0;   // spans x divisions + 1, at most 1291
  double ancho_riostra_extremo = 0.0;  // the two values under "**ANCHO_RIOSTRA": end diaphragms
  double ancho_riostra_apoyo = 0.0;    // and diaphragms at the piers
  TablaFija<Reg_SeccionTablero, 1, kMaxSeccionesTablero> secciones;  // in deck order
  std::int32_t seccion_tipo = 0;       // section drawn as the type section
  std::int32_t seccion_a_a = 0;        // section drawn as section A-A
  TablaFija<bool, 1, 9> partes_a_a;    // switches of the A-A drawing
};

// ---- Voids ----
struct TramoAligeradoTablero {
  double abscisa_inicial = 0.0;
  double abscisa_final = 0.0;
  std::int32_t grupo_inicial = 0;  // void groups at the start and at the end of the stretch
  std::int32_t grupo_final = 0;
};
struct Reg_AligeramientosTablero {
  std::int32_t numero_tramos = 0;  // 0..80
  TablaFija<TramoAligeradoTablero, 1, kMaxTramosAligerados> tramos;
};

struct HuecoTablero {
  std::int32_t tipo = 0;
  // 1 centre across the deck from the axis, 2 depth of the reference point below the top,
  // 3 width or diameter, 4 and 5 further values of the drawings.
  TablaFija<double, 1, 5> valores;
};
struct GrupoHuecosTablero {
  std::int32_t numero_huecos = 0;  // 0..50
  TablaFija<HuecoTablero, 1, kMaxHuecosGrupo> huecos;
};
struct Reg_HuecosTablero {
  std::int32_t numero_grupos = 0;  // 0..50
  TablaFija<GrupoHuecosTablero, 1, kMaxGruposHuecos> grupos;
};

// ---- Prestress ----
// The header of one cable family.
struct Reg_FamiliaCable {
  double abscisa_inicial = 0.0;
  double cota_inicial = 0.0;
  double abscisa_final = 0.0;
  double cota_final = 0.0;
  std::int32_t anclaje_inicial = 0;  // 0 continues another family; 1 or 2 by the tensioning
  std::int32_t anclaje_final = 0;    // 5 or 6 continued by another family; else 1 or 2
  double tesado_inicial = 0.0;
  double tesado_final = 0.0;
  double angulo_inicial = 0.0;       // from the cable geometry file
  double angulo_final = 0.0;
};

struct PuntoCableTablero {
  double x = 0.0;
  double y = 0.0;
};

struct Reg_FamiliasCables {
  std::int32_t numero_familias = 0;  // 0..100
  std::int32_t puntos_cable = 0;     // 2 x spans x divisions + 1, at most 2581
  TablaFija<Reg_FamiliaCable, 1, kMaxFamiliasCables> familias;
  // The cable path of each family, point by point along the deck.
  TablaFija<TablaFija<PuntoCableTablero, 1, kMaxPuntosCable>, 1, kMaxFamiliasCables> puntos;
  TablaFija<std::int32_t, 1, kMaxFamiliasCables> cables_familia;
  std::int32_t total_cables = 0;
};

// The abscissa of each cable point; the driver owns it from inicializa_cable_px to libera_cable_px.
using Reg_CablePx = std::unique_ptr<TablaFija<double, 1, kMaxPuntosCable>>;

// Anchor plates and the cable positions in the prestress drawing sections.
struct Reg_PlacasTablero {
  double ancho_placa = 0.0;  // read in centimetres
  double alto_placa = 0.0;
  // Ordinate of each cable (1..100) of each family (1..100) in each drawn section (1..50).
  TablaFija<TablaFija<TablaFija<double, 1, kMaxCablesFamilia>, 1, kMaxFamiliasCables>, 1,
            kMaxSeccionesDibujo>
      ordenadas_cables;
};

// ---- Sections to draw ----
struct SeccionDibujoTablero {
  std::int32_t seccion = 0;
  bool marca_e = false;  // the "E" and "S" marks of the prestress drawing sections
  bool marca_s = false;
};
struct Reg_SeccionesDibujo {
  std::int32_t numero = 0;  // 0..50
  TablaFija<SeccionDibujoTablero, 1, kMaxSeccionesDibujo> secciones;
};

// ---- Supports ----
// One support line.
struct Reg_ApoyoTablero {
  std::int32_t numero_aparatos = 0;  // bearings of the line, 0..50
  double valor1 = 0.0;               // reals of a kind 0-1 line, metres (read in millimetres)
  double valor2 = 0.0;
  double valor3 = 0.0;               // equals valor2 when read as 0
  double valor3_leido = 0.0;         // as read, millimetres
  std::int32_t tipo_apoyo = 0;       // below 2, 2 to 4, 5 and above select the line layout
  std::int32_t numero_tipo = 0;      // the catalogue number of a kind 2-4 line (0 otherwise)
  double altura_neta = 0.0;          // the pad's net height of a kind 0-1 line, metres (read in
                                     // millimetres, a real: "45.5"); 0 otherwise
  double valor4 = 0.0;               // the reals of a kind 2-4 line, metres
  double valor5 = 0.0;
  double valor6 = 0.0;
  TablaFija<double, 1, kMaxAparatosApoyo> posiciones_aparatos;
  double reserva_real = 0.0;
  std::string reserva_texto1;        // up to 31 characters
  std::string reserva_texto2;
  // Per-bearing values of the drawings: three lists before the rows, four after them.
  TablaFija<TablaFija<double, 1, kMaxAparatosApoyo>, 1, 3> listas_aparatos_a;
  std::int32_t numero_filas = 0;     // 2 after the initialiser
  TablaFija<double, 1, kMaxFilasApoyo> valores_filas;
  TablaFija<TablaFija<double, 1, kMaxAparatosApoyo>, 1, 4> listas_aparatos_b;
};

// A bearing block of a support (three values, zeroed at creation).
struct BloqueAparatoTablero {
  double valor1 = 0.0;
  double valor2 = 0.0;
  double valor3 = 0.0;
};
// The pier block of a support.
struct BloquePilaApoyoTablero {
  std::int32_t tipo_seccion = 0;
  double ancho = 0.0;
};

struct Reg_ApoyosTablero {
  std::int32_t numero_apoyos = 0;  // spans + 1, at most 44
  TablaFija<Reg_ApoyoTablero, 1, kMaxApoyosTablero> apoyos;
  // Created by inicializa_apoyos_tablero (support x row x bearing), released by
  // libera_apoyos_tablero; empty pointers outside that.
  TablaFija<TablaFija<TablaFija<std::shared_ptr<BloqueAparatoTablero>, 1, kMaxAparatosApoyo>, 1,
                      kMaxFilasApoyo>,
            1, kMaxApoyosTablero>
      bloques_aparatos;
  TablaFija<std::shared_ptr<BloquePilaApoyoTablero>, 1, kMaxApoyosTablero> bloques_pilas;
};

// ---- Materials (one block; the driver owns it from inicializa_materiales_tablero to
// libera_materiales_tablero) ----
struct Reg_MaterialesTablero {
  double cierre_valor2 = 0.0;         // closing line of "**PRETENSADO", second value
  double resistencia_hormigon = 0.0;  // first value of "**CARACTERISTICAS_MATERIALES", kp/cm²
  double cierre_valor1 = 0.0;
  double cierre_valor3 = 0.0;
  TablaFija<double, 1, kMaxFamiliasCables> areas_tendon;        // mm²
  TablaFija<double, 1, kMaxFamiliasCables> pesos_tendon;        // area x 7.873 x 0.001, kg/m
  TablaFija<std::int32_t, 1, kMaxFamiliasCables> numero_tendones;
  double diametro_vaina = 0.0;
  // Lines 2 to 4 of "**CARACTERISTICAS_MATERIALES": eight reals, the integer of line 2, and the
  // last real of line 4 (the order of the materials reader).
  TablaFija<double, 1, 8> valores_material;
  std::int32_t entero_material = 0;
  double real_material = 0.0;
};

// ---- Piers ----
// The shafts of one support.
struct PilaTablero {
  std::int32_t numero_fustes = 0;  // 0..100
  TablaFija<std::int32_t, 1, kMaxFustesPila> tipos_fuste;
  TablaFija<double, 1, kMaxFustesPila> posiciones_fuste;  // transverse
  double distancia_extremos = 0.0;                        // first to last shaft
};
// One pier block per support (1..44), created by inicializa_pilas_tablero.
using Reg_PilasTablero = TablaFija<std::shared_ptr<PilaTablero>, 1, kMaxApoyosTablero>;

// One pier section type.
struct TipoPilaTablero {
  std::int32_t tipo = 0;        // 0 circular, 1 rectangular, 2 polygonal (section file)
  std::string nombre_seccion;   // up to 8 characters, type 2
  std::int32_t puntos_contorno = 0;  // 0..2000
  std::int32_t puntos_hueco = 0;     // 0..2000
  TablaFija<double, 1, kMaxPuntosContornoPila> contorno_y;
  TablaFija<double, 1, kMaxPuntosContornoPila> contorno_z;
  TablaFija<double, 1, kMaxPuntosContornoPila> hueco_y;
  TablaFija<double, 1, kMaxPuntosContornoPila> hueco_z;
  TablaFija<std::int32_t, 1, kMaxCodigosContornoPila> codigos_contorno;  // 2 for a circle
  TablaFija<std::int32_t, 1, kMaxCodigosContornoPila> codigos_hueco;
  double dimension1 = 0.0;  // diameter (dimension2 = 0), or the two sides of a rectangle
  double dimension2 = 0.0;
  double dimension1_hueco = 0.0;  // 0: no void
  double dimension2_hueco = 0.0;
  std::int32_t codigo_variacion = 0;  // 2 or more: a variation value follows
  double valor_variacion = 0.0;
  // The five values at the end of a section file, in this field order: 2, 1, 3, (the value after
  // the file name, type 2), 4, 5.
  double valor_seccion2 = 0.0;
  double valor_seccion1 = 0.0;
  double valor_seccion3 = 0.0;
  double valor_tras_nombre = 0.0;
  double valor_seccion4 = 0.0;
  double valor_seccion5 = 0.0;
};
using Reg_TiposPila = TablaFija<TipoPilaTablero, 1, kMaxTiposPila>;

// ---- Drawing buffers ----
// Cable plan offsets of the prestress plan drawing: one block of 100 reals per deck section.
using Reg_TablaPuntosSeccion =
    TablaFija<std::shared_ptr<TablaFija<double, 1, kMaxPuntosSeccionPlanta>>, 1,
              kMaxSeccionesTablero>;

// Plan widths of the reinforcement plans (nine used).
using Reg_AnchosPlanta = TablaFija<double, 1, kMaxAnchosPlanta>;

// Outline of one composite section.
struct Reg_PuntosSeccionMixta {
  std::int32_t numero_puntos = 0;
  TablaFija<double, 1, kMaxPuntosSeccionMixta> y;
  TablaFija<double, 1, kMaxPuntosSeccionMixta> z;
  TablaFija<double, 1, kMaxPuntosSeccionMixta> tercera;
};

// Point buffer of the drawings and symbols, with an optional circle.
struct Reg_Simbolos {
  std::int32_t numero_puntos = 0;
  TablaFija<double, 1, kMaxPuntosSimbolos> x;
  TablaFija<double, 1, kMaxPuntosSimbolos> y;
  TablaFija<double, 1, kMaxPuntosSimbolos> z;  // kept by inicializa_simbolos_tablero
  double centro_x = 0.0;
  double centro_y = 0.0;
  double radio = 0.0;
};

// Drawing extents: 2 the running lowest y of the drawing; 11, 12 and 13, 14 the start and end
// axis points of the plan; 1 to 10 a section outline's extents.
using Reg_ExtremosDibujo = TablaFija<double, 1, kNumeroExtremosDibujo>;

// Bar list: line 1 the count in decimal, lines 2 onward one bar each: mark, diameter word and
// description, comma-separated (followed by the stretch length in the lists built from
// typologies). Up to 40 characters a line.
using Reg_ListaBarras = TablaFija<std::string, 1, kMaxLineasListaBarras>;

// ---- Initialisers (progress line in the memo while they work; counts beyond a table refused) ----
void inicializa_luces_tablero(Reg_LucesTablero& luces, int vanos);
void inicializa_secciones_tablero(Reg_SeccionesTablero& secciones, int numero);
// Every integer and real of the record 0; the layer name stays.
void inicializa_atributos_tablero(Reg_AtribDXF& atributos);
void inicializa_extremos_dibujo(Reg_ExtremosDibujo& extremos);
void inicializa_simbolos_tablero(Reg_Simbolos& simbolos);
void inicializa_familias_cables(Reg_FamiliasCables& familias, int numero_familias, int puntos);
void inicializa_alig_tramos_tablero(Reg_AligeramientosTablero& aligeramientos, int tramos);
void inicializa_alig_huecos_tablero(Reg_HuecosTablero& huecos, int grupos, int huecos_grupo);
// Creates the block, all fields 0.
void inicializa_materiales_tablero(std::unique_ptr<Reg_MaterialesTablero>& materiales);
void inicializa_secciones_dibujo(Reg_SeccionesDibujo& secciones, int numero);
// Creates the pier blocks of supports 1..apoyos, all fields 0.
void inicializa_pilas_tablero(Reg_PilasTablero& pilas, int apoyos);
void inicializa_tipos_pila(Reg_TiposPila& tipos, int numero);
// Creates the array; points 1..puntos 0.
void inicializa_cable_px(Reg_CablePx& cable_px, int puntos);
// Supports 1..apoyos zeroed with their bearings 1..aparatos and rows 1..filas (row count 2);
// creates the bearing blocks (rows x bearings) and the pier block of each.
void inicializa_apoyos_tablero(Reg_ApoyosTablero& apoyos, int numero_apoyos, int aparatos,
                               int filas);
void inicializa_tabla_placas(Reg_PlacasTablero& placas, int secciones, int familias, int cables);
// The plate size only; the cable ordinates stay.
void inicializa_placas_anclaje(Reg_PlacasTablero& placas);
// Creates the blocks of sections 1..secciones with entries 1..puntos 0; no memo line.
void inicializa_tabla_puntos_seccion(Reg_TablaPuntosSeccion& tabla, int secciones, int puntos);

// ---- Resets (no memo) ----
void libera_luces_tablero(Reg_LucesTablero& luces);  // the lengths stay
void libera_secciones_tablero(Reg_SeccionesTablero& secciones);
void libera_atributos_tablero(Reg_AtribDXF& atributos);
void libera_extremos_dibujo(Reg_ExtremosDibujo& extremos);
void libera_simbolos_tablero(Reg_Simbolos& simbolos);
void libera_familias_cables(Reg_FamiliasCables& familias);
void libera_familias_cables_2(Reg_FamiliasCables& familias);
void libera_alig_tramos_tablero(Reg_AligeramientosTablero& aligeramientos);
void libera_alig_huecos_tablero(Reg_HuecosTablero& huecos, int grupos);
void libera_materiales_tablero(std::unique_ptr<Reg_MaterialesTablero>& materiales);
void libera_secciones_dibujo(Reg_SeccionesDibujo& secciones);
void libera_pilas_tablero(Reg_PilasTablero& pilas, int apoyos);
void libera_tipos_pila(Reg_TiposPila& tipos);
void libera_cable_px(Reg_CablePx& cable_px);
void libera_placas_anclaje(Reg_PlacasTablero& placas);

// The largest total depth (geometry value 5 + value 8) over sections 1..numero_secciones.
double calcula_canto_maximo_secciones(const Reg_SeccionesTablero& secciones);
