#pragma once
// The pier programs' intermediate record files of footings, piles, terrain, drawings and
// reinforcement types: SZ.TMP (footing steps of each support), GSZ.TMP (footing types),
// PILOTCIM.TMP (pile foundation of each support), TERRENO.TMP (terrain types), DIBPIL.TMP (piers
// to draw), GSC.TMP (foundation reinforcement types) and TRAMOPIL.TMP (stretches of transverse
// shaft reinforcement). The creators read the project data file once per run; the accessors
// fetch one record by number (each opens its file, reads one record and closes it again).
//
// Layouts (offsets in bytes within a record, little-endian; unset bytes zero):
//  - SZ.TMP, 72 bytes: +0 int32 steps k (0..5); +8 five doubles, the depth of each step with its
//    sign changed (the data file's v is stored as -v); +48 five int32, the GSZ type of each step.
//  - GSZ.TMP, 24 bytes: +0 int32 the first integer of the type's line; +8, +16 doubles, the plan
//    dimensions along x and along y.
//  - PILOTCIM.TMP, 40 bytes: +0 int32 foundation kind (1 on piles), +4 int32 terrain type; for
//    kind 1 only (else 0): +8, +12 int32 piles along y and along z, +16, +24 doubles their
//    spacings, +32 double the pile diameter.
//  - TERRENO.TMP, 88 bytes: +0 int32 number of terrain types (in every record), +4 int32 layers
//    m, +8 ten doubles, the layer values (only when m is 2 or more).
//  - DIBPIL.TMP, 132 bytes: +0 int32 number of drawings, +4 int32 listed piers q (0..30), +8
//    int32 the pier's number, +12 thirty int32 the listed pier numbers (a pier's support is its
//    number plus one).
//  - GSC.TMP, 260 bytes: +4 int32 kind (0 footing, 1 pile cap); short strings of 15 characters
//    hold a line's text up to its first blank. Kind 0: five texts at +8, +24, +40, +56, +72.
//    Kind 1: thirteen fields in this order: text +88, int32 +104, text +108, int32 +124, texts
//    +128, +144, +160, int32 +176, texts +180, +196, +212, +228, +244.
//  - TRAMOPIL.TMP, 320 bytes: +0 ten int32, the bar entries of stretches 1..10; +40 the entries,
//    entry j (1..10) of stretch i (1..5) at 40 + 20 (j - 1) + 4 (i - 1); +240 ten doubles, the
//    length of each stretch (the last one has none).
//
// Counts are 1-based tables. A count beyond a table (5 steps, 10 layers, 30 listed piers, 10
// stretches, 10 entries, 5 stretches with entries) is refused as it is read: a memo line names
// the block and the limit and the run ends with the range error. Lengths in metres.

#include <cstdint>
#include <string>

#include "common/tabla.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/registros_pilas.hpp"

constexpr int kMaxEscalonesSZ = 5;
constexpr int kMaxCapasTerreno = 10;
constexpr int kMaxPilasDibujo = 30;
constexpr int kMaxTramosPil = 10;
constexpr int kMaxTramosConEntradas = 5;
constexpr int kMaxEntradasTramo = 10;
constexpr int kTextosZapataGSC = 5;
constexpr int kTextosEncepadoGSC = 10;
constexpr int kEnterosEncepadoGSC = 3;
constexpr int kCapacidadTextoGSC = 15;

// Record sizes.
constexpr int kTamSZ = 72;
constexpr int kTamGSZ = 24;
constexpr int kTamPILOTCIM = 40;
constexpr int kTamTERRENO = 88;
constexpr int kTamDIBPIL = 132;
constexpr int kTamGSC = 260;
constexpr int kTamTRAMOPIL = 320;

// SZ.TMP: footing steps of one support.
struct RegistroSZ {
  std::int32_t num_escalones = 0;                          // +0
  TablaFija<double, 1, kMaxEscalonesSZ> cota;              // +8: -(depth) of each step
  TablaFija<std::int32_t, 1, kMaxEscalonesSZ> tipo;        // +48: GSZ record of each step
};

// GSZ.TMP: one footing type.
struct RegistroGSZ {
  std::int32_t tipo = 0;        // +0
  double dimension_x = 0.0;     // +8
  double dimension_y = 0.0;     // +16
};

// PILOTCIM.TMP: the foundation of one support.
struct RegistroPILOTCIM {
  std::int32_t tipo_cimentacion = 0;  // +0: 1 on piles
  std::int32_t tipo_terreno = 0;      // +4: a TERRENO record
  std::int32_t pilotes_y = 0;         // +8
  std::int32_t pilotes_z = 0;         // +12
  double separacion_y = 0.0;          // +16
  double separacion_z = 0.0;          // +24
  double diametro = 0.0;              // +32
};

