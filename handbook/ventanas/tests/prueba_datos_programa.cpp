// The program folder's national-parameter files, steel grades and default sections, as stored in
// data/: every national-parameter file carries every block of the active file "NDPs.txt"
// (applying a configuration copies one over it, so none may lose a block) and the blocks its
// readers take, each ended by "EOCab", with values its readers can read; read through the
// handbook's readers, the tables give the codes' values worked by hand (partial factors, concrete
// and bolt factors, fy and fu by thickness, exposure and corrosivity classes, coating systems
// whose layers add up to their total thickness); the default sections are exactly what the
// section writer makes of them (regenerate with genera_secciones data/Secciones) and read back
// with the catalogue areas of their profiles.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/ini.hpp"
#include "common/ruta.hpp"
#include "estado_prontuario/tablas_normas.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/secciones_defecto.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kDatos = prueba_app::carpeta_datos();

using prueba_app::codigo;
using prueba_app::filas;
using prueba_app::lee;

// Lines of a CR LF file (the last one ended too); `bien_terminado` false otherwise.
std::vector<std::string> lineas_crlf(const fs::path& p, bool& bien_terminado) {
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

bool es_cabecera_cerrada(const std::string& l) {
  return !l.empty() && l.front() == '[' && l.back() == ']';
}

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
    if (!es_cabecera_cerrada(ls[i])) continue;
    std::vector<std::string> contenido;
    std::size_t j = i + 1;
    while (j < ls.size() && ls[j].find("EOCab") == std::string::npos && !es_cabecera_cerrada(ls[j]))
      contenido.push_back(ls[j++]);
    if (j == ls.size() || es_cabecera_cerrada(ls[j])) sin_fin.insert(ls[i]);
    r.emplace(ls[i], contenido);
  }
  return r;
}

enum class Lineas { valor, lista, fila };
struct BloqueLeido {
  const char* cabecera;
  Lineas tipo;
  int cuenta;       // content lines before "EOCab"
  int campos = 0;   // fields of a row line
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
    {"[EHE-08 Tabla 8.2.2]", Lineas::fila, 7, 4},
    {"[EHE-08 Tabla 8.2.3.a]", Lineas::fila, 6, 4},
    {"[ISO 12.944-2]", Lineas::fila, 6, 8},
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
  const auto activos = bloques(lineas_crlf(kDatos / "Normas" / "NDPs.txt", terminado), sin_fin);
  ASSERT_FALSE(activos.empty());

  const auto nacionales = archivos_nacionales();
  std::set<std::string> nombres;
  for (const auto& p : nacionales) nombres.insert(p.filename().string());
  // Recommended values and one file for each annex the configuration offers (see
  // data/README.md for the values that could be sourced).
  EXPECT_EQ(nombres, (std::set<std::string>{"NDPs-DE.Txt", "NDPs-EN_Std.Txt", "NDPs-ES.Txt",
                                            "NDPs-FR.Txt", "NDPs-IT.Txt", "NDPs-UK.Txt"}));

  for (const auto& p : nacionales) {
    SCOPED_TRACE(p.filename().string());
    std::set<std::string> abiertos;
    const auto ls = lineas_crlf(p, terminado);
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
        else if (esperado.tipo == Lineas::lista)
          EXPECT_FALSE(w.empty()) << l;
        else
          EXPECT_EQ(std::count(l.begin(), l.end(), '|') + 1, esperado.campos) << l;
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
// EAE 15.3, CTE DB SE-A 2.3.3 and the national annexes' chosen values.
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
      {"NDPs-IT.Txt", "[1993-1-1:2005 6.1]", {"1.05", "1.05", "1.25"}},
  };
  for (const Caso& c : casos) {
    bool terminado = false;
    std::set<std::string> sin_fin;
    const auto b = bloques(lineas_crlf(kDatos / "Normas" / c.archivo, terminado), sin_fin);
    ASSERT_TRUE(b.count(c.cabecera)) << c.archivo << " " << c.cabecera;
    std::vector<std::string> valores;
    for (const std::string& l : b.at(c.cabecera)) valores.push_back(palabra_tras_igual(l));
    EXPECT_EQ(valores, c.valores) << c.archivo << " " << c.cabecera;
  }
}

// ---------------------------------------------------------------------------------------------
// The tables through their readers

// The readers on the program folder as shipped, with 349 numbered language texts ("T0" ...) so
// that a message number shows in the tables.
class LecturaDatosPrograma : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    programa = ruta_sistema(kDatos);
    prueba_app::textos_numerados(349, "T");
    app::DataModule1 = &modulo;
    prueba_app::abre_tabla_texto(tabla, {"A", "B", "C", "D", "E"});
  }
  void TearDown() override {
    app::DataModule1 = nullptr;
    PruebaApp::TearDown();
  }

  std::string programa;
  app::TDataModule1 modulo;
  ui::DataSet tabla;
};

