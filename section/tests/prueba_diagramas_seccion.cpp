// Stress and strain diagrams written as section files and read back by the section reader.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/diagramas_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"

namespace {

using Lineas = std::vector<std::string>;

class DiagramasEnSeccion : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_lectura_seccion();
    // The dummy material of the diagram parts and the concrete law of the stress block.
    const std::string hormigon = leer_fixture("HA-30.MAT");
    escribe_bytes("DUMMY.MAT", hormigon);
    s.carpeta_seccion = sistema() + "\\";
    s.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
    s.materiales.leyes[1].nombre = "HA-30";
    s.materiales.LeeMaterial(1);
  }
  void TearDown() override {
    reinicia_lectura_seccion();
    PruebaConCarpeta::TearDown();
  }
  static std::string leer_fixture(const std::string& nombre) {
    std::ifstream f(std::string(DATOS_PRUEBA) + "/" + nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  Lineas lineas_de(const std::string& nombre) const {
    Lineas l;
    std::string actual;
    const std::string bytes = lee_bytes(nombre);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r') {
        EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "CR LF line ends";
      } else if (bytes[i] == '\n') {
        l.push_back(actual);
        actual.clear();
      } else {
        actual += bytes[i];
      }
    }
    return l;
  }
  // The diagram file read back by the section reader.
  TSeccion relee(const std::string& nombre) const {
    TSeccion d;
    d.carpeta_seccion = sistema() + "\\";
    d.nombre_archivo = nombre;
    d.materiales.carpeta = sistema();
    EXPECT_TRUE(d.LeeArchivoSec(false, "", false, false));
    return d;
  }
  static std::string pt(double y, double z) {
    return formatea_cientifico(y) + " " + formatea_cientifico(z);
  }

  TSeccion s;
  TReales ey, ez;
  TAlfaNum et;
};

TEST_F(DiagramasEnSeccion, PlanoDeDeformacionArchivoEtiquetasYRelectura) {
  // s = 1, eA = -3.5e-3 at zA = 0, eB = 10e-3 at zB = 1, neutral axis at 0.25; bars at 0.1, 0.9.
  const double eA = -0.0035, eB = 0.01, zN = 0.25, zS = 0.1, zI = 0.9;
  EscribeSeccionZebPDef(s, "PD", 1.0, zN, eA, eB, zI, zS, 0.0, 1.0, ey, ez, et);
  const double k = 0.33 / 0.0035;
  const double eS = eA * (zN - zS) / zN, eI = eB * (zI - zN) / (1.0 - zN);
  const std::string blancos(22, ' ');
  const Lineas esperadas = {
      "Zeb 3.0", "**SECCION ", "PD", "PDef", "3" + std::string(24, ' ') + "numero de partes",
      "X  0" + blancos + "Plano de deformación", "5", pt(-k * eA, 0), pt(0, 0), pt(0, 1),
      pt(-k * eB, 1), pt(-k * eA, 0), "0 0", "DUMMY",
      "X  0" + blancos + "Armadura Superior", "4", pt(-k * eS, zS), pt(0, zS), pt(0, zS),
      pt(-k * eS, zS), "0 0", "DUMMY",
      "X  0" + blancos + "Armadura Inferior", "4", pt(-k * eI, zI), pt(0, zI), pt(0, zI),
      pt(-k * eI, zI), "0 0", "DUMMY"};
  Lineas escritas = lineas_de("PD.sec");
  // The accented title is stored in Windows-1252.
  ASSERT_EQ(escritas.size(), esperadas.size());
  EXPECT_EQ(escritas[5], "X  0" + blancos + "Plano de deformaci\xF3n");
  escritas[5] = esperadas[5];
  EXPECT_EQ(escritas, esperadas);

  ASSERT_GE(et.size(), 4u);
  EXPECT_EQ(et[0], "-3.500");
  EXPECT_EQ(et[1], formatea_fijo(eS * 1000, 3, 1));
  EXPECT_EQ(et[2], formatea_fijo(eI * 1000, 3, 1));
  EXPECT_EQ(et[3], "10.000");
  EXPECT_NEAR(ey[0], -1.05 * k * eA, 1e-12);
  EXPECT_NEAR(ey[1], -k * eS / 2, 1e-12);
  EXPECT_NEAR(ez[2], zI, 1e-12);
  EXPECT_NEAR(ey[3], -1.05 * k * eB, 1e-12);

  const TSeccion d = relee("PD");
  EXPECT_EQ(d.datos.tipo, "PDef");
  ASSERT_EQ(d.datos.num_partes, 3);
  EXPECT_EQ(d.datos.partes[1].num_puntos, 5);
  EXPECT_EQ(d.datos.partes[2].num_puntos, 4);
  EXPECT_EQ(d.datos.partes[1].material, "DUMMY");
  EXPECT_NEAR(d.datos.partes[1].y[4], -k * eB, 1e-9);
  EXPECT_NEAR(d.datos.partes[3].z[1], zI, 1e-12);
}

