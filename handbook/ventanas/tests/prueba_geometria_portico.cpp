// The geometry and supports updates of the "Análisis" page, the calculate button, opening and
// saving the frame file and the two report buttons, driven headlessly over a project with the
// shipped templates (beams of 6 m spans, portals of 10 m × 5 m). X to the right, Z up, metres.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "frame/estructura.hpp"
#include "handbook/geometria_portico_motor.hpp"
#include "handbook/ventanas/porticos/apoyos_cargas_portico.hpp"
#include "handbook/ventanas/porticos/plantillas_portico.hpp"
#include "handbook/ventanas/tests/ayuda_porticos.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dbgrid.hpp"
#include "ui/lienzo.hpp"
#include "ventanas_comunes/tests/ayuda_campos_tecleados.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_porticos::kApoyos;
using prueba_porticos::registros;

const std::vector<std::string> kGeometria = {"GrupoBarras", "Inc. X [m]", "Inc. Z [m]", "Seccion",
                                             "EI [kNm2]"};
const std::vector<std::string> kCargas = {"Carga n.", "Fila de Barras", "x [m]", "Tipo Carga",
                                          "P/M  o q1/m1 [kN,m]", "Angulo", "L [m]", "Global"};

class GeometriaPortico : public PruebaPorticos {
 protected:
  void SetUp() override {
    PruebaPorticos::SetUp();
    v.ListaSeccionesProyecto = ui::Cadenas{"DintelTipo", "PilarTipo", "SEC0"};
    v.LlenaListasApoyosGeometria();
  }
  void TearDown() override {
    app::FrameArbolMemoria = nullptr;
    PruebaPorticos::TearDown();
  }
  // The model's own file: a template's in DATOS, the working copy of a file opened or saved.
  std::string archivo_modelo() {
    return prueba_app::lee(ruta_host(e().Carpeta + e().NombreArchivo));
  }
  double x_maximo() {
    double x = 0.0;
    for (const TBarra& b : e().Barras) x = std::max({x, b.NudoI.X, b.NudoF.X});
    return x;
  }
  // The node at (x, z); fails the test when there is none.
  const TNudo& nudo(double x, double z) {
    std::int32_t i = 0;
    EXPECT_TRUE(e().BuscaNudoPorCoordenadas(x, 0.0, z, 0.001, i)) << x << " " << z;
    return e().Nudos[i];
  }
};

