/*
 * Builds the listing viewer's menus from a table and loads the chosen text listing of the current
 * job into the viewer. A menu click goes through ListadoClick, which makes the file name, to
 * carga_listado, which replaces the text on screen. The phase dialog makes its own file name from
 * the typed number and ends in the same carga_listado, reached through a global pointer.
 * CarpetaProyecto and NombreObra are read at each click, so the listing follows the job open at
 * that moment.
 */
#include "bridges/composite/ventanas/visor_listados_zevu.hpp"

#include <array>
#include <map>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/cadenas.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

namespace bridges::composite {

// The constructors do not set these pointers: whoever creates the forms must assign them. Each
// form finds the other through them and does nothing when the other is still nullptr.
TQVpZEVU4Form4* QVpZEVU4Form4 = nullptr;
TQVpZEVU5Form5* QVpZEVU5Form5 = nullptr;

namespace {

// In these paths " > " separates the levels, and each level must be spelled exactly as a key of
// nombres_submenus_zevu, accents included.
constexpr std::string_view kPlastFrecuente =
    "ELS > Plastificaciones locales > Combinación Frecuente";
constexpr std::string_view kPlastPocoProbable =
    "ELS > Plastificaciones locales > Combinación Poco Probable";
constexpr std::string_view kFisuracion = "ELS > Fisuración";
constexpr std::string_view kInteraccion = "Análisis seccional > Diagrama de Interacción";
constexpr std::string_view kMomentoCurvatura = "Análisis seccional > Diagrama Momento-Curvatura";

// The menus in their order; items named as the form designer named them.
constexpr std::array<FilaVisorZevu, 25> kFilasVisorZevu{{
    {"Proceso Constructivo", "ensiones1", "Tensiones", ""},
    {"Proceso Constructivo", "Contraflechas1", "Contraflechas", ".CON"},
    {kPlastFrecuente, "NOFist01", "NO Fis./t0", "N.PF0"},
    {kPlastFrecuente, "Fist01", "Fis. t0", "F.PF0"},
    {kPlastFrecuente, "NOFistinf1", "NO Fis. /tinf", "N.PFI"},
    {kPlastFrecuente, "FisTinf1", "Fis. /Tinf", "F.PFI"},
    {kPlastPocoProbable, "NOFist02", "NO Fis./t0", "N.PP0"},
    {kPlastPocoProbable, "Fist02", "Fis./t0", "F.PP0"},
    {kPlastPocoProbable, "NOFistinf2", "NO Fis./tinf", "N.PPI"},
    {kPlastPocoProbable, "Fistinf2", "Fis./tinf", "F.PPI"},
    {kFisuracion, "QPFist01", "QP Fis./t0 - tensiones", "F.FQ0"},
    {kFisuracion, "QPFistinf1", "QP Fis./tinf - tensiones", "F.FQI"},
    {kFisuracion, "PPFisTinf1", "PP NO Fis./t0 - tensiones", "N.FP0"},
    {kFisuracion, "PPNOFistinf1", "PP NO Fis./tinf - tensiones", "N.FPI"},
    {kFisuracion, "wkt01", "wk/t0", ".FS0"},
    {kFisuracion, "wktinf1", "wk/tinf", ".FSI"},
    {"ELS > Flechas", "Fisurado1", "Fisurado", "F.DEF"},
    {"ELS > Flechas", "Nofisurado1", "No fisurado", "N.DEF"},
    {"ELU", "Flexin1", "Flexión", ".FLX"},
    {"ELU", "Cortantew1", "Cortante", ".COR"},
    {"ELU", "Interaccin1", "Interacción", ".ITR"},
    {kInteraccion, "SeccinMruta1", "Sección Bruta", ".MNB"},
    {kInteraccion, "SeccinFisurada1", "Sección Fisurada", ".MNF"},
    {kMomentoCurvatura, "Detalle1", "Detalle", ".MC"},
    {kMomentoCurvatura, "Resumen1", "Resumen", ".MCV"},
}};

// The names of the submenus, by their captions.
const std::map<std::string_view, std::string_view>& nombres_submenus_zevu() {
  // Keyed by the caption of one level, not by the whole path. The constructor looks captions up
  // with at(), which throws when one is absent, so a new submenu in the table needs its entry
  // here.
  static const std::map<std::string_view, std::string_view> nombres{
      {"Proceso Constructivo", "ProcesoConstructivo1"},
      {"ELS", "ELS1"},
      {"Plastificaciones locales", "Plastificacioneslocales1"},
      {"Combinación Frecuente", "CombinacinFrecuente1"},
      {"Combinación Poco Probable", "CombinacinPocoProbable1"},
      {"Fisuración", "Fisuracin1"},
      {"Flechas", "Flechas1"},
      {"ELU", "ELU1"},
      {"Análisis seccional", "Anlisisseccional1"},
      {"Diagrama de Interacción", "DiagramadeInteraccin1"},
      {"Diagrama Momento-Curvatura", "DiagramaMomentoCurvatura1"},
  };
  return nombres;
}

// The listing of the current job that ends in `sufijo`.
std::string archivo_listado_zevu(std::string_view sufijo) {
  // Plain joining, with no separator added: the folder must bring its final one and the suffix its
  // dot. For a job "P1", ".FLX" gives "P1.FLX" and "F.DEF" gives "P1F.DEF".
  return CarpetaProyecto + NombreObra + std::string(sufijo);
}

}  // namespace

TQVpZEVU4Form4::TQVpZEVU4Form4() {
  Name = "QVpZEVU4Form4";
  Caption = "RUd - Módulo mixto. Resultados Numéricos";
  SetBounds(0, 0, 800, 600);
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  std::map<std::string, ui::MenuItem*> submenus;  // by their path
  for (const FilaVisorZevu& f : kFilasVisorZevu) {
    ui::MenuItem* padre = &MainMenu1->Items;
    std::string ruta;
    std::string_view resto = f.menu;
    // Takes one level per turn. "ELS > Flechas" gives "ELS" with "Flechas" left over; then no
    // separator is found, the caption is the whole rest, and the empty remainder ends the loop.
    while (!resto.empty()) {
      const std::size_t p = resto.find(" > ");
      const std::string_view caption = resto.substr(0, p);
      resto = p == std::string_view::npos ? std::string_view() : resto.substr(p + 3);
      // The key grows with the level ("ELS\n", then "ELS\nFlechas\n"), so equal captions under
      // different parents would stay separate submenus.
      ruta += std::string(caption) + "\n";
      // A reference to the map's slot, null for a path not met before: assigning to it below
      // records the new submenu, and later rows with that path reuse it instead of adding a second
      // one.
      ui::MenuItem*& sub = submenus[ruta];
      if (sub == nullptr) sub = padre->Add(nombres_submenus_zevu().at(caption), caption);
      padre = sub;
    }
    ui::MenuItem* e = padre->Add(f.nombre, f.caption);
    // An empty suffix marks the row that opens the phase dialog. The other handlers keep a
    // reference to their row, which stays valid after the loop because the table has static
    // storage.
    if (f.sufijo.empty())
      e->OnClick = [this] { ensiones1Click(); };
    else
      e->OnClick = [this, &f] { ListadoClick(f); };
  }

  // Inside the client area: the form's size less its frame and the menu bar.
  Label1 = crea<ui::Label>("Label1", nullptr, 8, 10, 660, 13);
  Button1 = crea<ui::Button>("Button1", nullptr, 688, 4, 88, 25);
  Button1->Caption = "Imprimir";
  Button1->OnClick = [this] { Button1Click(); };
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 0, 34, 784, 508);
  // Listings are laid out in columns: a fixed-pitch font, lines never wrapped.
  RichEdit1->Font.Name = "Courier New";
  RichEdit1->Font.Size = 9;
  RichEdit1->WordWrap = false;
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;
}

