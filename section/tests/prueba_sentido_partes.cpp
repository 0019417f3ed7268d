// Which way a part's points run, read from its file: the circles and rings the readers generate
// add their area in every type, a solid part run the way that takes area away is refused unless a
// part that adds area holds it whole (the T-beam whose flange is typed clockwise), and a section
// turned or moved in memory with a circle gives what it gives written and read back. Hand values:
// the regular polygon of n sides inscribed in radius r, area (n/2) r^2 sin(2 pi/n) and second
// moment about any axis through its centre (n r^4/24) sin(2 pi/n) (2 + cos(2 pi/n)); parallel
// axes; the T-beam's ultimate moments against our own strip integration of the same law files
// (ayuda_integracion_fibras.hpp). Files typed by hand, as another program or a user writes them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/estados_ultimos.hpp"
#include "section/lectura_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_integracion_fibras.hpp"

namespace {

namespace fs = std::filesystem;
namespace fib = integracion_fibras;

double area_poligono_regular(int n, double r) {
  return n / 2.0 * r * r * std::sin(2 * std::numbers::pi / n);
}
double inercia_poligono_regular(int n, double r) {
  const double t = 2 * std::numbers::pi / n;
  return n * std::pow(r, 4) / 24.0 * std::sin(t) * (2.0 + std::cos(t));
}

// A number with every digit it holds; "<y> <z>".
std::string numero(double v) {
  char t[40];
  std::snprintf(t, sizeof t, "%.17g", v);
  return t;
}
std::string par(double y, double z) { return numero(y) + " " + numero(z); }

// A section file of the given type and parts (each part's lines, without its predeformation and
// material lines: every part is of HA-30 without predeformation).
std::string archivo_seccion(const std::string& tipo, const std::vector<std::string>& partes) {
  std::string t = "Zeb 3.0\r\n**SECCION\r\nPrueba\r\n" + tipo + "\r\n" +
                  std::to_string(partes.size()) + " partes\r\n";
  for (const std::string& p : partes) t += p + "0 0\r\nHA-30\r\n";
  return t;
}

// A polygon part "X" of the points given.
std::string poligono(const std::vector<std::pair<double, double>>& puntos) {
  std::string t = "X 0.00\r\n" + std::to_string(puntos.size()) + " puntos\r\n";
  for (const auto& [y, z] : puntos) t += par(y, z) + "\r\n";
  return t;
}
// A circle of n sides and radius r about (yc, zc).
std::string circulo(int n, double r, double yc, double zc) {
  return "C 0.00\r\n" + std::to_string(n) + " lados\r\n" + numero(r) + "\r\n" +
         par(yc, zc) + "\r\n";
}

class SentidoPartes : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_lectura_seccion();
    for (const char* m : {"HA-30.MAT", "B-500-S.MAT"})
      fs::copy_file(fs::path(RAIZ_FUENTES) / "data" / "Materiales" / m, host(m));
  }
  void TearDown() override {
    reinicia_lectura_seccion();
    PruebaConCarpeta::TearDown();
  }
  // The file <nombre>.sec of the folder, read by the object reader, its laws from the folder.
  TSeccion lee(const std::string& nombre, bool centrar) const {
    TSeccion s;
    s.carpeta_seccion = sistema();
    s.materiales.carpeta = sistema() + "\\";
    s.nombre_archivo = nombre;
    s.LeeArchivoSec(centrar, "", false, true);
    return s;
  }
  // The area of <nombre>.sec as each procedural reader reads it: the sum of its parts' areas
  // with their signs (every part of one law).
  std::vector<double> areas_procedurales(const std::string& nombre) const {
    std::vector<double> areas;
    for (const bool motor : {false, true}) {
      seccion sec;
      ecuaciones leyes;
      if (motor)
        lee_seccion_y_materiales_qvdc(sistema(), sistema(), nombre, sec, leyes);
      else
        lee_seccion_y_materiales(sistema(), sistema(), nombre, sec, leyes);
      double a = 0.0;
      for (int k = 1; k <= sec.num_partes; ++k) {
        const parte& p = sec.partes[k];
        a += calcula_momento_parte(p.tipo, p.num_puntos, p.y, p.diametro, p.z, 0, 0);
      }
      areas.push_back(a);
    }
    return areas;
  }
};

