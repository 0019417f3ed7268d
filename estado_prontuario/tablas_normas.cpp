#include "estado_prontuario/tablas_normas.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "estado_prontuario/estado_golt.hpp"

namespace app {

namespace {

constexpr const char* kFinBloque = "EOCab";
constexpr const char* kNormaCTE = "CT-SE-A Tabla 4.1";
constexpr const char* kNormaDefecto = "EN 10025-2";
constexpr const char* kLogCabeceras = "RUd.LOG";

bool es_fin_bloque(const std::string& linea) { return contiene(linea, kFinBloque); }

// The value of a value line; false when it is not a number.
bool valor_linea(const std::string& linea, double& valor) {
  bool ok = false;
  double v = 0.0;
  lee_real_tras_separador(linea, "=", v, ok);
  if (ok) valor = v;
  return ok;
}

// The next line of an open block read as a value line, or `defecto`. A file that has ended
// gives the default too.
double siguiente_valor(TArchivoTexto& f, double defecto) {
  if (f.fin_archivo()) return defecto;
  double v = defecto;
  return valor_linea(f.lee_linea(), v) ? v : defecto;
}

// Reads the list lines of an open block into `lista`, the end line included (its word is "x").
void anade_lista_hasta_fin(TArchivoTexto& f, std::vector<std::string>& lista) {
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    lista.push_back(palabra_tras_igual(linea));
    if (es_fin_bloque(linea)) break;
  }
}

// Appends one record whose columns 0.. take the texts in order (the texts beyond the table's
// columns are dropped, the columns beyond the texts stay empty).
void anade_registro(ui::DataSet& tabla, const std::vector<std::string>& textos) {
  tabla.Append();
  const int n = std::min<int>(tabla.FieldCount(), static_cast<int>(textos.size()));
  for (int i = 0; i < n; ++i) tabla.Fields[i].SetAsString(textos[static_cast<std::size_t>(i)]);
  tabla.Post();
}

// The rows of an open block with `num` fields each, the first `num` fields of every row.
void lee_filas(TArchivoTexto& f, ui::DataSet& tabla, int num, const std::string& sufijo_col1,
               bool con_sufijo) {
  for (const std::string& linea : lineas_hasta_fin_bloque(f)) {
    std::vector<std::string> c = campos_texto(linea, '|');
    c.resize(static_cast<std::size_t>(num), "x");
    if (con_sufijo) c[1] += sufijo_col1;
    anade_registro(tabla, c);
  }
}

// Opens `archivo` and seeks the line that begins with `cabecera`, logging the search in
// "RUd.LOG" of the current folder; a missing block ends the request after "No se encontró
// <cabecera> en <archivo>".
// A file that did not open (its opener has told why) is searched as an empty file.
void abre_bloque_registrado(const std::string& archivo, const std::string& cabecera,
                            TArchivoTexto& f) {
  abre_lectura(f, archivo);
  if (f.abierto()) {
    cabecera_log(cabecera, f, kLogCabeceras);
    return;
  }
  std::string log = carpeta_actual();
  if (!log.ends_with('\\')) log += '\\';
  log += kLogCabeceras;
  TArchivoTexto salida;
  salida.asigna(log);
  if (existe_fichero(log) ? salida.abre_anadir() : salida.crea()) {
    salida.escribe_linea("Buscando cabecera " + cabecera + "...");
    salida.cierra();
  }
  resultado_es();
  muestra_error_ok("No se encontró " + cabecera + " en " + ruta_pantalla(archivo));
  detiene_programa();
}

// Interface text number `campo` (conversion error when it is no integer, range error when there
// is no such text).
std::string texto_mensaje(const std::string& campo) {
  return texto_idioma(convierte_entero_sistema(campo));
}

// Appends a record, fills it and posts it; a failure while filling drops the unposted record
// before the request ends.
template <class Relleno>
void anade_registro_protegido(ui::DataSet& tabla, Relleno rellena) {
  tabla.Append();
  try {
    rellena();
  } catch (...) {
    tabla.Cancel();
    throw;
  }
  tabla.Post();
}

// Partial factors of one code branch.
struct Coeficientes {
  std::array<double, 9> m;  // GammaM0, M1, M2, M3, M3ser, M4, M5, M6ser, M7
};

constexpr std::array<double, 9> kDefectoEurocodigo = {1.0, 1.0, 1.25, 1.25, 1.1,
                                                      1.0, 1.0, 1.0,  1.1};
constexpr std::array<double, 9> kDefectoCTE = {1.05, 1.05, 1.25, 1.25, 1.25,
                                               1.0,  1.0,  1.0,  1.1};

// Lines 1 to `cuantos` of the block into m[desde ..], each with its default.
void lee_valores_bloque(const std::string& archivo, const std::string& cabecera,
                        std::array<double, 9>& m, int desde, int cuantos,
                        const std::array<double, 9>& defecto) {
  TArchivoTexto f;
  if (!abre_bloque(archivo, cabecera, f)) return;
  for (int i = desde; i < desde + cuantos; ++i) m[i] = siguiente_valor(f, defecto[i]);
}

}  // namespace

