#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"

namespace {

constexpr int kTipoBijacena = 4;

std::string entero_truncado(double x) { return std::to_string(trunca(x)); }

// One line of a concrete: strength class f, moduli divided by `divisor`.
std::string linea_hormigon(int codigo, double f, int modelo_ec, double divisor) {
  const double e = 10.0 * calcula_modulo_Ec(modelo_ec, f);
  return "MAT-" + std::to_string(codigo) + "=" + nombre_material_k4_bj(codigo) + "\t1\tH" +
         entero_truncado(f) + "\t" + formatea_cientifico(e / divisor) + "\t" +
         formatea_cientifico(e / (divisor * 2.4)) + "\t2500E-3\t1000E-8";
}

// One line of a steel of kind `tipo`, grade text `grado` and modulus `modulo` (kp/cm2).
std::string linea_acero(int codigo, const std::string& tipo, const std::string& grado,
                        double modulo) {
  const double e = 100.0 * modulo;
  return "MAT-" + std::to_string(codigo) + "=" + nombre_material_k4_bj(codigo) + "\t" + tipo +
         "\t" + grado + "\t" + formatea_cientifico(e) + "\t" + formatea_cientifico(e / 2.6) +
         "\t7850E-3\t1200E-8";
}

}  // namespace

std::string nombre_material_k4_bj(int codigo) {
  static const char* const nombres[] = {
      "HormigónLosaSuperior", "ArmaduraPasiva", "ArmaduraActiva",         "AceroEstructural",
      "HormigónPilas",        "AceroDiafragma", "HormigónLosaInferior",   "AceroRigidizador",
      "HormigónLosaSuperiorTinf", "HormigónLosaInferiorTinf"};
  if (codigo < 0 || codigo > 9) return "";
  return nombres[codigo];
}

std::string carpeta_k4p_bj() { return CarpetaKalmor + "/" + NombreObra + ".K4P"; }

void crea_carpetas_k4p_bj() {
  const std::string k4p = carpeta_k4p_bj();
  crea_carpeta(k4p);
  crea_carpeta(k4p + "/INP");
  crea_carpeta(k4p + "/INP/CODES");
  resultado_es();
}

struct AmbitoEscrituraK4BJ::Archivos {
  struct Archivo {
    std::string ruta;
    bool nuevo = false;  // made in the scope; else lines for the end of an existing file
    std::string texto;   // every line ended by CR LF
    // An existing file's blocks handed to the writing threads: the rest follows them there.
    bool encargado = false;
  };
  // In the order each was first written.
  std::vector<Archivo> archivos;
  std::unordered_map<std::string, std::size_t> indice;
  // The file of the last append (archivos.size() when none): a run of lines to one file finds it
  // without a look-up.
  std::size_t ultimo = 0;
  // Folders known to exist (their system text), so that a file made in one asks once.
  std::unordered_set<std::string> carpetas;
  // The files made in the scope go to the disk from a thread of their own.
  AmbitoEscriturasEnSegundoPlano segundo_plano;
};

namespace {

AmbitoEscrituraK4BJ::Archivos*& escrituras_activas() {
  static AmbitoEscrituraK4BJ::Archivos* activas = nullptr;
  return activas;
}

// Bytes an existing file gathers before they are handed to the writing threads: small enough for
// the allocator to reuse the block (and its conversion) instead of mapping fresh pages for each.
constexpr std::size_t kBloqueAnadidoK4 = 64 * 1024;

void junta_lineas_k4(std::string& texto, const std::vector<std::string>& lineas) {
  for (const std::string& linea : lineas) {
    texto += linea;
    texto += "\r\n";
  }
}

// The folder of a system path exists ("" for a name without one: the current folder); a folder
// found once is taken as there for the rest of the scope.
bool carpeta_de_archivo_existe(AmbitoEscrituraK4BJ::Archivos& a, const std::string& ruta) {
  const std::size_t p = ruta.find_last_of("\\/");
  if (p == std::string::npos) return true;
  std::string carpeta = ruta.substr(0, std::max<std::size_t>(p, 1));
  if (a.carpetas.count(carpeta) != 0) return true;
  if (!existe_carpeta(carpeta)) return false;
  a.carpetas.insert(std::move(carpeta));
  return true;
}

// The plain writings, as without a scope.
void crea_directo_k4(const std::string& ruta, const std::string& texto) {
  TArchivoTexto f;
  crea_archivo(f, ruta);
  if (!texto.empty()) f.escribe(texto);
  f.cierra();
}

// Hands a made file to the writing thread: false when it goes the plain way (no thread, no
// name, or a folder of that name, whose message the plain creation gives).
// The text is taken only when it is handed over.
bool crea_en_segundo_plano_k4(const std::string& ruta, std::string& texto) {
  if (ruta.empty()) return false;
  const std::filesystem::path host = ruta_host(ruta);
  if (tipo_host(host) == std::filesystem::file_type::directory) return false;
  resultado_es();  // as crea_archivo: an error left pending before is dropped
  return encarga_texto_host(host, ruta, std::move(texto));
}

void anade_directo_k4(const std::string& ruta, const std::string& texto) {
  TArchivoTexto f;
  abre_lectura(f, ruta);
  f.abre_anadir();
  if (!texto.empty()) f.escribe(texto);
  f.cierra();
}

// Hands the gathered lines of an existing file to the writing threads: false when there are none
// (no thread), and the text then stays with the file.
bool encarga_anadido_k4(AmbitoEscrituraK4BJ::Archivos::Archivo& archivo) {
  if (archivo.texto.empty()) return true;
  if (!encarga_anadido_host(ruta_host(archivo.ruta), archivo.ruta, std::move(archivo.texto)))
    return false;
  archivo.encargado = true;
  archivo.texto = std::string();
  return true;
}

// The file of the scope `ruta` names, for lines at its end: null when the scope neither holds it
// nor finds it on the disk (the caller then appends the plain way).
AmbitoEscrituraK4BJ::Archivos::Archivo* archivo_anadido_k4(AmbitoEscrituraK4BJ::Archivos& a,
                                                           const std::string& ruta) {
  if (a.ultimo < a.archivos.size() && a.archivos[a.ultimo].ruta == ruta)
    return &a.archivos[a.ultimo];
  auto it = a.indice.find(ruta);
  if (it == a.indice.end()) {
    if (!existe_fichero(ruta)) return nullptr;
    it = a.indice.emplace(ruta, a.archivos.size()).first;
    a.archivos.push_back({ruta, false, {}, false});
  }
  a.ultimo = it->second;
  return &a.archivos[it->second];
}

// After lines were added: an existing file that gathered a block hands it over.
void tras_anadir_k4(AmbitoEscrituraK4BJ::Archivos::Archivo& archivo) {
  if (!archivo.nuevo && archivo.texto.size() >= kBloqueAnadidoK4) encarga_anadido_k4(archivo);
}

}  // namespace

