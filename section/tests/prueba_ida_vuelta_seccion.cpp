// A section file read, written by the handbook's writer and read again gives the same section:
// for every type the reader knows (turned over or not, its y origin moved or kept, centred or
// not) and every kind of part, the same parts, points, bars, parameters and properties, and a
// second write the same bytes; so does every section file the repository ships. Sections turned or
// mirrored in memory come back turned once; generated parts are written where their points stand.
// Hand values after each round: the hollow
// square 2 x 2 less 1 x 1 (A = 3 m2, Iy = Iz = (2^4 - 1^4)/12 = 1.25 m4) and a circular pier of the
// pier writer: its shaft the regular polygon of n sides, area (n/2) R^2 sin(2 pi/n) and second
// moment (n R^4/24) sin(2 pi/n) (2 + cos(2 pi/n)) (pi D^2/4 and pi D^4/64 as n grows), its bars
// n_s A_s r^2 N/2 by the parallel-axis theorem about the shaft's axis.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/registros_puente.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/constructores_seccion.hpp"
#include "section/escritores_zeb.hpp"
#include "section/escritura_seccion.hpp"
#include "section/lectura_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion.hpp"
#include "section/seccion_pila.hpp"
#include "section/tests/ayuda_lectura_seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace prueba_ida_vuelta {

namespace fs = std::filesystem;
using prueba_seccion::anade_parte;
using prueba_seccion::anade_rectangulo;

constexpr double kPi = std::numbers::pi;

struct Propiedades {
  double area, iy, iz, yg, zg;
};

Propiedades propiedades(const TSeccion& s) {
  return {s.CalculaArea(), s.CalculaInerciaY(), s.CalculaInerciaZ(), s.CalculaYg(0, 0, 0),
          s.CalculaZg(0, 0, 0)};
}

void compara_propiedades(const Propiedades& a, const Propiedades& b, double tolerancia) {
  EXPECT_NEAR(a.area, b.area, tolerancia * std::max(1.0, std::fabs(b.area)));
  EXPECT_NEAR(a.iy, b.iy, tolerancia * std::max(1.0, std::fabs(b.iy)));
  EXPECT_NEAR(a.iz, b.iz, tolerancia * std::max(1.0, std::fabs(b.iz)));
  EXPECT_NEAR(a.yg, b.yg, tolerancia);
  EXPECT_NEAR(a.zg, b.zg, tolerancia);
}

// Part by part: kinds, materials, groups, plate data, counts, parameters and every point or bar.
void compara_secciones(const TSeccion& a, const TSeccion& b) {
  ASSERT_EQ(a.datos.num_partes, b.datos.num_partes);
  EXPECT_EQ(a.datos.tipo, b.datos.tipo);
  for (int k = 1; k <= a.datos.num_partes; ++k) {
    SCOPED_TRACE("parte " + std::to_string(k));
    const parte& p = a.datos.partes[k];
    const parte& q = b.datos.partes[k];
    EXPECT_EQ(p.tipo, q.tipo);
    EXPECT_EQ(p.material, q.material);
    EXPECT_EQ(p.grupo, q.grupo);
    EXPECT_EQ(p.es_chapa, q.es_chapa);
    if (q.es_chapa) {
      EXPECT_EQ(p.chapa_compacta, q.chapa_compacta);
    }
    EXPECT_NEAR(p.predef_eps, q.predef_eps, 1e-15);
    EXPECT_NEAR(p.factor, q.factor, 1e-12);
    EXPECT_EQ(p.num_trapecios, q.num_trapecios);
    EXPECT_NEAR(p.ysup, q.ysup, 1e-9);
    EXPECT_NEAR(p.diametro, q.diametro, 1e-12);
    EXPECT_NEAR(p.radio, q.radio, 1e-9);
    EXPECT_NEAR(p.yc, q.yc, 1e-9);
    EXPECT_NEAR(p.zc, q.zc, 1e-9);
    ASSERT_EQ(p.num_puntos, q.num_puntos);
    ASSERT_EQ(p.num_barras, q.num_barras);
    for (int i = 1; i <= std::max(p.num_puntos, p.num_barras); ++i) {
      EXPECT_NEAR(p.y[i], q.y[i], 1e-9) << i;
      EXPECT_NEAR(p.z[i], q.z[i], 1e-9) << i;
    }
  }
  compara_propiedades(propiedades(a), propiedades(b), 1e-9);
  ASSERT_EQ(a.datos.num_cercos, b.datos.num_cercos);
  for (int c = 0; c < a.datos.num_cercos; ++c) EXPECT_EQ(a.datos.cercos[c], b.datos.cercos[c]) << c;
}