TEST_F(DiagramasEnSeccion, PlanoDeDeformacionCasosLimite) {
  // Reinforcement on the extreme fibres: empty labels 1 and 2.
  EscribeSeccionZebPDef(s, "PD", 1.0, 0.4, -0.002, 0.003, 1.0, 0.0, 0.0, 1.0, ey, ez, et);
  EXPECT_EQ(et[1], "");
  EXPECT_EQ(et[2], "");
  EXPECT_EQ(et[0], "-2.000");

  // eA = 0: every width is 0 and every label lies on the axis.
  EscribeSeccionZebPDef(s, "PD0", 1.0, 0.0, 0.0, 0.003, 0.9, 0.1, 0.0, 1.0, ey, ez, et);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ey[i], 0.0) << i;
  const TSeccion d = relee("PD0");
  for (int p = 1; p <= 3; ++p)
    for (int k = 1; k <= d.datos.partes[p].num_puntos; ++k) EXPECT_EQ(d.datos.partes[p].y[k], 0.0);

  // Neutral axis on a fibre: the reinforcement strains come from the other side of the plane,
  // never from a division by zero.
  EscribeSeccionZebPDef(s, "PDN", 1.0, 0.0, -0.001, 0.004, 0.75, 0.5, 0.0, 1.0, ey, ez, et);
  EXPECT_EQ(et[1], "2.000");  // 0.004 * 0.5
  EXPECT_EQ(et[2], "3.000");
  EscribeSeccionZebPDef(s, "PDN", 1.0, 1.0, -0.002, 0.0, 0.75, 0.5, 0.0, 1.0, ey, ez, et);
  EXPECT_EQ(et[1], "-1.000");
  EXPECT_EQ(et[2], "-0.500");
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(std::isfinite(ey[i])) << i;
  // Both fibres on the axis: the bars carry no strain.
  EscribeSeccionZebPDef(s, "PDN", 1.0, 0.0, 0.0, 0.0, 0.75, 0.5, 0.0, 0.0, ey, ez, et);
  EXPECT_EQ(et[1], "0.000");
  EXPECT_EQ(et[2], "0.000");
}

TEST_F(DiagramasEnSeccion, BloqueDeTensionesDelHormigon) {
  // h = 1, neutral axis at 0.5 under the strain -0.0035 at z = 0: the upper half is compressed.
  EscribeSeccionZebPten(s, "PT", 1.0, 0.5, -0.0035, 25.0, ey, ez, et);
  const Lineas l = lineas_de("PT.sec");
  ASSERT_GE(l.size(), 5u);
  EXPECT_EQ(l[3], "Pten");
  EXPECT_EQ(l[4], "20" + std::string(24, ' ') + "numero de partes");
  EXPECT_EQ(l[5], "X " + formatea_cientifico(0.0));
  EXPECT_EQ(l[6], "2");
  EXPECT_EQ(l[8], pt(0, 1));
  EXPECT_EQ(l.size(), 5u + 6 + 19 * 8);
  // Stress at z = 0: -20 MPa (the plateau of the law).
  EXPECT_EQ(et[0], "-20.0");
  EXPECT_NEAR(ez[0], -0.107, 1e-12);
  EXPECT_EQ(ey[0], 0.0);

  const TSeccion d = relee("PT");
  ASSERT_EQ(d.datos.num_partes, 20);
  // Widths: -0.2 h sigma / 25 MPa, scale 1 as no band is wider than the depth; band 19 ends at z = 0.
  const parte& ultima = d.datos.partes[20];
  ASSERT_GE(ultima.num_puntos, 4);  // the reader closes the band
  EXPECT_NEAR(ultima.y[3], 0.2 * 20.0 / 25.0, 1e-9);
  EXPECT_NEAR(ultima.z[3], 0.0, 1e-12);
  EXPECT_NEAR(d.datos.partes[2].y[2], 0.0, 1e-12);  // at r = h the strain is tensile: no stress

  // A tiny reference stress makes the bands wider than the depth: the widest is fitted to h / 2.
  EscribeSeccionZebPten(s, "PT2", 1.0, 0.5, -0.0035, 1.0, ey, ez, et);
  const TSeccion d2 = relee("PT2");
  EXPECT_NEAR(d2.datos.partes[20].y[3], 0.5, 1e-9);
  // A reference stress of 0 takes the windows' 25 MPa instead of dividing by zero.
  EscribeSeccionZebPten(s, "PT3", 1.0, 0.5, -0.0035, 0.0, ey, ez, et);
  EXPECT_NEAR(relee("PT3").datos.partes[20].y[3], 0.16, 1e-9);
  // Neutral axis at z = 0 (d = 0): a uniform strain, no division by zero.
  EscribeSeccionZebPten(s, "PT4", 1.0, 0.0, -0.0035, 25.0, ey, ez, et);
  const TSeccion d4 = relee("PT4");
  for (int p = 2; p <= 20; ++p) EXPECT_NEAR(d4.datos.partes[p].y[2], 0.16, 1e-9) << p;
}

