// Text listings of the composite-section engine.

#include "bridges/composite/listados_seccion_mixta.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

// x right-aligned in `ancho` columns with `decimales` decimals; a negative zero is written as 0.
std::string n(double x, int ancho, int decimales) {
  // -0.0 == 0.0 is true in floating point, so the test catches both zeros and replaces them with
  // the positive one.
  return formatea_fijo(x == 0.0 ? 0.0 : x, decimales, ancho);
}

// An indented line; an empty text gives an empty line.
void linea(TArchivoTexto& f, const std::string& texto = "") {
  if (!texto.empty()) escribe_blancos(f, kSangriaListadoMixta);
  f.escribe_linea(texto);
}

// Depth extent of a part for its strain plane: a bar layer is a single level (its "altura" holds
// the number of bars).
double canto_parte(const parte_mixta& p) { return p.tipo == "RP" ? 0.0 : p.altura; }

// Strain at depth z is deformacion_inicial + curvatura_inicial * z, with z in cm from level 0.
// With 0.001, -0.00002 per cm, cota 20 and altura 30, the top strain is 0.0006 and the bottom
// strain 0. For a bar layer both ends coincide.
double deformacion_superior(const parte_mixta& p) {
  return p.deformacion_inicial + p.curvatura_inicial * p.cota;
}
double deformacion_inferior(const parte_mixta& p) {
  return p.deformacion_inicial + p.curvatura_inicial * (p.cota + canto_parte(p));
}

// Stress of a part at a strain: the concrete law for "HO", the steel law otherwise.
double tension_parte(parte_mixta& p, double e) {
  // The part is taken by non-const reference, which is why escribe_estado_seccion cannot accept a
  // const section.
  if (p.tipo == "HO")
    return tension_hormigon(p, p.deformacion_limite_compresion, p.deformacion_referencia, e);
  return tension_acero(p, p.deformacion_referencia, e);
}

}  // namespace

// One pass over the parts per table, each keeping the part's own number, so numbers match between
// tables but may skip within one. A part that is not "HO", "AE" or "RP" appears under Materiales
// only.
void escribe_caracteristicas_seccion(TArchivoTexto& f, const seccion_mixta& s) {
  linea(f);
  linea(f, "Caracter¡sticas de la sección:");
  linea(f);
  linea(f, "Materiales");
  linea(f);
  linea(f, "Sección     Material     fk     gamma ");
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    linea(f, n(i, 4, 0) + "           " + p.tipo + n(p.resistencia, 10, 0) + n(p.gamma, 10, 2));
  }
  linea(f);
  linea(f, "Geometr¡a");
  linea(f, "Hormigón");
  linea(f, "Secc.par.  b1     b2     b3     b4     h1     h2     h3     yo     xo");
  linea(f, "          (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)   (cm)");
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo != "HO") continue;
    linea(f, n(i, 4, 0) + n(p.b1, 11, 2) + n(p.b2, 7, 2) + n(p.b3, 7, 2) + n(p.b4, 7, 2) +
                 n(p.e1, 7, 2) + n(p.e2, 7, 2) + n(p.e3, 7, 2) + n(p.cota, 7, 2) +
                 n(p.desplazamiento, 7, 2));
  }
  linea(f);
  linea(f, "Acero estructural");
  linea(f, "Secc.par     b/e    h    ángulo   yo      tipo    nº rigid.");
  linea(f, "             (cm)  (cm)   (o)    (cm)                      ");
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo != "AE") continue;
    // The angle is stored in radians and listed in degrees: 1.5708 prints as 90.00.
    linea(f, n(i, 4, 0) + n(p.espesor, 13, 2) + n(p.altura, 7, 2) +
                 n(p.angulo * 180.0 / std::numbers::pi, 7, 2) + n(p.cota, 7, 2) +
                 n(p.clase, 7, 0) + n(p.valor_adicional, 10, 0));
  }
  linea(f);
  linea(f, "Armadura");
  linea(f, "Secc.par.   A       yo");
  linea(f, "          (cm2)    (cm)");
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    if (p.tipo != "RP") continue;
    // altura holds the number of bars, so ancho is the area of one bar: 3.14 cm2 by 10 bars lists
    // 31.40.
    linea(f, n(i, 4, 0) + n(p.ancho * p.altura, 12, 2) + n(p.cota, 7, 2));
  }
  linea(f);
  linea(f);
}

