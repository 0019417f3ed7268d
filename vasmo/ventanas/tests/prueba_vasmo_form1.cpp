// The analysis's main window driven offscreen: opening a job (from the dialog or the command
// line, a file that cannot be opened named at once), the options of "Ejecutar" on the small
// runnable job of the engine's tests, the job typed in the edit field, a calculation the user
// stops, and the names on screen in the host's form.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/tests/ayuda_detencion.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/engine/trabajo_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "vasmo/ventanas/historias_desplazamientos_vasmo.hpp"
#include "vasmo/ventanas/tensiones_parte_vasmo.hpp"
#include "vasmo/ventanas/vasmo_form1.hpp"

namespace {

using vasmo_ventanas::TVasmoForm1;

// The runnable job of the engine's tests.
std::string datos_calculo(const std::string& nombre) {
  return (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
          "engine/tests/data/calculo" / nombre)
      .string();
}

// What a run of that job says of its creep series of two terms (rates 1 and 0.1 per day), whose
// creep ends some 100 days after each loading: the engine's tests check such figures.
const std::string kAvisoSerieObra =
    "Aviso: la serie de fluencia se aparta de su ley más de un 10 %: composición 1, +22 % a los 20 "
    "días y -17 % a los 2010 días bajo carga (cargada a los 25.00 días)";

// The segmental-bridge data file of the preprocessor's tests.
std::filesystem::path datos_puente() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() /
         "dovelas/tests/data/puente/puente.VMR";
}

class VasmoForm1Prueba : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    reinicia_modelo_vasmo();
    ventana_ = std::make_unique<TVasmoForm1>();
    ventana_->inicia();
  }
  void TearDown() override {
    vasmo_ventanas::VasmoForm1 = nullptr;
    vasmo_ventanas::FichaResultadosVasmo = nullptr;
    PantallaRUd = nullptr;
    ventana_.reset();
    reinicia_modelo_vasmo();
    PruebaUi::TearDown();
  }
  // The job copied into the temporary folder under the name `base`.
  void copia_trabajo(const std::string& base) {
    for (const char* ext : {".VMR", ".MTA", "1.hip", "2.hip"}) {
      std::filesystem::copy_file(datos_calculo(std::string("obra") + ext), host(base + ext));
    }
  }
  // Selects the option and clicks "Ejecutar" as the user would.
  void ejecuta(int opcion) {
    registro.limpia();
    w().RadioGroup1->ItemIndex = opcion;
    w().Button1->Click();
  }
  TVasmoForm1& w() const { return *ventana_; }

  std::unique_ptr<TVasmoForm1> ventana_;
};

TEST_F(VasmoForm1Prueba, CreacionMenuYOpciones) {
  EXPECT_EQ(w().Caption,
            "PROGRAMA VASMO - Cálculo paso a paso de estructuras evolutivas planas ED 2.02 - "
            "Fecha: 150404");
  EXPECT_EQ(w().HelpFile, ".\\Help\\RUdHelp.hlp");
  EXPECT_EQ(w().Button1->Caption, "Ejecutar");
  EXPECT_EQ(w().RadioGroup1->Caption, "Opciones");
  ASSERT_EQ(w().RadioGroup1->Items.Count(), 14);
  EXPECT_EQ(w().RadioGroup1->Items[10], "10.- Tensiones  al hormigonarse las losas");

  std::vector<std::string> menu;
  const ui::MenuItem& barra = w().MainMenu1->Items;
  for (int i = 0; i < barra.Count(); ++i) {
    std::string titulo = barra.Items(i)->Caption + ":";
    for (int j = 0; j < barra.Items(i)->Count(); ++j)
      titulo += " " + barra.Items(i)->Items(j)->Caption + ";";
    menu.push_back(titulo);
  }
  EXPECT_EQ(menu, (std::vector<std::string>{
                      "Archivo: Abrir;",
                      "Preproceso: Pte Voladizos;",
                      "Cálculo: Vasmo; Trost; Generación archivos de Datos; Reacciones Totales; "
                      "Esfuerzos Totales; Modelo en Matricial NL;",
                      "Posproceso: Corr. flechas nudos inactivos;",
                      "Resultados:",
                      "?: Ayuda; About; Regsitro de Ediciones;",
                  }));

  w().RegsitrodeEdiciones1->Click();
  EXPECT_EQ(w().RichEdit1->Lines.Text(),
            "ED 2.02\r\n"
            "Se añaden salida de resultados mediante gráficos\r\n"
            "Se corrige un error en la inicialización del número de cargas tipo en vasmoaux.\r\n"
            "Este error daba lugar a resultados incorrectos al pretensar a edades mayores del "
            "primer tiempo de cálculo.\r\n");
  // The results window not created yet: nothing happens.
  w().Resultados1->Click();
  EXPECT_TRUE(registro.avisos().empty());
}

