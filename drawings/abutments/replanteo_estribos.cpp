/*
 * Works out the setting-out points and bearing levels of abutments 1 and 2 from records already in
 * memory and puts them in the data window's grids. Per abutment, calcula_estribo fills CO, copies
 * A1 to A4, derives A00 from A1 and A3, and takes AO from those and, with cross-fall, from A00.z,
 * so the steps cannot be reordered. Results travel between steps as texts: texto_replanteo writes
 * them and real_replanteo reads them back, so later points carry the rounding of earlier ones. The
 * bearing table is a separate path that copies levels without using the points.
 */
#include "drawings/abutments/replanteo_estribos.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// A point of the table read back from its texts.
struct PuntoReplanteo {
  double x = 0.0, y = 0.0, z = 0.0;
};

// `punto` and `estribo` name the point in the memo line of an empty text ("A1.x E1").
PuntoReplanteo lee_punto(const AO_PTO& p, const std::string& punto, const std::string& estribo) {
  // Braced initialisers run left to right, so memo lines for empty texts come out in the order x,
  // y, z; an empty x of A1 at abutment 2 is named "A1.x E2".
  return {real_replanteo(p.x, punto + ".x" + estribo), real_replanteo(p.y, punto + ".y" + estribo),
          real_replanteo(p.z, punto + ".z" + estribo)};
}

AO_PTO punto_de_fila(const A_pto& fila) { return {fila.x, fila.y, fila.z_aleta}; }

// θ of the A1→A3 direction: the principal arctangent of dy / dx, ±90° along x = constant.
double angulo_A1_A3(const PuntoReplanteo& a1, const PuntoReplanteo& a3) {
  const double dx = a3.x - a1.x;
  const double dy = a3.y - a1.y;
  if (dx == 0.0) {
    if (dy == 0.0) return 0.0;
    return dy > 0.0 ? std::numbers::pi / 2.0 : -std::numbers::pi / 2.0;
  }
  return std::atan(dy / dx);
}

// The mean level of the abutment's bearings (ZAP of rows 1 to N); 0 with a warning without them.
std::string cota_CO(int n, const replanteo_3& re3, const TNumeroApoyos& numero_apoyos) {
  const int filas = std::min<int>(numero_apoyos[n], kMaxApoyosEstribo);
  if (filas <= 0) {
    escribe_mensaje_menu("Estribo " + std::to_string(n) + " sin apoyos: cota de CO = 0");
    return texto_replanteo(0.0);
  }
  double suma = 0.0;
  for (int j = 1; j <= filas; ++j) suma += re3.estribo[n][j].ZAP;
  return texto_replanteo(suma / filas);
}

