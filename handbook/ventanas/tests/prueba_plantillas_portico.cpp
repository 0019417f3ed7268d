// Portal-frame and beam templates: the span/height conversions of every template both ways, the
// template load from the shipped template file into a project holding the default sections
// (model, bar-group table, EI = Iy·E of a rolled profile), the template supports, the loads
// that must stop before anything changes, the spans and heights refused by their key, and the
// signs of the templates' force diagrams. X to the right, Z upwards, metres.

#include "handbook/ventanas/porticos/plantillas_portico.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/avisos.hpp"
#include "common/numeros.hpp"
#include "frame/estructura.hpp"
#include "handbook/diagramas_portico.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "ui/cadenas.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

std::vector<double> v(const Arreglo<double>& a) { return {a.begin(), a.end()}; }

ui::Cadenas lista(const std::string& letra, const std::vector<std::string>& valores) {
  ui::Cadenas c;
  for (std::size_t i = 0; i < valores.size(); ++i)
    c.Add(letra + std::to_string(i + 1) + "=" + valores[i]);
  return c;
}

// Every message shown so far, by either channel.
std::vector<std::string> mensajes_y_dialogos() {
  std::vector<std::string> r;
  for (const ui::Pedido& p : ui::servicios_registrados().pedidos)
    if (p.clase == ui::ClasePedido::Mensaje || p.clase == ui::ClasePedido::ErrorOk ||
        p.clase == ui::ClasePedido::DialogoMensaje)
      r.push_back(p.texto);
  return r;
}

class PlantillasPortico : public PruebaApp {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    avisos_registrados().limpia();
    obra = prueba_app::prepara_obra_porticos(raiz);
    app::LongitudBarrasAnalisis = 1.0;
    app::DefineTablaGeometria(geometria);
    app::DefineTablaApoyos(apoyos);
  }
  void TearDown() override {
    app::TextoApoyoDefecto.clear();
    app::TextoApoyoLibre.clear();
    avisos_registrados().limpia();
    PruebaApp::TearDown();
  }
  bool carga(int codigo) {
    return app::CargaEstructura(codigo, e, {l, h, geometria, apoyos, nueva});
  }

  fs::path obra;
  TEstructura e;
  ui::Cadenas l, h;
  ui::DataSet geometria, apoyos;
  bool nueva = false;
};

struct CasoConversion {
  int codigo;
  std::vector<std::string> vanos, alturas;
  std::vector<double> dx, dz;
  std::vector<double> vanos_vuelta, alturas_vuelta;
};

