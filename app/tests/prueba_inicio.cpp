// The program's start-up: the creation list (the registered rows placed in the fixed order, the
// data modules, the classes created twice, and how rows are placed), the start that creates every
// row hidden under the application's title with the main window as the main form, the message
// loop, forgetting the variables, a file named on the command line after the editor, and creations
// that fail. Checked against the registrations and the instances the application holds.

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "app/inicio.hpp"
#include "app/programas.hpp"
#include "app/registros.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "report/ventanas/editor_texto.hpp"
#include "tools/ventanas/ventana_zapatas.hpp"
#include "ui/aplicacion.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace {

// A fresh current folder; the windows the program creates are destroyed after each test.
using Arranque = PruebaAppArrancada;

// The name of a C++ type without its namespaces, as the rows name classes ("TGOLTF1").
std::string clase_del_tipo(const std::type_info& tipo) {
  int estado = 0;
  std::unique_ptr<char, decltype(&std::free)> nombre(
      abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &estado), &std::free);
  std::string r = estado == 0 && nombre ? nombre.get() : tipo.name();
  const std::size_t dos_puntos = r.rfind("::");
  return dos_puntos == std::string::npos ? r : r.substr(dos_puntos + 2);
}

// The class a created instance stands for: the placeholder's record, or its own type's name.
std::string clase_de(ui::Form* f) {
  if (auto* v = dynamic_cast<app::VentanaPendiente*>(f)) return v->Clase;
  if (auto* m = dynamic_cast<app::ModuloDatosPendiente*>(f)) return m->Clase;
  return clase_del_tipo(typeid(*f));
}

TEST(ListaCreacion, FilasEnOrdenConSusModulosDeDatosYDoblesCreaciones) {
  const auto& lista = app::lista_creacion();
  // The list is every registered row, each once, and no other.
  std::multiset<std::pair<std::string_view, std::string_view>> registradas, en_lista;
  for (const registro::RegistroBiblioteca* b : app::bibliotecas_registradas())
    for (const app::FilaCreacion& f : b->filas) registradas.insert({f.clase, f.variable});
  for (const app::FilaCreacion& f : lista) en_lista.insert({f.clase, f.variable});
  EXPECT_EQ(en_lista, registradas);
  // The order table places every name it holds: its rows come first, in its order.
  const auto orden = app::orden_creacion();
  ASSERT_LE(orden.size(), lista.size());
  for (std::size_t i = 0; i < orden.size(); ++i)
    EXPECT_EQ(lista[i].variable, orden[i]) << "fila " << i + 1;

  std::map<std::string, std::vector<int>> filas_por_clase;
  std::set<int> modulos;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const auto& f = lista[i];
    const int fila = static_cast<int>(i) + 1;
    filas_por_clase[std::string(f.clase)].push_back(fila);
    if (f.tipo == app::TipoFila::ModuloDatos) modulos.insert(fila);
    // The variable is the class without its leading "T".
    const std::string_view sin_t = f.clase.front() == 'T' ? f.clase.substr(1) : f.clase;
    EXPECT_EQ(f.variable, sin_t) << f.clase;
    // A built row's class is the type its factory creates; a row not built has neither.
    EXPECT_EQ(f.tipo_instancia != nullptr, f.construida()) << f.clase;
    EXPECT_EQ(f.olvida != nullptr, f.construida()) << f.clase;
    if (f.tipo_instancia != nullptr) {
      EXPECT_EQ(clase_del_tipo(*f.tipo_instancia), f.clase);
    }
  }
  EXPECT_EQ(modulos, (std::set<int>{91, 95, 96, 97, 100, 105}));
  const std::map<std::string, std::vector<int>> dobles{{"TQVpZEVU9Form9", {22, 80}},
                                                       {"TFichaGeneralDIdOD", {27, 85}},
                                                       {"TFichaResultadosVasmo", {53, 76}},
                                                       {"TForm5", {75, 78}}};
  for (const auto& [clase, filas] : filas_por_clase) {
    auto d = dobles.find(clase);
    if (d != dobles.end()) {
      EXPECT_EQ(filas, d->second) << clase;
    } else {
      EXPECT_EQ(filas.size(), 1u) << clase;
    }
  }
  EXPECT_EQ(lista[0].clase, "TGOLTF1");
  EXPECT_TRUE(lista[0].construida());
  EXPECT_EQ(lista[3].clase, "TPantallaResTipo");
  EXPECT_EQ(lista[4].clase, "RURuRarevaviDada");
  EXPECT_EQ(lista[38].variable, "form_dxf_properties");
  EXPECT_EQ(lista[106].clase, "TRegistroEdiciones1");
}