// Changing L1 regenerates bars, editors, both tables and the file, for portals and a beam.
TEST_F(GeometriaPortico, CambiarLaLuzRegeneraBarrasTablasYArchivo) {
  const struct {
    ui::MenuItem* app::TGOLTF1::*opcion;
    int codigo;
    int filas;
    double x_final;  // L1 = 8 m
    std::string ultimo_apoyo;
  } casos[] = {{&app::TGOLTF1::PilarMasViga1, 0, 2, 8.0, "2|8.000|5.000|Fijo|Fijo|Fijo"},
               {&app::TGOLTF1::PrticoPlano1, 2, 3, 8.0, "2|8.000|0.000|Fijo|Fijo|Fijo"},
               {&app::TGOLTF1::Prticoadosaguas1, 7, 4, 8.0, "2|8.000|0.000|Fijo|Fijo|Fijo"},
               {&app::TGOLTF1::Vigadedosvanos1, 10, 2, 14.0, "3|14.000|0.000|Libre|Fijo|Libre"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    (v.*c.opcion)->Click();
    ASSERT_EQ(v.TipoPortico, c.codigo);
    v.ValueListEditorLi1->SetValue("L1", "8");
    v.ActualizaGeom0->Click();
    EXPECT_EQ(v.ValueListEditorLi1->Values("L1"), "8.000");
    EXPECT_DOUBLE_EQ(x_maximo(), c.x_final);
    EXPECT_EQ(v.ClientDataSetGeom1->RecordCount(), c.filas);
    for (const std::string& r : registros(*v.ClientDataSetGeom1, {"Seccion", "EI [kNm2]"}))
      EXPECT_NE(r.substr(r.find('|') + 1), "0.000") << r;
    EXPECT_EQ(registros(*v.ClientDataSetApoyos1, kApoyos).back(), c.ultimo_apoyo);
    const std::string archivo = archivo_modelo();
    EXPECT_NE(archivo.find("[TIPO PORTICO]\r\n" + std::to_string(c.codigo) + "\r\n"),
              std::string::npos);
    EXPECT_NE(archivo.find("8.000  "), std::string::npos);
    EXPECT_TRUE(app::EstructuraNueva);
  }
}

TEST_F(GeometriaPortico, LasBarrasSiguenLaLongitudConfiguradaSoloMientrasLaPlantillaEsNueva) {
  app::LongitudBarrasAnalisis = 0.5;
  v.Vigadeunvano1->Click();
  v.ValueListEditorLi1->SetValue("L1", "5");
  v.ActualizaGeom0->Click();
  EXPECT_EQ(e().Barras.longitud(), 10);

  v.ActualizaGeom1->Click();
  EXPECT_FALSE(app::EstructuraNueva);
  v.ActualizaGeom0->Click();
  EXPECT_EQ(e().Barras.longitud(), 5);

  v.ValueListEditorLi1->SetValue("L1", "0.4");
  v.ActualizaGeom0->Click();
  EXPECT_EQ(e().Barras.longitud(), 1);
  EXPECT_EQ(registros(*v.ClientDataSetApoyos1, {"X [m]"}),
            (std::vector<std::string>{"0.000", "0.400"}));

  // The divisions themselves, for an inclined segment and a short one.
  EXPECT_EQ(app::DivisionesSegmentos({3.0, 0.4}, {4.0, 0.0}, false),
            (Arreglo<std::int32_t>{5, 1}));
  EXPECT_EQ(app::DivisionesSegmentos({3.0, 0.4}, {4.0, 0.0}, true),
            (Arreglo<std::int32_t>{0, 0}));
}

// A span or height that is not a size (letters, two numbers, a comma, nothing, 0, negative, absurd)
// is refused naming its key: its list is marked, and neither the model nor its file changes. The
// plane frame with L1 -12 is not drawn, calculated nor saved with a support at X -12.
TEST_F(GeometriaPortico, UnaLuzOAlturaQueNoEsUnTamanoSeRechazaSinTocarModeloNiArchivo) {
  v.PrticoPlano1->Click();
  const int barras = e().Barras.longitud();
  const std::string antes = archivo_modelo();
  const auto apoyos = registros(*v.ClientDataSetApoyos1, kApoyos);
  const std::string tamano = "un número mayor que 0 y no mayor que 1000";
  for (const auto& [editor, clave] : {std::pair{v.ValueListEditorLi1, "L1"},
                                       std::pair{v.ValueListEditorhi1, "H1"}}) {
    const prueba_campos::CampoTecleado campo{clave, tamano, tamano};
    for (const auto& [texto, mensaje] : prueba_campos::deslices(campo)) {
      SCOPED_TRACE(std::string(clave) + " = \"" + texto + "\"");
      ui::servicios_registrados().limpia();
      v.ValueListEditorLi1->SetValue("L1", "10");
      v.ValueListEditorhi1->SetValue("H1", "5");
      editor->SetValue(clave, texto);
      v.ActualizaGeom0->Click();
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{mensaje});
      EXPECT_TRUE(ui::campo_marcado(*editor));
      EXPECT_EQ(e().Barras.longitud(), barras);
      EXPECT_EQ(archivo_modelo(), antes);
      EXPECT_EQ(registros(*v.ClientDataSetApoyos1, kApoyos), apoyos);
    }
  }
  // A code that is no frame type is refused silently, the model untouched.
  ui::servicios_registrados().limpia();
  v.ValueListEditorLi1->SetValue("L1", "7");
  for (int codigo : {-1, 6, 8, 15}) {
    v.TipoPortico = codigo;
    v.ActualizaGeom0->Click();
    EXPECT_EQ(e().Barras.longitud(), barras);
    EXPECT_EQ(archivo_modelo(), antes);
  }
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());

  // A good span again: the list loses its mark.
  v.TipoPortico = 2;
  v.ValueListEditorLi1->SetValue("L1", "10");
  v.ValueListEditorhi1->SetValue("H1", "5");
  v.ActualizaGeom0->Click();
  EXPECT_FALSE(ui::campo_marcado(*v.ValueListEditorLi1));
  EXPECT_FALSE(ui::campo_marcado(*v.ValueListEditorhi1));
}

