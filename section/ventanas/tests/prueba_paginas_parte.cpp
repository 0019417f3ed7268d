#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "section/ventanas/paginas_parte.hpp"
#include "section/ventanas/tests/ayuda_ventanas_seccion.hpp"

namespace {

// A window stand-in: the part page control, the section value list and 25 pages of controls.
struct VentanaPrueba {
  // Declared before the sheets, so it is destroyed after the sheets attached to it.
  ui::PageControl control;
  ui::ValueListEditor lista_seccion;
  // Held by pointer so that the controls keep their addresses while the vectors grow; v stores
  // those raw addresses.
  std::vector<std::unique_ptr<ui::TabSheet>> hojas;
  // Page i uses combos[2 * i] and combos[2 * i + 1], so page 3 has 6 and 7.
  std::vector<std::unique_ptr<ui::ComboBox>> combos;  // kind, material per page
  std::vector<std::unique_ptr<ui::Image>> imagenes;
  std::vector<std::unique_ptr<ui::ValueListEditor>> listas;
  std::vector<std::unique_ptr<ui::StringGrid>> rejillas;
  // Points into this object as well as into the vectors, so the window must not be moved or copied
  // once built.
  VentanaPartes v;

  VentanaPrueba() {
    v.control_paginas = &control;
    v.lista_seccion = &lista_seccion;
    // The order of these rows matters: the tests look for the part count in row 0 and the type in
    // row 1.
    lista_seccion.Strings.Add("Nº Partes=0");
    lista_seccion.Strings.Add("Tipo=Gen");
    for (int i = 0; i < kPaginasParte; ++i) {
      PaginaParte& p = v.paginas[i];
      p.hoja = hojas.emplace_back(std::make_unique<ui::TabSheet>()).get();
      p.hoja->SetPageControl(&control);
      p.combo_tipo = combos.emplace_back(std::make_unique<ui::ComboBox>()).get();
      p.combo_material = combos.emplace_back(std::make_unique<ui::ComboBox>()).get();
      p.imagen = imagenes.emplace_back(std::make_unique<ui::Image>()).get();
      p.imagen->SetBounds(0, 0, 200, 150);
      p.lista_valores = listas.emplace_back(std::make_unique<ui::ValueListEditor>()).get();
      p.rejilla = rejillas.emplace_back(std::make_unique<ui::StringGrid>()).get();
    }
    // Starts away from the first page, so that the return to page 0 can be seen.
    control.SetActivePageIndex(4);
  }
  int visibles() const {
    int n = 0;
    for (const auto& h : hojas) n += h->TabVisible ? 1 : 0;
    return n;
  }
};

class PaginasParte : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    const std::string datos = ruta_sistema(datos_seccion());
    s.carpeta_seccion = datos;
    s.nombre_archivo = "Mixta";
    s.materiales.carpeta = datos;
    // Folder and file name must be set before this call. A failed read ends SetUp with a fatal
    // failure, and the test body is then not run.
    ASSERT_TRUE(s.LeeArchivoSec(false, "", false, false));
  }
  TSeccion s;
};

