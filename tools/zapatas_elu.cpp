// Bottom reinforcement of spread footings at ULS.
//
// Per combination the factored axial force takes the footing's weight (gamma_f 25 A B H), the
// shears add their moments over the depth, and the contact-pressure solver of the footing gives
// the pressure plane. The quarter of the footing next to the most compressed corner carries a
// pressure that falls linearly from sigma_max at the corner to zero at depth fn; its resultant and
// its distances to the centre lines give the moments per metre at the sections 0.15 times the
// column dimension inside the column faces, and a rectangular-block design of a 1 m strip gives
// the reinforcement each way. The largest of each footing goes to the summary.

#include "tools/zapatas_elu.hpp"

#include <algorithm>
#include <cmath>

#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/numericos.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/cimentacion.hpp"

namespace tools {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Slopes closer than this are taken as parallel.
constexpr double kToleranciaParalelas = 1e-8;
// Cover of the bottom and of the top reinforcement (m).
constexpr double kRecubrimiento = 0.05;
constexpr double kPesoHormigon = 25.0;  // kN/m3
constexpr int kModuloCimentaciones = 24;

std::string celda_fila(const std::vector<std::string>& celdas, std::size_t i) {
  return i < celdas.size() ? celdas[i] : std::string();
}

std::string sufijo_minima(bool minima) { return minima ? " m" : "  "; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Reading the grids

CombinacionELU lee_combinacion_elu(std::vector<std::string>& celdas) {
  if (celdas.size() < 10) celdas.resize(10);
  CombinacionELU c;
  c.texto_zapata = celdas[0];
  lee_entero_flag(celdas[0], c.zapata, c.zapata_legible);
  if (recorta(celdas[2]).empty()) celdas[2] = "N";
  const std::string s = copia(recorta(celdas[2]), 1, 1);
  c.sismo = s == "S" || s == "s";
  bool todo = c.zapata_legible;
  double* destinos[] = {&c.ap, &c.bp, &c.Nd, &c.Vyd, &c.Vzd, &c.Myd, &c.Mzd};
  for (std::size_t k = 0; k < 7; ++k) {
    bool ok = false;
    lee_real_flag(celdas[3 + k], *destinos[k], ok);
    todo = todo && ok;
  }
  c.legible = todo;
  return c;
}

LecturaResumen lee_fila_resumen_zapata(const std::vector<std::string>& celdas,
                                       ZapataDimensionada& fila) {
  bool ok = false;
  lee_entero_aviso(celda_fila(celdas, 0), fila.zapata, "Error leyendo el número de la cimentación",
                   ok);
  if (!ok) return LecturaResumen::NumeroIlegible;
  static const char* const kMensajes[] = {"Error leyendo la dimensión longitudinal de la zapata",
                                          "Error leyendo la dimensión transversal de la zapata",
                                          "Error leyendo lel canto de la zapata"};
  double* destinos[] = {&fila.dim.A, &fila.dim.B, &fila.dim.H};
  for (std::size_t k = 0; k < 3; ++k) {
    lee_real_aviso(celda_fila(celdas, 1 + k), *destinos[k], kMensajes[k], ok);
    if (!ok) return LecturaResumen::DimensionIlegible;
  }
  return LecturaResumen::Leida;
}

void busca_dimensiones_zapata(const std::vector<ZapataDimensionada>& resumen, int zapata,
                              DimensionesZapata& dim, bool& encontrada) {
  encontrada = false;
  for (const auto& fila : resumen) {
    if (fila.zapata == zapata) {
      dim = fila.dim;
      encontrada = true;
      return;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Geometry of the quarter and the design moments

void interseccion_rectas(double x1, double y1, double m1, double x2, double y2, double m2,
                         double& x, double& y) {
  if (std::fabs(m2 - m1) <= kToleranciaParalelas) {
    muestra_mensaje("No se encuentra interseccion");
    x = 0.0;
    y = 0.0;
    return;
  }
  x = (m2 * x2 - m1 * x1 + y1 - y2) / (m2 - m1);
  y = y2 + m2 * (x - x2);
}

void calcula_cuadrante_zapata(const DimensionesZapata& dim, double beta_grados, double fn,
                              double sigma_max, double ymax, double& F, double& P, double& xA,
                              double& yB) {
  const double A = dim.A, B = dim.B;
  const double beta = beta_grados * kPi / 180.0;
  const double m_paralela = tangente_segura(beta - kPi);
  const double m_normal = tangente_segura(beta + kPi / 2.0);
  // Feet of the normal through the centre on the lines parallel to the neutral axis through the
  // corner, the middle of side x = A and the middle of side y = 0.
  double x1, y1, x2, y2, x3, y3;
  interseccion_rectas(A, 0.0, m_paralela, A / 2, B / 2, m_normal, x1, y1);
  interseccion_rectas(A, B / 2, m_paralela, A / 2, B / 2, m_normal, x2, y2);
  interseccion_rectas(A / 2, 0.0, m_paralela, A / 2, B / 2, m_normal, x3, y3);
  const double d1 = distancia_puntos(x1, y1, x2, y2);
  const double d2 = distancia_puntos(x1, y1, x3, y3);
  // Linear decrease from the corner; nothing beyond the compressed depth (nor without one).
  auto presion = [&](double distancia) {
    return fn > 0.0 && distancia <= fn ? sigma_max * (fn - distancia) / fn : 0.0;
  };
  const double s1 = presion(d1);
  const double s2 = presion(d2);
  const double sc = presion(ymax);
  const double qA = (sigma_max + s1) / 2;
  const double qAc = (s2 + sc) / 2;
  const double qB = (sigma_max + s2) / 2;
  const double qBc = (s1 + sc) / 2;
  P = (qA + qAc) / 2;
  F = P * A * B / 4;
  // Without pressure the resultant is null; its point is then taken at the quarter's centre.
  xA = qA + qAc != 0.0 ? (2 * qA + qAc) * (A / 6) / (qA + qAc) : A / 4;
  yB = qB + qBc != 0.0 ? (2 * qB + qBc) * (B / 6) / (qB + qBc) : B / 4;
}

namespace {

// Moment per metre about a section at s from the centre line of a half footing of length L whose
// pressure per metre has the resultant R (kN/m) at c from the centre line, less the uniform
// pressure g: the integral from s to L of (q(t) - g) (t - s) dt. The pressure is the linear one
// with that resultant, q0 at the centre line and q1 at the edge; between the section and the
// edge it is a trapezoid from q(s) to q1. A section at or beyond the edge carries nothing.
double momento_voladizo(double R, double c, double L, double s, double g) {
  if (!(s < L)) return 0.0;
  const double q1 = 6 * R * c / (L * L) - 2 * R / L;
  const double q0 = 2 * R / L - q1;
  const double qs = q0 + (q1 - q0) * s / L;
  const double l = L - s;
  return l * l * (qs + 2 * q1) / 6 - g * l * l / 2;
}

}  // namespace

void calcula_momentos_zapata(const DimensionesZapata& dim, double ap, double bp, double F,
                             double xA, double yB, double& MdL, double& MdT) {
  // The quarter's resultant spread over its width (A/2 or B/2) gives the pressure per metre of the
  // half footing next to the most compressed corner; the critical section lies 0.15 times the
  // column side inside its face, i.e. 0.35 times it from the centre line.
  const double g = kPesoHormigon * dim.H;
  MdL = momento_voladizo(F / (dim.A / 2), yB, dim.B / 2, 0.35 * ap, g);
  MdT = momento_voladizo(F / (dim.B / 2), xA, dim.A / 2, 0.35 * bp, g);
}

double angulo_eje_neutro_cuadrante(double beta_solver) { return 90.0 - beta_solver * 180.0 / kPi; }

// ---------------------------------------------------------------------------------------------
// Grid texts

std::array<std::string, 9> textos_resultado_elu(const ResultadoCombinacionELU& r) {
  return {formatea_fijo(r.MdL, 2),
          formatea_fijo(r.MdT, 2),
          formatea_fijo(r.AsL, 2) + sufijo_minima(r.minima_L),
          formatea_fijo(r.AsT, 2) + sufijo_minima(r.minima_T),
          formatea_fijo(r.sigma_max, 0),
          formatea_fijo(r.sigma_min, 0),
          formatea_fijo(r.fn, 2),
          formatea_fijo(r.ymax, 2),
          formatea_fijo(r.beta_grados, 2)};
}

std::array<std::string, 6> textos_resumen_elu(const ArmaduraZapata& a) {
  return {entero_a_texto(a.zapata),  formatea_fijo(a.dim.A, 2),   formatea_fijo(a.dim.B, 2),
          formatea_fijo(a.dim.H, 2), formatea_fijo(a.AsL_max, 2), formatea_fijo(a.AsT_max, 2)};
}

// ---------------------------------------------------------------------------------------------
// The run

namespace {

// Designs one combination (row i) of a footing of dimensions dim; false (after its message) when
// it cannot be designed.
bool disena_combinacion(const ParametrosELU& p, const CombinacionELU& c, int i,
                        const DimensionesZapata& dim, ResultadoCombinacionELU& r) {
  r = ResultadoCombinacionELU{};
  r.dim = dim;
  const double d = dim.H - kRecubrimiento;
  if (d <= kRecubrimiento) {
    muestra_mensaje(
        "La zapata " + c.texto_zapata +
        " tiene un canto que no permite dimensionar su armadura. Fila: " + entero_a_texto(i));
    return false;
  }
  r.NdTot = c.Nd - p.gamma_f * kPesoHormigon * dim.A * dim.B * dim.H;
  r.Myd_inf = std::fabs(c.Myd) + std::fabs(c.Vzd) * dim.H;
  r.Mzd_inf = std::fabs(c.Mzd) + std::fabs(c.Vyd) * dim.H;
  if (!(r.NdTot < 0.0)) {
    muestra_mensaje("La zapata " + c.texto_zapata + " no recibe axil de compresión en la fila " +
                    entero_a_texto(i) + ": no se dimensiona su armadura para esa combinación.");
    return false;
  }
  TTerreno terreno;
  TCimentacion zapata;
  zapata.A = dim.A;
  zapata.B = dim.B;
  zapata.H = dim.H;
  zapata.terreno = &terreno;
  double beta = 0, hc = 0, vmin = 0, vmax = 0, sigma_med = 0;
  zapata.CalculaPresiones(r.Myd_inf, r.Mzd_inf, r.NdTot, beta, hc, vmin, vmax, sigma_med,
                          r.sigma_min, r.sigma_max);
  // A load outside the footing has no pressure plane (the solver has said so): no design.
  if (!(hc > 0.0) || !(r.sigma_max > 0.0)) return false;
  r.beta_grados = beta * 180.0 / kPi;
  r.fn = hc;
  r.ymax = vmax;
  double P = 0;
  calcula_cuadrante_zapata(dim, angulo_eje_neutro_cuadrante(beta), r.fn, r.sigma_max, r.ymax, r.F,
                           P, r.xA, r.yB);
  calcula_momentos_zapata(dim, c.ap, c.bp, r.F, r.xA, r.yB, r.MdL, r.MdT);
  const double gc = c.sismo ? p.gamma_c_acc : p.gamma_c;
  const double gs = c.sismo ? p.gamma_s_acc : p.gamma_s;
  double compresion = 0;
  dimensiona_flexion_rectangular(compresion, r.AsT, r.minima_T, 1.0, d, kRecubrimiento, p.fck,
                                 p.fyk, gc, gs, r.MdT);
  dimensiona_flexion_rectangular(compresion, r.AsL, r.minima_L, 1.0, d, kRecubrimiento, p.fck,
                                 p.fyk, gc, gs, r.MdL);
  // Nothing that is not a number reaches the grid or the file: a value that cannot be computed
  // ends the run naming the combination and the data it comes from.
  const std::string que = "la zapata " + c.texto_zapata + " en la fila " + entero_a_texto(i);
  for (double v : {r.NdTot, r.Myd_inf, r.Mzd_inf, r.sigma_max, r.sigma_min, r.fn, r.ymax, r.MdL,
                   r.MdT})
    exige_finito(v, "las presiones y los momentos de " + que,
                 "sus esfuerzos y dimensiones no dan un valor finito");
  const std::string materiales = "fck = " + formatea_general(p.fck) + " MPa, fyk = " +
                                 formatea_general(p.fyk) + " MPa, gammac = " +
                                 formatea_general(gc) + ", gammas = " + formatea_general(gs);
  exige_finito(r.AsL, "la armadura longitudinal de " + que, materiales);
  exige_finito(r.AsT, "la armadura transversal de " + que, materiales);
  r.calculada = true;
  return true;
}

}  // namespace

ResultadoELU dimensiona_armadura_zapatas(const ParametrosELU& p,
                                         const std::vector<CombinacionELU>& combinaciones,
                                         const std::vector<ZapataDimensionada>& resumen,
                                         const std::vector<int>& omitidas) {
  ResultadoELU res;
  res.filas.resize(combinaciones.size());
  ArmaduraZapata grupo;
  bool grupo_calculado = false;
  const int n = static_cast<int>(combinaciones.size());
  for (int i = 1; i <= n; ++i) {
    const CombinacionELU& c = combinaciones[i - 1];
    const bool omitida =
        c.zapata_legible && std::find(omitidas.begin(), omitidas.end(), c.zapata) != omitidas.end();
    if (!omitida) {
      DimensionesZapata dim;
      bool encontrada = false;
      if (c.zapata_legible) busca_dimensiones_zapata(resumen, c.zapata, dim, encontrada);
      if (!encontrada) {
        muestra_mensaje("La zapata " + c.texto_zapata +
                        " no se ha dimensionado en ELS por lo que se " +
                        "desconocen sus dimensiones y no se puede dimensionar su armadura");
      } else if (!c.legible) {
        muestra_mensaje("Error en la lectura en los Esfuerzos.  Fila: " + entero_a_texto(i));
        res.detenida = true;
        res.fila_detenida = i;
        return res;
      } else {
        ResultadoCombinacionELU& r = res.filas[i - 1];
        if (disena_combinacion(p, c, i, dim, r)) {
          if (!grupo_calculado) grupo = ArmaduraZapata{c.zapata, dim, 0.0, 0.0};
          grupo_calculado = true;
          grupo.AsL_max = std::max(grupo.AsL_max, r.AsL);
          grupo.AsT_max = std::max(grupo.AsT_max, r.AsT);
        }
      }
    }
    // A group ends at the last row or before a row whose footing number reads and differs. A
    // group without a designed combination has no summary row: it would show another footing's
    // dimensions with no reinforcement.
    const bool fin_grupo =
        i == n || (combinaciones[i].zapata_legible && combinaciones[i].zapata != c.zapata);
    if (fin_grupo) {
      if (grupo_calculado) res.resumen.push_back(grupo);
      grupo_calculado = false;
    }
  }
  return res;
}

ResultadoELU ejecuta_dimensionamiento_elu(const std::string& carpeta, const std::string& raiz,
                                          const ParametrosELU& p,
                                          const std::vector<CombinacionELU>& combinaciones,
                                          const std::vector<ZapataDimensionada>& resumen,
                                          const std::vector<int>& omitidas) {
  // Computed whole before the file is opened: a run that stops or leaves a combination without
  // its reinforcement leaves the previous file as it was.
  ResultadoELU res = dimensiona_armadura_zapatas(p, combinaciones, resumen, omitidas);
  if (!existe_archivo(carpeta + raiz + ".RES.ELS")) return res;
  const std::string ruta = carpeta + raiz + ".RES.ELU";
  std::string sin_armadura;
  for (std::size_t i = 0; i < res.filas.size(); ++i)
    if (!res.filas[i].calculada)
      sin_armadura += (sin_armadura.empty() ? "" : ", ") + entero_a_texto(i + 1);
  if (res.detenida || !sin_armadura.empty()) {
    muestra_mensaje("No se escribe " + ruta_pantalla(ruta) + ": " +
                    (res.detenida ? "el cálculo se detuvo en la fila " +
                                        entero_a_texto(res.fila_detenida)
                                  : "no se ha dimensionado la armadura de la fila " +
                                        sin_armadura) +
                    ".");
    return res;
  }
  TArchivoTexto f;
  crea_archivo(f, ruta);
  if (!f.abierto()) return res;
  escribe_o_descarta(ruta, f, [&] {
    escribe_cabecera_res_elu(f, p);
    for (std::size_t i = 0; i < combinaciones.size(); ++i)
      escribe_combinacion_res_elu(f, combinaciones[i], res.filas[i]);
    escribe_resumen_res_elu(f, res.resumen);
    f.cierra();
  });
  res.archivo_escrito = true;
  return res;
}

// ---------------------------------------------------------------------------------------------
// The result file

void escribe_cabecera_res_elu(TArchivoTexto& f, const ParametrosELU& p) {
  escribe_cabecera_listado(f, "", kModuloCimentaciones, 0);
  f.escribe_linea();
  f.escribe_linea("1. DATOS ELU");
  f.escribe_linea();
  f.escribe_linea("[MATERIALES Y COEFICIENTES DE SEGURIDAD]");
  f.escribe_linea("...");
  f.escribe_linea("Coeficiente de mayoración del peso propio = " + formatea_fijo(p.gamma_f, 2));
  f.escribe_linea("Resistencia característica del hormigón fck [MPa] = " + formatea_fijo(p.fck, 0));
  f.escribe_linea("Resistencia característica del acero fyk [MPa] = " + formatea_fijo(p.fyk, 0));
  f.escribe_linea("Coeficiente de minoración del hormigón (Sit. Persistente) = " +
                  formatea_fijo(p.gamma_c, 2));
  f.escribe_linea("Coeficiente de minoración del acero (Sit. Persistente) = " +
                  formatea_fijo(p.gamma_s, 2));
  f.escribe_linea("Coeficiente de minoración del hormigón (Sit. Accidental) = " +
                  formatea_fijo(p.gamma_c_acc, 2));
  f.escribe_linea("Coeficiente de minoración del acero (Sit. Accidental) = " +
                  formatea_fijo(p.gamma_s_acc, 2));
  f.escribe_linea();
  f.escribe_linea("2. DIMENSIONAMIENTO");
  f.escribe_linea();
  f.escribe_linea("[DIMENSIOMAMIENTO ELU]");
  f.escribe_linea(
      "No.Cim  Acc.   Nd         Vyd      Vzd      Myd        Mzd         A         B         H  "
      "       ap       bp");
  f.escribe_linea(
      "              [kN]        [kN]     [kN]     [kNm]      [kNm]      [m]       [m]       [m]  "
      "      [m]      [m]");
  f.escribe_linea(
      "              NdTot     Myd,inf   Mdz,inf    SMax       Smin       MdL      MdT       AsL  "
      "      AsT");
  f.escribe_linea(
      "              [kN]       [kNm]     [kNm]    [kN/m2]    [kN/m2]    [kN/m]   [kN/m]    "
      "[cm2/m]    [cm2/m]");
  f.escribe_linea("....");
}

void escribe_combinacion_res_elu(TArchivoTexto& f, const CombinacionELU& c,
                                 const ResultadoCombinacionELU& r) {
  std::string l1 = alinea_derecha(entero_a_texto(c.zapata), 8) + " " + (c.sismo ? "S" : "N");
  for (double v : {c.Nd, c.Vyd, c.Vzd, c.Myd, c.Mzd, r.dim.A, r.dim.B, r.dim.H, c.ap, c.bp})
    l1 += " " + formatea_fijo(v, 2, 9);
  f.escribe_linea(l1);
  std::string l2 = std::string(11, ' ') + formatea_fijo(r.NdTot, 2, 9);
  for (double v : {r.Myd_inf, r.Mzd_inf, r.sigma_max, r.sigma_min, r.MdL, r.MdT, r.AsL})
    l2 += " " + formatea_fijo(v, 2, 9);
  l2 += sufijo_minima(r.minima_L) + " " + formatea_fijo(r.AsT, 2, 7) + sufijo_minima(r.minima_T);
  f.escribe_linea(l2);
}

void escribe_resumen_res_elu(TArchivoTexto& f, const std::vector<ArmaduraZapata>& resumen) {
  f.escribe_linea();
  f.escribe_linea("3. CUADRO RESUMEN DEL DIMENSIONAMIENTO");
  f.escribe_linea();
  f.escribe_linea("[DIMENSIONES Y ARMADURA]");
  f.escribe_linea("No. Cim      A           B        H        AsL         AsT");
  f.escribe_linea("            [m]         [m]      [m]      [cm2/m]    [cm2/m]");
  f.escribe_linea(".....");
  for (const auto& a : resumen) {
    std::string l = alinea_derecha(entero_a_texto(a.zapata), 8);
    for (double v : {a.dim.A, a.dim.B, a.dim.H, a.AsL_max, a.AsT_max})
      l += " " + formatea_fijo(v, 2, 9);
    f.escribe_linea(l);
  }
}

// ---------------------------------------------------------------------------------------------
// Reading the file back

std::string ruta_res_elu(const std::string& ruta_els) {
  const int n = longitud(ruta_els);
  return copia(ruta_els, 1, std::max(0, n - 4)) + ".ELU";
}

namespace {

// Moves the file to the line after the first one that is exactly `marca`.
bool abre_tras_marca(TArchivoTexto& f, const std::string& ruta, const std::string& marca) {
  f.cierra();
  f.asigna(ruta);
  if (!f.abre_lectura()) return false;
  bool encontrada = false;
  cabecera_exacta(marca, f, encontrada);
  return encontrada;
}

std::string mensaje_sin_marca(const std::string& cabecera, const std::string& ruta) {
  return "No se encuentra la cabecera " + cabecera + " en " + ruta + "\r" +
         "No se cargan estos valores";
}

}  // namespace

DatosLeidosELU lee_res_elu(const std::string& ruta_elu) {
  DatosLeidosELU datos;
  if (!existe_archivo(ruta_elu)) {
    muestra_mensaje("No existe el fichero " + ruta_elu + "\r" + "." +
                    "No se cargan los datos de ELU.");
    return datos;
  }
  datos.existe = true;
  TArchivoTexto f;
  if (abre_tras_marca(f, ruta_elu, "...")) {
    datos.parametros_leidos = true;
    for (int k = 0; k < 7 && !f.fin_archivo(); ++k) {
      int n = 0;
      TCampos campos;
      separa_campos(f.lee_linea(), ' ', n, campos);
      datos.parametros.push_back(n > 0 ? campos[n] : std::string());
    }
  } else {
    muestra_mensaje(mensaje_sin_marca("...[MATERIALES Y COEFICIENTES DE SEGURIDAD]", ruta_elu));
  }
  if (abre_tras_marca(f, ruta_elu, "....")) {
    datos.cargas_leidas = true;
    int numero = 0;
    while (!f.fin_archivo()) {
      int n = 0;
      TCampos campos;
      separa_campos(f.lee_linea(), ' ', n, campos);
      if (n < 1) break;
      ++numero;
      // ap and bp close the line; a line too short for them gives empty cells.
      const auto campo = [&](int k) { return k >= 1 && k <= n ? campos[k] : std::string(); };
      datos.filas.push_back({campo(1), entero_a_texto(numero), campo(2), campo(n - 1), campo(n),
                             campo(3), campo(4), campo(5), campo(6), campo(7)});
      if (!f.fin_archivo()) f.salta_linea();
    }
  } else {
    muestra_mensaje(mensaje_sin_marca("....[DIMENSIOMAMIENTO ELU]", ruta_elu));
  }
  f.cierra();
  return datos;
}

}  // namespace tools
