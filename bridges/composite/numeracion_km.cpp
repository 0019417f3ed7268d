/*
 * Numbers the load cases of the envelope and combination files and works out the factor written
 * beside each case. File-set writers may first record which cases they wrote for a family;
 * preparing an alternative then turns its flags and codes into fifteen records, numbered by a
 * running offset or, when the family is recorded, by that record. Readers take case numbers and
 * factors from there. The two global tables carry this state between calls, so recording has to
 * come before preparing: records already prepared do not follow later changes.
 */
#include "bridges/composite/numeracion_km.hpp"

#include "bridges/composite/casos_carga_km.hpp"
#include "bridges/composite/ordenes_km.hpp"
#include "common/archivos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"

TablaFija<CasosAlternativa, 1, kMaxCombinacionesTablero> CasosCombinacion;
TablaFija<casos_escritos_familia, kFamiliaTableroElu, kFamiliaTableroEls> CasosEscritos;

namespace {

// Guards the index into CasosEscritos, whose bounds are these same two constants.
void comprueba_familia(int familia) {
  if (familia < kFamiliaTableroElu || familia > kFamiliaTableroEls)
    throw ErrorRango("Familia de combinaciones " + std::to_string(familia) + " fuera de rango");
}

void comprueba_hipotesis(int h) {
  if (h < 1 || h > kNumHipotesisTablero)
    throw ErrorRango("Hipótesis " + std::to_string(h) + " fuera de rango");
}

// The deck table numbers supports from 1 and the checking routine from 0, hence the shift by one:
// support 0 takes its type from entry 1.
bool hay_apoyos_deslizantes() {
  TTiposApoyo tipos;
  for (int i = 0; i <= NumeroVanos; ++i) tipos[i] = ApoyosTablero.tipo[i + 1];
  bool hay = false;
  comprueba_tipos_apoyo(NumeroVanos, tipos, hay);
  return hay;
}

}  // namespace

// ---- Cases written -------------------------------------------------------------------------

void inicia_casos_escritos(int familia) {
  comprueba_familia(familia);
  CasosEscritos[familia] = casos_escritos_familia{};
  // From here on, a hypothesis that nobody registers counts as having no case, instead of falling
  // back on the count rule.
  CasosEscritos[familia].registrado = true;
}

void registra_casos_escritos(int familia, int hipotesis, int primero, int casos) {
  comprueba_familia(familia);
  comprueba_hipotesis(hipotesis);
  auto& r = CasosEscritos[familia];
  r.registrado = true;
  // A count of zero or less is stored as 0, 0, so an empty hypothesis never keeps a stray first
  // number.
  r.hipotesis[hipotesis] = {casos > 0 ? primero : 0, casos > 0 ? casos : 0};
}

// Only an unbroken run counts: with primero 4 and files 4, 5 and 7 present, two cases are
// recorded. `maximo` keeps the run from going on into files numbered straight after this
// hypothesis's own.
void registra_casos_en_carpeta(int familia, int hipotesis, const std::string& carpeta,
                               int primero, int maximo) {
  int casos = 0;
  while (casos < maximo && existe_archivo(nombre_caso_km(carpeta, primero + casos))) ++casos;
  registra_casos_escritos(familia, hipotesis, primero, casos);
}

void olvida_casos_escritos() {
  for (int f = kFamiliaTableroElu; f <= kFamiliaTableroEls; ++f)
    CasosEscritos[f] = casos_escritos_familia{};
}

bool caso_escrito(int familia, int caso) {
  comprueba_familia(familia);
  const auto& r = CasosEscritos[familia];
  if (!r.registrado) return true;
  for (int h = 1; h <= kNumHipotesisTablero; ++h) {
    const auto& e = r.hipotesis[h];
    // Half-open range: primero 5 with 3 cases matches 5, 6 and 7.
    if (e.casos > 0 && caso >= e.primero && caso < e.primero + e.casos) return true;
  }
  return false;
}

// ---- Count rule and records ------------------------------------------------------------------

