#pragma once
// The report tree frame: a tree of titles (three levels, and their annex kinds) with the pieces of
// the report below them (HTML tables, pictures, charts, listings, documents), each node with a
// three-way include switch. The windows of the handbook add pieces (AnadeApartado); the user
// arranges the tree by dragging, renames with F2, deletes with Delete, switches nodes in or out with
// a click on the switch or the space bar, saves the tree as a ".Mem" file (GuardaMemoria) and has
// the report document written from it (GeneraDocumento).
//
// Conventions:
//  - Every node of TreeView1 carries one TInfo (kind, style code, name, path, description); read it
//    with the static accessors below, never through the node's own fields.
//  - Kinds (TInfo::Clase): 1..3 titles of level 1..3; 4..6 annex titles of level 1..3; 7 text file;
//    8 any other file (listing); 15..22 figure captions; 100 picture; 101 document. The style code
//    is the kind the node had when it was added.
//  - Include state: the node's state image index (ui::TreeNode::StateIndex): 1 excluded,
//    2 partly included (some node below is excluded), 3 included. New nodes are included. A node
//    without children never stays at 2.
//  - Shown text (ui::TreeNode::Text): the node's name (title, or file name without folder), or its
//    path while it is being edited.
//  - Image indexes into ImageList1: 1..3 the title levels, 7 text file, 8 picture, 9 document,
//    10 other file (0 and 4..6 are spare). ImageList2 holds the state images 1..3 (0 is spare).
//  - Paths are in the system's form ("C:\Obra\Memoria\Tabla.html"); the folder is cut at the last
//    "\" (or "/").
//
// Files: arbol_memoria.cpp (adding pieces, the include switch, editing, dragging, the ".Mem" file);
// the report document (.docx) and its steps live in their own files (see the section near the end).

#include <array>
#include <string>
#include <vector>

#include "ui/componentes.hpp"
#include "ui/controles.hpp"
#include "ui/form.hpp"

namespace report {

// The data of one node of the report tree.
struct TInfo {
  int Clase = 0;             // kind (table above)
  int Estilo = 0;            // style code: the kind when the node was added
  std::string Nombre;        // what the node shows: the title, or the file name without folder
  std::string Ruta;          // the title again for titles, the full file path for pieces
  std::string Descripcion;   // caption of a piece (empty for titles)
};

// Path of titles of a piece: level 1, 2, 3 (an empty text skips its level).
using TvTitulos = std::array<std::string, 3>;

// Include states.
constexpr int EstadoExcluido = 1;
constexpr int EstadoParcial = 2;
constexpr int EstadoIncluido = 3;

class TFrArbolMemoria : public ui::Frame {
 public:
  TFrArbolMemoria();
  ~TFrArbolMemoria() override;

  ui::TreeView* TreeView1;     // the tree, filling the frame; dragging automatic
  ui::ImageList* ImageList1;   // kind icons (Images)
  ui::ImageList* ImageList2;   // include switch (StateImages)
  ui::SaveDialog* SaveDialog1;  // the ".Mem" file

  // ---- Node data (read by the document writer and the handbook) ----
  // The node's data; nullptr for a node that carries none.
  static TInfo* Info(ui::TreeNode* nodo);
  static const TInfo* Info(const ui::TreeNode* nodo);
  // Kind, style code, path, name and description of a node (0 / "" without data).
  static int Clase(const ui::TreeNode* nodo);
  static int CodigoEstilo(const ui::TreeNode* nodo);
  static std::string Ruta(const ui::TreeNode* nodo);
  static std::string Nombre(const ui::TreeNode* nodo);
  static std::string Descripcion(const ui::TreeNode* nodo);
  // Include state (1, 2, 3) and whether the node is excluded (state 1).
  static int Estado(const ui::TreeNode* nodo) { return nodo->StateIndex; }
  static bool Excluido(const ui::TreeNode* nodo) { return nodo->StateIndex == EstadoExcluido; }
  // Every node in tree order (depth first, parents before children).
  std::vector<ui::TreeNode*> Nodos() const { return TreeView1->Items.todos(); }

  // ---- Adding and finding ----
  // Adds one piece (the file just written) under the path of titles, creating the titles that no
  // node of the whole tree shows yet; `en_raiz` != 0 puts it at the root.
  void AnadeApartado(const TvTitulos& titulos, const std::string& archivo, unsigned char en_raiz,
                     const std::string& descripcion);
  // Kind and image index of a file name (by the texts it contains, upper-cased).
  static void ClaseDeArchivo(const std::string& archivo, int& clase, int& imagen);
  // First node of the whole tree, in tree order, whose shown text equals `texto` exactly.
  ui::TreeNode* BuscaNodo(const std::string& texto) const;
  // Title level 1, 2, 3 to kind 1, 2, 3; else 0.
  static int ClaseDeNivel(int nivel);

