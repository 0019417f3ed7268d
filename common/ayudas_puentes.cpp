// Small helpers of the bridge programs: bending design of a concrete rectangle, concrete modulus
// and strength gain, type ranges, the setting-out file readers, point rotation, vehicle weight,
// support types and the doubled mean span.

#include "common/ayudas_puentes.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

TLuzMediaTablero CalculaLuzMediaTablero;

namespace {

const std::string kCabeceraReplanteo = "**REPLANTEO_EN_PLANTA";
const std::string kCabeceraModeloEc = "**MODELO_EC";
const std::string kLogZir = "ZIR.LOG";
// Upper bound of twice the mean span, m.
constexpr double kDobleLuzMaxima = 150.0;

// Cube root as the modulus formulas take it.
double raiz_cubica(double x) { return std::exp(std::log(x) / 3.0); }

double modulo_secante(double f) { return 850000.0 * raiz_cubica(f / 10.0 + 8.0); }

// The user's modulus: the second field of the line after "**MODELO_EC" of ArchivoDatos; the
// secant modulus when it does not read.
double modulo_usuario(double f) {
  TArchivoTexto archivo;
  abre_lectura(archivo, ArchivoDatos);
  cabecera(kCabeceraModeloEc, archivo, kLogZir);
  const std::string linea = archivo.lee_linea();
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  double modulo = 0.0;
  bool ok = false;
  if (n >= 2) lee_real_flag(campos[2], modulo, ok);
  if (!ok) {
    muestra_mensaje(
        "Error al leer el módulo de defomación definido por el Usuario en la cabecera "
        "**MODELO_EC.\rSe adopta el módulo secante de la EHE98. Linea: " +
        linea);
    modulo = modulo_secante(f);
  }
  archivo.cierra();
  return modulo;
}

// Opens the setting-out file and leaves it at the first line after its block header.
void abre_replanteo(TArchivoTexto& archivo) {
  abre_lectura_zir(archivo, BaseObra + ".RE1");
  cabecera(kCabeceraReplanteo, archivo, kLogZir);
}

// Reads the next setting-out line as five numbers and skips the rest of it; gives the fifth, the
// azimuth of the axis. A file that ends before the line would give 0 for every number read past
// its end, so it halts instead, naming the point.
double lee_azimut(TArchivoTexto& archivo, int punto) {
  if (archivo.fin_archivo()) {
    detiene_con_mensaje("Error al leer el azimut del punto " + entero_a_texto(punto) +
                    " en el archivo .RE1: el archivo termina antes");
  }
  double valor = 0.0;
  for (int k = 1; k <= 5; ++k) valor = archivo.lee_real();
  archivo.salta_linea();
  return valor;
}

}  // namespace

void dimensiona_flexion_rectangular(double& area_compresion, double& area_traccion,
                                    bool& minima_aplicada, double b, double d, double dp,
                                    double fck, double fyk, double gamma_c, double gamma_s,
                                    double M) {
  const double fcd = fck / gamma_c * 1000.0;  // kN/m2
  const double fyd = fyk / gamma_s / 10.0;    // kN/cm2
  M = std::fabs(M);
  const double U0 = 0.85 * fcd * b * d;
  const double M_lim = 0.375 * U0 * d;
  if (M < M_lim) {
    area_traccion = (1.0 - std::sqrt(1.0 - 2.0 * M / (U0 * d))) * U0 / fyd;
    area_compresion = 0.0;
  } else {
    const double U_comp = (M - M_lim) / (d - dp);
    area_compresion = U_comp / fyd;
    area_traccion = (0.5 * U0 + U_comp) / fyd;
  }
  const double Ac = b * (d + dp);
  if (area_traccion < 0.04 * Ac * fcd / fyd) {
    area_traccion *= 1.5 - 12.5 * area_traccion * fyd / (Ac * fcd);
    minima_aplicada = true;
  } else {
    minima_aplicada = false;
  }
}

double calcula_modulo_Ec(int modelo, double f) {
  switch (modelo) {
    case 1: return 190000.0 * std::sqrt(f);
    case 2: return 145000.0 * std::sqrt(f);
    case 3: return modulo_secante(f);
    case 4: return 1000000.0 * raiz_cubica(f / 10.0 + 8.0);
    case 5: return modulo_usuario(f);
    default: return 0.0;
  }
}

