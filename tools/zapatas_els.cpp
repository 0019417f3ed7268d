// Sizing of spread footings at SLS and its result file.
//
// Each combination is sized from scratch: first estimate, eccentricity bisections, rounding, then
// the growth loops. Every change of the dimensions is followed by a full evaluation (total axial
// force, base moments, pressures, sliding and overturning), so the results written always belong
// to the final dimensions.

#include "tools/zapatas_els.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/cimentacion.hpp"

namespace tools {

namespace {

// Bisection passes and their tolerance (m).
constexpr int kMaxBiseccion = 100;
constexpr double kToleranciaBiseccion = 0.001;
// Growth step of A (m).
constexpr double kPasoCrecimiento = 0.05;

// A footing that cannot be sized: its message has been built, the rest of its rows are skipped.
struct ZapataDetenida {
  std::string mensaje;
};

std::string texto_combinacion(const CombinacionELS& c) {
  return "Zapata " + entero_a_texto(c.zapata) + ", combinación " + entero_a_texto(c.combinacion);
}

class Dimensionado {
 public:
  Dimensionado(const ParametrosELS& p, CombinacionELS& c) : p_(p), c_(c) {
    terreno_.tension_admisible = p.tension_admisible;
    terreno_.coef_rozamiento = p.rozamiento;
    zapata_.terreno = &terreno_;
    r_ = c.relacion > 0.0 ? c.relacion : 1.0;
    f_ = c.accidental() ? p.factor_accidental : 1.0;
  }

  void calcula() {
    exige_esfuerzos_finitos();
    // First estimate.
    fija_A(primera_estimacion_zapata(c_.N, p_.tension_admisible, r_));
    double e = excentricidad();
    // Along A.
    if (e > A_ / 3.0) {
      double lo = A_, hi = 3.0 * e;
      fija_A((lo + hi) / 2.0);
      for (int k = 0; k < kMaxBiseccion; ++k) {
        e = excentricidad();
        if (e <= A_ / 3.0) hi = A_; else lo = A_;
        fija_A((lo + hi) / 2.0);
        if (std::fabs(hi - lo) < kToleranciaBiseccion) break;
      }
    }
    // Along B.
    if (e > B_ / 3.0) {
      double lo = B_, hi = 3.0 * e;
      fija_B((lo + hi) / 2.0);
      for (int k = 0; k < kMaxBiseccion; ++k) {
        e = excentricidad();
        if (e <= B_ / 3.0) hi = B_; else lo = B_;
        fija_B((lo + hi) / 2.0);
        if (std::fabs(hi - lo) < kToleranciaBiseccion) break;
      }
    }
    fija_A(redondea_005(A_));
    evalua();

    // Pressures: edge and mean limits (the mean one with the column's N alone), on a footing whose
    // resultant falls inside it. A footing still above them after every growth cannot meet them
    // (its own weight grows faster than its area: soft ground) and is not sized.
    for (int k = 0; k < kMaxCrecimientosZapata && !presiones_admisibles(); ++k) crece();
    if (vuelca_)
      throw ZapataDetenida{texto_combinacion(c_) + ": la resultante de las cargas cae fuera de "
                           "la zapata tras " + entero_a_texto(kMaxCrecimientosZapata) +
                           " aumentos de dimensiones (A = " + formatea_fijo(A_, 2) +
                           " m). No se dimensiona la zapata."};
    if (!presiones_admisibles())
      throw ZapataDetenida{
          texto_combinacion(c_) + ": no se alcanzan las tensiones admisibles del terreno tras " +
          entero_a_texto(kMaxCrecimientosZapata) + " aumentos de dimensiones (A = " +
          formatea_fijo(A_, 2) + " m: tensión máxima " + formatea_fijo(c_.sigma_max, 2) +
          " kN/m2 frente a " + formatea_fijo(p_.factor_punta * p_.tension_admisible * f_, 2) +
          ", tensión media sin el peso de la zapata " +
          formatea_fijo(std::fabs(c_.N) / (A_ * B_), 2) + " frente a " +
          formatea_fijo(p_.tension_admisible * f_, 2) + "). No se dimensiona la zapata."};

    // Sliding, then overturning: a footing still short of its safety after every growth is not
    // sized either, and its message gives the safety reached against the one asked.
    crece_hasta_seguridad(c_.gamma_d,
                          c_.accidental() ? p_.seg_deslizamiento_a : p_.seg_deslizamiento_p,
                          "al deslizamiento");
    crece_hasta_seguridad(c_.gamma_v, c_.accidental() ? p_.seg_vuelco_a : p_.seg_vuelco_p,
                          "al vuelco");

    c_.dim = {A_, B_, H_};
    c_.calculada = true;
  }

