/*
 * Turns the deck globals into command files: a dead load case, two live load cases per span, the
 * solution orders, and the eigenmode orders with their result listing. Each writer hands a lambda
 * to escribe_archivo_km, formats its values with numero_km and finishes with cierra_ordenes_km.
 * Numbering is 1-based along the whole deck: element e runs from point e to point e + 1, and span
 * s owns elements (s - 1)·D + 1 to s·D. The deck model and its loads must therefore be read before
 * any writer is called. The two mode writers agree on case numbers through caso_base_modos_km.
 */
#include "bridges/composite/cargas_km.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"

namespace {

const std::string kCabeceraReplanteo = "**REPLANTEO_EN_PLANTA";
// Elements of one span the azimuth table holds.
constexpr int kMaxDivisionesAzimut = 30;
// An azimuth step (grads) up to which an element is taken as straight.
constexpr double kVariacionAzimutRecta = 0.016;
// The centrifugal coefficient is given for V in km/h; V²/12.96 is (V/3.6)² in (m/s)².
constexpr double kKmhCuadrado = 12.96;

std::string entero_cargas_km(int n) { return entero_a_texto(n); }

// "kmb<n>.inp".
std::string nombre_caso(int n) { return "kmb" + entero_cargas_km(n) + ".inp"; }

// Loads and eccentricities of line dead load k = 1, 2, 3 of span s.
double carga_lineal(int s, int k) {
  // Any k other than 1 or 2 falls through to the third load. The order must match
  // excentricidad_lineal, because callers pair load k with eccentricity k.
  const TCargasCpa& c = CargasTablero;
  return k == 1   ? c.carga_muerta_lineal_1[s]
         : k == 2 ? c.carga_muerta_lineal_2[s]
                  : c.carga_muerta_lineal_3[s];
}
double excentricidad_lineal(int s, int k) {
  const TCargasCpa& c = CargasTablero;
  return k == 1   ? c.excentricidad_lineal_1[s]
         : k == 2 ? c.excentricidad_lineal_2[s]
                  : c.excentricidad_lineal_3[s];
}

// The span of each element, 1 .. NumeroVanos.
int vano_elemento(int e) { return (e - 1) / DivisionesVano + 1; }

// Azimuths (grads) of the setting-out points 1 .. D + 1 of span `vano`, from the fifth number of
// the lines of "**REPLANTEO_EN_PLANTA" of BaseObra + ".RE1". A missing file or block stops with
// the opener's or the header search's message; a file that ends before a point stops naming it.
using TAzimutsVano = TablaFija<double, 1, kMaxDivisionesAzimut + 1>;
// With 10 elements per span, span 2 skips 10 lines after the header and reads points 11 to 21;
// point 11 is also the last one read for span 1. The table has room for 31 points, so D must not
// exceed kMaxDivisionesAzimut.
TAzimutsVano lee_azimuts_vano(int vano) {
  const int d = DivisionesVano;
  TAzimutsVano azimuts(0.0);
  TArchivoTexto f;
  abre_lectura_zir(f, BaseObra + ".RE1");
  cabecera(kCabeceraReplanteo, f, "RUD.LOG");
  f.salta_lineas((vano - 1) * d);
  for (int j = 1; j <= d + 1; ++j) {
    if (f.fin_archivo()) {
      f.cierra();
      detiene_con_mensaje("Error al leer el azimut del punto " +
                          entero_cargas_km((vano - 1) * d + j) +
                          " en el archivo .RE1: el archivo termina antes");
    }
    double valor = 0.0;
    // Each pass overwrites the value, so the fifth number of the line is the one kept; salta_linea
    // then drops the rest of the line.
    for (int k = 1; k <= 5; ++k) valor = f.lee_real();
    f.salta_linea();
    azimuts[j] = valor;
  }
  f.cierra();
  return azimuts;
}

// Sets the impact type for the life of the object and puts the old one back at its end.
class ImpactoTemporal {
 public:
  // The old type is saved even when `cambia` is false, so the destructor can restore it
  // unconditionally.
  ImpactoTemporal(bool cambia, std::uint8_t tipo) : anterior_(TipoImpacto) {
    if (cambia) TipoImpacto = tipo;
  }
  // Runs on an exception too, so a stop halfway through a live load case does not leave the global
  // type changed.
  ~ImpactoTemporal() { TipoImpacto = anterior_; }
  // A copy would write the saved type back a second time, possibly over a later change.
  ImpactoTemporal(const ImpactoTemporal&) = delete;
  ImpactoTemporal& operator=(const ImpactoTemporal&) = delete;

