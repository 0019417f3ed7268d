// Row readers of the serviceability stress tables and graph readers of the summed stress files
// and of the phase listing.
//
// The files are read line by line; the values of a row are blank-separated numbers from a fixed
// character on. A value that is not a number, or a row with fewer values than it must hold, ends
// the request with the I/O error 106 of the file; a row missing after its first one with the
// error 100 (read past the end).

#include "bridges/composite/comprobaciones/filas_resultados.hpp"

#include <cmath>
#include <string>
#include <string_view>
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
constexpr int kCampoTension = 10;  // one stress of a concrete row
// Graph readers: characters skipped after the point number of a MIN row, and from the start of
// a MAX row.
constexpr int kSaltoMinComparacion = 42;
constexpr int kSaltoMaxComparacion = 46;
constexpr int kSaltoMinHormigon = 11;
constexpr int kSaltoMaxHormigon = 16;
constexpr int kSaltoMinLosa = 10;
constexpr int kSaltoMaxLosa = 15;
constexpr int kSaltoFase = 38;
constexpr int kCabezaResumen = 4;
constexpr int kCampoFase = 8;

std::string texto_lado(bool inicio) { return inicio ? "ini" : "fin"; }

// Reads the file again from its start (the platform's reset).
void rebobina(TArchivoTexto& f) {
  const std::string nombre = f.nombre();
  f.asigna(nombre);
  f.abre_lectura();
}

// The first `cuantos` blank-separated numbers of `texto`.
std::vector<double> reales(std::string_view texto, int cuantos, const TArchivoTexto& f) {
  int n = 0;
  TCampos campos;
  separa_campos(texto, ' ', n, campos);
  if (n < cuantos) throw ErrorES(106, f.nombre());
  std::vector<double> v(cuantos);
  for (int i = 1; i <= cuantos; ++i)
    if (!convierte_real(campos[i], v[i - 1])) throw ErrorES(106, f.nombre());
  return v;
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

// A MIN row of a summed file: its point number and the text `salto` characters after it.
int punto_y_resto(const std::string& linea, int salto, std::string& resto, const TArchivoTexto& f) {
  const std::string sin_blancos = recorta_izquierda(linea);
  std::size_t fin = 0;
  while (fin < sin_blancos.size() && static_cast<unsigned char>(sin_blancos[fin]) > ' ') ++fin;
  int punto = 0;
  if (!convierte_entero(sin_blancos.substr(0, fin), punto)) throw ErrorES(106, f.nombre());
  resto = sin_blancos.size() > fin + salto ? sin_blancos.substr(fin + salto) : std::string();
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
    const double v = reales(copia_desde(linea, kEtiquetaFila + 1), 1, f)[0];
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
      std::string resto;
      const int punto = punto_y_resto(linea, kSaltoMinLosa, resto, f);
      const int i = indice_grafico(punto, inicio);
      minimos[i] = reales(resto, cual, f)[cual - 1];
      maximos[i] = reales(copia_desde(linea_necesaria(f), kSaltoMaxLosa + 1), cual, f)[cual - 1];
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
  const auto min = reales(copia_desde(linea, kEtiquetaFila + 1), 3, f);
  const auto max = reales(copia_desde(linea_necesaria(f), kEtiquetaFila + 1), 3, f);
  for (int i = 1; i <= 3; ++i) {
    minimos[i] = min[i - 1];
    maximos[i] = max[i - 1];
  }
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
    std::string resto;
    const int i = indice_grafico(punto_y_resto(linea, kSaltoMinComparacion, resto, f), inicio);
    const auto min = reales(resto, 2, f);
    const auto max = reales(copia_desde(linea_necesaria(f), kSaltoMaxComparacion + 1), 2, f);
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
    std::string resto;
    const int i = indice_grafico(punto_y_resto(linea, kSaltoMinHormigon, resto, f), inicio);
    const auto min = reales(resto, 4, f);
    const auto max = reales(copia_desde(linea_necesaria(f), kSaltoMaxHormigon + 1), 4, f);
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
      std::string resto;
      punto = punto_y_resto(f.lee_linea(), kSaltoFase, resto, f);
      const auto v = reales(resto, 2, f);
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
