// The precast type-wall run on the shared project (ayuda_murotipo.hpp: wall 1 with spans of 3 and
// 1 entries, wall 2 with one span of 2): one DXF per span with the entries 50 apart, audited; the
// reinforcement mode's names and pipeline calls; a run with nothing to read; a text height that is
// not a number; and the wrapping of an empty entity file. The menu's "Muros Tipo" group is run
// with the windows (ventanas/tests).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "drawings/culverts/crea_murotipo.hpp"
#include "drawings/culverts/tests/ayuda_murotipo.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "ui/servicios.hpp"

namespace {

// The 50-unit bands (0, -1, -2 …) in which the drawing's LINE entities of the front views
// (x below 25) lie; empty when there is no Python with the DXF reader.
std::set<int> cm_bandas_frontal(const std::filesystem::path& dxf) {
  std::set<int> r;
  std::string salida;
  if (!ejecuta_guion_ezdxf(
          dxf.parent_path(),
          "import sys, ezdxf, math\n"
          "d = ezdxf.readfile(sys.argv[1])\n"
          "for e in d.modelspace():\n"
          "    if e.dxftype() == 'LINE' and max(e.dxf.start.x, e.dxf.end.x) < 25:\n"
          "        for y in (e.dxf.start.y, e.dxf.end.y):\n"
          "            print(math.floor((y + 25) / 50))\n",
          {dxf.string()}, salida))
    return r;
  std::istringstream f(salida);
  for (int b; f >> b;) r.insert(b);
  return r;
}

class CreaMurotipo : public PruebaMurotipo {
 protected:
  void SetUp() override {
    PruebaMurotipo::SetUp();
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
    reinicia_contador_entidades_dxf();
    CarpetaTrabajoPlanos = sistema();
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaMurotipo::TearDown();
  }
  std::vector<std::string> dialogos() const {
    std::vector<std::string> r;
    for (const ui::Pedido& p : ui::servicios_registrados().pedidos) r.push_back(p.texto);
    return r;
  }
  int cuenta_dialogo(const std::string& texto) const {
    int n = 0;
    for (const std::string& d : dialogos()) n += d == texto;
    return n;
  }
};

const std::string kFinDxfMurotipo = "0\r\nENDSEC\r\n0\r\nEOF\r\n";

}  // namespace

TEST_F(CreaMurotipo, GeometryWritesOneAuditedDrawingPerSpanWithTheEntriesFiftyApart) {
  // The entity files go to and come back from the project folder even when the drawing
  // programs' folder is another one.
  std::filesystem::create_directories(host("otra"));
  CarpetaTrabajoPlanos = sistema("otra");
  crea_muros_tipo(100);

  EXPECT_EQ(archivos(".dxf"),
            (std::set<std::string>{"obraM1T1.dxf", "obraM1T2.dxf", "obraM2T1.dxf"}));
  EXPECT_TRUE(archivos(".tmf").empty());
  EXPECT_TRUE(memo_tiene_murotipo("Generando Geometría"));
  EXPECT_EQ(cuenta_dialogo("Se ha concluido satisfactoriamente"), 1);
  EXPECT_EQ(dialogos().back(), "Se ha concluido satisfactoriamente");

  // Entries are drawn at y = 0, -50, -100 in the first span and further down in the next ones.
  const struct {
    const char* dxf;
    std::set<int> bandas;
  } casos[] = {{"obraM1T1.dxf", {0, -1, -2}}, {"obraM1T2.dxf", {-3}}, {"obraM2T1.dxf", {-4, -5}}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.dxf);
    const std::string texto = lee_bytes(c.dxf);
    ASSERT_GE(texto.size(), kFinDxfMurotipo.size());
    EXPECT_EQ(texto.substr(texto.size() - kFinDxfMurotipo.size()), kFinDxfMurotipo);
    const AuditoriaDxf a = audita_dxf(host(c.dxf));
    if (!a.disponible) continue;
    EXPECT_TRUE(a.limpio()) << a.informe;
    EXPECT_GT(a.cuenta("LINE"), 0) << a.informe;
    EXPECT_EQ(cm_bandas_frontal(host(c.dxf)), c.bandas);
  }
}

