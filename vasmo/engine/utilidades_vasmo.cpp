// The time-dependent analysis's file, header and listing helpers.

#include "vasmo/engine/utilidades_vasmo.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

// Opens a fresh variable on the name and closes it again; true when it opened. The pending I/O
// error before and after the test is cleared, as the test reports nothing.
bool abre_y_cierra(const std::string& nombre) {
  cierra_anadido_vasmo(nombre);
  resultado_es();
  TArchivoTexto f;
  f.asigna(nombre);
  const bool abierto = f.abre_lectura();
  f.cierra();
  resultado_es();
  return abierto;
}

}  // namespace

void abre_lectura_vasmo(TArchivoTexto& f, const std::string& nombre) {
  cierra_anadido_vasmo(nombre);  // a file a pass appends to is read whole
  resultado_es();
  f.asigna(nombre);
  f.abre_lectura();
  const int codigo = resultado_es();
  if (codigo != 0)
    muestra_mensaje("Error " + codigo_con_causa_es(codigo) + " en la apertura del archivo " +
                    ruta_pantalla(nombre));
}

namespace {

// Open DetencionSinCreacionVasmo scopes.
int detenciones_sin_creacion = 0;

}  // namespace

DetencionSinCreacionVasmo::DetencionSinCreacionVasmo() { ++detenciones_sin_creacion; }
DetencionSinCreacionVasmo::~DetencionSinCreacionVasmo() { --detenciones_sin_creacion; }

void avisa_creacion_fallida_vasmo(int codigo, const std::string& nombre) {
  muestra_mensaje("Error " + codigo_con_causa_es(codigo) + " en la creación del archivo " +
                  ruta_pantalla(nombre));
  if (detenciones_sin_creacion > 0) detiene_programa();
}

void crea_archivo_vasmo(TArchivoTexto& f, const std::string& nombre) {
  cierra_anadido_vasmo(nombre);  // what a pass appended goes before the file is emptied
  resultado_es();
  f.asigna(nombre);
  f.crea();
  const int codigo = resultado_es();
  if (codigo != 0) avisa_creacion_fallida_vasmo(codigo, nombre);
}

int existe_archivo_vasmo(const std::string& nombre) { return abre_y_cierra(nombre) ? 1 : 0; }

bool existe_archivo_comun_vasmo(const std::string& nombre) { return abre_y_cierra(nombre); }

void busca_cabecera_vasmo(TArchivoTexto& f, const std::string& clave) {
  while (!f.fin_archivo())
    if (f.lee_linea() == clave) return;
  muestra_mensaje("Cabecera " + clave + " no encontrada.");
}

void cabecera_vasmo(const std::string& clave, TArchivoTexto& f, int& encontrado) {
  const int codigo = resultado_es();
  if (codigo != 0)
    muestra_mensaje("Error de I/O" + entero_a_texto(codigo) +
                    " antes de entrar en la subrutina 'cabecera'");
  std::string linea;
  while (linea != clave && !f.fin_archivo()) linea = f.lee_linea();
  // The end of the file is tested after the search: a header on the last line has no block after
  // it and counts as not found.
  encontrado = f.fin_archivo() ? 0 : 1;
}

void escribe_mensaje_estado_vasmo(const std::string& texto, SalidaEstado* barra) {
  if (barra != nullptr) barra->muestra_estado(texto);
}

void escribe_guiones_vasmo(TArchivoTexto& f, int n) {
  f.escribe_linea(std::string(static_cast<std::size_t>(std::max(n, 0)), '-'));
}

void escribe_banner_vasmo(TArchivoTexto& f, const std::string& titulo_trabajo) {
  f.escribe_linea(std::string("Programa VASMO - Cálculo de estructuras evolutivas. Versión ") +
                  "2.02 150404" + ".");
  f.escribe_linea();
  f.escribe_linea("Análisis en el tiempo de estructuras de hormigón construidas por fases.");
  f.escribe_linea("Desarrollado por el equipo de cálculo de estructuras del programa.");
  f.escribe_linea();
  f.escribe_linea("Obra: " + titulo_trabajo);
  f.escribe_linea();
}

bool esta_barra_activa(int barra, double t) {
  const auto& b = std::as_const(Barras)[barra];  // ErrorRango outside 1..600
  return t > b.t_ini && t < b.t_fin;
}

double maximo_real_vasmo(double x, double y) { return x > y ? x : y; }

double minimo_real_vasmo(double x, double y) { return x < y ? x : y; }

int redondea_por_exceso(double x) {
  const double techo = std::ceil(x);
  if (!(techo >= std::numeric_limits<int>::min() && techo <= std::numeric_limits<int>::max()))
    throw ErrorRango("Valor fuera del rango de los enteros: " + formatea_general(x));
  return static_cast<int>(techo);
}

double potencia_absoluta(double x, double y) {
  const double a = std::fabs(x);
  if (a < 1e-10) return 0.0;
  return std::pow(a, y);
}

double calcula_angulo_segmento(double x1, double y1, double x2, double y2) {
  constexpr double kPi = 3.141592653589793;
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  const double angulo = std::atan(dy / dx);
  if ((dx >= 0 && dy >= 0) || (dx > 0 && dy < 0)) return angulo;
  return angulo + kPi;
}
