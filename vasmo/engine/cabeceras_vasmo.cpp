// Result files of the step-by-step analysis: heads, .CAR blocks and .DEF lines.

#include "vasmo/engine/cabeceras_vasmo.hpp"

#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/anadidos_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// A bar whose activation time equals the current time is shown while the loads of its own
// hypothesis are applied (the current time not past the reference time).
constexpr double kToleranciaActivacion = 1e-10;
// The Ecref column: a constant for shown and for inactive bars.
constexpr double kEcrefActiva = 300000000.0;
constexpr double kEcrefInactiva = 30000000.0;
constexpr double kMicro = 1e6;

// Text of one file's head as data. escribe_cabecera adds the extension to TituloObra for the name
// and writes the other fields in a fixed order, so a change of layout belongs there and a change
// of wording in the constants below.
struct CabeceraResultados {
  const char* extension;
  bool con_archivo;  // with the "Archivo:" line and the empty line after it
  const char* titulo;
  const char* columnas;
  const char* unidades;
};

// Shared by .DES and .DESPARC, whose heads differ only in the title.
constexpr const char* kColumnasDes =
    "      t       nudo          u               v             Theta";
constexpr const char* kUnidadesDes =
    "   [dias]                  [m]             [m]            [rad]";

constexpr CabeceraResultados kIncesf{
    ".INCESF", false, "INCREMENTO DE ESFUERZOS POR DISTINTOS CONCEPTOS",
    "   t  barra  sec        dNret     dMRet       dNfl     dMfl       dNrel       dMrel ",
    " [dias]                  [t]       [mt]       [t]      [mt]        [t]        [mt] "};
constexpr CabeceraResultados kCar{
    ".CAR", false, "EVOLUCION DE LAS CARACTERISTICAS HOMOGENEIZADAS",
    "   t  barra  sec   Ecref        Ah       Bh       yg        Ih        Ihcdg ",
    " [dias]            [t/m2]      [m2]     [m3]      [m]      [m4]        [m4] "};
constexpr CabeceraResultados kDes{".DES", true, "DESPLAZAMIENTOS", kColumnasDes, kUnidadesDes};
constexpr CabeceraResultados kDesparc{".DESPARC", true, "DESPLAZAMIENTOS PARCIALES Y TOTALES",
                                      kColumnasDes, kUnidadesDes};
constexpr CabeceraResultados kEsf{
    ".ESF", true, "ESFUERZOS", "barra      nudo        N          V          M_ref        M_cdg ",
    "                      [Mp]       [Mp]        [Mpm]        [Mpm]"};
constexpr CabeceraResultados kRea{".REA", true, "REACCIONES",
                                  "nudo             N               V                M",
                                  "                [Mp]            [Mp]            [Mpm] "};
constexpr CabeceraResultados kDef{
    ".DEF", true, "DEFORMACIONES",
    "      t     seccion     inc_eps      eps        inc_shi        shi",
    "   [d\u00A1as]               [1E-6]      [1E-6]      [1E-6]       [1E-6/m]"};
constexpr CabeceraResultados kAct{".ACT", true, "TENSIONES ACERO ACTIVO",
                                  "      t            seccion         familia          S_act ",
                                  "   [dias]                                          [kg/cm2]"};
constexpr CabeceraResultados kRel{
    ".REL", true, "PERDIDAS POR RELAJACION ACERO ACTIVO",
    "      t        t_fic   sec   fam    Srel_reo  Srel_tot          Inc_Srel ",
    "   [dias]     [dias]                [kg/cm2]  [kg/cm2]          [kg/cm2]"};
constexpr CabeceraResultados kPsv{".PSV", true, "TENSIONES ACERO PASIVO",
                                  "      t            seccion           capa           S_pas ",
                                  "   [dias]                                          [kg/cm2]"};
constexpr CabeceraResultados kAes{
    ".AES", true, "TENSIONES ACERO ESTRUCTURAL",
    "      t            seccion           perfil     S_as         S_ai",
    "   [dias]                                      [kg/cm2]    [kg/cm2]"};
constexpr CabeceraResultados kSig{
    ".SIG", true, "TENSIONES EN EL HORMIGON",
    "       t        barra     seccion    parte     y_fibra   sigma_c ",
    "    [dias]                                      [cm]      kg/cm2]"};

