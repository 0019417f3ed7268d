#pragma once
// In-memory datasets (the original's client datasets): field definitions, records in their stored
// order, a cursor, the browse/edit/insert states, filters, index orders, bookmarks, master-detail
// links and the data sources through which grids and handlers hear of changes. Engines read and
// fill datasets too, so nothing here knows about controls or screens.
//
// Conventions kept from the original:
// - Moving the cursor (First, Next, Locate ...), changing the filter or the order, and starting
//   another edit first end a pending edit: it is posted when a field was set, cancelled otherwise.
// - Setting a field outside the edit and insert states throws ErrorDatos.
// - Edit on an empty dataset starts an insertion; Delete on an empty dataset throws ErrorDatos.
// - RecordCount counts the records that pass the filter (and the master link), not a record that
//   is being inserted and is not yet posted.
// - Equal keys of an index order keep their stored order.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/errores.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/control.hpp"

namespace ui {

class DataSet;
class DataSource;
class Campo;
namespace detalle_dataset {
struct NodoFiltro;  // a parsed filter expression
}

// The original's database errors: a dataset used in a way its state does not allow, a field or
// an index that does not exist, a filter that does not parse.
class ErrorDatos : public ErrorPeticion {
 public:
  using ErrorPeticion::ErrorPeticion;
};

enum class TipoCampo { ftString, ftInteger, ftFloat };
enum class EstadoDataSet { dsInactive, dsBrowse, dsEdit, dsInsert };

// Locate options (a set of these bits).
using OpcionesLocate = unsigned;
constexpr OpcionesLocate loCaseInsensitive = 0x01;
constexpr OpcionesLocate loPartialKey = 0x02;

// Filter options (a set of these bits).
using OpcionesFiltro = unsigned;
constexpr OpcionesFiltro foCaseInsensitive = 0x01;

// Index options (a set of these bits).
using OpcionesIndice = unsigned;
constexpr OpcionesIndice ixDescending = 0x01;
constexpr OpcionesIndice ixCaseInsensitive = 0x02;

// The index name that gives the records in their stored order.
inline constexpr const char* kOrdenPorDefecto = "DEFAULT_ORDER";

// One stored value: null, or the value of the field's type.
struct Valor {
  bool nulo = true;
  std::string texto;  // string fields
  int entero = 0;     // integer fields
  double real = 0.0;  // float fields
  bool operator==(const Valor&) const = default;
};

struct DefCampo {
  std::string Name;
  TipoCampo DataType = TipoCampo::ftString;
  int Size = 0;  // characters of a string field; 0: no limit
  // What a number field takes when the user types into a grid's cell (ui/dbgrid.hpp): by default
  // any number within kLimiteCampo, whole for an integer field; a field gives the range its
  // quantity allows in its units ("KX [kN/m]" >= 0, "e [mm]" > 0). Values that engines and file
  // readers set through the field are not checked against it.
  Admite rango;
  bool operator==(const DefCampo&) const = default;
};

// The field definitions, in field order (set before CreateDataSet).
class DefinicionesCampos {
 public:
  void Add(std::string_view nombre, TipoCampo tipo, int tamano = 0);
  // A number field with the range a typed value must lie in.
  void Add(std::string_view nombre, TipoCampo tipo, const Admite& rango);
  void Clear() { defs_.clear(); }
  int Count() const { return static_cast<int>(defs_.size()); }
  const DefCampo& operator[](int i) const;
  DefCampo& operator[](int i);
  const std::vector<DefCampo>& lista() const { return defs_; }

 private:
  std::vector<DefCampo> defs_;
};

// A field of an open dataset: reads and writes the value of the current record (or of the row
// that a grid is drawing).
class Campo {
 public:
  Campo(const Campo&) = delete;
  Campo& operator=(const Campo&) = delete;

  const std::string& FieldName() const { return def_.Name; }
  TipoCampo DataType() const { return def_.DataType; }
  int Size() const { return def_.Size; }
  // What a value typed into a grid's cell of this field must be (DefCampo::rango).
  const Admite& rango() const { return def_.rango; }
  int Index() const { return indice_; }
  ui::DataSet& conjunto() const { return *conjunto_; }

  std::string DisplayLabel;  // the grid's default title; the field name at creation
  bool Visible = true;       // shown by grids whose columns follow the fields

  // Reading. A null value reads "" as text and 0 as a number. Text fields read as numbers with
  // the platform's conversions (locale separator, blanks allowed): a text that is not a number
  // throws ErrorConversion. Reals read as integers are rounded (halves to even).
  std::string AsString() const;
  int AsInteger() const;
  double AsFloat() const;
  bool IsNull() const;

