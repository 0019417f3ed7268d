// The side-wall program's run on the shared three-wall project (ayuda_muros.hpp), answered by a
// stand-in of the dialogs: the files of every mode (which drawings hold entities, which point list
// file is written), the drawings audited and two of them rendered, the questions and memo lines
// of a wall, the other side's point list left alone, the geometry source taken per wall, the runs
// that stop (a file that cannot be created, a wall count or geometry missing), and the shipped
// example job MUROS.ZIR run in every mode as the menu runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "common/tests/ayuda_sin_escritura.hpp"
#include "drawings/detailing/tests/ayuda_piezas_despiece.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "drawings/side_walls/crea_muros.hpp"
#include "drawings/side_walls/importa_muros.hpp"
#include "drawings/side_walls/tests/ayuda_muros.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "ui/servicios.hpp"

namespace {

// The dialogs as a user answers them: each Yes/No question by its text; every dialog recorded.
class cm_Respuestas : public ui::ServiciosRegistrados {
 public:
  std::set<int> muros_si;      // walls answered Yes to "Quieres hacer el muro = n"
  std::set<int> muros_geo;     // walls answered Yes to the walls program's listings
  bool armadura = false;       // Yes to "Quieres hacer la armadura del muro  = n"
  struct Dialogo {
    std::string texto;
    ui::TipoMensaje tipo;
    ui::BotonesMensaje botones;
  };
  std::vector<Dialogo> dialogos;

  int dialogo_mensaje(const std::string& texto, ui::TipoMensaje tipo,
                      ui::BotonesMensaje botones) override {
    return responde(texto, tipo, botones);
  }
  int caja_mensaje(const std::string&, const std::string& texto, ui::BotonesMensaje botones,
                   ui::TipoMensaje icono, int) override {
    return responde(texto, icono, botones);
  }
  std::vector<std::string> textos() const {
    std::vector<std::string> r;
    for (const auto& d : dialogos) r.push_back(d.texto);
    return r;
  }

