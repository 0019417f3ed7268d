// The frame program's whole input of a composite bridge: the folder tree, the four kinds of file
// set and the driver that writes them in turn.

#include "bridges/composite/generacion_km.hpp"

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/cargas_km.hpp"
#include "bridges/composite/carro_km.hpp"
#include "bridges/composite/casos_carga_km.hpp"
#include "bridges/composite/envolventes_km.hpp"
#include "bridges/composite/estructura_km.hpp"
#include "bridges/composite/guiones_km.hpp"
#include "bridges/composite/lectores_combinaciones.hpp"
#include "bridges/composite/lectores_tablero.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/resultados_km.hpp"
#include "common/archivos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"

// Produces the frame program's input for a composite bridge, one folder for each file set:
// ultimate-limit-state deck, piers, serviceability and load test. genera_modelos_km_zevu reads the
// job data and runs the sets in turn. Each set begins with inicia_conjunto, which makes the folder
// and writes the structure, then adds load cases, the resolution, envelopes or results and a batch
// file. The sets work on global section, material and combination tables, so what the driver loads
// just before a call decides what that set contains. Case numbers are computed by formula and,
// except for the load test, recorded by family for later use.
bool ConsideraSismo = false;

namespace {

void mensaje_estado(const std::string& texto) {
  // Without a main status bar the message is dropped and the work goes on.
  if (SalidaEstado* barra = salida_estado_principal()) barra->muestra_estado("Mensaje: " + texto);
}

// No separator is added, so CarpetaKalmor must end with one.
std::string carpeta_resultados() { return CarpetaKalmor + "ZIR.$SG"; }

// What every set does first: its progress text, its folder, the deck widths and "kms.inp". The
// title takes the job's title, the first line of its data file.
std::string inicia_conjunto(const std::string& progreso, const std::string& sufijo) {
  mensaje_estado(progreso);
  const std::string carpeta = carpeta_conjunto_km(sufijo);
  // The folder has to exist before the first file is written into it.
  crea_ruta_carpetas(carpeta);
  lee_anchos_tablero_re1(AnchosTablero);
  // Passing NumeroFases as the phase selects the definitive bearing types.
  escribe_estructura_km(NumeroFases, carpeta, "kms.inp", "N '" + TituloProyecto + "' 'M' 'T' ",
                        false, XReplanteo, YReplanteo);
  return carpeta;
}

// Distributed live load and vehicles of every loaded span, cases 4 .. 8m + 3 (deck and
// serviceability sets).
void escribe_sobrecargas_vanos_cargados(const std::string& carpeta, int familia) {
  const int n = NumeroVanos;
  const int d = DivisionesVano;
  const int m = vanos_con_sobrecarga();
  int r = 0;
  // The counter r advances on loaded spans alone, so the cases stay consecutive when a span in
  // between carries no live load. With m = 3 loaded spans the cases start at 4, 6 and 8, each with
  // two numbers reserved.
  for (int i = 1; i <= n; ++i)
    if (vano_con_sobrecarga(i)) escribe_sobrecarga_repartida_km(carpeta, 4 + 2 * r++, i, false);
  r = 0;
  for (int i = 1; i <= n; ++i) {
    if (!vano_con_sobrecarga(i)) continue;
    // Each loaded span takes six numbers, two for each vehicle position. With m = 3 the blocks
    // start at 10, 16 and 22 and end at 27, which is 8m + 3.
    const int b = 2 * m + 4 + 6 * r++;
    // The vehicle is placed 0.5 m into the first bar, at mid-span and 0.5 m before the end of the
    // last bar. With d = 10 and a 40 m second span these are bars 11, 16 and 20, the last at 4 -
    // 0.5 = 3.5 m.
    escribe_kmb_carro(carpeta, b, i, 0.5, (i - 1) * d + 1, false);
    escribe_kmb_carro(carpeta, b + 2, i, 0.0, (i - 1) * d + d / 2 + 1, false);
    escribe_kmb_carro(carpeta, b + 4, i, LongitudVano[i] / d - 0.5, i * d, false);
  }
  registra_casos_escritos(familia, 4, 4, 2 * m);
  registra_casos_escritos(familia, 5, 2 * m + 4, 6 * m);
}

// Settlements from case c (with a settlement), then the teflon cases. The teflon
// writer writes its two cases only when some support has a sliding bearing: what a run before
// left under those numbers is removed first, so that the record follows what this run wrote.
void escribe_descensos_y_teflones(const std::string& carpeta, int familia, int c) {
  const int n = NumeroVanos;
  // With a settlement there is one case for each support and the teflon cases move up by n + 1;
  // without one they start at c itself. With n = 3 that means c + 4 or c.
  if (DescensoApoyos != 0.0) {
    escribe_hipotesis_descenso_apoyos(carpeta, c);
    registra_casos_escritos(familia, 12, c, n + 1);
    c += n + 1;
  }
  borra_fichero(nombre_caso_km(carpeta, c));
  borra_fichero(nombre_caso_km(carpeta, c + 1));
  escribe_hipotesis_teflones(n, carpeta, c);
  registra_casos_en_carpeta(familia, 14, carpeta, c, 1);
  registra_casos_en_carpeta(familia, 15, carpeta, c + 1, 1);
}

}  // namespace

