#pragma once
// The pier programs' intermediate record files of footings, piles, terrain, drawings and
// reinforcement types: SZ.TMP (footing steps of each support), GSZ.TMP (footing types),
// PILOTCIM.TMP (pile foundation of each support), TERRENO.TMP (terrain types), DIBPIL.TMP (piers
// to draw), GSC.TMP (foundation reinforcement types) and TRAMOPIL.TMP (stretches of transverse
// shaft reinforcement). The creators read the project data file once per run; the accessors
// fetch one record by number (each opens its file, reads one record and closes it again).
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

// Each record type below is followed by its layout, the byte of each field, and its file
// (registros_pilas.hpp): the name in the project folder, the name the geometry program's
// not-found warning gives (after the project folder when true), the record size and the fields;
// FAMILIA_PILAS gives the file's routines crea_tmp_<x>, abre_tmp_<x>, lee_tmp_<x>,
// escribe_tmp_<x>, cierra_tmp_<x> and registro_<x>.

// SZ.TMP: footing steps of one support (the record ends with 4 bytes of padding).
struct RegistroSZ {
  std::int32_t num_escalones = 0;                    // 0..5
  TablaFija<double, 1, kMaxEscalonesSZ> cota;        // the data file's depth v of each step as -v
  TablaFija<std::int32_t, 1, kMaxEscalonesSZ> tipo;  // GSZ record of each step
  bool operator==(const RegistroSZ&) const = default;
};
inline constexpr CampoPilas<RegistroSZ> kCamposSZ[] = {
    campo_pilas<&RegistroSZ::num_escalones>(0),
    campo_pilas<&RegistroSZ::cota>(8),
    campo_pilas<&RegistroSZ::tipo>(48),
};
inline constexpr FamiliaPilas<RegistroSZ> kArchivoSZ{"SZ.TMP", "\\sz.tmp", true, kTamSZ, kCamposSZ};
FAMILIA_PILAS(sz, RegistroSZ, kArchivoSZ)

// GSZ.TMP: one footing type.
struct RegistroGSZ {
  std::int32_t tipo = 0;     // the first integer of the type's line
  double dimension_x = 0.0;  // plan dimension along x
  double dimension_y = 0.0;  // plan dimension along y
  bool operator==(const RegistroGSZ&) const = default;
};
inline constexpr CampoPilas<RegistroGSZ> kCamposGSZ[] = {
    campo_pilas<&RegistroGSZ::tipo>(0),
    campo_pilas<&RegistroGSZ::dimension_x>(8),
    campo_pilas<&RegistroGSZ::dimension_y>(16),
};
inline constexpr FamiliaPilas<RegistroGSZ> kArchivoGSZ{
    "GSZ.TMP", "\\gsz.tmp", true, kTamGSZ, kCamposGSZ};
FAMILIA_PILAS(gsz, RegistroGSZ, kArchivoGSZ)

// PILOTCIM.TMP: the foundation of one support; the pile fields only for kind 1 (else 0).
struct RegistroPILOTCIM {
  std::int32_t tipo_cimentacion = 0;  // 1 on piles
  std::int32_t tipo_terreno = 0;      // a TERRENO record
  std::int32_t pilotes_y = 0;         // piles along y
  std::int32_t pilotes_z = 0;         // piles along z
  double separacion_y = 0.0;
  double separacion_z = 0.0;
  double diametro = 0.0;              // of a pile
  bool operator==(const RegistroPILOTCIM&) const = default;
};
inline constexpr CampoPilas<RegistroPILOTCIM> kCamposPILOTCIM[] = {
    campo_pilas<&RegistroPILOTCIM::tipo_cimentacion>(0),
    campo_pilas<&RegistroPILOTCIM::tipo_terreno>(4),
    campo_pilas<&RegistroPILOTCIM::pilotes_y>(8),
    campo_pilas<&RegistroPILOTCIM::pilotes_z>(12),
    campo_pilas<&RegistroPILOTCIM::separacion_y>(16),
    campo_pilas<&RegistroPILOTCIM::separacion_z>(24),
    campo_pilas<&RegistroPILOTCIM::diametro>(32),
};
inline constexpr FamiliaPilas<RegistroPILOTCIM> kArchivoPILOTCIM{
    "PILOTCIM.TMP", "\\pilotcim.tmp", true, kTamPILOTCIM, kCamposPILOTCIM};
FAMILIA_PILAS(pilotcim, RegistroPILOTCIM, kArchivoPILOTCIM)

// TERRENO.TMP: one terrain type.
struct RegistroTERRENO {
  std::int32_t num_terrenos = 0;                // the number of terrain types, in every record
  std::int32_t num_capas = 0;                   // layers m
  TablaFija<double, 1, kMaxCapasTerreno> capa;  // layer values, only when m is 2 or more
  bool operator==(const RegistroTERRENO&) const = default;
};
inline constexpr CampoPilas<RegistroTERRENO> kCamposTERRENO[] = {
    campo_pilas<&RegistroTERRENO::num_terrenos>(0),
    campo_pilas<&RegistroTERRENO::num_capas>(4),
    campo_pilas<&RegistroTERRENO::capa>(8),
};
inline constexpr FamiliaPilas<RegistroTERRENO> kArchivoTERRENO{
    "TERRENO.TMP", "\\terreno.tmp", true, kTamTERRENO, kCamposTERRENO};
