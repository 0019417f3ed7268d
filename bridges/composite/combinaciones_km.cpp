/*
 * Supplies the load factors and combination sets of the fifteen deck hypotheses, and turns one
 * factor record plus one combination code into a pair of factors. A factor table is filled row by
 * row, first the rows common to both standards and then the rest, so nothing of its former content
 * survives. The set builders take four conditions read from the data file and also look at
 * PuenteFFCC, which that same reading sets, so the reading has to come before builders and tables.
 * The two halves meet in par_factores_hipotesis: a set gives the code and factor type, a table
 * gives the record.
 */
#include "bridges/composite/combinaciones_km.hpp"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "bridges/composite/lectores_tablero.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cpa_apoyos.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

const TablaFija<std::string, 1, kNumHipotesisTablero> NombresHipotesis = [] {
  TablaFija<std::string, 1, kNumHipotesisTablero> t;
  const char* nombres[kNumHipotesisTablero] = {
      "peso propio",         "pretensado",          "carga muerta",      "sc repartida",
      "carro",               "temp. uniforme",      "gradiente temperatura", "reológicas",
      "frenado",             "viento longitudinal", "viento transversal", "descenso de apoyos",
      "sismo",               "fuerza teflones cp",  "fuerza teflones ct"};
  for (int h = 1; h <= kNumHipotesisTablero; ++h) {
    std::string s = nombres[h - 1];
    // 21 characters: "ó" is two bytes and one character.
    const int caracteres = static_cast<int>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    // Padding goes by characters, not bytes: "reológicas" has 10 characters in 11 bytes and gets
    // 11 blanks. The max with 0 keeps a name longer than 21 whole; a negative count turned into
    // size_t would ask for an enormous string.
    s.append(static_cast<std::size_t>(std::max(0, 21 - caracteres)), ' ');
    t[h] = s;
  }
  return t;
}();

combinaciones_tablero CombinacionesACC;

// Zero creep gives 1; creep 2.0 with ageing 0.75 gives 1 / 2.5 = 0.4.
double factor_reologico(double fluencia, double envejecimiento) {
  return 1.0 / (1.0 + envejecimiento * fluencia);
}

namespace {

// Combination factors in the order the tables give them: psi0, psi1, psi2, psiaux.
struct Psis {
  // The table rows initialise this by position, so the field order is part of their meaning.
  // asigna_grupo stores the first three in the opposite order.
  double psi0, psi1, psi2, aux;
};

// One group into its slots: 1 Gf, 2 Gd, 3 psi2, 4 psi1, 5 psi0, 6 psiaux.
void asigna_grupo(TablaFija<double, 1, 6>& g, double gf, double gd, const Psis& p) {
  g[1] = gf;
  g[2] = gd;
  g[3] = p.psi2;
  g[4] = p.psi1;
  g[5] = p.psi0;
  g[6] = p.aux;
}

// Writes the letter and both groups in full, leaving no slot of the record with an old value. The
// ultimate values come first, then the serviceability ones: row 1 puts 1, 1.35, 1, 0.26, 1, 1 into
// slots 1 to 6 of `elu`.
void asigna_fila(hipotesis_tablero& h, char32_t letra, double gf_elu, double gd_elu,
                 const Psis& elu, double gf_els, double gd_els, const Psis& els) {
  h.letra = letra;
  asigna_grupo(h.elu, gf_elu, gd_elu, elu);
  asigna_grupo(h.els, gf_els, gd_els, els);
}

// The reader returns shrinkage together with the two coefficients; the factor needs only creep and
// ageing.
double lee_factor_reologico() {
  double retraccion = 0.0, fluencia = 0.0, envejecimiento = 0.0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);
  return factor_reologico(fluencia, envejecimiento);
}

