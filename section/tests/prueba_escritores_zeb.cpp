// Section files of crossbeams, precast beams, footings and pier type sections, and the project
// file of the pier sections: exact lines where the layout is fixed, and every section file read
// back by the object reader and the procedural reader with the area and second moments it must
// have.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/cimentacion.hpp"
#include "section/escritores_zeb.hpp"
#include "section/lectura_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "section/seccion_pila.hpp"

namespace {

using Lineas = std::vector<std::string>;

// Area moments of the outline parts of a section (bars left out): area, first moments and second
// moments about the centroid.
struct Momentos {
  // Area and first moments can come out negative for an outline run in the other direction, which
  // is why the tests compare fabs(area), while zg, a quotient of two such sums, keeps its sign.
  double area = 0.0, zg = 0.0, iy = 0.0, iz = 0.0;
};
Momentos momentos(const seccion& s) {
  double m[3][3] = {};
  for (int k = 1; k <= s.num_partes; ++k) {
    const parte& p = s.partes[k];
    // Parts P and f hold single points (real bars and the fictitious one), not an outline, so they
    // must stay out of the sums.
    if (p.tipo == u'P' || p.tipo == u'f') continue;
    for (auto [a, b] : {std::pair{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}})
      m[a][b] += calcula_momento_parte(p.tipo, p.num_puntos, p.y, p.diametro, p.z, a, b);
  }
  Momentos r;
  r.area = m[0][0];
  r.zg = m[0][1] / m[0][0];
  r.iy = m[0][2] - m[0][1] * m[0][1] / m[0][0];
  r.iz = m[2][0] - m[1][0] * m[1][0] / m[0][0];
  return r;
}

class EscritoresZeb : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // The reader is reset before each test and again in TearDown, so that no test depends on the
    // one run before it.
    reinicia_lectura_seccion();
    // The beam and pier writers get no folder as argument: this global, with its final backslash,
    // sends their files to the temporary folder. It needs sistema(), so the base SetUp has to run
    // first.
    CarpetaProyecto = sistema() + "\\";
    // The project's folder with its sections, and the folders that hold crossbeams and footings.
    for (const char* carpeta : {"Secciones", "Riostras", "Zapatas"})
      std::filesystem::create_directories(host(carpeta));
  }
  void TearDown() override {
    reinicia_lectura_seccion();
    PruebaConCarpeta::TearDown();
  }

  // The suite's material templates.
  static std::string materiales() {
    return ruta_sistema(std::filesystem::path(DATOS_PRUEBA) / ".." / ".." / ".." / "data" /
                        "Materiales");
  }
  // The file's lines as UTF-8: Windows-1252 bytes, every line ended by CR LF.
  Lineas lineas_de(const std::string& nombre) const {
    // Reads raw bytes, so that a wrong encoding or a bare line feed is not hidden by text-mode
    // reading. The final CR LF adds no empty line, so the size of the result is the number of
    // lines in the file.
    const std::string bytes = lee_bytes(nombre);
    EXPECT_FALSE(bytes.empty()) << nombre;
    Lineas l;
    std::size_t desde = 0;
    while (desde < bytes.size()) {
      const std::size_t fin = bytes.find("\r\n", desde);
      EXPECT_NE(fin, std::string::npos) << "line without CR LF";
      // Without this break, npos + 2 would wrap round to 1 and the loop would go over the same
      // bytes again without end.
      if (fin == std::string::npos) break;
      // The expected lines are UTF-8 literals in this source, so the conversion has to come before
      // any comparison.
      l.push_back(cp1252_a_utf8(bytes.substr(desde, fin - desde)));
      desde = fin + 2;
    }
    return l;
  }
  // The file read by the object reader and by the procedural reader.
  seccion lee_objeto(const std::string& carpeta, const std::string& nombre) const {
    // The name goes without its extension and the folder without a final backslash, the same as
    // for the procedural reader. The check is not fatal: after a failed read the record is still
    // returned, and the caller's own checks fail on it.
    TSeccion s;
    s.carpeta_seccion = carpeta;
    s.nombre_archivo = nombre;
    s.materiales.carpeta = materiales();
    EXPECT_TRUE(s.LeeArchivoSec(false, "", false, false));
    return s.datos;
  }
  seccion lee_procedural(const std::string& carpeta, const std::string& nombre) const {
    seccion s;
    // The material laws have to be supplied to the call but are dropped afterwards; these tests
    // look only at the geometry and the material names.
    ecuaciones leyes;
    lee_seccion_y_materiales(carpeta, materiales(), nombre, s, leyes);
    return s;
  }
};

// ------------------------------------------------------------------------------------------------
// Crossbeams

