// Pier type sections, pier definitions and cap-beams of the bridge project data file, over the
// fixtures cpa/pilas_tipos.CPA (five types: solid and hollow circles, solid and hollow rectangles,
// a polygon; two cap-beams; three supports) and cpa/pilas_octogonal.sec (the polygonal type's
// section file: an octagon 2 x 2 with 0.5 chamfers, eight bars and the pivot fibre). Malformed
// variants change single lines of the fixtures. Properties are checked against closed forms: the
// gross areas and second moments of circles and rectangles, Bredt's formula for hollow shafts,
// pi D^4/32 for a solid circle and the interpolation table of the torsion coefficient of a solid
// rectangle (0.141 for a square ... 0.333 above a ratio of 10). The pier sections are read back through the
// section reader; their circles are polygons, so they are held to the deficit of the inscribed
// polygon.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/cp1252.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"
#include "section/materiales.hpp"
#include "section/pilas_secciones_tipo.hpp"
#include "section/plantillas_accidentales.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/servicios.hpp"

namespace {


const std::filesystem::path kRaiz =
    (std::filesystem::path(DATOS_PRUEBA) / ".." / ".." / "..").lexically_normal();
const std::filesystem::path kDatosCpa = kRaiz / "common" / "tests" / "data" / "cpa";

const std::string kSP =
    " de pila en **PILAS_SECCIONES_TIPO en lee_pilas_secciones_tipo - Unidad lstleedp";
const std::string kSD = " en **DEFINICION_PILAS en lee_definicion_pilas - Unidad lstleedp";
const std::string kCarg = " en [CARGADERO TIPO PTE VIGAS m]";

std::string lee_todo(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Pairs of texts: each `first` replaced by its `second` (once).
using Cambios = std::vector<std::pair<std::string, std::string>>;

// Headless services that can act when a dialog is shown (the user copying a file meanwhile).
class Servicios : public ui::ServiciosRegistrados {
 public:
  std::function<void()> al_preguntar;
  int dialogo_mensaje(const std::string& texto, ui::TipoMensaje tipo,
                      ui::BotonesMensaje botones) override {
    if (al_preguntar) al_preguntar();
    return ui::ServiciosRegistrados::dialogo_mensaje(texto, tipo, botones);
  }
};

// Deficit of the polygon of n sides inscribed in a circle: 1 - polygon/circle, of the area
// (potencia 2) or of the second moment (potencia 4).
double deficit_poligono(int n, int potencia) {
  const double a = 2 * std::numbers::pi / n;
  return potencia == 2 ? 1 - std::sin(a) / a : 1 - std::sin(a) * (2 + std::cos(a)) / (3 * a);
}

struct Bruta {
  double area = 0, iy = 0, iz = 0;
};

// Gross concrete properties of a section read back: bars and the pivot fibre weigh nothing, every
// other part 1.
Bruta propiedades_brutas(const seccion& sec, ecuaciones leyes) {
  for (int i = 1; i <= sec.num_partes; ++i) {
    const char16_t t = sec.partes[i].tipo;
    leyes[sec.partes[i].ley].modulo = (t == u'P' || t == u'f') ? 0.0 : 1.0;
  }
  Bruta b;
  double yc = 0, zc = 0;
  calcula_propiedades_seccion(sec, leyes, yc, zc, b.area, b.iy, b.iz);
  return b;
}

class PilasSeccionesTipo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(&servicios_);
    CarpetaProyecto = sistema() + "\\";
    BaseObra = sistema("obra");
    NombreObra = "obra";
    CarpetaPrograma = ruta_sistema(kRaiz / "data");
    ArchivoDatos = sistema("pilas_tipos.CPA");
  }
  void TearDown() override {
    ui::instala_servicios(nullptr);
    PruebaConCarpeta::TearDown();
  }

  // The project data file with whole lines changed, and the polygonal type's section file in the
  // project's sections folder with texts changed (none when `con_poligonal` is false).
  void prepara(const Cambios& cpa = {}, const Cambios& sec = {}, bool con_poligonal = true) {
    std::string bytes = lee_todo(kDatosCpa / "pilas_tipos.CPA");
    for (const auto& [de, a] : cpa) {
      const auto p = bytes.find("\r\n" + de + "\r\n");
      ASSERT_NE(p, std::string::npos) << de;
      bytes.replace(p + 2, de.size(), a);
    }
    escribe_bytes("pilas_tipos.CPA", bytes);
    if (!con_poligonal) return;
    bytes = lee_todo(kDatosCpa / "pilas_octogonal.sec");
    for (const auto& [de, a] : sec) {
      const auto p = bytes.find(utf8_a_cp1252(de));
      ASSERT_NE(p, std::string::npos) << de;
      bytes.replace(p, utf8_a_cp1252(de).size(), utf8_a_cp1252(a));
    }
    escribe_bytes("Secciones/PilaOctogonal.sec", bytes);
  }
  void lee() { lee_pilas_secciones_tipo(ArchivoDatos, n_, pilas_); }

  // Runs a reading that should halt: the last message shown, "" when it did not halt.
  std::string detencion(const std::function<void()>& lectura) {
    servicios_.pedidos.clear();
    try {
      lectura();
    } catch (const Detencion&) {
      const auto textos = servicios_.avisos();
      return textos.empty() ? "(sin mensaje)" : textos.back();
    }
    return "";
  }
  std::vector<std::string> mensajes() const { return servicios_.avisos(); }

  // A pier section file of the project read back by the section reader.
  void lee_seccion(const std::string& nombre, seccion& sec, ecuaciones& leyes) const {
    lee_seccion_y_materiales(CarpetaProyecto + "Secciones", CarpetaProyecto + "Materiales", nombre,
                             sec, leyes);
  }

  Servicios servicios_;
  int n_ = 0;
  TSeccionesPila pilas_;
};

