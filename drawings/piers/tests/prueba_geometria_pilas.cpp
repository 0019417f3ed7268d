// The pier geometry program's run, driven as the menu drives it: the scripts with their sections,
// the element files, the tracking file, the closing dialog, the refusals and failures, and the
// translation of a script to a DXF file.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/con_depuracion.hpp"
#include "drawings/piers/geometria_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

constexpr const char* kDialogoFinGeopil = "Se ha concluido con la creación de archivos CDL, DIva5";

constexpr const char* kLineaDetalleGeopil =
    "LINE 0.0000,0.0000,0.0000,1.0000,1.0000,0.0000,1,1,1,0,0,1,0\r\n";

class GeometriaPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    // Support 2 on 2 x 2 piles: the model holds at most 5 piles a pier.
    cambia_datos_pilas("2 3                      NPY NPZ", "2 2                      NPY NPZ");
    instala_programa_geometria_pilas();
    // The bearing tables copy their library details: the neoprene ones from the program's
    // folder, the pot ones from the project's (here both the test folder), one line each.
    CarpetaPrograma = sistema("");
    for (const char* d : {"NEOREANT.cdl", "NEOCIANT.cdl", "NEOREZUN.cdl", "NEOCIZUN.cdl",
                          "POTLIBRE.CDL", "POTFIJO.CDL", "POTGUIAD.CDL"})
      escribe_bytes(d, kLineaDetalleGeopil);
  }
  void TearDown() override {
    ConductoresPlanos.crea_cdl_geometria_pilas = nullptr;
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }

  // The menu's "Geometría de Pilas" entry: the memo cleared, then the driver with the code.
  // The run's record files are gone when it ends: they are noted (name and size) at its last memo
  // line ("fin…"), and none is left after it.
  void ejecuta_geopil(int codigo) {
    borra_memo_menu();
    temporales_al_final.clear();
    const auto anterior = AlEscribirMensajeMenu;
    struct Restaura {
      std::function<void(const std::string&)>& hook;
      std::function<void(const std::string&)> anterior;
      ~Restaura() { hook = anterior; }
    } restaura{AlEscribirMensajeMenu, anterior};
    AlEscribirMensajeMenu = [this, anterior](const std::string& l) {
      if (anterior) anterior(l);
      if (l.rfind("fin", 0) != 0) return;
      for (const auto& e : std::filesystem::directory_iterator(host("")))
        if (e.path().extension() == ".TMP")
          temporales_al_final[e.path().filename().string()] = e.file_size();
    };
    int opcion = codigo;
    ConductoresPlanos.crea_cdl_geometria_pilas(opcion);
    for (const auto& e : std::filesystem::directory_iterator(host("")))
      EXPECT_NE(e.path().extension(), ".TMP") << e.path();
  }
  std::map<std::string, std::uintmax_t> temporales_al_final;

  // The section markers of a script, in order: its "REM" lines but those framing a copied
  // library detail ("REM NEOREZUN" … "REM FINAL.NEOREZUN").
  std::vector<std::string> rem_geopil(const std::string& nombre) const {
    std::vector<std::string> r;
    for (const auto& l : lineas_utf8_pilas(nombre))
      if (l.rfind("REM ", 0) == 0 && l.find('-') != std::string::npos) r.push_back(l);
    return r;
  }
  // The element files of the folder, sorted.
  std::vector<std::string> elementos_geopil() const {
    std::vector<std::string> r;
    for (const auto& [nombre, tamano] : temporales_al_final)
      for (const char* p : {"Pila", "Plant", "Front", "Later"})
        if (nombre.rfind(p, 0) == 0) r.push_back(nombre);
    std::sort(r.begin(), r.end());
    return r;
  }
  // The data file with the lines of a block (after its header, up to the next "**") replaced.
  void cambia_bloque_geopil(std::vector<std::string>& datos, const std::string& cabecera,
                            const std::vector<std::string>& lineas) {
    auto it = std::find(datos.begin(), datos.end(), cabecera);
    ASSERT_NE(it, datos.end()) << cabecera;
    auto fin = std::find_if(it + 1, datos.end(),
                            [](const std::string& l) { return l.rfind("**", 0) == 0; });
    datos.insert(datos.erase(it + 1, fin), lineas.begin(), lineas.end());
  }
};