TSeccionPorTrapecios riostra(int n) {
  // The bottom width of trapezoid k is the top width of k + 1, so the stack has no steps, and each
  // depth differs, so a trapezoid lost, repeated or swapped changes the area or the centroid. The
  // first ten depths add up to 10 * 0.1 + 0.001 * 55 = 1.055, the level at which a second part
  // must start.
  TSeccionPorTrapecios r;
  r.nombre = "Riostra1";
  r.num_trapecios = n;
  for (int k = 1; k <= n; ++k) {
    r.b_sup[k] = 1.0 + 0.01 * k;
    r.b_inf[k] = 1.0 + 0.01 * (k + 1);
    r.canto[k] = 0.1 + 0.001 * k;
  }
  return r;
}

TEST_F(EscritoresZeb, TrapeciosLineaALineaEnWindows1252) {
  TSeccionPorTrapecios r;
  r.nombre = "Riostra1";
  r.num_trapecios = 2;
  r.b_sup[1] = 1.2, r.b_inf[1] = 1.0, r.canto[1] = 0.3;
  r.b_sup[2] = 1.0, r.b_inf[2] = 1.0, r.canto[2] = 0.8;
  // The writer adds the folder "secciones" below the one it is given. The strength 30.0 becomes
  // the material line HA-30, and each trapezoid becomes a line with its top width, bottom width
  // and depth.
  escribe_secciones_zeb_trapecios(sistema("Riostras"), "Gen", r, 30.0);
  EXPECT_EQ(lineas_de("Riostras/secciones/Riostra1.SEC"),
            (Lineas{"Zeb 3.0", "**SECCION", "Riostra1 Sección generada automáticamente por RUd",
                    "Gen", "1 Número de partes", "T 0.00", "2 número de trapecios",
                    "     1.200      1.000      0.300", "     1.000      1.000      0.800",
                    " 0   0   Predeformaciones", "HA-30", "1.0 2.0 3.0 4.0 5.0 6.0 7.0",
                    "0 0 0 0 0 0 0 0 0"}));
  // lineas_de has already converted the text, so the encoding itself is checked on the bytes. A
  // hexadecimal escape swallows every hexadecimal digit after it: these literals work because an n
  // and a t follow.
  EXPECT_NE(lee_bytes("Riostras/secciones/Riostra1.SEC")
                .find("Secci\xF3n generada autom\xE1ticamente"),
            std::string::npos);
}

TEST_F(EscritoresZeb, SinTrapeciosNoHayArchivoPeroSiCarpeta) {
  // The folder must be made even when there is nothing to write in it, whereas an empty section
  // must not leave a file.
  escribe_secciones_zeb_trapecios(sistema("Riostras"), "Gen", riostra(0), 30.0);
  EXPECT_TRUE(std::filesystem::is_directory(host("Riostras/secciones")));
  EXPECT_FALSE(std::filesystem::exists(host("Riostras/secciones/Riostra1.SEC")));
}

// The reader takes 10 trapezoids a part: longer stacks go in parts of 10 that meet exactly.
TEST_F(EscritoresZeb, MasDeDiezTrapeciosEnPartesQueSeLeen) {
  struct Caso {
    int n;
    Lineas cabezas;  // the part lines and count lines, in order
  };
  // 10 fills one part exactly, 11 leaves a single trapezoid for the second, and 20 fills two
  // without opening an empty third. The number on the second T line is the depth already used by
  // the first ten trapezoids.
  for (const Caso& c : {Caso{10, {"T 0.00", "10 número de trapecios"}},
                        Caso{11, {"T 0.00", "10 número de trapecios", "T 1.055",
                                  "1 número de trapecios"}},
                        Caso{20, {"T 0.00", "10 número de trapecios", "T 1.055",
                                  "10 número de trapecios"}}}) {
    SCOPED_TRACE(c.n);
    const TSeccionPorTrapecios r = riostra(c.n);
    escribe_secciones_zeb_trapecios(sistema("Riostras"), "Tra", r, 30.0);
    const Lineas l = lineas_de("Riostras/secciones/Riostra1.SEC");
    Lineas cabezas;
    // Keeps just the lines that open a part and the lines with its count, so the comparison shows
    // the split without the widths.
    for (const std::string& linea : l)
      if (linea.starts_with("T ") || linea.find("número de trapecios") != std::string::npos)
        cabezas.push_back(linea);
    EXPECT_EQ(cabezas, c.cabezas);
    // Each part gives two entries in cabezas, so half its size is the number of parts: 4 / 2 = 2
    // for 11 trapezoids.
    EXPECT_EQ(l[4], std::to_string(c.cabezas.size() / 2) + " Número de partes");

    // Area and depth of the centroid of the whole stack, from the top.
    double area = 0.0, momento = 0.0, z0 = 0.0;
    for (int k = 1; k <= c.n; ++k) {
      const double a = r.b_sup[k], b = r.b_inf[k], h = r.canto[k];
      area += (a + b) * h / 2.0;
      // The first moment of a trapezoid about its own top edge is h^2 (a + 2b) / 6, and its area
      // times z0 carries it to the top of the stack. With a = b it reduces to a h^2 / 2, as for a
      // rectangle.
      momento += (a + b) * h / 2.0 * z0 + h * h * (a + 2.0 * b) / 6.0;
      z0 += h;
    }
    // A gap or an overlap between the parts would leave the area unchanged but move the centroid,
    // so both values are compared.
    for (const seccion& s : {lee_objeto(sistema("Riostras\\secciones"), "Riostra1"),
                             lee_procedural(sistema("Riostras\\secciones"), "Riostra1")}) {
      const Momentos m = momentos(s);
      EXPECT_NEAR(std::fabs(m.area), area, 1e-9);
      EXPECT_NEAR(m.zg, momento / area, 1e-9);
    }
  }
}