void TQVpZEVU4Form4::ensiones1Click() {
  if (QVpZEVU5Form5 != nullptr) QVpZEVU5Form5->Show();
}

// The name goes twice: as the system needs it to open the file, and as the user reads it for the
// label.
void TQVpZEVU4Form4::ListadoClick(const FilaVisorZevu& fila) {
  const std::string archivo = archivo_listado_zevu(fila.sufijo);
  carga_listado(archivo, ruta_pantalla(archivo));
}

// Prints the lines held by the rich edit, without reading the file again.
void TQVpZEVU4Form4::Button1Click() {
  ui::servicios().imprime_texto(RichEdit1->Lines.lineas(), RichEdit1->Font,
                                kTituloImpresionListadosZevu);
}

bool TQVpZEVU4Form4::carga_listado(const std::string& archivo, const std::string& etiqueta) {
  // Read aside first, so that a file that cannot be read leaves the listing on screen.
  ui::Cadenas lineas;
  // A file that does not exist and one that fails to load end in the same message; the load is
  // tried only when the file exists.
  if (!existe_archivo_zir(archivo) || !lineas.LoadFromFile(archivo)) {
    muestra_mensaje(kMensajeListadoNoEncontradoZevu + ruta_pantalla(archivo));
    return false;
  }
  RichEdit1->borra();
  for (const std::string& l : lineas) RichEdit1->Lines.Add(l);
  Label1->Caption = etiqueta;
  RichEdit1->Repaint();
  return true;
}

// ------------------------------------------------------------------------------------------------

TQVpZEVU5Form5::TQVpZEVU5Form5() {
  Name = "QVpZEVU5Form5";
  // Titled by what it asks for (its design's caption was "RUdZEVU5Form5"), over the viewer.
  Caption = "Tensiones por fase";
  Position = ui::PosicionVentana::poOwnerFormCenter;
  SetBounds(0, 0, 240, 124);
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 16, 20, 60, 13);
  // This caption also supplies the field name used when a number is refused, so changing it
  // changes that message too.
  Label1->Caption = "Fase Nº ";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 80, 16, 121, 21);
  Button1 = crea<ui::Button>("Button1", nullptr, 80, 48, 75, 25);
  Button1->Caption = "Ejecutar";
  Button1->OnClick = [this] { Button1Click(); };
}

void TQVpZEVU5Form5::Button1Click() {
  // Tested before the field is read: without a viewer, not even a wrong number is refused.
  if (QVpZEVU4Form4 == nullptr) return;
  // The listing of phase n is "R.F<n>": the phase is a whole number from 1, named by its caption
  // when refused.
  const int fase = ui::lee_campo_entero(*Edit1, ui::nombre_campo(Label1->Caption),
                                        ui::Admite::entero_desde(1));
  // Phase 3 of a job "P1" gives "P1R.F3". The result of the load is not used: when the listing is
  // missing, carga_listado has already shown its message and the dialog stays open for another
  // number.
  const std::string archivo = archivo_listado_zevu("R.F" + entero_a_texto(fase));
  QVpZEVU4Form4->carga_listado(archivo, "Archivo: " + ruta_pantalla(archivo));
}

}  // namespace bridges::composite
