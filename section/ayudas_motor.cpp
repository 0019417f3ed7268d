// Small operations of the section-analysis engine on a section record.

#include "section/ayudas_motor.hpp"

#include <cmath>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "section/contornos_seccion.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

// Running extremes: strict comparisons, so ties keep the first occurrence.
struct Extremos {
  double ymin = 10000.0, ymax = -10000.0, zmin = 10000.0, zmax = -10000.0;
  int pymin = 1, pymax = 1, pzmin = 1, pzmax = 1;
  void anade(double y, double z, int parte) {
    if (y < ymin) ymin = y, pymin = parte;
    if (y > ymax) ymax = y, pymax = parte;
    if (z < zmin) zmin = z, pzmin = parte;
    if (z > zmax) zmax = z, pzmax = parte;
  }
  void anade_puntos(const parte& p, int n, int numero) {
    for (int k = 1; k <= n; ++k) anade(p.y[k], p.z[k], numero);
  }
  void copia(double& y0, double& y1, double& z0, double& z1) const {
    y0 = ymin;
    y1 = ymax;
    z0 = zmin;
    z1 = zmax;
  }
};

}  // namespace

void calcula_limites_seccion_qvdc(const seccion& sec, double& ymin, double& ymax, double& zmin,
                                  double& zmax) {
  Extremos e;
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.tipo == u'f') continue;
    e.anade_puntos(p, p.tipo == u'P' ? p.num_barras : p.num_puntos, i);
  }
  e.copia(ymin, ymax, zmin, zmax);
}

void localiza_limites_seccion_qvdc(const seccion& sec, double& ymin, double& ymax, double& zmin,
                                   double& zmax, int& parte_ymin, int& parte_ymax, int& parte_zmin,
                                   int& parte_zmax) {
  Extremos e;
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (!es_barra(p.tipo)) e.anade_puntos(p, p.num_puntos, i);
  }
  e.copia(ymin, ymax, zmin, zmax);
  parte_ymin = e.pymin;
  parte_ymax = e.pymax;
  parte_zmin = e.pzmin;
  parte_zmax = e.pzmax;
}

void calcula_limites_armadura_qvdc(const seccion& sec, double& ymin, double& ymax, double& zmin,
                                   double& zmax) {
  if (sec.tipo == "Rec1" || sec.tipo == "T") {
    calcula_limites_seccion_qvdc(sec, ymin, ymax, zmin, zmax);
    return;
  }
  Extremos e;
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    if (p.tipo == u'P') e.anade_puntos(p, p.num_puntos, i);
  }
  e.copia(ymin, ymax, zmin, zmax);
}

void calcula_limites_parte_qvdc(const parte& p, double& zmin, double& zmax) {
  Extremos e;
  e.anade_puntos(p, p.num_puntos, 1);
  zmin = e.zmin;
  zmax = e.zmax;
}

void calcula_centroide_yz_seccion_qvdc(const seccion& sec, const ecuaciones& leyes, double& yg,
                                       double& zg) {
  yg = zg = 0.0;
  if (sec.num_partes < 1) return;
  // Weights are moduli relative to the first part's; when that modulus is 0 the ratio has no
  // value, and the moduli themselves (whose common factor cancels in zg) are used instead.
  const double e1 = leyes[sec.partes[1].ley].modulo;
  const double divisor = e1 != 0.0 ? e1 : 1.0;
  double suma_a = 0.0, suma_abs = 0.0;
  double suma_y = 0.0;
  double suma_z = 0.0;
  // A hole takes its area away from the outline that holds it, whichever way its points run.
  SentidosPartes sentido;
  sentidos_partes(sec, false, sentido);
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& p = sec.partes[i];
    const double w = leyes[p.ley].modulo / divisor * sentido[i];
    const int n = es_barra(p.tipo) ? p.num_barras : p.num_puntos;
    const double a = w * calcula_momento_parte(p.tipo, n, p.y, p.diametro, p.z, 0, 0);
    suma_a += a;
    suma_abs += std::fabs(a);
    suma_y += w * calcula_momento_parte(p.tipo, n, p.y, p.diametro, p.z, 1, 0);
    suma_z += w * calcula_momento_parte(p.tipo, n, p.y, p.diametro, p.z, 0, 1);
  }
  // No weighted area, or one lost in the rounding of its parts' (parts that take each other's area
  // away): no centroid. Whatever the section's size.
  if (!(std::fabs(suma_a) > 1e-12 * suma_abs)) return;
  yg = suma_y / suma_a;
  zg = suma_z / suma_a;
}

