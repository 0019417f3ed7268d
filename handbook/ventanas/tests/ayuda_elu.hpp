#pragma once
// Shared fixture of the tests that drive the ULS and SLS pages on a main window: the project
// raiz/obra (its folders, CarpetaProyectoActual), numbered interface texts "t<n>" (83 and 84 the
// "Sí" and "No" of the tables, when asked), the delivered Spanish language file the frames title
// their grids from, numbered messages "m<n>" when asked, the test's main window (with a data
// module of its own when asked) and, after each test, the "ELU" page's bindings and the active
// section forgotten. Builders: the active section as a welded I girder or a solid rectangle read
// back from its file, the "ELU" page opened with its general data run before each check.
// Readers: the first row of a result table, the messages shown, the leaves of the report tree and
// the pictures saved.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include "estado_prontuario/estado_golt.hpp"
#include "handbook/ventanas/elu_els/frame_elu0.hpp"
#include "handbook/ventanas/elu_els/frames_elu.hpp"
#include "handbook/ventanas/golt_f1.hpp"
#include "handbook/ventanas/modulo_datos1.hpp"
#include "handbook/ventanas/secciones/secciones_golt.hpp"
#include "handbook/ventanas/tests/ayuda_prontuario.hpp"
#include "handbook/ventanas/tests/ayuda_secciones.hpp"
#include "report/ventanas/arbol_memoria.hpp"
#include "section/seccion.hpp"
#include "section/tests/ayuda_estados_ultimos.hpp"
#include "section/tests/ayuda_seccion.hpp"
#include "ui/dataset.hpp"
#include "ui/lienzo.hpp"
#include "ui/menu.hpp"
#include "ui/servicios.hpp"

