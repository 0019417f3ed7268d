// Durability requirements of a concrete (EHE-08, article 37): minimum strength, maximum
// water/cement ratio and minimum cement content by exposure class (Tables 37.3.2.a and b), and
// minimum cover by class, cement, strength and service life (37.2.4).

#include <algorithm>
#include <array>

#include "section/hormigon.hpp"

namespace {

constexpr int kClasesGenerales = 7;    // I, IIa, IIb, IIIa, IIIb, IIIc, IV
constexpr int kClasesEspecificas = 6;  // Qa, Qb, Qc, H, F, E

// A combination the code does not allow.
constexpr double kNoPermitido = -1.0;

enum ClaseGeneral { kI = 0, kIIa, kIIb, kIIIa, kIIIb, kIIIc, kIV };
enum ClaseEspecifica { kQa = 0, kQb, kQc, kH, kF, kE };

// Cement indexes named by the cover tables.
constexpr int kCemI = 0;
constexpr int kCemIIAD = 3;
constexpr int kCemIIIA = 11;
constexpr int kCemIIIB = 12;

bool clase_general_valida(int g) { return g >= 0 && g < kClasesGenerales; }
bool clase_especifica_valida(int e) { return e >= 0 && e < kClasesEspecificas; }

// Cements of the group that protects the reinforcement better in chloride environments:
// CEM II/B-S, II/A-D, II/B-P, II/B-V, III/A, III/B, IV/A, IV/B.
bool cemento_del_grupo_s(int c) {
  switch (c) {
    case 2:
    case 3:
    case 5:
    case 7:
    case 11:
    case 12:
    case 13:
    case 14:
      return true;
    default:
      return false;
  }
}

// One table of the requirements of a concrete type: a value per general class, a value per
// specific class and the value when there is no specific class.
struct TablaRequisito {
  std::array<double, kClasesGenerales> general;
  std::array<double, kClasesEspecificas> especifica;
  double sin_especifica;
};

// Upper limit of the ratio where the code sets none.
constexpr double kSinLimiteAC = 100.0;

constexpr TablaRequisito kFckMasa{{20, 0, 0, 0, 0, 0, 0}, {30, 30, 35, 30, 30, 30}, 20};
constexpr TablaRequisito kFckArmado{{25, 25, 30, 30, 30, 35, 30}, {30, 30, 35, 30, 30, 30}, 25};
constexpr TablaRequisito kFckPretensado{{25, 25, 30, 30, 35, 35, 35}, {30, 35, 35, 30, 30, 30}, 20};

constexpr TablaRequisito kCementoMasa{{200, 0, 0, 0, 0, 0, 0}, {275, 300, 325, 275, 300, 275}, 200};
constexpr TablaRequisito kCementoArmado{
    {250, 275, 300, 300, 325, 350, 325}, {325, 350, 350, 300, 325, 300}, 250};
constexpr TablaRequisito kCementoPretensado{
    {275, 300, 300, 300, 325, 350, 325}, {325, 350, 350, 300, 325, 300}, 275};

constexpr TablaRequisito kACArmado{
    {0.65, 0.60, 0.55, 0.50, 0.50, 0.45, 0.50}, {0.50, 0.50, 0.45, 0.55, 0.50, 0.50}, 0.65};
constexpr TablaRequisito kACMasa{
    {0.65, kSinLimiteAC, kSinLimiteAC, kSinLimiteAC, kSinLimiteAC, kSinLimiteAC, kSinLimiteAC},
    kACArmado.especifica,
    kACArmado.sin_especifica};
constexpr TablaRequisito kACPretensado{
    {0.60, 0.60, 0.55, 0.45, 0.45, 0.45, 0.45}, {0.50, 0.45, 0.45, 0.55, 0.50, 0.50}, 0.65};

// One requirement: its table for mass ('M'), reinforced ('A') and prestressed ('P') concrete,
// whether the stricter value is the smaller one, the value of a general class outside its range
// and the answer for any other type letter.
struct Requisito {
  TablaRequisito masa, armado, pretensado;
  bool menor;
  double neutro;
  double tipo_desconocido;
};

// The stricter of the general and the specific values of the type's table; a specific class
// outside its range counts as none.
double exige(const Requisito& r, char16_t tipo_hormigon, int g, int e) {
  const TablaRequisito* t = nullptr;
  switch (tipo_hormigon) {
    case u'M':
      t = &r.masa;
      break;
    case u'A':
      t = &r.armado;
      break;
    case u'P':
      t = &r.pretensado;
      break;
    default:
      return r.tipo_desconocido;
  }
  const double general = clase_general_valida(g) ? t->general[g] : r.neutro;
  const double especifica = clase_especifica_valida(e) ? t->especifica[e] : t->sin_especifica;
  return r.menor ? std::min(general, especifica) : std::max(general, especifica);
}

constexpr Requisito kFckMin{kFckMasa, kFckArmado, kFckPretensado, false, 0.0, 0.0};
constexpr Requisito kCementoMin{kCementoMasa, kCementoArmado, kCementoPretensado, false, 0.0, 0.0};
constexpr Requisito kACMax{kACMasa, kACArmado, kACPretensado, true, kSinLimiteAC, 0.65};

// Cover of a general class, mm; 0 where the class sets none (a mass concrete in III and IV).
double recubrimiento_general(char16_t tipo_hormigon, int c, bool resistente, bool cien_anos,
                             int g) {
  if (!clase_general_valida(g)) return 0.0;
  const bool cem_i = c == kCemI;
  switch (g) {
    case kI:
      return cien_anos ? 25.0 : 15.0;
    case kIIa:
      if (cem_i) return (resistente ? 10.0 : 15.0) + (cien_anos ? 10.0 : 0.0);
      return (resistente ? 15.0 : 20.0) + (cien_anos ? 10.0 : 0.0);
    case kIIb:
      if (cem_i) return (resistente ? 15.0 : 20.0) + (cien_anos ? 10.0 : 0.0);
      return (resistente ? 20.0 : 25.0) + (cien_anos ? 10.0 : 0.0);
    default:
      break;
  }
  // IIIa, IIIb, IIIc, IV.
  using Fila = std::array<double, 4>;
  const int i = g - kIIIa;
  if (tipo_hormigon == u'A') {
    static constexpr Fila kGrupoS50{25, 30, 35, 35}, kGrupoS100{30, 35, 40, 40};
    static constexpr Fila kOtros50{45, 40, -1, -1}, kOtros100{65, -1, -1, -1};
    if (cemento_del_grupo_s(c)) return (cien_anos ? kGrupoS100 : kGrupoS50)[i];
    return (cien_anos ? kOtros100 : kOtros50)[i];
  }
  if (tipo_hormigon == u'P') {
    static constexpr Fila kIIAD50{30, 35, 40, 40}, kIIAD100{35, 40, 45, 45};
    static constexpr Fila kOtros50{65, 45, -1, -1}, kOtros100{-1, -1, -1, -1};
    if (c == kCemIIAD) return (cien_anos ? kIIAD100 : kIIAD50)[i];
    return (cien_anos ? kOtros100 : kOtros50)[i];
  }
  return 0.0;
}

// Cover of a specific class, mm (the first value of each pair for fck >= 40).
double recubrimiento_especifico(int c, bool resistente, bool cien_anos, int e) {
  const auto par = [resistente](double alto, double bajo) { return resistente ? alto : bajo; };
  const bool escoria = c == kCemIIIA || c == kCemIIIB;
  switch (e) {
    case kQa:
      if (!cemento_del_grupo_s(c)) return kNoPermitido;
      return cien_anos ? 55.0 : 40.0;
    case kQb:
    case kQc:
      return kNoPermitido;
    case kH:
      if (escoria) return cien_anos ? par(25, 50) : par(15, 25);
      return cien_anos ? par(20, 35) : par(10, 20);
    case kF:
      if (c == kCemIIAD) return cien_anos ? par(35, 50) : par(15, 25);
      if (escoria) return cien_anos ? par(40, 75) : par(20, 40);
      return cien_anos ? par(20, 40) : par(10, 20);
    case kE:
      return cien_anos ? par(35, 80) : par(20, 40);
    default:
      return 0.0;
  }
}

}  // namespace