// A 1 x 1 m square with a circle of 36 sides and radius 0.15 whose centre stands 0.8 m above the
// square's: in every type the circle adds its area, A = 1 + Ac = 1.070 and Iy = 1/12 + Ic +
// (1 x Ac / A) 0.8^2 = 0.1258, by the three readers. The square is typed counter-clockwise as
// drawn in its type's frame (z upwards for "Gen" and "Cir", downwards for the others). A circle
// alone and a ring alone, read centred, are the polygons of their sides (the ring: 24 sides of
// 0.45 less 12 of 0.25) about their centres.
TEST_F(SentidoPartes, LosCirculosYAnillosGeneradosSumanEnCadaTipo) {
  const int n = 36;
  const double r = 0.15;
  const double ac = area_poligono_regular(n, r), ic = inercia_poligono_regular(n, r);
  const double area = 1.0 + ac;
  const double iy = 1.0 / 12.0 + ic + ac / area * 0.8 * 0.8;
  const double r_ext = 0.45, r_int = 0.25;
  const double area_anillo = area_poligono_regular(24, r_ext) - area_poligono_regular(12, r_int);
  const double iy_anillo =
      inercia_poligono_regular(24, r_ext) - inercia_poligono_regular(12, r_int);
  // The ring's lines: outer radius 0.5 less 0.05, 24 and 12 sides, the area of the circles that
  // leaves an inner radius of 0.25. The object reader reads a count line after the part line of
  // every kind, the procedural readers not after a ring's.
  const std::string geometria_anillo =
      "0.5\r\n0.05\r\n24\r\n12\r\n" + par(0.3, -0.2) + "\r\n" +
      numero(std::numbers::pi * (r_ext * r_ext - r_int * r_int)) + "\r\n";
  for (const std::string tipo : {"Gen", "Cir", "GEN", "PDef", "Pten", "PMet", "REC1"}) {
    SCOPED_TRACE(tipo);
    const bool arriba = tipo_con_z_hacia_arriba(tipo);
    const std::vector<std::pair<double, double>> cuadrado =
        arriba ? std::vector<std::pair<double, double>>{{-0.5, 0}, {0.5, 0}, {0.5, 1}, {-0.5, 1}}
               : std::vector<std::pair<double, double>>{{-0.5, 0}, {-0.5, 1}, {0.5, 1}, {0.5, 0}};
    escribe_bytes("ConCirculo.sec",
                  archivo_seccion(tipo, {poligono(cuadrado), circulo(n, r, 0.0, 1.3)}));
    const TSeccion s = lee("ConCirculo", false);
    EXPECT_NEAR(s.CalculaArea(), area, 1e-12);
    EXPECT_NEAR(s.CalculaAreaParte(2), ac, 1e-12);
    EXPECT_NEAR(s.CalculaInerciaY(), iy, 1e-12);
    EXPECT_NEAR(s.CalculaArea(), 1.070, 5e-4);
    EXPECT_NEAR(s.CalculaInerciaY(), 0.1258, 5e-5);
    for (const double a : areas_procedurales("ConCirculo")) EXPECT_NEAR(a, area, 1e-12);

    escribe_bytes("Circulo.sec", archivo_seccion(tipo, {circulo(n, r, 0.2, 0.4)}));
    const TSeccion c = lee("Circulo", true);
    EXPECT_NEAR(c.CalculaArea(), ac, 1e-12);
    EXPECT_NEAR(c.CalculaInerciaY(), ic, 1e-14);
    EXPECT_NEAR(c.CalculaInerciaZ(), ic, 1e-14);
    for (const double a : areas_procedurales("Circulo")) EXPECT_NEAR(a, ac, 1e-12);

    escribe_bytes("Anillo.sec", archivo_seccion(tipo, {"A 0.00\r\n1\r\n" + geometria_anillo}));
    const TSeccion a = lee("Anillo", true);
    EXPECT_NEAR(a.CalculaArea(), area_anillo, 1e-9);
    EXPECT_NEAR(a.CalculaInerciaY(), iy_anillo, 1e-9);
    EXPECT_NEAR(a.CalculaInerciaZ(), iy_anillo, 1e-9);
    escribe_bytes("AnilloSinCuenta.sec", archivo_seccion(tipo, {"A 0.00\r\n" + geometria_anillo}));
    for (const double v : areas_procedurales("AnilloSinCuenta")) EXPECT_NEAR(v, area_anillo, 1e-9);
  }
}

// The T-beam 0.72 m deep: a web 0.30 x 0.60 under a flange 0.80 x 0.12, three bars of 25 mm 0.05
// above the bottom, "Gen" (z upwards), the web typed counter-clockwise.
fib::Seccion viga_t(bool ala_al_reves) {
  const fib::Poligono alma = fib::rectangulo("HA-30", -0.15, 0.0, 0.30, 0.60);
  // The slab typed "top left, top right, down": clockwise.
  const fib::Poligono ala =
      ala_al_reves ? fib::Poligono{"HA-30", {{-0.4, 0.72}, {0.4, 0.72}, {0.4, 0.6}, {-0.4, 0.6}}}
                   : fib::rectangulo("HA-30", -0.4, 0.6, 0.8, 0.12);
  return fib::Seccion({alma, ala}, {{"B-500-S", 0.025, {{-0.1, 0.05}, {0.0, 0.05}, {0.1, 0.05}}}});
}

