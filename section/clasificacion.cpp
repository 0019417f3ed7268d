// Cross-section classes of the steel plates of a section (EN 1993-1-1 Table 5.2): the class limits
// of a panel, the classes of the panels of one plate for a strain plane, and the plastic and
// elastic passes over a whole section.

#include "section/clasificacion.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "section/abolladura.hpp"
#include "section/chapas.hpp"
#include "section/estados_ultimos.hpp"
#include "section/plano_deformacion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"

namespace {

constexpr double kAnchoNulo = 1e-8;
constexpr double kSinCurvatura = -99.0;
// A plate whose two ends lie within this share of its thickness from the neutral axis lies on it.
// The classification's plane carries its axial force to a far closer depth (ajusta_eje_al_axil).
constexpr double kFraccionEspesorEnEje = 1e-6;

bool ancho_nulo(double c) { return std::fabs(c) <= kAnchoNulo; }

// Class from a ratio and the limits of the two better classes (inclusive).
int clase_por_limites(double r, double limite_1, double limite_2, int peor) {
  if (r <= limite_1) return 1;
  if (r <= limite_2) return 2;
  return peor;
}

}  // namespace

double relacion_esbeltez_chapa(double fy, double t, double c) {
  if (ancho_nulo(c)) return 0.0;
  if (!(fy > 0.0) || !(t > 0.0))
    throw ErrorCalculo("Chapa sin espesor o sin límite elástico: no se puede clasificar");
  const double epsilon = std::sqrt(235000.0 / fy);
  return (c / t) / epsilon;
}

int clase_voladizo_compresion_plastica(double fy, double t, double c) {
  return clase_por_limites(relacion_esbeltez_chapa(fy, t, c), 9.0, 10.0, 3);
}

int clase_interna_compresion_plastica(double fy, double t, double c) {
  return clase_por_limites(relacion_esbeltez_chapa(fy, t, c), 33.0, 38.0, 3);
}

int clase_voladizo_compresion_elastica(double fy, double t, double c) {
  return relacion_esbeltez_chapa(fy, t, c) <= 14.0 ? 3 : 4;
}

int clase_interna_compresion_elastica(double fy, double t, double c) {
  return relacion_esbeltez_chapa(fy, t, c) <= 42.0 ? 3 : 4;
}

int clase_interna_flexion_plastica(double fy, double t, double c, double alpha) {
  if (alpha <= 0.0) return 1;
  const double r = relacion_esbeltez_chapa(fy, t, c);
  if (alpha > 0.5)
    return clase_por_limites(r, 396.0 / (13.0 * alpha - 1.0), 456.0 / (13.0 * alpha - 1.0), 3);
  return clase_por_limites(r, 36.0 / alpha, 41.5 / alpha, 3);
}

int clase_voladizo_flexion_plastica(double fy, double t, double c, double alpha,
                                    bool punta_comprimida) {
  if (alpha <= 0.0) return 1;
  const double r = relacion_esbeltez_chapa(fy, t, c);
  const double divisor = punta_comprimida ? alpha : alpha * std::sqrt(alpha);
  return clase_por_limites(r, 9.0 / divisor, 10.0 / divisor, 3);
}

int clase_interna_flexion_elastica(double fy, double t, double c, double psi) {
  const double r = relacion_esbeltez_chapa(fy, t, c);
  const double limite =
      psi > -1.0 ? 42.0 / (0.67 + 0.33 * psi) : 62.0 * (1.0 - psi) * std::sqrt(-psi);
  return r <= limite ? 3 : 4;
}

double calcula_k_sigma_voladizo(bool punta_comprimida, double psi) {
  // Edge values -psi and -1 have the ratio psi with the more compressed edge at -1.
  return calcula_k_sigma(true, !punta_comprimida, -psi, -1.0);
}

int clase_voladizo_flexion_elastica(double fy, double t, double c, bool punta_comprimida,
                                    double psi) {
  const double r = relacion_esbeltez_chapa(fy, t, c);
  return r <= 21.0 * std::sqrt(calcula_k_sigma_voladizo(punta_comprimida, psi)) ? 3 : 4;
}