// The rows the two tables share: 1, 2, 8, 12, 13, 14, 15.
void filas_comunes(TablaHipotesisTablero& t, double k) {
  asigna_fila(t[1], U'P', 1, 1.35, {1, 0.26, 1, 1}, 1, 1, {1, 1, 1, 1});
  asigna_fila(t[2], U'P', 1, 1, {1, 0.85, 1, 1}, 0.9, 1.1, {1, 0.85, 1, 1});
  // With k = 1/3, code K gives the ultimate pair 0 and 1.35, while code R gives 0 and 1.35 / 3 =
  // 0.45.
  asigna_fila(t[8], U'C', 0, 1.35, {k, k, k, 1}, 0, 1, {k, k, k, 1});
  asigna_fila(t[12], U'E', 0, 1.5, {k, k, k, 1}, 0, 1, {k, k, k, 1});
  asigna_fila(t[13], U'R', 0, 1, {1, 1, 1, 1}, 0, 1, {1, 1, 1, 1});
  asigna_fila(t[14], U'R', 0, 1.5, {1, 1, 1, 1}, 0, 1, {1, 1, 1, 1});
  asigna_fila(t[15], U'R', 0, 1.5, {1, 1, 1, 1}, 0, 1, {1, 1, 1, 1});
}

}  // namespace

// Together with filas_comunes this covers rows 1 to 15. Only the live load, vehicle, braking and
// dead load rows depend on PuenteFFCC, which is read at the moment of the call: changing it later
// does not alter a table already filled.
void coeficientes_IAP(TablaHipotesisTablero& t) {
  const double k = lee_factor_reologico();
  const bool f = PuenteFFCC;
  filas_comunes(t, k);
  // On a railway bridge psi2 is 0, so code P cancels the load, while code E leaves an ultimate
  // factor of 1.5 · 0.125 = 0.1875.
  const Psis sobrecarga = f ? Psis{0.8, 0.6, 0, 0.125} : Psis{0.6, 0.5, 0.2, 1};
  const Psis variable = {0.6, 0.5, 0.2, 1};
  const Psis viento = {0.6, 0.5, 0.2, 0.3};
  const Psis frenado = f ? Psis{0.8, 0.6, 0, 1} : Psis{0.6, 0.5, 0.2, 1};
  // On a road bridge code P gives the ultimate pair 1.11 and 2.03 · 1 · 1.11 = 2.2533; code R
  // gives 0.9 and 2.03 · 0.9 = 1.827.
  asigna_fila(t[3], U'P', 1, f ? 1.755 : 2.03, {0.9, 1, 1, 1.11}, 1, f ? 1.3 : 1.5, {1, 1, 1, 1});
  asigna_fila(t[4], U'C', 0, 1.5, sobrecarga, 0, 1, sobrecarga);
  asigna_fila(t[5], f ? U'A' : U'E', 0, 1.5, sobrecarga, 0, 1, sobrecarga);
  asigna_fila(t[6], U'R', 0, 1.5, variable, 0, 1, variable);
  asigna_fila(t[7], U'C', 0, 1.5, variable, 0, 1, variable);
  asigna_fila(t[9], U'R', 0, 1.5, frenado, 0, 1, frenado);
  asigna_fila(t[10], U'R', 0, 1.5, viento, 0, 1, viento);
  asigna_fila(t[11], U'R', 0, 1.5, viento, 0, 1, viento);
}

// Same construction as coeficientes_IAP. Here wind shares the factors of temperature, and braking
// does not depend on the bridge being a railway one.
void coeficientes_Eurocodigo(TablaHipotesisTablero& t) {
  const double k = lee_factor_reologico();
  const bool f = PuenteFFCC;
  filas_comunes(t, k);
  // The combination factors of a row are the same in both groups.
  const Psis sobrecarga = f ? Psis{0.8, 0.8, 0, 1} : Psis{0.75, 0.75, 0, 1};
  const Psis variable = {0.6, 0.6, 0.5, 1};
  // With these zeros braking vanishes under codes F, P and R; only K and E let it in, both with
  // the ultimate pair 0 and 1.5.
  const Psis frenado = {0, 0, 0, 1};
  asigna_fila(t[3], U'P', 1, f ? 1.755 : 1.89, {1, 1, 1, 1}, 1, f ? 1.3 : 1.4, {1, 1, 1, 1});
  asigna_fila(t[4], U'C', 0, 1.35, sobrecarga, 0, 1, sobrecarga);
  asigna_fila(t[5], f ? U'A' : U'E', 0, 1.35, sobrecarga, 0, 1, sobrecarga);
  asigna_fila(t[6], U'R', 0, 1.5, variable, 0, 1, variable);
  asigna_fila(t[7], U'C', 0, 1.5, variable, 0, 1, variable);
  asigna_fila(t[9], U'R', 0, 1.5, frenado, 0, 1, frenado);
  asigna_fila(t[10], U'R', 0, 1.5, variable, 0, 1, variable);
  asigna_fila(t[11], U'R', 0, 1.5, variable, 0, 1, variable);
}