TEST_F(PilasSeccionesTipo, LeeCadaTipoConSusContornosYPropiedades) {
  prepara();
  lee();
  ASSERT_EQ(n_, 5);
  EXPECT_TRUE(mensajes().empty()) << mensajes().front();
  // The polygonal type takes its file's name; TituloObra keeps the name of its type line.
  const std::vector<std::string> nombres = {"SeccionTipo_1", "PILA_HUECA", "SeccionTipo_3",
                                            "SeccionTipo_4", "PilaOctogonal"};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(pilas_[k].nombre, nombres[k - 1]);
  EXPECT_EQ(TituloObra, "PILA_POLI");

  // Properties of one shaft: gross area, Iy, Iz and torsion constant.
  struct Caso {
    int k, tipo;
    double area, iy, iz, j;
  };
  const double iy_hueco = std::numbers::pi / 64 * (std::pow(2.5, 4) - std::pow(1.5, 4));
  const Caso casos[] = {
      {1, 0, std::numbers::pi, std::numbers::pi / 4, std::numbers::pi / 4, std::numbers::pi * 16 / 32},
      // Bredt: mean diameter 2, wall 0.5: 4 (pi)^2 / (2 pi / 0.5).
      {2, 0, std::numbers::pi / 4 * (2.5 * 2.5 - 1.5 * 1.5), iy_hueco, iy_hueco, std::numbers::pi},
      {3, 1, 2.0, 2.0 / 12, 8.0 / 12, coeficiente_torsion_rectangulo(2, 1) * 2},
      // Bredt: mean 1.5 x 0.75, walls 0.5 along the depth and 0.25 along the width.
      {4, 1, 1.5, (2 * 1 - 1 * 0.125) / 12, (1 * 8 - 0.5 * 1) / 12,
       4 * 1.125 * 1.125 / (2 * 0.75 / 0.5 + 2 * 1.5 / 0.25)},
  };
  for (const Caso& c : casos) {
    const seccion_pila& p = pilas_[c.k];
    EXPECT_EQ(p.tipo, c.tipo) << c.k;
    EXPECT_NEAR(p.area, c.area, 1e-12) << c.k;
    EXPECT_NEAR(p.inercia_y, c.iy, 1e-12) << c.k;
    EXPECT_NEAR(p.inercia_z, c.iz, 1e-12) << c.k;
    EXPECT_NEAR(p.inercia_torsion, c.j, 1e-12) << c.k;
  }

  // Circles: the points on the circle from (-r, 0), two bars a side; the void's own contour.
  const seccion_pila& c1 = pilas_[1];
  EXPECT_EQ(c1.num_puntos_exterior, 12);
  EXPECT_EQ(c1.num_puntos_interior, 0);
  EXPECT_DOUBLE_EQ(c1.x_exterior[1], -1.0);
  EXPECT_DOUBLE_EQ(c1.y_exterior[1], 0.0);
  EXPECT_NEAR(c1.x_exterior[4], 0.0, 1e-15);
  EXPECT_DOUBLE_EQ(c1.y_exterior[4], 1.0);
  for (int j = 1; j <= 12; ++j) EXPECT_EQ(c1.barras_exterior[j], 2) << j;
  EXPECT_DOUBLE_EQ(c1.diametro_barras, 0.032);
  EXPECT_EQ(c1.num_fustes, 1);
  EXPECT_EQ(c1.tipo_dintel, 0);  // no pier cap without ModoPilas
  const seccion_pila& c2 = pilas_[2];
  EXPECT_EQ(c2.num_puntos_exterior, 16);
  EXPECT_EQ(c2.num_puntos_interior, 12);
  EXPECT_DOUBLE_EQ(c2.x_interior[1], -0.75);
  EXPECT_EQ(c2.barras_interior[12], 2);
  EXPECT_DOUBLE_EQ(c2.diametro_barras, 0.025);  // none given
  EXPECT_EQ(c2.num_fustes, 2);
  EXPECT_DOUBLE_EQ(c2.separacion_fustes, 6.0);

  // Rectangles: corners from (-b/2, -h/2), bars by face; the void's corners and bars.
  const seccion_pila& r = pilas_[4];
  EXPECT_EQ(r.num_puntos_exterior, 4);
  EXPECT_EQ((std::vector{r.x_exterior[1], r.y_exterior[1], r.x_exterior[3], r.y_exterior[3]}),
            (std::vector{-1.0, -0.5, 1.0, 0.5}));
  EXPECT_EQ(r.num_puntos_interior, 4);
  EXPECT_EQ((std::vector{r.x_interior[1], r.y_interior[1], r.x_interior[3], r.y_interior[3]}),
            (std::vector{-0.5, -0.25, 0.5, 0.25}));
  EXPECT_EQ((std::vector{r.barras_exterior[1], r.barras_exterior[2], r.barras_exterior[3],
                         r.barras_exterior[4]}),
            (std::vector{6, 4, 6, 4}));
  EXPECT_EQ((std::vector{r.barras_interior[1], r.barras_interior[2], r.barras_interior[3],
                         r.barras_interior[4]}),
            (std::vector{4, 3, 4, 3}));
  EXPECT_DOUBLE_EQ(r.diametro_barras, 0.02);
  EXPECT_TRUE(r.con_cargadero);  // no catalogue without LeeCargaderos
  EXPECT_EQ(r.nombre_cargadero, "carg2");
  EXPECT_EQ(r.indice_cargadero, 0);
  EXPECT_EQ(pilas_[3].num_puntos_interior, 0);
  EXPECT_FALSE(pilas_[3].con_cargadero);

  // The polygon: contour and bars from its file, area and Iy from the line after "ficticio", Iz
  // of the homogenised section: the octagon (square 2 x 2 less four corners of legs 0.5, each
  // with the integral of y^2 (0.125/6)(0.25 + 1 + 1 + 0.5 + 1 + 0.5)) and the eight bars of
  // 0.025 at |y| 0.4 and 0.9 weighed by the steel's modulus over the concrete's.
  const seccion_pila& p = pilas_[5];
  EXPECT_EQ(p.num_puntos_exterior, 8);
  EXPECT_EQ(p.num_puntos_interior, 0);
  EXPECT_EQ((std::vector{p.x_exterior[1], p.y_exterior[1], p.x_exterior[8], p.y_exterior[8]}),
            (std::vector{-0.5, -1.0, -1.0, -0.5}));
  for (int j = 1; j <= 8; ++j) EXPECT_EQ(p.barras_exterior[j], j % 2 == 1 ? 3 : 2) << j;
  EXPECT_DOUBLE_EQ(p.ancho, 2.0);
  EXPECT_DOUBLE_EQ(p.canto, 2.0);
  EXPECT_DOUBLE_EQ(p.area, 3.5);
  EXPECT_DOUBLE_EQ(p.inercia_y, 0.97917);
  ecuacion_constitutiva hormigon, acero;
  lee_material_procedural(CarpetaProyecto + "Materiales", "HA-30.MAT", hormigon);
  lee_material_procedural(CarpetaProyecto + "Materiales", "B-500-S.MAT", acero);
  const double octogono = 4.0 / 3.0 - 4 * (0.125 / 6) * 4.25;
  const double barras =
      acero.modulo / hormigon.modulo * std::numbers::pi * 0.025 * 0.025 / 4 * 4 * (0.4 * 0.4 + 0.9 * 0.9);
  EXPECT_NEAR(p.inercia_z, octogono + barras, 1e-9);
  EXPECT_DOUBLE_EQ(p.inercia_torsion, 0.35);
  EXPECT_DOUBLE_EQ(p.bw, 0.8);
  EXPECT_DOUBLE_EQ(p.hw, 1.2);

  // The job: both material folders filled from the templates, the project file with every type.
  for (const char* m :
       {"Materiales/HA-50.MAT", "Materiales/ficticio.MAT", "MaterialesAcc/HA-40.MAT",
        "MaterialesAcc/B-400-S.MAT", "MaterialesAcc/ficticio.MAT"})
    EXPECT_TRUE(std::filesystem::exists(host(m))) << m;
  EXPECT_EQ(lee_bytes("MaterialesAcc/HA-30.MAT"),
            lee_todo(kRaiz / "data" / "MaterialesAcc" / "HA-30.MAT"));
  EXPECT_FALSE(std::filesystem::exists(host("MaterialesAcc/HA-45.MAT")));
  EXPECT_TRUE(std::filesystem::is_directory(host("Resultados")));
  const std::string ehe = lee_bytes("obra.EHE");
  for (const std::string& nombre : nombres)
    EXPECT_NE(ehe.find("\r\n" + nombre + "\r\n"), std::string::npos) << nombre;
  // The user's polygonal file is not rewritten.
  EXPECT_EQ(lee_bytes("Secciones/PilaOctogonal.sec"), lee_todo(kDatosCpa / "pilas_octogonal.sec"));
}

