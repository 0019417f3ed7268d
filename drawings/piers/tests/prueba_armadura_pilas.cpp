// The pier reinforcement program's run, driven as the menu drives it: the scripts with their
// sections, the bar data and sorted schedule files, the schedule and quantities tables with the
// quantities file, the bar marks, the end of the run, the refusals, and the translation of the
// scripts to DXF files.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/armadura_pilas.hpp"
#include "drawings/piers/modelo_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"

namespace {

constexpr const char* kDialogoFinArmpil = "Se ha concluido con la creación de ficheros";

class ArmaduraPilas : public PruebaObraPilas {
 protected:
  void SetUp() override {
    PruebaObraPilas::SetUp();
    // The bearing file in the reinforcement program's layout.
    usa_programa_pilas(ProgramaPilas::Armadura);
    // Support 2 on 2 x 2 piles: the model holds at most 5 piles a pier.
    cambia_datos_pilas("2 3                      NPY NPZ", "2 2                      NPY NPZ");
    instala_programa_armadura_pilas();
    GeneradorAleatorioPlanos = [] { return 4242u; };
    // Every memo line of the run, also those a later clearing drops.
    AlEscribirMensajeMenu = [this](const std::string& l) {
      memo_pilas.push_back(l);
      todo_armpil.push_back(l);
    };
  }
  void TearDown() override {
    ConductoresPlanos.crea_cdl_armadura_pilas = nullptr;
    GeneradorAleatorioPlanos = nullptr;
    vacia_solidos_pila();
    PruebaObraPilas::TearDown();
  }

  // The menu's "Armadura de Pilas" entry: the memo cleared; for the full run a fresh name of
  // the bar-numbering register; then the driver with the code.
  void ejecuta_armpil(int codigo) {
    borra_memo_menu();
    if (codigo == 21)
      escribe_mensaje_menu("archivo auxiliar " + nuevo_archivo_auxiliar_despiece());
    ConductoresPlanos.crea_cdl_armadura_pilas(codigo);
  }

  // The driver's section markers of a script, in order.
  std::vector<std::string> rem_armpil(const std::string& nombre) const {
    static const std::vector<std::string> marcas = {
        "REM PILA-",       "REM VISTA-",      "REM FINAL_VISTA-",          "REM SECC-",
        "REM FINAL_SECC-", "REM FINAL_PILA-", "REM DESPIECE Y MEDICIONES", "REM FINAL.DESPIECE"};
    std::vector<std::string> r;
    for (const auto& l : lineas_utf8_pilas(nombre))
      for (const auto& m : marcas)
        if (l.rfind(m, 0) == 0) r.push_back(l);
    return r;
  }
  // The texts of the TEXT commands of a script between the line `desde` and the next line
  // `hasta` (the first such block).
  std::vector<std::string> textos_bloque_armpil(const std::string& nombre, const std::string& desde,
                                                const std::string& hasta) const {
    std::vector<std::string> r;
    bool dentro = false;
    for (const auto& l : lineas_utf8_pilas(nombre)) {
      if (l == desde) dentro = true;
      if (!dentro) continue;
      if (l == hasta) break;
      if (l.rfind("TEXT ", 0) != 0) continue;
      const std::size_t a = l.find_first_of("\"`");
      const std::size_t b = a == std::string::npos ? a : l.find(l[a], a + 1);
      if (b != std::string::npos) r.push_back(l.substr(a + 1, b - a - 1));
    }
    return r;
  }
  // The files of the folder whose names end in `fin`, sorted.
  std::vector<std::string> archivos_armpil(const std::string& fin) const {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(host(""))) {
      const std::string n = e.path().filename().string();
      if (n.size() >= fin.size() && n.compare(n.size() - fin.size(), fin.size(), fin) == 0)
        r.push_back(n);
    }
    std::sort(r.begin(), r.end());
    return r;
  }
  // The drawing list replaced by one drawing of pier p.
  void dibuja_solo_armpil(int p) {
    auto datos = lineas_datos_pilas();
    auto it = std::find(datos.begin(), datos.end(), "**DIBUJO_PILAS_ARMADURAS");
    ASSERT_NE(it, datos.end());
    auto fin = std::find_if(it + 1, datos.end(),
                            [](const std::string& l) { return l.rfind("**", 0) == 0; });
    const std::vector<std::string> lista =
        p < 0 ? std::vector<std::string>{"0"}
              : std::vector<std::string>{"1", "1", std::to_string(p), std::to_string(p)};
    datos.insert(datos.erase(it + 1, fin), lista.begin(), lista.end());
    for (auto& x : datos)
      if (x == "2 3                      NPY NPZ") x = "2 2                      NPY NPZ";
    escribe_lineas_pilas("obra", datos);
  }

  std::vector<std::string> todo_armpil;
};

