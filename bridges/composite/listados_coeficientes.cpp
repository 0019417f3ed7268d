// Factor, combination and envelope listings of the composite bridge.

#include "bridges/composite/listados_coeficientes.hpp"

#include <string>

#include "bridges/composite/combinaciones_km.hpp"
#include "bridges/composite/dibujo_escala.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "common/archivos.hpp"
#include "common/cp1252.hpp"
#include "common/cpa_generales.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

// Margin, 74 "_" and the line end.
void separador(TArchivoTexto& f) {
  escribe_sangria_zevu(f);
  escribe_separador_zevu(f);
}

constexpr int kModuloGeneracion = 1;  // "Generación Modelo de Cálculo"
// Has to match the 5 blanks of escribe_sangria_zevu: cabecera and regla pass this number on, while
// the text rows take their margin from that function.
constexpr int kSangria = 5;

// Prints TituloProyecto as it stands at the call. escribe_coeficientes_gf reads it first, but
// escribe_combinaciones_coe writes its header before reading anything, so the title has to be
// loaded by then.
void cabecera(TArchivoTexto& f) {
  escribe_cabecera_listado(f, TituloProyecto, kModuloGeneracion, kSangria);
}

void linea_coeficientes(TArchivoTexto& f, const std::string& texto) {
  escribe_sangria_zevu(f);
  f.escribe_linea(texto);
}

// Rule: margin and 74 dashes.
void regla(TArchivoTexto& f) {
  escribe_sangria_zevu(f);
  subraya_linea(f, kSangria);
}

void vacias(TArchivoTexto& f, int n) {
  for (int i = 0; i < n; ++i) f.escribe_linea();
}

// `vacias_antes` empty lines, a form feed on its own line, the header again and two empty lines.
void fin_pagina_coeficientes(TArchivoTexto& f, int vacias_antes) {
  vacias(f, vacias_antes);
  f.escribe_linea("\f");
  cabecera(f);
  vacias(f, 2);
}

// The rows are UTF-8 strings, so the char32_t letter has to be encoded; appending it straight to a
// std::string would narrow it to one char.
std::string letra_texto(char32_t c) {
  std::string s;
  anade_utf8(s, c);
  return s;
}

// Gf, Gd, psi0, psi1, psi2 and psiaux of one group (slots 1, 2, 5, 4, 3, 6), 5 wide with 2
// decimals, a blank between them.
std::string factores_grupo(const TablaFija<double, 1, 6>& g, bool psi1_unidad) {
  // Columns and slots differ in order: psi,0 is stored in slot 5 and psi,2 in slot 3, so the third
  // column reads slot 5 and the fifth reads slot 3.
  const int orden[] = {1, 2, 5, 4, 3, 6};
  std::string s;
  for (int i = 0; i < 6; ++i) {
    const int k = orden[i];
    // Only the printed figure becomes 1.00; the table in HipotesisTablero keeps its own psi,1.
    const double v = (k == 4 && psi1_unidad) ? 1.0 : g[k];
    if (i > 0) s += ' ';
    s += formatea_fijo(v, 2, 5);
  }
  return s;
}