// TERRENO.TMP: one terrain type.
struct RegistroTERRENO {
  std::int32_t num_terrenos = 0;                   // +0
  std::int32_t num_capas = 0;                      // +4
  TablaFija<double, 1, kMaxCapasTerreno> capa;     // +8
};

// DIBPIL.TMP: one drawing of piers.
struct RegistroDIBPIL {
  std::int32_t num_dibujos = 0;                          // +0
  std::int32_t num_pilas = 0;                            // +4
  std::int32_t pila = 0;                                 // +8
  TablaFija<std::int32_t, 1, kMaxPilasDibujo> pilas;     // +12
};

// GSC.TMP: one foundation reinforcement type. The pile cap's fields are kept in their order of
// reading: texts 1..10 at +88, +108, +128, +144, +160, +180, +196, +212, +228, +244 and integers
// 1..3 (layer counts) at +104, +124, +176.
struct RegistroGSC {
  std::int32_t tipo = 0;                                               // +4
  TablaFija<std::string, 1, kTextosZapataGSC> textos_zapata;           // kind 0
  TablaFija<std::string, 1, kTextosEncepadoGSC> textos_encepado;       // kind 1
  TablaFija<std::int32_t, 1, kEnterosEncepadoGSC> enteros_encepado;    // kind 1
};

// TRAMOPIL.TMP: stretches of transverse reinforcement of one pier drawing.
struct RegistroTRAMOPIL {
  TablaFija<std::int32_t, 1, kMaxTramosPil> num_entradas;  // +0
  // entrada[j][i]: entry j of stretch i.
  TablaFija<TablaFija<std::int32_t, 1, kMaxTramosConEntradas>, 1, kMaxEntradasTramo> entrada;
  TablaFija<double, 1, kMaxTramosPil> longitud;             // +240
};

// Records <-> bytes (the layouts above; unset bytes zero).
RegistroPilas a_bytes(const RegistroSZ& r);
RegistroPilas a_bytes(const RegistroGSZ& r);
RegistroPilas a_bytes(const RegistroPILOTCIM& r);
RegistroPilas a_bytes(const RegistroTERRENO& r);
RegistroPilas a_bytes(const RegistroDIBPIL& r);
RegistroPilas a_bytes(const RegistroGSC& r);
RegistroPilas a_bytes(const RegistroTRAMOPIL& r);
void de_bytes(const RegistroPilas& b, RegistroSZ& r);
void de_bytes(const RegistroPilas& b, RegistroGSZ& r);
void de_bytes(const RegistroPilas& b, RegistroPILOTCIM& r);
void de_bytes(const RegistroPilas& b, RegistroTERRENO& r);
void de_bytes(const RegistroPilas& b, RegistroDIBPIL& r);
void de_bytes(const RegistroPilas& b, RegistroGSC& r);
void de_bytes(const RegistroPilas& b, RegistroTRAMOPIL& r);

// File families: create (replacing), open for reading (false after the warning box "Archivo NO
// encontrado :" + the program's form of the name), read record r (from 1), write at the current
// position, close.
// Record r of a file, opened, read and closed again (the not-found warning and zeros when the
// file is missing): registro_sz(s), registro_gsz(t), registro_pilotcim(s), registro_terreno(t),
// registro_dibpil(i), registro_gsc(t), registro_tramopil(i).
RegistroSZ registro_sz(int r);
RegistroGSZ registro_gsz(int r);
RegistroPILOTCIM registro_pilotcim(int r);
RegistroTERRENO registro_terreno(int r);
RegistroDIBPIL registro_dibpil(int r);
RegistroGSC registro_gsc(int r);
RegistroTRAMOPIL registro_tramopil(int r);

void crea_tmp_sz(ArchivoRegistrosPilas& f);
bool abre_tmp_sz(ArchivoRegistrosPilas& f);
void lee_tmp_sz(ArchivoRegistrosPilas& f, int r, RegistroSZ& registro);
void escribe_tmp_sz(ArchivoRegistrosPilas& f, const RegistroSZ& registro);
void cierra_tmp_sz(ArchivoRegistrosPilas& f);

void crea_tmp_gsz(ArchivoRegistrosPilas& f);
bool abre_tmp_gsz(ArchivoRegistrosPilas& f);
void lee_tmp_gsz(ArchivoRegistrosPilas& f, int r, RegistroGSZ& registro);
void escribe_tmp_gsz(ArchivoRegistrosPilas& f, const RegistroGSZ& registro);
void cierra_tmp_gsz(ArchivoRegistrosPilas& f);

