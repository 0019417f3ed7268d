// The handbook's section file writer: exact lines of the file, and the file read back by the
// object reader field by field.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/escritura_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using Lineas = std::vector<std::string>;
using prueba_seccion::anade_parte;
using prueba_seccion::anade_rectangulo;

const std::string kLeyenda = "      c1-b1-c2-e1-bt-eInt1-Abolladura";

class EscrituraSeccion : public PruebaLecturaSeccion {
 protected:
  void SetUp() override {
    PruebaLecturaSeccion::SetUp();
    fija_separador_decimal_sistema('.');
  }
  void TearDown() override {
    fija_separador_decimal_sistema('.');
    PruebaLecturaSeccion::TearDown();
  }

  // Law k of the section takes the material `nombre` from the fixtures.
  static void ley(TSeccion& s, int k, const std::string& nombre) {
    s.materiales.leyes[k].nombre = nombre;
    s.materiales.LeeMaterial(k);
  }
  // The file's lines as UTF-8; every line must end in CR LF.
  Lineas lineas_de(const std::string& nombre) const {
    const std::string bytes = lee_bytes(nombre);
    Lineas l;
    std::size_t desde = 0;
    while (desde < bytes.size()) {
      const std::size_t fin = bytes.find("\r\n", desde);
      EXPECT_NE(fin, std::string::npos) << "line without CR LF";
      if (fin == std::string::npos) break;
      EXPECT_EQ(bytes.substr(desde, fin - desde).find('\n'), std::string::npos);
      l.push_back(cp1252_a_utf8(bytes.substr(desde, fin - desde)));
      desde = fin + 2;
    }
    return l;
  }
};

// A steel plate: X outline of a 300 x 15 mm plate with its plate values.
parte& anade_chapa(TSeccion& s, int ley, double z0, bool compacta) {
  parte& p = anade_rectangulo(s, ley, -0.15, z0, 0.30, 0.015);
  p.material = "S355";
  p.es_chapa = true;
  p.chapa_compacta = compacta;
  p.chapa_c1 = 0.010;
  p.chapa_b1 = 0.300;
  p.chapa_c2 = 0.0;
  p.chapa_e1 = 0.015;
  p.chapa_bt = 0.300;
  p.chapa_eint1 = 0.0125;
  return p;
}

// ---------------------------------------------------------------------------------------------
// Round trip