// Takes its figures from HipotesisTablero, which the caller must have filled. Each hypothesis gets
// an ELU row, an ELS row and an empty line.
void escribe_listado_gf() {
  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + ".Gf");
  cabecera(f);
  f.escribe_linea();
  linea_coeficientes(f, "COEFICIENTES DE MAYORACIÓN Y COMBINACIÓN DE ACCIONES");
  f.escribe_linea();
  for (const char* t : {"LEYENDA: Cód. carácter hipótesis - P - permanente",
                        "                                 - C - sobrecarga compatible",
                        "                                 - E - sobrecarga excluyente",
                        "                                 - A - sobrecarga tipo AASHTO + Ptes FFCC",
                        "                                 - R - sobrecarga reversible",
                        "         Coef. de mayoración     - Gf - para carga favorable ",
                        "                                 - Gd - para acción desfavorable ",
                        "         Coef. de combinación    - psi,0 - combinación rara",
                        "                                 - psi,1 - combinación frecuente",
                        "                                 - psi,2 - combinación cuasipermanente",
                        "                                 - psi,aux - coef. aux. uso interno"})
    linea_coeficientes(f, t);
  regla(f);
  linea_coeficientes(f, "Hipótesis  Carácter Hip Sit   Gf    Gd  psi,0 psi,1 psi,2 psi,aux");
  regla(f);
  for (int h = 1; h <= kNumHipotesisTablero; ++h) {
    const hipotesis_tablero& hip = HipotesisTablero[h];
    // The first hypothesis always lists psi,1 = 1.00 in its ultimate row.
    linea_coeficientes(f, NombresHipotesis[h] + " " + letra_texto(hip.letra) + " ELU " +
                              factores_grupo(hip.elu, h == 1));
    // The 21 + 2 blanks stand under the name, the blank and the letter of the ELU row, so the
    // factor columns line up while the names are 21 characters wide.
    linea_coeficientes(f, std::string(21, ' ') + "  " + " ELS " + factores_grupo(hip.els, false));
    f.escribe_linea();
  }
  f.cierra();
}

void escribe_envolvente(TArchivoTexto& f, const std::string& titulo,
                        const combinaciones_tablero& c, bool sismica) {
  escribe_cabecera_envolvente(f, titulo);
  escribe_alternativas_envolvente(f, c.numero, c.incluidas, c.codigos, c.tipos, sismica);
}

void titulo_seccion(TArchivoTexto& f, const std::string& texto) {
  linea_coeficientes(f, texto);
  f.escribe_linea();
}

}  // namespace

void escribe_coeficientes_gf(const std::string& norma) {
  int vanos = 0;
  int divisor = 0;
  lee_datos_generales(TituloProyecto, vanos, divisor);
  // `norma` counts only in the merged configuration. Either branch has to finish before the
  // listing, which prints what it left in HipotesisTablero.
  if (CpaImbricado)
    asigna_coeficientes_norma(norma, HipotesisTablero);
  else
    lee_hipotesis_y_combinaciones();
  escribe_listado_gf();
}

void escribe_combinaciones_coe(SalidaEstado* estado) {
  TArchivoTexto f;
  crea_archivo_zir(f, BaseObra + ".coe");
  cabecera(f);
  vacias(f, 2);
  linea_coeficientes(f, "DATOS REFERENTES A LAS COMBINACIONES DE HIPOTESIS");
  f.escribe_linea();
  escribe_envolventes_combinaciones(f, estado);
  f.cierra();
}

