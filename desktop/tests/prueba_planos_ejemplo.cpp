// The example drawing project (data/ejemplos/planos) run from the window as a new user runs it:
// `golt planos`, "Buscar Proyecto", the folder of its "ZIR.OPC" chosen in the directory window,
// then each job chosen in the menu's work list, its tabs, and each entry that makes drawings. Every
// run ends with its finished line and no error line; no message box appears but the side walls'
// questions and the programs' own end-of-run messages; every drawing the runs leave passes a DXF
// reader's audit (nothing repaired, every layer in the LAYER table, one spelling per layer, finite
// coordinates). The menu is photographed after each job (kept in the test's folder). A run the
// user stops leaves the job's folder as it was.
//
// The piers and the deck write CDL scripts (their headers, as every file those runs write, name
// the job's files in host form): they are translated as a user translates them, every
// script of the job chosen at once in the translator's window, and each drawing holds one entity
// per drawing line of its script. Their measurement tables are read back from the scripts: each
// row's total is its count times its length and sits in the column of its diameter, and each
// diameter's total is the sum of its rows.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/tests/ayuda_detencion.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "desktop/tests/ayuda_ejemplos.hpp"
#include "desktop/tests/ayuda_planos_escritorio.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/ventanas/directorios_ventana.hpp"
#include "drawings/shell/ventanas/traductor_cdl_ventana.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"
#include "ui/ejecucion_ventana.hpp"

namespace {

// The menu's closing line of an entry that ended well: "<entrada> terminado: archivos en
// <carpeta> (N escritos)" ("1 escrito"), with at least one file written.
bool linea_terminado(const std::string& linea, const std::string& entrada,
                     const std::filesystem::path& obra) {
  const std::string inicio =
      entrada + " terminado: archivos en " + ruta_pantalla(ruta_sistema(obra));
  if (linea.rfind(inicio, 0) != 0) return false;
  static const std::regex cuenta(R"( \((1 escrito|[1-9][0-9]* escritos)\))");
  return std::regex_match(linea.substr(inicio.size()), cuenta);
}

namespace fs = std::filesystem;

// One tab of a job: the tab, its radio group and the entries run, in order.
struct PestanaPlanos {
  int pestana;
  int grupo;
  std::vector<int> entradas;
};

// One job of the example: its work folder, the tabs of its program, the messages its program
// shows at the end of a run (the beginning of each text), whether it leaves drawings (the
// underpass writes its setting-out listings) and whether they are CDL scripts for the translator.
struct TrabajoPlanos {
  const char* obra;
  std::vector<PestanaPlanos> pestanas;
  std::vector<std::string> mensajes;
  bool dibuja;
  bool guiones;
};

const std::vector<TrabajoPlanos>& trabajos_ejemplo() {
  static const std::vector<TrabajoPlanos> t = {
      {"ESTRIBOS.ZIR",
       {{7, 8, {0, 1}}},
       {"Se ha conluido la creación de Archivos DXF"},
       true,
       false},
      {"MUROS.ZIR", {{9, 9, {0, 1, 2, 3, 4, 5}}}, {"Se ha concluido satisfactoriamente"}, true, false},
      {"PASOINF.ZIR",
       {{10, 10, {0}}},
       {"Lectura de datos de replanteo finalizada. Han sido generados los archivos: ",
        "Lectura de geometría del cajón finalizada.",
        "Se ha finalizado la creación de archivos de REPLANTEO"},
       false,
       false},
      {"MUROTIPO.ZIR", {{11, 11, {0, 1}}}, {"Se ha concluido satisfactoriamente"}, true, false},
  };
  return t;
}

// The piers ("Geometría de Pilas", every entry, then "Armadura de Pilas") and the deck
// (prestress, reinforcement I, geometry, reinforcement in plan, bar schedule).
const std::vector<TrabajoPlanos>& trabajos_pilas_tablero() {
  static const std::vector<TrabajoPlanos> t = {
      {"PILAS.ZIR",
       {{4, 5, {0, 1, 2, 3, 4, 5, 6}}, {5, 6, {0}}},
       {"Se ha concluido con la creación de archivos CDL, DIva5",
        "Se ha concluido con la creación de ficheros"},
       true,
       true},
      {"TABLERO.ZIR",
       {{0, 1, {0, 1, 2, 3, 4, 5}},
        {1, 2, {0, 1, 2, 3}},
        {2, 3, {0, 1, 2, 3, 4, 5}},
        {3, 4, {0, 1, 2, 3, 4}},
        {6, 7, {1}}},
       {"Se ha finalizado la creación de archivos CDL, ZUzi1",
        "Se ha finalizado la creación de Archivos CDL, ZEze2",
        "Se han creado los archivos CDL, DEvo3",
        "Se ha conluido la creación de Archivos CDL , DUde4",
        "Se ha concluido la creación del despiece CDL, VOvi7"},
       true,
       true},
  };
  return t;
}

// The side walls' questions as a user of the example answers them: every wall and its
// reinforcement, neither from the walls program's listings nor by the proposed reinforcement
// (the example ships neither); every other question Yes. Everything is recorded as usual.
class RespuestasPlanos : public ui::ServiciosRegistrados {
 public:
  int caja_mensaje(const std::string& titulo, const std::string& texto, ui::BotonesMensaje botones,
                   ui::TipoMensaje icono, int por_defecto) override {
    respuestas.push_front(respuesta(texto));
    return ServiciosRegistrados::caja_mensaje(titulo, texto, botones, icono, por_defecto);
  }
  int dialogo_mensaje(const std::string& texto, ui::TipoMensaje tipo,
                      ui::BotonesMensaje botones) override {
    respuestas.push_front(respuesta(texto));
    return ServiciosRegistrados::dialogo_mensaje(texto, tipo, botones);
  }

