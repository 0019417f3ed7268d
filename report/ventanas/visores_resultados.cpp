/*
 * Builds the menus of five result windows from constant tables and shows in a text box the file
 * each item stands for. The base constructor turns a table into menu items; a click reaches
 * ElementoClick, which asks the window's obra() and archivo() for the job and the path, lets
 * carga() fill the box and then sets the label. Paths are put together from the project globals at
 * the moment of the click, so a window already open follows a change of job. The piers' window
 * loads a plain memo with its own message, and the other four share the rich box of VisorRico.
 */
#include "report/ventanas/visores_resultados.hpp"

#include <array>
#include <map>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/mensajes_progreso.hpp"

namespace report {

TResultadosRUdC* ResultadosRUdC = nullptr;
TResultadpsNumRUd2F* ResultadpsNumRUd2F = nullptr;
TResRUdC* ResRUdC = nullptr;
TResultadosDEz0Vigas* ResultadosDEz0Vigas = nullptr;
TResultadosDEz0* ResultadosDEz0 = nullptr;

namespace {

// Shared by the tables and ElementoClick, which compares captions with it to learn whether a
// window offers this item. A table that spelled the caption differently would lose the hint in the
// message.
constexpr std::string_view kAbrirArchivo = "Abrir Archivo";

// Piers: label and file share the suffix.
constexpr std::array<FilaVisor, 30> kPilas{{
    {"Resultados ELS", "Esfuerzos KM2", "P.ES1", "P.ES1"},
    {"Resultados ELS", "Esfuerzos Fustes", "P.ES2", "P.ES2"},
    {"Resultados ELS", "Desplazamientos", "P.DES", "P.DES"},
    {"Resultados ELS", "Neoprenos", "P.NEO", "P.NEO"},
    {"Resultados ELU", "Esfuerzos KM2", "P.EU1", "P.EU1"},
    {"Resultados ELU", "Esfuerzos Fustes", "P.EU2", "P.EU2"},
    {"Resultados ELU", "Dimensionamiento", "P.DIM", "P.DIM"},
    {"Resultados ELU > Resumen Dim", "Dim PL", "P.ARM", "P.ARM"},
    {"Resultados ELU > Resumen Dim", "DIm S2 (Anclado en E-2)", "P.ARMS2", "P.ARMS2"},
    {"Resultados ELU > Resumen Dim", "Dim S3 (Sin Anclaje Long)", "P.ARMS3", "P.ARMS3"},
    {"Resultados ELU", "Esf. Cortante", "P.EU3", "P.EU3"},
    {"Resultados ELU", "Dim. Cortante", "P.COR", "P.COR"},
    {"Resultados Cimentación > Esfuerzos KM2 - ELS", "ECI", "P.ECI", "P.ECI"},
    {"Resultados Cimentación > Esfuerzos KM2 - ELS", "ECIS", "P.ECIS", "P.ECIS"},
    {"Resultados Cimentación > Esfuerzos KM2 - ELS", "ECIS2", "P.ECIS2", "P.ECIS2"},
    {"Resultados Cimentación > Esfuerzos KM2 - ELS", "ECIS3", "P.ECIS3", "P.ECIS3"},
    {"Resultados Cimentación > Esfuerzos en Fustes - ELS", "EC2", "P.EC2", "P.EC2"},
    {"Resultados Cimentación > Esfuerzos en Fustes - ELS", "EC2S", "P.EC2S", "P.EC2S"},
    {"Resultados Cimentación > Esfuerzos en Fustes - ELS", "EC2S2", "P.EC2S2", "P.EC2S2"},
    {"Resultados Cimentación > Esfuerzos en Fustes - ELS", "EC2S3", "P.EC2S3", "P.EC2S3"},
    {"Resultados Cimentación > Esfuerzos de 2º orden - ELS", "EC3", "P.EC3", "P.EC3"},
    {"Resultados Cimentación > Esfuerzos de 2º orden - ELS", "EC3S", "P.EC3S", "P.EC3S"},
    {"Resultados Cimentación > Esfuerzos de 2º orden - ELS", "EC3S2", "P.EC3S2", "P.EC3S2"},
    {"Resultados Cimentación > Esfuerzos de 2º orden - ELS", "EC3S3", "P.EC3S3", "P.EC3S3"},
    {"Resultados Cimentación", "Esfuerzos KM2 - ELU", "P.CU1", "P.CU1"},
    {"Resultados Cimentación", "Esfuerzos en fustes - ELU", "P.CU2", "P.CU2"},
    {"Resultados Cimentación", "Esfuerzos de 2º orden - ELU", "P.CU3", "P.CU3"},
    {"Resultados Estribos", "Esfuerzos KM2 - ELS", "P.EES", "P.EES"},
    {"Resultados Estribos", "Esfuerzos KM2 - ELU", "P.EEU", "P.EEU"},
    {"", "Análisis Dinámico", "P.DIN", "P.DIN"},
}};

// Deck: no label.
constexpr std::array<FilaVisor, 12> kTablero{{
    {"ELS", "ELS a tiempo cero", "", "R.STO"},
    {"ELS", "Cargas Cuasiperm", "", "R.CP"},
    {"ELS", "Servicio a t=inf", "", "R.ELS"},
    {"ELU", "Tablero (R.TAB)", "", "R.TAB"},
    {"ELU", "Voladizo (R.VOL)", "", "R.VOL"},
    {"Estructuras Armadas", "Armado Td+Md (.ARE)", "", "R.ARE"},
    {"Estructuras Armadas", "Fisuración CP", "", ".CPF"},
    {"Estructuras Armadas", "Fisuración Serv. a T=0", "", ".STF"},
    {"Estructuras Armadas", "Fisuración Serv a T0inf.", "", ".ELF"},
    {"Pretensado", "Alzado", "", ".PRT"},
    {"Pretensado", "Planta", "", "r.ree"},
    {"Pretensado", "Alargamientos", "", "R.ALG"},
}};

// Foundations: label and file share the suffix.
constexpr std::array<FilaVisor, 8> kCimentaciones{{
    {"Compr. Tensiones", "TEN (Servicio)", "C.TEN", "C.TEN"},
    {"Compr. Tensiones", "TENS (Sismo PL)", "C.TENS", "C.TENS"},
    {"Compr. Tensiones", "TENS2 (Sismo anclado en E-2)", "C.TENS2", "C.TENS2"},
    {"Compr. Tensiones", "TENS3 (Sismo sin anclaje long)", "C.TENS3", "C.TENS3"},
    {"", "Compr. Pilotes", "C.PIL", "C.PIL"},
    {"", "Compr. Canto Zap", "C.CC", "C.CC"},
    {"Dimen. Armado", "Tensiones ELU", "C.UTEN", "C.UTEN"},
    {"Dimen. Armado", "Armado Zapatas", "C.ARM", "C.ARM"},
}};

// Beam-bridge setting-out. "Puntos Particulares" and "Ejes Superiores" label the file they load.
constexpr std::array<FilaVisor, 17> kVigas{{
    {"Replanteo en planta", "Losa", ".RE1", ".re1"},
    {"Replanteo en planta", "Vigas", ".RE2", ".re2"},
    {"Replanteo en Alzado", "Losa", ".RE0", ".re0"},
    {"Replanteo en Alzado", "Vigas", ".RE3", ".re3"},
    {"", "Pilas", ".RE6", ".re6"},
    {"", "Estribos", ".RE7", ".re7"},
    {"", "Aletas", ".RE5", ".re5"},
    {"Datos de Trazado", "Puntos Singulares Planta", ".P01", ".P01"},
    {"Datos de Trazado", "Puntos Singulares Alzado", ".A01", ".A01"},
    {"Datos de Trazado", "Intersección de Ejes", ".P02", ".P02"},
    {"Datos de Trazado", "Ptos a Int. Cte. Ejes Sup.", ".A02", ".A02"},
    {"Datos de Trazado", "Ptos a Int. Cte. Ejes Inf.", ".A12", ".A12"},
    {"Datos de Trazado", "Puntos Particulares", "0.PPP", "0.PPP"},
    {"Datos de Trazado > Dist. entre 2 Ejes", "Ejes Superiores", "0.D2E.SUP", "0.D2E.SUP"},
    {"Datos de Trazado > Dist. entre 2 Ejes", "Ejes Inferiores", "0.D2E.INF", "0.D2E.INF", true},
    {"", "Penpendicular desde Pto Exterior", "0.NPE", "0.NPE", true},
    {"", kAbrirArchivo, "", "", true},
}};

// Slab-bridge setting-out, likewise.
constexpr std::array<FilaVisor, 16> kLosas{{
    {"", "Replanteo en Alzado", ".RE0", ".re0"},
    {"", "Replanteo en Planta", ".RE1", ".re1"},
    {"", "Apoyos en alzado", ".RE3", ".re3"},
    {"", "Aletas", ".RE5", ".re5"},
    {"", "Apoyos en Planta", ".RE4", ".re4"},
    {"", "Gálibo", ".GBO", ".gbo"},
    {"Datos de Trazado", "Puntos Singulares en Planta", ".P01", ".P01"},
    {"Datos de Trazado", "Puntos Singulares en Alzado", ".A01", ".A01"},
    {"Datos de Trazado", "Intersección de Ejes", ".P02", ".P02"},
    {"Datos de Trazado", "Puntos a Int. Cte Ejes Sup.", ".A02", ".A02"},
    {"Datos de Trazado", "Puntos a Int. Cte Ejes Inf.", ".A12", ".A12"},
    {"Datos de Trazado", "Puntos particulares", "0.PPP", "0.PPP"},
    {"Datos de Trazado > Dist. entre 2 ejes", "Ejes superiores", "0.D2E.SUP", "0.D2E.SUP"},
    {"Datos de Trazado > Dist. entre 2 ejes", "Ejes inferiores", "0.D2E.INF", "0.D2E.INF", true},
    {"", "Perpendicular Pto Ext", "0.NPE", "0.NPE", true},
    {"", kAbrirArchivo, "", "", true},
}};

// The name of an item from its caption, as the form designer gave them: the caption's ASCII
// letters and digits, then a number that makes it unique in the form.
std::string nombre_elemento(std::string_view caption, std::map<std::string, int>& usados) {
  // Only ASCII letters and digits are kept, so "Dim S3 (Sin Anclaje Long)" becomes
  // "DimS3SinAnclajeLong1", and "Gálibo" becomes "Glibo1" because the bytes of "á" fall outside
  // the ranges.
  std::string base;
  for (char c : caption)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) base += c;
  if (base.empty()) base = "N";
  // A base not met before starts at 0 in the map and is raised to 1 first. In the beam table the
  // two "Losa" items become "Losa1" and "Losa2", in table order.
  return base + std::to_string(++usados[base]);
}

}  // namespace