int clase_chapa_compresion_plastica(double fy, double t, double c1, double b1, double c2) {
  return std::max({clase_voladizo_compresion_plastica(fy, t, c1),
                   clase_interna_compresion_plastica(fy, t, b1),
                   clase_voladizo_compresion_plastica(fy, t, c2)});
}

int clase_chapa_compresion_elastica(double fy, double t, double c1, double b1, double c2) {
  return std::max({clase_voladizo_compresion_elastica(fy, t, c1),
                   clase_interna_compresion_elastica(fy, t, b1),
                   clase_voladizo_compresion_elastica(fy, t, c2)});
}

bool es_tubo_circular(const parte& p) {
  return (p.tipo_secundario == u'T' || p.tipo_secundario == u't') && p.chapa_e1 > 0.0 &&
         p.chapa_b1 > 0.0;
}

double modulo_elastico_ley(const ecuacion_constitutiva& ley) {
  return ley.modulo > 0.0 ? ley.modulo : 2e8;
}

double deformacion_elastica_ley(const ecuacion_constitutiva& ley) {
  return ley.resistencia / modulo_elastico_ley(ley);
}

int clase_tubo_circular(double fy, double d, double t) {
  if (!(fy > 0.0) || !(t > 0.0))
    throw ErrorCalculo("Tubo sin espesor o sin límite elástico: no se puede clasificar");
  const double r = (d / t) / (235000.0 / fy);  // d/t over eps^2
  if (r <= 50.0) return 1;
  if (r <= 70.0) return 2;
  if (r <= 90.0) return 3;
  return 4;
}

int clase_angular_compresion(double fy, double h, double b, double t) {
  if (!(fy > 0.0) || !(t > 0.0))
    throw ErrorCalculo("Angular sin espesor o sin límite elástico: no se puede clasificar");
  const double epsilon = std::sqrt(235000.0 / fy);
  const double largo = std::max(h, b);
  return largo / t <= 15.0 * epsilon && (h + b) / (2.0 * t) <= 11.5 * epsilon ? 3 : 4;
}

double reduccion_pandeo_tubo(double fy, double E, double d, double t) {
  if (!(fy > 0.0) || !(E > 0.0) || !(t > 0.0) || !(d > t))
    throw ErrorCalculo("Tubo sin dimensiones o sin acero: no se puede reducir su resistencia");
  constexpr double kQ = 25.0;  // fabrication quality class B
  constexpr double kLambda0 = 0.2, kBeta = 0.6;
  const double r = (d - t) / 2.0;
  const double sigma_cr = 0.605 * E * t / r;
  const double lambda = std::sqrt(fy / sigma_cr);
  const double dw = t * std::sqrt(r / t) / kQ;
  const double alfa = 0.62 / (1.0 + 1.91 * std::pow(dw / t, 1.44));
  const double lambda_p = std::sqrt(alfa / (1.0 - kBeta));
  if (lambda <= kLambda0) return 1.0;
  if (lambda < lambda_p) return 1.0 - kBeta * (lambda - kLambda0) / (lambda_p - kLambda0);
  return alfa / (lambda * lambda);
}

// ---------------------------------------------------------------------------------------------
// One plate for a strain plane