 private:
  static int respuesta(const std::string& texto) {
    const bool no = texto.find("ARCHIVO *.GEO?") != std::string::npos ||
                    texto.find("ARCHIVO *.PRA?") != std::string::npos;
    return no ? ui::mrNo : ui::mrYes;
  }
};

// Whether a message box is one the job's runs are expected to show: the end of a run as its
// program tells it, or one of the side walls' questions.
bool mensaje_esperado(const ui::Pedido& p, const TrabajoPlanos& t) {
  if (p.clase == ui::ClasePedido::ErrorOk) return false;
  for (const std::string& m : t.mensajes)
    if (empieza_por(p.texto, m)) return true;
  return (p.clase == ui::ClasePedido::CajaMensaje || p.clase == ui::ClasePedido::DialogoMensaje) &&
         p.texto.find("Quieres") != std::string::npos;
}

// Whether a memo line tells of an error or a stop.
bool linea_de_error(const std::string& l) {
  const std::string m = minusculas(l);
  return m.find("error") != std::string::npos || m.find("erronea") != std::string::npos ||
         m.find("errónea") != std::string::npos || l.find(" detenido (") != std::string::npos ||
         l.find("No existe") != std::string::npos;
}

// The layer names of a drawing that differ only in case.
std::vector<std::string> capas_repetidas_sin_caso(const std::set<std::string>& capas) {
  std::vector<std::string> r;
  std::set<std::string> vistas;
  for (const std::string& c : capas)
    if (!vistas.insert(minusculas(c)).second) r.push_back(c);
  return r;
}

// ------------------------------------------------------------------------------------------------
// Measurement tables read back from a script.

// A TEXT line of a script: its insertion point and its text (UTF-8).
struct TextoGuion {
  double x = 0.0, y = 0.0;
  std::string texto;
};

// The TEXT lines of a script, in order. The text is quoted with '"' or, when it holds the
// diameter sign, with '`'.
std::vector<TextoGuion> textos_guion(const fs::path& cdl) {
  std::vector<TextoGuion> r;
  std::ifstream f(cdl, std::ios::binary);
  for (std::string l; std::getline(f, l);) {
    if (l.rfind("TEXT ", 0) != 0) continue;
    const std::string u = cp1252_a_utf8(l);
    TextoGuion t;
    char* fin = nullptr;
    t.x = std::strtod(u.c_str() + 5, &fin);
    if (*fin != ',') continue;
    t.y = std::strtod(fin + 1, &fin);
    if (*fin != ',') continue;
    const std::size_t a = static_cast<std::size_t>(fin - u.c_str()) + 1;
    if (a >= u.size()) continue;
    const char comilla = u[a];
    const std::size_t b = u.find(std::string(1, comilla) + ",", a + 1);
    if (b == std::string::npos) continue;
    t.texto = u.substr(a + 1, b - a - 1);
    r.push_back(t);
  }
  return r;
}

bool cerca(double a, double b) { return std::fabs(a - b) < 1e-4; }

// A number written in a table cell (blanks around it), or NaN.
double numero_celda(const std::string& t) {
  const std::string s = recorta(t);
  char* fin = nullptr;
  const double v = std::strtod(s.c_str(), &fin);
  return s.empty() || *fin != '\0' ? std::nan("") : v;
}

// The diameters of a measurement heading (" Nro … m   Ø6   Ø8 …"), in column order.
std::vector<int> diametros_cabecera(const std::string& t) {
  std::vector<int> r;
  for (std::size_t p = t.find("Ø"); p != std::string::npos; p = t.find("Ø", p + 1))
    r.push_back(std::atoi(t.c_str() + p + std::string("Ø").size()));
  return r;
}

// What the measurement tables of a script hold, to report.
struct TablasMediciones {
  int tablas = 0;
  int filas = 0;
};

// Checks every measurement table of a script: a heading naming its diameter columns, rows of
// position, count, diameter, length and total (the total in the column of the row's diameter,
// count x length), and the line "Suma L por Ø (m)" with each column's total = the sum of its rows.
// The columns stand 1.0 apart from 2.4 after the rows' first text.
// Counts into `r` (a failed check ends the script's reading).
void comprueba_mediciones(const fs::path& cdl, TablasMediciones& r) {
  const std::vector<TextoGuion> textos = textos_guion(cdl);
  for (std::size_t i = 0; i < textos.size(); ++i) {
    if (!empieza_por(textos[i].texto, " Nro") || textos[i].texto.find("Ø") == std::string::npos)
      continue;
    const std::vector<int> columnas = diametros_cabecera(textos[i].texto);
    std::size_t j = i + 1;
    while (j < textos.size() && !empieza_por(textos[j].texto, "  Suma L por")) ++j;
    if (j == textos.size()) {
      ADD_FAILURE() << cdl.filename() << ": una tabla de mediciones sin su línea de totales";
      break;
    }
    const double x0 = textos[j].x, yt = textos[j].y;
    SCOPED_TRACE(cdl.filename().string() + ", tabla de y " + std::to_string(yt));
    ++r.tablas;
    // The rows: by y, each text's column from its x.
    std::map<double, std::map<int, std::string>> filas;  // y -> column (tenths from x0) -> text
    for (std::size_t k = i + 1; k < j; ++k) {
      const TextoGuion& t = textos[k];
      if (!(t.y > yt + 1e-6)) continue;
      filas[t.y][static_cast<int>(std::lround((t.x - x0) * 10.0))] = t.texto;
    }
    std::map<int, double> suma;  // column -> the sum of its rows
    const int filas_antes = r.filas;
    for (const auto& [y, celdas] : filas) {
      const auto celda = [&](int decimas) {
        const auto it = celdas.find(decimas);
        return it == celdas.end() ? std::nan("") : numero_celda(it->second);
      };
      const double posicion = celda(0), cantidad = celda(6), diametro = celda(12),
                   longitud = celda(16);
      if (std::isnan(posicion)) continue;  // not a row (a heading's second line)
      ++r.filas;
      SCOPED_TRACE("posición " + std::to_string(static_cast<int>(posicion)));
      ASSERT_FALSE(std::isnan(cantidad) || std::isnan(diametro) || std::isnan(longitud));
      std::vector<std::pair<int, double>> totales;
      for (const auto& [decimas, texto] : celdas)
        if (decimas >= 24) totales.emplace_back((decimas - 24) / 10, numero_celda(texto));
      ASSERT_EQ(totales.size(), 1u) << "Ø" << diametro << ": la fila no tiene su total";
      const auto [columna, total] = totales.front();
      ASSERT_TRUE(columna >= 0 && columna < static_cast<int>(columnas.size())) << columna;
      EXPECT_EQ(columnas[static_cast<std::size_t>(columna)], static_cast<int>(diametro));
      EXPECT_NEAR(total, cantidad * longitud, 0.005 * cantidad + 0.011);
      suma[columna] += total;
    }
    EXPECT_GT(r.filas, filas_antes) << "una tabla de mediciones sin filas";
    std::map<int, double> escritos;  // column -> its total
    for (std::size_t k = j + 1; k < textos.size(); ++k) {
      const TextoGuion& t = textos[k];
      if (!cerca(t.y, yt)) continue;
      const int decimas = static_cast<int>(std::lround((t.x - x0) * 10.0));
      if (decimas >= 24) escritos[(decimas - 24) / 10] = numero_celda(t.texto);
    }
    EXPECT_EQ(escritos.size(), suma.size());
    for (const auto& [columna, s] : suma) {
      SCOPED_TRACE("Ø" + std::to_string(columnas[static_cast<std::size_t>(columna)]));
      ASSERT_EQ(escritos.count(columna), 1u) << "la columna no tiene total";
      EXPECT_NEAR(escritos[columna], s, 0.011);
    }
    i = j;
  }
}

// ------------------------------------------------------------------------------------------------

class PlanosEjemplo : public prueba::EscritorioPlanos {
 protected:
  void SetUp() override {
    prueba::EscritorioPlanos::SetUp();
    ui::instala_servicios(&servicios);
  }
  void TearDown() override {
    ui::instala_servicios(nullptr);
    prueba::EscritorioPlanos::TearDown();
  }

