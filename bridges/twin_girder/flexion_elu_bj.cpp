/*
 * Computes the ultimate bending moments at both ends of every bar, lists them against the design
 * moments, and reads that listing back. calcula_flector_ultimo_bj fills the resistance tables,
 * which comprueba_flexion_elu_bj takes as given, so they must be filled first; it adds the design
 * moments from a Kalmor2 table and writes ".FLX". lee_flexion_elu_bj relies on the exact columns
 * and order of values written there, so both sides must change together. Tables are indexed by bar
 * and by end, 1 for start and 2 for end, and hogging moments and resistances are negative.
 */
#include "bridges/twin_girder/flexion_elu_bj.hpp"

#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/partes_registro_mixta.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/twin_girder/datos_obra_bj.hpp"
#include "bridges/twin_girder/kalmor2_bj.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"

namespace {

// Load factor on the self-weight of the steel section, and the listing's kN per t.
constexpr double kFactorMetal = 1.35;
constexpr double kDiezKn = 10.0;
constexpr int kModuloListado = 11;
constexpr int kSangriaCabecera = 5;
// Head lines of ".FLX": the listing header (8 with a title, 4 without), 3 lines, the bending head.
constexpr int kLineasCabezaConTitulo = 24;
// Both values leave 16 lines after the listing header: the 3 written by comprueba_flexion_elu_bj
// and 13 for the bending head.
constexpr int kLineasCabezaSinTitulo = 20;
// Characters of the first line of a section before its first value is read back.
constexpr int kCaracteresAntesValores = 25;

constexpr int kInicio = 1;
constexpr int kFin = 2;

// Stands in when the caller passes no memo, so the calculations can take a reference and need no
// null test.
class MemoAusente final : public SalidaProgreso {
 public:
  void limpia_progreso() override {}
  void anade_linea_progreso(const std::string&) override {}
  void cambia_linea_progreso(int, const std::string&) override {}
};

// Span of bar n and its division index F (1 .. divisor).
int vano_barra(int n, int divisor) { return (n - 1) / divisor + 1; }
// The last bar of a span has remainder 0 and must give the divisor: with 4 divisions bar 8 is
// division 4 of span 2, and bar 9 is division 1 of span 3. The divisor must not be 0.
int division_barra(int n, int divisor) {
  const int f = n % divisor;
  return f == 0 ? divisor : f;
}

// The staged state of one section in one sense: MomentoMetal − MomentoLosaInf on the steel parts,
// MomentoLosaInf on the cracked section, then the ultimate moment of every part (webs switched
// off at each stage for the flanges alone). The state is cleared first.
double momento_ultimo_por_fases(seccion_mixta& s, double metal, double losa_inferior,
                                bool sin_almas, bool positiva, SalidaProgreso& memo) {
  // The caller uses one section object for several calculations in a row, so the stresses of the
  // one before must not carry over.
  anula_estado_tensional_seccion(s);
  activa_partes_metalicas(s);
  // Repeated after each change of active parts, so that the webs are out at every stage and not
  // just the first.
  if (sin_almas) anula_almas_seccion(s);
  // The bottom-slab share is held back here and applied to the cracked section below, so the two
  // stages add up to the full moment: metal = −500 and losa_inferior = −120 give −380 and then
  // −120.
  calcula_estado_tensional_mixta(s, true, memo, metal - losa_inferior, 0.0);
  activa_partes_seccion_fisurada(s);
  if (sin_almas) anula_almas_seccion(s);
  calcula_estado_tensional_mixta(s, true, memo, losa_inferior, 0.0);
  activa_todas_partes(s);
  if (sin_almas) anula_almas_seccion(s);
  // The result is left in s.momento_ultimo, from where it is returned.
  escribe_resultado_agotamiento(s, positiva, memo, 0.0);
  return s.momento_ultimo;
}

// Takes the steel parts with no earlier stress in them, so the result is the resistance of the
// bare steel section. The state is cleared again before leaving, but the steel parts stay the
// active ones; the staged calculation chooses its own parts.
double momento_ultimo_metal(seccion_mixta& s, bool positiva, SalidaProgreso& memo) {
  anula_estado_tensional_seccion(s);
  activa_partes_metalicas(s);
  escribe_resultado_agotamiento(s, positiva, memo, 0.0);
  const double m = s.momento_ultimo;
  anula_estado_tensional_seccion(s);
  return m;
}

// Field k of the next line of a Kalmor2 table, or the table's message when it is no number.
double lee_campo_kalmor2(TArchivoTexto& f, int k, const std::string& tabla) {
  // Each call uses up one whole line of the table, so the order of the calls decides which line a
  // value comes from.
  int n = 0;
  TCampos campos;
  separa_campos(f.lee_linea(), ' ', n, campos);
  double v = 0.0;
  // A missing field is replaced by "x", which cannot be read as a number and so leads to the same
  // message as a damaged one.
  lee_real(k <= n ? campos[k] : std::string("x"), v,
           "Error en lectura de archivo Kalmor2" + ruta_pantalla(tabla));
  return v;
}

// Moments are kept in m·t and turned into kN·m when written. md_min and md_max stay 0 until the
// Kalmor2 lines are read.
struct FlexionSeccion {
  double metal = 0.0;  // MomentoMetal (m·t)
  double md_min = 0.0, md_max = 0.0;
  double mrd_met_pos = 0.0, mrd_met_neg = 0.0, mrd_pos = 0.0, mrd_neg = 0.0;
  double mfrd_pos = 0.0, mfrd_neg = 0.0;
};

// The two lines of one section and the empty line after them.
void escribe_seccion_flexion(TArchivoTexto& f, const std::string& vano, double x,
                             const char* lado, const FlexionSeccion& r) {
  // The load factor enters here and not in the MomentoMetal table, so the moment listed, and later
  // read back, is the factored one.
  const double md_metal = kFactorMetal * r.metal;
  // The sign of the moment chooses the resistance. For metal = −400 the design value is −540;
  // against a resistance of −500 it is lower, hence exceeded, and "+" is printed.
  const bool metal_excede = r.metal >= 0.0 ? md_metal > r.mrd_met_pos : md_metal < r.mrd_met_neg;
  const std::string mas = metal_excede ? "+" : "";
  // Both are negative in hogging, so a design moment below the resistance is the one that exceeds
  // it.
  const std::string asterisco = r.md_min < r.mrd_neg ? "*" : "";
  const std::string admiracion = r.md_max > r.mrd_pos ? "!" : "";
  // This line holds the steel design moment and the hogging values. Before the first number stand
  // 3 + 3 + 7 + 3 + 3 = 19 characters, a count lee_flexion_elu_bj depends on.
  f.escribe_linea("   " + vano + formatea_fijo(x, 2, 7) + "   " + lado +
                  formatea_fijo(kDiezKn * md_metal, 2, 16) +
                  formatea_fijo(kDiezKn * r.mrd_met_neg, 2, 13) +
                  formatea_fijo(kDiezKn * r.md_min, 2, 11) +
                  formatea_fijo(kDiezKn * r.mrd_neg, 2, 11) +
                  formatea_fijo(kDiezKn * r.mfrd_neg, 2, 11) + "  " + mas + " " + asterisco);
  // The sagging values go here. The width of 45 ends the number at column 48, right below the
  // steel hogging resistance (19 + 16 + 13 = 48).
  f.escribe_linea("   " + formatea_fijo(kDiezKn * r.mrd_met_pos, 2, 45) +
                  formatea_fijo(kDiezKn * r.md_max, 2, 11) +
                  formatea_fijo(kDiezKn * r.mrd_pos, 2, 11) +
                  formatea_fijo(kDiezKn * r.mfrd_pos, 2, 11) + "  " + admiracion);
  f.escribe_linea();
}

FlexionSeccion recoge_seccion(int n, int i, const TValoresBarraSeccion& MomentoMetal,
                              const TValoresBarraSeccion& MrdMetPos, const TValoresBarraSeccion& MrdMetNeg,
                              const TValoresBarraSeccion& MrdPos, const TValoresBarraSeccion& MrdNeg,
                              const TValoresBarraSeccion& MfrdPosBJ, const TValoresBarraSeccion& MfrdNegBJ) {
  FlexionSeccion r;
  r.metal = MomentoMetal[n][i];
  r.mrd_met_pos = MrdMetPos[n][i];
  r.mrd_met_neg = MrdMetNeg[n][i];
  r.mrd_pos = MrdPos[n][i];
  r.mrd_neg = MrdNeg[n][i];
  r.mfrd_pos = MfrdPosBJ[n][i];
  r.mfrd_neg = MfrdNegBJ[n][i];
  return r;
}

// Skips n characters of the current line (never past its end).
void salta_caracteres(TArchivoTexto& f, int n) {
  // Stopping at the end of the line keeps a short line from using up characters of the next one.
  for (int i = 0; i < n && !f.fin_linea(); ++i) f.lee_caracter();
}

}  // namespace

