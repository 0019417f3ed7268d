// The serviceability checks along a deck, as the main window runs them after the ultimate checks:
// a generated job of three spans of 30, 40 and 30 m with 10 bars each (30 points, 60 end
// sections), the half box of three section types (span, pier, transition) with a bottom slab
// over the piers, built in three steel phases, the bottom slabs at day 14 and the deck slab at
// day 30. Set up once, outside the timing: the job's files, the pre-process (deck model, section
// types, effective sections, both time-dependent models, the thermal table), a run of the
// time-dependent engine on each model, the post-process's reading, and hand-made result tables of
// the frame program (serviceability envelopes and list files of both models, displacement
// tables).
//
//   BM_CadenaServicio  one iteration is the whole sequence: stresses of the construction process
//                      per phase, the stresses of the twelve envelope cases, their sums at both
//                      instants (72 files), local plastification (8 listings, 10 charts),
//                      cracking (6 listings), deflections of both models and the camber
//
// Counters: "avisos" the messages shown in all the iterations (0: every run clean); "puntos" the
// calculation points; "fases" the construction phases listed per iteration; "fisuradas" the slab
// rows the rare combination cracks at t = 0 and "contraflecha_mm" the camber at mid-span of the
// middle span (both the same every iteration). The shape to keep: the whole sequence well under
// two seconds (about half a second on two cores of the build machine), and the last three
// counters unchanged from step to step.
//
//   composite_bench_seccion --benchmark_filter=CadenaServicio

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bridges/composite/arrastre_tablero.hpp"
#include "bridges/composite/comprobaciones/datos_posproceso.hpp"
#include "bridges/composite/comprobaciones/fisuracion.hpp"
#include "bridges/composite/comprobaciones/flechas.hpp"
#include "bridges/composite/comprobaciones/plastificaciones.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/resultados_vasmo.hpp"
#include "bridges/composite/comprobaciones/sumas_tensiones.hpp"
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"
#include "bridges/composite/comprobaciones/tensiones_servicio.hpp"
#include "bridges/composite/lectura_modelo_tablero.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/modelos_vasmo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "bridges/composite/proceso_constructivo.hpp"
#include "bridges/composite/seccion_tablero.hpp"
#include "bridges/composite/temperatura_km.hpp"
#include "bridges/composite/tests/ayuda_kalmor.hpp"
#include "common/avisos.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/cp1252.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"

namespace {

constexpr int kSrvVanos = 3;
constexpr int kSrvDivisiones = 10;
constexpr double kSrvLuces[kSrvVanos] = {30.0, 40.0, 30.0};

class AvisosServicio final : public ServicioAvisos {
 public:
  void mensaje(const std::string& t) override {
    ++cuenta;
    ultimo = t;
  }
  void error_ok(const std::string& t) override { mensaje(t); }
  long long cuenta = 0;
  std::string ultimo;  // the last message, named when a run stops
};

std::string srv_lineas(const std::vector<std::string>& lineas) {
  std::string t;
  for (const auto& l : lineas) t += l + "\r\n";
  return t;
}

std::string srv_num(double x, int decimales) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(decimales);
  s << x;
  return s.str();
}