double alfa_fc(double t) {
  if (!(t > 0.0)) {  // NaN too
    const std::string texto_t =
        sustituye_primero(formatea_fijo(t, 2), ".", std::string(1, separador_decimal_sistema()));
    detiene_con_mensaje("Error en parámetro t subrutina alfa_fc (t=" + texto_t + "). " +
                    "Revise los datos de entrada");
  }
  const double t075 = std::pow(t, 0.75);
  return 1.4518 * t075 / (t075 + 5.5);
}

void lee_rango_tipos(const std::string& linea, std::string_view separador,
                     std::string_view caracter_rango, bool& ok, int& tipo_final,
                     int& tipo_inicial) {
  int n = 0;
  TCampos campos;
  separa_campos(linea, separador, n, campos);
  ok = true;
  std::string caracter(caracter_rango);
  if (posicion(caracter, campos[2]) == 0) {
    caracter = mayusculas(caracter);
    if (posicion(caracter, campos[2]) == 0) {
      ok = false;
      return;
    }
  }
  int m = 0;
  TCampos tipos;
  separa_campos(campos[2], caracter, m, tipos);
  lee_entero(tipos[1], tipo_inicial, "Error Leyendo el Tipo Inicial. Linea: " + linea);
  lee_entero(tipos[2], tipo_final, "Error Leyendo el Tipo Final. Linea: " + linea);
}

void lee_anchos_tablero_re1(TAnchosTablero& anchos) {
  std::string titulo;
  int vanos = 0;
  int divisiones = 0;
  lee_datos_generales(titulo, vanos, divisiones);
  TArchivoTexto archivo;
  abre_replanteo(archivo);
  for (int i = 0; i <= vanos * divisiones; ++i) {
    int n = 0;
    const TCampos campos = separa_linea(archivo, n);
    if (n > 7)
      lee_real(campos[8], anchos[i], "Error al leer el ancho del tablero en el archivo .RE1");
  }
  archivo.cierra();
}

void azimut_medio_re1(const std::string& /*titulo*/, int vanos, int divisiones,
                      double& azimut_medio) {
  const int puntos = vanos * divisiones + 1;
  if (puntos < 1)
    throw ErrorCalculo("Número de puntos de replanteo no válido (" + entero_a_texto(vanos) +
                       " vanos, " + entero_a_texto(divisiones) + " divisiones)");
  TArchivoTexto archivo;
  abre_replanteo(archivo);
  double suma = 0.0;
  for (int punto = 1; punto <= puntos; ++punto) suma += lee_azimut(archivo, punto);
  archivo.cierra();
  azimut_medio = suma / puntos;
}

double variacion_azimut_re1(int n) {
  TArchivoTexto archivo;
  abre_replanteo(archivo);
  for (int k = 1; k <= n - 1; ++k) archivo.salta_linea();
  const double primero = lee_azimut(archivo, n);
  const double segundo = lee_azimut(archivo, n + 1);
  archivo.cierra();
  return segundo - primero;
}

void gira_punto(double& x_girado, double& y_girado, double x, double y, double a) {
  x_girado = x * std::cos(a) - y * std::sin(a);
  y_girado = x * std::sin(a) + y * std::cos(a);
}

double peso_total_camion(const camion& vehiculo) {
  double peso = 0.0;
  for (int j = 1; j <= vehiculo.num_ejes; ++j) peso += vehiculo.carga_eje[j];
  return peso;
}

void comprueba_tipos_apoyo(int n, const TTiposApoyo& tipos, bool& encontrado) {
  encontrado = false;
  for (int i = 0; i <= n; ++i)
    if (tipos[i] == 2 || tipos[i] == 4) encontrado = true;
}

double calcula_doble_luz_media() {
  double luz_media = 0.0;
  if (CalculaLuzMediaTablero) CalculaLuzMediaTablero(luz_media);
  return std::min(2.0 * luz_media, kDobleLuzMaxima);
}
