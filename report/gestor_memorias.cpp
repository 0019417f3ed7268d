// Report configurations: the reader of the configuration file and the manager window.

#include "report/gestor_memorias.hpp"

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tabla.hpp"
#include "common/texto.hpp"

namespace report {

TGestorDeMemorias* GestorDeMemorias = nullptr;

namespace {

// The character at a 1-based position; past the end of the line it is a range error.
std::string caracter_de(const std::string& linea, int posicion) {
  const int n = longitud(linea);
  if (posicion > n) lanza_fuera_de_rango(posicion, 1, n);
  return caracter(linea, posicion);
}

}  // namespace

void TMemoria::LeeArchivo(const std::string& archivo) {
  const auto punto = ArchivoDatos.find_last_of('.');
  const std::string extension = punto == std::string::npos ? "" : ArchivoDatos.substr(punto + 1);
  CalculoRUd = extension == "RUd" || extension == "RUD" || extension == "rud" ? 1 : 0;
  NombreBase = CalculoRUd == 1 ? BaseObra : "";
  NumApartados = 0;
  Apartados.clear();

  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) detiene_programa();  // after the opener's message
  cabecera_log("[APARTADOS MEMORIA]", f, "RUd.LOG");
  std::vector<std::string> lineas;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  f.cierra();
  // Empty lines that end the file end the reading.
  while (!lineas.empty() && recorta(lineas.back()).empty()) lineas.pop_back();

  const std::size_t n = lineas.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::string& linea = lineas[i];
    int nivel = 0;
    if (contiene(linea, "..."))
      nivel = 3;
    else if (contiene(linea, ".."))
      nivel = 2;
    else if (contiene(linea, "."))
      nivel = 1;
    if (nivel > 0) {
      const int primero = nivel + 1;  // the first character after the dots
      const std::string letra = caracter_de(linea, primero);
      TApartado a;
      a.Titulo = copia_desde(linea, primero);
      a.Nivel = nivel;
      a.Anejo = letra == "A" || letra == "a" ? 1 : 0;
      Apartados.push_back(std::move(a));
      ++NumApartados;
      continue;
    }
    // A line without a point: the next line is a file of the last section.
    ++i;
    const std::string entrada = i < n ? lineas[i] : std::string();
    const std::string clase = caracter_de(entrada, 1);
    if (clase != "a" && clase != "e") continue;
    int campos_n = 0;
    TCampos campos;
    separa_campos(entrada, '-', campos_n, campos);
    const std::string nombre = clase == "a" ? campos[2] : NombreBase + "." + campos[2];
    if (NumApartados < 1) lanza_fuera_de_rango(NumApartados - 1, 0, NumApartados - 1);
    TApartado& ultimo = Apartados[static_cast<std::size_t>(NumApartados - 1)];
    ultimo.Archivos.push_back(TArchivo{nombre});
    ++ultimo.NumArchivos;
  }
}

// ------------------------------------------------------------------------------------------------

TGestorDeMemorias::TGestorDeMemorias() {
  Name = "GestorDeMemorias";
  Caption = "Gestor de Memorias";
  SetBounds(0, 0, 656, 500);  // the controls' extent plus the frame and the menu bar
  Visible = false;

  MainMenu1 = crea_componente<ui::MainMenu>("MainMenu1");
  Menu = MainMenu1;
  Indice1 = MainMenu1->Items.Add("Indice1", "Indice");
  LeerArchivo1 = Indice1->Add("LeerArchivo1", "Leer Archivo");
  GrabarArchivoModificado1 = Indice1->Add("GrabarArchivoModificado1", "Grabar Archivo Modificado");
  ApSiguiente1 = Indice1->Add("ApSiguiente1", "Ap. Siguiente");
  ApAnterior1 = Indice1->Add("ApAnterior1", "Ap Anterior");
  LeerArchivo1->OnClick = [this] { LeerArchivo1Click(); };

  Memo1 = crea<ui::Memo>("Memo1", nullptr, 8, 8, 330, 400);
  Memo1->ScrollBars = ui::Memo::Barras::ssBoth;
  Memo1->WordWrap = false;
  Label1 = crea<ui::Label>("Label1", nullptr, 350, 8, 80, 16);
  Label1->Caption = "Apartado";
  Edit1 = crea<ui::Edit>("Edit1", nullptr, 350, 26, 276, 21);
  Label2 = crea<ui::Label>("Label2", nullptr, 350, 56, 60, 16);
  Label2->Caption = "Nivel";
  Edit2 = crea<ui::Edit>("Edit2", nullptr, 350, 74, 60, 21);
  Label3 = crea<ui::Label>("Label3", nullptr, 424, 56, 60, 16);
  Label3->Caption = "Anejo";
  Edit3 = crea<ui::Edit>("Edit3", nullptr, 424, 74, 60, 21);
  CheckBox1 = crea<ui::CheckBox>("CheckBox1", nullptr, 500, 76, 126, 17);
  CheckBox1->Caption = "Cálculo con RUd";
  ListBox1 = crea<ui::ListBox>("ListBox1", nullptr, 350, 108, 120, 300);
  SpeedButton1 = crea<ui::SpeedButton>("SpeedButton1", nullptr, 476, 200, 30, 25);
  SpeedButton1->Caption = "<<";
  SpeedButton2 = crea<ui::SpeedButton>("SpeedButton2", nullptr, 476, 236, 30, 25);
  SpeedButton2->Caption = ">>";
  ListBox2 = crea<ui::ListBox>("ListBox2", nullptr, 512, 108, 114, 300);
}

void TGestorDeMemorias::LeerArchivo1Click() {
  std::string archivo = BaseObra + ".MEMCFG";
  if (!existe_archivo(archivo)) archivo = CarpetaPrograma + "\\RUdMem\\ConfigMemoriaPorDefecto.CFG";
  // Without the installation's file either, the window says which file it looked for.
  if (!existe_archivo(archivo))
    detiene_con_mensaje("No se encuentra el archivo " + ruta_pantalla(archivo));
  Memoria.LeeArchivo(archivo);
  Memo1->Clear();
  for (const TApartado& a : Memoria.Apartados) {
    Memo1->Lines.Add(std::string(static_cast<std::size_t>(a.Nivel), '.') + " " + a.Titulo);
    // The files of the section as the user reads their names on this host.
    for (const TArchivo& f : a.Archivos) Memo1->Lines.Add("     " + ruta_pantalla(f.Nombre));
  }
}

}  // namespace report