std::string archivo_parametros_nacionales(const std::string& carpeta) {
  return carpeta + "\\Normas\\NDPs.txt";
}

std::string archivo_tipos_acero(const std::string& carpeta) {
  return carpeta + "\\PropMat\\SteelGrades.txt";
}

bool abre_bloque(const std::string& archivo, const std::string& cabecera, TArchivoTexto& f) {
  abre_lectura(f, archivo);
  if (!f.abierto()) return false;
  bool encontrado = false;
  cabecera_exacta(cabecera, f, encontrado);
  if (!encontrado) f.cierra();
  return encontrado;
}

std::string palabra_tras_igual(const std::string& linea) {
  TCampos campos;
  TCampos palabras;
  int n = 0;
  separa_campos(linea, "=", n, campos);
  separa_campos(campos[2], " ", n, palabras);
  return palabras[1];
}

std::vector<std::string> lineas_hasta_fin_bloque(TArchivoTexto& f) {
  std::vector<std::string> lineas;
  while (!f.fin_archivo()) {
    std::string linea = f.lee_linea();
    if (es_fin_bloque(linea)) break;
    lineas.push_back(std::move(linea));
  }
  return lineas;
}

std::vector<std::string> campos_texto(const std::string& texto, char separador, int minimo) {
  TCampos campos;
  int n = 0;
  separa_campos(texto, separador, n, campos);
  std::vector<std::string> r;
  for (int i = 1; i <= std::max(n, minimo); ++i) r.push_back(campos[i]);
  return r;
}

void vacia_tabla(ui::DataSet& tabla) {
  if (!tabla.Active()) tabla.Open();
  tabla.EmptyDataSet();
}

// ---------------------------------------------------------------------------------------------
// National parameters

void lee_coeficientes_parciales(const std::string& carpeta) {
  const std::string archivo = archivo_parametros_nacionales(carpeta);
  std::array<double, 9> m{};
  if (CodigoCTE != 0) {
    m = kDefectoCTE;
    TArchivoTexto f;
    if (abre_bloque(archivo, "[CTE-SE-A 2.3.3]", f)) {
      for (int i = 0; i < 5; ++i) m[i] = siguiente_valor(f, kDefectoCTE[i]);
    } else {
      m[4] = 1.1;  // GammaM3ser of a missing block
    }
  } else if (CodigoEAE != 0) {
    m = kDefectoEurocodigo;
    lee_valores_bloque(archivo, "[EAE 15.3]", m, 0, 3, kDefectoEurocodigo);
  } else {
    m = kDefectoEurocodigo;
    lee_valores_bloque(archivo, "[1993-1-1:2005 6.1]", m, 0, 3, kDefectoEurocodigo);
    // Groups of six value lines and one more line, until that line closes the block.
    TArchivoTexto f;
    if (abre_bloque(archivo, "[1993-1-8:2005 2.2(2)]", f)) {
      for (;;) {
        for (int i = 3; i < 9; ++i) m[i] = siguiente_valor(f, kDefectoEurocodigo[i]);
        if (f.fin_archivo() || es_fin_bloque(f.lee_linea())) break;
      }
    }
  }
  GammaM0 = m[0];
  GammaM1 = m[1];
  GammaM2 = m[2];
  GammaM3 = m[3];
  GammaM3ser = m[4];
  GammaM4 = m[5];
  GammaM5 = m[6];
  GammaM6ser = m[7];
  GammaM7 = m[8];

  // A key with a text that is no number keeps the default: a negative or absurd factor would
  // pass on to every reinforcement design strength.
  GammaS = 1.15;
  const std::string texto = lee_ini(archivo, "1992-1-1:2004 2.3.2.4 Table 2.1N", "GammaS P&T");
  if (!texto.empty()) {
    const double v = convierte_real_local(recorta(texto), -999.999);
    if (v > 0.0) GammaS = v;
  }
  GammaC = 1.5;
}

