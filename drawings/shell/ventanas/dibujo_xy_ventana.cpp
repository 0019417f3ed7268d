#include "drawings/shell/ventanas/dibujo_xy_ventana.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/proceso.hpp"
#include "common/ruta.hpp"
#include "ventanas_comunes/llenado_graficos.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "drawings/shell/dibujo_xy.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/servicios.hpp"

TQVpDibujaXYF* QVpDibujaXYF = nullptr;

namespace {

const char* const CabeceraPorDefectoXY = "PONER AQUÍ CABECERA";

// A folder (system form) and a name joined with one "\".
std::string une_ruta_ventana_xy(const std::string& carpeta, const std::string& nombre) {
  if (carpeta.empty() || carpeta.back() == '\\') return carpeta + nombre;
  return carpeta + "\\" + nombre;
}

// The column typed after the last "=" of an edit ("ColumnaX=3"; the whole text when it has none):
// a whole number from 1 to 80, the fields a data line splits into; refused naming the field.
int columna_xy(ui::Edit& campo, const char* nombre) {
  const std::size_t igual = campo.Text.rfind('=');
  const std::string valor = igual == std::string::npos ? campo.Text : campo.Text.substr(igual + 1);
  return ui::lee_texto_campo_entero(valor, nombre, ui::Admite::entero_entre(1, 80), &campo);
}

}  // namespace

TQVpDibujaXYF::TQVpDibujaXYF() {
  Name = "QVpDibujaXYF";
  Caption = "RUdDibujaXY";
  SetBounds(0, 0, 900, 640);
  WindowState = ui::EstadoVentana::wsMaximized;
  Visible = false;

  Label1 = crea<ui::Label>("Label1", nullptr, 8, 8, 700, 13);
  Label1->Caption = "Archivo: ";
  RichEdit1 = crea<ui::RichEdit>("RichEdit1", nullptr, 8, 28, 420, 460);
  RichEdit1->ScrollBars = ui::Memo::Barras::ssBoth;
  RichEdit1->WordWrap = false;
  // Listings are fixed-width columns.
  RichEdit1->Font.Name = "Courier New";
  RichEdit1->Font.Size = 9;
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 8, 500, 300, 21);
  Edit1->Text = CabeceraPorDefectoXY;
  Edit2 = crea<ui::Edit>("Edit2", nullptr, 316, 500, 110, 21);
  Edit2->Text = "ColumnaX=1";
  Edit3 = crea<ui::Edit>("Edit3", nullptr, 434, 500, 110, 21);
  Edit3->Text = "ColumnaY=2";
  Button1 = crea<ui::Button>("Button1", nullptr, 8, 530, 260, 25);
  Button1->Caption = "DIBUJAR GRÁFICO EN AUTOCAD";
  // Nothing to plot until a listing is loaded.
  Button1->Enabled = false;
  Button2 = crea<ui::Button>("Button2", nullptr, 276, 530, 260, 25);
  Button2->Caption = "DIBUJAR GRÁFICO EN TeeChart";
  Chart1 = crea<ui::Chart>("Chart1", nullptr, 436, 28, 450, 460);
  Chart1->View3D = false;
  for (const ui::TColor color : {ui::clGreen, ui::clRed, ui::clBlue}) {
    ui::Serie* s = Chart1->AddSeries(ui::TipoSerie::Linea);
    s->Name = "Series" + std::to_string(Chart1->SeriesCount());
    s->SeriesColor = color;
  }
  OpenDialog1 = crea_componente<ui::OpenDialog>("OpenDialog1");

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  AbreArchivo1 = MainMenu1->Items.Add("AbreArchivo1", "Abre Archivo");

  AbreArchivo1->OnClick = [this] { AbreArchivo1Click(); };
  Button1->OnClick = [this] { Button1Click(); };
  Button2->OnClick = [this] { Button2Click(); };

  // The CAD plot's drawing is shown by the program the desktop opens DXF files with.
  AbreDocumentoCAD = [](const std::string& archivo) {
    return ui::servicios().abre_documento(archivo);
  };
}