// The schedule and the quantities table, each in its frame, then the pier's closing line.
std::vector<std::string> tablas_armpil(int p) {
  return {"REM DESPIECE Y MEDICIONES", "REM FINAL.DESPIECE", "REM DESPIECE Y MEDICIONES",
          "REM FINAL.DESPIECE", "REM FINAL_PILA-" + std::to_string(p)};
}

// Whether `v` holds `x`.
bool contiene_armpil(const std::vector<std::string>& v, const std::string& x) {
  return std::find(v.begin(), v.end(), x) != v.end();
}

// The sections of a full run, for a pier on piles and one on a footing.
std::vector<std::string> secciones_armpil(int p, bool pilotes) {
  std::vector<std::string> r = {"REM PILA-" + std::to_string(p + 1),
                                "REM VISTA-PLANTA",
                                "REM FINAL_VISTA-PLANTA",
                                "REM VISTA-FRONTAL",
                                "REM FINAL_VISTA-FRONTAL",
                                "REM VISTA-LATERAL",
                                "REM FINAL_VISTA-LATERAL"};
  if (pilotes) {
    r.push_back("REM VISTA-PLANTA-PILOTES-T");
    r.push_back("REM FINAL_VISTA-PLANTA-PILOTES-T");
  }
  r.push_back("REM SECC-PLANTA");
  r.push_back("REM FINAL_SECC-PLANTA");
  for (const auto& x : tablas_armpil(p)) r.push_back(x);
  return r;
}

TEST_F(ArmaduraPilas, ElMenuDibujaCadaPilaDeLaListaEnSuGuionYTerminaLimpiando) {
  ejecuta_armpil(21);
  // Drawing 1 is pier 1 (support 2, on piles), drawing 2 pier 0 (support 1, on a footing): the
  // scripts are named after the pier.
  struct Guion {
    const char* nombre;
    int pila;
    bool pilotes;
  };
  for (const Guion g : {Guion{"obraA1.cdl", 1, true}, Guion{"obraA0.cdl", 0, false}}) {
    SCOPED_TRACE(g.nombre);
    const auto l = lineas_utf8_pilas(g.nombre);
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], "PROMPT \"Obra: " + host("obra").string() + "\"");
    EXPECT_EQ(l[1], "VIEW 1,1,0,0,0,1,0,0,0,1");
    EXPECT_EQ(l[2], "REM PILA-" + std::to_string(g.pila + 1));
    EXPECT_EQ(l[l.size() - 3], "REM FINAL_PILA-" + std::to_string(g.pila));
    EXPECT_EQ(l[l.size() - 2], "AUTO");
    EXPECT_EQ(l[l.size() - 1], "REDRAW");
    EXPECT_EQ(rem_armpil(g.nombre), secciones_armpil(g.pila, g.pilotes));
  }
  EXPECT_EQ(archivos_armpil(".cdl"), (std::vector<std::string>{"obraA0.cdl", "obraA1.cdl"}));
  EXPECT_EQ(archivos_armpil(".Med"), (std::vector<std::string>{"obraA0.Med", "obraA1.Med"}));
  // Each view's drawing lands between its own markers: the footing ring's titles in the plan
  // and in the plan of piles, the first cut in the plan section.
  EXPECT_TRUE(contiene_armpil(
      textos_bloque_armpil("obraA0.cdl", "REM VISTA-PLANTA", "REM FINAL_VISTA-PLANTA"), "PLANTA"));
  const auto pilotes = textos_bloque_armpil("obraA1.cdl", "REM VISTA-PLANTA-PILOTES-T",
                                            "REM FINAL_VISTA-PLANTA-PILOTES-T");
  EXPECT_TRUE(contiene_armpil(pilotes, "TRANSVERSAL CARA INF."));
  EXPECT_TRUE(contiene_armpil(pilotes, "LONGITUDINAL CARA INF."));
  EXPECT_FALSE(contiene_armpil(pilotes, "PLANTA"));
  for (const char* g : {"obraA1.cdl", "obraA0.cdl"})
    EXPECT_TRUE(contiene_armpil(textos_bloque_armpil(g, "REM SECC-PLANTA", "REM FINAL_SECC-PLANTA"),
                                "SECCION A-A"))
        << g;
  // One bar data file, the last pier's.
  EXPECT_EQ(archivos_armpil(".DES"), std::vector<std::string>{"obra.DES"});
  EXPECT_EQ(lineas_utf8_pilas("obra.DES")[0],
            "DATOS PARA LA TABLA DE DESPIECE DE LAS PILAS(" + host("obra.DES").string() + ")");
  // The intermediate and element files are gone; the schedule files, the marks and the
  // register stay.
  EXPECT_TRUE(archivos_armpil(".TMP").empty());
  EXPECT_TRUE(archivos_armpil(".tmp").empty());
  EXPECT_TRUE(archivos_armpil(".Ale").empty());
  EXPECT_TRUE(std::filesystem::exists(host("Ultdespi.txt")));
  EXPECT_TRUE(std::filesystem::exists(host("Nrodespi4242.txt")));
  for (const std::string& m : std::vector<std::string>{
           "Leyendo ficheros de entrada", "Dibujando plano: 1", "Dibujando plano: 2",
           "Dibujando armadura planta pila 1", "Dibujando armadura Frontal pila 1",
           "Dibujando armadura lateral pila 1", "Dibujando armadura secci¢n planta 1",
           "Dibujando armadura planta pila 0",
           "Se ha creado " + ruta_pantalla(sistema("Nrodespi4242.txt"))})
    EXPECT_NE(std::find(todo_armpil.begin(), todo_armpil.end(), m), todo_armpil.end()) << m;
  EXPECT_EQ(std::find(todo_armpil.begin(), todo_armpil.end(), "Formato numerico no valido"),
            todo_armpil.end());
  EXPECT_EQ(memo_pilas, std::vector<std::string>{"fin"});
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kDialogoFinArmpil});
  EXPECT_EQ(solidos_pila_vivos(), 0);
}