void lee_requisitos_ductilidad(const std::string& carpeta, std::vector<std::string>& lista) {
  TArchivoTexto f;
  if (!abre_bloque(archivo_parametros_nacionales(carpeta), "[1993-1-1:2005 3.2.2]", f)) {
    lista = {"1.10", "15%", "15"};
    return;
  }
  anade_lista_hasta_fin(f, lista);
}

void lee_relacion_deformacion_ultima(const std::string& carpeta,
                                     std::vector<std::string>& lista) {
  TArchivoTexto f;
  if (!abre_bloque(archivo_parametros_nacionales(carpeta), "[1992-1-1:2004 3.2.7(2).b) Note1]",
                   f)) {
    lista = {"0.90"};
    return;
  }
  anade_lista_hasta_fin(f, lista);
}

void lee_lista_bloque(const std::string& carpeta, const std::string& bloque,
                      std::vector<std::string>& lista, bool& encontrado) {
  TArchivoTexto f;
  encontrado = abre_bloque(archivo_parametros_nacionales(carpeta), bloque, f);
  if (encontrado) anade_lista_hasta_fin(f, lista);
}

void lee_lista_bloque_aviso(const std::string& carpeta, const std::string& bloque,
                            std::vector<std::string>& lista) {
  lista.clear();
  TArchivoTexto f;
  if (!abre_bloque(archivo_parametros_nacionales(carpeta), bloque, f)) {
    muestra_mensaje(texto_idioma(46) + " " + bloque);
    return;
  }
  for (const std::string& linea : lineas_hasta_fin_bloque(f))
    lista.push_back(adapta_separador_decimal(palabra_tras_igual(adapta_separador_decimal(linea))));
}

// ---------------------------------------------------------------------------------------------
// Steel grades

void lee_normas_acero(const std::string& carpeta, ui::ComboBox& combo) {
  if (CodigoCTE != 0) {
    combo.Clear();
    combo.Items.Add(kNormaCTE);
    combo.Text = kNormaCTE;
    combo.ItemIndex = 0;
    return;
  }
  const std::string texto = combo.Text;
  combo.Clear();
  combo.Text = texto;
  TArchivoTexto f;
  if (!abre_bloque(archivo_tipos_acero(carpeta), "[NORMAS]", f)) {
    combo.Items.Add(kNormaDefecto);
  } else {
    for (const std::string& linea : lineas_hasta_fin_bloque(f)) combo.Items.Add(linea);
  }
  combo.ItemIndex = combo.Items.IndexOf(combo.Text);
}

