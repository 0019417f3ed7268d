// Concrete and setting-out helpers of the bridge programs, checked against values worked by hand:
// the simplified rectangular bending design below and above Mlim (the slab strip b = 1 m,
// d = 0.45 m, d' = 0.05 m, HA-25, B-500, gamma_c 1.5, gamma_s 1.15), the modulus formulas at
// f = 250 kg/cm2, the strength-gain factor at a few ages, a quarter turn, and the setting-out
// readers over the fixture pair cpa/replanteo_obra.CPA (2 spans of 2 divisions) and .RE1
// (5 points, Windows-1252, CR LF).

#include <numbers>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/ayudas_puentes.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace {


class AyudasPuentes : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    for (const char* nombre : {"replanteo_obra.CPA", "replanteo_obra.RE1"})
      std::filesystem::copy_file(std::filesystem::path(DATOS_PRUEBA) / "cpa" / nombre,
                                 host(nombre));
    BaseObra = sistema("replanteo_obra");
    ArchivoDatos = sistema("replanteo_obra.CPA");
  }
  void TearDown() override {
    CalculaLuzMediaTablero = nullptr;
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(AyudasPuentes, FlexionRectangularPorDebajoYPorEncimaDeMlim) {
  // By hand: fcd = 16666.67 kN/m2, fyd = 43.4783 kN/cm2, U0 = 0.85 fcd b d = 6375 kN,
  // Mlim = 0.375 U0 d = 1075.78 kN m, minimum 0.04 Ac fcd / fyd = 7.6667 cm2 (Ac = 0.5 m2).
  //  M = 100: As = (1 - sqrt(1 - 200 / 2868.75)) 6375 / 43.4783 = 5.2034 cm2, below the minimum:
  //           5.2034 (1.5 - 12.5 x 5.2034 x 43.4783 / 8333.33) = 5.2034 x 1.16065 = 6.0393 cm2.
  //  M = 1500: U's = (1500 - 1075.78) / 0.40 = 1060.55 kN, A's = 24.3926 cm2,
  //           As = (3187.5 + 1060.55) / 43.4783 = 97.7051 cm2, above the minimum.
  struct Caso {
    double M, compresion, traccion;
    bool minima;
  };
  const std::vector<Caso> casos = {
      {100.0, 0.0, 6.0393, true},
      {-100.0, 0.0, 6.0393, true},  // the sign of the moment does not count
      {1500.0, 24.3926, 97.7051, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.M);
    double compresion = -1.0, traccion = -1.0;
    bool minima = !c.minima;
    dimensiona_flexion_rectangular(compresion, traccion, minima, 1.0, 0.45, 0.05, 25.0, 500.0,
                                   1.5, 1.15, c.M);
    EXPECT_NEAR(compresion, c.compresion, 1e-4);
    EXPECT_NEAR(traccion, c.traccion, 1e-4);
    EXPECT_EQ(minima, c.minima);
  }
}

TEST_F(AyudasPuentes, ModuloEcDeLosModelosDeFormula) {
  // f = 250 kg/cm2: sqrt(f) = 15.811388, (f/10 + 8)^(1/3) = 33^(1/3) = 3.2075343.
  struct Caso {
    int modelo;
    double modulo;
  };
  const std::vector<Caso> casos = {
      {1, 3004163.78}, {2, 2292651.30}, {3, 2726404.18}, {4, 3207534.33},
      {0, 0.0},        {6, 0.0},  // no model: 0
  };
  for (const Caso& c : casos) EXPECT_NEAR(calcula_modulo_Ec(c.modelo, 250.0), c.modulo, 0.01);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(AyudasPuentes, ModuloEcDelUsuarioDesdeModeloEc) {
  EXPECT_DOUBLE_EQ(calcula_modulo_Ec(5, 250.0), 3000000.0);  // "5 3000000" of the fixture
  EXPECT_TRUE(avisos().avisos.empty());

  // A line without a readable second field: the message with the line, the secant modulus.
  for (const std::string linea : {"5 tres", "5"}) {
    SCOPED_TRACE(linea);
    avisos_registrados().limpia();
    escribe_bytes("replanteo_obra.CPA", "Obra\r\n**MODELO_EC\r\n" + linea + "\r\n");
    EXPECT_NEAR(calcula_modulo_Ec(5, 250.0), 2726404.18, 0.01);
    EXPECT_EQ(ultimo_aviso(),
              "Error al leer el módulo de defomación definido por el Usuario en la cabecera "
              "**MODELO_EC.\rSe adopta el módulo secante de la EHE98. Linea: " + linea);
  }

  escribe_bytes("replanteo_obra.CPA", "Obra\r\n**DATOS_GENERALES\r\n2 2\r\n");
  EXPECT_THROW(calcula_modulo_Ec(5, 250.0), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "No se encontró **MODELO_EC en " + ruta_pantalla(sistema("replanteo_obra.CPA")));
}

TEST_F(AyudasPuentes, AlfaFcAVariasEdadesYDetencionSinEdad) {
  // 1.4518 t^0.75 / (t^0.75 + 5.5): t = 3: 2.2795 -> 0.42540; 7: 4.3035 -> 0.63731;
  // 28: 12.1745 -> 0.99997; 90: 29.2243 -> 1.22182.
  EXPECT_NEAR(alfa_fc(3.0), 0.42540, 1e-5);
  EXPECT_NEAR(alfa_fc(7.0), 0.63731, 1e-5);
  EXPECT_NEAR(alfa_fc(28.0), 0.99997, 1e-5);
  EXPECT_NEAR(alfa_fc(90.0), 1.22182, 1e-5);

  for (const auto& [t, texto] : std::vector<std::pair<double, std::string>>{
           {0.0, "0.00"}, {-1.5, "-1.50"}, {std::nan(""), "NAN"}}) {
    EXPECT_THROW(alfa_fc(t), Detencion);
    EXPECT_EQ(ultimo_aviso(), "Error en parámetro t subrutina alfa_fc (t=" + texto +
                                  "). Revise los datos de entrada");
  }
}

TEST_F(AyudasPuentes, GiraPuntoUnCuartoDeVuelta) {
  double x = 0.0, y = 0.0;
  gira_punto(x, y, 1.0, 0.0, std::numbers::pi / 2.0);
  EXPECT_NEAR(x, 0.0, 1e-12);
  EXPECT_NEAR(y, 1.0, 1e-12);
  gira_punto(x, y, 2.0, 3.0, 100.0 * std::numbers::pi / 200.0);  // 100 grads, counter-clockwise
  EXPECT_NEAR(x, -3.0, 1e-12);
  EXPECT_NEAR(y, 2.0, 1e-12);
}

TEST_F(AyudasPuentes, RangoDeTipos) {
  struct Caso {
    std::string linea;
    bool ok;
    int inicial, final_;
  };
  const std::vector<Caso> casos = {
      {"1|3a7|x", true, 3, 7},
      {"1|3A7|x", true, 3, 7},     // the range character in upper case
      {" 1 | 12a 40 |", true, 12, 40},
      {"1|5|x", false, -9, -9},    // no range: the types as they were
      {"1", false, -9, -9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    bool ok = !c.ok;
    int inicial = -9, final_ = -9;
    lee_rango_tipos(c.linea, "|", "a", ok, final_, inicial);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(inicial, c.inicial);
    EXPECT_EQ(final_, c.final_);
  }
  bool ok = false;
  int inicial = 0, final_ = 0;
  EXPECT_THROW(lee_rango_tipos("1|ba7|x", "|", "a", ok, final_, inicial), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Error Leyendo el Tipo Inicial. Linea: 1|ba7|x");
  EXPECT_THROW(lee_rango_tipos("1|3a|x", "|", "a", ok, final_, inicial), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Error Leyendo el Tipo Final. Linea: 1|3a|x");
}

TEST_F(AyudasPuentes, TiposDeApoyoYPesoDeCamion) {
  TTiposApoyo tipos;
  tipos[0] = 1;
  tipos[1] = 3;
  tipos[2] = 4;
  bool encontrado = true;
  comprueba_tipos_apoyo(1, tipos, encontrado);
  EXPECT_FALSE(encontrado);
  comprueba_tipos_apoyo(2, tipos, encontrado);
  EXPECT_TRUE(encontrado);
  tipos[44] = 2;
  comprueba_tipos_apoyo(44, tipos, encontrado);
  EXPECT_TRUE(encontrado);

  camion vehiculo;
  EXPECT_EQ(peso_total_camion(vehiculo), 0.0);
  vehiculo.num_ejes = 3;
  vehiculo.carga_eje[1] = 100.0;
  vehiculo.carga_eje[2] = 150.0;
  vehiculo.carga_eje[3] = 50.0;
  vehiculo.carga_eje[4] = 999.0;  // past the last axle: not counted
  EXPECT_DOUBLE_EQ(peso_total_camion(vehiculo), 300.0);
}

TEST_F(AyudasPuentes, LectoresDelReplanteo) {
  // 2 spans x 2 divisions + 1 = 5 points; point 3 has no width field.
  TAnchosTablero anchos(-1.0);
  lee_anchos_tablero_re1(anchos);
  const std::vector<double> esperados = {12.0, 12.5, -1.0, 13.0, 13.5, -1.0};
  for (int i = 0; i < static_cast<int>(esperados.size()); ++i)
    EXPECT_EQ(anchos[i], esperados[i]) << i;

  // Azimuths 100, 101, 102.5, 104, 105.5 grads: mean 513 / 5 = 102.6.
  double media = 0.0;
  azimut_medio_re1("no se usa", 2, 2, media);
  EXPECT_NEAR(media, 102.6, 1e-12);
  EXPECT_NEAR(variacion_azimut_re1(1), 1.0, 1e-12);
  EXPECT_NEAR(variacion_azimut_re1(2), 1.5, 1e-12);
  EXPECT_NEAR(variacion_azimut_re1(4), 1.5, 1e-12);
  EXPECT_TRUE(avisos().avisos.empty());
}

TEST_F(AyudasPuentes, ReplanteoMalFormadoDetiene) {
  const std::string cabecera = "Replanteo\r\n**REPLANTEO_EN_PLANTA\r\n";
  const std::string linea = "1 0 0 0 100.0 100 0 12.0\r\n";

  // A width that does not read.
  escribe_bytes("replanteo_obra.RE1", cabecera + linea + "2 0 0 0 101.0 100 0 ancho\r\n" +
                                          linea + linea + linea);
  TAnchosTablero anchos;
  EXPECT_THROW(lee_anchos_tablero_re1(anchos), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Error al leer el ancho del tablero en el archivo .RE1");

  // A file that ends before the last point: no azimut of 0 for the missing ones.
  escribe_bytes("replanteo_obra.RE1", cabecera + linea + linea + linea);
  double media = -1.0;
  EXPECT_THROW(azimut_medio_re1("", 2, 2, media), Detencion);
  EXPECT_EQ(ultimo_aviso(), "Error al leer el azimut del punto 4 en el archivo .RE1: el archivo "
                            "termina antes");
  EXPECT_EQ(media, -1.0);
  EXPECT_THROW(variacion_azimut_re1(3), Detencion);

  // Without the block.
  escribe_bytes("replanteo_obra.RE1", "Replanteo\r\n" + linea);
  EXPECT_THROW(variacion_azimut_re1(1), Detencion);
  EXPECT_EQ(ultimo_aviso(),
            "No se encontró **REPLANTEO_EN_PLANTA en " +
                ruta_pantalla(sistema("replanteo_obra.RE1")));
}

TEST_F(AyudasPuentes, DobleLuzMediaDelModeloDeTablero) {
  EXPECT_EQ(calcula_doble_luz_media(), 0.0);  // no deck model
  double luz = 40.0;
  CalculaLuzMediaTablero = [&luz](double& media) { media = luz; };
  EXPECT_DOUBLE_EQ(calcula_doble_luz_media(), 80.0);
  luz = 90.0;
  EXPECT_DOUBLE_EQ(calcula_doble_luz_media(), 150.0);  // limited to 150
}

}  // namespace
