// The input files of the external frame program: materials, sections, structure and load lines,
// byte for byte.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridges/twin_girder/cargas_kalmor4_bj.hpp"
#include "bridges/twin_girder/estructura_kalmor4_bj.hpp"
#include "bridges/twin_girder/materiales_kalmor4_bj.hpp"
#include "bridges/twin_girder/secciones_kalmor4_bj.hpp"
#include "common/ayudas_puentes.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {

// A twin-girder job: structure type and materials (deck C30, piers C35, bottom slab C25,
// B500 reinforcement, S355 steel, diaphragms S275).
std::string k4_obra(const std::string& tipo = "BIJACENA") {
  // The numbers on the data lines reappear converted in the expected file: concretes 30, 35 and 25
  // give H30, H35 and H25, strength 5100 gives AEH500, 19000 gives A1900, and a modulus of 2100000
  // comes out as 2.1E+0008, that is, times 100.
  return "Obra de prueba\r\n**TIPO_DE_ESTRUCTURA\r\n" + tipo +
         "\r\n**CARACTERISTICAS_MATERIALES\r\n"
         "1.35 1.35 1.35\r\n20 30 35 25 1.5\r\n5100 1.15 2100000\r\n19000 1.15 1950000\r\n"
         "3550 1.1 2100000\r\n2750 3550\r\n25\r\n";
}

// Points the program's global folder and job name at a temporary job, so that the writers build
// their paths under km/Puente$1.K4P/INP. Both globals must be set before a writer is called,
// because the section and load writers receive only names, not folders.
class PruebaKalmor4BJ : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaKalmor = sistema("km");
    NombreObra = "Puente$1";
    // The section tests write straight into INP and rely on this folder. Tests that check that a
    // writer makes its own folders remove the K4P tree first.
    std::filesystem::create_directories(host("km/Puente$1.K4P/INP/CODES"));
  }
  // Raw bytes, so a comparison also covers the CRLF line ends and the Windows-1252 letters, such
  // as \xf3 for ó.
  std::string entrada(const std::string& nombre) const {
    return lee_bytes("km/Puente$1.K4P/INP/" + nombre);
  }
  // The line ends are dropped here but the letters stay in Windows-1252, so expected lines still
  // spell ó as \xf3.
  std::vector<std::string> lineas_entrada(const std::string& nombre) const {
    return lineas_host(host("km/Puente$1.K4P/INP/" + nombre));
  }
};

// Computed values go through the program's own formatter, so a comparison made with it proves the
// value but not the layout. The layout (sign column, 14 decimals, four-digit exponent) is pinned
// by the literals written out in full in the tests.
std::string k4_e(double x) { return formatea_cientifico(x); }

}  // namespace