// ------------------------------------------------------------------------------------------------
// Precast beams

TEST_F(EscritoresZeb, VigaArtesaYCajonContornoConNivelesRepetidos) {
  // Solid at levels 1 and 2, hollow from level 3 up; levels 2 and 3 at the same ordinate.
  tipo_seccion_viga v;
  v.num_niveles = 4;
  // For these beam types the abscissas are half widths: w2 = 0.8 is a slab 1.6 wide. An inner
  // abscissa of 0 marks a solid level. Above z = 0.2 the outer width averages (1.6 + 2.0) / 2 =
  // 1.8 and the void (1.0 + 1.4) / 2 = 1.2.
  const double z[] = {0.0, 0.2, 0.2, 1.5}, w2[] = {0.8, 0.8, 0.8, 1.0}, w1[] = {0, 0, 0.5, 0.7};
  // The commas keep the three assignments in one statement, so all of them belong to the loop; the
  // arrays count from 0 and the levels from 1.
  for (int i = 1; i <= 4; ++i) v.ordenada[i] = z[i - 1], v.abscisa_2[i] = w2[i - 1],
                               v.abscisa_1[i] = w1[i - 1];
  // The count 11 is 3 points up the right side, 4 round the void, 3 down the left side and 1 to
  // close. Of the two levels at z = 0.2, the outer right side drops one and the outer left side
  // the other, so neither side repeats a point.
  const Lineas esperadas{
      "Zeb 3.0", "**SECCION", "Viga1.SEC Sección generada automáticamente por DEz0", "Gen",
      "1  Número de partes", "X 0.00", "11",
      // outer right side up, without level 2
      "     0.800      0.000", "     0.800      0.200", "     1.000      1.500",
      // inner outline from level 4 down to level 3 and back
      "     0.700      1.500", "     0.500      0.200", "    -0.500      0.200",
      "    -0.700      1.500",
      // outer left side down, without level 3, and the closing point
      "    -1.000      1.500", "    -0.800      0.200", "    -0.800      0.000",
      "     0.800      0.000", "0   0", "HA-35", "1.0 2.0 3.0 4.0 5.0 6.0 7.0",
      "0 0 0 0 0 0 0 0 0"};
  // Both letters must give the same file. The second pass writes over the first one's file, so it
  // also shows that nothing of the old content is kept.
  for (char tipo : {'A', 'C'}) {
    SCOPED_TRACE(tipo);
    // The strength 35.9 must come out as HA-35: the decimals are dropped, not rounded.
    escribe_seccion_zeb_viga("Viga1.SEC", tipo, v, 35.9, 1.0, 2.0);
    EXPECT_EQ(lineas_de("Secciones/Viga1.SEC"), esperadas);
    EXPECT_TRUE(std::filesystem::is_directory(host("Materiales")));
    // Bottom slab 1.6 x 0.2, walls between the outer and inner trapezoids.
    for (const seccion& s : {lee_objeto(sistema("Secciones"), "Viga1"),
                             lee_procedural(sistema("Secciones"), "Viga1")})
      EXPECT_NEAR(std::fabs(momentos(s).area), 0.32 + (1.8 - 1.2) * 1.3, 1e-9);
  }
}

