// The materials object: material files, the standard laws, law evaluation and the procedural
// reader of the older programs.

#include "section/materiales.hpp"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/hormigon.hpp"
#include "section/rutinas_seccion.hpp"

namespace {

const std::string kCabeceraMateriales = "**MATERIALES";
constexpr int kMaxPuntosRama = kMaxPuntoLey + 1;  // points 0..50
// The thickness table's units in the file (mm, MPa) against the law's (m, kN/m2).
constexpr double kMilimetrosPorMetro = 1000.0;
constexpr double kKilopascalesPorMegapascal = 1000.0;

using TablaRama = TablaFija<double, 0, kMaxPuntoLey>;

// A folder with its trailing "\" (an empty folder stays empty: the name is then taken in the
// current folder, not at the root).
std::string con_barra(const std::string& carpeta) {
  if (carpeta.empty() || termina_en(carpeta, "\\")) return carpeta;
  return carpeta + "\\";
}

// Sets a branch to the given (strain, stress) points.
void fija_rama(TablaRama& tensiones, TablaRama& deformaciones, int& num,
               std::initializer_list<std::pair<double, double>> puntos) {
  int i = 0;
  for (const auto& [e, s] : puntos) {
    deformaciones[i] = e;
    tensiones[i] = s;
    ++i;
  }
  num = i;
}

void fija_compresion(ecuacion_constitutiva& ley,
                     std::initializer_list<std::pair<double, double>> puntos) {
  fija_rama(ley.tensiones_compresion, ley.deformaciones_compresion, ley.num_puntos_compresion,
            puntos);
}

void fija_traccion(ecuacion_constitutiva& ley,
                   std::initializer_list<std::pair<double, double>> puntos) {
  fija_rama(ley.tensiones_traccion, ley.deformaciones_traccion, ley.num_puntos_traccion, puntos);
}

// Refuses a branch count that does not fit the table of points 0..50 (reported as the index of
// its last point, worked out wide so that any count a file gives can be reported).
void comprueba_num_puntos(int num) {
  if (num < 0 || num > kMaxPuntosRama)
    lanza_fuera_de_rango(static_cast<long long>(num) - 1, 0, kMaxPuntoLey);
}

// One branch of a material file: the line "<count> <switch>" and the count lines "<stress>
// <strain>". Only a switch of 0 marks the branch's last strain as a failure strain. A count that
// does not fit the points 0..50 ends the request before any point is read; with `avisa` the
// procedural readers' warning comes first.
void lee_rama(TArchivoTexto& f, int& num, bool& rotura, TablaRama& tensiones,
              TablaRama& deformaciones, bool avisa) {
  const int n = f.lee_entero();
  const int interruptor = f.lee_entero();
  f.salta_linea();
  if (avisa && n > kMaxPuntosRama)
    muestra_mensaje("El número de tramos de la ecuación constitutiva, (" + entero_a_texto(n) +
                    ") supera el número máximo permitido (" + entero_a_texto(kMaxPuntoLey) +
                    "). El resultado del cálculo será erróneo.");
  comprueba_num_puntos(n);
  num = n;
  rotura = interruptor == 0;
  for (int i = 0; i < n; ++i) {
    tensiones[i] = f.lee_real();
    deformaciones[i] = f.lee_real();
    f.salta_linea();
  }
}

// The lines of one branch as the writer puts them.
void escribe_rama(std::vector<std::string>& lineas, int num, bool rotura,
                  const TablaRama& tensiones, const TablaRama& deformaciones) {
  comprueba_num_puntos(num);
  lineas.push_back(entero_a_texto(num) + " " + (rotura ? "0" : "1"));
  for (int i = 0; i < num; ++i)
    lineas.push_back(formatea_fijo(tensiones[i], 3, 10) + " " +
                     formatea_fijo(deformaciones[i], 6, 10));
}

// The first field of a text read as a real; false when it is not a number.
bool primer_real(const std::string& linea, double& valor) {
  bool ok = false;
  double v = 0.0;
  lee_real_flag(linea, v, ok);
  if (ok) valor = v;
  return ok;
}

// Header search without a log: a line beginning with the header; missing, the halting message.
void busca_cabecera_sin_log(const std::string& cab, TArchivoTexto& f) {
  while (!f.fin_archivo()) {
    if (empieza_por(f.lee_linea(), cab)) return;
  }
  muestra_error_ok("No se encontró " + cab + " en " + ruta_pantalla(f.nombre()));
  detiene_programa();
}

// Stress at strain e between points i-1 and i of a branch.
double interpola_segmento(const TablaRama& tensiones, const TablaRama& deformaciones, int i,
                          double e) {
  const double e0 = deformaciones[i - 1];
  const double e1 = deformaciones[i];
  const double s0 = tensiones[i - 1];
  const double s1 = tensiones[i];
  if (e1 == e0) return s1;  // a vertical step: its upper stress
  return s0 + (s1 - s0) * (e - e0) / (e1 - e0);
}

// Cuts a branch at strain `limite`: the first point that reaches it (`alcanza`) becomes the cut
// point and the last of the branch.
template <class Alcanza>
void recorta_rama(TablaRama& tensiones, TablaRama& deformaciones, int& num, double limite,
                  Alcanza alcanza) {
  for (int i = 0; i < num; ++i) {
    if (!alcanza(limite, deformaciones[i])) continue;
    if (i >= 1) {
      const double s = interpola_segmento(tensiones, deformaciones, i, limite);
      num = i + 1;
      deformaciones[i] = limite;
      tensiones[i] = s;
    }
    return;
  }
}

// Caps a branch's stresses at `tope` (signed: negative for compression).
void ajusta_rama(TablaRama& tensiones, TablaRama& deformaciones, int num, double tope) {
  for (int i = 0; i < num; ++i) {
    if (std::fabs(tensiones[i]) <= std::fabs(tope)) continue;
    if (i >= 1 && std::fabs(tensiones[i] - tensiones[i - 1]) > 0.00001 &&
        std::fabs(tope - tensiones[i - 1]) > 0.00001) {
      deformaciones[i] = deformaciones[i - 1] + (deformaciones[i] - deformaciones[i - 1]) *
                                                    (tope - tensiones[i - 1]) /
                                                    (tensiones[i] - tensiones[i - 1]);
    }
    tensiones[i] = tope;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Material files

double peso_especifico_por_defecto(const std::string& nombre) {
  if (empieza_por(nombre, "C") || empieza_por(nombre, "H")) return 25.0;
  if (empieza_por(nombre, "B") || empieza_por(nombre, "S") || empieza_por(nombre, "RS"))
    return 78.5;
  return 0.0;
}

void TMateriales::LeeMaterial(int n) {
  ecuacion_constitutiva& destino = leyes[n];
  // Read into a copy: a file that ends the request half-way leaves the law as it was.
  ecuacion_constitutiva ley = destino;
  carpeta = con_barra(carpeta);
  const std::string ruta = carpeta + ley.nombre + ".MAT";

  TArchivoTexto f;
  abre_lectura(f, ruta);
  if (!f.abierto()) detiene_programa();  // the opener has said why
  if (archivo_log.empty())
    busca_cabecera_sin_log(kCabeceraMateriales, f);
  else
    cabecera_log(kCabeceraMateriales, f, archivo_log);

  ley.modulo = f.lee_real();
  f.salta_linea();
  lee_rama(f, ley.num_puntos_compresion, ley.rotura_compresion, ley.tensiones_compresion,
           ley.deformaciones_compresion, false);
  lee_rama(f, ley.num_puntos_traccion, ley.rotura_traccion, ley.tensiones_traccion,
           ley.deformaciones_traccion, false);

  // Strength and thickness steps: "<strength> <t mm>|<f MPa> ...".
  const std::string linea = f.lee_linea();
  TCampos campos;
  int num_campos = 0;
  separa_campos(linea, ' ', num_campos, campos);
  ley.resistencia = 1.0;
  primer_real(campos[1], ley.resistencia);
  ley.tabla_espesores.clear();
  ley.tabla_resistencias.clear();
  for (int k = 2; k <= num_campos; ++k) {
    TCampos par;
    int num_par = 0;
    separa_campos(campos[k], '|', num_par, par);
    double espesor = 0.0;
    double resistencia = 0.0;
    if (num_par == 2 && convierte_real(par[1], espesor) && convierte_real(par[2], resistencia)) {
      ley.tabla_espesores.push_back(espesor / kMilimetrosPorMetro);
      ley.tabla_resistencias.push_back(resistencia * kKilopascalesPorMegapascal);
    }
  }

  ley.coef_auxiliar = f.lee_real();
  f.salta_linea();
  ley.coef_parcial = f.lee_real();
  f.salta_linea();

  // The weight line is optional.
  double peso = 0.0;
  if (!f.fin_archivo() && primer_real(f.lee_linea(), peso))
    ley.peso_especifico = peso;
  else
    ley.peso_especifico = peso_especifico_por_defecto(ley.nombre);
  f.cierra();
  destino = std::move(ley);
}

void TMateriales::EscribeMaterial(int n) {
  ecuacion_constitutiva& ley = leyes[n];
  carpeta = con_barra(carpeta);
  const std::string ruta = carpeta + ley.nombre + ".MAT";

  // Every line is built first, so that a law that cannot be written leaves no half file.
  if (ley.tabla_resistencias.size() != ley.tabla_espesores.size())
    lanza_fuera_de_rango(ley.tabla_resistencias.longitud(), ley.tabla_espesores.longitud(),
                         ley.tabla_espesores.longitud());
  std::vector<std::string> lineas;
  lineas.push_back(kCabeceraMateriales);
  lineas.push_back(formatea_fijo(ley.modulo, 3, 10));
  escribe_rama(lineas, ley.num_puntos_compresion, ley.rotura_compresion, ley.tensiones_compresion,
               ley.deformaciones_compresion);
  escribe_rama(lineas, ley.num_puntos_traccion, ley.rotura_traccion, ley.tensiones_traccion,
               ley.deformaciones_traccion);
  // The strength, then each item of the thickness table followed by a blank: a law without a
  // table ends the line with its strength. The law holds the table in m and kN/m2, the file in
  // mm and MPa.
  std::string tabla = formatea_fijo(ley.resistencia, 3);
  if (!ley.tabla_espesores.empty()) tabla += " ";
  for (int i = 0; i < ley.tabla_espesores.longitud(); ++i)
    tabla += formatea_fijo(ley.tabla_espesores[i] * kMilimetrosPorMetro, 2) + "|" +
             formatea_fijo(ley.tabla_resistencias[i] / kKilopascalesPorMegapascal, 2) + " ";
  lineas.push_back(tabla);
  lineas.push_back(formatea_fijo(ley.coef_auxiliar, 3));
  lineas.push_back(formatea_fijo(ley.coef_parcial, 3));
  if (!(ley.peso_especifico > 0.0 && ley.peso_especifico < 1000.0))
    ley.peso_especifico = peso_especifico_por_defecto(ley.nombre);
  lineas.push_back(formatea_fijo(ley.peso_especifico, 3));

  TArchivoTexto f;
  crea_archivo(f, ruta);
  for (const std::string& l : lineas) f.escribe_linea(l);
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// Evaluation

double interpola_tabla_lineal(const TMateriales& materiales, int n, double e) {
  const ecuacion_constitutiva& ley = materiales.leyes[n];
  const bool traccion = e >= 0.0;
  const TablaRama& tensiones = traccion ? ley.tensiones_traccion : ley.tensiones_compresion;
  const TablaRama& deformaciones =
      traccion ? ley.deformaciones_traccion : ley.deformaciones_compresion;
  const int num = traccion ? ley.num_puntos_traccion : ley.num_puntos_compresion;
  if (num < 2) return 0.0;
  for (int i = 1; i < num && i <= kMaxPuntoLey; ++i) {
    const double d = deformaciones[i];
    const bool alcanzado = traccion ? e <= d : e >= d;
    if (alcanzado || std::fabs(e - d) < 0.0000001)
      return interpola_segmento(tensiones, deformaciones, i, e);
  }
  return 0.0;
}

// ---------------------------------------------------------------------------------------------
// Standard laws

void TMateriales::DefineHormigonParabolaRectangulo(int n, const std::string& sufijo, double fck,
                                                   double gamma, double alfa) {
  ecuacion_constitutiva& ley = leyes[n];
  THormigon h;
  h.fck = fck;
  const double eps_c2 = h.CalculaEpsC2();
  const double eps_cu2 = h.CalculaEpsCu2();
  const double exponente = h.CalculaExponenteN();
  if (ley.nombre.empty()) ley.nombre = "HA-" + formatea_fijo(fck, 0) + sufijo;
  ley.modulo = h.CalculaEcm(28.0) * 1e6;
  ley.resistencia = fck * 1000.0;

  const double fcd = alfa * fck / gamma * 1000.0;
  for (int i = 0; i <= 11; ++i) {
    const double e = -eps_c2 * i / 11.0;
    ley.deformaciones_compresion[i] = e;
    ley.tensiones_compresion[i] =
        i == 11 ? -fcd : -(1.0 - std::pow(1.0 - std::fabs(e) / eps_c2, exponente)) * fcd;
  }
  ley.deformaciones_compresion[12] = -eps_cu2;
  ley.tensiones_compresion[12] = ley.tensiones_compresion[11];
  ley.num_puntos_compresion = 13;
  fija_traccion(ley, {{0.0, 0.0}, {0.000001, 0.0}});
  ley.rotura_compresion = true;
  ley.rotura_traccion = false;
}

void TMateriales::DefineHormigonSargin(int n, bool con_traccion, double fck, double gamma,
                                       double /*no_usado*/, double factor_fct, int num_puntos,
                                       const std::string& sufijo) {
  ecuacion_constitutiva& ley = leyes[n];
  if (num_puntos < 2 || num_puntos > kMaxPuntosRama)
    lanza_fuera_de_rango(num_puntos, 2, kMaxPuntosRama);
  THormigon h;
  h.fck = fck;
  const double fcm = h.CalculaFcm(28.0);
  const double ecm = h.CalculaEcm(28.0);  // GPa
  const double eps_c1 = h.CalculaEpsC1();
  const double eps_cu1 = h.CalculaEpsCu1();
  if (ley.nombre.empty()) {
    ley.nombre = "HA-SARGIN-" + formatea_general(fck) + sufijo;
    if (con_traccion) ley.nombre += "-TS";
  }
  ley.modulo = 1.05 * ecm * 1e6;
  ley.resistencia = fck * 1000.0;

  // k = 1.05 Ecm eps_c1 / fcm, with the modulus in MPa like the strength.
  const double k = 1.05 * ecm * 1000.0 * eps_c1 / fcm;
  for (int i = 0; i < num_puntos; ++i) {
    const double e = -eps_cu1 * i / (num_puntos - 1);
    const double eta = std::fabs(e) / eps_c1;
    ley.deformaciones_compresion[i] = e;
    ley.tensiones_compresion[i] =
        -fcm / gamma * (k * eta - eta * eta) / (1.0 + (k - 2.0) * eta) * 1000.0;
  }
  ley.num_puntos_compresion = num_puntos;
  if (con_traccion) {
    const double fct = h.CalculaFctm(28.0) * factor_fct;
    const double ec = ley.modulo / 1000.0;
    fija_traccion(ley, {{0.0, 0.0}, {fct / ec, fct * 1000.0 / gamma}, {0.002, 0.0}});
  } else {
    fija_traccion(ley, {{0.0, 0.0}, {0.000001, 0.0}});
  }
  ley.rotura_compresion = true;
  ley.rotura_traccion = false;
}

void TMateriales::DefineAceroElastoplastico(int n, bool con_traccion, double E, double fy) {
  ecuacion_constitutiva& ley = leyes[n];
  ley.modulo = E * 1000.0;
  ley.resistencia = fy * 1000.0;
  fija_compresion(ley, {{0.0, 0.0}, {-fy / E, -fy * 1000.0}});
  if (con_traccion)
    fija_traccion(ley, {{0.0, 0.0}, {fy / E, fy * 1000.0}});
  else
    fija_traccion(ley, {{0.0, 0.0}, {0.008, 0.0}});
  ley.rotura_compresion = true;
  ley.rotura_traccion = con_traccion;
}

void TMateriales::DefineAceroArmaduraB(int n, const std::string& sufijo, double E, double fyd,
                                       double eps_u, double gamma_s) {
  ecuacion_constitutiva& ley = leyes[n];
  if (ley.nombre.empty()) ley.nombre = "RS-B-" + formatea_general(fyd * gamma_s) + "-S" + sufijo;
  ley.modulo = E * 1000.0;
  ley.resistencia = fyd * gamma_s * 1000.0;
  fija_compresion(ley, {{0.0, 0.0}, {-fyd / E, -fyd * 1000.0}, {-eps_u / 1000.0, -fyd * 1000.0}});
  fija_traccion(ley, {{0.0, 0.0}, {fyd / E, fyd * 1000.0}, {eps_u / 1000.0, fyd * 1000.0}});
  ley.rotura_compresion = true;
  ley.rotura_traccion = true;
}

void TMateriales::DefineAceroArmaduraFy(int n, double E, double fyd, double k, double eps_ud,
                                        double eps_uk, double gamma_s) {
  ecuacion_constitutiva& ley = leyes[n];
  if (ley.nombre.empty()) {
    ley.nombre = "RS-FY-" + formatea_general(fyd * gamma_s);
    if (k > 1.0) ley.nombre += "-SH";
  }
  ley.modulo = E * 1000.0;
  ley.resistencia = fyd * gamma_s * 1000.0;
  // The hardening line from the yield point to k fyd at eps_uk, evaluated at eps_ud.
  double s = fyd * 1000.0;
  if (k != 1.0) {
    const double base = eps_uk / 1000.0 - fyd / E;
    if (base == 0.0) throw ErrorCalculo("División por cero");
    s = fyd * 1000.0 * (1.0 + (k - 1.0) * (eps_ud / 1000.0 - fyd / E) / base);
  }
  fija_compresion(ley, {{0.0, 0.0}, {-fyd / E, -fyd * 1000.0}, {-eps_ud / 1000.0, -s}});
  fija_traccion(ley, {{0.0, 0.0}, {fyd / E, fyd * 1000.0}, {eps_ud / 1000.0, s}});
  ley.rotura_compresion = true;
  ley.rotura_traccion = true;
}

void TMateriales::DefineRigidoPlastico(int n, double f, double peso) {
  ecuacion_constitutiva& ley = leyes[n];
  ley.nombre = "RP-" + formatea_general(f);
  ley.modulo = f * 1000.0 * 1e10;
  ley.resistencia = f * 1000.0;
  fija_compresion(ley, {{0.0, 0.0}, {-0.000001, -f * 1000.0}, {-0.1, -f * 1000.0}});
  fija_traccion(ley, {{0.0, 0.0}, {0.000001, f * 1000.0}, {0.1, f * 1000.0}});
  ley.rotura_compresion = true;
  ley.rotura_traccion = true;
  ley.peso_especifico = peso;
}

void TMateriales::DefineElastoplasticoEC(int n, double f, double peso) {
  ecuacion_constitutiva& ley = leyes[n];
  ley.nombre = "EC-" + formatea_general(f);
  ley.modulo = 2e8;
  ley.resistencia = f * 1000.0;
  fija_compresion(ley, {{0.0, 0.0}, {-f * 1000.0 / 2e8, -f * 1000.0}});
  fija_traccion(ley,
                {{0.0, 0.0}, {f * 1000.0 / 2e8, f * 1000.0}, {5.0 * f * 1000.0 / 2e8, f * 1000.0}});
  ley.rotura_compresion = true;
  ley.rotura_traccion = true;
  ley.peso_especifico = peso;
}

// ---------------------------------------------------------------------------------------------
// Changes of a law

void TMateriales::RecortaLey(int n, double ec, double et) {
  ecuacion_constitutiva& ley = leyes[n];
  recorta_rama(ley.tensiones_compresion, ley.deformaciones_compresion, ley.num_puntos_compresion,
               ec, [](double limite, double d) { return limite >= d; });
  recorta_rama(ley.tensiones_traccion, ley.deformaciones_traccion, ley.num_puntos_traccion, et,
               [](double limite, double d) { return d >= limite; });
}

void TMateriales::AjustaLeyEspesor(int n, double t) {
  ecuacion_constitutiva& ley = leyes[n];
  if (ley.tabla_espesores.empty()) return;
  if (ley.coef_parcial == 0.0) throw ErrorCalculo("División por cero");
  const double d =
      busca_escalon_tabla(ley.tabla_espesores, ley.tabla_resistencias, t) / ley.coef_parcial;
  ajusta_rama(ley.tensiones_compresion, ley.deformaciones_compresion, ley.num_puntos_compresion,
              -d);
  ajusta_rama(ley.tensiones_traccion, ley.deformaciones_traccion, ley.num_puntos_traccion, d);
}

// ---------------------------------------------------------------------------------------------
// Procedural reader

void lee_ley_procedural(TArchivoTexto& f, ecuacion_constitutiva& ley, bool avisa) {
  ecuacion_constitutiva leida = ley;
  leida.modulo = f.lee_real();
  f.salta_linea();
  lee_rama(f, leida.num_puntos_compresion, leida.rotura_compresion, leida.tensiones_compresion,
           leida.deformaciones_compresion, avisa);
  lee_rama(f, leida.num_puntos_traccion, leida.rotura_traccion, leida.tensiones_traccion,
           leida.deformaciones_traccion, avisa);
  leida.resistencia = f.lee_real();
  f.salta_linea();
  leida.coef_auxiliar = f.lee_real();
  f.salta_linea();
  leida.coef_parcial = f.lee_real();
  f.salta_linea();
  ley = std::move(leida);
}

void lee_material_procedural(const std::string& carpeta, const std::string& archivo,
                             ecuacion_constitutiva& ley) {
  const std::string ruta = carpeta + "\\" + archivo;
  TArchivoTexto f;
  abre_lectura_o_termina(f, ruta);
  busca_cabecera_seccion(f, kCabeceraMateriales);
  lee_ley_procedural(f, ley, true);
  f.cierra();
}