// Runs the whole path: the job text is read from ArchivoDatos, the materials structure is filled
// and MATERIALS.DAT is written. The structure type text for the status bar comes back through the
// third argument.
TEST_F(PruebaKalmor4BJ, MaterialesDeUnaBijacenaByteAByte) {
  escribe_bytes("obra.RUd", k4_obra());
  ArchivoDatos = sistema("obra.RUd");
  std::filesystem::remove_all(host("km/Puente$1.K4P"));  // the writer makes its folders
  MaterialesBJ m;
  std::string barra;
  escribe_materiales_k4_bj(m, 1, barra, 0.8, 2.5);

  // The file carries ten times the modulus the helper returns. The check against 190000·√30 below
  // ties the helper to a closed formula, so a change in it cannot pass unnoticed through both
  // sides of the comparison.
  const double ec30 = 10 * calcula_modulo_Ec(1, 30);
  const double ec35 = 10 * calcula_modulo_Ec(1, 35);
  const double ec25 = 10 * calcula_modulo_Ec(1, 25);
  EXPECT_NEAR(ec30, 10 * 190000 * std::sqrt(30.0), 1e-6);
  // The long-term concretes MAT-8 and MAT-9 divide the modulus by 1 + 0.8 · 2.5 = 3.
  const double fl = 1 + 0.8 * 2.5;
  // Shared by the four materials with modulus 2.1E8; the active reinforcement has its own modulus
  // and is written out apart. The second value is the shear modulus E / (2(1 + ν)), with ν = 0.3
  // giving the divisor 2.6.
  const std::string acero =
      "\t 2.10000000000000E+0008\t" + k4_e(2.1e8 / 2.6) + "\t7850E-3\t1200E-8";
  // For concrete ν = 0.2, hence the divisor 2.4. The shear modulus follows the modulus passed in,
  // so creep reduces both by the same factor.
  auto hormigon = [&](const std::string& cab, double e) {
    return cab + "\t" + k4_e(e) + "\t" + k4_e(e / 2.4) + "\t2500E-3\t1000E-8\r\n";
  };
  // Seven head lines, then MAT-0 to MAT-9. The order matters: the number after MAT- is the index
  // by which nombre_material_k4_bj and the section writers name a material. The head has
  // AceroDiafragmas while the MAT-5 line has AceroDiafragma; both spellings are pinned.
  const std::string esperado =
      "*NORM=EH\r\n"
      "*MATERIALNAMEHISTORY= Hormig\xf3nPilas\r\n"
      "*MATERIALNAMEHISTORY= AceroDiafragmas\r\n"
      "*MATERIALNAMEHISTORY= Hormig\xf3nLosaInferior\r\n"
      "*MATERIALNAMEHISTORY= AceroRigidizador\r\n"
      "*MATERIALNAMEHISTORY= Hormig\xf3nLosaSuperiorTinf\r\n"
      "*MATERIALNAMEHISTORY= Hormig\xf3nLosaInferiorTinf\r\n" +
      hormigon("MAT-0=Hormig\xf3nLosaSuperior\t1\tH30", ec30) +
      "MAT-1=ArmaduraPasiva\t2\tAEH500" + acero + "\r\n" +
      "MAT-2=ArmaduraActiva\t3\tA1900\t 1.95000000000000E+0008\t" + k4_e(1.95e8 / 2.6) +
      "\t7850E-3\t1200E-8\r\n" + "MAT-3=AceroEstructural\t4\tAE355" + acero + "\r\n" +
      hormigon("MAT-4=Hormig\xf3nPilas\t1\tH35", ec35) + "MAT-5=AceroDiafragma\t4\tAE275" + acero +
      "\r\n" + hormigon("MAT-6=Hormig\xf3nLosaInferior\t1\tH25", ec25) +
      "MAT-7=AceroRigidizador\t4\tAE355" + acero + "\r\n" +
      hormigon("MAT-8=Hormig\xf3nLosaSuperiorTinf\t1\tH30", ec30 / fl) +
      hormigon("MAT-9=Hormig\xf3nLosaInferiorTinf\t1\tH25", ec25 / fl);
  EXPECT_EQ(entrada("CODES/MATERIALS.DAT"), esperado);
  EXPECT_EQ(m.hormigon_tablero, 30.0);
  EXPECT_EQ(barra, "Tipo de Puente: Puente MIXTO tipo BIJ\u00c1CENA");
}

// Works on the lines in memory, with no job file. After the seven head lines, material n is at
// index n + 7: l[8] is MAT-1, l[10] is MAT-3 and l[15] is MAT-8.
TEST_F(PruebaKalmor4BJ, GradosDeAceroYModulosSinFluencia) {
  MaterialesBJ m;
  m.hormigon_tablero = 30.4;
  m.hormigon_losa_inferior = 40;
  m.fy_armadura = 4100;
  // 3559 must still give AE355: the grade is not rounded up to 356.
  m.fy_estructural = 3559;
  m.modulo_estructural = 2100000;
  // With a zero last argument the creep divisor is 1 + 0.8 · 0 = 1.
  const auto l = lineas_materiales_k4_bj(m, 1, 0.8, 0.0);
  ASSERT_EQ(l.size(), 17u);
  EXPECT_EQ(l[8].substr(0, 27), "MAT-1=ArmaduraPasiva\t2\tAEH4");
  EXPECT_EQ(l[10].substr(0, 30), "MAT-3=AceroEstructural\t4\tAE355");
  // A strength of 30.4 is named H30, without decimals; the tab after it shows that the name ends
  // there.
  EXPECT_EQ(l[7].substr(l[7].find("\tH") + 1, 4), "H30\t");
  // Without creep the long-term concretes keep the short-term moduli.
  const auto moduli = [](const std::string& s) { return s.substr(s.find("\tH") + 4); };
  // The names and grades differ or may differ, so only the text after the two-digit grade is
  // compared: MAT-8 with MAT-0, then MAT-9 with MAT-6.
  EXPECT_EQ(moduli(l[15]), moduli(l[7]));
  EXPECT_EQ(moduli(l[16]), moduli(l[13]));
  m.fy_armadura = 5000;
  EXPECT_EQ(lineas_materiales_k4_bj(m, 1, 0.8, 0.0)[8].substr(23, 6), "AEH500");
}