 private:
  void fija_A(double A) {
    A_ = A;
    B_ = A_ / r_;
    H_ = canto_zapata(A_, B_);
  }
  void fija_B(double B) {
    B_ = B;
    A_ = B_ * r_;
    H_ = canto_zapata(A_, B_);
  }
  // Loads that are no finite numbers would size a footing of no finite dimensions.
  void exige_esfuerzos_finitos() const {
    const std::pair<const char*, double> esfuerzos[] = {
        {"N", c_.N}, {"Vy", c_.Vy}, {"Vz", c_.Vz}, {"My", c_.My}, {"Mz", c_.Mz}};
    for (const auto& [nombre, valor] : esfuerzos)
      if (!std::isfinite(valor))
        throw ZapataDetenida{texto_combinacion(c_) + ": el esfuerzo " + nombre +
                             " no es un número finito. No se dimensiona la zapata."};
  }
  // Total axial force at the current size; a footing that is not compressed stops here, and so
  // does one whose loads are too large for any finite footing (1e300 kN).
  double axil_total() const {
    const double Ntot = c_.N - kPesoEspecificoZapata * A_ * B_ * H_;
    if (!std::isfinite(Ntot))
      throw ZapataDetenida{texto_combinacion(c_) + ": sus esfuerzos no dan una zapata de "
                           "dimensiones finitas. No se dimensiona la zapata."};
    if (!(Ntot < 0.0))
      throw ZapataDetenida{texto_combinacion(c_) + ": el axil total no es de compresión. No se "
                           "dimensiona la zapata."};
    return Ntot;
  }
  // Eccentricity of the head moments over the total axial force.
  double excentricidad() const {
    const double Ntot = axil_total();
    return std::sqrt(std::pow(c_.My / Ntot, 2) + std::pow(c_.Mz / Ntot, 2));
  }
  void evalua() {
    c_.Ntot = axil_total();
    c_.My_inf = std::fabs(c_.My) + std::fabs(c_.Vz) * H_;
    c_.Mz_inf = std::fabs(c_.Mz) + std::fabs(c_.Vy) * H_;
    zapata_.A = A_;
    zapata_.B = B_;
    zapata_.H = H_;
    c_.gamma_d = zapata_.CoeficienteDeslizamiento(c_.Ntot, c_.Vy, c_.Vz);
    c_.gamma_v = zapata_.CoeficienteVuelco(c_.My_inf, c_.Mz_inf, c_.Ntot);
    // A resultant on or past an edge (overturning factor 1 or less) tips the footing: it has no
    // contact pressures, so none are sought and the pressures are not admissible at this size.
    vuelca_ = !(c_.gamma_v > 1.0);
    if (vuelca_) {
      c_.sigma_med = std::fabs(c_.Ntot) / (A_ * B_);
      c_.sigma_min = c_.sigma_max = 0.0;
    } else {
      double beta, hc, vmin, vmax;
      zapata_.CalculaPresiones(-c_.My_inf, -c_.Mz_inf, c_.Ntot, beta, hc, vmin, vmax,
                               c_.sigma_med, c_.sigma_min, c_.sigma_max);
    }
    for (double v : {c_.My_inf, c_.Mz_inf, c_.sigma_max, c_.sigma_min, c_.sigma_med, c_.gamma_d,
                     c_.gamma_v})
      if (!std::isfinite(v))
        throw ZapataDetenida{texto_combinacion(c_) + ": sus esfuerzos no dan presiones ni "
                             "seguridades finitas. No se dimensiona la zapata."};
  }
  bool presiones_admisibles() const {
    return !vuelca_ && p_.factor_punta * p_.tension_admisible * f_ > c_.sigma_max &&
           p_.tension_admisible * f_ > std::fabs(c_.N) / (A_ * B_);
  }
  void crece() {
    fija_A(A_ + kPasoCrecimiento);
    evalua();
  }
  // Grows the footing until `seguridad` (kept up to date by evalua) reaches `minima`, at most
  // kMaxCrecimientosZapata steps; short of it then, the footing stops here.
  void crece_hasta_seguridad(const double& seguridad, double minima, const char* frente) {
    for (int k = 0; k < kMaxCrecimientosZapata && seguridad < minima; ++k) crece();
    if (seguridad < minima)
      throw ZapataDetenida{texto_combinacion(c_) + ": no se alcanza la seguridad frente " +
                           frente + " tras " + entero_a_texto(kMaxCrecimientosZapata) +
                           " aumentos de dimensiones (A = " + formatea_fijo(A_, 2) +
                           " m: seguridad " + formatea_fijo(seguridad, 2) + " frente a " +
                           formatea_fijo(minima, 2) + "). No se dimensiona la zapata."};
  }

