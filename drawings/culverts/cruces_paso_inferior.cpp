// The crossing points of the box lines with the upper road's lines and borders.
//
// Each box line is crossed with every lateral line of the upper axis and with the two borders by
// interseca_ejes_pi; the crossings are then given their elevations on both roads. A line that does
// not cross a box line is reported and left out of all three tables, so that the three tables
// describe the same upper lines (the setting-out pairs entry j of each table).

#include "drawings/culverts/cruces_paso_inferior.hpp"

#include <string>
#include <utility>

#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/culverts/alzado_paso_inferior.hpp"
#include "drawings/culverts/planta_paso_inferior.hpp"
#include "drawings/shell/menu_planos.hpp"

using namespace paso_inferior;

namespace {

// The border row used for axis `eje` of a set of num_sup axes: an axis number outside 1..num_sup
// is read as 1.
std::int32_t eje_borde_pi(std::int32_t eje, std::int32_t num_sup) {
  return (eje < 1 || eje > num_sup) ? 1 : eje;
}

// The box line named in the memo lines.
std::string linea_cajon_pi(double desplazamiento_inf) {
  return " con la línea del cajón de desplazamiento " + formatea_general(desplazamiento_inf);
}

// The line of a refused count.
std::string rechazo_pi(const std::string& clave, const std::string& que, std::int32_t valor,
                       const std::string& limite) {
  return clave + ": " + que + " = " + entero_a_texto(valor) + ", " + limite;
}

}  // namespace

std::string rechazo_datos_cruces_pi(const TEjesPlantaPi& ejes_sup, std::int32_t num_sup,
                                    const TEjesPlantaPi& ejes_inf, std::int32_t num_inf,
                                    std::int32_t num_alzados_sup, std::int32_t num_alzados_inf) {
  const std::string sup = "**DEF_EJES_PLANTA_SUP";
  const std::string inf = "**DEF_EJES_PLANTA_INF";
  if (num_sup > 1) return rechazo_pi(sup, "número de ejes", num_sup, "máximo 1");
  if (num_sup < 1) return rechazo_pi(sup, "número de ejes", num_sup, "mínimo 1");
  if (num_inf < 1) return rechazo_pi(inf, "número de ejes", num_inf, "mínimo 1");
  if (ejes_inf[1].num_lineas < 3)
    return rechazo_pi(inf, "número de líneas del eje 1", ejes_inf[1].num_lineas, "mínimo 3");
  const std::int32_t alz_sup = ejes_sup[1].num_alzado;
  if (alz_sup < 1 || alz_sup > num_alzados_sup)
    return rechazo_pi(sup, "alzado del eje 1", alz_sup,
                      "debe estar entre 1 y " + entero_a_texto(num_alzados_sup));
  const std::int32_t alz_inf = ejes_inf[1].num_alzado;
  if (alz_inf < 1 || alz_inf > num_alzados_inf)
    return rechazo_pi(inf, "alzado del eje 1", alz_inf,
                      "debe estar entre 1 y " + entero_a_texto(num_alzados_inf));
  return "";
}

namespace {

// Moves the entries that every table found to the front (from entry 2), in their order; the
// number kept.
std::int32_t descarta_no_encontrados_pi(std::int32_t ultima, const TCrucesEncontradosPi& enc,
                                        TPuntosPi& puntos) {
  std::int32_t n = 0;
  for (std::int32_t j = 2; j <= ultima; ++j)
    if (enc[j]) {
      ++n;
      if (n + 1 != j) puntos[n + 1] = puntos[j];
    }
  return n;
}

}  // namespace