TEST_F(PruebaKalmor4BJ, OtraEstructuraSeDetieneSinEscribirMateriales) {
  escribe_bytes("obra.RUd", k4_obra("MIXTO"));
  ArchivoDatos = sistema("obra.RUd");
  MaterialesBJ m;
  std::string barra;
  EXPECT_EQ(detencion([&] { escribe_materiales_k4_bj(m, 1, barra, 0.8, 2.5); }),
            "Tipo de estructura no v\u00e1lida: Debe ser BIJACENA");
  // The CODES folder already exists from the set-up, so the missing file shows that the type is
  // checked before the file is opened.
  EXPECT_FALSE(std::filesystem::exists(host("km/Puente$1.K4P/INP/CODES/MATERIALS.DAT")));
}

// Indices 0 to 9 are the MAT numbers; outside them the name is empty instead of an error. In
// memory the accents are in the program's own encoding, not in that of the file.
TEST_F(PruebaKalmor4BJ, NombresDeMateriales) {
  EXPECT_EQ(nombre_material_k4_bj(0), "Hormig\u00f3nLosaSuperior");
  EXPECT_EQ(nombre_material_k4_bj(5), "AceroDiafragma");
  EXPECT_EQ(nombre_material_k4_bj(9), "Hormig\u00f3nLosaInferiorTinf");
  EXPECT_EQ(nombre_material_k4_bj(10), "");
  EXPECT_EQ(nombre_material_k4_bj(-1), "");
}

// Contours and points count from 1, and the braces give each table entry the same starting value.
// Coordinates are multiplied by 100 on writing, so 0.125 becomes 12.500. A slash continues a
// contour and its last point goes without one.
TEST_F(PruebaKalmor4BJ, SeccionPoligonalCuadradaYConHueco) {
  TablaContornosBJ materiales{3}, tipos{0}, puntos{4};
  CoordenadasContornosBJ u, v;
  const double cu[] = {0.125, 1.0, 1.0, 0.0}, cv[] = {-0.5, -0.5, 0.5, 0.5};
  for (int k = 1; k <= 4; ++k) {
    u[1][k] = cu[k - 1];
    v[1][k] = cv[k - 1];
    u[2][k] = cu[k - 1] / 2;
    v[2][k] = cv[k - 1] / 2;
  }
  escribe_seccion_poligonal_bj("Cuadro", 3, 1, materiales, tipos, 1.0, puntos, u, v);
  EXPECT_EQ(entrada("Cuadro.q"),
            "*V1.00,0,1\r\n*TI,Cuadro\r\n*GP,S,0.0,V,+,+,0.0,0.0\r\n*RM,+AceroEstructural,\r\n"
            "*CS,CS1,,+AceroEstructural,1,1.000,\r\n"
            "    12.500     -50.000 /\r\n    100.000     -50.000 /\r\n"
            "    100.000     50.000 /\r\n    0.000      50.000 \r\n$\r\n");

  // Type 1 turns the second contour into an opening: it is written as CS- with its own numbering,
  // OP1, and refers to CS1. The file has 4 head lines, 5 for each of the two contours and the
  // closing $, 15 in all.
  tipos[2] = 1;
  materiales[2] = 0;
  escribe_seccion_poligonal_bj("Hueco", 3, 2, materiales, tipos, 7.5, puntos, u, v);
  const auto l = lineas_entrada("Hueco.q");
  ASSERT_EQ(l.size(), 15u);
  EXPECT_EQ(l[4], "*CS,CS1,,+AceroEstructural,1,7.500,");
  EXPECT_EQ(l[9], "*CS-,OP1,CS1,+Hormig\xf3nLosaSuperior,1,7.500,");
  EXPECT_EQ(l[13], "    0.000      25.000 ");
  EXPECT_EQ(l[14], "$");
}