// EN 1993-1-1 6.1 Note 2B and EN 1993-1-8 Table 2.1; EAE 15.3; CTE DB SE-A 2.3.3; EN 1992-1-1
// Table 2.1N (gamma_s), 3.1.6 (alpha_cc = alpha_ct = 1.0 recommended; EHE-08 39.4 takes 1.0);
// EN 1993-1-8 Table 3.4 (alpha_v 0.6 for grades 4.6, 5.6, 8.8; k2 0.9) and CTE DB SE-A 8.5.2
// (0.5 for every grade).
TEST_F(LecturaDatosPrograma, LosFactoresDeCadaCodigoSonLosDeSuNorma) {
  struct Caso {
    const char* nombre;
    int espanol, eae, cte;
    std::vector<double> m;  // M0 M1 M2 M3 M3ser M4 M5 M6ser M7 S
    double alfa_v, k2;
  };
  const std::vector<Caso> casos = {
      {"eurocodigos", 0, 0, 0, {1.0, 1.0, 1.25, 1.25, 1.1, 1.0, 1.0, 1.0, 1.1, 1.15}, 0.6, 0.9},
      {"EAE", 1, 1, 0, {1.05, 1.05, 1.25, 1.25, 1.1, 1.0, 1.0, 1.0, 1.1, 1.15}, 0.6, 0.9},
      {"CTE", 1, 0, 1, {1.05, 1.05, 1.25, 1.25, 1.1, 1.0, 1.0, 1.0, 1.1, 1.15}, 0.5, 0.9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    codigo(c.espanol, c.eae, c.cte);
    app::lee_coeficientes_parciales(programa);
    const std::vector<double> m = {app::GammaM0, app::GammaM1,    app::GammaM2,
                                   app::GammaM3, app::GammaM3ser, app::GammaM4,
                                   app::GammaM5, app::GammaM6ser, app::GammaM7, app::GammaS};
    EXPECT_EQ(m, c.m);
    double alfa_v = 0, k2 = 0;
    app::lee_coeficientes_tornillos(programa, alfa_v, k2);
    EXPECT_EQ(alfa_v, c.alfa_v);
    EXPECT_EQ(k2, c.k2);
    double cc = 0, ct = 0;
    app::lee_coeficientes_hormigon(programa, cc, ct);
    EXPECT_EQ(cc, 1.0);
    EXPECT_EQ(ct, 1.0);
  }
}

// EN 1993-1-1 Table 3.1: fy and fu for t <= 40 mm and 40 < t <= 80 mm; every grade meets the
// ductility requirement fu/fy >= 1.10 of 3.2.2 and loses strength with thickness; CTE DB SE-A
// Table 4.1 by thickness 16 / 40 / 63 mm.
TEST_F(LecturaDatosPrograma, LosGradosDeAceroSonLosDeLasTablasDeLasNormas) {
  ui::ComboBox combo;
  app::lee_normas_acero(programa, combo);
  const std::vector<std::string> normas = {"EN 10025-2", "EN 10025-3", "EN 10025-4", "EN 10025-5",
                                           "EN 10025-6", "EN 10210-1", "EN 10219-1"};
  ASSERT_EQ(combo.Items.lineas(), normas);

  std::map<std::string, std::string> grados;  // standard + grade -> the row
  for (const std::string& norma : normas) {
    SCOPED_TRACE(norma);
    app::lee_tipos_acero(programa, norma, tabla);
    ASSERT_FALSE(filas(tabla).empty());
    for (const std::string& f : filas(tabla)) grados[norma + " " + f.substr(0, f.find('|'))] = f;
    for (tabla.First(); !tabla.Eof(); tabla.Next()) {
      const std::string grado = tabla.Fields[0].AsString();
      double fy40 = 0, fu40 = 0, fy80 = 0, fu80 = 0;
      ASSERT_TRUE(es_real(tabla.Fields[1].AsString(), fy40) &&
                  es_real(tabla.Fields[2].AsString(), fu40))
          << grado;
      // The grade's number is fy for t <= 40 mm (S 450: 440).
      EXPECT_EQ(grado.substr(0, 2), "S ") << grado;
      const double nominal = std::stod(grado.substr(2, 3));
      EXPECT_EQ(fy40, nominal == 450 ? 440 : nominal) << grado;
      EXPECT_GE(fu40 / fy40, 1.10) << grado;
      if (tabla.Fields[3].AsString() == "-") continue;  // EN 10219-1: up to 40 mm
      ASSERT_TRUE(es_real(tabla.Fields[3].AsString(), fy80) &&
                  es_real(tabla.Fields[4].AsString(), fu80))
          << grado;
      EXPECT_LT(fy80, fy40) << grado;
      EXPECT_LE(fu80, fu40) << grado;
      EXPECT_GE(fu80 / fy80, 1.10) << grado;
    }
  }
  EXPECT_EQ(grados.size(), 32u);
  for (const std::string fila :
       {"S 235|235|360|215|360", "S 275|275|430|255|410", "S 355|355|510|335|470",
        "S 450|440|550|410|550"})
    EXPECT_EQ(grados["EN 10025-2 " + fila.substr(0, fila.find('|'))], fila);
  EXPECT_EQ(grados["EN 10025-3 S 460 N/NL"], "S 460 N/NL|460|540|430|540");
  EXPECT_EQ(grados["EN 10025-4 S 355 M/ML"], "S 355 M/ML|355|470|335|450");
  EXPECT_EQ(grados["EN 10025-5 S 355 W"], "S 355 W|355|510|335|490");
  EXPECT_EQ(grados["EN 10025-6 S 460 Q/QL/QL1"], "S 460 Q/QL/QL1|460|570|440|550");
  EXPECT_EQ(grados["EN 10210-1 S 355 NH/NLH"], "S 355 NH/NLH|355|490|335|470");
  EXPECT_EQ(grados["EN 10219-1 S 355 H"], "S 355 H|355|510|-|-");

  codigo(1, 0, 1);
  app::lee_tipos_acero(programa, "", tabla);
  const std::vector<std::string> cte = filas(tabla);
  // The four grades (as the joint steel list reads them), then the grades with their quality.
  ASSERT_EQ(cte.size(), 15u);
  EXPECT_EQ(cte[0], "S 235|235|225|215|360");
  EXPECT_EQ(cte[3], "S 450|450|430|410|550");
  EXPECT_EQ(cte[4], "S235JR|235|225|215|360");
  EXPECT_EQ(cte[7], "S275JR|275|265|255|410");
  EXPECT_EQ(cte[13], "S355K2|355|345|335|470");
  EXPECT_EQ(cte[14], "S450J0|450|430|410|550");
}

// EN 1992-1-1 Annex C Table C.1 (k and eps_uk of classes A, B, C), the range of fyk closed by
// the national upper limit; EHE-08 Tables 32.2.a and 32.3.
TEST_F(LecturaDatosPrograma, LasArmadurasSonLasDeLasTablasDeLasNormas) {
  ui::DataSet ehe;
  prueba_app::abre_tabla_texto(ehe, {"1", "2", "3", "4", "5", "6", "7", "8"});
  app::lee_propiedades_armaduras(programa, "600", tabla, ehe);
  std::vector<std::string> clases;
  for (tabla.First(); !tabla.Eof(); tabla.Next())
    clases.push_back(tabla.Fields[1].AsString() + " " + tabla.Fields[2].AsString() + " " +
                     tabla.Fields[3].AsString());
  EXPECT_EQ(clases, (std::vector<std::string>{"400-600 A 500MPa", "400-600 B 500MPa",
                                              "400-600 C 500MPa"}));

  codigo(1, 1, 0);
  app::lee_propiedades_armaduras(programa, "", tabla, ehe);
  const std::vector<std::string> r = filas(ehe);
  ASSERT_EQ(r.size(), 5u);
  EXPECT_EQ(r[0], "Barra corrugada|Soldable|B 400 S|>=400|>=440|>=14|>=1.05|>=5.0");
  EXPECT_EQ(r[1], "Barra corrugada|Soldable|B 500 S|>=500|>=550|>=12|>=1.05|>=5.0");
  EXPECT_EQ(r[2], "Barra corrugada|Soldable (SD)|B 400 SD|>=400|>=480|>=20|1.20-1.35|>=9.0");
  EXPECT_EQ(r[3], "Barra corrugada|Soldable (SD)|B 500 SD|>=500|>=575|>=16|1.15-1.35|>=7.5");
  EXPECT_EQ(r[4], "Alambre de malla|Soldable|B 500 T|>=500|>=550|>=8|>=1.03|>=2.5");
}

// EHE-08 Tables 8.2.2 and 8.2.3.a give the designations of the durability page's combos;
// ISO 12944-2 Table 1 the first-year losses; the coating systems, three classes of alternatives
// whose layers add up to their total thickness.
TEST_F(LecturaDatosPrograma, LasTablasDeDurabilidadCasanConLaPaginaYSusCapasSuman) {
  app::lee_clases_exposicion(programa, "[EHE-08 Tabla 8.2.2]", *modulo.ClaseGenClientDataSet1);
  app::lee_clases_exposicion(programa, "[EHE-08 Tabla 8.2.3.a]", *modulo.ClaseEspDataSet1);
  EXPECT_EQ(filas(*modulo.ClaseGenClientDataSet1, {"Designacion"}),
            (std::vector<std::string>{"I", "IIa", "IIb", "IIIa", "IIIb", "IIIc", "IV"}));
  EXPECT_EQ(filas(*modulo.ClaseEspDataSet1, {"Designacion"}),
            (std::vector<std::string>{"Qa", "Qb", "Qc", "H", "F", "E"}));
  EXPECT_EQ(filas(*modulo.ClaseGenClientDataSet1, {"Clase", "SubClase", "Tipo de proceso"})[1],
            "T301|T305|T311");

  app::lee_sistemas_pintura(programa, *modulo.DurabClientDataSet2, *modulo.DurabClientDataSet3,
                            *modulo.DurabClientDataSet4);
  const std::vector<std::string> iso = filas(*modulo.DurabClientDataSet2);
  ASSERT_EQ(iso.size(), 6u);
  EXPECT_EQ(iso[0], "C1|T323|<= 10|<= 1.3|<= 0.7|<= 0.1|T329|T334");
  EXPECT_EQ(iso[3], "C4|T326|> 400 a 650|> 50 a 80|> 15 a 30|> 2.1 a 4.2|T332|T337");
  EXPECT_EQ(filas(*modulo.DurabClientDataSet2, {"Clase"}),
            (std::vector<std::string>{"C1", "C2", "C3", "C4", "C5 I", "C5 M"}));

  std::map<std::string, double> total, suma;  // class and alternative -> micrometres
  ui::DataSet& alternativas = *modulo.DurabClientDataSet4;
  for (alternativas.First(); !alternativas.Eof(); alternativas.Next()) {
    const std::string clave = alternativas.FieldByName("Clase").AsString() + " " +
                              alternativas.FieldByName("Alternativa").AsString();
    ASSERT_TRUE(es_real(alternativas.FieldByName("Espesor Total [micrometros]").AsString(),
                        total[clave]))
        << clave;
  }
  ui::DataSet& capas = *modulo.DurabClientDataSet3;
  for (capas.First(); !capas.Eof(); capas.Next()) {
    double e = 0;
    ASSERT_TRUE(es_real(capas.FieldByName("Espesor Nominal").AsString(), e));
    suma[capas.FieldByName("Clase").AsString() + " " +
         capas.FieldByName("Alternativa").AsString()] += e;
  }
  EXPECT_EQ(total, (std::map<std::string, double>{{"C2 1", 120}, {"C2 2", 160}, {"C3 1", 200},
                                                  {"C3 2", 160}, {"C4 1", 280}, {"C4 2", 300}}));
  EXPECT_EQ(suma, total);
}

// "\PropMat\SteelGrades.txt": CR LF lines, every block closed, each standard of "[NORMAS]" with
// its block.
TEST(TiposAcero, ElArchivoLlevaUnBloqueCerradoPorNorma) {
  bool terminado = false;
  std::set<std::string> sin_fin;
  const auto b = bloques(lineas_crlf(kDatos / "PropMat" / "SteelGrades.txt", terminado), sin_fin);
  EXPECT_TRUE(terminado) << "every line ended by CR LF";
  EXPECT_TRUE(sin_fin.empty()) << *sin_fin.begin() << " has no EOCab";
  ASSERT_TRUE(b.count("[NORMAS]"));
  for (const std::string& norma : b.at("[NORMAS]")) {
    ASSERT_TRUE(b.count("[" + norma + "]")) << norma;
    for (std::size_t i = 2; i < b.at("[" + norma + "]").size(); ++i) {
      const std::string& l = b.at("[" + norma + "]")[i];
      EXPECT_EQ(std::count(l.begin(), l.end(), '|'), 4) << l;
    }
  }
  for (const char* cabecera : {"[CT-SE-A Tabla 4.1]", "[EN 1993-1-1:2005 TABLE C.1]",
                               "[EHE-08 38.4]", "[EHE-08 Tabla 32.2.a y 32.3]"})
    EXPECT_TRUE(b.count(cabecera)) << cabecera;
  double e = 0;
  EXPECT_TRUE(es_real(palabra_tras_igual(b.at("[EHE-08 38.4]")[0]), e) && e == 1.0)
      << "10 per mille, in %";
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
  // The shipped law the sections are made of, as a new project gets it.
  fs::copy_file(kDatos / "Materiales" / "S-275.MAT", raiz / "Materiales" / "S-275.MAT");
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
      EXPECT_EQ(s.datos.partes[1].material, "S-275");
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
