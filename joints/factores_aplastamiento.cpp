// The bearing factors of the bolt rows and the long-joint or pin-plate table of the distance
// checks, with the factors they store in the bolt rows.
//
// Bearing factors (EN 1993-1-8 Table 3.4). Along the load each bolt has its alpha_d: e/(3 d0) for
// an end bolt, p/(3 d0) - 1/4 for an inner one; across the load its k1, shown as k1/2.5:
// (2.8 e/d0 - 1.7)/2.5 for an edge bolt, (1.4 p/d0 - 1.7)/2.5 for an inner one. A distance below
// the bolt's minimum gives the factor 0. The row's mean of each set weighs every factor, capped
// at 1, by the number of bolts it governs (the weight rules below) and divides by the bolts of
// the row in that direction; the product of the two means reduces the bearing resistance of one
// bolt of the row. The alpha factors of a plate are capped at fub/fu when that is below 1, so
// that each bolt takes alpha_b = min(alpha_d, fub/fu, 1.0): fub of the joint's bolt grade, fu of
// the steel of the plate the mean is applied to (the end plate; on a splice the cover plate of
// the section or the spliced profile). A row without bolts in a direction (a count of 0) has no
// mean: it is taken as 0 and shown "  --", so the bearing checks of that row fail instead of
// computing with NaN.
//
// Long joint (EN 1993-1-8 3.8): BetaLj = 1 - (Lj - 15 d)/(200 d), kept within 0.75 ... 1.
// Pin plates (Table 3.9, type A, given thickness): a >= F/(2 t fd) + 2 d0/3 and
// c >= F/(2 t fd) + d0/3, F the force on the plate in N, fd = fy/GammaM0.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/modulo_uniones.hpp"
#include "joints/textos_distancias.hpp"