// A section built step by step: one call opens the file with its head, the next ones append
// contours and reinforcement, and the last adds the $. The calls share nothing but the section
// name, so their order is the order of the lines in the file.
TEST_F(PruebaKalmor4BJ, SeccionPorPartesConArmadurasYCircular) {
  PuntosContorno p;
  const double x[] = {0, 0.4, 0.4, 0}, y[] = {0, 0, -0.025, -0.025};
  for (int k = 1; k <= 4; ++k) {
    p.x[k] = x[k - 1];
    p.y[k] = y[k - 1];
  }
  // The two coordinates are written as given, 12.500 and -3.250, under both CB and CT, while the
  // contour points below are multiplied by 100.
  abre_seccion_torsion_area_bj("ELUViga1Sec1", 3, 12.5, -3.25, 0.0125);
  anade_contorno_seccion_bj("ELUViga1Sec1", 1, 4, 3, 1.0, p);
  // Only the first two points of the contour are used, as the ends of the reinforcement line: (0,
  // 0) and (0.4, 0), written as 0 and 40.
  anade_armadura_seccion_bj("ELUViga1Sec1", 1, 1, 1, 0.5, 2.0, p);
  // The constant leaves the contour field empty, so RE2 is tied to no contour.
  anade_armadura_seccion_bj("ELUViga1Sec1", 2, kArmaduraSinContornoBJ, 1, 0.5, 2.0, p);
  cierra_seccion_bj("ELUViga1Sec1");
  EXPECT_EQ(entrada("ELUViga1Sec1.q"),
            "*V1.00,0,1\r\n*TI,ELUViga1Sec1\r\n*GP,T,0.0,V,+,+,0.0,0.0\r\n"
            "*CV GIX= 1.25000000000000E-0002\r\n*AR\r\n*CB,  12.500,  -3.250\r\n"
            "*CT,  12.500,  -3.250\r\n*RM,+AceroEstructural,\r\n"
            "*CS,CS1,,+AceroEstructural,1,1.000,\r\n"
            "    0.000     0.000 /\r\n    40.000     0.000 /\r\n    40.000     -2.500 /\r\n"
            "    0.000      -2.500 \r\n"
            "*LR,RE1,CS1,+ArmaduraPasiva,0.500,2.000,2,1.0000\r\n"
            "    0.000     0.000 /\r\n    40.000      0.000 \r\n"
            "*LR,RE2,,+ArmaduraPasiva,0.500,2.000,2,1.0000\r\n"
            "    0.000     0.000 /\r\n    40.000      0.000 \r\n$\r\n");

  // Without the closing call the file ends after its head, with no $.
  abre_seccion_area_bj("A", 0);
  EXPECT_EQ(lineas_entrada("A.q"),
            (std::vector<std::string>{"*V1.00,0,1", "*TI,A", "*GP,T,0.0,V,+,+,0.0,0.0", "*AR",
                                      "*RM,+Hormig\xf3nLosaSuperior,"}));
  // A negative constant takes the column that is blank for a positive one, so the line keeps its
  // width.
  abre_seccion_torsion_bj("T", 5, -2);
  EXPECT_EQ(lineas_entrada("T.q")[3], "*CV GIX=-2.00000000000000E+0000");

  // The size passed is the diameter: 1.25 gives d=125.0000, and the circle itself takes the
  // radius, 62.5.
  escribe_seccion_circular_bj("Fuste", 4, 4, 1.25, 1.0);
  EXPECT_EQ(lineas_entrada("Fuste.q"),
            (std::vector<std::string>{"*V1.00,0,1", "*TI,Fuste", "*GP,S,0.0,V,+,+,0.0,0.0",
                                      "*QP,TYP,,+Hormig\xf3nPilas,1,1", "K d=125.0000",
                                      "*RM,+Hormig\xf3nPilas,",
                                      "*CC,SP1_C,,+Hormig\xf3nPilas,62.5,1.000", "    0.000 0.000",
                                      "$"}));
}

// Adding never creates the file: unless the section was opened first, the error is reported and
// then thrown.
TEST_F(PruebaKalmor4BJ, AnadirAUnaSeccionQueNoExisteAvisaYFalla) {
  PuntosContorno p;
  EXPECT_THROW(anade_contorno_seccion_bj("Nada", 1, 2, 3, 1.0, p), ErrorES);
  EXPECT_NE(ultimo_aviso().find("en la apertura del fichero"), std::string::npos);
}

