// Readers of the precast-beam blocks of the project data file, and the section files of the beam's
// section types.

#include "bridges/beam/lectores_vigas.hpp"

#include <memory>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/registros_puente.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "geometry/lectura_ejes_planta.hpp"
#include "section/lectura_seccion.hpp"
#include "section/pilas_secciones_tipo.hpp"
#include "section/registros.hpp"

namespace bridges::beam {

namespace {

const std::string kLogZir = "ZIR.LOG";
const std::string kTipoViga = "**TIPO_VIGA";
const std::string kDefinicion = "**DEFINICION_DE_VIGA";
const std::string kGeometria = "**GEOMETRIA_SECCION";
// Opens the message both for a missing field and for one that does not read as a number.
const std::string kSeparacion =
    "Error leyendo separación de apoyo en tipo de viga Cajón Prefabricado en **DEFINICION_DE_VIGA";

bool contiene(const std::string& texto, const char* parte) {
  return texto.find(parte) != std::string::npos;
}

bool es_artesa_o_cajon(char letra) {
  return letra == 'A' || letra == 'a' || letra == 'C' || letra == 'c';
}
bool es_viga_i(char letra) { return letra == 'V' || letra == 'v'; }

// The levels of one section type, one line each, then its height and widths.
void lee_niveles(TArchivoTexto& f, char letra, tipo_seccion_viga& t) {
  // The caller has already held num_niveles to 1..kMaxNivelesSeccionViga, so entries 1 and n both
  // exist when the height and widths are taken below.
  const int n = t.num_niveles;
  for (int k = 1; k <= n; ++k) {
    // Another letter leaves before a line is consumed, so the level entries keep what they held
    // and the height below comes from those.
    if (!es_artesa_o_cajon(letra) && !es_viga_i(letra)) break;
    const TCampos campos = separa_linea(f);
    lee_real(campos[1], t.ordenada[k], "Error leyendo ordenada en " + kGeometria);
    lee_real(campos[2], t.abscisa_1[k], "Error leyendo absisa 1 en " + kGeometria);
    if (es_artesa_o_cajon(letra))
      lee_real(campos[3], t.abscisa_2[k], "Error leyendo abscisa 2 en " + kGeometria);
    else
      t.abscisa_2[k] = 0.0;
  }
  // Levels run from the bottom up, so last less first is the height: ordinates 0, 0.2 and 1.5 give
  // 1.5.
  t.canto = t.ordenada[n] - t.ordenada[1];
  if (es_artesa_o_cajon(letra)) {
    // Abscissa 2 is the outer half-width.
    t.ancho_inferior = 2.0 * t.abscisa_2[1];
    t.ancho_superior = 2.0 * t.abscisa_2[n];
  } else if (es_viga_i(letra)) {
    t.ancho_inferior = t.abscisa_1[1];
    t.ancho_superior = t.abscisa_1[n];
  }
}

// Writes the section file of every section type, reads each back and keeps its properties.
void genera_secciones_tipo(char letra, int num_tipos, TGeometriaSeccionesViga& geometria) {
  // The materials are read once and shared by the section types; the working folders are created
  // before the first file is written.
  TMaterialesCpa materiales;
  lee_materiales_cpa(ArchivoDatos, materiales);
  crea_carpetas_trabajo(CarpetaProyecto);
  for (int i = 1; i <= num_tipos; ++i) {
    const std::string nombre = NombreObra + "SecVIGA" + entero_a_texto(i);
    // Each file carries the geometry of its own section type.
    escribe_seccion_zeb_viga(nombre + ".SEC", letra, geometria[i], materiales.enteros[1] / 10.0,
                             materiales.enteros[2] / 10.0, materiales.enteros[3] / 10.0);
    // A new pair for each type, so that nothing read for the previous section carries over.
    auto sec = std::make_unique<seccion>();
    auto leyes = std::make_unique<ecuaciones>();
    lee_seccion_y_materiales_qvdc(CarpetaProyecto + "Secciones", CarpetaProyecto + "Materiales",
                                  nombre, *sec, *leyes);
    double yc = 0.0, zc = 0.0, area = 0.0, iy = 0.0, iz = 0.0;
    calcula_propiedades_seccion(*sec, *leyes, yc, zc, area, iy, iz);
    tipo_seccion_viga& t = geometria[i];
    // The stored order is not that of the call above: zc goes last, in entry 4, and yc is not
    // kept.
    t.propiedades[1] = area;
    t.propiedades[2] = iy;
    t.propiedades[3] = iz;
    t.propiedades[4] = zc;
  }
}

}  // namespace

void comprueba_cuenta_vigas(const std::string& que, long long valor, long long minimo,
                            long long maximo, const std::string& bloque,
                            const std::string& archivo) {
  // Both bounds are accepted values.
  if (valor >= minimo && valor <= maximo) return;
  detiene_con_mensaje(que + " " + entero_a_texto(valor) + " fuera de rango (" +
                      entero_a_texto(minimo) + " a " + entero_a_texto(maximo) + ") en " + bloque +
                      " de " + ruta_pantalla(archivo));
}

void lee_tipo_viga(const std::string& archivo, bool& pos, bool& cat) {
  LecturaArchivo l(archivo);
  cabecera(kTipoViga, l.f, kLogZir);
  int n = 0;
  const TCampos campos = separa_linea(l.f, n);
  // The test is for the capitals anywhere in the field, so "POS" within a longer word counts and
  // "pos" does not. A missing field leaves its flag false.
  pos = n >= 1 && contiene(campos[1], "POS");
  cat = n >= 2 && contiene(campos[2], "CAT");
  l.f.cierra();
}

void lee_definicion_viga(std::string& tipo, TGeometriaSeccionesViga& geometria,
                         double& separacion_apoyos, bool genera_secciones) {
  bool pos = false, cat = false;
  // The flags come first because CAT decides below whether the section number and the geometry are
  // read at all.
  lee_tipo_viga(ArchivoDatos, pos, cat);

  LecturaArchivo l(ArchivoDatos);
  cabecera(kDefinicion, l.f, kLogZir);
  int n = 0;
  TCampos campos = separa_linea(l.f, n);
  // With an empty line or another first letter the name passed in stays, and it then decides the
  // letter and whether a bearing separation is read.
  if (n >= 1) {
    if (empieza_por_letra(campos[1], 'A', 'a'))
      tipo = "ARTESA";
    else if (empieza_por_letra(campos[1], 'V', 'v'))
      tipo = "VIGA_I";
    else if (empieza_por_letra(campos[1], 'C', 'c'))
      tipo = "CAJON_PREFAB";
  }

  // With the CAT flag this is skipped and geometria stays as the caller passed it.
  if (!cat) {
    int numero = 0;
    lee_entero(campos[2], numero, "Error leyendo el número de sección en " + kDefinicion);
    comprueba_cuenta_vigas("Número de sección", numero, 1, kMaxTiposSeccionViga, kDefinicion,
                           ArchivoDatos);
    // The letter is taken from the resolved name, whose initials match the file's A, V and C. An
    // empty name gives a blank, for which no level line is read.
    const char letra = tipo.empty() ? ' ' : tipo.front();
    int num_tipos = 0;
    std::string mensaje;
    // Opens the file through a reader of its own, so l keeps its place in the definition block for
    // the bearing separation line below. After a reading cut short, num_tipos holds only the
    // complete types, and section files are written for just those.
    lee_geometria_seccion_viga(ArchivoDatos, letra, num_tipos, mensaje, geometria);
    if (genera_secciones) genera_secciones_tipo(letra, num_tipos, geometria);
  }

  if (tipo == "CAJON_PREFAB") {
    // The line after the type word. Two fields are required although only the first is used.
    campos = separa_linea(l.f, n);
    if (n < 2) detiene_con_mensaje(kSeparacion + ": Dato ausente");
    lee_real(campos[1], separacion_apoyos, kSeparacion);
  }
  l.f.cierra();
  comprueba_lectura_numero("**DEFINICION_DE_VIGAS", l.f.nombre());
}

void lee_geometria_seccion_viga(const std::string& archivo, char letra, int& num_tipos,
                                std::string& mensaje, TGeometriaSeccionesViga& geometria) {
  mensaje = "Leyendo datos de cabecera " + kGeometria;
  LecturaArchivo l(archivo);
  cabecera(kGeometria, l.f, kLogZir);
  // Advances with i once a type's levels are done, so a type that fails midway is left out: a
  // failure in the second of three types ends with num_tipos at 1, and a failure in the count
  // itself with 0.
  int leidos = 0;  // section types read whole
  try {
    num_tipos = lee_entero_linea(l.f);
    // Zero types is accepted: the loop does not run and the table is left untouched.
    comprueba_cuenta_vigas("Número de tipos de sección", num_tipos, 0, kMaxTiposSeccionViga,
                           kGeometria, archivo);
    for (int i = 1; i <= num_tipos; ++i, ++leidos) {
      tipo_seccion_viga& t = geometria[i];
      // Held in a local until checked, so that num_niveles is not given a count beyond the level
      // arrays.
      const int niveles = lee_entero_linea(l.f);
      comprueba_cuenta_vigas("Número de niveles del tipo de sección " + entero_a_texto(i), niveles,
                             1, kMaxNivelesSeccionViga, kGeometria, archivo);
      t.num_niveles = niveles;
      lee_niveles(l.f, letra, t);
    }
  } catch (const ErrorES&) {
    // A count that does not read or a block cut short: reported, and the reading ends here.
    // Only the types read whole count, so that no caller works on a type left half read.
    resultado_es();
    muestra_mensaje("ERROR leyendo datos");
    num_tipos = leidos;
  }
  l.f.cierra();
}

}  // namespace bridges::beam
