// The program folder's national-parameter files and default sections, as stored in data/:
// every national-parameter file carries every block of the active file "NDPs.txt" (applying a
// configuration copies one over it, so none may lose a block) and the blocks its readers take,
// each ended by "EOCab", with values its readers can read; the default sections are exactly what
// the section writer makes of them (regenerate with genera_secciones data/Secciones) and read
// back with the catalogue areas of their profiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/tests/ayuda_app.hpp"
#include "common/ini.hpp"
#include "common/ruta.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/secciones_defecto.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kDatos = prueba_app::carpeta_datos();

using prueba_app::lee;

// Lines of a CR LF file (the last one ended too); `bien_terminado` false otherwise.
std::vector<std::string> lineas(const fs::path& p, bool& bien_terminado) {
  const std::string texto = lee(p);
  std::vector<std::string> r;
  bien_terminado = !texto.empty();
  std::size_t i = 0;
  while (i < texto.size()) {
    const std::size_t fin = texto.find('\n', i);
    if (fin == std::string::npos || fin == i || texto[fin - 1] != '\r') bien_terminado = false;
    if (fin == std::string::npos) {
      r.push_back(texto.substr(i));
      break;
    }
    r.push_back(texto.substr(i, fin - i - (fin > i && texto[fin - 1] == '\r' ? 1 : 0)));
    i = fin + 1;
  }
  return r;
}

bool es_cabecera(const std::string& l) { return !l.empty() && l.front() == '[' && l.back() == ']'; }

// First blank-separated word after the first "=".
std::string palabra_tras_igual(const std::string& l) {
  const std::size_t igual = l.find('=');
  if (igual == std::string::npos) return "";
  std::istringstream s(l.substr(igual + 1));
  std::string w;
  s >> w;
  return w;
}

bool es_real(const std::string& w, double& v) {
  const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  return ec == std::errc() && p == w.data() + w.size();
}

// Block header -> its content lines up to (not including) the first line holding "EOCab";
// `sin_fin` collects the headers whose block meets another header or the end of the file first.
std::map<std::string, std::vector<std::string>> bloques(const std::vector<std::string>& ls,
                                                        std::set<std::string>& sin_fin) {
  std::map<std::string, std::vector<std::string>> r;
  for (std::size_t i = 0; i < ls.size(); ++i) {
    if (!es_cabecera(ls[i])) continue;
    std::vector<std::string> contenido;
    std::size_t j = i + 1;
    while (j < ls.size() && ls[j].find("EOCab") == std::string::npos && !es_cabecera(ls[j]))
      contenido.push_back(ls[j++]);
    if (j == ls.size() || es_cabecera(ls[j])) sin_fin.insert(ls[i]);
    r.emplace(ls[i], contenido);
  }
  return r;
}

enum class Lineas { valor, lista };
struct BloqueLeido {
  const char* cabecera;
  Lineas tipo;
  int cuenta;  // content lines before "EOCab"
};

// The blocks the handbook's readers take from the active file, with their line kinds.
const BloqueLeido kBloquesLeidos[] = {
    {"[1993-1-5:2007 C.8(1)]", Lineas::valor, 8},
    {"[EAE 19.5.1]", Lineas::valor, 8},
    {"[1993-1-5:2006 5.1]", Lineas::valor, 2},
    {"[EAE 35.5.1]", Lineas::valor, 2},
    {"[1993-1-1:2005 6.1]", Lineas::valor, 3},
    {"[1993-1-8:2005 2.2(2)]", Lineas::valor, 6},  // read in groups of six plus the end line
    {"[EAE 15.3]", Lineas::valor, 3},
    {"[CTE-SE-A 2.3.3]", Lineas::valor, 5},
    {"[1992-1-1:2004 2.3.2.4 Table 2.1N]", Lineas::valor, 2},
    {"[1992-1-1:2004 3.1.6]", Lineas::valor, 2},
    {"[EHE-08 39.4]", Lineas::valor, 2},
    {"[1992-1-1:2004 3.2.7(2).b) Note1]", Lineas::valor, 1},
    {"[1993-1-1:2005 3.2.2]", Lineas::lista, 3},
    {"[1993-1-1:2005 3.2.2(3)P]", Lineas::valor, 1},
    {"[1993-1-1:2005 Table C.2N]", Lineas::lista, 6},
    {"[1993-1-8:2005 Table 3.4]", Lineas::valor, 2},
    {"[CTE-DB-SE-A 8.5.2]", Lineas::valor, 2},
};