namespace {

// The piers' memo loaded with a file (emptied first), or the piers' message naming it.
bool carga_memo_pilas(const std::string& archivo, bool existe, ui::Memo& memo) {
  // Emptied before anything can fail, so the text of the previous file never stays under the
  // message about a missing one.
  memo.Clear();
  // The caller passes the result of its own existence test, since project files and chosen files
  // are looked up by different functions. A file that exists but fails to load gets the same
  // message.
  if (existe && memo.Lines.LoadFromFile(archivo)) return true;
  muestra_mensaje("No se encuentra el archivo " + ruta_pantalla(archivo));
  return false;
}

}  // namespace

// Takes a name without a folder. CarpetaProyecto is joined to it with no separator, so the global
// must already end in one.
bool carga_resultado_en_memo(const std::string& nombre, ui::Memo& memo) {
  const std::string archivo = CarpetaProyecto + nombre;
  return carga_memo_pilas(archivo, existe_archivo_zir(archivo), memo);
}

// ------------------------------------------------------------------------------------------------

VisorResultados::VisorResultados(std::span<const FilaVisor> filas) : filas_(filas) {
  Visible = false;
  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");
  // Needs filas_ and MainMenu1 in place. It runs before the derived part of the window exists, so
  // it must not depend on the overrides; the items only store callbacks for later.
  crea_menus();
}