TEST_F(ArmaduraPilas, CadaCodigoDibujaSoloSuVistaYSoloElDespieceCierraLaPila) {
  struct Caso {
    int codigo;
    std::vector<std::string> pilotes;  // pier 1, on piles
    std::vector<std::string> zapata;   // pier 0, on a footing
    bool despiece;
  };
  const std::vector<std::string> planta = {"REM VISTA-PLANTA", "REM FINAL_VISTA-PLANTA"};
  const std::vector<std::string> frontal = {"REM VISTA-FRONTAL", "REM FINAL_VISTA-FRONTAL"};
  const std::vector<std::string> lateral = {"REM VISTA-LATERAL", "REM FINAL_VISTA-LATERAL"};
  const std::vector<std::string> pilotes = {"REM VISTA-PLANTA-PILOTES-T",
                                            "REM FINAL_VISTA-PLANTA-PILOTES-T"};
  const std::vector<std::string> seccion = {"REM SECC-PLANTA", "REM FINAL_SECC-PLANTA"};
  const Caso casos[] = {{22, planta, planta, false},   {23, frontal, frontal, false},
                        {24, lateral, lateral, false}, {25, pilotes, {}, false},
                        {26, seccion, seccion, false},
                        {27, tablas_armpil(1), tablas_armpil(0), true},
                        {99, {}, {}, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.codigo);
    // The elevations read the marks a previous full run left.
    ejecuta_armpil(21);
    for (const auto& f : archivos_armpil(".sor")) std::filesystem::remove(host(f));
    for (const auto& f : archivos_armpil(".Med")) std::filesystem::remove(host(f));
    avisos_registrados().limpia();
    ASSERT_NO_THROW(ejecuta_armpil(c.codigo));
    auto a = c.pilotes;
    a.insert(a.begin(), "REM PILA-2");
    auto b = c.zapata;
    b.insert(b.begin(), "REM PILA-1");
    EXPECT_EQ(rem_armpil("obraA1.cdl"), a);
    EXPECT_EQ(rem_armpil("obraA0.cdl"), b);
    const auto l = lineas_utf8_pilas("obraA0.cdl");
    EXPECT_EQ(l.back(), "REDRAW");
    // The schedule files and the quantities files come from the schedule step only.
    EXPECT_EQ(!archivos_armpil(".sor").empty(), c.despiece);
    EXPECT_EQ(archivos_armpil(".Med").size(), c.despiece ? 2u : 0u);
    // The plan sections alone find no stirrup marks (the elevations write them, and the run
    // that did erased them): a warning box each, and the run goes on.
    auto avisos = avisos_registrados().textos();
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.back(), kDialogoFinArmpil);
    avisos.pop_back();
    if (c.codigo == 26) {
      EXPECT_FALSE(avisos.empty());
    }
    for (const auto& aviso : avisos)
      EXPECT_TRUE(c.codigo == 26 && aviso == "Archivo NO encontrado :descerco.tmp") << aviso;
  }
}

// One entry of the bar data file: its mark, its description and its L and P lines.
struct EntradaDesArmpil {
  int marca = 0;
  std::string texto;
  std::string longitud;
  std::string puntos;
};
// The entries of the bar data file's groups whose opening line starts with `clave` (every such
// group, in file order).
std::vector<EntradaDesArmpil> entradas_des_armpil(const std::vector<std::string>& des,
                                                  const std::string& clave) {
  std::vector<EntradaDesArmpil> r;
  bool dentro = false;
  for (std::size_t i = 1; i < des.size(); ++i) {
    if (des[i].rfind("**", 0) == 0) {
      dentro = des[i].rfind(clave, 0) == 0;
      continue;
    }
    if (!dentro || i + 2 >= des.size()) continue;
    const std::size_t b = des[i].find(' ');
    r.push_back({std::stoi(des[i].substr(0, b)), des[i].substr(b + 1), des[i + 1], des[i + 2]});
    i += 2;
  }
  return r;
}