 private:
  std::uint8_t anterior_;
};

// One side of the deck for the live load of a span: the width left free of live load on that
// side and the sign of its loads (the other side mirrors the torsion and the lateral load).
struct LadoSobrecarga {
  // Subtracted from half the deck width, so it is in the same unit as ancho_tablero_km.
  double ancho_libre;
  double signo;
  bool primero;  // the first side carries the lateral load of the second line load too
};

// Writes strip loads element by element, then the concentrated load at mid-span if there is one.
// For a 12 m deck with 1 m free, q = 0.4 and impact 1, the loaded width is 5 m: the vertical load
// is -2.00 and the torsion 0.4·5·5/2 = 5.00, with the sign of the side.
void escribe_lado_sobrecarga(TArchivoTexto& f, int vano, double impacto, double centrifugo,
                             const TAzimutsVano& azimuts, const LadoSobrecarga& lado) {
  const int d = DivisionesVano;
  const double q = CargasTablero.sobrecarga_uniforme;
  const double q2 = CargasTablero.carga_puntual_concomitante;
  const double v = VelocidadMaxima;
  const double sg = lado.signo;
  auto ancho_cargado = [&](int x) { return ancho_tablero_km(x) / 2.0 - lado.ancho_libre; };

  f.escribe_linea();
  f.escribe_linea("L 'sobrecarga repartida I=" + numero_km(impacto, 1, 3) + "'");
  f.escribe_linea();
  f.escribe_linea("/ carga repartida de " + numero_km(q, 1, 2) + " t/m2");
  f.escribe_linea();
  for (int j = 1; j <= d; ++j) {
    const int e = (vano - 1) * d + j;
    const std::string el = " S " + entero_cargas_km(e);
    const double w1 = ancho_cargado(e);
    const double w2 = ancho_cargado(e + 1);
    const double delta = azimuts[j + 1] - azimuts[j];
    // Besides sparing negligible loads, the threshold keeps a straight element, whose step is 0,
    // from dividing by zero in the radius.
    if (std::fabs(delta) > kVariacionAzimutRecta) {
      // Half the element length over the sine of half the azimuth step, converted from grads: a 4
      // m element turning 1 grad gives 2 / sin(0.00785), about 255 m. The radius keeps the sign of
      // the step, so the lateral load changes direction with the bend.
      const double radio =
          (LongitudVano[vano] / d / 2.0) / std::sin(delta / 2.0 * std::numbers::pi / 200.0);
      f.escribe_linea("S K L Y L " +
                      numero_km(sg * impacto * centrifugo * q * w1 * v * v / radio / 10.0, 1, 3) +
                      el);
      if (lado.primero && q2 > 0.0)
        f.escribe_linea("S K L Y L " +
                        numero_km(impacto * centrifugo * q2 * v * v / radio / 10.0, 1, 3) + el);
    }
    f.escribe_linea("S K G Z L " + numero_km(-impacto * q * w1, 1, 2) + " " +
                    numero_km(-impacto * q * w2, 1, 2) + el);
    // The resultant q·w acts at w/2 from the axis, hence the square of the width.
    f.escribe_linea("S M L X L " + numero_km(sg * impacto * q * w1 * w1 / 2.0, 1, 2) + " " +
                    numero_km(sg * impacto * q * w2 * w2 / 2.0, 1, 2) + el);
  }
  if (q2 > 0.0) {
    // With D = 10 this is point 6 of the span, with five elements on each side; with D = 5 it is
    // element 3, the middle one.
    const int medio = (vano - 1) * d + d / 2 + 1;
    // The lever arm is a quarter of the full deck width, the middle of one half; the free width is
    // not deducted here, unlike in the strip loads. For 12 m and a load of 10 the torsion is 30.
    const double torsor = sg * ancho_tablero_km(medio) * impacto * q2 / 4.0;
    if (d % 2 == 0) {
      f.escribe_linea("K K Z " + numero_km(-impacto * q2, 1, 2) + " K " + entero_cargas_km(medio));
      // Position 0.00 is the start of element `medio`, the same point that takes the vertical load
      // above.
      f.escribe_linea("S M L X K " + numero_km(torsor, 1, 2) + " 0.00 " + " S " +
                      entero_cargas_km(medio));
    } else {
      // An odd D has no point at mid-span, so both loads go on the middle element with an explicit
      // position.
      const std::string posicion = numero_km(d / 2.0, 8, 2);
      if (lado.primero) {
        f.escribe_linea("S K G Z K" + exponente_km(-impacto * q2) + posicion + " S " +
                        entero_cargas_km(medio));
        f.escribe_linea("S M L X K" + exponente_km(torsor) + posicion + " S " +
                        entero_cargas_km(medio));
      } else {
        // The position takes its own field here too: written right after the exponent form it
        // would run into the load's last digit.
        f.escribe_linea("S K G Z K " + exponente_km(-impacto * q2) + posicion + " S " +
                        entero_cargas_km(medio));
        f.escribe_linea("S M L X K " + numero_km(torsor, 1, 2) + posicion + " S " +
                        entero_cargas_km(medio));
      }
    }
  }
  cierra_ordenes_km(f);
}

}  // namespace

