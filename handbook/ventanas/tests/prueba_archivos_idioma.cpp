// The language files of the program folder, data/IDIOMAS/textos*.txt, against what their readers
// take: Windows-1252 bytes with CR LF line ends; every block the interface-text applier and the
// windows seek, ended where its reader stops; the fixed line counts (107 menu captions, 39 tab
// captions …); "[Messages]" reaching the highest text number the code reads; grid-title blocks no
// longer than their grids (a longer block is an index error that stops the applier); the ini
// sections read by key ("MessagesUnions" without a gap, "DBGrid1", "PropTornillos", "General"),
// read with the suite's own ini reader. Last, the Spanish file applied by the program's own
// applier to the main window and the windows it titles, and its joint messages loaded.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/ini.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "ui/servicios.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::lee;

// Highest number of "[Messages]" that is read (TextosIdioma): the windows name texts up to 274,
// the code tables of Normas\NDPs.txt hold numbers from 300 to 348.
constexpr int kUltimoTexto = 348;
// Highest key of "MessagesUnions" that the code reads (MensajesUniones).
constexpr int kUltimoMensajeUniones = 311;

// How the reader of a block finds its end.
enum class Fin {
  Ninguno,  // a fixed number of lines and no end line
  Valor,    // a value "EOCab" (message, title and grid-title lists)
  Clave,    // a key containing "EOCab" (trees and radio groups)
  Linea,    // a line containing "EOCab" (rich text)
};

// How the header is found: the first line that begins with it (logged search) or that contains it.
enum class Busqueda { Empieza, Contiene };

struct Bloque {
  const char* cabecera;
  Fin fin;
  Busqueda busqueda;
  int lineas_minimas;  // lines before the end line
  int lineas_maximas;  // -1: no limit
};

// Every block sought in the language file, with the lines its reader takes.
const Bloque kBloques[] = {
    {"[Titulo]", Fin::Ninguno, Busqueda::Empieza, 1, 1},
    {"[PanelPropiedades]", Fin::Ninguno, Busqueda::Empieza, 1, 1},
    {"[MainMenu1]", Fin::Valor, Busqueda::Empieza, 107, 107},
    {"[PageControls]", Fin::Valor, Busqueda::Empieza, 39, 39},
    {"[Messages]", Fin::Valor, Busqueda::Empieza, kUltimoTexto + 1, -1},
    {"[TitulosGenericos]", Fin::Valor, Busqueda::Empieza, 1, -1},
    {"[StatusBar1.Panels[0]]", Fin::Valor, Busqueda::Empieza, 2, 2},
    {"[CondApoyo kN m]", Fin::Valor, Busqueda::Empieza, 3, 3},
    {"[RadioGroupELU1]", Fin::Clave, Busqueda::Empieza, 6, 6},
    {"[ValueListEditorLi1]", Fin::Valor, Busqueda::Empieza, 2, 2},
    {"[TreeView1]", Fin::Clave, Busqueda::Empieza, 10, 10},
    {"[RadioGroup1]", Fin::Clave, Busqueda::Empieza, 6, 6},
    {"[RadioGroupVerSec1]", Fin::Clave, Busqueda::Empieza, 5, 5},
    {"[GOLTF1.RichEditDurab2]", Fin::Linea, Busqueda::Contiene, 1, -1},
    {"[RegistroEdiciones1.RichEdit1]", Fin::Linea, Busqueda::Contiene, 1, -1},
    {"[GoltF1.TreeView1]", Fin::Clave, Busqueda::Contiene, 1, -1},
    {"[AcercaDe.RichEdit1]", Fin::Linea, Busqueda::Empieza, 1, -1},
    {"[Creditos1F.RichEdit1]", Fin::Linea, Busqueda::Empieza, 1, -1},
};

struct Rejilla {
  const char* cabecera;
  int columnas;  // columns of the smallest grid the block titles
};