TEST_F(EscrituraSeccion, ElArchivoSeLeeDeNuevoCampoACampo) {
  ConservaAbscisas = true;  // the reader keeps the abscissas as written
  TSeccion s = nueva("Mixta escrita", "Mixt");
  for (int k = 1; k <= 9; ++k) ley(s, k, k == 4 ? "B-500-S" : k == 3 || k >= 6 ? "HA-30" : "S355");

  parte& ala = anade_chapa(s, 1, 0.0, true);  // 1: compact plate, web mark, group 3, pre-strain
  ala.tipo_secundario = u'A';
  ala.grupo = 3;
  ala.predef_eps = -0.0012;
  ala.predef_curv = 0.000345;
  ala.factor = 2.5;
  parte& alma = anade_chapa(s, 2, 0.015, false);  // 2: slender plate
  alma.tipo_secundario = u'T';
  parte& t = anade_parte(s, u'T', 3, {});  // 3: trapezoids, not converted
  t.material = "HA-30";
  t.ysup = 0.5;
  t.num_trapecios = 2;
  t.b_sup[1] = 0.4, t.b_inf[1] = 0.35, t.canto[1] = 0.1;
  t.b_sup[2] = 0.35, t.b_inf[2] = 0.35, t.canto[2] = 0.3;
  s.GeneraPuntosParte(3);
  parte& barras = anade_parte(s, u'P', 4, {{0.1, 0.2}, {-0.1, 0.2}, {0.0, 0.25}});  // 4: bars
  barras.material = "B-500-S";
  barras.diametro = 0.02;
  parte& c = anade_parte(s, u'C', 5, {});  // 5: circle of 36 sides
  c.material = "S355";
  c.num_puntos = 36;
  c.radio = 0.05;
  c.yc = 0.5;
  c.zc = 0.6;
  s.GeneraPuntosParte(5);
  ASSERT_EQ(c.num_puntos, 37);
  // 6: a hole inside the trapezoids (a reader refuses one that no solid outline holds)
  parte& h = anade_parte(s, u'H', 6, {{0, 0.6}, {0.1, 0.6}, {0.1, 0.7}, {0, 0.7}, {0, 0.6}});
  h.material = "HA-30";
  parte& a = anade_parte(s, u'A', 7, {});  // 7: annulus
  a.material = "HA-30";
  a.radio = 0.5;
  a.reduccion_radio = 0.02;
  a.num_puntos = 24;
  a.num_lados_interior = 12;
  a.yc = 2.0;
  a.zc = 1.0;
  a.area_anillo = 0.3;
  s.GeneraPuntosParte(7);
  parte& fic = anade_parte(s, u'F', 8, {});  // 8: fictitious part without geometry
  fic.material = "HA-30";
  fic.grupo = 2;
  parte& fibra = anade_parte(s, u'f', 9, {{0.3, 0.4}});  // 9: one fibre
  fibra.material = "HA-30";
  fibra.diametro = 0.001;

  const TSeccion original = s;
  s.EscribeSeccionGolt(false, false);

  const Lineas l = lineas_de("Mixta escrita.SEC");
  ASSERT_GE(l.size(), 8u);
  EXPECT_EQ(l[0], "GOLT");
  EXPECT_EQ(l[1], "**SECCION");
  EXPECT_EQ(l[2], "Mixta escrita");
  EXPECT_EQ(l[3], "Mixt");
  EXPECT_EQ(l[4], "9");
  EXPECT_EQ(l[5], "X 0.000 10.000-300.000-0.000-15.000-300.000-12.500-C" + kLeyenda);
  EXPECT_EQ(l[6], "5 Alma 2.5000000000");
  EXPECT_EQ(l[7], "-0.1500000000 0.0000000000");
  EXPECT_EQ(l[12], "-0.001200 0.000345 G|3");
  EXPECT_EQ(l[13], "S355");
  EXPECT_EQ(l[14], "X 0.000 10.000-300.000-0.000-15.000-300.000-12.500-B" + kLeyenda);
  EXPECT_EQ(l[15], "5 TuboCir 1.0000000000");
  EXPECT_EQ(l[23], "T 0.500 ");  // concrete: no plate text, a trailing blank
  EXPECT_EQ(l[24], "2 NoAlma  Número de Trapecios");
  EXPECT_EQ(l[25], " 0.4000000 0.3500000000 0.1000000000   TRAPECIO 1 bsup, binf");
  // The accented letter is one Windows-1252 byte.
  EXPECT_NE(lee_bytes("Mixta escrita.SEC").find("N\xFAmero de Trapecios"), std::string::npos);
  EXPECT_EQ(l[29], "P 0.02000 ");  // reinforcement is not a structural steel
  EXPECT_EQ(l[30], "3 NoAlma");
  EXPECT_EQ(l[l.size() - 1], "1 1 1 1 1 1 1 1 1");
  // The property line: area, Iy, five 1s and Iz, each to six significant digits.
  double v_area = 0.0, v_iy = 0.0;
  {
    std::istringstream linea(l[l.size() - 2]);
    std::vector<double> v;
    for (double x = 0.0; linea >> x;) v.push_back(x);
    ASSERT_EQ(v.size(), 8u);
    EXPECT_NEAR(v[0], original.CalculaArea(), 5e-6 * std::fabs(original.CalculaArea()));
    EXPECT_NEAR(v[1], original.CalculaInerciaY(), 5e-6 * original.CalculaInerciaY());
    EXPECT_EQ(std::vector<double>(v.begin() + 2, v.begin() + 7), std::vector<double>(5, 1.0));
    EXPECT_NEAR(v[7], original.CalculaInerciaZ(), 5e-6 * original.CalculaInerciaZ());
    v_area = v[0];
    v_iy = v[1];
  }

  TSeccion r = nueva("", "");
  r.nombre_archivo = "Mixta escrita.SEC";
  ASSERT_TRUE(r.LeeArchivoSec(false, "", false, false));
  const seccion& d = r.datos;
  EXPECT_EQ(d.nombre, "Mixta escrita");
  EXPECT_EQ(d.tipo, "Mixt");
  ASSERT_EQ(d.num_partes, 9);
  const char16_t tipos[] = {u'X', u'X', u'T', u'P', u'C', u'H', u'A', u'F', u'f'};
  const char16_t almas[] = {u'A', u'T', u'N', u'N', u'N', u'N', u'N', u'N', u'N'};
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE("part " + std::to_string(k));
    const parte& p = d.partes[k];
    const parte& o = original.datos.partes[k];
    EXPECT_EQ(p.tipo, tipos[k - 1]);
    EXPECT_EQ(p.tipo_secundario, almas[k - 1]);
    EXPECT_EQ(p.material, o.material);
    EXPECT_EQ(p.material_extra, "X");
    EXPECT_EQ(p.grupo, o.grupo);
    EXPECT_EQ(p.ley, k);
    EXPECT_NEAR(p.predef_eps, o.predef_eps, 1e-12);
    EXPECT_NEAR(p.predef_curv, o.predef_curv, 1e-12);
    // Plate data is written for every steel part: a steel part that is not a plate reads back
    // with its values and not as a plate.
    EXPECT_EQ(p.es_chapa, o.es_chapa);
    if (o.es_chapa) {
      EXPECT_EQ(p.chapa_compacta, o.chapa_compacta);
    }
    EXPECT_NEAR(p.chapa_c1, o.chapa_c1, 1e-12);
    EXPECT_NEAR(p.chapa_b1, o.chapa_b1, 1e-12);
    EXPECT_NEAR(p.chapa_c2, o.chapa_c2, 1e-12);
    EXPECT_NEAR(p.chapa_e1, o.chapa_e1, 1e-12);
    EXPECT_NEAR(p.chapa_bt, o.chapa_bt, 1e-12);
    EXPECT_NEAR(p.chapa_eint1, o.chapa_eint1, 1e-12);
    if (k != 8) {  // the fictitious part carries no geometry in the file
      ASSERT_EQ(p.num_puntos, o.num_puntos);
      for (int i = 1; i <= p.num_puntos; ++i) {
        EXPECT_NEAR(p.y[i], o.y[i], 1e-9) << i;
        EXPECT_NEAR(p.z[i], o.z[i], 1e-9) << i;
      }
    }
  }
  EXPECT_DOUBLE_EQ(d.partes[1].factor, 2.5);
  EXPECT_DOUBLE_EQ(d.partes[3].ysup, 0.5);
  EXPECT_EQ(d.partes[3].num_trapecios, 2);
  EXPECT_DOUBLE_EQ(d.partes[3].b_sup[1], 0.4);
  EXPECT_DOUBLE_EQ(d.partes[3].b_inf[1], 0.35);
  EXPECT_DOUBLE_EQ(d.partes[3].canto[2], 0.3);
  EXPECT_DOUBLE_EQ(d.partes[4].diametro, 0.02);
  EXPECT_EQ(d.partes[4].num_barras, 3);
  EXPECT_DOUBLE_EQ(d.partes[5].radio, 0.05);
  EXPECT_DOUBLE_EQ(d.partes[5].yc, 0.5);
  EXPECT_DOUBLE_EQ(d.partes[5].zc, 0.6);
  EXPECT_NEAR(d.partes[7].radio, a.radio, 1e-9);  // the inner radius again
  EXPECT_EQ(d.partes[7].num_lados_interior, 12);
  EXPECT_DOUBLE_EQ(d.partes[7].area_anillo, 0.3);
  EXPECT_DOUBLE_EQ(d.partes[9].diametro, 0.001);  // a fibre's value is 0.001
  EXPECT_NEAR(r.CalculaArea(), original.CalculaArea(), 1e-9);

  // The property line: area, Iy and five 1s; the option line.
  EXPECT_EQ(d.cierre_reales[1], v_area);
  EXPECT_EQ(d.cierre_reales[6], v_iy);
  for (int k : {7, 8, 9, 10, 11}) EXPECT_DOUBLE_EQ(d.cierre_reales[k], 1.0);
  EXPECT_EQ(d.cierre_entero, 1);
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(d.cierre_opciones[k]);
  EXPECT_DOUBLE_EQ(d.cierre_real, 1.0);
}