class IdaVueltaSeccion : public PruebaLecturaSeccion {
 protected:
  TSeccion lee(const std::string& nombre, bool centrar) const {
    TSeccion s = nueva("", "");
    s.nombre_archivo = nombre;
    EXPECT_TRUE(s.LeeArchivoSec(centrar, "", false, false));
    return s;
  }
};

// Part k takes the material, its law k read from the section's materials folder.
void ley(TSeccion& s, int k, const std::string& material) {
  s.datos.partes[k].material = material;
  s.materiales.leyes[k].nombre = material;
  s.materiales.LeeMaterial(k);
}

// One part of every kind, with values that the layout's decimals would cut: a concrete block
// with a hole, a trapezoid stack, a steel circle, a ring, a row of bars of 12.5 mm, a fibre, the
// kinds without geometry (F and the lower-case ones) and a slender steel plate with a
// pre-strain, a factor and a group; and two links. The outlines given point by point run so that
// they add their area in the type's frame (counter-clockwise as drawn with z upwards in a "Gen"
// or "Cir" section, downwards in the others). A trapezoid stack is generated downwards from its
// top level, adding its area with z downwards: in a type given with z upwards it takes area
// away, and it stands inside the block, a hole by its winding.
TSeccion todas_las_clases(TSeccion s) {
  s.datos.cercos.fija_longitud(2);
  s.datos.cercos[0] = TCerco{0.012, 0.15, {0.1, 0.2, 0.35}, {0.3, 0.4, 0.45}, true, {1, 2, 7}};
  s.datos.cercos[1] = TCerco{0.008, 0.3, {}, {}, false, {}};
  s.datos.num_cercos = 2;
  anade_rectangulo(s, 1, -0.5, 0.0, 1.0, 1.2);
  anade_parte(s, u'H', 2, {{-0.1, 0.3}, {0.1, 0.3}, {0.1, 0.5}, {-0.1, 0.5}, {-0.1, 0.3}});
  parte& t = anade_parte(s, u'T', 3, {});
  t.ysup = 0.8333333333;
  t.num_trapecios = 2;
  t.b_sup[1] = 0.6, t.b_inf[1] = 0.4, t.canto[1] = 0.1;
  t.b_sup[2] = 0.4, t.b_inf[2] = 0.4, t.canto[2] = 0.2123456789;
  parte& c = anade_parte(s, u'C', 4, {});
  c.num_puntos = 24;
  c.radio = 0.123456789;
  c.yc = 1.2, c.zc = 0.4;
  parte& a = anade_parte(s, u'A', 5, {});
  a.radio = 0.3;
  a.reduccion_radio = 0.01;
  a.num_puntos = 16;
  a.num_lados_interior = 12;
  a.yc = -1.3, a.zc = 0.5;
  a.area_anillo = 0.1;
  anade_parte(s, u'P', 6, {{-0.3, 0.75}, {0.0, 0.75}, {0.3, 0.75}}).diametro = 0.0125;
  anade_parte(s, u'f', 7, {{0.0, 0.45}}).diametro = 0.001;
  anade_parte(s, u'F', 8, {}).ysup = 0.001;
  anade_parte(s, u'p', 9, {}).ysup = 0.0125;
  anade_parte(s, u'x', 10, {}).ysup = 0.25;
  anade_parte(s, u't', 11, {});
  parte& chapa = anade_rectangulo(s, 12, -0.5, -0.02, 1.0, 0.02);
  chapa.es_chapa = true;
  chapa.chapa_compacta = false;
  chapa.chapa_e1 = 0.02;
  chapa.chapa_bt = chapa.chapa_b1 = 1.0;
  chapa.predef_eps = 1.234567e-5;
  chapa.factor = 0.75;
  chapa.grupo = 2;
  const char* materiales[] = {"HA-30", "HA-30", "HA-30", "S355",  "HA-30", "B-500-S",
                              "HA-30", "HA-30", "HA-30", "HA-30", "HA-30", "S355"};
  for (int k = 1; k <= 12; ++k) ley(s, k, materiales[k - 1]);
  if (s.PuntosConZHaciaArriba())
    for (int k : {1, 2, 12})
      invierte_orden_puntos(s.datos.partes[k].num_puntos, s.datos.partes[k].y, s.datos.partes[k].z);
  for (int k : {3, 4, 5}) s.GeneraPuntosParte(k);
  return s;
}