 private:
  int responde(const std::string& texto, ui::TipoMensaje tipo, ui::BotonesMensaje botones) {
    dialogos.push_back({texto, tipo, botones});
    if ((botones & ui::mbNo) == 0) return (botones & ui::mbOK) ? ui::mrOk : ui::mrYes;
    for (int n = 1; n <= 50; ++n) {
      const std::string i = std::to_string(n);
      if (texto == "Quieres hacer el muro = " + i) return muros_si.count(n) ? ui::mrYes : ui::mrNo;
      if (texto == "Quieres hacer el muro = " + i +
                       " a partir del programa MUROS, ARCHIVO *.GEO?")
        return muros_geo.count(n) ? ui::mrYes : ui::mrNo;
      if (texto == "Quieres hacer la armadura del muro  = " + i)
        return armadura ? ui::mrYes : ui::mrNo;
    }
    // Reinforcement proposal, rectangular footing, reinforcement drawing, stepped wall: No.
    return ui::mrNo;
  }
};

// Renders a drawing with the DXF reader's drawing add-on and counts the pixels that are not
// background; -1 when there is no Python with the reader, -2 when it failed.
int cm_tinta_dxf(const std::filesystem::path& dxf, const std::filesystem::path& png) {
  const std::string python = python_ezdxf_auditoria();
  if (python.empty()) return -1;
  const std::filesystem::path guion = png.parent_path() / "cm_pinta.py";
  std::ofstream(guion) << "import sys, ezdxf\n"
                          "import matplotlib\n"
                          "matplotlib.use('Agg')\n"
                          "from ezdxf.addons.drawing import matplotlib as m\n"
                          "import matplotlib.image as mi\n"
                          "d = ezdxf.readfile(sys.argv[1])\n"
                          "m.qsave(d.modelspace(), sys.argv[2], bg='#FFFFFF')\n"
                          "a = mi.imread(sys.argv[2])[..., :3]\n"
                          "print(int((a.sum(axis=2) < 2.9).sum()))\n";
  const std::filesystem::path salida = png.parent_path() / "cm_pinta.txt";
  const std::string orden = python + " " + guion.string() + " " + dxf.string() + " " +
                            png.string() + " > " + salida.string() + " 2>/dev/null";
  if (std::system(orden.c_str()) != 0) return -2;
  std::ifstream f(salida);
  int n = -2;
  f >> n;
  return n;
}

// The smallest x of the drawing's LINE entities (by the DXF reader); nothing read gives 1e30.
double cm_x_minima(const std::filesystem::path& dxf) {
  const std::string python = python_ezdxf_auditoria();
  const std::filesystem::path guion = dxf.parent_path() / "cm_x.py";
  std::ofstream(guion) << "import sys, ezdxf\n"
                          "d = ezdxf.readfile(sys.argv[1])\n"
                          "xs = [min(e.dxf.start.x, e.dxf.end.x) for e in d.modelspace()"
                          " if e.dxftype() == 'LINE']\n"
                          "print(min(xs) if xs else 1e30)\n";
  const std::filesystem::path salida = dxf.parent_path() / "cm_x.txt";
  const std::string orden = python + " " + guion.string() + " " + dxf.string() + " > " +
                            salida.string() + " 2>/dev/null";
  if (std::system(orden.c_str()) != 0) return 1e30;
  std::ifstream f(salida);
  double x = 1e30;
  f >> x;
  return x;
}

class CreaMuros : public PruebaMuros {
 protected:
  void SetUp() override {
    PruebaMuros::SetUp();
    ui::instala_servicios(&respuestas);
    AjustesDXF.Carga(ruta_sistema(std::string(RAIZ_FUENTES) + "/data/formato.had"));
    reinicia_contador_entidades_dxf();
    respuestas.muros_si = {1};
  }
  void TearDown() override {
    ui::instala_servicios(nullptr);
    reinicia_ajustes_dxf();
    reinicia_contador_entidades_dxf();
    PruebaMuros::TearDown();
  }
  void corre(int modo) { crea_muros_estribo(BaseObra, CarpetaProyecto, "", sistema(), modo); }
  bool existe(const std::string& nombre) const {
    return std::filesystem::exists(std::filesystem::symlink_status(host(nombre)));
  }

  cm_Respuestas respuestas;
};

}  // namespace

