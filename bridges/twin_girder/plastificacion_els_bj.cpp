/*
 * Checks the girders in service for local yielding of the steel and excessive compression of the
 * slabs, under the frequent and the infrequent combination, at time zero and at infinity. Stresses
 * are added up by stages: bare steel, steel with the bottom slab, composite section at time zero,
 * then the increment to infinity. The step stores the first two stages per bar side, and each
 * combination builds on them. Stresses are held at ten times the listed MPa, with compression
 * negative, and depths run downwards from the top of the deck slab. The listings are read back by
 * fixed line and field positions, so writer and reader must change together.
 */
#include "bridges/twin_girder/plastificacion_els_bj.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/twin_girder/convenciones_els_bj.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "bridges/twin_girder/losa_estacion_bj.hpp"
#include "bridges/twin_girder/secciones_mixtas_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kCodigoModuloBJ = 11;
constexpr int kSangriaCabecera = 5;
// The section-property tables hold the left, right and central girder only.
constexpr int kColumnasTablaSecciones = 3;
const std::string kBlancos3 = "   ";

// Field i of a split line, "x" (not a number) when the line is shorter.
const std::string& pls_campo(const TCampos& c, int n, int i) {
  // Static, because the function returns a reference that has to outlive the call.
  static const std::string kNoNumero = "x";
  return i >= 1 && i <= n ? c[i] : kNoNumero;
}

void pls_separador(TArchivoTexto& f) {
  f.escribe(kBlancos3);
  escribe_separador_ancho_zevu(f, 3);
}

// Turns a stored stress into the listed MPa: 2345.6 is printed as 234.56.
std::string pls_f2(double x, int ancho) { return formatea_fijo(x / 10.0, 2, ancho); }

// What the step takes of one block of a serviceability mixed-section file (m).
struct pls_SeccionMixta {
  // Depth of the top slab's underside, web thickness, total web depth and bottom-plate thickness.
  double ys = 0.0, tw = 0.0, hw = 0.0, tbf = 0.0;
};

// What is read of a block: the top slab's underside only, with the bottom plate, or everything.
enum class pls_Lectura { Losa, LosaYChapaInferior, Completa };

// Block "*SEC_MIX_<n>" of the start ("SECINIEF.MIX") or end ("SECFINEF.MIX") file. With
// `con_seccion` a malformed top-slab or web value shows the message with " en la sección <n>".
pls_SeccionMixta pls_lee_seccion_mixta(int n, int lado, bool con_seccion, pls_Lectura lectura) {
  const std::string ruta = CarpetaProyecto + (lado == 1 ? "SECINIEF.MIX" : "SECFINEF.MIX");
  const std::string mensaje = "Error al leer de " + ruta_pantalla(ruta);
  const std::string mensaje_seccion =
      con_seccion ? mensaje + " en la sección " + entero_a_texto(n) : mensaje;
  pls_SeccionMixta s;
  TArchivoTexto f;
  abre_lectura_zir(f, ruta);
  cabecera_log("*SEC_MIX_" + entero_a_texto(n), f, "ZIR.LOG");
  int c = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', c, campos);
  int partes = 0;
  lee_entero(pls_campo(campos, c, 1), partes, mensaje);
  // The part count comes from the block itself; the end of the file also stops the loop, so a
  // short block leaves the remaining values at zero.
  for (int k = 1; k <= partes && !f.fin_archivo(); ++k) {
    TCampos p;
    separa_campos(f.lee_linea(), ' ', c, p);
    const std::string& tipo = pls_campo(p, c, 1);
    const std::string& codigo = pls_campo(p, c, 7);
    double v = 0.0;
    // Type 1 is the top slab. Its field 6 is divided by 100 to give metres, and a later line of
    // this type replaces an earlier one.
    if (tipo == "1") {
      lee_real(pls_campo(p, c, 6), v, mensaje_seccion);
      s.ys = v / 100.0;
    } else if (lectura == pls_Lectura::Completa && tipo == "2" && codigo == "1") {
      // Web lines: the thickness is that of the last line, while the depths add up. Two lines with
      // depths 150 and 50 give hw = 2.0 m.
      lee_real(pls_campo(p, c, 2), v, mensaje_seccion);
      s.tw = v / 100.0;
      lee_real(pls_campo(p, c, 3), v, mensaje_seccion);
      s.hw += v / 100.0;
    } else if (lectura != pls_Lectura::Losa && tipo == "2" && (codigo == "2" || codigo == "7")) {
      // Codes 2 and 7 both count as the bottom plate, and the last one read gives the thickness.
      // This value always uses the message without the section number.
      lee_real(pls_campo(p, c, 3), v, mensaje);
      s.tbf = v / 100.0;
    }
  }
  f.cierra();
  return s;
}