// A footing pier drawn alone: its bar data sorted by mark into the footing, shaft and hoop
// schedule files, every entry of a group once, and no pile files.
TEST_F(ArmaduraPilas, ElDespieceOrdenaPorMarcaCadaEntradaDelArchivoDeBarras) {
  dibuja_solo_armpil(0);
  ejecuta_armpil(21);
  EXPECT_EQ(archivos_armpil(".sor"),
            (std::vector<std::string>{"CERCO.sor", "FUSTE.sor", "ZAPATA.sor"}));
  EXPECT_TRUE(archivos_armpil(".Ale").empty());
  EXPECT_FALSE(std::filesystem::exists(host("PILOTES.sor")));
  const auto des = lineas_utf8_pilas("obra.DES");
  struct Grupo {
    const char* clave;
    const char* archivo;
  };
  for (const Grupo g : {Grupo{"**ZA", "ZAPATA.sor"}, Grupo{"**FU", "FUSTE.sor"},
                        Grupo{"**CE", "CERCO.sor"}}) {
    SCOPED_TRACE(g.archivo);
    auto e = entradas_des_armpil(des, g.clave);
    std::stable_sort(e.begin(), e.end(), [](const EntradaDesArmpil& a, const EntradaDesArmpil& b) {
      return a.marca < b.marca;
    });
    std::vector<std::string> esperado;
    int marcas = 0;
    for (std::size_t k = 0; k < e.size(); ++k) {
      if (k == 0 || e[k].marca != e[k - 1].marca) {
        ++marcas;
        esperado.push_back("D " + std::to_string(e[k].marca) + " //NRO.DESPIECE");
        esperado.push_back("T " + e[k].texto + " //TEXTO");
      }
      esperado.push_back("L " + e[k].longitud + " //LONG.");
      esperado.push_back("P " + e[k].puntos + " //X1,Y1,X2,Y2 LINEA Y SENTIDO");
    }
    esperado.insert(esperado.begin(), std::to_string(marcas) + " //TOTAL DESPIECES");
    esperado.push_back("F //FINAL");
    EXPECT_EQ(lineas_utf8_pilas(g.archivo), esperado);
  }
  // The footing holds the plan ring's six pieces and both elevations' families.
  EXPECT_EQ(entradas_des_armpil(des, "**ZAPATA_PLANTA").size(), 6u);
  EXPECT_EQ(entradas_des_armpil(des, "**ZA").size(), 18u);
  // One quantities line a position of the three group files.
  int posiciones = 0;
  for (const char* g : {"ZAPATA.sor", "FUSTE.sor", "CERCO.sor"})
    posiciones += std::stoi(lineas_utf8_pilas(g)[0]);
  EXPECT_EQ(lineas_utf8_pilas("obraA0.Med").size(), static_cast<std::size_t>(posiciones));
}

// The footing bars of both elevations by hand: footing type 1 is 6.00 x 4.00 with a cover of
// 0.05, so the straight part is 5.90 along the front view and 3.90 along the side view; each
// family is one bar (far below 12 m) with a hook at each end, both of one length.
TEST_F(ArmaduraPilas, LasBarrasDeZapataDelArchivoDeBarrasCuadranAMano) {
  dibuja_solo_armpil(0);
  ejecuta_armpil(21);
  const auto des = lineas_utf8_pilas("obra.DES");
  struct Vista {
    const char* cabecera;
    const char* recta;
  };
  for (const Vista v : {Vista{"**ZAPATA_FRONTAL", "5.90"}, Vista{"**ZAPATA_LATERAL", "3.90"}}) {
    SCOPED_TRACE(v.cabecera);
    const auto e = entradas_des_armpil(des, v.cabecera);
    // Two families along the view (top and bottom layer), three records each.
    ASSERT_EQ(e.size(), 6u);
    for (std::size_t k = 0; k < e.size(); k += 3) {
      EXPECT_EQ(e[k].marca, e[k + 1].marca);
      EXPECT_EQ(e[k].marca, e[k + 2].marca);
      EXPECT_EQ(e[k].longitud, v.recta);
      EXPECT_EQ(e[k].puntos.back(), 'A');
      EXPECT_EQ(e[k + 1].puntos.back(), 'I');
      EXPECT_EQ(e[k + 2].puntos.back(), 'D');
      EXPECT_EQ(e[k + 1].longitud, e[k + 2].longitud);
      EXPECT_GT(std::stod(e[k + 1].longitud), 0.0);
    }
    EXPECT_NE(e[0].marca, e[3].marca);
  }
}

