// The deck job of the drawing suite's sample project, data/ejemplos/planos/TABLERO.ZIR, run as the
// menu runs it: the job opened from its point file, then every entry of the deck programs with the
// menu's codes (prestress, reinforcement, geometry and plan reinforcement "Crear Todo", the slab
// bar schedule). Each run ends with its own closing box and no line telling of a fault; every
// script the runs wrote translates into a drawing that a DXF reader opens without repairing
// anything, one entity per drawing line of the script; and the schedule's measurement table totals
// each diameter as the sum of its rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/decks/armadura_planta_programa_tablero.hpp"
#include "drawings/decks/armadura_programa_tablero.hpp"
#include "drawings/decks/despiece_programa_tablero.hpp"
#include "drawings/decks/geometria_programa_tablero.hpp"
#include "drawings/decks/pretensado_programa_tablero.hpp"
#include "drawings/decks/reinforcement/cuadro_despiece_tablero.hpp"
#include "drawings/detailing/etiquetas_barras.hpp"
#include "drawings/shell/directorios_planos.hpp"
#include "drawings/shell/menu_planos.hpp"
#include "common/tests/huellas_archivos.hpp"
#include "drawings/shell/tests/ayuda_guiones_cdl.hpp"
#include "drawings/shell/traductor_cdl.hpp"
#include "dxf/ajustes_dxf.hpp"
#include "dxf/entidades_dxf.hpp"
#include "dxf/tests/ayuda_auditoria_dxf.hpp"

namespace {

namespace fs = std::filesystem;

// Memo texts that tell of a fault in the data (the readers' and the chain's own wording).
const char* const kFaltasMemoEjemploTablero[] = {
    "Error",     "ERROR",        "No existe",   "No EXISTE",  "no existe",     "Falta",
    "falta",     "no contemplado", "No se encontr", "No se encuentr", "no válido",
    "no numérico", "supera el máximo", "no se genera", "detenido", "Demasiad"};

class EjemploTablero : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    reinicia_ajustes_dxf();
    avisos_registrados().limpia();
    CarpetaPrograma = ruta_sistema(fs::path(RAIZ_FUENTES) / "data");
    fs::copy(fs::path(RAIZ_FUENTES) / "data/ejemplos/planos/TABLERO.ZIR", host("TABLERO.ZIR"),
             fs::copy_options::recursive);
    AlEscribirMensajeMenu = [this](const std::string& l) { memo.push_back(l); };
    carga_ajustes_dxf_inicio();
    instala_programa_pretensado_tablero();
    instala_programa_armadura_tablero();
    instala_programa_geometria_tablero();
    instala_programa_armadura_planta_tablero();
    instala_programa_despiece_tablero();
    abre_obra_planos(host("TABLERO.ZIR/TABLERO.dat").string());
  }
  void TearDown() override {
    reinicia_ajustes_dxf();
    reinicia_menu_planos();
    avisos_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }

  std::vector<std::string> faltas_memo() const {
    std::vector<std::string> faltas;
    for (const std::string& l : memo)
      for (const char* f : kFaltasMemoEjemploTablero)
        if (l.find(f) != std::string::npos) {
          faltas.push_back(l);
          break;
        }
    return faltas;
  }
  // The files of the job folder with extension `ext` (any case).
  std::set<std::string> archivos(const std::string& ext) const {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(host("TABLERO.ZIR"))) {
      std::string x = e.path().extension().string();
      for (char& c : x) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      if (e.is_regular_file() && x == ext) r.insert(e.path().filename().string());
    }
    return r;
  }

  std::vector<std::string> memo;
};

// The menu's entries of the five deck groups with the codes a slab deck is drawn with ("Crear
// Todo", and "Crear Losas" of the bar schedule), each with the closing box it shows and the
// scripts it writes.
struct EntradaEjemploTablero {
  const char* entrada;
  void (*corre)();
  const char* caja;
  std::set<std::string> guiones;
};
const EntradaEjemploTablero kEntradasEjemploTablero[] = {
    {"Geometría del Pretensado", [] { ConductoresPlanos.crea_cdl_pretensado_tablero(21); },
     "Se ha finalizado la creación de archivos CDL, ZUzi1",
     {"TABLERO-A1.CDL", "TABLERO-C1.CDL", "TABLERO-D1.CDL", "TABLERO-E1.CDL", "TABLERO-F1.CDL"}},
    {"Armadura del Tablero", [] { ConductoresPlanos.crea_cdl_armadura_tablero(21); },
     "Se ha finalizado la creación de Archivos CDL, ZEze2",
     {"TABLERO-A2.CDL", "TABLERO-B2.CDL", "TABLERO-D2.CDL"}},
    {"Geometría del Tablero", [] { ConductoresPlanos.crea_cdl_geometria_tablero(21); },
     "Se han creado los archivos CDL, DEvo3",
     {"TABLERO-B3.CDL", "TABLERO-C3.CDL", "TABLERO-D3.CDL", "TABLERO-F3.CDL", "TABLERO-G3.CDL"}},
    // The supports are skewed: the diaphragms get their own plans.
    {"Armadura del Tablero en planta",
     [] { ConductoresPlanos.crea_cdl_armadura_planta_tablero(21); },
     "Se ha conluido la creación de Archivos CDL , DUde4",
     {"TABLEROLSU.CDL", "TABLEROLIN.CDL", "TABLERORES.CDL", "TABLEROREI.CDL"}},
    {"Despiece del Tablero",
     [] {
       int o = kCodigoDespieceLosas;
       ConductoresPlanos.crea_despiece_tablero(o);
     },
     "Se ha concluido la creación del despiece CDL, VOvi7", {"TABLERODES.CDL"}},
};