TEST_F(CreaMuros, EachModeWritesItsSideAndStepsOnly) {
  struct Caso {
    int modo;
    const char* lado;  // "izq" / "der"
    const char* pto;   // the side's point list file
    const char* otro;  // the other side's
    const char* elemento;
    bool con_3d, con_2d;
  };
  const Caso casos[] = {
      {101, "izq", "obra_l1.pto", "obra_r1.pto", "obra1l.a", true, true},
      {103, "izq", "obra_l1.pto", "obra_r1.pto", "obra1l.a", true, false},
      {104, "izq", "obra_l1.pto", "obra_r1.pto", "obra1l.a", false, true},
      {102, "der", "obra_r1.pto", "obra_l1.pto", "obra1r.a", true, true},
      {105, "der", "obra_r1.pto", "obra_l1.pto", "obra1r.a", true, false},
      {106, "der", "obra_r1.pto", "obra_l1.pto", "obra1r.a", false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.modo);
    for (const auto& e : std::filesystem::directory_iterator(host("obra.dat").parent_path()))
      if (e.path().filename() != "obra.dat") std::filesystem::remove_all(e.path());
    // The other side's point list and the drawings of the step the mode does not run, from an
    // earlier run: not to be touched.
    const std::string d3 = std::string("obra1") + c.lado + ".dxf";
    const std::string d2 = std::string("obra1") + c.lado + "2d.dxf";
    const std::string anterior = "dibujo anterior\r\n";
    escribe_bytes(c.otro, "otro lado\r\n");
    if (!c.con_3d) {
      escribe_bytes(d3, anterior);
      escribe_bytes(c.elemento, anterior);
    }
    if (!c.con_2d) escribe_bytes(d2, anterior);
    corre(c.modo);

    for (const std::string& d : {d3, d2}) {
      const bool dibuja = d == d3 ? c.con_3d : c.con_2d;
      if (!dibuja) {
        EXPECT_EQ(lee_bytes(d), anterior) << d;
        continue;
      }
      ASSERT_TRUE(existe(d)) << d;
      const AuditoriaDxf a = audita_dxf(host(d));
      if (!a.disponible) continue;
      EXPECT_TRUE(a.limpio()) << d << "\n" << a.informe;
      EXPECT_GT(a.cuenta("LINE"), 0) << d << "\n" << a.informe;
    }
    for (const char* tmf : {"obra1izq.tmf", "obra1izq2d.tmf", "obra1der.tmf", "obra1der2d.tmf"})
      EXPECT_FALSE(existe(tmf)) << tmf;
    // Walls 2 and 3 were answered No: nothing of theirs.
    for (const char* nada : {"obra2izq.dxf", "obra2der.dxf", "obra_l2.pto", "obra_r2.pto",
                             "obra2l.a", "obra2r.a"})
      EXPECT_FALSE(existe(nada)) << nada;

    // The point list: 2000 lines; with a 3D or 2D step, the outline points from 201 on.
    const std::string pto = lee_bytes(c.pto);
    EXPECT_EQ(std::count(pto.begin(), pto.end(), '\n'), 2000);
    EXPECT_NE(pto.find("  201,"), std::string::npos);
    EXPECT_EQ(lee_bytes(c.otro), "otro lado\r\n");

    // The element file of a three-dimensional run starts with the Allplan header lines of the
    // settings; a sections-only run leaves an earlier one as it was.
    ASSERT_FALSE(AjustesDXF.Memo1.empty());
    if (c.con_3d)
      EXPECT_EQ(lee_bytes(c.elemento).rfind(AjustesDXF.Memo1.front() + "\r\n", 0), 0u);
    else
      EXPECT_EQ(lee_bytes(c.elemento), anterior);
  }
}

TEST_F(CreaMuros, BothSidesDrawRenderableSheetsWithTheWallsQuestionsAndMemo) {
  corre(101);
  // The questions of wall 1 in order; walls 2 and 3 asked once; then the run's one closing box.
  const std::vector<std::string> t = respuestas.textos();
  ASSERT_GE(t.size(), 6u);
  EXPECT_EQ(t[0], "Quieres hacer el muro = 1");
  EXPECT_EQ(t[1], "Quieres hacer el muro = 1 a partir del programa MUROS, ARCHIVO *.GEO?");
  EXPECT_EQ(t[2],
            "Quieres hacer el armado según el criterio propuesto, ARCHIVO *.PRA? En el muro1");
  EXPECT_EQ(std::count(t.begin(), t.end(), "Se ha concluido satisfactoriamente"), 1);
  EXPECT_EQ(std::vector<std::string>(t.end() - 3, t.end()),
            (std::vector<std::string>{"Quieres hacer el muro = 2", "Quieres hacer el muro = 3",
                                      "Se ha concluido satisfactoriamente"}));
  EXPECT_EQ(respuestas.dialogos.back().tipo, ui::TipoMensaje::mtInformation);
  EXPECT_EQ(respuestas.dialogos.back().botones, ui::mbYes);

  const std::vector<std::string> memo = {
      "leyendo cabecera **ESTRIBOS",  "cabecera **ESTRIBOS leida",
      "leyendo muro 1",               "leyendo cabecera **GEOMETRIA_MUROS",
      "cabecera **GEOMETRIA_MUROS leida", "leyendo cabecera **ASIGNACION_ARMADURA_TIPO_A_MURO",
      "cabecera *MURO_T1 leida",      "leyendo cabecera **RECUBRIMIENTO",
      "cabecera **RECUBRIMIENTO leida", "Creando,*.dxf",
      "Creando,*.a"};
  std::size_t k = 0;
  for (const std::string& l : memo_muros)
    if (k < memo.size() && l == memo[k]) ++k;
  EXPECT_EQ(k, memo.size()) << "missing in order: " << (k < memo.size() ? memo[k] : "");

  const std::string izquierdo = lee_bytes("obra_l1.pto");
  corre(102);
  EXPECT_EQ(lee_bytes("obra_l1.pto"), izquierdo);
  for (const char* d : {"obra1izq.dxf", "obra1izq2d.dxf", "obra1der.dxf", "obra1der2d.dxf"}) {
    const AuditoriaDxf a = audita_dxf(host(d));
    if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_TRUE(a.limpio()) << d << "\n" << a.informe;
  }
  for (const char* d : {"obra1izq.dxf", "obra1der2d.dxf"})
    EXPECT_GT(cm_tinta_dxf(host(d), host(std::string(d) + ".png")), 500) << d;
}

