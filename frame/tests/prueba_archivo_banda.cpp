// The band-matrix files of the linear solution byte for byte against files kept from an earlier
// build (the assembled band with 3 decimals, the reduced band with 5), and the results of the same
// models to fifteen digits: a portal frame, a beam with elastic connections and supports, and a
// grid read from its structure file with concrete section files. Also the fixed-width writer of
// those files against the suite's formatter, value by value.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/tests/ayuda_pruebas.hpp"
#include "common/numeros.hpp"
#include "frame/estructura.hpp"
#include "frame/solucion_lineal.hpp"
#include "frame/tests/ayuda_portico.hpp"

namespace {

constexpr double FijoBanda = RigidezInfinita;

std::string lee_archivo(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

class ArchivoBanda : public PruebaConCarpeta {
 protected:
  void SetUp() override {
    PruebaConCarpeta::SetUp();
    e.Carpeta = sistema() + "\\";
    e.NombreArchivo = "modelo";
  }

  TBarra& barra(double x1, double z1, double x2, double z2, double area = 0.01,
                double inercia = 1e-4) {
    TBarra b = prueba_portico::barra_plano(x1, z1, x2, z2);
    for (int i = 0; i < 3; ++i) {
      b.Area[i] = area;
      b.InerciaY[i] = inercia;
      b.InerciaZ[i] = inercia / 2.0;
      b.InerciaTorsion[i] = 1.5 * inercia;
    }
    b.E = 2e8;
    b.G = 8e7;
    b.CalculaGeometria();
    e.Barras.push_back(b);
    e.NumBarras = e.Barras.longitud();
    return e.Barras[e.NumBarras - 1];
  }

  void carga(int num_barra, double q1, double q2, double a, double c, double qx = 0.0,
             double my = 0.0) {
    TCargaP p;
    p.Qz1 = q1;
    p.Qz2 = q2;
    p.Qx1 = p.Qx2 = qx;
    p.My1 = p.My2 = my;
    p.PosicionInicial = a;
    p.LongitudCargada = c;
    TBarra& b = e.Barras[num_barra - 1];
    b.Cargas.push_back(p);
    b.NumCargas = b.Cargas.longitud();
  }

  void apoyo(double x, double z, std::vector<double> muelles) {
    std::int32_t indice = 0;
    ASSERT_TRUE(e.BuscaNudoPorCoordenadas(x, 0, z, 1e-6, indice));
    for (int i = 0; i < 6; ++i) e.Nudos[indice].Muelles[i] = muelles[i];
  }

  // The handbook's sequence with the assembled band written before the supports, then the
  // results to fifteen digits.
  std::string resuelve() {
    e.EnsamblaRigidezPorNudos(true);
    e.EscribeMatrizRigidez(false, false);
    e.AplicaCoacciones();
    EXPECT_TRUE(e.ResuelveSistema());
    e.CalculaEsfuerzos();
    e.EnsamblaRigidezPorNudos(false);
    e.CalculaReacciones();
    std::string r;
    for (const TNudo& n : e.Nudos) {
      for (int i = 0; i < 6; ++i) r += formatea_cientifico(n.Desplazamientos.datos[i][0]);
      for (int i = 0; i < 6; ++i) r += formatea_cientifico(n.Reacciones[i]);
      r += "\r\n";
    }
    for (const TBarra& b : e.Barras) {
      for (int i = 0; i < 12; ++i) r += formatea_cientifico(b.Esfuerzos.datos[i][0]);
      r += "\r\n";
    }
    return r;
  }

  // The model's two band files and its results against the kept files "<nombre>.*".
  void compara(const std::string& nombre, const std::string& resultados) {
    const std::string kept = std::string(DATOS_PRUEBA) + "/banda/" + nombre;
    for (const char* ext : {".KGEstructura", ".KGEstructura.Coacciones.Diagonal"}) {
      const std::string hecho = lee_bytes(ruta_relativa_ + e.NombreArchivo + ext);
      const std::string esperado = lee_archivo(kept + ext);
      ASSERT_FALSE(esperado.empty()) << kept + ext;
      EXPECT_TRUE(hecho == esperado) << nombre << ext << ": " << hecho.size() << " bytes, "
                                     << esperado.size() << " esperados";
    }
    EXPECT_EQ(resultados, lee_archivo(kept + ".Resultados")) << nombre;
    EXPECT_TRUE(avisos().avisos.empty());
  }

  TEstructura e;
  std::string ruta_relativa_;  // folder of the model's files inside the temporary folder
};

// A portal frame, clamped and pinned, under a trapezoidal and a uniform load: band of 1 node.
TEST_F(ArchivoBanda, Portico) {
  barra(0, 0, 0, 4);
  barra(0, 4, 6, 4);
  barra(6, 4, 6, 0);
  carga(2, 15, 5, 1, 4);
  carga(1, 3, 3, 0, 4);
  e.NumeraNudos();
  apoyo(0, 0, {FijoBanda, FijoBanda, FijoBanda, FijoBanda, FijoBanda, FijoBanda});
  apoyo(6, 0, {FijoBanda, FijoBanda, FijoBanda, FijoBanda, 0, FijoBanda});
  compara("portico", resuelve());
}

// A beam on springs with a hinge, an elastic connection, a tapered bar, concentrated, axial and
// moment loads of both signs: values of many magnitudes, negative ones and a band of 2 nodes.
TEST_F(ArchivoBanda, VigaConUniones) {
  barra(0, 0, 3, 0);
  TBarra& b2 = barra(3, 0, 7.5, 0.5, 0.02, 3e-4);
  b2.Area[2] = 0.012;
  b2.InerciaY[1] = 2e-4;
  b2.InerciaY[2] = 1.1e-4;
  b2.RigidezUniones[10] = RigidezArticulacion;
  TBarra& b3 = barra(7.5, 0.5, 10, 0.5);
  b3.RigidezUniones[4] = 2.5e4;
  barra(3, 0, 10, 0.5, 0.003, 2e-5);  // a tie from node 2 to node 4
  carga(1, -12.5, -12.5, 0, 3, 4.0);
  carga(2, 20, 0, 0.5, 3.5);
  carga(2, 35, 35, 2.25, 0);
  carga(3, 0, 0, 1.0, 0, -8.0, 6.5);
  carga(4, 0.75, 0.75, 0, 0, 0, 0);
  e.NumeraNudos();
  apoyo(0, 0, {FijoBanda, FijoBanda, FijoBanda, FijoBanda, 0, FijoBanda});
  apoyo(3, 0, {0, FijoBanda, 5e3, FijoBanda, 0, FijoBanda});
  apoyo(7.5, 0.5, {0, FijoBanda, 1.25e4, FijoBanda, 3e3, FijoBanda});
  apoyo(10, 0.5, {FijoBanda, FijoBanda, FijoBanda, FijoBanda, 0, FijoBanda});
  compara("viga_uniones", resuelve());
}

// A grid of 3 column lines and 4 levels read from its structure file with the concrete sections
// of their files, the beams under a uniform load and the first column under a force at its top:
// the first storey interleaves two levels, the others give a band of 5 nodes.
TEST_F(ArchivoBanda, RejillaLeida) {
  std::filesystem::copy(std::string(DATOS_PRUEBA) + "/banda/proyecto", host("proyecto"),
                        std::filesystem::copy_options::recursive);
  e.LeeEstructura(sistema("proyecto\\DATOS\\rejilla_12.eDAT"), sistema("proyecto") + "\\");
  ASSERT_EQ(e.NumNudos, 12);
  for (TBarra& b : e.Barras) {
    TCargaP p;
    if (b.NudoI.Z == b.NudoF.Z) {
      p.Qz1 = p.Qz2 = 25.0;
      p.LongitudCargada = b.Longitud;
    } else if (b.NudoI.X == 0.0) {
      p.Qz1 = p.Qz2 = 10.0;
      p.PosicionInicial = b.Longitud;
    } else {
      continue;
    }
    b.Cargas.push_back(p);
    b.NumCargas = b.Cargas.longitud();
  }
  ruta_relativa_ = "proyecto/DATOS/";
  compara("rejilla_12", resuelve());
}

// The layout of the file against the suite's formatter entry by entry, over more than one block
// of the writer, with entries the fast writer leaves to the formatter (not finite, too long).
TEST_F(ArchivoBanda, EntradasComoElFormateador) {
  e.NumNudos = 3000;
  e.AnchoBanda = 0;
  const int columnas = ColumnasBanda(0);
  dimensiona_matriz(e.MatrizRigidez, 6 * e.NumNudos, columnas, 0.0);
  std::mt19937_64 azar(7);
  const double especiales[] = {std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::infinity(), -1e300, 1e25, -0.0,
                               0.0000049999, -0.000005};
  std::string esperado = "[MATRIZ RIGIDEZ ESTRUCTURA kN,m]\r\n";
  for (int n = 0; n < e.NumNudos; ++n) {
    esperado += "Nudo N\xBA:" + std::string(5 - std::to_string(n + 1).size(), ' ') +
                std::to_string(n + 1) + " \r\n";
    for (int i = 0; i < 6; ++i) {
      for (int k = 0; k < columnas; ++k) {
        double& v = e.MatrizRigidez.datos[6 * n + i][k];
        const auto r = azar();
        if (r % 89 == 0)
          v = especiales[(r >> 8) % std::size(especiales)];
        else if (r % 3 != 0)
          v = static_cast<double>(static_cast<std::int64_t>(r >> 20) - (1LL << 43)) / 1e4;
        esperado += formatea_fijo(v, 3, 12) + " ";
      }
      esperado += "\r\n";
    }
    esperado += "\r\n";
  }
  ASSERT_GT(esperado.size(), 1u << 20);  // more than one block of the writer
  e.EscribeMatrizRigidez(false, false);
  EXPECT_TRUE(lee_bytes("modelo.KGEstructura") == esperado);
}

// ---------------------------------------------------------------------------------------------
// The fixed-width writer

// What the writer appends against the suite's formatter, for the widths and decimals of the files.
void compara_fijo(double x) {
  for (int decimales : {0, 1, 3, 5, 9}) {
    for (int ancho : {0, 12, 70}) {
      std::string hecho = "<";
      AnadeFijo(hecho, x, decimales, ancho);
      ASSERT_EQ(hecho, "<" + formatea_fijo(x, decimales, ancho))
          << std::hexfloat << x << " decimales " << decimales << " ancho " << ancho;
    }
  }
}

TEST(AnadeFijo, IgualQueElFormateador) {
  const double tabla[] = {
      0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1.5, 2.5, -2.5, 0.125, -0.125, 0.000005, -0.000005,
      0.0000049999999999999996, 0.000015, 0.000025, 1.000005, 2.675, 1.0005, -1.0005, 0.0005,
      0.00049999999999999996, 999999.999995, 9.999995, -9.999995, 99999.5, 0.1, 0.2, 0.3,
      1e-300, -1e-300, 4.9e-324, -4.9e-324, 2.2250738585072014e-308, 1e-6, 1e-5, 1.23456789e5,
      123456.789012345, 1e12, -1e12, 1e15, 1e17, 1e19, 1.8446744073709552e19, 1e22, 1e99, -1e99,
      1e300, std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::quiet_NaN(), 9007199254740993.0, 4503599627370495.5,
      0.99999999999999989, 1e-10, 123.456789125, -0.0000050000000000000004,
      // Ties at 3 and 5 decimals of exactly representable values.
      0.0625, 0.03125, 0.015625, 0.0078125, 0.00390625, 0.00048828125, 1.00048828125,
      -7.00048828125, 0.000030517578125, 1024.000030517578125};
  for (double x : tabla) compara_fijo(x);
}

// A sweep with a fixed seed: random bit patterns, values near ties and near powers of ten.
TEST(AnadeFijo, BarridoAleatorio) {
  std::mt19937_64 azar(20240611);
  for (int i = 0; i < 20000; ++i) {
    // Any finite double from its bits.
    std::uint64_t bits = azar();
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    if (std::isfinite(x)) compara_fijo(x);
    // Magnitudes of a band: 1e-12 to 1e14 with either sign.
    std::uniform_real_distribution<double> exponente(-12.0, 14.0);
    const double v = std::pow(10.0, exponente(azar)) * (azar() % 2 ? 1.0 : -1.0);
    compara_fijo(v);
    // Decimal ties and their neighbours.
    const double empate = (static_cast<double>(azar() % 2000000) + 0.5) / 100000.0;
    compara_fijo(empate);
    compara_fijo(std::nextafter(empate, 0.0));
    compara_fijo(std::nextafter(empate, 1e300));
    const double k = static_cast<double>(azar() % 4096) / 1024.0;  // exact binary ties
    compara_fijo(k);
    compara_fijo(-k);
  }
}

}  // namespace
