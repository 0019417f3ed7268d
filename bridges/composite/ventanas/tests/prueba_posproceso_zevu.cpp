// The composite-bridge main window's "Posproceso" and "Resultados" menus driven headlessly after
// the program's own start-up, on the chained job of ayuda_posproceso.hpp (two spans of 20 m and
// 25 m, ten bars a span; its three files are copied in this folder's data/cadena): its
// pre-process, real runs of the time-dependent engine on both models and hand-made result tables
// of the frame program (ayuda_kalmor.hpp). "Calcular ELU+ELS+Contraflechas" runs its eight steps
// without telling the user anything and leaves the files of every step; each single item
// rewrites its own group's files and no other, ending with its text; the listing viewer loads
// every listing the sequence wrote and names the ones it did not; the phase dialog loads a phase
// listing. The single-section analysis runs end to end through its dialogs (section read,
// drawing, ultimate moment with its progress window, moment-curvature, M-N diagram, ultimate
// shear, stress states of the data file, the ".VIZ" view, the section-kind dialog). An item that
// lacks a file of another step (the pre-process, a time-dependent run, the frame program, an
// earlier group) names it and the step that writes it in one message before writing anything; a
// run that stops half way (a data block or the structural steel missing) leaves none of its files,
// and its status line says it stopped and why; so does a run the user stops.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/inicio.hpp"
#include "bridges/composite/comprobaciones/fisuracion.hpp"
#include "bridges/composite/comprobaciones/puntos_calculo.hpp"
#include "bridges/composite/comprobaciones/tablas_kalmor.hpp"
#include "bridges/composite/comprobaciones/tensiones_proceso.hpp"
#include "bridges/composite/estado_seccion_mixta.hpp"
#include "bridges/composite/lectura_seccion_calculo.hpp"
#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_posproceso.hpp"
#include "bridges/composite/ventanas/tests/ayuda_arranque_zevu.hpp"
#include "bridges/composite/ventanas/dialogos_seccion_zevu.hpp"
#include "bridges/composite/ventanas/dibujo_seccion_zevu.hpp"
#include "bridges/composite/ventanas/form3_zevu.hpp"
#include "bridges/composite/ventanas/preproceso_zevu.hpp"
#include "bridges/composite/ventanas/resultados_zevu.hpp"
#include "bridges/composite/ventanas/ventana_zevu.hpp"
#include "bridges/composite/ventanas/visor_listados_zevu.hpp"
#include "common/archivos_calculo.hpp"
#include "common/archivo_texto.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_detencion.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "vasmo/engine/calculo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace {

namespace fs = std::filesystem;
using namespace bridges::composite;

constexpr int pz_kPuntos = 20;

kalmor_Esfuerzos pz_esf(double n, double vz, double mx, double my) {
  kalmor_Esfuerzos e;
  e.N = n;
  e.Vz = vz;
  e.Mx = mx;
  e.My = my;
  return e;
}

// An envelope table of the ULS deck model: `lado(n, der, minimo)` gives each row.
std::string pz_tabla_elu(const std::function<kalmor_Esfuerzos(int, bool, bool)>& lado) {
  std::vector<kalmor_Barra> barras;
  for (int n = 1; n <= pz_kPuntos; ++n) {
    kalmor_Barra b;
    b.barra = n;
    b.inicio.min = lado(n, true, true);
    b.inicio.max = lado(n, true, false);
    b.fin.min = lado(n, false, true);
    b.fin.max = lado(n, false, false);
    b.fin.distancia = n <= 10 ? 2.0 : 2.5;
    barras.push_back(b);
  }
  return kalmor_tabla_envolvente(barras);
}

