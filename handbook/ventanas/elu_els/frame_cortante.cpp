// The shear frame of the ULS checks: its controls, the shear buckling check of the active section
// and its sending to the report. The shear resistances of the My-Vz diagram
// (TFrameELU_2::CalculaResistenciasCortante) share the check's arithmetic and live here too.

#include "handbook/ventanas/elu_els/frame_cortante.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "handbook/cortante_elu.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/ayudas_rejillas.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/elu_els/resultados_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/informe/piezas_informe.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/tabla_chapas.hpp"
#include "ui/campos_tabla.hpp"
#include "report/html_tablas.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/limites_clase.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"

namespace app {

namespace {

// Side of each square picture. The frame is 3 * 283 + 20 = 869 wide: the panels start at 0, 288
// and 576, the last ends at 859, and 10 are left over.
constexpr int kLadoImagenCortante = 283;
constexpr int kAnchoColumnaCortante = 70;

// Messages: button hints and the names of the report pieces.
constexpr int kMensajeComprobar = 117;
constexpr int kMensajeInformeCortante = 1;
constexpr int kMensajeSeccion = 105;
constexpr int kMensajeResultado = 108;
constexpr int kMensajeAlmasCortante = 109;
constexpr int kMensajeSoloAlmas = 113;
constexpr int kMensajeSoloAlas = 114;

// Fields of the result table, also used as keys when its cells are read and written by name, so a
// changed text must change in those places too. FormateaRejillas addresses the grid's columns by
// position, which ties it to this order.
const char* const kCamposResultado[] = {"Vb,Rd [kN]", "Vbw,Rd [kN]", "Vbf,Rd [kN]", "Mf,Rd [kNm]",
                                        "MEd [kNm]",  "NEd [kN]",    "a [m]"};

void dibuja_seccion_cortante(TSeccion& s, ui::Image& imagen) {
  dibuja_seccion_ejes_propios(s, imagen, 0, true, false, 0.2);
}

void centra_titulos(ui::DBGrid& rejilla) {
  for (int i = 0; i < rejilla.Columns.Count(); ++i) {
    rejilla.Columns[i].Title.Alignment = ui::AlineacionTexto::taCenter;
    rejilla.Columns[i].Width = kAnchoColumnaCortante;
  }
}

// The data module's web table, shared by the frames of the ULS checks (nullptr without one).
ui::DataSet* tabla_almas_compartida() {
  // Asked again at each use instead of being kept, because the data module may appear after the
  // frame has been built.
  return DataModule1 != nullptr ? DataModule1->ClientDataSetAlmas1 : nullptr;
}

}  // namespace

// Builds the controls and the two tables behind the grids. ClientDataSet1 has the fields of a web
// table but serves only while no data module lends the shared one; ClientDataSet2 holds the typed
// forces and panel length together with the results.
TFrame3::TFrame3() {
  Name = "Frame3";
  SetBounds(0, 0, 3 * kLadoImagenCortante + 20, 640);

  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", this, 0, 3 * kLadoImagenCortante + 20);
  crea_botones_barra(*this, *ToolBar1,
                     {{&ToolButton1, "ToolButton1", "Vz,Rd", 60},
                      {&ToolButton2, "ToolButton2", "", 40},
                      {&ToolButton3, "ToolButton3", "Informe", 60}});
  ToolButton1->HelpKeyword = std::to_string(kMensajeComprobar);
  ToolButton1->ShowHint = true;
  ToolButton3->HelpKeyword = std::to_string(kMensajeInformeCortante);
  ToolButton3->ShowHint = true;
  ToolButton2->Visible = false;
  ToolButton1->OnClick = [this] { ToolButton1Click(); };
  ToolButton3->OnClick = [this] { ToolButton3Click(); };

  ClientDataSet1 = crea_componente<ui::DataSet>("ClientDataSet1");
  define_campos_tabla_chapas(*ClientDataSet1);
  ClientDataSet2 = crea_componente<ui::DataSet>("ClientDataSet2");
  for (const char* campo : kCamposResultado)
    ClientDataSet2->FieldDefs.Add(campo, ui::TipoCampo::ftString, 20);
  ClientDataSet2->CreateDataSet();
  // One blank row from the start, so that the user has cells to type a, MEd and NEd into before
  // the first check.
  ClientDataSet2->Append();
  ClientDataSet2->Post();

  Panel1 = crea<ui::Panel>("Panel1", this, 0, 40, 3 * kLadoImagenCortante + 20, 260);
  DBGrid1 = crea<ui::DBGrid>("DBGrid1", Panel1, 0, 0, 3 * kLadoImagenCortante + 20, 200);
  ui::DataSet* compartida = tabla_almas_compartida();
  DBGrid1->EnlazaConjunto(compartida != nullptr ? compartida : ClientDataSet1);
  // The columns in the order of the grid's titles (the table keeps another field order).
  columnas_rejilla_chapas(*DBGrid1, 10);
  DBGrid2 = crea<ui::DBGrid>("DBGrid2", Panel1, 0, 205, 3 * kLadoImagenCortante + 20, 50);
  DBGrid2->EnlazaConjunto(ClientDataSet2);

  Panel3 =
      crea<ui::Panel>("Panel3", this, 0, 300, 3 * kLadoImagenCortante + 20, kLadoImagenCortante);
  // Addresses of the members, so that one loop can create each panel with its picture and store
  // both pointers in the frame.
  ui::Panel** paneles[] = {&Panel4, &Panel5, &Panel6};
  ui::Image** imagenes[] = {&Image1, &Image2, &Image3};
  for (int i = 0; i < 3; ++i) {
    *paneles[i] =
        crea<ui::Panel>("Panel" + std::to_string(4 + i), Panel3, i * (kLadoImagenCortante + 5), 0,
                        kLadoImagenCortante, kLadoImagenCortante);
    *imagenes[i] = crea<ui::Image>("Image" + std::to_string(1 + i), *paneles[i], 0, 0,
                                   kLadoImagenCortante, kLadoImagenCortante);
    // The handler captures this pointer by value: the array and the loop index are gone by the
    // time the picture is clicked.
    ui::Image* imagen = *imagenes[i];
    imagen->OnMouseActivate = [this, imagen](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      Image1MouseActivate(*imagen);
    };
  }
  for (ui::DBGrid* rejilla : {DBGrid1, DBGrid2})
    rejilla->OnMouseActivate = [this, rejilla](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      DBGrid1MouseActivate(*rejilla);
    };
}

// The table the grid is showing, so the check works on the same rows in which the user picks the
// part types, whether they are the shared ones or the frame's own.
ui::DataSet& TFrame3::TablaAlmas() const {
  ui::DataSet* mostrada = DBGrid1->conjunto();
  return mostrada != nullptr ? *mostrada : *ClientDataSet1;
}

void TFrame3::OlvidaResultados() {
  // The three fields named are the ones ToolButton1Click reads as input; the other four are those
  // it writes.
  olvida_resultados_tabla(*ClientDataSet2, {"MEd [kNm]", "NEd [kN]", "a [m]"});
  for (ui::Image* imagen : {Image1, Image2, Image3}) pinta_blanco_imagen(*imagen);
}

void TFrame3::FormateaRejillas() {
  // A data module created after the frame still lends its web table to the grid.
  ui::DataSet* compartida = tabla_almas_compartida();
  if (compartida != nullptr && DBGrid1->conjunto() != compartida)
    DBGrid1->EnlazaConjunto(compartida);
  aplica_idioma_botones(*this);
  for (ui::Panel* p : {Panel4, Panel5, Panel6}) p->Width = kLadoImagenCortante;
  Panel3->Height = kLadoImagenCortante;

  ui::DBGrid& almas = *DBGrid1;
  centra_titulos(almas);
  // The limit of 9 matches the ten columns asked for in the constructor; the count guards against
  // a grid with fewer.
  for (int i = 0; i < almas.Columns.Count() && i <= 9; ++i) {
    almas.Columns[i].Color = ui::clMenuBar;
    // The part type stays open to the user's choice from its pick list.
    almas.Columns[i].ReadOnly = i != 1;
  }
  opciones_rejilla_chapas(almas);

  ui::DBGrid& resultado = *DBGrid2;
  centra_titulos(resultado);
  if (resultado.Columns.Count() > 0) resultado.Columns[0].Font.Bold = true;
  // In field order, 0 to 3 are the four resistances and 6 is the panel length; 4 and 5, MEd and
  // NEd, are left out.
  colorea_columnas_rejilla({0, 1, 2, 3, 6}, {}, resultado);
}

// Runs the check in a fixed order: read the cells, bring the web table up to date, sum the webs,
// classify the section, compute the resistances, and only then write the row. The pictures are
// drawn in between, because each shows the section in a state that the next step changes.
void TFrame3::ToolButton1Click() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;

