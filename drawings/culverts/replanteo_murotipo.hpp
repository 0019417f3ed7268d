#pragma once
// The span setting-out of the precast type walls and the panel drawings of the geometry mode.
//
//   - calcula_replanteo_tramo_murotipo gives every panel entry of a span its length along the span
//     (panels plus joint allowances) and records the footing widths Z1 (in front of the wall face)
//     and Z2 (behind it) at the span's start and end in tabla_replanteo_murotipo.
//   - coloca_cotas_panel_murotipo puts into the panel-type geometry the Z1, Z2, cota_z1 and
//     cota_z2 of one end of an entry, interpolated along the span, before a side view is drawn.
//   - dibuja_alzado_panel_murotipo annotates the views the entry has just been drawn with (front,
//     side, side from the other face, section C and plan) with dimension chains, titles, scale
//     lines, unit notes, slope marks, section marks and the blinding line under the footing. It
//     reads the corner points the views left in contorno_vista_1..4 and contorno_vista_6 and
//     writes with the shared record AtributosDXF.
//
// Lengths in metres (drawing units). Numbers in the drawings round halves to even.

#include <string>

#include "common/archivo_texto.hpp"
#include "common/tabla.hpp"
#include "drawings/culverts/contornos_murotipo.hpp"
#include "drawings/culverts/datos_murotipo.hpp"

// What the setting-out keeps of one panel entry (copied from its panel type).
struct replanteo_entrada_murotipo {
  double Z1 = 0.0;
  double Z2 = 0.0;
  double suma_z = 0.0;  // Z1 + Z2
  double B1 = 0.0;
  double B2 = 0.0;
  double BC = 0.0;
  double HZ = 0.0;
};

// The setting-out of one span.
struct replanteo_tramo_murotipo {
  TablaFija<replanteo_entrada_murotipo, 1, kMaxPanelesMurotipo> entradas;
  double longitud_total_tramo = 0.0;  // sum of the entry lengths
  double referencia_tramo = 0.0;      // the largest Z1 of the span
  double z2_max = 0.0;                // the largest Z2
  double z1_min = 0.0;                // the smallest Z1 (or the largest, see below)
  double z2_min = 0.0;                // the smallest Z2 (or the largest)
  double z1_inicio = 0.0, z2_inicio = 0.0;  // Z1 and Z2 at the span's start
  double z1_fin = 0.0, z2_fin = 0.0;        // and at its end
  bool minimos_sustituidos = false;  // the span keeps its widest footing throughout
};

// Indexed by wall (1..5), then span (1..25).
using TablaReplanteoMurotipo =
    TablaFija<TablaFija<replanteo_tramo_murotipo, 1, kMaxTramosMurotipo>, 1, kMaxMurosMurotipo>;

// The setting-out table of the run (read by the plan drawing and the footing reinforcement).
extern TablaReplanteoMurotipo tabla_replanteo_murotipo;

// Sets out span `tramo` of wall `muro`: reads the panel type of every entry into `geometria` (left
// with the last entry's type), fills the span's record of `tabla` and the `longitud` of every entry
// of `muros`. An entry of c panels of type (B1, B2, BC, resguardo r) is (B1 + B2 + BC) c + c r
// long, less r/2 at each end of the wall it touches. Z1 and Z2 at the span's start and end are the
// narrowest and widest of its types (the widest at both when the variation is no greater than the
// span's length), the wider at the end when the last entry's Z1 + Z2 exceeds the first's.
void calcula_replanteo_tramo_murotipo(geometria_panel_prefabricado& geometria,
                                      DATOS_CANT_MURO_PREFABRICADO& muros, int tramo, int muro,
                                      TablaReplanteoMurotipo& tabla);

// Puts into `geometria` the Z1, Z2, cota_z1, cota_z2 of the start (`inicio` true) or the end of
// entry `panel` of span `tramo` of wall `muro`, interpolated between the span's start and end
// values. The interpolation uses the length of one entry (entry panel - 1 for the start, entry
// panel for the end), not the running abscissa. A span of length 0 is told in the menu memo
// ("Error la longitud del tramo es 0") and the geometry is left as it was.
void coloca_cotas_panel_murotipo(const TablaReplanteoMurotipo& tabla, int muro, int tramo,
                                 geometria_panel_prefabricado& geometria, bool inicio,
                                 const DATOS_CANT_MURO_PREFABRICADO& muros, int panel);

// The text of a dimension whose length varies along the panel: "VAR " + u + " A " + w when the
// two differ, u alone otherwise; shortest decimal texts, or whole centimetres (halves to even)
// when "Acotado en centímetros" is ticked.
std::string texto_variable_murotipo(double u, double w);

// The panel drawings of entry `panel` (geometry mode): dimensions, titles and notes of the front
// view (v1), the side view (v2), the side view from the other face (v3, titled with the first
// line of the panel-type file DirectorioZir + "\" + `archivo_tipo`), section C (section 1 of v4)
// and the plan (v6). `y0` is the entry's drawing origin. Values are written with 2 decimals, or in
// whole centimetres when the DXF settings' "Acotado en centímetros" is ticked; the blinding
// thickness text is the settings' Edit493. A setting that is not a number ends the request
// (ErrorConversion); a failed write ends it with ErrorES.
void dibuja_alzado_panel_murotipo(TArchivoTexto& f, const ContornoVistaMurotipo& v1,
                                  const ContornoVistaMurotipo& v2,
                                  const ContornoVistaMurotipo& v3,
                                  const ContornoVistaMurotipo& v4,
                                  const ContornoVistaMurotipo& v6, int panel,
                                  const std::string& archivo_tipo,
                                  const geometria_panel_prefabricado& geometria, double& y0);
