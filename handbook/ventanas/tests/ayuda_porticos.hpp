#pragma once
// The fixture of the "Análisis" page tests: a project (raiz/obra) with the sections of the
// shipped templates and their steel, a "RESULTADOS" folder, the support words "Fijo", "Libre" and
// "K 1000", bars of 1 m, the frame model and a main window. And the records of a table as texts.

#include <filesystem>
#include <string>
#include <vector>

#include "frame/estructura.hpp"
#include "frame/tests/ayuda_portico.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"

class PruebaPorticos : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    obra = prueba_app::prepara_obra_porticos(raiz);
    std::filesystem::create_directories(obra / "RESULTADOS");
    app::TextoApoyoMuelle = "K 1000";
    app::LongitudBarrasAnalisis = 1.0;
    app::EstructuraPrincipal = new TEstructura();
  }
  void TearDown() override {
    app::TextoApoyoDefecto.clear();
    app::TextoApoyoLibre.clear();
    app::TextoApoyoMuelle.clear();
    PruebaApp::TearDown();
  }
  TEstructura& e() { return *app::EstructuraPrincipal; }

  std::filesystem::path obra;
  app::TGOLTF1 v;
};

namespace prueba_porticos {

// The table's records, each as "a|b|..." of the named fields.
inline std::vector<std::string> registros(ui::DataSet& t, const std::vector<std::string>& campos) {
  std::vector<std::string> r;
  for (t.First(); !t.Eof(); t.Next()) {
    std::string fila;
    for (std::size_t i = 0; i < campos.size(); ++i)
      fila += (i ? "|" : "") + t.FieldByName(campos[i]).AsString();
    r.push_back(fila);
  }
  return r;
}

inline const std::vector<std::string> kApoyos = {"Apoyo",     "X [m]",     "Z [m]",
                                                 "KX [kN/m]", "KZ [kN/m]", "KR [kNm/rad]"};

// The load table of the page, with its columns and types.
inline void abre_tabla_cargas(ui::DataSet& t) {
  prueba_app::abre_tabla(t, {{"Carga n.", ui::TipoCampo::ftInteger},
                             {"Fila de Barras", ui::TipoCampo::ftInteger},
                             {"x [m]", ui::TipoCampo::ftFloat},
                             {"Tipo Carga", ui::TipoCampo::ftString, 1},
                             {"P/M  o q1/m1 [kN,m]", ui::TipoCampo::ftFloat},
                             {"q2/m2 [kN,m]", ui::TipoCampo::ftFloat},
                             {"Angulo", ui::TipoCampo::ftFloat},
                             {"L [m]", ui::TipoCampo::ftFloat},
                             {"Global", ui::TipoCampo::ftString, 20}});
}

// A bar of the frame's plane from (x1, z1) to (x2, z2) with one section all along.
inline TBarra barra_con_seccion(double x1, double z1, double x2, double z2) {
  TBarra b = prueba_portico::barra_plano(x1, z1, x2, z2);
  for (int i = 0; i < 3; ++i) {
    b.Area[i] = 0.01;
    b.InerciaY[i] = b.InerciaZ[i] = b.InerciaTorsion[i] = 1e-4;
  }
  b.E = 2e8;
  b.G = 8e7;
  b.CalculaGeometria();
  return b;
}

}  // namespace prueba_porticos