TEST_F(DiagramasEnSeccion, BloqueSinTensionesTieneAnchoNulo) {
  // A law without stress at any level (no branch points).
  s.materiales.leyes[1] = ecuacion_constitutiva{};
  EscribeSeccionZebPten(s, "PT", 1.0, 0.5, -0.0035, 25.0, ey, ez, et);
  const TSeccion d = relee("PT");
  for (int p = 2; p <= 20; ++p)
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(d.datos.partes[p].y[k], 0.0) << p << " " << k;
  EXPECT_EQ(et[0], "0.0");
}

TEST_F(DiagramasEnSeccion, TensionesDeArmaduras) {
  struct Caso {
    double ta, tb, wa, wb;
    std::string texto_a, texto_b;
  };
  // h = 1: the larger stress in magnitude takes 0.33, positive stresses to negative y.
  const Caso casos[] = {
      {400.0, -200.0, -0.33, 0.165, "400.00", "-200.00"},
      {-100.0, 300.0, 0.11, -0.33, "-100.00", "300.00"},
      {100.0, -300.0, -0.11, 0.33, "100.00", "-300.00"},  // the sign follows the stress
      {0.0, -50.0, 0.0, 0.33, "", "-50.00"},
      {0.0, 0.0, 0.0, 0.0, "", "0.00"},  // both zero: nothing drawn
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ta);
    SCOPED_TRACE(c.tb);
    EscribeSeccionZebPtenArmadura(s, "PA", 1.0, 0.9, 0.1, c.ta, c.tb, ey, ez, et);
    const Lineas l = lineas_de("PA.sec");
    ASSERT_EQ(l.size(), 5u + 3 * 6);
    EXPECT_EQ(l[5], "X  0");
    EXPECT_EQ(l[11], "X  " + formatea_cientifico(0.9));
    EXPECT_EQ(l[17], "X  " + formatea_cientifico(0.9));
    EXPECT_EQ(l[13], pt(0, 0.9));
    EXPECT_EQ(l[20], pt(0, 0.9));
    const TSeccion d = relee("PA");
    ASSERT_EQ(d.datos.num_partes, 3);
    EXPECT_NEAR(d.datos.partes[2].y[2], c.wa, 1e-12);
    EXPECT_NEAR(d.datos.partes[3].y[1], c.wb, 1e-12);
    EXPECT_EQ(et[0], c.texto_a);
    EXPECT_EQ(et[1], c.texto_b);
    EXPECT_NEAR(ey[0], c.wa / 2, 1e-12);
    EXPECT_NEAR(ez[0], 0.8 * 0.9 - 0.1, 1e-12);
    EXPECT_NEAR(ey[1], 0.6 * c.wb, 1e-12);
    EXPECT_NEAR(ez[1], 0.8, 1e-12);
  }
}

TEST_F(DiagramasEnSeccion, DiagramaQueNoSePuedeEscribirAvisaUnaVezYNoDejaNada) {
  // A folder that does not exist: the creation's message, then the request ends (no second
  // message from writes to a file that is not open).
  s.carpeta_seccion = sistema() + "\\NoExiste\\";
  EXPECT_THROW(EscribeSeccionZebPtenArmadura(s, "PA", 1.0, 0.9, 0.1, 1.0, 1.0, ey, ez, et),
               Detencion);
  ASSERT_EQ(avisos().textos().size(), 1u);
  EXPECT_EQ(avisos().textos()[0],
            "Error numero 3 (no existe la carpeta) en la creación del fichero " +
                ruta_pantalla(sistema() + "\\NoExiste\\PA.sec"));

  // A write that fails half-way (a full disk) leaves no half diagram: the file, here a link to
  // the full device, is removed (only the link goes).
  std::error_code ec;
  std::filesystem::create_symlink("/dev/full", host("PT.sec"), ec);
  if (ec) GTEST_SKIP() << "no se puede enlazar /dev/full";
  s.carpeta_seccion = sistema() + "\\";
  EXPECT_THROW(EscribeSeccionZebPten(s, "PT", 1.0, 0.5, -0.0035, 25.0, ey, ez, et), ErrorES);
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(host("PT.sec"))));
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

}  // namespace