// Every result table the sequence reads: the ULS envelopes (sagging in the spans, hogging on the
// MIN lines), per serviceability model and combination its list file with a thermal pair and its
// My and Vz envelopes (hogging over the pier, points 9 to 12), and the displacement tables of the
// live load (cases 2, 4) and the vehicle (6, 8) with their largest value at mid-span.
void pz_tablas_kalmor() {
  kalmor_escribe("TAB.$KM\\!GTFLX.005", pz_tabla_elu([](int n, bool der, bool minimo) {
                   return pz_esf(0, 0, 0, minimo ? -50.0 - 5 * n : 80.0 + 4 * n + (der ? 0 : 2));
                 }));
  kalmor_escribe("TAB.$KM\\!GTCOR.003", pz_tabla_elu([](int n, bool der, bool minimo) {
                   return pz_esf(0, minimo ? -(20.0 + n) : 15.0 + n + (der ? 0 : 1), 0, 0);
                 }));
  kalmor_escribe("TAB.$KM\\!GINT.004", pz_tabla_elu([](int n, bool, bool minimo) {
                   return minimo ? pz_esf(0, 3, -(5.0 + n), 40) : pz_esf(0, -4, 6.0 + n, -60);
                 }));
  kalmor_escribe("TAB.$KM\\!GINT.003", pz_tabla_elu([](int, bool, bool minimo) {
                   return minimo ? pz_esf(0, -25, 2, 30) : pz_esf(0, 22, -3, -20);
                 }));
  kalmor_escribe("TAB.$KM\\!GINT.005", pz_tabla_elu([](int n, bool, bool minimo) {
                   return minimo ? pz_esf(0, 5, 1, -50.0 - 5 * n) : pz_esf(0, -6, -1, 80.0 + 4 * n);
                 }));
  const std::pair<const char*, double> combinaciones[] = {{"FR", 0.7}, {"PP", 1.0}, {"CP", 0.5}};
  for (const char* modelo : {"F", "NF"}) {
    const std::string carpeta = std::string("SV") + modelo + ".$KM\\";
    for (const auto& [comb, k] : combinaciones) {
      kalmor_escribe(
          carpeta + "!LSV" + comb + ".001",
          kalmor_lista_termica({{{{"CA01", 1.0, false}, {"CT01", 0.6, true}, {"CB01", 0.5, true}},
                                 {{"CC01", 1.2, false}},
                                 {{"CD01", 1.0, false}}}}));
      for (const char* sufijo : {"4", "2"}) {
        std::vector<kalmor_Punto> puntos;
        for (int n = 1; n <= pz_kPuntos; ++n) {
          const double apoyo = n >= 9 && n <= 12 ? 1.0 : 0.0;
          kalmor_Punto q;
          q.punto = n;
          q.valor = 0.5;
          for (kalmor_Lado* lado : {&q.der, &q.izq}) {
            lado->min =
                pz_esf(-5 * k, -(40.0 + 2 * n) * k, -3 * k, -(60.0 + 5 * n + 500 * apoyo) * k);
            lado->max = pz_esf(4 * k, (30.0 + 2 * n) * k, 2 * k, (150.0 + 8 * n - 250 * apoyo) * k);
          }
          q.der.texto = "Min:CT01/Max:CA01";
          q.izq.texto = "Min:CA01/Max:CB01";
          puntos.push_back(q);
        }
        kalmor_escribe(carpeta + "!GSV" + comb + ".00" + sufijo, kalmor_tabla_termica(puntos));
      }
    }
    for (const int caso : {2, 4, 6, 8}) {
      const int medio = caso % 4 == 2 ? 6 : 16;  // mid-span node of span 1 (cases 2, 6) or 2
      std::vector<kalmor_Nudo> nudos;
      for (int nudo = 1; nudo <= 21; ++nudo)
        nudos.push_back({nudo, 0.0, 0.001, nudo == medio ? -0.004 * caso : -0.0001 * nudo});
      kalmor_escribe(std::string("SV") + modelo + ".$KM\\!DDESP.00" + std::to_string(caso),
                     kalmor_tabla_desplazamientos(nudos));
    }
  }
}

// The files each single item writes, by item (BaseObra "obra" + suffix unless a full name).
struct pz_Grupo {
  const char* item;
  std::string mensaje;    // the item's last text
  bool barra_compartida;  // the text in the shared results window's bar, not in StatusBar2
  std::vector<std::string> archivos;
};

std::vector<pz_Grupo> pz_grupos() {
  std::vector<std::string> tensiones = {"obraPC.RES", "obraR.F1", "obraR.F1.DPL", "obra.PF.DPL",
                                        "obra.PP.DPL"};
  for (const char* m : {"F", "N"})
    for (const char* c : {"F", "P"})
      for (const char* t : {"0", "I"}) tensiones.push_back(std::string("obra") + m + ".P" + c + t);
  for (const char* t : {"TAESFRMY.RF", "THMGPPVZ.RNF", "TPSVCPMY.RF", "AEFRMYF0.RES",
                        "HMPPMYN0.RES", "PVCPVZFI.RES"})
    tensiones.push_back(t);
  return {
      {"Flexin1",
       kMensajeFinFlexionZevu,
       false,
       {"obra.MET", "obra.PCT", "obra.FLX", "obra.FLX.DPL"}},
      {"CortanteyTorsin1",
       kMensajeFinCortanteZevu,
       false,
       {"obra.COR", "obra.COR.DPL", "obra.ITR", "obra.ITR.DPL", "obra.TOR.DPL"}},
      {"ensiones1", kMensajeFinTensionesZevu, true, tensiones},
      {"Fisuracin1",
       kMensajeFinFisuracionZevu,
       false,
       {"obraN.FP0", "obraN.FPI", "obraF.FQ0", "obraF.FQI", "obra.FS0", "obra.FSI"}},
      {"Deformaciones1", kMensajeFinDeformacionesZevu, false, {"obraF.DEF", "obraN.DEF"}},
      {"Contraflechas1",
       kMensajeFinContraflechasZevu,
       false,
       {"obra.CON", "obra.CTF", "obra.CON.DPL"}},
  };
}

// The lines of a text file of the job through the suite's codec (Windows-1252 on disk).
std::vector<std::string> pz_lineas(const std::string& ruta_sistema_archivo) {
  std::vector<std::string> l;
  TArchivoTexto f;
  f.asigna(ruta_sistema_archivo);
  if (!f.abre_lectura()) return l;
  while (!f.fin_archivo()) l.push_back(f.lee_linea());
  return l;
}

