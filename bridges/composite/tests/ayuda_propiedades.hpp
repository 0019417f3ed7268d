#pragma once
// Builders of the property and buckling tests: parts made by hand (kg, cm, kg/cm2, depths
// downwards from the top fibre) and a fixture that sets and restores the engine's globals.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "common/avisos.hpp"

inline constexpr double propiedades_kEs = 2100000.0;

// An "AE" plate: thickness e (horizontal width e/cos), depth h, top at yo; fy 3550, gamma 1.1;
// strain limits -1.2 fy/E and 5.8 fy/E; buckling case 'b'.
inline parte_mixta propiedades_chapa(int clase, double e, double h, double yo,
                                     double angulo = 0.0) {
  parte_mixta p;
  p.tipo = "AE";
  p.resistencia = 3550.0;
  p.gamma = 1.1;
  p.modulo = propiedades_kEs;
  p.estado = "el";
  p.espesor = e;
  p.ancho = e / std::cos(angulo);
  p.altura = h;
  p.cota = yo;
  p.limite_eficaz_inferior = p.limite_eficaz_superior = yo;
  p.clase = clase;
  p.caso_abolladura = U'b';
  p.rigidez = "ME";
  p.angulo = angulo;
  p.deformacion_limite_compresion = -1.2 * 3550.0 / propiedades_kEs;
  p.deformacion_limite_traccion = 5.8 * 3550.0 / propiedades_kEs;
  return p;
}

// A rectangular "HO" slab of half width b and depth h (e1 = e2 = e3 = h), fck 350, gamma 1.5,
// the modulus given.
inline parte_mixta propiedades_losa(double b, double h, double yo, double modulo) {
  parte_mixta p;
  p.tipo = "HO";
  p.resistencia = 350.0;
  p.gamma = 1.5;
  p.modulo = modulo;
  p.estado = "el";
  p.ancho = p.b1 = b;
  p.b3 = b;  // a top slab for the selections
  p.altura = p.e1 = p.e2 = p.e3 = h;
  p.cota = yo;
  p.deformacion_limite_compresion = -0.0035;
  p.deformacion_limite_traccion = 0.02;
  return p;
}

// A "RP" layer of n bars of area a each, top at yo; fyk 5100, gamma 1.15.
inline parte_mixta propiedades_barras(double a, double n, double yo) {
  parte_mixta p;
  p.tipo = "RP";
  p.resistencia = 5100.0;
  p.gamma = 1.15;
  p.modulo = propiedades_kEs;
  p.estado = "el";
  p.ancho = a;
  p.altura = n;
  p.cota = yo;
  p.deformacion_limite_compresion = -0.004;
  p.deformacion_limite_traccion = 0.01;
  return p;
}

inline void propiedades_agrega(seccion_mixta& s, const parte_mixta& p) {
  ++s.n_partes;
  s.partes[s.n_partes] = p;
  s.activa[s.n_partes] = 1;
}

// Sets ModuloAcero, LeyHormigon 'P' and a long panel (LongitudPanel 10000 cm) and restores them;
// records the messages shown.
class propiedades_Prueba : public ::testing::Test {
 protected:
  void SetUp() override {
    modulo_ = ModuloAcero;
    ley_ = LeyHormigon;
    panel_ = LongitudPanel;
    ModuloAcero = propiedades_kEs;
    LeyHormigon = U'P';
    LongitudPanel = 10000.0;
    instala_servicio_avisos(&avisos);
  }
  void TearDown() override {
    instala_servicio_avisos(nullptr);
    ModuloAcero = modulo_;
    LeyHormigon = ley_;
    LongitudPanel = panel_;
  }
  // The last message shown, "" when none.
  std::string propiedades_ultimo_aviso() const {
    return avisos.avisos.empty() ? std::string() : avisos.avisos.back().texto;
  }
  AvisosRegistrados avisos;

 private:
  double modulo_ = 0.0, panel_ = 0.0;
  char32_t ley_ = U'P';
};
