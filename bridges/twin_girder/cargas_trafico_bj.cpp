/*
 * Turns the dead, live, vehicle and braking data of the job into load files for the frame program.
 * The generators share one path: a title writer creates the file and hands back its name in
 * `ruta`, points are placed from the deck edges or the axis, line writers append the loads and
 * termina_caso closes the case. The title must come first and the end line last, because the
 * writers in between just append. The centrifugal factor is computed beforehand and passed in as
 * `phi`; estacion_curva decides at the station whether it is used.
 */
#include "bridges/twin_girder/cargas_trafico_bj.hpp"

#include <cmath>
#include <string>

#include "bridges/twin_girder/geometria_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/lstcondp.hpp"

namespace {


// The first station of span i and the station `s` (1 .. d + 1) inside it.
int estacion_vano(const DatosCargasBJ& d, int vano, int s) {
  // Neighbouring spans share a station: with 20 divisions, s = 21 of span 1 and s = 1 of span 2
  // both give 21.
  return (vano - 1) * d.divisiones + s;
}

// The stations at both ends of a span carry half of their stretch.
double mitad_en_extremos(const DatosCargasBJ& d, int s, double valor) {
  // The weights of a span add up to its number of divisions, for 20 divisions 19 x 1 + 2 x 0.5 =
  // 20, so the 21 stations do not add load.
  return (s == 1 || s == d.divisiones + 1) ? valor / 2.0 : valor;
}

double valor_replanteo(const DatosCargasBJ& d, int s, int campo) {
  return (*d.replanteo)[s][campo];
}

// `radio` is returned with its sign; just the test uses the absolute value. The callers pass the
// signed radius on to fuerza_centrifuga_bj, so the side the force points to follows the curve.
bool estacion_curva(const DatosCargasBJ& d, int s, double& radio) {
  calcula_radio_planta_bj(*d.replanteo, s, d.vanos, radio, d.divisiones);
  return std::fabs(radio) < kRadioCurvaBJ;
}

// Lever of the centrifugal force and of the braking force about the deck: 100 - z_s + pavement.
double brazo(const DatosCargasBJ& d, double z) { return 100.0 - z + d.espesor_pavimento; }

// Must be the last write to a case file, after the last load line.
void termina_caso(const std::string& ruta) { anade_lineas_k4_bj(ruta, {"ENDE"}); }

struct CargaLineal {
  double carga = 0.0;
  double excentricidad = 0.0;
};

// k runs from 1 to 3; any other value falls to the third line load.
CargaLineal carga_lineal(const TCargasCpa& c, int vano, int k) {
  switch (k) {
    case 1:
      return {c.carga_muerta_lineal_1[vano], c.excentricidad_lineal_1[vano]};
    case 2:
      return {c.carga_muerta_lineal_2[vano], c.excentricidad_lineal_2[vano]};
    default:
      return {c.carga_muerta_lineal_3[vano], c.excentricidad_lineal_3[vano]};
  }
}

}  // namespace

// Example for a railway at V = 200 with L2 = 11.52: raiz = 0.5, phi = 1 - 0.5 x (4.07 + 1.75) x
// 0.08 = 0.767, returned as 0.0592.
double factor_centrifugo_bj(bool ferrocarril, double velocidad, double doble_luz_media) {
  double phi;
  if (ferrocarril) {
    if (velocidad > 120.0) {
      // Below 2.88 the root would exceed 1; at 2.88 it is exactly 1, so both branches meet at phi
      // = 1.
      if (doble_luz_media < 2.88) {
        phi = 1.0;
      } else {
        const double raiz = std::sqrt(2.88 / doble_luz_media);
        // The two formulas meet at V = 300: (814 / 300 + 1.75) x 0.18 = 0.803, which leaves 0.197
        // + 0.803 raiz.
        if (velocidad > 300.0)
          phi = 0.803 * raiz + 0.197;
        else
          phi = 1.0 - (1.0 - raiz) * (814.0 / velocidad + 1.75) * (velocidad - 120.0) / 1000.0;
      }
    } else {
      phi = 1.21;
    }
  } else {
    const double v = velocidad / 3.6;
    phi = 231.0 / (v * v + 231.0);
  }
  // 12.96 = 3.6 squared: it turns the V^2 in km/h of fuerza_centrifuga_bj into (m/s)^2, so that
  // function must get this reduced factor and a speed in km/h.
  return phi / 12.96;
}