  // Writing: only in the edit and insert states. An empty text makes a number field null; a
  // text field keeps at most Size characters; a real written to a text field is in the general
  // format with the locale's separator.
  void SetAsString(std::string_view valor);
  void SetAsInteger(int valor);
  void SetAsFloat(double valor);
  void Clear();

 private:
  friend class DataSet;
  Campo(ui::DataSet* conjunto, DefCampo def, int indice)
      : DisplayLabel(def.Name), conjunto_(conjunto), def_(std::move(def)), indice_(indice) {}
  const Valor& valor() const;
  void asigna(Valor v);
  ui::DataSet* conjunto_;
  DefCampo def_;
  int indice_;
};

// The fields of an open dataset, by position (from 0) or by name without regard to case.
class ListaCampos {
 public:
  int Count() const { return static_cast<int>(campos_.size()); }
  // Out of range throws ErrorRango.
  Campo& operator[](int i) const;
  Campo& Fields(int i) const { return (*this)[i]; }
  // nullptr when there is no such field.
  Campo* FindField(std::string_view nombre) const;
  // Throws ErrorDatos "Campo '<nombre>' no encontrado" when there is no such field.
  Campo& FieldByName(std::string_view nombre) const;

 private:
  friend class DataSet;
  std::vector<std::unique_ptr<Campo>> campos_;
};

// A record's place, kept across moves, filters and orders (the original's bookmark). An empty
// mark (default) marks nothing.
struct Marca {
  long long id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const Marca&) const = default;
};

// A value to look for with Locate: a text or a number.
class ValorBusqueda {
 public:
  ValorBusqueda(const char* texto) : texto_(texto) {}
  ValorBusqueda(std::string texto) : texto_(std::move(texto)) {}
  ValorBusqueda(std::string_view texto) : texto_(texto) {}
  ValorBusqueda(int n);
  ValorBusqueda(double x);
  const std::string& texto() const { return texto_; }
  bool es_numero() const { return es_numero_; }
  double numero() const { return numero_; }

 private:
  std::string texto_;
  bool es_numero_ = false;
  double numero_ = 0.0;
};

struct DefIndice {
  std::string Name;
  std::string Fields;  // field names separated by ";"
  OpcionesIndice Options = 0;
};

// A copy of a dataset's structure and records in their stored order (the original's data
// packet): what a table saves to be emptied later by loading it back, or what a private copy is
// made from.
struct PaqueteDatos {
  std::vector<DefCampo> campos;
  std::vector<std::vector<Valor>> registros;
  bool operator==(const PaqueteDatos&) const = default;
};

// What a data source tells its links.
enum class EventoDatos {
  CambioCampo,     // a field of the current record changed (the field is given)
  CambioConjunto,  // records, filter, order, structure or activity changed
  Desplazamiento,  // the cursor moved
  CambioEstado,    // the state (browse, edit, insert, inactive) changed
};

// Something that listens to a data source: grids, detail datasets.
class EnlaceDatos {
 public:
  EnlaceDatos() = default;
  EnlaceDatos(const EnlaceDatos&) = delete;
  EnlaceDatos& operator=(const EnlaceDatos&) = delete;
  virtual ~EnlaceDatos();
  // Links to a data source (nullptr: none).
  void enlaza(ui::DataSource* fuente);
  ui::DataSource* fuente() const { return fuente_; }
  ui::DataSet* conjunto() const;
  virtual void evento_datos(EventoDatos evento, Campo* campo) = 0;

 private:
  friend class DataSource;
  ui::DataSource* fuente_ = nullptr;
};

// The link between a dataset and the grids and handlers that show it. Handlers hear of changes
// through OnDataChange (with the field that changed, or nullptr for a move or a change of the
// whole set) and OnStateChange. Nothing is told while the dataset's controls are disabled.
class DataSource : public Componente {
 public:
  DataSource() = default;
  ~DataSource() override;
  ui::DataSet* DataSet() const { return conjunto_; }
  void SetDataSet(ui::DataSet* conjunto);
  EstadoDataSet State() const;
  bool Enabled = true;

  std::function<void(Campo* campo)> OnDataChange;
  Evento OnStateChange;

 private:
  friend class ui::DataSet;
  friend class EnlaceDatos;
  void recibe(EventoDatos evento, Campo* campo);
  ui::DataSet* conjunto_ = nullptr;
  std::vector<EnlaceDatos*> enlaces_;
};