AmbitoEscrituraK4BJ::AmbitoEscrituraK4BJ() : archivos_(nullptr), anterior_(escrituras_activas()) {
  // What an enclosing scope kept goes to the disk first: this one finds those files there.
  vacia_archivos_k4_bj();
  archivos_ = new Archivos;
  escrituras_activas() = archivos_;
}

AmbitoEscrituraK4BJ::~AmbitoEscrituraK4BJ() {
  try {
    vacia_archivos_k4_bj();
  } catch (...) {
    // A file that could not be written has shown its message; the request ends anyway.
  }
  escrituras_activas() = anterior_;
  delete archivos_;
}

void crea_archivo_k4_bj(const std::string& ruta, const std::vector<std::string>& lineas) {
  AmbitoEscrituraK4BJ::Archivos* a = escrituras_activas();
  if (a == nullptr || !carpeta_de_archivo_existe(*a, ruta)) {
    std::string texto;
    junta_lineas_k4(texto, lineas);
    crea_directo_k4(ruta, texto);
    return;
  }
  const auto [it, nuevo] = a->indice.try_emplace(ruta, a->archivos.size());
  if (nuevo) a->archivos.push_back({ruta, true, {}, false});
  AmbitoEscrituraK4BJ::Archivos::Archivo& archivo = a->archivos[it->second];
  // Made again: what was kept for it is dropped, as the creation empties the file.
  archivo.nuevo = true;
  archivo.texto.clear();
  junta_lineas_k4(archivo.texto, lineas);
}

bool anade_lineas_en_memoria_k4_bj(const std::string& ruta,
                                   const std::vector<std::string>& lineas) {
  AmbitoEscrituraK4BJ::Archivos* a = escrituras_activas();
  if (a == nullptr) return false;
  AmbitoEscrituraK4BJ::Archivos::Archivo* archivo = archivo_anadido_k4(*a, ruta);
  if (archivo == nullptr) return false;
  junta_lineas_k4(archivo->texto, lineas);
  tras_anadir_k4(*archivo);
  return true;
}

void vacia_archivos_k4_bj(bool solo_creados) {
  AmbitoEscrituraK4BJ::Archivos* a = escrituras_activas();
  if (a == nullptr) return;
  rehace_escrituras_fallidas_k4_bj();
  // Taken out first: after a file that fails, the later ones would not have been made.
  std::vector<AmbitoEscrituraK4BJ::Archivos::Archivo> archivos;
  std::vector<AmbitoEscrituraK4BJ::Archivos::Archivo> quedan;
  for (auto& archivo : a->archivos)
    (solo_creados && !archivo.nuevo ? quedan : archivos).push_back(std::move(archivo));
  a->archivos = std::move(quedan);
  a->ultimo = a->archivos.size();
  a->indice.clear();
  for (std::size_t i = 0; i < a->archivos.size(); ++i) a->indice.emplace(a->archivos[i].ruta, i);
  for (auto& archivo : archivos) {
    if (archivo.nuevo) {
      if (!crea_en_segundo_plano_k4(archivo.ruta, archivo.texto))
        crea_directo_k4(archivo.ruta, archivo.texto);
      continue;
    }
    // Its blocks went to the threads: the rest follows them there.
    if (archivo.encargado && encarga_anadido_k4(archivo)) continue;
    TArchivoTexto f;
    f.asigna(archivo.ruta);
    if (!f.abre_anadir()) {
      // Gone since its first append: the plain append tells it.
      resultado_es();
      anade_directo_k4(archivo.ruta, archivo.texto);
      continue;
    }
    f.escribe(archivo.texto);
    f.cierra();
  }
  if (!solo_creados) {
    // Everything on the disk before the caller goes on (a reader, or the step's end).
    espera_escrituras_host();
    rehace_escrituras_fallidas_k4_bj();
  }
}