namespace {

double fy_parte(const TSeccion& s, int n) {
  return s.materiales.leyes[s.datos.partes[n].ley].resistencia;
}

int clase_compresion(const parte& p, double fy, bool plastico) {
  return plastico ? clase_chapa_compresion_plastica(fy, p.chapa_e1, p.chapa_c1, p.chapa_b1,
                                                    p.chapa_c2)
                  : clase_chapa_compresion_elastica(fy, p.chapa_e1, p.chapa_c1, p.chapa_b1,
                                                    p.chapa_c2);
}

// Where the strain plane leaves a whole plate.
enum class EstadoChapa { comprimida, traccionada, parcial };

EstadoChapa estado_chapa(double curvatura, double def_z1, double def_z2) {
  if ((curvatura > 0.0 && def_z2 < 0.0) || (curvatura < 0.0 && def_z1 < 0.0))
    return EstadoChapa::comprimida;
  if (curvatura == 0.0 || (curvatura > 0.0 && def_z1 >= 0.0) || (curvatura < 0.0 && def_z2 >= 0.0))
    return EstadoChapa::traccionada;
  return EstadoChapa::parcial;
}

// Class of an outstand whose tip lies at ordinate z_punta and whose inner end at z_interior,
// with D its projected length.
int clase_voladizo_parcial(double fy, double t, double c, double z_neutra, double curvatura,
                           double z_punta, double z_interior, double D, bool plastico) {
  if (ancho_nulo(c)) return 1;
  const double def_punta = (z_punta - z_neutra) * curvatura;
  const double def_interior = (z_interior - z_neutra) * curvatura;
  const bool punta_comp = def_punta <= 0.0;
  const bool interior_comp = def_interior <= 0.0;
  if (punta_comp && interior_comp)
    return plastico ? clase_voladizo_compresion_plastica(fy, t, c)
                    : clase_voladizo_compresion_elastica(fy, t, c);
  if (!punta_comp && !interior_comp) return 1;
  if (plastico) {
    // Compressed fraction of the outstand.
    const double d = std::fabs(z_neutra - z_punta);
    double alpha = 1.0;
    if (D > 0.0) alpha = std::min(1.0, punta_comp ? d / D : std::fabs(D - d) / D);
    return clase_voladizo_flexion_plastica(fy, t, c, alpha, punta_comp);
  }
  // Ratio of the end stresses: the less compressed (here, in tension) over the compressed end.
  const double def_comp = punta_comp ? def_punta : def_interior;
  const double def_otro = punta_comp ? def_interior : def_punta;
  if (std::fabs(def_comp) <= 1e-8) return 1;
  return clase_voladizo_flexion_elastica(fy, t, c, punta_comp, def_otro / def_comp);
}

}  // namespace

void TSeccion::ClasificaChapa(int n, double z_neutra, double curvatura, bool plastico,
                              int& clase_c1, int& clase_b1, int& clase_c2) const {
  const parte& p = datos.partes[n];
  const bool inicio_arriba = p.es_chapa && !p.chapa_compacta && chapa_empieza_en_z_mayor(p);
  ClasificaChapa(n, z_neutra, curvatura, plastico, inicio_arriba, clase_c1, clase_b1, clase_c2);
}