// After the full run of a footing pier the register holds the plan's header and its ring
// families, then the front view's marks continuing after them; the side view took none of its
// own, its families show the front view's registered marks, and "Ultdespi.txt" holds the largest
// mark given.
TEST_F(ArmaduraPilas, LasMarcasDeLaPlantaYLasElevacionesSeRegistranUnaVezYSeguidas) {
  dibuja_solo_armpil(0);
  ejecuta_armpil(21);
  const auto r = lineas_utf8_pilas("Nrodespi4242.txt");
  // The 6.00 x 4.00 footing: a ring of two families (its U bar is longer than 12 m).
  ASSERT_GE(r.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 5),
            (std::vector<std::string>{"**ZAPATA.ARMADURA.PLANTA", "**A", "1", "**B", "2"}));
  std::vector<std::pair<std::string, int>> claves;
  for (std::size_t i = 5; i + 1 < r.size(); ++i)
    if (r[i].rfind("**", 0) == 0 && r[i + 1].rfind("**", 0) != 0) {
      claves.emplace_back(r[i], std::stoi(r[i + 1]));
      ++i;
    }
  auto marca = [&](const std::string& clave) {
    for (const auto& [c, m] : claves)
      if (c == clave) return m;
    return 0;
  };
  // Each family's key its own mark (the closing keys repeat the last one), after the plan's.
  ASSERT_FALSE(claves.empty());
  EXPECT_EQ(claves.front().second, 3);
  std::vector<int> propias = {1, 2};
  int mayor = 0;
  for (const auto& [c, m] : claves) {
    mayor = std::max(mayor, m);
    if (c.rfind("**ARMADURA_", 0) != 0) propias.push_back(m);
  }
  std::sort(propias.begin(), propias.end());
  EXPECT_EQ(std::adjacent_find(propias.begin(), propias.end()), propias.end());
  EXPECT_EQ(lineas_utf8_pilas("Ultdespi.txt"),
            (std::vector<std::string>{"**ULTIMO", std::to_string(mayor)}));
  // Top and bottom families: along the front view "**D1"/"**F1", across it "**C"/"**E", which
  // the side view draws along its own.
  const auto des = lineas_utf8_pilas("obra.DES");
  const auto frontal = entradas_des_armpil(des, "**ZAPATA_FRONTAL");
  const auto lateral = entradas_des_armpil(des, "**ZAPATA_LATERAL");
  ASSERT_EQ(frontal.size(), 6u);
  ASSERT_EQ(lateral.size(), 6u);
  EXPECT_EQ(frontal[0].marca, marca("**D1"));
  EXPECT_EQ(frontal[3].marca, marca("**F1"));
  EXPECT_EQ(lateral[0].marca, marca("**C"));
  EXPECT_EQ(lateral[3].marca, marca("**E"));
  for (const char* c : {"**D1", "**F1", "**C", "**E"}) EXPECT_GT(marca(c), 0) << c;
}

TEST_F(ArmaduraPilas, SinPilasQueDibujarSoloSeCreanYBorranLosIntermedios) {
  dibuja_solo_armpil(-1);
  ejecuta_armpil(21);
  EXPECT_TRUE(archivos_armpil(".cdl").empty());
  EXPECT_TRUE(archivos_armpil(".DES").empty());
  EXPECT_TRUE(archivos_armpil(".TMP").empty());
  EXPECT_TRUE(archivos_armpil(".tmp").empty());
  EXPECT_EQ(memo_pilas, std::vector<std::string>{"fin"});
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kDialogoFinArmpil});
}

// A pier whose model goes past its tables (support 2 on 2 x 3 piles, the model holds 5) is
// refused with a memo line, and the script it had begun goes (there was none before); the next
// pier is drawn whole. Run again over a script and quantities of an earlier run, the refused pier
// leaves them with their bytes.
TEST_F(ArmaduraPilas, UnaPilaQueExcedeElModeloSeRechazaYSigueLaSiguiente) {
  escribe_lineas_pilas("obra", lineas_datos_pilas());
  escribe_bytes("anterior/obraA1.cdl", "PROMPT \"Obra anterior\"\r\nREM PILA-2\r\nAUTO\r\n");
  escribe_bytes("anterior/obraA1.Med", "AEH500        ,    1,    4,12.00 ,     3.000,\r\n");
  ejecuta_armpil(21);
  const bool avisado =
      std::any_of(todo_armpil.begin(), todo_armpil.end(), [](const std::string& l) {
        return l.rfind("Pila 1", 0) == 0 && l.find("supera el máximo de 5") != std::string::npos;
      });
  EXPECT_TRUE(avisado);
  // The memo as the run leaves it: the refusal once, in sight above the last line, which names
  // the pier drawn and the one refused by the numbers of their scripts (A0 and A1).
  EXPECT_EQ(memo_pilas, (std::vector<std::string>{"Pila 1: pilotes (6) supera el máximo de 5",
                                                  "fin: dibujada la pila 0; rechazada la pila 1"}));
  EXPECT_FALSE(std::filesystem::exists(host("obraA1.cdl")));
  EXPECT_FALSE(std::filesystem::exists(host("obraA1.Med")));
  EXPECT_EQ(rem_armpil("obraA0.cdl"), secciones_armpil(0, false));
  EXPECT_EQ(avisos_registrados().avisos,
            (std::vector<Aviso>{{TipoAviso::ErrorOk,
                                 "Creación de ficheros de armadura de pilas incompleta: dibujada "
                                 "la pila 0; rechazada la pila 1 (ver los mensajes)"}}));
  EXPECT_EQ(solidos_pila_vivos(), 0);
  for (const char* n : {"obraA1.cdl", "obraA1.Med"})
    std::filesystem::copy_file(host(std::string("anterior/") + n), host(n));
  ejecuta_armpil(21);
  for (const char* n : {"obraA1.cdl", "obraA1.Med"})
    EXPECT_EQ(lee_bytes(n), lee_bytes(std::string("anterior/") + n)) << n;
}

