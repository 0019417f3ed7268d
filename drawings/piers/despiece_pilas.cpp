#include "drawings/piers/despiece_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

const std::string kSignoDiametroDespiece = "í";

struct GrupoDespiecePilas {
  const char* clave;   // first four characters of the group's opening line in ".DES"
  const char* nombre;  // name of its group file
};
constexpr GrupoDespiecePilas kGruposDespiecePilas[] = {
    {"**ZA", "ZAPATA"}, {"**FU", "FUSTE"}, {"**CE", "CERCO"}, {"**PI", "PILOTES"}};

std::string dos_decimales_pilas(double x) { return formatea_fijo(x, 2, 0, Empate::AlPar); }


// The path of a group file in the project folder.
std::string ruta_grupo_despiece_pilas(const std::string& nombre, const std::string& sufijo) {
  return CarpetaProyecto + "\\" + nombre + sufijo;
}

// Every line of an open text file.
std::vector<std::string> lineas_archivo_despiece_pilas(TArchivoTexto& f) {
  std::vector<std::string> lineas;
  if (!f.abierto()) return lineas;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  f.cierra();
  return lineas;
}

// The lines of BaseObra + ".DES" (none, after the open's messages, when it is missing).
std::vector<std::string> lineas_des_pilas() {
  TArchivoTexto f;
  abre_lectura_obra_pilas(f, ".DES");
  return lineas_archivo_despiece_pilas(f);
}

void crea_texto_despiece_pilas(TArchivoTexto& f, const std::string& ruta) {
  f.asigna(ruta);
  if (!f.crea()) throw ErrorES(resultado_es(), ruta);
}

// The bar number of an entry's first line: the integer of its text before the first blank, at
// most 4 characters. A text that does not read is reported and counts as 0.
int numero_entrada_despiece_pilas(const std::string& linea) {
  const std::string texto = linea.substr(0, std::min<std::size_t>(linea.find(' '), 4));
  char* fin = nullptr;
  const long n = std::strtol(texto.c_str(), &fin, 10);
  if (texto.empty() || *fin != '\0') {
    escribe_error_formato_menu(106, BaseObra + ".DES");
    return 0;
  }
  return static_cast<int>(n);
}

// The entry lines of every group whose opening line starts with `clave`, in file order (both
// elevations write a group of the same family); empty when there is none.
std::vector<std::string> lineas_grupo_despiece_pilas(const std::vector<std::string>& des,
                                                     const std::string& clave) {
  std::vector<std::string> grupo;
  bool dentro = false;
  for (std::size_t i = 1; i < des.size(); ++i) {
    if (des[i].rfind("**", 0) == 0)
      dentro = des[i].compare(0, 4, clave) == 0;
    else if (dentro)
      grupo.push_back(des[i]);
  }
  return grupo;
}

bool es_primera_linea_entrada_pilas(const std::string& linea) {
  return linea.find(kSignoDiametroDespiece) != std::string::npos;
}

int cuenta_numeros_grupo_pilas(const std::vector<std::string>& grupo) {
  int cuenta = 0;
  std::optional<int> ultimo;
  for (const std::string& l : grupo) {
    if (!es_primera_linea_entrada_pilas(l)) continue;
    const int n = numero_entrada_despiece_pilas(l);
    if (ultimo != n) ++cuenta;
    ultimo = n;
  }
  return cuenta;
}

// The P line of an entry's third line: four reals, then, one character after them, the sense.
std::string linea_p_despiece_pilas(const std::string& linea) {
  std::string salida = "P ";
  std::size_t i = 0;
  for (int k = 0; k < 4; ++k) {
    while (i < linea.size() && linea[i] == ' ') ++i;
    const std::size_t inicio = i;
    while (i < linea.size() && linea[i] != ' ') ++i;
    const std::string palabra = linea.substr(inicio, i - inicio);
    char* fin = nullptr;
    const double v = std::strtod(palabra.c_str(), &fin);
    if (palabra.empty() || *fin != '\0') escribe_error_formato_menu(106, BaseObra + ".DES");
    salida += (k > 0 ? " " : "") + dos_decimales_pilas(palabra.empty() || *fin != '\0' ? 0.0 : v);
  }
  const char sentido = i + 1 < linea.size() ? linea[i + 1] : ' ';
  return salida + " " + sentido + " //X1,Y1,X2,Y2 LINEA Y SENTIDO";
}

// Writes the group file of one group from the lines of ".DES".
void escribe_grupo_despiece_pilas(const std::vector<std::string>& des,
                                  const GrupoDespiecePilas& g) {
  const std::vector<std::string> grupo = lineas_grupo_despiece_pilas(des, g.clave);
  TArchivoTexto f;
  crea_texto_despiece_pilas(f, ruta_grupo_despiece_pilas(g.nombre, ".Ale"));
  f.escribe_linea(std::to_string(cuenta_numeros_grupo_pilas(grupo)) + " //TOTAL DESPIECES");
  std::optional<int> ultimo;
  for (std::size_t i = 0; i < grupo.size(); ++i) {
    const std::string& l = grupo[i];
    if (es_primera_linea_entrada_pilas(l)) {
      const int n = numero_entrada_despiece_pilas(l);
      if (ultimo != n) {
        const std::size_t blanco = l.find(' ');
        f.escribe_linea("D " + std::to_string(n) + " //NRO.DESPIECE");
        f.escribe_linea("T " + (blanco == std::string::npos ? std::string() : l.substr(blanco + 1)) +
                        " //TEXTO");
      }
      ultimo = n;
      continue;
    }
    char* fin = nullptr;
    const double longitud = std::strtod(l.c_str(), &fin);
    if (fin == l.c_str()) escribe_error_formato_menu(106, BaseObra + ".DES");
    f.escribe_linea("L " + texto_longitud_despiece_pilas(fin == l.c_str() ? 0.0 : longitud) +
                    " //LONG.");
    const std::string coordenadas = i + 1 < grupo.size() ? grupo[++i] : std::string();
    f.escribe_linea(linea_p_despiece_pilas(coordenadas));
  }
  f.escribe_linea("F //FINAL");
  f.cierra();
}

