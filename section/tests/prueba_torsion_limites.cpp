// The bounds of the torsion constant (torsion_seccion.hpp): every section file the reader takes
// ends with a value or with a message that names the file and the cause, never with 0, a negative
// number or one that is not finite. The sections are written by the suite's own writer and read
// back (section/tests/ayuda_casos_torsion.hpp), or are a data file with one slip of the keyboard.
// The values are checked against closed forms: a thin plate b t^3 / 3 (1 - 0.63 t / b), the solid
// square 0.1406 a^4, the rectangle's series, the ring pi (D^4 - d^4) / 32, and the It column of
// the suite's rolled-profile table. The time and memory each case takes are the benchmark's
// (section/bench/bench_torsion.cpp).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <utility>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_casos_torsion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"
#include "section/tests/ayuda_tablas_perfiles.hpp"
#include "section/tests/ayuda_torsion.hpp"
#include "section/torsion_seccion.hpp"

namespace {

namespace ct = casos_torsion;

const std::string kNoSePuede = "No se ha podido calcular la constante de torsión de la sección ";
// The cause of a section whose mesh or solution would pass the bounds, whichever it passes first.
const std::string kDetallesPequenos = " (detalles muy pequeños frente al tamaño de la sección)";

class TorsionLimites : public PruebaSeccionesS355 {
 protected:
  // The section written into the folder by the suite's writer and read back.
  TSeccion escrita(TSeccion s) const {
    return ct::escribe_y_lee(std::move(s), sistema() + "\\", sistema() + "\\");
  }
  // The beginning of the messages about the section named `nombre` of the folder's file `archivo`.
  std::string de(const std::string& nombre, const std::string& archivo) const {
    return kNoSePuede + nombre + " del archivo " + ruta_pantalla(sistema() + "\\" + archivo) + ": ";
  }
};

// Whether `mensaje` begins with `inicio` and ends with `fin`.
bool enmarca(const std::string& mensaje, const std::string& inicio, const std::string& fin) {
  return mensaje.starts_with(inicio) && mensaje.ends_with(fin) &&
         mensaje.size() > inicio.size() + fin.size();
}

// The message of the section's failure, "" when it gives a value (a finite positive one: anything
// else fails the test). `J` receives the value.
std::string fallo(const TSeccion& s, double* J = nullptr) {
  try {
    const double valor = s.CalculaConstanteTorsion();
    EXPECT_TRUE(std::isfinite(valor) && valor > 0.0) << valor;
    if (J != nullptr) *J = valor;
    return "";
  } catch (const ErrorCalculo& e) {
    return e.what();
  }
}

// ---------------------------------------------------------------------------------------------
// Outlines that cross many times

// Fifty discs of 499 sides, each crossing every other twice (2450 crossings), and two, five and
// fifty stars of 499 points built in memory, whose chords cross tens of thousands of times: refused
// by their count, before any triangulation. 25,000 long edges side by side, which never cross but
// all overlap, are refused by the pairs the count looks at.
TEST_F(TorsionLimites, ContornosQueSeCruzanOSeApinanSeRechazanAntesDeTriangularlos) {
  const std::string cruces = "sus contornos se cruzan entre sí más de 1000 veces";
  EXPECT_EQ(fallo(escrita(ct::discos_solapados(50))), de("Discos50", "Discos50.SEC") + cruces);
  for (const int n : {2, 5, 50}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(fallo(ct::estrellas(n)), kNoSePuede + "Estrellas" + std::to_string(n) + ": " + cruces);
  }
  EXPECT_EQ(fallo(escrita(ct::zigzags("Zigzags"))),
            de("Zigzags", "Zigzags.SEC") + "sus contornos tienen demasiados lados juntos" +
                kDetallesPequenos);
}

// ---------------------------------------------------------------------------------------------
// Slips of the keyboard and features small beside the section's size

// The data's IPE 300 (DintelTipo.SEC) against the It of the suite's table, 19.75 cm4 (within 2 %:
// the chords of the fillets add a little), then with one point's 0.0035500000 written
// 0300.5500000: a spike 300 m long on a 7.1 mm web, which no mesh of the bounds can follow.
TEST_F(TorsionLimites, DecimalFueraDeSitioEnUnPerfilDeLosDatos) {
  const std::filesystem::path datos = std::filesystem::path(RAIZ_FUENTES) / "data";
  std::filesystem::copy_file(datos / "Materiales" / "S-275.MAT", host("S-275.MAT"));
  const std::string bytes = [&] {
    std::ifstream f(datos / "Secciones" / "DintelTipo.SEC", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }();
  escribe_bytes("DintelTipo.SEC", bytes);
  double J = 0.0;
  EXPECT_EQ(fallo(leida("DintelTipo.SEC"), &J), "");
  const prueba_perfiles::FilaPerfil ipe("IPE.TXT", "IPE 300");
  EXPECT_NEAR(J * 1e8 / ipe["It"], 1.0, 0.02);

  const std::string bueno = "\r\n0.0035500000 0.1243000000\r\n";
  const auto p = bytes.find(bueno);
  ASSERT_NE(p, std::string::npos);
  std::string mal = bytes;
  mal.replace(p, bueno.size(), "\r\n0300.5500000 0.1243000000\r\n");
  escribe_bytes("DintelMal.SEC", mal);
  EXPECT_PRED3(enmarca, fallo(leida("DintelMal.SEC")), de("DintelTipo", "DintelMal.SEC"),
               kDetallesPequenos);
}

// Plates: 0.2 m x 5 mm against b t^3 / 3 (1 - 0.63 t / b) within 1 %; 1 m x 0.5 mm needs more
// than the bound's mesh; 1 m x 1 nm is thinner than the section's grid can hold.
TEST_F(TorsionLimites, PlacasDelgadas) {
  double J = 0.0;
  EXPECT_EQ(fallo(escrita(ct::placa("Placa5mm", 0.2, 0.005)), &J), "");
  const double b = 0.2, t = 0.005;
  EXPECT_NEAR(J / (b * t * t * t / 3 * (1 - 0.63 * t / b)), 1.0, 0.01);

  EXPECT_PRED3(enmarca, fallo(escrita(ct::placa("Placa05mm", 1.0, 0.0005))),
               de("Placa05mm", "Placa05mm.SEC"), kDetallesPequenos);
  EXPECT_EQ(fallo(escrita(ct::placa("Placa1nm", 1.0, 1e-9))),
            de("Placa1nm", "Placa1nm.SEC") +
                "la parte 1 es demasiado delgada o pequeña frente al tamaño de la sección (1 m)");
}

// Round holes of 499 sides: one in a disc of the same sides, against pi (D^4 - d^4) / 32 within
// 0.5 % (the polygons' areas fall short of the circles' by 3e-5); 49 in a 1 m square, 8 % of its
// area, whose 24,500 sides of 0.6 mm need more than the bound's mesh: their sides are short.
TEST_F(TorsionLimites, HuecosRedondosDe499Lados) {
  const double D = 0.8, d = 0.5;
  double J = 0.0;
  EXPECT_EQ(fallo(escrita(ct::anillo("Anillo", D, d, 499)), &J), "");
  EXPECT_NEAR(J / (std::numbers::pi * (std::pow(D, 4) - std::pow(d, 4)) / 32), 1.0, 0.005);

  EXPECT_EQ(fallo(escrita(ct::cuadrado_con_huecos("Huecos49", 7, 499, 0.05))),
            de("Huecos49", "Huecos49.SEC") +
                "la malla necesitaría más de 100000 elementos (lados muy cortos frente al tamaño "
                "de la sección)");
}

// ---------------------------------------------------------------------------------------------
// Sizes

// Squares of 1 mm and 1000 km against 0.1406 a^4 within 1 %; one of 1.5e300 m, whose constant
// would pass the largest number, is refused with its size (the file of a 1.5 m square, its
// coordinates written in that size with exponents).
TEST_F(TorsionLimites, TamanosDeLaSeccion) {
  for (const double a : {1e-3, 1e6}) {
    SCOPED_TRACE(a);
    double J = 0.0;
    EXPECT_EQ(fallo(escrita(ct::cuadrado("Cuadrado", a)), &J), "");
    EXPECT_NEAR(J / (0.1406 * std::pow(a, 4)), 1.0, 0.01);
  }
  escrita(ct::cuadrado("Enorme", 1.5));
  std::string bytes = lee_bytes("Enorme.SEC");
  for (const auto& [de_, a] : {std::pair<std::string, std::string>{"0.7500000000", "7.5E299"},
                               {"1.5000000000", "1.5E300"}})
    for (auto p = bytes.find(de_); p != std::string::npos; p = bytes.find(de_, p))
      bytes.replace(p, de_.size(), a);
  escribe_bytes("Enorme.SEC", bytes);
  EXPECT_EQ(fallo(leida("Enorme.SEC")),
            de("Enorme", "Enorme.SEC") +
                "su tamaño, 1.5E300 m, está fuera del intervalo de 1E-30 a 1E30 m que admite el "
                "cálculo");
}

// A 0.1 x 0.2 m rectangle beside a part without area that reaches 1e12 m: the part encloses
// nothing and is left out, so the value is the rectangle's (its series, within 0.5 %). A part of
// some area that reaches as far leaves the rectangle a ten-trillionth of the section: refused.
TEST_F(TorsionLimites, UnaParteQueLlegaA1e12Metros) {
  double J = 0.0;
  EXPECT_EQ(fallo(escrita(ct::rectangulo_y_linea("ConLinea", 1e12)), &J), "");
  EXPECT_NEAR(J / torsion_rectangulo_estimada(0.2, 0.1), 1.0, 0.005);

  TSeccion lejos = ct::seccion("Lejos");
  ct::anade(lejos, u'X', ct::rectangulo(-0.05, 0.0, 0.1, 0.2));
  ct::anade(lejos, u'X', {{0.0, 0.0}, {1e12, 0.0}, {0.0, 0.001}, {0.0, 0.0}});
  EXPECT_EQ(
      fallo(escrita(lejos)),
      de("Lejos", "Lejos.SEC") +
          "la parte 1 es demasiado delgada o pequeña frente al tamaño de la sección (1E12 m)");
}

// ---------------------------------------------------------------------------------------------
// How the section is named

// A file whose name line is empty is named by its file alone; a section built in memory, by its
// name line, or as one without a name.
TEST_F(TorsionLimites, LaSeccionSeNombraPorSuArchivo) {
  escrita(ct::placa("SinNombre", 1.0, 1e-9));
  std::string bytes = lee_bytes("SinNombre.SEC");
  const auto p = bytes.find("\r\nSinNombre\r\n");
  ASSERT_NE(p, std::string::npos);
  bytes.replace(p, 13, "\r\n\r\n");
  escribe_bytes("SinNombre.SEC", bytes);
  const TSeccion sin_nombre = leida("SinNombre.SEC");
  ASSERT_EQ(sin_nombre.datos.nombre, "");
  const std::string causa =
      ": la parte 1 es demasiado delgada o pequeña frente al tamaño de la sección (1 m)";
  EXPECT_EQ(fallo(sin_nombre),
            kNoSePuede + "del archivo " + ruta_pantalla(sistema() + "\\SinNombre.SEC") + causa);

  TSeccion en_memoria = ct::placa("", 1.0, 1e-9);
  EXPECT_EQ(fallo(en_memoria), kNoSePuede + "sin nombre" + causa);
  en_memoria.datos.nombre = "Chapa";
  en_memoria.carpeta_seccion = sistema();
  en_memoria.nombre_archivo = "NoEsta.SEC";  // a name, but no file: the name line
  EXPECT_EQ(fallo(en_memoria), kNoSePuede + "Chapa" + causa);
}

// ---------------------------------------------------------------------------------------------
// The user's stop

// A stop asked for during a run ends the solution between levels, keeps nothing, and the same
// section afterwards gives its value (the square's 0.1406 a^4, within 0.5 %).
TEST_F(TorsionLimites, LaDetencionSeAtiendeEntreNiveles) {
  const TSeccion s = escrita(ct::cuadrado("Cuadrado", 0.5));
  {
    EjecucionDetenible ejecucion;
    pide_detencion();
    EXPECT_THROW(s.CalculaConstanteTorsion(), DetencionPedida);
  }
  EXPECT_EQ(numero_soluciones_torsion(), 0);
  double J = 0.0;
  EXPECT_EQ(fallo(s, &J), "");
  EXPECT_NEAR(J / (0.1406 * std::pow(0.5, 4)), 1.0, 0.005);
}

}  // namespace