int numero_casos_hipotesis(int hipotesis, int familia, bool incluida, bool sismo) {
  comprueba_familia(familia);
  comprueba_hipotesis(hipotesis);
  // With 12 spans, 2 of them without live load, m is 10, giving 20 cases for hypothesis 4 and 60
  // for hypothesis 5 in the deck families; with 10 spans or fewer m equals n.
  const int n = NumeroVanos;
  // Spans without live load only count above 10 spans.
  const int m = n - (n > 10 ? NumeroVanosSinSobrecarga : 0);
  const bool alzado = familia == kFamiliaAlzado;
  const bool servicio = familia == kFamiliaTableroEls;
  switch (hipotesis) {
    case 4:
      return alzado ? 2 * n : 2 * m;
    case 5:
      return alzado ? 2 * n + 2 : 6 * m;
    case 7:
      return servicio ? 0 : 1;
    case 10:
    case 11:
      return alzado || incluida ? 1 : 0;
    case 12:
      return DescensoApoyos != 0.0 ? n + 1 : 0;
    case 13:
      return sismo && !servicio ? NumeroValoresPropios : 0;
    case 14:
    case 15:
      return hay_apoyos_deslizantes() ? 1 : 0;
    default:
      return 1;
  }
}

void prepara_casos_alternativa(int alternativa,
                               const TablaFija<bool, 1, kNumHipotesisTablero>& incluidas,
                               const TablaFija<char32_t, 1, kNumHipotesisTablero>& codigos,
                               int familia, bool sismo) {
  comprueba_familia(familia);
  auto& casos = CasosCombinacion[alternativa];
  const auto& escritos = CasosEscritos[familia];
  int desplazamiento = 0;
  for (int h = 1; h <= kNumHipotesisTablero; ++h) {
    caso_hipotesis r;
    r.incluida = incluidas[h] ? 1 : 0;
    r.codigo = codigos[h];
    r.numeracion = numero_casos_hipotesis(h, familia, incluidas[h], sismo);
    r.casos = r.numeracion;
    r.primero = desplazamiento + 1;
    // The offset also grows for hypotheses left out. In a 3-span deck hypotheses 1 to 3 take cases
    // 1 to 3, hypothesis 4 takes 4 to 9 and hypothesis 5 of a deck family 10 to 27. In those
    // families 10 and 11 occupy a number only when included, so the numbers after them can differ
    // between alternatives.
    desplazamiento += r.numeracion;
    // The recorded values replace the count and first number, while `numeracion` keeps what the
    // count rule gave.
    if (escritos.registrado) {
      r.casos = escritos.hipotesis[h].casos;
      r.primero = escritos.hipotesis[h].primero;
    }
    casos[h] = r;
  }
}

// Alternatives above conjunto.numero are left untouched and keep whatever an earlier set put
// there.
void prepara_casos_conjunto(const combinaciones_tablero& conjunto, int familia, bool sismo) {
  for (int a = 1; a <= conjunto.numero; ++a)
    prepara_casos_alternativa(a, conjunto.incluidas[a], conjunto.codigos[a], familia, sismo);
}

// An emptied record has 0 cases, so numero_caso then throws for whatever k it is given.
void libera_casos_alternativa(int alternativa) {
  CasosCombinacion[alternativa] = CasosAlternativa{};
}

// Needs the alternative prepared beforehand. With primero 4 and 6 cases, k = 1 gives 4 and k = 6
// gives 9.
int numero_caso(int alternativa, int hipotesis, int k) {
  comprueba_hipotesis(hipotesis);
  const auto& r = CasosCombinacion[alternativa][hipotesis];
  if (k < 1 || k > r.casos)
    throw ErrorRango("Caso " + std::to_string(k) + " de la hipótesis " +
                     std::to_string(hipotesis) + " fuera de rango");
  return r.primero + k - 1;
}

// ---- Factors ---------------------------------------------------------------------------------

