#pragma once
// What the tests of the history windows read back: the lines of a table as the suite reads them
// and the points of a chart series; and their fixture: the two windows the history windows leave
// their results in (the shared results window and the results menu window), and the job in force
// forgotten after each test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/envolventes_nl.hpp"
#include "common/lstcondp.hpp"
#include "ui/aplicacion.hpp"
#include "ui/controles.hpp"
#include "ui/grafico.hpp"
#include "ui/tests/ayuda_ui.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"
#include "vasmo/ventanas/ficha_resultados_vasmo.hpp"
#include "ventanas_comunes/pantalla_rud.hpp"

namespace vasmo_ventanas_pruebas {

using Lineas = std::vector<std::string>;
using Puntos = std::vector<std::pair<double, double>>;

// The lines of a file (system path) read through the suite's codec (the tables are
// Windows-1252); none when it does not open.
inline Lineas lineas_tabla(const std::string& ruta) {
  Lineas l;
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.abre_lectura()) return l;
  while (!f.fin_archivo()) l.push_back(f.lee_linea());
  return l;
}

// The (x, y) points of series i (from 0) of the chart.
inline Puntos puntos_serie(const ui::Chart& g, int i) {
  Puntos p;
  for (const ui::PuntoSerie& q : g.Series(i)->puntos()) p.emplace_back(q.X, q.Y);
  return p;
}

class PruebaVentanasVasmo : public PruebaUi {
 protected:
  void SetUp() override {
    PruebaUi::SetUp();
    reinicia_modelo_vasmo();
    pantalla_ = std::make_unique<TPantallaRUd>();
    PantallaRUd = pantalla_.get();
    ficha_ = std::make_unique<vasmo_ventanas::TFichaResultadosVasmo>();
    vasmo_ventanas::FichaResultadosVasmo = ficha_.get();
  }
  void TearDown() override {
    vasmo_ventanas::FichaResultadosVasmo = nullptr;
    PantallaRUd = nullptr;
    ficha_.reset();
    pantalla_.reset();
    reinicia_modelo_vasmo();
    TituloObra.clear();
    ArchivoVmr.clear();
    CarpetaVmr.clear();
    NombreVmr.clear();
    BaseModeloNL.clear();
    CarpetaModeloNL.clear();
    PruebaUi::TearDown();
  }
  // The job "obra" of the tests' folder as the job in force.
  void fija_obra() {
    TituloObra = sistema("obra");
    ArchivoVmr = sistema("obra.VMR");
    CarpetaVmr = sistema() + "\\";
    NombreVmr = "obra";
    BaseModeloNL = sistema("obra");
    CarpetaModeloNL = sistema() + "\\";
  }
  Lineas lineas(const std::string& nombre) const { return lineas_tabla(sistema(nombre)); }
  // `ventana` shown with both result windows hidden, its `boton` pressed: it says nothing and
  // leaves `delante` shown and in front.
  void pulsa_y_mira_delante(ui::Form& ventana, ui::Button& boton, ui::Form& delante) {
    pantalla_->Hide();
    ficha_->Hide();
    ventana.Show();
    registro.limpia();
    boton.Click();
    EXPECT_TRUE(registro.avisos().empty());
    EXPECT_TRUE(delante.Visible);
    EXPECT_EQ(ui::Application().ActiveForm(), &delante);
  }
  ui::Chart& compartido() const { return *PantallaRUd->Grafico; }

  std::unique_ptr<TPantallaRUd> pantalla_;
  std::unique_ptr<vasmo_ventanas::TFichaResultadosVasmo> ficha_;
};

}  // namespace vasmo_ventanas_pruebas
