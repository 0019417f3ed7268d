// Row readers of the serviceability stress tables and graph readers of the summed stress files
// and of the phase listing.
//
// The files are read line by line; the values of a row are read from their own fixed fields, the
// point number as the first word of the row. A field is taken whole from its first column, so a
// value that fills it keeps its sign and two values that fill their fields side by side stay
// apart. A value that is not a number, or a row with fewer values than it must hold, ends the
// request with the I/O error 106 of the file; a row missing after its first one with the error
// 100 (read past the end).

#include "bridges/composite/comprobaciones/filas_resultados.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

// Characters of a stress-table row before its values: the point (5), the side field and the
// row label.
constexpr int kCampoPunto = 5;
constexpr int kCampoLadoAcero = 10;
constexpr int kCampoLadoHormigon = 9;
constexpr int kEtiquetaFila = 20;  // "               MIN " or "                MAX "
constexpr int kCampoTension = 10;  // one stress of a table or summed-file row
// Graph readers: the first column of the fields they take. A summed-file row, MIN or MAX, holds
// 15 characters and then its values in fields of 10: steel σsup 16, σinf 26, τ 36, σco,sup 46,
// σco,inf 56; concrete the pairs of its zones from 16. A phase-listing row holds n (6), the side
// (7), σsup (11) and then σinf, τ, σco,sup, σco,inf in fields of 10 (σco,sup at 45).
// Skipping characters instead, 42 after the point number and 46 of a MAX row (steel), 11 after
// the point number and 16 of a MAX row (concrete), would start one or two characters into the
// field and lose the sign of a value that fills it.
constexpr int kColumnaComparacion = 46;
constexpr int kColumnaHormigon = 16;
constexpr int kColumnaLosa = 16;
constexpr int kColumnaFase = 45;
constexpr int kCabezaResumen = 4;
constexpr int kCampoFase = 8;

std::string texto_lado(bool inicio) { return inicio ? "ini" : "fin"; }

// Reads the file again from its start (the platform's reset).
void rebobina(TArchivoTexto& f) {
  const std::string nombre = f.nombre();
  f.asigna(nombre);
  f.abre_lectura();
}

// The number in the field of `ancho` characters from column `desde` of `linea`; a blank or
// missing field, or one that is not a number, is error 106.
double real_campo(const std::string& linea, int desde, int ancho, const TArchivoTexto& f) {
  double v = 0.0;
  if (!convierte_real(recorta(copia(linea, desde, ancho)), v)) throw ErrorES(106, f.nombre());
  return v;
}

// `cuantos` stresses of a row from column `desde`, one per 10-character field.
std::vector<double> reales_campos(const std::string& linea, int desde, int cuantos,
                                  const TArchivoTexto& f) {
  std::vector<double> v(cuantos);
  for (int i = 0; i < cuantos; ++i)
    v[i] = real_campo(linea, desde + i * kCampoTension, kCampoTension, f);
  return v;
}

// Every stress of a stress-table row: its 10-character fields from column 21 to the end of the
// line, blank fields left out.
std::vector<double> reales_fila(const std::string& linea, const TArchivoTexto& f) {
  std::vector<double> v;
  const int l = longitud(linea);
  for (int desde = kEtiquetaFila + 1; desde <= l; desde += kCampoTension) {
    if (recorta(copia(linea, desde, kCampoTension)).empty()) continue;
    v.push_back(real_campo(linea, desde, kCampoTension, f));
  }
  return v;
}

// σsup, σinf, τ of a steel row. The row holds the top flange's top stress, the bottom stress of
// each bottom plate (kinds 2 and 3, one value each, as many as the section has) and τ last: a
// section with two bottom plates gives four values, and reading the third as τ would take the
// second plate's stress for the shear. σinf is the bottom-plate stress of the greatest
// magnitude, the one the check is governed by; a row without a bottom plate gives σinf 0.
TablaFija<double, 1, 3> fila_acero(const std::string& linea, const TArchivoTexto& f) {
  const std::vector<double> v = reales_fila(linea, f);
  if (v.size() < 2) throw ErrorES(106, f.nombre());
  TablaFija<double, 1, 3> fila;
  fila[1] = v.front();
  fila[3] = v.back();
  fila[2] = 0.0;
  for (std::size_t i = 1; i + 1 < v.size(); ++i)
    fila[2] = i == 1 ? v[i] : maximo_absoluto(fila[2], v[i]);
  return fila;
}

// The row of section (n, side): its first 5 characters hold n and the next `ancho`, trimmed,
// are the side. False at the end of the file.
bool busca_seccion(TArchivoTexto& f, int n, bool inicio, int ancho, std::string& linea) {
  while (!f.fin_archivo()) {
    linea = f.lee_linea();
    int punto = 0;
    if (convierte_entero(recorta(copia(linea, 1, kCampoPunto)), punto) && punto == n &&
        recorta(copia(linea, kCampoPunto + 1, ancho)) == texto_lado(inicio))
      return true;
  }
  return false;
}