// Every item of a menu tree without sub-items.
void pz_hojas(ui::MenuItem& m, std::vector<ui::MenuItem*>& hojas) {
  for (int i = 0; i < m.Count(); ++i) {
    ui::MenuItem* h = m.Items(i);
    if (h->Count() == 0)
      hojas.push_back(h);
    else
      pz_hojas(*h, hojas);
  }
}

class pz_Posproceso : public zevu_ObraArrancable {
 protected:
  void TearDown() override {
    reinicia_puntos_calculo();
    reinicia_combinaciones_termicas();
    reinicia_tensiones_proceso();
    reinicia_fisuracion();
    zevu_ObraArrancable::TearDown();
  }

  // The program's windows as golt creates them; the main window shown and the job opened in it
  // ("Archivo / Abrir" answered with the job's data file).
  TQVpZEVU1Form1& pz_arranca() {
    app::arranca_programa();
    avisos_registrados().limpia();
    EXPECT_NE(QVpZEVU1Form1, nullptr);
    QVpZEVU1Form1->Show();
    ui::servicios_registrados().archivos.push_back(ArchivoDatos);
    QVpZEVU1Form1->Abrir1->Click();
    EXPECT_TRUE(QVpZEVU1Form1->obra_abierta());
    return *QVpZEVU1Form1;
  }

  // The messages shown since the last call, then forgotten.
  static std::vector<std::string> pz_avisos() {
    std::vector<std::string> t = avisos_registrados().textos();
    avisos_registrados().limpia();
    return t;
  }

  static std::string pz_estado(const ui::StatusBar& barra) { return barra.Panels[0].Text; }
};

// ---- The calculation along the deck
// --------------------------------------------------------------

TEST_F(pz_Posproceso, LaSecuenciaCompletaYSusElementosSobreUnaObraCalculada) {
  posproceso_preproceso();
  ASSERT_TRUE(posproceso_calcula_vasmo(true));
  ASSERT_TRUE(posproceso_calcula_vasmo(false));
  pz_tablas_kalmor();
  TQVpZEVU1Form1& v = pz_arranca();

  v.Clculo1->Click();
  ASSERT_EQ(pz_avisos(), std::vector<std::string>{});
  EXPECT_EQ(pz_estado(*v.StatusBar2), std::string("Mensaje: ") + kMensajeFinPosprocesoZevu +
                                          ruta_pantalla(CarpetaProyecto));
  ASSERT_EQ(numero_puntos_calculo(), pz_kPuntos);
  const std::vector<pz_Grupo> grupos = pz_grupos();
  for (const pz_Grupo& g : grupos)
    for (const std::string& a : g.archivos) EXPECT_TRUE(fs::exists(host(a))) << a;
  // The construction process has five phases, a listing each.
  for (int q = 1; q <= 5; ++q) EXPECT_TRUE(fs::exists(host("obraR.F" + std::to_string(q)))) << q;

  // Each single item rewrites its own group's files and leaves every other file alone.
  std::map<std::string, fs::file_time_type> antes;
  for (const pz_Grupo& g : grupos)
    for (const std::string& a : g.archivos) antes[a] = fs::last_write_time(host(a));
  for (const pz_Grupo& g : grupos) {
    SCOPED_TRACE(g.item);
    for (const std::string& a : g.archivos) fs::remove(host(a));
    v.StatusBar2->muestra_estado("");
    PantallaRUd->BarraEstado->muestra_estado("");
    v.MainMenu1->Find(g.item)->Click();
    EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
    EXPECT_EQ(pz_estado(*v.StatusBar2), "Mensaje: " + g.mensaje);
    if (g.barra_compartida) {
      EXPECT_EQ(pz_estado(*PantallaRUd->BarraEstado), "Mensaje: " + g.mensaje);
    }
    for (const pz_Grupo& otro : grupos)
      for (const std::string& a : otro.archivos) {
        ASSERT_TRUE(fs::exists(host(a))) << a;
        if (&otro == &g)
          antes[a] = fs::last_write_time(host(a));
        else
          EXPECT_EQ(fs::last_write_time(host(a)), antes[a]) << a;
      }
  }

  // Not built: a message and nothing else.
  for (ui::MenuItem* m : {v.DeformacionesdelAlma1, v.Vibraciones1}) {
    m->Click();
    EXPECT_EQ(pz_avisos(), std::vector<std::string>{kMensajeNoImplementadaZevu}) << m->Name;
  }

  // "Resultados Gráficos" reads the data again and shows the results window.
  ASSERT_NE(QVpZEVU2Res, nullptr);
  v.ResultadosGrficos1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  EXPECT_TRUE(QVpZEVU2Res->Visible);

  // "Resultados Numéricos": every listing of the viewer the sequence wrote loads; those of the
  // single-section analysis, not run yet, are named as missing.
  ASSERT_NE(QVpZEVU4Form4, nullptr);
  v.ResultadosNumricos1->Click();
  EXPECT_TRUE(QVpZEVU4Form4->Visible);
  std::vector<ui::MenuItem*> hojas;
  pz_hojas(QVpZEVU4Form4->MainMenu1->Items, hojas);
  int cargados = 0;
  std::vector<std::string> faltan;
  for (ui::MenuItem* h : hojas) {
    if (h->Name == "ensiones1") continue;  // the phase dialog, below
    h->Click();
    const std::vector<std::string> avisos = pz_avisos();
    if (avisos.empty()) {
      ++cargados;
      EXPECT_GT(QVpZEVU4Form4->RichEdit1->Lines.Count(), 0) << h->Name;
      continue;
    }
    ASSERT_EQ(avisos.size(), 1u) << h->Name;
    ASSERT_EQ(avisos[0].rfind(kMensajeListadoNoEncontradoZevu, 0), 0u) << avisos[0];
    const std::string nombre =
        avisos[0].substr(std::string(kMensajeListadoNoEncontradoZevu).size());
    faltan.push_back(nombre.substr(nombre.rfind("obra") + 4));
  }
  EXPECT_EQ(cargados, 20);
  std::sort(faltan.begin(), faltan.end());
  EXPECT_EQ(faltan, (std::vector<std::string>{".MC", ".MCV", ".MNB", ".MNF"}));

  // The phase dialog loads the listing of the phase typed.
  QVpZEVU4Form4->MainMenu1->Find("ensiones1")->Click();
  ASSERT_NE(QVpZEVU5Form5, nullptr);
  EXPECT_TRUE(QVpZEVU5Form5->Visible);
  QVpZEVU5Form5->Edit1->escribe("3");
  QVpZEVU5Form5->Button1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  EXPECT_EQ(QVpZEVU4Form4->Label1->Caption, "Archivo: " + ruta_pantalla(sistema("obraR.F3")));
  EXPECT_EQ(QVpZEVU4Form4->RichEdit1->Lines.lineas(), pz_lineas(sistema("obraR.F3")));
}