TEST_F(GeometriaPortico, LasCondicionesEditadasSiguenASusNudosTrasUnaNuevaGeometria) {
  v.Vigadedosvanos1->Click();
  ui::DataSet& t = *v.ClientDataSetApoyos1;
  t.SetRecNo(2);
  t.Edit();
  t.FieldByName("KX [kN/m]").SetAsString("K 2500");
  t.Post();
  v.ActualizaGeom1->Click();
  EXPECT_EQ(nudo(6.0, 0.0).Muelles[0], 2500.0);

  v.ValueListEditorLi1->SetValue("L1", "8");
  v.ActualizaGeom0->Click();
  EXPECT_EQ(registros(t, kApoyos),
            (std::vector<std::string>{"1|0.000|0.000|Fijo|Fijo|Libre",
                                      "2|8.000|0.000|K 2500|Fijo|Libre",
                                      "3|14.000|0.000|Libre|Fijo|Libre"}));
  const TNudo& medio = nudo(8.0, 0.0);
  EXPECT_EQ(medio.Muelles[0], 2500.0);
  for (int j : {1, 2, 3, 5}) EXPECT_GE(medio.Muelles[j], 1e30) << j;
  for (const TBarra& b : e().Barras) {
    if (b.NudoF.Numero == medio.Numero) {
      EXPECT_EQ(b.NudoF.Muelles[0], 2500.0);
    }
  }

  // The support at the end deleted: the next geometry update moves the others and writes none
  // over them.
  t.SetRecNo(3);
  v.ToolButton17->Click();
  ASSERT_EQ(t.RecordCount(), 2);
  v.ValueListEditorLi1->SetValue("L1", "7");
  v.ActualizaGeom0->Click();
  EXPECT_EQ(registros(t, {"X [m]", "KX [kN/m]"}),
            (std::vector<std::string>{"0.000|Fijo", "7.000|K 2500"}));
  EXPECT_EQ(nudo(13.0, 0.0).Muelles[2], 0.0);
}

