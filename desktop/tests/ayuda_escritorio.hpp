#pragma once
// Helpers of the desktop's tests: a clean application with the desktop installed and the
// recording services (no dialog may stop a test), and a temporary folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <filesystem>
#include <string>

#include "common/avisos.hpp"
#include "desktop/escritorio.hpp"
#include "ui/aplicacion.hpp"
#include "ui/servicios.hpp"

namespace prueba {

class Escritorio : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Application().destruye_todo();
    ui::instala_servicios(nullptr);  // the recording ones
    ui::servicios_registrados().limpia();
    carpeta = std::filesystem::temp_directory_path() /
              ("escritorio_" + std::to_string(QCoreApplication::applicationPid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
  }
  void TearDown() override {
    ui::Application().destruye_todo();
    espera(0);
    std::error_code e;
    std::filesystem::remove_all(carpeta, e);
  }
  // Lets Qt run its pending events for a while.
  static void espera(int ms) {
    QEventLoop bucle;
    QTimer::singleShot(ms, &bucle, &QEventLoop::quit);
    bucle.exec();
  }
  escritorio::Escritorio& esc() { return *escritorio::escritorio_actual(); }
  std::filesystem::path carpeta;
};

// True when the picture has at least `minimo` different colours (it is not one flat fill).
inline bool tiene_dibujo(const QImage& img, int minimo = 2) {
  if (img.isNull()) return false;
  QList<QRgb> vistos;
  for (int y = 0; y < img.height(); y += std::max(1, img.height() / 97))
    for (int x = 0; x < img.width(); x += std::max(1, img.width() / 89)) {
      const QRgb c = img.pixel(x, y);
      if (!vistos.contains(c)) vistos << c;
      if (vistos.size() >= minimo) return true;
    }
  return false;
}

}  // namespace prueba