TEST_F(IdaVueltaSeccion, CadaTipoYCadaClaseDeParteVuelveIgualYUnaSegundaEscrituraDaLosMismosBytes) {
  const std::string tipos[] = {"Gen", "GEN", "Cir", "PDef", "Pten", "RMCZ", "REC1", "PMet"};
  for (const std::string& tipo : tipos) {
    for (const bool centrar : {false, true}) {
      for (const bool conserva : {false, true}) {
        SCOPED_TRACE(tipo + (centrar ? " centrada" : "") + (conserva ? " con abscisas" : ""));
        ConservaAbscisas = conserva;
        const TSeccion construida = todas_las_clases(nueva("Todas", tipo));
        TSeccion(construida).EscribeSeccionGolt(false, false);

        TSeccion primera = lee("Todas", centrar);
        // The built section itself when the reader moves nothing: no value has lost a digit.
        if ((tipo == "PDef" || tipo == "Pten" || conserva) && !centrar &&
            !tipo_con_z_hacia_arriba(tipo))
          compara_secciones(primera, construida);
        // Moved, the areas and second moments stay those built; turned over, those of the built
        // section turned over in memory (its outlines then run the other way, its bars do not).
        TSeccion esperada = construida;
        if (tipo_con_z_hacia_arriba(tipo)) esperada.InvierteOrdenadas();
        const Propiedades p = propiedades(primera), e = propiedades(esperada);
        EXPECT_NEAR(p.area, e.area, 1e-9);
        EXPECT_NEAR(p.iy, e.iy, 1e-9);
        EXPECT_NEAR(p.iz, e.iz, 1e-9);

        primera.EscribeSeccionGolt(false, false);
        const std::string bytes = lee_bytes("Todas.SEC");
        TSeccion segunda = lee("Todas", centrar);
        compara_secciones(segunda, primera);
        segunda.EscribeSeccionGolt(false, false);
        EXPECT_EQ(lee_bytes("Todas.SEC"), bytes);
      }
    }
  }
}

// A section turned or mirrored in memory is written as it stands: read back (centred, as the
// windows read it), it is turned or mirrored once, whatever its type's convention.
TEST_F(IdaVueltaSeccion, UnaSeccionGiradaOReflejadaVuelveGiradaUnaVez) {
  struct Caso {
    const char* nombre;
    void (*aplica)(TSeccion&);
  };
  const Caso casos[] = {
      {"nada", [](TSeccion&) {}},
      {"giro de 30 grados", [](TSeccion& s) { s.GiraSeccion(kPi / 6); }},
      {"simetria y := -y",
       [](TSeccion& s) {
         for (int k = 1; k <= s.datos.num_partes; ++k) {
           parte& p = s.datos.partes[k];
           const int n = puntos_guardados_parte(p);
           for (int i = 1; i <= n; ++i) p.y[i] = -p.y[i];
           invierte_orden_puntos(n, p.y, p.z);
         }
       }},
  };
  for (const std::string tipo : {"Gen", "GEN", "Cir"}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(tipo + ": " + c.nombre);
      todas_las_clases(nueva("Movida", tipo)).EscribeSeccionGolt(false, false);
      TSeccion s = lee("Movida", true);
      s.nombre_archivo = "Movida";
      const Propiedades antes = propiedades(s);
      c.aplica(s);
      const TSeccion movida = s;
      s.EscribeSeccionGolt(false, false);
      const TSeccion leida = lee("Movida", true);
      // Every point where the change put it (generated parts turned may come back as polygons
      // of their points); area and polar moment as before the change.
      ASSERT_EQ(leida.datos.num_partes, movida.datos.num_partes);
      for (int k = 1; k <= movida.datos.num_partes; ++k) {
        const parte& p = leida.datos.partes[k];
        const parte& q = movida.datos.partes[k];
        for (int i = 1; i <= std::max(q.num_puntos, q.num_barras); ++i) {
          EXPECT_NEAR(p.y[i], q.y[i], 1e-9) << k << " " << i;
          EXPECT_NEAR(p.z[i], q.z[i], 1e-9) << k << " " << i;
        }
      }
      const Propiedades despues = propiedades(leida);
      EXPECT_NEAR(despues.area, antes.area, 1e-9);
      EXPECT_NEAR(despues.iy + despues.iz, antes.iy + antes.iz, 1e-9);
      compara_propiedades(despues, propiedades(movida), 1e-9);
    }
  }
}