void TSeccion::ClasificaChapa(int n, double z_neutra, double curvatura, bool plastico,
                              bool inicio_en_z_mayor, int& clase_c1, int& clase_b1,
                              int& clase_c2) const {
  const parte& p = datos.partes[n];
  if (!p.es_chapa) {
    clase_c1 = clase_b1 = clase_c2 = 0;
    return;
  }
  if (p.chapa_compacta) {
    clase_c1 = clase_b1 = clase_c2 = 1;
    return;
  }
  const double fy = fy_parte(*this, n);
  const double t = p.chapa_e1;
  double z1 = 0.0, z2 = 0.0, ymin = 0.0, ymax = 0.0;
  calcula_extremos_chapa(p, z1, z2, ymin, ymax);
  const auto def = [&](double z) { return (z - z_neutra) * curvatura; };

  // A plate that lies along the neutral axis (the web of an I bent about z) carries no stress
  // along its own width: what the plane puts on it varies only across its thickness.
  const double en_eje = kFraccionEspesorEnEje * t;
  if (std::fabs(z1 - z_neutra) <= en_eje && std::fabs(z2 - z_neutra) <= en_eje) {
    clase_c1 = clase_b1 = clase_c2 = 1;
    return;
  }

  switch (estado_chapa(curvatura, def(z1), def(z2))) {
    case EstadoChapa::comprimida:
      if (plastico) {
        clase_c1 = clase_voladizo_compresion_plastica(fy, t, p.chapa_c1);
        clase_b1 = clase_interna_compresion_plastica(fy, t, p.chapa_b1);
        clase_c2 = clase_voladizo_compresion_plastica(fy, t, p.chapa_c2);
      } else {
        clase_c1 = clase_voladizo_compresion_elastica(fy, t, p.chapa_c1);
        clase_b1 = clase_interna_compresion_elastica(fy, t, p.chapa_b1);
        clase_c2 = clase_voladizo_compresion_elastica(fy, t, p.chapa_c2);
      }
      return;
    case EstadoChapa::traccionada:
      return;
    case EstadoChapa::parcial:
      break;
  }

  // Positions along the plate from its start, where the first outstand begins: the end at z2
  // or at z1 as the plate lies, its free edge there whatever the angle the section is turned by.
  // Without a total width the panels and gaps stand for it.
  const double z_inicio = inicio_en_z_mayor ? z2 : z1;
  const double z_final = inicio_en_z_mayor ? z1 : z2;
  const double L = z_final - z_inicio;
  double bt = p.chapa_bt;
  if (!(bt > 0.0))
    bt = p.chapa_c1 + p.chapa_eint1 + p.chapa_b1 + p.chapa_ancho_libre + p.chapa_c2;
  const auto z_en = [&](double x) { return bt > 0.0 ? z_inicio + L * x / bt : z_inicio; };
  const double D1 = bt > 0.0 ? std::fabs(L) * p.chapa_c1 / bt : 0.0;
  const double D3 = bt > 0.0 ? std::fabs(L) * p.chapa_c2 / bt : 0.0;
  const double x_b1 = p.chapa_c1 + p.chapa_eint1;
  const double x_c2 = x_b1 + p.chapa_b1 + p.chapa_ancho_libre;

  clase_c1 = clase_voladizo_parcial(fy, t, p.chapa_c1, z_neutra, curvatura, z_inicio,
                                    z_en(p.chapa_c1), D1, plastico);
  clase_c2 = clase_voladizo_parcial(fy, t, p.chapa_c2, z_neutra, curvatura, z_final, z_en(x_c2),
                                    D3, plastico);

  // Internal panel.
  if (ancho_nulo(p.chapa_b1)) {
    clase_b1 = 1;
    return;
  }
  const double zs = z_en(x_b1);
  const double ze = z_en(x_b1 + p.chapa_b1);
  const double def_s = def(zs);
  const double def_e = def(ze);
  const bool s_comp = def_s <= 0.0;
  const bool e_comp = def_e <= 0.0;
  if (s_comp && e_comp) {
    clase_b1 = plastico ? clase_interna_compresion_plastica(fy, t, p.chapa_b1)
                        : clase_interna_compresion_elastica(fy, t, p.chapa_b1);
    return;
  }
  if (!s_comp && !e_comp) {
    clase_b1 = 1;
    return;
  }
  if (plastico) {
    // Compressed fraction of the panel itself (its projected length |ze - zs|).
    const double largo = std::fabs(ze - zs);
    const double comprimido = s_comp ? std::fabs(z_neutra - zs) : std::fabs(ze - z_neutra);
    const double alpha = largo > 0.0 ? std::min(1.0, comprimido / largo) : 1.0;
    clase_b1 = clase_interna_flexion_plastica(fy, t, p.chapa_b1, alpha);
    return;
  }
  const double def_comp = s_comp ? def_s : def_e;
  const double def_otro = s_comp ? def_e : def_s;
  if (std::fabs(def_comp) <= 1e-8) {
    clase_b1 = 1;
    return;
  }
  clase_b1 = clase_interna_flexion_elastica(fy, t, p.chapa_b1, def_otro / def_comp);
}

bool centroide_parte(const TSeccion& s, int n, double& yg, double& zg) {
  if (n < 1 || n > std::min(s.datos.num_partes, kMaxPartes)) return false;
  const parte& p = s.datos.partes[n];
  const int cuenta = s.NumeroPuntosParte(n);
  const auto momento = [&](int i, int j) {
    return calcula_momento_parte(p.tipo, cuenta, p.y, p.diametro, p.z, i, j);
  };
  const double area = momento(0, 0);
  if (area == 0.0 || !std::isfinite(area)) return false;
  yg = momento(1, 0) / area;
  zg = momento(0, 1) / area;
  return true;
}

// ---------------------------------------------------------------------------------------------
// The two passes over a section

