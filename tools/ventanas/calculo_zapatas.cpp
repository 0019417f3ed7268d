// The two runs of the footing window, SLS sizing and ULS reinforcement: every parameter and every
// cell they use read whole and within its range before anything is computed, the results written
// to the grids, and the result file written only by a run that sized or reinforced every row.
//
// A run first clears the results it is about to compute (the result columns of its grid, its
// summary, its listing on the page "Resultados Numéricos ASCII") and those computed from them: the
// ULS results and the drawing of the reinforced footings hang on the SLS sizing, so a new sizing
// clears them too. A run refused or stopped thus shows none beside data they do not belong to; the
// previous result file stays as it was, and a ULS file left beside a new SLS one is said to be of
// the former sizing.

#include <cmath>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/campos_numericos.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "tools/zapatas_els.hpp"
#include "tools/zapatas_elu.hpp"

namespace tools {

namespace {

using ui::Admite;

const std::string kSinDatosELS =
    "Deben cargarse primero los datos desde la pestaña 'Inspección Archivo de datos' ";

// Ranges of the parameters and cells, far beyond any footing: soil pressures (kN/m2), factors and
// safeties, strengths (MPa), plan dimensions and column sides (m), depths (m), the plan ratio.
constexpr double kMaxTensionTerrenoZapata = 1e4;
constexpr double kMaxFactorZapata = 10.0;
constexpr double kMaxRozamientoZapata = 2.0;
constexpr double kMaxFckZapata = 150.0;
constexpr double kMaxFykZapata = 1000.0;
constexpr double kMaxLadoZapata = 100.0;
constexpr double kMaxPilarZapata = 20.0;
constexpr double kMaxCantoZapata = 20.0;
constexpr double kMaxRelacionZapata = 10.0;
// The ULS design needs an effective depth H - 0.05 beyond the cover 0.05 m.
constexpr double kMinCantoELUZapata = 0.10;

// The ELS parameters' ranges, in the rows of their list.
const Admite kRangosELS[8] = {Admite::mayor_que(kTensionAdmisibleMinima, kMaxTensionTerrenoZapata),
                              Admite::positivo(kMaxFactorZapata),
                              Admite::positivo(kMaxFactorZapata),
                              Admite::positivo(kMaxFactorZapata),
                              Admite::positivo(kMaxFactorZapata),
                              Admite::positivo(kMaxFactorZapata),
                              Admite::positivo(kMaxFactorZapata),
                              Admite::positivo(kMaxRozamientoZapata)};
// The ULS parameters' ranges: gamma_f, fck, fyk and the four material factors.
const Admite kRangosELU[7] = {
    Admite::positivo(kMaxFactorZapata), Admite::positivo(kMaxFckZapata),
    Admite::positivo(kMaxFykZapata),    Admite::positivo(kMaxFactorZapata),
    Admite::positivo(kMaxFactorZapata), Admite::positivo(kMaxFactorZapata),
    Admite::positivo(kMaxFactorZapata)};

// The cell, or "" outside the grid.
std::string celda_o_vacia(const ui::StringGrid& g, int c, int f) {
  if (c < 0 || f < 0 || c >= g.ColCount() || f >= g.RowCount()) return "";
  return g.Cells(c, f);
}

// Cell (c, f) of a grid whose data start at row `primera`, named by its column's title.
double lee_rejilla(ui::StringGrid& g, int c, int f, int primera, const Admite& admite) {
  return ui::lee_celda(g, c, f, ui::nombre_celda(g.Cells(c, 0), f - primera + 1), admite);
}
int lee_entero_rejilla(ui::StringGrid& g, int c, int f, int primera, const Admite& admite) {
  return ui::lee_celda_entera(g, c, f, ui::nombre_celda(g.Cells(c, 0), f - primera + 1), admite);
}

void borra_columnas(ui::StringGrid& g, int desde, int hasta, int primera) {
  for (int f = primera; f < g.RowCount(); ++f)
    for (int c = desde; c <= hasta && c < g.ColCount(); ++c) g.SetCell(c, f, "");
}

void muestra_archivo(ui::RichEdit& r, const std::string& ruta) {
  r.borra();
  r.Lines.LoadFromFile(ruta);
}

std::string texto_combinacion(const CombinacionELS& c, int i) {
  return "la zapata " + entero_a_texto(c.zapata) + ", combinación " +
         entero_a_texto(c.combinacion) + " (fila " + entero_a_texto(i) + ")";
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// SLS sizing

ParametrosELS TQVCimF::lee_parametros_ventana_els() {
  ParametrosELS p;
  double* destinos[8] = {&p.tension_admisible, &p.seg_deslizamiento_p, &p.seg_vuelco_p,
                         &p.factor_punta,      &p.seg_deslizamiento_a, &p.seg_vuelco_a,
                         &p.factor_accidental, &p.rozamiento};
  for (int i = 0; i < 8; ++i)
    *destinos[i] = ui::lee_fila_lista(*ValueListEditor2, i + 1, kRangosELS[i]);
  return p;
}

std::vector<CombinacionELS> TQVCimF::lee_combinaciones_els() {
  ui::StringGrid& g = *TensionesELS;
  std::vector<CombinacionELS> cs;
  for (int f = 2; f < g.RowCount(); ++f) {
    CombinacionELS c;
    c.zapata = lee_entero_rejilla(g, 0, f, 2, Admite::entero_desde(0));
    c.zapata_valida = true;
    c.combinacion = lee_entero_rejilla(g, 1, f, 2, Admite::entero_desde(0));
    c.situacion = g.Cells(2, f);
    double* fuerzas[5] = {&c.N, &c.Vy, &c.Vz, &c.My, &c.Mz};
    for (int k = 0; k < 5; ++k) *fuerzas[k] = lee_rejilla(g, 3 + k, f, 2, Admite::cualquiera());
    // A/B: an empty cell, or "N.D." where the loaded file maps no field to it, is a square footing.
    const std::string relacion = recorta(g.Cells(8, f));
    c.relacion = relacion.empty() || relacion == "N.D."
                     ? 1.0
                     : lee_rejilla(g, 8, f, 2, Admite::positivo(kMaxRelacionZapata));
    cs.push_back(c);
  }
  return cs;
}

void TQVCimF::BitBtn2Click() {
  if (CheckBox1->Checked) {
    DatosELUCargados = true;
    if (DimEluZap2->RowCount() < TensionesELS->RowCount())
      DimEluZap2->SetRowCount(TensionesELS->RowCount());
    for (int f = 2; f < TensionesELS->RowCount(); ++f)
      for (int c = 0; c < 3; ++c) DimEluZap2->SetCell(c, f, celda_o_vacia(*TensionesELS, c, f));
  }
  ResumenDimZapatas->SetRowCount(1);
  RichEditELS->borra();
  // The ULS results and the drawing were of the footings this run replaces.
  limpia_resultados_elu();
  // The ULS run needs this run's summary, which is empty until the run ends well.
  CalculoELSHecho = false;
  if (!DatosELSCargados) {
    muestra_mensaje(kSinDatosELS);
    return;
  }
  TensionesELS->SetColCount(17);
  borra_columnas(*TensionesELS, 9, 16, 2);
  const ParametrosELS p = lee_parametros_ventana_els();
  std::vector<CombinacionELS> cs = lee_combinaciones_els();
  RaizResultados = Edit1->Text;

  const std::vector<ResumenZapata> resumen = dimensiona_zapatas_els(p, cs);
  std::string sin_dimensionar;
  for (int i = 0; i < static_cast<int>(cs.size()); ++i) {
    const CombinacionELS& c = cs[i];
    if (!c.calculada) {
      sin_dimensionar += (sin_dimensionar.empty() ? "" : ", ") + entero_a_texto(i + 1);
      continue;
    }
    for (double v : {c.dim.A, c.dim.B, c.dim.H, c.Ntot, c.My_inf, c.Mz_inf, c.sigma_max,
                     c.sigma_min, c.sigma_med, c.gamma_d, c.gamma_v})
      exige_finito(v, "las dimensiones y presiones de " + texto_combinacion(c, i + 1),
                   "sus esfuerzos y los parámetros del terreno no dan un valor finito");
  }
  for (int i = 0; i < static_cast<int>(cs.size()); ++i) {
    const int f = i + 2;
    const CombinacionELS& c = cs[i];
    TensionesELS->SetCell(2, f, c.situacion);
    if (!c.calculada) continue;
    const double v[8] = {c.dim.A,     c.dim.B,     c.dim.H,   c.sigma_max,
                         c.sigma_min, c.sigma_med, c.gamma_d, c.gamma_v};
    const int dec[8] = {2, 2, 2, 0, 0, 0, 2, 2};
    for (int k = 0; k < 8; ++k) TensionesELS->SetCell(9 + k, f, formatea_fijo(v[k], dec[k]));
  }
  for (const ResumenZapata& z : resumen) {
    const int f = ResumenDimZapatas->RowCount();
    ResumenDimZapatas->SetRowCount(f + 1);
    ResumenDimZapatas->SetCell(0, f, entero_a_texto(z.zapata));
    ResumenDimZapatas->SetCell(1, f, formatea_fijo(z.dim.A, 2));
    ResumenDimZapatas->SetCell(2, f, formatea_fijo(z.dim.B, 2));
    ResumenDimZapatas->SetCell(3, f, formatea_fijo(z.dim.H, 2));
    ResumenDimZapatas->SetCell(4, f, formatea_fijo(z.volumen(), 3));
  }
  TensionesELS->Repaint();
  const std::string ruta = CarpetaProyecto + RaizResultados + ".RES.ELS";
  if (!sin_dimensionar.empty()) {
    // The engine has said why; the file of an earlier run is not replaced by a partial one.
    muestra_mensaje("No se escribe " + ruta_pantalla(ruta) +
                    ": no se ha dimensionado la zapata de la fila " + sin_dimensionar + ".");
    return;
  }
  CalculoELSHecho = true;
  if (!escribe_resultados_els(ruta, p, cs)) return;
  muestra_archivo(*RichEditELS, ruta);
  // The ULS listing of the same root, when there is one, describes the footings of the former
  // sizing until the ULS run writes it again; it is kept (reading back takes the ULS loads from it).
  const std::string ruta_elu = CarpetaProyecto + RaizResultados + ".RES.ELU";
  if (existe_archivo(ruta_elu))
    muestra_mensaje("El archivo " + ruta_pantalla(ruta_elu) +
                    " es del dimensionamiento anterior: sus zapatas y su armadura no son las de "
                    "estas dimensiones hasta que se dimensione de nuevo la armadura en 'Cálculo "
                    "ELU'.");
}

// ------------------------------------------------------------------------------------------------
// ULS reinforcement

ParametrosELU TQVCimF::lee_parametros_ventana_elu() {
  ParametrosELU p;
  double* destinos[7] = {&p.gamma_f, &p.fck,         &p.fyk,        &p.gamma_c,
                         &p.gamma_s, &p.gamma_c_acc, &p.gamma_s_acc};
  for (int i = 0; i < 7; ++i) *destinos[i] = ui::lee_fila_lista(*DatosELU, i + 1, kRangosELU[i]);
  return p;
}

std::vector<ZapataDimensionada> TQVCimF::lee_resumen_els() {
  ui::StringGrid& g = *ResumenDimZapatas;
  // Named as the summary's cells: the ELS grid has columns of the same titles.
  auto nombre = [&g](int c, int f) {
    return recorta(g.Cells(c, 0)) + " (resumen ELS), fila " + entero_a_texto(f);
  };
  std::vector<ZapataDimensionada> resumen;
  for (int f = 1; f < g.RowCount(); ++f) {
    ZapataDimensionada z;
    z.zapata = ui::lee_celda_entera(g, 0, f, nombre(0, f), Admite::entero_desde(0));
    z.dim.A = ui::lee_celda(g, 1, f, nombre(1, f), Admite::positivo(kMaxLadoZapata));
    z.dim.B = ui::lee_celda(g, 2, f, nombre(2, f), Admite::positivo(kMaxLadoZapata));
    z.dim.H = ui::lee_celda(g, 3, f, nombre(3, f),
                            Admite::mayor_que(kMinCantoELUZapata, kMaxCantoZapata));
    resumen.push_back(z);
  }
  return resumen;
}

std::vector<CombinacionELU> TQVCimF::lee_combinaciones_elu(int filas) {
  ui::StringGrid& g = *DimEluZap2;
  if (g.RowCount() < filas + 2) g.SetRowCount(filas + 2);
  std::vector<CombinacionELU> cs;
  for (int f = 2; f < filas + 2; ++f) {
    CombinacionELU c;
    c.zapata = lee_entero_rejilla(g, 0, f, 2, Admite::entero_desde(0));
    c.texto_zapata = entero_a_texto(c.zapata);
    c.zapata_legible = true;
    if (recorta(g.Cells(2, f)).empty()) g.SetCell(2, f, "N");
    const std::string s = copia(recorta(g.Cells(2, f)), 1, 1);
    c.sismo = s == "S" || s == "s";
    c.ap = lee_rejilla(g, 3, f, 2, Admite::positivo(kMaxPilarZapata));
    c.bp = lee_rejilla(g, 4, f, 2, Admite::positivo(kMaxPilarZapata));
    double* fuerzas[5] = {&c.Nd, &c.Vyd, &c.Vzd, &c.Myd, &c.Mzd};
    for (int k = 0; k < 5; ++k) *fuerzas[k] = lee_rejilla(g, 5 + k, f, 2, Admite::cualquiera());
    c.legible = true;
    cs.push_back(c);
  }
  return cs;
}

void TQVCimF::limpia_resultados_elu() {
  borra_columnas(*DimEluZap2, 10, 18, 2);
  ResArm1->SetRowCount(1);
  RichEditELU->borra();
  TabSheet1->Enabled = false;
  Planta1->Picture.Clear();
  Label2->Caption = "";
}

void TQVCimF::DimELUZapClick() {
  limpia_resultados_elu();
  if (!DatosELUCargados || !CalculoELSHecho) {
    muestra_mensaje(!CalculoELSHecho
                        ? "Hay que llevar a cabo el cálculo el ELS antes del dimensionamiento de "
                          "la armadura"
                        : "Deben cargarse primero los datos del ELU desde la pestaña 'Inspección "
                          "Archivo de datos' ");
    return;
  }
  const ParametrosELU p = lee_parametros_ventana_elu();
  const std::vector<ZapataDimensionada> resumen = lee_resumen_els();
  // The rows and their footing groups are those of the ELS grid.
  const std::vector<CombinacionELU> cs = lee_combinaciones_elu(TensionesELS->RowCount() - 2);

  const ResultadoELU r =
      ejecuta_dimensionamiento_elu(CarpetaProyecto, RaizResultados, p, cs, resumen, {});
  for (int i = 0; i < static_cast<int>(r.filas.size()); ++i) {
    if (!r.filas[i].calculada) continue;
    const std::array<std::string, 9> t = textos_resultado_elu(r.filas[i]);
    for (int k = 0; k < 9; ++k) DimEluZap2->SetCell(10 + k, i + 2, t[k]);
  }
  for (const ArmaduraZapata& a : r.resumen) {
    const int f = ResArm1->RowCount();
    ResArm1->SetRowCount(f + 1);
    const std::array<std::string, 6> t = textos_resumen_elu(a);
    for (int k = 0; k < 6; ++k) ResArm1->SetCell(k, f, t[k]);
  }
  DimEluZap2->Repaint();
  if (r.archivo_escrito) {
    TabSheet1->Enabled = true;
    muestra_archivo(*RichEditELU, CarpetaProyecto + RaizResultados + ".RES.ELU");
  }
}

// ------------------------------------------------------------------------------------------------
// Batch check

void TQVCimF::lee_esfuerzos_lote() {
  ui::StringGrid& g = *TensionesELS;
  for (int f = 2; f < g.RowCount(); ++f) {
    if (recorta(g.Cells(0, f)).empty()) continue;  // a blank row of the grid, not a section
    for (int k = 1; k <= 3; ++k) lee_rejilla(g, k, f, 2, Admite::cualquiera());
  }
}

}  // namespace tools