void asigna_coeficientes_norma(const std::string& norma, TablaHipotesisTablero& tabla) {
  // Without this check norma[0] of an empty text would be the null character, and the call would
  // end in the default branch with the table silently unfilled.
  if (norma.empty()) throw ErrorRango("asigna_coeficientes_norma: norma vacía");
  switch (norma[0]) {
    case 'I':
    case 'i':
      coeficientes_IAP(tabla);
      break;
    case 'E':
    case 'e':
      coeficientes_Eurocodigo(tabla);
      break;
    default:
      break;
  }
}

// ---- Conditions ------------------------------------------------------------------------------

void lee_condiciones_combinaciones(bool& deslizantes, bool& sismo, bool& descenso,
                                   bool& pretensado, std::string& barra_estado) {
  // Besides the four flags, this sets the globals TituloProyecto, PuenteFFCC and DescensoApoyos,
  // which outlive the call.
  int tipo = 0, codigo = 0;
  lee_tipo_de_puente(ArchivoDatos, tipo, codigo, barra_estado);
  int vanos = 1, divisor = 10;
  // For type 3 the title comes from its own block, and the one returned with the general data goes
  // into a local that is dropped, so it does not overwrite TituloProyecto.
  if (tipo == 3) {
    lee_titulo_obra(TituloProyecto);
    std::string titulo;
    lee_datos_generales(titulo, vanos, divisor);
  } else {
    lee_datos_generales(TituloProyecto, vanos, divisor);
  }
  // Sliding bearings for every bridge type, as the load-case writers decide whether to write the
  // teflon cases.
  auto apoyos = std::make_unique<TApoyosCpa>();
  Lee_Geometria_apoyos(ArchivoDatos, vanos, *apoyos);
  TTiposApoyo tipos;
  // The supports record counts from 1 and the type table from support 0, so support 0 is taken
  // from slot 1 and the last one from slot vanos + 1.
  for (int i = 0; i <= vanos; ++i) tipos[i] = apoyos->tipo[i + 1];
  // Cleared first so that a value left by the caller cannot pass for a result.
  deslizantes = false;
  comprueba_tipos_apoyo(vanos, tipos, deslizantes);

  lee_considera_sismo(sismo);
  int entero = 0;
  double real = 0.0;
  std::string texto;
  // The three outputs are discarded; the call is made for PuenteFFCC.
  lee_ffcc("", entero, real, texto);
  lee_descenso_apoyos_tablero(nullptr);
  // Any value other than zero counts, a negative one included.
  descenso = DescensoApoyos != 0.0;
  int valor = 0;
  lee_pretensado("", valor);
  pretensado = valor > 0;
}

// ---- Built-in sets ---------------------------------------------------------------------------