// The data file. Span 1: bars 1..8 type 1, bar 9 from 1 to 3, bar 10 from 3 to 2 (the pier
// section with its bottom slab); the middle span the mirror at both ends; span 3 the mirror of
// span 1. Steel phase v erects span v; the bottom slab of the four bars around each pier at day
// 14; the deck slab of every bar at day 30.
std::string srv_datos() {
  std::vector<std::string> l = {"Puente mixto de tres vanos", "**TIPO_DE_ESTRUCTURA", "MIXTO",
                                "**CODIGO_DEF_SECCIONES", "3", "**DATOS_GENERALES",
                                std::to_string(kSrvVanos) + " " + std::to_string(kSrvDivisiones),
                                "**CARACTERISTICAS_MATERIALES", "1.35 1.5", "1.0 350 250 200 1.5",
                                "5100 1.15 2100000", "19000 1.15 1950000", "3550 1.1 2100000", "x",
                                "x", "[d PESO RIG. Y DIAG. KG/M2]", "70", "**IMPACTO", "0",
                                "**CARRO_TIPO", "3 T1", "20 20 20", "1.5 1.5", "2", "", "**CARGAS",
                                "0.4", "0"};
  for (int v = 0; v < kSrvVanos; ++v) l.push_back("1 1.0 2.0 3.5 3.6");
  for (int v = 0; v < kSrvVanos; ++v) l.push_back("0.3 0.1 1.0 0.2 -1.0 0.3 2.0");
  for (const char* s : {"20 15", "150 100 80 1.1 1.2 40", "36", "**APOYOS_DEFINITIVOS"}) l.push_back(s);
  for (int s = 0; s <= kSrvVanos; ++s) {
    l.push_back("2 0 0.05 0.30 0.40 0.042");
    l.push_back("-1.5 1.5");
  }
  l.push_back("**APOYOS_PROVISIONALES");
  for (int s = 0; s <= kSrvVanos; ++s) l.push_back("0");
  for (const char* s : {"**ANCLAJE_PRETENSADO", "0.006 0.15", "0.05 0.2", "0.3",
                        "**DEFORMACIONES_REOLOGICAS", "0.00035", "**PRUEBA_DE_CARGA", "1",
                        "Estado A", "1", "1 5.0 0.5", "**DESCENSO_DE_APOYOS", "0.01",
                        "**RECUBRIMIENTO", "0.035", "**ANCHO_RIOSTRA", "1.2 1.5",
                        "**PILAS_SECCIONES_TIPO", "1", "0", "2.0", "0", "12 0.032", "1",
                        "**DEFINICION_PILAS"})
    l.push_back(s);
  for (int s = 0; s <= kSrvVanos; ++s) {
    if (s == 0 || s == kSrvVanos) {
      l.push_back("0");
    } else {
      l.insert(l.end(), {"2", "100 1", "108 1"});
    }
  }
  for (const char* s :
       {"**COEF_PONDERACION_PRETENSADO", "0.9 1.1", "**MODELO_EC", "1", "**CAMION_TIPO_PDC", "3",
        "10 12 14", "3 4", "1", "2", "9", "1", "**VELOCIDAD_MAXIMA_KM/H", "80",
        "**CONSIDERA_SISMO", "0", "**SECCIONES_TIPO_MIXTA", "3",
        "*SEC_MIX_1", "5", "1 300 100 120 40 35 25 20 0 0", "2 40 2 0 35 100 0",
        "2 1.2 180 15 37 140 1", "2 150 3 0 217 0 2 4", "3 2.01 40 5",
        "*SEC_MIX_2", "6", "1 300 100 120 40 35 25 20 0 0", "2 40 2 0 35 100 0",
        "2 1.2 180 15 37 140 1", "2 150 3 0 217 0 2 4", "1 150 0 0 0 25 25 25 192 0",
        "3 2.01 40 5",
        "*SEC_MIX_3", "5", "1 300 100 120 40 35 25 20 0 0", "2 40 3 0 35 100 0",
        "2 1.2 180 15 37 140 1", "2 150 4 0 217 0 2 4", "3 2.01 40 5",
        "**SECCIONES_EN_BARRAS",
        "3 4", "1 8 1 1", "9 9 1 3", "10 10 3 2",
        "5 5", "1 1 2 3", "2 2 3 1", "3 8 1 1", "9 9 1 3", "10 10 3 2",
        "3 4", "1 1 2 3", "2 2 3 1", "3 10 1 1"})
    l.push_back(s);
  l.push_back("**PROCESO_CONSTRUCTIVO");
  l.push_back(std::to_string(kSrvVanos));
  for (int v = 0; v < kSrvVanos; ++v) {
    l.push_back("1");
    l.push_back(std::to_string(v * kSrvDivisiones + 1) + " " +
                std::to_string((v + 1) * kSrvDivisiones));
  }
  // One bottom-slab phase: the four bars around each pier; one deck-slab phase: every bar.
  std::string fondo;
  for (int s = 1; s < kSrvVanos; ++s)
    fondo += (s > 1 ? " " : "") + std::to_string(s * kSrvDivisiones - 1) + " " +
             std::to_string(s * kSrvDivisiones + 2);
  l.insert(l.end(), {"1", "14", std::to_string(kSrvVanos - 1), fondo, "1", "30", "1",
                     "1 " + std::to_string(kSrvVanos * kSrvDivisiones)});
  return srv_lineas(l);
}

