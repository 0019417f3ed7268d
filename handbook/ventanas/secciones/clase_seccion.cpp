// The page "Clase de la Sección" of the ULS checks, the plate-buckling boxes and the active
// section's working copy. The parts' no-buckling marks live in the working copy, which every
// switch rewrites and every run puts back; the classification itself is the section model's (both
// passes of EN 1993-1-1 Table 5.2).

#include "handbook/ventanas/secciones/clase_seccion.hpp"

#include <algorithm>
#include <exception>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "ventanas_comunes/ayudas_controles.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/geometria_portico_motor.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/ayudas_dialogos.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/secciones/seccion_generica.hpp"
#include "section/clasificacion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/seccion.hpp"
#include "ui/componentes.hpp"
#include "ui/controles.hpp"

namespace app {

namespace {

constexpr int kMaxPartesClase = 50;
// Section written as last classified, beside the section's working copy.
constexpr const char* kSeccionProvisional = "X-Provisional";
// The project's compactness file, in its auxiliary folder.
constexpr const char* kArchivoCompacidad = "COMPACIDAD.ACT";
// Columns on the menu-bar colour when the class table is formatted: all but "Pos. Aboll.?".
const ConjuntoColumnas kColumnasFijasClase = {0, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int kColumnaAbolladura = 1;

std::string milimetros(double metros, int decimales) {
  return formatea_fijo(metros * 1000.0, decimales);
}

// Part `Parte` of the current record, or 0 when it is not a part of the section.
int parte_del_registro(const ui::DataSet& tabla, const TSeccion& s) {
  int n = 0;
  bool ok = false;
  lee_entero_flag(recorta(tabla.FieldByName("Parte").AsString()), n, ok);
  return ok && n >= 1 && n <= s.datos.num_partes ? n : 0;
}

}  // namespace

void crea_campos_clase_seccion(ui::DataSet& tabla) {
  tabla.FieldDefs.Clear();
  for (const char* campo : CAMPOS_CLASE_SECCION) {
    if (std::string_view(campo) == "Clase")
      tabla.FieldDefs.Add(campo, ui::TipoCampo::ftInteger, admite_columna_entera(campo));
    else
      tabla.FieldDefs.Add(campo, ui::TipoCampo::ftString, 20);
  }
  tabla.CreateDataSet();
}

ui::Admite admite_columna_entera(std::string_view campo) {
  if (campo.starts_with("Clase")) return ui::Admite::entero_entre(0, 4);
  return ui::Admite::entero_desde(1);
}

CasoClasificacion caso_clasificacion(int item) {
  constexpr double pi = std::numbers::pi;
  switch (item) {
    case 1: return {1, 0.0};
    case 2: return {1, pi};
    case 3: return {1, 3.0 * pi / 2.0};
    case 4: return {1, pi / 2.0};
    default: return {0, 0.0};
  }
}

namespace {

std::string con_separador(const std::string& carpeta) {
  return carpeta.empty() || carpeta.back() == '\\' ? carpeta : carpeta + "\\";
}

}  // namespace

std::string carpeta_trabajo_proyecto() {
  return prepara_carpeta_auxiliar_proyecto(CarpetaProyectoActual);
}

namespace {

// The section moved onto its working copy, which is written from what it holds.
void pasa_a_copia_trabajo(TSeccion& s) {
  s.carpeta_seccion = carpeta_trabajo_proyecto();
  s.nombre_archivo = s.datos.nombre + ".SEC";
  s.EscribeSeccionGolt(false, false);
}

}  // namespace

bool es_perfil(const TSeccion& s) { return s.datos.tipo == "PMet"; }

namespace {

bool misma_carpeta(const std::string& a, const std::string& b) {
  return ruta_host(con_separador(a)) == ruta_host(con_separador(b));
}

// A rolled profile of the project's section folder (its variant in the auxiliary folder), or on
// its copy in the auxiliary folder itself.
bool perfil_en_proyecto(const TSeccion& s) {
  return misma_carpeta(s.carpeta_seccion, CarpetaProyectoActual + "SECCIONES\\") ||
         misma_carpeta(s.carpeta_seccion, carpeta_auxiliar_proyecto(CarpetaProyectoActual));
}

}  // namespace

void lleva_perfil_al_proyecto(TSeccion& s) {
  if (!es_perfil(s) || s.carpeta_seccion.empty() || CarpetaProyectoActual.empty() ||
      perfil_en_proyecto(s))
    return;
  const std::string origen = con_separador(s.carpeta_seccion);
  const std::string copia = carpeta_trabajo_proyecto();
  // The profile's file and its variant, whichever of the two the section is read by now.
  std::string base = NombreSeccionSinExtension(s.nombre_archivo);
  if (termina_en(base, "-V")) base.resize(base.size() - 2);
  copia_archivo(origen + base + ".SEC", copia + base + ".SEC");
  const std::string variante = "Auxiliar\\" + base + "-V.SEC";
  if (existe_archivo(origen + variante)) {
    crea_ruta_carpetas(copia + "Auxiliar\\");
    copia_archivo(origen + variante, copia + variante);
  }
  s.carpeta_seccion = copia;
}

std::string archivo_compacidad_proyecto() {
  return carpeta_auxiliar_proyecto(CarpetaProyectoActual) + kArchivoCompacidad;
}

void escribe_compacidad_proyecto(const TSeccion& s) {
  const std::string carpeta = carpeta_trabajo_proyecto();
  if (es_perfil(s) && !contiene(s.datos.nombre, "-V")) {
    // The checks work on the variant, whose parts are the plates.
    const std::string nombre = NombreSeccionSinExtension(s.nombre_archivo);
    if (existe_archivo(carpeta_auxiliar_seccion(s) + nombre + "-V.SEC")) {
      TSeccion variante = s;
      variante.LeeArchivoSec(true, "", true, true);
      variante.EscribeCompacidad(archivo_compacidad_proyecto());
      return;
    }
  }
  s.EscribeCompacidad(archivo_compacidad_proyecto());
}

bool en_copia_trabajo(const TSeccion& s) {
  return !es_perfil(s) && !s.carpeta_seccion.empty() &&
         ruta_host(con_separador(s.carpeta_seccion)) ==
             ruta_host(carpeta_auxiliar_proyecto(CarpetaProyectoActual));
}

std::string carpeta_auxiliar_seccion(const TSeccion& s) {
  // A rolled profile's variant lies beside the profile's file, in its "Auxiliar" folder.
  if (es_perfil(s)) return con_separador(s.carpeta_seccion) + "Auxiliar\\";
  return carpeta_auxiliar_proyecto(CarpetaProyectoActual);
}

void nombra_archivo_trabajo(TSeccion& s, const std::string& nombre) {
  s.datos.nombre = nombre;
  s.nombre_archivo = nombre + ".SEC";
  s.carpeta_seccion = carpeta_trabajo_proyecto();
}

void relee_seccion_clase(TSeccion& seccion) {
  // A rolled profile not yet switched becomes its shear-area variant here (the auxiliary file is
  // the variant): the plate-part table, built for the profile's parts, is rebuilt for the
  // variant's, as when the shear checks switch it themselves.
  lleva_perfil_al_proyecto(seccion);
  const bool cambia_a_variante = es_perfil(seccion) && !contiene(seccion.datos.nombre, "-V");
  seccion.LeeArchivoSec(true, "", es_perfil(seccion), true);
  if (cambia_a_variante) ReconstruirTablaChapas = 1;
  if (es_perfil(seccion) || en_copia_trabajo(seccion)) return;
  // The user's file, read once: from now on the copy.
  pasa_a_copia_trabajo(seccion);
  seccion.LeeArchivoSec(true, "", false, true);
}

namespace {
// Runs of AbolladuraDeEjecucion under way, and the section's own marks the outermost one keeps
// (null when it keeps none).
int EjecucionesAbolladura = 0;
const std::vector<bool>* CompactasPropias = nullptr;
}  // namespace

AbolladuraDeEjecucion::Cuenta::Cuenta() : exterior(EjecucionesAbolladura++ == 0) {}
void AbolladuraDeEjecucion::Cuenta::termina() {
  if (activa) --EjecucionesAbolladura;
  activa = false;
}

AbolladuraDeEjecucion::AbolladuraDeEjecucion(TGOLTF1& v)
    : ventana_(v), excepciones_(std::uncaught_exceptions()) {
  // A start that throws (the section's file missing, its copy not written) leaves no run under
  // way: the count's own destructor takes it back.
  if (!cuenta_.exterior || SeccionPrincipal == nullptr || SeccionPrincipal->nombre_archivo.empty())
    return;
  TSeccion& s = *SeccionPrincipal;
  relee_seccion_clase(s);
  seccion_ = &s;
  archivo_ = s.ArchivoSeccion();
  for (int n = 1; n <= s.datos.num_partes; ++n)
    compactas_.push_back(s.datos.partes[n].chapa_compacta);
  CompactasPropias = &compactas_;
}

AbolladuraDeEjecucion::~AbolladuraDeEjecucion() {
  cuenta_.termina();
  if (seccion_ == nullptr) return;
  CompactasPropias = nullptr;
  // The section replaced during the run (another opened) has marks of its own.
  if (SeccionPrincipal != seccion_) return;
  TSeccion& s = *seccion_;
  try {
    relee_seccion_clase(s);
    if (s.ArchivoSeccion() != archivo_ ||
        s.datos.num_partes != static_cast<int>(compactas_.size()))
      return;
    for (int n = 1; n <= s.datos.num_partes; ++n)
      s.datos.partes[n].chapa_compacta = compactas_[static_cast<std::size_t>(n - 1)];
    escribe_seccion_clase(s);
    if (std::uncaught_exceptions() == excepciones_) clasifica_sin_mostrar(ventana_);
  } catch (const ErrorPeticion&) {
    // A destructor throws nothing; the message has been shown, and the copy keeps the run's marks
    // until the next run puts the section's back.
  }
}

std::string aviso_abolladura(const TSeccion& s) {
  std::vector<int> compactas;
  int chapas = 0;
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    const parte& p = s.datos.partes[n];
    if (!p.es_chapa) continue;
    ++chapas;
    if (p.chapa_compacta) compactas.push_back(n);
  }
  if (compactas.empty()) return {};
  if (static_cast<int>(compactas.size()) == chapas)
    return "Resultado sin considerar la abolladura de chapas delgadas";
  std::string partes;
  for (int n : compactas) partes += (partes.empty() ? "" : ", ") + std::to_string(n);
  return (compactas.size() == 1 ? "Resultado sin considerar la abolladura de la chapa de la parte "
                                : "Resultado sin considerar la abolladura de las chapas de las "
                                  "partes ") +
         partes;
}

namespace {
constexpr int kAnchoAviso = 520, kAltoAviso = 17;
}  // namespace

void crea_aviso_abolladura(TGOLTF1& v, const ui::CheckBox& casilla, bool debajo) {
  constexpr int kSeparacion = 8;
  const int izquierda = debajo ? casilla.Left : casilla.Left + casilla.Width + kSeparacion;
  const int arriba = debajo ? casilla.Top + casilla.Height + 2 : casilla.Top;
  // No width until it has something to say: it then takes the room its bar leaves.
  crea_con_titulo<ui::Label>(v, "Aviso" + casilla.Name, casilla.Parent(), izquierda, arriba, 0,
                             kAltoAviso, "");
}

void muestra_aviso_abolladura(TGOLTF1& v, const ui::CheckBox& casilla, const TSeccion& s) {
  auto* aviso = dynamic_cast<ui::Label*>(v.FindControl("Aviso" + casilla.Name));
  if (aviso == nullptr) return;
  aviso->Caption = aviso_abolladura(s);
  // Up to the next control on its right (the report button of a bar), at most kAnchoAviso.
  int derecha = aviso->Left + kAnchoAviso;
  if (const ui::Control* padre = aviso->Parent()) {
    if (padre->Width > aviso->Left) derecha = std::min(derecha, padre->Width);
    for (const ui::Control* c : padre->Controls())
      if (c != aviso && c->Visible && c->Left > aviso->Left &&
          c->Top < aviso->Top + aviso->Height && aviso->Top < c->Top + c->Height)
        derecha = std::min(derecha, c->Left - 2);
  }
  aviso->Width = aviso->Caption.empty() ? 0 : std::max(derecha - aviso->Left, 0);
}

void borra_aviso_abolladura(TGOLTF1& v, const ui::CheckBox& casilla) {
  if (auto* aviso = dynamic_cast<ui::Label*>(v.FindControl("Aviso" + casilla.Name))) {
    aviso->Caption.clear();
    aviso->Width = 0;
  }
}

PaginaELUOculta::PaginaELUOculta() { MostrarPaginaELU = false; }
PaginaELUOculta::~PaginaELUOculta() { MostrarPaginaELU = true; }

void clasifica_sin_mostrar(TGOLTF1& v) {
  MostrarClase = false;
  try {
    v.ClasedelaSeccion1Click();
  } catch (...) {
    MostrarClase = true;
    throw;
  }
  MostrarClase = true;
}

namespace {

// Writes the section under its record's name beside its working copy (carpeta_auxiliar_seccion),
// its own folder and file name kept.
void escribe_junto_a_copia(TSeccion& s) {
  if (es_perfil(s) || en_copia_trabajo(s)) {
    s.EscribeSeccionGolt(false, es_perfil(s));
    return;
  }
  const std::string carpeta = s.carpeta_seccion;
  s.carpeta_seccion = carpeta_trabajo_proyecto();
  try {
    s.EscribeSeccionGolt(false, false);
  } catch (...) {
    s.carpeta_seccion = carpeta;
    throw;
  }
  s.carpeta_seccion = carpeta;
}

}  // namespace

void escribe_seccion_eficaz(TSeccion& s) {
  const std::string nombre = s.datos.nombre, archivo = s.nombre_archivo;
  s.datos.nombre = "SecEficaz";
  s.nombre_archivo = "SecEficaz";
  try {
    escribe_junto_a_copia(s);
  } catch (...) {
    s.datos.nombre = nombre;
    s.nombre_archivo = archivo;
    throw;
  }
  s.datos.nombre = nombre;
  s.nombre_archivo = archivo;
}

void escribe_seccion_clase(TSeccion& seccion) {
  if (!es_perfil(seccion) && !en_copia_trabajo(seccion)) {
    pasa_a_copia_trabajo(seccion);
    return;
  }
  seccion.EscribeSeccionGolt(false, es_perfil(seccion));
}

int ClasificaSeccion(TGOLTF1& v, TSeccion& s, ui::DataSet& tabla) {
  if (v.DBGridELU1 != nullptr)
    for (int i = 0; i < v.DBGridELU1->Columns.Count(); ++i)
      v.DBGridELU1->Columns[i].ReadOnly = false;
  tabla.EmptyDataSet();

  // A rolled profile is classified on its plate variant, as every check takes it.
  if (es_perfil(s) && !contiene(s.datos.nombre, "-V")) relee_seccion_clase(s);

  const CasoClasificacion caso =
      caso_clasificacion(v.RadioGroupELU1 != nullptr ? v.RadioGroupELU1->ItemIndex : 0);
  TEnteros clases;
  s.ClasificaPlastico(caso.modo, clases, caso.angulo, 0.0, 10.0, true, -99.0, -99.0);
  const int clase = s.ClasificaElastico(caso.modo, clases, caso.angulo, 0.0, 10.0, true, -99.0,
                                        -99.0);
  // The passes point the plates at their class laws: the file gives the section back.
  relee_seccion_clase(s);

  const int np = std::min(s.datos.num_partes, kMaxPartesClase);
  for (int p = 1; p <= np; ++p) {
    const parte& pt = s.datos.partes[p];
    tabla.Append();
    tabla.FieldByName("Parte").SetAsString(std::to_string(p));
    const char* chapa[] = {"c1 [mm]", "b [mm]", "c2 [mm]", "e [mm]"};
    const double valores[] = {pt.chapa_c1, pt.chapa_b1, pt.chapa_c2, pt.chapa_e1};
    for (int i = 0; i < 4; ++i)
      tabla.FieldByName(chapa[i]).SetAsString(pt.es_chapa ? milimetros(valores[i], 0) : "-");
    tabla.FieldByName("fy [MPa]")
        .SetAsString(formatea_fijo(s.materiales.leyes[pt.ley].resistencia / 1000.0, 0));

    // The part's own centroid; a part without area (a bar row without bars) has none: "-".
    double yg = 0.0, zg = 0.0;
    const bool con_centroide = centroide_parte(s, p, yg, zg);
    tabla.FieldByName("yg [mm]").SetAsString(con_centroide ? milimetros(yg, 2) : "-");
    tabla.FieldByName("zg [mm]").SetAsString(con_centroide ? milimetros(zg, 2) : "-");

    const bool abolla = pt.es_chapa && !pt.chapa_compacta;
    tabla.FieldByName("Pos. Aboll.?")
        .SetAsString(texto_idioma(abolla ? kTextoAbolladuraSi : kTextoAbolladuraNo));
    tabla.FieldByName("Clase").SetAsInteger(p - 1 < clases.longitud() ? clases[p - 1] : 0);
    tabla.Post();
  }
  tabla.First();

  // The section as classified, under the provisional name, beside the other auxiliary sections.
  const std::string nombre = s.datos.nombre;
  const std::string auxiliar = carpeta_auxiliar_seccion(s);
  if (!existe_carpeta(auxiliar)) crea_ruta_carpetas(auxiliar);
  s.datos.nombre = kSeccionProvisional;
  try {
    escribe_junto_a_copia(s);
  } catch (...) {
    s.datos.nombre = nombre;
    throw;
  }
  s.datos.nombre = nombre;
  relee_seccion_clase(s);

  if (v.LabelELU2 != nullptr) v.LabelELU2->Caption = std::to_string(clase);
  if (v.DBGridELU1 != nullptr) {
    for (int i = 0; i < v.DBGridELU1->Columns.Count(); ++i)
      v.DBGridELU1->Columns[i].ReadOnly = i != kColumnaAbolladura;
  }
  return clase;
}

// ------------------------------------------------------------------------------------------------
// The class page

void TGOLTF1::DisenaPaginaClaseSeccion() {
  ui::TabSheet* hoja = ELUTabSheet1;
  RadioGroupELU1 =
      crea_con_titulo<ui::RadioGroup>(*this, "RadioGroupELU1", hoja, 8, 8, 185, 120, "Esfuerzo");
  for (const char* item : {"Compresión pura", "Flexión y-y (+)", "Flexión y-y (-)",
                           "Flexión z-z (+)", "Flexión z-z (-)"})
    RadioGroupELU1->Items.Add(item);
  RadioGroupELU1->ItemIndex = 0;
  LabelELU1 =
      crea_con_titulo<ui::Label>(*this, "LabelELU1", hoja, 8, 140, 120, 13, "Clase de la sección:");
  LabelELU2 = crea_con_titulo<ui::Label>(*this, "LabelELU2", hoja, 132, 140, 40, 13, "");

  const int ancho = hoja->Width;
  constexpr int kIzquierdaDibujo = 200, kAltoDibujo = 300, kArribaRejilla = 316;
  ImageELU1 = crea<ui::Image>("ImageELU1", hoja, kIzquierdaDibujo, 8,
                              std::max(ancho - kIzquierdaDibujo - 8, 100), kAltoDibujo);

  ClientDataSetELU1 = crea_componente<ui::DataSet>("ClientDataSetELU1");
  crea_campos_clase_seccion(*ClientDataSetELU1);
  DataSourceELU1 = crea_componente<ui::DataSource>("DataSourceELU1");
  DataSourceELU1->SetDataSet(ClientDataSetELU1);
  DBGridELU1 = crea<ui::DBGrid>("DBGridELU1", hoja, 0, kArribaRejilla, ancho,
                                std::max(hoja->Height - kArribaRejilla, 120));
  DBGridELU1->SetDataSource(DataSourceELU1);
  DBGridELU1->Columns.Clear();
  for (const char* campo : CAMPOS_CLASE_SECCION) {
    ui::Columna& c = DBGridELU1->Columns.Add();
    c.FieldName = campo;
    c.Title.Alignment = ui::AlineacionTexto::taCenter;
  }

  ClasedelaSeccion1->OnClick = [this] { ClasedelaSeccion1Click(); };
  // Another load case chosen classifies the active section again, as the menu item does.
  RadioGroupELU1->OnClick = [this] {
    if (SeccionCargada && SeccionPrincipal != nullptr) ClasedelaSeccion1Click();
  };
}

void TGOLTF1::ClasedelaSeccion1Click() {
  formatea_rejilla_secciones(*DBGridELU1, kColumnasFijasClase);
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  if (MostrarClase) {
    PageControlELU1->SetActivePageIndex(0);
    dibuja_seccion_ejes_propios(s, *ImageELU1, 0, true, false, 0.2);
  }
  ClasificaSeccion(*this, s, *ClientDataSetELU1);
  if (MostrarClase) {
    ELU_1->TabVisible = true;
    ELUTabSheet1->TabVisible = true;
  }
  MarcaPestanasPagina(CodigoMarcas::PageControlELU1);
  if (ui::TabSheet* activa = PageControlELU1->ActivePage())
    activa->ImageIndex = IMAGEN_PESTANA_MARCADA;
}

// ------------------------------------------------------------------------------------------------
// Buckling boxes

void TGOLTF1::MarcaAbolladuraEnRejilla(const ui::CheckBox& casilla, ui::DataSet& partes) {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  relee_seccion_clase(s);
  const bool considera = casilla.Checked;
  const std::string& marca = texto_idioma(considera ? kTextoAbolladuraSi : kTextoAbolladuraNo);
  for (partes.First(); !partes.Eof(); partes.Next()) {
    const int p = parte_del_registro(partes, s);
    partes.Edit();
    partes.FieldByName("Pos. Aboll.?")
        .SetAsString(p != 0 && s.datos.partes[p].es_chapa ? marca : std::string("-"));
    partes.Post();
  }
  partes.First();
  // The section's own marks stay: the page's next run takes the box and the table.
}

void TGOLTF1::AplicaAbolladuraSeccion(const ui::CheckBox& casilla, bool usa_archivo) {
  if (SeccionPrincipal == nullptr) return;
  TSeccion& s = *SeccionPrincipal;
  relee_seccion_clase(s);
  if (casilla.Checked && usa_archivo) {
    // The buckling choices saved for the section; without them its own marks, as the run found
    // them (another box may have been applied since).
    const std::string compacidad = archivo_compacidad_proyecto();
    if (!CarpetaProyectoActual.empty() && existe_archivo(compacidad)) {
      s.LeeCompacidad(compacidad);
    } else if (CompactasPropias != nullptr &&
               static_cast<int>(CompactasPropias->size()) == s.datos.num_partes) {
      for (int n = 1; n <= s.datos.num_partes; ++n)
        s.datos.partes[n].chapa_compacta = (*CompactasPropias)[static_cast<std::size_t>(n - 1)];
    }
  } else {
    for (int n = 1; n <= s.datos.num_partes; ++n)
      if (s.datos.partes[n].es_chapa) s.datos.partes[n].chapa_compacta = !casilla.Checked;
  }
  escribe_seccion_clase(s);
}

void TGOLTF1::CheckBoxNNeg1Click(const ui::CheckBox& c, ui::DataSet& t) {
  MarcaAbolladuraEnRejilla(c, t);
}
void TGOLTF1::CheckBoxMyuPos1Click(const ui::CheckBox& c, ui::DataSet& t) {
  MarcaAbolladuraEnRejilla(c, t);
}
void TGOLTF1::CheckBoxMyuNeg1Click(const ui::CheckBox& c, ui::DataSet& t) {
  MarcaAbolladuraEnRejilla(c, t);
}
void TGOLTF1::CheckBoxMzuPos1Click(const ui::CheckBox& c, ui::DataSet& t) {
  MarcaAbolladuraEnRejilla(c, t);
}
void TGOLTF1::CheckBoxMzuNeg1Click(const ui::CheckBox& c, ui::DataSet& t) {
  MarcaAbolladuraEnRejilla(c, t);
}
void TGOLTF1::CheckBoxELS1Click(const ui::CheckBox& c, ui::DataSet& t) {
  MarcaAbolladuraEnRejilla(c, t);
}
// The diagrams' boxes act when their diagram runs (AbolladuraDeEjecucion): a click leaves the
// section's own marks as they are.
void TGOLTF1::CheckBoxMomCurv1Click(const ui::CheckBox&) {}
void TGOLTF1::CheckBoxIntMyMz1Click(const ui::CheckBox&) {}

}  // namespace app