// My and Vz of the MIN and MAX rows of bar n at side `lado` in table m (1: ".005", 2: ".003").
struct pls_Fila {
  double M = 0.0, V = 0.0;
};
void pls_lee_filas(const std::string& tabla, int m, int n, int lado, pls_Fila& minimo,
                   pls_Fila& maximo) {
  const std::string ruta = ruta_tabla_km2_bj("svf", tabla, m == 1 ? 5 : 3);
  const std::string mensaje =
      "Error al leer de " + ruta_pantalla(ruta) + " en barra " + entero_a_texto(n);
  TArchivoTexto f;
  abre_lectura_zir(f, ruta);
  // A bar takes 7 lines and its second side starts 3 lines after the first. Bar 3 at side 2 skips
  // 14 + 3 = 17 lines after the table's heading; the MIN row comes next and the MAX row right
  // after it.
  f.salta_lineas(kLineasCabezaKm2BJ + 7 * (n - 1) + 3 * (lado - 1));
  int c = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', c, campos);
  lee_real(pls_campo(campos, c, 7), minimo.M, mensaje);
  lee_real(pls_campo(campos, c, 5), minimo.V, mensaje);
  TCampos campos_max;
  separa_campos(f.lee_linea(), ' ', c, campos_max);
  // The MAX row has two fields fewer in front than the MIN row, so moment and shear move from
  // fields 7 and 5 to fields 5 and 3.
  lee_real(pls_campo(campos_max, c, 5), maximo.M, mensaje);
  lee_real(pls_campo(campos_max, c, 3), maximo.V, mensaje);
  f.cierra();
}

// Bottom-slab moments of bar n from ".INF"; false (zero moments) when the bar has no line.
bool pls_lee_momentos_losa_inferior(int n, double& inicio, double& fin) {
  const std::string nombre = BaseObra + ".INF";
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  cabecera_log("[MYLOSAINF]", f, "ZIR.LOG");
  bool encontrado = false;
  std::string linea;
  cabecera_contiene_linea(" " + entero_a_texto(n) + " ", f, encontrado, linea);
  f.cierra();
  // Zeroed before the early return, so the caller never gets old values for a bar without a line.
  inicio = fin = 0.0;
  if (!encontrado) return false;
  const std::string mensaje =
      "Error al leer de archivo " + ruta_pantalla(nombre) + " en barra " + entero_a_texto(n);
  int c = 0;
  TCampos campos;
  separa_campos(linea, ' ', c, campos);
  lee_real(pls_campo(campos, c, 2), inicio, mensaje);
  lee_real(pls_campo(campos, c, 3), fin, mensaje);
  return true;
}

// Shear stress of the web; a section without web lines carries none.
double pls_cortante(double V, const GeometriaPlastificacionBJ& g) {
  // The sign of the shear is dropped, so the result is never negative. V = 200 with tw = 0.02 and
  // hw = 2.0 gives 0.1 * 200 / 0.04 = 500, listed as 50 MPa.
  const double area = g.tw * g.hw;
  return area > 0.0 ? 0.1 * std::fabs(V) / area : 0.0;
}

// Call it after the last change to a_sup, a_inf or tau; the comparison stresses are not updated by
// themselves.
void pls_comparacion(TensionesPlastificacionBJ& t) {
  t.co_sup = tension_comparacion_bj(t.a_sup, t.tau);
  t.co_inf = tension_comparacion_bj(t.a_inf, t.tau);
}

}  // namespace

// Code 1 is the frequent combination and any other code gives the infrequent one. The concrete
// factor is negative because compression is: fck = 350 gives a frequent limit of -175, and fy =
// 3550 gives 2662.5 for the steel.
CombinacionPlastificacionBJ combinacion_plastificacion_bj(int codigo) {
  CombinacionPlastificacionBJ c;
  c.codigo = codigo;
  if (codigo == 1) {
    c.etiqueta_estado = "Calculando combinación   FRECUENTE   ";
    c.tabla_cero = "GSVFR0";
    c.tabla_infinito = "GSVFRI";
    c.factor_acero = 0.75;
    c.factor_hormigon = -0.5;
    c.psi = 0.2;
  } else {
    c.etiqueta_estado = "Calculando combinación POCO PROBABLE ";
    c.tabla_cero = "GSVPP0";
    c.tabla_infinito = "GSVPPI";
    c.factor_acero = 0.90;
    c.factor_hormigon = -0.625;
    c.psi = 0.6;
  }
  return c;
}

