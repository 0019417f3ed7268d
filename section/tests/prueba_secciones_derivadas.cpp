// Derived steel sections: the compactness file, the plate ("-V") and band sections of rolled
// profiles written in "Auxiliar" and read back, and the additional moment of the effective section.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/lectura_seccion.hpp"
#include "section/secciones_derivadas.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_seccion.hpp"

namespace {

using prueba_seccion::anade_rectangulo;

// Plate values of a part (m).
void fija_chapa(parte& p, bool compacta, double c1, double b1, double c2, double e1) {
  p.es_chapa = true;
  p.chapa_compacta = compacta;
  p.chapa_c1 = c1;
  p.chapa_b1 = b1;
  p.chapa_c2 = c2;
  p.chapa_e1 = e1;
  p.chapa_bt = c1 + b1 + c2;
}

// Elastic-plastic steel of yield strength fy (MPa) in law 1.
void acero(TSeccion& s, double fy) {
  s.materiales.leyes[1].nombre = "S" + std::to_string(static_cast<int>(fy));
  s.materiales.DefineAceroElastoplastico(1, true, 210000.0, fy);
}

// Welded I, z downwards from the top of the upper flange, centred on the web: upper flange
// b1 x t1, web tw x hw, lower flange b2 x t2, all of law 1 (parts 1, 2, 3).
void i_soldada(TSeccion& s, double b1, double t1, double tw, double hw, double b2, double t2) {
  anade_rectangulo(s, 1, -b1 / 2, 0.0, b1, t1);
  anade_rectangulo(s, 1, -tw / 2, t1, tw, hw);
  anade_rectangulo(s, 1, -b2 / 2, t1 + hw, b2, t2);
}

// ---------------------------------------------------------------------------------------------
// Compactness file

class Compacidad : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    // Upper flange a compact plate, web a slender plate, lower flange not a plate.
    i_soldada(s, 0.2, 0.01, 0.006, 0.3, 0.2, 0.01);
    fija_chapa(s.datos.partes[1], true, 0.097, 0.006, 0.097, 0.01);
    fija_chapa(s.datos.partes[2], false, 0.0, 0.3, 0.0, 0.006);
  }
  TSeccion s;
};

TEST_F(Compacidad, EscribeUnaLineaPorParte) {
  s.EscribeCompacidad("COMPACIDAD.ACT");
  EXPECT_EQ(lee_bytes("COMPACIDAD.ACT"),
            "[COMPACIDAD]\r\n    1 C\r\n    2 B\r\n    3 C\r\n");
}

