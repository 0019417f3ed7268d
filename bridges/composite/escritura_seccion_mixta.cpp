// The *SEC_MIX_ block writer: the inverse of the section reader's part lines.

#include "bridges/composite/escritura_seccion_mixta.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "common/cp1252.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

namespace {

// A field of the line: the number right-aligned in its width, and always a blank before it. A
// number that fills its width (a kind from 10, an offset of 100.00 before it, a depth of
// 1000.00) would otherwise run into the one before and be read as one number with it.
std::string separado(std::string texto) {
  return !texto.empty() && texto.front() == ' ' ? texto : " " + texto;
}
// Fixed notation (a zero that came out negative is written as zero), as a field.
std::string campo_fijo(double x, int decimales, int ancho) {
  return separado(formatea_fijo(x == 0.0 ? 0.0 : x, decimales, ancho));
}
std::string entero(int n, int ancho) { return separado(alinea_derecha(entero_a_texto(n), ancho)); }

// One-digit mantissa, one decimal, four exponent digits; a blank where a sign would stand. A value
// that form does not hold (a profile count reduced by shear lag) gets the mantissa digits it
// needs to read back as it is.
std::string exponente_corto(double x) {
  constexpr int kCifrasCortas = 2;
  constexpr int kCifrasDouble = 17;
  std::string t = formatea_exponente(x, kCifrasCortas, 4);
  for (int cifras = kCifrasCortas + 1; cifras <= kCifrasDouble; ++cifras) {
    double leido = 0.0;
    if (convierte_real(t, leido) && leido == x) break;
    t = formatea_exponente(x, cifras, 4);
  }
  return x < 0.0 ? t : " " + t;
}

// The buckling-case letter after one blank; the reader skips the blank, and an unset case (a
// blank) reads back as unset.
std::string letra_abolladura(char32_t c) {
  std::string t = " ";
  anade_utf8(t, c);
  return t;
}

std::string linea_chapa(const parte_mixta& p) {
  // The reader divides the entered b/e by cos(angle), and for kind 6 multiplies by count/2.
  double be = p.ancho * std::cos(p.angulo);
  if (p.clase == 6 && p.valor_adicional != 0.0) be *= 2.0 / p.valor_adicional;
  std::string t = "2" + campo_fijo(be, 2, 7) + campo_fijo(p.altura, 2, 7) +
                  campo_fijo(p.angulo * 180.0 / std::numbers::pi, 2, 7) + campo_fijo(p.cota, 2, 7) +
                  campo_fijo(p.desplazamiento, 2, 7) + entero(p.clase, 2);
  switch (p.clase) {
    case 2:
    case 6:
      t += campo_fijo(p.valor_adicional, 0, 4);
      break;
    case 11:
      t += letra_abolladura(p.caso_abolladura);
      break;
    case 12:
    case 13:
    case 14:
      t += campo_fijo(p.valor_adicional, 0, 4) + letra_abolladura(p.caso_abolladura);
      break;
    default:
      break;
  }
  return t;
}

std::string linea_losa(const parte_mixta& p) {
  return "1" + campo_fijo(p.b1, 1, 7) + campo_fijo(p.b2, 1, 7) + campo_fijo(p.b3, 1, 7) +
         campo_fijo(p.b4, 1, 7) + campo_fijo(p.e1, 1, 7) + campo_fijo(p.e2, 1, 7) +
         campo_fijo(p.e3, 1, 7) + campo_fijo(p.cota, 1, 7) + campo_fijo(p.desplazamiento, 1, 7);
}

std::string linea_armadura(const parte_mixta& p) {
  // The bar area keeps two decimals: one would turn a 2.01 cm2 bar into 2.0.
  return "3" + campo_fijo(p.ancho, 2, 7) + campo_fijo(p.altura, 1, 7) + campo_fijo(p.cota, 1, 7) +
         campo_fijo(p.desplazamiento, 1, 7);
}

std::string linea_perfil(const parte_mixta& p) {
  const std::string nombre = p.nombre_perfil.empty() ? kPerfilPorDefectoMixta : p.nombre_perfil;
  return "0" + entero(p.clase, 4) + exponente_corto(p.valor_adicional) +
         "   " + nombre;
}

}  // namespace

void escribe_parte_seccion_mixta(const parte_mixta& parte, TArchivoTexto& f) {
  if (parte.tipo == "AE")
    f.escribe_linea(linea_chapa(parte));
  else if (parte.tipo == "HO")
    f.escribe_linea(linea_losa(parte));
  else if (parte.tipo == "RP")
    f.escribe_linea(linea_armadura(parte));
  else
    f.escribe_linea(linea_perfil(parte));
}

void escribe_seccion_mixta(TArchivoTexto& f, const seccion_mixta& seccion, int vano,
                           int posicion) {
  f.escribe_linea();
  f.escribe_linea();
  f.escribe_linea("*SEC_MIX_" + entero_a_texto((vano - 1) * DivisionesVano + posicion));
  // The web count only when it is not the 2 that the reader takes without one: the blocks of
  // two-web sections stay as they always were.
  std::string partes = alinea_derecha(entero_a_texto(seccion.n_partes), 2);
  if (seccion.n_almas != 2) partes += entero(seccion.n_almas, 2);
  f.escribe_linea(partes);
  for (int i = 1; i <= seccion.n_partes; ++i) escribe_parte_seccion_mixta(seccion.partes[i], f);
}