// Creates the file, ending the run with the platform's I/O error when it cannot.
void crea_resultados(TArchivoTexto& f, const std::string& nombre) {
  // The pending I/O result is read and dropped first, so that the code thrown below is that of
  // this creation and not one left by an earlier operation.
  resultado_es();
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

// Append counterpart of crea_resultados, with the same signature as an opener:
// escribe_deformacion_seccion_def hands it to AnadidoVasmo. A file that cannot be opened stops the
// run with ErrorES instead of losing lines silently.
void abre_anadir_resultados(TArchivoTexto& f, const std::string& nombre) {
  resultado_es();
  f.asigna(nombre);
  if (!f.abre_anadir()) throw ErrorES(resultado_es(), nombre);
}

// Creation empties the file, so this must run before any line is appended to it. The file is
// closed again here because the line writers open it by name for themselves.
void escribe_cabecera(const CabeceraResultados& c) {
  TArchivoTexto f;
  crea_resultados(f, TituloObra + c.extension);
  escribe_banner_vasmo(f, TituloTrabajo);
  if (c.con_archivo) {
    f.escribe_linea(linea_archivo_listado(TituloObra));
    f.escribe_linea();
  }
  f.escribe_linea(c.titulo);
  f.escribe_linea();
  escribe_guiones_vasmo(f, kGuionesResultados);
  f.escribe_linea(c.columnas);
  f.escribe_linea(c.unidades);
  escribe_guiones_vasmo(f, kGuionesResultados);
  f.cierra();
}

// Switch n of **RESULTADOS.
bool salida(int n) { return std::as_const(SalidaResultados)[n]; }

// Integer column aligned to the right: 12 in width 4 gives two blanks and "12".
std::string entero_cabecera(long long n, int ancho) {
  return alinea_derecha(entero_a_texto(n), ancho);
}

}  // namespace

void inicia_archivo_incesf() { escribe_cabecera(kIncesf); }

void inicia_archivo_car() {
  if (salida(1)) escribe_cabecera(kCar);
}

// Switch 9 governs both files. The age-adjusted run calls this as well, before its own heads.
void inicia_archivo_des() {
  if (!salida(9)) return;
  escribe_cabecera(kDes);
  escribe_cabecera(kDesparc);
}

void inicia_archivo_esf() {
  if (salida(10)) escribe_cabecera(kEsf);
}

void inicia_archivo_rea() {
  if (salida(11)) escribe_cabecera(kRea);
}

// Both strain routines at the end test the same switch 2; the three tests must stay together, or
// lines would be appended to a .DEF that this run has not begun.
void inicia_archivo_def() {
  if (salida(2)) escribe_cabecera(kDef);
}

// The switch number is the file's place in the order of SalidaResultados, not that of these
// functions: .ACT is 6 and .REL 7, while .PSV, .AES and .SIG are 3, 4 and 5.
void inicia_archivo_act() {
  if (salida(6)) escribe_cabecera(kAct);
}

void inicia_archivo_rel() {
  if (salida(7)) escribe_cabecera(kRel);
}

void inicia_archivo_psv() {
  if (salida(3)) escribe_cabecera(kPsv);
}

void inicia_archivo_aes() {
  if (salida(4)) escribe_cabecera(kAes);
}

void inicia_archivo_sig() {
  if (salida(5)) escribe_cabecera(kSig);
}

// The name does not depend on the job, so each run that calls this replaces the file of the run
// before it in the same folder. deformacion_termica appends its lines after this head.
void inicia_archivo_temperaturas() {
  TArchivoTexto f;
  crea_archivo_vasmo(f, CarpetaVmr + "Temperaturas.TMP");
  // A failed creation has been shown; the first write then stops the run (ErrorES 103).
  f.escribe_linea(
      "[t [días]|Barra|Seccion|Temp [ºC]|DT [ºC]|Def. DT [1e-6]|Def. Imp [1e-6]|Def. DT+Def. Imp "
      "[1e-6]]");
  f.escribe_linea(".");
  f.cierra();
}

