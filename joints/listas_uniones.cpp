// Steel, bolt and profile lists of the joint data module, and the bolt steel in force.
//
// The steel list holds, in this order: the structural steels by thickness class (CTE: grades
// S 235 … S 450 of "\PropMat\SteelGrades.txt" with classes t16, t40, t63; otherwise the four
// grades of EN 10025-2 with classes t40, t80), the bolt grades "A4.6" … "A10.9" of the
// national-parameter file, and the reinforcing steels "B-400-S" and "B-500-S". Steel and bolt-grade
// items are read with the point as decimal separator whatever the locale; an item that is no
// number ends its block as a short value does.
//
// Profile tables "\DatosPerfiles\<family>.TXT": after the block header, one profile a line up to
// the line holding "EOCab". The first w - 1 characters (w the family's name width) are the name;
// the rest of the line is split at blanks into fields 1, 2, 3 … Fields 1 to 10 are the profile's
// reals 1 to 10 (field 9, the depth between the flanges, is computed as h - 2·tf for IPN tables),
// fields 11 to 13 are not read, fields 14 to 29 are reals 13 to 28, field 30 is a text and field
// 31 real 29. A field that is no number reads as 999.999.

#include <charconv>
#include <cmath>
#include <limits>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "joints/modulo_uniones.hpp"
#include "ui/servicios.hpp"