// A data file with two points in its name, chosen by a host path: the job's names, the label,
// the edit field and the text of the file (Windows-1252); then a cancelled dialog keeps it all.
TEST_F(VasmoForm1Prueba, AbrirFijaElTrabajoYCancelarLoConserva) {
  escribe_bytes("puente.fase.vmr", "Puente en a\xF1o 2004\r\n**DATOS_GENERALES\r\n");
  const std::string carpeta = host("").string();  // ends in "/"
  const std::string archivo = carpeta + "puente.fase.vmr";
  registro.archivos.push_back(archivo);
  w().Abrir1->Click();

  const auto pedidos = registro.de_clase(ui::ClasePedido::Abrir);
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0].archivo.extension_defecto, "VMR");
  EXPECT_EQ(pedidos[0].archivo.nombre, "*.vmr");
  EXPECT_EQ(ArchivoVmr, archivo);
  EXPECT_EQ(TituloObra, carpeta + "puente.fase");
  EXPECT_EQ(CarpetaVmr, carpeta);
  EXPECT_EQ(NombreVmr, "puente");
  EXPECT_EQ(w().Label1->Caption, archivo);
  EXPECT_EQ(w().Edit1->Text, carpeta + "puente.fase");
  EXPECT_EQ(w().Memo1->Lines.Text(), "Puente en año 2004\r\n**DATOS_GENERALES\r\n");

  registro.archivos.push_back(std::nullopt);
  w().Abrir1->Click();
  EXPECT_EQ(ArchivoVmr, archivo);
  EXPECT_EQ(TituloObra, carpeta + "puente.fase");
  EXPECT_EQ(CarpetaVmr, carpeta);
  EXPECT_EQ(NombreVmr, "puente");
  EXPECT_EQ(w().Label1->Caption, archivo);
  EXPECT_EQ(w().Memo1->Lines.Count(), 2);
  EXPECT_TRUE(registro.avisos().empty());
}

// "Pte Voladizos" on the job opened: the generated model is written beside the data file, which
// is left as it was.
TEST_F(VasmoForm1Prueba, PteVoladizosEscribeElModeloJuntoAlArchivoAbierto) {
  std::filesystem::copy_file(datos_puente(), host("puente.VMR"));
  const std::string original = lee_bytes("puente.VMR");
  registro.archivos.push_back(host("puente.VMR").string());
  w().Abrir1->Click();
  ASSERT_EQ(NombreVmr, "puente");

  w().PteVoladizos1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  for (const char* archivo : {"D-puente.VMR", "D-puente.MTA", "D-puente1.HIP"})
    EXPECT_FALSE(lee_bytes(archivo).empty()) << archivo;
  EXPECT_EQ(lee_bytes("puente.VMR"), original);
}