// Depends on the global PuenteFFCC and on the spans behind calcula_doble_luz_media, which must be
// set before the call.
double factor_centrifugo_bj(const DatosCargasBJ& d) {
  return factor_centrifugo_bj(PuenteFFCC, d.velocidad_maxima, calcula_doble_luz_media());
}

// The result has the unit of `carga` and the sign of `radio`, which must not be 0. Example: V =
// 100, phi = 0.01778, Q = 100 kN and R = 500 m give 3.56 kN.
double fuerza_centrifuga_bj(double velocidad, double phi, double carga, double radio) {
  return velocidad * velocidad * phi * carga / radio / 10.0;
}

void genera_carga_muerta_bj(const DatosCargasBJ& d) {
  const int ultima_franja = d.num_vigas + 1;
  for (int i = 1; i <= d.vanos; ++i) {
    std::string ruta;
    escribe_cabecera_carga_muerta_bj(ruta, i);
    const double tramo = longitud_tramo_vano_bj(d, i);
    const double ancho_maximo = ancho_maximo_vano_bj(d, i);
    for (int s = 1; s <= d.divisiones + 1; ++s) {
      const int S = estacion_vano(d, i, s);
      const double ancho_recto = ancho_recto_bj(d, S);
      // Across the whole deck: from the left edge of strip 1 to the right edge of the last one.
      carga_bj izquierda, derecha;
      // Both bars are looked up before the test, so that a missing right bar is reported even when
      // the left one is missing too.
      const bool hay_izquierda =
          coordenadas_barra_bj(d, d.etiquetas().losa_superior(1, S), izquierda);
      const bool hay_derecha =
          coordenadas_barra_bj(d, d.etiquetas().losa_superior(ultima_franja, S), derecha);
      if (hay_izquierda && hay_derecha) {
        carga_bj repartida = izquierda;
        repartida.x2 = derecha.x2;
        repartida.y2 = derecha.y2;
        repartida.z2 = derecha.z2;
        // The load is given per metre along the skew station line, hence the ratio of square width
        // to station width. Example: 0.2 t/m2, a 2 m stretch and widths 10 and 12.5 m give 3.2
        // kN/m, or 40 kN over 12.5 m, the same as 0.2 x 2 x 10 t.
        repartida.q1 = mitad_en_extremos(
            d, s,
            10.0 * d.cargas.carga_muerta_repartida[i] * tramo * ancho_recto /
                ancho_estacion_bj(d, S));
        repartida.q2 = 0.0;
        escribe_carga_lineal_bj(ruta, repartida, true, "Z");
      }
      for (int k = 1; k <= 3; ++k) {
        const CargaLineal linea = carga_lineal(d.cargas, i, k);
        // A load of 0 is passed over before its eccentricity is checked, so an unused line load
        // cannot stop the program.
        if (linea.carga == 0.0) continue;
        // Distance from the nearer edge, taken at the widest station of the span and kept at the
        // others, so the load follows the edge where the width varies. With a largest width of 12
        // m, eccentricity -5 gives 1 m from the left edge; +5 at a station 10 m wide gives 10 - 1
        // = 9 m.
        double distancia = ancho_maximo / 2.0 - std::fabs(linea.excentricidad);
        if (distancia < 0.0) {
          muestra_mensaje("Error en dato de excentricidad de carga muerta lineal " +
                          std::to_string(k) + " en **CARGAS");
          detiene_programa();
        }
        // Right of the axis the load keeps its distance from the right edge.
        if (linea.excentricidad > 0.0) distancia = ancho_recto - distancia;
        carga_bj puntual;
        punto_desde_borde_izquierdo_bj(d, S, distancia, puntual.x1, puntual.y1);
        puntual.z1 = nivel_cargas_bj(S);
        puntual.q1 = mitad_en_extremos(d, s, 10.0 * linea.carga * tramo);
        escribe_carga_puntual_bj(ruta, puntual, 1, "Z", true);
      }
    }
    termina_caso(ruta);
  }
}

