// Readers of the non-linear model file.
#include "frame/nolineal/lectura_xmat.hpp"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/texto.hpp"
#include "frame/nolineal/pretensado_xmat.hpp"
#include "section/contornos_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/registros.hpp"
#include "section/rutinas_seccion.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

TablaFija<double, 1, kMaxApoyosVasmo> DesplazamientoImpuestoX;
TablaFija<double, 1, kMaxApoyosVasmo> DesplazamientoImpuestoY;
TablaFija<double, 1, kMaxApoyosVasmo> GiroImpuesto;
bool HayDesplazamientosImpuestos = false;

namespace {

// The section lines of the last structure reading whose section file is missing.
std::vector<seccion_ausente_xmat> SeccionesAusentes;

// Reference modulus of the homogenised section values (kN/m2).
constexpr double kModuloReferencia = 3e7;
// Stiffness of a fixed degree of freedom.
constexpr double kRigidezFija = 1e30;
// Messages that a model repeats for alike lines (one per bar, section or support), gathered by
// kind (AvisosAgrupados); each kind is the fixed part of its wording.
const std::string kSeccionNoEncontrada = "No se encuentra la sección ";
const std::string kCodigoSeccionErroneo =
    "Error en la especificación de las secciones - el código no es ni A ni I ni E";
const std::string kApoyoSinNudo = "El nudo del apoyo no existe";
const std::string kArticulacionIncompleta =
    "Error leyendo las articulaciones de la estructura. Linea: ";
// Lines of one load table that the table keeps aside.
constexpr int kMaxLineasPesoPropio = 50;
constexpr int kMaxLineasPretensado = 150;

std::string texto(long long n) { return entero_a_texto(n); }

// Opens a model file; a failure has been shown by the opener and ends the request.
void abre_modelo(TArchivoTexto& f, const std::string& archivo) {
  abre_lectura_vasmo(f, archivo);
  if (!f.abierto()) detiene_programa();
}

// Opens a model file at the line after its block `cabecera`, which must be there.
void abre_en_tabla(TArchivoTexto& f, const std::string& archivo, const std::string& cabecera) {
  abre_modelo(f, archivo);
  busca_cabecera_vasmo(f, cabecera);
}

// Opens a model file at the line after its optional block `cabecera`; false when it has none.
bool abre_en_bloque(TArchivoTexto& f, const std::string& archivo, const std::string& cabecera) {
  abre_modelo(f, archivo);
  bool encontrado = false;
  cabecera_contiene(cabecera, f, encontrado);
  return encontrado;
}

// The fields of the next line; 0 fields for an empty line or the end of the file.
TCampos lee_campos(TArchivoTexto& f, std::string& linea, int& n) {
  linea = f.lee_linea();
  TCampos campos;
  n = 0;
  separa_campos(linea, ' ', n, campos);
  return campos;
}

// Calls `linea_tabla` for every line of the table block that starts at the current position and
// whose first field begins with the block's letter; the table ends at a line without fields.
template <class F>
void recorre_tabla(TArchivoTexto& f, char mayuscula, char minuscula, F&& linea_tabla) {
  while (!f.fin_archivo()) {
    std::string linea;
    int n = 0;
    const TCampos c = lee_campos(f, linea, n);
    if (n == 0) return;
    if (!empieza_por_letra(c[1], mayuscula, minuscula)) continue;
    linea_tabla(c, n, linea);
  }
}

// A model beyond the size of an engine table: message naming the table, and the request ends.
[[noreturn]] void excede_tabla(const std::string& tabla, int maximo) {
  detiene_con_mensaje("El modelo supera el máximo de " + texto(maximo) + " " + tabla +
                      ". Se interrumpe la ejecución");
}

// A count of the file: read with its message, which a negative count gets too; a count above
// `maximo` ends the request with `mensaje_maximo`.
int lee_cuenta(const std::string& campo, const std::string& mensaje, int maximo,
               const std::string& mensaje_maximo) {
  int cuenta = 0;
  lee_entero(campo, cuenta, mensaje);
  if (cuenta < 0) detiene_con_mensaje(mensaje);
  if (cuenta > maximo) detiene_con_mensaje(mensaje_maximo);
  return cuenta;
}

// Skips the `n` lines of an earlier phase's table; the file ending before them ends the request.
void salta_tabla_fase(TArchivoTexto& f, int n, const std::string& bloque, int fase) {
  for (int i = 1; i <= n; ++i) {
    if (f.fin_archivo())
      detiene_con_mensaje("Final inesperado del archivo en " + bloque + ": la tabla de la fase " +
                          texto(fase) + " anuncia " + texto(n) + " líneas y tiene " +
                          texto(i - 1) + ". Se interrumpe la ejecución");
    f.salta_linea();
  }
}

// Position of the node of number `numero` in the node table; 0 when there is none.
int posicion_nudo(int numero) {
  const auto& nudos = std::as_const(Nudos);
  for (int i = 1; i <= NumNudos; ++i)
    if (nudos[i].numero == numero) return i;
  return 0;
}

// The model file's base path (the path without its extension).
std::string base_de(const std::string& archivo) {
  const auto punto = archivo.find_last_of('.');
  const auto barra = archivo.find_last_of("\\/");
  if (punto == std::string::npos || (barra != std::string::npos && punto < barra)) return archivo;
  return archivo.substr(0, punto);
}

// ---- Structure
// -----------------------------------------------------------------------------

void lee_nudos(const std::string& archivo) {
  TArchivoTexto f;
  abre_en_tabla(f, archivo, "[NUDOS M]");
  int k = 0;
  recorre_tabla(f, 'K', 'k', [&](const TCampos& c, int, const std::string&) {
    if (++k > kMaxNudosVasmo) excede_tabla("nudos de la tabla [NUDOS M]", kMaxNudosVasmo);
    nudo_vasmo& nudo = Nudos[k];
    lee_real(c[2], nudo.x, "Error Leyendo coordenada X del nudo " + texto(k));
    lee_real(c[3], nudo.y, "Error Leyendo coordenada Y del nudo " + texto(k));
    lee_entero(c[5], nudo.numero, "Error Leyendo el numero del nudo " + texto(k));
  });
  NumNudos = k;
}

void lee_barras(const std::string& archivo) {
  TArchivoTexto f;
  abre_en_tabla(f, archivo, "[BARRAS]");
  int k = 0;
  recorre_tabla(f, 'I', 'i', [&](const TCampos& c, int, const std::string&) {
    if (++k > kMaxBarrasVasmo) excede_tabla("barras de la tabla [BARRAS]", kMaxBarrasVasmo);
    barra& b = Barras[k];
    lee_entero(c[2], b.nudo1, "Error Leyendo nudo 1 de la barra " + texto(k));
    lee_entero(c[3], b.nudo2, "Error Leyendo nudo 2 de la barra " + texto(k));
    int numero = 0;
    lee_entero(c[5], numero, "Error Leyendo el numero de la barra " + texto(k));
    b.numero_propio = numero;
    b.t_ini = 0.0;
    b.t_fin = 1000.0;
    // The section slots are the sections' lines of this model only.
    for (int s = 1; s <= 3; ++s) {
      b.Ah[s] = b.Bh[s] = b.Ih[s] = b.ycdg[s] = 0.0;
      b.nombres[s].clear();
      b.girada[s] = false;
      b.articulacion_nudo1[s] = false;
      b.articulacion_nudo2[s] = false;
    }
  });
  NumBarras = k;
}

double condicion_apoyo(const std::string& campo) {
  if (empieza_por_letra(campo, 'B', 'b')) return kRigidezFija;
  if (empieza_por_letra(campo, 'L', 'l')) return 0.0;
  double v = 0.0;
  lee_real(campo, v, "Error convirtiendo condiciones de apoyo: " + campo);
  return v;
}

void lee_apoyos(const std::string& base, const std::string& archivo_modelo, int fase) {
  const std::string archivo_fase = base + ".fase" + texto(fase) + ".xmat";
  const std::string archivo =
      existe_archivo_vasmo(archivo_fase) == 1 ? archivo_fase : archivo_modelo;
  TArchivoTexto f;
  abre_en_tabla(f, archivo, "[APOYOS]");
  NumApoyos = 0;
  int k = 0;
  recorre_tabla(f, 'L', 'l', [&](const TCampos& c, int, const std::string& linea) {
    ++k;
    apoyo_vasmo a;
    a.Cx = condicion_apoyo(c[2]);
    a.Cy = condicion_apoyo(c[3]);
    a.CTheta = condicion_apoyo(c[4]);
    int numero = 0;
    lee_entero(c[6], numero, "Error Leyendo el numero de nudo del apoyo " + texto(k));
    a.nudo = posicion_nudo(numero);
    // Nodes not read by this reader (no numbers kept): the node's number is its position.
    const bool sin_numeros = NumNudos == 0 || std::as_const(Nudos)[1].numero == 0;
    if (a.nudo == 0 && sin_numeros && numero >= 1 && numero <= kMaxNudosVasmo) a.nudo = numero;
    if (a.nudo == 0) {
      muestra_mensaje_agrupado(kApoyoSinNudo, "El nudo " + texto(numero) +
                                                  " del apoyo no existe; se descarta el apoyo. "
                                                  "Linea: " +
                                                  linea);
      return;
    }
    if (NumApoyos >= kMaxApoyosVasmo) excede_tabla("apoyos de la tabla [APOYOS]", kMaxApoyosVasmo);
    Apoyos[++NumApoyos] = a;
  });
}

// Area, first moment and second moment of the section homogenised to the reference modulus, about
// its horizontal axis (powers of z), or about the vertical one (powers of y) when `girada`. The
// moments of an outline follow the order of its points, and a hole 'H' is turned against the
// outline that holds it whichever way its points run (sentidos_partes); the outlines are taken in
// the sense that makes their summed area positive, as a read or turned-over section may list them
// either way. Bars always count positive. A section whose area comes out 0 (outlines that
// enclose nothing, no bars) ends the reading with a message naming its file.
void propiedades_homogeneizadas(const seccion& sec, const ecuaciones& leyes, bool girada, double& A,
                                double& S, double& I0) {
  double contorno[3] = {0.0, 0.0, 0.0};
  double barras[3] = {0.0, 0.0, 0.0};
  SentidosPartes sentido;
  sentidos_partes(sec, false, sentido);
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    const double w = leyes[p.ley].modulo / kModuloReferencia * sentido[i];
    const bool de_barras = es_barra(p.tipo);
    const int n = de_barras ? p.num_barras : p.num_puntos;
    double* suma = de_barras ? barras : contorno;
    for (int orden = 0; orden <= 2; ++orden)
      suma[orden] +=
          w * (girada ? calcula_momento_parte(p.tipo, n, p.y, p.diametro, p.z, orden, 0)
                      : calcula_momento_parte(p.tipo, n, p.y, p.diametro, p.z, 0, orden));
  }
  const double sentido_total = contorno[0] < 0.0 ? -1.0 : 1.0;
  A = sentido_total * contorno[0] + barras[0];
  S = sentido_total * contorno[1] + barras[1];
  I0 = sentido_total * contorno[2] + barras[2];
}