std::string carpeta_conjunto_km(const std::string& sufijo) {
  return carpeta_resultados() + "\\" + NombreObra + sufijo;
}

void crea_carpetas_resultados_km() {
  // Cuts the trailing separator before making the folder; an empty path has none to cut and is
  // skipped.
  if (!CarpetaKalmor.empty()) crea_carpeta(CarpetaKalmor.substr(0, CarpetaKalmor.size() - 1));
  crea_carpeta(carpeta_resultados());
  // Parent folders are made above, before these. The sets name the same folders in other letter
  // case, which Windows treats as equal; the S2 and S3 pier folders are made when their sets are
  // written.
  for (const char* sufijo : {"tab.$KM", "pl.$KM", "svf.$KM", "crf.$KM", "svnf.$KM", "crnf.$KM"})
    crea_carpeta(carpeta_conjunto_km(sufijo));
  crea_carpeta(CarpetaProyecto + NombreObra + "F.$VM");
  crea_carpeta(CarpetaProyecto + NombreObra + "NF.$VM");
}

void genera_archivos_km_tablero() {
  const std::string carpeta = inicia_conjunto(
      "  - archivos para el an\u00A0lisis del tablero a tiempo infinito...", "TAB.$KM");
  const int m = vanos_con_sobrecarga();
  // The record of the family is started afresh before any case is entered in it.
  inicia_casos_escritos(kFamiliaTableroElu);
  escribe_hipotesis_peso_propio(carpeta, NumeroFases, 1);
  escribe_hipotesis_dummy(carpeta);
  escribe_carga_muerta_km(carpeta, 3);
  for (int h = 1; h <= 3; ++h) registra_casos_escritos(kFamiliaTableroElu, h, h, 1);
  escribe_sobrecargas_vanos_cargados(carpeta, kFamiliaTableroElu);
  // The live-load cases end at 8m + 3, so settlements begin at the next number: 28 for m = 3.
  escribe_descensos_y_teflones(carpeta, kFamiliaTableroElu, 8 * m + 4);
  escribe_resolucion_km(carpeta);
  escribe_envolventes_tablero_elu(carpeta);
  escribe_bat_tablero(carpeta);
}

