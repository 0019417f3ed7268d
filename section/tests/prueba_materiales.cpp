#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/materiales.hpp"

namespace {

using PruebaMateriales = PruebaConCarpeta;

std::string lee_archivo_entero(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// A law whose values survive the writer's decimals.
ecuacion_constitutiva ley_de_prueba() {
  ecuacion_constitutiva ley;
  ley.nombre = "S355";
  ley.modulo = 210000000.0;
  ley.num_puntos_compresion = 3;
  ley.tensiones_compresion[1] = -355000.0;
  ley.deformaciones_compresion[1] = -0.00169;
  ley.tensiones_compresion[2] = -355000.0;
  ley.deformaciones_compresion[2] = -0.01;
  ley.num_puntos_traccion = 2;
  ley.tensiones_traccion[1] = 355000.0;
  ley.deformaciones_traccion[1] = 0.00169;
  ley.rotura_compresion = true;
  ley.rotura_traccion = false;
  ley.resistencia = 355000.0;
  ley.coef_auxiliar = 1.0;
  ley.coef_parcial = 1.05;
  ley.peso_especifico = 78.5;
  ley.tabla_espesores = {0.016, 0.040};           // m
  ley.tabla_resistencias = {355000.0, 345000.0};  // kN/m2
  return ley;
}

// A material file of the given lines, CR LF.
std::string archivo(const std::vector<std::string>& lineas) {
  std::string s;
  for (const auto& l : lineas) s += l + "\r\n";
  return s;
}

// The lines of a small law up to the coefficients: modulus 1000, one compression and two tension
// points.
std::vector<std::string> cuerpo(const std::string& tabla = "20000.000 ") {
  return {"**MATERIALES", "1000", "2 0", "0 0", "-20 -0.002", "2 1", "0 0", "1 0.001", tabla,
          "1.000", "1.500"};
}

}  // namespace

TEST_F(PruebaMateriales, EscribeElArchivoConSuFormatoYLoLeeCampoACampo) {
  const ConDepuracion depuracion;  // the header searches are traced
  TMateriales m;
  m.carpeta = sistema();  // without "\": the writer adds it
  m.archivo_log = "RUd.log";
  m.leyes[7] = ley_de_prueba();
  m.EscribeMaterial(7);

  EXPECT_EQ(m.carpeta, sistema() + "\\");
  EXPECT_EQ(lee_bytes("S355.MAT"), archivo({"**MATERIALES", "210000000.000", "3 0",
                                            "     0.000   0.000000", "-355000.000  -0.001690",
                                            "-355000.000  -0.010000", "2 1",
                                            "     0.000   0.000000", "355000.000   0.001690",
                                            "355000.000 16.00|355.00 40.00|345.00 ", "1.000",
                                            "1.050", "78.500"}));
  // Each item of the table is followed by a blank; a law without a table ends the line with its
  // strength.
  m.leyes[8] = ley_de_prueba();
  m.leyes[8].nombre = "S355SIN";
  m.leyes[8].tabla_espesores.clear();
  m.leyes[8].tabla_resistencias.clear();
  m.EscribeMaterial(8);
  EXPECT_NE(lee_bytes("S355SIN.MAT").find("\r\n355000.000\r\n1.000\r\n"), std::string::npos)
      << lee_bytes("S355SIN.MAT");

  TMateriales otro;
  otro.carpeta = sistema();
  otro.archivo_log = "RUd.log";
  otro.leyes[3].nombre = "S355";
  otro.leyes[3].tabla_espesores = {1.0, 2.0, 3.0};
  otro.LeeMaterial(3);
  const ecuacion_constitutiva& a = m.leyes[7];
  const ecuacion_constitutiva& b = otro.leyes[3];
  EXPECT_EQ(b.nombre, a.nombre);
  EXPECT_EQ(b.num_puntos_compresion, a.num_puntos_compresion);
  EXPECT_EQ(b.num_puntos_traccion, a.num_puntos_traccion);
  for (int i = 0; i <= kMaxPuntoLey; ++i) {
    EXPECT_DOUBLE_EQ(b.tensiones_compresion[i], a.tensiones_compresion[i]) << i;
    EXPECT_DOUBLE_EQ(b.deformaciones_compresion[i], a.deformaciones_compresion[i]) << i;
    EXPECT_DOUBLE_EQ(b.tensiones_traccion[i], a.tensiones_traccion[i]) << i;
    EXPECT_DOUBLE_EQ(b.deformaciones_traccion[i], a.deformaciones_traccion[i]) << i;
  }
  EXPECT_EQ(b.rotura_compresion, true);
  EXPECT_EQ(b.rotura_traccion, false);
  EXPECT_DOUBLE_EQ(b.modulo, a.modulo);
  EXPECT_DOUBLE_EQ(b.resistencia, a.resistencia);
  EXPECT_DOUBLE_EQ(b.coef_auxiliar, 1.0);
  EXPECT_DOUBLE_EQ(b.coef_parcial, 1.05);
  EXPECT_DOUBLE_EQ(b.peso_especifico, 78.5);
  // The law holds the table in m and kN/m2, written in mm and MPa and read back as it was.
  ASSERT_EQ(b.tabla_espesores.size(), 2u);
  EXPECT_DOUBLE_EQ(b.tabla_espesores[0], 0.016);
  EXPECT_DOUBLE_EQ(b.tabla_resistencias[0], 355000.0);
  EXPECT_DOUBLE_EQ(b.tabla_espesores[1], 0.040);
  EXPECT_DOUBLE_EQ(b.tabla_resistencias[1], 345000.0);

  // The header search is traced to the object's log, in the current folder.
  EXPECT_EQ(lee_bytes("RUd.log"), "Buscando cabecera **MATERIALES...\r\n");
}

// A law read and written again is the same file: every material file shipped with the suite
// (written by this writer), and laws with a thickness table. The table is held in m and kN/m2
// and written in mm and MPa with two decimals: a value given with more is rounded by the first
// save (by at most 0.005 mm or MPa) and kept by every later one.
TEST_F(PruebaMateriales, UnaLeyLeidaYEscritaEsElMismoArchivo) {
  const auto lee_y_escribe = [&](const std::string& nombre, const std::string& de,
                                 const std::string& a) {
    TMateriales m;
    m.carpeta = sistema(de);
    m.leyes[1].nombre = nombre;
    m.LeeMaterial(1);
    m.carpeta = sistema(a);
    m.EscribeMaterial(1);
    return m.leyes[1];
  };
  namespace fs = std::filesystem;
  int archivos = 0;
  const fs::path datos_suite = std::string(RAIZ_FUENTES) + "/data";
  for (const auto& entrada : fs::recursive_directory_iterator(datos_suite)) {
    const fs::path& ruta = entrada.path();
    if (!entrada.is_regular_file() || mayusculas_ascii(ruta.extension().string()) != ".MAT")
      continue;
    SCOPED_TRACE(ruta.string());
    fs::create_directories(host("datos"));
    fs::create_directories(host("escrito"));
    fs::copy_file(ruta, host("datos") / ruta.filename(), fs::copy_options::overwrite_existing);
    const std::string nombre = ruta.stem().string();
    lee_y_escribe(nombre, "datos", "escrito");
    EXPECT_EQ(lee_bytes("escrito/" + nombre + ".MAT"),
              lee_bytes("datos/" + ruta.filename().string()));
    ++archivos;
  }
  EXPECT_GT(archivos, 20);

  // A table as the steel laws hold it, and one with values beyond the writer's decimals.
  const struct {
    Arreglo<double> espesores, resistencias;  // m, kN/m2
  } tablas[] = {{{0.016, 0.040, 0.063}, {275000.0, 430000.0, 255000.0}},
                {{0.012346, 0.1}, {355555.5, 1234.0}}};
  fs::create_directories(host("tabla"));
  fs::create_directories(host("otra"));
  for (const auto& t : tablas) {
    TMateriales m;
    m.carpeta = sistema("tabla");
    m.leyes[1] = ley_de_prueba();
    m.leyes[1].tabla_espesores = t.espesores;
    m.leyes[1].tabla_resistencias = t.resistencias;
    m.EscribeMaterial(1);
    const ecuacion_constitutiva leida = lee_y_escribe("S355", "tabla", "otra");
    ASSERT_EQ(leida.tabla_espesores.size(), t.espesores.size());
    for (std::size_t i = 0; i < t.espesores.size(); ++i) {
      EXPECT_NEAR(leida.tabla_espesores[i], t.espesores[i], 0.005 / 1000.0) << i;
      EXPECT_NEAR(leida.tabla_resistencias[i], t.resistencias[i], 0.005 * 1000.0) << i;
    }
    EXPECT_EQ(lee_bytes("otra/S355.MAT"), lee_bytes("tabla/S355.MAT"));
  }
  EXPECT_NE(lee_bytes("otra/S355.MAT").find("\r\n355000.000 12.35|355.56 100.00|1.23 \r\n"),
            std::string::npos)
      << lee_bytes("otra/S355.MAT");
}

TEST_F(PruebaMateriales, PesoEspecificoPorDefectoSegunElNombre) {
  struct Caso {
    std::string nombre;
    std::string linea_peso;  // "" = no weight line
    double leido;
    double escrito;
  };
  const std::vector<Caso> casos = {
      {"HA-25", "", 25.0, 25.0},       {"C30", "", 25.0, 25.0},
      {"RS-B-500-S", "", 78.5, 78.5},  {"B-400-S", "", 78.5, 78.5},
      {"S275", "", 78.5, 78.5},        {"ACERO", "", 0.0, 0.0},
      {"HA-30", "0", 0.0, 25.0},       {"RS-X", "0", 0.0, 78.5},
      {"ficticio", "0", 0.0, 0.0},     {"HA-35", "texto", 25.0, 25.0},
      {"HA-40", "24.5 kN/m3", 24.5, 24.5}, {"HA-45", "2500", 2500.0, 25.0},
  };
  for (const Caso& c : casos) {
    auto lineas = cuerpo();
    if (!c.linea_peso.empty()) lineas.push_back(c.linea_peso);
    escribe_bytes(c.nombre + ".MAT", archivo(lineas));
    TMateriales m;
    m.carpeta = sistema();
    m.archivo_log = "RUd.log";
    m.leyes[1].nombre = c.nombre;
    m.LeeMaterial(1);
    EXPECT_DOUBLE_EQ(m.leyes[1].peso_especifico, c.leido) << c.nombre;
    m.EscribeMaterial(1);
    EXPECT_DOUBLE_EQ(m.leyes[1].peso_especifico, c.escrito) << c.nombre;
    const std::string bytes = lee_bytes(c.nombre + ".MAT");
    const std::string ultima = formatea_fijo(c.escrito, 3) + "\r\n";
    EXPECT_TRUE(bytes.ends_with("\r\n1.500\r\n" + ultima)) << c.nombre << "\n" << bytes;
  }
}

TEST_F(PruebaMateriales, TablaDeEspesoresYResistenciaAlLeer) {
  struct Caso {
    std::string linea;
    double resistencia;
    std::vector<double> espesores;
    std::vector<double> resistencias;
  };
  const std::vector<Caso> casos = {
      {"355000.000 16.00|355.00 ", 355000.0, {0.016}, {355000.0}},
      {"355000.000", 355000.0, {}, {}},
      {"", 1.0, {}, {}},
      {"fy 16|355", 1.0, {0.016}, {355000.0}},
      // Items that are not exactly two numbers are skipped.
      {"1 16|x 1|2|3 abc 40| |7 63|335", 1.0, {0.063}, {335000.0}},
  };
  for (const Caso& c : casos) {
    escribe_bytes("L.MAT", archivo(cuerpo(c.linea)));
    TMateriales m;
    m.carpeta = sistema() + "\\";
    m.archivo_log = "RUd.log";
    m.leyes[1].nombre = "L";
    m.leyes[1].tabla_espesores = {9.0};
    m.leyes[1].tabla_resistencias = {9.0};
    m.LeeMaterial(1);
    EXPECT_DOUBLE_EQ(m.leyes[1].resistencia, c.resistencia) << c.linea;
    EXPECT_EQ(std::vector<double>(m.leyes[1].tabla_espesores.begin(),
                                  m.leyes[1].tabla_espesores.end()),
              c.espesores)
        << c.linea;
    EXPECT_EQ(std::vector<double>(m.leyes[1].tabla_resistencias.begin(),
                                  m.leyes[1].tabla_resistencias.end()),
              c.resistencias)
        << c.linea;
  }
}

TEST_F(PruebaMateriales, InterruptorDeRoturaYFormatoLibre) {
  // Numbers in free format, several blanks, a branch switch of 2 (not 0: no failure).
  escribe_bytes("L.MAT", "cabecera previa\r\n**MATERIALES de prueba\r\n  1.5E3 \r\n2   2\r\n"
                         "0 0\r\n  -2.0e1\t -2E-3 \r\n1 0\n1.0 1e-3\n30\n1\n1.5\n");
  TMateriales m;
  m.carpeta = sistema();
  m.archivo_log = "RUd.log";
  m.leyes[1].nombre = "L";
  m.LeeMaterial(1);
  const ecuacion_constitutiva& l = m.leyes[1];
  EXPECT_DOUBLE_EQ(l.modulo, 1500.0);
  EXPECT_FALSE(l.rotura_compresion);
  EXPECT_TRUE(l.rotura_traccion);
  EXPECT_EQ(l.num_puntos_compresion, 2);
  EXPECT_DOUBLE_EQ(l.tensiones_compresion[1], -20.0);
  EXPECT_DOUBLE_EQ(l.deformaciones_compresion[1], -0.002);
  EXPECT_EQ(l.num_puntos_traccion, 1);
  EXPECT_DOUBLE_EQ(l.tensiones_traccion[0], 1.0);
  EXPECT_DOUBLE_EQ(l.deformaciones_traccion[0], 0.001);
  EXPECT_DOUBLE_EQ(l.resistencia, 30.0);
  EXPECT_DOUBLE_EQ(l.coef_parcial, 1.5);
  EXPECT_DOUBLE_EQ(l.peso_especifico, 0.0);  // "L": no default weight
}

TEST_F(PruebaMateriales, ErroresDelLector) {
  TMateriales m;
  m.carpeta = sistema();
  m.archivo_log = "RUd.log";

  // Missing file: the opener's message and the end of the request, with no second message for
  // the unopened file.
  m.leyes[1].nombre = "NOEXISTE";
  EXPECT_THROW(m.LeeMaterial(1), Detencion);
  ASSERT_EQ(avisos().avisos.size(), 1u);
  EXPECT_EQ(
      avisos().avisos[0],
      (Aviso{TipoAviso::ErrorOk, "Error 2 (no existe el fichero) en la apertura del fichero " +
                                     ruta_pantalla(sistema("NOEXISTE.MAT"))}));
  avisos_registrados().limpia();

  // Missing header: the halting message.
  escribe_bytes("SINCAB.MAT", archivo({"MATERIALES", "1000"}));
  m.leyes[1].nombre = "SINCAB";
  EXPECT_THROW(m.LeeMaterial(1), Detencion);
  EXPECT_EQ(avisos().textos(), std::vector<std::string>{"No se encontró **MATERIALES en " +
                                                        ruta_pantalla(sistema("SINCAB.MAT"))});
  avisos_registrados().limpia();

  // A malformed number or a branch that does not fit ends the request and leaves the law as it
  // was.
  const ecuacion_constitutiva previa = ley_de_prueba();
  struct Caso {
    std::string nombre;
    std::vector<std::string> lineas;
  };
  std::vector<std::string> punto_malo = cuerpo();
  punto_malo[4] = "-20 -0,002x";
  std::vector<std::string> interruptor = cuerpo();
  interruptor[2] = "2 0.5";
  for (const auto& [nombre, lineas] :
       std::vector<Caso>{{"PUNTO", punto_malo}, {"INTERRUPTOR", interruptor}}) {
    escribe_bytes(nombre + ".MAT", archivo(lineas));
    m.leyes[2] = previa;
    m.leyes[2].nombre = nombre;
    try {
      m.LeeMaterial(2);
      FAIL() << nombre;
    } catch (const ErrorES& e) {
      EXPECT_EQ(e.codigo(), 106) << nombre;
    }
    EXPECT_EQ(m.leyes[2].tensiones_compresion, previa.tensiones_compresion) << nombre;
    EXPECT_DOUBLE_EQ(m.leyes[2].modulo, previa.modulo) << nombre;
  }
  // Branch counts outside 0..51, the extremes of a whole number among them (line 2 holds the
  // compression count, line 5 the tension count).
  struct CasoCuenta {
    std::string nombre;
    std::size_t linea;
    std::string cuenta;
  };
  for (const auto& [nombre, linea, cuenta] :
       std::vector<CasoCuenta>{{"DEMASIADOS", 2, "52 0"},
                               {"NEGATIVO", 5, "-1 0"},
                               {"MINIMO", 2, "-2147483648 0"},
                               {"MINIMOTRACCION", 5, "-2147483648 1"},
                               {"MAXIMO", 2, "2147483647 0"},
                               {"MAXIMOTRACCION", 5, "2147483647 1"}}) {
    std::vector<std::string> lineas = cuerpo();
    lineas[linea] = cuenta;
    escribe_bytes(nombre + ".MAT", archivo(lineas));
    m.leyes[2] = previa;
    m.leyes[2].nombre = nombre;
    EXPECT_THROW(m.LeeMaterial(2), ErrorRango) << nombre;
    EXPECT_EQ(m.leyes[2].num_puntos_compresion, previa.num_puntos_compresion) << nombre;
    EXPECT_EQ(m.leyes[2].num_puntos_traccion, previa.num_puntos_traccion) << nombre;
  }
  EXPECT_TRUE(avisos().avisos.empty());

  // Law numbers outside 1..100.
  EXPECT_THROW(m.LeeMaterial(0), ErrorRango);
  EXPECT_THROW(m.EscribeMaterial(101), ErrorRango);
}

TEST_F(PruebaMateriales, ObjetoSinCarpetaNiArchivoDeLog) {
  escribe_bytes("L.MAT", archivo(cuerpo()));
  TMateriales m;  // default object: no folder (the current one, not the root) and no log
  m.leyes[1].nombre = "L";
  EXPECT_NO_THROW(m.LeeMaterial(1));
  EXPECT_EQ(m.carpeta, "");
  EXPECT_DOUBLE_EQ(m.leyes[1].modulo, 1000.0);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta_),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(PruebaMateriales, ElEscritorNoDejaArchivoAMedias) {
  TMateriales m;
  m.carpeta = sistema();
  m.leyes[1] = ley_de_prueba();
  m.leyes[1].tabla_resistencias.pop_back();  // tables of different lengths
  EXPECT_THROW(m.EscribeMaterial(1), ErrorRango);
  m.leyes[1] = ley_de_prueba();
  m.leyes[1].num_puntos_traccion = 60;
  EXPECT_THROW(m.EscribeMaterial(1), ErrorRango);
  EXPECT_FALSE(std::filesystem::exists(host("S355.MAT")));
}

TEST(InterpolaTablaLineal, RamasYExtremos) {
  TMateriales m;
  m.DefineAceroArmaduraB(1, "", 200000.0, 400.0, 10.0, 1.0);
  m.DefineHormigonParabolaRectangulo(2, "", 30.0, 1.0, 1.0);
  struct Caso {
    int ley;
    double e;
    double tension;
  };
  const std::vector<Caso> casos = {
      {1, 0.0, 0.0},            // strain 0: the tension branch at its origin
      {1, 0.001, 200000.0},     // elastic
      {1, 0.002, 400000.0},     // the yield point
      {1, 0.006, 400000.0},     // plateau
      {1, 0.01, 400000.0},      // last point
      {1, 0.01000005, 400000.0},  // within the tolerance of the last point
      {1, 0.0101, 0.0},         // beyond the last point
      {1, -0.001, -200000.0},
      {1, -0.011, 0.0},
      {2, -0.0035, -30000.0},
      {2, -0.0030, -30000.0},
      {2, 0.0, 0.0},
      {2, 0.01, 0.0},           // concrete: nothing in tension beyond 1e-6
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(interpola_tabla_lineal(m, c.ley, c.e), c.tension, 1e-6) << c.ley << " " << c.e;
  // A branch of fewer than two points gives 0.
  m.leyes[3].num_puntos_traccion = 1;
  m.leyes[3].tensiones_traccion[0] = 5.0;
  EXPECT_EQ(interpola_tabla_lineal(m, 3, 0.0), 0.0);
}

TEST(LeyesNormalizadas, ParabolaRectanguloC30) {
  TMateriales m;
  m.DefineHormigonParabolaRectangulo(1, "-X", 30.0, 1.5, 1.0);
  const ecuacion_constitutiva& l = m.leyes[1];
  EXPECT_EQ(l.nombre, "HA-30-X");
  EXPECT_NEAR(l.modulo, 32.8366e6, 100.0);  // Ecm = 22 (38/10)^0.3 GPa
  EXPECT_DOUBLE_EQ(l.resistencia, 30000.0);
  ASSERT_EQ(l.num_puntos_compresion, 13);
  EXPECT_DOUBLE_EQ(l.deformaciones_compresion[0], 0.0);
  EXPECT_DOUBLE_EQ(l.tensiones_compresion[0], 0.0);
  EXPECT_NEAR(l.deformaciones_compresion[1], -0.002 / 11, 1e-15);
  EXPECT_NEAR(l.tensiones_compresion[1], -3471.0744, 1e-3);  // -(1 - (10/11)^2) 20000
  EXPECT_DOUBLE_EQ(l.deformaciones_compresion[11], -0.002);  // eps_c2
  EXPECT_DOUBLE_EQ(l.tensiones_compresion[11], -20000.0);    // fcd = 30 / 1.5 MPa
  EXPECT_DOUBLE_EQ(l.deformaciones_compresion[12], -0.0035);  // eps_cu2
  EXPECT_DOUBLE_EQ(l.tensiones_compresion[12], -20000.0);
  EXPECT_EQ(l.num_puntos_traccion, 2);
  EXPECT_DOUBLE_EQ(l.deformaciones_traccion[1], 0.000001);
  EXPECT_DOUBLE_EQ(l.tensiones_traccion[1], 0.0);
  EXPECT_TRUE(l.rotura_compresion);
  EXPECT_FALSE(l.rotura_traccion);

  // A law with a name keeps it; alfa scales the plateau; C70/85 has its own strains.
  m.leyes[2].nombre = "HORM";
  m.DefineHormigonParabolaRectangulo(2, "", 70.0, 1.0, 0.85);
  EXPECT_EQ(m.leyes[2].nombre, "HORM");
  EXPECT_NEAR(m.leyes[2].deformaciones_compresion[11], -0.0024159, 1e-7);
  EXPECT_NEAR(m.leyes[2].deformaciones_compresion[12], -0.0026561, 1e-7);
  EXPECT_DOUBLE_EQ(m.leyes[2].tensiones_compresion[12], -59500.0);
  // Point 6 of the parabola (strain 6/11 eps_c2) with n = 1.43744.
  EXPECT_NEAR(m.leyes[2].tensiones_compresion[6],
              -(1.0 - std::pow(5.0 / 11.0, 1.43744)) * 59500.0, 0.01);
}

TEST(LeyesNormalizadas, SarginC30) {
  TMateriales m;
  m.DefineHormigonSargin(1, true, 30.0, 1.5, 999.0, 1.0, 13, "");
  const ecuacion_constitutiva& l = m.leyes[1];
  EXPECT_EQ(l.nombre, "HA-SARGIN-30-TS");
  EXPECT_NEAR(l.modulo, 1.05 * 32.8366e6, 100.0);
  ASSERT_EQ(l.num_puntos_compresion, 13);
  EXPECT_DOUBLE_EQ(l.deformaciones_compresion[12], -0.0035);  // eps_cu1
  // k = 1.05 Ecm eps_c1 / fcm = 1.96153 (Ecm in MPa); values worked by hand.
  EXPECT_NEAR(l.tensiones_compresion[12], -14983.06, 0.05);
  EXPECT_NEAR(l.tensiones_compresion[6], -24384.25, 0.05);
  ASSERT_EQ(l.num_puntos_traccion, 3);
  EXPECT_NEAR(l.deformaciones_traccion[1], 8.40082e-5, 1e-10);  // fctm / Ec
  EXPECT_NEAR(l.tensiones_traccion[1], 1930.979, 1e-3);         // fctm / 1.5
  EXPECT_DOUBLE_EQ(l.deformaciones_traccion[2], 0.002);
  EXPECT_DOUBLE_EQ(l.tensiones_traccion[2], 0.0);
  EXPECT_TRUE(l.rotura_compresion);
  EXPECT_FALSE(l.rotura_traccion);

  m.DefineHormigonSargin(2, false, 30.0, 1.0, 0.0, 1.0, 2, "b");
  EXPECT_EQ(m.leyes[2].nombre, "HA-SARGIN-30b");
  EXPECT_EQ(m.leyes[2].num_puntos_compresion, 2);
  EXPECT_DOUBLE_EQ(m.leyes[2].deformaciones_traccion[1], 0.000001);
  // The number of points must be 2..51.
  EXPECT_THROW(m.DefineHormigonSargin(3, false, 30.0, 1.0, 0.0, 1.0, 1, ""), ErrorRango);
  EXPECT_THROW(m.DefineHormigonSargin(3, false, 30.0, 1.0, 0.0, 1.0, 52, ""), ErrorRango);
  EXPECT_NO_THROW(m.DefineHormigonSargin(3, false, 30.0, 1.0, 0.0, 1.0, 51, ""));
}

TEST(LeyesNormalizadas, Aceros) {
  TMateriales m;
  // B 500 S, gamma_s 1.15: yield at fyd / Es.
  m.DefineAceroArmaduraB(1, "-p", 200000.0, 500.0 / 1.15, 10.0, 1.15);
  const ecuacion_constitutiva& b = m.leyes[1];
  EXPECT_EQ(b.nombre, "RS-B-500-S-p");
  EXPECT_DOUBLE_EQ(b.modulo, 2e8);
  EXPECT_NEAR(b.resistencia, 500000.0, 1e-6);
  EXPECT_NEAR(b.deformaciones_traccion[1], 0.00217391, 1e-8);
  EXPECT_NEAR(b.tensiones_traccion[1], 434782.609, 1e-3);
  EXPECT_DOUBLE_EQ(b.deformaciones_traccion[2], 0.01);
  EXPECT_NEAR(b.deformaciones_compresion[1], -0.00217391, 1e-8);
  EXPECT_DOUBLE_EQ(b.deformaciones_compresion[2], -0.01);
  EXPECT_NEAR(b.tensiones_compresion[2], -434782.609, 1e-3);
  EXPECT_TRUE(b.rotura_compresion && b.rotura_traccion);

  // Hardening: the line to k fyd at eps_uk evaluated at eps_ud.
  m.DefineAceroArmaduraFy(2, 200000.0, 500.0 / 1.15, 1.08, 45.0, 50.0, 1.15);
  EXPECT_EQ(m.leyes[2].nombre, "RS-FY-500-SH");
  EXPECT_NEAR(m.leyes[2].tensiones_traccion[2], 465928.854, 1e-3);
  EXPECT_NEAR(m.leyes[2].tensiones_compresion[2], -465928.854, 1e-3);
  EXPECT_DOUBLE_EQ(m.leyes[2].deformaciones_compresion[2], -0.045);
  m.DefineAceroArmaduraFy(3, 200000.0, 400.0, 1.0, 20.0, 2.0, 1.0);  // eps_uk = fyd/E, k = 1
  EXPECT_EQ(m.leyes[3].nombre, "RS-FY-400");
  EXPECT_DOUBLE_EQ(m.leyes[3].tensiones_traccion[2], 400000.0);
  EXPECT_THROW(m.DefineAceroArmaduraFy(4, 200000.0, 400.0, 1.1, 20.0, 2.0, 1.0), ErrorCalculo);

  // Elastic-plastic: no name; tension only with con_traccion.
  m.leyes[5].nombre = "S275";
  m.DefineAceroElastoplastico(5, false, 210000.0, 275.0);
  EXPECT_EQ(m.leyes[5].nombre, "S275");
  EXPECT_DOUBLE_EQ(m.leyes[5].deformaciones_traccion[1], 0.008);
  EXPECT_DOUBLE_EQ(m.leyes[5].tensiones_traccion[1], 0.0);
  EXPECT_FALSE(m.leyes[5].rotura_traccion);
  m.DefineAceroElastoplastico(5, true, 210000.0, 275.0);
  EXPECT_DOUBLE_EQ(m.leyes[5].tensiones_traccion[1], 275000.0);
  EXPECT_TRUE(m.leyes[5].rotura_traccion);

  m.leyes[6].nombre = "otro";
  m.DefineRigidoPlastico(6, 355.0, 77.0);
  EXPECT_EQ(m.leyes[6].nombre, "RP-355");
  EXPECT_DOUBLE_EQ(m.leyes[6].modulo, 355000.0 * 1e10);
  EXPECT_DOUBLE_EQ(m.leyes[6].tensiones_compresion[1], -355000.0);
  EXPECT_DOUBLE_EQ(m.leyes[6].deformaciones_traccion[2], 0.1);
  EXPECT_DOUBLE_EQ(m.leyes[6].peso_especifico, 77.0);
  m.DefineElastoplasticoEC(7, 275.5, 78.5);
  EXPECT_EQ(m.leyes[7].nombre, "EC-275.5");
  EXPECT_EQ(m.leyes[7].num_puntos_compresion, 2);
  EXPECT_DOUBLE_EQ(m.leyes[7].deformaciones_traccion[2], 5 * 275500.0 / 2e8);
}

TEST(LeyesNormalizadas, RecortaLey) {
  TMateriales m;
  m.DefineHormigonParabolaRectangulo(1, "", 30.0, 1.0, 1.0);
  m.DefineAceroArmaduraB(2, "", 200000.0, 400.0, 10.0, 1.0);
  const double s_6 = m.leyes[1].tensiones_compresion[6];
  const double s_5 = m.leyes[1].tensiones_compresion[5];
  m.RecortaLey(1, -0.001, 0.5);  // cut between points 5 and 6; tension never reaches 0.5
  EXPECT_EQ(m.leyes[1].num_puntos_compresion, 7);
  EXPECT_DOUBLE_EQ(m.leyes[1].deformaciones_compresion[6], -0.001);
  const double e5 = -0.002 * 5 / 11, e6 = -0.002 * 6 / 11;
  EXPECT_NEAR(m.leyes[1].tensiones_compresion[6], s_5 + (s_6 - s_5) * (-0.001 - e5) / (e6 - e5),
              1e-9);
  EXPECT_EQ(m.leyes[1].num_puntos_traccion, 2);

  m.RecortaLey(2, -0.02, 0.005);  // compression never reached: unchanged
  EXPECT_EQ(m.leyes[2].num_puntos_compresion, 3);
  EXPECT_EQ(m.leyes[2].num_puntos_traccion, 3);
  EXPECT_DOUBLE_EQ(m.leyes[2].deformaciones_traccion[2], 0.005);
  EXPECT_DOUBLE_EQ(m.leyes[2].tensiones_traccion[2], 400000.0);
  m.RecortaLey(2, -0.001, 0.001);  // within the elastic line
  EXPECT_EQ(m.leyes[2].num_puntos_compresion, 2);
  EXPECT_DOUBLE_EQ(m.leyes[2].tensiones_compresion[1], -200000.0);
  EXPECT_DOUBLE_EQ(m.leyes[2].tensiones_traccion[1], 200000.0);
}

TEST(LeyesNormalizadas, AjustaLeyEspesor) {
  TMateriales m;
  m.DefineElastoplasticoEC(1, 355.0, 78.5);
  m.leyes[1].coef_parcial = 1.0;
  m.leyes[1].tabla_espesores = {0.040, 0.016, 0.063};  // the lookup sorts the steps
  m.leyes[1].tabla_resistencias = {345000.0, 355000.0, 335000.0};
  m.AjustaLeyEspesor(1, 0.030);  // the 40 mm step
  const ecuacion_constitutiva& l = m.leyes[1];
  EXPECT_DOUBLE_EQ(l.tensiones_compresion[1], -345000.0);
  EXPECT_NEAR(l.deformaciones_compresion[1], -345000.0 / 2e8, 1e-15);
  EXPECT_DOUBLE_EQ(l.tensiones_traccion[1], 345000.0);
  EXPECT_NEAR(l.deformaciones_traccion[1], 345000.0 / 2e8, 1e-15);
  // The plateau point keeps its strain (its segment now starts at the capped stress).
  EXPECT_DOUBLE_EQ(l.tensiones_traccion[2], 345000.0);
  EXPECT_DOUBLE_EQ(l.deformaciones_traccion[2], 5 * 355000.0 / 2e8);

  // The partial coefficient divides the step's strength; no table, no change.
  m.DefineElastoplasticoEC(2, 355.0, 78.5);
  m.leyes[2].coef_parcial = 1.1;
  m.leyes[2].tabla_espesores = {0.016};
  m.leyes[2].tabla_resistencias = {355000.0};
  m.AjustaLeyEspesor(2, 0.010);
  EXPECT_DOUBLE_EQ(m.leyes[2].tensiones_compresion[1], -355000.0 / 1.1);
  m.DefineElastoplasticoEC(3, 355.0, 78.5);
  const ecuacion_constitutiva antes = m.leyes[3];
  m.AjustaLeyEspesor(3, 0.1);
  EXPECT_EQ(m.leyes[3], antes);
  m.leyes[3].tabla_espesores = {0.016};
  m.leyes[3].tabla_resistencias = {355000.0};
  EXPECT_THROW(m.AjustaLeyEspesor(3, 0.1), ErrorCalculo);  // coef_parcial 0
}

TEST_F(PruebaMateriales, LectorProcedural) {
  escribe_bytes("Mat/HA-30.mat", archivo({"comentario", "  **MATERIALES  ", "1000", "2 0", "0 0",
                                          "-20 -0.002", "2 1", "0 0", "1 0.001", "30000",
                                          "0.85", "1.5", "25"}));
  ecuacion_constitutiva ley;
  ley.nombre = "HA-30";
  ley.peso_especifico = 7.0;
  lee_material_procedural(sistema("Mat"), "HA-30.mat", ley);
  EXPECT_EQ(ley.nombre, "HA-30");
  EXPECT_DOUBLE_EQ(ley.modulo, 1000.0);
  EXPECT_TRUE(ley.rotura_compresion);
  EXPECT_FALSE(ley.rotura_traccion);
  EXPECT_DOUBLE_EQ(ley.deformaciones_compresion[1], -0.002);
  EXPECT_DOUBLE_EQ(ley.tensiones_traccion[1], 1.0);
  EXPECT_DOUBLE_EQ(ley.resistencia, 30000.0);
  EXPECT_DOUBLE_EQ(ley.coef_auxiliar, 0.85);
  EXPECT_DOUBLE_EQ(ley.coef_parcial, 1.5);
  EXPECT_DOUBLE_EQ(ley.peso_especifico, 7.0);  // no weight read
  EXPECT_TRUE(avisos().avisos.empty());

  // Missing file: the message and the halt.
  EXPECT_THROW(lee_material_procedural(sistema("Mat"), "NO.mat", ley), Detencion);
  EXPECT_EQ(avisos().avisos,
            (std::vector<Aviso>{{TipoAviso::ErrorOk,
                                 "No se encuentra el archivo " + sistema("Mat") + "\\NO.mat"}}));
  avisos_registrados().limpia();

  // Missing header: the message, and the reading goes on at the end of the file.
  escribe_bytes("Mat/SIN.mat", archivo({"1000", "2 0"}));
  EXPECT_NO_THROW(lee_material_procedural(sistema("Mat"), "SIN.mat", ley));
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{"Cabecera **MATERIALES no encontrada."});
  EXPECT_EQ(ley.num_puntos_compresion, 0);
  avisos_registrados().limpia();
}

TEST_F(PruebaMateriales, LectorProceduralRechazaRamasQueNoCaben) {
  // A branch of 51 points (0..50) fits: read without any warning.
  std::vector<std::string> lineas = {"**MATERIALES", "1000", "51 0"};
  for (int i = 0; i < 51; ++i)
    lineas.push_back(std::to_string(-i) + " " + std::to_string(-0.0001 * i));
  lineas.insert(lineas.end(), {"2 1", "0 0", "1 0.001", "30", "1", "1.5"});
  escribe_bytes("L51.mat", archivo(lineas));
  ecuacion_constitutiva ley;
  lee_material_procedural(sistema(), "L51.mat", ley);
  EXPECT_EQ(ley.num_puntos_compresion, 51);
  EXPECT_DOUBLE_EQ(ley.tensiones_compresion[50], -50.0);
  EXPECT_DOUBLE_EQ(ley.coef_parcial, 1.5);
  EXPECT_TRUE(avisos().avisos.empty());

  // 52 tension points do not fit: the warning, then the law is refused and left as it was.
  std::vector<std::string> largo = {"**MATERIALES", "5", "1 0", "0 0", "52 0"};
  for (int i = 0; i < 52; ++i) largo.push_back("0 0");
  escribe_bytes("L52.mat", archivo(largo));
  const ecuacion_constitutiva antes = ley;
  EXPECT_THROW(lee_material_procedural(sistema(), "L52.mat", ley), ErrorRango);
  EXPECT_EQ(ley, antes);
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{
                "El número de tramos de la ecuación constitutiva, (52) supera el número máximo "
                "permitido (50). El resultado del cálculo será erróneo."});
  avisos_registrados().limpia();

