// The model step on the fixture jobs of ayuda_modelo_bj.hpp: the bar listing's head and rows
// against the setting-out worked by hand (girder 1 at y = +3, girder 2 at y = -3, deck edges at
// +-6, station k at x = 10 (k - 1)) and levels Z = 100 - depth of the step-1 centroid table; the
// support nodes; the lintel positions of a support; the connection levels of a station.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "bridges/twin_girder/hipotesis_bj.hpp"
#include "bridges/twin_girder/tablas_secciones_bj.hpp"
#include "bridges/twin_girder/tests/ayuda_modelo_bj.hpp"
#include "common/salida_estado.hpp"
#include "common/tabla.hpp"

namespace {

// Z of column `columna` of the centroid table at station `k`, as the listing prints it.
std::string mod_z(int k, int columna) {
  char t[32];
  std::snprintf(t, sizeof t, "%.3f", 100.0 - lee_valor_cdg_bj(BaseObra, k, columna));
  return t;
}

// Label, order number and the six coordinates of a row.
struct mod_Fila {
  int etiqueta;
  std::vector<std::string> campos;  // fields 2 .. 8
};

void mod_compara(const std::vector<std::string>& fila, const mod_Fila& esperada) {
  ASSERT_GE(fila.size(), 8u) << esperada.etiqueta;
  EXPECT_EQ(std::vector<std::string>(fila.begin() + 1, fila.begin() + 8), esperada.campos)
      << esperada.etiqueta;
}

TEST_F(PruebaModeloBJ, CabeceraYPrimeraFilaDelListadoAlCaracter) {
  ejecuta_modelo();
  const std::vector<std::string> l = lineas_texto("obra.CBA");
  ASSERT_GT(l.size(), 18u);
  const std::string raya = "     " + std::string(135, '_');
  const std::vector<std::string> cabecera = {
      "",
      "     Listado de barras del modelo",
      "",
      "[LISTADO DE BARRAS]",
      raya,
      "                                             Punto de origen                              "
      "Punto final",
      "     Etiqueta  Número de orden          X             Y             Z             X       "
      "      Y             Z           Tipo de barra",
      raya,
      ""};
  // After the 8 lines of the listing header with the project's title.
  EXPECT_EQ(l[1], "     Zizizodu RAp|Módulo DIdOD - Cálculo de Estructuras mixtas bijácenas");
  EXPECT_EQ(std::vector<std::string>(l.begin() + 8, l.begin() + 17), cabecera);
  const std::string z = mod_z(1, 3);
  ASSERT_EQ(z, mod_z(2, 3));
  EXPECT_EQ(l[17], "      101001            1                0.000         3.000        " + z +
                       "        10.000         3.000        " + z +
                       "    Barra de viga longitudinal");
  // The bytes on disk are Windows-1252.
  EXPECT_EQ(lineas("obra.CBA")[14].substr(15, 7), "N\xFAmero ");
}

TEST_F(PruebaModeloBJ, FilasDeCadaFamiliaSegunReplanteoYCentros) {
  ejecuta_modelo();
  // Girders 1..8, top slab 9..23 (3 strips x 5 stations), profiles 24..33, bottom slab 34..35.
  const std::vector<mod_Fila> filas = {
      {101001, {"1", "0.000", "3.000", mod_z(1, 3), "10.000", "3.000", mod_z(2, 3)}},
      {102004, {"8", "30.000", "-3.000", mod_z(4, 4), "40.000", "-3.000", mod_z(5, 4)}},
      {201001, {"9", "0.000", "6.000", mod_z(1, 12), "0.000", "3.000", mod_z(1, 12)}},
      {202003, {"16", "20.000", "3.000", mod_z(3, 12), "20.000", "-3.000", mod_z(3, 12)}},
      {203005, {"23", "40.000", "-3.000", mod_z(5, 12), "40.000", "-6.000", mod_z(5, 12)}},
      {402001, {"25", "0.000", "3.000", mod_z(1, 15), "0.000", "-3.000", mod_z(1, 15)}},
      {502002, {"35", "10.000", "3.000", mod_z(2, 13), "10.000", "-3.000", mod_z(2, 13)}},
  };
  for (const mod_Fila& f : filas) mod_compara(fila_barra(f.etiqueta), f);
  // The bottom slab runs over 0 .. 10 (stations 1 and 2, both ends held).
  EXPECT_TRUE(fila_barra(502003).empty());
  // A lintel and a pier need an interior support.
  EXPECT_TRUE(fila_barra(30101).empty());
  EXPECT_TRUE(fila_barra(10101).empty());
  const std::vector<std::string> viga = fila_barra(101001);
  EXPECT_EQ(viga.back(), "longitudinal");
}

TEST_F(PruebaModeloBJ, UnPerfilALaAlturaDelCentroDeGravedadNoAnadeConexion) {
  ejecuta_modelo();
  const double cdg = lee_valor_cdg_bj(BaseObra, 3, 3);
  const double perfil = lee_valor_cdg_bj(BaseObra, 3, 14);
  ASSERT_LT(std::abs(cdg - perfil), 0.05);
  ASSERT_NE(mod_z(3, 3), mod_z(3, 14));
  // The profile's bar ends at the girders' centroid level.
  mod_compara(fila_barra(302003),
              {302003, {"28", "20.000", "3.000", mod_z(3, 3), "20.000", "-3.000", mod_z(3, 4)}});
  // Station 3 (no bottom slab, no support): profile 2, centroid, top slab: two connections.
  mod_compara(fila_barra(601003),
              {601003, {"54", "20.000", "3.000", mod_z(3, 15), "20.000", "3.000", mod_z(3, 3)}});
  mod_compara(fila_barra(701003),
              {701003, {"55", "20.000", "3.000", mod_z(3, 3), "20.000", "3.000", mod_z(3, 12)}});
  EXPECT_TRUE(fila_barra(801003).empty());
  // Supports carry the girder depth level; station 1 also the bottom slab: six levels.
  const std::vector<std::string> abajo = fila_barra(602001);
  ASSERT_GE(abajo.size(), 8u);
  EXPECT_EQ(abajo[7], mod_z(1, 16));
  EXPECT_EQ(fila_barra(1002001).size(), 11u);
  const std::vector<std::string> e2 = fila_barra(702005);
  ASSERT_GE(e2.size(), 8u);
  EXPECT_EQ(e2[4], mod_z(5, 16));
}

TEST_F(PruebaModeloBJ, ListadoAcabaEnLineaVaciaTrasLasConexionesDeLaUltimaSeccion) {
  ejecuta_modelo();
  const std::vector<std::string> l = lineas_texto("obra.CBA");
  ASSERT_FALSE(l.empty());
  EXPECT_EQ(l.back(), "");
  // Every connection row of station 5 is followed by an empty line; no row before them is.
  int vacias = 0, filas = 0;
  for (std::size_t i = 17; i < l.size(); ++i) {
    if (l[i].empty()) {
      ++vacias;
      ASSERT_NE(l[i - 1].find("005  "), std::string::npos) << l[i - 1];
    } else {
      ++filas;
    }
  }
  EXPECT_EQ(vacias, 6);  // 3 connections x 2 girders
  EXPECT_EQ(filas, 67);
  // The releases under the bearings found their bars in the listing.
  const std::vector<std::string> e = lineas_estructura();
  EXPECT_NE(std::find(e.begin(), e.end(), "G  A V  Y F 3.00 Z F 3.00 A R  Y G  Z G  S 62"),
            e.end());
}

TEST_F(PruebaModeloBJ, DosVanosPilaDeDosFustesYDintel) {
  dos_vanos();
  ejecuta_modelo();
  const std::vector<std::string> e = lineas_estructura();
  const auto tiene = [&](const std::string& t) {
    return std::any_of(e.begin(), e.end(),
                       [&](const std::string& x) { return x.find(t) != std::string::npos; });
  };
  // Nodes: bearings of E1, the shafts of support 1 (4 m apart about the axis), bearings of E2.
  const std::string z_pila = "9.00000000000000E+0001";  // 100 - 2.0 - 8
  const auto nudo = std::find_if(e.begin(), e.end(), [](const std::string& x) {
    return x.find("'P-1,F-1'") != std::string::npos;
  });
  ASSERT_NE(nudo, e.end());
  // Y = 2 up to the last digit of the setting-out's transformation.
  EXPECT_EQ(nudo->substr(0, 27), "K  4.00000000000000E+0001  ");
  EXPECT_EQ(nudo->substr(49), "  " + z_pila + " 'P-1,F-1' ;/  Kn 3");
  EXPECT_NEAR(std::stod(nudo->substr(26, 23)), 2.0, 1e-9);
  EXPECT_TRUE(tiene(" 'P-1,F-2' ;/  Kn 4"));
  EXPECT_TRUE(tiene(" 'E-2,2' ;/  Kn 6"));
  EXPECT_TRUE(tiene("L B B B B B B  K 6"));
  // Lintel at the support station: distances 1 and 5 (shafts) and 6 (girder 2).
  const std::string zd = mod_z(5, 16);
  ASSERT_EQ(zd, "98.000");
  const std::vector<mod_Fila> filas = {
      {30101, {"1", "40.000", "3.000", zd, "40.000", "2.000", zd}},
      {30102, {"2", "40.000", "2.000", zd, "40.000", "-2.000", zd}},
      {30103, {"3", "40.000", "-2.000", zd, "40.000", "-3.000", zd}},
      {10101, {"4", "40.000", "2.000", zd, "40.000", "2.000", "90.000"}},
      {10102, {"5", "40.000", "-2.000", zd, "40.000", "-2.000", "90.000"}},
      {101001, {"6", "0.000", "3.000", mod_z(1, 3), "10.000", "3.000", mod_z(2, 3)}},
  };
  for (const mod_Fila& f : filas) mod_compara(fila_barra(f.etiqueta), f);
  EXPECT_TRUE(fila_barra(30104).empty());
  // Shafts oriented square to girder 1 in plan: (-(dy), dx, 0) of its next element.
  const auto pila = std::find_if(e.begin(), e.end(), [](const std::string& x) {
    return x.find("'10101' Z O ") != std::string::npos;
  });
  ASSERT_NE(pila, e.end());
  const std::size_t o = pila->find(" Z O ") + 5;
  EXPECT_NEAR(std::stod(pila->substr(o, 23)), 0.0, 1e-9) << *pila;
  EXPECT_EQ(pila->substr(o + 23), "  1.00000000000000E+0001  0.00000000000000E+0000 ;/ Sn 4");
  // The interior support station carries the girder-depth level.
  const std::vector<std::string> c = fila_barra(601005);
  ASSERT_GE(c.size(), 8u);
  EXPECT_EQ(c[7], zd);
}

TEST_F(PruebaModeloBJ, FustesBajoLasVigasNoSituanElDintelYSeAvisa) {
  dos_vanos();
  // Shafts 6 m apart: under girders 1 and 2, so every distance is 0 or 6.
  cambia({{"**PILAS_SECCIONES_TIPO", 7, "6.0"}});
  ejecuta_modelo();
  EXPECT_TRUE(fila_barra(30101).empty());
  EXPECT_FALSE(fila_barra(10101).empty());
  EXPECT_FALSE(fila_barra(10102).empty());
  const std::vector<std::string> t = avisos().textos();
  EXPECT_NE(std::find(t.begin(), t.end(),
                      "No se pueden situar los nudos del dintel de la pila 1: los fustes y las "
                      "vigas no dan posiciones distintas. No se generan barras de dintel en esa "
                      "pila"),
            t.end());
}

TEST_F(PruebaModeloBJ, EstribosConMasNeoprenosQueVigasDetienenElPaso) {
  // Bearing i of an abutment sits under girder i: a third bearing has no girder.
  cambia({{"**APOYOS_DEFINITIVOS", 3, "3 0 0.05 0.30 0.40 0.04"},
          {"**APOYOS_DEFINITIVOS", 4, "-3 0 3"}});
  escribe_obra(estaciones_);
  std::string barra_estado;
  preproceso_secciones_bj(barra_estado);
  EXPECT_EQ(detencion([] { preproceso_modelo_3d_bj(); }),
            "El apoyo 2 tiene 3 neoprenos y el tablero sólo 2 vigas");
}

// A third diaphragm profile, given after the section step, would take the labels of the bottom
// slab: the model step and the load-case step refuse it before they write anything.
TEST_F(PruebaModeloBJ, UnTercerPerfilDeDiafragmaDetieneModeloEHipotesis) {
  ejecuta_modelo();
  const std::string cba = lee_bytes("obra.CBA");
  ASSERT_FALSE(cba.empty());
  cambia({{"[DIAFRAGMA INTERMEDIO BJ mm]", 2, "3"}});
  inserta("[DIAFRAGMA INTERMEDIO BJ mm]", 4, {"300 10 200 12 0 0 600/INF"});
  escribe_obra(estaciones_);
  const std::string mensaje =
      "[DIAFRAGMA INTERMEDIO BJ mm]: el diafragma intermedio tiene 3 perfiles; las tablas de "
      "secciones admiten como máximo 2";
  EXPECT_EQ(detencion([] { preproceso_modelo_3d_bj(); }), mensaje);
  std::string barra_estado;
  EXPECT_EQ(detencion([&] { preproceso_hipotesis_bj(barra_estado); }), mensaje);
  EXPECT_EQ(lee_bytes("obra.CBA"), cba);
}

// Records the texts shown in a status bar.
class mod_Barra : public SalidaEstado {
 public:
  void muestra_estado(const std::string& texto) override { textos.push_back(texto); }
  std::vector<std::string> textos;
};

TEST_F(PruebaModeloBJ, TextosDeEstadoDelPaso) {
  dos_vanos();
  escribe_obra(estaciones_);
  std::string barra_estado;
  preproceso_secciones_bj(barra_estado);
  mod_Barra paso, accion;
  preproceso_modelo_3d_bj(&paso, &accion);
  ASSERT_FALSE(paso.textos.empty());
  EXPECT_EQ(paso.textos.front(), "Ejecutando preproceso Modelo 3D...Estado inicial");
  EXPECT_EQ(paso.textos.back(), "Preproceso acabado");
  // The actions of the bars, in their order (each shown once or more).
  const std::vector<std::string> orden = {
      "Leyendo datos del puente",
      "Creando archivos de KALMOR4",
      "Cálculo de las coordenadas de los nudos",
      "Generando nudos de apoyos E1",
      "Generando nudos de apoyos de pilas",
      "Generando nudos de apoyos E2",
      "Generando apoyos",
      "Generando barras de dintel 1",
      "Generando barras de pila 1",
      "Generando barra 8 de viga 2",
      "Generando barra 9 de losa superior",
      "Generando perfil 2 de diafragma en sección 9 entre las vigas 1 y 2",
      "Generando barras de losa inferior en sección 2 entre las vigas 1 y 2",
      "Generando conexiones en sección 9",
      "Generando rótulas en apoyos"};
  auto it = accion.textos.begin();
  for (const std::string& t : orden) {
    it = std::find(it, accion.textos.end(), t);
    ASSERT_NE(it, accion.textos.end()) << t;
  }
  EXPECT_EQ(accion.textos.back(), " ");
}

TEST(PosicionesDintelBJ, PosicionesSegunDistancias) {
  struct Caso {
    std::vector<double> distancias;
    std::vector<double> posiciones;
  };
  const std::vector<Caso> casos = {
      {{3.0, 6.0}, {3.0, 6.0}},
      {{6.0, 0.0, 3.0}, {3.0, 6.0}},  // a shaft under girder 1 starts no bar
      {{1.0, 5.0, 6.0}, {1.0, 5.0, 6.0}},
      {{6.0, 3.0, 6.0}, {3.0, 6.0}},  // a shaft under girder 2
      {{3.0, 3.01, 6.0}, {3.01, 6.0}},  // closer than 0.05: one node, no bar without length
      {{0.0, 6.0, 6.0}, {}},  // nothing qualifies as the first position
      {{6.0}, {}},
      {{0.02, 0.04}, {}},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(calcula_posiciones_dintel_bj(c.distancias), c.posiciones)
        << c.distancias.size() << " " << c.distancias[0];
  }
}

}  // namespace