TEST_F(EscritoresZeb, VigaDobleTSinPuntoDeCierreYOtraLetraSoloCabecera) {
  tipo_seccion_viga v;
  v.num_niveles = 5;
  // For this type abscisa_1 holds full widths, unlike the half widths of the A and C beams: 0.6 is
  // written as 0.300 and -0.300.
  const double z[] = {0.0, 0.2, 0.3, 1.1, 1.2}, w[] = {0.6, 0.6, 0.2, 0.2, 1.0};
  for (int i = 1; i <= 5; ++i) v.ordenada[i] = z[i - 1], v.abscisa_1[i] = w[i - 1];
  escribe_seccion_zeb_viga("VigaI.SEC", 'v', v, 40.0);
  const Lineas l = lineas_de("Secciones/VigaI.SEC");
  // Five heading lines, the part line and its count, five points up the right side and five down
  // the left, then four closing lines.
  ASSERT_EQ(l.size(), 5u + 2u + 10u + 4u);
  EXPECT_EQ(l[6], "10");
  EXPECT_EQ(l[7], "     0.300      0.000");
  EXPECT_EQ(l[11], "     0.500      1.200");
  EXPECT_EQ(l[12], "    -0.500      1.200");
  EXPECT_EQ(l[16], "    -0.300      0.000");
  EXPECT_EQ(l[17], "0   0");
  // The readers must get the whole area although the last point does not repeat the first. The
  // terms are the bottom flange 0.6 x 0.2, its haunch 0.4 x 0.1, the web 0.2 x 0.8 and the top
  // haunch 0.6 x 0.1, 0.38 in total.
  for (const seccion& s : {lee_objeto(sistema("Secciones"), "VigaI"),
                           lee_procedural(sistema("Secciones"), "VigaI")})
    EXPECT_NEAR(std::fabs(momentos(s).area), 0.12 + 0.04 + 0.16 + 0.06, 1e-9);

  // An unknown letter raises no error: the heading still announces one part but no part follows,
  // so this file is not given to the readers.
  escribe_seccion_zeb_viga("VigaX.SEC", 'X', v, 40.0);
  EXPECT_EQ(lineas_de("Secciones/VigaX.SEC"),
            (Lineas{"Zeb 3.0", "**SECCION", "VigaX.SEC Sección generada automáticamente por DEz0",
                    "Gen", "1  Número de partes"}));
}

// ------------------------------------------------------------------------------------------------
// Footings

TEST_F(EscritoresZeb, ZapataPlantaYAlzadosSeparados) {
  TCimentacion c;
  c.A = 3.0, c.B = 2.0, c.H = 1.0;
  // The views are placed 0.45 apart so that they do not overlap: the plan reaches y = 1.5 and z =
  // -1.0, one elevation starts at y = 1.95 and the other at z = -1.45.
  c.EscribeSeccionZeb(sistema("Zapatas"), "Zapata1", 25.0, 0.0, 0.0);
  const Lineas l = lineas_de("Zapatas/secciones/Zapata1.SEC");
  // Each view takes eight lines: part line, count, four corners, predeformations and material. The
  // parts therefore start at l[5], l[13] and l[21], and l[30] is the last line.
  ASSERT_EQ(l.size(), 5u + 3u * 8u + 2u);
  EXPECT_EQ(Lineas(l.begin(), l.begin() + 5),
            (Lineas{"Zeb 3.0", "**SECCION", "Zapata1 Sección generada automáticamente por RUd",
                    "Gen", "3 Número de partes"}));
  // d = 0.15 x 3 = 0.45: the elevation along z from y = 1.95 to 2.95, counter-clockwise from its
  // top left corner, as every view.
  EXPECT_EQ(Lineas(l.begin() + 21, l.begin() + 29),
            (Lineas{"X 0.00", "4", "     1.950      1.000", "     1.950     -1.000",
                    "     2.950     -1.000", "     2.950      1.000", " 0   0   Predeformaciones",
                    "HA-25"}));
  // First corner of the second view: -A/2 = -1.5 and -(B/2 + 0.45) = -1.45. The next one lies H
  // lower, at -2.45.
  EXPECT_EQ(l[15], "    -1.500     -1.450");
  EXPECT_EQ(l[16], "    -1.500     -2.450");
  EXPECT_EQ(l[30], "0 0 0 0 0 0 0 0 0");
  // Read here and not through lee_objeto, which returns only the record: CalculaAreaParte is a
  // method of TSeccion.
  TSeccion s;
  s.carpeta_seccion = sistema("Zapatas\\secciones");
  s.nombre_archivo = "Zapata1";
  s.materiales.carpeta = materiales();
  s.LeeArchivoSec(false, "", false, false);
  ASSERT_EQ(s.datos.num_partes, 3);
  EXPECT_NEAR(s.CalculaAreaParte(1), 6.0, 1e-9);  // A B
  EXPECT_NEAR(s.CalculaAreaParte(2), 3.0, 1e-9);  // A H
  EXPECT_NEAR(s.CalculaAreaParte(3), 2.0, 1e-9);  // B H
  // The reader puts the y origin at the last point of the highest level, the top left corner of
  // the elevation along z (y = 1.95), where that view closes.
  EXPECT_NEAR(s.datos.partes[3].y[1], 0.0, 1e-12);
  // The far side of the elevation, 2.95 - 1.95 = 1.0, which is H.
  EXPECT_NEAR(s.datos.partes[3].y[4], 1.0, 1e-12);
  // The new origin shifts every view alike, so the plan's corner at -A/2 moves by the same 1.95.
  EXPECT_NEAR(s.datos.partes[1].y[1], -1.5 - 1.95, 1e-12);
}

// ------------------------------------------------------------------------------------------------
// Pier type sections