// Grid-title blocks and the column count of the grids they title.
const Rejilla kRejillas[] = {
    {"[DBGrid1]", 38},            {"[DBGrid1L]", 38},
    {"[DBGrid2]", 7},             {"[DBGrid6]", 14},
    {"[DBGridLoads1]", 9},        {"[DBGridDespl1]", 7},
    {"[DBGridEsf1]", 7},          {"[DBGridRea1]", 6},
    {"[DBGridProp1]", 15},        {"[DBGridApoyos1]", 6},
    {"[DBGridGeom1]", 5},         {"[SecsParamDBGrid1]", 5},
    {"[PropHormDBGrid1]", 15},    {"[PropHormDBGrid2]", 6},
    {"[PropAEDBGrid1]", 5},       {"[PropAEDBGrid1-CT]", 5},
    {"[PropAPDBGrid1]", 4},       {"[PropAPDBGrid2]", 8},
    {"[DBGrid3EcConst]", 3},      {"[DBGridELU1]", 10},
    {"[DBGridELS1]", 7},          {"[DBGridELU01]", 2},
    {"[DBGridELU3]", 9},          {"[DBGridNM1]", 10},
    {"[DBGridNM2]", 4},           {"[TFrameELU3.DBGrid1]", 10},
    {"[TFrameELU3.DBGrid2]", 5},  {"[DurabDBGrid1]", 4},
    {"[DurabDBGrid3]", 10},       {"[DurabDBGrid4]", 5},
    {"[ClaseGenDBGrid1]", 4},     {"[DBGridFuego1]", 16},
    {"[DBGridFuego3]", 8},        {"[DBGridFuego6]", 2},
    {"[TFrameUnionesSoldFr.DBGrid1]", 10},
    {"[TFrameUnionesSoldFr.DBGrid2]", 2},
    {"[TFrameUnionesSoldFr.DBGrid3]", 10},
    {"[TFrameUnionesSoldFr.LTDBGrid1]", 15},
    {"[DBGridDistTR]", 27},       {"[DBGridEluEsfTR]", 5},
    {"[DBGridEluResTR]", 6},      {"[DBGridEluResTR_L]", 6},
    {"[DBGridEluPalanca]", 4},    {"[DBGridEluArm]", 7},
    {"[DBGridEluEsfLosa]", 10},   {"[DBGridEluResLosa]", 10},
    {"[DBGridEluEsfPerfil]", 7},  {"[DBGridEluResPerfil]", 7},
    {"[DBGridEluEquilibrio]", 3},
};

// The stored language files: every data/IDIOMAS/textos*.txt.
std::vector<fs::path> archivos_idioma() {
  std::vector<fs::path> r;
  const fs::path carpeta = prueba_app::carpeta_datos() / "IDIOMAS";
  if (!fs::is_directory(carpeta)) return r;
  for (const auto& e : fs::directory_iterator(carpeta)) {
    const std::string nombre = e.path().filename().string();
    if (nombre.rfind("textos", 0) == 0 && nombre.size() > 4 &&
        nombre.substr(nombre.size() - 4) == ".txt")
      r.push_back(e.path());
  }
  std::sort(r.begin(), r.end());
  return r;
}

// The lines of a file without their CR LF.
std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> r;
  std::size_t i = 0;
  while (i < texto.size()) {
    std::size_t fin = texto.find('\n', i);
    if (fin == std::string::npos) fin = texto.size();
    std::string l = texto.substr(i, fin - i);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    r.push_back(l);
    i = fin + 1;
  }
  return r;
}

