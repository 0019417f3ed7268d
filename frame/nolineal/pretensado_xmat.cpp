// Prestress of the non-linear analysis: family reader and equivalent loads of a family.

#include "frame/nolineal/pretensado_xmat.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "vasmo/engine/cargas_impuestas_vasmo.hpp"
#include "vasmo/engine/lectores_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/pretensado_vasmo.hpp"
#include "vasmo/engine/rigideces_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// A family's bar numbers and anchorage nodes are stored one byte each.
constexpr int kMaxNumeroByte = 255;

// Refuses family f when a bar or anchorage node of it cannot be stored.
void comprueba_familia_almacenable(int f) {
  const familia_pretensado& fam = std::as_const(Familias)[f];
  bool cabe = fam.anclaje1 <= kMaxNumeroByte && fam.anclaje2 <= kMaxNumeroByte &&
              fam.num_barras <= kMaxNumeroByte;
  // The bar count is tested first: once it fails, cabe is false and the loop never starts, so the
  // bar list is not walked with a count that has been refused.
  for (int j = 1; cabe && j <= fam.num_barras; ++j) cabe = fam.barras[j] <= kMaxNumeroByte;
  if (!cabe)
    detiene_con_mensaje("La familia de pretensado " + std::to_string(f) +
                        " tiene barras o nudos de anclaje por encima de 255, que no se pueden "
                        "almacenar. Se interrumpe la ejecución");
}

// Does not return, so the callers can test a count and write to the next slot on the following
// line without another branch.
[[noreturn]] void tabla_llena(const std::string& tabla, int maximo, int f) {
  detiene_con_mensaje("Se supera el máximo de " + std::to_string(maximo) + " " + tabla +
                      " al generar las cargas de la familia de pretensado " + std::to_string(f) +
                      ". Se interrumpe la ejecución");
}

// The node-load entry of node q, appended when it has none.
carga_nudo& entrada_nudo(int q, int f) {
  // Only the slots up to the count are searched, so a node loaded by two families, or holding both
  // anchorages of one, keeps a single entry and its loads add up there.
  for (int i = 1; i <= NumCargasNudo; ++i)
    if (std::as_const(CargasNudo)[i].nudo == q) return CargasNudo[i];
  if (NumCargasNudo >= kMaxNudosVasmo) tabla_llena("cargas en nudos", kMaxNudosVasmo, f);
  carga_nudo& nueva = CargasNudo[++NumCargasNudo];
  // The slot may still hold values of an earlier filling, and the caller adds with +=, so it has
  // to start from zero.
  nueva = carga_nudo{};
  nueva.nudo = q;
  return nueva;
}

// The bar-load entry of bar position b, appended when it has none.
carga_barra& entrada_barra(int b, int f) {
  // One entry per bar: a second family on the same bar adds its load to the list of the entry
  // already there.
  for (int i = 1; i <= NumBarrasCargadas; ++i)
    if (std::as_const(CargasBarra)[i].barra == b) return CargasBarra[i];
  if (NumBarrasCargadas >= kMaxBarrasVasmo) tabla_llena("barras cargadas", kMaxBarrasVasmo, f);
  carga_barra& nueva = CargasBarra[++NumBarrasCargadas];
  nueva = carga_barra{};
  nueva.barra = b;
  return nueva;
}

// Tendon of family f at abscissa x: ordinate, slope and force.
struct punto_tendon {
  double y = 0.0;
  double pendiente = 0.0;
  double P = 0.0;
};

// Ordinate and slope come from the layout and the force from the initial tension, both at the same
// abscissa x of family f.
punto_tendon tendon_en(int f, double x) {
  punto_tendon p;
  calcula_trazado_familia(f, x, p.y, p.pendiente);
  p.P = calcula_tension_inicial_familia(f, x);
  return p;
}

// Centroid offset first moment / area of a slot (0 for an empty slot).
double excentricidad_hueco(const barra& b, int k) {
  return b.Ah[k] == 0.0 ? 0.0 : b.Bh[k] / b.Ah[k];
}

}  // namespace