seccion_pila circular(double D, double Di, int n, int ni) {
  // A solid shaft has Di = 0 and ni = 0. The bar diameter is left as the record has it, and the
  // converted section then shows 0.025.
  seccion_pila p;
  p.tipo = 0;
  p.ancho = D, p.ancho_interior = Di;
  p.num_puntos_exterior = n, p.num_puntos_interior = ni;
  return p;
}

seccion_pila rectangular(double B, double H, double Bi, double Hi, int Nb, int Nh, int Nbi,
                         int Nhi) {
  seccion_pila p;
  p.tipo = 1;
  p.ancho = B, p.canto = H, p.ancho_interior = Bi, p.canto_interior = Hi;
  // Index 1 holds the bars of a width face and index 2 those of a depth face, corners included;
  // the conversion takes the corners off the second.
  p.barras_exterior[1] = Nb, p.barras_exterior[2] = Nh;
  p.barras_interior[1] = Nbi, p.barras_interior[2] = Nhi;
  p.diametro_barras = 0.032;
  return p;
}

// The record as the pier reader completes it before writing.
seccion convierte(const seccion_pila& pila, const std::string& nombre, double fck = 300.0,
                  double fy = 5100.0) {
  // The conversion takes the section's name from this global, and the writer then names the file
  // after it, so it has to be set before the call. The strengths are ten times or so the numbers
  // in the material names: 300 gives HA-30 and 5100 gives B-500-S.
  TituloObra = nombre;
  seccion s;
  convierte_seccion_pila(pila, s, fck, fy);
  return s;
}

TEST_F(EscritoresZeb, PilaCircularMacizaRegistroYArchivo) {
  seccion s = convierte(circular(1.2, 0.0, 20, 0), "Pila1");
  ASSERT_EQ(s.num_partes, 3);
  EXPECT_EQ(s.nombre, "Pila1");
  EXPECT_EQ(s.tipo, "Cir");
  // References into s, so they also see what is changed in it later. Part 1 is the concrete, 2 the
  // bars and 3 the fictitious bar, each with its law number in that order for the last two.
  const parte &c = s.partes[1], &b = s.partes[2], &f = s.partes[3];
  EXPECT_EQ(c.tipo, u'C');
  EXPECT_EQ(c.num_puntos, 20);
  EXPECT_DOUBLE_EQ(c.radio, 0.6);
  EXPECT_DOUBLE_EQ(c.zc, 0.6);
  EXPECT_EQ(c.material, "HA-30");
  EXPECT_EQ(c.archivo_material, "HA-30.mat");
  EXPECT_EQ(b.num_barras, 20);
  EXPECT_EQ(b.num_puntos, 20);
  EXPECT_DOUBLE_EQ(b.ysup, 0.025);
  EXPECT_EQ(b.material, "B-500-S");
  EXPECT_EQ(b.ley, 2);
  // The bars lie on a circle 0.05 inside the concrete, 0.6 - 0.05 = 0.55, and the first is level
  // with the centre. The top of the section is z = 0, so the centre is at z = 0.6.
  EXPECT_DOUBLE_EQ(b.y[1], 0.55);
  EXPECT_DOUBLE_EQ(b.z[1], 0.6);
  EXPECT_NEAR(std::hypot(b.y[7], b.z[7] - 0.6), 0.55, 1e-12);
  EXPECT_EQ(f.tipo, u'f');
  EXPECT_EQ(f.material, "ficticio");
  EXPECT_EQ(f.ley, 3);
  EXPECT_DOUBLE_EQ(f.z[1], 1.2 * 4.0 / 7.0);

  // The closing line of the file is written from these values, entry 1 being the area and 4 and 5
  // the second moments: 1.1310 and 0.10179 here.
  s.cierre_reales[1] = std::numbers::pi / 4.0 * 1.44;
  s.cierre_reales[4] = s.cierre_reales[5] = std::numbers::pi / 64.0 * 1.2 * 1.2 * 1.44;
  escribe_seccion_pila_zeb(s);
  const Lineas l = lineas_de("Secciones/Pila1.SEC");
  // Heading, concrete circle, bars (four lines plus one for each bar), fictitious bar and two
  // closing lines. The circle is written with 19, one less than its 20 points.
  ASSERT_EQ(l.size(), 5u + 6u + (4u + 20u) + 5u + 2u);
  EXPECT_EQ(Lineas(l.begin(), l.begin() + 14),
            (Lineas{"Zeb 3.0", "**SECCION", "Pila1", "Cir", "3", "C 0.000", "19", "0.6000",
                    "0.0000 0.6000", "0 0", "HA-30", "P 0.025", "20", "0.55000 0.60000"}));
  EXPECT_EQ(Lineas(l.end() - 7, l.end()),
            (Lineas{"f 0.001", "1", "0.0000 0.6857", "0 0", "ficticio",
                    "1.1310 0.10179 1 1 1 1 1 0.10179", "1 1 1 1 1 1 1 1 1"}));
}