// The flag chooses just the folder. The sections written are those in the global tables, so the
// caller must load the cracked or the gross ones to match.
void genera_archivos_km_els(bool fisurado) {
  const std::string carpeta = inicia_conjunto(
      "  - archivos para el análisis del tablero en E.L.S...", fisurado ? "svf.$km" : "svnf.$km");
  const int m = vanos_con_sobrecarga();
  inicia_casos_escritos(kFamiliaTableroEls);
  escribe_hipotesis_dummy(carpeta);
  registra_casos_escritos(kFamiliaTableroEls, 2, kCasoDummy, 1);
  escribe_sobrecargas_vanos_cargados(carpeta, kFamiliaTableroEls);
  // Temperature takes 8m + 4 and settlements start at 8m + 7, leaving two numbers between them:
  // with m = 3, cases 28 and 31.
  escribe_hipotesis_temperatura(carpeta, 8 * m + 4, false);
  registra_casos_escritos(kFamiliaTableroEls, 6, 8 * m + 4, 1);
  escribe_descensos_y_teflones(carpeta, kFamiliaTableroEls, 8 * m + 7);
  escribe_resolucion_km(carpeta);
  escribe_envolventes_servicio(carpeta);
  escribe_envolvente_poco_probable(carpeta);
  escribe_hipotesis_individuales_sobrecargas(carpeta);
  escribe_bat_tablero_els(carpeta);
}

void genera_archivos_km_pilas(int tipo, SalidaEstado* barra) {
  static const char* const kSufijos[] = {"PL.$KM", "S2.$KM", "S3.$KM"};
  // Checked before tipo is used as an index into the three suffixes.
  if (tipo < 0 || tipo > 2) lanza_fuera_de_rango(tipo, 0, 2);
  const std::string carpeta =
      inicia_conjunto("  - archivos para el an\u00A0lisis de las pilas...", kSufijos[tipo]);
  const int n = NumeroVanos;
  const int d = DivisionesVano;
  if (ConsideraSismo) {
    if (SismoOpcionU) {
      // Variant 0 sets the condition at the first abutment, variant 1 at the last and variant 2 at
      // neither. This must come before kms1.inp is written, because the dynamic structure reads
      // these values.
      CondicionesApoyoSismo[1][0] = tipo == 0 ? 1 : 0;
      CondicionesApoyoSismo[n + 1][0] = tipo == 1 ? 1 : 0;
    }
    escribe_estructura_km(NumeroFases, carpeta, "kms1.inp", "B 'Estructura para análisis din'  ",
                          true, XReplanteo, YReplanteo);
  }
  inicia_casos_escritos(kFamiliaAlzado);
  escribe_hipotesis_peso_propio(carpeta, NumeroFases, 1);
  escribe_hipotesis_dummy(carpeta);
  escribe_carga_muerta_km(carpeta, 3);
  // Unlike the deck sets, the piers take every span, loaded or not, so the numbers follow n
  // instead of m. With n = 3 the distributed loads start at 4, 6 and 8.
  for (int i = 1; i <= n; ++i) escribe_sobrecarga_repartida_km(carpeta, 2 * (i - 1) + 4, i, true);
  // One vehicle stands at the start of each span, and a further one 0.01 m before the end of the
  // last bar. With n = 3 they start at cases 10, 12, 14 and 16, and temperature follows at 18.
  for (int i = 1; i <= n; ++i)
    escribe_kmb_carro(carpeta, 2 * n + 4 + 2 * (i - 1), i, 0.0, (i - 1) * d + 1, true);
  escribe_kmb_carro(carpeta, 4 * n + 4, n, LongitudVano[n] / d - 0.01, n * d, true);
  escribe_hipotesis_temperatura(carpeta, 4 * n + 6, true);
  escribe_hipotesis_reologicas(carpeta, 4 * n + 8, true);
  escribe_hipotesis_frenado(carpeta, 4 * n + 9, CargasTablero.fuerza_frenado);
  escribe_hipotesis_viento_longitudinal(carpeta, 4 * n + 10);
  escribe_hipotesis_viento_transversal(carpeta, 4 * n + 11);
  for (int h = 1; h <= 3; ++h) registra_casos_escritos(kFamiliaAlzado, h, h, 1);
  registra_casos_escritos(kFamiliaAlzado, 4, 4, 2 * n);
  registra_casos_escritos(kFamiliaAlzado, 5, 2 * n + 4, 2 * n + 2);
  registra_casos_escritos(kFamiliaAlzado, 6, 4 * n + 6, 1);
  // From hypothesis 8 to 11 the case is 4n plus the hypothesis number: with n = 3, cases 20 to 23,
  // which leaves 24 for the first settlement.
  for (int h = 8; h <= 11; ++h) registra_casos_escritos(kFamiliaAlzado, h, 4 * n + h, 1);
  if (DescensoApoyos != 0.0) {
    escribe_hipotesis_descenso_apoyos(carpeta, 4 * n + 12);
    registra_casos_escritos(kFamiliaAlzado, 12, 4 * n + 12, n + 1);
  }
  // The vibration modes are the cases of the seismic action, after the static ones.
  if (ConsideraSismo)
    registra_casos_escritos(kFamiliaAlzado, 13, caso_base_modos_km(n, DescensoApoyos) + 1,
                            NumeroValoresPropios);
  escribe_resolucion_km(carpeta);
  if (ConsideraSismo) {
    escribe_modos_propios_km(n, d, NumeroValoresPropios, 0, "1", carpeta, DescensoApoyos);
    if (SismoOpcionU)
      escribe_modos_propios_km(n, d, NumeroValoresPropios, 0, "2", carpeta, DescensoApoyos);
  }
  escribe_envolventes_pilas(carpeta, barra);
  escribe_resultados_modos_km(n, NumeroValoresPropios, carpeta, DescensoApoyos);
  escribe_bat_pilas(carpeta, ConsideraSismo);
}