std::int32_t calcula_puntos_planta_alzado_pi(
    TEjesPlantaPi& ejes_sup, std::int32_t num_sup, TEjesPlantaPi& ejes_inf, std::int32_t num_inf,
    TEjesAlzadoPi& alzados_sup, std::int32_t num_alzados_sup, TEjesAlzadoPi& alzados_inf,
    std::int32_t num_alzados_inf, const tabla_bordes& borde_derecho,
    const tabla_bordes& borde_izquierdo, TPuntosPi& central, TPuntosPi& derecho,
    TPuntosPi& izquierdo) {
  escribe_mensaje_menu("Calculando los puntos de planta en alzado...");
  const std::string rechazo = rechazo_datos_cruces_pi(ejes_sup, num_sup, ejes_inf, num_inf,
                                                      num_alzados_sup, num_alzados_inf);
  if (!rechazo.empty()) {
    escribe_mensaje_menu(rechazo);
    return -1;
  }

  calcula_pendientes_conjunto_pi(num_alzados_sup, alzados_sup);
  calcula_pendientes_conjunto_pi(num_alzados_inf, alzados_inf);
  calcula_pk_planta_pi(num_sup, num_inf, ejes_sup, ejes_inf);

  TCrucesEncontradosPi enc_central, enc_derecho, enc_izquierdo;
  const auto& lineas_inf = ejes_inf[1].lineas;
  calcula_puntos_cruce_pi(ejes_sup, num_sup, ejes_inf, 0.0, borde_derecho, borde_izquierdo,
                          central, enc_central);
  calcula_puntos_cruce_pi(ejes_sup, num_sup, ejes_inf, lineas_inf[2].desplazamiento,
                          borde_derecho, borde_izquierdo, derecho, enc_derecho);
  calcula_puntos_cruce_pi(ejes_sup, num_sup, ejes_inf, lineas_inf[3].desplazamiento,
                          borde_derecho, borde_izquierdo, izquierdo, enc_izquierdo);

  // An upper line stays only where it crosses all three box lines.
  const std::int32_t ultima = ejes_sup[1].num_lineas + 3;
  TCrucesEncontradosPi enc;
  for (std::int32_t j = 2; j <= ultima; ++j)
    enc[j] = enc_central[j] && enc_derecho[j] && enc_izquierdo[j];

  asigna_cotas_superiores_pi(ejes_sup, num_sup, alzados_sup, num_alzados_sup, central, enc,
                             borde_derecho, borde_izquierdo);
  asigna_cotas_inferiores_pi(ejes_sup, num_sup, ejes_inf, alzados_inf, num_alzados_inf, central,
                             derecho, izquierdo, enc);
  asigna_cotas_superiores_pi(ejes_sup, num_sup, alzados_sup, num_alzados_sup, derecho, enc,
                             borde_derecho, borde_izquierdo);
  asigna_cotas_superiores_pi(ejes_sup, num_sup, alzados_sup, num_alzados_sup, izquierdo, enc,
                             borde_derecho, borde_izquierdo);

  descarta_no_encontrados_pi(ultima, enc, central);
  descarta_no_encontrados_pi(ultima, enc, derecho);
  return descarta_no_encontrados_pi(ultima, enc, izquierdo);
}

void calcula_puntos_cruce_pi(const TEjesPlantaPi& ejes_sup, std::int32_t num_sup,
                             const TEjesPlantaPi& ejes_inf, double desplazamiento_inf,
                             const tabla_bordes& borde_derecho,
                             const tabla_bordes& borde_izquierdo, TPuntosPi& puntos,
                             TCrucesEncontradosPi& encontrados) {
  encontrados = TCrucesEncontradosPi{};
  // One upper axis: its lateral lines 1..n fill entries 2..n+1 (entry k + b for axis k).
  const std::int32_t k = 1;
  const eje_planta& sup = ejes_sup[k];
  const std::int32_t n = sup.num_lineas;
  for (std::int32_t b = 1; b <= n; ++b) {
    const cruce_ejes_pi c =
        interseca_ejes_pi(sup, sup.lineas[b].desplazamiento, ejes_inf[1], desplazamiento_inf);
    punto_cruce& p = puntos[k + b];
    p.x = (c.x_a + c.x_b) / 2.0;
    p.y = (c.y_a + c.y_b) / 2.0;
    p.pk_sup = c.pk_a;
    p.az_sup = c.az_a;
    p.pk_inf = c.pk_b;
    p.az_inf = c.az_b;
    encontrados[k + b] = c.encontrado;
    if (!c.encontrado)
      escribe_mensaje_menu("No se encuentra el cruce de la línea lateral " + entero_a_texto(b) +
                           " del eje superior " + entero_a_texto(k) +
                           linea_cajon_pi(desplazamiento_inf));
  }
  // The borders after the lines: right at n·K + 2, left at n·K + 3 (K = 1).
  std::int32_t fila = 0;
  const std::int32_t der = n * num_sup + 2, izq = n * num_sup + 3;
  encontrados[der] = busca_cruce_borde_pi(ejes_sup, num_sup, ejes_inf, desplazamiento_inf,
                                          borde_derecho, puntos[der], fila);
  if (!encontrados[der])
    escribe_mensaje_menu("No se encuentra el cruce del borde derecho" +
                         linea_cajon_pi(desplazamiento_inf));
  encontrados[izq] = busca_cruce_borde_pi(ejes_sup, num_sup, ejes_inf, desplazamiento_inf,
                                          borde_izquierdo, puntos[izq], fila);
  if (!encontrados[izq])
    escribe_mensaje_menu("No se encuentra el cruce del borde izquierdo" +
                         linea_cajon_pi(desplazamiento_inf));
}

bool busca_cruce_borde_pi(const TEjesPlantaPi& ejes_sup, std::int32_t num_sup,
                          const TEjesPlantaPi& ejes_inf, double desplazamiento_inf,
                          const tabla_bordes& bordes, punto_cruce& punto, std::int32_t& fila) {
  fila = 0;
  // Row k describes the border of upper axis k; rows beyond the table's count are not data.
  for (std::int32_t r = 1; r <= num_sup && r <= bordes.num_filas; ++r) {
    const std::int32_t idx = eje_borde_pi(bordes.filas[r].eje, num_sup);
    if (idx > bordes.num_filas) continue;
    const fila_borde_pi& f = bordes.filas[idx];
    const cruce_ejes_pi c =
        interseca_ejes_pi(ejes_inf[1], desplazamiento_inf, ejes_sup[idx], f.desplazamiento);
    punto.x = (c.x_a + c.x_b) / 2.0;
    punto.y = (c.y_a + c.y_b) / 2.0;
    punto.pk_sup = c.pk_b;
    punto.az_sup = c.az_b;
    punto.pk_inf = c.pk_a;
    punto.az_inf = c.az_a;
    fila = idx;
    if (c.encontrado && f.pk_desde <= c.pk_b && c.pk_b <= f.pk_hasta) return true;
  }
  return false;
}