// Before the pre-process has written its files an item says, in one message, what it lacks and
// which step writes it; it writes nothing and its status line says it stopped and why.
// The example job of the program folder (data/ejemplos/zevu, with the frame program's tables):
// the pre-process from the main window, both time-dependent runs and the whole calculation
// sequence leave every file of the job's folder with the bytes it had before the runs kept their
// folders and readings in memory: data/huellas_ejemplo_zevu.txt, a line a file (its path in the
// job's folder, its size and its hash in hexadecimal), and no other file: none of the runs'
// scratch files (".&&&", "HIPTEMP.AUX", "SECALMA.TMP") is left.
std::map<std::string, HuellaArchivo> huellas_ejemplo_zevu() {
  std::map<std::string, HuellaArchivo> r;
  std::ifstream f(fs::path(DATOS_PRUEBA) / "huellas_ejemplo_zevu.txt");
  std::string nombre, hash;
  HuellaArchivo h;
  while (f >> nombre >> h.tamano >> hash) {
    h.fnv = std::stoull(hash, nullptr, 16);
    r[nombre] = h;
  }
  return r;
}

TEST_F(pz_Posproceso, ElPreprocesoYLaSecuenciaDelEjemploEscribenLosMismosArchivos) {
  const fs::path carpeta = host("ejemplo");
  fs::copy(fs::path(RAIZ_FUENTES) / "data/ejemplos/zevu", carpeta, fs::copy_options::recursive);
  app::arranca_programa();
  CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
  avisos_registrados().limpia();
  QVpZEVU1Form1->Show();
  ui::servicios_registrados().archivos.push_back(ruta_sistema(carpeta / "obra.CPA"));
  QVpZEVU1Form1->Abrir1->Click();
  TQVpZEVU1Form1& v = *QVpZEVU1Form1;
  v.Ejecutar1->Click();
  ASSERT_EQ(pz_avisos(), std::vector<std::string>{kFinPreprocesoZevu});
  const std::string titulo = TituloObra;
  for (const char* modelo : {"obraNF.$VM/obraN.VMR", "obraF.$VM/obraF.VMR"}) {
    fija_trabajo_vasmo(ruta_sistema(carpeta / modelo));
    calcula_vasmo_opcion(nullptr, nullptr);
  }
  TituloObra = titulo;
  v.Clculo1->Click();
  ASSERT_EQ(pz_avisos(), std::vector<std::string>{});
  const auto referencia = huellas_ejemplo_zevu();
  ASSERT_EQ(referencia.size(), 534u);
  EXPECT_EQ(huellas_carpeta(carpeta, {carpeta}), referencia);
}

TEST_F(pz_Posproceso, UnElementoAntesDelPreprocesoDiceQueLeFaltaYNoEscribeNada) {
  TQVpZEVU1Form1& v = pz_arranca();
  for (ui::MenuItem* m : {v.Clculo1, v.Flexin1, v.Contraflechas1, v.ResultadosGrficos1}) {
    SCOPED_TRACE(m->Name);
    v.StatusBar2->muestra_estado("Mensaje: Programa ZIR1x finalizado con éxito.");
    m->Click();
    const std::vector<std::string> avisos = pz_avisos();
    ASSERT_EQ(avisos.size(), 1u) << ::testing::PrintToString(avisos);
    EXPECT_EQ(avisos[0].rfind("No se puede ejecutar " + m->Caption + ":\n- falta " +
                                  ruta_pantalla(sistema("SECINIEF.MIX")) + " (y ",
                              0),
              0u)
        << avisos[0];
    EXPECT_NE(avisos[0].find("los escribe el preproceso (Preproceso > Ejecutar)"),
              std::string::npos);
    const std::string estado = pz_estado(*v.StatusBar2);
    EXPECT_EQ(estado.rfind("Mensaje: Posproceso detenido en " + m->Caption + " (falta " +
                               ruta_pantalla(sistema("SECINIEF.MIX")),
                           0),
              0u)
        << estado;
    EXPECT_EQ(estado.substr(estado.size() - std::string(kSinArchivosEjecucion).size()),
              kSinArchivosEjecucion);
    for (const char* f : {"obra.MET", "obra.CON", "obraFR.HIP", "obraNR.HIP"})
      EXPECT_FALSE(fs::exists(host(f))) << f;
  }
}

