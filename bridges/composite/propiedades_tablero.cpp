// Section-level operations of the deck's composite sections. The selections that match the
// engine's (activa_losa_superior, activa_losa_inferior, activa_partes_metalicas) call them and
// recompute; the others tell the slabs by the depth of their top and are set here.

#include "bridges/composite/propiedades_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"

namespace {

// Parts are numbered from 1, so the loops here run from 1 to n_partes inclusive. The count is
// checked before it is used as an index bound, and a record with a count out of range throws. Zero
// is accepted and leaves the loops empty.
int partes_seccion(const seccion_mixta& s) {
  if (s.n_partes > kMaxPartesSeccionMixta || s.n_partes < 0)
    throw ErrorRango("Número de partes de la sección fuera de rango: " +
                     std::to_string(s.n_partes));
  return s.n_partes;
}

bool es_losa(const parte_mixta& p) { return p.tipo == "HO"; }

void recalcula(seccion_mixta& s) { calcula_propiedades_seccion_mixta(s, false, 0.0, 0.0); }

// Narrower than anula_propiedades_seccion: inercia_z and inercia_torsion survive, as they do after
// a recompute.
void anula_area_cdg_inercia(seccion_mixta& s) {
  s.area = 0.0;
  s.cdg = 0.0;
  s.inercia_y = 0.0;
}

}  // namespace

void anula_propiedades_seccion(seccion_mixta& s) {
  s.cdg = 0.0;
  s.area = 0.0;
  s.inercia_y = 0.0;
  s.inercia_z = 0.0;
  s.inercia_torsion = 0.0;
}

// The engine's sums with the profiles and coarser slices; no check of the parts (a drawing shows
// what it is given).
void calcula_propiedades_seccion_dibujo(seccion_mixta& s, bool recorta, double curvatura,
                                        double deformacion) {
  // suma_propiedades_partes makes no checks of its own and homogenises by ModuloAcero, so the
  // divisor is tested first. The negated comparison also stops on NaN, which a test for <= 0 would
  // let through.
  if (!(ModuloAcero > 0.0)) detiene_con_mensaje("Módulo de elasticidad del acero nulo");
  suma_propiedades_partes(s, recorta, curvatura, deformacion, true, kRebanadasPorCmDibujo);
}

void calcula_canto_seccion(seccion_mixta& s) {
  double fondo = 0.0;
  for (int i = 1; i <= partes_seccion(s); ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo == "AE") fondo = std::max(fondo, p.cota + p.altura);
    if (es_losa(p)) fondo = std::max(fondo, p.cota + p.e3);
  }
  // Centimetres to metres: a plate with cota 25 and altura 180 gives 2.05.
  s.canto = fondo / 100.0;
}

void calcula_losa_superior_con_armadura(seccion_mixta& s) {
  activa_losa_superior(s);
  recalcula(s);
}

void calcula_losa_inferior_con_armadura(seccion_mixta& s) {
  activa_losa_inferior(s);
  // The active marks have been set above whatever this flag says; only the properties are zeroed.
  if (s.tiene_losa_inferior == 0) {
    anula_area_cdg_inercia(s);
    return;
  }
  recalcula(s);
}

void calcula_losa_superior(seccion_mixta& s, double& n) {
  for (int i = 1; i <= partes_seccion(s); ++i) {
    const parte_mixta& p = s.partes[i];
    // Each part that fails the test loses its mark, "RP" layers included. A slab with cota from
    // 0.01 to 0.1 is taken neither here nor by calcula_losa_inferior.
    const bool activa = es_losa(p) && p.cota < kCotaLosaSuperior;
    s.activa[i] = activa ? 1 : 0;
    if (activa) n = p.modulo / ModuloAcero;
  }
  recalcula(s);
}

void calcula_losa_inferior(seccion_mixta& s) {
  for (int i = 1; i <= partes_seccion(s); ++i) {
    const parte_mixta& p = s.partes[i];
    s.activa[i] = (es_losa(p) && p.cota > kCotaLosaInferior) ? 1 : 0;
  }
  if (s.tiene_losa_inferior == 0) {
    anula_area_cdg_inercia(s);
    return;
  }
  recalcula(s);
}

void calcula_seccion_metalica(seccion_mixta& s) {
  activa_partes_metalicas(s);
  recalcula(s);
}

void anula_losa_superior(seccion_mixta& s) {
  for (int i = 1; i <= partes_seccion(s); ++i) {
    const parte_mixta& p = s.partes[i];
    // Marks are only cleared, so the result depends on the selection made before the call. A slab
    // with b3 of exactly 0.01 keeps its mark.
    if (es_losa(p) && p.b3 > kAnchoCartelaLosaSuperior) s.activa[i] = 0;
  }
}