// Rows are taken in table order, and a submenu is created by the first row that names it, so the
// order of the table is the order of the menus.
void VisorResultados::crea_menus() {
  std::map<std::string, int> usados;
  std::map<std::string, ui::MenuItem*> submenus;  // by their path
  for (const FilaVisor& f : filas_) {
    ui::MenuItem* padre = &MainMenu1->Items;
    std::string ruta;
    std::string_view resto = f.menu;
    while (!resto.empty()) {
      // For "Resultados ELU > Resumen Dim" the first pass takes "Resultados ELU" and leaves
      // "Resumen Dim", skipping the three characters of the separator. The second finds no
      // separator, takes the rest and ends the loop.
      const auto p = resto.find(" > ");
      const std::string_view caption = resto.substr(0, p);
      resto = p == std::string_view::npos ? std::string_view() : resto.substr(p + 3);
      // The key is the whole path down to this level, so equal captions under different parents
      // would remain separate submenus.
      ruta += std::string(caption) + "\n";
      // A reference to the map's slot: a new path gives a null pointer, and assigning to sub
      // records the submenu for the later rows that share it.
      ui::MenuItem*& sub = submenus[ruta];
      // Submenu headers open their submenu and do nothing else.
      if (sub == nullptr) sub = padre->Add(nombre_elemento(caption, usados), caption);
      padre = sub;
    }
    ui::MenuItem* e = padre->Add(nombre_elemento(f.elemento, usados), f.elemento);
    // The reference f is to the table's own element, not to a copy made by the loop. It stays
    // valid because the tables have static storage; a table passed to the constructor must outlive
    // the window.
    e->OnClick = [this, &f] { ElementoClick(f); };
    // One entry per row, without the submenu headers, so an index here is also the index of the
    // row in filas_.
    Elementos.push_back(e);
  }
}

