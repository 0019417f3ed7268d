// The Qt services: file-dialog filters in Qt's form, where a file dialog opens and what it lists
// (checked on the dialog itself, in Spanish), and printing to a PDF file where the machine has no
// printer.

#include <algorithm>
#include <fstream>
#include <vector>

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTimer>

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

TEST_F(Servicios, ElDialogoDeArchivoAbreEnLaCarpetaDadaYListaLoQuePideElCodigo) {
  struct Caso {
    ui::OpcionesArchivo opciones;
    std::string carpeta;
    QStringList filtros;
    int elegido;
    QString archivo;
  };
  auto opciones = [](std::string filtro, int indice, std::string inicial, std::string nombre) {
    ui::OpcionesArchivo o;
    o.filtro = std::move(filtro);
    o.indice_filtro = indice;
    o.carpeta_inicial = std::move(inicial);
    o.nombre = std::move(nombre);
    return o;
  };
  const Caso casos[] = {
      // A mask without filters: the current folder, the mask as the only filter.
      {opciones("", 1, "", "*.sec"), "\\actual", {"*.sec (*.sec *.SEC)"}, 0, ""},
      {opciones("", 1, "\\obra\\Secciones", "*.sec"), "\\obra\\Secciones",
       {"*.sec (*.sec *.SEC)"}, 0, ""},
      // A name with a folder opens there, before the initial folder.
      {opciones("", 1, "\\otra", "\\obra\\Secciones\\P.sec"), "\\obra\\Secciones", {}, 0,
       "P.sec"},
      {opciones("", 1, "", "\\P.sec"), "\\", {}, 0, "P.sec"},
      // Filters given: they are listed, the one asked for selected; a mask is not a name.
      {opciones("Secciones (*.sec)|*.sec|Todos (*.*)|*.*", 2, "", "*.sec"), "\\actual",
       {"Secciones (*.sec *.SEC)", "Todos (*)"}, 1, ""},
  };
  for (const Caso& c : casos) {
    const escritorio::PartesDialogo p = escritorio::partes_dialogo(c.opciones, "\\actual");
    EXPECT_EQ(p.carpeta, c.carpeta) << c.opciones.nombre;
    EXPECT_EQ(p.filtros, c.filtros) << c.opciones.nombre;
    EXPECT_EQ(p.filtro_elegido, c.elegido) << c.opciones.nombre;
    EXPECT_EQ(p.archivo, c.archivo) << c.opciones.nombre;
  }

  // The dialog on screen: the folder given, the mask applied, Qt's texts in Spanish.
  std::filesystem::create_directories(carpeta / "Secciones");
  QString abierta, filtro, ver_en;
  QTimer::singleShot(50, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    abierta = d->directory().absolutePath();
    filtro = d->selectedNameFilter();
    ver_en = d->labelText(QFileDialog::LookIn);
    d->reject();
  });
  escritorio::ServiciosQt servicios;
  ui::OpcionesArchivo o;
  o.carpeta_inicial = ruta_sistema(carpeta / "Secciones");
  o.nombre = "*.sec";
  EXPECT_EQ(servicios.dialogo_abrir(o), std::nullopt);
  EXPECT_EQ(abierta.toStdString(), (carpeta / "Secciones").string());
  EXPECT_EQ(filtro, "*.sec (*.sec *.SEC)");
  EXPECT_EQ(ver_en, "Ver en:");
}

// The open dialog that lets several files be chosen returns every file chosen, in the system's
// form; the one-file dialog keeps to one.
TEST_F(Servicios, DialogoAbrirVariosDevuelveCadaArchivoElegido) {
  std::filesystem::create_directories(carpeta / "Cdl");
  for (const char* n : {"a.cdl", "b.cdl"}) std::ofstream(carpeta / "Cdl" / n) << "x";
  QFileDialog::FileMode modo = QFileDialog::AnyFile;
  QTimer::singleShot(50, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    modo = d->fileMode();
    if (auto* nombre = d->findChild<QLineEdit*>("fileNameEdit"))
      nombre->setText("\"a.cdl\" \"b.cdl\"");
    static_cast<QDialog*>(d)->accept();  // public in QDialog
  });
  escritorio::ServiciosQt servicios;
  ui::OpcionesArchivo o;
  o.carpeta_inicial = ruta_sistema(carpeta / "Cdl");
  o.filtro = "*.cdl|*.cdl";
  o.varios = true;
  std::vector<std::string> elegidos = servicios.dialogo_abrir_varios(o);
  std::sort(elegidos.begin(), elegidos.end());
  EXPECT_EQ(modo, QFileDialog::ExistingFiles);
  EXPECT_EQ(elegidos, (std::vector<std::string>{ruta_sistema(carpeta / "Cdl" / "a.cdl"),
                                                ruta_sistema(carpeta / "Cdl" / "b.cdl")}));

  QTimer::singleShot(50, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (d == nullptr) return;
    modo = d->fileMode();
    d->reject();
  });
  o.varios = false;
  EXPECT_EQ(servicios.dialogo_abrir(o), std::nullopt);
  EXPECT_EQ(modo, QFileDialog::ExistingFile);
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