// A generated part whose points were moved, or turned beyond what its parameters hold, is
// written where its points stand: a stack lowered by its builder keeps its place, a circle moved
// keeps its place, a stack turned becomes the polygon of its points.
TEST_F(IdaVueltaSeccion, LasPartesGeneradasSeEscribenDondeEstanSusPuntos) {
  // The trapezoid table's stack: two plates, the second 0.3 lower than its top level says.
  TSeccion pila = nueva("Pila", "PMet");
  pila.CreaSeccionTrapecios(2, TReales{0.3, 0.2}, TReales{0.02, 0.4}, TReales{0.0, 0.02},
                            TReales{0.0, 0.3}, 355.0, 1.1);
  pila.datos.nombre = "Pila";
  pila.datos.partes[1].material = pila.datos.partes[2].material = "S355";

  TSeccion circulo = nueva("Circulo", "GEN");
  ley(circulo, 1, "HA-30");
  parte& c = anade_parte(circulo, u'C', 1, {});
  c.num_puntos = 36;
  c.radio = 0.5;
  circulo.GeneraPuntosParte(1);
  mueve_puntos_seccion(circulo.datos, [](double& y, double& z) {
    y += 2.0;
    z += 1.0;
  });

  TSeccion girada = nueva("Girada", "RMCZ");
  girada.materiales.carpeta = ruta_sistema(DATOS_PRUEBA);
  girada.CreaRectangular("HA-30", 0.4, 1.0);
  girada.datos.nombre = "Girada";
  gira_puntos_poligono(girada.datos.partes[1].num_puntos, girada.datos.partes[1].y,
                       girada.datos.partes[1].z, 0.0, 0.0, kPi / 2);

  struct Caso {
    TSeccion* s;
    char16_t tipos[2];
  };
  for (const Caso& caso : {Caso{&pila, {u'T', u'T'}}, Caso{&circulo, {u'C', 0}},
                           Caso{&girada, {u'X', 0}}}) {
    TSeccion& s = *caso.s;
    SCOPED_TRACE(s.datos.nombre);
    ConservaAbscisas = true;  // the file's own abscissas, to see the places
    s.EscribeSeccionGolt(false, false);
    const TSeccion leida = lee(s.datos.nombre, false);
    ASSERT_EQ(leida.datos.num_partes, s.datos.num_partes);
    for (int k = 1; k <= s.datos.num_partes; ++k) {
      EXPECT_EQ(leida.datos.partes[k].tipo, caso.tipos[k - 1]);
      for (int i = 1; i <= s.datos.partes[k].num_puntos; ++i) {
        EXPECT_NEAR(leida.datos.partes[k].y[i], s.datos.partes[k].y[i], 1e-9);
        EXPECT_NEAR(leida.datos.partes[k].z[i], s.datos.partes[k].z[i], 1e-9);
      }
    }
  }
  // By hand: the lower plate's top at 0.02 + 0.3, the circle's centre at (2, 1), the turned
  // rectangle 1.0 wide and 0.4 deep.
  EXPECT_NEAR(lee("Pila", false).datos.partes[2].ysup, 0.32, 1e-12);
  EXPECT_NEAR(lee("Circulo", false).datos.partes[1].yc, 2.0, 1e-12);
  EXPECT_NEAR(lee("Circulo", false).datos.partes[1].zc, 1.0, 1e-12);
  double ymin, ymax, zmin, zmax;
  lee("Girada", false).CalculaLimites(ymin, ymax, zmin, zmax);
  EXPECT_NEAR(ymax - ymin, 1.0, 1e-12);
  EXPECT_NEAR(zmax - zmin, 0.4, 1e-12);
}