// A pier whose bar is not a number is refused before its file is made, naming the file, the bar's
// part and the value.
TEST_F(EscritoresZeb, PilaConUnValorNoFinitoNoSeEscribe) {
  seccion s = convierte(circular(1.2, 0.0, 20, 0), "Mala");
  s.partes[2].z[3] = std::numeric_limits<double>::quiet_NaN();
  // Caught by hand because the message is checked as well as the type; reaching ADD_FAILURE means
  // that nothing was thrown.
  try {
    escribe_seccion_pila_zeb(s);
    ADD_FAILURE() << "escrita";
  } catch (const ErrorCalculo& e) {
    EXPECT_EQ(std::string(e.what()),
              "No se escribe el archivo " + ruta_pantalla(sistema("Secciones\\Mala.SEC")) +
                  ": la z de un punto de la parte 2 no es un número finito (NAN).");
  }
  EXPECT_FALSE(std::filesystem::exists(host("Secciones/Mala.SEC")));
}

// Every pier shaft read back: the concrete's area and second moments are those of the shaft
// (the void taken out), within the polygon's error for circles.
TEST_F(EscritoresZeb, PilasLeidasConSusAreasEInercias) {
  struct Caso {
    const char* nombre;
    seccion_pila pila;
    int partes;
    double area, iy, iz;
    int lados;  // sides of the circles; 0 for rectangles
  };
  const auto circulo = [](double D, double Di) {
    return std::pair{std::numbers::pi / 4 * (D * D - Di * Di), std::numbers::pi / 64 * (std::pow(D, 4) - std::pow(Di, 4))};
  };
  const auto [ac, ic] = circulo(1.2, 0.0);
  const auto [ah, ih] = circulo(2.0, 1.2);
  const auto [a3, i3] = circulo(1.0, 0.0);
  // The part counts include the concrete and the fictitious bar. A rectangle adds one bar part for
  // each outer face, 6 in total, and a box four more for the inner faces, 10. The shaft with 3
  // bars must still be drawn with 36 sides, since its bars are too few to trace a circle.
  const Caso casos[] = {
      {"Maciza", circular(1.2, 0.0, 20, 0), 3, ac, ic, ic, 19},
      {"Hueca", circular(2.0, 1.2, 24, 16), 4, ah, ih, ih, 23},
      {"PocasBarras", circular(1.0, 0.0, 3, 0), 3, a3, i3, i3, 36},
      {"Rectangular", rectangular(2.0, 1.2, 0, 0, 5, 4, 0, 0), 6, 2.4, 2.0 * std::pow(1.2, 3) / 12,
       1.2 * 8.0 / 12, 0},
      {"Cajon", rectangular(3.0, 2.0, 2.0, 1.2, 6, 4, 1, 2), 10, 6.0 - 2.4,
       (3.0 * 8.0 - 2.0 * std::pow(1.2, 3)) / 12, (27.0 * 2.0 - 8.0 * 1.2) / 12, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    seccion s = convierte(c.pila, c.nombre);
    EXPECT_EQ(s.num_partes, c.partes);
    s.cierre_reales[1] = c.area;
    s.cierre_reales[4] = c.iy;
    s.cierre_reales[5] = c.iz;
    escribe_seccion_pila_zeb(s);
    double tolerancia = 1e-9;
    if (c.lados > 0) {
      const double x = 2 * std::numbers::pi / c.lados;
      // A polygon inscribed in a circle has sin(x) / x of its area, x being the angle of one side,
      // and its second moments lose about twice as much; the factor 3 covers both. With 19 sides x
      // = 0.3307, the area falls short by 1.8 % and the tolerance is 5.4 %.
      tolerancia = 3 * (1 - std::sin(x) / x);
    }
    for (const seccion& leida : {lee_objeto(sistema("Secciones"), c.nombre),
                                 lee_procedural(sistema("Secciones"), c.nombre)}) {
      // Fatal, because the count is the index of the last part in the checks below.
      ASSERT_EQ(leida.num_partes, c.partes);
      const Momentos m = momentos(leida);
      EXPECT_NEAR(std::fabs(m.area), c.area, c.area * tolerancia);
      EXPECT_NEAR(m.iy, c.iy, c.iy * tolerancia);
      EXPECT_NEAR(m.iz, c.iz, c.iz * tolerancia);
      EXPECT_EQ(leida.partes[c.partes].tipo, u'f');
      EXPECT_EQ(leida.partes[c.partes].material, "ficticio");
    }
    const Lineas l = lineas_de("Secciones/" + std::string(c.nombre) + ".SEC");
    // Circular sections end with the closing line of ones, whereas rectangular ones go on with
    // their primary data and an end mark.
    EXPECT_EQ(l.back(), c.lados > 0 ? "1 1 1 1 1 1 1 1 1" : "**FIN DEL ARCHIVO");
  }
}

TEST_F(EscritoresZeb, PilaRectangularHuecaContornoYDatosPrimarios) {
  seccion s = convierte(rectangular(3.0, 2.0, 2.0, 1.2, 6, 4, 1, 2), "Cajon", 250.0, 4100.0);
  const parte& c = s.partes[1];
  ASSERT_EQ(c.num_puntos, 10);
  // The outer rectangle closes on itself and the void follows in the opposite direction, so its
  // area is subtracted: 6.0 - 2.4. The link from (0, 0) to (0.5, 0.4) is run both ways and cancels
  // out. The void is centred: (3 - 2) / 2 = 0.5 and (2 - 1.2) / 2 = 0.4.
  const double esperado[10][2] = {{0, 0},     {3, 0},     {3, 2},     {0, 2},     {0, 0},
                                  {0.5, 0.4}, {0.5, 1.6}, {2.5, 1.6}, {2.5, 0.4}, {0.5, 0.4}};
  for (int i = 1; i <= 10; ++i) {
    EXPECT_DOUBLE_EQ(c.y[i], esperado[i - 1][0]) << i;
    EXPECT_DOUBLE_EQ(c.z[i], esperado[i - 1][1]) << i;
  }
  EXPECT_EQ(c.material, "HA-25");
  EXPECT_EQ(s.partes[2].material, "B-400-S");
  // The diameter given applies to the outer bars; the inner ones, parts 6 to 9, keep 0.025.
  EXPECT_DOUBLE_EQ(s.partes[2].ysup, 0.032);
  EXPECT_DOUBLE_EQ(s.partes[6].ysup, 0.025);
  // A single bar on an inner width face lies at its middle.
  EXPECT_EQ(s.partes[6].num_barras, 1);
  EXPECT_DOUBLE_EQ(s.partes[6].y[1], 1.5);
  // The void ends at z = 1.6 and the bar lies 0.05 beyond it, inside the concrete.
  EXPECT_DOUBLE_EQ(s.partes[8].z[1], 1.65);

  escribe_seccion_pila_zeb(s);
  const Lineas l = lineas_de("Secciones/Cajon.SEC");
  // Returns the n lines after a heading, or none if it is missing, so that the comparison fails
  // without reading past the end. At least n lines must follow the heading.
  const auto tras = [&](const std::string& cabecera, std::size_t n) {
    auto it = std::find(l.begin(), l.end(), cabecera);
    EXPECT_NE(it, l.end()) << cabecera;
    return it == l.end() ? Lineas{} : Lineas(it + 1, it + 1 + n);
  };
  EXPECT_EQ(tras("**X Contorno Interior", 5),
            (Lineas{"4", "0.5000", "0.5000", "2.5000", "2.5000"}));
  // The depth faces show 4 - 2 = 2 bars, since the corner bars are counted on the width faces.
  EXPECT_EQ(tras("**Número de redondos en cada cara del contorno exterior", 4),
            (Lineas{"6", "2", "6", "2"}));
  EXPECT_EQ(tras("**Número de redondos en cada cara del contorno interior", 4),
            (Lineas{"1", "0", "1", "0"}));
}

// Bars of the faces: corner bars on the width faces, the rest on the depth faces.
TEST_F(EscritoresZeb, BarrasDeLasCarasRectangulares) {
  struct Caso {
    int Nb, Nh;
    int cuentas[4];         // parts 2 to 5
    double y_primera_b;     // first bar of the bottom face
    double z_primera_h;     // first bar of the face y = 0.05 (when there is one)
  };
  // In the first case the bars go from z = 0.05 to 1.15 in three gaps, so the first one between
  // corners is at 0.05 + 1.1 / 3. With one bar on the depth face, 1 - 2 must give 0 and not a
  // negative count.
  for (const Caso& c : {Caso{5, 4, {5, 2, 5, 2}, 0.05, 0.05 + 1.1 / 3},
                        Caso{1, 2, {1, 0, 1, 0}, 1.0, 0.0},  // a single bar: at the middle
                        Caso{3, 1, {3, 0, 3, 0}, 0.05, 0.0},
                        Caso{0, 0, {0, 0, 0, 0}, 0.0, 0.0}}) {
    SCOPED_TRACE(testing::Message() << c.Nb << " " << c.Nh);
    const seccion s = convierte(rectangular(2.0, 1.2, 0, 0, c.Nb, c.Nh, 0, 0), "R");
    // Faces without bars keep their part, with a count of 0, so the part numbers do not depend on
    // the bars.
    ASSERT_EQ(s.num_partes, 6);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(s.partes[k + 2].num_barras, c.cuentas[k]) << k + 2;
    // An empty face has no first bar whose position could be compared.
    if (c.Nb > 0) {
      EXPECT_DOUBLE_EQ(s.partes[2].y[1], c.y_primera_b);
    }
    if (c.cuentas[1] > 0) {
      EXPECT_DOUBLE_EQ(s.partes[3].z[1], c.z_primera_h);
    }
    EXPECT_EQ(s.partes[6].tipo, u'f');
    EXPECT_DOUBLE_EQ(s.partes[6].z[1], 1.2 * 4.0 / 7.0);
  }
}

TEST_F(EscritoresZeb, MaterialesYTipoPoligonal) {
  struct Caso {
    double fck, fy;
    const char *hormigon, *acero;
  };
  // 359 gives HA-35, its last digit dropped, and 5199 gives B-509-S: the steel name is not forced
  // to a standard grade.
  for (const Caso& c : {Caso{300, 5100, "HA-30", "B-500-S"}, Caso{250, 4100, "HA-25", "B-400-S"},
                        Caso{359, 5199, "HA-35", "B-509-S"}}) {
    const seccion s = convierte(circular(1.0, 0.0, 8, 0), "M", c.fck, c.fy);
    EXPECT_EQ(s.partes[1].material, c.hormigon);
    EXPECT_EQ(s.partes[2].material, c.acero);
  }
  // A polygonal type only takes its name.
  TituloObra = "Poligonal";
  // The record is filled with values that the conversion would not produce, so that any field it
  // touched besides the name would show.
  seccion s;
  s.tipo = "Xx";
  s.num_partes = 7;
  seccion_pila p;
  p.tipo = 2;
  convierte_seccion_pila(p, s, 300, 5100);
  EXPECT_EQ(s.nombre, "Poligonal");
  EXPECT_EQ(s.tipo, "Xx");
  EXPECT_EQ(s.num_partes, 7);
}

// ------------------------------------------------------------------------------------------------
// The project file

TEST_F(EscritoresZeb, ProyectoConSusCabecerasYLosTiposPorClase) {
  // The first line of this file becomes the title in the project file. It is written in
  // Windows-1252 and must come out with the same accent.
  escribe_bytes("obra.CPA", "Puente sobre el r\xEDo\r\n");
  ArchivoDatos = sistema("obra.CPA");
  // The project file is this path plus the extension .EHE, and NombreObra is its third line.
  BaseObra = sistema("Obra1");
  NombreObra = "Obra1";
  // Builds the expected file around the two lists that depend on the piers; the rest of the lines
  // are the same for any set of sections.
  const auto con = [](Lineas circulares, Lineas genericas) {
    Lineas l{"Zeb 3.0",
             "**ARCHIVO DE PROYECTO",
             "Obra1",
             "Puente sobre el río",
             "**HORMIGONES DE PROYECTO",
             "HA-25",
             "HA-30",
             "HA-35",
             "HA-40",
             "HA-45",
             "HA-50",
             "**ACEROS DE PROYECTO",
             "B-400-S",
             "B-500-S",
             "**SECCIONES RECTANGULARES DE PROYECTO (AREAS)",
             "**SECCIONES RECTANGULARES DE PROYECTO (REDONDOS)",
             "**SECCIONES EN T DE PROYECTO",
             "**SECCIONES CIRCULARES DE PROYECTO"};
    l.insert(l.end(), circulares.begin(), circulares.end());
    l.push_back("**SECCIONES GENÉRICAS DE PROYECTO");
    l.insert(l.end(), genericas.begin(), genericas.end());
    l.push_back("**FIN DEL ARCHIVO");
    return l;
  };
  TablaFija<seccion_pila, 1, kMaxSeccionesPila> pilas;
  // With no sections the headings must still be there, each with an empty list.
  escribe_proyecto_zeb_pilas(0, pilas);
  EXPECT_EQ(lineas_de("Obra1.EHE"), con({}, {}));

  // Type 0 goes under the circular sections, and types 1 and 2 both under the generic ones, in
  // table order. A section without a name gets its position in the table, not in its list:
  // SeccionTipo_4 is the second circular one. The sixth entry lies beyond the count of 5 and must
  // not appear.
  const std::pair<int, const char*> tipos[] = {
      {0, "Fuste"}, {1, ""}, {2, "Poligonal"}, {0, ""}, {1, "Rect"}, {0, "FueraDeCuenta"}};
  for (int i = 1; i <= 6; ++i) {
    pilas[i].tipo = tipos[i - 1].first;
    pilas[i].nombre = tipos[i - 1].second;
  }
  escribe_proyecto_zeb_pilas(5, pilas);
  EXPECT_EQ(lineas_de("Obra1.EHE"),
            con({"Fuste", "SeccionTipo_4"}, {"SeccionTipo_2", "Poligonal", "Rect"}));
  EXPECT_NE(lee_bytes("Obra1.EHE").find("GEN\xC9RICAS"), std::string::npos);
}

}  // namespace