std::string TQVpDibujaXYF::cabecera_xy() const {
  return Edit1->Text == CabeceraPorDefectoXY ? std::string() : Edit1->Text;
}

void TQVpDibujaXYF::AbreArchivo1Click() {
  if (!OpenDialog1->Execute()) return;
  Label1->Caption = "Obra: " + ruta_pantalla(OpenDialog1->FileName);
  Label1->Repaint();
  if (existe_archivo(OpenDialog1->FileName)) {
    carga_texto_archivo(*RichEdit1, OpenDialog1->FileName);
    Button1->Enabled = true;
  }
}

void TQVpDibujaXYF::Button1Click() {
  const std::string cab = cabecera_xy();
  const int columna_x = columna_xy(*Edit2, "ColumnaX");
  const int columna_y = columna_xy(*Edit3, "ColumnaY");
  std::string archivo, carpeta;
  separa_ruta_archivo(OpenDialog1->FileName, archivo, carpeta);
  dibuja_xy_autocad(carpeta, archivo, cab, "dibujaXY2.DWG", columna_x, columna_y);
}

void TQVpDibujaXYF::Button2Click() {
  // The chart is emptied first: it shows no curve of other columns than those typed.
  limpia_grafico_series(*Chart1);
  const std::string cab = cabecera_xy();
  const int columna_x = columna_xy(*Edit2, "ColumnaX");
  const int columna_y = columna_xy(*Edit3, "ColumnaY");
  std::string archivo, carpeta;
  separa_ruta_archivo(OpenDialog1->FileName, archivo, carpeta);

  // The axes and the curve take the titles the listing gives its columns on the header line.
  std::string linea_cabecera;
  {
    TArchivoTexto f;
    f.asigna(une_ruta_ventana_xy(carpeta, archivo));
    if (f.abre_lectura()) {
      bool encontrada = false;
      cabecera_contiene_linea(cab, f, encontrada, linea_cabecera);
      if (!encontrada) linea_cabecera.clear();
      f.cierra();
    }
    resultado_es();
  }
  Chart1->LeftAxis.Visible = true;
  Chart1->LeftAxis.Title.Caption = titulo_columna_xy(linea_cabecera, cab, columna_y);
  Chart1->BottomAxis.Visible = true;
  Chart1->BottomAxis.Title.Caption = titulo_columna_xy(linea_cabecera, cab, columna_x);
  Chart1->Series(0)->Active = true;
  // The curve is named in the legend after the column it draws.
  Chart1->Series(0)->Title = Chart1->LeftAxis.Title.Caption;
  Chart1->Series(1)->Active = false;
  Chart1->Series(1)->Title = "Conv. Deformación Axil";
  Chart1->Series(2)->Active = false;
  Chart1->Series(2)->Title = "Conv. Geometría";

  // The trace of the reading beside the listing only with the debug listings.
  const std::string log = une_ruta_ventana_xy(carpeta, "ZIR.LOG");
  if (depuracion_pedida()) {
    TArchivoTexto f;
    crea_archivo(f, log);
    if (f.abierto()) f.cierra();
  }

  TNumerosCampo campos_x(0), campos_y(0);
  campos_x[1] = columna_x;
  campos_x[2] = 1;
  campos_x[3] = 1;
  campos_y[1] = columna_y;
  campos_y[2] = 3;
  campos_y[3] = 4;
  TColoresSerie colores(ui::clDefault);
  colores[1] = ui::clRed;
  colores[2] = ui::clBlue;
  colores[3] = ui::clGreen;
  llena_series_archivo(une_ruta_ventana_xy(carpeta, archivo), *Chart1, cab, "", false, 0, 1,
                       campos_x, campos_y, colores, log, true);
  Chart1->Repaint();
}
