// Placing the walls between the upper and the lower road.

#include "walls/encaje_muros.hpp"

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "walls/ejes_muros.hpp"
#include "walls/listados_encaje.hpp"
#include "walls/listados_muros.hpp"

namespace walls {

namespace {

// Stands for a chainage that was not given or not found. The value is exactly representable, so
// encaja_muro can test for it with ==.
constexpr double kSinDefinir = -1000.0;
// Half the length of the straight laid along the normal, 400 m in all; the offset line of the
// lower road has to cross the normal within that straight to be met.
constexpr double kSemilongitudAuxiliar = 200.0;

// The number is checked before it indexes the table, and `grupo_texto` only serves the message.
// The result refers into `grupo`, which must outlive it.
const eje_planta& eje_del_grupo(const GrupoEjes& grupo, int num, const char* grupo_texto) {
  if (num < 1 || num > grupo.num_ejes_planta) {
    throw ErrorRango("Eje en planta " + std::to_string(num) + " del grupo " + grupo_texto +
                     " fuera de los ejes leídos (" + std::to_string(grupo.num_ejes_planta) + ")");
  }
  return grupo.ejes_planta[num];
}

double pk_inicio_primer_tramo(const eje_planta& eje) { return eje.tramos[1].pk_inicio; }
double pk_fin_ultimo_tramo(const eje_planta& eje) { return eje.tramos[eje.num_tramos].pk_fin; }

// The superelevation of the platform on the side of the edge offset `a` (right when a > 0).
double peralte_lado(const eje_alzado& eje, double a, double pk, bool& encontrado) {
  // An offset of exactly zero takes the left-hand table.
  if (a > 0.0) return interpola_peralte(eje.peraltes_der, eje.num_peraltes_der, pk, encontrado);
  return interpola_peralte(eje.peraltes_izq, eje.num_peraltes_izq, pk, encontrado);
}

bool cumple_altura(const seccion_muro& s, double altura_minima) {
  return s.h >= altura_minima && s.valida && s.h <= kAlturaMaximaBusqueda;
}

void anade(const RegistroProgreso& registro, const std::string& texto) {
  if (registro.anade) registro.anade(texto);
}

// Appends the section to M.LM1 (with lower chainage `r`) and M.LM2; returns the lower chainage of
// the face point's projection on P_i.
double escribe_seccion(int n, const seccion_muro& s, double r, const EjesMuro& ejes) {
  // The seven values go out in the order in which lee_datos_listado reads them back: index 0 is
  // the chainage x, 4 the crown and 5 the foot. The foundation steps rely on these positions.
  escribe_linea_lm1(nombre_archivo_muro(n, "M.LM1"), s.x, s.z_s, r, s.z_i, s.coronacion, s.pie,
                    s.h);
  double pk_sup = 0.0, pk_inf = 0.0, xe = 0.0, ye = 0.0, az = 0.0, d_sup = 0.0, d_inf = 0.0;
  bool enc = false;
  proyecta_punto_eje_planta(*ejes.planta_sup, s.X, s.Y, pk_sup, xe, ye, az, d_sup, enc);
  proyecta_punto_eje_planta(*ejes.planta_inf, s.X, s.Y, pk_inf, xe, ye, az, d_inf, enc);
  escribe_linea_lm2(nombre_archivo_muro(n, "M.LM2"), s.X, s.Y, d_sup, d_inf, s.h);
  // This is the projection as computed, not `r`, which encaja_muro may have snapped to a multiple
  // of 5.
  return pk_inf;
}

// The first multiple of 5 beyond x (downwards for negative chainages as well).
double siguiente_multiplo(double x) {
  // The result is strictly beyond x, so a loop using it advances: 12.3 gives 15, 15 gives 20, and
  // -7 gives -2 * 5 + 5 = -5.
  return std::floor(x / kPasoEncaje) * kPasoEncaje + kPasoEncaje;
}

// The data lines of a wall file after its header's "." line: seven reals each.
std::vector<std::array<double, 7>> lee_datos_listado(const std::string& nombre) {
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  // Consumes the header including its "." line; a file without that line yields no data.
  while (!f.fin_archivo() && f.lee_linea() != ".") {
  }
  std::vector<std::array<double, 7>> datos;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    std::array<double, 7> valores{};
    int k = 0;
    std::size_t i = 0;
    while (i < linea.size()) {
      while (i < linea.size() && (linea[i] == ' ' || linea[i] == '\t')) ++i;
      if (i >= linea.size()) break;
      std::size_t j = i;
      while (j < linea.size() && linea[j] != ' ' && linea[j] != '\t') ++j;
      // The count is tested first, so an eighth value raises the error before anything is stored
      // past the end of the array.
      if (k == 7 || !convierte_real(std::string_view(linea).substr(i, j - i), valores[k])) {
        throw ErrorES(106, nombre);
      }
      ++k;
      i = j;
    }
    if (k == 0) continue;  // empty line
    if (k != 7) throw ErrorES(106, nombre);
    datos.push_back(valores);
  }
  f.cierra();
  return datos;
}

}  // namespace