const std::vector<std::string> kVistasGeopil = {
    "REM VISTA-3D",      "REM FINAL_VISTA-3D",      "REM VISTA-PLANTA",  "REM FINAL_VISTA-PLANTA",
    "REM VISTA-FRONTAL", "REM FINAL_VISTA-FRONTAL", "REM VISTA-LATERAL", "REM FINAL_VISTA-LATERAL",
    "REM DETALLE-APOYOS", "REM DETALLE-APOYOS",     "REM CUADRO-PILAS",  "REM FINAL_CUADRO-PILAS",
    "REM CUADRO-APOYOS", "REM FINAL_CUADRO-APOYOS"};

TEST_F(GeometriaPilas, CadaPilaDeLaListaTieneSuGuionConSusVistasYSusArchivosDeElementos) {
  ejecuta_geopil(21);
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    const std::string nombre = "obraP" + std::to_string(i) + ".cdl";
    const auto l = lineas_utf8_pilas(nombre);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], "PROMPT \"Obra: " + host("obra").string() + "\"");
    EXPECT_EQ(l[1], "VIEW 1,1,0,0,0,1,0,0,0,1");
    EXPECT_EQ(l[2], "REM PILA-" + std::to_string(i));
    EXPECT_EQ(l[l.size() - 3], "REM FINAL_PILA-" + std::to_string(i - 1));
    EXPECT_EQ(l[l.size() - 2], "AUTO");
    EXPECT_EQ(l[l.size() - 1], "REDRAW");
    auto esperado = kVistasGeopil;
    esperado.insert(esperado.begin(), "REM PILA-" + std::to_string(i));
    esperado.push_back("REM FINAL_PILA-" + std::to_string(i - 1));
    EXPECT_EQ(rem_geopil(nombre), esperado);
    // Every view draws something.
    EXPECT_GT(std::count_if(l.begin(), l.end(),
                            [](const std::string& x) { return x.rfind("LINE ", 0) == 0; }),
              20);
  }
  EXPECT_FALSE(std::filesystem::exists(host("obraP3.cdl")));
  EXPECT_EQ(elementos_geopil(),
            (std::vector<std::string>{"Front1.TMP", "Front2.TMP", "Later1.TMP", "Later2.TMP",
                                      "Pila1.TMP", "Pila2.TMP", "Plant1.TMP", "Plant2.TMP"}));
  EXPECT_EQ(temporales_al_final["Pila1.TMP"], 196u);
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kDialogoFinGeopil});
  EXPECT_EQ(memo_pilas.back(), "fin");
  EXPECT_EQ(solidos_pila_vivos(), 0);
}

