// The DXF settings store and its ".had" files.

#include "dxf/ajustes_dxf.hpp"

#include <array>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"

// Built while the program's static objects are being set up, before main. Its constructor uses
// kCapas and, through bloques_had, kVariables, which stand further down; that works because those
// tables are constexpr and the block lists are built on their first call. A table turned into an
// ordinary run-time object of this file would not exist yet at that moment.
TAjustesDXF AjustesDXF;

namespace {

// These two lines enclose the Allplan header in a settings file. The reader stores the end marker
// as the last line of that header, and Guarda writes only the start marker itself, so the end
// marker returns to the file as part of Memo1.
const char* const kInicioAllplan = "CABECERA_ALLPLAN_INICIO";
const char* const kFinAllplan = "CABECERA_ALLPLAN_FIN";

// Names such as "Edit10" are the keys of the store's map, so the block lists and the store's
// constructor both take them from here.
std::string edit(int n) { return "Edit" + std::to_string(n); }

// Fields Edit<desde> … Edit<hasta>.
std::vector<std::string> edits(int desde, int hasta) {
  // Both ends count: edits(4, 6) gives Edit4, Edit5 and Edit6. A start above the end gives an
  // empty list.
  std::vector<std::string> v;
  for (int n = desde; n <= hasta; ++n) v.push_back(edit(n));
  return v;
}

std::vector<std::string> edits_lista(std::initializer_list<int> numeros) {
  // The given order is kept, because the position of a field in its block decides which line of
  // the file it takes.
  std::vector<std::string> v;
  for (int n : numeros) v.push_back(edit(n));
  return v;
}

std::vector<std::string> combos(int desde, int hasta) {
  std::vector<std::string> v;
  for (int n = desde; n <= hasta; ++n) v.push_back("ComboBox" + std::to_string(n));
  return v;
}

std::vector<std::string> une(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Sub-records of REGISTRO and their sizes.
enum Grupo {
  // Each value is an index into kTamanos and into REGISTRO::grupos, so the enum and the size table
  // must change together. The jumps leave room for numbered blocks: the four line types take 2 to
  // 5, the eight layers 6 to 13 and the four styles 14 to 17.
  kSection = 0,
  kVport = 1,
  kLtype1 = 2,
  kLayer1 = 6,
  kStyle1 = 14,
  kView = 18,
  kUcs,
  kAppid,
  kDimstyle,
  kControlName,
  kControlColor,
  kControlLine,
  kControlCota,
  kControlAlt,
  kControlFlecha,
  kControlCuadro1,
  kControlCuadro2,
  kControlCotaArmadura,
  kControlVariable,
  kControlFlechaVista,
  kControlFlechaDisposicion,
  kSprache,
  // Must stay last: it is the count of the sub-records, 35 here, because kSprache comes out as 34.
  kNumeroGrupos
};
// Places in each sub-record, in the order of Grupo. The array's length rejects too many values,
// but with too few the remaining sizes would be zero and a read into those sub-records would go
// past their end. A size may exceed the fields of its block, as with the 6 places for the 3 fields
// of CONTROL_FLECHA_DISPOSICION; it must not be smaller.
constexpr std::array<int, kNumeroGrupos> kTamanos = {161, 37, 14, 14, 14, 14, 4,  4,  4, 4,  4, 4,
                                                     4,   4,  9,  9,  9,  9,  17, 11, 2, 41, 8, 8,
                                                     8,   10, 10, 7,  11, 9,  6,  16, 7, 6,  9};

// The HEADER variables: name and number of values (3 a 3D point, 2 a 2D point).
struct Variable {
  const char* nombre;
  int valores;
};
// The order matters twice: the fields are dealt out to the variables in this order, and Guarda
// writes their blocks to the file in it.
constexpr Variable kVariables[] = {
    {"$ACADVER", 1},    {"$INSBASE", 3},    {"$EXTMIN", 3},    {"$EXTMAX", 3},   {"$LIMMIN", 2},
    {"$LIMMAX", 2},     {"$ORTHOMODE", 1},  {"$REGENMODE", 1}, {"$FILLMODE", 1}, {"$QTEXTMODE", 1},
    {"$MIRRTEXT", 1},   {"$DRAGMODE", 1},   {"$LTSCALE", 1},   {"$OSMODE", 1},   {"$ATTMODE", 1},
    {"$TEXTSIZE", 1},   {"$TRACEWID", 1},   {"$TEXTSTYLE", 1}, {"$CLAYER", 1},   {"$CELTYPE", 1},
    {"$CECOLOR", 1},    {"$DIMSCALE", 1},   {"$DIMASZ", 1},    {"$DIMEXO", 1},   {"$DIMDLI", 1},
    {"$DIMRND", 1},     {"$DIMDLE", 1},     {"$DIMEXE", 1},    {"$DIMTP", 1},    {"$DIMTM", 1},
    {"$DIMTXT", 1},     {"$DIMCEN", 1},     {"$DIMTSZ", 1},    {"$DIMTOL", 1},   {"$DIMLIM", 1},
    {"$DIMTIH", 1},     {"$DIMTOH", 1},     {"$DIMSE1", 1},    {"$DIMSE2", 1},   {"$DIMTAD", 1},
    {"$DIMZIN", 1},     {"$DIMBLK", 1},     {"$DIMASO", 1},    {"$DIMSHO", 1},   {"$DIMPOST", 1},
    {"$DIMAPOST", 1},   {"$DIMALT", 1},     {"$DIMALTD", 1},   {"$DIMALTF", 1},  {"$DIMLFAC", 1},
    {"$DIMTOFL", 1},    {"$DIMTVP", 1},     {"$DIMTIX", 1},    {"$DIMSOXD", 1},  {"$DIMSAH", 1},
    {"$DIMBLK1", 1},    {"$DIMBLK2", 1},    {"$DIMSTYLE", 1},  {"$DIMCLRD", 1},  {"$DIMCLRE", 1},
    {"$DIMCLRT", 1},    {"$DIMTFAC", 1},    {"$DIMGAP", 1},    {"$LUNITS", 1},   {"$LUPREC", 1},
    {"$SKETCHINC", 1},  {"$FILLETRAD", 1},  {"$AUNITS", 1},    {"$AUPREC", 1},   {"$MENU", 1},
    {"$ELEVATION", 1},  {"$PELEVATION", 1}, {"$THICKNESS", 1}, {"$LIMCHECK", 1}, {"$BLIPMODE", 1},
    {"$CHAMFERA", 1},   {"$CHAMFERB", 1},   {"$SKPOLY", 1},    {"$TDCREATE", 1}, {"$TDUPDATE", 1},
    {"$TDINDWG", 1},    {"$TDUSRTIMER", 1}, {"$USRTIMER", 1},  {"$ANGBASE", 1},  {"$ANGDIR", 1},
    {"$PDMODE", 1},     {"$PDSIZE", 1},     {"$PLINEWID", 1},  {"$COORDS", 1},   {"$SPLFRAME", 1},
    {"$SPLINETYPE", 1}, {"$SPLINESEGS", 1}, {"$ATTDIA", 1},    {"$ATTREQ", 1},   {"$HANDLING", 1},
    {"$HANDSEED", 1},   {"$SURFTAB1", 1},   {"$SURFTAB2", 1},  {"$SURFTYPE", 1}, {"$SURFU", 1},
    {"$SURFV", 1},      {"$UCSNAME", 1},    {"$UCSORG", 3},    {"$UCSXDIR", 3},  {"$UCSYDIR", 3},
    {"$PUCSNAME", 1},   {"$PUCSORG", 3},    {"$PUCSXDIR", 3},  {"$PUCSYDIR", 3}, {"$USERI1", 1},
    {"$USERI2", 1},     {"$USERI3", 1},     {"$USERI4", 1},    {"$USERI5", 1},   {"$USERR1", 1},
    {"$USERR2", 1},     {"$USERR3", 1},     {"$USERR4", 1},    {"$USERR5", 1},   {"$WORLDVIEW", 1},
    {"$SHADEDGE", 1},   {"$SHADEDIF", 1},   {"$TILEMODE", 1},  {"$MAXACTVP", 1}, {"$PLIMCHECK", 1},
    {"$PEXTMIN", 3},    {"$PEXTMAX", 3},    {"$PLIMMIN", 2},   {"$PLIMMAX", 2},  {"$UNITMODE", 1},
    {"$VISRETAIN", 1},  {"$PLINEGEN", 1},   {"$PSLTSCALE", 1}};
// Fields are dealt out by position, so one row too many or too few would shift the fields of the
// variables behind it. The count catches that, but not two rows that have changed places.
static_assert(std::size(kVariables) == 133);

// The fields of the HEADER variables. $ACADVER, $INSBASE, $EXTMIN and $EXTMAX have fields of their
// own; from $LIMMIN on the fields follow one another from Edit10 to Edit161, passing over the
// line-type fields Edit53, Edit155 and Edit157, with $PLIMMIN on Edit152/Edit154 and $PLIMMAX on
// Edit153/Edit156.
std::vector<VariableCabeceraDXF> construye_variables() {
  std::vector<std::string> seguidos;
  // The range holds 152 numbers and three are passed over, which leaves 149 fields. The 129
  // variables from $LIMMIN on need just as many: 129, plus 8 x 2 for the 3D points among them,
  // plus 4 x 1 for the 2D points.
  for (int n = 10; n <= 161; ++n)
    if (n != 53 && n != 155 && n != 157) seguidos.push_back(edit(n));
  std::vector<VariableCabeceraDXF> v;
  std::size_t siguiente = 0;
  for (const Variable& var : kVariables) {
    VariableCabeceraDXF r{var.nombre, {}};
    const std::string nombre = var.nombre;
    if (nombre == "$ACADVER") {
      r.campos = {edit(3)};
    } else if (nombre == "$INSBASE") {
      r.campos = edits(4, 6);
    } else if (nombre == "$EXTMIN") {
      r.campos = edits(7, 9);
    } else if (nombre == "$EXTMAX") {
      r.campos = edits(162, 164);
    } else {
      // $LIMMIN has two values and takes Edit10 and Edit11, $LIMMAX takes Edit12 and Edit13, and
      // $ORTHOMODE takes Edit14. The call to at() throws if the table asks for more fields than
      // the list holds.
      for (int i = 0; i < var.valores; ++i) r.campos.push_back(seguidos.at(siguiente++));
      // The cursor has already moved on by two fields for each of these variables: Edit152 and
      // Edit153, then Edit154 and Edit156. The same four are now dealt out crosswise, so $UNITMODE
      // behind them still gets Edit158.
      if (nombre == "$PLIMMIN") r.campos = edits_lista({152, 154});
      if (nombre == "$PLIMMAX") r.campos = edits_lista({153, 156});
    }
    v.push_back(std::move(r));
  }
  return v;
}

// The eight layers: name, flags, colour, line type; and their labels (name, line type, colour).
struct Capa {
  std::array<int, 4> campos;
  int etiqueta_nombre;
  int etiqueta_tipo_linea;
  int etiqueta_color;
};
// The index of a row is the number the settings pages show, so the first row is "Layer 0" and the
// last "Layer 7".
constexpr Capa kCapas[8] = {
    {{181, 182, 183, 184}, 445, 454, 462}, {{361, 362, 363, 364}, 446, 455, 463},
    {{368, 369, 370, 371}, 447, 456, 464}, {{375, 376, 377, 378}, 448, 457, 465},
    {{365, 366, 367, 372}, 449, 458, 466}, {{373, 374, 379, 380}, 450, 459, 467},
    {{335, 336, 343, 344}, 451, 460, 468}, {{351, 352, 408, 409}, 452, 461, 469}};

std::string etiqueta(int n) { return "Label" + std::to_string(n); }

// The label a field copies its text into, or "" when it has none.
std::string etiqueta_de(const std::string& campo) {
  // The flags in campos[1] have no label and fall through to the empty result. Edit363, for
  // example, is the colour of the second layer and gives Label463.
  for (const Capa& c : kCapas) {
    if (campo == edit(c.campos[0])) return etiqueta(c.etiqueta_nombre);
    if (campo == edit(c.campos[2])) return etiqueta(c.etiqueta_color);
    if (campo == edit(c.campos[3])) return etiqueta(c.etiqueta_tipo_linea);
  }
  return "";
}

// Lists the blocks in the order in which Guarda writes them. Each entry holds the key line, the
// fields behind it in file order, the sub-record of REGISTRO and the first place used there. The
// HEADER entries share one sub-record, so they are the ones that need a start other than 0.
std::vector<BloqueHad> construye_bloques() {
  std::vector<BloqueHad> b;
  b.push_back({"NAME", {edit(2)}, kSection, 0});
  // NAME fills place 0, so $ACADVER starts at 1, $INSBASE at 2 and $EXTMIN at 5. The 159 values of
  // the variables end at place 159, within the 161 places of kSection.
  int lugar = 1;
  for (const VariableCabeceraDXF& v : variables_cabecera_dxf()) {
    b.push_back({v.nombre, v.campos, kSection, lugar});
    lugar += static_cast<int>(v.campos.size());
  }
  b.push_back({"VPORT", edits(203, 238), kVport, 0});
  // Within each line type the order is name, flags, description, alignment, number of dash items,
  // total length and eight dashes. The default table in the store's constructor and the captions
  // of the LTYPE page follow the same order and must change with it.
  const std::vector<std::string> tipos_linea[4] = {
      une(edits(170, 175), edits_lista({268, 269, 272, 273, 322, 317, 316, 274})),
      une(edits(337, 342), edits_lista({187, 197, 198, 199, 267, 255, 254, 253})),
      une(edits(345, 350), edits_lista({53, 155, 176, 177, 186, 185, 180, 179})),
      une(edits(353, 358), edits_lista({359, 360, 167, 157, 166, 168, 169, 178}))};
  for (int i = 0; i < 4; ++i)
    b.push_back({"LINETYPE_" + std::to_string(i + 1), tipos_linea[i], kLtype1 + i, 0});
  for (int i = 0; i < 8; ++i) {
    const auto& c = kCapas[i].campos;
    b.push_back(
        {"LAYER_" + std::to_string(i + 1), edits_lista({c[0], c[1], c[2], c[3]}), kLayer1 + i, 0});
  }
  // First field of each style; nine consecutive fields belong to it, so the first style runs from
  // Edit188 to Edit196 and the second from Edit381 to Edit389.
  const int estilos[4] = {188, 381, 390, 399};
  for (int i = 0; i < 4; ++i)
    b.push_back(
        {"STYLE_" + std::to_string(i + 1), edits(estilos[i], estilos[i] + 8), kStyle1 + i, 0});
  b.push_back({"VIEW", une(edits(200, 202), edits(239, 252)), kView, 0});
  b.push_back({"UCS", edits(256, 266), kUcs, 0});
  b.push_back({"APPID", edits(270, 271), kAppid, 0});
  b.push_back({"DIMSTYLE", edits(275, 315), kDimstyle, 0});
  b.push_back({"CONTROL_NAME", combos(1, 8), kControlName, 0});
  b.push_back({"CONTROL_COLOR", combos(9, 16), kControlColor, 0});
  b.push_back({"CONTROL_LINE", combos(17, 24), kControlLine, 0});
  b.push_back({"CONTROL_COTA", une(edits(414, 422), {"CheckBox1"}), kControlCota, 0});
  b.push_back({"CONTROL_ALT", une(edits(410, 413), edits(423, 428)), kControlAlt, 0});
  b.push_back({"CONTROL_FLECHA", edits(429, 435), kControlFlecha, 0});
  b.push_back({"CONTROL_CUADRO_1", edits(436, 446), kControlCuadro1, 0});
  b.push_back({"CONTROL_CUADRO_2", edits(447, 455), kControlCuadro2, 0});
  b.push_back({"CONTROL_COTA_ARMADURA", edits(456, 461), kControlCotaArmadura, 0});
  b.push_back({"CONTROL_VARIABLE", edits(462, 477), kControlVariable, 0});
  b.push_back({"CONTROL_FLECHA_VISTA", edits(478, 484), kControlFlechaVista, 0});
  b.push_back({"CONTROL_FLECHA_DISPOSICION", edits(485, 487), kControlFlechaDisposicion, 0});
  b.push_back({"SPRACHE",
               une(edits(488, 491), {"CheckBox2", "CheckBox3", edit(492), edit(494), "CheckBox4"}),
               kSprache, 0});
  // A key line without values. The group of -1 is not used as an index when reading or loading,
  // because the loops over the block's fields do not run. The reader still searches for the line,
  // so it has to be in the file.
  b.push_back({"CONTROL_CFG_VALORES_DEFAULT", {}, -1, 0});
  return b;
}

// The place in its sub-record of a block's value i. The second place of VPORT is a spare one.
std::size_t lugar(const BloqueHad& b, std::size_t i) {
  // VPORT value 0 goes to place 0, value 1 to place 2, and the last, value 35, to place 36, the
  // end of its 37 places. Reading the file and copying into the store both go through this
  // function, so they agree on the gap.
  std::size_t l = static_cast<std::size_t>(b.inicio) + i;
  if (b.grupo == kVport && l >= 1) ++l;
  return l;
}

// Check boxes: the field name "CheckBoxN" gives N, anything else 0.
int numero_casilla(const std::string& campo) {
  // The length is tested first, so campo[8] exists when it is read. "CheckBox3" gives 3, while
  // "CheckBox12", with ten characters, gives 0.
  if (campo.size() == 9 && campo.rfind("CheckBox", 0) == 0 && campo[8] >= '1' && campo[8] <= '4')
    return campo[8] - '0';
  return 0;
}

// The word of a check box in the file.
std::string palabra_casilla(int n, bool marcada) {
  // Carga compares these words exactly. Box 4 has a blank in "TIPO 2" and none in "TIPO1"; with
  // another spelling here, the word in a file already saved would no longer be recognised.
  if (n == 4) return marcada ? "TIPO 2" : "TIPO1";
  return marcada ? "cms" : "mts";
}

}  // namespace

const std::vector<VariableCabeceraDXF>& variables_cabecera_dxf() {
  // Built on the first call and kept until the program ends, so references into the list stay
  // valid. The global store depends on this, because its constructor runs during static set-up.
  static const std::vector<VariableCabeceraDXF> v = construye_variables();
  return v;
}

const std::vector<BloqueHad>& bloques_had() {
  // Building this list calls variables_cabecera_dxf, so the variables are ready in time whichever
  // of the two functions is called first.
  static const std::vector<BloqueHad> b = construye_bloques();
  return b;
}

int numero_grupos_had() { return kNumeroGrupos; }
// A group outside 0 to 34 throws std::out_of_range. That includes the -1 of the block without
// fields, which the cast turns into a very large index.
int tamano_grupo_had(int grupo) { return kTamanos.at(static_cast<std::size_t>(grupo)); }

REGISTRO::REGISTRO() {
  // Sub-record n is created with kTamanos[n] places, so a block's grupo serves directly as its
  // index and reading a file does not have to enlarge it.
  for (int t : kTamanos) grupos.emplace_back(static_cast<std::size_t>(t));
}

// ---------------------------------------------------------------------------------------------
// The store

TAjustesDXF::TAjustesDXF() : Edit1("DIRECTORIO") {
  // This loop and the ones below create the full set of text fields; Texto and FijaTexto refuse a
  // name that is not in the map. Edit1 is missing here because it is a member of its own, and the
  // check boxes are kept in marcadas_.
  for (int n = 2; n <= 494; ++n) campos_[edit(n)] = "";
  // The logical layers as the shipped "formato.had" assigns them, so that a drawing made before any
  // settings file is loaded writes its entities on the layers of its own LAYER table (the window's
  // first texts were "Layer 1", "Layer 2", "Layer 3", "Layer 1", "Layer 1", "Layer 1", "Layer 1"
  // and "Layer 5", with the layers' names empty and their labels reading "NAME").
  const char* const capas_logicas[8] = {"Layer 1", "Layer 2", "Layer 3", "Layer 4",
                                        "Layer 5", "Layer 7", "Layer 5", "Layer 6"};
  // (First texts: "continua" for all.)
  const char* const lineas_capas[8] = {"continua", "continua",   "raya-raya", "raya-punto",
                                       "continua", "continua",   "raya-raya", "continua"};
  const char* const colores[8] = {"blanco", "amarillo", "verde", "rojo",
                                  "azul",   "marrón",   "negro", "blanco"};
  // The index has two meanings. For ComboBox1 to ComboBox8 it is a purpose, in the order captioned
  // on the layer page: the third is EJES and gets "Layer 3". For ComboBox9 to ComboBox24 it is a
  // layer number counted from 0, so "Layer 3" has "rojo" in ComboBox12 and "raya-punto" in
  // ComboBox20.
  for (int i = 0; i < 8; ++i) {
    campos_["ComboBox" + std::to_string(i + 1)] = capas_logicas[i];
    campos_["ComboBox" + std::to_string(i + 9)] = colores[i];
    campos_["ComboBox" + std::to_string(i + 17)] = lineas_capas[i];
    // These three texts also create the label keys; the values of the layers replace them further
    // down.
    campos_[etiqueta(kCapas[i].etiqueta_nombre)] = "NAME";
    campos_[etiqueta(kCapas[i].etiqueta_tipo_linea)] = "LTYPE";
    campos_[etiqueta(kCapas[i].etiqueta_color)] = "COLOR";
  }
  // The eight layers and the four line types they use, with the values of the shipped
  // "formato.had"; each layer's name, colour and line type also in its labels. (The window's first
  // texts were empty, those of "Layer 6" and "Layer 7" their own field names.)
  const char* const capas[8][4] = {
      {"0", "0", "7", "CONTINUOUS"},       {"CONTORNO", "0", "2", "CONTINUOUS"},
      {"OCULTO", "0", "3", "OCULTA"},      {"EJES", "0", "1", "TRAZO_PUNTO"},
      {"COTAS", "0", "5", "CONTINUOUS"},   {"TEXTOS", "0", "30", "CONTINUOUS"},
      {"NEOPRENOS", "0", "6", "TRAZOS"},   {"AUXILIAR", "0", "8", "CONTINUOUS"}};
  for (int i = 0; i < 8; ++i) {
    // The columns follow the order of Capa::campos. The map is written directly and not through
    // FijaTexto, so the labels have to be filled separately in the lines below. The last column
    // must name one of the line types defined further down.
    for (int j = 0; j < 4; ++j) campos_[edit(kCapas[i].campos[j])] = capas[i][j];
    campos_[etiqueta(kCapas[i].etiqueta_nombre)] = capas[i][0];
    campos_[etiqueta(kCapas[i].etiqueta_color)] = capas[i][2];
    campos_[etiqueta(kCapas[i].etiqueta_tipo_linea)] = capas[i][3];
  }
  const char* const tipos_linea[4][14] = {
      {"CONTINUOUS", "0", "Continua", "65", "0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0",
       "0.0", "0.0"},
      {"TRAZOS", "0", "Trazos __ __ __ __", "65", "2", "0.30", "0.20", "-0.10", "0.0", "0.0",
       "0.0", "0.0", "0.0", "0.0"},
      {"TRAZO_PUNTO", "0", "Trazo y punto __ . __ . __", "65", "4", "0.60", "0.40", "-0.10",
       "0.00", "-0.10", "0.0", "0.0", "0.0", "0.0"},
      {"OCULTA", "0", "Oculta _ _ _ _ _ _", "65", "2", "0.15", "0.10", "-0.05", "0.0", "0.0",
       "0.0", "0.0", "0.0", "0.0"}};
  // Takes the field names from the block list instead of repeating the numbers. The last character
  // of the key chooses the row, so "LINETYPE_3" gives index 2, TRAZO_PUNTO. Its total length is
  // the sum of its items taken without sign, 0.40 + 0.10 + 0.00 + 0.10 = 0.60; a negative item is
  // a gap.
  for (const BloqueHad& b : bloques_had()) {
    if (b.clave.rfind("LINETYPE_", 0) != 0) continue;
    const int i = b.clave.back() - '1';
    for (std::size_t j = 0; j < b.campos.size(); ++j) campos_[b.campos[j]] = tipos_linea[i][j];
  }
  // The drawing parameters (dimensions, text heights, arrows, schedules, bar labels and ticks,
  // denominations) hold the values of the shipped "formato.had", so that a drawing made before
  // any settings file is loaded finds every number it reads. (The window's own first texts were
  // empty, and the text heights Edit410 … Edit413, Edit423 … Edit428 their own names.)
  const std::pair<int, const char*> parametros[] = {
      // CONTROL_COTA
      {414, "0.30"}, {415, "0.05"}, {416, "0.05"}, {417, "0.05"}, {418, "0.10"}, {419, "0.10"},
      {420, "5"}, {421, "5"}, {422, "7"},
      // CONTROL_ALT
      {410, "0.10"}, {411, "0.20"}, {412, "0.10"}, {413, "0.25"}, {423, "0.05"}, {424, "0.075"},
      {425, "0.125"}, {426, "0.15"}, {427, "0.30"}, {428, "0.35"},
      // CONTROL_FLECHA
      {429, "0.15"}, {430, "0.05"}, {431, "0.10"}, {432, "0.05"}, {433, "1"}, {434, "0.50"},
      {435, "0.30"},
      // CONTROL_CUADRO_1
      {436, "0.50"}, {437, "2.00"}, {438, "1.00"}, {439, "1.00"}, {440, "1.00"}, {441, "0.30"},
      {442, "0.10"}, {443, "0.15"}, {444, "7"}, {445, "2"}, {446, "CUADRO DE DESPIECE"},
      // CONTROL_CUADRO_2
      {447, "0.50"}, {448, "2.00"}, {449, "1.00"}, {450, "0.30"}, {451, "0.10"}, {452, "0.15"},
      {453, "7"}, {454, "2"}, {455, "CUADRO DE MEDICIONES"},
      // CONTROL_COTA_ARMADURA: Edit461 is the length of the lap-end tick.
      {456, "0.10"}, {457, "2"}, {458, "1"}, {459, "0.50"}, {460, "5"}, {461, "0.20"},
      // CONTROL_FLECHA_VISTA
      {478, "0.30"}, {479, "0.15"}, {480, "0.10"}, {481, "0.20"}, {482, "1"}, {483, "COTAS"},
      {484, "0.15"},
      // CONTROL_FLECHA_DISPOSICION
      {485, "0.20"}, {486, "0.10"}, {487, "0.05"},
      // SPRACHE
      {488, "Cerco cerrado"}, {489, "Hormigón de limpieza"}, {490, "Cerco abierto"}, {491, "a"},
      {492, "0"}};
  // The subscript creates a missing key without complaint, so a mistyped number outside Edit2 to
  // Edit494 would add a stray field instead of failing.
  for (const auto& [n, valor] : parametros) campos_[edit(n)] = valor;
  const std::pair<int, const char*> variables[] = {
      {462, "4"},    {463, "3"},     {464, "2"},    {465, "0.09"}, {466, "0.075"}, {467, "13"},
      {468, "0.5"},  {469, "0.125"}, {470, "0.5"},  {471, "0.05"}, {472, "0.11"},  {473, "0.20"},
      {474, "0.20"}, {475, "0.15"},  {476, "0.05"}, {477, "0.11"}};
  // Edit462 to Edit477 are the fields of CONTROL_VARIABLE, which the settings page lists with
  // empty captions.
  for (const auto& [n, valor] : variables) campos_[edit(n)] = valor;
  // Edit493 is in no block, so a settings file neither stores nor changes it; the page of
  // denominations shows it all the same.
  campos_[edit(493)] = "5 (MIN).";
  campos_[edit(494)] = "0";
}

const std::string& TAjustesDXF::Texto(const std::string& campo) const {
  const auto it = campos_.find(campo);
  // An unknown name throws instead of giving an empty text, which could pass for a real but empty
  // setting. The check boxes are not in the map, so their names throw as well.
  if (it == campos_.end()) throw ErrorCalculo("Campo de ajustes DXF desconocido: " + campo);
  return it->second;
}

void TAjustesDXF::FijaTexto(const std::string& campo, const std::string& valor) {
  const auto it = campos_.find(campo);
  if (it == campos_.end()) throw ErrorCalculo("Campo de ajustes DXF desconocido: " + campo);
  it->second = valor;
  // Keeps the label in step with its field: setting Edit181 also sets Label445. The copy goes one
  // way, so writing to a label leaves the field as it was.
  const std::string e = etiqueta_de(campo);
  if (!e.empty()) campos_[e] = valor;
}

bool TAjustesDXF::Marcada(int n) const {
  if (n < 1 || n > 4)
    throw ErrorCalculo("Casilla de ajustes DXF desconocida: " + std::to_string(n));
  // The boxes are numbered from 1, as in their names, and the array from 0.
  return marcadas_[n - 1];
}

void TAjustesDXF::FijaMarcada(int n, bool marcada) {
  if (n < 1 || n > 4)
    throw ErrorCalculo("Casilla de ajustes DXF desconocida: " + std::to_string(n));
  marcadas_[n - 1] = marcada;
}

void TAjustesDXF::Carga(const std::string& archivo) {
  // The name is recorded even when the file does not exist; in that case the other values stay as
  // they were.
  Edit1 = archivo;
  if (!existe_archivo_dxf(archivo)) return;
  // The whole file goes into a temporary record first, and the fields are changed only after the
  // reading has returned.
  REGISTRO r;
  lee_archivo_had(archivo, r);
  for (const BloqueHad& b : bloques_had()) {
    for (std::size_t i = 0; i < b.campos.size(); ++i) {
      const std::string& valor = r.grupos[static_cast<std::size_t>(b.grupo)][lugar(b, i)];
      const int casilla = numero_casilla(b.campos[i]);
      // 0 marks an ordinary text field. A check box whose line holds neither of its two words
      // keeps its present state.
      if (casilla == 0) {
        FijaTexto(b.campos[i], valor);
      } else if (valor == palabra_casilla(casilla, true)) {
        FijaMarcada(casilla, true);
      } else if (valor == palabra_casilla(casilla, false)) {
        FijaMarcada(casilla, false);
      }
    }
  }
  // Each load replaces the Allplan header instead of piling a copy after the lines there.
  Memo1 = r.allplan;
}

void TAjustesDXF::Guarda(const std::string& archivo) const {
  TArchivoTexto f;
  crea_archivo_dxf(f, archivo);
  const auto escribe = [&] {
    // The file carries no field names: behind the key line a value is known only by its position.
    // CONTROL_COTA, for instance, is the key, then the texts of Edit414 to Edit422, then "cms" or
    // "mts". A field inserted in the middle of a block would therefore change how files already
    // saved are read.
    for (const BloqueHad& b : bloques_had()) {
      f.escribe_linea(b.clave);
      for (const std::string& campo : b.campos) {
        const int casilla = numero_casilla(campo);
        f.escribe_linea(casilla == 0 ? Texto(campo) : palabra_casilla(casilla, Marcada(casilla)));
      }
    }
    f.escribe_linea(kInicioAllplan);
    for (const std::string& linea : Memo1) f.escribe_linea(linea);
    f.escribe_linea("END");
    f.cierra();
  };
  // A file that could not be created has been reported; the first write ends the request. A
  // write that fails half-way leaves no truncated settings file behind.
  if (!f.abierto()) {
    escribe();
    return;
  }
  escribe_o_descarta(archivo, f, escribe);
}

void carga_ajustes_dxf_inicio() {
  // Started from another folder, the program's own settings stand in for the current folder's.
  if (!existe_archivo_dxf("formato.had") && !CarpetaPrograma.empty() &&
      existe_archivo_dxf(CarpetaPrograma + "\\formato.had")) {
    // Edit1 then holds this full path, since Carga records the name it is given.
    AjustesDXF.Carga(CarpetaPrograma + "\\formato.had");
    return;
  }
  // Also reached when neither file exists: Carga then only records the name, and the values
  // already in the store remain in force.
  AjustesDXF.Carga("formato.had");
}

// Puts the store back to its freshly built state in one step, the Allplan lines and Edit1
// included. The object itself stays in place, so references to AjustesDXF remain valid.
void reinicia_ajustes_dxf() { AjustesDXF = TAjustesDXF(); }

// ---------------------------------------------------------------------------------------------
// The ".had" file routines

bool existe_archivo_dxf(const std::string& archivo) {
  // The result code is read and ignored on both sides of the test, because a missing file is an
  // ordinary answer here and is not reported.
  resultado_es();
  const bool existe = existe_archivo(archivo);
  resultado_es();
  return existe;
}

void abre_lectura_had(TArchivoTexto& f, const std::string& archivo) {
  // A code left by an earlier operation gets a message of its own, worded "antes de abrir", and
  // does not by itself stop the opening. The code read after abre_lectura is the one put down to
  // this file.
  int codigo = resultado_es();
  if (codigo != 0)
    muestra_mensaje("Error numero " + codigo_con_causa_es(codigo) + " antes de abrir el fichero " +
                    ruta_pantalla(archivo));
  f.asigna(archivo);
  f.abre_lectura();
  codigo = resultado_es();
  if (codigo != 0)
    muestra_error_ok("Error " + codigo_con_causa_es(codigo) + " en la apertura del fichero " +
                     ruta_pantalla(archivo));
}

void crea_archivo_dxf(TArchivoTexto& f, const std::string& archivo) {
  // As in abre_lectura_had, an earlier code is reported apart from the result of this operation.
  int codigo = resultado_es();
  if (codigo != 0)
    muestra_mensaje("Error numero " + codigo_con_causa_es(codigo) +
                    " antes de la creación del fichero " + ruta_pantalla(archivo));
  f.asigna(archivo);
  f.crea();
  // No success flag is returned; Guarda finds out through f.abierto() whether there is a file to
  // write to.
  codigo = resultado_es();
  if (codigo != 0)
    muestra_error_ok("Error numero " + codigo_con_causa_es(codigo) +
                     " en la creación del fichero " + ruta_pantalla(archivo));
}

void cabecera_had(const std::string& clave, TArchivoTexto& f) {
  // Moves forward from the present position and stops just behind the first line equal to the key,
  // so the next lee_linea gives the block's first value. When the key is not found the file stands
  // at its end and the message names the key.
  while (!f.fin_archivo())
    if (f.lee_linea() == clave) return;
  muestra_error_ok("No se encontró " + clave + " La version del archivo no es válida");
}

void lee_archivo_had(const std::string& archivo, REGISTRO& registro) {
  // The Allplan lines are appended to the caller's record and not replaced, so the record should
  // be a fresh one, as it is in Carga.
  TArchivoTexto f;
  abre_lectura_had(f, archivo);
  // Every search starts at the first line, so the blocks may come in any order.
  for (const BloqueHad& b : bloques_had()) {
    cabecera_had(b.clave, f);
    // Takes one line for each field whatever it holds, so the file must have as many value lines
    // behind the key as the block has fields.
    for (std::size_t i = 0; i < b.campos.size(); ++i)
      registro.grupos[static_cast<std::size_t>(b.grupo)][lugar(b, i)] = f.lee_linea();
    // Returning to the first line is done by closing and opening again. The list has 169 blocks,
    // so a full reading opens the file 170 times, and the last opening serves the search for the
    // Allplan header.
    f.cierra();
    abre_lectura_had(f, archivo);
  }
  // The Allplan lines up to and including the end marker; a file without the marker (or without
  // the start line) ends the reading at its end, keeping the lines read.
  cabecera_had(kInicioAllplan, f);
  while (!f.fin_archivo()) {
    registro.allplan.push_back(f.lee_linea());
    if (registro.allplan.back() == kFinAllplan) break;
  }
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// The settings window's pages

namespace {

using Columna = std::vector<FilaAjustesDXF>;

// The result refers into the static block list and so outlives the call. An unknown key throws,
// which exposes a misspelt name in the page tables.
const BloqueHad& bloque(const std::string& clave) {
  for (const BloqueHad& b : bloques_had())
    if (b.clave == clave) return b;
  throw ErrorCalculo("Bloque de ajustes DXF desconocido: " + clave);
}

// The rows of a block: each caption takes as many fields as its count says (X, Y or X, Y, Z).
Columna filas_bloque(const std::string& clave,
                     std::initializer_list<std::pair<const char*, int>> rotulos) {
  const BloqueHad& b = bloque(clave);
  Columna c;
  // Runs on through the block's fields from one caption to the next. In VPORT the first caption
  // takes Edit203 and the second, with a count of 2, takes Edit204 and Edit205.
  std::size_t i = 0;
  for (const auto& [rotulo, n] : rotulos) {
    FilaAjustesDXF f{rotulo, {}};
    for (int k = 0; k < n; ++k) f.campos.push_back(b.campos.at(i++));
    c.push_back(std::move(f));
  }
  // The call to at() above throws when the counts add up to more fields than the block has, and
  // this test does when they add up to fewer, so captions and fields must match exactly.
  if (i != b.campos.size()) throw ErrorCalculo("Rótulos incompletos del bloque " + clave);
  return c;
}

// A block whose fields carry one caption each.
Columna filas_sueltas(const std::string& clave, const std::vector<std::string>& rotulos) {
  const BloqueHad& b = bloque(clave);
  // Must come before the loop, which uses the same index for both lists.
  if (rotulos.size() != b.campos.size())
    throw ErrorCalculo("Rótulos incompletos del bloque " + clave);
  Columna c;
  for (std::size_t i = 0; i < rotulos.size(); ++i) c.push_back({rotulos[i], {b.campos[i]}});
  return c;
}

std::vector<PaginaAjustesDXF> construye_paginas() {
  std::vector<PaginaAjustesDXF> p;
  // The HEADER variables over four pages, each page starting at its first variable.
  const char* const primeras[4] = {"NAME", "$DIMTAD", "$BLIPMODE", "$PUCSORG"};
  // Each of these pages gets one empty column in advance, because the loop below appends to
  // columnas[0].
  for (int h = 0; h < 4; ++h) p.push_back({"Hoja " + std::to_string(h + 1), {{}}});
  // Starts before the first page; NAME, the first block of the list, moves it to 0 before it is
  // used as an index. The first page then runs up to $DIMSE2, and $DIMTAD opens the second.
  int hoja = -1;
  for (const BloqueHad& b : bloques_had()) {
    // The HEADER blocks stand together at the front of the list, so the first block of another
    // group ends these pages.
    if (b.grupo != kSection) break;
    // The limit keeps primeras[hoja + 1] within its four entries once the last page has been
    // reached.
    if (hoja < 3 && b.clave == primeras[hoja + 1]) ++hoja;
    p[static_cast<std::size_t>(hoja)].columnas[0].push_back(
        {b.clave == "$USERI5" ? "USERI5" : b.clave, b.campos});
  }

  // The counts add up to the 36 fields of the block. The spare place of REGISTRO needs no caption,
  // since the rows are made from the block's fields and not from the record.
  p.push_back({"VPORT",
               {filas_bloque("VPORT", {{"Viewport Name", 1},
                                       {"lower-left corner  0.0to 1.0", 2},
                                       {"upper-right corner", 2},
                                       {"center-point", 2},
                                       {"snap base point", 2},
                                       {"snap spacing", 2},
                                       {"grid spacing", 2},
                                       {"view direction from target", 3},
                                       {"view target point", 3},
                                       {"view height", 1},
                                       {"view aspect ratio", 1},
                                       {"lens lenght", 1},
                                       {"front and back clipping planes", 2},
                                       {"snap rotation angle", 1},
                                       {"view twist angle", 1},
                                       {"status field", 1},
                                       {"ID", 1},
                                       {"view mode", 1},
                                       {"circle zoom percent", 1},
                                       {"fast zoom setting", 1},
                                       {"ucsicon setting", 1},
                                       {"snap on/off", 1},
                                       {"grid on/off", 1},
                                       {"snap style", 1},
                                       {"snap isopair", 1}})}});

  PaginaAjustesDXF ltype{"LTYPE", {}};
  for (int i = 1; i <= 4; ++i)
    ltype.columnas.push_back(filas_sueltas(
        "LINETYPE_" + std::to_string(i),
        {"linetype name", "standard flag values", "descriptive text for linetype",
         "aligment code", "number of dash length items", "total pattern length", "dash length 1",
         "dash length 2", "dash length 3", "dash length 4", "dash length 5", "dash length 6",
         "dash length 7", "dash length 8"}));
  p.push_back(std::move(ltype));

  PaginaAjustesDXF layer{"LAYER", {}};
  for (int i = 1; i <= 8; ++i)
    layer.columnas.push_back(filas_sueltas("LAYER_" + std::to_string(i),
                                           {"layer name", "standar flag values",
                                            "color number, negative if is off", "linetype name"}));
  p.push_back(std::move(layer));

  PaginaAjustesDXF style{"STYLE", {}};
  for (int i = 1; i <= 4; ++i)
    style.columnas.push_back(filas_sueltas(
        "STYLE_" + std::to_string(i),
        {"style name", "standard flag values", "fixed text height", "width factor",
         "oblique factor", "text generation flags", "last height used", "primary font filename",
         "big-font filename"}));
  p.push_back(std::move(style));

  p.push_back({"VIEW",
               {filas_bloque("VIEW", {{"name of view", 1},
                                      {"standard flag values", 1},
                                      {"view height", 1},
                                      {"view width", 1},
                                      {"view center point", 2},
                                      {"view direction from target in WCS", 3},
                                      {"target point in WCS", 3},
                                      {"lens length", 1},
                                      {"front clipping", 1},
                                      {"back clipping", 1},
                                      {"twist angle", 1},
                                      {"view mode", 1}})}});
  p.push_back({"UCS",
               {filas_bloque("UCS", {{"ucs name", 1},
                                     {"standard flag values", 1},
                                     {"Origin", 3},
                                     {"x axis direction", 3},
                                     {"y axis direction", 3}})}});
  p.push_back({"APPID",
               {filas_sueltas("APPID", {"user -supplied application name",
                                        "standard flag values"})}});
  // The captions must follow Edit275 to Edit315 one by one. Their number is checked but not their
  // order, so two captions that changed places would go unnoticed.
  p.push_back(
      {"DIMSTYLE",
       {filas_sueltas("DIMSTYLE",
                      {"dimension style name", "standard flag values", "dimpost", "dimapost",
                       "dimblk", "dimblk1", "dimblk2", "dimscale", "dimasz", "dimexo", "dimdli",
                       "dimexe", "dimrnd", "dimdle", "dimtp", "dimtm", "dimtxt", "dimcen",
                       "dimtsz", "dimaltf", "dimlfac", "dimtvp", "dimtfac", "dimgap", "dimtol",
                       "dimlim", "dimtih", "dimtoh", "dimse1", "dimse2", "dimtad", "dimzin",
                       "dimalt", "dimaltd", "dimtofl", "dimsah", "dimtix", "dimsoxd", "dimclrd",
                       "dimclre", "dimclrt"})}});
  // This page has no columns at all, so code that goes through the pages must not take columnas[0]
  // for granted.
  p.push_back({"BLOCK", {}});

  Columna colores, tipos;
  for (int i = 0; i < 8; ++i) {
    // Layers count from 0, while the combo boxes start at 9 for colours and at 17 for line types:
    // "Layer 7" has ComboBox16 and ComboBox24.
    const std::string capa = "Layer " + std::to_string(i);
    colores.push_back({capa, {"ComboBox" + std::to_string(9 + i)}});
    tipos.push_back({capa, {"ComboBox" + std::to_string(17 + i)}});
  }
  p.push_back({"PROPIEDADES PARA ESTRIBO 1", {colores, tipos}, {"COLOR", "TIPO LÍNEA"}});

  Columna capas;
  // The loop variable must stay a reference, because its address less the start of kCapas gives
  // the layer number. The rows name the labels and not the Edit fields, so this column shows the
  // copies that FijaTexto keeps up to date.
  for (const Capa& c : kCapas)
    capas.push_back({"Layer " + std::to_string(&c - kCapas),
                     {etiqueta(c.etiqueta_nombre), etiqueta(c.etiqueta_tipo_linea),
                      etiqueta(c.etiqueta_color)}});
  // The second column assigns a layer to each purpose, from ComboBox1 for CONTORNO to ComboBox8
  // for NEOPRENOS.
  p.push_back({"CONFIGURACION DE CAPAS",
               {capas, filas_sueltas("CONTROL_NAME",
                                     {"CONTORNO", "CONTORNO OCULTO", "EJES", "COTAS", "NOTAS",
                                      "CUADROS(líneas)", "CUADROS(texto)", "NEOPRENOS"})},
               {"CONFIGURACIÓN  PARA GENERAR PLANOS *.DXF",
                "CONFIGURACIÓN  PARA  ASIGNAR PROPIEDADES"}});
  // The captions follow the order of the block, whose numbers have a gap: "Altura 4(título)"
  // belongs to Edit413 and "Altura 5" to Edit423.
  p.push_back({"CONFIGURACION DE TEXTOS",
               {filas_sueltas("CONTROL_ALT",
                              {"Altura 1(cotas)", "Altura 2(corte)", "Altura 3(notas)",
                               "Altura 4(título)", "Altura 5", "Altura 6", "Altura 7", "Altura 8",
                               "Altura 9", "Altura 10"})},
               {"ALTURA DE TEXTO"}});
  // The last caption belongs to CheckBox1, the one entry of this block that is not a text field.
  p.push_back({"CONFIGURACION DE COTAS",
               {filas_sueltas("CONTROL_COTA",
                              {"AV_0", "AV_1", "AV_2", "SP_0", "AV_3", "ALT_0", "CLR_0", "CLR_1",
                               "CLR_T", "Acotado en centímetros"})},
               {"COTAS"}});
  p.push_back({"CONFIGURACION DE FLECHAS",
               {filas_sueltas("CONTROL_FLECHA",
                              {"FL_0", "FL_1", "FL_2", "FL_3", "CLR_0", "LF_0", "LF_1"}),
                filas_sueltas("CONTROL_FLECHA_VISTA",
                              {"FL_a", "FL_b", "FL_c", "FL_d", "FL_e", "FL_f", "FL_g"}),
                filas_sueltas("CONTROL_FLECHA_DISPOSICION", {"FL_aa", "FL_bb", "FL_cc"})}});
  p.push_back({"CONFIGURACION CUADROS",
               {filas_sueltas("CONTROL_CUADRO_1", {"CDR_0", "CDR_1", "CDR_2", "CDR_3", "CDR_4",
                                                   "CDR_5", "ALT_0", "ALT_1", "CLR_0", "CLR_1",
                                                   "TXT_0"}),
                filas_sueltas("CONTROL_CUADRO_2", {"CDR_0", "CDR_1", "CDR_2", "CDR_3", "ALT_0",
                                                   "ALT_1", "CLR_0", "CLR_1", "TXT_0"})}});
  // SPRACHE: Edit488 … Edit491, CheckBox2, CheckBox3, Edit492, Edit494, CheckBox4.
  const BloqueHad& sprache = bloque("SPRACHE");
  // Picks a field by its position, so a change to the SPRACHE entry in construye_bloques must be
  // followed here: 6 is Edit492, 7 is Edit494 and 8 is CheckBox4.
  const auto campo_sprache = [&](std::size_t i) { return sprache.campos.at(i); };
  Columna variables;
  for (const std::string& campo : bloque("CONTROL_VARIABLE").campos)
    variables.push_back({"", {campo}});
  p.push_back({"COFIGURACION DE COTAS ARMADURA",
               {filas_sueltas("CONTROL_COTA_ARMADURA",
                              {"Altura de Texto", "Color de Texto", "Color línea Flecha",
                               "Longitud línea Flecha", "Color de Cota",
                               "Longitud de línea corte"}),
                variables,
                {{"", {campo_sprache(6)}},
                 {"Separación de la barra en centímetros \"Ø16a20\"", {campo_sprache(4)}},
                 {"Longitud de la barra centímetros \"440\"", {campo_sprache(5)}}}}});
  // The last row names Edit493 directly because no block contains it.
  p.push_back({"DENOMINACIONES",
               {{{"Cercos Cerrados", {campo_sprache(0)}},
                 {"Hormigón de Limpieza", {campo_sprache(1)}},
                 {"Cercos Abiertos", {campo_sprache(2)}},
                 {"Denominación \"a\"", {campo_sprache(3)}},
                 {"", {edit(493)}}}}});
  p.push_back({"PROPIEDADES PARA MUROS",
               {{{"CREAR ARMADO TIPO2", {campo_sprache(8)}},
                 {"ALTURA MAXIMA SIN ESPERA", {campo_sprache(7)}}}}});
  // Memo1 is the list of Allplan lines and not a key of the text fields, so Texto("Memo1") would
  // throw; code that shows this row has to treat it apart.
  p.push_back({"ALLPLAN", {{{"", {"Memo1"}}}}});
  return p;
}

}  // namespace

const std::vector<PaginaAjustesDXF>& paginas_ajustes_dxf() {
  // The pages are built on the first call, so a mismatch between captions and fields throws there
  // and not at program start.
  static const std::vector<PaginaAjustesDXF> p = construye_paginas();
  return p;
}
