// What a section's outlines mean to its numbers: a hole 'H' is a hole whichever way its points
// run (areas, second moments, the strain-plane engine, the torsion constant, the stress picture),
// a solid part run the other way is a hole only inside a part that adds area, the readers refuse
// an outline that crosses itself, a hole outside every solid outline and a solid part run the
// other way outside every part that adds area (but take slits and parts that overlap), and the
// messages name the file whatever bytes the name line holds. The sections
// are written by the suite's own writer and read back (section/tests/ayuda_casos_torsion.hpp);
// their values are checked against hand sums: a 2 x 2 m square with a centred 1 x 1 m hole has
// A = 4 - 1 = 3 m2, Iy = Iz = (2^4 - 1^4) / 12 = 1.25 m4 and its centroid at mid-depth, and an
// elastic plane of curvature k gives N = E k S and, about the centroid, M = E k Iy.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>

#include "common/errores.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/contornos_seccion.hpp"
#include "section/dibujo_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/plano_deformacion.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_casos_torsion.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"
#include "section/tests/ayuda_torsion.hpp"
#include "section/torsion_seccion.hpp"
#include "ui/lienzo.hpp"

namespace {

namespace ct = casos_torsion;

// Slope of the first segment of the S355 law of section/tests/data (kN/m2).
const double kE1 = 355000.0 / 0.00169;

class ContornosSeccion : public PruebaSeccionesS355 {
 protected:
  // The section written into the folder by the suite's writer and read back by the object reader.
  TSeccion escrita(TSeccion s, const std::string& materiales = "") const {
    return ct::escribe_y_lee(std::move(s), sistema() + "\\",
                             sistema() + "\\" + (materiales.empty() ? "" : materiales + "\\"));
  }
  // The section written by the suite's writer, without reading it back.
  void escribe(TSeccion s) const {
    s.carpeta_seccion = sistema() + "\\";
    s.EscribeSeccionGolt(false, false);
  }
  // The message with which each of the three readers refuses the file <nombre>.SEC of the folder
  // ("" for a reader that takes it); all three must give the same one (the procedural readers
  // name the file as they open it, with ".sec").
  std::string rechazo(const std::string& nombre) const {
    const std::string objeto = detencion([&] { leida(nombre + ".SEC"); });
    std::string procedural = objeto;
    if (const auto p = procedural.find(nombre + ".SEC"); p != std::string::npos)
      procedural.replace(p + nombre.size(), 4, ".sec");
    seccion sec;
    ecuaciones leyes;
    EXPECT_EQ(detencion([&] { lee_seccion_y_materiales(sistema(), sistema(), nombre, sec, leyes); }),
              procedural);
    EXPECT_EQ(detencion([&] {
                lee_seccion_y_materiales_qvdc(sistema(), sistema(), nombre, sec, leyes);
              }),
              procedural);
    return objeto;
  }
  // The beginning of the readers' refusal of the section `nombre` of the folder's <nombre>.SEC.
  std::string no_se_lee(const std::string& nombre) const {
    return "La sección " + nombre + " del archivo " + ruta_pantalla(sistema() + "\\" + nombre) +
           ".SEC no se puede leer: ";
  }
};

// A 2 x 2 m square from z = 0 to 2, run clockwise in (y, z) (positive in the section's sums), with
// a centred 1 x 1 m hole run the same way or the other.
TSeccion cuadrado_con_hueco(const std::string& nombre, bool hueco_al_reves) {
  TSeccion s = ct::seccion(nombre);
  ct::anade(s, u'X', ct::rectangulo(-1.0, 0.0, 2.0, 2.0));
  ct::Puntos hueco = ct::rectangulo(-0.5, 0.5, 1.0, 1.0);
  if (hueco_al_reves) std::reverse(hueco.begin(), hueco.end());
  ct::anade(s, u'H', hueco);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Holes

// Wound like its outline or against it, the hole takes its area away in every number: the hand
// sums above, the engine's elastic resultants, and one torsion constant for both, below the solid
// square's 0.1406 a^4 = 2.25 m4 and above the thin-walled tube's 4 Am^2 t / pm = 1.6875 m4 (mid
// line 1.5 m square, t = 0.5 m). A hole whose outline is inactive goes with it.
TEST_F(ContornosSeccion, UnHuecoEsUnHuecoSeaCualSeaElSentidoDeSusPuntos) {
  double J[2] = {0.0, 0.0};
  for (const bool al_reves : {false, true}) {
    SCOPED_TRACE(al_reves ? "al revés" : "como su contorno");
    TSeccion s = escrita(cuadrado_con_hueco(al_reves ? "HuecoAlReves" : "HuecoComoContorno", al_reves));
    EXPECT_NEAR(s.CalculaArea(), 3.0, 1e-12);
    EXPECT_NEAR(s.CalculaAreaParte(2), -1.0, 1e-12);
    EXPECT_NEAR(s.CalculaZg(0, 0, 0), 1.0, 1e-12);
    EXPECT_NEAR(s.CalculaInerciaY(), 1.25, 1e-12);
    EXPECT_NEAR(s.CalculaInerciaZ(), 1.25, 1e-12);
    const double k = 1e-4;  // strains within the law's first segment
    EXPECT_NEAR(calcula_axil_plano_deformacion(s.datos, s.materiales.leyes, k, 0.0, 0.0),
                kE1 * k * 3.0, 1e-6);
    EXPECT_NEAR(calcula_momento_plano_deformacion(s.datos, s.materiales.leyes, k, 1.0, 0.0),
                kE1 * k * 1.25, 1e-6);
    J[al_reves] = s.CalculaConstanteTorsion();
    EXPECT_LT(J[al_reves], 0.1406 * 16);
    EXPECT_GT(J[al_reves], 1.6875);

    s.datos.partes[1].inactiva = true;
    EXPECT_EQ(s.CalculaArea(), 0.0);
  }
  EXPECT_NEAR(J[1] / J[0], 1.0, 0.005);
}

// The stresses of a plane are drawn for the square alone: its 32 samples over the section's depth
// with their 31 links, beside the base line; a hole carries none (drawn, its 17 samples and 16
// links would come on top).
TEST_F(ContornosSeccion, ElDibujoDeTensionesNoDaTensionAlHueco) {
  TSeccion s = escrita(cuadrado_con_hueco("HuecoDibujado", false));
  ui::Image imagen;
  imagen.Width = imagen.Height = 200;
  DibujaPlanoDeformacion(s, imagen, 0.0, 1e-4, 0.0);
  const auto& trazos = imagen.Canvas()->trazos();
  EXPECT_EQ(std::count_if(trazos.begin(), trazos.end(),
                          [](const ui::Trazo& t) { return t.orden == ui::Orden::LineTo; }),
            1 + 32 + 31);
}

// A hole drawn half outside its outline, or outside every outline, is refused by the three
// readers, naming the file, the part and the point that lies out.
TEST_F(ContornosSeccion, UnHuecoFueraDeSuContornoSeRechaza) {
  TSeccion medio = ct::seccion("MedioFuera");
  ct::anade(medio, u'X', ct::rectangulo(-1.0, 0.0, 2.0, 2.0));
  ct::anade(medio, u'H', ct::rectangulo(0.5, 0.5, 1.0, 1.0));
  escribe(medio);
  EXPECT_EQ(rechazo("MedioFuera"),
            no_se_lee("MedioFuera") +
                "el hueco de la parte 2 no está dentro de un contorno macizo de la sección: su "
                "punto 3 queda fuera del contorno de la parte 1. Un hueco ha de quedar entero "
                "dentro de la parte a la que quita área.");

  TSeccion fuera = ct::seccion("Fuera");
  ct::anade(fuera, u'X', ct::rectangulo(-1.0, 0.0, 2.0, 2.0));
  ct::anade(fuera, u'H', ct::rectangulo(3.0, 0.5, 1.0, 1.0));
  escribe(fuera);
  EXPECT_EQ(rechazo("Fuera"),
            no_se_lee("Fuera") +
                "el hueco de la parte 2 no está dentro de un contorno macizo de la sección: queda "
                "fuera de todo contorno macizo de la sección. Un hueco ha de quedar entero dentro "
                "de la parte a la que quita área.");
}

// A solid part run the other way takes its area away: inside a part that adds area it is a hole
// by its winding, and the 2 x 2 m square keeps its hand values less the 1 x 1 m square (A = 3,
// Iy = 1.25, its centroid at mid-depth); half outside the square, or alone, it is refused by the
// three readers, naming the file, the part, the point that lies out and the mend.
TEST_F(ContornosSeccion, UnaParteAlRevesSoloEsHuecoDentroDeUnaParteQueSuma) {
  const auto al_reves = [](ct::Puntos p) {
    std::reverse(p.begin(), p.end());
    return p;
  };
  TSeccion dentro = ct::seccion("AlRevesDentro");
  ct::anade(dentro, u'X', ct::rectangulo(-1.0, 0.0, 2.0, 2.0));
  ct::anade(dentro, u'X', al_reves(ct::rectangulo(-0.5, 0.5, 1.0, 1.0)));
  const TSeccion leida = escrita(dentro);
  EXPECT_NEAR(leida.CalculaArea(), 3.0, 1e-12);
  EXPECT_NEAR(leida.CalculaAreaParte(2), -1.0, 1e-12);
  EXPECT_NEAR(leida.CalculaZg(0, 0, 0), 1.0, 1e-12);
  EXPECT_NEAR(leida.CalculaInerciaY(), 1.25, 1e-12);

  const std::string sentido =
      " resta área: sus puntos van en sentido horario, dibujados con y hacia la derecha y z hacia "
      "abajo como los da una sección de tipo \"GEN\"; y no está entera dentro de una parte que "
      "sume área (";
  const std::string arreglo =
      "). Si es maciza, invierta el orden de sus puntos (en sentido antihorario suma área); si ha "
      "de quitar área, hágala un hueco de tipo H.";
  TSeccion medio = ct::seccion("AlRevesMedioFuera");
  ct::anade(medio, u'X', ct::rectangulo(-1.0, 0.0, 2.0, 2.0));
  ct::anade(medio, u'X', al_reves(ct::rectangulo(0.5, 0.5, 1.0, 1.0)));
  escribe(medio);
  EXPECT_EQ(rechazo("AlRevesMedioFuera"),
            no_se_lee("AlRevesMedioFuera") + "la parte 2" + sentido +
                "su punto 2 queda fuera del contorno de la parte 1" + arreglo);

  TSeccion sola = ct::seccion("AlRevesSola");
  ct::anade(sola, u'X', al_reves(ct::rectangulo(-1.0, 0.0, 2.0, 2.0)));
  escribe(sola);
  EXPECT_EQ(rechazo("AlRevesSola"), no_se_lee("AlRevesSola") + "la parte 1" + sentido +
                                         "queda fuera de todas las que suman" + arreglo);
}

// ---------------------------------------------------------------------------------------------
// Outlines that cross themselves

// A bowtie, two {12/5} stars and two triangles run against each other through a shared corner
// cross themselves: refused by the three readers with the part and the point (the bowtie's first
// side, z = y from (0, 0), meets its third, from (2, 0) to (0, 1), at (2/3, 2/3): 0.942809 m
// along the first).
TEST_F(ContornosSeccion, UnContornoQueSeCruzaSeRechaza) {
  const std::string regla =
      ". Un contorno ha de rodear su área sin cruzarse (las partes sí pueden solaparse entre sí).";
  TSeccion lazo = ct::seccion("Lazo");
  ct::anade(lazo, u'X', {{0.0, 0.0}, {2.0, 2.0}, {2.0, 0.0}, {0.0, 1.0}, {0.0, 0.0}});
  escribe(lazo);
  EXPECT_EQ(rechazo("Lazo"), no_se_lee("Lazo") +
                                 "el contorno de la parte 1 se cruza consigo mismo: sus lados del "
                                 "punto 1 al 2 y del punto 3 al 4 se cruzan a 0.942809 m del punto "
                                 "1" + regla);

  TSeccion ocho = ct::seccion("Ocho");
  ct::anade(ocho, u'X', {{0, 0}, {0, 1}, {1, 1}, {3, 1}, {3, 3}, {1, 1}, {0, 0}});
  escribe(ocho);
  EXPECT_EQ(rechazo("Ocho"), no_se_lee("Ocho") +
                                 "el contorno de la parte 1 se cruza consigo mismo: pasa dos veces "
                                 "por el mismo sitio, sus puntos 3 y 6, y allí se cruza" + regla);

  TSeccion estrellas = ct::seccion("Estrellas");
  for (const auto& [yc, zc] : {std::pair{0.0, 0.0}, std::pair{0.3, 0.2}}) {
    ct::Puntos estrella = ct::estrella(yc, zc, 1.0, 0.0, 12, 5);
    estrella.push_back(estrella.front());
    ct::anade(estrellas, u'X', estrella);
  }
  escribe(estrellas);
  EXPECT_TRUE(rechazo("Estrellas").starts_with(
      no_se_lee("Estrellas") + "el contorno de la parte 1 se cruza consigo mismo: sus lados del"));
}

// A ring's points are generated: one of 3 outer sides of radius 0.5 (their sides 0.5 cos 60 =
// 0.25 m from the centre) about an inner circle of radius 0.4 crosses itself, and the reader
// names it by its sides and radii, not by points the file does not have.
TEST_F(ContornosSeccion, UnAnilloQueSeCruzaSeNombraPorSusLadosYRadios) {
  // Outer radius 0.5, no reduction, 3 and 16 sides, centre (0, 0), area pi (0.5^2 - 0.4^2).
  std::ofstream(host("Triangular.SEC"), std::ios::binary)
      << "GOLT\r\n**SECCION\r\nTriangular\r\nGen\r\n1 partes\r\nA 0.00\r\n1\r\n0.5\r\n0\r\n3\r\n"
         "16\r\n0 0\r\n0.282743338823\r\n0 0\r\nS355\r\n";
  EXPECT_EQ(detencion([&] { leida("Triangular.SEC"); }),
            no_se_lee("Triangular") +
                "el anillo de la parte 1 (3 lados exteriores de radio 0.5 m, 16 lados interiores "
                "de radio 0.4 m) se cruza consigo mismo: su contorno interior sale del exterior, "
                "cuyos lados pasan a 0.25 m del centro. Dé al anillo más lados exteriores o un "
                "área mayor (un radio interior menor).");
}

// What the readers take: a square with a slit to a square hole run the other way (the slit's two
// sides run along each other), a ring part (the suite's own slit outline), an outline through
// one of its own corners without crossing there (two triangles meeting at a point), and two
// squares that overlap (each adds its area). Areas by hand: 4 - 1, pi (R^2 - r^2) of the ring's
// polygons within 1 %, 2 x 1/2, 4 + 4.
TEST_F(ContornosSeccion, RanurasContactosYPartesSolapadasSeAceptan) {
  TSeccion ranura = ct::seccion("Ranura");
  ct::anade(ranura, u'X',
            {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {1, 0}, {1, 0.5}, {1.5, 0.5}, {1.5, 1.5},
             {0.5, 1.5}, {0.5, 0.5}, {1, 0.5}, {1, 0}, {0, 0}});
  EXPECT_NEAR(escrita(ranura).CalculaArea(), 3.0, 1e-12);

  TSeccion anillo = ct::seccion("Anillo");
  anillo.datos.tipo = "Cir";  // generated with z upwards, turned over by the reader
  parte& a = anillo.datos.partes[++anillo.datos.num_partes];
  a.tipo = u'A';
  a.ley = 1;
  a.material = "S355";
  a.radio = 0.5;
  a.num_puntos = 72;
  a.num_lados_interior = 72;
  a.area_anillo = std::numbers::pi * (0.25 - 0.16);  // inner radius 0.4
  anillo.GeneraPuntosParte(1);
  EXPECT_NEAR(escrita(anillo).CalculaArea() / a.area_anillo, 1.0, 0.01);

  TSeccion toque = ct::seccion("Toque");
  ct::anade(toque, u'X', {{0, 0}, {0, 1}, {1, 1}, {2, 2}, {2, 1}, {1, 1}, {0, 0}});
  EXPECT_NEAR(escrita(toque).CalculaArea(), 1.0, 1e-12);

  TSeccion solapadas = ct::seccion("Solapadas");
  ct::anade(solapadas, u'X', ct::rectangulo(0.0, 0.0, 2.0, 2.0));
  ct::anade(solapadas, u'X', ct::rectangulo(1.0, 1.0, 2.0, 2.0));
  EXPECT_NEAR(escrita(solapadas).CalculaArea(), 8.0, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Messages

// A NUL and a tab in the name line are shown as escapes: the torsion's message and the readers'
// keep the file and the cause after them.
TEST_F(ContornosSeccion, UnByteDeControlEnElNombreNoCortaElMensaje) {
  const auto con_nul = [&](const std::string& nombre) {
    std::string bytes = lee_bytes(nombre + ".SEC");
    const std::string linea = "\r\n" + nombre + "\r\n";
    const auto p = bytes.find(linea);
    ASSERT_NE(p, std::string::npos);
    bytes.replace(p, linea.size(), "\r\n" + nombre + std::string("\0\t", 2) + "x\r\n");
    escribe_bytes(nombre + ".SEC", bytes);
  };
  escribe(ct::placa("Lamina", 1.0, 1e-9));
  con_nul("Lamina");
  const TSeccion lamina = leida("Lamina.SEC");
  ASSERT_EQ(lamina.datos.nombre.size(), 9u);
  try {
    lamina.CalculaConstanteTorsion();
    ADD_FAILURE() << "sin error";
  } catch (const ErrorCalculo& e) {
    EXPECT_EQ(std::string(e.what()),
              "No se ha podido calcular la constante de torsión de la sección Lamina\\x00\\x09x "
              "del archivo " +
                  ruta_pantalla(sistema() + "\\Lamina.SEC") +
                  ": la parte 1 es demasiado delgada o pequeña frente al tamaño de la sección (1 m)");
  }

  TSeccion lazo = ct::seccion("Lazo");
  ct::anade(lazo, u'X', {{0.0, 0.0}, {2.0, 2.0}, {2.0, 0.0}, {0.0, 1.0}, {0.0, 0.0}});
  escribe(lazo);
  con_nul("Lazo");
  EXPECT_TRUE(detencion([&] { leida("Lazo.SEC"); })
                  .starts_with("La sección Lazo\\x00\\x09x del archivo " +
                               ruta_pantalla(sistema() + "\\Lazo.SEC") +
                               " no se puede leer: el contorno de la parte 1"));
}

// A modulus of 0 in the law of part 1 (the suite's S355 law file with its modulus line changed):
// the properties and the torsion constant name the law's file and the section's.
TEST_F(ContornosSeccion, UnModuloNuloNombraLaLeyYLaSeccion) {
  std::filesystem::create_directories(host("Cero"));
  std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "S355.MAT", std::ios::binary);
  std::string ley(std::istreambuf_iterator<char>(f), {});
  ley.replace(ley.find("210000000.000"), 13, "0.000");
  escribe_bytes("Cero/S355.MAT", ley);

  const TSeccion s = escrita(ct::cuadrado("Cuadrado", 1.0), "Cero");
  const std::string causa = "el módulo de elasticidad de la ley de la parte 1 (archivo " +
                            ruta_pantalla(sistema() + "\\Cero\\S355.MAT") +
                            ") vale 0, y las propiedades de la sección se homogeneizan dividiendo "
                            "por él";
  const std::string seccion = "Cuadrado del archivo " + ruta_pantalla(sistema() + "\\Cuadrado.SEC");
  const auto mensaje = [](const auto& calculo) {
    try {
      calculo();
    } catch (const ErrorCalculo& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(mensaje([&] { s.CalculaArea(); }),
            "No se pueden calcular las propiedades de la sección " + seccion + ": " + causa);
  EXPECT_EQ(mensaje([&] { s.CalculaConstanteTorsion(); }),
            "No se ha podido calcular la constante de torsión de la sección " + seccion + ": " +
                causa);
}

}  // namespace