// Placing the rows of small tables: the order table places across the libraries, a class created
// twice takes its rows in their registered order, and the rows it does not name follow in the
// order they are registered; a name no row answers is refused with its place.
constexpr app::TipoFila kVentanaPrueba = app::TipoFila::Ventana;
constexpr app::FilaCreacion kFilasPruebaUno[] = {
    app::fila_pendiente("TA", "A", kVentanaPrueba),
    app::fila_pendiente("TB_primera", "B", kVentanaPrueba),
    app::fila_pendiente("TX", "X", kVentanaPrueba),
    app::fila_pendiente("TB_segunda", "B", kVentanaPrueba),
};
constexpr app::FilaCreacion kFilasPruebaDos[] = {
    app::fila_pendiente("TC", "C", kVentanaPrueba),
    app::fila_pendiente("TY", "Y", kVentanaPrueba),
};
const registro::RegistroBiblioteca kBibliotecaPruebaUno{.filas = kFilasPruebaUno};
const registro::RegistroBiblioteca kBibliotecaPruebaDos{.filas = kFilasPruebaDos};
const registro::RegistroBiblioteca* const kBibliotecasPrueba[] = {&kBibliotecaPruebaUno,
                                                                  &kBibliotecaPruebaDos};

std::vector<std::string_view> clases_colocadas(std::span<const std::string_view> orden) {
  std::vector<std::string_view> r;
  for (const app::FilaCreacion& f : app::ordena_filas(kBibliotecasPrueba, orden))
    r.push_back(f.clase);
  return r;
}

TEST(ListaCreacion, ElOrdenColocaLasFilasYLasQueNoNombraVanDetrasComoSeRegistran) {
  using V = std::vector<std::string_view>;
  struct Caso {
    const char* que;
    V orden, clases;
  };
  const Caso casos[] = {
      {"todas nombradas",
       {"C", "B", "A", "B", "X", "Y"},
       {"TC", "TB_primera", "TA", "TB_segunda", "TX", "TY"}},
      {"unas nombradas", {"C", "B", "A"}, {"TC", "TB_primera", "TA", "TX", "TB_segunda", "TY"}},
      {"ninguna nombrada", {}, {"TA", "TB_primera", "TX", "TB_segunda", "TC", "TY"}},
      {"la segunda creación, nombrada",
       {"Y", "B", "B"},
       {"TY", "TB_primera", "TB_segunda", "TA", "TX", "TC"}},
  };
  for (const Caso& c : casos) EXPECT_EQ(clases_colocadas(c.orden), c.clases) << c.que;

  struct Falta {
    V orden;
    std::string mensaje;
  };
  const Falta faltas[] = {
      {{"A", "Z"}, "Lista de creación: nadie registra la fila 2 (Z)"},
      {{"B", "B", "C", "B"}, "Lista de creación: nadie registra la fila 4 (B)"},
      {{"a"}, "Lista de creación: nadie registra la fila 1 (a)"},
  };
  for (const Falta& f : faltas) {
    try {
      clases_colocadas(f.orden);
      ADD_FAILURE() << f.mensaje;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(std::string(e.what()), f.mensaje);
    }
  }
}

