/*
 * Turns a filled model into text. Deck sections go out as stored, while pier sections are computed
 * here: y advances in half-bar steps along each pier, and four dimensions are derived at each y.
 * The shapes are written by escribe_seccion_tipo_tablero and escribe_seccion_tipo_pila into the
 * same open file, so call order is the order of the section types in it. Deck bars must already
 * hold their parameters, voids and x_inicio.
 */
#include "vasmo/dovelas/secciones_tipo_vmr_dovelas.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/numeros.hpp"
#include "vasmo/dovelas/secciones_tipo_dovelas.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// y with two decimals after rounding it to at most four significant digits, with the platform's
// decimal separator ("7.50", "12.35", "123.50").
std::string ordenada_nombre_pila(double y) {
  double valor = y;
  // Zero and non-finite values skip the rounding: log10 gives no finite digit count for them to
  // convert to int.
  if (valor != 0.0 && std::isfinite(valor)) {
    const int enteras = static_cast<int>(std::floor(std::log10(std::fabs(valor)))) + 1;
    const int decimales = 4 - enteras;
    // From 100 upwards two decimals would exceed four digits: 123.456 has 3 integer digits, so 1
    // decimal is kept and "123.50" results; 12345.6 gives -1 decimals and becomes 12350.
    if (decimales < 2) {
      const double escala = std::pow(10.0, decimales);
      valor = std::round(valor * escala) / escala;
    }
  }
  std::string texto = formatea_fijo(valor, 2);
  const char separador = separador_decimal_sistema();
  for (char& c : texto) {
    if (c == '.') c = separador;
  }
  return texto;
}

// The four dimensions of a pier section type with the slope of each.
struct dimension_pila {
  double seccion_pila_dovelas::*medida;
  double seccion_pila_dovelas::*talud;
};
// The order must match d[0..3] in escribe_secciones_tipo_pila, which unpacks the results by
// position.
constexpr dimension_pila kDimensionesPila[] = {
    {&seccion_pila_dovelas::ancho, &seccion_pila_dovelas::talud_ancho},
    {&seccion_pila_dovelas::canto, &seccion_pila_dovelas::talud_canto},
    {&seccion_pila_dovelas::ancho_aligeramiento, &seccion_pila_dovelas::talud_ancho_aligeramiento},
    {&seccion_pila_dovelas::canto_aligeramiento, &seccion_pila_dovelas::talud_canto_aligeramiento}};

// The section types of the 3 nb sections of the bars of one pier.
void escribe_secciones_tipo_pila(TArchivoTexto& f, int p, const pila_dovelas& pila,
                                 const TablaSeccionesPilaDovelas& secciones) {
  const seccion_pila_dovelas& arranque = secciones[pila.seccion_arranque];
  const seccion_pila_dovelas& superior = secciones[pila.seccion_superior];
  const double H = pila.altura;
  const int nb = pila.numero_barras;
  double y = 0.0;
  for (int k = 1; k <= 3 * nb; ++k) {
    // y stands still on the first section of a bar, so it coincides with the end of the previous
    // one: H = 12 and nb = 2 give 0, 3, 6, 6, 9, 12.
    if ((k - 1) % 3 != 0) y += H / (2.0 * nb);
    const int j = (k - 1) / 3 + 1;
    // Between two section types the dimensions are interpolated; with one, its slopes apply.
    double d[4] = {};  // ancho, canto, ancho_alig, canto_alig
    // The choice compares type indices. With top 2, base 3, H = 12 and y = 3, interpolation gives
    // 2.25; a single type of 2 with slope 0.02 gives 2 * 0.02 * 9 + 2 = 2.36, so its own dimension
    // holds at y = H.
    for (int i = 0; i < 4; ++i) {
      const dimension_pila& m = kDimensionesPila[i];
      if (pila.seccion_arranque != pila.seccion_superior)
        interpola_dimension_pila(d[i], y, H, superior.*m.medida, arranque.*m.medida);
      else
        dimension_pila_talud(d[i], y, H, superior.*m.talud, superior.*m.medida);
    }
    const double ancho = d[0];
    const double canto = d[1];
    const double ancho_alig = d[2];
    const double canto_alig = d[3];
    const std::string nombre = "Pila " + std::to_string(p) + " x =" + ordenada_nombre_pila(y);
    // The shape letter comes from the top type even when the dimensions are interpolated towards
    // the base type.
    escribe_seccion_tipo_pila(f, nombre, superior.tipo, ancho, ancho_alig, canto, canto_alig,
                              pila.tiempos[j]);
  }
}

}  // namespace

void escribe_secciones_tipo_dovelas(const std::string& archivo, const modelo_dovelas& modelo) {
  TArchivoTexto f;
  crea_archivo_vasmo(f, archivo);
  f.escribe_linea(
      "/ Archivo Generado por Preprocesador VasmoDov para puentes construidos por voladizos "
      "sucesivos");
  f.escribe_linea();
  f.escribe_linea("**SECCION_TIPO");

  const int N = modelo.definicion.num_barras_tablero();
  for (int b = 1; b <= N; ++b) {
    const barra_tablero& barra = modelo.tablero[b];
    for (int s = 1; s <= 3; ++s) {
      escribe_seccion_tipo_tablero(f, b, barra.parametros[s], barra.aligeramiento[s],
                                   barra.x_inicio);
    }
  }

  for (int p = 1; p <= modelo.definicion.num_pilas; ++p) {
    escribe_secciones_tipo_pila(f, p, modelo.pilas[p], modelo.secciones_pila);
  }
  f.cierra();
}
