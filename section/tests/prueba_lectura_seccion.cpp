// Section file readers: the object reader with its plate values, links, inactive list, centring
// and turn-overs, and the two procedural readers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"

namespace {

using Lineas = std::vector<std::string>;

// The fixture folder in system form (sections and the material files they name).
std::string carpeta_datos() { return ruta_sistema(DATOS_PRUEBA); }

// A one-part section file: header, name, type, the part's lines and the two closing lines.
Lineas seccion_de_una_parte(const std::string& tipo, const Lineas& parte,
                            const std::string& nombre = "Prueba") {
  Lineas l = {"Zeb 3.0", "**SECCION", nombre, tipo, "1 Número de partes"};
  l.insert(l.end(), parte.begin(), parte.end());
  l.push_back("1.0 2.0 3.0 4.0 5.0 6.0 7.0");
  l.push_back("0 0 0 0 0 0 0 0 0");
  return l;
}

// An X part of the given point lines.
Lineas parte_x(const std::string& cabeza, const Lineas& puntos) {
  Lineas l = {cabeza, std::to_string(puntos.size()) + " contorno"};
  l.insert(l.end(), puntos.begin(), puntos.end());
  l.push_back(" 0   0   Predeformaciones");
  l.push_back("S355");
  return l;
}

class LecturaSeccion : public PruebaLecturaSeccion {
 protected:
  // A section object for file `nombre` of `carpeta`, its laws from the fixtures.
  static void prepara(TSeccion& s, const std::string& carpeta, const std::string& nombre) {
    s.carpeta_seccion = carpeta;
    s.nombre_archivo = nombre;
    s.materiales.carpeta = carpeta_datos();
  }
  // Writes a section file into the temporary folder: Windows-1252, CR LF.
  void escribe_seccion(const std::string& nombre, const Lineas& lineas) const {
    std::string bytes;
    for (const std::string& l : lineas) bytes += utf8_a_cp1252(l) + "\r\n";
    escribe_bytes(nombre, bytes);
  }
  // Reads a section file of the temporary folder with the object reader.
  bool lee(TSeccion& s, const std::string& nombre, const std::string& inactivas = "",
           bool centrar = false) {
    prepara(s, sistema(), nombre);
    return s.LeeArchivoSec(centrar, inactivas, false, false);
  }
  // Lines of a text file of the temporary folder.
  Lineas lineas_de(const std::string& nombre) const {
    Lineas l;
    std::string actual;
    for (char c : lee_bytes(nombre)) {
      if (c == '\n') {
        l.push_back(actual);
        actual.clear();
      } else if (c != '\r') {
        actual += c;
      }
    }
    return l;
  }
  std::vector<std::string> textos() const { return avisos().textos(); }
  // How the readers' messages name the section "Prueba" of file `nombre` of the folder.
  std::string prueba_en(const std::string& nombre) const {
    return "Prueba del archivo " + ruta_pantalla(sistema() + "\\" + nombre);
  }
};

// ---------------------------------------------------------------------------------------------
// Object reader

TEST_F(LecturaSeccion, SeccionMixtaCampoACampo) {
  const ConDepuracion depuracion;  // the header searches are traced
  TSeccion s;
  prepara(s, carpeta_datos(), "Mixta");
  ASSERT_TRUE(s.LeeArchivoSec(false, "", false, false));
  EXPECT_EQ(s.nombre_archivo, "Mixta.sec");
  EXPECT_EQ(s.carpeta_seccion, carpeta_datos() + "\\");
  const seccion& d = s.datos;
  EXPECT_EQ(d.nombre, "Mixta Sección de prueba");
  EXPECT_EQ(d.tipo, "PDef");
  ASSERT_EQ(d.num_partes, 5);

  // Trapezoids: the first line holds two numbers, so its depth is the next line's first number.
  const parte& t = d.partes[1];
  EXPECT_EQ(t.tipo, u'T');
  EXPECT_DOUBLE_EQ(t.ysup, 0.10);
  EXPECT_EQ(t.num_trapecios, 2);
  EXPECT_DOUBLE_EQ(t.b_sup[1], 0.30);
  EXPECT_DOUBLE_EQ(t.b_inf[1], 0.25);
  EXPECT_DOUBLE_EQ(t.canto[1], 0.10);
  EXPECT_DOUBLE_EQ(t.canto[2], 0.40);
  EXPECT_EQ(t.tipo_secundario, u'n');
  EXPECT_DOUBLE_EQ(t.factor, 1.0);
  EXPECT_EQ(t.num_puntos, 9);  // generated: four per trapezoid and the closing point
  EXPECT_EQ(t.grupo, 1);
  EXPECT_EQ(t.material_extra, "X");

  // Plate: its field in mm held in m, its group, its second material word, its direction (the
  // edge 1-2 runs towards smaller z, 3 pi/2, taken back into (-pi/2, pi/2]).
  const parte& c = d.partes[2];
  EXPECT_EQ(c.tipo, u'X');
  EXPECT_EQ(c.num_puntos, 5);  // the open outline gains its closing point
  EXPECT_DOUBLE_EQ(c.y[5], 0.0);
  EXPECT_DOUBLE_EQ(c.z[5], 0.6);
  EXPECT_TRUE(c.es_chapa);
  EXPECT_TRUE(c.chapa_compacta);
  EXPECT_DOUBLE_EQ(c.chapa_b1, 0.4);
  EXPECT_DOUBLE_EQ(c.chapa_e1, 0.02);
  EXPECT_DOUBLE_EQ(c.chapa_bt, 0.4);
  EXPECT_DOUBLE_EQ(c.chapa_c1, 0.0);
  EXPECT_DOUBLE_EQ(c.chapa_ancho_libre, 0.0);
  EXPECT_NEAR(c.angulo, std::numbers::pi / 2, 1e-12);
  EXPECT_EQ(c.tipo_secundario, u'a');
  EXPECT_DOUBLE_EQ(c.factor, 2.5);
  EXPECT_DOUBLE_EQ(c.predef_eps, 0.001);
  EXPECT_DOUBLE_EQ(c.predef_curv, -0.002);
  EXPECT_EQ(c.grupo, 3);
  EXPECT_EQ(c.material, "S355");
  EXPECT_EQ(c.archivo_material, "S355.mat");
  EXPECT_EQ(c.material_extra, "Chapa");

  // Bars: the part line's value is the diameter.
  const parte& b = d.partes[3];
  EXPECT_EQ(b.tipo, u'P');
  EXPECT_EQ(b.num_barras, 3);
  EXPECT_EQ(b.num_puntos, 3);
  EXPECT_DOUBLE_EQ(b.diametro, 0.016);
  EXPECT_DOUBLE_EQ(b.ysup, 0.0);
  EXPECT_DOUBLE_EQ(b.y[1], -0.1);  // a "PDef" section keeps its abscissas
  EXPECT_DOUBLE_EQ(b.z[3], 0.45);
  EXPECT_FALSE(b.es_chapa);

  const parte& circ = d.partes[4];
  EXPECT_DOUBLE_EQ(circ.radio, 0.05);
  EXPECT_DOUBLE_EQ(circ.yc, 1.0);
  EXPECT_DOUBLE_EQ(circ.zc, 0.3);
  EXPECT_EQ(circ.num_puntos, 9);

  const parte& h = d.partes[5];
  EXPECT_EQ(h.num_puntos, 4);  // a hole is kept as read
  EXPECT_DOUBLE_EQ(h.y[4], 1.9);

  // One law per part, in part order, with the strengths of part 1 and of the bars.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(d.partes[i].ley, i);
  EXPECT_EQ(s.materiales.leyes[2].nombre, "S355");
  EXPECT_EQ(s.materiales.leyes[5].nombre, "HA-30");
  EXPECT_DOUBLE_EQ(s.resistencia_parte1, 30.0);
  EXPECT_DOUBLE_EQ(s.resistencia_barras, 500.0);
  EXPECT_DOUBLE_EQ(s.modulo_referencia, 28576790.0);

  // The closing values pass through the record unchanged.
  const double reales[12] = {0, 1.0, 0, 0, 0, 0, 2.0, 3.0, 4.0, 6.0, 5.0, 7.0};
  for (int k : {1, 6, 7, 8, 9, 10, 11}) EXPECT_DOUBLE_EQ(d.cierre_reales[k], reales[k]) << k;
  EXPECT_EQ(d.cierre_entero, 1);
  const bool opciones[8] = {false, true, false, true, false, true, false, true};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(d.cierre_opciones[k], opciones[k]) << k;
  EXPECT_DOUBLE_EQ(d.cierre_real, 0.05);

  // Links, after the primary-data blocks that no reader reads.
  ASSERT_EQ(d.num_cercos, 2);
  ASSERT_EQ(d.cercos.longitud(), 2);
  EXPECT_DOUBLE_EQ(d.cercos[0].valor_1, 0.15);
  EXPECT_DOUBLE_EQ(d.cercos[0].valor_2, 0.03);
  EXPECT_EQ(d.cercos[0].indices, (TIntArray{1, 2}));
  EXPECT_EQ(d.cercos[0].lista_1, (TRealArray{0.1, 0.2, 0.3}));
  EXPECT_EQ(d.cercos[0].lista_2, (TRealArray{0.5, 0.6, 0.7}));
  EXPECT_TRUE(d.cercos[0].marca_h);
  EXPECT_DOUBLE_EQ(d.cercos[1].valor_2, 0.035);
  EXPECT_EQ(d.cercos[1].indices, (TIntArray{3}));
  EXPECT_FALSE(d.cercos[1].marca_h);

  // The header search is logged in the current folder; nothing was shown.
  EXPECT_EQ(lineas_de("QVdc.LOG"), (Lineas{"Buscando cabecera **SECCION..."}));
  EXPECT_TRUE(textos().empty());
}

TEST_F(LecturaSeccion, ArchivoConSaltosLFTipoGenYSinLineasDeCierre) {
  TSeccion s;
  prepara(s, carpeta_datos(), "ANILLO.SEC");
  ASSERT_TRUE(s.LeeArchivoSec(false, "", false, false));
  EXPECT_EQ(s.nombre_archivo, "ANILLO.SEC");
  const seccion& d = s.datos;
  ASSERT_EQ(d.num_partes, 4);

  // Annulus of outer radius 0.4 about (1, 1), inner radius 0.2; the count line is not used.
  const parte& a = d.partes[1];
  EXPECT_EQ(a.num_puntos, 11);
  EXPECT_EQ(a.num_lados_interior, 4);
  EXPECT_NEAR(a.radio, 0.2, 1e-9);
  EXPECT_DOUBLE_EQ(a.reduccion_radio, 0.1);
  EXPECT_EQ(a.grupo, 2);

  // "Gen": turned over about zmax = 1.4 (the top of the ring), then the y origin moves to the
  // ring's highest point, y = 1.
  const parte& x = d.partes[2];
  ASSERT_EQ(x.num_puntos, 5);
  EXPECT_NEAR(x.y[1], -1.5, 1e-12);
  EXPECT_NEAR(x.z[1], 1.4, 1e-12);
  EXPECT_NEAR(x.y[3], -0.5, 1e-12);
  EXPECT_NEAR(x.z[3], 1.2, 1e-12);
  EXPECT_NEAR(x.y[5], -1.5, 1e-12);
  EXPECT_NEAR(x.z[5], 1.4, 1e-12);
  const parte& b = d.partes[3];
  EXPECT_NEAR(b.y[1], -1.2, 1e-12);
  EXPECT_NEAR(b.z[2], 1.3, 1e-12);
  EXPECT_NEAR(a.z[2], 0.0, 1e-12);
  EXPECT_NEAR(a.y[2], 0.0, 1e-12);

  // A kind without geometry: count and predeformation lines, then its material.
  const parte& otro = d.partes[4];
  EXPECT_EQ(otro.tipo, u'#');
  EXPECT_EQ(otro.num_puntos, 0);
  EXPECT_EQ(otro.material, "S355");
  EXPECT_EQ(otro.ley, 4);

  // The file ends after the last material line: the closing values take their defaults.
  EXPECT_EQ(d.cierre_entero, 2);
  EXPECT_DOUBLE_EQ(d.cierre_real, 0.03);
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(d.cierre_opciones[k]);
  for (int k = 1; k <= 11; ++k) EXPECT_DOUBLE_EQ(d.cierre_reales[k], 0.0);
  EXPECT_EQ(d.num_cercos, 0);
}

TEST_F(LecturaSeccion, ConservaAbscisasYCentrado) {
  // The same "Gen" section with the abscissas kept: turned over only.
  ConservaAbscisas = true;
  TSeccion s;
  prepara(s, carpeta_datos(), "Anillo");
  s.LeeArchivoSec(false, "", false, false);
  EXPECT_NEAR(s.datos.partes[2].y[1], -0.5, 1e-12);
  EXPECT_NEAR(s.datos.partes[2].z[1], 1.4, 1e-12);
  ConservaAbscisas = false;

  // Centring on the centroid: every part moves in y and z alike; a trapezoid part also takes its
  // new top level.
  escribe_seccion("Centrada.sec",
                  {"**SECCION", "Centrada", "PDef", "2 Número de partes",
                   "T 0.00", "1", "0.4 0.4 0.5", "0 0", "HA-30",
                   "X 0.00", "4", "1.0 0.0", "1.0 0.5", "1.4 0.5", "1.4 0.0", "0 0", "HA-30",
                   "1.0 2.0 3.0 4.0 5.0 6.0 7.0", "0 0 0 0 0 0 0 0 0"});
  TSeccion c;
  ASSERT_TRUE(lee(c, "Centrada", "", true));
  // Two equal rectangles: centroid (0.6, 0.25).
  const parte& t = c.datos.partes[1];
  EXPECT_NEAR(t.ysup, -0.25, 1e-12);
  EXPECT_NEAR(t.y[1], -0.8, 1e-12);
  EXPECT_NEAR(t.z[1], -0.25, 1e-12);
  const parte& x = c.datos.partes[2];
  EXPECT_NEAR(x.y[1], 0.4, 1e-12);
  EXPECT_NEAR(x.z[1], -0.25, 1e-12);
  EXPECT_NEAR(x.y[3], 0.8, 1e-12);
  EXPECT_NEAR(x.z[3], 0.25, 1e-12);
  EXPECT_NEAR(c.CalculaYg(0, 0, 0), 0.0, 1e-12);
  EXPECT_NEAR(c.CalculaZg(0, 0, 0), 0.0, 1e-12);
}

// A concrete rectangle 0.30 x 0.50 with three bars off its vertical axis, the concrete written as
// a trapezoid stack or as a polygon (its points in the stack's order), in a section kept as read
// ("PDef") or with its y origin moved to the top fibre ("RMCZ"): always the same section, centred
// or not. Centring puts the centroid at the origin and changes nothing about it.
TEST_F(LecturaSeccion, CentradoMueveTodasLasPartesPorIgual) {
  const Lineas barras = {"P 0.016", "3", "-0.10 0.45", "0.10 0.45", "0.10 0.05", "0 0",
                         "B-500-S"};
  const Lineas trapecio = {"T 0.00", "1", "0.30 0.30 0.50", "0 0", "HA-30"};
  const Lineas poligono = {"X 0.00",   "4",        "-0.15 0.0", "-0.15 0.5",
                           "0.15 0.5", "0.15 0.0", "0 0",       "HA-30"};
  struct Propiedades {
    double area, iy, iz;
  };
  bool hay_referencia = false;
  Propiedades ref{};
  for (const std::string tipo : {"PDef", "RMCZ"}) {
    for (const Lineas* hormigon : {&trapecio, &poligono}) {
      Lineas lineas = {"**SECCION", "Rectangulo", tipo, "2 Número de partes"};
      lineas.insert(lineas.end(), hormigon->begin(), hormigon->end());
      lineas.insert(lineas.end(), barras.begin(), barras.end());
      escribe_seccion("R.sec", lineas);
      for (const bool centrar : {false, true}) {
        SCOPED_TRACE(tipo + (hormigon == &trapecio ? " T" : " X") +
                     (centrar ? " centrada" : " sin centrar"));
        TSeccion s;
        ASSERT_TRUE(lee(s, "R", "", centrar));
        const Propiedades p{s.CalculaArea(), s.CalculaInerciaY(), s.CalculaInerciaZ()};
        if (!hay_referencia) {
          ref = p;
          hay_referencia = true;
        }
        EXPECT_NEAR(p.area, ref.area, 1e-14);
        EXPECT_NEAR(p.iy, ref.iy, 1e-14);
        EXPECT_NEAR(p.iz, ref.iz, 1e-14);
        // The bars stay where they were in the concrete: 0.05 from its sides.
        const parte& c = s.datos.partes[1];
        double ymin = 1e9;
        for (int j = 1; j <= c.num_puntos; ++j) ymin = std::min(ymin, c.y[j]);
        EXPECT_NEAR(s.datos.partes[2].y[1] - ymin, 0.05, 1e-12);
        if (centrar) {
          EXPECT_NEAR(s.CalculaYg(0, 0, 0), 0.0, 1e-12);
          EXPECT_NEAR(s.CalculaZg(0, 0, 0), 0.0, 1e-12);
        }
      }
    }
  }
  // The bars weigh more than the concrete they stand in and pull the centroid off the axis, so
  // the rectangle's own Iz is not the answer.
  EXPECT_GT(ref.iz, 0.5 * 0.3 * 0.3 * 0.3 / 12 + 1e-6);
}

TEST_F(LecturaSeccion, NombreDelArchivoYCarpetaAuxiliar) {
  escribe_seccion("Viga.SEC",
                  seccion_de_una_parte("PDef", parte_x("X 0.00", {"0 0", "1 0", "1 1"})));
  escribe_seccion("Auxiliar/Viga-V.SEC",
                  seccion_de_una_parte("PDef", parte_x("X 0.00", {"0 0", "2 0", "2 2"})));
  struct Caso {
    std::string nombre;
    bool auxiliar;
    std::string queda;
    double y2;  // tells which file was read
  };
  const Caso casos[] = {
      {"Viga", false, "Viga.sec", 1.0},
      {"Viga.SEC", false, "Viga.SEC", 1.0},
      {"Viga.sec", false, "Viga.sec", 1.0},
      {"Viga.sec", true, "Viga-V.SEC", 2.0},
      {"Viga", true, "Viga-V.SEC", 2.0},
      {"Viga-V.SEC", true, "Viga-V.SEC", 2.0},
  };
  for (const Caso& caso : casos) {
    TSeccion s;
    prepara(s, sistema(), caso.nombre);
    s.LeeArchivoSec(false, "", caso.auxiliar, false);
    EXPECT_EQ(s.nombre_archivo, caso.queda) << caso.nombre;
    EXPECT_EQ(s.carpeta_seccion, sistema() + "\\");
    EXPECT_DOUBLE_EQ(s.datos.partes[1].y[2], caso.y2) << caso.nombre;
  }
  EXPECT_TRUE(textos().empty());
}

TEST_F(LecturaSeccion, CierreDeLosPoligonos) {
  struct Caso {
    Lineas puntos;
    int num_puntos;
  };
  const Caso casos[] = {
      {{"0 0", "1 0", "1 1", "0 0"}, 4},            // already closed
      {{"0 0", "1 0", "1 1", "0.000005 0"}, 4},     // within the tolerance
      {{"0 0", "1 0", "1 1", "0.00002 0"}, 5},      // 0.00002 away: closed
      {{"0 0", "1 0", "1 1", "0 0.00002"}, 5},      // in z as well
  };
  for (const Caso& caso : casos) {
    escribe_seccion("X.sec", seccion_de_una_parte("PDef", parte_x("X 0.00", caso.puntos)));
    TSeccion s;
    lee(s, "X");
    const parte& p = s.datos.partes[1];
    EXPECT_EQ(p.num_puntos, caso.num_puntos) << caso.puntos.back();
    EXPECT_DOUBLE_EQ(p.y[p.num_puntos], caso.num_puntos == 5 ? 0.0 : p.y[4]);
    EXPECT_DOUBLE_EQ(p.z[p.num_puntos], caso.num_puntos == 5 ? 0.0 : p.z[4]);
  }

  // 500 points: a closed outline fits; an open one would need 501 and is refused by name.
  Lineas puntos;
  for (int i = 0; i < 499; ++i) puntos.push_back(std::to_string(i) + " 0");
  puntos.push_back("0 0");
  escribe_seccion("X.sec", seccion_de_una_parte("PDef", parte_x("X 0.00", puntos)));
  TSeccion lleno;
  lee(lleno, "X");
  EXPECT_EQ(lleno.datos.partes[1].num_puntos, 500);

  puntos.back() = "0 1";
  escribe_seccion("X.sec", seccion_de_una_parte("PDef", parte_x("X 0.00", puntos)));
  TSeccion abierto;
  EXPECT_THROW(lee(abierto, "X"), Detencion);
  EXPECT_EQ(textos(), (std::vector<std::string>{"La parte 1 de la sección " + prueba_en("X.sec") +
                                                " necesitaría 501 puntos; una parte admite de 1 "
                                                "a 500."}));

  // More points or bars than a part holds, and more trapezoids, are refused before reading them.
  avisos_registrados().limpia();
  escribe_seccion("P.sec", seccion_de_una_parte("PDef", {"P 0.02", "501", "0 0"}));
  TSeccion barras;
  EXPECT_THROW(lee(barras, "P"), Detencion);
  escribe_seccion("T.sec", seccion_de_una_parte("PDef", {"T 0.00", "11", "0.3 0.3 0.1"}));
  TSeccion trapecios;
  EXPECT_THROW(lee(trapecios, "T"), Detencion);
  EXPECT_EQ(textos(), (std::vector<std::string>{
                          "La parte 1 de la sección " + prueba_en("P.sec") +
                              " necesitaría 501 puntos; una parte admite de 1 a 500.",
                          "La parte 1 de la sección " + prueba_en("T.sec") +
                              " tiene 11 trapecios; una parte admite hasta 10."}));
}

TEST_F(LecturaSeccion, CampoDeChapa) {
  const Lineas esquinas = {"0 0", "0.3 -0.03", "0.302 -0.01", "0.002 0.02"};
  std::string palabras;
  for (int i = 0; i < 100; ++i) palabras += " p";
  struct Caso {
    std::string campo;
    bool es_chapa;
    bool compacta;
    double c1, b1, c2, e1, bt, eint1;
  };
  const Caso casos[] = {
      {"10-200-20-12-300-5-C", true, true, 0.010, 0.2, 0.020, 0.012, 0.3, 0.005},
      {"10-200-20-12-300-5-B", true, false, 0.010, 0.2, 0.020, 0.012, 0.3, 0.005},
      {"10-200-20-12-300-5-b", true, false, 0.010, 0.2, 0.020, 0.012, 0.3, 0.005},
      {"10-200-20-12-300-5-x", false, true, 0.010, 0.2, 0.020, 0.012, 0.3, 0.005},
      {"10-200-20-12-300-5", false, true, 0.010, 0.2, 0.020, 0.012, 0.3, 0.005},  // no code
      {"10-200-a-12-300-5-C", false, true, 0.010, 0.2, 0, 0, 0, 0},  // stops at the failure
      {"Comentario", false, true, 0, 0, 0, 0, 0, 0},
      // A field of any length: only its first seven values count, and the part line's words
      // after the field are not read.
      {std::string(78, '-'), false, true, 0, 0, 0, 0, 0, 0},
      {"10-200-20-12-300-5-B-" + std::string(100, '-') + palabras, true, false, 0.010, 0.2,
       0.020, 0.012, 0.3, 0.005},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.campo);
    escribe_seccion("Chapa.sec",
                    seccion_de_una_parte("PDef", parte_x("X 0.00 " + caso.campo, esquinas)));
    TSeccion s;
    lee(s, "Chapa");
    seccion sec;
    ecuaciones leyes;
    lee_seccion_y_materiales(sistema(), carpeta_datos(), "Chapa", sec, leyes);
    EXPECT_TRUE(textos().empty());
    const parte& p = s.datos.partes[1];
    EXPECT_EQ(p.es_chapa, caso.es_chapa);
    EXPECT_EQ(p.chapa_compacta, caso.compacta);
    EXPECT_DOUBLE_EQ(p.chapa_c1, caso.c1);
    EXPECT_DOUBLE_EQ(p.chapa_b1, caso.b1);
    EXPECT_DOUBLE_EQ(p.chapa_c2, caso.c2);
    EXPECT_DOUBLE_EQ(p.chapa_e1, caso.e1);
    EXPECT_DOUBLE_EQ(p.chapa_bt, caso.bt);
    EXPECT_DOUBLE_EQ(p.chapa_eint1, caso.eint1);
    if (caso.bt > 0) {
      EXPECT_NEAR(p.chapa_ancho_libre, 0.3 - 0.01 - 0.005 - 0.2 - 0.02, 1e-12);
    }
    // The edge 1-2 points slightly upwards in z (angle just below 2 pi): its direction is
    // brought into (-pi/2, pi/2].
    if (caso.es_chapa) {
      EXPECT_NEAR(p.angulo, std::atan2(-0.03, 0.3), 1e-12);
    }
  }
}