  // The user's panel length (above 0) and forces (either sign), each the whole text of its cell:
  // a cell that is not stops the check by name, nothing written.
  ui::DataSet& r = *ClientDataSet2;
  r.CheckBrowseMode();
  r.First();
  if (r.Eof()) {
    r.Append();
    r.Post();
  }
  const double a = ui::lee_celda_tabla(*DBGrid2, "a [m]", ui::Admite::positivo());
  const double m_ed = ui::lee_celda_tabla(*DBGrid2, "MEd [kNm]", ui::Admite::cualquiera());
  const double n_ed = ui::lee_celda_tabla(*DBGrid2, "NEd [kN]", ui::Admite::cualquiera());

  lee_limites_deformacion(CarpetaPrograma, CodigoEAE != 0);
  // Ordinate at which the flanges are split for the sums, taken before the class limits alter the
  // section. The diagram's CalculaResistenciasCortante splits at 0 instead.
  const double z_g = s.CalculaZg(0.0, 0.0, 0.0);

  ui::DataSet& tabla = TablaAlmas();
  // Must precede the sums, which are taken over the rows of this table.
  actualiza_tabla_chapas(tabla, ReconstruirTablaChapas, a);
  const SumasAlmas sumas = recorre_tabla_almas(s, tabla, a, GammaM1, z_g, true);