namespace joints {

namespace {

constexpr const char* kFinBloque = "EOCab";
constexpr const char* kLogCabeceras = "RUd.LOG";
constexpr int kTitulosPerfil = 29;

// Block and keys of the steel lists.
constexpr const char* kSeccionCTE = "CT-SE-A Tabla 4.1";
constexpr const char* kGradosCTE[] = {"S 235", "S 275", "S 355", "S 450"};
constexpr const char* kClasesCTE[] = {"t16", "t40", "t63"};
constexpr const char* kNormaEN = "EN 10025-2";
constexpr const char* kSeccionTornillos = "1993-1-8:2005 Table 3.1";
constexpr const char* kGradosTornillo[] = {"4.6", "4.8", "5.6", "5.8", "6.8", "8.8", "10.9"};

// The bolt sizes of the bolt list, in order.
constexpr const char* kMetricas[] = {"M12", "M16", "M20", "M22", "M24", "M27", "M30"};

// One profile family: its file and block header under the program folder, the name width and
// the picture shown with its properties.
struct FamiliaPerfiles {
  const char* archivo;
  const char* cabecera;
  int ancho_nombre;
  const char* imagen;
};
constexpr FamiliaPerfiles kFamilias[] = {
    {"\\DatosPerfiles\\HP.TXT", "[HP]", 17, "\\BitMaps\\HP.JPG"},
    {"\\DatosPerfiles\\IPN.TXT", "[IPN]", 10, "\\BitMaps\\IPN.JPG"},
    {"\\DatosPerfiles\\IPE.TXT", "[IPE]", 15, "\\BitMaps\\IPE-DefGeom.JPG"},
    {"\\DatosPerfiles\\HEB.TXT", "[HE-HL]", 15, "\\BitMaps\\IPE-DefGeom.JPG"},
    {"\\DatosPerfiles\\UC.TXT", "[UC]", 20, "\\BitMaps\\HD-DefGeom.JPG"},
    {"\\DatosPerfiles\\HD.TXT", "[HD]", 17, "\\BitMaps\\HD-DefGeom.JPG"},
};

// An item of a steel or bolt-grade value, read with the point as separator; false when it is
// empty or no number.
bool lee_item(const std::string& texto, double& valor) {
  const std::string t = recorta(texto);
  if (t.empty()) return false;
  const double v = convierte_real_local(t, std::numeric_limits<double>::quiet_NaN());
  if (std::isnan(v)) return false;
  valor = v;
  return true;
}

// The items of `texto` between separators; false unless there are exactly `cuantos` and each is
// a number.
bool lee_items(const std::string& texto, char separador, int cuantos, double* valores) {
  int n = 0;
  TCampos campos;
  separa_campos(texto, separador, n, campos);
  if (n != cuantos) return false;
  for (int i = 0; i < cuantos; ++i)
    if (!lee_item(campos[i + 1], valores[i])) return false;
  return true;
}

void anade_acero(TL_Aceros& lista, const std::string& clave, double fy, double fu) {
  lista.Add(TAcero{clave, fy, fu});
}

// Structural steels under the CTE; the first grade without four readable items ends the block.
void anade_aceros_cte(TL_Aceros& lista) {
  const std::string archivo = app::archivo_tipos_acero(CarpetaPrograma);
  for (const char* grado : kGradosCTE) {
    double v[4];
    if (!lee_items(lee_ini(archivo, kSeccionCTE, grado), '|', 4, v)) return;
    for (int c = 0; c < 3; ++c) anade_acero(lista, std::string(grado) + kClasesCTE[c], v[c], v[3]);
  }
}

// Structural steels of EN 10025-2, read as the main window's steel-property table; only a table
// of exactly four grades is taken, up to the first row with an item that is no number.
void anade_aceros_en(TL_Aceros& lista) {
  ui::DataSet tabla;
  for (const char* nombre : {"Denom.", "fy40_MPa", "fu40_MPa", "fy80_MPa", "fu80_MPa"})
    tabla.FieldDefs.Add(nombre, ui::TipoCampo::ftString, 20);
  tabla.CreateDataSet();
  app::lee_tipos_acero(CarpetaPrograma, kNormaEN, tabla);
  if (tabla.RecordCount() != 4) return;
  for (tabla.First(); !tabla.Eof(); tabla.Next()) {
    double v[4];
    for (int i = 0; i < 4; ++i)
      if (!lee_item(tabla.Fields[i + 1].AsString(), v[i])) return;
    const std::string grado = recorta(tabla.Fields[0].AsString());
    anade_acero(lista, grado + "t40", v[0], v[1]);
    anade_acero(lista, grado + "t80", v[2], v[3]);
  }
}

// Bolt grades "A" + grade; false when a grade lacked its two readable items (the later grades
// are then not read).
bool anade_grados_tornillo(TL_Aceros& lista) {
  const std::string archivo = app::archivo_parametros_nacionales(CarpetaPrograma);
  for (const char* grado : kGradosTornillo) {
    double v[2];
    if (!lee_items(lee_ini(archivo, kSeccionTornillos, grado), ' ', 2, v)) return false;
    anade_acero(lista, std::string("A") + grado, v[0], v[1]);
  }
  return true;
}

// The whole number written in `texto` (all of it); false for anything else.
bool entero_exacto(const std::string& texto, int& valor) {
  const char* inicio = texto.data();
  const char* fin = inicio + texto.size();
  const auto r = std::from_chars(inicio, fin, valor);
  return !texto.empty() && r.ec == std::errc() && r.ptr == fin;
}

}  // namespace

void TMiDM1::InicializaDatos(std::string& nombres_perfiles) {
  // Partial factors as read, then those of the joint checks whatever the file held; GammaS stays.
  app::lee_coeficientes_parciales(CarpetaPrograma);
  app::GammaM0 = 1.0;
  app::GammaM1 = 1.0;
  app::GammaM2 = 1.25;
  app::GammaM3 = 1.25;
  app::GammaM3ser = 1.1;
  app::GammaM4 = 1.0;
  app::GammaM5 = 1.0;
  app::GammaM6ser = 1.0;
  app::GammaM7 = 1.1;
  app::GammaC = 1.5;
  app::lee_coeficientes_tornillos(CarpetaPrograma, AlphaV, K2);
  AlphaV = 0.6;
  K2 = 0.9;

  GuardaTablasVacias();

  // The profile families, with the property titles of the language file.
  ListaPerfiles.Clear();
  TitulosPerfiles.clear();
  const std::string textos = CarpetaPrograma + "\\IDIOMAS\\TEXTOS.TXT";
  for (int n = 1; n <= kTitulosPerfil; ++n)
    TitulosPerfiles.push_back(lee_ini(textos, "DBGrid1", "Column[" + std::to_string(n) + "]"));
  nombres_perfiles.clear();
  for (const FamiliaPerfiles& familia : kFamilias) {
    std::string nombres;
    CargaTablaPerfiles(CarpetaPrograma + familia.archivo, familia.cabecera, nombres,
                       familia.ancho_nombre, CarpetaPrograma + familia.imagen);
    nombres_perfiles += nombres;
  }
  TitulosPerfiles.clear();

  CreaListaTornillos();
  CreaListaAceros();

  ChapaUnion = TChapa{};
  SolicitacionesUnion = TSolicitaciones{};
}

void TMiDM1::CreaListaAceros() {
  ListaAceros.Clear();
  CodigoListaAceros = app::CodigoCTE;
  if (app::CodigoCTE != 0)
    anade_aceros_cte(ListaAceros);
  else
    anade_aceros_en(ListaAceros);
  const bool tornillos_completos = anade_grados_tornillo(ListaAceros);
  anade_acero(ListaAceros, "B-400-S", 400, 0);
  anade_acero(ListaAceros, "B-500-S", 500, 0);
  if (!tornillos_completos) {
    const std::string archivo = app::archivo_parametros_nacionales(CarpetaPrograma);
    ui::servicios().caja_mensaje(app::MensajesUniones[150],
                                 app::MensajesUniones[151] + " \"" + archivo + "\"", ui::mbOK,
                                 ui::TipoMensaje::mtError, ui::mrNone);
  }
}

bool TMiDM1::ActualizaListaAceros() {
  if (CodigoListaAceros == app::CodigoCTE) return false;
  CreaListaAceros();
  return true;
}

std::string TMiDM1::OrigenAcero(const std::string& clave) const {
  if (!clave.empty() && clave[0] == 'A')
    return "los grados de tornillo de la tabla [" + std::string(kSeccionTornillos) + "] de " +
           ruta_pantalla(app::archivo_parametros_nacionales(CarpetaPrograma));
  const bool cte = (CodigoListaAceros < 0 ? app::CodigoCTE : CodigoListaAceros) != 0;
  std::string r = "los aceros estructurales de la tabla [" +
                  std::string(cte ? kSeccionCTE : kNormaEN) + "] de " +
                  ruta_pantalla(app::archivo_tipos_acero(CarpetaPrograma)) +
                  (cte ? " (grado y clase de espesor t16, t40 o t63)"
                       : " (grado y clase de espesor t40 o t80)");
  // The table gave none: every key of a plate or a profile is missing.
  bool alguno = false;
  for (int i = 0; i < ListaAceros.Count() && !alguno; ++i) {
    const std::string& c = ListaAceros.GetItem(i)->Clave;
    alguno = !c.empty() && c[0] != 'A' && c.rfind("B-", 0) != 0;
  }
  return alguno ? r : r + ", que no dio ninguno legible";
}

std::string TMiDM1::AvisoAcero(const std::string& clave, const std::string& de) const {
  return "No se encontró el acero \"" + clave + "\"" + (de.empty() ? "" : " " + de) + " en " +
         OrigenAcero(clave) + ".";
}

void TMiDM1::CreaListaTornillos() {
  ListaTR.Clear();
  const std::string archivo = app::archivo_parametros_nacionales(CarpetaPrograma);
  for (const char* designacion : kMetricas) {
    auto tornillo = std::make_unique<TTornilloTR>();
    tornillo->LeeTablaDIN7999(archivo, designacion);
    ListaTR.Add(std::move(tornillo));
  }
}

void TMiDM1::CargaTablaPerfiles(const std::string& archivo, const std::string& cabecera,
                                std::string& nombres, int ancho_nombre,
                                const std::string& imagen) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) {
    // The opener has told why; the family cannot be offered.
    muestra_error_ok("No se encontró " + cabecera + " en " + ruta_pantalla(archivo));
    detiene_programa();
  }
  cabecera_log(cabecera, f, kLogCabeceras);
  LeeTablaPerfiles(f, archivo, nombres, ancho_nombre, imagen);
  f.cierra();
}

