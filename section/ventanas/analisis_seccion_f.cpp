#include "section/ventanas/analisis_seccion_f.hpp"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/dibujo_imagen.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "section/carpeta_auxiliar.hpp"
#include "section/contornos_seccion.hpp"
#include "section/diagramas_seccion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/dxf_seccion.hpp"
#include "section/estados_ultimos.hpp"
#include "section/seccion.hpp"
#include "section/ventanas/paginas_parte.hpp"
#include "section/ventanas/tablas_ley.hpp"
#include "ui/aplicacion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace section_ventanas {

TAnalisisSecF* AnalisisSecF = nullptr;

namespace {

constexpr int kAnchoVentana = 1280;
constexpr int kAltoVentana = 1024;
// The left column, left of the pages (which start at x = 320), and the height of a line of its
// labels.
constexpr int kAnchoColumna = 308;
constexpr int kAltoLineaEtiqueta = 16;
constexpr int kPasosMensula = 20;
constexpr int kPasosDiagrama = 20;

const char* const kTiposParte[] = {
    "Definición por Trapecios (T)", "Armadura (P)",     "Poligonal (X)",
    "Hueco (H)",                    "Circular (C)",     "Anular (A)",
    "Chapa Compacta (#C)",          "Chapa Esbelta (#E)", "Ficticio (F)",
};

// Field 2 of a label caption "<title>|<value>".
std::string campo_etiqueta(const ui::Label& etiqueta) {
  int n = 0;
  TCampos campos;
  separa_campos(etiqueta.Caption, "|", n, campos);
  return n >= 2 ? campos[2] : std::string();
}

// The folder a label shows as the user reads it on this host, back in the system's form ("\"
// between levels) that the section's names are built with.
std::string carpeta_etiqueta(const ui::Label& etiqueta) {
  return ruta_sistema(std::filesystem::path(campo_etiqueta(etiqueta)));
}

// The labels of the folders and the section: the folders shown in the host's form.
void rotula_seccion(ui::Label& carpeta, ui::Label& materiales, ui::Label& nombre,
                    const TSeccion& s) {
  carpeta.Caption = "Dir.Secciones|" + ruta_pantalla(s.carpeta_seccion);
  materiales.Caption = "Dir.Materiales|" + ruta_pantalla(s.materiales.carpeta);
  nombre.Caption = "Seccion Actual|" + s.nombre_archivo;
}

// A file chosen in a dialog that is missing or cannot be read: the window's message naming it as
// the user reads it, and false (nothing of it is taken).
bool archivo_legible(const std::string& archivo) {
  if (existe_archivo(archivo)) return true;
  muestra_mensaje("No se encuentra el archivo " + ruta_pantalla(archivo));
  return false;
}

// A chart's series hold no data until a command fills them: inactive, so that an empty chart
// shows neither lines nor legend entries.
void desactiva_series(ui::Chart& grafico) {
  for (int i = 0; i < grafico.SeriesCount(); ++i) grafico.Series(i)->Active = false;
}

// The parent of a folder ending in "\" (fields 1 to count - 1 of its split, each followed by "\").
std::string carpeta_padre(const std::string& carpeta) {
  int n = 0;
  TCampos campos;
  separa_campos(carpeta, "\\", n, campos);
  // A folder ending in "\" splits into an empty last field: that one is not a level.
  if (n >= 1 && campos[n].empty()) --n;
  std::string padre;
  for (int i = 1; i <= n - 1; ++i) padre += campos[i] + "\\";
  return padre;
}

void crea_vacio(const std::string& archivo) {
  TArchivoTexto f;
  f.asigna(archivo);
  if (f.crea()) f.cierra();
}

// The materials' log is "LOG.LOG"; it is created in the materials folder when missing there.
void prepara_log_materiales(TMateriales& m, bool mira_carpeta_actual) {
  m.archivo_log = "LOG.LOG";
  const bool existe = mira_carpeta_actual ? existe_fichero("LOG.LOG")
                                          : existe_fichero(m.carpeta + "LOG.LOG");
  if (!existe) crea_vacio(m.carpeta + "LOG.LOG");
}

void pon_pie(ui::Chart& grafico, const std::string& texto) {
  if (grafico.Foot.Text.Count() == 0)
    grafico.Foot.Text.Add(texto);
  else
    grafico.Foot.Text[0] = texto;
}

void cabecera_rejilla(ui::StringGrid& rejilla, const std::vector<std::string>& titulos) {
  if (rejilla.ColCount() < static_cast<int>(titulos.size()))
    rejilla.SetColCount(static_cast<int>(titulos.size()));
  if (rejilla.RowCount() < 2) rejilla.SetRowCount(2);
  for (int c = 0; c < static_cast<int>(titulos.size()); ++c) rejilla.SetCell(c, 0, titulos[c]);
}

// A title or foot with its one empty line, as a new chart has it.
void vacia_titulo(ui::TituloGrafico& titulo) {
  titulo.Text.Clear();
  titulo.Text.Add("");
}

// The unit of a diagram's labels, written in its top left corner in the labels' font.
void rotula_unidades(ui::Image& imagen, const std::string& texto) {
  ui::Canvas& lienzo = *imagen.Canvas();
  lienzo.Font.Name = "Sans Serif";
  lienzo.Font.Size = -8;
  lienzo.Font.Orientation = 0;
  lienzo.TextOut(4, 4, texto);
}

ui::MenuItem* opcion(ui::MenuItem& padre, std::string_view nombre, std::string_view caption,
                     std::function<void()> manejador = {}) {
  ui::MenuItem* m = padre.Add(nombre, caption);
  if (manejador) m->OnClick = std::move(manejador);
  return m;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// Design

TAnalisisSecF::TAnalisisSecF() {
  Name = "AnalisisSecF";
  Caption = "Análisis Seccional";
  SetBounds(0, 0, kAnchoVentana, kAltoVentana);
  WindowState = ui::EstadoVentana::wsMaximized;
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  ui::MenuItem& barra = MainMenu1->Items;
  AbreSeccion1 =
      opcion(barra, "AbreSeccion1", "Abre Archivo Seccion", [this] { AbreSeccion1Click(); });
  Materiales1 = opcion(barra, "Materiales1", "Materiales");
  VerEcConstitutiva1 = opcion(*Materiales1, "VerEcConstitutiva1", "Ver Ec. Constitutiva",
                              [this] { VerEcConstitutiva1Click(); });
  Calculo1 = opcion(barra, "Calculo1", "Cálculo");
  CalculaSu1 = opcion(*Calculo1, "CalculaSu1", "Calcula Su", [this] { CalculaSu1Click(); });
  PlanodeDeformacin1 = opcion(*Calculo1, "PlanodeDeformacin1", "Plano de Deformación",
                              [this] { PlanodeDeformacin1Click(); });
  OptimizacionArmadura1 = opcion(*Calculo1, "OptimizacionArmadura1", "Optimización Armadura");
  MomentoLinealMnsula1 =
      opcion(*OptimizacionArmadura1, "MomentoLinealMnsula1",
             "Curvatura Cte para Momento Lineal (Ménsula)", [this] { MomentoLinealMnsula1Click(); });
  CurvaturaLinealparaMomentoLineal1 =
      opcion(*OptimizacionArmadura1, "CurvaturaLinealparaMomentoLineal1",
             "Curvatura Lineal para Momento Lineal (Ménsula)",
             [this] { CurvaturaLinealparaMomentoLineal1Click(); });
  DiagramaM1r1 =
      opcion(*Calculo1, "DiagramaM1r1", "Diagrama M-1/r", [this] { DiagramaM1r1Click(); });
  Dibujo1 = opcion(barra, "Dibujo1", "Dibujo");
  SeccionenDXF1 =
      opcion(*Dibujo1, "SeccionenDXF1", "Seccion en DXF", [this] { SeccionenDXF1Click(); });

  PopupMenuChart1 = crea_componente<ui::PopupMenu>("PopupMenuChart1");
  MenuItem2 = opcion(PopupMenuChart1->Items, "MenuItem2", "Copiar al Porta Papeles",
                     [this] { MenuItem2Click(); });
  GrabarMetaFile1 = opcion(PopupMenuChart1->Items, "GrabarMetaFile1", "Grabar MetaFile",
                           [this] { GrabarMetaFile1Click(); });
  MenuItem3 = opcion(PopupMenuChart1->Items, "MenuItem3", "Ajustes Impresora",
                     [this] { MenuItem3Click(); });
  MenuItem4 =
      opcion(PopupMenuChart1->Items, "MenuItem4", "Imprimir", [this] { MenuItem4Click(); });

  OnActivate = [this] { FormActivate(); };

  // Left column: folders, section, design forces and the section picture. The folders and the
  // file are paths of any length: their labels break them into as many as three lines (the
  // section's name two) within the column, left of the pages.
  int arriba = 4;
  auto etiqueta = [this, &arriba](const char* nombre, int lineas, const char* caption) {
    ui::Label* l =
        crea<ui::Label>(nombre, nullptr, 8, arriba, kAnchoColumna, lineas * kAltoLineaEtiqueta);
    l->AutoSize = false;
    l->WordWrap = true;
    l->Caption = caption;
    arriba += l->Height;
    return l;
  };
  Label1 = etiqueta("Label1", 3, "Dir.Secciones|");
  Label2 = etiqueta("Label2", 3, "Dir.Materiales|");
  Label3 = etiqueta("Label3", 2, "Seccion|");
  Label4 = etiqueta("Label4", 3, "Archivo: ");
  const int debajo = arriba + 6;

  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", nullptr, 8, debajo, 300, 90);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Esfuerzos", "Valor"};
  ValueListEditor1->Strings.Add("Nd [kN] (Comp.<0) =-1840");
  ValueListEditor1->Strings.Add("Md [kNm] =466");
  ValueListEditor1->Strings.Add("Factor Armaduras =1.00");

  Image1 = crea<ui::Image>("Image1", nullptr, 8, debajo + 100, 300, 300);

  StatusBar1 = crea<ui::StatusBar>("StatusBar1", nullptr, 0, 952, kAnchoVentana, 19);
  StatusBar1->Panels = {ui::StatusPanel{"", 350}, ui::StatusPanel{"", 50}};

  PageControl1 = crea<ui::PageControl>("PageControl1", nullptr, 320, 4, 950, 940);
  auto pagina = [this](std::string_view nombre, std::string_view caption) {
    ui::TabSheet* t = crea<ui::TabSheet>(nombre, PageControl1, 4, 24, 942, 912);
    t->Caption = std::string(caption);
    t->SetPageControl(PageControl1);
    return t;
  };

  // "Datos"
  TabSheetDatos = pagina("TabSheetDatos", "Datos");
  ValueListEditor4 = crea<ui::ValueListEditor>("ValueListEditor4", TabSheetDatos, 4, 4, 300, 40);
  ValueListEditor4->Strings.Add("Nº de Partes=");
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", TabSheetDatos, 320, 8, 140, 28);
  BitBtn1->Caption = "Modificar Sección";
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  PageControlPartes = crea<ui::PageControl>("PageControlPartes", TabSheetDatos, 4, 50, 930, 850);
  for (int i = 0; i < kPaginasParte; ++i) {
    const std::string n = std::to_string(i + 1);
    ui::TabSheet* t = crea<ui::TabSheet>("TabSheetParte" + n, PageControlPartes, 4, 24, 922, 822);
    t->Caption = "Parte Nº" + n;
    t->SetPageControl(PageControlPartes);
    PaginasParte[i] = t;
    ui::ComboBox* tipo = crea<ui::ComboBox>("ComboT" + n, t, 4, 4, 250, 24);
    for (const char* k : kTiposParte) tipo->Items.Add(k);
    tipo->Style = ui::ComboBox::Estilo::csDropDownList;
    tipo->Enabled = false;
    CombosTipo[i] = tipo;
    ui::ComboBox* material = crea<ui::ComboBox>("ComboU" + n, t, 260, 4, 200, 24);
    material->Enabled = false;
    CombosMaterial[i] = material;
    ImagenesParte[i] = crea<ui::Image>("ImageParte" + n, t, 470, 4, 440, 400);
    ui::ValueListEditor* valores =
        crea<ui::ValueListEditor>("ParteValueListEditor" + n, t, 4, 34, 456, 200);
    valores->Enabled = false;
    ValoresParte[i] = valores;
    ui::StringGrid* rejilla = crea<ui::StringGrid>("ParteStringGrid" + n, t, 4, 240, 456, 570);
    rejilla->Enabled = false;
    RejillasParte[i] = rejilla;
  }
  PageControlPartes->SetActivePageIndex(0);
  ComboT1 = CombosTipo[0];
  ComboU1 = CombosMaterial[0];
  ParteValueListEditor1 = ValoresParte[0];
  ParteStringGrid1 = RejillasParte[0];
  ComboT1->OnChange = [this] { ComboT1Change(); };

  // "Prop. Mecánicas"
  TabSheetPropiedades = pagina("TabSheetPropiedades", "Prop. Mecánicas");
  Image2 = crea<ui::Image>("Image2", TabSheetPropiedades, 4, 4, 500, 500);
  ValueListEditor2 = crea<ui::ValueListEditor>("ValueListEditor2", TabSheetPropiedades, 520, 4,
                                               400, 220);
  for (const char* clave : {"A,h [cm2] ", "y,cdg,h [cm] ", "z,cdg,h [cm] ", "Iy,h [cm4] ",
                            "Iz,h [cm4] ", "x,fis - 0 [cm] ", "I,fis,cdg,h - 0[cm4] ",
                            "x,fis Nd [cm] ", "I,fis,cdg,h Nd [cm4] "})
    ValueListEditor2->Strings.Add(std::string(clave) + "=");
  ValueListEditor3 = crea<ui::ValueListEditor>("ValueListEditor3", TabSheetPropiedades, 520, 240,
                                               400, 110);
  for (const char* clave : {"ymin [cm] ", "ymax[cm] ", "zmin [cm] ", "zmax [cm] "})
    ValueListEditor3->Strings.Add(std::string(clave) + "=");
  ValueListEditor3->OnEnter = [this] { ValueListEditor3Enter(); };

  // "Ec. Const."
  TabSheetEcConst = pagina("TabSheetEcConst", "Ec. Const.");
  ChartEcConst1 = crea<ui::Chart>("ChartEcConst1", TabSheetEcConst, 4, 4, 620, 600);
  ChartEcConst1->AddSeries(ui::TipoSerie::Linea, "Series1");
  ChartEcConst1->AddSeries(ui::TipoSerie::Linea, "Series2");
  ChartEcConst1->PopupMenuControl = PopupMenuChart1;
  desactiva_series(*ChartEcConst1);
  StringGridComp = crea<ui::StringGrid>("StringGridComp", TabSheetEcConst, 630, 4, 300, 440);
  StringGridTracc = crea<ui::StringGrid>("StringGridTracc", TabSheetEcConst, 630, 450, 300, 440);

  // "Plano Def."
  TabSheetPlanoDef = pagina("TabSheetPlanoDef", "Plano Def.");
  DibSec = crea<ui::Image>("DibSec", TabSheetPlanoDef, 4, 4, 220, 500);
  DibPlDef = crea<ui::Image>("DibPlDef", TabSheetPlanoDef, 230, 4, 220, 500);
  DibSigma = crea<ui::Image>("DibSigma", TabSheetPlanoDef, 456, 4, 220, 500);
  DibSigma2 = crea<ui::Image>("DibSigma2", TabSheetPlanoDef, 682, 4, 220, 500);
  StringGrid2 = crea<ui::StringGrid>("StringGrid2", TabSheetPlanoDef, 4, 520, 500, 60);
  StringGrid2->SetColCount(3);
  StringGrid2->SetRowCount(2);
  StringGrid2->FixedCols = 0;

  // "Esf. Últimos"
  TabSheetEsfUltimos = pagina("TabSheetEsfUltimos", "Esf. Últimos");
  StringGrid3 = crea<ui::StringGrid>("StringGrid3", TabSheetEsfUltimos, 4, 4, 900, 60);
  StringGrid3->SetColCount(5);
  StringGrid3->SetRowCount(2);
  StringGrid3->FixedCols = 0;
  StringGrid3->SetDefaultColWidth(170);
  // Why a row of the grid shows no value or no factor, one line each.
  MemoEsfUltimos = crea<ui::Memo>("MemoEsfUltimos", TabSheetEsfUltimos, 4, 70, 900, 120);
  MemoEsfUltimos->ReadOnly = true;

  // "Diag. M-1/r"
  TabSheetDiagrama = pagina("TabSheetDiagrama", "Diag. M-1/r");
  Chart2 = crea<ui::Chart>("Chart2", TabSheetDiagrama, 4, 4, 620, 600);
  Chart2->AddSeries(ui::TipoSerie::Linea, "Series1");
  Chart2->PopupMenuControl = PopupMenuChart1;
  desactiva_series(*Chart2);
  RichEdit2 = crea<ui::RichEdit>("RichEdit2", TabSheetDiagrama, 630, 4, 300, 880);

  // "Optim. Armadura Ménsula"
  TabSheetMensula = pagina("TabSheetMensula", "Optim. Armadura Ménsula");
  Chart1 = crea<ui::Chart>("Chart1", TabSheetMensula, 4, 4, 620, 600);
  Chart1->AddSeries(ui::TipoSerie::Linea, "Series1");
  Chart1->AddSeries(ui::TipoSerie::Puntos, "Series2");
  Chart1->PopupMenuControl = PopupMenuChart1;
  desactiva_series(*Chart1);
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", TabSheetMensula, 630, 4, 300, 880);

  PageControl1->SetActivePageIndex(0);
}

// ------------------------------------------------------------------------------------------------
// Loading

void carga_seccion_analisis(const std::string& ruta, ui::Label& etiqueta_carpeta,
                            ui::Label& etiqueta_materiales, TSeccion& s,
                            ui::Label& etiqueta_nombre) {
  separa_ruta_archivo(ruta, s.nombre_archivo, s.carpeta_seccion);
  s.materiales.carpeta = carpeta_padre(s.carpeta_seccion) + "Materiales\\";
  rotula_seccion(etiqueta_carpeta, etiqueta_materiales, etiqueta_nombre, s);
  s.LeeArchivoSec(true, "", false, true);
  prepara_log_materiales(s.materiales, false);
  comprueba_area_seccion(s);
}

bool TAnalisisSecF::carga_seccion_actual(TSeccion& s) {
  const std::string ruta = carpeta_etiqueta(*Label1) + campo_etiqueta(*Label3);
  if (!campo_etiqueta(*Label3).empty() && existe_fichero(ruta)) {
    lee_seccion([&] { carga_seccion_analisis(ruta, *Label1, *Label2, s, *Label3); });
    return true;
  }
  ui::OpcionesArchivo opciones;
  opciones.nombre = "*.sec";
  const std::optional<std::string> elegido = ui::servicios().dialogo_abrir(opciones);
  if (!elegido || !archivo_legible(*elegido)) return false;
  // Another section takes the labels: nothing of the one shown so far stays beside its name.
  limpia_seccion_mostrada();
  lee_seccion([&] { carga_seccion_analisis(*elegido, *Label1, *Label2, s, *Label3); });
  muestra_seccion(s);
  return true;
}

void TAnalisisSecF::lee_seccion(const std::function<void()>& lectura) {
  try {
    lectura();
  } catch (const ErrorPeticion&) {
    // The labels name a section that could not be read: no result of another one stays shown.
    limpia_seccion_mostrada();
    throw;
  }
}

void TAnalisisSecF::lee_esfuerzos(double& Nd, double& Md, bool con_momento) {
  // Signed forces: a positive Nd is a tension, as the row's key says.
  Nd = ui::lee_fila_lista(*ValueListEditor1, 1, ui::Admite::cualquiera());
  if (con_momento) Md = ui::lee_fila_lista(*ValueListEditor1, 2, ui::Admite::cualquiera());
}

double TAnalisisSecF::lee_factor_armaduras() {
  // No bars (0) is a value like any other; a negative factor is no amount of reinforcement.
  return ui::lee_fila_lista(*ValueListEditor1, 3, ui::Admite::no_negativo(kMaxFactorArmaduras));
}

namespace {

// A row of forces as typed, "\"<key>\" = <text>", for the messages that name it.
std::string fila_tecleada(const ui::ValueListEditor& v, int fila) {
  return "\"" + ui::nombre_fila_lista(v, fila) + "\" = " + recorta(v.Cells(1, fila));
}

// The forces of rows 1 and 2 as typed.
std::string esfuerzos_tecleados(const ui::ValueListEditor& v) {
  return fila_tecleada(v, 1) + " y " + fila_tecleada(v, 2);
}

// No strain plane carries the forces in the section: what the plane and the cantilever commands
// say instead of drawing or writing one.
std::string sin_plano(const ui::ValueListEditor& v, const TSeccion& s) {
  return "No se encuentra el plano de deformación de la sección " + s.nombre_archivo + " con " +
         esfuerzos_tecleados(v) + ": la sección no resiste esos esfuerzos o la búsqueda no " +
         "converge.";
}

}  // namespace

void TAnalisisSecF::dibuja_seccion_en(ui::Image& imagen, TSeccion& s) {
  limpia_lienzo_imagen(imagen);
  DibujaSeccion(s, imagen, 0, 0.0, false, true, true, ui::clWhite, true, 0.2);
  imagen.Repaint();
}

namespace {

VentanaPartes partes_de(TAnalisisSecF& v) {
  VentanaPartes partes;
  partes.control_paginas = v.PageControlPartes;
  partes.lista_seccion = v.ValueListEditor4;
  for (int i = 0; i < kPaginasParte; ++i)
    partes.paginas[static_cast<std::size_t>(i)] =
        PaginaParte{v.PaginasParte[i], v.CombosTipo[i], v.ImagenesParte[i],
                    v.ValoresParte[i], v.RejillasParte[i], v.CombosMaterial[i]};
  return partes;
}

}  // namespace

void TAnalisisSecF::muestra_seccion(TSeccion& s) {
  dibuja_seccion_en(*Image1, s);
  dibuja_seccion_en(*Image2, s);
  VentanaPartes partes = partes_de(*this);
  MuestraPartes(s, partes);

  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  ValueListEditor3->SetCell(1, 1, formatea_fijo(ymin * 100.0, 2));
  ValueListEditor3->SetCell(1, 2, formatea_fijo(ymax * 100.0, 2));
  ValueListEditor3->SetCell(1, 3, formatea_fijo(zmin * 100.0, 2));
  ValueListEditor3->SetCell(1, 4, formatea_fijo(zmax * 100.0, 0));

  // A section without area has no centroid: its properties are shown as zeros.
  const double area = s.CalculaArea();
  const bool con_area = area != 0.0;
  ValueListEditor2->SetCell(1, 1, formatea_fijo(area * 10000.0, 2));
  ValueListEditor2->SetCell(1, 2, formatea_fijo(con_area ? s.CalculaYg(0, 0, 0) * 100.0 : 0.0, 2));
  ValueListEditor2->SetCell(1, 3, formatea_fijo(con_area ? s.CalculaZg(0, 0, 0) * 100.0 : 0.0, 2));
  ValueListEditor2->SetCell(
      1, 4, formatea_fijo(con_area ? s.CalculaInerciaY() * 100000000.0 : 0.0, 0));
  ValueListEditor2->SetCell(
      1, 5, formatea_fijo(con_area ? s.CalculaInerciaZ() * 100000000.0 : 0.0, 0));
}

void TAnalisisSecF::limpia_seccion_mostrada() {
  for (ui::Image* imagen : {Image1, Image2}) {
    limpia_lienzo_imagen(*imagen);
    imagen->Repaint();
  }
  TSeccion vacia;
  VentanaPartes partes = partes_de(*this);
  MuestraPartes(vacia, partes);
  for (int fila = 1; fila <= 4; ++fila) ValueListEditor3->SetCell(1, fila, "");
  for (int fila = 1; fila <= 5; ++fila) ValueListEditor2->SetCell(1, fila, "");
  limpia_resultados();
}

void TAnalisisSecF::limpia_resultados() {
  limpia_esfuerzos_ultimos();
  limpia_plano();
  limpia_diagrama();
  limpia_mensula();
}

namespace {

void vacia_filas(ui::StringGrid& rejilla) {
  for (int fila = rejilla.FixedRows; fila < rejilla.RowCount(); ++fila)
    for (int col = 0; col < rejilla.ColCount(); ++col) rejilla.SetCell(col, fila, "");
}

void vacia_grafico(ui::Chart& grafico) {
  for (int i = 0; i < grafico.SeriesCount(); ++i) grafico.Series(i)->Clear();
  desactiva_series(grafico);
  vacia_titulo(grafico.Title);
  vacia_titulo(grafico.Foot);
}

}  // namespace

void TAnalisisSecF::limpia_esfuerzos_ultimos() {
  vacia_filas(*StringGrid3);
  MemoEsfUltimos->Lines.Clear();
}

void TAnalisisSecF::limpia_plano() {
  vacia_filas(*StringGrid2);
  for (ui::Image* imagen : {DibSec, DibPlDef, DibSigma, DibSigma2}) {
    limpia_lienzo_imagen(*imagen);
    imagen->Repaint();
  }
}

void TAnalisisSecF::limpia_diagrama() {
  vacia_grafico(*Chart2);
  RichEdit2->Lines.Clear();
}

void TAnalisisSecF::limpia_mensula() {
  vacia_grafico(*Chart1);
  for (int i = 0; i < Chart1->SeriesCount(); ++i) Chart1->Series(i)->Title.clear();
  RichEdit1->Lines.Clear();
  Label4->Caption = "Archivo: ";
}

// ------------------------------------------------------------------------------------------------
// Handlers

void TAnalisisSecF::FormActivate() { AbreSeccion1Click(); }

void TAnalisisSecF::ValueListEditor3Enter() { AbreSeccion1Click(); }

void TAnalisisSecF::AbreSeccion1Click() {
  ui::OpcionesArchivo opciones;
  opciones.nombre = "*.sec";
  const std::optional<std::string> elegido = ui::servicios().dialogo_abrir(opciones);
  // A cancelled dialog, or a file that cannot be read, keeps the section shown, with its
  // pictures, parts and results.
  if (!elegido || !archivo_legible(*elegido)) return;
  TSeccion s;
  separa_ruta_archivo(*elegido, s.nombre_archivo, s.carpeta_seccion);
  std::string padre = carpeta_padre(s.carpeta_seccion);
  if (CarpetaProyecto.empty()) CarpetaProyecto = padre;
  s.materiales.carpeta = padre + "Materiales\\";
  limpia_seccion_mostrada();
  rotula_seccion(*Label1, *Label2, *Label3, s);
  lee_seccion([&] {
    s.LeeArchivoSec(true, "", false, true);
    comprueba_area_seccion(s);
  });
  crea_vacio(CarpetaProyecto + "\\QVdc.LOG");
  prepara_log_materiales(s.materiales, true);
  cabecera_rejilla(*StringGrid3, {"GammaMin", "Nu - Md=k", "Mu - Nd=k", "Nu - e=k", "Mu - e=k"});
  muestra_seccion(s);
}

void TAnalisisSecF::VerEcConstitutiva1Click() {
  TMateriales m;
  ui::OpcionesArchivo opciones;
  opciones.nombre = "*.mat";
  const std::optional<std::string> elegido = ui::servicios().dialogo_abrir(opciones);
  PageControl1->SetActivePage(TabSheetEcConst);
  // A cancelled dialog, or a file that cannot be read, keeps the law shown: its chart and its
  // tables stay together.
  if (!elegido || !archivo_legible(*elegido)) return;
  std::string archivo;
  separa_ruta_archivo(*elegido, archivo, m.carpeta);
  m.leyes[1].nombre = archivo.size() >= 4 ? archivo.substr(0, archivo.size() - 4) : archivo;
  prepara_log_materiales(m, true);
  m.LeeMaterial(1);
  DibujaLeyMaterial(m, 1, *ChartEcConst1, "ECUACIÓN CONSTITUTIVA ", "Deformación x 1000",
                    "Tensión[MPa]");
  LlenaTablasLey(m, 1, *StringGridComp, *StringGridTracc);
}

namespace {

// One row of "Calcula Su": a value with its factor, a value whose force is 0 (no factor), or the
// words that say why there is no value (the search's last trial is no result).
struct FilaAgotamiento {
  bool con_valor = false;
  double valor = 0.0;
  bool con_factor = false;
  double factor = 0.0;
  std::string sin_valor;
};

constexpr const char* kSinSolucion = "Sin solución";
constexpr const char* kNoConverge = "No converge";
constexpr const char* kSinFactor = "Sin factor";

std::string celda_agotamiento(const FilaAgotamiento& f) {
  if (!f.con_valor) return f.sin_valor;
  return formatea_fijo(f.valor, 2) + " (" +
         (f.con_factor ? formatea_fijo(f.factor, 2) : std::string("sin factor")) + ")";
}

// A value found (finite) with its factor against the design force `esfuerzo` (none for 0).
FilaAgotamiento fila_con_valor(double valor, double esfuerzo) {
  FilaAgotamiento f;
  f.con_valor = true;
  f.valor = valor;
  f.con_factor = esfuerzo != 0.0;
  if (f.con_factor) f.factor = std::fabs(valor / esfuerzo);
  return f;
}

FilaAgotamiento fila_sin_valor(const char* palabras) {
  FilaAgotamiento f;
  f.sin_valor = palabras;
  return f;
}

std::string fuerza_kN(double valor) { return formatea_fijo(valor, 2) + " kN"; }
std::string momento_kNm(double valor) { return formatea_fijo(valor, 2) + " kNm"; }

}  // namespace

void TAnalisisSecF::CalculaSu1Click() {
  PageControl1->SetActivePage(TabSheetEsfUltimos);
  // The factors of earlier forces go first: a command refused below shows none beside new data.
  limpia_esfuerzos_ultimos();
  // Before a section has been opened the labels name none: there is nothing to read.
  if (campo_etiqueta(*Label3).empty()) {
    muestra_mensaje(
        "Todavía no se ha elegido ninguna sección: ábrala con \"Abre Archivo Seccion\" antes de "
        "\"Calcula Su\".");
    return;
  }
  double Nd = 0, Md = 0;
  lee_esfuerzos(Nd, Md, true);

  TSeccion s;
  s.nombre_archivo = campo_etiqueta(*Label3);
  s.carpeta_seccion = carpeta_etiqueta(*Label1);
  s.materiales.carpeta = carpeta_etiqueta(*Label2);
  lee_seccion([&] {
    s.LeeArchivoSec(false, "", false, true);
    comprueba_area_seccion(s);
  });
  s.materiales.archivo_log = "LOG.LOG";

  // Each row that has no value, or no factor, says why in the lines under the grid.
  std::vector<std::string> motivos;
  const std::string seccion = "la sección " + s.nombre_archivo;
  const bool traccion = Nd > 0;
  const std::string lado = traccion ? "tracción" : "compresión";
  // Laws without a failure strain give the section no failure plane: no row has a value.
  const bool con_rotura = seccion_con_rotura(s.datos, s.materiales.leyes);
  const std::string sin_rotura = ": sin solución: ninguna ley de las partes de " + seccion +
                                 " tiene deformación de rotura, así que la sección no tiene "
                                 "planos de agotamiento.";

  // The ultimate axial force on the side of Nd: a tension is compared with the tension capacity.
  ResultadoBusqueda resultado = ResultadoBusqueda::encontrado;
  const double Nu = s.CalculaAxilUltimo(traccion, Md, -99, 0, resultado);
  FilaAgotamiento fila_N;
  if (resultado == ResultadoBusqueda::encontrado && std::isfinite(Nu)) {
    fila_N = fila_con_valor(Nu, Nd);
    if (!fila_N.con_factor)
      motivos.push_back("Nu - Md=k: con Nd = 0 el axil último no tiene factor.");
  } else if (resultado == ResultadoBusqueda::sin_solucion && !con_rotura) {
    fila_N = fila_sin_valor(kSinSolucion);
    motivos.push_back("Nu - Md=k" + sin_rotura);
  } else if (resultado == ResultadoBusqueda::sin_solucion) {
    fila_N = fila_sin_valor(kSinSolucion);
    motivos.push_back("Nu - Md=k: sin solución: ningún axil de " + lado + " permite a " + seccion +
                      " resistir Md = " + momento_kNm(Md) + ".");
  } else {
    fila_N = fila_sin_valor(kNoConverge);
    motivos.push_back("Nu - Md=k: la búsqueda del axil último con Md = " + momento_kNm(Md) +
                      " no converge.");
  }

  const double Mu = s.CalculaMomentoUltimo(Md >= 0 ? 1 : -1, Nd, 0, resultado);
  FilaAgotamiento fila_M;
  if (resultado == ResultadoBusqueda::encontrado && std::isfinite(Mu)) {
    fila_M = fila_con_valor(Mu, Md);
    if (!fila_M.con_factor)
      motivos.push_back("Mu - Nd=k: con Md = 0 el momento último no tiene factor.");
  } else if (resultado == ResultadoBusqueda::sin_solucion && !con_rotura) {
    fila_M = fila_sin_valor(kSinSolucion);
    motivos.push_back("Mu - Nd=k" + sin_rotura);
  } else if (resultado == ResultadoBusqueda::sin_solucion) {
    fila_M = fila_sin_valor(kSinSolucion);
    // The figure beside it is the end of the section's diagram on that side: the largest force any
    // of its failure planes carries (in compression, no more than its uniform capacity).
    double extremo = 0, momento_mas = 0, momento_menos = 0;
    const bool con_extremo = calcula_extremo_diagrama_seccion(
        s.datos, s.materiales.leyes, traccion, 0.0, extremo, momento_mas, momento_menos);
    motivos.push_back("Mu - Nd=k: sin solución: ningún plano de agotamiento de " + seccion +
                      " lleva Nd = " + fuerza_kN(Nd) +
                      (con_extremo ? " (el mayor axil de " + lado +
                                         " que lleva un plano de agotamiento es " +
                                         fuerza_kN(extremo) + ")."
                                   : " (la sección no tiene ningún plano de agotamiento)."));
  } else {
    fila_M = fila_sin_valor(kNoConverge);
    motivos.push_back("Mu - Nd=k: la búsqueda del momento último con Nd = " + fuerza_kN(Nd) +
                      " no converge.");
  }

  // The point where the ray from the origin through (Nd, Md) leaves the interaction diagram.
  FilaAgotamiento fila_Ne, fila_Me;
  if (Nd == 0.0 && Md == 0.0) {
    fila_Ne = fila_Me = fila_sin_valor("Sin esfuerzos");
    motivos.push_back(
        "Nu - e=k y Mu - e=k: con Nd = 0 y Md = 0 no hay rayo sobre el que buscar el "
        "agotamiento.");
  } else {
    bool convergido = false;
    double Nr = 0, Mr = 0;
    const double gR = s.CalculaAgotamientoRadial(convergido, Nr, Nd, Md, -99, Mr, resultado);
    if (convergido && std::isfinite(gR)) {
      fila_Ne = fila_con_valor(Nd * gR, Nd);
      fila_Me = fila_con_valor(Md * gR, Md);
      // Along the ray both forces share the one factor, a zero force included.
      fila_Ne.con_factor = fila_Me.con_factor = true;
      fila_Ne.factor = fila_Me.factor = gR;
    } else if (resultado == ResultadoBusqueda::sin_solucion && !con_rotura) {
      fila_Ne = fila_Me = fila_sin_valor(kSinSolucion);
      motivos.push_back("Nu - e=k y Mu - e=k" + sin_rotura);
    } else if (resultado == ResultadoBusqueda::sin_solucion) {
      // The ray starts outside the diagram: only imposed strains leave the unstrained section
      // outside it.
      fila_Ne = fila_Me = fila_sin_valor(kSinSolucion);
      motivos.push_back("Nu - e=k y Mu - e=k: sin solución: " + seccion +
                        " no resiste ni N = 0 y M = 0 con sus deformaciones impuestas (el origen "
                        "queda fuera de su diagrama de interacción), así que ningún punto del "
                        "rayo de Nd = " +
                        fuerza_kN(Nd) + " y Md = " + momento_kNm(Md) + " está en él.");
    } else {
      fila_Ne = fila_Me = fila_sin_valor(kNoConverge);
      motivos.push_back("Nu - e=k y Mu - e=k: la búsqueda del agotamiento sobre el rayo de Nd = " +
                        fuerza_kN(Nd) + " y Md = " + momento_kNm(Md) + " no converge.");
    }
  }

  // The least factor of the rows that have one.
  bool con_minimo = false;
  double minimo = 0.0;
  for (const FilaAgotamiento* f : {&fila_N, &fila_M, &fila_Ne})
    if (f->con_valor && f->con_factor) {
      minimo = con_minimo ? std::min(minimo, f->factor) : f->factor;
      con_minimo = true;
    }
  if (!con_minimo) motivos.push_back("GammaMin: ninguna fila tiene factor.");

  StringGrid3->SetCell(0, 1, con_minimo ? formatea_fijo(minimo, 2) : std::string(kSinFactor));
  StringGrid3->SetCell(1, 1, celda_agotamiento(fila_N));
  StringGrid3->SetCell(2, 1, celda_agotamiento(fila_M));
  StringGrid3->SetCell(3, 1, celda_agotamiento(fila_Ne));
  StringGrid3->SetCell(4, 1, celda_agotamiento(fila_Me));
  for (const std::string& m : motivos) MemoEsfUltimos->Lines.Add(m);
}

void TAnalisisSecF::PlanodeDeformacin1Click() {
  PageControl1->SetActivePage(TabSheetPlanoDef);
  TabSheetPlanoDef->Repaint();
  cabecera_rejilla(*StringGrid2, {"Curvatura [km-1]", "xm [m]", "Convergencia"});
  // The earlier plane goes first: a command that ends early leaves no plane of other forces.
  limpia_plano();
  const double factor = lee_factor_armaduras();
  double Nd = 0, Md = 0;
  lee_esfuerzos(Nd, Md, true);
  TSeccion s;
  // Without a section there is no plane to draw: the command ends.
  if (!carga_seccion_actual(s)) return;
  double ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  s.EscalaDiametros(factor);
  double kappa = 0, x = 0;
  bool ok = false;
  s.CalculaCurvatura(kappa, x, Nd, Md, 0.0, ok);
  if (!ok) {
    // The search's last trial is no plane of these forces: neither its numbers nor its diagrams
    // are shown, and the diagram files stay as they were.
    StringGrid2->SetCell(2, 1, "¡NC!");
    StringGrid2->Repaint();
    muestra_mensaje(sin_plano(*ValueListEditor1, s));
    return;
  }
  StringGrid2->SetCell(0, 1, formatea_fijo(kappa * 1000.0, 3));
  StringGrid2->SetCell(1, 1, formatea_fijo(x - zmin, 3));
  StringGrid2->SetCell(2, 1, "OK");
  StringGrid2->Repaint();

  const std::string carpeta_trabajo = carpeta_padre(s.carpeta_seccion);
  crea_material_ficticio(carpeta_trabajo, CarpetaPrograma);
  // The diagrams are made of the dummy material: without it none could be read back. A copy that
  // failed has said why.
  if (!existe_fichero(carpeta_trabajo + "Materiales\\DUMMY.MAT")) detiene_programa();

  // Extreme fibres and fibre levels of the plane.
  int num_niveles = 0;
  s.GiraYCuentaFibras(num_niveles, 0.0);
  TReales niveles;
  niveles.fija_longitud(num_niveles + 1);
  double h = 0, e_sup = 0, e_inf = 0, z_inferior = 0, z_superior = 0;
  s.CalculaLimitesGirada(h, e_sup, kappa, x, e_inf, num_niveles, niveles, z_inferior, z_superior,
                         zmin, zmax, 0.0);

  // The three diagrams are written as section files, read back and drawn beside the section.
  // They are working files: they go to the project's auxiliary folder, never among the user's
  // sections, where they would show in every list and replace a user's section of their name.
  // The section object is this command's own: from here on its folder is the diagrams'.
  s.carpeta_seccion = prepara_carpeta_auxiliar_proyecto(carpeta_trabajo);
  auto dibuja_diagrama = [&](const std::string& nombre, ui::Image& imagen, const TReales& ey,
                             const TReales& ez, const TAlfaNum& textos, int etiquetas,
                             const std::string& unidades) {
    TSeccion d;
    d.carpeta_seccion = s.carpeta_seccion;
    d.materiales.carpeta = s.materiales.carpeta;
    d.nombre_archivo = nombre;
    d.LeeArchivoSec(false, "", false, true);
    limpia_lienzo_imagen(imagen);
    DibujaSeccionGirada(imagen, d.datos, ey, ez, textos, etiquetas,
                        std::vector<int>(static_cast<std::size_t>(etiquetas), 7), 0.0, false,
                        false);
    rotula_unidades(imagen, unidades);
    imagen.Repaint();
  };
  TReales ey, ez;
  TAlfaNum textos;
  EscribeSeccionZebPDef(s, "PlDefor", h, x, e_sup, e_inf, z_inferior, z_superior, zmin, zmax, ey,
                        ez, textos);
  dibuja_seccion_en(*DibSec, s);
  // Strains are labelled in per mille, stresses in MPa.
  dibuja_diagrama("PlDefor", *DibPlDef, ey, ez, textos, 4, "Deformación [‰]");

  EscribeSeccionZebPten(s, "PTENSION", h, x, e_sup, 25.0, ey, ez, textos);
  dibuja_diagrama("PTension", *DibSigma, ey, ez, textos, 1, "Tensión [MPa]");

  const double ta = interpola_tabla_lineal(s.materiales, 2, (z_superior - x) * kappa) / 1000.0;
  const double tb = interpola_tabla_lineal(s.materiales, 2, (z_inferior - x) * kappa) / 1000.0;
  EscribeSeccionZebPtenArmadura(s, "PTENSION2", h, z_superior, h - z_inferior, ta, tb, ey, ez,
                                textos);
  dibuja_diagrama("PTension2", *DibSigma2, ey, ez, textos, 2, "Tensión armadura [MPa]");
}

void TAnalisisSecF::DiagramaM1r1Click() {
  PageControl1->SetActivePage(TabSheetDiagrama);
  TabSheetDiagrama->Repaint();
  limpia_diagrama();
  const double factor = lee_factor_armaduras();
  double Nd = 0, Md = 0;
  lee_esfuerzos(Nd, Md, false);
  TSeccion s;
  if (!carga_seccion_actual(s)) return;
  // The engine works on this object throughout, so the factor holds at every point.
  s.EscalaDiametros(factor);
  // Beyond the section's axial capacity the engine leaves every point at zero: no diagram.
  if (!s.AxilDentroDeLimites(Nd)) {
    const std::string campo = ui::nombre_fila_lista(*ValueListEditor1, 1);
    ui::rechaza_campo(*ValueListEditor1, campo,
                      ui::mensaje_rechazo(campo, recorta(ValueListEditor1->Cells(1, 1)),
                                          "admite un axil que la sección " + s.nombre_archivo +
                                              " resista (compresión negativa, tracción "
                                              "positiva); con este no hay diagrama "
                                              "momento-curvatura"));
  }
  s.DiagramaMomentoCurvatura(kPasosDiagrama, 'F', Nd);

  const std::string archivo = s.carpeta_seccion + s.nombre_archivo + ".Mcurv";
  std::vector<std::string> lineas{"[M|1/r mkN,km-1]", "."};
  const int n = std::min(s.mc_momentos.longitud(), s.mc_curvaturas.longitud());
  const std::string causa = "la sección " + s.nombre_archivo + " con " +
                            fila_tecleada(*ValueListEditor1, 1) + " no lo da";
  for (int i = 0; i < n; ++i)
    lineas.push_back(
        formatea_fijo(exige_finito(s.mc_momentos[i], "un momento del diagrama", causa), 3, 10) +
        formatea_fijo(
            exige_finito(s.mc_curvaturas[i] * 1000.0, "una curvatura del diagrama", causa), 3,
            10));
  escribe_archivo_completo(archivo, lineas);

  Chart2->LeftAxis.Visible = true;
  Chart2->LeftAxis.Title.Caption = "Momento [kNm]";
  Chart2->BottomAxis.Visible = true;
  Chart2->BottomAxis.Title.Caption = "Curvatura [km-1]";
  pon_pie(*Chart2, s.nombre_archivo);
  // The one series is named after the listing's columns, M against 1/r.
  Chart2->Series(0)->Title = "M-1/r";
  TNumerosCampo cx{}, cy{};
  TColoresSerie colores{};
  cx[1] = 2;
  cy[1] = 1;
  colores[1] = 1;
  llena_series_archivo(archivo, *Chart2, ".",
                       "DIAGRAMA MOMENTO - CURVATURA N=" + formatea_fijo(Nd, 2), false, 2, 1, cx,
                       cy, colores, "QVdc.LOG", true);
  RichEdit2->Lines.LoadFromFile(archivo);
}

void TAnalisisSecF::MomentoLinealMnsula1Click() {
  PageControl1->SetActivePage(TabSheetMensula);
  dimensiona_armadura_mensula(true);
}

void TAnalisisSecF::CurvaturaLinealparaMomentoLineal1Click() {
  PageControl1->SetActivePage(TabSheetMensula);
  dimensiona_armadura_mensula(false);
}

void TAnalisisSecF::dimensiona_armadura_mensula(bool constante) {
  limpia_mensula();
  double Nd = 0, Md = 0;
  lee_esfuerzos(Nd, Md, true);
  TSeccion s;
  if (!carga_seccion_actual(s)) return;

  double k0 = 0, x = 0;
  bool ok = false;
  s.CalculaCurvatura(k0, x, Nd, Md, 0.0, ok);
  // Every step keeps the curvature at the clamped end: without its plane there is nothing to
  // keep, and the result file stays as it was.
  if (!ok) {
    muestra_mensaje(sin_plano(*ValueListEditor1, s));
    return;
  }

  const int primera = 2;
  const int ultima = s.datos.num_partes - 1;
  std::vector<double> iniciales;
  for (int n = primera; n <= ultima; ++n) iniciales.push_back(s.datos.partes[n].diametro);
  auto escala = [&](double f) {
    for (int n = primera; n <= ultima; ++n)
      s.datos.partes[n].diametro = iniciales[static_cast<std::size_t>(n - primera)] * f;
  };

  const std::string archivo =
      s.carpeta_seccion + s.nombre_archivo + (constante ? ".DimCurvCte" : ".DimCurvLineal");
  // The rows are gathered while the steps run and written at the end, whole.
  std::vector<std::string> f;
  f.push_back("DIMENSIONAMIENTO DE ARMADURA PARA MANTENER LA CURVATURA CONSTANTE. C=8");
  f.push_back("Nd [kN] = " + formatea_fijo(Nd, 3) +
              " Axil de cálculo que se considera constante a lo largo del soporte");
  f.push_back("Md [kN] = " + formatea_fijo(Md, 3) +
              " Momento de cálculo en el empotramiento de la ménsula");
  f.push_back("Curv0 [km-1] = " + formatea_fijo(k0 * 1000.0, 3) +
              " Curvatura en la base que se desea mantener constante");
  f.push_back("[M|x/L|Factor|Factor^2|Curvatura kN,m]");
  f.push_back(".");
  f.push_back(formatea_fijo(Md, 2, 10) + formatea_fijo(1.0, 2, 10) + formatea_fijo(1.0, 3, 10) +
              formatea_fijo(1.0, 3, 10) + formatea_fijo(k0 * 1000.0, 3, 10));

  double factor = 1.0;
  for (int p = 1; p <= kPasosMensula; ++p) {
    const double r = static_cast<double>(kPasosMensula - p) / kPasosMensula;
    const double M = r * Md;
    double kt = k0;
    if (!constante) {
      // The lower bound applies to the magnitude: a negative base curvature keeps its sign.
      const double magnitud = std::max(1e-6, r * std::fabs(k0));
      kt = k0 < 0 ? -magnitud : magnitud;
    }
    double bajo = 0.001;
    double alto = constante ? factor : 1.0;
    bool encontrado = false;
    for (int it = 1; it <= 100; ++it) {
      factor = (bajo + alto) / 2.0;
      escala(factor);
      if (StatusBar1->Panels.size() >= 2) {
        StatusBar1->Panels[0].Text =
            "Dimensionando para curvatura constante. Md = " + formatea_fijo(M, 2);
        StatusBar1->Panels[1].Text = "Iteración: " + std::to_string(it);
      }
      StatusBar1->Repaint();
      double k = 0;
      s.CalculaCurvatura(k, x, Nd, M, 0.0, encontrado);
      if (std::fabs(k) > std::fabs(kt) || !encontrado)
        bajo = factor;
      else
        alto = factor;
      if (std::fabs(k - kt) < 1e-8 || alto - bajo < 1e-5) break;
    }
    f.push_back(formatea_fijo(M, 2, 10) + formatea_fijo(r, 2, 10) + formatea_fijo(factor, 3, 10) +
                formatea_fijo(factor * factor, 3, 10) + formatea_fijo(kt * 1000.0, 3, 10) +
                (encontrado ? "   " : "NC!"));
  }
  escribe_archivo_completo(archivo, f);

  const std::string titulo_serie = "Nd=" + formatea_fijo(Nd, 0) + "kN Md=" +
                                   formatea_fijo(Md, 0) + "kNm";
  for (int i = 0; i < Chart1->SeriesCount(); ++i) Chart1->Series(i)->Title = titulo_serie;
  Chart1->LeftAxis.Title.Caption = "Factor Red. Arm.";
  Chart1->BottomAxis.Title.Caption = "x/L";
  pon_pie(*Chart1, "Sección: " + s.nombre_archivo);
  TNumerosCampo cx{}, cy{};
  TColoresSerie colores{};
  cx[1] = 2;
  cy[1] = 4;
  colores[1] = 255;
  llena_series_archivo(archivo, *Chart1, ".",
                       constante ? "Factor de Armadura para Curvatura Cte"
                                 : "Factor de Armadura para Curvatura Lineal",
                       false, 0, 1, cx, cy, colores, "RUd.LOG", true);
  RichEdit1->Lines.LoadFromFile(archivo);
  Label4->Caption = ruta_pantalla(archivo);
  // The run says that it ended and what it wrote (Label4 shows the file's folder too).
  if (StatusBar1->Panels.size() >= 2) {
    StatusBar1->Panels[0].Text = "Dimensionamiento finalizado. Archivo: " + s.nombre_archivo +
                                 (constante ? ".DimCurvCte" : ".DimCurvLineal");
    StatusBar1->Panels[1].Text.clear();
  }
  StatusBar1->Repaint();
}

void TAnalisisSecF::SeccionenDXF1Click() {
  TSeccion s;
  // A cancelled dialog leaves no section to draw: nothing is written.
  if (!carga_seccion_actual(s)) return;
  EscribeDxfSeccion(s, s.nombre_archivo);
}

ui::Chart* TAnalisisSecF::grafico_popup() const {
  auto* g = dynamic_cast<ui::Chart*>(PopupMenuChart1->PopupComponent);
  return g != nullptr ? g : Chart1;
}

void TAnalisisSecF::MenuItem2Click() { grafico_popup()->CopyToClipboardMetafile(true); }

void TAnalisisSecF::GrabarMetaFile1Click() {
  ui::Chart* g = grafico_popup();
  const std::string primera = g->Title.Text.Count() > 0 ? g->Title.Text[0] : std::string();
  g->SaveToMetafileEnh(primera + ".emf");
}

void TAnalisisSecF::MenuItem3Click() { ui::servicios().configura_impresora(); }

void TAnalisisSecF::MenuItem4Click() {
  ui::Chart* g = grafico_popup();
  g->PrintProportional = true;
  g->Print();
  muestra_mensaje("Impresión Finalizada");
}

void TAnalisisSecF::BitBtn1Click() {
  ComboT1->Enabled = true;
  ComboU1->Enabled = true;
  ParteStringGrid1->Enabled = true;
  ParteValueListEditor1->Enabled = true;
}

void TAnalisisSecF::ComboT1Change() {
  prepara_parte_trapecios(*ComboT1, *ParteValueListEditor1, *ParteStringGrid1);
}

void prepara_parte_trapecios(ui::ComboBox& combo, ui::ValueListEditor& valores,
                             ui::StringGrid& rejilla) {
  if (combo.Items.Count() == 0 || combo.Text != combo.Items[0]) return;
  valores.Strings.Clear();
  valores.Strings.Add("Nº Trapecios=1");
  valores.Strings.Add("y sup [m]=" + formatea_real(3, 3, 0.0));
  rejilla.SetColCount(4);
  rejilla.SetRowCount(2);
  const char* const titulos[] = {"Trapecio Nº", "Ancho Sup [m]", "Ancho Inf [m]", "Canto Nº [m]"};
  for (int c = 0; c < 4; ++c) rejilla.SetCell(c, 0, titulos[c]);
  rejilla.SetCell(0, 1, "1");
  for (int c = 1; c < 4; ++c) rejilla.SetCell(c, 1, "0.000");
}

}  // namespace section_ventanas