TEST_F(GeometriaPortico, LasSeccionesPasanALasBarrasDeSuGrupoOVanoYLaQueFaltaSeSustituye) {
  // Beam: the second span takes its own section.
  v.Vigadedosvanos1->Click();
  ui::DataSet& g = *v.ClientDataSetGeom1;
  g.SetRecNo(2);
  g.Edit();
  g.FieldByName("Seccion").SetAsString("PilarTipo");
  g.Post();
  v.ActualizaGeom1->Click();
  // The first span's bars keep the section they had (as the template's file names it).
  for (const TBarra& b : e().Barras)
    EXPECT_EQ(app::NombreSeccionSinExtension(b.Secciones[0].nombre_archivo),
              b.NudoI.X < 6.0 - 1e-9 ? "SEC0" : "PilarTipo")
        << b.NudoI.X;
  double ei = 0.0;
  ASSERT_TRUE(app::EISeccionProyecto("PilarTipo", app::CarpetaProyectoActual, ei));
  g.SetRecNo(2);
  EXPECT_EQ(g.FieldByName("EI [kNm2]").AsString(), formatea_fijo(ei, 2));
  // The file holds the new section per bar; the calculate button does its update first.
  e().LeeEstructura(e().Carpeta + e().NombreArchivo, app::CarpetaProyectoActual);
  EXPECT_EQ(app::NombreSeccionSinExtension(e().Barras.back().Secciones[0].nombre_archivo),
            "PilarTipo");
  EXPECT_EQ(app::NombreSeccionSinExtension(e().Barras.front().Secciones[0].nombre_archivo),
            "SEC0");

  // Portal: a missing section gives text 76 and the pick list's first entry.
  v.PrticoPlano1->Click();
  g.SetRecNo(2);
  g.Edit();
  g.FieldByName("Seccion").SetAsString("NoExiste");
  g.Post();
  ui::servicios_registrados().limpia();
  v.ToolButton43->Click();
  const auto avisos = ui::servicios_registrados().avisos();
  ASSERT_FALSE(avisos.empty());
  EXPECT_EQ(avisos[0], "T76");
  EXPECT_FALSE(app::EstructuraNueva);
  g.SetRecNo(2);
  EXPECT_EQ(g.FieldByName("Seccion").AsString(), "DintelTipo");
  ASSERT_TRUE(app::EISeccionProyecto("DintelTipo", app::CarpetaProyectoActual, ei));
  EXPECT_EQ(g.FieldByName("EI [kNm2]").AsString(), formatea_fijo(ei, 2));
}

// "Calcular" and "Grabar" read the spans and heights on screen first. A span refused ("L1" -12)
// stops both with its refusal: no file is written (neither the frame's nor the one the user would
// save to), no former result stays. A good span that was not applied ("Actualizar") stops them
// too, naming it: the frame on screen is the one computed or saved, never the former one. Once
// applied, both run on it.
TEST_F(GeometriaPortico, CalcularYGrabarNoUsanUnaLuzRechazadaNiUnaSinAplicar) {
  v.PrticoPlano1->Click();  // L1 = 10, H1 = 5
  v.TBCargaUniforme1->Click();
  v.ToolButton43->Click();
  ASSERT_TRUE(ui::servicios_registrados().avisos().empty());
  ASSERT_FALSE(v.ClientDataSetRea1->IsEmpty());
  EXPECT_FALSE(v.GeometriaSinAplicar());
  const std::string antes = archivo_modelo();
  const fs::path copia = obra / "DATOS" / "Copia.eDAT";
  const std::string tamano = "un número mayor que 0 y no mayor que 1000";
  struct Caso {
    const char* texto;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"-12", prueba_campos::rechazo("L1", "-12", tamano)},
      {"1e4", prueba_campos::rechazo("L1", "1e4", tamano)},
      {"12",
       "El campo \"L1\" vale 12 y el pórtico está generado con 10: pulse \"Actualizar\" en "
       "\"Geometría\" para generarlo con los valores de la pantalla, o vuelva a poner el valor "
       "anterior."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    v.ValueListEditorLi1->SetValue("L1", c.texto);
    EXPECT_TRUE(v.GeometriaSinAplicar());
    for (ui::ToolButton* boton : {v.GrabaEstructura1, v.ToolButton43}) {
      ui::servicios_registrados().limpia();
      ui::servicios_registrados().archivos.push_back(sistema(copia));
      boton->Click();
      EXPECT_EQ(ui::servicios_registrados().avisos(), std::vector<std::string>{c.mensaje})
          << boton->Caption;
      EXPECT_TRUE(ui::campo_marcado(*v.ValueListEditorLi1));
      EXPECT_TRUE(ui::servicios_registrados().de_clase(ui::ClasePedido::Guardar).empty());
      ui::servicios_registrados().archivos.clear();
      EXPECT_FALSE(fs::exists(copia));
      EXPECT_EQ(archivo_modelo(), antes);
      EXPECT_EQ(x_maximo(), 10.0);
    }
    EXPECT_TRUE(v.ClientDataSetRea1->IsEmpty());
  }
  // The same value written otherwise is no edit.
  v.ValueListEditorLi1->SetValue("L1", "10");
  EXPECT_FALSE(v.GeometriaSinAplicar());

  // Applied, the 12 m frame is the one computed and saved.
  v.ValueListEditorLi1->SetValue("L1", "12");
  v.ActualizaGeom0->Click();
  EXPECT_FALSE(v.GeometriaSinAplicar());
  ui::servicios_registrados().limpia();
  v.ToolButton43->Click();
  EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
  EXPECT_FALSE(ui::campo_marcado(*v.ValueListEditorLi1));
  EXPECT_FALSE(v.ClientDataSetRea1->IsEmpty());
  ui::servicios_registrados().archivos.push_back(sistema(copia));
  v.GrabaEstructura1->Click();
  ASSERT_TRUE(fs::exists(copia));
  EXPECT_NE(prueba_app::lee(copia).find("12.000      0.000      5.000"), std::string::npos);
}

