// The "Análisis" page: the mouse over the six frame pictures. Every move shows the model
// coordinates under the cursor; over the supports drawing a move previews and a click places a
// support while one is being added; over the displacement and force pictures the value at the
// node under the cursor is read back, and a click writes it at the diagram's tip.
//
// The frame lies in the X-Z plane (X to the right, Z upwards, metres), drawn in view 'Y'. Node
// numbers (Numero) count from 1; bar and diagram point indices from 0.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/numeros.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "frame/estructura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "ui/dataset.hpp"
#include "ui/lienzo.hpp"

namespace app {

namespace {

constexpr char kVista = 'Y';
// Farther than this from every node [m], the cursor reads back nothing.
constexpr double kDistanciaLectura = 1.0;
// Two diagram base points closer than this [m] lie at the same joint.
constexpr double kBasesCoincidentes = 1e-5;
// Tips farther apart than this [m] belong to two different bar ends.
constexpr double kPuntasDistintas = 0.1;
// Height of the coordinates panel below the inner pages.
constexpr int kAltoPanelCoordenadas = 46;

// A number as the result tables and the supports table write it (fixed, 3 decimals), so that the
// texts compare equal.
std::string texto_coordenada(double x) { return formatea_fijo(x, 3); }

double distancia(double x1, double z1, double x2, double z2) {
  return std::hypot(x1 - x2, z1 - z2);
}

// The number of the node nearest to the model point (h, v) (-1 when none) and its distance `d`.
std::int32_t nudo_cercano(const TEstructura& e, double h, double v, double& d) {
  std::int32_t n = -1;
  e.BuscaNudoCercano(kVista, h, v, n, d);
  return n;
}

// The same for the model point (h, v) under the pixel of the picture.
std::int32_t nudo_bajo_cursor(const TEstructura& e, const ui::Image& imagen, int x, int y,
                              double& h, double& v, double& d) {
  e.ConviertePixelACoord(imagen, kVista, x, y, h, v);
  return nudo_cercano(e, h, v, d);
}

// The model redrawn into the supports picture (thin supports, small symbols).
void dibuja_apoyos(const TEstructura& e, ui::Image& imagen) {
  e.DibujaEstructura(imagen, kVista, 2, 1, true, 0, 0, 0, 0, 0.5, false, {});
}

// The text at the tip (h, v) of a diagram drawn on the picture.
void escribe_en_punta(const TEstructura& e, ui::Image& imagen, double h, double v,
                      const std::string& texto) {
  int px = 0, py = 0;
  e.ConvierteCoordAPixel(imagen, kVista, h, -v, -1, px, py);
  imagen.Canvas()->TextOut(px, py, texto);
}

// The current record of the supports table is the unplaced one the add-support button appended:
// it holds no stiffness text yet.
bool registro_sin_colocar(ui::DataSet& t) {
  if (t.IsEmpty()) return false;
  for (const char* campo : {"KX [kN/m]", "KZ [kN/m]", "KR [kNm/rad]"})
    if (!t.FieldByName(campo).AsString().empty()) return false;
  return true;
}

// RecNo of a record other than `excepto` whose coordinates name the node at (x, z); 0 when none.
int registro_del_nudo(ui::DataSet& t, double x, double z, int excepto) {
  const int actual = t.RecNo();
  int hallado = 0;
  for (t.First(); !t.Eof() && hallado == 0; t.Next()) {
    if (t.RecNo() == excepto) continue;
    double rx = 0.0, rz = 0.0;
    bool ok_x = false, ok_z = false;
    lee_real_flag(t.FieldByName("X [m]").AsString(), rx, ok_x);
    lee_real_flag(t.FieldByName("Z [m]").AsString(), rz, ok_z);
    if (ok_x && ok_z && distancia(rx, rz, x, z) < ToleranciaApoyo) hallado = t.RecNo();
  }
  t.SetRecNo(actual);
  return hallado;
}

// True when the dataset holds every one of the fields.
bool tiene_campos(const ui::DataSet& t, std::initializer_list<const char*> campos) {
  if (!t.Active()) return false;
  for (const char* c : campos)
    if (t.FindField(c) == nullptr) return false;
  return true;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Design

void TGOLTF1::DisenaRatonPortico() {
  // The inner pages give up their bottom strip to the coordinates panel.
  const int alto_paginas = TabSheet6->Height - ALTO_BARRA - kAltoPanelCoordenadas;
  PageControl2->Align = ui::Alineacion::alNone;
  PageControl2->SetBounds(0, ALTO_BARRA, TabSheet6->Width, alto_paginas);
  PanelCoordenadasPortico = crea<ui::Panel>("PanelCoordenadasPortico", TabSheet6, 0,
                                            ALTO_BARRA + alto_paginas, TabSheet6->Width,
                                            kAltoPanelCoordenadas);
  LabeledEditX1 = crea_edit_etiquetado(*this, "LabeledEditX1", 40, 20, 100, "X [m]", "",
                                       PanelCoordenadasPortico);
  LabeledEditY1 = crea_edit_etiquetado(*this, "LabeledEditY1", 200, 20, 100, "Z [m]", "",
                                       PanelCoordenadasPortico);
  LabeledEditX1->ReadOnly = LabeledEditY1->ReadOnly = true;

  auto movimiento = [this](void (TGOLTF1::*manejador)(int, int)) {
    return [this, manejador](ui::EstadoTeclas, int x, int y) { (this->*manejador)(x, y); };
  };
  auto pulsacion = [this](void (TGOLTF1::*manejador)(int, int)) {
    return [this, manejador](ui::BotonRaton, ui::EstadoTeclas, int x, int y) {
      (this->*manejador)(x, y);
    };
  };
  ImageGeom0->OnMouseMove = movimiento(&TGOLTF1::ImageGeom0MouseMove);
  ImageGeom1->OnMouseMove = movimiento(&TGOLTF1::ImageGeom0MouseMove);
  ImageLoads1->OnMouseMove = movimiento(&TGOLTF1::ImageLoads1MouseMove);
  ImageRea1->OnMouseMove = movimiento(&TGOLTF1::ImageRea1MouseMove);
  Image2->OnMouseMove = movimiento(&TGOLTF1::Image2MouseMove);
  Image2->OnMouseDown = pulsacion(&TGOLTF1::Image2MouseDown);
  ImageDespl1->OnMouseMove = movimiento(&TGOLTF1::ImageDespl1MouseMove);
  ImageDespl1->OnMouseDown = pulsacion(&TGOLTF1::ImageDespl1MouseDown);
  ImageEsf1->OnMouseMove = movimiento(&TGOLTF1::ImageEsf1MouseMove);
  ImageEsf1->OnMouseDown = pulsacion(&TGOLTF1::ImageEsf1MouseDown);
}

// ------------------------------------------------------------------------------------------------
// Coordinates

namespace {

// The model point under the pixel of the picture, shown in the two edits; false without a model.
bool muestra_coordenadas(const TEstructura* e, const ui::Image& imagen, int x, int y,
                         ui::LabeledEdit& edit_x, ui::LabeledEdit& edit_z, double& h, double& v) {
  h = v = 0.0;
  if (e == nullptr) return false;
  e->ConviertePixelACoord(imagen, kVista, x, y, h, v);
  muestra_par_en_edits(edit_x.Text, edit_z.Text, h, v);
  return true;
}

}  // namespace

// ImageGeom1 (the help picture in the same place) converts with this picture's size too.
void TGOLTF1::ImageGeom0MouseMove(int x, int y) {
  double h = 0, v = 0;
  muestra_coordenadas(EstructuraPrincipal, *ImageGeom0, x, y, *LabeledEditX1, *LabeledEditY1, h, v);
}

void TGOLTF1::ImageLoads1MouseMove(int x, int y) {
  double h = 0, v = 0;
  muestra_coordenadas(EstructuraPrincipal, *ImageLoads1, x, y, *LabeledEditX1, *LabeledEditY1, h,
                      v);
}

void TGOLTF1::ImageRea1MouseMove(int x, int y) {
  double h = 0, v = 0;
  muestra_coordenadas(EstructuraPrincipal, *ImageRea1, x, y, *LabeledEditX1, *LabeledEditY1, h, v);
}

// ------------------------------------------------------------------------------------------------
// Supports drawing

void TGOLTF1::Image2MouseMove(int x, int y) {
  double h = 0, v = 0;
  if (!muestra_coordenadas(EstructuraPrincipal, *Image2, x, y, *LabeledEditX1, *LabeledEditY1, h,
                           v) ||
      !ColocandoApoyo)
    return;
  const TEstructura& e = *EstructuraPrincipal;
  double d = 0.0;
  const std::int32_t n = nudo_cercano(e, h, v, d);
  const int i = indice_nudo(e, n);
  if (i < 0) return;
  const TNudo& nudo = e.Nudos[i];

  // The node ringed in red on the model drawn afresh.
  dibuja_apoyos(e, *Image2);
  int px = 0, py = 0;
  e.ConvierteCoordAPixel(*Image2, kVista, nudo.X, -nudo.Z, -1, px, py);
  const int r = Image2->Width / 100;
  ui::Canvas& lienzo = *Image2->Canvas();
  lienzo.Pen.Color = ui::clRed;
  lienzo.Ellipse(px - r, py - r, px + r, py + r);
  lienzo.Pen.Color = ui::clBlack;

  // The record being placed follows the node under the cursor.
  ui::DataSet& t = *ClientDataSetApoyos1;
  if (t.IsEmpty()) return;
  t.Edit();
  t.FieldByName("X [m]").SetAsString(texto_coordenada(nudo.X));
  t.FieldByName("Z [m]").SetAsString(texto_coordenada(nudo.Z));
  t.Post();
}

void TGOLTF1::Image2MouseDown(int x, int y) {
  if (!ColocandoApoyo) return;
  if (EstructuraPrincipal != nullptr) {
    TEstructura& e = *EstructuraPrincipal;
    ui::DataSet& t = *ClientDataSetApoyos1;
    double h = 0, v = 0, d = 0.0;
    const std::int32_t n = nudo_bajo_cursor(e, *Image2, x, y, h, v, d);
    const int i = indice_nudo(e, n);
    const bool sin_colocar = registro_sin_colocar(t);
    if (i >= 0) {
      TNudo& nudo = e.Nudos[i];
      // One record a node: a node that has one already keeps it, and the appended one goes; a
      // node without one takes the appended record (or a new one when none is pending).
      const int anadido = sin_colocar ? t.RecNo() : 0;
      const int existente = registro_del_nudo(t, nudo.X, nudo.Z, anadido);
      if (existente > 0) {
        if (anadido > 0) {
          t.SetRecNo(anadido);
          renumera_registros(t);
        }
        t.SetRecNo(registro_del_nudo(t, nudo.X, nudo.Z, 0));
      } else if (anadido == 0) {
        anade_registro_numerado(t);
        t.SetRecNo(t.RecordCount());
      }
      t.Edit();
      t.FieldByName("X [m]").SetAsString(texto_coordenada(nudo.X));
      t.FieldByName("Z [m]").SetAsString(texto_coordenada(nudo.Z));
      for (const char* campo : {"KX [kN/m]", "KZ [kN/m]", "KR [kNm/rad]"})
        t.FieldByName(campo).SetAsString(TextoApoyoDefecto);
      t.Post();
      for (int j = 0; j < 6; ++j) nudo.Muelles[j] = RigidezFija;
      // Each bar end takes the springs of its own node (by number, whatever the order of bars).
      CopiaApoyosABarras(e);
      dibuja_apoyos(e, *Image2);
    } else if (sin_colocar) {
      // No node: the record that was never placed goes, the model stays as it was.
      renumera_registros(t);
    }
  }
  ColocandoApoyo = false;
  Image2->Cursor = 0;
  ActualizaTodosLosGraficosEstructura();
}

// ------------------------------------------------------------------------------------------------
// Displacements

void TGOLTF1::ImageDespl1MouseMove(int x, int y) {
  double h = 0, v = 0;
  if (!muestra_coordenadas(EstructuraPrincipal, *ImageDespl1, x, y, *LabeledEditX1,
                           *LabeledEditY1, h, v))
    return;
  const TEstructura& e = *EstructuraPrincipal;
  double d = 0.0;
  const std::int32_t n = nudo_cercano(e, h, v, d);
  const int i = indice_nudo(e, n);
  if (d >= kDistanciaLectura || i < 0) return;
  const char* campo = TipoDiagramaDesplazamientos == 1   ? "dx"
                      : TipoDiagramaDesplazamientos == 2 ? "dz"
                      : TipoDiagramaDesplazamientos == 3 ? "Giro"
                                                         : nullptr;
  ui::DataSet& t = *ClientDataSetDespl1;
  if (!tiene_campos(t, {"XGlobal", "YGlobal"})) return;
  if (!t.Locate("XGlobal;YGlobal",
                {texto_coordenada(e.Nudos[i].X), texto_coordenada(e.Nudos[i].Z)},
                ui::loCaseInsensitive))
    return;
  if (campo != nullptr && t.FindField(campo) != nullptr)
    LabeledEditDespl2->Text = t.FieldByName(campo).AsString();
}

void TGOLTF1::ImageDespl1MouseDown(int x, int y) {
  if (!DiagramaDesplazamientosVisible || EstructuraPrincipal == nullptr) return;
  const TEstructura& e = *EstructuraPrincipal;
  double h = 0, v = 0, d = 0.0;
  const std::int32_t n = nudo_bajo_cursor(e, *ImageDespl1, x, y, h, v, d);
  if (d >= kDistanciaLectura || n < 1) return;
  if (TipoDiagramaDesplazamientos < 1 || TipoDiagramaDesplazamientos > 3) return;
  // One diagram point a node; a diagram of fewer points has no tip there.
  const int k = n - 1;
  if (k >= PuntasDiagramaX.longitud() || k >= PuntasDiagramaZ.longitud()) return;
  escribe_en_punta(e, *ImageDespl1, PuntasDiagramaX[k], PuntasDiagramaZ[k],
                   LabeledEditDespl2->Text);
}

// ------------------------------------------------------------------------------------------------
// Forces

void TGOLTF1::ImageEsf1MouseMove(int x, int y) {
  double h = 0, v = 0;
  if (!muestra_coordenadas(EstructuraPrincipal, *ImageEsf1, x, y, *LabeledEditX1, *LabeledEditY1,
                           h, v) ||
      !DiagramaEsfuerzosVisible)
    return;
  const TEstructura& e = *EstructuraPrincipal;
  double d = 0.0;
  const std::int32_t n = nudo_cercano(e, h, v, d);
  const int i = indice_nudo(e, n);
  Arreglo<std::int32_t> barras;
  Arreglo<bool> iniciales;
  const int c = e.BuscaBarrasDelNudo(n, barras, iniciales);
  if (d >= kDistanciaLectura || i < 0 || c <= 0) return;
  std::int32_t b = -1;
  bool inicial = false;
  e.BuscaBarraCercana(kVista, c, barras, iniciales, h, v, b, inicial);
  if (b < 0 || b >= e.Barras.longitud()) return;
  const auto& f = e.Barras[b].Esfuerzos.datos;
  if (f.longitud() < 12 || f.columnas() < 1) return;  // no solution yet
  const int base = inicial ? 0 : 6;
  double valor = 0.0;
  const char* campo = nullptr;
  switch (TipoDiagramaEsfuerzos) {
    case 1: valor = f[base][0], campo = "N_kN"; break;
    case 2: valor = -f[base + 2][0], campo = "Vz_kN"; break;
    case 3: valor = f[base + 4][0], campo = "My_kNm"; break;
    default: return;
  }
  LabeledEditEsf2->Text = texto_coordenada(valor);
  ui::DataSet& t = *ClientDataSetEsf1;
  if (!tiene_campos(t, {"XGlobal", "ZGlobal", campo})) return;
  t.Locate(std::string("XGlobal;ZGlobal;") + campo,
           {texto_coordenada(e.Nudos[i].X), texto_coordenada(e.Nudos[i].Z), LabeledEditEsf2->Text},
           ui::loCaseInsensitive);
}

void TGOLTF1::ImageEsf1MouseDown(int x, int y) {
  if (!DiagramaEsfuerzosVisible || EstructuraPrincipal == nullptr) return;
  const TEstructura& e = *EstructuraPrincipal;
  double h = 0, v = 0, d = 0.0;
  const std::int32_t n = nudo_bajo_cursor(e, *ImageEsf1, x, y, h, v, d);
  Arreglo<std::int32_t> barras;
  Arreglo<bool> iniciales;
  const int c = e.BuscaBarrasDelNudo(n, barras, iniciales);
  std::int32_t b = -1;
  bool inicial = false;
  e.BuscaBarraCercana(kVista, c, barras, iniciales, h, v, b, inicial);
  const bool empieza_en_nudo = b >= 0 && inicial;

  std::int32_t k = -1;
  double dk = 0.0;
  e.BuscaPuntoCercano(BasesDiagramaX, BasesDiagramaZ, h, v, k, dk);
  if (k < 0) return;
  // At a joint where one bar ends and the next begins the diagram has two bases in one place:
  // the point of the bar that begins there when that is the bar nearest the cursor.
  const int bases = std::min(BasesDiagramaX.longitud(), BasesDiagramaZ.longitud());
  const int puntas = std::min(PuntasDiagramaX.longitud(), PuntasDiagramaZ.longitud());
  if (k + 1 < bases && k + 1 < puntas && empieza_en_nudo &&
      distancia(BasesDiagramaX[k], BasesDiagramaZ[k], BasesDiagramaX[k + 1],
                BasesDiagramaZ[k + 1]) < kBasesCoincidentes &&
      distancia(PuntasDiagramaX[k], PuntasDiagramaZ[k], PuntasDiagramaX[k + 1],
                PuntasDiagramaZ[k + 1]) > kPuntasDistintas)
    ++k;
  if (k >= puntas || dk >= kDistanciaLectura) return;
  escribe_en_punta(e, *ImageEsf1, PuntasDiagramaX[k], PuntasDiagramaZ[k], LabeledEditEsf2->Text);
}

}  // namespace app