EjesMuro resuelve_ejes_muro(const DatosMuro& muro, const GrupoEjes& superiores,
                            const GrupoEjes& inferiores) {
  EjesMuro ejes;
  ejes.planta_sup = &eje_del_grupo(superiores, muro.eje_superior.eje, "superior");
  ejes.planta_inf = &eje_del_grupo(inferiores, muro.eje_inferior.eje, "inferior");
  // An elevation number belongs to the group of its own plan axis, so the two lookups must not be
  // crossed. The pointers are usable only while both groups exist.
  ejes.alzado_sup = &superiores.ejes_alzado[ejes.planta_sup->alzado_asociado];
  ejes.alzado_inf = &inferiores.ejes_alzado[ejes.planta_inf->alzado_asociado];
  return ejes;
}

// Works from the top down: upper edge level, then the earth face point, then the crown where the
// slope meets that face. The face point is next projected on the lower axis, whose edge level
// gives the foot. The order matters, because the lower chainage is known only once the face point
// is.
seccion_muro calcula_seccion_muro(double x, const DatosMuro& muro, const DatosObraMuros& obra,
                                  const EjesMuro& ejes) {
  seccion_muro s;
  s.x = x;
  const identificacion_eje& es = muro.eje_superior;
  const identificacion_eje& ei = muro.eje_inferior;
  const double d = muro.desplazamiento_muro;
  double pendiente = 0.0;
  calcula_cota_pendiente_alzado(*ejes.alzado_sup, x, s.z_s, pendiente);
  bool enc_peralte_sup = false;
  const double p_s = peralte_lado(*ejes.alzado_sup, es.a, x, enc_peralte_sup);
  // Carries the level from offset b to the edge at offset a. With z_s = 100, a = 5, b = 1 and a
  // superelevation of -0.02 the edge lies at 100 - 0.08 = 99.92.
  const double e_s = s.z_s + std::fabs(es.a - es.b) * p_s;

  double w = 0.0;
  double azimut = 0.0;
  if (muro.sup == 1) {
    punto_desplazado_eje_planta(*ejes.planta_sup, d, x, s.X, s.Y, azimut);
    // Horizontal run of the slope, from the outer end of the berm to the face. With d = 12, a = 7
    // and a berm of 1 it is 4.
    w = std::fabs(d) - std::fabs(es.a) - obra.berma1;
  } else {
    // The normal to P_s at x, met by the line at offset d from P_i.
    static const auto auxiliar = std::make_unique<eje_planta>();
    double x0 = 0.0, y0 = 0.0;
    evalua_eje_planta(*ejes.planta_sup, x, x0, y0, azimut);
    // Azimuths grow clockwise, so taking off 100 grads turns the straight a quarter turn to the
    // left of the road, along its normal. The static axis is scratch space refilled on each call,
    // so two calls must not overlap.
    genera_eje_auxiliar_muro(*auxiliar, kSemilongitudAuxiliar, azimut - 100.0, x0, y0);
    double pk_a = 0.0, pk_b = 0.0, x_b = 0.0, y_b = 0.0;
    bool enc = false;
    interseccion_ejes_muros(*auxiliar, *ejes.planta_inf, 0.0, d, pk_a, pk_b, s.X, s.Y, x_b, y_b,
                            enc);
    // Here d is measured from the lower axis, so the distance from the upper one has to be taken
    // between the two points.
    w = distancia_entre_puntos(x0, y0, s.X, s.Y) - std::fabs(es.a) - obra.berma1;
  }
  // `talud` is horizontal run per unit of fall: a run of 4 with a slope of 2 puts the crown 2 m
  // below the edge, before the margin is added.
  s.coronacion = e_s - w / obra.talud + obra.resguardo1;

  double xe = 0.0, ye = 0.0, distancia = 0.0;
  bool enc_proyeccion = false;
  proyecta_punto_eje_planta(*ejes.planta_inf, s.X, s.Y, s.r, xe, ye, azimut, distancia,
                            enc_proyeccion);
  // The lower road is evaluated at its own chainage s.r, not at x, since the two axes are numbered
  // independently.
  calcula_cota_pendiente_alzado(*ejes.alzado_inf, s.r, s.z_i, pendiente);
  bool enc_peralte_inf = false;
  const double p_i = peralte_lado(*ejes.alzado_inf, ei.a, s.r, enc_peralte_inf);
  const double e_i = s.z_i + std::fabs(ei.a - ei.b) * p_i;
  s.pie = e_i - obra.resguardo2 - muro.prof_cuneta;
  s.h = s.coronacion - s.pie;
  // The height limit also rejects a section where one of the two levels is the -1000 marker: a
  // crown near -1000 over a foot at 50 gives h near -1050.
  s.valida = enc_proyeccion && enc_peralte_inf && std::fabs(s.h) < kAlturaInvalida;
  return s;
}

