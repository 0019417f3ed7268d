// The language-file readers: key and value lines, the texts applied in order to the main window
// and the windows that depend on it (captions, tabs, lists, grid titles, labels, radio groups, the
// fire cases, the help windows), the grid, radio-group, value-list and rich-text readers and the
// message list of the data module. Checked against the Spanish file of tests/data/idiomas (360
// messages "Texto n" with a few real ones), the code tables of data/ and small files written by
// the tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/archivos.hpp"
#include "common/errores.hpp"
#include "common/numeros.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "handbook/proyectos.hpp"
#include "handbook/ventanas/configuracion_golt.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/materiales/modulo_fuego.hpp"
#include "handbook/ventanas/materiales/resistencia_material.hpp"
#include "handbook/ventanas/mensajes_golt.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/textos_idioma.hpp"
#include "handbook/ventanas/ventanas_ayuda.hpp"
#include "ui/servicios.hpp"
#include "common/tests/con_depuracion.hpp"

namespace fs = std::filesystem;

namespace {

using prueba_app::escribe;
using prueba_app::lee;

class TextosDeIdioma : public PruebaApp, protected prueba_app::VentanasTituladas {
 protected:
  void SetUp() override {
    PruebaApp::SetUp();
    espanol = sistema(fs::path(DATOS_PRUEBA) / "idiomas" / "programa" / "IDIOMAS" /
                      "textos.esp.txt");
    apunta();
    // The code tables of the program folder as shipped.
    CarpetaPrograma = sistema(prueba_app::carpeta_datos());
  }

  // The Spanish fixture, or `archivo`, applied with the program folder.
  void aplica(const std::string& archivo = "") {
    app::aplica_textos_ventana_principal(archivo.empty() ? espanol : archivo, CarpetaPrograma);
  }

