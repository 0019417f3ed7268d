// The R12 DXF header of the drawing programs and the end of their files.

#include "dxf/cabecera_dxf.hpp"

#include <cctype>
#include <initializer_list>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/grupos_dxf.hpp"

namespace {

// The group code of a one-value HEADER variable; a point writes "10", "20" ("30") instead.
const std::string& codigo_variable(const std::string& nombre) {
  static const std::map<std::string, std::string> codigos = [] {
    std::map<std::string, std::string> m;
    const std::pair<const char*, std::vector<const char*>> tabla[] = {
        {"1", {"$ACADVER", "$DIMBLK", "$DIMPOST", "$DIMAPOST", "$DIMBLK1", "$DIMBLK2", "$MENU"}},
        {"2", {"$DIMSTYLE", "$UCSNAME", "$PUCSNAME"}},
        {"5", {"$HANDSEED"}},
        {"6", {"$CELTYPE"}},
        {"7", {"$TEXTSTYLE"}},
        {"8", {"$CLAYER"}},
        {"50", {"$ANGBASE"}},
        {"62", {"$CECOLOR"}},
        {"40", {"$LTSCALE",    "$TEXTSIZE", "$TRACEWID",  "$DIMSCALE",  "$DIMASZ",    "$DIMEXO",
                "$DIMDLI",     "$DIMRND",   "$DIMDLE",    "$DIMEXE",    "$DIMTP",     "$DIMTM",
                "$DIMTXT",     "$DIMCEN",   "$DIMTSZ",    "$DIMALTF",   "$DIMLFAC",   "$DIMTVP",
                "$DIMTFAC",    "$DIMGAP",   "$SKETCHINC", "$FILLETRAD", "$ELEVATION", "$PELEVATION",
                "$THICKNESS",  "$CHAMFERA", "$CHAMFERB",  "$TDCREATE",  "$TDUPDATE",  "$TDINDWG",
                "$TDUSRTIMER", "$PDSIZE",   "$PLINEWID",  "$USERR1",    "$USERR2",    "$USERR3",
                "$USERR4",     "$USERR5"}},
    };
    for (const auto& [codigo, nombres] : tabla)
      for (const char* n : nombres) m[n] = codigo;
    return m;
  }();
  static const std::string setenta = "70";
  const auto it = codigos.find(nombre);
  return it == codigos.end() ? setenta : it->second;
}

std::string edit_cabecera(int n) { return "Edit" + std::to_string(n); }

// The fields of one line-type entry: the first six values, then the dash lengths 1 to 8.
struct TipoLinea {
  int primero;
  int trazos[8];
};
constexpr TipoLinea kTiposLinea[4] = {
    {170, {268, 269, 272, 273, 322, 317, 316, 274}},
    {337, {187, 197, 198, 199, 267, 255, 254, 253}},
    {345, {53, 155, 176, 177, 186, 185, 180, 179}},
    {353, {359, 360, 167, 157, 166, 168, 169, 178}},
};

// The fields of the eight layers "Layer 0" to "Layer 7": name, flags, colour, line type.
constexpr int kCamposCapasCabecera[8][4] = {
    {181, 182, 183, 184}, {361, 362, 363, 364}, {368, 369, 370, 371}, {375, 376, 377, 378},
    {365, 366, 367, 372}, {373, 374, 379, 380}, {335, 336, 343, 344}, {351, 352, 408, 409},
};

// The first field of each text style; its nine values follow one after another.
constexpr int kEstilos[4] = {188, 381, 390, 399};

// Writes the groups into a file or, without one, records the code of each settings field it
// would write: the layout below is the one source of both.
class Escritor {
 public:
  explicit Escritor(TArchivoTexto& f) : f_(&f) {}
  explicit Escritor(std::map<std::string, int>& codigos) : codigos_(&codigos) {}
  void grupo(const std::string& codigo, const std::string& valor) {
    if (f_ != nullptr) escribe_grupo_dxf(*f_, codigo, valor);
  }
  void campo(const std::string& codigo, const std::string& nombre_campo) {
    if (codigos_ != nullptr)
      (*codigos_)[nombre_campo] = std::stoi(codigo);
    else
      grupo(codigo, AjustesDXF.Texto(nombre_campo));
  }
  void campo(const std::string& codigo, int n) { campo(codigo, edit_cabecera(n)); }
  // The number of dash items of a line type written after its "73" field: what the field holds
  // (any other text than an integer ends the request with ErrorConversion); every item recorded.
  int trazos(int n) const {
    return codigos_ != nullptr ? 8 : convierte_entero_sistema(AjustesDXF.Texto(edit_cabecera(n)));
  }
  // The codes in order, each with the next field from Edit`primero` on.
  void campos(std::initializer_list<const char*> codigos, int primero) {
    for (const char* c : codigos) campo(c, primero++);
  }
  void abre_tabla(const std::string& nombre, const std::string& cuenta) {
    grupo("0", "TABLE");
    grupo("2", nombre);
    grupo("70", cuenta);
  }
  void cierra_tabla() { grupo("0", "ENDTAB"); }