// Must return the same global that archivo() puts before the suffix, because ElementoClick takes
// an empty result to mean that the path has no job in it. A window that overrides one has to
// override the other.
std::string VisorResultados::obra() const { return BaseObra; }

// The suffix carries its own dot and any letters before it: a base ending in "Obra" with "0.PPP"
// gives "Obra0.PPP".
std::string VisorResultados::archivo(const FilaVisor& fila) const {
  return BaseObra + std::string(fila.archivo);
}

void VisorResultados::ElementoClick(const FilaVisor& fila) {
  // Leaves early only for a row with a file, no job and no file under the bare suffix, before the
  // box or the label is touched. If such a file does exist, the click goes on to load it like any
  // other.
  if (!fila.archivo.empty() && obra().empty() && !existe_archivo_zir(archivo(fila))) {
    // Without a job the file is the bare suffix; when there is none, the message says what is
    // missing rather than naming a file without a job.
    const std::string elemento =
        (fila.menu.empty() ? std::string() : std::string(fila.menu) + " > ") +
        std::string(fila.elemento);
    bool abrir = false;
    // Only the two setting-out tables have the open item, so the table is searched before the
    // message recommends it.
    for (const FilaVisor& f : filas_) abrir = abrir || f.elemento == kAbrirArchivo;
    muestra_mensaje("No se encontró el archivo " + std::string(fila.archivo) +
                    ": no hay ninguna obra abierta, y «" + elemento +
                    "» muestra el archivo <obra>" + std::string(fila.archivo) + " de una obra." +
                    (abrir ? " Elija el archivo con «Abrir Archivo»." : ""));
    return;
  }
  // A row without a suffix is the open dialog. Cancelling it changes nothing and a successful load
  // keeps the label as it was; only a failed load cuts the label back to its prefix.
  if (fila.archivo.empty()) {
    // A file that could not be read leaves no name in the label.
    if (OpenDialog1->Execute() && !carga_elegido(OpenDialog1->FileName) && Label1 != nullptr)
      Label1->Caption = prefijo_etiqueta();
  } else {
    // Loading comes first because its result decides the label: the file's name on success, the
    // bare prefix on failure. The deck window has no label, hence the null check.
    const bool cargado = carga(fila);
    if (Label1 != nullptr) Label1->Caption = cargado ? texto_etiqueta(fila) : prefijo_etiqueta();
  }
  if (fila.repinta) Repaint();
}