// The in-memory dataset.
class DataSet : public Componente {
 public:
  DataSet();
  ~DataSet() override;

  DefinicionesCampos FieldDefs;
  ListaCampos Fields;

  // Structure and activity. CreateDataSet builds the fields from FieldDefs (duplicate names or no
  // definitions throw ErrorDatos), empties the records and opens the dataset. The fields are made
  // again only when the structure changes; references to the old ones are then no longer valid.
  void CreateDataSet();
  void Open();   // opens a dataset whose fields exist (CreateDataSet when it has none yet)
  void Close();  // cancels a pending edit; the records stay for the next Open
  bool Active() const { return activo_; }
  void SetActive(bool activo) { activo ? Open() : Close(); }
  EstadoDataSet State() const { return estado_; }
  void EmptyDataSet();

  int FieldCount() const { return Fields.Count(); }
  Campo& FieldByName(std::string_view nombre) const { return Fields.FieldByName(nombre); }
  Campo* FindField(std::string_view nombre) const { return Fields.FindField(nombre); }

  // Cursor.
  void First();
  void Last();
  void Next();
  void Prior();
  int MoveBy(int n);  // returns how many records it moved
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  int RecordCount() const;
  bool IsEmpty() const { return RecordCount() == 0; }
  // Position of the current record from 1 in the present order (0 when empty); setting it moves.
  int RecNo() const;
  void SetRecNo(int n);

  // Editing.
  void Append();
  void Insert();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Ends a pending edit: posts it when a field was set, cancels it otherwise.
  void CheckBrowseMode();
  bool Modified() const { return modificado_; }

  // Moves to the first record (in the present order, among those that pass the filter) whose
  // fields (names separated by ";", one to three) hold the values; false leaves the cursor.
  bool Locate(std::string_view campos, const std::vector<ValorBusqueda>& valores,
              OpcionesLocate opciones = 0);
  bool Locate(std::string_view campos, std::initializer_list<ValorBusqueda> valores,
              OpcionesLocate opciones = 0) {
    return Locate(campos, std::vector<ValorBusqueda>(valores), opciones);
  }

  // Filter: comparisons of a field with a constant (=, <>, <, >, <=, >=), "in" with a bracketed
  // list of constants and ranges ("Vano in (1,3..5)"), "is null", "is not null", "and", "or",
  // "not" and brackets. Texts go between single quotes ('' for a quote). Field names are the
  // dataset's own (blanks and brackets included) or written in square brackets. A filter that
  // does not parse throws ErrorDatos when it comes into force and the previous one stays.
  const std::string& Filter() const { return filtro_texto_; }
  void SetFilter(std::string_view filtro);
  bool Filtered() const { return filtrado_; }
  void SetFiltered(bool filtrado);
  // With foCaseInsensitive the filter compares texts without regard to case (the default
  // compares them as written).
  OpcionesFiltro FilterOptions() const { return opciones_filtro_; }
  void SetFilterOptions(OpcionesFiltro opciones);

  // Order: field names separated by ";", ascending, or a named index ("" or DEFAULT_ORDER: the
  // stored order). Setting one clears the other.
  const std::string& IndexFieldNames() const { return indice_campos_; }
  void SetIndexFieldNames(std::string_view campos);
  const std::string& IndexName() const { return indice_nombre_; }
  void SetIndexName(std::string_view nombre);
  void AddIndex(std::string_view nombre, std::string_view campos, OpcionesIndice opciones = 0);
  void DeleteIndex(std::string_view nombre);
  const std::vector<DefIndice>& IndexDefs() const { return indices_; }
  // The index of that name without regard to case; nullptr when none.
  const DefIndice* BuscaIndice(std::string_view nombre) const;

  // Master-detail: the detail shows the records whose first index fields hold the values of the
  // master's fields (names separated by ";"); new detail records take those values.
  ui::DataSource* MasterSource() const { return enlace_maestro_.fuente(); }
  void SetMasterSource(ui::DataSource* fuente);
  const std::string& MasterFields() const { return campos_maestro_; }
  void SetMasterFields(std::string_view campos);

  // Bookmarks.
  Marca GetBookmark() const;
  // Moves to the marked record; ErrorDatos "Registro no encontrado" when it is gone or filtered
  // out.
  void GotoBookmark(const Marca& marca);
  void FreeBookmark(Marca& marca) { marca = Marca{}; }
  bool BookmarkValid(const Marca& marca) const;
  // -1, 0 or 1 after the places of the two records in the present order.
  int CompareBookmarks(const Marca& a, const Marca& b) const;