// Sets are built here only in the merged configuration. Otherwise the sets and HipotesisTablero
// must already hold what the CPA reader loaded, since nothing below reads them.
void escribe_envolventes_combinaciones(TArchivoTexto& f, SalidaEstado* estado) {
  double retraccion = 0.0;
  double fluencia = 0.0;
  double envejecimiento = 0.0;
  lee_parametros_reologicos(retraccion, fluencia, envejecimiento);
  bool deslizantes = false;
  bool sismo = false;
  bool descenso = false;
  bool pretensado = false;
  std::string barra_estado;
  // The four flags feed the set builders; `sismo` also decides whether sections 3.1, 5.1 and 6.1
  // are written.
  lee_condiciones_combinaciones(deslizantes, sismo, descenso, pretensado, barra_estado);
  if (estado != nullptr && !barra_estado.empty()) estado->muestra_estado(barra_estado);

  if (CpaImbricado) {
    // Comes before the envelopes because it fills HipotesisTablero, from which their rows take the
    // factors. It creates the .Gf file through its own TArchivoTexto while `f` stays open.
    escribe_coeficientes_gf("IAP");
    combinaciones_ESTO(pretensado, deslizantes, sismo, descenso, CombinacionesESTO);
    combinaciones_ESPE(pretensado, deslizantes, sismo, descenso, CombinacionesESPE);
    combinaciones_ESTI(pretensado, deslizantes, sismo, descenso, CombinacionesESTI);
    combinaciones_EELU(pretensado, deslizantes, sismo, descenso, CombinacionesEELU);
    combinaciones_ESPL(pretensado, deslizantes, sismo, descenso, CombinacionesESPL);
    combinaciones_ELUP(pretensado, deslizantes, sismo, descenso, CombinacionesELUP);
    combinaciones_ECIM(pretensado, deslizantes, sismo, descenso, CombinacionesECIM);
    // Built under the same flag that later lets them be printed, so without seismic action a set
    // left by an earlier run is not listed.
    if (sismo) {
      combinaciones_accidental(pretensado, deslizantes, sismo, descenso, CombinacionesACC);
      combinaciones_EELU_SISMO(pretensado, deslizantes, sismo, descenso, CombinacionesEELU_SISMO);
    }
  }

  // The ratio Eeff/Ec of the formula printed in the note, used for that note alone. With
  // envejecimiento 0.8 and fluencia 2.0 it is 1 / 2.6 = 0.385, printed as 38%; with no creep it is
  // 1.
  const double k = 1.0 / (1.0 + envejecimiento * fluencia);
  f.escribe_linea();
  linea_coeficientes(f, "NOTAS: - En el descenso de apoyos se considera una reducción del " +
                            formatea_fijo(k * 100.0, 0) + "% por ");
  linea_coeficientes(f, "         relajación del hormigón Eeff = Ec/(1+chi*fi)");
  linea_coeficientes(f, "       - Se consideran un 15% de pérdidas diferidas de pretensado");
  if (CpaImbricado)
    linea_coeficientes(f, "       - Bases de cálculo según IAP/IAPF");
  else
    linea_coeficientes(f, "       - Archivo de configuración utilizado: " + ArchivoCpa);
  f.escribe_linea();

  titulo_seccion(f, "1. ESTADO LIMITE DE SERVICIO A TIEMPO CERO");
  escribe_envolvente(f, "Envolvente ELS t=0", CombinacionesESTO, false);
  fin_pagina_coeficientes(f, 2);
  titulo_seccion(f, "2. ESTADO LIMITE DE SERVICIO A INFINITO");
  escribe_envolvente(f, "Envolvente cargas permanentes o cuasipermanentes", CombinacionesESPE,
                     false);
  vacias(f, 2);
  escribe_envolvente(f, "Envolvente ELS a tiempo infinito", CombinacionesESTI, false);
  fin_pagina_coeficientes(f, 2);
  titulo_seccion(f, "3. ESTADO LIMITE ULTIMO TABLERO. SITUACIÓN PERSISTENTE");
  escribe_envolvente(f, "Envolvente ELU tablero", CombinacionesEELU, false);
  fin_pagina_coeficientes(f, 2);
  if (sismo) {
    titulo_seccion(f, "3.1 ESTADO LIMITE ULTIMO TABLERO. SITUACIÓN SÍSMICA");
    escribe_envolvente(f, "Envolvente ELU tablero.", CombinacionesEELU_SISMO, true);
    fin_pagina_coeficientes(f, 2);
  }
  titulo_seccion(f, "4. ENVOLVENTE PARA NEOPRENOS");
  escribe_envolvente(f, "Envolvente neoprenos", CombinacionesESPL, false);
  fin_pagina_coeficientes(f, 3);
  titulo_seccion(f, "5. ENVOLVENTE PARA CIMENTACION SITUACIÓN PERSISTENTE");
  escribe_envolvente(f, "Envolvente cimentación", CombinacionesECIM, false);
  fin_pagina_coeficientes(f, 1);
  if (sismo) {
    titulo_seccion(f, "5.1 ENVOLVENTE PARA CIMENTACION SITUACIÓN ACCIDENTAL ");
    // CombinacionesACC is printed here and again in section 6.1. The alternatives writer works on
    // copies, so the first listing leaves the set as it was for the second.
    escribe_envolvente(f, "Envolvente cimentación", CombinacionesACC, true);
    fin_pagina_coeficientes(f, 1);
  }
  titulo_seccion(f, "6. ENVOLVENTE ESTADO LIMITE ULTIMO PILAS");
  escribe_envolvente(f, "Envolvente ELU pilas", CombinacionesELUP, false);
  f.escribe_linea();
  if (sismo) {
    titulo_seccion(f, "6.1 ENVOLVENTE ESTADO LÍMITE ÚLTIMO. SITUACIÓN ACCIDENTAL ");
    escribe_envolvente(f, "Envolvente  ELU pilas", CombinacionesACC, true);
    fin_pagina_coeficientes(f, 1);
    // Leaves the line open after the margin, so text that a caller adds to `f` next starts in
    // column 6 of this line.
    escribe_sangria_zevu(f);
  }
}