// Every section file the repository ships (the program folder's sections and the examples'), read
// as the handbook reads them and written back by it, reads back the same, and a second write gives
// the same bytes.
TEST_F(IdaVueltaSeccion, LosArchivosDeSeccionQueSeDistribuyenVuelvenIguales) {
  const fs::path datos = fs::path(RAIZ_FUENTES) / "data";
  // The laws of a section file: the "Materiales" folder beside its sections folder (in any case),
  // else the program folder's.
  const auto materiales = [&](fs::path carpeta) {
    for (int subida = 0; subida < 2; ++subida, carpeta = carpeta.parent_path())
      for (const fs::directory_entry& e : fs::directory_iterator(carpeta.parent_path()))
        if (e.is_directory() && iguales_sin_mayusculas(e.path().filename().string(), "materiales"))
          return e.path();
    return datos / "Materiales";
  };
  int archivos = 0;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(datos)) {
    if (!e.is_regular_file() || !iguales_sin_mayusculas(e.path().extension().string(), ".sec"))
      continue;
    ++archivos;
    for (const bool centrar : {false, true}) {
      SCOPED_TRACE(e.path().string() + (centrar ? " centrada" : ""));
      TSeccion original;
      original.carpeta_seccion = ruta_sistema(e.path().parent_path()) + "\\";
      original.materiales.carpeta = ruta_sistema(materiales(e.path().parent_path()));
      original.nombre_archivo = e.path().filename().string();
      ASSERT_TRUE(original.LeeArchivoSec(centrar, "", false, true));
      TSeccion escrita = original;
      escrita.carpeta_seccion = sistema() + "\\";
      escrita.EscribeSeccionGolt(false, false);
      const std::string archivo = original.datos.nombre + ".SEC";
      const std::string bytes = lee_bytes(archivo);
      TSeccion leida = escrita;
      leida.nombre_archivo = archivo;
      ASSERT_TRUE(leida.LeeArchivoSec(centrar, "", false, true));
      compara_secciones(leida, original);
      leida.EscribeSeccionGolt(false, false);
      EXPECT_EQ(lee_bytes(archivo), bytes);
    }
  }
  EXPECT_GE(archivos, 20);
}

// Pier type sections of the pier writer, read by the handbook (centred) and written back by it
// again and again, keep their hand values and, from the second write on, their bytes.
class IdaVueltaPilas : public IdaVueltaSeccion {
 protected:
  void SetUp() override {
    IdaVueltaSeccion::SetUp();
    CarpetaProyecto = sistema() + "\\";
    fs::create_directories(host("Secciones"));
    fs::create_directories(host("Materiales"));
    const fs::path materiales = fs::path(RAIZ_FUENTES) / "data" / "Materiales";
    for (const char* m : {"HA-30.MAT", "B-500-S.MAT", "ficticio.MAT"})
      fs::copy_file(materiales / m, host("Materiales") / m);
  }
  void TearDown() override {
    reinicia_lstcondp();
    IdaVueltaSeccion::TearDown();
  }
  // Reads Secciones\<nombre>.SEC as the handbook does (centred, plate laws adjusted).
  TSeccion lee_pila(const std::string& nombre) const {
    TSeccion s;
    s.carpeta_seccion = sistema("Secciones") + "\\";
    s.materiales.carpeta = sistema("Materiales");
    s.nombre_archivo = nombre;
    EXPECT_TRUE(s.LeeArchivoSec(true, "", false, true));
    return s;
  }
};