// Creating the file makes its folders, writes the first line and returns the path; the other
// writers append one line each to that path.
TEST_F(PruebaKalmor4BJ, LineasDelArchivoDeEstructura) {
  std::filesystem::remove_all(host("km/Puente$1.K4P"));
  std::string ruta;
  crea_archivo_estructura_bj(ruta);
  EXPECT_EQ(lineas_entrada("STRUKTUR_Recovery1.SIN"),
            std::vector<std::string>{"Neues_System 'Estado inicial'"});
  EXPECT_TRUE(std::filesystem::is_directory(host("km/Puente$1.K4P/INP/CODES")));

  escribe_nudo_bj(ruta, DatosNudo{7, 12.5, -0.35, 100, "N7"});
  escribe_apoyo_nudo_bj(ruta, 7);
  // The name has nine characters and the file shows eight, '10010012'. Bars whose names differ
  // only after the eighth character would therefore be written with the same name.
  const DatosBarra b{"100100123", -1, 0, 100, 0, 2.5, 99.5};
  escribe_barra_bj(ruta, b);
  VectorOrientacionBJ o;
  o[1] = 0;
  o[2] = 0;
  o[3] = 1;
  // Repeats the plain bar line and adds the orientation vector and the bar number, which the plain
  // form does not carry.
  escribe_barra_orientada_bj(ruta, o, b, 3);
  // The flag chooses between the forms S O and S M; the two section names go to the start and the
  // end of the bar.
  escribe_seccion_barra_bj(ruta, "ELUViga1Sec1", "ELUViga1Sec2", false, "57");
  escribe_seccion_barra_bj(ruta, "A", "B", true, "58");
  const std::string barra = "I -1.00000000000000E+0000  0.00000000000000E+0000  "
                            "1.00000000000000E+0002  0.00000000000000E+0000  "
                            "2.50000000000000E+0000  9.95000000000000E+0001 '10010012' Z";
  EXPECT_EQ(lineas_entrada("STRUKTUR_Recovery1.SIN"),
            (std::vector<std::string>{
                "Neues_System 'Estado inicial'",
                "K  1.25000000000000E+0001 -3.50000000000000E-0001  1.00000000000000E+0002 "
                "'N7' ;/  Kn 7",
                "L B B B B B B  K 7", barra,
                barra + " O  0.00000000000000E+0000  0.00000000000000E+0000  "
                        "1.00000000000000E+0000 ;/ Sn 3",
                "S O S A 'ELUViga1Sec1' U E 'ELUViga1Sec2' U Sn 57",
                "S M S A 'A' U E 'B' U Sn 58"}));
}

TEST_F(PruebaKalmor4BJ, LineasDePlanoSuperficieYGrupos) {
  EXPECT_EQ(linea_desactivacion_barra_bj("57"), "T P S 57");
  // Only the first three numbers, the point of the plane, depend on the arguments; the rest of the
  // line is fixed.
  EXPECT_EQ(linea_plano_tablero_bj(-1, 0, 99.75),
            "D E 'PlanoTablero' -1.00000000000000E+0000  0.00000000000000E+0000  "
            "9.97500000000000E+0001 -1.0E+0 0.0E+0 0.0E+0 0.0E+0 1.0E+0 0.0E+0 0.0E+0 0.0E+0 "
            "-1.0E+0 3 0");
  EXPECT_EQ(lineas_superficie_tablero_bj({{0, -6, 100}}),
            (std::vector<std::string>{
                "Diverses Flaeche '1' 1 /", "    Ebene 'PlanoTablero' /", "    Umriss /",
                "    P  0.00000000000000E+0000 -6.00000000000000E+0000  1.00000000000000E+0002 /",
                "    Steifigkeit 1000000000E-10 /", "    Modus 15"}));
  EXPECT_EQ(lineas_grupo_barras_bj("VIGA IZQUIERDA", {"1", "2", "17"}),
            (std::vector<std::string>{"P 'VIGA IZQUIERDA' Staebe /", " 1 2 17"}));
  // An empty group still gives its name line and a blank member line.
  EXPECT_EQ(lineas_grupo_barras_bj("APOYOS", {}),
            (std::vector<std::string>{"P 'APOYOS' Staebe /", ""}));
}

// Flags 1 to 3 are displacements and 4 to 6 rotations along X, Y, Z; a false flag releases the
// component. The last argument repeats the releases at end E.
TEST_F(PruebaKalmor4BJ, LineasDeRotulas) {
  struct Caso {
    std::vector<bool> banderas;
    double muelle;
    bool ambos;
    std::string linea;  // "" when nothing is written
  };
  // In the third case the released Y displacement takes the spring, F 1250.00, instead of G. In
  // the fourth the spring of 3 is not used, because only X is released. With nothing released no
  // line is written.
  const Caso casos[] = {
      {{true, false, false, true, false, false}, 0, false, "G  A V  Y G  Z G  A R  Y G  Z G  S 57"},
      {{true, true, true, true, false, true}, 0, true, "G  A R  Y G  E R  Y G  S 57"},
      {{true, false, true, true, true, true}, 1250, true,
       "G  A V  Y F 1250.00 E V  Y F 1250.00 S 57"},
      {{false, true, true, false, true, true}, 3, false, "G  A V  X G  A R  X G  S 57"},
      {{true, true, true, true, true, true}, 0, true, ""},
  };
  std::string ruta;
  // The file is created anew for each case, so it holds the first line and at most one hinge line.
  for (const Caso& c : casos) {
    crea_archivo_estructura_bj(ruta);
    LibertadesBarra l;
    for (int k = 1; k <= 6; ++k) l[k] = c.banderas[k - 1];
    escribe_rotula_barra_bj(ruta, l, "57", c.muelle, c.ambos);
    std::vector<std::string> esperado{"Neues_System 'Estado inicial'"};
    if (!c.linea.empty()) esperado.push_back(c.linea);
    EXPECT_EQ(lineas_entrada("STRUKTUR_Recovery1.SIN"), esperado) << c.linea;
  }
}

