// The joint templates: a new joint of the chosen kind filled from its section of the joint-template
// file, and the definition area laid out for its kind.
//
// Template file: CarpetaPrograma + "\Golt\DimPorticosTipo.txt", read as an ini file: one section
// per joint code ("FB", "F00B" … "P00P"), each key a list of items separated by "|". A key must
// have exactly its number of items or the load stops there with the failure box (joint messages
// 150 and 151, then the file, the section and the key, each between double quotes); "Refuerzo"
// and "Cartela" with another count write nothing and the load goes on. Numeric items reach the
// tables with the system's decimal separator; steel, profile and concrete names set the text of
// their combo. What was written before a failure stays (nothing is rolled back).
//
// The rows of the input tables are read by position (see lectores_uniones.cpp): a label row
// without value keeps its place, so the order of the rows written here is the readers' order.
//
// Joint messages read here (app::MensajesUniones): 18, 23, 24, 81, 82, 242, 245 captions of the
// definition area; 49, 50, 51, 55, 74, 75, 79, 80, 248, 249, 250, 278 bolt-row names and distance
// groups; 73 the plate's distance to the profile; 76, 77, 78 the cover plates; 243, 244, 247 the
// pin's gussets; 149 the partial factor of the forces; 150, 151 the failure box.
//
// Some controls the layout names are not (yet) on the frame (Panel3, Panel11…Panel37, Label2,
// Label3, Label9, Label10, Label44, Label45, GroupBox8, GroupBox12, GroupBox19, GroupBox28,
// GroupBox36): they are looked up by name and left alone while absent.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/ventanas/marco_uniones.hpp"
#include "ui/dataset.hpp"
#include "ui/servicios.hpp"
#include "ventanas_comunes/titulos_rejillas.hpp"

namespace joints {

namespace {

// Tab image of the page shown.
constexpr int kImagenPestanaActiva = 40;
// A number that is not one.
constexpr double kNoNumero = 999.999;
// Width of every column of the bolt-row grid.
constexpr int kAnchoColumnaDistancias = 100;

std::string archivo_plantillas() { return CarpetaPrograma + "\\Golt\\DimPorticosTipo.txt"; }

// The template section of a joint type; "" for a type the family does not have.
std::string codigo_frontal(int tipo) {
  static const std::map<int, std::string> codigos = {
      {kUnionFB, "FB"},       {kUnionF00B, "F00B"}, {kUnionF01B, "F01B"}, {kUnionF00BC, "F00BC"},
      {kUnionF01BC, "F01BC"}, {kUnionF10B, "F10B"}, {kUnionF20B, "F20B"}};
  const auto i = codigos.find(tipo);
  return i != codigos.end() ? i->second : std::string();
}

std::string codigo_lateral(int tipo) {
  if (tipo == kUnionL00B) return "L00B";
  if (tipo == kUnionL00BC) return "L00BC";
  if (tipo == kUnionP00P) return "P00P";
  return "";
}

void fija_combo(ui::ComboBoxEx& c, const std::string& texto) {
  c.Text = texto;
  c.ItemIndex = c.Items.IndexOf(texto);
}

// The key sequence of one section: each key is read only while every earlier one had its count.
class Secuencia {
 public:
  Secuencia(std::string archivo, std::string seccion)
      : archivo_(std::move(archivo)), seccion_(std::move(seccion)) {}

  bool Correcta() const { return fallida_.empty() && !rota_; }

  // The items of a key when it has exactly `n`; otherwise the sequence stops at that key.
  std::optional<TListaTextos> Lee(const std::string& clave, size_t n) {
    if (!Correcta()) return std::nullopt;
    TListaTextos v = lee_lista_ini(archivo_, seccion_, clave, "|");
    if (v.size() != n) {
      fallida_ = clave;
      return std::nullopt;
    }
    return v;
  }
  // The items of a key whose wrong count writes nothing but lets the sequence go on.
  std::optional<TListaTextos> LeeOpcional(const std::string& clave, size_t n) {
    if (!Correcta()) return std::nullopt;
    TListaTextos v = lee_lista_ini(archivo_, seccion_, clave, "|");
    if (v.size() != n) return std::nullopt;
    return v;
  }
  // A type outside the family: fails at once, with an empty section and key.
  void Rompe() {
    rota_ = true;
    seccion_.clear();
  }