  // Class of the section for NEd in the sense of MEd; the class limits cut the plate laws, so the
  // section is put back as it was afterwards.
  const TSeccion original = s;
  TEnteros clases;
  // Zero moment counts as positive bending. MEd = -50 classifies at the angle pi and goes on with
  // the sense -1 below; MEd = 0 or 50 gives the angle 0 and the sense 1. Both choices must use the
  // same test.
  s.CalculaClase(clases, n_ed, m_ed >= 0.0 ? 0.0 : std::numbers::pi);
  int parte_pesima = 0;
  s.AplicaLimitesClase(clases, parte_pesima);
  dibuja_seccion_cortante(s, *Image1);
  const ResultadoCortante v =
      calcula_cortante_seccion(s, sumas, a, m_ed >= 0.0 ? 1 : -1, m_ed, n_ed, GammaM1, false);
  // Drawn straight after the shear calculation, which leaves on the section the state this picture
  // shows, the flanges; the loop below overwrites those marks.
  dibuja_seccion_cortante(s, *Image3);
  // Parts are numbered from 1. All are switched off first, so that only the webs found in the
  // table are active in the second picture.
  for (int n = 1; n <= s.datos.num_partes; ++n) s.datos.partes[n].inactiva = true;
  marca_partes(s, sumas.almas, false);
  dibuja_seccion_cortante(s, *Image2);
  // Also removes the inactive marks set for the pictures, so the drawing has to be finished by
  // now.
  s = original;

  // Two decimals; an infinite or undefined result is written as zero.
  auto fijo = [](double x) { return formatea_fijo(std::isfinite(x) ? x : 0.0, 2); };
  r.First();
  r.Edit();
  r.FieldByName("Vbw,Rd [kN]").SetAsString(fijo(v.vbw_rd));
  r.FieldByName("Vbf,Rd [kN]").SetAsString(fijo(v.vbf_rd));
  r.FieldByName("Mf,Rd [kNm]").SetAsString(fijo(v.mf_rd));
  r.FieldByName("Vb,Rd [kN]").SetAsString(fijo(v.vb_rd()));
  r.Post();
}