  // The engine's twin reads the same lines without the warning.
  TArchivoTexto f;
  f.asigna(sistema("L52.mat"));
  ASSERT_TRUE(f.abre_lectura());
  f.salta_linea();
  EXPECT_THROW(lee_ley_procedural(f, ley, false), ErrorRango);
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_EQ(ley, antes);

  // The extremes of a whole number: the largest is warned about like any count above 50; both
  // are refused without reading a point.
  for (const std::string cuenta : {"2147483647", "-2147483648"}) {
    escribe_bytes("LX.mat", archivo({"**MATERIALES", "5", cuenta + " 0", "0 0", "1 0", "0 0",
                                     "30", "1", "1.5"}));
    EXPECT_THROW(lee_material_procedural(sistema(), "LX.mat", ley), ErrorRango) << cuenta;
    EXPECT_EQ(ley, antes) << cuenta;
  }
  EXPECT_EQ(avisos().textos(),
            std::vector<std::string>{
                "El número de tramos de la ecuación constitutiva, (2147483647) supera el número "
                "máximo permitido (50). El resultado del cálculo será erróneo."});
}

// The template files of the program folder are exactly what the writer makes of the standard laws.
TEST_F(PruebaMateriales, PlantillasDeLaCarpetaDelPrograma) {
  const std::filesystem::path guardadas =
      (std::filesystem::path(DATOS_PRUEBA) / ".." / ".." / ".." / "data" / "Materiales")
          .lexically_normal();
  escribe_materiales_plantilla(sistema());
  const std::vector<std::string> nombres = {
      "HA-25",   "HA-30",    "HA-35",          "HA-40",          "HA-45",
      "HA-50",   "B-400-S",  "B-500-S",        "ficticio",       "LinealHormLosa",
      "LinealHormViga", "Lineal200GPa", "Lineal200GPaAcero", "S-275", "S-355"};
  for (const std::string& n : nombres) {
    const std::string fresco = lee_bytes(n + ".MAT");
    ASSERT_FALSE(fresco.empty()) << n;
    EXPECT_EQ(lee_archivo_entero(guardadas / (n + ".MAT")), fresco)
        << n << ": regenerate with genera_materiales data/Materiales";
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(guardadas),
                          std::filesystem::directory_iterator()),
            static_cast<long>(nombres.size()));

  // Read back, the laws hold the code values.
  TMateriales m;
  m.carpeta = sistema();
  m.archivo_log = "RUd.log";
  for (int i = 0; i < static_cast<int>(nombres.size()); ++i) {
    m.leyes[i + 1].nombre = nombres[i];
    m.LeeMaterial(i + 1);
  }
  const ecuacion_constitutiva& ha30 = m.leyes[2];
  EXPECT_DOUBLE_EQ(ha30.tensiones_compresion[11], -20000.0);
  EXPECT_DOUBLE_EQ(ha30.deformaciones_compresion[12], -0.0035);
  EXPECT_DOUBLE_EQ(ha30.resistencia, 30000.0);
  EXPECT_DOUBLE_EQ(ha30.coef_parcial, 1.5);
  EXPECT_DOUBLE_EQ(ha30.peso_especifico, 25.0);
  const ecuacion_constitutiva& b500 = m.leyes[8];
  EXPECT_DOUBLE_EQ(b500.modulo, 2e8);
  EXPECT_DOUBLE_EQ(b500.tensiones_traccion[1], 434782.609);
  EXPECT_DOUBLE_EQ(b500.deformaciones_traccion[2], 0.01);
  EXPECT_DOUBLE_EQ(b500.resistencia, 500000.0);
  EXPECT_DOUBLE_EQ(b500.peso_especifico, 78.5);
  const ecuacion_constitutiva& ficticio = m.leyes[9];
  EXPECT_TRUE(ficticio.rotura_compresion);
  EXPECT_DOUBLE_EQ(ficticio.deformaciones_compresion[1], -0.002);
  EXPECT_DOUBLE_EQ(ficticio.modulo, 1.0);
  EXPECT_NEAR(interpola_tabla_lineal(m, 10, -0.001), -32836.568, 1e-3);  // LinealHormLosa
  EXPECT_FALSE(m.leyes[10].rotura_compresion || m.leyes[10].rotura_traccion);
  EXPECT_NEAR(m.leyes[11].modulo, 35.2205e6, 100.0);  // C40/50
  EXPECT_DOUBLE_EQ(interpola_tabla_lineal(m, 12, 0.002), 400000.0);
  EXPECT_DOUBLE_EQ(m.leyes[12].peso_especifico, 0.0);
  EXPECT_DOUBLE_EQ(m.leyes[13].peso_especifico, 78.5);
  const ecuacion_constitutiva& s275 = m.leyes[14];
  EXPECT_DOUBLE_EQ(s275.resistencia, 275000.0);
  EXPECT_DOUBLE_EQ(s275.modulo, 2.1e8);
  EXPECT_DOUBLE_EQ(s275.tensiones_traccion[2], 275000.0);  // no hardening
  EXPECT_NEAR(s275.deformaciones_traccion[2], 15.0 * 275.0 / 210000.0, 1e-6);  // 6 decimals
  EXPECT_DOUBLE_EQ(m.leyes[15].peso_especifico, 78.5);
}