// On a job calculated but for one file, each item names what it lacks and the step that writes
// it, once, before it writes anything; a file that an earlier group of the same run writes is
// not asked for.
TEST_F(pz_Posproceso, CadaElementoNombraElArchivoQueLeFaltaYElPasoQueLoEscribe) {
  posproceso_preproceso();
  ASSERT_TRUE(posproceso_calcula_vasmo(true));
  ASSERT_TRUE(posproceso_calcula_vasmo(false));
  pz_tablas_kalmor();
  TQVpZEVU1Form1& v = pz_arranca();
  v.Clculo1->Click();
  ASSERT_EQ(pz_avisos(), std::vector<std::string>{});

  struct Caso {
    const char* item;
    const char* archivo;  // in the job's folder (host form)
    std::string paso;
  };
  const std::string vasmo_f = "el cálculo de Vasmo del modelo fisurado (golt vasmo " +
                              ruta_pantalla(sistema("obraF.$VM\\obraF.VMR")) + ", Cálculo > Vasmo)";
  const std::string vasmo_n = "el cálculo de Vasmo del modelo no fisurado (golt vasmo " +
                              ruta_pantalla(sistema("obraNF.$VM\\obraN.VMR")) + ", Cálculo > Vasmo)";
  const Caso casos[] = {
      {"Flexin1", "obraF.$VM/obraF.ESF", vasmo_f},
      {"CortanteyTorsin1", "obra.FLX", "Posproceso > ELU > Flexión"},
      {"CortanteyTorsin1", "Almas.Dat", "el preproceso (Preproceso > Ejecutar)"},
      {"ensiones1", "obraNF.$VM/obraN.SIG", vasmo_n},
      {"Fisuracin1", "PVCPMYF0.RES", "Posproceso > ELS > Plastificaciones locales"},
      {"Deformaciones1", "ZIR.$SG/obrasvnf.$KM/!DDESP.004",
       "el programa de pórticos con el modelo " +
           ruta_pantalla(sistema("ZIR.$SG\\obrasvnf.$KM"))},
      {"Contraflechas1", "obraNF.$VM/obraN.DES", vasmo_n},
      {"ResultadosGrficos1", "HIPTEMP.RES", "el preproceso (Preproceso > Ejecutar)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.item) + " sin " + c.archivo);
    const fs::path apartado = host("apartado");
    fs::rename(host(c.archivo), apartado);
    std::map<fs::path, fs::file_time_type> antes;
    for (const auto& e : fs::directory_iterator(carpeta_)) antes[e.path()] = e.last_write_time();
    ui::MenuItem* m = v.MainMenu1->Find(c.item);
    m->Click();
    EXPECT_EQ(pz_avisos(),
              std::vector<std::string>{"No se puede ejecutar " + m->Caption + ":\n- falta " +
                                       ruta_pantalla(sistema(c.archivo)) + ": lo escribe " +
                                       c.paso});
    EXPECT_EQ(pz_estado(*v.StatusBar2),
              "Mensaje: Posproceso detenido en " + m->Caption + " (falta " +
                  ruta_pantalla(sistema(c.archivo)) + ": lo escribe " + c.paso + "): " +
                  kSinArchivosEjecucion);
    std::map<fs::path, fs::file_time_type> despues;
    for (const auto& e : fs::directory_iterator(carpeta_)) despues[e.path()] = e.last_write_time();
    EXPECT_EQ(despues, antes);
    fs::rename(apartado, host(c.archivo));
  }
}

// A run that stops half way leaves none of the files it wrote, and the files it did not write
// as they were; the data block the post-process reads and the pre-process does not, and the
// structural steel of the materials block, are asked for by name, once.
TEST_F(pz_Posproceso, UnaEjecucionDetenidaNoDejaNingunoDeSusArchivos) {
  posproceso_preproceso();
  ASSERT_TRUE(posproceso_calcula_vasmo(true));
  ASSERT_TRUE(posproceso_calcula_vasmo(false));
  pz_tablas_kalmor();
  escribe_bytes("notas.txt", "de la usuaria\r\n");
  TQVpZEVU1Form1& v = pz_arranca();
  const std::string datos = lee_bytes("obra.CPA");
  const auto sin = [&](const std::string& quita) {
    std::string b = datos;
    const std::size_t p = b.find(quita);
    EXPECT_NE(p, std::string::npos) << quita;
    if (p != std::string::npos) b.erase(p, quita.size());
    escribe_bytes("obra.CPA", b);
  };
  const auto nombres = [this] {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(carpeta_)) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
  };
  const std::vector<std::string> antes = nombres();

  struct Caso {
    const char* descripcion;
    std::string quita;    // from the data file
    ui::MenuItem* item;
    std::string mensaje;  // the one message
  };
  const std::string acero = mensaje_falta_acero_estructural(ArchivoDatos);
  const Caso casos[] = {
      // The bending step stops at its first section, after the construction moments are written.
      {"sin el acero estructural", "3550 1.1 2100000\r\n", v.Clculo1, acero},
      {"sin el acero estructural", "3550 1.1 2100000\r\n", v.ensiones1, acero},
      {"sin el código de secciones", "**CODIGO_DEF_SECCIONES\r\n3\r\n", v.Flexin1,
       "No se puede ejecutar Flexión:\n- falta el bloque **CODIGO_DEF_SECCIONES en " +
           ruta_pantalla(ArchivoDatos) +
           ": añádalo a los datos de la obra (el código de definición de las secciones: 1, 2 o "
           "3)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.descripcion) + ", " + c.item->Caption);
    sin(c.quita);
    c.item->Click();
    EXPECT_EQ(pz_avisos(), std::vector<std::string>{c.mensaje});
    const std::string estado = pz_estado(*v.StatusBar2);
    EXPECT_EQ(estado.rfind("Mensaje: Posproceso detenido en " + c.item->Caption + " (", 0), 0u)
        << estado;
    EXPECT_NE(estado.find(kSinArchivosEjecucion), std::string::npos) << estado;
    EXPECT_EQ(nombres(), antes);
  }
  EXPECT_EQ(lee_bytes("notas.txt"), "de la usuaria\r\n");

  // The single-section analysis tells the same, once.
  escribe_bytes("obra.CPA", datos);
  sin("3550 1.1 2100000\r\n");
  v.IntrroducirSeccin1->Click();
  QVpZEVU8Form8->Edit1->escribe("2");
  QVpZEVU8Form8->Button1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{acero});
}