TEST_F(EjemploTablero, EveryEntryDrawsTheDeckCleanly) {
  std::set<std::string> esperados;
  for (const auto& e : kEntradasEjemploTablero) {
    SCOPED_TRACE(e.entrada);
    memo.clear();
    avisos_registrados().limpia();
    e.corre();
    EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{e.caja});
    esperados.insert(e.guiones.begin(), e.guiones.end());
    EXPECT_EQ(archivos(".CDL"), esperados);
  }

  std::vector<std::string> guiones;
  for (const auto& f : esperados) guiones.push_back(sistema("TABLERO.ZIR\\" + f));
  const auto r = traduce_archivos_cdl(guiones, ruta_sistema(RAIZ_FUENTES) + "\\data\\baseDxf.dxf");
  ASSERT_EQ(r.size(), guiones.size());
  for (const auto& x : r) EXPECT_EQ(x.Estado, 0) << x.ArchivoCdl << ": " << x.Texto;
  for (const auto& f : esperados) {
    SCOPED_TRACE(f);
    const fs::path cdl = host("TABLERO.ZIR/" + f);
    if (!comprueba_traduccion_cdl(cdl, fs::path(cdl).replace_extension(".dxf")))
      GTEST_SKIP() << "python3-ezdxf no está instalado";
    EXPECT_GT(entidades_guion_cdl(cdl)["LINE"], 5);
  }
}

// One TEXT line of a script: its insertion point and its text.
struct TextoGuionTablero {
  double x = 0.0, y = 0.0;
  std::string texto;
};