// The words and factors the reader keeps of each part come back from the file: the member's
// family after the material ("I", "T" or any word; none for the default "X"), the factor of a
// steel circle and of a steel trapezoid stack (written on their count lines only when not 1),
// and the plate values of a concrete part that is not a plate.
TEST_F(EscrituraSeccion, LasPalabrasYLosFactoresDeCadaParteVuelvenDelArchivo) {
  ConservaAbscisas = true;
  TSeccion s = nueva("Palabras", "Mixt");
  for (int k = 1; k <= 4; ++k) ley(s, k, k == 3 ? "HA-30" : "S355");
  parte& ala = anade_chapa(s, 1, 0.0, true);
  ala.material_extra = "I";
  parte& c = anade_parte(s, u'C', 2, {});
  c.material = "S355";
  c.material_extra = "T";
  c.tipo_secundario = u'T';
  c.factor = 0.5;
  c.num_puntos = 36;
  c.radio = 0.05;
  c.yc = 0.5;
  c.zc = 0.6;
  s.GeneraPuntosParte(2);
  parte& losa = anade_rectangulo(s, 3, -1.0, -0.25, 2.0, 0.25);
  losa.material = "HA-30";
  losa.material_extra = "Losa";
  losa.chapa_e1 = 0.25;
  losa.chapa_bt = 2.0;
  parte& t = anade_parte(s, u'T', 4, {});
  t.material = "S355";
  t.factor = 0.6;
  t.ysup = 0.7;
  t.num_trapecios = 1;
  t.b_sup[1] = t.b_inf[1] = 0.2;
  t.canto[1] = 0.02;
  s.GeneraPuntosParte(4);
  s.EscribeSeccionGolt(false, false);

  const Lineas l = lineas_de("Palabras.SEC");
  EXPECT_EQ(l[13], "S355 I");
  EXPECT_EQ(l[14], "C 0.000 0.000-0.000-0.000-0.000-0.000-0.000-X" + kLeyenda);
  EXPECT_EQ(l[15], "36 TuboCir 0.5000000000");
  EXPECT_EQ(l[19], "S355 T");
  EXPECT_EQ(l[20], "X 0.000 0.000-0.000-0.000-250.000-2000.000-0.000-X" + kLeyenda);
  EXPECT_EQ(l[28], "HA-30 Losa");
  EXPECT_EQ(l[30], "1 NoAlma 0.6000000000  Número de Trapecios");

  TSeccion r = nueva("", "");
  r.nombre_archivo = "Palabras";
  ASSERT_TRUE(r.LeeArchivoSec(false, "", false, false));
  ASSERT_EQ(r.datos.num_partes, 4);
  const char* familias[] = {"I", "T", "Losa", "X"};
  const double factores[] = {1.0, 0.5, 1.0, 0.6};
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE("part " + std::to_string(k));
    EXPECT_EQ(r.datos.partes[k].material_extra, familias[k - 1]);
    EXPECT_EQ(r.datos.partes[k].factor, factores[k - 1]);
  }
  EXPECT_EQ(r.datos.partes[2].tipo_secundario, u'T');
  const parte& leida = r.datos.partes[3];
  EXPECT_FALSE(leida.es_chapa);
  EXPECT_EQ(leida.chapa_e1, 0.25);
  EXPECT_EQ(leida.chapa_bt, 2.0);
}

