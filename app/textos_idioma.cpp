#include "app/textos_idioma.hpp"

#include <string_view>
#include <vector>

#include "app/configuracion_golt.hpp"
#include "app/estado_golt.hpp"
#include "app/golt_f1.hpp"
#include "app/proyectos_golt.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/texto.hpp"
#include "common/ventanas/mensajes_progreso.hpp"

namespace app {

ui::Cadenas TextosNormas;

namespace {

constexpr std::string_view VERSION = " (09.12.2009 V 1.0.0.5 Beta)";
constexpr std::string_view LOG_CABECERAS = "RUd.LOG";
constexpr std::string_view FIN_BLOQUE = "EOCab";

// The main-menu items that "[MainMenu1]" titles, in the order of its lines.
constexpr std::string_view OPCIONES_MENU[] = {
    "Proyecto1", "CrearProyecto1", "AbrirProyecto1", "Materiales1", "EcuacinConstitutiva1",
    "CrearEcConst1", "Hormign1", "ParbolaRectngulo1", "Sargin1", "Acero1", "Bilineal1",
    "Trilineal1", "Acero2", "AceroEstr1", "Genrica1", "PropiedadesdelAceroEstructural1",
    "PropiedadesdelHormign1", "PropiedadesdelAceroparaArmar1", "Seccin1", "Abrir1", "Crear1",
    "Parametrizada1", "Rectangular1", "Circular1", "CajnMixto1", "SeccinenIArmada1",
    "SeccionTubularArmada1", "Seccincon2Almas1", "SeccinTubularCircular1",
    "Seccindefinidaporsurigidez1", "PerfilLaminado1", "IPE2", "IPN1", "HE1", "HD1", "HP1", "UPE1",
    "UPN1", "U1", "L1", "Li1", "uc1", "Genrica2", "Generador1", "SeccionesRectangulares1",
    "PerfilesLaminados1", "IPE1", "HEB1", "DiagramaM1r1", "Anlisis1", "PilarMasViga1",
    "PrticoenA1", "PrticoPlanoconsoportesDesiguales1", "PrticoPlano1", "PrticoTrapecial1",
    "Prticoadosaguas1", "Vigadeunvano1", "Vigadedosvanos1", "Vigadetresvanos1",
    "Vigadecuatrovanos1", "Vigadecincovanos1", "Vigadeseisvanos1", "ELU1", "DatosGen1",
    "ClasedelaSeccion1", "Capacidadltima1", "TensionesNormales1", "Compresin1", "Traccion1",
    "FlexinSimple1", "FlexinSimple2", "FlexinSimpleMz1", "FlexinSimpleMz2", "TT1", "Cortante1",
    "CortanteVy1", "Interaccin1", "Flexincompuesta1", "FlexioncompuestaMz1", "InteraccinMyVz1",
    "InteraccinMzVy1", "InteraccinMyVzN1", "InteraccinMzVyN1", "FlexinCompuestaEsviada1", "ELS1",
    "AnlisisTensional1", "ProcesoConstructivo1", "LimEsbeltez1", "Uniones1", "Atornilladas1",
    "Frontales1", "Laterales1", "Soldadas1", "Frontales2", "Laterales2", "Fuego1", "Durabilidad1",
    "Homign1", "Acero3", "Config1", "IdiomaNorma1", "Ayuda", "Ayuda1", "tulosdecrdito1",
    "Acercade2", "Validacin1", "RegistrodeEdiciones1"};
static_assert(std::size(OPCIONES_MENU) == 107);

// Opens `archivo` and places it after the header `cab` (logged search; a missing block ends the
// request).
void abre_bloque(TArchivoTexto& f, const std::string& archivo, const std::string& cab) {
  abre_lectura(f, archivo);
  cabecera_log(cab, f, std::string(LOG_CABECERAS));
}

std::string valor_siguiente(TArchivoTexto& f) {
  std::string clave, valor;
  lee_clave_valor(f, clave, valor);
  return valor;
}

// A status panel's text with its label replaced: `etiqueta`, a blank and what followed the first
// ":" of the old text (its leading blanks dropped).
std::string cambia_etiqueta(const std::string& texto, const std::string& etiqueta) {
  const auto dos_puntos = texto.find(':');
  const std::string resto =
      dos_puntos == std::string::npos ? std::string() : recorta_izquierda(texto.substr(dos_puntos + 1));
  return etiqueta + " " + resto;
}

void pon_etiqueta_panel(ui::StatusBar& barra, std::size_t i, const std::string& etiqueta) {
  if (barra.Panels.size() <= i) barra.Panels.resize(i + 1);
  barra.Panels[i].Text = cambia_etiqueta(barra.Panels[i].Text, etiqueta);
}

template <class T>
T* control_de(ui::Contenedor& c, std::string_view nombre) {
  return dynamic_cast<T*>(c.FindControl(nombre));
}

}  // namespace

void lee_clave_valor(TArchivoTexto& f, std::string& clave, std::string& valor) {
  const std::string linea = recorta(f.lee_linea());
  const auto igual = linea.find('=');
  if (igual == std::string::npos) {
    clave = linea;
    valor.clear();
    return;
  }
  clave = linea.substr(0, igual);
  valor.clear();
  bool tras_igual = true;
  for (std::size_t i = igual + 1; i < linea.size(); ++i) {
    const char c = linea[i];
    if (tras_igual && c == ' ') continue;
    valor += c;
    tras_igual = c == '=';
  }
}

void aplica_texto_menu(TArchivoTexto& f, ui::MenuItem* item) {
  const std::string valor = valor_siguiente(f);
  if (item != nullptr) item->Caption = valor.substr(0, valor.find('='));
}

void aplica_textos_ventana_principal(const std::string& archivo, const std::string&) {
  TGOLTF1* ventana = GOLTF1;
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[Titulo]");
    const std::string titulo = f.lee_linea();
    if (ventana != nullptr) ventana->Caption = titulo + std::string(VERSION);
  }
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[PanelPropiedades]");
    TextoPanelPropiedades = valor_siguiente(f);
  }
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[MainMenu1]");
    for (std::string_view nombre : OPCIONES_MENU)
      aplica_texto_menu(f, ventana != nullptr ? ventana->MainMenu1->Find(nombre) : nullptr);
  }
  {
    // The list ends at a value "EOCab"; a block without it ends at the end of the file.
    TArchivoTexto f;
    abre_bloque(f, archivo, "[Messages]");
    TextosIdioma.Clear();
    while (!f.fin_archivo()) {
      const std::string valor = valor_siguiente(f);
      if (valor == FIN_BLOQUE) break;
      TextosIdioma.Add(valor);
    }
  }
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[StatusBar1.Panels[0]]");
    EtiquetaProyecto = valor_siguiente(f);
    EtiquetaArchivo = valor_siguiente(f);
    if (ventana != nullptr) {
      pon_etiqueta_panel(*ventana->StatusBar1, 0, EtiquetaProyecto);
      pon_etiqueta_panel(*ventana->StatusBar1, 1, EtiquetaArchivo);
    }
  }

  // Labels of the configuration window and of the main window's pages that carry them.
  if (ConfigF != nullptr) {
    ConfigF->Label1->Caption = texto_idioma(49);
    ConfigF->Label2->Caption = texto_idioma(50);
    ConfigF->Caption = texto_idioma(51);
    ConfigF->LabeledEdit1->EditLabel.Caption = texto_idioma(81);
    ConfigF->LabeledEdit2->EditLabel.Caption = texto_idioma(95);
    ConfigF->LabeledEdit3->EditLabel.Caption = texto_idioma(96);
  }
  if (ventana != nullptr) {
    for (std::string_view nombre : {"LabeledEdit4", "LabeledEditVerSec3"})
      if (auto* e = control_de<ui::LabeledEdit>(*ventana, nombre))
        e->EditLabel.Caption = texto_idioma(53);
    for (std::string_view nombre : {"Label7", "LabelVerSec1"})
      if (auto* l = control_de<ui::Label>(*ventana, nombre)) l->Caption = texto_idioma(54);
  }

  // Node names of the code tree, in node order, until an end key, the end of the file or the
  // last node.
  {
    TArchivoTexto f;
    abre_bloque(f, archivo, "[TreeView1]");
    TextosNormas.Clear();
    const std::vector<ui::TreeNode*> nodos =
        ConfigF != nullptr ? ConfigF->TreeView1->Items.todos() : std::vector<ui::TreeNode*>();
    for (ui::TreeNode* nodo : nodos) {
      if (f.fin_archivo()) break;
      std::string clave, valor;
      lee_clave_valor(f, clave, valor);
      if (contiene(clave, FIN_BLOQUE)) break;
      nodo->Text = valor;
      TextosNormas.Add(valor);
    }
    if (ventana != nullptr && ventana->CodeStaticText1 != nullptr && nodos.size() > 1) {
      ventana->CodeStaticText1->Caption = nodos[0]->Text;
      ventana->CodeStaticText2->Caption = "- " + nodos[1]->Text;
    }
  }
}

void lee_texto_richedit(const std::string& archivo, const std::string& bloque,
                        ui::RichEdit& control) {
  control.borra();
  TArchivoTexto f;
  abre_bloque(f, archivo, bloque);
  bool fin = false;
  while (!fin && !f.fin_archivo()) {
    std::string linea = f.lee_linea();
    if (contiene(linea, FIN_BLOQUE)) break;
    while (termina_en(linea, "/") && !f.fin_archivo()) {
      const std::string siguiente = f.lee_linea();
      linea.pop_back();
      if (contiene(siguiente, FIN_BLOQUE)) {
        fin = true;
        break;
      }
      linea += " " + siguiente;
    }
    anade_linea_verdana(control, linea.empty() ? " " : linea);
  }
}

}  // namespace app
