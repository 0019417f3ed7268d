// The result selections of single load cases and the load-test cases, against files written by
// hand for the two-span deck of ayuda_km.hpp (n = 2, d = 4: deck nodes 1, 5, 9 at the supports,
// selection bars 1 3 4 5 7 8 and the link bar 1002): elevation case numbers 14 (temperature),
// 16 (rheology), 17 (braking), 18 and 19 (winds), 20 .. 22 (settlements); serviceability
// distributed cases 4 .. 7 and vehicles 8 .. 19. The factors of the frequent displacements come
// from data/cadena/hipotesis.CPA: Gd·psi1 = 4.7 × 4.9 (distributed) and 5.7 × 5.9 (vehicle).
// The load-test vehicle has three axles of 10, 20 and 30 t, spacings 1.5 and 2.0 m, length 8 m
// and 1 m from its front edge to the first axle, so its rear overhang is 8 − 1 − 3.5 = 3.5 m.

#include <gtest/gtest.h>

#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/numeracion_km.hpp"
#include "bridges/composite/resultados_km.hpp"
#include "bridges/composite/tests/ayuda_km.hpp"
#include "common/lstcondp.hpp"

namespace {

class resultados_Km : public ordenes_Tablero {
 protected:
  void SetUp() override {
    ordenes_Tablero::SetUp();
    reinicia_numeracion_km();
  }
  void TearDown() override {
    reinicia_numeracion_km();
    ordenes_Tablero::TearDown();
  }
  // The record the elevation set leaves: every case it writes, none for the gradient (4n + 7).
  static void resultados_registra_alzado() {
    const int n = NumeroVanos;
    inicia_casos_escritos(kFamiliaAlzado);
    for (int h = 1; h <= 3; ++h) registra_casos_escritos(kFamiliaAlzado, h, h, 1);
    registra_casos_escritos(kFamiliaAlzado, 4, 4, 2 * n);
    registra_casos_escritos(kFamiliaAlzado, 5, 2 * n + 4, 2 * n + 2);
    registra_casos_escritos(kFamiliaAlzado, 6, 4 * n + 6, 1);
    for (int h = 8; h <= 11; ++h) registra_casos_escritos(kFamiliaAlzado, h, 4 * n + h, 1);
    if (DescensoApoyos != 0.0) registra_casos_escritos(kFamiliaAlzado, 12, 4 * n + 12, n + 1);
  }
  void resultados_camion_prueba() {
    camion& c = CamionPruebaCarga;
    c = camion{};
    c.num_ejes = 3;
    c.carga_eje[1] = 10.0;
    c.carga_eje[2] = 20.0;
    c.carga_eje[3] = 30.0;
    c.separacion[1] = 1.5;
    c.separacion[2] = 2.0;
    DimensionesCamionPrueba = {0.0, 0.0, 8.0, 1.0};
    NumeroEstadosPrueba = 2;
    EstadosPrueba[1].nombre = "Hipotesis de prueba con nombre muy largo";
    EstadosPrueba[1].numero_vehiculos = 2;
    EstadosPrueba[1].vehiculos[1] = {0, 10.0, 1.5};
    EstadosPrueba[1].vehiculos[2] = {1, 20.0, -2.0};
    EstadosPrueba[2].nombre = "Carro unico";
    EstadosPrueba[2].numero_vehiculos = 0;
  }
};

TEST_F(resultados_Km, LosDesplazamientosDeApoyosDelAlzadoSonLosDelArchivoEscritoAMano) {
  NumeroFamiliasPretensado = 1;
  escribe_desplazamientos_apoyos_km(carpeta_km());
  EXPECT_EQ(archivo_km("kmr2.inp"), esperado_km("generacion_kmr2_alzado.inp"));

  // Without prestress the node blocks start with the temperature.
  NumeroFamiliasPretensado = 0;
  escribe_desplazamientos_apoyos_km(carpeta_km());
  const std::string sin = archivo_km("kmr2.inp");
  EXPECT_EQ(sin.find("pretensado"), std::string::npos);
  EXPECT_NE(sin.find("\r\n\r\n\r\nL 'desplazamientos temperatura' 14\r\n"), std::string::npos);
}

TEST_F(resultados_Km, LasHipotesisIndividualesDelAlzadoDejanFueraElGradienteQueNoSeEscribe) {
  DescensoApoyos = 0.01;
  resultados_registra_alzado();
  escribe_hipotesis_individuales_pilas(carpeta_km());
  EXPECT_EQ(archivo_km("kmr4.inp"), esperado_km("generacion_kmr4_alzado.inp"));

  // Without a settlement: from the transverse wind straight to three empty lines and "E".
  DescensoApoyos = 0.0;
  resultados_registra_alzado();
  escribe_hipotesis_individuales_pilas(carpeta_km());
  const std::string sin = archivo_km("kmr4.inp");
  EXPECT_EQ(sin.find("dda"), std::string::npos);
  EXPECT_NE(sin.find("Viento transversal            '  19\r\nA K A\r\nS I 2 S 1 3 4 5 7 8  /\r\n"
                     "        1002 \r\n\r\n\r\n\r\n\r\nE\r\n"),
            std::string::npos);

  // A set that records nothing is numbered by the count rule, the gradient at 4n + 7 included.
  reinicia_numeracion_km();
  escribe_hipotesis_individuales_pilas(carpeta_km());
  EXPECT_NE(archivo_km("kmr4.inp").find("L 'Gradiente de temperatura      '  15\r\n"),
            std::string::npos);
}

TEST_F(resultados_Km, LaListaDeDescensosSeCortaCadaCincoCasos) {
  // Five spans: cases 32 .. 36 on the first line, 37 alone on the second, after its blank.
  NumeroVanos = 5;
  DescensoApoyos = 0.02;
  escribe_hipotesis_individuales_pilas(carpeta_km());
  EXPECT_NE(archivo_km("kmr4.inp").find("/ dda\r\n     32  O 33  O 34  O 35  O 36  /\r\n   O 37  "
                                        "\r\n\r\nS N /\r\n"),
            std::string::npos);
}

TEST_F(resultados_Km, LasSobrecargasIndividualesDelServicioSonLasDelArchivoEscritoAMano) {
  escribe_hipotesis_individuales_sobrecargas(carpeta_km());
  EXPECT_EQ(archivo_km("kmr4.inp"), esperado_km("generacion_kmr4_servicio.inp"));
}

TEST_F(resultados_Km, LosDesplazamientosFrecuentesNombranLosCasosDeLosVanosCargados) {
  // The prestress is a permanent case ('P'): its serviceability line takes a sixth factor too.
  copia_fixture("cadena/hipotesis.CPA", {{"2.6 2.7 2.8 2.9 2.0", "2.6 2.7 2.8 2.9 2.0 1.0"}});
  ArchivoCpa = sistema("hipotesis.CPA");
  escribe_desplazamientos_frecuentes(carpeta_km());
  EXPECT_EQ(archivo_km("kmr3.inp"), esperado_km("generacion_kmr3_servicio.inp"));

  // Span 1 without live load: span 2 has the cases 4, 5 and the vehicle at mid-span 8, as the
  // serviceability set writes them; span 1 gets no block.
  NumeroVanosSinSobrecarga = 1;
  VanosSinSobrecarga[1] = true;
  escribe_desplazamientos_frecuentes(carpeta_km());
  const std::string k3 = archivo_km("kmr3.inp");
  EXPECT_NE(k3.find("\r\nL 'Sobrecarga de uso en vano   '      4 23.0    5 23.0\r\nV K A\r\n"
                    "\r\nL 'Carro en centro de vano   '      8 33.6\r\nV K A\r\nE\r\n"),
            std::string::npos)
      << k3;
  EXPECT_EQ(k3.find("    6 23.0"), std::string::npos);
}

TEST_F(resultados_Km, LaPruebaDeCargaColocaLosEjesDeCadaCamionEnSuSentido) {
  resultados_camion_prueba();
  escribe_hipotesis_prueba_carga(carpeta_km(), 1);
  EXPECT_EQ(archivo_km("kmb1.inp"), esperado_km("generacion_kmb1_prueba.inp"));
  escribe_resultados_prueba_carga(carpeta_km());
  EXPECT_EQ(archivo_km("kmr.inp"), esperado_km("generacion_kmr_prueba.inp"));
}

TEST_F(resultados_Km, UnCamionDeUnEjeSeColocaEnElVoladizoTraseroOEnElDelantero) {
  resultados_camion_prueba();
  CamionPruebaCarga.num_ejes = 1;
  CamionPruebaCarga.separacion[1] = 0.0;
  CamionPruebaCarga.separacion[2] = 0.0;
  DimensionesCamionPrueba = {0.0, 0.0, 3.0, 1.0};  // rear overhang 2 m
  escribe_hipotesis_prueba_carga(carpeta_km(), 1);
  const std::string k = archivo_km("kmb1.inp");
  EXPECT_NE(k.find("S K G Z K -10.000 12.000 R 1 - 8\r\nS M L X K 15.000 12.000 R 1 - 8\r\n"
                   "S K G Z K -10.000 21.000 R 1 - 8\r\nS M L X K -20.000 21.000 R 1 - 8\r\n\r\nE"),
            std::string::npos)
      << k;
}

}  // namespace