std::vector<TextoGuionTablero> textos_guion_tablero(const fs::path& cdl) {
  std::ifstream f(cdl, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(f), {}};
  const std::string guion = cp1252_a_utf8(bytes);
  std::vector<TextoGuionTablero> r;
  const std::regex texto(R"re(^TEXT ([-0-9.]+),([-0-9.]+),"([^"]*)",)re");
  std::istringstream lineas(guion);
  for (std::string l; std::getline(lineas, l);) {
    std::smatch m;
    if (std::regex_search(l, m, texto))
      r.push_back({std::stod(m[1].str()), std::stod(m[2].str()), m[3].str()});
  }
  return r;
}

// The text at (x, y) of a script, "" when there is none.
std::string texto_en_tablero(const std::vector<TextoGuionTablero>& t, double x, double y) {
  for (const auto& e : t)
    if (std::fabs(e.x - x) < 1e-3 && std::fabs(e.y - y) < 1e-3) return e.texto;
  return "";
}

// A number of a text between blanks; NaN when it is none.
double numero_tablero(std::string t) {
  const auto blanco = [](unsigned char c) { return std::isspace(c) != 0; };
  while (!t.empty() && blanco(static_cast<unsigned char>(t.back()))) t.pop_back();
  t.erase(0, std::min(t.size(), t.find_first_not_of(" \t")));
  double v = 0.0;
  return !t.empty() && convierte_real(t, v) ? v : std::nan("");
}

// The slab schedule of the example: the measurement table's rows put each bar group's total length
// in the column of its diameter (x = 2.55 + k), Ø14 included; the row "Suma L por Ø (m)" holds each
// column's sum, the next ones the weight per metre and the weight, the last the overall weight; and
// the quantity file "<job>.Med" holds the same groups.
TEST_F(EjemploTablero, ScheduleTotalsEachDiameterAsTheSumOfItsRows) {
  kEntradasEjemploTablero[4].corre();
  ASSERT_EQ(avisos_registrados().textos(),
            std::vector<std::string>{kEntradasEjemploTablero[4].caja});
  const auto t = textos_guion_tablero(host("TABLERO.ZIR/TABLERODES.CDL"));

  double y_cabecera = 0.0, y_sumas = 0.0;
  for (const auto& e : t) {
    if (e.texto == " Pos   Cant  Ø    Long. ") y_cabecera = e.y;
    if (e.texto == "  Suma L por Ø (m)   ") y_sumas = e.y;
  }
  ASSERT_LT(y_sumas, y_cabecera);

  std::map<int, double> suma_filas;       // by diameter, the printed row totals
  std::map<int, double> suma_mediciones;  // by diameter, quantity x length of "<job>.Med"
  std::map<int, int> filas;
  int filas_cuadro = 0;
  for (const auto& e : t) {
    if (std::fabs(e.x - 0.15) > 1e-3 || e.y >= y_cabecera || e.y <= y_sumas) continue;
    SCOPED_TRACE(e.texto);
    ++filas_cuadro;
    const int d = static_cast<int>(numero_tablero(texto_en_tablero(t, 1.35, e.y)));
    const double cantidad = numero_tablero(texto_en_tablero(t, 0.75, e.y));
    const double longitud = numero_tablero(texto_en_tablero(t, 1.75, e.y));
    const int* k =
        std::find(std::begin(kDiametrosCuadroTablero), std::end(kDiametrosCuadroTablero), d);
    ASSERT_NE(k, std::end(kDiametrosCuadroTablero)) << "Ø" << d << " sin columna";
    const double x = 2.55 + static_cast<double>(k - std::begin(kDiametrosCuadroTablero));
    const double total = numero_tablero(texto_en_tablero(t, x, e.y));
    EXPECT_NEAR(total, cantidad * longitud, 0.006) << "Ø" << d;
    suma_filas[d] += total;
    ++filas[d];
  }
  EXPECT_GT(filas[14], 0);  // the example has Ø14 bars (the web faces)

  double peso = 0.0;
  for (int k = 0; k < kColumnasCuadroTablero; ++k) {
    const int d = kDiametrosCuadroTablero[k];
    SCOPED_TRACE(d);
    const std::string suma = texto_en_tablero(t, 2.55 + k, y_sumas);
    if (!filas.count(d)) {
      EXPECT_EQ(suma, "");
      continue;
    }
    EXPECT_NEAR(numero_tablero(suma), suma_filas[d], 0.006);
    const double w = std::numbers::pi * d * d / 4.0 * 0.785 / 100.0;
    EXPECT_EQ(texto_en_tablero(t, 2.55 + k, y_sumas - 0.3), formatea_fijo(w, 2));
    const double kg = numero_tablero(texto_en_tablero(t, 2.55 + k, y_sumas - 0.6));
    EXPECT_NEAR(kg, numero_tablero(suma) * w, 0.006);
    peso += kg;
  }
  const std::string total = texto_en_tablero(t, 2.25, y_sumas - 1.2);
  EXPECT_NEAR(numero_tablero(total.substr(0, total.find(' '))), peso, 0.01 * filas.size());

  // "AEH500        ,  pos, cant,diam. ,  longitud,"
  std::ifstream med(host("TABLERO.ZIR/TABLERO.Med"));
  int lineas_med = 0;
  for (std::string l; std::getline(med, l);) {
    std::vector<double> campos;
    std::istringstream c(l.substr(l.find(',') + 1));
    for (std::string v; std::getline(c, v, ',');)
      if (v.find_first_not_of(" \r") != std::string::npos) campos.push_back(numero_tablero(v));
    ASSERT_EQ(campos.size(), 4u) << l;
    suma_mediciones[static_cast<int>(campos[2])] += campos[1] * campos[3];
    ++lineas_med;
  }
  EXPECT_EQ(lineas_med, filas_cuadro);
  for (const auto& [d, suma] : suma_filas)
    EXPECT_NEAR(suma_mediciones[d], suma, 0.01 * filas[d]) << d;
}

// The schedule's other two entries do not fit a slab job: "Crear Mixtas" needs the composite
// sections' outline file and "Otros" the data file's "**DESPIECE" block. Each run stops before
// writing anything, with one box naming what is missing (the host path of the file) as its reason,
// and no closing box (both once closed as concluded after memo lines only).
TEST_F(EjemploTablero, ScheduleEntriesForOtherDecksStopNamingWhatIsMissing) {
  const std::string carpeta = ruta_pantalla(sistema("TABLERO.ZIR"));
  const struct {
    int opcion;
    std::string motivo;
  } casos[] = {
      {kCodigoDespieceMixtas,
       "no existe el archivo de puntos de las secciones mixtas " + carpeta +
           "/TABLERO.re7: el despiece de un tablero mixto lo necesita (un tablero de losa se "
           "despieza con Crear Losas)"},
      {kCodigoDespieceOtros, "falta **DESPIECE en el archivo de datos " + carpeta +
                                 "/TABLERO.dat: es el bloque de los elementos que despieza Otros"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opcion);
    memo.clear();
    avisos_registrados().limpia();
    int opcion = c.opcion;
    try {
      ConductoresPlanos.crea_despiece_tablero(opcion);
      ADD_FAILURE() << "la ejecución no se detuvo";
    } catch (const Detencion& d) {
      EXPECT_EQ(std::string(d.what()), c.motivo);
    }
    EXPECT_EQ(avisos_registrados().textos(), std::vector<std::string>{c.motivo});
    EXPECT_EQ(faltas_memo(), std::vector<std::string>{});
    EXPECT_EQ(archivos(".CDL"), std::set<std::string>{});
  }
}

// The files of the runs before their file work was kept in memory: the same bytes since.
const std::map<std::string, HuellaArchivo> kHuellasEjemploTablero = {
    {"SeguimientoTABLERO.err", {18050, 0x71d68973c3d0a7c3ull}},
    {"TABLERO-A1.CDL", {23706, 0x27ef37d45bcac653ull}},
    {"TABLERO-A2.CDL", {39550, 0x81b273261b919810ull}},
    {"TABLERO-B2.CDL", {60869, 0x9be9b54e6ab1cb90ull}},
    {"TABLERO-B3.CDL", {14245, 0x2f07fdbce3bafebaull}},
    {"TABLERO-C1.CDL", {42578, 0x9a85f32bec3b47bbull}},
    {"TABLERO-C3.CDL", {28055, 0xa4a50177736bd4e7ull}},
    {"TABLERO-D1.CDL", {20542, 0xc0d788ac25d85aedull}},
    {"TABLERO-D2.CDL", {8540, 0xb100ccf8e6e3d147ull}},
    {"TABLERO-D3.CDL", {8540, 0xb100ccf8e6e3d147ull}},
    {"TABLERO-E1.CDL", {10478, 0x5ec0aea8b9c630f1ull}},
    {"TABLERO-F1.CDL", {13781, 0xd9c4442db962e0fbull}},
    {"TABLERO-F3.CDL", {13073, 0x4aff7b4e4b91c84eull}},
    {"TABLERO-G3.CDL", {2577, 0x31692831031e0a40ull}},
    {"TABLERO.Int", {303, 0xfbd39b5964b06801ull}},
    {"TABLERO.Med", {1974, 0xa2c91ee56a57d60full}},
    {"TABLERO.PRL", {1237, 0x3f8bdfe3f624015cull}},
    {"TABLERO.Re0", {935, 0x453c073d1c4b8d78ull}},
    {"TABLERO.Rio", {163, 0xb1e42fe9892fd387ull}},
    {"TABLERO.cpa", {519, 0x784c4e6ee03f6cf8ull}},
    {"TABLERO.dat", {3031, 0xcb601e7bfbadf7c2ull}},
    {"TABLERO.hue", {431, 0x55922ce0581d7f88ull}},
    {"TABLERO.re1", {472, 0xddfbc08a22bc3a98ull}},
    {"TABLERODES.CDL", {59018, 0xc3bc2d05de78c05aull}},
    {"TABLEROLIN.CDL", {95178, 0x38aac8cab082ffeaull}},
    {"TABLEROLSU.CDL", {65702, 0xca1465fcc7feb8afull}},
    {"TABLEROR.Alg", {1415, 0x0a0ab910640d75abull}},
    {"TABLEROREI.CDL", {30231, 0xb205dee1ffa160b6ull}},
    {"TABLERORES.CDL", {24387, 0x7a0739028134d176ull}},
    {"TABLEROr.rep", {5662, 0x8149aad039737d60ull}},
    {"despiagr.txt", {3721, 0x589f3731482f1fcaull}},
    {"despiece.txt", {4139, 0xc783942e822ef4acull}},
    {"ptosxy.txt", {189, 0x40d8500d71e60f95ull}},
    {"toto.txt", {22, 0xad3138fef57dd153ull}},
    {"totorio.txt", {10, 0x6389f08c61f6b611ull}},
};

// The five entries leave every file with the bytes it had before: the scripts, the schedule, the
// intermediate files and the tracking log.
TEST_F(EjemploTablero, LasCincoEntradasEscribenLosMismosArchivos) {
  // The segment labels' anchors, drawn by lot at every run, from a fixed sequence.
  int sorteo = 0;
  fija_generador_marca_tramo([sorteo]() mutable { return 1 + sorteo++ % 9; });
  // The drawings' handles count from the first entity of the process.
  reinicia_contador_entidades_dxf();
  for (const auto& e : kEntradasEjemploTablero) e.corre();
  fija_generador_marca_tramo({});
  EXPECT_EQ(huellas_carpeta(host("TABLERO.ZIR"), {host("TABLERO.ZIR").parent_path()}),
            kHuellasEjemploTablero);
}

}  // namespace