TEST_F(LecturaSeccion, ListaDePartesInactivas) {
  Lineas partes;
  for (int i = 0; i < 4; ++i) {
    const Lineas x = parte_x("X 0.00", {"0 0", "1 0", "1 1", "0 1"});
    partes.insert(partes.end(), x.begin(), x.end());
  }
  Lineas lineas = seccion_de_una_parte("PDef", partes);
  lineas[4] = "4 Número de partes";
  escribe_seccion("Cuatro.sec", lineas);
  struct Caso {
    std::string lista;
    bool resultado;
    std::vector<int> marcadas;
  };
  const Caso casos[] = {
      {"2,3", true, {2, 3}},  {"2, 3", true, {2, 3}}, {"4", true, {4}},     {"", true, {}},
      {"x", true, {}},        {"51", true, {}},       {"2,x", false, {}},   {"0,2", false, {}},
      {"2,51", false, {}},    {"2,", false, {}},
  };
  for (const Caso& caso : casos) {
    TSeccion s;
    EXPECT_EQ(lee(s, "Cuatro", caso.lista), caso.resultado) << caso.lista;
    for (int i = 1; i <= 4; ++i) {
      const bool marcada =
          std::find(caso.marcadas.begin(), caso.marcadas.end(), i) != caso.marcadas.end();
      EXPECT_EQ(s.datos.partes[i].inactiva, marcada) << caso.lista << " parte " << i;
      EXPECT_EQ(s.datos.partes[i].num_puntos, 5);  // marking keeps the geometry
    }
  }
}

