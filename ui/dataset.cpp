/*
 * Keeps a table of typed records in memory and gives it a cursor, an edit buffer, sorting,
 * filtering, bookmarks and master-detail links. registros_ owns the records in stored order, while
 * vista_ holds plain pointers to those that pass the filter and the master link, and actual_ is an
 * index into vista_. Edit, Insert and Append fill buffer_, field assignments write there, and Post
 * moves it into a record. Changes travel from notifica to the attached data sources, then to their
 * links, one of which may rebuild a detail dataset. Code that moves the cursor or rebuilds the
 * view first ends a pending edit through CheckBrowseMode.
 */
#include "ui/dataset.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "ui/filtro_dataset.hpp"

namespace ui {

namespace {

const char* const kNoEdicion = "El conjunto de datos no está en modo de edición o inserción";
const char* const kCerrado = "No se puede realizar esta operación en un conjunto de datos cerrado";
const char* const kVacio = "No se puede realizar esta operación en un conjunto de datos vacío";

// Splits "A;B; C" into trimmed names; empty names are dropped.
std::vector<std::string> separa_nombres(std::string_view lista) {
  std::vector<std::string> nombres;
  size_t inicio = 0;
  // The <= allows one more pass after a trailing ';', with an empty piece that is dropped. At the
  // end of the text fin equals its size, so inicio becomes size + 1 and the loop stops.
  while (inicio <= lista.size()) {
    size_t fin = lista.find(';', inicio);
    if (fin == std::string_view::npos) fin = lista.size();
    std::string n = recorta(lista.substr(inicio, fin - inicio));
    if (!n.empty()) nombres.push_back(n);
    inicio = fin + 1;
  }
  return nombres;
}

// The range is checked in long long before narrowing: 3000000000.0 is above the int maximum of
// 2147483647 and throws instead of turning into another number.
int a_entero(double x) {
  long long n = redondea_par(x);
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
    throw ErrorConversion("'" + formatea_general_sistema(x) + "' no es un valor entero válido");
  return static_cast<int>(n);
}

using detalle_dataset::compara_numeros;
using detalle_dataset::compara_textos;
using detalle_dataset::no_encontrado;

}  // namespace

// ------------------------------------------------------------------------------------------------
// Field definitions and fields

void DefinicionesCampos::Add(std::string_view nombre, TipoCampo tipo, int tamano) {
  // A negative size is stored as 0, which convierte takes as no length limit.
  defs_.push_back(DefCampo{std::string(nombre), tipo, tamano < 0 ? 0 : tamano, Admite()});
}

void DefinicionesCampos::Add(std::string_view nombre, TipoCampo tipo, const Admite& rango) {
  defs_.push_back(DefCampo{std::string(nombre), tipo, 0, rango});
}

const DefCampo& DefinicionesCampos::operator[](int i) const {
  if (i < 0 || i >= Count())
    throw ErrorRango("Índice de definición de campo fuera de rango (" + entero_a_texto(i) + ")");
  return defs_[static_cast<size_t>(i)];
}

DefCampo& DefinicionesCampos::operator[](int i) {
  // Reuses the range check of the const version. Casting const away is valid because this overload
  // runs on a non-const object.
  return const_cast<DefCampo&>(static_cast<const DefinicionesCampos&>(*this)[i]);
}

// Being const protects the list and not its fields, so a caller with a const list can still assign
// to a field.
Campo& ListaCampos::operator[](int i) const {
  if (i < 0 || i >= Count())
    throw ErrorRango("Índice de campo fuera de rango (" + entero_a_texto(i) + ")");
  return *campos_[static_cast<size_t>(i)];
}

// Names match without regard to case. comprueba_definiciones refuses names that differ only in
// case, so fields built by SetData have at most one match.
Campo* ListaCampos::FindField(std::string_view nombre) const {
  for (const auto& c : campos_)
    if (iguales_sin_mayusculas(c->FieldName(), nombre)) return c.get();
  return nullptr;
}

Campo& ListaCampos::FieldByName(std::string_view nombre) const {
  Campo* c = FindField(nombre);
  if (!c) throw ErrorDatos(no_encontrado(nombre));
  return *c;
}

// A field stores no value of its own. It passes its index to the dataset, which decides whether
// the edit buffer or a stored record answers.
const Valor& Campo::valor() const { return conjunto_->valor_campo(indice_); }
void Campo::asigna(Valor v) { conjunto_->asigna_campo(indice_, std::move(v)); }

bool Campo::IsNull() const { return valor().nulo; }

std::string Campo::AsString() const {
  const Valor& v = valor();
  if (v.nulo) return "";
  switch (def_.DataType) {
    case TipoCampo::ftString:
      return v.texto;
    case TipoCampo::ftInteger:
      return entero_a_texto(v.entero);
    case TipoCampo::ftFloat:
      return formatea_general_sistema(v.real);
  }
  return "";
}

// A null gives 0 in numeric fields, but in a text field it goes through the same text conversion
// as any other content. Real values are rounded and range-checked by a_entero, so reading can
// throw.
int Campo::AsInteger() const {
  const Valor& v = valor();
  switch (def_.DataType) {
    case TipoCampo::ftString:
      return convierte_entero_sistema(v.nulo ? "" : v.texto);
    case TipoCampo::ftInteger:
      return v.nulo ? 0 : v.entero;
    case TipoCampo::ftFloat:
      return v.nulo ? 0 : a_entero(v.real);
  }
  return 0;
}

double Campo::AsFloat() const {
  const Valor& v = valor();
  switch (def_.DataType) {
    case TipoCampo::ftString:
      return convierte_real_sistema(v.nulo ? "" : v.texto);
    case TipoCampo::ftInteger:
      return v.nulo ? 0.0 : v.entero;
    case TipoCampo::ftFloat:
      return v.nulo ? 0.0 : v.real;
  }
  return 0.0;
}

// The state is checked before converting, so outside an edit the caller gets the state error and
// not a complaint about the text.
void Campo::SetAsString(std::string_view valor) {
  conjunto_->comprueba_edicion();
  asigna(conjunto_->convierte(def_, valor));
}

// The value is turned into the field's own type before it is stored. For text fields convierte
// supplies the whole Valor, so the Size limit applies to numbers written as text too.
void Campo::SetAsInteger(int valor) {
  conjunto_->comprueba_edicion();
  Valor v;
  v.nulo = false;
  switch (def_.DataType) {
    case TipoCampo::ftString:
      v = conjunto_->convierte(def_, entero_a_texto(valor));
      break;
    case TipoCampo::ftInteger:
      v.entero = valor;
      break;
    case TipoCampo::ftFloat:
      v.real = valor;
      break;
  }
  asigna(std::move(v));
}

// If a_entero rejects the number it throws before asigna runs, so the buffer keeps its former
// value and no notice goes out.
void Campo::SetAsFloat(double valor) {
  conjunto_->comprueba_edicion();
  Valor v;
  v.nulo = false;
  switch (def_.DataType) {
    case TipoCampo::ftString:
      v = conjunto_->convierte(def_, formatea_general_sistema(valor));
      break;
    case TipoCampo::ftInteger:
      v.entero = a_entero(valor);
      break;
    case TipoCampo::ftFloat:
      v.real = valor;
      break;
  }
  asigna(std::move(v));
}

void Campo::Clear() {
  conjunto_->comprueba_edicion();
  // A default-built Valor stands for null throughout this code.
  asigna(Valor{});
}

// Text and number are both kept, so Locate can compare with text fields as text and with numeric
// fields as numbers, without parsing the value back.
ValorBusqueda::ValorBusqueda(int n) : texto_(entero_a_texto(n)), es_numero_(true), numero_(n) {}
ValorBusqueda::ValorBusqueda(double x)
    : texto_(formatea_general_sistema(x)), es_numero_(true), numero_(x) {}

// ------------------------------------------------------------------------------------------------
// Data sources and links

EnlaceDatos::~EnlaceDatos() { enlaza(nullptr); }

// Both sides of the link change together: this link leaves the old source's list before it joins
// the new one. The early return keeps a second call with the same source from doing anything, and
// nullptr just unlinks.
void EnlaceDatos::enlaza(ui::DataSource* fuente) {
  if (fuente == fuente_) return;
  if (fuente_) {
    auto& v = fuente_->enlaces_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  fuente_ = fuente;
  if (fuente_) fuente_->enlaces_.push_back(this);
}

ui::DataSet* EnlaceDatos::conjunto() const { return fuente_ ? fuente_->DataSet() : nullptr; }

DataSource::~DataSource() {
  // Done while the links still point here, so they hear that the dataset is gone. Their back
  // pointers are then cleared directly, since enlaza would erase from enlaces_ during the loop.
  SetDataSet(nullptr);
  for (EnlaceDatos* e : enlaces_) e->fuente_ = nullptr;
}

void DataSource::SetDataSet(ui::DataSet* conjunto) {
  if (conjunto == conjunto_) return;
  if (conjunto_) {
    auto& v = conjunto_->fuentes_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  conjunto_ = conjunto;
  if (conjunto_) conjunto_->fuentes_.push_back(this);
  // The links (grids, details) follow the new dataset; handlers are not called.
  std::vector<EnlaceDatos*> enlaces = enlaces_;
  // Walks a copy and looks each link up again, because the reaction of one link may change
  // enlaces_.
  for (EnlaceDatos* e : enlaces)
    if (std::find(enlaces_.begin(), enlaces_.end(), e) != enlaces_.end())
      e->evento_datos(EventoDatos::CambioConjunto, nullptr);
}

EstadoDataSet DataSource::State() const {
  return conjunto_ ? conjunto_->State() : EstadoDataSet::dsInactive;
}

void DataSource::recibe(EventoDatos evento, Campo* campo) {
  // A disabled source holds back its own handlers and also the links behind it, so grids and
  // detail datasets stay as they were.
  if (!Enabled) return;
  if (evento == EventoDatos::CambioEstado) {
    if (OnStateChange) OnStateChange();
  } else if (OnDataChange) {
    // The handler receives a field only when a single field changed. A null pointer means that the
    // whole row or the whole set may be different.
    OnDataChange(evento == EventoDatos::CambioCampo ? campo : nullptr);
  }
  // A handler may unlink or destroy links: tell only those still linked.
  std::vector<EnlaceDatos*> enlaces = enlaces_;
  for (EnlaceDatos* e : enlaces)
    if (std::find(enlaces_.begin(), enlaces_.end(), e) != enlaces_.end())
      e->evento_datos(evento, campo);
}

// ------------------------------------------------------------------------------------------------
// The dataset

DataSet::DataSet() = default;

DataSet::~DataSet() {
  // The dataset leaves its master first, then detaches its own sources by clearing their pointers.
  // Calling SetDataSet on them would erase from fuentes_ while it is being walked, and would send
  // events from a half-destroyed dataset.
  enlace_maestro_.enlaza(nullptr);
  for (DataSource* f : fuentes_) f->conjunto_ = nullptr;
}

void DataSet::comprueba_activo() const {
  if (!activo_) throw ErrorDatos(kCerrado);
}

void DataSet::comprueba_edicion() const {
  if (estado_ != EstadoDataSet::dsEdit && estado_ != EstadoDataSet::dsInsert)
    throw ErrorDatos(kNoEdicion);
}

// During an insertion the new row lives in buffer_ and not in vista_, so one row is added here.
// RecordCount leaves it out.
int DataSet::filas_mostradas() const {
  if (!activo_) return 0;
  return static_cast<int>(vista_.size()) + (estado_ == EstadoDataSet::dsInsert ? 1 : 0);
}

// actual_ keeps the previous record while inserting, hence the separate position. Cancel relies on
// this to return to where the cursor was.
int DataSet::fila_actual_mostrada() const {
  if (!activo_) return -1;
  if (estado_ == EstadoDataSet::dsInsert) return pos_insercion_;
  return actual_;
}

// Turns a displayed row into its values. With pos_insercion_ at 2, row 2 is the buffer and row 3
// is vista_[2], because the new row pushes the later ones down. While editing, the current row
// shows the buffer, so unposted values are visible.
const std::vector<Valor>* DataSet::valores_fila(int fila) const {
  if (!activo_ || fila < 0 || fila >= filas_mostradas()) return nullptr;
  if (estado_ == EstadoDataSet::dsInsert) {
    if (fila == pos_insercion_) return &buffer_;
    if (fila > pos_insercion_) --fila;
  } else if (estado_ == EstadoDataSet::dsEdit && fila == actual_) {
    return &buffer_;
  }
  return &vista_[static_cast<size_t>(fila)]->valores;
}

const Valor& DataSet::valor_campo(int indice) const {
  static const Valor nulo;
  const std::vector<Valor>* v =
      valores_fila(fila_lectura_ >= 0 ? fila_lectura_ : fila_actual_mostrada());
  if (!v || indice < 0 || indice >= static_cast<int>(v->size())) return nulo;
  return (*v)[static_cast<size_t>(indice)];
}

void DataSet::asigna_campo(int indice, Valor v) {
  comprueba_edicion();
  // buffer_ has one slot per field, filled by comienza_insercion or copied from a record by Edit.
  // The value is stored before the notice goes out, so handlers already read the new one.
  buffer_[static_cast<size_t>(indice)] = std::move(v);
  modificado_ = true;
  notifica(EventoDatos::CambioCampo, &Fields[indice]);
}

// Blank text becomes null in numeric fields, but in text fields it is stored as a real, non-null
// value.
Valor DataSet::convierte(const DefCampo& def, std::string_view texto) const {
  Valor v;
  switch (def.DataType) {
    case TipoCampo::ftString:
      v.nulo = false;
      v.texto = def.Size > 0 ? copia(texto, 1, def.Size) : std::string(texto);
      break;
    case TipoCampo::ftInteger:
      if (recorta(texto).empty()) return v;
      v.nulo = false;
      v.entero = convierte_entero_sistema(texto);
      break;
    case TipoCampo::ftFloat:
      if (recorta(texto).empty()) return v;
      v.nulo = false;
      v.real = convierte_real_sistema(texto);
      break;
  }
  return v;
}

void DataSet::notifica(EventoDatos evento, Campo* campo) {
  // While controls are disabled the event is not queued. Detail datasets are reached by the same
  // route, so they wait as well, until EnableControls sends a general CambioConjunto.
  if (deshabilitados_ > 0) {
    pendiente_aviso_ = true;
    return;
  }
  std::vector<DataSource*> fuentes = fuentes_;
  for (DataSource* f : fuentes)
    if (std::find(fuentes_.begin(), fuentes_.end(), f) != fuentes_.end()) f->recibe(evento, campo);
}

void DataSet::EnableControls() {
  // Disabling nests: from a count of 2 the first call leaves 1 and stays silent, and the second
  // reaches 0 and refreshes everything. An extra call at 0 is ignored, so the count cannot become
  // negative.
  if (deshabilitados_ == 0) return;
  if (--deshabilitados_ == 0) {
    pendiente_aviso_ = false;
    notifica(EventoDatos::CambioConjunto);
  }
}

// Tells the listeners at once, so it suits changes whose data is already in place. Post, Cancel
// and Close set estado_ directly and notify when the rest is consistent.
void DataSet::fija_estado(EstadoDataSet e) {
  if (estado_ == e) return;
  estado_ = e;
  notifica(EventoDatos::CambioEstado);
}

void DataSet::desplazado() {
  notifica(EventoDatos::Desplazamiento);
  // Called directly and not through notifica, so it runs even while controls are disabled.
  if (AfterScroll) AfterScroll();
}

// --- Structure

namespace {
// Names are compared without case because FindField searches that way; a second field differing
// only in case could not be reached by name.
void comprueba_definiciones(const std::vector<DefCampo>& defs) {
  if (defs.empty())
    throw ErrorDatos("No se puede crear un conjunto de datos sin definiciones de campos");
  for (size_t i = 0; i < defs.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (iguales_sin_mayusculas(defs[i].Name, defs[j].Name))
        throw ErrorDatos("Nombre de campo duplicado '" + defs[i].Name + "'");
}
}  // namespace

void DataSet::CreateDataSet() {
  comprueba_definiciones(FieldDefs.lista());
  // The definitions travel as a packet without rows, so SetData does all the building and any
  // records held before are dropped.
  PaqueteDatos p;
  p.campos = FieldDefs.lista();
  SetData(p);
}

void DataSet::SetData(const PaqueteDatos& paquete) {
  // Checked before anything is touched, so a bad packet leaves the present data and any open edit
  // as they were.
  comprueba_definiciones(paquete.campos);
  // An open edit is thrown away, not posted, because its record is about to be replaced.
  if (estado_ == EstadoDataSet::dsEdit || estado_ == EstadoDataSet::dsInsert) {
    buffer_.clear();
    modificado_ = false;
  }
  // Keep the fields (and pointers to them) when the structure does not change.
  bool misma = Fields.Count() == static_cast<int>(paquete.campos.size());
  for (int i = 0; misma && i < Fields.Count(); ++i)
    misma = Fields[i].def_ == paquete.campos[static_cast<size_t>(i)];
  if (!misma) {
    FieldDefs.Clear();
    Fields.campos_.clear();
    for (const DefCampo& d : paquete.campos) {
      FieldDefs.Add(d.Name, d.DataType, d.Size);
      // Add with a size leaves the range at its default, so the range is copied separately.
      FieldDefs[FieldDefs.Count() - 1].rango = d.rango;
      Fields.campos_.push_back(
          std::unique_ptr<Campo>(new Campo(this, d, static_cast<int>(Fields.campos_.size()))));
    }
  }
  // vista_ points into registros_, so it is emptied before the records are destroyed. With actual_
  // at -1, reconstruye_vista will not look for a former record.
  vista_.clear();
  actual_ = -1;
  registros_.clear();
  for (const auto& fila : paquete.registros) {
    auto r = std::make_unique<Registro>();
    // The counter is not restarted here, so a bookmark taken before this load does not match one
    // of the new records by accident.
    r->id = siguiente_id_++;
    r->pos = static_cast<long long>(registros_.size());
    r->valores = fila;
    // Short rows are filled with nulls and long ones cut, because later code indexes valores by
    // field number without checking.
    r->valores.resize(paquete.campos.size());
    registros_.push_back(std::move(r));
  }
  // Must come before the view is rebuilt: reconstruye_vista leaves the view empty while the
  // dataset is inactive.
  activo_ = true;
  estado_ = EstadoDataSet::dsBrowse;
  // Order and filter name fields: an order whose fields are gone is dropped, and so is a filter
  // that no longer parses (its error is reported after the dataset is open).
  try {
    // orden_ holds field indexes, not names, so it has to be worked out again for the new
    // structure.
    prepara_orden();
  } catch (const ErrorDatos&) {
    indice_campos_.clear();
    indice_nombre_.clear();
    orden_.clear();
  }
  std::string error_filtro;
  filtro_ = nullptr;
  if (filtrado_) {
    try {
      filtro_ = detalle_dataset::analiza_filtro(filtro_texto_, Fields);
    } catch (const ErrorDatos& e) {
      filtrado_ = false;
      error_filtro = e.what();
    }
  }
  reconstruye_vista(nullptr);
  actual_ = vista_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = vista_.empty();
  notifica(EventoDatos::CambioEstado);
  notifica(EventoDatos::CambioConjunto);
  if (AfterScroll) AfterScroll();
  // Thrown last, when the dataset is open and the listeners have been told. A caller that catches
  // it has all the records, with the filter switched off.
  if (!error_filtro.empty()) throw ErrorDatos(error_filtro);
}

// Copies the records in stored order whatever the filter or sorting, and leaves out values still
// waiting in the edit buffer.
PaqueteDatos DataSet::Data() const {
  PaqueteDatos p;
  if (Fields.Count() > 0) {
    for (int i = 0; i < Fields.Count(); ++i) p.campos.push_back(Fields[i].def_);
  } else {
    p.campos = FieldDefs.lista();
  }
  for (const auto& r : registros_) p.registros.push_back(r->valores);
  return p;
}

void DataSet::Open() {
  if (activo_) return;
  if (Fields.Count() == 0) {
    CreateDataSet();
    return;
  }
  // Close keeps registros_, so reopening reloads the dataset's own rows. The packet must be a
  // separate copy because SetData clears registros_ before it has finished reading. The records
  // get new ids, and the cursor starts at the first row.
  PaqueteDatos p = Data();
  SetData(p);
}

void DataSet::Close() {
  if (!activo_) return;
  // Unposted values are lost here; call Post first to keep them. Fields and stored records remain
  // for a later Open.
  buffer_.clear();
  modificado_ = false;
  activo_ = false;
  vista_.clear();
  actual_ = -1;
  bof_ = eof_ = true;
  estado_ = EstadoDataSet::dsInactive;
  notifica(EventoDatos::CambioEstado);
  notifica(EventoDatos::CambioConjunto);
}

// Removes the records, including those hidden by the filter, but keeps the fields and stays open.
void DataSet::EmptyDataSet() {
  comprueba_activo();
  buffer_.clear();
  modificado_ = false;
  estado_ = EstadoDataSet::dsBrowse;
  registros_.clear();
  vista_.clear();
  actual_ = -1;
  bof_ = eof_ = true;
  notifica(EventoDatos::CambioEstado);
  notifica(EventoDatos::CambioConjunto);
  if (AfterScroll) AfterScroll();
}

// --- The view: records of the present order that pass the filter and the master link

bool DataSet::pasa_maestro(const Registro& r) const {
  ui::DataSet* m = enlace_maestro_.conjunto();
  // Without a master or linking names nothing is restricted. A master that is closed or has no
  // current row gives an empty detail instead.
  if (!m || campos_maestro_.empty()) return true;
  if (!m->Active() || m->fila_actual_mostrada() < 0) return false;
  std::vector<std::string> nombres = separa_nombres(campos_maestro_);
  // Fields are paired by position, not by name: with campos_maestro_ "Id" and an order of
  // "Cliente;Fecha", the detail's Cliente is compared with the master's Id. The detail's order
  // must therefore begin with its linking fields.
  for (size_t i = 0; i < nombres.size() && i < orden_.size(); ++i) {
    Campo* cm = m->FindField(nombres[i]);
    if (!cm) return false;
    int k = orden_[i].campo;
    const Valor& v = r.valores[static_cast<size_t>(k)];
    std::string propio;
    if (!v.nulo) {
      switch (Fields[k].DataType()) {
        case TipoCampo::ftString:
          propio = v.texto;
          break;
        case TipoCampo::ftInteger:
          propio = entero_a_texto(v.entero);
          break;
        case TipoCampo::ftFloat:
          propio = formatea_general_sistema(v.real);
          break;
      }
    }
    // Comparing as text lets the two fields differ in type, so an integer 7 matches the text "7".
    // A null on one side matches a null on the other.
    if (propio != cm->AsString()) return false;
  }
  return true;
}

bool DataSet::pasa(const Registro& r) const {
  if (!pasa_maestro(r)) return false;
  if (filtrado_ && filtro_)
    return detalle_dataset::evalua(*filtro_, r.valores, Fields,
                                   (opciones_filtro_ & foCaseInsensitive) != 0);
  return true;
}

// Strict ordering by the keys in turn: the first key that differs decides, and equal records
// return false both ways, as std::sort and std::lower_bound require.
bool DataSet::menor(const Registro* a, const Registro* b) const {
  for (const ClaveOrden& k : orden_) {
    const Valor& x = a->valores[static_cast<size_t>(k.campo)];
    const Valor& y = b->valores[static_cast<size_t>(k.campo)];
    int c;
    if (x.nulo || y.nulo) {
      c = (x.nulo ? 0 : 1) - (y.nulo ? 0 : 1);  // nulls first
    } else {
      switch (Fields[k.campo].DataType()) {
        case TipoCampo::ftString:
          c = k.sin_mayusculas ? compara_textos(mayusculas_ansi(x.texto), mayusculas_ansi(y.texto))
                               : compara_textos(x.texto, y.texto);
          break;
        case TipoCampo::ftInteger:
          c = compara_numeros(x.entero, y.entero);
          break;
        default:
          c = compara_numeros(x.real, y.real);
          break;
      }
    }
    // Reversing the sign moves nulls as well: null against 5 gives -1, which becomes 1 in a
    // descending key, so nulls go last there.
    if (k.descendente) c = -c;
    if (c != 0) return c < 0;
  }
  return false;
}

bool DataSet::precede(const Registro* a, const Registro* b) const {
  if (menor(a, b)) return true;
  if (menor(b, a)) return false;
  // Stored position breaks ties, so two different records are never equal. Records with the same
  // keys keep their stored order, even under a descending key, and a sort gives the same result
  // each time.
  return a->pos < b->pos;
}

// Puts a record that passes into the view at its place and makes it current.
void DataSet::coloca_en_vista(Registro* r) {
  // The view must already be sorted and must not contain the record, so Post erases it beforehand.
  // The index is taken before insert, which invalidates the iterator.
  auto it =
      std::lower_bound(vista_.begin(), vista_.end(), r,
                       [this](const Registro* a, const Registro* b) { return precede(a, b); });
  actual_ = static_cast<int>(it - vista_.begin());
  vista_.insert(it, r);
}

void DataSet::prepara_orden() {
  std::vector<ClaveOrden> orden;
  std::string campos;
  OpcionesIndice opciones = 0;
  // Field names given directly win over a named index. With neither, or with the default name, the
  // key list stays empty and the view follows the stored order.
  if (!indice_campos_.empty()) {
    campos = indice_campos_;
  } else if (!indice_nombre_.empty() && !iguales_sin_mayusculas(indice_nombre_, kOrdenPorDefecto)) {
    const DefIndice* d = BuscaIndice(indice_nombre_);
    if (!d) throw ErrorDatos("Índice '" + indice_nombre_ + "' no encontrado");
    campos = d->Fields;
    opciones = d->Options;
  }
  for (const std::string& n : separa_nombres(campos)) {
    Campo& c = Fields.FieldByName(n);
    orden.push_back(
        ClaveOrden{c.Index(), (opciones & ixDescending) != 0, (opciones & ixCaseInsensitive) != 0});
  }
  // Replaced at the very end, so an unknown index or field throws with the former order still in
  // place.
  orden_ = std::move(orden);
}

void DataSet::reconstruye_vista(const Registro* mantener) {
  const Registro* antes = mantener;
  // The current record is remembered by address before the view is cleared, so the cursor can
  // follow it to its new row.
  if (!antes && actual_ >= 0 && actual_ < static_cast<int>(vista_.size())) antes = vista_[actual_];
  vista_.clear();
  if (!activo_) {
    actual_ = -1;
    return;
  }
  for (const auto& r : registros_)
    if (pasa(*r)) vista_.push_back(r.get());
  if (usa_orden())
    std::sort(vista_.begin(), vista_.end(),
              [this](const Registro* a, const Registro* b) { return precede(a, b); });
  auto it = std::find(vista_.begin(), vista_.end(), antes);
  if (it != vista_.end()) {
    actual_ = static_cast<int>(it - vista_.begin());
  } else {
    // The remembered record is no longer shown, so the cursor stays near its old row: from index 4
    // in a view that now has 3 rows it goes to 2. An empty view gives -1, and a cursor that was at
    // -1 moves to 0 if there are rows.
    actual_ = std::min(actual_, static_cast<int>(vista_.size()) - 1);
    if (actual_ < 0 && !vista_.empty()) actual_ = 0;
  }
}

// After the view was rebuilt by a change of filter, order or master: the cursor on the first
// record, the grids told.
void DataSet::termina_cursor_tras_cambio() {
  // Overrides the row that reconstruye_vista tried to keep, since the set of records may now be a
  // different one.
  actual_ = vista_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = vista_.empty();
  notifica(EventoDatos::CambioConjunto);
  if (AfterScroll) AfterScroll();
}

// --- Cursor

int DataSet::RecordCount() const { return activo_ ? static_cast<int>(vista_.size()) : 0; }

// Counts from 1, and gives 0 when there is no current row. While inserting it gives the place of
// the new row.
int DataSet::RecNo() const {
  if (!activo_) return 0;
  if (estado_ == EstadoDataSet::dsInsert) return pos_insercion_ + 1;
  return actual_ + 1;
}

void DataSet::SetRecNo(int n) {
  comprueba_activo();
  // Runs before the size is read, because posting a pending edit can add a row to the view or
  // remove one.
  CheckBrowseMode();
  if (vista_.empty()) return;
  // Out-of-range numbers go to the nearest end: 99 among 10 records selects the tenth.
  n = std::clamp(n, 1, static_cast<int>(vista_.size()));
  actual_ = n - 1;
  bof_ = eof_ = false;
  desplazado();
}

void DataSet::First() {
  comprueba_activo();
  CheckBrowseMode();
  actual_ = vista_.empty() ? -1 : 0;
  bof_ = true;
  eof_ = vista_.empty();
  desplazado();
}

void DataSet::Last() {
  comprueba_activo();
  CheckBrowseMode();
  actual_ = static_cast<int>(vista_.size()) - 1;
  eof_ = true;
  bof_ = vista_.empty();
  desplazado();
}

int DataSet::MoveBy(int n) {
  comprueba_activo();
  CheckBrowseMode();
  if (vista_.empty()) {
    bof_ = eof_ = true;
    return 0;
  }
  int destino = actual_ + n;
  int ultimo = static_cast<int>(vista_.size()) - 1;
  bof_ = eof_ = false;
  // eof_ is set on trying to pass the last row, not on reaching it. With 5 rows and the cursor at
  // index 3, one step goes to 4 with eof_ false; the next stays at 4, sets eof_ and returns 0.
  // Loops that call Next until the end thus visit the last row.
  if (destino > ultimo) {
    destino = ultimo;
    eof_ = true;
  } else if (destino < 0) {
    destino = 0;
    bof_ = true;
  }
  // The result is the distance really covered: from index 1, MoveBy(-3) returns -1. Without
  // movement no scroll event is sent.
  int movido = destino - actual_;
  actual_ = destino;
  if (movido != 0) desplazado();
  return movido;
}

void DataSet::Next() { MoveBy(1); }
void DataSet::Prior() { MoveBy(-1); }

// --- Editing

void DataSet::CheckBrowseMode() {
  if (estado_ == EstadoDataSet::dsEdit || estado_ == EstadoDataSet::dsInsert) {
    // An edit in which no field was assigned is cancelled, so an untouched Append leaves no blank
    // record. Post may move the record or hide it, so callers must read actual_ and the view size
    // after this call.
    if (modificado_)
      Post();
    else
      Cancel();
  }
}

void DataSet::aplica_maestro_a_nuevo() {
  ui::DataSet* m = enlace_maestro_.conjunto();
  if (!m || campos_maestro_.empty() || !m->Active()) return;
  std::vector<std::string> nombres = separa_nombres(campos_maestro_);
  // Uses the same pairing as pasa_maestro, so the new record starts with the key values of the
  // master's current row.
  for (size_t i = 0; i < nombres.size() && i < orden_.size(); ++i) {
    Campo* cm = m->FindField(nombres[i]);
    if (!cm) continue;
    int k = orden_[i].campo;
    try {
      // Written straight into the buffer, without asigna_campo: these defaults do not mark the
      // record as modified and send no field notices. A master value that does not fit the field's
      // type leaves a null.
      buffer_[static_cast<size_t>(k)] = convierte(Fields[k].def_, cm->AsString());
    } catch (const ErrorConversion&) {
      buffer_[static_cast<size_t>(k)] = Valor{};
    }
  }
}

void DataSet::comienza_insercion(int posicion) {
  buffer_.assign(static_cast<size_t>(Fields.Count()), Valor{});
  modificado_ = false;
  pos_insercion_ = posicion;
  // The buffer is complete before the state changes, because fija_estado notifies at once and
  // listeners may then read the new row.
  aplica_maestro_a_nuevo();
  bof_ = eof_ = false;
  fija_estado(EstadoDataSet::dsInsert);
  notifica(EventoDatos::CambioConjunto);
}

void DataSet::Append() {
  comprueba_activo();
  CheckBrowseMode();
  // Tells Post to store the record after all the others, including any that the filter hides.
  insercion_al_final_ = true;
  antes_de_ = nullptr;
  comienza_insercion(static_cast<int>(vista_.size()));
}

void DataSet::Insert() {
  comprueba_activo();
  CheckBrowseMode();
  // With no current row the record goes to the end. Otherwise antes_de_ remembers the record it
  // must precede in stored order, which the view index alone cannot tell when some records are
  // hidden.
  insercion_al_final_ = actual_ < 0;
  antes_de_ = actual_ >= 0 ? vista_[static_cast<size_t>(actual_)] : nullptr;
  comienza_insercion(std::max(actual_, 0));
}

void DataSet::Edit() {
  comprueba_activo();
  if (estado_ == EstadoDataSet::dsEdit || estado_ == EstadoDataSet::dsInsert) return;
  // There is nothing to edit in an empty view, so an insertion starts instead.
  if (vista_.empty()) {
    Insert();
    return;
  }
  // Works on a copy, so Cancel can simply discard it and the stored record is unchanged until
  // Post.
  buffer_ = vista_[static_cast<size_t>(actual_)]->valores;
  modificado_ = false;
  fija_estado(EstadoDataSet::dsEdit);
}

void DataSet::Post() {
  comprueba_activo();
  if (estado_ == EstadoDataSet::dsEdit) {
    Registro* r = vista_[static_cast<size_t>(actual_)];
    r->valores = std::move(buffer_);
    buffer_.clear();
    modificado_ = false;
    estado_ = EstadoDataSet::dsBrowse;
    // The record leaves the view when it no longer passes, or moves to its new place.
    bool pasa_aun = pasa(*r);
    // The record is taken out before its place is searched, since a changed key could leave the
    // view unsorted and mislead the binary search. If it no longer passes, the cursor falls on the
    // record after it, or on the new last one.
    if (!pasa_aun || usa_orden()) {
      vista_.erase(vista_.begin() + actual_);
      if (pasa_aun)
        coloca_en_vista(r);
      else if (actual_ >= static_cast<int>(vista_.size()))
        actual_ = static_cast<int>(vista_.size()) - 1;
    }
  } else if (estado_ == EstadoDataSet::dsInsert) {
    auto nuevo = std::make_unique<Registro>();
    nuevo->id = siguiente_id_++;
    // Positions rise along registros_, so last + 1 is free even when deletions left gaps: after 0
    // and 2 comes 3.
    nuevo->pos = registros_.empty() ? 0 : registros_.back()->pos + 1;
    nuevo->valores = std::move(buffer_);
    buffer_.clear();
    modificado_ = false;
    estado_ = EstadoDataSet::dsBrowse;
    // Taken before nuevo is moved away. The pointer stays good because the vector moves the owning
    // pointers and not the records.
    Registro* r = nuevo.get();
    // end() means store it last, which also covers a reference record that is not found.
    auto sitio = registros_.end();
    if (!insercion_al_final_ && antes_de_) {
      sitio = std::find_if(registros_.begin(), registros_.end(),
                           [&](const auto& p) { return p.get() == antes_de_; });
    }
    if (sitio != registros_.end()) {
      // Inserted in the middle of the stored order: number the places again.
      registros_.insert(sitio, std::move(nuevo));
      long long p = 0;
      for (const auto& reg : registros_) reg->pos = p++;
    } else {
      registros_.push_back(std::move(nuevo));
    }
    if (!pasa(*r)) {
      // The new record does not pass the filter: it is kept but not shown.
      if (actual_ >= static_cast<int>(vista_.size())) actual_ = static_cast<int>(vista_.size()) - 1;
    } else if (!usa_orden()) {
      // Without an order the new row stays where it was displayed. With one, its keys choose the
      // place.
      int pos = std::clamp(pos_insercion_, 0, static_cast<int>(vista_.size()));
      vista_.insert(vista_.begin() + pos, r);
      actual_ = pos;
    } else {
      coloca_en_vista(r);
    }
  } else {
    return;
  }
  bof_ = eof_ = vista_.empty();
  // Both notices wait until the records, the view and the cursor agree, so handlers do not see a
  // half-finished state.
  notifica(EventoDatos::CambioEstado);
  notifica(EventoDatos::CambioConjunto);
}

void DataSet::Cancel() {
  if (estado_ != EstadoDataSet::dsEdit && estado_ != EstadoDataSet::dsInsert) return;
  bool era_insercion = estado_ == EstadoDataSet::dsInsert;
  buffer_.clear();
  modificado_ = false;
  estado_ = EstadoDataSet::dsBrowse;
  notifica(EventoDatos::CambioEstado);
  notifica(EventoDatos::CambioConjunto);
  // Leaving an insertion puts the cursor back on the earlier record, which counts as a scroll.
  // Cancelling an edit stays on the same one.
  if (era_insercion && AfterScroll) AfterScroll();
}

void DataSet::Delete() {
  comprueba_activo();
  if (estado_ == EstadoDataSet::dsInsert) {
    Cancel();
    return;
  }
  if (vista_.empty()) throw ErrorDatos(kVacio);
  if (estado_ == EstadoDataSet::dsEdit) {
    buffer_.clear();
    modificado_ = false;
    estado_ = EstadoDataSet::dsBrowse;
    notifica(EventoDatos::CambioEstado);
  }
  Registro* r = vista_[static_cast<size_t>(actual_)];
  // The view's pointer goes first, because erasing from registros_ destroys the record.
  vista_.erase(vista_.begin() + actual_);
  registros_.erase(std::find_if(registros_.begin(), registros_.end(),
                                [&](const auto& p) { return p.get() == r; }));
  // The following record takes the deleted one's index. After deleting the last of 3 rows the
  // index goes from 2 to 1, and after the only row it becomes -1.
  if (actual_ >= static_cast<int>(vista_.size())) actual_ = static_cast<int>(vista_.size()) - 1;
  bof_ = eof_ = vista_.empty();
  notifica(EventoDatos::CambioConjunto);
  if (AfterScroll) AfterScroll();
}

// --- Locate

namespace {
bool coincide_texto(const std::string& campo, const std::string& buscado, OpcionesLocate op) {
  std::string a = (op & loCaseInsensitive) ? mayusculas_ansi(campo) : campo;
  std::string b = (op & loCaseInsensitive) ? mayusculas_ansi(buscado) : buscado;
  return (op & loPartialKey) ? empieza_por(a, b) : a == b;
}
}  // namespace

bool DataSet::Locate(std::string_view campos, const std::vector<ValorBusqueda>& valores,
                     OpcionesLocate opciones) {
  comprueba_activo();
  std::vector<int> indices;
  // Names and counts are checked before CheckBrowseMode, so a wrong call throws without posting or
  // cancelling the open edit.
  for (const std::string& n : separa_nombres(campos)) indices.push_back(FieldByName(n).Index());
  if (indices.empty() || indices.size() != valores.size())
    throw ErrorDatos("Locate: el número de valores no coincide con el de campos");
  CheckBrowseMode();
  // Searches the shown rows from the top, not from the cursor, and stops at the first match. If
  // none matches, no scroll event is sent.
  for (size_t fila = 0; fila < vista_.size(); ++fila) {
    const Registro& r = *vista_[fila];
    bool ok = true;
    for (size_t i = 0; ok && i < indices.size(); ++i) {
      const Valor& v = r.valores[static_cast<size_t>(indices[i])];
      const ValorBusqueda& b = valores[i];
      TipoCampo tipo = Fields[indices[i]].DataType();
      if (tipo == TipoCampo::ftString) {
        ok = coincide_texto(v.nulo ? "" : v.texto, b.texto(), opciones);
      } else if (v.nulo) {
        // A null number is found by blank search text, not by searching for 0.
        ok = recorta(b.texto()).empty();
      } else {
        double x = tipo == TipoCampo::ftInteger ? v.entero : v.real;
        double y;
        // The case and partial-key options do not affect numeric fields. Search text that cannot
        // be read as a number matches no value.
        if (b.es_numero())
          ok = x == b.numero();
        else if (detalle_dataset::lee_numero(b.texto(), y))
          ok = x == y;
        else
          ok = false;
      }
    }
    if (ok) {
      actual_ = static_cast<int>(fila);
      bof_ = eof_ = false;
      desplazado();
      return true;
    }
  }
  return false;
}

// --- Filter and order

void DataSet::SetFilter(std::string_view filtro) {
  if (filtrado_ && activo_) {
    CheckBrowseMode();
    // Parsed before anything is stored, so a faulty expression throws and the former text, filter
    // and view remain.
    auto nuevo = detalle_dataset::analiza_filtro(filtro, Fields);
    filtro_texto_ = std::string(filtro);
    filtro_ = nuevo;
    reconstruye_vista(nullptr);
    termina_cursor_tras_cambio();
  } else {
    // With filtering off or the dataset closed, the text is kept unparsed. Its errors appear when
    // the filter is switched on or the dataset opened.
    filtro_texto_ = std::string(filtro);
    filtro_ = nullptr;
  }
}

void DataSet::SetFiltered(bool filtrado) {
  if (filtrado == filtrado_) return;
  if (!activo_) {
    filtrado_ = filtrado;
    return;
  }
  CheckBrowseMode();
  // Parsing comes before the flag changes, so an invalid filter leaves the dataset unfiltered.
  if (filtrado) filtro_ = detalle_dataset::analiza_filtro(filtro_texto_, Fields);
  filtrado_ = filtrado;
  reconstruye_vista(nullptr);
  termina_cursor_tras_cambio();
}

void DataSet::SetFilterOptions(OpcionesFiltro opciones) {
  if (opciones == opciones_filtro_) return;
  if (activo_) CheckBrowseMode();
  opciones_filtro_ = opciones;
  // The case option is handed to the filter each time a record is tested, so the view is rebuilt
  // but the text need not be parsed again.
  if (activo_ && filtrado_) {
    reconstruye_vista(nullptr);
    termina_cursor_tras_cambio();
  }
}

void DataSet::SetIndexFieldNames(std::string_view campos) {
  std::string antes_campos = indice_campos_, antes_nombre = indice_nombre_;
  if (activo_) CheckBrowseMode();
  indice_campos_ = std::string(campos);
  indice_nombre_.clear();
  // Names cannot be checked before there are fields; SetData works the order out when it builds
  // them.
  if (Fields.Count() == 0) return;
  try {
    prepara_orden();
  } catch (...) {
    // Restores the former settings and works out their order again before passing the error on, so
    // a bad name changes nothing in the sorting.
    indice_campos_ = antes_campos;
    indice_nombre_ = antes_nombre;
    prepara_orden();
    throw;
  }
  if (!activo_) return;
  reconstruye_vista(nullptr);
  // With a master, the order's fields are also the linking fields, so different records may now be
  // shown and the cursor starts again at the top. Without one, the same records are only
  // rearranged and the current one is kept.
  if (enlace_maestro_.conjunto()) {
    termina_cursor_tras_cambio();
  } else {
    notifica(EventoDatos::CambioConjunto);
  }
}

void DataSet::SetIndexName(std::string_view nombre) {
  if (!nombre.empty() && !iguales_sin_mayusculas(nombre, kOrdenPorDefecto) && !BuscaIndice(nombre))
    throw ErrorDatos("Índice '" + std::string(nombre) + "' no encontrado");
  if (activo_) CheckBrowseMode();
  indice_nombre_ = std::string(nombre);
  // Direct field names would take precedence in prepara_orden, so they must be cleared for the
  // named index to take effect.
  indice_campos_.clear();
  if (Fields.Count() == 0) return;
  prepara_orden();
  if (!activo_) return;
  reconstruye_vista(nullptr);
  notifica(EventoDatos::CambioConjunto);
}

const DefIndice* DataSet::BuscaIndice(std::string_view nombre) const {
  for (const DefIndice& d : indices_)
    if (iguales_sin_mayusculas(d.Name, nombre)) return &d;
  return nullptr;
}

void DataSet::AddIndex(std::string_view nombre, std::string_view campos, OpcionesIndice opciones) {
  if (recorta(nombre).empty() || BuscaIndice(nombre) ||
      iguales_sin_mayusculas(nombre, kOrdenPorDefecto))
    throw ErrorDatos("Nombre de índice duplicado o vacío '" + std::string(nombre) + "'");
  if (separa_nombres(campos).empty()) throw ErrorDatos("Índice sin campos");
  // Looks the names up just to make an unknown one throw. Before the fields exist this is left to
  // prepara_orden, when the index is used.
  if (Fields.Count() > 0)
    for (const std::string& n : separa_nombres(campos)) Fields.FieldByName(n);
  indices_.push_back(DefIndice{std::string(nombre), std::string(campos), opciones});
}

void DataSet::DeleteIndex(std::string_view nombre) {
  const DefIndice* d = BuscaIndice(nombre);
  if (!d) throw ErrorDatos("Índice '" + std::string(nombre) + "' no encontrado");
  // Compared before the erase, because d points into indices_ and cannot be used afterwards.
  bool actual = iguales_sin_mayusculas(indice_nombre_, d->Name);
  indices_.erase(indices_.begin() + (d - indices_.data()));
  if (actual) SetIndexName("");
}

// --- Master-detail

void DataSet::EnlaceMaestro::evento_datos(EventoDatos evento, Campo*) {
  // A state change in the master does not alter which rows belong to it. Other events rebuild the
  // detail, including field changes, so it follows values still being typed in the master.
  if (evento == EventoDatos::CambioEstado || !detalle_.activo_) return;
  detalle_.CheckBrowseMode();
  detalle_.reconstruye_vista(nullptr);
  detalle_.termina_cursor_tras_cambio();
}

void DataSet::SetMasterSource(ui::DataSource* fuente) {
  // A dataset cannot be its own master, since its notices would come back to rebuild it.
  if (fuente && fuente->DataSet() == this) throw ErrorDatos("Referencia circular maestro-detalle");
  if (activo_) CheckBrowseMode();
  enlace_maestro_.enlaza(fuente);
  if (!activo_) return;
  // enlaza sends no event, so the view is rebuilt here for the new master.
  reconstruye_vista(nullptr);
  termina_cursor_tras_cambio();
}

void DataSet::SetMasterFields(std::string_view campos) {
  if (activo_) CheckBrowseMode();
  // The names are not checked at this point. pasa_maestro looks them up in the master when records
  // are tested, so the master may be linked or opened later.
  campos_maestro_ = std::string(campos);
  if (!activo_) return;
  reconstruye_vista(nullptr);
  termina_cursor_tras_cambio();
}

// --- Bookmarks

Marca DataSet::GetBookmark() const {
  // A row being inserted has no id yet, so it gives an empty mark. Marks hold the id and not the
  // row, so they survive sorting and filtering.
  if (!activo_ || estado_ == EstadoDataSet::dsInsert || actual_ < 0) return Marca{};
  return Marca{vista_[static_cast<size_t>(actual_)]->id};
}

void DataSet::GotoBookmark(const Marca& marca) {
  comprueba_activo();
  CheckBrowseMode();
  for (size_t i = 0; i < vista_.size(); ++i) {
    if (vista_[i]->id == marca.id && marca) {
      actual_ = static_cast<int>(i);
      bof_ = eof_ = false;
      desplazado();
      return;
    }
  }
  // Reached also when the record exists but the filter or the master hides it; BookmarkValid uses
  // the same rule.
  throw ErrorDatos("Registro no encontrado");
}

bool DataSet::BookmarkValid(const Marca& marca) const {
  if (!marca || !activo_) return false;
  return std::any_of(vista_.begin(), vista_.end(),
                     [&](const Registro* r) { return r->id == marca.id; });
}

int DataSet::CompareBookmarks(const Marca& a, const Marca& b) const {
  // Ranks empty marks first, then shown records by row, then hidden ones in stored order, then
  // unknown ids. With 3 rows shown, a hidden record stored at index 1 ranks 3 + 1 = 4. Two unknown
  // marks compare as equal.
  auto lugar = [&](const Marca& m) -> long long {
    if (!m) return -1;
    for (size_t i = 0; i < vista_.size(); ++i)
      if (vista_[i]->id == m.id) return static_cast<long long>(i);
    for (size_t i = 0; i < registros_.size(); ++i)
      if (registros_[i]->id == m.id) return static_cast<long long>(vista_.size() + i);
    return std::numeric_limits<long long>::max();
  };
  long long x = lugar(a), y = lugar(b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

// --- Rows for grids

DataSet::LecturaFila::LecturaFila(const DataSet& conjunto, int fila)
    : conjunto_(conjunto), anterior_(conjunto.fila_lectura_) {
  // Redirects field reads to this row without moving the cursor or sending notices. The destructor
  // restores the previous value, so uses can nest and an exception does not leave the redirection
  // behind.
  conjunto_.fila_lectura_ = fila;
}

DataSet::LecturaFila::~LecturaFila() { conjunto_.fila_lectura_ = anterior_; }

std::string DataSet::texto_fila(int fila, int campo) const {
  if (!valores_fila(fila)) return "";
  LecturaFila lectura(*this, fila);
  return Fields[campo].AsString();
}

Marca DataSet::marca_fila(int fila) const {
  if (!activo_ || fila < 0 || fila >= filas_mostradas()) return Marca{};
  if (estado_ == EstadoDataSet::dsInsert) {
    if (fila == pos_insercion_) return Marca{};
    if (fila > pos_insercion_) --fila;
  }
  return Marca{vista_[static_cast<size_t>(fila)]->id};
}

void DataSet::ve_a_fila(int fila) {
  comprueba_activo();
  // Selecting the row already current returns before CheckBrowseMode, so an edit in progress stays
  // open.
  if (fila == fila_actual_mostrada() || fila < 0 || fila >= filas_mostradas()) return;
  // Remembered by id because ending the edit can shift rows: with an insertion at 2, displayed row
  // 4 becomes index 3 once it is cancelled. If the record is no longer in the view, the cursor
  // stays where ending the edit left it.
  Marca destino = marca_fila(fila);
  CheckBrowseMode();
  for (size_t i = 0; i < vista_.size(); ++i) {
    if (vista_[i]->id == destino.id) {
      actual_ = static_cast<int>(i);
      bof_ = eof_ = false;
      desplazado();
      return;
    }
  }
}

}  // namespace ui