TEST_F(IdaVueltaPilas, CuadradoHuecoYPilaCircularGuardanSusValoresDeMano) {
  // Moduli of the shipped laws: the bars weigh Es / Ec each.
  TSeccion leyes;
  leyes.materiales.carpeta = sistema("Materiales");
  leyes.materiales.leyes[1].nombre = "HA-30";
  leyes.materiales.LeeMaterial(1);
  leyes.materiales.leyes[2].nombre = "B-500-S";
  leyes.materiales.LeeMaterial(2);
  const double n = leyes.materiales.leyes[2].modulo / leyes.materiales.leyes[1].modulo;

  struct Caso {
    const char* nombre;
    seccion_pila pila;
    double area, iy, iz;
  };
  seccion_pila cuadrado;
  cuadrado.tipo = 1;
  cuadrado.ancho = cuadrado.canto = 2.0;
  cuadrado.ancho_interior = cuadrado.canto_interior = 1.0;
  // 71 sides (72 bars: the reader draws the circle with one side fewer), D = 1.2 m, bars of
  // 25 mm on a circle of 0.55 m.
  seccion_pila circular;
  circular.tipo = 0;
  circular.ancho = 1.2;
  circular.num_puntos_exterior = 72;
  circular.diametro_barras = 0.025;
  const double lados = 71, R = 0.6, a = 2 * kPi / lados;
  const double area_barras = 72 * kPi * 0.025 * 0.025 / 4;
  const double i_circulo = lados * std::pow(R, 4) / 24 * std::sin(a) * (2 + std::cos(a));
  const double i_barras = n * area_barras * 0.55 * 0.55 / 2;
  const Caso casos[] = {
      {"Cuadrado", cuadrado, 3.0, 1.25, 1.25},
      {"Circular", circular, lados / 2 * R * R * std::sin(a) + n * area_barras,
       i_circulo + i_barras, i_circulo + i_barras},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    TituloObra = c.nombre;
    seccion s;
    convierte_seccion_pila(c.pila, s, 300.0, 5100.0);
    escribe_seccion_pila_zeb(s);
    const std::string archivo = "Secciones/" + std::string(c.nombre) + ".SEC";
    std::string primera;
    Propiedades leida_primero{};
    for (int vuelta = 1; vuelta <= 3; ++vuelta) {
      SCOPED_TRACE("vuelta " + std::to_string(vuelta));
      TSeccion leida = lee_pila(c.nombre);
      const Propiedades p = propiedades(leida);
      // The fibre of the pivot weighs nothing beside them (modulus 1 kN/m2); the pier file keeps
      // its bars to 0.01 mm, which moves a second moment by less than 2e-6 m4.
      EXPECT_NEAR(p.area, c.area, 1e-9);
      EXPECT_NEAR(p.iy, c.iy, 2e-6);
      EXPECT_NEAR(p.iz, c.iz, 2e-6);
      EXPECT_NEAR(p.yg, 0.0, 1e-12);
      EXPECT_NEAR(p.zg, 0.0, 1e-12);
      if (vuelta == 1)
        leida_primero = p;
      else
        compara_propiedades(p, leida_primero, 1e-9);
      leida.EscribeSeccionGolt(false, false);  // under its name line, as the handbook writes
      if (vuelta == 1) {
        primera = lee_bytes(archivo);
      } else {
        EXPECT_EQ(lee_bytes(archivo), primera);
      }
    }
  }
}

