// The handbook's section file writer: exact lines of the file, and the file read back by the
// object reader field by field.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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
  EXPECT_EQ(l[l.size() - 2], formatea_fijo(original.CalculaArea(), 4) + " " +
                                 formatea_fijo(original.CalculaInerciaY(), 5) + " 1 1 1 1 1 " +
                                 formatea_fijo(original.CalculaInerciaZ(), 5));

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
  EXPECT_DOUBLE_EQ(d.cierre_reales[1], std::stod(formatea_fijo(original.CalculaArea(), 4)));
  EXPECT_DOUBLE_EQ(d.cierre_reales[6], std::stod(formatea_fijo(original.CalculaInerciaY(), 5)));
  for (int k : {7, 8, 9, 10, 11}) EXPECT_DOUBLE_EQ(d.cierre_reales[k], 1.0);
  EXPECT_EQ(d.cierre_entero, 1);
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(d.cierre_opciones[k]);
  EXPECT_DOUBLE_EQ(d.cierre_real, 1.0);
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
  anade_rectangulo(s, 1, 0, 0, 1.0, 2.0).material = "HA-30";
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
            (Lineas{"**DATOS PRIMARIOS", "**X Contorno Exterior", "4", "0.0000", "0.0000",
                    "1.0000", "1.0000", "**Y Contorno Exterior", "0.0000", "2.0000", "2.0000",
                    "0.0000", "**X Contorno Interior", "0", "**Y Contorno Interior",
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

TEST_F(EscrituraSeccion, EnAuxiliarSinCarpetaLanzaErrorES) {
  TSeccion s = nueva("Perfil", "PMet");
  EXPECT_THROW(s.EscribeSeccionGolt(true, true), ErrorES);
  std::filesystem::create_directories(host("Auxiliar"));
  s.EscribeSeccionGolt(true, true);
  EXPECT_EQ(lineas_de("Auxiliar/Perfil.SEC")[2], "Perfil");
}

}  // namespace