void genera_sobrecarga_uniforme_bj(const DatosCargasBJ& d, double phi) {
  for (int i = 1; i <= d.vanos; ++i) {
    for (int parte = 1; parte <= 2; ++parte) {
      std::string ruta;
      escribe_cabecera_sobrecarga_uniforme_bj(ruta, i, parte);
      const double tramo = longitud_tramo_vano_bj(d, i);
      for (int s = 1; s <= d.divisiones + 1; ++s) {
        const int S = estacion_vano(d, i, s);
        carga_bj carga;
        // Both parts use the same intensity, since it is a force per metre; they differ just in
        // the stretch of the station line they cover.
        carga.q1 = mitad_en_extremos(d, s,
                                     10.0 * d.cargas.sobrecarga_uniforme * tramo *
                                         ancho_recto_bj(d, S) / ancho_estacion_bj(d, S));
        const double x_eje = valor_replanteo(d, S, kReplanteoX);
        const double y_eje = valor_replanteo(d, S, kReplanteoY);
        if (parte == 1) {
          punto_desde_borde_izquierdo_bj(d, S, d.cargas.ancho_sin_sobrecarga_izq[i], carga.x1,
                                         carga.y1);
          carga.x2 = x_eje;
          carga.y2 = y_eje;
        } else {
          carga.x1 = x_eje;
          carga.y1 = y_eje;
          punto_desde_borde_derecho_bj(d, S, d.cargas.ancho_sin_sobrecarga_der[i], carga.x2,
                                       carga.y2);
        }
        const double z = nivel_cargas_bj(S);
        carga.z1 = z;
        carga.z2 = z;
        escribe_carga_lineal_bj(ruta, carga, true, "Z");
        double radio;
        if (estacion_curva(d, S, radio)) {
          // H comes from the vertical load still held in carga.q1, so it must be computed before
          // that field is reused.
          const double h = fuerza_centrifuga_bj(d.velocidad_maxima, phi, carga.q1, radio);
          carga.q1 = h;
          escribe_carga_lineal_bj(ruta, carga, false, "X");
          // Negative here but positive for the vehicles: the line moment writer puts q1 in the
          // file, the point moment writer -q1, so both files show the same sign.
          carga.q1 = -(brazo(d, z) * h);
          escribe_momento_lineal_bj(ruta, carga, false, "Y");
        }
      }
      termina_caso(ruta);
    }
  }
}

void genera_carros_bj(const DatosCargasBJ& d, double phi) {
  // With no vehicle type defined, a default camion supplies the weight and the wheel spacing.
  const camion carro = d.carros.empty() ? camion{} : d.carros[0];
  const double separacion = carro.separacion_transversal;
  // Half the vehicle's weight: one wheel line, kN.
  const double peso = 10.0 * peso_total_camion(carro) / 2.0;
  for (int i = 1; i <= d.vanos; ++i) {
    const double ancho_maximo = ancho_maximo_vano_bj(d, i);
    for (int k = 1; k <= 6; ++k) {
      std::string ruta;
      escribe_cabecera_carro_bj(ruta, i, k);
      // The pair of k picks the station, its parity the side. With 20 divisions, span 1 uses
      // stations 2, 11 and 20, span 2 stations 22, 31 and 40.
      int S;
      if (k <= 2)
        S = (i - 1) * d.divisiones + 2;
      else if (k <= 4)
        S = (i - 1) * d.divisiones + d.divisiones / 2 + 1;
      else
        S = i * d.divisiones;
      const bool par = k % 2 == 0;
      const double ancho_recto = ancho_recto_bj(d, S);
      const double z = nivel_cargas_bj(S);
      for (int b = 1; b <= d.cargas.carros_vano[i]; ++b) {
        const double excentricidad = d.cargas.excentricidades[i][b];
        // The same edge rule as for the dead line loads: the distance from the nearer edge at the
        // widest station is kept at this one.
        double distancia = ancho_maximo / 2.0 - std::fabs(excentricidad);
        if (distancia < 0.0) {
          muestra_mensaje("Error en dato de excentricidad de carro " + std::to_string(b) +
                          " en vano " + std::to_string(i) + " en **CARGAS");
          detiene_programa();
        }
        double rueda_1, rueda_2;  // distances of the wheels from the left edge
        if (excentricidad >= 0.0) {
          distancia = ancho_recto - distancia;
          // A vehicle on the axis stands with those right of it.
          if (!par || !(excentricidad == 0.0 || ancho_recto / 2.0 < distancia)) continue;
          // The first wheel is the one nearer the deck edge on the vehicle's side, here and in the
          // left branch, where the signs are swapped.
          rueda_1 = distancia + separacion / 2.0;
          rueda_2 = distancia - separacion / 2.0;
        } else {
          if (par || !(ancho_recto / 2.0 > distancia)) continue;
          rueda_1 = distancia - separacion / 2.0;
          rueda_2 = distancia + separacion / 2.0;
        }
        carga_bj carga;
        punto_desde_borde_izquierdo_bj(d, S, rueda_1, carga.x1, carga.y1);
        punto_desde_borde_izquierdo_bj(d, S, rueda_2, carga.x2, carga.y2);
        carga.z1 = z;
        carga.z2 = z;
        carga.q1 = peso;
        carga.q2 = peso;
        escribe_carga_puntual_bj(ruta, carga, 1, "Z", true);
        escribe_carga_puntual_bj(ruta, carga, 2, "Z", true);
        double radio;
        if (estacion_curva(d, S, radio)) {
          // `peso` is one wheel line, so H and its moment are per wheel line as well and are
          // written at both points.
          const double h = fuerza_centrifuga_bj(d.velocidad_maxima, phi, peso, radio);
          carga.q1 = h;
          carga.q2 = h;
          escribe_carga_puntual_bj(ruta, carga, 1, "X", false);
          escribe_carga_puntual_bj(ruta, carga, 2, "X", false);
          carga.q1 = brazo(d, z) * h;
          carga.q2 = carga.q1;
          escribe_momento_puntual_bj(ruta, carga, 1, "Y", false);
          escribe_momento_puntual_bj(ruta, carga, 2, "Y", false);
        }
      }
      // A position with no vehicle on its side still gets a file, with title and end line.
      termina_caso(ruta);
    }
  }
}