// "Grabar" of the generic section editor saves the section it holds, read uncentred from its file
// whatever its type, under the type "GEN" (z downwards in the file): the file read back gives the
// same uncentred points, so the same zmin and zg. So do two mirrors z := -z (the transform
// window's "Espejo horizontal": each written to the auxiliary file under the section's type and
// read back, as the editor does) followed by "Grabar". By hand for the analysis example's Viga-Z1,
// 0.30 x 0.50 with 4 bars of 16 mm 0.045 above its bottom and 2 of 12 mm 0.045 below its top,
// the bars weighed by Es / Ec of its laws: zmin 0 at its top and
// zg = (0.15 0.25 + n (A16 0.455 + A12 0.045)) / (0.15 + n (A16 + A12)) = 0.2546 m below it. The
// circular pier ("Cir", z upwards) keeps its top at 0 and its centroid where it was read.
TEST_F(IdaVueltaPilas, GrabarComoGENYDosEspejosConservanElOrigen) {
  const fs::path ejemplo = fs::path(RAIZ_FUENTES) / "data" / "ejemplos" / "analisis-seccional";
  TSeccion viga;
  viga.carpeta_seccion = ruta_sistema(ejemplo / "Secciones") + "\\";
  viga.materiales.carpeta = ruta_sistema(ejemplo / "Materiales");
  viga.nombre_archivo = "Viga-Z1.sec";
  ASSERT_TRUE(viga.LeeArchivoSec(false, "", false, true));
  const double n = viga.materiales.leyes[2].modulo / viga.materiales.leyes[1].modulo;
  const double a16 = 4 * kPi * 0.016 * 0.016 / 4, a12 = 2 * kPi * 0.012 * 0.012 / 4;
  const double zg_viga = (0.15 * 0.25 + n * (a16 * 0.455 + a12 * 0.045)) / (0.15 + n * (a16 + a12));
  EXPECT_NEAR(zg_viga, 0.2546, 5e-5);

  seccion_pila pila;
  pila.tipo = 0;
  pila.ancho = 1.2;
  pila.num_puntos_exterior = 72;
  pila.diametro_barras = 0.025;
  TituloObra = "Pila";
  seccion registro;
  convierte_seccion_pila(pila, registro, 300.0, 5100.0);
  escribe_seccion_pila_zeb(registro);
  TSeccion circular;
  circular.carpeta_seccion = sistema("Secciones") + "\\";
  circular.materiales.carpeta = sistema("Materiales");
  circular.nombre_archivo = "Pila";
  ASSERT_TRUE(circular.LeeArchivoSec(false, "", false, true));

  // The mirror of the transform window: z := -z, the generated parts as polygons, each outline
  // run backwards so that it keeps its sense.
  const auto espejo = [](TSeccion& s) {
    for (int k = 1; k <= s.datos.num_partes; ++k) {
      parte& p = s.datos.partes[k];
      if (p.tipo != u'P' && p.tipo != u'p') p.tipo = u'X';
      const int m = puntos_guardados_parte(p);
      for (int i = 1; i <= m; ++i) p.z[i] = -p.z[i];
      invierte_orden_puntos(m, p.y, p.z);
    }
  };
  // Written under `tipo` as `nombre` in the temporary folder and read back as the editor reads.
  const auto escribe_y_lee = [&](TSeccion& s, const std::string& tipo, const std::string& nombre) {
    s.carpeta_seccion = sistema() + "\\";
    s.datos.tipo = tipo;
    s.datos.nombre = nombre;
    s.EscribeSeccionGolt(true, false);
    s.nombre_archivo = nombre + ".SEC";
    ASSERT_TRUE(s.LeeArchivoSec(false, "", false, true));
  };
  struct Caso {
    const char* nombre;
    const TSeccion* original;
    double zg;  // by hand; 0 for the section as read
  };
  for (const Caso& c : {Caso{"Viga-Z1", &viga, zg_viga}, Caso{"pila circular", &circular, 0.0}}) {
    SCOPED_TRACE(c.nombre);
    const TSeccion& original = *c.original;
    const double zg = c.zg != 0.0 ? c.zg : original.CalculaZg(0, 0, 0);
    for (const bool espejos : {false, true}) {
      SCOPED_TRACE(espejos ? "dos espejos y grabar" : "grabar");
      TSeccion s = original;
      if (espejos) {
        for (int vez = 0; vez < 2; ++vez) {
          espejo(s);
          escribe_y_lee(s, original.datos.tipo, "Auxiliar");
        }
      }
      escribe_y_lee(s, "GEN", "Grabada");
      double ymin, ymax, zmin, zmax;
      s.CalculaLimites(ymin, ymax, zmin, zmax);
      EXPECT_NEAR(zmin, 0.0, 1e-12);
      EXPECT_NEAR(s.CalculaZg(0, 0, 0), zg, 1e-9);
      EXPECT_NEAR(s.CalculaYg(0, 0, 0), original.CalculaYg(0, 0, 0), 1e-9);
      ASSERT_EQ(s.datos.num_partes, original.datos.num_partes);
      for (int k = 1; k <= s.datos.num_partes; ++k) {
        const parte& p = s.datos.partes[k];
        const parte& q = original.datos.partes[k];
        ASSERT_EQ(puntos_guardados_parte(p), puntos_guardados_parte(q)) << k;
        for (int i = 1; i <= puntos_guardados_parte(p); ++i) {
          EXPECT_NEAR(p.y[i], q.y[i], 1e-9) << k << " " << i;
          EXPECT_NEAR(p.z[i], q.z[i], 1e-9) << k << " " << i;
        }
      }
    }
  }
}

}  // namespace prueba_ida_vuelta