void escribe_estado_seccion(TArchivoTexto& f, seccion_mixta& s, int parte_referencia,
                            bool agotada, double momento, double axil, double cdg) {
  // Checked against the capacity of the table, not against n_partes, and before the first line is
  // written.
  if (parte_referencia < 1 || parte_referencia > kMaxPartesSeccionMixta)
    lanza_fuera_de_rango(parte_referencia, 1, kMaxPartesSeccionMixta);
  linea(f, "Esfuerzos introducidos en la sección");
  linea(f);
  linea(f, "Axil                : " + n(axil, 10, 3) + " Mp");
  linea(f, "Momento en cdg      : " + n(momento, 10, 3) + " m.Mp");
  linea(f, "cdg                 : " + n(cdg / 100.0, 10, 3) + " m");
  // Moves the moment from the centroid to the top fibre, with cdg in cm: 100 m.Mp, 50 Mp and cdg
  // 80 give 100 + 50 * 0.8 = 140.
  linea(f, "Momento en fibra sup: " + n(momento + axil * cdg / 100.0, 10, 3) + " m.Mp");
  linea(f);
  // An exhausted section gets the notice in place of the part table and the accumulated totals.
  if (agotada) {
    linea(f, "LOS ESFUERZOS INTRODUCIDOS AGOTAN LA SECCION");
    linea(f, std::string(91, '*'));
    linea(f);
    return;
  }
  linea(f, "Estado de las secciones parciales");
  linea(f);
  linea(f,
        "Núm  epsiinf  epsisup     Siginf    Sigsup     1/r         N        Myo       Mfn    Mat.");
  escribe_blancos(f, 17);
  f.escribe_linea(
      "o/oo     o/oo       Kg/cm2    Kg/cm2   E-02*m-1      Mp,      Mp.m      Mp.m     Est.");
  linea(f);
  double axil_total = 0.0, momento_total = 0.0;
  for (int i = 1; i <= s.n_partes; ++i) {
    parte_mixta& p = s.partes[i];
    const double e_inf = deformacion_inferior(p);
    const double e_sup = deformacion_superior(p);
    // Stresses are worked out again from the material laws at both end strains, whereas
    // escribe_vista_estado_seccion prints the ones stored in the part.
    const double s_inf = tension_parte(p, e_inf);
    const double s_sup = tension_parte(p, e_sup);
    // Parts hold kg, cm and kg.cm. Curvature per cm times 10000 gives 10^-2 per m, so 0.00001
    // lists as 0.1. Mfn takes the moment from the top fibre to the centroid: 14,000,000 kg.cm with
    // 50,000 kg and cdg 80 leaves 10,000,000, listed as 100.00.
    linea(f, n(i, 2, 0) + n(e_inf * 1000.0, 9, 4) + n(e_sup * 1000.0, 9, 4) + n(s_inf, 11, 3) +
                 n(s_sup, 11, 3) + n(p.curvatura_inicial * 10000.0, 10, 5) +
                 n(p.axil / 1000.0, 10, 2) + n(p.momento / 100000.0, 10, 2) +
                 n((p.momento - cdg * p.axil) / 100000.0, 10, 2) + "   " + p.tipo + " " +
                 p.estado);
    axil_total += p.axil;
    momento_total += p.momento;
  }
  linea(f, "Esfuerzos acumulados");
  linea(f, "Axil total (Mp)               : " + n(axil_total / 1000.0, 10, 2));
  linea(f, "Momento total (m.Mp)          : " + n(momento_total / 100000.0, 10, 2) +
               "  (referido a la fibra superior)");
  linea(f);
  linea(f);
}