void lee_secciones(const std::string& archivo, const std::string& carpeta_secciones,
                   const std::string& carpeta_materiales) {
  TArchivoTexto f;
  abre_en_tabla(f, archivo, "[SECCIONES]");
  recorre_tabla(f, 'Q', 'q', [&](const TCampos& c, int n, const std::string&) {
    const std::string nombre = c[2];
    const std::string ruta = carpeta_secciones + "\\" + nombre + ".sec";
    if (existe_archivo_vasmo(ruta) != 1) {
      muestra_mensaje_agrupado(kSeccionNoEncontrada, kSeccionNoEncontrada + nombre);
      // Kept so that a bar left without this section can name the file it lacks.
      seccion_ausente_xmat ausente{nombre, ruta};
      if (empieza_por_letra(c[3], 'A', 'a')) ausente.seccion = 1;
      if (empieza_por_letra(c[3], 'I', 'i')) ausente.seccion = 2;
      if (empieza_por_letra(c[3], 'E', 'e')) ausente.seccion = 3;
      bool ok_primera = false, ok_ultima = false;
      lee_entero_flag(c[4], ausente.primera, ok_primera);
      lee_entero_flag(c[6], ausente.ultima, ok_ultima);
      if (ok_primera && ok_ultima) SeccionesAusentes.push_back(ausente);
      return;
    }
    seccion sec;
    ecuaciones leyes;
    lee_seccion_y_materiales(carpeta_secciones, carpeta_materiales, nombre, sec, leyes);
    const bool girada = n >= 7 && empieza_por_letra(c[7], 'G', 'g');
    double A = 0.0, S = 0.0, I0 = 0.0;
    propiedades_homogeneizadas(sec, leyes, girada, A, S, I0);
    // Outlines taken either way round still enclose something; a section that encloses nothing
    // would give its bars no stiffness.
    if (!(A > 0.0))
      throw ErrorCalculo("La sección" + designa_seccion(sec.nombre, ruta) +
                         " no tiene área: sus contornos no encierran área ni tiene barras.");
    const double yg = A != 0.0 ? S / A : 0.0;
    const double I = I0 - A * yg * yg;
    int primera = 0, ultima = 0;
    lee_entero(c[4], primera,
               "Error Leyendo el número de la barra inicial de la seccion " + nombre);
    lee_entero(c[6], ultima, "Error Leyendo el número de la barra final de la seccion " + nombre);
    int slot = 0;
    if (empieza_por_letra(c[3], 'A', 'a')) slot = 1;
    if (empieza_por_letra(c[3], 'I', 'i')) slot = 2;
    if (empieza_por_letra(c[3], 'E', 'e')) slot = 3;
    if (slot == 0) {
      muestra_mensaje_agrupado(kCodigoSeccionErroneo, kCodigoSeccionErroneo);
      return;
    }
    for (int i = 1; i <= NumBarras; ++i) {
      barra& b = Barras[i];
      if (b.numero_propio < primera || b.numero_propio > ultima) continue;
      b.Ah[slot] = A;
      b.Bh[slot] = 0.0;
      b.Ih[slot] = I;
      b.ycdg[slot] = yg;
      b.nombres[slot] = nombre;
      b.girada[slot] = girada;
      b.Ecref = kModuloReferencia;
      b.texto1 = carpeta_secciones;
      b.texto2 = carpeta_materiales;
    }
  });
}

