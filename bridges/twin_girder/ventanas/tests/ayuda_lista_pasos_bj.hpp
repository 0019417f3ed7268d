#pragma once
// Checks shared by the tests of the twin-girder windows of steps (lista_pasos_bj.hpp): the
// pre-processor and the two check windows, each started as golt starts the program.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bridges/twin_girder/ventanas/lista_pasos_bj.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

// Whether each box is enabled.
inline std::vector<bool> habilitadas_bj(const std::vector<ui::CheckBox*>& casillas) {
  std::vector<bool> r;
  for (const ui::CheckBox* c : casillas) r.push_back(c->Enabled);
  return r;
}

// The check-box rules on the step boxes `pasos` (two at least) of `v`, whatever their offer:
// "Ejecutar Todo" disables them and unchecking it enables them all, those the offer had disabled
// too; each step box alone enables "Ejecutar" and unchecking it disables it again; a step box's
// click looks at the step boxes only. Leaves every box unchecked.
inline void comprueba_casillas_pasos_bj(bridges::twin_girder::TFichaPasosBJ& v,
                                        const std::vector<ui::CheckBox*>& pasos) {
  for (ui::CheckBox* c : pasos) c->Enabled = false;
  v.CheckBox1->marca(true);
  for (ui::CheckBox* c : pasos) EXPECT_FALSE(c->Enabled) << c->Caption;
  EXPECT_TRUE(v.Button1->Enabled);
  v.CheckBox1->marca(false);
  for (ui::CheckBox* c : pasos) EXPECT_TRUE(c->Enabled) << c->Caption;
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

// Whether each of the step boxes `pasos` is enabled while `v` is shown modally by `muestra` (a
// click in the main window). The showing leaves every box checked or not as it was, and "Ejecutar
// Todo" and "Ejecutar" enabled or not as they were.
inline std::vector<bool> ofrecidos_al_mostrar_bj(bridges::twin_girder::TFichaPasosBJ& v,
                                                 const std::vector<ui::CheckBox*>& pasos,
                                                 const std::function<void()>& muestra) {
  auto estado = [&v] {
    std::vector<bool> r = {v.CheckBox1->Enabled, v.Button1->Enabled};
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
  });
  muestra();
  EXPECT_EQ(estado(), antes);
  return ofrecidos;
}

// "Ejecutar" with "Verificar cálculo de Kalmor4" (`verificar`) checked and the step box `paso`
// checked, on the job in `obra` (host) without the frame program's results listing: the opening's
// message of the stiffness comparison ends the run after the general data listing ("obra.DAT"),
// none of `sin_escribir` is written in `obra`, and `paso` stays checked with "Ejecutar" enabled
// for another run.
inline void comprueba_verificar_sin_listado_bj(bridges::twin_girder::TFichaPasosBJ& v,
                                               const ui::CheckBox& verificar, ui::CheckBox& paso,
                                               const std::filesystem::path& obra,
                                               const std::vector<std::string>& sin_escribir) {
  ASSERT_TRUE(verificar.Checked);
  paso.marca(true);
  v.Button1->Click();
  const std::vector<std::string> avisos = ui::servicios_registrados().avisos();
  ASSERT_FALSE(avisos.empty());
  EXPECT_EQ(avisos[0].rfind("Error 3 en la apertura del fichero ", 0), 0u) << avisos[0];
  EXPECT_NE(avisos[0].find("obra.K4P/RES/KMS.OUT"), std::string::npos) << avisos[0];
  EXPECT_TRUE(std::filesystem::exists(obra / "obra.DAT"));
  for (const std::string& f : sin_escribir) EXPECT_FALSE(std::filesystem::exists(obra / f)) << f;
  EXPECT_TRUE(paso.Checked);
  EXPECT_TRUE(v.Button1->Enabled);
}