  // The example copied to the test's folder, `golt planos` started and the project's folder
  // chosen in the directory window: the menu lists its works.
  void abre_proyecto() {
    const fs::path origen = fs::path(ruta_host(CarpetaPrograma)) / "ejemplos" / "planos";
    ASSERT_TRUE(fs::exists(origen / "ZIR.OPC")) << origen;
    proyecto = carpeta / "planos";
    fs::copy(origen, proyecto, fs::copy_options::recursive);

    ASSERT_TRUE(abre_menu_planos());
    ASSERT_NE(QVpdForm2, nullptr);
    EXPECT_TRUE(QVpdForm2->Visible);
    QVpdForm2->DirectoryListBox1->elige(ruta_sistema(proyecto));
    esc().pasa();
    EXPECT_EQ(FormMenu->StatusBar1->Panels[1].Text, ruta_pantalla(ruta_sistema(proyecto) + "\\"));
    QVpdForm2->Hide();
  }

  // The job chosen in the menu's work list and each entry of its tabs run: each ends with its
  // finished line, no error line, and only the expected message boxes.
  void ejecuta_trabajo(const TrabajoPlanos& t) {
    TFormMenu& m = *FormMenu;
    const int i = m.ComboBox1->Items.IndexOf(t.obra);
    ASSERT_GE(i, 0) << "la obra no está en la lista de obras del ejemplo";
    servicios.limpia();
    m.ComboBox1->elige(i);
    const fs::path obra = proyecto / t.obra;
    ASSERT_EQ(CarpetaProyecto, ruta_sistema(obra) + "\\");
    for (const PestanaPlanos& p : t.pestanas) {
      m.TabControl1->elige(p.pestana);
      for (int k : p.entradas) {
        const std::string entrada = recorta(m.RadioGroup[p.grupo]->Items[k]);
        SCOPED_TRACE(entrada);
        m.RadioGroup[p.grupo]->elige(k);
        esc().pasa();
        ASSERT_FALSE(LineasMenu.empty());
        EXPECT_TRUE(linea_terminado(LineasMenu.back(), entrada, obra)) << LineasMenu.back();
        for (const std::string& l : LineasMenu) {
          // The type walls' reinforcement steps try every position a panel may have, and the
          // shared bar drawers note each one the wall's schedule does not hold.
          if (p.pestana == 11 && empieza_por(l, "No existe la cabecera #")) continue;
          EXPECT_FALSE(linea_de_error(l)) << l;
        }
      }
    }
    for (const ui::Pedido& p : servicios.pedidos) {
      const bool caja = p.clase == ui::ClasePedido::Mensaje ||
                        p.clase == ui::ClasePedido::ErrorOk ||
                        p.clase == ui::ClasePedido::CajaMensaje ||
                        p.clase == ui::ClasePedido::DialogoMensaje;
      EXPECT_FALSE(caja && !mensaje_esperado(p, t)) << p.texto;
    }
    espera(50);
    EXPECT_TRUE(prueba::foto_con_dibujo(m, carpeta / ("menu_" + std::string(t.obra) + ".png")));
  }