// ---- Loads
// ---------------------------------------------------------------------------------

// The factor of a field "F|<number>" (or "f|"); false when the field is no factor or a malformed
// one.
bool lee_factor(const std::string& campo, double& factor) {
  if (!contiene(campo, "F|") && !contiene(campo, "f|")) return false;
  const std::string resto = campo.substr(campo.find('|') + 1);
  const auto fin = resto.find('|');
  bool ok = false;
  double v = 0.0;
  lee_real_flag(resto.substr(0, fin), v, ok);
  if (ok) factor = v;
  return ok;
}

// The bar-load entry of bar position p; appended when the bar has none.
carga_barra& entrada_carga_barra(int p) {
  for (int i = 1; i <= NumBarrasCargadas; ++i)
    if (CargasBarra[i].barra == p) return CargasBarra[i];
  if (NumBarrasCargadas >= kMaxBarrasVasmo)
    excede_tabla("barras cargadas de la tabla de cargas de barras", kMaxBarrasVasmo);
  carga_barra& e = CargasBarra[++NumBarrasCargadas];
  e.barra = p;
  e.num_cargas = 0;
  return e;
}

void anade_carga_barra(int p, int k) {
  carga_barra& e = entrada_carga_barra(p);
  if (e.num_cargas >= kMaxCargasPorBarra)
    detiene_con_mensaje("El modelo supera el máximo de " + texto(kMaxCargasPorBarra) +
                        " cargas en la barra " + texto(Barras[p].numero_propio) +
                        " de la tabla de cargas de barras. Se interrumpe la ejecución");
  e.cargas[++e.num_cargas] = k;
}