TEST_F(CreaMuros, EachWallTakesItsOwnGeometrySource) {
  // Wall 1 from the point file; wall 2 from the walls program: its listings are not there, but
  // its geometry table is, and that is what its drawing is made from.
  respuestas.muros_si = {1, 2};
  respuestas.muros_geo = {2};
  {
    TArchivoTexto f;
    f.asigna(BaseObra + "2m.dto");
    ASSERT_TRUE(f.crea());
    escribe_cabecera_tabla_muro(f);
    FilaTablaMuro a{"M1", 1, 5000.0, 7000.0, 108.0, 100.0, 8.0, 0.0, 4.0, 1.0, 0.3, 10.0, 1.2, 0.0};
    FilaTablaMuro b = a;
    b.X = 5010.0;
    b.d = 10.0;
    f.escribe_linea(formatea_fila_tabla_muro(a));
    f.escribe_linea(formatea_fila_tabla_muro(b));
    f.cierra();
  }
  corre(103);
  const std::vector<std::string> avisos = respuestas.avisos();
  EXPECT_NE(std::find(avisos.begin(), avisos.end(),
                      "Error no existe archivo   " + ruta_pantalla(BaseObra + "2m.geo")),
            avisos.end());
  ASSERT_TRUE(existe("obra1izq.dxf"));
  ASSERT_TRUE(existe("obra2izq.dxf"));
  if (python_ezdxf_auditoria().empty()) GTEST_SKIP() << "python3-ezdxf no está instalado";
  // The point-file wall starts at (100, 100); the imported one at the table's x = 5000.
  EXPECT_LT(cm_x_minima(host("obra1izq.dxf")), 1000.0);
  EXPECT_GT(cm_x_minima(host("obra2izq.dxf")), 4000.0);
}

TEST_F(CreaMuros, AFileThatCannotBeCreatedEndsTheRunWithoutTheClosingBox) {
  respuestas.muros_si = {1, 2};
  // A folder where wall 1's 2D entity file goes.
  std::filesystem::create_directories(host("obra1izq2d.tmf"));
  try {
    corre(101);
    ADD_FAILURE() << "the run went on";
  } catch (const Detencion& e) {
    // The file and the cause: a folder there is no file the user may write.
    EXPECT_EQ(std::string(e.what()), "muro 1: no se puede crear " +
                                         ruta_pantalla(BaseObra + "1izq2d.tmf") +
                                         " (acceso denegado)");
  }
  const std::vector<std::string> t = respuestas.textos();
  EXPECT_EQ(std::count(t.begin(), t.end(), "File access error; Asignando Archivo l2d.tmf"), 1);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Se ha concluido satisfactoriamente"), 0);
  EXPECT_EQ(std::count(t.begin(), t.end(), "Quieres hacer el muro = 2"), 0);
  // Wall 1 leaves nothing half made; wall 2 is not drawn.
  for (const char* nada : {"obra1izq.tmf", "obra1izq.dxf", "obra1l.a", "obra2izq.dxf"})
    EXPECT_FALSE(existe(nada)) << nada;
  // What stood under the entity file's name is not the run's to remove.
  EXPECT_TRUE(std::filesystem::is_directory(host("obra1izq2d.tmf")));
}