// "Grabar" saves the supports the table shows, applied or not by "Actualizar": a rotational
// spring typed into the table is in the saved file, and reopening it shows it again.
TEST_F(GeometriaPortico, GrabarGuardaLosApoyosDeLaTabla) {
  v.PrticoPlano1->Click();
  ui::DataSet& t = *v.ClientDataSetApoyos1;
  t.First();
  t.Edit();
  t.FieldByName("KR [kNm/rad]").SetAsString("K 2e9");
  t.Post();
  ui::servicios_registrados().archivos.push_back(sistema(obra / "DATOS" / "muelle"));
  v.GrabaEstructura1->Click();
  ASSERT_TRUE(ui::servicios_registrados().avisos().empty());
  v.Vigadeunvano1->Click();
  ui::servicios_registrados().archivos.push_back(sistema(obra / "DATOS" / "muelle.eDAT"));
  v.AbreEstructura1->Click();
  t.First();
  EXPECT_EQ(t.FieldByName("KR [kNm/rad]").AsString(), app::TextoRigidezApoyo(2e9));
  EXPECT_EQ(e().Nudos[0].Muelles[4], 2e9);
}

// A frame file the readers refuse, opened on the page: one whose bar names a "GEN" square given
// the other way round (it would take its area away: the section reader refuses its file, naming
// it and the part), one whose load row has "abc" for its bar row (the message names the frame's
// file and the row). The frame on screen stays with its name, bars and loads, and the next
// "Calcular" writes its own file, never the refused one.
TEST_F(GeometriaPortico, UnArchivoRechazadoAlAbrirloDejaElPorticoAnterior) {
  std::ofstream(obra / "Secciones" / "Invertida.SEC", std::ios::binary)
      << "GOLT\r\n**SECCION\r\nInvertida\r\nGEN\r\n1 numero de partes\r\nX 0.00\r\n"
         "4 contorno\r\n0 0\r\n2 0\r\n2 2\r\n0 2\r\n0 0\r\nS-275\r\n";
  v.PrticoPlano1->Click();
  v.TBCargaUniforme1->Click();
  v.ToolButton43->Click();
  ASSERT_TRUE(ui::servicios_registrados().avisos().empty());
  const std::string nombre = e().NombreArchivo;
  const int barras = e().NumBarras;
  const std::string bueno = archivo_modelo();
  const auto cargas = registros(*v.ClientDataSetLoads1, kCargas);
  // The saved frame with one change.
  const auto cambia = [&](const std::string& de, const std::string& a) {
    std::string texto = bueno;
    const std::size_t p = texto.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) texto.replace(p, de.size(), a);
    return texto;
  };
  const fs::path mala = obra / "DATOS" / "mala.eDAT";
  const std::string ruta_mala = ruta_pantalla(sistema(mala));
  const struct {
    std::string texto, mensaje;
  } casos[] = {
      {cambia(" 1 PilarTipo.SEC ", " 1 Invertida "),
       "La sección Invertida del archivo "},
      {cambia("    1     2 ", "    1   abc "),
       "Error en la tabla de cargas del archivo " + ruta_mala + ", fila 1: 'abc' no es un valor "
       "entero válido. La tabla de cargas no se lee."},
  };
  for (const auto& c : casos) {
    std::ofstream(mala, std::ios::binary) << c.texto;
    ui::servicios_registrados().limpia();
    ui::servicios_registrados().archivos.push_back(sistema(mala));
    v.AbreEstructura1->Click();
    const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(avisos[0].starts_with(c.mensaje)) << avisos[0];
    if (c.mensaje.starts_with("La sección")) {
      EXPECT_NE(avisos[0].find("Invertida.SEC no se puede leer: la parte 1 resta área"),
                std::string::npos)
          << avisos[0];
    }
    EXPECT_EQ(e().NombreArchivo, nombre);
    EXPECT_EQ(e().NumBarras, barras);
    EXPECT_EQ(registros(*v.ClientDataSetLoads1, kCargas), cargas);
    ui::servicios_registrados().limpia();
    v.ToolButton43->Click();
    EXPECT_TRUE(ui::servicios_registrados().avisos().empty());
    EXPECT_EQ(prueba_app::lee(mala), c.texto);
  }
}