// Load type k on every bar whose number lies in [primera, ultima].
void asigna_carga(int k, int primera, int ultima) {
  for (int p = 1; p <= NumBarras; ++p) {
    const auto numero = std::as_const(Barras)[p].numero_propio;
    if (numero >= primera && numero <= ultima) anade_carga_barra(p, k);
  }
}

int nueva_carga_tipo() {
  if (NumCargasTipo >= kMaxCargasTipo)
    excede_tabla("cargas de la tabla [CARGAS kN m]", kMaxCargasTipo);
  ++NumCargasTipo;
  return NumCargasTipo;
}

struct linea_peso_propio {
  int primera = 0;
  int ultima = 0;
  double densidad = 0.0;
};

struct linea_pretensado {
  int familia1 = 0;
  int familia2 = 0;
};

double longitud_barra(int p) {
  const barra& b = std::as_const(Barras)[p];
  const auto& nudos = std::as_const(Nudos);
  return std::hypot(nudos[b.nudo2].x - nudos[b.nudo1].x, nudos[b.nudo2].y - nudos[b.nudo1].y);
}

// Two load types a bar for every self-weight line, then each bar of the line's range gets them.
void genera_peso_propio(const std::vector<linea_peso_propio>& lineas) {
  for (const linea_peso_propio& l : lineas) {
    const int desde = std::max(l.primera, 1);
    const int hasta = std::min(l.ultima, NumBarras);
    const int primera_entrada = NumCargasTipo + 1;
    for (int p = desde; p <= hasta; ++p) {
      const double L = longitud_barra(p);
      const barra& b = std::as_const(Barras)[p];
      carga_tipo& trapecio = CargasTipo[nueva_carga_tipo()];
      trapecio.tipo = 10;
      trapecio.valores[1] = l.densidad * b.Ah[1];
      trapecio.valores[2] = l.densidad * b.Ah[3];
      trapecio.valores[3] = 0.0;
      trapecio.valores[4] = L;
      carga_tipo& normal = CargasTipo[nueva_carga_tipo()];
      normal.tipo = 5;
      normal.valores[1] = 0.0;
      normal.valores[2] = 0.0;
      normal.valores[3] = L / 2.0;
      normal.valores[4] = L;
    }
    for (int p = 1; p <= NumBarras; ++p) {
      const auto numero = std::as_const(Barras)[p].numero_propio;
      if (numero < l.primera || numero > l.ultima || p < desde || p > hasta) continue;
      const int k = primera_entrada + 2 * (p - desde);
      anade_carga_barra(p, k);
      anade_carga_barra(p, k + 1);
    }
  }
}

}  // namespace

// ---- Public readers
// --------------------------------------------------------------------------

void lee_titulo_xmat(const std::string& base) {
  TArchivoTexto f;
  abre_modelo(f, base + ".xmat");
  TituloTrabajo = f.lee_linea();
}