std::vector<fs::path> archivos_nacionales() {
  std::vector<fs::path> r;
  for (const auto& e : fs::directory_iterator(kDatos / "Normas"))
    if (e.path().filename().string().rfind("NDPs-", 0) == 0) r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace

TEST(ParametrosNacionales, CadaArchivoLlevaTodosLosBloquesCerradosYLegibles) {
  bool terminado = false;
  std::set<std::string> sin_fin;
  const auto activos = bloques(lineas(kDatos / "Normas" / "NDPs.txt", terminado), sin_fin);
  ASSERT_FALSE(activos.empty());

  const auto nacionales = archivos_nacionales();
  std::set<std::string> nombres;
  for (const auto& p : nacionales) nombres.insert(p.filename().string());
  // Recommended values always; the national files that could be sourced (see data/README.md).
  EXPECT_EQ(nombres, (std::set<std::string>{"NDPs-DE.Txt", "NDPs-EN_Std.Txt", "NDPs-UK.Txt"}));

  for (const auto& p : nacionales) {
    SCOPED_TRACE(p.filename().string());
    std::set<std::string> abiertos;
    const auto ls = lineas(p, terminado);
    EXPECT_TRUE(terminado) << "every line ended by CR LF";
    const auto b = bloques(ls, abiertos);
    EXPECT_TRUE(abiertos.empty()) << *abiertos.begin() << " has no EOCab";
    for (const auto& [cabecera, contenido] : activos) {
      ASSERT_TRUE(b.count(cabecera)) << cabecera << " of NDPs.txt is missing";
      EXPECT_EQ(b.at(cabecera).size(), contenido.size()) << cabecera;
    }
    for (const BloqueLeido& esperado : kBloquesLeidos) {
      SCOPED_TRACE(esperado.cabecera);
      ASSERT_TRUE(b.count(esperado.cabecera));
      const auto& contenido = b.at(esperado.cabecera);
      ASSERT_EQ(static_cast<int>(contenido.size()), esperado.cuenta);
      for (const std::string& l : contenido) {
        const std::string w = palabra_tras_igual(l);
        double v = 0;
        if (esperado.tipo == Lineas::valor)
          EXPECT_TRUE(es_real(w, v) && v > -100 && v < 1000) << l;
        else
          EXPECT_FALSE(w.empty()) << l;
      }
    }
    // The blocks read as ini sections give numbers with the point.
    const std::string archivo = ruta_sistema(p);
    for (const auto& [seccion, clave] :
         std::vector<std::pair<std::string, std::string>>{
             {"1992-1-1:2004 2.3.2.4 Table 2.1N", "GammaS P&T"},
             {"1993-1-8:2005 Table 3.4", "AlphaV"},
             {"1993-1-8:2005 Table 3.4", "K2"},
             {"CTE-DB-SE-A 8.5.2", "AlphaV"},
             {"CTE-DB-SE-A 8.5.2", "K2"}}) {
      double v = 0;
      EXPECT_TRUE(es_real(lee_valor_ini(archivo, seccion, clave), v) && v > 0)
          << seccion << " " << clave;
    }
    EXPECT_EQ(lee_valor_ini(archivo, "1992-1-1:2004 2.3.2.4 Table 2.1N", "GammaS P&T"),
              palabra_tras_igual(b.at("[1992-1-1:2004 2.3.2.4 Table 2.1N]")[1]));
  }
}

// Spot values, against the codes: EN 1993-1-1 6.1 Note 2B, EN 1992-1-1 Table 2.1N and 3.1.6,
// EAE 15.3, CTE DB SE-A 2.3.3 and the two national annexes' chosen values.
TEST(ParametrosNacionales, ValoresDeLasNormasYDeLosAnejos) {
  struct Caso {
    const char* archivo;
    const char* cabecera;
    std::vector<std::string> valores;
  };
  const Caso casos[] = {
      {"NDPs-EN_Std.Txt", "[1993-1-1:2005 6.1]", {"1.00", "1.00", "1.25"}},
      {"NDPs-EN_Std.Txt", "[1993-1-8:2005 2.2(2)]", {"1.25", "1.10", "1.00", "1.00", "1.00", "1.10"}},
      {"NDPs-EN_Std.Txt", "[1992-1-1:2004 2.3.2.4 Table 2.1N]", {"1.5", "1.15"}},
      {"NDPs-EN_Std.Txt", "[1992-1-1:2004 3.1.6]", {"1.00", "1.00"}},
      {"NDPs-EN_Std.Txt", "[1992-1-1:2004 3.2.7(2).b) Note1]", {"0.90"}},
      {"NDPs-EN_Std.Txt", "[1993-1-1:2005 3.2.2]", {"1.10", "15%", "15"}},
      {"NDPs-EN_Std.Txt", "[EAE 15.3]", {"1.05", "1.05", "1.25"}},
      {"NDPs-EN_Std.Txt", "[CTE-SE-A 2.3.3]", {"1.05", "1.05", "1.25", "1.25", "1.10"}},
      {"NDPs-DE.Txt", "[1993-1-1:2005 6.1]", {"1.00", "1.10", "1.25"}},
      {"NDPs-DE.Txt", "[1992-1-1:2004 3.1.6]", {"0.85", "0.85"}},
      {"NDPs-DE.Txt", "[1992-1-1:2004 3.2.7(2).b) Note1]", {"-2.5"}},  // eps_ud = 2.5 %
      {"NDPs-DE.Txt", "[1993-1-1:2005 3.2.2(3)P]", {"500"}},
      {"NDPs-UK.Txt", "[1993-1-1:2005 6.1]", {"1.00", "1.00", "1.10"}},
      {"NDPs-UK.Txt", "[1992-1-1:2004 3.1.6]", {"0.85", "1.00"}},
  };
  for (const Caso& c : casos) {
    bool terminado = false;
    std::set<std::string> sin_fin;
    const auto b = bloques(lineas(kDatos / "Normas" / c.archivo, terminado), sin_fin);
    ASSERT_TRUE(b.count(c.cabecera)) << c.archivo << " " << c.cabecera;
    std::vector<std::string> valores;
    for (const std::string& l : b.at(c.cabecera)) valores.push_back(palabra_tras_igual(l));
    EXPECT_EQ(valores, c.valores) << c.archivo << " " << c.cabecera;
  }
}

// ---------------------------------------------------------------------------------------------
// Default sections

class SeccionesDefecto : public PruebaApp {
 protected:
  void TearDown() override {
    reinicia_lectura_seccion();
    PruebaApp::TearDown();
  }
};

TEST_F(SeccionesDefecto, LosArchivosGuardadosSonLosQueEscribeElGenerador) {
  escribe_secciones_defecto(raiz / "frescas");
  const fs::path guardadas = kDatos / "Secciones";
  std::set<std::string> en_carpeta, esperados;
  for (const auto& e : fs::directory_iterator(raiz / "frescas"))
    en_carpeta.insert(e.path().filename().string());
  for (const std::string& n : nombres_secciones_defecto()) {
    esperados.insert(n);
    const std::string fresco = lee(raiz / "frescas" / n);
    ASSERT_FALSE(fresco.empty()) << n;
    EXPECT_EQ(lee(guardadas / n), fresco)
        << n << ": regenerate with genera_secciones data/Secciones";
  }
  EXPECT_EQ(en_carpeta, esperados) << "no scratch folder left behind";
  std::set<std::string> guardados;
  for (const auto& e : fs::directory_iterator(guardadas))
    guardados.insert(e.path().filename().string());
  EXPECT_EQ(guardados, esperados);
}

// Laid out as a new project holds them, the stored sections read back as the profiles they are
// (catalogue areas, cm2) and their plate sections as a web strip and four slender outstands.
TEST_F(SeccionesDefecto, SeLeenComoEnUnProyecto) {
  const fs::path secciones = raiz / "Secciones";
  fs::create_directories(secciones / "Auxiliar");
  fs::create_directories(raiz / "Materiales");
  for (const std::string& n : nombres_secciones_defecto()) {
    const bool cortante = n.find("-V") != std::string::npos;
    fs::copy_file(kDatos / "Secciones" / n, (cortante ? secciones / "Auxiliar" : secciones) / n);
  }
  {
    TMateriales m;
    m.carpeta = ruta_sistema(raiz / "Materiales");
    m.leyes[1].nombre = "S275";
    m.DefineAceroElastoplastico(1, true, 210000.0, 275.0);
    m.EscribeMaterial(1);
  }
  const std::pair<const char*, double> casos[] = {
      {"SEC0", 28.5}, {"PilarTipo", 78.1}, {"DintelTipo", 53.8}};
  for (const auto& [nombre, area_cm2] : casos) {
    SCOPED_TRACE(nombre);
    for (const bool auxiliar : {false, true}) {
      TSeccion s;
      s.carpeta_seccion = ruta_sistema(secciones) + "\\";
      s.materiales.carpeta = ruta_sistema(raiz / "Materiales");
      s.nombre_archivo = nombre;
      ASSERT_TRUE(s.LeeArchivoSec(false, "", auxiliar, true));
      EXPECT_EQ(s.datos.nombre, std::string(nombre) + (auxiliar ? "-V" : ""));
      EXPECT_EQ(s.datos.tipo, "PMet");
      EXPECT_EQ(s.datos.partes[1].material, "S275");
      if (!auxiliar) {
        ASSERT_EQ(s.datos.num_partes, 1);
        EXPECT_NEAR(s.CalculaArea() * 1e4, area_cm2, 0.01 * area_cm2);
        continue;
      }
      ASSERT_EQ(s.datos.num_partes, 5);
      for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(s.datos.partes[i].es_chapa) << i;
        EXPECT_FALSE(s.datos.partes[i].chapa_compacta) << i;
      }
    }
  }
}