TEST_F(PruebaKalmor4BJ, ApoyosYRotulasBajoLosNeoprenos) {
  std::string ruta;
  crea_archivo_estructura_bj(ruta);
  // Three spans: two bearings at the first abutment, a pier of two shafts at support line 2,
  // none at line 3, one bearing at the last abutment.
  TablaApoyosBJ neoprenos{0};
  neoprenos[1] = 2;
  neoprenos[4] = 1;
  TDefinicionesPilas pilas;
  pilas[2].num_secciones = 1;
  pilas[2].tipo_seccion[1] = 1;
  SeccionesPila[1].num_fustes = 2;
  escribe_apoyos_bj(neoprenos, ruta, 3, pilas);
  // The pier sections are global, so the shaft count is put back to zero for the tests that
  // follow.
  SeccionesPila[1].num_fustes = 0;
  const auto l = lineas_entrada("STRUKTUR_Recovery1.SIN");
  EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end()),
            (std::vector<std::string>{"L B B B B B B  K 1", "L B B B B B B  K 2",
                                      "L B B B B B B  K 3", "L B B B B B B  K 4",
                                      "L B B B B B B  K 5"}));

  // Two spans of four divisions: a rectangular elastomer, a fixed bearing, a circular one.
  // The second bearing of the last abutment has no bar in the listing: reported, no line.
  escribe_bytes("obra.CBA", "[LISTADO DE BARRAS]\r\n601001 11 0 0 0 0 0 0\r\n"
                            "602001 12 0 0 0 0 0 0\r\n601005 13 0 0 0 0 0 0\r\n"
                            "601009 14 0 0 0 0 0 0\r\n\r\n");
  // The bar looked up is 600000 + 1000 · bearing + section, the section being 4 · (support − 1) +
  // 1 with four divisions. Bearing 1 of support 2 is 601005, and bearing 2 of support 3 is 602009,
  // which the listing lacks. The second column, 11 to 14, is the number written after S.
  ListadoBarrasBJ listado;
  listado.lee(sistema("obra.CBA"));
  crea_archivo_estructura_bj(ruta);
  TablaApoyosBJ tipo{0}, cuenta{1};
  RealesApoyosBJ a{0.4}, b{0.0}, t{0.05};
  tipo[2] = 3;
  tipo[3] = 1;
  cuenta[1] = 2;
  // The stiffness here is area over thickness. Support 1 is rectangular: 0.4 · 0.3 / 0.05 = 2.40.
  // Support 3 keeps b = 0, so a is a diameter: π · 0.4² / 4 / 0.05 = 2.51.
  b[1] = 0.3;
  cuenta[3] = 2;
  double muelle = -1;
  avisos_registrados().limpia();
  escribe_rotulas_apoyos_bj(ruta, 2, 4, tipo, a, b, t, muelle, cuenta, listado);
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{"No se encuentra la barra 602009 en el listado de barras " +
                                      ruta_pantalla(sistema("obra.CBA"))}));
  const std::string elastomero = "G  A V  Y F 2.40 Z F 2.40 A R  Y G  Z G  S ";
  EXPECT_EQ(lineas_entrada("STRUKTUR_Recovery1.SIN"),
            (std::vector<std::string>{"Neues_System 'Estado inicial'", elastomero + "11",
                                      elastomero + "12", "G  A R  X G  Y G  Z G  S 13",
                                      "G  A V  Y F 2.51 Z F 2.51 A R  Y G  Z G  S 14"}));
  // The spring argument comes back with the stiffness of the circular bearing, the last one
  // calculated.
  EXPECT_NEAR(muelle, 3.14159265358979 * 0.16 / 0.2, 1e-9);

  // A bearing type outside 0..6 is refused, naming its support.
  tipo[2] = 7;
  const std::string aviso = detencion(
      [&] {
        escribe_rotulas_apoyos_bj(ruta, 2, 4, tipo, a, b, t, muelle, cuenta, listado);
      });
  EXPECT_NE(aviso.find("apoyo 2"), std::string::npos) << aviso;
}