void lee_estructura_xmat(const std::string& base, const std::string& carpeta_secciones,
                         const std::string& carpeta_materiales, bool lee_nudos_modelo, int fase) {
  const std::string archivo = base + ".xmat";
  // A missing section or node is told once for all the lines that name one (a run that reads the
  // structure again and again gathers them over the whole run instead).
  AvisosAgrupados avisos;
  SeccionesAusentes.clear();
  if (lee_nudos_modelo) lee_nudos(archivo);
  lee_barras(archivo);
  lee_apoyos(base, archivo, fase);
  lee_secciones(archivo, carpeta_secciones, carpeta_materiales);
  lee_articulaciones_xmat(base);
}

const std::vector<seccion_ausente_xmat>& secciones_ausentes_xmat() { return SeccionesAusentes; }

void lee_fases_carga_xmat(const std::string& archivo, int& num_fases, bool& esf_tot) {
  num_fases = 1;
  esf_tot = false;
  TArchivoTexto f;
  if (!abre_en_bloque(f, archivo, "[NFASES CARGA]")) return;
  std::string linea;
  int n = 0;
  const TCampos c = lee_campos(f, linea, n);
  const std::string mensaje =
      "Error Leyendo el número de fases de carga en " + archivo + " Linea: " + linea;
  num_fases = lee_cuenta(c[1], mensaje, std::numeric_limits<int>::max(), mensaje);
  if (n >= 2) {
    for (const char* clave : {"EsfTot", "ESFTOT", "esftot", "Esftot"})
      if (contiene(c[2], clave)) esf_tot = true;
  }
}

void lee_elementos_lineales_xmat(const std::string& archivo) {
  for (int i = 1; i <= NumBarras; ++i) Barras[i].marca = 0;
  TArchivoTexto f;
  if (!abre_en_bloque(f, archivo, "[ELEMENTOS CON COMPORTAMIENTO LINEAL]")) return;
  std::string linea;
  int n = 0;
  TCampos c = lee_campos(f, linea, n);
  const std::string mensaje_rangos = "Error Leyendo el número de bloques de Elementos Lineales";
  const int rangos =
      lee_cuenta(c[1], mensaje_rangos, std::numeric_limits<int>::max(), mensaje_rangos);
  for (int k = 1; k <= rangos; ++k) {
    c = lee_campos(f, linea, n);
    int primera = 0, ultima = 0;
    lee_entero(c[2], primera,
               "Error Leyendo el número de la barra inicial de elementos lineales " + texto(k));
    lee_entero(c[4], ultima,
               "Error Leyendo el número de la barra final de elementos lineales " + texto(k));
    for (int i = 1; i <= NumBarras; ++i) {
      barra& b = Barras[i];
      if (b.numero_propio >= primera && b.numero_propio <= ultima) b.marca = 1;
    }
  }
}

void lee_tolerancias_xmat(const std::string& archivo, tolerancias_xmat& t) {
  t = tolerancias_xmat{};
  TArchivoTexto f;
  if (!abre_en_bloque(f, archivo, "[TOLERANCIAS CONVERGENCIA]")) return;
  const std::string bloque = " [TOLERANCIAS CONVERGENCIA]:";
  std::string linea;
  int n = 0;
  TCampos c = lee_campos(f, linea, n);
  lee_real(c[1], t.curvaturas,
           "Error leyendo tolerancia frente a curvaturas en [TOLERANCIAS "
           "CONVERGENCIA]:" +
               linea);
  lee_real(c[2], t.deformaciones,
           "Error leyendo tolerancia frente a deformaciones en [TOLERANCIAS "
           "CONVERGENCIA]:" +
               linea);
  const std::string mensaje_iteraciones =
      "Error leyendo el número máximo de iteraciones [TOLERANCIAS "
      "CONVERGENCIA]:" +
      linea;
  double iteraciones = 0.0;
  lee_real(c[3], iteraciones, mensaje_iteraciones);
  // A count: a negative, unbounded or non-finite limit is no limit the iteration can keep.
  if (!(iteraciones >= 0.0 && iteraciones <= std::numeric_limits<int>::max()))
    detiene_con_mensaje(mensaje_iteraciones);
  t.iteraciones = static_cast<int>(std::lround(iteraciones));
  if (n >= 4 && (contiene(c[4], "NL") || contiene(c[4], "nl") || contiene(c[4], "Nl")))
    t.no_lineal = true;
  if (t.no_lineal && n >= 5) lee_real(c[5], t.geometria, mensaje_iteraciones);

  c = lee_campos(f, linea, n);
  const std::string mensaje_grupos = "Error leyendo nGruposInerciasMod" + bloque + linea;
  const int grupos =
      lee_cuenta(c[1], mensaje_grupos, std::numeric_limits<int>::max(), mensaje_grupos);
  for (int g = 1; g <= grupos; ++g) {
    c = lee_campos(f, linea, n);
    int primera = 0, ultima = 0;
    double divisor = 1.0;
    lee_entero(c[3], primera, "Error leyendo Barra Inicial" + bloque + linea);
    lee_entero(c[5], ultima, "Error leyendo Barra Final" + bloque + linea);
    lee_real(c[1], divisor, "Error leyendo el divisor de Inercias Brutas" + bloque + linea);
    for (int p = std::max(primera, 1); p <= std::min(ultima, kMaxBarrasVasmo); ++p)
      t.divisor_inercia[p] = divisor;
  }

  if (!t.no_lineal || f.fin_archivo()) return;
  c = lee_campos(f, linea, n);
  const std::string mensaje_magnitud =
      "Error leyendo la magnitud de la predeformación acciodental. Linea: " + linea;
  if (n >= 1 && empieza_por_letra(c[1], 'H', 'h')) {
    lee_entero(c[2], t.hipotesis_predeformacion,
               "Error leyendo el número de la Hipótesis Lineal para calcular "
               "la predeformación "
               "accidental. Linea: " +
                   linea);
    if (n >= 3) lee_real(c[3], t.magnitud_predeformacion, mensaje_magnitud);
  } else if (n >= 1 && empieza_por_letra(c[1], 'E', 'e')) {
    lee_real(c[2], t.giro_predeformacion,
             "Error leyendo el giro correspondiente a la deformación "
             "accidental. Linea: " +
                 linea);
    if (n >= 3) lee_real(c[3], t.y0_predeformacion, mensaje_magnitud);
  }
}