double THormigon::CalculaFckMin(char16_t tipo_hormigon, int clase_general,
                                int clase_especifica) const {
  return exige(kFckMin, tipo_hormigon, clase_general, clase_especifica);
}

double THormigon::CalculaRelacionACMax(char16_t tipo_hormigon, int clase_general,
                                       int clase_especifica) const {
  return exige(kACMax, tipo_hormigon, clase_general, clase_especifica);
}

double THormigon::CalculaContenidoCementoMin(char16_t tipo_hormigon, int clase_general,
                                             int clase_especifica) const {
  return exige(kCementoMin, tipo_hormigon, clase_general, clase_especifica);
}

double THormigon::CalculaRecubrimientoMinimo(char16_t tipo_hormigon, int cemento,
                                             double fck_hormigon, int vida_util, int clase_general,
                                             int clase_especifica, int nivel_control,
                                             bool& no_permitido) const {
  const bool resistente = fck_hormigon >= 40.0;
  const bool cien_anos = vida_util != 0;
  const double general =
      recubrimiento_general(tipo_hormigon, cemento, resistente, cien_anos, clase_general);
  const double especifica =
      clase_especifica_valida(clase_especifica)
          ? recubrimiento_especifico(cemento, resistente, cien_anos, clase_especifica)
          : general;
  no_permitido = general == kNoPermitido || especifica == kNoPermitido;
  const double margen = 5.0 * std::clamp(nivel_control, 0, 2);
  return std::max(general, especifica) + margen;
}