namespace joints {

namespace {

// --- Single factors; a bolt without a hole diameter gives 0 everywhere.

double factor_extremo(double e, const TTornilloTR& t) {
  if (t.d0 <= 0 || e < t.CalculaE1Min()) return 0;
  return e / (3 * t.d0);
}

double factor_interior(double p, const TTornilloTR& t) {
  if (t.d0 <= 0 || p < t.CalculaP1Min()) return 0;
  return p / (3 * t.d0) - 0.25;
}

double factor_borde(double e, const TTornilloTR& t) {
  if (t.d0 <= 0 || e < t.CalculaE2Min()) return 0;
  return (2.8 * e / t.d0 - 1.7) / 2.5;
}

double factor_interior_k(double p, const TTornilloTR& t) {
  if (t.d0 <= 0 || p < t.CalculaP2Min()) return 0;
  return (1.4 * p / t.d0 - 1.7) / 2.5;
}

// The inner factor of the exterior flange plates, graded between the spacing of full bearing
// (factor 1) and the minimum spacing (factor 2/3).
double factor_graduado(double py, const TTornilloTR& t) {
  const double minimo = t.CalculaP2Min();
  const double pleno = t.CalculaP2Pleno();
  if (t.d0 <= 0 || py < minimo || minimo == pleno) return 0;
  return 1 - (py - pleno) / (3 * (minimo - pleno));
}

// One factor of a mean: the bolts it governs and its value.
struct Termino {
  double peso = 0;
  double factor = 0;
  bool guiones_si_cero = false;  // the factor cell shows "  --" for 0
};

// A mean: its terms and the divisor; `definida` false when the divisor is not a positive count.
struct Media {
  std::vector<Termino> terminos;
  double valor = 0;
  bool definida = false;
};

// `tope` the cap of every factor (1, or fub/fu below it for alpha factors).
Media media(std::vector<Termino> terminos, double n, double tope = 1.0) {
  Media m;
  m.terminos = std::move(terminos);
  if (!(n > 0)) return m;
  double suma = 0;
  for (const Termino& t : m.terminos) suma += t.peso * std::min(t.factor, tope);
  m.valor = suma / n;
  m.definida = true;
  return m;
}

// --- Weight rules of the alpha set (ae end, ai inner, ab between) and of the k set (ke edge,
// ki inner); n the bolts of the row in the set's direction; `tope` the cap of the alpha factors.

Media regla_a2(double ae, double ai, double n, bool empate_extremo, double tope) {
  const double w_extremo = (ae < ai || (empate_extremo && ae == ai)) ? 1 : 0;
  return media({{w_extremo, ae}, {n - w_extremo, ai}}, n, tope);
}

Media regla_a3(double ae, double ai, double ab, double n, double tope) {
  double w_extremo, w_entre;
  if (n == 1) {
    w_extremo = ae < ab ? 1 : 0;
    w_entre = ab <= ae ? 1 : 0;
  } else {
    w_extremo = ae < ai ? 1 : 0;
    w_entre = ai >= ab ? 1 : 0;
  }
  return media({{w_extremo, ae}, {n - w_extremo - w_entre, ai}, {w_entre, ab}}, n, tope);
}

// K2: no inner spacing (ki and py 0) lets the edge bolts govern; an edge distance of 0 does not.
Media regla_k2(double ke, double ki, double py, double borde, double n) {
  const bool no_menor = (ki == 0 && py == 0) || ki >= ke;
  double w_borde = no_menor ? 2 : 0;
  if (borde == 0) w_borde = 0;
  return media({{w_borde, ke}, {n - w_borde, ki}}, n);
}

Media regla_k2a(double ke, double ki, double borde, double n) {
  double w_borde = 2;
  if (ki != 0) {
    w_borde = ki >= ke ? 2 : 0;
    if (borde == 0) w_borde = 0;
  }
  return media({{w_borde, ke}, {n - w_borde, ki}}, n);
}

Media regla_k2b(double ke, double ki, double n) {
  const double w_borde = (ki == 0 || ki >= ke) ? 2 : 0;
  return media({{w_borde, ke}, {n - w_borde, ki}}, n);
}

Media regla_k2p(double ke, double ki, double py, double n) {
  if (py == 0) return media({{2, ke}, {0, ki}}, n);
  const double w_borde = ke < ki ? 2 : 0;
  return media({{w_borde, ke}, {n - w_borde, ki}}, n);
}

// K3e and K3i: edge, gap and inner factors of the flange plates; `par` the bolts an edge or gap
// factor governs (2 on the exterior plates, 1 on each interior plate).
Media regla_k3(double ke, double kh, double kin, double py, double n, double par) {
  if (py == 0) {
    const double w_borde = ke <= kh ? par : 0;
    const double w_hueco = kh < ke ? par : 0;
    return media({{w_borde, ke}, {w_hueco, kh}, {0, kin}}, n);
  }
  const double w_borde = ke <= kin ? par : 0;
  const double w_hueco = kh < kin ? par : 0;
  return media({{w_borde, ke}, {w_hueco, kh}, {n - w_borde - w_hueco, kin}}, n);
}

// The pinned joint: the end bolt with its factor, the others with 1 (alpha); one bolt with its
// edge factor, the others with 0 (k).
Media regla_p_alfa(double ae, double n) {
  const double w_extremo = ae <= 1 ? 1 : 0;
  Media m = media({{w_extremo, ae}, {n - w_extremo, 1}}, n);
  m.terminos.resize(1);
  return m;
}

Media regla_p_k(double ke, double n) {
  Media m = media({{1, ke}, {n - 1, 0}}, n);
  m.terminos.resize(1);
  return m;
}

// --- Writing the table.

void fila_tabla(ui::DataSet& tabla, const std::vector<std::string>& columnas) {
  tabla.Append();
  for (size_t i = 0; i < columnas.size(); ++i)
    if (!columnas[i].empty()) tabla.Fields[static_cast<int>(i)].SetAsString(columnas[i]);
  tabla.Post();
}

std::string texto_media(const Media& m) {
  return m.definida ? texto_fijo2(m.valor) : kTextoNoAplica;
}

// A header row and one row per term, the first with the mean.
void escribe_media(ui::DataSet& tabla, const std::string& rotulo, const std::string& rotulo_media,
                   const Media& m) {
  fila_tabla(tabla, {"", rotulo, rotulo_media});
  for (size_t i = 0; i < m.terminos.size(); ++i) {
    const Termino& t = m.terminos[i];
    const std::string factor =
        t.guiones_si_cero && t.factor == 0 ? std::string(kTextoNoAplica) : texto_fijo2(t.factor);
    fila_tabla(tabla, {texto_numero(t.peso), factor, i == 0 ? texto_media(m) : ""});
  }
}

// Labels of the end-plate families with a single profile (FB, F10B, F20B) and of the others.
struct Rotulos {
  const char *alfa, *alfa_media, *k, *k_media, *producto;
};
constexpr Rotulos kRotulosAlfa12{"Alpha1", "AlphaMed", "Alpha2", "Alpha2med", "Alpha="};
constexpr Rotulos kRotulosAlfaK{"Alpha", "AlphaMed", "k1/2.5", "k1med/2.5", "Alpha\u00B7k1/2.5="};

// One section of the table: its title (when it has one), both means and their product, which is
// returned (0 when a mean is not defined).
double escribe_seccion(ui::DataSet& tabla, const Rotulos& r, const std::string& titulo,
                       const std::string& subtitulo, const Media& alfa, Media k) {
  if (!titulo.empty()) fila_tabla(tabla, {titulo, subtitulo});
  escribe_media(tabla, r.alfa, r.alfa_media, alfa);
  escribe_media(tabla, r.k, r.k_media, k);
  const bool definido = alfa.definida && k.definida;
  const double producto = definido ? alfa.valor * k.valor : 0;
  fila_tabla(tabla, {"", r.producto, definido ? texto_fijo2(producto) : kTextoNoAplica});
  return producto;
}

// The inner and gap factors of a k mean shown "  --" when they are 0 and the row has no spacing.
void guiones_interiores(Media& k, double py) {
  if (py != 0) return;
  for (size_t i = 1; i < k.terminos.size(); ++i) k.terminos[i].guiones_si_cero = true;
}

// The row checked in place `fila`, which the joint type must have.
const TNivel_TR& nivel_requerido(const TMiDM1& dm, int fila) {
  const TNivel_TR* n = dm.NivelComprobado(fila);
  if (n == nullptr)
    throw ErrorPeticion("No se encontró la fila de tornillos número " + std::to_string(fila));
  return *n;
}

// The cap of the alpha factors on a plate of steel `clave` (EN 1993-1-8 Table 3.4): fub/fu when
// below 1, else 1. Without a bolt grade or a known plate steel it stays 1: the bearing checks of
// that plate then fail or stop on their own (no shear or bearing resistance).
double tope_alfa(const TMiDM1& dm, const std::string& clave) {
  if (!(FubTornillo > 0) || clave.empty()) return 1.0;
  const TAcero* acero = dm.ListaAceros.BuscaPorNombre(clave);
  if (acero == nullptr || !(acero->fu > 0)) return 1.0;
  return std::min(FubTornillo / acero->fu, 1.0);
}

// The same for a splice plate of the joint, by its name.
double tope_alfa_chapa(const TMiDM1& dm, const std::string& nombre) {
  const TChapa* chapa = dm.ListaCubrejuntas.BuscaPorNombre(nombre);
  return chapa == nullptr ? 1.0 : tope_alfa(dm, chapa->ClaveAcero);
}

}  // namespace

void TMiDM1::TablaFactoresAplastamiento(int fila, TNivel_TR& nivel, ui::DataSet& tabla) {
  const int tipo = TipoUnion();
  const TTornilloTR& t = tornillo_de(nivel);
  const bool frontal_simple = tipo == kUnionFB || tipo == kUnionF10B || tipo == kUnionF20B;

  if (frontal_simple) {
    const double tope = tope_alfa(*this, ChapaUnion.ClaveAcero);  // bearing on the end plate
    Media alfa;
    if (tipo == kUnionFB && fila == 2) {
      // The end factor is that of the spacing to the first row, with this row's bolt.
      const double ae = factor_interior(nivel_requerido(*this, 1).pz, t);
      alfa = regla_a2(ae, factor_interior(nivel.pz, t), nivel.nz, false, tope);
    } else if (tipo == kUnionFB && fila == 3) {
      const double ab = factor_interior(nivel_requerido(*this, 2).pz, t);
      alfa =
          regla_a3(factor_extremo(nivel.ez, t), factor_interior(nivel.pz, t), ab, nivel.nz, tope);
    } else {
      alfa = regla_a2(factor_extremo(nivel.ez, t), factor_interior(nivel.pz, t), nivel.nz, false,
                      tope);
    }
    Media k = regla_k2(factor_borde(nivel.ey, t), factor_interior_k(nivel.py, t), nivel.py,
                       nivel.ey, nivel.ny);
    if (fila >= 2) guiones_interiores(k, nivel.py);
    nivel.AlphaK1Perfil = escribe_seccion(tabla, kRotulosAlfa12, "", "", alfa, k);
  } else if (es_union_frontal(tipo)) {
    const Media alfa =
        regla_a3(factor_extremo(nivel.ez, t), factor_interior(nivel.pz, t),
                 factor_interior(nivel.pz12, t), nivel.nz, tope_alfa(*this, ChapaUnion.ClaveAcero));
    const double ke = factor_borde(nivel.ey, t), ki = factor_interior_k(nivel.py, t);
    Media k = fila == 1 ? regla_k2a(ke, ki, nivel.ey, nivel.ny)
                        : regla_k2(ke, ki, nivel.py, nivel.ey, nivel.ny);
    if (fila >= 2) guiones_interiores(k, nivel.py);
    nivel.AlphaK1Perfil = escribe_seccion(tabla, kRotulosAlfaK, "", "", alfa, k);
  } else if (tipo >= kUnionL00B && tipo <= kUnionL00BC) {
    const double n_x = nivel.nx / 2;
    const double ai = factor_interior(nivel.px, t);
    const double ae_cubrejuntas = factor_extremo(nivel.ex, t);
    // The alpha mean on a cover plate, with the cap of that plate's steel.
    const auto alfa_cubrejuntas = [&](const std::string& chapa) {
      return regla_a2(ae_cubrejuntas, ai, n_x, true, tope_alfa_chapa(*this, chapa));
    };
    const Media alfa_perfil = regla_a2(factor_extremo(nivel.exb, t), ai, n_x, true,
                                       tope_alfa(*this, ObtenClaveAceroPerfil()));
    if (fila == 1) {
      const Media k =
          regla_k2b(factor_borde(nivel.ez, t), factor_interior_k(nivel.pz, t), nivel.nz);
      nivel.AlphaK1Cubrejuntas =
          escribe_seccion(tabla, kRotulosAlfaK, "CUBREJUNTAS", "", alfa_cubrejuntas("Alma"), k);
      nivel.AlphaK1Perfil = escribe_seccion(tabla, kRotulosAlfaK, "PERFIL", "", alfa_perfil, k);
    } else {
      const double ke = factor_borde(nivel.ey, t);
      Media exterior = regla_k3(ke, factor_interior_k(nivel.py0, t), factor_graduado(nivel.py, t),
                                nivel.py, nivel.ny, 2);
      Media interior = regla_k3(ke, factor_borde(nivel.eyi, t), factor_interior_k(nivel.py, t),
                                nivel.py, nivel.ny / 2, 1);
      Media perfiles =
          regla_k2p(factor_borde(nivel.eyb, t), factor_interior_k(nivel.py, t), nivel.py, nivel.ny);
      guiones_interiores(exterior, nivel.py);
      guiones_interiores(interior, nivel.py);
      guiones_interiores(perfiles, nivel.py);
      nivel.AlphaK1Cubrejuntas = escribe_seccion(tabla, kRotulosAlfaK, "CUBREJUNTAS", "EXTERIOR",
                                                 alfa_cubrejuntas("Alas exteriores"), exterior);
      nivel.AlphaK1Interior = escribe_seccion(tabla, kRotulosAlfaK, "CUBREJUNTAS", "INTERIOR",
                                              alfa_cubrejuntas("Alas interiores"), interior);
      nivel.AlphaK1Perfil =
          escribe_seccion(tabla, kRotulosAlfaK, "PERFILES", "", alfa_perfil, perfiles);
    }
  } else if (tipo == kUnionP00P) {
    Media alfa = regla_p_alfa(factor_extremo(nivel.ex, t), nivel.nx / 2);
    Media k = regla_p_k(factor_borde(nivel.ez, t), nivel.nz);
    if (SolicitacionesUnion.NEd < 0) {
      // In compression the plates bear on the pin whatever the distances.
      alfa.valor = k.valor = 1;
      alfa.definida = k.definida = true;
    }
    nivel.AlphaK1Cubrejuntas = escribe_seccion(tabla, kRotulosAlfaK, "", "", alfa, k);
  }
  tabla.First();
}

void TMiDM1::TablaUnionLarga(int fila, TNivel_TR& nivel, ui::DataSet& tabla) {
  const int tipo = TipoUnion();
  const TTornilloTR& t = tornillo_de(nivel);

  if (tipo == kUnionP00P) {
    // The plate of the row: the first of the list for the first row, the second for the second.
    const int posicion = fila - 1;
    if (posicion < 0 || posicion >= ListaCubrejuntas.Count())
      throw ErrorPeticion("No se encontró la chapa de la fila de tornillos " + nivel.Nombre);
    const TChapa& chapa = *ListaCubrejuntas.GetItem(posicion);
    if (chapa.ClaveAcero.empty())
      throw ErrorPeticion("La chapa " + chapa.Nombre + " no tiene acero");
    const double fd = chapa.CalculaFyd();
    if (!(chapa.t > 0) || !(fd > 0))
      throw ErrorPeticion("La chapa " + chapa.Nombre + " no tiene espesor ni resistencia válidos");
    const double NEd = std::fabs(SolicitacionesUnion.NEd);
    const double F = (fila == 1 ? NEd : NEd / 2) * 1000;
    const double base = F / (2 * chapa.t * fd);
    const double a_requerida = base + 2 * t.d0 / 3;
    const double c_requerida = base + t.d0 / 3;
    fila_tabla(tabla, {"Eje x"});
    fila_tabla(tabla, {texto_numero(nivel.a), kTextoMayor, texto_fijo2(a_requerida),
                       veredicto_limite(nivel.a, a_requerida)});
    fila_tabla(tabla, {"Eje z"});
    fila_tabla(tabla, {texto_numero(nivel.c), kTextoMayor, texto_fijo2(c_requerida),
                       veredicto_limite(nivel.c, c_requerida)});
    tabla.First();
    return;
  }

  double Lj = 0;
  if (tipo == kUnionFB) {
    const TNivel_TR& n1 = nivel_requerido(*this, 1);
    const TNivel_TR& n3 = nivel_requerido(*this, 3);
    Lj = n3.z - n1.z + (n3.nz - 1) * n3.pz;
  } else if (tipo == kUnionF10B || tipo == kUnionF20B) {
    Lj = nivel_requerido(*this, 2).z - nivel_requerido(*this, 1).z;
  } else if (es_union_frontal(tipo)) {
    const TNivel_TR& n1 = nivel_requerido(*this, 1);
    const TNivel_TR& n2 = nivel_requerido(*this, 2);
    Lj = n2.z - n1.z + (n2.nz - 1) * n2.pz;
  } else if (tipo >= kUnionL00B && tipo <= kUnionL00BC) {
    Lj = (nivel.nx / 2 - 1) * nivel.px;
    if (fila == 1) Lj = std::max((nivel.nz - 1) * nivel.pz, Lj);
  } else {
    return;
  }

  // A bolt without a diameter has no factor: 0, so its bearing checks fail visibly.
  double beta = 0;
  if (t.d > 0) {
    beta = 1 - (Lj - 15 * t.d) / (200 * t.d);
    if (beta > 1) beta = 1;
    if (beta < 0.75) beta = 0.75;
  }
  nivel.BetaLj = beta;
  fila_tabla(tabla, {"", "", "Lmax", "BetaLj"});
  fila_tabla(tabla, {"Lj", texto_numero(Lj), texto_numero(15 * t.d),
                     t.d > 0 ? texto_fijo2(beta) : kTextoNoAplica});
  tabla.First();
}

}  // namespace joints
