#pragma once
// The fixture of the joint data module's tests: a temporary current folder, the headless services,
// the handbook's and the joint engine's state reset, the program folder on the suite's data, the
// joint messages as "m<n>", and a data module whose joint window is a stub that records what the
// module asks of it.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "estado_prontuario/estado_golt.hpp"
#include "joints/matriz_compatibilidad.hpp"
#include "joints/modulo_uniones.hpp"
#include "ui/servicios.hpp"

// The joint window as a test sets it: the joint type and the combo texts it shows, and what the
// data module did to it.
class VistaUnionPrueba : public joints::VistaUnion {
 public:
  int Tipo = 0;
  std::map<int, std::string> Combos;
  std::map<int, std::string> Rotulos;
  int Dibujos = 0;
  std::vector<int> PaginasAlternadas;
  std::map<int, std::string> Edits;

  int TipoUnion() const override { return Tipo; }
  std::string TextoCombo(int n) const override {
    const auto i = Combos.find(n);
    return i != Combos.end() ? i->second : std::string();
  }
  void FijaRotulo(int n, const std::string& texto) override { Rotulos[n] = texto; }
  void DibujaUnion() override { ++Dibujos; }
  void AlternaPagina(int indice) override { PaginasAlternadas.push_back(indice); }
  void FijaTextoEdit(int n, const std::string& texto) override { Edits[n] = texto; }
  void MuestraInteraccion(const joints::DiagramaInteraccion& d) override {
    Interacciones.push_back(d);
  }
  // Every M-V interaction the window was given, in order.
  std::vector<joints::DiagramaInteraccion> Interacciones;
  // The tables the module last marked as holding a refused value (true) or unmarked.
  std::map<const ui::DataSet*, bool> TablasMarcadas;
  void MarcaTabla(ui::DataSet& tabla, bool rechazada) override {
    TablasMarcadas[&tabla] = rechazada;
  }
};

// The suite's program folder (data/ of the source tree).
inline std::filesystem::path carpeta_programa_uniones() {
  return (std::filesystem::path(RAIZ_FUENTES) / "data").lexically_normal();
}

class PruebaUniones : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    ui::instala_servicios(nullptr);
    ui::servicios_registrados().limpia();
    app::reinicia_estado_golt();
    joints::reinicia_tornillos();
    joints::reinicia_compatibilidad();
    joints::reinicia_textos_validez();
    CarpetaPrograma = ruta_sistema(carpeta_programa_uniones());
    app::ArchivoTextos = CarpetaPrograma + "\\IDIOMAS\\TEXTOS.TXT";
    app::MensajesUniones.Clear();
    for (int i = 0; i <= 320; ++i) app::MensajesUniones.Add("m" + std::to_string(i));
    dm = std::make_unique<joints::TMiDM1>();
    joints::MiDM1 = dm.get();
    dm->Marco = &vista;
  }
  void TearDown() override {
    dm.reset();
    app::reinicia_estado_golt();
    joints::reinicia_tornillos();
    joints::reinicia_compatibilidad();
    joints::reinicia_textos_validez();
    ui::servicios_registrados().limpia();
    PruebaConCarpeta::TearDown();
  }

  // Appends value rows (label, value) to a two-column value list.
  static void filas_valor(ui::DataSet& t,
                          const std::vector<std::pair<std::string, std::string>>& f) {
    for (const auto& [dato, valor] : f) {
      t.Append();
      t.Fields[0].SetAsString(dato);
      if (!valor.empty()) t.Fields[1].SetAsString(valor);
      t.Post();
    }
  }
  // The texts of one field of every row, in the table's order.
  static std::vector<std::string> columna(ui::DataSet& t, const std::string& campo) {
    std::vector<std::string> v;
    t.First();
    while (!t.Eof()) {
      v.push_back(t.FieldByName(campo).AsString());
      t.Next();
    }
    t.First();
    return v;
  }

  VistaUnionPrueba vista;
  std::unique_ptr<joints::TMiDM1> dm;
};