void genera_frenado_bj(const DatosCargasBJ& d) {
  std::string ruta;
  escribe_cabecera_frenado_bj(ruta, d.cargas.fuerza_frenado);
  const int N = d.elementos();
  const double longitud =
      valor_replanteo(d, N + 1, kReplanteoPK) - valor_replanteo(d, 1, kReplanteoPK);
  for (int S = 1; S <= N + 1; ++S) {
    // The last span holding the station: a station on an interior support belongs to the next.
    int vano = (S - 1) / d.divisiones + 1;
    // Needed for the end station: with 2 spans of 10 divisions, station 21 gives 3 and is brought
    // back to 2, while station 11 gives 2.
    if (vano > d.vanos) vano = d.vanos;
    const double izquierda = d.cargas.ancho_sin_sobrecarga_izq[vano];
    const double derecha = d.cargas.ancho_sin_sobrecarga_der[vano];
    // The unloaded margins are square to the axis, the station width runs along the skew line, so
    // the margins are divided by the skew cosine before subtracting.
    const double ancho_cargado =
        ancho_estacion_bj(d, S) - (izquierda + derecha) / coseno_oblicuidad_bj(d, S);
    const double intensidad = 10.0 * d.cargas.fuerza_frenado / longitud / ancho_cargado;
    // Tributary length: half of each stretch beside the station.
    const int antes = S == 1 ? 1 : (S == N + 1 ? N : S - 1);
    const int despues = S == 1 ? 2 : (S == N + 1 ? N + 1 : S + 1);
    // The end stations get half a stretch, so the tributary lengths add up to `longitud` and the
    // case carries the whole braking force. Example: 50 t on 100 m x 10 m is 0.5 kN/m2; a 2 m
    // tributary length makes 1 kN/m.
    const double tributaria =
        (valor_replanteo(d, despues, kReplanteoPK) - valor_replanteo(d, antes, kReplanteoPK)) / 2.0;
    carga_bj carga;
    punto_desde_borde_izquierdo_bj(d, S, izquierda, carga.x1, carga.y1);
    punto_desde_borde_derecho_bj(d, S, derecha, carga.x2, carga.y2);
    const double z = nivel_cargas_bj(S);
    carga.z1 = z;
    carga.z2 = z;
    const double q = intensidad * tributaria;
    carga.q1 = q;
    escribe_carga_lineal_bj(ruta, carga, false, "Y");
    carga.q1 = brazo(d, z) * q;
    escribe_momento_lineal_bj(ruta, carga, false, "X");
  }
  termina_caso(ruta);
}