// The plan view drawn on its own in a fresh session still has a register to start; each pier's
// plan starts it anew, so the last pier's ring is what it holds.
TEST_F(ArmaduraPilas, LaPlantaSolaCreaElRegistroDeMarcas) {
  ASSERT_TRUE(ArchivoAuxiliarDespiece.empty());
  ejecuta_armpil(22);
  EXPECT_EQ(ArchivoAuxiliarDespiece, "Nrodespi4242.txt");
  EXPECT_EQ(lineas_utf8_pilas("Nrodespi4242.txt"),
            (std::vector<std::string>{"**ZAPATA.ARMADURA.PLANTA", "**A", "1", "**B", "2"}));
  EXPECT_EQ(lineas_utf8_pilas("Ultdespi.txt"), (std::vector<std::string>{"**ULTIMO", "2"}));
}

// Option 27 alone: the bar data file holds only its title, so both tables are drawn without
// rows and the quantities files are empty.
TEST_F(ArmaduraPilas, ElDespieceSoloDibujaLasTablasSinFilas) {
  // The lines of the footing pier's two tables.
  auto tablas = [this] {
    const auto l = lineas_utf8_pilas("obraA0.cdl");
    const auto a = std::find(l.begin(), l.end(), "REM DESPIECE Y MEDICIONES");
    return static_cast<std::size_t>(std::find(a, l.end(), "REM FINAL_PILA-0") - a);
  };
  ejecuta_armpil(21);
  const std::size_t llenas = tablas();
  EXPECT_FALSE(lineas_utf8_pilas("obraA0.Med").empty());
  avisos_registrados().limpia();
  ejecuta_armpil(27);
  EXPECT_EQ(lineas_utf8_pilas("obra.DES"),
            std::vector<std::string>{"DATOS PARA LA TABLA DE DESPIECE DE LAS PILAS(" +
                                     host("obra.DES").string() + ")"});
  for (const char* m : {"obraA0.Med", "obraA1.Med"}) {
    SCOPED_TRACE(m);
    ASSERT_TRUE(std::filesystem::exists(host(m)));
    EXPECT_EQ(std::filesystem::file_size(host(m)), 0u);
  }
  // The same frames with their headings, fewer lines than with the pier's rows.
  EXPECT_EQ(rem_armpil("obraA0.cdl"), [] {
    auto r = tablas_armpil(0);
    r.insert(r.begin(), "REM PILA-1");
    return r;
  }());
  EXPECT_LT(tablas(), llenas);
  EXPECT_GT(tablas(), 10u);
  EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kDialogoFinArmpil});
}

TEST_F(ArmaduraPilas, UnGuionNoCreableTerminaLaEjecucionConElErrorDeEntradaSalida) {
  std::filesystem::create_directories(host("obraA1.cdl"));
  EXPECT_THROW(ejecuta_armpil(21), ErrorES);
  resultado_es();
  EXPECT_FALSE(std::filesystem::exists(host("obraA0.cdl")));
}