double calcula_centroide_seccion_qvdc(const seccion& sec, const ecuaciones& leyes) {
  double yg, zg;
  calcula_centroide_yz_seccion_qvdc(sec, leyes, yg, zg);
  return zg;
}

void coloca_partes_ficticias(seccion& sec) {
  for (int i = 1; i <= sec.num_partes; ++i) {
    parte& p = sec.partes[i];
    if (p.material != "ficticio") continue;
    double ymin, ymax, zmin, zmax;
    calcula_limites_seccion_qvdc(sec, ymin, ymax, zmin, zmax);
    p.y[1] = ymin + 0.5 * (ymax - ymin);
    p.z[1] = zmin + 0.42857142857142855 * (zmax - zmin);
  }
}

// ---------------------------------------------------------------------------------------------
// Reader steps

void inicia_seccion_qvdc(seccion& sec) { inicia_seccion_procedural(sec); }

void genera_puntos_parte_qvdc(parte& p, bool z_hacia_arriba) {
  genera_puntos_parte_procedural(p, z_hacia_arriba);
}

void invierte_seccion_vertical_qvdc(seccion& sec) {
  double ymin, ymax, zmin, zmax;
  calcula_limites_seccion_qvdc(sec, ymin, ymax, zmin, zmax);
  mueve_puntos_seccion(sec, [zmax](double&, double& z) { z = zmax - z; });
}

void desplaza_origen_y_seccion_qvdc(seccion& sec) {
  double ymin, ymax, zmin, zmax;
  calcula_limites_seccion_qvdc(sec, ymin, ymax, zmin, zmax);
  const double y0 = abscisa_en_zmin(sec, zmin);
  mueve_puntos_seccion(sec, [y0](double& y, double&) { y -= y0; });
}

void lee_material_qvdc(const std::string& carpeta, const std::string& archivo,
                       ecuacion_constitutiva& ley) {
  TArchivoTexto f;
  abre_lectura(f, carpeta + "\\" + archivo);
  // On an unopened file the search ends the request with the I/O exception.
  cabecera_log("**MATERIALES", f, "QVdc.LOG");
  ley.modulo = f.lee_real();
  // Each branch: its count and failure switch (0 sets it), then one stress-strain pair per
  // point into 0..count-1; a count above 51 runs past the table (ErrorRango).
  auto lee_rama = [&f](int& num, bool& rotura, auto& tensiones, auto& deformaciones) {
    num = f.lee_entero();
    rotura = f.lee_entero() == 0;
    for (int i = 0; i < num; ++i) {
      tensiones[i] = f.lee_real();
      deformaciones[i] = f.lee_real();
    }
  };
  lee_rama(ley.num_puntos_compresion, ley.rotura_compresion, ley.tensiones_compresion,
           ley.deformaciones_compresion);
  lee_rama(ley.num_puntos_traccion, ley.rotura_traccion, ley.tensiones_traccion,
           ley.deformaciones_traccion);
  // Three single reals, each the first number of its own line (the strength line may carry the
  // thickness table after it, which this reader does not keep).
  for (double* v : {&ley.resistencia, &ley.coef_auxiliar, &ley.coef_parcial}) {
    *v = f.lee_real();
    if (!f.fin_archivo()) f.salta_linea();
  }
  f.cierra();
}

double lee_real_o_cero(std::string_view texto) {
  double valor = 0.0;
  bool ok = false;
  lee_real_flag(texto, valor, ok);
  return ok ? valor : 0.0;
}