namespace {

// Alternative a of the set: type, the codes of hypotheses 1 to 15 (one letter each) and the
// hypotheses included.
void asigna_alternativa(combinaciones_tablero& c, int a, std::uint8_t tipo, std::string_view codigos,
                        std::initializer_list<int> incluidas) {
  // `codigos` needs at least 15 characters, since its indexing is not checked.
  c.tipos[a] = tipo;
  auto& flags = c.incluidas[a];
  auto& cods = c.codigos[a];
  for (int h = 1; h <= kNumHipotesisTablero; ++h) {
    flags[h] = false;
    // The code is stored for excluded hypotheses too, so anade_si can include one later by raising
    // its flag alone.
    cods[h] = static_cast<char32_t>(codigos[static_cast<std::size_t>(h - 1)]);
  }
  for (int h : incluidas) flags[h] = true;
}

// Raises a flag and never lowers one. It has to follow asigna_alternativa, which clears all the
// flags of the alternative.
void anade_si(combinaciones_tablero& c, int a, bool condicion, int h) {
  if (condicion) c.incluidas[a][h] = true;
}

// ELUP, ESPL and ECIM: three alternatives with the same hypotheses.
void conjunto_pilas(bool pretensado, bool descenso, std::uint8_t tipo,
                    const std::array<std::string_view, 3>& codigos, combinaciones_tablero& c) {
  c.numero = 3;
  for (int a = 1; a <= 3; ++a) {
    // When 4, 5 and 9 are left out of alternative 3, their codes are stored all the same; only the
    // flags tell that they do not enter.
    if (a < 3 || PuenteFFCC)
      asigna_alternativa(c, a, tipo, codigos[a - 1], {1, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    else
      asigna_alternativa(c, a, tipo, codigos[a - 1], {1, 3, 6, 7, 8, 10, 11});
    anade_si(c, a, pretensado, 2);
    anade_si(c, a, descenso, 12);
  }
}

void conjunto_sismico(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                      combinaciones_tablero& c) {
  c.numero = sismo ? 1 : 0;
  // Only the count changes here and the alternatives keep their old content, so users of the set
  // must go by `numero`.
  if (!sismo) return;
  asigna_alternativa(c, 1, 1, "KFKPPIIRPIIPPKI", {1, 3, 4, 5, 8});
  anade_si(c, 1, pretensado, 2);
  anade_si(c, 1, descenso, 12);
  anade_si(c, 1, deslizantes, 14);
}

}  // namespace

// Live load and gradient swap roles: 4 and 5 take F with 7 at P, then the reverse. With the IAP
// road table the upper factors are 0.5 and 0.2, then 0.2 and 0.5.
void combinaciones_ESTO(bool pretensado, bool deslizantes, bool, bool descenso,
                        combinaciones_tablero& c) {
  c.numero = 2;
  asigna_alternativa(c, 1, 1, "KKKFFIPIIIIKIKI", {1, 3, 4, 5, 7});
  asigna_alternativa(c, 2, 1, "KKKPPIFIIIIKIKI", {1, 3, 4, 5, 7});
  for (int a = 1; a <= 2; ++a) {
    anade_si(c, a, pretensado, 2);
    anade_si(c, a, descenso, 12);
    anade_si(c, a, deslizantes, 14);
  }
}

void combinaciones_ESPE(bool, bool deslizantes, bool, bool descenso, combinaciones_tablero& c) {
  c.numero = 1;
  // Both built-in tables give railway live load a psi2 of 0, so under code P hypotheses 4 and 5
  // would add nothing there.
  if (PuenteFFCC)
    asigna_alternativa(c, 1, 1, "KFKPPIPIIIIPIKI", {3, 7});
  else
    asigna_alternativa(c, 1, 1, "KFKPPIPIIIIPIKI", {3, 4, 5, 7});
  anade_si(c, 1, descenso, 12);
  anade_si(c, 1, deslizantes, 14);
}

// The same swap as in combinaciones_ESTO, but without self-weight and prestress, and with
// settlement at code P instead of K.
void combinaciones_ESTI(bool, bool deslizantes, bool, bool descenso, combinaciones_tablero& c) {
  c.numero = 2;
  asigna_alternativa(c, 1, 1, "KFKFFIPIIIIPIKI", {3, 4, 5, 7});
  asigna_alternativa(c, 2, 1, "KFKPPIFIIIIPIKI", {3, 4, 5, 7});
  for (int a = 1; a <= 2; ++a) {
    anade_si(c, a, descenso, 12);
    anade_si(c, a, deslizantes, 14);
  }
}

// The leading load takes K and the other R: with the IAP road table the upper factors are 1.5 for
// live load and 0.9 for the gradient, then the reverse.
void combinaciones_EELU(bool pretensado, bool deslizantes, bool, bool descenso,
                        combinaciones_tablero& c) {
  c.numero = 2;
  asigna_alternativa(c, 1, 2, "KFKKKIRIIIIPIKI", {1, 3, 4, 5, 7});
  asigna_alternativa(c, 2, 2, "KFKRRIKIIIIPIKI", {1, 3, 4, 5, 7});
  for (int a = 1; a <= 2; ++a) {
    anade_si(c, a, pretensado, 2);
    anade_si(c, a, descenso, 12);
    anade_si(c, a, deslizantes, 14);
  }
}

void combinaciones_ELUP(bool pretensado, bool, bool, bool descenso, combinaciones_tablero& c) {
  // Besides 1, 3 and 14, code K marks the leading loads of each alternative: 4, 5 and 9, then 6
  // and 7, then 10 and 11.
  conjunto_pilas(pretensado, descenso, 2, {"KFKKKRRRKEEPIKI", "KFKRRKKRRRRPIKI", "KFKEERRREKKPIKI"},
                 c);
}

void combinaciones_ESPL(bool pretensado, bool, bool, bool descenso, combinaciones_tablero& c) {
  // Differs from the ECIM codes only in hypothesis 8, which takes K instead of R in the three
  // alternatives.
  conjunto_pilas(pretensado, descenso, 1, {"KFKKKRRKKEEPIKI", "KFKRRKKKRRRPIKI", "KFKEERRKEKKPIKI"},
                 c);
}

void combinaciones_ECIM(bool pretensado, bool, bool, bool descenso, combinaciones_tablero& c) {
  // The codes are those of ELUP; only the factor type differs.
  conjunto_pilas(pretensado, descenso, 1, {"KFKKKRRRKEEPIKI", "KFKRRKKRRRRPIKI", "KFKEERRREKKPIKI"},
                 c);
}

void combinaciones_accidental(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                              combinaciones_tablero& c) {
  conjunto_sismico(pretensado, deslizantes, sismo, descenso, c);
}

void combinaciones_EELU_SISMO(bool pretensado, bool deslizantes, bool sismo, bool descenso,
                              combinaciones_tablero& c) {
  conjunto_sismico(pretensado, deslizantes, sismo, descenso, c);
}

// ---- Factor pair -----------------------------------------------------------------------------

bool par_factores_hipotesis(const hipotesis_tablero& h, char32_t codigo, int tipo, bool sismica,
                            double& favorable, double& desfavorable) {
  if (codigo == U'I' || (tipo != 1 && tipo != 2)) return false;
  const auto& g = tipo == 1 ? h.els : h.elu;
  const double psi2 = g[3], psi1 = g[4], psi0 = g[5], aux = g[6];
  double a = 0.0, b = 0.0;
  // Sorts the two products, so the result does not rely on Gf being the smaller one in the table.
  auto par = [&](double x, double y) {
    favorable = std::min(x, y);
    desfavorable = std::max(x, y);
    return true;
  };
  if (sismica) {
    const double gf = h.els[1], gd = h.els[2];
    switch (h.letra) {
      case U'P':
        return par(gf * psi2, gd * psi2);
      case U'F':
        return par(gf * psi1, gd * psi1);
      case U'R':
        return par(gf * psi0, gd * psi0);
      case U'K':
        return par(0.0, 1.0);
      case U'E':
        // The upper value comes from the ultimate group even when the alternative is of type 1.
        return par(0.0, h.elu[6]);
      default:
        // Letters without a rule of their own, such as C and A, go on to the choice by combination
        // code below.
        break;
    }
  }
  const double gf = g[1], gd = g[2];
  switch (codigo) {
    case U'K':
      a = gf, b = gd;
      break;
    case U'F':
      a = gf * psi1, b = gd * psi1;
      break;
    case U'P':
      a = gf * psi2, b = gd * psi2;
      // The comma joins both products under the condition, so the pair is scaled together.
      if (!sismica) a *= aux, b *= aux;
      break;
    case U'R':
      a = gf * psi0, b = gd * psi0;
      break;
    case U'E':
      a = gf * aux, b = gd * aux;
      break;
    default:
      return false;
  }
  return par(a, b);
}
