#include "drawings/piers/lectura_pilas.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "drawings/piers/archivos_cimentacion_pilas.hpp"
#include "drawings/piers/archivos_pilas.hpp"
#include "drawings/piers/lectura_armadura_pilas.hpp"
#include "drawings/piers/programa_pilas.hpp"
#include "drawings/piers/tests/ayuda_pilas.hpp"

namespace {

class LecturaPilas : public PruebaObraPilas {};

constexpr auto kGeoLP = ProgramaPilas::Geometria;
constexpr auto kArmLP = ProgramaPilas::Armadura;

TEST_F(LecturaPilas, CuentasYSeccionesDeApoyo) {
  EXPECT_EQ(lee_numero_apoyos_pilas(), 2);
  EXPECT_EQ(lee_numero_vanos_pilas(), 1);
  EXPECT_EQ(lee_divisiones_vano_pilas(), 4);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(es_seccion_de_apoyo_pilas(k), k == 1 || k == 5) << k;
  EXPECT_EQ(lee_numero_perfiles_terreno_pilas(), 2);
  EXPECT_EQ(lee_numero_dibujos_pilas(), 2);
  EXPECT_DOUBLE_EQ(lee_cimbra(2), 0.75);
  EXPECT_EQ(lee_lineas_armadura_longitudinal_pilas(1), 2);
  EXPECT_EQ(lee_lineas_armadura_longitudinal_pilas(2), 1);
  EXPECT_EQ(lee_tramos_armadura_transversal_pilas(1), 2);
  EXPECT_EQ(lee_tramos_armadura_transversal_pilas(2), 1);
  EXPECT_TRUE(memo_pilas.empty());
}

// The missing-header line of each program, as the memo holds it and as its bytes reach a file:
// 20 blanks appended, 66 characters kept.
TEST_F(LecturaPilas, CabeceraAusenteSegunPrograma) {
  escribe_lineas_pilas("c.txt", {"**OTRA", "**ULTIMA"});
  struct Caso {
    ProgramaPilas programa;
    std::string cabecera;
    std::string linea;  // UTF-8
    char byte_o;        // the "ó" as written to a Windows-1252 file
  } casos[] = {
      {kGeoLP, "**CIMBRA", "NO se encontró **CIMBRA en c.txt" + std::string(20, ' '), '\xF3'},
      {kArmLP, "**CIMBRA", "NO se encontr\u00A2 **CIMBRA en c.txt" + std::string(20, ' '), '\xA2'},
      // The header on the file's last line counts as missing; a long one is cut at 66.
      {kArmLP, "**ULTIMA", "NO se encontr\u00A2 **ULTIMA en c.txt" + std::string(20, ' '), '\xA2'},
      {kGeoLP, "**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS",
       "NO se encontró **ARMADURA_LONGITUDINAL_PILAS_DIBUJOS en c.txt     ", '\xF3'},
  };
  for (const auto& c : casos) {
    fija_programa_pilas(c.programa);
    memo_pilas = {"previa"};
    TArchivoTexto f;
    f.asigna("c.txt");
    ASSERT_TRUE(f.abre_lectura());
    busca_cabecera_pilas(c.cabecera, f);
    EXPECT_TRUE(f.fin_archivo());
    ASSERT_EQ(memo_pilas.size(), 1u) << c.cabecera;  // the memo was cleared first
    EXPECT_EQ(memo_pilas[0], c.linea);
    const std::string bytes = utf8_a_cp1252(memo_pilas[0]);
    EXPECT_EQ(bytes.size(), c.cabecera.size() > 30 ? 66u : 20u + 32u);
    EXPECT_EQ(bytes.substr(0, 15), std::string("NO se encontr") + c.byte_o + " ");
  }
}

TEST_F(LecturaPilas, CabeceraExactaDejaLaLineaSiguiente) {
  escribe_lineas_pilas("c.txt", {"**BLOQUE ", "7", "**BLOQUE", "8", "**FIN"});
  TArchivoTexto f;
  f.asigna("c.txt");
  ASSERT_TRUE(f.abre_lectura());
  busca_cabecera_pilas("**BLOQUE", f);  // the line with a trailing blank does not match
  EXPECT_EQ(f.lee_entero(), 8);
  EXPECT_TRUE(memo_pilas.empty());
}

// A malformed number is reported naming the block, reads 0, and the reading goes on.
TEST_F(LecturaPilas, NumeroMalFormadoNombraElBloque) {
  cambia_datos_pilas("1 4                      vanos, divisiones por vano", "1 4x");
  EXPECT_EQ(lee_divisiones_vano_pilas(), 0);
  EXPECT_EQ(memo_pilas, (std::vector<std::string>{"Formato numerico no valido",
                                                   "En **DATOS_GENERALES"}));
  EXPECT_EQ(lee_numero_apoyos_pilas(), 2);

  cambia_datos_pilas("2 1 300 400 50 42        apoyo 1: 2 neoprenos tipo 1", "2 1 3oo 400");
  fija_programa_pilas(kArmLP);
  EXPECT_EQ(lee_numero_apoyos_definitivos_pilas(1), 0);
  EXPECT_EQ(memo_pilas.back(), "En **APOYOS_DEFINITIVOS");
}

// Support 1 is skewed +10 grads, support 2 -10 grads: the geometry program keeps the negative
// skew, the reinforcement program takes it as 0.
TEST_F(LecturaPilas, EsviajeDeUnApoyoEnCadaPrograma) {
  const double diez = 10.0 * std::numbers::pi / 200.0;
  struct Caso {
    ProgramaPilas programa;
    int apoyo;
    double esviaje;
  } casos[] = {{kGeoLP, 1, diez}, {kGeoLP, 2, -diez}, {kArmLP, 1, diez}, {kArmLP, 2, 0.0}};
  for (const auto& c : casos) {
    fija_programa_pilas(c.programa);
    EXPECT_NEAR(angulo_esviaje_pilas(c.apoyo), c.esviaje, 1e-12) << c.apoyo;
  }
  EXPECT_DOUBLE_EQ(lee_azimut_5_pilas(2), 160.0);
  EXPECT_DOUBLE_EQ(lee_azimut_6_pilas(2), 50.0);
  fija_programa_pilas(kGeoLP);
  EXPECT_NEAR(angulo_esviaje_pilas(2), -0.1571, 1e-4);
  for (auto p : {kGeoLP, kArmLP}) {
    fija_programa_pilas(p);
    EXPECT_EQ(calcula_angulo_esviaje(150.0, 50.0), 0.0);
    EXPECT_EQ(calcula_angulo_esviaje(150.0005, 50.0), 0.0);
  }
}

TEST_F(LecturaPilas, ValoresDeLosApoyos) {
  for (auto p : {kGeoLP, kArmLP}) {
    fija_programa_pilas(p);
    EXPECT_EQ(lee_numero_apoyos_definitivos_pilas(1), 2);
    EXPECT_EQ(lee_numero_apoyos_definitivos_pilas(2), 1);
  }
  EXPECT_EQ(lee_tipo_apoyo(2), 3);
  EXPECT_EQ(lee_numero_pot_apoyo(2), 1000);
  EXPECT_EQ(lee_dato4_apoyo(2), 650);
  EXPECT_EQ(lee_dato5_apoyo(2), 650);
  EXPECT_EQ(lee_dato6_apoyo(2), 95);

  // An elastomeric support whose first dimension is 0 has no bearings; a pot support keeps its
  // count; a count beyond the 10 bearings of a record is refused.
  cambia_datos_pilas("2 1 300 400 50 42        apoyo 1: 2 neoprenos tipo 1", "2 0 0 400 50 42");
  EXPECT_EQ(lee_numero_apoyos_definitivos_pilas(1), 0);
  cambia_datos_pilas("1 3 1000 650 650 95      apoyo 2: 1 pot PF", "11 3 0 650 650 95");
  EXPECT_EQ(lee_numero_apoyos_definitivos_pilas(2), 0);
  EXPECT_TRUE(memo_tiene_pilas("Error"));
  EXPECT_TRUE(
      memo_tiene_pilas("**APOYOS_DEFINITIVOS: apoyos del apoyo 2 (11) supera el máximo de 10"));
}

// Pile counts belong to the support itself: 0 on a direct foundation, also after a support on
// piles (the reinforcement program would otherwise treat that footing as a pile cap).
TEST_F(LecturaPilas, PilotesDelPropioApoyo) {
  cambia_datos_pilas("1.00                     diametro", "1.00\r\n0 1");
  for (auto p : {kGeoLP, kArmLP}) {
    fija_programa_pilas(p);
    EXPECT_EQ(lee_pilotes_cimentacion_pilas(1), 0);
    EXPECT_EQ(lee_pilotes_cimentacion_pilas(2), 6);
    EXPECT_EQ(lee_pilotes_x_pilas(2), 2);
    EXPECT_EQ(lee_pilotes_y_pilas(2), 3);
    EXPECT_EQ(lee_pilotes_cimentacion_pilas(3), 0);
    EXPECT_EQ(lee_pilotes_x_pilas(3), 0);
  }
}

TEST_F(LecturaPilas, ListaDeDibujosDeCadaPrograma) {
  EXPECT_EQ(lee_numero_pilas_dibujo(), 2);
  EXPECT_EQ(lee_pila_dibujo(1), 1);
  EXPECT_EQ(lee_pila_dibujo(2), 2);

  fija_programa_pilas(kArmLP);
  EXPECT_EQ(lee_numero_pilas_dibujo(), 2);
  EXPECT_EQ(lee_pila_dibujo(1), 2);
  EXPECT_EQ(lee_pila_dibujo(2), 1);
  EXPECT_EQ(lee_numero_elementos_dibujo(1), 2);
  std::string elementos = "x";
  lee_elementos_dibujo(1, elementos);
  EXPECT_EQ(elementos, "1 0");
  lee_elementos_dibujo(2, elementos);
  EXPECT_EQ(elementos, "0");

  // A job's data file with an extension ("<JOB>.dat", as the menu opens a job): the list is
  // read from it, not from a file named as the job without extension.
  std::filesystem::rename(host("obra"), host("obra.dat"));
  ArchivoDatos = sistema("obra.dat");
  memo_pilas.clear();
  lee_elementos_dibujo(1, elementos);
  EXPECT_EQ(elementos, "1 0");
  EXPECT_EQ(memo_pilas, std::vector<std::string>{});
}

TEST_F(LecturaPilas, AperturaDeArchivosDeLaObra) {
  TArchivoTexto f;
  abre_lectura_obra_pilas(f, ".");  // the point file: the job name without extension
  EXPECT_TRUE(f.abierto());
  f.cierra();
  memo_pilas = {"previa"};
  abre_lectura_obra_pilas(f, ".DES");
  EXPECT_FALSE(f.abierto());
  EXPECT_EQ(memo_pilas,
            (std::vector<std::string>{"No existe Fichero: " + ruta_pantalla(sistema("obra.DES"))}));

  // A data file or .RE1 that does not open ends the run, after the program's message.
  std::filesystem::remove(host("obra.RE1"));
  EXPECT_EQ(detencion([] { angulo_esviaje_pilas(1); }),
            "Archivo NO encontrado :" + ruta_pantalla(sistema("obra.re1")));
  fija_programa_pilas(kArmLP);
  EXPECT_NE(detencion([] { angulo_esviaje_pilas(1); }), "");
  ArchivoDatos = sistema("falta");
  EXPECT_NE(detencion([] { lee_numero_vanos_pilas(); }), "");
  fija_programa_pilas(kGeoLP);
  EXPECT_THROW(lee_numero_vanos_pilas(), ErrorES);
}

// The bearing lines of ".RE3" in either layout give the same coordinates to either program: a
// job has one listing, which both pier programs read.
TEST_F(LecturaPilas, ApoyosDelRe3) {
  const double esperado[3][3] = {
      {102.45, 102.6, 102.35}, {102.5, 102.65, 102.4}, {102.0, 102.15, 101.9}};
  for (auto p : {kGeoLP, kArmLP})
  for (auto formato : {kGeoLP, kArmLP}) {
    SCOPED_TRACE(std::string(p == kGeoLP ? "geometría" : "armadura") + " lee el formato de " +
                 (formato == kGeoLP ? "geometría" : "armadura"));
    fija_programa_pilas(p);
    escribe_lineas_pilas("obra.RE3", lineas_re3_pilas(formato));
    TArchivoTexto f;
    ASSERT_TRUE(abre_apoyos_re3_pilas(f));
    for (const auto& e : esperado) {
      double x = 0, y = 0, z = 0;
      lee_apoyo_re3_pilas(f, x, y, z);
      EXPECT_DOUBLE_EQ(x, e[0]);
      EXPECT_DOUBLE_EQ(y, e[1]);
      EXPECT_DOUBLE_EQ(z, e[2]);
    }
  }
  EXPECT_TRUE(memo_pilas.empty());

  // Geometry: a line of fewer than three fields, or a field that is no number, ends the run.
  usa_programa_pilas(kGeoLP);
  const auto lee_linea_mala = [&](const std::string& linea) {
    auto l = lineas_re3_pilas(kGeoLP);
    l[7] = linea;  // the first bearing
    escribe_lineas_pilas("obra.RE3", l);
    TArchivoTexto f;
    EXPECT_TRUE(abre_apoyos_re3_pilas(f));
    double x = 0, y = 0, z = 0;
    lee_apoyo_re3_pilas(f, x, y, z);
  };
  EXPECT_THROW(lee_linea_mala("   12.5  7.0"), ErrorRango);
  EXPECT_THROW(lee_linea_mala("APOYO 9 1.0 2.0 tres"), ErrorConversion);
  // Reinforcement: a missing .RE3 is a warning and the run goes on.
  fija_programa_pilas(kArmLP);
  std::filesystem::remove(host("obra.RE3"));
  TArchivoTexto f;
  EXPECT_FALSE(abre_apoyos_re3_pilas(f));
  EXPECT_EQ(ultimo_aviso(), "Archivo NO encontrado :" + ruta_pantalla(sistema("obra.re3")));
}

TEST_F(LecturaPilas, ReplanteoDeEjesPorElArchivoNum) {
  EXPECT_DOUBLE_EQ(lee_cota_replanteo_re6_3(2), 1020.0);
  EXPECT_DOUBLE_EQ(lee_cota_replanteo_re6_4(2), 2000.0);
  EXPECT_DOUBLE_EQ(lee_cota_replanteo_re6_5(2), 160.0);
  EXPECT_DOUBLE_EQ(lee_cota_replanteo_re6_5(1), 140.0);
  // The scratch file holds the last line read without its 10-character label.
  EXPECT_EQ(lee_bytes("obra.num"), "   0.000   0.000  1000.000  2000.000  140.0000\r\n");
}

// Values of a catalogue row go to R0..R15 by the type's layout; a row's numbers may run over two
// lines, and what follows its last number on its line is passed over.
TEST_F(LecturaPilas, PotDelCatalogo) {
  TValoresPot v;
  v.fill(-1.0);
  // The program folder's catalogue (copied to the project): PF 1000, in millimetres and kN.
  lee_pot_lstpots(1000, 3, v);
  const TValoresPot pf1000 = {1000, 100, 250, 310, 25, 60, 240, 105,
                              200,  25,  25,  30,  0,  0,  15, 350};
  EXPECT_EQ(v, pf1000);

  std::string bytes = lee_bytes("LSTPOTS.DB");
  std::string linea = "90";
  for (int i = 1; i <= 16; ++i) linea += " " + std::to_string(i);
  for (const char* c : {"**APOYOS_PL\r\n", "**APOYOS_PF\r\n", "**APOYOS_PU\r\n"})
    bytes.replace(bytes.find(c), std::string(c).size(), std::string(c) + linea + "\r\n");
  escribe_bytes("LSTPOTS.DB", bytes);
  struct Caso {
    int tipo;
    TValoresPot r;
  } casos[] = {
      {2, {7, 0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}},
      {3, {7, 8, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 0, 0, 13, 14}},
      {4, {7, 8, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16}},
  };
  for (const auto& c : casos) {
    lee_pot_lstpots(90, c.tipo, v);
    EXPECT_EQ(v, c.r) << c.tipo;
  }
  EXPECT_TRUE(memo_pilas.empty());

  // A row split after its fifth number; its second line is no row of its own.
  bytes = lee_bytes("LSTPOTS.DB");
  const std::string pu = "**APOYOS_PU\r\n";
  bytes.replace(bytes.find(pu), pu.size(), pu + "91 1 2 3 4\r\n5 6 7 8 9 10 11 12 13 14 15 16\r\n");
  escribe_bytes("LSTPOTS.DB", bytes);
  lee_pot_lstpots(91, 4, v);
  EXPECT_EQ(v, (TValoresPot{7, 8, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16}));
  lee_pot_lstpots(5, 4, v);
  EXPECT_TRUE(memo_tiene_pilas("Apoyo 5 no encontrado en LSTPOTS.DB **APOYOS_PU"));

  lee_pot_lstpots(77, 2, v);
  EXPECT_EQ(v, TValoresPot{});
  EXPECT_TRUE(memo_tiene_pilas("Apoyo 77 no encontrado en LSTPOTS.DB **APOYOS_PL"));
}

}  // namespace