TEST_F(PilasSeccionesTipo, LasSeccionesEscritasSeLeenDeVueltaConSusPropiedades) {
  prepara();
  lee();
  ASSERT_EQ(n_, 5);
  struct Caso {
    int k;
    int lados;  // sides of the polygons standing for the circles, one fewer than the outer bars
    double area, inercia;
  };
  const Caso casos[] = {
      {1, 11, std::numbers::pi / 4 * 4, std::numbers::pi / 64 * 16},
      {2, 15, std::numbers::pi / 4 * (2.5 * 2.5 - 1.5 * 1.5), std::numbers::pi / 64 * (std::pow(2.5, 4) - std::pow(1.5, 4))},
      {3, 0, 2.0 * 1.0, 2.0 * 1.0 / 12},
      {4, 0, 2.0 * 1.0 - 1.0 * 0.5, (2.0 * 1.0 - 1.0 * 0.125) / 12},
  };
  for (const Caso& c : casos) {
    const seccion_pila& p = pilas_[c.k];
    seccion sec;
    ecuaciones leyes;
    lee_seccion(p.nombre, sec, leyes);
    EXPECT_EQ(sec.partes[1].material, "HA-30") << c.k;
    const Bruta b = propiedades_brutas(sec, leyes);
    // A circle's polygon falls short of it by at most the deficit of the outer circle's polygon.
    const double exterior_a = c.lados ? std::numbers::pi / 4 * p.ancho * p.ancho : 0.0;
    const double exterior_i = c.lados ? std::numbers::pi / 64 * std::pow(p.ancho, 4) : 0.0;
    const double tol_a = c.lados ? exterior_a * deficit_poligono(c.lados, 2) * 1.01 : 1e-9;
    const double tol_i = c.lados ? exterior_i * deficit_poligono(c.lados, 4) * 1.01 : 1e-9;
    EXPECT_NEAR(b.area, c.area, tol_a) << c.k;
    EXPECT_NEAR(b.iy, c.inercia, tol_i) << c.k;
    // The writer's property line: the area and Iy of the type.
    EXPECT_NEAR(sec.cierre_reales[1], p.area, 5e-5) << c.k;
    EXPECT_NEAR(sec.cierre_reales[6], p.inercia_y, 5e-6) << c.k;
  }
}

TEST_F(PilasSeccionesTipo, NombresYReferenciasACargaderos) {
  LeeCargaderos = 1;
  struct Caso {
    std::string linea, nombre;
    bool cargadero;
    std::string cargadero_nombre;
    int indice;
  };
  const Caso casos[] = {
      {"0", "SeccionTipo_1", false, "", 0},
      {"0 PILA_A", "PILA_A", false, "", 0},
      {"0 C 'CARG1'", "SeccionTipo_1", true, "CARG1", 1},
      {"0 c 'Carg2'", "SeccionTipo_1", true, "Carg2", 2},
      {"0 C 'OTRO'", "SeccionTipo_1", true, "OTRO", 0},
      {"0 C CARG1", "SeccionTipo_1", false, "", 0},
      {"0 X 'CARG1'", "SeccionTipo_1", false, "", 0},
  };
  for (const Caso& c : casos) {
    std::filesystem::remove_all(host("secciones"));
    prepara({{"0", c.linea}, {"5", "1"}}, {}, false);
    lee();
    const seccion_pila& p = pilas_[1];
    EXPECT_EQ(p.nombre, c.nombre) << c.linea;
    EXPECT_EQ(TituloObra, c.nombre) << c.linea;
    EXPECT_EQ(p.con_cargadero, c.cargadero) << c.linea;
    EXPECT_EQ(p.nombre_cargadero, c.cargadero_nombre) << c.linea;
    EXPECT_EQ(p.indice_cargadero, c.indice) << c.linea;
    // The cap-beams' writer made the folder as "secciones": names are matched without case.
    EXPECT_TRUE(existe_archivo(CarpetaProyecto + "Secciones\\" + c.nombre + ".SEC")) << c.linea;
  }
}

