/*
 * Checks the input data of one support (footing, shaft, heights, piles) against fixed ranges and
 * returns the first datum out of range as a Spanish message naming the element, the value, the
 * limits and the data block; an empty string means nothing was found. Two entry points run the
 * same four part checks in the same order, each starting only if the one before returned empty.
 * They differ in the cover r: the geometry check passes 0, which lowers the minimum sizes and
 * leaves out the reinforcement tests, while the reinforcement check passes the cover it reads and
 * the drawing number. The part checks share no state of their own, reading through the model's
 * functions by support number s.
 */
#include "drawings/piers/comprobacion_datos_pilas.hpp"

#include <cmath>
#include <string>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/resultado_es.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/armadura_pilotes_pilas.hpp"
#include "drawings/piers/elementos_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/lectura_pilas.hpp"
#include "drawings/piers/simbolos_pilas.hpp"
#include "drawings/shell/anclajes_planos.hpp"

namespace {

// Three decimals, so a value less than half a millimetre past a limit can print the same as the
// limit that refuses it.
std::string metros_comprobacion(double x) { return formatea_fijo(x, 3) + " m"; }

// "<element>: <datum> <value>; debe ser mayor que <minimum> y no mayor que <maximum> (<block>)",
// or empty when minimum < value <= maximum (a value that is not a number is refused too).
std::string fuera_de_limites(const std::string& elemento, const std::string& dato, double valor,
                             double minimo, const std::string& que_minimo, double maximo,
                             const std::string& bloque) {
  if (valor > minimo && valor <= maximo) return {};
  return elemento + ": " + dato + " " + metros_comprobacion(valor) + "; debe ser mayor que " +
         que_minimo + " y no mayor que " + metros_comprobacion(maximo) + " (" + bloque + ")";
}

// Both ends are accepted, so a count of 0 passes. The value is taken as long long so that narrower
// counts reach the test unchanged.
std::string cuenta_fuera_de_limites(const std::string& elemento, const std::string& dato,
                                    long long valor, const std::string& bloque) {
  if (valor >= 0 && valor <= kBarrasMaximasPilas) return {};
  return elemento + ": " + dato + " " + std::to_string(valor) + "; debe estar entre 0 y " +
         std::to_string(kBarrasMaximasPilas) + " (" + bloque + ")";
}

// Record `tipo` of a type file into `registro`; false for a type the data do not define (a number
// below 1, or past the file's last record, whose read fails with the I/O error: caught here so
// that the pier is refused naming the type rather than the scratch file).
template <class Registro>
bool lee_tipo_definido(Registro (*lee)(int), int tipo, Registro& registro) {
  // Tested before the read, so a type of 0 or less does not reach the file.
  if (tipo < 1) return false;
  // Only ErrorES is turned into false; any other exception goes on to the caller. When the read
  // throws, `registro` keeps its previous contents, so callers use it only after true.
  try {
    registro = lee(tipo);
    return true;
  } catch (const ErrorES&) {
    resultado_es();
    return false;
  }
}

std::string tipo_no_definido(const std::string& elemento, int tipo, const char* bloque) {
  return elemento + ": tipo " + std::to_string(tipo) + " no definido (" + bloque + ")";
}

// What a size must exceed: two covers for the reinforcement drawing, 0 for the geometry's (r 0).
std::string dos_recubrimientos(double r) {
  // The exact comparison works because the geometry check passes the literal 0.0, and the
  // reinforcement check has already refused a cover that is not above 0. With r = 0.05 the text
  // gives 0.100 m, the same 2r the callers pass as minimum.
  if (r == 0.0) return "0";
  return "dos recubrimientos (" + metros_comprobacion(2.0 * r) + ")";
}

// Walks the footing's steps in order and stops at the first fault, then tests the total depth.
// With no steps it returns at once, before any step is read.
std::string defecto_zapata(int s, double r) {
  const char* bloque = "**DEFINICION_ZAPATAS";
  const int escalones = numero_escalones_zapata(s);
  if (escalones < 1)
    return std::string("zapata: no tiene ningún escalón definido (") + bloque + ")";
  for (int j = 1; j <= escalones; ++j) {
    const std::string elemento = "zapata, escalón " + std::to_string(j);
    // The depth is negated because a valid step is stored as a negative number: -1.5 is tested as
    // 1.5, while a stored 0 or positive value is refused.
    std::string d = fuera_de_limites(elemento, "canto", -profundidad_escalon_zapata(s, j), 0.0,
                                     "0", kCantoMaximoZapataPilas, bloque);
    if (!d.empty()) return d;
    RegistroGSZ t;
    const int tipo = tipo_escalon_zapata(s, j);
    if (!lee_tipo_definido(registro_gsz, tipo, t))
      return tipo_no_definido(elemento, tipo, "**ZAPATAS_SECCIONES_TIPO");
    for (const auto& [nombre, valor] : {std::pair{"dimensión en planta a", t.dimension_x},
                                        {"dimensión en planta b", t.dimension_y}}) {
      d = fuera_de_limites(elemento, nombre, valor, 2.0 * r, dos_recubrimientos(r),
                           kDimensionMaximaPilas, "**ZAPATAS_SECCIONES_TIPO");
      if (!d.empty()) return d;
    }
  }
  // Each step only had to be deeper than 0, so the two-cover minimum is applied here to the total:
  // with r = 0.05, a total of 0.08 is refused although its steps passed. The absolute value makes
  // the sign of the sum irrelevant.
  return fuera_de_limites("zapata", "canto total", std::abs(suma_cotas_sz(s)), 2.0 * r,
                          dos_recubrimientos(r), kCantoMaximoZapataPilas, bloque);
}

// Tests every section's height, type and sizes, returning at the first section with a fault.
std::string defecto_fuste(int s, double r) {
  const char* bloque = "**PILAS_SECCIONES_TIPO";
  const int secciones = numero_secciones_pila(s);
  if (secciones < 1) return "fuste: no tiene ninguna sección definida (**DEFINICION_PILAS)";
  for (int j = 1; j <= secciones; ++j) {
    const std::string elemento = "fuste, sección " + std::to_string(j);
    const double altura = altura_seccion_pila(s, j);
    // A height of 0 is accepted here, unlike the sizes below. The negated form also refuses a
    // value that is not a number, for which both comparisons are false.
    if (!(altura >= 0.0 && altura <= kAlturaMaximaPilas))
      return elemento + ": altura " + metros_comprobacion(altura) + "; debe estar entre 0 y " +
             metros_comprobacion(kAlturaMaximaPilas) + " (**DEFINICION_PILAS)";
    RegistroGSF g;
    const int tipo = tipo_seccion_pila(s, j);
    if (!lee_tipo_definido(registro_gsf, tipo, g)) return tipo_no_definido(elemento, tipo, bloque);
    std::string d;
    // The three lambdas share `d` and do nothing once it holds a message, so the order of the
    // calls below decides which fault of a section is reported.
    const auto tamano = [&](const char* nombre, double valor) {
      if (d.empty())
        d = fuera_de_limites(elemento, nombre, valor, 2.0 * r, dos_recubrimientos(r),
                             kDimensionMaximaPilas, bloque);
    };
    const auto barras = [&](const char* nombre, long long valor) {
      if (d.empty()) d = cuenta_fuera_de_limites(elemento, nombre, valor, bloque);
    };
    const auto separacion = [&](double valor) {
      if (d.empty() && !(valor >= 0.0 && valor <= kDimensionMaximaPilas))
        d = elemento + ": separación entre fustes " + metros_comprobacion(valor) +
            "; debe estar entre 0 y " + metros_comprobacion(kDimensionMaximaPilas) + " (" +
            bloque + ")";
    };
    // 0 is tested as circular and 1 as rectangular, each with its own fields of the record; any
    // other value has only its separation tested.
    if (g.tipo_fuste == 0) {
      tamano("diámetro", g.diametro_exterior);
      separacion(g.separacion_circular);
      barras("número de barras exteriores", g.barras_exterior);
      barras("número de barras interiores", g.barras_interior);
    } else if (g.tipo_fuste == 1) {
      tamano("ancho", g.ancho);
      tamano("canto", g.canto);
      separacion(g.separacion_rectangular);
      barras("número de barras del ancho", g.barras_ancho_exterior);
      barras("número de barras del canto", g.barras_canto_exterior);
      barras("número de barras interiores del ancho", g.barras_ancho_interior);
      barras("número de barras interiores del canto", g.barras_canto_interior);
    } else {
      separacion(g.separacion_poligonal);
    }
    if (!d.empty()) return d;
  }
  return {};
}

// The shaft's height from the foundation level to the lowest bearing, and the starter bars the
// drawing's first line of longitudinal bars sets: they rise two anchorages above the footing's
// top, and must stop below the head less the cover.
std::string defecto_alturas(int s, int dibujo, double r) {
  // Both levels are absolute, so the height is their difference: bearings at 105.2 over a
  // foundation at 98.0 give 7.2.
  const double cimentacion = cota_cimentacion_pila(s);
  const double apoyos = cota_minima_apoyos(s);
  const double altura = apoyos - cimentacion;
  if (!(altura > 0.0))
    return "fuste: la cota de cimentación (" + formatea_fijo(cimentacion, 3) +
           ") no está por debajo de la del apoyo más bajo (" + formatea_fijo(apoyos, 3) +
           ") (**COTAS_CIMENTACION)";
  if (!(altura <= kAlturaMaximaPilas))
    return "fuste: altura " + metros_comprobacion(altura) +
           " de la cimentación al apoyo más bajo; no debe ser mayor que " +
           metros_comprobacion(kAlturaMaximaPilas) + " (**COTAS_CIMENTACION)";
  // The geometry check passes drawing 0 and ends here, without asking for its bar lines; a drawing
  // with no lines has no starter bars to test either.
  if (dibujo < 1 || lee_lineas_armadura_longitudinal_pilas(dibujo) < 1) return {};
  std::string texto;
  lee_texto_armadura_longitudinal_pilas(1, dibujo, texto);
  const double anclaje =
      busca_anclaje_diametro(lee_hormigon_pilas(), diametro_texto_barra(texto), 'I');
  const double esperas = 2.0 * anclaje;
  // Reaching the limit exactly is accepted. With an anchorage of 0.9 the bars rise 1.8, which fits
  // a height of 7.2 with r = 0.05, whose limit is 7.15.
  if (esperas <= altura - r) return {};
  return "fuste: las esperas (" + texto + ") llegan a " + metros_comprobacion(esperas) +
         " sobre la zapata (dos anclajes de " + metros_comprobacion(anclaje) +
         "), por encima de la cabeza del fuste menos el recubrimiento (" +
         metros_comprobacion(altura - r) + ") (**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS)";
}

std::string defecto_pilotes(int s, double r) {
  const int nx = lee_pilotes_x_pilas(s);
  const int ny = lee_pilotes_y_pilas(s);
  // Zero in both directions means a support without piles, and nothing more is tested. Zero in
  // only one, such as 0 x 3, goes on and is refused below.
  if (nx == 0 && ny == 0) return {};
  const char* bloque = "**CIMENTACION";
  // More piles than the view model holds are refused by the model's own guard.
  if (!(nx >= 1 && ny >= 1))
    return "pilotes: " + std::to_string(nx) + " x " + std::to_string(ny) +
           "; debe haber al menos un pilote en cada dirección (" + bloque + ")";
  const RegistroPILOTCIM p = registro_pilotcim(s);
  // The diameter must exceed six covers, not two: with r = 0.05, more than 0.30.
  std::string d = fuera_de_limites(
      "pilotes", "diámetro", p.diametro, 6.0 * r,
      r == 0.0 ? std::string("0") : "seis recubrimientos (" + metros_comprobacion(6.0 * r) + ")",
      kDimensionMaximaPilas, bloque);
  // A spacing is tested only where there is more than one pile in its direction, so a single pile
  // may leave both at 0. `separacion_y` goes with nx and `separacion_z` with ny.
  if (d.empty() && nx > 1)
    d = fuera_de_limites("pilotes", "separación", p.separacion_y, 0.0, "0", kDimensionMaximaPilas,
                         bloque);
  if (d.empty() && ny > 1)
    d = fuera_de_limites("pilotes", "separación", p.separacion_z, 0.0, "0", kDimensionMaximaPilas,
                         bloque);
  if (!d.empty()) return d;
  const double cimbra = lee_cimbra(s);
  if (!(std::abs(cimbra - cota_cimentacion_pila(s)) <= kAlturaMaximaPilas))
    return "pilotes: cota de la cimbra " + formatea_fijo(cimbra, 3) + " a más de " +
           metros_comprobacion(kAlturaMaximaPilas) + " de la cota de cimentación (**CIMBRA)";
  // The absolute value lets the length come with either sign; the limits apply to its size.
  d = fuera_de_limites("pilotes", "longitud", std::abs(calcula_longitud_pilote_pilas(s)), 2.0 * r,
                       dos_recubrimientos(r), kAlturaMaximaPilas, "**TERRENO, **CIMBRA");
  // With r = 0 the geometry check ends here, whether or not the length failed; the bar counts
  // below belong to the reinforcement check alone.
  if (!d.empty() || r == 0.0) return d;
  const RegistroGSC gsc = registro_gsc(lee_armadura_cimentacion_pilas(s));
  // The integers are read from index 1 to kEnterosEncepadoGSC inclusive, and k is the number shown
  // in the message.
  for (int k = 1; k <= kEnterosEncepadoGSC; ++k) {
    d = cuenta_fuera_de_limites("encepado", "número de barras o capas " + std::to_string(k),
                                gsc.enteros_encepado[k], "**TIPO_ARMADURA_CIMENTACION");
    if (!d.empty()) return d;
  }
  // The pile's bar count is not a field of its own: it is taken from the bar text of the same
  // record.
  return cuenta_fuera_de_limites(
      "pilotes", "número de barras",
      barras_texto_pilote_pilas(texto_armadura_cimentacion(kTextoBarrasPilotePilas, gsc)),
      "**TIPO_ARMADURA_CIMENTACION");
}

}  // namespace

std::string defecto_datos_geometria_pila(int s) {
  std::string d = defecto_zapata(s, 0.0);
  if (d.empty()) d = defecto_fuste(s, 0.0);
  // Drawing 0 leaves the starter bars out, so only the height itself is tested.
  if (d.empty()) d = defecto_alturas(s, 0, 0.0);
  if (d.empty()) d = defecto_pilotes(s, 0.0);
  return d;
}

std::string defecto_datos_armadura_pila(int s, int dibujo) {
  const double r = lee_recubrimiento_armadura_pilas();
  // Must come first: a cover of 0 would make the part checks below act as the geometry check and
  // skip the pile cap and pile bar counts.
  if (!(r > 0.0))
    return "recubrimiento de las armaduras " + metros_comprobacion(r) +
           "; debe ser mayor que 0 (**RECUBRIMIENTO_ARMADURA)";
  std::string d = defecto_zapata(s, r);
  if (d.empty()) d = defecto_fuste(s, r);
  if (d.empty()) d = defecto_alturas(s, dibujo, r);
  if (d.empty()) d = defecto_pilotes(s, r);
  return d;
}