// A welded I of three steel plates whose laws say "S355 I" (an I profile: its fire section
// factor takes 0.9 of the box's), written by hand, read, written by the handbook and read again:
// the word comes back and Am/V with it. By hand, flanges b x tf and a web hw x tw, depth h:
// V = 2 b tf + hw tw, the box heated on four faces Am = 2 h + 2 b, Am/V = 0.9 Am / V.
TEST_F(EscrituraSeccion, UnaSeccionIDeTresChapasConservaSuFactorDeSeccion) {
  const double b = 0.3, tf = 0.02, hw = 0.56, tw = 0.012, h = hw + 2 * tf;
  const double V = 2 * b * tf + hw * tw, Am = 2 * h + 2 * b;
  // Plates as rectangles, z downwards: (y0, z0) and the sides.
  const auto chapa = [](double y0, double z0, double ancho, double canto) {
    const auto punto = [](double y, double z) {
      return formatea_general(y) + " " + formatea_general(z);
    };
    return Lineas{"X 0.00", "5 NoAlma 1", punto(y0, z0), punto(y0, z0 + canto),
                  punto(y0 + ancho, z0 + canto), punto(y0 + ancho, z0), punto(y0, z0),
                  "0 0", "S355 I"};
  };
  Lineas lineas = {"Zeb 3.0", "**SECCION", "Armada", "PDef", "3 Número de partes"};
  for (const Lineas& p : {chapa(-b / 2, 0.0, b, tf), chapa(-tw / 2, tf, tw, hw),
                          chapa(-b / 2, tf + hw, b, tf)})
    lineas.insert(lineas.end(), p.begin(), p.end());
  lineas.insert(lineas.end(), {"1.0 2.0 3.0 4.0 5.0 6.0 7.0", "0 0 0 0 0 0 0 0 0"});
  std::string bytes;
  for (const std::string& linea : lineas) bytes += linea + "\r\n";
  escribe_bytes("A mano.sec", bytes);

  const auto factor = [&](TSeccion& s) {
    bool valido = false;
    double v = 0.0, am = 0.0;
    const double r = s.CalculaAmV(false, 4, false, valido, v, am);
    EXPECT_TRUE(valido);
    EXPECT_NEAR(v, V, 1e-12);
    EXPECT_NEAR(am, Am, 1e-12);
    return r;
  };
  TSeccion s = nueva("", "");
  s.nombre_archivo = "A mano";
  ASSERT_TRUE(s.LeeArchivoSec(false, "", false, false));
  EXPECT_NEAR(factor(s), 0.9 * Am / V, 1e-9);
  s.EscribeSeccionGolt(false, false);
  const Lineas l = lineas_de("Armada.SEC");
  EXPECT_EQ(std::count(l.begin(), l.end(), "S355 I"), 3);
  TSeccion r = nueva("", "");
  r.nombre_archivo = "Armada.SEC";
  ASSERT_TRUE(r.LeeArchivoSec(false, "", false, false));
  EXPECT_NEAR(factor(r), 0.9 * Am / V, 1e-9);
}

