// The drawing programs' file and header helpers: the menu-memo lines of each diagnostic, the
// header searches on a small fixture (a header with a trailing blank, in other case, twice, and on
// a last line without a break), the field normalisation and the reinforcement notation as tables
// of worked cases, the abutment program's numeric helpers and the bar count of a length.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

using Lineas = std::vector<std::string>;

class AyudasPlanos : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    copia_fixture("planos/datos_planos.dat");
  }
  void TearDown() override {
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }
  // The folder in the system's form with its trailing "\", as the callers join folder and name.
  std::string carpeta() const { return sistema() + "\\"; }
};

TEST_F(AyudasPlanos, EscribeMensajeMenuIgnoraElCeroYAvisaAlOyente) {
  Lineas vistas;
  AlEscribirMensajeMenu = [&](const std::string& l) { vistas.push_back(l); };
  for (const char* texto : {"0", "00", " 0", "", "Error"}) escribe_mensaje_menu(texto);
  const Lineas esperadas = {"00", " 0", "", "Error"};
  EXPECT_EQ(LineasMenu, esperadas);
  EXPECT_EQ(vistas, esperadas);
}

TEST_F(AyudasPlanos, ExisteArchivoCallaSoloElZirOpcAusente) {
  escribe_bytes("ZIR.OPC", "**DIRECTORIO_ZIR\r\n");
  EXPECT_TRUE(existe_archivo_planos(sistema(), "ZIR", "OPC"));
  EXPECT_TRUE(existe_archivo_planos(sistema(), "datos_planos", "dat"));
  EXPECT_TRUE(LineasMenu.empty());

  std::filesystem::remove(host("ZIR.OPC"));
  for (const char* ext : {"OPC", "opc", "Opc"}) {
    EXPECT_FALSE(existe_archivo_planos(sistema(), "ZIR", ext)) << ext;
  }
  EXPECT_TRUE(LineasMenu.empty());

  EXPECT_FALSE(existe_archivo_planos(sistema(), "ZIR", "oPC"));
  EXPECT_FALSE(existe_archivo_planos(sistema(), "EJE", "PTS"));
  EXPECT_EQ(LineasMenu, (Lineas{"No existe el archivo :" + sistema() + "\\ZIR.oPC",
                                "No existe el archivo :" + sistema() + "\\EJE.PTS"}));
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(AyudasPlanos, AbreLecturaInformaEnElMemoYDejaElArchivoCerrado) {
  TArchivoTexto f;
  abre_lectura_planos(f, carpeta(), "datos_planos.dat");
  EXPECT_TRUE(f.abierto());
  EXPECT_EQ(f.lee_linea(), "PROYECTO DE PRUEBA");
  EXPECT_TRUE(LineasMenu.empty());

  abre_lectura_planos(f, carpeta(), "FALTA.DAT");
  EXPECT_EQ(LineasMenu, (Lineas{"Error", "Fichero " + carpeta() + "FALTA.DAT No existe"}));
  EXPECT_FALSE(f.abierto());
  EXPECT_EQ(error_es_pendiente(), 0);
  // The caller that reads it next meets the platform's I/O error.
  EXPECT_THROW(busca_cabecera_planos("**CABECERA_A", f), ErrorES);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(AyudasPlanos, BuscaCabeceraComparaLineasEnterasYEncuentraLaUltima) {
  TArchivoTexto f;
  abre_lectura_planos(f, carpeta(), "datos_planos.dat");
  // Neither the line with a trailing blank nor the lower-case one: the first exact occurrence.
  busca_cabecera_planos("**CABECERA_A", f);
  EXPECT_EQ(f.lee_linea(), "primera");
  // The last line has no line break.
  busca_cabecera_planos("**FINAL", f);
  EXPECT_TRUE(f.abierto());
  EXPECT_TRUE(f.fin_archivo());
  EXPECT_TRUE(LineasMenu.empty());

  abre_lectura_planos(f, carpeta(), "datos_planos.dat");
  busca_cabecera_planos("**FALTA", f);
  EXPECT_EQ(LineasMenu, (Lineas{"Error", "Falta **FALTA"}));
  EXPECT_TRUE(f.fin_archivo());
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(AyudasPlanos, CompruebaCabeceraEnElArchivoYEnLosDatos) {
  bool encontrada = false;
  comprueba_cabecera_archivo("**FINAL", encontrada, carpeta(), "datos_planos.dat");
  EXPECT_TRUE(encontrada);
  comprueba_cabecera_archivo("**cabecera_a", encontrada, carpeta(), "datos_planos.dat");
  EXPECT_TRUE(encontrada);
  EXPECT_TRUE(LineasMenu.empty());

  comprueba_cabecera_archivo("**CABECERA_B", encontrada, carpeta(), "datos_planos.dat");
  EXPECT_FALSE(encontrada);
  EXPECT_EQ(LineasMenu, Lineas{"No existe la cabecera **CABECERA_B"});

  // A file that does not open: false and nothing else.
  LineasMenu.clear();
  encontrada = true;
  comprueba_cabecera_archivo("**FINAL", encontrada, carpeta(), "FALTA.DAT");
  EXPECT_FALSE(encontrada);
  EXPECT_TRUE(LineasMenu.empty());
  EXPECT_EQ(error_es_pendiente(), 0);

  ArchivoDatos = carpeta() + "datos_planos.dat";
  comprueba_cabecera_datos("**FINAL", encontrada);
  EXPECT_TRUE(encontrada);
  comprueba_cabecera_datos("**FINAL ", encontrada);
  EXPECT_FALSE(encontrada);
  EXPECT_EQ(LineasMenu, Lineas{"No existe la cabecera **FINAL "});

  // The project data file is opened without a check of its own.
  ArchivoDatos = carpeta() + "FALTA.DAT";
  EXPECT_THROW(comprueba_cabecera_datos("**FINAL", encontrada), ErrorES);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(AyudasPlanos, InformaErrorIoPorCodigo) {
  informa_error_io_planos("F");
  EXPECT_TRUE(LineasMenu.empty());

  const struct {
    int codigo;
    std::string linea;
  } casos[] = {
      {100, "Error de lectura en F"},
      {101, "Error de escritura en F"},
      {102, "Fichero no asignado en F"},
      {103, "Fichero no abierto en F"},
      {104, "Fichero no es de entrada en F"},
      {105, "Fichero no es de salida en F"},
      {106, "Formato no valido en F"},
      {200, "Divisi\u00A2n por cero en F"},
      {2, "Error 2 (no existe el fichero) en F"},
      {5, "Error 5 (acceso denegado) en F"},
  };
  for (const auto& c : casos) {
    LineasMenu.clear();
    fija_error_es(c.codigo);
    informa_error_io_planos("F");
    EXPECT_EQ(LineasMenu, (Lineas{"Error", c.linea, c.linea})) << c.codigo;
    EXPECT_EQ(error_es_pendiente(), 0);
  }

  // The line is cut to 255 characters (characters, not bytes).
  LineasMenu.clear();
  fija_error_es(100);
  informa_error_io_planos(std::string(300, 'n') + "ñ");
  ASSERT_EQ(LineasMenu.size(), 3u);
  EXPECT_EQ(LineasMenu[1], "Error de lectura en " + std::string(235, 'n'));
}

TEST_F(AyudasPlanos, ConvierteFormatoDato) {
  const struct {
    std::string entrada;
    std::string salida;
    bool avisos;
  } casos[] = {
      {"12.5", "12.500", false},
      {" 7 ", "7", false},
      {"3.25 m", "3.250", false},
      {"-2.5E1", "-25", false},
      {"5", "5", false},
      {"5.0004", "5.0004", false},
      {"5.0006", "5.001", false},
      {"-0.0001", "-0.0001", false},
      {"123456789.1236", "123456789.100", false},
      {"muro alto", "0", true},
      // A single token that is not a number warns as a first word does.
      {"12,5", "0", true},
      {"abc", "0", true},
      {"", "0", false},
      {"   ", "0", false},
  };
  for (const auto& c : casos) {
    LineasMenu.clear();
    std::string v = c.entrada;
    convierte_formato_dato(v, "H");
    EXPECT_EQ(v, c.salida) << "[" << c.entrada << "]";
    Lineas esperadas = {"Convirtiendo formato :H"};
    if (c.avisos) {
      esperadas.push_back("dato no numérico en H: " + c.entrada);
      esperadas.push_back("asignaré un valor a H=0");
    }
    esperadas.push_back("dato ;H: " + c.salida);
    esperadas.push_back("Formato correcto :" + c.salida);
    EXPECT_EQ(LineasMenu, esperadas) << "[" << c.entrada << "]";
  }

  // A pending I/O error met on the non-numeric path is taken and traced first.
  LineasMenu.clear();
  fija_error_es(106);
  std::string v = "abc";
  convierte_formato_dato(v, "H");
  EXPECT_EQ(error_es_pendiente(), 0);
  EXPECT_EQ(LineasMenu, (Lineas{"Convirtiendo formato :H", "dato no numérico en H: abc",
                                "dato no numérico en H: abc", "asignaré un valor a H=0",
                                "dato ;H: 0", "Formato correcto :0"}));
}

TEST_F(AyudasPlanos, DescomponeNotacionArmadura) {
  const struct {
    std::string texto;
    double valor;
    int n1, d1;
    double s1;
    int n2, d2;
    double s2;
  } casos[] = {
      {"5Ø12", 77, 5, 12, -1000, -1000, -1000, -1000},
      {"8í10", 77, 8, 10, -1000, -1000, -1000, -1000},
      {"Ø16a0.20", 77, -1000, 16, 0.2, -1000, -1000, -1000},
      {"Ø12 a 0.25", 77, -1000, 12, 0.25, -1000, -1000, -1000},
      {"2Ø16a0.20", 77, -1000, 16, 0.2, -1000, -1000, -1000},
      {"4Ø20+Ø12a0.15", 77, 4, 20, -1000, -1000, 12, 0.15},
      {"4Ø20 + 2í12 + basura", 77, 4, 20, -1000, 2, 12, -1000},
      {"0.30", 0.3, -1000, -1000, -1000, -1000, -1000, -1000},
      {" 0.30 m", 0.3, -1000, -1000, -1000, -1000, -1000, -1000},
  };
  for (const auto& c : casos) {
    double v = 77;
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    double s1 = 0, s2 = 0;
    descompone_notacion_armadura(c.texto, v, n1, d1, s1, n2, d2, s2);
    EXPECT_EQ(v, c.valor) << c.texto;
    EXPECT_EQ(n1, c.n1) << c.texto;
    EXPECT_EQ(d1, c.d1) << c.texto;
    EXPECT_DOUBLE_EQ(s1, c.s1) << c.texto;
    EXPECT_EQ(n2, c.n2) << c.texto;
    EXPECT_EQ(d2, c.d2) << c.texto;
    EXPECT_DOUBLE_EQ(s2, c.s2) << c.texto;
  }

  // A blank before the sign stays with the count; an empty count or spacing; a second group
  // that is empty.
  for (const char* malo : {"5 Ø12", "Ø12", "Ø12a", "4Ø20+", "abc", "5Ø1.5"}) {
    double v = 0;
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    double s1 = 0, s2 = 0;
    EXPECT_THROW(descompone_notacion_armadura(malo, v, n1, d1, s1, n2, d2, s2), ErrorConversion)
        << malo;
  }
}

TEST_F(AyudasPlanos, RedondeaACentesimas) {
  const struct {
    double x, r;
  } casos[] = {
      {1.234, 1.24},   {1.2304, 1.23},   {1.23, 1.23},  {0.0, 0.0},
      {-1.234, -1.23}, {-1.2399, -1.23}, {-0.004, 0.0},
  };
  for (const auto& c : casos) {
    double x = c.x;
    redondea_a_centesimas(x);
    EXPECT_DOUBLE_EQ(x, c.r) << c.x;
  }
}

// The half-millimetre tie of a length decided on the length itself, as a count is: the same
// 1.2305 m measured between levels written to the tenth of a millimetre in every frame of the job
// (levels near 0, near 100 and near 1000 m) is raised to 1.24, while 1.2304 and 1.2306 keep their
// own rounding, whatever bits the subtraction leaves.
TEST_F(AyudasPlanos, UnEmpateDeLongitudNoDependeDeLasCotas) {
  const struct {
    double largo, r;
  } casos[] = {{1.2305, 1.24}, {1.2304, 1.23}, {1.2306, 1.24}, {11.9605, 11.97}, {0.0005, 0.01}};
  for (const auto& c : casos) {
    for (const double cota : {0.0, 0.35, 93.50, 104.575, 193.50, 1093.5}) {
      SCOPED_TRACE(std::to_string(c.largo) + " sobre " + std::to_string(cota));
      const double arriba = std::round((cota + c.largo) * 10000) / 10000;
      double x = arriba - cota;
      redondea_a_centesimas(x);
      EXPECT_DOUBLE_EQ(x, c.r);
    }
  }
}

// A count of spaces decided on the length itself. The lengths are measured between points written
// to the millimetre, as the setting-out files write them, in the frames where the sheets put an
// element: the same 0.90 by 0.20 (a tie, 4.5: 4 spaces, halves to even) comes out a few units of
// the last place above or below 4.5, the same 0.30 (1.5: 2) and 0.60 (3 whole spaces) likewise; each
// gives the same count in every frame, and a quotient off a tie keeps its nearest or whole count.
TEST_F(AyudasPlanos, UnaCuentaDeBarrasNoDependeDelMarcoDeSusCoordenadas) {
  struct Caso {
    double largo, separacion;
    long long redondeada, entera;
  };
  const Caso casos[] = {{0.90, 0.20, 4, 4}, {0.30, 0.20, 2, 1}, {0.60, 0.20, 3, 3},
                        {1.00, 0.20, 5, 5}, {0.95, 0.20, 5, 4}, {0.85, 0.20, 4, 4},
                        {0.9002, 0.20, 5, 4}, {0.8998, 0.20, 4, 4}};
  for (const Caso& c : casos) {
    for (const double desde : {-111.330, -111.030, -0.500, 12.500, 153.150, -115.000}) {
      SCOPED_TRACE(std::to_string(c.largo) + " desde " + std::to_string(desde));
      // The far point as the file gives it, to the millimetre (0.9002 and 0.8998 keep theirs).
      const double hasta = std::fabs(c.largo * 1000 - std::round(c.largo * 1000)) < 1e-9
                               ? std::round((desde - c.largo) * 1000) / 1000
                               : desde - c.largo;
      const double cociente = (desde - hasta) / c.separacion;
      EXPECT_EQ(redondea_cuenta_barras(cociente), c.redondeada);
      EXPECT_EQ(trunca_cuenta_barras(cociente), c.entera);
    }
  }
  // The two quotients of the same tie that split one abutment's wing counts between frames.
  EXPECT_EQ(redondea_cuenta_barras(4.500000000000028), 4);
  EXPECT_EQ(redondea_cuenta_barras(4.499999999999957), 4);
  EXPECT_EQ(redondea_cuenta_barras(5.5), 6);
  EXPECT_EQ(redondea_cuenta_barras(-4.5), -4);
  EXPECT_EQ(trunca_cuenta_barras(2.9999999999999716), 3);
  EXPECT_THROW(redondea_cuenta_barras(std::nan("")), ErrorCalculo);
}

TEST_F(AyudasPlanos, AyudasNumericasDelEstribo) {
  EXPECT_DOUBLE_EQ(calcula_angulo_complementario(37.5, 37.5), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(calcula_angulo_complementario(150.0, 50.0), 0.0);

  TLongitudesVanos luces;
  for (int i = 1; i <= 3; ++i) luces[i] = 20.0 + i;
  EXPECT_EQ(calcula_indice_punto_estribo(0.0, 4, 3, luces), 1);
  EXPECT_EQ(calcula_indice_punto_estribo(63.0, 4, 3, luces), 13);
  EXPECT_EQ(calcula_indice_punto_estribo(-5.0, 4, 3, luces), 13);
}

TEST_F(AyudasPlanos, LimpiaTablasEstriboSoloLasEntradasEnUso) {
  Reg_ArmaduraPasivaTransversal a;
  a.numero_tipologias = 3;
  for (int i = 1; i <= 3; ++i) {
    a.secciones_intermedias[i] = {"B", 1.0 * i, 2.0 * i};
    a.diafragmas[i] = {"D", 3.0, 4.0};
    a.tipologias[i].codigo = "T";
    a.tipologias[i].enteros[8] = 9;
    a.tipologias[i].barras[1] = "5Ø12";
  }
  int secciones = 2, diafragmas = 1, tipologias = 2;
  limpia_tablas_estribo(a, secciones, diafragmas, tipologias);
  EXPECT_EQ(a.numero_tipologias, 0);
  EXPECT_EQ(a.secciones_intermedias[2].tipologia, " ");
  EXPECT_EQ(a.secciones_intermedias[2].abscisa_inicial, 0.0);
  EXPECT_EQ(a.secciones_intermedias[2].abscisa_final, 0.0);
  EXPECT_EQ(a.secciones_intermedias[3].tipologia, "B");
  EXPECT_EQ(a.diafragmas[1].tipologia, " ");
  EXPECT_EQ(a.diafragmas[2].abscisa_final, 4.0);
  EXPECT_EQ(a.tipologias[2].codigo, " ");
  EXPECT_EQ(a.tipologias[2].enteros[8], 0);
  EXPECT_EQ(a.tipologias[2].barras[1], "");
  EXPECT_EQ(a.tipologias[3].barras[1], "5Ø12");
  EXPECT_EQ((std::vector<int>{secciones, diafragmas, tipologias}), (std::vector<int>{2, 1, 2}));

  // A count past a table ends the request instead of writing outside it.
  int demasiadas = 26;
  EXPECT_THROW(limpia_tablas_estribo(a, secciones, demasiadas, tipologias), ErrorRango);
}

}  // namespace
