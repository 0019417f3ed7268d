// Shear buckling resistance of the webs with the flange contribution: the walk of the plate-part
// table and the arithmetic of EN 1993-1-5 5.4 and 7.1.

#include "handbook/cortante_elu.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "common/lectura_numeros.hpp"
#include "common/listas.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "section/abolladura.hpp"
#include "section/chapas.hpp"
#include "section/seccion.hpp"
#include "ui/dataset.hpp"

namespace app {

namespace {

constexpr int kTextoAlma = 98;
constexpr int kTextoAla = 99;
constexpr int kTextoTubo = 245;
// A part multiplier this close to 1 is a whole part.
constexpr double kToleranciaMultiplicador = 1e-5;

bool lee_real(const ui::DataSet& t, const char* campo, double& valor) {
  bool ok = false;
  lee_real_flag(t.FieldByName(campo).AsString(), valor, ok);
  return ok && std::isfinite(valor);
}

void pon(ui::DataSet& t, const char* campo, const std::string& valor) {
  t.FieldByName(campo).SetAsString(valor);
}

// The plate sum b_f t_f^2 f_yf (F) and the axial resistance sum b_f t_f f_yf of one flange group.
void sumas_grupo_alas(const TSeccion& s, const TEnteros& alas, double& termino, double& axil) {
  double tbfy_sen = 0.0, thw2fy = 0.0, otro = 0.0, seno = 1.0;
  s.CalculaDatosChapas(TEnteros{}, alas, TEnteros{}, termino, tbfy_sen, thw2fy, axil, otro, seno);
}

// F of the flange group with the smaller axial resistance (EN 1993-1-5 5.4(1)); of the smaller F
// when both resist alike. A missing group resists nothing: no flange part then.
double termino_ala_debil(const TSeccion& s, const TEnteros& alas_1, const TEnteros& alas_2) {
  double f_1 = 0.0, n_1 = 0.0, f_2 = 0.0, n_2 = 0.0;
  sumas_grupo_alas(s, alas_1, f_1, n_1);
  sumas_grupo_alas(s, alas_2, f_2, n_2);
  if (n_1 < n_2) return f_1;
  if (n_2 < n_1) return f_2;
  return f_1 < f_2 ? f_1 : f_2;
}

}  // namespace

SumasAlmas recorre_tabla_almas(const TSeccion& s, ui::DataSet& tabla, double a, double gamma_m1,
                               double z_division, bool escribe) {
  SumasAlmas r;
  const std::string alma = texto_idioma(kTextoAlma);
  const std::string ala = texto_idioma(kTextoAla);
  const std::string tubo = texto_idioma(kTextoTubo);
  for (tabla.First(); !tabla.Eof(); tabla.Next()) {
    const int n = tabla.FieldByName("Parte").AsInteger();
    if (n < 1 || n > s.datos.num_partes) continue;
    const parte& p = s.datos.partes[n];
    const std::string tipo = tabla.FieldByName("Tipo").AsString();
    if (tipo != alma && tipo != ala && tipo != tubo) continue;
    const double fy = s.materiales.leyes[p.ley].resistencia;  // kPa
    // The outline's sense of turn gives the sign of a part's area: a plate counts with its size.
    const double area = std::fabs(s.CalculaAreaParte(n));
    if (tipo == alma) {
      bool valido = false;
      const double seno = std::fabs(std::sin(calcula_angulo_chapa(p, valido)));
      const double aw = p.factor * area;
      double hw = 0.0, tw = 0.0, eta = 1.0;
      const bool dimensiones =
          lee_real(tabla, "hw [mm]", hw) && lee_real(tabla, "tw [mm]", tw) && hw > 0.0 && tw > 0.0;
      const bool con_eta = lee_real(tabla, "eta_", eta);
      if (dimensiones) {
        // The plastic shear of the web: the limit of V_bw,Rd + V_bf,Rd (EN 1993-1-5 (5.1)).
        const double plastico = seno * fy * aw / (std::sqrt(3.0) * gamma_m1);
        r.vbw_1 += seno * calcula_resistencia_abolladura_alma(false, 1.0, a, aw, hw, tw,
                                                              fy / 1000.0, gamma_m1);
        r.tope_1 += plastico;
        if (std::fabs(p.factor - 1.0) <= kToleranciaMultiplicador && con_eta) {
          r.vbw_2 += seno * calcula_resistencia_abolladura_alma(false, eta, a, aw, hw, tw,
                                                                fy / 1000.0, gamma_m1);
          r.tope_2 += eta * plastico;
        }
      }
      r.almas.push_back(n);
      r.area_almas += area;
      r.axil_almas += fy * area / gamma_m1;
      if (escribe) {
        tabla.Edit();
        pon(tabla, "ksi,W",
            dimensiones && con_eta
                ? formatea_fijo(calcula_chi_w(false, eta, a * 1000.0, hw, tw, fy / 1000.0), 3)
                : "-");
        pon(tabla, "Av [mm2]", formatea_fijo(aw * 1e6, 1));
        tabla.Post();
      }
    } else if (tipo == tubo) {
      // A tube does not buckle in shear here: its plastic shear is both its part and its limit.
      const double plastico = fy * (2.0 / std::numbers::pi * area) / (std::sqrt(3.0) * gamma_m1);
      r.vbw_1 += plastico;
      r.tope_1 += plastico;
      r.almas.push_back(n);
      r.area_almas += area;
      r.axil_almas += fy * area / gamma_m1;
      if (escribe) {
        tabla.Edit();
        pon(tabla, "ksi,W", formatea_fijo(10000.0, 3));
        // The tube's own area (not the running total of the webs before it).
        pon(tabla, "Av [mm2]", formatea_fijo(area * 1e6, 1));
        tabla.Post();
      }
    } else {
      r.area_alas += area;
      r.axil_alas += fy * area / gamma_m1;
      double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
      s.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
      (zmax >= z_division ? r.alas_1 : r.alas_2).push_back(n);
      if (escribe) {
        tabla.Edit();
        pon(tabla, "Av [mm2]", "-");
        tabla.Post();
      }
    }
  }
  return r;
}

double longitud_anclaje_alas(double a, double termino_alas, double termino_almas) {
  if (std::fabs(termino_almas) <= 1e-10) return 0.25 * a;
  return a * (0.25 + 1.6 * termino_alas / termino_almas);
}

double cortante_alas(double m_ed, double mf_rd, double termino_alas, double seno_medio, double c,
                     double gamma_m1) {
  if (std::fabs(mf_rd) <= 1e-8) return 0.0;
  const double relacion = m_ed / mf_rd;
  if (std::fabs(relacion) >= 1.0) return 0.0;
  // Without a panel length there is no anchorage length to spread the flange part over.
  if (std::fabs(c) <= 1e-12 || gamma_m1 <= 0.0) return 0.0;
  return (1.0 - relacion * relacion) * termino_alas * seno_medio / (c * gamma_m1);
}

double cortante_almas_con_momento(double vbw_rd, double m_ed, double mf_rd, double mpl_rd,
                                  double n_ed, const SumasAlmas& sumas) {
  if (std::fabs(m_ed) <= std::fabs(mf_rd)) return vbw_rd;
  if (sumas.area_almas <= 0.0 || std::fabs(mpl_rd) <= 1e-12) return 0.0;
  // Ratios of magnitudes (EN 1993-1-5 7.1): the engine's ultimate moments may carry the other
  // sign than the moment the user typed.
  const double numerador = 1.0 - std::fabs(m_ed / mpl_rd);
  const double denominador = 1.0 - std::fabs(mf_rd / mpl_rd);
  if (denominador <= 1e-12 || numerador < 0.0) return 0.0;
  const double cociente = numerador / denominador;
  double v = vbw_rd * (1.0 + std::sqrt(cociente)) / 2.0;
  if (std::fabs(mf_rd) < 1e-5) {
    const double n_pl = sumas.axil_alas + sumas.axil_almas;
    const double resto = n_pl > 0.0 ? 1.0 - std::fabs(n_ed / n_pl) : 0.0;
    v = (resto > 0.0 ? resto : 0.0) * v * (sumas.area_almas + sumas.area_alas) / sumas.area_almas;
  }
  return std::isfinite(v) ? v : 0.0;
}

void marca_partes(TSeccion& s, const TEnteros& partes, bool inactiva) {
  for (int n : partes)
    if (n >= 1 && n <= s.datos.num_partes) s.datos.partes[n].inactiva = inactiva;
}

ResultadoCortante calcula_cortante_seccion(TSeccion& s, const SumasAlmas& sumas, double a,
                                           int signo, double m_ed, double n_ed, double gamma_m1,
                                           bool corrige_signo) {
  ResultadoCortante r;
  // The sign the engine gives the ultimate moment of this sense without axial force; a result of
  // the other sign under N means the sense carries no moment there.
  double referencia = 0.0;
  if (corrige_signo) referencia = s.CalculaMomentoUltimo(signo, 0.0, 0.0);
  const double signo_momento = referencia < 0.0 ? -1.0 : (referencia > 0.0 ? 1.0 : signo);
  auto momento = [&] {
    double m = s.CalculaMomentoUltimo(signo, n_ed, 0.0);
    if (!std::isfinite(m)) m = 0.0;
    if (corrige_signo && m * signo_momento <= 0.0) m = 1e-9 * signo_momento;
    return m;
  };
  r.mpl_rd = momento();
  marca_partes(s, sumas.almas, true);
  r.mf_rd = momento();
  double suma_tbfy_sen = 0.0, suma_btfy_1 = 0.0, suma_btfy_2 = 0.0;
  s.CalculaDatosChapas(sumas.almas, sumas.alas_2, sumas.alas_1, r.termino_alas, suma_tbfy_sen,
                       r.termino_almas, suma_btfy_1, suma_btfy_2, r.seno_medio);
  r.termino_alas = termino_ala_debil(s, sumas.alas_1, sumas.alas_2);
  r.c = longitud_anclaje_alas(a, r.termino_alas, r.termino_almas);
  r.vbf_rd = cortante_alas(m_ed, r.mf_rd, r.termino_alas, r.seno_medio, r.c, gamma_m1);
  r.vbf0 = std::fabs(r.c) > 1e-12 && gamma_m1 > 0.0
               ? r.termino_alas * r.seno_medio / (r.c * gamma_m1)
               : 0.0;
  r.vbw_rd = sumas.vbw_rd();
  r.tope_rd = sumas.tope_rd();
  if (std::fabs(m_ed) > std::fabs(r.mf_rd)) {
    r.vbf_rd = 0.0;
    r.vbw_rd = cortante_almas_con_momento(r.vbw_rd, m_ed, r.mf_rd, r.mpl_rd, n_ed, sumas);
  }
  return r;
}

}  // namespace app