TEST_F(GeometriaPilas, CadaCodigoEscribeSoloSuVista) {
  struct Caso {
    int codigo;
    std::vector<std::string> rem;
    std::vector<std::string> elementos;
    std::vector<std::string> memo;  // lines the memo must have held
  };
  const std::vector<Caso> casos = {
      {22,
       {"REM VISTA-3D", "REM FINAL_VISTA-3D"},
       {"Pila1.TMP"},
       {"Dibujando pila 0 en 3D", "DIBUJANDO VISTA 3-D", "CREAR PILA.TMP"}},
      {23,
       {"REM VISTA-PLANTA", "REM FINAL_VISTA-PLANTA"},
       {"Plant1.TMP"},
       {"Dibujando pila 0 en Planta", "DIBUJANDO PLANTA"}},
      {24,
       {"REM VISTA-FRONTAL", "REM FINAL_VISTA-FRONTAL"},
       {"Front1.TMP"},
       {"Dibujando pila 0  Frontal", "DIBUJANDO FRONTAL"}},
      {25,
       {"REM VISTA-LATERAL", "REM FINAL_VISTA-LATERAL"},
       {"Later1.TMP"},
       {"Dibujando pila 0  Lateral", "DIBUJANDO LATERAL"}},
      // The tables of the drawing position, in every pier's script; the details' marker twice.
      {26,
       {"REM CUADRO-PILAS", "REM FINAL_CUADRO-PILAS", "REM CUADRO-APOYOS",
        "REM FINAL_CUADRO-APOYOS"},
       {},
       {"Dibujando Cuadro Pilas", "DIBUJANDO CUADRO PILAS", "Dibujando Cuadro Apoyos",
        "Dibujando Cuadro Pots"}},
      {27,
       {"REM DETALLE-APOYOS", "REM DETALLE-APOYOS"},
       {},
       {"Dibujando detalle apoyo Frontal", "DIBUJANDO APOYOS", "Dibujando detalle apoyo Planta"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    for (const auto& e : std::filesystem::directory_iterator(host("")))
      if (e.path().extension() == ".TMP" || e.path().filename().string().rfind("obraP", 0) == 0)
        std::filesystem::remove(e.path());
    std::vector<std::string> todo;
    AlEscribirMensajeMenu = [&](const std::string& l) { todo.push_back(l); };
    ejecuta_geopil(c.codigo);
    // Both piers' scripts hold the code's sections.
    for (int i : {1, 2}) {
      auto rem = c.rem;
      rem.insert(rem.begin(), "REM PILA-" + std::to_string(i));
      rem.push_back("REM FINAL_PILA-" + std::to_string(i - 1));
      EXPECT_EQ(rem_geopil("obraP" + std::to_string(i) + ".cdl"), rem);
    }
    auto elementos = c.elementos;
    for (auto& e : std::vector<std::string>(elementos))
      elementos.push_back(e.substr(0, e.size() - 5) + "2.TMP");
    std::sort(elementos.begin(), elementos.end());
    EXPECT_EQ(elementos_geopil(), elementos);
    for (const auto& m : c.memo) EXPECT_NE(std::find(todo.begin(), todo.end(), m), todo.end()) << m;
    // Every code rebuilds every intermediate file first.
    for (const char* f : {"SF.TMP", "GSF.TMP", "Zpilas.TMP", "ZCIM.TMP", "NEOP.TMP", "GEOMSEC.TMP",
                          "SZ.TMP", "GSZ.TMP", "PILOTCIM.TMP", "TERRENO.TMP", "DIBPIL.TMP"})
      EXPECT_EQ(temporales_al_final.count(f), 1u) << f;
  }
}

TEST_F(GeometriaPilas, SinDepuracionLosPasosVanSoloAlMemo) {
  std::vector<std::string> todo;
  AlEscribirMensajeMenu = [&](const std::string& l) { todo.push_back(l); };
  ejecuta_geopil(22);
  EXPECT_EQ(std::count(todo.begin(), todo.end(), std::string("Procedimiento Creaf_f_sf")), 1);
  EXPECT_FALSE(std::filesystem::exists(host("Error.err")));
}

TEST_F(GeometriaPilas, ElSeguimientoEmpiezaPorLaObraYAnotaCadaProcedimientoUnaVez) {
  ConDepuracion depuracion;
  escribe_lineas_pilas("Error.err", {"de otra ejecucion"});
  ejecuta_geopil(22);
  const auto l = lineas_utf8_pilas("Error.err");
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[0], "Seguimiento de la Obra : " + ArchivoDatos);
  EXPECT_EQ(l[1], "");
  // Then each step's line followed by an empty line.
  for (std::size_t k = 2; k < l.size(); k += 2) {
    EXPECT_EQ(l[k].find_first_not_of(' '), l[k].find("Procedimiento")) << k << ": " << l[k];
    ASSERT_LT(k + 1, l.size());
    EXPECT_EQ(l[k + 1], "");
  }
  for (const char* p : {"Creaf_f_sf", "Creaf_f_Gsf", "Creaf_f_Z_pilas", "Creaf_f_Z_Cim",
                        "Creaf_f_Neop", "Creaf_Geom_Sec", "Creaf_f_sz", "Creaf_f_Gsz",
                        "Creaf_f_PilotCim", "Creaf_f_Terreno", "Creaf_f_Dib_pil"})
    EXPECT_EQ(std::count(l.begin(), l.end(), std::string("Procedimiento ") + p), 1) << p;
  // Per pier: the 3D view, its element file and the pier's end.
  for (const char* p : {"Procedimiento: Dib_pila_3d", "Procedimiento: Crear_File_pila",
                        "Procedimiento: Lib_pila_3d"})
    EXPECT_EQ(std::count(l.begin(), l.end(), std::string(p)), 2) << p;
  EXPECT_EQ(std::count(l.begin(), l.end(), std::string("de otra ejecucion")), 0);
}

TEST_F(GeometriaPilas, SinPilasQueDibujarSeAvisaIgualDelFinal) {
  struct Caso {
    const char* nombre;
    bool quita_bloque;
  };
  for (const Caso c : {Caso{"lista vacia", false}, Caso{"sin bloque", true}}) {
    SCOPED_TRACE(c.nombre);
    avisos_registrados().limpia();
    auto datos = lineas_datos_pilas();
    if (c.quita_bloque) {
      auto it = std::find(datos.begin(), datos.end(), "**DIBUJO_PILAS");
      ASSERT_NE(it, datos.end());
      *it = "**OTRO_BLOQUE";
    } else {
      cambia_bloque_geopil(datos, "**DIBUJO_PILAS", {"0"});
    }
    escribe_lineas_pilas("obra", datos);
    ejecuta_geopil(21);
    EXPECT_FALSE(std::filesystem::exists(host("obraP1.cdl")));
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kDialogoFinGeopil});
    EXPECT_EQ(memo_pilas.back(), "fin");
  }
}