namespace {
// Run as a user the folder refuses: a suite of its own, which CTest lists as skipped where
// the machine cannot switch user.
class CreaMurosSinEscritura : public CreaMuros {};
}  // namespace

// A job folder the user cannot write into: the run stops at the first wall's first file, once,
// naming the file and the cause, and never says it finished.
TEST_F(CreaMurosSinEscritura, SinPermisoDeEscrituraSeDetieneEnElPrimerArchivo) {
  respuestas.muros_si = {1, 2};
  std::vector<std::string> antes;
  for (const auto& e : std::filesystem::directory_iterator(host(""))) antes.push_back(e.path());
  std::sort(antes.begin(), antes.end());
  quita_escritura(carpeta_);
  const auto visto = como_usuario_sin_escritura([this] {
    std::string r;
    try {
      corre(101);
      r = "sin detención";
    } catch (const Detencion& e) {
      r = std::string("detenido: ") + e.what();
    }
    for (const std::string& t : respuestas.textos()) r += "\ndiálogo: " + t;
    return r;
  });
  devuelve_escritura(carpeta_);
  if (!visto) GTEST_SKIP() << "no se puede correr como un usuario sin privilegios";
  EXPECT_EQ(visto->rfind("detenido: muro 1: no se puede crear " +
                             ruta_pantalla(BaseObra + "1izq.tmf") + " (acceso denegado)",
                         0),
            0u)
      << *visto;
  std::size_t avisos = 0;
  for (std::size_t p = 0; (p = visto->find("\ndiálogo: File access error", p)) != std::string::npos;
       ++p)
    ++avisos;
  EXPECT_EQ(avisos, 1u) << *visto;
  EXPECT_EQ(visto->find("concluido"), std::string::npos) << *visto;
  std::vector<std::string> despues;
  for (const auto& e : std::filesystem::directory_iterator(host(""))) despues.push_back(e.path());
  std::sort(despues.begin(), despues.end());
  EXPECT_EQ(despues, antes);
}

// A run that cannot find what a wall is made of stops before drawing, telling the file and the
// block (or the program that writes the file); no question about a wall after the count fails.
TEST_F(CreaMuros, MissingCountOrGeometryEndsTheRunNamingFileAndBlock) {
  struct Caso {
    const char* nombre;
    std::vector<std::string> dat;  // the point file; empty: the shared one
    bool geo;                      // Yes to the walls program's listings
    const char* motivo;            // the stop's reason, after the file's name ("" none)
    const char* antes;             // the reason's start
    bool caja_cantidad;            // "Error la cantidad de Muros ..." shown
  };
  const std::string dat = ruta_pantalla(ArchivoDatos);
  const std::string cantidad = " debe dar el número de muros, de 1 a 50 (la primera da el de estribos)";
  std::vector<std::string> sin_geometria = lineas_puntos_muros();
  sin_geometria.erase(std::find(sin_geometria.begin(), sin_geometria.end(), "**GEOMETRIA_MUROS"));
  const Caso casos[] = {
      // The block as the abutment program reads it: the abutment count alone.
      {"abutment layout", {"**ESTRIBOS", "2", "**GEOMETRIA_ESTRIBOS_EST", "EC1 1 DIR 1"}, false,
       "", "la segunda línea de **ESTRIBOS en ", true},
      {"count 0", {"**ESTRIBOS", "2", "0"}, false, "", "la segunda línea de **ESTRIBOS en ", true},
      {"count 51", {"**ESTRIBOS", "2", "51"}, false, "", "la segunda línea de **ESTRIBOS en ",
       true},
      {"no block", {"**DATOS_GENERALES", "2 2"}, false, ", que da el número de muros",
       "falta **ESTRIBOS en ", false},
      {"no geometry block", sin_geometria, false, ", que da la geometría del muro 1",
       "falta **GEOMETRIA_MUROS en ", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    escribe_lineas_muros("obra.dat", c.dat);
    respuestas.dialogos.clear();
    respuestas.muros_geo = c.geo ? std::set<int>{1} : std::set<int>{};
    try {
      corre(103);
      ADD_FAILURE() << "the run went on";
    } catch (const Detencion& e) {
      const std::string fin = std::string(c.motivo).empty() ? cantidad : c.motivo;
      EXPECT_EQ(std::string(e.what()), c.antes + dat + fin);
    }
    const std::vector<std::string> t = respuestas.textos();
    EXPECT_EQ(std::count(t.begin(), t.end(),
                         "Error la cantidad de Muros es INCORRECTO ,cabecera **Estribos"),
              c.caja_cantidad ? 1 : 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "Se ha concluido satisfactoriamente"), 0);
    EXPECT_FALSE(existe("obra1izq.dxf"));
  }
  // Wall 1 from the walls program, with neither its listings nor a table of an earlier import.
  escribe_lineas_muros("obra.dat", lineas_puntos_muros());
  respuestas.muros_geo = {1};
  try {
    corre(103);
    ADD_FAILURE() << "the run went on";
  } catch (const Detencion& e) {
    EXPECT_EQ(std::string(e.what()), "muro 1: no existe " + ruta_pantalla(BaseObra + "1m.geo") +
                                         ", que escribe el programa de muros");
  }
  EXPECT_FALSE(existe("obra1izq.dxf"));
}