TEST_F(GeometriaPortico, ElCalculoNoHaceNadaSinApoyos) {
  v.Vigadeunvano1->Click();
  while (!v.ClientDataSetApoyos1->IsEmpty()) {
    v.ClientDataSetApoyos1->First();
    v.ClientDataSetApoyos1->Delete();
  }
  v.ToolButton43->Click();
  EXPECT_TRUE(app::EstructuraNueva);
  v.GrabaEstructura1->Click();
  EXPECT_TRUE(ui::servicios_registrados().de_clase(ui::ClasePedido::Guardar).empty());
}

TEST_F(GeometriaPortico, GrabarComoYReabrirDevuelveTipoGeometriaCargasYApoyos) {
  v.PrticoPlano1->Click();
  v.TBCargaPuntual1->Click();
  v.TBCargaUniforme1->Click();
  v.ActualizaGeom1->Click();
  const auto geometria = registros(*v.ClientDataSetGeom1, {"GrupoBarras", "Inc. X [m]",
                                                             "Inc. Z [m]", "Seccion"});
  const auto apoyos = registros(*v.ClientDataSetApoyos1, kApoyos);
  const auto cargas = registros(*v.ClientDataSetLoads1, kCargas);
  const int barras = e().Barras.longitud();

  ui::servicios_registrados().archivos.push_back(sistema(obra / "DATOS" / "copia"));
  v.GrabaEstructura1->Click();
  EXPECT_EQ(e().NombreArchivo, "copia.eDAT");
  ASSERT_TRUE(fs::exists(obra / "DATOS" / "copia.eDAT"));
  const std::string grabado = prueba_app::lee(obra / "DATOS" / "copia.eDAT");
  EXPECT_NE(grabado.find("[CARGAS kN,m]"), std::string::npos);
  // Later updates write a working copy of it in the project's auxiliary folder, never the file
  // saved.
  EXPECT_EQ(ruta_host(e().Carpeta), ruta_host(app::CarpetaProyectoActual + "SECCIONES\\AUXILIAR"));
  v.ValueListEditorLi1->SetValue("L1", "12");
  v.ActualizaGeom0->Click();
  EXPECT_NE(archivo_modelo().find("12.000  0.000"), std::string::npos);
  v.ValueListEditorLi1->SetValue("L1", "10");
  v.ActualizaGeom0->Click();
  EXPECT_EQ(prueba_app::lee(obra / "DATOS" / "copia.eDAT"), grabado);

  v.Vigadetresvanos1->Click();
  v.ClientDataSetLoads1->EmptyDataSet();
  ui::servicios_registrados().archivos.push_back(sistema(obra / "DATOS" / "copia.eDAT"));
  const bool nueva = app::EstructuraNueva;
  v.AbreEstructura1->Click();
  EXPECT_EQ(v.TipoPortico, 2);
  EXPECT_EQ(app::EstructuraNueva, nueva);
  EXPECT_EQ(e().Barras.longitud(), barras);
  EXPECT_EQ(v.ValueListEditorLi1->Values("L1"), "10.000");
  EXPECT_EQ(v.ValueListEditorhi1->Values("H1"), "5.000");
  EXPECT_EQ(registros(*v.ClientDataSetGeom1, {"GrupoBarras", "Inc. X [m]", "Inc. Z [m]", "Seccion"}),
            geometria);
  EXPECT_EQ(registros(*v.ClientDataSetApoyos1, kApoyos), apoyos);
  EXPECT_EQ(registros(*v.ClientDataSetLoads1, kCargas), cargas);

  // A cancelled dialog changes nothing.
  ui::servicios_registrados().archivos.push_back(std::nullopt);
  v.GrabaEstructura1->Click();
  EXPECT_EQ(e().NombreArchivo, "copia.eDAT");
}