void lee_cargas_barras_xmat(const std::string& archivo, int fase) {
  for (int i = 1; i <= NumBarrasCargadas; ++i) CargasBarra[i].num_cargas = 0;
  NumBarrasCargadas = 0;
  for (int i = 1; i <= NumCargasNudo; ++i) CargasNudo[i] = carga_nudo{};
  NumCargasNudo = 0;
  NumCargasTipo = 0;

  TArchivoTexto f;
  abre_en_tabla(f, archivo, "[CARGAS kN m]");
  std::string linea;
  int n = 0;
  TCampos c;
  int cuenta = 0;
  for (int d = 1; d <= fase; ++d) {
    if (f.fin_archivo()) return;  // no table for the phase: no loads
    c = lee_campos(f, linea, n);
    cuenta = lee_cuenta(c[1], "Error leyendo el número de cargas tipo", kMaxCargasTipo,
                        "El modelo supera el máximo de " + texto(kMaxCargasTipo) +
                            " cargas de la tabla [CARGAS kN m]. Se interrumpe la ejecución");
    if (d < fase) salta_tabla_fase(f, cuenta, "[CARGAS kN m]", d);
  }

  std::vector<linea_peso_propio> peso_propio;
  std::vector<linea_pretensado> pretensado;
  const std::string base = base_de(archivo);
  for (int k = 1; k <= cuenta; ++k) {
    c = lee_campos(f, linea, n);
    const std::string sk = texto(k);
    int tipo = 0;
    lee_entero(c[1], tipo, "Error leyendo el tipo de la carga número " + sk);
    const int entrada = nueva_carga_tipo();
    carga_tipo& ct = CargasTipo[entrada];
    ct.tipo = tipo;
    for (int v = 1; v <= 4; ++v) ct.valores[v] = 0.0;
    const std::string amplitud = "Error leyendo la amplitud de la carga número " + sk;
    const std::string inicio = "Error leyendo el inicio de la carga número " + sk;
    const std::string amplitud_inicial =
        "Error leyendo la amplitud inicial de la carga número " + sk;
    // Fields of the bar range and of the factor; values the factor multiplies.
    int campo_barras = 0, multiplicados = 0;
    switch (tipo) {
      case 1:
      case 2:
        lee_real(c[2], ct.valores[1], amplitud);
        lee_real(c[3], ct.valores[2], "Error leyendo el ángulo de la carga número " + sk);
        lee_real(c[4], ct.valores[3], inicio);
        campo_barras = 6;
        multiplicados = 3;
        break;
      case 4:
      case 5:
      case 7:
      case 8:
        lee_real(c[2], ct.valores[1], amplitud);
        campo_barras = 4;
        multiplicados = 1;
        break;
      case 6:
        lee_real(c[2], ct.valores[1], amplitud);
        lee_real(c[3], ct.valores[3], inicio);
        campo_barras = 5;
        multiplicados = 1;
        break;
      case 10:
        lee_real(c[2], ct.valores[1], amplitud_inicial);
        lee_real(c[3], ct.valores[2], "Error leyendo la amplitud final de la carga número " + sk);
        lee_real(c[4], ct.valores[3], amplitud_inicial);
        lee_real(c[5], ct.valores[4], amplitud_inicial);
        campo_barras = 7;
        multiplicados = 2;
        break;
      case 40:
        lee_real(c[2], ct.valores[1],
                 "Error leyendo la densidad del material en la carga número " + sk);
        campo_barras = 4;
        multiplicados = 1;
        break;
      case 20:
      case 21: {
        linea_pretensado l;
        const std::string mensaje =
            "Error leyendo las familias de pretensado "
            "que se tesan en la linea: " +
            linea;
        lee_entero(c[3], l.familia1, mensaje);
        lee_entero(c[5], l.familia2, mensaje);
        if (static_cast<int>(pretensado.size()) >= kMaxLineasPretensado)
          excede_tabla("líneas de pretensado de la tabla [CARGAS kN m]", kMaxLineasPretensado);
        pretensado.push_back(l);
        lee_pretensado_xmat(tipo == 20 ? base + ".VMR" : archivo);
        escribe_trazado_pretensado_dep(10);
        break;
      }
      default:
        break;
    }
    if (campo_barras == 0) continue;
    int primera = 0, ultima = 0;
    lee_entero(c[campo_barras], primera,
               "Error Leyendo el número de la barra inicial de la carga " + sk);
    lee_entero(c[campo_barras + 2], ultima,
               "Error Leyendo el número de la barra final de la seccion " + sk);
    double factor = 1.0;
    if (n >= campo_barras + 3 && lee_factor(c[campo_barras + 3], factor)) {
      carga_tipo& e = CargasTipo[entrada];
      for (int v = 1; v <= multiplicados; ++v) e.valores[v] *= factor;
    }
    if (tipo == 40) {
      if (static_cast<int>(peso_propio.size()) >= kMaxLineasPesoPropio)
        excede_tabla("líneas de peso propio de la tabla [CARGAS kN m]", kMaxLineasPesoPropio);
      peso_propio.push_back({primera, ultima, std::as_const(CargasTipo)[entrada].valores[1]});
    } else {
      asigna_carga(entrada, primera, ultima);
    }
  }

  genera_peso_propio(peso_propio);

  bool primera = true;
  for (int fam = 1; fam <= NumFamilias; ++fam) {
    for (const linea_pretensado& l : pretensado) {
      if (fam < l.familia1 || fam > l.familia2) continue;
      genera_cargas_pretensado_xmat(fam, primera);
      primera = false;
    }
  }
}