namespace {

// fy in MPa without decimals, as the law names carry it.
std::string texto_fy(double fy) { return formatea_fijo(fy / 1000.0, 0); }

// The parts that are classified: the plates and the tubes.
bool se_clasifica(const parte& p) { return p.es_chapa || es_tubo_circular(p); }

// The parts the classification gives a law of its own: those classified and the other parts of
// their steels (the root zones of a rolled profile, of the material of its plates, or given a law
// of the passes already), so that the plane each pass finds is that of one steel, rigid-plastic in
// the plastic pass and elastic up to its first yield in the elastic one.
bool acero_de_chapa(const TSeccion& s, int n) {
  const parte& p = s.datos.partes[n];
  if (se_clasifica(p) || empieza_por(p.material, "RP-") || empieza_por(p.material, "EC-"))
    return true;
  for (int i = 1; i <= s.datos.num_partes; ++i)
    if (se_clasifica(s.datos.partes[i]) && s.datos.partes[i].material == p.material) return true;
  return false;
}

// The steels of the classified parts, one entry per distinct name "<fy>", in part order. Each
// steel gets its own law slot so that every plate is classified with its own yield strength: the
// plastic laws take the slots after the part count, the elastic ones the slots after those.
struct AceroChapas {
  std::vector<std::string> nombres;
  std::vector<double> fy;
  int indice(const std::string& nombre) const {
    for (std::size_t i = 0; i < nombres.size(); ++i)
      if (nombres[i] == nombre) return static_cast<int>(i);
    return -1;
  }
};

AceroChapas aceros_de_chapas(const TSeccion& s) {
  AceroChapas a;
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    if (!acero_de_chapa(s, n)) continue;
    const double fy = fy_parte(s, n);
    const std::string nombre = texto_fy(fy);
    if (a.indice(nombre) < 0) {
      a.nombres.push_back(nombre);
      a.fy.push_back(fy);
    }
  }
  if (s.datos.num_partes + 2 * static_cast<int>(a.nombres.size()) > kMaxLeyes)
    throw ErrorRango("Demasiados aceros distintos en las chapas de la sección para clasificarla");
  return a;
}

// Points part n at the law "<prefijo><fy>" of its own steel, defined in its slot and written to
// the materials folder (once per steel).
void asigna_ley_clasificacion(TSeccion& s, const AceroChapas& aceros, int n, bool plastica,
                              std::vector<bool>& definida) {
  parte& p = s.datos.partes[n];
  const std::string nombre_fy = texto_fy(fy_parte(s, n));
  const int i = aceros.indice(nombre_fy);
  const int cuantos = static_cast<int>(aceros.nombres.size());
  const int slot = s.datos.num_partes + 1 + i + (plastica ? 0 : cuantos);
  const std::string nombre = (plastica ? "RP-" : "EC-") + nombre_fy;
  if (!definida[i]) {
    const double peso = s.materiales.leyes[p.ley].peso_especifico;
    const double f = aceros.fy[i] / 1000.0;
    if (plastica)
      s.materiales.DefineRigidoPlastico(slot, f, peso);
    else
      s.materiales.DefineElastoplasticoEC(slot, f, peso);
    s.materiales.leyes[slot].nombre = nombre;
    s.materiales.EscribeMaterial(slot);
    definida[i] = true;
  }
  p.ley = slot;
  p.archivo_material = nombre + ".MAT";
  p.material = nombre;
}

// Rotates the outlines of every part for a computation and puts the exact points back when it
// goes out of scope.
class GiroTemporal {
 public:
  GiroTemporal(TSeccion& s, double angulo) : s_(s) {
    for (int n = 1; n <= s_.datos.num_partes; ++n) {
      parte& p = s_.datos.partes[n];
      y_.push_back(p.y);
      z_.push_back(p.z);
      gira_puntos_poligono(std::min(s_.NumeroPuntosParte(n), kMaxPuntos), p.y, p.z, 0.0, 0.0,
                           angulo);
    }
  }
  ~GiroTemporal() {
    for (int n = 1; n <= s_.datos.num_partes && n <= static_cast<int>(y_.size()); ++n) {
      s_.datos.partes[n].y = y_[n - 1];
      s_.datos.partes[n].z = z_[n - 1];
    }
  }
  GiroTemporal(const GiroTemporal&) = delete;
  GiroTemporal& operator=(const GiroTemporal&) = delete;

 private:
  TSeccion& s_;
  std::vector<TPuntosParte> y_, z_;
};