// A bridge of 122 spans (one division a span) whose drawing list holds only pier 122 (support
// 123): every support on a footing with one shaft section and one bearing.
TEST_F(GeometriaPilas, UnApoyoDeTresCifrasNombraSusArchivosDeElementosConLasDosPrimeras) {
  constexpr int n = 123;
  auto datos = lineas_datos_pilas();
  std::vector<std::string> apoyos, cimentacion, cotas, pilas, zapatas, cimbra;
  for (int s = 1; s <= n; ++s) {
    apoyos.insert(apoyos.end(), {"1 1 300 400 50 42", "5.000"});
    cimentacion.push_back("0 1");
    cotas.push_back("-2.00");
    pilas.insert(pilas.end(), {"1", "4.00 1"});
    zapatas.insert(zapatas.end(), {"1", "1.50 1"});
    cimbra.push_back("0.50");
  }
  cambia_bloque_geopil(datos, "**DATOS_GENERALES", {std::to_string(n - 1) + " 1"});
  cambia_bloque_geopil(datos, "**APOYOS_DEFINITIVOS", apoyos);
  cambia_bloque_geopil(datos, "**CIMENTACION", cimentacion);
  cambia_bloque_geopil(datos, "**COTAS_CIMENTACION", cotas);
  cambia_bloque_geopil(datos, "**DEFINICION_PILAS", pilas);
  cambia_bloque_geopil(datos, "**DEFINICION_ZAPATAS", zapatas);
  cambia_bloque_geopil(datos, "**DIBUJO_PILAS", {"1", "1", std::to_string(n - 1), "0"});
  cambia_bloque_geopil(datos, "**CIMBRA", cimbra);
  escribe_lineas_pilas("obra", datos);
  std::vector<std::string> re1 = {"REPLANTEO EN PLANTA DEL TABLERO", "**REPLANTEO_EN_PLANTA"};
  // The heading lines of the fixture's files, then one line a support.
  auto re3 = lineas_re3_pilas(ProgramaPilas::Geometria);
  re3.resize(7);
  auto re6 = lineas_re6_pilas();
  re6.resize(6);
  std::vector<std::string> rio = {"RIOSTRAS", "**GEOMETRIA_RIOSTRAS"};
  for (int s = 1; s <= n; ++s) {
    const std::string x = std::to_string(1000 + 20 * (s - 1)) + ".000";
    re1.push_back(std::to_string(s) + "  " + std::to_string(20 * (s - 1)) + ".000  " + x +
                  "  2000.000  150.0000  50.0000");
    re3.push_back("     APOYO " + std::to_string(s) + "-1      102.000   102.250   " + x);
    re6.push_back("APOYO " + std::to_string(s) + "  " + std::to_string(20 * (s - 1)) +
                  ".000   0.000  " + x + "  2000.000  150.0000");
    rio.push_back("12.00 1.80 0.30 0.40 2.20 0.25 0.40 5.00 0.15");
  }
  escribe_lineas_pilas("obra.RE1", re1);
  escribe_lineas_pilas("obra.RE3", re3);
  escribe_lineas_pilas("obra.re6", re6);
  escribe_lineas_pilas("obra.RIO", rio);
  escribe_lineas_pilas("obra.INT", {"SECCIONES INTERMEDIAS", "**GEOMETRIA_SEC_INT"});

  ejecuta_geopil(21);
  EXPECT_EQ(rem_geopil("obraP1.cdl").front(), "REM PILA-123");
  EXPECT_EQ(rem_geopil("obraP1.cdl").back(), "REM FINAL_PILA-122");
  EXPECT_EQ(elementos_geopil(),
            (std::vector<std::string>{"Front12.TMP", "Later12.TMP", "Pila12.TMP", "Plant12.TMP"}));
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kDialogoFinGeopil});
}

