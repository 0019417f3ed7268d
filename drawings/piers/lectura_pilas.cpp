#include "drawings/piers/lectura_pilas.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

const char* const kDatosGeneralesPilas = "**DATOS_GENERALES";
const char* const kApoyosDefinitivosPilas = "**APOYOS_DEFINITIVOS";
const char* const kCimentacionPilas = "**CIMENTACION";
const char* const kTerrenoPilas = "**TERRENO";
const char* const kDibujoPilas = "**DIBUJO_PILAS";
const char* const kDibujoPilasArmaduras = "**DIBUJO_PILAS_ARMADURAS";
const char* const kLongitudinalPilas = "**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS";
const char* const kTransversalPilas = "**ARMADURA_TRANSV_PILAS_DIBUJOS";
const char* const kCimbraPilas = "**CIMBRA";
const char* const kReplanteoPlantaPilas = "**REPLANTEO_EN_PLANTA";
const char* const kReplanteoEjesPilas = "     REPLANTEO EJE DE PILAS Y ESTRIBOS";
const char* const kReplanteoApoyosPilas = "     REPLANTEO DE LOS APOYOS";

// The bearing table of a support record holds 10 bearings.
constexpr int kMaxApoyosPilas = 10;

// The deck's size the pier programs accept. Supports are numbered up to three digits in the
// names of the element files, so at most 999 spans; the setting-out of the whole deck (spans x
// divisions + 1 sections) at most 100 000 lines, far beyond any deck (the deck programs' own
// tables hold 1291). A count beyond them, or a negative one, no job has: it would size the support
// loops and the line skips of ".RE1" (a million divisions took over a minute). The pile counts
// of a pile cap: no bridge has a hundred piles a side; the bound keeps their product far from the
// integers' range.
constexpr int kMaxVanosLecturaPilas = 999;
constexpr int kMaxSeccionesLecturaPilas = 100000;
constexpr int kMaxPilotesLadoPilas = 100;
// The piers a drawing lists: as many as its record holds (DIBPIL.TMP, kMaxPilasDibujo). A count
// of 2,147,483,647 read that many numbers past the block's end (five minutes).
constexpr int kMaxPilasListaDibujo = 30;
// A pier drawing's stirrup stretches: as many as its record holds (TRAMOPIL.TMP, kMaxTramosPil);
// its longitudinal bar lines: no shaft has a hundred kinds of bar. Counts of 2,147,483,647
// skipped that many lines (and doubled past the integers' range).
constexpr int kMaxTramosTransversalPilas = 10;
constexpr int kMaxLineasLongitudinalPilas = 100;

// A count of `bloque` read from the data file outside 0..maximo ends the request, naming the
// file, the block and the value.
int cuenta_datos_pilas(const char* bloque, const std::string& que, int cantidad, int maximo) {
  if (cantidad >= 0 && cantidad <= maximo) return cantidad;
  const std::string linea = std::string(bloque) + " de " + ruta_pantalla(ArchivoDatos) + ": " +
                            que + " (" + std::to_string(cantidad) + ") fuera de 0.." +
                            std::to_string(maximo);
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu(linea);
  throw ErrorRango(linea);
}

// Opens the data file, finds `cabecera` and runs `lee` on it; the file is closed afterwards
// (also when `lee` ends the run).
template <typename F>
auto en_bloque_pilas(const char* cabecera, F&& lee) {
  TArchivoTexto f;
  abre_bloque_datos_pilas(f, cabecera);
  return lee(f);
}

// The drawing list of the running program.
const char* bloque_dibujos_pilas() {
  return es_geometria_pilas() ? kDibujoPilas : kDibujoPilasArmaduras;
}

// The first integer of a line of the block, the line being `salto` lines after the header.
int entero_linea_pilas(const char* cabecera, int salto) {
  return en_bloque_pilas(cabecera, [&](TArchivoTexto& f) {
    salta_lineas_pilas(f, salto);
    return lee_entero_pilas(f, cabecera);
  });
}