void calcula_estribo(int n, const TReplanteo6& re6, const TGeometriaEstribos& geometria,
                     bool con_peralte, const TNumeroApoyos& numero_apoyos,
                     tabla_replanteo_estribos& tabla, const extremo_A03& extremo, double pendiente,
                     const replanteo_3& re3, const TReplanteo5& re5) {
  const std::string e = " E" + std::to_string(n);
  const double L1 = extremo.linea_2[1];
  const double L3 = extremo.linea_2[3];
  const double H = extremo.linea_1[2];

  A00_PTO& a00 = tabla.A00[n];
  a00.linea_2_1 = L1;
  a00.linea_2_3 = L3;

  CO_PTO& co = tabla.CO[n];
  co.x = re6[n].x;
  co.y = re6[n].y;
  co.z = cota_CO(n, re3, numero_apoyos);
  co.Az = re6[n].Az;

  // Abutment 1 looks along the deck from its start, abutment 2 from its end: the rows swap.
  const T_A_pto& filas = re5[n].puntos;
  const bool primero = n == 1;
  // Abutment 1 takes rows 2, 4, 1, 3 for A1 to A4 and abutment 2 rows 1, 3, 2, 4, so A1 and A3
  // come from rows 1 and 2 at both, in opposite order.
  tabla.A1[n] = punto_de_fila(filas[primero ? 2 : 1]);
  tabla.A2[n] = punto_de_fila(filas[primero ? 4 : 3]);
  tabla.A3[n] = punto_de_fila(filas[primero ? 1 : 2]);
  tabla.A4[n] = punto_de_fila(filas[primero ? 3 : 4]);

  const PuntoReplanteo a1 = lee_punto(tabla.A1[n], "A1", e);
  const PuntoReplanteo a3 = lee_punto(tabla.A3[n], "A3", e);
  const double emj = geometria[n].entrega_mas_junta;

  if (con_peralte) {
    const double theta = angulo_A1_A3(a1, a3);
    // Abutment 1 carries the deck end forward by L3, abutment 2 back by L1.
    const double avance = primero ? L3 : -L1;
    // With θ = 0, A1.x = 100 and L3 = 2, abutment 1 gets "102.000"; with L1 = 1.5, abutment 2 gets
    // "98.500".
    a00.x = texto_replanteo(a1.x + std::cos(theta) * avance);
    a00.y = texto_replanteo(a1.y + std::sin(theta) * avance);
    // The slope correction changes sign with the abutment: H = 50, slope 0.02 and emj = 0.5 give
    // 49.990 at abutment 1 and 50.010 at abutment 2.
    a00.z = texto_replanteo(primero ? H - pendiente * emj : H + pendiente * emj);
  } else {
    a00.x = a00.y = a00.z = "0";
  }

  AO_PTO& ao = tabla.AO[n];
  ao.x = texto_replanteo((a1.x + a3.x) / 2.0);
  ao.y = texto_replanteo((a1.y + a3.y) / 2.0);
  const double media_z = (a1.z + a3.z) / 2.0;
  // Without cross-fall A00.z holds "0" and says nothing about the slope, so the level is the plain
  // mean of A1 and A3.
  if (!con_peralte) {
    ao.z = texto_replanteo(media_z);
  } else if (L3 == 0.0) {
    // No deck end to carry the slope from (an unread ".A03"): the level of the midpoint.
    escribe_mensaje_menu("Estribo " + std::to_string(n) +
                         " sin linea_2_3: cota de AO = media de A1 y A3");
    ao.z = texto_replanteo(media_z);
  } else {
    const double z00 = real_replanteo(a00.z, "A00.z" + e);
    const double zb = primero ? a1.z : a3.z;
    // The slope from zb to A00.z over L3 is carried along half of L3 + L1. At abutment 1, zb = 10,
    // A00.z = 10.3, L3 = 6 and L1 = 4 give 10 + 0.05 · 5 = 10.250.
    ao.z = texto_replanteo(zb + (z00 - zb) / L3 * (L3 + L1) / 2.0);
  }
}

}  // namespace

std::string texto_replanteo(double x) {
  // The value goes through a 10-digit text and back before the three decimals are set, so from
  // eight integer digits on the third decimal is lost: 12345678.126 becomes "12345678.130". A
  // value that is not finite skips the round trip.
  double redondeado = x;
  if (std::isfinite(x) && !convierte_real(formatea_general(x, 10), redondeado)) redondeado = x;
  return formatea_fijo(redondeado, 3);
}

double real_replanteo(const std::string& texto, const std::string& nombre) {
  if (texto.empty()) {
    escribe_mensaje_menu("dato vacío en " + nombre + ": se toma 0");
    return 0.0;
  }
  double valor = 0.0;
  // Thrown during calcula_tabla_replanteo_estribos, this exception skips its display call, so a
  // bad text leaves the table partly filled and the grids as they were.
  if (!convierte_real(texto, valor))
    throw ErrorConversion("'" + texto + "' no es un valor real válido");
  return valor;
}