void lee_tipos_acero(const std::string& carpeta, const std::string& norma, ui::DataSet& tabla) {
  TArchivoTexto f;
  if (CodigoCTE != 0) {
    vacia_tabla(tabla);
    if (!abre_bloque(archivo_tipos_acero(carpeta), "[CT-SE-A Tabla 4.1]", f)) return;
    for (const std::string& linea : lineas_hasta_fin_bloque(f)) {
      // Comment lines, and empty lines, carry no grade.
      if (linea.empty() || linea[0] == ';') continue;
      TCampos lados;
      int n = 0;
      separa_campos(linea, "=", n, lados);
      std::vector<std::string> c = campos_texto(lados[2], '|');
      c.resize(4, "x");
      c.insert(c.begin(), recorta(lados[1]));
      anade_registro(tabla, c);
    }
    return;
  }
  if (!abre_bloque(archivo_tipos_acero(carpeta), "[" + norma + "]", f)) {
    muestra_mensaje(texto_idioma(35));
    return;
  }
  for (int i = 0; i < 2 && !f.fin_archivo(); ++i) f.salta_linea();
  vacia_tabla(tabla);
  lee_filas(f, tabla, 5, "", false);
}

void lee_propiedades_armaduras(const std::string& carpeta, const std::string& sufijo,
                               ui::DataSet& tabla_ec, ui::DataSet& tabla_ehe) {
  TArchivoTexto f;
  if (CodigoEspanol != 0) {
    if (!abre_bloque(archivo_tipos_acero(carpeta), "[EHE-08 Tabla 32.2.a y 32.3]", f)) {
      muestra_mensaje(texto_idioma(48));
      return;
    }
    vacia_tabla(tabla_ehe);
    lee_filas(f, tabla_ehe, 8, "", false);
    return;
  }
  if (!abre_bloque(archivo_tipos_acero(carpeta), "[EN 1993-1-1:2005 TABLE C.1]", f)) {
    muestra_mensaje(texto_idioma(47));
    return;
  }
  vacia_tabla(tabla_ec);
  lee_filas(f, tabla_ec, 4, sufijo, true);
}

// ---------------------------------------------------------------------------------------------
// Bolt and concrete factors

void lee_coeficientes_tornillos(const std::string& carpeta, double& alfa_v, double& k2) {
  const std::string archivo = archivo_parametros_nacionales(carpeta);
  const std::string seccion =
      CodigoCTE != 0 ? "CTE-DB-SE-A 8.5.2" : "1993-1-8:2005 Table 3.4";
  // A factor of zero or below would annul or reverse every bolt resistance: the default stays.
  const auto factor = [&](const char* clave, double defecto) {
    double v = 0.0;
    return convierte_real(recorta(lee_ini(archivo, seccion, clave)), v) && v > 0.0 ? v : defecto;
  };
  alfa_v = factor("AlphaV", 0.6);
  k2 = factor("K2", 0.9);
}

void lee_coeficientes_hormigon(const std::string& carpeta, double& alfa_cc, double& alfa_ct) {
  TArchivoTexto f;
  if (!abre_bloque(archivo_parametros_nacionales(carpeta),
                   CodigoEspanol != 0 ? "[EHE-08 39.4]" : "[1992-1-1:2004 3.1.6]", f))
    return;
  alfa_cc = siguiente_valor(f, 1.0);
  alfa_ct = siguiente_valor(f, 1.0);
}

// ---------------------------------------------------------------------------------------------
// Durability tables

void lee_clases_exposicion(const std::string& carpeta, const std::string& bloque,
                           ui::DataSet& tabla) {
  TArchivoTexto f;
  abre_bloque_registrado(archivo_parametros_nacionales(carpeta), bloque, f);
  std::string linea = f.fin_archivo() ? std::string(kFinBloque) : f.lee_linea();
  tabla.SetFiltered(false);
  vacia_tabla(tabla);
  while (!es_fin_bloque(linea)) {
    const std::vector<std::string> c = campos_texto(linea, '|', 4);
    anade_registro_protegido(tabla, [&] {
      tabla.FieldByName("Clase").SetAsString(texto_mensaje(c[0]));
      tabla.FieldByName("SubClase").SetAsString(texto_mensaje(c[1]));
      tabla.FieldByName("Designacion").SetAsString(c[2]);
      tabla.FieldByName("Tipo de proceso").SetAsString(texto_mensaje(c[3]));
    });
    // A block without its end line ends with the file.
    linea = f.fin_archivo() ? std::string(kFinBloque) : f.lee_linea();
  }
}