void lee_cargas_nudos_xmat(const std::string& archivo, int fase) {
  DesplazamientoImpuestoX.llena(0.0);
  DesplazamientoImpuestoY.llena(0.0);
  GiroImpuesto.llena(0.0);
  HayDesplazamientosImpuestos = false;

  TArchivoTexto f;
  if (!abre_en_bloque(f, archivo, "[CARGAS NUDOS kN m]")) return;
  std::string linea;
  int n = 0;
  TCampos c;
  int cuenta = 0;
  // A line of the table is a node load or the imposed displacements of a node.
  constexpr int kMaxLineasCargasNudos = kMaxNudosVasmo + kMaxApoyosVasmo;
  for (int d = 1; d <= fase; ++d) {
    if (f.fin_archivo()) return;  // no table for the phase: no loads
    c = lee_campos(f, linea, n);
    cuenta = lee_cuenta(c[1], "Error leyendo el número de nudos cargados en [CARGAS NUDOS kN m]",
                        kMaxLineasCargasNudos,
                        "El número de nudos cargados en [CARGAS NUDOS kN m] supera el máximo de " +
                            texto(kMaxLineasCargasNudos) + " (" + texto(kMaxNudosVasmo) +
                            " cargas en nudos y " + texto(kMaxApoyosVasmo) +
                            " nudos con desplazamientos impuestos). Se interrumpe la ejecución");
    if (d < fase) salta_tabla_fase(f, cuenta, "[CARGAS NUDOS kN m]", d);
  }
  const std::string bloque = " en [CARGAS NUDOS kN m]";
  for (int k = 1; k <= cuenta; ++k) {
    c = lee_campos(f, linea, n);
    int nudo = 0;
    lee_entero(c[1], nudo, "Error leyendo el número del nudo cargado" + bloque);
    double v[4] = {0.0, 0.0, 0.0, 0.0};
    if (nudo >= 0) {
      lee_real(c[2], v[1], "Error leyendo la carga horizontal" + bloque);
      lee_real(c[3], v[2], "Error leyendo la carga vertical" + bloque);
      lee_real(c[4], v[3], "Error leyendo el momento" + bloque);
    } else {
      const std::string mensaje = "Error leyendo el desplazamiento impuesto en ";
      lee_real(c[2], v[1], mensaje + "X" + bloque + ". Linea:" + linea);
      lee_real(c[3], v[2], mensaje + "Y" + bloque + ". Linea:" + linea);
      lee_real(c[4], v[3], mensaje + "Giros" + bloque + ". Linea:" + linea);
    }
    double factor = 1.0;
    if (n >= 5 && lee_factor(c[5], factor))
      for (int j = 1; j <= 3; ++j) v[j] *= factor;

    if (nudo >= 0) {
      if (NumCargasNudo >= kMaxNudosVasmo)
        excede_tabla("cargas de la tabla [CARGAS NUDOS kN m]", kMaxNudosVasmo);
      CargasNudo[++NumCargasNudo] = carga_nudo{nudo, v[1], v[2], v[3], 0.0};
      continue;
    }

    // Widened: the negative of the smallest int is no int.
    const long long numero = -static_cast<long long>(nudo);
    bool fija[4] = {false, false, false, false};
    bool alguna = false;
    for (int j = 1; j <= 3; ++j) alguna |= (fija[j] = std::fabs(v[j]) > 1e-6);
    if (!alguna) continue;
    if (numero > kMaxApoyosVasmo)
      detiene_con_mensaje("El nudo " + texto(numero) +
                          " con desplazamientos impuestos supera el máximo de " +
                          texto(kMaxApoyosVasmo) +
                          " nudos de la tabla de desplazamientos impuestos de [CARGAS NUDOS kN "
                          "m]. Se interrumpe la ejecución");
    int posicion = posicion_nudo(static_cast<int>(numero));
    if (posicion == 0) posicion = static_cast<int>(numero);
    int apoyo = 0;
    for (int a = 1; a <= NumApoyos && apoyo == 0; ++a)
      if (std::as_const(Apoyos)[a].nudo == posicion) apoyo = a;
    if (apoyo == 0) {
      if (NumApoyos >= kMaxApoyosVasmo)
        excede_tabla("apoyos de la tabla [APOYOS]", kMaxApoyosVasmo);
      apoyo = ++NumApoyos;
      Apoyos[apoyo] = apoyo_vasmo{posicion, 0.0, 0.0, 0.0};
    }
    apoyo_vasmo& a = Apoyos[apoyo];
    if (fija[1]) {
      a.Cx = kRigidezFija;
      DesplazamientoImpuestoX[numero] = v[1];
    }
    if (fija[2]) {
      a.Cy = kRigidezFija;
      DesplazamientoImpuestoY[numero] = v[2];
    }
    if (fija[3]) {
      a.CTheta = kRigidezFija;
      GiroImpuesto[numero] = v[3];
    }
    HayDesplazamientosImpuestos = true;
  }
}