// Every option on the job, the calculation first so that the result files exist: each shows its
// closing message (leading blanks kept) after whatever its series reported, the others none.
TEST_F(VasmoForm1Prueba, EjecutarCadaOpcionConSuMensajeDeCierre) {
  copia_trabajo("obra");
  w().Edit1->Text = sistema("obra");
  const std::vector<std::string> cierre = {
      "Cálculo terminado",
      "",
      "",
      "",
      " cálculo terminado sección centro vano",
      " cálculo terminado sección apoyo extremo",
      "cálculo terminado sección continuidad",
      " cálculo terminado tensiones tesado",
      " cálculo terminado tensiones a tiempo infinito",
      "terminado",
      " cálculo terminado tensiones hormigonado losas",
      " cálculo terminado tensiones hormigonado continuidad",
      " cálculo terminado tensiones carga muerta",
      "",
  };
  for (int opcion = 0; opcion <= 13; ++opcion) {
    SCOPED_TRACE(opcion);
    ejecuta(opcion);
    const std::vector<std::string> avisos = registro.avisos();
    const auto cierres = std::count_if(avisos.begin(), avisos.end(), [&](const std::string& a) {
      return std::find(cierre.begin(), cierre.end(), a) != cierre.end() && !a.empty();
    });
    if (cierre[static_cast<std::size_t>(opcion)].empty()) {
      EXPECT_EQ(cierres, 0);
    } else {
      EXPECT_EQ(cierres, 1);
      ASSERT_FALSE(avisos.empty());
      EXPECT_EQ(avisos.back(), cierre[static_cast<std::size_t>(opcion)]);
    }
    if (opcion == 0) {
      // The calculation's progress: the time in the rich-text log, the status texts in the
      // window's own bar, which is the principal sink only while the run works.
      // The job's series of two terms strays from its creep law: the log says so after its
      // closing text, and so does the bar's last line.
      EXPECT_EQ(avisos, std::vector<std::string>{"Cálculo terminado"});
      EXPECT_EQ(w().RichEdit1->Lines.Text(),
                "\r\n\r\nTiempo: 60.00\r\nCálculo terminado\r\n" + kAvisoSerieObra + "\r\n");
      // The bar's last line: the run finished, how many files it wrote and where, and, in place
      // of their names, the warning, where the user reads it.
      const std::string barra_final = w().StatusBar1->Panels[0].Text;
      EXPECT_EQ(barra_final, "Cálculo terminado: 12 archivos escritos en " +
                                 host("").parent_path().string() + ". " + kAvisoSerieObra);
      EXPECT_EQ(salida_estado_principal(), nullptr);
      EXPECT_FALSE(std::filesystem::exists(host("obra.des.corr")));
    }
    if (opcion >= 1 && opcion <= 3) {
      EXPECT_TRUE(avisos.empty());
    }
  }
  for (const char* ext : {".DAT", ".rat", ".eft"})
    EXPECT_TRUE(std::filesystem::exists(host(std::string("obra") + ext))) << ext;
  EXPECT_TRUE(std::filesystem::exists(host("barra7.cv")));

  // No option selected, or one past the list: nothing runs.
  for (int opcion : {-1, 14}) {
    ejecuta(opcion);
    EXPECT_TRUE(registro.avisos().empty()) << opcion;
  }
}

// The job typed in the edit field is the job run, all of it: a data file opened before (here one
// without any block) gives none of the blocks. An empty field runs nothing; a job without its
// files stops the run after the reader's message, without the closing message.
TEST_F(VasmoForm1Prueba, EjecutarUsaElTrabajoEscrito) {
  copia_trabajo("otra");
  escribe_bytes("abierto/vacio.vmr", "Sin bloques\r\n");
  registro.archivos.push_back(host("abierto/vacio.vmr").string());
  w().Abrir1->Click();
  ASSERT_EQ(NombreVmr, "vacio");

  w().Edit1->Text = sistema("otra");
  ejecuta(1);
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(ArchivoVmr, sistema("otra.VMR"));
  EXPECT_EQ(CarpetaVmr, sistema() + "\\");
  EXPECT_EQ(NombreVmr, "otra");
  EXPECT_EQ(TituloObra, sistema("otra"));
  EXPECT_TRUE(std::filesystem::exists(host("otra.DAT")));

  for (const char* vacio : {"", "   "}) {
    w().Edit1->Text = vacio;
    ejecuta(0);
    EXPECT_EQ(registro.avisos(),
              std::vector<std::string>{"Indique el archivo de datos (Archivo > Abrir)."});
    EXPECT_EQ(NombreVmr, "otra");
  }
  EXPECT_FALSE(std::filesystem::exists(host(".DAT")));

  w().Edit1->Text = sistema("falta");
  ejecuta(0);
  const std::vector<std::string> avisos = registro.avisos();
  EXPECT_FALSE(avisos.empty());
  EXPECT_EQ(std::count(avisos.begin(), avisos.end(), "Cálculo terminado"), 0);
  EXPECT_EQ(salida_estado_principal(), nullptr);
}