void lee_pretensado_xmat(const std::string& archivo) {
  const bool vmr = obten_extension_mayusculas(archivo) == "VMR";
  const std::string clave = vmr ? "**PRETENSADO" : "[PRETENSADO kN m]";
  const double factor = vmr ? 10.0 : 1.0;  // t to kN
  TArchivoTexto f;
  abre_lectura_vasmo(f, archivo);
  if (!f.abierto()) return;  // reported by the opening
  cabecera_log(clave, f, "QVdc.LOG");
  const int n = lee_entero_linea(f);
  if (n < 0)
    detiene_con_mensaje("El número de familias de pretensado " + std::to_string(n) +
                        " es negativo. Se interrumpe la ejecución");
  if (n > kMaxFamilias)
    detiene_con_mensaje(
        "El número de familias de pretensado es mayor que Se interrumpe la ejecución");
  NumFamilias = n;
  if (NumFamilias > 0) {
    NivelReferenciaPretensado = lee_real_linea(f);
    CoefRozamiento = f.lee_real();
    CoefRozamientoParasito = f.lee_real();
    PenetracionAnclaje = lee_real_linea(f);
    const TablaFija<double, 1, kMaxFamilias> unos(1.0);
    for (int i = 1; i <= NumFamilias; ++i) {
      // Resets the slot so that nothing of a family read earlier remains under the new data.
      Familias[i] = familia_pretensado{};
      lee_familia_pretensado_vmr(f, i, unos);
      familia_pretensado& fam = Familias[i];
      // The two forces are scaled after the read: 150 in a VMR file becomes 1500 kN, while the
      // other format stays as written.
      fam.P1 *= factor;
      fam.P2 *= factor;
      try {
        comprueba_familia_almacenable(i);
      } catch (const Detencion&) {
        // If family 3 is refused the count goes back to 2, so code that catches the Detencion does
        // not find the refused family in the table.
        NumFamilias = i - 1;  // only the families read whole stay
        throw;
      }
    }
  }
  f.cierra();
}