TEST_F(CreaMuros, APointFileWithoutWallCountStopsAfterAFullRunAndAnUnknownModeDoesNothing) {
  corre(103);
  ASSERT_TRUE(existe("obra1izq.dxf"));
  std::filesystem::remove(host("obra1izq.dxf"));
  escribe_lineas_muros("obra.dat", {"**DATOS_GENERALES", "2 2"});
  respuestas.dialogos.clear();
  // The count of the earlier run is not used: only the missing header is told.
  EXPECT_THROW(corre(103), Detencion);
  for (const std::string& t : respuestas.textos())
    EXPECT_EQ(t.find("Quieres"), std::string::npos) << t;
  EXPECT_FALSE(existe("obra1izq.dxf"));
  // A mode the menu does not have does nothing at all.
  respuestas.dialogos.clear();
  escribe_lineas_muros("obra.dat", lineas_puntos_muros());
  corre(107);
  EXPECT_TRUE(respuestas.dialogos.empty());
}

TEST_F(CreaMuros, TheMenuTableCallsTheInstalledRun) {
  ConductoresPlanos.crea_muros_estribo = nullptr;
  instala_programa_muros();
  ASSERT_TRUE(ConductoresPlanos.crea_muros_estribo);
  ConductoresPlanos.crea_muros_estribo(BaseObra, CarpetaProyecto, "", sistema(), 104);
  EXPECT_TRUE(existe("obra1izq2d.dxf"));
  ConductoresPlanos.crea_muros_estribo = nullptr;
}

namespace {

// The shipped example job MUROS.ZIR, copied into the test folder and chosen as the menu chooses a
// job; every run answered as a user drawing both walls from the point file.
class EjemploMuros : public CreaMuros {
 protected:
  void SetUp() override {
    CreaMuros::SetUp();
    std::filesystem::copy(std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos/planos/MUROS.ZIR",
                          host("MUROS.ZIR"), std::filesystem::copy_options::recursive);
    abre_obra_planos(host("MUROS.ZIR/MUROS.dat").string());
    respuestas.muros_si = {1, 2};
    respuestas.armadura = true;
    instala_programa_muros();
  }
  void TearDown() override {
    ConductoresPlanos.crea_muros_estribo = nullptr;
    CreaMuros::TearDown();
  }
  // As the menu calls the program.
  void corre_menu(int modo) {
    ConductoresPlanos.crea_muros_estribo(BaseObra, CarpetaProyecto, std::string(),
                                         CarpetaTrabajoPlanos, modo);
  }
  std::vector<std::filesystem::path> dxf_escritos() const {
    std::vector<std::filesystem::path> r;
    for (const auto& e : std::filesystem::directory_iterator(host("MUROS.ZIR")))
      if (e.path().extension() == ".dxf") r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
  }
};

}  // namespace