void calcula_flector_ultimo_bj(int vanos, int divisor, const TablaVanosEluBJ& separacion,
                               const TValoresBarraSeccion& MomentoMetal, TValoresBarraSeccion& MrdMetPos,
                               TValoresBarraSeccion& MrdMetNeg, TValoresBarraSeccion& MrdPos,
                               TValoresBarraSeccion& MrdNeg, TValoresBarraSeccion& MfrdPosBJ,
                               TValoresBarraSeccion& MfrdNegBJ, const TValoresBarraSeccion& MomentoLosaInf,
                               SalidaProgreso* memo, SalidaEstado* barra) {
  const int total = vanos * divisor;
  if (total <= 0) return;
  // The principal sink may itself be null, so the pointer is tested again before each message.
  if (barra == nullptr) barra = salida_estado_principal();
  MemoAusente sin_memo;
  SalidaProgreso& caja = memo != nullptr ? *memo : sin_memo;
  // The order matters: the bar end i picks entry i − 1, the first file for starts and the second
  // for ends.
  const std::string archivos[] = {CarpetaProyecto + "SECELUINI.MIX",
                                  CarpetaProyecto + "SECELUFIN.MIX"};
  seccion_mixta s;
  for (int n = 1; n <= total; ++n) {
    for (int i = kInicio; i <= kFin; ++i) {
      if (barra != nullptr)
        barra->muestra_estado("Calculando flector último... BARRA: " + std::to_string(n) +
                              (i == kInicio ? "   inicio" : "   fin"));
      // LongitudPanel is not local to this function and keeps its value, so setting it at the
      // start of the bar serves both ends. A separation of 4 is stored as 400.
      if (i == kInicio) LongitudPanel = separacion[vano_barra(n, divisor)] * 100.0;
      lee_seccion_mixta_tipo_calculo(archivos[i - 1], s, n, kFactorAnchoLosaRegistroMixta);
      // The six results of one bar end all come from the section just read. Each helper clears the
      // stress state first, so none depends on the one before.
      MrdMetPos[n][i] = momento_ultimo_metal(s, true, caja);
      MrdMetNeg[n][i] = momento_ultimo_metal(s, false, caja);
      const double metal = MomentoMetal[n][i];
      const double losa = MomentoLosaInf[n][i];
      // The four staged moments combine sagging or hogging with the webs in or out; the MfrdPosBJ
      // and MfrdNegBJ tables get those of the flanges alone.
      MrdPos[n][i] = momento_ultimo_por_fases(s, metal, losa, false, true, caja);
      MfrdPosBJ[n][i] = momento_ultimo_por_fases(s, metal, losa, true, true, caja);
      MrdNeg[n][i] = momento_ultimo_por_fases(s, metal, losa, false, false, caja);
      MfrdNegBJ[n][i] = momento_ultimo_por_fases(s, metal, losa, true, false, caja);
    }
  }
}

