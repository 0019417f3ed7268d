// The vertical-alignment blocks of the project data file and the setting-out point of an axis.

#include <cmath>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lstcondp.hpp"
#include "common/texto.hpp"
#include "geometry/ejes_alzado.hpp"
#include "geometry/ejes_planta.hpp"
#include "geometry/lectura_ejes_planta.hpp"

namespace {

// Must equal the value calcula_cota_pendiente_alzado leaves beyond the last vertex, because
// calcula_punto_replanteo tests for it by exact comparison.
constexpr double kSinResultado = -1000.0;
constexpr double kParametroMinimo = 1e-10;
constexpr double kParametroSustituto = 1e-4;

// Stores cross-falls as written, in percent; interpola_peralte returns them as fractions. The
// caller must have checked n against the table size.
void lee_peraltes(TArchivoTexto& f, int n, TTablaPeraltes& tabla) {
  for (int k = 1; k <= n; ++k) {
    tabla[k].first = f.lee_real();
    tabla[k].second = f.lee_real();
    f.salta_linea();
  }
}

}  // namespace

// Fills only what the file holds: grades and curve lengths stay 0 until prepara_eje_alzado runs on
// each axis.
void lee_trazado_alzado(const std::string& cab, int& num_ejes, TEjesAlzado& ejes) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera(cab, f, "RUD.LOG");
  const std::string en_cabecera = " en " + cab;
  const int num = lee_cuenta_en_rango(f, kMaxEjesAlzado, "ejes en alzado", en_cabecera);
  num_ejes = num;

  for (int k = 1; k <= num; ++k) {
    const std::string en_eje = " en el eje en alzado " + entero_a_texto(k) + en_cabecera;
    eje_alzado& eje = ejes[k];
    eje = eje_alzado{};
    eje.nombre = f.lee_linea();
    eje.num_vertices = lee_cuenta_en_rango(f, kMaxVerticesAlzado, "vértices", en_eje);
    for (int j = 1; j <= eje.num_vertices; ++j) {
      vertice_alzado& v = eje.vertices[j];
      v.pk = f.lee_real();
      v.cota = f.lee_real();
      // The end vertices carry no curve, so a third number on their lines is skipped and kv stays
      // 0. An intermediate 0 becomes 1e-4: between grades 0.1 and -0.1 the curve is 0.2 * 1e-4 =
      // 0.00002 m long, practically a sharp vertex.
      if (j > 1 && j < eje.num_vertices) {
        v.kv = f.lee_real();
        if (std::abs(v.kv) < kParametroMinimo) v.kv = kParametroSustituto;
      }
      f.salta_linea();
    }
    eje.num_peraltes_izq =
        lee_cuenta_en_rango(f, kMaxPeraltesAlzado, "peraltes izquierdos", en_eje);
    lee_peraltes(f, eje.num_peraltes_izq, eje.peraltes_izq);
    eje.num_peraltes_der = lee_cuenta_en_rango(f, kMaxPeraltesAlzado, "peraltes derechos", en_eje);
    lee_peraltes(f, eje.num_peraltes_der, eje.peraltes_der);
  }
  comprueba_lectura_zir(cab, f.nombre());
  f.cierra();
}

// Rereads both blocks of the chosen family on every call, then combines the plan point at pk with
// the elevation, grade and cross-falls of the vertical alignment that the plan axis names.
void calcula_punto_replanteo(FamiliaEjes familia, int num_eje, double pk, double d, double& x,
                             double& y, double& azimut, double& cota_eje, double& cota_d,
                             double& pendiente, double& peralte_izq, double& peralte_der) {
  const bool superior = familia == FamiliaEjes::Superior;
  const std::string cab_alzado = superior ? "**TRAZADO_ALZADO_SUP" : "**TRAZADO_ALZADO_INF";
  const std::string cab_planta = superior ? "**DEF_EJES_PLANTA_SUP" : "**DEF_EJES_PLANTA_INF";

  int num_alzados = 0;
  TEjesAlzado alzados;
  lee_trazado_alzado(cab_alzado, num_alzados, alzados);
  int num_plantas = 0;
  TEjesPlanta plantas;
  lee_ejes_en_planta(cab_planta, num_plantas, plantas);

  // Every axis is prepared, not just the requested one, so bad chainages in an unrelated axis also
  // halt the request.
  for (int k = 1; k <= num_alzados; ++k) prepara_eje_alzado(alzados[k]);
  for (int k = 1; k <= num_plantas; ++k) calcula_pk_tramos_eje(plantas[k]);

  if (num_eje < 1 || num_eje > num_plantas)
    detiene_con_mensaje("El eje " + entero_a_texto(num_eje) + " no existe en " + cab_planta);
  const eje_planta& planta = plantas[num_eje];
  const int num_alzado = planta.alzado_asociado;
  if (num_alzado < 1 || num_alzado > num_alzados)
    detiene_con_mensaje("El eje " + entero_a_texto(num_eje) + " (\"" + planta.nombre +
                        "\") remite al eje en alzado " + entero_a_texto(num_alzado) +
                        ", que no existe en " + cab_alzado);
  const eje_alzado& alzado = alzados[num_alzado];
  if (alzado.num_vertices < 2)
    detiene_con_mensaje("El eje en alzado \"" + alzado.nombre + "\" tiene menos de dos vértices");

  // Outside the plan axis these three become -1000, yet the elevation is still evaluated.
  calcula_punto_eje(planta, pk, d, x, y, azimut);

  double pendiente_fraccion = 0.0;
  calcula_cota_pendiente_alzado(alzado, pk, cota_eje, pendiente_fraccion);

  bool encontrado = false;
  const double izq =
      interpola_peralte(alzado.peraltes_izq, alzado.num_peraltes_izq, pk, encontrado);
  // Outside its table a side counts as 0 %, not -1000.
  peralte_izq = encontrado ? 100.0 * izq : 0.0;
  const double der =
      interpola_peralte(alzado.peraltes_der, alzado.num_peraltes_der, pk, encontrado);
  peralte_der = encontrado ? 100.0 * der : 0.0;

  // Returning here keeps the marker from being scaled to -100000; position and cross-falls are
  // already set.
  if (cota_eje == kSinResultado && pendiente_fraccion == kSinResultado) {
    // Beyond the last vertex: no elevation, no grade.
    pendiente = kSinResultado;
    cota_d = kSinResultado;
    return;
  }
  pendiente = 100.0 * pendiente_fraccion;
  // A positive cross-fall rises away from the axis on both sides: d = -3 with 3.9 % on the left
  // gives -3 * -3.9 / 100 = +0.117.
  const double inclinacion = d > 0.0 ? peralte_der : -peralte_izq;
  cota_d = cota_eje + d * inclinacion / 100.0;
}