// The user stops a calculation half way ("Detener" or the close box, answered yes): it stops at
// its next time step, leaves the job's folder as it was before it started and its status line
// says so; the window stays open, and the next run goes to its end. Answered no, the run goes on.
TEST_F(VasmoForm1Prueba, ElUsuarioDetieneElCalculoYLaVentanaSigueSirviendo) {
  copia_trabajo("obra");
  w().Edit1->Text = sistema("obra");
  w().Show();
  const auto contenido = [this] {
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(host("")))
      r.push_back(e.path().filename().string() + " " + std::to_string(e.file_size()));
    std::sort(r.begin(), r.end());
    return r;
  };
  const std::vector<std::string> antes = contenido();
  struct Caso {
    const char* que;
    bool con_cierre;
    int respuesta;
  };
  const Caso casos[] = {
      {"Detener, sí", false, ui::mrYes},
      {"cierre, sí", true, ui::mrYes},
  };
  constexpr int kInforme = 500;  // a report in the time steps, half way through the run
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    registro.limpia();
    registro.respuestas.push_back(c.respuesta);
    std::size_t escritos = 0;
    {
      AccionDuranteEjecucion usuario(kInforme, [&] {
        escritos = contenido().size() - antes.size();
        if (c.con_cierre)
          w().Close();
        else
          w().Detener->Click();
      });
      w().RadioGroup1->ItemIndex = 0;
      w().Button1->Click();
      ASSERT_GE(usuario.informes, kInforme);
    }
    EXPECT_GT(escritos, 0u);
    EXPECT_EQ(contenido(), antes);
    EXPECT_EQ(w().StatusBar1->Panels[0].Text,
              "Cálculo detenido (a petición del usuario): no queda ningún archivo de esta "
              "ejecución.");
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{});
    ASSERT_EQ(registro.de_clase(ui::ClasePedido::CajaMensaje).size(), 1u);
    EXPECT_TRUE(w().Visible);
    EXPECT_FALSE(w().Detener->Enabled);
  }
  // Answered no, the run goes to its end: so does the next one, left alone.
  registro.limpia();
  registro.respuestas.push_back(ui::mrNo);
  AccionDuranteEjecucion usuario(kInforme, [&] { w().Detener->Click(); });
  w().Button1->Click();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"Cálculo terminado"});
  EXPECT_GT(usuario.informes, 2 * kInforme);
  EXPECT_EQ(w().StatusBar1->Panels[0].Text.rfind("Cálculo terminado: ", 0), 0u);
  EXPECT_TRUE(std::filesystem::exists(host("obra.SIG")));
}

// The calculation of the menu: its progress in the shared results window (its log and its status
// bar), the copy of the displacements; without that window the run goes on with nothing shown
// there and its status texts in the main window's bar.
TEST_F(VasmoForm1Prueba, CalculoDelMenuEnLaVentanaDeResultados) {
  copia_trabajo("obra");
  fija_trabajo_vasmo(sistema("obra.VMR"));
  auto pantalla = std::make_unique<TPantallaRUd>();
  PantallaRUd = pantalla.get();
  pantalla->RichEditResultados->Lines.Add("de antes");
  ASSERT_FALSE(pantalla->Visible);
  w().Vasmo1->Click();
  PantallaRUd = nullptr;
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(pantalla->RichEditResultados->Lines.Text(),
            "\r\n\r\nTiempo: 60.00\r\nCálculo terminado\r\n" + kAvisoSerieObra + "\r\n");
  // The window, created hidden, is on screen with its log open at the bottom, in front.
  EXPECT_TRUE(pantalla->Visible);
  EXPECT_EQ(ui::Application().ActiveForm(), pantalla.get());
  EXPECT_TRUE(pantalla->VentanaDeResultados->Visible);
  EXPECT_EQ(pantalla->DockInf->Height, 250);
  EXPECT_TRUE(pantalla->PPSplitterInf->Visible);
  ASSERT_FALSE(pantalla->BarraEstado->Panels.empty());
  EXPECT_FALSE(pantalla->BarraEstado->Panels[0].Text.empty());
  EXPECT_TRUE(std::filesystem::exists(host("obra.des.corr")));
  EXPECT_EQ(salida_estado_principal(), nullptr);

  std::filesystem::remove(host("obra.des.corr"));
  w().Vasmo1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_TRUE(std::filesystem::exists(host("obra.des.corr")));
  EXPECT_FALSE(w().StatusBar1->Panels[0].Text.empty());
}