// The user stops "Calcular ELU+ELS+Contraflechas" half way ("Detener", answered yes): it stops at
// its next bar, leaves every file of the job's folder as it was before it started, and its status
// line says so; the window stays open, the progress window of the ultimate-moment searches is
// closed, and the next run goes to its end.
TEST_F(pz_Posproceso, ElUsuarioDetieneElPosprocesoYLaSiguienteEjecucionTermina) {
  posproceso_preproceso();
  ASSERT_TRUE(posproceso_calcula_vasmo(true));
  ASSERT_TRUE(posproceso_calcula_vasmo(false));
  pz_tablas_kalmor();
  TQVpZEVU1Form1& v = pz_arranca();
  ASSERT_NE(QVpZEVUForm6, nullptr);
  const auto huellas = [this] {
    std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> h;
    for (const auto& e : fs::recursive_directory_iterator(carpeta_))
      if (e.is_regular_file())
        h[fs::relative(e.path(), carpeta_).generic_string()] = {e.file_size(),
                                                                e.last_write_time()};
    return h;
  };
  const auto antes = huellas();

  constexpr int kInforme = 20000;  // a bar of the checks, a third of the way through the run
  ui::servicios_registrados().respuestas.push_back(ui::mrYes);
  std::size_t escritos = 0;
  bool progreso_visible = false;
  {
    AccionDuranteEjecucion usuario(kInforme, [&] {
      escritos = huellas().size() - antes.size();
      progreso_visible = QVpZEVUForm6->Visible;
      v.Detener->Click();
    });
    v.Clculo1->Click();
    ASSERT_GE(usuario.informes, kInforme);
  }
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  EXPECT_GT(escritos, 0u);
  EXPECT_TRUE(huellas() == antes);
  EXPECT_EQ(pz_estado(*v.StatusBar2),
            "Mensaje: Posproceso detenido en " + v.Clculo1->Caption +
                " (a petición del usuario): " + kSinArchivosEjecucion);
  EXPECT_TRUE(v.Visible);
  EXPECT_FALSE(v.Detener->Enabled);
  EXPECT_TRUE(progreso_visible);
  EXPECT_FALSE(QVpZEVUForm6->Visible);

  AccionDuranteEjecucion contador;
  bool progreso_mostrado = false;
  QVpZEVUForm6->OnShow = [&progreso_mostrado] { progreso_mostrado = true; };
  v.Clculo1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  EXPECT_GT(contador.informes, 2 * kInforme);
  EXPECT_EQ(pz_estado(*v.StatusBar2), std::string("Mensaje: ") + kMensajeFinPosprocesoZevu +
                                          ruta_pantalla(CarpetaProyecto));
  for (const pz_Grupo& g : pz_grupos())
    for (const std::string& a : g.archivos) EXPECT_TRUE(fs::exists(host(a))) << a;
  EXPECT_TRUE(progreso_mostrado);
  EXPECT_FALSE(QVpZEVUForm6->Visible);
}

// ---- The single-section analysis
// -----------------------------------------------------------------

