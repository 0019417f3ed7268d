// A loaded portal frame, solved, with its bending-moment diagram drawn into an image and written
// as PNG through the desktop's picture service (offscreen): the file has the image's size and
// shows the black bars and the green diagram on white. The picture is kept as a test artefact in
// the working folder.

#include <QImage>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "common/ruta.hpp"
#include "desktop/tests/ayuda_escritorio.hpp"
#include "frame/estructura.hpp"
#include "ui/controles.hpp"
#include "ui/dataset.hpp"
#include "ui/lienzo.hpp"

namespace {

namespace fs = std::filesystem;

class DibujoPortico : public prueba::Escritorio {};

// Pixels of the picture whose colour is near the given red, green and blue.
int cuenta_pixeles(const QImage& img, int r, int g, int b) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (std::abs(c.red() - r) < 40 && std::abs(c.green() - g) < 40 && std::abs(c.blue() - b) < 40)
        ++n;
    }
  return n;
}

TEST_F(DibujoPortico, ElDiagramaDeMomentosDeUnPorticoCargadoSeGuardaComoPng) {
  // Portal 6 m wide and 4 m high in the XZ plane, feet clamped, 10 kN/m down the whole beam.
  TEstructura e;
  e.Carpeta = ruta_sistema(carpeta) + "\\";
  e.NombreArchivo = "portico";
  const double extremos[3][4] = {{0, 0, 0, 4}, {0, 4, 6, 4}, {6, 4, 6, 0}};
  for (const auto& p : extremos) {
    TBarra b;
    b.Inicializa();
    b.NudoI.X = p[0];
    b.NudoI.Z = p[1];
    b.NudoF.X = p[2];
    b.NudoF.Z = p[3];
    for (int i = 0; i < 3; ++i) {
      b.Area[i] = 0.01;
      b.InerciaY[i] = b.InerciaZ[i] = b.InerciaTorsion[i] = 1e-4;
    }
    b.E = 2e8;
    b.G = 8e7;
    b.CalculaGeometria();
    e.Barras.push_back(b);
  }
  e.NumBarras = 3;
  TCargaP q;
  q.Qz1 = q.Qz2 = 10;
  q.LongitudCargada = 6;
  e.Barras[1].Cargas.push_back(q);
  e.Barras[1].NumCargas = 1;
  e.NumeraNudos();
  // The supports go to the node table (the solution) and to the bars' own ends (the picture).
  for (TNudo& n : e.Nudos)
    if (n.Z == 0)
      for (int j = 0; j < 6; ++j) n.Muelles[j] = RigidezInfinita;
  for (TBarra& b : e.Barras)
    for (TNudo* n : {&b.NudoI, &b.NudoF})
      if (n->Z == 0)
        for (int j = 0; j < 6; ++j) n->Muelles[j] = RigidezInfinita;
  e.EnsamblaRigidezPorNudos(true);
  e.AplicaCoacciones();
  ASSERT_TRUE(e.ResuelveSistema());
  e.CalculaEsfuerzos();

  // The results table: five stations a bar with their bending moment.
  ui::DataSet resultados;
  resultados.FieldDefs.Add("Barra", ui::TipoCampo::ftInteger);
  for (const char* f : {"X_m", "Y_m", "Z_m", "N_kN", "Vy_kN", "Vz_kN", "Mx_kNm", "My_kNm",
                        "Mz_kNm"})
    resultados.FieldDefs.Add(f, ui::TipoCampo::ftFloat);
  resultados.CreateDataSet();
  double mayor = 0;
  for (int i = 0; i < 3; ++i) {
    const TBarra& b = e.Barras[i];
    for (int k = 0; k <= 4; ++k) {
      const double t = k / 4.0, m = b.CalculaEsfuerzoEnX(4, t * b.Longitud);
      mayor = std::max(mayor, std::abs(m));
      resultados.Append();
      resultados.FieldByName("Barra").SetAsInteger(i + 1);
      resultados.FieldByName("X_m").SetAsFloat(b.NudoI.X + t * (b.NudoF.X - b.NudoI.X));
      resultados.FieldByName("Z_m").SetAsFloat(b.NudoI.Z + t * (b.NudoF.Z - b.NudoI.Z));
      resultados.FieldByName("My_kNm").SetAsFloat(m);
      resultados.Post();
    }
  }
  ASSERT_GT(mayor, 10.0);  // the beam is bent: a diagram worth drawing

  ui::Image imagen;
  imagen.Width = 640;
  imagen.Height = 480;
  ui::Edit escala;
  Arreglo<double> puntas_h, puntas_v, bases_h, bases_v;
  e.DibujaDiagramaEsfuerzo(imagen, 'Y', resultados, 5, true, escala, puntas_h, puntas_v, bases_h,
                           bases_v);
  ASSERT_EQ(puntas_h.size(), 15u);
  EXPECT_FALSE(escala.Text.empty());

  const fs::path archivo = carpeta / "portico_momentos.png";
  fs::remove(archivo);
  imagen.Picture.SaveToFile(ruta_sistema(archivo), ui::FormatoImagen::PNG);
  const QImage img(QString::fromStdString(archivo.string()));
  ASSERT_FALSE(img.isNull());
  EXPECT_EQ(img.size(), QSize(640, 480));
  EXPECT_TRUE(prueba::tiene_dibujo(img, 2));
  EXPECT_GT(cuenta_pixeles(img, 255, 255, 255), 640 * 480 / 2);  // white ground
  EXPECT_GT(cuenta_pixeles(img, 0, 0, 0), 200);                  // the bars
  EXPECT_GT(cuenta_pixeles(img, 0, 128, 0), 100);                // the moment diagram
}

}  // namespace