TEST_F(PilasSeccionesTipo, CabezalesConModoPilas) {
  ModoPilas = 1;
  prepara();
  lee();
  EXPECT_EQ(mensajes(),
            std::vector<std::string>{
                "Error en la definición del tipo de dintel.Se adopta tipo 0=sin dintel"});
  struct Caso {
    int k, tipo;
    double longitud, d1, d2, d3, d4;
  };
  const Caso casos[] = {{1, 1, 3.5, 0.4, 0.6, 0, 0},
                        {2, 0, 0, 0, 0, 0, 0},
                        {3, 0, 0, 0, 0, 0, 0},
                        {4, 3, 4.0, 0.5, 0.7, 0.9, 1.1}};
  for (const Caso& c : casos) {
    const seccion_pila& p = pilas_[c.k];
    EXPECT_EQ(p.tipo_dintel, c.tipo) << c.k;
    EXPECT_EQ((std::vector{p.longitud_dintel, p.d1, p.d2, p.d3, p.d4}),
              (std::vector{c.longitud, c.d1, c.d2, c.d3, c.d4}))
        << c.k;
  }
  EXPECT_DOUBLE_EQ(pilas_[2].separacion_fustes, 6.0);

  // A pier cap of type 2 reads its third parameter; a missing one halts.
  prepara({{"1 d 3 4.0 0.5 0.7 0.9 1.1", "1 D 2 4.0 0.5 0.7 0.9"}});
  lee();
  EXPECT_EQ(pilas_[4].tipo_dintel, 2);
  EXPECT_DOUBLE_EQ(pilas_[4].d3, 0.9);
  prepara({{"1 d 3 4.0 0.5 0.7 0.9 1.1", "1 D 3 4.0 0.5 0.7 0.9"}});
  EXPECT_EQ(detencion([&] { lee(); }),
            "Cabecera **PILAS_SECCIONES_TIPO: Error en lectura de parámetro d4 de dintel");
}

TEST_F(PilasSeccionesTipo, MensajesYDetencionesDeLosTipos) {
  const std::string grande =
      "El aligeramiento de la pila es mayor que la propia sección Revise el archivo de datos";
  struct Caso {
    Cambios cpa;
    std::string mensaje;
  };
  const Caso casos[] = {
      {{{"**PILAS_SECCIONES_TIPO", "**PILAS"}},
       "No se encontró **PILAS_SECCIONES_TIPO en " + ruta_pantalla(sistema("pilas_tipos.CPA"))},
      {{{"5", "cinco"}},
       "Error al leer el número de tipos de secciones de pilas en **PILAS_SECCIONES_TIPO en "
       "lee_pilas_secciones_tipo - Unidad lstleedp"},
      {{{"5", "101"}},
       "Número de tipos de secciones de pilas no válido en **PILAS_SECCIONES_TIPO: 101 (máximo "
       "100)"},
      {{{"0", "x"}}, "Error al leer el tipo 1" + kSP},
      {{{"0", "3 PILA"}},
       "El tipo de pila 3 no está definido Los tipos definidos son: 0: fustes circulares "
       "                         1: fustes rectangulares "
       "                         2: fustes poligonales Revise el archivo de datos"},
      {{{"2.0", "dos"}}, "Error al leer el diámetro exterior del tipo 1" + kSP},
      {{{"0", "0 X Y"}, {"0", "uno"}}, "Error al leer el diámetro interior del tipo 1" + kSP},
      {{{"12 0.032", "doce"}},
       "Error al leer el número de barras longitudinales en el perímetro exterior en el tipo 1" +
           kSP},
      {{{"12 0.032", "101 0.032"}},
       "Número de barras longitudinales en el perímetro exterior del tipo 1 no válido en "
       "**PILAS_SECCIONES_TIPO: 101 (máximo 100)"},
      {{{"12", "doce"}},
       "Error al leer el número de barras longitudinales en el perímetro interior en el tipo 2" +
           kSP},
      {{{"12", "-1"}},
       "Número de barras longitudinales en el perímetro interior del tipo 2 no válido en "
       "**PILAS_SECCIONES_TIPO: -1 (máximo 100)"},
      {{{"6.0", "seis"}}, "Error al leer la separación entre fustes del tipo 2" + kSP},
      {{{"2.0 1.0", "dos 1.0"}}, "Error al leer el ancho del tipo 3" + kSP},
      {{{"2.0 1.0", "2.0"}}, "Error al leer el canto del tipo 3" + kSP},
      {{{"0 0", "x 0"}}, "Error al leer el ancho del aligeramiento del tipo 3" + kSP},
      {{{"0 0", "0"}}, "Error al leer el canto del aligeramiento del tipo 3" + kSP},
      {{{"0 0", "2.5 0.5"}}, grande},
      {{{"0 0", "0.5 1.5"}}, grande},
      {{{"6 4 0.025", "seis 4"}},
       "Error al leer el número de barras longitudinales en el ancho exterior en el tipo 3" + kSP},
      {{{"6 4 0.025", "6"}},
       "Error al leer el número de barras longitudinales en el canto exterior en el tipo 3" + kSP},
      {{{"4 3", "x 3"}},
       "Error al leer el número de barras longitudinales en el ancho interior en el tipo 4" + kSP},
      {{{"4 3", "4"}},
       "Error al leer el número de barras longitudinales en el canto interior en el tipo 4" + kSP},
      {{{"1", "uno"}}, "Error al leer el número de fustes en el tipo 3" + kSP},
      {{{"0.35 0.8 1.2", "x 0.8 1.2"}}, "Error al leer la inercia  torsión del tipo 5" + kSP},
      {{{"0.35 0.8 1.2", "0.35 x 1.2"}},
       "Error al leer el ancho frente a esfuerzo cortante bw del tipo 5" + kSP},
      {{{"0.35 0.8 1.2", "0.35 0.8"}},
       "Error al leer el ancho frente a esfuerzo cortante hw del tipo 5" + kSP},
      {{{"**CARACTERISTICAS_MATERIALES", "**CARACTERISTICAS"}},
       "No se encontró **CARACTERISTICAS_MATERIALES en " +
           ruta_pantalla(sistema("pilas_tipos.CPA"))},
  };
  for (const Caso& c : casos) {
    prepara(c.cpa);
    EXPECT_EQ(detencion([&] { lee(); }), c.mensaje) << c.cpa.front().second;
  }

  // A void larger than a circular shaft is reported and the reading goes on.
  prepara({{"1.5", "3.0"}});
  EXPECT_EQ(detencion([&] { lee(); }), "");
  EXPECT_EQ(mensajes(), std::vector<std::string>{grande});
  EXPECT_EQ(n_, 5);
}