void lee_sistemas_pintura(const std::string& carpeta, ui::DataSet& clases, ui::DataSet& capas,
                          ui::DataSet& alternativas) {
  const std::string archivo = archivo_parametros_nacionales(carpeta);

  // Corrosivity classes: the six lines after the header, whatever follows them.
  vacia_tabla(clases);
  {
    TArchivoTexto f;
    abre_bloque_registrado(archivo, "[ISO 12.944-2]", f);
    for (int i = 0; i < 6 && !f.fin_archivo(); ++i) {
      const std::vector<std::string> c = campos_texto(f.lee_linea(), '|', 8);
      anade_registro_protegido(clases, [&] {
        clases.FieldByName("Clase").SetAsString(c[0]);
        clases.FieldByName("Descrip. Clase").SetAsString(texto_mensaje(c[1]));
        clases.FieldByName("PerdidaMasaACarbono [g/m2]")
            .SetAsString(adapta_separador_decimal(c[2]));
        clases.FieldByName("PerdidaEspesorACarbono [micrometros]")
            .SetAsString(adapta_separador_decimal(c[3]));
        clases.FieldByName("PerdidaMasaZn [g/m2]").SetAsString(adapta_separador_decimal(c[4]));
        clases.FieldByName("PerdidaEspesorZn [micrometros]")
            .SetAsString(adapta_separador_decimal(c[5]));
        clases.FieldByName("TextoInteriores").SetAsString(texto_mensaje(c[6]));
        clases.FieldByName("TextoExteriores").SetAsString(texto_mensaje(c[7]));
      });
    }
  }

  // Coating systems of three corrosivity classes.
  vacia_tabla(capas);
  vacia_tabla(alternativas);
  TArchivoTexto f;
  abre_bloque_registrado(archivo, "[ESTRUCTURAS DE ACERO EN APARCAMIENTOS SUBTERRANEOS]", f);
  // The fields of the next line; false when the file has ended.
  const auto siguiente = [&f](int minimo, std::vector<std::string>& c) {
    if (f.fin_archivo()) return false;
    c = campos_texto(f.lee_linea(), '|', minimo);
    return true;
  };
  std::vector<std::string> c;
  for (int grupo = 0; grupo < 3; ++grupo) {
    if (!siguiente(1, c)) return;
    const std::string clase = c[0];
    if (!siguiente(1, c)) return;
    int n = 0;
    bool ok = false;
    lee_entero_flag(c[0], n, ok);
    for (int k = 1; k <= n; ++k) {
      if (!siguiente(4, c)) return;
      int m = 0;
      lee_entero_flag(c[0], m, ok);
      anade_registro_protegido(alternativas, [&] {
        alternativas.FieldByName("Clase").SetAsString(clase);
        alternativas.FieldByName("Alternativa").SetAsInteger(k);
        alternativas.FieldByName("Espesor Total [micrometros]")
            .SetAsString(adapta_separador_decimal(c[1]));
        alternativas.FieldByName("Coste Relativo").SetAsString(adapta_separador_decimal(c[2]));
        alternativas.FieldByName("Vida util [agnos]").SetAsString(adapta_separador_decimal(c[3]));
      });
      for (int i = 1; i <= m; ++i) {
        if (!siguiente(7, c)) return;
        anade_registro_protegido(capas, [&] {
          capas.FieldByName("Clase").SetAsString(clase);
          capas.FieldByName("Capa").SetAsInteger(i);
          capas.FieldByName("Alternativa").SetAsInteger(k);
          capas.FieldByName("Descrip. Capa").SetAsString(texto_mensaje(c[0]));
          capas.FieldByName("Composicion Capa").SetAsString(texto_mensaje(c[1]));
          capas.FieldByName("Espesor Nominal").SetAsString(c[2]);
          capas.FieldByName("Manos").SetAsString(c[3]);
          capas.FieldByName("Solidos (Vol) [%]").SetAsString(c[4]);
          capas.FieldByName("t,rep,min [horas]").SetAsString(c[5]);
          capas.FieldByName("t,rep,max [dias]").SetAsString(c[6]);
        });
      }
    }
  }
}

}  // namespace app
