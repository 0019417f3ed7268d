// The Qt services that need no user: file-dialog filters in Qt's form and printing to a PDF file
// where the machine has no printer.

#include <QFile>
#include <QPrinterInfo>

#include "common/ruta.hpp"
#include "desktop/servicios_qt.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"

namespace {

class Servicios : public prueba::Escritorio {
 protected:
  void TearDown() override {
    reinicia_carpeta_actual();
    prueba::Escritorio::TearDown();
  }
};

TEST_F(Servicios, LosFiltrosDeLosDialogosPasanALaFormaDeQt) {
  struct Caso {
    const char* filtro;
    QStringList esperado;
  };
  const Caso casos[] = {
      {"Secciones (*.sec)|*.sec", {"Secciones (*.sec *.SEC)"}},
      {"Datos|*.dat;*.txt|Todos (*.*)|*.*", {"Datos (*.dat *.DAT *.txt *.TXT)", "Todos (*)"}},
      {"Proyecto (*.CPA)|*.CPA", {"Proyecto (*.CPA *.cpa)"}},
      {"", {}},
  };
  for (const Caso& c : casos) EXPECT_EQ(escritorio::filtros_qt(c.filtro), c.esperado) << c.filtro;
}

TEST_F(Servicios, SinImpresoraSeImprimeEnUnPdfDeLaCarpetaActual) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "la máquina tiene impresora";
  fija_carpeta_actual(ruta_sistema(carpeta));
  auto dibujo = std::make_shared<ui::Dibujo>();
  dibujo->ancho = 200;
  dibujo->alto = 100;
  ui::Trazo t;
  t.orden = ui::Orden::Rectangle;
  t.puntos = {ui::Point(10, 10), ui::Point(190, 90)};
  dibujo->trazos.push_back(t);
  ui::Figura figura;
  figura.dibujo = dibujo;
  figura.titulo = "Sección";
  escritorio::ServiciosQt servicios;
  ASSERT_TRUE(servicios.imprime(figura));
  QFile pdf(QString::fromStdString((carpeta / "Sección.pdf").string()));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

}  // namespace