TEST_F(LecturaSeccion, BloqueDeCercos) {
  const Lineas base = seccion_de_una_parte("PDef", parte_x("X 0.00", {"0 0", "1 0", "1 1"}));
  struct Caso {
    std::string nombre;
    Lineas bloque;
    int num_cercos;
    int longitud;
  };
  const Lineas cerco = {"a=1", "b=2", "i=1", "l1=0.1,0.2", "l2=0.3,0.4", "h=no"};
  Lineas uno = {"[CERCOS mm m]", "1"};
  uno.insert(uno.end(), cerco.begin(), cerco.end());
  Lineas distintas = uno;
  distintas[6] = "l2=0.3";
  Lineas ilegible = uno;
  ilegible[2] = "a=uno";
  Lineas demasiados = uno;
  demasiados[1] = "3=cercos";
  Lineas cuenta_ilegible = uno;
  cuenta_ilegible[1] = "tres=cercos";
  const Caso casos[] = {
      {"sin bloque", {}, 0, 0},
      {"uno", uno, 1, 1},
      {"listas distintas", distintas, 0, 1},
      {"número ilegible", ilegible, 0, 1},
      {"más cercos que líneas", demasiados, 0, 0},
      {"cuenta ilegible", cuenta_ilegible, 0, 0},
  };
  for (const Caso& caso : casos) {
    Lineas l = base;
    l.insert(l.end(), caso.bloque.begin(), caso.bloque.end());
    escribe_seccion("Cercos.sec", l);
    TSeccion s;
    lee(s, "Cercos");
    EXPECT_EQ(s.datos.num_cercos, caso.num_cercos) << caso.nombre;
    EXPECT_EQ(s.datos.cercos.longitud(), caso.longitud) << caso.nombre;
    if (caso.num_cercos == 1) {
      EXPECT_FALSE(s.datos.cercos[0].marca_h);
    }
  }
}