namespace prueba_elu {

// Messages of the data module 0 to n, each "m" followed by its number.
inline void mensajes_numerados(int n) {
  app::MensajesUniones.Clear();
  for (int i = 0; i <= n; ++i) app::MensajesUniones.Add("m" + std::to_string(i));
}

// A new empty SeccionPrincipal whose laws live in obra/Materiales.
inline TSeccion& nueva_seccion(const std::filesystem::path& obra) {
  delete app::SeccionPrincipal;
  app::SeccionPrincipal = new TSeccion;
  app::SeccionPrincipal->materiales.carpeta = ruta_sistema(obra / "Materiales") + "\\";
  return *app::SeccionPrincipal;
}

// Writes `s` as the section `nombre` of kind `tipo` to obra/Secciones and reads it back. The
// kinds of the handbook's own sections ("GEN") have their ordinates turned over at every reading;
// a parametric or welded kind ("IPM", "Sold") is kept as written.
inline void guarda_y_lee(TSeccion& s, const std::filesystem::path& obra, const std::string& nombre,
                         const std::string& tipo = "IPM") {
  s.datos.nombre = nombre;
  s.datos.tipo = tipo;
  s.carpeta_seccion = ruta_sistema(obra / "Secciones") + "\\";
  s.nombre_archivo = nombre + ".SEC";
  s.EscribeSeccionGolt(false, false);
  s.LeeArchivoSec(true, "", false, true);
}

// SeccionPrincipal: the welded I girder `o` (its law, specific weight 78.5, written to
// obra/Materiales) as the section file `nombre` of kind `tipo` gives it back.
inline TSeccion& seccion_i(const std::filesystem::path& obra, const std::string& nombre,
                           const prueba_secciones::SeccionI& o, const std::string& tipo = "IPM") {
  TSeccion& s = nueva_seccion(obra);
  prueba_secciones::anade_i_soldada(s, o);
  s.materiales.leyes[1].peso_especifico = 78.5;
  s.materiales.EscribeMaterial(1);
  guarda_y_lee(s, obra, nombre, tipo);
  return s;
}

// SeccionPrincipal: a solid rectangle b 200 x h 400 mm ("R200x400") of a nearly rigid-plastic
// steel "S355" (E 2e10 kPa, fy 355 MPa, failure at 0.1), as its file gives it back.
inline TSeccion& seccion_rectangular(const std::filesystem::path& obra) {
  TSeccion& s = nueva_seccion(obra);
  ecuacion_constitutiva& ley = s.materiales.leyes[1];
  prueba_motor::ley_acero(ley, 2e10, 355000.0, 0.1);
  ley.resistencia = 355000.0;
  ley.nombre = "S355";
  ley.peso_especifico = 78.5;
  s.materiales.EscribeMaterial(1);
  prueba_seccion::anade_rectangulo(s, 1, -0.1, 0.0, 0.2, 0.4).material = ley.nombre;
  guarda_y_lee(s, obra, "R200x400");
  return s;
}

// The user's way to a rolled profile as the active section: the profile page, the IPE series, the
// row of `designacion`, the steel `acero` (the combo's own when empty), the row's button.
inline void activa_perfil(app::TGOLTF1& v, const std::string& designacion,
                          const std::string& acero = {}) {
  v.PerfilLaminado1Click();
  v.IPE2->OnClick();
  ui::DataSet& t = *v.ClientDataSet1;
  for (t.First(); !t.Eof(); t.Next())
    if (t.Fields[0].AsString() == designacion) break;
  ASSERT_FALSE(t.Eof()) << designacion;
  if (!acero.empty()) v.ComboBoxEx3->Text = acero;
  v.ToolButton7->OnClick();
  ASSERT_NE(app::SeccionPrincipal, nullptr);
}

// The text of column `campo` in the first row of `d`.
inline std::string primera(ui::DataSet& d, const char* campo) {
  d.First();
  return d.FieldByName(campo).AsString();
}

// The text of column `campo` in the result row of a check frame.
inline std::string resultado(app::TFrameELU1* marco, const char* campo) {
  return primera(*marco->ClientDataSetELU4, campo);
}

// The texts of the requests of class `clase` shown so far, in order (the plain messages by
// default).
inline std::vector<std::string> mensajes(ui::ClasePedido clase = ui::ClasePedido::Mensaje) {
  std::vector<std::string> r;
  for (const ui::Pedido& p : ui::servicios_registrados().de_clase(clase)) r.push_back(p.texto);
  return r;
}

// Each page <carpeta>/<nombre>.html exists and, when python3 is on the machine to read it, opens
// with its own name as title.
inline void comprueba_paginas(const std::filesystem::path& carpeta,
                              const std::vector<std::string>& nombres) {
  for (const std::string& nombre : nombres) {
    const std::filesystem::path archivo = carpeta / (nombre + ".html");
    ASSERT_TRUE(std::filesystem::exists(archivo)) << nombre;
    if (prueba_app::hay_python()) {
      const std::string html = prueba_app::lee_html(archivo);
      EXPECT_EQ(html.rfind("title=" + nombre, 0), 0u) << html;
    }
  }
}

// Reduction factor of flexural buckling for the yield force Npl (kN), E I (kN m2), L (m).
inline double chi_mano(double Npl, double EI, double L, double alpha) {
  const double pi = std::numbers::pi;
  const double lambda = std::sqrt(Npl / (pi * pi * EI / (L * L)));
  const double phi = 0.5 * (1 + alpha * (lambda - 0.2) + lambda * lambda);
  return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

// A leaf of the report tree: its path of titles from the root, its file (no folder), its title.
struct Entrada {
  std::vector<std::string> ruta;
  std::string archivo, titulo;
  bool operator==(const Entrada&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Entrada& e) {
  for (const std::string& r : e.ruta) o << r << " / ";
  return o << e.archivo << " [" << e.titulo << "]";
}

// The leaves of the report tree, in tree order.
inline std::vector<Entrada> entradas(const report::TFrArbolMemoria& arbol) {
  std::vector<Entrada> r;
  for (ui::TreeNode* n : arbol.Nodos()) {
    if (n->HasChildren() || report::TFrArbolMemoria::Ruta(n).empty()) continue;
    Entrada e;
    for (ui::TreeNode* p = n->Parent(); p != nullptr; p = p->Parent())
      e.ruta.insert(e.ruta.begin(), p->Text);
    e.archivo = ruta_host(report::TFrArbolMemoria::Ruta(n)).filename().string();
    e.titulo = report::TFrArbolMemoria::Descripcion(n);
    r.push_back(e);
  }
  return r;
}

// The file names of the pictures saved since the last call; with `jpeg`, each checked to be a
// JPEG.
inline std::vector<std::string> imagenes_guardadas(bool jpeg = false) {
  std::vector<std::string> r;
  for (const auto& g : ui::servicio_imagenes().guardados) {
    if (jpeg) {
      EXPECT_EQ(g.formato, ui::FormatoImagen::JPEG) << g.archivo;
    }
    r.push_back(g.archivo.filename().string());
  }
  ui::servicio_imagenes().guardados.clear();
  return r;
}

// What a fixture's project and texts hold besides the common part.
struct OpcionesELU {
  int textos = 250;    // interface texts "t0" ... "t<textos - 1>"
  bool si_no = true;   // texts 83 and 84 "Sí" and "No"
  int mensajes = -1;   // messages "m0" ... "m<mensajes>"; none set when negative
  std::vector<std::string> carpetas = {"Materiales", "Secciones"};  // made in the project
  bool modulo_datos = false;  // a data module of the test's own as DataModule1
};

}  // namespace prueba_elu

// The fixture over `Base` (PruebaApp, or PruebaAppArrancada for the tests that start windows).
template <class Base>
class PruebaELUSobre : public Base {
 protected:
  explicit PruebaELUSobre(prueba_elu::OpcionesELU o = {}) : opciones(std::move(o)) {}

  void SetUp() override {
    Base::SetUp();
    obra = this->raiz / "obra";
    prueba_app::textos_numerados(opciones.textos, "t");
    if (opciones.si_no) {
      app::TextosIdioma[83] = "Sí";
      app::TextosIdioma[84] = "No";
    }
    // The frames title their grids from the delivered Spanish language file.
    app::ArchivoTextos =
        this->sistema(prueba_app::carpeta_datos() / "IDIOMAS" / "textos.esp.txt");
    if (opciones.mensajes >= 0) prueba_elu::mensajes_numerados(opciones.mensajes);
    app::CarpetaProyectoActual = this->sistema(obra) + "\\";
    for (const std::string& c : opciones.carpetas) std::filesystem::create_directories(obra / c);
    // A project's sections folder comes with its auxiliary folder, the pages' working files'.
    if (std::filesystem::is_directory(obra / "Secciones"))
      std::filesystem::create_directories(obra / "Secciones" / "Auxiliar");
    if (opciones.modulo_datos) {
      modulo = std::make_unique<app::TDataModule1>();
      app::DataModule1 = modulo.get();
    }
  }
  void TearDown() override {
    app::calculo_general_elu() = nullptr;
    // The general-data frame belongs to the window of the test.
    app::FrameDatosGenerales = nullptr;
    delete app::SeccionPrincipal;
    app::SeccionPrincipal = nullptr;
    if (modulo) app::DataModule1 = nullptr;
    Base::TearDown();
  }

  // The menu "ELU" opens the page with its general data (a 10 m, Ly = Lz = 1 m, curves b and c),
  // whose first button the checks run.
  void abre_elu() {
    ventana.ELU1->OnClick();
    app::calculo_general_elu() = [] { app::FrameDatosGenerales->ToolButton2Click(); };
  }
  // SeccionPrincipal: the solid rectangle of prueba_elu::seccion_rectangular, the "ELU" page open.
  void seccion_rectangular() {
    prueba_elu::seccion_rectangular(obra);
    abre_elu();
  }

  prueba_elu::OpcionesELU opciones;
  std::filesystem::path obra;  // raiz/obra, the project
  // The web tables of the shear check live in the data module; it outlives the window.
  std::unique_ptr<app::TDataModule1> modulo;
  app::TGOLTF1 ventana;
};

using PruebaELU = PruebaELUSobre<PruebaApp>;