// The setting-out: a straight axis, one point per bar end, 12 m of skew width everywhere.
std::string srv_replanteo() {
  std::vector<std::string> l = {"Replanteo del puente de tres vanos", "**REPLANTEO_EN_PLANTA"};
  double x = 1000.0;
  int k = 1;
  l.push_back("1 0 " + srv_num(x, 1) + " 2000.0 100 0 12.0 12.0");
  for (double luz : kSrvLuces) {
    for (int j = 1; j <= kSrvDivisiones; ++j) {
      x += luz / kSrvDivisiones;
      l.push_back(std::to_string(++k) + " 0 " + srv_num(x, 1) + " 2000.0 100 0 12.0 12.0");
    }
  }
  return srv_lineas(l);
}

// The CPA file: the fifteen load cases with their factors and the combination blocks.
std::string srv_hipotesis() {
  const char* casos[] = {"**PESO_PROPIO",        "**PRETENSADO",         "**CARGA_MUERTA",
                         "**SOBRECARGA_REPARTIDA", "**CARRO",            "**TEMP_UNIFORME",
                         "**GRADIENTE_TEMP",     "**REOLOGICAS",         "**FRENADO",
                         "**VIENTO_LONGITUDINAL", "**VIENTO_TRANSVERSAL", "**DESCENSO_DE_APOYOS",
                         "**SISMO",              "**TEFLONES_CP",        "**TEFLONES_CT"};
  const char letras[] = "GPGQQQQGQQQGAGG";
  std::vector<std::string> l;
  for (int i = 0; i < 15; ++i) {
    const std::string c = std::to_string(i + 1);
    l.insert(l.end(), {casos[i], std::string(1, letras[i]) + " caso " + c, "*ELU",
                       c + ".1 " + c + ".2 " + c + ".3 " + c + ".4 " + c + ".5 9.9", "*ELS",
                       c + ".6 " + c + ".7 " + c + ".8 " + c + ".9 " + c + ".0"});
  }
  l.insert(l.end(), {"**NUMERO_VALORES_PROPIOS", "12"});
  const std::string banderas = "1 1 0 2 1 1 1 1 1 1 1 1 1 1 1";
  const std::string codigos = "A B C D E F G H I J K L M N O";
  const std::pair<const char*, const char*> bloques[] = {
      {"ESTO", "1 1"}, {"ESTI", "2 2 3"}, {"EELU", "1 1"}, {"EELU_SISMO", "1 4"},
      {"ESPE", "1 5"}, {"ESPL", "2 6 7"}, {"ECIM", "1 1"}, {"ELUP", "1 2"}, {"ESPL", "1 9"}};
  for (const auto& [nombre, tipos] : bloques) {
    l.push_back(std::string("**COMBINACION_") + nombre);
    l.push_back(tipos);
    for (int k = 0; k < tipos[0] - '0'; ++k) l.insert(l.end(), {banderas, codigos});
  }
  return srv_lineas(l);
}