void lee_articulaciones_xmat(const std::string& base) {
  TArchivoTexto f;
  if (!abre_en_bloque(f, base + ".xmat", "[ARTICULACIONES")) return;
  while (!f.fin_archivo()) {
    std::string linea;
    int n = 0;
    const TCampos c = lee_campos(f, linea, n);
    if (n == 0 || !empieza_por_letra(c[1], 'G', 'g')) return;
    if (n < 6) {
      muestra_mensaje_agrupado(kArticulacionIncompleta, kArticulacionIncompleta + linea);
      continue;
    }
    const std::string mensaje = "Error leyendo las articulaciones. Linea: " + linea;
    int primera = 0;
    lee_entero(c[6], primera, mensaje);
    int ultima = primera;
    if (n >= 8) lee_entero(c[8], ultima, mensaje);
    int grado = 0;
    if (empieza_por_letra(c[3], 'R', 'r')) {
      grado = 3;
    } else if (empieza_por_letra(c[3], 'V', 'v')) {
      if (empieza_por_letra(c[4], 'X', 'x')) grado = 1;
      if (empieza_por_letra(c[4], 'Z', 'z')) grado = 2;
    }
    const bool inicio = empieza_por_letra(c[2], 'A', 'a');
    const bool fin = empieza_por_letra(c[2], 'E', 'e');
    if (grado == 0 || (!inicio && !fin)) continue;
    for (int p = std::max(primera, 1); p <= std::min(ultima, NumBarras); ++p) {
      barra& b = Barras[p];
      if (inicio)
        b.articulacion_nudo1[grado] = true;
      else
        b.articulacion_nudo2[grado] = true;
    }
  }
}

void aplica_desplazamientos_impuestos() {
  if (!HayDesplazamientosImpuestos) return;
  const auto& nudos = std::as_const(Nudos);
  for (int a = 1; a <= NumApoyos; ++a) {
    const int posicion = std::as_const(Apoyos)[a].nudo;
    int numero = posicion >= 1 && posicion <= kMaxNudosVasmo ? nudos[posicion].numero : 0;
    if (numero == 0) numero = posicion;
    if (numero < 1 || numero > kMaxApoyosVasmo) continue;
    MovimientosApoyos[1][a] = std::as_const(DesplazamientoImpuestoX)[numero];
    MovimientosApoyos[2][a] = std::as_const(DesplazamientoImpuestoY)[numero];
    MovimientosApoyos[3][a] = std::as_const(GiroImpuesto)[numero];
  }
}
