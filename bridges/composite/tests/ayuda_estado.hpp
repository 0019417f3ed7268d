#pragma once
// Shared fixture of the strain-plane solver, interaction and shear tests: the temporary folder as
// project folder (job "OBRA"), the deck's steel (fy 3550, gamma 1.1, E 2100000 kg/cm2), the
// parabola-rectangle law, no panel length, a recording message service, main status bar and
// windows; and builders of hand-made parts with the strain limits the section reader gives them.
//
// Axes of every fixture: depths in cm downwards from the top fibre, widths are half widths (the
// record is half the section), compression negative.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bridges/composite/leyes_seccion_mixta.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/seccion_mixta.hpp"
#include "bridges/composite/ventanas_motor_mixta.hpp"
#include "common/avisos.hpp"
#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/salida_progreso.hpp"
#include "common/tests/ayuda_pruebas.hpp"

inline constexpr double kEstadoFy = 3550.0, kEstadoGamma = 1.1, kEstadoE = 2100000.0;
inline constexpr double kEstadoFck = 350.0, kEstadoGammaC = 1.5, kEstadoEc = 355000.0;

// A rich-text box that keeps its lines.
struct estado_Caja : SalidaProgreso {
  std::vector<std::string> lineas;
  int cambios = 0;
  void limpia_progreso() override { lineas.clear(); }
  void anade_linea_progreso(const std::string& t) override { lineas.push_back(t); }
  void cambia_linea_progreso(int i, const std::string& t) override {
    ++cambios;
    if (static_cast<int>(lineas.size()) <= i) lineas.resize(i + 1);
    lineas[i] = t;
  }
  std::string linea(int i) const { return i < static_cast<int>(lineas.size()) ? lineas[i] : ""; }
};

struct estado_Barra : SalidaEstado {
  std::vector<std::string> textos;
  void muestra_estado(const std::string& t) override { textos.push_back(t); }
};

// The windows of the engine, recorded.
struct estado_Ventanas : VentanasMotorMixta {
  std::vector<std::string> etiquetas1, etiquetas2;
  int mostrada = 0;
  estado_Caja caja;
  estado_Barra barra;
  struct Dibujo {
    int punto;
    double momento, curvatura;
  };
  std::vector<Dibujo> dibujos;
  void muestra_progreso_agotamiento(const std::string& a, const std::string& b) override {
    etiquetas1.push_back(a);
    etiquetas2.push_back(b);
  }
  void muestra_resultados() override { ++mostrada; }
  SalidaProgreso& caja_resultados() override { return caja; }
  SalidaEstado& estado_resultados() override { return barra; }
  void dibuja_estado_seccion(const seccion_mixta&, int punto, double m, double c) override {
    dibujos.push_back({punto, m, c});
  }
};

// A rectangular steel plate ("AE") of thickness (horizontal width) `b`, depth `h`, top at `yo`,
// of kind `clase` (0: no buckling), vertical.
inline parte_mixta estado_chapa(double b, double h, double yo, int clase = 0) {
  parte_mixta p;
  p.tipo = "AE";
  p.resistencia = kEstadoFy;
  p.modulo = kEstadoE;
  p.gamma = kEstadoGamma;
  p.estado = "el";
  p.espesor = b;
  p.ancho = b;
  p.altura = h;
  p.cota = yo;
  p.clase = clase;
  p.caso_abolladura = U'b';
  p.rigidez = "ME";
  p.separacion_rigidizadores = 1.0;
  p.limite_eficaz_inferior = yo;
  p.limite_eficaz_superior = yo;
  p.deformacion_limite_compresion = -1.2 * kEstadoFy / kEstadoE;
  p.deformacion_limite_traccion = 5.8 * kEstadoFy / kEstadoE;
  return p;
}

// A rectangular concrete slab ("HO") of half width `b`, depth `h`, top at `yo`.
inline parte_mixta estado_losa(double b, double h, double yo) {
  parte_mixta p;
  p.tipo = "HO";
  p.resistencia = kEstadoFck;
  p.modulo = kEstadoEc;
  p.gamma = kEstadoGammaC;
  p.estado = "el";
  p.b1 = b;
  p.ancho = b;
  p.altura = h;
  p.e1 = p.e2 = p.e3 = h;
  p.cota = yo;
  p.b3 = yo < 0.01 ? 0.5 * b : 0.0;  // a top slab has b3 > 0, a bottom one none
  p.deformacion_limite_compresion = -0.0035;
  p.deformacion_limite_traccion = 0.02;
  return p;
}

inline seccion_mixta estado_seccion(const std::vector<parte_mixta>& partes) {
  seccion_mixta s;
  s.n_partes = static_cast<int>(partes.size());
  for (int i = 1; i <= s.n_partes; ++i) {
    s.partes[i] = partes[i - 1];
    s.activa[i] = 1;
  }
  return s;
}

// The planes and forces of every part, to compare a section before and after a call.
inline std::vector<double> estado_planos(const seccion_mixta& s) {
  std::vector<double> v;
  for (int i = 1; i <= s.n_partes; ++i) {
    const parte_mixta& p = s.partes[i];
    v.insert(v.end(), {p.deformacion_inicial, p.curvatura_inicial, p.axil, p.momento,
                       p.limite_eficaz_inferior, p.limite_eficaz_superior});
  }
  return v;
}

class estado_Prueba : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_modelo_tablero();
    reinicia_lstcondp();
    FyAcero = kEstadoFy;
    GammaAcero = kEstadoGamma;
    ModuloAcero = kEstadoE;
    CarpetaProyecto = sistema() + "\\";
    NombreObra = "OBRA";
    BaseObra = CarpetaProyecto + NombreObra;
    ley_anterior_ = LeyHormigon;
    panel_anterior_ = LongitudPanel;
    LeyHormigon = U'P';
    LongitudPanel = 0.0;
    instala_servicio_avisos(&avisos);
    instala_salida_estado_principal(&barra);
  }
  void TearDown() override {
    instala_salida_estado_principal(nullptr);
    instala_servicio_avisos(nullptr);
    LeyHormigon = ley_anterior_;
    LongitudPanel = panel_anterior_;
    reinicia_lstcondp();
    reinicia_modelo_tablero();
    PruebaConCarpeta::TearDown();
  }

  // The lines of a file of the project folder (CR LF removed).
  std::vector<std::string> estado_lineas(const std::string& nombre) const {
    const std::string bytes = cp1252_a_utf8(lee_bytes(nombre));
    std::vector<std::string> v;
    std::string::size_type i = 0;
    while (i < bytes.size()) {
      const auto j = bytes.find("\r\n", i);
      if (j == std::string::npos) {
        v.push_back(bytes.substr(i));
        break;
      }
      v.push_back(bytes.substr(i, j - i));
      i = j + 2;
    }
    return v;
  }

  AvisosRegistrados avisos;
  estado_Barra barra;

 private:
  char32_t ley_anterior_ = U'P';
  double panel_anterior_ = 0.0;
};