TEST_F(CreaMurotipo, ReinforcementNamesItsDrawingsAndRunsThePipelinesPerSpanAndEntry) {
  crea_muros_tipo(101);

  EXPECT_EQ(archivos(".dxf"),
            (std::set<std::string>{"obraArmM1T1.dxf", "obraArmM1T2.dxf", "obraArmM2T1.dxf"}));
  EXPECT_TRUE(archivos(".tmf").empty());
  // One footing pipeline per span (3) and one wall pipeline per entry (3 + 1 + 2), each drawing
  // one schedule table.
  int armaduras = 0, cuadros = 0;
  for (const std::string& l : memo_murotipo) {
    armaduras += l == "Generando Armadura";
    cuadros += l == "Generando Cuadros";
  }
  EXPECT_EQ(armaduras, 9);
  EXPECT_EQ(cuadros, 9);
  EXPECT_TRUE(memo_tiene_murotipo("Generando Geometría"));
  EXPECT_EQ(cuenta_dialogo("Se ha concluido satisfactoriamente"), 1);
}

// Nothing to draw, or a panel type missing: the run ends (Detencion, its reason naming the file
// and what is missing) after the message that tells it, files named as the screen shows them,
// with no drawing and no success box. It used to return quietly, or draw on with the previous
// panel's geometry.
TEST_F(CreaMurotipo, ARunWithNothingToDrawEndsNamingTheFileAndReportsNoSuccess) {
  const std::string datos = ruta_pantalla(ArchivoDatos);
  const std::string t2 = ruta_pantalla(sistema("PANEL_T2.dat"));
  const struct {
    const char* caso;
    std::vector<std::string> lineas;  // the point file; empty: the fixture's
    bool sin_datos, sin_obra, sin_t2;
    std::string aviso;   // what the run shows
    std::string motivo;  // why it ends
  } casos[] = {
      {"sin archivo", {}, true, false, false, "Error no existe archivo   " + datos,
       "no existe el archivo de puntos " + datos},
      {"sin **MUROS", {"**DATOS_GENERALES", "1 1", "**FIN"}, false, false, false,
       "Error no existe cabecera  **MUROS", "falta **MUROS en el archivo de puntos " + datos},
      {"sin obra", {}, false, true, false, "No se ha elegido ninguna obra para los muros tipo",
       "no se ha elegido ninguna obra"},
      {"sin tipo de panel", {}, false, false, true, "Error no existe archivo   " + t2,
       "no existe el archivo de tipo de panel " + t2 + " (lo nombra **MUROS en " + datos + ")"},
  };
  const std::string archivo_datos = ArchivoDatos;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    ui::servicios_registrados().limpia();
    avisos_registrados().limpia();
    ArchivoDatos = c.sin_obra ? std::string() : archivo_datos;
    std::filesystem::remove(host("obra.dat"));
    if (!c.sin_datos)
      escribe_lineas_murotipo("obra.dat", c.lineas.empty() ? lineas_puntos_murotipo() : c.lineas);
    if (c.sin_t2) std::filesystem::remove(host("PANEL_T2.dat"));
    try {
      crea_muros_tipo(100);
      ADD_FAILURE() << "the run did not end";
    } catch (const Detencion& e) {
      EXPECT_EQ(std::string(e.what()), c.motivo);
    }
    EXPECT_TRUE(archivos(".dxf").empty());
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{c.aviso});
    EXPECT_EQ(cuenta_dialogo("Se ha concluido satisfactoriamente"), 0);
    for (const auto& t : archivos(".tmf")) std::filesystem::remove(host(t));
  }
}

TEST_F(CreaMurotipo, ATextHeightThatIsNotANumberEndsTheRunBeforeAnythingIsWritten) {
  AjustesDXF.FijaTexto("Edit425", "0,2x");
  EXPECT_THROW(crea_muros_tipo(100), ErrorConversion);
  EXPECT_TRUE(archivos(".dxf").empty());
  EXPECT_TRUE(archivos(".tmf").empty());
  EXPECT_FALSE(memo_tiene_murotipo("Generando Geometría"));
}