// Point k = V·D + 1, the far end of the deck, takes its width from AnchosTablero of the last
// element, without the division by 100 used for the other points. With 3 spans of 10, k = 31 reads
// entry 30. Callers depend on this because they ask for e + 1 on the last element.
double ancho_tablero_km(int k) {
  const int ultimo = NumeroVanos * DivisionesVano;
  if (k == ultimo + 1) return AnchosTablero[ultimo];
  return AnchoTableroPuntos[k] / 100.0;
}

// Returns the coefficient already divided by 12.96, so callers multiply it by V² in km/h. A road
// at 80 km/h gives 231 / (493.8 + 231) = 0.319, returned as about 0.0246.
double coeficiente_centrifugo_km(bool ferrocarril, double velocidad, double doble_luz_media) {
  double c = 0.0;
  const double v = velocidad;
  const double lf = doble_luz_media;
  if (ferrocarril) {
    if (v <= 120.0) {
      c = 1.21;
    } else if (lf < 2.88) {
      // Below 2.88 the square root of 2.88 / lf would exceed 1 and push the formulas below above
      // 1.
      c = 1.0;
    } else if (v <= 300.0) {
      c = 1.0 - (v - 120.0) / 1000.0 * (814.0 / v + 1.75) * (1.0 - std::sqrt(2.88 / lf));
    } else {
      // Meets the previous branch at 300 km/h, where 0.18·(814/300 + 1.75) is about 0.803.
      c = 0.803 * std::sqrt(2.88 / lf) + 0.197;
    }
  } else {
    const double vs = v / 3.6;
    c = 231.0 / (vs * vs + 231.0);
  }
  return c / kKmhCuadrado;
}

// Returns the number before the first mode's case. Three spans give 23 without settlement and 27
// with it; any nonzero settlement counts, whatever its size or sign.
int caso_base_modos_km(int vanos, double descenso) {
  return descenso == 0.0 ? 4 * vanos + 11 : 5 * vanos + 12;
}