TEST_F(PaginasParte, PaginasDeUnaSeccionLeida) {
  // Mixta: 1 trapezoids, 2 XY plate, 3 bars, 4 circle, 5 XY hole.
  VentanaPrueba w;
  w.hojas[7]->Caption = "vieja";
  const seccion antes = s.datos;
  MuestraPartes(s, w.v);

  EXPECT_EQ(s.datos, antes);  // drawing leaves the section as it was
  EXPECT_EQ(w.control.ActivePageIndex(), 0);
  EXPECT_EQ(w.visibles(), 5);
  EXPECT_FALSE(w.hojas[5]->TabVisible);
  EXPECT_EQ(w.hojas[0]->Caption, "Parte Nº1");
  EXPECT_EQ(w.hojas[4]->Caption, "Parte Nº5");
  EXPECT_EQ(w.lista_seccion.Strings[0], "Nº Partes=5");
  EXPECT_EQ(w.lista_seccion.Strings[1], "Tipo=Gen");

  // Pages count from 0 and parts from 1, so paginas[0] shows partes[1].
  const PaginaParte& t = w.v.paginas[0];
  EXPECT_EQ(t.combo_tipo->Text, "1 - Trapecios");
  EXPECT_EQ(t.lista_valores->Strings.lineas(),
            (std::vector<std::string>{"Nº Trapecios=2", "y sup [m]=0.100"}));
  ASSERT_EQ(t.rejilla->ColCount(), 4);
  // A header row plus one row for each of the two trapezoids.
  ASSERT_EQ(t.rejilla->RowCount(), 3);
  EXPECT_EQ(t.rejilla->Cells(3, 0), "Canto Nº [m]");
  EXPECT_EQ(t.rejilla->Cells(1, 1), "0.300");
  EXPECT_EQ(t.rejilla->Cells(3, 1), "0.100");
  EXPECT_EQ(t.combo_material->Text, s.datos.partes[1].archivo_material);
  // The kind and material combos are locked, while the grid stays enabled.
  EXPECT_FALSE(t.combo_tipo->Enabled);
  EXPECT_FALSE(t.combo_material->Enabled);
  EXPECT_TRUE(t.rejilla->Enabled);

  const PaginaParte& x = w.v.paginas[1];
  EXPECT_EQ(x.combo_tipo->Text, "2 - XY");
  // Taken from the section that was read, since closing the outline can change the number of
  // points written in the file.
  const int np = s.datos.partes[2].num_puntos;  // the reader closes the outline
  EXPECT_EQ(x.lista_valores->Values("Nº Puntos XY"), std::to_string(np));
  ASSERT_EQ(x.rejilla->RowCount(), np + 1);
  // Small values take the exponent form of formatea_real.
  EXPECT_EQ(x.rejilla->Rows(4), (std::vector<std::string>{"4", "2.00E-02", "0.600"}));

  const PaginaParte& p = w.v.paginas[2];
  EXPECT_EQ(p.combo_tipo->Text, "3 - Puntos");
  EXPECT_EQ(p.lista_valores->Values("Nº Redondos"), "3");
  EXPECT_EQ(p.lista_valores->Values("Diámetro [mm]"), "16.00");
  EXPECT_EQ(p.rejilla->Cells(0, 0), "Barra Nº");
  EXPECT_EQ(p.rejilla->Rows(1), (std::vector<std::string>{"1", "-0.100", "0.450"}));

  const PaginaParte& c = w.v.paginas[3];
  EXPECT_EQ(c.combo_tipo->Text, "4 - Circular");
  EXPECT_EQ(c.lista_valores->Values("Radio"), "0.050");
  // A circle has a single centre, so its grid has no number column; the radius goes to the value
  // list.
  ASSERT_EQ(c.rejilla->ColCount(), 2);
  EXPECT_EQ(c.rejilla->Rows(0), (std::vector<std::string>{"xc [m]", "yc [m]"}));
  EXPECT_EQ(c.rejilla->Rows(1), (std::vector<std::string>{"1.000", "0.300"}));

  // A page past the parts only has its value list emptied.
  EXPECT_TRUE(w.v.paginas[5].combo_tipo->Text.empty());
}

TEST_F(PaginasParte, PaginaReutilizadaYSinPartes) {
  VentanaPrueba w;
  const PaginaParte& p = w.v.paginas[0];
  p.lista_valores->Strings.Add("Viejo=1");
  p.lista_valores->Strings.Add("Otro=2");
  p.lista_valores->Strings.Add("Tercero=3");
  // Draws part 4, the circle, on page 0. Its one value replaces the first of three old rows, and
  // the other two are blanked but not removed.
  MuestraDatosParte(s, 4, *p.combo_tipo, *p.imagen, *p.lista_valores, *p.rejilla,
                    *p.combo_material);
  EXPECT_EQ(p.lista_valores->Strings.lineas(),
            (std::vector<std::string>{"Radio=0.050", "", ""}));

  TSeccion vacia;
  // With no parts every tab is hidden, yet the value lists are still blanked, so the radius drawn
  // above must be gone.
  MuestraPartes(vacia, w.v);
  EXPECT_EQ(w.visibles(), 0);
  EXPECT_EQ(w.lista_seccion.Strings[0], "Nº Partes=0");
  EXPECT_EQ(p.lista_valores->Strings.lineas(), (std::vector<std::string>{"", "", ""}));
}

}  // namespace
