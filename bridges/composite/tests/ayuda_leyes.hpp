#pragma once
// Shared builders of the law, selection, reader and listing tests of the composite-section
// engine: the deck fixture of ayuda_seccion.hpp (steel fy 3550, gamma 1.1, E 2100000; concrete
// fck 350, gamma 1.5, model 1 so Ec = 355457; reinforcement fyk 5100, gamma 1.15, all kg/cm2),
// the concrete law left at its start letter, the window hook and the question queue emptied.

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/tests/ayuda_seccion.hpp"
#include "ui/servicios.hpp"

// A recording window hook: how often the section-kind dialog was shown and the files loaded.
struct leyes_VistaRegistrada : SalidaVistaSeccion {
  int dialogos = 0;
  std::vector<std::string> listados;
  void muestra_ventana_seccion_parcial() override { ++dialogos; }
  void carga_listado_resultados(const std::string& archivo) override {
    listados.push_back(archivo);
  }
};

class leyes_Prueba : public seccion_Prueba {
 protected:
  void SetUp() override {
    seccion_Prueba::SetUp();
    LeyHormigon = U'P';
    instala_salida_vista_seccion(&vista);
    ui::servicios_registrados().limpia();
  }
  void TearDown() override {
    instala_salida_vista_seccion(nullptr);
    ui::servicios_registrados().limpia();
    LeyHormigon = U'P';
    seccion_Prueba::TearDown();
  }
  leyes_VistaRegistrada vista;
};

// "AE" plate: b/e, h (cm), angle (degrees), yo, xo (cm), kind; deck steel.
inline parte_mixta leyes_chapa(double espesor, double altura, double grados, double cota,
                               double xo, int clase) {
  parte_mixta p;
  p.tipo = "AE";
  p.resistencia = 3550.0;
  p.gamma = 1.1;
  p.modulo = 2100000.0;
  p.estado = "el";
  p.espesor = espesor;
  p.altura = altura;
  p.angulo = grados / 180.0 * std::numbers::pi;
  p.ancho = espesor / std::cos(p.angulo);
  p.cota = cota;
  p.desplazamiento = xo;
  p.clase = clase;
  return p;
}

// "HO" slab of deck concrete (fck 350, gamma 1.5, E 355457): half widths and depths (cm).
inline parte_mixta leyes_losa(double b1, double b2, double b3, double b4, double h1, double h2,
                              double h3, double cota) {
  parte_mixta p;
  p.tipo = "HO";
  p.resistencia = 350.0;
  p.gamma = 1.5;
  p.modulo = 355457.0;
  p.estado = "el";
  p.b1 = b1, p.b2 = b2, p.b3 = b3, p.b4 = b4;
  p.e1 = h1, p.e2 = h2, p.e3 = h3;
  p.ancho = b1;
  p.altura = h1;
  p.cota = cota;
  p.deformacion_limite_compresion = -0.0035;
  p.deformacion_limite_traccion = 0.02;
  return p;
}

// "RP" layer: bar area (cm2), number of bars, yo (cm); fyk 5100, gamma 1.15.
inline parte_mixta leyes_armadura(double area, double barras, double cota) {
  parte_mixta p;
  p.tipo = "RP";
  p.resistencia = 5100.0;
  p.gamma = 1.15;
  p.modulo = 2100000.0;
  p.estado = "el";
  p.ancho = area;
  p.altura = barras;
  p.cota = cota;
  return p;
}

inline seccion_mixta leyes_seccion(const std::vector<parte_mixta>& partes) {
  seccion_mixta s;
  s.n_partes = static_cast<int>(partes.size());
  for (int i = 1; i <= s.n_partes; ++i) {
    s.partes[i] = partes[i - 1];
    s.activa[i] = 1;
  }
  return s;
}

// The active marks of parts 1 to n as a text of 0s and 1s.
inline std::string leyes_marcas(const seccion_mixta& s) {
  std::string m;
  for (int i = 1; i <= s.n_partes; ++i) m += s.activa[i] ? '1' : '0';
  return m;
}

// The lines of a text file written by the suite (system path), as UTF-8.
inline std::vector<std::string> leyes_lineas(const std::string& ruta) {
  TArchivoTexto f;
  f.asigna(ruta);
  std::vector<std::string> lineas;
  if (!f.abre_lectura()) return lineas;
  while (!f.fin_archivo()) lineas.push_back(f.lee_linea());
  return lineas;
}