TEST_F(PruebaKalmor4BJ, TitulosDeLosCasosDeCarga) {
  std::filesystem::remove_all(host("km/Puente$1.K4P"));
  std::string ruta, carpeta;
  // Besides the file path, this header returns the input folder, with its final slash; the loop
  // below builds the expected paths from it.
  escribe_cabecera_peso_propio_bj(ruta, carpeta, 3, "Fase 1 del metal");
  EXPECT_EQ(carpeta, sistema("km") + "/Puente$1.K4P/INP/");
  EXPECT_EQ(entrada("KMB_PPropio3_Recovery.LIN"),
            "L 'PESO PROPIO 3 ' B 'Fase 1 del metal' E 0 A A T G\r\n\r\n");

  struct Caso {
    std::function<void(std::string&)> escribe;
    std::string archivo, titulo;
  };
  // Values in the titles are truncated, not rounded: 36.09 · 10 gives 360 kN and 0.015 m gives 1
  // cm. Longitudinal wind puts a quarter of the deck value in the title, 250 / 4 = 62, and both
  // wind headers take the piers first. Temperature takes steel before concrete. The literals are
  // split after \xba because the C would otherwise be read as another hexadecimal digit.
  const Caso casos[] = {
      {[](std::string& r) { escribe_cabecera_carga_muerta_bj(r, 2); }, "CMuert2",
       "L 'CARGA MUERTA EN VANO 2 ' B 'Modelo de ELST0' E 1 A A T G"},
      {[](std::string& r) { escribe_cabecera_sobrecarga_uniforme_bj(r, 1, 2); }, "SCUnif12",
       "L 'SOBRECARGA UNIFORME 2 EN VANO 1 ' B 'Modelo de ELST0' E 2 A A T G"},
      {[](std::string& r) { escribe_cabecera_carro_bj(r, 3, 1); }, "Carro31",
       "L 'CARRO 1 EN VANO 3 ' B 'Modelo de ELST0' E 2 A A T G E"},
      {[](std::string& r) { escribe_cabecera_frenado_bj(r, 36.09); }, "Frenado",
       "L 'FRENADO de valor 360 kN' B 'Modelo de ELST0' E 2 A A T G"},
      {[](std::string& r) { escribe_cabecera_temperatura_bj(r, 15.9, 20.2); }, "Temperat",
       "L 'TEMPERATURA de valor 20 \xba" "C en hormig\xf3n y 15 \xba" "C en acero' B 'Modelo de "
       "ELST0' E 4 A A T G"},
      {[](std::string& r) { escribe_cabecera_viento_longitudinal_bj(r, 150, 250); }, "VienLong",
       "L 'VIENTO LONG 62 kg/m2 en tablero y 150 kg/m2 en pilas' B 'Modelo de ELST0' E 3 A A T G"},
      {[](std::string& r) { escribe_cabecera_viento_transversal_bj(r, 150.7, 250.2); }, "VienTran",
       "L 'VIENTO TRANS 250 kg/m2 en tablero y 150 kg/m2 en pilas' B 'Modelo de ELST0' E 3 A A "
       "T G"},
      {[](std::string& r) { escribe_cabecera_viento_vertical_bj(r, 60); }, "VienVert",
       "L 'VIENTO VERT 60 kg/m2' B 'Modelo de ELST0' E 3 A A T G"},
      {[](std::string& r) { escribe_cabecera_descenso_apoyo_bj(r, "P-1", 0.005); }, "DescP-1",
       "L 'DESCENSO DE APOYO P-1 DE 0 cm' B 'Modelo de ELST0' E 2 A A T G E"},
      {[](std::string& r) { escribe_cabecera_descenso_apoyo_bj(r, "E-2", 0.015); }, "DescE-2",
       "L 'DESCENSO DE APOYO E-2 DE 1 cm' B 'Modelo de ELST0' E 2 A A T G E"},
  };
  for (const Caso& c : casos) {
    c.escribe(ruta);
    const std::string nombre = "KMB_" + c.archivo + "_Recovery.LIN";
    EXPECT_EQ(ruta, carpeta + nombre);
    EXPECT_EQ(entrada(nombre), c.titulo + "\r\n\r\n");
  }
  // A title written again replaces the file.
  escribe_carga_lineal_bj(ruta, carga_bj{}, true, "Z");
  escribe_cabecera_descenso_apoyo_bj(ruta, "E-2", 0.015);
  EXPECT_EQ(lineas_entrada("KMB_DescE-2_Recovery.LIN").size(), 2u);
}

