// The "Análisis" page: the load update, the displacement, force and reaction calculations, their
// tables and diagrams.
//
// The frame lies in the X-Z plane (X to the right, Z upwards, metres); every picture draws it in
// view 'Y'. The tables show displacements in mm, rotations in thousandths of a radian, forces in
// kN and moments in kNm.

#include <algorithm>
#include <string>
#include <vector>

#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "frame/estructura.hpp"
#include "handbook/diagramas_portico.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/color.hpp"
#include "ui/dbgrid.hpp"

namespace app {

namespace {

// The label of the rotation diagram's value edit.
constexpr int kTextoGiro = 16;
// Arrow factor of the loads and the reactions drawn over the model.
constexpr double kFactorFlechas = 0.1;
// Starting values of the largest and the smallest result tracked for the scale proposals.
constexpr double kInicioMaximo = -1000000.0;
// The pair starts crossed, so the first ordinary result replaces both bounds: a first value of
// 0.002 makes maximo and minimo 0.002, and later values widen the range from there.
constexpr double kInicioMinimo = 1000000.0;

// These names define the dataset, its grid columns and the lookups of ImageDespl1MouseMove, so a
// renamed field must change in all of them. YGlobal holds the node's Z coordinate. The first name
// must stay the integer field.
const std::vector<std::string> kCamposDespl = {"GrupoBarras", "xLocal", "XGlobal", "YGlobal",
                                               "dx",          "dz",     "Giro"};
// Here the vertical coordinate is called ZGlobal, unlike the displacement table.
// ImageEsf1MouseMove searches by XGlobal, ZGlobal and one of the three force fields.
const std::vector<std::string> kCamposEsf = {"GrupoBarras", "xLocal", "XGlobal", "ZGlobal",
                                             "N_kN",        "Vz_kN",  "My_kNm"};
// "Y [m]" receives the node's Z, as the frame has no Y extent.
const std::vector<std::string> kCamposRea = {"Apoyo",   "X [m]",   "Y [m]",
                                             "Fx [kN]", "Fz [kN]", "M [kNm]"};

// An integer first field (the bar row or the support, counted from 1), then text fields of 20
// characters.
void define_tabla_resultados(ui::DataSet& t, const std::vector<std::string>& campos) {
  t.FieldDefs.Clear();
  // The list must hold at least one name, since the first entry is taken without a check.
  t.FieldDefs.Add(campos[0], ui::TipoCampo::ftInteger, ui::Admite::entero_desde(1));
  for (std::size_t i = 1; i < campos.size(); ++i)
    t.FieldDefs.Add(campos[i], ui::TipoCampo::ftString, 20);
  t.CreateDataSet();
}

// A column per field: title centred, width 80, values right-aligned.
void columnas_resultados(ui::DBGrid& rejilla, const std::vector<std::string>& campos,
                         bool solo_lectura) {
  // Clearing first lets the calculations call this again on the same grid without doubling its
  // columns.
  rejilla.Columns.Clear();
  for (const std::string& c : campos) {
    ui::Columna& col = rejilla.Columns.Add();
    col.FieldName = c;
    col.Title.Alignment = ui::AlineacionTexto::taCenter;
    col.Width = 80;
    col.Alignment = ui::AlineacionTexto::taRightJustify;
    col.ReadOnly = solo_lectura;
  }
}

void vacia(ui::DataSet& t) {
  if (!t.IsEmpty()) t.EmptyDataSet();
}

// The scale of a scale edit: its text up to a ':' (all of it without one) read as a typed number
// above 0, refused naming the edit by its label.
double lee_escala(ui::LabeledEdit& edit) {
  // Without a ':' find gives npos, and substr(0, npos) is the whole text. So "50:1" reads as 50
  // and "50" as 50 too, while ":50" leaves an empty text to be read.
  const std::size_t dos_puntos = edit.Text.find(':');
  return ui::lee_texto_campo(edit.Text.substr(0, dos_puntos),
                             ui::nombre_campo(edit.EditLabel.Caption), ui::Admite::positivo(),
                             &edit);
}

// The model on a result picture, as the diagrams are drawn over it.
void dibuja_modelo(const TEstructura& e, ui::Image& imagen) {
  e.DibujaEstructura(imagen, 'Y', 2, 1, true, 0, 0, 0, 0, 0.5, false, {});
}

// What a displacement diagram button draws: its kind, value component, colour, help context.
struct DiagramaDesplazamiento {
  int tipo;  // 1 ux, 2 uz, 3 rotation, 0 deformed shape
  // Offset among the six displacement components of a node: 0 for ux, 2 for uz, 4 for the
  // rotation.
  int grado;
  ui::TColor color;
  int ayuda;
};

// Gathers one value per node, redraws the model and lays the diagram over it. The kind and the
// visible flag set here steer the mouse handlers of the picture, and the tips returned by the
// drawing are where a click writes the value.
void dibuja_desplazamientos(TGOLTF1& v, const DiagramaDesplazamiento& d) {
  // ToolButton22Click empties this table before solving and fills it only after a solution, so an
  // empty table means there are no displacements to draw.
  if (EstructuraPrincipal == nullptr || v.ClientDataSetDespl1->IsEmpty()) return;
  const TEstructura& e = *EstructuraPrincipal;
  // The scale is read before any state of the page changes, so if the reading throws, the previous
  // diagram, its kind and its label still agree.
  const double escala = lee_escala(*v.EscalaDespl1);
  v.ImageDespl1->HelpContext = d.ayuda;
  // ImageDespl1MouseMove picks the table field from this number: 1 dx, 2 dz, 3 Giro. With 0 it
  // reads back nothing.
  v.TipoDiagramaDesplazamientos = d.tipo;
  v.DiagramaDesplazamientosVisible = true;
  switch (d.tipo) {
    case 1: v.LabeledEditDespl2->EditLabel.Caption = "ux [mm]"; break;
    case 2: v.LabeledEditDespl2->EditLabel.Caption = "uz [mm]"; break;
    case 3: v.LabeledEditDespl2->EditLabel.Caption = texto_idioma(kTextoGiro); break;
    default: break;
  }
  // The deformed shape has no single component to read back, so the value edit is hidden for it.
  v.LabeledEditDespl2->Visible = d.tipo != 0;

  Arreglo<double> x, z, angulo, valores;
  Arreglo<std::int32_t> signo;
  // The points are taken to follow the order of the nodes: point k is paired with the
  // displacements of node index k, and ImageDespl1MouseDown looks for the tip of node n at n - 1.
  puntos_nudos_diagrama(e, x, z, signo, angulo);
  const std::int32_t n = x.longitud();
  valores.fija_longitud(n);
  for (std::int32_t k = 0; k < n; ++k) {
    // Six components a node: for node index 3 and uz (grado 2) the position is 6 * 3 + 2 = 20. The
    // product is formed in 64 bits so that a large model cannot overflow it.
    const long long g = 6LL * k + d.grado;
    // A position past the end of the vector counts as zero displacement instead of being read out
    // of range.
    valores[k] = g < e.VectorDesplazamientos.longitud() ? e.VectorDesplazamientos[g] : 0.0;
    if (d.tipo == 2) signo[k] = -1;
  }
  // The model goes first because the diagram is drawn on top of it.
  dibuja_modelo(e, *v.ImageDespl1);
  // The deformed shape is drawn from the model itself, so the values gathered above are not passed
  // on. It returns the tips but no base points.
  if (d.tipo == 0) {
    e.DibujaDeformada(*v.ImageDespl1, 'Y', escala, x, z, angulo, d.color, false, true,
                      v.PuntasDiagramaX, v.PuntasDiagramaZ, 0, 0, 0, 0);
    return;
  }
  // Displacements are known at the nodes alone: a count of zero intermediate points for each one
  // goes with the three empty matrices below.
  const Arreglo<std::int32_t> sin_intermedios(n, 0);
  e.DibujaDiagrama(*v.ImageDespl1, 'Y', escala, x, z, angulo, valores, signo, d.color, true, true,
                   v.PuntasDiagramaX, v.PuntasDiagramaZ, v.BasesDiagramaX, v.BasesDiagramaZ,
                   sin_intermedios, TMatriz{}, TMatriz{}, TMatriz{}, 0, 0, 0, 0, true);
}

// What a force diagram button draws: its component (0 N, 2 Vz, 4 My), colour, label and help.
struct DiagramaEsfuerzo {
  // Row of the force at the bar's first end; the same component at the second end lies 6 rows
  // further on.
  int componente;
  ui::TColor color;
  const char* etiqueta;
  int ayuda;
};

// Joins two sources for each bar: the forces at its two ends and the points between them. The end
// values go in one flat array, two per bar, and the intermediate ones in matrices with a row per
// bar.
void dibuja_esfuerzos(TGOLTF1& v, const DiagramaEsfuerzo& d) {
  // The bars' end forces exist only after a calculation has filled the table.
  if (EstructuraPrincipal == nullptr || v.ClientDataSetEsf1->IsEmpty()) return;
  const TEstructura& e = *EstructuraPrincipal;
  const double escala = lee_escala(*v.EscalaEsf1);
  v.DiagramaEsfuerzosVisible = true;
  // The smaller of the declared count and the real array length bounds the loops, so a
  // disagreement between them cannot index past the bars.
  const std::int32_t nb = std::min<std::int32_t>(e.NumBarras, e.Barras.longitud());
  // A bar carrying many concentrated loads widens the matrices rather than overrun them.
  const int columnas = puntos_por_barra_diagrama(e);
  TMatriz mx, mz, mv;
  // One row per bar; the cells beyond a bar's own count keep the 0.0 and are told apart by cuenta.
  dimensiona_matriz(mx, nb, columnas, 0.0);
  dimensiona_matriz(mz, nb, columnas, 0.0);
  dimensiona_matriz(mv, nb, columnas, 0.0);
  Arreglo<std::int32_t> cuenta(nb, 0);

  Arreglo<double> x, z, angulo, valores;
  Arreglo<std::int32_t> signo;
  // Gives the two ends of each bar in bar order, matching the layout of valores: bar index 3 owns
  // entries 6 and 7.
  puntos_extremos_barras(e, d.componente, x, z, angulo, signo);
  valores.fija_longitud(2 * nb);
  Arreglo<double> t, xi, zi, vi;
  for (std::int32_t i = 0; i < nb; ++i) {
    const TBarra& b = e.Barras[i];
    // For Vz (componente 2) the first end is row 2 and the second end row 8.
    valores[2 * i] = b.Esfuerzos.datos[d.componente][0];
    valores[2 * i + 1] = b.Esfuerzos.datos[d.componente + 6][0];
    // The count returned must fit in columnas, the width the matrices were given, because the copy
    // below does not check it.
    cuenta[i] = puntos_intermedios_barra(b, d.componente, t, xi, zi, vi);
    for (int j = 0; j < cuenta[i]; ++j) {
      mx.datos[i][j] = xi[j];
      mz.datos[i][j] = zi[j];
      mv.datos[i][j] = vi[j];
    }
  }
  dibuja_modelo(e, *v.ImageEsf1);
  // The matrices go in as values, then x, then z. All three have the same type, so the compiler
  // would not notice a swapped pair.
  e.DibujaDiagrama(*v.ImageEsf1, 'Y', escala, x, z, angulo, valores, signo, d.color, true, true,
                   v.PuntasDiagramaX, v.PuntasDiagramaZ, v.BasesDiagramaX, v.BasesDiagramaZ,
                   cuenta, mv, mx, mz, 0, 0, 0, 0, false);
  // Turns components 0, 2 and 4 into kinds 1, 2 and 3, the cases ImageEsf1MouseMove switches on.
  v.TipoDiagramaEsfuerzos = d.componente / 2 + 1;
  v.LabeledEditEsf2->EditLabel.Caption = d.etiqueta;
  v.LabeledEditEsf2->Visible = true;
  v.ImageEsf1->HelpContext = d.ayuda;
}

// Draws the chosen components of reactions already calculated by ToolButton34Click; it computes
// none itself. An ayuda of 0 keeps the picture's present help context.
void dibuja_reacciones(TGOLTF1& v, const char* componentes, bool valores, int ayuda) {
  if (EstructuraPrincipal == nullptr || v.ClientDataSetDespl1->IsEmpty()) return;
  EstructuraPrincipal->DibujaReacciones(*v.ImageRea1, 'Y', componentes, 1, 1, true,
                                        kFactorFlechas, valores);
  if (ayuda != 0) v.ImageRea1->HelpContext = ayuda;
}

}  // namespace

void TGOLTF1::DisenaResultadosPortico() {
  define_tabla_resultados(*ClientDataSetDespl1, kCamposDespl);
  define_tabla_resultados(*ClientDataSetEsf1, kCamposEsf);
  define_tabla_resultados(*ClientDataSetRea1, kCamposRea);
  columnas_resultados(*DBDespl1, kCamposDespl, false);
  columnas_resultados(*DBEsf1, kCamposEsf, true);
  columnas_resultados(*DBRea1, kCamposRea, false);

  // "Cargas": the update after the row buttons, then two hidden buttons.
  int izquierda = 0;
  // Right edge of the rightmost control already on the bar, measured before the new buttons exist
  // so that they do not count. With controls ending at 120 and 200 the new buttons move right by
  // 200.
  for (const ui::Control* c : ToolBar8->Controls()) izquierda = std::max(izquierda, c->Left + c->Width);
  crea_botones_barra(*this, *ToolBar8,
                     {{&ToolButton28, "ToolButton28", "Actualiza Cargas", 110, "Actualiza Cargas"},
                      {&ToolButton26, "ToolButton26", "Nueva Parte", 80, "Nueva Parte"},
                      {&ToolButton27, "ToolButton27", "Borrar Sección Parcial", 80,
                       "Borrar Sección Parcial"}});
  for (ui::ToolButton* b : {ToolButton28, ToolButton26, ToolButton27}) b->Left += izquierda;
  ToolButton26->Visible = false;
  ToolButton27->Visible = false;

  crea_botones_barra(*this, *ToolBarDespl1,
                     {{&ToolButton22, "ToolButton22", "Desplazamientos", 80,
                       "Cálculo de Desplazamientos"},
                      {&ToolButton30, "ToolButton30", "ux", 40, "Dibuja Desplazamientos en Dir X"},
                      {&ToolButton31, "ToolButton31", "uz", 40},
                      {&ToolButton32, "ToolButton32", "Giro", 40},
                      {&ToolButton33, "ToolButton33", "deformada", 70}});
  // Hidden, but its handler is still a step of the chain that ToolButton26Click runs.
  ToolButton22->Visible = false;
  crea_botones_barra(*this, *ToolBarEsf1,
                     {{&ToolButton34, "ToolButton34", "Esfuerzos", 80},
                      {&ToolButton35, "ToolButton35", "N [kN]", 60},
                      {&ToolButton36, "ToolButton36", "Vz [kN]", 60},
                      {&ToolButton37, "ToolButton37", "My [kNm]", 60}});
  // Hidden as well; ToolButton26Click calls its handler after the displacements.
  ToolButton34->Visible = false;
  crea_botones_barra(*this, *ToolBarRea1,
                     {{&ToolButton38, "ToolButton38", "Fx [kN]", 60},
                      {&ToolButton39, "ToolButton39", "Fz [kN]", 60},
                      {&ToolButton40, "ToolButton40", "M [kNm]", 60}});
  // The caption is also the name lee_escala gives the field when it refuses the text.
  for (ui::LabeledEdit* e : {EscalaDespl1, EscalaEsf1}) e->EditLabel.Caption = "Factor de Escala";
  // The mouse handlers write the value read back into these two edits, so they take no typing.
  LabeledEditDespl2->ReadOnly = true;
  LabeledEditEsf2->ReadOnly = true;

  // The buttons must have been created above before their handlers can be attached.
  ToolButton28->OnClick = [this] { ToolButton28Click(); };
  ToolButton26->OnClick = [this] { ToolButton26Click(); };
  ToolButton27->OnClick = [this] { ToolButton27Click(); };
  ToolButton22->OnClick = [this] { ToolButton22Click(); };
  ToolButton30->OnClick = [this] { ToolButton30Click(); };
  ToolButton31->OnClick = [this] { ToolButton31Click(); };
  ToolButton32->OnClick = [this] { ToolButton32Click(); };
  ToolButton33->OnClick = [this] { ToolButton33Click(); };
  ToolButton34->OnClick = [this] { ToolButton34Click(); };
  ToolButton35->OnClick = [this] { ToolButton35Click(); };
  ToolButton36->OnClick = [this] { ToolButton36Click(); };
  ToolButton37->OnClick = [this] { ToolButton37Click(); };
  ToolButton38->OnClick = [this] { ToolButton38Click(); };
  ToolButton39->OnClick = [this] { ToolButton39Click(); };
  ToolButton40->OnClick = [this] { ToolButton40Click(); };
}

// ------------------------------------------------------------------------------------------------
// Load update and calculation chain

void TGOLTF1::ToolButton28Click() {
  if (EstructuraPrincipal == nullptr) return;
  ExigeCargasTabla();
  TCargasP tabla;
  // A failed update leaves both the remembered loads and the picture as they were.
  if (!ActualizaCargasTabla(*EstructuraPrincipal, *ClientDataSetLoads1, tabla)) return;
  // Every row on the model, with the defaults the update wrote into the table.
  RecuerdaCargasAplicadas();
  EstructuraPrincipal->DibujaCargas(*ImageLoads1, 'Y', tabla, 1, 1, true, kFactorFlechas);
}

// Assembles and solves the frame, then writes a row per node and proposes a scale. Emptying the
// table at the start matters: the diagrams, the forces and the reactions all take an empty table
// as the sign that there is no solution.
void TGOLTF1::ToolButton22Click() {
  if (EstructuraPrincipal == nullptr) return;
  TEstructura& e = *EstructuraPrincipal;
  vacia(*ClientDataSetDespl1);
  if (e.NumBarras < 1 || e.Nudos.longitud() < 1) return;
  // The order is fixed: the stiffness is assembled, the restraints are applied to it, and only
  // then can the system be solved.
  e.EnsamblaRigidezPorNudos(true);
  e.AplicaCoacciones();
  if (!e.ResuelveSistema()) {
    // The engine has told why; the results of an earlier model no longer hold.
    e.VectorDesplazamientos.clear();
    // The force diagrams check this table and not the displacement one, so it has to be emptied
    // too or old forces could still be drawn.
    vacia(*ClientDataSetEsf1);
    vacia(*ClientDataSetRea1);
    return;
  }
  columnas_resultados(*DBDespl1, kCamposDespl, false);

  const Arreglo<double>& d = e.VectorDesplazamientos;
  double maximo = kInicioMaximo, minimo = kInicioMinimo;
  ui::DataSet& t = *ClientDataSetDespl1;
  for (std::int32_t k = 0; k < e.Nudos.longitud(); ++k) {
    const TNudo& nudo = e.Nudos[k];
    std::int32_t grupo = 0;
    double abscisa = 0.0;
    // Node numbers count from 1 and k from 0.
    e.BuscaPosicionEnGrupo(k + 1, grupo, abscisa);
    double u[3] = {0.0, 0.0, 0.0};
    for (int j = 0; j < 3; ++j) {
      // Takes components 0, 2 and 4 (ux, uz, rotation) of the six: node index 2 with j = 1 gives
      // 14.
      const long long g = 6LL * k + 2 * j;
      if (g < d.longitud()) u[j] = d[g];
      // One range covers metres and radians together, because the three diagrams share a single
      // scale edit.
      if (u[j] > maximo) maximo = u[j];
      if (u[j] < minimo) minimo = u[j];
    }
    t.Append();
    t.FieldByName("GrupoBarras").SetAsInteger(grupo);
    t.FieldByName("xLocal").SetAsString(formatea_fijo(abscisa, 2));
    // Three decimals here and in YGlobal, as in texto_coordenada: ImageDespl1MouseMove finds the
    // row by comparing these texts, so another format would make it miss.
    t.FieldByName("XGlobal").SetAsString(formatea_fijo(nudo.X, 3));
    t.FieldByName("YGlobal").SetAsString(formatea_fijo(nudo.Z, 3));
    // Only the table is in thousandths: 0.00123 m is shown as 1.230, while the vector and the
    // diagrams keep metres and radians.
    t.FieldByName("dx").SetAsString(formatea_fijo(1000.0 * u[0], 3));
    t.FieldByName("dz").SetAsString(formatea_fijo(1000.0 * u[1], 3));
    t.FieldByName("Giro").SetAsString(formatea_fijo(1000.0 * u[2], 3));
    t.Post();
  }
  // Each calculation replaces the scale, a typed one included. The range is taken in the units of
  // the vector, not those of the table.
  EscalaDespl1->Text = formatea_fijo(escala_propuesta(extension_modelo(e), maximo - minimo, 0.1), 3);
}

// The whole chain on a model read again from its file: loads, displacements, forces with
// reactions, and the reactions table. Each step uses what the one before left in the model or the
// tables.
void TGOLTF1::ToolButton26Click() {
  if (EstructuraPrincipal == nullptr) return;
  TEstructura& e = *EstructuraPrincipal;
  e.LeeEstructura(e.Carpeta + e.NombreArchivo, CarpetaProyectoActual);
  // The reader drops the bar rows with the old model; the load rows refer to them.
  e.AgrupaBarrasAlfa();
  ToolButton28Click();
  ToolButton22Click();
  // The displacement step returns nothing, so its table tells whether it succeeded.
  if (ClientDataSetDespl1->IsEmpty()) {
    // No solution: no forces and no reactions either.
    vacia(*ClientDataSetEsf1);
    vacia(*ClientDataSetRea1);
    return;
  }
  // Must precede RepresentaReacciones, since the reactions are calculated in here.
  ToolButton34Click();
  RepresentaReacciones();
}

void TGOLTF1::ToolButton27Click() {}

// ------------------------------------------------------------------------------------------------
// Displacement diagrams

void TGOLTF1::ToolButton30Click() { dibuja_desplazamientos(*this, {1, 0, ui::clGreen, 264}); }
void TGOLTF1::ToolButton31Click() { dibuja_desplazamientos(*this, {2, 2, 0x0000FF, 265}); }
void TGOLTF1::ToolButton32Click() { dibuja_desplazamientos(*this, {3, 4, 0xFF0000, 266}); }
// The grado of 0 has no effect here, as the deformed shape does not use the component values.
void TGOLTF1::ToolButton33Click() { dibuja_desplazamientos(*this, {0, 0, ui::clGray, 267}); }

// ------------------------------------------------------------------------------------------------
// Forces

void TGOLTF1::ToolButton34Click() {
  // The end forces come from the displacements of a calculation.
  if (EstructuraPrincipal == nullptr || ClientDataSetDespl1->IsEmpty()) return;
  TEstructura& e = *EstructuraPrincipal;
  e.CalculaEsfuerzos();
  // The reactions come from the supported rows the solution's assembly kept: no second assembly.
  e.MatrizRigidez = TMatriz();
  // Needs the solved displacements. RepresentaReacciones only reads the reactions stored in the
  // nodes and depends on this call.
  e.CalculaReacciones();

  columnas_resultados(*DBEsf1, kCamposEsf, false);
  ui::DataSet& t = *ClientDataSetEsf1;
  // Rows are appended below, so a second calculation would otherwise list each bar end twice.
  vacia(t);
  double maximo = kInicioMaximo, minimo = kInicioMinimo;
  const std::int32_t nb = std::min<std::int32_t>(e.NumBarras, e.Barras.longitud());
  for (std::int32_t i = 0; i < nb; ++i) {
    const TBarra& b = e.Barras[i];
    // Two rows a bar, one for each end: three bars give six rows, and a joint shared by two bars
    // appears once for each of them.
    for (int extremo = 0; extremo < 2; ++extremo) {
      const TNudo& nudo = extremo == 0 ? b.NudoI : b.NudoF;
      const int base = 6 * extremo;
      const double n = b.Esfuerzos.datos[base][0];
      // Kept with the engine's sign, which also enters the range. The table text turns it, so 12.5
      // is written as -12.500; ImageEsf1MouseMove turns it the same way, and its search by value
      // relies on that.
      const double vz = b.Esfuerzos.datos[base + 2][0];
      const double my = b.Esfuerzos.datos[base + 4][0];
      for (double f : {n, vz, my}) {
        if (f > maximo) maximo = f;
        if (f < minimo) minimo = f;
      }
      std::int32_t grupo = 0;
      double abscisa = 0.0;
      // Numero already counts from 1, so nothing is added, unlike in the displacement table.
      e.BuscaPosicionEnGrupo(nudo.Numero, grupo, abscisa);
      t.Append();
      t.FieldByName("GrupoBarras").SetAsInteger(grupo);
      t.FieldByName("xLocal").SetAsString(formatea_fijo(abscisa, 2));
      t.FieldByName("XGlobal").SetAsString(formatea_fijo(nudo.X, 3));
      t.FieldByName("ZGlobal").SetAsString(formatea_fijo(nudo.Z, 3));
      t.FieldByName("N_kN").SetAsString(formatea_fijo(n, 3));
      t.FieldByName("Vz_kN").SetAsString(formatea_fijo(-vz, 3));
      t.FieldByName("My_kNm").SetAsString(formatea_fijo(my, 3));
      t.Post();
    }
  }
  // One range over kN and kNm, as N, Vz and My are drawn with the same scale edit.
  EscalaEsf1->Text =
      formatea_fijo(escala_propuesta(extension_modelo(e), maximo - minimo, 0.001), 3);
  // The columns are built again as read-only once the rows are written.
  columnas_resultados(*DBEsf1, kCamposEsf, true);
}

void TGOLTF1::ToolButton35Click() { dibuja_esfuerzos(*this, {0, 0x0000FF, "N [kN]", 256}); }
void TGOLTF1::ToolButton36Click() { dibuja_esfuerzos(*this, {2, 0xFF0000, "Vz [kN]", 257}); }
void TGOLTF1::ToolButton37Click() { dibuja_esfuerzos(*this, {4, ui::clGreen, "My [kNm]", 258}); }

// ------------------------------------------------------------------------------------------------
// Reactions

void TGOLTF1::RepresentaReacciones() {
  if (EstructuraPrincipal == nullptr) return;
  const TEstructura& e = *EstructuraPrincipal;
  columnas_resultados(*DBRea1, kCamposRea, false);
  ui::DataSet& t = *ClientDataSetRea1;
  // Emptied before the check below, so that without a solution no earlier reactions stay listed.
  vacia(t);
  if (ClientDataSetDespl1->IsEmpty()) return;
  int n = 0;
  for (const TNudo& nudo : e.Nudos) {
    // A node counts as a support when it has a spring in X, in Z or against rotation; one of them
    // is enough.
    if (nudo.Muelles[0] == 0.0 && nudo.Muelles[2] == 0.0 && nudo.Muelles[4] == 0.0) continue;
    t.Append();
    // Numbers the supports, not the nodes: with springs at nodes 1 and 4 the rows are 1 and 2.
    t.FieldByName("Apoyo").SetAsInteger(++n);
    t.FieldByName("X [m]").SetAsString(formatea_fijo(nudo.X, 2));
    t.FieldByName("Y [m]").SetAsString(formatea_fijo(nudo.Z, 3));
    t.FieldByName("Fx [kN]").SetAsString(formatea_fijo(nudo.Reacciones[0], 3));
    t.FieldByName("Fz [kN]").SetAsString(formatea_fijo(nudo.Reacciones[2], 3));
    t.FieldByName("M [kNm]").SetAsString(formatea_fijo(nudo.Reacciones[4], 3));
    t.Post();
  }
  // Shows the three components together after a calculation; the buttons below draw one at a time.
  dibuja_reacciones(*this, "XZM", false, 0);
}

void TGOLTF1::ToolButton38Click() { dibuja_reacciones(*this, "X", true, 260); }
void TGOLTF1::ToolButton39Click() { dibuja_reacciones(*this, "Z", true, 261); }
void TGOLTF1::ToolButton40Click() { dibuja_reacciones(*this, "M", true, 262); }

}  // namespace app
