#include "drawings/shell/ventanas/seccion_superficie_ventana.hpp"

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "dxf/archivo_dib.hpp"
#include "section/dxf_seccion.hpp"
#include "section/seccion.hpp"

TVerSeccion* VerSeccion = nullptr;
TSupCurvVar* SupCurvVar = nullptr;

namespace {

// The rows of the surface's value list, in order, with their default texts.
struct FilaSuperficie {
  const char* clave;
  const char* valor;
};
constexpr FilaSuperficie kFilasSuperficie[] = {
    {"Alpha,l[º]", "0.00"}, {"L[m]", "3.63227"}, {"yi[m]", "2.126"},
    {"zi[m]", "-0.117"},    {"Ri[m]", "1.23"},   {"yf[m]", "0.21"},
    {"zf[m]", "-0.375"},    {"Rf[m]", "1000000"}, {"nSecLong", "10"},
    {"nSecTransv", "10"}};

// The folder of the materials of a section folder: every level of it but the last, each followed
// by "\", then "Materiales\".
std::string carpeta_materiales_seccion(const std::string& carpeta) {
  int n = 0;
  TCampos niveles;
  separa_campos(carpeta, "\\", n, niveles);
  // A folder ending in "\" splits into an empty last field: that one is not a level.
  if (n >= 1 && niveles[n].empty()) --n;
  std::string padre;
  for (int i = 1; i <= n - 1; ++i) padre += niveles[i] + "\\";
  return padre + "Materiales\\";
}

}  // namespace

std::string exporta_seccion_dxf(const std::string& ruta) {
  TSeccion s;
  std::string nombre, carpeta;
  separa_ruta_archivo(ruta, nombre, carpeta);
  s.carpeta_seccion = carpeta;
  s.materiales.carpeta = carpeta_materiales_seccion(carpeta);
  // The name without its extension: the reader adds ".sec" again, the drawing takes ".dxf".
  if (nombre.size() >= 4 && iguales_sin_mayusculas(nombre.substr(nombre.size() - 4), ".sec"))
    nombre.erase(nombre.size() - 4);
  s.nombre_archivo = nombre;
  s.LeeArchivoSec(false, "", false, false);
  if (!carpeta.empty() && !termina_en(carpeta, "\\")) carpeta += "\\";

  TArchivoDib dibujo;
  dibujo.NombreArchivo = carpeta + nombre + ".dxf";
  dibujo.Tipo = "DXF";
  dibujo.AbreDXF();
  try {
    int contador = 1000;
    EscribeDxf(s, dibujo, 1, 0.0, 0.0, "SECCIONES", contador, 1.0, 0, true, 0.0, 0.0, 0.0);
    // Two fixed sample dimensions, one without text and one with its own.
    dibujo.DibujaCota(1, "CONTINUOUS", 1, 2, 0, 2, 7, 0, 0.3, "COTASOBL", "STANDARD", contador,
                      "", -99);
    dibujo.DibujaCota(1, "CONTINUOUS", -1, -2, 0, -2, -3, 0, 0.5, "COTASOBL", "STANDARD",
                      contador, "pONGO UN TEXTO", -99);
    dibujo.CierraDXF();
  } catch (const ErrorPeticion&) {
    // A section that cannot be written whole leaves no half drawing.
    borra_fichero(dibujo.NombreArchivo);
    throw;
  }
  return dibujo.NombreArchivo;
}

// ------------------------------------------------------------------------------------------------
// Section export window

TVerSeccion::TVerSeccion() {
  Name = "VerSeccion";
  Caption = "VerSeccion";
  SetBounds(0, 0, 260, 150);
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 40, 16, 180, 13);
  Label1->Caption = "GENERA UN ARCHIVO .DXF";
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", nullptr, 80, 56, 90, 30);
  BitBtn1->Caption = "EJECUTAR";
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");
  OpenDialog1->FileName = "*.sec";
  OpenDialog1->Filter = "*.sec|*.sec";
  OpenDialog1->InitialDir = "RUdExeDir";

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