TEST_F(LecturaSeccion, LeyesAjustadasAlEspesorDeLasChapas) {
  TSeccion s;
  prepara(s, carpeta_datos(), "Mixta");
  s.LeeArchivoSec(false, "", false, true);
  // The 20 mm plate takes the 40 mm step, 345 MPa; the other laws are untouched.
  const ecuacion_constitutiva& acero = s.materiales.leyes[2];
  EXPECT_DOUBLE_EQ(acero.tensiones_compresion[1], -345000.0);
  EXPECT_DOUBLE_EQ(acero.tensiones_traccion[2], 345000.0);
  EXPECT_DOUBLE_EQ(s.materiales.leyes[1].tensiones_compresion[1], -20000.0);
}

TEST_F(LecturaSeccion, MensajesDeError) {
  const ConDepuracion depuracion;  // the header searches are traced
  // Missing file: the opener's dialog ends the reading (no header search, no second message).
  {
    TSeccion s;
    prepara(s, sistema(), "NoEsta");
    EXPECT_THROW(s.LeeArchivoSec(false, "", false, false), Detencion);
    EXPECT_EQ(
        textos(),
        (std::vector<std::string>{"Error 2 (no existe el fichero) en la apertura del fichero " +
                                  ruta_pantalla(sistema() + "\\NoEsta.sec")}));
  }
  struct Caso {
    std::string nombre;
    Lineas lineas;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"SinCabecera",
       {"Zeb 3.0", "SECCION", "Nada"},
       "No se encontró **SECCION en " + ruta_pantalla(sistema("SinCabecera.sec"))},
      {"Ysup",
       seccion_de_una_parte("PDef", {"X 0,5", "3", "0 0", "1 0", "1 1", "0 0", "S355"}),
       "Error al leer ysup de la parte 1 de la Sección " + prueba_en("Ysup.sec") +
           " . Linea: X 0,5"},
      {"Cuenta",
       seccion_de_una_parte("PDef", {"X 0.00", "tres", "0 0", "1 0", "1 1", "0 0", "S355"}),
       "Error en lectura del número de puntos de la parte 1 de la Sección " +
           prueba_en("Cuenta.sec") + " . Linea: tres"},
  };
  for (const Caso& caso : casos) {
    avisos_registrados().limpia();
    escribe_seccion(caso.nombre + ".sec", caso.lineas);
    TSeccion s;
    EXPECT_THROW(lee(s, caso.nombre), Detencion) << caso.nombre;
    EXPECT_EQ(textos(), (std::vector<std::string>{caso.mensaje}));
  }
  // Every search was logged, the failed ones too.
  EXPECT_EQ(lineas_de("QVdc.LOG"), Lineas(3, "Buscando cabecera **SECCION..."));

  // A missing material file ends the reading at its part; the parts read so far stay.
  avisos_registrados().limpia();
  Lineas dos = parte_x("X 0.00", {"0 0", "1 0", "1 1"});
  const Lineas segunda = parte_x("X 0.00", {"5 5", "6 5", "6 6"});
  dos.insert(dos.end(), segunda.begin(), segunda.end());
  dos.back() = "NoHay";
  Lineas lineas = seccion_de_una_parte("PDef", dos);
  lineas[4] = "2 Número de partes";
  escribe_seccion("SinMaterial.sec", lineas);
  TSeccion s;
  EXPECT_THROW(lee(s, "SinMaterial"), Detencion);
  EXPECT_EQ(textos(),
            (std::vector<std::string>{"Error 2 (no existe el fichero) en la apertura del fichero " +
                                      ruta_pantalla(carpeta_datos() + "\\NoHay.MAT")}));
  EXPECT_EQ(s.datos.num_partes, 2);
  EXPECT_EQ(s.datos.partes[1].num_puntos, 4);
  EXPECT_EQ(s.datos.partes[1].ley, 1);
  EXPECT_DOUBLE_EQ(s.datos.partes[2].y[1], 5.0);
}