TEST_F(PruebaKalmor4BJ, LineasDeCarga) {
  std::string ruta;
  escribe_cabecera_carga_muerta_bj(ruta, 1);
  // Two points, (1, 2, 100) and (3, −4, 99.5), followed by the value at each, 25 and −0.5.
  const carga_bj c{1, 2, 100, 3, -4, 99.5, 25, -0.5};
  const std::string p1 = " 1.00000000000000E+0000  2.00000000000000E+0000  1.00000000000000E+0002";
  const std::string p2 = " 3.00000000000000E+0000 -4.00000000000000E+0000  9.95000000000000E+0001";
  const std::string q1 = " 2.50000000000000E+0001", mq1 = "-2.50000000000000E+0001";
  const std::string q2 = "-5.00000000000000E-0001", mq2 = " 5.00000000000000E-0001";
  // The flag selects G or L in the line. Forces are written with the sign reversed, while the line
  // moments below keep theirs.
  escribe_carga_lineal_bj(ruta, c, true, "Z");
  escribe_momento_lineal_bj(ruta, c, false, "X");
  escribe_momento_variable_bj(ruta, c, true, "Y");
  escribe_carga_variable_bj(ruta, c, false, "Z");
  // A point load takes the first value, 25, even when it is placed at the second point. The point
  // moment reverses its sign too, unlike the line moments.
  escribe_carga_puntual_bj(ruta, c, 2, "Z", true);
  escribe_momento_puntual_bj(ruta, c, 1, "X", false);
  escribe_carga_puntual_bj(ruta, c, 3, "Z", true);  // no such point: nothing written
  escribe_desplazamiento_nudo_bj(ruta, c, 1);
  // Unlike a point load, a displacement accepts an index other than 1 or 2: 5 is written at the
  // second point.
  escribe_desplazamiento_nudo_bj(ruta, c, 5);
  escribe_deformacion_impuesta_bj(ruta, c);
  // A zero load is not skipped; its line is written with zeros.
  escribe_curvatura_impuesta_bj(ruta, carga_bj{});
  const std::string cero = " 0.00000000000000E+0000";
  const auto l = lineas_entrada("KMB_CMuert1_Recovery.LIN");
  EXPECT_EQ(std::vector<std::string>(l.begin() + 2, l.end()),
            (std::vector<std::string>{
                "S K G Z L " + mq1 + " K " + p1 + " " + p2,
                "S M L X L " + q1 + " K " + p1 + " " + p2,
                "S M G Y L " + q1 + " " + q2 + " K " + p1 + " " + p2,
                "S K L Z U " + mq1 + " " + mq2 + " K " + p1 + " " + p2,
                "S K G Z K " + mq1 + " K " + p2,
                "S M L X K " + mq1 + " K " + p1,
                "K V 0.0 0.0 " + mq1 + " " + p1,
                "K V 0.0 0.0 " + mq1 + " " + p2,
                "S D X U " + q1 + " " + q2 + " K " + p1 + " " + p2,
                "S C Y U " + cero + " " + cero + " K " + cero + " " + cero + " " + cero + " " +
                    cero + " " + cero + " " + cero}));
}

// Creating writes the M line with the number passed, then the first member as L and the others as
// U. Appended members are U as well, so the list needs its L member from the creation.
TEST_F(PruebaKalmor4BJ, ArchivosDeCombinacion) {
  const std::string ruta = sistema("km") + "/Puente$1.K4P/INP/FlechasTinfinito.LKS";
  crea_archivo_combinacion_bj(ruta, 1, {{"PPropio1", 1.0}, {"PPropio2", 1.0}});
  anade_miembros_combinacion_bj(ruta, {{"SCUnif12", 0.2}, {"Reolog", 1.0}});
  EXPECT_EQ(entrada("FlechasTinfinito.LKS"),
            "M 1\r\nL PPropio1 1.00\r\nU PPropio2 1.00\r\nU SCUnif12 0.20\r\nU Reolog 1.00\r\n");
  // Created again, the file loses the lines appended to it.
  crea_archivo_combinacion_bj(ruta, 0, {{"CMuert1", 1.0}});
  EXPECT_EQ(entrada("FlechasTinfinito.LKS"), "M 0\r\nL CMuert1 1.00\r\n");
}