// Every value keeps the digits it needs, whatever the size of the section: a steel plate whose
// corners and plate values carry 15 significant digits, from 10 m down to 0.1 mm across, read
// back as kept with its corners to 1e-14 of its size and with A = b h, Iy = b h^3 / 12 and
// Iz = h b^3 / 12 of its own sides to 3e-13 (ten fixed decimals moved those of a 1 mm section by
// 7.5e-9 of themselves, of a 0.1 mm one by 1.3e-7).
TEST_F(EscrituraSeccion, CadaValorSeEscribeConLasCifrasQueNecesita) {
  for (const double escala : {10.0, 1.0, 1e-3, 1e-4}) {
    SCOPED_TRACE(escala);
    const double y0 = -0.123456789012345 * escala, z0 = 0.0987654321098765 * escala;
    const double b = 0.314159265358979 * escala, h = 0.271828182845905 * escala;
    TSeccion s = nueva("Fina", "PDef");
    ley(s, 1, "S355");
    parte& p = anade_rectangulo(s, 1, y0, z0, b, h);
    p.material = "S355";
    p.es_chapa = true;
    p.chapa_compacta = true;
    p.chapa_e1 = h;
    p.chapa_b1 = p.chapa_bt = b;
    s.EscribeSeccionGolt(false, false);

    TSeccion r = nueva("", "");
    r.nombre_archivo = "Fina";
    ASSERT_TRUE(r.LeeArchivoSec(false, "", false, false));
    const parte& q = r.datos.partes[1];
    ASSERT_EQ(q.num_puntos, 5);
    for (int i = 1; i <= 5; ++i) {
      EXPECT_NEAR(q.y[i], p.y[i], 1e-14 * escala) << i;
      EXPECT_NEAR(q.z[i], p.z[i], 1e-14 * escala) << i;
    }
    EXPECT_NEAR(q.chapa_e1, h, 1e-14 * escala);
    EXPECT_NEAR(q.chapa_b1, b, 1e-14 * escala);
    EXPECT_NEAR(r.CalculaArea(), b * h, 3e-13 * b * h);
    EXPECT_NEAR(r.CalculaInerciaY(), b * h * h * h / 12, 3e-13 * b * h * h * h / 12);
    EXPECT_NEAR(r.CalculaInerciaZ(), h * b * b * b / 12, 3e-13 * h * b * b * b / 12);
  }
}

