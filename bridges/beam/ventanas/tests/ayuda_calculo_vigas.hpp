#pragma once
// The beam-bridge window built headless over a small project in a temporary folder: the project
// holds the sections and materials of tests/data/calculo and, in its "DATOS" folder, the models
// and hypotheses of one of its subfolders; its "Resultados" folder exists.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bridges/beam/ventanas/listas_archivos_vigas.hpp"
#include "bridges/beam/ventanas/mensajes_calculo.hpp"
#include "bridges/beam/ventanas/modulo_puente_vigas.hpp"
#include "bridges/beam/ventanas/ventana_puente_vigas.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"

namespace prueba_calculo {

using namespace bridges::beam;

// The doubles of an ".ESF" file, decoded little-endian whatever the host.
inline std::vector<double> decodifica_esf(const std::string& bytes) {
  std::vector<double> v(bytes.size() / 8);
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::uint64_t u = 0;
    for (int b = 7; b >= 0; --b) u = (u << 8) | static_cast<unsigned char>(bytes[8 * i + b]);
    std::memcpy(&v[i], &u, 8);
  }
  return v;
}

// The bytes of an ".ESF" file holding the values, little-endian.
inline std::string codifica_esf(const std::vector<double>& v) {
  std::string s;
  for (double x : v) {
    std::uint64_t u = 0;
    std::memcpy(&u, &x, 8);
    for (int b = 0; b < 8; ++b) s += static_cast<char>((u >> (8 * b)) & 0xFF);
  }
  return s;
}

class VentanaCalculo : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    CarpetaProyecto = sistema() + "\\";
    const std::filesystem::path datos = std::filesystem::path(DATOS_PRUEBA) / "calculo";
    for (const char* c : {"SECCIONES", "MATERIALES"})
      std::filesystem::copy(datos / c, host(c), std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(host("Resultados"));
    ventana = std::make_unique<TDUdUveasF>();
    ventana->inicia();
    modulo = std::make_unique<TDUdUveDataModule1>();
    mensajes = std::make_unique<TMensajes1>();
    mensajes->Visible = false;  // not shown until a run shows it
    Mensajes1 = mensajes.get();
  }
  void TearDown() override {
    Mensajes1 = nullptr;
    modulo.reset();
    ventana.reset();
    PruebaConCarpeta::TearDown();
  }

  // Copies the files of tests/data/calculo/<carpeta> into the project's "DATOS" folder.
  void prepara(const std::string& carpeta) {
    std::filesystem::copy(std::filesystem::path(DATOS_PRUEBA) / "calculo" / carpeta, host("DATOS"),
                          std::filesystem::copy_options::recursive);
  }
  // Opens a model of "DATOS" and lists its hypotheses in the hypothesis box.
  void abre(const std::string& nombre) {
    ventana->LeeEstructuraMemoria(CarpetaProyecto + "DATOS\\", nombre, ventana->Estructura);
    lista_hipotesis_en_combo(ventana->Estructura->Carpeta, *ventana->ComboBoxEx1, true, "");
  }
  // Selects a hypothesis of the box by its name.
  void elige(const std::string& nombre) {
    ui::ComboBox& caja = *ventana->ComboBoxEx1;
    caja.ItemIndex = caja.Items.IndexOf(nombre);
    ASSERT_GE(caja.ItemIndex, 0) << nombre;
    caja.Text = nombre;
  }
  // The project data file, describing a deck of three spans, continuous or not.
  void escribe_datos_tablero(bool continuo) {
    escribe_bytes("obra.dat", std::string("Obra\r\n**DATOS_GENERALES\r\n3 vanos\r\n") +
                                  "**DEFINICION_TABLERO_VIGAS\r\nvano 1\r\nvano 2\r\nvano 3\r\n"
                                  "apoyos\r\n" +
                                  (continuo ? "Continuo" : "Isostatico") + " 1\r\n");
    ArchivoDatos = sistema("obra.dat");
  }
  // The doubles of a result file of the project.
  std::vector<double> esf(const std::string& hipotesis) const {
    return decodifica_esf(lee_bytes("Resultados/" + hipotesis + ".ESF"));
  }

  std::unique_ptr<TDUdUveasF> ventana;
  std::unique_ptr<TDUdUveDataModule1> modulo;
  std::unique_ptr<TMensajes1> mensajes;
};

}  // namespace prueba_calculo