void busca_inicio_muro(const DatosMuro& muro, const DatosObraMuros& obra, const EjesMuro& ejes,
                       double& pk, bool& encontrado) {
  const eje_planta& eje = *ejes.planta_sup;
  seccion_muro s;
  // This placeholder fails cumple_altura, so the march takes its first sample, and an empty window
  // ends as not found.
  s.h = -100.0;
  s.valida = false;
  double q = pk_inicio_primer_tramo(eje);
  if (muro.pk_min_busqueda > q) q = muro.pk_min_busqueda;
  const double fin = pk_fin_ultimo_tramo(eje);
  // The first sample lies 0.1 m inside the window rather than on its very edge.
  double x = q + 0.1;
  while (!cumple_altura(s, obra.altura_minima) && x < fin) {
    s = calcula_seccion_muro(x, muro, obra, ejes);
    x += kPasoEncaje;
  }
  encontrado = false;
  pk = kSinDefinir;
  if (!cumple_altura(s, obra.altura_minima)) return;
  // The bracket below the first sample that met the height stays inside the search window.
  double lo = std::max(x - 2.0 * kPasoEncaje, q);
  // The march has already stepped past the accepted sample. If 110.1 met the height, x is 115.1
  // and the bracket runs from 105.1 to 115.1, so the first midpoint is the accepted sample again
  // and becomes the new upper end.
  double hi = x;
  while (std::fabs(s.h - obra.altura_minima) > kToleranciaBusqueda &&
         std::fabs(lo - hi) > kToleranciaBusqueda) {
    const double m = (lo + hi) / 2.0;
    s = calcula_seccion_muro(m, muro, obra, ejes);
    // Too low a height means the start lies further on. This relies on the height growing with the
    // chainage inside the bracket.
    if (s.h < obra.altura_minima) {
      lo = m;
    } else {
      hi = m;
    }
  }
  encontrado = s.valida;
  pk = s.x;
}