// A section with a value that is not a finite number is refused before anything is written,
// naming the file and the value: a rectangle 1e80 m across, whose second moments
// (b·h³/12 = 1e320/12) overflow, leaves no file; a point that is not a number leaves the file it
// would replace as it was.
TEST_F(EscrituraSeccion, UnValorNoFinitoNoSeEscribeYNombraElArchivo) {
  const auto mensaje = [&](TSeccion& s) {
    try {
      s.EscribeSeccionGolt(false, false);
    } catch (const ErrorCalculo& e) {
      return std::string(e.what());
    }
    return std::string("(escrita)");
  };
  TSeccion enorme = nueva("Enorme", "PDef");
  ley(enorme, 1, "HA-30");
  anade_rectangulo(enorme, 1, 0.0, 0.0, 1e80, 1e80).material = "HA-30";
  const std::string texto = mensaje(enorme);
  EXPECT_EQ(texto.rfind("No se escribe el archivo " + ruta_pantalla(sistema("Enorme.SEC")) + ": ",
                        0),
            0u)
      << texto;
  EXPECT_NE(texto.find(" de la sección no es un número finito ("), std::string::npos) << texto;
  EXPECT_FALSE(std::filesystem::exists(host("Enorme.SEC")));

  TSeccion s = nueva("Rectangulo", "PDef");
  ley(s, 1, "HA-30");
  anade_rectangulo(s, 1, 0.0, 0.0, 0.3, 0.5).material = "HA-30";
  s.EscribeSeccionGolt(false, false);
  const std::string antes = lee_bytes("Rectangulo.SEC");
  s.datos.partes[1].predef_eps = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(mensaje(s), "No se escribe el archivo " + ruta_pantalla(sistema("Rectangulo.SEC")) +
                            ": la predeformación de la parte 1 no es un número finito (NAN).");
  EXPECT_EQ(lee_bytes("Rectangulo.SEC"), antes);
}

// Plate values with a comma as the system's decimal separator are still written with a point.
TEST_F(EscrituraSeccion, LosNumerosLlevanPuntoSeaCualSeaElSeparador) {
  parte p;
  p.es_chapa = true;
  p.chapa_compacta = true;
  p.chapa_c1 = 0.0105;
  p.chapa_b1 = 0.3;
  fija_separador_decimal_sistema(',');
  EXPECT_EQ(texto_chapa_golt(p), "10.500-300.000-0.000-0.000-0.000-0.000-C" + kLeyenda);

  TSeccion s = nueva("Coma", "PMet");
  ley(s, 1, "S355");
  anade_chapa(s, 1, 0.0, true).predef_eps = 0.5;
  s.EscribeSeccionGolt(true, false);
  EXPECT_EQ(lineas_de("Coma.SEC")[5],
            "X 0.000 10.000-300.000-0.000-15.000-300.000-12.500-C" + kLeyenda);
  EXPECT_EQ(lee_bytes("Coma.SEC").find(','), std::string::npos);
  TSeccion r = nueva("", "");
  r.nombre_archivo = "Coma";
  ASSERT_TRUE(r.LeeArchivoSec(false, "", false, false));
  EXPECT_DOUBLE_EQ(r.datos.partes[1].chapa_eint1, 0.0125);
  EXPECT_DOUBLE_EQ(r.datos.partes[1].predef_eps, 0.5);
}