// Returns an envelope over the girders, not the properties of one of them: the extreme centroids
// and the smallest inertia may come from different girders. Centroids 1.2 and 1.3 with inertias
// 0.08 and 0.07 give z_max = 1.3, z_min = 1.2 and I_min = 0.07.
ExtremosTablaAceroBJ extremos_tabla_acero_bj(const std::string& extension, int s, int vigas) {
  const std::string nombre = BaseObra + "." + extension;
  const std::string en = " en la sección " + entero_a_texto(s);
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  cabecera_log("[SECCIONES]", f, "ZIR.LOG");
  // Five lines lie between the heading and the row of section 1, and each later section is one
  // line further down.
  f.salta_lineas(s + 4);
  int c = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', c, campos);
  f.cierra();
  ExtremosTablaAceroBJ e;
  const int columnas = std::min(vigas, kColumnasTablaSecciones);
  for (int col = 1; col <= columnas; ++col) {
    double z = 0.0, I = 0.0;
    // Each girder has three fields, of which the first two are used here: fields 4 and 5 for the
    // first, 7 and 8 for the second, 10 and 11 for the third.
    lee_real(pls_campo(campos, c, 3 * col + 1), z,
             "Error al leer el cdg en archivo " + ruta_pantalla(nombre) + en);
    lee_real(pls_campo(campos, c, 3 * col + 2), I,
             "Error al leer la inercia en archivo " + ruta_pantalla(nombre) + en);
    if (col == 1) {
      e.z_max = e.z_min = z;
      e.I_min = I;
    } else {
      e.z_max = std::max(e.z_max, z);
      e.z_min = std::min(e.z_min, z);
      e.I_min = std::min(e.I_min, I);
    }
  }
  return e;
}

// The von Mises stress with the sign of the normal stress: a = -1000 and tau = 500 give -1322.9.
// With a = 0 the positive root is returned, so pure shear still counts.
double tension_comparacion_bj(double a, double tau) {
  const double r = std::sqrt(a * a + 3.0 * tau * tau);
  return a == 0.0 ? r : obten_signo(a) * r;
}

// Adds the composite stage at time zero to the stresses already in the steel and the bottom slab.
// z0 and I0 refer to a section expressed in deck concrete: the deck slab takes the bending stress
// as it is, the steel takes it times n0 and the bottom slab times rc.
TensionesPlastificacionBJ tensiones_tiempo_cero_bj(double M0, double V0, double n0, double rc,
                                                    double psi, double z0, double I0,
                                                    const GeometriaPlastificacionBJ& g,
                                                    const PreviasPlastificacionBJ& p) {
  TensionesPlastificacionBJ t;
  // The moments carried before the composite section worked are already in the sa and sb stresses.
  // With M0 = 1500, Ma = 400 and Mb = 100 only 1000 acts here; for n0 = 6, ys = 0.3, z0 = 0.8 and
  // I0 = 3 the upper steel fibre takes -100, or -10 MPa.
  const double dM = M0 - p.Ma - p.Mb;
  t.a_sup = p.sa_sup + n0 * 0.1 * dM * (g.ys - z0) / I0;
  t.a_inf = p.sa_inf + n0 * 0.1 * dM * (g.h - z0) / I0;
  // The thermal stress takes the sign of the sum so far and so makes it larger in size, which is
  // why it comes after the bending term. With psi = 0.6 and T[3] = 2, -100 becomes -112 and 100
  // becomes 112.
  t.a_sup += obten_signo(t.a_sup) * psi * 10.0 * std::fabs(p.T[3]);
  t.a_inf += obten_signo(t.a_inf) * psi * 10.0 * std::fabs(p.T[4]);
  t.tau = pls_cortante(V0, g);
  pls_comparacion(t);
  if (!g.zona_apoyo) {
    // In the slabs the thermal stress always enters as compression. The two fibres are the top of
    // the deck slab, at depth 0, and its underside, at ys.
    t.c_sup = -psi * 10.0 * std::fabs(p.T[1]) + 0.1 * dM * (0.0 - z0) / I0;
    t.c_inf = -psi * 10.0 * std::fabs(p.T[2]) + 0.1 * dM * (g.ys - z0) / I0;
  }
  if (g.con_losa_inferior) {
    // The bottom slab rests on the bottom plate. With h = 2.5, tbf = 0.03 and fb = 0.25 its faces
    // lie at depths 2.22 and 2.47.
    t.b_sup = p.sb_sup - psi * 10.0 * std::fabs(p.T[5]) +
              rc * 0.1 * dM * (g.h - g.tbf - g.fb - z0) / I0;
    t.b_inf = p.sb_inf - psi * 10.0 * std::fabs(p.T[6]) + rc * 0.1 * dM * (g.h - g.tbf - z0) / I0;
  }
  return t;
}