void TMiDM1::LeeTablaPerfiles(TArchivoTexto& f, const std::string& archivo, std::string& nombres,
                              int ancho_nombre, const std::string& imagen) {
  const bool es_ipn = contiene(mayusculas(archivo), "IPN.TXT");
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (contiene(linea, kFinBloque)) break;

    const std::string nombre = recorta(copia(linea, 1, ancho_nombre - 1));
    int n = 0;
    TCampos campos;
    separa_campos(copia_desde(linea, ancho_nombre), ' ', n, campos);

    auto perfil = std::make_unique<TPerfil>();
    perfil->Nombre = nombre;
    auto real = [&](int campo) { return convierte_real_local(campos[campo], kValorNoNumerico); };
    for (int c = 1; c <= 10; ++c)
      if (c != 9 || !es_ipn) perfil->Real[c] = real(c);
    if (es_ipn) perfil->Real[9] = perfil->h() - 2 * perfil->tf();
    for (int c = 14; c <= 29; ++c) perfil->Real[c - 1] = real(c);
    // Tables of 29 fields carry no picture text nor a real 29.
    perfil->Imagen = n >= 30 ? campos[30] : std::string();
    perfil->Real[29] = real(31);

    for (int c = 1; c <= kTitulosPerfil; ++c) {
      if (c == 9 && es_ipn) continue;
      PerfilBase->Append();
      PerfilBase->FieldByName("Id").SetAsString(nombre);
      PerfilBase->FieldByName("sDato").SetAsString(
          c <= static_cast<int>(TitulosPerfiles.size()) ? TitulosPerfiles[c - 1] : std::string());
      PerfilBase->FieldByName("sValor").SetAsString(adapta_separador_decimal(campos[c]));
      PerfilBase->FieldByName("sImage").SetAsString(imagen);
      PerfilBase->Post();
    }
    ListaPerfiles.Add(std::move(perfil));
    nombres += nombre + "\n";
  }
}

void TMiDM1::AsignaAceroTornillos() {
  TAcero* acero = nullptr;
  if (TipoUnion() == kUnionP00P) {
    // The bolt is a pin of structural steel: its class follows from the hole diameter.
    const std::string grado = grado_acero(TextoCombo(4));
    const std::string id = Tornillos->FieldByName("sId").AsString();
    int d = 0;
    if (!entero_exacto(copia_desde(id, 2), d)) return;
    const TTornilloTR* tornillo = ListaTR.BuscaPorDiametro(d);
    if (tornillo == nullptr) return;
    acero = ListaAceros.BuscaPorNombre(grado + clase_espesor(tornillo->d0));
  } else {
    acero = ListaAceros.BuscaPorNombre(recorta(TextoCombo(4)));
  }
  if (acero == nullptr) return;
  FybTornillo = acero->fy;
  FubTornillo = acero->fu;
  LlenaPropiedadesTornillo();
}

}  // namespace joints