void escribe_resolucion_km(const std::string& carpeta) {
  escribe_archivo_km(carpeta, "kml.inp", [](TArchivoTexto& f) {
    f.escribe_linea();
    f.escribe_linea("/ Resolución de todas las hipótesis en teoría de 1er orden");
    f.escribe_linea();
    f.escribe_linea("E");
    f.escribe_linea("L A");
    cierra_ordenes_km(f);
  });
}

void escribe_carga_muerta_km(const std::string& carpeta, int n) {
  escribe_archivo_km(carpeta, nombre_caso(n), [](TArchivoTexto& f) {
    const int d = DivisionesVano;
    const TCargasCpa& c = CargasTablero;
    f.escribe_linea();
    f.escribe_linea("L 'carga muerta '");
    f.escribe_linea();
    f.escribe_linea("/ carga muerta repartida ");
    f.escribe_linea();
    for (int e = 1; e <= NumeroVanos * d; ++e) {
      // Both ends of the element use its own span's load, so only the width varies along it.
      const double q = c.carga_muerta_repartida[vano_elemento(e)];
      f.escribe_linea("S K G Z L " + numero_km(-q * ancho_tablero_km(e), 1, 2) + " " +
                      numero_km(-q * ancho_tablero_km(e + 1), 1, 2) + " S " + entero_cargas_km(e));
    }
    f.escribe_linea();
    f.escribe_linea("/ carga muerta lineal ");
    f.escribe_linea();
    for (int s = 1; s <= NumeroVanos; ++s) {
      const std::string elementos =
          " S " + entero_cargas_km((s - 1) * d + 1) + " - " + entero_cargas_km(s * d);
      // Zero loads are written too, unlike in the modes file.
      for (int k = 1; k <= 3; ++k) {
        const double l = carga_lineal(s, k);
        f.escribe_linea("S K G Z L " + numero_km(-l, 1, 2) + elementos);
        f.escribe_linea("S M L X L " + numero_km(l * excentricidad_lineal(s, k), 1, 2) + elementos);
      }
    }
    cierra_ordenes_km(f);
  });
}

// Uses two consecutive case numbers, n and n + 1, one per side of the deck; the caller must keep
// both free.
void escribe_sobrecarga_repartida_km(const std::string& carpeta, int n, int vano,
                                     bool sin_impacto) {
  // Must come before coeficiente_impacto, which receives the global type as an argument.
  const ImpactoTemporal impacto_temporal(sin_impacto, kTipoSinImpacto);
  const double centrifugo =
      coeficiente_centrifugo_km(PuenteFFCC, VelocidadMaxima, calcula_doble_luz_media());
  // Read before any file is created: a missing setting-out leaves no case behind.
  const TAzimutsVano azimuts = lee_azimuts_vano(vano);
  const double impacto = coeficiente_impacto(TipoImpacto, SubtipoImpacto, vano, ParametroImpacto1,
                                             VelocidadMaxima, ParametroImpacto2);
  escribe_archivo_km(carpeta, nombre_caso(n), [&](TArchivoTexto& f) {
    escribe_lado_sobrecarga(f, vano, impacto, centrifugo, azimuts,
                            {CargasTablero.ancho_sin_sobrecarga_der[vano], 1.0, true});
  });
  escribe_archivo_km(carpeta, nombre_caso(n + 1), [&](TArchivoTexto& f) {
    escribe_lado_sobrecarga(f, vano, impacto, centrifugo, azimuts,
                            {CargasTablero.ancho_sin_sobrecarga_izq[vano], -1.0, false});
  });
}