// ---------------------------------------------------------------------------------------------
// Normalisation and edge cases

TEST_F(EscrituraSeccion, SeccionSinPartes) {
  TSeccion s = nueva("Vacia", "PMet");
  s.EscribeSeccionGolt(true, false);
  EXPECT_EQ(lineas_de("Vacia.SEC"),
            (Lineas{"GOLT", "**SECCION", "Vacia", "PMet", "0", "0.0000 0.00000 1 1 1 1 1 0.00000",
                    "1 1 1 1 1 1 1 1 1"}));
}

// A section of lines only (the axis and the bars of a stress diagram, closed on their first point
// as the reader holds them) has no area and no centroid: it is written with zero properties, as
// one without parts, and reads back whole.
// A section whose properties cannot be had (its first law has no modulus) ends the request
// before its file is made: the file it would replace keeps its bytes.
TEST_F(EscrituraSeccion, SinAreaEscribePropiedadesNulasYUnFalloNoTocaElArchivo) {
  TSeccion lineas = nueva("Lineas", "Pten");
  ley(lineas, 1, "HA-30");
  anade_parte(lineas, u'X', 1, {{0.0, 0.0}, {0.0, 0.5}, {0.0, 0.0}}).material = "HA-30";
  anade_parte(lineas, u'X', 1, {{0.0, 0.05}, {-0.165, 0.05}, {0.0, 0.05}}).material = "HA-30";
  lineas.EscribeSeccionGolt(false, false);
  const Lineas l = lineas_de("Lineas.SEC");
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2], "0.0000 0.00000 1 1 1 1 1 0.00000");
  TSeccion leida = nueva("", "");
  leida.nombre_archivo = "Lineas";
  ASSERT_TRUE(leida.LeeArchivoSec(false, "", false, false));
  ASSERT_EQ(leida.datos.num_partes, 2);
  EXPECT_DOUBLE_EQ(leida.datos.partes[2].y[2], -0.165);

  TSeccion s = nueva("Rectangulo", "PMet");
  ley(s, 1, "HA-30");
  anade_rectangulo(s, 1, 0.0, 0.0, 0.3, 0.5).material = "HA-30";
  s.EscribeSeccionGolt(false, false);
  const std::string antes = lee_bytes("Rectangulo.SEC");
  s.materiales.leyes[1].modulo = 0.0;
  EXPECT_THROW(s.EscribeSeccionGolt(false, false), ErrorCalculo);
  EXPECT_EQ(lee_bytes("Rectangulo.SEC"), antes);
}

TEST_F(EscrituraSeccion, NormalizaLasPartesEnLaPropiaSeccion) {
  TSeccion s = nueva("Normaliza", "PMet");
  ley(s, 1, "HA-30");
  ley(s, 2, "HA-30");
  parte& hormigon = anade_rectangulo(s, 1, 0, 0, 0.3, 0.5);
  hormigon.material = "HA-30";
  hormigon.factor = 3.0;  // not a steel: the factor becomes 1
  parte& t = anade_parte(s, u'T', 2, {});
  t.material = "HA-30";
  t.num_trapecios = 1;
  t.b_sup[1] = t.b_inf[1] = 0.2;
  t.canto[1] = 0.1;
  t.ysup = 0.6;
  s.GeneraPuntosParte(2);
  s.EscribeSeccionGolt(true, false);
  EXPECT_DOUBLE_EQ(s.datos.partes[1].factor, 1.0);
  EXPECT_EQ(s.datos.partes[2].tipo, u'X');  // converted in the section itself
  const Lineas l = lineas_de("Normaliza.SEC");
  EXPECT_EQ(l[5], "X 0.000 ");
  EXPECT_EQ(l[6], "5 NoAlma 1.0000000000");
  EXPECT_EQ(l[14], "X 0.600 ");
  EXPECT_EQ(l[15], "5 NoAlma 1.0000000000");
}

