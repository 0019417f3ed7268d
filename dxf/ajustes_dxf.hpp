#pragma once
// The DXF settings: the values that shape every DXF drawing of the drawing suite (the HEADER
// variables and TABLES entries of each file, the logical-layer mapping of the entity writers,
// the drawing parameters), each held as the text of the settings-window field that holds it and
// named by that field ("Edit2" … "Edit494", "ComboBox1" … "ComboBox24", the layer labels
// "Label445" … "Label469"), the four check boxes and the lines of the Allplan header (`Memo1`).
// Texts are kept exactly as typed or read. One store lives for the whole process (AjustesDXF);
// the settings window binds to it. "formato.had" is loaded into it at program start from the
// current folder, or from the program's folder when the current one has none.

#include <map>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"

// One block of a ".had" file: its keyword line and the fields of the values that follow it, in
// order. A value field is an edit or list name, or "CheckBox1" … "CheckBox4" for a check box
// written as its word. The block's values go to sub-record `grupo` of REGISTRO from place
// `inicio` (0-based) on.
struct BloqueHad {
  std::string clave;
  std::vector<std::string> campos;
  int grupo;
  int inicio;
};

// The blocks in file order, "NAME" to "CONTROL_CFG_VALORES_DEFAULT" (the Allplan part follows).
const std::vector<BloqueHad>& bloques_had();

// The HEADER variables of a DXF file, in order, with their fields (1, 2 or 3 each: X, Y, Z).
// They are the blocks of bloques_had() from "$ACADVER" to "$PSLTSCALE".
struct VariableCabeceraDXF {
  std::string nombre;  // with its "$"
  std::vector<std::string> campos;
};
const std::vector<VariableCabeceraDXF>& variables_cabecera_dxf();

// The settings window's pages, in tab order, built from the blocks above and laid out in
// columns of rows: each row is a caption and the fields shown after it (an edit or list name, a
// check box "CheckBoxN", a layer label "LabelN" shown as a caption, or "Memo1"). A field of no
// block (Edit493) is shown too; a page may have no field (BLOCK).
struct FilaAjustesDXF {
  std::string rotulo;
  std::vector<std::string> campos;
};
struct PaginaAjustesDXF {
  std::string titulo;
  std::vector<std::vector<FilaAjustesDXF>> columnas;
  // The heading over each column ("" or missing: none).
  std::vector<std::string> encabezados = {};
};
const std::vector<PaginaAjustesDXF>& paginas_ajustes_dxf();

// The in-memory image of a whole ".had" file: a leading text that no routine uses, then one
// sub-record of texts per block group (section, VPORT, LTYPE_1 … LTYPE_4, LAYER_1 … LAYER_8,
// STYLE_1 … STYLE_4, VIEW, UCS, APPID, DIMSTYLE, control_name, control_COLOR, control_LINE,
// control_COTA, control_ALT, control_FLECHA, control_CUADRO_1, control_CUADRO_2,
// control_cota_armadura, control_variable, control_flecha_vista, control_flecha_disposicion,
// SPRACHE) with its fixed size, and the lines of the Allplan part.
struct REGISTRO {
  REGISTRO();
  std::string cabecera;
  std::vector<std::vector<std::string>> grupos;
  std::vector<std::string> allplan;
};
// Number of sub-records of REGISTRO and the size of each.
int numero_grupos_had();
int tamano_grupo_had(int grupo);

class TAjustesDXF {
 public:
  // Every field with its design value.
  TAjustesDXF();

  // The text of a field by its name; an unknown name is a programming error (ErrorCalculo).
  const std::string& Texto(const std::string& campo) const;
  // Sets a field; a layer's name, colour or line-type field also sets its label.
  void FijaTexto(const std::string& campo, const std::string& valor);
  // CheckBox1 … CheckBox4.
  bool Marcada(int n) const;
  void FijaMarcada(int n, bool marcada);
  // Memo1: the Allplan element-file header, normally ending with "CABECERA_ALLPLAN_FIN".
  std::vector<std::string> Memo1;
  // The toolbar field with the file last loaded.
  std::string Edit1;

  // Loads a ".had" file as the window does (nothing when it cannot be opened).
  void Carga(const std::string& archivo);
  // Writes every block, the Allplan part and "END" into `archivo`.
  void Guarda(const std::string& archivo) const;

 private:
  std::map<std::string, std::string> campos_;
  bool marcadas_[4] = {false, false, false, false};
};

// The process's settings.
extern TAjustesDXF AjustesDXF;
// Loads "formato.had" from the current folder (program start); when the current folder has none,
// the one of the program's folder (CarpetaPrograma).
void carga_ajustes_dxf_inicio();
// Back to the design values (tests).
void reinicia_ajustes_dxf();

// The ".had" file routines.
bool existe_archivo_dxf(const std::string& archivo);
void abre_lectura_had(TArchivoTexto& f, const std::string& archivo);
void crea_archivo_dxf(TArchivoTexto& f, const std::string& archivo);
void cabecera_had(const std::string& clave, TArchivoTexto& f);
// Reads a whole ".had" file into `registro` (its Allplan lines into registro.allplan).
void lee_archivo_had(const std::string& archivo, REGISTRO& registro);