  const ParametrosELS& p_;
  CombinacionELS& c_;
  TTerreno terreno_;
  TCimentacion zapata_;
  double r_ = 1.0, f_ = 1.0;
  double A_ = 0.0, B_ = 0.0, H_ = 0.0;
  bool vuelca_ = false;  // the resultant falls on or past an edge at the current size
};

// A row closes its group when it is the last one or the next one's valid number differs.
bool cierra_grupo(const std::vector<CombinacionELS>& cs, std::size_t i) {
  return i + 1 == cs.size() || (cs[i + 1].zapata_valida && cs[i + 1].zapata != cs[i].zapata);
}

}  // namespace

bool CombinacionELS::accidental() const {
  return !situacion.empty() && (situacion[0] == 'S' || situacion[0] == 's');
}

std::string CombinacionELS::letra_situacion() const { return accidental() ? "S" : "N"; }

double redondea_005(double x) { return redondea_entero(x / 0.05) * 0.05; }

double canto_zapata(double A, double B) {
  return redondea_005(std::max(0.5, (std::max(A, B) - 0.3) / 2.0 / 1.75));
}

double primera_estimacion_zapata(double N, double tension_admisible, double relacion) {
  return redondea_005(std::max(
      std::sqrt(std::fabs(N) / (tension_admisible - kTensionAdmisibleMinima) * relacion), 0.5));
}

std::vector<ResumenZapata> dimensiona_zapatas_els(const ParametrosELS& p,
                                                  std::vector<CombinacionELS>& cs) {
  std::vector<ResumenZapata> resumen;
  bool detenida = false;  // the current footing was stopped
  bool inicio = true;     // the row starts a group
  ResumenZapata actual;
  for (std::size_t i = 0; i < cs.size(); ++i) {
    CombinacionELS& c = cs[i];
    if (c.situacion.empty()) c.situacion = "N";
    c.calculada = false;
    if (inicio) {
      actual = ResumenZapata{c.zapata, {}};
      detenida = false;
      inicio = false;
    }
    if (!detenida) {
      try {
        if (!(p.tension_admisible > kTensionAdmisibleMinima))
          throw ZapataDetenida{"Zapata " + entero_a_texto(c.zapata) +
                               ": la tensión admisible debe superar 12.5 kN/m2. No se "
                               "dimensiona la zapata."};
        Dimensionado(p, c).calcula();
        actual.dim.A = std::max(actual.dim.A, c.dim.A);
        actual.dim.B = std::max(actual.dim.B, c.dim.B);
        actual.dim.H = std::max(actual.dim.H, c.dim.H);
      } catch (const ZapataDetenida& d) {
        c.calculada = false;
        detenida = true;
        muestra_mensaje(d.mensaje);
      }
    }
    if (cierra_grupo(cs, i)) {
      if (!detenida) resumen.push_back(actual);
      inicio = true;
    }
  }
  return resumen;
}

namespace {

std::string f92(double x) { return formatea_fijo(x, 2, 9); }

// The mean pressure is checked with the column's N alone; Smed, with the footing's weight, may
// pass the allowable pressure. The listing says so, after a blank line that ends the table (the
// read-back stops there), for every combination where it does.
void escribe_nota_tension_media(TArchivoTexto& f, const ParametrosELS& p,
                                const std::vector<CombinacionELS>& cs) {
  bool nota = false;
  for (const CombinacionELS& c : cs) {
    const double limite = p.tension_admisible * (c.accidental() ? p.factor_accidental : 1.0);
    if (!c.calculada || !(c.sigma_med > limite)) continue;
    if (!nota) {
      f.escribe_linea();
      f.escribe_linea("Nota: la tensión media admisible se comprueba con el axil del pilar sin el "
                      "peso propio de la zapata (|Nk| / (A x B)); Smed incluye ese peso y supera "
                      "la tensión admisible en:");
      nota = true;
    }
    f.escribe_linea("  Zapata " + entero_a_texto(c.zapata) + ", combinación " +
                    entero_a_texto(c.combinacion) + ": Smed = " + formatea_fijo(c.sigma_med, 2) +
                    " kN/m2 > " + formatea_fijo(limite, 2) + " kN/m2 (sin el peso: " +
                    formatea_fijo(std::fabs(c.N) / (c.dim.A * c.dim.B), 2) + " kN/m2)");
  }
}

}  // namespace

bool escribe_resultados_els(const std::string& ruta, const ParametrosELS& p,
                            const std::vector<CombinacionELS>& cs) {
  TArchivoTexto f;
  crea_archivo(f, ruta);
  if (!f.abierto()) return false;
  // Written whole or not at all: a write that fails removes the half-written file.
  escribe_o_descarta(ruta, f, [&] {
    escribe_cabecera_listado(f, "", 24, 0);
    f.escribe_linea();
    f.escribe_linea("1. DATOS ELS");
    f.escribe_linea();
    f.escribe_linea("[TERRENO Y SEGURIDAD]");
    f.escribe_linea(".");
    const double sigma = p.tension_admisible;
    f.escribe_linea("Tensión admisible sit. persistente [kN/m2] = " +
                    formatea_fijo(sigma, sigma == std::floor(sigma) ? 0 : 2));
    const std::pair<const char*, double> resto[] = {
        {"Seguridad mínima frente al deslizamiento sit. persistente = ", p.seg_deslizamiento_p},
        {"Seguridad mínima frente al vuelco sit. persistente = ", p.seg_vuelco_p},
        {"Factor tensión de punta en sit. persistente = ", p.factor_punta},
        {"Seguridad mínima frente al deslizamiento sit. accidental = ", p.seg_deslizamiento_a},
        {"Seguridad mínima frente al vuelco sit. accidental = ", p.seg_vuelco_a},
        {"Factor incremento tensión admisible en sit. accidental = ", p.factor_accidental},
        {"Coeficiente de rozamiento zapata/terreno = ", p.rozamiento}};
    for (const auto& [etiqueta, valor] : resto)
      f.escribe_linea(std::string(etiqueta) + formatea_fijo(valor, 2));
    f.escribe_linea();
    f.escribe_linea("[ESFUERZOS Y TENSIONES]");
    f.escribe_linea(
        "No. Cim  Acc.  Nk          Vy       Vz       My         Mz         A         B         H");
    f.escribe_linea(
        "              [kN]        [kN]     [kN]     [kNm]      [kNm]      [m]       [m]       [m]");
    f.escribe_linea(
        "              NTot       My,inf   Mz,inf    SMax       Smin       Smed      GDes      GVue");
    f.escribe_linea("              [kN]       [kNm]     [kNm]   [kN/m2]    [kN/m2]    [kN/m2] ");
    f.escribe_linea("..");
    for (const CombinacionELS& c : cs) {
      if (!c.calculada) continue;
      std::string l1 = alinea_derecha(entero_a_texto(c.zapata), 8) + " " + c.letra_situacion();
      for (double x : {c.N, c.Vy, c.Vz, c.My, c.Mz, c.dim.A, c.dim.B, c.dim.H}) l1 += " " + f92(x);
      f.escribe_linea(l1);
      std::string l2(10, ' ');
      for (double x : {c.Ntot, c.My_inf, c.Mz_inf, c.sigma_max, c.sigma_min, c.sigma_med, c.gamma_d,
                       c.gamma_v})
        l2 += " " + f92(x);
      f.escribe_linea(l2);
    }
    escribe_nota_tension_media(f, p, cs);
    f.cierra();
  });
  return true;
}

namespace {

// Reads from the top of the file to the line that is exactly `marca`.
bool busca_marca(const std::string& ruta, TArchivoTexto& f, const std::string& marca) {
  f.asigna(ruta);
  if (!f.abre_lectura()) return false;
  bool encontrado = false;
  cabecera_exacta(marca, f, encontrado);
  return encontrado;
}

std::string campo_final(const std::string& linea) {
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  return n >= 1 ? campos[n] : std::string();
}

}  // namespace

LecturaResultadosELS lee_resultados_els(const std::string& ruta) {
  LecturaResultadosELS r;
  {
    TArchivoTexto prueba;
    abre_lectura(prueba, ruta);
    if (!prueba.abierto()) return r;
  }
  TArchivoTexto f;
  if (busca_marca(ruta, f, ".")) {
    r.parametros_leidos = true;
    for (auto& valor : r.parametros) valor = campo_final(f.lee_linea());
  } else {
    muestra_mensaje("No se encuentra la cabecera .[TERRENO Y SEGURIDAD] en " + ruta_pantalla(ruta) +
                        "\r" +
                    "No se cargan estos valores");
  }
  f.cierra();
  if (busca_marca(ruta, f, "..")) {
    r.cargas_leidas = true;
    int numero = 0;
    while (!f.fin_archivo()) {
      int n = 0;
      TCampos c;
      separa_campos(f.lee_linea(), ' ', n, c);
      if (n < 1) break;
      FilaLeidaELS fila;
      fila.zapata = c[1];
      fila.combinacion = ++numero;
      fila.situacion = c[2];
      fila.N = c[3];
      fila.Vy = c[4];
      fila.Vz = c[5];
      fila.My = c[6];
      fila.Mz = c[7];
      double A = 0.0, B = 0.0;
      const bool ok = intenta_real_sistema(c[8], A) && intenta_real_sistema(c[9], B) && B != 0.0;
      fila.relacion = ok ? formatea_fijo(A / B, 2) : "1.00";
      r.filas.push_back(fila);
      f.salta_linea();
    }
  } else {
    muestra_mensaje("No se encuentra la cabecera ..[ESFUERZOS Y TENSIONES] en " +
                        ruta_pantalla(ruta) + "\r" +
                    "No se cargan estos valores");
  }
  return r;
}

}  // namespace tools