TEST_F(EjemploMuros, EveryModeDrawsBothWallsOfTheExampleCleanly) {
  for (int modo : {101, 103, 104, 102, 105, 106}) {
    SCOPED_TRACE(modo);
    memo_muros.clear();
    respuestas.dialogos.clear();
    corre_menu(modo);
    for (const std::string& l : memo_muros) EXPECT_EQ(l.find("Error"), std::string::npos) << l;
    // Questions only, and one closing box for both walls.
    ASSERT_FALSE(respuestas.dialogos.empty());
    EXPECT_EQ(respuestas.dialogos.back().texto, "Se ha concluido satisfactoriamente");
    respuestas.dialogos.pop_back();
    for (const auto& d : respuestas.dialogos)
      if (d.tipo != ui::TipoMensaje::mtConfirmation) ADD_FAILURE() << d.texto;
  }
  // Every schedule of the walls and of their pieces: each piece cut from a 12 m stock bar and
  // listed as the sum of its segments.
  int piezas = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(host("MUROS.ZIR"))) {
    if (e.path().extension() != ".des") continue;
    const RevisionPiezasDespiece r = revisa_piezas_despiece(e.path());
    piezas += r.piezas;
    EXPECT_EQ(r.faltas, std::vector<std::string>{}) << e.path();
  }
  EXPECT_GT(piezas, 0);
  const std::vector<std::filesystem::path> dibujos = dxf_escritos();
  EXPECT_EQ(dibujos.size(), 8u);
  for (const auto& d : dibujos) {
    const AuditoriaDxf a = audita_dxf(d);
    if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_TRUE(a.limpio()) << d << "\n" << a.informe;
    EXPECT_GT(a.cuenta("LINE"), 0) << d;
  }
}

// A datum that the detailing chain refuses halfway (6,000 perimeter bars in the second wall's
// footing, past its bar-count bound) ends the run with the chain's message once the first wall is
// drawn and the second begun: no closing box, and every drawing, point file, element file and
// schedule of the earlier good run, those of the pieces included, keeps its bytes, and no file is
// left behind.
TEST_F(EjemploMuros, ARunRefusedHalfwayLeavesTheEarlierOutputsByteIdentical) {
  corre_menu(101);
  ASSERT_FALSE(respuestas.dialogos.empty());
  ASSERT_EQ(respuestas.dialogos.back().texto, "Se ha concluido satisfactoriamente");
  const std::filesystem::path obra = host("MUROS.ZIR");
  const auto sin_datos = [&] {
    auto h = huellas_carpeta(obra, {obra});
    // The data changed by the test, and the tracking log, which every run extends.
    h.erase("MUROS.dat");
    h.erase("SeguimientoMUROS.err");
    return h;
  };
  const auto antes = sin_datos();
  ASSERT_TRUE(antes.count("MUROS2izq2d.dxf"));
  ASSERT_TRUE(antes.count("MUROSMed2.des"));

  std::string datos = lee_bytes("MUROS.ZIR/MUROS.dat");
  const std::string perimetral = "\xD8" "12a0.20                 perimetral";
  const std::size_t segunda = datos.find(perimetral, datos.find(perimetral) + 1);
  ASSERT_NE(segunda, std::string::npos);
  datos.replace(segunda, 8, "6000\xD8" "12");
  escribe_bytes("MUROS.ZIR/MUROS.dat", datos);
  memo_muros.clear();
  respuestas.dialogos.clear();
  EXPECT_ANY_THROW(corre_menu(101));
  EXPECT_TRUE(std::any_of(memo_muros.begin(), memo_muros.end(), [](const std::string& l) {
    return l.find(": número de barras = 12000") != std::string::npos;  // 6000 x 2 layers
  }));
  for (const auto& d : respuestas.dialogos)
    EXPECT_NE(d.texto, "Se ha concluido satisfactoriamente");
  EXPECT_EQ(sin_datos(), antes);
}