// The `cuantos` first values of support s's first line of **APOYOS_DEFINITIVOS: the first
// `enteros` as integers, the others as reals.
std::vector<double> valores_apoyo_pilas(int s, int cuantos, int enteros) {
  return en_bloque_pilas(kApoyosDefinitivosPilas, [&](TArchivoTexto& f) {
    salta_lineas_pilas(f, 2 * (s - 1));
    std::vector<double> v;
    for (int i = 0; i < cuantos; ++i)
      v.push_back(i < enteros ? lee_entero_pilas(f, kApoyosDefinitivosPilas)
                              : lee_real_pilas(f, kApoyosDefinitivosPilas));
    return v;
  });
}

// The pile counts NPY and NPZ of support s (0 and 0 on a direct foundation).
std::pair<int, int> pilotes_apoyo_pilas(int s) {
  return en_bloque_pilas(kCimentacionPilas, [&](TArchivoTexto& f) {
    std::pair<int, int> n{0, 0};
    for (int k = 1; k <= s; ++k) {
      const int tipo = lee_entero_pilas(f, kCimentacionPilas);
      f.salta_linea();
      n = {0, 0};
      if (tipo != 0) {
        n.first = cuenta_datos_pilas(kCimentacionPilas, "pilotes en x del apoyo " + std::to_string(k),
                                     lee_entero_pilas(f, kCimentacionPilas), kMaxPilotesLadoPilas);
        n.second = cuenta_datos_pilas(kCimentacionPilas, "pilotes en y del apoyo " + std::to_string(k),
                                      lee_entero_pilas(f, kCimentacionPilas), kMaxPilotesLadoPilas);
        f.salta_linea();
        salta_lineas_pilas(f, 2);
      }
    }
    return n;
  });
}

// The `orden`-th value of the ".RE1" line of the deck section at support s.
double azimut_re1_pilas(int s, int orden) {
  TArchivoTexto f;
  abre_companero_pilas(f, ".re1");
  busca_cabecera_pilas(kReplanteoPlantaPilas, f);
  salta_lineas_pilas(f, lee_divisiones_vano_pilas() * (s - 1));
  double v = 0.0;
  for (int i = 1; i <= orden; ++i) v = lee_real_pilas(f, kReplanteoPlantaPilas);
  f.cierra();
  return v;
}

// The `orden`-th number of support s's ".re6" line, through the scratch file BaseObra + ".num".
double cota_re6_pilas(int s, int orden) {
  TArchivoTexto f;
  abre_companero_pilas(f, ".re6");
  busca_cabecera_pilas(kReplanteoEjesPilas, f);
  std::string linea;
  for (int i = 1; i <= s + 4; ++i) linea = copia(f.lee_linea(), 1, 255);
  f.cierra();

  TArchivoTexto num;
  num.asigna(BaseObra + ".num");
  num.crea();
  if (const int codigo = resultado_es(); codigo != 0) throw ErrorES(codigo, BaseObra + ".num");
  num.escribe_linea(copia_desde(linea, 11));
  num.cierra();

  num.abre_lectura();
  if (const int codigo = resultado_es(); codigo != 0) throw ErrorES(codigo, BaseObra + ".num");
  double v = 0.0;
  for (int i = 1; i <= orden; ++i) v = lee_real_pilas(num, kReplanteoEjesPilas);
  num.cierra();
  return v;
}

