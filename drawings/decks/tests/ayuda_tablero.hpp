#pragma once
// Shared fixture of the deck drawing tests: a temporary folder (also the current folder) with
// ArchivoDatos = folder + "\obra.dat", BaseObra = folder + "\obra", CarpetaProyecto = folder +
// "\"; a clean menu memo whose events are recorded in order in `memo_tablero` (each line as
// written, "<borra>" for a clear, "<color N>" for a change of the font colour), and clean
// headless services.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/cp1252.hpp"
#include "common/lstcondp.hpp"
#include "common/tests/ayuda_pruebas.hpp"
#include "drawings/shell/menu_planos.hpp"

class PruebaTablero : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    reinicia_menu_planos();
    ArchivoDatos = sistema("obra.dat");
    BaseObra = sistema("obra");
    CarpetaProyecto = sistema() + "\\";
    AlEscribirMensajeMenu = [this](const std::string& l) { memo_tablero.push_back(l); };
    AlBorrarMemoMenu = [this] { memo_tablero.emplace_back("<borra>"); };
    AlCambiarColorMemoMenu = [this](std::int32_t c) {
      memo_tablero.push_back("<color " + std::to_string(c) + ">");
    };
  }
  void TearDown() override {
    reinicia_menu_planos();
    PruebaConCarpeta::TearDown();
  }

  // Writes lines (UTF-8 here), each ended by CR LF, to a file of the folder in Windows-1252.
  void escribe_lineas_tablero(const std::string& nombre, const std::vector<std::string>& lineas) {
    std::string texto;
    for (const auto& l : lineas) texto += l + "\r\n";
    escribe_bytes(nombre, utf8_a_cp1252(texto));
  }
  // Whether the memo got a line equal to `texto`.
  bool memo_tiene_tablero(const std::string& texto) const {
    return std::find(memo_tablero.begin(), memo_tablero.end(), texto) != memo_tablero.end();
  }

  std::vector<std::string> memo_tablero;
};
