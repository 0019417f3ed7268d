#pragma once
// The precast-beam deck `TTablero`: its spans, the beams of each span with their end points,
// sections and elastomeric bearings, and the slab `TLosaV` with its edges, setting-out sections and
// axis points. The abutment data input creates it and calls LeeDatosTablero, which reads the
// current project data file (ArchivoDatos) and the job's setting-out files (named from BaseObra)
// and computes the bearing positions and levels (CalculaApoyos).
//
// Units: m for coordinates, chainages, lengths and elevations; mm for bearing dimensions and
// heights; grads for azimuths and orientations. Spans, beams and setting-out sections are numbered
// from 1; a deck has NumVanos x DivisionesVano + 1 sections, section 1 at the start of span 1, and
// every per-section array below has that many entries after the unused entry 0.
//
// Missing headers and malformed numbers halt with the readers' messages (Detencion); every count is
// checked when it is read (comprueba_cuenta_vigas, lectores_vigas.hpp: the count, its value, the
// bounds, the block and the file): 43 spans, 1291 sections, 20 beams a span, the definition lines
// of a span's sections and the beams and sections they name.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bridges/beam/losa_vigas.hpp"
#include "section/registros.hpp"
#include "section/seccion.hpp"

namespace bridges::beam {

// One elastomeric bearing.
class TApoyo {
 public:
  int32_t Tipo = 0;
  double DimLongitudinal = 0.0;  // mm
  double DimTransversal = 0.0;   // mm
  double AlturaBruta = 0.0;      // mm
  double AlturaNeta = 0.0;       // mm
  // Set when the bearing is read (m).
  double AsientoInferior = 0.0;  // lower bedding, 0.03
  double AsientoSuperior = 0.0;  // upper bedding, 0.03
  double Margen = 0.0;           // 0.05, not used by the deck
  double MargenBorde = 0.0;      // edge margin, 0.05
};

// One precast beam.
class TViga {
 public:
  TViga();
  std::string TipoViga;  // "ARTESA", "VIGA_I" or "CAJON_PREFAB"
  int32_t Divisiones = 0;
  std::unique_ptr<TSeccion> Seccion;  // with its own materials
  TCoordenadaR PuntoInicio, PuntoFin;  // the beam's end points (from .RE3)
  double PkInicio = 0.0, PkFin = 0.0;
  // Soffit above each bearing (elevation only): start left, start right, end right, end left.
  std::array<TCoordenadaR, 4> PuntosIntrados;
  // Bearing tops (x, y, z): start left, start right, end left, end right.
  std::array<TCoordenadaR, 4> ApoyosSuperiores;
  // Bearing bottoms (z only), in the same order as the tops.
  std::array<TCoordenadaR, 4> ApoyosInferiores;
  double Excentricidad1 = 0.0;  // stored as its absolute value
  double Excentricidad2 = 0.0;  // stored as minus its absolute value
  double EntregaInicio = 0.0, EntregaFin = 0.0;  // seating lengths
  double SeparacionApoyos = 0.0;  // between the two bearings of a box beam; 0 otherwise
  TApoyo ApoyoInicio, ApoyoFin;
};

// A carriageway; nothing creates one.
class TCalzada {};

class TTablero {
 public:
  // Creates the slab and remembers the current ArchivoDatos and BaseObra.
  TTablero();

  std::string Archivo;  // ArchivoDatos when created
  std::string Base;     // BaseObra when created
  std::string Titulo;   // first line of the data file
  int32_t DivisionesVano = 0;
  int32_t NumVanos = 0;
  uint8_t FlagC = 0;  // the line after the span lines starts with 'C' or 'c'
  std::vector<int32_t> VigasPorVano;  // entry 0 unused
  // Beam `viga` of span `vano` (both from 1); nullptr where none was created.
  std::array<std::array<std::unique_ptr<TViga>, kMaxVigasVano + 1>, kMaxVanosTablero + 1> Vigas;
  std::array<double, kMaxVanosTablero + 1> ValorVano{};  // optional fourth value of a span line
  double EntregaVigas = 0.0;  // **ENTREGA_VIGAS
  std::unique_ptr<TLosaV> Losa;
  bool FlagPOS = false;
  std::string TipoVigaTablero;  // read by the caller ('C' or 'c': two bearings a beam)
  bool FlagCAT = false;
  std::array<double, 11> ValoresMateriales{};  // the **MATERIALES values, the last 21000000
  std::vector<double> AbscisasApoyos;  // sized NumVanos + 1 with **DATOS_GENERALES

  // The whole model in its fourteen steps; `leer_materiales` reads **MATERIALES, `centroide` is
  // the centroid switch of the beam sections.
  void LeeDatosTablero(bool leer_materiales, bool centroide);
  void LeeMateriales();
  void LeeTipoViga();
  // Bearing points and levels of every beam at both supports of every span.
  void CalculaApoyos();
  // The section "Vano<vano>Viga<viga>Sec<seccion>" of the project's section folder.
  void LeeSeccionViga(int vano, int viga, bool centroide, int seccion);
  TViga& Viga(int vano, int viga);
};

// "**APOYOS_DEFINITIVOS": the bearing of span `vano` at support `apoyo` (1 start, 2 end).
void lee_apoyo_definitivo(TApoyo& a, int vano, int apoyo);
// Cross slope of the slab at a setting-out section (left less right skewed-edge elevation over
// the skew width; 0 when they differ by 1e-5 or less).
double calcula_pendiente_transversal_losa(const TLosaV& losa, int seccion);
// Longitudinal slope of a beam (0 when its end elevations differ by 1e-5 or less).
double calcula_pendiente_viga(const TViga& viga);

}  // namespace bridges::beam