TEST_F(EscrituraSeccion, SeccionEficazNoTieneChapas) {
  TSeccion s = nueva("Perfil SecEficaz", "SecE");
  ley(s, 1, "S355");
  ley(s, 2, "HA-30");
  anade_chapa(s, 1, 0.0, false);
  anade_rectangulo(s, 2, 0, 0.1, 0.2, 0.2).material = "HA-30";
  s.EscribeSeccionGolt(false, false);
  EXPECT_FALSE(s.datos.partes[1].es_chapa);
  const Lineas l = lineas_de("Perfil SecEficaz.SEC");
  EXPECT_EQ(l[5], "X 0.000 10.000-300.000-0.000-15.000-300.000-12.500-X" + kLeyenda);
  EXPECT_EQ(l[14], "X 0.000 ");
}

TEST_F(EscrituraSeccion, DatosPrimariosDeUnaSeccionGen) {
  TSeccion s = nueva("Cajon", "Gen");
  ley(s, 1, "HA-30");
  ley(s, 2, "B-500-S");
  // Counter-clockwise with z upwards, as a "Gen" file gives a part that adds its area.
  anade_parte(s, u'X', 1, {{0, 0}, {1, 0}, {1, 2}, {0, 2}, {0, 0}}).material = "HA-30";
  for (int k = 2; k <= 5; ++k) {
    parte& b = anade_parte(s, u'P', 2, {{0.1, 0.1}, {0.2, 0.1}});
    b.material = "B-500-S";
    b.diametro = 0.016;
  }
  s.datos.partes[3].num_barras = 3;
  s.datos.partes[3].num_puntos = 3;
  s.EscribeSeccionGolt(true, false);
  const Lineas l = lineas_de("Cajon.SEC");
  // Written out in full: the block after the option line.
  std::size_t i = 0;
  while (i < l.size() && l[i] != "**DATOS PRIMARIOS") ++i;
  ASSERT_LT(i, l.size());
  EXPECT_EQ(l[i - 1], "1 1 1 1 1 1 1 1 1");
  EXPECT_EQ(Lineas(l.begin() + i, l.end()),
            (Lineas{"**DATOS PRIMARIOS", "**X Contorno Exterior", "4", "0.0000", "1.0000",
                    "1.0000", "0.0000", "**Y Contorno Exterior", "0.0000", "0.0000", "2.0000",
                    "2.0000", "**X Contorno Interior", "0", "**Y Contorno Interior",
                    "**Recubrimiento mecánico contorno exterior", "0.0500", "0.0500", "0.0500",
                    "0.0500", "**Recubrimiento mecánico contorno interior",
                    "**Número de redondos en cada cara del contorno exterior", "2", "3", "2", "2",
                    "**Número de redondos en cada cara del contorno interior", "**HUECO",
                    "Vacio", "**FIN DEL ARCHIVO"}));
  // The reader stops at the option line.
  TSeccion r = nueva("", "");
  r.nombre_archivo = "Cajon";
  ASSERT_TRUE(r.LeeArchivoSec(false, "", false, false));
  EXPECT_EQ(r.datos.num_partes, 5);
  EXPECT_EQ(r.datos.partes[3].num_barras, 3);
}

// A file that cannot be created: the creation's message, then the request ends (no second
// message from writes to a file that is not open).
TEST_F(EscrituraSeccion, EnAuxiliarSinCarpetaAvisaUnaVezYTermina) {
  TSeccion s = nueva("Perfil", "PMet");
  EXPECT_THROW(s.EscribeSeccionGolt(true, true), Detencion);
  EXPECT_EQ(avisos().textos(),
            (std::vector<std::string>{"Error numero 3 (no existe la carpeta) en la creación del "
                                      "fichero " +
                                      ruta_pantalla(sistema() + "\\Auxiliar\\Perfil.SEC")}));
  std::filesystem::create_directories(host("Auxiliar"));
  s.EscribeSeccionGolt(true, true);
  EXPECT_EQ(lineas_de("Auxiliar/Perfil.SEC")[2], "Perfil");
}

}  // namespace