TEST_F(Arranque, CreaTodasLasFilasEnOrdenOcultasConElTituloYLaVentanaPrincipal) {
  EXPECT_EQ(app::instancia("GOLTF1"), nullptr);
  app::arranca_programa();
  ui::Aplicacion& aplicacion = ui::Application();
  EXPECT_EQ(aplicacion.Title, "GOLT beta V.1.0.0.5");

  const auto& creadas = app::instancias_creadas();
  const auto& lista = app::lista_creacion();
  ASSERT_EQ(creadas.size(), lista.size());
  // The application holds them in the same order, then the shared results window, and no other.
  std::vector<ui::Form*> esperadas = creadas;
  ASSERT_NE(PantallaRUd, nullptr);
  esperadas.push_back(PantallaRUd);
  EXPECT_EQ(aplicacion.formularios(), esperadas);
  for (std::size_t i = 0; i < creadas.size(); ++i) {
    ui::Form* f = creadas[i];
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(clase_de(f), lista[i].clase) << "fila " << i + 1;
    if (lista[i].construida()) {
      EXPECT_TRUE(typeid(*f) == *lista[i].tipo_instancia) << "fila " << i + 1;
    }
    EXPECT_EQ(f->Name, lista[i].variable) << "fila " << i + 1;
    EXPECT_FALSE(f->Visible) << "fila " << i + 1;
    const bool es_modulo = dynamic_cast<ui::ModuloDatos*>(f) != nullptr;
    EXPECT_EQ(es_modulo, lista[i].tipo == app::TipoFila::ModuloDatos) << "fila " << i + 1;
  }

  // The first window is the main form, though every other row was created after it.
  ASSERT_NE(app::GOLTF1, nullptr);
  EXPECT_EQ(aplicacion.MainForm(), app::GOLTF1);
  EXPECT_EQ(app::instancia("GOLTF1"), app::GOLTF1);
  EXPECT_EQ(app::instancia("goltf1"), app::GOLTF1);
  EXPECT_EQ(app::instancia("DMGolt1"), creadas[99]);
  EXPECT_EQ(app::instancia("TGOLTF1"), nullptr);
  EXPECT_EQ(app::instancia(""), nullptr);
}

TEST_F(Arranque, LasClasesCreadasDosVecesGuardanLaSegundaInstanciaYLaPrimeraSigueViva) {
  app::arranca_programa();
  const auto& creadas = app::instancias_creadas();
  const auto& todas = ui::Application().formularios();
  struct Caso {
    const char* variable;
    int primera, segunda;
  };
  for (const Caso& c : {Caso{"FichaResultadosVasmo", 53, 76}, Caso{"Form5", 75, 78},
                        Caso{"QVpZEVU9Form9", 22, 80}, Caso{"FichaGeneralDIdOD", 27, 85}}) {
    ui::Form* primera = creadas[c.primera - 1];
    ui::Form* segunda = creadas[c.segunda - 1];
    EXPECT_NE(primera, segunda) << c.variable;
    EXPECT_EQ(app::instancia(c.variable), segunda) << c.variable;
    EXPECT_NE(std::find(todas.begin(), todas.end(), primera), todas.end()) << c.variable;
    EXPECT_EQ(primera->Name, c.variable);
  }
}

TEST_F(Arranque, ElBucleDeMensajesMuestraSoloLaVentanaPrincipalMaximizada) {
  app::arranca_programa();
  ui::Application().Run();  // without a screen the loop returns at once
  for (ui::Form* f : app::instancias_creadas()) EXPECT_EQ(f->Visible, f == app::GOLTF1) << f->Name;
  EXPECT_EQ(app::GOLTF1->WindowState, ui::EstadoVentana::wsMaximized);
}

TEST_F(Arranque, ReiniciarOlvidaLasVariables) {
  app::arranca_programa();
  ui::Application().destruye_todo();
  app::reinicia_arranque();
  EXPECT_EQ(app::GOLTF1, nullptr);
  EXPECT_EQ(app::instancia("GOLTF1"), nullptr);
  EXPECT_TRUE(app::instancias_creadas().empty());
}