namespace {

// The value before the sign; `envolvente` selects the envelope cells.
bool valor_factor(int hipotesis, bool sismica, int lado, char32_t codigo, int tipo,
                  bool envolvente, double& v) {
  comprueba_hipotesis(hipotesis);
  if (tipo != 1 && tipo != 2) return false;
  const auto& h = HipotesisTablero[hipotesis];
  const auto& g = tipo == 1 ? h.els : h.elu;
  const bool elu = tipo == 2;
  // Under AASHTO a seismic alternative therefore keeps its γ factors.
  const bool sismo = sismica && !NormativaAashto;
  const double gf = g[1], gd = g[2], psi2 = g[3], psi1 = g[4], psi0 = g[5], aux = g[6];
  const double gamma = lado == 1 ? gf : gd;
  switch (codigo) {
    case U'K':
      // With γ 1.5 and psiaux 0.8, a non-seismic ELU item gets 1.2 in a combination but 1.5 in an
      // envelope.
      v = sismo ? 1.0 : (elu && !envolvente ? gamma * aux : gamma);
      return true;
    case U'F':
      v = sismo ? psi1 : gamma * psi1;
      return true;
    case U'P':
      // In the envelope psiaux reduces the favourable side only: with Gf 1.0, Gd 1.5, psi2 0.6 and
      // psiaux 0.5, side 1 gives 0.3 and side 0 gives 0.9.
      if (elu && envolvente)
        v = lado == 1 ? (sismo ? 1.0 : gf) * psi2 * aux : (sismo ? 1.0 : gd) * psi2;
      else
        v = sismo ? psi2 : (elu ? gamma * psi2 * aux : gamma * psi2);
      return true;
    case U'R':
      v = sismo ? psi0 : gamma * psi0;
      return true;
    case U'E':
      // The one code that keeps γ in a seismic alternative too.
      v = gamma * aux;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool factor_combinacion(int hipotesis, bool sismica, int signo, int lado, char32_t codigo,
                        int tipo, double& factor) {
  double v = 0.0;
  if (!valor_factor(hipotesis, sismica, lado, codigo, tipo, false, v)) return false;
  // `factor` is assigned only on success; on false the caller's value stays as it was.
  factor = signo * v;
  return true;
}

bool factor_envolvente(int hipotesis, bool sismica, int signo, int lado, char32_t codigo,
                       int tipo, double& factor) {
  double v = 0.0;
  if (!valor_factor(hipotesis, sismica, lado, codigo, tipo, true, v)) return false;
  factor = signo * v;
  return true;
}

std::string texto_factor_km(double factor) {
  // + 0.0 turns a negative zero (the reversed item of a hypothesis whose factor is 0) into 0.
  return numero_km(factor + 0.0, 5, 3) + " ";
}

void escribe_factor_combinacion(TArchivoTexto& f, int hipotesis, bool sismica, int signo, int lado,
                                char32_t codigo, int tipo) {
  double v = 0.0;
  if (factor_combinacion(hipotesis, sismica, signo, lado, codigo, tipo, v))
    f.escribe(texto_factor_km(v));
}

void escribe_factor_envolvente(TArchivoTexto& f, int alternativa, int hipotesis, bool sismica,
                               int signo, int lado, char32_t codigo,
                               const TablaFija<std::uint8_t, 1, kMaxCombinacionesTablero>& tipos) {
  double v = 0.0;
  if (factor_envolvente(hipotesis, sismica, signo, lado, codigo, tipos[alternativa], v))
    f.escribe(texto_factor_km(v));
}

void reinicia_numeracion_km() {
  for (int a = 1; a <= kMaxCombinacionesTablero; ++a) libera_casos_alternativa(a);
  olvida_casos_escritos();
}

bool vano_con_sobrecarga(int vano) {
  // The limit is tested first so that the table is not read for a span beyond it.
  return vano > kMaxVanoSinSobrecarga || !VanosSinSobrecarga[vano];
}

// Leaves out listed spans whatever the deck's length, whereas the count rule does so only above 10
// spans; on shorter decks the two can differ.
int vanos_con_sobrecarga() {
  int m = 0;
  for (int s = 1; s <= NumeroVanos; ++s)
    if (vano_con_sobrecarga(s)) ++m;
  return m;
}