  // Data-aware controls are not told of changes while disabled (a counter); the last
  // EnableControls tells them the whole set changed.
  void DisableControls() { ++deshabilitados_; }
  void EnableControls();
  bool ControlsDisabled() const { return deshabilitados_ > 0; }

  // Structure and every record in stored order (filter and master link ignored); loading one
  // replaces both and goes to the first record. Filter, order and master link stay.
  PaqueteDatos Data() const;
  void SetData(const PaqueteDatos& paquete);
  // Makes the posted changes the dataset's base content. The dataset keeps no change log (what is
  // posted is its content), so there is nothing to merge; kept for the code that asks for it.
  void MergeChangeLog() {}

  Evento AfterScroll;

  // --- For grids: the rows shown (the records in the present order, plus the record being
  // inserted at its place) and reading one of them without moving the cursor.
  int filas_mostradas() const;
  int fila_actual_mostrada() const;  // -1 when there is none
  // While alive, fields read the given row (the original's active record while a grid draws).
  class LecturaFila {
   public:
    LecturaFila(const DataSet& conjunto, int fila);
    ~LecturaFila();
    LecturaFila(const LecturaFila&) = delete;
    LecturaFila& operator=(const LecturaFila&) = delete;

   private:
    const DataSet& conjunto_;
    int anterior_;
  };
  // The text of a field at a shown row.
  std::string texto_fila(int fila, int campo) const;
  // The bookmark of a shown row (empty for the record being inserted).
  Marca marca_fila(int fila) const;
  // Moves the cursor to a shown row (posting a pending edit first).
  void ve_a_fila(int fila);

 private:
  friend class Campo;
  friend class DataSource;
  struct Registro {
    long long id;
    long long pos;  // grows with the stored order (ties of an index order follow it)
    std::vector<Valor> valores;
  };
  class EnlaceMaestro : public EnlaceDatos {
   public:
    explicit EnlaceMaestro(DataSet& detalle) : detalle_(detalle) {}
    void evento_datos(EventoDatos evento, Campo* campo) override;

   private:
    DataSet& detalle_;
  };

  void comprueba_activo() const;
  void comprueba_edicion() const;
  const std::vector<Valor>* valores_fila(int fila) const;
  const Valor& valor_campo(int indice) const;
  void asigna_campo(int indice, Valor v);
  Valor convierte(const DefCampo& def, std::string_view texto) const;

  void reconstruye_vista(const Registro* mantener);
  bool pasa(const Registro& r) const;
  bool pasa_maestro(const Registro& r) const;
  bool usa_orden() const { return !orden_.empty(); }
  bool menor(const Registro* a, const Registro* b) const;
  // The total order of the view: the index keys, then the stored order.
  bool precede(const Registro* a, const Registro* b) const;
  void coloca_en_vista(Registro* r);
  void prepara_orden();
  void aplica_maestro_a_nuevo();
  void comienza_insercion(int posicion);
  void fija_estado(EstadoDataSet e);
  void desplazado();
  void notifica(EventoDatos evento, Campo* campo = nullptr);
  void termina_cursor_tras_cambio();

  bool activo_ = false;
  EstadoDataSet estado_ = EstadoDataSet::dsInactive;
  std::vector<std::unique_ptr<Registro>> registros_;  // stored order
  std::vector<Registro*> vista_;                      // present order, filtered
  int actual_ = -1;                                   // index in vista_
  bool eof_ = true, bof_ = true;
  long long siguiente_id_ = 1;

  // Pending edit or insertion.
  std::vector<Valor> buffer_;
  bool modificado_ = false;
  int pos_insercion_ = 0;  // row where the inserted record shows
  bool insercion_al_final_ = false;
  Registro* antes_de_ = nullptr;  // Insert: the record the new one goes before

  std::string filtro_texto_;
  bool filtrado_ = false;
  OpcionesFiltro opciones_filtro_ = 0;
  std::shared_ptr<const detalle_dataset::NodoFiltro> filtro_;

  std::string indice_campos_;
  std::string indice_nombre_;
  std::vector<DefIndice> indices_;
  struct ClaveOrden {
    int campo;
    bool descendente;
    bool sin_mayusculas;
  };
  std::vector<ClaveOrden> orden_;

  EnlaceMaestro enlace_maestro_{*this};
  std::string campos_maestro_;

  int deshabilitados_ = 0;
  bool pendiente_aviso_ = false;
  mutable int fila_lectura_ = -1;
  std::vector<DataSource*> fuentes_;
};

}  // namespace ui