TEST_F(GeometriaPilas, UnaPilaQueExcedeElModeloSeRechazaYSigueLaSiguiente) {
  ConDepuracion depuracion;  // the refusal is also a line of the tracking file
  // Support 1 goes past a table: its 3 x 2 pile grid (the model holds 5 piles), or a polygonal
  // shaft section of 101 points (an outline holds 100).
  struct Caso {
    const char* nombre;
    const char* pilotes;  // NPY NPZ of support 1
    int puntos_pila_a;    // outline points of the PILA_A section (support 1's first shafts)
    std::string rechazo;
  };
  const Caso casos[] = {
      {"pilotes", "3 2", 4, "Pila 0: pilotes (6) supera el máximo de 5"},
      {"seccion", "2 2", 101, "Pila 0: puntos del contorno (101) supera el máximo de 100"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    avisos_registrados().limpia();
    // Supports 1 and 2 swap their foundations and shaft sections.
    auto datos = lineas_datos_pilas();
    cambia_bloque_geopil(datos, "**CIMENTACION", {"1 2", c.pilotes, "3.00 2.50", "1.00", "0 1"});
    cambia_bloque_geopil(datos, "**DEFINICION_PILAS",
                         {"2", "5.00 3", "6.50 4", "2", "4.00 1", "8.00 2"});
    cambia_bloque_geopil(datos, "**DEFINICION_ZAPATAS", {"1", "1.80 3", "2", "1.50 1", "1.00 2"});
    escribe_lineas_pilas("obra", datos);
    std::vector<std::pair<std::string, std::string>> puntos;
    for (int k = 0; k < c.puntos_pila_a; ++k)
      puntos.emplace_back(std::to_string(k % 2 == 0 ? -1 : 1) + ".00", std::to_string(k) + ".00");
    escribe_lineas_pilas("secciones/PILA_A.sec", lineas_seccion_pilas("PILA_A", puntos, "1.0 1.0"));
    std::vector<std::string> todo;
    AlEscribirMensajeMenu = [&](const std::string& l) {
      todo.push_back(l);
      memo_pilas.push_back(l);
    };
    ejecuta_geopil(21);
    // The memo as the run leaves it: the refusal stays in sight above the last line, which
    // names the piers drawn and refused (support 1 is pier 0, as its refusal names it).
    ASSERT_GE(memo_pilas.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(memo_pilas.end() - 2, memo_pilas.end()),
              (std::vector<std::string>{c.rechazo,
                                        "fin: dibujada la pila 1; rechazada la pila 0"}));
    // The refused pier's script goes (the job had none before: an earlier one would stay as it
    // was); the next pier is drawn whole.
    EXPECT_FALSE(std::filesystem::exists(host("obraP1.cdl")));
    EXPECT_EQ(rem_geopil("obraP2.cdl").size(), 2 + kVistasGeopil.size());
    EXPECT_NE(std::find(todo.begin(), todo.end(), c.rechazo), todo.end());
    const auto seguimiento = lineas_utf8_pilas("Error.err");
    EXPECT_NE(std::find(seguimiento.begin(), seguimiento.end(), c.rechazo), seguimiento.end());
    // The run does not say it finished: an error box names what is missing.
    EXPECT_EQ(avisos_registrados().avisos,
              (std::vector<Aviso>{{TipoAviso::ErrorOk,
                                   "Creación de archivos CDL, DIva5 incompleta: dibujada la "
                                   "pila 1; rechazada la pila 0 (ver los mensajes)"}}));
    EXPECT_EQ(solidos_pila_vivos(), 0);
  }
}

TEST_F(GeometriaPilas, UnaEscrituraFallidaTerminaLaEjecucionYDejaLoYaCerrado) {
  // The second script cannot be created: the first stays whole, the run ends with the I/O error
  // and its record files go all the same.
  std::filesystem::create_directories(host("obraP2.cdl"));
  EXPECT_THROW(ejecuta_geopil(21), ErrorES);
  EXPECT_EQ(lineas_utf8_pilas("obraP1.cdl").back(), "REDRAW");
  EXPECT_FALSE(std::filesystem::exists(host("Later1.TMP")));
  EXPECT_TRUE(avisos_registrados().textos().empty());
  resultado_es();

  // The tracking file cannot be created: nothing is drawn.
  ConDepuracion depuracion;
  std::filesystem::remove(host("obraP1.cdl"));
  std::filesystem::remove(host("Error.err"));
  std::filesystem::create_directories(host("Error.err"));
  EXPECT_THROW(ejecuta_geopil(21), ErrorES);
  EXPECT_FALSE(std::filesystem::exists(host("obraP1.cdl")));
  resultado_es();
}

TEST_F(GeometriaPilas, ElGuionDeUnaPilaSeTraduceAUnDxfLimpio) {
  // The library details the suite ships, in place of the one-line ones.
  for (const char* d : {"NEOREANT.cdl", "NEOCIANT.cdl", "NEOREZUN.cdl", "NEOCIZUN.cdl",
                        "POTLIBRE.CDL", "POTFIJO.CDL", "POTGUIAD.CDL"})
    std::filesystem::copy_file(std::filesystem::path(RAIZ_FUENTES) / "data" / d, host(d),
                               std::filesystem::copy_options::overwrite_existing);
  ejecuta_geopil(21);
  // Each section holds its own texts: the views' titles after their dimensions, the detail's
  // title, the tables' titles.
  struct Titulo {
    const char* seccion;
    const char* texto;
  };
  const Titulo titulos[] = {{"REM VISTA-PLANTA", "\"PLANTA\""},
                            {"REM VISTA-FRONTAL", "\"ALZADO FRONTAL\""},
                            {"REM VISTA-LATERAL", "\"ALZADO LATERAL\""},
                            {"REM DETALLE-APOYOS", "\"ALZADO\""},
                            {"REM CUADRO-PILAS", "\"CUADRO REPLANTEO PILAS\""},
                            // the neoprene or the pot-bearing table, as the support has
                            {"REM CUADRO-APOYOS", "\"CUADRO REPLANTEO "}};
  for (const char* guion : {"obraP1.cdl", "obraP2.cdl"}) {
    SCOPED_TRACE(guion);
    const auto l = lineas_utf8_pilas(guion);
    std::string seccion;
    std::vector<std::string> vistos;
    for (const auto& x : l) {
      if (x.rfind("REM ", 0) == 0 && x.find('-') != std::string::npos &&
          x.find("FINAL") == std::string::npos)
        seccion = x;
      for (const Titulo& t : titulos)
        if (x.rfind("TEXT ", 0) == 0 && x.find(t.texto) != std::string::npos &&
            seccion == t.seccion)
          vistos.push_back(t.texto);
    }
    for (const Titulo& t : titulos)
      EXPECT_NE(std::find(vistos.begin(), vistos.end(), t.texto), vistos.end()) << t.texto;
  }
  const auto r = traduce_archivos_cdl({sistema("obraP1.cdl"), sistema("obraP2.cdl")},
                                      ruta_sistema(RAIZ_FUENTES) + "\\data\\baseDxf.dxf");
  ASSERT_EQ(r.size(), 2u);
  for (const char* dxf : {"obraP1.dxf", "obraP2.dxf"}) {
    SCOPED_TRACE(dxf);
    const AuditoriaDxf d = audita_dxf(host(dxf));
    if (!d.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_TRUE(d.limpio()) << d.informe;
    // One entity per drawing line of the script, kind by kind.
    EXPECT_EQ(d.entidades, entidades_guion_cdl(host(dxf).replace_extension(".cdl")));
    EXPECT_GT(d.cuenta("LINE"), 100);
    EXPECT_GT(d.cuenta("TEXT"), 20);   // dimensions, titles, tables
    EXPECT_GT(d.cuenta("CIRCLE"), 0);  // the piles in 3D and plan
  }
  for (const auto& x : r) EXPECT_EQ(x.Estado, 0) << x.Texto;
}

}  // namespace