  // ---- Include switch ----
  void BorraNodoSeleccionado();
  void RefrescaEstado(ui::TreeNode* nodo);
  void RefrescaEstados();
  // True when no node anywhere below `nodo` is excluded.
  static bool TodosIncluidos(const ui::TreeNode* nodo);
  void PropagaEstadoArriba(ui::TreeNode* nodo);
  void PropagaEstadoAbajo(ui::TreeNode* nodo);

  // ---- The ".Mem" report file ----
  // Asks for a name (save dialog in the executable's folder; ".Mem" added to a name without an
  // extension; a question before an existing file is replaced) and writes the tree there.
  void GuardaMemoria();
  // Writes the report file `archivo` as it stands (no extension added). A file that cannot be
  // written ends the request with the I/O error.
  void EscribeMemoria(const std::string& archivo) const;

  // ---- Tree events ----
  void TreeView1Change(ui::TreeNode* nodo);
  void TreeView1Click();
  void TreeView1DragDrop(ui::Control* origen, int x, int y);
  void TreeView1DragOver(ui::Control* origen, int x, int y, bool& acepta);
  void TreeView1Edited(ui::TreeNode* nodo, std::string& texto);
  void TreeView1Editing(ui::TreeNode* nodo, bool& permite);
  void TreeView1GetSelectedIndex(ui::TreeNode* nodo);
  void TreeView1KeyDown(int& tecla);
  void TreeView1KeyUp(int& tecla);

  // ---- Fields of the report document, set by the caller before GeneraDocumento ----
  std::string TamanoPagina;      // "A4" or "A3" ("A4" when empty)
  std::string CodigoDocumento;   // file name of the document and text after "Doc. : "
  // Cover texts.
  std::string TituloMemoria;     // report title (the handbook's title text)
  std::string TipoProyecto;
  std::string Subtitulo;
  std::string AnejoYMemoria;     // annex-and-report line
  std::string Edicion;           // cover box: edition, preparer, checker, approver
  std::string Preparado;
  std::string Comprobado;
  std::string Aprobado;
  std::string TextoEncabezado;   // header text
  unsigned char SinMarca = 0;    // company-mark switch: 0, the footer carries the company mark
  unsigned char Generar = 0;     // generation flag, set by the handbook before it asks for the report
  // Margins in centimetres (defaults of the styles file reader).
  double MargenSupPortada = 3.0, MargenIzqPortada = 4.75, MargenInfPortada = 3.0,
         MargenDerPortada = 2.0;
  double MargenSupCuerpo = 3.0, MargenIzqCuerpo = 6.0, MargenInfCuerpo = 3.0,
         MargenDerCuerpo = 2.0;

  // --- Report document (.docx) ---
  // Writes the report as "<carpeta>\Memoria\<CodigoDocumento>.docx" from the included nodes, in
  // tree order, with the styles of `archivo_estilos` ("" : the default file beside the
  // executable), a cover when `portada` != 0, headers and footers when `encabezados` != 0 and a
  // table of contents when `indice` != 0; tells where it was saved and opens it with the system's
  // program. Files: documento_arbol_memoria.cpp (these steps and writers), report/
  // paquete_docx.cpp (the package). A file that can't be read or written ends the request with
  // its error, unsaved.
  void GeneraDocumento(const std::string& carpeta, unsigned char portada,
                       const std::string& archivo_estilos, unsigned char encabezados,
                       unsigned char indice);
  // The document's style for a style code (report/documento_memoria.hpp); "Normal" when the
  // document has no such style or the code is none of the table.
  std::string EstiloWord(int codigo) const;
  void CreaEstilosWord();
  void CreaNumeracionWord();
  void PreparaPaginas(unsigned char portada);
  void RenumeraListas();
  void ActualizaIndice();
  // Writers at the document's cursor; the node writers write nothing for an excluded node.
  void EscribeParrafo(const std::string& texto, int codigo);
  void EscribeTitulo(ui::TreeNode* nodo);
  void EscribeArchivoTexto(ui::TreeNode* nodo);
  void EscribeImagen(ui::TreeNode* nodo);
  void InsertaImagen(ui::TreeNode* nodo);
  void EscribeDocumento(ui::TreeNode* nodo);
  void EscribePortada();
  void EscribeCuadroPortada();
  void EscribeIndice();
  void EscribeEncabezadoPie();
  std::shared_ptr<class DocumentoDocx> Documento;  // the document of the last generation
  std::string ArchivoDocumento;                    // its file (system form)
  // --- end of the report document section ---

 private:
  ui::TreeNode* anade_nodo(ui::TreeNode* padre, const TInfo& info, int imagen);
};

}  // namespace report