void comprueba_flexion_elu_bj(const TablaVanosEluBJ& longitudes, const TValoresBarraSeccion& MomentoMetal,
                              const TValoresBarraSeccion& MrdMetPos, const TValoresBarraSeccion& MrdMetNeg,
                              const TValoresBarraSeccion& MrdPos, const TValoresBarraSeccion& MrdNeg,
                              const TValoresBarraSeccion& MfrdPosBJ, const TValoresBarraSeccion& MfrdNegBJ) {
  int vanos = 0, divisor = 0;
  // The bar count comes from the job data and not from the caller, so the tables passed in must
  // have been filled for the same spans and divisions.
  lee_divisiones_tablero_bj(vanos, divisor);

  TArchivoTexto flx;
  crea_archivo_zir(flx, BaseObra + ".FLX");
  escribe_cabecera_listado(flx, TituloProyecto, kModuloListado, kSangriaCabecera);
  flx.escribe_linea();
  flx.escribe_linea("          ESFUERZOS CRÍTICOS DE LA VIGA PÉSIMA");
  flx.escribe_linea();
  escribe_cabecera_flexion_elu(flx, "kN");

  const std::string tabla = ruta_tabla_km2_bj("tab", "GTELU", 5);
  TArchivoTexto km2;
  abre_lectura_zir(km2, tabla);
  km2.salta_lineas(kLineasCabezaKm2BJ);

  const int total = vanos * divisor;
  for (int n = 1; n <= total; ++n) {
    FlexionSeccion inicio = recoge_seccion(n, kInicio, MomentoMetal, MrdMetPos, MrdMetNeg, MrdPos,
                                           MrdNeg, MfrdPosBJ, MfrdNegBJ);
    FlexionSeccion fin = recoge_seccion(n, kFin, MomentoMetal, MrdMetPos, MrdMetNeg, MrdPos,
                                        MrdNeg, MfrdPosBJ, MfrdNegBJ);
    // Block of 7 lines: MIN and MAX of the start section, the combinations, the same for the end
    // section, the combinations and the closing line.
    inicio.md_min = lee_campo_kalmor2(km2, 7, tabla);
    // The moment is the seventh field on a MIN line but the fifth on a MAX line.
    inicio.md_max = lee_campo_kalmor2(km2, 5, tabla);
    km2.salta_linea();
    fin.md_min = lee_campo_kalmor2(km2, 7, tabla);
    fin.md_max = lee_campo_kalmor2(km2, 5, tabla);
    // Skips the combinations and the closing line, which completes the 7 lines and leaves the file
    // at the next bar.
    km2.salta_lineas(2);

    const int s = vano_barra(n, divisor);
    const int f = division_barra(n, divisor);
    // A span of 40 m in 8 divisions has steps of 5 m, so its third bar is listed from 10.00 to
    // 15.00.
    const double paso = longitudes[s] / divisor;
    // The span number appears once, at the start of its first bar. Elsewhere blanks of the same
    // width keep the columns in place for the reader, which counts characters.
    const std::string vano = f == 1 ? formatea_fijo(s, 0, 3) : std::string(3, ' ');
    escribe_seccion_flexion(flx, vano, (f - 1) * paso, "der", inicio);
    escribe_seccion_flexion(flx, std::string(3, ' '), f * paso, "izq", fin);
  }
  km2.cierra();
  flx.cierra();
}