std::string VisorResultados::texto_etiqueta(const FilaVisor& fila) const {
  // Uses the row's label suffix, which may differ in case from the file's, as ".RE1" and ".re1"
  // do. The base is BaseObra for every window, so the piers' label matches the loaded file only
  // while BaseObra equals CarpetaProyecto plus NombreObra.
  return prefijo_etiqueta() + ruta_pantalla(BaseObra + std::string(fila.etiqueta));
}

// ------------------------------------------------------------------------------------------------

std::span<const FilaVisor> TResultadosRUdC::tabla() { return kPilas; }

TResultadosRUdC::TResultadosRUdC() : VisorResultados(kPilas) {
  Name = "ResultadosRUdC";
  Caption = "RESULTADOS POR PANTALLA";
  SetBounds(0, 0, 800, 560);
  // Inside the client area: the form's size less its frame and the menu bar.
  Label1 = crea<ui::Label>("Label1", nullptr, 8, 4, 768, 16);
  Label1->Caption = "ARCHIVO: ";
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", nullptr, 8, 464, 90, 28);
  BitBtn1->Caption = "Imprimir";
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  Memo1 = crea<ui::Memo>("Memo1", nullptr, 8, 24, 768, 432);
  Memo1->ScrollBars = ui::Memo::Barras::ssBoth;
  // Without wrapping, and in a fixed-width font, text laid out in character columns stays aligned;
  // long lines are reached with the scroll bar.
  Memo1->WordWrap = false;
  Memo1->Font.Name = "Courier New";
  Memo1->Font.Size = 9;
}

// This window's job is NombreObra, the bare name, because archivo() adds the folder separately.
std::string TResultadosRUdC::obra() const { return NombreObra; }

std::string TResultadosRUdC::archivo(const FilaVisor& fila) const {
  return CarpetaProyecto + NombreObra + std::string(fila.archivo);
}

bool TResultadosRUdC::carga(const FilaVisor& fila) {
  // Passes the name without its folder, which carga_resultado_en_memo adds. The path must come out
  // the same as in archivo(), which ElementoClick uses for its existence test.
  return carga_resultado_en_memo(NombreObra + std::string(fila.archivo), *Memo1);
}

bool TResultadosRUdC::carga_elegido(const std::string& archivo) {
  // The chosen path is already complete, so CarpetaProyecto is not put before it.
  return carga_memo_pilas(archivo, existe_fichero(archivo), *Memo1);
}

void TResultadosRUdC::BitBtn1Click() {
  // Prints the lines the memo holds now, in its current font, without reading the file again.
  ui::servicios().imprime_texto(Memo1->Lines.lineas(), Memo1->Font, Caption);
  muestra_mensaje("Impresión Finalizada");
}

// ------------------------------------------------------------------------------------------------

VisorRico::VisorRico(std::span<const FilaVisor> filas) : VisorResultados(filas) {
  SetBounds(0, 0, 800, 560);
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 0, 24, 800, 536);
  // The box takes the client area and the label, where there is one, the top strip, so the bounds
  // given above are only a starting size.
  RichEdit1->Align = ui::Alineacion::alClient;
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;
  RichEdit1->ReadOnly = false;
}

bool VisorRico::carga(const FilaVisor& fila) {
  // The path comes from the window's own archivo(), so a window with another base, such as the
  // deck's, needs no loader of its own.
  return carga_archivo_richedit(archivo(fila), *RichEdit1);
}

