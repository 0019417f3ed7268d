// Heads of the result files of the age-adjusted (Trost) run.

#include "vasmo/engine/cabeceras_trost_vasmo.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Creates the twelve result files of the run and writes the fixed head of each: banner, title,
// column names and units between two rules. The texts live in one constant record per file, and a
// single body writer turns a record into lines, so the heads share one layout. Names come from
// TituloObra plus the record's suffix, and the banner takes TituloTrabajo, so both globals must be
// set before any head is started. Each file is closed once its head is written. Eleven heads throw
// when the file cannot be created; the T.REO one returns quietly instead.
struct CabeceraTrost {
  const char* sufijo;  // appended to the job
  bool con_archivo;    // with the "Archivo:" line and the empty line after it
  const char* titulo;
  const char* columnas;
  const char* unidades;
  // Passed unchanged to both rules, the one above the column names and the one below the units, so
  // the two match in each file.
  int guiones;
};

// Shared by T.ACT and T.AC2: an edit here changes the column names of both files, which differ
// only in suffix, title and rule length.
constexpr const char* kColumnasActivo =
    "      t            seccion         familia          S_act ";
constexpr const char* kUnidadesActivo =
    "   (d\u00EDas)                                          [kg/cm2]";

// The one record with con_archivo false: its title follows the banner directly, so this head is
// two lines shorter than it would be with the flag set.
constexpr CabeceraTrost kTCar{
    "T.CAR",
    false,
    "EVOLUCION DE LAS CARACTERISTICAS HOMOGENEIZADAS",
    "   t  barra  sec   Ecref       Ah      Bh      yg       Ih       Ihcdg ",
    " [d\u00EDas]            [t/m2]     [m2]    [m3]     [m]     [m4]       [m4] ",
    kGuionesTrost};
// The suffix is added with no separator, so the T in other records belongs to the file name: for a
// job PUENTE this gives PUENTE.DES, while T.DEF gives PUENTET.DEF.
constexpr CabeceraTrost kTDes{
    ".DES",
    true,
    "DESPLAZAMIENTOS",
    "      t       nudo          u               v             Theta",
    "   (d\u00EDas)                  (m)             (m)            (rad)",
    kGuionesTrost};
constexpr CabeceraTrost kTEsf{".ESF",
                              true,
                              "ESFUERZOS",
                              "barra      nudo        N          V          M_ref        M_cdg ",
                              "                      [Mp]       [Mp]        [Mpm]        [Mpm]",
                              kGuionesTrost};
constexpr CabeceraTrost kTRea{".REA",
                              true,
                              "REACCIONES",
                              "nudo             N               V                M",
                              "                [Mp]            [Mp]            [Mpm] ",
                              kGuionesTrost};
constexpr CabeceraTrost kTDef{
    "T.DEF",
    true,
    "DEFORMACIONES",
    "      t     seccion     inc_eps      eps        inc_shi        shi",
    "   (d\u00EDas)               (1E-6)      (1E-6)      (1E-6)       (1E-6/m)",
    kGuionesTrost};
constexpr CabeceraTrost kTAct{
    "T.ACT", true, "TENSIONES ACERO ACTIVO", kColumnasActivo, kUnidadesActivo, kGuionesTrostCortos};
constexpr CabeceraTrost kTAc2{
    "T.AC2",         true,         "TENSIONES ACERO ACTIVO A TIEMPO CERO", kColumnasActivo,
    kUnidadesActivo, kGuionesTrost};
constexpr CabeceraTrost kTRel{
    "T.REL",
    true,
    "PERDIDAS POR RELAJACION ACERO ACTIVO",
    "      t        t_ant       sec     fam    sigma0    chi_r   Inc_Srel ",
    "   [d\u00EDas]     [d\u00EDas]                      [kg/cm\u00FD]          [kg/cm\u00FD]",
    kGuionesTrostCortos};
constexpr CabeceraTrost kTPsv{"T.PSV",
                              true,
                              "TENSIONES ACERO PASIVO",
                              "      t            seccion           capa           S_pas ",
                              "   (d\u00EDas)                                          [kg/cm2]",
                              kGuionesTrost};
