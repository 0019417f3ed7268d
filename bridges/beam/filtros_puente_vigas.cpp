/*
 * Builds the texts that filter the results tables by bar kind and span, by group and extreme
 * value, or by node. No state is kept here: the caller hands the previous filter back to
 * filtro_grupos_valor, which strips its own value condition from it before adding the new one.
 * Conditions joined with "or" are bracketed before an "and" follows, and filtro_nudo takes its
 * field names from coordenadas_vista.
 */
#include "bridges/beam/filtros_puente_vigas.hpp"

#include <array>
#include <cctype>
#include <vector>

#include "common/listas.hpp"
#include "common/numeros.hpp"

namespace bridges::beam {

namespace {

// Groups of the "Grupos de Barras Visibles" field: at most this many.
constexpr int MaxGrupos = 80;

// Both start with the five characters " and ", which filtro_grupos_valor cuts off when there is
// nothing to join to. The bare forms compared in sin_condicion_valor are written out there and
// must change with these.
constexpr const char* ValorMax = " and (Valor='Max')";
constexpr const char* ValorMin = " and (Valor='Min')";

struct Componente {
  const char* campo;
  const char* etiqueta;
};
constexpr std::array<Componente, 6> Componentes = {{{"N_kN", "N [kN]"},
                                                    {"Vy_kN", "Vy [kN]"},
                                                    {"Vz_kN", "Vz [kN]"},
                                                    {"Mx_kNm", "Mx [kNm]"},
                                                    {"My_kNm", "My [kNm]"},
                                                    {"Mz_kNm", "Mz [kNm]"}}};

// The unsigned cast keeps accented letters, negative in a signed char, from passing as blanks.
std::string recorta(std::string_view s) {
  std::size_t i = 0, j = s.size();
  while (i < j && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  while (j > i && static_cast<unsigned char>(s[j - 1]) <= ' ') --j;
  return std::string(s.substr(i, j - i));
}

// A group as a filter constant: a number as written, any other name between quotes (the
// dataset's filter would take a bare word for a field name).
std::string constante_grupo(const std::string& grupo) {
  double x = 0.0;
  if (convierte_real(grupo, x)) return grupo;
  std::string s = "'";
  // A quote inside the name is doubled so that it does not end the constant: a'b becomes 'a''b'.
  for (char c : grupo) s += c == '\'' ? std::string("''") : std::string(1, c);
  return s + "'";
}

// True when the whole text is one bracketed expression: its first "(" closes at its last ")".
bool entre_parentesis(const std::string& s) {
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return false;
  int nivel = 0;
  bool comillas = false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // Brackets between quotes do not count; a doubled quote flips the flag twice and leaves it as
    // it was.
    if (c == '\'') comillas = !comillas;
    if (comillas) continue;
    if (c == '(') ++nivel;
    // In "(Grupo=1) or (Grupo=3)" the level is back to 0 at index 8, before the end, so the answer
    // is false.
    if (c == ')' && --nivel == 0 && i + 1 < s.size()) return false;
  }
  return nivel == 0;
}

// Removes the value condition only where the rest is bracketed as a whole, the form
// filtro_grupos_valor writes; other filters come back unchanged.
std::string sin_condicion_valor(const std::string& filtro) {
  for (const char* sufijo : {ValorMax, ValorMin}) {
    const std::string s = sufijo;
    if (filtro.size() > s.size() && filtro.ends_with(s)) {
      const std::string resto = filtro.substr(0, filtro.size() - s.size());
      if (entre_parentesis(resto)) return resto;
    }
  }
  if (filtro == "(Valor='Max')" || filtro == "(Valor='Min')") return "";
  return filtro;
}

}  // namespace

std::string filtro_tipo_y_vano(bool vigas, bool rigidas, bool losas,
                               const std::string& vanos_visibles, Arreglo<std::string>& ocultas) {
  ocultas.clear();
  const std::string vanos = vanos_visibles.empty() ? std::string("1") : vanos_visibles;
  const std::string condicion_vano = "Vano in " + convierte_lista_a_conjunto(vanos);

  std::string tipo;
  auto anade = [&](bool activo, const char* prueba, const char* patron) {
    if (!activo) {
      ocultas.push_back(patron);
      return;
    }
    tipo += tipo.empty() ? std::string(prueba) : " or " + std::string(prueba);
  };
  anade(vigas, "TipoBarra='Viga'", "Viga");
  anade(rigidas, "TipoBarra='Rig'", "RIG");
  anade(losas, "TipoBarra='Losa'", "Rect");
  if (tipo.empty()) tipo = "TipoBarra='XXX'";
  // "and" binds tighter than "or": without the brackets the spans would restrict only the last
  // kind.
  return "(" + tipo + ") and " + condicion_vano;
}

std::string filtro_grupos(const std::string& grupos) {
  std::string filtro;
  int n = 0;
  std::size_t i = 0;
  // i may equal the size, where substr still gives an empty piece; the next i lies past the end
  // and stops the loop. Skipped pieces do not count towards MaxGrupos.
  while (i <= grupos.size() && n < MaxGrupos) {
    std::size_t j = grupos.find('|', i);
    if (j == std::string::npos) j = grupos.size();
    const std::string grupo = recorta(std::string_view(grupos).substr(i, j - i));
    i = j + 1;
    if (grupo.empty()) continue;
    ++n;
    filtro += (filtro.empty() ? "(Grupo=" : " or (Grupo=") + constante_grupo(grupo) + ")";
  }
  return filtro;
}

std::string filtro_grupos_valor(const std::string& grupos, const std::string& previo,
                                bool filtra_valor, bool maximo) {
  std::string base = filtro_grupos(grupos);
  if (base.empty()) base = sin_condicion_valor(previo);
  if (!filtra_valor) return base;
  const char* valor = maximo ? ValorMax : ValorMin;
  if (base.empty()) return std::string(valor).substr(5);  // "(Valor='Max')"
  // A kept base is already bracketed, so switching from Min to Max turns "((Grupo=1) or (Grupo=3))
  // and (Valor='Min')" into the same text with Max, with no extra brackets.
  return (entre_parentesis(base) ? base : "(" + base + ")") + valor;
}

std::string filtro_nudo(char vista, double a, double b) {
  std::string campo1, campo2, etiqueta1, etiqueta2;
  coordenadas_vista(vista, campo1, campo2, etiqueta1, etiqueta2);
  // The comparison is an equality on three decimals: 1.2344 is looked up as 1.234.
  return "(" + campo1 + "=" + formatea_fijo(a, 3) + ") and (" + campo2 + "=" + formatea_fijo(b, 3) +
         ")";
}

void coordenadas_vista(char vista, std::string& campo1, std::string& campo2, std::string& etiqueta1,
                       std::string& etiqueta2) {
  // Lower case is accepted, and a letter other than X or Y gives the Z view.
  switch (std::toupper(static_cast<unsigned char>(vista))) {
    case 'X':
      campo1 = "Y_m", campo2 = "Z_m", etiqueta1 = "Y [m]", etiqueta2 = "Z [m]";
      break;
    case 'Y':
      campo1 = "X_m", campo2 = "Z_m", etiqueta1 = "X [m]", etiqueta2 = "Z [m]";
      break;
    default:  // 'Z'
      campo1 = "X_m", campo2 = "Y_m", etiqueta1 = "X [m]", etiqueta2 = "Y [m]";
      break;
  }
}

const char* campo_componente(int componente) {
  return componente >= 1 && componente <= 6 ? Componentes[componente - 1].campo : "";
}

const char* etiqueta_componente(int componente) {
  return componente >= 1 && componente <= 6 ? Componentes[componente - 1].etiqueta : "";
}

}  // namespace bridges::beam