std::string linea_necesaria(TArchivoTexto& f) {
  if (f.fin_archivo()) throw ErrorES(100, f.nombre());
  return f.lee_linea();
}

// The next line that is not empty; false at the end of the file.
bool siguiente_fila(TArchivoTexto& f, std::string& linea) {
  while (!f.fin_archivo()) {
    linea = f.lee_linea();
    if (!recorta(linea).empty()) return true;
  }
  return false;
}

// The point number of a MIN row: its first word.
int punto_fila(const std::string& linea, const TArchivoTexto& f) {
  const std::string sin_blancos = recorta_izquierda(linea);
  std::size_t fin = 0;
  while (fin < sin_blancos.size() && static_cast<unsigned char>(sin_blancos[fin]) > ' ') ++fin;
  int punto = 0;
  if (!convierte_entero(sin_blancos.substr(0, fin), punto)) throw ErrorES(106, f.nombre());
  return punto;
}

int indice_grafico(int punto, bool inicio) {
  return inicio ? punto : punto + kDesplazamientoFinGrafico;
}

void avisa_fin(const TArchivoTexto& f, const std::string& buscado) {
  muestra_mensaje("Fin de archivo en " + ruta_pantalla(f.nombre()) + " buscando " + buscado);
}

// The concrete pairs of a row from character 21; a blank field keeps its value. Returns which
// parts held a value.
std::vector<bool> lee_pares_hormigon(const std::string& linea, TFilaTensionesHormigon& fila,
                                     const TArchivoTexto& f) {
  std::vector<bool> leida(4, false);
  for (int k = 1; k <= 3; ++k)
    for (int i = 1; i <= 2; ++i) {
      const int desde = kEtiquetaFila + 1 + (2 * (k - 1) + (i - 1)) * kCampoTension;
      const std::string campo = recorta(copia(linea, desde, kCampoTension));
      if (campo.empty()) continue;
      double v = 0.0;
      if (!convierte_real(campo, v)) throw ErrorES(106, f.nombre());
      fila[k][i] = v;
      leida[k] = true;
    }
  return leida;
}

// One list of layer stresses up to its "." line. False at the end of the file.
bool lee_lista_armadura(TArchivoTexto& f, lista_tensiones_armadura& lista) {
  lista.numero = 0;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (recorta(copia(linea, 1, kEtiquetaFila)) == ".") return true;
    const double v = real_campo(linea, kEtiquetaFila + 1, longitud(linea), f);
    lista.valores[lista.numero + 1] = v;  // a seventh value: ErrorRango
    ++lista.numero;
  }
  return false;
}

// The top-slab rows of a summed concrete file: value `cual` (1 or 2) of each row.
void lee_losa_superior(TArchivoTexto& f, TTablaGraficoPuntos& minimos, TTablaGraficoPuntos& maximos,
                       int cual) {
  minimos.llena(0.0);
  maximos.llena(0.0);
  f.salta_lineas(kCabezaResumen);
  const int puntos = NumeroVanos * DivisionesVano;
  for (int p = 1; p <= puntos; ++p)
    for (const bool inicio : {true, false}) {
      std::string linea;
      if (!siguiente_fila(f, linea)) {
        avisa_fin(f, "la barra " + entero_a_texto(p));
        return;
      }
      const int i = indice_grafico(punto_fila(linea, f), inicio);
      const int columna = kColumnaLosa + (cual - 1) * kCampoTension;
      minimos[i] = real_campo(linea, columna, kCampoTension, f);
      maximos[i] = real_campo(linea_necesaria(f), columna, kCampoTension, f);
      if (inicio) f.salta_linea();
    }
}

}  // namespace

double maximo_absoluto(double a, double b) { return std::fabs(a) > std::fabs(b) ? a : b; }

bool lee_filas_tensiones_acero(TArchivoTexto& f, const std::string& nombre, int n, bool inicio,
                               TablaFija<double, 1, 3>& minimos,
                               TablaFija<double, 1, 3>& maximos) {
  rebobina(f);
  std::string linea;
  if (!busca_seccion(f, n, inicio, kCampoLadoAcero, linea)) {
    muestra_mensaje("Barra no encontrada en fichero" + ruta_pantalla(nombre) +
                    " - Barra: " + entero_a_texto(n) + " posicion: " + texto_lado(inicio));
    f.cierra();
    return false;
  }
  minimos = fila_acero(linea, f);
  maximos = fila_acero(linea_necesaria(f), f);
  f.cierra();
  return true;
}

bool lee_filas_tensiones_armadura(TArchivoTexto& f, int n, bool inicio,
                                  lista_tensiones_armadura& minimos,
                                  lista_tensiones_armadura& maximos) {
  rebobina(f);
  const std::string seccion = " - Barra: " + entero_a_texto(n) + " posicion: " + texto_lado(inicio);
  std::string linea;
  bool leida = busca_seccion(f, n, inicio, kCampoLadoAcero, linea);
  if (!leida)
    avisa_fin(f, "la sección" + seccion);
  else if (!(leida = lee_lista_armadura(f, minimos)))
    avisa_fin(f, "el final de la lista MIN" + seccion);
  else if (!(leida = lee_lista_armadura(f, maximos)))
    avisa_fin(f, "el final de la lista MAX" + seccion);
  f.cierra();
  return leida;
}

