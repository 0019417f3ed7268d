#pragma once
// A small deck for the tests of the frame program's command files: two spans of 20 and 24 m, four
// elements each (elements 1..8, setting-out points 1..9), one pier at support line 2.
//
//   widths (m)   points 1-4: 12.0, points 5-8: 14.0, point 9: 13.5 (the last entry of the
//                m table, the others in cm as the deck model keeps them)
//   azimuths     span 1 turns 0.5 grads per element (100.0 .. 102.0), span 2 straight (102.0)
//   dead loads   span 1: 0.25 t/m2, line loads 1.2 t/m at 5.5 m, 0.5 t/m at -5.5 m, none
//                span 2: 0.30 t/m2, line loads 1.2 t/m at 6.5 m, 0.5 t/m at -6.5 m, none
//   live load    0.40 t/m2 and 10 t at mid-span; free widths 1.0 (first value) and 0.5 m per span
//   road bridge, V = 100 km/h, impact type 0 (span length formula)
//   pier 2       two stretches of section type 1: rectangular 2.0 × 1.5 m, two shafts 4 m apart,
//                10 m high
//   bearings     support 1: two elastomers 400 × 300 mm, 50 mm high (type 0); support 2: one
//                fixed pot (type 3); support 3: two circular elastomers of 400 mm, 50 mm (type 1)
//   seismic      conditions (0, 0), (1, 1), (0, 1)
// The job lives in a temporary folder: BaseObra there, its ".RE1" written by the fixture, the
// command files in the folder "km" (CarpetaKalmor).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/pesos_tablero.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

// The setting-out lines of the deck: point, 0, x, y, azimuth, 0, width.
inline std::string ordenes_replanteo() {
  std::string re1 = "Replanteo de prueba\r\n**REPLANTEO_EN_PLANTA\r\n";
  const double x[] = {0.0, 5.0, 10.0, 15.0, 20.0, 26.0, 32.0, 38.0, 44.0};
  const char* azimut[] = {"100.0", "100.5", "101.0", "101.5", "102.0",
                          "102.0", "102.0", "102.0", "102.0"};
  const char* ancho[] = {"12.0", "12.0", "12.0", "12.0", "14.0", "14.0", "14.0", "14.0", "13.5"};
  for (int k = 0; k < 9; ++k)
    re1 += std::to_string(k + 1) + " 0 " + std::to_string(x[k]) + " 0.0 " + azimut[k] + " 0 " +
           ancho[k] + "\r\n";
  return re1;
}

// Sets the deck's globals (the model is emptied first).
inline void ordenes_llena_tablero() {
  reinicia_modelo_tablero();
  NumeroVanos = 2;
  DivisionesVano = 4;
  NumeroBarrasTablero = 8;
  LongitudVano[1] = 20.0;
  LongitudVano[2] = 24.0;
  const double x[] = {0.0, 5.0, 10.0, 15.0, 20.0, 26.0, 32.0, 38.0, 44.0};
  for (int k = 1; k <= 9; ++k) {
    XReplanteo[k] = x[k - 1];
    YReplanteo[k] = 0.0;
  }
  AnchoTableroPuntos.llena(0.0);
  AnchosTablero.llena(0.0);
  for (int k = 1; k <= 8; ++k) AnchoTableroPuntos[k] = k <= 4 ? 1200.0 : 1400.0;
  AnchosTablero[8] = 13.5;

  TCargasCpa& c = CargasTablero;
  c = TCargasCpa{};
  c.sobrecarga_uniforme = 0.4;
  c.carga_puntual_concomitante = 10.0;
  for (int s = 1; s <= 2; ++s) {
    c.carros_vano[s] = 1;
    c.ancho_sin_sobrecarga_izq[s] = 1.0;
    c.ancho_sin_sobrecarga_der[s] = 0.5;
    c.carga_muerta_lineal_1[s] = 1.2;
    c.carga_muerta_lineal_2[s] = 0.5;
  }
  c.carga_muerta_repartida[1] = 0.25;
  c.carga_muerta_repartida[2] = 0.30;
  c.excentricidad_lineal_1[1] = 5.5;
  c.excentricidad_lineal_2[1] = -5.5;
  c.excentricidad_lineal_1[2] = 6.5;
  c.excentricidad_lineal_2[2] = -6.5;
  VelocidadMaxima = 100.0;
  PuenteFFCC = false;
  TipoImpacto = 0;
  SubtipoImpacto = 0;
  ParametroImpacto1 = 0.0;
  ParametroImpacto2 = 0.0;
  DescensoApoyos = 0.0;
  NumeroValoresPropios = 3;

  NumeroSeccionesTipoPila = 1;
  seccion_pila& tipo = SeccionesTipoPila[1];
  tipo = seccion_pila{};
  tipo.tipo = 1;
  tipo.ancho = 2.0;
  tipo.canto = 1.5;
  tipo.num_fustes = 2;
  tipo.separacion_fustes = 4.0;
  definicion_pila& pila = Pilas[2];
  pila.num_secciones = 2;
  pila.tipo_seccion[1] = 1;
  pila.tipo_seccion[2] = 1;
  pila.cota[1] = 100.0;
  pila.cota[2] = 90.0;
  pila.altura = 10.0;
  HayPilas = true;

  TApoyosCpa& a = ApoyosTablero;
  a = TApoyosCpa{};
  a.num_neoprenos[1] = 2;
  a.tipo[1] = 0;
  a.dimension_longitudinal[1] = 400.0;
  a.dimension_transversal[1] = 300.0;
  a.altura[1] = 50.0;
  a.num_neoprenos[2] = 1;
  a.tipo[2] = 3;
  a.num_neoprenos[3] = 2;
  a.tipo[3] = 1;
  a.dimension_longitudinal[3] = 400.0;
  a.dimension_transversal[3] = 0.0;
  a.altura[3] = 50.0;
  CondicionesApoyoSismo[1] = {0, 0};
  CondicionesApoyoSismo[2] = {1, 1};
  CondicionesApoyoSismo[3] = {0, 1};
}

class ordenes_Tablero : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ordenes_llena_tablero();
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "obra";
    BaseObra = sistema("obra");
    escribe_bytes("obra.RE1", ordenes_replanteo());
    std::filesystem::create_directories(host("km"));
    CarpetaKalmor = carpeta_km();
  }
  void TearDown() override {
    AnchoTableroPuntos.llena(0.0);
    AnchosTablero.llena(0.0);
    TipoImpacto = 0;
    HayPilas = false;
    reinicia_modelo_tablero();
    PruebaConCarpeta::TearDown();
  }
  // The folder of the command files, in the system's form.
  std::string carpeta_km() const { return sistema("km"); }
  // Bytes of a command file written there ("" when missing).
  std::string archivo_km(const std::string& nombre) const { return lee_bytes("km/" + nombre); }
  bool existe_km(const std::string& nombre) const {
    return std::filesystem::exists(host("km/" + nombre));
  }
  // Bytes of a golden file of data/km/.
  static std::string esperado_km(const std::string& nombre) {
    std::ifstream f(std::filesystem::path(DATOS_PRUEBA) / "km" / nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};