namespace {

// Counts read from the data file are checked before they size anything: a million divisions
// skipped ".RE1" lines for over a minute, a span count of INT_MAX overflowed the support count
// and pile counts of 65536 overflowed their product. Each ends the request naming the file,
// the block and the value.
TEST_F(LecturaPilas, CuentasFueraDeRangoDetienen) {
  const std::string datos = "1 4                      vanos, divisiones por vano";
  const std::string pilotes = "2 3                      NPY NPZ";
  struct Caso {
    std::string de, a;
    std::function<void()> lectura;
    std::string mensaje;
  };
  const std::vector<Caso> casos = {
      {datos, "1 1000000", [] { lee_divisiones_vano_pilas(); },
       "divisiones por vano (1000000) fuera de 0..99999"},
      {datos, "999 101", [] { es_seccion_de_apoyo_pilas(3); },
       "divisiones por vano (101) fuera de 0..100"},
      {datos, "1 -1", [] { lee_divisiones_vano_pilas(); },
       "divisiones por vano (-1) fuera de 0..99999"},
      {datos, "2147483647 4", [] { lee_numero_apoyos_pilas(); },
       "vanos (2147483647) fuera de 0..999"},
      {datos, "-1 4", [] { lee_numero_vanos_pilas(); }, "vanos (-1) fuera de 0..999"},
      {pilotes, "65536 65536", [] { lee_pilotes_cimentacion_pilas(2); },
       "pilotes en x del apoyo 2 (65536) fuera de 0..100"},
      {pilotes, "2 -3", [] { lee_pilotes_y_pilas(2); },
       "pilotes en y del apoyo 2 (-3) fuera de 0..100"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    cambia_datos_pilas(c.de, c.a);
    try {
      c.lectura();
      ADD_FAILURE() << "no se detuvo";
    } catch (const ErrorRango& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(" de " + ruta_pantalla(ArchivoDatos) + ": "),
                std::string::npos)
          << e.what();
    }
  }
  // The largest deck is accepted.
  cambia_datos_pilas(datos, "999 100");
  EXPECT_EQ(lee_divisiones_vano_pilas(), 100);
  EXPECT_EQ(lee_numero_apoyos_pilas(), 1000);
}

// A drawing that lists 2,147,483,647 piers read that many numbers past the block's end (five
// minutes); the list holds what a drawing's record does, 30, and a count past it, or a negative
// one, ends the request naming the file, the block and the count.
TEST_F(LecturaPilas, PilasDeUnDibujoFueraDeRangoDetienen) {
  ProgramaPilasActivo armadura(kArmLP);
  auto l = lineas_datos_pilas();
  std::size_t k = 0;
  while (k < l.size() && l[k] != "**DIBUJO_PILAS_ARMADURAS") ++k;
  ASSERT_LT(k + 2, l.size());
  for (const char* cuenta : {"2147483647", "31", "-1"}) {
    SCOPED_TRACE(cuenta);
    l[k + 2] = cuenta;
    escribe_lineas_pilas("obra", l);
    const std::string mensaje = "**DIBUJO_PILAS_ARMADURAS de " + ruta_pantalla(ArchivoDatos) +
                                ": pilas del dibujo 1 (" + cuenta + ") fuera de 0..30";
    for (const auto& lectura : std::vector<std::function<void()>>{
             [] { lee_numero_elementos_dibujo(1); },
             [] {
               std::string elementos;
               lee_elementos_dibujo(1, elementos);
             }}) {
      try {
        lectura();
        ADD_FAILURE() << "no se detuvo";
      } catch (const ErrorRango& e) {
        EXPECT_EQ(e.what(), mensaje);
      }
    }
  }
  l[k + 2] = "30";
  escribe_lineas_pilas("obra", l);
  EXPECT_EQ(lee_numero_elementos_dibujo(1), 30);
}

// A drawing's pier is a support less one: 2,147,483,647 overflowed the support number. A pier
// past the largest deck the readers take (999 spans), or a negative one, ends the request naming
// the file, the block and the value.
TEST_F(LecturaPilas, PilaDeUnDibujoFueraDeRangoDetiene) {
  for (const auto& [programa, bloque] :
       {std::pair{kGeoLP, "**DIBUJO_PILAS"}, std::pair{kArmLP, "**DIBUJO_PILAS_ARMADURAS"}}) {
    ProgramaPilasActivo activo(programa);
    auto l = lineas_datos_pilas();
    std::size_t k = 0;
    while (k < l.size() && l[k] != bloque) ++k;
    ASSERT_LT(k + 3, l.size());
    for (const char* pila : {"2147483647", "1000", "-1"}) {
      SCOPED_TRACE(std::string(bloque) + " " + pila);
      l[k + 3] = pila;
      escribe_lineas_pilas("obra", l);
      try {
        lee_pila_dibujo(1);
        ADD_FAILURE() << "no se detuvo";
      } catch (const ErrorRango& e) {
        EXPECT_EQ(e.what(), std::string(bloque) + " de " + ruta_pantalla(ArchivoDatos) +
                                ": pila del dibujo 1 (" + pila + ") fuera de 0..999");
      }
    }
    l[k + 3] = "999";
    escribe_lineas_pilas("obra", l);
    EXPECT_EQ(lee_pila_dibujo(1), 1000);
  }
}

// The counts of the lists and groups the programs read one entry after another: at the end of the
// file every further entry reads 0, so a count of 2,147,483,647 wrote that many records or skipped
// that many lines (and a stretch count doubled past the integers' range). Each ends the request
// naming the file, the block and the count.
TEST_F(LecturaPilas, ListasFueraDeRangoDetienen) {
  ProgramaPilasActivo armadura(kArmLP);
  struct Caso {
    const char* bloque;
    std::size_t linea;  // after the header
    std::string texto;
    std::function<void()> lectura;
    std::string que;
    int maximo;
  };
  const std::string n = "2147483647";
  const std::vector<Caso> casos = {
      {"**PILAS_SECCIONES_TIPO", 1, n, [] { Creaf_f_Gsf(); }, "tipos de sección", 1000},
      {"**ZAPATAS_SECCIONES_TIPO", 1, n, [] { Creaf_f_Gsz(); }, "tipos de zapata", 1000},
      {"**TERRENO", 1, n, [] { Creaf_f_Terreno(); }, "terrenos", 1000},
      {"**DIBUJO_PILAS", 1, n, [] { Creaf_f_Dib_pil(); }, "dibujos", 1000},
      {"**TIPO_ARMADURA_CIMENTACION", 1, n, [] { Creaf_f_ArmCim(); }, "tipos de armadura", 1000},
      {"**DIBUJO_PILAS_ARMADURAS", 1, n,
       [] {
         int dibujos = 0;
         crea_tramos_armadura_transversal_pilas(dibujos);
       },
       "dibujos", 1000},
      {"**ARMADURA_LONGITUDINAL_PILAS_DIBUJOS", 1, n,
       [] { lee_lineas_armadura_longitudinal_pilas(2); }, "líneas del dibujo 1", 100},
      {"**ARMADURA_TRANSV_PILAS_DIBUJOS", 1, n, [] { lee_tramos_armadura_transversal_pilas(2); },
       "tramos del dibujo 1", 10},
      {"**ARMADURA_TRANSV_TIPO", 1, n + " cercos í12 0.15", [] { lee_grupos_transv_pilas(2); },
       "grupos del cerco", 100},
      {"**ARMADURA_TRANSV_TIPO", 2, n, [] { lee_lineas_grupo_transv_pilas(1, 2); },
       "segmentos de un grupo", 1000},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.bloque) + " " + c.que);
    auto l = lineas_datos_pilas();
    std::size_t k = 0;
    while (k < l.size() && l[k] != c.bloque) ++k;
    ASSERT_LT(k + c.linea, l.size());
    l[k + c.linea] = c.texto;
    escribe_lineas_pilas("obra", l);
    try {
      c.lectura();
      ADD_FAILURE() << "no se detuvo";
    } catch (const ErrorRango& e) {
      EXPECT_EQ(e.what(), std::string(c.bloque) + " de " + ruta_pantalla(ArchivoDatos) + ": " +
                              c.que + " (" + n + ") fuera de 0.." + std::to_string(c.maximo));
    }
  }
}

}  // namespace