// (t, v) of a node in every block of a displacements listing: its lines of five fields whose
// second is the node (a "*" after it dropped).
std::vector<std::pair<double, double>> flechas_nudo(const std::string& bytes, int nudo) {
  std::vector<std::pair<double, double>> r;
  std::istringstream in(bytes);
  std::string linea;
  while (std::getline(in, linea)) {
    std::istringstream campos(linea);
    double t = 0, u = 0, v = 0, giro = 0;
    std::string n;
    if (!(campos >> t >> n >> u >> v >> giro)) continue;
    if (!n.empty() && n.back() == '*') n.pop_back();
    if (n == std::to_string(nudo)) r.emplace_back(t, v);
  }
  return r;
}

// After a calculation from the menu, the history windows bring their results to the screen: a
// node's displacements in the shared results window, a part's stresses in the results menu
// window, each window shown in front (both are created hidden and nothing else shows them), with
// the run's own values: node 2's (t, v) as the run listed them in its .des.
TEST_F(VasmoForm1Prueba, LasVentanasDeResultadosSeMuestranConLosDelCalculo) {
  copia_trabajo("obra");
  fija_trabajo_vasmo(sistema("obra.VMR"));
  auto pantalla = std::make_unique<TPantallaRUd>();
  PantallaRUd = pantalla.get();
  auto ficha = std::make_unique<vasmo_ventanas::TFichaResultadosVasmo>();
  vasmo_ventanas::FichaResultadosVasmo = ficha.get();
  w().Vasmo1->Click();
  ASSERT_TRUE(registro.avisos().empty());
  const auto del_calculo = flechas_nudo(lee_bytes("obra.DES"), 2);
  ASSERT_GE(del_calculo.size(), 5u);
  // A node's displacements, asked for in a window opened by its own name.
  pantalla->Hide();
  vasmo_ventanas::TVasmoForm8 nudo;
  nudo.Show();
  nudo.Edit1->Text = "2";
  nudo.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_FALSE(nudo.Visible);
  EXPECT_TRUE(pantalla->Visible);
  EXPECT_EQ(ui::Application().ActiveForm(), pantalla.get());
  EXPECT_EQ(pantalla->Caption, "DesNudo2.DES - Trabajo " + host("obra").string());
  EXPECT_EQ(pantalla->RichEditResultados->Lines.Count(), static_cast<int>(del_calculo.size()) + 1);
  const auto puntos = pantalla->Grafico->Series(0)->puntos();
  ASSERT_EQ(puntos.size(), del_calculo.size());
  for (std::size_t i = 0; i < puntos.size(); ++i) {
    EXPECT_NEAR(puntos[i].X, del_calculo[i].first, 1e-9) << i;
    EXPECT_NEAR(puntos[i].Y, del_calculo[i].second, 1e-9) << i;
  }
  EXPECT_TRUE(pantalla->VentanaDeGraficos->Visible);

  // A part's concrete stresses: the results menu window, never opened by the user, comes up.
  ASSERT_FALSE(ficha->Visible);
  vasmo_ventanas::TForm5 parte;
  parte.Show();
  parte.Edit1->Text = "1";
  parte.Edit2->Text = "2";
  parte.Button1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_FALSE(parte.Visible);
  EXPECT_TRUE(ficha->Visible);
  EXPECT_EQ(ui::Application().ActiveForm(), ficha.get());
  EXPECT_GT(ficha->RichEdit1->Lines.Count(), 2);
  EXPECT_EQ(ficha->RichEdit1->Lines[0], "Tensiones el en hormigón - Barra 1 - Seccion 2 - ");
  EXPECT_FALSE(ficha->Chart1->Series(0)->puntos().empty());
}