bool busca_tramo_borde_pi(const tabla_bordes& bordes, double pk, std::int32_t& fila) {
  for (std::int32_t r = 1; r <= bordes.num_filas; ++r)
    if (bordes.filas[r].pk_desde <= pk && pk <= bordes.filas[r].pk_hasta) {
      fila = r;
      return true;
    }
  fila = 0;
  return false;
}

void asigna_cotas_superiores_pi(const TEjesPlantaPi& ejes_sup, std::int32_t num_sup,
                                TEjesAlzadoPi& alzados_sup, std::int32_t /*num_alzados_sup*/,
                                TPuntosPi& puntos, const TCrucesEncontradosPi& encontrados,
                                const tabla_bordes& borde_derecho,
                                const tabla_bordes& borde_izquierdo) {
  double peralte = 0.0, pendiente = 0.0;
  const std::int32_t k = 1;
  const eje_planta& sup = ejes_sup[k];
  const std::int32_t n = sup.num_lineas;
  for (std::int32_t b = 1; b <= n; ++b) {
    if (!encontrados[k + b]) continue;
    const linea_lateral_pi& l = sup.lineas[b];
    punto_cruce& p = puntos[k + b];
    calcula_cota_lateral_pi(sup.num_alzado, l.lado, alzados_sup,
                            l.desplazamiento - l.origen_peralte, p.pk_sup, p.cota_sup, peralte,
                            pendiente);
  }
  // The borders: the row that holds the crossing's upper Pk gives the axis and the cross fall
  // distance. With one upper axis n + K + 1 and n + K + 2 are the crossing step's n·K + 2 and
  // n·K + 3.
  const struct {
    const tabla_bordes* tabla;
    const char* lado;
    std::int32_t entrada;
  } bordes[] = {{&borde_derecho, " d", n + num_sup + 1}, {&borde_izquierdo, " i", n + num_sup + 2}};
  for (const auto& bd : bordes) {
    if (!encontrados[bd.entrada]) continue;
    punto_cruce& p = puntos[bd.entrada];
    std::int32_t r = 0;
    if (!busca_tramo_borde_pi(*bd.tabla, p.pk_sup, r)) continue;
    const fila_borde_pi& f = bd.tabla->filas[r];
    calcula_cota_lateral_pi(ejes_sup[eje_borde_pi(f.eje, num_sup)].num_alzado, bd.lado,
                            alzados_sup, f.desplazamiento - f.origen_peralte, p.pk_sup,
                            p.cota_sup, peralte, pendiente);
  }
}

void asigna_cotas_inferiores_pi(const TEjesPlantaPi& ejes_sup, std::int32_t num_sup,
                                const TEjesPlantaPi& ejes_inf, TEjesAlzadoPi& alzados_inf,
                                std::int32_t /*num_alzados_inf*/, TPuntosPi& central,
                                TPuntosPi& derecho, TPuntosPi& izquierdo,
                                const TCrucesEncontradosPi& encontrados) {
  const eje_planta& inf = ejes_inf[1];
  TPuntosPi* tablas[] = {&central, &derecho, &izquierdo};
  const std::int32_t ultima = ejes_sup[1].num_lineas + num_sup + 2;
  double peralte = 0.0, pendiente = 0.0;
  for (std::int32_t d = 1; d <= 3 && d <= inf.num_lineas; ++d) {
    const linea_lateral_pi& l = inf.lineas[d];
    TPuntosPi& puntos = *tablas[d - 1];
    for (std::int32_t j = 2; j <= ultima; ++j) {
      if (!encontrados[j]) continue;
      calcula_cota_lateral_pi(inf.num_alzado, l.lado, alzados_inf,
                              l.desplazamiento - l.origen_peralte, puntos[j].pk_inf,
                              puntos[j].cota_inf, peralte, pendiente);
    }
  }
}

void ordena_puntos_pk_pi(std::int32_t cuenta, TPuntosPi& puntos) {
  // Each entry sinks past the larger ones before it and stops at an equal one.
  for (std::int32_t i = 3; i <= cuenta + 1; ++i)
    for (std::int32_t j = i; j > 2 && puntos[j].pk_inf < puntos[j - 1].pk_inf; --j)
      intercambia_puntos_pi(puntos[j], puntos[j - 1]);
}

void intercambia_puntos_pi(punto_cruce& a, punto_cruce& b) { std::swap(a, b); }