TEST_F(PilasSeccionesTipo, ArchivoDeLaSeccionPoligonal) {
  const std::string ruta = CarpetaProyecto + "secciones\\PilaOctogonal.sec";
  // The pivot fibre's part moved before the bars: the line after "ficticio" is a part's head.
  const std::string fibra = "f 0.001\r\n1\r\n0.00000 0.14286\r\n0 0\r\nficticio\r\n";
  // An outline of 101 points (a circle of radius 1).
  std::string puntos = "X 0.000\r\n101\r\n";
  for (int j = 0; j < 101; ++j)
    puntos += std::to_string(std::cos(2 * std::numbers::pi * j / 101)) + " " +
              std::to_string(std::sin(2 * std::numbers::pi * j / 101)) + "\r\n";
  const std::string octogono_puntos =
      "X 0.000\r\n8\r\n-0.50000 -1.00000\r\n0.50000 -1.00000\r\n1.00000 -0.50000\r\n"
      "1.00000 0.50000\r\n0.50000 1.00000\r\n-0.50000 1.00000\r\n-1.00000 0.50000\r\n"
      "-1.00000 -0.50000\r\n";
  struct Caso {
    Cambios sec;
    std::string mensaje;
  };
  const Caso casos[] = {
      // A type that the section reader turns over as it does "Gen", but not the line the pier
      // reader looks for ("Gen " would be a type given with z downwards, and its octagon, drawn
      // with z upwards, would take its area away: the section reader refuses it first).
      {{{"\r\nGen\r\n", "\r\nCir\r\n"}}, "No se encontró Gen en " + ruta_pantalla(ruta)},
      {{{"**Número de redondos en cada cara del contorno exterior", "**Redondos"}},
       "No se encontró **Número de redondos en cada cara del contorno exterior en " +
           ruta_pantalla(ruta)},
      {{{"\r\nficticio\r\n", "\r\nficticio X\r\n"}},
       "No se encontró ficticio en " + ruta_pantalla(ruta)},
      {{{fibra, ""}, {"P 0.025\r\n", fibra + "P 0.025\r\n"}},
       "Error leyendo el área en de la sección " + ruta},
      {{{octogono_puntos, puntos}},
       "Número de puntos del contorno exterior de la sección " + ruta +
           " no válido en **PILAS_SECCIONES_TIPO: 101 (máximo 100)"},
  };
  for (const Caso& c : casos) {
    prepara({}, c.sec);
    EXPECT_EQ(detencion([&] { lee(); }), c.mensaje) << c.sec.front().second;
  }
}

TEST_F(PilasSeccionesTipo, SeccionPoligonalQueFaltaSePideHastaCancelar) {
  const std::string aviso = "Sección poligonal en fase de implementacion";
  const std::string pregunta =
      "Antes de seguir, debe Introducir la Pila tipo PilaOctogonal en el "
      "Zeb y copiarla al directorio" +
      CarpetaProyecto + "secciones\\ - cancelar para salir";
  prepara({}, {}, false);
  // Nothing answered: Cancel.
  EXPECT_EQ(detencion([&] { lee(); }), "Se abandona el programa...");
  const auto dialogos = servicios_.de_clase(ui::ClasePedido::DialogoMensaje);
  ASSERT_EQ(dialogos.size(), 1u);
  EXPECT_EQ(dialogos[0].texto, pregunta);
  EXPECT_EQ(dialogos[0].botones, ui::mbOKCancel);
  EXPECT_EQ(dialogos[0].tipo, ui::TipoMensaje::mtError);
  EXPECT_EQ(mensajes(), (std::vector<std::string>{aviso, "Se abandona el programa..."}));

  // OK while the file is still missing asks again.
  servicios_.respuestas = {ui::mrOk, ui::mrOk, ui::mrCancel};
  EXPECT_EQ(detencion([&] { lee(); }), "Se abandona el programa...");
  EXPECT_EQ(servicios_.de_clase(ui::ClasePedido::DialogoMensaje).size(), 3u);
  EXPECT_EQ(mensajes(),
            (std::vector<std::string>{aviso, aviso, aviso, "Se abandona el programa..."}));

  // The user copies the file and answers OK: the reading goes on.
  servicios_.al_preguntar = [&] {
    escribe_bytes("Secciones/PilaOctogonal.sec", lee_todo(kDatosCpa / "pilas_octogonal.sec"));
  };
  servicios_.respuestas = {ui::mrOk};
  EXPECT_EQ(detencion([&] { lee(); }), "");
  EXPECT_EQ(servicios_.de_clase(ui::ClasePedido::DialogoMensaje).size(), 1u);
  EXPECT_EQ(pilas_[5].num_puntos_exterior, 8);
}

TEST_F(PilasSeccionesTipo, PlantillasQueFaltanSeAvisanYLaLecturaSigue) {
  CarpetaPrograma = sistema("programa");
  prepara({{"5", "1"}}, {}, false);
  EXPECT_EQ(detencion([&] { lee(); }), "");
  // Six persistent concretes, four accidental ones, two steels and the pivot's law, twice.
  const auto textos = mensajes();
  ASSERT_EQ(textos.size(), 16u);
  EXPECT_EQ(textos.front(), "Error 3 (no existe la carpeta) en la apertura del fichero " +
                                ruta_pantalla(CarpetaPrograma + "\\Materiales\\HA-25.MAT"));
  EXPECT_EQ(textos.back(), "Error 3 (no existe la carpeta) en la apertura del fichero " +
                               ruta_pantalla(CarpetaPrograma + "\\MaterialesAcc\\ficticio.MAT"));
  EXPECT_EQ(n_, 1);
  EXPECT_TRUE(std::filesystem::exists(host("Secciones/SeccionTipo_1.SEC")));
}