namespace {

// The user who presses Enter at every dialog: each one answered with its default button; every
// dialog recorded.
class cm_RespuestasIntro : public ui::ServiciosRegistrados {
 public:
  std::vector<std::string> textos;
  int caja_mensaje(const std::string&, const std::string& texto, ui::BotonesMensaje botones,
                   ui::TipoMensaje, int por_defecto) override {
    textos.push_back(texto);
    return por_defecto == ui::mrNone ? ui::boton_por_defecto(botones) : por_defecto;
  }
  int dialogo_mensaje(const std::string& texto, ui::TipoMensaje,
                      ui::BotonesMensaje botones) override {
    textos.push_back(texto);
    return ui::boton_por_defecto(botones);
  }
};

// The example job copied into a folder whose name has a space and an accent, and chosen.
void cm_abre_ejemplo_en(const std::filesystem::path& carpeta) {
  std::filesystem::create_directories(carpeta);
  std::filesystem::copy(std::filesystem::path(RAIZ_FUENTES) / "data/ejemplos/planos/MUROS.ZIR",
                        carpeta / "MUROS.ZIR", std::filesystem::copy_options::recursive);
  abre_obra_planos((carpeta / "MUROS.ZIR" / "MUROS.dat").string());
}

}  // namespace

// Enter through every question of the example draws both walls: the questions that offer the
// walls program's files, which the example does not ship, default to No, and the footing question
// is asked once a wall. Per wall: the wall, its geometry file, its reinforcement file, its footing
// and its reinforcement drawing; then the one closing box.
TEST_F(EjemploMuros, EnterThroughEveryQuestionDrawsBothWalls) {
  cm_RespuestasIntro intro;
  ui::instala_servicios(&intro);
  cm_abre_ejemplo_en(host("obra con tilde ñ"));
  memo_muros.clear();
  EXPECT_NO_THROW(corre_menu(101));
  for (const std::string& l : memo_muros) EXPECT_EQ(l.find("Error"), std::string::npos) << l;
  ASSERT_FALSE(intro.textos.empty());
  EXPECT_EQ(intro.textos.back(), "Se ha concluido satisfactoriamente");
  EXPECT_EQ(intro.textos.size(), 2u * 5u + 1u);
  const auto zapatas = std::count_if(intro.textos.begin(), intro.textos.end(), [](const auto& t) {
    return t.rfind("Quieres hacer la zapata ", 0) == 0;
  });
  EXPECT_EQ(zapatas, 2);
  for (const std::string& t : intro.textos) EXPECT_EQ(t.find("Error"), std::string::npos) << t;
  EXPECT_TRUE(std::filesystem::exists(host("obra con tilde ñ/MUROS.ZIR/MUROS1izq.dxf")));
  EXPECT_TRUE(std::filesystem::exists(host("obra con tilde ñ/MUROS.ZIR/MUROS2izq.dxf")));
}

// Asking for the walls program's geometry the job lacks names the file as the host writes it,
// in a folder whose name has a space and an accent: no "\" in any message.
TEST_F(EjemploMuros, AMissingGeometryFileIsNamedAsTheHostWritesIt) {
  const std::filesystem::path carpeta = host("obra con tilde ñ");
  cm_abre_ejemplo_en(carpeta);
  respuestas.muros_geo = {1};
  EXPECT_THROW(corre_menu(101), Detencion);
  const std::vector<std::string> avisos = respuestas.avisos();
  const std::string esperado =
      "Error no existe archivo   " + (carpeta / "MUROS.ZIR" / "MUROS1m.geo").string();
  EXPECT_NE(std::find(avisos.begin(), avisos.end(), esperado), avisos.end()) << esperado;
  for (const std::string& t : avisos) EXPECT_EQ(t.find('\\'), std::string::npos) << t;
  for (const std::string& t : respuestas.textos())
    EXPECT_EQ(t.find('\\'), std::string::npos) << t;
}