// Walks the web table again only for what the walk writes into its rows; the sums it returns are
// dropped. This is needed because the table is shared: the My-Vz diagram, for one, refills it with
// its own data.
void TFrame3::EscribeChiW() {
  if (SeccionPrincipal == nullptr) return;
  ui::DataSet& r = *ClientDataSet2;
  r.CheckBrowseMode();
  r.First();
  if (r.Eof()) return;
  double a = 0.0;
  bool ok = false;
  lee_real_flag(recorta(r.FieldByName("a [m]").AsString()), a, ok);
  // A blank, unreadable or non-positive length leaves the table as it is, without a message,
  // unlike the check, which stops at that cell.
  if (!ok || !(a > 0.0)) return;
  recorre_tabla_almas(*SeccionPrincipal, TablaAlmas(), a, GammaM1, 0.0, true);
}

void TFrame3::ToolButton3Click() {
  // Before the grids are sent, so that the web table goes into the report with the values for this
  // frame's panel length.
  EscribeChiW();
  const InformeMarco informe = prepara_informe_marco(*this);
  const std::pair<ui::Image*, int> imagenes[] = {
      {Image1, kMensajeSeccion}, {Image2, kMensajeSoloAlmas}, {Image3, kMensajeSoloAlas}};
  for (const auto& [imagen, mensaje] : imagenes)
    envia_imagen_marco(informe, imagen->Picture, mensaje_uniones(mensaje));
  for (const auto& [rejilla, mensaje] :
       {std::pair<ui::DBGrid*, int>{DBGrid2, kMensajeResultado}, {DBGrid1, kMensajeAlmasCortante}})
    envia_rejilla_marco(informe, *rejilla, mensaje_uniones(mensaje), mensaje_uniones(mensaje));
}

void TFrame3::DBGrid1MouseActivate(ui::DBGrid& rejilla) {
  if (DMGolt1 != nullptr) DMGolt1->RejillaActiva = &rejilla;
}

void TFrame3::Image1MouseActivate(ui::Image& imagen) {
  if (DMGolt1 != nullptr) DMGolt1->ImagenActiva = &imagen;
}

// Resistances for one sense of bending at the given axial force. The caller must have filled the
// shared web table and applied the class limits to the section, since neither is done here.
// Without a section or a table, all four results stay at zero.
void TFrameELU_2::CalculaResistenciasCortante(bool momento_positivo, double& vbw_rd, double axil,
                                              double a, double& vbf0, double& mpl_rd,
                                              double& mf_rd) {
  vbw_rd = vbf0 = mpl_rd = mf_rd = 0.0;
  ui::DataSet* tabla = tabla_almas_compartida();
  if (SeccionPrincipal == nullptr || tabla == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  // The flanges are split at the origin of the section's coordinates.
  const SumasAlmas sumas = recorre_tabla_almas(s, *tabla, a, GammaM1, 0.0, false);
  // The moment goes in as 0: the curve needs the flange part before any reduction for moment, and
  // the curve's own points bring the moment in.
  const ResultadoCortante v =
      calcula_cortante_seccion(s, sumas, a, momento_positivo ? 1 : -1, 0.0, axil, GammaM1, true);
  vbw_rd = sumas.vbw_rd();
  // V_bw,Rd + V_bf,Rd stays within the webs' plastic shear (EN 1993-1-5 (5.1)): the flange part
  // of the diagram is cut to what is left under that limit.
  const double resto = v.tope_rd - vbw_rd;
  // With a limit of 500 and webs of 450, 50 is left: a flange part of 80 becomes 50, and one of 30
  // stays. If the webs already reach the limit, the flange part is 0.
  vbf0 = v.vbf0 < resto ? v.vbf0 : (resto > 0.0 ? resto : 0.0);
  mpl_rd = v.mpl_rd;
  mf_rd = v.mf_rd;
}

// Brings the web data up to date for the page on display. The general data frame is served only
// while it sits on that page, as its parent may be another one.
void TGOLTF1::MuestraTablaAlmasPagina() {
  const ui::TabSheet* hoja = PageControlELU1->ActivePage();
  if (hoja == nullptr) return;
  if (hoja == TabSheetELU8 && FrameCortante != nullptr) {
    FrameCortante->EscribeChiW();
  } else if (hoja == TabSheetELU0 && FrameDatosGenerales != nullptr &&
             FrameDatosGenerales->Parent() == hoja) {
    FrameDatosGenerales->Panel4Resize();
  }
}

}  // namespace app