TEST_F(pz_Posproceso, ElAnalisisDeUnaSeccionDeExtremoAExtremo) {
  posproceso_preproceso();
  // Two stress states for "Cálculo Estado Tensional": the steel section, then the gross one.
  escribe_bytes("obra.CPA",
                lee_bytes("obra.CPA") + "[ESTADO TENSIONAL MXT]\r\n2\r\nM 0 50\r\nB 0 200\r\n");
  TQVpZEVU1Form1& v = pz_arranca();
  ASSERT_NE(QVpZEVU2Res, nullptr);

  // Before a section is chosen the commands on it say so, once each, and compute nothing.
  for (ui::MenuItem* m : {v.Grficodelaseccin1, v.Cortanteltimo1, v.InteraccinNMy1}) {
    m->Click();
    EXPECT_EQ(pz_avisos(), std::vector<std::string>{kMensajeSinSeccionZevu}) << m->Name;
  }
  EXPECT_FALSE(fs::exists(host("obra.MNB")));

  // "Elegir Sección": section 2 (top slab, three steel plates, bottom slab, reinforcement).
  v.IntrroducirSeccin1->Click();
  ASSERT_TRUE(QVpZEVU8Form8->Visible);
  QVpZEVU8Form8->Edit1->escribe("2");
  QVpZEVU8Form8->Button1->Click();
  ASSERT_EQ(pz_avisos(), std::vector<std::string>{kMensajeSeccionLeidaZevu});
  ASSERT_EQ(SeccionMixtaActual.n_partes, 6);

  // "Gráfico de la sección": the results window shows the section with its properties.
  const auto textos_imagen = [] {
    std::vector<std::string> t;
    for (const ui::Trazo& z : QVpZEVU2Res->Image1->Canvas()->trazos())
      if (!z.texto.empty()) t.push_back(z.texto);
    return t;
  };
  v.Grficodelaseccin1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  EXPECT_TRUE(QVpZEVU2Res->Visible);
  const std::vector<std::string> dibujo = textos_imagen();
  EXPECT_NE(std::find(dibujo.begin(), dibujo.end(), kTituloCaracteristicasMixta), dibujo.end());
  EXPECT_GT(SeccionMixtaActual.inercia_torsion, 0.0);

  // The section-kind dialog: the kinds that select by themselves, and one part by part.
  const auto activas = [] {
    std::vector<int> a;
    for (int i = 1; i <= SeccionMixtaActual.n_partes; ++i)
      a.push_back(SeccionMixtaActual.activa[i]);
    return a;
  };
  v.Seleccionarseccin1->Click();
  ASSERT_TRUE(QVpZEVUForm3->Visible);
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  // Parts: 1 top slab, 2 top flange, 3 web, 4 bottom plate, 5 bottom slab, 6 reinforcement bar
  // of the top slab.
  struct Caso {
    int tipo;
    std::vector<int> activas;
  };
  for (const Caso& c : {Caso{0, {0, 1, 1, 1, 0, 0}}, Caso{1, {0, 1, 1, 1, 1, 1}},
                        Caso{2, {1, 1, 1, 1, 1, 1}}, Caso{3, {0, 1, 1, 1, 1, 0}}}) {
    QVpZEVUForm3->RadioGroup1->elige(c.tipo);
    QVpZEVUForm3->Button1->Click();
    EXPECT_EQ(activas(), c.activas) << kTiposSeccionZevu[c.tipo];
    EXPECT_TRUE(QVpZEVUForm3->Visible);
  }
  ui::servicios_registrados().respuestas = {ui::mrYes, ui::mrNo,  ui::mrYes,
                                            ui::mrNo,  ui::mrYes, ui::mrNo};
  QVpZEVUForm3->RadioGroup1->elige(4);
  QVpZEVUForm3->Button1->Click();
  EXPECT_EQ(activas(), (std::vector<int>{1, 0, 1, 0, 1, 0}));
  EXPECT_EQ(ui::servicios_registrados().de_clase(ui::ClasePedido::CajaMensaje).size(), 6u);

  // "Cortante Último" ends with every part active again, whatever was selected.
  v.Anularelalma1->Click();
  EXPECT_EQ(SeccionMixtaActual.activa[3], 0);
  v.Cortanteltimo1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  EXPECT_EQ(activas(), (std::vector<int>(6, 1)));
  for (int k = 0; k < 3; ++k) {
    const std::string& l = v.Memo1->Lines[2 + k];
    EXPECT_EQ(l.rfind(kTextosCortanteUltimoZevu[k], 0), 0u) << l;
    EXPECT_EQ(l.substr(l.size() - 4), kUnidadCortanteZevu) << l;
  }

  // The ultimate moment: its block in the results window's box, the search shown as it runs
  // and closed when the command ends.
  v.ClculodelmomentodeagotamientodelaSeccin1->Click();
  ASSERT_TRUE(QVpZEVU9Form9->Visible);
  QVpZEVU2Res->RichEdit1->Clear();
  ASSERT_NE(QVpZEVUForm6, nullptr);
  bool progreso_visto = false;
  QVpZEVUForm6->OnShow = [&progreso_visto] { progreso_visto = true; };
  QVpZEVU9Form9->Button1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  EXPECT_GT(QVpZEVU2Res->RichEdit1->Lines.Count(), 0);
  EXPECT_GT(SeccionMixtaActual.momento_ultimo, 0.0);
  EXPECT_TRUE(progreso_visto);
  EXPECT_FALSE(QVpZEVUForm6->Visible);
  EXPECT_EQ(QVpZEVUForm6->Label1->Caption.rfind("Flexión positiva", 0), 0u);

  // The moment-curvature diagram from the unloaded section: its files, its progress in the
  // results window's box up to the last of its 20 points.
  v.N1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{kMensajeSeccionInicializadaZevu});
  v.DiagramaMomentoCurvatura1->Click();
  ASSERT_TRUE(QVpZEVU11Form11->Visible);
  QVpZEVU11Form11->Button1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{"Diagrama Momento-curvatura finalizado"});
  EXPECT_EQ(pz_lineas(sistema("obra.MCV")).size(), 21u);
  EXPECT_FALSE(pz_lineas(sistema("obra.MC")).empty());
  const ui::Cadenas& caja = QVpZEVU2Res->RichEdit1->Lines;
  EXPECT_NE(std::find(caja.begin(), caja.end(), "Punto 20 del diagrama"), caja.end());

  // The M-N diagram of the gross and of the cracked section; the final box names the files
  // written.
  v.N1->Click();
  pz_avisos();
  v.InteraccinNMy1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{
                             "Calculo del diagrama NM finalizado: ver archivos .MNB y .MNF"});
  EXPECT_EQ(pz_estado(*v.StatusBar2), std::string("Mensaje: ") + kMensajeInteraccionFisuradaZevu);
  for (const char* f : {"obra.MNB", "obra.MNF"}) {
    ASSERT_TRUE(fs::exists(host(f))) << f;
    EXPECT_GT(lineas_host(host(f)).size(), 30u) << f;
  }

  // The stress states of the data file: each one drawn, its view in the shared results window.
  activa_todas_partes(SeccionMixtaActual);
  v.N1->Click();
  pz_avisos();
  QVpZEVU2Res->Image1->Canvas()->borra();
  v.ClculoEstadoTensional1->Click();
  const std::vector<std::string> estados = pz_avisos();
  EXPECT_EQ(
      std::count(estados.begin(), estados.end(), "Cierre esta ventana para ver él próximo estado"),
      2)
      << ::testing::PrintToString(estados);
  const std::vector<std::string> ten = pz_lineas(sistema("obra.TEN"));
  EXPECT_EQ(
      std::count_if(ten.begin(), ten.end(),
                    [](const std::string& l) { return l.find("Estado nº:") != std::string::npos; }),
      2);
  const std::vector<std::string> estado = textos_imagen();
  EXPECT_NE(std::find(estado.begin(), estado.end(), "PUNTO:"), estado.end());
  ASSERT_NE(PantallaRUd, nullptr);
  EXPECT_TRUE(PantallaRUd->Visible);
  // The second state took the gross section.
  EXPECT_EQ(activas(), (std::vector<int>(6, 1)));

  // "Visualizar el Estado de la Sección": the view written beside the data file and shown.
  PantallaRUd->RichEditResultados->Clear();
  v.VisualizareelEstadodelaSeccin1->Click();
  EXPECT_EQ(pz_avisos(), std::vector<std::string>{});
  const std::vector<std::string> viz = pz_lineas(sistema("obra.CPA.VIZ"));
  ASSERT_FALSE(viz.empty());
  EXPECT_EQ(PantallaRUd->RichEditResultados->Lines.lineas(), viz);

  // The concrete law dialog.
  v.CambioEcConstHormign1->Click();
  EXPECT_TRUE(QVpZEVU10Form10->Visible);

  // The listing viewer now loads the section listings too.
  v.ResultadosNumricos1->Click();
  for (const char* item : {"SeccinMruta1", "SeccinFisurada1", "Detalle1", "Resumen1"}) {
    QVpZEVU4Form4->MainMenu1->Find(item)->Click();
    EXPECT_EQ(pz_avisos(), std::vector<std::string>{}) << item;
  }
}

// Without a kind chosen the section-kind dialog leaves the section as it was.
TEST_F(pz_Posproceso, LaVentanaDeTipoDeSeccionSinTipoElegidoNoCambiaNada) {
  TQVpZEVUForm3 f;
  EXPECT_EQ(f.Button1->Caption, "Seleción Hecha");
  EXPECT_EQ(f.RadioGroup1->Items.lineas(),
            (std::vector<std::string>{"Sección Metálica", "Sección Fisurada", "Sección Bruta",
                                      "Sección con Fondo Mixto", "Otro Caso"}));
  SeccionMixtaActual = seccion_mixta();
  SeccionMixtaActual.n_partes = 2;
  SeccionMixtaActual.partes[1].tipo = "HO";
  SeccionMixtaActual.partes[2].tipo = "AE";
  SeccionMixtaActual.activa[1] = 0;
  SeccionMixtaActual.activa[2] = 1;
  f.Button1->Click();
  EXPECT_EQ(SeccionMixtaActual.activa[1], 0);
  EXPECT_EQ(SeccionMixtaActual.activa[2], 1);
  EXPECT_TRUE(avisos_registrados().textos().empty());
}

}  // namespace
