// Progress messages, listing files shown in boxes, formatted paragraphs and help trees.

#include "ventanas_comunes/mensajes_progreso.hpp"

#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tabla.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kMaximoLineasRegistro = 500;

void avisa_archivo_no_encontrado(const std::string& archivo) {
  muestra_mensaje("No se encontró el archivo " + ruta_pantalla(archivo));
}

// Opens the file and moves past the line that contains the header; false (file closed) when the
// file does not open (abre_lectura has shown why) or the header is not there.
bool abre_bloque(TArchivoTexto& f, const std::string& archivo, const std::string& cabecera) {
  abre_lectura(f, archivo);
  if (!f.abierto()) return false;
  bool encontrado = false;
  cabecera_contiene(cabecera, f, encontrado);
  if (!encontrado) f.cierra();
  return encontrado;
}

// One line of a tree block: "position=caption|image".
void anade_nodo(ui::TreeView& arbol, const std::string& linea) {
  int n = 0;
  TCampos partes;
  separa_campos(linea, "=", n, partes);
  if (n < 2) return;  // not a node: a blank or stray line inside the block
  int niveles = 0;
  TCampos posicion;
  separa_campos(partes[1], ".", niveles, posicion);
  TCampos resto;
  separa_campos(partes[2], "|", n, resto);
  const std::string& titulo = resto[1];

  if (niveles <= 1) {
    ui::TreeNode* nodo = arbol.Items.Insert(nullptr, titulo);
    nodo->ImageIndex = -1;
    nodo->SelectedIndex = -1;
    return;
  }

  std::vector<int> numeros;
  for (int i = 1; i <= niveles; ++i) numeros.push_back(convierte_entero_sistema(posicion[i]));
  // Walk down: every number but the last moves along the siblings, every number but the last
  // two then goes down to the first child. A node that is not there ends the walk.
  ui::TreeNode* nodo = arbol.Items.GetFirstNode();
  for (int i = 0; i + 1 < niveles && nodo != nullptr; ++i) {
    for (int paso = 1; paso < numeros[static_cast<std::size_t>(i)] && nodo != nullptr; ++paso)
      nodo = nodo->getNextSibling();
    if (nodo != nullptr && i + 2 < niveles) nodo = nodo->getFirstChild();
  }
  if (nodo == nullptr) return;
  const int imagen = convierte_entero_sistema(resto[2]);
  ui::TreeNode* hijo = arbol.Items.AddChild(nodo, titulo);
  hijo->ImageIndex = imagen;
  hijo->SelectedIndex = imagen;
}

}  // namespace

void anade_linea_richedit(const std::string& texto, ui::RichEdit& caja) {
  caja.anade(texto);
  caja.Repaint();
  // A long log starts afresh rather than growing without end.
  if (caja.Lines.Count() > kMaximoLineasRegistro) caja.borra();
}

void anade_linea_richedit_repinta(int /*codigo*/, const std::string& texto, ui::RichEdit& caja) {
  anade_linea_richedit(texto, caja);
  caja.Repaint();
}

bool carga_archivo_richedit(const std::string& archivo, ui::RichEdit& caja) {
  caja.borra();
  caja.Font.Name = "Courier New";
  caja.Font.Size = 9;
  caja.WordWrap = false;
  resultado_es();
  if (existe_archivo_zir(archivo) && caja.Lines.LoadFromFile(archivo)) return true;
  avisa_archivo_no_encontrado(archivo);
  return false;
}

bool carga_archivo_memo(const std::string& archivo, ui::Memo& memo) {
  resultado_es();
  if (existe_archivo_zir(archivo) && memo.Lines.LoadFromFile(archivo)) return true;
  avisa_archivo_no_encontrado(archivo);
  return false;
}

void escribe_mensaje_estado(const std::string& texto, ui::StatusBar& barra) {
  if (barra.Panels.empty()) lanza_fuera_de_rango(0, 0, -1);
  barra.Panels[0].Text = "Mensaje: " + texto;
  barra.Repaint();
}

void anade_linea_formateada(ui::RichEdit& caja, const std::string& texto, char estilo,
                            const std::string& fuente, int tamano, int lineas_antes,
                            int lineas_despues) {
  for (int i = 0; i < lineas_antes; ++i) caja.anade("");

  ui::Fuente& atributos = caja.SelAttributes;
  atributos.Bold = estilo == 'B' || estilo == 'b';
  atributos.Italic = estilo == 'I' || estilo == 'i';
  atributos.Underline = estilo == 'U' || estilo == 'u';
  const int tamano_previo = atributos.Size;
  const std::string fuente_previa = atributos.Name;
  atributos.Size = tamano;
  atributos.Name = fuente;
  caja.anade(texto);

  atributos.Bold = atributos.Italic = atributos.Underline = false;
  atributos.Size = tamano_previo;
  atributos.Name = fuente_previa;
  for (int i = 0; i < lineas_despues; ++i) caja.anade("");
}

void anade_linea_verdana(ui::RichEdit& caja, const std::string& texto) {
  anade_linea_formateada(caja, texto, 'N', "Verdana", 8, 0, 0);
}

void llena_texto_formateado(const std::string& archivo, const std::string& cabecera,
                            const std::string& marca_fin, ui::RichEdit& caja) {
  caja.borra();
  TArchivoTexto f;
  if (!abre_bloque(f, archivo, cabecera)) return;
  std::string linea = f.lee_linea();
  int parrafo = 1;
  // The line read when the file ends is not acted upon.
  while (!contiene(linea, marca_fin) && !f.fin_archivo()) {
    int n = 0;
    TCampos campos;
    separa_campos(linea, "=", n, campos);
    const std::string letra = caracter(campos[1], 1);
    if (letra == "A") {
      anade_linea_formateada(caja, std::to_string(parrafo) + ". " + campos[2], 'N', "Tahoma", 8, 0,
                             1);
      ++parrafo;
    } else if (letra == "B") {
      anade_linea_formateada(caja, "", 'N', "Tahoma", 8, 0, 0);
    } else if (letra == "G") {
      anade_linea_formateada(caja, "  - " + campos[2], 'N', "Tahoma", 8, 0, 0);
    } else if (letra == "T") {
      anade_linea_formateada(caja, campos[2], 'B', "Tahoma", 9, 1, 2);
    }
    linea = f.lee_linea();
  }
  f.cierra();
}

void llena_arbol_desde_archivo(const std::string& archivo, const std::string& cabecera,
                               const std::string& marca_fin, ui::TreeView& arbol) {
  arbol.Items.Clear();
  arbol.Selected = nullptr;
  TArchivoTexto f;
  if (!abre_bloque(f, archivo, cabecera)) return;
  // A block without its end mark ends with the file.
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (contiene(linea, marca_fin)) break;
    anade_nodo(arbol, linea);
  }
  f.cierra();
}