// The frame program's serviceability tables of both models: per combination (FR 0.7, PP 1.0,
// CP 0.5 of the same forces) its list file with the thermal pair CT01, CB01 and its My and Vz
// envelopes, hogging over the piers and sagging in the spans; displacement tables of the live
// load and the vehicle on every span.
void srv_tablas_kalmor() {
  const int p = kSrvVanos * kSrvDivisiones;
  const std::pair<const char*, double> combinaciones[] = {{"FR", 0.7}, {"PP", 1.0}, {"CP", 0.5}};
  for (const char* modelo : {"F", "NF"}) {
    const std::string carpeta = std::string("SV") + modelo + ".$KM\\";
    for (const auto& [comb, k] : combinaciones) {
      kalmor_escribe(carpeta + "!LSV" + comb + ".001",
                     kalmor_lista_termica({{{{"CA01", 1.0, false},
                                             {"CT01", 0.6, true},
                                             {"CB01", 0.5, true}},
                                            {{"CC01", 1.2, false}},
                                            {{"CD01", 1.0, false}}}}));
      for (const char* sufijo : {"4", "2"}) {
        std::vector<kalmor_Punto> puntos;
        for (int n = 1; n <= p; ++n) {
          const int j = (n - 1) % kSrvDivisiones + 1;
          const double x = (j - 0.5) / kSrvDivisiones;  // position in the span
          const double pila = (j <= 2 && n > kSrvDivisiones) || (j >= 9 && n <= p - kSrvDivisiones);
          kalmor_Punto q;
          q.punto = n;
          q.valor = 0.5;
          for (kalmor_Lado* lado : {&q.der, &q.izq}) {
            kalmor_Esfuerzos& mn = lado->min;
            kalmor_Esfuerzos& mx = lado->max;
            mn.N = -5 * k;
            mx.N = 4 * k;
            mn.Vz = -(60.0 + 80.0 * std::fabs(x - 0.5)) * k;
            mx.Vz = (50.0 + 80.0 * std::fabs(x - 0.5)) * k;
            mn.My = -(100.0 + 700.0 * pila) * k;
            mx.My = (500.0 * std::sin(M_PI * x) - 300.0 * pila) * k;
          }
          q.der.texto = "Min:CT01/Max:CA01";
          q.izq.texto = "Min:CA01/Max:CB01";
          puntos.push_back(q);
        }
        kalmor_escribe(carpeta + "!GSV" + comb + ".00" + sufijo, kalmor_tabla_termica(puntos));
      }
    }
  }
  for (const char* modelo : {"SVF", "SVNF"}) {
    for (int caso = 1; caso <= 4 * kSrvVanos; ++caso) {
      std::vector<kalmor_Nudo> nudos;
      for (int nudo = 1; nudo <= p + 1; ++nudo) {
        const double x = static_cast<double>((nudo - 1) % kSrvDivisiones) / kSrvDivisiones;
        nudos.push_back({nudo, 0.0, 0.001, -0.02 * std::sin(M_PI * x) * (modelo[2] == 'F' ? 1.3 : 1.0)});
      }
      std::string c = std::to_string(caso);
      c.insert(0, 3 - c.size(), '0');
      kalmor_escribe(std::string(modelo) + ".$KM\\!DDESP." + c, kalmor_tabla_desplazamientos(nudos));
    }
  }
}

// The job, prepared once; the project globals set again before each run, since the other
// benchmarks of this program set their own.
struct ObraServicio {
  AvisosServicio avisos;
  std::filesystem::path carpeta =
      std::filesystem::temp_directory_path() / "composite_bench_servicio";
  std::string fallo;

  void globales() {
    CarpetaPrograma = ruta_sistema(std::filesystem::path(RAIZ_FUENTES) / "data");
    CarpetaProyecto = ruta_sistema(carpeta) + "\\";
    NombreObra = "obra";
    BaseObra = CarpetaProyecto + NombreObra;
    ArchivoDatos = CarpetaProyecto + "obra.CPA";
    ArchivoCpa = CarpetaProyecto + "hipotesis.CPA";
    CarpetaKalmor = CarpetaProyecto;
    fija_carpeta_actual(ruta_sistema(carpeta));
  }

  void escribe(const std::string& nombre, const std::string& texto) const {
    std::ofstream(carpeta / nombre, std::ios::binary) << utf8_a_cp1252(texto);
  }

  ObraServicio() {
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    escribe("obra.CPA", srv_datos());
    escribe("hipotesis.CPA", srv_hipotesis());
    escribe("obra.re1", srv_replanteo());
    ServicioAvisos& antes = servicio_avisos();
    instala_servicio_avisos(&avisos);
    try {
      reinicia_modelo_tablero();
      CalculaLuzMediaTablero = nullptr;
      globales();
      lee_peso_rigidizadores(ArchivoDatos, "", PesoRigidizadores);
      lee_modelo_tablero(ArchivoDatos, nullptr, nullptr);
      marca_vanos_no_nulos();
      calcula_longitud_total_tablero(LongitudTotalTablero);
      ModuloAcero = ModuloArmadura;
      lee_secciones_mixtas_zevu(ArchivoDatos, 1);
      calcula_arrastre_vano_apoyo();
      calcula_arrastre_secciones();
      calcula_ancho_tablero_zevu();
      calcula_peso_propio_zevu();
      calcula_secciones_eficaces_zevu();
      lee_proceso_constructivo_zevu(nullptr);
      calcula_deformaciones_termicas(false);
      for (bool fisurado : {true, false}) {
        const std::string titulo = TituloObra;
        fija_trabajo_vasmo(base_modelo_vasmo(fisurado) + ".VMR");
        calcula_vasmo_opcion(nullptr, nullptr);
        TituloObra = titulo;
      }
      srv_tablas_kalmor();
    } catch (const ErrorPeticion& e) {
      fallo = std::string(e.what()) + ": " + avisos.ultimo;
    }
    if (fallo.empty() && avisos.cuenta > 0) fallo = "the preparation showed: " + avisos.ultimo;
    instala_servicio_avisos(&antes);
  }
};

