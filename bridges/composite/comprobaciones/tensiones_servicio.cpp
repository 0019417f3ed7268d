// The twelve serviceability cases of the frame program's envelopes, section by section: every row
// reloads the effective section, loads it step by step through the engine's linear stress state
// (thermal primary state, the cracked zone, the envelope's forces) and writes the stresses of its
// parts into the tables of their materials.

#include "bridges/composite/comprobaciones/tensiones_servicio.hpp"

#include <string>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"
#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/propiedades_seccion_mixta.hpp"
#include "common/errores.hpp"
#include "common/listados.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"

namespace {

// The section records are half the deck cross-section: forces of the whole deck are halved.
constexpr double kMitadSeccion = 0.5;
// Slab factor of the section loader.
constexpr double kFactorLosaCalculo = 2.0;
// A concrete part wider than this at b3 (cm) is a top slab.
constexpr double kAnchoMinimoLosaSuperior = 0.001;
constexpr int kLineasCabeceraTabla = 12;
constexpr int kColumnaRegla = 5;
constexpr const char* kEtiquetaMinServicio = " MIN ";
constexpr const char* kEtiquetaMaxServicio = "                MAX ";
constexpr const char* kCierreArmadura = "                 .";

const char* const kCombinacionesServicio[] = {"", "FR", "PP", "CP"};

// A log that is not there, for the engine's linear state (which writes nothing to it).
class SinProgreso final : public SalidaProgreso {
 public:
  void limpia_progreso() override {}
  void anade_linea_progreso(const std::string&) override {}
  void cambia_linea_progreso(int, const std::string&) override {}
};

void muestra_estado_servicio(SalidaEstado* estado, const std::string& texto) {
  if (estado != nullptr) estado->muestra_estado("Mensaje: " + texto);
}

void crea_tabla(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

std::string fijo2_servicio(double x, int ancho) { return formatea_fijo(x, 2, ancho); }

// One linear load step on the parts active now: N (t) and M (m·t) of the whole deck.
void aplica_esfuerzos(seccion_mixta& s, double axil, double momento) {
  SinProgreso sin_log;
  calcula_estado_tensional_mixta(s, false, sin_log, kMitadSeccion * momento, kMitadSeccion * axil);
}

// The section of one side of point n, unloaded, into `s`.
void carga_seccion(seccion_mixta& s, int n, bool inicio) {
  if (inicio)
    lee_seccion_mixta_tipo_calculo(CarpetaProyecto + "SECINIEF.MIX", s, n, kFactorLosaCalculo);
  else
    lee_seccion_mixta_tipo_calculo(CarpetaProyecto + "SECFINEF.MIX", s, n + 1, kFactorLosaCalculo);
  anula_estado_tensional_seccion(s);
}

// The primary state of the thermal action with factor f (termicos: Nsup, Ninf, Miso).
void aplica_estado_termico(seccion_mixta& s, double f, const TablaFija<double, 1, 3>& termicos) {
  const double nsup = termicos[1], ninf = termicos[2], miso = termicos[3];
  activa_losa_superior(s);
  aplica_esfuerzos(s, f * nsup, 0.0);
  if (s.tiene_losa_inferior != 0) {
    activa_losa_inferior(s);
    aplica_esfuerzos(s, f * ninf, 0.0);
  }
  activa_todas_partes(s);
  aplica_esfuerzos(s, -f * (nsup + ninf), f * miso);
}

// One row (MIN or MAX) of the loaded section into the four files.
void escribe_fila(archivos_tensiones_sv& a, const seccion_mixta& s, int n, bool inicio, bool minimo,
                  double area, double tau) {
  const std::string etiqueta = minimo ? kEtiquetaMinServicio : kEtiquetaMaxServicio;
  if (minimo) {
    const std::string cabeza = formatea_fijo(n, 0, 5) + "     " + (inicio ? " ini " : " fin ");
    a.hormigon.escribe_linea();
    a.hormigon.escribe(cabeza);
    a.acero.escribe_linea();
    a.acero.escribe(cabeza);
    a.armadura.escribe_linea();
    a.armadura.escribe_linea(cabeza);
  } else {
    a.armadura.escribe_linea(kCierreArmadura);
  }
  bool acero_escrito = false;
  for (int i = 1; i <= s.n_partes; ++i)
    escribe_tension_parte_mixta(a.hormigon, a.acero, a.armadura, acero_escrito, etiqueta,
                                s.partes[i]);
  a.hormigon.escribe_linea();
  a.acero.escribe_linea(fijo2_servicio(tau, 10));
  if (!minimo) a.armadura.escribe_linea(kCierreArmadura);
  a.almas.escribe_linea(formatea_fijo(n, 0, 3) + fijo2_servicio(area, 10) +
                        fijo2_servicio(tau, 10));
}

}  // namespace

void calcula_tensiones_envolventes_sv(SalidaProgreso* progreso, SalidaEstado* estado) {
  for (const bool fisurado : {false, true})
    for (int combinacion = 1; combinacion <= 3; ++combinacion)
      for (int envolvente = 1; envolvente <= 2; ++envolvente) {
        const std::string texto = std::string("Calculando tensiones... envolvente: ") +
                                  (envolvente == 1 ? "My" : "Vz") +
                                  " / combinación:" + kCombinacionesServicio[combinacion] + " / " +
                                  (fisurado ? "fisurado" : "no fisurado");
        calcula_tensiones_envolvente_sv(combinacion, envolvente, fisurado, estado, progreso, texto);
      }
}

void calcula_tensiones_envolvente_sv(int combinacion, int envolvente, bool fisurado,
                                     SalidaEstado* estado, SalidaProgreso* progreso,
                                     const std::string& texto) {
  const std::string comb = kCombinacionesServicio[combinacion];
  const std::string modelo = fisurado ? "F" : "NF";
  const std::string carpeta = "SV" + modelo + ".$KM\\";

  // The identifiers of an earlier case's list file never stand for this case's combinations.
  reinicia_combinaciones_termicas();
  lee_combinaciones_termicas_kalmor(carpeta + "!LSV" + comb + ".001", CombinacionesTermicasA,
                                    CombinacionesTermicasB, FactoresTermicosA, FactoresTermicosB);

  limpia_envolventes_kalmor();
  TArchivoTexto tabla;
  abre_tabla_kalmor(tabla, carpeta + "!GSV" + comb + ".00" + (envolvente == 1 ? "4" : "2"));
  tabla.salta_lineas(kLineasCabeceraTabla);
  const int p = numero_puntos_calculo();
  for (int n = 1; n <= p; ++n) lee_bloque_envolvente_termica(tabla);
  tabla.cierra();

  std::string nombre_acero, nombre_hormigon, nombre_armadura, suma;
  obten_nombres_tensiones_acero(combinacion, envolvente, fisurado, 0, nombre_acero, suma);
  obten_nombres_tensiones_hormigon(combinacion, envolvente, fisurado, 0, nombre_hormigon, suma);
  obten_nombres_tensiones_armadura(combinacion, envolvente, fisurado, 0, nombre_armadura, suma);
  archivos_tensiones_sv a;
  crea_tabla(a.hormigon, nombre_hormigon);
  a.hormigon.escribe_linea("                            Losa Tablero     Losa  Fondo");
  a.hormigon.escribe_linea("  Barra     Sit. Hip.    Sigsup   Siginf    Sigsup   Siginf");
  a.hormigon.escribe_linea("                             [Kg/cm2]           [Kg/cm2]  ");
  escribe_blancos(a.hormigon, kColumnaRegla);
  subraya_linea(a.hormigon, kColumnaRegla);
  crea_tabla(a.acero, nombre_acero);
  crea_tabla(a.armadura, nombre_armadura);
  crea_tabla(a.almas, CarpetaProyecto + "SECALMA.TMP");

  muestra_estado_servicio(estado, texto);
  if (progreso != nullptr) progreso->cambia_linea_progreso(0, texto);

  for (int n = 1; n <= p; ++n) {
    esfuerzos_extremo_sv der{EnvolventeDer[fila_min_envolvente(n)],
                             EnvolventeDer[fila_max_envolvente(n)], ParticipacionTermicaDer[n],
                             EsfuerzosTermicosDer[n]};
    muestra_estado_servicio(estado, "Barra: " + std::to_string(n) + "  Inicio");
    calcula_tensiones_extremo_barra(der, n, LadoPunto::Der, fisurado, progreso, a);
    esfuerzos_extremo_sv izq{EnvolventeIzq[fila_min_envolvente(n)],
                             EnvolventeIzq[fila_max_envolvente(n)], ParticipacionTermicaIzq[n],
                             EsfuerzosTermicosIzq[n]};
    muestra_estado_servicio(estado, "Barra: " + std::to_string(n) + "  Final");
    calcula_tensiones_extremo_barra(izq, n, LadoPunto::Izq, fisurado, progreso, a);
  }
  a.hormigon.cierra();
  a.acero.cierra();
  a.armadura.cierra();
  a.almas.cierra();
}

void calcula_tensiones_extremo_barra(const esfuerzos_extremo_sv& esfuerzos, int n, LadoPunto lado,
                                     bool fisurado, SalidaProgreso*,
                                     archivos_tensiones_sv& archivos) {
  const bool inicio = lado == LadoPunto::Der;
  const double area = AreaAlmas[n][inicio ? 1 : 2];
  seccion_mixta& s = SeccionMixtaActual;
  for (const bool minimo : {true, false}) {
    const esfuerzos_envolvente& fila = minimo ? esfuerzos.minimo : esfuerzos.maximo;
    const participacion_termica& termica =
        minimo ? esfuerzos.termica.minimo : esfuerzos.termica.maximo;
    carga_seccion(s, n, inicio);
    if (termica.participa) aplica_estado_termico(s, termica.factor, esfuerzos.termicos);
    if (fisurado) anula_losas_zona_fisurada(s, n, inicio);
    aplica_esfuerzos(s, fila.N, fila.My);
    // The whole deck's shear over the webs of the half section: the same τ as the construction
    // process's for the same force.
    const double tau = tension_tangencial_almas(fila.Vz, area);
    activa_todas_partes(s);
    escribe_fila(archivos, s, n, inicio, minimo, area, tau);
  }
}

bool extremo_en_zona_fisurada(int n, bool inicio) {
  const int d = DivisionesVano;
  const int v = vano_punto(n);
  const int j = indice_punto_vano(n);
  const bool apoyo_final = v < NumeroVanos;  // an interior support ends the span
  const bool apoyo_inicial = v > 1;          // an interior support starts the span
  if (apoyo_final && (j == d || (j == d - 1 && !inicio))) return true;
  if (apoyo_inicial && (j == 1 || (j == 2 && inicio))) return true;
  return false;
}

void anula_losas_zona_fisurada(seccion_mixta& seccion, int n, bool inicio) {
  if (!extremo_en_zona_fisurada(n, inicio)) return;
  for (int i = 1; i <= seccion.n_partes; ++i) {
    const parte_mixta& p = seccion.partes[i];
    if (p.tipo == "HO" && p.b3 > kAnchoMinimoLosaSuperior) seccion.activa[i] = 0;
  }
}