bool lee_filas_tensiones_hormigon(TArchivoTexto& f, const std::string& nombre, int n, bool inicio,
                                  TFilaTensionesHormigon& minimos, TFilaTensionesHormigon& maximos,
                                  bool& losa_inferior, bool& cartela) {
  losa_inferior = false;
  cartela = true;
  rebobina(f);
  std::string linea;
  if (!busca_seccion(f, n, inicio, kCampoLadoHormigon, linea)) {
    muestra_mensaje("Lectura Tensiones Hormigón en fichero " + ruta_pantalla(nombre) +
                    ":  Barra " + entero_a_texto(n) + ", porision " + texto_lado(inicio) +
                    " no encontrada");
    f.cierra();
    return false;
  }
  lee_pares_hormigon(linea, minimos, f);
  const std::vector<bool> partes = lee_pares_hormigon(linea_necesaria(f), maximos, f);
  if (partes[1]) losa_inferior = cartela = false;
  if (partes[2]) losa_inferior = true;
  if (partes[3]) cartela = true;
  f.cierra();
  return true;
}

void lee_tensiones_comparacion_acero(TArchivoTexto& f, TTablaGraficoPuntos& minimo_superior,
                                     TTablaGraficoPuntos& minimo_inferior,
                                     TTablaGraficoPuntos& maximo_superior,
                                     TTablaGraficoPuntos& maximo_inferior) {
  f.salta_lineas(kCabezaResumen);
  std::string linea;
  bool inicio = true;
  while (siguiente_fila(f, linea)) {
    const int i = indice_grafico(punto_fila(linea, f), inicio);
    const auto min = reales_campos(linea, kColumnaComparacion, 2, f);
    const auto max = reales_campos(linea_necesaria(f), kColumnaComparacion, 2, f);
    minimo_superior[i] = min[0];
    minimo_inferior[i] = min[1];
    maximo_superior[i] = max[0];
    maximo_inferior[i] = max[1];
    f.salta_linea();
    inicio = !inicio;
  }
}

void lee_tensiones_hormigon_res(TArchivoTexto& f, TTablaGraficoPuntos& minimo_superior,
                                TTablaGraficoPuntos& minimo_inferior,
                                TTablaGraficoPuntos& maximo_superior,
                                TTablaGraficoPuntos& maximo_inferior) {
  f.salta_lineas(kCabezaResumen);
  std::string linea;
  bool inicio = true;
  while (siguiente_fila(f, linea)) {
    const int i = indice_grafico(punto_fila(linea, f), inicio);
    const auto min = reales_campos(linea, kColumnaHormigon, 4, f);
    const auto max = reales_campos(linea_necesaria(f), kColumnaHormigon, 4, f);
    minimo_superior[i] = maximo_absoluto(min[0], min[1]);
    minimo_inferior[i] = maximo_absoluto(min[2], min[3]);
    maximo_superior[i] = maximo_absoluto(max[0], max[1]);
    maximo_inferior[i] = maximo_absoluto(max[2], max[3]);
    inicio = !inicio;
  }
}

void lee_tensiones_fase_pc(int k, TArchivoTexto& f, TTablaGraficoPuntos& superior,
                           TTablaGraficoPuntos& inferior) {
  bool encontrada = false;
  while (!encontrada && !f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    int fase = 0;
    int n = 0;
    TCampos campos;
    separa_campos(copia_desde(linea, kCampoFase + 1), ' ', n, campos);
    encontrada = recorta(copia(linea, 1, kCampoFase)) == "FASE:" && n >= 1 &&
                 convierte_entero(campos[1], fase) && fase == k;
  }
  if (!encontrada) {
    avisa_fin(f, "la fase " + entero_a_texto(k));
    return;
  }
  f.salta_linea();
  const int ultimo = NumeroVanos * DivisionesVano;
  int punto = 0;
  while (punto < ultimo) {
    for (const bool inicio : {true, false}) {
      if (f.fin_archivo()) {
        avisa_fin(f, "la barra " + entero_a_texto(ultimo) + " de la fase " + entero_a_texto(k));
        return;
      }
      const std::string linea = f.lee_linea();
      punto = punto_fila(linea, f);
      const auto v = reales_campos(linea, kColumnaFase, 2, f);
      superior[indice_grafico(punto, inicio)] = v[0];
      inferior[indice_grafico(punto, inicio)] = v[1];
    }
    f.salta_linea();
  }
}

void lee_tensiones_losa_superior(TArchivoTexto& f, TTablaGraficoPuntos& minimos,
                                 TTablaGraficoPuntos& maximos) {
  lee_losa_superior(f, minimos, maximos, 1);
}

void lee_tensiones_losa_superior_inf(TArchivoTexto& f, TTablaGraficoPuntos& minimos,
                                     TTablaGraficoPuntos& maximos) {
  lee_losa_superior(f, minimos, maximos, 2);
}