void busca_final_muro(const DatosMuro& muro, const DatosObraMuros& obra, const EjesMuro& ejes,
                      double& pk, bool& encontrado) {
  const eje_planta& eje = *ejes.planta_sup;
  seccion_muro s;
  s.h = -100.0;
  s.valida = false;
  double x = pk_fin_ultimo_tramo(eje) - 0.1;
  // Only lowers the end of the window; a limit beyond the axis has no effect.
  if (muro.pk_max_busqueda < x) x = muro.pk_max_busqueda;
  const double q = x;
  const double inicio = pk_inicio_primer_tramo(eje);
  while (!cumple_altura(s, obra.altura_minima) && x > inicio) {
    s = calcula_seccion_muro(x, muro, obra, ejes);
    x -= kPasoEncaje;
  }
  // Undoes the last step and adds one more, so x lies 5 m beyond the accepted sample: 480 accepted
  // leaves 475, which becomes 485. The bracket is then 475 to 485, cut at q.
  x += 2.0 * kPasoEncaje;
  encontrado = false;
  pk = kSinDefinir;
  if (!cumple_altura(s, obra.altura_minima)) return;
  double lo = x - 2.0 * kPasoEncaje;
  double hi = std::min(x, q);
  while (std::fabs(s.h - obra.altura_minima) > kToleranciaBusqueda &&
         std::fabs(lo - hi) > kToleranciaBusqueda) {
    const double m = (lo + hi) / 2.0;
    s = calcula_seccion_muro(m, muro, obra, ejes);
    // Mirror of the start search: the height falls towards the end of the wall, so too low a
    // section pulls the upper end back.
    if (s.h < obra.altura_minima) {
      hi = m;
    } else {
      lo = m;
    }
  }
  encontrado = s.valida;
  pk = s.x;
}

void encaja_muro(int n, DatosMuro& muro, const DatosObraMuros& obra, const GrupoEjes& superiores,
                 const GrupoEjes& inferiores, const RegistroProgreso& registro,
                 const std::string& DescripcionObra) {
  const EjesMuro ejes = resuelve_ejes_muro(muro, superiores, inferiores);
  if (registro.limpia) registro.limpia();
  anade(registro, "Buscando el inicio del muro... ");
  bool inicio_encontrado = true;
  // A chainage supplied by the user skips the search and counts as found.
  if (muro.pk_inicial == kSinDefinir) {
    busca_inicio_muro(muro, obra, ejes, muro.pk_inicial, inicio_encontrado);
  }
  anade(registro, "Buscando el final del muro... ");
  bool final_encontrado = true;
  if (muro.pk_final == kSinDefinir) {
    busca_final_muro(muro, obra, ejes, muro.pk_final, final_encontrado);
  }
  // Both searches have run by now, but a missing start is reported first, and nothing has been
  // written to the wall files.
  if (!inicio_encontrado) {
    muestra_error_ok("No se encuentra el inicio del muro. Revise los datos");
    detiene_programa();
  }
  if (!final_encontrado) {
    muestra_error_ok("No se encuentra el final del muro. Revise los datos");
    detiene_programa();
  }
  anade(registro, "Pk inicial muro = " + formatea_fijo(muro.pk_inicial, 3));
  anade(registro, "Pk final muro = " + formatea_fijo(muro.pk_final, 3));
  anade(registro, "Generando Ficheros " + ruta_pantalla(nombre_archivo_muro(n, "M.LM1")) + " y " +
                      ruta_pantalla(nombre_archivo_muro(n, "M.LM2")));
  // The headers must precede the sections, which are appended one at a time.
  escribe_cabecera_lm1(n, *ejes.planta_sup, *ejes.planta_inf, DescripcionObra);
  escribe_cabecera_lm2(n, *ejes.planta_sup, *ejes.planta_inf, DescripcionObra);

  const double pk_inicial = muro.pk_inicial;
  const double pk_final = muro.pk_final;
  if (muro.sup == 1) {
    double x = pk_inicial;
    // A wall from 12.3 to 27 gets sections at 12.3, 15, 20 and 25. The strict comparison leaves 27
    // to the final section below, so it is not written twice.
    while (x < pk_final) {
      const seccion_muro s = calcula_seccion_muro(x, muro, obra, ejes);
      escribe_seccion(n, s, s.r, ejes);
      x = siguiente_multiplo(x);
    }
  } else {
    // Sections where the lower chainage reaches the multiples of 5: each found by bisection
    // within 5 m of upper chainage beyond the previous one.
    seccion_muro s = calcula_seccion_muro(pk_inicial, muro, obra, ejes);
    double r = s.r;
    double x = pk_inicial;
    double objetivo = 0.0;
    while (x < pk_final) {
      // First pass only: writes the start section, then moves x by 1 cm so that this branch is not
      // taken again. A start at lower chainage 12.3 sets the first target to 15.
      if (std::fabs(x - pk_inicial) <= 1e-5) {
        s = calcula_seccion_muro(x, muro, obra, ejes);
        r = escribe_seccion(n, s, s.r, ejes);
        x += 0.01;
        objetivo = static_cast<double>(trunca(r / kPasoEncaje)) * kPasoEncaje + kPasoEncaje;
        continue;
      }
      double lo = x;
      double hi = x + kPasoEncaje;
      while (std::fabs(r - objetivo) >= 1e-5 && std::fabs(lo - hi) >= 1e-6) {
        x = (lo + hi) / 2.0;
        s = calcula_seccion_muro(x, muro, obra, ejes);
        r = s.r;
        // Relies on the lower chainage growing with the upper one across the bracket.
        if (r <= objetivo) {
          lo = x;
        } else {
          hi = x;
        }
      }
      // Within 1 cm of the target the listing shows the round chainage instead of the bisection's
      // residue.
      if (std::fabs(r - objetivo) < 0.01) r = objetivo;
      // The bisection may carry x up to or past the end; that section is dropped, and the end
      // section takes its place.
      if (x < pk_final) r = escribe_seccion(n, s, r, ejes);
      // Rounds to the nearest multiple because r comes from a fresh projection: 14.99999 has to
      // lead to 20, whereas cutting it down would aim at 15 again.
      objetivo = kPasoEncaje * std::nearbyint(r / kPasoEncaje) + kPasoEncaje;
    }
  }
  const seccion_muro s = calcula_seccion_muro(pk_final, muro, obra, ejes);
  escribe_seccion(n, s, s.r, ejes);
  anade(registro, "Final del Cálculo");
}