  // Every CDL script of the job's folder chosen at once in the translator's window and
  // translated: each one's result says so and names its drawing. Returns the scripts.
  std::vector<fs::path> traduce_guiones(const fs::path& obra) {
    std::vector<fs::path> guiones;
    for (const auto& e : fs::directory_iterator(obra))
      if (minusculas(e.path().extension().string()) == ".cdl") guiones.push_back(e.path());
    std::sort(guiones.begin(), guiones.end());
    EXPECT_FALSE(guiones.empty());
    if (guiones.empty()) return guiones;
    EXPECT_NE(CDLToDXFForm1, nullptr);
    EXPECT_NE(CDLToDXFForm2, nullptr);
    if (!CDLToDXFForm1 || !CDLToDXFForm2) return {};
    TCDLToDXFForm1& v = *CDLToDXFForm1;
    std::vector<std::string> eleccion;
    for (const fs::path& g : guiones) eleccion.push_back(ruta_sistema(g));
    servicios.selecciones.push_back(eleccion);
    esc().accion([&] {
      v.Show();
      v.BitBtn1->Click();
    });
    esc().pasa();
    EXPECT_EQ(v.Memo1->Lines.Count(), static_cast<int>(guiones.size()));
    esc().accion([&] { v.Button1->Click(); });
    esc().pasa();
    TCDLToDXFForm2& r = *CDLToDXFForm2;
    EXPECT_TRUE(r.Visible);
    EXPECT_EQ(r.Resultados.size(), guiones.size());
    for (const ResultadoCdl& x : r.Resultados) {
      EXPECT_EQ(x.Estado, 0) << x.ArchivoCdl << ": " << x.Texto;
      EXPECT_EQ(x.Texto, kTraduccionCorrecta) << x.ArchivoCdl;
    }
    // The count on top, every file's line in the list below it, no text cut.
    EXPECT_EQ(r.Label1->Caption, "Los " + std::to_string(guiones.size()) +
                                     " archivos se han traducido correctamente");
    EXPECT_EQ(r.Memo1->Lines.Count(), static_cast<int>(guiones.size()));
    EXPECT_EQ(prueba::textos_recortados(r), std::vector<std::string>{});
    espera(50);
    EXPECT_TRUE(prueba::foto_con_dibujo(r, carpeta / ("traductor_" + obra.filename().string() +
                                                      ".png")));
    esc().accion([&] { r.Button1->Click(); });
    esc().pasa();
    EXPECT_FALSE(v.Visible);
    return guiones;
  }