// A section whose outline encloses nothing, read to be centred on its centroid: it has none, and
// the message names the file and the cause instead of a bare division by zero.
TEST_F(LecturaSeccion, CentrarUnaSeccionSinAreaNombraSuArchivo) {
  escribe_seccion("Plana.sec",
                  seccion_de_una_parte("PDef", parte_x("X 0.00", {"0 0", "1 0", "2 0"})));
  TSeccion s;
  try {
    lee(s, "Plana", "", true);
    ADD_FAILURE() << "sin error";
  } catch (const ErrorCalculo& e) {
    EXPECT_EQ(std::string(e.what()),
              "La sección " + prueba_en("Plana.sec") +
                  " tiene un área de 0 cm2: sus contornos no encierran área, o la que encierran "
                  "es tan pequeña o tan delgada, frente al tamaño de la sección y a su distancia "
                  "al origen, que las sumas de la sección no la distinguen del redondeo de sus "
                  "coordenadas.");
  }
}

// A number that does not read, wherever it stands, ends the reading in every reader with a
// message that names what was read, the part, the section with its file and the line as it stands
// in the file; "INF" and "NAN" (which the writer once put in its property line) among them.
TEST_F(LecturaSeccion, UnNumeroQueNoSeLeeNombraElArchivoYLaLinea) {
  const std::string de = " de la Sección " + prueba_en("N.sec") + " . Linea: ";
  const std::string parte1 = " de la parte 1" + de;
  struct Caso {
    std::string que;
    Lineas lineas;
    std::string mensaje;
    // The procedural readers' where it differs (the object reader takes the pre-strains and the
    // part line's fields as a default when they do not read).
    std::string procedural = "";
  };
  const Lineas cierre = {"1.0 2.0 3.0 4.0 5.0 6.0 7.0", "0 0 0 0 0 0 0 0 0"};
  const auto con_cierre = [&](Lineas l, const Lineas& c) {
    l.resize(l.size() - 2);
    l.insert(l.end(), c.begin(), c.end());
    return l;
  };
  const Lineas rectangulo = parte_x("X 0.00", {"0 0", "0 1", "1 1", "1 0"});
  const Caso casos[] = {
      {"punto", seccion_de_una_parte("PDef", parte_x("X 0.00", {"0 0", "1 a", "1 1"})),
       "Error al leer el punto 2" + parte1 + "1 a"},
      {"barra", seccion_de_una_parte("PDef", {"P 0.02", "2", "0 0", "0.1 INF", "0 0", "S355"}),
       "Error al leer la barra 2" + parte1 + "0.1 INF"},
      {"radio", seccion_de_una_parte("PDef", {"C 0.00", "36", "NAN", "0 0", "0 0", "S355"}),
       "Error al leer el radio" + parte1 + "NAN"},
      {"trapecio", seccion_de_una_parte("PDef", {"T 0.00", "1", "0.3 0.3 0,1", "0 0", "S355"}),
       "Error al leer el trapecio 1" + parte1 + "0.3 0.3 0,1"},
      {"anillo", seccion_de_una_parte("PDef", {"A 0.00", "0", "0.5", "0", "diez", "10", "0 0",
                                               "0.1", "0 0", "S355"}),
       "Error al leer el número de lados" + parte1 + "diez",
       "Error al leer el número de lados interiores" + parte1 + "diez"},
      {"predeformaciones",
       seccion_de_una_parte("PDef", {"X 0.00", "3", "0 0", "0 1", "1 1", "0 x", "S355"}), "",
       "Error al leer las predeformaciones" + parte1 + "0 x"},
      {"número de partes",
       [&] {
         Lineas l = seccion_de_una_parte("PDef", rectangulo);
         l[4] = "una parte";
         return l;
       }(),
       "Error al leer el número de partes" + de + "una parte"},
      {"propiedades",
       con_cierre(seccion_de_una_parte("PDef", rectangulo),
                  {"INF NAN 1 1 1 1 1 NAN", "1 1 1 1 1 1 1 1 1"}),
       "Error al leer las líneas de cierre" + de + "INF NAN 1 1 1 1 1 NAN"},
  };
  seccion sec;
  ecuaciones leyes;
  const auto mensajes = [&](const std::function<void()>& lee_seccion) {
    avisos_registrados().limpia();
    try {
      lee_seccion();
    } catch (const Detencion&) {
      return textos();
    }
    return std::vector<std::string>{};
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.que);
    escribe_seccion("N.sec", caso.lineas);
    const auto esperado = [](const std::string& m) {
      return m.empty() ? std::vector<std::string>{} : std::vector<std::string>{m};
    };
    const std::string otro = caso.procedural.empty() ? caso.mensaje : caso.procedural;
    EXPECT_EQ(mensajes([&] {
                TSeccion s;
                lee(s, "N");
              }),
              esperado(caso.mensaje));
    EXPECT_EQ(mensajes([&] {
                lee_seccion_y_materiales(sistema(), carpeta_datos(), "N", sec, leyes);
              }),
              esperado(otro));
    EXPECT_EQ(mensajes([&] {
                lee_seccion_y_materiales_qvdc(sistema(), carpeta_datos(), "N", sec, leyes);
              }),
              esperado(otro));
  }
}