TEST_F(CreaMurotipo, TheTextHeightsComeFromTheTextsPageInOrder) {
  const char* const campos[] = {"Edit410", "Edit411", "Edit412", "Edit413", "Edit423",
                                "Edit424", "Edit425", "Edit426", "Edit427", "Edit428"};
  for (int i = 0; i < 10; ++i)
    AjustesDXF.FijaTexto(campos[i], std::to_string(i + 1) + ".5");
  lee_alturas_texto_murotipo();
  const double alturas[] = {AlturaTexto1, AlturaTexto2, AlturaTexto3, AlturaTexto4,
                            AlturaTexto5, AlturaTexto6, AlturaTexto7, AlturaTexto8,
                            AlturaTexto9, AlturaTexto10};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(alturas[i], i + 1.5) << campos[i];
}

TEST_F(CreaMurotipo, AnEmptyEntityFileGivesAHeaderOnlyDrawingThatOpensClean) {
  escribe_bytes("vacioM1T1.tmf", "");
  ensambla_dxf_murotipo("vacioM1T1", 1, sistema());
  const std::string texto = lee_bytes("vacioM1T1.dxf");
  ASSERT_GE(texto.size(), kFinDxfMurotipo.size());
  // The ENTITIES section opens and closes at once: no empty line between.
  EXPECT_NE(texto.find("ENTITIES\r\n" + kFinDxfMurotipo), std::string::npos);
  EXPECT_TRUE(archivos(".tmf").empty());
  const AuditoriaDxf a = audita_dxf(host("vacioM1T1.dxf"));
  if (a.disponible) {
    EXPECT_TRUE(a.limpio()) << a.informe;
  }

  // A missing entity file is told and leaves an earlier drawing whole.
  ui::servicios_registrados().limpia();
  EXPECT_THROW(ensambla_dxf_murotipo("vacioM1T1", 1, sistema()), ErrorES);
  EXPECT_EQ(dialogos(), std::vector<std::string>{"File access error; Asignando Archivo .tmf"});
  EXPECT_EQ(lee_bytes("vacioM1T1.dxf"), texto);
}

// A datum that the detailing chain refuses halfway (6,000 perimeter bars, past its bar-count
// bound) ends the run with the chain's message once the first span has begun to be written: no
// closing message, and every drawing, point file and schedule of the earlier good run keeps its
// bytes, no file is left behind.
TEST_F(CreaMurotipo, ARunRefusedHalfwayLeavesTheEarlierOutputsByteIdentical) {
  crea_muros_tipo(101);
  ASSERT_EQ(cuenta_dialogo("Se ha concluido satisfactoriamente"), 1);
  const auto sin_datos = [&] {
    auto h = huellas_carpeta(host("obra.dat").parent_path(), {host("obra.dat").parent_path()});
    h.erase("obra.dat");
    return h;
  };
  const auto antes = sin_datos();
  ASSERT_TRUE(antes.count("obraArmM1T1.dxf"));
  ASSERT_TRUE(antes.count("obraMed1.des"));
  ASSERT_TRUE(antes.count("PTOSM1T1"));

  std::vector<std::string> lineas = lineas_puntos_murotipo();
  const auto perimetral = std::find(lineas.begin(), lineas.end(), "4Ø12                    perimetral");
  ASSERT_NE(perimetral, lineas.end());
  *perimetral = "6000Ø12                 perimetral";
  escribe_lineas_murotipo("obra.dat", lineas);
  memo_murotipo.clear();
  ui::servicios_registrados().limpia();
  EXPECT_ANY_THROW(crea_muros_tipo(101));
  EXPECT_TRUE(std::any_of(memo_murotipo.begin(), memo_murotipo.end(), [](const std::string& l) {
    return l.find(": número de barras = 6000") != std::string::npos;
  }));
  EXPECT_TRUE(memo_tiene_murotipo("Generando Armadura"));
  EXPECT_EQ(cuenta_dialogo("Se ha concluido satisfactoriamente"), 0);
  EXPECT_EQ(sin_datos(), antes);
}