TEST_F(PilasSeccionesTipo, CatalogoDeCargaderos) {
  prepara();
  TCargaderos c;
  int n = 0;
  lee_cargaderos_tipo(n, c);
  ASSERT_EQ(n, 2);
  EXPECT_EQ(c[1].nombre, "CARG1");
  EXPECT_EQ(c[1].num_secciones, 2);
  EXPECT_EQ(c[1].num_trapecios, 2);
  const TSeccionPorTrapecios& s2 = c[1].secciones[2];
  EXPECT_EQ(s2.nombre, "CARG1_ST2");
  EXPECT_EQ(
      (std::vector{s2.b_sup[1], s2.b_inf[1], s2.canto[1], s2.b_sup[2], s2.b_inf[2], s2.canto[2]}),
      (std::vector{2.4, 2.2, 0.5, 2.2, 1.4, 0.9}));
  EXPECT_EQ(c[1].num_posiciones, 3);
  EXPECT_EQ((std::vector{c[1].posiciones[2], c[1].posiciones[3]}), (std::vector{5.0, 10.0}));
  EXPECT_EQ((std::vector{c[1].tipos_posicion[1], c[1].tipos_posicion[2]}), (std::vector{1, 2}));
  EXPECT_EQ(c[2].secciones[1].nombre, "Carg2_ST1");
  EXPECT_EQ(busca_cargadero(n, c, "carg1"), 1);
  EXPECT_EQ(busca_cargadero(n, c, "CARG2"), 2);
  EXPECT_EQ(busca_cargadero(1, c, "CARG2"), 0);  // only the first n count

  // Each type section is a section file in the concrete of value 12 / 10 (HA-35), read back with
  // the area of its trapezoids.
  copia_archivo(CarpetaPrograma + "\\Materiales\\HA-35.MAT",
                CarpetaProyecto + "Secciones\\HA-35.MAT");
  seccion sec;
  ecuaciones leyes;
  lee_seccion_y_materiales(CarpetaProyecto + "Secciones", CarpetaProyecto + "Secciones",
                           "CARG1_ST1", sec, leyes);
  EXPECT_EQ(sec.partes[1].material, "HA-35");
  EXPECT_NEAR(propiedades_brutas(sec, leyes).area, (2.0 + 1.8) / 2 * 0.5 + (1.8 + 1.2) / 2 * 0.7,
              1e-9);
  EXPECT_TRUE(std::filesystem::exists(host("Secciones/Carg2_ST1.SEC")));

  // A line with too few fields is reported; the conversion that follows halts.
  struct Caso {
    Cambios cpa;
    std::vector<std::string> mensajes;
  };
  const std::string cuenta = "Error leyendo el Número de Cargaderos tipo" + kCarg;
  // This one has no " en" before the header.
  const std::string posicion =
      "Error leyendo la definición de la Posición de las Secciones Tipo" + kCarg.substr(3);
  const Caso casos[] = {
      {{{"[CARGADERO TIPO PTE VIGAS m]", "[CARGADERO]"}},
       {"No se encontró [CARGADERO TIPO PTE VIGAS m] en " +
        ruta_pantalla(sistema("pilas_tipos.CPA"))}},
      {{{"2", ""}}, {cuenta, cuenta}},
      {{{"2", "dos"}}, {cuenta}},
      {{{"2", "11"}},
       {"Número de cargaderos tipo no válido en [CARGADERO TIPO PTE VIGAS m]: 11 "
        "(máximo 10)"}},
      {{{"CARG1 2 2", "CARG1 2"}},
       {"Error leyendo linea del nombre del cargadero" + kCarg,
        "Error leyendo el Número de Trapecios de las secciones tipo" + kCarg}},
      {{{"CARG1 2 2", "CARG1 x 2"}},
       {"Error leyendo el Número de Secciones tipo del cargadero" + kCarg}},
      {{{"CARG1 2 2", "CARG1 21 2"}},
       {"Número de secciones tipo del cargadero CARG1 no válido en [CARGADERO TIPO PTE VIGAS m]: "
        "21 (máximo 20)"}},
      {{{"CARG1 2 2", "CARG1 2 21"}},
       {"Número de trapecios de las secciones tipo del cargadero CARG1 no válido en [CARGADERO "
        "TIPO PTE VIGAS m]: 21 (máximo 20)"}},
      {{{"2.0 1.8 0.5 1.8 1.2 0.7", "2.0 1.8 0.5 1.8 1.2"}},
       {"Error leyendo la definición de una sección del cargadero" + kCarg,
        "Error leyendo el canto del trapecio" + kCarg}},
      {{{"2.0 1.8 0.5 1.8 1.2 0.7", "x 1.8 0.5 1.8 1.2 0.7"}},
       {"Error leyendo el ancho superior del trapecio" + kCarg}},
      {{{"2.0 1.8 0.5 1.8 1.2 0.7", "2.0 1.8 0.5 1.8 x 0.7"}},
       {"Error leyendo el ancho inferior del trapecio" + kCarg}},
      {{{"3", ""}}, {posicion, posicion}},
      {{{"3", "21"}},
       {"Número de posiciones de secciones tipo del cargadero CARG1 no válido en [CARGADERO TIPO "
        "PTE VIGAS m]: 21 (máximo 20)"}},
      {{{"5.0 2", "5.0"}},
       {"Error leyendo el Número de Posiciones de Secciones Tipo el el cargadero" + kCarg,
        "Error leyendo el Tipo de una  sección" + kCarg}},
      {{{"5.0 2", "cinco 2"}}, {"Error leyendo la Posición de una sección Tipo " + kCarg}},
  };
  for (const Caso& k : casos) {
    prepara(k.cpa, {}, false);
    EXPECT_EQ(detencion([&] { lee_cargaderos_tipo(n, c); }), k.mensajes.back())
        << k.cpa.front().second;
    EXPECT_EQ(mensajes(), k.mensajes) << k.cpa.front().second;
  }
}