void escribe_caracteristicas_car(bool marca) {
  if (!salida(1)) return;
  TArchivoTexto f;
  // One opening serves the whole block, and a failure throws before any of its lines is written.
  abre_anadir_resultados(f, TituloObra + ".CAR");
  const double t = TiempoActual;
  for (int i = 1; i <= NumBarras; ++i) {
    const barra& b = std::as_const(Barras)[i];
    // The first test is strict at both ends, so a bar with t_ini = 28 fails it at t = 28. The
    // second admits it in the load step at 28, where TiempoReferencia is also 28 and both
    // differences are 0. In a creep step from 20 to 28 the second difference is 8, and the bar
    // gets "*".
    const bool mostrada =
        (b.t_ini < t && t < b.t_fin) ||
        (b.t_ini - t < kToleranciaActivacion && t - TiempoReferencia < kToleranciaActivacion);
    // Inactive bars keep their three lines too, so a block has 3 NumBarras lines plus the empty
    // one: 7 for two bars.
    for (int k = 1; k <= 3; ++k) {
      const double Ah = b.Ah[k];
      const double Bh = b.Bh[k];
      const double Ih = b.Ih[k];
      std::string linea = formatea_fijo(t, 2, 8) + entero_cabecera(i, 4) + entero_cabecera(k, 4);
      if (mostrada) {
        // Sections are numbered through all the bars from 1: section 2 of bar 4 is 3 * 3 + 2 = 11.
        // The cracking table is consulted only when marca is set.
        const bool fisurada = marca && std::as_const(SeccionFisurada)[3 * (i - 1) + k];
        // A section without area has no centroid: yg 0 and the inertia as it is, never a NaN.
        const double yg = Ah != 0.0 ? Bh / Ah : 0.0;
        // Parallel axis theorem: Bh * Bh / Ah is Ah * yg * yg, taken off the inertia about the
        // reference level. With Ah = 2, Bh = 1 and Ih = 1.5, yg is 0.5 and Icdg is 1.5 - 0.5 = 1.
        const double Icdg = Ah != 0.0 ? Ih - Bh * Bh / Ah : Ih;
        // The mark takes one position even when blank, so that Ecref starts in the same column for
        // cracked, uncracked and inactive sections.
        linea += (fisurada ? "f" : " ") + formatea_fijo(kEcrefActiva, 0, 9) + " " +
                 formatea_fijo(Ah, 5, 8) + " " + formatea_fijo(Bh, 3, 8) + " " +
                 formatea_fijo(yg, 3, 8) + " " + formatea_fijo(Ih, 6, 10) + " " +
                 formatea_fijo(Icdg, 6, 10);
      } else {
        // Ah, Bh and Ih are shown as stored, but the centroid and the inertia about it are put at
        // 0 without being calculated.
        linea += "*" + formatea_fijo(kEcrefInactiva, 0, 9) + " " + formatea_fijo(Ah, 5, 8) + " " +
                 formatea_fijo(Bh, 3, 8) + formatea_fijo(0.0, 3, 8) + " " +
                 formatea_fijo(Ih, 5, 10) + " " + formatea_fijo(0.0, 6, 10);
      }
      f.escribe_linea(linea);
    }
  }
  f.escribe_linea();
  f.cierra();
}

// The four increments come in plain units: d1, k1 are the instantaneous part and d2, k2 the
// delayed one. Call this or acumula_deformacion_seccion_def for a section and step, not both: this
// one already accumulates, and the increments would count twice.
void escribe_deformacion_seccion_def(int numero, int s, bool primera, double d1, double k1,
                                     double d2, double k2) {
  if (!salida(2)) return;
  // The section is checked before the file is touched (ErrorRango outside 1..1800).
  const double& eps = DeformacionAcumulada[s];
  const double& chi = CurvaturaAcumulada[s];
  // The file is taken before the totals are changed.
  AnadidoVasmo a(TituloObra + ".DEF", abre_anadir_resultados);
  TArchivoTexto& f = a.archivo();
  // The first line shows the total after the instantaneous increment, the second after both.
  const double eps1 = eps + d1;
  const double chi1 = chi + k1;
  // eps and chi refer to the table elements this call changes, so eps1 and chi1 must be taken
  // before it and the second line written after it. With a stored strain of 100e-6, d1 = 20e-6 and
  // d2 = 5e-6, the first line shows 20 and 120, the second 5 and 125.
  acumula_deformacion_seccion_def(s, d1, k1, d2, k2);
  f.escribe_linea((primera ? formatea_fijo(TiempoActual, 2, 8) : std::string(8, ' ')) +
                  entero_cabecera(numero, 8) + formatea_fijo(d1 * kMicro, 3, 15) +
                  formatea_fijo(eps1 * kMicro, 3, 11) + formatea_fijo(k1 * kMicro, 3, 12) +
                  formatea_fijo(chi1 * kMicro, 3, 13));
  // The sixteen blanks stand for the time and number columns, eight each, and keep the values
  // under those of the first line.
  f.escribe_linea(std::string(16, ' ') + formatea_fijo(d2 * kMicro, 3, 15) +
                  formatea_fijo(eps * kMicro, 3, 11) + formatea_fijo(k2 * kMicro, 3, 12) +
                  formatea_fijo(chi * kMicro, 3, 13));
  // With 4 bars this is section 12, the third of bar 4.
  if (s == 3 * NumBarras) f.escribe_linea();
  a.cierra();
}

// Tests the switch itself because the creep step also calls it directly, at times that are not
// listed.
void acumula_deformacion_seccion_def(int s, double d1, double k1, double d2, double k2) {
  if (!salida(2)) return;
  // The writer's own accumulation, so that a total is the same whichever steps were written.
  double& eps = DeformacionAcumulada[s];
  double& chi = CurvaturaAcumulada[s];
  // The parts are added one at a time, in the order of the two lines: after d1 the total is
  // exactly the eps1 the writer shows, whereas adding d1 + d2 at once could round differently.
  eps += d1;
  chi += k1;
  eps += d2;
  chi += k2;
}