// Typed clockwise the flange would take its area away (its centroid would fall outside the
// section and its moment change sign): the three readers refuse the file, naming it, the part and
// the mend; so does the object reader given the flange as a trapezoid stack, which a "Gen" file
// cannot hold the way that adds area. Typed counter-clockwise, its area, centroid and second
// moment are the hand values (bars homogenised by the moduli of their law files, as points), and
// its ultimate moments have the sign of the sense asked and the size of our strip integration:
// at N = 0 and under a compression.
TEST_F(SentidoPartes, UnaTConElAlaAlRevesSeRechazaYConElAlaDerechaDaSusValores) {
  escribe_bytes("TAlReves.sec", viga_t(true).seccion_gen("TAlReves"));
  const std::string mensaje =
      "La sección TAlReves del archivo " + ruta_pantalla(sistema("TAlReves.sec")) +
      " no se puede leer: la parte 2 resta área: sus puntos van en sentido horario, dibujados con "
      "y hacia la derecha y z hacia arriba como los da una sección de tipo \"Gen\"; y no está "
      "entera dentro de una parte que sume área (queda fuera de todas las que suman). Si es "
      "maciza, invierta el orden de sus puntos (en sentido antihorario suma área); si ha de "
      "quitar área, hágala un hueco de tipo H.";
  EXPECT_EQ(detencion([&] { lee("TAlReves.sec", false); }), mensaje);
  seccion sec;
  ecuaciones leyes;
  EXPECT_EQ(detencion([&] {
              lee_seccion_y_materiales(sistema(), sistema(), "TAlReves", sec, leyes);
            }),
            mensaje);
  EXPECT_EQ(detencion([&] {
              lee_seccion_y_materiales_qvdc(sistema(), sistema(), "TAlReves", sec, leyes);
            }),
            mensaje);

  // The flange as a trapezoid stack from 0.60 up: generated to add its area with z downwards, in
  // a "Gen" file it takes it away; the mend is a polygon.
  std::string trapecios = viga_t(false).seccion_gen("TTrapecios");
  const std::size_t ala = trapecios.find("X 0.00", trapecios.find("X 0.00") + 1);
  trapecios.replace(ala, trapecios.find("0 0\r\n", ala) - ala,
                    "T 0.60\r\n1 trapecio\r\n0.80 0.80 0.12\r\n");
  escribe_bytes("TTrapecios.sec", trapecios);
  EXPECT_EQ(detencion([&] { lee("TTrapecios.sec", false); }),
            "La sección TTrapecios del archivo " + ruta_pantalla(sistema("TTrapecios.sec")) +
                " no se puede leer: la parte 2, un apilamiento de trapecios, resta área: sus "
                "trapecios se generan en el sentido que suma con z hacia abajo, y una sección de "
                "tipo \"Gen\" da z hacia arriba; y no está entera dentro de una parte que sume "
                "área (queda fuera de todas las que suman). Escríbala como polígono X con sus "
                "puntos en sentido antihorario, o hágala un hueco de tipo H si ha de quitar área.");

  const fib::Seccion t = viga_t(false);
  escribe_bytes("T.sec", t.seccion_gen("T"));
  const TSeccion s = lee("T.sec", false);  // as "Calcula Su" reads it: z down from the top
  const double n = fib::ley_material("B-500-S").modulo / fib::ley_material("HA-30").modulo;
  const double as = 3 * std::numbers::pi * 0.025 * 0.025 / 4;
  const double aw = 0.30 * 0.60, af = 0.80 * 0.12, ab = n * as;
  const double area = aw + af + ab;
  const double zw = 0.72 - 0.30, zf = 0.06, zb = 0.72 - 0.05;  // depths below the top
  const double zg = (aw * zw + af * zf + ab * zb) / area;
  const double iy = 0.30 * std::pow(0.60, 3) / 12 + aw * (zw - zg) * (zw - zg) +
                    0.80 * std::pow(0.12, 3) / 12 + af * (zf - zg) * (zf - zg) +
                    ab * (zb - zg) * (zb - zg);
  EXPECT_NEAR(s.CalculaAreaParte(1) + s.CalculaAreaParte(2), 0.276, 1e-12);
  EXPECT_NEAR(s.CalculaArea(), area, 1e-12);
  EXPECT_NEAR(s.CalculaZg(0, 0, 0), zg, 1e-12);
  EXPECT_GT(zg, 0.0);
  EXPECT_LT(zg, 0.72);
  EXPECT_NEAR(s.CalculaInerciaY(), iy, 1e-12);

  for (const double N : {0.0, -3000.0}) {
    SCOPED_TRACE(N);
    const double esperado = t.momento_ultimo(N);
    EXPECT_GT(esperado, 0.0);
    EXPECT_NEAR(s.CalculaMomentoUltimo(1, N, 0.0), esperado, 0.005 * esperado);
  }
  EXPECT_LT(s.CalculaMomentoUltimo(-1, 0.0, 0.0), 0.0);
}