void escribe_cabecera_envolvente(TArchivoTexto& f, const std::string& titulo) {
  linea_coeficientes(f, titulo);
  separador(f);
  // "Alternativa" and four blanks make 15 columns, the same width that
  // escribe_alternativas_envolvente puts before each hypothesis name.
  linea_coeficientes(f, "Alternativa    Hipótesis                 G_fav            G_desf");
  separador(f);
}

void escribe_alternativas_envolvente(
    TArchivoTexto& f, int numero_alternativas,
    TablaFija<TablaFija<bool, 1, kNumHipotesisTablero>, 1, kMaxCombinacionesTablero> incluidas,
    TablaFija<TablaFija<char32_t, 1, kNumHipotesisTablero>, 1, kMaxCombinacionesTablero> codigos,
    TablaFija<std::uint8_t, 1, kMaxCombinacionesTablero> tipos, bool sismica) {
  for (int a = 1; a <= numero_alternativas; ++a) {
    if (sismica) incluidas[a][13] = true;
    // Read after the flag is forced, so with `sismica` it holds for each alternative. Without it,
    // an alternative whose own set includes hypothesis 13 still gets the seismic factors.
    const bool alternativa_sismica = incluidas[a][13];
    f.escribe_linea();
    bool primera = true;
    for (int h = 1; h <= kNumHipotesisTablero; ++h) {
      // An alternative that flags hypotheses 4 and 13 gets rows 1, 2, 4 and 13. Hypothesis 1 is
      // never skipped, so the alternative number always falls on its row.
      if (!incluidas[a][h] && h > 2) continue;
      escribe_sangria_zevu(f);
      f.escribe(primera ? formatea_fijo(a, 0, 5) + std::string(10, ' ') : std::string(15, ' '));
      primera = false;
      f.escribe(NombresHipotesis[h]);
      const hipotesis_tablero& hip = HipotesisTablero[h];
      double favorable = 0.0;
      double desfavorable = 0.0;
      if (!par_factores_hipotesis(hip, codigos[a][h], tipos[a], alternativa_sismica, favorable,
                                  desfavorable)) {
        // No pair for this hypothesis: its row holds the name alone.
        f.escribe_linea();
        continue;
      }
      const char32_t c = hip.letra;
      // The third decimal needs a seismic alternative of type 2, code R for this hypothesis, and a
      // hypothesis letter other than P, F, R, K and E, such as C or A. A favourable factor of
      // 0.126 then prints as 0.126 instead of 0.13; the width stays 10, so the columns hold, and
      // the unfavourable factor keeps two decimals.
      const bool tres_decimales = alternativa_sismica && c != U'P' && c != U'F' && c != U'R' &&
                                  c != U'K' && c != U'E' && codigos[a][h] == U'R' && tipos[a] == 2;
      f.escribe(formatea_fijo(favorable, tres_decimales ? 3 : 2, 10));
      f.escribe_linea(formatea_fijo(desfavorable, 2, 17));
    }
  }
}