// A frame file whose first bar ends in a hinge (ry of its second end, at the node x = 1 m of a
// 6 m beam that has no support) is opened, updated and saved under another name: the working copy
// the update writes and the saved file still hinge that bar, and only that end; the file opened
// is not written.
TEST_F(GeometriaPortico, UnaArticulacionDelArchivoSigueSiendoloTrasActualizarYGrabar) {
  v.Vigadeunvano1->Click();
  const fs::path modelo = obra / "DATOS" / e().NombreArchivo;
  // The page's own file, with the first bar's field 19 (second end, ry) made "A".
  std::string texto = archivo_modelo();
  std::string primera = texto.substr(0, texto.find("\r\n"));
  std::vector<std::string> campos;
  for (std::size_t p = 0; p < primera.size();) {
    const std::size_t q = primera.find_first_not_of(' ', p);
    if (q == std::string::npos) break;
    const std::size_t r = std::min(primera.find(' ', q), primera.size());
    campos.push_back(primera.substr(q, r - q));
    p = r;
  }
  ASSERT_GT(campos.size(), 19u);
  campos[18] = "A";
  std::string articulada;
  for (const std::string& c : campos) articulada += c + " ";
  prueba_app::escribe(modelo, articulada + texto.substr(primera.size()));
  std::vector<double> modulos;

  const auto espera_articulada = [&](const fs::path& archivo) {
    SCOPED_TRACE(archivo.filename().string());
    TEstructura leida;
    leida.LeeEstructura(sistema(archivo), app::CarpetaProyectoActual);
    ASSERT_EQ(leida.NumBarras, 6);
    for (int i = 0; i < leida.NumBarras; ++i) {
      for (int j = 0; j < 12; ++j)
        EXPECT_EQ(leida.Barras[i].RigidezUniones[j],
                  i == 0 && j == 10 ? RigidezArticulacion : RigidezInfinita)
            << "barra " << i + 1 << ", " << j;
      // The bars keep the moduli the file gave them (their section's law, G = E / 2.6).
      EXPECT_EQ(leida.Barras[i].E, modulos[i]);
      EXPECT_DOUBLE_EQ(leida.Barras[i].G, modulos[i] / 2.6);
    }
  };
  ui::servicios_registrados().archivos.push_back(sistema(modelo));
  v.AbreEstructura1->Click();
  ASSERT_EQ(e().Barras[0].RigidezUniones[10], RigidezArticulacion);
  for (const TBarra& b : e().Barras) modulos.push_back(b.E);
  const std::string abierto = prueba_app::lee(modelo);
  v.ActualizaGeom1->Click();  // the supports and sections update rewrites the working copy
  EXPECT_EQ(prueba_app::lee(modelo), abierto);
  espera_articulada(ruta_host(e().Carpeta + e().NombreArchivo));

  ui::servicios_registrados().archivos.push_back(sistema(obra / "DATOS" / "articulada"));
  v.GrabaEstructura1->Click();
  espera_articulada(obra / "DATOS" / "articulada.eDAT");
}