// A "Gen" section of a 1 x 1 m square, a circle of 36 sides and radius 0.15 at (0.3, 1.3) with an
// imposed shortening, and three bars, read centred and turned in memory (GiraSeccion) or moved
// (DesplazaPuntos): the circle's centre stands at the middle of its sides, so that the circle
// generated again from its parameters is the same polygon about the same point, and the section
// written and read back has the properties and the capacities of the one held (the uniform
// capacities and the ultimate moments, in both senses).
TEST_F(SentidoPartes, UnaSeccionGiradaOMovidaConUnCirculoEsLaQueSeEscribeYSeLee) {
  escribe_bytes("Base.sec",
                "Zeb 3.0\r\n**SECCION\r\nBase\r\nGen\r\n3 partes\r\n" +
                    poligono({{-0.5, 0}, {0.5, 0}, {0.5, 1}, {-0.5, 1}}) + "0 0\r\nHA-30\r\n" +
                    circulo(36, 0.15, 0.3, 1.3) + "-0.0004 0\r\nHA-30\r\nP 0.020\r\n3 barras\r\n" +
                    par(-0.4, 0.05) + "\r\n" + par(0.0, 0.05) + "\r\n" + par(0.4, 0.05) +
                    "\r\n0 0\r\nB-500-S\r\n");
  struct Valores {
    double area, yg, zg, iy, iz, nc, nt, mu_pos, mu_neg;
  };
  const auto valores = [](const TSeccion& s) {
    Valores v{};
    v.area = s.CalculaArea();
    v.yg = s.CalculaYg(0, 0, 0);
    v.zg = s.CalculaZg(0, 0, 0);
    v.iy = s.CalculaInerciaY();
    v.iz = s.CalculaInerciaZ();
    calcula_axiles_limite_seccion(s.datos, s.materiales.leyes, 0.01, -0.002, v.nc, v.nt);
    v.mu_pos = s.CalculaMomentoUltimo(1, -2000.0, 0.0);
    v.mu_neg = s.CalculaMomentoUltimo(-1, -2000.0, 0.0);
    return v;
  };
  // The centroid where both stand alike; the ultimate moments where both are the same polygons
  // (the circle generated again starts at angle 0, the turned one does not: their strips differ).
  const auto compara = [](const Valores& a, const Valores& b, bool centroide, bool momentos) {
    EXPECT_NEAR(a.area, b.area, 1e-12);
    EXPECT_NEAR(a.iy, b.iy, 1e-12);
    EXPECT_NEAR(a.iz, b.iz, 1e-12);
    EXPECT_NEAR(a.nc, b.nc, 1e-6 * std::fabs(b.nc));
    EXPECT_NEAR(a.nt, b.nt, 1e-6 * std::fabs(b.nt));
    if (centroide) {
      EXPECT_NEAR(a.yg, b.yg, 1e-12);
      EXPECT_NEAR(a.zg, b.zg, 1e-12);
    }
    if (momentos) {
      EXPECT_NEAR(a.mu_pos, b.mu_pos, 1e-6 * std::fabs(b.mu_pos));
      EXPECT_NEAR(a.mu_neg, b.mu_neg, 1e-6 * std::fabs(b.mu_neg));
    }
  };
  struct Caso {
    const char* nombre;
    void (*aplica)(TSeccion&);
  };
  const Caso casos[] = {
      {"giro de 0.6", [](TSeccion& s) { s.GiraSeccion(0.6); }},
      {"giro de un cuarto de vuelta", [](TSeccion& s) { s.GiraSeccion(std::numbers::pi / 2); }},
      {"traslación", [](TSeccion& s) { s.DesplazaPuntos(0.7, -0.4); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    TSeccion s = lee("Base.sec", true);
    caso.aplica(s);
    const parte& c = s.datos.partes[2];
    double ym = 0.0, zm = 0.0;
    for (int i = 1; i <= 36; ++i) {
      ym += c.y[i] / 36;
      zm += c.z[i] / 36;
    }
    EXPECT_NEAR(c.yc, ym, 1e-12);
    EXPECT_NEAR(c.zc, zm, 1e-12);
    const Valores held = valores(s);

    TSeccion otra = s;
    otra.datos.partes[2].num_puntos = 36;
    otra.GeneraPuntosParte(2);
    compara(valores(otra), held, true, false);

    // Read back centred: a section moved comes back to its centroid.
    s.datos.nombre = "Movida";
    s.EscribeSeccionGolt(false, false);
    compara(valores(lee("Movida.SEC", true)), held, false, true);
  }
}

}  // namespace