TEST_F(Compacidad, LeeLasMarcasDeLasChapas) {
  s.EscribeCompacidad("COMPACIDAD.ACT");
  s.datos.partes[1].chapa_compacta = false;  // both plates turned round
  s.datos.partes[2].chapa_compacta = true;
  s.datos.partes[3].chapa_compacta = false;  // not a plate: read as compact whatever its line
  s.LeeCompacidad("COMPACIDAD.ACT");
  EXPECT_TRUE(s.datos.partes[1].chapa_compacta);
  EXPECT_FALSE(s.datos.partes[2].chapa_compacta);
  EXPECT_TRUE(s.datos.partes[3].chapa_compacta);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(Compacidad, LineasIncompletasDejanLaChapaEsbelta) {
  // Part 1's line has no mark, part 2's is lower case, part 3 has no line at all.
  escribe_bytes("C.ACT", "comentario\r\n[COMPACIDAD]\r\n    1\r\n    2 c\r\n");
  s.datos.partes[3].es_chapa = true;
  s.datos.partes[3].chapa_compacta = true;
  s.LeeCompacidad("C.ACT");
  EXPECT_FALSE(s.datos.partes[1].chapa_compacta);
  EXPECT_TRUE(s.datos.partes[2].chapa_compacta);
  EXPECT_FALSE(s.datos.partes[3].chapa_compacta);
}

TEST_F(Compacidad, SinCabeceraOSinArchivoNoCambiaNada) {
  const seccion antes = s.datos;
  escribe_bytes("C.ACT", "    1 B\r\n    2 C\r\n");
  s.LeeCompacidad("C.ACT");
  EXPECT_EQ(s.datos, antes);
  EXPECT_TRUE(avisos().avisos.empty());

  EXPECT_NO_THROW(s.LeeCompacidad("NOEXISTE.ACT"));
  EXPECT_EQ(s.datos, antes);
  ASSERT_EQ(avisos().textos().size(), 1u);
  EXPECT_NE(avisos().textos()[0].find("NOEXISTE.ACT"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// Outline of a part from point lists

TEST(AsignaPuntosParte, CuadrilateroCerradoDaSusCuatroEsquinas) {
  TSeccion s;
  s.datos.num_partes = 1;
  asigna_puntos_parte(s, 1, 5, TReales{1, 0, 0, 1, 1}, TReales{0, 0, 1, 1, 0});
  const parte& p = s.datos.partes[1];
  ASSERT_EQ(p.num_puntos, 4);
  const double y[] = {0, 1, 1, 0};
  const double z[] = {1, 1, 0, 0};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(p.y[i], y[i - 1]) << i;
    EXPECT_EQ(p.z[i], z[i - 1]) << i;
  }
}

TEST(AsignaPuntosParte, ListaLargaSeCopiaTalCual) {
  TSeccion s;
  TReales y{3, 1, 2, 5, 4, 0}, z{6, 5, 4, 3, 2, 1};
  asigna_puntos_parte(s, 2, 6, y, z);
  const parte& p = s.datos.partes[2];
  ASSERT_EQ(p.num_puntos, 6);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_EQ(p.y[i], y[i - 1]);
    EXPECT_EQ(p.z[i], z[i - 1]);
  }
}

// ---------------------------------------------------------------------------------------------
// Plate and band sections of rolled profiles

struct Perfil {
  const char* designacion;
  int familia;
  double h, b, tw, tf, r1, d, r2;  // mm
  int partes_cortante;
  int partes_franja;
};

class SeccionesPerfil : public PruebaConCarpeta, public ::testing::WithParamInterface<Perfil> {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_lectura_seccion();
    std::filesystem::create_directories(host("Secciones/Auxiliar"));
    std::filesystem::create_directories(host("Materiales"));
    TMateriales m;
    m.carpeta = sistema("Materiales") + "\\";
    m.leyes[1].nombre = "S275";
    m.DefineAceroElastoplastico(1, true, 210000.0, 275.0);
    m.EscribeMaterial(1);
  }
  void TearDown() override {
    reinicia_lectura_seccion();
    PruebaConCarpeta::TearDown();
  }
  void prepara(TSeccion& s) const {
    s.carpeta_seccion = sistema("Secciones") + "\\";
    s.materiales.carpeta = sistema("Materiales") + "\\";
  }
  // Reads a section file of "Auxiliar" as the handbook does.
  void lee_auxiliar(TSeccion& s, const std::string& nombre) const {
    prepara(s);
    s.nombre_archivo = nombre;
    s.LeeArchivoSec(false, "", true, true);
  }
};

TEST_P(SeccionesPerfil, CortanteYFranjaEnAuxiliar) {
  const Perfil& pf = GetParam();
  const double h = pf.h / 1000, b = pf.b / 1000, tw = pf.tw / 1000, tf = pf.tf / 1000,
               r = pf.r1 / 1000, d = pf.d / 1000;
  TSeccion s;
  prepara(s);
  s.CreaPerfilMetalico(pf.designacion, "S275", pf.h, pf.b, pf.tw, pf.tf, pf.r1, pf.d, pf.r2,
                       pf.familia);
  const seccion perfil = s.datos;

  // Web strip limits and cutting levels as the handbook's main window passes them.
  double y_izq = -1, y_der = tw + r, z_sup = d / 2, z_inf = -d / 2;
  if (pf.familia == 0) {
    y_izq = -(tw / 2 + r);
    y_der = tw / 2 + r;
    z_sup = h / 2 - tf - r;
    z_inf = -z_sup;
  } else if (pf.familia == 3) {
    // The root fillet of a tapered channel ends where its flange face (slope 8 %) begins.
    y_der = tw + r * (1 - std::sin(std::atan(0.08)));
  } else if (pf.familia == 4) {
    z_sup = 1;
    z_inf = -(tw + r);
  }
  const bool angular = pf.familia == 4;
  s.CreaSeccionCortante(1, "-V", y_izq, y_der, tf, b, tw, h, r, angular ? 0.0 : d, angular);
  EXPECT_EQ(s.datos, perfil);  // the profile itself is left as it was

  const std::string nombre_v =
      s.nombre_archivo.substr(0, s.nombre_archivo.size() - 4) + "-V";
  ASSERT_TRUE(std::filesystem::exists(host("Secciones/Auxiliar/" + nombre_v + ".SEC")));

  TSeccion v;
  lee_auxiliar(v, nombre_v);
  ASSERT_EQ(v.datos.num_partes, pf.partes_cortante);
  EXPECT_EQ(v.datos.nombre, nombre_v);
  // The messages name the file read, in its sub-folder.
  EXPECT_EQ(v.ArchivoSeccion(), sistema("Secciones") + "\\Auxiliar\\" + nombre_v + ".sec");
  // Named again after the reading, it names the new file, not the one read (even when the new
  // name ends the old one).
  TSeccion renombrada = v;
  renombrada.nombre_archivo = nombre_v.substr(1) + ".sec";
  EXPECT_EQ(renombrada.ArchivoSeccion(), sistema("Secciones") + "\\" + nombre_v.substr(1) + ".sec");
  for (int i = 1; i <= v.datos.num_partes; ++i) {
    const parte& p = v.datos.partes[i];
    EXPECT_TRUE(p.es_chapa) << i;
    EXPECT_FALSE(p.chapa_compacta) << i;
    EXPECT_NEAR(p.chapa_bt, p.chapa_c1 + p.chapa_b1 + p.chapa_c2, 1e-9) << i;
  }
  const parte& alma = v.datos.partes[1];
  EXPECT_NEAR(alma.chapa_b1, angular ? h - tf - r : d, 1e-9);
  EXPECT_NEAR(alma.chapa_e1, tw, 1e-9);
  EXPECT_EQ(alma.chapa_c1 + alma.chapa_c2, 0.0);
  for (int i = 2; i <= v.datos.num_partes; ++i) {
    const parte& p = v.datos.partes[i];
    EXPECT_EQ(p.tipo_secundario, u'N') << i;
    EXPECT_NEAR(p.chapa_e1, angular ? tw : tf, 1e-9) << i;
    if (pf.familia == 0) {
      EXPECT_LE(p.num_puntos, 5) << i;  // a rectangular outstand (closed by the reader)
      const double w = (b - tw - 2 * r) / 2;
      EXPECT_NEAR(i <= 3 ? p.chapa_c2 : p.chapa_c1, w, 1e-9) << i;  // free edge away from web
      EXPECT_EQ(i <= 3 ? p.chapa_c1 : p.chapa_c2, 0.0) << i;
    } else {
      EXPECT_NEAR(p.chapa_c2, b - tw - r, 1e-9) << i;
      EXPECT_EQ(p.chapa_c1, 0.0) << i;
    }
  }

  // The band section of the plate section replaces it in "Auxiliar".
  v.RecortaSeccionFranja(1, "", z_sup, z_inf, r, tf, tw, d, pf.familia);
  TSeccion f;
  lee_auxiliar(f, nombre_v);
  ASSERT_EQ(f.datos.num_partes, pf.partes_franja);
  // The bands are the profile cut into pieces: together they hold its area.
  double suma = 0.0;
  for (int i = 1; i <= f.datos.num_partes; ++i) suma += std::fabs(f.CalculaAreaParte(i));
  TSeccion entero;
  entero.datos = perfil;
  EXPECT_NEAR(suma, std::fabs(entero.CalculaAreaParte(1)), 1e-9);
  for (int i = 1; i <= f.datos.num_partes; ++i) {
    const parte& p = f.datos.partes[i];
    // Not plates: the root zones, the tapered outstands and an angle's heel.
    const bool raiz = (pf.familia == 0 && i >= 6) || (pf.familia == 2 && i >= 4) ||
                      (pf.familia == 3 && i >= 2) || (angular && i == 3);
    EXPECT_EQ(p.es_chapa, !raiz) << i;
    const double A = f.CalculaAreaParte(i);
    if (angular) {
      // Each band of the leg along z counts its strip tw wide: together h tw.
      double ymin, ymax, zmin, zmax;
      f.CalculaLimitesParte(i, ymin, ymax, zmin, zmax);
      EXPECT_NEAR(p.factor, p.tipo_secundario == u'A' ? tw * (zmax - zmin) / std::fabs(A) : 1.0,
                  1e-6)
          << i;
    } else if (p.num_puntos > 5 && p.tipo_secundario == u'A') {
      // A root zone of an I keeps half the flange in front of the web, (tw/2 + r) tf of its
      // (tw + 2 r) tf; the channels' are checked by their sum below.
      if (pf.familia == 0) {
        EXPECT_NEAR(p.factor, (A - (tw / 2 + r) * tf) / A, 1e-6) << i;
      }
    } else if (p.num_puntos > 5 && p.tipo_secundario != u'A') {
      EXPECT_NEAR(p.factor, (A - (tw / 2 + r) * tf) / A, 1e-6) << i;
    } else if (p.num_puntos <= 5) {
      EXPECT_EQ(p.factor, 1.0) << i;
    }
  }
  // The webs with their factors: the shear area of EN 1993-1-1 6.2.6(3), A - 2 b tf + (tw + 2 r) tf
  // of an I, A - 2 b tf + (tw + r) tf of a channel (the tapered one too, tf its nominal flange
  // thickness), h tw of an angle.
  double av = 0.0;
  for (int i = 1; i <= f.datos.num_partes; ++i)
    if (f.datos.partes[i].tipo_secundario == u'A')
      av += f.datos.partes[i].factor * std::fabs(f.CalculaAreaParte(i));
  const double av_mano = angular ? h * tw
                                 : suma - 2 * b * tf +
                                       (pf.familia == 0 ? tw + 2 * r : tw + r) * tf;
  EXPECT_NEAR(av, av_mano, 1e-9);
  // The straight web between the levels is a rectangle with the web plate values.
  if (!angular) {
    EXPECT_EQ(f.datos.partes[1].tipo_secundario, u'A');
    EXPECT_NEAR(f.datos.partes[1].chapa_b1, d, 1e-9);
    EXPECT_LE(f.datos.partes[1].num_puntos, 5);
    EXPECT_NEAR(std::fabs(f.CalculaAreaParte(1)), tw * d, 1e-9);
    double ymin, ymax, zmin, zmax;
    f.CalculaLimitesParte(1, ymin, ymax, zmin, zmax);
    EXPECT_NEAR(zmax - zmin, z_sup - z_inf, 1e-9);
  } else {
    // The leg along z is an outstand free at its toe, where the plate starts.
    EXPECT_NEAR(f.datos.partes[1].chapa_c1, h - tw - r, 1e-9);
    EXPECT_EQ(f.datos.partes[1].chapa_c2, 0.0);
  }
  EXPECT_TRUE(avisos().avisos.empty()) << avisos().textos()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Familias, SeccionesPerfil,
    ::testing::Values(Perfil{"HEB 300", 0, 300, 300, 11, 19, 27, 208, 0, 5, 7},
                      Perfil{"UPN 200", 2, 200, 75, 8.5, 11.5, 11.5, 151, 6, 3, 5},
                      Perfil{"UPN 300", 3, 300, 100, 10, 16, 16, 232.1, 8, 3, 5},
                      Perfil{"L 100.10", 4, 100, 100, 10, 10, 12, 0, 6, 2, 3}),
    [](const auto& caso) { return std::to_string(caso.param.familia); });

TEST_F(SeccionesPerfil, NombreDeLaSeccionCortante) {
  TSeccion s;
  prepara(s);
  s.CreaPerfilMetalico("HEB 300", "S275", 300, 300, 11, 19, 27, 208, 0, 0);
  s.nombre_archivo = "HEB_300_S275";
  s.CreaSeccionCortante(1, "-V", -0.0325, 0.0325, 0.019, 0.3, 0.011, 0.3, 0.027, 0.208, false);
  EXPECT_TRUE(std::filesystem::exists(host("Secciones/Auxiliar/HEB_300_-V.SEC")));
}

TEST_F(SeccionesPerfil, SinCarpetaAuxiliarTerminaLaPeticion) {
  std::filesystem::remove_all(host("Secciones/Auxiliar"));
  TSeccion s;
  prepara(s);
  s.CreaPerfilMetalico("HEB 300", "S275", 300, 300, 11, 19, 27, 208, 0, 0);
  // The creation's message, then the end of the request (the file is made whole or not at all).
  EXPECT_THROW(
      s.CreaSeccionCortante(1, "-V", -0.0325, 0.0325, 0.019, 0.3, 0.011, 0.3, 0.027, 0.208,
                            false),
      Detencion);
  EXPECT_EQ(avisos().textos().size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// Additional moment of the effective section

constexpr double kEps = -0.001;  // elastic for S355: sigma = 210 MPa

TEST(MomentoAdicionalEficaz, ISimetricaComprimidaDaCero) {
  TSeccion s;
  acero(s, 355);
  i_soldada(s, 0.4, 0.008, 0.006, 0.6, 0.4, 0.008);
  fija_chapa(s.datos.partes[1], false, 0.197, 0.006, 0.197, 0.008);
  fija_chapa(s.datos.partes[2], false, 0.0, 0.6, 0.0, 0.006);
  fija_chapa(s.datos.partes[3], false, 0.197, 0.006, 0.197, 0.008);
  // The plane is only nearly uniform (the upper fibres a little more compressed), so the
  // reductions differ by a hair: zero to a shift of 1e-4 of the depth.
  const double Nu = s.CalculaAxilUltimo(false, 0.0, kEps, 0.01);
  EXPECT_NEAR(s.CalculaMomentoAdicionalEficaz(kEps, 0.7), 0.0, 1e-4 * 0.616 * std::fabs(Nu));
}

// Upper flange slender (outstands c/t = 24.4), web and lower flange not plates.
TEST(MomentoAdicionalEficaz, IAsimetricaEsAxilPorDesplazamientoDelCentroide) {
  const double b = 0.4, t = 0.008, tw = 0.01, hw = 0.3, b2 = 0.2, t2 = 0.02;
  TSeccion s;
  acero(s, 355);
  i_soldada(s, b, t, tw, hw, b2, t2);
  const double c = (b - tw) / 2;
  fija_chapa(s.datos.partes[1], false, c, tw, c, t);

  // Hand estimate (EN 1993-1-5 Table 4.2, psi = 1, k = 0.43).
  const double eps = std::sqrt(235.0 / 355.0);
  const double lambda = (c / t) / (28.4 * eps * std::sqrt(0.43));
  const double rho = (lambda - 0.188) / (lambda * lambda);
  const double A = b * t + tw * hw + b2 * t2;
  const double zg0 = (b * t * t / 2 + tw * hw * (t + hw / 2) + b2 * t2 * (t + hw + t2 / 2)) / A;
  const double dA = 2 * (1 - rho) * c * t;
  const double zg1 = (A * zg0 - dA * t / 2) / (A - dA);
  const double N = -210000.0 * (A - dA);  // kN, the capacity of the effective section
  const double esperado = N * (zg1 - zg0);
  ASSERT_GT(zg1 - zg0, 0.01);  // a real shift of the centroid, away from the slender flange

  EXPECT_NEAR(s.CalculaMomentoAdicionalEficaz(kEps, 1.0), esperado, 0.01 * std::fabs(esperado));
}

// The section is not read again from its file: changes not yet written are kept.
class MomentoAdicionalEficazCopia : public PruebaConCarpeta {};

TEST_F(MomentoAdicionalEficazCopia, ConservaLosCambiosNoGuardados) {
  TSeccion s;
  acero(s, 355);
  s.carpeta_seccion = sistema() + "\\";
  s.nombre_archivo = "I_NO_GUARDADA.sec";  // never written
  i_soldada(s, 0.4, 0.008, 0.01, 0.3, 0.2, 0.02);
  fija_chapa(s.datos.partes[1], false, 0.195, 0.01, 0.195, 0.008);
  s.datos.partes[3].y[2] += 0.001;  // an edit not saved
  const seccion antes = s.datos;
  const double m1 = s.CalculaMomentoAdicionalEficaz(kEps, 1.0);
  EXPECT_EQ(s.datos, antes);
  EXPECT_TRUE(avisos().avisos.empty());
  EXPECT_LT(m1, 0.0);
  EXPECT_EQ(s.CalculaMomentoAdicionalEficaz(kEps, 1.0), m1);  // the same section, the same moment
}

}  // namespace
