// Result lines of a step, byte for byte against the fixtures of tests/data/lineas (Windows-1252, CR
// LF): an active and an inactive node in .DES and .DESPARC (with a value wider than its field), an
// active and an inactive support in .REA, an active and an inactive bar in .ESF, and the
// accumulated-displacement file read back from the block of the phase before.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "vasmo/engine/banda_vasmo.hpp"
#include "vasmo/engine/lineas_paso_vasmo.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace {

std::string fixture(const std::string& nombre) {
  std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "lineas" / nombre, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class LineasPasoVasmo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_vasmo();
    anula_vectores_paso();
    TituloObra = sistema("obra");
    TiempoActual = 35.5;
    TiempoReferencia = 0.0;
    NumNudos = 3;
    NudosInactivos = {2};
    const double totales[3][4] = {
        {0, 0.001, 0, -10000.123456}, {0, -0.0025, 0, 0.5}, {0, 0.0001, 0, -0.000001}};
    const double paso[3][4] = {
        {0, 0.0005, 0, 0.25}, {0, -0.001, 0, -0.125}, {0, 0.00005, 0, 0.000002}};
    for (int q = 1; q <= 3; ++q)
      for (int d = 1; d <= 3; ++d) {
        DesplazamientosTotales[d][q] = totales[d - 1][q];
        DesplazamientosPaso[3 * (q - 1) + d] = paso[d - 1][q];
      }
  }
  void TearDown() override {
    anula_vectores_paso();
    reinicia_modelo_vasmo();
    PruebaConCarpeta::TearDown();
  }
};

TEST_F(LineasPasoVasmo, BloquesDelPasoConNudosYBarrasInactivos) {
  for (const char* ext : {".DES", ".DESPARC", ".REA", ".ESF"})
    escribe_bytes(std::string("obra") + ext, "CABECERA\r\n");
  NumApoyos = 2;
  Apoyos[1].nudo = 1;
  Apoyos[2].nudo = 2;
  ReaccionesPaso[2][1] = 12.5;
  ReaccionesPaso[3][1] = -3.25;
  ReaccionesPaso[1][2] = 1.5;
  NumBarras = 2;
  Barras[1].nudo1 = 1;
  Barras[1].nudo2 = 3;
  Barras[1].t_fin = 100;
  Barras[1].Ah[1] = 2.0;
  Barras[1].Bh[1] = 0.5;  // e = 0.25
  Barras[2].nudo1 = 2;
  Barras[2].nudo2 = 3;
  Barras[2].t_ini = 40;  // not yet built
  Barras[2].t_fin = 100;
  LongitudBarra[1] = 7.5;
  LongitudBarra[2] = 4.0;
  const double N[3] = {10, 10, 10}, V[3] = {-2.5, 0.5, 3.5}, M[3] = {4, 6.125, -1};
  for (int k = 1; k <= 3; ++k) {
    AxilPaso[k] = N[k - 1];
    CortantePaso[k] = V[k - 1];
    MomentoPaso[k] = M[k - 1];
  }

  escribe_desplazamientos_des();
  escribe_reacciones_rea();
  escribe_esfuerzos_esf();
  for (const char* ext : {".DES", ".DESPARC", ".REA", ".ESF"})
    EXPECT_EQ(lee_bytes(std::string("obra") + ext), fixture(std::string("obra") + ext)) << ext;
}

TEST_F(LineasPasoVasmo, ArchivoSinAbrirLanzaErrorES) {
  EXPECT_THROW(escribe_reacciones_rea(),
               ErrorES);  // no head: the file was never created
}

TEST_F(LineasPasoVasmo, DesplazamientosAcumuladosSobreLaFaseAnterior) {
  escribe_bytes("NLinealAcum.DES", fixture("NLinealAcum.DES"));
  const std::string base = sistema("NLinealAcum");
  lee_desplazamientos_acumulados(base, " ..");
  escribe_desplazamientos_acumulados(base, " ..");
  EXPECT_EQ(lee_bytes("NLinealAcum.DES"), fixture("NLinealAcum_esperado.DES"));

  // Without the head of the phase before the block starts from zero; without the file too, after
  // the opening message.
  lee_desplazamientos_acumulados(base, " ....");
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(DesplazamientosAcumulados[d][1], 0.0);
  avisos_registrados().limpia();
  DesplazamientosAcumulados[1][1] = 7.0;
  lee_desplazamientos_acumulados(sistema("Falta"), " .");
  EXPECT_EQ(DesplazamientosAcumulados[1][1], 0.0);
  EXPECT_NE(ultimo_aviso().find("en la apertura del archivo"), std::string::npos) << ultimo_aviso();
}

}  // namespace