void genera_archivos_km_prueba_carga(bool fisurado) {
  const std::string carpeta = inicia_conjunto("  - archivos para la prueba de carga...",
                                              fisurado ? "crf.$km" : "crnf.$km");
  // Load-test states are numbered from 1 and are not entered in the case record; with no states no
  // case file is written.
  for (int j = 1; j <= NumeroEstadosPrueba; ++j) escribe_hipotesis_prueba_carga(carpeta, j);
  escribe_resolucion_km(carpeta);
  escribe_resultados_prueba_carga(carpeta);
  escribe_bat_prueba_carga(carpeta);
}

void genera_modelos_km_zevu(SalidaEstado* barra) {
  crea_carpeta(carpeta_resultados());
  lee_considera_sismo(ConsideraSismo);
  // The seismic conditions of the bearings and the request for the abutment variants are read
  // only when the seismic action is considered: no other reading of the job fills them.
  if (ConsideraSismo) lee_condiciones_apoyo_sismo();
  // Must be set before the first file set, as the structure writer compares its phase with this
  // total to choose the bearing types.
  NumeroFases = NumeroFasesMetalicas + NumeroFasesLosaInferior + NumeroFasesTablero;

  lee_materiales_elu_els_zevu(CabecerasHipotesisTablero);
  mensaje_estado("    ELU: Tablero");
  lee_combinaciones_comprobacion_zevu();
  // The structure writer reads the bar-end tables, so they have to be computed before the first
  // set is written.
  calcula_secciones_elu_tablero();
  genera_archivos_km_tablero();

  lee_materiales_elu_els_zevu(CabecerasHipotesisTablero);
  mensaje_estado("         Alzado");
  lee_combinaciones_especiales_zevu();
  genera_archivos_km_pilas(0, barra);
  if (ConsideraSismo && SismoOpcionU) {
    genera_archivos_km_pilas(1, barra);
    genera_archivos_km_pilas(2, barra);
  }

  lee_materiales_elu_els_zevu(CabecerasHipotesisTablero);
  lee_combinaciones_servicio_mx_zevu();

  mensaje_estado("    ELS: Fisurado");
  // The cracked sections serve both the serviceability set and the load test that follow, and both
  // must be written before the gross sections are loaded below.
  lee_secciones_eficaces_fisuradas_apoyos();
  genera_archivos_km_els(true);
  mensaje_estado("    PRC: Fisurado");
  genera_archivos_km_prueba_carga(true);

  mensaje_estado("    ELS: NO Fisurado");
  // From here on the tables hold the gross sections, which matches the false passed to the two
  // remaining sets.
  lee_secciones_eficaces_brutas();
  genera_archivos_km_els(false);
  mensaje_estado("    PRC: NO Fisurado");
  genera_archivos_km_prueba_carga(false);
}