// Although spans and divisions are arguments, widths, loads and piers come from the globals, so
// both must match the current deck.
void escribe_modos_propios_km(int vanos, int divisiones, int modos, int primer_caso,
                              const std::string& sufijo, const std::string& carpeta,
                              double descenso) {
  // A given `primer_caso` is also a base: the first mode takes the number after it.
  int base = primer_caso != 0 ? primer_caso : caso_base_modos_km(vanos, descenso);
  // The second set follows the first: with base 23 and 12 modes, the first uses cases 24 to 35 and
  // the second 36 to 47.
  if (sufijo == "2") base += modos;
  escribe_archivo_km(carpeta, "kml" + sufijo + ".inp", [&](TArchivoTexto& f) {
    const int d = divisiones;
    const TCargasCpa& c = CargasTablero;
    f.escribe_linea();
    f.escribe_linea("/ Cálculo de los modos propios de la estructura");
    f.escribe_linea();
    f.escribe_linea("A " + entero_cargas_km(modos) + " L /");
    for (int k = 1; k <= modos; ++k)
      f.escribe_linea(" " + entero_cargas_km(base + k) + (k < modos ? " /" : ""));
    f.escribe_linea();
    f.escribe_linea("D");
    f.escribe_linea();

    f.escribe("S " + numero_km(0.25, 1, 2) + " S 1 - " + entero_cargas_km(vanos * d) + " ");
    // Only the interior supports are visited; with a single span the loop does not run and the
    // order ends after the deck elements.
    for (int i = 2; i <= vanos; ++i) {
      // A support without a pier has no shafts in the dynamic model.
      const definicion_pila& pila = Pilas[i];
      // The section type is looked up only when the pier has sections, since its first entry is
      // the index into SeccionesTipoPila.
      const int fustes =
          pila.num_secciones > 0 ? SeccionesTipoPila[pila.tipo_seccion[1]].num_fustes : 0;
      // Shaft 1 of support 2 is 10021; the numbers stay distinct up to ten shafts per support.
      for (int j = 1; j <= fustes; ++j) f.escribe(entero_cargas_km(10000 + 10 * i + j) + " ");
      if (i < vanos) f.escribe_linea(" /");
    }
    f.escribe_linea();
    f.escribe_linea();

    f.escribe_linea("/ pavimento");
    for (int e = 1; e <= vanos * d; ++e) {
      // The end of the deck's last element belongs to the last span.
      const int s = (e - 1) / d + 1;
      // With D = 10, the end of element 10 already takes span 2's load, while element 30 of three
      // spans would give span 4 and is held at 3.
      const int s_fin = std::min(e / d + 1, vanos);
      // The 20 combines the mean of the two ends with the same division by 10 applied to the line
      // loads below: 2.4 at both ends gives 0.24.
      const double masa = (c.carga_muerta_repartida[s] * ancho_tablero_km(e) +
                           c.carga_muerta_repartida[s_fin] * ancho_tablero_km(e + 1)) /
                          20.0;
      f.escribe_linea("V  " + numero_km(masa, 1, 2) + " S " + entero_cargas_km(e));
    }
    f.escribe_linea();
    f.escribe_linea("/ carga muerta lineal ");
    f.escribe_linea();
    for (int s = 1; s <= vanos; ++s) {
      for (int k = 1; k <= 3; ++k) {
        const double l = carga_lineal(s, k);
        if (l == 0.0) continue;
        f.escribe_linea("V " + numero_km(l / 10.0, 1, 2) + " S " +
                        entero_cargas_km((s - 1) * d + 1) + " - " + entero_cargas_km(s * d));
      }
    }
    f.escribe_linea();
    cierra_ordenes_km(f);
  });
}

// Rebuilds the case numbers from spans and settlement alone, so it matches a modes file written
// with the same settlement, `primer_caso` 0 and a suffix other than "2".
void escribe_resultados_modos_km(int vanos, int modos, const std::string& carpeta,
                                 double descenso) {
  const int base = caso_base_modos_km(vanos, descenso);
  escribe_archivo_km(carpeta, "kmr7.inp", [&](TArchivoTexto& f) {
    f.escribe_linea();
    f.escribe_linea("/ resultados modos propios de la estructura");
    f.escribe_linea();
    f.escribe_linea("R 'PROP' ");
    for (int k = 1; k <= modos; ++k) {
      f.escribe_linea("L  'Modo de vibracion " + entero_cargas_km(k) + " '  " +
                      entero_cargas_km(base + k));
      f.escribe_linea("V K A");
      f.escribe_linea();
    }
    cierra_ordenes_km(f);
  });
}
