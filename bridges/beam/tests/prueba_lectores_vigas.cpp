// Readers of the precast-beam blocks against the hand-written project file data/vigas/vigas.CPA
// (CR LF): the type flags, the level geometry of trough and I-beams with their closed-form heights
// and widths, the type name and box-beam separation under the CAT flag, the section files written
// per section type (closed-form area, inertia and centroid of a trapezoid and a rectangle), and
// every bound and malformed value with its message.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bridges/beam/lectores_vigas.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"

using namespace bridges::beam;

namespace {

const std::string kDefinicion = "**DEFINICION_DE_VIGA";
const std::string kGeometria = "**GEOMETRIA_SECCION";

class LectoresVigas : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaProyecto = sistema() + "\\";
    BaseObra = sistema("obra");
    NombreObra = "obra";
    // The program folder's material templates, beside the sources.
    const auto fuentes =
        std::filesystem::path(DATOS_PRUEBA).parent_path().parent_path().parent_path().parent_path();
    CarpetaPrograma = ruta_sistema(fuentes / "data");
  }
  // The project file with whole lines changed, as ArchivoDatos.
  void usa(const Cambios& cambios = {}) {
    copia_fixture("vigas/vigas.CPA", cambios);
    ArchivoDatos = sistema("vigas.CPA");
  }
  TGeometriaSeccionesViga geometria_;
};

TEST_F(LectoresVigas, LasMarcasPosYCatSalenDeLosCamposUnoYDos) {
  struct Caso {
    std::string linea;
    bool pos, cat;
  } casos[] = {
      {"PRETENSADA_POS", true, false},
      {"PRETENSADA CATALOGO", false, true},
      {"POS CAT", true, true},
      {"CAT POS", false, false},  // each mark only in its own field
      {"pos cat", false, false},  // the marks are upper case
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    usa({{"PREFABRICADA", c.linea}});
    bool pos = !c.pos, cat = !c.cat;
    lee_tipo_viga(ArchivoDatos, pos, cat);
    EXPECT_EQ(pos, c.pos);
    EXPECT_EQ(cat, c.cat);
  }
}

TEST_F(LectoresVigas, NivelesDeArtesaYDeVigaIConCantoYAnchos) {
  usa();
  int n = 0;
  std::string mensaje;
  lee_geometria_seccion_viga(ArchivoDatos, 'A', n, mensaje, geometria_);
  EXPECT_EQ(mensaje, "Leyendo datos de cabecera **GEOMETRIA_SECCION");
  ASSERT_EQ(n, 2);
  const tipo_seccion_viga& a = geometria_[1];
  EXPECT_EQ(a.num_niveles, 2);
  EXPECT_DOUBLE_EQ(a.canto, 1.5);
  EXPECT_DOUBLE_EQ(a.ancho_inferior, 1.2);  // twice abscissa 2, the half-width
  EXPECT_DOUBLE_EQ(a.ancho_superior, 2.6);
  EXPECT_EQ(geometria_[2].num_niveles, 3);
  EXPECT_DOUBLE_EQ(geometria_[2].canto, 1.0);
  EXPECT_DOUBLE_EQ(geometria_[2].ordenada[2], 0.5);

  TGeometriaSeccionesViga v;
  lee_geometria_seccion_viga(ArchivoDatos, 'V', n, mensaje, v);
  ASSERT_EQ(n, 2);
  EXPECT_DOUBLE_EQ(v[1].canto, 1.5);
  EXPECT_DOUBLE_EQ(v[1].ancho_inferior, 0.5);  // abscissa 1, the full width
  EXPECT_DOUBLE_EQ(v[1].ancho_superior, 1.2);
  EXPECT_EQ(v[1].abscisa_2[2], 0.0);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(LectoresVigas, GeometriaFueraDeLasTablasOMalEscritaSeAvisa) {
  const std::string de = " de " + ruta_pantalla(sistema("vigas.CPA"));
  struct Caso {
    std::string de, a, mensaje;
    bool detiene;
    int tipos = 0;  // read whole, when the reading goes on
  } casos[] = {
      {"2", "41", "Número de tipos de sección 41 fuera de rango (0 a 40) en " + kGeometria + de,
       true},
      {"3", "23",
       "Número de niveles del tipo de sección 2 23 fuera de rango (1 a 22) en " + kGeometria + de,
       true},
      {"3", "0",
       "Número de niveles del tipo de sección 2 0 fuera de rango (1 a 22) en " + kGeometria + de,
       true},
      {"1.5 1.2 1.3", "1.5 1,2 1.3", "Error leyendo absisa 1 en " + kGeometria, true},
      {"1.5 1.2 1.3", "1.5 1.2", "Error leyendo abscisa 2 en " + kGeometria, true},
      // A count that does not read: reported, the types read whole are kept, no halt.
      {"2", "dos", "ERROR leyendo datos", false, 0},
      {"3", "tres", "ERROR leyendo datos", false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.a);
    usa({{c.de, c.a}});
    int n = -1;
    std::string mensaje;
    TGeometriaSeccionesViga g;
    const std::string fin =
        detencion([&] { lee_geometria_seccion_viga(ArchivoDatos, 'A', n, mensaje, g); });
    if (c.detiene) {
      EXPECT_EQ(fin, c.mensaje);
    } else {
      EXPECT_EQ(fin, "");
      EXPECT_EQ(ultimo_aviso(), c.mensaje);
      EXPECT_EQ(n, c.tipos);
    }
  }
}

TEST_F(LectoresVigas, ConCatSoloElNombreYLaSeparacionDelCajon) {
  struct Caso {
    std::string definicion, tipo;
    double separacion;
  } casos[] = {
      {"ARTESA", "ARTESA", -1.0},
      {"viga", "VIGA_I", -1.0},
      {"Cajon\r\n3.5 m", "CAJON_PREFAB", 3.5},
      {"Otra", "previo", -1.0},  // none of A, V, C: the name as passed
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.definicion);
    usa({{"PREFABRICADA", "PREFABRICADA CAT"}, {"ARTESA 2", c.definicion}});
    std::string tipo = "previo";
    double separacion = -1.0;
    lee_definicion_viga(tipo, geometria_, separacion, true);
    EXPECT_EQ(tipo, c.tipo);
    EXPECT_EQ(separacion, c.separacion);
    EXPECT_EQ(geometria_[1].num_niveles, 0);
    EXPECT_FALSE(std::filesystem::exists(host("Secciones")));
  }
}