std::string recorta(const std::string& s) {
  const auto a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Key and value as the block readers split a line: at the first "=", the value without the
// blanks that follow the "=".
std::string clave(const std::string& l) { return recorta(recorta(l).substr(0, l.find('='))); }
std::string valor(const std::string& l) {
  const auto igual = l.find('=');
  return igual == std::string::npos ? "" : recorta(l.substr(igual + 1));
}

bool es_cabecera(const std::string& l) { return !l.empty() && l.front() == '['; }

// The lines of a block up to its end line (excluded); nullopt when the header is missing or the
// block runs into the next header or the end of the file without its end line.
std::optional<std::vector<std::string>> lee_bloque(const std::vector<std::string>& ls,
                                                   const std::string& cabecera, Fin fin,
                                                   Busqueda busqueda, int fijas = 0) {
  auto inicio = std::find_if(ls.begin(), ls.end(), [&](const std::string& l) {
    return busqueda == Busqueda::Empieza ? l.rfind(cabecera, 0) == 0
                                         : l.find(cabecera) != std::string::npos;
  });
  if (inicio == ls.end()) return std::nullopt;
  std::vector<std::string> r;
  for (auto it = inicio + 1; it != ls.end(); ++it) {
    const std::string& l = *it;
    if (fin == Fin::Ninguno && static_cast<int>(r.size()) == fijas) return r;
    const bool final = (fin == Fin::Valor && valor(l) == "EOCab") ||
                       (fin == Fin::Clave && clave(l).find("EOCab") != std::string::npos) ||
                       (fin == Fin::Linea && l.find("EOCab") != std::string::npos);
    if (final) return r;
    if (es_cabecera(l)) return std::nullopt;
    r.push_back(l);
  }
  if (fin == Fin::Ninguno && static_cast<int>(r.size()) == fijas) return r;
  return std::nullopt;
}

std::string nombre(const fs::path& p) { return p.filename().string(); }

TEST(PruebaArchivosIdioma, LaCarpetaDelProgramaLlevaElArchivoEspanolYSuCopiaActiva) {
  const fs::path carpeta = prueba_app::carpeta_datos() / "IDIOMAS";
  ASSERT_TRUE(fs::exists(carpeta / "textos.esp.txt"));
  ASSERT_TRUE(fs::exists(carpeta / "textos.txt"));
  EXPECT_EQ(lee(carpeta / "textos.txt"), lee(carpeta / "textos.esp.txt"));
}

TEST(PruebaArchivosIdioma, CadaArchivoEstaEnWindows1252ConFinesDeLineaCrLf) {
  // Bytes that Windows-1252 leaves undefined; a file holding them was written in another encoding.
  const std::string indefinidos = "\x81\x8D\x8F\x90\x9D";
  for (const fs::path& p : archivos_idioma()) {
    SCOPED_TRACE(nombre(p));
    const std::string texto = lee(p);
    ASSERT_FALSE(texto.empty());
    EXPECT_EQ(texto.find_first_of(indefinidos), std::string::npos);
    EXPECT_EQ(texto.find('\0'), std::string::npos);
    EXPECT_EQ(texto.back(), '\n') << "the last line is ended too";
    for (std::size_t i = 0; i < texto.size(); ++i) {
      if (texto[i] == '\n') {
        ASSERT_TRUE(i > 0 && texto[i - 1] == '\r') << "bare LF at byte " << i;
      }
      if (texto[i] == '\r') {
        ASSERT_TRUE(i + 1 < texto.size() && texto[i + 1] == '\n') << "bare CR at byte " << i;
      }
    }
    // The UTF-8 form of an accented letter (0xC3 then 0x80-0xBF) means the file was not encoded.
    EXPECT_EQ(texto.find("\xC3\xA1"), std::string::npos);
    EXPECT_EQ(texto.find("\xC3\xB3"), std::string::npos);
  }
}

TEST(PruebaArchivosIdioma, CadaBloqueEstaYTerminaDondeSeParaSuLector) {
  for (const fs::path& p : archivos_idioma()) {
    const std::vector<std::string> ls = lineas(lee(p));
    for (const Bloque& b : kBloques) {
      SCOPED_TRACE(nombre(p) + " " + b.cabecera);
      const auto bloque = lee_bloque(ls, b.cabecera, b.fin, b.busqueda, b.lineas_minimas);
      ASSERT_TRUE(bloque.has_value()) << "missing, or without its end line";
      EXPECT_GE(static_cast<int>(bloque->size()), b.lineas_minimas);
      if (b.lineas_maximas >= 0) {
        EXPECT_LE(static_cast<int>(bloque->size()), b.lineas_maximas);
      }
    }
  }
}

TEST(PruebaArchivosIdioma, LosTextosQueLeeElCodigoNoEstanVacios) {
  for (const fs::path& p : archivos_idioma()) {
    const std::vector<std::string> ls = lineas(lee(p));
    SCOPED_TRACE(nombre(p));
    const auto mensajes = lee_bloque(ls, "[Messages]", Fin::Valor, Busqueda::Empieza);
    ASSERT_TRUE(mensajes.has_value());
    for (int n = 0; n <= kUltimoTexto && n < static_cast<int>(mensajes->size()); ++n)
      EXPECT_FALSE(valor((*mensajes)[n]).empty()) << "text " << n;
    // The menu captions are the text between the first and the second "=".
    const auto menu = lee_bloque(ls, "[MainMenu1]", Fin::Valor, Busqueda::Empieza);
    ASSERT_TRUE(menu.has_value());
    for (const std::string& l : *menu) EXPECT_FALSE(valor(l).substr(0, valor(l).find('=')).empty());
    // The start re-applies the texts unless the properties-panel title contains "rop".
    const auto panel = lee_bloque(ls, "[PanelPropiedades]", Fin::Ninguno, Busqueda::Empieza, 1);
    ASSERT_TRUE(panel.has_value());
    EXPECT_NE(valor(panel->front()).find("rop"), std::string::npos);
  }
}

TEST(PruebaArchivosIdioma, NingunBloqueDeTitulosExcedeSuRejilla) {
  for (const fs::path& p : archivos_idioma()) {
    const std::vector<std::string> ls = lineas(lee(p));
    for (const Rejilla& r : kRejillas) {
      SCOPED_TRACE(nombre(p) + " " + r.cabecera);
      const auto bloque = lee_bloque(ls, r.cabecera, Fin::Valor, Busqueda::Empieza);
      ASSERT_TRUE(bloque.has_value()) << "missing, or without its end line";
      EXPECT_GE(bloque->size(), 1u);
      EXPECT_LE(static_cast<int>(bloque->size()), r.columnas);
    }
  }
}

TEST(PruebaArchivosIdioma, LasSeccionesIniLlevanCadaClaveQueTomanSusLectores) {
  for (const fs::path& p : archivos_idioma()) {
    SCOPED_TRACE(nombre(p));
    const std::string archivo = ruta_sistema(p);
    // The joint messages are read key by key until the first empty one: no gap is allowed.
    for (int n = 1; n <= kUltimoMensajeUniones; ++n)
      ASSERT_FALSE(lee_valor_ini(archivo, "MessagesUnions", std::to_string(n)).empty())
          << "MessagesUnions key " << n;
    // A value "a#section#key" would be looked up elsewhere: the texts hold no "#".
    for (int n = 1; n <= kUltimoMensajeUniones; ++n)
      EXPECT_EQ(lee_valor_ini(archivo, "MessagesUnions", std::to_string(n)).find('#'),
                std::string::npos)
          << "MessagesUnions key " << n;
    for (int n = 1; n <= 29; ++n)
      EXPECT_FALSE(lee_valor_ini(archivo, "DBGrid1", "Column[" + std::to_string(n) + "]").empty())
          << "DBGrid1 Column[" << n << "]";
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22})
      EXPECT_FALSE(
          lee_valor_ini(archivo, "PropTornillos", "Column[" + std::to_string(n) + "]").empty())
          << "PropTornillos Column[" << n << "]";
    EXPECT_FALSE(lee_valor_ini(archivo, "General", "IdImg").empty());
  }
}