// A field of a ".RE3" bearing line that must be a number (geometry layout).
double real_re3_pilas(const std::string& campo) {
  double v = 0.0;
  if (!convierte_real(campo, v))
    throw ErrorConversion("'" + campo + "' no es un valor real válido en " +
                          ruta_pantalla(BaseObra + ".RE3"));
  return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Text-file routines

void busca_cabecera_pilas(const std::string& cabecera, TArchivoTexto& f) {
  std::string actual = " ";
  while (actual != cabecera && !f.fin_archivo()) actual = f.lee_linea();
  if (!f.fin_archivo()) return;
  borra_memo_menu();
  const std::string texto = texto_no_encontrado_pilas() + cabecera + " en " +
                            ruta_pantalla(f.nombre()) + std::string(20, ' ');
  escribe_mensaje_menu(copia(texto, 1, 66));
}

void abre_lectura_obra_pilas(TArchivoTexto& f, const std::string& nombre) {
  std::string ruta = BaseObra + nombre;
  // The platform drops a name's trailing dots: "obra." is the file "obra".
  while (!ruta.empty() && ruta.back() == '.') ruta.pop_back();
  f.asigna(ruta);
  if (f.abre_lectura()) return;
  const int codigo = resultado_es();
  const std::string pantalla = ruta_pantalla(ruta);
  std::string mensaje;
  switch (codigo) {
    case 2: mensaje = "No existe Fichero: " + pantalla; break;
    case 3: mensaje = "Path no encontrado"; break;
    case 4: mensaje = "Varios ficheros abiertos,ultimo: " + pantalla; break;
    case 5: mensaje = "Acceso al fichero " + pantalla + "Negado"; break;
    case 6: mensaje = "Uso de fichero " + pantalla + "No valida"; break;
    default: break;
  }
  borra_memo_menu();
  if (!mensaje.empty()) escribe_mensaje_menu(mensaje);
}

void abre_datos_pilas(TArchivoTexto& f) {
  if (es_armadura_pilas()) {
    abre_lectura_zir(f, ArchivoDatos);
    return;
  }
  f.asigna(ArchivoDatos);
  if (f.abre_lectura()) return;
  throw ErrorES(resultado_es(), ArchivoDatos);
}

void abre_bloque_datos_pilas(TArchivoTexto& f, const std::string& cabecera) {
  abre_datos_pilas(f);
  busca_cabecera_pilas(cabecera, f);
}

void abre_companero_pilas(TArchivoTexto& f, const std::string& extension) {
  if (es_armadura_pilas()) {
    abre_lectura_zir(f, BaseObra + extension);
    return;
  }
  if (!abre_lectura_avisando_planos(f, BaseObra + extension))
    throw Detencion("Archivo NO encontrado :" + ruta_pantalla(BaseObra + extension));
}

void salta_lineas_pilas(TArchivoTexto& f, int n) { f.salta_lineas(n); }

void salta_caracteres_pilas(TArchivoTexto& f, int n) {
  for (int i = 0; i < n; ++i) f.lee_caracter();
}

std::string lee_cadena_pilas(const std::string& texto) {
  const auto p = texto.find(' ');
  return p == std::string::npos ? texto : texto.substr(0, p);
}

int lee_entero_pilas(TArchivoTexto& f, const std::string& bloque) {
  try {
    return f.lee_entero();
  } catch (const ErrorES& e) {
    if (e.codigo() != 106) throw;
    escribe_error_formato_menu(106, bloque);
    return 0;
  }
}

double lee_real_pilas(TArchivoTexto& f, const std::string& bloque) {
  try {
    return f.lee_real();
  } catch (const ErrorES& e) {
    if (e.codigo() != 106) throw;
    escribe_error_formato_menu(106, bloque);
    return 0.0;
  }
}

int cuenta_bloque_datos_pilas(const std::string& bloque, const std::string& que, int cantidad,
                              int maximo) {
  return cuenta_datos_pilas(bloque.c_str(), que, cantidad, maximo);
}

bool admite_cantidad_pilas(const std::string& bloque, const std::string& que, int cantidad,
                           int maximo) {
  if (cantidad >= 0 && cantidad <= maximo) return true;
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu(bloque + ": " + que + " (" + std::to_string(cantidad) +
                       ") supera el máximo de " + std::to_string(maximo));
  return false;
}

// ---------------------------------------------------------------------------------------------
// Data file readers

int lee_numero_apoyos_pilas() { return lee_numero_vanos_pilas() + 1; }

int lee_numero_vanos_pilas() {
  return cuenta_datos_pilas(kDatosGeneralesPilas, "vanos",
                            entero_linea_pilas(kDatosGeneralesPilas, 0), kMaxVanosLecturaPilas);
}

int lee_divisiones_vano_pilas() {
  const auto [vanos, divisiones] = en_bloque_pilas(kDatosGeneralesPilas, [](TArchivoTexto& f) {
    const int v = lee_entero_pilas(f, kDatosGeneralesPilas);
    return std::pair<int, int>{v, lee_entero_pilas(f, kDatosGeneralesPilas)};
  });
  const int numero_vanos = cuenta_datos_pilas(kDatosGeneralesPilas, "vanos", vanos, kMaxVanosLecturaPilas);
  const int maximo = (kMaxSeccionesLecturaPilas - 1) / std::max(numero_vanos, 1);
  return cuenta_datos_pilas(kDatosGeneralesPilas, "divisiones por vano", divisiones, maximo);
}

bool es_seccion_de_apoyo_pilas(int k) {
  if (k == 1) return true;
  const int vanos = lee_numero_vanos_pilas();
  const int divisiones = lee_divisiones_vano_pilas();
  for (int i = 1; i <= vanos; ++i)
    if (k == divisiones * i + 1) return true;
  return false;
}

int lee_numero_apoyos_definitivos_pilas(int s) {
  const int m = en_bloque_pilas(kApoyosDefinitivosPilas, [&](TArchivoTexto& f) {
    salta_lineas_pilas(f, 2 * (s - 1));
    const int cuenta = lee_entero_pilas(f, kApoyosDefinitivosPilas);
    const int tipo = lee_entero_pilas(f, kApoyosDefinitivosPilas);
    // An elastomeric support whose first dimension is 0 carries no bearings.
    if (tipo < 2 && lee_real_pilas(f, kApoyosDefinitivosPilas) == 0.0) return 0;
    return cuenta;
  });
  if (!admite_cantidad_pilas(kApoyosDefinitivosPilas, "apoyos del apoyo " + std::to_string(s), m,
                             kMaxApoyosPilas))
    return 0;
  return m;
}

int lee_tipo_apoyo(int s) { return static_cast<int>(valores_apoyo_pilas(s, 2, 2)[1]); }

int lee_numero_pot_apoyo(int s) { return static_cast<int>(valores_apoyo_pilas(s, 3, 3)[2]); }

int lee_dato4_apoyo(int s) { return static_cast<int>(valores_apoyo_pilas(s, 4, 4)[3]); }

int lee_dato5_apoyo(int s) {
  return en_bloque_pilas(kApoyosDefinitivosPilas, [&](TArchivoTexto& f) {
    salta_lineas_pilas(f, 2 * (s - 1));
    for (int i = 0; i < 3; ++i) lee_entero_pilas(f, kApoyosDefinitivosPilas);
    lee_real_pilas(f, kApoyosDefinitivosPilas);
    return lee_entero_pilas(f, kApoyosDefinitivosPilas);
  });
}

int lee_dato6_apoyo(int s) {
  return en_bloque_pilas(kApoyosDefinitivosPilas, [&](TArchivoTexto& f) {
    salta_lineas_pilas(f, 2 * (s - 1));
    for (int i = 0; i < 3; ++i) lee_entero_pilas(f, kApoyosDefinitivosPilas);
    lee_real_pilas(f, kApoyosDefinitivosPilas);
    lee_real_pilas(f, kApoyosDefinitivosPilas);
    return lee_entero_pilas(f, kApoyosDefinitivosPilas);
  });
}

int lee_pilotes_cimentacion_pilas(int s) {
  const auto n = pilotes_apoyo_pilas(s);
  return n.first * n.second;
}

int lee_pilotes_x_pilas(int s) { return pilotes_apoyo_pilas(s).first; }

int lee_pilotes_y_pilas(int s) { return pilotes_apoyo_pilas(s).second; }

int lee_numero_perfiles_terreno_pilas() { return entero_linea_pilas(kTerrenoPilas, 0); }

int lee_numero_dibujos_pilas() { return entero_linea_pilas(kDibujoPilas, 0); }

int lee_numero_pilas_dibujo() { return entero_linea_pilas(bloque_dibujos_pilas(), 0); }

int lee_pila_dibujo(int i) {
  // A pier of the largest deck the readers take, 0 to 999; its support is one more, so
  // 2,147,483,647 overflowed it.
  const char* const bloque = bloque_dibujos_pilas();
  return cuenta_datos_pilas(bloque, "pila del dibujo " + std::to_string(i),
                            entero_linea_pilas(bloque, 3 * i - 1), kMaxVanosLecturaPilas) +
         1;
}

int lee_numero_elementos_dibujo(int i) {
  const char* const bloque = bloque_dibujos_pilas();
  return cuenta_datos_pilas(bloque, "pilas del dibujo " + std::to_string(i),
                            entero_linea_pilas(bloque, 3 * i - 2), kMaxPilasListaDibujo);
}

void lee_elementos_dibujo(int i, std::string& elementos) {
  elementos.clear();
  // The job's data file (ArchivoDatos), as every other reader of the drawing list: BaseObra
  // names the job's files without extension, which is the data file only when it has none.
  TArchivoTexto f;
  abre_datos_pilas(f);
  if (!f.abierto()) return;
  const char* const bloque = bloque_dibujos_pilas();
  busca_cabecera_pilas(bloque, f);
  salta_lineas_pilas(f, 3 * i - 2);
  const int c = cuenta_datos_pilas(bloque, "pilas del dibujo " + std::to_string(i),
                                   lee_entero_pilas(f, bloque), kMaxPilasListaDibujo);
  f.salta_linea();
  f.salta_linea();
  for (int k = 1; k <= c; ++k) {
    const std::string texto = copia(std::to_string(lee_entero_pilas(f, bloque)), 1, 4);
    elementos += (k == 1 ? "" : " ") + texto;
  }
  f.cierra();
}

int lee_lineas_armadura_longitudinal_pilas(int p) {
  return en_bloque_pilas(kLongitudinalPilas, [&](TArchivoTexto& f) {
    int k = 0;
    for (int q = 1; q <= p; ++q) {
      k = cuenta_datos_pilas(kLongitudinalPilas, "líneas del dibujo " + std::to_string(q),
                             lee_entero_pilas(f, kLongitudinalPilas), kMaxLineasLongitudinalPilas);
      f.salta_linea();
      if (q < p) salta_lineas_pilas(f, k);
    }
    return k;
  });
}

int lee_tramos_armadura_transversal_pilas(int p) {
  return en_bloque_pilas(kTransversalPilas, [&](TArchivoTexto& f) {
    int r = 0;
    for (int q = 1; q <= p; ++q) {
      r = cuenta_datos_pilas(kTransversalPilas, "tramos del dibujo " + std::to_string(q),
                             lee_entero_pilas(f, kTransversalPilas), kMaxTramosTransversalPilas);
      f.salta_linea();
      if (q < p) salta_lineas_pilas(f, 2 * r);
    }
    return r;
  });
}

double lee_cimbra(int s) {
  return en_bloque_pilas(kCimbraPilas, [&](TArchivoTexto& f) {
    salta_lineas_pilas(f, s - 1);
    return lee_real_pilas(f, kCimbraPilas);
  });
}

// ---------------------------------------------------------------------------------------------
// Setting-out readers

double lee_azimut_5_pilas(int s) { return azimut_re1_pilas(s, 5); }

double lee_azimut_6_pilas(int s) { return azimut_re1_pilas(s, 6); }

double calcula_angulo_esviaje(double a, double b) {
  const double d = 100.0 - (a - b);
  if (std::fabs(d) < 0.001) return 0.0;
  // The reinforcement program draws no support skewed backwards: its negative skews are 0.
  if (es_armadura_pilas() && d < 0.0) return 0.0;
  return calcula_angulo_complementario(a, b);
}

double angulo_esviaje_pilas(int s) {
  return calcula_angulo_esviaje(lee_azimut_5_pilas(s), lee_azimut_6_pilas(s));
}

double lee_cota_replanteo_re6_3(int s) { return cota_re6_pilas(s, 3); }

double lee_cota_replanteo_re6_4(int s) { return cota_re6_pilas(s, 4); }

double lee_cota_replanteo_re6_5(int s) { return cota_re6_pilas(s, 5); }

bool abre_apoyos_re3_pilas(TArchivoTexto& f) {
  if (!abre_lectura_avisando_planos(f, BaseObra + ".re3")) {
    if (es_geometria_pilas())
      throw Detencion("Archivo NO encontrado :" + ruta_pantalla(BaseObra + ".re3"));
    return false;
  }
  busca_cabecera_pilas(kReplanteoApoyosPilas, f);
  salta_lineas_pilas(f, 5);
  return true;
}

void lee_apoyo_re3_pilas(TArchivoTexto& f, double& x, double& y, double& z) {
  // The one listing both pier programs read comes in either layout: a line a bearing ending
  // with its levels (z, y, x), or a label line with x, y, z at the start of the next line. A
  // line whose last three fields are numbers is the first kind, whichever program reads it.
  int n = 0;
  const TCampos campos = campos_linea_planos(f.lee_linea(), n);
  double ultimo = 0.0, penultimo = 0.0, antepenultimo = 0.0;
  if (n >= 3 && convierte_real(campos[n], ultimo) && convierte_real(campos[n - 1], penultimo) &&
      convierte_real(campos[n - 2], antepenultimo)) {
    x = ultimo;
    y = penultimo;
    z = antepenultimo;
    return;
  }
  if (es_armadura_pilas()) {
    x = lee_real_pilas(f, kReplanteoApoyosPilas);
    y = lee_real_pilas(f, kReplanteoApoyosPilas);
    z = lee_real_pilas(f, kReplanteoApoyosPilas);
    f.salta_linea();
    return;
  }
  // A line of numbers only is a bearing line however short: fewer than three is an error.
  bool etiqueta = false;
  for (int i = 1; i <= n; ++i) {
    double v = 0.0;
    if (!convierte_real(campos[i], v)) etiqueta = true;
  }
  if (n >= 3 || !etiqueta) {
    if (n < 3)
      throw ErrorRango("Línea de apoyo con menos de tres campos en " +
                       ruta_pantalla(BaseObra + ".RE3"));
    // A line of the first kind with a field that is no number.
    x = real_re3_pilas(campos[n]);
    y = real_re3_pilas(campos[n - 1]);
    z = real_re3_pilas(campos[n - 2]);
    return;
  }
  // A label line: the levels start the next line.
  int m = 0;
  const TCampos niveles = campos_linea_planos(f.lee_linea(), m);
  if (m < 3)
    throw ErrorRango("Línea de apoyo con menos de tres campos en " +
                     ruta_pantalla(BaseObra + ".RE3"));
  x = real_re3_pilas(niveles[1]);
  y = real_re3_pilas(niveles[2]);
  z = real_re3_pilas(niveles[3]);
}

// ---------------------------------------------------------------------------------------------
// Pot-bearing catalogue

std::string archivo_lstpots_pilas() {
  const std::string proyecto = "LSTPOTS.DB";
  if (existe_fichero(proyecto)) return proyecto;
  return CarpetaPrograma + "\\LSTPOTS.DB";
}

void lee_pot_lstpots(int numero, int tipo, TValoresPot& valores) {
  valores.fill(0.0);
  const TablaLstpots tabla = tabla_lstpots(tipo);
  if (tabla.numeros == 0) return;
  const std::string& cabecera = tabla.cabecera;
  // Where the values of a row go, in their order after the number.
  std::vector<int> destinos = {2, 3, 4, 5, 6, 7, 0};
  if (tipo != 2) destinos.push_back(1);
  for (int r : {8, 9, 10, 11}) destinos.push_back(r);
  if (tipo != 3) {
    destinos.push_back(12);
    destinos.push_back(13);
  }
  destinos.push_back(14);
  destinos.push_back(15);

  TArchivoTexto f;
  f.asigna(archivo_lstpots_pilas());
  if (!f.abre_lectura()) {
    resultado_es();
    muestra_error_ok("Archivo NO encontrado :lstpots.db");
    throw Detencion("Archivo NO encontrado :lstpots.db");
  }
  busca_cabecera_pilas(cabecera, f);
  bool encontrado = false;
  std::vector<std::string> fila;
  while (!encontrado && lee_fila_lstpots(f, tabla.numeros, fila)) {
    double leido = 0.0;
    if (!convierte_real(fila[kLstpotsDeno], leido)) {
      escribe_error_formato_menu(106, cabecera);
      continue;
    }
    if (std::fabs(leido - numero) > 0.001) continue;
    encontrado = true;
    for (std::size_t i = 0; i < destinos.size(); ++i) {
      double v = 0.0;
      if (!convierte_real(fila[i + 1], v)) escribe_error_formato_menu(106, cabecera);
      valores[destinos[i]] = v;
    }
  }
  f.cierra();
  if (!encontrado)
    escribe_mensaje_menu("Apoyo " + std::to_string(numero) + " no encontrado en LSTPOTS.DB " +
                         cabecera);
}