TEST_F(PlantillasPortico, SpansAndHeightsGiveTheBarRowsOfEveryTemplateAndBack) {
  const CasoConversion casos[] = {
      {0, {"6"}, {"5"}, {0, 6}, {5, 0}, {6}, {5}},
      {1, {"5", "4"}, {"2"}, {5, 4}, {2, -2}, {5, 4}, {2}},
      {2, {"10"}, {"5"}, {0, 10, 0}, {5, 0, -5}, {10}, {5}},
      {3, {"10"}, {"6", "4"}, {0, 10, 0}, {6, 0, -4}, {10}, {6, 4}},
      {4, {"10"}, {"5", "1"}, {0, 10, 0}, {5, 1, -6}, {10}, {5, 1}},
      {4, {"10"}, {"5", "0"}, {0, 10, 0}, {5, 0, -5}, {10}, {5, 0}},
      {5, {"2", "8"}, {"5"}, {2, 8, 2}, {5, 0, -5}, {2, 8}, {5}},
      {7, {"12"}, {"6", "2"}, {0, 6, 6, 0}, {6, 2, -2, -6}, {12}, {6, 2}},
      // Code 7 keeps the sign of H2 (a valley instead of a ridge).
      {7, {"12"}, {"6", "-1"}, {0, 6, 6, 0}, {6, -1, 1, -6}, {12}, {6, -1}},
      {9, {"7.5"}, {}, {7.5}, {0}, {7.5}, {}},
      {10, {"5", "6"}, {}, {5, 6}, {0, 0}, {5, 6}, {}},
      {11, {"5", "6", "5"}, {}, {5, 6, 5}, {0, 0, 0}, {5, 6, 5}, {}},
      {12, {"1", "2", "3", "4"}, {}, {1, 2, 3, 4}, {0, 0, 0, 0}, {1, 2, 3, 4}, {}},
      {13, {"1", "2", "3", "4", "5"}, {}, {1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {1, 2, 3, 4, 5}, {}},
      {14, {"1", "2", "3", "4", "5", "6"}, {}, {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0},
       {1, 2, 3, 4, 5, 6}, {}},
  };
  for (const CasoConversion& c : casos) {
    SCOPED_TRACE("code " + std::to_string(c.codigo));
    Arreglo<double> dx, dz, lv, hv;
    ASSERT_TRUE(app::DeterminaDXDZ(c.codigo, lista("L", c.vanos), lista("H", c.alturas), dx, dz));
    EXPECT_EQ(v(dx), c.dx);
    EXPECT_EQ(v(dz), c.dz);
    EXPECT_EQ(dx.longitud(), app::filas_plantilla_portico(c.codigo));
    int nl = 0, nh = 0;
    app::DeterminaLiHi(c.codigo, dx, dz, lv, hv, nl, nh);
    EXPECT_EQ(v(lv), c.vanos_vuelta);
    EXPECT_EQ(v(hv), c.alturas_vuelta);
    EXPECT_EQ(nl, app::busca_plantilla_portico(c.codigo)->vanos);
    EXPECT_EQ(nh, app::busca_plantilla_portico(c.codigo)->alturas);
  }
  EXPECT_EQ(app::busca_plantilla_portico(6), nullptr);
  EXPECT_EQ(app::busca_plantilla_portico(8), nullptr);
}

// Each span and height is read whole and within what the template takes: spans and H1 above 0,
// H2 above 0 for the second column of code 3, 0 or more for the rise of code 4 (its row shows the
// magnitude), either sign for code 7 (a ridge or a valley); none beyond 1000 m. A slip is refused
// by its key, the rows left as they were.
TEST_F(PlantillasPortico, ABadSpanOrHeightIsRefusedByItsKeyAndLeavesTheRowsAsTheyWere) {
  const std::string tamano = "un número mayor que 0 y no mayor que 1000";
  struct Caso {
    int codigo;
    std::vector<std::string> vanos, alturas;
    std::string mensaje;
  };
  const Caso casos[] = {
      {2, {"diez"}, {"5"}, prueba_campos::rechazo("L1", "diez", tamano)},
      {2, {"8 0"}, {"5"}, prueba_campos::rechazo("L1", "8 0", tamano)},
      {9, {"-12"}, {}, prueba_campos::rechazo("L1", "-12", tamano)},
      {9, {"1e300"}, {}, prueba_campos::rechazo("L1", "1e300", tamano)},
      {9, {"0"}, {}, prueba_campos::rechazo("L1", "0", tamano)},
      {2, {"10"}, {"2,5"}, prueba_campos::rechazo("H1", "2,5", tamano +
                                                  " (el separador decimal es el punto)")},
      {7, {"12"}, {"6", "2,5x"},
       prueba_campos::rechazo("H2", "2,5x",
                              "un número entre -1000 y 1000 (el separador decimal es el punto)")},
      {11, {"5", ""}, {}, prueba_campos::vacio("L2", tamano)},
      {3, {"10"}, {"6"}, prueba_campos::vacio("H2", tamano)},  // H2 missing from the list
      {3, {"10"}, {"6", "-4"}, prueba_campos::rechazo("H2", "-4", tamano)},
      {4, {"10"}, {"5", "-1"}, prueba_campos::rechazo("H2", "-1", "un número entre 0 y 1000")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    Arreglo<double> dx{1, 2}, dz{3, 4};
    try {
      app::DeterminaDXDZ(c.codigo, lista("L", c.vanos), lista("H", c.alturas), dx, dz);
      ADD_FAILURE() << "read";
    } catch (const ui::CampoRechazado& rechazo) {
      EXPECT_EQ(std::string(rechazo.what()), c.mensaje);
    }
    EXPECT_EQ(v(dx), (std::vector<double>{1, 2}));
    EXPECT_EQ(v(dz), (std::vector<double>{3, 4}));
  }
}

TEST_F(PlantillasPortico, EveryTemplateOfTheShippedFileLoadsWithItsSupports) {
  for (const int codigo : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14}) {
    SCOPED_TRACE("code " + std::to_string(codigo));
    nueva = false;
    ASSERT_TRUE(carga(codigo));
    EXPECT_TRUE(nueva);
    const app::PlantillaPortico& p = *app::busca_plantilla_portico(codigo);
    EXPECT_TRUE(fs::exists(obra / "DATOS" / p.archivo));
    EXPECT_EQ(l.Count(), p.vanos);
    EXPECT_EQ(h.Count(), p.alturas);
    EXPECT_EQ(geometria.RecordCount(), app::filas_plantilla_portico(codigo));
    ASSERT_GT(e.NumBarras, 0);
    // Read back from the file: every bar ~1 m, the chain closed from start to end.
    for (const TBarra& b : e.Barras) EXPECT_LE(b.Longitud, 2.0);
    const TNudo& ini = e.Barras.front().NudoI;
    const TNudo& fin = e.Barras.back().NudoF;
    std::vector<std::string> esperadas;
    if (!app::es_viga_plantilla(codigo)) {
      esperadas = {"1|" + formatea_fijo(ini.X, 3) + "|" + formatea_fijo(ini.Z, 3) + "|Fijo|Fijo|Fijo",
                   "2|" + formatea_fijo(fin.X, 3) + "|" + formatea_fijo(fin.Z, 3) + "|Fijo|Fijo|Fijo"};
      for (const TNudo* n : {&ini, &fin})
        for (int j = 0; j < 6; ++j) EXPECT_GE(n->Muelles[j], RigidezFija);
    } else {
      // Shipped beams: spans of 6 m, pinned at X = 0, rollers at every span end.
      esperadas = {"1|0.000|0.000|Fijo|Fijo|Libre"};
      for (int i = 1; i <= codigo - 8; ++i)
        esperadas.push_back(std::to_string(i + 1) + "|" + formatea_fijo(6.0 * i, 3) +
                            "|0.000|Libre|Fijo|Libre");
      int apoyados = 0;
      for (const TNudo& n : e.Nudos) {
        if (n.Muelles[2] < RigidezFija) continue;
        ++apoyados;
        EXPECT_EQ(n.Muelles[4], 0.0);
        EXPECT_EQ(n.Muelles[0] >= RigidezFija, n.X == 0.0) << n.X;
      }
      EXPECT_EQ(apoyados, codigo - 7);
    }
    EXPECT_EQ(prueba_app::filas(apoyos), esperadas);
  }
  EXPECT_TRUE(mensajes_y_dialogos().empty());
}

// The templates trace their bars left to right, columns up or down: no bar of theirs runs towards
// -X, so the result diagrams draw every force with the sign +1, as they always did.
TEST_F(PlantillasPortico, EveryTemplateDrawsItsForceDiagramsWithTheSignPlusOne) {
  for (const int codigo : {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 13, 14}) {
    SCOPED_TRACE("code " + std::to_string(codigo));
    ASSERT_TRUE(carga(codigo));
    for (const TBarra& b : e.Barras) EXPECT_GE(b.NudoF.X - b.NudoI.X, 0.0);
    for (const int componente : {0, 2, 4}) {
      Arreglo<double> x, z, angulo;
      Arreglo<std::int32_t> signo;
      app::puntos_extremos_barras(e, componente, x, z, angulo, signo);
      ASSERT_EQ(signo.longitud(), 2 * e.NumBarras);
      for (const std::int32_t s : signo) EXPECT_EQ(s, 1);
    }
  }
}

TEST_F(PlantillasPortico, APortalGetsItsGeometryTableAndEIFromTheSections) {
  ASSERT_TRUE(carga(2));
  EXPECT_EQ(l.lineas(), (std::vector<std::string>{"L1=10.000"}));
  EXPECT_EQ(h.lineas(), (std::vector<std::string>{"H1=5.000"}));
  EXPECT_EQ(e.NumBarras, 20);  // 5 + 10 + 5 bars of 1 m
  const auto filas = prueba_app::filas(geometria);
  ASSERT_EQ(filas.size(), 3u);
  // PilarTipo is a HEB 200 (Iy 5696 cm4), DintelTipo an IPE 300 (8356 cm4), both S-275
  // (E = 2.1e8 kN/m2): EI = Iy·E.
  const auto ei = prueba_app::filas(geometria, {"EI [kNm2]"});
  const double ei_pilar = std::stod(ei[0]);
  const double ei_dintel = std::stod(ei[1]);
  EXPECT_NEAR(ei_pilar, 5696e-8 * 2.1e8, 0.02 * 5696e-8 * 2.1e8);
  EXPECT_NEAR(ei_dintel, 8356e-8 * 2.1e8, 0.02 * 8356e-8 * 2.1e8);
  EXPECT_EQ(filas[0].substr(0, filas[0].rfind('|')), "1|0.000|5.000|PilarTipo");
  EXPECT_EQ(filas[1].substr(0, filas[1].rfind('|')), "2|10.000|0.000|DintelTipo");
  EXPECT_EQ(filas[2], "3|0.000|-5.000|PilarTipo|" + formatea_fijo(ei_pilar, 3));
  // One section per bar in the structure file, with the modulus the page gives (2e8; G is left
  // to the reader).
  const std::string archivo = prueba_app::lee(obra / "DATOS" / "PorticoPlano.eDAT");
  EXPECT_NE(archivo.find(" 1 PilarTipo 200000000 \r\n"), std::string::npos);
  EXPECT_EQ(archivo.find(" 3 PilarTipo"), std::string::npos);
}

TEST_F(PlantillasPortico, BeamRowsFindTheirFirstBarWhateverTheBarLength) {
  // Bars of 2 m: the first bar of span i is not bar L1 + ... + Li - 1.
  app::LongitudBarrasAnalisis = 2.0;
  ASSERT_TRUE(carga(11));
  EXPECT_EQ(e.NumBarras, 9);
  const auto filas = prueba_app::filas(geometria, {"EI [kNm2]"});
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_NE(filas[0], "0.000");
  EXPECT_EQ(filas[1], filas[0]);
  EXPECT_EQ(filas[2], filas[0]);
  // A bar length of 0 is taken as 1 m.
  app::LongitudBarrasAnalisis = 0.0;
  ASSERT_TRUE(carga(9));
  EXPECT_EQ(e.NumBarras, 6);
}

TEST_F(PlantillasPortico, BeamSupportsSitAtTheCumulativeSpanEnds) {
  Arreglo<double> dx, dz;
  ASSERT_TRUE(app::DeterminaDXDZ(11, lista("L", {"5", "6", "5"}), {}, dx, dz));
  e.GeneraModelo(dx, dz, 1.0, Arreglo<std::string>{"SEC0", "SEC0", "SEC0"},
                 Arreglo<std::int32_t>{0, 0, 0});
  app::GeneraApoyosPlantilla(11, Arreglo<double>{5, 6, 5}, e, apoyos, true);
  EXPECT_EQ(prueba_app::filas(apoyos, {"Apoyo", "X [m]", "KX [kN/m]"}),
            (std::vector<std::string>{"1|0.000|Fijo", "2|5.000|Libre", "3|11.000|Libre",
                                      "4|16.000|Libre"}));
  // Both bar ends at X = 5 carry the roller's springs.
  for (const TBarra& b : e.Barras)
    for (const TNudo* n : {&b.NudoI, &b.NudoF})
      if (std::fabs(n->X - 5.0) < 1e-9) {
        EXPECT_EQ(n->Muelles[0], 0.0);
        EXPECT_GE(n->Muelles[2], RigidezFija);
        EXPECT_EQ(n->Muelles[4], 0.0);
      }
}

TEST_F(PlantillasPortico, ReloadingReplacesTheSupportsAndRegeneratingMovesThemKeepingTheWords) {
  ASSERT_TRUE(carga(10));
  ASSERT_TRUE(carga(10));  // over a filled supports table
  EXPECT_EQ(apoyos.RecordCount(), 3);
  // The user edits a word and applies the table (the flag clears), then changes the spans.
  apoyos.First();
  apoyos.Next();
  apoyos.Edit();
  apoyos.FieldByName("KX [kN/m]").SetAsString("K 1000");
  apoyos.Post();
  nueva = false;
  Arreglo<double> dx, dz;
  ASSERT_TRUE(app::DeterminaDXDZ(10, lista("L", {"4", "7"}), {}, dx, dz));
  e.GeneraModelo(dx, dz, 1.0, Arreglo<std::string>{"SEC0", "SEC0"}, Arreglo<std::int32_t>{0, 0});
  app::GeneraApoyosPlantilla(10, Arreglo<double>{4, 7}, e, apoyos, nueva);
  EXPECT_EQ(prueba_app::filas(apoyos),
            (std::vector<std::string>{"1|0.000|0.000|Fijo|Fijo|Libre",
                                      "2|4.000|0.000|K 1000|Fijo|Libre",
                                      "3|11.000|0.000|Libre|Fijo|Libre"}));
  // Without the flag the model's springs are not written.
  for (const TBarra& b : e.Barras) EXPECT_EQ(b.NudoI.Muelles[2], 0.0);
}

TEST_F(PlantillasPortico, SupportWordsAndStiffnessTexts) {
  EXPECT_EQ(app::TextoCondicionApoyo('E'), "Fijo");
  EXPECT_EQ(app::TextoCondicionApoyo('e'), "Fijo");
  EXPECT_EQ(app::TextoCondicionApoyo('L'), "Libre");
  EXPECT_EQ(app::TextoRigidezApoyo(1e30), "Fijo");
  EXPECT_EQ(app::TextoRigidezApoyo(1e99), "Fijo");
  EXPECT_EQ(app::TextoRigidezApoyo(0.0), "Libre");
  EXPECT_EQ(app::TextoRigidezApoyo(-1e-9), "Libre");
  EXPECT_EQ(app::TextoRigidezApoyo(2500.5), "2500.5");
}

TEST_F(PlantillasPortico, AMissingFileBlockRowOrSectionStopsTheLoadBeforeAnythingChanges) {
  ASSERT_TRUE(carga(2));
  const std::vector<std::string> geometria_antes = prueba_app::filas(geometria);
  const std::vector<std::string> apoyos_antes = prueba_app::filas(apoyos);
  const std::string archivo_antes = e.NombreArchivo;
  const int barras_antes = e.NumBarras;
  const fs::path programa = raiz / "programa";
  struct Caso {
    const char* nombre;
    std::string contenido;  // "" : no template file
    int codigo;
  };
  const Caso casos[] = {
      {"no file", "", 7},
      {"no block", "[2. PORTICO PLANO DX|DZ|EI|SECCION]\r\n0 5 0 PilarTipo\r\nEOCab\r\n", 7},
      {"a row short",
       "[7. PORTICO TIPO 2 - A2AGUAS DX|DZ|EI|SECCION]\r\n0 6 0 PilarTipo\r\n6 2 0 DintelTipo\r\n"
       "6 -2 0 DintelTipo\r\nEOCab\r\n0 -6 0 PilarTipo\r\n",
       7},
      {"no section", "[9. VIGA DE UN VANO DX|DZ|EI|SECCION]\r\n6 0 0\r\nEOCab\r\n", 9},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove_all(programa);
    fs::create_directories(programa / "GOLT");
    if (!c.contenido.empty()) prueba_app::escribe(programa / "GOLT" / "DimPorticosTipo.Txt", c.contenido);
    CarpetaPrograma = sistema(programa);
    avisos_registrados().limpia();
    ui::servicios_registrados().limpia();
    nueva = false;
    EXPECT_FALSE(carga(c.codigo));
    EXPECT_EQ(mensajes_y_dialogos().size(), 1u);
    EXPECT_FALSE(nueva);
    EXPECT_EQ(e.NombreArchivo, archivo_antes);
    EXPECT_EQ(e.NumBarras, barras_antes);
    EXPECT_EQ(l.lineas(), (std::vector<std::string>{"L1=10.000"}));
    EXPECT_EQ(prueba_app::filas(geometria), geometria_antes);
    EXPECT_EQ(prueba_app::filas(apoyos), apoyos_antes);
  }
}

}  // namespace