// The classes are those of the gross section: while the plane is looked for every plate works
// whole (an effective width of one plate never moves the plane another plate is classified by),
// and the plates are as they were when this goes out of scope.
class ChapasEnteras {
 public:
  explicit ChapasEnteras(TSeccion& s) : s_(s) {
    for (int n = 1; n <= s_.datos.num_partes; ++n) {
      entera_.push_back(s_.datos.partes[n].chapa_entera);
      s_.datos.partes[n].chapa_entera = true;
    }
  }
  ~ChapasEnteras() {
    for (int n = 1; n <= s_.datos.num_partes && n <= static_cast<int>(entera_.size()); ++n)
      s_.datos.partes[n].chapa_entera = entera_[static_cast<std::size_t>(n - 1)];
  }
  ChapasEnteras(const ChapasEnteras&) = delete;
  ChapasEnteras& operator=(const ChapasEnteras&) = delete;

 private:
  TSeccion& s_;
  std::vector<bool> entera_;
};

// The plane a search gives carries N only to within the search's tolerance (its curvature is
// bracketed to a thousandth), which may leave the neutral axis some hundredths of a percent of the
// depth off: on a plate lying along the neutral axis that is the difference between no stress
// along its width and a compressed plate. At the plane's curvature the depth is moved until the
// plane carries N: by bisection between the depth found and twice the step its own force error
// asks (the force at one curvature falls or rises with the depth). Where that bracket holds no
// change of sign the depth stays as found.
void ajusta_eje_al_axil(const TSeccion& s, double N, double kappa, double& zn) {
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  const double canto = zmax - zmin;
  if (!(canto > 0.0) || kappa == 0.0) return;
  const auto error = [&](double x) {
    return calcula_axil_plano_deformacion(s.datos, s.materiales.leyes, kappa, x, 0.0) - N;
  };
  double a = zn;
  double fa = error(a);
  if (fa == 0.0 || !std::isfinite(fa)) return;
  const double h = 1e-4 * canto;
  const double pendiente = (error(zn + h) - error(zn - h)) / (2.0 * h);
  if (!(std::fabs(pendiente) > 0.0) || !std::isfinite(pendiente)) return;
  double b = zn - 2.0 * fa / pendiente;
  double fb = error(b);
  if (!std::isfinite(fb) || fa * fb > 0.0) return;
  constexpr double kPrecisionRelativa = 1e-12;
  for (int paso = 0; paso < 100 && std::fabs(b - a) > kPrecisionRelativa * canto; ++paso) {
    const double m = 0.5 * (a + b);
    const double fm = error(m);
    if (fm == 0.0) {
      a = b = m;
      break;
    }
    if ((fa < 0.0) == (fm < 0.0)) {
      a = m;
      fa = fm;
    } else {
      b = m;
      fb = fm;
    }
  }
  zn = std::fabs(fa) <= std::fabs(fb) ? a : b;
}

// The strain plane of mode 1 on the rotated section, found on its gross section.
bool busca_plano(TSeccion& s, double N, double M, bool plano_rotura, double curvatura,
                 double z_neutra, double& kappa, double& zn) {
  if (curvatura != kSinCurvatura) {
    kappa = curvatura;
    zn = z_neutra;
    return true;
  }
  const ChapasEnteras enteras(s);
  bool ok = false;
  if (plano_rotura) {
    ok = s.CalculaCurvaturaUltima(1, zn, N, 0.0, kappa);
  } else {
    s.CalculaCurvatura(kappa, zn, N, M, 0.0, ok);
  }
  if (ok) ajusta_eje_al_axil(s, N, kappa, zn);
  return ok;
}

int maximo_desde(const TEnteros& clases, int inicio) {
  int m = inicio;
  for (int c : clases) m = std::max(m, c);
  return m;
}

// Where each plate starts (chapa_empieza_en_z_mayor) once the section is turned by the angle,
// found on the section as it lies, before it is turned: a plate drawn with its fillets keeps the
// end its effective outline measures from.
std::vector<bool> inicios_chapas(const TSeccion& s, double angulo) {
  std::vector<bool> r(static_cast<std::size_t>(s.datos.num_partes) + 1, false);
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    const parte& p = s.datos.partes[n];
    if (!p.es_chapa || p.chapa_compacta) continue;
    parte copia = p;
    r[static_cast<std::size_t>(n)] = orienta_chapa(copia, angulo).baja;
  }
  return r;
}

