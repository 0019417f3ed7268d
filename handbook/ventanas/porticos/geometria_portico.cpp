// The "Análisis" page: the geometry and supports updates, the calculate button, opening and saving
// the frame file, and the report buttons of "Apoyos/Secciones".
//
// Every update rewrites the model's structure file (Carpeta + NombreArchivo): the bar lines, then
// the window's blocks. That file is the page's own: a template's model file of the project, or the
// working copy of a frame the user opened or saved (TrabajaEnCopiaPortico); the user's files are
// written by "Grabar" alone. The frame lies in the X-Z plane (metres); EI in kN·m².

#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "frame/archivo_estructura.hpp"
#include "frame/estructura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/geometria_portico_motor.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/informe/piezas_informe.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "handbook/ventanas/porticos/archivo_portico.hpp"
#include "handbook/ventanas/porticos/plantillas_portico.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "report/ventanas/html_rejillas.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/componentes.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"

namespace app {

namespace {

// Interface text of a section file missing in the supports and sections update.
constexpr int kTextoSeccionInexistente = 76;

const char* const kCampoGrupo = "GrupoBarras";
const char* const kCampoIncX = "Inc. X [m]";
const char* const kCampoSeccion = "Seccion";
const char* const kCampoEI = "EI [kNm2]";

// The section names of `segmentos` segments, the bar-group table's "Seccion" in record order.
// Segments past the last record take the last record's name (none when the table is empty).
Arreglo<std::string> nombres_segmentos(ui::DataSet& geometria, int segmentos) {
  Arreglo<std::string> nombres;
  for (geometria.First(); !geometria.Eof(); geometria.Next())
    nombres.push_back(geometria.FieldByName(kCampoSeccion).AsString());
  const int registros = nombres.longitud();
  const std::string ultimo = nombres.empty() ? std::string() : nombres.back();
  nombres.fija_longitud(segmentos);
  for (int s = registros; s < segmentos; ++s) nombres[s] = ultimo;
  return nombres;
}

// The spans of a beam, the "Inc. X [m]" of the bar-group table in record order.
Arreglo<double> vanos_de_tabla(ui::DataSet& geometria) {
  Arreglo<double> vanos;
  for (geometria.First(); !geometria.Eof(); geometria.Next()) {
    double v = 0.0;
    bool ok = false;
    lee_real_flag(geometria.FieldByName(kCampoIncX).AsString(), v, ok);
    vanos.push_back(ok ? v : 0.0);
  }
  return vanos;
}

// True when every section of the bar is the project section `nombre` (letter case and the ".sec"
// extension aside), as a bar that the table's record gave its section, or a file, holds it.
bool TieneSeccion(const TBarra& barra, const std::string& nombre) {
  if (nombre.empty() || barra.Secciones.empty()) return false;
  const std::string buscado = NombreSeccionSinExtension(nombre);
  for (const TSeccion& s : barra.Secciones)
    if (!iguales_sin_mayusculas(NombreSeccionSinExtension(s.nombre_archivo), buscado)) return false;
  return true;
}

// Makes the record whose "GrupoBarras" is `grupo` current; false when none is.
bool localiza_grupo(ui::DataSet& geometria, int grupo) {
  for (geometria.First(); !geometria.Eof(); geometria.Next())
    if (geometria.FieldByName(kCampoGrupo).AsInteger() == grupo) return true;
  return false;
}

// Page title, tab title and last node of a report piece of "Apoyos/Secciones".
report::TvTitulos ruta_informe(const ui::TabSheet& pagina, const ui::TabSheet& pestana,
                               const std::string& ultimo) {
  return {pagina.Caption, pestana.Caption, ultimo};
}

}  // namespace

void TGOLTF1::DisenaGeometriaPortico() {
  ActualizaGeom0->OnClick = [this] { ActualizaGeom0Click(); };
  ActualizaGeom1->OnClick = [this] { ActualizaGeom1Click(); };
  ToolButton43->OnClick = [this] { ToolButton43Click(); };
  AbreEstructura1->OnClick = [this] { AbreEstructura1Click(); };
  GrabaEstructura1->OnClick = [this] { GrabaEstructura1Click(); };
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");
  SaveDialog1 = crea_componente<ui::SaveDialog>("SaveDialog1");
  const int izquierda = ActualizaGeom1->Left + ActualizaGeom1->Width + 8;
  ToolButton68 = crea<ui::ToolButton>("ToolButton68", ToolBarGeom1, izquierda, ARRIBA_BOTON_BARRA,
                                      140, ALTO_BOTON_BARRA);
  ToolButton68->Caption = "Agregar tabla a informe";
  ToolButton69 = crea<ui::ToolButton>("ToolButton69", ToolBarGeom1, izquierda + 140,
                                      ARRIBA_BOTON_BARRA, 60, ALTO_BOTON_BARRA);
  ToolButton69->Caption = "Imagen";
  for (ui::ToolButton* b : {ToolButton68, ToolButton69}) b->Visible = false;
  ToolButton68->OnClick = [this] { ToolButton68Click(); };
  ToolButton69->OnClick = [this] { ToolButton69Click(); };
}

// ------------------------------------------------------------------------------------------------
// Updates

void TGOLTF1::ActualizaGeom0Click() {
  // A code that is no frame type has no segments to regenerate: the model is left alone.
  if (EstructuraPrincipal == nullptr || busca_plantilla_portico(TipoPortico) == nullptr) return;
  TEstructura& e = *EstructuraPrincipal;
  Arreglo<double> dx, dz;
  if (!DeterminaDXDZ(TipoPortico, ValueListEditorLi1->Strings, ValueListEditorhi1->Strings, dx, dz,
                     ValueListEditorLi1, ValueListEditorhi1))
    return;
  // The supports an edited frame keeps are applied below, after the file is rewritten.
  if (!EstructuraNueva) ExigeApoyosTabla();
  const Arreglo<std::string> nombres = nombres_segmentos(*ClientDataSetGeom1, dx.longitud());

  Arreglo<double> l, h;
  int num_l = 0, num_h = 0;
  DeterminaLiHi(TipoPortico, dx, dz, l, h, num_l, num_h);
  ActualizaTablasGeometria(ValueListEditorLi1->Strings, ValueListEditorhi1->Strings, l, h);

  const double longitud_barras = LongitudBarrasAnalisis == 0.0 ? 1.0 : LongitudBarrasAnalisis;
  e.GeneraModelo(dx, dz, longitud_barras, nombres, DivisionesSegmentos(dx, dz, EstructuraNueva));
  e.LeeEstructura(e.Carpeta + e.NombreArchivo, CarpetaProyectoActual);
  e.AgrupaBarrasAlfa();

  Arreglo<double> ei;
  for (TBarra& b : e.Barras) {
    TSeccion& s = b.Secciones[0];
    PreparaSeccionProyecto(s, s.nombre_archivo, CarpetaProyectoActual);
    ei.push_back(LeeEISeccion(s));
    b.E = ModuloElasticidadDefecto;
    b.NumSecciones = 1;
  }
  LlenaTablaGeometria(*ClientDataSetGeom1, dx, dz, true, ei, nombres, e);
  GeneraApoyosPlantilla(TipoPortico, l, e, *ClientDataSetApoyos1, EstructuraNueva);
  if (!EstructuraNueva) ActualizaApoyos();

  e.EscribeEstructura();
  GrabaDatosAdicionales();
  e.LeeEstructura(e.Carpeta + e.NombreArchivo, CarpetaProyectoActual);
  RecuerdaGeometriaAplicada();
  RecuerdaApoyosAplicados();
  ActualizaTodosLosGraficosEstructura();
  // The reading forgets the bar rows: they are grouped again, so that a load added next spans
  // its row as regenerated (not a row of no length) and the loads grid offers the new rows.
  RepresentacionEstructura();
}

void TGOLTF1::ActualizaApoyos() {
  if (EstructuraPrincipal != nullptr) app::ActualizaApoyos(*EstructuraPrincipal, *ClientDataSetApoyos1);
}

void TGOLTF1::ActualizaGeom1Click() {
  if (EstructuraPrincipal == nullptr) return;
  ExigeApoyosTabla();
  TEstructura& e = *EstructuraPrincipal;
  EstructuraNueva = false;
  ActualizaApoyos();

  // Each bar takes the section of its bar-group record: the record of its group for the frames,
  // for a continuous beam (one group) the record of the span the bar lies in.
  ui::DataSet& g = *ClientDataSetGeom1;
  e.AgrupaBarrasAlfa();
  const bool viga = es_viga_plantilla(TipoPortico);
  const Arreglo<double> vanos = viga ? vanos_de_tabla(g) : Arreglo<double>{};
  const ui::Cadenas& lista = DBGridGeom1->Columns[3].PickList;
  for (int b = 0; b < e.Barras.longitud(); ++b) {
    const int grupo = viga ? VanoDeBarra(e.Barras[b], vanos) + 1 : e.BuscaGrupoDeBarra(b + 1);
    if (!localiza_grupo(g, grupo)) continue;
    const std::string nombre = g.FieldByName(kCampoSeccion).AsString();
    // A bar that has the record's section already keeps its sections and moduli, as a file gave
    // them: only a section changed in the table is applied.
    if (TieneSeccion(e.Barras[b], nombre)) continue;
    g.Edit();
    if (ExisteSeccionProyecto(nombre, CarpetaProyectoActual)) {
      const double ei = AsignaSeccionesBarra(e.Barras[b], nombre, CarpetaProyectoActual);
      g.FieldByName(kCampoEI).SetAsString(formatea_fijo(ei, 2));
    } else {
      muestra_error_ok(texto_idioma(kTextoSeccionInexistente));
      if (lista.Count() > 0) g.FieldByName(kCampoSeccion).SetAsString(lista[0]);
    }
    g.Post();
  }
  for (g.First(); !g.Eof(); g.Next()) {
    double ei = 0.0;
    if (!EISeccionProyecto(g.FieldByName(kCampoSeccion).AsString(), CarpetaProyectoActual, ei))
      continue;
    g.Edit();
    g.FieldByName(kCampoEI).SetAsString(formatea_fijo(ei, 2));
    g.Post();
  }

  e.EscribeEstructura();
  GrabaDatosAdicionales();
  RecuerdaApoyosAplicados();
  ActualizaTodosLosGraficosEstructura();
}

void TGOLTF1::BorraResultadosPortico() {
  for (ui::DataSet* t : {ClientDataSetDespl1, ClientDataSetEsf1, ClientDataSetRea1})
    if (!t->IsEmpty()) t->EmptyDataSet();
}

void TGOLTF1::ToolButton43Click() {
  if (ClientDataSetApoyos1->IsEmpty()) return;
  // The results of the last calculation no longer match the page: they go first, so that a
  // refused field or a model the analysis refuses (a bar of modulus 0) leaves none. Then every
  // typed field of the page (the spans and heights, as applied to the model, and the cells of
  // both tables): a refused one changes neither the model nor its file.
  BorraResultadosPortico();
  ExigeGeometriaAplicada();
  ExigeApoyosTabla();
  ExigeCargasTabla();
  ActualizaGeom1Click();
  ToolButton26Click();
}

// ------------------------------------------------------------------------------------------------
// Frame files

void TGOLTF1::AbreEstructura1Click() {
  if (EstructuraPrincipal == nullptr) return;
  TEstructura& e = *EstructuraPrincipal;
  OpenDialog1->InitialDir = CarpetaProyectoActual + "DATOS";
  OpenDialog1->FileName = "*.eDAT";
  if (!OpenDialog1->Execute()) return;
  const std::string ruta = OpenDialog1->FileName;

  const PorticoLeido leido = AbreArchivoPortico(ruta, CarpetaProyectoActual, e, *ClientDataSetLoads1);
  // The page works on a copy: its updates and "Calcular" never write over the file opened.
  TrabajaEnCopiaPortico(ruta, CarpetaProyectoActual, e);
  BorraResultadosPortico();
  TipoPortico = leido.tipo_portico;
  // Until the lists are filled from this file they describe no frame of it.
  GeometriaAplicada = {};
  if (TipoPortico >= 0) {
    if (busca_plantilla_portico(TipoPortico) != nullptr) {
      const std::string ayuda = CarpetaPrograma + "\\BitMaps\\AyudaAnalisis\\PORTICO" +
                                std::to_string(TipoPortico) + ".svg";
      if (existe_archivo(ayuda)) ImageGeom1->Picture.LoadFromFile(ayuda);
    }
    Arreglo<double> dx, dz, ei;
    Arreglo<std::string> secciones;
    for (const SegmentoPortico& s : leido.segmentos) {
      dx.push_back(s.dx);
      dz.push_back(s.dz);
      secciones.push_back(s.seccion);
      double valor = 0.0;
      EISeccionProyecto(s.seccion, CarpetaProyectoActual, valor);
      ei.push_back(valor);
    }
    // Spans and heights only from the rows the type is made of (a file with other rows keeps
    // the editors).
    if (busca_plantilla_portico(TipoPortico) != nullptr &&
        dx.longitud() == filas_plantilla_portico(TipoPortico)) {
      Arreglo<double> l, h;
      int num_l = 0, num_h = 0;
      DeterminaLiHi(TipoPortico, dx, dz, l, h, num_l, num_h);
      ActualizaTablasGeometria(ValueListEditorLi1->Strings, ValueListEditorhi1->Strings, l, h);
      RecuerdaGeometriaAplicada();
    }
    e.AgrupaBarrasAlfa();
    LlenaComboSecciones(*ComboBoxExSecs1);
    LlenaComboSecciones(*ComboBoxExSecs2);
    LlenaTablaGeometria(*ClientDataSetGeom1, dx, dz, false, ei, secciones, e);
  }
  ActualizaTablaApoyos();
  // The tables as the file gave them.
  RecuerdaApoyosAplicados();
  RecuerdaCargasAplicadas();
  ActualizaTodosLosGraficosEstructura();
  RepresentacionEstructura();
}

void TGOLTF1::GrabaEstructura1Click() {
  if (EstructuraPrincipal == nullptr || ClientDataSetApoyos1->IsEmpty()) return;
  // Every typed field of the page first, as "Calcular" reads them: a refused one saves nothing,
  // and the frame saved is the one on screen, its supports those of the supports table.
  ExigeGeometriaAplicada();
  ExigeApoyosTabla();
  ExigeCargasTabla();
  SaveDialog1->FileName = "*.eDAT";
  SaveDialog1->InitialDir = CarpetaProyectoActual + "DATOS";
  if (!SaveDialog1->Execute()) return;
  ActualizaApoyos();
  TEstructura& e = *EstructuraPrincipal;
  GrabaArchivoPorticoComo(SaveDialog1->FileName, e, TipoPortico,
                          FilasGeometriaDeTabla(*ClientDataSetGeom1),
                          FilasCargasDeTabla(*ClientDataSetLoads1));
  // Later updates write a copy of it, as after an opening.
  TrabajaEnCopiaPortico(e.Carpeta + e.NombreArchivo, CarpetaProyectoActual, e);
  // The tables as the file keeps them.
  RecuerdaApoyosAplicados();
  RecuerdaCargasAplicadas();
}

// ------------------------------------------------------------------------------------------------
// Report

void TGOLTF1::ToolButton68Click() {
  const std::string carpeta = CarpetaProyectoActual + "Memoria";
  if (!existe_carpeta(carpeta)) crea_carpeta(carpeta);
  for (ui::DBGrid* rejilla : {DBGridGeom1, DBGridApoyos1}) {
    const std::string titulo = rejilla->Hint.empty() ? rejilla->Name : rejilla->Hint;
    const std::string archivo = carpeta + "\\" + titulo + ".html";
    escribe_rejilla_html(*rejilla, archivo, titulo);
    const std::string ultimo = rejilla == DBGridGeom1 ? rejilla->Name : titulo;
    registra_en_informe(ruta_informe(*TabSheet6, *TabSheet7, ultimo), archivo, "", GroupBox1);
  }
}

void TGOLTF1::ToolButton69Click() {
  const std::string carpeta = CarpetaProyectoActual + "Memoria";
  if (!existe_carpeta(carpeta)) crea_carpeta(carpeta);
  const std::string titulo = Image2->Hint.empty() ? Image2->Name : Image2->Hint;
  const std::string archivo = carpeta + "\\" + titulo + ".jpg";
  if (Image2->Picture.Empty()) return;  // no frame drawn yet: nothing to report
  guarda_imagen_jpeg(Image2->Picture, archivo);
  registra_en_informe(ruta_informe(*TabSheet6, *TabSheet7, titulo), archivo, titulo, GroupBox1);
}

}  // namespace app