bool VisorRico::carga_elegido(const std::string& archivo_elegido) {
  return carga_archivo_richedit(archivo_elegido, *RichEdit1);
}

// Called from the constructors of the windows that have a label. The deck window does not call it,
// so its Label1 stays null.
void VisorRico::crea_etiqueta_superior(const std::string& texto) {
  Label1 = crea<ui::Label>("Label1", nullptr, 0, 0, 800, 24);
  Label1->Align = ui::Alineacion::alTop;
  // Keeps the strip at its given height even when the text is empty, as it is at first in the
  // setting-out windows.
  Label1->AutoSize = false;
  Label1->Caption = texto;
}

std::span<const FilaVisor> TResultadpsNumRUd2F::tabla() { return kTablero; }

TResultadpsNumRUd2F::TResultadpsNumRUd2F() : VisorRico(kTablero) {
  Name = "ResultadpsNumRUd2F";
  Caption = "ResultadpsNumRUd2F";
}

// The deck's files hang from TituloObra, not BaseObra; this and archivo() below have to change
// together.
std::string TResultadpsNumRUd2F::obra() const { return TituloObra; }

std::string TResultadpsNumRUd2F::archivo(const FilaVisor& fila) const {
  // With a title ending in "Obra", the suffix "R.STO" gives "ObraR.STO" and ".PRT" gives
  // "Obra.PRT".
  return TituloObra + std::string(fila.archivo);
}

std::span<const FilaVisor> TResRUdC::tabla() { return kCimentaciones; }

TResRUdC::TResRUdC() : VisorRico(kCimentaciones) {
  Name = "ResRUdC";
  Caption = "ZUZI - RESULTADOS POR PANTALLA";
  crea_etiqueta_superior("ARCHIVO: ");
  Chart1 = crea<ui::Chart>("Chart1", nullptr, 600, 24, 200, 150);
  Chart1->Visible = false;
  PopupMenu1 = crea_componente<ui::PopupMenu>("PopupMenu1");
  CambiarFuente1 = PopupMenu1->Items.Add("CambiarFuente1", "Cambiar Fuente");
  // This item belongs to the box's popup, not to the table, so it has no entry in Elementos and
  // does not pass through ElementoClick.
  CambiarFuente1->OnClick = [this] { CambiarFuente1Click(); };
  RichEdit1->PopupMenuControl = PopupMenu1;
}

void TResRUdC::CambiarFuente1Click() {
  const std::optional<ui::Fuente> f = ui::servicios().dialogo_fuente(RichEdit1->Font);
  // No font comes back when the dialog is cancelled, and the text is left alone.
  if (!f) return;
  // The box's font is the font of its whole text.
  const std::vector<std::string> lineas = RichEdit1->Lines.lineas();
  // The lines were copied out above because this empties the box. The font is set while it is
  // empty, so each line added back goes in with the new one.
  RichEdit1->borra();
  RichEdit1->Font = *f;
  for (const std::string& l : lineas) RichEdit1->Lines.Add(l);
  RichEdit1->Repaint();
}

std::span<const FilaVisor> TResultadosDEz0Vigas::tabla() { return kVigas; }

TResultadosDEz0Vigas::TResultadosDEz0Vigas() : VisorRico(kVigas) {
  Name = "ResultadosDEz0Vigas";
  Caption = "Resultados Replanteo Puente de Vigas";
  // With an empty prefix the label shows the path alone, and nothing after a failed load.
  crea_etiqueta_superior("");
}

std::span<const FilaVisor> TResultadosDEz0::tabla() { return kLosas; }

// Keeps the base class's obra() and archivo(), as the beam window does, so its files are BaseObra
// plus the suffix; only the table and the caption set the two apart.
TResultadosDEz0::TResultadosDEz0() : VisorRico(kLosas) {
  Name = "ResultadosDEz0";
  Caption = "DUV0U3 - RESULTADOS POR PANTALLA - PUENTE LOSA";
  crea_etiqueta_superior("");
}

}  // namespace report