TEST_F(PilasSeccionesTipo, DefinicionDeLasPilas) {
  prepara({}, {}, false);
  TDefinicionesPilas d;
  d[1].alfa[2] = 9.0;  // a line without alfa clears what was there
  lee_definicion_pilas(ArchivoDatos, d, 2);
  EXPECT_EQ(d[1].num_secciones, 2);
  EXPECT_EQ((std::vector{d[1].cota[1], d[1].cota[2]}), (std::vector{12.0, 0.0}));
  EXPECT_EQ((std::vector{d[1].tipo_seccion[1], d[1].tipo_seccion[2]}), (std::vector{1, 1}));
  EXPECT_DOUBLE_EQ(d[1].altura, 12.0);
  EXPECT_EQ((std::vector{d[1].alfa[1], d[1].alfa[2], d[1].alfa[3], d[1].alfa[4]}),
            (std::vector{0.0, 0.0, 0.0, 0.0}));
  EXPECT_EQ(d[2].num_secciones, 3);
  EXPECT_EQ((std::vector{d[2].tipo_seccion[1], d[2].tipo_seccion[3]}), (std::vector{2, 3}));
  EXPECT_DOUBLE_EQ(d[2].altura, 25.0);
  EXPECT_EQ((std::vector{d[2].alfa[1], d[2].alfa[2], d[2].alfa[3], d[2].alfa[4]}),
            (std::vector{1.5, 2.5, 3.5, 4.5}));
  EXPECT_EQ(d[3].num_secciones, 0);
  EXPECT_DOUBLE_EQ(d[3].altura, 0.0);
  EXPECT_DOUBLE_EQ(d[3].alfa[4], 0.4);

  struct Caso {
    Cambios cpa;
    int vanos;
    std::string mensaje;
  };
  const Caso casos[] = {
      {{{"**DEFINICION_PILAS", "**DEFINICION"}},
       2,
       "No se encontró **DEFINICION_PILAS en " + ruta_pantalla(sistema("pilas_tipos.CPA"))},
      {{{"2 estribo", "dos"}}, 2, "Error al leer el número de secciones del apoyo 1" + kSD},
      {{{"12.0 1", "diez 1"}}, 2, "Error al leer la cota 1 del apoyo 1" + kSD},
      {{{"15.0 3", "15.0"}}, 2, "Error al leer el tipo 2 del apoyo 2" + kSD},
      {{{"2 estribo", "8 estribo"}},
       2,
       "Número de secciones del apoyo 1 no válido en **DEFINICION_PILAS: 8 (máximo 7)"},
      {{}, 45, "Número de apoyos no válido en **DEFINICION_PILAS: 46 (máximo 45)"},
      // Past the last support line the file ends: "**FIN" is no count.
      {{}, 3, "Error al leer el número de secciones del apoyo 4" + kSD},
  };
  for (const Caso& c : casos) {
    prepara(c.cpa, {}, false);
    EXPECT_EQ(detencion([&] { lee_definicion_pilas(ArchivoDatos, d, c.vanos); }), c.mensaje)
        << c.mensaje;
  }
  // Alfa values that are not numbers end the request.
  prepara({{"3 alfa 1.5 2.5 3.5 4.5", "3 Alfa 1.5 dos 3.5 4.5"}}, {}, false);
  EXPECT_THROW(lee_definicion_pilas(ArchivoDatos, d, 2), ErrorConversion);
}

// ---------------------------------------------------------------------------------------------
// Geometry and properties

TEST(PropiedadesPilas, ConstanteDeTorsion) {
  struct Caso {
    int forma, fustes;
    double b, h, bi, hi, j;
  };
  const Caso casos[] = {
      {0, 1, 2.0, 0, 0, 0, std::numbers::pi * 16 / 32},
      {0, 3, 2.0, 0, 0, 0, 3 * std::numbers::pi * 16 / 32},
      // Bredt 4 Am^2 / sum(s / t): mean circle of diameter 2 and wall 0.5.
      {0, 1, 2.5, 0, 1.5, 0, 4 * std::numbers::pi * std::numbers::pi / (2 * std::numbers::pi / 0.5)},
      {0, 1, 2.0, 0, 2.0, 0, 0.0},  // no wall
      // Walls of different thickness: 0.5 along the depth (length 0.75), 0.25 along the width
      // (length 1.5).
      {1, 1, 2.0, 1.0, 1.0, 0.5, 4 * 1.125 * 1.125 / (2 * 0.75 / 0.5 + 2 * 1.5 / 0.25)},
      {1, 2, 3.0, 2.0, 2.6, 1.6, 2 * 4 * std::pow(2.8 * 1.8, 2) / (2 * (1.8 + 2.8) / 0.2)},
      {1, 1, 2.0, 1.0, 2.0, 0.5, 0.0},
      {1, 1, 1.0, 1.0, 0, 0, coeficiente_torsion_rectangulo(1, 1)},
      {1, 1, 1.0, 2.0, 0, 0.5, 2 * coeficiente_torsion_rectangulo(2, 1)},  // solid: bi is 0
      {1, 1, 2.0, 1.0, 0.5, 0, 2 * coeficiente_torsion_rectangulo(2, 1)},
      {2, 1, 2.0, 1.0, 0, 0, 0.0},
  };
  for (const Caso& c : casos)
    EXPECT_NEAR(calcula_inercia_torsion_pila(c.forma, c.fustes, c.b, c.h, c.bi, c.hi), c.j, 1e-12)
        << c.forma << " " << c.b << " " << c.h << " " << c.bi << " " << c.hi;

  // The coefficient's table, k a b^3 with a/b, at its rows, inside them and past its end: each
  // interval is closed at its top, so 1.2 takes the first row's line (0.141 + 0.125 0.2).
  const std::pair<double, double> tabla[] = {
      {1, 0.141},     {1.2, 0.166},  {1.5, 0.1955}, {2, 0.229},           {2.25, 0.239},
      {3, 0.264},     {3.5, 0.2725}, {5, 0.291},    {7.5, 0.291 + 0.0105}, {10, 0.312},
      {10.001, 0.333}, {1e6, 0.333}};
  for (const auto& [r, k] : tabla) {
    EXPECT_NEAR(coeficiente_torsion_rectangulo(r, 1), k, 1e-12) << r;
    EXPECT_DOUBLE_EQ(coeficiente_torsion_rectangulo(1, r), coeficiente_torsion_rectangulo(r, 1));
  }
}

