/*
 * Lists the drawing files of one folder and hands the chosen one to the desktop. Showing the
 * window points the list at CarpetaTrabajoPlanos and refreshes it; the button then asks
 * archivo_elegido for the full path and passes it to the platform services. The list box holds the
 * state between these steps: its folder and its selected index.
 */
#include "drawings/side_walls/ventanas/archivos_dxf_muros_ventana.hpp"

#include "common/avisos.hpp"
#include "common/ruta.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "ui/servicios.hpp"

TQVpdForm7* QVpdForm7 = nullptr;

TQVpdForm7::TQVpdForm7() {
  Name = "QVpdForm7";
  Caption = "Archivos DXF";
  SetBounds(0, 0, 340, 420);
  Position = ui::PosicionVentana::poScreenCenter;
  Visible = false;

  FileListBox1 = crea<FileListBox>("FileListBox1", nullptr, 8, 8, 316, 330);
  FileListBox1->Mask = "*.dxf";
  BitBtn1 = crea<ui::BitBtn>("BitBtn1", nullptr, 120, 350, 90, 28);
  BitBtn1->Caption = "Ver";
  BitBtn1->OnClick = [this] { BitBtn1Click(); };
  // The list follows the drawings folder of the moment each time the window comes up.
  OnShow = [this] { muestra_carpeta(CarpetaTrabajoPlanos); };
}

void TQVpdForm7::muestra_carpeta(const std::string& carpeta) {
  FileListBox1->Directory = carpeta;
  FileListBox1->refresca();
}

std::string TQVpdForm7::archivo_elegido() const {
  const int i = FileListBox1->ItemIndex;
  if (i < 0 || i >= FileListBox1->Items.Count()) return {};
  std::string carpeta = FileListBox1->Directory;
  // A separator is added only where the folder lacks one: "C:\obra" and "a.dxf" give
  // "C:\obra\a.dxf", while an empty folder leaves the bare name.
  if (!carpeta.empty() && carpeta.back() != '\\') carpeta += '\\';
  return carpeta + FileListBox1->Items[i];
}

void TQVpdForm7::BitBtn1Click() {
  const std::string archivo = archivo_elegido();
  if (archivo.empty()) return;
  if (!ui::servicios().abre_documento(archivo))
    muestra_mensaje("No se pudo abrir " + ruta_pantalla(archivo));
}