void escribe_vista_estado_seccion(TArchivoTexto& f, const seccion_mixta& s) {
  f.escribe_linea("Numero  epsisup epsiinf sigsup siginf    chi    axil momento material estado");
  f.escribe_linea("(Unidades: o/oo, (10-2 * m-1), kg/cm2, t, mt)");
  f.escribe_linea();
  double axil_total = 0.0, momento_total = 0.0;
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    // "PR" parts are left out of the rows and of both totals, whereas escribe_estado_seccion
    // counts them.
    if (p.tipo == "PR") continue;
    f.escribe_linea(n(i, 2, 0) + "    " + n(deformacion_superior(p) * 1000.0, 6, 2) + "  " +
                    n(deformacion_inferior(p) * 1000.0, 6, 2) + "  " +
                    n(p.tension_superior, 6, 1) + "  " + n(p.tension_inferior, 6, 1) + "  " +
                    n(p.curvatura_inicial * 10000.0, 6, 3) + "  " + n(p.axil / 1000.0, 6, 2) +
                    "  " + n(p.momento / 100000.0, 6, 2) + "  " + p.tipo + "  " + p.estado);
    axil_total += p.axil;
    momento_total += p.momento;
  }
  f.escribe_linea("Esfuerzos en 1/2 secci¢n");
  f.escribe_linea();
  f.escribe_linea("Momento total (m.Mp)          : " + n(momento_total / 100000.0, 10, 2) +
                  "  (referido a la fibra superior)");
  f.escribe_linea("Axil total (Mp)               : " + n(axil_total / 1000.0, 10, 2));
  // The neutral fibre and the effective limits come from part 1, so an empty section skips them.
  if (s.n_partes >= 1) {
    const parte_mixta& p = s.partes[1];
    // With almost no curvature the strain never crosses the reference within a meaningful depth
    // and the division would blow up, so no neutral fibre is printed.
    if (std::abs(p.curvatura_inicial) > 1e-10) {
      // Depth below the top of part 1 where the strain equals deformacion_referencia. Top strain
      // 0.0006, reference 0 and curvature -0.00002 give 30.0 cm.
      const double fibra =
          -(deformacion_superior(p) - p.deformacion_referencia) / p.curvatura_inicial;
      f.escribe_linea("Fibra neutra : " + n(fibra, 6, 1));
    }
    f.escribe_linea("ysupef:" + n(p.limite_eficaz_superior, 10, 4));
    f.escribe_linea("yinfef:" + n(p.limite_eficaz_inferior, 10, 4));
  }
  f.escribe_linea();
  f.escribe_linea(std::string(75, '*'));
  f.escribe_linea();
}

std::string escribe_estado_seccion_viz(const seccion_mixta& s) {
  const std::string archivo = ArchivoDatos + ".VIZ";
  TArchivoTexto f;
  crea_archivo_zir(f, archivo);
  escribe_vista_estado_seccion(f, s);
  f.cierra();
  // The file has to be closed first, so that its buffered text is on disk when the view loads it.
  // Without a view the file is still written and its name returned.
  if (SalidaVistaSeccion* v = salida_vista_seccion()) v->carga_listado_resultados(archivo);
  return archivo;
}

void escribe_valor_barra_seccion(TArchivoTexto& f, int barra, bool extremo_inicial, double x,
                                 seccion_mixta& s, const TValoresBarraSeccion& valores) {
  const double b = valores[barra][extremo_inicial ? 1 : 2];
  // Changes the section: the result stays in valor_barra after the call. With x 12 and b 40 it is
  // 12000 / 2 / 40 = 150. When b is 0.001 or less the division is skipped and the row prints the
  // value left from before.
  if (b > 0.001) s.valor_barra = x * 1000.0 / 2.0 / b;
  f.escribe_linea(n(barra, 3, 0) + n(b, 10, 2) + n(s.valor_barra, 10, 2));
}