// Counts at the edges of a whole number, negative ones among them, end the request in every
// reader with the same message or range error, and never size or index anything by them. The
// name line holds a NUL and a tab: each message shows them as escapes and goes on to the file.
TEST_F(LecturaSeccion, CuentasExtremasEnTodosLosLectores) {
  const std::string minimo = "-2147483648", maximo = "2147483647";
  const std::string nombre("Prueba\0\tx", 9);
  const std::string designada =
      "Prueba\\x00\\x09x del archivo " + ruta_pantalla(sistema() + "\\E.sec");
  struct Caso {
    Lineas parte;       // the part's lines up to its geometry
    std::string aviso;  // the message of every reader
    // The procedural readers' message where it differs: they read no count line for a ring, so
    // that its "0" is the radius and the next lines shift by one, leaving no outer sides.
    std::string procedural = "";
  };
  const auto puntos = [&](const std::string& n) {
    return "La parte 1 de la sección " + designada + " necesitaría " + n +
           " puntos; una parte admite de 1 a 500.";
  };
  const auto trapecios = [&](const std::string& n) {
    return "La parte 1 de la sección " + designada + " tiene " + n +
           " trapecios; una parte admite hasta 10.";
  };
  const std::string anillo = "El anillo de la parte 1 de la sección " + designada +
                             " necesita al menos un lado en cada círculo.";
  const Caso casos[] = {
      {{"P 0.02", "-1"}, puntos("-1")},
      {{"P 0.02", minimo}, puntos(minimo)},
      {{"P 0.02", maximo}, puntos(maximo)},
      {{"X 0.00", minimo}, puntos(minimo)},
      {{"X 0.00", maximo}, puntos(maximo)},
      {{"H 0.00", "-5"}, puntos("-5")},
      {{"T 0.00", minimo}, trapecios(minimo)},
      {{"T 0.00", maximo}, trapecios(maximo)},
      {{"C 0.00", minimo, "0.5", "0 0"}, puntos("-2147483647")},
      {{"C 0.00", maximo, "0.5", "0 0"}, puntos("2147483648")},
      {{"A 0.00", "0", "0.5", "0", maximo, maximo, "0 0", "0.1"}, puntos("4294967297"), anillo},
      {{"A 0.00", "0", "0.5", "0", "10", minimo, "0 0", "0.1"}, anillo},
      {{"A 0.00", "0", "0.5", "0", minimo, minimo, "0 0", "0.1"}, anillo},
      {{"A 0.00", "0", "0.5", "0", "10", "10", "0 0", "0.9"},
       "El área del anillo de la parte 1 de la sección " + designada +
           " (0.9 m2) no es posible con un radio exterior de 0.5 m.",
       anillo},
  };
  seccion sec;
  ecuaciones leyes;
  // The message each reader shows as it halts.
  const auto mensajes = [&](const std::function<void()>& lee_seccion) {
    avisos_registrados().limpia();
    EXPECT_THROW(lee_seccion(), Detencion);
    return textos();
  };
  const auto objeto = [&] {
    TSeccion s;
    lee(s, "E");
  };
  const auto procedural = [&] {
    lee_seccion_y_materiales(sistema(), carpeta_datos(), "E", sec, leyes);
  };
  const auto motor = [&] {
    lee_seccion_y_materiales_qvdc(sistema(), carpeta_datos(), "E", sec, leyes);
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.parte[0] + " " + caso.parte[1]);
    Lineas parte = caso.parte;
    parte.insert(parte.end(), {"0 0", "HA-30"});
    escribe_seccion("E.sec", seccion_de_una_parte("PDef", parte, nombre));
    const std::string otro = caso.procedural.empty() ? caso.aviso : caso.procedural;
    EXPECT_EQ(mensajes(objeto), (std::vector<std::string>{caso.aviso}));
    EXPECT_EQ(mensajes(procedural), (std::vector<std::string>{otro}));
    EXPECT_EQ(mensajes(motor), (std::vector<std::string>{otro}));
  }

  // The number of parts: a range error that names the section and its file.
  for (const std::string& n : {minimo, maximo, std::string("-1")}) {
    Lineas l = seccion_de_una_parte("PDef", parte_x("X 0.00", {"0 0", "1 0", "1 1"}), nombre);
    l[4] = n + " Número de partes";
    escribe_seccion("E.sec", l);
    for (const auto& lector : {std::function<void()>(objeto), std::function<void()>(procedural),
                               std::function<void()>(motor)}) {
      try {
        lector();
        ADD_FAILURE() << n;
      } catch (const ErrorRango& e) {
        EXPECT_EQ(std::string(e.what()), "La sección " + designada + " tiene " + n +
                                             " partes; una sección admite de 0 a 50.");
      }
    }
  }

  // A count beyond a whole number: every reader's message names the file and the line.
  escribe_seccion("E.sec", seccion_de_una_parte("PDef", {"P 0.02", "2147483648", "0 0"}, nombre));
  EXPECT_EQ(mensajes(objeto),
            (std::vector<std::string>{"Error en lectura del número de puntos de la parte 1 de la "
                                      "Sección " +
                                      designada + " . Linea: 2147483648"}));
  for (const auto& lector : {std::function<void()>(procedural), std::function<void()>(motor)})
    EXPECT_EQ(mensajes(lector),
              (std::vector<std::string>{"Error al leer el número de puntos de la parte 1 de la "
                                        "Sección " +
                                        designada + " . Linea: 2147483648"}));
}

