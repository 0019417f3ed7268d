#pragma once
// Checks shared by the tests of the twin-girder windows of steps (lista_pasos_bj.hpp): the
// pre-processor and the two check windows, each started as golt starts the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bridges/twin_girder/ventanas/lista_pasos_bj.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

// Whether each box is enabled.
inline std::vector<bool> habilitadas_bj(const std::vector<ui::CheckBox*>& casillas) {
  std::vector<bool> r;
  for (const ui::CheckBox* c : casillas) r.push_back(c->Enabled);
  return r;
}

// The check-box rules on the step boxes `pasos` (two at least) of `v`: "Ejecutar Todo" disables
// them and unchecking it gives them their offer by the files present, `ofrecidos` (not every box:
// a step whose files are missing stays unoffered); each step box alone enables "Ejecutar" and
// unchecking it disables it again; a step box's click looks at the step boxes only. Leaves every
// box unchecked.
inline void comprueba_casillas_pasos_bj(bridges::twin_girder::TFichaPasosBJ& v,
                                        const std::vector<ui::CheckBox*>& pasos,
                                        const std::vector<bool>& ofrecidos) {
  for (ui::CheckBox* c : pasos) c->Enabled = true;
  v.CheckBox1->marca(true);
  for (ui::CheckBox* c : pasos) EXPECT_FALSE(c->Enabled) << c->Caption;
  EXPECT_TRUE(v.Button1->Enabled);
  v.CheckBox1->marca(false);
  EXPECT_EQ(habilitadas_bj(pasos), ofrecidos);
  EXPECT_FALSE(v.Button1->Enabled);

  for (ui::CheckBox* c : pasos) {
    SCOPED_TRACE(c->Caption);
    c->marca(true);
    EXPECT_TRUE(v.Button1->Enabled);
    c->marca(false);
    EXPECT_FALSE(v.Button1->Enabled);
  }
  // "Ejecutar Todo" checked does not count for a step box's click; another step box does.
  v.CheckBox1->Checked = true;
  pasos[1]->marca(true);
  EXPECT_TRUE(v.Button1->Enabled);
  pasos[1]->marca(false);
  EXPECT_FALSE(v.Button1->Enabled);
  v.CheckBox1->Checked = false;
  pasos[0]->marca(true);
  pasos[1]->marca(true);
  pasos[0]->marca(false);
  EXPECT_TRUE(v.Button1->Enabled);
  pasos[1]->marca(false);
}

// Whether each of the step boxes `pasos`, and then "Ejecutar Todo", is enabled while `v` is shown
// modally by `muestra` (a click in the main window). The showing leaves every box checked or not
// as it was, and "Ejecutar" enabled or not as it was.
inline std::vector<bool> ofrecidos_al_mostrar_bj(bridges::twin_girder::TFichaPasosBJ& v,
                                                 const std::vector<ui::CheckBox*>& pasos,
                                                 const std::function<void()>& muestra) {
  auto estado = [&v] {
    std::vector<bool> r = {v.Button1->Enabled};
    for (const auto& c : v.controles_propios())
      if (const auto* casilla = dynamic_cast<const ui::CheckBox*>(c.get()))
        r.push_back(casilla->Checked);
    return r;
  };
  const std::vector<bool> antes = estado();
  std::vector<bool> ofrecidos;
  ui::Application().acciones_modales.push_back([&](ui::Form& f) {
    EXPECT_EQ(&f, &v);
    ofrecidos = habilitadas_bj(pasos);
    ofrecidos.push_back(v.CheckBox1->Enabled);
  });
  muestra();
  EXPECT_EQ(estado(), antes);
  return ofrecidos;
}

// "Ejecutar" with "Verificar cálculo de Kalmor4" (`verificar`) checked and the step box `paso`
// checked, on the job in `obra` (host) without the frame program's results listing: one message,
// "<orden>: falta el archivo <…/obra.K4P/RES/KMS.OUT>; lo escribe Kalmor4 al calcular el
// modelo.", ends the run before anything is written (not even the general data listing, nor any
// of `sin_escribir`); `paso` stays checked with "Ejecutar" enabled for another run. The closing
// line of the stop, for the caller to check.
inline std::string comprueba_verificar_sin_listado_bj(bridges::twin_girder::TFichaPasosBJ& v,
                                                      const ui::CheckBox& verificar,
                                                      ui::CheckBox& paso,
                                                      const std::filesystem::path& obra,
                                                      const std::vector<std::string>& sin_escribir,
                                                      const std::string& orden) {
  EXPECT_TRUE(verificar.Checked);
  paso.marca(true);
  ui::servicios_registrados().limpia();
  v.Button1->Click();
  const std::string kms = ruta_pantalla(CarpetaKalmor + "/" + NombreObra + ".K4P/RES/KMS.OUT");
  EXPECT_EQ(ui::servicios_registrados().avisos(),
            std::vector<std::string>{orden + ": falta el archivo " + kms +
                                     "; lo escribe Kalmor4 al calcular el modelo."});
  EXPECT_FALSE(std::filesystem::exists(obra / "obra.DAT"));
  for (const std::string& f : sin_escribir) EXPECT_FALSE(std::filesystem::exists(obra / f)) << f;
  EXPECT_TRUE(paso.Checked);
  EXPECT_TRUE(v.Button1->Enabled);
  return orden + " detenido (falta " + kms + "): no queda ningún archivo de esta ejecución.";
}