TEST_F(GeometriaPortico, UnArchivoSinTipoConservaEditoresYTablaDeGeometria) {
  v.PrticoPlano1->Click();
  e().NombreArchivo = "sin_tipo.eDAT";
  e().EscribeEstructura();  // bar lines only
  v.Vigadeunvano1->Click();
  const auto geometria = registros(*v.ClientDataSetGeom1, kGeometria);

  ui::servicios_registrados().archivos.push_back(sistema(obra / "DATOS" / "sin_tipo.eDAT"));
  v.AbreEstructura1->Click();
  EXPECT_EQ(v.TipoPortico, -1);
  EXPECT_EQ(v.ValueListEditorLi1->Values("L1"), "6.000");
  EXPECT_EQ(registros(*v.ClientDataSetGeom1, kGeometria), geometria);
  EXPECT_DOUBLE_EQ(x_maximo(), 10.0);
  EXPECT_EQ(registros(*v.ClientDataSetApoyos1, kApoyos),
            (std::vector<std::string>{"1|0.000|0.000|Fijo|Fijo|Fijo",
                                      "2|10.000|0.000|Fijo|Fijo|Fijo"}));
}

TEST_F(GeometriaPortico, LosBotonesDeInformeEscribenTablasEImagenYLasAnadenAlArbol) {
  EXPECT_FALSE(v.ToolButton68->Visible);
  EXPECT_FALSE(v.ToolButton69->Visible);
  v.PrticoPlano1->Click();
  report::TFrArbolMemoria arbol;
  app::FrameArbolMemoria = &arbol;
  v.GroupBox1->Visible = false;

  v.ToolButton68->Click();
  const fs::path memoria = obra / "Memoria";
  for (const auto& [t, celda] : {std::pair{"DBGridGeom1", "td=DintelTipo"},
                                 std::pair{"DBGridApoyos1", "td=Fijo"}}) {
    const fs::path pagina = memoria / (std::string(t) + ".html");
    ASSERT_TRUE(fs::exists(pagina)) << t;
    if (prueba_app::hay_python()) {
      const std::string html = prueba_app::lee_html(pagina);
      EXPECT_EQ(html.rfind(std::string("title=") + t, 0), 0u) << html;
      EXPECT_NE(html.find(celda), std::string::npos) << html;
    }
  }
  EXPECT_TRUE(v.GroupBox1->Visible);
  ASSERT_EQ(arbol.Nodos().empty(), false);
  EXPECT_EQ(report::TFrArbolMemoria::Ruta(arbol.Nodos().back()),
            app::CarpetaProyectoActual + "Memoria\\DBGridApoyos1.html");
  ASSERT_NE(arbol.BuscaNodo("Apoyos/Secciones"), nullptr);
  ASSERT_NE(arbol.BuscaNodo("DBGridGeom1"), nullptr);

  // Without a screen the picture layer records the save instead of encoding it.
  ui::servicio_imagenes().guardados.clear();
  v.ToolButton69->Click();
  ASSERT_EQ(ui::servicio_imagenes().guardados.size(), 1u);
  EXPECT_EQ(ui::servicio_imagenes().guardados[0].archivo, memoria / "Image2.jpg");
  EXPECT_EQ(ui::servicio_imagenes().guardados[0].formato, ui::FormatoImagen::JPEG);
  EXPECT_EQ(report::TFrArbolMemoria::Ruta(arbol.Nodos().back()),
            app::CarpetaProyectoActual + "Memoria\\Image2.jpg");
}

}  // namespace