TEST_F(ArmaduraPilas, LosGuionesSeTraducenAUnDxfLimpio) {
  ejecuta_armpil(21);
  const auto r = traduce_archivos_cdl({sistema("obraA1.cdl"), sistema("obraA0.cdl")},
                                      ruta_sistema(RAIZ_FUENTES) + "\\data\\baseDxf.dxf");
  ASSERT_EQ(r.size(), 2u);
  for (const auto& x : r) EXPECT_EQ(x.Estado, 0) << x.Texto;
  for (const char* dxf : {"obraA1.dxf", "obraA0.dxf"}) {
    SCOPED_TRACE(dxf);
    const AuditoriaDxf d = audita_dxf(host(dxf));
    if (!d.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_TRUE(d.limpio()) << d.informe;
    // One entity per drawing line of the script, kind by kind.
    EXPECT_EQ(d.entidades, entidades_guion_cdl(host(dxf).replace_extension(".cdl")));
    EXPECT_GT(d.cuenta("LINE"), 50);
    EXPECT_GT(d.cuenta("TEXT"), 5);
  }
}

// One line of a quantities file: its position, count, diameter and bar length as written.
struct MedicionArmpil {
  int posicion = 0;
  int cantidad = 0;
  std::string diametro, longitud;
};
std::vector<MedicionArmpil> mediciones_armpil(const std::vector<std::string>& med) {
  std::vector<MedicionArmpil> r;
  for (const std::string& l : med) {
    std::vector<std::string> campos;
    std::size_t a = 0;
    for (std::size_t b; (b = l.find(',', a)) != std::string::npos; a = b + 1)
      campos.push_back(l.substr(a, b - a));
    if (campos.size() < 5) continue;
    auto limpio = [](std::string x) {
      x.erase(0, x.find_first_not_of(' '));
      x.erase(x.find_last_not_of(' ') + 1);
      return x;
    };
    r.push_back({std::stoi(campos[1]), std::stoi(campos[2]), limpio(campos[3]),
                 limpio(campos[4])});
  }
  return r;
}
// The positions of a sorted schedule file (its "D" lines).
std::vector<int> posiciones_sor_armpil(const std::vector<std::string>& sor) {
  std::vector<int> r;
  for (const std::string& l : sor)
    if (l.rfind("D ", 0) == 0) r.push_back(std::stoi(l.substr(2)));
  return r;
}
// The value under `clave` in the bar-mark register (the first one).
int marca_registro_armpil(const std::vector<std::string>& registro, const std::string& clave) {
  for (std::size_t i = 0; i + 1 < registro.size(); ++i)
    if (registro[i] == clave) return std::stoi(registro[i + 1]);
  return 0;
}

// Pier 1 (drawing 1) has two stirrup stretches: the first, 3.00 high, holds the types 1 (two
// stirrups: round the four corners of PILA_A, and a tie) and 2 (round PILA_B's six corners); the
// second, up to the top, type 3. The plan section only cuts the second stretch, yet every family
// the elevations numbered is scheduled, counted over its own stretch, and drawn nowhere else.
TEST_F(ArmaduraPilas, CadaFamiliaDeCercosSeProgramaConSuTramoAunqueNingunaSeccionLoCorte) {
  dibuja_solo_armpil(1);
  ejecuta_armpil(21);
  const auto registro = lineas_utf8_pilas("Nrodespi4242.txt");
  const int desde = marca_registro_armpil(registro, "**ARMADURA_FUSTE_FRON");
  const int hasta = marca_registro_armpil(registro, "**ARMADURA_CERCO_FUSTE_LAT_FRON");
  // Three families in the first stretch, one in the second.
  ASSERT_EQ(hasta - desde, 4);
  std::vector<int> familias;
  for (int m = desde + 1; m <= hasta; ++m) familias.push_back(m);
  EXPECT_EQ(posiciones_sor_armpil(lineas_utf8_pilas("CERCO.sor")), familias);

  std::vector<MedicionArmpil> cercos;
  for (const MedicionArmpil& m : mediciones_armpil(lineas_utf8_pilas("obraA1.Med")))
    if (m.posicion > desde && m.posicion <= hasta) cercos.push_back(m);
  ASSERT_EQ(cercos.size(), 4u);
  // Over the first stretch's 3.00 m, times the support's two shafts: í12 a 0.15 gives 3.00 /
  // 0.15 + 1 = 21 a shaft, í10 a 0.20 gives 16.
  EXPECT_EQ(cercos[0].cantidad, 42);
  EXPECT_EQ(cercos[1].cantidad, 42);
  EXPECT_EQ(cercos[2].cantidad, 32);
  EXPECT_EQ(cercos[0].diametro, "12.00");
  EXPECT_EQ(cercos[2].diametro, "10.00");
  // By hand, the corner stirrup of PILA_A (bars 0.05 inside the 2.00 x 1.00 outline, the
  // stirrup halfway): legs 1.95 + 0.01 overlap, 0.95, 1.95, 0.94 closing, two 0.30 hooks.
  EXPECT_EQ(cercos[0].longitud, "6.400");
  // The second stretch's family keeps its count from its own stretch (í8 a 0.30).
  EXPECT_EQ(cercos[3].diametro, "8.00");
  EXPECT_NE(cercos[3].cantidad, cercos[0].cantidad);
  // The sections draw only the second stretch's type.
  const auto textos =
      textos_bloque_armpil("obraA1.cdl", "REM SECC-PLANTA", "REM FINAL_SECC-PLANTA");
  EXPECT_TRUE(contiene_armpil(textos, "í8a0.30"));
  EXPECT_FALSE(contiene_armpil(textos, "í12a0.15"));
  EXPECT_FALSE(contiene_armpil(textos, "í10a0.20"));
}

// Rectangular shafts have no section file: their stirrups take the bars drawn along the
// outline's four sides. Shafts of several sizes and bar counts run the whole program, every
// stirrup family of the elevations in the schedule; a stirrup point on a side without that bar
// is left out with the memo line.
TEST_F(ArmaduraPilas, LosFustesRectangularesLleganAlDespieceConTodosSusCercos) {
  struct Caso {
    const char* medidas;  // width and depth
    const char* barras;   // exterior bars along the width and along the depth
    bool completo;        // every stirrup point is a bar of the section
    const char* cerco;    // length of the four-corner stirrup, by hand
    const char* rechazo = nullptr;  // the memo line refusing pier 0, when its data make no drawing
  };
  const Caso casos[] = {
      // Bars 0.05 inside, the stirrup halfway: 1.95 + 0.01, 1.15, 1.95, 1.14, hooks 2 x 0.30.
      {"2.00 1.20", "10 6", true, "6.800"},
      // Turned: the width along y.
      {"1.20 2.00", "6 10", true, "6.800"},
      // A wall thinner than twice the cover leaves no concrete for its bars: refused.
      {"3.00 0.08", "4 1", true, nullptr,
       "Pila 0: fuste, sección 1: canto 0.080 m; debe ser mayor que dos recubrimientos "
       "(0.100 m) y no mayor que 100.000 m (**PILAS_SECCIONES_TIPO)"},
      // No bar along the depth: the corners are the rows' ends.
      {"2.00 1.20", "3 0", false, nullptr},
      // A single bar a side.
      {"1.50 1.50", "1 1", false, nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.medidas) + " / " + c.barras);
    cambia_datos_pilas({{"2 3                      NPY NPZ", "2 2                      NPY NPZ"},
                        {"4.00 1", "4.00 2"},
                        {"2.00 1.20", c.medidas},
                        {"10 6", c.barras}});
    todo_armpil.clear();
    avisos_registrados().limpia();
    ASSERT_NO_THROW(ejecuta_armpil(21));
    if (c.rechazo != nullptr) {
      EXPECT_NE(std::find(todo_armpil.begin(), todo_armpil.end(), c.rechazo), todo_armpil.end());
      EXPECT_EQ(avisos_registrados().textos(),
                std::vector<std::string>{"Creación de ficheros de armadura de pilas incompleta: "
                                         "dibujada la pila 1; rechazada la pila 0 (ver los "
                                         "mensajes)"});
      continue;
    }
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kDialogoFinArmpil});
    EXPECT_EQ(rem_armpil("obraA0.cdl"), secciones_armpil(0, false));
    // Pier 0 is drawing 2.
    const auto pila0 = std::find(todo_armpil.begin(), todo_armpil.end(), "Dibujando plano: 2");
    EXPECT_EQ(std::find(pila0, todo_armpil.end(), "Entrada Erronea en **ARMADURA_TRANSV_TIPO") !=
                  todo_armpil.end(),
              !c.completo);
    // Pier 0's drawing is the last: its schedule files stay. Its stretch holds type 1 twice, two
    // stirrups each; a stirrup left with fewer than two points has no shape to schedule.
    const auto registro = lineas_utf8_pilas("Nrodespi4242.txt");
    const int desde = marca_registro_armpil(registro, "**ARMADURA_FUSTE_FRON");
    const int hasta = marca_registro_armpil(registro, "**ARMADURA_CERCO_FUSTE_LAT_FRON");
    ASSERT_EQ(hasta - desde, 4);
    const auto sor = posiciones_sor_armpil(lineas_utf8_pilas("CERCO.sor"));
    if (c.completo) {
      EXPECT_EQ(sor, (std::vector<int>{desde + 1, desde + 2, desde + 3, desde + 4}));
      std::vector<MedicionArmpil> cercos;
      for (const MedicionArmpil& m : mediciones_armpil(lineas_utf8_pilas("obraA0.Med")))
        if (m.posicion > desde) cercos.push_back(m);
      ASSERT_EQ(cercos.size(), 4u);
      if (c.cerco != nullptr) {
        EXPECT_EQ(cercos[0].longitud, c.cerco);
        EXPECT_EQ(cercos[2].longitud, c.cerco);
      }
    } else {
      // The corner stirrups keep two points at least.
      EXPECT_NE(std::find(sor.begin(), sor.end(), desde + 1), sor.end());
      EXPECT_NE(std::find(sor.begin(), sor.end(), desde + 3), sor.end());
    }
  }
}

// A polygonal shaft that goes on in another kind of section (PILA_A below a rectangular or a
// circular piece): the plan section cut between the two keeps the polygon's own bars, as the
// other piece has no section file to interpolate towards, and the run ends as usual.
TEST_F(ArmaduraPilas, UnFustePoligonalQueSigueEnOtraFormaNoTerminaLaEjecucion) {
  for (const char* arriba : {"6.50 2", "6.50 1"}) {
    SCOPED_TRACE(arriba);
    cambia_datos_pilas({{"2 3                      NPY NPZ", "2 2                      NPY NPZ"},
                        {"6.50 4", arriba}});
    avisos_registrados().limpia();
    ASSERT_NO_THROW(ejecuta_armpil(21));
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{kDialogoFinArmpil});
    EXPECT_EQ(rem_armpil("obraA1.cdl"), secciones_armpil(1, true));
  }
}

}  // namespace