// Works in place: t must arrive with the time-zero result of the same row and leaves with the one
// at infinity. Only the change of moment and shear since time zero acts on the long-term section,
// so M0 and V0 have to be the values used for that result.
void suma_tiempo_infinito_bj(TensionesPlastificacionBJ& t, double Minf, double Vinf, double M0,
                             double V0, double ninf, double rc, double zinf, double Iinf,
                             const GeometriaPlastificacionBJ& g, const PreviasPlastificacionBJ& p) {
  const double dM = Minf - M0;
  // The rheological stresses R keep their own sign and take no psi, unlike the thermal ones at
  // time zero.
  t.a_sup += 10.0 * p.R[3] + ninf * 0.1 * dM * (g.ys - zinf) / Iinf;
  t.a_inf += 10.0 * p.R[4] + ninf * 0.1 * dM * (g.h - zinf) / Iinf;
  // The increment is added by its absolute value, so tau does not fall even when the shear at
  // infinity is smaller.
  t.tau += pls_cortante(Vinf - V0, g);
  pls_comparacion(t);
  // Deck slab stresses are listed as zero in the support zone, and bottom-slab ones where there is
  // no such slab.
  if (g.zona_apoyo) {
    t.c_sup = t.c_inf = 0.0;
  } else {
    t.c_sup += 10.0 * p.R[1] + 0.1 * dM * (0.0 - zinf) / Iinf;
    t.c_inf += 10.0 * p.R[2] + 0.1 * dM * (g.ys - zinf) / Iinf;
  }
  if (g.con_losa_inferior) {
    t.b_sup += 10.0 * p.R[5] + rc * 0.1 * dM * (g.h - g.tbf - g.fb - zinf) / Iinf;
    t.b_inf += 10.0 * p.R[6] + rc * 0.1 * dM * (g.h - g.tbf - zinf) / Iinf;
  } else {
    t.b_sup = t.b_inf = 0.0;
  }
}

std::string marca_acero_plastificacion_bj(const TensionesPlastificacionBJ& t, double limite_acero) {
  // A value equal to the limit gets no mark, and one fibre over it is enough. Tension and
  // compression are judged alike.
  const double lim = std::fabs(limite_acero);
  return std::fabs(t.co_sup) > lim || std::fabs(t.co_inf) > lim ? " + " : "   ";
}

std::string marca_hormigon_plastificacion_bj(const TensionesPlastificacionBJ& t,
                                             double limite_hormigon) {
  // Limits are negative, so only compression beyond them is marked: -180 against -175 is, while
  // tension and the zeros of an absent slab are not.
  return t.c_sup < limite_hormigon || t.c_inf < limite_hormigon || t.b_sup < limite_hormigon ||
                 t.b_inf < limite_hormigon
             ? " * "
             : "   ";
}

// Writes five lines: steel and concrete of the minimum, steel and concrete of the maximum, and a
// blank one. lee_plastificaciones_bj counts on this number and on the order of the fields.
void escribe_registro_plastificacion_bj(TArchivoTexto& f, const std::string& izquierda,
                                        const std::string& letra,
                                        const TensionesPlastificacionBJ& minimo,
                                        const TensionesPlastificacionBJ& maximo,
                                        double limite_acero, double limite_hormigon) {
  const auto acero = [&](const TensionesPlastificacionBJ& t) {
    return pls_f2(t.a_sup, 10) + pls_f2(t.a_inf, 10) + pls_f2(t.tau, 10) + pls_f2(t.co_sup, 10) +
           pls_f2(t.co_inf, 10) + marca_acero_plastificacion_bj(t, limite_acero);
  };
  const auto hormigon = [&](const TensionesPlastificacionBJ& t) {
    return kBlancos3 + pls_f2(t.c_sup, 33) + pls_f2(t.c_inf, 10) + pls_f2(t.b_sup, 10) +
           pls_f2(t.b_inf, 10) + std::string(13, ' ') +
           marca_hormigon_plastificacion_bj(t, limite_hormigon);
  };
  f.escribe_linea(izquierda + letra + "min" + acero(minimo));
  f.escribe_linea(hormigon(minimo));
  // These 22 blanks take the place of izquierda, which is printed on the first line only.
  f.escribe_linea(kBlancos3 + std::string(19, ' ') + letra + "max" + acero(maximo));
  f.escribe_linea(hormigon(maximo));
  f.escribe_linea();
}

