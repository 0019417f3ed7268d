// The general-data frame of the ULS checks.

#include "handbook/ventanas/elu_els/frame_elu0.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>

#include "common/lectura_numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/arranque_golt.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/ayudas_rejillas.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/informe/piezas_informe.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/tabla_chapas.hpp"
#include "ui/campos_tabla.hpp"
#include "report/html_tablas.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "section/abolladura.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"

namespace app {

TFrameELU_0* FrameDatosGenerales = nullptr;

namespace {

constexpr int kLadoImagen = 283;
constexpr int kAnchoColumna = 70;
constexpr int kAnchoFrame = 3 * kLadoImagen + 20;

// Interface texts of the part types.
constexpr int kTextoAlma = 98;
constexpr int kTextoTubo = 245;

// Messages: hints of the buttons, report and menu identifiers.
constexpr int kMensajeInforme = 1;
constexpr int kMensajeDibujar = 122;
constexpr int kMensajeImagen1 = 105;
constexpr int kMensajeImagen2 = 113;
constexpr int kMensajeImagen3 = 114;
constexpr int kMensajeAlmas = 109;
constexpr int kMensajeDatos = 112;
constexpr int kMensajeApartadoDatos = 276;

// Panel length used when the first row does not hold a number.
constexpr double kLongitudPanelDefecto = 10.0;


// The message of that number, or nullptr when the list has none.
const std::string* mensaje_de(int n) {
  if (n <= 0 || n >= MensajesUniones.Count()) return nullptr;
  return &MensajesUniones[n];
}

// The help keyword as a whole number (surrounding blanks allowed); 0 when it is not one.
int numero_clave(const std::string& clave) {
  const auto ini = clave.find_first_not_of(" \t");
  if (ini == std::string::npos) return 0;
  const auto fin = clave.find_last_not_of(" \t") + 1;
  int n = 0;
  const auto r = std::from_chars(clave.data() + ini, clave.data() + fin, n);
  if (r.ec != std::errc() || r.ptr != clave.data() + fin) return 0;
  return n;
}

// Message n, or "" when the list does not reach it.
std::string mensaje(int n) {
  const std::string* m = mensaje_de(n);
  return m != nullptr ? *m : std::string();
}

// Row `fila` (from 1) of the general data made current; false when there is no such row.
bool va_a_fila(ui::DataSet& datos, int fila) {
  datos.CheckBrowseMode();
  if (!datos.Active() || fila > datos.RecordCount()) return false;
  datos.SetRecNo(fila);
  return true;
}

// A length of row `fila` typed in the grid: a number above 0 (ui/campos_numericos.hpp), refused
// naming the row by its description; `defecto` when the table has no such row.
double longitud_fila(ui::DBGrid& rejilla, int fila, double defecto) {
  ui::DataSet& datos = *rejilla.conjunto();
  if (!va_a_fila(datos, fila)) return defecto;
  return ui::lee_celda_tabla_nombrada(rejilla, "Valor",
                                          recorta(datos.FieldByName("Descrip").AsString()),
                                          ui::Admite::positivo());
}

// The imperfection factor of the buckling curve of row `fila`: "a0", "a", "b", "c" or "d"
// (blanks around allowed), refused by the row's description otherwise; curve b's without the row.
double curva_fila(ui::DBGrid& rejilla, int fila) {
  ui::DataSet& datos = *rejilla.conjunto();
  if (!va_a_fila(datos, fila)) return factor_imperfeccion("");
  const std::string texto = datos.FieldByName("Valor").AsString();
  const std::string curva = recorta(texto);
  for (const char* c : {"a0", "a", "b", "c", "d"})
    if (curva == c) return factor_imperfeccion(curva);
  const std::string nombre = recorta(datos.FieldByName("Descrip").AsString());
  ui::rechaza_celda_tabla(rejilla, "Valor", nombre,
                          ui::mensaje_rechazo(nombre, texto, "admite una curva: a0, a, b, c o d"));
}

// Whether the panel length of row 1 reads as a length (a redraw that nobody asked for passes
// over a text that does not).
bool longitud_panel_legible(ui::DataSet& datos) {
  if (!va_a_fila(datos, 1)) return true;
  double v = 0;
  return ui::interpreta_campo(datos.FieldByName("Valor").AsString(), ui::Admite::positivo(), v) ==
         ui::LecturaCampo::Valida;
}


void dibuja(TSeccion& s, ui::Image& imagen) {
  dibuja_seccion_ejes_propios(s, imagen, 0, true, false, 0.2);
}

}  // namespace

void aplica_idioma_botones(ui::Contenedor& contenedor) {
  for (const auto& c : contenedor.controles_propios()) {
    auto* b = dynamic_cast<ui::ToolButton*>(c.get());
    if (b == nullptr) continue;
    if (b->HelpContext != 0)
      if (const std::string* m = mensaje_de(b->HelpContext)) b->Caption = *m;
    if (!b->HelpKeyword.empty())
      if (const std::string* m = mensaje_de(numero_clave(b->HelpKeyword))) b->Hint = *m;
  }
}

TFrameELU_0::TFrameELU_0() {
  Name = "FrameELU_0";
  SetBounds(0, 0, kAnchoFrame, 640);
  OnEnter = [this] { FrameEnter(); };

  ToolBar1 = crea_barra_titulada(*this, "ToolBar1", this, 0, kAnchoFrame);
  crea_botones_barra(*this, *ToolBar1,
                     {{&ToolButton2, "ToolButton2", "Dibujar", 60},
                      {&ToolButton1, "ToolButton1", "Informe", 60}});
  ToolButton2->HelpKeyword = std::to_string(kMensajeDibujar);
  ToolButton1->HelpKeyword = std::to_string(kMensajeInforme);
  for (ui::ToolButton* b : {ToolButton1, ToolButton2}) b->ShowHint = true;
  ToolButton2->OnClick = [this] { ToolButton2Click(); };
  ToolButton1->OnClick = [this] { ToolButton1Click(); };

  ClientDataSetELU0 = crea_componente<ui::DataSet>("ClientDataSetELU0");
  ClientDataSetELU0->FieldDefs.Add("Descrip", ui::TipoCampo::ftString, 80);
  ClientDataSetELU0->FieldDefs.Add("Valor", ui::TipoCampo::ftString, 20);
  ClientDataSetELU0->CreateDataSet();

  DBGridELU01 = crea<ui::DBGrid>("DBGridELU01", this, 0, 40, kAnchoFrame, 130);
  DBGridELU01->HelpContext = kMensajeDatos;
  DBGridELU01->EnlazaConjunto(ClientDataSetELU0);
  DBGridELU01->OnEnter = [this] { DBGridELU01Enter(); };

  DBGrid1 = crea<ui::DBGrid>("DBGrid1", this, 0, 175, kAnchoFrame, 150);
  DBGrid1->HelpContext = kMensajeAlmas;
  if (DataModule1 != nullptr) DBGrid1->EnlazaConjunto(DataModule1->ClientDataSetAlmas1);
  columnas_rejilla_chapas(*DBGrid1, 9);

  Panel4 = crea<ui::Panel>("Panel4", this, 0, 330, kAnchoFrame, kLadoImagen);
  Panel4->OnResize = [this] { Panel4Resize(); };
  ui::Panel** paneles[] = {&PanelImg1, &PanelImg2, &PanelImg3};
  ui::Image** imagenes[] = {&Image1, &Image2, &Image3};
  const int contextos[] = {kMensajeImagen1, kMensajeImagen2, kMensajeImagen3};
  const ui::Alineacion lados[] = {ui::Alineacion::alLeft, ui::Alineacion::alClient,
                                  ui::Alineacion::alRight};
  for (int i = 0; i < 3; ++i) {
    ui::Panel* panel = crea<ui::Panel>("PanelImg" + std::to_string(i + 1), Panel4,
                                       i * (kLadoImagen + 5), 0, kLadoImagen, kLadoImagen);
    panel->Align = lados[i];
    *paneles[i] = panel;
    ui::Image* imagen = crea<ui::Image>("Image" + std::to_string(i + 1), panel, 0, 0,
                                        kLadoImagen, kLadoImagen);
    imagen->Align = ui::Alineacion::alClient;
    imagen->HelpContext = contextos[i];
    imagen->OnMouseActivate = [this, imagen](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      ImageMouseActivate(*imagen);
    };
    *imagenes[i] = imagen;
  }
  for (ui::DBGrid* rejilla : {DBGrid1, DBGridELU01})
    rejilla->OnMouseActivate = [this, rejilla](ui::BotonRaton, ui::EstadoTeclas, int, int) {
      DBGridMouseActivate(*rejilla);
    };
  if (DMGolt1 != nullptr)
    for (ui::Control* c : {static_cast<ui::Control*>(DBGrid1), static_cast<ui::Control*>(DBGridELU01),
                           static_cast<ui::Control*>(Image1), static_cast<ui::Control*>(Image2),
                           static_cast<ui::Control*>(Image3)})
      DMGolt1->OfreceMenu(*c);
}

void TFrameELU_0::FormateaRejillas() {
  for (ui::Panel* p : {PanelImg1, PanelImg2, PanelImg3}) p->Width = kLadoImagen;

  ui::DBGrid& almas = *DBGrid1;
  for (int i = 0; i < almas.Columns.Count(); ++i) {
    ui::Columna& c = almas.Columns[i];
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
    c.Width = kAnchoColumna;
    c.Alignment = ui::AlineacionTexto::taCenter;
    c.ReadOnly = false;
    if (i != 1) c.Color = ui::clMenuBar;
  }
  opciones_rejilla_chapas(almas);
  colorea_columnas_rejilla({1}, {0, 2, 3, 4, 5, 6, 7, 8}, almas);
  colorea_columnas_rejilla({1}, {0}, *DBGridELU01);
  // The descriptions are whole sentences: their column takes the room the values leave.
  if (DBGridELU01->Columns.Count() > 1) {
    DBGridELU01->Columns[1].Width = kAnchoColumna;
    DBGridELU01->Columns[0].Width = std::max(kAnchoFrame - kAnchoColumna - 40, kAnchoColumna);
  }
}

void TFrameELU_0::ToolButton2Click() {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  const double a = longitud_fila(*DBGridELU01, 1, kLongitudPanelDefecto);
  ClientDataSetELU0->First();

  ui::DataSet* tabla = DataModule1 != nullptr ? DataModule1->ClientDataSetAlmas1 : nullptr;
  TEnteros almas;
  if (tabla != nullptr) {
    llena_tabla_chapas(*tabla, ReconstruirTablaChapas, kAnguloAlmaTablaChapas, a);
    const std::string alma = texto_idioma(kTextoAlma), tubo = texto_idioma(kTextoTubo);
    for (tabla->First(); !tabla->Eof(); tabla->Next()) {
      const std::string tipo = tabla->FieldByName("Tipo").AsString();
      if (tipo == alma || tipo == tubo) almas.push_back(tabla->FieldByName("Parte").AsInteger());
    }
    tabla->First();
  }
  auto es_alma = [&almas](int n) {
    for (int m : almas)
      if (m == n) return true;
    return false;
  };

  dibuja(s, *Image1);
  for (int n = 1; n <= s.datos.num_partes; ++n) s.datos.partes[n].inactiva = es_alma(n);
  dibuja(s, *Image3);
  for (int n = 1; n <= s.datos.num_partes; ++n) s.datos.partes[n].inactiva = !es_alma(n);
  dibuja(s, *Image2);

  // The marks are put back as the section file gives them.
  s.LeeArchivoSec(true, "", s.datos.tipo == "PMet", true);
}

void TFrameELU_0::ToolButton1Click() {
  const std::string memoria = CarpetaProyectoActual + "Memoria";
  if (!existe_carpeta(memoria)) crea_carpeta(memoria);
  const InformeMarco informe = prepara_informe_marco(*this);
  const std::pair<ui::Image*, int> imagenes[] = {
      {Image1, kMensajeImagen1}, {Image2, kMensajeImagen2}, {Image3, kMensajeImagen3}};
  for (const auto& [imagen, n] : imagenes) envia_imagen_marco(informe, imagen->Picture, mensaje(n));

  const std::tuple<ui::DBGrid*, int, int> rejillas[] = {
      {DBGrid1, kMensajeAlmas, kMensajeAlmas}, {DBGridELU01, kMensajeDatos, kMensajeApartadoDatos}};
  for (const auto& [rejilla, n, apartado] : rejillas)
    envia_rejilla_marco(informe, *rejilla, mensaje(n), mensaje(apartado));
}

void TFrameELU_0::Panel4Resize() {
  const int tercio = Panel4->Width / 3;
  PanelImg1->Width = tercio;
  PanelImg3->Width = tercio;
  // The web table is shared with the shear frame, which shows it for its own panel length: the
  // general data fill it again on a resize only while their own tab is the one shown.
  if (const auto* hoja = dynamic_cast<const ui::TabSheet*>(Parent());
      hoja != nullptr && hoja->PageControlPadre() != nullptr &&
      hoja->PageControlPadre()->ActivePage() != hoja)
    return;
  if (FrameDatosGenerales != nullptr &&
      longitud_panel_legible(*FrameDatosGenerales->ClientDataSetELU0))
    FrameDatosGenerales->ToolButton2Click();
}

void TFrameELU_0::DBGridELU01Enter() {
  if (longitud_panel_legible(*ClientDataSetELU0)) ToolButton2Click();
}

void TFrameELU_0::FrameEnter() { aplica_idioma_botones(*this); }

void TFrameELU_0::DBGridMouseActivate(ui::DBGrid& rejilla) {
  if (DMGolt1 != nullptr) DMGolt1->RejillaActiva = &rejilla;
}

void TFrameELU_0::ImageMouseActivate(ui::Image& imagen) {
  if (DMGolt1 != nullptr) DMGolt1->ImagenActiva = &imagen;
}

void LeeDatosGeneralesELU(double& a, double& Ly, double& Lz, double& alpha_y, double& alpha_z) {
  a = kLongitudPanelDefecto;
  Ly = Lz = 1.0;
  alpha_y = alpha_z = factor_imperfeccion("");
  if (FrameDatosGenerales == nullptr) return;
  ui::DBGrid& rejilla = *FrameDatosGenerales->DBGridELU01;
  a = longitud_fila(rejilla, 1, kLongitudPanelDefecto);
  Ly = longitud_fila(rejilla, 2, 1.0);
  alpha_y = curva_fila(rejilla, 3);
  Lz = longitud_fila(rejilla, 4, 1.0);
  alpha_z = curva_fila(rejilla, 5);
  FrameDatosGenerales->ClientDataSetELU0->First();
}

void ExigeDatosGeneralesELU() {
  double a = 0.0, Ly = 0.0, Lz = 0.0, alpha_y = 0.0, alpha_z = 0.0;
  LeeDatosGeneralesELU(a, Ly, Lz, alpha_y, alpha_z);
}

}  // namespace app