// ---------------------------------------------------------------------------------------------
// Procedural readers

TEST_F(LecturaSeccion, LectoresProceduralesDeLaSeccionMixta) {
  const ConDepuracion depuracion;  // the header searches are traced
  for (const bool motor : {false, true}) {
    SCOPED_TRACE(motor ? "motor" : "procedural");
    seccion sec;
    ecuaciones leyes;
    if (motor)
      lee_seccion_y_materiales_qvdc(carpeta_datos(), carpeta_datos(), "Mixta", sec, leyes);
    else
      lee_seccion_y_materiales(carpeta_datos(), carpeta_datos(), "Mixta", sec, leyes);
    EXPECT_TRUE(textos().empty());
    EXPECT_EQ(sec.nombre, "Mixta Sección de prueba");
    ASSERT_EQ(sec.num_partes, 5);

    // Laws shared by material name, read from the materials folder.
    const int leyes_esperadas[6] = {0, 1, 2, 3, 1, 1};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(sec.partes[i].ley, leyes_esperadas[i]) << i;
    EXPECT_DOUBLE_EQ(leyes[2].resistencia, 355000.0);
    EXPECT_DOUBLE_EQ(leyes[3].modulo, 200000000.0);
    EXPECT_EQ(sec.partes[2].archivo_material, "S355.mat");

    // The y origin moves to the last point of smallest z, whatever the type: the trapezoids'
    // closing point, their top-left corner (-0.15); the plate field and the group are not read.
    const parte& t = sec.partes[1];
    EXPECT_EQ(t.num_puntos, 9);
    EXPECT_NEAR(t.y[1], 0.0, 1e-12);
    EXPECT_NEAR(t.y[8], 0.3, 1e-12);
    EXPECT_NEAR(t.z[1], 0.1, 1e-12);
    const parte& c = sec.partes[2];
    EXPECT_FALSE(c.es_chapa);
    EXPECT_EQ(c.grupo, 1);
    EXPECT_DOUBLE_EQ(c.predef_eps, 0.001);
    EXPECT_DOUBLE_EQ(c.predef_curv, -0.002);
    EXPECT_EQ(c.num_puntos, 5);
    EXPECT_NEAR(c.y[1], 0.15, 1e-12);
    const parte& b = sec.partes[3];
    EXPECT_DOUBLE_EQ(b.diametro, 0.016);
    EXPECT_EQ(b.num_barras, 3);
    EXPECT_NEAR(b.y[1], 0.05, 1e-12);
    // A hole's closed outline gets no extra point; the circle is generated.
    EXPECT_EQ(sec.partes[4].num_puntos, 9);
    EXPECT_EQ(sec.partes[5].num_puntos, 4);

    EXPECT_DOUBLE_EQ(sec.cierre_reales[10], 5.0);
    EXPECT_EQ(sec.cierre_entero, 1);
    EXPECT_FALSE(sec.cierre_opciones[2]);
    EXPECT_DOUBLE_EQ(sec.cierre_real, 0.05);
    EXPECT_EQ(sec.num_cercos, 0);
  }
  // Only the engine's reader logs its searches, the section's and each material's.
  const Lineas log = lineas_de("QVdc.LOG");
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0], "Buscando cabecera **SECCION...");
  EXPECT_EQ(log[1], "Buscando cabecera **MATERIALES...");
}