// The groups of a support: footing, shaft and hoops, and the piles when it stands on piles.
int numero_grupos_despiece_pilas(int apoyo) {
  return lee_pilotes_x_pilas(apoyo) * lee_pilotes_y_pilas(apoyo) != 0 ? 4 : 3;
}

// Sorts one group file into its ".sor" file and erases it.
void ordena_grupo_despiece_pilas(const GrupoDespiecePilas& g, const std::string& sufijo) {
  const std::string ruta = ruta_grupo_despiece_pilas(g.nombre, sufijo);
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.abre_lectura()) {
    resultado_es();
    return;
  }
  const std::vector<std::string> lineas = lineas_archivo_despiece_pilas(f);
  // Each bar number with its lines (its D line and what follows it up to the next D or F line).
  struct Bloque {
    int numero;
    std::vector<std::string> lineas;
  };
  std::vector<Bloque> bloques;
  for (std::size_t i = 1; i < lineas.size(); ++i) {
    const std::string& l = lineas[i];
    if (l.rfind("F", 0) == 0) break;
    if (l.rfind("D", 0) == 0) {
      if (static_cast<int>(bloques.size()) == kMaxDespiecesGrupoPilas)
        throw ErrorRango("Más de " + std::to_string(kMaxDespiecesGrupoPilas) +
                         " despieces en " + ruta_pantalla(ruta));
      bloques.push_back({std::atoi(l.c_str() + 1), {}});
    } else if (!bloques.empty()) {
      bloques.back().lineas.push_back(l);
    }
  }
  // Exchange sort, ascending; equal numbers keep their order (and each keeps its own lines).
  for (std::size_t a = 0; a < bloques.size(); ++a)
    for (std::size_t b = bloques.size() - 1; b > a; --b)
      if (bloques[b].numero < bloques[b - 1].numero) std::swap(bloques[b], bloques[b - 1]);
  TArchivoTexto s;
  crea_texto_despiece_pilas(s, ruta_grupo_despiece_pilas(g.nombre, ".sor"));
  s.escribe_linea(lineas.empty() ? std::string("0 //TOTAL DESPIECES") : lineas.front());
  for (const Bloque& b : bloques) {
    s.escribe_linea("D " + std::to_string(b.numero).substr(0, 4) + " //NRO.DESPIECE");
    for (const std::string& l : b.lineas) s.escribe_linea(l);
  }
  borra_fichero(ruta);
  s.escribe_linea("F //FINAL");
  s.cierra();
}

}  // namespace

std::string texto_longitud_despiece_pilas(double longitud) {
  if (!std::isfinite(longitud) || !(std::fabs(longitud) < 1.0e12))
    return dos_decimales_pilas(longitud);
  const long long milimetros = redondea_cuenta_barras(longitud * 1000.0);
  if (milimetros % 10 == 0) return dos_decimales_pilas(static_cast<double>(milimetros) / 1000.0);
  return formatea_fijo(static_cast<double>(milimetros) / 1000.0, 3, 0, Empate::AlPar);
}

double redondea_longitud_despiece_pilas(double longitud) {
  if (!std::isfinite(longitud) || !(std::fabs(longitud) < 1.0e12)) return longitud;
  return static_cast<double>(redondea_cuenta_barras(longitud * 100.0)) / 100.0;
}

void crea_archivo_des_pilas(TArchivoTexto& f) {
  crea_texto_despiece_pilas(f, BaseObra + ".DES");
  f.escribe_linea("DATOS PARA LA TABLA DE DESPIECE DE LAS PILAS(" +
                  ruta_pantalla(BaseObra + ".DES") + ")");
}

void escribe_posicion_des_pilas(TArchivoTexto& f, const std::string& descripcion, int numero,
                                double longitud, double x1, double y1, double x2, double y2,
                                char sentido) {
  f.escribe_linea(std::to_string(numero) + " " + descripcion);
  f.escribe_linea(texto_longitud_despiece_pilas(longitud));
  f.escribe_linea(dos_decimales_pilas(x1) + " " + dos_decimales_pilas(y1) + " " +
                  dos_decimales_pilas(x2) + " " + dos_decimales_pilas(y2) + " " + sentido);
}

int cuenta_despieces_grupo_pilas(const std::string& clave) {
  return cuenta_numeros_grupo_pilas(lineas_grupo_despiece_pilas(lineas_des_pilas(), clave));
}

void genera_despieces_pilas(int apoyo) {
  const std::vector<std::string> des = lineas_des_pilas();
  const int grupos = numero_grupos_despiece_pilas(apoyo);
  for (int g = 0; g < grupos; ++g) escribe_grupo_despiece_pilas(des, kGruposDespiecePilas[g]);
  ordena_despieces_pilas(".Ale", apoyo);
}

void ordena_despieces_pilas(const std::string& sufijo, int apoyo) {
  const int grupos = numero_grupos_despiece_pilas(apoyo);
  for (int g = 0; g < grupos; ++g) ordena_grupo_despiece_pilas(kGruposDespiecePilas[g], sufijo);
}