// An angle: its only classified parts are two plates, each a single outstand (no internal panel,
// one outstand of the two), its legs the extents of the section as it lies (the longer one h)
// and its thickness the legs'. Compressed, it is classified by its own rule (class 3 at best).
struct Angular {
  int pata_1 = 0, pata_2 = 0;
  double h = 0.0, b = 0.0, t = 0.0;
  bool es() const { return pata_1 > 0 && pata_2 > 0; }
};

Angular busca_angular(const TSeccion& s) {
  Angular a;
  int patas = 0;
  for (int n = 1; n <= s.datos.num_partes; ++n) {
    const parte& p = s.datos.partes[n];
    if (es_tubo_circular(p)) return {};
    if (!p.es_chapa) continue;
    const bool voladizo_unico = ancho_nulo(p.chapa_b1) &&
                                (ancho_nulo(p.chapa_c1) != ancho_nulo(p.chapa_c2));
    if (!voladizo_unico || ++patas > 2) return {};
    (patas == 1 ? a.pata_1 : a.pata_2) = n;
    a.t = std::max(a.t, p.chapa_e1);
  }
  if (patas != 2) return {};
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  s.CalculaLimites(ymin, ymax, zmin, zmax);
  a.h = std::max(ymax - ymin, zmax - zmin);
  a.b = std::min(ymax - ymin, zmax - zmin);
  return a;
}

// Whether the plane compresses the whole of part n (its depths in the turned section).
bool parte_comprimida(const TSeccion& s, int n, double z_neutra, double curvatura) {
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  s.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
  return estado_chapa(curvatura, (zmin - z_neutra) * curvatura, (zmax - z_neutra) * curvatura) ==
         EstadoChapa::comprimida;
}

// Whether the plane leaves part n in tension all over.
bool parte_traccionada(const TSeccion& s, int n, double z_neutra, double curvatura) {
  double ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0;
  s.CalculaLimitesParte(n, ymin, ymax, zmin, zmax);
  return estado_chapa(curvatura, (zmin - z_neutra) * curvatura, (zmax - z_neutra) * curvatura) ==
         EstadoChapa::traccionada;
}

// The class of a tube in either pass: plastic, its class up to 3 (the elastic pass decides
// between 3 and 4); elastic, its class.
int clase_tubo(const TSeccion& s, int n, bool plastico) {
  const parte& p = s.datos.partes[n];
  const int c = clase_tubo_circular(fy_parte(s, n), p.chapa_b1, p.chapa_e1);
  return plastico ? std::min(c, 3) : c;
}

// The rule of a compressed angle over the classes of its legs: plastic, class 3 at least (a
// compressed angle is never class 1 or 2); elastic, class 4 when the rule says so.
void aplica_regla_angular(const TSeccion& s, const Angular& a, bool plastico, TEnteros& clases) {
  for (int n : {a.pata_1, a.pata_2}) {
    int& c = clases[n - 1];
    if (plastico) {
      c = std::max(c, 3);
    } else if (c == 3) {
      c = std::max(c, clase_angular_compresion(fy_parte(s, n), a.h, a.b, a.t));
    }
  }
}

}  // namespace