 private:
  TArchivoTexto* f_ = nullptr;
  std::map<std::string, int>* codigos_ = nullptr;
};

// DXF layer names are compared without regard to case (ASCII letters).
bool misma_capa_dxf(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string sin_blancos_capa(const std::string& t) {
  const auto i = t.find_first_not_of(" \t\r");
  if (i == std::string::npos) return "";
  return t.substr(i, t.find_last_not_of(" \t\r") - i + 1);
}

void escribe_secciones(Escritor& e, const std::vector<std::string>& capas_usadas) {
  e.grupo("0", "SECTION");
  e.grupo("2", "HEADER");
  static const char* const kPunto[] = {"10", "20", "30"};
  for (const VariableCabeceraDXF& v : variables_cabecera_dxf()) {
    e.grupo("9", v.nombre);
    if (v.campos.size() == 1) {
      e.campo(codigo_variable(v.nombre), v.campos[0]);
    } else {
      for (std::size_t i = 0; i < v.campos.size(); ++i) e.campo(kPunto[i], v.campos[i]);
    }
  }
  e.grupo("0", "ENDSEC");

  e.grupo("0", "SECTION");
  e.grupo("2", "TABLES");

  e.abre_tabla("VPORT", "2");
  e.grupo("0", "VPORT");
  e.grupo("2", "*ACTIVE");
  e.campo("70", 203);
  e.campos({"10", "20", "11", "21", "12", "22", "13", "23", "14", "24", "15", "25",
            "16", "26", "36", "17", "27", "37", "40", "41", "42", "43", "44", "50",
            "51", "68", "69", "71", "72", "73", "74", "75", "76", "77", "78"},
           204);
  e.cierra_tabla();

  e.abre_tabla("LTYPE", "4");
  for (const TipoLinea& t : kTiposLinea) {
    e.grupo("0", "LTYPE");
    e.campos({"2", "70", "3", "72"}, t.primero);
    e.campo("73", t.primero + 4);
    const int n = e.trazos(t.primero + 4);
    e.campo("40", t.primero + 5);
    for (int k = 1; k <= 8 && k <= n; ++k) e.campo("49", t.trazos[k - 1]);
  }
  e.cierra_tabla();

  // The eight layers of the settings, then every further layer the drawing uses (flags 0, white,
  // continuous line), so that no entity names a layer the table lacks.
  const std::vector<std::string> tabla = capas_tabla_dxf(capas_usadas);
  e.abre_tabla("LAYER", std::to_string(tabla.size()));
  for (const auto& capa : kCamposCapasCabecera) {
    e.grupo("0", "LAYER");
    e.campo("2", capa[0]);
    e.campo("70", capa[1]);
    e.campo("62", capa[2]);
    e.campo("6", capa[3]);
  }
  for (std::size_t i = std::size(kCamposCapasCabecera); i < tabla.size(); ++i) {
    e.grupo("0", "LAYER");
    e.grupo("2", tabla[i]);
    e.grupo("70", "0");
    e.grupo("62", "7");
    e.grupo("6", "CONTINUOUS");
  }
  e.cierra_tabla();

  e.abre_tabla("STYLE", "4");
  for (int primero : kEstilos) {
    e.grupo("0", "STYLE");
    e.campos({"2", "70", "40", "41", "50", "71", "42", "3", "4"}, primero);
  }
  e.cierra_tabla();

  e.abre_tabla("VIEW", "1");
  e.grupo("0", "VIEW");
  e.campos({"2", "70", "40"}, 200);
  e.campos({"41", "10", "20", "11", "21", "31", "12", "22", "32", "42", "43", "44", "50", "71"},
           239);
  e.cierra_tabla();

  // The UCS settings are kept in the ".had" files only.
  e.abre_tabla("UCS", "0");
  e.cierra_tabla();

  e.abre_tabla("APPID", "1");
  e.grupo("0", "APPID");
  e.campos({"2", "70"}, 270);
  e.cierra_tabla();

  e.abre_tabla("DIMSTYLE", "1");
  e.grupo("0", "DIMSTYLE");
  e.campos(
      {"2",  "70", "3",   "4",   "5",   "6",   "7",   "40",  "41",  "42",  "43",  "44",  "45", "46",
       "47", "48", "140", "141", "142", "143", "144", "145", "146", "147", "71",  "72",  "73", "74",
       "75", "76", "77",  "78",  "170", "171", "172", "173", "174", "175", "176", "177", "178"},
      275);
  e.cierra_tabla();
  e.grupo("0", "ENDSEC");

  e.grupo("0", "SECTION");
  e.grupo("2", "ENTITIES");
}

}  // namespace

void escribe_cabecera_dxf(TArchivoTexto& f, const std::string& archivo,
                          const std::vector<std::string>& capas_usadas) {
  crea_archivo_dxf(f, archivo);
  try {
    Escritor e(f);
    escribe_secciones(e, capas_usadas);
  } catch (...) {
    // What was written stays in the file; the name stays bound.
    if (f.abierto()) f.cierra();
    throw;
  }
  f.cierra();
}

int codigo_grupo_ajuste_dxf(const std::string& campo) {
  static const std::map<std::string, int> codigos = [] {
    std::map<std::string, int> m;
    Escritor e(m);
    escribe_secciones(e, {});
    return m;
  }();
  const auto it = codigos.find(campo);
  return it == codigos.end() ? -1 : it->second;
}

void completa_archivo_dxf(TArchivoTexto& f, TArchivoTexto& entidades,
                          const std::vector<std::string>& capas) {
  abre_anadir(f, f.nombre());
  try {
    // Lines alternate code and value; a layer value takes the table's spelling of its layer.
    bool es_codigo = true, capa_sigue = false;
    while (!entidades.fin_archivo()) {
      std::string linea = entidades.lee_linea();
      if (!es_codigo && capa_sigue) {
        for (const std::string& c : capas) {
          if (misma_capa_dxf(c, linea)) {
            linea = c;
            break;
          }
        }
      }
      capa_sigue = es_codigo && sin_blancos_capa(linea) == "8";
      es_codigo = !es_codigo;
      f.escribe_linea(linea);
    }
    escribe_grupo_dxf(f, "0", "ENDSEC");
    escribe_grupo_dxf(f, "0", "EOF");
  } catch (...) {
    entidades.cierra();
    if (f.abierto()) f.cierra();
    throw;
  }
  entidades.cierra();
  f.cierra();
}

void completa_archivo_dxf(TArchivoTexto& f, const std::string& archivo_entidades,
                          const std::vector<std::string>& capas) {
  TArchivoTexto entidades;
  abre_lectura(entidades, archivo_entidades);
  completa_archivo_dxf(f, entidades, capas);
}

void ensambla_dxf_entidades(const std::string& tmf, const std::string& dxf,
                           const std::function<void()>& avisa_sin_entidades) {
  TArchivoTexto entidades;
  entidades.asigna(tmf);
  if (!entidades.abre_lectura()) {
    const int codigo = resultado_es();
    avisa_sin_entidades();
    throw ErrorES(codigo, tmf);
  }
  TArchivoTexto f;
  crea_archivo_dxf(f, dxf);
  if (!f.abierto()) {
    // crea_archivo_dxf has told why.
    entidades.cierra();
    detiene_programa();
  }
  f.cierra();
  // An empty entity file adds no line: the drawing's code/value pairs stay whole.
  const std::vector<std::string> usadas = capas_entidades_dxf(tmf);
  escribe_o_descarta(dxf, f, [&] {
    escribe_cabecera_dxf(f, dxf, usadas);
    completa_archivo_dxf(f, entidades, capas_tabla_dxf(usadas));
  });
  borra_fichero(tmf);
}

std::vector<std::string> capas_entidades_dxf(const std::string& archivo_entidades) {
  std::vector<std::string> capas;
  TArchivoTexto entidades;
  entidades.asigna(archivo_entidades);
  if (!entidades.abre_lectura()) return capas;
  bool es_codigo = true, capa_sigue = false;
  while (!entidades.fin_archivo()) {
    const std::string linea = entidades.lee_linea();
    if (!es_codigo && capa_sigue) {
      bool vista = false;
      for (const std::string& c : capas) vista = vista || misma_capa_dxf(c, linea);
      if (!vista) capas.push_back(linea);
    }
    capa_sigue = es_codigo && sin_blancos_capa(linea) == "8";
    es_codigo = !es_codigo;
  }
  entidades.cierra();
  return capas;
}

std::vector<std::string> capas_tabla_dxf(const std::vector<std::string>& capas_usadas) {
  std::vector<std::string> tabla;
  for (const auto& capa : kCamposCapasCabecera)
    tabla.push_back(AjustesDXF.Texto(edit_cabecera(capa[0])));
  for (const std::string& c : capas_usadas) {
    bool esta = false;
    for (const std::string& t : tabla) esta = esta || misma_capa_dxf(t, c);
    if (!esta) tabla.push_back(c);
  }
  return tabla;
}