void genera_cargas_pretensado_xmat(int f, bool primera) {
  // Tested before any file or table is touched, so a refused family leaves no loads and no part in
  // the table file.
  comprueba_familia_almacenable(f);
  if (primera) inicia_archivo_prt();
  // Must run before LongitudBarra and AnguloBarra are read below, so that they match the present
  // node coordinates.
  calcula_longitud_angulo_barras();
  const familia_pretensado& fam = std::as_const(Familias)[f];
  const auto& nudos = std::as_const(Nudos);
  const auto& barras = std::as_const(Barras);
  const double h = NivelReferenciaPretensado;
  // A family without bars adds no loads, yet for the first family the table file has already been
  // created with its head.
  if (fam.num_barras < 1) return;
  const int b1 = fam.barras[1];
  const int bn = fam.barras[fam.num_barras];

  // Anchorages: the start with the force at abscissa 0, the end at the last layout point.
  fuerzas_anclaje a;
  const punto_tendon p0 = tendon_en(f, 0.0);
  const double t0 = std::atan(p0.pendiente);
  // The force is split into horizontal and vertical parts, and the moment is the horizontal part
  // times the height of the tendon over the node. On a horizontal bar, P = 1000 kN with slope 0
  // and the tendon 0.3 m below the node gives H1 = 1000, V1 = 0 and M1 = -300.
  a.H1 = p0.P * std::cos(t0);
  a.V1 = p0.P * std::sin(t0);
  a.M1 = p0.P * std::cos(t0) * (p0.y + h - nudos[fam.anclaje1].y) * std::cos(AnguloBarra[b1]);
  // The end: the last layout point (a family without points has its tendon at 0).
  const punto_tendon pe = tendon_en(f, fam.num_puntos > 0 ? fam.x[fam.num_puntos] : 0.0);
  const double te = std::atan(pe.pendiente);
  // The signs are reversed because the end anchorage pushes back towards the start: with equal
  // force and slope at both ends, H1 + H2 and V1 + V2 are 0.
  a.H2 = -pe.P * std::cos(te);
  a.V2 = -pe.P * std::sin(te);
  a.M2 = -pe.P * std::cos(te) * (pe.y + h - nudos[fam.anclaje2].y) * std::cos(AnguloBarra[bn]);
  {
    carga_nudo& c1 = entrada_nudo(fam.anclaje1, f);
    c1.Fx += a.H1;
    c1.Fy += a.V1;
    c1.M += a.M1;
  }
  {
    carga_nudo& c2 = entrada_nudo(fam.anclaje2, f);
    c2.Fx += a.H2;
    c2.Fy += a.V2;
    c2.M += a.M2;
  }

  // Clears the bar number of the slots past the count, so none keeps a bar from an earlier
  // filling.
  for (int i = NumBarrasCargadas + 1; i <= kMaxBarrasVasmo; ++i) CargasBarra[i].barra = 0;

  const nudo_vasmo& origen = nudos[barras[b1].nudo1];
  std::vector<fila_prt> generadas;
  for (int j = 1; j <= fam.num_barras; ++j) {
    const int b = fam.barras[j];
    const barra& bb = barras[b];
    const nudo_vasmo& A = nudos[bb.nudo1];
    const nudo_vasmo& B = nudos[bb.nudo2];
    const double L = LongitudBarra[b];
    // Written as a negated comparison so that a NaN length halts too; the loads below divide by L
    // and by its halves.
    if (!(L > 0.0))
      detiene_con_mensaje("Familia de pretensado " + std::to_string(f) + ": la barra " +
                          std::to_string(b) + " no tiene longitud. Se interrumpe la ejecución");
    // The abscissa is the straight distance from the first node of the first bar, not a sum of
    // lengths. It matches the tendon layout when the bars lie in line and each has its nudo1 on
    // the side of the origin.
    const double x1 = std::hypot(A.x - origen.x, A.y - origen.y);
    const double x2 = x1 + L / 2.0;
    const double x3 = x1 + L;
    const double alfa = AnguloBarra[b];
    const punto_tendon q1 = tendon_en(f, x1);
    const punto_tendon q2 = tendon_en(f, x2);
    const punto_tendon q3 = tendon_en(f, x3);
    // Angle between bar and tendon: P·sin is the part of the force across the bar and P·cos the
    // part along it.
    const double th1 = alfa - std::atan(q1.pendiente);
    const double th2 = alfa - std::atan(q2.pendiente);
    const double th3 = alfa - std::atan(q3.pendiente);
    fila_prt c;
    c.barra = b;
    c.L = L;
    // A uniform load on each half replaces the change of the transverse part. For a horizontal bar
    // with L = 10, P = 1000 and slopes -0.1, 0 and 0.1, the sines are 0.0995, 0 and -0.0995, so p1
    // = p2 = -99.5 / 5 = -19.9 kN/m and n = 0.
    c.p1 = (-q1.P * std::sin(th1) + q2.P * std::sin(th2)) / (x2 - x1);
    c.p2 = (-q2.P * std::sin(th2) + q3.P * std::sin(th3)) / (x3 - x2);
    c.n = (q3.P * std::cos(th3) - q1.P * std::cos(th1)) / (x3 - x1);
    const double e1 = excentricidad_hueco(bb, 1);
    const double e3 = excentricidad_hueco(bb, 3);
    // Moment about the bar's end of the start's transverse force (arm L) and of the two half loads
    // (arms L/4 and 3L/4). In the example above it is 995 - 248.75 - 746.25 = 0.
    const double T = q1.P * std::sin(th1) * (x3 - x1) + c.p2 * (x3 - x2) * (x3 - x2) / 2.0 +
                     c.p1 * (x2 - x1) * (x3 - x1) * 3.0 / 4.0;
    // Spreads along the bar the moment that the transverse loads leave unbalanced between its
    // ends. A straight tendon that falls from 0.2 to 0.4 m below the centroid over 10 m gives p1 =
    // p2 = n = 0 and m = 0, since the slope's transverse force already supplies the difference.
    c.m = (q3.P * std::cos(th3) * (e3 - (q3.y + h - B.y)) -
           (T + q1.P * std::cos(th1) * (e1 - (q1.y + h - A.y)))) /
              (x3 - x1) +
          e1 * c.n;

    if (NumCargasTipo >= kMaxCargasTipo) tabla_llena("tipos de carga", kMaxCargasTipo, f);
    carga_barra& cb = entrada_barra(b, f);
    if (cb.num_cargas >= kMaxCargasPorBarra)
      tabla_llena("cargas en la barra " + std::to_string(b), kMaxCargasPorBarra, f);
    carga_tipo& ct = CargasTipo[++NumCargasTipo];
    ct.tipo = kCodigoPretensadoEquivalente;
    ct.valores[1] = c.p1;
    // The order is p1, m, p2, n: the moment stands between the two half loads.
    ct.valores[2] = c.m;
    ct.valores[3] = c.p2;
    ct.valores[4] = c.n;
    // The bar keeps the index of the load in CargasTipo, not the load itself, so NumCargasTipo
    // must already have been raised.
    cb.cargas[++cb.num_cargas] = NumCargasTipo;
    generadas.push_back(c);
  }
  // The rows are written once the loop is over, so a halt at one of the bars leaves no partial
  // list of this family in the file.
  anade_familia_prt(f, a, generadas);
}