// The age-adjusted run from the menu: its switches set and its progress in the window's bar.
TEST_F(VasmoForm1Prueba, TrostDelMenu) {
  copia_trabajo("obra");
  fija_trabajo_vasmo(sistema("obra.VMR"));
  FactorModulo = 1.0;
  ModoTrost = false;
  w().rost1->Click();
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(FactorModulo, 10.0);
  EXPECT_TRUE(ModoTrost);
  const std::string cierre = w().StatusBar1->Panels[0].Text;
  EXPECT_EQ(cierre.rfind("Cálculo Trost terminado: ", 0), 0u) << cierre;
}

// A data file that cannot be opened is named at once, as the user gave it and in the host's form;
// the window never shows it as opened and the job opened before stays. The names of an opened job
// show in the host's form while the job keeps the system's.
TEST_F(VasmoForm1Prueba, UnArchivoDeDatosQueNoSeAbreSeDiceAlDarlo) {
  copia_trabajo("obra");
  registro.archivos.push_back(sistema("obra.VMR"));
  w().Abrir1->Click();
  ASSERT_EQ(ArchivoVmr, sistema("obra.VMR"));
  EXPECT_EQ(w().Label1->Caption, host("obra.VMR").string());
  EXPECT_EQ(w().Edit1->Text, host("obra").string());

  std::filesystem::create_directories(host("carpeta.vmr"));
  struct Caso {
    std::string dado, mostrado;
  };
  for (const Caso& c : std::vector<Caso>{{sistema("falta.vmr"), host("falta.vmr").string()},
                                         {"falta.vmr", "falta.vmr"},
                                         {"Año 1\\falta.vmr", "Año 1/falta.vmr"},
                                         {sistema("carpeta.vmr"), host("carpeta.vmr").string()}}) {
    SCOPED_TRACE(c.dado);
    registro.limpia();
    registro.archivos.push_back(c.dado);
    w().Abrir1->Click();
    EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No existe el archivo " + c.mostrado});
    EXPECT_EQ(ArchivoVmr, sistema("obra.VMR"));
    EXPECT_EQ(TituloObra, sistema("obra"));
    EXPECT_EQ(w().Label1->Caption, host("obra.VMR").string());
  }
}

// The command line's data file, given before the program's windows exist, as typed (a name
// without a folder, in a current folder with spaces and accents): checked at once and reported
// when the window is created, with no job. A file that opens becomes the job by its full name,
// shows in the host's form, and "Ejecutar" runs the job as the field shows it.
TEST_F(VasmoForm1Prueba, ArchivoDeLaLineaDeOrdenes) {
  ventana_.reset();
  const std::string carpeta = "Año 1 de obras";
  std::filesystem::create_directories(host(carpeta));
  fija_carpeta_actual(sistema(carpeta));

  EXPECT_FALSE(vasmo_ventanas::abre_archivo_datos_vasmo("falta.vmr"));
  EXPECT_TRUE(registro.avisos().empty());  // no window to show it in yet
  EXPECT_EQ(ArchivoVmr, "");
  ventana_ = std::make_unique<TVasmoForm1>();
  vasmo_ventanas::VasmoForm1 = ventana_.get();
  ventana_->inicia();
  EXPECT_EQ(registro.avisos(), std::vector<std::string>{"No existe el archivo falta.vmr"});
  EXPECT_EQ(w().Label1->Caption, "");
  EXPECT_EQ(w().Edit1->Text, "");

  copia_trabajo(carpeta + "/obra");
  registro.limpia();
  EXPECT_TRUE(vasmo_ventanas::abre_archivo_datos_vasmo("obra.VMR"));
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(ArchivoVmr, sistema(carpeta + "\\obra.VMR"));
  EXPECT_EQ(w().Label1->Caption, host(carpeta + "/obra.VMR").string());
  EXPECT_EQ(w().Edit1->Text, host(carpeta + "/obra").string());
  ejecuta(1);
  EXPECT_TRUE(registro.avisos().empty());
  EXPECT_EQ(TituloObra, sistema(carpeta + "\\obra"));
  EXPECT_TRUE(std::filesystem::exists(host(carpeta + "/obra.DAT")));
}

}  // namespace