void lee_flexion_elu_bj(int vanos, int divisor, TValoresBarraSeccion& MdMetal, TValoresBarraSeccion& MrdMetNeg,
                        TValoresBarraSeccion& MdInicio, TValoresBarraSeccion& MdFin, TValoresBarraSeccion& MrdNeg,
                        TValoresBarraSeccion& MfrdNegBJ, TValoresBarraSeccion& MrdMetPos, TValoresBarraSeccion& MrdPos,
                        TValoresBarraSeccion& MfrdPosBJ, bool divide) {
  const std::string nombre = BaseObra + ".FLX";
  // Without a listing the user gets a message and the caller's tables are left as they were.
  if (!existe_archivo_zir(nombre)) {
    muestra_mensaje("ELU Flexión no calculado");
    return;
  }
  TArchivoTexto f;
  abre_lectura_zir(f, nombre);
  f.salta_lineas(TituloProyecto.empty() ? kLineasCabezaSinTitulo : kLineasCabezaConTitulo);
  // The listing is in kN; with divide the values return to the tonnes used by the calculation.
  const double d = divide ? kDiezKn : 1.0;
  const int total = vanos * divisor;
  for (int n = 1; n <= total; ++n) {
    for (int i = kInicio; i <= kFin; ++i) {
      // These two tables use the second index in another way: it is 1 for the maximum and 2 for
      // the minimum moment, while the bar end selects the table. In the others it is the bar end.
      TValoresBarraSeccion& md = i == kInicio ? MdInicio : MdFin;
      // Skips the span, the abscissa and the side, so that a span number is not taken for a value.
      // The 25 characters are the 19 before the first number and 6 of its 16, so that number has
      // to fit in the remaining 10.
      salta_caracteres(f, kCaracteresAntesValores);
      MdMetal[n][i] = f.lee_real() / d;
      MrdMetNeg[n][i] = f.lee_real() / d;
      md[n][2] = f.lee_real() / d;
      MrdNeg[n][i] = f.lee_real() / d;
      MfrdNegBJ[n][i] = f.lee_real() / d;
      // Drops the rest of the first line, where the "+" and "*" marks may stand.
      f.salta_linea();
      // The second line begins with blanks and a number, so no characters need skipping here.
      MrdMetPos[n][i] = f.lee_real() / d;
      md[n][1] = f.lee_real() / d;
      MrdPos[n][i] = f.lee_real() / d;
      MfrdPosBJ[n][i] = f.lee_real() / d;
      // Passes the end of the second line, with its possible "!", and the empty line that closes
      // the section.
      f.salta_lineas(2);
    }
  }
  f.cierra();
}