TEST_F(Arranque, ElEditorAbreElArchivoQueSigueASuNombreEnLaLineaDeOrdenes) {
  const std::filesystem::path archivo = raiz / "editor.txt";
  prueba_app::escribe(archivo, "primera\r\nsegunda\r\n");
  app::arranca_programa();
  // Only a program that opens files takes a name after its own.
  EXPECT_NE(app::interpreta_argumentos({"calibrar", archivo.string()}).error.find("sobran"),
            std::string::npos);
  EXPECT_TRUE(report::ArchivoLineaOrdenes.empty());
  const app::PeticionPrograma p = app::interpreta_argumentos({"editor", archivo.string()});
  ASSERT_TRUE(p.error.empty()) << p.error;
  ui::Form* ventana = app::ventana_programa(p.programa);
  ASSERT_EQ(ventana, report::MainForm);
  ventana->Show();
  EXPECT_EQ(report::MainForm->Editor->Lines(), (std::vector<std::string>{"primera", "segunda"}));
  EXPECT_EQ(report::MainForm->FFileName, archivo.string());
  EXPECT_TRUE(report::ArchivoLineaOrdenes.empty());
}

TEST_F(Arranque, LasZapatasSeAbrenEnModoZapatasConSuDisposicion) {
  app::arranca_programa();
  const app::PeticionPrograma p = app::interpreta_argumentos({"zapatas"});
  ASSERT_TRUE(p.error.empty()) << p.error;
  ui::Form* ventana = app::ventana_programa(p.programa);
  ASSERT_NE(tools::QVCimF, nullptr);
  ASSERT_EQ(ventana, tools::QVCimF);
  EXPECT_TRUE(tools::QVCimF->ModoZapatas);
  EXPECT_FALSE(tools::QVCimF->ModoLote);
  ventana->Show();
  EXPECT_EQ(tools::QVCimF->WindowState, ui::EstadoVentana::wsMaximized);
  EXPECT_EQ(tools::QVCimF->PageControl1->ActivePage(), tools::QVCimF->InspArchDat);
  EXPECT_FALSE(tools::QVCimF->SpeedButton1->Visible);
  EXPECT_EQ(tools::QVCimF->TensionesELS->Cells(16, 1), "(17)");
}

// Built classes whose creation fails: in the creation handler, and in the constructor.
class VentanaQueFallaAlCrear : public ui::Form {
 public:
  VentanaQueFallaAlCrear() {
    OnCreate = [] { throw ErrorPeticion("Fallo al crear"); };
  }
};
class VentanaSinConstruir : public ui::Form {
 public:
  VentanaSinConstruir() { throw ErrorPeticion("Fallo al construir"); }
};
VentanaQueFallaAlCrear* VentanaQueFalla1 = nullptr;
VentanaSinConstruir* VentanaSinConstruir1 = nullptr;

TEST_F(Arranque, UnaCreacionQueFallaAvisaYElArranqueSigue) {
  AvisosRegistrados avisos;
  instala_servicio_avisos(&avisos);
  ui::Form* creada = nullptr;
  EXPECT_NO_THROW((creada = app::crea_en_variable<VentanaQueFallaAlCrear, VentanaQueFalla1>()));
  // The handler's failure ends with its message; the window exists and is the variable's.
  ASSERT_NE(creada, nullptr);
  EXPECT_EQ(creada, VentanaQueFalla1);
  EXPECT_EQ(ui::Application().MainForm(), creada);

  EXPECT_EQ((app::crea_en_variable<VentanaSinConstruir, VentanaSinConstruir1>()), nullptr);
  EXPECT_EQ(VentanaSinConstruir1, nullptr);
  EXPECT_EQ(ui::Application().formularios().size(), 1u);
  instala_servicio_avisos(nullptr);
  EXPECT_EQ(avisos.textos(), (std::vector<std::string>{"Fallo al crear", "Fallo al construir"}));
  app::olvida_variable<VentanaQueFallaAlCrear, VentanaQueFalla1>();
  EXPECT_EQ(VentanaQueFalla1, nullptr);
}

}  // namespace