void rehace_escrituras_fallidas_k4_bj() {
  for (const EscrituraPendiente& f : escrituras_host_fallidas()) {
    // A batch of lines may be on the disk in part: it is not written again.
    if (f.anade) throw ErrorES(101, f.nombre);
    crea_directo_k4(f.nombre, f.texto);
  }
}

bool archivo_pendiente_k4_bj(const std::string& ruta) {
  const AmbitoEscrituraK4BJ::Archivos* a = escrituras_activas();
  return a != nullptr && a->indice.count(ruta) != 0;
}

void anade_lineas_k4_bj(const std::string& ruta, const std::vector<std::string>& lineas) {
  if (anade_lineas_en_memoria_k4_bj(ruta, lineas)) return;
  TArchivoTexto f;
  abre_lectura(f, ruta);
  f.abre_anadir();
  for (const std::string& linea : lineas) f.escribe_linea(linea);
  f.cierra();
}

void anade_linea_k4_bj(const std::string& ruta, std::string_view linea) {
  if (AmbitoEscrituraK4BJ::Archivos* a = escrituras_activas()) {
    if (AmbitoEscrituraK4BJ::Archivos::Archivo* archivo = archivo_anadido_k4(*a, ruta)) {
      archivo->texto.append(linea);
      archivo->texto += "\r\n";
      tras_anadir_k4(*archivo);
      return;
    }
  }
  anade_lineas_k4_bj(ruta, {std::string(linea)});
}

std::vector<std::string> lineas_materiales_k4_bj(const MaterialesBJ& m, int modelo_ec,
                                                 double envejecimiento, double fluencia) {
  const double fck_tablero = m.hormigon_tablero;
  const double fck_pilas = m.hormigon_pilas;
  const double fck_inferior = m.hormigon_losa_inferior;
  const double fy_pasiva = m.fy_armadura;
  const double es = m.modulo_armadura;
  const double ep = m.modulo_activo;
  const double fy_acero = m.fy_estructural;
  const double ea = m.modulo_estructural;
  const double fy_diafragma = m.fy_diafragmas;
  const double fy_rigidizador = m.fy_rigidizadores;
  const double fluencia_total = 1.0 + envejecimiento * fluencia;
  return {
      "*NORM=EH",
      "*MATERIALNAMEHISTORY= HormigónPilas",
      "*MATERIALNAMEHISTORY= AceroDiafragmas",
      "*MATERIALNAMEHISTORY= HormigónLosaInferior",
      "*MATERIALNAMEHISTORY= AceroRigidizador",
      "*MATERIALNAMEHISTORY= HormigónLosaSuperiorTinf",
      "*MATERIALNAMEHISTORY= HormigónLosaInferiorTinf",
      linea_hormigon(0, fck_tablero, modelo_ec, 1.0),
      linea_acero(1, "2", fy_pasiva / 500.0 >= 10.0 ? "AEH500" : "AEH400", es),
      linea_acero(2, "3", "A1900", ep),
      linea_acero(3, "4", "AE" + entero_truncado(fy_acero / 10.0), ea),
      linea_hormigon(4, fck_pilas, modelo_ec, 1.0),
      linea_acero(5, "4", "AE" + entero_truncado(fy_diafragma / 10.0), ea),
      linea_hormigon(6, fck_inferior, modelo_ec, 1.0),
      linea_acero(7, "4", "AE" + entero_truncado(fy_rigidizador / 10.0), ea),
      linea_hormigon(8, fck_tablero, modelo_ec, fluencia_total),
      linea_hormigon(9, fck_inferior, modelo_ec, fluencia_total),
  };
}

void escribe_materiales_k4_bj(MaterialesBJ& m, int modelo_ec, std::string& barra_estado,
                              double envejecimiento, double fluencia) {
  int tipo = 0;
  int codigo = 0;
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra_estado);
  if (tipo != kTipoBijacena) detiene_con_mensaje("Tipo de estructura no válida: Debe ser BIJACENA");
  lee_materiales_BJ(ArchivoDatos, m);
  crea_carpetas_k4p_bj();
  TArchivoTexto f;
  crea_archivo(f, carpeta_k4p_bj() + "/INP/CODES/MATERIALS.DAT");
  for (const std::string& linea : lineas_materiales_k4_bj(m, modelo_ec, envejecimiento, fluencia))
    f.escribe_linea(linea);
  f.cierra();
}