TEST_F(LecturaSeccion, LectoresProceduralesCierranSiempreYVuelcanGen) {
  // A closed square and a bar below it, in a "Gen" section (z upwards in the file).
  escribe_seccion("Gen.sec",
                  {"**SECCION", "Gen", "Gen", "2 Número de partes", "X 0.00", "5", "0 0", "1 0",
                   "1 1", "0 1", "0 0", "0 0", "HA-30", "P 0.02", "1", "0.5 1.5", "0 0",
                   "B-500-S", "1.0 2.0 3.0 4.0 5.0 6.0 7.0", "0 0 0 0 0 0 0 0 0"});
  seccion sec;
  ecuaciones leyes;
  lee_seccion_y_materiales(sistema(), carpeta_datos(), "Gen", sec, leyes);
  // Always closed again; zmax from the outline only (1), so the bar ends above it, at -0.5.
  EXPECT_EQ(sec.partes[1].num_puntos, 6);
  EXPECT_DOUBLE_EQ(sec.partes[1].z[3], 0.0);
  EXPECT_DOUBLE_EQ(sec.partes[2].z[1], -0.5);
  EXPECT_EQ(sec.partes[2].ley, 2);

  // The engine's reader counts the bars in zmax (1.5).
  lee_seccion_y_materiales_qvdc(sistema(), carpeta_datos(), "Gen", sec, leyes);
  EXPECT_EQ(sec.partes[1].num_puntos, 6);
  EXPECT_DOUBLE_EQ(sec.partes[1].z[3], 0.5);
  EXPECT_DOUBLE_EQ(sec.partes[2].z[1], 0.0);
}

TEST_F(LecturaSeccion, LectoresProceduralesMensajes) {
  seccion sec;
  ecuaciones leyes;
  // Missing file: the older programs' reader halts after its own dialog.
  EXPECT_THROW(lee_seccion_y_materiales(sistema(), carpeta_datos(), "NoEsta", sec, leyes),
               Detencion);
  EXPECT_EQ(textos(), (std::vector<std::string>{"No se encuentra el archivo " +
                                                ruta_pantalla(sistema() + "\\NoEsta.sec")}));
  // The engine's reader shows the opener's dialog and halts: one message, not a second one for
  // the unopened file.
  avisos_registrados().limpia();
  EXPECT_THROW(lee_seccion_y_materiales_qvdc(sistema(), carpeta_datos(), "NoEsta", sec, leyes),
               Detencion);
  EXPECT_EQ(textos(),
            (std::vector<std::string>{"Error 2 (no existe el fichero) en la apertura del fichero " +
                                      ruta_pantalla(sistema() + "\\NoEsta.sec")}));

  // Missing header: the older reader tells and goes on at the end of the file; the engine's
  // halts.
  escribe_seccion("SinCabecera.sec", {"Zeb 3.0", "Nada"});
  avisos_registrados().limpia();
  sec.num_partes = 3;
  lee_seccion_y_materiales(sistema(), carpeta_datos(), "SinCabecera", sec, leyes);
  EXPECT_EQ(textos(), (std::vector<std::string>{"Cabecera **SECCION no encontrada en " +
                                                ruta_pantalla(sistema("SinCabecera.sec")) + "."}));
  EXPECT_EQ(sec.num_partes, 0);
  avisos_registrados().limpia();
  EXPECT_THROW(
      lee_seccion_y_materiales_qvdc(sistema(), carpeta_datos(), "SinCabecera", sec, leyes),
      Detencion);
  EXPECT_EQ(textos(), (std::vector<std::string>{"No se encontró **SECCION en " +
                                                ruta_pantalla(sistema("SinCabecera.sec"))}));

  // A part line whose ysup does not read, in a section whose name line holds a NUL: the message
  // shows it as an escape and goes on to the file and the line.
  escribe_seccion("Ysup.sec",
                  seccion_de_una_parte("PDef", {"X 0,5", "3", "0 0", "1 0", "1 1", "0 0", "S355"},
                                       std::string("Prueba\0x", 8)));
  avisos_registrados().limpia();
  EXPECT_THROW(lee_seccion_y_materiales(sistema(), carpeta_datos(), "Ysup", sec, leyes), Detencion);
  EXPECT_EQ(textos(),
            (std::vector<std::string>{"Error al leer ysup de la parte 1 de la Sección "
                                      "Prueba\\x00x del archivo " +
                                      ruta_pantalla(sistema("Ysup.sec")) + " . Linea: X 0,5"}));
}

}  // namespace