  std::string espanol;
};

TEST_F(TextosDeIdioma, LaLineaSeParteEnClaveYValor) {
  struct Caso {
    const char* linea;
    const char* clave;
    const char* valor;
  };
  const Caso casos[] = {
      {"1=Proyecto", "1", "Proyecto"},
      {"  Titulo =   Propiedades  ", "Titulo ", "Propiedades"},
      {"7=Crear=  Proyecto = x", "7", "Crear=Proyecto =x"},
      {"sin signo", "sin signo", ""},
      {"clave=", "clave", ""},
      {"", "", ""},
  };
  std::string texto;
  for (const Caso& c : casos) texto += std::string(c.linea) + "\r\n";
  escribe(raiz / "lineas.txt", texto);
  TArchivoTexto f;
  abre_lectura(f, sistema(raiz / "lineas.txt"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    std::string clave, valor;
    lee_clave_valor(f, clave, valor);
    EXPECT_EQ(clave, c.clave);
    EXPECT_EQ(valor, c.valor);
  }
}

TEST_F(TextosDeIdioma, ElArchivoTitulaVentanaMenusTextosEstadoYArbolDeNormas) {
  ventana.StatusBar1->Panels[0].Text = "Project: Obra: 1";
  ventana.StatusBar1->Panels[1].Text = "File: C:\\obras\\a.GOLT";
  aplica();

  EXPECT_EQ(ventana.Caption, "GOLT Prontuario (09.12.2009 V 1.0.0.5 Beta)");
  EXPECT_EQ(app::TextoPanelPropiedades, "Propiedades");
  // Only the text between the first and the second "=".
  EXPECT_EQ(ventana.Proyecto1->Caption, "Proyecto");
  EXPECT_EQ(ventana.CrearProyecto1->Caption, "Opción 2");
  EXPECT_EQ(ventana.IdiomaNorma1->Caption, "Idioma,Norma");
  EXPECT_EQ(ventana.RegistrodeEdiciones1->Caption, "Registro de Ediciones");
  EXPECT_EQ(ventana.HEB1->Caption, "Opción 48");
  // Items the file does not title keep their design caption.
  EXPECT_EQ(ventana.Visualizar3->Caption, "Visualizar");
  EXPECT_EQ(ventana.SeccionEficaz1->Caption, "Sección Eficaz");

  // Tabs by line: line 24 titles two sheets, lines 9 and 11 none.
  EXPECT_EQ(ventana.TabSheet1->Caption, "Pestaña 1");
  EXPECT_EQ(ventana.TabSheet10->Caption, "Pestaña 10");
  EXPECT_EQ(ventana.Materiales->Caption, "Pestaña 18");
  EXPECT_EQ(ventana.PropAETabSheet3->Caption, "Pestaña 24");
  EXPECT_EQ(ventana.PropAPTabSheet3->Caption, "Pestaña 24");
  EXPECT_EQ(ventana.TabSheetFuego3->Caption, "Pestaña 39");

  ASSERT_EQ(app::TextosIdioma.Count(), 360);
  EXPECT_EQ(app::texto_idioma(0), "Texto 0");
  EXPECT_EQ(app::texto_idioma(52), "No se encontró el archivo de parámetros nacionales");
  EXPECT_EQ(app::TitulosGenericos.lineas(), (std::vector<std::string>{"Nombre", "Valor"}));
  EXPECT_EQ(app::TitulosDBGrid1.lineas(), (std::vector<std::string>{"Barra", "Sección"}));
  EXPECT_EQ(app::TextoApoyoDefecto, "Empotrado");
  EXPECT_EQ(app::TextoApoyoLibre, "Libre");
  EXPECT_EQ(app::TextoApoyoMuelle, "K (muelle)");

  // The old label goes, what followed its ":" stays whole (a drive's ":" too).
  EXPECT_EQ(app::EtiquetaProyecto, "Proyecto:");
  EXPECT_EQ(app::EtiquetaArchivo, "Archivo:");
  EXPECT_EQ(ventana.StatusBar1->Panels[0].Text, "Proyecto: Obra: 1");
  EXPECT_EQ(ventana.StatusBar1->Panels[1].Text, "Archivo: C:\\obras\\a.GOLT");

  EXPECT_EQ(config.Caption, "Configuración");
  EXPECT_EQ(config.Label2->Caption, "Norma");
  EXPECT_EQ(config.LabeledEdit1->EditLabel.Caption, "Análisis: Longitud Barras");
  EXPECT_EQ(config.LabeledEdit3->EditLabel.Caption, "Nº Ptos. Diag. M-1/r");

  std::vector<std::string> nodos;
  for (const ui::TreeNode* n : config.TreeView1->Items.todos()) nodos.push_back(n->Text);
  EXPECT_EQ(nodos, (std::vector<std::string>{"Eurocódigos", "Recommended NDPs", "Deutschland",
                                             "España", "France", "Italia", "U.K.",
                                             "Norma Española", "Código Técnico", "EAE"}));
  EXPECT_EQ(app::TextosNormas.Count(), 10);
  EXPECT_EQ(ventana.CodeStaticText1->Caption, "Eurocódigos");
  EXPECT_EQ(ventana.CodeStaticText2->Caption, "- Recommended NDPs");
}

TEST_F(TextosDeIdioma, LasPaginasYVentanasExistentesTomanSusTextos) {
  app::AlfaCC = 0.123;
  aplica();
  // Labels and groups from messages.
  EXPECT_EQ(ventana.PropHormStaticText2->Caption, "Texto 24");
  EXPECT_EQ(ventana.PropHormStaticText8->Caption, "Texto 34");
  EXPECT_EQ(ventana.PropAEStaticText1->Caption, "Texto 43");
  EXPECT_EQ(ventana.PropAPStaticText2->Caption, "Texto 45");
  EXPECT_EQ(ventana.PropAEStaticText5->Caption, "Texto 36");  // "EN 10025-2"
  EXPECT_EQ(dynamic_cast<ui::Label*>(ventana.FindControl("StaticText7"))->Caption, "Texto 190");
  EXPECT_EQ(ventana.RadioGroup4->Caption, "Texto 198");
  EXPECT_EQ(ventana.RadioGroup4->Items.lineas(),
            (std::vector<std::string>{"Texto 199", "Texto 200", "Texto 201"}));
  EXPECT_EQ(ventana.RadioGroup4->ItemIndex, 1);
  EXPECT_EQ(ventana.RadioGroup2->Items.lineas(),
            (std::vector<std::string>{"Texto 196", "Texto 197"}));
  EXPECT_EQ(ventana.TabSheetELU0->Caption, "Texto 108");
  EXPECT_EQ(ventana.Durabilidad1_->Caption, "Texto 165");
  EXPECT_EQ(ventana.TabSheetDurabAcero1_->Caption, "Texto 268");
  EXPECT_EQ(ventana.TabSheetDurabAcero5_->Caption, "Texto 272");
  EXPECT_EQ(ventana.DurabComboBoxEx2->Items.Count(), 6);
  EXPECT_EQ(ventana.DurabComboBoxEx2->Text, "C1");
  EXPECT_EQ(ventana.PageControlDurabAcero1->ActivePageIndex(), 0);

  // Windows of their own.
  EXPECT_EQ(resistencia.Caption, "Texto 227");
  // alpha_cc read again from the national parameters, shown with 2 decimals.
  EXPECT_NE(app::AlfaCC, 0.123);
  EXPECT_EQ(resistencia.LabeledEdit3->Text, formatea_fijo(app::AlfaCC, 2));
  EXPECT_EQ(acerca.Caption, "Texto 246");
  EXPECT_EQ(creditos.Caption, "Texto 249");
  EXPECT_EQ(registro.Caption, "Texto 274");
  EXPECT_EQ(registro.RichEdit1->Lines.lineas(),
            (std::vector<std::string>{"", "Versión 1.0", "", "", "1. Primera edición", "",
                                      "  - Ventana de configuración"}));
  EXPECT_EQ(registro.RichEdit1->atributos(1).Size, 9);
  EXPECT_TRUE(registro.RichEdit1->atributos(1).Bold);

  // The exposure classes of the data module are read.
  EXPECT_FALSE(datos.ClaseGenClientDataSet1->IsEmpty());
}

TEST_F(TextosDeIdioma, LasRejillasTomanSusTitulosYCentranLasClavesEnC) {
  ventana.DBGrid3EcConst->Columns[0].Title.Alignment = ui::AlineacionTexto::taRightJustify;
  aplica();
  struct Caso {
    ui::DBGrid* rejilla;
    int columna;
    const char* titulo;
    ui::AlineacionTexto alineacion;
  };
  using A = ui::AlineacionTexto;
  const Caso casos[] = {
      {ventana.PropHormDBGrid1, 0, "t [días]", A::taCenter},
      {ventana.DBGrid3EcConst, 0, "Punto", A::taRightJustify},  // alignment as it was
      {ventana.DBGrid3EcConst, 1, "sigma [MPa]", A::taCenter},
      {ventana.PropAEDBGrid1, 0, "Grado", A::taCenter},          // key ending in "c"
      {ventana.DurabDBGrid3, 1, "Alternativa=Nº", A::taLeftJustify},  // a second "=" kept
      {ventana.ClaseEspGrid1, 0, "Columna 1 ClaseGenDBGrid1", A::taCenter},  // bound first
      {ventana.DBGridFuego2, 0, "Columna 1 DBGridFuego1", A::taCenter},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    ASSERT_GT(c.rejilla->Columns.Count(), c.columna);
    EXPECT_EQ(c.rejilla->Columns[c.columna].Title.Caption, c.titulo);
    EXPECT_EQ(c.rejilla->Columns[c.columna].Title.Alignment, c.alineacion);
  }

  // Under the CTE the steel grid takes the CTE block.
  app::CodigoCTE = 1;
  aplica();
  EXPECT_EQ(ventana.PropAEDBGrid1->Columns[0].Title.Caption, "Columna 1 PropAEDBGrid1-CT");
}

TEST_F(TextosDeIdioma, UnBloqueMasLargoQueSuRejillaTerminaLaPeticion) {
  ui::DataSet tabla;
  tabla.FieldDefs.Add("a", ui::TipoCampo::ftString, 10);
  tabla.FieldDefs.Add("b", ui::TipoCampo::ftString, 10);
  tabla.CreateDataSet();
  ui::DBGrid rejilla;
  rejilla.EnlazaConjunto(&tabla);
  escribe(raiz / "rejillas.txt",
          "[Larga]\r\n0=A\r\n1C=B\r\n2=C\r\nEOCab=EOCab\r\n[SinFin]\r\n0=x\r\n1=y");
  EXPECT_THROW(lee_tabla_a_dbgrid(sistema(raiz / "rejillas.txt"), "[Larga]", rejilla),
               ErrorRango);
  EXPECT_EQ(rejilla.Columns[1].Title.Caption, "B");
  // A block without its end line ends with the file.
  lee_tabla_a_dbgrid(sistema(raiz / "rejillas.txt"), "[SinFin]", rejilla);
  EXPECT_EQ(rejilla.Columns[1].Title.Caption, "y");

  // Hidden when in the set, shown otherwise.
  rejilla.Columns[0].Visible = false;
  app::oculta_columnas_rejilla(ConjuntoColumnas{1}, rejilla);
  EXPECT_TRUE(rejilla.Columns[0].Visible);
  EXPECT_FALSE(rejilla.Columns[1].Visible);
}

TEST_F(TextosDeIdioma, GruposYListasDeValoresSeTitulanHastaSuFinOSuUltimoElemento) {
  escribe(raiz / "grupos.txt",
          "[G]\r\n0=Título\r\n1=uno\r\n2=dos\r\n3=tres\r\n[Corto]\r\n0=Otro\r\n1=solo\r\n"
          "EOCab=EOCab\r\n2=no\r\n[V]\r\n0=Clave\r\n1=Valor = x\r\n");
  ui::RadioGroup grupo;
  grupo.Items = {"a", "b"};
  app::aplica_textos_radiogroup(sistema(raiz / "grupos.txt"), "[G]", grupo);
  EXPECT_EQ(grupo.Caption, "Título");
  EXPECT_EQ(grupo.Items.lineas(), (std::vector<std::string>{"uno", "dos"}));
  app::aplica_textos_radiogroup(sistema(raiz / "grupos.txt"), "[Corto]", grupo);
  EXPECT_EQ(grupo.Items.lineas(), (std::vector<std::string>{"solo", "dos"}));

  ui::ValueListEditor valores;
  app::aplica_titulos_valuelist(sistema(raiz / "grupos.txt"), "[V]", valores);
  EXPECT_EQ(valores.TitleCaptions.lineas(), (std::vector<std::string>{"Clave", "Valor =x"}));
}

TEST_F(TextosDeIdioma, LaDescripcionDeLaNormaSeEligePorSusUltimosCaracteres) {
  const struct {
    const char* norma;
    const char* texto;
  } casos[] = {{"EN 10025-2", "Texto 36"}, {"EN 10025-6", "Texto 40"},
               {"EN 10210-1", "Texto 41"}, {"EN 10219-1", "Texto 42"},
               {"EN 10025-7", "previo"},   {"EN 10211-1", "previo"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.norma);
    ventana.PropAEStaticText5->Caption = "previo";
    ventana.PropAEComboBoxEx1->Text = c.norma;
    aplica();
    EXPECT_EQ(ventana.PropAEStaticText5->Caption, c.texto);
  }
}

TEST_F(TextosDeIdioma, LosCasosDeFuegoSeSiembranYSoloLaPrimeraVezSeFiltran) {
  aplica();
  ui::DataSet& casos = *fuego.ClientDataSetFuego1;
  EXPECT_TRUE(casos.Filtered());
  EXPECT_EQ(casos.RecordCount(), 1);
  EXPECT_EQ(casos.FieldByName("Descripcion").AsString(), "Texto 208");
  EXPECT_EQ(casos.FieldByName("DefProteccion").AsString(),
            CarpetaPrograma + "\\Bitmaps\\Fuego\\ImgFuego1.gif");

  // A change of language: seeded again, left unfiltered.
  aplica();
  EXPECT_FALSE(casos.Filtered());
  ASSERT_EQ(casos.RecordCount(), 7);
  casos.Last();
  EXPECT_EQ(casos.FieldByName("Id").AsInteger(), 7);
  EXPECT_EQ(casos.FieldByName("Descripcion").AsString(), "Texto 214");
}

TEST_F(TextosDeIdioma, BloquesSinLineaFinalOAusentes) {
  const ConDepuracion depuracion;  // the header searches are traced
  const std::string texto = lee(fs::path(DATOS_PRUEBA) / "idiomas" / "programa" / "IDIOMAS" /
                                "textos.esp.txt");
  // "[Messages]" moved to the end of the file without its end line: it stops at the end.
  const auto inicio = texto.find("[Messages]\r\n");
  const auto fin = texto.find("EOCab=EOCab\r\n", inicio);
  ASSERT_NE(fin, std::string::npos);
  const std::string mensajes = texto.substr(inicio, fin - inicio);
  escribe(raiz / "sin_fin.txt",
          texto.substr(0, inicio) + texto.substr(fin + 13) + "\r\n" + mensajes);
  aplica(sistema(raiz / "sin_fin.txt"));
  EXPECT_EQ(app::TextosIdioma.Count(), 360);
  EXPECT_EQ(app::texto_idioma(359), "Texto 359");

  // A missing block ends the request after its message and the logged search.
  std::string sin_arbol = texto;
  sin_arbol.replace(sin_arbol.find("[TreeView1]"), 11, "[Arbol]");
  escribe(raiz / "sin_arbol.txt", sin_arbol);
  EXPECT_THROW(aplica(sistema(raiz / "sin_arbol.txt")), Detencion);
  EXPECT_EQ(ui::servicios_registrados().avisos().back(),
            "No se encontró [TreeView1] en " + ruta_pantalla(sistema(raiz / "sin_arbol.txt")));
  EXPECT_NE(lee(raiz / "RUd.LOG").find("Buscando cabecera [TreeView1]..."), std::string::npos);

  // A message list shorter than the texts the steps need ends the request.
  std::string corto = texto;
  const auto m200 = corto.find("200= Texto 200");
  corto.replace(m200, corto.find("EOCab=EOCab", m200) - m200, "");
  escribe(raiz / "corto.txt", corto);
  EXPECT_THROW(aplica(sistema(raiz / "corto.txt")), ErrorRango);
}

TEST_F(TextosDeIdioma, ElTextoRicoUneLineasYMarcaLasVacias) {
  ui::RichEdit caja;
  caja.Lines.Add("anterior");
  app::lee_texto_richedit(espanol, "[AcercaDe.RichEdit1]", caja);
  EXPECT_EQ(caja.Lines.lineas(),
            (std::vector<std::string>{"GOLT es un prontuario de estructuras.", " ", "Versión 1.0"}));
  EXPECT_EQ(caja.atributos(0).Name, "Verdana");
  EXPECT_EQ(caja.atributos(2).Size, 8);

  // A continued line at the end of the file, without an end line.
  escribe(raiz / "rico.txt", "[R]\r\nuno/\r\ndos/\r\ntres");
  app::lee_texto_richedit(sistema(raiz / "rico.txt"), "[R]", caja);
  EXPECT_EQ(caja.Lines.lineas(), (std::vector<std::string>{"uno dos tres"}));
}

TEST_F(TextosDeIdioma, LosMensajesDelModuloLleganHastaLaPrimeraClaveVacia) {
  app::TDMGolt1 modulo;
  app::ArchivoTextos = espanol;
  modulo.CargaMensajesUniones();
  ASSERT_EQ(app::MensajesUniones.Count(), 5);
  EXPECT_EQ(app::MensajesUniones[0], "");
  EXPECT_EQ(app::MensajesUniones[4], "Ayuda");

  escribe(raiz / "hueco.txt", "[MessagesUnions]\r\n1=uno\r\n2=\r\n3=tres\r\n");
  app::ArchivoTextos = sistema(raiz / "hueco.txt");
  modulo.CargaMensajesUniones();
  EXPECT_EQ(app::MensajesUniones.Count(), 2);
  EXPECT_THROW(app::mensaje_uniones(2), ErrorRango);
}

}  // namespace