FAMILIA_PILAS(terreno, RegistroTERRENO, kArchivoTERRENO)

// DIBPIL.TMP: one drawing of piers (a pier's support is its number plus one).
struct RegistroDIBPIL {
  std::int32_t num_dibujos = 0;                       // number of drawings
  std::int32_t num_pilas = 0;                         // listed piers q (0..30)
  std::int32_t pila = 0;                              // the pier's number
  TablaFija<std::int32_t, 1, kMaxPilasDibujo> pilas;  // the listed pier numbers
  bool operator==(const RegistroDIBPIL&) const = default;
};
inline constexpr CampoPilas<RegistroDIBPIL> kCamposDIBPIL[] = {
    campo_pilas<&RegistroDIBPIL::num_dibujos>(0),
    campo_pilas<&RegistroDIBPIL::num_pilas>(4),
    campo_pilas<&RegistroDIBPIL::pila>(8),
    campo_pilas<&RegistroDIBPIL::pilas>(12),
};
inline constexpr FamiliaPilas<RegistroDIBPIL> kArchivoDIBPIL{
    "DIBPIL.TMP", "\\dibpil.tmp", true, kTamDIBPIL, kCamposDIBPIL};
FAMILIA_PILAS(dibpil, RegistroDIBPIL, kArchivoDIBPIL)

// GSC.TMP: one foundation reinforcement type. Its texts are a line's text up to its first blank,
// held as UTF-8 and stored in the system's code page in short strings of 15 characters; bytes 0
// to 3 stay zero.
struct RegistroGSC {
  std::int32_t tipo = 0;  // 0 footing, 1 pile cap
  TablaFija<std::string, 1, kTextosZapataGSC> textos_zapata;         // kind 0
  TablaFija<std::string, 1, kTextosEncepadoGSC> textos_encepado;     // kind 1
  TablaFija<std::int32_t, 1, kEnterosEncepadoGSC> enteros_encepado;  // kind 1: layer counts
  bool operator==(const RegistroGSC&) const = default;
};
// The pile cap's fields stand in their order of reading.
inline constexpr CampoPilas<RegistroGSC> kCamposGSC[] = {
    campo_pilas<&RegistroGSC::tipo>(4),
    texto_pilas<&RegistroGSC::textos_zapata>(8, kCapacidadTextoGSC),
    texto_pilas<&RegistroGSC::textos_encepado, 1>(88, kCapacidadTextoGSC),
    campo_pilas<&RegistroGSC::enteros_encepado, 1>(104),
    texto_pilas<&RegistroGSC::textos_encepado, 2>(108, kCapacidadTextoGSC),
    campo_pilas<&RegistroGSC::enteros_encepado, 2>(124),
    texto_pilas<&RegistroGSC::textos_encepado, 3>(128, kCapacidadTextoGSC),
    texto_pilas<&RegistroGSC::textos_encepado, 4>(144, kCapacidadTextoGSC),
    texto_pilas<&RegistroGSC::textos_encepado, 5>(160, kCapacidadTextoGSC),
    campo_pilas<&RegistroGSC::enteros_encepado, 3>(176),
    texto_pilas<&RegistroGSC::textos_encepado, 6>(180, kCapacidadTextoGSC),
    texto_pilas<&RegistroGSC::textos_encepado, 7>(196, kCapacidadTextoGSC),
    texto_pilas<&RegistroGSC::textos_encepado, 8>(212, kCapacidadTextoGSC),
    texto_pilas<&RegistroGSC::textos_encepado, 9>(228, kCapacidadTextoGSC),
    texto_pilas<&RegistroGSC::textos_encepado, 10>(244, kCapacidadTextoGSC),
};
inline constexpr FamiliaPilas<RegistroGSC> kArchivoGSC{
    "GSC.TMP", "\\gsc.tmp", true, kTamGSC, kCamposGSC};
FAMILIA_PILAS(gsc, RegistroGSC, kArchivoGSC)

// TRAMOPIL.TMP: stretches of transverse reinforcement of one pier drawing.
struct RegistroTRAMOPIL {
  TablaFija<std::int32_t, 1, kMaxTramosPil> num_entradas;  // bar entries of stretches 1..10
  // entrada[j][i]: entry j of stretch i.
  TablaFija<TablaFija<std::int32_t, 1, kMaxTramosConEntradas>, 1, kMaxEntradasTramo> entrada;
  TablaFija<double, 1, kMaxTramosPil> longitud;  // of each stretch (the last one has none)
  bool operator==(const RegistroTRAMOPIL&) const = default;
};
inline constexpr CampoPilas<RegistroTRAMOPIL> kCamposTRAMOPIL[] = {
    campo_pilas<&RegistroTRAMOPIL::num_entradas>(0),
    // Row by row: entrada[j][i] at 40 + 20 (j - 1) + 4 (i - 1).
    campo_pilas<&RegistroTRAMOPIL::entrada>(40),
    campo_pilas<&RegistroTRAMOPIL::longitud>(240),
};
inline constexpr FamiliaPilas<RegistroTRAMOPIL> kArchivoTRAMOPIL{
    "TRAMOPIL.TMP", "\\tramopil.tmp", true, kTamTRAMOPIL, kCamposTRAMOPIL};
FAMILIA_PILAS(tramopil, RegistroTRAMOPIL, kArchivoTRAMOPIL)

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