TEST(PruebaArchivosIdioma, ElArchivoEspanolConservaLasPalabrasQueComparaElPrograma) {
  const std::string archivo =
      ruta_sistema(prueba_app::carpeta_datos() / "IDIOMAS" / "textos.esp.txt");
  // The joint results write these words and the frame compares with them.
  EXPECT_EQ(lee_valor_ini(archivo, "MessagesUnions", "152"), "VÁLIDO");
  EXPECT_EQ(lee_valor_ini(archivo, "MessagesUnions", "153"), "(VÁLIDO)");
  EXPECT_EQ(lee_valor_ini(archivo, "MessagesUnions", "154"), "NO VÁLIDO");
  EXPECT_EQ(lee_valor_ini(archivo, "MessagesUnions", "83"), "Enviar a Portapapeles");
  EXPECT_EQ(lee_valor_ini(archivo, "General", "IdImg"), "ESP");
  // The compact switch is set from an answer whose first letter is that of text 84.
  const auto mensajes =
      lee_bloque(lineas(lee(prueba_app::carpeta_datos() / "IDIOMAS" / "textos.esp.txt")),
                 "[Messages]", Fin::Valor, Busqueda::Empieza);
  ASSERT_TRUE(mensajes.has_value());
  ASSERT_GT(mensajes->size(), 84u);
  EXPECT_EQ(valor((*mensajes)[84]).substr(0, 1), "N");
  EXPECT_NE(valor((*mensajes)[83]).substr(0, 1), "N");
}

// The program folder as shipped, with the windows the applier titles.
class IdiomaAplicado : public PruebaApp, protected prueba_app::VentanasTituladas {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    apunta();
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
    app::ArchivoTextos = CarpetaPrograma + "\\IDIOMAS\\textos.esp.txt";
  }
};

TEST_F(IdiomaAplicado, ElArchivoEspanolSeAplicaEnteroYTitulaLaVentanaPrincipal) {
  ASSERT_NO_THROW(app::aplica_textos_ventana_principal(app::ArchivoTextos, CarpetaPrograma));
  EXPECT_TRUE(ui::servicios_registrados().pedidos.empty());
  ASSERT_GT(app::TextosIdioma.Count(), kUltimoTexto);
  EXPECT_EQ(app::TextosIdioma[84], "No");
  EXPECT_EQ(ventana.RegistrodeEdiciones1->Caption, "Registro de Ediciones");
  EXPECT_EQ(ventana.Caption.rfind("GOLT - ", 0), 0u);
  ASSERT_GT(app::TextosNormas.Count(), 1);
  EXPECT_EQ(app::TextosNormas[0], "Eurocódigos");

  modulo_mensajes.CargaMensajesUniones();
  ASSERT_GT(app::MensajesUniones.Count(), kUltimoMensajeUniones);
  EXPECT_EQ(app::MensajesUniones[154], "NO VÁLIDO");
}

}  // namespace