// The project globals and the current folder as they were, put back when it goes (the other
// benchmarks of this program keep theirs).
class RestauraProyecto {
 public:
  ~RestauraProyecto() {
    CarpetaPrograma = programa_;
    CarpetaProyecto = proyecto_;
    NombreObra = nombre_;
    BaseObra = base_;
    ArchivoDatos = datos_;
    ArchivoCpa = cpa_;
    CarpetaKalmor = kalmor_;
    fija_carpeta_actual(actual_);
  }

 private:
  std::string programa_ = CarpetaPrograma, proyecto_ = CarpetaProyecto, nombre_ = NombreObra,
              base_ = BaseObra, datos_ = ArchivoDatos, cpa_ = ArchivoCpa, kalmor_ = CarpetaKalmor,
              actual_ = carpeta_actual();
};

ObraServicio& obra_servicio() {
  static ObraServicio obra;
  return obra;
}

// The sequence's steps 5 to 8 of the main window.
void srv_cadena() {
  calcula_tensiones_proceso_constructivo(nullptr, nullptr);
  calcula_tensiones_envolventes_sv(nullptr, nullptr);
  suma_tensiones_tiempo_cero(nullptr);
  suma_tensiones_tiempo_infinito(nullptr);
  genera_resultados_plastificaciones_locales(nullptr);
  comprueba_fisuracion_poco_probable(nullptr);
  calcula_ancho_fisura_cuasi_permanente();
  comprueba_fisuracion_losa(nullptr);
  int limite = 1;
  lee_tipo_puente_flecha(ArchivoDatos, limite);
  comprueba_flechas(true, limite);
  comprueba_flechas(false, limite);
  lee_flechas_vasmo(TiempoCargasMuertas, TiempoCalculoVasmo);
  calcula_contraflechas();
}

void BM_CadenaServicio(benchmark::State& state) {
  const RestauraProyecto restaura;
  ObraServicio& obra = obra_servicio();
  if (!obra.fallo.empty()) {
    state.SkipWithError(obra.fallo.c_str());
    return;
  }
  ServicioAvisos& antes = servicio_avisos();
  const double panel = LongitudPanel;
  const char32_t ley = LeyHormigon;
  instala_servicio_avisos(&obra.avisos);
  const long long avisos = obra.avisos.cuenta;
  try {
    obra.globales();
    lee_datos_posproceso(nullptr, nullptr);
    for (auto _ : state) {
      srv_cadena();
      benchmark::ClobberMemory();
    }
  } catch (const ErrorPeticion& e) {
    const std::string texto = std::string(e.what()) + ": " + obra.avisos.ultimo;
    state.SkipWithError(texto.c_str());
  }
  int fisuradas = 0;
  for (int n = 1; n <= numero_puntos_calculo(); ++n)
    for (const auto* f : {&LosaFisuradaT0Der[n], &LosaFisuradaT0Izq[n]}) fisuradas += f->minimo + f->maximo;
  double contraflecha = 0.0;
  {
    std::ifstream con(obra.carpeta / "obra.CTF");
    std::string linea;
    for (int vano = 0, fila = 0; std::getline(con, linea);) {
      if (linea.rfind("**VANO", 0) == 0) {
        ++vano;
        fila = -1;
      } else if (vano == 2 && fila++ == kSrvDivisiones / 2) {
        std::istringstream(linea) >> contraflecha >> contraflecha;
      }
    }
  }
  state.counters["avisos"] = static_cast<double>(obra.avisos.cuenta - avisos);
  state.counters["puntos"] = numero_puntos_calculo();
  state.counters["fases"] = NumFasesPC;
  state.counters["fisuradas"] = fisuradas;
  state.counters["contraflecha_mm"] = contraflecha;
  LongitudPanel = panel;
  LeyHormigon = ley;
  instala_servicio_avisos(&antes);
}

}  // namespace

BENCHMARK(BM_CadenaServicio)->Unit(benchmark::kMillisecond);