// Creates the listing and leaves it open for the records; the caller closes it. The name joins
// model, combination and time, so the cracked frequent listing at time zero ends in "F.FR0". A
// heading line added or removed here changes the number of lines lee_plastificaciones_bj must
// skip.
void escribe_cabecera_plastificacion_bj(TArchivoTexto& f, int tipo, bool fisurado, int tiempo) {
  const bool frecuente = tipo == 1;
  const std::string nombre = BaseObra + (fisurado ? "F" : "N") + (frecuente ? ".FR" : ".PP") +
                             (tiempo == 0 ? "0" : "I");
  crea_archivo_zir(f, nombre);
  escribe_cabecera_listado(f, TituloProyecto, kCodigoModuloBJ, kSangriaCabecera);
  const auto linea = [&f](const std::string& texto) { f.escribe_linea(kBlancos3 + texto); };
  pls_separador(f);
  f.escribe_linea();
  f.escribe_linea(std::string(10, ' ') + "TENSIONES CRÍTICAS SOBRE LA VIGA PÉSIMA");
  f.escribe_linea();
  linea(std::string("PLASTIFICACIONES LOCALES / COMBINACION: ") +
        (frecuente ? "FRECUENTE" : "POCO PROBABLE") + " / TIEMPO " +
        (tiempo == 0 ? "CERO" : "INFINITO"));
  linea(std::string("MODELO: ") + (fisurado ? "Fisurado" : "NO fisurado"));
  f.escribe_linea();
  linea("LEYENDA");
  linea(std::string("Acero:      + s_co > ") + (frecuente ? "0.75 fy" : "0.90 fy"));
  linea(std::string("Hormigón:   * compresión > ") + (frecuente ? "0.500 fck,j" : "0.625 fck,j"));
  f.escribe_linea();
  pls_separador(f);
  f.escribe_linea();
  linea("Primera línea: Tensiones Acero estructural");
  linea("Segunda línea: Tensiones Losa Tablero       Losa  Fondo  ");
  pls_separador(f);
  f.escribe_linea("                              Acero");
  linea("Vano    x    der/izq       s_sup     s_inf       t      s_co_sup  s_co_inf");
  linea("       [m]                 [MPa]      [MPa]    [MPa]      [MPa]     [MPa]");
  linea("                           Hormigón");
  linea("                           s_sup     s_inf     s_sup    s_inf    ");
  linea("                            [MPa]    [MPa]      [MPa]    [MPa] ");
  pls_separador(f);
}

// Reads one listing in a single pass, ten lines per bar side: the M record and then the V record.
// For "AE" it returns the comparison stresses of the steel; any other material gives the two deck
// slab stresses. A combination other than "FR" opens the ".PP" listing, and a time other than
// "CERO" the one at infinity.
void lee_plastificaciones_bj(int vanos, int divisiones, const std::string& material, bool fisurado,
                             const std::string& combinacion, const std::string& tiempo,
                             TValoresBarraSeccion& m_min_sup, TValoresBarraSeccion& m_min_inf,
                             TValoresBarraSeccion& m_max_sup, TValoresBarraSeccion& m_max_inf,
                             TValoresBarraSeccion& v_min_sup, TValoresBarraSeccion& v_min_inf,
                             TValoresBarraSeccion& v_max_sup, TValoresBarraSeccion& v_max_inf) {
  const std::string nombre = BaseObra + (fisurado ? "F" : "N") +
                             (combinacion == "FR" ? ".FR" : ".PP") +
                             (tiempo == "CERO" ? "0" : "I");
  const bool acero = material == "AE";
  // First field wanted. On a steel line the label, both normal stresses and tau come first, so the
  // comparison stresses start at field 5. The first line of an M record also has the abscissa and
  // the side in front, which makes it 7. Concrete lines hold numbers from field 1.
  const int K = acero ? 7 : 1;
  const int G = acero ? 5 : 1;
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  // Skips the heading, which is four lines longer when the job has a title. Concrete starts one
  // line later, as its line follows the steel line of each pair.
  f.salta_lineas((TituloProyecto.empty() ? 27 : 31) + (acero ? 0 : 1));
  const int barras = vanos * divisiones;
  for (int b = 1; b <= barras; ++b) {
    const std::string mensaje =
        "Error al leer de barra " + entero_a_texto(b) + " en archivo " + ruta_pantalla(nombre);
    // The writer puts the span number on the first bar of every span (every bar when a span
    // has one division).
    const bool primera = divisiones > 0 && (b - 1) % divisiones == 0;
    for (int lado = 1; lado <= 2; ++lado) {
      // The span number adds one more field in front, on steel lines at side 1 only. With 10
      // divisions this happens at bars 1, 11, 21 and so on, where the comparison stresses start at
      // field 8.
      const int s = acero && primera && lado == 1 ? 1 : 0;
      const auto lee = [&](int i, double& sup, double& inf) {
        int c = 0;
        TCampos campos;
        separa_campos(f.lee_linea(), ' ', c, campos);
        lee_real(pls_campo(campos, c, i), sup, mensaje);
        lee_real(pls_campo(campos, c, i + 1), inf, mensaje);
      };
      lee(K + s, m_min_sup[b][lado], m_min_inf[b][lado]);  // line 1
      f.salta_linea();
      lee(G, m_max_sup[b][lado], m_max_inf[b][lado]);  // line 3
      f.salta_lineas(2);
      lee(G, v_min_sup[b][lado], v_min_inf[b][lado]);  // line 6
      f.salta_linea();
      lee(G, v_max_sup[b][lado], v_max_inf[b][lado]);  // line 8
      f.salta_lineas(2);
    }
  }
  f.cierra();
}