void calcula_tabla_replanteo_estribos(const TReplanteo6& re6, const TGeometriaEstribos& geometria,
                                      const peralte& peralte_losa,
                                      const TNumeroApoyos& numero_apoyos,
                                      tabla_replanteo_estribos& tabla, const replanteo_A03& a03,
                                      const replanteo_0& re0, const replanteo_3& re3,
                                      const TReplanteo5& re5) {
  // Any text other than exactly "1" turns cross-fall off.
  const bool con_peralte = peralte_losa.peralte == "1";
  calcula_estribo(1, re6, geometria, con_peralte, numero_apoyos, tabla, a03.inicio,
                  re0.punto[1].pendiente, re3, re5);
  calcula_estribo(2, re6, geometria, con_peralte, numero_apoyos, tabla, a03.final,
                  re0.punto[2].pendiente, re3, re5);
  muestra_tabla_replanteo_estribos(tabla);
}

void calcula_tabla_replanteo_apoyos(const replanteo_3& re3, const TNumeroApoyos& numero_apoyos,
                                    tabla_replanteo_apoyos& tabla) {
  for (int n = 1; n <= 2; ++n) {
    // The table has a column for each of at most 15 bearings.
    const int columnas = std::min<int>(numero_apoyos[n], kColumnasReplanteoApoyos);
    SUP_PTO& sup = tabla.SUP[n];
    for (int j = 1; j <= columnas; ++j) {
      sup.ZNeopS[j] = texto_replanteo(re3.estribo[n][j].ZNeopS);
      sup.ZNMB[j] = texto_replanteo(re3.estribo[n][j].ZNMB);
    }
    INF_PTO& inf = tabla.INF[n];
    for (int j = 1; j <= columnas; ++j) inf.ZAP[j] = texto_replanteo(re3.estribo[n][j].ZAP);
  }
  muestra_cotas_estribo(tabla);
}

void muestra_tabla_replanteo_estribos(const tabla_replanteo_estribos& tabla) {
  if (VentanaEstribos == nullptr) return;
  for (int n = 1; n <= 2; ++n) {
    const std::string rejilla = n == 1 ? "StringGrid12" : "StringGrid13";
    const auto fila = [&](int r, const std::string& x, const std::string& y, const std::string& z) {
      VentanaEstribos->pon_celda(rejilla, 1, r, x);
      VentanaEstribos->pon_celda(rejilla, 2, r, y);
      VentanaEstribos->pon_celda(rejilla, 3, r, z);
    };
    fila(1, tabla.CO[n].x, tabla.CO[n].y, tabla.CO[n].z);
    fila(2, tabla.AO[n].x, tabla.AO[n].y, tabla.AO[n].z);
    fila(3, tabla.A1[n].x, tabla.A1[n].y, tabla.A1[n].z);
    fila(4, tabla.A2[n].x, tabla.A2[n].y, tabla.A2[n].z);
    fila(5, tabla.A3[n].x, tabla.A3[n].y, tabla.A3[n].z);
    fila(6, tabla.A4[n].x, tabla.A4[n].y, tabla.A4[n].z);
    fila(7, tabla.A00[n].x, tabla.A00[n].y, tabla.A00[n].z);
  }
}

void muestra_cotas_estribo(const tabla_replanteo_apoyos& tabla) {
  if (VentanaEstribos == nullptr) return;
  for (int n = 1; n <= 2; ++n) {
    const std::string rejilla = n == 1 ? "StringGrid14" : "StringGrid15";
    // Runs over the full 15 columns whatever the bearing count, so columns past N show the texts
    // the table already held.
    for (int j = 1; j <= kColumnasReplanteoApoyos; ++j) {
      VentanaEstribos->pon_celda(rejilla, j, 0, "Z" + std::to_string(j));
      VentanaEstribos->pon_celda(rejilla, j, 1, tabla.SUP[n].ZNMB[j]);
      VentanaEstribos->pon_celda(rejilla, j, 2, tabla.INF[n].ZAP[j]);
    }
  }
}