void crea_tmp_pilotcim(ArchivoRegistrosPilas& f);
bool abre_tmp_pilotcim(ArchivoRegistrosPilas& f);
void lee_tmp_pilotcim(ArchivoRegistrosPilas& f, int r, RegistroPILOTCIM& registro);
void escribe_tmp_pilotcim(ArchivoRegistrosPilas& f, const RegistroPILOTCIM& registro);
void cierra_tmp_pilotcim(ArchivoRegistrosPilas& f);

void crea_tmp_terreno(ArchivoRegistrosPilas& f);
bool abre_tmp_terreno(ArchivoRegistrosPilas& f);
void lee_tmp_terreno(ArchivoRegistrosPilas& f, int r, RegistroTERRENO& registro);
void escribe_tmp_terreno(ArchivoRegistrosPilas& f, const RegistroTERRENO& registro);
void cierra_tmp_terreno(ArchivoRegistrosPilas& f);

void crea_tmp_dibpil(ArchivoRegistrosPilas& f);
bool abre_tmp_dibpil(ArchivoRegistrosPilas& f);
void lee_tmp_dibpil(ArchivoRegistrosPilas& f, int r, RegistroDIBPIL& registro);
void escribe_tmp_dibpil(ArchivoRegistrosPilas& f, const RegistroDIBPIL& registro);
void cierra_tmp_dibpil(ArchivoRegistrosPilas& f);

void crea_tmp_gsc(ArchivoRegistrosPilas& f);
bool abre_tmp_gsc(ArchivoRegistrosPilas& f);
void lee_tmp_gsc(ArchivoRegistrosPilas& f, int r, RegistroGSC& registro);
void escribe_tmp_gsc(ArchivoRegistrosPilas& f, const RegistroGSC& registro);
void cierra_tmp_gsc(ArchivoRegistrosPilas& f);

void crea_tmp_tramopil(ArchivoRegistrosPilas& f);
bool abre_tmp_tramopil(ArchivoRegistrosPilas& f);
void lee_tmp_tramopil(ArchivoRegistrosPilas& f, int r, RegistroTRAMOPIL& registro);
void escribe_tmp_tramopil(ArchivoRegistrosPilas& f, const RegistroTRAMOPIL& registro);
void cierra_tmp_tramopil(ArchivoRegistrosPilas& f);

// Creators, in the driver's order (after those of archivos_pilas.hpp). n is the number of
// supports. The geometry program's creators first write their tracking line.
void Creaf_f_sz(int n);      // "**DEFINICION_ZAPATAS"
void Creaf_f_Gsz();          // "**ZAPATAS_SECCIONES_TIPO"
void Creaf_f_PilotCim();     // "**CIMENTACION", one record per support
void Creaf_f_Terreno();      // "**TERRENO"
void Creaf_f_Dib_pil();      // "**DIBUJO_PILAS"
void Creaf_f_ArmCim();       // "**TIPO_ARMADURA_CIMENTACION"
// "**ARMADURA_TRANSV_PILAS_DIBUJOS", one record per pier drawing of "**DIBUJO_PILAS_ARMADURAS";
// numero_pilas receives that number of drawings.
void crea_tramos_armadura_transversal_pilas(int& numero_pilas);

// Accessors. s is a support (1..n), j a step (1..5), t a type.
std::int32_t numero_escalones_zapata(int s);
std::int32_t tipo_escalon_zapata(int s, int j);
// The stored (negative) depth of step j.
double profundidad_escalon_zapata(int s, int j);
// Sum of the stored depths of the support's k steps.
double suma_cotas_sz(int s);
// The rectangle of footing type t's plan dimensions centred on the origin: (-x/2, -y/2),
// (x/2, -y/2), (x/2, y/2), (-x/2, y/2), z 0, all visible.
void contorno_zapata_tipo(int t, PuntosContornoPilas& puntos);
// n points (1..100) on the circle of the support's pile diameter, from angle 0 counter-clockwise
// in steps of 360/n degrees, z 0, all visible.
void contorno_pilote(int s, PuntosContornoPilas& puntos, int n);
// Depth of terrain type t: 0 with fewer than 2 layers, else the layers 1..m-1 plus layer m
// times the factor.
double calcula_profundidad_terreno(int t, double factor);
// Length of the support's piles: minus the depth of the support's terrain type with the pile
// diameter as factor (the last layer counts in pile diameters).
double calcula_longitud_pilote(int s);