  // Every drawing of the job's folder audited, by file name; false when there is no DXF reader.
  bool audita_dibujos(const TrabajoPlanos& t, std::map<fs::path, AuditoriaDxf>* auditorias = nullptr) {
    int dibujos = 0;
    for (const auto& e : fs::directory_iterator(proyecto / t.obra)) {
      if (minusculas(e.path().extension().string()) != ".dxf") continue;
      ++dibujos;
      SCOPED_TRACE(e.path().filename().string());
      const AuditoriaDxf a = audita_dxf(e.path());
      if (!a.disponible) return false;
      EXPECT_TRUE(a.limpio()) << a.informe;
      EXPECT_TRUE(a.finito) << a.informe;
      for (const std::string& c : a.capas_usadas) EXPECT_EQ(a.capas.count(c), 1u) << c;
      EXPECT_EQ(capas_repetidas_sin_caso(a.capas), std::vector<std::string>{});
      if (auditorias) (*auditorias)[e.path().filename()] = a;
    }
    EXPECT_EQ(dibujos > 0, t.dibuja) << dibujos;
    return true;
  }

  RespuestasPlanos servicios;
  fs::path proyecto;
};

TEST_F(PlanosEjemplo, CadaPestanaDelEjemploLlegaAlFinalYSusDibujosPasanLaAuditoria) {
  abre_proyecto();
  ASSERT_FALSE(HasFatalFailure());
  for (const TrabajoPlanos& t : trabajos_ejemplo()) {
    SCOPED_TRACE(t.obra);
    ejecuta_trabajo(t);
    if (HasFatalFailure()) return;
    if (!audita_dibujos(t)) GTEST_SKIP() << "python3-ezdxf no está instalado";
  }
}

// The user stops a drawing run of the example half way, by "Detener" or by the menu window's close
// box (a real close event of its window): asked and answered yes, the run stops at its next memo
// line, which says so, and leaves the job's folder as it was before the run (its drawings, its
// pieces and the folders it made gone); the window stays on screen and the program goes on, and
// the next run of the entry goes to its end.
TEST_F(PlanosEjemplo, ElUsuarioDetieneUnDibujoYLaVentanaSigueSirviendo) {
  abre_proyecto();
  ASSERT_FALSE(HasFatalFailure());
  TFormMenu& m = *FormMenu;
  const int i = m.ComboBox1->Items.IndexOf("MUROTIPO.ZIR");
  ASSERT_GE(i, 0);
  m.ComboBox1->elige(i);
  m.TabControl1->elige(11);
  esc().pasa();
  const fs::path obra = proyecto / "MUROTIPO.ZIR";
  // The folder but the tracking log, which records every run.
  const auto contenido = [&obra] {
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(obra))
      if (!empieza_por(e.path().filename().string(), "Seguimiento"))
        r.push_back(fs::relative(e.path(), obra).generic_string() +
                    (e.is_regular_file() ? " " + std::to_string(e.file_size()) : ""));
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::vector<std::string> antes = contenido();
  const std::string entrada = recorta(m.RadioGroup[11]->Items[0]);
  EXPECT_FALSE(m.Detener->Enabled);
  constexpr int kInforme = 600;  // half way through the run
  for (const bool con_cierre : {false, true}) {
    SCOPED_TRACE(con_cierre ? "cierre" : "Detener");
    servicios.limpia();
    std::size_t escritos = 0;
    bool habilitado = false;
    {
      AccionDuranteEjecucion usuario(kInforme, [&] {
        escritos = contenido().size() - antes.size();
        habilitado = m.Detener->Enabled;
        if (con_cierre)
          esc().ventana_de(m)->close();
        else
          m.Detener->Click();
      });
      m.RadioGroup[11]->elige(0);
      esc().pasa();
      ASSERT_GE(usuario.informes, kInforme);
    }
    EXPECT_TRUE(habilitado);
    EXPECT_GT(escritos, 0u);
    EXPECT_EQ(contenido(), antes);
    ASSERT_FALSE(LineasMenu.empty());
    EXPECT_EQ(LineasMenu.back(), entrada + " detenido (a petición del usuario): no queda ningún "
                                           "archivo de esta ejecución.");
    const std::vector<ui::Pedido> preguntas = servicios.de_clase(ui::ClasePedido::CajaMensaje);
    ASSERT_EQ(preguntas.size(), 1u);
    EXPECT_EQ(preguntas[0].texto, ui::texto_pregunta_detencion(entrada));
    EXPECT_TRUE(m.Visible);
    EXPECT_TRUE(esc().ventana_de(m)->isVisible());
    EXPECT_FALSE(ui::Application().terminada());
    EXPECT_FALSE(m.Detener->Enabled);
  }
  servicios.limpia();
  AccionDuranteEjecucion contador;
  m.RadioGroup[11]->elige(0);
  esc().pasa();
  EXPECT_TRUE(linea_terminado(LineasMenu.back(), entrada, obra)) << LineasMenu.back();
  EXPECT_GT(contador.informes, 2 * kInforme);
  EXPECT_NE(contenido(), antes);
}

// The piers and the deck in a suite of their own, so that both halves of the example run at once.
class PlanosEjemploPilasTablero : public PlanosEjemplo {};

TEST_F(PlanosEjemploPilasTablero, SeTraducenEnLaVentanaDelTraductorYSusMedicionesSuman) {
  abre_proyecto();
  ASSERT_FALSE(HasFatalFailure());
  for (const TrabajoPlanos& t : trabajos_pilas_tablero()) {
    SCOPED_TRACE(t.obra);
    ejecuta_trabajo(t);
    if (HasFatalFailure()) return;
    // The files the runs wrote name the job's files in host form in their headers (the bar data
    // file's title, the scripts' PROMPT, which the CAD shows).
    const fs::path obra = proyecto / t.obra;
    const fs::path origen = fs::path(ruta_host(CarpetaPrograma)) / "ejemplos" / "planos" / t.obra;
    std::vector<std::string> todos, escritos;
    for (const auto& e : fs::recursive_directory_iterator(obra)) {
      if (!e.is_regular_file()) continue;
      const std::string nombre = fs::relative(e.path(), obra).generic_string();
      todos.push_back(nombre);
      if (!fs::exists(origen / nombre)) escritos.push_back(nombre);
    }
    EXPECT_EQ(prueba::cabeceras_con_ruta_sistema(obra, todos, escritos),
              std::vector<std::string>{});
    const std::vector<fs::path> guiones = traduce_guiones(proyecto / t.obra);
    if (HasFatalFailure()) return;
    std::map<fs::path, AuditoriaDxf> auditorias;
    if (!audita_dibujos(t, &auditorias)) GTEST_SKIP() << "python3-ezdxf no está instalado";
    TablasMediciones m;
    for (const fs::path& g : guiones) {
      SCOPED_TRACE(g.filename().string());
      // One entity per drawing line of the script.
      const fs::path dxf = fs::path(g.filename()).replace_extension(".dxf");
      ASSERT_EQ(auditorias.count(dxf), 1u);
      EXPECT_EQ(auditorias[dxf].entidades, entidades_guion_cdl(g));
      comprueba_mediciones(g, m);
    }
    // Both programs schedule their bars.
    EXPECT_GT(m.tablas, 0);
    EXPECT_GT(m.filas, 0);
  }
}

}  // namespace