  // The failure box: the file, the section and the failing key, each between double quotes.
  void Avisa() const {
    ui::servicios().caja_mensaje(
        mensaje_uniones(150),
        mensaje_uniones(151) + " \"" + archivo_ + "\" \"" + seccion_ + "\" \"" + fallida_ + "\"",
        ui::mbOK, ui::TipoMensaje::mtError, ui::mrNone);
  }

 private:
  std::string archivo_, seccion_, fallida_;
  bool rota_ = false;
};

// Appends a row (label, value) to a two-column value table; no value leaves it null.
void fila(ui::DataSet& t, const std::string& dato, const std::optional<std::string>& valor) {
  t.Append();
  t.Fields[0].SetAsString(dato);
  if (valor) t.Fields[1].SetAsString(*valor);
  t.Post();
}

std::string numero_adaptado(const std::string& item) { return adapta_separador_decimal(item); }

// Appends value rows: labels[i] takes item desde + i.
void filas(ui::DataSet& t, const std::vector<std::string>& rotulos, const TListaTextos& v,
           size_t desde) {
  for (size_t i = 0; i < rotulos.size(); ++i) fila(t, rotulos[i], numero_adaptado(v[desde + i]));
}

// Appends the DistTR rows of one bolt row.
void filas_tr(ui::DataSet& t, const std::string& nivel, const std::vector<std::string>& rotulos,
              const TListaTextos& v) {
  for (size_t i = 0; i < rotulos.size(); ++i) {
    t.Append();
    t.FieldByName("IdTR").SetAsString(nivel);
    t.FieldByName("sDato").SetAsString(rotulos[i]);
    t.FieldByName("sValor").SetAsString(numero_adaptado(v[i]));
    t.Post();
  }
}

// Appends a DistPerfil row.
void fila_perfil(ui::DataSet& t, const std::string& id, const std::string& dato,
                 const std::string& valor) {
  t.Append();
  t.FieldByName("sId").SetAsString(id);
  t.FieldByName("sDato").SetAsString(dato);
  t.FieldByName("sValor").SetAsString(numero_adaptado(valor));
  t.Post();
}

// A picture of the program's "\BitMaps\Uniones\" folder, when the file exists; the image
// remembers its path. Without the file the image is emptied, so that neither the window nor the
// report shows the previous joint's picture. A picture that cannot be decoded leaves the image as
// it was: the joint's data do not depend on it.
bool carga_imagen(ui::Image& imagen, const std::string& nombre) {
  const std::string ruta = CarpetaPrograma + "\\BitMaps\\Uniones\\" + nombre;
  if (!existe_fichero(ruta)) {
    imagen.Picture.Clear();
    imagen.HelpKeyword.clear();
    return false;
  }
  try {
    imagen.Picture.LoadFromFile(ruta);
  } catch (const ui::ErrorImagen&) {
    return false;
  }
  imagen.HelpKeyword = ruta;
  return true;
}

void imagenes_frontal(TFrGoltUniones& m, const std::string& codigo) {
  carga_imagen(*m.Image3, codigo + "_01.jpg");
  carga_imagen(*m.Image4, codigo + "chapa.jpg");
}

void imagen_lateral(TFrGoltUniones& m, const std::string& codigo) {
  // The drawing first (our metafiles are drawings of the same base name), then the photograph.
  if (!carga_imagen(*m.Image3, codigo + "_01.svg")) carga_imagen(*m.Image3, codigo + "_01.jpg");
}

// Every table positioned on its first row.
void primeras_filas(TMiDM1& dm) {
  for (ui::DataSet* t : {dm.Solicitaciones, dm.ChapaFrontal, dm.Tornillos, dm.DistTR,
                         dm.DistPerfil, dm.Refuerzo, dm.ArmPasiva, dm.Losa})
    if (t->Active()) t->First();
}

// Common start of both loaders: the type and its caption on the definition area, which opens,
// and the first page shown.
void prepara_carga(TFrGoltUniones& m, const ui::ToolButton& boton) {
  m.JvRollOut1->Tag = boton.Tag;
  m.JvRollOut1->Hint = boton.Hint;
  m.Panel2->Caption = boton.Hint + "  ";
  m.ActivaDefinicion(true);
  m.PageControl1->SetActivePageIndex(0);
  m.PageControl1->Enabled = true;
  if (ui::TabSheet* p = m.PageControl1->ActivePage()) p->ImageIndex = kImagenPestanaActiva;
}

// "Perfiles": the profile steel and the base profile, which is then selected.
void lee_perfiles(TFrGoltUniones& m, Secuencia& s) {
  if (auto v = s.Lee("Perfiles", 2)) {
    fija_combo(*m.ComboBoxEx1, (*v)[0]);
    fija_combo(*m.ComboBoxEx2, (*v)[1]);
    m.CambiaPerfilBase();
  }
}

// "Armadura pasiva" and "Losa" of a composite joint (the slab's row labels by family).
void lee_armadura_losa(TFrGoltUniones& m, TMiDM1& dm, Secuencia& s,
                       const std::vector<std::string>& rotulos_losa) {
  if (auto v = s.Lee("Armadura pasiva", 4)) {
    fija_combo(*m.ComboBoxEx5, (*v)[0]);
    filas(*dm.ArmPasiva, {"n", "Ø [mm]", "z [mm]"}, *v, 1);
  }
  if (auto v = s.Lee("Losa", rotulos_losa.size() + 1)) {
    fija_combo(*m.ComboBoxEx6, (*v)[0]);
    filas(*dm.Losa, rotulos_losa, *v, 1);
    dm.LeeArmaduraLosa();
  }
}

// The end of both loaders: the layout and the drawing, or the failure box.
void termina_carga(TFrGoltUniones& m, TMiDM1& dm, const Secuencia& s) {
  primeras_filas(dm);
  if (s.Correcta()) {
    m.AdaptaMarcoTipoUnion();
    dm.UnionCargada = true;
    m.DibujaUnion();
  } else {
    s.Avisa();
  }
}

// --- Layout helpers: controls looked up by name, left alone when the frame lacks them.

ui::Control* busca(TFrGoltUniones& m, const char* nombre) { return m.FindControl(nombre); }

void visible(TFrGoltUniones& m, const char* nombre, bool v) {
  if (ui::Control* c = busca(m, nombre)) c->Visible = v;
}

void titulo(TFrGoltUniones& m, const char* nombre, const std::string& texto) {
  if (ui::Control* c = busca(m, nombre)) c->Caption = texto;
}

void columnas(ui::DBGrid& g, std::initializer_list<const char*> nombres, bool v) {
  for (int i = 0; i < g.Columns.Count(); ++i)
    for (const char* n : nombres)
      if (g.Columns[i].FieldName == n) g.Columns[i].Visible = v;
}

// The profile combo and its label moved to the diagonal combo's top minus `subida`.
void coloca_perfil(TFrGoltUniones& m, int subida) {
  const int top = m.ComboBoxEx7->Top - subida;
  m.ComboBoxEx2->Top = top;
  if (ui::Control* l = busca(m, "Label2")) l->Top = top;
}

}  // namespace

// ------------------------------------------------------------------------------------------------
// End-plate joints

void TFrGoltUniones::ToolButton1Click() {
  TMiDM1* dm = MiDM1;
  if (dm == nullptr) return;
  SigueCodigo();
  dm->UnionCargada = false;
  for (ui::DataSet* t : {dm->Refuerzo, dm->ArmPasiva, dm->Losa}) dm->CargaTablaVacia(*t);
  dm->LeeRefuerzo();
  dm->LeeArmaduraLosa();
  prepara_carga(*this, *ToolButton1);

  const int tipo = TipoUnion();
  const std::string codigo = codigo_frontal(tipo);
  Secuencia s(archivo_plantillas(), codigo);
  if (codigo.empty()) {
    s.Rompe();
    termina_carga(*this, *dm, s);
    return;
  }
  const bool fb = tipo == kUnionFB;
  const bool diagonal = tipo == kUnionF10B || tipo == kUnionF20B;
  const bool mixta = tipo == kUnionF00BC || tipo == kUnionF01BC;

  lee_perfiles(*this, s);
  if (auto v = s.Lee("Solicitaciones", 5)) {
    dm->CargaTablaVacia(*dm->Solicitaciones);
    filas(*dm->Solicitaciones,
          {"NEd [kN]", "VEd [kN]", fb ? "My,Ed [KNm]" : "My,Ed [kNm]", "X", mensaje_uniones(149)},
          *v, 0);
    dm->LeeSolicitaciones();
  }
  if (auto v = s.Lee("Perfil base", 1)) {
    dm->CargaTablaVacia(*dm->DistPerfil);
    fila_perfil(*dm->DistPerfil, "Perfil base", mensaje_uniones(73), (*v)[0]);
    dm->LeeDistanciasPerfil();
  }
  if (auto v = s.Lee("Chapa Frontal", 8)) {
    dm->CargaTablaVacia(*dm->ChapaFrontal);
    fija_combo(*ComboBoxEx3, (*v)[0]);
    filas(*dm->ChapaFrontal,
          {"b [mm]", "h [mm]", "t [mm]", "g [mm]", "mu", "af [mm]", "aw [mm]"}, *v, 1);
    dm->LeeChapas();
    if (!fb) imagenes_frontal(*this, codigo);
  }
  if (s.Correcta() && (tipo == kUnionF01B || tipo == kUnionF01BC || tipo == kUnionF10B)) {
    if (auto v = s.LeeOpcional("Refuerzo", 2)) {
      const bool f10b = tipo == kUnionF10B;
      filas(*dm->Refuerzo, {f10b ? "tc [mm]" : "t [mm]", f10b ? "b [mm]" : "z [mm]"}, *v, 0);
    }
    dm->LeeRefuerzo();
  }
  if (s.Correcta() && tipo == kUnionF20B) {
    if (auto v = s.LeeOpcional("Cartela", 3))
      filas(*dm->Refuerzo, {"bc [mm]", "hc [mm]", "z [mm]"}, *v, 0);
    dm->LeeRefuerzo();
  }

  // The bolt rows: FB three single rows, F00B … F01BC two groups, F10B and F20B two rows.
  std::vector<int> niveles;
  if (fb)
    niveles = {49, 50, 51};
  else if (diagonal)
    niveles = {49, 50};
  else
    niveles = {74, 75};
  if (auto v = s.Lee("TR", niveles.size() + 1)) {
    dm->CargaTablaVacia(*dm->Tornillos);
    fija_combo(*ComboBoxEx4, (*v)[0]);
    for (size_t i = 0; i < niveles.size(); ++i) {
      dm->Tornillos->Append();
      dm->Tornillos->FieldByName("sDescrip").SetAsString(mensaje_uniones(niveles[i]));
      dm->Tornillos->FieldByName("sId").SetAsString((*v)[i + 1]);
      dm->Tornillos->Post();
    }
    dm->AsignaAceroTornillos();

    struct ClaveNivel {
      const char* clave;
      int nivel;
      std::vector<std::string> rotulos;
    };
    std::vector<ClaveNivel> claves;
    const std::vector<std::string> grupo = {"ny",  "ey [mm]", "my [mm]",
                                            "nz",  "pz [mm]", "mz [mm]"};
    const std::vector<std::string> fila_z = {"ny", "ey [mm]", "my [mm]", "ez [mm]"};
    if (fb)
      claves = {{"TR fila 1", 49, {"ny", "ey [mm]", "ez [mm]"}},
                {"TR fila 2", 50, {"ny", "ey [mm]", "my [mm]", "pz [mm]", "mz [mm]"}},
                {"TR grupo 3", 51, {"ny", "ey [mm]", "my [mm]", "nz", "mz [mm]"}}};
    else if (diagonal)
      claves = {{"TR fila 1", 49, fila_z}, {"TR fila 2", 50, fila_z}};
    else
      claves = {{"TR grupo 1", 74, grupo}, {"TR grupo 2", 75, grupo}};
    bool primera = true;
    for (const ClaveNivel& c : claves)
      if (auto d = s.Lee(c.clave, c.rotulos.size())) {
        if (primera) dm->CargaTablaVacia(*dm->DistTR);
        primera = false;
        filas_tr(*dm->DistTR, mensaje_uniones(c.nivel), c.rotulos, *d);
      }
    dm->LeeTornillosNiveles();
  }
  if (mixta) lee_armadura_losa(*this, *dm, s, {"b [mm]", "h [mm]"});
  if (diagonal)
    if (auto v = s.Lee("Diagonal", 2)) {
      fija_combo(*ComboBoxEx7, (*v)[0]);
      fila_perfil(*dm->DistPerfil, "Diagonal", "Alfa [sex]", (*v)[1]);
      dm->LeeDistanciasPerfil();
    }
  if (fb) imagenes_frontal(*this, codigo);
  termina_carga(*this, *dm, s);
}

// ------------------------------------------------------------------------------------------------
// Splice joints and the pinned joint

void TFrGoltUniones::ToolButton3Click() {
  TMiDM1* dm = MiDM1;
  if (dm == nullptr) return;
  SigueCodigo();
  dm->UnionCargada = false;
  for (ui::DataSet* t : {dm->ArmPasiva, dm->Losa}) dm->CargaTablaVacia(*t);
  dm->LeeArmaduraLosa();
  prepara_carga(*this, *ToolButton3);

  const int tipo = TipoUnion();
  const std::string codigo = codigo_lateral(tipo);
  Secuencia s(archivo_plantillas(), codigo);
  if (codigo.empty()) {
    s.Rompe();
    termina_carga(*this, *dm, s);
    return;
  }
  const bool pasador = tipo == kUnionP00P;

  lee_perfiles(*this, s);
  if (auto v = s.Lee("Solicitaciones", 5)) {
    TSolicitaciones& f = dm->SolicitacionesUnion;
    f.NEd = convierte_real_local((*v)[0], kNoNumero);
    f.VEd = convierte_real_local((*v)[1], kNoNumero);
    f.MEd = convierte_real_local((*v)[2], kNoNumero);
    f.X = convierte_real_local((*v)[3], kNoNumero);
    f.GammaMed = convierte_real_local((*v)[4], kNoNumero);
    ui::DataSet& t = *dm->Solicitaciones;
    dm->CargaTablaVacia(t);
    fila(t, "NEd [kN]", formatea_general_sistema(f.NEd));
    if (pasador) {
      fila(t, "X", formatea_general_sistema(f.X));
    } else {
      fila(t, "VEd [kN]", formatea_general_sistema(f.VEd));
      fila(t, "My,Ed [kNm]", formatea_general_sistema(f.MEd));
    }
    fila(t, mensaje_uniones(149), formatea_general_sistema(f.GammaMed));
    dm->LeeSolicitaciones();
  }

  if (pasador) {
    if (auto v = s.Lee("Cartela Interior", 4)) {
      dm->CargaTablaVacia(*dm->ChapaFrontal);
      fija_combo(*ComboBoxEx3, (*v)[0]);
      fila(*dm->ChapaFrontal, mensaje_uniones(243), std::nullopt);
      filas(*dm->ChapaFrontal, {"Lz [mm]", "Lx [mm]", "t [mm]"}, *v, 1);
    }
    if (auto v = s.Lee("Cartelas Exteriores", 4)) {
      fija_combo(*ComboBoxEx8, (*v)[0]);
      fila(*dm->ChapaFrontal, mensaje_uniones(244), std::nullopt);
      filas(*dm->ChapaFrontal, {"Lz [mm]", "Lx [mm]", "t [mm]"}, *v, 1);
    }
    if (auto v = s.Lee("Parametros Cartela", 4)) {
      fila(*dm->ChapaFrontal, mensaje_uniones(247), std::nullopt);
      filas(*dm->ChapaFrontal, {"Alfa", "e0/L", "eMin [mm]", "c [mm]"}, *v, 0);
      dm->LeeChapas();
      imagen_lateral(*this, codigo);
    }
    if (auto v = s.Lee("TR", 2)) {
      dm->CargaTablaVacia(*dm->Tornillos);
      fija_combo(*ComboBoxEx4, (*v)[0]);
      dm->Tornillos->Append();
      dm->Tornillos->FieldByName("sDescrip").SetAsString(mensaje_uniones(248));
      dm->Tornillos->FieldByName("sId").SetAsString((*v)[1]);
      dm->Tornillos->Post();
      dm->AsignaAceroTornillos();
      if (auto d = s.Lee("TR Bulon", 2)) {
        dm->CargaTablaVacia(*dm->DistTR);
        filas_tr(*dm->DistTR, mensaje_uniones(248), {"ex_i [mm]", "ex_e [mm]"}, *d);
      }
      dm->LeeTornillosNiveles();
    }
    termina_carga(*this, *dm, s);
    return;
  }

  if (auto v = s.Lee("Perfil base", 1)) {
    dm->CargaTablaVacia(*dm->DistPerfil);
    fila_perfil(*dm->DistPerfil, "Perfil base", "g [mm]", (*v)[0]);
    dm->LeeDistanciasPerfil();
  }
  if (auto v = s.Lee("Cubrejuntas", 5)) {
    dm->CargaTablaVacia(*dm->ChapaFrontal);
    fija_combo(*ComboBoxEx3, (*v)[0]);
    fila(*dm->ChapaFrontal, mensaje_uniones(76), std::nullopt);
    filas(*dm->ChapaFrontal, {"b [mm]", "h [mm]", "t [mm]", "mu"}, *v, 1);
  }
  if (auto v = s.Lee("Cubrej. Alas Ext.", 4)) {
    fila(*dm->ChapaFrontal, mensaje_uniones(77), std::nullopt);
    filas(*dm->ChapaFrontal, {"b [mm]", "h [mm]", "t [mm]", "mu"}, *v, 0);
  }
  if (auto v = s.Lee("Cubrej. Alas Int.", 1)) {
    fila(*dm->ChapaFrontal, mensaje_uniones(78), std::nullopt);
    filas(*dm->ChapaFrontal, {"t [mm]"}, *v, 0);
    dm->LeeChapas();
    imagen_lateral(*this, codigo);
  }
  if (auto v = s.Lee("TR", 3)) {
    dm->CargaTablaVacia(*dm->Tornillos);
    fija_combo(*ComboBoxEx4, (*v)[0]);
    for (int i = 0; i < 2; ++i) {
      dm->Tornillos->Append();
      dm->Tornillos->FieldByName("sDescrip").SetAsString(mensaje_uniones(79 + i));
      dm->Tornillos->FieldByName("sId").SetAsString((*v)[static_cast<size_t>(i) + 1]);
      dm->Tornillos->Post();
    }
    dm->AsignaAceroTornillos();
    if (auto d = s.Lee("TR alma", 4)) {
      dm->CargaTablaVacia(*dm->DistTR);
      filas_tr(*dm->DistTR, mensaje_uniones(79), {"nx", "ex [mm]", "nz", "ez [mm]"}, *d);
    }
    if (auto d = s.Lee("TR alas", 5))
      filas_tr(*dm->DistTR, mensaje_uniones(80), {"nx", "ex [mm]", "ny", "ey [mm]", "py0 [mm]"},
               *d);
    dm->LeeTornillosNiveles();
  }
  if (tipo == kUnionL00BC)
    lee_armadura_losa(*this, *dm, s,
                      {"b [mm]", "h [mm]", "b1 [mm]", "h1 [mm]", "m [Es/Ec]", "disc"});
  if (auto v = s.Lee("Dist. Esfuerzos", 1)) {
    RadioButton1->Checked = (*v)[0] == "0";
    RadioButton2->Checked = (*v)[0] == "1";
  }
  termina_carga(*this, *dm, s);
}

// ------------------------------------------------------------------------------------------------
// Layout per joint type

void TFrGoltUniones::AdaptaMarcoTipoUnion() {
  const int tipo = TipoUnion();
  const bool frontal = tipo / 100 == 1;
  const bool empalme = es_empalme(tipo);
  const bool pasador = tipo == kUnionP00P;
  const bool mixta = tipo == kUnionF00BC || tipo == kUnionF01BC;
  const bool diagonal = tipo == kUnionF10B || tipo == kUnionF20B;
  const bool rigidizador = tipo == kUnionF01B || tipo == kUnionF01BC || diagonal;

  // Columns of the bolt-row grid.
  ui::DBGrid& g = *DBGridDistTR;
  for (int i = 0; i < g.Columns.Count(); ++i) g.Columns[i].Visible = false;
  columnas(g, {"Elemento", "ny", "ey", "py", "my", "nz", "ez", "pz", "mz", "z"}, true);
  if (tipo >= kUnionF00B && tipo <= kUnionF01BC) columnas(g, {"pz12"}, true);
  if (empalme) {
    columnas(g, {"z"}, false);
    columnas(g, {"nx", "ex", "px", "exb", "py0", "eyi", "eyb", "ezb"}, true);
  }
  if (pasador) {
    columnas(g, {"nx", "ex", "a", "mx", "nz", "ez", "c"}, true);
    columnas(g, {"ny", "ey", "py", "my", "pz", "mz", "z"}, false);
  }

  // Definition area: defaults, then the type's changes.
  visible(*this, "Label10", rigidizador);
  DBGrid8->Visible = rigidizador;
  titulo(*this, "Label10", mensaje_uniones(tipo == kUnionF20B ? 82 : 23));
  JvRollOut4->Caption = mensaje_uniones(empalme ? 81 : pasador ? 242 : 24);
  titulo(*this, "Label3", mensaje_uniones(pasador ? 245 : 18));
  const bool armadura = mixta || tipo == kUnionL00BC;
  JvRollOut9->Visible = armadura;
  JvRollOut10->Visible = armadura;
  visible(*this, "Label44", diagonal);
  ComboBoxEx7->Visible = diagonal;
  coloca_perfil(*this, diagonal ? ComboBoxEx7->Height : ComboBoxEx7->Height / 2);
  const bool discretizacion = frontal;
  visible(*this, "GroupBox19", discretizacion);
  DBGrid7->Visible = discretizacion;
  visible(*this, "Label45", tipo == kUnionL00BC);
  DBGrid16->Visible = tipo == kUnionL00BC;
  ComboBoxEx8->Visible = pasador;
  Label49->Visible = pasador;
  visible(*this, "Label9", !pasador);
  DBGrid6->Visible = !pasador;

  if (ui::Control* p = busca(*this, "Panel3")) p->Height = DBGridDistTR->Height + 19;
  if (ui::Control* l = busca(*this, "Label9"); l != nullptr && l->Visible)
    DBGrid1->Height = l->Top - 2 - DBGrid1->Top;
  for (int i = 0; i < g.Columns.Count(); ++i) g.Columns[i].Width = kAnchoColumnaDistancias;

  // The definition roll-outs stacked from the top.
  int top = ui::RollOut::TamanoCabecera + 2;  // below the header of JvRollOut1
  for (ui::RollOut* r :
       {JvRollOut11, JvRollOut2, JvRollOut4, JvRollOut9, JvRollOut10, JvRollOut5}) {
    if (!r->Visible) continue;
    r->Top = top;
    top += r->Height;
  }

  // Distance page.
  visible(*this, "Panel11", true);
  visible(*this, "Panel12", true);
  visible(*this, "Panel15", tipo == kUnionFB);
  auto grupo = [](int n) { return " " + mensaje_uniones(n) + " "; };
  GroupBox2->Caption = grupo(49);
  GroupBox3->Caption = grupo(50);
  GroupBox4->Caption = grupo(51);
  titulo(*this, "GroupBox8", grupo(pasador ? 278 : 55));
  titulo(*this, "GroupBox12", grupo(pasador ? 278 : 55));
  if (tipo >= kUnionF00B && tipo <= kUnionF01BC) {
    GroupBox2->Caption = grupo(74);
    GroupBox3->Caption = grupo(75);
  } else if (empalme) {
    GroupBox2->Caption = grupo(79);
    GroupBox3->Caption = grupo(80);
  } else if (pasador) {
    GroupBox2->Caption = grupo(249);
    GroupBox3->Caption = grupo(250);
  }

  // Ultimate-limit-state page.
  const bool palanca = !(mixta || tipo == kUnionL00BC);
  visible(*this, "Panel24", tipo == kUnionFB || mixta || tipo == kUnionL00BC);
  titulo(*this, "GroupBox36", " Fuerzas de palanca: ");
  titulo(*this, "GroupBox28", " Esfuerzos en la armadura pasiva: ");
  visible(*this, "GroupBox36", palanca);
  visible(*this, "GroupBox28", tipo != kUnionFB);
  visible(*this, "Panel25", !empalme);
  visible(*this, "Panel36", tipo == kUnionL00BC);
  visible(*this, "Panel37", empalme);
  lee_tabla_a_dbgrid(app::ArchivoTextos, empalme ? "[DBGridEluResTR_L]" : "[DBGridEluResTR]",
                     *DBGridEluResTR);

  // Serviceability and joint pages.
  visible(*this, "Panel28", !empalme);
  const bool panel34 = diagonal || pasador;
  if (ui::Control* p = busca(*this, "Panel34")) {
    p->Visible = panel34;
    if (panel34) p->Align = ui::Alineacion::alClient;
  }
  visible(*this, "Panel33", !panel34);

  // Tab pages.
  ELU->TabVisible = !pasador;
  ELS->TabVisible = !pasador;
  TabSheet4->TabVisible = frontal;
  CHAPA->TabVisible = empalme;
}

}  // namespace joints
