// The run scripts of the frame program's file sets and DIN.HIP, against scripts written by hand
// (data/km/generacion_bat_*.bat, Windows-1252 with CR LF): the deck, serviceability and load-test
// scripts, and the elevation script without and with the seismic action (then split into bat.bat
// and bat2.bat). DIN.HIP holds the case after the static cases and the modes: with 3 spans, 10
// modes and a settlement 27 + 10 + 1 = 38; without the settlement 23 + 10 + 1 = 34.

#include <gtest/gtest.h>

#include <string>

#include "bridges/composite/guiones_km.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/tests/ayuda_km.hpp"
#include "common/lstcondp.hpp"

namespace {

using guiones_Km = ordenes_Tablero;

TEST_F(guiones_Km, LosGuionesDeTableroServicioYPruebaDeCargaSonLosEscritosAMano) {
  const struct {
    void (*escribe)(const std::string&);
    const char* esperado;
  } casos[] = {{escribe_bat_tablero, "generacion_bat_tablero.bat"},
               {escribe_bat_tablero_els, "generacion_bat_servicio.bat"},
               {escribe_bat_prueba_carga, "generacion_bat_prueba.bat"}};
  for (const auto& c : casos) {
    c.escribe(carpeta_km());
    EXPECT_EQ(archivo_km("bat.bat"), esperado_km(c.esperado)) << c.esperado;
  }
  EXPECT_FALSE(existe_km("bat2.bat"));
}

TEST_F(guiones_Km, ElAlzadoSinSismoEsUnSoloGuionDeOnceLineasSinDinHip) {
  NumeroFamiliasPretensado = 0;
  escribe_bat_pilas(carpeta_km(), false);
  EXPECT_EQ(archivo_km("bat.bat"), esperado_km("generacion_bat_pilas.bat"));
  EXPECT_FALSE(existe_km("bat2.bat"));
  EXPECT_EQ(lee_bytes("DIN.HIP"), "");
}

TEST_F(guiones_Km, ElAlzadoConSismoSeParteEnDosGuionesYDejaElCasoSiguienteEnDinHip) {
  NumeroFamiliasPretensado = 2;
  NumeroVanos = 3;
  NumeroValoresPropios = 10;
  DescensoApoyos = 0.01;
  escribe_bat_pilas(carpeta_km(), true);
  EXPECT_EQ(archivo_km("bat.bat"), esperado_km("generacion_bat_pilas_sismo.bat"));
  EXPECT_EQ(archivo_km("bat2.bat"), esperado_km("generacion_bat2_pilas_sismo.bat"));
  EXPECT_EQ(lee_bytes("DIN.HIP"), "38\r\n");

  DescensoApoyos = 0.0;
  escribe_bat_pilas(carpeta_km(), true);
  EXPECT_EQ(lee_bytes("DIN.HIP"), "34\r\n");
}

}  // namespace