void TVerSeccion::BitBtn1Click() {
  // A cancelled dialog exports nothing (the name left in the dialog is not a choice).
  if (!OpenDialog1->Execute()) return;
  exporta_seccion_dxf(OpenDialog1->FileName);
}

// ------------------------------------------------------------------------------------------------
// Surface window

TSupCurvVar::TSupCurvVar() {
  Name = "SupCurvVar";
  Caption = "Superfice de Curvatura Variable apoyada en 2 Rectas";
  SetBounds(0, 0, 360, 420);
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 16, 12, 100, 13);
  Label1->Caption = "1. DATOS";
  ValueListEditor1 = crea<ui::ValueListEditor>("ValueListEditor1", nullptr, 16, 32, 320, 220);
  ValueListEditor1->TitleCaptions = ui::Cadenas{"Parámetro", "Valor"};
  for (const FilaSuperficie& f : kFilasSuperficie)
    ValueListEditor1->Strings.Add(std::string(f.clave) + "=" + f.valor);
  LabeledEdit1 = crea<ui::LabeledEdit>("LabeledEdit1", nullptr, 16, 284, 200, 21);
  LabeledEdit1->EditLabel.Caption = "Directorio DXF";
  LabeledEdit1->Text = "RUdEXEDir";
  LabeledEdit2 = crea<ui::LabeledEdit>("LabeledEdit2", nullptr, 16, 332, 200, 21);
  LabeledEdit2->EditLabel.Caption = "NombreDXF";
  LabeledEdit2->Text = "SupCurv.DXF";
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", nullptr, 240, 328, 90, 30);
  BitBtn1->Caption = "Go";

  BitBtn1->OnClick = [this] { BitBtn1Click(); };
}

DatosSuperficieCurvatura TSupCurvVar::lee_datos() {
  ui::Admite angulo = ui::Admite::mayor_que(-90.0, 90.0);
  angulo.excluye_maximo = true;
  const ui::Admite coordenada = ui::Admite::cualquiera();
  const ui::Admite longitud = ui::Admite::positivo();
  const ui::Admite divisiones = ui::Admite::entero_entre(1, kMaxDivisionesSuperficie);
  ui::ValueListEditor& lista = *ValueListEditor1;
  DatosSuperficieCurvatura d;
  d.alfa = ui::lee_fila_lista(lista, 1, angulo);
  d.L = ui::lee_fila_lista(lista, 2, longitud);
  d.yi = ui::lee_fila_lista(lista, 3, coordenada);
  d.zi = ui::lee_fila_lista(lista, 4, coordenada);
  d.Ri = ui::lee_fila_lista(lista, 5, longitud);
  d.yf = ui::lee_fila_lista(lista, 6, coordenada);
  d.zf = ui::lee_fila_lista(lista, 7, coordenada);
  d.Rf = ui::lee_fila_lista(lista, 8, longitud);
  d.nSecLong = ui::lee_fila_lista_entera(lista, 9, divisiones);
  d.nSecTransv = ui::lee_fila_lista_entera(lista, 10, divisiones);
  return d;
}

void TSupCurvVar::BitBtn1Click() {
  const DatosSuperficieCurvatura d = lee_datos();
  // The folder as typed, in either form, taken in the system's form; an existing folder is no
  // fault: the creation simply fails. The fields show the completed names as the user reads
  // names on this host.
  const std::string carpeta = carpeta_superficie_dxf(ruta_sistema(LabeledEdit1->Text));
  if (!carpeta.empty()) crea_carpeta(carpeta);
  const std::string nombre = nombre_superficie_dxf(LabeledEdit2->Text);
  LabeledEdit1->Text = ruta_pantalla(carpeta);
  LabeledEdit2->Text = nombre;
  escribe_superficie_dxf(d, carpeta + nombre);
}
