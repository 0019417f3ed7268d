// Whole result pages to the report: the SLS stresses, the two interaction pages and the frame
// analysis pages, each piece named after its title and the section or model.
//
// Every piece is a file of the project's "Memoria" folder (CarpetaProyectoActual + "Memoria\")
// named after its title (MensajesUniones[k]) followed by the base name, without a time stamp, so
// sending again overwrites the same files and enters them in the report tree again. The base name
// is the active section's name without "-V" on the section pages, the model file name without
// ".eDAT" on the analysis pages. The tree path has three levels: the caption of the outer page,
// " - " and the base name; the caption of the inner page; "" for pictures, the piece's title for
// tables and charts. Pictures are JPEG (item titled by the piece's title), tables HTML pages
// titled by their file stem (item with an empty title), charts vector pictures named after the
// first line of the chart's title (item titled by the piece's title without ":").

#include <algorithm>
#include <string>
#include <utility>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "frame/estructura.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/informe/piezas_informe.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "section/seccion.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/grafico.hpp"
#include "ui/lienzo.hpp"

namespace app {

namespace {

// Titles of the pieces (entries of MensajesUniones).
constexpr int kTensionesImagen1 = 105, kTensionesImagen2 = 106, kTensionesImagen3 = 107;
constexpr int kTensionesTabla4 = 108, kTensionesTabla3 = 109, kTensionesTabla2 = 110;
constexpr int kPandeo = 277, kAlmas = 310, kAlas = 311, kDiagrama = 115;
constexpr int kGeometria = 251, kGruposBarras = 252, kApoyos = 253, kCargasImagen = 254,
              kCargasTabla = 255, kEsfuerzoN = 256, kEsfuerzoVz = 257, kEsfuerzoMy = 258,
              kEsfuerzosTabla = 259, kReaccionFx = 260, kReaccionFz = 261, kReaccionM = 262,
              kReaccionesTabla = 263, kDesplUx = 264, kDesplUz = 265, kDesplGiro = 266,
              kDeformada = 267, kDesplTabla = 268;

// The analysis pages of PageControl2 that are sent (0 "Geometría" to 5 "Desplazamientos").
constexpr int kPaginasAnalisis = 6;
// The column of the reactions table holding the moment reactions.
constexpr int kColumnaMomentos = 5;
// Image indices of the all-pages button, up and down.
constexpr int kImagenUnaPagina = 1, kImagenTodasPaginas = 2;

constexpr const char* kTituloInforme = "Informe";
constexpr int kAnchoInforme = 60;
// The report buttons sit this far from the right end of their bars, clear of the other buttons.
constexpr int kMargenDerechoInforme = 80;

// The report folder, created when the project has none.
std::string carpeta_memoria_creada() {
  const std::string memoria = CarpetaProyectoActual + "Memoria";
  if (!existe_carpeta(memoria)) crea_carpeta(memoria);
  return carpeta_memoria();
}

InformeMarco destino_seccion(const ui::Control& boton) {
  InformeMarco d = informe_de_pestanas(boton);
  d.carpeta = carpeta_memoria_creada();
  return d;
}

// The model file name without ".eDAT" (every occurrence).
std::string nombre_base_modelo(const std::string& nombre) {
  return sustituye_todo(nombre, ".eDAT", "");
}

void envia_imagen(const InformeMarco& d, const ui::Image& imagen, const std::string& titulo,
                  const std::string& nombre) {
  const std::string archivo = d.carpeta + nombre + ".jpg";
  guarda_imagen_jpeg(imagen.Picture, archivo);
  registra_en_informe({d.raiz, d.pestana, ""}, archivo, titulo);
}

void envia_imagen(const InformeMarco& d, const ui::Image& imagen, int k) {
  envia_imagen_marco(d, imagen.Picture, mensaje_uniones(k));
}

void envia_tabla(const InformeMarco& d, const ui::DBGrid& rejilla, int k) {
  envia_rejilla_marco(d, rejilla, mensaje_uniones(k), mensaje_uniones(k));
}

void envia_grafico(const InformeMarco& d, ui::Chart& grafico, int k) {
  envia_grafico_marco(d, grafico, mensaje_uniones(k));
}

// The interaction pages: buckling, webs and flanges (the (My-Vz) page only), chart and points.
void envia_interaccion(const InformeMarco& d, TFrameELU_2& marco, bool con_cortante) {
  envia_tabla(d, *marco.DBGrid3, kPandeo);
  if (con_cortante) {
    envia_tabla(d, *marco.DBGrid2, kAlmas);
    envia_tabla(d, *marco.DBGrid1, kAlas);
  }
  envia_grafico(d, *marco.ChartNM1, kDiagrama);
  envia_tabla(d, *marco.DBGridIntNM1, kDiagrama);
}

// True when some row of the reactions table has a moment other than 0.
bool hay_momentos_reaccion(const ui::DBGrid& rejilla) {
  if (rejilla.Columns.Count() <= kColumnaMomentos) return false;
  const ui::Campo* campo = rejilla.Columns[kColumnaMomentos].Field();
  ui::DataSet* tabla = rejilla.conjunto();
  if (campo == nullptr || tabla == nullptr || tabla->IsEmpty()) return false;
  const std::string nombre = campo->FieldName();
  const ui::Marca marca = tabla->GetBookmark();
  bool hay = false;
  for (tabla->First(); !tabla->Eof() && !hay; tabla->Next()) {
    double valor = 0.0;
    hay = convierte_real(recorta(tabla->FieldByName(nombre).AsString()), valor) && valor != 0.0;
  }
  tabla->GotoBookmark(marca);
  return hay;
}

// The report button at the right end of `barra`.
ui::ToolButton* crea_boton_informe(TGOLTF1& v, ui::ToolBar* barra, const char* nombre) {
  if (barra == nullptr) return nullptr;
  auto* b = v.crea<ui::ToolButton>(nombre, barra, std::max(0, barra->Width - kMargenDerechoInforme),
                                   ARRIBA_BOTON_BARRA, kAnchoInforme, ALTO_BOTON_BARRA);
  b->Caption = kTituloInforme;
  return b;
}

}  // namespace

void TGOLTF1::DisenaInformesPaginas() {
  if (ToolButton100 != nullptr) {
    if (ToolButton100->Caption.empty()) ToolButton100->Caption = kTituloInforme;
    ToolButton100->OnClick = [this] { ToolButton100Click(); };
  }
  ToolButton103 = crea_boton_informe(*this, ToolBarELU11, "ToolButton103");
  if (ToolButton103 != nullptr) ToolButton103->OnClick = [this] { ToolButton103Click(); };
  ToolButton104 = crea_boton_informe(*this, ToolBarELU13, "ToolButton104");
  if (ToolButton104 != nullptr) ToolButton104->OnClick = [this] { ToolButton104Click(); };

  // The analysis page's bar: the send button and the all-pages check button right of "Grabar",
  // the coordinates panel moved right of them (its right end stays where it was).
  if (ToolBar6 == nullptr || GrabaEstructura1 == nullptr) return;
  const int izquierda = GrabaEstructura1->Left + GrabaEstructura1->Width;
  ToolButton111 = crea<ui::ToolButton>("ToolButton111", ToolBar6, izquierda, ARRIBA_BOTON_BARRA,
                                       kAnchoInforme, ALTO_BOTON_BARRA);
  ToolButton111->Caption = kTituloInforme;
  ToolButton111->Hint = "Pasar a Informe";
  ToolButton111->ShowHint = true;
  ToolButton111->OnClick = [this] { ToolButton111Click(); };
  ToolButton112 = crea<ui::ToolButton>("ToolButton112", ToolBar6, izquierda + kAnchoInforme,
                                       ARRIBA_BOTON_BARRA, 50, ALTO_BOTON_BARRA);
  ToolButton112->Caption = "Todas";  // every analysis page at once
  ToolButton112->Style = ui::ToolButton::Estilo::tbsCheck;
  ToolButton112->ImageIndex = kImagenUnaPagina;
  ToolButton112->OnClick = [this] { ToolButton112Click(); };
  if (PanelAnalisisXY1 != nullptr) {
    const int libre = ToolButton112->Left + ToolButton112->Width + 4;
    if (PanelAnalisisXY1->Left < libre) {
      const int derecha = PanelAnalisisXY1->Left + PanelAnalisisXY1->Width;
      PanelAnalisisXY1->SetBounds(libre, PanelAnalisisXY1->Top, std::max(0, derecha - libre),
                                  PanelAnalisisXY1->Height);
    }
  }
}

void TGOLTF1::ToolButton100Click() {
  if (FrameTensionesELS == nullptr || ToolButton100 == nullptr) return;
  TFrameELU1& marco = *FrameTensionesELS;
  const InformeMarco d = destino_seccion(*ToolButton100);
  envia_imagen(d, *marco.ImageELUN1, kTensionesImagen1);
  envia_imagen(d, *marco.ImageELUN2, kTensionesImagen2);
  envia_imagen(d, *marco.ImageELUN3, kTensionesImagen3);
  envia_tabla(d, *marco.DBGridELU4, kTensionesTabla4);
  envia_tabla(d, *marco.DBGridELU3, kTensionesTabla3);
  envia_tabla(d, *marco.DBGridELU2, kTensionesTabla2);
  GroupBox1->Visible = true;
}

void TGOLTF1::ToolButton103Click() {
  if (FrameMyVz == nullptr || ToolButton103 == nullptr) return;
  envia_interaccion(destino_seccion(*ToolButton103), *FrameMyVz, true);
  GroupBox1->Visible = true;
}

void TGOLTF1::ToolButton104Click() {
  if (FrameMyMz == nullptr || ToolButton104 == nullptr) return;
  envia_interaccion(destino_seccion(*ToolButton104), *FrameMyMz, false);
  GroupBox1->Visible = true;
}

void TGOLTF1::ToolButton111Click() {
  if (EstructuraPrincipal == nullptr || EstructuraPrincipal->NombreArchivo.empty()) return;
  ui::PageControl& paginas = *PageControl2;
  const int guardada = paginas.ActivePageIndex();
  const bool todas = ToolButton112 != nullptr && ToolButton112->Down;
  InformeMarco d;
  d.nombre = nombre_base_modelo(EstructuraPrincipal->NombreArchivo);
  d.raiz = titulo_superior(paginas, 1) + " - " + d.nombre;
  d.carpeta = carpeta_memoria_creada();

  const int primera = todas ? 0 : guardada;
  const int ultima = todas ? std::min(kPaginasAnalisis, paginas.PageCount()) - 1 : guardada;
  for (int i = primera; i >= 0 && i <= ultima && i < kPaginasAnalisis; ++i) {
    paginas.SetActivePageIndex(i);
    d.pestana = paginas.ActivePage()->Caption;
    switch (i) {
      case 0:
        envia_imagen(d, *ImageGeom0, mensaje_uniones(kGeometria), d.nombre);
        break;
      case 1:
        envia_tabla(d, *DBGridGeom1, kGruposBarras);
        envia_tabla(d, *DBGridApoyos1, kApoyos);
        break;
      case 2:
        envia_imagen(d, *ImageLoads1, kCargasImagen);
        envia_tabla(d, *DBGridLoads1, kCargasTabla);
        break;
      case 3:
        if (todas) {
          ToolButton35Click();
          envia_imagen(d, *ImageEsf1, kEsfuerzoN);
          ToolButton36Click();
          envia_imagen(d, *ImageEsf1, kEsfuerzoVz);
          ToolButton37Click();
          envia_imagen(d, *ImageEsf1, kEsfuerzoMy);
        } else {
          envia_imagen(d, *ImageEsf1, ImageEsf1->HelpContext);
        }
        envia_tabla(d, *DBEsf1, kEsfuerzosTabla);
        break;
      case 4:
        if (todas) {
          ToolButton38Click();
          envia_imagen(d, *ImageRea1, kReaccionFx);
          ToolButton39Click();
          envia_imagen(d, *ImageRea1, kReaccionFz);
          if (hay_momentos_reaccion(*DBRea1)) {
            ToolButton40Click();
            envia_imagen(d, *ImageRea1, kReaccionM);
          }
        } else {
          envia_imagen(d, *ImageRea1, ImageRea1->HelpContext);
        }
        envia_tabla(d, *DBRea1, kReaccionesTabla);
        break;
      case 5:
        if (todas) {
          ToolButton30Click();
          envia_imagen(d, *ImageDespl1, kDesplUx);
          ToolButton31Click();
          envia_imagen(d, *ImageDespl1, kDesplUz);
          ToolButton32Click();
          envia_imagen(d, *ImageDespl1, kDesplGiro);
          ToolButton33Click();
          envia_imagen(d, *ImageDespl1, kDeformada);
        } else {
          envia_imagen(d, *ImageDespl1, ImageDespl1->HelpContext);
        }
        envia_tabla(d, *DBDespl1, kDesplTabla);
        break;
      default:
        break;
    }
  }
  GroupBox1->Visible = true;
  paginas.SetActivePageIndex(guardada);
}

void TGOLTF1::ToolButton112Click() {
  if (ToolButton112 == nullptr) return;
  ToolButton112->ImageIndex =
      ToolButton112->ImageIndex == kImagenUnaPagina ? kImagenTodasPaginas : kImagenUnaPagina;
}

}  // namespace app