void calcula_escalones_cimentacion(int n, double altura_escalon, int& num_escalones,
                                   TablaEscalones& escalones) {
  // Reads back the file that encaja_muro writes, so the wall must have been placed first.
  const auto datos = lee_datos_listado(nombre_archivo_muro(n, "M.LM1"));
  num_escalones = 0;
  if (datos.empty()) return;
  num_escalones = 1;
  escalones[1] = {datos[0][0], datos[0][5], datos[0][5]};
  for (std::size_t j = 1; j < datos.size(); ++j) {
    const double pie = datos[j][5];
    escalon_cimentacion& e = escalones[num_escalones];
    if (pie < e.cota_minima) e.cota_minima = pie;
    if (pie > e.cota_maxima) e.cota_maxima = pie;
    // no
    if (e.cota_maxima - e.cota_minima > altura_escalon) {
      // The new step starts at the previous section, which takes its level, and must also reach
      // down to the section that opened it.
      const double pie_anterior = datos[j - 1][5];
      // With a step height of 1 and feet at 9.0, 9.5 and 10.2 the spread reaches 1.2, so step 2
      // starts at the section of 9.5 with a range of 9.5 to 10.2.
      escalones[num_escalones + 1] = {datos[j - 1][0], std::min(pie_anterior, pie),
                                      std::max(pie_anterior, pie)};
      ++num_escalones;
    }
  }
}

void genera_archivo_em1(int n, double altura_escalon, const eje_planta& eje_sup,
                        const eje_planta& eje_inf, const std::string& DescripcionObra) {
  int num_escalones = 0;
  // The table persists between walls and only the first num_escalones entries are refilled, so
  // later entries may belong to another wall and must not be read.
  static const auto escalones = std::make_unique<TablaEscalones>();
  calcula_escalones_cimentacion(n, altura_escalon, num_escalones, *escalones);
  escribe_cabecera_em1(n, eje_sup, eje_inf, DescripcionObra);
  const auto datos = lee_datos_listado(nombre_archivo_muro(n, "M.LM1"));
  const std::string nombre = nombre_archivo_muro(n, "M.EM1");
  int k = 1;
  for (std::size_t j = 0; j < datos.size(); ++j) {
    const auto& v = datos[j];
    // From the second row on, a row at the start of the next step switches to that step. The bound
    // on k keeps the test off stale entries.
    if (j >= 1 && k < num_escalones && std::fabs((*escalones)[k + 1].pk_inicio - v[0]) <= 0.001) {
      ++k;
    }
    const double pie = (*escalones)[k].cota_minima;
    // Only the foot and the height differ from the M.LM1 row; the height is recomputed so that it
    // still equals crown minus foot.
    escribe_linea_lm1(nombre, v[0], v[1], v[2], v[3], v[4], pie, v[4] - pie);
  }
}

}  // namespace walls