TEST_F(LectoresVigas, DefinicionMalEscritaDetiene) {
  const std::string de = " de " + ruta_pantalla(sistema("vigas.CPA"));
  const std::string sep =
      "Error leyendo separación de apoyo en tipo de viga Cajón Prefabricado en " + kDefinicion;
  struct Caso {
    std::string definicion, mensaje;
  } casos[] = {
      {"CAJON 2\r\n3.5", sep + ": Dato ausente"},
      {"CAJON 2\r\ntres m", sep},
      {"ARTESA", "Error leyendo el número de sección en " + kDefinicion},
      {"ARTESA 0", "Número de sección 0 fuera de rango (1 a 40) en " + kDefinicion + de},
      {"ARTESA 41", "Número de sección 41 fuera de rango (1 a 40) en " + kDefinicion + de},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.definicion);
    usa({{"ARTESA 2", c.definicion}});
    std::string tipo;
    double separacion = 0.0;
    EXPECT_EQ(detencion([&] { lee_definicion_viga(tipo, geometria_, separacion, false); }),
              c.mensaje);
  }
}

TEST_F(LectoresVigas, CajonLeeGeometriaYSeparacion) {
  usa({{"ARTESA 2", "CAJON 1\r\n2.25 m"}});
  std::string tipo;
  double separacion = 0.0;
  lee_definicion_viga(tipo, geometria_, separacion, false);
  EXPECT_EQ(tipo, "CAJON_PREFAB");
  EXPECT_DOUBLE_EQ(separacion, 2.25);
  EXPECT_DOUBLE_EQ(geometria_[1].ancho_superior, 2.6);
  EXPECT_FALSE(std::filesystem::exists(host("Secciones")));  // without the generate switch
}

// Type 1 is a trapezoid 1.5 high, 1.2 wide at the bottom and 2.6 at the top (the inner outline
// lies on its top side); type 2 a 1 x 1 square. The definition names section 2: each file must
// still carry its own type.
TEST_F(LectoresVigas, CadaTipoDeSeccionTieneSuArchivoYSusPropiedades) {
  usa();
  std::string tipo;
  double separacion = 0.0;
  lee_definicion_viga(tipo, geometria_, separacion, true);
  EXPECT_EQ(tipo, "ARTESA");
  ASSERT_TRUE(std::filesystem::exists(host("Secciones/obraSecVIGA1.SEC")));
  ASSERT_TRUE(std::filesystem::exists(host("Secciones/obraSecVIGA2.SEC")));
  EXPECT_FALSE(std::filesystem::exists(host("Secciones/obraSecVIGA3.SEC")));
  EXPECT_NE(lee_bytes("Secciones/obraSecVIGA1.SEC").find("HA-35\r\n"), std::string::npos);

  const double a = 1.2, b = 2.6, h = 1.5;
  const double zc_inferior = h * (a + 2 * b) / (3 * (a + b));
  struct Esperado {
    double area, iy, zc;
  } esperado[] = {
      {(a + b) / 2 * h, h * h * h * (a * a + 4 * a * b + b * b) / (36 * (a + b)), h - zc_inferior},
      {1.0, 1.0 / 12, 0.5},
  };
  for (int i = 1; i <= 2; ++i) {
    SCOPED_TRACE(i);
    const auto& p = geometria_[i].propiedades;
    EXPECT_NEAR(p[1], esperado[i - 1].area, 1e-9);
    EXPECT_NEAR(p[2], esperado[i - 1].iy, 1e-9);
    EXPECT_NEAR(p[4], esperado[i - 1].zc, 1e-9);
  }
  EXPECT_NEAR(geometria_[2].propiedades[3], 1.0 / 12, 1e-9);
  EXPECT_NEAR(geometria_[1].propiedades[3], h * (a + b) * (a * a + b * b) / 48, 1e-9);
}

}  // namespace