constexpr CabeceraTrost kTAes{
    "T.AES",
    true,
    "TENSIONES ACERO ESTRUCTURAL",
    "      t            seccion           perfil     S_as         S_ai",
    "   (d\u00EDas)                                      [kg/cm2]    [kg/cm2]",
    kGuionesTrost};
constexpr CabeceraTrost kTSig{"T.SIG",
                              true,
                              "TENSIONES EN EL HORMIGON",
                              "      t         seccion    parte      fibra      S_c ",
                              "   (d\u00EDas)                                      [kg/cm2]",
                              kGuionesTrost};
constexpr CabeceraTrost kTReo{
    "T.REO",
    true,
    "PARAMETROS DEL COMPORTAMIENTO DIFERIDO",
    "    t       t0      sec   parte      Ec       inc_fi     fi_h       eps_r",
    " [d\u00EDas]   [d\u00EDas]                   [t/m2]                           [\u00E6def]",
    kGuionesTrostCortos};

// Expects f already created and open, and closes it at the end, so a caller must not write to f
// afterwards without opening it again.
void escribe_cuerpo(TArchivoTexto& f, const CabeceraTrost& c) {
  escribe_banner_vasmo(f, TituloTrabajo);
  if (c.con_archivo) {
    // The same TituloObra that begins the file name is shown here, without the suffix.
    f.escribe_linea(linea_archivo_listado(TituloObra));
    f.escribe_linea();
  }
  f.escribe_linea(c.titulo);
  f.escribe_linea();
  escribe_guiones_vasmo(f, c.guiones);
  f.escribe_linea(c.columnas);
  f.escribe_linea(c.unidades);
  escribe_guiones_vasmo(f, c.guiones);
  f.cierra();
}

// Created directly: a failure ends the run with the I/O error.
void escribe_cabecera_trost(const CabeceraTrost& c) {
  const std::string nombre = TituloObra + c.sufijo;
  // The returned value is dropped on purpose; the call that matters for the error is the one made
  // after crea() fails, whose result goes into ErrorES with the file name.
  resultado_es();
  TArchivoTexto f;
  f.asigna(nombre);
  // Throwing here leaves before any line of the head is written.
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
  escribe_cuerpo(f, c);
}

}  // namespace

void inicia_archivo_t_car() { escribe_cabecera_trost(kTCar); }
void inicia_archivo_des_trost() { escribe_cabecera_trost(kTDes); }
void inicia_archivo_esf_trost() { escribe_cabecera_trost(kTEsf); }
void inicia_archivo_rea_trost() { escribe_cabecera_trost(kTRea); }
void inicia_archivo_t_def() { escribe_cabecera_trost(kTDef); }
void inicia_archivo_t_act() { escribe_cabecera_trost(kTAct); }
void inicia_archivo_t_ac2() { escribe_cabecera_trost(kTAc2); }
void inicia_archivo_t_rel() { escribe_cabecera_trost(kTRel); }
void inicia_archivo_t_psv() { escribe_cabecera_trost(kTPsv); }
void inicia_archivo_t_aes() { escribe_cabecera_trost(kTAes); }
void inicia_archivo_t_sig() { escribe_cabecera_trost(kTSig); }

// Goes through crea_archivo_vasmo rather than the throwing path, so a file that did not open is
// detected with abierto() and its head skipped.
void inicia_archivo_t_reo() {
  TArchivoTexto f;
  crea_archivo_vasmo(f, TituloObra + kTReo.sufijo);
  if (!f.abierto()) return;  // shown by crea_archivo_vasmo
  escribe_cuerpo(f, kTReo);
}

// An exception from any of the first eleven calls stops the sequence: later files are not started,
// and those already written stay on disk. Failing to open T.REO does not throw from its own check,
// and as it comes last no other head depends on it.
void inicia_archivos_trost() {
  inicia_archivo_t_car();
  inicia_archivo_des_trost();
  inicia_archivo_esf_trost();
  inicia_archivo_rea_trost();
  inicia_archivo_t_def();
  inicia_archivo_t_act();
  inicia_archivo_t_ac2();
  inicia_archivo_t_rel();
  inicia_archivo_t_psv();
  inicia_archivo_t_aes();
  inicia_archivo_t_sig();
  inicia_archivo_t_reo();
}