// Runs in three phases: reads the job and translates the envelopes, stores the earlier stages and
// the self-equilibrated stresses of each bar side, then writes two listings per combination. The
// later phases rely on every entry the earlier ones filled.
void posproceso_plastificacion_bj(SalidaEstado* barra_paso, SalidaEstado* barra_accion) {
  if (barra_accion == nullptr) barra_accion = salida_estado_principal();
  muestra_en_salida(barra_paso, "Ejecutando posproceso ELS Plastificaciones Locales");
  muestra_en_salida(barra_accion, "Leyendo datos del puente");

  // The depth table (".CDG") is read once and answered from memory.
  AmbitoTablasSeccionesBJ ambito_tablas;
  auto tablero = std::make_unique<TableroElsBJ>();
  lee_tablero_els_bj(*tablero);
  const int vanos = tablero->vanos;
  const int divisiones = tablero->divisiones;
  const int barras = vanos * divisiones;
  DatosTablero vigas;
  lee_tablero_vigas(ArchivoDatos, vigas);
  auto materiales = std::make_unique<MaterialesBJ>();
  lee_materiales_BJ(ArchivoDatos, *materiales);
  auto losa_inf = std::make_unique<LosaInferiorBJ>();
  lee_losa_inferior_BJ(ArchivoDatos, *losa_inf);
  const bool con_losa_inferior = losa_inf->existe;
  double retraccion = 0.0, fluencia = 0.0, envejecimiento = 0.0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);
  int modelo_ec = 0;
  lee_modelo_Ec(modelo_ec);
  const double fck = materiales->hormigon_tablero;
  const double fy = materiales->fy_estructural;
  const double Ea = materiales->modulo_estructural;
  const double Ec = calcula_modulo_Ec(modelo_ec, fck);
  const double Ecb = calcula_modulo_Ec(modelo_ec, materiales->hormigon_losa_inferior);
  // Modular ratios; the 10 brings Ea to the scale of Ec. Ea = 210000 and Ec = 350000 give n0 = 6,
  // and a creep coefficient of 2 with an ageing of 0.8 divides Ec by 2.6, so ninf = 15.6.
  const double n0 = 10.0 * Ea / Ec;
  const double ninf = 10.0 * Ea / (Ec / (1.0 + fluencia * envejecimiento));
  // rb turns a steel stress into one of the bottom slab; rc does the same from deck concrete.
  const double rb = Ecb / (10.0 * Ea);
  const double rc = Ecb / Ec;

  auto inicios = std::make_unique<AbscisasTramos>();
  auto finales = std::make_unique<AbscisasTramos>();
  for (int k = 1; k <= kMaxTramosAbscisa; ++k) {
    (*inicios)[k] = losa_inf->definiciones[k].x_inicial;
    (*finales)[k] = losa_inf->definiciones[k].x_final;
  }
  // The bottom-slab definition that holds at the station of bar n at side `lado` (0: none).
  const auto definicion_losa = [&](int n, int lado) {
    if (!con_losa_inferior) return 0;
    const double x = abscisa_seccion_els_bj(*tablero, seccion_lado_els_bj(n, lado));
    return busca_definicion_lado_bj(vanos, divisiones, *inicios, *finales, x,
                                    lado == 1 ? LadoSeccionBJ::Inicio : LadoSeccionBJ::Fin);
  };

  const char* const tablas[4][2] = {
      {"GSVFRI", "ELSFRIF"}, {"GSVPPI", "ELSPPIF"}, {"GSVFR0", "ELSFR0F"}, {"GSVPP0", "ELSPP0F"}};
  // Both tables, 3 and 5, of all four envelopes are needed, since pls_lee_filas opens each of them
  // in the loop over the combinations.
  for (const auto& t : tablas) {
    traduce_envolvente_km2(3, "svf", t[0], t[1], vanos, divisiones, barra_accion);
    traduce_envolvente_km2(5, "svf", t[0], t[1], vanos, divisiones, barra_accion);
  }

  muestra_en_salida(barra_accion, "Leyendo esfuezos sobre el acero");
  auto Ma = std::make_unique<TValoresBarraSeccion>();
  auto Mb = std::make_unique<TValoresBarraSeccion>();
  lee_momentos_metal_els_bj(vanos, divisiones, *Ma);
  for (int n = 1; n <= barras; ++n) (*Mb)[n][1] = (*Mb)[n][2] = 0.0;
  if (con_losa_inferior) {
    // The part of the metal moment that acts with the bottom slab is taken out of Ma and kept in
    // Mb. A metal moment of 500 with 100 in ".INF" leaves Ma = 400 and Mb = 100, so their sum
    // still equals what the composite stage subtracts.
    for (int n = 1; n <= barras; ++n) {
      double inicio = 0.0, fin = 0.0;
      if (pls_lee_momentos_losa_inferior(n, inicio, fin)) {
        (*Mb)[n][1] = inicio;
        (*Mb)[n][2] = fin;
        (*Ma)[n][1] -= inicio;
        (*Ma)[n][2] -= fin;
      }
    }
  }

  // Per bar and side: the stages before the composite section.
  std::vector<PreviasPlastificacionBJ> previas(static_cast<std::size_t>(2 * barras + 2));
  const auto previa = [&previas](int n, int lado) -> PreviasPlastificacionBJ& {
    // Bar 1 uses entries 1 and 2, bar 2 entries 3 and 4; entry 0 stays free.
    return previas[static_cast<std::size_t>(2 * n + lado - 2)];
  };
  const int num_vigas = vigas.NumeroVigas;
  for (int n = 1; n <= barras; ++n) {
    muestra_en_salida(barra_accion,
                      "Calculando tensiones sobre el acero en barra " + entero_a_texto(n));
    for (int lado = 1; lado <= 2; ++lado) {
      const int s = seccion_lado_els_bj(n, lado);
      const ExtremosTablaAceroBJ e = extremos_tabla_acero_bj("SME", s, num_vigas);
      const double h = lee_valor_cdg_bj(BaseObra, s, 16);
      const pls_SeccionMixta mix = pls_lee_seccion_mixta(n, lado, false, pls_Lectura::Losa);
      PreviasPlastificacionBJ& p = previa(n, lado);
      p.Ma = (*Ma)[n][lado];
      p.Mb = (*Mb)[n][lado];
      // Each fibre takes the centroid farthest from it, with the smallest inertia, which gives the
      // largest stress of the girders in size.
      p.sa_sup = 0.1 * p.Ma * (mix.ys - e.z_max) / e.I_min;
      p.sa_inf = 0.1 * p.Ma * (h - e.z_min) / e.I_min;
    }
  }
  if (con_losa_inferior) {
    for (int n = 1; n <= barras; ++n) {
      muestra_en_salida(barra_accion, "Calculando tensiones sobre la losa inferior en barra " +
                                          entero_a_texto(n));
      for (int lado = 1; lado <= 2; ++lado) {
        const int d = definicion_losa(n, lado);
        // Sides outside the bottom-slab definitions get no stress from this stage.
        if (d == 0) continue;
        const int s = seccion_lado_els_bj(n, lado);
        const ExtremosTablaAceroBJ e = extremos_tabla_acero_bj("SLO", s, num_vigas);
        const double h = lee_valor_cdg_bj(BaseObra, s, 16);
        const pls_SeccionMixta mix =
            pls_lee_seccion_mixta(n, lado, false, pls_Lectura::LosaYChapaInferior);
        const double fb = losa_inf->definiciones[d].f;
        PreviasPlastificacionBJ& p = previa(n, lado);
        p.sa_sup += 0.1 * p.Mb * (mix.ys - e.z_max) / e.I_min;
        p.sa_inf += 0.1 * p.Mb * (h - e.z_min) / e.I_min;
        // The same bending stress at the faces of the bottom slab, brought from steel to its
        // concrete by rb.
        p.sb_sup = rb * 0.1 * p.Mb * (h - mix.tbf - fb - e.z_max) / e.I_min;
        p.sb_inf = rb * 0.1 * p.Mb * (h - mix.tbf - e.z_min) / e.I_min;
      }
    }
  }

  muestra_en_salida(barra_accion, "Calculando tensiones isostáticas por la temperatura");
  // Columns 5 and 6 belong to the bottom slab and are asked for only when the bridge has one.
  const int columnas = con_losa_inferior ? 6 : 4;
  const std::vector<TensionesIsostaticasBJ> T = lee_tensiones_isostaticas_els_bj("TEM", vanos, divisiones, columnas);
  muestra_en_salida(barra_accion, "Calculando tensiones isostáticas por las reológicas");
  const std::vector<TensionesIsostaticasBJ> R = lee_tensiones_isostaticas_els_bj("TNS", vanos, divisiones, columnas);
  for (int n = 1; n <= barras; ++n) {
    for (int lado = 1; lado <= 2; ++lado) {
      // Sections and columns count from 1 here and from 0 in the vectors.
      const auto s = static_cast<std::size_t>(seccion_lado_els_bj(n, lado) - 1);
      PreviasPlastificacionBJ& p = previa(n, lado);
      for (int i = 1; i <= 6; ++i) {
        p.T[i] = T[s][static_cast<std::size_t>(i - 1)];
        p.R[i] = R[s][static_cast<std::size_t>(i - 1)];
      }
    }
  }

  // The mixed section of each bar side, read at its first use by the combinations.
  std::vector<pls_SeccionMixta> mixtas(static_cast<std::size_t>(2 * barras + 2));
  std::vector<bool> leida(mixtas.size(), false);
  for (int codigo = 1; codigo <= 2; ++codigo) {
    const CombinacionPlastificacionBJ comb = combinacion_plastificacion_bj(codigo);
    const double lim_a = comb.factor_acero * fy;
    const double lim_c = comb.factor_hormigon * fck;
    muestra_en_salida(barra_accion, comb.etiqueta_estado);
    // Both listings stay open together because each result at infinity is built from the one at
    // time zero.
    TArchivoTexto cero, infinito;
    escribe_cabecera_plastificacion_bj(cero, codigo, true, 0);
    escribe_cabecera_plastificacion_bj(infinito, codigo, true, 1);
    for (int n = 1; n <= barras; ++n) {
      muestra_en_salida(barra_accion,
                        comb.etiqueta_estado.substr(0, 37) + " en barra " + entero_a_texto(n));
      for (int lado = 1; lado <= 2; ++lado) {
        const int s = seccion_lado_els_bj(n, lado);
        const PreviasPlastificacionBJ& p = previa(n, lado);
        // Pass 1 takes the rows of table 5, listed with "M", and pass 2 those of table 3, listed
        // with "V".
        for (int m = 1; m <= 2; ++m) {
          pls_Fila min0, max0, mininf, maxinf;
          pls_lee_filas(comb.tabla_cero, m, n, lado, min0, max0);
          GeometriaPlastificacionBJ g;
          g.h = lee_valor_cdg_bj(BaseObra, s, 16);
          pls_SeccionMixta& mix = mixtas[static_cast<std::size_t>(2 * n + lado - 2)];
          // One read per bar side serves both passes and both combinations.
          if (!leida[static_cast<std::size_t>(2 * n + lado - 2)]) {
            mix = pls_lee_seccion_mixta(n, lado, true, pls_Lectura::Completa);
            leida[static_cast<std::size_t>(2 * n + lado - 2)] = true;
          }
          g.ys = mix.ys;
          g.tw = mix.tw;
          g.hw = mix.hw;
          g.tbf = mix.tbf;
          g.zona_apoyo = es_zona_apoyo_bj(s, vanos, divisiones, tablero->replanteo);
          const int d = definicion_losa(n, lado);
          g.con_losa_inferior = d != 0;
          g.fb = d != 0 ? losa_inf->definiciones[d].f : 0.0;
          const CdgInerciaElsBJ c0 = viga_menor_inercia_els_bj("S0F", s, n);
          TensionesPlastificacionBJ tmin =
              tensiones_tiempo_cero_bj(min0.M, min0.V, n0, rc, comb.psi, c0.y, c0.I, g, p);
          TensionesPlastificacionBJ tmax =
              tensiones_tiempo_cero_bj(max0.M, max0.V, n0, rc, comb.psi, c0.y, c0.I, g, p);
          const std::string letra = m == 1 ? "M" : "V";
          std::string izquierda = parte_izquierda_listado_els_bj(
              n, lado, divisiones, m == 1, m == 1, abscisa_en_vano_els_bj(*tablero, n, lado));
          // The V record shows no span, abscissa or side, and these blanks keep its figures under
          // the same columns.
          if (m == 2) izquierda += std::string(16, ' ');
          escribe_registro_plastificacion_bj(cero, izquierda, letra, tmin, tmax, lim_a, lim_c);

          pls_lee_filas(comb.tabla_infinito, m, n, lado, mininf, maxinf);
          const CdgInerciaElsBJ cinf = viga_menor_inercia_els_bj("SFF", s, n);
          // From here tmin and tmax hold the stresses at infinity, so the time-zero record has to
          // be written before this call.
          suma_tiempo_infinito_bj(tmin, mininf.M, mininf.V, min0.M, min0.V, ninf, rc, cinf.y,
                                  cinf.I, g, p);
          suma_tiempo_infinito_bj(tmax, maxinf.M, maxinf.V, max0.M, max0.V, ninf, rc, cinf.y,
                                  cinf.I, g, p);
          escribe_registro_plastificacion_bj(infinito, izquierda, letra, tmin, tmax, lim_a, lim_c);
        }
      }
    }
    cero.cierra();
    infinito.cierra();
  }
  muestra_en_salida(barra_paso, "Posproceso acabado");
  muestra_en_salida(barra_accion, "");
}