int TSeccion::ClasificaPlastico(int modo, TEnteros& clases, double angulo, double N, double M,
                                bool plano_rotura, double curvatura, double z_neutra) {
  const int np = datos.num_partes;
  clases.fija_longitud(np);

  const Angular angular = busca_angular(*this);
  const AceroChapas aceros = aceros_de_chapas(*this);
  std::vector<bool> definida(aceros.nombres.size(), false);
  for (int n = 1; n <= np; ++n)
    if (acero_de_chapa(*this, n)) asigna_ley_clasificacion(*this, aceros, n, true, definida);

  if (modo == 0) {
    for (int n = 1; n <= np; ++n) {
      const parte& p = datos.partes[n];
      clases[n - 1] = es_tubo_circular(p)          ? clase_tubo(*this, n, true)
                      : !p.es_chapa       ? 0
                      : p.chapa_compacta  ? 1
                                          : clase_compresion(p, fy_parte(*this, n), true);
    }
    if (angular.es()) aplica_regla_angular(*this, angular, true, clases);
  } else if (modo == 1) {
    const std::vector<bool> inicios = inicios_chapas(*this, angulo);
    GiroTemporal giro(*this, angulo);
    double kappa = 0.0, zn = 0.0;
    if (busca_plano(*this, N, M, plano_rotura, curvatura, z_neutra, kappa, zn)) {
      for (int n = 1; n <= np; ++n) {
        if (es_tubo_circular(datos.partes[n])) {
          clases[n - 1] = parte_traccionada(*this, n, zn, kappa) ? 1 : clase_tubo(*this, n, true);
          continue;
        }
        int c1 = 1, b1 = 1, c2 = 1;
        ClasificaChapa(n, zn, kappa, true, inicios[static_cast<std::size_t>(n)], c1, b1, c2);
        clases[n - 1] = std::max({c1, b1, c2});
      }
      if (angular.es() && parte_comprimida(*this, angular.pata_1, zn, kappa) &&
          parte_comprimida(*this, angular.pata_2, zn, kappa))
        aplica_regla_angular(*this, angular, true, clases);
    }
  }
  return maximo_desde(clases, 0);
}

int TSeccion::ClasificaElastico(int modo, TEnteros& clases, double angulo, double N, double M,
                                bool plano_rotura, double curvatura, double z_neutra) {
  const int np = std::min(datos.num_partes, clases.longitud());
  const auto en_clase_3 = [&](int n) {
    return se_clasifica(datos.partes[n]) && clases[n - 1] == 3;
  };

  // Without a class-3 part there is nothing to decide. Otherwise every part of the plates' steels
  // takes the elastic law, whatever its class, so that the plane of the action is the elastic one
  // at first yield and each plate's stress ratio is the elastic one.
  bool alguna_en_3 = false;
  for (int n = 1; n <= np; ++n) alguna_en_3 = alguna_en_3 || en_clase_3(n);
  if (!alguna_en_3) return maximo_desde(clases, 1);
  const Angular angular = busca_angular(*this);
  const AceroChapas aceros = aceros_de_chapas(*this);
  std::vector<bool> definida(aceros.nombres.size(), false);
  for (int n = 1; n <= np; ++n)
    if (acero_de_chapa(*this, n)) asigna_ley_clasificacion(*this, aceros, n, false, definida);

  if (modo == 0) {
    for (int n = 1; n <= np; ++n) {
      if (!en_clase_3(n)) continue;
      const parte& p = datos.partes[n];
      clases[n - 1] = es_tubo_circular(p) ? clase_tubo(*this, n, false)
                                 : clase_compresion(p, fy_parte(*this, n), false);
    }
    if (angular.es()) aplica_regla_angular(*this, angular, false, clases);
  } else if (modo == 1) {
    const std::vector<bool> inicios = inicios_chapas(*this, angulo);
    GiroTemporal giro(*this, angulo);
    double kappa = 0.0, zn = 0.0;
    if (busca_plano(*this, N, M, plano_rotura, curvatura, z_neutra, kappa, zn)) {
      for (int n = 1; n <= np; ++n) {
        if (!en_clase_3(n)) continue;
        if (es_tubo_circular(datos.partes[n])) {
          if (!parte_traccionada(*this, n, zn, kappa))
            clases[n - 1] = std::max(clases[n - 1], clase_tubo(*this, n, false));
          continue;
        }
        int c1 = 1, b1 = 1, c2 = 1;
        ClasificaChapa(n, zn, kappa, false, inicios[static_cast<std::size_t>(n)], c1, b1, c2);
        clases[n - 1] = std::max({clases[n - 1], c1, b1, c2});
      }
      if (angular.es() && parte_comprimida(*this, angular.pata_1, zn, kappa) &&
          parte_comprimida(*this, angular.pata_2, zn, kappa))
        aplica_regla_angular(*this, angular, false, clases);
    }
  }
  return maximo_desde(clases, 1);
}

// TSeccion::CalculaClase, which chains both passes on the failure plane of N, lives with the
// buckling routines that call it.