TEST(PropiedadesPilas, PuntosDelCirculoYDimensionesDelContorno) {
  const std::pair<double, double> esperados[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  for (int j = 1; j <= 4; ++j) {
    double x = 9, y = 9;
    calcula_punto_circulo_pila(4, j, x, y, 2.0);
    EXPECT_NEAR(x, esperados[j - 1].first, 1e-15) << j;
    EXPECT_NEAR(y, esperados[j - 1].second, 1e-15) << j;
  }

  // A circle of no points stays at its start instead of dividing by zero.
  double x = 9, y = 9;
  calcula_punto_circulo_pila(0, 1, x, y, 2.0);
  EXPECT_EQ((std::vector{x, y}), (std::vector{-1.0, 0.0}));

  TSeccionesPila s;
  s[3].num_puntos_exterior = 3;
  s[3].x_exterior[1] = -0.5, s[3].y_exterior[1] = 2.0;
  s[3].x_exterior[2] = 1.5, s[3].y_exterior[2] = -1.0;
  s[3].x_exterior[3] = 0.0, s[3].y_exterior[3] = 0.5;
  double ancho = 0, canto = 0;
  calcula_dimensiones_pila_poligonal(3, s, ancho, canto);
  EXPECT_EQ((std::vector{ancho, canto}), (std::vector{2.0, 3.0}));
  calcula_dimensiones_pila_poligonal(1, s, ancho, canto);  // no contour
  EXPECT_EQ((std::vector{ancho, canto}), (std::vector{0.0, 0.0}));
}

TEST(PropiedadesPilas, PropiedadesHomogeneizadasDeUnaSeccion) {
  // A 1 x 2 rectangle of modulus 10 and a 1 x 1 one of modulus 20 beside it (weight 2): area 4,
  // centroid (1, 0.75), Iy = 8/3 + 2/3 - 4 (0.75)^2, Iz = 2/3 + 2 (7/3) - 4.
  for (bool inverso : {false, true}) {
    seccion sec;
    ecuaciones leyes;
    leyes[1].modulo = 10;
    leyes[2].modulo = 20;
    prueba_seccion::anade_rectangulo(sec, 1, 0, 0, 1, 2);
    prueba_seccion::anade_rectangulo(sec, 2, 1, 0, 1, 1);
    if (inverso)
      for (int i = 1; i <= 2; ++i)
        for (int k = 1; k <= 2; ++k) {
          std::swap(sec.partes[i].y[k], sec.partes[i].y[6 - k]);
          std::swap(sec.partes[i].z[k], sec.partes[i].z[6 - k]);
        }
    double yc = 0, zc = 0, area = 0, iy = 0, iz = 0;
    calcula_propiedades_seccion(sec, leyes, yc, zc, area, iy, iz);
    EXPECT_NEAR(area, 4.0, 1e-12) << inverso;
    EXPECT_NEAR(yc, 1.0, 1e-12) << inverso;
    EXPECT_NEAR(zc, 0.75, 1e-12) << inverso;
    EXPECT_NEAR(iy, 8.0 / 3 + 2.0 / 3 - 4 * 0.5625, 1e-12) << inverso;
    EXPECT_NEAR(iz, 2.0 / 3 + 2 * 7.0 / 3 - 4, 1e-12) << inverso;
  }
  seccion sec;
  ecuaciones leyes;
  prueba_seccion::anade_rectangulo(sec, 1, 0, 0, 1, 2);
  double yc, zc, area, iy, iz;
  EXPECT_THROW(calcula_propiedades_seccion(sec, leyes, yc, zc, area, iy, iz), ErrorCalculo);
}

// A 2 x 2 square with a centred 1 x 1 hole 'H', its points run like the square's or the other
// way: the hole takes its area away either way. By hand, A = 4 - 1, centroid at the centre (1, 1),
// Iy = Iz = (2^4 - 1^4) / 12 = 1.25.
TEST(PropiedadesPilas, UnHuecoQuitaSuAreaSeaCualSeaElSentidoDeSusPuntos) {
  for (const bool inverso : {false, true}) {
    SCOPED_TRACE(inverso ? "al revés" : "como el cuadrado");
    seccion sec;
    ecuaciones leyes;
    leyes[1].modulo = 10;
    prueba_seccion::anade_rectangulo(sec, 1, 0, 0, 2, 2);
    parte& hueco = prueba_seccion::anade_rectangulo(sec, 1, 0.5, 0.5, 1, 1);
    hueco.tipo = u'H';
    if (inverso)
      for (int k = 1; k <= 2; ++k) {
        std::swap(hueco.y[k], hueco.y[6 - k]);
        std::swap(hueco.z[k], hueco.z[6 - k]);
      }
    double yc = 0, zc = 0, area = 0, iy = 0, iz = 0;
    calcula_propiedades_seccion(sec, leyes, yc, zc, area, iy, iz);
    EXPECT_NEAR(area, 3.0, 1e-12);
    EXPECT_NEAR(yc, 1.0, 1e-12);
    EXPECT_NEAR(zc, 1.0, 1e-12);
    EXPECT_NEAR(iy, 1.25, 1e-12);
    EXPECT_NEAR(iz, 1.25, 1e-12);
  }
}

// The accidental templates of the program folder are what the writer makes of the laws.
TEST_F(PilasSeccionesTipo, PlantillasAccidentalesDeLaCarpetaDelPrograma) {
  const std::filesystem::path guardadas = kRaiz / "data" / "MaterialesAcc";
  std::filesystem::create_directories(host("M"));
  std::filesystem::create_directories(host("A"));
  escribe_materiales_plantilla(sistema("M"));
  escribe_materiales_plantilla_accidental(sistema("A"), sistema("M"));
  const std::vector<std::string> nombres = {"HA-25",   "HA-30",   "HA-35",   "HA-40",
                                            "B-400-S", "B-500-S", "ficticio"};
  for (const std::string& n : nombres) {
    const std::string fresco = lee_bytes("A/" + n + ".MAT");
    ASSERT_FALSE(fresco.empty()) << n;
    EXPECT_EQ(lee_todo(guardadas / (n + ".MAT")), fresco)
        << n << ": regenerate with genera_materiales data/Materiales data/MaterialesAcc";
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(guardadas),
                          std::filesystem::directory_iterator()),
            static_cast<long>(nombres.size()));

  // Accidental partial factors: concrete 1.2, steel 1.0; the pivot's law as the persistent one.
  ecuacion_constitutiva ha30, b500;
  lee_material_procedural(sistema("A"), "HA-30.MAT", ha30);
  lee_material_procedural(sistema("A"), "B-500-S.MAT", b500);
  EXPECT_DOUBLE_EQ(ha30.tensiones_compresion[11], -25000.0);
  EXPECT_DOUBLE_EQ(ha30.coef_parcial, 1.2);
  EXPECT_DOUBLE_EQ(b500.tensiones_traccion[1], 500000.0);
  EXPECT_DOUBLE_EQ(b500.coef_parcial, 1.0);
  EXPECT_EQ(lee_bytes("A/ficticio.MAT"), lee_bytes("M/ficticio.MAT"));
}

}  // namespace
